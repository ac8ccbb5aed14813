/*
 * Checks how a picture name becomes a file and a pixmap, and how players, referees and coaches get
 * their picture names. One fixture writes real images into a temporary directory and asks for them
 * in other letter cases, with path parts and without a file. The other points the global
 * LigaControl at a temporary directory with two binary record files, one delivered and one of the
 * user, and runs the setters over lists. LigaControl must be set before a setter is called,
 * because the setters receive nothing but the list. "NONE", blanks and an empty string count as no
 * picture.
 */
#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

// A name is refused when it is empty or holds a slash, a backslash, a colon, a wildcard, a NUL or
// two dots in a row. The last rule is stricter than paths need: "a..b" is refused too, while the
// single dot of "a.b" is fine.
TEST(IstEinfacherDateiname, OnlyNamesThatStayInTheirDirectory) {
    const std::pair<QString, bool> faelle[] = {
        {QStringLiteral("MUELLER"), true},      {QStringLiteral("Müller 2.jpg"), true},
        {QStringLiteral("a.b"), true},          {QString(), false},
        {QStringLiteral(".."), false},          {QStringLiteral("..\\GEHEIM"), false},
        {QStringLiteral("x/../y"), false},      {QStringLiteral("/etc/passwd"), false},
        {QStringLiteral("ORDNER\\BILD"), false}, {QStringLiteral("C:BILD"), false},
        {QStringLiteral("BILD*"), false},       {QStringLiteral("B?LD"), false},
        {QStringLiteral("a..b"), false},        {QString(QChar(0)) + QStringLiteral("x"), false},
    };
    for (const auto& [name, ok] : faelle) EXPECT_EQ(IstEinfacherDateiname(name), ok) << name.toStdString();
}

// Gives each test its own directory "Bilder" inside a temporary one. `dir` ends in a slash, so a
// file name can be appended directly, and the parent lets tests try "../Bilder/..." paths that
// really lead back to existing files.
class Bilder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(QDir(tmp.path()).mkpath(QStringLiteral("Bilder")));
        dir = tmp.path() + QStringLiteral("/Bilder/");
    }
    // A picture of 16 x 16 pixels: white, with a black square of 8 x 8 at the lower right, so
    // every 8 x 8 block of a JPEG is of one colour and decodes exactly.
    static QImage testbild() {
        // RGB32 stores no alpha, so transparency seen after loading can only come from the loader.
        QImage bild(16, 16, QImage::Format_RGB32);
        bild.fill(Qt::white);
        for (int y = 8; y < 16; ++y) {
            for (int x = 8; x < 16; ++x) bild.setPixel(x, y, qRgb(0, 0, 0));
        }
        return bild;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which then goes on without
    // the picture. Quality 100 keeps the JPEG as close to the source as the format allows.
    void speichere(const QString& name, const char* format) const {
        ASSERT_TRUE(testbild().save(dir + name, format, 100)) << name.toStdString();
    }

    QTemporaryDir tmp;
    QString dir;
};

// Two files share the base name "hans" in different spellings, so the first case checks both the
// preference for JPG and the search without regard to case. The result carries the spelling on
// disk: "HANS" gives "Hans.JPG".
TEST_F(Bilder, JpgBeforeBmpInAnyLetterCase) {
    speichere(QStringLiteral("Hans.JPG"), "JPG");
    speichere(QStringLiteral("hans.bmp"), "BMP");
    speichere(QStringLiteral("PETER.BMP"), "BMP");
    // The path cases would reach the existing "Hans.JPG" if they were followed, so an empty result
    // shows that they were refused before the lookup. "NONE" is refused as well, whereas an
    // ordinary unknown name still yields a ".bmp" path.
    const struct {
        QString basis;
        QString datei;
    } faelle[] = {
        {QStringLiteral("HANS"), dir + QStringLiteral("Hans.JPG")},
        {QStringLiteral("Peter"), dir + QStringLiteral("PETER.BMP")},
        {QStringLiteral("Nobody"), dir + QStringLiteral("Nobody.bmp")},  // named although it does not exist
        {QStringLiteral("NONE"), QString()},
        {QStringLiteral("..\\Bilder\\HANS"), QString()},
        {QStringLiteral("../Bilder/Hans"), QString()},
        {QString(), QString()},
    };
    for (const auto& f : faelle) EXPECT_EQ(BildDateiJpgOderBmp(dir, f.basis), f.datei) << f.basis.toStdString();
    EXPECT_EQ(BildDateiJpgOderBmp(tmp.path() + QStringLiteral("/Bilder"), QStringLiteral("Hans")),
              dir + QStringLiteral("Hans.JPG"));  // a directory without its trailing separator
    // An empty directory must not turn into a search in the current directory.
    EXPECT_EQ(BildDateiJpgOderBmp(QString(), QStringLiteral("Hans")), QString());
    const QString fehlt = tmp.path() + QStringLiteral("/Fehlt/");
    // For a directory that does not exist the exact text is left open; the result just must not
    // name an existing file.
    EXPECT_FALSE(QFileInfo::exists(BildDateiJpgOderBmp(fehlt, QStringLiteral("Hans"))));
}

