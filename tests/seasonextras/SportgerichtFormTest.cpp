// The rulings editor and list on a generated open season: a ruling typed into the editor is
// stored byte by byte and counts in the standard table, a pairing ruling keeps its match when
// changed, the replace question, the list's delete, the full store and the menu commands.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "results/TSpieltagTabelleNeu.h"
#include "results/TabellenQuellen.h"
#include "seasonextras/SaisonSportgerichtAddForm.h"
#include "seasonextras/SaisonSportgerichtForm.h"
#include "seasonextras/SaisonTestliga.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "../shell/Klicken.h"

namespace {

using meldung::Antwort;

// Drives the rulings editor and list through their widgets, which are looked up by object name, on
// the open season that SaisonTestliga provides. The tests compare what a click leaves in three
// places: the widgets, the Sportgericht store and the raw bytes of the season's G file. Because
// helpers and assertions address widgets by name, renaming one in a form breaks these tests.
class SportgerichtFormTest : public SaisonTestliga {
protected:
    // Sends real key events instead of calling setText, so a field's own key filter takes part.
    // Clearing first makes the text replace the old value: typing 3 over a stored 2 gives 3, not
    // 23.
    static void tippe(const QWidget& w, const char* feld, const QString& text) {
        auto* edit = finde<QLineEdit>(w, feld);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Looks for the whole entry text, not a part of it. The ASSERT leaves only this helper, so
    // after a missing entry the calling test runs on with its old selection.
    static void waehle(const QWidget& w, const QString& text) {
        auto* liste = finde<QComboBox>(w, "ComboBox1");
        const int i = liste->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        liste->setCurrentIndex(i);
    }
    // Builds the standard table anew from fresh sources on each call, so a call before and one
    // after a ruling can be compared. A club that is not found fails the test through ADD_FAILURE,
    // since an ASSERT cannot be used in a function that returns a value; the 0 is only a filler.
    int punkte(std::uint16_t verein) const {
        TabellenQuellen quellen;
        const TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, 10, quellen);
        for (const TTabellenZeile& z : stand.Tabelle) {
            if (z.VereinsNummer == verein) return z.Punkte;
        }
        ADD_FAILURE() << "club not in the table";
        return 0;
    }
    // Starts from the store's empty entry, so that fields a test does not set hold the blank
    // value. That matters because whole records are later compared byte by byte.
    TUrteil urteil(std::uint8_t art, std::uint8_t spieltag, std::uint16_t verein1) const {
        TUrteil u = TSportgericht::LeererEintrag();
        u.Urteilsart = art;
        u.Spieltag = spieltag;
        u.Verein1 = verein1;
        return u;
    }
    QString name(int i) const { return VereinsName(verein(i)); }
};

TEST_F(SportgerichtFormTest, APointsDeductionTypedInTheEditorIsStoredAndCountsInTheTable) {
    // The points come from generated results, so the test relies on the difference only and not on
    // a fixed total.
    const int vorher = punkte(verein(0));
    MeldungsRecorder meldungen;
    TSaisonSportgerichtAdd w;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sportgericht Entscheidungen hinzufügen"));
    EXPECT_FALSE(finde<QPushButton>(w, "SpeichernButton")->isEnabled());

    klicke(w, "CBoxPunktabzug");
    EXPECT_TRUE(finde<QPushButton>(w, "SpeichernButton")->isEnabled());
    tippe(w, "Edit1", "3");
    waehle(w, name(0));
    // Of the three keys only the digit gets through. The next steps show that the filter is not
    // digits only: X is accepted after the 2, and Backspace must pass as well, which brings the
    // value back to 2 before saving.
    tippe(w, "Edit3", "2a-");
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("2")) << "the value field drops other keys";
    QTest::keyClicks(finde<QLineEdit>(w, "Edit3"), QStringLiteral("X"));
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("2X"));
    QTest::keyClick(finde<QLineEdit>(w, "Edit3"), Qt::Key_Backspace);
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("2"));
    klicke(w, "SpeichernButton");

    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Das neue Sportgerichtsurteil wurde gespeichert.")});
    EXPECT_TRUE(w.isVisible()) << "add mode stays open";
    // After a save in add mode the editor is back at its starting point: no kind chosen and
    // nothing to save until one is ticked.
    EXPECT_FALSE(finde<QCheckBox>(w, "CBoxPunktabzug")->isChecked());
    EXPECT_FALSE(finde<QPushButton>(w, "SpeichernButton")->isEnabled());
    // One record is 250 bytes: kind 1 in byte 0, matchday 3 in byte 1, the club number from byte 2
    // and the deduction of 2 in byte 6. Comparing the whole file also catches a stray byte in an
    // unused field or a second record. Hex keeps a failure readable.
    EXPECT_EQ(saisonDatei('G').toHex(), ByteBuilder(250).u8(0, 1).u8(1, 3).u16(2, verein(0)).u8(6, 2).bytes().toHex());
    EXPECT_EQ(punkte(verein(0)), vorher - 2);
}

