#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "platform/MyStringGrid.h"
#include "support/TestDateien.h"

namespace {

QString name(int c, int r) { return QStringLiteral("%1/%2").arg(c).arg(r); }

void fuelle(TMyStringGrid& g) {
    for (int c = 0; c < g.ColCount(); ++c)
        for (int r = 0; r < g.RowCount(); ++r) g.SetCells(c, r, name(c, r));
}

TEST(MyStringGrid, CellsIncludeTheFixedRowAndColumnAndSurviveTheirChange) {
    struct Fall {
        int festeZeilen, festeSpalten;
    };
    for (const Fall f : {Fall{0, 0}, Fall{1, 0}, Fall{0, 1}, Fall{1, 1}}) {
        TMyStringGrid g;
        g.SetFixedRows(f.festeZeilen);
        g.SetFixedCols(f.festeSpalten);
        g.SetColCount(4);
        g.SetRowCount(3);
        EXPECT_EQ(g.ColCount(), 4);
        EXPECT_EQ(g.RowCount(), 3);
        EXPECT_EQ(g.columnCount(), 4 - f.festeSpalten);
        EXPECT_EQ(g.rowCount(), 3 - f.festeZeilen);
        fuelle(g);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(g.Cells(c, r), name(c, r));
        EXPECT_EQ(g.Cells(4, 0), QString());
        EXPECT_EQ(g.Cells(0, 3), QString());
        EXPECT_EQ(g.item(0, 0)->text(), name(f.festeSpalten, f.festeZeilen));
        if (f.festeZeilen) {
            EXPECT_EQ(g.horizontalHeaderItem(0)->text(), name(f.festeSpalten, 0));
        }
        if (f.festeSpalten) {
            EXPECT_EQ(g.verticalHeaderItem(0)->text(), name(0, f.festeZeilen));
        }

        g.SetFixedRows(1 - f.festeZeilen);
        g.SetFixedCols(1 - f.festeSpalten);
        EXPECT_EQ(g.ColCount(), 4);
        EXPECT_EQ(g.RowCount(), 3);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(g.Cells(c, r), name(c, r));
    }
}

TEST(MyStringGrid, StoredCellListRunsColumnByColumnOneBeyondTheGrid) {
    TMyStringGrid g;
    g.SetFixedRows(1);
    g.SetColCount(2);
    g.SetRowCount(2);
    fuelle(g);
    const QStringList erwartet{"0/0", "0/1", "", "1/0", "1/1", "", "", "", ""};
    EXPECT_EQ(g.ZellenListe(), erwartet);

    TMyStringGrid kopie;
    kopie.SetFixedRows(1);
    kopie.SetColCount(2);
    kopie.SetRowCount(2);
    kopie.SetzeZellenListe(erwartet);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_EQ(kopie.Cells(c, r), name(c, r));
}

class GitterBild : public ::testing::Test {
protected:
    void SetUp() override {
        erwarteEchteSchrift();
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        g.SetColCount(3);
        g.SetRowCount(4);
        g.SetDefaultRowHeight(20);
        g.RichteEin(TMyStringGrid::Layout{{40, 100, 100}, 0});
        fuelle(g);
    }
    // The colour in the middle of the right part of a cell, where no text is drawn.
    QColor farbe(const QImage& bild, int aCol, int aRow) {
        int x = g.frameWidth();
        for (int c = 0; c < aCol; ++c) x += g.ColWidths(c);
        int y = g.frameWidth();
        for (int r = 0; r < aRow; ++r) y += g.RowHeights(r);
        return bild.pixelColor(x + g.ColWidths(aCol) - 8, y + g.RowHeights(aRow) / 2);
    }
    TMyStringGrid g;
};

TEST_F(GitterBild, TheOwnerGivesBrushAndFontOfEveryCellBeforeItIsDrawn) {
    std::vector<std::pair<int, int>> gefragt;
    QColor startPinsel;
    g.OnCellBrushFont = [&](TMyStringGrid* sender, int c, int r, QBrush& brush, TMyStringGrid::ZellSchrift& font) {
        EXPECT_EQ(sender, &g);
        gefragt.emplace_back(c, r);
        if (c == 2 && r == 1) startPinsel = brush.color();
        if (r == 2) brush = QBrush(Qt::red);
        if (c == 1 && r == 3) {
            brush = QBrush(QColor(0, 128, 128));
            font.farbe = Qt::white;
            font.font.setBold(true);
        }
    };
    g.show();
    const QImage bild = g.grab().toImage();
    EXPECT_EQ(startPinsel, g.palette().base().color());
    EXPECT_EQ(farbe(bild, 1, 2), QColor(Qt::red));
    EXPECT_EQ(farbe(bild, 2, 2), QColor(Qt::red));
    EXPECT_EQ(farbe(bild, 1, 3), QColor(0, 128, 128));
    EXPECT_EQ(farbe(bild, 2, 1), g.palette().base().color());
    EXPECT_EQ(farbe(bild, 1, 0), g.palette().button().color());
    for (const auto& zelle : {std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 3}, std::pair{2, 3}})
        EXPECT_NE(std::find(gefragt.begin(), gefragt.end(), zelle), gefragt.end())
            << zelle.first << "," << zelle.second;
}

