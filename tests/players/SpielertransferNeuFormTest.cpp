// The window "Spielertransfer" offscreen: its lists, its checks with their focus, and a
// transfer into a league with its own player database through the duplicate dialog.

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "players/SpielertransferNeuForm.h"
#include "players/VerifyEingabeForm.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Looks a child widget up by its object name at any depth below the window. EXPECT is used because
// a function with a return value cannot use ASSERT: a wrong name is reported, but nullptr still
// comes back to the caller.
template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Chooses an entry as the user does: the list focused, the arrow key down to the text.
void waehle(const QWidget& fenster, const char* name, const QString& text) {
    auto* liste = finde<QComboBox>(fenster, name);
    liste->setFocus();
    // The search starts at the current row and moves downwards, so an entry above the current one
    // is not reached; choices in the same list have to be made from top to bottom. The bound ends
    // the loop when the text is missing: with 3 entries and nothing selected, 3 presses reach the
    // last row and the fourth changes nothing.
    for (int i = 0; i <= liste->count() && liste->currentText() != text; ++i) QTest::keyClick(liste, Qt::Key_Down);
    ASSERT_EQ(liste->currentText(), text) << name;
}

// Builds two leagues in one temporary directory, the open "Testliga" (a) and "Auslandsliga" (c)
// with extension 003, and keeps the season 2001/02 open for the length of a test. Tests compare
// the files of a and c before and after a click in the window.
class SpielertransferNeuFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Remembered before SetUp changes it, so that TearDown can put the value back for later
        // tests in the same process.
        vorher_ = qgetenv("FEDRANO_HOME");
        a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .spielerProVerein = 16, .details = false});
        c = TestLiga::erzeuge(tmp.path(), {.saisons = 1,
                                           .vereine = 4,
                                           .seed = 3,
                                           .ligaName = "Auslandsliga",
                                           .ligaExt = "003",
                                           .spielerProVerein = 16,
                                           .details = false});
        // The variable has to point at the temporary directory before the season is opened by its
        // league name in the next step.
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        ASSERT_TRUE(OeffneSaison("Testliga", "2001/02"));
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }
    // The player file is named by the league's extension, so c has "Spieler.003". It is a plain
    // sequence of 256-byte records.
    static QString spielerDatei(const TestLiga::Daten& l) {
        return l.datenPfad + QStringLiteral("Spieler.") + cp1252::zuQString(l.ligaExt);
    }
    // The squad file of the season, a sequence of 70-byte entries. Status is at byte 0, the club
    // number at 2 and the player number at 4.
    static QString kaderDatei(const TestLiga::Daten& l) {
        return l.datenPfad + cp1252::zuQString(Saisondateiname("2001/02", 'N', l.ligaExt));
    }

    QTemporaryDir tmp;
    TestLiga::Daten a, c;

private:
    QByteArray vorher_;
};

