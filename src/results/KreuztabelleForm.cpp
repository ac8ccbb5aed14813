/*
 * Shows the cross table in a grid that is filled when the window first appears. FormActivate
 * refreshes the heading, loads the ball picture and calculates the matrix, then ZeigeMatrix copies
 * texts and crests into the grid and reveals it. The grid's two callbacks add what text cannot
 * carry: red for ruled results, and the pictures in the headings and on the diagonal. Printing and
 * text export work on the same calculated matrix, so they show the state the window shows.
 */
#include "results/KreuztabelleForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/BildLookups.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "results/KreuztabelleReport.h"
#include "shell/Ansichtskopf.h"
#include "shell/Druckausgabe.h"

namespace {

// Draws the picture into the cell, scaled to the cell's height, at the left or centred.
void zeichneBild(QPainter& painter, const QRect& rect, const QPixmap& bild, bool zentriert) {
    // A club without a readable crest has a null picture here; its cell keeps its text alone.
    if (bild.isNull()) return;
    // Leaves a pixel free on every side and keeps the proportions. A 40 x 20 picture in a 30 x 22
    // cell is scaled into 28 x 20, becomes 28 x 14 and sits 4 pixels below the top.
    const QSize groesse = bild.size().scaled(rect.size() - QSize(2, 2), Qt::KeepAspectRatio);
    const int x = zentriert ? rect.left() + (rect.width() - groesse.width()) / 2 : rect.left() + 1;
    painter.drawPixmap(QRect(QPoint(x, rect.top() + (rect.height() - groesse.height()) / 2), groesse), bild);
}

}  // namespace

TKreuztabelle::TKreuztabelle(QWidget* eltern) : ErstesZeigen(eltern) {
    setObjectName(QStringLiteral("Kreuztabelle"));
    setWindowTitle(QStringLiteral("Kreuztabelle"));
    Knopfleiste::hilfeTaste(this, hilfe::Kreuztabelle);

    ligaKopf_ = new Ansichtskopf(this, {.textName = QStringLiteral("LabelLiga"),
                                        .flaggenName = QStringLiteral("FlaggenPanel")});

    QFont fett = font();
    fett.setBold(true);
    auto* gruppe = new QGroupBox(this);
    gruppe->setObjectName(QStringLiteral("GroupBox1"));
    headline_ = new QLabel(QStringLiteral("Kreuztabelle"), gruppe);
    headline_->setObjectName(QStringLiteral("LabelHeadline"));
    headline_->setFont(fett);
    headline_->setStyleSheet(QStringLiteral("color: blue;"));
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(QStringLiteral("MyStringGrid1"));
    grid_->RichteListeEin();
    grid_->setWordWrap(false);
    // A small font, so that 24 clubs fit a screen of 1024 pixels.
    QFont klein = grid_->font();
    // At least one point smaller than the grid's own font and at most 8: 9 gives 8, 12 gives 8, 8
    // gives 7.
    klein.setPointSizeF(std::min(8.0, klein.pointSizeF() - 1));
    grid_->setFont(klein);
    // Stays hidden until ZeigeMatrix has set size and contents.
    grid_->hide();
    sportgericht_ = new QLabel(SportgerichtHinweis, gruppe);
    sportgericht_->setObjectName(QStringLiteral("SportgerichtMsg"));
    sportgericht_->hide();
    info2_ = new QLabel(gruppe);
    info2_->setObjectName(QStringLiteral("LabelInfoMsg2"));
    info2_->setAlignment(Qt::AlignCenter);
    info2_->hide();
    info1_ = new QLabel(gruppe);
    info1_->setObjectName(QStringLiteral("LabelInfoMsg1"));
    info1_->setAlignment(Qt::AlignCenter);
    info1_->hide();
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(headline_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(sportgericht_, 0, Qt::AlignHCenter);
    gruppenLayout->addWidget(info2_);
    gruppenLayout->addWidget(info1_);
    gruppenLayout->addStretch(1);

    drucken_ = new QPushButton(QStringLiteral("&Drucken"), this);
    drucken_->setObjectName(QStringLiteral("DruckenButton"));
    drucken_->setAutoDefault(false);
    abbrechen_ = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen_->setObjectName(QStringLiteral("AbbrechenButton"));
    abbrechen_->setAutoDefault(false);
    connect(drucken_, &QPushButton::clicked, this, &TKreuztabelle::DruckenClick);
    connect(abbrechen_, &QPushButton::clicked, this, &QDialog::reject);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(drucken_);
    knoepfe->addWidget(abbrechen_);
    knoepfe->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaKopf_);
    layout->addWidget(gruppe, 1);
    layout->addLayout(knoepfe);
    // The window takes the size of the grid once it is filled.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The colour hangs on the star in the cell text, not on the matrix, so ZellText has to keep
    // appending it to ruled results.
    grid_->OnCellBrushFont = [](TMyStringGrid* sender, int aCol, int aRow, QBrush&, TMyStringGrid::ZellSchrift& s) {
        if (sender->Cells(aCol, aRow).contains(u'*')) s.farbe = Qt::red;
    };
    // Painting indexes wappen_ with the matrix's row count, so both must change together: after a
    // new BerechneMatrix, ZeigeMatrix has to run before the grid is painted again. The diagonal is
    // tested first and gets the ball; row 0 and column 0 get the crests.
    grid_->OnDrawCell = [this](TMyStringGrid*, int aCol, int aRow, QPainter& painter, const QRect& rect) {
        const int n = matrix_.Anzahl();
        if (aRow >= 1 && aRow <= n && aCol == aRow) {
            zeichneBild(painter, rect, ball_, true);
        } else if (aCol == 0 && aRow >= 1 && aRow <= n) {
            zeichneBild(painter, rect, wappen_[static_cast<std::size_t>(aRow)], false);
        } else if (aRow == 0 && aCol >= 1 && aCol <= n) {
            zeichneBild(painter, rect, wappen_[static_cast<std::size_t>(aCol)], true);
        }
    };
    beimErstenZeigen(Zeitpunkt::Nachher, [this] { FormActivate(); });
}

