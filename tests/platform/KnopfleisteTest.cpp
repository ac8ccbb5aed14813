/*
 * Checks the button bar of a dialog: which button Enter presses, how cancel and Escape close,
 * where the buttons stand, and how F1 and the help button reach the help. Most cases build the
 * small Dialog below, show it and drive it with simulated keys and clicks, counting the presses of
 * OK. The bar only reports OK, while its cancel button rejects the dialog by itself. The last case
 * uses the bar's other mode, in which Enter is kept away from the buttons beside OK.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "platform/Knopfleiste.h"
#include "support/HilfeAttrappe.h"

namespace {

struct Dialog {
    QDialog fenster;
    // Members are initialised in the order of their declaration, so the buttons are made as OK,
    // delete, cancel. The order check further down relies on this, and fenster must stay the first
    // member because the bar is built on it.
    Knopfleiste* knoepfe = new Knopfleiste(&fenster);
    QPushButton* ok = knoepfe->ok();
    QPushButton* loeschen = knoepfe->knopf(QStringLiteral("Löschen"), QStringLiteral("LoeschenButten"));
    QPushButton* abbruch = knoepfe->abbruch();
    int okGeklickt = 0;

    Dialog() {
        auto* layout = new QVBoxLayout(&fenster);
        layout->addStretch();
        layout->addWidget(knoepfe);
        // Keeps the dialog at the size its layout asks for, so a width read later is the layout's
        // wish and not a leftover from an earlier resize.
        layout->setSizeConstraint(QLayout::SetFixedSize);
        QObject::connect(ok, &QPushButton::clicked, [this] { ++okGeklickt; });
    }
};

TEST(Knopfleiste, OkIsTheDefaultAndDecidesItselfCancelAndEscapeReject) {
    Dialog d;
    EXPECT_EQ(d.ok->text(), QStringLiteral("&OK"));
    EXPECT_EQ(d.ok->objectName(), QStringLiteral("OkButton"));
    EXPECT_EQ(d.abbruch->text(), QStringLiteral("&Abbruch"));
    EXPECT_EQ(d.abbruch->objectName(), QStringLiteral("AbbruchButton"));
    EXPECT_TRUE(d.ok->isDefault());
    EXPECT_FALSE(d.abbruch->isDefault());

    d.fenster.show();
    // The key goes to the dialog and not to the button: QDialog itself passes Enter on to its
    // default button.
    QTest::keyClick(&d.fenster, Qt::Key_Return);
    EXPECT_EQ(d.okGeklickt, 1);
    EXPECT_TRUE(d.fenster.isVisible()) << "OK leaves closing to the dialog";

    QTest::mouseClick(d.abbruch, Qt::LeftButton);
    EXPECT_FALSE(d.fenster.isVisible());
    EXPECT_EQ(d.fenster.result(), QDialog::Rejected);

    d.fenster.show();
    QTest::keyClick(&d.fenster, Qt::Key_Escape);
    EXPECT_FALSE(d.fenster.isVisible());
    EXPECT_EQ(d.okGeklickt, 1);
}

TEST(Knopfleiste, ButtonsStayInTheirOrderAtTheRightWithoutStretching) {
    Dialog d;
    d.fenster.setWindowTitle(QStringLiteral("Saison Restprogramm ausgeben, eine lange Überschrift"));
    d.fenster.show();
    EXPECT_LT(d.ok->x(), d.loeschen->x());
    EXPECT_LT(d.loeschen->x(), d.abbruch->x());
    EXPECT_EQ(d.ok->width(), d.ok->sizeHint().width());
    EXPECT_EQ(d.abbruch->width(), d.abbruch->sizeHint().width());
    EXPECT_GT(d.ok->x(), d.knoepfe->width() / 3) << "right-aligned";
    // The gap at the right edge is measured against a button's height, which grows with font and
    // style as the margins may.
    EXPECT_LE(d.knoepfe->width() - d.abbruch->geometry().right(), d.abbruch->height());
}

TEST(Knopfleiste, TheDialogIsAsWideAsItsCaptionNeeds) {
    Dialog d;
    d.fenster.show();
    const int schmal = d.fenster.width();
    const QString titel = QStringLiteral("Saison Restprogramm ausgeben und noch viel mehr dazu");
    d.fenster.setWindowTitle(titel);
    // The layout reacts to a change through posted events, so these have to run before the new
    // width is read.
    QApplication::processEvents();
    EXPECT_GT(d.fenster.width(), schmal);
    EXPECT_GE(d.fenster.width(), d.fenster.fontMetrics().horizontalAdvance(titel));
}

TEST(Knopfleiste, HelpButtonAndF1ShowTheHelp) {
    HilfeAttrappe hilfe;
    Dialog d;
    QPushButton* hilfeKnopf = d.knoepfe->hilfe(9100);
    EXPECT_EQ(hilfeKnopf->text(), QStringLiteral("&Hilfe"));
    EXPECT_EQ(hilfeKnopf->objectName(), QStringLiteral("HilfeButton"));
    d.fenster.show();
    QApplication::setActiveWindow(&d.fenster);
    QTest::mouseClick(hilfeKnopf, Qt::LeftButton);
    EXPECT_EQ(hilfe.kontext(), 9100);
    hilfe.schliesse();
    QApplication::setActiveWindow(&d.fenster);
    // QApplication::focusWidget is null when no window is active; the key then goes to the dialog
    // itself.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &d.fenster, Qt::Key_F1);
    EXPECT_EQ(hilfe.kontext(), 9100);
    EXPECT_TRUE(d.fenster.isVisible());
}

TEST(Knopfleiste, InAViewWhoseListsTakeEnterOnlyOkIsPressedByIt) {
    // Run with and without an OK button: Enter must press OK where there is one and otherwise
    // nothing at all.
    for (const bool mitOk : {true, false}) {
        QDialog fenster;
        auto* knoepfe = new Knopfleiste(&fenster, Knopfleiste::Enter::NurOk);
        QPushButton* ok = mitOk ? knoepfe->ok() : nullptr;
        QPushButton* drucken = knoepfe->knopf(QStringLiteral("&Drucken"), QStringLiteral("DruckenButton"));
        QPushButton* hilfe = knoepfe->hilfe(9100);
        QPushButton* zurueck = knoepfe->abbruch(QStringLiteral("&Zurück"), QStringLiteral("ZurueckButton"));
        int okGeklickt = 0;
        int gedruckt = 0;
        if (ok) QObject::connect(ok, &QPushButton::clicked, [&okGeklickt] { ++okGeklickt; });
        QObject::connect(drucken, &QPushButton::clicked, [&gedruckt] { ++gedruckt; });
        auto* layout = new QVBoxLayout(&fenster);
        layout->addWidget(knoepfe);
        for (QPushButton* k : {drucken, hilfe, zurueck})
            EXPECT_FALSE(k->autoDefault()) << k->objectName().toStdString();
        if (ok) {
            EXPECT_TRUE(ok->isDefault() && ok->autoDefault());
        }

        fenster.show();
        QApplication::setActiveWindow(&fenster);
        // In a QDialog an autoDefault button that has the focus is pressed by Enter. Putting the
        // focus on this button shows that the mode switches that off.
        drucken->setFocus();
        QTest::keyClick(drucken, Qt::Key_Return);
        EXPECT_EQ(gedruckt, 0) << "the button with the focus";
        EXPECT_EQ(okGeklickt, mitOk ? 1 : 0);
        EXPECT_TRUE(fenster.isVisible());
    }
    QDialog gewoehnlich;
    // The counterpart: without the mode argument a further button keeps Qt's autoDefault.
    EXPECT_TRUE((new Knopfleiste(&gewoehnlich))->knopf(QStringLiteral("&Drucken"), QStringLiteral("D"))->autoDefault());
}

}  // namespace
