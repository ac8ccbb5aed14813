/*
 * Drives a scan as a chain of queued calls: weiter() posts schritt(), which runs one step and
 * calls weiter() again until the scan reports that it is finished. The flag laeuft_ links the
 * parts, since clearing it turns a call that is still queued into a no-op.
 */
#include "referees/SchiedsrichterScanLauf.h"

#include <QMetaObject>
#include <QWidget>

#include "core/IoFehler.h"
#include "platform/Meldungen.h"
#include "shell/WarteAnzeige.h"

namespace schiri {

ScanLauf::ScanLauf(QWidget* fenster, Schritte schritte) : fenster_(fenster), schritte_(std::move(schritte)) {}

ScanLauf::~ScanLauf() { Stoppe(); }

void ScanLauf::Starte() {
    try {
        schritte_.starte();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
        ende();
        return;
    }
    // Set before the wait display is built, because painting it can let a close through to
    // Stoppe(), which acts just on a running scan.
    laeuft_ = true;
    warten_ = std::make_unique<WarteAnzeige>(fenster_, schritte_.warteText);
    if (!laeuft_) {
        // Closed while the wait cursor was painted.
        warten_.reset();
        return;
    }
    weiter();
}

void ScanLauf::schritt() {
    if (!laeuft_) return;
    if (!schritte_.fertig()) {
        if (warten_ && schritte_.fortschritt) {
            const auto [eintrag, anzahl] = schritte_.fortschritt();
            warten_->fortschritt(eintrag, anzahl);
        }
        try {
            schritte_.schritt();
        } catch (const IoFehler& fehler) {
            // The run is marked as ended before the message box opens, so closing the window
            // meanwhile does not break off a scan that has already failed.
            laeuft_ = false;
            warten_.reset();
            (schritte_.nachFehler ? schritte_.nachFehler : schritte_.beendet)();
            meldung::fehler(fehler.meldung());
            return;
        }
    }
    weiter();
}

void ScanLauf::weiter() {
    if (schritte_.fertig()) {
        ende();
        return;
    }
    // With the window as context object, Qt drops the queued call when the window is destroyed.
    QMetaObject::invokeMethod(fenster_, [this] { schritt(); }, Qt::QueuedConnection);
}

void ScanLauf::ende() {
    laeuft_ = false;
    warten_.reset();
    schritte_.beendet();
}

void ScanLauf::Stoppe() {
    if (!laeuft_) return;
    laeuft_ = false;
    schritte_.brecheAb();
    warten_.reset();
}

}  // namespace schiri
