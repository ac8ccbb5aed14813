/*
 * Turns matchday statistics into a chart model and, in parallel, into rows for the printout. Baue
 * resets the result and lets one Lauf work on the season in memory or, for the split season, on
 * each matching league in turn. Lauf either draws a season or adds it into the round sums, which a
 * later drawing pass includes in its points. The row counter and the sums live in Lauf, so the
 * same object has to see all leagues, in list order.
 */
#include "seasonstats/SpieltagStatistikGrafik.h"

#include <algorithm>
#include <map>

#include "core/LigaBackup.h"
#include "core/ListenSaison.h"
#include "core/Saisondatei.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TStatistikWerte.h"
#include "seasonstats/GeteilteSaison.h"
#include "seasonstats/SaisonLigen.h"
#include "seasonstats/SaisonMasken.h"

const QColor SpieltagStatistikGrafik::Rot(255, 0, 0);
const QColor SpieltagStatistikGrafik::Blau(0, 0, 255);
const QColor SpieltagStatistikGrafik::Orange(255, 128, 0);
const QColor SpieltagStatistikGrafik::Gelb(255, 255, 0);
const QColor SpieltagStatistikGrafik::Limone(0, 255, 0);

namespace {

struct Texte {
    QString fenstertitel;
    QString titel1;
    QString achse;
    QString titel2;  // in round-sum mode
};

// Kind n uses row n - 1. The clamp keeps the index inside the table: 0 would give the first row,
// 12 the last.
const Texte& texte(int art) {
    static const Texte t[8] = {
        {QStringLiteral("Grafik Zuschauer Statistik"), QStringLiteral("Anzahl Zuschauer pro Spieltag"),
         QStringLiteral("Anzahl Zuschauer"), QStringLiteral("Die Zuschauer der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik Anzahl der Tore"), QStringLiteral("Anzahl der Tore pro Spieltag"),
         QStringLiteral("Anzahl Tore"), QStringLiteral("Die Tore der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik Anzahl der Tore und Elfmetertore"),
         QStringLiteral("Anzahl der Tore und Elfmetertore pro Spieltag"), QStringLiteral("Anzahl Tore"),
         QStringLiteral("Die Elfmetertore der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik Anzahl der Tore und Eigentore"), QStringLiteral("Anzahl der Tore und Eigentore pro Spieltag"),
         QStringLiteral("Anzahl Tore"), QStringLiteral("Die Eigentore der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik Anzahl der Tore und Freistoßtore"),
         QStringLiteral("Anzahl der Tore und Freistoßtore pro Spieltag"), QStringLiteral("Anzahl Tore"),
         QStringLiteral("Die Freistoßtore der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik Anzahl der Tore und Kopfballtore"),
         QStringLiteral("Anzahl der Tore und Kopfballtore pro Spieltag"), QStringLiteral("Anzahl Tore"),
         QStringLiteral("Die Kopfballtore der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik der verwandelten und verschossenen Elfmeter"),
         QStringLiteral("Verwandelte und verschossene Elfmeter pro Spieltag"), QStringLiteral("Anzahl Elfmeter"),
         QStringLiteral("Die verwandelten und verschossenen Elfmeter der Auf/Abstiegsrunde wurden zusammen addiert")},
        {QStringLiteral("Grafik der Verwarnungen"), QStringLiteral("Gelbe, Gelb Rote und Rote Karten pro Spieltag"),
         QStringLiteral("Verwarnungen"), QStringLiteral("Die Verwarnungen der Auf/Abstiegsrunde wurden zusammen addiert")},
    };
    return t[std::clamp(art, 1, 8) - 1];
}

// Covers kinds 3 to 6 only; kind 5 becomes index 2, the free-kick goals.
const QString& goalKindLegende(int art) {
    static const QString l[4] = {QStringLiteral("Anzahl Elfmetertore"), QStringLiteral("Anzahl Eigentore"),
                                 QStringLiteral("Anzahl Freistoßtore"), QStringLiteral("Anzahl Kopfballtore")};
    return l[std::clamp(art, 3, 6) - 3];
}

// The first statistics record of every matchday of the season in memory.
std::map<int, TSpieltagStatistik> ersteSaetze() {
    std::map<int, TSpieltagStatistik> saetze;
    // try_emplace leaves an existing key alone, so a second record of the same matchday is
    // ignored.
    for (const TSpieltagStatistik& s : LeseSpieltagStatistiken(LigaControl.DatenPfad)) saetze.try_emplace(s.Spieltag, s);
    return saetze;
}

// What the statistics record of matchday m gives (all 0 without one).
TStatistikWerte Tageswerte(const std::map<int, TSpieltagStatistik>& saetze, int m) {
    const auto it = saetze.find(m);
    return it == saetze.end() ? TStatistikWerte{} : TStatistikWerte::Aus(it->second);
}

// The count of a goal kind 3 to 6.
std::int64_t Torart(const TStatistikWerte& w, int art) {
    // The default stands for kind 6; both callers pass only kinds 3 to 6.
    switch (art) {
        case 3: return w.Elfmetertore;
        case 4: return w.Eigentore;
        case 5: return w.Freistosstore;
        default: return w.Kopfballtore;
    }
}

}  // namespace

