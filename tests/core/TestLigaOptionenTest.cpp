// The further options of the generated league, each opened through OeffneSaison and recounted
// from what the program loads: the season record, the matchdays, the squad, the rulings, the
// bonus points, the club cautions, the relegation file and the champions.

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/LigaRoutinen.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "results/TSpieltagTabelleNeu.h"
#include "support/TestLiga.h"

namespace {

// Each test generates its own league below tmp and then opens it, and the loaded state lives in
// globals such as SaisonDaten, Spieltage, Kader and Mannschaften. That shared state is why
// TearDown has to put everything back: a season left open would leak into the next test in the
// same process.
class TestLigaOptionen : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so nothing is generated when the
    // directory could not be created.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        // The season is closed first, while the league list and the base path it was opened with
        // are still in place.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        // tmp removes its directory when the fixture is destroyed, which happens after TearDown,
        // so the global path is replaced before that.
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

// Opens every season of the league and compares what is loaded with what the generator says
// it wrote.
void zaehleNach(const TestLiga::Daten& liga, int spielerProVerein) {
    // A failed ASSERT in here leaves only zaehleNach; the calling test carries on after the call.
    ASSERT_EQ(liga.saisonInhalte.size(), liga.saisons.size());
    for (const TestLiga::Saison& s : liga.saisonInhalte) {
        // Adds the season name to every failure reported in this pass of the loop, since the
        // checks themselves do not say which season they belong to.
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, s.name));
        // The loaded count covers active clubs only, while s.vereine also holds a withdrawn club:
        // six clubs with one withdrawn give 5 here and six slots below.
        EXPECT_EQ(SaisonDaten.AnzahlVereine, s.aktiveVereine);
        EXPECT_EQ(SaisonDaten.AnzahlSpieltage, s.anzahlSpieltage);
        EXPECT_EQ(SaisonDaten.AktuellerSpieltag, s.aktuellerSpieltag);
        for (std::size_t slot = 0; slot < s.vereine.size(); ++slot) {
            // The loaded club numbers start at index 1, so slot 0 of the generator is compared
            // with VereinsNummern[1].
            EXPECT_EQ(SaisonDaten.VereinsNummern[static_cast<long long>(slot) + 1], s.vereine[slot]);
            EXPECT_FALSE(VereinsName(s.vereine[slot]).isEmpty()) << s.vereine[slot];
        }

        // Matchdays: every club once a matchday, the idle one in the last slot.
        std::map<std::uint16_t, const TestLiga::Spiel*> spiele;
        // liga.spiele holds the matches of all seasons, so they are filtered before being keyed by
        // match number. The map points into liga, which is const here and outlives it.
        for (const TestLiga::Spiel& sp : liga.spiele) {
            if (sp.saison == s.name) spiele[sp.spielnummer] = &sp;
        }
        std::size_t geladen = 0;
        for (int tag = 1; tag <= s.anzahlSpieltage; ++tag) {
            std::multiset<std::uint16_t> vereine;
            for (int j = 1; j <= SaisonDaten.SpieleProSpieltag; ++j) {
                const TSpielpaarung& p = Spieltage[tag].Paarungen[j];
                // A loaded match number the generator did not write makes at() throw, which fails
                // the test instead of comparing against nothing.
                const TestLiga::Spiel& sp = *spiele.at(p.Spielnummer);
                ++geladen;
                EXPECT_EQ(sp.spieltag, tag);
                EXPECT_EQ(p.HeimVerein, sp.heim);
                EXPECT_EQ(p.GastVerein, sp.gast);
                EXPECT_EQ(p.Spielstatus, sp.spielstatus);
                EXPECT_EQ(p.HeimTore, sp.heimTore);
                EXPECT_EQ(p.GastTore, sp.gastTore);
                // With an odd number of clubs one pairing has no away club. Five clubs give three
                // slots: two real matches and, in slot 3, the idle club as home side against 0, so
                // the multiset receives 2 + 2 + 1 = 5 entries.
                if (p.GastVerein == 0) {
                    EXPECT_EQ(j, SaisonDaten.SpieleProSpieltag) << "the idle club is in the last slot";
                    EXPECT_NE(p.Spielstatus, 1);
                } else {
                    vereine.insert(p.GastVerein);
                }
                vereine.insert(p.HeimVerein);
                // The test against 0 is needed because 0 stands for no withdrawal and is also the
                // away club of an idle slot. Without it, every idle slot would count as a match of
                // a withdrawn club.
                const bool zurueckgezogen = s.zurueckgezogen != 0 &&
                                            (p.HeimVerein == s.zurueckgezogen || p.GastVerein == s.zurueckgezogen);
                // Checked in both directions: each match of the withdrawn club has status 2, and
                // no other match has it.
                EXPECT_EQ(p.Spielstatus == 2, zurueckgezogen);
                if (tag > s.aktuellerSpieltag) {
                    EXPECT_NE(p.Spielstatus, 1);
                }
            }
            // The two sizes catch different errors. With six clubs, one listed twice and another
            // missing still gives six entries in the multiset, but only five in the set.
            EXPECT_EQ(vereine.size(), s.vereine.size());
            EXPECT_EQ(std::set<std::uint16_t>(vereine.begin(), vereine.end()).size(), s.vereine.size());
        }
        EXPECT_EQ(geladen, spiele.size());

