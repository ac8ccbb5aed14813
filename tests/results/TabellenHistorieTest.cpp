// The table history of a season against the engine: for every kind, the table after every
// matchday against loading each matchday in order, adding and sorting, and the table of the
// matchday page (Stand) against BaueTabelle, on generated leagues with rulings, bonus points, a
// withdrawn club, odd club counts and the rounds of 1991/92. Then the kept history of the open
// season: the same while nothing changed, built afresh after each kind of save, and then equal
// to a table built afresh.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/Cp1252.h"
#include "core/RecordDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TBonuspunkteClass.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "results/Standardtabelle.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TabellenHistorie.h"
#include "shell/SpieltageTauschen.h"
#include "support/ByteBuilder.h"
#include "support/TestLiga.h"

namespace {

constexpr Tabellenart Arten[] = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                 Tabellenart::Vorrunde, Tabellenart::Rueckrunde};

std::vector<std::string> tabellenText(const std::vector<TTabellenZeile>& zeilen) {
    std::vector<std::string> text;
    for (const TTabellenZeile& z : zeilen) {
        char puffer[256];
        std::snprintf(puffer, sizeof puffer, "%u #%u %s %d %d-%d-%d %d:%d diff %d quot %a %d:%d arrow %u%s",
                      z.EigenerRang, z.VereinsNummer, z.Name.str().c_str(), z.Spiele, z.Siege, z.Unentschieden,
                      z.Niederlagen, z.Tore, z.Gegentore, z.Tordifferenz, z.Torquotient, z.Punkte, z.Minuspunkte,
                      static_cast<unsigned>(z.Pfeil), z.Zurueckgezogen ? " withdrawn" : "");
        std::string zeile = puffer;
        for (const std::uint8_t m : z.Markierungen) zeile += ' ' + std::to_string(m);
        text.push_back(zeile);
    }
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

// Every table of every kind of the season in memory from its histories against the engine:
// the current matchday as it is and set back to its half (so that later matches count as
// brought forward).
void vergleicheMitDerEngine(const std::string& spur) {
    const std::uint8_t aktuellGeladen = SaisonDaten.AktuellerSpieltag;
    for (const int aktuell : {static_cast<int>(aktuellGeladen), aktuellGeladen / 2}) {
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(aktuell);
        TabellenQuellen quellen;
        TTabellenHistorien historien(quellen);
        const TPunkteregel punkte = PunkteregelDerSaison();
        for (const Tabellenart art : Arten) {
            TTabellenHistorie& historie = historien.Art(art);
            // Matchday by matchday: the rows of the kind's matchdays added in order, sorted.
            TabellenQuellen eigene;
            std::vector<TTabellenZeile> zeilen = TSpieltagTabelleNeu::Ausgangstabelle(punkte, eigene);
            const int n = static_cast<int>(zeilen.size()) - 1;
            ASSERT_EQ(historie.Vereine(), n);
            TSpieltagsSpiele spiele{};
            for (int m = historie.ErsterSpieltag(); m <= SaisonDaten.AnzahlSpieltage; ++m) {
                SCOPED_TRACE(spur + ", current " + std::to_string(aktuell) + ", " + TabellenartText(art).toStdString() +
                             ", after matchday " + std::to_string(m));
                TSpieltagTabelleNeu::LadeSpieltag(m, spiele, eigene);
                TSpieltagTabelleNeu::BerechneTabelle(m, n, punkte.Sieg, punkte.Unentschieden, art, spiele, zeilen,
                                                     eigene);
                std::vector<TTabellenZeile> sortiert = zeilen;
                TSpieltagTabelleNeu::SortiereTabelle(n, sortiert);
                ASSERT_EQ(tabellenText(historie.Tabelle(m)), tabellenText(sortiert));
                ASSERT_EQ(tabellenText(historie.Zeilen(m)), tabellenText(zeilen));
            }
            // The page's table for every chosen matchday (the other kinds ignore the choice).
            for (int gewaehlt = 0; gewaehlt <= SaisonDaten.AnzahlSpieltage + 1; ++gewaehlt) {
                SCOPED_TRACE(spur + ", current " + std::to_string(aktuell) + ", " + TabellenartText(art).toStdString() +
                             ", chosen " + std::to_string(gewaehlt));
                TabellenQuellen frisch;
                const TTabellenStand erwartet = TSpieltagTabelleNeu::BaueTabelle(art, gewaehlt, frisch);
                const TTabellenStand stand = historie.Stand(gewaehlt);
                ASSERT_EQ(tabellenText(stand.Tabelle), tabellenText(erwartet.Tabelle));
                ASSERT_EQ(tabellenText(stand.Vortabelle), tabellenText(erwartet.Vortabelle));
                ASSERT_EQ(spieleText(stand.Spiele), spieleText(erwartet.Spiele));
                ASSERT_EQ(stand.AnzahlSpiele, erwartet.AnzahlSpiele);
                ASSERT_EQ(stand.Vereine, erwartet.Vereine);
                ASSERT_EQ(stand.Bereich.ErsterSpieltag, erwartet.Bereich.ErsterSpieltag);
                ASSERT_EQ(stand.Bereich.LetzterSpieltag, erwartet.Bereich.LetzterSpieltag);
            }
        }
    }
    SaisonDaten.AktuellerSpieltag = aktuellGeladen;
}

struct Liga {
    const char* was;
    TestLiga::Optionen optionen;
};

void PrintTo(const Liga& liga, std::ostream* aus) { *aus << liga.was; }

class TabellenHistorieLigen : public ::testing::TestWithParam<Liga> {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
    void TearDown() override { SchliesseSaison(); }

    // Runs `pruefe` on every season of the generated league and of its round leagues, each opened
    // in turn; `pruefe` gets the league and season for its messages.
    void jedeSaison(const std::function<void(const std::string& spur)>& pruefe) {
        const TestLiga::Daten liga = TestLiga::erzeuge(tmp_.path(), GetParam().optionen);
        std::vector<const TestLiga::Daten*> ligen{&liga};
        for (const TestLiga::Daten& runde : liga.runden) ligen.push_back(&runde);
        for (const TestLiga::Daten* l : ligen) {
            for (const std::string& saison : l->saisons) {
                ASSERT_TRUE(OeffneSaison(l->ligaName, saison));
                pruefe(l->ligaName + " " + saison);
                SchliesseSaison();
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }

    QTemporaryDir tmp_;
};

TEST_P(TabellenHistorieLigen, EveryTableOfEveryKindIsTheEnginesTable) {
    jedeSaison([](const std::string& spur) { vergleicheMitDerEngine(spur); });
}

// The tables of the season in memory asked for out of order (the last matchday first, then in a
// shuffled order, each on histories of their own) against those asked for matchday by matchday;
// the page's table of every chosen matchday, last first, against the engine.
void vergleicheAusserDerReihe(const std::string& spur) {
    TabellenQuellen quellen;
    TTabellenHistorien inReihe(quellen);
    std::vector<int> spieltage;
    for (int m = 0; m <= SaisonDaten.AnzahlSpieltage; ++m) spieltage.push_back(m);
    std::vector<int> gemischt = spieltage;
    std::shuffle(gemischt.begin(), gemischt.end(), std::mt19937(static_cast<unsigned>(spieltage.size())));
    const std::vector<std::pair<const char*, std::vector<int>>> folgen = {
        {"last first", std::vector<int>(spieltage.rbegin(), spieltage.rend())}, {"shuffled", gemischt}};
    for (const auto& [was, folge] : folgen) {
        TabellenQuellen eigene;
        TTabellenHistorien historien(eigene);
        for (const Tabellenart art : Arten) {
            for (const int m : folge) {
                SCOPED_TRACE(spur + ", " + was + ", " + TabellenartText(art).toStdString() + ", after matchday " +
                             std::to_string(m));
                // Rows and table asked for in either order.
                if (m % 2 == 0) {
                    ASSERT_EQ(tabellenText(historien.Art(art).Zeilen(m)), tabellenText(inReihe.Art(art).Zeilen(m)));
                }
                ASSERT_EQ(tabellenText(historien.Art(art).Tabelle(m)), tabellenText(inReihe.Art(art).Tabelle(m)));
                ASSERT_EQ(tabellenText(historien.Art(art).Zeilen(m)), tabellenText(inReihe.Art(art).Zeilen(m)));
            }
        }
    }
    for (const Tabellenart art : Arten) {
        TabellenQuellen eigene;
        TTabellenHistorien historien(eigene);
        for (int gewaehlt = SaisonDaten.AnzahlSpieltage + 1; gewaehlt >= 0; --gewaehlt) {
            SCOPED_TRACE(spur + ", " + TabellenartText(art).toStdString() + ", chosen " + std::to_string(gewaehlt));
            TabellenQuellen frisch;
            const TTabellenStand erwartet = TSpieltagTabelleNeu::BaueTabelle(art, gewaehlt, frisch);
            const TTabellenStand stand = historien.Art(art).Stand(gewaehlt);
            ASSERT_EQ(tabellenText(stand.Tabelle), tabellenText(erwartet.Tabelle));
            ASSERT_EQ(tabellenText(stand.Vortabelle), tabellenText(erwartet.Vortabelle));
            ASSERT_EQ(spieleText(stand.Spiele), spieleText(erwartet.Spiele));
        }
    }
}

TEST_P(TabellenHistorieLigen, TablesAskedForOutOfOrderAreTheSame) {
    jedeSaison([](const std::string& spur) { vergleicheAusserDerReihe(spur); });
}

// Every table made first, in order (each table's rows then go on to the next matchday), then the
// rows of every matchday, last first, against histories asked only for rows; the tables made
// first stay as they were, and the page's table of every chosen matchday is the engine's.
void vergleicheZeilenNachDenTabellen(const std::string& spur) {
    TabellenQuellen quellen;
    TTabellenHistorien nurZeilen(quellen);
    TabellenQuellen eigene;
    TTabellenHistorien historien(eigene);
    for (const Tabellenart art : Arten) {
        TTabellenHistorie& historie = historien.Art(art);
        std::vector<const std::vector<TTabellenZeile>*> tabellen;
        std::vector<std::vector<std::string>> texte;
        for (int m = 0; m <= SaisonDaten.AnzahlSpieltage; ++m) {
            tabellen.push_back(&historie.Tabelle(m));
            texte.push_back(tabellenText(*tabellen.back()));
        }
        for (int m = SaisonDaten.AnzahlSpieltage; m >= 0; --m) {
            SCOPED_TRACE(spur + ", " + TabellenartText(art).toStdString() + ", after matchday " + std::to_string(m));
            const std::vector<TTabellenZeile>& zeilen = historie.Zeilen(m);
            ASSERT_EQ(tabellenText(zeilen), tabellenText(nurZeilen.Art(art).Zeilen(m)));
            ASSERT_EQ(zeilen.size(), tabellen[static_cast<std::size_t>(m)]->size());
        }
        for (int m = 0; m <= SaisonDaten.AnzahlSpieltage; ++m) {
            ASSERT_EQ(tabellenText(historie.Tabelle(m)), texte[static_cast<std::size_t>(m)]) << spur << ", " << m;
            ASSERT_EQ(&historie.Tabelle(m), tabellen[static_cast<std::size_t>(m)]) << spur << ", " << m;
        }
    }
    for (const Tabellenart art : Arten) {
        TabellenQuellen frischeQuellen;
        TTabellenHistorien frisch(frischeQuellen);
        for (int m = 0; m <= SaisonDaten.AnzahlSpieltage; ++m) frisch.Art(art).Tabelle(m);
        for (int gewaehlt = 0; gewaehlt <= SaisonDaten.AnzahlSpieltage + 1; ++gewaehlt) {
            SCOPED_TRACE(spur + ", " + TabellenartText(art).toStdString() + ", chosen " + std::to_string(gewaehlt));
            TabellenQuellen engine;
            const TTabellenStand erwartet = TSpieltagTabelleNeu::BaueTabelle(art, gewaehlt, engine);
            const TTabellenStand stand = frisch.Art(art).Stand(gewaehlt);
            ASSERT_EQ(tabellenText(stand.Tabelle), tabellenText(erwartet.Tabelle));
            ASSERT_EQ(tabellenText(stand.Vortabelle), tabellenText(erwartet.Vortabelle));
        }
    }
}

TEST_P(TabellenHistorieLigen, RowsComeBackFromTheTablesMadeBefore) {
    jedeSaison([](const std::string& spur) {
        vergleicheZeilenNachDenTabellen(spur);
        // With the current matchday set back to its half, the later played matchdays come on
        // top of the rows of the range (brought-forward matches).
        const std::uint8_t aktuell = SaisonDaten.AktuellerSpieltag;
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(aktuell / 2);
        vergleicheZeilenNachDenTabellen(spur + ", current set back");
        SaisonDaten.AktuellerSpieltag = aktuell;
    });
}

INSTANTIATE_TEST_SUITE_P(
    GenerierteLigen, TabellenHistorieLigen,
    ::testing::Values(
        Liga{"EighteenClubsWithRulingsBonusPointsAndCautions",
             {.saisons = 2, .vereine = 18, .seed = 41, .details = false, .urteile = true, .bonuspunkte = true}},
        Liga{"SevenClubsOneWithdrawnAndARunningSeason",
             {.saisons = 2, .vereine = 7, .seed = 42, .details = false, .urteile = true, .bonuspunkte = true,
              .rueckzug = 1, .laufendeSaison = 9}},
        Liga{"TheRoundsOf1991",
             {.saisons = 1, .vereine = 12, .seed = 43, .ersteSaison = 1991, .ligaName = "2. Bundesliga Nord",
              .ligaExt = "010", .details = false, .urteile = true, .aufstiegsrundeExt = "011",
              .abstiegsrundeExt = "012"}}),
    [](const ::testing::TestParamInfo<Liga>& info) { return std::string(info.param.was); });

// Rows that tie in the sort (clubs of one name, two withdrawn clubs of equal points) take the
// places the sort of the rows in club-slot order gives them, whatever table was sorted before.
TEST(TabellenHistorie, TiedRowsTakeThePlacesOfTheEnginesSort) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 8, .seed = 44, .details = false, .urteile = true, .bonuspunkte = true});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const auto benenne = [](const std::function<std::string(int)>& name) {
        for (int slot = 1; slot <= 24; ++slot) {
            if (const int index = VereinsIndex(SaisonDaten.VereinsNummern[slot])) Mannschaften[index].Name.set(name(slot));
        }
    };
    benenne([](int) { return std::string("Einheit"); });
    vergleicheMitDerEngine("one name");
    SaisonDaten.VereinsStatus[1] = 'R';
    SaisonDaten.VereinsStatus[2] = 'I';
    vergleicheMitDerEngine("one name, two withdrawn");
    benenne([](int slot) { return "Verein " + std::to_string(slot); });
    vergleicheMitDerEngine("two withdrawn");
    SchliesseSaison();
}

