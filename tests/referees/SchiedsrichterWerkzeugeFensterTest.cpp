// The referee picker, tool window, deletion, global search and take-over offscreen: the menu
// opens each of them; the tool window sits over the button that opened it and its buttons open
// their windows; the picker's type-ahead and its information service; a deletion through the
// window; drag and drop between the take-over lists and the save; "Ändern" on a hit of another
// league changes his record there and leaves the open league as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/Befehlsfenster.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "platform/MyStringGrid.h"
#include "referees/GlobaleSchiedsrichterSucheForm.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterErweiternForm.h"
#include "referees/SchiedsrichterLoeschenForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterSelectForm.h"
#include "referees/SchiriFixtur.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Finds a child widget by type and object name. A miss is recorded as a failure that names the
// widget, but the test runs on and gets null back, since a function with a return value cannot use
// a fatal assertion.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Presses the button at its centre with real mouse events. A disabled button would swallow the
// click without a trace, so that case is made a failure first. The fatal assertions leave only
// this helper; the calling test goes on after it.
void klicke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << name;
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->width() / 2, k->height() / 2));
}

// Empties the field and then sends the text key by key, so that the window reacts to every letter
// as it does to a user. Clearing a filled field is a change of its own, and an empty `text`
// therefore leaves just that change.
void tippe(const QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

QStringList zeilen(const QListWidget* l) {
    QStringList z;
    for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
    return z;
}

// A press on line `zeile` of the list, as the start of a drag.
void drueckeZeile(QListWidget* l, int zeile) {
    // The item's rectangle is in viewport coordinates, which is why both mouse events go to the
    // viewport and not to the list itself.
    const QRect r = l->visualItemRect(l->item(zeile));
    QTest::mousePress(l->viewport(), Qt::LeftButton, {}, r.center());
    // The release keeps a real drag from starting, which would run an event loop of its own. What
    // remains is the chosen line, and lasseFallen() delivers the drop events by hand.
    QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, r.center());
}

// Drops what a drag from list `quelle` carries onto `ziel`; whether the target took it.
bool lasseFallen(QWidget* ziel, const QString& quelle) {
    // The data are built from the list's name alone. Which line is dragged therefore depends on
    // the choice drueckeZeile() left in that list, and a second drop without a new press carries
    // the same line again.
    const std::unique_ptr<QMimeData> daten = TSchiedsrichterAndereLiga::ZiehDaten(quelle);
    const QPoint punkt = ziel->rect().center();
    QDragEnterEvent hinein(punkt, Qt::MoveAction, daten.get(), Qt::LeftButton, {});
    QApplication::sendEvent(ziel, &hinein);
    // Qt sends no drop to a widget that refused the enter event, so the helper stops here too. A
    // result of true says only that the target took the drag: a line dropped twice also gives
    // true, and the window answers it with a message.
    if (!hinein.isAccepted()) return false;
    QDropEvent fallen(QPointF(punkt), Qt::MoveAction, daten.get(), Qt::LeftButton, {});
    QApplication::sendEvent(ziel, &fallen);
    return true;
}

// Sets up two leagues in one temporary directory, each with a referee file of its own written byte
// by byte, and opens "Erste Liga". "Zweite Liga" is the other league that the search and the
// take-over have to find.
class SchiedsrichterWerkzeugeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The former value is kept before the variable is pointed at the temporary directory, so
        // that TearDown() can put it back for the tests that follow in the same process.
        vorherHome_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5, .ligaName = "Erste Liga",
                                              .ligaExt = "001", .details = false});
        andereLiga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 6, .ligaName = "Zweite Liga",
                                                    .ligaExt = "003", .details = false});
        // Three records in the order Maier, Moser, Mahn, which differs from the alphabetical order
        // the lists are expected to show. Maier has 4 appearances and Moser one as fourth
        // official; only Mahn has none and can be offered for deletion.
        schreibeDateiBytes(eigeneDatei(),
                           schiriBytes({.satz = 1, .name = QStringLiteral("Maier"), .vorname = QStringLiteral("Udo"),
                                        .einsaetze = 4})
                                   .bytes() +
                               schiriBytes({.satz = 2, .name = QStringLiteral("Moser"), .vorname = QStringLiteral("Eva"),
                                            .vierter = 1})
                                   .bytes() +
                               schiriBytes({.satz = 3, .name = QStringLiteral("Mahn"), .vorname = QStringLiteral("Jan")})
                                   .bytes());
        // Kurz has function 'L' and a town, Kolb has neither, so the take-over list must show
        // "Kurz, Ina (Hof) - (Assistent)" but "Kolb, Tom - (Schiedsr.)". Kurz is stored first and
        // listed second.
        schreibeDateiBytes(andereDatei(),
                           schiriBytes({.satz = 1, .funktion = 'L', .name = QStringLiteral("Kurz"),
                                        .vorname = QStringLiteral("Ina"), .wohnort = QStringLiteral("Hof")})
                                   .bytes() +
                               schiriBytes({.satz = 2, .name = QStringLiteral("Kolb"), .vorname = QStringLiteral("Tom"),
                                            .einsaetze = 12})
                                   .bytes());
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void TearDown() override {
        SchliesseSaison();
        // The league list, its count and the base path are global and outlive the fixture. Left as
        // they are, they would point the next test at a directory that is deleted with `tmp`. One
        // blank entry remains in the list because leagues count from 1.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        qputenv("FEDRANO_HOME", vorherHome_);
    }

    QString eigeneDatei() const { return liga.datenPfad + QStringLiteral("Schiedsrichter.001"); }
    QString andereDatei() const { return andereLiga.datenPfad + QStringLiteral("Schiedsrichter.003"); }
    // Records are 500 bytes long and count from 1: record 3 is bytes 1000 to 1499. A number behind
    // the last record gives an empty array, so a comparison with it fails instead of reading past
    // the end.
    QByteArray satz(const QString& datei, int nr) const { return leseDateiBytes(datei).mid((nr - 1) * 500, 500); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Daten andereLiga;

private:
    QByteArray vorherHome_;
};

