// The season windows on a generated league, driven through their controls. A real drag cannot
// be simulated offscreen: the tests select an item and call the drop handler of the list it is
// dropped on.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstring>

#include "EndeZuEndeStrasse.h"
#include "Klicken.h"
#include "app/Befehlsfenster.h"
#include "core/Erweiterungswechsel.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Schreibstoerung.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/MannschaftNeuForm.h"
#include "shell/SaisonAendernForm.h"
#include "shell/SaisonMannschaftAuswahlForm.h"
#include "shell/SaisonNeuForm.h"
#include "shell/SaisonOeffnenForm.h"
#include "shell/SaisonVerwaltung.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Clears the field first, then sends the text as single key presses, so it passes through the
// field's key handling and input checks as a user's typing does; setText would bypass that. An
// empty text sends no key and just leaves the field empty.
void tippe(QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

// A generated league of six clubs with one season, on a program directory of its own.
class SaisonFenster : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one gets its own temporary
    // directory, its own league and the program directory pointed at it. The old value of the
    // variable is kept for TearDown.
    void SetUp() override {
        vorher_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6});
    }
    void TearDown() override {
        // The open season lives in globals such as LigaControl and SaisonDaten, which outlast the
        // fixture object. It is closed here, while the variable still points at the temporary
        // directory and that directory still exists; the member tmp is destroyed only after
        // TearDown has run.
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }

    // Fills "Neue Saison anlegen" for `saison` of the generated league with six clubs.
    void fuelleNeueSaison(TSaisonNeu& w, const QString& saison) {
        auto* ligen = finde<QComboBox>(w, "ComboBox1");
        ligen->setCurrentIndex(ligen->findText(QString::fromStdString(liga.ligaName)));
        // Setting the index from code does not emit activated, which Qt sends only for a choice
        // made by the user. The signal is emitted by hand so that the window reacts as it does to
        // a real selection.
        emit ligen->activated(ligen->currentIndex());
        tippe(w, "Edit1", saison);
        tippe(w, "Edit2", QStringLiteral("6"));
        tippe(w, "Edit3", QStringLiteral("0"));
        tippe(w, "Edit4", QStringLiteral("1"));
        for (const char* feld : {"Edit7", "Edit8", "Edit9"}) tippe(w, feld, QStringLiteral("0"));
    }

    // Drops every club of the left list but the first on the right one.
    static void waehleVereine(TSaisonMannschaftAuswahl& w, int anzahl) {
        auto* links = finde<QListWidget>(w, "ListBox1");
        for (int i = 0; i < anzahl; ++i) {
            // The last row is looked up anew in each round because a drop takes the club out of
            // the left list. Six clubs and anzahl 5 leave the first row; anzahl 6 empties the
            // list. The clubs arrive on the right from the bottom up, so a sorted right list is
            // the window's own doing.
            links->setCurrentRow(links->count() - 1);
            w.ListBox2DragDrop(links);
        }
    }

    // Removes the directory with everything the test wrote when the fixture object is destroyed.
    QTemporaryDir tmp;
    // What the generator put on disk: names, extension, club numbers, seasons and data path. The
    // tests take their expected values from here instead of repeating them.
    TestLiga::Daten liga;

private:
    QByteArray vorher_;
};

