// The three windows of a player's incidents, offscreen with real widgets: each opened through its
// service lists the matches; "Spiel &Info" opens the chosen row's match in the match view with
// that row's league and season loaded, and stays disabled without a match view or rows.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SpielerEreignisLiga.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "players/Fensterregistrierung.h"
#include "players/SpielerEigentoreUeberblickForm.h"
#include "players/SpielerElfmeterUeberblickForm.h"
#include "players/SpielerPlatzverweiseUeberblickForm.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/ModalHelfer.h"

namespace {

using fixtur::fehlschuss;
using fixtur::karte;
using fixtur::tor;
using Zaehler = fixtur::KaderZaehler;

template <class T>
T* kind(const QWidget& w, const char* name) {
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// The player as the all-time lists hand him over.
template <class Aufruf>
Aufruf spielerAufruf(std::uint16_t nummer, const QString& saison) {
    // The three request types share these field names, so one template serves them. Using the same
    // season as first and last limits the search to that season.
    Aufruf a;
    a.SpielerNummer = nummer;
    a.Nachname = QStringLiteral("Alt");
    a.Vorname = QStringLiteral("Hans");
    a.ErsteSaison = saison;
    a.LetzteSaison = saison;
    return a;
}

class SpielerEreignisFenster : public SpielerEreignisLiga {
protected:
    void SetUp() override {
        SpielerEreignisLiga::SetUp();
        // The register is shared by the whole process, so it is copied before the windows are
        // registered and TearDown can undo that as well as any change a test makes.
        vorher_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereSpielerFenster(Befehlsregister());
        erzeuge(3);
        const std::uint16_t a = verein(0), b = verein(1), c = verein(2);
        // 2002/03: two own goals in match 1, a red card in match 3, a penalty converted and one
        // missed in match 5 (matchday 3).
        schreibeSpieltage("2002/03", {{{1, a, b, 0, 2}}, {{3, c, a, 0, 0}}, {{5, a, c, 1, 1}}});
        // The squad counters agree with the details below: two own goals, one converted and one
        // missed penalty, one red card. The scores agree too: in match 5 the penalty and the goal
        // of club c make 1:1, while the miss adds nothing.
        dateien("2002/03")
            .kader('A', a, Spieler, Zaehler{.eigentore = 2, .elfmetertore = 1, .verschossen = 1, .rot = 1})
            .spiel(1, 0, {tor(a, Spieler, 99, 10), tor(a, Spieler, 99, 20)})
            .spiel(3, 0, {karte(a, Spieler, 1, 44)})
            .spiel(5, 0, {tor(a, Spieler, 3, 10), fehlschuss(a, Spieler, 60), tor(c, 700, 1, 70)})
            .schreibe();
        oeffne();
    }
    void TearDown() override {
        Befehlsregister() = *vorher_;
        SpielerEreignisLiga::TearDown();
    }

    std::unique_ptr<BefehlsRegister> vorher_;
    const QString saison = QStringLiteral("2002/03");
};

TEST_F(SpielerEreignisFenster, TheOwnGoalServiceListsTheGoalsAndOpensTheMatchInItsSeason) {
    ASSERT_TRUE(Befehlsregister().hatSpielerEigentore());
    // Has to exist before the window opens, since the info button stays disabled when no match
    // view is registered.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    QString geladeneSaison;
    // The season is noted while the match view is open. After the call returns, the previously
    // open season is loaded again and this could no longer be seen.
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) { geladeneSaison = SaisonDaten.Saison.q(); };
    // Counts the runs of the callback. Without it the test would pass its inner checks simply
    // because no window ever appeared.
    int fenster = 0;
    ModalHelfer<TSpielerEigentoreUeberblick> helfer([&](TSpielerEigentoreUeberblick* w) {
        ++fenster;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Spieler Eigentore Überblick"));
        // Called by hand to fill the list at once instead of waiting for the timer.
        w->Timer1Timer();
        EXPECT_TRUE(w->Ermittelt());
        EXPECT_EQ(kind<QGroupBox>(*w, "GroupBox1")->title(), QStringLiteral("Eigentore Alt, Hans"));
        EXPECT_FALSE(kind<QLabel>(*w, "LabelInfoMsg")->isVisible());
        auto* grid = kind<TMyStringGrid>(*w, "StringGrid1");
        EXPECT_TRUE(grid->isVisible());
        // One heading row plus one row for each of the two own goals.
        ASSERT_EQ(grid->RowCount(), 3);
        EXPECT_EQ(grid->Cells(3, 0), QStringLiteral("zum..."));
        EXPECT_EQ(grid->Cells(0, 1), saison);
        // His club plays at home, so his own goals count for the guests and the score runs 0:1,
        // then 0:2.
        EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("  0:1"));
        EXPECT_EQ(grid->Cells(3, 2), QStringLiteral("  0:2"));
        // Starts at row 0, so the headings have to fit their columns as well.
        for (int zeile = 0; zeile < grid->RowCount(); ++zeile) {
            for (int spalte = 0; spalte < grid->ColCount(); ++spalte) {
                EXPECT_TRUE(grid->TextPasst(spalte, zeile)) << spalte << "," << zeile << " "
                                                            << grid->Cells(spalte, zeile).toStdString();
            }
        }
        auto* info = kind<QPushButton>(*w, "SpielInfoButton");
        EXPECT_TRUE(info->isEnabled());
        // Row 2 is the second own goal, which belongs to the same match as row 1, so matchday 1
        // and match 1 are expected below.
        grid->SetRow(2);
        info->click();
        kind<QPushButton>(*w, "ZurueckButton")->click();
    });
    Befehlsregister().oeffneSpielerEigentore(nullptr, spielerAufruf<SpielerEigentoreAufruf>(Spieler, saison));
    EXPECT_EQ(fenster, 1);
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 1);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, 1);
    EXPECT_EQ(geladeneSaison, saison) << "the row's season is loaded for the match view";
    // The open season is the last one generated, not 2002/03, so this fails if the switch made for
    // the match view is not undone.
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back())) << "the open season is back";
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(SpielerEreignisFenster, ThePenaltyServiceShowsTheCombinedIconWithBothLegendsAndADoubleClickOpensTheMatch) {
    ASSERT_TRUE(Befehlsregister().hatSpielerElfmeter());
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    ModalHelfer<TSpielerElfmeterUeberblick> helfer([&](TSpielerElfmeterUeberblick* w) {
        EXPECT_FALSE(kind<QLabel>(*w, "LabelVerwElfmeter")->isVisible()) << "hidden at the start";
        w->Timer1Timer();
        EXPECT_EQ(kind<QGroupBox>(*w, "GroupBox1")->title(), QStringLiteral("Elfmeter Hans Alt"));
        auto* grid = kind<TMyStringGrid>(*w, "StringGrid1");
        // The converted and the missed penalty fell in the same match and therefore share one row
        // below the heading.
        ASSERT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("   3."));
        EXPECT_EQ(w->Scan().Symbol(1), QStringLiteral("ELFMETERSPEZIAL"));
        EXPECT_EQ(kind<QLabel>(*w, "LabelVerwElfmeter")->text(), QStringLiteral("verwandelte Elfmeter"));
        EXPECT_EQ(kind<QLabel>(*w, "LabelVersElfmeter")->text(), QStringLiteral("verschossene Elfmeter"));
        EXPECT_TRUE(kind<QLabel>(*w, "LabelVerwElfmeter")->isVisible());
        EXPECT_TRUE(kind<QLabel>(*w, "LabelVersElfmeter")->isVisible());
        EXPECT_TRUE(kind<QLabel>(*w, "ImageVerwElfm")->isVisible());
        EXPECT_TRUE(kind<QLabel>(*w, "ImageVersElfm")->isVisible());
        grid->SetRow(1);
        // Sends the grid's signal directly, so no mouse position is needed. The index takes the
        // row first: row 1, column 2. The row was selected beforehand.
        emit grid->doubleClicked(grid->model()->index(1, 2));
        kind<QPushButton>(*w, "ZurueckButton")->click();
    });
    Befehlsregister().oeffneSpielerElfmeter(nullptr, spielerAufruf<SpielerElfmeterAufruf>(Spieler, saison));
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 3);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, 5);
}

