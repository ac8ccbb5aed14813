// The window "Neue Spieler eingeben" driven as a user drives it, on a generated league: the menu
// command, a player entered and found on disk, the duplicate dialog's decisions, refused input,
// the change mode, the date buttons and the picture choice.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "platform/MyDateForm.h"
#include "players/Fensterregistrierung.h"
#include "players/SpielerNeu.h"
#include "players/SpielerNeuForm.h"
#include "players/VerifyEingabeForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectBildForm.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

using meldung::Antwort;

// Looks a child up by object name and type. A missing name or a control of another type is
// recorded as a failure, but the test goes on with nullptr, so a caller that dereferences the
// result directly crashes right after the message.
template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Works for push buttons and radio buttons alike, since both are QAbstractButton. click() is
// synchronous: if the handler opens a modal dialog, this call returns only after that dialog has
// closed. A disabled button ignores the click.
void klicke(const QWidget& fenster, const char* name) {
    if (auto* k = finde<QAbstractButton>(fenster, name)) k->click();
}

// Enters text through key events, so the field's own input limits apply as they do for a user. The
// focus is set first because several tests check afterwards where it went, and the old text is
// cleared because typing would otherwise add to it.
void tippe(const QWidget& fenster, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(fenster, name);
    e->setFocus();
    e->clear();
    QTest::keyClicks(e, text);
}

// Picks a club by its visible name. An unknown name gives index -1, and the ASSERT then leaves
// this helper before the signal is sent; it ends only the helper, not the calling test.
void waehleVerein(const QWidget& fenster, const QString& name) {
    auto* liste = finde<QComboBox>(fenster, "ComboBox1");
    liste->setCurrentIndex(liste->findText(name));
    ASSERT_GE(liste->currentIndex(), 0);
    // setCurrentIndex() from code does not emit activated(), which Qt reserves for a choice by the
    // user, so it is sent by hand for handlers that wait for it.
    emit liste->activated(liste->currentIndex());
}

// The control of the window that has the focus (or gets it when the window is active again).
QString fokus(const QWidget& fenster) {
    return fenster.focusWidget() ? fenster.focusWidget()->objectName() : QString();
}

// Fixture for the window on top of the generated league. A test reaches the window either through
// the command register, where it runs modally, or through zeige(), where the test keeps control
// and clicks from outside.
class SpielerNeuForm : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        RegistriereSpielerFenster(befehle);
    }

    // The window shown (not modal), as an opener sets it up.
    std::unique_ptr<TSpielerNeu> zeige(std::uint8_t modus, std::uint16_t verein = 0, std::uint16_t spieler = 0) {
        // Club, player and mode are handed over before show(), so the window already knows them
        // when it appears. Player 0 stands for no selection, which
        // ChangeModeWithoutAPlayerIsRefused relies on.
        auto w = std::make_unique<TSpielerNeu>();
        w->SetzeVereinsNummer(verein);
        w->SetzeAusgewaehlterSpieler(spieler);
        w->SetzeModus(modus);
        w->show();
        // Activating the window and draining the event queue lets the focus settle, so that
        // fokus() and the isVisible() checks do not depend on timing.
        QApplication::setActiveWindow(w.get());
        QApplication::processEvents();
        return w;
    }

    // Filled in SetUp(); the test of the menu command opens the window through it.
    BefehlsRegister befehle;
};

