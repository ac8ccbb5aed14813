// The referee windows offscreen on a generated league: the list opened from the menu and the
// tool button, its views, filters and sorts, the service buttons enabled by their
// registrations, "Ändern" on a row and the row selected again afterwards, printing and the text
// file; a referee entered and changed through the windows and read back from the file; the
// picture choice with the directory question and the length message.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/Befehlsfenster.h"
#include "core/Cp1252.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/ReportAusgabe.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterNeu.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectBildForm.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Drives the referee windows the way a user would and checks both what the widgets show and what
// reaches the record file. The fixture generates a small league in a temporary directory and opens
// its season, because the windows and the file helpers work on that global state. Free helpers
// look widgets up by object name, click them and type into them; a name that is not found records
// a failure and yields a null pointer. Modal windows block the code that opens them, so their
// handler is armed before the click. What was saved is then compared as raw bytes, in records of
// 500.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Qt counts a widget as disabled when a parent is, so asking for a group box or for a button
// inside it both work. The name has to exist, as the pointer is used at once.
bool aktiv(const QWidget& w, const char* name) { return finde(w, name)->isEnabled(); }

// The asserts leave this helper and not the calling test, which runs on with the failure recorded.
void klicke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << name;
    // The click goes near the left edge at half height, not to the centre: a radio button or check
    // box reacts to its indicator and label, and a wide one with a short text would miss a click
    // in the middle.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// Typed key by key; a text beyond ASCII, which the test keyboard does not have, is pasted.
void tippe(const QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    // Typing adds to what is there, so the field is emptied first.
    e->clear();
    // An empty text counts as ASCII, since all_of holds for an empty range; nothing is typed then
    // and the field stays cleared, which is how a search text is taken back.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (ascii) {
        QTest::keyClicks(e, text);
    } else {
        e->insert(text);
    }
}

// Low byte first. The casts keep bytes from 0x80 upwards from turning negative where char is
// signed. The bytes 0x2C 0x01 give 44 | 256 = 300.
int u16(const QByteArray& b, qsizetype o) {
    return static_cast<std::uint8_t>(b[o]) | static_cast<std::uint8_t>(b[o + 1]) << 8;
}
// Text with its length in the first byte: a 6 at offset 33 means the six bytes from offset 34.
// Whatever follows within the field is ignored, and a length of 0 gives an empty text.
QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, static_cast<std::uint8_t>(b[o])); }

// Each test gets its own league and season. The temporary directory is a member, so it is removed
// after TearDown has closed the season whose files lie in it.
class SchiedsrichterFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assert here skips the test body, but TearDown still runs.
        ASSERT_TRUE(tmp.isValid());
        // Kept so that TearDown can put the variable back for tests of other fixtures in the same
        // process.
        vorherHome_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        // The fixed seed makes the referees the same in every run, so tests may rely on row
        // numbers such as 3 or 5.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void TearDown() override {
        // The printer is shared by the whole process; without this a later test would still print
        // to the PDF name set by the printing test.
        report::aktuellerDrucker().setOutputFileName(QString());
        SchliesseSaison();
        // The league list and its count are globals too and go back to one blank entry and zero,
        // after the season is closed.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        qputenv("FEDRANO_HOME", vorherHome_);
    }

    // Built from LigaControl at the time of the call, so it needs an open season.
    QString schiriDatei() const {
        return LigaControl.StammPfad + QStringLiteral("/Schiedsrichter.") + LigaControl.StammExt.q();
    }
    // Record numbers start at 1: record 3 is the bytes 1000 to 1499. A number past the end gives
    // an empty array, so tests check the record count before they index into a new record.
    QByteArray satz(int nr) const { return leseDateiBytes(schiriDatei()).mid((nr - 1) * 500, 500); }
    // The division drops an incomplete record at the end.
    int saetze() const { return static_cast<int>(leseDateiBytes(schiriDatei()).size() / 500); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;

private:
    QByteArray vorherHome_;
};

