/*
 * Checks reading and writing of the club file, by LadeMannschaften and SpeichereMannschaften for
 * the league in LigaControl and by LadeMannschaftenVon for any directory and extension. Clubs land
 * in elements from 1 on, and the return value is the number read. Loading overwrites only as many
 * elements as it reads, so a caller who wants no older clubs behind them must clear the list
 * first.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "core/MannschaftDatei.h"
#include "LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

class MannschaftDatei : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/Stamm")));
        // Set after the base SetUp, which resets LigaControl. The path and the file name on disk
        // differ in case from what the program uses.
        LigaControl.StammPfad = basis(QStringLiteral("DATEN/STAMM/"));  // found without regard to case
        LigaControl.StammExt = "001";
        datei = basis(QStringLiteral("Daten/Stamm/mannschaft.001"));
    }

    // 220 clubs; club 5 is a free record with an empty name.
    static std::vector<QByteArray> vereine(int anzahl) {
        std::vector<QByteArray> v;
        for (int i = 1; i <= anzahl; ++i) {
            const std::string name = i == 5 ? std::string() : "Verein " + std::to_string(i);
            // Record i has the number 1000 + i and sits at v[i - 1]. The free record keeps its
            // number 1005; only the name is empty.
            v.push_back(mannschaftSatz(static_cast<std::uint16_t>(i + 1000), name, "W" + std::to_string(i)));
        }
        return v;
    }
    // Takes the half-open range from von up to but not including bis.
    static QByteArray verbunden(const std::vector<QByteArray>& saetze, std::size_t von, std::size_t bis) {
        QByteArray b;
        for (std::size_t i = von; i < bis; ++i) b += saetze[i];
        return b;
    }

    QString datei;
};

TEST_F(MannschaftDatei, ClubFieldsAtTheirOffsets) {
    const QByteArray satz = mannschaftSatz(77, "Borussia Neunkirchen", "BORUSSIA", 12, 95, "1998/99", "ALTWAPPEN",
                                           "2001/02", 1);
    schreibeDateiBytes(datei, satz);
    ASSERT_EQ(LadeMannschaften(), 1);
    const TMannschaft& m = Mannschaften[1];
    // The whole record is compared too, so the filler behind each text must come through
    // unchanged.
    EXPECT_EQ(bytesVon(m), satz);
    EXPECT_EQ(m.VereinsNummer, 77);
    EXPECT_EQ(m.Name, "Borussia Neunkirchen");
    EXPECT_EQ(m.Wappen, "BORUSSIA");
    EXPECT_EQ(m.Vorgaenger, 12);
    EXPECT_EQ(m.Nachfolger, 95);
    EXPECT_EQ(m.NamensaenderungSaison, "1998/99");
    EXPECT_EQ(m.AltesWappen, "ALTWAPPEN");
    EXPECT_EQ(m.WappenAbSaison, "2001/02");
    EXPECT_EQ(m.NameZurueck, 1);
}

TEST_F(MannschaftDatei, SavingDropsAFreeRecordAndTheNextLoadMovesLaterClubsDown) {
    const auto v = vereine(220);
    schreibeDateiBytes(datei, verbunden(v, 0, 220));
    ASSERT_EQ(LadeMannschaften(), 220);
    EXPECT_EQ(bytesVon(Mannschaften[220]), v[219]);

    ASSERT_TRUE(SpeichereMannschaften());
    // Loading counted the free record, and saving leaves out v[4] alone. The other 219 keep their
    // order.
    EXPECT_EQ(leseDateiBytes(datei), verbunden(v, 0, 4) + verbunden(v, 5, 220));
    EXPECT_FALSE(QFile::exists(basis(QStringLiteral("Daten/Stamm/Mannschaft.TMP"))));

    // Needed for the last check: the load fills 219 elements, and element 220 would otherwise
    // still hold its old club.
    ClearMannschaften();
    ASSERT_EQ(LadeMannschaften(), 219);
    EXPECT_EQ(bytesVon(Mannschaften[5]), v[5]);
    EXPECT_EQ(Mannschaften[5].VereinsNummer, 1006);
    EXPECT_EQ(bytesVon(Mannschaften[219]), v[219]);
    EXPECT_EQ(bytesVon(Mannschaften[220]), QByteArray(120, '\0'));
}

TEST_F(MannschaftDatei, ReadsAtMost220AndElementsAfterTheLastStayAsTheyWere) {
    const auto v = vereine(230);
    // Ten records too many and half a record at the end must not disturb the load.
    schreibeDateiBytes(datei, verbunden(v, 0, 230) + QByteArray(60, 'x'));
    ASSERT_EQ(LadeMannschaften(), 220);
    EXPECT_EQ(bytesVon(Mannschaften[220]), v[219]);

    schreibeDateiBytes(datei, verbunden(v, 0, 3));
    ASSERT_EQ(LadeMannschaften(), 3);
    EXPECT_EQ(bytesVon(Mannschaften[3]), v[2]);
    EXPECT_EQ(bytesVon(Mannschaften[4]), v[3]);  // not cleared by the reader
}

TEST_F(MannschaftDatei, AnotherLeaguesClubsGoIntoTheCallersListOnly) {
    ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/Andere")));
    schreibeDateiBytes(basis(QStringLiteral("Daten/Andere/MANNSCHAFT.017")), mannschaftSatz(4, "Gast"));
    Mannschaften[1] = satz<TMannschaft>(mannschaftSatz(1, "Eigen"));

    TMannschaftsListe liste;
    // Filled with a pattern first, so the zeros checked below can only come from
    // ClearMannschaftsListe.
    for (TMannschaft& m : liste) m = ByteBuilder(120, 'z').als<TMannschaft>();
    ClearMannschaftsListe(liste);
    for (const TMannschaft& m : liste) ASSERT_EQ(bytesVon(m), QByteArray(120, '\0'));

    ASSERT_EQ(LadeMannschaftenVon(basis(QStringLiteral("daten/andere")), "017", liste), 1);
    EXPECT_EQ(liste[1].Name, "Gast");
    EXPECT_EQ(liste[2].VereinsNummer, 0);
    EXPECT_EQ(Mannschaften[1].Name, "Eigen");
    // A missing file and a missing directory both give 0 and leave the clubs read before in the
    // list.
    EXPECT_EQ(LadeMannschaftenVon(basis(QStringLiteral("daten/andere")), "018", liste), 0);
    EXPECT_EQ(LadeMannschaftenVon(basis(QStringLiteral("fehlt")), "017", liste), 0);
    EXPECT_EQ(liste[1].Name, "Gast");
}

TEST_F(MannschaftDatei, MissingFileOrDirectory) {
    Mannschaften[1] = satz<TMannschaft>(mannschaftSatz(1, "Bleibt"));
    EXPECT_EQ(LadeMannschaften(), 0);
    EXPECT_EQ(Mannschaften[1].Name, "Bleibt");

    // A linked league that no league carries: no directory, nothing read or written.
    LigaControl.StammPfad.clear();
    EXPECT_EQ(LadeMannschaften(), 0);
    EXPECT_FALSE(SpeichereMannschaften());
    // Saving without a directory must not drop a file into the program directory instead.
    EXPECT_EQ(QDir(BasisPfad).entryList(QDir::Files), QStringList{});

    ClearMannschaften();
    for (const TMannschaft& m : Mannschaften) ASSERT_EQ(bytesVon(m), QByteArray(120, '\0'));
}

}  // namespace