// One build: the routines of the kinds over the season in memory, with the round sums.
class SpieltagStatistikGrafik::Lauf {
public:
    explicit Lauf(SpieltagStatistikGrafik& g) : g_(g) {}

    // Draws the season in memory by the kind.
    void zeichne() {
        // Read anew for each season drawn, since the records of the previously loaded league would
        // not fit this one.
        saetze_ = ersteSaetze();
        switch (g_.art_) {
            case 1: zuschauer(); break;
            case 2: tore(); break;
            case 3:
            case 4:
            case 5:
            case 6:
                // tore() has to run first: it creates the labelled rows and sets the axis title,
                // and torart() then adds its values to those rows and keeps that title.
                tore();
                torart();
                break;
            case 7: elfmeter(); break;
            case 8: karten(); break;
            default: break;
        }
    }

    // Adds the round season in memory into the round sums (round matchdays 1 to 10).
    void addiere() {
        // Stays set for the rest of the build, so a season drawn after this call is labelled and
        // summed as a round. It is set even when no kind is chosen.
        g_.rundenmodus_ = true;
        const int art = g_.art_;
        if (art < 1 || art > 8) return;
        const int aktuell = SaisonDaten.AktuellerSpieltag;
        if (art >= 2 && art <= 6) {
            // Limits the loop to pairings 1 to 12 whatever number the season data hold.
            const int spiele = std::clamp<int>(SaisonDaten.SpieleProSpieltag, 0, 12);
            for (int m = 1; m <= aktuell; ++m) {
                Summen* s = runden_.erreiche(m);
                if (!s || !decltype(Spieltage)::gueltig(m)) continue;
                for (int i = 1; i <= spiele; ++i) {
                    const TSpielpaarung& p = Spieltage[m].Paarungen[i];
                    if (p.Spielstatus == 1) s->a += p.HeimTore + p.GastTore;
                }
            }
        }
        // Goals come from the pairings alone, so kind 2 needs no statistics records. Kinds 3 to 6
        // go on and fill b in addition to a.
        if (art == 2) return;
        saetze_ = ersteSaetze();
        for (int m = 1; m <= aktuell; ++m) {
            Summen* s = runden_.erreiche(m);
            if (!s) continue;
            const TStatistikWerte w = Tageswerte(saetze_, m);
            switch (art) {
                case 1: s->b += w.Zuschauer; break;
                case 7:
                    s->b += w.Elfmetertore;
                    s->c += w.VerschosseneElfmeter;
                    break;
                case 8:
                    s->b += w.GelbeKarten;
                    s->c += w.GelbRoteKarten;
                    s->d += w.RoteKarten;
                    break;
                default: s->b += Torart(w, art); break;
            }
        }
    }

private:
    // The meaning depends on the kind: a holds goals (kinds 2 to 6); b holds spectators, the
    // special goal kind, converted penalties or yellow cards; c holds missed penalties or
    // yellow-red cards; d holds red cards. Goals have a field of their own because kinds 3 to 6
    // need two sums at once.
    struct Summen {
        std::int64_t a = 0;
        std::int64_t b = 0;
        std::int64_t c = 0;
        std::int64_t d = 0;
    };

