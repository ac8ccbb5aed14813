// The club-caution list, editor and club view on a generated open season: two records added
// while the editor stays open, the refusals, a change that may not move its record onto a match
// that has one, the delete question, and the club view of one club.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/TVerwarnungenVereinClass.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/SaisonTestliga.h"
#include "seasonextras/SaisonVerwarnungenVereinAddForm.h"
#include "seasonextras/SaisonVerwarnungenVereinDetailForm.h"
#include "seasonextras/SaisonVerwarnungenVereinForm.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "../shell/Klicken.h"

namespace {

using meldung::Antwort;

// Drives the real forms on the generated season and checks the result in the bytes of the 'V'
// file. The expected bytes are put together here by offset, without the program's own record type,
// so a shifted field in that type would show up.
class VerwarnungenFormTest : public SaisonTestliga {
protected:
    // Types through key events, not setText, so the field's input filter and its change handling
    // run as they do for a user. Old text is cleared first because the fields can be prefilled.
    static void tippe(const QWidget& w, const char* feld, const QString& text) {
        auto* edit = finde<QLineEdit>(w, feld);
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    // Lays out one 14-byte record: matchday at 0, match, home and away club as 16-bit numbers from
    // 2, then six single-byte counts from 8. Their order is yellow, second yellow, red, home
    // before away within each kind.
    static QByteArray satz(std::uint8_t spieltag, const TSpielpaarung& s, std::array<std::uint8_t, 6> k) {
        return ByteBuilder(14)
            .u8(0, spieltag)
            .u16(2, s.Spielnummer)
            .u16(4, s.HeimVerein)
            .u16(6, s.GastVerein)
            .u8(8, k[0])
            .u8(9, k[1])
            .u8(10, k[2])
            .u8(11, k[3])
            .u8(12, k[4])
            .u8(13, k[5])
            .bytes();
    }
};

TEST_F(VerwarnungenFormTest, EditorAddsTwoRecordsWhileOpenAndTheListIsRefreshed) {
    const TSpielpaarung s3 = Spieltage[3].Paarungen[2];
    const TSpielpaarung s1 = Spieltage[1].Paarungen[1];
    // The one prepared answer is used up by the delete question near the end. The refusals before
    // it are only read back as text.
    MeldungsRecorder meldungen({Antwort::Ja});
    TSaisonVerwarnungenVerein liste;
    liste.show();
    QApplication::processEvents();
    auto* grid = finde<TMyStringGrid>(liste, "MyStringGrid1");
    EXPECT_TRUE(grid->isVisible()) << "an empty list shows its header";
    // The header is the only row, so a data row's index in the grid starts at 1.
    EXPECT_EQ(grid->RowCount(), 1);
    for (const char* k : {"AendernButton", "LoeschenButton", "VereinButton"}) {
        EXPECT_FALSE(finde<QPushButton>(liste, k)->isEnabled()) << k;
    }

    // Must be set up before the click that opens the editor: the click returns only after the
    // dialog has closed, and this function works on the dialog in the meantime.
    ModalHelfer<TSaisonVerwarnungenVereinAdd> hinzufuegen([&](TSaisonVerwarnungenVereinAdd* e) {
        EXPECT_FALSE(finde<QGroupBox>(*e, "GroupBox2")->isVisible());
        tippe(*e, "Edit1", "3x");
        auto* paarung = finde<QComboBox>(*e, "ComboBox1");
        EXPECT_TRUE(paarung->isEnabled());
        EXPECT_EQ(finde<QLineEdit>(*e, "Edit1")->text(), QStringLiteral("3")) << "only digits";
        // The box counts from 0 and Paarungen from 1, so index 1 is the pairing held in s3.
        paarung->setCurrentIndex(1);
        EXPECT_EQ(finde<QGroupBox>(*e, "GroupBox2")->title(), VereinsName(s3.HeimVerein));
        EXPECT_EQ(finde<QGroupBox>(*e, "GroupBox3")->title(), VereinsName(s3.GastVerein));
        klicke(*e, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte geben Sie mindestens eine Verwarnung ein."));
        // Edit2 to Edit4 belong to the home club and Edit5 to Edit7 to the away club, so Edit6 is
        // the away club's second yellow, the fourth count in satz.
        tippe(*e, "Edit6", "1");
        klicke(*e, "SpeichernButton");
        EXPECT_TRUE(e->isVisible()) << "add mode stays open";
        EXPECT_TRUE(finde<QLineEdit>(*e, "Edit1")->text().isEmpty());
        EXPECT_FALSE(finde<QGroupBox>(*e, "GroupBox2")->isVisible());

        // The record saved a moment ago already blocks its match, although the editor has stayed
        // open since.
        tippe(*e, "Edit1", "3");
        finde<QComboBox>(*e, "ComboBox1")->setCurrentIndex(1);
        EXPECT_EQ(meldungen.letzterText(),
                  QStringLiteral("Für die ausgewählte Spielpaarung sind bereits Verwarnungen vorhanden."));
        EXPECT_FALSE(finde<QPushButton>(*e, "SpeichernButton")->isEnabled());

        tippe(*e, "Edit1", "1");
        finde<QComboBox>(*e, "ComboBox1")->setCurrentIndex(0);
        tippe(*e, "Edit2", "12");
        tippe(*e, "Edit7", "1");
        klicke(*e, "SpeichernButton");
        // Six clubs play ten matchdays. The first typed digit still names a valid matchday; the
        // second one makes it 11 and has to switch the pairing box off again.
        tippe(*e, "Edit1", "11");
        EXPECT_FALSE(finde<QComboBox>(*e, "ComboBox1")->isEnabled()) << "a matchday beyond the season";
        e->reject();
    });
    klicke(liste, "HinzufuegenButton");
    ASSERT_EQ(hinzufuegen.treffer(), 1);
    // The file is expected in order of the matches, not of entry. This check makes sure that s1,
    // which was entered second, really belongs in front.
    ASSERT_LT(s1.Spielnummer, s3.Spielnummer);
    EXPECT_EQ(saisonDatei('V').toHex(),
              (satz(1, s1, {12, 0, 0, 0, 0, 1}) + satz(3, s3, {0, 0, 0, 1, 0, 0})).toHex());
    QApplication::processEvents();
    ASSERT_TRUE(grid->isVisible());
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("   1."));
    // Columns 2 to 4 hold the home club's counts and 6 to 8 the away club's: the 12 yellows stand
    // in column 2, the away red in column 8 and the second yellow of the next row in column 7.
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral(" 12"));
    EXPECT_EQ(grid->Cells(8, 1), QStringLiteral("   1"));
    EXPECT_EQ(grid->Cells(7, 2), QStringLiteral("   1"));
    EXPECT_TRUE(finde<QPushButton>(liste, "VereinButton")->isEnabled());

