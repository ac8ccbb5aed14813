/*
 * Drives the windows that create, change and delete leagues through their own controls, then
 * checks message texts, the bytes of LIGA.DAT and the data directories. A test writes its index
 * first; it then either opens the main window and triggers a command, or sets BasisPfad itself and
 * builds the dialog directly. For a command, a ModalHelfer has to exist before the trigger,
 * because its function works in the dialog while the trigger is still waiting for it to close. The
 * league list is global, so the fixture resets it after each test.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/Befehlsfenster.h"
#include "Klicken.h"
#include "core/LigaDat.h"
#include "core/LigaTestdaten.h"
#include "core/Programmpfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "shell/LigaAendernForm.h"
#include "shell/LigaHaupt.h"
#include "shell/LigaLoeschenForm.h"
#include "shell/LigaNeuForm.h"
#include "shell/SelectPfadForm.h"
#include "support/ByteBuilder.h"
#include "support/HilfeAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

using meldung::Antwort;
using testdaten::ligaSatz;

// The main window on a program directory of its own (FEDRANO_HOME), with the program's windows.
class LigaFenster : public ::testing::Test {
protected:
    // The old value is read before it is overwritten, so that TearDown can put it back. The
    // directory already exists here, as the member tmp is created with the fixture.
    void SetUp() override {
        vorher_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        RegistriereBefehlsfenster(register_);
    }
    // LigaListe and AnzahlLigen outlive a test. The list goes back to one blank entry and a count
    // of zero, because leagues are numbered from 1 and entry 0 holds none.
    void TearDown() override {
        qputenv("FEDRANO_HOME", vorher_);
        ClearLigaControl();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
    }

    // Writes LIGA.DAT as 600 zero bytes followed by the records, so that league n starts at byte n
    // * 600: two leagues make a file of 1800 bytes. An empty list leaves the leading block alone,
    // which the program takes as an index without leagues.
    void index(const std::vector<QByteArray>& ligen) {
        QByteArray inhalt(600, '\0');
        for (const QByteArray& l : ligen) inhalt += l;
        schreibeDateiBytes(pfad(QStringLiteral("LIGA.DAT")), inhalt);
    }
    QString pfad(const QString& rest) const { return tmp.path() + u'/' + rest; }
    // Sorted by name and without the dot entries, so that a comparison with a fixed list does not
    // depend on the order of the file system.
    QStringList inhalt(const QString& verzeichnis) const {
        return QDir(pfad(verzeichnis)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Creates the directory with its parents. Each file holds its own name, so none of them is
    // empty.
    void dateien(const QString& verzeichnis, const QStringList& namen) {
        QDir().mkpath(pfad(verzeichnis));
        for (const QString& n : namen) schreibeDateiBytes(pfad(verzeichnis + u'/' + n), n.toLatin1());
    }

    // The index and any pictures must be written before this call: the window reads LIGA.DAT while
    // it is shown and its events are processed, so both are over on return.
    std::unique_ptr<TLigaHaupt> hauptfenster() {
        auto haupt = std::make_unique<TLigaHaupt>(register_);
        haupt->show();
        QApplication::setActiveWindow(haupt.get());
        QApplication::processEvents();
        return haupt;
    }

    // Removed with all its content when the fixture is destroyed, which is after TearDown.
    QTemporaryDir tmp;

private:
    QByteArray vorher_;
    // Lives as long as the fixture and so outlasts the main window, which is a local of the test
    // body.
    BefehlsRegister register_;
};

// Clears the field first, since many start with a preset, and then sends single key strokes, so
// that the text passes through the field's own key handling as typed text does.
void tippe(QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

TEST_F(LigaFenster, TheLeagueCommandsAreUsableOnAFreshStart) {
    index({});
    const auto haupt = hauptfenster();
    for (Befehl b : {Befehl::LigaNeu, Befehl::LigaAendern, Befehl::LigaLoeschen})
        EXPECT_TRUE(haupt->aktion(b)->isEnabled()) << befehlsText(b).toStdString();
    haupt->hide();
}

TEST_F(LigaFenster, CreatingALeagueByTypingAndClicking) {
    // This league gives the link list its entry 1, and its extension 001 is what the new league
    // has to take over as its link.
    index({ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\BL1\\"})});
    QDir().mkpath(pfad(QStringLiteral("BMP")));
    // The odd size of 23 x 13 makes the picture recognisable later. It is stored under BRD, the
    // code that choosing Deutschland writes into the record.
    QImage flagge(23, 13, QImage::Format_RGB32);
    flagge.fill(Qt::red);
    ASSERT_TRUE(flagge.save(pfad(QStringLiteral("BMP/BRD.BMP")), "BMP"));
    const auto haupt = hauptfenster();
    MeldungsRecorder meldungen;
    bool flaggeGezeigt = false;
    // Runs inside the trigger further down. It may capture by reference because everything it uses
    // stays in scope until the trigger returns.
    ModalHelfer<TLigaNeu> neu([&](TLigaNeu* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Neue Liga"));
        auto* verknuepfung = finde<QComboBox>(*w, "ComboBox2");
        EXPECT_EQ(verknuepfung->itemText(0), QStringLiteral("-- eigene Dateien erstellen --"));
        EXPECT_EQ(verknuepfung->itemText(1), QStringLiteral("1. Bundesliga"));
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit2")->text(), BasisPfad);
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit3")->text(), BasisPfad + QStringLiteral("Spielerbilder"));

        // Each save stops at the first thing that is missing: the data directory, then the
        // country, then the role. One of them is supplied between two clicks, so each message
        // shows up in turn.
        tippe(*w, "Edit1", QStringLiteral("Oberliga Nord"));
        // The preset program directory is refused.
        klicke(*w, "SpeichernButton");
        EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Bitte geben Sie ein Datenverzeichnis")));
        EXPECT_EQ(w->focusWidget(), finde<QWidget>(*w, "Edit2"));
        tippe(*w, "Edit2", QStringLiteral("z:\\oberliga\\nord"));
        klicke(*w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie ein Land für die Liga aus."));
        // The save that failed on the country has already completed the path with its closing
        // backslash. The capitals appear only in the stored record.
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit2")->text(), QStringLiteral("z:\\oberliga\\nord\\"));
        auto* land = finde<QComboBox>(*w, "ComboBox1");
        // findText gives -1 for an unknown name, which would leave the box without a choice.
        land->setCurrentIndex(land->findText(QStringLiteral("Deutschland")));
        klicke(*w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(),
                  QStringLiteral("Bitte Landesmeister, Aufsteiger oder Qualifikant auswählen."));
        klicke(*w, "RadioAufsteiger");

        klicke(*w, "CheckBox3");
        EXPECT_TRUE(finde<QComboBox>(*w, "ComboBox3")->isVisible());
        finde<QComboBox>(*w, "ComboBox3")->setCurrentIndex(7);
        tippe(*w, "Edit8", QStringLiteral("schale"));
        QTest::mouseDClick(finde<QWidget>(*w, "FlaggenImage"), Qt::LeftButton);
        EXPECT_TRUE(finde<QGroupBox>(*w, "GroupBox4")->isVisible());
        // This extension, not the 001 of the linked league, has to appear at byte 45 of the record
        // and in the closing message.
        tippe(*w, "Edit7", QStringLiteral("12"));
        // Entry 0 would give the league files of its own; entry 1 links it to 1. Bundesliga, so
        // byte 130 of the record carries 001.
        verknuepfung->setCurrentIndex(1);
        // Enter moves on instead of saving.
        finde<QWidget>(*w, "Edit8")->setFocus();
        QTest::keyClick(finde<QWidget>(*w, "Edit8"), Qt::Key_Return);
        EXPECT_EQ(w->focusWidget(), finde<QWidget>(*w, "Edit9"));
        EXPECT_TRUE(w->isVisible());
        // Read before the save, because this last save succeeds and closes the dialog.
        flaggeGezeigt = finde<QLabel>(*w, "FlaggenImage")->pixmap().size() == QSize(23, 13);
        klicke(*w, "SpeichernButton");
    });
    haupt->aktion(Befehl::LigaNeu)->trigger();
    // Without this count the test could pass with no dialog opened, as the checks inside the
    // function would never have run.
    ASSERT_EQ(neu.treffer(), 1);
    EXPECT_TRUE(flaggeGezeigt);
    EXPECT_EQ(
        meldungen.letzterText(),
        QStringLiteral("Die Oberliga Nord wurde mit dem Land Deutschland\rund der Dateierweiterung 12 angelegt."));

    const QByteArray datei = leseDateiBytes(pfad(QStringLiteral("LIGA.DAT")));
    // The leading block, the league that was there and the new one, which is appended at the end.
    ASSERT_EQ(datei.size(), 3 * 600);
    // A pstr field takes one length byte plus its capacity: the name with 44 characters fills
    // bytes 0 to 44, so the extension starts at 45. Paths and the typed "schale" are stored in
    // capitals, while the league name keeps its spelling.
    const QByteArray erwartet = ByteBuilder(600)
                                    .pstr(0, 44, "Oberliga Nord")
                                    .pstr(45, 3, "12")
                                    .pstr(49, 3, "BRD")
                                    .ch(53, 'A')
                                    .pstr(54, 75, "Z:\\OBERLIGA\\NORD\\")
                                    .pstr(130, 3, "001")
                                    .pstr(134, 75, "Z:\\SPIELERBILDER")
                                    .pstr(210, 75, "Z:\\SCHIRIBILDER")
                                    .pstr(286, 75, "Z:\\TRAINERBILDER")
                                    .pstr(362, 75, "Z:\\CHAMPIONBILDER")
                                    .u8(440, 1)
                                    .ch(441, 'U')
                                    .pstr(442, 20, "SCHALE")
                                    .bytes();
    EXPECT_EQ(datei.mid(1200), erwartet);
    EXPECT_TRUE(haupt->aktion(Befehl::LigaAendern)->isEnabled());
    haupt->hide();
}

TEST_F(LigaFenster, DirectoryChooserRefusesAPathTooLongForItsField) {
    index({});
    // The name alone has 28 + 60 = 88 characters, so it exceeds the 75 allowed however short the
    // temporary path is.
    const QString lang = QStringLiteral("sehr_langer_verzeichnisname_") + QString(60, u'x');
    QDir().mkpath(pfad(lang));
    QDir().mkpath(pfad(QStringLiteral("kurz")));
    // No main window sets the base path in this test, so it has to be set before the dialog is
    // built.
    SetzeBasisPfad(tmp.path());
    TLigaNeu w;
    w.show();
    MeldungsRecorder meldungen;
    auto* edit2 = finde<QLineEdit>(w, "Edit2");
    edit2->setText(pfad(lang));
    {
        // Each helper lives in a block of its own, so it is gone before the next chooser needs a
        // different answer.
        ModalHelfer<TSelectPfad> wahl([](TSelectPfad* p) {
            EXPECT_EQ(p->Titelzeile, QStringLiteral("Bitte den Datenpfad für die neue Liga auswählen."));
            p->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        klicke(w, "AuswahlButton1");
        ASSERT_EQ(wahl.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der ausgewählte Datenpfad ist zu lang.\rEs sind maximal 75 Zeichen erlaubt."));
    // A refused path leaves the old text in the field and brings the focus back to it, so the user
    // can correct it there.
    EXPECT_EQ(edit2->text(), pfad(lang));
    EXPECT_EQ(w.focusWidget(), edit2);

    edit2->setText(pfad(QStringLiteral("kurz")));
    {
        ModalHelfer<TSelectPfad> wahl(
            [](TSelectPfad* p) { p->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
        klicke(w, "AuswahlButton1");
    }
    // The directory directly below the base path becomes Z:\KURZ, in capitals and with 7
    // characters well within the limit. After an accepted choice the focus moves on to the next
    // field.
    EXPECT_EQ(edit2->text(), QStringLiteral("Z:\\KURZ"));
    EXPECT_EQ(w.focusWidget(), finde<QWidget>(w, "Edit3"));
    {
        // Cancelling the chooser moves the focus on as well, here to Edit5.
        ModalHelfer<TSelectPfad> wahl([](TSelectPfad* p) { p->reject(); });
        klicke(w, "AuswahlButton3");
    }
    EXPECT_EQ(w.focusWidget(), finde<QWidget>(w, "Edit5"));
    w.hide();
}

TEST_F(LigaFenster, ChangingTheExtensionOfALinkedLeague) {
    // The second league has files of its own extension but is linked to 001, so changing the first
    // league must also change the link stored in the second.
    index({ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\BL1\\"}),
           ligaSatz({.name = "Regionalliga", .ext = "002", .modus = 'A', .datenPfad = "Z:\\RL\\", .stammExt = "001"})});
    // x.002 lies in the same directory with another extension and must keep its name.
    dateien(QStringLiteral("BL1"),
            {QStringLiteral("2001-02C.001"), QStringLiteral("Spieler.001"), QStringLiteral("x.002")});
    const auto haupt = hauptfenster();
    MeldungsRecorder meldungen;
    bool offenNachDemSpeichern = false;
    ModalHelfer<TLigaAendern> aendern([&](TLigaAendern* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Liga Ändern"));
        EXPECT_FALSE(finde<QPushButton>(*w, "SpeichernButton")->isEnabled());
        auto* ligen = finde<QComboBox>(*w, "ComboBox1");
        ligen->setFocus();
        // The list starts without a choice, so the Down key lands on the first entry. Choosing a
        // league is what enables the save button.
        QTest::keyClick(ligen, Qt::Key_Down);
        ASSERT_EQ(ligen->currentText(), QStringLiteral("1. Bundesliga"));
        EXPECT_TRUE(finde<QPushButton>(*w, "SpeichernButton")->isEnabled());
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit1")->text(), QStringLiteral("1. Bundesliga"));
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit2")->text(), QStringLiteral("Z:\\BL1\\"));
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox2")->currentText(), QStringLiteral("Deutschland"));
        // A league that uses its own files is shown as linked to itself, which is why its own link
        // at byte 130 must change too.
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox3")->currentText(), QStringLiteral("1. Bundesliga"));
        EXPECT_TRUE(finde<QRadioButton>(*w, "RadioLandesmeister")->isChecked());
        QTest::mouseDClick(finde<QWidget>(*w, "FlaggenImage"), Qt::LeftButton);
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit7")->text(), QStringLiteral("001"));
        tippe(*w, "Edit7", QStringLiteral("3"));
        klicke(*w, "SpeichernButton");
        // Saving empties the form and leaves the window open for the next league. This has to be
        // read before the cancel button closes it.
        offenNachDemSpeichern = w->isVisible() && finde<QLineEdit>(*w, "Edit1")->text().isEmpty();
        klicke(*w, "AbbrechenButton");
    });
    haupt->aktion(Befehl::LigaAendern)->trigger();
    ASSERT_EQ(aendern.treffer(), 1);
    EXPECT_TRUE(offenNachDemSpeichern);
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Die Änderung wurde durchgeführt.")});
    EXPECT_EQ(inhalt(QStringLiteral("BL1")),
              (QStringList{QStringLiteral("2001-02C.3"), QStringLiteral("Spieler.3"), QStringLiteral("x.002")}));
    const QByteArray datei = leseDateiBytes(pfad(QStringLiteral("LIGA.DAT")));
    ASSERT_EQ(datei.size(), 3 * 600);
    // The field holds the length 1 and the character 3. The literal is split because "\x013" would
    // be read as the single hex number 0x13.
    EXPECT_EQ(datei.mid(600 + 45, 2), QByteArray("\x01"
                                                 "3"));
    EXPECT_EQ(datei.mid(600 + 130, 2), QByteArray("\x01"
                                                  "3"));
    EXPECT_EQ(datei.mid(1200 + 130, 2), QByteArray("\x01"
                                                   "3"));  // the linked league follows
    haupt->hide();
}

TEST_F(LigaFenster, DeletingWithAndWithoutTheBox) {
    index({ligaSatz({.name = "1. Bundesliga", .ext = "001", .datenPfad = "Z:\\DATEN\\BL1\\"}),
           ligaSatz({.name = "2. Bundesliga", .ext = "002", .datenPfad = "Z:\\DATEN\\BL2\\"})});
    dateien(QStringLiteral("DATEN/BL1"), {QStringLiteral("Spieler.001")});
    dateien(QStringLiteral("DATEN/BL2"), {QStringLiteral("Spieler.002")});
    const auto haupt = hauptfenster();
    MeldungsRecorder meldungen({Antwort::Ja});
    ModalHelfer<TLigaLoeschen> loeschen([&](TLigaLoeschen* w) {
        auto* ligen = finde<QComboBox>(*w, "ComboBox1");
        ASSERT_EQ(ligen->count(), 2);
        klicke(*w, "LoeschenButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie eine Liga aus."));
        // Closes the list in case the refusal has dropped it down, so that the next steps act on
        // the dialog itself.
        ligen->hidePopup();

        // Deleted without the tick: the league leaves the index, but DATEN/BL2 and its file stay.
        ligen->setCurrentIndex(1);
        klicke(*w, "LoeschenButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die 2. Bundesliga wurde aus der Liga.dat gelöscht."));
        EXPECT_EQ(ligen->count(), 1);
        EXPECT_TRUE(w->isVisible());

        // The remaining league has moved up to entry 0. With the tick its data directory goes as
        // well, so only BL2 is left below DATEN.
        ligen->setCurrentIndex(0);
        klicke(*w, "CheckBox1");
        klicke(*w, "LoeschenButton");
        EXPECT_EQ(meldungen.letzterText(),
                  QStringLiteral("Die 1. Bundesliga und die entsprechenden Daten wurde gelöscht."));
        EXPECT_EQ(ligen->count(), 0);
        // The tick is taken back after the deletion, so it does not carry over to the next league.
        EXPECT_FALSE(finde<QCheckBox>(*w, "CheckBox1")->isChecked());
        klicke(*w, "AbbrechenButton");
    });
    haupt->aktion(Befehl::LigaLoeschen)->trigger();
    ASSERT_EQ(loeschen.treffer(), 1);
    // With both leagues gone only the leading block of 600 zero bytes remains.
    EXPECT_EQ(leseDateiBytes(pfad(QStringLiteral("LIGA.DAT"))), QByteArray(600, '\0'));
    EXPECT_EQ(inhalt(QStringLiteral("DATEN")), QStringList{QStringLiteral("BL2")});
    EXPECT_EQ(inhalt(QStringLiteral("DATEN/BL2")), QStringList{QStringLiteral("Spieler.002")});
    haupt->hide();
}

// The list offers the leagues by name, as the change window does; the chosen one goes.
TEST_F(LigaFenster, TheDeleteListIsSortedByNameAndDeletesTheChosenLeague) {
    // The order in the file differs from the order by name, and the small "a" would come last in a
    // plain comparison of bytes. Entry 0 of the list is therefore record 2, so taking the list
    // position for the record number would delete the wrong league.
    index({ligaSatz({.name = "Zeta-Liga", .ext = "001", .datenPfad = "Z:\\DATEN\\Z\\"}),
           ligaSatz({.name = "alpha Liga", .ext = "002", .datenPfad = "Z:\\DATEN\\A\\"}),
           ligaSatz({.name = "Mittelliga", .ext = "003", .datenPfad = "Z:\\DATEN\\M\\"})});
    SetzeBasisPfad(tmp.path());
    ASSERT_TRUE(LadeLigaDat());
    MeldungsRecorder meldungen({Antwort::Ja});
    TLigaLoeschen w;
    auto* ligen = finde<QComboBox>(w, "ComboBox1");
    QStringList namen;
    for (int i = 0; i < ligen->count(); ++i) namen << ligen->itemText(i);
    EXPECT_EQ(namen, (QStringList{"alpha Liga", "Mittelliga", "Zeta-Liga"}));
    ligen->setCurrentIndex(0);
    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die alpha Liga wurde aus der Liga.dat gelöscht."));
    ASSERT_EQ(LigenInListe(), 2u);
    // The records left close the gap and keep the order of the file; only the list on screen is
    // sorted.
    EXPECT_EQ(LigaListe[1].LigaName.str(), "Zeta-Liga");
    EXPECT_EQ(LigaListe[2].LigaName.str(), "Mittelliga");
    namen.clear();
    for (int i = 0; i < ligen->count(); ++i) namen << ligen->itemText(i);
    EXPECT_EQ(namen, (QStringList{"Mittelliga", "Zeta-Liga"}));
}

// No to the question deletes nothing and leaves the chosen league and the tick as they were.
TEST_F(LigaFenster, NoToTheDeleteQuestionKeepsTheChoiceAndTheTick) {
    index({ligaSatz({.name = "Zeta-Liga", .ext = "001", .datenPfad = "Z:\\DATEN\\Z\\"}),
           ligaSatz({.name = "alpha Liga", .ext = "002", .datenPfad = "Z:\\DATEN\\A\\"})});
    SetzeBasisPfad(tmp.path());
    ASSERT_TRUE(LadeLigaDat());
    // The whole file is kept for comparison, so any write to the index after the No would show.
    const QByteArray indexVorher = leseDateiBytes(tmp.filePath(QStringLiteral("LIGA.DAT")));
    MeldungsRecorder meldungen({Antwort::Nein});
    TLigaLoeschen w;
    auto* ligen = finde<QComboBox>(w, "ComboBox1");
    auto* mitDaten = finde<QCheckBox>(w, "CheckBox1");
    // Entry 1 by name is Zeta-Liga, although it is the first record in the file.
    ligen->setCurrentIndex(1);
    mitDaten->setChecked(true);
    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Wollen Sie die Liga Zeta-Liga wirklich löschen."));
    EXPECT_EQ(ligen->currentText(), QStringLiteral("Zeta-Liga"));
    EXPECT_TRUE(mitDaten->isChecked());
    EXPECT_EQ(LigenInListe(), 2u);
    EXPECT_EQ(leseDateiBytes(tmp.filePath(QStringLiteral("LIGA.DAT"))), indexVorher);
}

}  // namespace

namespace {

TEST_F(LigaFenster, EachWindowOpensItsHelpPage) {
    index({});
    SetzeBasisPfad(tmp.path());
    HilfeAttrappe hilfe;
    TLigaNeu neu;
    TLigaAendern aendern;
    TLigaLoeschen loeschen;
    const std::pair<QDialog*, int> fenster[] = {{&neu, 1020}, {&aendern, 1000}, {&loeschen, 1010}};
    for (const auto& [w, kontext] : fenster) {
        klicke(*w, "HilfeButton");
        EXPECT_EQ(hilfe.kontext(), kontext);
        // Closed between the windows, so that the next number read comes from the next window's
        // own button.
        hilfe.schliesse();
    }
}

}  // namespace
