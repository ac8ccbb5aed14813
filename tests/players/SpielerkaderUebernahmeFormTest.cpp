// The two take-over editors offscreen: opened from the squad tool window (club locked), from the
// global player search's service and by themselves; drops onto the lists, the removal question,
// the unsaved-changes question, the duplicate dialog and the wait box while saving, and the files
// written. "Testliga" is open; "Auslandsliga" keeps its own files, built from the byte layouts.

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
#include "players/Fensterregistrierung.h"
#include "players/KaderZiehListen.h"
#include "players/SpielerkaderAndereLigaForm.h"
#include "players/SpielerkaderDatenbankForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielerkaderLetzteSaisonForm.h"
#include "players/VerifyEingabeForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/NachrichtenBox1Form.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

using meldung::Antwort;

// A missing control is reported by its name here, before the caller works with the null pointer it
// gets back. The type is part of the search, so a control of that name but of another class counts
// as missing.
template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

std::vector<QString> zeilen(const QListWidget* liste) {
    std::vector<QString> z;
    for (int i = 0; i < liste->count(); ++i) z.push_back(liste->item(i)->text());
    return z;
}

// The click goes to the viewport, which receives the mouse events of a list, at the centre of the
// row. It selects the row, and the drops below take the selected row of the source list.
void klickeZeile(QListWidget* liste, int zeile) {
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
}

// Sends the two events of a drag straight to the target, since a real drag would run an event loop
// of its own and wait for the mouse. The data names the source list, not the player. The result is
// true if the target accepted both events, which does not mean that the player was added: a
// refused duplicate is accepted as a drop too.
bool lasseFallen(QWidget* ziel, const char* quelle) {
    QMimeData* daten = KaderZiehListen::ZiehDaten(QString::fromLatin1(quelle));
    QDragEnterEvent betreten(QPoint(5, 5), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &betreten);
    QDropEvent fallen(QPointF(5, 5), Qt::MoveAction, daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ziel, &fallen);
    const bool genommen = betreten.isAccepted() && fallen.isAccepted();
    // Events do not own their data, so it is deleted here, after both have been handled.
    delete daten;
    return genommen;
}

// Chooses the item of the box by the keyboard, as a user does.
void waehle(const QWidget& fenster, const char* box, const QString& text) {
    // Real key presses also emit the signal for a choice made by the user, which setCurrentIndex()
    // does not. The entries passed on the way are chosen for a moment as well, so the handlers of
    // the form can run several times.
    auto* liste = finde<QComboBox>(fenster, box);
    liste->setFocus();
    // Goes up if the text lies above the current entry, else down; a box without a choice has
    // index -1 and starts downwards. Both loops end after count() + 1 steps at the latest, so a
    // text that is not in the box ends in the failed check below and not in an endless loop.
    if (liste->currentIndex() > liste->findText(text)) {
        for (int i = 0; i <= liste->count() && liste->currentText() != text; ++i) QTest::keyClick(liste, Qt::Key_Up);
    }
    for (int i = 0; i <= liste->count() && liste->currentText() != text; ++i) QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentText(), text);
}

void klicke(const QWidget& fenster, const char* name) {
    QTest::mouseClick(finde<QPushButton>(fenster, name), Qt::LeftButton);
}

// Looks through the top-level windows, because the form gives no access to its wait box. A box
// that exists but is hidden counts as closed.
bool warteBoxOffen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TNachrichtenBox1*>(w) && w->isVisible()) return true;
    }
    return false;
}

