// The data the statistics tests and benchmarks are built on: the generator's split season
// 1991/92 (a group league and its promotion and relegation rounds, each opened as the program
// opens it) beside the bytes of a league without it, the fixture builder's records read back
// through the program's readers, and the benchmark data made small.

#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

#include "../../bench/StatistikUmgebung.h"
#include "core/KaderDatei.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/StatistikDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "support/DemoLigen.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Opening a season fills program-wide globals such as LigaControl, LigaListe, Kader and Spieltage,
// so every case gets a directory of its own and hands the globals back empty for the next one.
class StatistikDatenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // Runs before the member tmp is destroyed, so the season is closed while its files still
    // exist. LigaListe keeps one default element with AnzahlLigen at 0: element 0 is a placeholder
    // and does not count as a league.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

// Three seasons from 1990 are 1990/91, 1991/92 and 1992/93, so the split season stands at index 1
// of saisonInhalte. Twelve clubs are what two rounds of six need.
TestLiga::Optionen nordOptionen() {
    return {.saisons = 3, .vereine = 12, .seed = 11, .ersteSaison = 1990, .ligaName = "2. Bundesliga Nord",
            .ligaExt = "010", .spielerProVerein = 16};
}

TEST_F(StatistikDatenTest, TheSplitSeasonOpensAsTheProgramOpensItsRounds) {
    TestLiga::Optionen o = nordOptionen();
    // Naming an extension is what asks the generator for that round; nordOptionen() alone yields
    // the group league without rounds.
    o.aufstiegsrundeExt = "011";
    o.abstiegsrundeExt = "012";
    const TestLiga::Daten nord = TestLiga::erzeuge(tmp.path(), o);
    ASSERT_EQ(nord.runden.size(), 2u);
    const TestLiga::Saison& gruppe = nord.saisonInhalte[1];
    ASSERT_EQ(gruppe.name, "1991/92");

    const char* namen[] = {"2. Bundesliga Nord Aufstiegsrunde", "2. Bundesliga Nord Abstiegsrunde"};
    std::set<std::uint16_t> alle;
    // Round 0 is the promotion round and round 1 the relegation round, the order of both namen and
    // nord.runden.
    for (std::size_t r = 0; r < 2; ++r) {
        const TestLiga::Daten& runde = nord.runden[r];
        SCOPED_TRACE(runde.ligaName);
        EXPECT_EQ(runde.ligaName, namen[r]);
        EXPECT_EQ(runde.datenPfad, nord.datenPfad) << "in the group league's directory";
        EXPECT_EQ(runde.saisons, std::vector<std::string>{"1991/92"});
        // The round is opened by its league name and replaces the globals of the season opened
        // before. The checks below read those globals, so a failed opening must end the test here.
        ASSERT_TRUE(OeffneSaison(runde.ligaName, "1991/92"));
        EXPECT_EQ(LigaControl.IstRundenliga, 1);
        EXPECT_EQ(LigaControl.RundenStammExt.str(), "010");
        EXPECT_EQ(LigaControl.StammExt.str(), "010") << "the group league's club and person files";
        EXPECT_EQ(SaisonDaten.AnzahlVereine, 6);
        // Six clubs meeting twice play 2 * 5 = 10 matchdays of three matches each, which gives the
        // 30 played matches counted below.
        EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 10);
        EXPECT_EQ(SaisonDaten.AktuellerSpieltag, 10);
        for (int slot = 1; slot <= 6; ++slot) {
            const std::uint16_t verein = SaisonDaten.VereinsNummern[slot];
            // Slots count from 1 and gruppe.vereine from 0. Round 0 must hold the entries 0 to 5
            // and round 1 the entries 6 to 11; slot 1 of round 1 gives 6 + 1 - 1 = 6.
            EXPECT_EQ(verein, gruppe.vereine[6 * r + static_cast<std::size_t>(slot) - 1]);
            alle.insert(verein);
        }
        int kader = 0;
        // Entries with status 'A' are counted over the whole Kader array. The result is 192 and
        // not 6 * 16 = 96, because a round reads the squad of all twelve group league clubs.
        for (const TKaderEintrag& e : Kader) kader += e.KaderStatus == 'A' ? 1 : 0;
        EXPECT_EQ(kader, 12 * 16) << "the group league's squad";
        int gespielt = 0;
        for (int tag = 1; tag <= 10; ++tag)
            for (int j = 1; j <= 3; ++j) gespielt += Spieltage[tag].Paarungen[j].Spielstatus == 1 ? 1 : 0;
        EXPECT_EQ(gespielt, 30);
        int position = 0;
        EXPECT_TRUE(SucheSpielIndex(Spieltage[1].Paarungen[1].Spielnummer, position)) << "match details";
        for (const QString& datei : runde.dateien) {
            // LIGA.DAT is the list shared by the leagues and carries no league extension, so it is
            // left out of the check of the round's own files.
            if (!datei.endsWith(QStringLiteral("LIGA.DAT"))) {
                EXPECT_TRUE(datei.endsWith(QString::fromStdString("." + runde.ligaExt))) << datei.toStdString();
            }
        }
        EXPECT_FALSE(QFileInfo::exists(nord.datenPfad + QStringLiteral("1991-92N.") + QString::fromStdString(runde.ligaExt)))
            << "no squad file of its own";
    }
    // Twelve distinct numbers from two rounds of six mean that no club plays in both rounds.
    EXPECT_EQ(alle.size(), 12u);

    // The season list of the group league marks both rounds of 1991/92 with their base league.
    ASSERT_TRUE(OeffneSaison(nord.ligaName, "1991/92"));
    // The list is built from LigaControl, which the loop left on the relegation round. That is why
    // the group league is opened again first.
    TLigaSaisonList liste(LigaControl);
    // The mask ends at the dot, so it matches the season file under any extension: 010 for the
    // group league as entry 1, then 011 and 012 for the rounds.
    liste.Suchen(QStringLiteral("1991-92C."));
    ASSERT_EQ(liste.AnzahlSaisons(), 3);
    EXPECT_EQ(liste.Eintrag(1).IstRundenliga, 0);
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(liste.Eintrag(i).IstRundenliga, 1);
        EXPECT_EQ(liste.Eintrag(i).RundenStammExt.str(), "010");
    }

    // The statistics of the rounds count in the group league's squad.
    const auto spiele = [&nord] {
        // The promotion round is opened anew on every call, so the sum is taken from the squad as
        // it stands after the latest building of statistics. ASSERT_TRUE cannot be used here
        // because the lambda returns a value.
        EXPECT_TRUE(OeffneSaison(nord.runden[0].ligaName, "1991/92"));
        int n = 0;
        for (const TKaderEintrag& e : Kader) n += e.LigaZaehler.Spiele;
        return n;
    };
    // A copy with its rounds removed gives the baseline: the appearances from the group league's
    // matches alone. The rounds are added afterwards, and the sum in the same squad has to grow.
    TestLiga::Daten nurGruppe = nord;
    nurGruppe.runden.clear();
    demo::BaueStatistikenAuf(nurGruppe);
    const int gruppenSpiele = spiele();
    EXPECT_GT(gruppenSpiele, 0);
    for (const TestLiga::Daten& runde : nord.runden) demo::BaueStatistikenAuf(runde);
    EXPECT_GT(spiele(), gruppenSpiele) << "the rounds' appearances added";
    // The call of spiele() just before left the promotion round open, so this reads its
    // statistics: one record for each of its ten matchdays.
    EXPECT_EQ(LeseSpieltagStatistiken(LigaControl.DatenPfad).size(), 10u) << "the round's own statistics";
}

