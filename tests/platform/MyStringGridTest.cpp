/*
 * Checks TMyStringGrid, a Qt table addressed as column then row, in a numbering where the fixed
 * row and column count as cells 0. Qt's own calls (item, model index, currentRow) start behind the
 * fixed part and take the row first, so many checks translate between the two. The first tests
 * work on the stored texts, while later ones show the grid, grab it as an image and look at single
 * pixels, or send it mouse and key events. Expected sizes are derived from the metrics of the font
 * in use, so they hold for whichever font is installed.
 */
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>

#include "platform/MyStringGrid.h"
#include "support/Schriftgroesse.h"
#include "support/TestDateien.h"

namespace {

QString name(int c, int r) { return QStringLiteral("%1/%2").arg(c).arg(r); }

// Gives each cell a text that names its own place, so a text that ends up elsewhere shows where it
// came from. The loops run over the current counts: set the grid's size first, or cells added
// later stay empty.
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
        // Fixed cells live in the headers, not in the table's items: with one fixed row and one
        // fixed column, the grid of 4 by 3 leaves Qt 3 columns and 2 rows.
        EXPECT_EQ(g.columnCount(), 4 - f.festeSpalten);
        EXPECT_EQ(g.rowCount(), 3 - f.festeZeilen);
        fuelle(g);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 3; ++r) EXPECT_EQ(g.Cells(c, r), name(c, r));
        // The last valid cell is (3, 2). Reading one column or one row further yields an empty
        // text.
        EXPECT_EQ(g.Cells(4, 0), QString());
        EXPECT_EQ(g.Cells(0, 3), QString());
        // Qt's first item is the first cell behind the fixed part: with one fixed row and no fixed
        // column it holds "0/1".
        EXPECT_EQ(g.item(0, 0)->text(), name(f.festeSpalten, f.festeZeilen));
        if (f.festeZeilen) {
            EXPECT_EQ(g.horizontalHeaderItem(0)->text(), name(f.festeSpalten, 0));
        }
        if (f.festeSpalten) {
            EXPECT_EQ(g.verticalHeaderItem(0)->text(), name(0, f.festeZeilen));
        }

        // Flips both settings on a filled grid, so {1, 0} becomes {0, 1}. Texts have to move
        // between headers and items while the total counts stay 4 and 3.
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
    // Two columns of two rows are stored as 3 * 3 = 9 entries. Cell (c, r) stands at index c * 3 +
    // r, so "1/0" is entry 3; each column ends in a blank, and a whole blank column follows.
    const QStringList erwartet{"0/0", "0/1", "", "1/0", "1/1", "", "", "", ""};
    EXPECT_EQ(g.ZellenListe(), erwartet);

    TMyStringGrid kopie;
    kopie.SetFixedRows(1);
    kopie.SetColCount(2);
    kopie.SetRowCount(2);
    // The list carries no dimensions of its own, so the copy gets its size before the list is
    // loaded.
    kopie.SetzeZellenListe(erwartet);
    for (int c = 0; c < 2; ++c)
        for (int r = 0; r < 2; ++r) EXPECT_EQ(kopie.Cells(c, r), name(c, r));
}

// A filled grid of 3 columns and 4 rows with a fixed row and a fixed column, for tests that
// compare the pixels of a grabbed image with the expected colours.
class GitterBild : public ::testing::Test {
protected:
    void SetUp() override {
        erwarteEchteSchrift();
        g.SetFixedRows(1);
        g.SetFixedCols(1);
        g.SetColCount(3);
        g.SetRowCount(4);
        g.SetDefaultRowHeight(20);
        g.RichteEin(TMyStringGrid::Layout{{6, 14, 14}, 0});
        fuelle(g);
    }
    // The colour in the middle of the right part of a cell, where no text is drawn.
    QColor farbe(const QImage& bild, int aCol, int aRow) {
        // The image shows the whole widget, so the sum starts inside the frame and counts the
        // fixed row and column like the others. It finds the right cell only while the grid is not
        // scrolled.
        int x = g.frameWidth();
        for (int c = 0; c < aCol; ++c) x += g.ColWidths(c);
        int y = g.frameWidth();
        for (int r = 0; r < aRow; ++r) y += g.RowHeights(r);
        return bild.pixelColor(x + g.ColWidths(aCol) - 8, y + g.RowHeights(aRow) / 2);
    }
    TMyStringGrid g;
};

