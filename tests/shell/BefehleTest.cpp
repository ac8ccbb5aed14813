/*
 * Checks the tables behind the menus and tool buttons, and the register that opens a window for a
 * command. The table tests walk all indices and look at names, order and parents. The register
 * tests fill a BefehlsRegister of their own and read the optional that oeffne returns: empty for
 * an unregistered command, true after accept, false after reject or a cancelled matchday choice.
 * As oeffne blocks while a dialog is open, whatever closes that dialog has to be queued beforehand
 * or started by the dialog itself. Results are kept in statics or captured variables, because the
 * window is gone when oeffne returns.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QShowEvent>
#include <QTimer>
#include <set>
#include <string>

#include "app/Befehlsfenster.h"
#include "core/TSaisonDaten.h"
#include "shell/BefehlsRegister.h"
#include "shell/Befehle.h"

namespace {

TEST(Befehle, MenuTreeIsConsistentAndNamesAreUnique) {
    std::set<std::string> namen;
    std::vector<QString> menueLeiste;
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        const BefehlsEintrag& e = befehlsEintrag(b);
        EXPECT_TRUE(namen.insert(e.objektName).second) << e.objektName;
        if (e.art == BefehlsArt::Hauptmenue) {
            // A main menu is marked by being its own parent, so the parent checks below do not
            // apply to it.
            EXPECT_EQ(e.eltern, b);
            menueLeiste.push_back(befehlsText(b));
            continue;
        }
        const BefehlsEintrag& eltern = befehlsEintrag(e.eltern);
        // With parents before children, one pass in table order meets each menu before its
        // entries, and a chain of parents cannot form a loop.
        EXPECT_LT(nr(e.eltern), i) << e.objektName << ": its menu must come first";
        EXPECT_TRUE(eltern.art == BefehlsArt::Hauptmenue || eltern.art == BefehlsArt::Untermenue) << e.objektName;
        EXPECT_LE(e.tag, 1);
    }
    // The order of the table is the order of the menu bar. The letters after & differ in all ten
    // titles, so each Alt key leads to one menu.
    EXPECT_EQ(menueLeiste, (std::vector<QString>{"&Liga", "&Saison", "&Verein", "Spieler&kader", "&Trainer",
                                                 "Schieds&richter", "S&pieltag", "St&atistiken", "S&ervice",
                                                 "&Hilfe"}));
    EXPECT_STREQ(befehlsEintrag(Befehl::LigaBeenden).kuerzel, "Alt+F4");
}

TEST(Befehle, ToolButtonsHaveUniqueNamesAndRunCommandsWithWindowsOrBuiltIn) {
    std::set<std::string> namen;
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const KnopfEintrag& k = knopfEintrag(static_cast<Knopf>(i));
        // The entry's own id must match its position, so inserting a button in the enum but not at
        // the same place in the table shows up here.
        EXPECT_EQ(k.id, static_cast<Knopf>(i));
        EXPECT_TRUE(namen.insert(k.objektName).second) << k.objektName;
        EXPECT_EQ(befehlsEintrag(k.befehl).art == BefehlsArt::Untermenue, false) << k.objektName;
    }
    EXPECT_STREQ(knopfEintrag(Knopf::Beenden).objektName, "BeendenButton");
    EXPECT_STREQ(knopfEintrag(Knopf::VereinErfolge).objektName, "VereinErfolgeButton");
}

// Accepts or rejects itself as soon as it is shown, as a user would with OK or cancel.
class SofortFenster : public QDialog {
public:
    explicit SofortFenster(QWidget* besitzer) : QDialog(besitzer) {}
    // Read when the queued timer fires, so a preparation that runs before the window is shown can
    // still change it.
    bool annehmen = true;
    // Static, because the register destroys the window before the test can look at it. Tests that
    // count have to reset gezeigt first.
    static inline QWidget* letzterBesitzer = nullptr;
    static inline int gezeigt = 0;

protected:
    void showEvent(QShowEvent* e) override {
        QDialog::showEvent(e);
        letzterBesitzer = parentWidget();
        ++gezeigt;
        // Closing waits for a turn of the event loop: exec() shows the dialog before it enters its
        // loop, so closing right here would leave that loop with nothing to end it.
        QTimer::singleShot(0, this, [this] { annehmen ? accept() : reject(); });
    }
};

TEST(BefehlsRegister, OpensTheRegisteredWindowModallyWithItsOwnerAndReportsOk) {
    BefehlsRegister r;
    QWidget besitzer;
    EXPECT_FALSE(r.hat(Befehl::TrainerNeu));
    // No window registered gives an empty optional, which callers can tell from false, a window
    // that was cancelled.
    EXPECT_EQ(r.oeffne(Befehl::TrainerNeu, &besitzer), std::nullopt);

    r.fenster<SofortFenster>(Befehl::TrainerNeu);
    // The optional function prepares the new window before it is shown; here it makes the window
    // reject itself, so oeffne reports false.
    r.fenster<SofortFenster>(Befehl::TrainerLoeschen, [](SofortFenster& f) { f.annehmen = false; });
    EXPECT_TRUE(r.hat(Befehl::TrainerNeu));
    EXPECT_FALSE(r.hat(Befehl::TrainerSaison));

    SofortFenster::gezeigt = 0;
    EXPECT_EQ(r.oeffne(Befehl::TrainerNeu, &besitzer), std::optional<bool>(true));
    EXPECT_EQ(SofortFenster::letzterBesitzer, &besitzer);
    EXPECT_EQ(r.oeffne(Befehl::TrainerLoeschen, &besitzer), std::optional<bool>(false));
    EXPECT_EQ(SofortFenster::gezeigt, 2);
    // The windows are children of their owner, so one that was only hidden would still be found
    // here.
    EXPECT_TRUE(besitzer.findChildren<QDialog*>().isEmpty()) << "every window is destroyed when it closes";
}

TEST(BefehlsRegister, RefusesWindowsForMenusAndBuiltInCommands) {
    BefehlsRegister r;
    // The refusal comes when registering, not when opening; the handler passed in is not run.
    for (Befehl b : {Befehl::MenueLiga, Befehl::Spielplan, Befehl::LigaBeenden, Befehl::SaisonSchliessen,
                     Befehl::Hilfethemen})
        EXPECT_THROW(r.registriere(b, [](QWidget*) { return true; }), std::logic_error);
}

}  // namespace

namespace {

TEST(BefehlsRegister, TheProgramRegistersItsAboutWindow) {
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    ASSERT_TRUE(r.hat(Befehl::Info));
    QWidget besitzer;
    QString titel;
    // Queued before oeffne, which returns only after the dialog has closed. The timer fires inside
    // the dialog's loop and searches the top-level widgets, as the test holds no pointer to the
    // window; the owner is no QDialog and is passed over.
    QTimer::singleShot(0, [&titel] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) {
                titel = d->windowTitle();
                d->accept();
            }
        }
    });
    EXPECT_EQ(r.oeffne(Befehl::Info, &besitzer), std::optional<bool>(true));
    EXPECT_EQ(titel, QStringLiteral("Info zu Fedrano"));
}

}  // namespace

namespace {

// Presses the button of `spieltag` in the open chooser, or closes it with cancel for 0.
void waehleSpieltag(int spieltag) {
    // Has to be called before oeffne: the timer then fires in the chooser's own loop, when
    // SelectSpieltag is set. A failed ASSERT leaves only this lambda, not the calling test.
    QTimer::singleShot(0, [spieltag] {
        auto* wahl = SelectSpieltag;
        ASSERT_NE(wahl, nullptr);
        ASSERT_TRUE(wahl->isVisible());
        if (spieltag == 0) {
            wahl->reject();
            return;
        }
        auto* knopf = wahl->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton%1").arg(spieltag));
        ASSERT_NE(knopf, nullptr);
        knopf->click();
    });
}

// With 3 pressed, the window is prepared with 3, shown once and accepted. With 0, the chooser is
// cancelled: oeffne gives false, no window is shown and the preparation does not run, so
// vorbereitetMit stays 0 and titel empty.
TEST(BefehlsRegister, AMatchdayChoiceComesFirstAndOutlivesTheWindow) {
    struct Fall {
        int gewaehlt;
        std::optional<bool> ergebnis;
        int fensterGezeigt;
    };
    const std::uint8_t anzahlVorher = SaisonDaten.AnzahlSpieltage;
    // Global season data, put back at the end of the test. With 34 matchdays, both the pressed 3
    // and the 5 from the callback are in range.
    SaisonDaten.AnzahlSpieltage = 34;
    for (const Fall& f : {Fall{3, true, 1}, Fall{0, false, 0}}) {
        SCOPED_TRACE(f.gewaehlt);
        BefehlsRegister r;
        std::uint8_t vorbereitetMit = 0;
        QString titel;
        bool wahlLebt = false;
        // The callback's 5 differs from the pressed 3 on purpose of the check below: the
        // preparation must receive the button pressed, not this value.
        r.fensterNachSpieltag<SofortFenster>(
            Befehl::ErgebnisseAendern, QStringLiteral("Ergebnisse ändern"), [] { return 5; },
            [&](SofortFenster&, std::uint8_t spieltag) {
                vorbereitetMit = spieltag;
                // Recorded during the preparation, as the chooser must still exist then; after
                // oeffne returns, SelectSpieltag has to be null again.
                wahlLebt = SelectSpieltag != nullptr;
                titel = SelectSpieltag ? SelectSpieltag->windowTitle() : QString();
            });
        QWidget besitzer;
        SofortFenster::gezeigt = 0;
        waehleSpieltag(f.gewaehlt);
        EXPECT_EQ(r.oeffne(Befehl::ErgebnisseAendern, &besitzer), f.ergebnis);
        EXPECT_EQ(SofortFenster::gezeigt, f.fensterGezeigt);
        EXPECT_EQ(vorbereitetMit, f.gewaehlt);
        EXPECT_EQ(wahlLebt, f.gewaehlt != 0);
        EXPECT_EQ(titel, f.gewaehlt ? QStringLiteral("Ergebnisse ändern") : QString());
        EXPECT_EQ(SelectSpieltag, nullptr);
    }
    SaisonDaten.AnzahlSpieltage = anzahlVorher;
}

}  // namespace