TEST_F(SchiedsrichterWerkzeugeTest, TheMenuOpensEachWindow) {
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    EXPECT_TRUE(r.hatSchiedsrichterErweitern());
    // SetUp() has already opened the season. It is closed here so that the main window is built
    // and shown without one, and opened again afterwards.
    SchliesseSaison();
    TLigaHaupt haupt(r);
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // The season was opened by a direct call and not through the menu, so the window is told by
    // hand. Without these two calls the state of the menu actions checked below would rest on the
    // time before the opening.
    haupt.PruefeDatenVerfuegbarkeit();
    haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));

    // `muster` is a null pointer that is not followed; it only carries the window class into the
    // lambda, where `Fenster` is taken from its type.
    const auto oeffne = [&](Befehl b, auto* muster, const char* titel, const char* zurueck) {
        using Fenster = std::remove_pointer_t<decltype(muster)>;
        ASSERT_TRUE(haupt.aktion(b)->isEnabled()) << titel;
        // The helper has to exist before the action is triggered: trigger() returns only after the
        // modal window has closed, and it is this callback that closes it with the window's own
        // button.
        ModalHelfer<Fenster> helfer([&](Fenster* w) {
            EXPECT_EQ(w->windowTitle(), QString::fromUtf8(titel));
            klicke(*w, zurueck);
        });
        haupt.aktion(b)->trigger();
        EXPECT_EQ(helfer.treffer(), 1) << titel;
    };
    oeffne(Befehl::SchiedsrichterInformation, static_cast<TSchiedsrichterSelect*>(nullptr), "Schiedsrichter Auswahl",
           "ZurueckButton");
    oeffne(Befehl::SchiedsrichterLoeschen, static_cast<TSchiedsrichterLoeschen*>(nullptr), "Schiedsrichter löschen",
           "AbbrechenButton");
    oeffne(Befehl::SchiedsrichterGlobaleSuche, static_cast<TGlobaleSchiedsrichterSuche*>(nullptr),
           "Globale Schiedsrichter Suche", "AbbrechenButton");
    oeffne(Befehl::SchiedsrichterAndereLiga, static_cast<TSchiedsrichterAndereLiga*>(nullptr),
           "Schiedsrichter aus einer anderen Liga übernehmen", "AbbrechenButton");
    // None of the four windows, two of which deal with other leagues, may leave a different league
    // or season open behind it.
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Erste Liga"));
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    haupt.hide();
}