        // Squad: the players of every active club, none of a withdrawn one.
        int kader = 0;
        for (const TKaderEintrag& e : Kader) {
            if (e.KaderStatus != 'A') continue;
            ++kader;
            // Without a withdrawal this compares with 0, so it then checks that no active entry
            // lacks a club number.
            EXPECT_NE(e.VereinsNummer, s.zurueckgezogen);
            EXPECT_TRUE(std::count(s.vereine.begin(), s.vereine.end(), e.VereinsNummer) == 1);
        }
        // Withdrawn clubs bring no players: six clubs, one of them withdrawn, at 16 players each
        // give 5 * 16 = 80.
        EXPECT_EQ(kader, s.aktiveVereine * spielerProVerein);
        // The lookup is also made with 0 when nobody withdrew, and must then report no withdrawal.
        const TRueckzugStatus rueckzug = IstVereinZurueckgezogen(s.zurueckgezogen);
        EXPECT_EQ(rueckzug.Zurueckgezogen, s.zurueckgezogen != 0);

        // Side stores.
        ASSERT_EQ(Sportgericht.Anzahl(), s.urteile.size());
        // The kinds are compared as multisets, so the order in the store does not matter but the
        // number of rulings of each kind does.
        std::multiset<std::uint8_t> arten;
        for (std::uint16_t i = 1; i <= Sportgericht.Anzahl(); ++i) arten.insert(Sportgericht.Eintrag(i).Urteilsart);
        std::multiset<std::uint8_t> erwarteteArten;
        for (const TUrteil& u : s.urteile) {
            erwarteteArten.insert(u.Urteilsart);
            // 0xFFFF replaces 0 when no club withdrew; otherwise a ruling whose Verein1 is 0 would
            // fail in a season without a withdrawal.
            EXPECT_NE(u.Verein1, s.zurueckgezogen == 0 ? 0xFFFF : s.zurueckgezogen);
            // A ruling with match number 0 belongs to no match and is not looked up. The others
            // must point to a match of this season with status 1.
            if (u.SpielNummer != 0) {
                EXPECT_EQ(spiele.at(u.SpielNummer)->spielstatus, 1);
            }
        }
        EXPECT_EQ(arten, erwarteteArten);
        // Bonus points and club cautions are read through objects built here from season,
        // extension and data path. LigaControl.DatenPfad belongs to the opened league, so this
        // must come after OeffneSaison.
        const TBonuspunkte bonus(s.name, liga.ligaExt, LigaControl.DatenPfad);
        EXPECT_EQ(bonus.Anzahl(), s.bonuspunkte.size());
        const TVerwarnungenVerein verwarnungen(s.name, liga.ligaExt, LigaControl.DatenPfad);
        EXPECT_EQ(verwarnungen.Anzahl(), s.verwarnungen.size());
        for (const TVereinsVerwarnung& v : s.verwarnungen) {
            const TVerwarnungsSummen summen = VerwarnungenVereinSummen(v.SpielNummer);
            EXPECT_EQ(summen.Gelb, v.GelbHeim + v.GelbGast);
            EXPECT_EQ(summen.Rot, v.RotHeim + v.RotGast);
        }
        const std::vector<TRelegationsHauptsatz> relegation = RelegationsHauptsaetze();
        // Fatal, because the loop below indexes s.relegation with the size of the loaded list.
        ASSERT_EQ(relegation.size(), s.relegation.size());
        for (std::size_t i = 0; i < relegation.size(); ++i) {
            EXPECT_EQ(relegation[i].Spielnummer, s.relegation[i].Spielnummer);
            EXPECT_EQ(relegation[i].HeimVerein, s.relegation[i].HeimVerein);
            // Each loaded record must carry a result: a 0:0 passes only if ErgebnisKennung is not
            // 0.
            EXPECT_NE(relegation[i].HeimTore + relegation[i].GastTore + relegation[i].ErgebnisKennung, 0);
        }