// The whole entry session runs inside the lambda while oeffne() blocks. The files are checked
// afterwards, once the window has closed.
TEST_F(SpielerNeuForm, TheMenuCommandEntersPlayersOneAfterTheOther) {
    ASSERT_TRUE(befehle.hat(Befehl::SpielerNeu));
    MeldungsRecorder meldungen;
    // Has to be in place before oeffne() is called, because that call does not return until
    // something closes the window, and here the lambda does that.
    ModalHelfer<TSpielerNeu> fenster([&](TSpielerNeu* w) {
        EXPECT_EQ(w->Modus(), 1);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Neue Spieler eingeben"));
        EXPECT_EQ(finde<QLabel>(*w, "LabelLiga")->text(),
                  QString::fromStdString(liga.ligaName) + QStringLiteral(" Saison 2001/02"));
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox1")->count(), 4);
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox1")->currentIndex(), -1);
        EXPECT_EQ(fokus(*w), QStringLiteral("ComboBox1")) << "no club preselected";
        // The preselected country is not the first item: item 0 is a blank. The difference matters
        // below, since the blank and not this default is selected after the first save.
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox3")->currentText(), QStringLiteral("Deutschland"));
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox3")->itemText(0), QStringLiteral(" "));
        EXPECT_FALSE(finde<QComboBox>(*w, "ComboBox2")->isEnabled());
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit6")->text(), QStringLiteral("2001"));
        EXPECT_EQ(finde<QRadioButton>(*w, "RadioButton2")->text(), QStringLiteral("Datum"));

        waehleVerein(*w, vereinsName(2));
        EXPECT_EQ(fokus(*w), QStringLiteral("Edit1"));
        tippe(*w, "Edit1", QStringLiteral("Zyszczak"));
        tippe(*w, "Edit2", QStringLiteral("Bartek"));
        tippe(*w, "Edit5", QStringLiteral("9"));
        // Index 4 is the position that ends up as 'S', both at offset 4 of the player record and
        // in the last field of the squad entry checked below.
        finde<QComboBox>(*w, "ComboBox5")->setCurrentIndex(4);
        klicke(*w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(),
                  QStringLiteral("Spieler wurde in die Spieler Datenbank und für die\rSaison 2001/02 aufgenommen."));
        // Ready for the next player of the club.
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox1")->currentText(), vereinsName(2));
        EXPECT_TRUE(finde<QLineEdit>(*w, "Edit1")->text().isEmpty());
        EXPECT_TRUE(finde<QLineEdit>(*w, "Edit5")->text().isEmpty());
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit6")->text(), QStringLiteral("2001"));
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox3")->currentText(), QStringLiteral(" ")) << "not the default country";
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox5")->currentIndex(), -1);
        EXPECT_EQ(fokus(*w), QStringLiteral("Edit1"));

        // Only the name is entered this time, so the second record shows what empty fields become:
        // shirt number 0, position ' ' and an empty country.
        tippe(*w, "Edit1", QStringLiteral("Zbikowski"));
        klicke(*w, "SpeichernButton");
        klicke(*w, "AbbrechenButton");
    });
    // The window is left by AbbrechenButton, so the expected result is an optional that holds
    // false, although two players were saved. An empty optional would not compare equal to it.
    EXPECT_EQ(befehle.oeffne(Befehl::SpielerNeu, nullptr), std::optional<bool>(false));
    // Without this check a window that never opened would let the test skip all expectations in
    // the lambda unnoticed.
    ASSERT_EQ(fenster.treffer(), 1);

    // The league starts with 64 records of 256 bytes, so the first new player is number 65. Each
    // text takes one length byte plus its maximum length: the surname at 6 with 25 characters ends
    // where the first name starts, 6 + 1 + 25 = 32. The comparison covers the full record,
    // including bytes not set here.
    ByteBuilder erster(256);
    erster.ch(0, 'A').u16(2, 65).ch(4, 'S').pstr(6, 25, "Zyszczak").pstr(32, 20, "Bartek").pstr(74, 20, "NONE");
    erster.pstr(139, 3, "BRD").u16(148, verein(2)).pstr(150, 7, "2001").pstr(158, 7, "2001/02");
    EXPECT_EQ(spielerBytes(65), erster.bytes());
    EXPECT_EQ(pstrAn(spielerBytes(66), 6), QByteArray("Zbikowski"));
    EXPECT_EQ(pstrAn(spielerBytes(66), 139), QByteArray()) << "the second player took the blank entry";
    ASSERT_EQ(kaderBytes(65).size(), 1u);
    // The squad entry repeats the input: club, player number 65, the season as prefilled in the
    // window ("2001"), shirt number 9 and position 'S'.
    EXPECT_EQ(kaderBytes(65)[0], kaderSatz('A', ' ', verein(2), 65, "2001", 9, 'S'));
    ASSERT_EQ(kaderBytes(66).size(), 1u);
    EXPECT_EQ(kaderBytes(66)[0], kaderSatz('A', ' ', verein(2), 66, "2001", 0, ' '));
}

