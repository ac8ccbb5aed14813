// The nationality statistics, their detail and the club-membership dialog driven as a user drives
// them on a generated league: the menu commands, the sorts, the detail of a nation, the text file,
// an empty squad, and the recalculation run to its final text.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/TLaenderClass.h"
#include "platform/MyStringGrid.h"
#include "players/Fensterregistrierung.h"
#include "players/NationalitaetenStatistik.h"
#include "players/SaisonAuslaenderDetailForm.h"
#include "players/SaisonAuslaenderStatistikForm.h"
#include "players/UebernahmeSpielerNationalitaetForm.h"
#include "players/UpdateImVereinAbForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

// The search goes by type and name together, so a control that has the name but another class
// counts as missing too.
template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Adds the table of countries and the window commands to the test league. The table is a global
// and is released before the base class takes the league down.
class NationalitaetenFensterTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        Laender = std::make_unique<TLaender>();
        RegistriereSpielerFenster(befehle);
    }
    void TearDown() override {
        Laender.reset();
        SpielerTestliga::TearDown();
    }

    BefehlsRegister befehle;
};

// Follows the way from the statistics to the detail of one nation and on to the text file. Each
// window or dialog gets its ModalHelfer before the command or click that opens it, so the helpers
// nest as the windows do.
TEST_F(NationalitaetenFensterTest, SeasonStatisticsSortShowTheDetailAndWriteTheTextFile) {
    ASSERT_TRUE(befehle.hat(Befehl::SaisonAuslaenderStatistik));
    // Counted and sorted apart from the window, to give the names the grid must show in order.
    NationalitaetenStatistik erwartet;
    erwartet.ZaehleSaison();
    erwartet.Sortiere(NationalitaetenStatistik::AnzahlSpieler);
    // With a single row the sort could not be seen.
    ASSERT_GT(erwartet.Zeilenanzahl(), 1);
    MeldungsRecorder meldungen;
    AusgabeDialogAttrappe dialoge;
    const QString datei = tmp.filePath(QStringLiteral("nationen.txt"));
    dialoge.dateiNamen = {datei};
    ModalHelfer<TSaisonAuslaenderStatistik> fenster([&](TSaisonAuslaenderStatistik* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Saison Ausländer Statistik"));
        // Only the end is compared, because the percentage in front depends on the generated
        // league.
        EXPECT_TRUE(finde<QGroupBox>(*w, "GroupBox1")->title().endsWith(QStringLiteral("% Ausländischer Spieler")));
        auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->RowCount(), erwartet.Zeilenanzahl() + 1);
        EXPECT_TRUE(finde<QPushButton>(*w, "DetailButton")->isEnabled());
        finde<QRadioButton>(*w, "AnzahlSpielerRadio")->click();
        // Cells takes the column first and then the row, while Zellen gives the cells of one row;
        // both expressions mean the name in row k.
        for (int k = 1; k <= erwartet.Zeilenanzahl(); ++k) EXPECT_EQ(grid->Cells(1, k), erwartet.Zellen(k)[1]) << k;

        // Read after the sort, so it is the row the grid now shows first and whose nation the
        // detail button opens.
        const TNationenZeile erste = w->HoleZeile(1);
        ModalHelfer<TSaisonAuslaenderDetail> detail([&](TSaisonAuslaenderDetail* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Überblick der Spieler aus ") + erste.Name);
            // The statistics count a player once for his nation and the detail lists him once, so
            // the two numbers must agree.
            EXPECT_EQ(d->Detail().Zeilenanzahl(), erste.Anzahl);
            EXPECT_EQ(finde<TMyStringGrid>(*d, "MyStringGrid1")->RowCount(), erste.Anzahl + 1);
            EXPECT_TRUE(finde<QPushButton>(*d, "DruckenButton")->isEnabled());
            d->reject();
        });
        finde<QPushButton>(*w, "DetailButton")->click();
        EXPECT_EQ(detail.treffer(), 1);

        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* a) {
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Spieler Ausländer Statistik ausgeben"));
            a->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
            a->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        finde<QPushButton>(*w, "DruckenButton")->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
        w->reject();
    });
    // The callback above closes the window with reject, after which the message and the file can
    // be checked.
    befehle.oeffne(Befehl::SaisonAuslaenderStatistik, nullptr);
    EXPECT_EQ(fenster.treffer(), 1);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(datei).split('\n');
    ASSERT_GT(zeilen.size(), 8);
    // Stops before the umlaut, so the check does not depend on how the file encodes it.
    EXPECT_TRUE(zeilen[1].startsWith("Saison Ausl")) << zeilen[1].toStdString();
}

// Here the title carries the number of records as the base, where the season's statistics show the
// share of foreigners.
TEST_F(NationalitaetenFensterTest, LeagueStatisticsCountThePlayerFile) {
    ModalHelfer<TSaisonAuslaenderStatistik> fenster([&](TSaisonAuslaenderStatistik* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Liga Ausländer Statistik"));
        EXPECT_EQ(finde<QGroupBox>(*w, "GroupBox1")->title(),
                  QStringLiteral("Anzahl Spieler in der Datenbank ") + QString::number(w->Statistik().Basis()));
        EXPECT_EQ(finde<QLabel>(*w, "LabelLiga")->text(), LigaControl.LigaName.q().trimmed());
        // The title above is compared with this same base, so an empty count would pass there;
        // this line rules it out.
        EXPECT_GT(w->Statistik().Basis(), 0);
        w->reject();
    });
    befehle.oeffne(Befehl::LigaAuslaenderStatistik, nullptr);
    EXPECT_EQ(fenster.treffer(), 1);
}