TEST_F(SportgerichtFormTest, UncheckingTheKindEmptiesTheInputAndRefusedInputStaysWithItsFocus) {
    MeldungsRecorder meldungen;
    TSaisonSportgerichtAdd w;
    w.show();
    // QApplication::focusWidget() reports a widget only while its window is the active one, so
    // without this the focus check below would have nothing to find.
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    klicke(w, "CBoxSpielAnnuliert");
    tippe(w, "Edit1", "5");
    tippe(w, "Edit2", "4");
    waehle(w, name(1));
    // The range runs from matchday 5 to matchday 4. The save is refused, the focus goes to the
    // upper bound, and nothing may have reached the file.
    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bis Spieltag ist kleiner als der von Spieltag."));
    EXPECT_EQ(QApplication::focusWidget(), finde<QLineEdit>(w, "Edit2"));
    EXPECT_TRUE(saisonDatei('G').isEmpty());

    klicke(w, "CBoxTorabzug");
    EXPECT_FALSE(finde<QCheckBox>(w, "CBoxSpielAnnuliert")->isChecked()) << "the kind boxes act as one choice";
    EXPECT_TRUE(finde<QLineEdit>(w, "Edit1")->text().isEmpty());
    // A second click on the ticked box takes the choice away again, which a radio button would not
    // allow. With no kind chosen the input fields disappear and saving is blocked.
    klicke(w, "CBoxTorabzug");
    EXPECT_FALSE(finde<QPushButton>(w, "SpeichernButton")->isEnabled());
    EXPECT_FALSE(finde<QLineEdit>(w, "Edit1")->isVisible());
    EXPECT_FALSE(finde<QComboBox>(w, "ComboBox1")->isVisible());
}

