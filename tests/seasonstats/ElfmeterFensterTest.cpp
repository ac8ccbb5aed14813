// The penalty windows offscreen on generated leagues whose goal events and missed-penalty
// records are built byte by byte: the six menu commands open their windows with their lists;
// the matchday page's "&Geh. Elfmeter" opens the penalty heroes at the page's matchday through
// the window service; "Spiel &Info" of the converted penalties opens a promotion round's match
// in the round's own league at its own matchday; the heroes' "Spieler &Info" lists the chosen
// goalkeeper's saves; the player buttons wait for their windows.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
#include "history/LigaMeistenElfmeterForm.h"
#include "platform/MyStringGrid.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonstats/Fensterregistrierung.h"
#include "seasonstats/SaisonElfmeterListeForm.h"
#include "seasonstats/SaisonElfmeterheldenForm.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"
#include "seasonstats/SaisonGehalteneElfmeterForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/ModalHelfer.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using Zaehler = fixtur::KaderZaehler;
using fixtur::fehlschuss;
using fixtur::tor;

// Gives null when the window has no grid of that name. The callers use the result directly, so the
// name must match the form's: some windows call it MyStringGrid1, others StringGrid1.
TMyStringGrid* grid(const QWidget& w, const char* name = "MyStringGrid1") {
    return w.findChild<TMyStringGrid*>(QString::fromLatin1(name));
}
QPushButton* knopf(const QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }
// A view that computes behind its timer may or may not have reached it: computed either way.
template <typename Ansicht>
void rechneJetzt(Ansicht& w) {
    // Two rounds, so that events posted during the first are handled too. If the timer is still
    // running after that, its handler is called directly; if it has already stopped, the list is
    // there and must not be computed again.
    QApplication::processEvents();
    QApplication::processEvents();
    auto* timer = w.template findChild<QTimer*>(QStringLiteral("Timer1"));
    if (timer && timer->isActive()) w.Timer1Timer();
}

// Sets up a league of four clubs with three known players: player 1 converts one penalty, players
// 2 and 1 each miss one, and player 3 is the goalkeeper in both misses. The row counts and names
// expected in the tests follow from these few events.
class ElfmeterFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .spielerProVerein = 16,
                                              .details = false});
        // The season has to be open before the fixture can read the pairings from Spieltage and
        // learn the real match and club numbers for its events.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // Replaces the generated players. The order in the list gives the numbers used below: Eins
        // is 1, Zwei 2 and Torwart 3.
        schreibeDateiBytes(liga.datenPfad + QStringLiteral("Spieler.") + QString::fromStdString(liga.ligaExt),
                           fixtur::spielerDatei({{.nachname = "Eins", .vorname = "Erich", .letzteSaison = liga.saisons[0]},
                                                 {.nachname = "Zwei", .vorname = "Zoran"},
                                                 {.nachname = "Torwart", .vorname = "Toni"}}));
        const TSpielpaarung& s1 = Spieltage[1].Paarungen[1];
        const TSpielpaarung& s2 = Spieltage[2].Paarungen[1];
        // Kept as a value, because the season is opened again below and the tests need the club
        // afterwards.
        heim_ = s1.HeimVerein;
        fixtur::SaisonFixtur s(liga.datenPfad, liga.saisons[0], liga.ligaExt);
        // The squad counters and the events of the matches are separate data, so both have to be
        // written. The miss of matchday 2 exists only as an event.
        s.kader('A', s1.HeimVerein, 1, Zaehler{.elfmetertore = 1});
        s.kader('A', s1.GastVerein, 2, Zaehler{.verschossen = 1});
        s.spiel(s1.Spielnummer, 0, {tor(s1.HeimVerein, 1, 3, 12), fehlschuss(s1.GastVerein, 2, 40, 3)});
        s.spiel(s2.Spielnummer, 0, {fehlschuss(s2.HeimVerein, 1, 70, 3)});
        s.schreibe();
        // Opens the season a second time so that the program works with the files just written.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // A second window to hand the activation to, so that a test can take it away from its
        // window and give it back.
        andere.show();
    }
    // The open season, the league list and the base path are globals. They are reset here so that
    // the next test does not start with paths into a deleted temporary folder.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    QWidget andere;
    std::uint16_t heim_ = 0;
};

