// The nationality takeover into another league's player file: the fill rules on hand-built
// records (case-insensitive names, dates equal as text, a person twice in the target file), the
// counts and their padding, the progress texts, and the result on a generated pair of leagues
// against the block-by-block search of the target file for every 200 players.

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "SpielerTestliga.h"
#include "core/LigaAuswahl.h"
#include "core/SpielerDatei.h"
#include "core/TextRoutinen.h"
#include "players/SpielerNationalitaetUebernahme.h"
#include "support/Schreibfehler.h"

namespace {

// One player of a hand-built file. A row of five strings leaves status at 'A'; a sixth value of
// 'D' turns the row into a deleted record, whose texts are then ignored.
struct Satz {
    const char* name;
    const char* vorname;
    const char* geburt;
    const char* nat1;
    const char* nat2;
    char status = 'A';
};

// Builds one 256-byte player record. Each text is a length byte followed by room for its letters,
// so the first nationality takes bytes 139 to 142 and the second starts at 143. The tests below
// read and patch these same offsets (32 first name, 95 birth date, 139 and 143 nationalities), so
// a change of layout here has to be followed there.
QByteArray satzBytes(std::uint16_t nr, const Satz& s) {
    ByteBuilder b(256);
    b.ch(0, s.status).u16(2, nr);
    // A deleted record carries only its status and number; no name or date is written into it.
    if (s.status == 'D') return b.bytes();
    b.ch(1, ' ').ch(4, ' ').ch(5, ' ').pstr(6, 25, s.name).pstr(32, 20, s.vorname).pstr(74, 20, "NONE");
    b.pstr(95, 8, s.geburt).pstr(139, 3, s.nat1).pstr(143, 3, s.nat2);
    return b.bytes();
}

// The record number is the position in the list plus one, so record nr starts at byte (nr - 1) *
// 256. The row order of a test therefore fixes the numbers its expectations use.
QByteArray datei(const std::vector<Satz>& saetze) {
    QByteArray bytes;
    for (std::size_t i = 0; i < saetze.size(); ++i) bytes += satzBytes(static_cast<std::uint16_t>(i + 1), saetze[i]);
    return bytes;
}

// The player file of the league of that name.
QString spielerDateiVon(const std::string& liga) {
    // Selecting a league overwrites the global LigaControl, so the context is saved first and the
    // path is built before it is put back. The path comes from StammPfad and StammExt, which for a
    // linked league lead to the file of the league it is linked to.
    const TLigaControl gesichert = LigaControl;
    WaehleLiga(liga);
    const QString pfad = LigaControl.StammPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q();
    LigaControl = gesichert;
    return pfad;
}

// The takeover as the dialog's first version did it: the open league's players in blocks of 200
// numbers, the target file searched for each block.
TUebernahmeZahlen blockweise(const std::string& ziel) {
    // Must be called with the source league open, since the context found here is taken as the
    // source. Both contexts are fetched once, and the loop then switches leagues by assigning
    // LigaControl.
    const TLigaControl offen = LigaControl;
    WaehleLiga(ziel);
    const TLigaControl zielKontext = LigaControl;
    LigaControl = offen;
    TUebernahmeZahlen z;
    std::uint16_t n = 0;
    // The number found in the open league is the upper bound of the player numbers walked below.
    // With 450 players the blocks begin at 1, 201 and 401.
    SucheSpieler({}, {}, {}, 'A', n);
    for (int anfang = 1; anfang <= n; anfang += 200) {
        // Clearing first matters for the last, shorter block: with 450 players it fills only
        // elements 1 to 50, and the others must not keep players of the block before.
        ClearSaisonSpieler();
        // The pass before ended in the target's context, also when it left through the continue
        // below, so the source has to be selected again before its players are loaded.
        LigaControl = offen;
        for (int k = 0; k < 200 && anfang + k <= n; ++k) {
            // Players are kept from element 1 on: in the block starting at 201, element 1 gets
            // number 201 and element 200 gets number 400.
            SaisonSpieler[static_cast<std::size_t>(k + 1)].SpielerNummer = static_cast<std::uint16_t>(anfang + k);
        }
        LadeSaisonSpieler();
        // Element 0 stays unused, so that the same k means the same person in arbeit and in
        // SaisonSpieler.
        std::vector<TSpieler> arbeit(201);
        for (std::size_t k = 1; k <= 200; ++k) {
            arbeit[k] = SaisonSpieler[k];
            // Only the number is reset. Names and birth date stay in the element for the search in
            // the target file, while arbeit keeps the source's complete record for the comparison
            // afterwards.
            SaisonSpieler[k].SpielerNummer = 0;
        }
        // From here to the end of the pass both the search and the writing work on the target
        // league's file.
        LigaControl = zielKontext;
        std::uint16_t treffer = 0;
        SucheSpieler({}, {}, {}, 'T', treffer);
        if (treffer == 0) continue;
        for (std::size_t k = 1; k <= 200; ++k) {
            // Skips elements that hold no active source player, among them the cleared rest of a
            // short block.
            if (arbeit[k].SpielerStatus != 'A') continue;
            bool geaendert = false;
            // Fills a gap only. An element the search left as it was still has the nationalities
            // of arbeit[k], so it can't be filled there and empty here, and such a person is not
            // written.
            if (!arbeit[k].Nationalitaet1.empty() && SaisonSpieler[k].Nationalitaet1.empty()) {
                SaisonSpieler[k].Nationalitaet1 = arbeit[k].Nationalitaet1;
                geaendert = true;
            }
            if (!arbeit[k].Nationalitaet2.empty() && SaisonSpieler[k].Nationalitaet2.empty()) {
                SaisonSpieler[k].Nationalitaet2 = arbeit[k].Nationalitaet2;
                geaendert = true;
            }
            if (!geaendert) continue;
            // SchreibeSpieler is given only the mode, so the record has to be in the global
            // SpielerPuffer before the call.
            SpielerPuffer = SaisonSpieler[k];
            SchreibeSpieler("Update");
            // Counts records, not fields: a player who receives both nationalities adds one.
            ++z.Updates;
        }
    }
    LigaControl = offen;
    // Only Updates has been counted here, which is why the comparisons with the index version look
    // at no other count.
    return z;
}

// Two small generated leagues in one temporary directory, told apart by name and file extension.
// The first is opened and so becomes the source of each takeover; most tests then replace the
// player files by records of their own.
class SpielerNationalitaetUebernahmeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        quelle = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .details = false});
        ziel = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .ligaName = "Zielliga",
                                              .ligaExt = "002", .details = false});
        ASSERT_TRUE(OeffneSaison(quelle.ligaName, quelle.saisons.back()));
    }
    // Runs before the members are destroyed, so the season is closed while its directory still
    // exists.
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten quelle;
    TestLiga::Daten ziel;
};