TEST_F(SportgerichtFormTest, ChangingAPairingRulingKeepsItsMatch) {
    // Pairings count from 1 and combo box entries from 0, so Paarungen[3] is expected at index 2
    // further down.
    const TSpielpaarung spiel = Spieltage[5].Paarungen[3];
    TUrteil gewertet = urteil(Urteilsart::Ergebniswertung, 5, spiel.HeimVerein);
    gewertet.Verein2 = spiel.GastVerein;
    gewertet.SpielNummer = spiel.Spielnummer;
    gewertet.Tore1 = 2;
    // This ruling goes in first so that the one being changed is not at the start of the file. A
    // change that always wrote to the first record would be noticed.
    ASSERT_TRUE(Sportgericht.Hinzufuegen(urteil(Urteilsart::Punktabzug, 2, verein(0))));
    ASSERT_TRUE(Sportgericht.Hinzufuegen(gewertet));

    MeldungsRecorder meldungen;
    TSaisonSportgerichtAdd w;
    // Handing over a stored ruling before show() puts the editor into change mode: another title,
    // with kind and matchday locked. Entries count from 1, so this is the second ruling.
    w.SetzeUrteil(Sportgericht.Eintrag(2));
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Sportgericht Entscheidungen ändern"));
    EXPECT_TRUE(finde<QCheckBox>(w, "CBoxErgebniswertung")->isChecked());
    EXPECT_FALSE(finde<QCheckBox>(w, "CBoxErgebniswertung")->isEnabled());
    EXPECT_FALSE(finde<QLineEdit>(w, "Edit1")->isEnabled());
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox1")->currentIndex(), 2);
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("2"));
    tippe(w, "Edit3", "3");
    klicke(w, "SpeichernButton");

    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Das Sportgerichtsurteil wurde geändert.")});
    // Change mode closes after a successful save, whereas add mode stays open for the next ruling.
    EXPECT_FALSE(w.isVisible());
    ASSERT_EQ(Sportgericht.Anzahl(), 2);
    // Only the goals may differ from the stored ruling. Both clubs and the match number have to
    // survive the trip through the editor.
    TUrteil erwartet = gewertet;
    erwartet.Tore1 = 3;
    EXPECT_EQ(bytesVon(Sportgericht.Eintrag(2)).toHex(), bytesVon(erwartet).toHex());
    // Skips the first 250-byte record and compares everything up to the end, so a ruling appended
    // instead of replaced fails here too.
    EXPECT_EQ(saisonDatei('G').mid(250).toHex(), bytesVon(erwartet).toHex());
}

TEST_F(SportgerichtFormTest, APairingRulingWhoseMatchLeftTheMatchdayChoosesNoPairing) {
    // The ruling names matchday 5 but carries the clubs and number of a match from matchday 6, as
    // if the match had been moved after the ruling was made.
    TUrteil gewertet = urteil(Urteilsart::Punktwertung, 5, Spieltage[6].Paarungen[1].HeimVerein);
    gewertet.Verein2 = Spieltage[6].Paarungen[1].GastVerein;
    gewertet.SpielNummer = Spieltage[6].Paarungen[1].Spielnummer;
    // Three bytes are the two marks and the terminating null.
    std::memcpy(gewertet.Wertung.zeichen, "X0", 3);
    ASSERT_TRUE(Sportgericht.Hinzufuegen(gewertet));

    MeldungsRecorder meldungen;
    TSaisonSportgerichtAdd w;
    w.SetzeUrteil(Sportgericht.Eintrag(1));
    w.show();
    QApplication::processEvents();
    // The box offers the three pairings of matchday 5 but selects none. Falling back to the first
    // entry would attach the ruling to a different match on the next save.
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox1")->currentIndex(), -1);
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox1")->count(), 3);
    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie eine Spielpaarung aus."));
    EXPECT_EQ(bytesVon(Sportgericht.Eintrag(1)).toHex(), bytesVon(gewertet).toHex());
}

TEST_F(SportgerichtFormTest, TheReplaceQuestionAnsweredNoKeepsBothAndYesReplaces) {
    // Same kind, matchday and club as the input below, but a deduction of 2 instead of 5. The
    // differing value does not make it a separate ruling.
    TUrteil alt = urteil(Urteilsart::Punktabzug, 4, verein(1));
    alt.Punktabzug = 2;
    ASSERT_TRUE(Sportgericht.Hinzufuegen(alt));
    const QByteArray datei = saisonDatei('G');

    // The answers are used in order: No for the first save, Yes for the second.
    MeldungsRecorder meldungen({Antwort::Nein, Antwort::Ja});
    TSaisonSportgerichtAdd w;
    w.show();
    QApplication::processEvents();
    klicke(w, "CBoxPunktabzug");
    tippe(w, "Edit1", "4");
    waehle(w, name(1));
    tippe(w, "Edit3", "5");
    klicke(w, "SpeichernButton");
    // Exactly one message means that No ends the save without any confirmation after the question.
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Das eingegebene Urteil \"Punktabzug\" ist bereits vorhanden !\r\rVorhandenes Urteil ersetzen ?"));
    EXPECT_EQ(saisonDatei('G'), datei);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("5")) << "No keeps the input";

    // The untouched input is saved again and raises the same question. This time Yes replaces the
    // ruling, and the window closes as it does after a change.
    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Das Sportgerichtsurteil wurde geändert."));
    EXPECT_FALSE(w.isVisible());
    TUrteil neu = alt;
    neu.Punktabzug = 5;
    // One record in the file shows that the old ruling was overwritten; an added one would make it
    // two records long.
    EXPECT_EQ(saisonDatei('G').toHex(), bytesVon(neu).toHex());
}