// The ball and the matrix must be ready before ZeigeMatrix, which sizes the grid from the matrix
// and makes it visible.
void TKreuztabelle::FormActivate() {
    ligaKopf_->aktualisiere();
    ball_ = LadeBitmap(QStringLiteral("BALL"));
    matrix_.BerechneMatrix();
    ZeigeMatrix();
}

void TKreuztabelle::ZeigeMatrix() {
    const int n = matrix_.Anzahl();
    // Empties old crests and makes room for indices 1 to n; index 0 stays unused as in the matrix.
    wappen_.assign(static_cast<std::size_t>(n) + 1, QPixmap());
    grid_->SetColCount(n + 1);
    grid_->SetRowCount(n + 1);
    grid_->SetFixedRows(1);
    grid_->SetFixedCols(1);
    for (int i = 1; i <= n; ++i) {
        const TKreuztabellenZeile& z = matrix_.HoleZeile(i);
        if (!z.WappenPfad.isEmpty()) wappen_[static_cast<std::size_t>(i)] = LadeTransparentesBitmap(z.WappenPfad);
        const bool mitWappen = !wappen_[static_cast<std::size_t>(i)].isNull();
        // A crest that cannot be read counts as none.
        grid_->SetCells(0, i, mitWappen ? matrix_.ZeilenKopf(i) : matrix_.DruckZeilenKopf(i));
        // A column with a crest gets no number, because the picture is drawn centred over that
        // cell.
        grid_->SetCells(i, 0, mitWappen ? QString() : Kreuztabelle::SpaltenKopf(i));
        // The grid takes the column first, the matrix the row: home club i stands in grid row i,
        // away club k in column k.
        for (int k = 1; k <= n; ++k) grid_->SetCells(k, i, matrix_.ZellText(i, k));
    }
    // Left alignment is needed for the blanks that ZellText puts before one-digit home goals; they
    // line up the colons.
    grid_->SetSpaltenAusrichtung(0, Qt::AlignLeft);
    for (int k = 1; k <= n; ++k) grid_->SetSpaltenAusrichtung(k, Qt::AlignLeft);
    // Beyond 22 clubs the columns narrow so that 24 fit the window: a result keeps its room,
    // its padding blanks may not.
    QList<double> breiten{n <= 22 ? 27.0 : 25.0};
    // In total 22 clubs take 27 + 22 * 6 = 159 units, while 24 clubs take just 25 + 24 * 5 = 145.
    for (int k = 1; k <= n; ++k) breiten.push_back(n <= 22 ? 6.0 : 5.0);
    grid_->RichteEin({breiten, 0});
    grid_->show();
    sportgericht_->setVisible(matrix_.Markiert());

    const QStringList hinweise = matrix_.Rueckzugshinweise();
    // The first club's note stands in the lower label, the others above it in info2_.
    info1_->setVisible(!hinweise.isEmpty());
    if (!hinweise.isEmpty()) info1_->setText(hinweise.first());
    // Hinweise() is in reverse order, so the first club comes last and is cut off here. With notes
    // A, B, C it gives C, B, A; the upper label shows C and B, the lower one A. The lower bound 0
    // matters because mid() reads a length of -1 as "up to the end".
    const QStringList weitere = Hinweise().mid(0, std::max<qsizetype>(0, hinweise.size() - 1));
    info2_->setVisible(!weitere.isEmpty());
    info2_->setText(weitere.join(u'\n'));
}

// Reverses slot order so that the first club's note ends up lowest; the printout receives this
// same order.
QStringList TKreuztabelle::Hinweise() const {
    QStringList oben;
    const QStringList hinweise = matrix_.Rueckzugshinweise();
    for (auto it = hinweise.crbegin(); it != hinweise.crend(); ++it) oben.push_back(*it);
    return oben;
}

// Both outputs use the matrix from the first showing and the league text from the heading; nothing
// is calculated again. The printout gets the notes from Hinweise(), while the text export reverses
// them itself.
void TKreuztabelle::DruckenClick() {
    DruckeOderSchreibe(this, {.titel = QStringLiteral("Kreuztabelle ausgeben"),
                              .lage = QPageLayout::Landscape,
                              .einheit = report::Einheit::ZehntelMm,
                              .bericht =
                                  [&](report::Report& bericht) {
                                      BaueKreuztabelleReport(bericht, matrix_, ligaKopf_->text()->text(), Hinweise());
                                  },
                              .textdatei = [&] { return matrix_.Export(ligaKopf_->text()->text()); },
                              .vorschau = true});
}