TEST_F(GitterBild, TheOwnerGivesBrushAndFontOfEveryCellBeforeItIsDrawn) {
    // Collects the cells in the order they are asked for. A cell may occur more than once if the
    // grid is painted again, so the check below only looks for presence.
    std::vector<std::pair<int, int>> gefragt;
    QColor startPinsel;
    g.OnCellBrushFont = [&](TMyStringGrid* sender, int c, int r, QBrush& brush, TMyStringGrid::ZellSchrift& font) {
        EXPECT_EQ(sender, &g);
        gefragt.emplace_back(c, r);
        // Must come before the assignments below: it keeps the brush as the handler receives it,
        // which is expected to be the palette's base colour already.
        if (c == 2 && r == 1) startPinsel = brush.color();
        if (r == 2) brush = QBrush(Qt::red);
        if (c == 1 && r == 3) {
            brush = QBrush(QColor(0, 128, 128));
            font.farbe = Qt::white;
            font.font.setBold(true);
        }
    };
    g.show();
    // Grabbing paints the grid and so runs the handler. What the handler recorded can be checked
    // only after this line.
    const QImage bild = g.grab().toImage();
    EXPECT_EQ(startPinsel, g.palette().base().color());
    EXPECT_EQ(farbe(bild, 1, 2), QColor(Qt::red));
    EXPECT_EQ(farbe(bild, 2, 2), QColor(Qt::red));
    EXPECT_EQ(farbe(bild, 1, 3), QColor(0, 128, 128));
    EXPECT_EQ(farbe(bild, 2, 1), g.palette().base().color());
    // The handler leaves the fixed row alone, so it keeps the button colour, although the handler
    // is asked about it too.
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
    // The text "1/1" is drawn at the cell's left.
    int dunkel = 0;
    // The top left corner of cell (1, 1), behind the frame, the fixed column and the fixed row.
    const int x0 = g.frameWidth() + g.ColWidths(0);
    const int y0 = g.frameWidth() + g.RowHeights(0);
    for (int y = y0; y < y0 + g.RowHeights(1); ++y)
        for (int x = x0; x < x0 + 30; ++x) dunkel += qGray(bild.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dunkel, 5);
}

TEST(MyStringGrid, SizesFollowTheFontAndRowsAreShownUpToTheLimitThenScroll) {
    struct Fall {
        int punkte, zeilen;
        bool rollt;
    };
    // The limit of 19 set below includes the fixed row: 19 rows are still shown whole, and the
    // twentieth brings the scroll bar.
    for (const Fall f : {Fall{9, 10, false}, Fall{9, 19, false}, Fall{9, 20, true}, Fall{12, 19, false},
                         Fall{12, 40, true}}) {
        SCOPED_TRACE(std::to_string(f.punkte) + " pt, " + std::to_string(f.zeilen) + " rows");
        const Schriftgroesse schrift(f.punkte);
        TMyStringGrid g;
        g.SetFixedRows(1);
        g.SetColCount(3);
        g.SetRowCount(f.zeilen);
        g.SetDefaultRowHeight(20);
        g.RichteEin(TMyStringGrid::Layout{{8, 30, 22}, 19});
        const QFontMetrics fm(g.font());
        // A column holds its characters between the cell's margins.
        EXPECT_EQ(g.ColWidths(0), int(std::ceil(8 * fm.averageCharWidth())) + 4);
        // With an average character 7 pixels wide, 30 characters take 210 pixels and the margins
        // 4, so the column is 214 wide.
        EXPECT_EQ(g.ColWidths(1), int(std::ceil(30 * fm.averageCharWidth())) + 4);
        // Descenders ("SpVgg") are not cut: a row is at least as high as the font with its margins.
        for (int r = 0; r < g.RowCount(); ++r) EXPECT_GE(g.RowHeights(r), fm.height() + 4);
        // The default height is a lower bound: a font 15 high needs 19 and gets 20, a font 21 high
        // gets 25.
        EXPECT_EQ(g.RowHeights(1), std::max(20, fm.height() + 4));

        QWidget fenster;
        auto* layout = new QVBoxLayout(&fenster);
        // Without margins the grid fills the window, which lets the checks after the resize
        // compare the two sizes directly.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(&g);
        fenster.show();
        EXPECT_EQ(g.height(), g.sizeHint().height());
        const int sichtbar = f.rollt ? 19 : f.zeilen;
        // The viewport does not include the fixed row, which is a header. At the limit of 19 it
        // shows 18 rows.
        EXPECT_EQ(g.viewport()->height(), (sichtbar - 1) * g.RowHeights(1));
        EXPECT_EQ(g.verticalScrollBar()->isVisible(), f.rollt);
        EXPECT_EQ(g.horizontalScrollBar()->isVisible(), false);

        fenster.resize(fenster.width() + 100, fenster.height() + 200);
        // The layout hands the new size on through events, so these must run before the sizes are
        // compared.
        QApplication::processEvents();
        EXPECT_EQ(g.height(), fenster.height()) << "the grid grows with its window";
        EXPECT_EQ(g.width(), fenster.width());
        // The layout made the grid a child of the window. Both are on the stack and the window is
        // destroyed first, so it would delete the grid, which is then destroyed a second time. The
        // grid has to be detached before the scope ends.
        layout->removeWidget(&g);
        g.setParent(nullptr);
    }
}