TEST_F(StatistikDatenTest, WithoutRoundsTheGeneratorWritesTheSameBytes) {
    QTemporaryDir mit;
    ASSERT_TRUE(mit.isValid());
    // Both leagues are generated from the same seed, so a difference between the two directories
    // can come from the rounds alone.
    const TestLiga::Daten ohne = TestLiga::erzeuge(tmp.path(), nordOptionen());
    TestLiga::Optionen o = nordOptionen();
    o.aufstiegsrundeExt = "011";
    o.abstiegsrundeExt = "012";
    const TestLiga::Daten runden = TestLiga::erzeuge(mit.path(), o);
    // The rounds list their files in their own Daten, so the group league's list must not grow.
    // The loop uses one index for both lists and relies on equal sizes.
    ASSERT_EQ(ohne.dateien.size(), runden.dateien.size());
    for (std::size_t i = 0; i < ohne.dateien.size(); ++i) {
        const QString name = QFileInfo(ohne.dateien[i]).fileName();
        EXPECT_EQ(name, QFileInfo(runden.dateien[i]).fileName());
        const QByteArray a = leseDateiBytes(ohne.dateien[i]);
        const QByteArray b = leseDateiBytes(runden.dateien[i]);
        if (name == QStringLiteral("LIGA.DAT")) {
            // A league takes 600 bytes in LIGA.DAT, so two rounds add 1200 at the end. The first
            // 600 bytes are left out of the comparison below, and what follows them must be
            // unchanged up to the old file size.
            EXPECT_EQ(b.size(), a.size() + 2 * 600) << "two more leagues";
            EXPECT_EQ(b.mid(600, a.size() - 600), a.mid(600)) << "the league's record as it was";
        } else {
            EXPECT_EQ(a, b) << name.toStdString();
        }
    }

    // The options of the other tests keep their bytes too: the default league twice.
    QTemporaryDir a, b;
    // One call leaves the options out and the other passes default ones, so this also holds the
    // default argument to the same league as Optionen{}.
    const TestLiga::Daten eins = TestLiga::erzeuge(a.path());
    const TestLiga::Daten zwei = TestLiga::erzeuge(b.path(), TestLiga::Optionen{});
    ASSERT_EQ(eins.dateien.size(), zwei.dateien.size());
    for (std::size_t i = 0; i < eins.dateien.size(); ++i)
        EXPECT_EQ(leseDateiBytes(eins.dateien[i]), leseDateiBytes(zwei.dateien[i]));
}

