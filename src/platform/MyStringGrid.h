#pragma once
// The string grid of the list views. Cells are addressed as in a classic string grid: column
// and row from 0, the fixed (heading) row and column included; the fixed row is the table's
// horizontal header and the fixed column its vertical header, so both stay in place while the
// rows scroll. Before a cell is drawn the grid asks its owner for the brush and font
// (`OnCellBrushFont`), so views can colour rows and cells; `OnDrawCell` may then draw over the
// cell (pictures).
//
// Views lay their grids out in two fixed layouts, one for 96-dpi screens and one for other
// resolutions: column widths and the number of rows shown before the grid scrolls.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <functional>

class TMyStringGrid : public QTableWidget {
    Q_OBJECT

public:
    // The font of a cell with its colour.
    struct ZellSchrift {
        QFont font;
        QColor farbe;
    };
    using TCellBrushFontEvent =
        std::function<void(TMyStringGrid* sender, int aCol, int aRow, QBrush& brush, ZellSchrift& font)>;
    using TDrawCellEvent =
        std::function<void(TMyStringGrid* sender, int aCol, int aRow, QPainter& painter, const QRect& rect)>;

    // One of the two layouts of a grid.
    struct Layout {
        QList<int> spaltenBreiten;  // from column 0, the fixed column included
        int maxZeilen = 0;          // rows shown (the fixed row included) before the grid scrolls; 0: all
    };

    explicit TMyStringGrid(QWidget* eltern = nullptr);

    TCellBrushFontEvent OnCellBrushFont;
    TDrawCellEvent OnDrawCell;

    int ColCount() const;
    void SetColCount(int anzahl);
    int RowCount() const;
    void SetRowCount(int anzahl);
    int FixedRows() const { return festeZeilen_; }
    void SetFixedRows(int anzahl);  // 0 or 1
    int FixedCols() const { return festeSpalten_; }
    void SetFixedCols(int anzahl);  // 0 or 1

    // Empty outside the grid; texts written outside it are dropped.
    QString Cells(int aCol, int aRow) const;
    void SetCells(int aCol, int aRow, const QString& text);

    int ColWidths(int aCol) const;
    void SetColWidths(int aCol, int breite);
    int RowHeights(int aRow) const;
    void SetRowHeights(int aRow, int hoehe);
    void SetDefaultRowHeight(int hoehe);

    // The current cell in the grid's numbering; -1 when there is none.
    int Row() const;
    int Col() const;
    void SetRow(int aRow);

    // The cell texts as one list, column by column, for columns 0 to ColCount and rows 0 to
    // RowCount (one column and one row beyond the grid, which give empty texts), and back in
    // the same order.
    QStringList ZellenListe() const;
    void SetzeZellenListe(const QStringList& liste);

    // True on a 96-dpi screen.
    static bool Ist96Dpi(const QWidget* fenster);
    // Column widths and row limit of the screen's layout, then the size for the rows.
    void RichteEin(const Layout& bei96Dpi, const Layout& sonst);
    void RichteEin(const Layout& layout);
    // Makes the grid as large as its rows and columns, up to the row limit; beyond it the
    // grid shows that many rows and a vertical scroll bar.
    void PasseGroesseAn();

    // Draws one cell: the brush and font (asked from `OnCellBrushFont`), the text, then
    // `OnDrawCell`.
    void ZeichneZelle(QPainter& painter, const QRect& rect, int aCol, int aRow, bool fest, bool gewaehlt);

signals:
    // The current cell changed to (aCol, aRow), in the grid's numbering.
    void SelectCell(int aCol, int aRow);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    class Kopf;
    class Zeichner;

    QTableWidgetItem* zelle(int aCol, int aRow) const;
    QTableWidgetItem* neueZelle(int aCol, int aRow);
    void ordneFesteNeu(int zeilen, int spalten);

    int festeZeilen_ = 0;
    int festeSpalten_ = 0;
    QString ecke_;
    int maxZeilen_ = 0;
};
