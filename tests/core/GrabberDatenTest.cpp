/*
 * Runs the import reader over real files in a temporary directory. Each test builds records as
 * bytes, writes them under the name that TGrabberDaten::DateiName gives, constructs a
 * TGrabberDaten for the same match number and compares its counts and records. The constructor
 * does the reading, so the file has to be there first. Names depend on the global LigaControl and
 * paths on the global BasisPfad, which the fixture sets before every test. The getters give raw
 * 88-byte records, and als<> turns one into the typed view of its kind.
 */
#include <QDir>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Programmpfade.h"
#include "core/TGrabberDatenClass.h"
#include "core/TLigaControl.h"
#include "support/ByteBuilder.h"
#include "support/GrabberSaetze.h"
#include "support/TestDateien.h"

namespace {

class GrabberDatenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // Has to be read before the next line overwrites the global, or TearDown would have
        // nothing to go back to.
        basisVorher_ = BasisPfad;
        SetzeBasisPfad(tmp_.path());
        ClearLigaControl();
        // Extension and season both enter the file name: with these values match 3 is looked for
        // as Spiel_2003_3.007.
        LigaControl.LigaExt.set("007");
        LigaControl.Saison.set("2003/04");
    }
    void TearDown() override {
        // The globals outlive the test, so the path goes back here; the directory is deleted
        // later, when tmp_ is destroyed with the fixture.
        SetzeBasisPfad(basisVorher_);
        ClearLigaControl();
    }
    // Writes the import file of match `spiel` into a directory spelt `verzeichnis`.
    void schreibe(std::uint16_t spiel, const QByteArray& bytes, const QString& verzeichnis = QStringLiteral("GrabberDaten")) {
        QDir(tmp_.path()).mkpath(verzeichnis);
        // The name is computed at the time of the call, so a test that changes season or league
        // has to do so before writing.
        schreibeDateiBytes(tmp_.path() + QLatin1Char('/') + verzeichnis + QLatin1Char('/') + TGrabberDaten::DateiName(spiel), bytes);
    }
    QTemporaryDir tmp_;
    QString basisVorher_;
};

// One record of each kind goes in with different values per field, so that a field read from a
// wrong offset shows up. The names hold ü as the single byte 0xFC and have to come out as Unicode
// text.
TEST_F(GrabberDatenTest, EveryKindIsReadThroughItsView) {
    QByteArray datei;
    datei += satzA(0, 12, 345, 7, "M\xfcller").bytes();
    datei += satzE(2, 13, 67, 401, "Ein", 402, "Aus").bytes();
    datei += satzT(26, 12, 345, 89, 3, "Torsch\xfctze").bytes();
    datei += satzV(21, 13, 402, 44, 2, 5, "Karte").bytes();
    datei += satzS('L', 8, 77, "Assistent").bytes();
    datei += satzC(12, "Hans Meier", 'W').bytes();
    datei += satzI(5, 123456, "Stadion", "01.02.2004", "15:30").bytes();
    datei += satzB(22, "Bemerkung").bytes();
    // Byte 0 holds the kind and byte 1 the code, which is why code() gives 4 for this record
    // below.
    datei += satzArt('F').u8(1, 4).bytes();
    // The directory is written in lower case while the reader's own path says GrabberDaten, so the
    // lookup must not depend on letter case, even on a file system that does.
    schreibe(123, datei, QStringLiteral("grabberdaten"));

    const TGrabberDaten g(123);
    EXPECT_EQ(g.AnzahlA, 1);
    EXPECT_EQ(g.AnzahlE, 1);
    EXPECT_EQ(g.AnzahlT, 1);
    EXPECT_EQ(g.AnzahlV, 1);
    EXPECT_EQ(g.AnzahlS, 1);
    EXPECT_EQ(g.AnzahlC, 1);
    EXPECT_EQ(g.AnzahlI, 1);
    EXPECT_EQ(g.AnzahlB, 1);
    EXPECT_EQ(g.AnzahlF, 1);

    const auto a = g.HoleAufstellung(1).als<TGrabberAufstellung>();
    EXPECT_EQ(a.VereinsNummer, 12);
    EXPECT_EQ(a.SpielerNummer, 345);
    EXPECT_EQ(a.Position, 7);
    EXPECT_EQ(a.Name.q(), QStringLiteral("Müller"));
    const auto e = g.HoleEinwechslung(1).als<TGrabberEinwechslung>();
    EXPECT_EQ(e.Problemcode, 2);
    EXPECT_EQ(e.Minute, 67);
    EXPECT_EQ(e.SpielerEin, 401);
    EXPECT_EQ(e.NameEin.q(), QStringLiteral("Ein"));
    EXPECT_EQ(e.SpielerAus, 402);
    EXPECT_EQ(e.NameAus.q(), QStringLiteral("Aus"));
    const auto t = g.HoleTor(1).als<TGrabberTor>();
    EXPECT_EQ(t.Minute, 89);
    EXPECT_EQ(t.Torart, 3);
    EXPECT_EQ(t.Name.q(), QStringLiteral("Torschütze"));
    const auto v = g.HoleVerwarnung(1).als<TGrabberVerwarnung>();
    EXPECT_EQ(v.Kartenart, 2);
    EXPECT_EQ(v.Kartenzaehler, 5);
    EXPECT_EQ(v.Name.q(), QStringLiteral("Karte"));
    // Kept as the raw record first, because code() is asked of the record and the other fields of
    // its view.
    const TGrabberSatz s = g.HoleSchiedsrichter(1);
    EXPECT_EQ(s.code(), 8);
    const auto sv = s.als<TGrabberSchiedsrichter>();
    EXPECT_EQ(sv.Funktion, 'L');
    EXPECT_EQ(sv.SchiedsrichterNummer, 77);
    const auto c = g.HoleTrainer(1).als<TGrabberTrainer>();
    EXPECT_EQ(c.Name.q(), QStringLiteral("Hans Meier"));
    EXPECT_EQ(c.Namensform, 'W');
    const auto i = g.HoleSpieldaten().als<TGrabberSpieldaten>();
    // A value above 65535 shows that the full 32-bit number is read.
    EXPECT_EQ(i.Zuschauer, 123456u);
    EXPECT_EQ(i.Spielort.q(), QStringLiteral("Stadion"));
    EXPECT_EQ(i.Datum.q(), QStringLiteral("01.02.2004"));
    EXPECT_EQ(i.Anstoss.q(), QStringLiteral("15:30"));
    EXPECT_EQ(g.HoleBemerkung().als<TGrabberBemerkung>().Text.q(), QStringLiteral("Bemerkung"));
    EXPECT_EQ(g.HoleZusatzsatz(1).code(), 4);
    // Whole records come back byte for byte.
    EXPECT_EQ(bytesVon(g.HoleTor(1)), satzT(26, 12, 345, 89, 3, "Torsch\xfctze").bytes());
}