// A grid hidden until its rows are filled, shown in a window already on screen (a window that
// computes once it is shown): the window takes the size its contents want once laid out, not the
// size of the moment the grid was shown and not laid out yet, when it asked for room for a
// scroll bar under its columns.
TEST(MyStringGrid, AGridShownInAnOpenWindowGivesItTheSizeOfItsSettledContents) {
    for (const int punkte : {9, 12}) {
        SCOPED_TRACE(std::to_string(punkte) + " pt");
        const Schriftgroesse schrift(punkte);
        QWidget fenster;
        auto* layout = new QVBoxLayout(&fenster);
        auto* kopf = new QLineEdit(QStringLiteral("Kopf"), &fenster);
        auto* g = new TMyStringGrid(&fenster);
        g->SetFixedRows(1);
        g->SetColCount(4);
        g->SetRowCount(2);
        g->RichteEin(TMyStringGrid::Layout{{30, 6, 6, 6}, 21});
        // An explicit hide keeps the grid hidden when its window is shown; otherwise it would
        // appear along with its parent.
        g->hide();
        layout->addWidget(kopf);
        // The alignment keeps the layout from stretching the grid across the window, so its width
        // can equal its own size hint.
        layout->addWidget(g, 0, Qt::AlignHCenter);
        layout->addStretch(1);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));

        // The rows grow from 2 to 9 while the grid is hidden, so the open window has to find a new
        // size once the grid appears.
        g->SetRowCount(9);
        fuelle(*g);
        g->show();
        g->PasseGroesseAn();
        // Lets the pending layout work finish; the checks are about the settled sizes, not those
        // right after the show.
        QApplication::processEvents();
        EXPECT_EQ(g->width(), g->sizeHint().width());
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        EXPECT_EQ(fenster.size(), fenster.sizeHint()) << "room left under the grid";
    }
}

TEST(MyStringGrid, ATextFitsWhenWhatShowsOfItLiesBetweenTheCellsMargins) {
    TMyStringGrid g;
    g.SetColCount(1);
    g.SetRowCount(1);
    const QFontMetrics fm(g.font());
    const int rand = 4;  // both margins
    struct Fall {
        const char* text;
        Qt::Alignment ausrichtung;
        int breite;  // the column's width
        bool passt;
    };
    const int jahr = fm.horizontalAdvance(QStringLiteral("2002"));
    const int ab = fm.horizontalAdvance(QStringLiteral("ab"));
    // Widths come from the measured texts, so the cases hold for any font. If "2002" is 28 wide,
    // it fits a column of 32 and no longer one of 31, whichever way it is aligned.
    const Fall faelle[] = {
        {"2002", Qt::AlignLeft, jahr + rand, true},
        {"2002", Qt::AlignLeft, jahr + rand - 1, false},
        {"2002", Qt::AlignRight, jahr + rand - 1, false},
        {"2002", Qt::AlignHCenter, jahr + rand - 1, false},
        // Blanks that pad a text may fall outside the cell on the side it is not aligned to ...
        {"ab     ", Qt::AlignLeft, ab + rand, true},
        {"     ab", Qt::AlignRight, ab + rand, true},
        {"   ab   ", Qt::AlignHCenter, ab + rand + 1, true},  // one pixel for the halves of an odd rest
        // ... but on the other side they push the text out of it.
        {"ab     ", Qt::AlignRight, ab + rand, false},
        {"     ab", Qt::AlignLeft, ab + rand, false},
        {"", Qt::AlignLeft, 1, true},
        {"   ", Qt::AlignRight, 1, true},
    };
    // One grid serves all cases, so each sets text, alignment and width anew.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string("\"") + f.text + "\" in " + std::to_string(f.breite) + " px");
        g.SetCells(0, 0, QString::fromLatin1(f.text));
        g.SetSpaltenAusrichtung(0, f.ausrichtung);
        g.SetColWidths(0, f.breite);
        EXPECT_EQ(g.TextPasst(0, 0), f.passt);
    }

    // The font the owner gives a cell is the one that has to fit.
    const QString text = QStringLiteral("Mönchengladbach");
    g.SetCells(0, 0, text);
    g.SetSpaltenAusrichtung(0, Qt::AlignLeft);
    // Exactly wide enough for the regular font, so the wider bold text set by the handler below no
    // longer fits.
    g.SetColWidths(0, fm.horizontalAdvance(text) + rand);
    EXPECT_TRUE(g.TextPasst(0, 0));
    g.OnCellBrushFont = [](TMyStringGrid*, int, int, QBrush&, TMyStringGrid::ZellSchrift& schrift) {
        schrift.font.setBold(true);
    };
    // The grid has never been shown, so TextPasst has to ask the handler itself instead of relying
    // on an earlier paint.
    EXPECT_FALSE(g.TextPasst(0, 0));
}