TEST_F(SpielerNeuForm, RefusedInputNamesItsControlAndTheWindowStays) {
    MeldungsRecorder meldungen;
    auto w = zeige(1, verein(0));
    EXPECT_EQ(fokus(*w), QStringLiteral("Edit1")) << "club preselected";
    EXPECT_EQ(finde<QComboBox>(*w, "ComboBox1")->currentText(), vereinsName(0));
    // Snapshot taken before the first refused save. Comparing it after the loop proves that none
    // of the cases wrote to the player file.
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    // One refused input: the field to type into, the text, the control expected to have the focus
    // afterwards and the expected message.
    struct Fall {
        const char* feld;
        QString text;
        const char* fokus;
        QString meldung;
    };
    // Each row breaks one rule. Three blanks count as no name, and "1991/93" looks like a season
    // but its second year does not follow the first. The two picture names fail for different
    // reasons, an extension and a path, and therefore expect different messages.
    const Fall faelle[] = {
        {"Edit1", QStringLiteral("   "), "Edit1", QStringLiteral("Bitte geben Sie einen Namen ein.")},
        {"Edit5", QStringLiteral("x"), "Edit5", QStringLiteral("Die Rückennummer muß numerisch sein")},
        {"Edit6", QStringLiteral("1991/93"), "Edit6", QStringLiteral("Fehlerhafte Eingabe von \"Im Verein ab Saison\".")},
        {"Edit7", QStringLiteral("bild.jpg"), "Edit7",
         QStringLiteral("Bitte das \"Spielerbild\" ohne die Datei Erweiterung angegeben.")},
        {"Edit7", QStringLiteral("../bild"), "Edit7",
         QStringLiteral("Der Bildname ist kein einfacher Dateiname.\rEr darf weder \"/\", \"\\\", \":\" noch \"..\" "
                        "enthalten.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        // Removes what the previous row left behind; the "x" in Edit5 would otherwise still be
        // there when Edit6 is tested. The valid name is typed before the faulty field, so that the
        // first row can overwrite it with blanks.
        for (const char* e : {"Edit5", "Edit6", "Edit7"}) finde<QLineEdit>(*w, e)->clear();
        tippe(*w, "Edit1", QStringLiteral("Zyszczak"));
        tippe(*w, f.feld, f.text);
        klicke(*w, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), f.meldung);
        EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
        EXPECT_EQ(fokus(*w), QString::fromLatin1(f.fokus));
        EXPECT_TRUE(w->isVisible());
    }
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);

    // Enter moves on instead of saving.
    finde<QLineEdit>(*w, "Edit1")->setFocus();
    QTest::keyClick(finde<QLineEdit>(*w, "Edit1"), Qt::Key_Return);
    EXPECT_EQ(fokus(*w), QStringLiteral("Edit2"));
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
}

// Fixture for input that matches an existing player. Saving then opens TVerifyEingabe, and each
// test answers that dialog in another way.
class SpielerNeuDuplikat : public SpielerNeuForm {
protected:
    void SetUp() override {
        SpielerNeuForm::SetUp();
        // Player 1 is a transferred player of club 1; the form enters for club 0.
        legeKaderAn({kaderSatz('T', ' ', verein(1), 1, "2001", 1, 'T')});
        // The name is read from the generated data instead of being written into the tests, so the
        // duplicate matches whatever the league contains.
        erster = LeseSpieler(1).value();
    }
    // Fills in the name but does not save. The caller must set up its ModalHelfer first and click
    // SpeichernButton after that, because the dialog runs inside that click.
    std::unique_ptr<TSpielerNeu> mitNamenDesErsten() {
        auto w = zeige(1, verein(0));
        tippe(*w, "Edit1", erster.Nachname.q());
        tippe(*w, "Edit2", erster.Vorname.q());
        return w;
    }