TEST_F(SaisonFenster, CreatingASeasonWithItsClubsLeavesItOpen) {
    MeldungsRecorder meldungen;
    TSaisonNeu neu;
    neu.show();
    EXPECT_EQ(neu.windowTitle(), QStringLiteral("Neue Saison anlegen"));
    // The second combo box is locked until a league is chosen; filling the form chooses one, and
    // the same check is then expected to turn out the other way.
    EXPECT_FALSE(finde<QWidget>(neu, "ComboBox2")->isEnabled());
    fuelleNeueSaison(neu, QStringLiteral("2010/11"));
    EXPECT_TRUE(finde<QWidget>(neu, "ComboBox2")->isEnabled());
    EXPECT_EQ(finde<QLineEdit>(neu, "Edit12")->text(), QString::fromStdString(liga.ligaName));

    QStringList gewaehlt;
    // The handler has to be in place before the button is clicked: the club window is modal and
    // runs inside that click, so the lines after klicke are reached only once it has closed.
    // treffer() then proves that the handler really ran, as its expectations would otherwise be
    // skipped unnoticed.
    ModalHelfer<TSaisonMannschaftAuswahl> auswahl([&](TSaisonMannschaftAuswahl* w) {
        EXPECT_EQ(finde<QLabel>(*w, "LabelMaAnzahl")->text(), QStringLiteral("6"));
        EXPECT_EQ(finde<QLabel>(*w, "LabelSaison")->text(), QStringLiteral("Saison 2010/11"));
        auto* links = finde<QListWidget>(*w, "ListBox1");
        auto* rechts = finde<QListWidget>(*w, "ListBox2");
        EXPECT_EQ(links->count(), 6);
        // Five of six clubs are too few, so OK must refuse and keep the window open; the sixth
        // club is dropped in the same window afterwards.
        waehleVereine(*w, 5);
        klicke(*w, "Ok_Button");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurden keine 6 Mannschaften ausgewählt."));
        waehleVereine(*w, 1);
        EXPECT_EQ(finde<QLabel>(*w, "LabelMaAusgewaehlt")->text(), QStringLiteral("6"));
        // Back to the left list and over again; a seventh is refused.
        rechts->setCurrentRow(0);
        w->ListBox1DragDrop(rechts);
        EXPECT_EQ(links->count(), 1);
        waehleVereine(*w, 1);
        // The league has just six clubs and all of them are on the right by now, so an extra row
        // is added by hand to have a seventh to drop.
        links->addItem(QStringLiteral("Zusatz"));
        links->setCurrentRow(0);
        w->ListBox2DragDrop(links);
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurden bereits 6 Mannschaften ausgewählt."));
        // The names are copied while the window still exists, because the list widget goes away
        // with it; the expected file record below is built from them.
        for (int i = 0; i < rechts->count(); ++i) gewaehlt << rechts->item(i)->text();
        klicke(*w, "Ok_Button");
    });
    klicke(neu, "MannschaftButton");
    EXPECT_EQ(auswahl.treffer(), 1);
    EXPECT_EQ(neu.result(), QDialog::Accepted);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Saison 2010/11 wurde für die ") +
                                           QString::fromStdString(liga.ligaName) + QStringLiteral(" angelegt."));

    // The record as the file layout has it: the clubs in the alphabetical order of the list.
    QStringList sortiert = gewaehlt;
    SortiereNamen(sortiert);
    EXPECT_EQ(gewaehlt, sortiert);
    // The expected record is built field by field at fixed offsets. A pstr takes a length byte
    // plus its maximum length: the extension at 0 with 3 characters fills bytes 0 to 3, the season
    // at 4 with 7 characters fills 4 to 11, and the next field starts at 12 with the six clubs.
    // The whole file is compared, so a shifted field or a changed filler byte fails the test.
    ByteBuilder satz(200);
    satz.pstr(0, 3, liga.ligaExt).pstr(4, 7, "2010/11").u8(12, 6).u8(15, 1).ch(20, 'M').pstr(21, 3, "310");
    satz.ch(25, 'N').u8(26, 10).u8(28, 3).raw(65, std::string(24, ' '));
    for (int i = 0; i < 6; ++i) {
        // vereinsNamen and vereine run in parallel, so the position of a name is also the position
        // of its club number. The numbers are 16 bits wide and start at byte 90: the first club is
        // at 90, the sixth at 100. The ASSERT stops the test before an end iterator could be used
        // as an index.
        const auto it = std::find(liga.vereinsNamen.begin(), liga.vereinsNamen.end(), gewaehlt[i]);
        ASSERT_NE(it, liga.vereinsNamen.end());
        satz.u16(90 + 2 * static_cast<std::size_t>(i),
                 liga.vereine[static_cast<std::size_t>(it - liga.vereinsNamen.begin())]);
    }
    // A slash cannot stand in a file name, so season 2010/11 is stored under 2010-11C. followed by
    // the league's extension.
    EXPECT_EQ(leseDateiBytes(liga.datenPfad + QStringLiteral("2010-11C.") + QString::fromStdString(liga.ligaExt)),
              satz.bytes());
    EXPECT_EQ(LigaControl.Saison.str(), "2010/11");
    EXPECT_EQ(LigaControl.LigaName.str(), liga.ligaName);
    // VereinsNummern counts from 1, so entry 1 is the club written at byte 90 of the record.
    EXPECT_EQ(VereinsName(SaisonDaten.VereinsNummern[1]), sortiert.first());

    // It is listed, newest first, and opens.
    SchliesseSaison();
    TSaisonOeffnen oeffnen;
    oeffnen.show();
    auto* ligen = finde<QListWidget>(oeffnen, "ListBox1");
    auto* saisons = finde<QListWidget>(oeffnen, "ListBox2");
    EXPECT_EQ(ligen->currentRow(), -1);
    EXPECT_FALSE(finde<QWidget>(oeffnen, "OkButton")->isEnabled());
    ligen->setCurrentRow(0);
    // A row set from code sends no itemClicked, so the signal is emitted to stand for the mouse
    // click.
    emit ligen->itemClicked(ligen->currentItem());
    ASSERT_EQ(saisons->count(), 2);
    EXPECT_EQ(saisons->item(0)->text(), QStringLiteral("2010/11"));
    EXPECT_EQ(saisons->item(1)->text(), QString::fromStdString(liga.saisons.front()));
    saisons->setCurrentRow(0);
    klicke(oeffnen, "OkButton");
    EXPECT_EQ(oeffnen.result(), QDialog::Accepted);
    EXPECT_EQ(LigaControl.Saison.str(), "2010/11");
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 6);
    EXPECT_EQ(VereinsName(SaisonDaten.VereinsNummern[1]), sortiert.first());
}

