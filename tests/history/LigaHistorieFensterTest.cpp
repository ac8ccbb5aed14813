// The windows of the league's history and of the club with most goals per season, offscreen on
// generated leagues: each opens from its menu command and fills after its wait, the totals and
// the sort choice, Saison Info asking between two leagues and then opening the season view of
// the chosen league and season, its button disabled while that view is not registered, the
// chart from "&Grafik", and the club's fixtures from the club with most goals.

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "AllzeitLiga.h"
#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "history/LigaHistorieForm.h"
#include "history/LigaHistoryGrafikForm.h"
#include "history/LigaMeistenSaisonToreForm.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectLigaForm.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

// Lets the deferred computation of a shown history window run now.
void rechneJetzt(QWidget& w) {
    // Restarting the timer with an interval of zero replaces the wait, and it fires on the next
    // pass of the event loop. The loop ends only when the timer is no longer active, so the timer
    // has to stop after firing. A failed ASSERT leaves just this helper, and the calling test goes
    // on.
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    timer->start(0);
    while (timer->isActive()) QApplication::processEvents();
}

class LigaHistorieFensterTest : public AllzeitLiga {
protected:
    // The base class goes first, since the fixture files are written below its temporary
    // directory. The season files must all be written before oeffne opens the league. The yellow
    // cards are 3, 5 and 4 for league 001, and 6 for league 002.
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(3);
        saison("2001/02").spieltag(1, {.zuschauer = 5000, .gelb = 3, .elfmeter = 1}).schreibe();
        saison("2002/03").spieltag(1, {.zuschauer = 7000, .gelb = 5}).schreibe();
        saison("2003/04").spieltag(1, {.zuschauer = 6000, .gelb = 4, .verschossen = 2}).schreibe();
        // A second league in the same directory with a single season, tied to league 001 by
        // stammExt. It makes 2001/02 the one season held by two leagues, which the totals and the
        // league question rely on.
        sued = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 9, .ligaName = "Testliga Nord",
                                              .ligaExt = "002", .spielerProVerein = 16, .details = false,
                                              .stammExt = "001"});
        fixtur::SaisonFixtur(sued.datenPfad, "2001/02", "002").spieltag(1, {.gelb = 6}).schreibe();
        oeffne();
    }
    TestLiga::Daten sued;
    MeldungsRecorder meldungen;
};

TEST_F(LigaHistorieFensterTest, EachMenuEntryOpensItsViewThatFillsAfterItsWait) {
    struct Fall {
        Befehl befehl;
        const char* name;
        // For 2003/04 these are 6000 spectators written with a thousands dot, 2 penalties in total
        // although both were missed, and 4 yellow cards. An empty text means that the cell is not
        // compared.
        QString zelle;  // grid row 1 column 1, item 1 (newest season first)
    };
    const Fall faelle[] = {
        {Befehl::LigaZuschauerHistorie, "LigaZuschauerHistory", QStringLiteral("6.000")},
        {Befehl::LigaElfmeterHistorie, "LigaElfmeterHistory", QStringLiteral("2")},
        {Befehl::LigaKartenHistorie, "LigaKartenHistory", QStringLiteral("4")},
        {Befehl::LigaToreHistorie, "LigaToreHistory", QString()},
    };
    // Kept so that the variable can be put back after the main window is gone.
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        // The inner block destroys the main window while the register it was given still exists,
        // and before the environment is restored.
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        oeffne();
        PruefeDatenVerfuegbarkeit();
        // The menu is refreshed after the league is open and its data has been checked; the loop
        // then expects each entry to be enabled.
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            QString zelle;
            QString warten;
            bool grafik = false;
            // Has to exist before the trigger, which returns only after the modal window has
            // closed. The callback runs while the window is open and copies what is needed into
            // the locals, because the window cannot be asked afterwards.
            ModalHelfer<TStatistikAnsicht> fenster([&](TStatistikAnsicht* w) {
                EXPECT_EQ(w->objectName(), QString::fromLatin1(f.name));
                // Read before the computation runs, as this is the text shown during the wait.
                warten = finde<QLabel>(*w, "LabelInfoMsg1")->text();
                rechneJetzt(*w);
                auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
                EXPECT_TRUE(grid->isVisible());
                // One header row and three seasons: 2001/02 takes a single row although two
                // leagues hold it.
                EXPECT_EQ(grid->RowCount(), 4);
                // Cells takes the column first and then the row, so this is the season column of
                // the first data row.
                EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("2003/04"));
                zelle = grid->Cells(1, 1).trimmed();
                EXPECT_EQ(finde<QLabel>(*w, "LabelLiga")->text(), QStringLiteral("Testliga"));
                grafik = finde<QPushButton>(*w, "GrafikButton")->isEnabled();
                w->reject();
            });
            befehl->trigger();
            ASSERT_EQ(fenster.treffer(), 1);
            EXPECT_TRUE(warten.contains(QStringLiteral("Bitte warten !")));
            if (!f.zelle.isEmpty()) {
                EXPECT_EQ(zelle, f.zelle);
            }
            EXPECT_TRUE(grafik);
            // Closing the view must leave no saved league state behind and the open season
            // unchanged.
            EXPECT_EQ(LigaControlTiefe(), 0);
            EXPECT_EQ(LigaControl.Saison.str(), "2003/04");
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(LigaHistorieFensterTest, CardsTotalsSortAndTheChart) {
    TLigaKartenHistory w;
    w.show();
    rechneJetzt(w);
    // 3 + 5 + 4 from league 001 and 6 from league 002.
    EXPECT_EQ(finde<QLabel>(w, "LabelGelbGesamt")->text(), QStringLiteral("18"));
    EXPECT_EQ(finde<QGroupBox>(w, "GroupBox1")->title(), QStringLiteral("Gesamt ..."));
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    // "Gelbe Karten": 2001/02 with both leagues' 3 + 6.
    auto* sortierung = finde<RadioGruppe>(w, "RadioGroup1");
    // The radio group counts from zero, so index 2 is sort item 3. The seasons then follow with 9,
    // 5 and 4 cards.
    sortierung->SetItemIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("2001/02"));
    EXPECT_EQ(grid->Cells(1, 1).trimmed(), QStringLiteral("9"));

    int modus = 0;
    int sortiert = 0;
    ModalHelfer<TLigaHistoryGrafik> grafik([&](TLigaHistoryGrafik* g) {
        modus = g->Grafik().Modus();
        sortiert = g->Grafik().Daten().Zeilen.empty() ? 0 : 1;
        g->reject();
    });
    klicke(w, "GrafikButton");
    ASSERT_EQ(grafik.treffer(), 1);
    EXPECT_EQ(modus, 6);
    w.reject();
}

