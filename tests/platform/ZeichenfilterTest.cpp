/*
 * Types into two line edits of one dialog, of which only the first is handed to the filter, and
 * compares the text that arrives. Digits and the minus sign pass there, while the second field
 * shows that its neighbour stays unfiltered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "platform/Zeichenfilter.h"

namespace {

TEST(Zeichenfilter, AWatchedFieldTakesOnlyTheCharactersItAllows) {
    QDialog fenster;
    auto* punkte = new QLineEdit(&fenster);
    auto* frei = new QLineEdit(&fenster);
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(punkte);
    layout->addWidget(frei);
    new Zeichenfilter(&fenster, {punkte}, [](QChar c) { return c.isDigit() || c == u'-'; });
    fenster.show();
    QApplication::setActiveWindow(&fenster);

    struct Fall {
        const char* getippt;
        const char* steht;
    };
    // Refused characters drop out singly and the rest still arrives: "1,5" loses its comma and
    // leaves "15".
    for (const Fall& f : {Fall{"-3", "-3"}, Fall{"a1 b2", "12"}, Fall{"X", ""}, Fall{"1,5", "15"}}) {
        punkte->clear();
        punkte->setFocus();
        QTest::keyClicks(punkte, QString::fromLatin1(f.getippt));
        EXPECT_EQ(punkte->text(), QString::fromLatin1(f.steht)) << f.getippt;
    }
    // The last case left "15": Backspace makes it "1", Left goes before the 1 and Delete empties
    // the field.
    QTest::keyClick(punkte, Qt::Key_Backspace);
    QTest::keyClick(punkte, Qt::Key_Left);
    QTest::keyClick(punkte, Qt::Key_Delete);
    EXPECT_EQ(punkte->text(), QString()) << "Backspace and the cursor keys pass";

    frei->setFocus();
    QTest::keyClicks(frei, QStringLiteral("a1 b2"));
    EXPECT_EQ(frei->text(), QStringLiteral("a1 b2")) << "a field not watched takes every character";
}

}  // namespace