// Table of small files, each with its own check. Every case builds its bytes only when its turn
// comes and is read as match 9.
TEST_F(GrabberDatenTest, EdgeCasesOfReading) {
    struct Fall {
        const char* name;
        std::function<QByteArray()> datei;
        std::function<void(const TGrabberDaten&)> pruefe;
    };
    const QByteArray null88(88, '\0');
    const std::vector<Fall> faelle = {
        {"more than 255 of a kind keep the first 255",
         [] {
             QByteArray d;
             for (int k = 1; k <= 300; ++k) d += satzT(0, 1, static_cast<std::uint16_t>(k), 1, 1, "").bytes();
             return d;
         },
         [](const TGrabberDaten& g) {
             EXPECT_EQ(g.AnzahlT, 255);
             // Player numbers run with k, so record 255 must still carry 255; had later records
             // overwritten the last place, it would be 300.
             EXPECT_EQ(g.HoleTor(255).als<TGrabberTor>().SpielerNummer, 255);
         }},
        {"300 I records: count stops at 255, the last kept",
         [] {
             QByteArray d;
             for (int k = 1; k <= 300; ++k) d += satzI(0, static_cast<std::uint32_t>(k), "", "", "").bytes();
             return d;
         },
         [](const TGrabberDaten& g) {
             // The count stays at its limit instead of wrapping to 300 - 256 = 44, while the
             // content goes on being replaced up to record 300.
             EXPECT_EQ(g.AnzahlI, 255);
             EXPECT_EQ(g.HoleSpieldaten().als<TGrabberSpieldaten>().Zuschauer, 300u);
         }},
        {"two I records keep the second and count 2",
         [] { return satzI(0, 1, "Erster", "", "").bytes() + satzI(0, 2, "Zweiter", "", "").bytes(); },
         [](const TGrabberDaten& g) {
             EXPECT_EQ(g.AnzahlI, 2);
             EXPECT_EQ(g.HoleSpieldaten().als<TGrabberSpieldaten>().Spielort.q(), QStringLiteral("Zweiter"));
         }},
        {"unknown first bytes are skipped",
         [] { return satzArt('W').bytes() + satzArt('K').bytes() + satzArt('7').bytes() + satzArt('a').bytes() + satzB(0, "x").bytes(); },
         [](const TGrabberDaten& g) {
             // The lower-case 'a' is not taken for an 'A' record, and the B record counted next
             // shows that reading goes on after unknown kinds.
             EXPECT_EQ(g.AnzahlA + g.AnzahlE + g.AnzahlV + g.AnzahlT + g.AnzahlS + g.AnzahlC + g.AnzahlI + g.AnzahlF, 0);
             EXPECT_EQ(g.AnzahlB, 1);
         }},
        {"indices 0 and count + 1 give zero records",
         [] { return satzT(0, 1, 2, 3, 4, "T").bytes() + satzA(0, 1, 2, 3, "A").bytes(); },
         [null88](const TGrabberDaten& g) {
             // The file has one T and one A record, so 0, 2 and -1 are out of range, and kinds
             // that do not occur have no valid index. The getters answer with 88 zero bytes rather
             // than failing.
             EXPECT_EQ(bytesVon(g.HoleTor(0)), null88);
             EXPECT_EQ(bytesVon(g.HoleTor(2)), null88);
             EXPECT_EQ(bytesVon(g.HoleAufstellung(-1)), null88);
             EXPECT_EQ(bytesVon(g.HoleEinwechslung(1)), null88);
             EXPECT_EQ(bytesVon(g.HoleSpieldaten()), null88);
         }},
        {"a length byte beyond the field is cut at the field",
         [] { return satzB(0, "").u8(2, 250).raw(3, std::string(85, 'x')).bytes(); },
         [](const TGrabberDaten& g) { EXPECT_EQ(g.HoleBemerkung().als<TGrabberBemerkung>().Text.q().size(), 85); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(9, f.datei());
        const TGrabberDaten g(9);
        f.pruefe(g);
    }
}

// The year is the part of the season before the slash, or the whole text if there is none. The
// match number is not padded, up to the 16-bit maximum, and the league extension keeps its leading
// zero.
TEST_F(GrabberDatenTest, FileNameFromSeasonAndLeague) {
    LigaControl.Saison.set("1991/92");
    LigaControl.LigaExt.set("012");
    EXPECT_EQ(TGrabberDaten::DateiName(7), QStringLiteral("Spiel_1991_7.012"));
    LigaControl.Saison.set("2005");
    EXPECT_EQ(TGrabberDaten::DateiName(65535), QStringLiteral("Spiel_2005_65535.012"));
    EXPECT_TRUE(TGrabberDaten::ImportDatei(7).endsWith(QStringLiteral("/GrabberDaten/Spiel_2005_7.012")));
}

TEST_F(GrabberDatenTest, MissingDirectoryOrFileReadsNothing) {
    {
        // SetUp creates only the root, so here even the import directory does not exist.
        const TGrabberDaten g(1);
        EXPECT_EQ(g.AnzahlA + g.AnzahlI, 0);
        EXPECT_TRUE(g.Datei().isEmpty());
    }
    schreibe(2, satzA(0, 1, 2, 3, "A"));
    // Now the directory exists, but it holds match 2 only; another match's file must not be picked
    // up.
    const TGrabberDaten g(1);
    EXPECT_EQ(g.AnzahlA, 0);
}

TEST_F(GrabberDatenTest, DamagedFileIsRefusedWithItsName) {
    // 88 + 5 = 93 bytes is no whole number of records, so the file is refused although its first
    // record is complete.
    schreibe(3, satzA(0, 1, 2, 3, "A").bytes() + QByteArray(5, 'A'));
    try {
        const TGrabberDaten g(3);
        FAIL() << "damaged file was read";
    } catch (const ImportDateiBeschaedigt& f) {
        // Checked in pieces because the temporary directory's path, which differs from run to run,
        // may stand in between.
        EXPECT_TRUE(f.meldung().startsWith(QStringLiteral("Die Importdatei ")));
        EXPECT_TRUE(f.meldung().contains(QStringLiteral("Spiel_2003_3.007")));
        EXPECT_TRUE(f.meldung().endsWith(QStringLiteral(" ist beschädigt und wird nicht übernommen.")));
    }
}

TEST(GrabberMeldungen, CodesAndTheirTexts) {
    EXPECT_EQ(GrabberMeldungstext(25), QStringLiteral("Schiedsrichter ist inaktive."));
    EXPECT_EQ(GrabberMeldungstext(24), QStringLiteral("Unterschiedliche Anzahl Verwarnungen (Kicker / Weltfussball)."));
    EXPECT_EQ(GrabberMeldungstext(26), QStringLiteral("Unterschied bei der Torart bei Kicker und Weltfussball (Eigentor ?\?)."));
    EXPECT_TRUE(GrabberMeldungstext(0).isEmpty());
    EXPECT_TRUE(GrabberMeldungstext(22).isEmpty());
    EXPECT_TRUE(GrabberMeldungstext(10).isEmpty());
}

}  // namespace
