/*
 * Checks the conversion between Windows-1252 bytes and Unicode in both directions, first byte by
 * byte and then for strings.
 */
#include "core/Cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, AllBytesDecodeAndEncodeBack) {
    // Expected characters of 0x80..0x9F; every other byte is its Latin-1 character.
    const char16_t oben[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                               0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // Bytes without a character of their own, such as 0x81, map to the code point of the same
    // number, so all 256 values survive the round trip.
    for (int b = 0; b < 256; ++b) {
        const char16_t erwartet = (b >= 0x80 && b <= 0x9F) ? oben[b - 0x80] : static_cast<char16_t>(b);
        EXPECT_EQ(cp1252::zuUnicode(static_cast<unsigned char>(b)), erwartet) << "byte " << b;
        EXPECT_EQ(static_cast<unsigned char>(cp1252::vonUnicode(erwartet)), b) << "byte " << b;
        EXPECT_EQ(cp1252::zuQChar(static_cast<char>(b)), QChar(erwartet)) << "byte " << b;
        EXPECT_EQ(static_cast<unsigned char>(cp1252::vonQChar(QChar(erwartet))), b) << "byte " << b;
    }
}

TEST(Cp1252, StringsBothWays) {
    // The literal is split after \xDF because the following "e" is a hex digit and would be read
    // as part of the escape.
    const std::string bytes = "Stra\xDF" "e M\xFCnchen \x80 \x93zitiert\x94";
    const QString text = cp1252::zuQString(bytes);
    EXPECT_EQ(text, QStringLiteral(u"Straße München € “zitiert”"));
    EXPECT_EQ(cp1252::vonQString(text), bytes);
    // Each character outside the code page becomes one "?".
    EXPECT_EQ(cp1252::vonQString(QStringLiteral(u"日本")), "??");
}

}  // namespace