TEST_F(ElfmeterFensterTest, EachMenuCommandOpensItsWindowWithItsList) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Points the program's home folder at the temporary one while the main window exists. The main
    // window sits in its own block so that it is destroyed before the old value returns.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // The menu commands depend on which data the season has. Availability is determined first
        // and the menu updated afterwards; otherwise the commands could not be expected to be
        // enabled.
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        struct Fall {
            Befehl befehl;
            const char* titel;
            const char* grid;
            int zeilen;
        };
        // The row counts leave out the header. One penalty was converted and two were missed, both
        // against the same goalkeeper, which makes one hero. The club window starts without a club
        // and so shows no rows. Both lists of the most penalties have two rows, though only one of
        // the two players converted.
        const Fall faelle[] = {
            {Befehl::VerwandelteElfmeter, "Verwandelte Elfmeter einer Saison", "MyStringGrid1", 1},
            {Befehl::VerschosseneElfmeter, "Verschossenen Elfmeter einer Saison", "MyStringGrid1", 2},
            {Befehl::Elfmeterhelden, "Die Elfmeterhelden der Saison", "StringGrid1", 1},
            {Befehl::ElfmeterschuetzenVerein, "Saison Elfmeterschützen pro Verein", "MyStringGrid1", 0},
            {Befehl::MeistenVerwandelteElfmeter, "Die meisten verwandelten Elfmeter", "StringGrid1", 2},
            {Befehl::MeistenVerschosseneElfmeter, "Die meisten verschossenen Elfmeter", "StringGrid1", 2},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.titel);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            QString titel;
            int zeilen = -1;
            // The helper looks for the common base class, so one function serves all six windows.
            // It has to be ready before trigger(), which returns only once the window is closed.
            ModalHelfer<TStatistikAnsicht> fenster([&](TStatistikAnsicht* w) {
                QApplication::processEvents();
                QApplication::processEvents();
                // Only these two kinds of window are computed through their timer handler here;
                // for the others the event rounds above are enough.
                if (auto* k = qobject_cast<TSaisonElfmeterListe*>(w)) rechneJetzt(*k);
                if (auto* k = qobject_cast<TLigaMeistenElfmeter*>(w)) rechneJetzt(*k);
                titel = w->windowTitle();
                // A hidden grid counts as zero rows, whatever its row count says.
                zeilen = grid(*w, f.grid)->isVisible() ? grid(*w, f.grid)->RowCount() - 1 : 0;
                w->reject();
            });
            befehl->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            EXPECT_EQ(titel, QString::fromUtf8(f.titel));
            EXPECT_EQ(zeilen, f.zeilen);
            // The window may switch the league while it works; a depth of 0 shows that each switch
            // has been undone.
            EXPECT_EQ(LigaControlTiefe(), 0);
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(ElfmeterFensterTest, TheWaitingTextShowsOnThreeLines) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    TSaisonVerwandelteElfmeter verwandelte;
    TSaisonVerschosseneElfmeter verschossene;
    const std::pair<TSaisonElfmeterListe*, const char*> faelle[] = {
        {&verwandelte, "Die verwandelten Elfmeter der Saison werden ermittelt.\n\nBitte warten !"},
        {&verschossene, "Die verschossenen Elfmeter der Saison werden ermittelt.\n\nBitte warten !"},
    };
    for (const auto& [w, text] : faelle) {
        SCOPED_TRACE(text);
        w->show();
        // Read straight after show() and before any events are processed, while the list is still
        // to be computed. The empty line between the two sentences makes up the second of the
        // three lines.
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"))->text().toStdString(), text);
        rechneJetzt(*w);
    }
    SchliesseSaison();
}

TEST_F(ElfmeterFensterTest, TheMatchdayPagesButtonOpensTheHeroesAtItsMatchday) {
    // Puts the global registry back in its destructor, which also runs when an ASSERT leaves the
    // test early.
    struct Zurueck {
        BefehlsRegister vorher = Befehlsregister();
        ~Zurueck() { Befehlsregister() = vorher; }
    } zurueck;
    // An empty entry means that no window is registered, and the page must then disable its
    // button.
    Befehlsregister().SaisonElfmeterhelden.registriere({});
    {
        TSpieltagTabelleNeuForm seite;
        seite.SetzeSpieltag(2);
        seite.show();
        QApplication::processEvents();
        EXPECT_FALSE(knopf(seite, "GehalteneElfmeterButton")->isEnabled()) << "the window is not registered yet";
    }
    // The real windows are registered only now. The page reads the registry when it is shown, so
    // new pages are created below.
    RegistriereSaisonStatistikFenster(Befehlsregister());
    std::vector<std::pair<QString, QStringList>> gesehen;
    // The final argument allows for two openings, one for each page in the loop. The label and the
    // first three cells are copied out because the window is gone when they are checked.
    ModalHelfer<TSaisonElfmeterhelden> fenster(
        [&](TSaisonElfmeterhelden* w) {
            QApplication::processEvents();
            QApplication::processEvents();
            QStringList zeile1;
            if (grid(*w, "StringGrid1")->isVisible())
                for (int c = 0; c < 3; ++c) zeile1 << grid(*w, "StringGrid1")->Cells(c, 1);
            gesehen.emplace_back(w->findChild<QLabel*>(QStringLiteral("LabelSpieltag"))->text(), zeile1);
            w->reject();
        },
        2);
    for (const int tag : {1, 2}) {
        TSpieltagTabelleNeuForm seite;
        seite.SetzeSpieltag(static_cast<std::uint8_t>(tag));
        seite.show();
        QApplication::processEvents();
        ASSERT_TRUE(knopf(seite, "GehalteneElfmeterButton")->isEnabled());
        QTest::mouseClick(knopf(seite, "GehalteneElfmeterButton"), Qt::LeftButton);
    }
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[0].first, QStringLiteral("1. Spieltag"));
    ASSERT_EQ(gesehen[0].second.size(), 3);
    EXPECT_EQ(gesehen[0].second[0], QStringLiteral("Torwart, Toni"));
    EXPECT_EQ(gesehen[0].second[1], QStringLiteral("       1"));
    EXPECT_EQ(gesehen[1].first, QStringLiteral("2. Spieltag"));
    ASSERT_EQ(gesehen[1].second.size(), 3);
    // The count runs up to the chosen matchday: one save on matchday 1, and together with that of
    // matchday 2 it is two.
    EXPECT_EQ(gesehen[1].second[1], QStringLiteral("       2"));
}

