#include "platform/FensterGroesse.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace {

// What the frame adds to a window shown on the screen; windows of one desktop have frames alike.
QSize Rahmen(const QWidget* fenster) {
    if (fenster->isVisible()) return fenster->frameGeometry().size() - fenster->size();
    const QWidget* eltern = fenster->parentWidget() ? fenster->parentWidget()->window() : nullptr;
    for (const QWidget* anderes : {eltern, static_cast<const QWidget*>(QApplication::activeWindow())}) {
        if (anderes && anderes->isVisible()) return anderes->frameGeometry().size() - anderes->size();
    }
    return {0, 0};
}

}  // namespace

QSize GroessterInhalt(const QWidget* fenster) {
    QSize ganz = GroesstesFenster;
    if (const QScreen* bildschirm = fenster->screen()) ganz = ganz.boundedTo(bildschirm->availableGeometry().size());
    return ganz - Rahmen(fenster);
}

void WachseMitInhalt(QWidget* fenster) {
    // Controls shown or hidden a moment ago count with their new state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = fenster->layout()) layout->activate();
    const QSize ziel = fenster->sizeHint().boundedTo(GroessterInhalt(fenster));
    fenster->resize(ziel.expandedTo(fenster->minimumSizeHint()));
}