TEST_F(GitterBild, WithoutAHandlerItDrawsLikeAPlainStringGrid) {
    g.show();
    const QImage bild = g.grab().toImage();
    EXPECT_EQ(farbe(bild, 1, 1), g.palette().base().color());
    EXPECT_EQ(farbe(bild, 2, 0), g.palette().button().color());
    // The text "1/1" is drawn at the cell's top left.
    int dunkel = 0;
    const int x0 = g.frameWidth() + 40;
    const int y0 = g.frameWidth() + 20;
    for (int y = y0; y < y0 + 20; ++y)
        for (int x = x0; x < x0 + 30; ++x) dunkel += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dunkel, 5);
}

TEST(MyStringGrid, LayoutShowsRowsUpToTheLimitThenScrolls) {
    const TMyStringGrid::Layout bei96{{55, 200, 150}, 19};
    const TMyStringGrid::Layout sonst{{72, 240, 188}, 23};
    struct Fall {
        int zeilen;
        bool rollt;
    };
    for (const Fall f : {Fall{10, false}, Fall{19, false}, Fall{20, true}, Fall{40, true}}) {
        TMyStringGrid g;
        g.SetFixedRows(1);
        g.SetColCount(3);
        g.SetRowCount(f.zeilen);
        g.SetDefaultRowHeight(20);
        g.RichteEin(bei96, sonst);
        g.show();
        ASSERT_TRUE(TMyStringGrid::Ist96Dpi(&g));
        EXPECT_EQ(g.ColWidths(0), 55);
        EXPECT_EQ(g.ColWidths(2), 150);
        EXPECT_EQ(g.verticalScrollBarPolicy(), f.rollt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        const int sichtbar = f.rollt ? 19 : f.zeilen;
        EXPECT_EQ(g.viewport()->height(), (sichtbar - 1) * 20);
        EXPECT_EQ(g.horizontalHeader()->height(), 20);
        EXPECT_EQ(g.viewport()->width(), 405);
    }
}

TEST(MyStringGrid, SelectingACellReportsItInTheGridsNumbering) {
    TMyStringGrid g;
    g.SetFixedRows(1);
    g.SetColCount(3);
    g.SetRowCount(5);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.RichteEin(TMyStringGrid::Layout{{50, 50, 50}, 0});
    g.show();
    QSignalSpy gewaehlt(&g, &TMyStringGrid::SelectCell);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(2, 1)).center());
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt[0][0].toInt(), 1);
    EXPECT_EQ(gewaehlt[0][1].toInt(), 3);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 1);
    g.SetRow(1);
    EXPECT_EQ(g.currentRow(), 0);
}

}  // namespace
