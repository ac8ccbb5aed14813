// The card windows offscreen on a generated league whose squad and caution events are built byte
// by byte: the three menu commands open their windows with their lists; the matchday page's
// "&Karten" opens the cards per player at the page's matchday through the window service; the
// player and squad buttons stay disabled without their windows and hand the chosen row to them
// when registered.

#include <QAction>
#include <QApplication>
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
#include "core/TSpieler.h"
#include "history/LigaMeistenPlatzverweiseForm.h"
#include "platform/MyStringGrid.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonstats/Fensterregistrierung.h"
#include "seasonstats/SaisonKartenMannschaftForm.h"
#include "seasonstats/SaisonKartenSpielerForm.h"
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
using fixtur::karte;

// Each test gets its own small league on disk, opened into the program's global season data, with
// two players whose cards are known exactly. The windows under test read those globals, so SetUp
// and TearDown have to frame everything a test does.
class KartenFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .spielerProVerein = 16,
                                              .details = false});
        // Opened a first time because the pairings are needed below: the card events are attached
        // to the match numbers found in Spieltage.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // Replaces the generated player file by two players. Their numbers follow their place in
        // the list, so Eins is player 1 and Zwei player 2, and the squad entries and events below
        // refer to them by these numbers.
        schreibeDateiBytes(liga.datenPfad + QStringLiteral("Spieler.") + QString::fromStdString(liga.ligaExt),
                           fixtur::spielerDatei({{.nachname = "Eins", .vorname = "Erich", .letzteSaison = liga.saisons[0],
                                                  .letzterVerein = verein(0)},
                                                 {.nachname = "Zwei", .vorname = "Zoran", .letzterVerein = verein(1)}}));
        fixtur::SaisonFixtur s(liga.datenPfad, liga.saisons[0], liga.ligaExt);
        // The squad counters agree with the events that follow: player 1 has a yellow card from
        // matchday 1 and a red one from matchday 3, player 2 a yellow-red one from matchday 3.
        // Matchday 2 gets no card. Changing one side without the other would make windows that
        // read counters and windows that read events disagree.
        s.kader('A', verein(0), 1, Zaehler{.gelb = 1, .rot = 1});
        s.kader('A', verein(1), 2, Zaehler{.gelbRot = 1});
        s.spiel(Spieltage[1].Paarungen[1].Spielnummer, 0, {karte(verein(0), 1, 3, 10)});
        s.spiel(Spieltage[3].Paarungen[1].Spielnummer, 0, {karte(verein(1), 2, 2, 80), karte(verein(0), 1, 1, 85)});
        s.schreibe();
        // Opened again so that the files just written replace what the first opening loaded.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // A second window, so that aktiviere has something to take the activation away from the
        // window under test.
        andere.show();
    }
    // The season, league list and base path are global and would otherwise reach the next test.
    // This also runs when an assertion in SetUp has failed. The season is closed first, while its
    // league and the temporary directory still exist.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Turns a position from 0 to 3 into the club number of the generated league; there is no check
    // beyond the four clubs.
    std::uint16_t verein(int i) const { return liga.vereine[static_cast<std::size_t>(i)]; }
    // Goes by way of the other window, so that w sees a real change of activation even if it was
    // active already. The second pass handles events that the first one posted.
    void aktiviere(QWidget& w) {
        QApplication::setActiveWindow(&andere);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // Gives null when no button has that object name. The tests use the result directly, so a
    // renamed button ends in a crash rather than a failed expectation.
    static QPushButton* knopf(const QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static TMyStringGrid* grid(const QWidget& w) { return w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1")); }
    // A view that computes behind its short timer may or may not have reached it: computed either way.
    template <typename Ansicht>
    static void rechneJetzt(Ansicht& w) {
        QApplication::processEvents();
        auto* timer = w.template findChild<QTimer*>(QStringLiteral("Timer1"));
        // A timer still running means the computation is outstanding, so it is done at once
        // instead of waiting. With the timer stopped or absent nothing happens, which avoids
        // computing a second time.
        if (timer && timer->isActive()) w.Timer1Timer();
    }

    // Declared first and so destroyed last: the directory outlives the other members.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    QWidget andere;
};

TEST_F(KartenFensterTest, EachMenuCommandOpensItsWindowWithItsList) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the main window is created and put back after the block has destroyed it, so the
    // window lives entirely with the temporary directory as its home.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // The check of the available data comes before the menu update, as the commands must be
        // enabled for the loop below to trigger them.
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        const int aktuell = SaisonDaten.AktuellerSpieltag;
        struct Fall {
            Befehl befehl;
            const char* titel;
            int zeilen;
        };
        // Four rows for the four clubs, with or without cards. The player lists hold two, because
        // both players have cards and both were sent off once, one by red and one by yellow-red.
        const Fall faelle[] = {
            {Befehl::KartenMannschaft, "Saison Karten Überblick pro Mannschaft", 4},
            {Befehl::KartenSpieler, "Saison Karten Überblick pro Spieler", 2},
            {Befehl::MeistenPlatzverweise, "Die meisten Platzverweise", 2},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.titel);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            QString titel;
            int zeilen = 0;
            int spieltag = -1;
            // Has to exist before the command is triggered, since trigger returns only after the
            // window is closed. The callback runs while the window is open, copies what is to be
            // checked into the locals outside and rejects the window to let the test go on.
            ModalHelfer<TStatistikAnsicht> fenster([&](TStatistikAnsicht* w) {
                QApplication::processEvents();
                QApplication::processEvents();
                if (auto* k = qobject_cast<TSaisonKartenSpieler*>(w)) {
                    rechneJetzt(*k);
                    spieltag = k->Statistik().Spieltag();
                }
                if (auto* p = qobject_cast<TLigaMeistenPlatzverweise*>(w)) rechneJetzt(*p);
                titel = w->windowTitle();
                // The heading row is taken off. A hidden grid counts as 0 rows, so an empty view
                // cannot pass for a filled one.
                zeilen = grid(*w)->isVisible() ? grid(*w)->RowCount() - 1 : 0;
                w->reject();
            });
            befehl->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            EXPECT_EQ(titel, QString::fromUtf8(f.titel));
            EXPECT_EQ(zeilen, f.zeilen);
            if (f.befehl == Befehl::KartenSpieler) {
                EXPECT_EQ(spieltag, aktuell);
            }
            // Checked after each window, so a level of the league control that is left open is
            // reported for the command that caused it.
            EXPECT_EQ(LigaControlTiefe(), 0);
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(KartenFensterTest, TheMatchdayPagesCardsButtonOpensTheCardsPerPlayerAtItsMatchday) {
    // The program's registry is given back whatever happens.
    struct Zurueck {
        BefehlsRegister vorher = Befehlsregister();
        ~Zurueck() { Befehlsregister() = vorher; }
    } zurueck;
    // Registering an empty function takes the service away. It must happen before the page is
    // created and shown, as the test looks at the button state of that fresh page.
    Befehlsregister().SaisonKartenSpieler.registriere({});
    {
        TSpieltagTabelleNeuForm seite;
        seite.SetzeSpieltag(2);
        seite.show();
        QApplication::processEvents();
        EXPECT_FALSE(knopf(seite, "KartenButton")->isEnabled()) << "the window is not registered yet";
    }
    RegistriereSaisonStatistikFenster(Befehlsregister());
    struct Gesehen {
        int spieltag = -1;
        QStringList zeile1;
        QString spieltagText;
    };
    std::vector<Gesehen> gesehen;
    // One helper serves both clicks below, hence the 2. It notes what each window shows and closes
    // it, which lets the blocked mouse click return.
    ModalHelfer<TSaisonKartenSpieler> fenster(
        [&](TSaisonKartenSpieler* w) {
            rechneJetzt(*w);
            Gesehen g;
            g.spieltag = w->Statistik().Spieltag();
            g.spieltagText = w->findChild<QLabel*>(QStringLiteral("LabelSpieltag"))->text();
            // With a hidden grid zeile1 stays empty, and the size assertions below stop the test
            // before it reads a missing cell.
            if (grid(*w)->isVisible())
                for (int c = 0; c < 5; ++c) g.zeile1 << grid(*w)->Cells(c, 1);
            gesehen.push_back(g);
            w->reject();
        },
        2);
    for (const int tag : {1, 3}) {
        TSpieltagTabelleNeuForm seite;
        seite.SetzeSpieltag(static_cast<std::uint8_t>(tag));
        seite.show();
        QApplication::processEvents();
        ASSERT_TRUE(knopf(seite, "KartenButton")->isEnabled());
        QTest::mouseClick(knopf(seite, "KartenButton"), Qt::LeftButton);
    }
    ASSERT_EQ(gesehen.size(), 2u);
    EXPECT_EQ(gesehen[0].spieltag, 1);
    EXPECT_EQ(gesehen[0].spieltagText, QStringLiteral("1. Spieltag"));
    ASSERT_EQ(gesehen[0].zeile1.size(), 5);
    // The first number is the sum so far, the one in brackets the cards of the matchday shown. On
    // matchday 1 the yellow card is both; on matchday 3 it has lost its brackets, while the new
    // red card in column 0 has them.
    EXPECT_EQ(gesehen[0].zeile1[2], QStringLiteral("    1    (1)"));
    EXPECT_EQ(gesehen[0].zeile1[3], QStringLiteral("Eins, Erich"));
    EXPECT_EQ(gesehen[1].spieltag, 3);
    ASSERT_EQ(gesehen[1].zeile1.size(), 5);
    EXPECT_EQ(gesehen[1].zeile1[0], QStringLiteral("    1    (1)")) << "his red card of matchday 3 puts him first";
    EXPECT_EQ(gesehen[1].zeile1[2], QStringLiteral("    1"));
}

TEST_F(KartenFensterTest, ThePlayerButtonsWaitForTheirWindows) {
    {
        const DienstAttrappe<SpielerAufruf> ohneInfo(Befehlsregister().SpielerSaisonInfo);
        // Empties the entry after the fake service has been placed in it, so the window finds
        // nothing to call. The enabled print button shows that the list was computed and that only
        // the absent service keeps the other one disabled.
        Befehlsregister().SpielerSaisonInfo.registriere({});
        TSaisonKartenSpieler w;
        w.SetzeSpieltag(3);
        w.show();
        rechneJetzt(w);
        EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "SpielerInfoButton")->isEnabled()) << "no season information registered";
        w.reject();
    }
    {
        const DienstAttrappe<SpielerPlatzverweiseAufruf> ohne(Befehlsregister().SpielerPlatzverweise);
        const DienstAttrappe<SpielerAufruf> ohneHistorie(Befehlsregister().SpielerHistorie);
        Befehlsregister().SpielerPlatzverweise.registriere({});
        Befehlsregister().SpielerHistorie.registriere({});
        TLigaMeistenPlatzverweise w;
        w.show();
        rechneJetzt(w);
        // Called without looking at the timer, so the list is certainly computed before the
        // buttons are read.
        w.Timer1Timer();
        EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "PlatzverweiseButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "SpielerHistoryButton")->isEnabled());
        w.reject();
    }
    {
        const DienstAttrappe<SpielerkaderAufruf> ohne(Befehlsregister().Spielerkader);
        Befehlsregister().Spielerkader.registriere({});
        TSaisonKartenMannschaftUeberblick w;
        w.show();
        // This view is brought up to date by activation here, where the other two go through
        // rechneJetzt.
        aktiviere(w);
        EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "SpielerkaderButton")->isEnabled());
        w.reject();
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(KartenFensterTest, ThePlayerButtonsHandTheChosenRowOver) {
    const TSpieler zweiterVorher = SaisonSpieler[2];
    {
        DienstAttrappe<SpielerAufruf> info(Befehlsregister().SpielerSaisonInfo);
        // Changes the global season player while the called window is open, as a real one might.
        // The caller has to put the entry back afterwards, which the comparison with zweiterVorher
        // proves.
        info.waehrendOffen = [](const SpielerAufruf&) { SaisonSpieler[2].SpielerNummer = 999; };
        TSaisonKartenSpieler w;
        w.SetzeSpieltag(3);
        w.show();
        rechneJetzt(w);
        ASSERT_TRUE(knopf(w, "SpielerInfoButton")->isEnabled());
        // On matchday 3 player 1 leads with his red card, so row 2 is Zwei with the yellow-red
        // one.
        grid(w)->SetRow(2);
        klicke(w, "SpielerInfoButton");
        ASSERT_EQ(info.aufrufe.size(), 1u);
        EXPECT_EQ(info.aufrufe[0].Spieler.SpielerNummer, 2);
        EXPECT_EQ(info.aufrufe[0].Spieler.Nachname.str(), "Zwei");
        EXPECT_EQ(info.aufrufe[0].VereinsNummer, verein(1));
        EXPECT_EQ(SaisonSpieler[2].SpielerNummer, zweiterVorher.SpielerNummer) << "the season players put back";
        w.reject();
    }
    {
        DienstAttrappe<SpielerPlatzverweiseAufruf> platzverweise(Befehlsregister().SpielerPlatzverweise);
        TLigaMeistenPlatzverweise w;
        w.show();
        rechneJetzt(w);
        w.Timer1Timer();
        ASSERT_TRUE(knopf(w, "PlatzverweiseButton")->isEnabled());
        // Here the row is handed over by a double click instead of the button. Player 1 has a
        // yellow and a red card, yet the total is 1, because the yellow one is no sending-off.
        emit grid(w)->doubleClicked(grid(w)->model()->index(0, 1));
        ASSERT_EQ(platzverweise.aufrufe.size(), 1u);
        EXPECT_EQ(platzverweise.aufrufe[0].SpielerNummer, 1);
        EXPECT_EQ(platzverweise.aufrufe[0].Rot, 1);
        EXPECT_EQ(platzverweise.aufrufe[0].Gesamt, 1);
        w.reject();
    }
    {
        DienstAttrappe<SpielerkaderAufruf> kader(Befehlsregister().Spielerkader);
        TSaisonKartenMannschaftUeberblick w;
        w.show();
        aktiviere(w);
        ASSERT_TRUE(knopf(w, "SpielerkaderButton")->isEnabled());
        auto* sortierung = w.findChild<QWidget*>(QStringLiteral("RadioGroup1"));
        ASSERT_NE(sortierung, nullptr);
        // Sorts by fair-play points. Two clubs have no cards and one has a single yellow-red, so
        // the club with a yellow and a red card comes last, in row 4.
        klicke(w, "RadioGroup1Item4");
        QApplication::processEvents();
        grid(w)->SetRow(4);
        klicke(w, "SpielerkaderButton");
        ASSERT_EQ(kader.aufrufe.size(), 1u);
        EXPECT_EQ(kader.aufrufe[0].VereinsNummer, verein(0)) << "most fair-play points last";
        EXPECT_EQ(kader.aufrufe[0].Oeffner, KaderOeffner::KartenVerein);
        w.reject();
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
}

}  // namespace