TEST_F(SchiedsrichterFensterTest, TheMenuAndTheToolButtonOpenTheList) {
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    // SetUp has already opened the season. It is closed here so that the main window is built
    // without one, then opened again and the window told of it, as happens when a user opens a
    // season.
    SchliesseSaison();
    TLigaHaupt haupt(r);
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    haupt.PruefeDatenVerfuegbarkeit();
    haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
    for (const Befehl b : {Befehl::SchiedsrichterDatenbank, Befehl::SchiedsrichterNeu, Befehl::SchiedsrichterAendern}) {
        EXPECT_TRUE(haupt.aktion(b)->isEnabled()) << static_cast<int>(b);
    }
    QToolButton* knopf = haupt.knopf(Knopf::SchiedsrichterDatenbank);
    ASSERT_TRUE(knopf->isEnabled());
    // Serves two openings, one from the menu and one from the tool button. The handler has to end
    // with the click on "ZurueckButton": trigger() and click() return only when the modal window
    // has closed.
    ModalHelfer<TSchiedsrichterDatenbank> liste(
        [&](TSchiedsrichterDatenbank* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Schiedsrichter Datenbank"));
            EXPECT_EQ(finde<QLabel>(*w, "Label1")->text(), QStringLiteral("Testliga"));
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            EXPECT_TRUE(grid->isVisible());
            // The grid counts its heading line as row 0, hence one row more than there are
            // referees.
            EXPECT_EQ(grid->RowCount(), liga.schiedsrichter + 1);
            EXPECT_EQ(w->AktuelleZeile(), 1);
            klicke(*w, "ZurueckButton");
        },
        2);
    haupt.aktion(Befehl::SchiedsrichterDatenbank)->trigger();
    knopf->click();
    EXPECT_EQ(liste.treffer(), 2);

    ModalHelfer<TSchiedsrichterNeu> neu([](TSchiedsrichterNeu* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Neuer Schiedsrichter eingeben"));
        klicke(*w, "AbbrechenButton");
    });
    haupt.aktion(Befehl::SchiedsrichterNeu)->trigger();
    EXPECT_EQ(neu.treffer(), 1);
    ModalHelfer<TSchiedsrichterAendern> aendern([](TSchiedsrichterAendern* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Schiedsricherdaten ändern"));
        // Opened from the menu the window has no referee yet and starts with the search; from the
        // list it is opened for the selected one.
        EXPECT_FALSE(w->EinSchiedsrichter());
        klicke(*w, "ZurueckButton");
    });
    haupt.aktion(Befehl::SchiedsrichterAendern)->trigger();
    EXPECT_EQ(aendern.treffer(), 1);
    haupt.hide();
}