TEST_F(SchiedsrichterWerkzeugeTest, TheToolWindowSitsOverItsButtonAndOpensItsWindows) {
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    QDialog besitzer;
    auto* layout = new QVBoxLayout(&besitzer);
    // The space pushes the button 200 pixels down in its dialog, which itself stands at 150, so
    // that there is room on the screen for a window above the button.
    layout->addSpacing(200);
    auto* knopf = new QPushButton(QStringLiteral("N. Schiedsr."), &besitzer);
    layout->addWidget(knopf);
    besitzer.move(150, 150);
    besitzer.show();
    QApplication::setActiveWindow(&besitzer);
    // The tool window is opened below with the dialog as its only argument. The focus marks the
    // button as the one that was pressed, and the window has to line up with it.
    knopf->setFocus();
    QApplication::processEvents();

    int geoeffnet = 0;
    // The helpers for the four inner windows are set up before the one for the tool window,
    // because those windows open while the tool window's callback is still running. Each closes
    // its window at once; otherwise the click that opened it would not return.
    ModalHelfer<TSchiedsrichterNeu> neu([&](TSchiedsrichterNeu* w) {
        ++geoeffnet;
        klicke(*w, "AbbrechenButton");
    });
    ModalHelfer<TSchiedsrichterAendern> aendern([&](TSchiedsrichterAendern* w) {
        ++geoeffnet;
        // Opened from the tool window, no referee is given. The hit list of the global search
        // opens the same window for one referee, and there the flag is expected to be true.
        EXPECT_FALSE(w->EinSchiedsrichter()) << "search mode";
        klicke(*w, "ZurueckButton");
    });
    ModalHelfer<TSchiedsrichterAndereLiga> andere([&](TSchiedsrichterAndereLiga* w) {
        ++geoeffnet;
        klicke(*w, "AbbrechenButton");
    });
    ModalHelfer<TGlobaleSchiedsrichterSuche> suche([&](TGlobaleSchiedsrichterSuche* w) {
        ++geoeffnet;
        klicke(*w, "AbbrechenButton");
    });
    ModalHelfer<TSchiedsrichterErweitern> werkzeug([&](TSchiedsrichterErweitern* w) {
        const QPoint oben = knopf->mapToGlobal(QPoint(0, 0));
        // QRect::bottom() is the last row inside the rectangle, one less than top plus height. A
        // frame at 100 with height 50 has its bottom at 149, and 149 + 1 = 150 is the button's top
        // edge when the two touch.
        EXPECT_EQ(w->frameGeometry().bottom() + 1, oben.y()) << "its bottom edge on the button's top";
        EXPECT_EQ(w->frameGeometry().left(), oben.x());
        for (const char* k : {"NeuerSchiriButton", "SchiriAendernButton", "AndereLigaButton", "GlobaleSchiriSucheButton1"}) {
            klicke(*w, k);
        }
        // The tool window stays open after its buttons, so it is closed here to let the opening
        // call return.
        w->reject();
    });
    EXPECT_TRUE(r.oeffneSchiedsrichterErweitern(&besitzer));
    EXPECT_EQ(werkzeug.treffer(), 1);
    EXPECT_EQ(geoeffnet, 4);
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Erste Liga"));
}

TEST_F(SchiedsrichterWerkzeugeTest, ThePickerListsByTypingAndOpensTheInformation) {
    DienstAttrappe<SchiedsrichterAufruf> info(Befehlsregister().SchiedsrichterInfo);
    TSchiedsrichterSelect w;
    w.show();
    MeldungsRecorder meldungen;
    auto* liste = finde<QListWidget>(w, "ListBox1");
    // Nothing has been typed yet, so the double click meets no referee and must end in the message
    // instead of a call of the service.
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurde kein Schiedsrichter ausgewählt."));
    tippe(w, "Edit1", QStringLiteral("m"));
    EXPECT_EQ(zeilen(liste), (QStringList{"Mahn, Jan", "Maier, Udo", "Moser, Eva"}));
    tippe(w, "Edit1", QStringLiteral("mo"));
    // The second letter moves the choice and does not shorten the list: Moser is still the third
    // row, index 2, behind Mahn and Maier.
    EXPECT_EQ(liste->currentRow(), 2);
    klicke(w, "SchiriInfoButton");
    ASSERT_EQ(info.aufrufe.size(), 1u);
    // The service gets the record number from the file, not the position in the list. Moser is
    // record 2; counted from 1 he would be row 3.
    EXPECT_EQ(info.aufrufe[0].SchiedsrichterNummer, 2);
    EXPECT_TRUE(w.isVisible()) << "the picker stays open";
}