TEST_F(ElfmeterFensterTest, TheHeroesPlayerInfoListsTheGoalkeepersSavesAndOpensTheMatch) {
    // Takes the place of the match window and records the calls, so the test can see which match
    // would have been opened.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    int zeilen = -1;
    QString gruppe;
    // Waits for the window that opens from the heroes' window. It is prepared first because the
    // click further down does not return before that window closes.
    ModalHelfer<TSaisonGehalteneElfmeterUeberblick> detail([&](TSaisonGehalteneElfmeterUeberblick* w) {
        QApplication::processEvents();
        QApplication::processEvents();
        zeilen = grid(*w, "StringGrid1")->isVisible() ? grid(*w, "StringGrid1")->RowCount() - 1 : 0;
        gruppe = w->findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title();
        // Row 0 is the header, so row 2 is the second save, the one of matchday 2. Choosing it,
        // not the first row, shows that the selection decides which match opens.
        grid(*w, "StringGrid1")->SetRow(2);
        klicke(*w, "SpielInfoButton");
        w->reject();
    });
    TSaisonElfmeterhelden w;
    w.SetzeSpieltag(2);
    w.show();
    // Moves the activation away and back, so that the window is activated anew before the events
    // are processed.
    QApplication::setActiveWindow(&andere);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(knopf(w, "SpielerInfoButton")->isEnabled());
    klicke(w, "SpielerInfoButton");
    ASSERT_EQ(detail.treffer(), 1);
    EXPECT_EQ(zeilen, 2);
    EXPECT_EQ(gruppe, QStringLiteral("Gehaltene Elfmeter von Toni Torwart"));
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 2);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, Spieltage[2].Paarungen[1].Spielnummer);
    w.reject();
}

