/*
 * Shows one dialog in two roles: a frameless splash and a modal information window. The
 * constructor builds the shared content, and each role then sets its own window flags, frame and
 * button visibility before showing. The splash call returns with the window still open, so its
 * object must outlive the call, while the information call blocks until the dialog closes. The
 * football is painted in code, so no image file is needed.
 */
#include "shell/InfoForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QtMath>

#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"

namespace {

const QColor kNavy(0, 0, 128);

// A football: a white ball with a black pentagon in the middle and five around it.
QPixmap Fussball() {
    // With radius 37 and a pen 2 wide, the ball spans 4.5 to 80.5 across and 2 to 78 down, which
    // fits the pixmap.
    QPixmap bild(85, 80);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF mitte(42.5, 40);
    const double radius = 37;
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(mitte, radius, radius);

    // Corners follow in steps of 72 degrees from the given rotation. As y grows downwards, -90
    // puts the first corner on top: radius 11 around the middle gives (42.5, 29).
    auto fuenfeck = [](QPointF m, double r, double drehung) {
        QPolygonF ecken;
        for (int i = 0; i < 5; ++i) {
            const double w = qDegreesToRadians(drehung + 72.0 * i);
            ecken << m + QPointF(r * std::cos(w), r * std::sin(w));
        }
        return ecken;
    };
    QPainterPath ball;
    ball.addEllipse(mitte, radius, radius);
    // The outer pentagons reach beyond the ball's edge, and the clip cuts them off there. It must
    // be set before they are drawn.
    p.setClipPath(ball);
    p.setBrush(Qt::black);
    const QPolygonF innen = fuenfeck(mitte, 11, -90);
    p.drawPolygon(innen);
    for (int i = 0; i < 5; ++i) {
        const double w = qDegreesToRadians(-90.0 + 72.0 * i);
        const QPointF aussen = mitte + QPointF(34 * std::cos(w), 34 * std::sin(w));
        // The seam joins an inner corner to the tip of the outer pentagon, which is turned by 180
        // degrees to point inwards. The tip lies at 34 - 10 = 24 from the middle; for i = 0 the
        // seam runs from (42.5, 29) to (42.5, 16).
        p.drawLine(innen[i], mitte + QPointF(24 * std::cos(w), 24 * std::sin(w)));
        p.drawPolygon(fuenfeck(aussen, 10, -90 + 72.0 * i + 180));
    }
    return bild;
}

QLabel* text(const QString& t, const char* name, int punkte, bool fett, QWidget* eltern) {
    auto* l = new QLabel(t, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setPointSize(punkte);
    f.setBold(fett);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, kNavy);
    l->setPalette(pal);
    return l;
}

}  // namespace

TInfo::TInfo(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Info"));
    setWindowTitle(QStringLiteral("Info zu Fedrano"));
    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Panel1"));
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(schriftmass::zeichen(panel_, 3), schriftmass::zeilen(panel_, 1),
                                    schriftmass::zeichen(panel_, 3), schriftmass::zeilen(panel_, 1));
    panelLayout->addWidget(text(QStringLiteral("Fedrano"), "TitelLabel", 36, false, panel_));
    panelLayout->addWidget(
        text(QStringLiteral("Die Fußballdatenbank für jeden Fußball Fan"), "UntertitelLabel", 11, true, panel_));
    panelLayout->addWidget(text(QStringLiteral("Version 18"), "VersionLabel", 10, true, panel_));
    auto* bild = new QLabel(panel_);
    bild->setObjectName(QStringLiteral("BildLabel"));
    bild->setPixmap(Fussball());
    bild->setAlignment(Qt::AlignCenter);
    panelLayout->addWidget(bild);

    knoepfe_ = new Knopfleiste(this);
    knoepfe_->setCenterButtons(true);
    connect(knoepfe_->ok(QStringLiteral("OK")), &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    layout->addWidget(knoepfe_);
    // The window keeps to its layout's size hint, so the user cannot resize it and it shrinks when
    // the button row is hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TInfo::ZeigeAlsSplash() {
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    layout()->setContentsMargins(0, 0, 0, 0);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel_->setLineWidth(3);
    knoepfe_->hide();
    // The size has to be settled after hiding the buttons, because the centring below uses rect().
    adjustSize();
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
    show();
    // No event loop is started here, so pending events are handled once to get the splash on
    // screen. User input is left out so that clicks and keys are not acted on meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

int TInfo::ZeigeAlsInfo() {
    RichteAlsInfoEin();
    return exec();
}

void TInfo::RichteAlsInfoEin() {
    // Replaces the whole set of flags, including those of a splash. Changing flags hides a visible
    // window, so this comes before exec.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel_->setLineWidth(1);
    knoepfe_->show();
}
