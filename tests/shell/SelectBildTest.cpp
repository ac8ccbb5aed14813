/*
 * Checks the picture chooser at two levels: the static helpers that list a folder, pick the
 * preselected row and turn a file name into a picture name, and the dialog built on them. Folder,
 * preset name and description are set on the dialog before show(), which fills the list; OK writes
 * the chosen name back into BildName, empty when nothing is selected. The fixture supplies a
 * temporary folder of pictures and the current league, which the dialog reads from the global
 * LigaControl for its heading.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "core/TLigaControl.h"
#include "shell/Klicken.h"
#include "shell/SelectBildForm.h"
#include "shell/SelectBildLogik.h"

namespace {

class SelectBildTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Bayern.BMP", "aachen.jpg", "Bayern.jpg", "Dortmund.bmp"}) {
            // Dortmund is 60 pixels wide and the others 40, so the width of the shown pixmap tells
            // which picture was loaded.
            QImage bild(name[0] == 'D' ? 60 : 40, 30, QImage::Format_RGB32);
            bild.fill(Qt::blue);
            ASSERT_TRUE(bild.save(dir.filePath(QString::fromLatin1(name)),
                                  QByteArray(name).toLower().endsWith(".jpg") ? "JPG" : "BMP"));
        }
        // A file that is no picture and must not be listed.
        QFile notiz(dir.filePath(QStringLiteral("notiz.txt")));
        ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
        ClearLigaControl();
        LigaControl.LigaName.setQ(QStringLiteral("1. Bundesliga"));
        LigaControl.Saison.setQ(QStringLiteral("2003/04"));
    }
    // LigaControl is global and would otherwise carry this league into later tests.
    void TearDown() override { ClearLigaControl(); }

    QTemporaryDir dir;
};

// The list is sorted without regard to case, and so is the search for a preset name. "bayern" fits
// rows 1 and 2, and the jpg in row 2 wins over the BMP. NONE, an empty name and an unknown one
// give -1, no row.
TEST_F(SelectBildTest, ListsPicturesAndPicksTheJpgBeforeTheBmp) {
    const QStringList dateien = TSelectBildLogik::Bilddateien(dir.path());
    EXPECT_EQ(dateien, (QStringList{"aachen.jpg", "Bayern.BMP", "Bayern.jpg", "Dortmund.bmp"}));
    EXPECT_TRUE(TSelectBildLogik::Bilddateien(dir.filePath(QStringLiteral("fehlt"))).isEmpty());
    EXPECT_TRUE(TSelectBildLogik::Bilddateien(QString()).isEmpty());

    struct Fall {
        const char* name;
        int index;
    };
    for (const Fall& f :
         {Fall{"bayern", 2}, Fall{"Dortmund", 3}, Fall{"AACHEN", 0}, Fall{"Koeln", -1}, Fall{"NONE", -1}, Fall{"", -1}})
        EXPECT_EQ(TSelectBildLogik::Vorauswahl(dateien, QString::fromLatin1(f.name)), f.index) << f.name;
}

// The file name is cut to 80 characters first and then loses its last four: 85 + 4 = 89 becomes
// 80, then 76. "abc" has fewer than four characters, so nothing is left.
TEST_F(SelectBildTest, PictureNameIsTheFileNameCutTo80WithoutItsExtension) {
    EXPECT_EQ(TSelectBildLogik::BildName(QStringLiteral("Bayern.jpg")), QStringLiteral("Bayern"));
    EXPECT_EQ(TSelectBildLogik::BildName(QString(85, u'x') + QStringLiteral(".bmp")), QString(76, u'x'));
    EXPECT_EQ(TSelectBildLogik::BildName(QStringLiteral("abc")), QString());
}

TEST_F(SelectBildTest, PresetNameSelectsItsFileAndOkGivesTheChosenName) {
    TSelectBild dlg;
    dlg.Verzeichnis = dir.path();
    dlg.BildName = QStringLiteral("Dortmund");
    dlg.Beschreibung = QStringLiteral("Borussia Dortmund");
    dlg.show();
    EXPECT_EQ(finde<QLabel>(dlg, "Label1")->text(), QStringLiteral("1. Bundesliga Saison 2003/04"));
    EXPECT_EQ(finde<QLabel>(dlg, "Label2")->text(), QStringLiteral("Borussia Dortmund"));
    EXPECT_EQ(finde<QLabel>(dlg, "Label3")->text(), dir.path());
    auto* liste = finde<QListWidget>(dlg, "FileListBox1");
    auto* bild = finde<QLabel>(dlg, "BildImage");
    ASSERT_EQ(liste->count(), 4);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("Dortmund.bmp"));
    EXPECT_TRUE(bild->isVisible());
    EXPECT_EQ(bild->pixmap().width(), 60);
    EXPECT_FALSE(bild->hasScaledContents());
    // The bitmap gets a mask and the jpg clicked below has none, so transparency must be set anew
    // for each picture.
    EXPECT_FALSE(bild->pixmap().mask().isNull()) << "a crest bitmap is drawn transparent";

    // Item rectangles are in viewport coordinates, so the click has to go to the viewport and not
    // to the list.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(0)).center());
    EXPECT_EQ(bild->pixmap().width(), 40);
    EXPECT_TRUE(bild->pixmap().mask().isNull());
    klicke(dlg, "OkButton");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.BildName, QStringLiteral("aachen"));
    EXPECT_EQ(liste->count(), 0) << "the list is emptied on closing";
}

TEST_F(SelectBildTest, WithoutAMatchingFileNothingIsSelectedAndOkGivesAnEmptyName) {
    TSelectBild dlg;
    // With this title the picture is scaled to its label, while the dialog with its default title
    // shows it unscaled.
    dlg.setWindowTitle(QStringLiteral("Auswahl eines Mannschaftsfoto"));
    dlg.Verzeichnis = dir.path();
    dlg.BildName = QStringLiteral("Koeln");
    dlg.show();
    EXPECT_EQ(finde<QListWidget>(dlg, "FileListBox1")->currentItem(), nullptr);
    EXPECT_FALSE(finde(dlg, "BildImage")->isVisible());
    auto* liste = finde<QListWidget>(dlg, "FileListBox1");
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    EXPECT_TRUE(finde<QLabel>(dlg, "BildImage")->hasScaledContents()) << "a team photo is stretched";
    // Takes the selection back after the click. OK must then return an empty name, neither the
    // clicked picture nor the preset "Koeln".
    liste->setCurrentRow(-1);
    klicke(dlg, "OkButton");
    EXPECT_EQ(dlg.BildName, QString());
}

// A new club without a crest must not get the first crest of the folder: once the window is
// shown and its list has the focus (Qt then makes the first row current), a picture name with
// no file, or none at all, still selects nothing, and OK gives an empty name.
TEST_F(SelectBildTest, NothingIsChosenOnceTheListHasTheFocus) {
    for (const char* name : {"NIX", "", "NONE"}) {
        TSelectBild dlg;
        dlg.Verzeichnis = dir.path();
        dlg.BildName = QString::fromLatin1(name);
        dlg.show();
        dlg.activateWindow();
        // A widget gets the keyboard focus only in an active window, so setFocus() before this
        // point would not reproduce the case.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg)) << name;
        auto* liste = finde<QListWidget>(dlg, "FileListBox1");
        liste->setFocus(Qt::TabFocusReason);
        // Lets pending focus events run, so that anything they would select is there before the
        // checks.
        QApplication::processEvents();
        ASSERT_TRUE(liste->hasFocus()) << name;
        EXPECT_TRUE(liste->selectedItems().isEmpty()) << name;
        EXPECT_FALSE(finde(dlg, "BildImage")->isVisible()) << name;
        klicke(dlg, "OkButton");
        EXPECT_EQ(dlg.result(), QDialog::Accepted) << name;
        EXPECT_EQ(dlg.BildName, QString()) << name;
    }

    // The keys still choose: Down takes the first file.
    TSelectBild dlg;
    dlg.Verzeichnis = dir.path();
    dlg.show();
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    auto* liste = finde<QListWidget>(dlg, "FileListBox1");
    liste->setFocus(Qt::TabFocusReason);
    // Down chooses row 0 and not row 1, although the focus may already have made the first row
    // current: being current doesn't count as chosen.
    QTest::keyClick(liste, Qt::Key_Down);
    EXPECT_TRUE(finde(dlg, "BildImage")->isVisible());
    klicke(dlg, "OkButton");
    EXPECT_EQ(dlg.BildName, QStringLiteral("aachen"));
}

}  // namespace