TEST_F(LigaHistorieFensterTest, SaisonInfoAsksBetweenTwoLeaguesAndOpensTheSeasonView) {
    // An empty handler stands for a command that is not registered. The register is shared by the
    // whole program, so the test clears the entry again at its end.
    Befehlsregister().registriere(Befehl::KartenUeberblick, {});
    TLigaKartenHistory w;
    w.show();
    rechneJetzt(w);
    auto* info = finde<QPushButton>(w, "SaisonInfoButton");
    EXPECT_FALSE(info->isEnabled()) << "the season view is not registered";
    w.reject();

    std::vector<std::string> geoeffnet;
    // Records the state at the moment of the call. The season is noted from LigaControl and from
    // SaisonDaten, so the entry matches only if both were switched to the chosen season.
    Befehlsregister().registriere(Befehl::KartenUeberblick, [&geoeffnet](QWidget*) {
        geoeffnet.push_back(LigaControl.LigaExt.str() + " " + LigaControl.Saison.str() + " " +
                            SaisonDaten.Saison.str());
        return false;
    });
    // A new window, built after the handler was registered, to see the button enabled.
    TLigaKartenHistory v;
    v.show();
    rechneJetzt(v);
    auto* grid = finde<TMyStringGrid>(v, "MyStringGrid1");
    ASSERT_TRUE(finde<QPushButton>(v, "SaisonInfoButton")->isEnabled());
    // With the newest season first, rows 1 to 3 are 2003/04, 2002/03 and 2001/02.
    grid->SetRow(3);  // 2001/02, held by both leagues
    ModalHelfer<TSelectLiga> auswahl([](TSelectLiga* s) {
        EXPECT_EQ(s->Modus, 1);
        EXPECT_EQ(s->Eintrag1.LigaExt.str(), "001");
        EXPECT_EQ(s->Eintrag2.LigaExt.str(), "002");
        // Chooses the second entry, so the recorded league must be 002 and not the open league
        // 001.
        klicke(*s, "Liga2Radio");
        klicke(*s, "OkButton");
    });
    klicke(v, "SaisonInfoButton");
    ASSERT_EQ(auswahl.treffer(), 1);
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], "002 2001/02 2001/02");

    // Cancelling the choice opens nothing.
    ModalHelfer<TSelectLiga> abbruch([](TSelectLiga* s) { klicke(*s, "AbbruchButton"); });
    klicke(v, "SaisonInfoButton");
    ASSERT_EQ(abbruch.treffer(), 1);
    // Still the one call from before, so the handler did not run again.
    EXPECT_EQ(geoeffnet.size(), 1u);

    // One league holds 2002/03: no question.
    grid->SetRow(2);
    // No helper waits for a dialog here; the view must open directly with league 001.
    klicke(v, "SaisonInfoButton");
    ASSERT_EQ(geoeffnet.size(), 2u);
    EXPECT_EQ(geoeffnet[1], "001 2002/03 2002/03");
    v.reject();
    // The handler last saw 2002/03 and before that league 002, so both values show that closing
    // restores the state.
    EXPECT_EQ(LigaControl.LigaExt.str(), "001");
    EXPECT_EQ(LigaControl.Saison.str(), "2003/04") << "closing gives the open season back";
    Befehlsregister().registriere(Befehl::KartenUeberblick, {});
}

TEST_F(LigaHistorieFensterTest, TheClubWithMostGoalsOpensTheClubsFixtures) {
    // Takes the place of the club fixtures service and records its calls, so no fixtures window
    // opens.
    DienstAttrappe<VereinsAufruf> spielplan(Befehlsregister().MannschaftSpielplan);
    TLigaMeistenSaisonTore w;
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(grid->isVisible());
    // With the header that makes five rows. Unlike in the history views, 2001/02 has a row for
    // each league here.
    EXPECT_EQ(grid->RowCount(), 5) << "three seasons of the league, one of its related league";
    grid->SetRow(1);
    // The statistics use the same row number as the grid. The club is read before the click, to be
    // compared with the one passed on.
    const std::uint16_t verein = w.Statistik().HoleZeile(1).VereinsNummer;
    klicke(w, "SaisonInfoButton");
    ASSERT_EQ(spielplan.aufrufe.size(), 1u);
    EXPECT_EQ(spielplan.aufrufe[0].VereinsNummer, verein);
    w.reject();
    EXPECT_EQ(LigaControl.Saison.str(), "2003/04");
}

}  // namespace
