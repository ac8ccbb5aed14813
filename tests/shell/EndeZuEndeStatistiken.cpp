// The stages of the road (EndeZuEndeTest.cpp): the statistics views that show the results of
// matchday 1.

#include "EndeZuEndeEtappen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "history/LigaHistorieForm.h"
#include "history/LigaHoechstenSiegeForm.h"
#include "history/LigaMeistenSaisonToreForm.h"
#include "history/VereinsHistorieForm.h"
#include "platform/MyStringGrid.h"
#include "players/MannschaftSpielerChronikForm.h"
#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerTabelleForm.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "shell/LigaHaupt.h"
#include "support/ModalHelfer.h"

namespace endezuende {

// The spectators per matchday: matchday 1 with the first match's spectators, and the total.
void zeigeZuschauerProSpieltag(TLigaHaupt& haupt) {
    {
        // The results are held outside the lambda because the window's grid and labels are read
        // while it is open, and the comparisons run after it has been closed.
        QString zuschauer;
        QString gesamt;
        // The helper has to exist before the command is triggered: the window is modal, so the
        // lambda answers it while trigger() is still running.
        ModalHelfer<TSaisonZuschauerUeberblick> ueberblick([&](TSaisonZuschauerUeberblick* w) {
            // The view fills its grid after it is shown, so pending events are worked off before
            // any cell is read.
            QApplication::processEvents();
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // Row 0 holds the headings, so 2 rows mean exactly one matchday with something to
            // show.
            EXPECT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(0, 1).trimmed(), QStringLiteral("1."));
            zuschauer = grid->Cells(1, 1).trimmed();
            gesamt = finde<QLabel>(*w, "LabelGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        // QAction::trigger() does nothing on a disabled action. Checked first, a disabled command
        // is reported as such and not as a window that never came.
        ASSERT_TRUE(haupt.aktion(Befehl::ZuschauerUeberblick)->isEnabled());
        haupt.aktion(Befehl::ZuschauerUeberblick)->trigger();
        // Without this stop a window that did not appear would leave both strings empty, and the
        // comparisons below would fail with a misleading message.
        ASSERT_EQ(ueberblick.treffer(), 1);
        // One match has spectators, so the matchday's cell and the total carry the same number,
        // written with a dot between the thousands.
        EXPECT_EQ(zuschauer, QStringLiteral("23.456"));
        EXPECT_EQ(gesamt, QStringLiteral("Gesamt Zuschauerzahl : 23.456"));
        // Looking at a statistic must leave the selected season as it was; each view here ends
        // with this check.
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

// The goals per matchday: matchday 1 with the goals of 3:1 and 0:0, and the total.
void zeigeToreProSpieltag(TLigaHaupt& haupt) {
    {
        QString spieltag;
        QString tore;
        QString gesamt;
        ModalHelfer<TSaisonToreUeberblick> ueberblick([&](TSaisonToreUeberblick* w) {
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            EXPECT_EQ(grid->RowCount(), 2);
            spieltag = grid->Cells(0, 1).trimmed();
            tore = grid->Cells(1, 1).trimmed();
            // This label carries the bare number, whereas the spectators' total is compared
            // together with its caption.
            gesamt = finde<QLabel>(*w, "LabelToreGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ToreUeberblick)->isEnabled());
        haupt.aktion(Befehl::ToreUeberblick)->trigger();
        ASSERT_EQ(ueberblick.treffer(), 1);
        EXPECT_EQ(spieltag, QStringLiteral("1."));
        // 3:1 gives 4 goals and 0:0 gives none, so the matchday has 4; as it is the only one
        // listed, the total is 4 too.
        EXPECT_EQ(tore, QStringLiteral("4"));
        EXPECT_EQ(gesamt, QStringLiteral("4"));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

// The spectators per club: every club of the season listed, the first club with the
// spectators of its home match; its goals per 15-minute band: the goal of the 17th minute.
void zeigeZuschauerUndToreDesVereins(TLigaHaupt& haupt) {
    {
        int zeilen = 0;
        QString zuschauer;
        ModalHelfer<TSaisonZuschauerTabelle> tabelle([&](TSaisonZuschauerTabelle* w) {
            // The computation waits for its timer; it is let run at once.
            auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            // A failed ASSERT inside the lambda leaves just the lambda, not the enclosing
            // function, which is why the outer checks do not rely on it.
            ASSERT_NE(timer, nullptr);
            // start(0) replaces the waiting time, so the timer is due in the next event round. The
            // loop then turns until the timer is no longer active; reading the grid earlier would
            // find it unfilled.
            timer->start(0);
            while (timer->isActive()) QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            zeilen = grid->RowCount() - 1;
            // The club is looked up by its name in column 1, so the check does not depend on how
            // the table is sorted. If no row matches, the string stays empty and the comparison
            // below fails.
            for (int r = 1; r <= zeilen; ++r) {
                if (grid->Cells(1, r) == Vereine[0]) zuschauer = grid->Cells(3, r).trimmed();
            }
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ZuschauerTabelle)->isEnabled());
        haupt.aktion(Befehl::ZuschauerTabelle)->trigger();
        ASSERT_EQ(tabelle.treffer(), 1);
        // Clubs without spectators must be listed as well: the row count is compared with all
        // clubs of the season, not with those that had a home match.
        EXPECT_EQ(zeilen, SaisonDaten.AnzahlVereine);
        EXPECT_EQ(zuschauer, QStringLiteral("23.456"));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
    {
        // A block of its own ends the life of the previous helper before the one for the next
        // window is set up.
        QStringList baender;
        int zeilen = 0;
        ModalHelfer<TSaisonToreMinutenTaktMannschaft> takt([&](TSaisonToreMinutenTaktMannschaft* w) {
            QApplication::processEvents();
            auto* liste = finde<QComboBox>(*w, "ComboBox1");
            const int index = liste->findText(Vereine[0]);
            // findText() gives -1 for a missing name, and setting that index would merely clear
            // the selection.
            ASSERT_GE(index, 0);
            liste->setCurrentIndex(index);
            // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
            // user; it is emitted by hand so that the view reacts as it would to a click.
            emit liste->activated(index);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // A hidden grid counts as no rows, so rows that nobody can see do not satisfy the
            // check.
            zeilen = grid->isVisible() ? grid->RowCount() - 1 : 0;
            // Six bands of 15 minutes cover the 90 minutes. The temporary behind constData() lives
            // until the end of the whole expression, long enough for the lookup.
            for (int b = 1; b <= 6; ++b) baender << finde<QLabel>(*w, QStringLiteral("LabelSumme%1").arg(b).toLatin1().constData())->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ToreMinutenTakt)->isEnabled());
        haupt.aktion(Befehl::ToreMinutenTakt)->trigger();
        ASSERT_EQ(takt.treffer(), 1);
        EXPECT_EQ(zeilen, 1) << "the match with details";
        // Minute 17 lies in 16 to 30, hence the 1 in second place. The bands add up to 1 although
        // the club scored 3 goals.
        EXPECT_EQ(baender, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

// The league's goals season by season: the road's season with its 4 goals; and the club with
// most goals of the season: the first club with its 3.
void zeigeToreDerLiga(TLigaHaupt& haupt) {
    {
        QStringList zeile;
        ModalHelfer<TLigaToreHistory> historie([&](TLigaToreHistory* w) {
            // The computation waits for its timer; it is let run at once.
            auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            ASSERT_NE(timer, nullptr);
            timer->start(0);
            while (timer->isActive()) QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            // Cells and total go into one list, so a single comparison covers them in order and a
            // failure prints them together.
            zeile << grid->Cells(0, 1).trimmed() << grid->Cells(1, 1).trimmed();
            zeile << finde<QLabel>(*w, "LabelToreGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaToreHistorie)->isEnabled());
        haupt.aktion(Befehl::LigaToreHistorie)->trigger();
        ASSERT_EQ(historie.treffer(), 1);
        // Season, its goals, and the total over the seasons; with one season listed the last two
        // agree.
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), QStringLiteral("4"), QStringLiteral("4")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
    {
        QStringList zeile;
        ModalHelfer<TLigaMeistenSaisonTore> liste([&](TLigaMeistenSaisonTore* w) {
            // Some views compute when they are activated, not from a timer, so this one is made
            // the active window and its events are run before the grid is read.
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 0; c <= 3; ++c) zeile << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaMeistenSaisonTore)->isEnabled());
        haupt.aktion(Befehl::LigaMeistenSaisonTore)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        // Season, rank, club and goals, in the order of columns 0 to 3.
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), QStringLiteral("1."), Vereine[0], QStringLiteral("3")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

// The goals of the first club season by season: the road's season with its 3 goals.
void zeigeToreDesVereins(TLigaHaupt& haupt) {
    {
        QStringList zeile;
        ModalHelfer<TLigaToreHistoryVerein> historie([&](TLigaToreHistoryVerein* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(Vereine[0]);
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            // The grid is read straight after this signal, with no event round between: the view
            // has to fill it while handling the signal.
            emit vereine->activated(index);
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            zeile << grid->Cells(0, 1).trimmed() << grid->Cells(1, 1).trimmed();
            zeile << finde<QLabel>(*w, "LabelToreGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaToreHistorieVerein)->isEnabled());
        haupt.aktion(Befehl::LigaToreHistorieVerein)->trigger();
        ASSERT_EQ(historie.treffer(), 1);
        // The club's own goals alone count here: 3 of the 4 that the league's view shows for the
        // same season.
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), QStringLiteral("3"), QStringLiteral("3")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

// The club player chronicle of the first club: the player with his one game and his goal.
void zeigeSpielerchronik(TLigaHaupt& haupt) {
    {
        QStringList zeile;
        ModalHelfer<TMannschaftSpielerChronik> chronik([&](TMannschaftSpielerChronik* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            emit verein->activated(verein->currentIndex());
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            // Reading starts at column 1; column 0 is not checked.
            for (int c = 1; c <= 5; ++c) zeile << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::VereinSpielerChronik)->isEnabled());
        haupt.aktion(Befehl::VereinSpielerChronik)->trigger();
        ASSERT_EQ(chronik.treffer(), 1);
        // Name, an empty second column, one game, one goal, and the season 2005/06 written as a
        // span of calendar years.
        EXPECT_EQ(zeile, QStringList({QStringLiteral("Völler, Rudi"), QString(), QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("2005 - 2006")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

// The highest wins of the league: the road's 3:1, won by two goals.
void zeigeHoechsteSiege(TLigaHaupt& haupt) {
    {
        QStringList zeile;
        int differenz = 0;
        ModalHelfer<TLigaHoechstenSiege> siege([&](TLigaHoechstenSiege* w) {
            // The computation waits for its timer; it is let run at once.
            auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            ASSERT_NE(timer, nullptr);
            timer->start(0);
            while (timer->isActive()) QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // The 0:0 has no winner and adds no row, which leaves the headings and the 3:1.
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 0; c <= 2; ++c) zeile << grid->Cells(c, 1).trimmed();
            // The margin comes from the window's own statistics, as the three cells read above do
            // not contain it; it must be fetched before the window is closed.
            differenz = w->Statistik().HoleZeile(1).Differenz;
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaHoechsteSiege)->isEnabled());
        haupt.aktion(Befehl::LigaHoechsteSiege)->trigger();
        ASSERT_EQ(siege.treffer(), 1);
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), Vereine[0] + QStringLiteral(" - ") + Vereine[1],
                                      QStringLiteral("3:1")}));
        // 3 - 1 = 2.
        EXPECT_EQ(differenz, 2);
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
}

}  // namespace endezuende
