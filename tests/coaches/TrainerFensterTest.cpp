// The coach editors offscreen on a generated league: a coach with three stations entered in
// "Neue Trainer eingeben" (the duplicate dialog asked first, the window emptied after the save),
// his two successes added in "Trainerdaten ändern" from the menu, the same window through its
// service (closing after the save), and the tool window's buttons enabled by their
// registrations; the match-detail editor offers a coach entered through the tool window after it
// closed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerErfolgeNeuForm.h"
#include "coaches/TrainerListen.h"
#include "coaches/TrainerNeuForm.h"
#include "coaches/TrainerStationDetailForm.h"
#include "coaches/TrainerdatenAendernForm.h"
#include "coaches/TrainerdatenErweiternForm.h"
#include "coaches/TrainerNeu.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "matchdetails/DetailTrainer.h"
#include "players/Fensterregistrierung.h"
#include "players/PersonenBild.h"
#include "players/VerifyEingabeForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// A missing control is reported without stopping the test and comes back as null. Many callers use
// the pointer at once, so the name must be the control's object name in that window.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Asserts that the button is enabled first, because Qt drops a click on a disabled one and the
// test would fail somewhere later. A failed ASSERT leaves just this helper; the calling test goes
// on.
void klicke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << name;
    // Near the left edge, where a check box or radio button has its indicator; its middle may lie
    // outside the part that reacts.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// Clears the field and then sends one key after another, so the window sees an empty text first
// and each letter as its own change.
void tippe(const QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

// The text must match an entry exactly, case included. Setting the index reports a changed index,
// but not the user's activation of an entry.
void waehle(const QWidget& w, const char* name, const QString& text) {
    auto* c = finde<QComboBox>(w, name);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << name << " " << text.toStdString();
    c->setCurrentIndex(i);
}

// A cell's whole text: a text too wide for its column shows shortened, whole in its tip.
QString ganzerText(const TMyStringGrid& grid, int spalte, int zeile) {
    // Cells counts the fixed rows and columns, item does not: with one fixed row, row 2 of Cells
    // is row 1 of item.
    const QTableWidgetItem* zelle = grid.item(zeile - grid.FixedRows(), spalte - grid.FixedCols());
    return zelle && !zelle->toolTip().isEmpty() ? zelle->toolTip() : grid.Cells(spalte, zeile);
}

// Low byte first: the bytes 0x2C and 0x01 give 44 + 256 = 300. The casts keep a byte above 127
// from becoming negative where char is signed.
int u16(const QByteArray& b, qsizetype o) {
    return static_cast<std::uint8_t>(b[o]) | static_cast<std::uint8_t>(b[o + 1]) << 8;
}
// The byte at o is the length and the text follows it, so whatever stands behind the text in its
// field is not compared.
QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, static_cast<std::uint8_t>(b[o])); }