TEST(MyStringGrid, AColumnAsWideAsItsTextsLeavesTheGridLineItsPixel) {
    // The view draws a cell below the fixed row a pixel narrower than its column (the grid line),
    // and lays a text out at fractions of a pixel: both are room the column must give.
    TMyStringGrid g;
    g.SetColCount(1);
    g.SetRowCount(3);
    g.SetFixedRows(1);
    const QString text = QStringLiteral("Mönchengladbach");
    const int rand = 4;  // both margins
    g.SetCells(0, 0, QStringLiteral("Verein"));
    g.SetCells(0, 1, text);
    g.SetCells(0, 2, QStringLiteral(" Aktiv"));
    // Rounded up, since a text 101.3 wide needs 102 whole pixels. With the margins and the grid
    // line the column is then 107 wide, and 106 once the line is switched off.
    const int textBreite = static_cast<int>(std::ceil(QFontMetricsF(g.font()).horizontalAdvance(text)));
    g.SpalteNachInhalt(0, 40);
    EXPECT_EQ(g.ColWidths(0), textBreite + rand + 1);
    g.setShowGrid(false);
    g.SpalteNachInhalt(0, 40);
    EXPECT_EQ(g.ColWidths(0), textBreite + rand) << "without grid lines";
}

TEST(MyStringGrid, ColumnsAlignTheirTextsAndARowIsFilledFromAList) {
    TMyStringGrid g;
    g.SetFixedRows(1);
    g.SetColCount(3);
    g.SetRowCount(3);
    g.RichteEin(TMyStringGrid::Layout{{12, 12, 12}, 0});
    // Four texts for three columns: the last one has no cell and is dropped.
    g.FuelleZeile(0, {QStringLiteral("Verein"), QStringLiteral("Tore"), QStringLiteral("Punkte"),
                      QStringLiteral("zu viel")});
    // The last argument is the column to start at, so column 0 of this row stays empty.
    g.FuelleZeile(1, {QStringLiteral("1"), QStringLiteral("1")}, 1);
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Verein"));
    EXPECT_EQ(g.Cells(2, 0), QStringLiteral("Punkte"));
    EXPECT_EQ(g.Cells(3, 0), QString());
    EXPECT_EQ(g.Cells(0, 1), QString());
    EXPECT_EQ(g.Cells(1, 1), QStringLiteral("1"));
    EXPECT_EQ(g.Cells(2, 1), QStringLiteral("1"));

    g.SetSpaltenAusrichtung(1, Qt::AlignRight);
    EXPECT_EQ(g.SpaltenAusrichtung(1), Qt::AlignRight);
    EXPECT_EQ(g.SpaltenAusrichtung(2), Qt::AlignLeft);
    g.show();
    const QImage bild = g.grab().toImage();
    // Dark pixels of the text "1" in the left and the right half of a cell of row 1.
    const auto haelften = [&](int aCol) {
        // visualRect counts from the viewport, the image from the widget's corner; the shift adds
        // the frame and the header. Model row 0 is row 1 of the grid because of the fixed row.
        const QRect zelle = g.visualRect(g.model()->index(0, aCol)).translated(g.viewport()->pos());
        int links = 0, rechts = 0;
        for (int y = zelle.top(); y <= zelle.bottom(); ++y)
            for (int x = zelle.left(); x <= zelle.right(); ++x)
                if (qGray(bild.pixel(x, y)) < 128) (x < zelle.center().x() ? links : rechts)++;
        return std::pair{links, rechts};
    };
    EXPECT_EQ(haelften(1).first, 0);
    EXPECT_GT(haelften(1).second, 0);
    EXPECT_GT(haelften(2).first, 0);
    EXPECT_EQ(haelften(2).second, 0);
}