    grid->SetRow(2);
    ModalHelfer<TSaisonVerwarnungenVereinAdd> aendern([&](TSaisonVerwarnungenVereinAdd* e) {
        EXPECT_EQ(e->windowTitle(), QStringLiteral("Vereins bezogene Verwarnungen ändern"));
        EXPECT_EQ(finde<QLineEdit>(*e, "Edit6")->text(), QStringLiteral("1"));
        EXPECT_TRUE(finde<QPushButton>(*e, "SpeichernButton")->isEnabled()) << "its own match";
        // Moves the record onto the match of matchday 1, which is taken, and then back to its own,
        // where saving must be possible again.
        tippe(*e, "Edit1", "1");
        finde<QComboBox>(*e, "ComboBox1")->setCurrentIndex(0);
        EXPECT_FALSE(finde<QPushButton>(*e, "SpeichernButton")->isEnabled()) << "match 1/1 has a record";
        tippe(*e, "Edit1", "3");
        finde<QComboBox>(*e, "ComboBox1")->setCurrentIndex(1);
        tippe(*e, "Edit6", "2");
        klicke(*e, "SpeichernButton");
    });
    klicke(liste, "AendernButton");
    ASSERT_EQ(aendern.treffer(), 1);
    // Skips the first 14 bytes, the record of matchday 1, and compares the changed one behind it.
    EXPECT_EQ(saisonDatei('V').mid(14).toHex(), satz(3, s3, {0, 0, 0, 2, 0, 0}).toHex());

    QApplication::processEvents();
    grid->SetRow(1);
    klicke(liste, "LoeschenButton");
    // The prepared yes is given here, and the record of matchday 3 moves to the start of the file.
    EXPECT_EQ(meldungen.letzterText(), "Sollen die Verwarnungen für den ausgewählten Rekord \r" +
                                           VereinsName(s1.HeimVerein) + " - " + VereinsName(s1.GastVerein) +
                                           "\rwirklich gelöscht werden ?");
    EXPECT_EQ(saisonDatei('V').toHex(), satz(3, s3, {0, 0, 0, 2, 0, 0}).toHex());

    ModalHelfer<TSaisonVerwarnungenVereinDetail> ansicht([&](TSaisonVerwarnungenVereinDetail* d) {
        auto* vereine = finde<QComboBox>(*d, "ComboBox1");
        EXPECT_EQ(vereine->count(), 6);
        const int index = vereine->findText(VereinsName(s3.GastVerein));
        vereine->setCurrentIndex(index);
        // Setting the index from code does not emit activated, the signal Qt sends for a user's
        // choice, so the test emits it itself.
        emit vereine->activated(index);
        auto* g = finde<TMyStringGrid>(*d, "MyStringGrid1");
        EXPECT_TRUE(g->isVisible());
        ASSERT_EQ(g->RowCount(), 2);
        EXPECT_EQ(g->Cells(0, 1), QStringLiteral("   3."));
        EXPECT_EQ(g->Cells(1, 1), VereinsName(s3.HeimVerein));
        // The chosen club played away, yet its second yellows stand in column 3: this view shows
        // the club's own counts beside the opponent, whichever side it was on.
        EXPECT_EQ(g->Cells(3, 1), QStringLiteral("   2"));
        d->reject();
    });
    klicke(liste, "VereinButton");
    EXPECT_EQ(ansicht.treffer(), 1);
    liste.close();
}

}  // namespace