    // The stored record of player 1, read in SetUp() and used by the tests for typing and for
    // expected values.
    TSpieler erster{};
};

TEST_F(SpielerNeuDuplikat, CancelAndCloseBoxWriteNothing) {
    MeldungsRecorder meldungen;
    auto w = mitNamenDesErsten();
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    const QByteArray kader = leseDateiBytes(kaderDatei());
    // Round 0 leaves the dialog by its button, round 1 by closing it. Both use the same entry
    // window, so the second round also shows that saving can be tried again after a cancel.
    for (int schliessen = 0; schliessen < 2; ++schliessen) {
        ModalHelfer<TVerifyEingabe> dialog([&](TVerifyEingabe* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Spielerauswahl"));
            EXPECT_EQ(finde<QLabel>(*d, "LabelName")->text(),
                      QStringLiteral("Spieler für ") + vereinsName(0) + QStringLiteral(" auswählen."));
            auto* liste = finde<QListWidget>(*d, "ListBox1");
            EXPECT_GE(liste->count(), 1);
            EXPECT_TRUE(liste->selectedItems().isEmpty()) << "nothing preselected";
            EXPECT_TRUE(finde<QPushButton>(*d, "ListeButton")->isVisible());
            EXPECT_TRUE(finde<QPushButton>(*d, "EingabeButton")->isVisible());
            EXPECT_TRUE(finde<QPushButton>(*d, "AbbrechenButton")->isVisible());
            // Uses findChild() directly because finde() would report the absence, which is what is
            // expected here, as a failure.
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("GefundenButton")), nullptr);
            EXPECT_EQ(d->findChild<QPushButton*>(QStringLiteral("UebernehmeButton")), nullptr);
            if (schliessen) {
                d->close();
            } else {
                klicke(*d, "AbbrechenButton");
            }
        });
        klicke(*w, "SpeichernButton");
        ASSERT_EQ(dialog.treffer(), 1);
        // The recorder covers both rounds, so neither way out may raise a message.
        EXPECT_EQ(meldungen.anzahl(), 0u);
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit1")->text(), erster.Nachname.q()) << "the entries stay";
    }
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
}

TEST_F(SpielerNeuDuplikat, TheFoundPlayerNeedsASelectedLine) {
    MeldungsRecorder meldungen;
    auto w = mitNamenDesErsten();
    ModalHelfer<TVerifyEingabe> dialog([&](TVerifyEingabe* d) {
        // The first click comes with no line selected and must only produce the message. The
        // second click, after the selection, ends the dialog and completes the save.
        klicke(*d, "ListeButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte einen Spieler aus der Liste auswählen."));
        EXPECT_TRUE(d->isVisible()) << "the dialog stays";
        finde<QListWidget>(*d, "ListBox1")->item(0)->setSelected(true);
        klicke(*d, "ListeButton");
    });
    klicke(*w, "SpeichernButton");
    ASSERT_EQ(dialog.treffer(), 1);
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Spieler wurde in die Spieler Datenbank und für die\rSaison 2001/02 aufgenommen."));
    // 64 * 256 = 16384 bytes is the size of the generated file; a new player would have added
    // another 256.
    EXPECT_EQ(leseDateiBytes(spielerDatei()).size(), 64 * 256) << "no new record";
    const std::vector<QByteArray> eintraege = kaderBytes(1);
    ASSERT_EQ(eintraege.size(), 2u);
    // The position comes from the stored player, not from the form, where none was chosen. The
    // shirt number is 0 because Edit5 stayed empty.
    const QByteArray neu = kaderSatz('A', ' ', verein(0), 1, "2001", 0, erster.Spielerposition);
    // Player 1 now has the old entry for club 1 and the new one for club 0. The test leaves open
    // which of them comes first.
    EXPECT_TRUE(eintraege[0] == neu || eintraege[1] == neu);
    // Offset 148 of the player record holds the club number, so taking the player over also moves
    // his record to club 0.
    EXPECT_EQ(u16an(spielerBytes(1), 148), verein(0));
}

