/*
 * Turns the coaches' stations into the entries of one season, each with the matchdays in office,
 * and formats them for the grid and the text export. The overridden hooks choose coaches and
 * stations for the base list and complete each entry. The dates in office are reduced to four
 * numbers, where 0 means none, and the cell texts are later built from these alone. Dates are
 * compared as plain text, which is date order only if the texts begin with the year.
 */
#include "coaches/TrainerSaison.h"

#include <algorithm>

#include "core/Auswahlsortierung.h"
#include "core/NamenVergleich.h"
#include "core/PersonenLookups.h"
#include "core/SeitenweiseAusgabe.h"
#include "core/TLigaControl.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int NameLaenge = 65;
// With two-digit matchdays the longest text, " 10. / 12. - 30. / 34.", has 22 characters, so the
// cut to 25 leaves it whole.
constexpr int SpieltagLaenge = 25;
constexpr int EintraegeProSeite = 36;

bool istSpieltag(int tag) { return tag >= 1 && tag <= 46; }

QString zahlPunkt(int n) { return QString::number(n) + u'.'; }

// Whether the station reaches into the window: it ends on or after its start (or not at all)
// and begins on or before its end, compared as texts.
bool imFenster(const TTrainerStation& s, std::string_view von, std::string_view bis) {
    const std::string_view ende = s.Ende.sv();
    return (ende.empty() || ende >= von) && s.Beginn.sv() <= bis;
}

}  // namespace

// Only the gap after the first matchday and the one before the last are looked at; a gap further
// inside disappears in the run, so 1, 2, 5, 6 gives 1 to 6. The list comes by value, so sorting it
// leaves the caller's order alone.
TSpieltagsBereich SpieltagsBereich(std::vector<std::uint8_t> l) {
    TSpieltagsBereich b;
    auswahlSortiere(l, [](std::uint8_t a, std::uint8_t c) { return a < c; });
    const std::size_t n = l.size();
    if (n == 0) return b;
    // A single matchday meets the first test, since n - 1 is 0, and becomes both start and end of
    // the run.
    if (l[0] + n - 1 == l[n - 1] || (n > 1 && l[1] == l[0] + 1)) {
        b.Erster = l[0];
        b.Letzter = l[n - 1];
    } else if (n > 1 && l[1] > l[0] + 1) {
        // 1, 3, 4, 5 gives 1 on its own and the run 3 to 5; with just 3 and 7, the 7 is both start
        // and end of the run.
        b.IsolierterErster = l[0];
        b.Erster = l[1];
        b.Letzter = l[n - 1];
    }
    // Needs three or more, because with two the gap has already set the first one apart. 20, 21,
    // 22, 34 starts as the run 20 to 34 and is cut back here to 22, with 34 on its own.
    if (n > 2 && l[n - 2] + 1 < l[n - 1]) {
        b.IsolierterLetzter = l[n - 1];
        b.Letzter = l[n - 2];
    }
    return b;
}

QString SpieltagText(const TSpieltagsBereich& b) {
    QString t;
    if (b.IsolierterErster > 0) {
        t = QStringLiteral("    ") + zahlPunkt(b.IsolierterErster) + QStringLiteral(" / ") + zahlPunkt(b.Erster);
    } else if (b.Erster >= 1 && b.Erster <= 9) {
        t = QString(9, u' ') + zahlPunkt(b.Erster);
    } else if (istSpieltag(b.Erster)) {
        t = QString(7, u' ') + zahlPunkt(b.Erster);
    } else {
        t = QStringLiteral(" ");
    }
    if (b.Letzter >= 1 && b.Letzter <= 9) {
        t += QStringLiteral(" -   ") + zahlPunkt(b.Letzter);
    } else if (istSpieltag(b.Letzter)) {
        t += QStringLiteral(" - ") + zahlPunkt(b.Letzter);
    }
    if (b.IsolierterLetzter > 0) {
        t += QStringLiteral(" / ") + zahlPunkt(b.IsolierterLetzter);
        t = (b.IsolierterErster == 0 ? QStringLiteral("   ") : QStringLiteral(" ")) + t.trimmed();
    }
    return t.left(SpieltagLaenge);
}

// At most nine characters for matchdays up to 46, as in "10. - 17.", which fits between the
// export's columns 78 and 89.
QString ExportSpieltagText(const TSpieltagsBereich& b) {
    QString t;
    if (b.Erster >= 1 && b.Erster <= 9) {
        t = u' ' + zahlPunkt(b.Erster);
    } else if (istSpieltag(b.Erster)) {
        t = zahlPunkt(b.Erster);
    } else {
        t = QStringLiteral(" ");
    }
    if (istSpieltag(b.Letzter)) t += QStringLiteral(" - ") + zahlPunkt(b.Letzter);
    return t;
}

bool TrainerSaison::NimmTrainer(const std::vector<TBelegteStation>& belegt, std::string_view von,
                                std::string_view bis) const {
    // Every slot with a club counts, also behind a post without one (national or abroad).
    return std::any_of(belegt.begin(), belegt.end(), [&](const TBelegteStation& b) {
        return b.Station->VereinsNummer != 0 && imFenster(*b.Station, von, bis);
    });
}