TEST_F(SpielertransferNeuFormTest, ChecksPointAtTheirFieldAndTheContextLastsUntilClosing) {
    MeldungsRecorder meldungen;
    // The depth is measured before the window exists, so the checks below hold whatever depth the
    // fixture has left: the window adds one level and gives it back on reject.
    const int tiefe = LigaControlTiefe();
    TSpielertransferNeu w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(LigaControlTiefe(), tiefe + 1);
    auto* neueLiga = finde<QComboBox>(w, "ComboBoxNeueLiga");
    // The entry for the unknown league comes first, followed by the two leagues of the fixture.
    ASSERT_EQ(neueLiga->count(), 3);
    EXPECT_EQ(neueLiga->itemText(0), QStringLiteral("--- Unbekannte Liga ---"));
    EXPECT_FALSE(finde<QComboBox>(w, "ComboBoxAlterVerein")->isEnabled());
    EXPECT_FALSE(finde<QComboBox>(w, "ComboBoxSpieler")->isEnabled());

    auto* speichern = finde<QPushButton>(w, "SpeichernButton");
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte \"Alter Verein\" auswählen."));
    // The message asks for the old club, but that list is disabled until a league is chosen. The
    // focus therefore goes to the league list, where the user can act.
    EXPECT_EQ(w.focusWidget(), finde<QComboBox>(w, "ComboBoxAlteLiga")) << "the club list is not filled yet";

    waehle(w, "ComboBoxAlteLiga", QStringLiteral("Testliga"));
    waehle(w, "ComboBoxAlterVerein", a.vereinsNamen[0]);
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte einen Spieler auswählen."));
    auto* spieler = finde<QComboBox>(w, "ComboBoxSpieler");
    EXPECT_EQ(spieler->count(), 16);
    waehle(w, "ComboBoxSpieler", spieler->itemText(2));
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte eine neue Liga auswählen."));
    EXPECT_EQ(w.focusWidget(), neueLiga);
    waehle(w, "ComboBoxNeueLiga", QStringLiteral("Testliga"));
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte \"Neuer Verein\" auswählen."));
    waehle(w, "ComboBoxNeuerVerein", a.vereinsNamen[0]);
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Alter und neuer Verein können nicht identisch sein."));
    // Moves from row 0, chosen just before, down to row 1, which clears the identical-club check
    // and leaves the missing kind of transfer as the next complaint.
    waehle(w, "ComboBoxNeuerVerein", a.vereinsNamen[1]);
    QTest::mouseClick(speichern, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte Transfer, Ausgeliehen oder Vertrag aufgelöst auswählen."));
    // Six clicks on the save button gave one message each, so no check reported twice and none
    // passed silently.
    EXPECT_EQ(meldungen.anzahl(), 6u);

    w.reject();
    EXPECT_EQ(LigaControlTiefe(), tiefe);
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga");
}

