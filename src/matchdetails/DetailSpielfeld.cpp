/*
 * Draws the pitch and keeps the captions of the position buttons readable in little room. A
 * changed caption runs from SetzeBeschriftung through the callback BeschriftungGeaendert to
 * DetailSpielfeld::ordne, which lays out the pitch buttons together and gives each its rectangle,
 * font and line break. The button then fits itself: kuerze looks for the largest font that fits,
 * and zeige applies it and cuts the text if needed. The whole caption stays in voll_, so each pass
 * starts from the full text.
 */
#include "matchdetails/DetailSpielfeld.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "matchdetails/Feldordnung.h"
#include "platform/Schriftmass.h"
#include "platform/Symbolbilder.h"

bool IstFeldTag(int tag) { return (tag >= 1 && tag <= 50) || (tag >= 101 && tag <= 150); }

// Radio buttons with the same parent would otherwise uncheck one another; which ones are checked
// is left to the code using them.
Positionsknopf::Positionsknopf(QWidget* eltern) : QRadioButton(eltern) { setAutoExclusive(false); }

void Positionsknopf::SetzeBeschriftung(const QString& text) {
    // Compared before voll_ is overwritten. The callback comes last, so the layout it starts
    // already reads the new caption; SetzeDarstellung does not fire it, which keeps the layout
    // from starting itself again.
    const bool neu = text != voll_;
    voll_ = text;
    setToolTip(text);
    kuerze();
    if (neu && BeschriftungGeaendert) BeschriftungGeaendert();
}

void Positionsknopf::resizeEvent(QResizeEvent* ereignis) {
    QRadioButton::resizeEvent(ereignis);
    kuerze();
}

void Positionsknopf::dragEnterEvent(QDragEnterEvent* ereignis) { pruefe(ereignis); }

void Positionsknopf::dragMoveEvent(QDragMoveEvent* ereignis) { pruefe(ereignis); }

void Positionsknopf::dropEvent(QDropEvent* ereignis) {
    // Without an AblageErlaubt callback the button refuses every drop.
    if (!AblageErlaubt || !AblageErlaubt(ereignis->mimeData())) {
        ereignis->ignore();
        return;
    }
    ereignis->acceptProposedAction();
    if (Ablegen) Ablegen(ereignis->mimeData());
}

void Positionsknopf::SetzeDarstellung(const QFont& schrift, const QString& zeilen) {
    grund_ = schrift;
    zeilen_ = zeilen == voll_ ? QString() : zeilen;
    kuerze();
}

// The broken lines count only while text() is the whole caption; once zeige has cut it, the cut
// text is drawn on one line.
QString Positionsknopf::gezeigt() const { return !zeilen_.isEmpty() && text() == voll_ ? zeilen_ : text(); }

QSize Positionsknopf::sizeHint() const { return GroesseFuer(font(), gezeigt()); }

void Positionsknopf::paintEvent(QPaintEvent*) {
    QStylePainter maler(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // initStyleOption fills in text(), which has no line break; the caption as laid out replaces
    // it.
    option.text = gezeigt();
    maler.drawControl(QStyle::CE_RadioButton, option);
}

void Positionsknopf::GleicheSchrift(Positionsknopf* a, Positionsknopf* b) {
    a->partner_ = b;
    b->partner_ = a;
    // One call is enough: kuerze also has the partner show itself again.
    a->kuerze();
}

// Needs grund_ to be set, which kuerze sees to. Goes down in half points: 9 becomes 8.5, 8 and so
// on to 6, while 6.3 stays, as 5.8 would be below the limit. A font sized in pixels gives -1 here,
// and zeige then keeps it unchanged.
double Positionsknopf::passendePunkte() const {
    const double groesste = grund_->pointSizeF();
    if (voll_.isEmpty() || width() <= 0) return groesste;
    // A caption a little too long for its room takes a smaller font, down to one still
    // readable, before it is shortened.
    const QString darstellung = zeilen_.isEmpty() ? voll_ : zeilen_;
    QFont kleiner = *grund_;
    double punkte = groesste;
    while (GroesseFuer(kleiner, darstellung).width() > width() && punkte - 0.5 >= kKleinstePunkte) {
        punkte -= 0.5;
        kleiner.setPointSizeF(punkte);
    }
    return punkte;
}

void Positionsknopf::kuerze() {
    // Remembers the font before zeige shrinks it; measuring from font() later would make the
    // caption smaller with each pass.
    if (!grund_) grund_ = font();
    passend_ = passendePunkte();
    zeige();
    // Calls zeige and not kuerze, since two partners calling kuerze would call each other without
    // end.
    if (partner_) partner_->zeige();
}

void Positionsknopf::zeige() {
    if (!grund_) grund_ = font();
    double punkte = passend_ > 0 ? passend_ : grund_->pointSizeF();
    // With 8 points for this button and 7 for the partner both show 7. A partner without a caption
    // does not count.
    if (partner_ && partner_->passend_ > 0 && !partner_->voll_.isEmpty()) punkte = std::min(punkte, partner_->passend_);
    QFont schrift = *grund_;
    if (punkte != grund_->pointSizeF()) schrift.setPointSizeF(punkte);
    if (font() != schrift) setFont(schrift);
    // The full caption goes in first because sizeHint measures what is shown, which may still be
    // the cut text.
    setText(voll_);
    if (voll_.isEmpty() || width() <= 0 || sizeHint().width() <= width()) return;
    // The room left for the text: a caption of 120 pixels in a button needing 150 but having 100
    // gets 120 - 50 = 70. The loop takes at least one pixel off each time, so it ends.
    int rest = fontMetrics().horizontalAdvance(voll_) - (sizeHint().width() - width());
    while (sizeHint().width() > width() && rest > 0) {
        setText(fontMetrics().elidedText(voll_, Qt::ElideRight, rest));
        rest -= std::max(1, fontMetrics().averageCharWidth() / 2);
    }
    if (sizeHint().width() > width()) setText(QString());
}

QSize Positionsknopf::GroesseFuer(const QFont& schrift, const QString& beschriftung) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = beschriftung;
    const QFontMetrics mass(schrift);
    option.fontMetrics = mass;
    // Measured with the given font and not the widget's own; a line break adds height, and the
    // longest line sets the width.
    const QSize text = beschriftung.isEmpty() ? QSize(0, 0) : mass.size(Qt::TextShowMnemonic, beschriftung);
    return style()->sizeFromContents(QStyle::CT_RadioButton, &option, text, this);
}

