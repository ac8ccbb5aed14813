#pragma once
// A length-prefixed text field of capacity N as it lies in a record: one length byte and
// N character bytes (Windows-1252). Bytes beyond the length are carried unchanged, so a
// record read and written again gives back identical bytes.

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/Cp1252.h"

#pragma pack(push, 1)
template <std::size_t N>
struct PString {
    static_assert(N >= 1 && N <= 255);
    std::uint8_t laenge;
    char zeichen[N];

    static constexpr std::size_t kapazitaet = N;

    // The text; a damaged length byte above N is read as N.
    std::string_view sv() const { return {zeichen, std::min<std::size_t>(laenge, N)}; }
    std::string str() const { return std::string(sv()); }
    QString q() const { return cp1252::zuQString(sv()); }
    std::size_t size() const { return std::min<std::size_t>(laenge, N); }
    bool empty() const { return size() == 0; }

    // Stores the text cut to N characters; bytes beyond the new length stay as they were.
    void set(std::string_view text) {
        const std::size_t n = std::min(text.size(), N);
        if (n) std::memcpy(zeichen, text.data(), n);
        laenge = static_cast<std::uint8_t>(n);
    }
    void setQ(const QString& text) { set(cp1252::vonQString(text)); }
    void clear() { laenge = 0; }

    PString& operator=(std::string_view text) {
        set(text);
        return *this;
    }
    bool operator==(std::string_view text) const { return sv() == text; }
    template <std::size_t M>
    bool operator==(const PString<M>& other) const {
        return sv() == other.sv();
    }
    // Character i counted from 1, as the program's texts are; 0 beyond the length.
    char at1(std::size_t i) const { return (i >= 1 && i <= size()) ? zeichen[i - 1] : '\0'; }
};
#pragma pack(pop)

static_assert(sizeof(PString<44>) == 45);
static_assert(sizeof(PString<3>) == 4);
