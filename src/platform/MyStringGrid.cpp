#include "platform/MyStringGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/FensterGroesse.h"
#include "platform/Schriftmass.h"

namespace {

// The sizes a string grid starts with, in units of its font.
constexpr double kStandardZeilen = 1.6;
constexpr double kStandardSpaltenZeichen = 9;
// The space between a cell's edge and its text.
constexpr int kRand = 2;

// The width the grid line at a cell's right takes from the cells below the fixed row: the view
// draws such a cell a pixel narrower than its column.
int gitterlinie(const QTableView& gitter) { return gitter.showGrid() ? 1 : 0; }

}  // namespace

// The fixed row (horizontal) or column (vertical), drawn as grid cells.
class TMyStringGrid::Kopf : public QHeaderView {
public:
    Kopf(Qt::Orientation richtung, TMyStringGrid* gitter) : QHeaderView(richtung, gitter), gitter_(gitter) {
        setSectionResizeMode(QHeaderView::Fixed);
        setMinimumSectionSize(1);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int index) const override {
        if (!rect.isValid()) return;
        const bool waagerecht = orientation() == Qt::Horizontal;
        gitter_->ZeichneZelle(*painter, rect, waagerecht ? index + gitter_->FixedCols() : 0,
                              waagerecht ? 0 : index + gitter_->FixedRows(), true, false);
    }

private:
    TMyStringGrid* gitter_;
};

// Draws the cells below and right of the fixed row and column.
class TMyStringGrid::Zeichner : public QStyledItemDelegate {
public:
    explicit Zeichner(TMyStringGrid* gitter) : QStyledItemDelegate(gitter), gitter_(gitter) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        gitter_->ZeichneZelle(*painter, option.rect, index.column() + gitter_->FixedCols(),
                              index.row() + gitter_->FixedRows(), false, option.state & QStyle::State_Selected);
    }

private:
    TMyStringGrid* gitter_;
};

