/*
 * Checks how a saved or deleted match is carried into the squad, career, matchday and scorer
 * statistics. The tests put a match into the global event records and SpielIndex, call the update
 * routines with a mode word such as "PLUS", "MINUS", "Insert" or "Delete", and compare whole files
 * byte for byte. Expected files are built from records whose filler bytes differ, which shows
 * whether a record was rewritten in place or newly appended. The fixture empties squad, events and
 * availability flags before a test, since these globals outlive it.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "SpielDetailBau.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/KaderStatistik.h"
#include "core/PersonenStatistik.h"
#include "core/SpieltagStatistikPflege.h"

namespace {

using bau::TagZaehler;

class SpieltagStatistikPflegeTest : public SaisonTestVerzeichnis {
protected:
    void SetUp() override {
        SaisonTestVerzeichnis::SetUp();
        SaisonDaten.AuswechslungenProSpiel = 3;
        ClearKader();
        bau::leereDetails();
        DatenVerfuegbarkeit.fill(0);
    }
    // The flags are global and an Insert sets one of them, so they are reset here as well;
    // otherwise a later test would start with a flag that belongs to this one.
    void TearDown() override {
        DatenVerfuegbarkeit.fill(0);
        SaisonTestVerzeichnis::TearDown();
    }
    QString statistikDatei() const { return daten(QStringLiteral("2003-04S.017")); }
    QString torDatei() const { return daten(QStringLiteral("2003-04X.017")); }
};

TEST_F(SpieltagStatistikPflegeTest, GoalKindsCountInEveryStatisticOfTheMatch) {
    // One row per goal kind, with the counters it must raise by one. Kinds 3, 4 and 7 count as
    // penalties, 5 and 14 as free kicks and 6 as a header; the other kinds from 1 to 14 are plain
    // goals. Kind 99 is the own goal, the single row that gives its player no goal.
    const struct {
        std::uint8_t torart;
        bool tor;  // a goal of the scorer (squad, career, scorer record)
        std::uint8_t elfmeter, freistoss, kopfball, eigentor;
    } faelle[] = {
        {1, true, 0, 0, 0, 0},  {2, true, 0, 0, 0, 0},  {3, true, 1, 0, 0, 0},   {4, true, 1, 0, 0, 0},
        {5, true, 0, 1, 0, 0},  {6, true, 0, 0, 1, 0},  {7, true, 1, 0, 0, 0},   {8, true, 0, 0, 0, 0},
        {9, true, 0, 0, 0, 0},  {10, true, 0, 0, 0, 0}, {11, true, 0, 0, 0, 0},  {12, true, 0, 0, 0, 0},
        {13, true, 0, 0, 0, 0}, {14, true, 0, 1, 0, 0}, {99, false, 0, 0, 0, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE("goal kind " + std::to_string(f.torart));
        // The updates add to what is stored, so files, squad record and events are set back for
        // every kind; without that the second kind would already find one goal and 1234
        // spectators.
        QFile::remove(statistikDatei());
        QFile::remove(torDatei());
        schreibeDateiBytes(stamm(QStringLiteral("Spieler.017")), bau::spielerSatz(1, "Alt", 10, 3));
        ClearKader();
        Kader[1] = satzAus<TKaderEintrag>(bau::kaderSatz('A', 7, 1));
        bau::leereDetails();
        SpielIndex.Zuschauer = 1234;
        bau::ereignis(1, 1, 'T', 7, 1, f.torart);

        AktualisiereKaderStatistik("PLUS", 1, 7, 9);
        std::vector<TSpieler> spieler{satzAus<TSpieler>(bau::spielerSatz(1, "Alt", 10, 3))};
        AktualisiereSpielerStatistik("PLUS", 7, 9, spieler);
        AktualisiereSpieltagStatistik("PLUS", 3);
        AktualisiereTorschuetzen(3, 17, "Insert", true);

        const std::uint8_t tore = f.tor ? 1 : 0;
        // The squad record counts goals, own goals and penalties separately: kind 3 raises goals
        // and penalties, kind 99 just the own goals. The career goals below go from 3 to 4, or
        // stay at 3 for an own goal.
        EXPECT_EQ(bytesVon(Kader[1]), bau::kaderSatz('A', 7, 1, {0, 0, 0, tore, f.eigentor, f.elfmeter, 0, 0, 0, 0}));
        EXPECT_EQ(leseDateiBytes(stamm(QStringLiteral("Spieler.017"))), bau::spielerSatz(1, "Alt", 10, 3 + tore));
        EXPECT_EQ(leseDateiBytes(statistikDatei()), bau::spieltagSatz(3, {.zuschauer = 1234,
                                                                          .elfmeter = f.elfmeter,
                                                                          .eigentore = f.eigentor,
                                                                          .kopfball = f.kopfball,
                                                                          .freistoss = f.freistoss}));
        if (f.tor) {
            EXPECT_EQ(leseDateiBytes(torDatei()), bau::torschuetzenSatz('A', 3, 17, 1, 7, 1));
        } else {
            // An own goal leaves no scorer to record, and the file must not even be created.
            EXPECT_FALSE(QFile::exists(torDatei()));
        }
    }
}

TEST_F(SpieltagStatistikPflegeTest, MatchIsAddedToItsMatchdayAndSubtractedWithoutGoingBelowZero) {
    const QByteArray tag2 = bau::spieltagSatz(2, {.zuschauer = 90000, .gelb = 8}, 'A', '\x5A');
    const QByteArray tag5 = bau::spieltagSatz(
        5, {.zuschauer = 100, .gelb = 1, .rot = 2, .elfmeter = 1, .verschossen = 0, .kopfball = 3}, 'A', '\x5A');
    const QByteArray tag7 = bau::spieltagSatz(7, {.zuschauer = 5}, 'A', '\x5A');
    // The record to be changed lies between two others, so a write at the wrong place would damage
    // a neighbour and show up in the comparison.
    schreibeDateiBytes(statistikDatei(), tag2 + tag5 + tag7);

    SpielIndex.Zuschauer = 5000;
    bau::ereignis(1, 1, 'V', 7, 1, 3);
    bau::ereignis(1, 2, 'V', 9, 2, 3);
    bau::ereignis(1, 3, 'V', 9, 3, 3);
    bau::ereignis(1, 4, 'V', 9, 4, 2);
    bau::ereignis(1, 5, 'V', 9, 5, 4);
    bau::ereignis(2, 1, 'T', 7, 6, 4);
    bau::ereignis(2, 2, 'T', 7, 6, 0);  // no goal kind
    bau::fehlelfmeter(1, 9, 7);
    bau::fehlelfmeter(2, 7, 8);

    // Stored values plus the match: 100 + 5000 spectators, 1 + 3 yellows, 0 + 1 second yellow, 1 +
    // 1 penalties and 0 + 2 missed ones. The time penalty and the goal of kind 0 raise no counter,
    // and the 2 reds and 3 headers stay as they are.
    AktualisiereSpieltagStatistik("PLUS", 5);
    const QByteArray plus = bau::spieltagSatz(
        5, {.zuschauer = 5100, .gelb = 4, .gelbRot = 1, .rot = 2, .elfmeter = 2, .verschossen = 2, .kopfball = 3}, 'A',
        '\x5A');
    EXPECT_EQ(leseDateiBytes(statistikDatei()), tag2 + plus + tag7);

    AktualisiereSpieltagStatistik("MINUS", 5);
    EXPECT_EQ(leseDateiBytes(statistikDatei()), tag2 + tag5 + tag7);

    // Stored totals smaller than the match: every counter stops at 0 instead of wrapping.
    AktualisiereSpieltagStatistik("MINUS", 5);
    // A mode word other than "PLUS" subtracts, so the 5 spectators of matchday 7 drop to 0.
    AktualisiereSpieltagStatistik("anything", 7);
    const QByteArray leer5 = bau::spieltagSatz(5, {.rot = 2, .kopfball = 3}, 'A', '\x5A');
    EXPECT_EQ(leseDateiBytes(statistikDatei()), tag2 + leer5 + bau::spieltagSatz(7, {}, 'A', '\x5A'));
}

TEST_F(SpieltagStatistikPflegeTest, MatchdayWithoutRecordGetsANewOne) {
    schreibeDateiBytes(statistikDatei(), bau::spieltagSatz(2, {.zuschauer = 1}, 'A', '\x5A'));
    SpielIndex.Zuschauer = 300;
    AktualisiereSpieltagStatistik("PLUS", 9);
    // Even a subtraction creates the missing record, with zeros instead of negative numbers. New
    // records go to the end in the order of the calls, so matchday 4 stands behind 9.
    AktualisiereSpieltagStatistik("MINUS", 4);
    EXPECT_EQ(leseDateiBytes(statistikDatei()), bau::spieltagSatz(2, {.zuschauer = 1}, 'A', '\x5A') +
                                                    bau::spieltagSatz(9, {.zuschauer = 300}) +
                                                    bau::spieltagSatz(4, {}));
}

TEST_F(SpieltagStatistikPflegeTest, ClubCautionsOnTheCardCountersOfTheirMatchday) {
    schreibeDateiBytes(statistikDatei(), bau::spieltagSatz(3, {.zuschauer = 77, .gelb = 1, .rot = 1}, 'A', '\x5A'));
    // The first number is the matchday. The last six hold the cards in pairs: 2 + 1 yellows, then
    // one second yellow and one red, so that matchday 3 goes from 1 to 4 yellows. The 77
    // spectators are not touched by cautions.
    const TVereinsVerwarnung v{3, 0, 12, 7, 9, 2, 1, 0, 1, 1, 0};
    const TVereinsVerwarnung neuerTag{6, 0, 40, 7, 9, 0, 4, 0, 0, 0, 0};

    AktualisiereSpieltagStatistikVerwarnung("PLUS", v);
    EXPECT_EQ(leseDateiBytes(statistikDatei()),
              bau::spieltagSatz(3, {.zuschauer = 77, .gelb = 4, .gelbRot = 1, .rot = 2}, 'A', '\x5A'));

    AktualisiereSpieltagStatistikVerwarnung("MINUS", v);
    // The second subtraction finds 1 yellow and has to take off 3, so the counter stops at 0.
    AktualisiereSpieltagStatistikVerwarnung("MINUS", v);
    AktualisiereSpieltagStatistikVerwarnung("PLUS", neuerTag);
    // Here an unknown mode word changes nothing, unlike in the update of a whole match, where it
    // subtracts: matchday 6 keeps its 4 yellows.
    AktualisiereSpieltagStatistikVerwarnung("Other", neuerTag);
    EXPECT_EQ(leseDateiBytes(statistikDatei()),
              bau::spieltagSatz(3, {.zuschauer = 77}, 'A', '\x5A') + bau::spieltagSatz(6, {.gelb = 4}));
}

// Scorer records

class TorschuetzenTest : public SpieltagStatistikPflegeTest {
protected:
    // Records of another match before and after the records of match 17.
    const QByteArray fremd1 = bau::torschuetzenSatz('A', 2, 9, 50, 3, 1, 0x44);
    // The last argument marks where a record comes from: 0x44 for other matches and 0x55 for
    // stored records of match 17, while new records go without it.
    const QByteArray fremd2 = bau::torschuetzenSatz('A', 2, 10, 51, 4, 2, 0x44);
};

TEST_F(TorschuetzenTest, InsertWritesOneRecordPerScorerAndSetsTheAvailabilityFlag) {
    schreibeDateiBytes(torDatei(), fremd1);
    bau::ereignis(1, 1, 'T', 7, 1, 1);
    bau::ereignis(1, 2, 'T', 9, 21, 6);
    bau::ereignis(1, 3, 'T', 7, 2, 99);
    bau::ereignis(1, 4, 'T', 7, 1, 3);
    bau::ereignis(1, 5, 'T', 9, 0xFFFF, 1);  // unknown scorer
    bau::ereignis(2, 1, 'V', 7, 3, 3);

    // The goals are summed per player in the order of their first goal: player 1 has two (kinds 1
    // and 3), player 21 one. The own goal, the unknown scorer 0xFFFF and the caution yield no
    // record.
    AktualisiereTorschuetzen(4, 17, "Insert", true);
    EXPECT_EQ(leseDateiBytes(torDatei()),
              fremd1 + bau::torschuetzenSatz('A', 4, 17, 1, 7, 2) + bau::torschuetzenSatz('A', 4, 17, 21, 9, 1));
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarTorschuetzen], 1);
}

TEST_F(TorschuetzenTest, SavingAgainReusesTheMatchRecordsAndDeletingEmptiesThem) {
    schreibeDateiBytes(torDatei(), fremd1 + bau::torschuetzenSatz('A', 4, 17, 1, 7, 2, 0x55) + fremd2 +
                                       bau::torschuetzenSatz('A', 4, 17, 21, 9, 1, 0x55));
    bau::ereignis(1, 1, 'T', 9, 21, 1);
    bau::ereignis(1, 2, 'T', 7, 5, 1);
    bau::ereignis(1, 3, 'T', 9, 21, 2);

    // Player 21 is found again and keeps his place with the new count of 2. Player 1 no longer
    // scores, so his record is emptied, and player 5 is appended at the end rather than put into
    // the emptied place.
    AktualisiereTorschuetzen(4, 17, "Insert", true);
    const QByteArray geleert = bau::torschuetzenSatz('D', 0, 0, 0, 0, 0, 0x55);
    EXPECT_EQ(leseDateiBytes(torDatei()), fremd1 + geleert + fremd2 +
                                              bau::torschuetzenSatz('A', 4, 17, 21, 9, 2, 0x55) +
                                              bau::torschuetzenSatz('A', 4, 17, 5, 7, 1));

    // Deleting clears the records in place and never shortens the file, so the records of other
    // matches keep their positions.
    AktualisiereTorschuetzen(4, 17, "Delete", true);
    EXPECT_EQ(leseDateiBytes(torDatei()),
              fremd1 + geleert + fremd2 + geleert + bau::torschuetzenSatz('D', 0, 0, 0, 0, 0));
}

TEST_F(TorschuetzenTest, DetailsWithoutGoalsTakeBackTheStoredScorers) {
    schreibeDateiBytes(torDatei(), fremd1 + bau::torschuetzenSatz('A', 4, 17, 1, 7, 2));
    bau::ereignis(1, 1, 'T', 7, 2, 99);
    // An Insert without scorers still has work to do: the goal stored earlier for player 1 has to
    // go.
    AktualisiereTorschuetzen(4, 17, "Insert", true);
    EXPECT_EQ(leseDateiBytes(torDatei()), fremd1 + bau::torschuetzenSatz('D', 0, 0, 0, 0, 0));
}

TEST_F(TorschuetzenTest, NothingIsWrittenWhenThereIsNothingToRecord) {
    bau::ereignis(1, 1, 'T', 7, 2, 99);
    AktualisiereTorschuetzen(4, 17, "Insert", true);
    AktualisiereTorschuetzen(4, 17, "Delete", true);
    EXPECT_FALSE(QFile::exists(torDatei()));
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarTorschuetzen], 0);

    schreibeDateiBytes(torDatei(), fremd1);
    AktualisiereTorschuetzen(4, 17, "Delete", true);
    EXPECT_EQ(leseDateiBytes(torDatei()), fremd1);
}

TEST_F(TorschuetzenTest, AMatchKeepsAtMostFiftyScorers) {
    // 11 records of 5 places give players 1 to 55. Players 51 to 55, the whole of the eleventh
    // record, are dropped without an error.
    for (int satz = 1; satz <= 11; ++satz) {
        for (int platz = 1; platz <= 5; ++platz) {
            const int spieler = (satz - 1) * 5 + platz;
            bau::ereignis(satz, platz, 'T', 7, static_cast<std::uint16_t>(spieler), 1);
        }
    }
    AktualisiereTorschuetzen(4, 17, "Insert", true);
    QByteArray erwartet;
    for (std::uint16_t spieler = 1; spieler <= 50; ++spieler)
        erwartet += bau::torschuetzenSatz('A', 4, 17, spieler, 7, 1);
    EXPECT_EQ(leseDateiBytes(torDatei()), erwartet);
}

}  // namespace