TEST_F(SportgerichtFormTest, AForcedRelegationReplacesTheClubsLicenceRuling) {
    // Licence withdrawal (kind 3) and forced relegation (kind 9) share one place per club. The
    // stored ruling is for matchday 7 and the new one ends up on 10, so the matchday plays no part
    // in finding it.
    ASSERT_TRUE(Sportgericht.Hinzufuegen(urteil(Urteilsart::Lizenzentzug, 7, verein(2))));
    MeldungsRecorder meldungen({Antwort::Ja});
    TSaisonSportgerichtAdd w;
    w.show();
    QApplication::processEvents();
    klicke(w, "CBoxLizenzentzug");
    waehle(w, name(2));
    // Ticked before the switch to forced relegation, so that the switch has something to undo: the
    // box must be both cleared and disabled.
    klicke(w, "CheckBox1");
    klicke(w, "RadioButtonZwangsabsteig");
    EXPECT_FALSE(finde<QCheckBox>(w, "CheckBox1")->isChecked());
    EXPECT_FALSE(finde<QCheckBox>(w, "CheckBox1")->isEnabled());
    klicke(w, "SpeichernButton");
    // The replace question and the message that follows the Yes.
    ASSERT_EQ(meldungen.anzahl(), 2u);
    EXPECT_EQ(meldungen.texte()[0],
              QStringLiteral("Das eingegebene Urteil \"Lizenzentzug/Zwangsabstieg\" ist bereits vorhanden !\r\rVorhandenes Urteil ersetzen ?"));
    // No matchday was typed; the editor itself stored 10. Nothing beyond the club number is set.
    EXPECT_EQ(saisonDatei('G').toHex(), ByteBuilder(250).u8(0, 9).u8(1, 10).u16(2, verein(2)).bytes().toHex());
}

TEST_F(SportgerichtFormTest, AFullStoreRefusesTheNextRulingAndTheEditorKeepsItsInput) {
    QByteArray voll;
    // Fills 255 records with matchdays 1 to 10 and all six clubs; i = 10, for example, gives
    // matchday 1 and verein(4). The bytes go straight into the file without passing through
    // Hinzufuegen.
    for (int i = 1; i <= 255; ++i) voll += ByteBuilder(250).u8(0, 1).u8(1, 1 + i % 10).u16(2, verein(i % 6)).u8(6, 1).bytes();
    schreibeDateiBytes(liga.datenPfad + "2001-02G.001", voll);
    MeldungsRecorder meldungen;
    TSaisonSportgerichtAdd w;
    w.show();
    QApplication::processEvents();
    // The full file holds point deductions only, so a goal deduction cannot raise the replace
    // question first. The single message must be the error.
    klicke(w, "CBoxTorabzug");
    tippe(w, "Edit1", "2");
    waehle(w, name(0));
    tippe(w, "Edit3", "1");
    klicke(w, "SpeichernButton");
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("1"));
    EXPECT_TRUE(finde<QCheckBox>(w, "CBoxTorabzug")->isChecked());
    EXPECT_EQ(saisonDatei('G'), voll);
}

