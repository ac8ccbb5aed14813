#include "platform/FensterGroesse.h"

#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

void WachseMitInhalt(QWidget* fenster) {
    // Controls shown or hidden a moment ago count with their new state.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = fenster->layout()) layout->activate();
    QSize ziel = fenster->sizeHint().boundedTo(GroesstesFenster);
    if (const QScreen* bildschirm = fenster->screen()) ziel = ziel.boundedTo(bildschirm->availableGeometry().size());
    fenster->resize(ziel.expandedTo(fenster->minimumSizeHint()));
}
