/*
 * Pins down the byte-level behaviour of three helpers: length-prefixed strings whose unused tail
 * survives a round trip, one-based arrays that throw outside their bounds, and a packing of eight
 * text bytes into a number whose order matches the byte order of the texts.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <utility>

#include "core/Arr1.h"
#include "core/Bytes.h"
#include "core/PString.h"
#include "support/ByteBuilder.h"

namespace {

TEST(PString, KeepsBytesBeyondTheLengthForAnIdenticalRoundTrip) {
    ByteBuilder b(6, 'x');
    b.pstr(0, 5, "ab");  // bytes 3..5 stay 'x'
    auto s = b.als<PString<5>>();
    EXPECT_EQ(s.str(), "ab");
    EXPECT_EQ(bytesVon(s), b.bytes());
    s.set("c");
    // Setting a shorter text writes length 1 and 'c' but leaves the old 'b' and the padding. The
    // literal is split because "\x01cb" would read as one long hex escape.
    EXPECT_EQ(bytesVon(s), QByteArray("\x01" "cbxxx", 6));
}

TEST(PString, CutsToCapacityAndReadsADamagedLengthAsFull) {
    PString<3> s{};
    s.set("ABCDE");
    EXPECT_EQ(s.str(), "ABC");
    s.laenge = 200;
    EXPECT_EQ(s.size(), 3u);
    EXPECT_EQ(s.at1(1), 'A');
    EXPECT_EQ(s.at1(4), '\0');
    s.setQ(QStringLiteral(u"Ö"));
    EXPECT_EQ(s.str(), "\xD6");
    EXPECT_EQ(s.q(), QStringLiteral(u"Ö"));
}

TEST(Arr1, NumbersFromOneAndChecksBounds) {
    Arr1<int, 3> a{};
    a[1] = 10;
    a[3] = 30;
    EXPECT_EQ(a.elemente[0], 10);
    EXPECT_EQ(a.elemente[2], 30);
    EXPECT_THROW(a[0], std::out_of_range);
    EXPECT_THROW(a[4], std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);
    using A3 = Arr1<int, 3>;
    EXPECT_TRUE(A3::gueltig(3));
    EXPECT_FALSE(A3::gueltig(4));
    static_assert(sizeof(Arr1<std::uint16_t, 11>) == 22);
}

TEST(AchtBytesAlsZahl, ComparesAsTheFirstEightBytesOfTheTexts) {
    EXPECT_EQ(achtBytesAlsZahl(""), 0u);
    EXPECT_EQ(achtBytesAlsZahl("A"), 0x4100000000000000u);
    EXPECT_EQ(achtBytesAlsZahl("ABCDEFGHIJ"), 0x4142434445464748u);
    EXPECT_EQ(achtBytesAlsZahl(std::string_view("ABCDEFGH", 8)), achtBytesAlsZahl("ABCDEFGHX"));
    // Bytes above 127 (umlauts in Windows-1252) sort after the letters, as the byte compare has them.
    const std::array<std::pair<std::string_view, std::string_view>, 5> kleinerGroesser{{
        {"", "A"},
        {"Mai", "Maier"},
        {"Maier", "Meier"},
        {"Zoller", "\xC4rger"},
        {"ABCDEFG", "ABCDEFGH"},
    }};
    for (const auto& [a, b] : kleinerGroesser) EXPECT_LT(achtBytesAlsZahl(a), achtBytesAlsZahl(b)) << a << " < " << b;
}

}  // namespace

