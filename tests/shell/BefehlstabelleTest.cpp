// Every command of the Liga, Saison and Spieltag menus and of the results views, from the main
// window on a generated league: registered, enabled as the menus are with a season open (the
// league commands with none), and opening its window (a matchday chooser first where the
// command asks for a matchday). Every window is closed again without a change.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

#include "app/Befehlsfenster.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

namespace {

// The rows of the table drive the first test, which plays those without an open season and then
// those with one on the same generated league. The other tests reuse the fixture for the tool
// buttons and for two commands that end early. Each run sets up a callback before it starts the
// command. The callback notes the class name of every dialog that comes up and answers it, so a
// run yields a list of names to compare with the expected one.
struct Befehlsfall {
    Befehl befehl;
    bool mitSaison;          // run while the season is open
    QStringList fenster;     // the windows it opens, in order
    bool frei = true;        // enabled on this league (the scorer lists need the scorer file)
};

// Has to stand above kBefehle: objects of one file are built in the order they are written, and
// the rows copy this string.
const QString Wahl = QStringLiteral("TSelectSpieltag");

// Rows run in this order within their pass. A row with Wahl expects two dialogs: for
// SpielplanAendern the chooser is answered first, then TSaisonSpielplan is cancelled. Rows with a
// false at the end still name a window, because fuehreAus then calls the handler directly.
const Befehlsfall kBefehle[] = {
    {Befehl::LigaNeu, false, {"TLigaNeu"}},
    {Befehl::LigaAendern, false, {"TLigaAendern"}},
    {Befehl::LigaLoeschen, false, {"TLigaLoeschen"}},
    {Befehl::SaisonNeu, false, {"TSaisonNeu"}},
    {Befehl::SaisonOeffnen, false, {"TSaisonOeffnen"}},
    {Befehl::SaisonAendern, true, {"TSaisonAendern"}},
    {Befehl::SpielplanAendern, true, {Wahl, "TSaisonSpielplan"}},
    {Befehl::SpielplanAnzeigen, true, {Wahl, "TSaisonSpielplanAnzeigen"}},
    {Befehl::SpielplanMannschaft, true, {"TSaisonSpielplanMannschaft"}},
    {Befehl::SpielplanZusatzangaben, true, {Wahl, "TSpielplanZusatzInfo"}},
    {Befehl::SpieltageTauschen, true, {"TSaisonSpieltageTauschen"}},
    {Befehl::Restprogramm, true, {"TSaisonRestprogramm"}},
    {Befehl::NachholspieleUeberblick, true, {"TLigaNachholspieleUeberblick"}},
    {Befehl::VereinNeu, true, {"TMannschaftNeu"}},
    {Befehl::ErgebnisseEingeben, true, {"TSpieltagErgebnisse"}},
    {Befehl::ErgebnisseAendern, true, {Wahl, "TSpieltagErgebnisse"}},
    {Befehl::NachholspieleEingeben, true, {"TSpieltagNacholspieleNeu"}},
    {Befehl::VorgezogeneSpiele, true, {Wahl, "TSpieltagErgebnisse"}},
    {Befehl::TabelleAnzeigen, true, {Wahl, "TSpieltagTabelleNeuForm"}},
    {Befehl::Kreuztabelle, true, {"TKreuztabelle"}},
    {Befehl::EwigeTabelle, true, {"TEwigeTabelle"}},
    {Befehl::Torschuetzenstatistik, true, {"TSpieltagTorschuetzenliste"}, false},
    {Befehl::Eigentorschuetzen, true, {"TSpieltagTorschuetzenliste"}, false},
    {Befehl::Elfmetertorschuetzen, true, {"TSpieltagTorschuetzenliste"}, false},
    {Befehl::TabellengrafikVergleich, true, {"TSaisonTabellenVergleichAuswahl"}},
};

class Befehlstabelle : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        // Set before the league is generated and the main window built, so that both run with the
        // temporary directory as home. The former value is kept for TearDown.
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 11, .details = false,
                                              .laufendeSaison = 6});
        // The registry is filled before the main window is built from it.
        RegistriereBefehlsfenster(befehle);
        haupt = std::make_unique<TLigaHaupt>(befehle);
        haupt->show();
        QApplication::setActiveWindow(haupt.get());
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, so that it is no longer there when the season is closed and the
        // global league list is emptied.
        haupt.reset();
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
        // LigaListe and AnzahlLigen are globals and outlive the fixture; without this reset the
        // next test would start with this league's entries.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
    }

    // Opens the newest generated season through the core function, not through a menu command. The
    // main window therefore has to be told afterwards, or its actions would keep their state from
    // before. A failed ASSERT leaves only this helper; the calling test goes on.
    void oeffneSaison() {
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        haupt->PruefeDatenVerfuegbarkeit();
        haupt->MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
    }

    // Runs the command from its menu entry (or, while the menus keep it disabled, its handler);
    // every window that opens is recorded and closed (a
    // matchday chooser answered with matchday 1). The windows, in order.
    QStringList fuehreAus(Befehl b) {
        QStringList geoeffnet;
        ModalHelfer<QDialog> schliesser(
            [&geoeffnet](QDialog* d) {
                // The name comes from the object's own meta-object, so it is that of the actual
                // window class although the callback receives a QDialog.
                const QString klasse = QString::fromLatin1(d->metaObject()->className());
                geoeffnet << klasse;
                if (klasse == Wahl) {
                    // Choosing matchday 1 lets the command go on to its own window, which passes
                    // through this callback again and lands in the other branch.
                    if (auto* k = d->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton1"))) k->click();
                } else {
                    d->reject();
                }
            },
            4);
        // A disabled QAction ignores trigger(), so the list would stay empty; the handler is
        // called directly instead.
        if (haupt->aktion(b)->isEnabled()) {
            haupt->aktion(b)->trigger();
        } else {
            haupt->fuehreAus(b);
        }
        return geoeffnet;
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    BefehlsRegister befehle;
    // Declared after befehle and so destroyed before it, even if TearDown did not reset it.
    std::unique_ptr<TLigaHaupt> haupt;

private:
    QByteArray vorher_;
};

TEST_F(Befehlstabelle, EveryCommandIsRegisteredAndOpensItsWindow) {
    MeldungsRecorder meldungen;
    // The order matters: oeffneSaison runs once, at the start of the second pass, and the season
    // then stays open for the checks after the loop.
    for (bool mitSaison : {false, true}) {
        if (mitSaison) oeffneSaison();
        for (const Befehlsfall& f : kBefehle) {
            if (f.mitSaison != mitSaison) continue;
            SCOPED_TRACE(befehlsText(f.befehl).toStdString());
            EXPECT_TRUE(befehle.hat(f.befehl));
            EXPECT_EQ(haupt->aktion(f.befehl)->isEnabled(), f.frei);
            EXPECT_EQ(fuehreAus(f.befehl), f.fenster);
            if (mitSaison) {
                EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back())) << "the season stays open";
            }
        }
    }
    // With the season open the league can be neither changed nor deleted.
    EXPECT_FALSE(haupt->aktion(Befehl::LigaAendern)->isEnabled());
    EXPECT_FALSE(haupt->aktion(Befehl::LigaLoeschen)->isEnabled());
}