TEST_F(SpielerNationalitaetUebernahmeTest, FillsOnlyEmptyNationalitiesOfTheSamePersons) {
    // These rows replace the generated file after SetUp has opened the season, so the expectations
    // hold only if the takeover reads the source players from the file when it is called.
    schreibeDateiBytes(spielerDateiVon(quelle.ligaName), datei({{"Adler", "Jan", "01011980", "AUT", ""},
                                                               {"Berg", "Olaf", "02021981", "POL", "GER"},
                                                               {"Cramer", "Uwe", "03031982", "NED", ""},
                                                               {"", "", "", "", "", 'D'},
                                                               {"Dietz", "Kai", "04041983", "", ""}}));
    const QString zielDatei = spielerDateiVon(ziel.ligaName);
    schreibeDateiBytes(zielDatei, datei({{"ADLER", "jan", "01011980", "", ""},
                                         {"Berg", "Olaf", "02021981", "SUI", ""},
                                         {"Cramer", "Uwe", "3031982", "", ""},
                                         {"Cramer", "Uwe", "03031982", "", ""},
                                         {"Cramer", "Uwe", "03031982", "", ""},
                                         {"Dietz", "Kai", "04041983", "", ""},
                                         {"", "", "", "", "", 'D'}}));
    QStringList texte;
    const TUebernahmeZahlen z = UebernehmeInLiga(ziel.ligaName, [&texte](const QString& t) { texte << t; });
    EXPECT_EQ(z.Gesamt, 7) << "the deleted record counts";
    // Records 1, 2 and 5 are filled, record 2 only in its second nationality. Together with the
    // three of Ohne and the one deleted record this makes the 7 of Gesamt.
    EXPECT_EQ(z.Updates, 3);
    EXPECT_EQ(z.Ohne, 3) << "the other birth date, the earlier twin and the player without nationality";
    const QByteArray d = leseDateiBytes(zielDatei);
    // Reads a text field of record nr, counted from 1: nat(5, 139) looks at byte 4 * 256 + 139 =
    // 1163.
    const auto nat = [&d](int nr, int feld) { return pstrAn(d, (nr - 1) * 256 + feld); };
    EXPECT_EQ(nat(1, 139), QByteArray("AUT")) << "names compared in upper case";
    EXPECT_EQ(nat(2, 139), QByteArray("SUI")) << "a nationality present stays";
    EXPECT_EQ(nat(2, 143), QByteArray("GER"));
    EXPECT_EQ(nat(3, 139), QByteArray()) << "dates compared as text";
    EXPECT_EQ(nat(4, 139), QByteArray()) << "of two records of one person the last is filled";
    EXPECT_EQ(nat(5, 139), QByteArray("NED"));
    // The first message has no percentage yet; the last one is the same text with the progress
    // line added.
    EXPECT_EQ(texte.first(), QStringLiteral("Update der Spieler Nationalität in der \rZielliga\r wurde gestartet."));
    EXPECT_EQ(texte.last(), QStringLiteral("Update der Spieler Nationalität in der \rZielliga\r wurde gestartet.\r\r"
                                           "Verarbeitet : 100%"));
    EXPECT_EQ(LigaControl.LigaName.str(), quelle.ligaName) << "the open league's context given back";
}