TEST_F(NationalitaetenFensterTest, AnEmptySquadKeepsTheGridHiddenAndTheButtonsLocked) {
    // Replaces the squad of the fixture before the window is built, so there is nothing to count.
    legeKaderAn({});
    TSaisonAuslaenderStatistik w;
    // Set before show, so that the window already has its mode when it appears.
    w.SetzeModus(1);
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid1")->isVisible());
    EXPECT_FALSE(finde<QPushButton>(w, "DetailButton")->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
}

TEST_F(NationalitaetenFensterTest, TheMembershipRunEndsWithItsFinalText) {
    ASSERT_TRUE(befehle.hat(Befehl::VereinszugehoerigkeitErmitteln));
    MeldungsRecorder meldungen;
    ModalHelfer<TUpdateImVereinAb> fenster([&](TUpdateImVereinAb* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Vereinszugehörigkeit der Spieler ermitteln"));
        EXPECT_FALSE(finde<QLabel>(*w, "Label4")->isVisible());
        // The click returns only after the run is over, so the final text can be checked on the
        // next line.
        finde<QPushButton>(*w, "StartButton")->click();
        EXPECT_EQ(finde<QLabel>(*w, "Label4")->text(), QStringLiteral("Bereinigung der Liga ist beendet."));
        EXPECT_FALSE(finde<QLabel>(*w, "Label3")->isVisible());
        // The buttons must be usable again after the run.
        EXPECT_TRUE(finde<QPushButton>(*w, "StartButton")->isEnabled());
        EXPECT_TRUE(finde<QPushButton>(*w, "ZurueckButton")->isEnabled());
        w->reject();
    });
    befehle.oeffne(Befehl::VereinszugehoerigkeitErmitteln, nullptr);
    EXPECT_EQ(fenster.treffer(), 1);
    EXPECT_TRUE(meldungen.texte().empty());
    // Looks into the player file itself: the run has to leave a text at +158 of the first record,
    // and the label alone would not prove that.
    const QByteArray satz = spielerBytes(1);
    EXPECT_FALSE(pstrAn(satz, 158).isEmpty()) << "the player's last season";
}

TEST_F(NationalitaetenFensterTest, TheTakeoverMarksALeagueByDoubleClickAndRunsIntoIt) {
    // The second league goes into the same folder with its own extension. oeffne comes afterwards
    // so that the test league is the open one, as the last check of the test confirms.
    TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 9, .ligaName = "Zweite Liga", .ligaExt = "002",
                                   .details = false});
    oeffne();
    ASSERT_TRUE(befehle.hat(Befehl::SpielerNationalitaetUebernahme));
    MeldungsRecorder meldungen;
    ModalHelfer<TUebernahmeSpielerNationalitaet> fenster([&](TUebernahmeSpielerNationalitaet* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Übernahme der Spieler Nationalität in andere Ligen"));
        auto* grid = finde<TMyStringGrid>(*w, "StringGrid1");
        // Two leagues exist but one row is listed: the open league is not offered as a target for
        // itself.
        ASSERT_EQ(w->Zeilenanzahl(), 1);
        EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Zweite Liga"));
        auto* start = finde<QPushButton>(*w, "StartButton");
        EXPECT_FALSE(start->isEnabled());
        const auto doppelklicke = [grid] {
            // The model does not count the fixed rows: with one fixed row, grid row 1 is model row
            // 0. visualRect turns that index into a place to click.
            const QPoint p = grid->visualRect(grid->model()->index(1 - grid->FixedRows(), 1)).center();
            // A real double click arrives as a click, a double click and a release, so the same
            // order is sent here.
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, p);
            QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, p);
        };
        doppelklicke();
        EXPECT_EQ(w->ZeilenMarke(1), TUebernahmeSpielerNationalitaet::Marke::Gewaehlt);
        EXPECT_TRUE(start->isEnabled());
        // The second double click takes the mark back and locks the start button. The third one
        // sets it again, because the run needs a marked league.
        doppelklicke();
        EXPECT_EQ(w->ZeilenMarke(1), TUebernahmeSpielerNationalitaet::Marke::Keine);
        EXPECT_FALSE(start->isEnabled());
        doppelklicke();
        start->click();
        // The mark changes from chosen to done, which leaves no chosen league and locks the start
        // button again.
        EXPECT_EQ(w->ZeilenMarke(1), TUebernahmeSpielerNationalitaet::Marke::Fertig);
        EXPECT_EQ(finde<QLabel>(*w, "LabelInfo")->text(),
                  QStringLiteral("Update der Spieler Nationalitäten wurde durchgeführt."));
        EXPECT_FALSE(grid->Cells(2, 1).trimmed().isEmpty()) << "the records of the player file";
        EXPECT_TRUE(grid->Cells(2, 1).startsWith(QStringLiteral("  "))) << "padded";
        EXPECT_FALSE(start->isEnabled());
        EXPECT_TRUE(finde<QPushButton>(*w, "ZurueckButton")->isEnabled());
        w->reject();
    });
    befehle.oeffne(Befehl::SpielerNationalitaetUebernahme, nullptr);
    EXPECT_EQ(fenster.treffer(), 1);
    EXPECT_TRUE(meldungen.texte().empty());
    // The run writes into another league, yet the league that was open before must still be open.
    EXPECT_EQ(LigaControl.LigaName.str(), liga.ligaName);
}

}  // namespace
