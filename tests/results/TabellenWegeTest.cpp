// The quick ways of the table engine against its general way on generated leagues: the total
// table (Standardtabelle, which adds a matchday's matches unsorted) and BaueTabelle (which
// sorts only the last matchday of its range) against loading every matchday in order
// (LadeSpieltag), adding it (BerechneTabelle) and sorting (SortiereTabelle), table for table,
// field for field, with the same dates given to Spieltage in memory. The leagues carry rulings
// of every kind, bonus points, annulments, withdrawals and odd club counts; each is computed
// under the season's point rule, 2 and 3 points for a win, goal difference and goal quotient.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/SaisonOeffnen.h"
#include "core/TBonuspunkteClass.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "results/Standardtabelle.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TabellenHistorie.h"
#include "support/TestLiga.h"

namespace {

using Spieltagsliste = Arr1<TSpieltag, 46>;

std::string zeilenText(const TTabellenZeile& z) {
    char puffer[256];
    std::snprintf(puffer, sizeof puffer, "%u #%u %s %d %d-%d-%d %d:%d diff %d quot %a %d:%d arrow %u crest %s marks",
                  z.EigenerRang, z.VereinsNummer, z.Name.str().c_str(), z.Spiele, z.Siege, z.Unentschieden,
                  z.Niederlagen, z.Tore, z.Gegentore, z.Tordifferenz, z.Torquotient, z.Punkte, z.Minuspunkte,
                  static_cast<unsigned>(z.Pfeil), z.WappenName.str().c_str());
    std::string text = puffer;
    for (const std::uint8_t m : z.Markierungen) text += ' ' + std::to_string(m);
    return text + (z.Zurueckgezogen ? " withdrawn" : "");
}

std::vector<std::string> tabellenText(const std::vector<TTabellenZeile>& zeilen) {
    std::vector<std::string> text;
    for (const TTabellenZeile& z : zeilen) text.push_back(zeilenText(z));
    return text;
}

std::vector<std::string> spieleText(const TSpieltagsSpiele& spiele) {
    std::vector<std::string> text;
    for (const TTabellenSpiel& s : spiele) {
        char puffer[200];
        std::snprintf(puffer, sizeof puffer, "md %u nr %u st %u %u-%u %u:%u (%d:%d) ruling %u %d/%d '%s' '%s'",
                      s.Spieltag, s.SpielNummer, s.Spielstatus, s.HeimVerein, s.GastVerein, s.HeimTore, s.GastTore,
                      s.ErzielteHeimTore, s.ErzielteGastTore, s.Urteilsart, s.Wertung[0], s.Wertung[1],
                      s.Datum.str().c_str(), s.Anstoss.str().c_str());
        text.push_back(puffer);
    }
    return text;
}

// The matchdays whose bytes differ between two copies of Spieltage.
std::vector<int> abweichendeSpieltage(const Spieltagsliste& a, const Spieltagsliste& b) {
    std::vector<int> tage;
    for (int m = 1; m <= 46; ++m) {
        if (std::memcmp(&a[m], &b[m], sizeof(TSpieltag)) != 0) tage.push_back(m);
    }
    return tage;
}

// The general way: rows from Ausgangstabelle, every matchday loaded in order and added.
class AllgemeinerWeg {
public:
    AllgemeinerWeg(TPunkteregel punkte, Tabellenart art) : punkte_(punkte), art_(art) {
        tabelle = TSpieltagTabelleNeu::Ausgangstabelle(punkte, quellen_);
    }
    int vereine() const { return static_cast<int>(tabelle.size()) - 1; }
    int addiere(int spieltag) {
        const int anzahl = TSpieltagTabelleNeu::LadeSpieltag(spieltag, spiele, quellen_);
        TSpieltagTabelleNeu::BerechneTabelle(spieltag, vereine(), punkte_.Sieg, punkte_.Unentschieden, art_, spiele,
                                             tabelle, quellen_);
        return anzahl;
    }
    std::vector<TTabellenZeile> sortiert() const {
        std::vector<TTabellenZeile> kopie = tabelle;
        TSpieltagTabelleNeu::SortiereTabelle(vereine(), kopie);
        return kopie;
    }

