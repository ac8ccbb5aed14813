#pragma once
// A zero-terminated text field of N bytes as it lies in a record (the remarks of referee and
// coach records): the characters, ended by a zero byte, Windows-1252. Bytes after the
// terminator are carried unchanged, so a record read and written again gives back identical
// bytes. A damaged field without a terminator is read as its first N - 1 characters and never
// beyond the field.

#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Cp1252.h"

#pragma pack(push, 1)
template <std::size_t N>
struct NullText {
    static_assert(N >= 2);
    char zeichen[N];

    // The most characters the field holds together with its terminator.
    static constexpr std::size_t kapazitaet = N - 1;

    std::string_view sv() const {
        const void* ende = std::memchr(zeichen, 0, kapazitaet);
        const std::size_t n = ende ? static_cast<std::size_t>(static_cast<const char*>(ende) - zeichen) : kapazitaet;
        return {zeichen, n};
    }
    std::string str() const { return std::string(sv()); }
    QString q() const { return cp1252::zuQString(sv()); }
    std::size_t size() const { return sv().size(); }
    bool empty() const { return zeichen[0] == 0; }

    // Stores the text cut to N - 1 characters and ends it with a zero byte.
    void set(std::string_view text) {
        const std::size_t n = std::min(text.size(), kapazitaet);
        if (n) std::memcpy(zeichen, text.data(), n);
        zeichen[n] = 0;
    }
    void setQ(const QString& text) { set(cp1252::vonQString(text)); }
};
#pragma pack(pop)

static_assert(sizeof(NullText<202>) == 202);
