// The take-over, the global search and the deletion of coaches offscreen, with real widgets,
// clicks, keys and drops: the three menu entries open their windows, the coach tool window's
// buttons are all enabled once they are registered, the take-over lists take drags only from
// their partner and its information shows only a coach the user chose, the search refuses a
// star inside a name, and the deletion lists a coach without matches and reads the file again
// only for a new first letter.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "HistorienLigen.h"
#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerAndereLigaForm.h"
#include "coaches/TrainerGlobaleSucheForm.h"
#include "coaches/TrainerInformationForm.h"
#include "coaches/TrainerLoeschenForm.h"
#include "coaches/TrainerdatenErweiternForm.h"
#include "platform/MyStringGrid.h"
#include "players/KaderZiehListen.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

using namespace historie;

// Looks for a descendant by object name and type; several windows reuse names such as "Edit1", so
// the window passed decides which one is meant. A miss is recorded as a non-fatal failure and null
// comes back, so a caller that dereferences the result at once crashes the test program.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Insists on an enabled button before clicking. The ASSERTs leave only this helper, not the
// calling test, which carries on with its next line after a failure.
void klicke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << name;
    // The click lands 8 pixels from the left edge at half height, so a button 24 pixels high is
    // hit at (8, 12).
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// Replaces the field's text one key at a time, so the window reacts to every intermediate text:
// typing "zo" over "z" passes through "", "z" and "zo". Tests that must not pass through the empty
// text, or that want to append, call QTest::keyClicks themselves.
void tippe(const QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

QStringList zeilen(const QListWidget* liste) {
    QStringList z;
    for (int i = 0; i < liste->count(); ++i) z << liste->item(i)->text();
    return z;
}

// A drag of the list `quelle` dropped on `ziel`; true when both the entering and the drop were
// taken.
bool lasseFallen(QWidget* ziel, const char* quelle) {
    // Only the name of the source list is handed over, no row, so what is dropped depends on the
    // current row of that list. The events keep just a pointer to the data, which therefore has to
    // outlive both of them.
    std::unique_ptr<QMimeData> daten(KaderZiehListen::ZiehDaten(QString::fromLatin1(quelle)));
    QDragEnterEvent betreten(QPoint(5, 5), Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &betreten);
    // A refused entering ends the drag here, as no drop follows it in a real drag either. A false
    // result can thus mean that either of the two steps was refused.
    if (!betreten.isAccepted()) return false;
    QDropEvent fallen(QPointF(5, 5), Qt::MoveAction, daten.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &fallen);
    return fallen.isAccepted();
}

// Gives each test the Bundesliga as the open league and a Serie A coach file with two coaches to
// take over, and keeps windows registered by one test from reaching the next.
class TrainerWerkzeugeFensterTest : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        // A copy, not a reference: the tests register their windows in the one shared register,
        // and TearDown needs its earlier state.
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        schreibeRehbein();
        // Four records: each coach record names the record of its stations, Zoff 0 to 1 and
        // Zaccheroni 2 to 3. Satz must equal the position in the list. Zaccheroni has no birth
        // date, so his line in the windows carries no brackets.
        trainerDatei("IT", "010",
                     {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Zoff", .vorname = "Dino",
                                   .geburtsdatum = "28021942", .stationenSatz = 1}),
                      stationenSatz(1, 1, {{1, {.beginn = "2000", .verein = 500, .funktion = 1}}}, 0),
                      trainerSatz({.satz = 2, .nummer = 2, .nachname = "Zaccheroni", .vorname = "Alberto",
                                   .stationenSatz = 3}),
                      stationenSatz(3, 2, {}, 0)});
        // Comes last, once the coach files are written.
        oeffneBundesliga();
    }
    void TearDown() override {
        // Assigns into the shared register instead of replacing it, so references to it stay
        // valid.
        Befehlsregister() = *vorherRegister_;
        HistorienLigen::TearDown();
    }

    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