class SpielerkaderUebernahmeFormTest : public SpielerTestliga {
protected:
    // "Auslandsliga" is generated in the directory of the base class before the season is opened.
    // Its files and those of the open league are replaced afterwards with small known ones, from
    // which the texts and numbers in the tests follow.
    void SetUp() override {
        SpielerTestliga::SetUp();
        andere = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .ligaName = "Auslandsliga",
                                                .ligaExt = "003", .spielerProVerein = 16, .details = false});
        oeffne();
        // The other league: its club 7 bears the name of the open league's first club and had
        // Mahler and Maier in its squad of 2000/01.
        QByteArray spieler;
        // The three players differ in their club: Mahler belongs to club 7, Maier to 8 and Zorn to
        // none. The in-club-since of a taken-over player and the club shown in the found list
        // depend on this.
        spieler += spielerSatz(1, {.nachname = "Mahler", .vorname = "Max", .position = 'S', .verein = 7, .seit = "1998"});
        spieler += spielerSatz(2, {.nachname = "Maier", .vorname = "Moritz", .position = 'M', .verein = 8});
        spieler += spielerSatz(3, {.nachname = "Zorn", .vorname = "Zeno", .position = ' '});
        schreibeDateiBytes(andere.datenPfad + QStringLiteral("Spieler.003"), spieler);
        // A club record has 120 bytes, with the number at 0 and the name at 2. Number 7 is no
        // match for the open league's club by itself; the equal name links the two.
        ByteBuilder verein7(120);
        verein7.u16(0, 7).pstr(2, 30, vereinsName(0).toLatin1().constData()).pstr(33, 15, "NONE");
        ByteBuilder verein8(120);
        verein8.u16(0, 8).pstr(2, 30, "Auswaerts SC").pstr(33, 15, "NONE");
        schreibeDateiBytes(andere.datenPfad + QStringLiteral("Mannschaft.003"), verein7.bytes() + verein8.bytes());
        // Maier stands in the squad of club 7 although his own record names club 8. He is offered
        // all the same, as the squad entry decides which players are listed.
        schreibeDateiBytes(andere.datenPfad + QStringLiteral("2000-01N.003"),
                           kaderSatz('A', 'M', 7, 1, "1998", 9, 'S') + kaderSatz('A', ' ', 7, 2, "2000", 10, 'M'));
        // The open league: Abel in the club's squad, a Maier with another first name.
        legeSpielerAn({{.nachname = "Abel", .vorname = "Anton", .position = 'T', .verein = verein(0)},
                       {.nachname = "Maier", .vorname = "Martin", .position = 'M', .verein = verein(2)}});
        legeKaderAn({kaderSatz('A', ' ', verein(0), 1, "2000", 1, 'T')});
        // The registry is global. A copy is taken before the player windows register themselves,
        // and TearDown() puts it back so that later tests see the registry as it was.
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereSpielerFenster(Befehlsregister());
    }
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        SpielerTestliga::TearDown();
    }
    // A player record has 256 bytes; the file starts with 2 records after SetUp().
    int spielerImFile() const { return static_cast<int>(leseDateiBytes(spielerDatei()).size() / 256); }

    TestLiga::Daten andere;

private:
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