TEST_F(SpielertransferNeuFormTest, AClubOfTheSameNameInAnotherLeagueIsAnotherClub) {
    // Both leagues count their clubs from 1 and name them alike: the first club of each has
    // the same name, in two club files.
    ASSERT_EQ(a.vereinsNamen[0], c.vereinsNamen[0]);
    MeldungsRecorder meldungen;
    TSpielertransferNeu w;
    w.show();
    QApplication::processEvents();
    waehle(w, "ComboBoxAlteLiga", QStringLiteral("Testliga"));
    waehle(w, "ComboBoxAlterVerein", a.vereinsNamen[0]);
    auto* spieler = finde<QComboBox>(w, "ComboBoxSpieler");
    waehle(w, "ComboBoxSpieler", spieler->itemText(3));
    waehle(w, "ComboBoxNeueLiga", QStringLiteral("Auslandsliga"));
    waehle(w, "ComboBoxNeuerVerein", c.vereinsNamen[0]);
    finde<QRadioButton>(w, "TransferRadio")->click();
    // Measured right before saving. The size may then grow by exactly one 70-byte entry, which
    // shows that the equal club names were not taken for the same club.
    const auto vorher = leseDateiBytes(kaderDatei(c)).size();
    QTest::mouseClick(finde<QPushButton>(w, "SpeichernButton"), Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielertransfer wurde durchgeführt."));
    EXPECT_EQ(leseDateiBytes(kaderDatei(c)).size(), vorher + 70) << "the new club's entry";
    w.reject();
}

TEST_F(SpielertransferNeuFormTest, ATransferIntoAnotherDatabaseAsksTheDuplicateDialog) {
    // A similar player in the other league: same names, no birth date.
    TSpieler alt{};
    {
        // The player is taken from the first squad entry of a: his number at offset 4 leads to his
        // record at (number - 1) * 256.
        const QByteArray kader = leseDateiBytes(kaderDatei(a));
        ASSERT_GE(kader.size(), 70);
        const int nr = u16an(kader, 4);
        const QByteArray satz = leseDateiBytes(spielerDatei(a)).mid((nr - 1) * 256, 256);
        QByteArray zwilling = satz;
        const QByteArray datei = leseDateiBytes(spielerDatei(c));
        const auto neu = static_cast<std::uint16_t>(datei.size() / 256 + 1);
        // A record carries its own number, low byte first, and it must match its position in the
        // file. Appended to 64 records, the twin would be number 65, stored as 0x41 0x00.
        zwilling[2] = static_cast<char>(neu & 0xFF);
        zwilling[3] = static_cast<char>(neu >> 8);
        // The birth date is a length byte and eight characters. Clearing these nine bytes leaves
        // an empty date, so the twin is similar to the player but not certainly the same person.
        zwilling.replace(95, 9, QByteArray(9, '\0'));
        schreibeDateiBytes(spielerDatei(c), datei + zwilling);
        std::memcpy(static_cast<void*>(&alt), satz.constData(), sizeof(TSpieler));
    }
    // Counted after the twin was appended, so the one extra record expected at the end can only
    // come from the transfer.
    const int saetze = static_cast<int>(leseDateiBytes(spielerDatei(c)).size() / 256);
    MeldungsRecorder meldungen;
    TSpielertransferNeu w;
    w.show();
    QApplication::processEvents();
    waehle(w, "ComboBoxAlteLiga", QStringLiteral("Testliga"));
    // The entry holds a club number while the list shows names. The loop translates one into the
    // other through the shared index of vereine and vereinsNamen.
    std::uint16_t alterVerein = static_cast<std::uint16_t>(u16an(leseDateiBytes(kaderDatei(a)), 2));
    for (std::size_t i = 0; i < a.vereine.size(); ++i) {
        if (a.vereine[i] == alterVerein) waehle(w, "ComboBoxAlterVerein", a.vereinsNamen[i]);
    }
    auto* spieler = finde<QComboBox>(w, "ComboBoxSpieler");
    int zeile = -1;
    for (int i = 0; i < spieler->count(); ++i) {
        // Compares the start of the row only, so text after "Nachname, Vorname" does not matter.
        if (spieler->itemText(i).startsWith(alt.Nachname.q() + QStringLiteral(", ") + alt.Vorname.q())) zeile = i;
    }
    ASSERT_GE(zeile, 0);
    waehle(w, "ComboBoxSpieler", spieler->itemText(zeile));
    waehle(w, "ComboBoxNeueLiga", QStringLiteral("Auslandsliga"));
    waehle(w, "ComboBoxNeuerVerein", c.vereinsNamen[2]);
    finde<QRadioButton>(w, "AusgeliehenRadio")->click();

    // Has to be set up before the save button is clicked, because that click does not return until
    // the modal dialog is closed. The handler answers with EingabeButton, which keeps the entered
    // player instead of choosing the twin from the list.
    ModalHelfer<TVerifyEingabe> dialog([](TVerifyEingabe* d) {
        EXPECT_EQ(d->Modus(), 2);
        EXPECT_EQ(d->LigaName(), QStringLiteral("Auslandsliga"));
        auto* liste = finde<QListWidget>(*d, "ListBox1");
        EXPECT_GE(liste->count(), 1);
        QTest::mouseClick(finde<QPushButton>(*d, "EingabeButton"), Qt::LeftButton);
    });
    QTest::mouseClick(finde<QPushButton>(w, "SpeichernButton"), Qt::LeftButton);
    EXPECT_EQ(dialog.treffer(), 1);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielertransfer wurde durchgeführt."));
    EXPECT_EQ(static_cast<int>(leseDateiBytes(spielerDatei(c)).size() / 256), saetze + 1)
        << "his input taken: a new record";
    EXPECT_EQ(finde<QComboBox>(w, "ComboBoxAlteLiga")->currentIndex(), -1) << "reset for the next transfer";
    EXPECT_FALSE(spieler->isEnabled());
    const QByteArray kader = leseDateiBytes(kaderDatei(a));
    bool geliehen = false;
    for (qsizetype o = 0; o + 70 <= kader.size(); o += 70) {
        // Player and club must both match, because a player can have entries at several clubs. The
        // old club's entry is the one that has to carry 'G' for a loan.
        if (u16an(kader, o + 4) == alt.SpielerNummer && u16an(kader, o + 2) == alterVerein) geliehen = kader[o] == 'G';
    }
    EXPECT_TRUE(geliehen);
    w.reject();
}

}  // namespace