// LigaNeu, SaisonNeu and Oeffnen are tried here with a season open, whereas the table runs the
// menu commands of those names without one.
TEST_F(Befehlstabelle, ToolButtonsRunTheirCommands) {
    MeldungsRecorder meldungen;
    oeffneSaison();
    const std::pair<Knopf, QStringList> knoepfe[] = {
        {Knopf::ErgebnissEingeben, {"TSpieltagErgebnisse"}},
        {Knopf::ErgebnissAendern, {Wahl, "TSpieltagErgebnisse"}},
        {Knopf::Nachholspiel, {"TSpieltagNacholspieleNeu"}},
        {Knopf::Tabelle, {Wahl, "TSpieltagTabelleNeuForm"}},
        {Knopf::Kreuztabelle, {"TKreuztabelle"}},
        {Knopf::EwigeTabelle, {"TEwigeTabelle"}},
        {Knopf::TabellengrafikVergleich, {"TSaisonTabellenVergleichAuswahl"}},
        {Knopf::SpielplanAnzeigen, {Wahl, "TSaisonSpielplanAnzeigen"}},
        {Knopf::SpielplanMannschaft, {"TSaisonSpielplanMannschaft"}},
        {Knopf::Oeffnen, {"TSaisonOeffnen"}},
        {Knopf::SaisonNeu, {"TSaisonNeu"}},
        {Knopf::LigaNeu, {"TLigaNeu"}},
    };
    for (const auto& [k, fenster] : knoepfe) {
        SCOPED_TRACE(knopfHinweis(k).toStdString());
        QToolButton* knopf = haupt->knopf(k);
        // A click on a disabled button does nothing, so the test stops here instead of reporting a
        // missing window.
        ASSERT_TRUE(knopf->isEnabled());
        QStringList geoeffnet;
        // List and helper are made anew for each button, so no window is counted for the wrong
        // one.
        ModalHelfer<QDialog> schliesser(
            [&geoeffnet](QDialog* d) {
                geoeffnet << QString::fromLatin1(d->metaObject()->className());
                if (geoeffnet.back() == Wahl) {
                    d->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton1"))->click();
                } else {
                    d->reject();
                }
            },
            4);
        knopf->click();
        EXPECT_EQ(geoeffnet, fenster);
    }
}

TEST_F(Befehlstabelle, ChangingResultsCancelledInTheChooserStillUpdatesTheMenus) {
    oeffneSaison();
    // A stale entry: only a menu update enables it again.
    haupt->aktion(Befehl::TabelleAnzeigen)->setEnabled(false);
    ModalHelfer<QDialog> abbruch([](QDialog* d) { d->reject(); });
    haupt->aktion(Befehl::ErgebnisseAendern)->trigger();
    // Exactly one dialog: after the cancelled chooser the results window must not follow.
    EXPECT_EQ(abbruch.treffer(), 1);
    EXPECT_TRUE(haupt->aktion(Befehl::TabelleAnzeigen)->isEnabled());
}

TEST_F(Befehlstabelle, CreatingACompleteFixtureListOnlyTellsSo) {
    oeffneSaison();
    MeldungsRecorder meldungen;
    QStringList geoeffnet;
    // No dialog is expected. Should one open, it is recorded and closed, and the check for an
    // empty list fails.
    ModalHelfer<QDialog> schliesser([&geoeffnet](QDialog* d) {
        geoeffnet << QString::fromLatin1(d->metaObject()->className());
        d->reject();
    });
    EXPECT_FALSE(haupt->aktion(Befehl::SpielplanErstellen)->isEnabled()) << "the menus know the list is complete";
    // Called directly because the action is disabled, which shows that the handler itself also
    // refuses a complete list.
    haupt->fuehreAus(Befehl::SpielplanErstellen);
    EXPECT_TRUE(geoeffnet.isEmpty());
    // Compares the whole list, so a second message would fail too; the \r inside the text is part
    // of the comparison.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Für die Saison ") +
                                                      QString::fromStdString(liga.saisons.back()) +
                                                      QStringLiteral(" wurde bereits\rder komplette Spielplan eingegeben.")});
}

}  // namespace