// Follows the widgets through a view with no entries and back, to show which controls are locked,
// which sort is reset and which message appears.
TEST_F(SchiedsrichterFensterTest, ViewsFiltersAndSorts) {
    TSchiedsrichterDatenbank w;
    w.show();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    auto* info = finde<QLabel>(w, "LabelInfoMsg");
    EXPECT_TRUE(finde<QRadioButton>(w, "RadioButtonName")->isChecked());
    EXPECT_TRUE(finde<QRadioButton>(w, "SchiedsrichterRadio")->isChecked());
    EXPECT_TRUE(finde<QRadioButton>(w, "AlleRadio")->isChecked());
    // Cells takes the column first, then the row: (1, 0) is the heading of column 1, (4, 1) is
    // column 4 of the first referee.
    EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("Name"));
    EXPECT_EQ(grid->Cells(11, 0), QStringLiteral("  Zwischen"));
    EXPECT_EQ(grid->Cells(4, 1), QStringLiteral("      0")) << "no appearance yet";
    EXPECT_FALSE(info->isVisible());

    // A sort other than by name is chosen first, so that the check after the change of view proves
    // the reset to "Name".
    klicke(w, "RadioButtonRKarte");
    // The generated referees are referees only: the assistant view is empty.
    klicke(w, "AssistentenRadio");
    EXPECT_TRUE(finde<QRadioButton>(w, "RadioButtonName")->isChecked());
    for (const char* k : {"RadioButtonGKarte", "RadioButtonGRKarte", "RadioButtonRKarte", "RadioButtonElfmeter"}) {
        EXPECT_FALSE(aktiv(w, k)) << k;
    }
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), QStringLiteral("Es sind keine Schiedsrichter-Assistenten vorhanden !"));
    for (const char* k : {"DruckenButton", "SchiriInfoButton", "AendernButton"}) EXPECT_FALSE(aktiv(w, k)) << k;

    // Going back to the referees unlocks the card sorts again but does not bring the red card sort
    // back.
    klicke(w, "SchiedsrichterRadio");
    EXPECT_TRUE(finde<QRadioButton>(w, "RadioButtonName")->isChecked());
    EXPECT_TRUE(aktiv(w, "RadioButtonRKarte"));
    EXPECT_TRUE(grid->isVisible());
    // The generated referees are all active: this filter leaves nothing, the next one the full
    // number.
    klicke(w, "InaktiveRadio");
    EXPECT_EQ(info->text(), QStringLiteral("Es sind keine Schiedsrichter oder Assistenten vorhanden !"));
    EXPECT_FALSE(aktiv(w, "DruckenButton"));
    klicke(w, "AktiveRadio");
    EXPECT_EQ(grid->RowCount(), liga.schiedsrichter + 1);
    klicke(w, "RadioButtonEinsatz");
    EXPECT_EQ(w.Liste().Sortierung(), SchiriSortierung::Einsatz);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("    1."));
    w.reject();
}

TEST_F(SchiedsrichterFensterTest, AMissingRefereeFileShowsTheMessage) {
    // Removed after the season was opened and before the window is built, so the window itself
    // meets the missing file. It has to treat it like an empty list.
    QFile::remove(schiriDatei());
    TSchiedsrichterDatenbank w;
    w.show();
    EXPECT_FALSE(finde(w, "MyStringGrid1")->isVisible());
    EXPECT_EQ(finde<QLabel>(w, "LabelInfoMsg")->text(),
              QStringLiteral("Es sind keine Schiedsrichter oder Assistenten vorhanden !"));
    EXPECT_FALSE(aktiv(w, "DruckenButton"));
    w.reject();
}