TEST_F(SpielerNationalitaetUebernahmeTest, AFailedWriteLeavesTheTargetFileAsItWas) {
    schreibeDateiBytes(spielerDateiVon(quelle.ligaName), datei({{"Adler", "Jan", "01011980", "AUT", ""},
                                                               {"Berg", "Olaf", "02021981", "POL", "GER"}}));
    const QString zielDatei = spielerDateiVon(ziel.ligaName);
    // With two records to fill, a takeover broken off halfway would show as one record filled and
    // the other not.
    schreibeDateiBytes(zielDatei, datei({{"Adler", "Jan", "01011980", "", ""}, {"Berg", "Olaf", "02021981", "", ""}}));
    EXPECT_GE(PruefeJedenSchreibfehler({zielDatei}, [] {}, [this] { UebernehmeInLiga(ziel.ligaName); }), 2);
}

TEST(SpielerNationalitaetAbbruch, NamesTheLeagueLeftAsItWasAndTheLeaguesDone) {
    const QString oberliga = QStringLiteral("Oberliga");
    const QString nichts = QStringLiteral("In der Liga Oberliga wurde nichts geändert.\r");
    const QString nochmal =
        QStringLiteral("Starten Sie die Übernahme für Oberliga und die übrigen gewählten Ligen noch einmal.");
    // With no league done, the sentence listing the finished leagues is left out altogether;
    // otherwise it stands between the other two, with the names joined by commas.
    EXPECT_EQ(NationalitaetAbbruchText({}, oberliga), nichts + nochmal);
    EXPECT_EQ(NationalitaetAbbruchText({QStringLiteral("Regionalliga"), QStringLiteral("Kreisliga")}, oberliga),
              nichts + QStringLiteral("In die Ligen Regionalliga, Kreisliga wurden die Nationalitäten ") +
                  QStringLiteral("übernommen.\r") + nochmal);
}

