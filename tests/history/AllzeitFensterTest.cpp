// The windows of the all-time player lists offscreen, on a generated league with its derived
// statistics: each menu command opens its window with its list; the player buttons hand the
// chosen row to recording window services and stay disabled without them; the top scorers' season
// list loads the row's season while the scorer list is open; empty lists disable the buttons;
// the text file is written from the window.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "AllzeitLiga.h"
#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "history/LigaMeistenEigentoreForm.h"
#include "history/LigaRecordSpielerToreForm.h"
#include "history/LigaSpielerJungAltForm.h"
#include "history/LigaTorschuetzenkoenigeForm.h"
#include "platform/MyStringGrid.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

using Zaehler = fixtur::KaderZaehler;

// Each test starts with the newest of three generated seasons open and a second window on screen.
// Windows are built on the stack and shown without a modal loop, so a test can read their controls
// directly; only the menu test and the output dialog go through a modal loop.
class AllzeitFensterTest : public AllzeitLiga {
protected:
    void SetUp() override {
        AllzeitLiga::SetUp();
        // Calls the generator directly because the base class's erzeuge passes details = false,
        // while the youngest-players test expects a match day for every row.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 8, .spielerProVerein = 16});
        demo::BaueStatistikenAuf(liga);
        oeffne();
        andere.show();
    }
    // Own goals of two players in the first season and of nobody else: every squad file replaced.
    void nurZweiEigentorschuetzen() const {
        fixtur::SaisonFixtur eigen = saison(liga.saisons[0]);
        // Two own goals against one fix the ranking: the first club's player stands in row 1 and
        // the second club's in row 2.
        eigen.kader('A', verein(0), liga.spielerDesVereins.at(verein(0))[0], Zaehler{.spiele = 6, .eigentore = 2});
        eigen.kader('A', verein(1), liga.spielerDesVereins.at(verein(1))[0], Zaehler{.spiele = 6, .eigentore = 1});
        eigen.schreibe();
        // Starts at index 1 because season 0 was written above. Each later season gets a squad of
        // one player, which overwrites the generated file and the own goals in it.
        for (std::size_t i = 1; i < liga.saisons.size(); ++i) saison(liga.saisons[i]).kader('A', verein(0), 1).schreibe();
    }
    // Qt does nothing when the window to activate is already active, so another window is
    // activated first. That makes the change to w a real one, and processEvents delivers what it
    // queued before the test reads the list.
    void aktiviere(QWidget& w) {
        QApplication::setActiveWindow(&andere);
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }
    // Looks the button up by its Qt object name. An unknown name gives a null pointer, which the
    // tests dereference at once, so a button renamed in a window must be renamed here too.
    static QPushButton* knopf(const QWidget& w, const char* name) {
        return w.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    static TMyStringGrid* grid(const QWidget& w) { return w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1")); }

    // Has no content of its own; it only takes the activation away from the window under test in
    // aktiviere. SetUp shows it for that purpose.
    QWidget andere;
};

TEST_F(AllzeitFensterTest, EachMenuCommandOpensItsWindowWithItsList) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the main window is created and put back after the block that destroys it, so the
    // whole life of the window runs with the temporary directory.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    // Declared outside the block so that it outlives the main window built on it.
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        oeffne();
        PruefeDatenVerfuegbarkeit();
        // Comes after the season is open and its data have been checked; the loop below requires
        // every one of the six commands to be enabled.
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        struct Fall {
            Befehl befehl;
            const char* titel;
            int hilfe;
        };
        const Fall faelle[] = {
            {Befehl::Rekordspieler, "Die Rekordspieler", 6390},
            {Befehl::Rekordtorjaeger, "Die Rekordtorjäger", 6400},
            {Befehl::MeistenEigentore, "Die meisten Eigentore", 6370},
            {Befehl::JuengsteSpieler, "Die jüngsten Spieler der Liga", 6360},
            {Befehl::AeltesteSpieler, "Die ältesten Spieler der Liga", 6350},
            {Befehl::LigaTorschuetzenkoenige, "Die Torschützenkönige", 6110},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.titel);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            QString titel;
            int zeilen = 0;
            // Has to exist before the command is triggered: trigger() returns only once the modal
            // window has closed, and it is this callback that closes it. TAllzeitAnsicht is the
            // type common to all six windows.
            ModalHelfer<TAllzeitAnsicht> fenster([&](TAllzeitAnsicht* w) {
                // A view that computes behind its waiting text may or may not have reached its
                // short timer by now, depending on the machine's speed: computed either way.
                QApplication::processEvents();
                QApplication::processEvents();
                auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
                // A view without a Timer1 gives null and is skipped. An inactive timer means there
                // is nothing left to start, so the computation is not run a second time.
                if (timer && timer->isActive()) w->Timer1Timer();
                titel = w->windowTitle();
                // Row 0 is the heading, hence the minus one. A hidden grid counts as 0 rows, so a
                // window that shows only its message fails the check below.
                zeilen = grid(*w)->isVisible() ? grid(*w)->RowCount() - 1 : 0;
                w->reject();
            });
            befehl->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            EXPECT_EQ(titel, QString::fromUtf8(f.titel));
            EXPECT_GT(zeilen, 0);
            // Whatever context a window pushed while open must be gone once it closes, with the
            // newest season still the open one; otherwise the next command in the loop would start
            // from the wrong state.
            EXPECT_EQ(LigaControlTiefe(), 0);
            EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(AllzeitFensterTest, TheRecordListsPlayerHistoryGetsTheChosenRow) {
    {
        const DienstAttrappe<SpielerAufruf> ohne(Befehlsregister().SpielerHistorie);
        // Must follow the line above, which registers a recording service: the empty registration
        // replaces it, and the window then finds no service to call.
        Befehlsregister().SpielerHistorie.registriere({});
        TLigaRecordSpielerTore w;
        w.SetzeModus(RekordModus::Tore);
        w.show();
        aktiviere(w);
        EXPECT_TRUE(knopf(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "SpielerHistoryButton")->isEnabled()) << "no history window registered";
        w.reject();
    }
    DienstAttrappe<SpielerAufruf> historie(Befehlsregister().SpielerHistorie);
    TLigaRecordSpielerTore w;
    w.SetzeModus(RekordModus::Tore);
    w.SetzeTitel(QStringLiteral("Die Rekordtorjäger"));
    w.show();
    aktiviere(w);
    const LigaRecordSpielerTore& liste = w.Statistik();
    ASSERT_GE(liste.Zeilenanzahl(), 2);
    EXPECT_EQ(grid(w)->Cells(2, 0), QStringLiteral("Tore"));
    // Cells takes the column first, then the row. Grid row 0 holds the headings, so grid row k
    // shows HoleZeile(k), both counted from 1.
    EXPECT_EQ(grid(w)->Cells(1, 1), LigaRecordSpielerTore::Name(liste.HoleZeile(1)));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("InfoLabel"))->isVisible()) << "every generated player plays on";
    // Chooses the second row on purpose: a button that handed over the first row whatever the
    // selection would fail the comparisons below.
    grid(w)->SetRow(2);
    klicke(w, "SpielerHistoryButton");
    ASSERT_EQ(historie.aufrufe.size(), 1u);
    const TRekordSpielerZeile& z = liste.HoleZeile(2);
    EXPECT_EQ(historie.aufrufe[0].Spieler.SpielerNummer, z.Spieler().SpielerNummer);
    EXPECT_EQ(historie.aufrufe[0].Spieler.Nachname, z.Spieler().Nachname);
    EXPECT_EQ(historie.aufrufe[0].Spieler.Geburtsdatum, z.Spieler().Geburtsdatum);
    // Besides the call's own argument, the shared player buffer must hold the chosen player as
    // well.
    EXPECT_EQ(SpielerPuffer.SpielerNummer, z.Spieler().SpielerNummer);
    EXPECT_EQ(historie.besitzer[0], &w);
    EXPECT_EQ(LigaControlTiefe(), 0) << "the record lists keep no context";
    w.reject();
}

