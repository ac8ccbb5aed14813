// The spectators per club, one club's spectators, its chart and the goals per 15-minute band
// offscreen on generated leagues whose detail files are built byte by byte: the three menu
// commands open their windows; "&Detail Info" opens the chosen club's spectators with the club
// locked; a preset club that the season does not have leaves the list open with its message;
// "&Spiel Info" of both club views opens a promotion round's match in the round's own league at
// its own matchday; the chart hides its balance button for a club with home matches only.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "seasonstats/SaisonStatistikGrafikForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerMannschaftForm.h"
#include "seasonstats/SaisonZuschauerTabelleForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using fixtur::tor;

// Drives the real windows on one generated season and reads back what they show. SetUp writes a
// single home match with details into the group and another into the promotion round, then opens
// the season, so the expected totals, row counts and match numbers follow from those two records.
// The helpers find child widgets by object name and bring a view to its computed state before a
// test looks at it. Calls to other windows are caught by service doubles whose callbacks run while
// the call is still open, which is where the league switched to can be seen.
TMyStringGrid* grid(const QWidget& w, const char* name = "MyStringGrid1") {
    return w.findChild<TMyStringGrid*>(QString::fromLatin1(name));
}
QPushButton* knopf(const QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
QComboBox* vereinsListe(const QWidget& w) { return w.findChild<QComboBox*>(QStringLiteral("ComboBox1")); }
// A view that computes behind its timer: computed now.
template <typename Ansicht>
void rechneJetzt(Ansicht& w) {
    // Pending show events are delivered first, as they may start the timer or already let it fire.
    QApplication::processEvents();
    QApplication::processEvents();
    auto* timer = w.template findChild<QTimer*>(QStringLiteral("Timer1"));
    // A timer still running means the result is outstanding, so its handler is called directly
    // instead of waiting. A stopped or missing timer leaves the view as it is.
    if (timer && timer->isActive()) w.Timer1Timer();
}
// The text must match a list entry exactly, so a caller passes a name cut to 40 characters where
// the list holds cut names. The assertion ends this helper but not the calling test.
void waehle(QComboBox* liste, const QString& name) {
    const int index = liste->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    liste->setCurrentIndex(index);
    // Setting the index from code does not emit activated in Qt, which reports user choices, so
    // the signal is sent by hand for handlers connected to it.
    emit liste->activated(index);
}

// "2. Bundesliga Nord" 1991/92 of 12 clubs with its promotion round: the first club's first
// home match of the group and its first match of the round have details.
class ZuschauerFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                              .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                              .aufstiegsrundeExt = "011"});
        ASSERT_EQ(liga.runden.size(), 1u);
        verein = liga.vereine[0];
        // Takes the first played home match in the order of the generated list. If none is found,
        // gruppe keeps spielnummer 0, which the assertion below catches; runde is searched the
        // same way in the round's own list.
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.spielstatus == 1 && s.heim == verein) {
                gruppe = s;
                break;
            }
        }
        for (const TestLiga::Spiel& s : liga.runden[0].spiele) {
            if (s.spielstatus == 1 && s.heim == verein) {
                runde = s;
                break;
            }
        }
        ASSERT_NE(gruppe.spielnummer, 0);
        ASSERT_NE(runde.spielnummer, 0);
        // The two records give 4321 + 765 = 5086 spectators in 2 home matches, an average of 2543.
        // Their goals, at 10 and 80, fall into the first and the sixth quarter hour.
        fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010")
            .spiel(gruppe.spielnummer, 4321, {tor(verein, 1, 1, 10)})
            .schreibe();
        fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "011")
            .spiel(runde.spielnummer, 765, {tor(verein, 1, 1, 80)})
            .schreibe();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, "1991/92"));
        andere.show();
    }
    void TearDown() override {
        // Season, league list and base path are globals that outlive the fixture. They are reset
        // here, before the member tmp removes its directory.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QString name() const { return VereinsName(verein); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::uint16_t verein = 0;
    TestLiga::Spiel gruppe{};
    TestLiga::Spiel runde{};
    QWidget andere;
};