// The kinds of one season's histories start from the same rows, so the first kind asked for its
// start table sorts them and the others take that table: each kind's table before its first
// matchday and after it equals a history of its own (which sorts the start rows itself), whatever
// kind is asked first, also when the start rows tie (one name, two withdrawn clubs).
TEST(TabellenHistorie, EveryKindTakesTheStartTableSortedOnce) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 8, .seed = 45, .details = false, .urteile = true, .bonuspunkte = true});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const auto pruefe = [](const std::string& spur) {
        std::vector<Tabellenart> folge(std::begin(Arten), std::end(Arten));
        for (int runde = 0; runde < 2; ++runde) {
            TabellenQuellen quellen;
            TTabellenHistorien historien(quellen);
            for (const Tabellenart art : folge) {
                SCOPED_TRACE(spur + ", round " + std::to_string(runde) + ", " + TabellenartText(art).toStdString());
                TabellenQuellen eigeneQuellen;
                TTabellenHistorie eigene(art, PunkteregelDerSaison(), eigeneQuellen);
                TTabellenHistorie& historie = historien.Art(art);
                const int vor = historie.ErsterSpieltag() - 1;
                ASSERT_EQ(tabellenText(historie.Tabelle(vor)), tabellenText(eigene.Tabelle(vor)));
                ASSERT_EQ(tabellenText(historie.Tabelle(vor + 1)), tabellenText(eigene.Tabelle(vor + 1)));
                ASSERT_EQ(tabellenText(historie.Zeilen(vor)), tabellenText(eigene.Zeilen(vor)));
                if (vor == 0) {
                    ASSERT_EQ(tabellenText(historie.Tabelle(0)), tabellenText(historien.Art(folge.front()).Tabelle(0)));
                    if (art != folge.front()) {
                        ASSERT_NE(&historie.Tabelle(0), &historien.Art(folge.front()).Tabelle(0));
                    }
                }
            }
            std::reverse(folge.begin(), folge.end());
        }
    };
    pruefe("as generated");
    for (int slot = 1; slot <= 24; ++slot) {
        if (const int index = VereinsIndex(SaisonDaten.VereinsNummern[slot])) Mannschaften[index].Name.set("Einheit");
    }
    SaisonDaten.VereinsStatus[2] = 'R';
    SaisonDaten.VereinsStatus[5] = 'I';
    pruefe("one name, two withdrawn");
    SchliesseSaison();
}

