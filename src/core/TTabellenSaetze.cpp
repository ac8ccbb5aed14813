/*
 * Resets rows 0 to `n` inclusive; the empty check stops `size() - 1` from wrapping around.
 */
#include "core/TTabellenSaetze.h"

#include <algorithm>

void ClearTabellenZeilen(std::span<TTabellenZeile> zeilen, std::size_t n) {
    if (zeilen.empty()) return;
    const std::size_t bis = std::min(n, zeilen.size() - 1);
    std::fill(zeilen.begin(), zeilen.begin() + static_cast<std::ptrdiff_t>(bis) + 1, TTabellenZeile{});
}