TEST_F(SpielerEreignisFenster, SpielInfoStaysDisabledWithoutAMatchView) {
    ASSERT_TRUE(Befehlsregister().hatSpielerPlatzverweise());
    // An empty handler removes the match view. This must happen before the window is opened, and
    // TearDown restores the register.
    Befehlsregister().SpielAnsicht.registriere({});
    ModalHelfer<TSpielerPlatzverweiseUeberblick> helfer([&](TSpielerPlatzverweiseUeberblick* w) {
        w->Timer1Timer();
        EXPECT_EQ(kind<QGroupBox>(*w, "GroupBox1")->title(), QStringLiteral("Platzverweise Hans Alt"));
        auto* grid = kind<TMyStringGrid>(*w, "StringGrid1");
        // The heading and the one red card from match 3. With a row present, the missing match
        // view is what keeps the button disabled.
        ASSERT_EQ(grid->RowCount(), 2);
        EXPECT_EQ(w->Scan().Symbol(1), QStringLiteral("RKARTE"));
        EXPECT_FALSE(kind<QPushButton>(*w, "SpielInfoButton")->isEnabled());
        auto* zurueck = kind<QPushButton>(*w, "ZurueckButton");
        EXPECT_TRUE(zurueck->isEnabled());
        zurueck->click();
    });
    Befehlsregister().oeffneSpielerPlatzverweise(nullptr,
                                                 spielerAufruf<SpielerPlatzverweiseAufruf>(Spieler, saison));
    // Shows that the callback really ran, as its checks would otherwise be skipped unnoticed.
    EXPECT_EQ(helfer.treffer(), 1);
}

TEST_F(SpielerEreignisFenster, SpielInfoStaysDisabledWhileTheListIsEmpty) {
    // A match view is registered here, so the empty list remains as the sole reason for a disabled
    // button.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    TSpielerPlatzverweiseUeberblick w;
    // This player has no entry in the squad written by SetUp, so the scan finds nothing for him.
    w.SetzeSpieler(spielerAufruf<SpielerPlatzverweiseAufruf>(Anderer, saison));
    auto* info = kind<QPushButton>(w, "SpielInfoButton");
    auto* zurueck = kind<QPushButton>(w, "ZurueckButton");
    EXPECT_FALSE(info->isEnabled()) << "until the list is filled";
    EXPECT_FALSE(zurueck->isEnabled()) << "until the list is filled";
    w.show();
    w.Timer1Timer();
    EXPECT_EQ(w.Scan().Zeilenanzahl(), 0);
    EXPECT_FALSE(info->isEnabled());
    // Calling the handler directly bypasses the disabled button. It must itself cope with having
    // no row and must not ask for a match.
    w.SpielInfoButtonClick();
    EXPECT_TRUE(ansicht.aufrufe.empty());
    EXPECT_TRUE(zurueck->isEnabled());
}

}  // namespace