// The kept history of the open season.
class KeptHistory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 6, .seed = 44, .details = false,
                                               .urteile = true, .bonuspunkte = true, .laufendeSaison = 6});
        ASSERT_TRUE(OeffneSaison(liga_.ligaName, liga_.saisons.back()));
    }
    void TearDown() override {
        TTabellenHistorien::Vergessen();
        SchliesseSaison();
    }

    // The season's file of kind `art`.
    QString datei(char art) const {
        return liga_.datenPfad + cp1252::zuQString(Saisondateiname(liga_.saisons.back(), art, liga_.ligaExt));
    }

    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

TEST_F(KeptHistory, WhileNothingChangesTheSameHistoryServes) {
    const std::shared_ptr<TTabellenHistorien> erste = TTabellenHistorien::DerSaison();
    const std::vector<TTabellenZeile> tabelle = erste->Art(Tabellenart::Standard).Tabelle(4);
    EXPECT_EQ(TTabellenHistorien::DerSaison(), erste);
    // Reading files changes nothing.
    EXPECT_EQ(tabellenText(Standardtabelle()), tabellenText(erste->Art(Tabellenart::Standard).Tabelle(SaisonDaten.AktuellerSpieltag)));
    EXPECT_EQ(TTabellenHistorien::DerSaison(), erste);
    EXPECT_EQ(tabellenText(TTabellenHistorien::DerSaison()->Art(Tabellenart::Standard).Tabelle(4)), tabellenText(tabelle));
}

