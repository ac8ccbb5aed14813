#pragma once
// Whether a stored text field is empty once trimmed, without turning every text into a QString:
// a text with a visible ASCII character is not (names, dates, codes, the usual case); anything
// else is decided on the text as read (QString::trimmed).
//
//     if (GetrimmtLeer(spieler.Geburtsdatum)) continue;

#include <QString>
#include <algorithm>
#include <cstddef>
#include <string_view>

#include "core/PString.h"

template <std::size_t N>
bool GetrimmtLeer(const PString<N>& text) {
    const std::string_view roh = text.sv();
    if (std::any_of(roh.begin(), roh.end(), [](char c) { return c > ' ' && c < 0x7f; })) return false;
    return text.q().trimmed().isEmpty();
}