void Positionsknopf::pruefe(QDragMoveEvent* ereignis) {
    if (AblageErlaubt && AblageErlaubt(ereignis->mimeData())) {
        ereignis->acceptProposedAction();
    } else {
        ereignis->ignore();
    }
}

void SetzeBeschriftung(const std::map<int, Positionsknopf*>& knoepfe, int tag, const QString& text) {
    const auto k = knoepfe.find(tag);
    if (k == knoepfe.end()) return;
    k->second->SetzeBeschriftung(text);
}

DetailSpielfeld::DetailSpielfeld(QWidget* eltern) : QWidget(eltern) {
    setObjectName(QStringLiteral("SpielfeldPanel"));
    const QScreen* schirm = QApplication::primaryScreen();
    const bool klein = schirm != nullptr && schirm->size().height() <= 600;
    bild_ = LadeBitmap(klein ? QStringLiteral("SPIELFELD800") : QStringLiteral("SPIELFELD"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

std::vector<int> DetailSpielfeld::FeldTags() {
    std::vector<int> tags;
    for (const Feldreihe& reihe : Feldreihen()) {
        for (const int t : reihe.tags) {
            tags.push_back(t);
            tags.push_back(t + 100);
        }
    }
    return tags;
}

void DetailSpielfeld::setzeKnoepfe(std::map<int, Positionsknopf*> knoepfe, const QFont& schrift) {
    knoepfe_ = std::move(knoepfe);
    schrift_ = schrift;
    for (auto& [tag, knopf] : knoepfe_) knopf->BeschriftungGeaendert = [this] { ordne(); };
    probe_ = new QRadioButton(QStringLiteral("Xg"), this);
    probe_->setFont(schrift);
    probe_->hide();
}

QSize DetailSpielfeld::minimumSizeHint() const {
    // With the fallback height of 16 this gives 24 * 17 = 408 pixels, and sizeHint 24 * 22 = 528.
    return {schriftmass::zeichen(this, 5 * 8.5), 24 * (knopfHoehe() + 1)};
}

QSize DetailSpielfeld::sizeHint() const { return {schriftmass::zeichen(this, 5 * 14), 24 * (knopfHoehe() + 6)}; }

void DetailSpielfeld::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    if (bild_.isNull()) {
        maler.fillRect(rect(), QColor(40, 130, 60));
        return;
    }
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    // Moving the origin to the right edge before the quarter turn brings the picture back into the
    // widget, its left edge on top; width and height are therefore swapped in the target
    // rectangle.
    maler.translate(width(), 0);
    maler.rotate(90);
    maler.drawPixmap(QRect(0, 0, height(), width()), bild_);
}

void DetailSpielfeld::ordne() {
    // Resize and show events may arrive before setzeKnoepfe has run.
    if (knoepfe_.empty()) return;
    std::map<int, QString> texte;
    for (const auto& [tag, knopf] : knoepfe_) texte[tag] = knopf->Beschriftung();
    const Positionsknopf* muster = knoepfe_.begin()->second;
    const Feldmass mass{schrift_, [muster](const QFont& schrift, const QString& zeilen) {
                            return muster->GroesseFuer(schrift, zeilen);
                        }};
    for (const auto& [tag, platz] : OrdneFeld(rect(), texte, mass)) {
        Positionsknopf* knopf = knoepfe_.at(tag);
        // The geometry comes first, because SetzeDarstellung fits the caption to the current
        // width.
        knopf->setGeometry(platz.rect);
        knopf->SetzeDarstellung(platz.schrift, platz.zeilen);
    }
}