// EingabeButton keeps the input as a separate player: despite the equal name it becomes record 65
// with a squad entry of its own.
TEST_F(SpielerNeuDuplikat, TheEntryAsTyped) {
    MeldungsRecorder meldungen;
    auto w = mitNamenDesErsten();
    ModalHelfer<TVerifyEingabe> dialog([&](TVerifyEingabe* d) { klicke(*d, "EingabeButton"); });
    klicke(*w, "SpeichernButton");
    ASSERT_EQ(dialog.treffer(), 1);
    // The file holds names in Windows-1252, so the expected name is converted before the bytes are
    // compared.
    EXPECT_EQ(pstrAn(spielerBytes(65), 6), cp1252::vonQString(erster.Nachname.q()).c_str());
    EXPECT_EQ(kaderBytes(65).size(), 1u);
}

TEST_F(SpielerNeuDuplikat, APlayerInAnotherSquadIsRefused) {
    // The same entry as in the fixture, but with 'G' in place of 'T'. That one letter decides the
    // outcome: with 'T' the selected player is taken over, with 'G' he counts as a member of the
    // other squad.
    legeKaderAn({kaderSatz('G', ' ', verein(1), 1, "2001", 1, 'T')});
    MeldungsRecorder meldungen;
    auto w = mitNamenDesErsten();
    // Read after the squad has been laid out again; an earlier snapshot would contain the
    // fixture's entry and not match.
    const QByteArray kader = leseDateiBytes(kaderDatei());
    ModalHelfer<TVerifyEingabe> dialog([&](TVerifyEingabe* d) {
        finde<QListWidget>(*d, "ListBox1")->item(0)->setSelected(true);
        klicke(*d, "ListeButton");
    });
    klicke(*w, "SpeichernButton");
    // Only the beginning and the end of the message are checked; what stands between surname and "
    // ist bereits" is left open.
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Der Spieler ") + erster.Nachname.q()));
    EXPECT_TRUE(meldungen.letzterText().endsWith(QStringLiteral(" ist bereits im Kader von ") + vereinsName(1) +
                                                 QStringLiteral(".\rAus diesem Grund kann er nicht noch einmal "
                                                                "aufgenommen werden.")));
    EXPECT_EQ(fokus(*w), QStringLiteral("Edit1"));
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kader);
}