TEST_F(SaisonFenster, CreatingWhileAnotherSeasonIsOpenLeavesThatOneOpen) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // Copies of the global season, club and matchday data. Creating another season works on the
    // same globals, so these are compared byte by byte with what is there after the window has
    // gone.
    const TSaisonDaten saisonVorher = SaisonDaten;
    const TMannschaftsListe vereineVorher = Mannschaften;
    const auto spieltageVorher = Spieltage;
    MeldungsRecorder meldungen;
    {
        // The window lives in a block of its own because the earlier season is checked only after
        // its destructor has run: LigaControlTiefe() is 1 while the window exists and must be back
        // at 0 afterwards.
        TSaisonNeu neu;
        neu.show();
        EXPECT_EQ(LigaControlTiefe(), 1);
        fuelleNeueSaison(neu, QStringLiteral("2011"));
        ModalHelfer<TSaisonMannschaftAuswahl> auswahl([&](TSaisonMannschaftAuswahl* w) {
            // While the clubs are being chosen the global control already names the new season,
            // not the one that was open before.
            EXPECT_EQ(LigaControl.Saison.str(), "2011");
            waehleVereine(*w, 6);
            klicke(*w, "Ok_Button");
        });
        klicke(neu, "MannschaftButton");
        EXPECT_EQ(neu.result(), QDialog::Accepted);
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    EXPECT_EQ(std::memcmp(&saisonVorher, &SaisonDaten, sizeof saisonVorher), 0);
    EXPECT_EQ(std::memcmp(&vereineVorher, &Mannschaften, sizeof vereineVorher), 0);
    EXPECT_EQ(std::memcmp(&spieltageVorher, &Spieltage, sizeof spieltageVorher), 0);
    EXPECT_TRUE(QFileInfo::exists(liga.datenPfad + QStringLiteral("2011C.") + QString::fromStdString(liga.ligaExt)));
}

TEST_F(SaisonFenster, CancellingTheClubChoiceWritesNothingButTheDirectory) {
    // A league whose data directory does not exist yet.
    const TestLiga::Daten zweite =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .ligaName = "Zweite", .ligaExt = "002"});
    // The league is generated in full first, so that it is known and can be chosen in the window,
    // and then loses its directory.
    QDir(zweite.datenPfad).removeRecursively();
    MeldungsRecorder meldungen;
    TSaisonNeu neu;
    neu.show();
    auto* ligen = finde<QComboBox>(neu, "ComboBox1");
    ligen->setCurrentIndex(ligen->findText(QStringLiteral("Zweite")));
    emit ligen->activated(ligen->currentIndex());
    // Only the season is typed. The number of clubs stays empty, so the first click is refused
    // with a message and the focus goes to Edit2, the field that is missing.
    tippe(neu, "Edit1", QStringLiteral("2005/06"));
    // A refused input: the directory is created all the same.
    klicke(neu, "MannschaftButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte geben Sie die Anzahl der Mannschaften ein."));
    EXPECT_EQ(neu.focusWidget(), finde<QWidget>(neu, "Edit2"));
    ASSERT_TRUE(QFileInfo(zweite.datenPfad).isDir());
    tippe(neu, "Edit2", QStringLiteral("4"));
    tippe(neu, "Edit3", QStringLiteral("0"));
    tippe(neu, "Edit4", QStringLiteral("1"));
    for (const char* feld : {"Edit7", "Edit8", "Edit9"}) tippe(neu, feld, QStringLiteral("0"));
    // Cancelling the club choice returns to the creation window, which stays open with its input;
    // neither this nor the later reject may leave a file in the directory or a season open.
    ModalHelfer<TSaisonMannschaftAuswahl> auswahl([](TSaisonMannschaftAuswahl* w) { w->reject(); });
    klicke(neu, "MannschaftButton");
    EXPECT_EQ(auswahl.treffer(), 1);
    EXPECT_TRUE(neu.isVisible());
    EXPECT_TRUE(QDir(zweite.datenPfad).isEmpty());
    neu.reject();
    EXPECT_TRUE(LigaControl.Saison.empty());
    EXPECT_TRUE(QDir(zweite.datenPfad).isEmpty());
}

