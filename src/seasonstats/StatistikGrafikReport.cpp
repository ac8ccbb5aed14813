/*
 * Turns the data of a matchday, club or league chart into a GrafikModell of its own and prints it
 * page by page. Baue just lays out the bands and leaves two callbacks: the one before printing
 * runs Fuelle and sets the number of band rows from Seiten(), the other draws one chart page per
 * row. Source, kind, season range and data pointer must therefore be set before printing starts.
 * After the first filling gefuellt_ keeps the model as it is, whatever is set later.
 */
#include "seasonstats/StatistikGrafikReport.h"

#include <algorithm>

#include "core/TLigaControl.h"
#include "platform/GrafikModellZeichnen.h"
#include "platform/Report.h"

namespace {

constexpr double KopfHoehe = 40;
constexpr double TitelZeilenHoehe = 20;

const QColor Rot(255, 0, 0);
const QColor Blau(0, 0, 255);
const QColor Orange(255, 128, 0);
const QColor Navy(0, 0, 128);

}  // namespace

void TStatistikGrafikReport::SetzeSaisonBereich(int erste, int letzte) {
    erste_ = erste;
    letzte_ = letzte;
}

void TStatistikGrafikReport::SetzeTitel(const QString& titel) { titel_ = titel.left(44); }

// Baue asks for this once while laying out, so SetzeQuelle and SetzeTitel must be called before
// it. Source 3 has no heading, and the league sources other than 3 show the text from SetzeTitel.
QString TStatistikGrafikReport::Ueberschrift() const {
    switch (quelle_) {
        case 3: return {};
        case 10:
        case 11: return LigaMitSaison();
        default: return titel_;
    }
}

// Sets the defaults shared by all sources first, then lets the chosen source overwrite them. A
// source outside 1 to 11, or one whose pointer is null, leaves the defaults without points and
// still counts as filled.
void TStatistikGrafikReport::Fuelle() {
    if (gefuellt_) return;
    modell_ = GrafikModell{};
    modell_.Reihe(1).Art = ModellReihenArt::Flaeche;
    const QColor farben[5] = {Rot, Blau, Orange, Orange, Navy};
    const int pfeile[5] = {8, 10, 15, 5, 8};
    // Series count from 1 and the arrays from 0: series 4 takes farben[3], orange, and pfeile[3],
    // 5. Both arrays need an entry for each of the AnzahlReihen series.
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) {
        modell_.Reihe(k).Farbe = farben[k - 1];
        modell_.Reihe(k).Pfeillaenge = pfeile[k - 1];
    }
    modell_.Reihe(4).Form = Balkenform::Kegel;
    modell_.Hintergrund = Qt::white;
    modell_.AchseUnten = QStringLiteral("Spieltage");
    if (quelle_ == 10) {
        fuelleSpieltag();
    } else if (quelle_ == 11) {
        fuelleVerein();
    } else if (quelle_ >= 1 && quelle_ <= 9) {
        fuelleLiga();
    }
    gefuellt_ = true;
}