TEST_F(SpielerkaderUebernahmeFormTest, TheEarlierSquadOfAnotherLeagueFromTheToolWindow) {
    MeldungsRecorder meldungen;
    KaderBesitzerAttrappe besitzer;
    TSpielerkaderErweitern werkzeug(&besitzer);
    // The club is set before the window is shown. The tool window passes it on to the editor,
    // whose club box is then locked.
    werkzeug.SetzeVereinsNummer(verein(0));
    werkzeug.show();
    QApplication::processEvents();
    bool warteBoxWaehrendDialog = false;
    // Both helpers must exist before the button is clicked, since the click returns when the
    // editor has closed. They nest: the editor's handler presses save, and during that save this
    // handler answers the duplicate dialog.
    ModalHelfer<TVerifyEingabe> dialog([&](TVerifyEingabe* d) {
        // The state is noted here, inside the dialog, because the wait box is already gone when
        // the save returns.
        warteBoxWaehrendDialog = warteBoxOffen();
        EXPECT_EQ(d->Modus(), 4);
        // The one candidate is Martin Maier. Mahler has no namesake in the open league and brings
        // up no dialog, so the helper counts a single hit at the end.
        EXPECT_EQ(d->Kandidaten().size(), 1U);
        QTest::mouseClick(finde<QPushButton>(*d, "UebernehmeButton"), Qt::LeftButton);
    });
    ModalHelfer<TSpielerkaderLetzteSaison> editor([&](TSpielerkaderLetzteSaison* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Spielerkader aus der letzten Saison  auswählen"));
        auto* verein = finde<QComboBox>(*w, "ComboBox1");
        EXPECT_EQ(verein->currentText(), vereinsName(0));
        EXPECT_FALSE(verein->isEnabled()) << "the club of the tool window";
        EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Es wurde kein Spielerkader in der Testliga gefunden.")})
            << "searched at once in the open league";
        auto* quelle = finde<QListWidget>(*w, "ListBox1");
        auto* kader = finde<QListWidget>(*w, "ListBox2");
        EXPECT_FALSE(quelle->isVisible());
        // Choosing the league starts the search, and the list appears with its result. Before that
        // it was hidden, as the search in the open league had found nothing.
        waehle(*w, "ComboBox2", QStringLiteral("Auslandsliga"));
        ASSERT_TRUE(quelle->isVisible());
        EXPECT_EQ(finde<QLabel>(*w, "Label4")->text(),
                  QStringLiteral("Spielerkader ") + vereinsName(0) + QStringLiteral(" aus der Saison 2000/01"));
        // The first order is by position, midfield before attack, so Maier stands above Mahler
        // although he comes later in the alphabet and in the file.
        EXPECT_EQ(zeilen(quelle), (std::vector<QString>{QStringLiteral("Maier, Moritz (Mittelfeld)"),
                                                        QStringLiteral("Mahler, Max (Sturm)")}));
        EXPECT_EQ(zeilen(kader), std::vector<QString>{QStringLiteral("Abel, Anton (Tor)")});
        // Added players stay in the source list. Row 1 is therefore still Mahler in the second
        // pass, and row 0 can be dropped once more below to provoke the refusal.
        for (int zeile : {0, 1}) {
            klickeZeile(quelle, zeile);
            EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
        }
        EXPECT_EQ(kader->count(), 3);
        klickeZeile(quelle, 0);
        EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
        EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Der Spieler Maier, Moritz \rist bereits im Kader")));
        EXPECT_EQ(kader->count(), 3);
        QTest::mouseClick(finde<QPushButton>(*w, "SpeichernButton"), Qt::LeftButton);
        EXPECT_FALSE(warteBoxOffen()) << "the wait box is gone after the save";
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
        EXPECT_FALSE(quelle->isVisible());
        EXPECT_FALSE(verein->isEnabled()) << "the club stays";
        // Ends the modal loop that the click on the tool button started; without it the test would
        // not go on.
        w->reject();
    });
    auto* knopf = finde<QToolButton>(werkzeug, "SpielerSaisonButton");
    ASSERT_TRUE(knopf->isEnabled());
    // Blocks until the editor has closed. The checks below therefore see the files and the owner
    // as they are after the save.
    knopf->click();
    EXPECT_EQ(editor.treffer(), 1);
    EXPECT_EQ(dialog.treffer(), 1);
    EXPECT_TRUE(warteBoxWaehrendDialog) << "the wait box stood while the players were taken";
    EXPECT_EQ(besitzer.aufrufe, 1);
    EXPECT_TRUE(werkzeug.KaderGeaendert());
    // 2 players before and 2 taken over. Moritz Maier gets a record of his own, as number 3,
    // although Martin was offered as his duplicate.
    ASSERT_EQ(spielerImFile(), 4);
    EXPECT_EQ(pstrAn(spielerBytes(3), 6), QByteArray("Maier"));
    EXPECT_EQ(pstrAn(spielerBytes(4), 6), QByteArray("Mahler"));
    const std::vector<QByteArray> mahler = kaderBytes(4);
    ASSERT_EQ(mahler.size(), 1U);
    // Flag, shirt 9 and in-club-since 1998 come from Mahler's squad entry of 2000/01, while his
    // number 1 of the other league has become 4.
    EXPECT_EQ(mahler[0][1], 'M');
    EXPECT_EQ(u8an(mahler[0], 14), 9);
    EXPECT_EQ(pstrAn(mahler[0], 6), QByteArray("1998"));
    EXPECT_EQ(pstrAn(spielerBytes(4), 150), QByteArray("1998")) << "he came from the club of that name";
    // Offset 150 of the player record holds since when he is at the club. Maier's record named
    // club 8, another club by name, so he gets 2001, the first year of the open season, and not
    // the 2000 of his squad entry.
    EXPECT_EQ(pstrAn(spielerBytes(3), 150), QByteArray("2001"));
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga");
}