    GrafikModell& m() { return g_.modell_; }
    bool runde() const { return g_.rundenmodus_; }

    // The matchdays drawn: 1 to the current one; in round-sum mode only those with a round slot.
    template <typename F>
    void fuerJedenSpieltag(F&& tue) {
        // Calls `tue` with the matchday, its round slot and its label. The slot is nullptr outside
        // round-sum mode, which is why the drawing routines test it before adding.
        const int aktuell = SaisonDaten.AktuellerSpieltag;
        for (int md = 1; md <= aktuell; ++md) {
            Summen* s = nullptr;
            if (runde()) {
                s = runden_.erreiche(md);
                // A matchday without a slot gets neither a point nor a row, so the row counter
                // does not move.
                if (!s) continue;
            }
            tue(md, s, runde() ? RundenBeschriftung(md) : Beschriftung(md, aktuell));
        }
    }

    // Advances to the next row and grows the list when needed: from counter 22 it moves to 23 and
    // needs 24 elements, because row 0 is unused. The reference is good only until the next call,
    // since growing may move the rows.
    TGrafikZeile& zeile() {
        ++zaehler_;
        if (g_.zeilen_.size() <= static_cast<std::size_t>(zaehler_)) g_.zeilen_.resize(static_cast<std::size_t>(zaehler_) + 1);
        return g_.zeilen_[static_cast<std::size_t>(zaehler_)];
    }

    void groesster(std::int64_t w) { g_.groessterWert_ = std::max(g_.groessterWert_, w); }

    // The second title is cleared outside round-sum mode; the season drawn last decides the texts
    // that remain.
    void setzeTexte(int art) {
        const Texte& t = texte(art);
        g_.fenstertitel_ = t.fenstertitel;
        g_.titel1_ = t.titel1;
        g_.titel2_ = runde() ? t.titel2 : QString();
        m().AchseLinks = t.achse;
    }

    void zuschauer() {
        // Starts at row 1 for a normal season; in round-sum mode the counter carries on behind the
        // rows already drawn.
        if (!runde()) zaehler_ = 0;
        // The rounds continue the series the group league was drawn in.
        int reihe = SaisonDaten.AktuellerSpieltag < SaisonDaten.AnzahlVereine ? 2 : 1;
        // Series 2 is used while the current matchday is below the number of clubs, otherwise
        // series 1. If the group league was drawn in series 1 and a round on matchday 6 with 8
        // clubs would pick 2, 3 - 2 switches it back to 1.
        if (runde() && m().Reihe(3 - reihe).Aktiv) reihe = 3 - reihe;
        m().Reihe(reihe).Aktiv = true;
        setzeTexte(1);
        fuerJedenSpieltag([&](int md, Summen* s, const QString& label) {
            std::int64_t w = Tageswerte(saetze_, md).Zuschauer;
            // Adds the day's value to the slot and takes the total back: with 30000 in the slot
            // and 20000 today, both become 50000. The slot is changed by drawing, so a further
            // pass would build on the new total.
            if (s) w = s->b += w;
            m().Reihe(reihe).Hinzu(label, w, Rot);
            TGrafikZeile& z = zeile();
            z.Beschriftung = label;
            z.Wert1 = static_cast<std::int32_t>(w);
            z.Farbe1 = Rot;
            groesster(w);
        });
    }