// Takes titles, axis and legend settings from the window but adds the points anew from its rows,
// so that the report's own colours and arrow lengths stay in force except where kinds 7 and 8 copy
// them.
void TStatistikGrafikReport::fuelleSpieltag() {
    if (!spieltag_) return;
    const SpieltagStatistikGrafik& g = *spieltag_;
    const GrafikModell& w = g.Modell();
    modell_.Titel = {g.Titelzeile1(), g.Titelzeile2()};
    if (art_ == 1) modell_.Titel << QStringLiteral(" ");
    modell_.LegendeSichtbar = w.LegendeSichtbar;
    modell_.AchseLinks = w.AchseLinks;
    modell_.PunkteProSeite = w.PunkteProSeite;
    for (int k = 2; k <= 4; ++k) modell_.Reihe(k).Legende = w.Reihe(k).Legende;
    // Must come before the rows are read: kind 1 and the empty slots at the end pick their series
    // by Aktiv.
    for (int k = 1; k <= 4; ++k) modell_.Reihe(k).Aktiv = w.Reihe(k).Aktiv;
    const std::vector<TGrafikZeile>& zeilen = g.GrafikZeilen();
    ModellReihe& s1 = modell_.Reihe(1);
    ModellReihe& s2 = modell_.Reihe(2);
    ModellReihe& s3 = modell_.Reihe(3);
    ModellReihe& s4 = modell_.Reihe(4);
    // Starts at 1 because element 0 is not a row of the chart.
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const TGrafikZeile& z = zeilen[i];
        switch (art_) {
            case 1:
                // Kind 1 has one line of values, which goes to series 1 if that is active and
                // otherwise to series 2, each point in its own colour.
                if (s1.Aktiv) {
                    s1.Hinzu(z.Beschriftung, z.Wert1, z.Farbe1);
                } else if (s2.Aktiv) {
                    s2.Hinzu(z.Beschriftung, z.Wert1, z.Farbe1);
                }
                break;
            case 2:
            case 3:
            case 4:
            case 5:
            case 6:
                s2.Hinzu(z.Beschriftung, z.Wert1);
                // Kind 2 stays with series 2; kinds 3 to 6 add their second value to series 4 and
                // leave series 3 without points.
                if (art_ >= 3) s4.Hinzu(z.Beschriftung, z.Wert2);
                break;
            case 7:
                // Kind 7 draws the second and third value; the first is not used here.
                s2.Hinzu(z.Beschriftung, z.Wert2);
                s3.Hinzu(z.Beschriftung, z.Wert3);
                break;
            case 8:
                s2.Hinzu(z.Beschriftung, z.Wert1);
                s3.Hinzu(z.Beschriftung, z.Wert2);
                s4.Hinzu(z.Beschriftung, z.Wert3);
                break;
            default: break;
        }
    }
    if (art_ == 7) {
        s3.GestapeltAuf = w.Reihe(3).GestapeltAuf;
        // Arrows of series 3 are 2 longer than in the window: 10 there becomes 12 on paper.
        s3.Pfeillaenge = w.Reihe(3).Pfeillaenge + 2;
        s2.Pfeillaenge = w.Reihe(2).Pfeillaenge;
    }
    if (art_ == 8) {
        s3.Form = w.Reihe(3).Form;
        s4.Pfeillaenge = w.Reihe(4).Pfeillaenge;
        for (int k = 2; k <= 4; ++k) modell_.Reihe(k).Farbe = w.Reihe(k).Farbe;
    }
    // Matchdays after the current one get empty slots, so the axis covers the whole season: with
    // matchday 20 of 34, md runs from 21 to 34 and adds 14 slots. One series is enough for this,
    // the first active one, with series 4 as the last resort.
    for (int md = g.AktuellerSpieltag() + 1; md <= g.AnzahlSpieltage(); ++md) {
        ModellReihe& r = s1.Aktiv ? s1 : s2.Aktiv ? s2 : s3.Aktiv ? s3 : s4;
        r.Leer(SpieltagStatistikGrafik::Beschriftung(md, g.AktuellerSpieltag()));
    }
}

void TStatistikGrafikReport::fuelleVerein() {
    if (!verein_) return;
    modell_.Titel = {verein_->Titelzeile1, verein_->Titelzeile2, QStringLiteral(" ")};
    modell_.LegendeSichtbar = verein_->LegendeSichtbar;
    modell_.AchseLinks = verein_->AchseLinks;
    modell_.PunkteProSeite = verein_->PunkteProSeite;
    ModellReihe& s2 = modell_.Reihe(2);
    s2.Aktiv = true;
    // Points are added for kind 12 alone; with another kind the titles and axis stand over an
    // empty series 2.
    if (art_ != 12) return;
    for (std::size_t i = 1; i < verein_->Zeilen.size(); ++i) {
        const TGrafikZeile& z = verein_->Zeilen[i];
        if (z.Beschriftung.isEmpty()) {
            s2.Leer(QString());
        } else {
            s2.Hinzu(z.Beschriftung, z.Wert1, z.Farbe1);
        }
    }
}

