/*
 * Shows a small tool window with four buttons, each of which opens a referee dialog and waits
 * until it is closed. The button pictures are drawn at run time from one shared base picture plus
 * a sign, and FormActivate places the window at the button that opened it.
 */
#include "referees/SchiedsrichterErweiternForm.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolButton>

#include "platform/Hilfe.h"
#include "referees/GlobaleSchiedsrichterSucheForm.h"
#include "referees/SchiedsrichterAendernForm.h"
#include "referees/SchiedsrichterAndereLigaForm.h"
#include "referees/SchiedsrichterNeuForm.h"

namespace {

// Selects both the shape that knopfBild draws and its colour; a new value needs its own case in
// the switch there, or the button shows the bare picture.
enum class Zeichen { Neu, AndereLiga, Aendern, Suche };

// The referee picture with the sign of the button's action in its lower right corner.
QIcon knopfBild(Zeichen zeichen) {
    QPixmap bild(QStringLiteral(":/knoepfe/schiedsrichterdatenbank.png"));
    // Without the base picture there is nothing to paint on, so the button gets an empty icon.
    if (bild.isNull()) return {};
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from 50 to 98 percent of each side, leaving a narrow margin. For a picture 100 pixels
    // wide the corner is 48 wide, its centre is at 74 and r below is 23.
    const QRectF ecke(bild.width() * 0.5, bild.height() * 0.5, bild.width() * 0.48, bild.height() * 0.48);
    p.setPen(QPen(Qt::white, bild.width() / 8.0, Qt::SolidLine, Qt::RoundCap));
    // Draws the sign once in the given colour and takes the line width from the pen currently set,
    // so the caller chooses the width beforehand.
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
                // The lens sits up and to the left of the centre, so that the handle has room down
                // to the lower right corner.
                pfad.addEllipse(QPointF(m.x() - r / 4, m.y() - r / 4), r * 0.55, r * 0.55);
                pfad.moveTo(m.x() + r / 4, m.y() + r / 4);
                pfad.lineTo(m.x() + r, m.y() + r);
                break;
        }
        p.setPen(QPen(farbe, p.pen().widthF(), Qt::SolidLine, Qt::RoundCap));
        p.drawPath(pfad);
    };
    // The broad white pass has to come first: the coloured one, half as wide, then covers its
    // middle and leaves a white rim that sets the sign off from the picture.
    zeichne(Qt::white);
    // Only the width of this pen matters, since zeichne replaces its colour.
    p.setPen(QPen(Qt::white, bild.width() / 16.0));
    zeichne(zeichen == Zeichen::Aendern ? QColor(160, 80, 0) : QColor(0, 110, 0));
    return QIcon(bild);
}

}  // namespace

TSchiedsrichterErweitern::TSchiedsrichterErweitern(QWidget* eltern)
    : TWerkzeugfenster(eltern, QStringLiteral("SchiedsrichterErweitern"), QStringLiteral("Schiedsrichter"),
                       hilfe::SchiedsrichterErweitern) {
    // Kept as a member, unlike the other three buttons, because FormActivate gives it the focus.
    neuerSchiri_ = NeuerKnopf("NeuerSchiriButton", knopfBild(Zeichen::Neu), QStringLiteral("Neuer Schiedsrichter eingeben"));
    auto* andereLiga = NeuerKnopf("AndereLigaButton", knopfBild(Zeichen::AndereLiga),
                                  QStringLiteral("Schiedsrichter aus einer anderen Liga auswählen"));
    auto* aendern = NeuerKnopf("SchiriAendernButton", knopfBild(Zeichen::Aendern),
                               QStringLiteral("Schiedsrichterdaten ändern"));
    auto* suche = NeuerKnopf("GlobaleSchiriSucheButton1", knopfBild(Zeichen::Suche),
                             QStringLiteral("Globale Schiedsrichter Suche"));
    SchliesseReihe();

    connect(neuerSchiri_, &QToolButton::clicked, this, &TSchiedsrichterErweitern::NeuerSchiriButtonClick);
    connect(andereLiga, &QToolButton::clicked, this, &TSchiedsrichterErweitern::AndereLigaButtonClick);
    connect(aendern, &QToolButton::clicked, this, &TSchiedsrichterErweitern::SchiriAendernButtonClick);
    connect(suche, &QToolButton::clicked, this, &TSchiedsrichterErweitern::GlobaleSchiriSucheButton1Click);
}

// Over the owner's focused button, its bottom edge on the button's top, kept on its screen.
void TSchiedsrichterErweitern::FormActivate() {
    if (const QPointer<const QAbstractButton> knopf = Ausloeser()) {
        // The callback holds the button by QPointer and tests it again, in case the button is gone
        // when the position is computed. With the button's top at 500 and a framed window height
        // of 80, the window starts at 420.
        Platziere([knopf](const QSize& mitRahmen) {
            const QPoint oben = knopf ? knopf->mapToGlobal(QPoint(0, 0)) : QPoint();
            return QPoint(oben.x(), oben.y() - mitRahmen.height());
        });
    }
    // Runs even without an owner's button, in which case the window is not placed here.
    neuerSchiri_->setFocus();
}

// Like the three handlers below, builds its dialog on the stack: exec returns when it is closed,
// and the dialog with its fields is destroyed on leaving, so every click starts with a new one.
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
