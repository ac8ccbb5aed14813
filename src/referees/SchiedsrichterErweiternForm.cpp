#include "referees/SchiedsrichterErweiternForm.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <algorithm>

#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Tastenwahl.h"
#include "platform/WahlKnopf.h"
#include "referees/GlobaleSchiedsrichterSucheForm.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterNeuForm.h"

namespace {

enum class Zeichen { Neu, AndereLiga, Aendern, Suche };

// The referee picture with the sign of the button's action in its lower right corner.
QIcon knopfBild(Zeichen zeichen) {
    QPixmap bild(QStringLiteral(":/knoepfe/schiedsrichterdatenbank.png"));
    if (bild.isNull()) return {};
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ecke(bild.width() * 0.5, bild.height() * 0.5, bild.width() * 0.48, bild.height() * 0.48);
    p.setPen(QPen(Qt::white, bild.width() / 8.0, Qt::SolidLine, Qt::RoundCap));
    const auto zeichne = [&](const QColor& farbe) {
        const QPointF m = ecke.center();
        const qreal r = ecke.width() / 2 - 1;
        QPainterPath pfad;
        switch (zeichen) {
            case Zeichen::Neu:
                pfad.moveTo(m.x() - r, m.y());
                pfad.lineTo(m.x() + r, m.y());
                pfad.moveTo(m.x(), m.y() - r);
                pfad.lineTo(m.x(), m.y() + r);
                break;
            case Zeichen::AndereLiga:
                pfad.moveTo(m.x() - r, m.y());
                pfad.lineTo(m.x() + r, m.y());
                pfad.moveTo(m.x() + r / 3, m.y() - r * 2 / 3);
                pfad.lineTo(m.x() + r, m.y());
                pfad.lineTo(m.x() + r / 3, m.y() + r * 2 / 3);
                break;
            case Zeichen::Aendern:
                pfad.moveTo(m.x() - r, m.y() + r);
                pfad.lineTo(m.x() + r, m.y() - r);
                break;
            case Zeichen::Suche:
                pfad.addEllipse(QPointF(m.x() - r / 4, m.y() - r / 4), r * 0.55, r * 0.55);
                pfad.moveTo(m.x() + r / 4, m.y() + r / 4);
                pfad.lineTo(m.x() + r, m.y() + r);
                break;
        }
        p.setPen(QPen(farbe, p.pen().widthF(), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(pfad);
    };
    zeichne(Qt::white);
    p.setPen(QPen(Qt::white, bild.width() / 16.0));
    zeichne(zeichen == Zeichen::Aendern ? QColor(160, 80, 0) : QColor(0, 110, 0));
    return QIcon(bild);
}

QToolButton* neuerKnopf(QWidget* eltern, const char* name, Zeichen zeichen, const QString& hinweis) {
    auto* k = new WahlKnopf(eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setIcon(knopfBild(zeichen));
    k->setIconSize(QSize(32, 32));
    k->setToolTip(hinweis);
    k->setAccessibleName(hinweis);
    k->setAutoRaise(true);
    k->setMinimumSize(schriftmass::zeilen(k, 2.6), schriftmass::zeilen(k, 2.6));
    return k;
}

}  // namespace

TSchiedsrichterErweitern::TSchiedsrichterErweitern(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SchiedsrichterErweitern"));
    setWindowTitle(QStringLiteral("Schiedsrichter"));

    neuerSchiri_ = neuerKnopf(this, "NeuerSchiriButton", Zeichen::Neu, QStringLiteral("Neuer Schiedsrichter eingeben"));
    auto* andereLiga = neuerKnopf(this, "AndereLigaButton", Zeichen::AndereLiga,
                                  QStringLiteral("Schiedsrichter aus einer anderen Liga auswählen"));
    auto* aendern = neuerKnopf(this, "SchiriAendernButton", Zeichen::Aendern,
                               QStringLiteral("Schiedsrichterdaten ändern"));
    auto* suche = neuerKnopf(this, "GlobaleSchiriSucheButton1", Zeichen::Suche,
                             QStringLiteral("Globale Schiedsrichter Suche"));

    auto* wahl = new Tastenwahl(this);
    auto* layout = new QHBoxLayout(this);
    int spalte = 0;
    for (QToolButton* k : {neuerSchiri_, andereLiga, aendern, suche}) {
        layout->addWidget(k);
        wahl->fuegeHinzu(k, 0, spalte++);
    }
    layout->addStretch(1);
    setMinimumWidth(schriftmass::titelBreite(this));
    Knopfleiste::hilfeTaste(this, hilfe::SchiedsrichterErweitern);

    connect(neuerSchiri_, &QToolButton::clicked, this, &TSchiedsrichterErweitern::NeuerSchiriButtonClick);
    connect(andereLiga, &QToolButton::clicked, this, &TSchiedsrichterErweitern::AndereLigaButtonClick);
    connect(aendern, &QToolButton::clicked, this, &TSchiedsrichterErweitern::SchiriAendernButtonClick);
    connect(suche, &QToolButton::clicked, this, &TSchiedsrichterErweitern::GlobaleSchiriSucheButton1Click);
}

void TSchiedsrichterErweitern::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

void TSchiedsrichterErweitern::FormActivate() {
    Platziere();
    neuerSchiri_->setFocus();
}

// Over the owner's focused button, its bottom edge on the button's top, kept on its screen.
void TSchiedsrichterErweitern::Platziere() {
    const QWidget* besitzer = parentWidget();
    const auto* knopf = besitzer ? qobject_cast<const QAbstractButton*>(besitzer->focusWidget()) : nullptr;
    if (!knopf || !knopf->isVisible()) return;
    const QSize groesse = frameGeometry().size().expandedTo(sizeHint());
    const QPoint oben = knopf->mapToGlobal(QPoint(0, 0));
    QPoint ziel(oben.x(), oben.y() - groesse.height());
    if (const QScreen* bildschirm = knopf->screen()) {
        const QRect frei = bildschirm->availableGeometry();
        ziel.setX(std::clamp(ziel.x(), frei.left(), std::max(frei.left(), frei.right() - groesse.width())));
        ziel.setY(std::clamp(ziel.y(), frei.top(), std::max(frei.top(), frei.bottom() - groesse.height())));
    }
    move(ziel);
}

void TSchiedsrichterErweitern::NeuerSchiriButtonClick() {
    TSchiedsrichterNeu fenster(this);
    fenster.exec();
}

void TSchiedsrichterErweitern::AndereLigaButtonClick() {
    TSchiedsrichterAndereLiga fenster(this);
    fenster.exec();
}

void TSchiedsrichterErweitern::SchiriAendernButtonClick() {
    TSchiedsrichterAendern fenster(this);
    fenster.exec();
}

void TSchiedsrichterErweitern::GlobaleSchiriSucheButton1Click() {
    TGlobaleSchiedsrichterSuche fenster(this);
    fenster.exec();
}