TEST_F(SportgerichtFormTest, TheListShowsTheStoreAndDeletesTheSelectedRuling) {
    TUrteil abzug = urteil(Urteilsart::Punktabzug, 3, verein(0));
    abzug.Punktabzug = 3;
    TUrteil tore = urteil(Urteilsart::Torabzug, 6, verein(1));
    tore.Torabzug = 2;
    ASSERT_TRUE(Sportgericht.Hinzufuegen(abzug));
    ASSERT_TRUE(Sportgericht.Hinzufuegen(tore));

    MeldungsRecorder meldungen({Antwort::Ja});
    TSaisonSportgericht w;
    w.show();
    QApplication::processEvents();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    // One heading row plus two rulings, so row n shows entry n. Cells takes the column first and
    // then the row.
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(2, 0), QStringLiteral("Mannschaft / Spielpaarung"));
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Punktabzug"));
    EXPECT_EQ(grid->Cells(5, 1), QStringLiteral("     3"));
    EXPECT_EQ(grid->Cells(6, 2), QStringLiteral("    2"));

    grid->SetRow(1);
    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Soll das Sportgerichtsurteil \"Punktabzug\" wirklich gelöscht werden ?"));
    // The remaining ruling has moved up to the start of the file, and the grid follows with one
    // row less.
    EXPECT_EQ(saisonDatei('G').toHex(), bytesVon(tore).toHex());
    ASSERT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Torabzug"));

    // No row is selected again here: after the first delete the selection has to rest on a valid
    // ruling, now the goal deduction.
    klicke(w, "LoeschenButton");
    EXPECT_TRUE(saisonDatei('G').isEmpty());
    EXPECT_TRUE(grid->isVisible()) << "an empty list shows its header";
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_FALSE(finde<QPushButton>(w, "AendernButton")->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(w, "LoeschenButton")->isEnabled());
}

TEST_F(SportgerichtFormTest, TheListChangesARulingInTheEditorAndShowsItAfterwards) {
    TUrteil abzug = urteil(Urteilsart::Punktabzug, 3, verein(0));
    abzug.Punktabzug = 3;
    ASSERT_TRUE(Sportgericht.Hinzufuegen(abzug));
    MeldungsRecorder meldungen;
    TSaisonSportgericht w;
    w.show();
    QApplication::processEvents();
    // Must be in place before the click, because the click does not return until the modal editor
    // is closed. Saving in change mode closes it.
    ModalHelfer<TSaisonSportgerichtAdd> editor([](TSaisonSportgerichtAdd* e) {
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Sportgericht Entscheidungen ändern"));
        EXPECT_EQ(finde<QComboBox>(*e, "ComboBox1")->currentText(), VereinsName(Sportgericht.Eintrag(1).Verein1));
        tippe(*e, "Edit3", "4");
        klicke(*e, "SpeichernButton");
    });
    klicke(w, "AendernButton");
    // Without this count a lambda that never ran would let its checks pass unnoticed.
    EXPECT_EQ(editor.treffer(), 1);
    EXPECT_EQ(finde<TMyStringGrid>(w, "MyStringGrid1")->Cells(5, 1), QStringLiteral("     4"));
}

TEST_F(SportgerichtFormTest, TheSeasonMenuOpensRulingsBonusPointsAndTeamStatusOnlyWithASeason) {
    // The fixture starts with an open season; the first half of this test needs none.
    SchliesseSaison();
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        // The window lives in an inner block so that it is destroyed while FEDRANO_HOME still
        // points to the temporary folder.
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        const Befehl befehle[] = {Befehl::Sportgericht, Befehl::Bonuspunkte, Befehl::Mannschaftsstatus};
        for (const Befehl b : befehle) EXPECT_FALSE(haupt.aktion(b)->isEnabled());
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // The test refreshes the window itself after opening the season: first which data is
        // available, then the menu entries that depend on it.
        haupt.PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        for (const Befehl b : befehle) {
            ASSERT_TRUE(haupt.aktion(b)->isEnabled());
            // A new helper for each command, created before the trigger, rejects the dialog so
            // that trigger() can return. One hit proves that the command really opened a window.
            ModalHelfer<QDialog> fenster([](QDialog* d) { d->reject(); });
            haupt.aktion(b)->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

}  // namespace