        // The champion of the final table with the deciders.
        if (s.abgeschlossen && s.meister != 0) {
            // The table is built up to the last matchday, and the relegation file is counted into
            // it before place 1 is read, so that a title settled by a decider shows in the order.
            // Places count from 1.
            TabellenQuellen quellen;
            TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, s.anzahlSpieltage, quellen);
            ZaehleRelegationsspiele(stand.Tabelle);
            EXPECT_EQ(stand.Tabelle[1].VereinsNummer, s.meister);
        }
    }
    SchliesseSaison();
}

// One parameter set: the options for the generator and the figures expected for the first season.
// The name becomes the suffix of the test name, so it must be unique and consist of letters,
// digits or underscores.
struct Fall {
    const char* name;
    TestLiga::Optionen optionen;
    int spieltage;
    int spieleProSpieltag;
    std::set<std::uint8_t> urteilsarten;  // of a completed season
};

// gtest finds this overload through the namespace of Fall and prints the name on failure; without
// it the message would show the raw bytes of the struct.
void PrintTo(const Fall& fall, std::ostream* os) { *os << fall.name; }

class TestLigaFaelle : public TestLigaOptionen, public ::testing::WithParamInterface<Fall> {};

TEST_P(TestLigaFaelle, OpensAndRecounts) {
    const Fall& fall = GetParam();
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), fall.optionen);
    zaehleNach(liga, fall.optionen.spielerProVerein);
    // zaehleNach has closed the season, so it is opened again. The first season is used because a
    // running season is the last one, and the expected rulings hold for a completed season.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, fall.spieltage);
    EXPECT_EQ(SaisonDaten.SpieleProSpieltag, fall.spieleProSpieltag);
    std::set<std::uint8_t> arten;
    for (const TUrteil& u : liga.saisonInhalte.front().urteile) arten.insert(u.Urteilsart);
    EXPECT_EQ(arten, fall.urteilsarten);
}

// The expected figures follow from the double round robin: 6 clubs play 2 * 5 = 10 matchdays of 3
// matches, while 5 clubs need 2 * 5 = 10 matchdays of 3 slots, as one club is idle each time.
// Designated initializers must keep the order in which Optionen declares its fields; fields left
// out keep their defaults.
INSTANTIATE_TEST_SUITE_P(
    Optionen, TestLigaFaelle,
    ::testing::Values(
        Fall{"Odd", {.saisons = 1, .vereine = 5, .seed = 3, .spielerProVerein = 16}, 10, 3, {}},
        Fall{"OddWithRulings",
             {.saisons = 2, .vereine = 7, .seed = 4, .spielerProVerein = 16, .urteile = true, .bonuspunkte = true,
              .vereinsVerwarnungen = true},
             14, 4, {1, 2, 4, 6, 8, 9}},
        Fall{"WithdrawalAndRunningSeason",
             {.saisons = 3, .vereine = 6, .seed = 5, .spielerProVerein = 16, .urteile = true, .rueckzug = 1,
              .laufendeSaison = 8},
             10, 3, {1, 2, 4, 8, 9}},
        Fall{"DeciderChampionsAndNameChange",
             {.saisons = 3, .vereine = 8, .seed = 6, .spielerProVerein = 16, .details = false, .urteile = true,
              .entscheidungsspiel = true, .meister = true, .namensaenderung = 2},
             14, 4, {1, 2, 4, 6, 8, 9}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST_F(TestLigaOptionen, RunningSeasonHasOpenMatchesOnEarlierMatchdays) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 8, .spielerProVerein = 16, .laufendeSaison = 7});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    EXPECT_EQ(SaisonDaten.AktuellerSpieltag, 7);
    for (int tag = 1; tag <= 7; ++tag) {
        int offen = 0;
        for (int j = 1; j <= 3; ++j) offen += Spieltage[tag].Paarungen[j].Spielstatus == 0 ? 1 : 0;
        // Up to matchday 7 only matchdays 3 and 6 have an open match, one each.
        EXPECT_EQ(offen, tag % 3 == 0 ? 1 : 0) << tag;
    }
    // Matchdays 3 and 6 lie within the first six, so open matches are reported; up to matchday 2
    // there are none.
    EXPECT_TRUE(OffeneSpieleBisSpieltag(6));
    EXPECT_FALSE(OffeneSpieleBisSpieltag(2));
    EXPECT_FALSE(liga.saisonInhalte.back().abgeschlossen);
    EXPECT_TRUE(liga.saisonInhalte.front().abgeschlossen);
}