// The extension has to be cut at its dot and not by a fixed length: taking four characters off
// "Lang.jpeg" would leave "Lang.". No match gives "NONE" here, while BildDateiJpgOderBmp answers
// with an empty string or a ".bmp" path.
TEST_F(Bilder, BaseNameOfTheFirstFileOfThatNameWithItsWholeExtensionStripped) {
    speichere(QStringLiteral("Lang.jpeg"), "JPG");
    speichere(QStringLiteral("KURZ.BMP"), "BMP");
    speichere(QStringLiteral("kurzer.bmp"), "BMP");
    // "K*" would match "KURZ.BMP" if it reached a directory filter as a pattern, and "kurze" would
    // match "kurzer.bmp" in a search by prefix. Both must give "NONE".
    const struct {
        QString basis;
        QString gefunden;
    } faelle[] = {
        {QStringLiteral("Lang"), QStringLiteral("Lang")},
        {QStringLiteral("LANG"), QStringLiteral("Lang")},  // as spelt on disk
        {QStringLiteral("kurz"), QStringLiteral("KURZ")},
        {QStringLiteral("kurze"), QStringLiteral("NONE")},  // "kurzer.bmp" is another name
        {QStringLiteral("NONE"), QStringLiteral("NONE")},
        {QStringLiteral("../Bilder/KURZ"), QStringLiteral("NONE")},
        {QStringLiteral("K*"), QStringLiteral("NONE")},
    };
    for (const auto& f : faelle) EXPECT_EQ(FindeBildDatei(dir, f.basis), f.gefunden) << f.basis.toStdString();
    EXPECT_EQ(FindeBildDatei(tmp.path() + QStringLiteral("/Fehlt"), QStringLiteral("KURZ")), QStringLiteral("NONE"));
}

TEST_F(Bilder, TransparentBitmapTakesItsColourFromTheTopLeftPixel) {
    speichere(QStringLiteral("b.bmp"), "BMP");
    speichere(QStringLiteral("j.jpg"), "JPG");
    // Starts with the letters "BM" of a bitmap but has no valid header after them, so a loader
    // that looks no further than the signature would fail here.
    schreibeDateiBytes(dir + QStringLiteral("kaputt.bmp"), QByteArray("BM kein Bild"));
    for (const char* name : {"b.bmp", "j.jpg"}) {
        const QPixmap bild = LadeTransparentesBitmap(dir + QString::fromLatin1(name));
        ASSERT_FALSE(bild.isNull()) << name;
        EXPECT_EQ(bild.size(), QSize(16, 16));
        // ARGB32 makes the alpha of each pixel readable whatever format the pixmap uses. (0, 0)
        // and (15, 0) are white like the top left pixel and become transparent; (12, 12) lies in
        // the black square, which covers 8 to 15 both ways, and stays opaque.
        const QImage pixel = bild.toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(pixel.pixel(0, 0)), 0) << name;
        EXPECT_EQ(qAlpha(pixel.pixel(15, 0)), 0) << name;
        EXPECT_EQ(qAlpha(pixel.pixel(12, 12)), 255) << name;
        // RGB_MASK drops the alpha byte: opaque black is 0xFF000000 and would not compare equal to
        // 0 without it.
        EXPECT_EQ(pixel.pixel(12, 12) & RGB_MASK, 0u) << name;
        EXPECT_FALSE(bild.mask().isNull()) << name;
    }
    // A JPEG under a ".bmp" name is read by its content.
    ASSERT_TRUE(QFile::copy(dir + QStringLiteral("j.jpg"), dir + QStringLiteral("jpeg.bmp")));
    EXPECT_FALSE(LadeTransparentesBitmap(dir + QStringLiteral("jpeg.bmp")).isNull());
    // A file that does not exist, one that cannot be decoded and an empty path all give a null
    // pixmap and no exception.
    EXPECT_TRUE(LadeTransparentesBitmap(dir + QStringLiteral("fehlt.bmp")).isNull());
    EXPECT_TRUE(LadeTransparentesBitmap(dir + QStringLiteral("kaputt.bmp")).isNull());
    EXPECT_TRUE(LadeTransparentesBitmap(QString()).isNull());
}