TMyStringGrid::TMyStringGrid(QWidget* eltern) : QTableWidget(eltern) {
    setHorizontalHeader(new Kopf(Qt::Horizontal, this));
    setVerticalHeader(new Kopf(Qt::Vertical, this));
    setItemDelegate(new Zeichner(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the grid, as it leaves every other control.
    setTabKeyNavigation(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const int zeilenhoehe = std::max(schriftmass::zeilen(this, kStandardZeilen), MindestZeilenhoehe());
    const int spaltenbreite = spaltenBreite(kStandardSpaltenZeichen);
    horizontalHeader()->setDefaultSectionSize(spaltenbreite);
    verticalHeader()->setDefaultSectionSize(zeilenhoehe);
    horizontalHeader()->setFixedHeight(zeilenhoehe);
    verticalHeader()->setFixedWidth(spaltenbreite);
    ordneFesteNeu(0, 0);
    for (auto* ecke : findChildren<QAbstractButton*>()) ecke->installEventFilter(this);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int zeile, int spalte, int, int) {
        if (zeile >= 0 && spalte >= 0) emit SelectCell(spalte + festeSpalten_, zeile + festeZeilen_);
    });
}

int TMyStringGrid::ColCount() const { return columnCount() + festeSpalten_; }
int TMyStringGrid::RowCount() const { return rowCount() + festeZeilen_; }

void TMyStringGrid::SetColCount(int anzahl) { setColumnCount(std::max(anzahl - festeSpalten_, 0)); }
void TMyStringGrid::SetRowCount(int anzahl) { setRowCount(std::max(anzahl - festeZeilen_, 0)); }

void TMyStringGrid::SetFixedRows(int anzahl) { ordneFesteNeu(std::clamp(anzahl, 0, 1), festeSpalten_); }
void TMyStringGrid::SetFixedCols(int anzahl) { ordneFesteNeu(festeZeilen_, std::clamp(anzahl, 0, 1)); }

// Moves every text and size to its place under the new number of fixed rows and columns.
void TMyStringGrid::ordneFesteNeu(int zeilen, int spalten) {
    const int spaltenGesamt = ColCount();
    const int zeilenGesamt = RowCount();
    std::vector<QString> texte;
    std::vector<int> breiten;
    std::vector<int> hoehen;
    for (int c = 0; c < spaltenGesamt; ++c) {
        breiten.push_back(ColWidths(c));
        for (int r = 0; r < zeilenGesamt; ++r) texte.push_back(Cells(c, r));
    }
    for (int r = 0; r < zeilenGesamt; ++r) hoehen.push_back(RowHeights(r));

    clear();
    ecke_.clear();
    setRowCount(0);
    setColumnCount(0);
    festeZeilen_ = zeilen;
    festeSpalten_ = spalten;
    horizontalHeader()->setVisible(zeilen > 0);
    verticalHeader()->setVisible(spalten > 0);
    SetColCount(std::max(spaltenGesamt, spalten));
    SetRowCount(std::max(zeilenGesamt, zeilen));
    for (int c = 0; c < spaltenGesamt; ++c) {
        SetColWidths(c, breiten[std::size_t(c)]);
        for (int r = 0; r < zeilenGesamt; ++r) SetCells(c, r, texte[std::size_t(c * zeilenGesamt + r)]);
    }
    for (int r = 0; r < zeilenGesamt; ++r) SetRowHeights(r, hoehen[std::size_t(r)]);
}

QTableWidgetItem* TMyStringGrid::zelle(int aCol, int aRow) const {
    if (aCol < 0 || aRow < 0 || aCol >= ColCount() || aRow >= RowCount()) return nullptr;
    if (aRow < festeZeilen_ && aCol < festeSpalten_) return nullptr;
    if (aRow < festeZeilen_) return horizontalHeaderItem(aCol - festeSpalten_);
    if (aCol < festeSpalten_) return verticalHeaderItem(aRow - festeZeilen_);
    return item(aRow - festeZeilen_, aCol - festeSpalten_);
}

QTableWidgetItem* TMyStringGrid::neueZelle(int aCol, int aRow) {
    if (QTableWidgetItem* z = zelle(aCol, aRow)) return z;
    auto* z = new QTableWidgetItem;
    if (aRow < festeZeilen_)
        setHorizontalHeaderItem(aCol - festeSpalten_, z);
    else if (aCol < festeSpalten_)
        setVerticalHeaderItem(aRow - festeZeilen_, z);
    else
        setItem(aRow - festeZeilen_, aCol - festeSpalten_, z);
    return z;
}

QString TMyStringGrid::Cells(int aCol, int aRow) const {
    if (aCol == 0 && aRow == 0 && festeZeilen_ > 0 && festeSpalten_ > 0) return ecke_;
    const QTableWidgetItem* z = zelle(aCol, aRow);
    return z ? z->text() : QString();
}

void TMyStringGrid::SetCells(int aCol, int aRow, const QString& text) {
    if (aCol < 0 || aRow < 0 || aCol >= ColCount() || aRow >= RowCount()) return;
    if (aRow < festeZeilen_ && aCol < festeSpalten_) {
        ecke_ = text;
        update();
        return;
    }
    neueZelle(aCol, aRow)->setText(text);
    if (aRow < festeZeilen_) horizontalHeader()->viewport()->update();
    if (aCol < festeSpalten_) verticalHeader()->viewport()->update();
}

int TMyStringGrid::ColWidths(int aCol) const {
    return aCol < festeSpalten_ ? verticalHeader()->maximumWidth() : columnWidth(aCol - festeSpalten_);
}

void TMyStringGrid::SetColWidths(int aCol, int breite) {
    if (aCol < 0 || aCol >= ColCount()) return;
    if (aCol < festeSpalten_)
        verticalHeader()->setFixedWidth(breite);
    else
        setColumnWidth(aCol - festeSpalten_, breite);
}

int TMyStringGrid::RowHeights(int aRow) const {
    return aRow < festeZeilen_ ? horizontalHeader()->maximumHeight() : rowHeight(aRow - festeZeilen_);
}

int TMyStringGrid::MindestZeilenhoehe() const { return fontMetrics().height() + 2 * kRand; }

void TMyStringGrid::SetRowHeights(int aRow, int hoehe) {
    if (aRow < 0 || aRow >= RowCount()) return;
    hoehe = std::max(hoehe, MindestZeilenhoehe());
    if (aRow < festeZeilen_)
        horizontalHeader()->setFixedHeight(hoehe);
    else
        setRowHeight(aRow - festeZeilen_, hoehe);
}

void TMyStringGrid::RichteListeEin() {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TMyStringGrid::RichteListeEin(int spalten, int zeilen, const QStringList& titel) {
    SetFixedRows(1);
    SetColCount(spalten);
    SetRowCount(zeilen);
    FuelleZeile(0, titel);
    RichteListeEin();
}

void TMyStringGrid::SetDefaultRowHeight(int hoehe) {
    hoehe = std::max(hoehe, MindestZeilenhoehe());
    verticalHeader()->setDefaultSectionSize(hoehe);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, hoehe);
    horizontalHeader()->setFixedHeight(hoehe);
}

int TMyStringGrid::Row() const { return currentRow() < 0 ? -1 : currentRow() + festeZeilen_; }
int TMyStringGrid::Col() const { return currentColumn() < 0 ? -1 : currentColumn() + festeSpalten_; }

void TMyStringGrid::SetRow(int aRow) { setCurrentCell(aRow - festeZeilen_, std::max(currentColumn(), 0)); }

QStringList TMyStringGrid::ZellenListe() const {
    QStringList liste;
    for (int c = 0; c <= ColCount(); ++c)
        for (int r = 0; r <= RowCount(); ++r) liste << Cells(c, r);
    return liste;
}

void TMyStringGrid::SetzeZellenListe(const QStringList& liste) {
    qsizetype i = 0;
    for (int c = 0; c <= ColCount(); ++c)
        for (int r = 0; r <= RowCount() && i < liste.size(); ++r) SetCells(c, r, liste[i++]);
}

void TMyStringGrid::SetSpaltenAusrichtung(int aCol, Qt::Alignment ausrichtung) {
    if (aCol < 0) return;
    while (ausrichtungen_.size() <= aCol) ausrichtungen_.append(Qt::AlignLeft);
    ausrichtungen_[aCol] = ausrichtung & Qt::AlignHorizontal_Mask;
    viewport()->update();
    horizontalHeader()->viewport()->update();
}

void TMyStringGrid::SetKopfUmbruch(int aCol, bool umbruch) {
    if (aCol < 0) return;
    while (kopfUmbruch_.size() <= aCol) kopfUmbruch_.append(false);
    kopfUmbruch_[aCol] = umbruch;
    horizontalHeader()->viewport()->update();
}

bool TMyStringGrid::umbricht(int aCol, int aRow) const {
    return aRow < festeZeilen_ && aCol >= 0 && aCol < kopfUmbruch_.size() && kopfUmbruch_[aCol];
}

Qt::Alignment TMyStringGrid::SpaltenAusrichtung(int aCol) const {
    return aCol >= 0 && aCol < ausrichtungen_.size() ? ausrichtungen_[aCol] : Qt::AlignLeft;
}

void TMyStringGrid::FuelleZeile(int aRow, const QStringList& texte, int abSpalte) {
    for (int i = 0; i < texte.size(); ++i) SetCells(abSpalte + i, aRow, texte[i]);
}

int TMyStringGrid::spaltenBreite(double zeichen) const {
    return zeichen > 0 ? schriftmass::zeichen(this, zeichen) + 2 * kRand : 0;
}

void TMyStringGrid::RichteEin(const Layout& layout) {
    for (int c = 0; c < layout.spaltenZeichen.size(); ++c) SetColWidths(c, spaltenBreite(layout.spaltenZeichen[c]));
    maxZeilen_ = layout.maxZeilen;
    PasseGroesseAn();
}

void TMyStringGrid::PasseGroesseAn() {
    const QSize vorher = groesse_.isValid() ? groesse_ : QSize(0, 0);
    const bool rollen = maxZeilen_ > 0 && RowCount() > maxZeilen_;
    const int sichtbar = rollen ? maxZeilen_ : RowCount();
    int hoehe = 2 * frameWidth();
    for (int r = 0; r < sichtbar; ++r) hoehe += RowHeights(r);
    int breite = 2 * frameWidth();
    for (int c = 0; c < ColCount(); ++c) breite += ColWidths(c);
    if (rollen) breite += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    groesse_ = QSize(breite, hoehe);
    updateGeometry();
    passeFensterAn(QSize(std::max(vorher.width() - breite, 0), std::max(vorher.height() - hoehe, 0)));
}

QSize TMyStringGrid::sizeHint() const {
    if (!groesse_.isValid()) return QTableWidget::sizeHint();
    // Lower than its rows the grid scrolls them, narrower than its columns it scrolls them
    // sideways: each scroll bar then takes its room beside the columns or below the rows.
    const int leistenBreite = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const bool leiste = gedraengt_ && !(maxZeilen_ > 0 && RowCount() > maxZeilen_);
    const bool quer = isVisible() && width() < groesse_.width();
    return groesse_ + QSize(leiste ? leistenBreite : 0, quer ? leistenBreite : 0);
}

void TMyStringGrid::resizeEvent(QResizeEvent* ereignis) {
    QTableWidget::resizeEvent(ereignis);
    if (groesse_.isValid() &&
        (ereignis->oldSize().width() < groesse_.width()) != (width() < groesse_.width()))
        updateGeometry();
    // Only a window lower than its layout asks for squeezes the grid; a grid that has not been
    // laid out yet is small for a moment only.
    const QWidget* fenster = window();
    const bool gedraengt = groesse_.isValid() && height() < groesse_.height() && fenster != this &&
                           fenster->height() < fenster->sizeHint().height();
    if (gedraengt == gedraengt_) return;
    gedraengt_ = gedraengt;
    updateGeometry();
}

QSize TMyStringGrid::minimumSizeHint() const {
    // Lower than its rows it shows fewer of them; narrower than its columns it scrolls sideways,
    // so it asks for no more than two fifths of the largest window: a window of wide columns (or
    // of two grids side by side) still fits the screen, and the grid has all the room its window
    // gives it.
    const QSize s = sizeHint();
    int niedrig = 2 * frameWidth();
    for (int r = 0; r < std::min(RowCount(), 3); ++r) niedrig += RowHeights(r);
    return {std::min(s.width(), GroesstesFenster.width() * 2 / 5), std::min(s.height(), niedrig)};
}

void TMyStringGrid::SpalteNachInhalt(int aCol, double hoechstens) {
    if (aCol < 0 || aCol >= ColCount()) return;
    int breite = 0;
    for (int r = 0; r < RowCount(); ++r) {
        QBrush brush;
        ZellSchrift schrift;
        zellFarben(aCol, r, aCol < festeSpalten_ || r < festeZeilen_, false, brush, schrift);
        // The text is laid out at fractions of a pixel: its whole width, rounded up.
        const double text = QFontMetricsF(schrift.font).horizontalAdvance(Cells(aCol, r));
        breite = std::max(breite, static_cast<int>(std::ceil(text)));
    }
    SetColWidths(aCol, std::min(breite + 2 * kRand + gitterlinie(*this), spaltenBreite(hoechstens)));
    PasseGroesseAn();
}

void TMyStringGrid::showEvent(QShowEvent* ereignis) {
    QTableWidget::showEvent(ereignis);
    // While the grid shows, its window grows whenever its layout asks for more room (pictures
    // beside the grid filled after it, say).
    if (window() != fenster_) {
        if (fenster_) fenster_->removeEventFilter(this);
        fenster_ = window() != this ? window() : nullptr;
        if (fenster_) fenster_->installEventFilter(this);
    }
    if (groesse_.isValid()) passeFensterAn(QSize(0, 0));
}

void TMyStringGrid::passeFensterAn(const QSize& frei) {
    QWidget* fenster = window();
    if (fenster == this || !fenster->isVisible() || !isVisibleTo(fenster)) return;
    if (fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // A grid shown a moment ago is as small as a widget not laid out yet and asks for room for
    // scroll bars; laid out at its size it no longer does. So the size is measured again after
    // each resize, always from the size the window had, until the window's contents stand still:
    // the window takes the size its settled contents want, not that of the moment before.
    const QSize anfang = fenster->size();
    for (int lauf = 0; lauf < 3; ++lauf) {
        const QSize ziel = fensterGroesseFuer(fenster, anfang, frei);
        if (ziel == fenster->size()) return;
        // The window is placed again at its new size (Fensterplatz.h).
        fenster->resize(ziel);
    }
}

QSize TMyStringGrid::fensterGroesseFuer(QWidget* fenster, const QSize& anfang, const QSize& frei) {
    if (QLayout* l = fenster->layout()) l->activate();
    const QSize grenze = GroessterInhalt(fenster);
    const QSize soll = fenster->sizeHint().boundedTo(grenze).expandedTo(fenster->minimumSize());
    int breite = anfang.width();
    if (breite < soll.width()) {
        breite = soll.width();
    } else if (frei.width() > 0) {
        breite = std::max(breite - frei.width(), soll.width());
    }
    int hoehe = anfang.height();
    if (hoehe < soll.height()) {
        hoehe = soll.height();
    } else if (frei.height() > 0) {
        hoehe = std::max(hoehe - frei.height(), soll.height());
    }
    // Never larger than the program lays out for, unless the window's layout needs it.
    breite = std::max(std::min(breite, grenze.width()), fenster->minimumSize().width());
    hoehe = std::max(std::min(hoehe, grenze.height()), fenster->minimumSize().height());
    return {breite, hoehe};
}

void TMyStringGrid::changeEvent(QEvent* ereignis) {
    QTableWidget::changeEvent(ereignis);
    if (ereignis->type() != QEvent::FontChange) return;
    const int mindestens = MindestZeilenhoehe();
    if (verticalHeader()->defaultSectionSize() < mindestens) verticalHeader()->setDefaultSectionSize(mindestens);
    for (int r = 0; r < RowCount(); ++r)
        if (RowHeights(r) < mindestens) SetRowHeights(r, mindestens);
    if (groesse_.isValid()) PasseGroesseAn();
}

void TMyStringGrid::zellFarben(int aCol, int aRow, bool fest, bool gewaehlt, QBrush& brush, ZellSchrift& schrift) {
    const QPalette& pal = palette();
    brush = fest ? pal.button() : gewaehlt ? pal.highlight() : pal.base();
    schrift = {font(), pal.color(fest       ? QPalette::ButtonText
                                 : gewaehlt ? QPalette::HighlightedText
                                            : QPalette::Text)};
    if (OnCellBrushFont) OnCellBrushFont(this, aCol, aRow, brush, schrift);
    if (gewaehlt) {
        // The owner's row colours would hide the selection or its text: a selected cell keeps
        // the owner's font but takes the selection colours.
        brush = pal.highlight();
        schrift.farbe = pal.color(QPalette::HighlightedText);
    }
}

bool TMyStringGrid::TextPasst(int aCol, int aRow) {
    const QString text = Cells(aCol, aRow);
    const QString sichtbar = text.trimmed();
    if (sichtbar.isEmpty()) return true;
    QBrush brush;
    ZellSchrift schrift;
    zellFarben(aCol, aRow, aCol < festeSpalten_ || aRow < festeZeilen_, false, brush, schrift);
    const QFontMetrics mass(schrift.font);
    // A cell spanning further columns has their room too.
    const bool fest = aCol < festeSpalten_ || aRow < festeZeilen_;
    const int spanne = fest ? 1 : columnSpan(aRow - festeZeilen_, aCol - festeSpalten_);
    int platz = -2 * kRand;
    for (int c = aCol; c < aCol + std::max(spanne, 1); ++c) platz += ColWidths(c);
    if (umbricht(aCol, aRow)) {
        // Each word on a line of its own at worst; the lines as they wrap within the row.
        for (const QString& wort : sichtbar.split(u' ', Qt::SkipEmptyParts))
            if (mass.horizontalAdvance(wort) > platz) return false;
        const QRect noetig = mass.boundingRect(QRect(0, 0, platz, 10000), Qt::AlignCenter | Qt::TextWordWrap, sichtbar);
        return noetig.height() <= RowHeights(aRow) - 2 * kRand;
    }
    // Blanks that pad a text may fall outside the cell; what shows of the text may not. The
    // text is placed as drawn: from the left edge, up to the right edge or centred.
    const int breite = mass.horizontalAdvance(text);
    const Qt::Alignment ausrichtung = SpaltenAusrichtung(aCol);
    const int anfang = ausrichtung & Qt::AlignRight     ? platz - breite
                       : ausrichtung & Qt::AlignHCenter ? (platz - breite) / 2
                                                        : 0;
    const qsizetype erstes = text.indexOf(sichtbar.front());
    const int vorne = mass.horizontalAdvance(text.left(erstes));
    const int hinten = mass.horizontalAdvance(text.mid(erstes + sichtbar.size()));
    return anfang + vorne >= 0 && anfang + breite - hinten <= platz;
}

void TMyStringGrid::ZeichneZelle(QPainter& p, const QRect& rect, int aCol, int aRow, bool fest, bool gewaehlt) {
    const QPalette& pal = palette();
    QBrush brush;
    ZellSchrift schrift;
    zellFarben(aCol, aRow, fest, gewaehlt, brush, schrift);
    p.save();
    p.setClipRect(rect);
    p.fillRect(rect, brush);
    if (fest) {
        p.setPen(pal.color(QPalette::Mid));
        p.drawLine(rect.topRight(), rect.bottomRight());
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    p.setFont(schrift.font);
    p.setPen(schrift.farbe);
    const int art = umbricht(aCol, aRow) ? Qt::AlignCenter | Qt::TextWordWrap
                                         : int(SpaltenAusrichtung(aCol) | Qt::AlignVCenter | Qt::TextSingleLine);
    p.drawText(rect.adjusted(kRand, kRand, -kRand, -kRand), art, Cells(aCol, aRow));
    p.restore();
    if (OnDrawCell) {
        p.save();
        p.setClipRect(rect);
        OnDrawCell(this, aCol, aRow, p, rect);
        p.restore();
    }
}

bool TMyStringGrid::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == fenster_ && ereignis->type() == QEvent::LayoutRequest) {
        if (groesse_.isValid()) passeFensterAn(QSize(0, 0));
        return false;
    }
    auto* ecke = qobject_cast<QAbstractButton*>(objekt);
    if (ecke && ereignis->type() == QEvent::Paint) {
        QPainter p(ecke);
        ZeichneZelle(p, ecke->rect(), 0, 0, true, false);
        return true;
    }
    return QTableWidget::eventFilter(objekt, ereignis);
}
