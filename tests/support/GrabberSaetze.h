/*
 * Builds 88-byte records, one function for each record letter, by chaining writes at fixed offsets
 * onto a temporary ByteBuilder and returning it by value. In the pstr calls the offset plus the
 * second number is the last index of the field: 8 + 79 = 87 ends the record, and 8 + 35 = 43 ends
 * just before the value at 44. Keep this sum below the next offset when changing a field.
 */
#pragma once
// Records of match import files built byte by byte from the documented offsets.

#include <utility>

#include "support/ByteBuilder.h"

// Import records built from the documented offsets.
inline ByteBuilder satzA(std::uint8_t code, std::uint16_t verein, std::uint16_t spieler, std::uint8_t pos, const char* name) {
    return std::move(ByteBuilder(88).ch(0, 'A').u8(1, code).u16(2, verein).u16(4, spieler).u8(6, pos).pstr(8, 79, name));
}
inline ByteBuilder satzE(std::uint8_t code, std::uint16_t verein, std::uint8_t minute, std::uint16_t ein, const char* nameEin,
                  std::uint16_t aus, const char* nameAus) {
    return std::move(ByteBuilder(88).ch(0, 'E').u8(1, code).u16(2, verein).u8(4, minute).u16(6, ein).pstr(8, 35, nameEin)
                         .u16(44, aus).pstr(46, 41, nameAus));
}
inline ByteBuilder satzT(std::uint8_t code, std::uint16_t verein, std::uint16_t spieler, std::uint8_t minute, std::uint8_t art,
                  const char* name) {
    // Bytes 9 to 14 are not written here; the name starts at 15, not at 10 as in satzV.
    return std::move(ByteBuilder(88).ch(0, 'T').u8(1, code).u16(2, verein).u16(4, spieler).u8(6, minute).u8(8, art)
                         .pstr(15, 72, name));
}
inline ByteBuilder satzV(std::uint8_t code, std::uint16_t verein, std::uint16_t spieler, std::uint8_t minute, std::uint8_t karte,
                  std::uint8_t zaehler, const char* name) {
    return std::move(ByteBuilder(88).ch(0, 'V').u8(1, code).u16(2, verein).u16(4, spieler).u8(6, minute).u8(8, karte)
                         .u8(9, zaehler).pstr(10, 77, name));
}
inline ByteBuilder satzS(char funktion, std::uint8_t code, std::uint16_t nummer, const char* name) {
    // A character takes byte 1 here, which moves the code to byte 2.
    return std::move(ByteBuilder(88).ch(0, 'S').ch(1, funktion).u8(2, code).u16(4, nummer).pstr(6, 81, name));
}
inline ByteBuilder satzC(std::uint16_t verein, const char* name, char form) {
    return std::move(ByteBuilder(88).ch(0, 'C').u16(2, verein).pstr(4, 50, name).ch(55, form));
}
inline ByteBuilder satzI(std::uint8_t code, std::uint32_t zuschauer, const char* ort, const char* datum, const char* anstoss) {
    return std::move(ByteBuilder(88).ch(0, 'I').u8(1, code).u32(4, zuschauer).pstr(8, 50, ort).pstr(59, 10, datum)
                         .pstr(70, 5, anstoss));
}
inline ByteBuilder satzB(std::uint8_t code, const char* text) { return std::move(ByteBuilder(88).ch(0, 'B').u8(1, code).pstr(2, 85, text)); }
// Sets the letter alone; the remaining bytes are left as the constructor makes them from 0x5a.
inline ByteBuilder satzArt(char art) { return std::move(ByteBuilder(88, '\x5a').ch(0, art)); }