    std::vector<TTabellenZeile> tabelle;
    TSpieltagsSpiele spiele{};

private:
    TabellenQuellen quellen_;
    TPunkteregel punkte_;
    Tabellenart art_;
};

// BaueTabelle's range, done the general way.
TTabellenStand baueAllgemein(Tabellenart art, int gewaehlterSpieltag) {
    TTabellenStand stand{};
    stand.Art = art;
    stand.Bereich = TSpieltagTabelleNeu::Bereich(art, gewaehlterSpieltag);
    stand.Punkte = PunkteregelDerSaison();
    AllgemeinerWeg weg(stand.Punkte, art);
    stand.Vereine = weg.vereine();
    const TTabellenBereich& b = stand.Bereich;
    if (b.LetzterSpieltag == SaisonDaten.AktuellerSpieltag) {
        for (int m = std::max(b.LetzterSpieltag + 1, 1); m <= std::min(b.Erweiterungsende, 46); ++m) {
            bool gespielt = false;
            for (int k = 1; k <= std::min<int>(SaisonDaten.SpieleProSpieltag, 12); ++k) {
                gespielt |= Spieltage[m].Paarungen[k].Spielstatus == 1;
            }
            if (gespielt) weg.addiere(m);
        }
    }
    stand.Vortabelle = weg.tabelle;
    stand.AnzahlSpiele = 0;
    for (int m = b.ErsterSpieltag; m <= b.LetzterSpieltag; ++m) {
        stand.Vortabelle = weg.tabelle;
        stand.AnzahlSpiele = weg.addiere(m);
        stand.Spiele = weg.spiele;
    }
    TSpieltagTabelleNeu::SortiereTabelle(stand.Vereine, stand.Vortabelle);
    stand.Tabelle = weg.sortiert();
    return stand;
}

struct Liga {
    const char* was;
    TestLiga::Optionen optionen;
};

void PrintTo(const Liga& liga, std::ostream* aus) { *aus << liga.was; }

class TabellenWege : public ::testing::TestWithParam<Liga> {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        liga_ = TestLiga::erzeuge(tmp_.path(), GetParam().optionen);
    }
    void TearDown() override { SchliesseSaison(); }

    // Opens the season and adds what the generated league lacks: a table correction, an
    // annulment of a club's matches, a deduction that carries a match number, a second ruling
    // about a ruled match, a result ruled for an open match, bonus points for a club without a
    // row and for a club on both sides, played matches without a date of their own and dates
    // that are not eight characters long.
    void oeffne(std::size_t saison) {
        const std::string& name = liga_.saisons[saison];
        ASSERT_TRUE(OeffneSaison(liga_.ligaName, name));
        const TestLiga::Saison& inhalt = liga_.saisonInhalte[saison];
        const auto verein = [&](std::size_t slot) { return inhalt.vereine[slot % inhalt.vereine.size()]; };
        const auto urteil = [](std::uint8_t art, int spieltag, std::uint16_t verein1) {
            TUrteil u = TSportgericht::LeererEintrag();
            u.Urteilsart = art;
            u.Spieltag = static_cast<std::uint8_t>(spieltag);
            u.Verein1 = verein1;
            return u;
        };
        const int bis = std::max<int>(SaisonDaten.AktuellerSpieltag, 1);
        TUrteil korrektur = urteil(Urteilsart::Tabellenkorrektur, std::min(3, bis), verein(4));
        korrektur.Tore1 = 2;
        korrektur.Tore2 = 5;
        ASSERT_TRUE(Sportgericht.Hinzufuegen(korrektur));
        TUrteil annuliert = urteil(Urteilsart::SpielAnnuliert, std::min(6, bis), verein(5));
        annuliert.VonSpieltag = 1;
        annuliert.BisSpieltag = static_cast<std::uint8_t>(bis);
        ASSERT_TRUE(Sportgericht.Hinzufuegen(annuliert));
        // An open match in the second half, for a ruled result of a match not played.
        Spieltage[bis / 2 + 1].Paarungen[2].Spielstatus = 0;
        const TSpielpaarung& offen = Spieltage[bis / 2 + 1].Paarungen[2];
        TUrteil ergebnis = urteil(Urteilsart::Ergebniswertung, bis / 2 + 1, offen.HeimVerein);
        ergebnis.SpielNummer = offen.Spielnummer;
        ergebnis.Tore1 = 3;
        ASSERT_TRUE(Sportgericht.Hinzufuegen(ergebnis));
        const TSpielpaarung& zweites = Spieltage[2].Paarungen[1];
        TUrteil abzug = urteil(Urteilsart::Punktabzug, 2, zweites.HeimVerein);
        abzug.SpielNummer = zweites.Spielnummer;
        abzug.Punktabzug = 1;
        abzug.Tore1 = 4;
        abzug.Tore2 = 4;
        ASSERT_TRUE(Sportgericht.Hinzufuegen(abzug));
        for (const TUrteil& vorhanden : inhalt.urteile) {
            if (vorhanden.SpielNummer == 0) continue;
            TUrteil zweiteWertung = vorhanden;
            zweiteWertung.Urteilsart = Urteilsart::Ergebniswertung;
            zweiteWertung.Tore1 = 7;
            ASSERT_TRUE(Sportgericht.Hinzufuegen(zweiteWertung));
            break;
        }

        TBonuspunkte bonus(name, liga_.ligaExt, LigaControl.DatenPfad);
        TBonuspunkteEintrag fremd{};
        fremd.Spieltag = 1;
        fremd.HeimVerein = 9999;
        fremd.GastVerein = verein(0);
        fremd.BonusHeim = 3;
        fremd.BonusGast = -2;
        ASSERT_TRUE(bonus.Hinzufuegen(fremd));
        TBonuspunkteEintrag beide{};
        beide.Spieltag = static_cast<std::uint8_t>(std::min(2, bis));
        beide.HeimVerein = verein(1);
        beide.GastVerein = verein(1);
        beide.BonusHeim = 1;
        beide.BonusGast = 2;
        ASSERT_TRUE(bonus.Hinzufuegen(beide));

        for (int m = 1; m <= SaisonDaten.AnzahlSpieltage; ++m) {
            TSpieltag& tag = Spieltage[m];
            if (m % 2 == 1) tag.Paarungen[1].Datum.clear();
            if (m % 3 == 0) tag.Paarungen[3].Datum.set("1203200");
            if (m % 5 == 0) tag.Paarungen[4].Datum.set("12032");
        }
    }

