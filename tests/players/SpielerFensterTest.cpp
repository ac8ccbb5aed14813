// The player history and the season information as windows, offscreen with real widgets on a
// generated league with careers: each service opens its window, the history shows its rows and
// opens the season view of a row, the season view opens the match of a row through the match
// view service (disabled without it or while a match view is open), and both write their text
// files.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/BitmapNamen.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "players/Fensterregistrierung.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "shell/AusgabeDialogAttrappe.h"

namespace {

// A missing child or a wrong type is reported here by name, but the null pointer is still handed
// back. Callers that dereference the result at once depend on the object name and the widget type
// being right.
template <class T>
T* kind(const QWidget& w, const char* name) {
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Lets a shown window run its first activation; a window that does not is closed.
template <class Fenster>
bool berechnet(Fenster& w) {
    // The computation is started by posted events, so up to 20 rounds of them are delivered; the
    // loop ends as soon as the window reports that it is ready.
    for (int i = 0; i < 20 && !w.Berechnet(); ++i) QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(w.Berechnet());
    if (!w.Berechnet()) w.reject();
    return w.Berechnet();
}

// Runs `f` on a modal window once it has computed what it shows: the window computes after it
// is shown, and a helper that answers modal windows may meet it while it is still at work.
template <class Fenster>
void sobaldBerechnet(Fenster* w, const std::function<void(Fenster*)>& f) {
    if (w->Berechnet()) {
        f(w);
        return;
    }
    // The zero timer gives the event loop a turn before asking again. Passing w as context drops
    // the pending call if the window is destroyed first, and f is captured by value because the
    // caller's function object may be gone by then.
    QTimer::singleShot(0, w, [w, f] { sobaldBerechnet(w, f); });
}

class SpielerFenster : public ::testing::Test {
protected:
    // The league is generated once and shared by the tests of this suite, so a test must not
    // change its files in a way the next one would notice. Each test opens and closes the season
    // for itself.
    static void SetUpTestSuite() {
        tmp = std::make_unique<QTemporaryDir>();
        liga = TestLiga::erzeuge(tmp->path(), {.saisons = 3, .vereine = 6, .seed = 61, .karrieren = true});
        demo::BaueStatistikenAuf(liga);
    }
    // Besides the directory, the global league list, its count and the base path go back to an
    // empty state, as they would otherwise point other suites in the same process at deleted
    // files.
    static void TearDownTestSuite() {
        tmp.reset();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    void SetUp() override {
        SetzeBasisPfad(liga.programmPfad);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // A copy of the whole register is kept before the player windows are added. TearDown puts
        // it back, which also undoes a service that a test has exchanged.
        vorher_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereSpielerFenster(Befehlsregister());
        // A player of the first club with squad entries in every season.
        verein = liga.vereine[0];
        // The record is read from the open league, so this has to follow OeffneSaison. The list of
        // a club is taken to hold at least one player whose record exists.
        spieler = *LeseSpieler(liga.spielerDesVereins.at(verein)[0]);
    }
    void TearDown() override {
        Befehlsregister() = *vorher_;
        // One test sets this flag by hand. Left at 1, it would keep the match button disabled in
        // the tests that follow.
        DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = 0;
        SchliesseSaison();
    }

    // A pointer, so that TearDownTestSuite can delete the directory at a fixed time and not at the
    // end of the program.
    static std::unique_ptr<QTemporaryDir> tmp;
    static TestLiga::Daten liga;
    std::uint16_t verein = 0;
    TSpieler spieler{};

private:
    std::unique_ptr<BefehlsRegister> vorher_;
};

std::unique_ptr<QTemporaryDir> SpielerFenster::tmp;
TestLiga::Daten SpielerFenster::liga;

// Opening the history blocks until that window is closed, so both helpers are in place before the
// call near the end. The history helper clicks the season button, which opens the second window
// inside the first; the season helper then closes it.
TEST_F(SpielerFenster, TheHistoryServiceShowsTheCareerAndOpensTheSeasonOfARow) {
    ASSERT_TRUE(Befehlsregister().hatSpielerHistorie());
    int saisonViews = 0;
    ModalHelfer<TSpielerSaisonInfoAnzeigen> saison([&](TSpielerSaisonInfoAnzeigen* fenster) {
        // The window type is given explicitly because a lambda cannot be used to deduce the
        // parameter of a std::function.
        sobaldBerechnet<TSpielerSaisonInfoAnzeigen>(fenster, [&](TSpielerSaisonInfoAnzeigen* w) {
            // Counted after the computation, so the check at the end proves that the view was
            // really worked on and not merely met.
            ++saisonViews;
            EXPECT_EQ(w->VereinsNummer, verein);
            EXPECT_EQ(w->Info().Spieler().SpielerNummer, spieler.SpielerNummer);
            // Row 1 is the oldest season while the newest one is open, so the view must have
            // switched the global context to the season of its row.
            EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));
            EXPECT_EQ(w->MannschaftenLaden, 0) << "a season of the open league";
            EXPECT_FALSE(kind<QPushButton>(*w, "HistorieButton")->isEnabled()) << "a history is open";
            EXPECT_FALSE(w->Info().Spiele.empty());
            kind<QPushButton>(*w, "ZurueckButton")->click();
        });
    });
    ModalHelfer<TSpielerHistorie> historie([&](TSpielerHistorie* fenster) {
        sobaldBerechnet<TSpielerHistorie>(fenster, [&](TSpielerHistorie* w) {
            EXPECT_EQ(SpielerHistorieAktiv, 1);
            const SpielerHistorie& h = w->Historie();
            EXPECT_EQ(h.Saisons.size(), 3u);
            auto* grid = kind<TMyStringGrid>(*w, "MyStringGrid2");
            EXPECT_TRUE(grid->isVisible());
            // Three seasons and the header row.
            EXPECT_EQ(grid->RowCount(), 4);
            EXPECT_EQ(grid->Cells(1, 1), QString::fromStdString(liga.saisons.front()));
            EXPECT_FALSE(kind<QLabel>(*w, "LabelInfoText")->isVisible());
            EXPECT_TRUE(kind<TMyStringGrid>(*w, "MyStringGrid1")->isVisible());
            EXPECT_EQ(kind<QLabel>(*w, "SpielerName")->text(), HistorieKopf(spieler).SpielerName);
            grid->SetRow(1);
            auto* info = kind<QPushButton>(*w, "SaisonInfoButton");
            EXPECT_TRUE(info->isEnabled());
            info->click();
            // This is reached after the season view has closed, because click() returns once the
            // nested window is done.
            EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back())) << "the context is back";
            kind<QPushButton>(*w, "ZurueckButton")->click();
        });
    });
    EXPECT_TRUE(Befehlsregister().oeffneSpielerHistorie(nullptr, {spieler, verein}));
    EXPECT_EQ(historie.treffer(), 1);
    EXPECT_EQ(saisonViews, 1);
    // The flag and the context depth are checked after closing, since a leftover of either would
    // affect the next window.
    EXPECT_EQ(SpielerHistorieAktiv, 0);
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back()));
}

