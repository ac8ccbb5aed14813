// The window "Spieler aus Spielerdatenbank" offscreen: the search field, drops on the squad
// list and on "Löschen", the save, and the question on a club change and on closing.

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "KaderBesitzerAttrappe.h"
#include "SpielerTestliga.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderDatenbankForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

using meldung::Antwort;

// A missing control is reported as a non-fatal failure and returned as null; the tests below use
// the result directly.
template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Copies the shown texts so that one comparison covers the content, the number and the order of
// the lines.
std::vector<QString> zeilen(const QListWidget* liste) {
    std::vector<QString> z;
    for (int i = 0; i < liste->count(); ++i) z.push_back(liste->item(i)->text());
    return z;
}

// A left click on line `zeile` of the list.
void klickeZeile(QListWidget* liste, int zeile) {
    // visualItemRect() gives its rectangle in viewport coordinates, so the click has to go to the
    // viewport and not to the list widget around it. The line must exist.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
}

// Drops a drag of the list `quelle` on `ziel`; whether the target took it.
bool lasseFallen(QWidget* ziel, const char* quelle) {
    // The drag data are made from the source list's name alone. Which player is meant is therefore
    // not in them: it is the line currently selected in that list, so a test selects the line
    // before it drops.
    QMimeData* daten = KaderZiehListen::ZiehDaten(QString::fromLatin1(quelle));
    QDragEnterEvent betreten(QPoint(5, 5), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &betreten);
    QDropEvent fallen(QPointF(5, 5), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &fallen);
    // Reports whether the target accepted both events, that is, the source of the drag. It does
    // not say that a player was added or removed, since the window may still refuse him by a
    // message.
    const bool genommen = betreten.isAccepted() && fallen.isAccepted();
    // The events hold a plain pointer and do not own the data. sendEvent() has handled both by the
    // time it returns, so the data can be deleted here.
    delete daten;
    return genommen;
}

void waehleVerein(const QWidget& fenster, const QString& name) {
    auto* liste = finde<QComboBox>(fenster, "ComboBox1");
    liste->setFocus();
    // The bound allows one press more than the list has lines; at the last line a further press
    // changes nothing. Clubs above the current one are not reached.
    for (int i = 0; i <= liste->count() && liste->currentText() != name; ++i) QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentText(), name);
}

class SpielerkaderDatenbankFormTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        // The order gives the player numbers: Abel 1, Berg 2, Mahler 3, Maier 4, Cramer 5. Squad
        // entries and checks below refer to them by these numbers, so a new player belongs at the
        // end.
        legeSpielerAn({{.nachname = "Abel", .vorname = "Anton", .position = 'T', .verein = verein(0)},
                       {.nachname = "Berg", .vorname = "Bernd", .position = 'A', .verein = verein(0)},
                       {.nachname = "Mahler", .vorname = "Max", .position = 'S'},
                       {.nachname = "Maier", .vorname = "Moritz", .position = 'M'},
                       {.nachname = "Cramer", .vorname = "Carl", .position = 'M', .verein = verein(1)}});
        // Abel and Berg form the first club's squad and Cramer the second's. Mahler and Maier
        // stand in none, so they are free to be added.
        legeKaderAn({kaderSatz('A', ' ', verein(0), 1, "2000", 1, 'T'),
                     kaderSatz('A', ' ', verein(0), 2, "2000", 2, 'A'),
                     kaderSatz('A', ' ', verein(1), 5, "2000", 5, 'M')});
    }
};

