#include "platform/ErstesZeigen.h"

#include <QApplication>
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
        bildErwartet_ = true;
        fuehreAus(Zeitpunkt::Nachher);
        reiheEin(fenster);
    } else if (verschoben_) {
        reiheEin(fenster);
    }
}

void ErsteAnzeige::ereignis(QWidget* fenster, QEvent::Type typ) {
    if (typ == QEvent::Paint && bildErwartet_) {
        bildErwartet_ = false;
        aktiviere(fenster, true);
    } else if (typ == QEvent::WindowDeactivate) {
        // Where the activation went: to another window of the program, or to none at all when
        // another program takes over (coming back from it is no activation of the program).
        anProgrammfenster_ = QApplication::activeWindow() != nullptr;
    } else if (typ == QEvent::WindowActivate) {
        if (anProgrammfenster_) {
            aktiviere(fenster, false);
        } else {
            aktiviert_ = true;
            ohneAktivierung_ = false;
            anProgrammfenster_ = true;
        }
    }
}

void ErsteAnzeige::reiheEin(QWidget* fenster) {
    if (eingereiht_) return;
    eingereiht_ = true;
    verschoben_ = false;
    // The one place where a first-show step waits for the event loop: the window is on screen
    // when it runs.
    QMetaObject::invokeMethod(
        fenster,
        [this, fenster] {
            eingereiht_ = false;
            if (!fenster->isVisible()) {
                verschoben_ = true;
                return;
            }
            fuehreAus(Zeitpunkt::Eingereiht);
        },
        Qt::QueuedConnection);
}

void ErsteAnzeige::aktiviere(QWidget* fenster, bool gezeichnet) {
    if (!gezeichnet) {
        aktiviert_ = true;
        // The activation of the show, reported after the steps ran for the painted window.
        if (ohneAktivierung_) {
            ohneAktivierung_ = false;
            return;
        }
    }
    QMetaObject::invokeMethod(
        fenster,
        [this, fenster, gezeichnet] {
            if (gezeichnet) {
                if (aktiviert_) return;
                if (!fenster->isVisible()) {
                    bildErwartet_ = true;
                    return;
                }
                ohneAktivierung_ = true;
            }
            fuehreAus(Zeitpunkt::Aktivierung);
        },
        Qt::QueuedConnection);
}

void ErsteAnzeige::fuehreAus(Zeitpunkt zeitpunkt) const {
    for (const auto& [z, schritt] : schritte_) {
        if (z == zeitpunkt) schritt();
    }
}
