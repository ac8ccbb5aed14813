/*
 * Checks that LadeQtUebersetzung reaches the texts Qt supplies itself: the Cancel button of a
 * print dialog has to read "Abbrechen".
 */
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/Uebersetzung.h"

namespace {

TEST(Uebersetzung, QtsPrintDialogSpeaksGerman) {
    // Ends the test here when the translation is missing, so the button text is not blamed for it.
    ASSERT_TRUE(LadeQtUebersetzung()) << "Qt's German translation (qt6-translations-l10n) is not installed";
    EXPECT_TRUE(LadeQtUebersetzung()) << "a second call keeps the translation";
    QPrinter drucker;
    QPrintDialog dialog(&drucker);
    dialog.show();
    auto* knoepfe = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(knoepfe, nullptr);
    ASSERT_NE(knoepfe->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    dialog.reject();
}

}  // namespace