// The nine league sources share titles, axes, season range and colours, set up first; the switch
// then spreads the values of each row over series 2 to 5.
void TStatistikGrafikReport::fuelleLiga() {
    if (!liga_) return;
    const TLigaGrafikDaten& d = *liga_;
    const bool vereinsTitel = quelle_ == 2 || quelle_ == 3 || quelle_ == 5 || quelle_ == 7 || quelle_ == 9;
    for (std::size_t t = vereinsTitel ? 0 : 1; t < d.Titelzeilen.size(); ++t) {
        if (!d.Titelzeilen[t].isEmpty()) modell_.Titel << d.Titelzeilen[t];
    }
    modell_.LegendeSichtbar = d.LegendeSichtbar;
    modell_.AchseLinks = d.AchseLinks;
    modell_.AchseUnten = d.AchseUnten;
    modell_.PunkteProSeite = d.PunkteProSeite;

    const int n = static_cast<int>(d.Zeilen.size());
    // The range is cut to the rows present: with 30 rows, 0 to 99 becomes 1 to 30. If the end lies
    // before the start, as with 5 to 3 or the unset 0 to 0, no row is visited.
    const int von = std::max(erste_, 1);
    const int bis = std::min(letzte_, n);
    const auto zeilen = [&](auto&& tue) {
        for (int k = von; k <= bis; ++k) tue(d.Zeilen[static_cast<std::size_t>(k - 1)]);
    };
    const TLigaGrafikZeile ersteZeile = n > 0 ? d.Zeilen.front() : TLigaGrafikZeile{};
    const auto farbe = [&](int k) {
        const QColor f = ersteZeile.Farbe[static_cast<std::size_t>(k - 1)];
        return f.isValid() ? f : d.Farben[static_cast<std::size_t>(k - 1)];
    };
    const auto setze = [&](int reihe, const QString& legende, const QColor& f) {
        ModellReihe& r = modell_.Reihe(reihe);
        r.Aktiv = true;
        r.Legende = legende;
        // An invalid colour leaves the default that Fuelle gave the series.
        if (f.isValid()) r.Farbe = f;
    };

    switch (quelle_) {
        case 1:
        case 2:
            modell_.Reihe(2).Aktiv = true;
            zeilen([&](const TLigaGrafikZeile& z) {
                if (z.Beschriftung.isEmpty()) {
                    // An empty label marks a gap in the seasons and keeps its place on the axis.
                    modell_.Reihe(2).Leer(QString());
                } else if (z.Wert[0] != 0) {
                    // One bar per season: the first value if it is not 0, otherwise the second in
                    // the second colour. Values 0 and 12000 give a bar of 12000 in Farbe[1]; if
                    // both are 0, a point of 0 is drawn, not a gap.
                    modell_.Reihe(2).Hinzu(z.Beschriftung, z.Wert[0], z.Farbe[0]);
                } else {
                    modell_.Reihe(2).Hinzu(z.Beschriftung, z.Wert[1], z.Farbe[1]);
                }
            });
            break;
        case 3: {
            const int ligen = std::min<int>(static_cast<int>(d.LigaNamen.size()), 4);
            // League k uses series k + 1 and stands on the series before it: with three leagues,
            // series 3 is stacked on 2 and series 4 on 3. Fewer than two leagues activate no
            // series here, and those after the fourth are left out.
            for (int k = 1; k <= ligen && ligen >= 2; ++k) {
                setze(k + 1, d.LigaNamen[k - 1], d.Farben[static_cast<std::size_t>(k - 1)]);
                if (k > 1) modell_.Reihe(k + 1).GestapeltAuf = k;
            }
            zeilen([&](const TLigaGrafikZeile& z) {
                for (int k = 1; k <= 4; ++k) {
                    const std::int32_t w = z.Wert[static_cast<std::size_t>(k - 1)];
                    if (w == 0) {
                        // A league without a value in that season gets an empty slot, which keeps
                        // the seasons of the stacked series in step.
                        modell_.Reihe(k + 1).Leer(z.Beschriftung);
                    } else {
                        modell_.Reihe(k + 1).Hinzu(z.Beschriftung, w);
                    }
                }
            });
            break;
        }
        case 4:
        case 5:
        case 6:
        case 7: {
            // Sources 6 and 7 turn a 0 into an empty slot, while 4 and 5 draw it as a point of
            // value 0.
            const bool leerBeiNull = quelle_ == 6 || quelle_ == 7;
            for (int k = 1; k <= 3; ++k) setze(k + 1, d.Legenden[static_cast<std::size_t>(k - 1)], farbe(k));
            if (leerBeiNull) {
                modell_.Reihe(2).Pfeillaenge = 4;
                modell_.Reihe(3).Pfeillaenge = 14;
                modell_.Reihe(4).Pfeillaenge = 2;
            }
            zeilen([&](const TLigaGrafikZeile& z) {
                for (int k = 1; k <= 3; ++k) {
                    const std::int32_t w = z.Wert[static_cast<std::size_t>(k - 1)];
                    if (leerBeiNull && w == 0) {
                        modell_.Reihe(k + 1).Leer(z.Beschriftung);
                    } else {
                        modell_.Reihe(k + 1).Hinzu(z.Beschriftung, w);
                    }
                }
            });
            break;
        }
        default:  // 8 and 9: penalties
            for (int k = 1; k <= 2; ++k) setze(k + 1, d.Legenden[static_cast<std::size_t>(k - 1)], farbe(k));
            modell_.Reihe(3).GestapeltAuf = 2;
            modell_.Reihe(2).Pfeillaenge = -1;
            modell_.Reihe(3).Pfeillaenge = 14;
            zeilen([&](const TLigaGrafikZeile& z) {
                modell_.Reihe(2).Hinzu(z.Beschriftung, z.Wert[0]);
                modell_.Reihe(3).Hinzu(z.Beschriftung, z.Wert[1]);
            });
            break;
    }
}