// One set of options the generator must refuse; was names the reason and is printed when the
// expectation fails.
struct FalscheRunden {
    const char* was;
    TestLiga::Optionen optionen;
};

TEST_F(StatistikDatenTest, RoundsNeedAGroupLeagueThatPlays1991) {
    TestLiga::Optionen basis = nordOptionen();
    basis.aufstiegsrundeExt = "011";
    // Each case copies basis and changes a single option in the copy, so a refusal can be put down
    // to that option.
    std::vector<FalscheRunden> faelle;
    faelle.push_back({"not a group league", basis});
    faelle.back().optionen.ligaName = "Oberliga Nord";
    faelle.push_back({"no season 1991/92", basis});
    // Three seasons from 1995 run from 1995/96 to 1997/98 and miss 1991/92.
    faelle.back().optionen.ersteSaison = 1995;
    faelle.push_back({"fewer than 12 clubs", basis});
    faelle.back().optionen.vereine = 10;
    faelle.push_back({"the league's own extension", basis});
    faelle.back().optionen.aufstiegsrundeExt = "010";
    faelle.push_back({"two rounds under one extension", basis});
    // Rounds are written into the group league's directory and told apart by extension, so a
    // shared one would give both the same file names.
    faelle.back().optionen.abstiegsrundeExt = "011";
    for (const FalscheRunden& f : faelle) {
        EXPECT_THROW(TestLiga::erzeuge(tmp.path(), f.optionen), std::invalid_argument) << f.was;
        // The cases share one directory, so the options have to be checked before the first file
        // is written; a LIGA.DAT left by one case would show up in those after it.
        EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("LIGA.DAT")))) << f.was << ": nothing written";
    }
}

