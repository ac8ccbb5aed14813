/*
 * Fills a group box with one number label for each total of a kind of history and keeps these
 * labels in a list. The constructor's switch decides which labels exist, and their order is the
 * only link to the numbers: Setze writes the first text into the first label, the second into the
 * second, and so on. The heading is made for penalties and goals alone and stays hidden until it
 * gets a text. Separately, a free function gives a grid a drawing handler that paints three card
 * pictures into its top row.
 */
#include "history/HistorieSummenBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <array>

#include "platform/MyStringGrid.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"

HistorieSummenBox::HistorieSummenBox(HistorieArt art, QWidget* eltern)
    : QGroupBox(eltern), layout_(new QGridLayout(this)) {
    setObjectName(QStringLiteral("GroupBox1"));
    // The order of the Label calls must match the order of the totals handed to Setze; swapping
    // two calls would put numbers beside the wrong captions.
    switch (art) {
        case HistorieArt::Zuschauer:
            break;
        case HistorieArt::Elfmeter:
            Ueberschrift();
            Label(QStringLiteral("Gesamt Elfmeter"), QStringLiteral("LabelElfmeterGesamt"));
            Label(QStringLiteral("Verwandelte Elfmeter"), QStringLiteral("LabelVerwElfmeterGesamt"));
            Label(QStringLiteral("Verschossene Elfmeter"), QStringLiteral("LabelVersElfmeterGesamt"));
            break;
        case HistorieArt::Karten:
            setTitle(QStringLiteral("Gesamt ..."));
            Label({}, QStringLiteral("LabelGelbGesamt"), QStringLiteral("GKARTE"), QStringLiteral("Gelbe Karte"),
                  QStringLiteral("ImageGelbeKarte"));
            Label({}, QStringLiteral("LabelGelbRotGesamt"), QStringLiteral("GRKARTE"),
                  QStringLiteral("Gelb-Rote Karte"), QStringLiteral("ImageGelbRoteKarte"));
            Label({}, QStringLiteral("LabelRotGesamt"), QStringLiteral("RKARTE"), QStringLiteral("Rote Karte"),
                  QStringLiteral("ImageRoteKarte"));
            break;
        case HistorieArt::Tore:
            Ueberschrift();
            Label(QStringLiteral("Tore Gesamt : "), QStringLiteral("LabelToreGesamt"));
            Label(QStringLiteral("Elfmetertore : "), QStringLiteral("LabelElfmeterTore"));
            Label(QStringLiteral("Eigentore : "), QStringLiteral("LabelEigentore"));
            break;
    }
    setVisible(!labels_.empty());
}

QLabel* HistorieSummenBox::Label(const QString& titel, const QString& name, const QString& bild,
                                 const QString& hinweis, const QString& bildName) {
    // rowCount() lies past the rows in use, so each call appends a row: caption or picture in
    // column 0, the number in column 1.
    const int zeile = layout_->rowCount();
    auto* label = new QLabel(QStringLiteral("0"), this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(schriftmass::zeichen(this, 6));
    if (bild.isEmpty()) {
        layout_->addWidget(new QLabel(titel, this), zeile, 0);
    } else {
        auto* b = new QLabel(this);
        b->setObjectName(bildName);
        b->setPixmap(LadeBitmap(bild));
        b->setToolTip(hinweis);
        layout_->addWidget(b, zeile, 0);
    }
    layout_->addWidget(label, zeile, 1);
    labels_.push_back(label);
    return label;
}

void HistorieSummenBox::Ueberschrift() {
    ueberschrift_ = new QLabel(this);
    ueberschrift_->setObjectName(QStringLiteral("LabelGesamtwerte"));
    ueberschrift_->setWordWrap(true);
    ueberschrift_->hide();
    layout_->addWidget(ueberschrift_, layout_->rowCount(), 0, 1, 2);
}

void HistorieSummenBox::SetzeUeberschrift(const QString& text) {
    // Null for the cards, which carry a fixed box title instead, and for the spectators.
    if (!ueberschrift_) return;
    ueberschrift_->setText(text);
    ueberschrift_->setVisible(!text.isEmpty());
}

void HistorieSummenBox::Setze(const QStringList& summen) {
    for (std::size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(summen.value(static_cast<qsizetype>(i)));
}

void HistorieSummenBox::Nullen() {
    for (QLabel* l : labels_) l->setText(QStringLiteral("0"));
}

void ZeigeKartenImKopf(TMyStringGrid& grid) {
    const std::array<QPixmap, 3> karten{LadeBitmap(QStringLiteral("GKARTE")), LadeBitmap(QStringLiteral("GRKARTE")),
                                        LadeBitmap(QStringLiteral("RKARTE"))};
    // The handler holds the pixmaps by value, since it is called after this function's local array
    // is gone.
    grid.OnDrawCell = [karten](TMyStringGrid*, int spalte, int zeile, QPainter& maler, const QRect& zelle) {
        if (zeile != 0 || spalte < 1 || spalte > 3) return;
        const QPixmap& bild = karten[static_cast<std::size_t>(spalte - 1)];
        // Two pixels stay free in the height: in a cell 20 high a picture of 24 shrinks to 18,
        // while one of 16 keeps its size and is not enlarged.
        const QPixmap passend = bild.height() > zelle.height() - 2
                                    ? bild.scaledToHeight(zelle.height() - 2, Qt::SmoothTransformation)
                                    : bild;
        maler.drawPixmap(zelle.center() - QPoint(passend.width() / 2, passend.height() / 2), passend);
    };
}
