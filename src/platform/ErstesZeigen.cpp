#include "platform/ErstesZeigen.h"

#include <QMetaObject>
#include <QWidget>

void ErsteAnzeige::fuegeHinzu(Zeitpunkt zeitpunkt, std::function<void()> schritt) {
    schritte_.emplace_back(zeitpunkt, std::move(schritt));
}

void ErsteAnzeige::vorher() {
    if (begonnen_) return;
    begonnen_ = true;
    fuehreAus(Zeitpunkt::Vorher);
}

void ErsteAnzeige::nachher(QWidget* fenster) {
    if (!beendet_) {
        beendet_ = true;
        fuehreAus(Zeitpunkt::Nachher);
        reiheEin(fenster, Zeitpunkt::Eingereiht);
    } else if (verschoben_) {
        reiheEin(fenster, Zeitpunkt::Eingereiht);
    }
}

void ErsteAnzeige::ereignis(QWidget* fenster, QEvent::Type typ) {
    if (!gelaufen_ || laeuft_) return;
    if (typ == QEvent::WindowDeactivate) deaktiviert_ = true;
    if (typ == QEvent::WindowActivate && deaktiviert_) {
        deaktiviert_ = false;
        reiheEin(fenster, Zeitpunkt::Wiederaktiviert);
    }
}

void ErsteAnzeige::reiheEin(QWidget* fenster, Zeitpunkt zeitpunkt) {
    if (zeitpunkt == Zeitpunkt::Eingereiht) {
        if (eingereiht_) return;
        eingereiht_ = true;
        verschoben_ = false;
    }
    // The one place where a step waits for the event loop: the window is on screen when it runs.
    QMetaObject::invokeMethod(
        fenster,
        [this, fenster, zeitpunkt] {
            if (zeitpunkt == Zeitpunkt::Eingereiht) eingereiht_ = false;
            if (!fenster->isVisible()) {
                verschoben_ = verschoben_ || zeitpunkt == Zeitpunkt::Eingereiht;
                return;
            }
            laeuft_ = true;
            fuehreAus(zeitpunkt);
            laeuft_ = false;
            if (zeitpunkt == Zeitpunkt::Eingereiht) gelaufen_ = true;
        },
        Qt::QueuedConnection);
}

void ErsteAnzeige::fuehreAus(Zeitpunkt zeitpunkt) const {
    for (const auto& [z, schritt] : schritte_) {
        if (z == zeitpunkt) schritt();
    }
}
