/*
 * Converts text one character at a time between Windows-1252 bytes and UTF-16; one table serves
 * both directions, so each of the 256 byte values comes back unchanged from a round trip.
 */
#include "core/Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined keep the C1 control of the same value.
constexpr std::array<char16_t, 32> kObereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

char16_t zuUnicode(unsigned char byte) {
    // Outside this range byte and code point have the same value.
    if (byte >= 0x80 && byte <= 0x9F) return kObereSteuerzeichen[byte - 0x80];
    return byte;
}

char vonUnicode(char16_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
    // The table read backwards, position giving the byte: U+201E stands at index 4 and becomes
    // 0x84.
    for (std::size_t i = 0; i < kObereSteuerzeichen.size(); ++i) {
        if (kObereSteuerzeichen[i] == ch) return static_cast<char>(0x80 + i);
    }
    return '?';
}

QChar zuQChar(char byte) { return QChar(zuUnicode(static_cast<unsigned char>(byte))); }

char vonQChar(QChar ch) { return vonUnicode(ch.unicode()); }

QString zuQString(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        text[static_cast<qsizetype>(i)] = QChar(zuUnicode(static_cast<unsigned char>(bytes[i])));
    }
    return text;
}

std::string vonQString(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // Goes by UTF-16 units, so a character beyond U+FFFF, stored as a surrogate pair, becomes two
    // question marks.
    for (QChar ch : text) bytes.push_back(vonUnicode(ch.unicode()));
    return bytes;
}

}  // namespace cp1252