TEST_F(SaisonFenster, ChangingAndCancellingGivesTheSeasonBack) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const TSaisonDaten vorher = SaisonDaten;
    const QString datei = liga.datenPfad + QString::fromStdString(liga.saisons.back()).replace(u'/', u'-') +
                          QStringLiteral("C.") + QString::fromStdString(liga.ligaExt);
    // The file is read before the window opens so that the cancelled change and both refused ones
    // can be compared with it byte for byte.
    const QByteArray dateiVorher = leseDateiBytes(datei);
    MeldungsRecorder meldungen;
    {
        TSaisonAendern aendern;
        aendern.show();
        EXPECT_EQ(finde<QLineEdit>(aendern, "Edit1")->text(), QStringLiteral("6"));
        EXPECT_FALSE(finde<QWidget>(aendern, "Edit4")->isEnabled());
        // The club choice opens with the season's clubs on the right; dropping one changes memory.
        ModalHelfer<TSaisonMannschaftAuswahl> auswahl([](TSaisonMannschaftAuswahl* w) {
            auto* rechts = finde<QListWidget>(*w, "ListBox2");
            EXPECT_EQ(rechts->count(), 6);
            // One club is taken out and one put back, so the count is six again and OK accepts the
            // choice. The season in memory has been worked on by then, and reject() has to undo
            // that as well as the number typed into Edit2.
            rechts->setCurrentRow(0);
            w->ListBox1DragDrop(rechts);
            tippe(*w, "EditMaName", QStringLiteral("x"));
            auto* links = finde<QListWidget>(*w, "ListBox1");
            links->setCurrentRow(0);
            w->ListBox2DragDrop(links);
            klicke(*w, "Ok_Button");
        });
        klicke(aendern, "MannschaftsButton");
        tippe(aendern, "Edit2", QStringLiteral("2"));
        aendern.reject();
    }
    EXPECT_EQ(std::memcmp(&vorher, &SaisonDaten, sizeof vorher), 0);
    EXPECT_EQ(leseDateiBytes(datei), dateiVorher);

    // Fewer clubs than the matchdays with fixtures need: refused, nothing written.
    TSaisonAendern aendern;
    aendern.show();
    // Four is typed while six clubs are still chosen, so the first check, on the number of chosen
    // clubs, refuses.
    tippe(aendern, "Edit1", QStringLiteral("4"));
    klicke(aendern, "OkayButton");
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Die Anzahl der ausgewählten Mannschaften")));
    // Two clubs are cleared directly in the global data, leaving four to match the number typed.
    // That gets past the first check and reaches the second: the season has fixtures up to
    // matchday 10, and four clubs would give fewer matchdays than that.
    SaisonDaten.VereinsNummern[5] = SaisonDaten.VereinsNummern[6] = 0;
    klicke(aendern, "OkayButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Saison hat Spielpaarungen bis zum 10. Spieltag.\rDie "
                                                      "Anzahl der Spieltage darf nicht kleiner als 10 sein."));
    EXPECT_EQ(leseDateiBytes(datei), dateiVorher);
    EXPECT_TRUE(aendern.isVisible());

    // A change that fits is written.
    tippe(aendern, "Edit1", QStringLiteral("6"));
    // The same window goes on being used, so the two cleared clubs must be put back from the copy;
    // otherwise six would be typed with only four clubs chosen and the change refused again.
    SaisonDaten.VereinsNummern[5] = vorher.VereinsNummern[5];
    SaisonDaten.VereinsNummern[6] = vorher.VereinsNummern[6];
    tippe(aendern, "Edit3", QStringLiteral("2"));
    tippe(aendern, "Edit5", QString());
    klicke(aendern, "OkayButton");
    EXPECT_EQ(aendern.result(), QDialog::Accepted) << meldungen.letzterText().toStdString();
    const QByteArray neu = leseDateiBytes(datei);
    // The size is asserted before single bytes are read. Byte 15 then shows the 2 typed into
    // Edit3, and byte 29 is expected to be 0 although Edit5 was left empty.
    ASSERT_EQ(neu.size(), 200);
    EXPECT_EQ(neu[15], 2);
    EXPECT_EQ(neu[29], 0);
}

TEST_F(SaisonFenster, TheTreeOpensAtTheLeaguesDataDirectory) {
    // Many folders beside it that the tree reads in the background and sorts in above it.
    for (int i = 0; i < 80; ++i) ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("A%1").arg(i, 2, 10, QChar(u'0'))));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    TSaisonOeffnen oeffnen;
    oeffnen.show();
    auto* baum = finde<QTreeView>(oeffnen, "DirectoryListBox1");
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    ASSERT_TRUE(modell);
    // datenPfad ends in a slash, as file names are appended to it directly; cleanPath removes it
    // before the model is asked for the directory.
    const QModelIndex ziel = modell->index(QDir::cleanPath(liga.datenPfad));
    ASSERT_TRUE(ziel.isValid());
    EXPECT_EQ(baum->currentIndex(), ziel);
    const QModelIndex eltern = modell->index(tmp.path());
    // QFileSystemModel reads directories in a background thread. More than 80 rows means that the
    // 80 folders made above and at least one other are in, so the rows that push the data
    // directory down are there before its position is judged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modell->rowCount(eltern) > 80; }, 10000));
    const auto sichtbar = [&] { return baum->viewport()->rect().contains(baum->visualRect(ziel)); };
    // Being the current row is not enough: rows inserted above can move it out of the viewport.
    // The test waits because the view may need further events to bring it back into sight.
    EXPECT_TRUE(QTest::qWaitFor(sichtbar, 5000))
        << "data directory at " << baum->visualRect(ziel).y() << " of " << baum->viewport()->height();
}

