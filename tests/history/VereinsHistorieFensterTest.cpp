// The windows of one club's history offscreen on generated leagues: each opens from its menu
// command, computes once a club is chosen, Saison Info hands the club's number of the row's
// season to the season window's service (its button disabled while that service is missing),
// the spectators window joins the rows of another league and charts them in the chart of
// several leagues, and choosing no club gives the information box.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AllzeitLiga.h"
#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "history/LigaHistoryGrafikForm.h"
#include "history/VereinsHistorieForm.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

// Chooses the club of that text in the window's club list, as a click does.
void waehle(QWidget& w, const QString& text) {
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand. The window computes on that signal. An unknown text
    // ends only this helper, not the calling test.
    auto* vereine = finde<QComboBox>(w, "ComboBox1");
    const int index = vereine->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    vereine->setCurrentIndex(index);
    emit vereine->activated(index);
    QApplication::processEvents();
}

class VereinsHistorieFensterTest : public AllzeitLiga {
protected:
    void SetUp() override {
        AllzeitLiga::SetUp();
        // Replaces the league that the base class prepared; the row counts in the tests rest on
        // its three seasons.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 5, .ligaName = "Testliga",
                                              .ligaExt = "001", .spielerProVerein = 16});
        for (const std::string& s : liga.saisons) saison(s).spieltag(1, {}).schreibe();
        // A second league with the single season 1990/91, so joining it adds exactly one row to a
        // club's history.
        andere = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5, .ersteSaison = 1990,
                                                .ligaName = "Andere Liga", .ligaExt = "007", .spielerProVerein = 16});
        // The club file of the first league is copied over the second one's, so a club has the
        // same name and the same number in both. Without it the chosen club could not be found
        // again in the other league.
        schreibeDateiBytes(andere.datenPfad + QStringLiteral("Mannschaft.007"),
                           leseDateiBytes(liga.datenPfad + QStringLiteral("Mannschaft.001")));
        oeffne();
        name = VereinsName(verein(0));
    }
    TestLiga::Daten andere;
    QString name;
    MeldungsRecorder meldungen;
};

