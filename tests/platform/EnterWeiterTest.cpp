/*
 * Checks that Return and the keypad's Enter move the focus on from the fields given to an
 * EnterWeiter, while a field left out still lets the key press the dialog's OK button. A click
 * counter on OK tells the two outcomes apart.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/EnterWeiter.h"
#include "platform/Knopfleiste.h"

namespace {

TEST(EnterWeiter, ReturnAndEnterInAWatchedFieldMoveOnInsteadOfPressingOk) {
    QDialog fenster;
    auto* name = new QLineEdit(&fenster);
    auto* vorname = new QLineEdit(&fenster);
    auto* frei = new QLineEdit(&fenster);
    auto* knoepfe = new Knopfleiste(&fenster);
    int okGeklickt = 0;
    QObject::connect(knoepfe->ok(), &QPushButton::clicked, [&okGeklickt] { ++okGeklickt; });
    auto* layout = new QVBoxLayout(&fenster);
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(vorname), static_cast<QWidget*>(frei),
                       static_cast<QWidget*>(knoepfe)})
        layout->addWidget(w);
    // The third field is left out on purpose: it is the next stop after the last watched one and
    // the counterexample at the end.
    new EnterWeiter(&fenster, {name, vorname});
    fenster.show();
    QApplication::setActiveWindow(&fenster);

    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Meier"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(vorname->hasFocus());
    EXPECT_EQ(name->text(), QStringLiteral("Meier")) << "other keys reach the field";
    // The keypad's Enter is a key code of its own, apart from Return.
    QTest::keyClick(vorname, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(frei->hasFocus());
    EXPECT_EQ(okGeklickt, 0);

    QTest::keyClick(frei, Qt::Key_Return);
    EXPECT_EQ(okGeklickt, 1) << "a field not watched leaves Enter to the dialog";
}

}  // namespace