TEST_F(SaisonFenster, ASeasonListedFromAnotherDirectoryIsNotOpenedFromThere) {
    const QString anders = tmp.path() + QStringLiteral("/Anders/");
    QDir().mkpath(anders);
    // The content is only zero bytes, since the list goes by the file name: 1995-96C. with the
    // league's extension is shown as 1995/96.
    schreibeDateiBytes(anders + QStringLiteral("1995-96C.") + QString::fromStdString(liga.ligaExt), QByteArray(200, 0));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    MeldungsRecorder meldungen;
    TSaisonOeffnen oeffnen;
    oeffnen.show();
    auto* saisons = finde<QListWidget>(oeffnen, "ListBox2");
    // With a season open the window starts with its league already chosen, so the directory change
    // below needs no click on the league first.
    EXPECT_EQ(finde<QListWidget>(oeffnen, "ListBox1")->currentItem()->text(), QString::fromStdString(liga.ligaName));
    EXPECT_EQ(saisons->count(), 1);
    oeffnen.DirectoryListBox1Change(anders);
    ASSERT_EQ(saisons->count(), 1);
    EXPECT_EQ(saisons->item(0)->text(), QStringLiteral("1995/96"));
    saisons->setCurrentRow(0);
    klicke(oeffnen, "OkButton");
    // The refusal gives exactly one message, the window is not accepted, and the season open
    // before remains the open one.
    EXPECT_EQ(meldungen.anzahl(), 1u);
    EXPECT_NE(oeffnen.result(), QDialog::Accepted);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
}

// Another directory is chosen in the tree with the keys as with the mouse: Enter on it lists
// its seasons.
TEST_F(SaisonFenster, EnterInTheTreeListsTheSeasonsOfThatDirectory) {
    const QString anders = tmp.path() + QStringLiteral("/Anders/");
    QDir().mkpath(anders);
    schreibeDateiBytes(anders + QStringLiteral("1995-96C.") + QString::fromStdString(liga.ligaExt), QByteArray(200, 0));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    TSaisonOeffnen oeffnen;
    oeffnen.show();
    auto* baum = finde<QTreeView>(oeffnen, "DirectoryListBox1");
    auto* saisons = finde<QListWidget>(oeffnen, "ListBox2");
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    const QModelIndex ziel = modell->index(QDir::cleanPath(anders));
    ASSERT_TRUE(ziel.isValid());
    baum->setFocus();
    // Moving to the directory only makes it current; the Return key sent next is what has to list
    // its seasons.
    baum->setCurrentIndex(ziel);
    QTest::keyClick(baum, Qt::Key_Return);
    ASSERT_EQ(saisons->count(), 1);
    EXPECT_EQ(saisons->item(0)->text(), QStringLiteral("1995/96"));

    // Enter opens the directory and does not press OK: a directory without seasons lists none
    // and asks for nothing.
    MeldungsRecorder meldungen;
    // The temporary directory holds season files only in its subdirectories, so its own list must
    // be empty.
    baum->setCurrentIndex(modell->index(tmp.path()));
    QTest::keyClick(baum, Qt::Key_Return);
    EXPECT_EQ(saisons->count(), 0);
    EXPECT_EQ(meldungen.anzahl(), 0u) << meldungen.letzterText().toStdString();
    EXPECT_TRUE(oeffnen.isVisible());
}

