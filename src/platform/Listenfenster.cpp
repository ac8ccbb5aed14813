/*
 * Builds the list body inside a dialog and brings every change to it through one refill. The grid
 * reports the chosen row into gewaehlt_, mitZeile hands that number to the window's slot, and
 * fuelle then reads Zeilen again and sets the rows, buttons and selection to match. An event
 * filter on the dialog starts the same refill on show and activation, so Zeilen has to be set
 * before the dialog first appears. The header is grid row 0, so entry i of Zeilen sits in row i +
 * 1.
 */
#include "platform/Listenfenster.h"

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Inhaltsbreite.h"
#include "platform/Knopfleiste.h"
#include "platform/MyStringGrid.h"

Listenfenster::Listenfenster(QDialog* fenster, const Art& art)
    : QWidget(fenster), ersteZeileWaehlen_(art.ersteZeileWaehlen) {
    auto* gruppe = new QGroupBox(art.gruppenTitel, this);
    if (!art.gruppenName.isEmpty()) gruppe->setObjectName(art.gruppenName);
    grid_ = new TMyStringGrid(gruppe);
    grid_->setObjectName(art.gridName);
    grid_->RichteListeEin();
    auto* gruppenLayout = new QVBoxLayout(gruppe);
    gruppenLayout->addWidget(grid_, 0, Qt::AlignHCenter);

    knoepfe_ = new Knopfleiste(fenster, Knopfleiste::Enter::NurOk);
    QPushButton* hinzufuegen = knoepfe_->knopf(QStringLiteral("&Hinzufügen"), QStringLiteral("HinzufuegenButton"));
    QPushButton* aendern = knoepfe_->knopf(QStringLiteral("&Ändern"), QStringLiteral("AendernButton"));
    QPushButton* loeschen = knoepfe_->knopf(QStringLiteral("&Löschen"), QStringLiteral("LoeschenButton"));
    zeilenKnoepfe_ = {aendern, loeschen};
    for (const Knopf& k : art.weitereKnoepfe) zeilenKnoepfe_.push_back(knoepfe_->knopf(k.text, k.name));
    if (art.hilfe != 0) knoepfe_->hilfe(art.hilfe);
    knoepfe_->abbruch(art.abbruchText, art.abbruchName);
    for (QPushButton* k : zeilenKnoepfe_) k->setEnabled(false);

    connect(hinzufuegen, &QPushButton::clicked, this, [this] {
        // `this->` is needed: the plain name means the local button pointer, which the lambda does
        // not capture.
        emit this->hinzufuegen();
        fuelle();
    });
    connect(aendern, &QPushButton::clicked, this, [this] { mitZeile(&Listenfenster::aendern); });
    connect(loeschen, &QPushButton::clicked, this, [this] { mitZeile(&Listenfenster::loeschen); });
    connect(grid_, &TMyStringGrid::SelectCell, this, [this](int, int zeile) { gewaehlt_ = zeile; });
    if (art.doppelklickAendert) {
        connect(grid_, &TMyStringGrid::cellDoubleClicked, this, [this] { mitZeile(&Listenfenster::aendern); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(gruppe, 1);
    layout->addWidget(knoepfe_);
    grid_->hide();
    fenster->installEventFilter(this);
}

QPushButton* Listenfenster::knopf(const QString& name) const { return knoepfe_->findChild<QPushButton*>(name); }

void Listenfenster::mitZeile(void (Listenfenster::*signal)(int)) {
    // With no row selected nothing is emitted, so a slot called from here gets a row from 1 to
    // anzahl_.
    if (gewaehlt_ < 1 || gewaehlt_ > anzahl_) return;
    emit(this->*signal)(gewaehlt_);
    fuelle();
}

bool Listenfenster::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == parent() && (ereignis->type() == QEvent::Show || ereignis->type() == QEvent::WindowActivate)) {
        // Tied to show and activation; the refill after a button action does not run it.
        if (BeimAktivieren) BeimAktivieren();
        fuelle();
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Listenfenster::fuelle() {
    std::vector<QStringList> zeilen = Zeilen ? Zeilen() : std::vector<QStringList>{};
    const bool wieGezeigt = zeilen == gezeigt_;
    anzahl_ = static_cast<int>(zeilen.size());
    const bool mitZeilen = anzahl_ > 0;
    for (QPushButton* k : zeilenKnoepfe_) k->setEnabled(mitZeilen);
    const int vorher = gewaehlt_;
    gewaehlt_ = 0;
    // Resizing and filling must not reach the SelectCell handler, which would overwrite gewaehlt_;
    // the row is set by hand below.
    const QSignalBlocker sperre(grid_);
    grid_->SetRowCount(anzahl_ + 1);
    for (int i = 0; i < anzahl_; ++i) grid_->FuelleZeile(i + 1, zeilen[std::size_t(i)]);
    gezeigt_ = std::move(zeilen);
    grid_->show();
    SpaltenNachInhalt(*grid_);
    grid_->clearSelection();
    grid_->setCurrentItem(nullptr);
    if (!mitZeilen) return;
    // The row is kept by number, not by content. After row 2 of 5 is deleted, row 2 stays selected
    // and is the former third entry; after row 5 of 5, 5 > 4 and nothing is selected. With
    // ersteZeileWaehlen_ both cases select row 1, since the rows differ.
    const bool behalten = vorher >= 1 && vorher <= anzahl_ && (wieGezeigt || !ersteZeileWaehlen_);
    const int zeile = behalten ? vorher : ersteZeileWaehlen_ ? 1 : 0;
    if (zeile != 0) {
        grid_->SetRow(zeile);
        gewaehlt_ = zeile;
    }
    grid_->setFocus();
}