TEST_F(SchiedsrichterFensterTest, ServiceButtonsFollowTheirRegistrations) {
    {
        // First without any service registered: both buttons stay disabled although the list has
        // rows.
        TSchiedsrichterDatenbank w;
        w.show();
        EXPECT_FALSE(aktiv(w, "SchiriInfoButton"));
        EXPECT_FALSE(aktiv(w, "NeuerSchiriButton"));
        w.reject();
    }
    DienstAttrappe<SchiedsrichterAufruf> info(Befehlsregister().SchiedsrichterInfo);
    DienstAttrappe<OhneParameter> werkzeug(Befehlsregister().SchiedsrichterErweitern);
    // The tool window enters a referee while it is open.
    QWidget* fokus = nullptr;
    // Runs inside the click on "NeuerSchiriButton". The focus is noted here because it can be seen
    // only while the tool is open.
    werkzeug.waehrendOffen = [&fokus](const OhneParameter&) {
        fokus = QApplication::focusWidget();
        TSchiedsrichterNeuEingabe e;
        e.Funktion = 0;
        // Sorts before the generated names, so the new referee must turn up in row 1.
        e.Name = QStringLiteral("Aaberg");
        // Written straight to the file, past the open list; the grid can show it only by reading
        // the file again.
        SpeichereNeuenSchiedsrichter(e);
    };
    TSchiedsrichterDatenbank w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(aktiv(w, "SchiriInfoButton"));
    ASSERT_TRUE(aktiv(w, "NeuerSchiriButton"));
    grid->SetRow(4);
    klicke(w, "SchiriInfoButton");
    ASSERT_EQ(info.aufrufe.size(), 1u);
    EXPECT_EQ(info.aufrufe[0].SchiedsrichterNummer, w.Liste().Satz(4).SchiedsrichterNummer);
    EXPECT_EQ(info.besitzer[0], &w);
    // The heading is not part of the grid's model, so model row 1 is grid row 2, which is why
    // Satz(2) is expected below.
    const QPoint zeile2 = grid->visualRect(grid->model()->index(1, 1)).center();
    // The single click only selects. Both clicks together raise the number of calls from 1 to 2,
    // so just the double click asks for the info window.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zeile2);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, zeile2);
    ASSERT_EQ(info.aufrufe.size(), 2u);
    EXPECT_EQ(info.aufrufe[1].SchiedsrichterNummer, w.Liste().Satz(2).SchiedsrichterNummer);

    grid->SetRow(3);
    klicke(w, "NeuerSchiriButton");
    ASSERT_EQ(werkzeug.aufrufe.size(), 1u);
    EXPECT_EQ(werkzeug.besitzer[0], &w);
    EXPECT_EQ(fokus, finde(w, "NeuerSchiriButton")) << "the tool window's anchor";
    // One row for the heading and one for the new referee.
    EXPECT_EQ(grid->RowCount(), liga.schiedsrichter + 2) << "the list is read again";
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Aaberg"));
    // The row number is kept, not the referee: with "Aaberg" in row 1 everyone else moved down by
    // one, so row 3 now holds the referee who was in row 2.
    EXPECT_EQ(w.AktuelleZeile(), 3);
    w.reject();
}

TEST_F(SchiedsrichterFensterTest, AendernSelectsTheSameRowNumberAgain) {
    MeldungsRecorder meldungen;
    TSchiedsrichterDatenbank w;
    w.show();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    grid->SetRow(3);
    // A copy, since the list is read and sorted anew after the change; its Satznummer finds the
    // record in the file later.
    const TSchiedsrichter gewaehlt = w.Liste().Satz(3);
    // Armed before the click, as klicke returns only after the change window has closed.
    ModalHelfer<TSchiedsrichterAendern> aendern([&](TSchiedsrichterAendern* a) {
        EXPECT_TRUE(a->EinSchiedsrichter());
        EXPECT_FALSE(aktiv(*a, "GroupBox1")) << "the search area";
        EXPECT_EQ(finde<QLineEdit>(*a, "Edit2")->text(), gewaehlt.Name.q());
        EXPECT_EQ(finde<QLineEdit>(*a, "Edit1")->text(), gewaehlt.Name.q());
        tippe(*a, "Edit2", QStringLiteral("Aachener"));
        klicke(*a, "SpeichernButton");
    });
    klicke(w, "AendernButton");
    ASSERT_EQ(aendern.treffer(), 1);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Schiedsrichterdaten wurden in der \rDatenbank geändert."));
    // The record is changed in its old place in the file. Sorting affects the list alone, so the
    // lookup goes by record number and not by row.
    EXPECT_EQ(pstr(satz(gewaehlt.Satznummer), 7), QByteArray("Aachener"));
    EXPECT_TRUE(grid->Cells(1, 1).startsWith(QStringLiteral("Aachener, "))) << "moved to the top by the sort";
    // The changed referee is in row 1 now, while the selection stays on number 3 and thus on
    // somebody else.
    EXPECT_EQ(w.AktuelleZeile(), 3);
    EXPECT_EQ(grid->Row(), 3);

    // Cancelled: nothing written, the window closes, the row stays.
    const QByteArray vorher = leseDateiBytes(schiriDatei());
    ModalHelfer<TSchiedsrichterAendern> abbrechen([&](TSchiedsrichterAendern* a) {
        tippe(*a, "Edit2", QStringLiteral("Zzz"));
        klicke(*a, "AbbrechenButton");
    });
    grid->SetRow(5);
    klicke(w, "AendernButton");
    ASSERT_EQ(abbrechen.treffer(), 1);
    EXPECT_EQ(leseDateiBytes(schiriDatei()), vorher);
    EXPECT_EQ(w.AktuelleZeile(), 5);
    w.reject();
}