TEST_F(SchiedsrichterWerkzeugeTest, DeletingThroughTheWindow) {
    TSchiedsrichterLoeschen w;
    w.show();
    // The answers are used up in order: No for the first question, Yes for the second.
    MeldungsRecorder meldungen({meldung::Antwort::Nein, meldung::Antwort::Ja});
    EXPECT_FALSE(finde<QPushButton>(w, "LoeschenButton")->isEnabled());
    tippe(w, "Edit1", QStringLiteral("ma"));
    auto* liste = finde<QListWidget>(w, "ListBox1");
    EXPECT_EQ(zeilen(liste), QStringList{"Mahn, Jan"}) << "Moser was fourth official, Maier appeared";
    // The whole file is kept, not just Mahn's record, so that the refused deletion is shown to
    // change no byte anywhere.
    const QByteArray vorher = leseDateiBytes(eigeneDatei());
    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Soll der ausgewählt Schiedsrichter \rMahn, Jan\rwirklich gelöscht werden ?"));
    EXPECT_EQ(leseDateiBytes(eigeneDatei()), vorher) << "No writes nothing";
    klicke(w, "LoeschenButton");
    // The deletion overwrites the record in its place with the form of a deleted one. Nothing
    // moves up, so the other referees keep their record numbers.
    EXPECT_EQ(satz(eigeneDatei(), 3), geloeschterSatz(3));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Schiedsrichter wurden aus der Datenbank gelöscht."));
    EXPECT_EQ(liste->count(), 0);
    klicke(w, "LoeschenButton");  // stays pressable after a deletion
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurde kein Schiedsrichter zum löschen ausgewählt."));
}

TEST_F(SchiedsrichterWerkzeugeTest, DragAndDropBetweenTheListsThenSave) {
    TSchiedsrichterAndereLiga w;
    w.show();
    QApplication::processEvents();
    MeldungsRecorder meldungen;
    auto* ligen = finde<QComboBox>(w, "ComboBox1");
    ASSERT_EQ(ligen->count(), 1) << "only the other league with files of its own";
    ligen->setFocus();
    // The league is chosen with a key as by a user. Setting the index in code would not send the
    // combo box's activated signal, which belongs to user choices only.
    QTest::keyClick(ligen, Qt::Key_Down);
    ASSERT_EQ(ligen->currentText(), QStringLiteral("Zweite Liga"));
    EXPECT_EQ(finde<QLabel>(w, "Label5")->text(), QStringLiteral("Schiedsrichter Datenbank der\nZweite Liga"));
    tippe(w, "Edit1", QStringLiteral("k"));
    auto* liste1 = finde<QListWidget>(w, "ListBox1");
    auto* liste2 = finde<QListWidget>(w, "ListBox2");
    auto* loeschen = finde<QPushButton>(w, "LoeschButton");
    EXPECT_EQ(zeilen(liste1), (QStringList{"Kolb, Tom - (Schiedsr.)", "Kurz, Ina (Hof) - (Assistent)"}));

    drueckeZeile(liste1, 1);
    EXPECT_FALSE(lasseFallen(loeschen, QStringLiteral("ListBox1"))) << "\"Löschen\" takes only the take-over list";
    // Kurz is dropped first and Kolb second, yet the take-over list shows Kolb above Kurz: it is
    // kept in order of name, not in order of arrival.
    ASSERT_TRUE(lasseFallen(liste2->viewport(), QStringLiteral("ListBox1")));
    drueckeZeile(liste1, 0);
    ASSERT_TRUE(lasseFallen(liste2->viewport(), QStringLiteral("ListBox1")));
    EXPECT_EQ(zeilen(liste2), (QStringList{"Kolb, Tom - (Schiedsr.)", "Kurz, Ina (Hof) - (Assistent)"}));
    // With lines waiting in the take-over list the league can no longer be changed; the choice is
    // free again after the save.
    EXPECT_FALSE(ligen->isEnabled());
    EXPECT_TRUE(finde<QPushButton>(w, "SpeichernButton")->isEnabled());
    // No new line was pressed, so Kolb is dropped a second time. The list takes the drag and then
    // refuses the duplicate with a message.
    ASSERT_TRUE(lasseFallen(liste2->viewport(), QStringLiteral("ListBox1")));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der Schiedsrichter Kolb, Tom - (Schiedsr.)\rkann nicht zweimal ausgewählt werden."));

    drueckeZeile(liste2, 0);
    ASSERT_TRUE(lasseFallen(loeschen, QStringLiteral("ListBox2")));
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der Schiedsrichter Kolb, Tom - (Schiedsr.)\rwurde aus der Übernahmeliste entfernt !"));
    EXPECT_EQ(zeilen(liste2), QStringList{"Kurz, Ina (Hof) - (Assistent)"});

    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Die neuen Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    // Three own records and the one that stayed in the take-over list make 4 * 500 = 2000 bytes.
    EXPECT_EQ(leseDateiBytes(eigeneDatei()).size(), 4 * 500);
    // The number in the first two bytes is the new place, 4, and not the 1 that Kurz has in the
    // file of his old league.
    EXPECT_EQ(u16(satz(eigeneDatei(), 4), 0), 4);
    EXPECT_EQ(pstr(satz(eigeneDatei(), 4), 7), QByteArray("Kurz"));
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Erste Liga")) << "the own league is current after the save";
    EXPECT_TRUE(ligen->isEnabled());
    EXPECT_FALSE(liste2->isVisible());
    // The season is compared only after the window has closed; the check above covers the league
    // alone.
    w.reject();
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back()) << "the open season is back";
}