// Persons alike in everything the index looks at first (birth date, the first eight letters of
// both names, the lengths) are still told apart by their whole names.
TEST_F(SpielerNationalitaetUebernahmeTest, PersonsAlikeInTheirFirstLettersStayApart) {
    schreibeDateiBytes(spielerDateiVon(quelle.ligaName),
                       datei({{"Mustermann-Alpha", "Maximilian", "01011980", "AUT", ""},
                              {"Mustermann-Gamma", "Maximiliam", "01011980", "POL", "GER"},
                              {"mustermann-betaa", "MAXIMILIAN", "01011980", "NED", ""}}));
    const QString zielDatei = spielerDateiVon(ziel.ligaName);
    // Record 3 joins the surname of the second source player to the first name of the first.
    // Neither is that person, so it has to stay empty, while record 1 finds its source despite the
    // different case.
    schreibeDateiBytes(zielDatei, datei({{"Mustermann-Betaa", "Maximilian", "01011980", "", ""},
                                         {"Mustermann-Alpha", "Maximilian", "01011980", "", ""},
                                         {"Mustermann-Gamma", "Maximilian", "01011980", "", ""},
                                         {"Mustermann-Gamma", "Maximiliam", "01011980", "", ""}}));
    const TUebernahmeZahlen z = UebernehmeInLiga(ziel.ligaName);
    EXPECT_EQ(z.Updates, 3);
    const QByteArray d = leseDateiBytes(zielDatei);
    const auto nat = [&d](int nr, int feld) { return pstrAn(d, (nr - 1) * 256 + feld); };
    EXPECT_EQ(nat(1, 139), QByteArray("NED"));
    EXPECT_EQ(nat(2, 139), QByteArray("AUT"));
    EXPECT_EQ(nat(3, 139), QByteArray()) << "another first name";
    EXPECT_EQ(nat(4, 139), QByteArray("POL"));
    EXPECT_EQ(nat(4, 143), QByteArray("GER"));
}

// A first name or birth date of blanks reads as empty, in either file: such persons match those
// without, a record filled is written with those fields emptied (length 0, the bytes behind left
// as they were) and every other record keeps its bytes.
TEST_F(SpielerNationalitaetUebernahmeTest, BlankFirstNamesAndDatesReadAsEmpty) {
    // The blanks are spread over both files: record 1 has them in the target, records 2 and 3 in
    // the source, one of them with a tab. " Ben" has a leading blank but is not empty, so it is
    // compared as it stands.
    schreibeDateiBytes(spielerDateiVon(quelle.ligaName), datei({{"Ernst", "", "", "ITA", "ESP"},
                                                               {"Falk", "  ", "05051985", "FRA", ""},
                                                               {"Gross", "Ute", " \t ", "DEN", ""},
                                                               {"Haas", " Ben", "06061986", "SWE", ""}}));
    const QString zielDatei = spielerDateiVon(ziel.ligaName);
    const QByteArray vorher = datei({{"Ernst", "   ", "        ", "", ""},
                                     {"Falk", "", "05051985", "", ""},
                                     {"Gross", "Ute", "", "", ""},
                                     {"Haas", "Ben", "06061986", "", ""},
                                     {"Ernst", "Jo", "   ", "", ""}});
    schreibeDateiBytes(zielDatei, vorher);
    const TUebernahmeZahlen z = UebernehmeInLiga(ziel.ligaName);
    EXPECT_EQ(z.Updates, 3);
    EXPECT_EQ(z.Ohne, 2);
    const QByteArray d = leseDateiBytes(zielDatei);
    // Records are updated in place, so the file must keep its length; the fixed offsets used below
    // rely on that too.
    ASSERT_EQ(d.size(), vorher.size());
    // The expectation is the old file with just the intended bytes changed. Comparing whole files
    // then also shows that records 4 and 5 were not rewritten: record 5 still has its birth date
    // of blanks.
    QByteArray erwartet = vorher;
    // Record 1: both nationalities, first name and birth date emptied.
    erwartet.replace(139, 4, QByteArray("\x03ITA", 4));
    erwartet.replace(143, 4, QByteArray("\x03" "ESP", 4));
    // Bytes 32 and 95 are the length bytes of first name and birth date; setting them to 0 empties
    // the fields without touching the blanks behind.
    erwartet[32] = 0;
    erwartet[95] = 0;
    // Record 2: the other file's first name of blanks, nothing to empty here.
    erwartet.replace(256 + 139, 4, QByteArray("\x03" "FRA", 4));
    // Record 3: the other file's date of blanks.
    erwartet.replace(512 + 139, 4, QByteArray("\x03" "DEN", 4));
    // Record 4: " Ben" is not "Ben"; record 5: another first name. Both stay as they were.
    EXPECT_EQ(d, erwartet);
    EXPECT_EQ(d.mid(33, 3), QByteArray("   ")) << "the bytes behind an emptied field stay";
}

