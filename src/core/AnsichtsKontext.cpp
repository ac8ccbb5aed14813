/*
 * Keeps at most one KontextWache in an optional; beende empties it even after an IoFehler, so a
 * second call does nothing.
 */
#include "core/AnsichtsKontext.h"

#include "core/IoFehler.h"
#include "platform/Meldungen.h"

AnsichtsKontext::AnsichtsKontext(Beginn beginn) {
    if (beginn == Sofort) beginne();
}

void AnsichtsKontext::beginne() {
    if (!wache_) wache_.emplace();
}

void AnsichtsKontext::beende() {
    if (!wache_) return;
    try {
        wache_->beende();
    } catch (const IoFehler& fehler) {
        meldung::fehler(fehler.meldung());
    }
    wache_.reset();
}
