/*
 * Tests the referee file, a row of 500-byte records, through its query, save, clear and
 * read-by-number functions. Records are built byte by byte, written to a temporary directory that
 * the global LigaControl names, and read into a list whose element 0 holds the search key and
 * whose results start at element 1. Saves take the same list and are checked against the bytes on
 * disk. Record numbers count from 1, so record n starts at byte (n - 1) * 500, and a referee's
 * further records are chained through Folgesatz and Hauptsatz. Damaged, missing and cut-off files
 * run through the same calls.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/IoFehler.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLigaControl.h"
#include "core/TSchiedsrichter.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

// The fields a query looks at, placed at their documented offsets.
struct Schiri {
    // The number the record carries. In a sound file it is its place plus 1; the damage tests set
    // it otherwise.
    std::uint16_t satz = 0;
    // The queries here tell apart 'A' for active, 'I' for inactive and 'D' for deleted; a deleted
    // record keeps its place in the file.
    char status = 'A';
    char funktion = 'S';
    // The referee's own number. A continuation record repeats that of its head, so it can differ
    // from `satz`.
    std::uint16_t nummer = 0;
    std::string_view name = "";
    std::string_view neuerName = "";
    std::uint16_t einsaetze = 0;
    std::uint16_t assistent = 0;
    // The record number of the chain's head in a continuation record, 0 in a head.
    std::uint16_t haupt = 0;
    // The record number of the next record in the chain, 0 at its end.
    std::uint16_t folge = 0;
    std::string_view wohnort = "";
};

// Fields not set here stay zero. A text field takes one length byte plus its capacity: the name at
// 7 with 25 characters ends at 32, and the next field starts at 33.
QByteArray schiriSatz(const Schiri& s) {
    ByteBuilder b(500);
    b.u16(0, s.satz).ch(2, s.status).ch(3, s.funktion).u16(4, s.nummer);
    b.pstr(7, 25, s.name).pstr(58, 25, s.neuerName).pstr(93, 40, s.wohnort);
    b.u16(414, s.einsaetze).u16(440, s.assistent).u16(468, s.haupt).u16(470, s.folge);
    return b.bytes();
}

// Every field with its own value, reserved bytes included, so that a field at a wrong offset
// shows up.
ByteBuilder vollerSchiri() {
    ByteBuilder b(500);
    // Record number 1 and referee number 7 differ on purpose, so a mix-up of offsets 0 and 4
    // cannot go unnoticed.
    b.u16(0, 1).ch(2, 'I').ch(3, 'B').u16(4, 7).u8(6, 1);
    b.pstr(7, 25, "M\xFCller").pstr(33, 15, "Hans-Peter").pstr(49, 8, "01021960");
    // The literal is split after \xFC because the following "de" are hex digits and would
    // otherwise become part of the escape.
    b.pstr(58, 25, "M\xFCller-L\xFC" "denscheidt").pstr(84, 8, "19990701");
    b.pstr(93, 40, "Bad M\xFCnstereifel").pstr(134, 25, "Mittelrhein").pstr(160, 25, "SV Rhenania");
    // The remark is no length-prefixed text but ends with a zero byte. The length 27 is given
    // explicitly, since a string_view made from the literal alone would stop before that byte.
    b.pstr(186, 25, "MUELLER_H").raw(212, std::string_view("Pfiff 2003 das Pokalfinale\0", 27));
    b.u16(414, 211).u16(416, 812).u16(418, 23).u16(420, 17).u16(422, 41);
    b.pstr(424, 7, "1988").pstr(432, 7, "2004");
    b.u16(440, 55).pstr(442, 7, "1985").pstr(450, 7, "1990").u16(458, 9);
    b.raw(460, "RESERV-1").u16(468, 0).u16(470, 12);
    // These 27 characters fill offsets 472 to 498, and the byte set next is the last of the
    // record, so a record written even one byte short would show up.
    b.raw(472, "reserviert bis zum Satzende");
    b.u8(499, 0xEE);
    return b;
}

class SchiedsrichterDateiTest : public ::testing::Test {
protected:
    // StammPfad and StammExt together decide which file the code under test opens, so both must be
    // set before a test calls it.
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        LigaControl.StammPfad = tmp_.path();
        LigaControl.StammExt.set("017");
    }
    void TearDown() override { ClearLigaControl(); }

    QString datei() const { return tmp_.path() + QStringLiteral("/Schiedsrichter.017"); }
    // Joins the records without gaps: the vector's element i lands at byte i * 500 when each one
    // is complete. An earlier file is replaced, so a test can call this repeatedly.
    void schreibeDatei(const std::vector<QByteArray>& saetze) const {
        QByteArray bytes;
        for (const QByteArray& s : saetze) bytes += s;
        schreibeDateiBytes(datei(), bytes);
    }

    QTemporaryDir tmp_;
};

// Reads one full record, compares each named field, and saves it back to show that bytes without a
// named field survive the round trip as well.
TEST_F(SchiedsrichterDateiTest, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytes) {
    const ByteBuilder b = vollerSchiri();
    schreibeDatei({b.bytes()});
    MeldungsRecorder meldungen;

    std::vector<TSchiedsrichter> liste(2);
    // The key names the record's place, not the referee number stored in it: 1 finds this record
    // although it carries referee number 7.
    liste[0].SchiedsrichterNummer = 1;
    // A start value that is no possible result shows that the query sets the count itself.
    std::uint16_t anzahl = 99;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    ASSERT_EQ(anzahl, 1);
    const TSchiedsrichter& s = liste[1];
    EXPECT_EQ(s.Satznummer, 1);
    EXPECT_EQ(s.SchiedsrichterStatus, 'I');
    EXPECT_EQ(s.SchiedsrichterFunktion, 'B');
    EXPECT_EQ(s.SchiedsrichterNummer, 7);
    EXPECT_EQ(s.DoktorTitel, 1);
    // The text is stored with one byte per character: 0xFC in the file has to come out as the
    // Unicode letter ü.
    EXPECT_EQ(s.Name.q(), QStringLiteral(u"Müller"));
    EXPECT_EQ(s.Vorname.str(), "Hans-Peter");
    EXPECT_EQ(s.Geburtsdatum.str(), "01021960");
    EXPECT_EQ(s.NeuerName.q(), QStringLiteral(u"Müller-Lüdenscheidt"));
    EXPECT_EQ(s.NeuerNameAb.str(), "19990701");
    EXPECT_EQ(s.Wohnort.q(), QStringLiteral(u"Bad Münstereifel"));
    EXPECT_EQ(s.Verband.str(), "Mittelrhein");
    EXPECT_EQ(s.Verein.str(), "SV Rhenania");
    EXPECT_EQ(s.Bild.str(), "MUELLER_H");
    EXPECT_EQ(s.Bemerkung.str(), "Pfiff 2003 das Pokalfinale");
    EXPECT_EQ(s.EinsaetzeSchiedsrichter, 211);
    EXPECT_EQ(s.GelbeKarten, 812);
    EXPECT_EQ(s.GelbRoteKarten, 23);
    EXPECT_EQ(s.RoteKarten, 17);
    EXPECT_EQ(s.Elfmeter, 41);
    EXPECT_EQ(s.ErsteSaisonSchiedsrichter.str(), "1988");
    EXPECT_EQ(s.LetzteSaisonSchiedsrichter.str(), "2004");
    EXPECT_EQ(s.EinsaetzeAssistent, 55);
    EXPECT_EQ(s.ErsteSaisonAssistent.str(), "1985");
    EXPECT_EQ(s.LetzteSaisonAssistent.str(), "1990");
    EXPECT_EQ(s.EinsaetzeVierterOffizieller, 9);
    EXPECT_EQ(s.Hauptsatz, 0);
    // Record 12 does not exist in a file of one record. The chain ends there, which is why the
    // count above is 1.
    EXPECT_EQ(s.Folgesatz, 12);

    // Written back in place, the record keeps every byte, the reserved ones included.
    SchreibeSchiedsrichter("Update", liste);
    EXPECT_EQ(leseDateiBytes(datei()), b.bytes());
    // Its continuation link leads past the end of the file.
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_TRUE(meldungen.letzterText().contains(datei()));
}

// The opposite direction: fields are set by name, and the bytes on disk are compared with a record
// built by offset.
TEST_F(SchiedsrichterDateiTest, FieldsSetInMemoryLandAtTheirOffsets) {
    std::vector<TSchiedsrichter> liste(2);
    // Fields not set below must be zero, because the expected record starts out as zero bytes too.
    ClearSchiedsrichterListe(liste);
    TSchiedsrichter& s = liste[1];
    s.Satznummer = 1;
    s.SchiedsrichterStatus = 'A';
    s.SchiedsrichterFunktion = 'L';
    s.SchiedsrichterNummer = 1;
    s.Name.setQ(QStringLiteral(u"Gräfe"));
    s.Wohnort.set("Berlin");
    s.Bemerkung.set("FIFA");
    // The two bytes of the value differ, so a swapped byte order would be caught; the same holds
    // for Folgesatz.
    s.EinsaetzeVierterOffizieller = 0x0102;
    s.Folgesatz = 0x0304;
    // No file exists yet, so "Neu" creates it. Element 0 is not written, which leaves a single
    // record of 500 bytes.
    SchreibeSchiedsrichter("Neu", liste);

    ByteBuilder b(500);
    // The literal is split because "fe" would be read as part of the hex escape.
    b.u16(0, 1).ch(2, 'A').ch(3, 'L').u16(4, 1).pstr(7, 25, "Gr\xE4" "fe");
    b.pstr(93, 40, "Berlin").raw(212, "FIFA").u16(458, 0x0102).u16(470, 0x0304);
    EXPECT_EQ(leseDateiBytes(datei()), b.bytes());
}

// One stored state of the remark field and the text that must come out of it.
struct BemerkungsFall {
    const char* was;
    QByteArray feld;      // the 202 bytes as stored
    std::string gelesen;  // the text read from them
};

// The field has 202 bytes, at most 201 of them text. Without a terminator the reading must still
// stop after 201, and with one the old bytes behind it must not appear.
TEST(SchiedsrichterBemerkung, ReadsUpToTheTerminatorAndNeverBeyondTheField) {
    const std::string voll(201, 'x');
    const BemerkungsFall faelle[] = {
        {"empty", QByteArray(202, '\0'), ""},
        {"fills the field exactly", QByteArray(voll.c_str(), 201) + QByteArray(1, '\0'), voll},
        {"no terminator (damaged)", QByteArray(202, 'y'), std::string(201, 'y')},
        {"text then old bytes", QByteArray("neu\0alter Text", 14) + QByteArray(188, 'z'), "neu"},
    };
    for (const auto& f : faelle) {
        ByteBuilder b(500);
        // The length is passed explicitly because the field contains zero bytes, at which a plain
        // C string would end.
        b.raw(212, std::string_view(f.feld.constData(), 202));
        b.raw(414, "\x05");  // the counter right after the field must not be read into the text
        const auto s = b.als<TSchiedsrichter>();
        EXPECT_EQ(s.Bemerkung.str(), f.gelesen) << f.was;
        // The counter starts at offset 414 = 212 + 202. Reading 5 shows that filling the remark
        // did not shift or overwrite its neighbour.
        EXPECT_EQ(s.EinsaetzeSchiedsrichter, 5) << f.was;
    }
}

TEST(SchiedsrichterBemerkung, StoresAFullRemarkWithItsTerminatorAndCutsALongerOne) {
    // The record is filled with 'q' so that a write outside the remark field changes a visible
    // byte.
    ByteBuilder b(500, 'q');
    auto s = b.als<TSchiedsrichter>();
    s.Bemerkung.set(std::string(201, 'a'));
    QByteArray erwartet(500, 'q');
    // Only offsets 212 to 413 may change: 201 characters and the terminator.
    erwartet.replace(212, 202, QByteArray(201, 'a') + QByteArray(1, '\0'));
    EXPECT_EQ(bytesVon(s), erwartet);

    // Of 300 characters 201 are kept; the last byte of the field remains the terminator.
    s.Bemerkung.set(std::string(300, 'b'));
    EXPECT_EQ(s.Bemerkung.str(), std::string(201, 'b'));
    EXPECT_EQ(s.Bemerkung.zeichen[201], '\0');

    // A shorter text leaves the bytes after its terminator as they were.
    s.Bemerkung.setQ(QStringLiteral(u"Öl"));
    // Three bytes are new, 0xD6, 'l' and the terminator; the two 'b' after them are left from the
    // longer remark stored before.
    EXPECT_EQ(bytesVon(s).mid(212, 5), QByteArray("\xD6l\0bb", 5));
    EXPECT_EQ(s.Bemerkung.q(), QStringLiteral(u"Öl"));
}

// A small file: a referee with one continuation record, an inactive assistant with a later
// surname, a deleted referee and an active referee with appearances.
class SchiedsrichterAbfrageTest : public SchiedsrichterDateiTest {
protected:
    void SetUp() override {
        // The base class sets the paths first; datei() and the queries depend on them.
        SchiedsrichterDateiTest::SetUp();
        schreibeDatei({
            schiriSatz({.satz = 1, .status = 'A', .funktion = 'S', .nummer = 1, .name = "M\xFCller", .einsaetze = 4,
                        .folge = 4, .wohnort = "Bonn"}),
            schiriSatz({.satz = 2, .status = 'I', .funktion = 'L', .nummer = 2, .name = "Schmidt",
                        .neuerName = "Meier"}),
            schiriSatz({.satz = 3, .status = 'D', .funktion = 'B', .nummer = 3, .name = "Mayer"}),
            schiriSatz({.satz = 4, .status = 'A', .funktion = 'S', .nummer = 1, .name = "M\xFCller", .einsaetze = 4,
                        .haupt = 1, .wohnort = "K\xF6ln"}),
            schiriSatz({.satz = 5, .status = 'A', .funktion = 'B', .nummer = 5, .name = "Meister", .assistent = 3}),
        });
    }
};

// One query on the small file. For "DeleteRecord" `anzahl` is not a count but the number of the
// record that can be reused.
struct AbfrageFall {
    const char* befehl;
    QString text;
    std::uint16_t anzahl;
    std::vector<std::uint16_t> saetze;  // Satznummer of the list elements 1..; empty: list untouched
};

// Examples from the table: "Anzahl" counts all 5 records, the deleted one included; "AlleSchiri"
// drops deleted record 3 and continuation 4; "ME" finds record 2 through its later surname Meier
// and record 5 through Meister. "SearchNoEinsatz" leaves out record 5 because its 3 appearances as
// assistant count too.
TEST_F(SchiedsrichterAbfrageTest, EveryCommandWord) {
    const AbfrageFall faelle[] = {
        {"Anzahl", {}, 5, {}},
        {"AlleSchiri", {}, 3, {1, 2, 5}},
        {"AktiveSchiri", {}, 3, {1, 4, 5}},
        {"AnzAktiveSchiri", {}, 3, {}},
        {"HauptSchiri", {}, 4, {1, 3, 4, 5}},
        {"AnzHauptSchiri", {}, 4, {}},
        {"SearchName", QStringLiteral("ME"), 2, {2, 5}},
        {"SearchName", QStringLiteral("MAYER"), 1, {3}},
        {"SearchName", QStringLiteral("me"), 0, {}},
        {"SearchName", QStringLiteral(u"MÜ"), 0, {}},  // only a to z are upper-cased: "MüLLER"
        {"SearchName", QStringLiteral(u"MüL"), 2, {1, 4}},
        {"SearchNoEinsatz", QStringLiteral("M"), 2, {2, 3}},
        {"SearchNummer", {}, 2, {1, 4}},
        {"DeleteRecord", {}, 3, {}},
    };
    for (const auto& f : faelle) {
        // Three elements are fewer than some queries need: four results require a list of five, so
        // those rows also test that it grows.
        std::vector<TSchiedsrichter> liste(3);
        ClearSchiedsrichterListe(liste);
        // The key is set for each command, though only "SearchNummer" needs it; the check at the
        // end of the loop shows that element 0 survives.
        liste[0].SchiedsrichterNummer = 1;
        std::uint16_t anzahl = 77;
        SchiedsrichterAbfrage(f.text, f.befehl, anzahl, liste);
        EXPECT_EQ(anzahl, f.anzahl) << f.befehl << " " << f.text.toStdString();
        // Applies to the commands that only return a number and to searches without a hit: size
        // and element 1 must be as they were before the call.
        if (f.saetze.empty()) {
            EXPECT_EQ(liste.size(), 3u) << f.befehl;
            EXPECT_EQ(liste[1].Satznummer, 0) << f.befehl;
            continue;
        }
        // A list that was longer than needed is not shortened, so only a minimum size holds.
        ASSERT_GE(liste.size(), f.saetze.size() + 1) << f.befehl;
        for (std::size_t i = 0; i < f.saetze.size(); ++i) {
            EXPECT_EQ(liste[i + 1].Satznummer, f.saetze[i]) << f.befehl << " element " << i + 1;
        }
        EXPECT_EQ(liste[0].SchiedsrichterNummer, 1) << "element 0 is never a result";
    }
}

// The order matters to callers: element 1 is the head with Hauptsatz 0, and the records reached
// through Folgesatz follow it.
TEST_F(SchiedsrichterAbfrageTest, TheChainBringsTheHeadFirstAndThenItsContinuation) {
    std::vector<TSchiedsrichter> liste(1);
    ClearSchiedsrichterListe(liste);
    liste[0].SchiedsrichterNummer = 1;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    ASSERT_EQ(anzahl, 2);
    // Element 0 plus two results: the list of one element has grown to exactly what was needed.
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[1].Hauptsatz, 0);
    EXPECT_EQ(liste[1].Wohnort.str(), "Bonn");
    EXPECT_EQ(liste[2].Hauptsatz, 1);
    EXPECT_EQ(liste[2].Wohnort.q(), QStringLiteral(u"Köln"));
    EXPECT_EQ(liste[2].SchiedsrichterNummer, 1);

    // A list too short for the results grows; elements past them keep their content.
    std::vector<TSchiedsrichter> lang(5);
    ClearSchiedsrichterListe(lang);
    // Record 2 has no continuation, so only element 1 is filled, and the 999 in element 4 must
    // stay.
    lang[0].SchiedsrichterNummer = 2;
    lang[4].Satznummer = 999;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, lang);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(lang.size(), 5u);
    EXPECT_EQ(lang[1].Name.str(), "Schmidt");
    EXPECT_EQ(lang[4].Satznummer, 999);
}

// A link in a damaged file can form a circle or lead out of the file; following it must end and
// still give the records reached so far.
TEST_F(SchiedsrichterDateiTest, DamagedChainsEndAndUnknownNumbersFindNothing) {
    // Record 1 leads to record 2, which leads back to record 1; record 3 points past the end.
    schreibeDatei({schiriSatz({.satz = 1, .nummer = 1, .name = "Kreis", .folge = 2}),
                   schiriSatz({.satz = 2, .nummer = 1, .name = "Kreis", .haupt = 1, .folge = 1}),
                   schiriSatz({.satz = 3, .nummer = 3, .name = "Weit", .folge = 40000}),
                   schiriSatz({.satz = 4, .nummer = 4, .name = "Selbst", .folge = 4})});
    MeldungsRecorder meldungen;
    // Number 1 gives records 1 and 2 and stops where the link returns to 1; starting at 2 gives
    // the same two. Number 3 stops at the missing record 40000, and 4 at the link to itself. For
    // 0, 5 and 65535 the file of four records has no place.
    const struct {
        std::uint16_t nummer;
        std::uint16_t anzahl;
    } faelle[] = {{1, 2}, {2, 2}, {3, 1}, {4, 1}, {0, 0}, {5, 0}, {65535, 0}};
    for (const auto& f : faelle) {
        std::vector<TSchiedsrichter> liste(1);
        ClearSchiedsrichterListe(liste);
        liste[0].SchiedsrichterNummer = f.nummer;
        std::uint16_t anzahl = 0;
        SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
        EXPECT_EQ(anzahl, f.anzahl) << "referee number " << f.nummer;
    }

    // An empty list has no key: nothing is found.
    std::vector<TSchiedsrichter> leer;
    // The count must be reset to 0 even when there is no element 0 to read a key from.
    std::uint16_t anzahl = 9;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, leer);
    EXPECT_EQ(anzahl, 0);
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the damaged file is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(datei()));
}

TEST_F(SchiedsrichterDateiTest, DeleteRecordOffersOnlyADeletedRecordThatCarriesItsOwnNumber) {
    // The list can stay at one element, because this command gives its answer in `anzahl` alone.
    std::vector<TSchiedsrichter> liste(1);
    std::uint16_t anzahl = 5;

    schreibeDatei({schiriSatz({.satz = 1, .name = "A"}), schiriSatz({.satz = 2, .name = "B"})});
    SchiedsrichterAbfrage(QString(), "DeleteRecord", anzahl, liste);
    EXPECT_EQ(anzahl, 0) << "no deleted referee";

    // Record 1 is deleted but cleared to number 0, record 2 claims the number of record 1
    // (damaged), record 3 is the first one that can be reused.
    schreibeDatei({schiriSatz({.satz = 0, .status = 'D'}), schiriSatz({.satz = 1, .status = 'D'}),
                   schiriSatz({.satz = 3, .status = 'D'}), schiriSatz({.satz = 4, .status = 'D'})});
    SchiedsrichterAbfrage(QString(), "DeleteRecord", anzahl, liste);
    // The result is the record number 3, not a count. Record 4 qualifies too, but the first match
    // wins.
    EXPECT_EQ(anzahl, 3);
}

TEST_F(SchiedsrichterDateiTest, MissingEmptyAndTruncatedFilesGiveNothing) {
    const char* befehle[] = {"Anzahl",      "AlleSchiri",      "AktiveSchiri", "AnzAktiveSchiri", "HauptSchiri",
                             "AnzHauptSchiri", "SearchName", "SearchNoEinsatz", "SearchNummer", "DeleteRecord"};
    // Runs each query word on the same file state, with both the count and the list preset so that
    // a leftover value would be noticed.
    const auto alleLiefernNull = [&](const char* wie) {
        for (const char* befehl : befehle) {
            std::vector<TSchiedsrichter> liste(2);
            ClearSchiedsrichterListe(liste);
            // Key 1 would match the cut-off record used below if its incomplete bytes were read.
            liste[0].SchiedsrichterNummer = 1;
            std::uint16_t anzahl = 3;
            SchiedsrichterAbfrage(QString(), befehl, anzahl, liste);
            EXPECT_EQ(anzahl, 0) << befehl << " on " << wie;
            EXPECT_EQ(liste[1].Satznummer, 0) << befehl << " on " << wie;
        }
    };
    MeldungsRecorder meldungen;
    alleLiefernNull("a missing file");
    schreibeDateiBytes(datei(), QByteArray());
    alleLiefernNull("an empty file");
    // One byte less than a record: even the first record is incomplete, so nothing may be read.
    schreibeDateiBytes(datei(), schiriSatz({.satz = 1, .nummer = 1, .name = "Halb"}).left(499));
    alleLiefernNull("a file shorter than one record");

    // A partial record after complete ones is not read.
    schreibeDateiBytes(datei(), schiriSatz({.satz = 1, .name = "Ganz"}) + QByteArray(100, 'A'));
    std::vector<TSchiedsrichter> liste(1);
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "AktiveSchiri", anzahl, liste);
    EXPECT_EQ(anzahl, 1);
    // The file has 600 bytes, and 600 / 500 gives one complete record; the remaining 100 bytes do
    // not count.
    SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, liste);
    EXPECT_EQ(anzahl, 1);
    // Each of the two files cut within a record is named once.
    ASSERT_EQ(meldungen.anzahl(), 2u);
    for (const QString& text : meldungen.texte()) EXPECT_TRUE(text.contains(datei()));
}

TEST_F(SchiedsrichterDateiTest, FindsTheFileInAnyLetterCaseAndNothingWithoutItsDirectory) {
    // The queries look for "Schiedsrichter.017", so on a case-sensitive file system this one is
    // found only by comparing names without regard to case.
    schreibeDateiBytes(tmp_.path() + QStringLiteral("/SCHIEDSRICHTER.017"), schiriSatz({.satz = 1, .name = "Fandel"}));
    std::vector<TSchiedsrichter> liste(1);
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, liste);
    ASSERT_EQ(anzahl, 1);
    EXPECT_EQ(liste[1].Name.str(), "Fandel");

    LigaControl.StammPfad = tmp_.path() + QStringLiteral("/gibt/es/nicht");
    // `anzahl` still holds 1 from the query before, so the 0 has to come from this call.
    SchiedsrichterAbfrage(QString(), "Anzahl", anzahl, liste);
    EXPECT_EQ(anzahl, 0);
    // Without the directory the save returns without an exception and must not create any part of
    // the path, hence the check for its first new folder.
    SchreibeSchiedsrichter("Neu", liste);
    EXPECT_FALSE(QDir(tmp_.path() + QStringLiteral("/gibt")).exists());
}

TEST_F(SchiedsrichterDateiTest, NeuAppendsAndUpdateWritesInPlace) {
    std::vector<TSchiedsrichter> liste(3);
    ClearSchiedsrichterListe(liste);
    liste[0].Name.set("Null");  // element 0 is never written
    liste[1].Satznummer = 1;
    liste[1].Name.set("Eins");
    liste[2].Satznummer = 2;
    liste[2].Name.set("Zwei");
    SchreibeSchiedsrichter("Neu", liste);  // creates the file
    liste[1].Satznummer = 3;
    // The span holds elements 0 and 1 only, so just "Eins" is appended, now as record 3.
    SchreibeSchiedsrichter("Neu", std::span<const TSchiedsrichter>(liste).first(2));
    // Status and function are given as 0 because the cleared list never set them, while the
    // builder's defaults are 'A' and 'S'.
    EXPECT_EQ(leseDateiBytes(datei()), schiriSatz({.satz = 1, .status = 0, .funktion = 0, .name = "Eins"}) +
                                           schiriSatz({.satz = 2, .status = 0, .funktion = 0, .name = "Zwei"}) +
                                           schiriSatz({.satz = 3, .status = 0, .funktion = 0, .name = "Eins"}));

    // "Update" skips number 0 and writes the others at number - 1.
    liste[1].Satznummer = 0;
    liste[2].Satznummer = 3;
    liste[2].Name.set("Drei");
    SchreibeSchiedsrichter("Update", liste);
    // Record 3 starts at byte (3 - 1) * 500 = 1000; the old "Eins" there is replaced.
    EXPECT_EQ(leseDateiBytes(datei()).mid(1000), schiriSatz({.satz = 3, .status = 0, .funktion = 0, .name = "Drei"}));
    // Still three records: the element with number 0 was neither written nor appended.
    EXPECT_EQ(leseDateiBytes(datei()).size(), 1500);
}

// An "Update" may overwrite an existing record or continue the file directly at its end, but not
// leave a hole.
TEST_F(SchiedsrichterDateiTest, AnUpdatePastTheEndIsRefusedAndLeavesTheFile) {
    schreibeDatei({schiriSatz({.satz = 1, .name = "Eins"})});
    const QByteArray vorher = leseDateiBytes(datei());
    std::vector<TSchiedsrichter> liste(2);
    ClearSchiedsrichterListe(liste);
    liste[1].Satznummer = 3;  // record 2 does not exist: writing there would leave a gap
    EXPECT_THROW(SchreibeSchiedsrichter("Update", liste), IoFehler);
    EXPECT_EQ(leseDateiBytes(datei()), vorher);

    liste[1].Satznummer = 2;  // right after the end: appends
    // Number 2 belongs at byte 500, which is exactly the size of the file with one record.
    SchreibeSchiedsrichter("Update", liste);
    EXPECT_EQ(leseDateiBytes(datei()).size(), 1000);
}

// If only one of the two were saved, the chain would be half old and half new. Both command words
// are tested, as "Update" overwrites the two records and "Neu" appends two more.
TEST_F(SchiedsrichterDateiTest, AHeadAndItsContinuationAreWrittenTogetherOrNotAtAll) {
    schreibeDatei({schiriSatz({.satz = 1, .name = "Eins"}), schiriSatz({.satz = 2, .name = "Zwei"})});
    std::vector<TSchiedsrichter> liste(3);
    ClearSchiedsrichterListe(liste);
    liste[1].Satznummer = 1;
    liste[1].Name.set("Kopf");
    liste[2].Satznummer = 2;
    liste[2].Name.set("Folge");
    for (const char* befehl : {"Update", "Neu"}) {
        SCOPED_TRACE(befehl);
        // The save is handed over as a callable so that the helper can run it itself; the bound of
        // 2 makes sure that it did not end after a single trial.
        EXPECT_GE(PruefeJedenSchreibfehler({datei()}, [] {}, [&] { SchreibeSchiedsrichter(befehl, liste); }), 2);
    }
}

// A mistyped word must not pass as an empty result. The file is missing here, which gives known
// query words a count of 0, so the exception shows that the word is checked regardless of the
// file.
TEST_F(SchiedsrichterDateiTest, UnknownCommandWordsAreRejected) {
    std::vector<TSchiedsrichter> liste(2);
    std::uint16_t anzahl = 0;
    EXPECT_THROW(SchiedsrichterAbfrage(QString(), "AlleSchiris", anzahl, liste), std::invalid_argument);
    // "DeleteRecord" is a word of the query but not of the save; each function accepts only its
    // own.
    EXPECT_THROW(SchreibeSchiedsrichter("DeleteRecord", liste), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(datei()));
}

TEST(ClearSchiedsrichterListe, ZeroesEveryByteOfEveryElementGiven) {
    std::vector<TSchiedsrichter> liste(3);
    // A fill other than zero is needed to see which bytes the call cleared.
    for (auto& s : liste) std::memset(static_cast<void*>(&s), 0x5A, sizeof s);
    // Only the given part of the list may be cleared: the third element keeps its fill until the
    // whole list is passed.
    ClearSchiedsrichterListe(std::span<TSchiedsrichter>(liste).first(2));
    EXPECT_EQ(bytesVon(liste[0]), QByteArray(500, '\0'));
    EXPECT_EQ(bytesVon(liste[1]), QByteArray(500, '\0'));
    EXPECT_EQ(bytesVon(liste[2]), QByteArray(500, '\x5A'));
    ClearSchiedsrichterListe(liste);
    EXPECT_EQ(bytesVon(liste[2]), QByteArray(500, '\0'));
}


// Compares the reading of many numbers at once with the single search for each number: both must
// find the same numbers, and the bytes must equal the search's first result.
TEST_F(SchiedsrichterDateiTest, HeadRecordsByNumberAreTheFirstOfEachChain) {
    // Record 2 is a deleted referee, place 4 holds a record carrying number 6, and a partial
    // record follows the last.
    schreibeDatei({schiriSatz({.satz = 1, .nummer = 1, .name = "Kreis", .folge = 3}),
                   schiriSatz({.satz = 2, .status = 'D', .nummer = 2, .name = "Weg"}),
                   schiriSatz({.satz = 3, .nummer = 1, .name = "Kreis", .haupt = 1}),
                   schiriSatz({.satz = 6, .nummer = 6, .name = "Verrutscht"}),
                   schiriSatz({.satz = 5, .nummer = 5, .name = "Letzter"}), QByteArray(120, 'x')});
    MeldungsRecorder meldungen;
    // The numbers are unsorted and 1 comes twice. 4 names the place of the record carrying 6, 6
    // names the cut-off record, and 0 and 65535 name no place.
    const std::vector<std::uint16_t> nummern{5, 1, 2, 3, 4, 6, 0, 1, 65535};
    const std::map<std::uint16_t, TSchiedsrichter> gefunden = LeseSchiedsrichterNachNummern(nummern);
    for (const std::uint16_t nummer : nummern) {
        std::vector<TSchiedsrichter> liste(1);
        ClearSchiedsrichterListe(liste);
        liste[0].SchiedsrichterNummer = nummer;
        std::uint16_t anzahl = 0;
        SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
        SCOPED_TRACE(nummer);
        // The map has no entry for a number that was not found, so callers must check before using
        // at().
        ASSERT_EQ(gefunden.count(nummer), anzahl > 0 ? 1u : 0u);
        if (anzahl > 0) {
            EXPECT_EQ(bytesVon(gefunden.at(nummer)), bytesVon(liste[1]));
        }
    }
    // Deleted record 2 is included, and so is record 3: asked for by its own number, a
    // continuation is returned itself, not its head.
    EXPECT_EQ(gefunden.size(), 4u) << "1, 2, 3 and 5";
    EXPECT_TRUE(LeseSchiedsrichterNachNummern({}).empty());
    // Although both ways of reading meet the damage again and again, a single message is expected.
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the damaged file is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(datei()));
}

TEST_F(SchiedsrichterDateiTest, HeadRecordsByNumberComeFromTheFileHoweverItsNameIsSpelled) {
    // Where the file lies as the search by number finds it, both give the same records; where no
    // regular file lies (none, a directory of that name, no league directory), neither finds one.
    struct Fall {
        const char* name;
        const char* datei;        // the file written in the league directory; none when empty
        bool verzeichnis;         // a directory named as the file instead
        // StammPfad leads to a directory that does not exist.
        bool ohneLigaVerzeichnis;
        // The expected number of map entries, out of the three numbers asked for.
        std::size_t gefunden;
    };
    const std::array<Fall, 5> faelle{{{"spelled as asked", "Schiedsrichter.017", false, false, 2},
                                      {"spelled otherwise", "SCHIEDSRICHTER.017", false, false, 2},
                                      {"no file", "", false, false, 0},
                                      {"a directory of that name", "", true, false, 0},
                                      {"no league directory", "", false, true, 0}}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // A new directory for each case, so that no file of the case before can be found.
        QTemporaryDir liga;
        ASSERT_TRUE(liga.isValid());
        LigaControl.StammPfad = fall.ohneLigaVerzeichnis ? liga.path() + QStringLiteral("/fehlt") : liga.path();
        if (*fall.datei != '\0') {
            schreibeDateiBytes(liga.path() + u'/' + QString::fromLatin1(fall.datei),
                               schiriSatz({.satz = 1, .nummer = 1, .name = "Eins"}) +
                                   schiriSatz({.satz = 2, .nummer = 2, .name = "Zwei"}));
        }
        if (fall.verzeichnis) {
            // A look-up by name alone would accept this directory; it must count as no file.
            ASSERT_TRUE(QDir(liga.path()).mkdir(QStringLiteral("Schiedsrichter.017")));
        }
        // The file holds two records, so number 3 is past its end and is not found in any case.
        const std::vector<std::uint16_t> nummern{2, 1, 3};
        const std::map<std::uint16_t, TSchiedsrichter> gefunden = LeseSchiedsrichterNachNummern(nummern);
        EXPECT_EQ(gefunden.size(), fall.gefunden);
        for (const std::uint16_t nummer : nummern) {
            std::vector<TSchiedsrichter> liste(1);
            ClearSchiedsrichterListe(liste);
            liste[0].SchiedsrichterNummer = nummer;
            std::uint16_t anzahl = 0;
            SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
            // The search by number is the measure here: each number must be found, or not found,
            // by both.
            ASSERT_EQ(gefunden.count(nummer), anzahl > 0 ? 1u : 0u) << nummer;
            if (anzahl > 0) {
                EXPECT_EQ(bytesVon(gefunden.at(nummer)), bytesVon(liste[1])) << nummer;
            }
        }
    }
}

}  // namespace
