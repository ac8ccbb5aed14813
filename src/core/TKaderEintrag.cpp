/*
 * Holds the squad table and empties it in place. ClearKader() writes the leading fields one by one
 * and covers the rest, up to the third counter group, with one copied pattern whose limits come
 * from the field offsets.
 */
#include "core/TKaderEintrag.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/Bytes.h"

Arr1<TKaderEintrag, MaxKaderEintraege> Kader{};

namespace {

// Shirt number, position, byte 16 and the three counter groups lie together (bytes 14 to 46):
// they are cleared in one copy of this pattern.
constexpr std::size_t LeerAb = offsetof(TKaderEintrag, Trikotnummer);
constexpr std::size_t LeerBis = offsetof(TKaderEintrag, DritteZaehler) + sizeof(TKaderZaehler);
// The pattern is addressed by position, so a field moved or inserted between these stops the
// build.
static_assert(offsetof(TKaderEintrag, Spielerposition) == LeerAb + 1);
static_assert(offsetof(TKaderEintrag, Reserviert16) == LeerAb + 2);
static_assert(offsetof(TKaderEintrag, LigaZaehler) == LeerAb + 3);
static_assert(offsetof(TKaderEintrag, RelegationsZaehler) == offsetof(TKaderEintrag, LigaZaehler) + sizeof(TKaderZaehler));
static_assert(offsetof(TKaderEintrag, DritteZaehler) ==
              offsetof(TKaderEintrag, RelegationsZaehler) + sizeof(TKaderZaehler));

// 33 bytes, from offset 14 up to but not including 47: zeros except for the blank position.
constexpr std::array<unsigned char, LeerBis - LeerAb> LeererTeil = [] {
    std::array<unsigned char, LeerBis - LeerAb> teil{};
    teil[1] = ' ';  // Spielerposition
    return teil;
}();

}  // namespace

void ClearKader() {
    for (TKaderEintrag& k : Kader) {
        k.KaderStatus = ' ';
        k.VereinsNummer = 0;
        k.SpielerNummer = 0;
        k.ImVereinSeit.clear();
        std::memcpy(reinterpret_cast<unsigned char*>(&k) + LeerAb, LeererTeil.data(), LeererTeil.size());
    }
}

TKaderZaehler ClearKaderZaehler() {
    TKaderZaehler z;
    nullen(z);
    return z;
}