TEST_F(AllzeitFensterTest, TheOwnGoalsButtonHandsTheRowToTheOwnGoalsWindow) {
    nurZweiEigentorschuetzen();
    {
        TLigaMeistenEigentore w;
        w.show();
        EXPECT_FALSE(knopf(w, "ZurueckButton")->isEnabled());
        // Runs the computation at once instead of waiting for the timer. Until then the window
        // shows its waiting text and even the back button is disabled.
        w.Timer1Timer();
        EXPECT_TRUE(knopf(w, "ZurueckButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "EigentoreButton")->isEnabled()) << "no own-goals window registered";
        w.reject();
    }
    // Registered before the second window is created, so this window finds a service where the one
    // above found none.
    DienstAttrappe<SpielerEigentoreAufruf> eigentore(Befehlsregister().SpielerEigentore);
    TLigaMeistenEigentore w;
    w.show();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"))->text(), LigaMeistenEigentore::WarteText());
    w.Timer1Timer();
    EXPECT_EQ(LigaControlTiefe(), 0);
    ASSERT_EQ(w.Statistik().Zeilenanzahl(), 2);
    EXPECT_TRUE(knopf(w, "EigentoreButton")->isEnabled());
    // Qt's index takes the row first, then the column, the reverse of Cells. The double click must
    // have the same effect as the button, and the expected call is that of the top row with two
    // own goals.
    emit grid(w)->doubleClicked(grid(w)->model()->index(0, 1));
    ASSERT_EQ(eigentore.aufrufe.size(), 1u);
    EXPECT_EQ(eigentore.aufrufe[0].SpielerNummer, liga.spielerDesVereins.at(verein(0))[0]);
    EXPECT_EQ(eigentore.aufrufe[0].Eigentore, 2);
    EXPECT_EQ(eigentore.aufrufe[0].ErsteSaison, QString::fromStdString(liga.saisons[0]));
    w.reject();
}

TEST_F(AllzeitFensterTest, WithoutOwnGoalsOnlyTheMessageShows) {
    // Every season gets a squad of one player with three matches and no own goals, so no generated
    // own goal remains in any squad file.
    for (const std::string& s : liga.saisons) saison(s).kader('A', verein(0), 1, Zaehler{.spiele = 3}).schreibe();
    // With a service registered, the disabled own-goals button can only be due to the empty list.
    DienstAttrappe<SpielerEigentoreAufruf> eigentore(Befehlsregister().SpielerEigentore);
    TLigaMeistenEigentore w;
    w.show();
    w.Timer1Timer();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"))->text(),
              QStringLiteral("Es sind keine Spieler mit Eigentore\nvorhanden !"));
    EXPECT_FALSE(grid(w)->isVisible());
    for (const char* name : {"DruckenButton", "EigentoreButton", "SpielerHistoryButton", "ZurueckButton"})
        EXPECT_FALSE(knopf(w, name)->isEnabled()) << name;
    w.reject();
    EXPECT_TRUE(eigentore.aufrufe.empty());
}

TEST_F(AllzeitFensterTest, TheYoungestPlayersWindowShowsAgesAndAppearances) {
    DienstAttrappe<SpielerAufruf> historie(Befehlsregister().SpielerHistorie);
    TLigaSpielerJungAlt w;
    w.SetzeModus(JungAltModus::Juengste);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Die jüngsten Spieler der Liga"));
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"))->text().startsWith(
        QStringLiteral("Die jüngsten Spieler der Liga werden ermittelt.")));
    w.Timer1Timer();
    EXPECT_EQ(LigaControlTiefe(), 1) << "pushed until the window closes";
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back()) << "the open season back in memory";
    const LigaSpielerJungAlt& liste = w.Statistik();
    ASSERT_EQ(liste.Zeilenanzahl(), LigaSpielerJungAlt::ListenLaenge);
    // Compares each row with the one before it. Equal ages are allowed, so only a younger player
    // below an older one fails.
    for (int k = 2; k <= liste.Zeilenanzahl(); ++k) EXPECT_LE(liste.HoleZeile(k - 1).Alter, liste.HoleZeile(k).Alter);
    for (const TJungAltZeile& z : liste.Zeilen()) EXPECT_GT(z.Spieltag, 0) << "every generated player has line-ups";
    EXPECT_EQ(grid(w)->Cells(4, 0), QStringLiteral("Erstes Spiel"));
    EXPECT_GT(grid(w)->RowHeights(1), grid(w)->RowHeights(0)) << "two lines a row";
    // No row is selected beforehand, so the button must hand over the first row.
    klicke(w, "SpielerHistoryButton");
    ASSERT_EQ(historie.aufrufe.size(), 1u);
    EXPECT_EQ(historie.aufrufe[0].Spieler.SpielerNummer, liste.HoleZeile(1).Spieler.SpielerNummer);
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(AllzeitFensterTest, TheSeasonListOpensTheScorerListOfTheRowsSeason) {
    DienstAttrappe<TorschuetzenlisteAufruf> torschuetzen(Befehlsregister().SpieltagTorschuetzenliste);
    std::string saisonWaehrend;
    // Starts at -1, a depth no context stack can have, so a callback that never ran cannot pass
    // for a correct value.
    int tiefeWaehrend = -1;
    // Runs while the scorer list counts as open. The row's season is loaded only for that time, so
    // it has to be noted here; after the click the newest season is back.
    torschuetzen.waehrendOffen = [&](const TorschuetzenlisteAufruf&) {
        saisonWaehrend = SaisonDaten.Saison.str();
        tiefeWaehrend = LigaControlTiefe();
    };
    TLigaTorschuetzenkoenige w;
    w.show();
    aktiviere(w);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelLiga"))->text(), QStringLiteral("Testliga"));
    const LigaTorschuetzenkoenige& liste = w.Statistik();
    ASSERT_GE(liste.Zeilenanzahl(), 3);
    EXPECT_EQ(liste.HoleZeile(1).Saison.str(), liga.saisons.back()) << "newest season first";
    const int letzte = liste.Zeilenanzahl();
    const std::string zeilenSaison = liste.HoleZeile(letzte).Saison.str();
    // The last row must belong to another season than the open one, or the test could not tell
    // whether the button loaded anything.
    ASSERT_NE(zeilenSaison, liga.saisons.back());
    grid(w)->SetRow(letzte);
    klicke(w, "SaisonListeButton");
    ASSERT_EQ(torschuetzen.aufrufe.size(), 1u);
    EXPECT_EQ(torschuetzen.aufrufe[0].Modus, TorschuetzenModus::Tore);
    EXPECT_FALSE(torschuetzen.aufrufe[0].AusTabelle);
    EXPECT_EQ(saisonWaehrend, zeilenSaison) << "the row's season in memory";
    EXPECT_EQ(tiefeWaehrend, 2) << "pushed once more around it";
    // The depth goes from 1 for the open window to 2 around the scorer list, back to 1 here, and
    // to 0 after reject.
    EXPECT_EQ(LigaControlTiefe(), 1);
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());

    klicke(w, "RadioGroup1Item2");
    // The expected value is the maximum over all rows, which does not depend on their order, so it
    // holds however the click has rearranged the list.
    EXPECT_EQ(w.Statistik().HoleZeile(1).Tore, [&] {
        std::uint16_t meiste = 0;
        for (const TTorschuetzenkoenigZeile& z : liste.Zeilen()) meiste = std::max(meiste, z.Tore);
        return meiste;
    }());
    w.reject();
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(AllzeitFensterTest, TheTextFileIsWrittenFromTheWindow) {
    TLigaRecordSpielerTore w;
    w.SetzeModus(RekordModus::Spiele);
    w.show();
    aktiviere(w);
    const QString pfad = tmp.filePath(QStringLiteral("rekord.txt"));
    AusgabeDialogAttrappe dialoge;
    dialoge.dateiNamen = {pfad};
    MeldungsRecorder meldungen;
    // Answers the output dialog that the print button opens, so it must be in place before that
    // click. The file name queued above serves the file dialog that follows.
    ModalHelfer<TSelectDrucken1> ausgabe([&w](TSelectDrucken1* d) {
        // SetzeTitel is not called in this test, so this is the window's own title for the
        // appearances mode.
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Die Rekord Spieler ausgeben"));
        EXPECT_EQ(d->Seitenanzahl, w.Statistik().Seitenanzahl());
        klicke(*d, "DateiRadio");
        klicke(*d, "OkButton");
    });
    klicke(w, "DruckenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + pfad + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(pfad).split('\n');
    EXPECT_TRUE(zeilen[1].startsWith("Die Rekord Spieler"));
    EXPECT_TRUE(zeilen[7].startsWith("   1. "));
    w.reject();
}

}  // namespace