// The callbacks hold `this` and references to the bands, so this object and `bericht` must both
// live until printing is done.
void TStatistikGrafikReport::Baue(report::Report& bericht) {
    auto& kopf = bericht.seitenkopf(KopfHoehe);
    auto& ueberschrift = kopf.label(0, 0, Ueberschrift());
    ueberschrift.schrift = report::schrift(16, true);

    // The band fills the page below the head: at a page height of 700 it is 659 high, and the
    // chart gets 599 of that under three title lines of 20. The single row is provisional.
    auto& band = bericht.zeilenband(bericht.hoehe() - KopfHoehe - 1, 1);
    std::vector<report::Label*> titel;
    for (int t = 0; t < 3; ++t) {
        auto& l = band.labelZentriert(0, band.breite(), t * TitelZeilenHoehe);
        l.schrift = report::schrift(12, true);
        l.farbe = Qt::blue;
        titel.push_back(&l);
    }
    const double oben = 3 * TitelZeilenHoehe;
    auto& grafik = band.grafik(QRectF(0, oben, band.breite(), band.hoehe - oben));
    bericht.vorDemDruck = [this, &band] {
        Fuelle();
        // The number of pages is known only after filling, so the row count is corrected here,
        // before the first band prints.
        band.zeilen = Seiten();
    };
    band.vorDemDruck = [this, titel, &grafik](report::Band&, const report::DruckKontext& k) {
        // value() gives an empty string past the end, so a chart with two title lines leaves the
        // third label blank; a fourth line would have no label.
        for (std::size_t t = 0; t < titel.size(); ++t) titel[t]->text = modell_.Titel.value(static_cast<qsizetype>(t));
        ZeichneGrafikModell(grafik.chart(), modell_, k.zeile);
    };
}
