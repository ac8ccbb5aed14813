#pragma once
// Text fields stored as characters followed by a zero byte (not length-prefixed): a field of
// N bytes holds up to N - 1 characters, the rest is zero.

#include <QString>
#include <cstring>
#include <string>

#include "core/Cp1252.h"

// The characters up to the first zero byte; a field without one (damaged) is read whole.
template <std::size_t N>
QString nullTextLesen(const char (&feld)[N]) {
    const void* ende = std::memchr(feld, 0, N);
    const std::size_t laenge = ende ? static_cast<std::size_t>(static_cast<const char*>(ende) - feld) : N;
    return cp1252::zuQString(std::string_view(feld, laenge));
}

// Stores `text` cut to N - 1 characters and fills the rest of the field with zeros.
template <std::size_t N>
void nullTextSetzen(char (&feld)[N], const QString& text) {
    std::string bytes = cp1252::vonQString(text);
    if (bytes.size() > N - 1) bytes.resize(N - 1);
    std::memset(feld, 0, N);
    std::memcpy(feld, bytes.data(), bytes.size());
}
