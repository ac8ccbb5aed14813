/*
 * Checks the built-in country table, the lists drawn from it and the loading of flag pictures. The
 * table tests compare codes, names and adjectives with fixed values. The list tests first call one
 * of the methods that fill the current list and then read it by an index that starts at 1. The
 * flag tests write small GIF files into a temporary directory, set it as flag path and follow the
 * number of cached pictures.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/TLaenderClass.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

std::vector<QString> liste(const TLaender& l) {
    std::vector<QString> namen;
    // The upper bound is part of the loop because entry 0 and entries past the count are empty
    // texts.
    for (int i = 1; i <= l.AnzahlListe(); ++i) namen.push_back(l.ListenEintrag(i));
    return namen;
}

TEST(TLaender, HoldsTheCountriesOfEveryContinentOnceEach) {
    const TLaender l;
    ASSERT_EQ(l.Tabelle().size(), 160u);
    std::set<QString> kuerzel;
    std::map<int, int> proKontinent;
    for (const TLand& land : l.Tabelle()) {
        EXPECT_EQ(land.Kuerzel.size(), 3);
        kuerzel.insert(land.Kuerzel);
        ++proKontinent[land.Kontinent];
    }
    // The set drops duplicates, so its size equals the table's only if no code occurs twice.
    EXPECT_EQ(kuerzel.size(), 160u);
    // The seven groups add up to the whole table: 45 + 23 + 12 + 21 + 52 + 3 + 4 = 160.
    const std::map<int, int> erwartet{{1, 45}, {2, 23}, {3, 12}, {4, 21}, {5, 52}, {6, 3}, {7, 4}};
    EXPECT_EQ(proKontinent, erwartet);
    EXPECT_EQ(l.Tabelle().front().Name, QStringLiteral("Ägypten"));
    EXPECT_EQ(l.Tabelle().back().Name, QStringLiteral("Philippinen"));
}

TEST(TLaender, TurnsCodesIntoNamesAndBackExactly) {
    const TLaender l;
    const std::tuple<const char*, const char16_t*> paare[] = {
        {"BRD", u"Deutschland"},          {"DDR", u"DDR"},           {"AUT", u"Österreich"},
        {"VCT", u"St. Vincent und Grenadinen"}, {"CUW", u"Curacao"},  {"EBK", u"Elfenbeinküste"},
    };
    for (const auto& [code, name] : paare) {
        EXPECT_EQ(l.NameVonKuerzel(QString::fromLatin1(code)), QString::fromUtf16(name));
        EXPECT_EQ(l.KuerzelVonName(QString::fromUtf16(name)), QString::fromLatin1(code));
    }
    // Both directions compare case exactly; a code or name that does not match gives a null or
    // empty text instead of a near hit.
    EXPECT_EQ(l.NameVonKuerzel(QStringLiteral("brd")), QString());
    EXPECT_EQ(l.NameVonKuerzel(QStringLiteral("XYZ")), QString());
    EXPECT_EQ(l.KuerzelVonName(QStringLiteral("deutschland")), QString());
}

TEST(TLaender, GivesTheNationalityAdjectiveInBothForms) {
    const TLaender l;
    // The cases cover a word that changes with the form, one that is the same in both (DDR), a
    // country without an adjective (USA) and an unknown code. The last two both give an empty
    // text.
    const std::tuple<const char*, char, const char16_t*> faelle[] = {
        {"BRD", TLaender::Einzahl, u"Deutscher"},   {"BRD", TLaender::Mehrzahl, u"Deutschen"},
        {"DDR", TLaender::Einzahl, u"DDR"},         {"DDR", TLaender::Mehrzahl, u"DDR"},
        {"AUT", TLaender::Mehrzahl, u"Österreichischen"}, {"NIA", TLaender::Einzahl, u"Nigerischer"},
        {"USA", TLaender::Einzahl, u""},            {"USA", TLaender::Mehrzahl, u""},
        {"XYZ", TLaender::Mehrzahl, u""},
    };
    for (const auto& [code, modus, text] : faelle) {
        EXPECT_EQ(l.NationalitaetMitLand(QString::fromLatin1(code), modus), QString::fromUtf16(text)) << code << modus;
    }
}

TEST(TLaender, ListsTheLeagueCountriesEuropeHistoricStatesAndNigeria) {
    TLaender l;
    l.ListeEuropa();
    const char16_t* const erwartet[] = {
        u"Albanien", u"Armenien", u"Aserbaidschan", u"Belgien", u"Bosnien-Herzegowina", u"Bulgarien",
        u"Dänemark", u"Deutschland", u"England", u"Estland", u"Färöer", u"Finnland", u"Frankreich",
        u"Georgien", u"Griechenland", u"Irland", u"Island", u"Israel", u"Italien", u"Kasachstan", u"Kosovo",
        u"Kroatien", u"Lettland", u"Litauen", u"Lichtenstein", u"Luxemburg", u"Malta", u"Mazedonien",
        u"Moldawien", u"Montenegro", u"Niederlande", u"Nordirland", u"Norwegen", u"Österreich", u"Polen",
        u"Portugal", u"Russland", u"Rumänien", u"Schottland", u"Schweden", u"Schweiz", u"Serbien",
        u"Slowenien", u"Slowakei", u"Spanien", u"Tschechien", u"Türkei", u"Ukraine", u"Ungarn", u"Wales",
        u"Weisrussland", u"Zypern", u"DDR", u"Jugoslawien", u"Tschechoslowakei", u"Nigeria",
    };
    const std::vector<QString> namen = liste(l);
    // The loop below indexes both arrays with the size of one, so a different length has to end
    // the test here.
    ASSERT_EQ(namen.size(), std::size(erwartet));
    for (std::size_t i = 0; i < namen.size(); ++i) EXPECT_EQ(namen[i], QString::fromUtf16(erwartet[i])) << i;
    EXPECT_EQ(l.ListenEintrag(0), QString());
    // The list has 56 names: 52 from Albanien to Zypern, three historic states and Nigeria. 57 is
    // therefore the first index past its end.
    EXPECT_EQ(l.ListenEintrag(57), QString());
}

TEST(TLaender, ListsContinentsInTheAskedOrder) {
    TLaender l;
    l.ListeFuerKontinente({TLaender::AlleLaender});
    std::vector<QString> alle;
    for (const TLand& land : l.Tabelle()) alle.push_back(land.Name);
    EXPECT_EQ(liste(l), alle);

    // The four countries of the first group asked for come before the three of the second, so the
    // argument order decides which group leads.
    l.ListeFuerKontinente({TLaender::Ozeanien, TLaender::HistorischeStaaten});
    const std::vector<QString> erwartet{QStringLiteral("Australien"), QStringLiteral("Neuseeland"),
                                        QStringLiteral("Papua-Neuguinea"), QStringLiteral("Philippinen"),
                                        QStringLiteral("DDR"), QStringLiteral("Jugoslawien"),
                                        QStringLiteral("Tschechoslowakei")};
    EXPECT_EQ(liste(l), erwartet);

    // No country carries 0 or 9 as its continent. The call still replaces the earlier list, which
    // leaves it empty.
    l.ListeFuerKontinente({0, 9});
    EXPECT_EQ(l.AnzahlListe(), 0);
    EXPECT_EQ(l.ListenEintrag(1), QString());
}

// A 1 x 1 GIF whose one pixel is red: header, screen descriptor with a two-colour table,
// image descriptor and the LZW data of one pixel.
QByteArray roterPunktGif() {
    ByteBuilder b(35);
    b.raw(0, "GIF89a").u16(6, 1).u16(8, 1).u8(10, 0x80).u8(11, 0).u8(12, 0);
    // The colour table has two entries, red at index 0 and blue at index 1, so the picture's pixel
    // has to use index 0.
    b.u8(13, 0xFF).u8(14, 0).u8(15, 0).u8(16, 0).u8(17, 0).u8(18, 0xFF);
    b.ch(19, ',').u16(20, 0).u16(22, 0).u16(24, 1).u16(26, 1).u8(28, 0);
    // With a minimum code size of 2 the codes start at three bits, lowest bits first. The bytes
    // 0x44 0x01 therefore read as 4 (clear), 0 (red) and 5 (end).
    b.u8(29, 2).u8(30, 2).u8(31, 0x44).u8(32, 0x01).u8(33, 0).ch(34, ';');
    return b.bytes();
}

// Gives each test an empty flag directory and a country object that already points to it. The path
// ends with a slash, so tests append file names directly.
class Flaggen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        QDir(tmp.path()).mkpath(QStringLiteral("Flaggen"));
        verzeichnis = tmp.path() + QStringLiteral("/Flaggen/");
        laender.SetzeFlaggenPfad(verzeichnis);
    }
    QTemporaryDir tmp;
    QString verzeichnis;
    TLaender laender;
};

TEST_F(Flaggen, ReadsTheGifStretchedAndCachesItByCodeAndHeight) {
    // The file name differs in case from the code and extension looked for, so finding it depends
    // on a search that ignores case.
    schreibeDateiBytes(verzeichnis + QStringLiteral("brd.GIF"), roterPunktGif());

    const QPixmap erste = laender.FlaggenBitmap(QStringLiteral("BRD"), 20, 12);
    ASSERT_FALSE(erste.isNull());
    EXPECT_EQ(erste.size(), QSize(20, 12));
    // A pixel in the middle shows that the single source pixel was stretched over the picture, not
    // placed in a corner.
    EXPECT_EQ(erste.toImage().pixelColor(10, 6), QColor(Qt::red));
    EXPECT_EQ(laender.AnzahlFlaggen(), 1);

    const QPixmap andereHoehe = laender.FlaggenBitmap(QStringLiteral("BRD"), 20, 14);
    EXPECT_EQ(andereHoehe.size(), QSize(20, 14));
    EXPECT_EQ(laender.AnzahlFlaggen(), 2);

    // From the cache: the file is not read again, and another width at the same height
    // gives the first picture unchanged.
    ASSERT_TRUE(QFile::remove(verzeichnis + QStringLiteral("brd.GIF")));
    const QPixmap wieder = laender.FlaggenBitmap(QStringLiteral("BRD"), 30, 12);
    // Equal cache keys mean that both pixmaps share the same contents, which an equal-looking
    // reload would not give.
    EXPECT_EQ(wieder.cacheKey(), erste.cacheKey());
    EXPECT_EQ(wieder.width(), 20);
    EXPECT_EQ(laender.AnzahlFlaggen(), 2);

    EXPECT_EQ(laender.KuerzelVonBitmap(wieder), QStringLiteral("BRD"));
    // A new pixmap of the same size is not recognised, so size alone does not identify a flag.
    EXPECT_EQ(laender.KuerzelVonBitmap(QPixmap(20, 12)), QString());

    // With the cache empty and the file removed above, the next request has no source left and
    // gives a null pixmap.
    laender.FlaggenCacheFreigeben();
    EXPECT_EQ(laender.AnzahlFlaggen(), 0);
    EXPECT_TRUE(laender.FlaggenBitmap(QStringLiteral("BRD"), 20, 12).isNull());
}

TEST_F(Flaggen, AMissingOrUnreadableFlagGivesNoPictureAndCachesNothing) {
    // QByteArray takes the literal up to its first zero byte, so the file holds the GIF signature
    // and one more byte.
    schreibeDateiBytes(verzeichnis + QStringLiteral("ITA.gif"), QByteArray("GIF89a\x01\x00garbage"));
    EXPECT_TRUE(laender.FlaggenBitmap(QStringLiteral("XYZ"), 20, 12).isNull());
    EXPECT_TRUE(laender.FlaggenBitmap(QStringLiteral("ITA"), 20, 12).isNull());
    EXPECT_EQ(laender.AnzahlFlaggen(), 0);

    TLaender ohnePfad;
    EXPECT_TRUE(ohnePfad.FlaggenBitmap(QStringLiteral("ITA"), 20, 12).isNull());
}

TEST_F(Flaggen, ACodeFromADataFileIsOnlyUsedAsAPlainFileName) {
    // The pictures behind "../geheim" and "sub/X" exist and are readable, so a null result shows
    // that the code itself was refused and not that a file was absent.
    schreibeDateiBytes(tmp.path() + QStringLiteral("/geheim.gif"), roterPunktGif());
    QDir(tmp.path()).mkpath(QStringLiteral("Flaggen/sub"));
    schreibeDateiBytes(verzeichnis + QStringLiteral("sub/X.gif"), roterPunktGif());
    for (const char* code : {"../geheim", "..", "sub/X", "sub\\X", ""}) {
        EXPECT_TRUE(laender.FlaggenBitmap(QString::fromLatin1(code), 20, 12).isNull()) << code;
    }
    EXPECT_EQ(laender.AnzahlFlaggen(), 0);
}

}  // namespace