    void tore() {
        m().Reihe(2).Aktiv = true;
        m().Reihe(2).Legende = QStringLiteral("Anzahl Tore gesamt");
        setzeTexte(2);
        if (!runde()) zaehler_ = 0;
        // The rulings of the season in memory, as loaded with it.
        TabellenQuellen quellen;
        fuerJedenSpieltag([&](int md, Summen* s, const QString& label) {
            std::int64_t summe = 0;
            // An invalid matchday still gets its point, with no goals of its own, so that the rows
            // keep step with those torart() fills afterwards.
            if (decltype(Spieltage)::gueltig(md)) {
                TSpieltagsSpiele spiele{};
                TSpieltagTabelleNeu::LadeSpieltag(md, spiele, quellen);
                // Matches are numbered from 1; element 0 is not a match.
                for (std::size_t i = 1; i < spiele.size(); ++i) {
                    const TTabellenSpiel& sp = spiele[i];
                    if (sp.Spielstatus == 1 && sp.Urteilsart != Urteilsart::Punktwertung) summe += sp.HeimTore + sp.GastTore;
                }
            }
            // Only reads the slot, unlike the other routines, which write the total back.
            if (s) summe += s->a;
            m().Reihe(2).Hinzu(label, summe);
            TGrafikZeile& z = zeile();
            z.Beschriftung = label;
            z.Wert1 = static_cast<std::int32_t>(summe);
            groesster(summe);
        });
    }

    // Second pass for kinds 3 to 6, laid over the goals as series 4. It replaces the window
    // caption and titles set by tore() with those of the goal kind.
    void torart() {
        const int art = g_.art_;
        m().Reihe(4).Aktiv = true;
        m().LegendeSichtbar = true;
        m().Reihe(4).Legende = goalKindLegende(art);
        // setzeTexte also overwrites the axis title, so the one from tore() is saved and put back.
        const QString achse = m().AchseLinks;
        setzeTexte(art);
        m().AchseLinks = achse;
        // Goes back to the row before the first one tore() has just filled: 0 for a normal season,
        // 22 for the rounds, whose first row is 23 after the 22 matchdays of the group league.
        zaehler_ = runde() ? 22 : 0;
        fuerJedenSpieltag([&](int md, Summen* s, const QString& label) {
            std::int64_t w = Torart(Tageswerte(saetze_, md), art);
            if (s) w = s->b += w;
            m().Reihe(4).Hinzu(label, w);
            // Label and Wert1 are already in this row from tore(); only the second value is added.
            zeile().Wert2 = static_cast<std::int32_t>(w);
            groesster(w);
        });
    }

    // Draws missed penalties stacked on the converted ones, so a bar's full height is the number
    // of penalties taken. With 3 converted and 1 missed it reaches 4.
    void elfmeter() {
        m().Reihe(2).Aktiv = true;
        m().Reihe(3).Aktiv = true;
        m().LegendeSichtbar = true;
        m().Reihe(3).GestapeltAuf = 2;
        m().Reihe(2).Pfeillaenge = 0;
        m().Reihe(2).Legende = QStringLiteral("Verwandelte Elfmeter");
        m().Reihe(3).Legende = QStringLiteral("Verschossene Elfmeter");
        setzeTexte(7);
        // Rounds follow the 22 group matchdays, so their first row is 23.
        zaehler_ = runde() ? 22 : 0;
        fuerJedenSpieltag([&](int md, Summen* s, const QString& label) {
            const TStatistikWerte w = Tageswerte(saetze_, md);
            std::int64_t tore = w.Elfmetertore;
            std::int64_t verschossen = w.VerschosseneElfmeter;
            if (s) {
                tore = s->b += tore;
                verschossen = s->c += verschossen;
            }
            TGrafikZeile& z = zeile();
            z.Beschriftung = label;
            // Wert1 stays 0 for this kind; the printout finds the two counts in Wert2 and Wert3.
            z.Wert2 = static_cast<std::int32_t>(tore);
            z.Wert3 = static_cast<std::int32_t>(verschossen);
            m().Reihe(2).Hinzu(label, tore);
            m().Reihe(3).Hinzu(label, verschossen);
            groesster(tore);
            groesster(verschossen);
        });
    }