// The window parameters stay unnamed because only NimmTrainer tests the window.
bool TrainerSaison::NimmStation(const TTrainerStation& s, std::string_view, std::string_view) const {
    return !s.Beginn.empty() && s.VereinsNummer != 0;
}

std::uint8_t TrainerSaison::Abgang(const TTrainerStation& s, const TSaisonPlatz& platz) const {
    return platz.LetzteIstOffene ? s.Trainerabgang : 0;
}

void TrainerSaison::SetzeSpieltage(TTrainerSaisonEintrag& e, const std::vector<TSpieltermin>& termine) const {
    std::vector<std::uint8_t> tage;
    for (const TSpieltermin& d : termine) {
        if (e.Beginn <= d.Datum && (e.Ende.isEmpty() || e.Ende >= d.Datum)) tage.push_back(d.Spieltag);
    }
    const TSpieltagsBereich b = SpieltagsBereich(tage);
    e.IsolierterErster = b.IsolierterErster;
    e.ErsterSpieltag = b.Erster;
    e.LetzterSpieltag = b.Letzter;
    e.IsolierterLetzter = b.IsolierterLetzter;
    // Without a matchday in office the four fields are 0 and Runde keeps its value. Going on would
    // read through the end iterator that max_element returns for an empty list.
    if (tage.empty()) return;
    const std::uint8_t ln = *std::max_element(tage.begin(), tage.end());
    for (const TSpieltermin& d : termine) {
        if (d.Spieltag == ln) e.Runde = d.Runde;
    }
}

void TrainerSaison::Sortiere(TrainerSaisonSortierung sortierung) {
    if (sortierung == TrainerSaisonSortierung::Verein) {
        auswahlSortiere(eintraege_, [](const TTrainerSaisonEintrag& a, const TTrainerSaisonEintrag& b) {
            const int v = VergleicheNamen(a.VereinsName, b.VereinsName);
            // ErsterSpieltag is the start of the main run, so an entry with matchday 1 apart and a
            // run from 3 is placed by 3; one without matchdays (0) comes first within its club.
            return v < 0 || (v == 0 && a.ErsterSpieltag < b.ErsterSpieltag);
        });
        return;
    }
    auswahlSortiere(eintraege_, [](const TTrainerSaisonEintrag& a, const TTrainerSaisonEintrag& b) {
        const int n = VergleicheNamen(a.Nachname, b.Nachname);
        return n < 0 || (n == 0 && VergleicheNamen(a.Vorname, b.Vorname) < 0);
    });
}

QString TrainerSaison::RundenHinweis() const {
    return QStringLiteral("Die angezeigten Daten beinhalten die Trainer der Haupt- sowie der Auf- und "
                          "Abstiegsrunde der ") +
           LigaName() + u'.';
}

namespace {

TSpieltagsBereich bereichVon(const TTrainerSaisonEintrag& e) {
    // Filled by position, so the order must follow the members of TSpieltagsBereich, not those of
    // the entry.
    return {e.IsolierterErster, e.ErsterSpieltag, e.LetzterSpieltag, e.IsolierterLetzter};
}

}  // namespace

QStringList TrainerSaison::Zellen(int r) const {
    const TTrainerSaisonEintrag& e = Eintrag(r);
    return {LaufendeNummer(r),
            TrainerAnzeigename(e.Nachname, e.Vorname, NameLaenge),
            e.VereinsName,
            TrainerFunktionText(e.Funktion),
            SpieltagText(bereichVon(e)),
            TrainerAbgangText(e.Abgang)};
}

QStringList TrainerSaison::Titel() {
    return {QStringLiteral(" "),         QStringLiteral("Name"),
            QStringLiteral("Verein"),    QStringLiteral("Tätigkeit"),
            QStringLiteral("vom/bis Spieltag"), QStringLiteral("    Bemerkung")};
}

int TrainerSaison::Seiten() const { return AnzahlSeiten(Anzahl(), EintraegeProSeite, EintraegeProSeite); }

int TrainerSaison::SchreibeTextExport(const QString& saison) const {
    return SchreibeExport({.breite = 120, .schnitt = 116, .seitenSpalte = 110, .eintraege = EintraegeProSeite},
                          QStringLiteral("Alle Trainer der Saison ") + saison,
                          {{61, QStringLiteral("Tätigkeit")}, {78, QStringLiteral("Spieltag")},
                           {89, QStringLiteral("Bemerkung")}},
                          [](AusgabeZeile& z, const TTrainerSaisonEintrag& e) {
                              // The offsets repeat those of the headings above and have to move
                              // with them.
                              z.einfuegen(61, TrainerFunktionText(e.Funktion));
                              z.einfuegen(78, ExportSpieltagText(bereichVon(e)));
                              z.einfuegen(89, TrainerAbgangText(e.Abgang));
                          });
}
