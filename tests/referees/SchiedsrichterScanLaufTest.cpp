// The pieces the referee views share, on a window of their own: a scan run from the event loop
// ends once after its last step, after a failed start or a failed step (the error shown, the
// view's own answer to a failed step when it has one) and stops when the window closes; a list
// grid shows the rows asked for and a scroll bar only when they exceed its room.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QStringList>

#include "core/IoFehler.h"
#include "platform/MyStringGrid.h"
#include "referees/SchiedsrichterFormTeile.h"
#include "referees/SchiedsrichterScanLauf.h"
#include "support/MeldungsRecorder.h"

namespace {

// Runs the event loop until `fertig` holds or the rounds are used up, so a scan that does not end
// gives false instead of hanging the test. The condition is asked once more at the end, which
// counts a success in the last round. The limit is in rounds, not in time: processEvents returns
// as soon as nothing is pending.
template <class F>
bool warteAuf(F fertig, int runden = 200) {
    for (int i = 0; i < runden && !fertig(); ++i) QApplication::processEvents();
    return fertig();
}

// A scan of `schritte` steps that fails at its start or at one step (counted from 1; 0: none).
struct Attrappe {
    int schritte = 0;
    bool startFehler = false;
    int fehlerBeiSchritt = 0;
    int erledigt = 0;
    int abgebrochen = 0;
    int beendet = 0;
    int nachFehler = 0;

    // The callbacks capture `this`, so the Attrappe must stay in place and outlive the ScanLauf.
    // The tests keep to this by declaring `logik` before `lauf`, which is then destroyed first.
    schiri::ScanLauf::Schritte alsSchritte(bool mitNachFehler) {
        schiri::ScanLauf::Schritte s{
            .starte = [this] {
                if (startFehler) throw IoFehler(QStringLiteral("Start.dat"), QStringLiteral("kaputt"));
            },
            .fertig = [this] { return erledigt >= schritte; },
            .schritt = [this] {
                // Counted before the throw, so a failing step is included: with fehlerBeiSchritt =
                // 2 the count ends at 2. The 0 for no failure cannot match, as the count is at
                // least 1 here.
                ++erledigt;
                if (erledigt == fehlerBeiSchritt)
                    throw IoFehler(QStringLiteral("Schritt.dat"), QStringLiteral("kaputt"));
            },
            .brecheAb = [this] { ++abgebrochen; },
            .beendet = [this] { ++beendet; }};
        if (mitNachFehler) s.nachFehler = [this] { ++nachFehler; };
        return s;
    }
};

// The fields up to mitNachFehler set up the scan, the last four are the counts expected after it.
// The cases below fill them by position, so the order here and there must agree.
struct LaufFall {
    const char* name;
    int schritte;
    bool startFehler;
    int fehlerBeiSchritt;
    bool mitNachFehler;
    int erwarteteSchritte;
    int erwartetBeendet;
    int erwartetNachFehler;
    std::size_t erwarteteMeldungen;
};

class ScanLaufTest : public ::testing::TestWithParam<LaufFall> {};

TEST_P(ScanLaufTest, EndsOnceAndShowsAFailure) {
    const LaufFall& f = GetParam();
    MeldungsRecorder meldungen;
    QDialog fenster;
    Attrappe logik{.schritte = f.schritte, .startFehler = f.startFehler, .fehlerBeiSchritt = f.fehlerBeiSchritt};
    schiri::ScanLauf lauf(&fenster, logik.alsSchritte(f.mitNachFehler));
    lauf.Starte();
    // A failed start or a scan without steps may already be over when Starte returns, so only the
    // other cases are asked whether they run.
    if (!f.startFehler && f.schritte > 0) {
        EXPECT_TRUE(lauf.Laeuft());
        EXPECT_EQ(logik.erledigt, 0) << "the steps run from the event loop";
    }
    ASSERT_TRUE(warteAuf([&] { return !lauf.Laeuft(); }));
    // One more round after the end, so that a surplus step or a second ending would show in the
    // counts.
    QApplication::processEvents();
    EXPECT_EQ(logik.erledigt, f.erwarteteSchritte);
    EXPECT_EQ(logik.beendet, f.erwartetBeendet);
    EXPECT_EQ(logik.nachFehler, f.erwartetNachFehler);
    EXPECT_EQ(logik.abgebrochen, 0);
    ASSERT_EQ(meldungen.anzahl(), f.erwarteteMeldungen);
    if (f.erwarteteMeldungen > 0) {
        EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("kaputt")));
    }
}