    // The season is compared as text, which gives the order in time because the four-digit
    // starting year comes first: "1990/91" sorts before "1991/92".
    void karten() {
        m().Reihe(2).Aktiv = true;
        // Yellow-red cards exist from 1991/92 on; earlier seasons fill the series all the same.
        m().Reihe(3).Aktiv = SaisonDaten.Saison.q() >= QStringLiteral("1991/92");
        m().Reihe(4).Aktiv = true;
        m().LegendeSichtbar = true;
        m().Reihe(3).Form = Balkenform::Rechteck;
        m().Reihe(4).Pfeillaenge = 0;
        // Replaces the colours Baue gave these series, so that each bar has the colour meant for
        // its card.
        m().Reihe(2).Farbe = Gelb;
        m().Reihe(3).Farbe = Limone;
        m().Reihe(4).Farbe = Rot;
        m().Reihe(2).Legende = QStringLiteral("Gelbe Karten");
        m().Reihe(3).Legende = QStringLiteral("Gelb-Rote Karten");
        m().Reihe(4).Legende = QStringLiteral("Rote Karten");
        setzeTexte(8);
        zaehler_ = runde() ? 22 : 0;
        fuerJedenSpieltag([&](int md, Summen* s, const QString& label) {
            const TStatistikWerte w = Tageswerte(saetze_, md);
            std::int64_t gelb = w.GelbeKarten;
            std::int64_t gelbRot = w.GelbRoteKarten;
            std::int64_t rot = w.RoteKarten;
            if (s) {
                gelb = s->b += gelb;
                gelbRot = s->c += gelbRot;
                rot = s->d += rot;
            }
            TGrafikZeile& z = zeile();
            z.Beschriftung = label;
            // The row values are one behind the series numbers: Wert1 belongs to series 2, Wert2
            // to series 3 and Wert3 to series 4.
            z.Wert1 = static_cast<std::int32_t>(gelb);
            z.Wert2 = static_cast<std::int32_t>(gelbRot);
            z.Wert3 = static_cast<std::int32_t>(rot);
            m().Reihe(2).Hinzu(label, gelb);
            m().Reihe(3).Hinzu(label, gelbRot);
            m().Reihe(4).Hinzu(label, rot);
            groesster(gelb);
            groesster(gelbRot);
            groesster(rot);
        });
    }

    SpieltagStatistikGrafik& g_;
    std::map<int, TSpieltagStatistik> saetze_;
    // Filled by addiere() and used by later drawing passes, so it must outlast the change from one
    // league to the next.
    RundenSlots<Summen> runden_;
    // The row written last; kept between seasons so that the rounds can continue after the group
    // league.
    int zaehler_ = 0;
};

void SpieltagStatistikGrafik::SetzeGrafikArt(int art) { art_ = art >= 1 && art <= 8 ? art : 0; }

// The enumeration counts from 0 and the kinds from 1, so value 1 becomes kind 2.
void SpieltagStatistikGrafik::SetzeGrafikArt(StatistikGrafikArt art) { SetzeGrafikArt(static_cast<int>(art) + 1); }

QString SpieltagStatistikGrafik::Beschriftung(int spieltag, int aktuell) {
    return aktuell > 43 ? QString::number(spieltag) : QString::number(spieltag) + u'.';
}