TEST_F(ElfmeterFensterTest, TheClubChoiceListsItsTakersAndAPresetClubIsLocked) {
    DienstAttrappe<SpielerAufruf> info(Befehlsregister().SpielerSaisonInfo);
    TSaisonElfmeterschuetzenVerein w;
    // The club has to be set before show(). The window then takes it as given, selects it in the
    // box and locks the choice.
    w.SetzeVerein(heim_);
    w.show();
    QApplication::setActiveWindow(&andere);
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    QApplication::processEvents();
    auto* vereine = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    EXPECT_FALSE(vereine->isEnabled());
    // The generated names stand in the same order as the club numbers, so the position of the
    // number leads to the name.
    EXPECT_EQ(vereine->currentText(), liga.vereinsNamen[static_cast<std::size_t>(
                                          std::find(liga.vereine.begin(), liga.vereine.end(), heim_) -
                                          liga.vereine.begin())]);
    ASSERT_TRUE(grid(w)->isVisible());
    EXPECT_EQ(grid(w)->Cells(0, 1), QStringLiteral("Eins, Erich"));
    ASSERT_TRUE(knopf(w, "SpielerInfoButton")->isEnabled());
    // Model row 1 is the first player below the header. A double click must do the same as the
    // player button, and the call must carry the club along with the player.
    emit grid(w)->doubleClicked(grid(w)->model()->index(1, 0));
    ASSERT_EQ(info.aufrufe.size(), 1u);
    EXPECT_EQ(info.aufrufe[0].Spieler.SpielerNummer, 1);
    EXPECT_EQ(info.aufrufe[0].VereinsNummer, heim_);
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(ElfmeterFensterTest, ThePlayerButtonsWaitForTheirWindows) {
    const DienstAttrappe<SpielerElfmeterAufruf> ohne(Befehlsregister().SpielerElfmeter);
    const DienstAttrappe<SpielerAufruf> ohneHistorie(Befehlsregister().SpielerHistorie);
    // Both services are emptied, so there is no window for either button. Printing needs none and
    // must be possible as soon as the list is there.
    Befehlsregister().SpielerElfmeter.registriere({});
    Befehlsregister().SpielerHistorie.registriere({});
    {
        TLigaMeistenElfmeter w;
        w.SetzeModus(1);
        w.show();
        rechneJetzt(w);
        EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "ElfmeterButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "SpielerHistoryButton")->isEnabled());
        w.reject();
    }
    {
        // With the service registered again, a newly opened window offers the penalty button.
        DienstAttrappe<SpielerElfmeterAufruf> elfmeter(Befehlsregister().SpielerElfmeter);
        TLigaMeistenElfmeter w;
        // Mode 2 ranks by missed penalties. Player 2, with the one miss in the squad counters,
        // comes first, and the call carries that total of 1.
        w.SetzeModus(2);
        w.show();
        rechneJetzt(w);
        ASSERT_TRUE(knopf(w, "ElfmeterButton")->isEnabled());
        emit grid(w, "StringGrid1")->doubleClicked(grid(w, "StringGrid1")->model()->index(0, 1));
        ASSERT_EQ(elfmeter.aufrufe.size(), 1u);
        EXPECT_EQ(elfmeter.aufrufe[0].SpielerNummer, 2) << "the most missed first";
        EXPECT_EQ(elfmeter.aufrufe[0].Gesamt, 1);
        w.reject();
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
}

// A converted penalty of the promotion round of the split season: listed after the base
// league's matchdays, opened in the round's own league at its own matchday.
TEST(ElfmeterRundenTest, SpielInfoOpensTheRoundsMatchInItsOwnLeague) {
    // Does without the fixture, since this test needs a different league: a split season of twelve
    // clubs with a promotion round that has its own extension and files.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 12, .seed = 3, .ersteSaison = 1991, .ligaName = "Bundesliga Nord",
                     .spielerProVerein = 16, .details = false, .aufstiegsrundeExt = "002"});
    ASSERT_EQ(liga.runden.size(), 1u);
    const TestLiga::Daten& runde = liga.runden[0];
    // Takes the match from the generated data, so the test does not depend on a fixed number. The
    // status condition picks one that can carry a goal.
    const auto spiel = std::find_if(runde.spiele.begin(), runde.spiele.end(),
                                    [](const TestLiga::Spiel& s) { return s.spieltag == 2 && s.spielstatus == 1; });
    ASSERT_NE(spiel, runde.spiele.end());
    // The goal goes into the round's files, while the season opened next is the base league's. The
    // list can only show it by reading the round as well.
    fixtur::SaisonFixtur(runde.datenPfad, "1991/92", runde.ligaExt)
        .spiel(spiel->spielnummer, 0, {tor(spiel->heim, 1, 4, 33)})
        .schreibe();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, "1991/92"));
    {
        DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
        QString ligaBeimOeffnen;
        // Notes the current league during the call itself. Afterwards the base league is set
        // again, and the switch could no longer be seen.
        ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) { ligaBeimOeffnen = LigaControl.LigaExt.q(); };
        TSaisonVerwandelteElfmeter w;
        w.show();
        rechneJetzt(w);
        ASSERT_TRUE(grid(w)->isVisible());
        ASSERT_EQ(grid(w)->RowCount(), 2);
        // Twelve clubs play 22 matchdays in the base league, and the round's are counted on from
        // there: its matchday 2 appears as 24. The call below must turn this back into 2.
        EXPECT_EQ(grid(w)->Cells(0, 1), QStringLiteral(" 24."));
        EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->title(),
                  QStringLiteral("Es wurde 1 Elfmeter verwandelt."));
        EXPECT_TRUE(knopf(w, "ZurueckButton")->isEnabled());
        klicke(w, "SpielInfoButton");
        ASSERT_EQ(ansicht.aufrufe.size(), 1u);
        EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 2) << "the round's own matchday";
        EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, spiel->spielnummer);
        EXPECT_EQ(ligaBeimOeffnen.toStdString(), runde.ligaExt);
        // Checked while the list is still open, so the switch back belongs to the closing of the
        // match window and not to that of the list.
        EXPECT_EQ(LigaControl.LigaExt.str(), liga.ligaExt) << "the base league is back";
        w.reject();
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
    // The same resets as in the fixture's TearDown, written out because this test has no fixture.
    SchliesseSaison();
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    SetzeBasisPfad(QString());
}

}  // namespace
