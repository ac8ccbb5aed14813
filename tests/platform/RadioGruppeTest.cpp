/*
 * Checks that RadioGruppe keeps index, buttons and change signal in step, whether the choice comes
 * from code or from a click, and that -1 means no choice.
 */
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/RadioGruppe.h"

namespace {

TEST(RadioGruppe, ItemsAreChosenByIndexAndNoneCanBeChosenAgain) {
    RadioGruppe g(QStringLiteral("Ausgabe"));
    g.fuegeHinzu(QStringLiteral("Drucker"), QStringLiteral("DruckerRadio"));
    g.fuegeHinzu(QStringLiteral("Datei"), QStringLiteral("DateiRadio"));
    EXPECT_EQ(g.title(), QStringLiteral("Ausgabe"));
    EXPECT_EQ(g.anzahl(), 2);
    EXPECT_EQ(g.knopf(1)->text(), QStringLiteral("Datei"));
    EXPECT_EQ(g.knopf(1)->objectName(), QStringLiteral("DateiRadio"));
    EXPECT_EQ(g.knopf(2), nullptr);
    EXPECT_EQ(g.ItemIndex(), -1);

    QSignalSpy geaendert(&g, &RadioGruppe::ItemIndexGeaendert);
    g.SetItemIndex(0);
    EXPECT_EQ(g.ItemIndex(), 0);
    g.show();
    QTest::mouseClick(g.knopf(1), Qt::LeftButton, {}, QPoint(8, g.knopf(1)->height() / 2));
    EXPECT_EQ(g.ItemIndex(), 1);
    EXPECT_FALSE(g.knopf(0)->isChecked());
    // One signal for SetItemIndex(0) and one for the click, the latter carrying the new index 1.
    ASSERT_EQ(geaendert.size(), 2);
    EXPECT_EQ(geaendert[1][0].toInt(), 1);

    g.SetItemIndex(-1);
    EXPECT_EQ(g.ItemIndex(), -1);
    EXPECT_FALSE(g.knopf(1)->isChecked());
    // Only 0 and 1 exist, so 5 chooses nothing and the index stays -1.
    g.SetItemIndex(5);
    EXPECT_EQ(g.ItemIndex(), -1);

    g.setEnabled(false);
    EXPECT_FALSE(g.knopf(0)->isEnabled());
}

}  // namespace