TEST_F(TestLigaOptionen, WithdrawnClubStandsBehindTheActiveOnes) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9, .spielerProVerein = 16, .rueckzug = 1});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 5);
    // The second count includes the withdrawn club, which therefore sits in slot 6, directly
    // behind the five active ones.
    EXPECT_EQ(SaisonDaten.ZweiteVereinsanzahl, 6);
    EXPECT_EQ(SaisonDaten.VereinsStatus[6], 'R');
    EXPECT_EQ(IstVereinZurueckgezogen(liga.vereine.back()).Status, 'R');
    int annulliert = 0;
    for (const TestLiga::Spiel& s : liga.spiele) annulliert += s.spielstatus == 2 ? 1 : 0;
    // The withdrawn club would have met five opponents home and away, hence ten annulled matches.
    // The league has one season, so no filter by season is needed.
    EXPECT_EQ(annulliert, 10);
}

TEST_F(TestLigaOptionen, NameChangeLinksBothClubsAndMovesTheLaterSeasons) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 10, .spielerProVerein = 16,
                                       .namensaenderung = 2});
    const TestLiga::Namensaenderung& n = liga.namensaenderung;
    ASSERT_NE(n.alt, 0);
    // The four clubs take the numbers 1 to 4, so the new name is stored as a club of its own under
    // the next number, 5.
    EXPECT_EQ(n.neu, 5);
    EXPECT_EQ(n.saison, liga.saisons[1]);
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[1]));
    EXPECT_EQ(VereinsName(n.neu), n.neuerName);
    EXPECT_EQ(AktuelleVereinsNummer(n.alt), n.neu);
    // The lookup works both ways: the new number leads back to the old one for a season before the
    // change, and the old number leads forward for a season after it.
    EXPECT_EQ(VereinsNummerZurSaison(liga.saisons[0], n.neu), n.alt);
    EXPECT_EQ(VereinsNummerZurSaison(liga.saisons[2], n.alt), n.neu);
    // The renamed club keeps its place as the first club of the season; only the number in that
    // slot changes.
    EXPECT_EQ(liga.saisonInhalte[0].vereine.front(), n.alt);
    EXPECT_EQ(liga.saisonInhalte[1].vereine.front(), n.neu);
    EXPECT_EQ(liga.spielerDesVereins.at(n.neu), liga.spielerDesVereins.at(n.alt));
}

TEST_F(TestLigaOptionen, ClubRenamedTwiceTakesBackItsFirstNameAsTheDialogStoresIt) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 5, .vereine = 4, .seed = 10, .spielerProVerein = 16,
                                       .namensaenderung = 2, .zweiteNamensaenderung = 3, .rueckbenennung = 5});
    const TestLiga::Namensaenderung& n = liga.namensaenderung;
    const TestLiga::Namensaenderung& n2 = liga.zweiteNamensaenderung;
    EXPECT_EQ(n.neu, 5);
    EXPECT_EQ(n2.alt, 5);
    EXPECT_EQ(n2.neu, 6);
    EXPECT_EQ(n2.saison, liga.saisons[2]);
    EXPECT_EQ(liga.rueckbenennung, liga.saisons[4]);
    // The club number expected in each of the five seasons: the first change takes effect in
    // season 2, the second in season 3, season 4 keeps that name, and season 5 returns to the
    // first number.
    const std::uint16_t folge[] = {n.alt, n.neu, n2.neu, n2.neu, n.alt};
    for (std::size_t i = 0; i < liga.saisonInhalte.size(); ++i) {
        EXPECT_EQ(liga.saisonInhalte[i].vereine.front(), folge[i]) << liga.saisons[i];
    }
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[4]));
    const TMannschaft& erster = Mannschaften[static_cast<std::size_t>(VereinsIndex(n.alt))];
    const TMannschaft& zweiter = Mannschaften[static_cast<std::size_t>(VereinsIndex(n.neu))];
    const TMannschaft& dritter = Mannschaften[static_cast<std::size_t>(VereinsIndex(n2.neu))];
    // Taking back the first name closes the links into a ring: alt, 5, 6 and alt again. Code that
    // follows Nachfolger until it reaches 0 would not come to an end here.
    EXPECT_EQ(erster.Vorgaenger, n2.neu);
    EXPECT_EQ(erster.Nachfolger, n.neu);
    // The first club's record carries the season of the return, not that of the first change.
    EXPECT_EQ(erster.NamensaenderungSaison.sv(), liga.rueckbenennung);
    EXPECT_EQ(erster.NameZurueck, 0);
    EXPECT_EQ(zweiter.Nachfolger, n2.neu);
    EXPECT_EQ(dritter.Vorgaenger, n.neu);
    EXPECT_EQ(dritter.Nachfolger, n.alt);
    EXPECT_EQ(VereinsName(n2.neu), n2.neuerName);
    EXPECT_EQ(liga.spielerDesVereins.at(n2.neu), liga.spielerDesVereins.at(n.alt));
    EXPECT_EQ(liga.trainerDesVereins.at(n2.neu), liga.trainerDesVereins.at(n.alt));
}

