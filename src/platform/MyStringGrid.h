#pragma once
// The string grid of the list views. Cells are addressed as in a classic string grid: column
// and row from 0, the fixed (heading) row and column included; the fixed row is the table's
// horizontal header and the fixed column its vertical header, so both stay in place while the
// rows scroll. Before a cell is drawn the grid asks its owner for the brush and font
// (`OnCellBrushFont`), so views can colour rows and cells; `OnDrawCell` may then draw over the
// cell (pictures).
//
// Sizes follow the grid's font: rows are never lower than its text needs, and a view lays its
// grid out in units of the font (the room for text in a column in average character widths, to
// which the grid adds the cell's margins; the number of rows shown before the grid scrolls).
// Inside a layout the grid grows with its window, and its window grows with the grid: when the
// grid is shown or a fill changes the rows it wants, the window takes the size its layout asks
// for (up to 1024 x 768 and the screen), and gives back the room a fill no longer needs.
// While the grid scrolls its rows it is wider by its scroll bar, so that its columns still show.
// Each column may align its texts (numbers to the right); a selected cell is drawn in the
// selection colours, whatever colours the owner gives its row, so that it stays readable.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QSize>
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

    // How a view lays out its grid.
    struct Layout {
        QList<double> spaltenZeichen;  // room for text in average character widths, from column 0
        int maxZeilen = 0;             // rows shown (the fixed row included) before the grid scrolls; 0: all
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
    // Row heights are at least what the font needs (MindestZeilenhoehe).
    void SetRowHeights(int aRow, int hoehe);
    void SetDefaultRowHeight(int hoehe);
    int MindestZeilenhoehe() const;

    // How the texts of column `aCol` are aligned (left unless set); vertically they are centred.
    void SetSpaltenAusrichtung(int aCol, Qt::Alignment ausrichtung);
    Qt::Alignment SpaltenAusrichtung(int aCol) const;

    // The text of the fixed row in column `aCol` is centred and wraps at its blanks (a header of
    // two short lines over a narrow column); give the row the height of its lines.
    void SetKopfUmbruch(int aCol, bool umbruch);

    // Writes `texte` into row `aRow` from column `abSpalte` on; texts beyond the grid are dropped.
    void FuelleZeile(int aRow, const QStringList& texte, int abSpalte = 0);

    // The current cell in the grid's numbering; -1 when there is none.
    int Row() const;
    int Col() const;
    void SetRow(int aRow);

    // The cell texts as one list, column by column, for columns 0 to ColCount and rows 0 to
    // RowCount (one column and one row beyond the grid, which give empty texts), and back in
    // the same order.
    QStringList ZellenListe() const;
    void SetzeZellenListe(const QStringList& liste);

    // A list to read and choose from: whole rows selected, one at a time, no cell edited.
    void RichteListeEin();
    // The same under a fixed row with the captions `titel` (from column 0), `spalten` columns
    // and `zeilen` rows in all, the fixed row included:
    //
    //     grid_->RichteListeEin(4, 2, {QStringLiteral("Liga"), QStringLiteral("Saison")});
    void RichteListeEin(int spalten, int zeilen, const QStringList& titel);

    // Column widths and row limit, then the size for the rows.
    void RichteEin(const Layout& layout);
    // The grid wants to be as large as its rows and columns, up to the row limit; beyond it
    // it shows that many rows and a vertical scroll bar. A window that has grown to its largest
    // size gives it fewer rows.
    void PasseGroesseAn();
    // The rows (the fixed row included) the grid shows before it scrolls; 0: all.
    int MaxZeilen() const { return maxZeilen_; }
    // Column `aCol` as wide as its widest text (the fixed row's included), but no wider than
    // `hoechstens` average characters: a column of remarks or names after a fill. Then the size
    // for the rows.
    void SpalteNachInhalt(int aCol, double hoechstens);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Draws one cell: the brush and font (asked from `OnCellBrushFont`), the text, then
    // `OnDrawCell`.
    void ZeichneZelle(QPainter& painter, const QRect& rect, int aCol, int aRow, bool fest, bool gewaehlt);

    // Whether the text of cell (aCol, aRow) shows whole between the cell's margins, in the font
    // and alignment it is drawn with; blanks that pad it may fall outside. An empty cell fits.
    bool TextPasst(int aCol, int aRow);

signals:
    // The current cell changed to (aCol, aRow), in the grid's numbering.
    void SelectCell(int aCol, int aRow);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    class Kopf;
    class Zeichner;

    QTableWidgetItem* zelle(int aCol, int aRow) const;
    // The width of a column with room for `zeichen` average characters between the cell's
    // margins; none for none.
    int spaltenBreite(double zeichen) const;
    // The brush and font of a cell as its owner colours it.
    void zellFarben(int aCol, int aRow, bool fest, bool gewaehlt, QBrush& brush, ZellSchrift& schrift);
    QTableWidgetItem* neueZelle(int aCol, int aRow);
    bool umbricht(int aCol, int aRow) const;
    void ordneFesteNeu(int zeilen, int spalten);
    // Resizes the shown window to what its layout asks for now; `frei` is the room the grid no
    // longer wants, which the window gives back.
    void passeFensterAn(const QSize& frei);
    // The size `passeFensterAn` gives the window that had the size `anfang`, as its contents are now.
    static QSize fensterGroesseFuer(QWidget* fenster, const QSize& anfang, const QSize& frei);

    int festeZeilen_ = 0;
    int festeSpalten_ = 0;
    QString ecke_;
    int maxZeilen_ = 0;
    QSize groesse_;
    QPointer<QWidget> fenster_;  // the window whose layout requests the grid follows
    bool gedraengt_ = false;  // lower than its rows want
    QList<Qt::Alignment> ausrichtungen_;
    QList<bool> kopfUmbruch_;
};