TEST_F(SaisonFenster, ANewClubFromTheClubChoiceGoesToTheLeftList) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    MeldungsRecorder meldungen;
    TSaisonMannschaftAuswahl auswahl;
    auswahl.show();
    auto* links = finde<QListWidget>(auswahl, "ListBox1");
    // All six clubs already play in the open season, so none is left to choose and a row on the
    // left can only be the new club.
    EXPECT_EQ(links->count(), 0);
    ModalHelfer<TMannschaftNeu> neu([&](TMannschaftNeu* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Neuer Verein"));
        finde<QLineEdit>(*w, "Edit1")->setText(QStringLiteral("Fortuna Köln"));
        // The crest button answers with a message about the missing path, but the window stays
        // usable and the club can still be saved without a crest.
        klicke(*w, "AuswahlButton");
        EXPECT_EQ(meldungen.letzterText(), WappenPfadFehltText());
        klicke(*w, "OkButton");
    });
    klicke(auswahl, "VereinButton");
    EXPECT_EQ(neu.treffer(), 1);
    ASSERT_EQ(links->count(), 1);
    EXPECT_EQ(links->item(0)->text(), QStringLiteral("Fortuna Köln"));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Mannschaft Fortuna Köln wurde aufgenommen."));
    // The new club is offered on the left but not chosen, so the count of chosen clubs stays at
    // six.
    EXPECT_EQ(finde<QLabel>(auswahl, "LabelMaAusgewaehlt")->text(), QStringLiteral("6"));
    auswahl.reject();
}

TEST_F(SaisonFenster, TheSeasonCommandsOpenTheirWindows) {
    BefehlsRegister befehle;
    RegistriereBefehlsfenster(befehle);
    for (Befehl b : {Befehl::SaisonNeu, Befehl::SaisonOeffnen, Befehl::SaisonAendern, Befehl::VereinNeu})
        EXPECT_TRUE(befehle.hat(b)) << befehlsText(b).toStdString();
    TLigaHaupt haupt(befehle);
    haupt.show();
    QApplication::processEvents();
    EXPECT_TRUE(haupt.aktion(Befehl::SaisonNeu)->isEnabled());
    EXPECT_TRUE(haupt.aktion(Befehl::SaisonOeffnen)->isEnabled());
    EXPECT_FALSE(haupt.aktion(Befehl::SaisonAendern)->isEnabled());

    MeldungsRecorder meldungen;
    strasse::oeffneErsteSaison(haupt);
    // A fatal assertion in a called function ends only that function, not the test. Without this
    // check the test would go on with no season open.
    if (HasFatalFailure()) return;
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    EXPECT_TRUE(haupt.aktion(Befehl::SaisonAendern)->isEnabled());
    EXPECT_TRUE(haupt.aktion(Befehl::VereinNeu)->isEnabled());
    const QString offen = QString::fromStdString(liga.ligaName) + QStringLiteral(" Saison ") +
                          QString::fromStdString(liga.saisons.back());
    EXPECT_EQ(finde<QLabel>(haupt, "StatusPanel0")->text(), offen);

    // A new season while this one is open: created, and this one stays open.
    ModalHelfer<TSaisonNeu> neu([this](TSaisonNeu* w) {
        fuelleNeueSaison(*w, QStringLiteral("2012"));
        klicke(*w, "MannschaftButton");
    });
    ModalHelfer<TSaisonMannschaftAuswahl> auswahl([](TSaisonMannschaftAuswahl* w) {
        waehleVereine(*w, 6);
        klicke(*w, "Ok_Button");
    });
    haupt.aktion(Befehl::SaisonNeu)->trigger();
    EXPECT_EQ(neu.treffer(), 1);
    EXPECT_EQ(auswahl.treffer(), 1);
    EXPECT_TRUE(QFileInfo::exists(liga.datenPfad + QStringLiteral("2012C.") + QString::fromStdString(liga.ligaExt)));
    EXPECT_EQ(finde<QLabel>(haupt, "StatusPanel0")->text(), offen);
    EXPECT_TRUE(haupt.aktion(Befehl::SaisonAendern)->isEnabled());

    ModalHelfer<TMannschaftNeu> verein([](TMannschaftNeu* w) {
        tippe(*w, "Edit1", QStringLiteral("Neuer Club"));
        klicke(*w, "OkButton");
    });
    haupt.aktion(Befehl::VereinNeu)->trigger();
    EXPECT_EQ(verein.treffer(), 1);
    // The lookup gives 0 for a name that no club has, so any other number shows that the new club
    // was taken in.
    EXPECT_NE(VereinsNummerVonName(QStringLiteral("Neuer Club")), 0);

    ModalHelfer<TSaisonAendern> aendern([](TSaisonAendern* w) {
        klicke(*w, "Torquotient");
        klicke(*w, "OkayButton");
    });
    haupt.aktion(Befehl::SaisonAendern)->trigger();
    EXPECT_EQ(aendern.treffer(), 1);
    EXPECT_EQ(SaisonDaten.Torquotient, 1);
    haupt.hide();
}