TEST_F(StatistikDatenTest, TheFixtureBuildersRecordsReadAsTheProgramReadsThem) {
    // The generator is told to leave out match details, so the detail records read below come from
    // the fixture builder.
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    const std::uint16_t heim = liga.vereine[0];
    const std::uint16_t gast = liga.vereine[1];
    const std::uint16_t schuetze = liga.spielerDesVereins.at(heim)[5];
    const std::uint16_t suender = liga.spielerDesVereins.at(gast)[3];
    fixtur::SaisonFixtur f(liga.datenPfad, "2001/02", "001");
    // The counters have different values, so a field written to or read from a neighbour's place
    // would show.
    f.spieltag(2, {.zuschauer = 31415, .gelb = 300, .gelbRot = 2, .rot = 1, .elfmeter = 3, .verschossen = 4,
                   .eigentore = 5, .kopfball = 6, .freistoss = 7});
    // Six goals are one more than a record holds: the first five fill one record and the sixth
    // opens a second. The spectators differ from those of the matchday, so the two sources cannot
    // be mixed up unnoticed.
    f.spiel(9, 27182,
            {fixtur::tor(heim, schuetze, 3, 17), fixtur::tor(heim, schuetze, 1, 20), fixtur::tor(heim, schuetze, 2, 30),
             fixtur::tor(heim, schuetze, 6, 40), fixtur::tor(heim, schuetze, 5, 50), fixtur::tor(gast, suender, 99, 60),
             fixtur::karte(gast, suender, 2, 61, 3), fixtur::fehlschuss(gast, suender, 88, schuetze)});
    f.kader('A', heim, schuetze, {.spiele = 30, .tore = 12, .gelb = 4});
    f.urteil({.art = 2, .spieltag = 5, .verein1 = heim, .verein2 = gast, .spiel = 9, .tore1 = 0, .tore2 = 2});
    f.verwarnung({.spieltag = 5, .spiel = 9, .heim = heim, .gast = gast, .gelbHeim = 2, .rotGast = 1});
    // The records must be on disk before OeffneSaison reads the squad and the sports court rulings
    // into the globals.
    f.schreibe();

    ASSERT_TRUE(OeffneSaison(liga.ligaName, "2001/02"));
    const std::vector<TSpieltagStatistik> tage = LeseSpieltagStatistiken(LigaControl.DatenPfad);
    // Records are listed as they are found and not by matchday: the single record is element 0
    // although it belongs to matchday 2.
    ASSERT_EQ(tage.size(), 1u);
    EXPECT_EQ(tage[0].StatistikStatus, 'A');
    EXPECT_EQ(tage[0].Spieltag, 2);
    EXPECT_EQ(tage[0].Zuschauer, 31415);
    EXPECT_EQ(tage[0].GelbeKarten, 300);
    EXPECT_EQ(tage[0].Freistosstore, 7);

    int position = 0;
    // The search leaves the record it found in the global SpielIndex. LadeSpielDetails takes no
    // match number, so the match has to be found first.
    ASSERT_TRUE(SucheSpielIndex(9, position));
    EXPECT_EQ(SpielIndex.Zuschauer, 27182);
    // The detail arrays are global, so entries of an earlier match are cleared before loading.
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    EXPECT_EQ(Ereignisse[1].Detailart, 'T');
    EXPECT_EQ(Ereignisse[1].Ereignis.Eintrag[1].SpielerNummer, schuetze);
    EXPECT_EQ(Ereignisse[1].Ereignis.Eintrag[1].Art, 3);
    // The last place of the full record holds the fifth goal, with kind 5.
    EXPECT_EQ(Ereignisse[1].Ereignis.Eintrag[5].Art, 5);
    EXPECT_EQ(Ereignisse[2].Detailart, 'T') << "five goals to a record";
    EXPECT_EQ(Ereignisse[2].Ereignis.Eintrag[1].Art, 99);
    EXPECT_EQ(Ereignisse[3].Detailart, 'V');
    EXPECT_EQ(Ereignisse[3].Ereignis.Eintrag[1].LaufendeZahl, 3);
    EXPECT_EQ(VerschosseneElfmeter.Detailart, 'E');
    EXPECT_EQ(VerschosseneElfmeter.Elfmeter.Schuetzen[1], suender);
    EXPECT_EQ(VerschosseneElfmeter.Elfmeter.Minuten[1], 88);
    // The fourth argument of fehlschuss is the goalkeeper. The home scorer stands in for him,
    // which keeps his number apart from that of the player who missed.
    EXPECT_EQ(VerschosseneElfmeter.Elfmeter.Torhueter[1], schuetze);

    EXPECT_EQ(Kader[1].SpielerNummer, schuetze);
    EXPECT_EQ(Kader[1].LigaZaehler.Tore, 12);
    EXPECT_EQ(Kader[1].LigaZaehler.GelbeKarten, 4);
    ASSERT_EQ(Sportgericht.Anzahl(), 1);
    EXPECT_EQ(Sportgericht.Eintrag(1).Urteilsart, 2);
    EXPECT_EQ(Sportgericht.Eintrag(1).Tore2, 2);
    // The warnings are read by the constructor from season, extension and directory, and not taken
    // from a global as the rulings are.
    const TVerwarnungenVerein verwarnungen("2001/02", "001", LigaControl.DatenPfad);
    ASSERT_EQ(verwarnungen.Anzahl(), 1);
}

TEST_F(StatistikDatenTest, TheBenchmarkDataMadeSmall) {
    // The main league has the two seasons 1950/51 and 1951/52; the one season of the related
    // league is the later of these, so both leagues share 1951/52.
    const StatistikUmgebung u({.saisons = 2, .vereine = 4, .verwandteSaisons = 1, .warten = false});
    EXPECT_EQ(u.liga().saisons, (std::vector<std::string>{"1950/51", "1951/52"}));
    EXPECT_EQ(u.verwandte().saisons, std::vector<std::string>{"1951/52"});
    u.oeffne();
    EXPECT_EQ(LigaControl.Saison.str(), "1951/52");
    TLigaSaisonList liste(LigaControl);
    // The star stands for any season and the missing extension for any league, so the two seasons
    // of the main league and the one of the related league make three entries.
    liste.Suchen(QStringLiteral("*S."));
    EXPECT_EQ(liste.AnzahlSaisons(), 3) << "statistics of both leagues";
    EXPECT_EQ(u.dateien("S").size(), 3u);
    // Four file kinds for three seasons plus the player file, which is asked for by name, give 4 *
    // 3 + 1 = 13 files.
    EXPECT_EQ(u.dateien("SNID", {QStringLiteral("Spieler")}).size(), 4u * 3 + 1);
    EXPECT_GT(StatistikUmgebung::lese(u.dateien("S")), 0);
    // Kader belongs to the season opened by oeffne(); a sum above 0 shows that the statistics were
    // counted into the squad before it was read.
    int tore = 0;
    for (const TKaderEintrag& e : Kader) tore += e.LigaZaehler.Tore;
    EXPECT_GT(tore, 0) << "the squad counters are built";
}

}  // namespace
