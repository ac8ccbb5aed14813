/*
 * Keeps the one live Schreibstoerung in a file-local pointer, set by its constructor and cleared
 * by its destructor, so that the static checks reach it without being handed an object.
 */
#include "core/Schreibstoerung.h"

#include <cassert>

namespace {

Schreibstoerung* aktive = nullptr;

}  // namespace

Schreibstoerung::Schreibstoerung(int schritt, int fehler, Dauer dauer)
    : schritt_(schritt), fehler_(fehler), dauer_(dauer) {
    assert(!aktive);
    aktive = this;
}

Schreibstoerung::~Schreibstoerung() { aktive = nullptr; }

int Schreibstoerung::Pruefe() {
    if (!aktive) return 0;
    ++aktive->gezaehlt_;
    // With step 3, Einmal fails the third call alone, Fortan the third and those after it.
    const bool scheitert = aktive->dauer_ == Dauer::Fortan ? aktive->gezaehlt_ >= aktive->schritt_
                                                            : aktive->gezaehlt_ == aktive->schritt_;
    return scheitert ? aktive->fehler_ : 0;
}

bool Schreibstoerung::SchreibtHalb() { return !aktive || aktive->dauer_ == Dauer::Einmal; }