TEST_F(TestLigaOptionen, LinkedLeagueSharesFilesAndPlaysRelegationAgainstTheOther) {
    const TestLiga::Daten erste =
        TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 11, .spielerProVerein = 16,
                                       .details = false, .entscheidungsspiel = true, .meister = true});
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 3, .vereine = 5, .seed = 12, .ersteSaison = 2002, .ligaName = "Zweite",
                     .ligaExt = "002", .spielerProVerein = 16, .stammExt = "001", .relegationGegen = "001",
                     .meister = true, .laufendeSaison = 4});
    // Both leagues share the club file, so the numbers go on after the six clubs of the first
    // league, and the players likewise: club 7 starts with player 6 * 16 + 1 = 97.
    EXPECT_EQ(zweite.vereine, (std::vector<std::uint16_t>{7, 8, 9, 10, 11}));
    EXPECT_EQ(zweite.spielerDesVereins.at(7).front(), 6 * 16 + 1);
    EXPECT_EQ(zweite.schiedsrichter, erste.schiedsrichter);
    EXPECT_FALSE(QFileInfo::exists(zweite.datenPfad + QStringLiteral("Mannschaft.002")));
    // The first league is recounted after the second was generated, which shows that adding to the
    // shared files left its data readable.
    zaehleNach(erste, 16);
    zaehleNach(zweite, 16);

    // 2002/03 is complete in both leagues: the first leg at home, the second away, a decider
    // only when level on aggregate.
    ASSERT_TRUE(OeffneSaison(zweite.ligaName, "2002/03"));
    EXPECT_EQ(LigaControl.StammExt, "001");
    EXPECT_EQ(SaisonDaten.Relegation[1].AndereLigaExt, "001");
    EXPECT_EQ(SaisonDaten.Relegation[1].EigenerPlatz, 3);
    EXPECT_EQ(SaisonDaten.Relegation[1].AndererPlatz, 3);
    const std::vector<TRelegationsHauptsatz> relegation = RelegationsHauptsaetze();
    // Both legs are indexed below, so fewer than two records must end the test here.
    ASSERT_GE(relegation.size(), 2u);
    EXPECT_EQ(relegation[0].Spielnummer, 1001);
    EXPECT_EQ(relegation[0].HeimLigaExt, "002");
    EXPECT_EQ(relegation[0].GastLigaExt, "001");
    EXPECT_EQ(relegation[1].HeimVerein, relegation[0].GastVerein);
    EXPECT_TRUE(std::count(erste.vereine.begin(), erste.vereine.end(), relegation[0].GastVerein) == 1);
    // These are goals per club over both legs, not per leg: hin belongs to the home club of the
    // first leg, rueck to its opponent. With 2:1 and then 1:0 for the opponent, both are 2, and a
    // third record is expected.
    const int hin = relegation[0].HeimTore + relegation[1].GastTore;
    const int rueck = relegation[0].GastTore + relegation[1].HeimTore;
    EXPECT_EQ(relegation.size(), hin == rueck ? 3u : 2u);
    // The first league's 2001/02 has no partner season; its decider stands alone.
    ASSERT_TRUE(OeffneSaison(erste.ligaName, "2001/02"));
    ASSERT_EQ(RelegationsHauptsaetze().size(), 1u);
    EXPECT_EQ(RelegationsHauptsaetze()[0].Spielnummer, 1003);

    // Titles: one champion and one cup winner for each completed season.
    const TNationaleChampion titel("002", zweite.datenPfad);
    // The second league has three seasons and the last is still running, so two completed seasons
    // with two titles each give 4.
    EXPECT_EQ(titel.Anzahl(), 4);
    EXPECT_EQ(zweite.titel.size(), 4u);
    // A title is dated by the year in which the season ends: 2002/03 gives 2003.
    EXPECT_EQ(zweite.titel[0].Jahr, "2003");
    EXPECT_EQ(zweite.titel[0].Verein, zweite.saisonInhalte[0].meister);
}

}  // namespace
