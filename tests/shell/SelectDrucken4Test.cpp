/*
 * Tests the season range dialog TSelectDrucken4 on two levels. The first tests call the static
 * functions of TSelectDrucken4Logik directly for page counts and range checks; the later ones show
 * the dialog, change its combo boxes and read the labels and result fields. The sort mode, the
 * seasons per page and the season list are set before show(), which picks the starting range from
 * them. The last test covers opening the help by button and by F1.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "shell/AusgabeDialogAttrappe.h"
#include "shell/Klicken.h"
#include "shell/SelectDrucken4Form.h"
#include "shell/SelectDrucken4Logik.h"
#include "support/HilfeAttrappe.h"

namespace {

using Logik = TSelectDrucken4Logik;

TEST(SelectDrucken4, PageCountRoundsHalvesToEvenAndIsAtLeastOne) {
    struct Fall {
        int differenz, proSeite, seiten;
    };
    // The expected values fit the quotient plus one half, rounded with halves going to the even
    // number, and at least 1. For 20 and 10 that is 2.5, giving 2; for 30 and 10 it is 3.5, giving
    // 4; for 0 it is 0.5, raised from 0 to 1. Zero seasons per page gives 1 instead of a division.
    const Fall faelle[] = {
        {0, 10, 1},  {5, 10, 1},  {9, 10, 1},  {10, 10, 2}, {15, 10, 2}, {20, 10, 2},
        {21, 10, 3}, {30, 10, 4}, {40, 10, 4}, {3, 1, 4},   {2, 1, 2},   {7, 0, 1},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Logik::Seitenanzahl(f.differenz, f.proSeite), f.seiten) << f.differenz << "/" << f.proSeite;
}

TEST(SelectDrucken4, RangeAgainstTheSortOrderSetsTheChangedBoxBack) {
    struct Fall {
        int modus, ab, bis;
        bool abGeaendert;
        int erwAb, erwBis;
        const char* text;
        int seiten;
        bool piep;
    };
    // Mode 1 wants ab not below bis, mode 2 the opposite. On a violation the changed box takes the
    // other one's value: 3 and 8 in mode 1 become 8 and 8 if ab was changed, otherwise 3 and 3,
    // with a beep. The range is then a single season, so the old text stays and one page is
    // counted. Two equal boxes keep the text as well, but without a beep.
    const Fall faelle[] = {
        {1, 20, 0, true, 20, 0, "absteigend sortiert", 2, false},
        {1, 15, 5, false, 15, 5, "absteigend sortiert", 2, false},
        {1, 3, 8, true, 8, 8, "vorher", 1, true},
        {1, 3, 8, false, 3, 3, "vorher", 1, true},
        {2, 0, 10, true, 0, 10, "aufsteigend sortiert", 2, false},
        {2, 9, 4, false, 9, 9, "vorher", 1, true},
        {2, 9, 4, true, 4, 4, "vorher", 1, true},
        {2, 6, 6, true, 6, 6, "vorher", 1, false},
    };
    for (const Fall& f : faelle) {
        const auto b = Logik::Pruefe(f.modus, f.ab, f.bis, f.abGeaendert, QStringLiteral("vorher"), 10);
        EXPECT_EQ(b.ab, f.erwAb);
        EXPECT_EQ(b.bis, f.erwBis);
        EXPECT_EQ(b.sortText, QString::fromUtf8(f.text));
        EXPECT_EQ(b.seiten, f.seiten);
        EXPECT_EQ(b.piep, f.piep);
    }
}

QStringList saisons(int n) {
    QStringList l;
    // The second year is cut to two digits and padded with a zero, so 1980 gives 1980/81 and 1999
    // gives 1999/00.
    for (int j = 1980; j < 1980 + n; ++j) l << QStringLiteral("%1/%2").arg(j).arg((j + 1) % 100, 2, 10, QChar(u'0'));
    return l;
}

TEST(SelectDrucken4, ShowingSetsTheRangeBySortModeAndOkGivesTheSeasons) {
    struct Fall {
        int modus;
        int erwAb, erwBis;
        const char* text;
    };
    // With 21 seasons the range spans the whole list, from index 20 down to 0 in mode 1 and from 0
    // up to 20 in mode 2. The distance is 20 both times, hence 2 pages.
    const Fall faelle[] = {{1, 20, 0, "absteigend sortiert"}, {2, 0, 20, "aufsteigend sortiert"}};
    for (const Fall& f : faelle) {
        AusgabeDialogAttrappe attrappe;
        attrappe.druckWahlen = {{true, 2, false, 0, 0}};
        TSelectDrucken4 dlg;
        dlg.SortModus = f.modus;
        dlg.SaisonsProSeite = 10;
        dlg.SetzeSaisons(saisons(21));
        dlg.show();
        auto* ab = finde<QComboBox>(dlg, "AbSaisonComboBox");
        auto* bis = finde<QComboBox>(dlg, "BisSaisonComboBox");
        EXPECT_EQ(ab->currentIndex(), f.erwAb);
        EXPECT_EQ(bis->currentIndex(), f.erwBis);
        EXPECT_EQ(finde<QLabel>(dlg, "SortierLabel")->text(), QString::fromUtf8(f.text));
        EXPECT_EQ(finde<QLabel>(dlg, "SeitenLabel")->text(), QStringLiteral("2"));
        klicke(dlg, "OkButton");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.ErsteSaison, saisons(21).at(f.erwAb));
        EXPECT_EQ(dlg.LetzteSaison, saisons(21).at(f.erwBis));
        EXPECT_EQ(dlg.Kopien, 2);
    }
}

TEST(SelectDrucken4, ChangingABoxRecountsAndARefusedChangeIsSetBack) {
    AusgabeDialogAttrappe attrappe;
    attrappe.druckWahlen = {{false, 1, false, 0, 0}};
    TSelectDrucken4 dlg;
    dlg.SortModus = 1;
    dlg.SaisonsProSeite = 10;
    dlg.SetzeSaisons(saisons(21));
    dlg.show();
    auto* ab = finde<QComboBox>(dlg, "AbSaisonComboBox");
    auto* bis = finde<QComboBox>(dlg, "BisSaisonComboBox");
    // The other box still stands at 0, so the distance is 10 and two pages remain.
    ab->setCurrentIndex(10);
    EXPECT_EQ(finde<QLabel>(dlg, "SeitenLabel")->text(), QStringLiteral("2"));
    // Index 15 lies above ab at 10, which descending order forbids. The box goes back to 10, the
    // distance becomes 0 and the count drops to one page.
    bis->setCurrentIndex(15);
    EXPECT_EQ(bis->currentIndex(), 10);
    EXPECT_EQ(finde<QLabel>(dlg, "SeitenLabel")->text(), QStringLiteral("1"));
    EXPECT_EQ(finde<QLabel>(dlg, "SortierLabel")->text(), QStringLiteral("absteigend sortiert"));
    klicke(dlg, "OkButton");
    EXPECT_TRUE(dlg.isVisible());
    // A cancelled print dialog must leave the season fields unfilled.
    EXPECT_TRUE(dlg.ErsteSaison.isEmpty());
}

TEST(SelectDrucken4, HelpButtonAndF1ShowTheHelp) {
    HilfeAttrappe hilfe;
    TSelectDrucken4 dlg;
    dlg.SetzeSaisons({QStringLiteral("2002/03"), QStringLiteral("2001/02")});
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    klicke(dlg, "HilfeButton");
    EXPECT_EQ(hilfe.kontext(), 9100);
    hilfe.schliesse();
    // The dialog is made active again after the help closes, because F1 goes to the application's
    // focus widget, which has to lie in this dialog.
    QApplication::setActiveWindow(&dlg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(hilfe.kontext(), 9100);
    EXPECT_TRUE(dlg.isVisible());
}

}  // namespace
