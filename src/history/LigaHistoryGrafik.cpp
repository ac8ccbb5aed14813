/*
 * Turns the rows of a history view into two parallel results: modell_ for the chart on screen and
 * daten_ for the printout. Baue copies the rows, resets both results and hands over to one of
 * three builders, chosen by mode: two switchable spectator series, one series per league, or fixed
 * series of goals, cards or penalties. The mode, names and sorting must be set before Baue, as
 * titles and series depend on them. Afterwards WechsleZuschauer can rebuild the spectator chart
 * from the copied rows without the source.
 */
#include "history/LigaHistoryGrafik.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/LigaLookups.h"

namespace {

const QColor Rot(255, 0, 0);
const QColor Gruen(0, 128, 0);
const QColor Blau(0, 0, 255);
const QColor Orange(255, 128, 0);
const QColor Kastanie(128, 0, 0);
const QColor Gelb(255, 255, 0);
const QColor Limone(0, 255, 0);
const QColor Navy(0, 0, 128);

// Indexed by sorting minus 3. The blank third entry means that sorting 5 adds no title line.
const QStringList ZuschauerSortTitel = {QStringLiteral("Absteigend nach Zuschauerzahlen Gesamt"),
                                        QStringLiteral("Absteigend nach Zuschauerschnitt"), QString()};

}  // namespace

// Modes 2 and 3 share a caption, so it stays the same when Baue turns one into the other. The
// default also covers mode 0, the state before SetzeModus.
QString LigaHistoryGrafik::Fenstertitel() const {
    switch (modus_) {
        case 1: return QStringLiteral("Liga Zuschauer Historie Grafik anzeigen");
        case 2:
        case 3: return QStringLiteral("Liga Zuschauer Historie Grafik eines Vereins anzeigen");
        case 4: return QStringLiteral("Liga Tore Historie Grafik anzeigen");
        case 5: return QStringLiteral("Liga Tore Historie eines Vereins als Grafik anzeigen");
        case 6: return QStringLiteral("Liga Karten Historie Grafik anzeigen");
        case 7: return QStringLiteral("Liga Karten Historie eines Vereins als Grafik anzeigen");
        case 8: return QStringLiteral("Liga Elfmeter Historie Grafik anzeigen");
        case 9: return QStringLiteral("Liga Elfmeter Historie eines Vereins als Grafik anzeigen");
        default: return QStringLiteral("Liga Historie Grafik");
    }
}

// The tests build on each other: mode 5 fails the first and stops at the second.
QString LigaHistoryGrafik::DruckTitel() const {
    if (modus_ <= 3) return QStringLiteral("Zuschauer Liga Grafik drucken");
    if (modus_ <= 5) return QStringLiteral("Tore Liga Grafik drucken");
    if (modus_ <= 7) return QStringLiteral("Karten Liga Grafik drucken");
    return QStringLiteral("Elfmeter Liga Grafik drucken");
}

QString LigaHistoryGrafik::ZuschauerKnopfText() const {
    return gesamt_ ? QStringLiteral("&Zu. Schnitt") : QStringLiteral("&Zu. Gesamt");
}

QStringList LigaHistoryGrafik::DruckSaisons() const {
    QStringList saisons;
    for (const TLigaGrafikZeile& z : daten_.Zeilen) saisons << z.Beschriftung;
    // Direction 1 holds for every sorting except 2. Rows shown as newest to oldest are therefore
    // listed oldest first, while an ascending view is taken over as it is. For sortings 3 to 5 the
    // list is simply the view's order reversed.
    if (DruckRichtung() == 1) std::reverse(saisons.begin(), saisons.end());
    return saisons;
}

int LigaHistoryGrafik::ZeileVonSaison(const QString& saison) const {
    int zeile = 0;
    for (std::size_t i = 0; i < daten_.Zeilen.size(); ++i) {
        // The scan does not stop at a hit: with the same label in rows 2 and 5 the result is 5.
        if (daten_.Zeilen[i].Beschriftung == saison) zeile = static_cast<int>(i) + 1;
    }
    return zeile;
}

void LigaHistoryGrafik::setzeTitel(const QString& zeile1, const QString& zeile2, const QStringList& sortTitel) {
    // Sortings 3 to 5 pick entries 0 to 2; value() yields an empty text for an index beyond the
    // list. Season orders 1 and 2 get no third line.
    const QString zeile3 = sortierung_ >= 3 && sortierung_ <= 5 ? sortTitel.value(sortierung_ - 3) : QString();
    daten_.Titelzeilen = {zeile1, zeile2, zeile3};
    modell_.Titel.clear();
    // The printout data keeps all three lines, blank ones included, so each keeps its position;
    // the chart gets only those with text.
    for (const QString& z : daten_.Titelzeilen) {
        if (!z.isEmpty()) modell_.Titel << z;
    }
}