TEST_F(SpielerNeuForm, ChangeModeShowsAndSavesTheSquadPlayer) {
    MeldungsRecorder meldungen;
    // Change mode works with global state besides the numbers passed to zeige(): the buffer and
    // the season's list are filled before the window opens, and the list is cleared first so that
    // only player 1 is in it.
    SpielerPuffer = LeseSpieler(1).value();
    ClearSaisonSpieler();
    SaisonSpieler[1] = SpielerPuffer;
    auto w = zeige(2, verein(0), 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ändern der Spielerdaten"));
    EXPECT_EQ(finde<QLineEdit>(*w, "Edit1")->text(), SpielerPuffer.Nachname.q());
    EXPECT_TRUE(finde<QComboBox>(*w, "ComboBox2")->isEnabled());
    EXPECT_EQ(finde<QComboBox>(*w, "ComboBox2")->currentText(), QStringLiteral("Aktiv"));
    EXPECT_EQ(finde<QComboBox>(*w, "ComboBox5")->currentText(), QStringLiteral("Tor"));
    EXPECT_EQ(finde<QLineEdit>(*w, "Edit5")->text(), QStringLiteral("1"));
    EXPECT_EQ(finde<QLineEdit>(*w, "Edit6")->text(), QStringLiteral("2001/02"));
    // Index 1 replaces "Aktiv" and is stored as 'G' in the first field of the squad entry.
    finde<QComboBox>(*w, "ComboBox2")->setCurrentIndex(1);
    tippe(*w, "Edit5", QStringLiteral("33"));
    klicke(*w, "SpeichernButton");
    // Unlike entry mode, which stays open for the next player, a successful change closes the
    // window with Accepted and shows no message.
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_EQ(meldungen.anzahl(), 0u);
    // Still a single entry: the change replaces the existing one instead of adding a second.
    ASSERT_EQ(kaderBytes(1).size(), 1u);
    EXPECT_EQ(kaderBytes(1)[0], kaderSatz('G', ' ', verein(0), 1, "2001/02", 33, 'T'));
}

TEST_F(SpielerNeuForm, ChangeModeWithoutAPlayerIsRefused) {
    MeldungsRecorder meldungen;
    const QByteArray spieler = leseDateiBytes(spielerDatei());
    auto w = zeige(2, verein(0), 0);
    // A valid name is typed so that the refusal can only come from the missing player number, not
    // from an empty name.
    tippe(*w, "Edit1", QStringLiteral("Niemand"));
    klicke(*w, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Es ist kein Spieler zur Änderung ausgewählt.\rEs wurde nichts gespeichert."));
    EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spieler);
}

// The two radio buttons serve as date fields: a click opens the picker, and the caption then shows
// the chosen date, or "Datum" while there is none.
TEST_F(SpielerNeuForm, DateButtonsOpenTheDatePicker) {
    MeldungsRecorder meldungen;
    auto w = zeige(1, verein(0));
    tippe(*w, "Edit1", QStringLiteral("Zyszczak"));
    tippe(*w, "Edit2", QStringLiteral("Bartek"));
    {
        // Each picker has its own block, so this helper is gone before the second one waits for
        // the same dialog class.
        ModalHelfer<TMyDate> datum([](TMyDate* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Geburtsdatum"));
            EXPECT_EQ(finde<QLabel>(*d, "LabelHeader1")->text(), QStringLiteral("Bartek Zyszczak"));
            d->SetzeDatum(QStringLiteral("24.12.1979"));
            klicke(*d, "OkButton");
        });
        klicke(*w, "RadioButton2");
        ASSERT_EQ(datum.treffer(), 1);
    }
    auto* geburt = finde<QRadioButton>(*w, "RadioButton2");
    EXPECT_EQ(geburt->text(), QStringLiteral("24.12.1979"));
    // The button must not stay checked, since its caption carries the date and its state means
    // nothing.
    EXPECT_FALSE(geburt->isChecked());
    EXPECT_EQ(fokus(*w), QStringLiteral("ComboBox3"));
    {
        ModalHelfer<TMyDate> datum([](TMyDate* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Neuer Name ab"));
            EXPECT_EQ(finde<QLabel>(*d, "LabelHeader1")->text(), QStringLiteral("Bartek ")) << "no new name yet";
            klicke(*d, "AbbrechenButton");
        });
        klicke(*w, "RadioButton1");
        ASSERT_EQ(datum.treffer(), 1);
    }
    // Cancelling keeps the placeholder, yet the focus still moves on to the next control.
    EXPECT_EQ(finde<QRadioButton>(*w, "RadioButton1")->text(), QStringLiteral("Datum"));
    EXPECT_EQ(fokus(*w), QStringLiteral("Edit4"));
}

TEST_F(SpielerNeuForm, ThePictureChoiceMakesItsDirectoryAndCutsTheName) {
    // Two directory levels that do not exist yet, so creating them has to include the parent. The
    // trailing slash is needed because file names are appended directly further down.
    const QString verzeichnis = tmp.filePath(QStringLiteral("Fotos/Spieler")) + QStringLiteral("/");
    LigaControl.SpielerBilderPfad = verzeichnis;
    auto w = zeige(1, verein(0));
    tippe(*w, "Edit1", QStringLiteral("Zyszczak"));
    tippe(*w, "Edit2", QStringLiteral("Bartek"));
    tippe(*w, "Edit7", QStringLiteral("  alt  "));
    {
        // The recorder answers the question with the given reply. With Nein no directory is made
        // and no dialog opens, but the blanks around "alt" have already been trimmed.
        MeldungsRecorder nein({Antwort::Nein});
        klicke(*w, "AuswahlButton");
        EXPECT_EQ(nein.letzterText(),
                  QStringLiteral("Soll der Datenpfad für die Spielerbilder angelegt werden ?\r(") + verzeichnis +
                      QStringLiteral(")"));
        EXPECT_FALSE(QDir(verzeichnis).exists());
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit7")->text(), QStringLiteral("alt"));
    }
    {
        MeldungsRecorder ja({Antwort::Ja});
        ModalHelfer<TSelectBild> wahl([&](TSelectBild* b) {
            EXPECT_EQ(b->windowTitle(), QStringLiteral("Auswahl eines Spielerbild"));
            EXPECT_EQ(b->Verzeichnis, verzeichnis);
            EXPECT_EQ(b->Beschreibung, QStringLiteral("Spielerbild für Bartek Zyszczak auswählen."));
            EXPECT_EQ(b->BildName, QStringLiteral("alt"));
            EXPECT_EQ(finde<QListWidget>(*b, "FileListBox1")->count(), 0);
            klicke(*b, "AbbrechenButton");
        });
        klicke(*w, "AuswahlButton");
        ASSERT_EQ(wahl.treffer(), 1);
        EXPECT_TRUE(QDir(verzeichnis).exists()) << "created with its parents";
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit7")->text(), QStringLiteral("alt"));
    }
    // One chosen file: its name on disk, the expected content of Edit7 afterwards and the expected
    // message, empty if there is none.
    struct Fall {
        const char* datei;
        QString edit;
        QString meldung;
    };
    // The extension does not count: "zyszczak_portrait_2004" has 8 + 1 + 8 + 1 + 4 = 22 characters
    // and is cut to the first 20, ending in "_20". The name "a..b" is refused outright, so the old
    // "alt" remains.
    const Fall faelle[] = {
        {"zyszczak_portrait_2004.jpg", QStringLiteral("zyszczak_portrait_20"),
         QStringLiteral("Das ausgewähltes Bitmap hat eine länge von 22 Zeichen.\rEs darf jedoch maximal 20 Zeichen "
                        "lang sein.")},
        {"zyszczak.bmp", QStringLiteral("zyszczak"), QString()},
        {"a..b.jpg", QStringLiteral("alt"),
         QStringLiteral("Der Bildname ist kein einfacher Dateiname.\rEr darf weder \"/\", \"\\\", \":\" noch "
                        "\"..\" enthalten.")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // Only the file of the current case may be in the directory, because the dialog handler
        // below blindly picks row 0.
        for (const QString& alt : QDir(verzeichnis).entryList(QDir::Files)) QFile::remove(verzeichnis + alt);
        schreibeDateiBytes(verzeichnis + QString::fromLatin1(f.datei), QByteArray("Bild"));
        // Puts the old name back, so that the refused case shows an untouched field and not the
        // result of the case before it.
        finde<QLineEdit>(*w, "Edit7")->setText(QStringLiteral("alt"));
        // A new recorder for each case; otherwise the message of the first case would still be the
        // last text when the second expects none.
        MeldungsRecorder meldungen;
        ModalHelfer<TSelectBild> wahl([](TSelectBild* b) {
            finde<QListWidget>(*b, "FileListBox1")->setCurrentRow(0);
            klicke(*b, "OkButton");
        });
        klicke(*w, "AuswahlButton");
        ASSERT_EQ(wahl.treffer(), 1);
        EXPECT_EQ(finde<QLineEdit>(*w, "Edit7")->text(), f.edit);
        EXPECT_EQ(meldungen.letzterText(), f.meldung);
        EXPECT_EQ(fokus(*w), QStringLiteral("Edit7"));
    }
}

}  // namespace