void SpieltagStatistikGrafik::Baue() {
    // Everything except the chosen kind is reset here, which allows repeated calls on the same
    // object.
    modell_ = GrafikModell{};
    modell_.Reihe(1).Art = ModellReihenArt::Flaeche;
    const QColor farben[5] = {Rot, Blau, Orange, Orange, QColor(0, 0, 128)};
    const int pfeile[5] = {8, 10, 15, 5, 0};
    // Both arrays have five entries, series k using entry k - 1; more series in the model would
    // need longer arrays.
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) {
        modell_.Reihe(k).Farbe = farben[k - 1];
        modell_.Reihe(k).Pfeillaenge = pfeile[k - 1];
    }
    modell_.Reihe(4).Form = Balkenform::Pyramide;
    modell_.AchseUnten = QStringLiteral("Spieltage");
    fenstertitel_ = QStringLiteral("Spieltag Statistik Grafik");
    titel1_.clear();
    titel2_.clear();
    rundenmodus_ = false;
    groessterWert_ = 0;
    drucken_ = true;
    // Taken before other leagues are loaded, because loading them replaces SaisonDaten; both
    // figures must describe the open season.
    aktuell_ = SaisonDaten.AktuellerSpieltag;
    anzahlSpieltage_ = SaisonDaten.AnzahlSpieltage;
    modell_.PunkteProSeite = anzahlSpieltage_;
    // Leaves just the unused row 0, so the first point goes to row 1.
    zeilen_.assign(1, TGrafikZeile{});

    Lauf lauf(*this);
    if (LigaControl.Saison.sv() == GeteilteSaison &&
        IstGeteilteSaisonLiga(LigaControl.LigaName.q(), LigaControl.IstRundenliga != 0)) {
        // Guards the open league context while the loop below loads other leagues over it, and
        // gives it back also when a read error leaves this block.
        KontextWache wache;
        // Room for 22 group matchdays and 10 round matchdays on one page.
        modell_.PunkteProSeite = 32;
        TLigaSaisonList liste(LigaControl);
        liste.SuchPfad = LigaControl.DatenPfad;
        liste.Suchen(SaisonDateiMaske(SaisonDaten.Saison.sv(), Saisondateiart::Torschuetzendatei));
        // The group league and its rounds; another league of the family plays a season of its own.
        std::vector<TLigaSaisonEintrag> eintraege;
        // The list counts from 1. Entries are collected before any is loaded because the loop
        // below must know which one is last after filtering.
        for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
            if (TLigaSaisonEintrag e = liste.Eintrag(i); GehoertZurOffenenSaison(e)) eintraege.push_back(std::move(e));
        }
        for (std::size_t i = 0; i < eintraege.size(); ++i) {
            const TLigaSaisonEintrag& e = eintraege[i];
            // A league that cannot be loaded contributes neither points nor sums.
            if (!LadeListenSaison(e)) continue;
            // For a group league followed by two rounds, the first is drawn, the first round is
            // only added, and the second is drawn with those sums included. The last entry is
            // drawn even if it is a round, as nothing after it could show the sums.
            if (e.IstRundenliga == 1 && i + 1 < eintraege.size()) {
                lauf.addiere();
            } else {
                lauf.zeichne();
            }
        }
        wache.beende();
    } else {
        // One row per matchday played plus the unused row 0.
        zeilen_.resize(static_cast<std::size_t>(aktuell_) + 1);
        lauf.zeichne();
        // Fills the axis up to the end of the season: at matchday 20 of 34 this adds 14 empty
        // slots, "21." to "34.". They go into the first active series, or series 4 if none is
        // active.
        for (int md = aktuell_ + 1; md <= anzahlSpieltage_; ++md) {
            int reihe = 4;
            for (int k = 1; k <= 4; ++k) {
                if (modell_.Reihe(k).Aktiv) {
                    reihe = k;
                    break;
                }
            }
            modell_.Reihe(reihe).Leer(Beschriftung(md, aktuell_));
        }
        // Nothing but zeros means there is nothing to show: all series are switched off and
        // printing is disabled. This comes after the empty slots, whose loop still needs to see
        // which series is active.
        if (groessterWert_ == 0) {
            for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) modell_.Reihe(k).Aktiv = false;
            drucken_ = false;
        }
    }
    // Put together last, because the drawing routines set both lines.
    modell_.Titel.clear();
    if (!titel1_.isEmpty()) modell_.Titel << titel1_;
    if (!titel2_.isEmpty()) modell_.Titel << titel2_;
}
