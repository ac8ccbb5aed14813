#include "platform/ErstesZeigen.h"

#include <QMetaObject>
#include <QObject>

void ErsteAnzeige::fuegeHinzu(Zeitpunkt zeitpunkt, std::function<void()> schritt) {
    schritte_.emplace_back(zeitpunkt, std::move(schritt));
}

void ErsteAnzeige::vorher() {
    if (begonnen_) return;
    begonnen_ = true;
    fuehreAus(Zeitpunkt::Vorher);
}

void ErsteAnzeige::nachher(QObject* fenster) {
    if (beendet_) return;
    beendet_ = true;
    fuehreAus(Zeitpunkt::Nachher);
    // The one place where a step waits for the event loop.
    for (const auto& [zeitpunkt, schritt] : schritte_) {
        if (zeitpunkt == Zeitpunkt::Eingereiht) QMetaObject::invokeMethod(fenster, schritt, Qt::QueuedConnection);
    }
}

void ErsteAnzeige::fuehreAus(Zeitpunkt zeitpunkt) const {
    for (const auto& [z, schritt] : schritte_) {
        if (z == zeitpunkt) schritt();
    }
}