TEST_F(VereinsHistorieFensterTest, EachMenuEntryOpensItsWindowThatComputesForTheChosenClub) {
    struct Fall {
        Befehl befehl;
        const char* name;
        int zeilen;
    };
    const Fall faelle[] = {
        {Befehl::LigaZuschauerHistorieVerein, "LigaZuschauerHistoryVerein", 3},
        {Befehl::LigaElfmeterHistorieVerein, "LigaElfmeterHistoryVerein", 3},
        {Befehl::LigaToreHistorieVerein, "LigaToreHistoryVerein", 3},
        {Befehl::LigaKartenHistorieVerein, "LigaKartenHistoryVerein", 3},
    };
    // The variable points to the temporary folder while the main window lives and gets its old
    // value back after the inner block has destroyed that window.
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        // Opening the league, checking its data and updating the menu come in this order, because
        // the loop then expects each command to be enabled.
        oeffne();
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.name);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            int zeilen = 0;
            bool vorherSichtbar = true;
            // The helper has to be in place before the command is triggered: the window is modal,
            // so trigger() returns only once the callback has closed it with reject().
            ModalHelfer<TStatistikAnsicht> fenster([&](TStatistikAnsicht* w) {
                EXPECT_EQ(w->objectName(), QString::fromLatin1(f.name));
                auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
                vorherSichtbar = grid->isVisible();
                EXPECT_EQ(finde<QLabel>(*w, "LabelLiga")->text(), QStringLiteral("Testliga"));
                waehle(*w, name);
                // The row count includes the head row, hence minus one. A hidden grid counts as no
                // rows, which is what the cards window must show.
                if (grid->isVisible()) zeilen = grid->RowCount() - 1;
                EXPECT_EQ(LigaControlTiefe(), 1);
                w->reject();
            });
            befehl->trigger();
            ASSERT_EQ(fenster.treffer(), 1);
            // Starts as true, so the check can only pass if the callback ran and found the grid
            // hidden before a club was chosen.
            EXPECT_FALSE(vorherSichtbar);
            // The generated squads carry no counters before a recalculation: no cards.
            EXPECT_EQ(zeilen, f.befehl == Befehl::LigaKartenHistorieVerein ? 0 : f.zeilen);
            // While the window is open the depth is 1; closing it must take the saved state off
            // again and leave the last season open, or the next window would start from the wrong
            // one.
            EXPECT_EQ(LigaControlTiefe(), 0);
            EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(VereinsHistorieFensterTest, SaisonInfoHandsTheClubsNumberOfTheRowsSeasonToTheService) {
    {
        // The registered factory is kept, replaced by an empty one for this block and put back at
        // its end, because the registry is shared by all tests. The button must be disabled
        // although a club with rows is chosen.
        const auto vorher = Befehlsregister().MannschaftSpielplan.fabrik();
        Befehlsregister().MannschaftSpielplan.registriere({});
        TLigaToreHistoryVerein w;
        w.show();
        waehle(w, name);
        EXPECT_FALSE(finde<QPushButton>(w, "SaisonInfoButton")->isEnabled());
        w.reject();
        Befehlsregister().MannschaftSpielplan.registriere(vorher);
    }
    DienstAttrappe<VereinsAufruf> spielplan(Befehlsregister().MannschaftSpielplan);
    std::string geladen;
    // Notes the season that is open during the service's call. Looking afterwards would miss it if
    // the window had already gone back to its own season.
    spielplan.waehrendOffen = [&](const VereinsAufruf&) { geladen = LigaControl.Saison.str(); };
    TLigaToreHistoryVerein w;
    w.show();
    waehle(w, name);
    auto* info = finde<QPushButton>(w, "SaisonInfoButton");
    ASSERT_TRUE(info->isEnabled());
    // Sorted "Saison aufsteigend": row 1 is the first season.
    finde<RadioGruppe>(w, "RadioGroup1")->SetItemIndex(1);
    QApplication::processEvents();
    klicke(w, "SaisonInfoButton");
    ASSERT_EQ(spielplan.aufrufe.size(), 1u);
    // The call carries only the club's number; which season is meant is told by the open season,
    // so both are checked together.
    EXPECT_EQ(spielplan.aufrufe[0].VereinsNummer, verein(0));
    EXPECT_EQ(geladen, liga.saisons.front());
    // One level still belongs to the history window itself; it goes only when that window is
    // closed.
    EXPECT_EQ(LigaControlTiefe(), 1);
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(VereinsHistorieFensterTest, SpectatorsOfAllLeaguesAndTheirChartOfSeveralLeagues) {
    DienstAttrappe<VereinsAufruf> zuschauer(Befehlsregister().SaisonZuschauerMannschaft);
    TLigaZuschauerHistoryVerein w;
    w.show();
    auto* ligen = finde<RadioGruppe>(w, "RadioGroup2");
    // The caption is broken over lines to fit, so line feeds are turned into blanks before
    // comparing.
    EXPECT_EQ(ligen->knopf(0)->text().replace(u'\n', u' '),
              QStringLiteral("Zuschauerstatistik nur für die Testliga anzeigen."));
    // There is nothing to extend before a club is chosen, so the choice of leagues opens up only
    // afterwards.
    EXPECT_FALSE(ligen->isEnabled());
    waehle(w, name);
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    // Three seasons and the head row; with the other league's season it becomes five.
    ASSERT_EQ(grid->RowCount(), 4);
    ASSERT_TRUE(ligen->isEnabled());
    ligen->SetItemIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(grid->RowCount(), 5);
    // "Saison absteigend": the other league's 1990/91 last.
    EXPECT_EQ(grid->Cells(1, 4), QStringLiteral("1990/91"));
    EXPECT_EQ(grid->Cells(0, 4), QStringLiteral("Andere Liga"));
    // Row 2 has the same league as row 1, so its league cell stays blank; the name comes back only
    // where the league changes.
    EXPECT_EQ(grid->Cells(0, 2).trimmed(), QString());

    int modus = 0;
    ModalHelfer<TLigaHistoryGrafik> grafik([&](TLigaHistoryGrafik* g) {
        modus = g->Grafik().Modus();
        g->reject();
    });
    klicke(w, "GrafikButton");
    ASSERT_EQ(grafik.treffer(), 1);
    // Mode 3 is the chart of several leagues, chosen because the rows now come from two.
    EXPECT_EQ(modus, 3);

    // Saison Info of the other league's row opens its season with the club's number there.
    grid->SetRow(4);
    klicke(w, "SaisonInfoButton");
    ASSERT_EQ(zuschauer.aufrufe.size(), 1u);
    EXPECT_EQ(zuschauer.aufrufe[0].VereinsNummer, verein(0));
    // The call went to a season of the other league; afterwards the first league has to be the
    // open one again.
    EXPECT_EQ(LigaControl.LigaName.str(), "Testliga");
    w.reject();
}

TEST_F(VereinsHistorieFensterTest, ASortChosenBeforeTheClubOrdersTheRowsAsFoundLikeOneChosenAfterAnotherClub) {
    // No missed penalty anywhere: every row ties on "Verschossene Elfmeter", so the rows keep the
    // order they were found in, seasons ascending, whatever was chosen before.
    const QString anderer = VereinsName(verein(1));
    for (const bool vorherAndererVerein : {false, true}) {
        SCOPED_TRACE(vorherAndererVerein ? "after another club" : "sort first");
        TLigaElfmeterHistoryVerein w;
        w.show();
        if (vorherAndererVerein) waehle(w, anderer);
        // In the first pass no club is chosen yet, so the order is set while there are no rows;
        // the window has to remember it and apply it when the club's rows arrive.
        finde<RadioGruppe>(w, "RadioGroup1")->SetItemIndex(4);
        QApplication::processEvents();
        waehle(w, name);
        auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
        ASSERT_EQ(grid->RowCount(), 4);
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(grid->Cells(3, k).trimmed(), QStringLiteral("0"));
            // Row k is season k - 1 of the generated list, oldest first. Rows that had first been
            // put in descending order would show the newest season on top, as a tie moves nothing.
            EXPECT_EQ(grid->Cells(0, k).toStdString(), liga.saisons[static_cast<std::size_t>(k - 1)]);
        }
        w.reject();
    }
}