TEST_F(SpielerkaderDatenbankFormTest, DropsAddAndRemovePlayersAndSpeichernWritesTheSquad) {
    MeldungsRecorder meldungen({Antwort::Ja});
    TSpielerkaderDatenbank w;
    w.SetzeVereinsNummer(verein(0));
    w.SetzeSuchtext(QStringLiteral("M"));
    w.show();
    QApplication::processEvents();
    auto* datenbank = finde<QListWidget>(w, "ListBox1");
    auto* kader = finde<QListWidget>(w, "ListBox2");
    auto* loeschen = finde<QPushButton>(w, "LoeschButton");
    auto* speichern = finde<QPushButton>(w, "SpeichernButton");
    EXPECT_FALSE(finde<QComboBox>(w, "ComboBox1")->isEnabled()) << "the preset club";
    EXPECT_EQ(finde<QLabel>(w, "Label5")->text(), QStringLiteral("Spielerkader für die Saison 2001/02"));
    EXPECT_EQ(zeilen(kader),
              (std::vector<QString>{QStringLiteral("Abel, Anton (Tor)"), QStringLiteral("Berg, Bernd (Abwehr)")}));
    EXPECT_EQ(zeilen(datenbank), (std::vector<QString>{QStringLiteral("Mahler, Max (Sturm)"),
                                                       QStringLiteral("Maier, Moritz (Mittelfeld)")}));
    EXPECT_EQ(datenbank->currentRow(), 0);
    EXPECT_FALSE(speichern->isEnabled());

    auto* suche = finde<QLineEdit>(w, "Edit1");
    QTest::keyClick(suche, Qt::Key_End);
    QTest::keyClicks(suche, QStringLiteral("ai"));
    EXPECT_EQ(suche->text(), QStringLiteral("Mai"));
    EXPECT_EQ(datenbank->currentRow(), 1);
    EXPECT_FALSE(lasseFallen(loeschen, "ListBox1")) << "the button takes drags from the squad list only";
    // Drops on a list are sent to its viewport, the widget that receives them in a Qt item view;
    // the button above takes them itself.
    EXPECT_FALSE(lasseFallen(kader->viewport(), "ListBox2")) << "the squad list takes drags from the database only";
    EXPECT_EQ(kader->count(), 2);
    EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
    EXPECT_EQ(zeilen(kader),
              (std::vector<QString>{QStringLiteral("Abel, Anton (Tor)"), QStringLiteral("Berg, Bernd (Abwehr)"),
                                    QStringLiteral("Maier, Moritz (Mittelfeld)")}));
    EXPECT_TRUE(speichern->isEnabled());

    klickeZeile(kader, 1);
    EXPECT_TRUE(finde<QPushButton>(w, "SpielerHistorieButton")->isEnabled());
    EXPECT_TRUE(lasseFallen(loeschen, "ListBox2"));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Wollen Sie den Spieler Berg, Bernd (Abwehr)\rwirklich löschen ?"));
    EXPECT_EQ(kader->count(), 2);

    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
    // Berg is player 2 and Maier player 4: the removal and the addition both reach the file with
    // the one save.
    EXPECT_TRUE(kaderBytes(2).empty());
    ASSERT_EQ(kaderBytes(4).size(), 1u);
    EXPECT_EQ(u16an(kaderBytes(4)[0], 2), verein(0));
    EXPECT_EQ(suche->text(), QString());
    EXPECT_EQ(datenbank->count(), 0);
    EXPECT_EQ(kader->count(), 2) << "the preset club's squad read again";
    EXPECT_FALSE(speichern->isEnabled());
    // The count is taken after the save message. An unchanged squad must close without the
    // question, so reject() may not add to it.
    const std::size_t vorher = meldungen.anzahl();
    w.reject();
    EXPECT_EQ(meldungen.anzahl(), vorher) << "nothing left unsaved";
}