TEST_F(TrainerWerkzeugeFensterTest, TheThreeMenuEntriesOpenTheirWindowsAndTheToolWindowOffersAll) {
    RegistriereTrainerFenster(Befehlsregister());
    struct Fall {
        Befehl befehl;
        const char* name;
        const char* titel;
    };
    for (const Fall& f : {Fall{Befehl::TrainerAndereLiga, "TrainerAndereLiga", "Trainer aus einer anderen Liga übernehmen"},
                          Fall{Befehl::TrainerGlobaleSuche, "TrainerGlobaleSuche", "Globale Trainer Suche"},
                          Fall{Befehl::TrainerLoeschen, "TrainerLoeschen", "Trainer löschen"}}) {
        ASSERT_TRUE(Befehlsregister().hat(f.befehl)) << f.name;
        QString gesehen;
        // Has to exist before the command is run, since it closes the dialog from inside; without
        // it a modal window would wait for a user. If no dialog appears, gesehen stays empty and
        // the comparison below fails.
        ModalHelfer<QDialog> schliesse([&gesehen](QDialog* d) {
            gesehen = d->objectName() + u'|' + d->windowTitle();
            d->reject();
        });
        Befehlsregister().oeffne(f.befehl, nullptr);
        // The title goes through fromUtf8 because it contains umlauts; the object name is plain
        // ASCII.
        EXPECT_EQ(gesehen, QString::fromLatin1(f.name) + u'|' + QString::fromUtf8(f.titel));
        // LigaControl is global and shared by all windows, so a window that switches leagues for
        // its work must have put league and season back once it is closed.
        EXPECT_EQ(LigaControl.LigaName, std::string_view("Bundesliga")) << f.name;
        EXPECT_EQ(LigaControl.Saison, std::string_view("1998/99")) << f.name;
    }
    // Built only after the registration above, which the enabled state of its buttons depends on.
    TTrainerdatenErweitern werkzeug;
    werkzeug.show();
    QApplication::processEvents();
    for (const char* knopf : {"NeuerTrainerButton", "AndereLigaButton", "GlobaleTrainerSucheButton"})
        EXPECT_TRUE(finde<QToolButton>(werkzeug, knopf)->isEnabled()) << knopf;
}