// A user reference of "ZusatzInfo" (50 bytes) and a delivered one of "BilderInfo" (46 bytes).
QByteArray zusatzInfo(char art, std::uint16_t nummer, const char* ext, const char* bild) {
    // Each string takes one byte more than its stated length, so the fields adjoin: 4 + 1 + 3 = 8,
    // 8 + 1 + 20 = 29 and 29 + 1 + 20 = 50, the size of the record. A changed length therefore
    // moves the offsets after it.
    return ByteBuilder(50).ch(0, art).u16(2, nummer).pstr(4, 3, ext).pstr(8, 20, bild).pstr(29, 20,
                                                                                              "                    ");
}
QByteArray bilderInfo(char art, std::uint16_t nummer, const char* bild) {
    // The picture name may have 30 characters here against 20 in the user's record, and it ends at
    // 4 + 1 + 30 = 35; the bytes up to 46 are not set.
    return ByteBuilder(46).ch(0, art).u16(2, nummer).pstr(4, 30, bild);
}

// Sets up a league with extension "017" and a delivered store, but no user store; tests that want
// one call mitZusatzInfo() first.
class BilderSetzen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // LigaControl is global, so it is cleared before the setup and again in TearDown, which
        // keeps values from leaking between tests.
        ClearLigaControl();
        LigaControl.StammPfad = tmp.path() + u'/';
        LigaControl.StammExt = "017";
        // Number 2 stands before number 1, so the lookup cannot rely on sorted records. Number 5
        // has a blank name, which must count as no picture.
        schreibeDateiBytes(tmp.path() + QStringLiteral("/BILDERINFO.017"),
                           bilderInfo('S', 2, "GELIEFERT2") + bilderInfo('S', 1, "GELIEFERT1") +
                               bilderInfo('S', 5, "   ") + bilderInfo('R', 3, "SCHIRI3") +
                               bilderInfo('T', 7, "TRAINER7") + bilderInfo('T', 9, "TRAINER9"));
    }
    void TearDown() override { ClearLigaControl(); }

    void mitZusatzInfo() const {
        // The record for player 4 carries extension "099" and must be skipped in league "017". The
        // others compete with delivered records of the same kind and number and should win.
        schreibeDateiBytes(tmp.path() + QStringLiteral("/ZusatzInfo.017"),
                           zusatzInfo('S', 1, "017", "EIGENES1") + zusatzInfo('S', 4, "099", "FREMD4") +
                               zusatzInfo('R', 3, "017", "EIGENSCHIRI") + zusatzInfo('T', 9, "017", "EIGENTRAINER"));
    }
    static TSpieler spieler(std::uint16_t nummer, const char* bild) {
        // Places only the fields that matter into a record of 256 bytes: the number at 2, the name
        // at 6 and the picture at 74.
        return ByteBuilder(256).ch(0, 'A').u16(2, nummer).pstr(6, 25, "Name").pstr(74, 20, bild).als<TSpieler>();
    }
    static std::vector<std::string> bilder(std::span<const TSpieler> liste) {
        std::vector<std::string> b;
        for (const TSpieler& s : liste) b.push_back(s.Bild.str());
        return b;
    }

    QTemporaryDir tmp;
};