TEST_F(SaisonFenster, KeysOfTheCreationWindow) {
    TSaisonNeu neu;
    neu.show();
    QApplication::setActiveWindow(&neu);
    auto* saison = finde<QLineEdit>(neu, "Edit1");
    // The field drops characters that do not fit as they are typed: the letter a is refused, and
    // so is the dash straight after the slash, which turns 20a03/-04 into 2003/04.
    QTest::keyClicks(saison, QStringLiteral("20a03/-04"));
    EXPECT_EQ(saison->text(), QStringLiteral("2003/04"));
    saison->setFocus();
    QTest::keyClick(saison, Qt::Key_Down);
    EXPECT_EQ(neu.focusWidget(), finde<QWidget>(neu, "Edit2"));
    QTest::keyClick(neu.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(neu.focusWidget(), saison);
    auto* letztes = finde<QLineEdit>(neu, "Edit9");
    letztes->setFocus();
    // Edit9 is the last field of the chain, so Down keeps the focus there instead of wrapping
    // round to the start.
    QTest::keyClick(letztes, Qt::Key_Down);
    EXPECT_EQ(neu.focusWidget(), letztes);
    QTest::keyClick(letztes, Qt::Key_Up);
    EXPECT_EQ(neu.focusWidget(), finde<QWidget>(neu, "Edit8"));
    // Return moves on to another field and must not press a button that would close the window.
    QTest::keyClick(neu.focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(neu.isVisible());
    EXPECT_NE(neu.focusWidget(), finde<QWidget>(neu, "Edit8"));

    auto* spieltage = finde<QWidget>(neu, "Edit10");
    EXPECT_FALSE(spieltage->isVisible());
    // Edit10 is shown only while the double round is set to yes, and choosing no hides it again.
    klicke(neu, "DoppelrundeJa");
    EXPECT_TRUE(spieltage->isVisible());
    klicke(neu, "DoppelrundeNein");
    EXPECT_FALSE(spieltage->isVisible());
    neu.reject();
}

TEST_F(SaisonFenster, ANewClubForAFullClubFileKeepsTheWindowOpen) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    for (TMannschaft& m : Mannschaften) {
        if (!m.Name.empty()) continue;
        // Every free slot gets a number from its distance to slot 1, so no two filled slots share
        // one: slot 7 becomes 1006 with the name Verein 1006. With no empty name left there is no
        // room for another club.
        m.VereinsNummer = static_cast<std::uint16_t>(1000 + (&m - &Mannschaften[1]));
        m.Name.setQ(QStringLiteral("Verein %1").arg(m.VereinsNummer));
    }
    ASSERT_TRUE(SpeichereMannschaften());
    const QString datei = liga.datenPfad + QStringLiteral("Mannschaft.") + QString::fromStdString(liga.ligaExt);
    const QByteArray vorher = leseDateiBytes(datei);
    // Asserting the full size first makes sure that the later comparison is between two complete
    // files and not between two failed reads.
    ASSERT_EQ(vorher.size(), 220 * 120);
    MeldungsRecorder meldungen;
    TMannschaftNeu neu;
    neu.show();
    tippe(neu, "Edit1", QStringLiteral("Ganz Neu"));
    klicke(neu, "OkButton");
    // Exactly one message of the error kind is expected. The window then stays open with the focus
    // on the name, and the club file is unchanged byte for byte.
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_TRUE(neu.isVisible());
    EXPECT_EQ(neu.focusWidget(), finde<QWidget>(neu, "Edit1"));
    EXPECT_EQ(leseDateiBytes(datei), vorher);
    neu.reject();
}

}  // namespace

namespace {

// Two leagues whose seasons differ: the window follows the league the keys choose, and neither
// list takes a row for chosen that only has the focus.
TEST_F(SaisonFenster, TheKeysChooseLeagueAndSeasonAndTheFocusAloneChoosesNothing) {
    // Two seasons from 1995 on are 1995/96 and 1996/97. With the newest first, 1996/97 is the top
    // row expected below, and the differing season counts, one and two, show which league is
    // listed.
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 4, .ersteSaison = 1995, .ligaName = "Zweite Liga", .ligaExt = "002"});
    MeldungsRecorder meldungen;
    TSaisonOeffnen oeffnen;
    oeffnen.show();
    oeffnen.activateWindow();
    // Key focus is dependable only in an active window, so the test waits for activation before it
    // moves the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&oeffnen));
    auto* ligen = finde<QListWidget>(oeffnen, "ListBox1");
    auto* saisons = finde<QListWidget>(oeffnen, "ListBox2");
    ASSERT_EQ(ligen->count(), 2);
    ASSERT_EQ(ligen->item(1)->text(), QString::fromStdString(zweite.ligaName));

    ligen->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(ligen->selectedItems().isEmpty());
    EXPECT_EQ(saisons->count(), 0);
    // The first Down chooses the first league, not the second: the row that merely had the focus
    // did not count as chosen. The second Down then moves on to the other league.
    QTest::keyClick(ligen, Qt::Key_Down);
    ASSERT_EQ(saisons->count(), 1);
    EXPECT_EQ(saisons->item(0)->text(), QString::fromStdString(liga.saisons.front()));
    QTest::keyClick(ligen, Qt::Key_Down);
    ASSERT_EQ(saisons->count(), 2) << "the seasons of the league the keys moved to";
    EXPECT_EQ(saisons->item(0)->text(), QStringLiteral("1996/97"));

    // The season list has the focus, but no season is chosen: OK opens nothing.
    saisons->setFocus(Qt::TabFocusReason);
    klicke(oeffnen, "OkButton");
    EXPECT_NE(oeffnen.result(), QDialog::Accepted);
    EXPECT_TRUE(LigaControl.Saison.empty());
    QTest::keyClick(saisons, Qt::Key_Down);
    klicke(oeffnen, "OkButton");
    EXPECT_EQ(oeffnen.result(), QDialog::Accepted);
    EXPECT_EQ(LigaControl.LigaName.str(), zweite.ligaName);
    EXPECT_EQ(LigaControl.Saison.str(), "1996/97");
    // No message at all is expected, not even for the OK pressed without a chosen season.
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