// The rows are copied first, so the source is needed only during this call. A negative row count
// is treated as zero. The mode may change from 2 to 3 here and is not set back.
void LigaHistoryGrafik::Baue(const LigaHistoryGrafikQuelle& quelle) {
    zeilen_.clear();
    const int n = std::max(quelle.GrafikZeilenanzahl(), 0);
    for (int k = 1; k <= n; ++k) zeilen_.push_back(quelle.GrafikZeile(k));

    modell_ = GrafikModell{};
    modell_.PunkteProSeite = SaisonsProSeite;
    modell_.AchseUnten = QStringLiteral("Saison");
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) modell_.Reihe(k).Pfeillaenge = 8;
    modell_.Reihe(3).Form = Balkenform::Pyramide;
    daten_ = TLigaGrafikDaten{};
    ligaListe_.clear();
    anzeigeart_.clear();
    gesamt_ = true;

    // Only mode 2 collects league keys, so a club's spectator chart has to start from mode 2 even
    // if it ends up as mode 3.
    if (modus_ == 2) {
        for (const LigaHistoryQuellZeile& z : zeilen_) {
            if (!ligaListe_.contains(z.LigaExt)) ligaListe_ << z.LigaExt;
        }
        // Sorting makes a league's series and colour independent of the order of the rows. An
        // empty list also leads to mode 3, where baueLigen then leaves the chart without series.
        auswahlSortiere(ligaListe_.begin(), ligaListe_.end(), [](const QString& a, const QString& b) { return a < b; });
        if (ligaListe_.size() != 1) modus_ = 3;
    }
    if (modus_ == 1 || modus_ == 2) {
        // Both series are filled once and stay in the model; switching later only changes which of
        // them is active.
        for (const LigaHistoryQuellZeile& z : zeilen_) {
            modell_.Reihe(1).Hinzu(z.Saison, z.Wert1);
            modell_.Reihe(2).Hinzu(z.Saison, z.Wert2);
        }
        modell_.Reihe(1).Farbe = Rot;
        modell_.Reihe(2).Farbe = Gruen;
        modell_.AchseLinks = QStringLiteral("Zuschauer");
        // The order of these two calls matters: the second overwrites the titles, the display kind
        // and the print rows of the first, so the chart opens with the totals.
        baueZuschauer(false);
        baueZuschauer(true);
    } else if (modus_ == 3) {
        modell_.AchseLinks = QStringLiteral("Zuschauer");
        baueLigen(true);
    } else if (modus_ >= 4 && modus_ <= 9) {
        baueWerte();
    }
    // Copied only now because the builders set these values. The model counts its series from 1,
    // the printout's arrays from 0.
    daten_.AchseLinks = modell_.AchseLinks;
    daten_.LegendeSichtbar = modell_.LegendeSichtbar;
    daten_.PunkteProSeite = SaisonsProSeite;
    for (int k = 1; k <= 4; ++k) {
        daten_.Legenden[static_cast<std::size_t>(k - 1)] = modell_.Reihe(k).Legende;
        daten_.Farben[static_cast<std::size_t>(k - 1)] = modell_.Reihe(k).Farbe;
    }
}

// Needs the series already filled by Baue: it flips their active flags and rebuilds the titles and
// print rows. Totals use value slot 0 and averages slot 1, matching series 1 and 2; the other slot
// keeps its default.
void LigaHistoryGrafik::baueZuschauer(bool gesamt) {
    gesamt_ = gesamt;
    modell_.Reihe(1).Aktiv = gesamt;
    modell_.Reihe(2).Aktiv = !gesamt;
    const bool verein = modus_ == 2;
    // The league chart has no first line; setzeTitel leaves the blank out of the chart's title.
    const QString zeile1 = verein ? QStringLiteral("Zuschauer Statistik für ") + verein_ : QString();
    const QString zeile2 = gesamt ? QStringLiteral("Zuschauer Gesamt Statistik")
                                  : verein ? QStringLiteral("Zuschauerschnitt pro Heimspiel")
                                           : QStringLiteral("Zuschauerschnitt pro Spiel");
    setzeTitel(zeile1, zeile2, ZuschauerSortTitel);
    anzeigeart_ = QStringLiteral("Zuschauer") + (verein ? QStringLiteral("Vereins") : QString()) +
                  (gesamt ? QStringLiteral("Gesamt") : QStringLiteral("Schnitt"));
    daten_.Zeilen.clear();
    for (const LigaHistoryQuellZeile& z : zeilen_) {
        TLigaGrafikZeile zeile;
        zeile.Beschriftung = z.Saison;
        if (gesamt) {
            zeile.Wert[0] = static_cast<std::int32_t>(z.Wert1);
            zeile.Farbe[0] = Rot;
        } else {
            zeile.Wert[1] = static_cast<std::int32_t>(z.Wert2);
            zeile.Farbe[1] = Gruen;
        }
        daten_.Zeilen.push_back(zeile);
    }
}