TEST_F(SpielerFenster, AHistoryWithoutSquadEntriesSaysSoAndCannotPrint) {
    TSpieler niemand = spieler;
    // No squad entry belongs to number 0, so the history stays empty whatever the league holds.
    niemand.SpielerNummer = 0;
    TSpielerHistorie w;
    w.SetzeAufruf({niemand, 0});
    w.show();
    ASSERT_TRUE(berechnet(w));
    EXPECT_EQ(kind<QLabel>(w, "LabelInfoText")->text(), QStringLiteral("Es konnten keine Daten ermittelt werden."));
    EXPECT_FALSE(kind<QPushButton>(w, "DruckenButton")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "SaisonInfoButton")->isEnabled());
    w.reject();
    EXPECT_EQ(SpielerHistorieAktiv, 0);
}

TEST_F(SpielerFenster, TheSeasonViewOpensTheMatchOfARowOnlyThroughTheMatchView) {
    const auto vorher = Befehlsregister().SpielAnsicht.fabrik();
    // An empty factory stands for a missing service. The window lives in its own block, so it is
    // gone before the former factory returns.
    Befehlsregister().SpielAnsicht.registriere({});
    {
        TSpielerSaisonInfoAnzeigen w;
        w.SetzeAufruf({spieler, verein});
        w.show();
        ASSERT_TRUE(berechnet(w));
        EXPECT_EQ(w.MannschaftenLaden, 0) << "the open league's clubs";
        ASSERT_FALSE(w.Info().Spiele.empty());
        EXPECT_TRUE(kind<TMyStringGrid>(w, "StringGrid1")->isVisible());
        EXPECT_FALSE(kind<QPushButton>(w, "SpielInfoButton")->isEnabled()) << "no match view registered";
        EXPECT_TRUE(kind<QPushButton>(w, "HistorieButton")->isEnabled());
        w.reject();
    }
    Befehlsregister().SpielAnsicht.registriere(vorher);

    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    // Runs while the fake view counts as open: one context level belongs to the season view, the
    // second to the match. The depth falls to 1 after the click and to 0 after closing.
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) {
        EXPECT_EQ(LigaControlTiefe(), 2) << "the view's context and the match's";
    };
    TSpielerSaisonInfoAnzeigen w;
    w.SetzeAufruf({spieler, verein});
    w.show();
    ASSERT_TRUE(berechnet(w));
    auto* spielInfo = kind<QPushButton>(w, "SpielInfoButton");
    ASSERT_TRUE(spielInfo->isEnabled());
    spielInfo->click();
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    // No row was selected before the click, so the call is expected to carry the first match of
    // the list.
    const TSpielEinsatz& erste = w.Info().Spiele.front();
    EXPECT_EQ(ansicht.aufrufe[0].Spielmodus, SpielmodusLiga);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, erste.Spieltag);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, erste.SpielNummer);
    EXPECT_EQ(LigaControlTiefe(), 1);

    // The flag is set while the window is already open; moving to row 2 makes the window look at
    // it again. A click on a disabled button does nothing, so the number of calls stays at 1.
    DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen] = 1;
    kind<TMyStringGrid>(w, "StringGrid1")->SetRow(2);
    EXPECT_FALSE(spielInfo->isEnabled()) << "a match view is open";
    spielInfo->click();
    EXPECT_EQ(ansicht.aufrufe.size(), 1u);
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(SpielerFenster, BothViewsWriteTheirTextFiles) {
    AusgabeDialogAttrappe dialoge;
    const QString historieDatei = tmp->filePath(QStringLiteral("historie.txt"));
    const QString saisonDatei = tmp->filePath(QStringLiteral("saison.txt"));
    // The names are handed out in this order, so the history has to be written before the season
    // information.
    dialoge.dateiNamen = {historieDatei, saisonDatei};
    const auto alsDatei = [](TSelectDrucken1* d) {
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    };
    MeldungsRecorder rec;
    {
        TSpielerHistorie w;
        w.SetzeAufruf({spieler, verein});
        w.show();
        ASSERT_TRUE(berechnet(w));
        // The helper must exist before the print button is clicked, as the output dialog is
        // answered from inside that click.
        ModalHelfer<TSelectDrucken1> ausgabe([&](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Spieler Historie ausgeben"));
            alsDatei(d);
        });
        kind<QPushButton>(w, "DruckenButton")->click();
        EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + historieDatei + QStringLiteral(")."));
        w.reject();
    }
    const QByteArray historie = leseDateiBytes(historieDatei);
    EXPECT_TRUE(historie.startsWith("     Testliga Saison " + QByteArray::fromStdString(liga.saisons.back())));
    // Splitting gives one piece more than there are line breaks, hence the minus 1. The 19 lines
    // are 16 ahead of the table and one for each of the three seasons.
    EXPECT_EQ(historie.split('\n').size() - 1, 15 + 1 + 3);
    {
        TSpielerSaisonInfoAnzeigen w;
        w.SetzeAufruf({spieler, verein});
        w.show();
        ASSERT_TRUE(berechnet(w));
        ModalHelfer<TSelectDrucken1> ausgabe([&](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Spieler Information ausgeben"));
            EXPECT_EQ(d->Seitenanzahl, 2);
            alsDatei(d);
        });
        kind<QPushButton>(w, "DruckenButton")->click();
        EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + saisonDatei + QStringLiteral(")."));
        w.reject();
    }
    // The heading starts at the margin here, while the history file indents it by five blanks.
    EXPECT_TRUE(leseDateiBytes(saisonDatei).startsWith("Testliga Saison " + QByteArray::fromStdString(liga.saisons.back())));
}

}  // namespace