TEST(MyStringGrid, ASelectedRowStaysReadableWhateverColoursItsOwnerGives) {
    TMyStringGrid g;
    g.SetFixedRows(1);
    g.SetColCount(2);
    g.SetRowCount(4);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.RichteEin(TMyStringGrid::Layout{{12, 12}, 0});
    for (int r = 1; r < 4; ++r) g.FuelleZeile(r, {QStringLiteral("SpVgg"), QStringLiteral("WWWW")});
    // The view writes its rows in the selection's own colour.
    const QColor zeilenfarbe = g.palette().color(QPalette::Highlight);
    // The worst case for a selected row: text in the very colour of the selection's background
    // would vanish in it.
    g.OnCellBrushFont = [&](TMyStringGrid*, int, int aRow, QBrush&, TMyStringGrid::ZellSchrift& schrift) {
        if (aRow > 0) schrift.farbe = zeilenfarbe;
    };
    g.show();
    g.SetRow(2);
    const QImage bild = g.grab().toImage();
    // Row 2 of the grid is model row 1, and its second column holds "WWWW", whose broad letters
    // leave many pixels to count.
    const QRect zelle = g.visualRect(g.model()->index(1, 1)).translated(g.viewport()->pos());
    int text = 0;
    for (int y = zelle.top(); y <= zelle.bottom(); ++y)
        for (int x = zelle.left(); x <= zelle.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c != g.palette().color(QPalette::Highlight)) ++text;
        }
    // Makes the count below meaningful: the cell's background must really be the selection's
    // colour, or every pixel of it would pass for text.
    EXPECT_EQ(bild.pixelColor(zelle.right() - 2, zelle.center().y()), g.palette().color(QPalette::Highlight));
    EXPECT_GT(text, 10) << "the text of the selected row is visible on the selection";
}

TEST(MyStringGrid, SelectingACellReportsItInTheGridsNumbering) {
    TMyStringGrid g;
    g.SetFixedRows(1);
    g.SetColCount(3);
    g.SetRowCount(5);
    g.setSelectionBehavior(QAbstractItemView::SelectRows);
    g.RichteEin(TMyStringGrid::Layout{{7, 7, 7}, 0});
    g.show();
    QSignalSpy gewaehlt(&g, &TMyStringGrid::SelectCell);
    // Model row 2 is row 3 of the grid, one further because of the fixed row. The signal reports
    // the column first, then the row.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(2, 1)).center());
    ASSERT_EQ(gewaehlt.size(), 1);
    EXPECT_EQ(gewaehlt[0][0].toInt(), 1);
    EXPECT_EQ(gewaehlt[0][1].toInt(), 3);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 1);
    // The way back: row 1 of the grid is the table's row 0.
    g.SetRow(1);
    EXPECT_EQ(g.currentRow(), 0);
}

TEST(MyStringGrid, AListIsReadAndChosenRowByRow) {
    TMyStringGrid g;
    // Sets up three columns, four rows and a fixed row in one call. There are only two captions,
    // so the third stays empty.
    g.RichteListeEin(3, 4, {QStringLiteral("Liga"), QStringLiteral("Saison")});
    EXPECT_EQ(g.FixedRows(), 1);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.RowCount(), 4);
    EXPECT_EQ(g.Cells(0, 0), QStringLiteral("Liga"));
    EXPECT_EQ(g.Cells(1, 0), QStringLiteral("Saison"));
    EXPECT_EQ(g.Cells(2, 0), QString());
    fuelle(g);
    g.RichteEin(TMyStringGrid::Layout{{7, 7, 7}, 0});
    g.show();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(1, 1)).center());
    // Three selected cells in a grid of three columns: the click on one cell took its whole row.
    EXPECT_EQ(g.selectionModel()->selectedIndexes().size(), 3) << "the whole row";
    // A click with Ctrl would add a second row if the list allowed several.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, g.visualRect(g.model()->index(2, 0)).center());
    EXPECT_EQ(g.selectionModel()->selectedRows().size(), 1) << "one row at a time";
    // A double click and a typed key are the usual ways to open an editor in a Qt view. The row
    // clicked is row 3 of the grid, whose text is compared below.
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.model()->index(2, 0)).center());
    QTest::keyClick(g.viewport(), Qt::Key_X);
    EXPECT_EQ(g.Cells(0, 3), name(0, 3)) << "no cell is edited";
    EXPECT_EQ(g.findChild<QLineEdit*>(), nullptr) << "no editor opened";
}

}  // namespace