TEST_F(ZuschauerFensterTest, EachMenuCommandOpensItsWindow) {
    // The variable points at the temporary directory while the main window exists and gets its
    // earlier value back after the inner block has destroyed that window.
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, "1991/92"));
        // The availability check runs before the menu is updated, because the loop below expects
        // the three actions to be enabled for this season's data.
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        struct Fall {
            Befehl befehl;
            const char* titel;
            int zeilen;  // grid rows shown; 0: the grid waits for a club
        };
        const Fall faelle[] = {
            {Befehl::ZuschauerTabelle, "Saison Zuschauertabelle ", 12},
            {Befehl::ZuschauerVerein, "Saison Zuschauerstatistik pro Verein", 0},
            {Befehl::ToreMinutenTakt, "Tore im Minutentakt einer Mannschaft", 0},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.titel);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            QString titel;
            // Starts at -1 so that a callback that did not run cannot be mistaken for a grid still
            // waiting for a club, which gives 0.
            int zeilen = -1;
            QString erste;
            // The helper must exist before the trigger: the lambda gets the opened window, reads
            // it and closes it with reject, so that control can come back to the test.
            ModalHelfer<TStatistikAnsicht> fenster([&](TStatistikAnsicht* w) {
                QApplication::processEvents();
                QApplication::processEvents();
                // The table view is the one of the three that fills its grid without a chosen
                // club, so its pending computation is finished before the rows are counted.
                if (auto* k = qobject_cast<TSaisonZuschauerTabelle*>(w)) rechneJetzt(*k);
                titel = w->windowTitle();
                TMyStringGrid* g = w->findChild<TMyStringGrid*>();
                // Row 0 is the header, so 13 grid rows count as 12 clubs.
                zeilen = g->isVisible() ? g->RowCount() - 1 : 0;
                erste = zeilen > 0 ? g->Cells(1, 1) : QString();
                w->reject();
            });
            befehl->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            EXPECT_EQ(titel, QString::fromUtf8(f.titel));
            EXPECT_EQ(zeilen, f.zeilen);
            // Checked after each window, so that a context left open by one command is not carried
            // into the next case.
            EXPECT_EQ(LigaControlTiefe(), 0);
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(ZuschauerFensterTest, DetailInfoOpensTheClubsSpectatorsWithTheClubLocked) {
    DienstAttrappe<VereinsAufruf> mannschaft(Befehlsregister().SaisonZuschauerMannschaft);
    bool gesperrt = true;
    QString gewaehlt;
    int zeilen = 0;
    // Stands in for the service: it opens the real club view with the club number it was handed.
    // The state is copied into locals because w2 is gone once the callback ends.
    mannschaft.waehrendOffen = [&](const VereinsAufruf& a) {
        TSaisonZuschauerMannschaft w2;
        w2.SetzeVerein(a.VereinsNummer);
        w2.show();
        QApplication::processEvents();
        gesperrt = !vereinsListe(w2)->isEnabled();
        gewaehlt = vereinsListe(w2)->currentText();
        zeilen = grid(w2, "StringGrid1")->isVisible() ? grid(w2, "StringGrid1")->RowCount() - 1 : 0;
        w2.reject();
    };
    TSaisonZuschauerTabelle w;
    w.show();
    rechneJetzt(w);
    ASSERT_TRUE(grid(w)->isVisible());
    // Sorted by total: the only club with spectators comes first.
    w.findChild<QRadioButton*>(QStringLiteral("RadioButtonZuschauerGesamt"))->click();
    QApplication::processEvents();
    // The first column holds the name cut to 40 characters. The total is 4321 + 765 = 5086,
    // written with a thousands point and trimmed because the cell is padded on the left.
    EXPECT_EQ(grid(w)->Cells(1, 1), name().left(40));
    EXPECT_EQ(grid(w)->Cells(3, 1).trimmed(), QStringLiteral("5.086"));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg2"))->isVisible());
    ASSERT_TRUE(knopf(w, "DetailInfoButton")->isEnabled());
    // The selected row decides which club the button hands over; row 1 is the club with the
    // spectators after the sort.
    grid(w)->SetRow(1);
    klicke(w, "DetailInfoButton");
    // Asserted before the results are read: gesperrt starts as true and says something only if the
    // callback has run.
    ASSERT_EQ(mannschaft.aufrufe.size(), 1u);
    EXPECT_EQ(mannschaft.aufrufe[0].VereinsNummer, verein);
    EXPECT_TRUE(gesperrt);
    EXPECT_EQ(gewaehlt, name());
    EXPECT_EQ(zeilen, 2) << "its group match and its round match";
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(ZuschauerFensterTest, APresetClubNotInTheSeasonLeavesTheListOpen) {
    // Created before the window, since the message comes while the view is being shown.
    MeldungsRecorder meldungen;
    TSaisonZuschauerMannschaft w;
    w.SetzeVerein(9999);
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(vereinsListe(w)->isEnabled());
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Sie müssen einen Mannschaft auswählen."));
    EXPECT_FALSE(grid(w, "StringGrid1")->isVisible());
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(ZuschauerFensterTest, SpielInfoOfBothClubViewsOpensTheRoundsMatchInItsOwnLeague) {
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    // Filled in step with ansicht.aufrufe, so the same index gives a call and the league that was
    // open during it.
    std::vector<QString> ligen;
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) { ligen.push_back(LigaControl.LigaExt.q()); };
    {
        TSaisonZuschauerMannschaft w;
        w.SetzeVerein(verein);
        w.show();
        QApplication::processEvents();
        TMyStringGrid* g = grid(w, "StringGrid1");
        ASSERT_TRUE(g->isVisible());
        ASSERT_EQ(g->RowCount(), 3);
        // Twelve clubs play 2 * 11 = 22 matchdays, so the round's matchday m is listed as 22 + m;
        // its first one would read "23.".
        EXPECT_EQ(g->Cells(0, 2), QString::number(22 + runde.spieltag) + u'.');
        EXPECT_TRUE(g->Cells(1, 2).endsWith(QStringLiteral("  (Aufstiegsrunde)")));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelGesamtHeim"))->text(), QStringLiteral("5.086"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelZuschauerHeim"))->text(), QStringLiteral("2.543"));
        // Row 2 is the round match. The call must carry the matchday within the round, not the
        // displayed 22 + m, as it is looked up in league 011.
        g->SetRow(2);
        klicke(w, "SpielInfoButton");
        ASSERT_EQ(ansicht.aufrufe.size(), 1u);
        EXPECT_EQ(ansicht.aufrufe[0].Spieltag, runde.spieltag) << "the round's own matchday";
        EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, runde.spielnummer);
        EXPECT_EQ(ligen[0], QStringLiteral("011"));
        EXPECT_EQ(LigaControl.LigaExt.q(), QStringLiteral("010")) << "the base league is back";
        EXPECT_EQ(g->RowCount(), 3) << "the list stays";

        // The chart: home matches only, no balance button.
        TSaisonStatistikGrafik grafik(w.Statistik(), name(), &w);
        grafik.show();
        QApplication::processEvents();
        EXPECT_FALSE(knopf(grafik, "BilanzButton")->isVisible());
        // Row 0 plus one row for each of the two home matches.
        EXPECT_EQ(grafik.Grafik().Daten().Zeilen.size(), 3u);
        grafik.reject();
        w.reject();
    }
    {
        TSaisonToreMinutenTaktMannschaft w;
        w.show();
        QApplication::processEvents();
        waehle(vereinsListe(w), name().left(40));
        QApplication::processEvents();
        ASSERT_TRUE(grid(w)->isVisible());
        ASSERT_EQ(grid(w)->RowCount(), 3);
        // The goal at 10 counts in band 1 (up to minute 15), the one at 80 in band 6 (from minute
        // 76).
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSumme1"))->text(), QStringLiteral("1"));
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSumme6"))->text(), QStringLiteral("1"));
        // Both rows are opened in turn, so the view has to return to league 010 after a call
        // before the next row is used.
        for (const int zeile : {1, 2}) {
            grid(w)->SetRow(zeile);
            klicke(w, "SpielInfoButton");
        }
        // The double is shared with the first block, so call 0 is from there and the two clicks
        // here are calls 1 and 2.
        ASSERT_EQ(ansicht.aufrufe.size(), 3u);
        EXPECT_EQ(ansicht.aufrufe[1].SpielNummer, gruppe.spielnummer);
        EXPECT_EQ(ansicht.aufrufe[1].Spieltag, gruppe.spieltag);
        EXPECT_EQ(ligen[1], QStringLiteral("010"));
        EXPECT_EQ(ansicht.aufrufe[2].SpielNummer, runde.spielnummer);
        EXPECT_EQ(ansicht.aufrufe[2].Spieltag, runde.spieltag) << "the round's own matchday";
        EXPECT_EQ(ligen[2], QStringLiteral("011"));
        w.reject();
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
}

}  // namespace