TEST_F(BilderSetzen, PlayersTakeTheUserReferenceFirstThenTheDeliveredOne) {
    mitZusatzInfo();
    std::vector<TSpieler> liste{spieler(0, "UNBERUEHRT"), spieler(1, "NONE"), spieler(2, "  "), spieler(3, "EIGEN"),
                                spieler(4, "NONE"),       spieler(5, ""),     spieler(6, "NONE")};
    // The span covers indexes 1 to 5, so "UNBERUEHRT" at index 0 lies outside it. Player 1 takes
    // the user's name over "GELIEFERT1", 2 falls through to the delivered one, and 3 keeps his
    // own. Player 4 finds only another league's record and 5 only blanks, so both end as "NONE".
    SpielerBilderSetzen(std::span(liste).subspan(1, 5));
    EXPECT_EQ(bilder(liste), (std::vector<std::string>{"UNBERUEHRT", "EIGENES1", "GELIEFERT2", "EIGEN", "NONE", "NONE",
                                                       "NONE"}));
}

TEST_F(BilderSetzen, WithoutUserReferencesOnlyTheDeliveredOnesCount) {
    // The user store does not exist here, which must not stop the delivered one from being read.
    // Player 4 is in neither, and his empty name becomes "NONE".
    std::vector<TSpieler> liste{spieler(1, "NONE"), spieler(2, "NONE"), spieler(4, "")};
    SpielerBilderSetzen(liste);
    EXPECT_EQ(bilder(liste), (std::vector<std::string>{"GELIEFERT1", "GELIEFERT2", "NONE"}));
}

TEST_F(BilderSetzen, EveryPlayerOfAListGetsWhatHisOwnLookupsGive) {
    // Repeated references (the first counts), a user reference of blanks (the delivered one
    // follows), one of another league and the delivered blank name, for a list read in one go.
    schreibeDateiBytes(tmp.path() + QStringLiteral("/ZusatzInfo.017"),
                       zusatzInfo('S', 1, "017", "EIGENES1") + zusatzInfo('S', 1, "017", "SPAETER1") +
                           zusatzInfo('S', 2, "017", "  ") + zusatzInfo('S', 2, "017", "SPAETER2") +
                           zusatzInfo('D', 3, "017", "FREI3") + zusatzInfo('S', 3, "099", "FREMD3") +
                           zusatzInfo('T', 4, "017", "TRAINER4") + zusatzInfo('S', 6, "017", "EIGENES6"));
    schreibeDateiBytes(tmp.path() + QStringLiteral("/BILDERINFO.017"),
                       bilderInfo('S', 2, "GELIEFERT2") + bilderInfo('S', 3, "GELIEFERT3") +
                           bilderInfo('S', 3, "SPAETER3") + bilderInfo('S', 5, "   ") + bilderInfo('S', 5, "SPAETER5") +
                           bilderInfo('T', 4, "TRAINER4") + bilderInfo('S', 6, "GELIEFERT6"));
    // Player 2 shows that the first record decides: its blanks lead to the delivered store and not
    // on to "SPAETER2". Likewise the blank delivered record of player 5 ends the search before
    // "SPAETER5". Number 4 exists only with kind 'T', which does not count for a player, and
    // number 6 occurs twice, once with a picture of his own that stays.
    const struct {
        std::uint16_t nummer;
        const char* bild;
        const char* erwartet;
    } faelle[] = {
        {1, "NONE", "EIGENES1"}, {2, "NONE", "GELIEFERT2"}, {3, "", "GELIEFERT3"}, {4, "NONE", "NONE"},
        {5, "NONE", "NONE"},     {6, "NONE", "EIGENES6"},   {6, "EIGEN", "EIGEN"}, {7, "NONE", "NONE"},
    };
    std::vector<TSpieler> liste;
    for (const auto& f : faelle) liste.push_back(spieler(f.nummer, f.bild));
    SpielerBilderSetzen(liste);
    for (std::size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(liste[i].Bild.str(), faelle[i].erwartet) << "player " << faelle[i].nummer;
        // The same player is run again in a list of one, so a lookup that reads a store once for a
        // whole list must agree with one made for a single player.
        TSpieler einzeln = spieler(faelle[i].nummer, faelle[i].bild);
        SpielerBilderSetzen(std::span<TSpieler>(&einzeln, 1));
        EXPECT_EQ(einzeln.Bild.str(), faelle[i].erwartet) << "player " << faelle[i].nummer << " alone";
    }
}