// A change of the league's extension left half done, which could not be finished when the index
// was read (a file of the new extension in the way of one still to be renamed), is tried again
// when the league is chosen in the season window: while it still fails the user is told and no
// season is listed, rather than those that happen to carry one of the extensions; with the file
// out of the way the change is finished, told, and every season of the league is listed.
TEST_F(SaisonFenster, AnExtensionChangeLeftHalfDoneIsFinishedWhenTheLeagueIsChosen) {
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 4, .ersteSaison = 1995, .ligaName = "Zweite Liga", .ligaExt = "002"});
    ASSERT_TRUE(LadeLigaDat());
    // LigaListe counts from 1 while the rows of the list widget count from 0, so entry 2 here is
    // row 1 in the window below.
    ASSERT_EQ(LigaListe[2].LigaName.str(), zweite.ligaName);
    LigaListe[2].LigaExt.set("453");
    LigaListe[2].StammExt.set("453");
    {
        // Ended after the note of the change and two renames.
        Schreibstoerung ende(6, EIO, Schreibstoerung::Dauer::Fortan);
        // The call is expected to return true although the disturbance stops it before all files
        // are renamed; the files still carrying 002 are looked up afterwards. The disturbance ends
        // with the block, so later writes work normally.
        EXPECT_TRUE(WechsleErweiterung(zweite.datenPfad, QStringLiteral("002"), QStringLiteral("453"),
                                       Erweiterungsumfang::AlleLigen, QStringLiteral("Nicht geändert.")));
    }
    const QStringList uebrig = DateienMitErweiterung(zweite.datenPfad, QStringLiteral("002"));
    ASSERT_FALSE(uebrig.isEmpty());
    // The name is kept up to and including the dot and gets the new extension, so a leftover such
    // as 1996-97C.002 finds 1996-97C.453 already taken and cannot be renamed.
    const QString imWeg = zweite.datenPfad + uebrig.back().left(uebrig.back().indexOf(u'.') + 1) + QStringLiteral("453");
    schreibeDateiBytes(imWeg, QByteArray("im Weg"));
    ASSERT_TRUE(LadeLigaDat());
    EXPECT_FALSE(VollendeErweiterungswechsel().fertig) << "the file in the way";

    TSaisonOeffnen oeffnen;
    oeffnen.show();
    auto* ligen = finde<QListWidget>(oeffnen, "ListBox1");
    auto* saisons = finde<QListWidget>(oeffnen, "ListBox2");
    {
        // Each attempt has a recorder of its own, so the count of one message refers to that
        // attempt alone.
        MeldungsRecorder meldungen;
        ligen->setCurrentRow(1);
        ASSERT_EQ(meldungen.anzahl(), 1u);
        EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
        EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("konnte auch jetzt nicht zu Ende geführt werden")))
            << meldungen.letzterText().toStdString();
        EXPECT_EQ(saisons->count(), 0);
        EXPECT_FALSE(finde<QPushButton>(oeffnen, "OkButton")->isEnabled());
    }
    QFile::remove(imWeg);
    {
        MeldungsRecorder meldungen;
        // Row 1 is still the current one, and setting it again would send no change signal. Going
        // to row 0 and back makes the window choose the league anew and retry the change; the
        // single message shows that the first league reports nothing.
        ligen->setCurrentRow(0);
        ligen->setCurrentRow(1);
        ASSERT_EQ(meldungen.anzahl(), 1u);
        EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Information);
        EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("Sie wurde jetzt zu Ende geführt.")))
            << meldungen.letzterText().toStdString();
        EXPECT_EQ(saisons->count(), 2);
        EXPECT_EQ(LigaListe[2].LigaExt.str(), "453");
        EXPECT_TRUE(DateienMitErweiterung(zweite.datenPfad, QStringLiteral("002")).isEmpty());
    }
}

}  // namespace