TEST_F(KeptHistory, AfterEachKindOfSaveTheTableIsBuiltAfresh) {
    struct Speichern {
        const char* was;
        std::function<void()> aendere;
        bool tabelleAendert;  // the table after matchday 5 is another
    };
    const std::uint16_t erster = SaisonDaten.VereinsNummern[1];
    const std::uint16_t zweiter = SaisonDaten.VereinsNummern[2];
    const std::vector<Speichern> faelle = {
        {"a result", [] {
             TSpielpaarung& p = Spieltage[2].Paarungen[2];
             ASSERT_EQ(p.Spielstatus, 1);
             p.HeimTore = static_cast<std::uint8_t>(p.HeimTore + 5);
             ASSERT_TRUE(SpeichereSpieltage());
         }, true},
        {"a ruling", [erster] {
             TUrteil abzug = TSportgericht::LeererEintrag();
             abzug.Urteilsart = Urteilsart::Punktabzug;
             abzug.Spieltag = 2;
             abzug.Verein1 = erster;
             abzug.Punktabzug = 9;
             ASSERT_TRUE(Sportgericht.Hinzufuegen(abzug));
         }, true},
        {"bonus points", [this, zweiter] {
             TBonuspunkte bonus(liga_.saisons.back(), liga_.ligaExt, LigaControl.DatenPfad);
             TBonuspunkteEintrag b{};
             b.Spieltag = 3;
             b.HeimVerein = zweiter;
             b.BonusHeim = 7;
             ASSERT_TRUE(bonus.Hinzufuegen(b));
         }, true},
        {"a club's status", [] {
             SaisonDaten.VereinsStatus[3] = 'M';
             ASSERT_TRUE(SpeichereSaisonDaten());
         }, false},
        {"a withdrawal", [] {
             SaisonDaten.VereinsStatus[SaisonDaten.AnzahlVereine] = 'R';
             ASSERT_TRUE(SpeichereSaisonDaten());
         }, true},
        {"a start table", [this, erster] {
             // One record of seven words: club, games, won, drawn, lost, goals for, against.
             ByteBuilder b(14);
             b.u16(0, erster).u16(2, 10).u16(4, 9).u16(6, 1).u16(8, 0).u16(10, 30).u16(12, 3);
             ersetzeDatei(datei('Z'), QStringLiteral("START.TMP"), b.bytes());
         }, true},
        {"swapped matchdays", [] {
             QStringList geschrieben;
             TauscheSpieltage(1, 6, geschrieben);
         }, true},
    };
    for (const Speichern& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const std::shared_ptr<TTabellenHistorien> vorher = TTabellenHistorien::DerSaison();
        const std::vector<std::string> alt = tabellenText(vorher->Art(Tabellenart::Standard).Tabelle(5));
        fall.aendere();
        const std::shared_ptr<TTabellenHistorien> nachher = TTabellenHistorien::DerSaison();
        EXPECT_NE(nachher, vorher);
        TabellenQuellen frisch;
        const TTabellenStand erwartet = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, 5, frisch);
        const std::vector<std::string> neu = tabellenText(nachher->Art(Tabellenart::Standard).Stand(5).Tabelle);
        EXPECT_EQ(neu, tabellenText(erwartet.Tabelle));
        if (fall.tabelleAendert) {
            EXPECT_NE(neu, alt);
        } else {
            EXPECT_EQ(neu, alt);
        }
        StandardtabellenWahl bis5;
        bis5.BisSpieltag = 5;
        bis5.Entscheidungsspiele = false;
        EXPECT_EQ(tabellenText(Standardtabelle(bis5)), tabellenText(erwartet.Tabelle));
    }
}

}  // namespace
