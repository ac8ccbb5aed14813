#include "core/Schreibstoerung.h"

#include <cassert>

namespace {

Schreibstoerung* aktive = nullptr;

}  // namespace

Schreibstoerung::Schreibstoerung(int schritt, int fehler) : schritt_(schritt), fehler_(fehler) {
    assert(!aktive);
    aktive = this;
}

Schreibstoerung::~Schreibstoerung() { aktive = nullptr; }

int Schreibstoerung::Pruefe() {
    if (!aktive) return 0;
    return ++aktive->gezaehlt_ == aktive->schritt_ ? aktive->fehler_ : 0;
}