TEST(SpielerNationalitaetUebernahme, PercentRoundsHalfToEvenAndCountsArePadded) {
    EXPECT_EQ(UebernahmeProzent(0, 800), 0);
    EXPECT_EQ(UebernahmeProzent(200, 800), 25);
    // Rounding half up would give 13 here but also 38 in the next case, so this line tells the two
    // rules apart. The next one in turn rules out cutting off, which would give 37.
    EXPECT_EQ(UebernahmeProzent(200, 1600), 12) << "12.5 to the even 12";
    EXPECT_EQ(UebernahmeProzent(600, 1600), 38) << "37.5 to the even 38";
    EXPECT_EQ(UebernahmeFortschrittText(QStringLiteral("L"), 25),
              QStringLiteral("Update der Spieler Nationalität in der \rL\r wurde gestartet.\r\rVerarbeitet : 25%"));
    // The padding as values: an initializer list in a table would outlive its elements.
    const std::tuple<int, std::array<int, 4>, const char*> faelle[] = {
        {7, {8, 6, 4, 2}, "        7"}, {42, {8, 6, 4, 2}, "      42"}, {1234, {8, 6, 4, 2}, "  1234"},
        {5, {7, 5, 3, 1}, "       5"}, {999, {7, 5, 3, 1}, "   999"},   {0, {11, 9, 7, 5}, "           0"},
        {12345, {11, 9, 7, 5}, "     12345"}};
    for (const auto& [wert, leer, text] : faelle) {
        // The number of digits picks the count of blanks put in front: with {8, 6, 4, 2}, 7 gets
        // eight, 42 gets six and 1234 gets two. Five digits still use the last entry, so 12345
        // with {11, 9, 7, 5} gets five.
        EXPECT_EQ(NachStellenEingerueckt(wert, {leer[0], leer[1], leer[2], leer[3]}), QString::fromLatin1(text));
    }
}