    // The variants of a season: point rule and goal setting, and a club in a second slot.
    struct Variante {
        TPunkteregel punkte;
        bool torquotient;
        bool doppelterVerein;
    };
    std::vector<Variante> varianten() const {
        std::vector<Variante> liste;
        for (const TPunkteregel punkte : {PunkteregelDerSaison(), TPunkteregel{2, 1}, TPunkteregel{3, 1}}) {
            for (const bool quotient : {false, true}) liste.push_back({punkte, quotient, false});
        }
        liste.push_back({TPunkteregel{3, 1}, false, true});
        return liste;
    }
    // The season and variant a case runs with, for the trace of a failure.
    std::string spur(std::size_t saison, const Variante& v) const {
        return liga_.saisons[saison] + ", " + std::to_string(v.punkte.Sieg) + " points" +
               (v.torquotient ? ", quotient" : "") + (v.doppelterVerein ? ", club twice" : "");
    }

    void setze(const Variante& v, const TSaisonDaten& daten) {
        SaisonDaten = daten;
        SaisonDaten.Torquotient = v.torquotient ? 1 : 0;
        if (!v.doppelterVerein) return;
        for (long long slot = 1; slot <= 24; ++slot) {
            if (SaisonDaten.VereinsNummern[slot] != 0) continue;
            SaisonDaten.VereinsNummern[slot] = liga_.saisonInhalte.front().vereine[1];
            break;
        }
    }

    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

TEST_P(TabellenWege, TheTotalTableAfterEveryMatchdayIsTheGeneralOneWithTheSameDates) {
    for (std::size_t saison = 0; saison < liga_.saisons.size(); ++saison) {
        oeffne(saison);
        const Spieltagsliste geoeffnet = Spieltage;
        const TSaisonDaten daten = SaisonDaten;
        for (const Variante& v : varianten()) {
            setze(v, daten);
            const int letzter = SaisonDaten.AnzahlSpieltage;
            Spieltage = geoeffnet;
            std::vector<std::vector<TTabellenZeile>> erwartet(1);
            AllgemeinerWeg weg(v.punkte, Tabellenart::Standard);
            for (int m = 1; m <= letzter; ++m) {
                weg.addiere(m);
                erwartet.push_back(weg.sortiert());
            }
            const Spieltagsliste allgemein = Spieltage;
            ASSERT_FALSE(abweichendeSpieltage(geoeffnet, allgemein).empty()) << "dates were given to matches";

            for (int m = 1; m <= letzter; ++m) {
                SCOPED_TRACE(spur(saison, v) + ", matchday " + std::to_string(m));
                Spieltage = geoeffnet;
                StandardtabellenWahl wahl;
                wahl.BisSpieltag = m;
                wahl.Punkte = v.punkte;
                wahl.Entscheidungsspiele = false;
                ASSERT_EQ(tabellenText(Standardtabelle(wahl)), tabellenText(erwartet[static_cast<std::size_t>(m)]));
                // The season's table history gave every played match its matchday's date at once,
                // as the general way gave them to the matchdays it counted.
                const std::vector<int> erwarteteTage = abweichendeSpieltage(geoeffnet, allgemein);
                ASSERT_EQ(abweichendeSpieltage(geoeffnet, Spieltage), erwarteteTage);
                for (const int tag : erwarteteTage) {
                    ASSERT_EQ(std::memcmp(&Spieltage[tag], &allgemein[tag], sizeof(TSpieltag)), 0) << tag;
                }
            }
        }
        SchliesseSaison();
    }
}

TEST_P(TabellenWege, EveryBuiltTableIsTheGeneralOneWithTheSameMatchesAndDates) {
    constexpr Tabellenart Arten[] = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                     Tabellenart::Vorrunde, Tabellenart::Rueckrunde};
    for (std::size_t saison = 0; saison < liga_.saisons.size(); ++saison) {
        oeffne(saison);
        const Spieltagsliste geoeffnet = Spieltage;
        const TSaisonDaten daten = SaisonDaten;
        for (const Variante& v : varianten()) {
            setze(v, daten);
            // The season as it is and set back to an earlier current matchday, so that the
            // matches played after it are added to the table as brought forward.
            for (const int aktuell : {static_cast<int>(daten.AktuellerSpieltag), daten.AktuellerSpieltag / 2}) {
                SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(aktuell);
                // The season's histories give the same tables, the matchdays taken once for all kinds.
                TabellenQuellen historienQuellen;
                TTabellenHistorien historien(historienQuellen);
                for (const Tabellenart art : Arten) {
                    for (int gewaehlt = 0; gewaehlt <= SaisonDaten.AnzahlSpieltage + 1; ++gewaehlt) {
                        if (art != Tabellenart::Standard && gewaehlt > 0) break;
                        SCOPED_TRACE(spur(saison, v) + ", current " + std::to_string(aktuell) + ", " +
                                     TabellenartText(art).toStdString() + ", matchday " + std::to_string(gewaehlt));
                        Spieltage = geoeffnet;
                        const TTabellenStand erwartet = baueAllgemein(art, gewaehlt);
                        const Spieltagsliste allgemein = Spieltage;
                        Spieltage = geoeffnet;
                        TabellenQuellen quellen;
                        const TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(art, gewaehlt, quellen);
                        ASSERT_EQ(tabellenText(stand.Tabelle), tabellenText(erwartet.Tabelle));
                        ASSERT_EQ(tabellenText(stand.Vortabelle), tabellenText(erwartet.Vortabelle));
                        ASSERT_EQ(spieleText(stand.Spiele), spieleText(erwartet.Spiele));
                        ASSERT_EQ(stand.AnzahlSpiele, erwartet.AnzahlSpiele);
                        ASSERT_EQ(stand.Vereine, erwartet.Vereine);
                        ASSERT_TRUE(abweichendeSpieltage(allgemein, Spieltage).empty());
                        const TTabellenStand ausHistorie = historien.Art(art).Stand(gewaehlt);
                        ASSERT_EQ(tabellenText(ausHistorie.Tabelle), tabellenText(stand.Tabelle));
                        ASSERT_EQ(tabellenText(ausHistorie.Vortabelle), tabellenText(stand.Vortabelle));
                        ASSERT_EQ(spieleText(ausHistorie.Spiele), spieleText(stand.Spiele));
                        ASSERT_TRUE(abweichendeSpieltage(allgemein, Spieltage).empty());
                    }
                }
            }
        }
        SchliesseSaison();
    }
}

INSTANTIATE_TEST_SUITE_P(
    GenerierteLigen, TabellenWege,
    ::testing::Values(
        Liga{"EighteenClubsWithRulingsAndBonusPoints",
             {.saisons = 2, .vereine = 18, .seed = 21, .details = false, .urteile = true, .bonuspunkte = true}},
        Liga{"SevenClubsOneWithdrawnAndARunningSeason",
             {.saisons = 2, .vereine = 7, .seed = 22, .details = false, .urteile = true, .bonuspunkte = true,
              .rueckzug = 1, .laufendeSaison = 9}},
        Liga{"FiveClubsOneWithdrawn",
             {.saisons = 1, .vereine = 5, .seed = 23, .details = false, .urteile = true,
              .bonuspunkte = true, .rueckzug = 1}}),
    [](const ::testing::TestParamInfo<Liga>& info) { return std::string(info.param.was); });

}  // namespace