// Here the series stand for leagues, so totals and averages cannot lie side by side as in
// baueZuschauer. Each call therefore refills the points with one of the two values.
void LigaHistoryGrafik::baueLigen(bool gesamt) {
    gesamt_ = gesamt;
    // Without clearing the points, each switch would append a second set of seasons. The shape is
    // reset as well because Baue gives series 3 a pyramid.
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) {
        modell_.Reihe(k).Aktiv = false;
        modell_.Reihe(k).Punkte.clear();
        modell_.Reihe(k).GestapeltAuf = 0;
        modell_.Reihe(k).Form = Balkenform::Rechteck;
    }
    setzeTitel(QStringLiteral("Zuschauer Statistik für ") + verein_,
               gesamt ? QStringLiteral("Zuschauer Gesamt Statistik") : QStringLiteral("Zuschauerschnitt pro Heimspiel"),
               ZuschauerSortTitel);
    anzeigeart_ = gesamt ? QStringLiteral("ZuschauerVereinsGesamtExt") : QStringLiteral("ZuschauerVereinsSchnittExt");
    modell_.LegendeSichtbar = true;
    daten_.Zeilen.clear();
    daten_.LigaNamen.clear();
    const int ligen = static_cast<int>(ligaListe_.size());
    // There are four series and four colours. With fewer than two or more than four leagues the
    // titles are set, but no series is active and no print row exists.
    if (ligen < 2 || ligen > 4) return;
    const QColor farben[4] = {Blau, Rot, Gruen, Navy};
    for (int k = 1; k <= ligen; ++k) {
        ModellReihe& r = modell_.Reihe(k);
        r.Aktiv = true;
        r.Farbe = farben[k - 1];
        // Each league is stacked on the series before it: the third on series 2, the first on 0,
        // which is no series.
        r.GestapeltAuf = k - 1;
        r.Legende = LigaNameTextVonExt(cp1252::vonQString(ligaListe_[k - 1]));
        daten_.LigaNamen << r.Legende;
    }
    for (const LigaHistoryQuellZeile& z : zeilen_) {
        // The position in the sorted key list, counted from 1, is the series number. With keys A
        // and B, a row of league B puts its value into series 2 and blanks into 1, 3 and 4, so
        // every series has one point per row and the seasons stay aligned.
        const int liga = static_cast<int>(ligaListe_.indexOf(z.LigaExt)) + 1;
        const std::int64_t wert = gesamt ? z.Wert1 : z.Wert2;
        TLigaGrafikZeile zeile;
        zeile.Beschriftung = z.Saison;
        for (int k = 1; k <= 4; ++k) {
            if (k == liga) {
                modell_.Reihe(k).Hinzu(z.Saison, wert);
                zeile.Wert[static_cast<std::size_t>(k - 1)] = static_cast<std::int32_t>(wert);
                zeile.Farbe[static_cast<std::size_t>(k - 1)] = farben[k - 1];
            } else {
                modell_.Reihe(k).Leer(z.Saison);
            }
        }
        daten_.Zeilen.push_back(zeile);
    }
}