TEST_F(VereinsHistorieFensterTest, TheClubListTakesTheFocusAndAKeyChoosesAClubWhoseRowsTakeItThen) {
    // Functions instead of finished windows: each window is made only when its turn comes, so no
    // other one can hold the focus.
    const std::vector<std::function<std::unique_ptr<QDialog>()>> fenster = {
        [] { return std::make_unique<TLigaZuschauerHistoryVerein>(); },
        [] { return std::make_unique<TLigaElfmeterHistoryVerein>(); },
        [] { return std::make_unique<TLigaToreHistoryVerein>(); },
        [] { return std::make_unique<TLigaKartenHistoryVerein>(); },
    };
    for (const auto& neu : fenster) {
        const std::unique_ptr<QDialog> w = neu();
        SCOPED_TRACE(w->objectName().toStdString());
        w->show();
        QApplication::setActiveWindow(w.get());
        // Showing and activating a window queue further events, so several passes are made before
        // the focus is looked at.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        auto* liste = finde<QComboBox>(*w, "ComboBox1");
        EXPECT_EQ(QApplication::focusWidget(), liste) << "the club is chosen first";
        // The key goes to whatever has the focus, as for a user. From no selection it moves to
        // index 0, the first club, and counts as a choice, so the window computes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(liste->currentIndex(), 0);
        auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
        if (w->objectName() == QStringLiteral("LigaKartenHistoryVerein")) {
            // The generated squads carry no cards: no rows, the list keeps the focus.
            EXPECT_FALSE(grid->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), liste);
        } else {
            ASSERT_TRUE(grid->isVisible()) << "the first club's rows";
            EXPECT_EQ(QApplication::focusWidget(), grid);
            // The calculation has moved the focus to the grid; it is put back on the list so that
            // the Tab key is tried from there.
            liste->setFocus();
            QTest::keyClick(liste, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), grid) << "Tab goes from the club to its rows";
        }
        w->reject();
    }
}

TEST_F(VereinsHistorieFensterTest, NoClubChosenGivesTheInformationBox) {
    TLigaElfmeterHistoryVerein w;
    w.show();
    auto* vereine = finde<QComboBox>(w, "ComboBox1");
    // Index -1 is Qt's value for no selection. The signal is sent by hand with it, since a user
    // cannot choose an entry that does not exist.
    vereine->setCurrentIndex(-1);
    emit vereine->activated(-1);
    // The recorder collects the message text, so the test can compare it and go on without anyone
    // closing a box.
    ASSERT_EQ(meldungen.texte().size(), 1);
    EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Sie müssen einen Mannschaft auswählen."));
    w.reject();
}

}  // namespace