// Two leagues sharing persons, each target record's nationalities blanked every third time: the
// index gives the bytes of the block-by-block search.
TEST(SpielerNationalitaetUebernahme, IndexGivesTheResultOfTheBlockSearch) {
    std::array<QByteArray, 2> ergebnis;
    std::array<TUebernahmeZahlen, 2> zahlen;
    // Each run generates both leagues anew from the same seeds in its own directory, so the two
    // methods start from the same data. Run 0 uses the index, run 1 the block search.
    for (int lauf = 0; lauf < 2; ++lauf) {
        QTemporaryDir tmp;
        const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 5,
                                                                  .spielerProVerein = 20, .details = false});
        const TestLiga::Daten b = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 6,
                                                                  .ligaName = "Zweite", .ligaExt = "002",
                                                                  .details = false, .personenAus = "001"});
        const QString zielDatei = spielerDateiVon(b.ligaName);
        QByteArray d = leseDateiBytes(zielDatei);
        for (qsizetype o = 0, k = 0; o + 256 <= d.size(); o += 256, ++k) {
            // A length byte of 0 empties the field. Of three records in a row, the first loses
            // both nationalities, the second only its second one, and the third stays as
            // generated, so full, half and no gaps all occur.
            if (k % 3 == 0) d[o + 139] = 0;
            if (k % 3 != 2) d[o + 143] = 0;
        }
        schreibeDateiBytes(zielDatei, d);
        ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
        // With 200 players or fewer the reference would need a single pass, and the change of
        // context between blocks would go untested.
        ASSERT_GT(leseDateiBytes(spielerDateiVon(a.ligaName)).size() / 256, 200) << "more than one block";
        zahlen[static_cast<std::size_t>(lauf)] = lauf == 0 ? UebernehmeInLiga(b.ligaName) : blockweise(b.ligaName);
        ergebnis[static_cast<std::size_t>(lauf)] = leseDateiBytes(zielDatei);
        // Without this check the runs would also agree if neither had written anything.
        EXPECT_NE(ergebnis[static_cast<std::size_t>(lauf)], d);
        SchliesseSaison();
    }
    EXPECT_EQ(ergebnis[0], ergebnis[1]);
    EXPECT_EQ(zahlen[0].Updates, zahlen[1].Updates);
    EXPECT_GT(zahlen[0].Updates, 0);
}

// A target league that uses the files of the league it is linked to: the takeover fills that
// league's player file, byte for byte as the block-by-block search in the linked context does.
TEST(SpielerNationalitaetUebernahme, FillsThePlayerFileOfTheLinkedLeague) {
    std::array<QByteArray, 2> ergebnis;
    std::array<TUebernahmeZahlen, 2> zahlen;
    for (std::size_t lauf = 0; lauf < 2; ++lauf) {
        QTemporaryDir tmp;
        const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5,
                                                                  .details = false});
        const TestLiga::Daten stamm = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 6,
                                                                      .ligaName = "Stammliga", .ligaExt = "002",
                                                                      .details = false, .personenAus = "001"});
        const TestLiga::Daten verbund = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 7,
                                                                        .ligaName = "Verbund", .ligaExt = "003",
                                                                        .details = false, .stammExt = "002"});
        const QString zielDatei = spielerDateiVon(verbund.ligaName);
        // Makes sure that the link works before anything is concluded from it: both names must
        // lead to the same player file.
        ASSERT_EQ(zielDatei, spielerDateiVon(stamm.ligaName));
        QByteArray d = leseDateiBytes(zielDatei);
        for (qsizetype o = 0; o + 256 <= d.size(); o += 256) {
            // Here every record loses both nationalities, so each shared person whose source
            // record has one can be filled.
            d[o + 139] = 0;
            d[o + 143] = 0;
        }
        schreibeDateiBytes(zielDatei, d);
        ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
        const TLigaControl offen = LigaControl;
        zahlen[lauf] = lauf == 0 ? UebernehmeInLiga(verbund.ligaName) : blockweise(verbund.ligaName);
        EXPECT_EQ(LigaControl.LigaName.str(), a.ligaName);
        // The name alone could be right while paths still belonged to the target league, so
        // further fields of the context are compared with the copy taken before the takeover.
        EXPECT_EQ(LigaControl.SpielerBilderPfad, offen.SpielerBilderPfad) << "the open league's context given back";
        EXPECT_EQ(LigaControl.FlaggenBitmap, offen.FlaggenBitmap);
        ergebnis[lauf] = leseDateiBytes(zielDatei);
        EXPECT_NE(ergebnis[lauf], d);
        EXPECT_FALSE(QFileInfo::exists(verbund.datenPfad + QStringLiteral("Spieler.003")))
            << "the linked league keeps no player file of its own";
        SchliesseSaison();
    }
    EXPECT_EQ(ergebnis[0], ergebnis[1]);
    EXPECT_EQ(zahlen[0].Updates, zahlen[1].Updates);
    EXPECT_GT(zahlen[0].Updates, 0);
}

}  // namespace