// Gives each test a generated league in a temporary directory with its season open, and the first
// club's name and number. The tests act on the windows and then read the coach file itself as raw
// records.
class TrainerFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorherHome_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        // The fixed seed makes the same league on every run.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // The club is chosen by its name in the windows and stored by its number, so both are kept
        // to check one against the other.
        verein = Mannschaften[1].Name.q();
        vereinsNummer = Mannschaften[1].VereinsNummer;
    }
    // Register, open season, league list and league count are shared by the whole program, so all
    // are set back before the next test generates its league.
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        qputenv("FEDRANO_HOME", vorherHome_);
    }

    QString trainerDatei() const { return LigaControl.StammPfad + QStringLiteral("/Trainer.") + LigaControl.StammExt.q(); }
    // Record numbers start at 0 and each record has 1200 bytes. The file is read anew on each
    // call, so a test sees what is on disk now and not what a window holds.
    QByteArray satz(int nr) const { return leseDateiBytes(trainerDatei()).mid(nr * 1200, 1200); }
    int saetze() const { return static_cast<int>(leseDateiBytes(trainerDatei()).size() / 1200); }

    // Enters "Quast, Bodo" with stations starting 1990, July 2001 and 1995 at the first club.
    void gibTrainerEin(TTrainerNeu& w) {
        // The names go in before the stations, because the title of the station dialog is made
        // from them.
        tippe(w, "Edit1", QStringLiteral("Quast"));
        tippe(w, "Edit2", QStringLiteral("Bodo"));
        // Not in order of time, so that the sorting by the window shows. An empty month gives a
        // start by year alone.
        const struct {
            const char* monat;
            const char* jahr;
        } beginne[] = {{"", "1990"}, {"7", "2001"}, {"", "1995"}};
        int n = 0;
        // Set up before the clicks: each click returns only after its modal dialog has closed, so
        // the dialog has to be filled in and closed from this callback.
        ModalHelfer<TTrainerStationDetail> station(
            [&](TTrainerStationDetail* d) {
                EXPECT_EQ(d->windowTitle(), QStringLiteral("Trainerstation für Bodo Quast"));
                waehle(*d, "ComboBox1", verein);
                tippe(*d, "Edit1", QString::fromLatin1(beginne[n].monat));
                tippe(*d, "Edit2", QString::fromLatin1(beginne[n].jahr));
                ++n;
                klicke(*d, "OkButton");
            },
            3);
        for (int i = 0; i < 3; ++i) klicke(w, "HinzufuegenButton");
        ASSERT_EQ(station.treffer(), 3);
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    QString verein;
    std::uint16_t vereinsNummer = 0;

private:
    QByteArray vorherHome_;
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

// Follows one coach through the file: his own record T, his stations in S and later his successes
// in E. n below is the number of records before he is saved.
TEST_F(TrainerFensterTest, ANewCoachWithThreeStationsThenTwoSuccessesReadsBack) {
    RegistriereTrainerFenster(Befehlsregister());
    const int vorher = saetze();
    MeldungsRecorder meldungen;

    TTrainerNeu neu;
    neu.show();
    gibTrainerEin(neu);
    auto* grid = finde<TMyStringGrid>(neu, "StringGrid1");
    // One heading row and three stations, the latest first: July 2001, 1995, 1990.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(0, 1).trimmed(), QStringLiteral("Juli 2001"));
    EXPECT_EQ(grid->Cells(0, 3), QStringLiteral("1990          "));
    EXPECT_EQ(grid->Cells(1, 1), verein);
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Cheftrainer"));
    klicke(neu, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der neue Trainer wurde in die Trainer Datenbank aufgenommen."));
    EXPECT_TRUE(neu.isVisible());
    EXPECT_TRUE(finde<QLineEdit>(neu, "Edit1")->text().isEmpty()) << "emptied for the next coach";
    EXPECT_EQ(finde<TMyStringGrid>(neu, "StringGrid1")->RowCount(), 1);
    EXPECT_FALSE(finde<QPushButton>(neu, "AendernButton")->isEnabled());

    // No free record in a generated league: T at n, S at n + 1, number n + 1.
    ASSERT_EQ(saetze(), vorher + 2);
    const QByteArray t = satz(vorher);
    EXPECT_EQ(t[0], 'T');
    EXPECT_EQ(u16(t, 2), vorher);
    EXPECT_EQ(t[4], 'A');
    const int nummer = u16(t, 6);
    EXPECT_EQ(nummer, vorher + 1);
    EXPECT_EQ(pstr(t, 8), QByteArray("Quast"));
    EXPECT_EQ(pstr(t, 34), QByteArray("Bodo"));
    EXPECT_EQ(pstr(t, 59), QByteArray("NONE"));
    // The word at 1198 links to the next record of the same coach. T points to S here; S ends the
    // chain with 0 until the successes are saved and then points to E.
    EXPECT_EQ(u16(t, 1198), vorher + 1);
    const QByteArray s = satz(vorher + 1);
    EXPECT_EQ(s[0], 'S');
    EXPECT_EQ(u16(s, 4), nummer);
    const char* erwarteteBeginne[] = {"200107", "1995", "1990"};
    for (int slot = 0; slot < 3; ++slot) {
        // Stations take 34 bytes each from byte 6 on, so the three begin at 6, 40 and 74. Inside a
        // station the start is at 0, the club number at 18 and the function at 20.
        const qsizetype off = 6 + 34 * slot;
        EXPECT_EQ(pstr(s, off), QByteArray(erwarteteBeginne[slot])) << slot;
        EXPECT_EQ(pstr(s, off + 9), QByteArray()) << slot;
        EXPECT_EQ(u16(s, off + 18), vereinsNummer) << slot;
        EXPECT_EQ(s[off + 20], 1) << slot;
    }
    // The other 32 of the 35 slots have to be all zero; they reach from byte 108 to 1196, just
    // short of the link word.
    EXPECT_EQ(s.mid(6 + 34 * 3, 34 * 32), QByteArray(34 * 32, '\0'));
    EXPECT_EQ(u16(s, 1198), 0);

    // Entering him again: the duplicate dialog is asked over him; only its 1 saves.
    DienstAttrappe duplikat(Befehlsregister().TrainerDuplikat, TrainerDuplikatAntwort{4});
    // Answer 4 is no consent, so the save must add no record and leave the fields filled.
    gibTrainerEin(neu);
    klicke(neu, "SpeichernButton");
    ASSERT_EQ(duplikat.aufrufe.size(), 1u);
    ASSERT_EQ(duplikat.aufrufe[0].Kandidaten.size(), 1u);
    EXPECT_EQ(duplikat.aufrufe[0].Kandidaten[0].TrainerNummer, nummer);
    EXPECT_EQ(saetze(), vorher + 2);
    EXPECT_EQ(finde<QLineEdit>(neu, "Edit1")->text(), QStringLiteral("Quast")) << "the entries are kept";
    neu.close();

    // The change window from the menu: his two successes.
    TTrainerdatenAendern aendern;
    aendern.show();
    QApplication::processEvents();
    EXPECT_FALSE(finde<QPushButton>(aendern, "AendernButton")->isEnabled());
    // Lower case finds "Quast" too. In this window Edit1 is the search field and the surname is in
    // Edit2, unlike in the window for new coaches.
    tippe(aendern, "Edit1", QStringLiteral("qu"));
    auto* liste = finde<QListWidget>(aendern, "ListBox1");
    ASSERT_GE(liste->currentRow(), 0);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("Quast, Bodo"));
    klicke(aendern, "AendernButton");
    // With a coach loaded the search is locked, so no other can be picked while he is being
    // changed.
    EXPECT_FALSE(finde<QLineEdit>(aendern, "Edit1")->isEnabled());
    EXPECT_EQ(finde<QLineEdit>(aendern, "Edit2")->text(), QStringLiteral("Quast"));
    EXPECT_EQ(finde<TMyStringGrid>(aendern, "StringGridStationen")->RowCount(), 4);
    EXPECT_FALSE(finde<TMyStringGrid>(aendern, "StringGridErfolge")->isVisible());
    // Entered with the earlier year first; both the grid and the stored record put 1997 before
    // 1992.
    const struct {
        const char* jahr;
        const char* box;
    } erfolge[] = {{"1992", "CheckBoxChampion"}, {"1997", "CheckBoxMeister"}};
    int n = 0;
    ModalHelfer<TTrainerErfolgeNeu> erfolg(
        [&](TTrainerErfolgeNeu* d) {
            tippe(*d, "Edit1", QString::fromLatin1(erfolge[n].jahr));
            waehle(*d, "ComboBox1", verein);
            finde<QCheckBox>(*d, erfolge[n].box)->setChecked(true);
            ++n;
            klicke(*d, "OkButton");
        },
        2);
    klicke(aendern, "ErfolgeHinzufuegenButton");
    klicke(aendern, "ErfolgeHinzufuegenButton");
    ASSERT_EQ(erfolg.treffer(), 2);
    auto* erfolgsGrid = finde<TMyStringGrid>(aendern, "StringGridErfolge");
    ASSERT_EQ(erfolgsGrid->RowCount(), 3);
    EXPECT_EQ(erfolgsGrid->Cells(0, 1), QStringLiteral("1997"));
    // The title may be too wide for its column, so the whole text is taken from the tip if there
    // is one.
    EXPECT_EQ(ganzerText(*erfolgsGrid, 3, 2), QStringLiteral("Europa Cup Landesmeister"));
    klicke(aendern, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Trainerdaten wurde in die Datenbank geändert."));
    EXPECT_TRUE(aendern.isVisible()) << "from the menu the window stays for the next coach";
    EXPECT_TRUE(finde<QLineEdit>(aendern, "Edit1")->isEnabled());

    ASSERT_EQ(saetze(), vorher + 3) << "his successes record appended";
    EXPECT_EQ(u16(satz(vorher + 1), 1198), vorher + 2);
    const QByteArray e = satz(vorher + 2);
    EXPECT_EQ(e[0], 'E');
    EXPECT_EQ(u16(e, 2), vorher + 2);
    EXPECT_EQ(u16(e, 4), nummer);
    EXPECT_EQ(pstr(e, 6), QByteArray("1997"));
    // A success takes 34 bytes like a station, but with the club number at 10 and the title flags
    // from 13 on. The second one begins at 6 + 34 = 40.
    EXPECT_EQ(u16(e, 6 + 10), vereinsNummer);
    EXPECT_EQ(e[6 + 13 + trainertitel::Meister], 1);
    EXPECT_EQ(pstr(e, 40), QByteArray("1992"));
    EXPECT_EQ(e[40 + 13 + trainertitel::Landesmeister], 1);
    // The one check box can stand for either of two flags; for 1992 it is Landesmeister that gets
    // set, and ChampionsLeague stays 0.
    EXPECT_EQ(e[40 + 13 + trainertitel::ChampionsLeague], 0);
    // Of the 30 success slots two are in use, and the remaining 28 must be zero.
    EXPECT_EQ(e.mid(6 + 34 * 2, 34 * 28), QByteArray(34 * 28, '\0'));
}

// A refused entry shows its error, focuses its field, keeps what was typed and writes nothing.
TEST_F(TrainerFensterTest, ARefusedEntryNamesItsFieldAndWritesNothing) {
    const QByteArray vorher = leseDateiBytes(trainerDatei());
    // The empty surname is refused at Edit1, the picture names at Edit4. An extension has a
    // message of its own, also in upper case; a step to another directory and a drive prefix share
    // one text.
    const struct {
        const char* nachname;
        const char* bild;
        QString text;
        const char* feld;
    } faelle[] = {
        {"", "", QStringLiteral("Bitte geben Sie einen Namen ein."), "Edit1"},
        {"Quast", "quast.JPG", QStringLiteral("Bitte das \"Trainerbild\" ohne die Datei Erweiterung angegeben."), "Edit4"},
        {"Quast", "../quast", BildnameUngueltigText(), "Edit4"},
        {"Quast", "c:quast", BildnameUngueltigText(), "Edit4"},
    };
    TTrainerNeu neu;
    neu.show();
    for (const auto& f : faelle) {
        // A new recorder for each case, so that exactly one message is counted per refused save.
        MeldungsRecorder meldungen;
        tippe(neu, "Edit1", QString::fromLatin1(f.nachname));
        tippe(neu, "Edit4", QString::fromLatin1(f.bild));
        // Moves the focus to a field that no case names, so finding it on the expected field
        // afterwards is the work of the refused save.
        finde<QLineEdit>(neu, "Edit2")->setFocus();
        klicke(neu, "SpeichernButton");
        ASSERT_EQ(meldungen.anzahl(), 1u) << f.bild;
        EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler) << f.bild;
        EXPECT_EQ(meldungen.letzterText(), f.text) << f.bild;
        EXPECT_EQ(neu.focusWidget(), finde<QWidget>(neu, f.feld)) << f.bild;
        EXPECT_EQ(finde<QLineEdit>(neu, "Edit4")->text(), QString::fromLatin1(f.bild));
    }
    EXPECT_EQ(leseDateiBytes(trainerDatei()), vorher);
}

// Return in a field moves on to the next field, in the new coach's fields as in the station
// editor: neither window saves or closes by it.
TEST_F(TrainerFensterTest, ReturnInAFieldMovesOnInsteadOfSaving) {
    const QByteArray vorher = leseDateiBytes(trainerDatei());
    MeldungsRecorder meldungen;
    TTrainerNeu neu;
    neu.show();
    tippe(neu, "Edit1", QStringLiteral("Quast"));
    finde<QLineEdit>(neu, "Edit1")->setFocus();
    // focusWidget below asks the window for its own focus child, so the check does not need the
    // window to be the active one.
    QTest::keyClick(finde<QLineEdit>(neu, "Edit1"), Qt::Key_Return);
    EXPECT_EQ(neu.focusWidget(), finde<QWidget>(neu, "Edit2"));

    TTrainerStationDetail station;
    station.show();
    finde<QLineEdit>(station, "Edit1")->setFocus();
    // A QDialog normally presses its default button on Return, which would close the editor; the
    // field has to take the key itself.
    QTest::keyClick(finde<QLineEdit>(station, "Edit1"), Qt::Key_Return);
    EXPECT_EQ(station.focusWidget(), finde<QWidget>(station, "Edit2"));
    EXPECT_TRUE(station.isVisible());
    EXPECT_EQ(meldungen.anzahl(), 0u);
    EXPECT_EQ(leseDateiBytes(trainerDatei()), vorher);
}

// The players' duplicate dialog, reached through its service, lists the coach of the same
// surname; keeping the typed coach saves him.
TEST_F(TrainerFensterTest, TheDuplicateDialogListsTheCoachOfTheSameSurnameAndItsOneSaves) {
    RegistriereSpielerFenster(Befehlsregister());
    ASSERT_TRUE(Befehlsregister().hatTrainerDuplikat());
    MeldungsRecorder meldungen;
    TTrainerNeu neu;
    neu.show();
    gibTrainerEin(neu);
    klicke(neu, "SpeichernButton");
    // Counted after the first save, so that only the second coach of that name adds to it.
    const int vorher = saetze();
    gibTrainerEin(neu);
    // The first save had no namesake and asked nothing; the second one has to ask, so the helper
    // is set up just before it.
    ModalHelfer<TVerifyEingabe> duplikat([](TVerifyEingabe* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Trainerauswahl"));
        EXPECT_EQ(finde<QListWidget>(*d, "ListBox1")->count(), 1);
        klicke(*d, "EingabeButton");
    });
    klicke(neu, "SpeichernButton");
    ASSERT_EQ(duplikat.treffer(), 1);
    EXPECT_EQ(saetze(), vorher + 2);
    EXPECT_EQ(pstr(satz(vorher), 8), QByteArray("Quast"));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der neue Trainer wurde in die Trainer Datenbank aufgenommen."));
}

// The list is read when the first letter changes; further letters only move the selection, so
// a coach stored meanwhile shows only after the first letter changed.
TEST_F(TrainerFensterTest, TheChangeWindowReadsTheFileOnlyWhenTheFirstLetterChanges) {
    // Stores a coach without any window and without stations. The callback answers 1, which saves
    // him even if there are others of the same surname.
    const auto speichere = [](const char* nachname) {
        TTrainerEingaben e;
        e.nachname = QString::fromLatin1(nachname);
        SpeichereNeuenTrainer(e, {}, [](const std::vector<TTrainer>&) { return std::uint8_t{1}; });
    };
    speichere("Quast");
    TTrainerdatenAendern w;
    w.show();
    auto* liste = finde<QListWidget>(w, "ListBox1");
    const auto zeilen = [liste] {
        QStringList z;
        for (int i = 0; i < liste->count(); ++i) z << liste->item(i)->text();
        return z;
    };
    tippe(w, "Edit1", QStringLiteral("q"));
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Quast")});
    speichere("Quabeck");
    // Typed with keyClicks and not with tippe, which would clear the field first and so change the
    // first letter. From "q" to "qua" it stays the same, and Quabeck is missing from the list.
    QTest::keyClicks(finde<QLineEdit>(w, "Edit1"), QStringLiteral("ua"));
    EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Quast")}) << "not read again";
    EXPECT_EQ(liste->currentRow(), 0);
    EXPECT_TRUE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    // tippe empties the field and types q again, so the first letter changes twice on the way
    // here. The selection is gone because the search has no match.
    tippe(w, "Edit1", QStringLiteral("qx"));
    EXPECT_EQ(liste->currentRow(), -1) << "no surname begins with QX";
    tippe(w, "Edit1", QString());
    EXPECT_EQ(liste->count(), 0);
    EXPECT_FALSE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    tippe(w, "Edit1", QStringLiteral("Qua"));
    // Read anew, the list is sorted by surname and holds both coaches; "Qua" selects the first
    // match.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("Quabeck"), QStringLiteral("Quast")}));
    EXPECT_EQ(liste->currentRow(), 0);
}

TEST_F(TrainerFensterTest, ThroughItsServiceTheChangeWindowOpensOnTheCoachAndClosesAfterSaving) {
    RegistriereTrainerFenster(Befehlsregister());
    ASSERT_TRUE(Befehlsregister().hatTrainerdatenAendern());
    TTrainerNeu neu;
    neu.show();
    gibTrainerEin(neu);
    MeldungsRecorder meldungen;
    klicke(neu, "SpeichernButton");
    neu.close();
    // Saving appended T and S, so his own record is the last but one.
    const int tSatz = saetze() - 2;
    TTrainer trainer{};
    const QByteArray bytes = satz(tSatz);
    // The bytes are copied straight into the struct, which relies on TTrainer having the layout of
    // the record from its first byte on.
    std::memcpy(&trainer, bytes.constData(), sizeof trainer);

    // The service call returns only when its window has closed, so the helper that presses the
    // button must exist before it.
    ModalHelfer<TTrainerdatenAendern> abbrechen([](TTrainerdatenAendern* w) {
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit2")->text(), QStringLiteral("Quast"));
        klicke(*w, "AbbrechenButton");
    });
    std::optional<TrainerdatenAendernAntwort> antwort = Befehlsregister().oeffneTrainerdatenAendern(nullptr, {trainer});
    ASSERT_EQ(abbrechen.treffer(), 1);
    // Cancelling gives an answer as well, with Gespeichert false; it is not the same as no answer.
    ASSERT_TRUE(antwort.has_value());
    EXPECT_FALSE(antwort->Gespeichert);

    ModalHelfer<TTrainerdatenAendern> speichern([](TTrainerdatenAendern* w) {
        EXPECT_FALSE(finde<QLineEdit>(*w, "Edit1")->isEnabled());
        EXPECT_EQ(finde<QListWidget>(*w, "ListBox1")->count(), 1);
        tippe(*w, "Edit3", QStringLiteral("Bernd"));
        klicke(*w, "SpeichernButton");
    });
    // The record read earlier can be passed again because cancelling left the file as it was. The
    // helper presses nothing after saving, so the call comes back only because the window closes
    // itself.
    antwort = Befehlsregister().oeffneTrainerdatenAendern(nullptr, {trainer});
    ASSERT_EQ(speichern.treffer(), 1);
    ASSERT_TRUE(antwort.has_value());
    EXPECT_TRUE(antwort->Gespeichert);
    EXPECT_EQ(pstr(satz(tSatz), 34), QByteArray("Bernd"));
}

TEST_F(TrainerFensterTest, TheToolWindowsOuterButtonsWaitForTheirWindows) {
    {
        // The window without any registration by this test lives in its own block, so it is gone
        // before the two commands are registered.
        TTrainerdatenErweitern w;
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(finde<QToolButton>(w, "NeuerTrainerButton")->isEnabled());
        EXPECT_FALSE(finde<QToolButton>(w, "AndereLigaButton")->isEnabled());
        EXPECT_FALSE(finde<QToolButton>(w, "GlobaleTrainerSucheButton")->isEnabled());
        EXPECT_EQ(finde<QToolButton>(w, "AndereLigaButton")->toolTip(),
                  QStringLiteral("Trainer aus einer anderen Liga auswählen"));
    }
    std::vector<Befehl> geoeffnet;
    for (const Befehl b : {Befehl::TrainerAndereLiga, Befehl::TrainerGlobaleSuche}) {
        // b is captured by value because the loop variable ends with its round, while geoeffnet
        // outlives the calls and is taken by reference.
        Befehlsregister().registriere(b, [&geoeffnet, b](QWidget*) {
            geoeffnet.push_back(b);
            return false;
        });
    }
    TTrainerdatenErweitern w;
    w.show();
    QApplication::processEvents();
    klicke(w, "AndereLigaButton");
    klicke(w, "GlobaleTrainerSucheButton");
    EXPECT_EQ(geoeffnet, (std::vector<Befehl>{Befehl::TrainerAndereLiga, Befehl::TrainerGlobaleSuche}));
    EXPECT_TRUE(w.isVisible()) << "the tool window stays open";

    ModalHelfer<TTrainerNeu> neu([](TTrainerNeu* n) {
        EXPECT_EQ(n->windowTitle(), QStringLiteral("Neue Trainer eingeben"));
        klicke(*n, "AbbrechenButton");
    });
    // The button for a new coach opens its window although this test registers none for it.
    klicke(w, "NeuerTrainerButton");
    EXPECT_EQ(neu.treffer(), 1);
}

TEST_F(TrainerFensterTest, TheDetailEditorReadsItsCoachesAgainAfterTheToolWindow) {
    RegistriereTrainerFenster(Befehlsregister());
    // Looks for a game that was played and has an away club; one with gast 0 would not do.
    const auto spiel = std::find_if(liga.spiele.begin(), liga.spiele.end(),
                                    [](const TestLiga::Spiel& s) { return s.gespielt && s.gast != 0; });
    ASSERT_NE(spiel, liga.spiele.end());
    TSpielpaarungDetail editor;
    SpielDetailAufruf aufruf;
    aufruf.Spieltag = static_cast<std::uint16_t>(spiel->spieltag);
    aufruf.SpielNummer = spiel->spielnummer;
    aufruf.HeimTore = QString::number(spiel->heimTore);
    aufruf.GastTore = QString::number(spiel->gastTore);
    editor.SetzeAufruf(aufruf);
    editor.show();
    QApplication::processEvents();
    // Takes the numbers from the editor's own buffer and not from the file, so a new coach appears
    // only once the editor has read the file again.
    const auto heimTrainer = [&] {
        std::vector<std::uint16_t> nummern;
        for (const TTrainerKandidat& k : TrainerDerSeite(editor.Puffer(), spiel->heim, LigaControl.LigaExt.str()))
            nummern.push_back(k.TrainerNummer);
        return nummern;
    };
    const std::vector<std::uint16_t> vorher = heimTrainer();

    auto* knopf = finde<QPushButton>(editor, "TrainerNeuButton");
    ASSERT_TRUE(knopf->isEnabled());
    knopf->setFocus();
    // Filled inside the modal window; the check for 0 below makes sure that a coach was really
    // stored there.
    std::uint16_t neueNummer = 0;
    ModalHelfer<TTrainerdatenErweitern> werkzeug([&](TTrainerdatenErweitern* w) {
        // Over the button that opened it, kept on the screen.
        const QPoint ecke = knopf->mapToGlobal(QPoint(0, 0));
        // The place aimed at is 5 to the left and 15 below the button's corner. Near the lower
        // edge of the screen the window may stand higher, so only x is checked exactly.
        EXPECT_EQ(w->x(), ecke.x() - 5);
        EXPECT_LE(w->y(), ecke.y() + 15);
        EXPECT_GT(w->y(), ecke.y() - w->frameGeometry().height());
        EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
        TTrainerEingaben e;
        e.nachname = QStringLiteral("Quast");
        TTrainerStation station{};
        station.Beginn = "1900";
        station.VereinsNummer = spiel->heim;
        station.Trainerfunktion = 1;
        neueNummer = SpeichereNeuenTrainer(e, {station}, [](const std::vector<TTrainer>&) { return std::uint8_t{1}; })
                         .nummer;
        // Closed as if cancelled: the editor has to read its coaches again even then.
        w->reject();
    });
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    ASSERT_EQ(werkzeug.treffer(), 1);
    ASSERT_NE(neueNummer, 0);
    std::vector<std::uint16_t> erwartet = vorher;
    // The new coach is expected behind the earlier ones and nothing else may change.
    erwartet.push_back(neueNummer);
    EXPECT_EQ(heimTrainer(), erwartet);
}

// Where the tool window stands, by the owner that opened it through the registered service: just
// above the coach database list's button "Neuer Trainer", on the match-detail editor's, and where
// the system puts a dialog over any other owner, even one with a focused button of that name.
TEST_F(TrainerFensterTest, TheToolWindowStandsAboveTheDatabaseButtonOnTheEditorButtonElseCentred) {
    RegistriereTrainerFenster(Befehlsregister());
    enum class Platz { UeberKnopf, AufKnopf, Mitte };
    struct Fall {
        const char* besitzer;
        // A function instead of a finished window, so that each owner is built only when its case
        // runs and no two stand open together.
        std::function<std::unique_ptr<QDialog>()> baue;
        Platz platz;
    };
    const Fall faelle[] = {
        {"database list", [] { return std::make_unique<TTrainerDatenbank>(); }, Platz::UeberKnopf},
        {"match-detail editor",
         [this] {
             const auto spiel = std::find_if(liga.spiele.begin(), liga.spiele.end(),
                                             [](const TestLiga::Spiel& s) { return s.gespielt && s.gast != 0; });
             auto editor = std::make_unique<TSpielpaarungDetail>();
             SpielDetailAufruf aufruf;
             aufruf.Spieltag = static_cast<std::uint16_t>(spiel->spieltag);
             aufruf.SpielNummer = spiel->spielnummer;
             aufruf.HeimTore = QString::number(spiel->heimTore);
             aufruf.GastTore = QString::number(spiel->gastTore);
             editor->SetzeAufruf(aufruf);
             return editor;
         },
         Platz::AufKnopf},
        {"other owner",
         [] {
             auto andere = std::make_unique<QDialog>();
             auto* layout = new QVBoxLayout(andere.get());
             layout->addWidget(new QLabel(QStringLiteral("Ein anderes Fenster mit etwas Inhalt"), andere.get()));
             auto* knopf = new QPushButton(QStringLiteral("Neuer Trainer"), andere.get());
             // The object name matches that of the real windows' button, so placing by name alone
             // would show as a window that is not centred.
             knopf->setObjectName(QStringLiteral("TrainerNeuButton"));
             QObject::connect(knopf, &QPushButton::clicked, andere.get(),
                              [w = andere.get()] { Befehlsregister().oeffneTrainerErweitern(w); });
             layout->addWidget(knopf);
             return andere;
         },
         Platz::Mitte},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.besitzer);
        const std::unique_ptr<QDialog> besitzer = f.baue();
        // Set near the upper left so that the place is checked exactly, unlike in the test before,
        // where the screen's edge may shift the window.
        besitzer->move(60, 80);
        besitzer->show();
        QApplication::processEvents();
        auto* knopf = finde<QPushButton>(*besitzer, "TrainerNeuButton");
        ASSERT_TRUE(knopf->isEnabled());
        knopf->setFocus();
        const QPoint ecke = knopf->mapToGlobal(QPoint(0, 0));
        // Recorded while the tool window is open, as it has closed by the time the place is
        // compared.
        QRect gesehen;
        ModalHelfer<TTrainerdatenErweitern> werkzeug([&](TTrainerdatenErweitern* w) {
            gesehen = w->frameGeometry();
            EXPECT_TRUE(w->screen()->availableGeometry().contains(gesehen));
            w->reject();
        });
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
        ASSERT_EQ(werkzeug.treffer(), 1);
        switch (f.platz) {
        case Platz::UeberKnopf:
            EXPECT_EQ(gesehen.x(), ecke.x() - 5);
            // QRect::bottom() is the last row inside the rectangle: with top 100 and height 50 it
            // is 149. One more gives the first row below the frame, which must be the button's
            // top.
            EXPECT_EQ(gesehen.bottom() + 1, ecke.y()) << "the button whole below the window and its frame";
            break;
        case Platz::AufKnopf:
            EXPECT_EQ(gesehen.x(), ecke.x() - 5);
            EXPECT_EQ(gesehen.y(), ecke.y() + 15);
            break;
        case Platz::Mitte:
            // A distance of up to 2 is allowed because the centres are whole pixels and halves get
            // rounded.
            EXPECT_LE((gesehen.center() - besitzer->frameGeometry().center()).manhattanLength(), 2)
                << "centred over its owner as any dialog";
            break;
        }
        besitzer->close();
    }
}

}  // namespace