TEST_F(TrainerWerkzeugeFensterTest, CoachesAreDraggedIntoTheTakeOverListAndSaved) {
    MeldungsRecorder meldungen;
    TTrainerAndereLiga w;
    w.show();
    auto* liga = finde<QComboBox>(w, "ComboBox1");
    auto* liste1 = finde<QListWidget>(w, "ListBox1");
    auto* liste2 = finde<QListWidget>(w, "ListBox2");
    auto* loeschen = finde<QPushButton>(w, "LoeschButton");
    auto* speichern = finde<QPushButton>(w, "SpeichernButton");
    EXPECT_EQ(liste1->count(), 0);
    ASSERT_EQ(liga->count(), 2) << "the leagues with files of their own but the Bundesliga";
    EXPECT_EQ(liga->itemText(0), QStringLiteral("Allsvenskan"));
    EXPECT_FALSE(liste1->isVisible());

    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user. The
    // test therefore sets the index and then emits the signal itself; index 1 is Serie A, after
    // Allsvenskan.
    liga->setCurrentIndex(1);
    emit liga->activated(1);
    EXPECT_TRUE(liste1->isVisible());
    EXPECT_EQ(finde<QLabel>(w, "Label5")->text(), QStringLiteral("Trainer Datenbank der Serie A"));
    EXPECT_EQ(finde<QLabel>(w, "Label6")->text(), QStringLiteral("Übernehmen in die Bundesliga"));
    tippe(w, "Edit1", QStringLiteral("z"));
    EXPECT_EQ(zeilen(liste1), (QStringList{QStringLiteral("Zaccheroni, Alberto"), QStringLiteral("Zoff, Dino (28.02.1942)")}));
    tippe(w, "Edit1", QStringLiteral("zo"));
    // The drops below take the current row of this list, so the test stops here unless "zo" has
    // moved it from Zaccheroni to Zoff.
    ASSERT_EQ(liste1->currentRow(), 1);

    EXPECT_FALSE(lasseFallen(loeschen, "ListBox1")) << "the button takes drags from the take-over list only";
    EXPECT_FALSE(lasseFallen(liste2->viewport(), "ListBox2")) << "the take-over list takes drags from the found list only";
    // Events go to the viewport, the child widget on which an item view receives its mouse and
    // drag events.
    EXPECT_TRUE(lasseFallen(liste2->viewport(), "ListBox1"));
    EXPECT_EQ(zeilen(liste2), QStringList{QStringLiteral("Zoff, Dino (28.02.1942)")});
    EXPECT_TRUE(speichern->isEnabled());
    EXPECT_FALSE(liga->isEnabled()) << "the league stays while coaches are chosen";
    // The second drop of the same coach is still accepted as a drop; the refusal shows only in the
    // message and in the count staying at 1.
    EXPECT_TRUE(lasseFallen(liste2->viewport(), "ListBox1"));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der Trainer Zoff, Dino (28.02.1942)\rkann nicht zweimal ausgewählt werden."));
    EXPECT_EQ(liste2->count(), 1);

    liste2->setCurrentRow(0);
    EXPECT_TRUE(lasseFallen(loeschen, "ListBox2"));
    EXPECT_EQ(liste2->count(), 0);
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der Trainer Zoff, Dino (28.02.1942)\rwurde aus der Übernahmeliste entfernt !"));
    // With the last coach removed the league can be changed again and there is nothing left to
    // save.
    EXPECT_TRUE(liga->isEnabled());
    EXPECT_FALSE(speichern->isEnabled());

    // Zoff is still the current row of the found list, so he can be chosen again after his
    // removal.
    EXPECT_TRUE(lasseFallen(liste2->viewport(), "ListBox1"));
    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Die ausgewählten Trainer wurden in die Trainerdatenbank \rder Bundesliga aufgenommen."));
    const QByteArray datei = leseDateiBytes(pfad("BL", QStringLiteral("Trainer.001")));
    // The five records from the setup plus two new ones, coach and stations. The new coach stands
    // in record 5, gets number 6 (record count 5 plus 1) and points to record 6 for his stations.
    ASSERT_EQ(datei.size(), 7 * 1200);
    EXPECT_EQ(datei.mid(5 * 1200, 1200), trainerSatz({.satz = 5, .nummer = 6, .nachname = "Zoff", .vorname = "Dino",
                                                      .geburtsdatum = "28021942", .stationenSatz = 6}));
    EXPECT_FALSE(liste1->isVisible()) << "back to the start";
    EXPECT_TRUE(liga->isEnabled());
    EXPECT_EQ(liga->currentIndex(), -1);

    // Closing the window must leave the Bundesliga and its season in LigaControl, although coaches
    // were read from Serie A meanwhile.
    w.reject();
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Bundesliga"));
    EXPECT_EQ(LigaControl.Saison, std::string_view("1998/99"));
}