TEST_F(SchiedsrichterFensterTest, TheListIsPrintedAndWrittenAsATextFile) {
    MeldungsRecorder meldungen;
    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("schiris.txt"));
    const QString pdf = tmp.filePath(QStringLiteral("schiris.pdf"));
    dialoge.dateiNamen = {ziel};
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    // Sends the print to a file, so the test needs no printer. TearDown takes the file name back.
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    TSchiedsrichterDatenbank w;
    w.show();
    ModalHelfer<TSelectDrucken1> ausgabe(
        [i = 0](TSelectDrucken1* d) mutable {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Drucken der Schiedsrichterstatistik"));
            EXPECT_EQ(d->Seitenanzahl, 1);
            finde<QRadioButton>(*d, i++ == 0 ? "DruckerRadio" : "DateiRadio")->setChecked(true);
            finde<QPushButton>(*d, "OkButton")->click();
        },
        2);
    klicke(w, "DruckenButton");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    klicke(w, "DruckenButton");
    ASSERT_EQ(ausgabe.treffer(), 2);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(ziel).split('\n');
    // Guards the index 46 used below for the foot line of the page.
    ASSERT_GE(zeilen.size(), 47);
    EXPECT_EQ(zeilen[0].trimmed(), QByteArray("Testliga"));
    EXPECT_EQ(zeilen[1].trimmed(), QByteArray("Schiedsrichterstatistik sortiert nach Namen"));
    // Positions are taken from the untrimmed line, because the column layout is what is tested;
    // the trimmed comparisons ignore indentation and line ends.
    EXPECT_EQ(zeilen[7].indexOf("1."), 2);
    EXPECT_EQ(zeilen[46].trimmed(), QByteArray("Seite 1"));
    EXPECT_EQ(zeilen[46].indexOf("Seite"), 142);
    w.reject();
}