TEST_F(BilderSetzen, RefereesAndCoachRecordsOfKindT) {
    mitZusatzInfo();
    // Referee 3 has records in both stores and takes the user's. Referee 4 shares his number with
    // a user record of kind 'S', which must not be mistaken for his, so his empty name becomes
    // "NONE".
    std::vector<TSchiedsrichter> schiris{
        ByteBuilder(500).u16(0, 3).u16(4, 3).pstr(186, 25, "NONE").als<TSchiedsrichter>(),
        ByteBuilder(500).u16(0, 4).u16(4, 4).pstr(186, 25, "").als<TSchiedsrichter>(),
    };
    SchiedsrichterBilderSetzen(schiris);
    EXPECT_EQ(schiris[0].Bild.str(), "EIGENSCHIRI");
    EXPECT_EQ(schiris[1].Bild.str(), "NONE");

    const auto trainer = [](char art, std::uint16_t nummer, const char* bild) {
        ByteBuilder b(1200);
        b.ch(0, art).u16(6, nummer).pstr(59, 20, bild);
        return b.als<TTrainer>();
    };
    // Number 7 is only in the delivered store, number 9 in both. The last record has number 7 too,
    // but its kind 'S' keeps it from receiving "TRAINER7".
    std::vector<TTrainer> liste{trainer('T', 7, "NONE"), trainer('T', 9, ""), trainer('T', 7, "EIGEN"),
                                trainer('S', 7, "NONE")};
    TrainerBilderSetzen(liste);
    EXPECT_EQ(liste[0].Bild.str(), "TRAINER7");
    EXPECT_EQ(liste[1].Bild.str(), "EIGENTRAINER");
    EXPECT_EQ(liste[2].Bild.str(), "EIGEN");  // a coach's own picture stays
    EXPECT_EQ(liste[3].Bild.str(), "NONE");   // not a coach record
}

TEST_F(BilderSetzen, WithinAnOperationTheStoresGiveWhatTheyGiveOutsideOne) {
    // Both stores, only the delivered one (spelled otherwise), none, and directories named as
    // the stores: each asked outside an operation, then twice inside one (the second time from
    // the listing the operation checked).
    struct Fall {
        const char* name;
        bool zusatz;
        bool geliefert;
        bool verzeichnisse;
    };
    // The order matters: the delivered store is written once in SetUp and never restored, so the
    // cases that need it come before the first one that deletes it.
    const std::array<Fall, 4> faelle{{{"both stores", true, true, false},
                                      {"only the delivered store", false, true, false},
                                      {"no store", false, false, false},
                                      {"a directory for the user store", false, false, true}}};
    const auto bilderDerListe = [] {
        std::vector<TSpieler> liste{spieler(1, "NONE"), spieler(2, ""), spieler(4, "NONE"), spieler(9, "EIGEN")};
        SpielerBilderSetzen(liste);
        return bilder(liste);
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // The case before may have left a file or a directory under this name; remove() deals with
        // the first and rmdir() with the second.
        QFile::remove(tmp.path() + QStringLiteral("/ZusatzInfo.017"));
        QDir(tmp.path()).rmdir(QStringLiteral("ZusatzInfo.017"));
        if (fall.zusatz) mitZusatzInfo();
        if (!fall.geliefert) QFile::remove(tmp.path() + QStringLiteral("/BILDERINFO.017"));
        if (fall.verzeichnisse) {
            ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("ZusatzInfo.017")));
        }
        const std::vector<std::string> draussen = bilderDerListe();
        // The result outside is taken first as the yardstick. `vorgang` lives to the end of the
        // loop body, so it is gone before the next case changes the files.
        const pfad::Vorgang vorgang;
        EXPECT_EQ(bilderDerListe(), draussen);
        EXPECT_EQ(bilderDerListe(), draussen);
    }
}

}  // namespace