TEST_F(SchiedsrichterWerkzeugeTest, ChangingAHitOfAnotherLeagueKeepsTheOpenLeague) {
    TGlobaleSchiedsrichterSuche w;
    w.show();
    MeldungsRecorder meldungen;
    tippe(w, "EditNachname", QStringLiteral("Ku*"));
    klicke(w, "SuchenButton");
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(grid->isVisible());
    // One heading row and one hit. "Ku*" fits Kurz but not Kolb, and no referee of the open
    // league.
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Zweite Liga"));
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("Hof"));

    ModalHelfer<TSchiedsrichterAendern> aendern([&](TSchiedsrichterAendern* a) {
        EXPECT_TRUE(a->EinSchiedsrichter());
        EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Zweite Liga")) << "the hit's league is current";
        // The town is changed through the window's own field, and the save must reach record 1 of
        // the other league's file, where the town stands at byte 93.
        tippe(*a, "Edit5", QStringLiteral("Plauen"));
        klicke(*a, "SpeichernButton");
    });
    klicke(w, "AendernButton");
    EXPECT_EQ(aendern.treffer(), 1);
    EXPECT_EQ(pstr(satz(andereDatei(), 1), 93), QByteArray("Plauen"));
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("Plauen")) << "the row shows the change in its place";
    // The search had made the hit's league current for the change. Both league and season must be
    // those from before once the inner window is closed.
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Erste Liga"));
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());

    // A valid pattern without a hit: the label takes the place of the grid, and no stale row of
    // the search before stays in view.
    tippe(w, "EditNachname", QStringLiteral("Xy*"));
    klicke(w, "SuchenButton");
    EXPECT_TRUE(finde<QLabel>(w, "LabelInfoMsg")->isVisible());
    EXPECT_FALSE(grid->isVisible());
    tippe(w, "EditWohnort", QStringLiteral("St. Gallen"));
    klicke(w, "SuchenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));
}

TEST_F(SchiedsrichterWerkzeugeTest, ARefusedCriterionLeavesNoActionOnTheHitsBefore) {
    TGlobaleSchiedsrichterSuche w;
    w.show();
    MeldungsRecorder meldungen;
    tippe(w, "EditNachname", QStringLiteral("Ku*"));
    klicke(w, "SuchenButton");
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(grid->isVisible());
    ASSERT_TRUE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    // tippe() would clear the field first, and an emptied field hides the hits by itself, as the
    // next test shows. Typing over the selection makes the refused criterion the only thing that
    // can hide them.
    auto* nachname = finde<QLineEdit>(w, "EditNachname");
    nachname->selectAll();  // typed over: the field is never empty on the way
    // The asterisk stands inside the name here. At the end, as in "Ku*", it is accepted.
    QTest::keyClicks(nachname, QStringLiteral("K*rz"));
    klicke(w, "SuchenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien."));
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(finde<QLabel>(w, "SchiriBildImage")->isVisible());
    EXPECT_FALSE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(w, "AndereLigaButton")->isEnabled());
}

// Emptying a search field takes the hits out of sight: "Ändern" and "Andere Liga" no longer act
// on a hit that is not shown; a sort chosen then shows the hits of the last search again.
TEST_F(SchiedsrichterWerkzeugeTest, AnEmptiedSearchFieldLeavesNoButtonOnHiddenHits) {
    TGlobaleSchiedsrichterSuche w;
    w.show();
    tippe(w, "EditNachname", QStringLiteral("M*"));
    klicke(w, "SuchenButton");
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    ASSERT_TRUE(grid->isVisible());
    auto* aendern = finde<QPushButton>(w, "AendernButton");
    auto* andereLiga = finde<QPushButton>(w, "AndereLigaButton");
    EXPECT_TRUE(aendern->isEnabled());
    // An empty text sends no keys, so the clearing of the field is the only event and no new
    // search is started.
    tippe(w, "EditNachname", QString());
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(aendern->isEnabled());
    EXPECT_FALSE(andereLiga->isEnabled());
    // The field is still empty and "Suchen" is not pressed: choosing a sort alone brings the hits
    // back, and the button follows their visibility.
    finde<QRadioButton>(w, "NameRadio")->click();
    EXPECT_TRUE(grid->isVisible());
    EXPECT_TRUE(aendern->isEnabled());
    w.reject();
}

}  // namespace
