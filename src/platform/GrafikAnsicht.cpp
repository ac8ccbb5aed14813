/*
 * Switches a chart view and the group box around it together between two colour schemes. Both
 * double-click paths end in WechsleFarbe, which flips silber_; zeigeFarbe then derives the look of
 * chart, frame and box from that flag, and it runs again for each newly shown chart.
 */
#include "platform/GrafikAnsicht.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>

#include <QChart>

void SetzeGrafikHintergrund(QChart& chart, bool silber) {
    chart.setBackgroundBrush(silber ? QColor(192, 192, 192) : QColor(Qt::white));
    chart.setBackgroundRoundness(0);
}

GrafikAnsicht::GrafikAnsicht(QGroupBox* gruppe) : QChartView(gruppe), gruppe_(gruppe) {
    setObjectName(QStringLiteral("Chart1"));
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::Panel);
    gruppe_->installEventFilter(this);
    zeigeFarbe();
}

// `grafik` must not be null, because zeigeFarbe dereferences the current chart.
void GrafikAnsicht::ZeigeGrafik(QChart* grafik) {
    // The view gives up the chart it showed without deleting it.
    QChart* vorher = chart();
    setChart(grafik);
    if (vorher != grafik) delete vorher;
    zeigeFarbe();
}

void GrafikAnsicht::WechsleFarbe() {
    silber_ = !silber_;
    zeigeFarbe();
}

void GrafikAnsicht::zeigeFarbe() {
    SetzeGrafikHintergrund(*chart(), silber_);
    setFrameShadow(silber_ ? QFrame::Sunken : QFrame::Plain);
    setLineWidth(silber_ ? 2 : 0);
    gruppe_->setAutoFillBackground(!silber_);
    // Starting from the parent's palette drops the white that an earlier call set.
    QPalette palette = gruppe_->parentWidget() ? gruppe_->parentWidget()->palette() : gruppe_->palette();
    if (!silber_) palette.setColor(QPalette::Window, Qt::white);
    gruppe_->setPalette(palette);
}

void GrafikAnsicht::mouseDoubleClickEvent(QMouseEvent* ereignis) {
    WechsleFarbe();
    // An ignored double click would travel on to the group box, whose filter would toggle the
    // colours back.
    ereignis->accept();
}

bool GrafikAnsicht::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == gruppe_ && ereignis->type() == QEvent::MouseButtonDblClick) {
        WechsleFarbe();
        return true;
    }
    return QChartView::eventFilter(objekt, ereignis);
}