// Builds goals, cards and penalties from one table of series. Entry k of the table draws value k
// of each row, so the order of the entries must match the order of Wert1 to Wert3.
void LigaHistoryGrafik::baueWerte() {
    struct Reihe {
        QColor farbe;
        QString legende;
        int pfeil;
        Balkenform form;
    };
    std::vector<Reihe> reihen;
    QString achse;
    QString zeile1;
    QString zeile2;
    QStringList sortTitel;
    // Among modes 4 to 9 the odd ones belong to a club, the even ones to the league.
    const bool verein = modus_ % 2 == 1;
    bool leerBeiNull = false;
    if (modus_ <= 5) {
        reihen = {{Blau, QStringLiteral("Anzahl Tore Gesamt"), 8, Balkenform::Rechteck},
                  {Orange, QStringLiteral("Anzahl Elfmetertore"), 8, Balkenform::Rechteck},
                  {Kastanie, QStringLiteral("Anzahl Eigentore"), 8, Balkenform::Pyramide}};
        achse = QStringLiteral("Anzahl Tore");
        zeile1 = verein ? QStringLiteral("Tore Statistik für ") + verein_ : QString();
        zeile2 = QStringLiteral("Tore Gesamt Statistik");
        sortTitel = {QStringLiteral("Absteigend nach Tore Gesamt"), QStringLiteral("Absteigend nach Elfmetertore"),
                     QStringLiteral("Absteigend nach Eigentore")};
    } else if (modus_ <= 7) {
        reihen = {{Gelb, QStringLiteral("Gelbe Karten"), 4, Balkenform::Rechteck},
                  {Limone, QStringLiteral("Gelb-Rote Karten"), 14, Balkenform::Rechteck},
                  {Rot, QStringLiteral("Rote Karten"), 2, Balkenform::Pyramide}};
        achse = QStringLiteral("Anzahl Karten");
        zeile1 = verein ? QStringLiteral("Karten Statistik für ") + verein_ : QString();
        zeile2 = QStringLiteral("Karten Gesamt Statistik");
        sortTitel = {QStringLiteral("Absteigend nach Gelbe Karten"), QStringLiteral("Absteigend nach Gelb-Rote Karten"),
                     QStringLiteral("Absteigend nach Rote Karten")};
        leerBeiNull = true;
    } else {
        // Penalties have only two series, so Wert3 is not read into the chart. There are still
        // three sort titles, because the first sorting goes by the total, which has no series of
        // its own.
        reihen = {{Blau, QStringLiteral("Verwandelte Elfmeter"), -1, Balkenform::Rechteck},
                  {Orange, QStringLiteral("Verschossene Elfmeter"), 14, Balkenform::Rechteck}};
        achse = QStringLiteral("Anzahl Elfmeter");
        zeile1 = verein ? QStringLiteral("Elfmeter Statistik für ") + verein_ : QString();
        zeile2 = QStringLiteral("Verwandelte und verschossene Elfmeter pro Saison");
        sortTitel = {QStringLiteral("Absteigend nach Elfmeter Gesamt"),
                     QStringLiteral("Absteigend nach verwandelte Elfmeter"),
                     QStringLiteral("Absteigend nach verschossene Elfmeter")};
        // Missed penalties stand on the converted ones, so the full bar shows the total: 5
        // converted and 2 missed reach 7. The loop below leaves the stacking untouched.
        modell_.Reihe(2).GestapeltAuf = 1;
    }
    setzeTitel(zeile1, zeile2, sortTitel);
    modell_.AchseLinks = achse;
    modell_.LegendeSichtbar = true;
    for (std::size_t k = 0; k < reihen.size(); ++k) {
        ModellReihe& r = modell_.Reihe(static_cast<int>(k) + 1);
        r.Aktiv = true;
        r.Farbe = reihen[k].farbe;
        r.Legende = reihen[k].legende;
        r.Pfeillaenge = reihen[k].pfeil;
        r.Form = reihen[k].form;
    }
    for (const LigaHistoryQuellZeile& z : zeilen_) {
        const std::int64_t werte[3] = {z.Wert1, z.Wert2, z.Wert3};
        TLigaGrafikZeile zeile;
        zeile.Beschriftung = z.Saison;
        for (std::size_t k = 0; k < reihen.size(); ++k) {
            ModellReihe& r = modell_.Reihe(static_cast<int>(k) + 1);
            // Cards: a season without a card of a kind has no bar, except red cards of the league.
            const bool leer = leerBeiNull && werte[k] == 0 && !(modus_ == 6 && k == 2);
            // In mode 6 a season with 0 yellow and 0 red cards gets a blank for yellow but a zero
            // point for red; in mode 7 both are blank.
            if (leer) {
                r.Leer(z.Saison);
            } else {
                r.Hinzu(z.Saison, werte[k]);
            }
            // The printout gets the number and colour even where the chart has a blank, so a zero
            // stays a zero there.
            zeile.Wert[k] = static_cast<std::int32_t>(werte[k]);
            zeile.Farbe[k] = reihen[k].farbe;
        }
        daten_.Zeilen.push_back(zeile);
    }
}

// Works on the rows and the state Baue left, so Baue must have run. Outside the spectator modes it
// does nothing.
void LigaHistoryGrafik::WechsleZuschauer() {
    if (modus_ == 1 || modus_ == 2) {
        baueZuschauer(!gesamt_);
    } else if (modus_ == 3) {
        baueLigen(!gesamt_);
        for (int k = 1; k <= 4; ++k) daten_.Farben[static_cast<std::size_t>(k - 1)] = modell_.Reihe(k).Farbe;
    }
}