TEST_F(SpielerkaderDatenbankFormTest, AnotherClubOrClosingAsksToSaveTheChangedSquad) {
    // The answers are used up in order: No for the change of club, Yes for the closing at the end.
    MeldungsRecorder meldungen({Antwort::Nein, Antwort::Ja});
    TSpielerkaderDatenbank w;
    w.show();
    QApplication::processEvents();
    auto* datenbank = finde<QListWidget>(w, "ListBox1");
    auto* kader = finde<QListWidget>(w, "ListBox2");
    EXPECT_FALSE(kader->isVisible()) << "nothing listed before a club is chosen";
    waehleVerein(w, vereinsName(0));
    EXPECT_TRUE(kader->isVisible());
    // Lower case on purpose: the search finds "Mahler" for "mah".
    QTest::keyClicks(finde<QLineEdit>(w, "Edit1"), QStringLiteral("mah"));
    ASSERT_EQ(datenbank->currentRow(), 0);
    klickeZeile(datenbank, 0);
    EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
    EXPECT_EQ(kader->count(), 3);

    const QString frage = QStringLiteral(
        "Der geänderte Spielerkader wurde nicht gespeichert.\rSoll der neue Spielerkader gespeichert werden?");
    waehleVerein(w, vereinsName(1));
    EXPECT_EQ(meldungen.letzterText(), frage);
    // Mahler is player 3. After the No his addition is dropped, and the list below shows the newly
    // chosen club's squad alone.
    EXPECT_TRUE(kaderBytes(3).empty()) << "No: nothing written";
    EXPECT_EQ(zeilen(kader), (std::vector<QString>{QStringLiteral("Cramer, Carl (Mittelfeld)")}));

    QTest::keyClicks(finde<QLineEdit>(w, "Edit1"), QStringLiteral("mah"));
    klickeZeile(datenbank, 0);
    EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
    // A player active at another club is refused.
    finde<QLineEdit>(w, "Edit1")->clear();
    QTest::keyClicks(finde<QLineEdit>(w, "Edit1"), QStringLiteral("abel"));
    klickeZeile(datenbank, 0);
    // The drop itself is accepted because it comes from the right list; the refusal follows as a
    // message, and the count stays at Cramer and Mahler.
    EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Der Spieler Abel, Anton (Tor, ")));
    EXPECT_EQ(kader->count(), 2);

    w.reject();
    // Closing brings two messages, the question and then the confirmation of the save, so the
    // question is the last but one.
    EXPECT_EQ(meldungen.texte()[meldungen.anzahl() - 2], frage);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
    ASSERT_EQ(kaderBytes(3).size(), 1u);
    EXPECT_EQ(u16an(kaderBytes(3)[0], 2), verein(1));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SpielerkaderDatenbankFormTest, ASaveThatWritesNothingKeepsTheChangedSquadOnScreen) {
    // Every squad entry of the season in use: the added player finds no free entry.
    std::vector<QByteArray> voll;
    // 750 entries fill the season's squad file. All belong to the other club, so the list of the
    // club under test starts empty and holds one player after the drop.
    for (int i = 0; i < 750; ++i) voll.push_back(kaderSatz('A', ' ', verein(1), 5, "2000", 0, 'M'));
    legeKaderAn(voll);
    const QByteArray vorher = leseDateiBytes(kaderDatei());
    // Yes at the first closing leads to the save that finds no room; No at the second gives the
    // changes up and lets the window go.
    MeldungsRecorder meldungen({Antwort::Ja, Antwort::Nein});
    TSpielerkaderDatenbank w;
    w.SetzeVereinsNummer(verein(0));
    w.SetzeSuchtext(QStringLiteral("Mah"));
    w.show();
    QApplication::processEvents();
    auto* kader = finde<QListWidget>(w, "ListBox2");
    EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
    ASSERT_EQ(kader->count(), 1);
    w.reject();
    EXPECT_TRUE(
        meldungen.letzterText().startsWith(QStringLiteral("Der Spielerkader der Saison 2001/02 hat nur noch 0")));
    EXPECT_TRUE(w.isVisible()) << "the window stays open";
    EXPECT_EQ(kader->count(), 1);
    // The bytes are compared as a whole, so an entry overwritten in place would be noticed as well
    // as a longer file.
    EXPECT_EQ(leseDateiBytes(kaderDatei()), vorher);
    w.reject();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(SpielerkaderDatenbankFormTest, TheSquadToolWindowOpensTheEditorForItsClub) {
    MeldungsRecorder meldungen;
    KaderBesitzerAttrappe besitzer;
    TSpielerkaderErweitern werkzeug(&besitzer);
    werkzeug.SetzeVereinsNummer(verein(1));
    werkzeug.show();
    QApplication::processEvents();
    ModalHelfer<TSpielerkaderDatenbank> editor([&](TSpielerkaderDatenbank* w) {
        auto* verein = finde<QComboBox>(*w, "ComboBox1");
        EXPECT_EQ(verein->currentText(), vereinsName(1));
        EXPECT_FALSE(verein->isEnabled());
        EXPECT_EQ(zeilen(finde<QListWidget>(*w, "ListBox2")),
                  (std::vector<QString>{QStringLiteral("Cramer, Carl (Mittelfeld)")}));
        w->reject();
    });
    auto* knopf = finde<QToolButton>(werkzeug, "SpielerDatenbankButton");
    // A click on a disabled button does nothing, and the test would then fail only by the counts;
    // this stops it earlier with the cause.
    ASSERT_TRUE(knopf->isEnabled());
    knopf->click();
    EXPECT_EQ(editor.treffer(), 1);
    // The editor was left without a change, and the owner is called nevertheless.
    EXPECT_EQ(besitzer.aufrufe, 1) << "the owner reads its squad again";
}

}  // namespace
