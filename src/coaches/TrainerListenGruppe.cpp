/*
 * Shows text rows in a grid and reports the user's wishes as signals; it changes no entries
 * itself. fuelle replaces all rows and selects the first, and the change and delete signals carry
 * the number of the selected entry. Entry n stands in grid row n, because row 0 holds the titles,
 * so anzahl_ and auswahl_ can be compared with grid rows directly.
 */
#include "coaches/TrainerListenGruppe.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/MyStringGrid.h"

namespace {

QPushButton* neuerKnopf(QWidget* eltern, const QString& text, const QString& name) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

}  // namespace

TrainerListenGruppe::TrainerListenGruppe(QWidget* eltern, const Art& art)
    : QGroupBox(art.titel, eltern), leerVerbergen_(art.leerVerbergen) {
    setObjectName(art.gruppenName);
    grid_ = new TMyStringGrid(this);
    grid_->setObjectName(art.gridName);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->SetColCount(static_cast<int>(art.spaltenTitel.size()));
    grid_->SetRowCount(1);
    grid_->SetFixedRows(1);
    grid_->FuelleZeile(0, art.spaltenTitel);
    // The title row needs room too: for 5 visible entries the grid is set up with 6 rows.
    grid_->RichteEin({art.spaltenZeichen, art.maxZeilen + 1});

    hinzufuegen_ = neuerKnopf(this, QStringLiteral("&Hinzufügen"), art.hinzufuegenName);
    aendern_ = neuerKnopf(this, QStringLiteral("&Ändern"), art.aendernName);
    loeschen_ = neuerKnopf(this, QStringLiteral("&Löschen"), art.loeschenName);

    auto* knoepfe = new QVBoxLayout;
    knoepfe->addWidget(hinzufuegen_);
    knoepfe->addWidget(aendern_);
    knoepfe->addWidget(loeschen_);
    knoepfe->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grid_, 1);
    // Takes the grid's room while the grid is hidden, so that the buttons keep their width.
    layout->addStretch(0);
    layout->addLayout(knoepfe);

    connect(hinzufuegen_, &QPushButton::clicked, this, &TrainerListenGruppe::hinzufuegen);
    connect(aendern_, &QPushButton::clicked, this, [this] { mitAuswahl(&TrainerListenGruppe::aendern); });
    connect(loeschen_, &QPushButton::clicked, this, [this] { mitAuswahl(&TrainerListenGruppe::loeschen); });
    connect(grid_, &TMyStringGrid::cellDoubleClicked, this, [this] { mitAuswahl(&TrainerListenGruppe::aendern); });
    // The title row and rows beyond the entries leave the selection as it was.
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) {
        if (zeile >= 1 && zeile <= anzahl_) auswahl_ = zeile;
    });
    // Brings the empty list into its proper state from the start: no selection, change and delete
    // disabled.
    fuelle({});
}

void TrainerListenGruppe::fuelle(const std::vector<QStringList>& zeilen) {
    anzahl_ = static_cast<int>(zeilen.size());
    const bool mitZeilen = anzahl_ > 0;
    {
        // anzahl_ already holds the new count while the rows are being rebuilt, so a SelectCell
        // sent now could store a passing row in auswahl_.
        const QSignalBlocker sperre(grid_);
        grid_->SetRowCount(anzahl_ + 1);
        for (int i = 0; i < anzahl_; ++i) grid_->FuelleZeile(i + 1, zeilen[static_cast<std::size_t>(i)]);
        grid_->clearSelection();
        grid_->setCurrentItem(nullptr);
    }
    // Columns as wide as their texts: names and clubs show whole; the rows up to the grid's limit
    // stay in view.
    SpaltenNachInhalt(*grid_);
    grid_->setMinimumHeight(grid_->sizeHint().height());
    grid_->setEnabled(mitZeilen);
    if (leerVerbergen_) grid_->setVisible(mitZeilen);
    // Only a window already on screen is made to grow here.
    if (window()->isVisible()) {
        WachseMitInhalt(window());
        // Narrower in the grown window than its columns, the grid scrolls them sideways: the
        // rows keep their room above that scroll bar.
        grid_->setMinimumHeight(grid_->sizeHint().height());
        WachseMitInhalt(window());
    }
    aendern_->setEnabled(mitZeilen);
    loeschen_->setEnabled(mitZeilen);
    // Cleared first, so that an empty list reports 0 and no number from the previous fill
    // survives.
    auswahl_ = 0;
    if (mitZeilen) setzeAuswahl(1);
}

// Signals are blocked while the grid moves, so auswahl_ is set by hand. A number outside the list
// changes nothing.
void TrainerListenGruppe::setzeAuswahl(int zeile) {
    if (zeile < 1 || zeile > anzahl_) return;
    const QSignalBlocker sperre(grid_);
    grid_->SetRow(zeile);
    auswahl_ = zeile;
}

// The one guard for both buttons and the double click: whichever signal is passed in, it is
// emitted only with a number from 1 to anzahl_.
void TrainerListenGruppe::mitAuswahl(void (TrainerListenGruppe::*signal)(int)) {
    if (auswahl_ < 1 || auswahl_ > anzahl_) return;
    emit(this->*signal)(auswahl_);
}

// The available screen area has to hold the window frame as well, so the frame is subtracted
// before limiting. A 500x400 window with a hint of 900x1200 and a frame of 10x40 on a 1920x1040
// area becomes 900x1000. The last expandedTo keeps the present size when the window already
// exceeds that limit.
void PasseFensterAn(QWidget* fenster) {
    QSize ziel = fenster->size().expandedTo(fenster->sizeHint());
    if (const QScreen* bildschirm = fenster->screen()) {
        const QSize rahmen = fenster->frameGeometry().size() - fenster->size();
        ziel = ziel.boundedTo(bildschirm->availableGeometry().size() - rahmen).expandedTo(fenster->size());
    }
    if (ziel != fenster->size()) fenster->resize(ziel);
}
