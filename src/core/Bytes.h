#pragma once
// The data files are little-endian; records are read by copying their bytes.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

static_assert(std::endian::native == std::endian::little,
              "the records mirror little-endian file bytes and need a little-endian machine");

// Copies the bytes of a record from/to a buffer; T must be a plain packed record.
template <typename T>
inline void ausBytes(T& ziel, const void* quelle) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&ziel, quelle, sizeof(T));
}
template <typename T>
inline void inBytes(void* ziel, const T& quelle) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(ziel, &quelle, sizeof(T));
}
// Every byte 0, the way the clear routines reset whole records.
template <typename T>
inline void nullen(T& r) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memset(static_cast<void*>(&r), 0, sizeof(T));
}

// Eight bytes as they lie in memory (the first lowest in the number) turned into a number with
// the first byte highest: numbers that compare as the bytes do, byte by byte.
inline std::uint64_t erstesByteHoechstes(std::uint64_t bytes) { return __builtin_bswap64(bytes); }

// The first eight bytes of a text as one number, the first byte highest and missing bytes 0:
// the numbers of two texts compare as their first eight bytes do, byte by byte.
inline std::uint64_t achtBytesAlsZahl(std::string_view text) {
    std::uint64_t wert = 0;
    if (!text.empty()) std::memcpy(&wert, text.data(), std::min<std::size_t>(text.size(), sizeof wert));
    return erstesByteHoechstes(wert);
}