TEST_F(TrainerWerkzeugeFensterTest, TheTakeOverInformationShowsOnlyAChosenCoach) {
    RegistriereTrainerFenster(Befehlsregister());
    MeldungsRecorder meldungen;
    TTrainerAndereLiga w;
    w.show();
    // Keyboard focus exists only in the active window; without this the Tab keys and hasFocus()
    // below would have no reliable target.
    QApplication::setActiveWindow(&w);
    auto* liga = finde<QComboBox>(w, "ComboBox1");
    auto* liste2 = finde<QListWidget>(w, "ListBox2");
    liga->setCurrentIndex(1);
    emit liga->activated(1);
    for (const char* name : {"zo", "za"}) {
        tippe(w, "Edit1", QString::fromLatin1(name));
        ASSERT_TRUE(lasseFallen(liste2->viewport(), "ListBox1"));
    }
    ASSERT_EQ(zeilen(liste2), (QStringList{QStringLiteral("Zaccheroni, Alberto"), QStringLiteral("Zoff, Dino (28.02.1942)")}));
    // Zoff pressed in the take-over list and dropped on "Löschen": the list pressed last holds
    // Zaccheroni, whom nobody chose.
    QTest::mouseClick(liste2->viewport(), Qt::LeftButton, {}, liste2->visualItemRect(liste2->item(1)).center());
    ASSERT_TRUE(lasseFallen(finde<QPushButton>(w, "LoeschButton"), "ListBox2"));
    ASSERT_EQ(zeilen(liste2), QStringList{QStringLiteral("Zaccheroni, Alberto")});
    // Tabbing through the lists chooses nobody either.
    QTest::mouseClick(finde<QLineEdit>(w, "Edit1"), Qt::LeftButton);
    // The focus moves with the first Tab, so the receiver is asked for anew each time: from the
    // field to the found list, then to the take-over list. A changed tab order makes the assertion
    // after it fail.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(liste2->hasFocus());
    {
        // Here the helper is expected to stay unused; it also closes a window opened by mistake,
        // so a failure does not hang the test. The processEvents call gives a delayed window its
        // chance to appear before counting.
        ModalHelfer<TTrainerInformation> info([](TTrainerInformation* d) { d->reject(); });
        klicke(w, "TrainerInfoButton");
        QApplication::processEvents();
        EXPECT_EQ(info.treffer(), 0) << "the information opened for a coach nobody chose";
    }
    // The coach clicked is the one shown.
    QTest::mouseClick(liste2->viewport(), Qt::LeftButton, {}, liste2->visualItemRect(liste2->item(0)).center());
    QString name;
    {
        // The helper of the block above is gone by now, so this count starts at zero and covers
        // this click alone.
        ModalHelfer<TTrainerInformation> info([&name](TTrainerInformation* d) {
            name = finde<QLabel>(*d, "NameLabel")->text();
            d->reject();
        });
        klicke(w, "TrainerInfoButton");
        EXPECT_EQ(info.treffer(), 1);
    }
    EXPECT_EQ(name, QStringLiteral("Zaccheroni, Alberto"));
    w.reject();
}

TEST_F(TrainerWerkzeugeFensterTest, WithoutALeagueChosenTheTakeOverAsksForOne) {
    MeldungsRecorder meldungen;
    TTrainerAndereLiga w;
    w.show();
    auto* liga = finde<QComboBox>(w, "ComboBox1");
    emit liga->activated(-1);
    // Comparing the whole list proves that exactly one message appeared.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Bitte wählen Sie eine Liga aus.")});
    w.reject();
}