// Follows one referee from a refused entry to his record and on to a change of town, which splits
// him over two linked records.
TEST_F(SchiedsrichterFensterTest, ARefereeEnteredAndChangedThroughTheWindowsReadsBack) {
    MeldungsRecorder meldungen;
    const int vorher = saetze();
    {
        TSchiedsrichterNeu w;
        w.show();
        QApplication::setActiveWindow(&w);
        // Refused: no function, then a name of blanks; the input stays.
        tippe(w, "Edit1", QStringLiteral("   "));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie die Schiedsrichter Funktion aus."));
        EXPECT_EQ(w.focusWidget(), finde(w, "ComboBox2"));
        finde<QComboBox>(w, "ComboBox2")->setCurrentIndex(2);
        klicke(w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte geben Sie einen Namen ein."));
        EXPECT_EQ(w.focusWidget(), finde(w, "Edit1"));
        EXPECT_EQ(saetze(), vorher);

        // The blanks around the name are meant to be cut: the record below holds it without them.
        tippe(w, "Edit1", QStringLiteral(" Gräfe "));
        QTest::keyClick(finde(w, "Edit1"), Qt::Key_Return);
        EXPECT_EQ(w.focusWidget(), finde(w, "Edit2")) << "Enter moves on";
        tippe(w, "Edit2", QStringLiteral("Manuel"));
        finde<QCheckBox>(w, "CheckBox1")->setChecked(true);
        // The radio button opens the date window from its click, so the handler must be in place
        // before.
        ModalHelfer<TMyDate> datum([](TMyDate* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Geburtsdatum"));
            d->SetzeDatum(QStringLiteral("12.09.1973"));
            finde<QPushButton>(*d, "OkButton")->click();
        });
        klicke(w, "RadioButton1");
        // The radio button serves as a push button: it takes the chosen date as its text and
        // springs back to unchecked, so that it can be clicked again.
        EXPECT_EQ(finde<QRadioButton>(w, "RadioButton1")->text(), QStringLiteral("12.09.1973"));
        EXPECT_FALSE(finde<QRadioButton>(w, "RadioButton1")->isChecked());
        tippe(w, "Edit3", QStringLiteral("Berlin"));
        tippe(w, "Edit4", QStringLiteral("Hertha"));
        tippe(w, "Edit5", QStringLiteral("Berlin"));
        tippe(w, "Edit6", QStringLiteral("graefe"));
        QTest::keyClicks(finde(w, "Memo1"), QStringLiteral("FIFA"));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(),
                  QStringLiteral("Der neue Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
        EXPECT_EQ(finde<QLineEdit>(w, "Edit1")->text(), QString()) << "ready for the next referee";
        EXPECT_EQ(finde<QComboBox>(w, "ComboBox2")->currentIndex(), -1);
        EXPECT_EQ(finde<QRadioButton>(w, "RadioButton1")->text(), QStringLiteral("Datum"));
        w.reject();
    }
    // An assert, because the bytes of the new record are indexed below and a missing record would
    // be an empty array.
    ASSERT_EQ(saetze(), vorher + 1);
    const int nr = vorher + 1;
    QByteArray s = satz(nr);
    // The record's own number is at offset 0 and the referee's number at offset 4. They agree in a
    // first record and differ in a continuation.
    EXPECT_EQ(u16(s, 0), nr);
    EXPECT_EQ(s[2], 'A');
    EXPECT_EQ(s[3], 'B');
    EXPECT_EQ(u16(s, 4), nr);
    EXPECT_EQ(s[6], 1);
    // The literal is split since a hex escape takes every hex digit that follows, and "fe" would
    // be read as part of it. E4 is the single byte for "ä" in code page 1252.
    EXPECT_EQ(pstr(s, 7), QByteArray("Gr\xE4" "fe"));
    EXPECT_EQ(pstr(s, 33), QByteArray("Manuel"));
    // Stored without the dots: 12.09.1973 becomes eight digits.
    EXPECT_EQ(pstr(s, 49), QByteArray("12091973"));
    EXPECT_EQ(pstr(s, 93), QByteArray("Berlin"));
    EXPECT_EQ(pstr(s, 134), QByteArray("Berlin"));
    EXPECT_EQ(pstr(s, 160), QByteArray("Hertha"));
    EXPECT_EQ(pstr(s, 186), QByteArray("graefe"));
    // The memo text has no length byte but ends with a zero. The explicit 5 brings that zero into
    // the comparison; without it the literal would stop after "FIFA".
    EXPECT_EQ(s.mid(212, 5), QByteArray("FIFA\0", 5));

    // Changed in search mode: found by the beginning of his name, moved to a new town.
    {
        TSchiedsrichterAendern w;
        w.show();
        QApplication::setActiveWindow(&w);
        EXPECT_FALSE(aktiv(w, "GroupBox2")) << "the edit area waits for a referee";
        // Lower case on purpose: the search has to ignore case for the umlaut as well.
        tippe(w, "Edit1", QStringLiteral("grä"));
        auto* liste = finde<QListWidget>(w, "ListBox1");
        ASSERT_EQ(liste->count(), 1);
        EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Dr. Gräfe, Manuel (Berlin/Berlin)"));
        EXPECT_TRUE(liste->item(0)->isSelected());
        klicke(w, "AendernButton");
        EXPECT_TRUE(aktiv(w, "GroupBox2"));
        EXPECT_FALSE(aktiv(w, "GroupBox1"));
        EXPECT_EQ(finde<QGroupBox>(w, "GroupBox3")->title(), QStringLiteral("Schiedsrichter"));
        EXPECT_EQ(finde<QComboBox>(w, "ComboBox2")->currentIndex(), 2);
        EXPECT_EQ(finde<QRadioButton>(w, "GebRadioButton")->text(), QStringLiteral("12.09.1973"));
        EXPECT_EQ(finde<QPlainTextEdit>(w, "Memo1")->toPlainText(), QStringLiteral("FIFA"));
        EXPECT_EQ(finde<QLineEdit>(w, "Edit9")->text(), QStringLiteral("0"));
        tippe(w, "Edit7", QStringLiteral("Potsdam"));
        // Left empty for the save below, which has to turn it into 0.
        finde<QLineEdit>(w, "Edit9")->clear();
        // The field already shows "0". The "x" is refused and the 7 is added behind it, giving
        // "07", which is saved as the number 7.
        QTest::keyClicks(finde(w, "Edit10"), QStringLiteral("x7"));
        EXPECT_EQ(finde<QLineEdit>(w, "Edit10")->text(), QStringLiteral("07")) << "digits only";
        // One of the two year fields without the other must be refused. The first attempt leaves
        // "Edit15" empty, the second fills it.
        tippe(w, "Edit14", QStringLiteral("2004"));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Einsatz Zwischen ist nicht komplett."));
        EXPECT_EQ(w.focusWidget(), finde(w, "Edit14"));
        EXPECT_EQ(finde<QLineEdit>(w, "Edit9")->text(), QStringLiteral("0")) << "an empty counter shows 0";
        tippe(w, "Edit15", QStringLiteral("2016"));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Schiedsrichterdaten wurden in der \rDatenbank geändert."));
        EXPECT_FALSE(aktiv(w, "GroupBox2"));
        EXPECT_TRUE(w.isVisible()) << "search mode goes on";
        // The entry is rebuilt after saving. The part behind the slash is gone, because the club's
        // town is empty now.
        EXPECT_EQ(liste->item(0)->text(), QStringLiteral("Dr. Gräfe, Manuel (Potsdam)"));
        EXPECT_EQ(w.focusWidget(), finde(w, "Edit1"));
        klicke(w, "ZurueckButton");
    }
    // With 20 records before, the referee is record 21 and his continuation record 22. The first
    // record takes the new town and the continuation keeps the former one.
    ASSERT_EQ(saetze(), vorher + 2) << "the continuation goes after the last record";
    s = satz(nr);
    EXPECT_EQ(pstr(s, 93), QByteArray("Potsdam"));
    EXPECT_EQ(pstr(s, 134), QByteArray());
    EXPECT_EQ(u16(s, 414), 0);
    EXPECT_EQ(u16(s, 416), 7);
    EXPECT_EQ(pstr(s, 424), QByteArray("2004"));
    EXPECT_EQ(pstr(s, 432), QByteArray("2016"));
    // The link forward is at offset 470 of the first record, the link back at offset 468 of the
    // continuation; both have to match or the chain breaks.
    EXPECT_EQ(u16(s, 470), nr + 1);
    const QByteArray f = satz(nr + 1);
    EXPECT_EQ(u16(f, 0), nr + 1);
    // The referee's number stays that of his first record, here nr and not nr + 1.
    EXPECT_EQ(u16(f, 4), nr);
    EXPECT_EQ(u16(f, 468), nr);
    EXPECT_EQ(pstr(f, 93), QByteArray("Berlin"));
    EXPECT_EQ(pstr(f, 160), QByteArray("Hertha"));
    // The name is not repeated in a continuation.
    EXPECT_EQ(pstr(f, 7), QByteArray());
}

TEST_F(SchiedsrichterFensterTest, AendernWithoutASelectionSaysSo) {
    MeldungsRecorder meldungen;
    TSchiedsrichterAendern w;
    w.show();
    tippe(w, "Edit1", QStringLiteral("x"));
    auto* liste = finde<QListWidget>(w, "ListBox1");
    // The selection is removed and the button enabled by hand, to reach the check inside the click
    // itself; klicke would refuse a disabled button.
    liste->clearSelection();
    finde<QPushButton>(w, "AendernButton")->setEnabled(true);
    klicke(w, "AendernButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurde kein Schiedsrichter zur Änderung auswählen."));
    EXPECT_FALSE(aktiv(w, "GroupBox2"));
    // An emptied search text clears the hits and locks the button again.
    tippe(w, "Edit1", QString());
    EXPECT_FALSE(aktiv(w, "AendernButton"));
    EXPECT_EQ(liste->count(), 0);
    w.reject();
}

TEST_F(SchiedsrichterFensterTest, ThePictureChoiceAsksForTheDirectoryAndCutsLongNames) {
    // The answers are used in order: no to the first question about the directory, yes to the
    // second.
    MeldungsRecorder meldungen({meldung::Antwort::Nein, meldung::Antwort::Ja});
    const QString verzeichnis = tmp.filePath(QStringLiteral("schiribilder"));
    // A path that does not exist yet, inside the temporary directory, so that the question is
    // asked at all.
    LigaControl.SchiedsrichterBilderPfad = verzeichnis;
    TSchiedsrichterNeu w;
    w.show();
    QApplication::setActiveWindow(&w);
    // Both names are filled in because the heading of the picture window is made from them.
    tippe(w, "Edit1", QStringLiteral("Merk"));
    tippe(w, "Edit2", QStringLiteral("Markus"));
    klicke(w, "AuswahlButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Soll der Datenpfad für die Schiedsrichterbilder angelegt werden "
                                                      "?\r(") + verzeichnis + u')');
    EXPECT_FALSE(QDir(verzeichnis).exists());

    // After the yes the directory is created and the choice opens, still without a picture, so it
    // is left again.
    ModalHelfer<TSelectBild> leer([](TSelectBild* b) {
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Auswahl eines Schiedsrichterbild"));
        EXPECT_EQ(b->Beschreibung, QStringLiteral("Schiedsrichterbild für Markus Merk auswählen."));
        b->reject();
    });
    klicke(w, "AuswahlButton");
    EXPECT_TRUE(QDir(verzeichnis).exists());

    // Five characters over the limit of 25. The ending is not counted, as the message speaks of
    // 30.
    const QString lang(30, u'm');
    QImage bild(30, 40, QImage::Format_RGB32);
    bild.fill(Qt::darkGreen);
    // PNG bytes under the ".jpg" name (pictures are read by their content): the leak check of
    // the sanitizer build fails at exit once the JPEG encoder has run in the process.
    ASSERT_TRUE(bild.save(verzeichnis + u'/' + lang + QStringLiteral(".jpg"), "PNG"));
    ASSERT_TRUE(bild.save(verzeichnis + QStringLiteral("/merk.jpg"), "PNG"));
    ModalHelfer<TSelectBild> wahl([&](TSelectBild* b) {
        // Should the file be absent from the list, the assert leaves the handler before the first
        // hit is used.
        auto* liste = finde<QListWidget>(*b, "FileListBox1");
        const QList<QListWidgetItem*> treffer = liste->findItems(lang + QStringLiteral(".jpg"), Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        liste->setCurrentItem(treffer[0]);
        finde<QPushButton>(*b, "OkButton")->click();
    });
    klicke(w, "AuswahlButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Das ausgewählte Bild hat eine länge von 30 Zeichen.\rEs darf "
                                                      "jedoch maximal 25 Zeichen lang sein."));
    // The name is cut to its first 25 characters and entered without the ending, in spite of the
    // message.
    EXPECT_EQ(finde<QLineEdit>(w, "Edit6")->text(), QString(25, u'm'));
    EXPECT_EQ(w.focusWidget(), finde(w, "Memo1"));
    EXPECT_FALSE(finde(w, "SchiriBildImage")->isVisible()) << "no file of the cut name";
    // "merk.jpg" was saved above. Typing its name without the ending is enough for the picture to
    // appear, with no further click.
    tippe(w, "Edit6", QStringLiteral("merk"));
    EXPECT_TRUE(finde(w, "SchiriBildImage")->isVisible());
    w.reject();
}

}  // namespace