TEST_F(SpielerkaderUebernahmeFormTest, TheOtherLeagueEditorFromTheToolWindowKeepsItsChoicesAfterSaving) {
    MeldungsRecorder meldungen;
    KaderBesitzerAttrappe besitzer;
    TSpielerkaderErweitern werkzeug(&besitzer);
    werkzeug.SetzeVereinsNummer(verein(0));
    werkzeug.show();
    QApplication::processEvents();
    ModalHelfer<TSpielerkaderAndereLiga> editor([&](TSpielerkaderAndereLiga* w) {
        EXPECT_FALSE(finde<QComboBox>(*w, "ComboBox1")->isEnabled()) << "the club of the tool window";
        waehle(*w, "ComboBox2", QStringLiteral("Auslandsliga"));
        auto* suche = finde<QLineEdit>(*w, "Edit1");
        // Two letters are enough to leave Zorn as the line at row 0; the case of the letters does
        // not matter.
        QTest::keyClicks(suche, QStringLiteral("zo"));
        auto* treffer = finde<QListWidget>(*w, "ListBox1");
        auto* kader = finde<QListWidget>(*w, "ListBox2");
        klickeZeile(treffer, 0);
        EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
        klicke(*w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
        // The save clears the search text but keeps league, club and squad list, so more players
        // can be taken over at once. The disabled button shows that nothing is left unsaved.
        EXPECT_TRUE(suche->text().isEmpty());
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox2")->currentText(), QStringLiteral("Auslandsliga"));
        // The squad list leaves out the brackets when the position is blank, unlike the list of
        // found players, which shows "Zorn, Zeno ()".
        EXPECT_EQ(zeilen(kader), (std::vector<QString>{QStringLiteral("Abel, Anton (Tor)"), QStringLiteral("Zorn, Zeno")}));
        EXPECT_FALSE(finde<QPushButton>(*w, "SpeichernButton")->isEnabled());
        w->reject();
    });
    auto* knopf = finde<QToolButton>(werkzeug, "AndereLigaButton");
    ASSERT_TRUE(knopf->isEnabled());
    knopf->click();
    EXPECT_EQ(editor.treffer(), 1);
    EXPECT_EQ(besitzer.aufrufe, 1) << "the owner reads its squad again";
    // Zorn was number 3 in the other league and is number 3 here as well, but for another reason:
    // the open league had two players and he is appended after them.
    EXPECT_EQ(kaderBytes(3).size(), 1U);
}

TEST_F(SpielerkaderUebernahmeFormTest, TheOtherLeagueEditorFromTheGlobalSearch) {
    // The answer is there in case a question comes up; the check for 0 messages at the end shows
    // that closing the unchanged editor asks none.
    MeldungsRecorder meldungen({Antwort::Nein});
    ModalHelfer<TSpielerkaderAndereLiga> editor([&](TSpielerkaderAndereLiga* w) {
        EXPECT_FALSE(finde<QComboBox>(*w, "ComboBox1")->isEnabled());
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox2")->currentText(), QStringLiteral("Auslandsliga"));
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit1")->text(), QStringLiteral("Mai"));
        auto* treffer = finde<QListWidget>(*w, "ListBox1");
        // The found list adds the club of the player record to the position, here club 8. Martin
        // Maier is missing because he belongs to the open league.
        EXPECT_EQ(zeilen(treffer), std::vector<QString>{QStringLiteral("Maier, Moritz (Mittelfeld, Auswaerts SC)")});
        EXPECT_EQ(treffer->currentRow(), 0) << "the first player beginning with the text";
        // The cursor goes to the end first, so that the two deletions turn "Mai" into "Ma" and
        // then "M". Mahler was not found by the text given at the start, so his line shows that
        // the list has grown again.
        QTest::keyClick(finde<QLineEdit>(*w, "Edit1"), Qt::Key_End);
        QTest::keyClick(finde<QLineEdit>(*w, "Edit1"), Qt::Key_Backspace);
        QTest::keyClick(finde<QLineEdit>(*w, "Edit1"), Qt::Key_Backspace);
        EXPECT_EQ(zeilen(treffer), (std::vector<QString>{QStringLiteral("Mahler, Max (Sturm, ") + vereinsName(0) +
                                                             QStringLiteral(")"),
                                                         QStringLiteral("Maier, Moritz (Mittelfeld, Auswaerts SC)")}))
            << "a one-letter text reads the list again";
        EXPECT_EQ(finde<QLabel>(*w, "Label5")->text(), QStringLiteral("Spielerdatenbank der Auslandsliga"));
        w->reject();
    });
    ASSERT_TRUE(Befehlsregister().hatKaderAusAndererLiga());
    // Carries club, league and search text to the editor and returns when it has closed, which is
    // why the helper stands above. The handler was registered in SetUp().
    Befehlsregister().oeffneKaderAusAndererLiga(nullptr, {verein(0), QStringLiteral("Auslandsliga"), QStringLiteral("Mai")});
    EXPECT_EQ(editor.treffer(), 1);
    EXPECT_EQ(meldungen.anzahl(), 0U);
}

TEST_F(SpielerkaderUebernahmeFormTest, TheOtherLeagueEditorFromTheMenuAddsRemovesAndSaves) {
    MeldungsRecorder meldungen({Antwort::Ja});
    // Shown with show() and not modally, so the test can work on the form directly without a
    // helper. No club is set beforehand, and the user has to choose it.
    TSpielerkaderAndereLiga w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Spieler aus einer anderen Liga übernehmen"));
    auto* ligen = finde<QComboBox>(w, "ComboBox2");
    EXPECT_EQ(ligen->findText(QStringLiteral("Testliga")), -1) << "the open league is never offered";
    auto* suche = finde<QLineEdit>(w, "Edit1");
    // The search stays locked until club and league are chosen; it is checked again after both
    // choices.
    EXPECT_FALSE(suche->isEnabled());
    waehle(w, "ComboBox1", vereinsName(0));
    waehle(w, "ComboBox2", QStringLiteral("Auslandsliga"));
    ASSERT_TRUE(suche->isEnabled());
    QTest::keyClicks(suche, QStringLiteral("z"));
    auto* treffer = finde<QListWidget>(w, "ListBox1");
    auto* kader = finde<QListWidget>(w, "ListBox2");
    EXPECT_EQ(zeilen(treffer), std::vector<QString>{QStringLiteral("Zorn, Zeno ()")});
    klickeZeile(treffer, 0);
    // The target reads the name of the source list from the data, so a drag that began in the
    // squad list itself is refused before the one from the found list is taken.
    EXPECT_FALSE(lasseFallen(kader->viewport(), "ListBox2")) << "the squad list takes drags from the found list only";
    EXPECT_TRUE(lasseFallen(kader->viewport(), "ListBox1"));
    EXPECT_EQ(zeilen(kader), (std::vector<QString>{QStringLiteral("Abel, Anton (Tor)"), QStringLiteral("Zorn, Zeno")}));
    auto* speichern = finde<QPushButton>(w, "SpeichernButton");
    EXPECT_TRUE(speichern->isEnabled());

    klickeZeile(kader, 0);
    // The delete button is a drop target for lines of the squad list. The drop asks first, and the
    // answer Ja given to the recorder lets the removal go through.
    EXPECT_TRUE(lasseFallen(finde<QPushButton>(w, "LoeschButton"), "ListBox2"));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Wollen Sie den Spieler Abel, Anton (Tor)\rwirklich löschen ?"));
    EXPECT_EQ(zeilen(kader), std::vector<QString>{QStringLiteral("Zorn, Zeno")});

    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
    EXPECT_FALSE(warteBoxOffen());
    EXPECT_TRUE(kaderBytes(1).empty()) << "Abel lost his entry";
    ASSERT_EQ(kaderBytes(3).size(), 1U);
    // Zorn gets number 3 although Abel was removed: the removal takes the squad entry away but
    // does not free his player number.
    EXPECT_EQ(pstrAn(spielerBytes(3), 6), QByteArray("Zorn"));
    // Index -1 means that no club is chosen. This differs from the editor opened by the tool
    // window, which keeps its choices after a save.
    EXPECT_FALSE(finde<QComboBox>(w, "ComboBox1")->currentIndex() >= 0) << "the menu's editor starts afresh";
    EXPECT_FALSE(kader->isVisible());
    w.reject();
}

// A search whose only hit is found by his artist name selects no line. The focus passing into the
// found list chooses none either: S. Historie opens no history (the other-league editor says that
// it needs a chosen player), in the other-league and in the database editor alike.
TEST_F(SpielerkaderUebernahmeFormTest, TheFocusAloneChoosesNoFoundPlayerForTheHistory) {
    // The surname begins with D and the artist name with X, so the text "x" can find him by the
    // artist name alone. Number 4 fits his place behind the three players of SetUp().
    const QByteArray kuenstler = spielerSatz(4, {.nachname = "Dias", .vorname = "Joao", .kuenstler = "Xandao"});
    schreibeDateiBytes(andere.datenPfad + QStringLiteral("Spieler.003"),
                       leseDateiBytes(andere.datenPfad + QStringLiteral("Spieler.003")) + kuenstler);
    // The database editor searches the open league, so the same player is needed there too, as
    // number 3 behind Abel and Maier.
    QByteArray eigene = leseDateiBytes(spielerDatei());
    eigene += spielerSatz(3, {.nachname = "Dias", .vorname = "Joao", .kuenstler = "Xandao"});
    schreibeDateiBytes(spielerDatei(), eigene);
    struct Fall {
        std::unique_ptr<QDialog> fenster;
        std::vector<QString> meldungen;
    };
    // Filled by push_back() because the window pointers can only be moved; a braced list for the
    // vector would have to copy them.
    std::vector<Fall> faelle;
    faelle.push_back({std::make_unique<TSpielerkaderAndereLiga>(),
                      {QStringLiteral("Anzeigen der Spielerhistorie kann nur für einen \rSpieler aus der "
                                      "Spielerdatenbank aufgerufen werden.")}});
    faelle.push_back({std::make_unique<TSpielerkaderDatenbank>(), {}});
    for (Fall& f : faelle) {
        QDialog& w = *f.fenster;
        SCOPED_TRACE(w.objectName().toStdString());
        w.show();
        // Focus takes effect in the active window, so without this the change of focus below might
        // not reach the list.
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        waehle(w, "ComboBox1", vereinsName(0));
        // The database editor has no box for a league, and the step is left out for it.
        if (w.findChild<QComboBox*>(QStringLiteral("ComboBox2"))) waehle(w, "ComboBox2", QStringLiteral("Auslandsliga"));
        auto* suche = finde<QLineEdit>(w, "Edit1");
        ASSERT_TRUE(suche->isEnabled());
        suche->setFocus();
        QTest::keyClicks(suche, QStringLiteral("x"));
        auto* treffer = finde<QListWidget>(w, "ListBox1");
        ASSERT_EQ(treffer->count(), 1);
        EXPECT_TRUE(treffer->selectedItems().isEmpty());
        // On getting the focus by the keyboard, a Qt item view without a current item makes one
        // current but does not select it. The test therefore looks at selectedItems();
        // currentRow() would name a line that nobody chose.
        treffer->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(treffer->selectedItems().isEmpty());
        // Made anew for each window and after the choices, so it holds just the messages of the
        // click on the history button.
        MeldungsRecorder meldungen;
        // Would close a history window that opened against the expectation, so that the test fails
        // at the count below and does not hang.
        ModalHelfer<QDialog> historie([](QDialog* d) { d->reject(); });
        klicke(w, "SpielerHistorieButton");
        EXPECT_EQ(historie.treffer(), 0);
        EXPECT_EQ(meldungen.texte(), f.meldungen);
        w.reject();
    }
}

TEST_F(SpielerkaderUebernahmeFormTest, ClosingWithUnsavedChangesAsksAndNoKeepsTheFiles) {
    MeldungsRecorder meldungen({Antwort::Nein});
    const QByteArray kaderVorher = leseDateiBytes(kaderDatei());
    TSpielerkaderAndereLiga w;
    // The club is fixed without a tool window, so the league is the one choice left before
    // searching.
    w.SetzeVereinsNummer(verein(0));
    w.show();
    QApplication::processEvents();
    waehle(w, "ComboBox2", QStringLiteral("Auslandsliga"));
    QTest::keyClicks(finde<QLineEdit>(w, "Edit1"), QStringLiteral("m"));
    auto* treffer = finde<QListWidget>(w, "ListBox1");
    // Row 0 is Mahler, the first of the two players found by "m". Dropping him makes the one
    // unsaved change that the question is about.
    klickeZeile(treffer, 0);
    ASSERT_TRUE(lasseFallen(finde<QListWidget>(w, "ListBox2")->viewport(), "ListBox1"));
    // Escape rejects a dialog and so takes the same way as closing it. The answer Nein discards
    // the change and still lets the window close.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der erstellte Spielerkader wurde nicht gespeichert.\rSoll der neue "
                                                      "Spielerkader gespeichert werden?"));
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kaderVorher);
    // Besides the squad file the player file has to stay as it was: a player taken over may be
    // appended at the save, not already at the drop.
    EXPECT_EQ(spielerImFile(), 2);
}

}  // namespace