// A failed step ends in one of two ways: with an answer of its own nachFehler is 1 and beendet 0,
// without one it is the reverse. A failed start counts as beendet even though the answer is set.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ScanLaufTest,
    ::testing::Values(LaufFall{"DreiSchritte", 3, false, 0, false, 3, 1, 0, 0},
                      LaufFall{"OhneSchritt", 0, false, 0, false, 0, 1, 0, 0},
                      LaufFall{"StartFehler", 3, true, 0, true, 0, 1, 0, 1},
                      LaufFall{"SchrittFehlerMitEigenerAntwort", 3, false, 2, true, 2, 0, 1, 1},
                      LaufFall{"SchrittFehlerOhneEigeneAntwort", 3, false, 2, false, 2, 1, 0, 1}),
    [](const ::testing::TestParamInfo<LaufFall>& info) { return std::string(info.param.name); });

TEST(ScanLauf, StoppedItBreaksTheScanOffOnceAndRunsNoFurtherStep) {
    QDialog fenster;
    Attrappe logik{.schritte = 5};
    {
        // The inner block destroys the run before the counts below are checked, so a second
        // break-off by the destructor would be seen too.
        schiri::ScanLauf lauf(&fenster, logik.alsSchritte(false));
        lauf.Starte();
        ASSERT_TRUE(warteAuf([&] { return logik.erledigt >= 2; }));
        lauf.Stoppe();
        EXPECT_FALSE(lauf.Laeuft());
        // Read after the stop and not assumed to be 2, as one round of the event loop may run
        // several steps.
        const int erledigt = logik.erledigt;
        QApplication::processEvents();
        EXPECT_EQ(logik.erledigt, erledigt);
        lauf.Stoppe();
    }
    EXPECT_EQ(logik.abgebrochen, 1) << "neither a second Stoppe nor the end of the run breaks off again";
    EXPECT_EQ(logik.beendet, 0);
}

// The room `sichtbar` includes the header row: 4 rows + 1 fit a room of 5, while 5 rows + 1 = 6 do
// not and get the bar.
struct ZeilenFall {
    int anzahl;
    int ab;
    int sichtbar;
    Qt::ScrollBarPolicy leiste;
};

class ZeigeZeilenTest : public ::testing::TestWithParam<ZeilenFall> {};

TEST_P(ZeigeZeilenTest, FillsTheRowsFromTheFirstAskedForAndScrollsOnlyBeyondItsRoom) {
    const ZeilenFall& f = GetParam();
    QDialog fenster;
    auto* grid = new TMyStringGrid(&fenster);
    grid->SetColCount(2);
    grid->SetRowCount(2);
    grid->SetFixedRows(1);
    grid->SetCells(0, 1, QStringLiteral("alt"));
    // Hidden first, so that the later check proves that ZeigeZeilen shows the grid. It asks
    // isHidden, as isVisible would stay false while the window itself is not shown.
    grid->hide();
    schiri::ZeigeZeilen(
        grid, f.anzahl, f.ab, [](int zeile) { return QStringList{QString::number(zeile), QStringLiteral("x")}; },
        f.sichtbar, {{1, 10}});
    EXPECT_EQ(grid->RowCount(), f.anzahl + 1);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), f.leiste);
    EXPECT_FALSE(grid->isHidden());
    // Rows before the first asked for keep what they held.
    for (int zeile = 1; zeile <= f.anzahl; ++zeile) {
        // In the case {6, 5, 5} row 1 keeps "alt", rows 2 to 4 stay empty and only 5 and 6 are
        // filled; with ab = 1 "alt" is overwritten by "1".
        const QString vorher = zeile == 1 ? QStringLiteral("alt") : QString();
        EXPECT_EQ(grid->Cells(0, zeile), zeile >= f.ab ? QString::number(zeile) : vorher) << zeile;
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZeigeZeilenTest,
                         ::testing::Values(ZeilenFall{3, 1, 5, Qt::ScrollBarAlwaysOff},
                                           ZeilenFall{4, 1, 5, Qt::ScrollBarAlwaysOff},
                                           ZeilenFall{5, 1, 5, Qt::ScrollBarAlwaysOn},
                                           ZeilenFall{6, 5, 5, Qt::ScrollBarAlwaysOn},
                                           ZeilenFall{1, 1, 2, Qt::ScrollBarAlwaysOff}));

}  // namespace
