/*
 * Tests the TSelectLiga dialog, which lets the user pick one of two leagues. The fixture fills
 * both entries, and each test sets the mode if it needs one, shows the dialog and clicks. The
 * choice is read from Ergebnis, where 0 means none.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>

#include "shell/Klicken.h"
#include "shell/SelectLigaForm.h"
#include "support/MeldungsRecorder.h"

namespace {

class SelectLigaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dlg.Eintrag1.Saison.setQ(QStringLiteral("1991/92"));
        dlg.Eintrag1.LigaName.setQ(QStringLiteral("2. Bundesliga Nord"));
        dlg.Eintrag2.Saison.setQ(QStringLiteral("1991/92"));
        dlg.Eintrag2.LigaName.setQ(QStringLiteral("2. Bundesliga Süd"));
    }
    QString text() { return finde<QLabel>(dlg, "InfoLabel")->text(); }
    // GoogleTest builds a new fixture for each test, so no choice carries over from one test to
    // the next.
    TSelectLiga dlg;
};

TEST_F(SelectLigaTest, TheLabelFollowsTheModeAndTheChoicesAreTheTwoLeagues) {
    struct Fall {
        int modus;
        QString text;
    };
    const Fall faelle[] = {
        {1, QStringLiteral("Bitte wählen Sie die Liga aus, für die die Statistikdaten der \nSaison 1991/92 angezeigt "
                           "werden sollen.")},
        {2, QStringLiteral("Bitte wählen Sie die Liga aus, aus der die Mannschaften angezeigt werden sollen.")},
    };
    // This dialog gets neither mode nor entries and so keeps its built-in text with the
    // placeholder season.
    TSelectLiga entwurf;
    entwurf.show();
    EXPECT_EQ(finde<QLabel>(entwurf, "InfoLabel")->text(),
              QStringLiteral("Bitte wählen Sie die Liga aus, für die die Stastistikdaten der Saison xxxx/xx angezeigt "
                             "werden sollen. "));
    for (const Fall& f : faelle) {
        dlg.Modus = f.modus;
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Auswahl einer Liga"));
        EXPECT_EQ(text(), f.text);
        EXPECT_EQ(finde<QRadioButton>(dlg, "Liga1Radio")->text(), QStringLiteral("2. Bundesliga Nord"));
        EXPECT_EQ(finde<QRadioButton>(dlg, "Liga2Radio")->text(), QStringLiteral("2. Bundesliga Süd"));
        // Hiding makes the next show() a new showing, which is when the text follows the changed
        // mode.
        dlg.hide();
    }
}

TEST_F(SelectLigaTest, OkNeedsAChoiceAndClosesWithTheCancelResult) {
    // The recorder has to exist before OK is clicked without a choice, as that click raises the
    // message.
    MeldungsRecorder rec;
    dlg.Modus = 1;
    dlg.show();
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(rec.texte(), std::vector<QString>{QStringLiteral("Sie müssen eine Liga auswählen.")});
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Information);
    klicke(dlg, "Liga2Radio");
    klicke(dlg, "OkButton");
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.Ergebnis, 2);
    // Even a successful choice closes with Rejected, so callers must look at Ergebnis and not at
    // the dialog result.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    // Cleared by hand here; the check after it concerns only the radio button.
    dlg.Ergebnis = 0;
    dlg.show();
    EXPECT_FALSE(finde<QRadioButton>(dlg, "Liga2Radio")->isChecked()) << "every showing starts without a choice";
}

TEST_F(SelectLigaTest, AbbruchAndTheCloseBoxChooseNothing) {
    dlg.show();
    klicke(dlg, "Liga1Radio");
    klicke(dlg, "AbbruchButton");
    EXPECT_EQ(dlg.result(), TSelectLiga::Abbruch);
    EXPECT_EQ(dlg.Ergebnis, 0);
    dlg.show();
    dlg.close();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.Ergebnis, 0);
}

}  // namespace