TEST_F(TrainerWerkzeugeFensterTest, TheSearchListsItsHitsAndRefusesAStarInsideAName) {
    RegistriereTrainerFenster(Befehlsregister());
    MeldungsRecorder meldungen;
    TTrainerGlobaleSuche w;
    w.show();
    auto* suchen = finde<QPushButton>(w, "SuchenButton");
    auto* gitter = finde<TMyStringGrid>(w, "MyStringGrid1");
    EXPECT_FALSE(suchen->isEnabled());
    // The star stands between letters and is refused, whereas one at the end, as in "Reh*" in the
    // next test, is a valid pattern.
    tippe(w, "EditNachname", QStringLiteral("M*ller"));
    ASSERT_TRUE(suchen->isEnabled());
    klicke(w, "SuchenButton");
    EXPECT_EQ(meldungen.texte(),
              std::vector<QString>{QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien.")});
    // Asks the window, not the application, for its focus widget, which works without the window
    // being active.
    EXPECT_EQ(w.focusWidget(), finde<QLineEdit>(w, "EditNachname"));
    EXPECT_FALSE(gitter->isVisible());
    EXPECT_TRUE(w.Treffer().empty());

    tippe(w, "EditNachname", QStringLiteral("Rehbein"));
    klicke(w, "SuchenButton");
    ASSERT_EQ(w.Treffer().size(), 3u) << "the Bundesliga's and both of Allsvenskan";
    EXPECT_TRUE(gitter->isVisible());
    // Three hits plus row 0 above them. Cells takes the column first: column 0 names the league
    // only on the first hit of its group, so row 2, the second coach of Allsvenskan, is empty
    // there, and column 1 holds the name.
    EXPECT_EQ(gitter->RowCount(), 4);
    EXPECT_EQ(gitter->Cells(0, 1), QStringLiteral("Allsvenskan"));
    EXPECT_EQ(gitter->Cells(0, 2), QString());
    EXPECT_EQ(gitter->Cells(1, 1), QStringLiteral("REHBEIN, Otto"));
    for (const char* knopf : {"InfoButton", "HistorieButton", "AendernButton"})
        EXPECT_TRUE(finde<QPushButton>(w, knopf)->isEnabled()) << knopf;

    // A search without hits has to undo the display of the one before: the label replaces the
    // grid, and the button for a selected hit is disabled again.
    tippe(w, "EditNachname", QStringLiteral("Niemand"));
    klicke(w, "SuchenButton");
    EXPECT_TRUE(finde<QLabel>(w, "LabelInfoMsg")->isVisible());
    EXPECT_FALSE(gitter->isVisible());
    EXPECT_FALSE(finde<QPushButton>(w, "InfoButton")->isEnabled());
    w.reject();
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Bundesliga"));
}

TEST_F(TrainerWerkzeugeFensterTest, ARefusedPatternHidesTheHitsOfTheSearchBefore) {
    RegistriereTrainerFenster(Befehlsregister());
    MeldungsRecorder meldungen;
    TTrainerGlobaleSuche w;
    w.show();
    auto* gitter = finde<TMyStringGrid>(w, "MyStringGrid1");
    tippe(w, "EditNachname", QStringLiteral("Reh*"));
    klicke(w, "SuchenButton");
    ASSERT_TRUE(gitter->isVisible());
    ASSERT_TRUE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    // Typed over the selected pattern: the field is never empty on the way.
    auto* nachname = finde<QLineEdit>(w, "EditNachname");
    // The first key replaces the selection, so the text goes from "Reh*" straight to "R". With
    // tippe the field would be emptied first, and the hits might vanish for that reason instead of
    // through the refused search.
    nachname->selectAll();
    QTest::keyClicks(nachname, QStringLiteral("R*hbein"));
    klicke(w, "SuchenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));
    EXPECT_FALSE(gitter->isVisible());
    EXPECT_FALSE(finde<QLabel>(w, "TrainerImage")->isVisible());
    for (const char* knopf : {"InfoButton", "HistorieButton", "AendernButton"})
        EXPECT_FALSE(finde<QPushButton>(w, knopf)->isEnabled()) << knopf;
    w.reject();
}

TEST_F(TrainerWerkzeugeFensterTest, TheDeletionListsCoachesWithoutMatchesAndDeletesAfterYes) {
    // Abel has a station record and no matches, Adler has 4 matches and must stay out of the list,
    // and Arnold has neither matches nor a station record.
    trainerDatei("BL", "001",
                 {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Abel", .stationenSatz = 1}),
                  stationenSatz(1, 1, {{1, {.beginn = "1990", .verein = 300}}}, 0),
                  trainerSatz({.satz = 2, .nummer = 2, .nachname = "Adler", .spiele = 4}),
                  trainerSatz({.satz = 3, .nummer = 3, .nachname = "Arnold"})});
    // The answers are used up in order: No for the question about Arnold, Yes for the one about
    // Abel.
    MeldungsRecorder meldungen({meldung::Antwort::Nein, meldung::Antwort::Ja});
    TTrainerLoeschen w;
    w.show();
    auto* liste = finde<QListWidget>(w, "ListBox1");
    auto* loeschen = finde<QPushButton>(w, "LoeschenButton");
    EXPECT_FALSE(loeschen->isEnabled());
    tippe(w, "Edit1", QStringLiteral("a"));
    EXPECT_EQ(zeilen(liste), (QStringList{QStringLiteral("Abel"), QStringLiteral("Arnold")}));
    EXPECT_TRUE(loeschen->isEnabled());

    // A coach added meanwhile shows only when the first letter changes.
    trainerDatei("BL", "001",
                 {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Abel", .stationenSatz = 1}),
                  stationenSatz(1, 1, {{1, {.beginn = "1990", .verein = 300}}}, 0),
                  trainerSatz({.satz = 2, .nummer = 2, .nachname = "Adler", .spiele = 4}),
                  trainerSatz({.satz = 3, .nummer = 3, .nachname = "Arnold"}),
                  trainerSatz({.satz = 4, .nummer = 4, .nachname = "Ahrens"})});
    // Appends to the "a" instead of retyping it, giving "ar". The first letter stays the same, so
    // Ahrens is not read yet, and only the current row moves, to Arnold.
    QTest::keyClicks(finde<QLineEdit>(w, "Edit1"), QStringLiteral("r"));
    EXPECT_EQ(zeilen(liste), (QStringList{QStringLiteral("Abel"), QStringLiteral("Arnold")}));
    EXPECT_EQ(liste->currentRow(), 1);

    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Soll der ausgewählt Trainer \rArnold\rwirklich aus der Datenbank gelöscht werden ?"));
    EXPECT_EQ(liste->count(), 2) << "No changes nothing";
    liste->setCurrentRow(0);
    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Trainer wurden aus der Datenbank gelöscht."));
    const QByteArray datei = leseDateiBytes(pfad("BL", QStringLiteral("Trainer.001")));
    // A freed record keeps its place in the file: 'D' in byte 0 and blanks in the other 1199
    // bytes. Deleting Abel has to free both his coach record 0 and his station record 1.
    ByteBuilder frei(1200, ' ');
    frei.ch(0, 'D');
    EXPECT_EQ(datei.mid(0, 1200), frei.bytes());
    EXPECT_EQ(datei.mid(1200, 1200), frei.bytes());
    // The deletion itself causes the new reading, so Ahrens appears although the field still says
    // "ar". The current row goes to the first line, not to the match for "ar".
    EXPECT_EQ(zeilen(liste), (QStringList{QStringLiteral("Ahrens"), QStringLiteral("Arnold")}))
        << "read again for the first letter";
    EXPECT_EQ(liste->currentRow(), 0);
    w.reject();
}

TEST_F(TrainerWerkzeugeFensterTest, TheDeletionDeletesTheCoachOfTheChosenLineBesideARecordWithoutNumber) {
    // A damaged record without a coach number sorts before Adler: it gets no line.
    trainerDatei("BL", "001",
                 {trainerSatz({.satz = 0, .nummer = 0, .nachname = "Abel"}),
                  trainerSatz({.satz = 1, .nummer = 2, .nachname = "Adler"})});
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    TTrainerLoeschen w;
    w.show();
    auto* liste = finde<QListWidget>(w, "ListBox1");
    tippe(w, "Edit1", QStringLiteral("a"));
    ASSERT_EQ(zeilen(liste), QStringList{QStringLiteral("Adler")});
    ASSERT_EQ(liste->currentRow(), 0);
    klicke(w, "LoeschenButton");
    // The first message is the question; looking at the last one would miss it, as another message
    // follows a deletion.
    EXPECT_EQ(meldungen.texte().front(),
              QStringLiteral("Soll der ausgewählt Trainer \rAdler\rwirklich aus der Datenbank gelöscht werden ?"));
    const QByteArray datei = leseDateiBytes(pfad("BL", QStringLiteral("Trainer.001")));
    // Byte 0 holds the kind of a record, 'T' for a coach; offset 1200 is the same byte of record
    // 1.
    EXPECT_EQ(datei.at(0), 'T') << "the record without number stays";
    EXPECT_EQ(datei.at(1200), 'D') << "Adler, the coach asked about, is deleted";
    w.reject();
}

}  // namespace
