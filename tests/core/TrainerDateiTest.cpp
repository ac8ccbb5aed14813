/*
 * Tests the reading, searching and writing of the coach file against byte images put together by
 * hand. The helpers at the top build records of 1200 bytes, and the fixtures put them into a
 * temporary directory and point the global LigaControl at it. The tests then call TrainerAbfrage,
 * TrainerKurzAbfrage, SchreibeTrainer or LeseTrainerDatei and compare the lists, the records or
 * the raw file. A record's place, counted from 0, is its number, and a coach leads to his stations
 * and these to his successes by such numbers, with 0 meaning no link. The result lists count from
 * element 1, because element 0 is left for search input.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/TLigaControl.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

// ---- records built from the documented layouts ----

struct Trainer {
    // Must equal the place at which the record is handed to schreibeDatei, counted from 0. No
    // helper works it out or checks it, so inserting a record into a test file means renumbering
    // the ones behind it and the links to them.
    std::uint16_t satz = 0;
    char status = 'A';
    std::uint16_t nummer = 0;
    std::string_view nachname = "";
    std::string_view vorname = "";
    std::string_view geburtsdatum = "";
    std::string_view bild = "";
    std::uint16_t spiele = 0;
    std::string_view spitzname = "";
    std::string_view nationalitaet = "";
    // Number of the stations record, 0 for none. Record 0 can therefore not be reached as a
    // stations record.
    std::uint16_t stationenSatz = 0;
};

// Returns the builder and not the bytes, so that a test can still add a field Trainer lacks, such
// as the remark at byte 80.
ByteBuilder trainerBytes(const Trainer& t) {
    ByteBuilder b(1200);
    b.ch(0, 'T').u16(2, t.satz).ch(4, t.status).u16(6, t.nummer);
    // Each text takes one byte more than its length: 8 + 26 = 34, 34 + 16 = 50, 50 + 9 = 59 and 59
    // + 21 = 80. Bytes 80 to 1079 belong to the remark and stay as the builder filled them.
    b.pstr(8, 25, t.nachname).pstr(34, 15, t.vorname).pstr(50, 8, t.geburtsdatum).pstr(59, 20, t.bild);
    b.u16(1080, t.spiele).pstr(1082, 15, t.spitzname).pstr(1098, 3, t.nationalitaet).u16(1198, t.stationenSatz);
    return b;
}
QByteArray trainerSatz(const Trainer& t) { return trainerBytes(t).bytes(); }

// One slot of a stations record. The member order matters, since the tests fill it by position:
// {"1976", "1978", 5, 1, 1, 10, 5, 3} is begin, end, club, function, departure, wins, draws and
// losses.
struct Station {
    std::string_view beginn = "";
    std::string_view ende = "";
    std::uint16_t verein = 0;
    std::uint8_t funktion = 0;
    std::uint8_t abgang = 0;
    std::uint16_t siege = 0;
    std::uint16_t unentschieden = 0;
    std::uint16_t niederlagen = 0;
};

// Stations given with their slot number 1 to 35.
using Belegung = std::initializer_list<std::pair<int, Station>>;

// Slots that are not named in belegung keep the builder's fill, so a gap is made by leaving a
// number out. The link to the successes record sits in the last two bytes, where the coach record
// has its link to the stations.
QByteArray stationenSatz(std::uint16_t satz, std::uint16_t nummer, Belegung belegung, std::uint16_t erfolgeSatz) {
    ByteBuilder b(1200);
    b.ch(0, 'S').u16(2, satz).u16(4, nummer).u16(1198, erfolgeSatz);
    for (const auto& [slot, st] : belegung) {
        // Slots count from 1 and take 34 bytes each after a head of 6: slot 1 starts at 6, slot 4
        // at 6 + 34 * 3 = 108. Slot 35 ends before byte 1196, so it does not reach the link at
        // 1198.
        const std::size_t off = 6 + 34 * static_cast<std::size_t>(slot - 1);
        b.pstr(off, 8, st.beginn).pstr(off + 9, 8, st.ende).u16(off + 18, st.verein);
        b.u8(off + 20, st.funktion).u8(off + 21, st.abgang);
        b.u16(off + 22, st.siege).u16(off + 24, st.unentschieden).u16(off + 26, st.niederlagen);
    }
    return b.bytes();
}

struct Erfolg {
    std::string_view jahr = "";
    std::uint16_t verein = 0;
    std::uint8_t ausland = 0;
    int titel = 0;  // which of the sixteen flags is set (0 to 15)
};

// Has the same head of 6 bytes and the same slot width of 34 as the stations record, but writes no
// link, since the chain ends here.
QByteArray erfolgeSatz(std::uint16_t satz, std::uint16_t nummer,
                       std::initializer_list<std::pair<int, Erfolg>> belegung) {
    ByteBuilder b(1200);
    b.ch(0, 'E').u16(2, satz).u16(4, nummer);
    for (const auto& [slot, e] : belegung) {
        const std::size_t off = 6 + 34 * static_cast<std::size_t>(slot - 1);
        // The sixteen flags are single bytes from offset 13 of the slot, so titel 9 sets byte 22
        // of it and titel 15 byte 28. Just one flag can be set per slot this way.
        b.pstr(off, 8, e.jahr).u16(off + 10, e.verein).u8(off + 12, e.ausland).u8(off + 13 + e.titel, 1);
    }
    return b.bytes();
}

// A deleted record is a 'D' followed by 1199 blanks. It holds no usable number of its own, so its
// place in the file is the sole thing that tells which record it is.
QByteArray freierSatz() {
    ByteBuilder b(1200, ' ');
    b.ch(0, 'D');
    return b.bytes();
}

// Gives each test an empty directory of its own. No coach file exists until the test writes one,
// which the tests for missing files and for creating the file rely on.
class TrainerDateiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        LigaControl.StammPfad = tmp_.path();
        // Path and extension together decide which file the tested functions open. They must agree
        // with datei(), which spells out the same name, or the tests would look at a different
        // file than the code.
        LigaControl.StammExt.set("017");
    }
    // LigaControl is global and outlives the fixture, so without this the next test would start
    // with the path of a directory that is already gone.
    void TearDown() override { ClearLigaControl(); }

    QString datei() const { return tmp_.path() + QStringLiteral("/Trainer.017"); }
    // Joins the records without any head or separator and replaces the former content, so the
    // position in the list is the record number.
    void schreibeDatei(const std::vector<QByteArray>& saetze) const {
        QByteArray bytes;
        for (const QByteArray& s : saetze) bytes += s;
        schreibeDateiBytes(datei(), bytes);
    }
    // Cuts one record out of the file as it is on disk now. It reads the file anew on each call,
    // so it can be used before and after a save.
    QByteArray satzAufPlatte(int nr) const { return leseDateiBytes(datei()).mid(nr * 1200, 1200); }

    QTemporaryDir tmp_;
};

// Three coaches: Rehhagel with stations (belegung 1, 2 and 4; slot 3 empty) and successes, whose
// successes record lies after another coach's record; a free record left by a deleted coach;
// Rangnick with one station; Magath without a stations record.
class TrainerBestandTest : public TrainerDateiTest {
protected:
    void SetUp() override {
        // The base has to run first, since it points LigaControl at the directory in which the
        // queries look for the file written next.
        TrainerDateiTest::SetUp();
        // The seven records have the kinds T, S, D, T, E, S, T in this order. Many expected values
        // below depend on it: the free record is number 2, the next number at the end is 7, and
        // each coach's number is his record number plus 1.
        schreibeDatei({
            trainerSatz({.satz = 0, .nummer = 1, .nachname = "Rehhagel", .vorname = "Otto",
                         .geburtsdatum = "09081938", .bild = "NONE", .spiele = 10, .spitzname = "King Otto",
                         .nationalitaet = "BRD", .stationenSatz = 1}),
            stationenSatz(1, 1,
                          {{1, {"1976", "1978", 5, 1, 1, 10, 5, 3}},
                           {2, {"197807", "19810630", 7, 1, 0, 20, 8, 6}},
                           {4, {"1981", "", 9, 2, 0, 1, 2, 3}}},
                          4),
            freierSatz(),
            trainerSatz({.satz = 3, .nummer = 4, .nachname = "Rangnick", .vorname = "Ralf", .spiele = 0,
                         .nationalitaet = "BRD", .stationenSatz = 5}),
            erfolgeSatz(4, 1, {{1, {"1998", 9, 0, 0}}, {2, {"2004", 11, 1, 9}}}),
            stationenSatz(5, 4, {{1, {"2019", "", 7, 1, 0, 0, 0, 0}}}, 0),
            trainerSatz({.satz = 6, .nummer = 7, .nachname = "Magath", .vorname = "Felix", .spiele = 3,
                         .nationalitaet = "AUT", .stationenSatz = 0}),
        });
    }

    struct Ergebnis {
        std::uint16_t anzahl;
        std::vector<TTrainer> trainer;
        std::vector<TTrainerStationen> stationen;
        std::vector<TTrainerErfolge> erfolge;
    };
    // Runs one query with fresh lists. The name or nationality travels in text, while a coach
    // number travels in element 0 of the coach list, as SearchTrainerNr expects it there.
    static Ergebnis abfrage(const char* befehl, const QString& text = {}, std::uint16_t nummer = 0) {
        // 77 matches none of the expected counts, so a query that forgets to set the count is
        // noticed. The stations and successes lists start empty, which lets a test see whether a
        // query touched them at all.
        Ergebnis e{77, std::vector<TTrainer>(1), {}, {}};
        nullen(e.trainer[0]);
        e.trainer[0].TrainerNummer = nummer;
        TrainerAbfrage(text, befehl, e.anzahl, e.trainer, e.stationen, e.erfolge);
        return e;
    }
};

// Follows coach 1 from record 0 to stations record 1 and on to successes record 4, past the free
// record and another coach. Nearly all fields have different values, so a field read at a
// neighbour's offset shows up.
TEST_F(TrainerBestandTest, SearchTrainerNrFollowsTheChainAndReadsEveryFieldAtItsOffset) {
    const Ergebnis e = abfrage("SearchTrainerNr", {}, 1);
    ASSERT_EQ(e.anzahl, 1);
    // Two elements for one hit: the unused element 0 and the result. These must be ASSERTs,
    // because the lines below index element 1.
    ASSERT_EQ(e.trainer.size(), 2u);
    ASSERT_EQ(e.stationen.size(), 2u);
    ASSERT_EQ(e.erfolge.size(), 2u);

    const TTrainer& t = e.trainer[1];
    EXPECT_EQ(t.Datensatzart, 'T');
    EXPECT_EQ(t.Satznummer, 0);
    EXPECT_EQ(t.TrainerStatus, 'A');
    EXPECT_EQ(t.TrainerNummer, 1);
    EXPECT_EQ(t.Nachname.str(), "Rehhagel");
    EXPECT_EQ(t.Vorname.str(), "Otto");
    EXPECT_EQ(t.Geburtsdatum.str(), "09081938");
    EXPECT_EQ(t.Bild.str(), "NONE");
    EXPECT_EQ(t.Spiele, 10);
    EXPECT_EQ(t.Spitzname.str(), "King Otto");
    EXPECT_EQ(t.Nationalitaet.str(), "BRD");
    EXPECT_EQ(t.StationenSatz, 1);

    const TTrainerStationen& s = e.stationen[1];
    EXPECT_EQ(s.Datensatzart, 'S');
    EXPECT_EQ(s.Satznummer, 1);
    EXPECT_EQ(s.TrainerNummer, 1);
    EXPECT_EQ(s.ErfolgeSatz, 4);
    EXPECT_EQ(s.Stationen[1].Beginn.str(), "1976");
    EXPECT_EQ(s.Stationen[1].Ende.str(), "1978");
    EXPECT_EQ(s.Stationen[1].VereinsNummer, 5);
    EXPECT_EQ(s.Stationen[1].Trainerfunktion, 1);
    EXPECT_EQ(s.Stationen[1].Trainerabgang, 1);
    EXPECT_EQ(s.Stationen[1].Siege, 10);
    EXPECT_EQ(s.Stationen[1].Unentschieden, 5);
    EXPECT_EQ(s.Stationen[1].Niederlagen, 3);
    EXPECT_EQ(s.Stationen[2].Beginn.str(), "197807");
    EXPECT_EQ(s.Stationen[2].Ende.str(), "19810630");
    EXPECT_EQ(s.Stationen[3].VereinsNummer, 0);
    EXPECT_EQ(s.Stationen[4].VereinsNummer, 9);  // the whole record is delivered, also after a gap
    EXPECT_EQ(s.Stationen[4].Trainerfunktion, 2);
    EXPECT_TRUE(s.Stationen[4].Ende.empty());

    const TTrainerErfolge& er = e.erfolge[1];
    EXPECT_EQ(er.Datensatzart, 'E');
    EXPECT_EQ(er.Satznummer, 4);
    EXPECT_EQ(er.TrainerNummer, 1);
    EXPECT_EQ(er.Erfolge[1].Jahr.str(), "1998");
    EXPECT_EQ(er.Erfolge[1].VereinsNummer, 9);
    // Titel counts from 0, unlike the slots of Erfolge and Stationen, which count from 1.
    EXPECT_EQ(er.Erfolge[1].Titel[0], 1);
    EXPECT_EQ(er.Erfolge[2].Jahr.str(), "2004");
    EXPECT_EQ(er.Erfolge[2].VereinsNummer, 11);
    EXPECT_EQ(er.Erfolge[2].Ausland, 1);
    EXPECT_EQ(er.Erfolge[2].Titel[9], 1);
    EXPECT_EQ(er.Erfolge[3].VereinsNummer, 0);
}

// Queries three coaches with the same lists and never clears them in between, so that what an
// earlier query left behind shows whether a later one wrote to the list.
TEST_F(TrainerBestandTest, SearchTrainerNrWithoutSuccessesOrUnknownLeavesTheOtherListsAlone) {
    std::vector<TTrainer> trainer(2);
    std::vector<TTrainerStationen> stationen(2);
    std::vector<TTrainerErfolge> erfolge(2);
    nullen(trainer[1]);
    nullen(stationen[1]);
    nullen(erfolge[1]);
    // A marker that no record in the file carries. Coach 4 has stations but no link to successes,
    // so it has to survive the first query and with it the whole list.
    erfolge[1].Satznummer = 4711;
    std::uint16_t anzahl = 0;

    trainer[0].TrainerNummer = 4;
    TrainerAbfrage({}, "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(trainer[1].Nachname.str(), "Rangnick");
    EXPECT_EQ(stationen[1].Satznummer, 5);
    EXPECT_EQ(erfolge[1].Satznummer, 4711);

    trainer[0].TrainerNummer = 7;  // no stations record
    TrainerAbfrage({}, "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    EXPECT_EQ(anzahl, 1);
    EXPECT_EQ(trainer[1].Nachname.str(), "Magath");
    // Still record 5 of the previous query: coach 7 has no stations, and the list is neither
    // cleared nor shortened. A caller that reuses its lists must therefore not take an old entry
    // for a new result.
    EXPECT_EQ(stationen[1].Satznummer, 5);

    trainer[0].TrainerNummer = 99;
    TrainerAbfrage({}, "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
    // An unknown number is reported by the count alone. The coach list keeps the previous hit, so
    // the count has to be looked at before element 1.
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(trainer[1].Nachname.str(), "Magath");
    EXPECT_EQ(trainer.size(), 2u);
}

// One query with the lists it should deliver. An empty stationen or erfolge means that the list
// must stay without any element, even without element 0.
struct AbfrageFall {
    const char* befehl;
    QString text;
    std::uint16_t anzahl;
    std::vector<std::uint16_t> trainer;    // coach numbers of the coach list from element 1
    std::vector<std::uint16_t> stationen;  // coach numbers of the stations list from element 1
    std::vector<std::uint16_t> erfolge;    // coach numbers of the successes list from element 1
};

// The expected counts show how the commands differ. Anzahl counts all 7 records,
// SearchAnzahlTrainer just the 3 coaches. SearchName and SearchNameAnzahl need the whole name, so
// "REH" finds none, while SearchNameByLen takes a beginning, so "r" finds coaches 1 and 4. Upper
// and lower case are alike for names but not for the nationality. SearchNoEinsatz with "R" drops
// coach 1, who has 10 games, and keeps coach 4 with 0.
TEST_F(TrainerBestandTest, EveryQueryCommand) {
    const AbfrageFall faelle[] = {
        {"Anzahl", {}, 7, {}, {}, {}},
        {"NextRecordNr", {}, 7, {}, {}, {}},
        {"SearchNameAnzahl", QStringLiteral("rehhagel"), 1, {}, {}, {}},
        {"SearchNameAnzahl", QStringLiteral("REH"), 0, {}, {}, {}},
        {"SearchAnzahlTrainer", {}, 3, {}, {}, {}},
        {"SearchAnzahlErfolge", {}, 1, {}, {}, {}},
        {"AlleTrainer", {}, 3, {1, 4, 7}, {1, 4}, {}},
        {"AlleTrainerErfolge", {}, 1, {}, {}, {1}},
        {"SearchName", QStringLiteral("Magath"), 1, {7}, {}, {}},
        {"SearchName", QStringLiteral("R"), 0, {}, {}, {}},
        {"SearchNameByLen", QStringLiteral("r"), 2, {1, 4}, {}, {}},
        {"SearchNameByLen", QStringLiteral("Reh"), 1, {1}, {}, {}},
        {"SearchNoEinsatz", QStringLiteral("R"), 1, {4}, {}, {}},
        {"TrainerNationalitaet", QStringLiteral("BRD"), 2, {1, 4}, {1, 4}, {}},
        {"TrainerNationalitaet", QStringLiteral("AUT"), 1, {7}, {}, {}},
        {"TrainerNationalitaet", QStringLiteral("brd"), 0, {}, {}, {}},
        {"SearchDeleteRecord", {}, 2, {}, {}, {}},
    };
    for (const auto& f : faelle) {
        const Ergebnis e = abfrage(f.befehl, f.text);
        // The same command appears in several rows, so the message needs the search text as well
        // to name the failing one.
        const std::string was = std::string(f.befehl) + " " + f.text.toStdString();
        EXPECT_EQ(e.anzahl, f.anzahl) << was;
        EXPECT_EQ(e.trainer.size(), f.trainer.size() + 1) << was;
        for (std::size_t i = 0; i < f.trainer.size(); ++i) {
            EXPECT_EQ(e.trainer[i + 1].TrainerNummer, f.trainer[i]) << was;
        }
        // Element 0 exists only once something was delivered. The query for "AUT" finds coach 7,
        // who has no stations record, so one coach stands beside a stations list of size 0.
        ASSERT_EQ(e.stationen.size(), f.stationen.empty() ? 0 : f.stationen.size() + 1) << was;
        for (std::size_t i = 0; i < f.stationen.size(); ++i) {
            EXPECT_EQ(e.stationen[i + 1].Datensatzart, 'S') << was;
            EXPECT_EQ(e.stationen[i + 1].TrainerNummer, f.stationen[i]) << was;
        }
        ASSERT_EQ(e.erfolge.size(), f.erfolge.empty() ? 0 : f.erfolge.size() + 1) << was;
        for (std::size_t i = 0; i < f.erfolge.size(); ++i) {
            EXPECT_EQ(e.erfolge[i + 1].TrainerNummer, f.erfolge[i]) << was;
        }
    }
}

// The result 0 means that no free record exists, so a free record at place 0 could not be told
// from it and is passed over. In the first file record 0 is the sole free one and the answer is 0;
// in the second the search goes on to record 2.
TEST_F(TrainerDateiTest, SearchDeleteRecordNeverOffersRecordZero) {
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    // Preset to a value other than 0, so that the expected 0 must come from the query.
    std::uint16_t anzahl = 5;
    schreibeDatei({freierSatz(), trainerSatz({.satz = 1, .nummer = 2, .nachname = "A"})});
    TrainerAbfrage({}, "SearchDeleteRecord", anzahl, t, s, e);
    EXPECT_EQ(anzahl, 0);

    schreibeDatei({freierSatz(), trainerSatz({.satz = 1, .nummer = 2, .nachname = "A"}), freierSatz()});
    TrainerAbfrage({}, "SearchDeleteRecord", anzahl, t, s, e);
    EXPECT_EQ(anzahl, 2);
}

// One compact query. The filter carries club numbers from element 1 on, and in the rows that have
// one, element 0 is a placeholder.
struct KurzFall {
    const char* befehl;
    std::vector<std::uint16_t> filter;
    std::uint16_t anzahl;
    std::vector<std::uint16_t> trainer;                     // coach numbers from element 1
    std::vector<std::pair<std::uint16_t, std::uint16_t>> stationen;  // (coach, club) from element 1
};

// Rehhagel's slots are only read up to the empty slot 3. His club 9 in slot 4 is therefore missing
// from the full list, and the filter {0, 9, 5} finds nothing but club 5. The 0 in {0, 7, 0} must
// not match empty slots, whose club number is 0 too.
TEST_F(TrainerBestandTest, EveryCompactQueryCommand) {
    const KurzFall faelle[] = {
        {"AnzahlTrainer", {}, 3, {}, {}},
        {"AlleTrainer", {}, 3, {1, 4, 7}, {}},
        {"AlleTrainerStationen", {}, 3, {}, {{1, 5}, {1, 7}, {4, 7}}},  // Rehhagel's slot 4 lies after a gap
        {"AlleTrainerMannschaft", {0, 7, 0}, 2, {}, {{1, 7}, {4, 7}}},
        {"AlleTrainerMannschaft", {0, 9, 5}, 1, {}, {{1, 5}}},
        {"AlleTrainerMannschaft", {0, 7}, 2, {}, {{1, 7}, {4, 7}}},  // a missing element is no club
        {"AlleTrainerMannschaft", {}, 0, {}, {}},
    };
    for (const auto& f : faelle) {
        // Both lists start with element 0 here, so the expected size is one more than the entries
        // even when nothing is found.
        std::vector<TTrainerKurz> trainer(1);
        std::vector<TTrainerStationKurz> stationen(1);
        nullen(trainer[0]);
        nullen(stationen[0]);
        EXPECT_EQ(TrainerKurzAbfrage(f.befehl, f.filter, trainer, stationen), f.anzahl) << f.befehl;
        ASSERT_EQ(trainer.size(), f.trainer.size() + 1) << f.befehl;
        for (std::size_t i = 0; i < f.trainer.size(); ++i) EXPECT_EQ(trainer[i + 1].TrainerNummer, f.trainer[i]);
        ASSERT_EQ(stationen.size(), f.stationen.size() + 1) << f.befehl;
        for (std::size_t i = 0; i < f.stationen.size(); ++i) {
            EXPECT_EQ(stationen[i + 1].TrainerNummer, f.stationen[i].first) << f.befehl;
            EXPECT_EQ(stationen[i + 1].VereinsNummer, f.stationen[i].second) << f.befehl;
        }
    }
}

TEST_F(TrainerBestandTest, CompactEntriesCarryTheTextsAndStationFields) {
    std::vector<TTrainerKurz> trainer(1);
    // Starts without element 0, yet the results are read from element 1 below: the query puts the
    // missing element in front itself.
    std::vector<TTrainerStationKurz> stationen;
    nullen(trainer[0]);
    // The compact query has no text parameter, so the beginning of the name is handed over in
    // element 0 of the coach list.
    trainer[0].Nachname.set("reh");
    ASSERT_EQ(TrainerKurzAbfrage("SearchNameByLen", {}, trainer, stationen), 1);
    // k refers into trainer and is read again at the end of the test. The query in between must
    // leave the coach list as it is, which the station commands do.
    const TTrainerKurz& k = trainer[1];
    EXPECT_EQ(k.TrainerNummer, 1);
    EXPECT_EQ(k.Nachname.str(), "Rehhagel");
    EXPECT_EQ(k.Vorname.str(), "Otto");
    EXPECT_EQ(k.Spitzname.str(), "King Otto");
    EXPECT_EQ(k.Geburtsdatum.str(), "09081938");
    EXPECT_EQ(k.Bild.str(), "NONE");
    EXPECT_EQ(k.Nationalitaet.str(), "BRD");

    ASSERT_EQ(TrainerKurzAbfrage("AlleTrainerStationen", {}, trainer, stationen), 3);
    // Element 2 is the second station of coach 1. Its departure value is 0 and that of element 1
    // is 1, so a mix-up of the two entries would be seen.
    const TTrainerStationKurz& st = stationen[2];
    EXPECT_EQ(st.TrainerNummer, 1);
    EXPECT_EQ(st.Beginn.str(), "197807");
    EXPECT_EQ(st.Ende.str(), "19810630");
    EXPECT_EQ(st.VereinsNummer, 7);
    EXPECT_EQ(st.Trainerfunktion, 1);
    EXPECT_EQ(st.Trainerabgang, 0);
    EXPECT_EQ(stationen[1].Trainerabgang, 1);

    // The compact entries are laid out as documented.
    ByteBuilder b(94);
    // The offsets leave no room for padding: 2 + 26 = 28, 28 + 16 = 44, 44 + 16 = 60, 60 + 9 = 69,
    // 69 + 21 = 90 and 90 + 4 = 94. Comparing all bytes also checks what lies behind the end of
    // each text.
    b.u16(0, 1).pstr(2, 25, "Rehhagel").pstr(28, 15, "Otto").pstr(44, 15, "King Otto").pstr(60, 8, "09081938");
    b.pstr(69, 20, "NONE").pstr(90, 3, "BRD");
    EXPECT_EQ(bytesVon(k), b.bytes());
    ByteBuilder sb(24);
    // The same sum for a station: 2 + 9 = 11, 11 + 9 = 20, two bytes for the club, then one byte
    // each at 22 and 23, which makes 24.
    sb.u16(0, 1).pstr(2, 8, "197807").pstr(11, 8, "19810630").u16(20, 7).u8(22, 1).u8(23, 0);
    EXPECT_EQ(bytesVon(st), sb.bytes());
}

// This command fills in a list the caller has prepared instead of appending to it. Each coach
// found completes the first element with his number, so the second 4 in element 4 stays bare, as
// does the unknown 99. The result counts completed elements, here 2.
TEST_F(TrainerBestandTest, SearchTrainerNrCompletesTheFirstMatchingElements) {
    std::vector<TTrainerKurz> trainer(5);
    for (auto& k : trainer) nullen(k);
    trainer[0].TrainerNummer = 4;  // element 0 is not part of the list
    trainer[1].TrainerNummer = 4;
    trainer[2].TrainerNummer = 99;
    trainer[3].TrainerNummer = 1;
    trainer[4].TrainerNummer = 4;
    std::vector<TTrainerStationKurz> stationen;
    EXPECT_EQ(TrainerKurzAbfrage("SearchTrainerNr", {}, trainer, stationen), 2);
    EXPECT_TRUE(trainer[0].Nachname.empty());
    EXPECT_EQ(trainer[1].Nachname.str(), "Rangnick");
    EXPECT_TRUE(trainer[2].Nachname.empty());
    EXPECT_EQ(trainer[3].Nachname.str(), "Rehhagel");
    EXPECT_EQ(trainer[3].Spitzname.str(), "King Otto");
    EXPECT_TRUE(trainer[4].Nachname.empty());
    EXPECT_EQ(trainer.size(), 5u);
}

// Shows the calls a caller makes to store a new coach: ask for a free record, ask for the next
// number at the end, put both into the records and their links, then save. The coach goes to the
// freed place 2, his stations to the end at 7.
TEST_F(TrainerBestandTest, ANewCoachReusesTheRecordOfADeletedOne) {
    std::uint16_t frei = 0;
    std::uint16_t ende = 0;
    {
        std::vector<TTrainer> t(1);
        std::vector<TTrainerStationen> s;
        std::vector<TTrainerErfolge> e;
        TrainerAbfrage({}, "SearchDeleteRecord", frei, t, s, e);
        TrainerAbfrage({}, "NextRecordNr", ende, t, s, e);
    }
    ASSERT_EQ(frei, 2);
    ASSERT_EQ(ende, 7);

    TTrainer t;
    TTrainerStationen s;
    TTrainerErfolge e;
    nullen(t);
    nullen(s);
    nullen(e);
    t.Datensatzart = 'T';
    t.Satznummer = frei;
    t.TrainerStatus = 'A';
    t.TrainerNummer = 8;
    t.Nachname.set("Klopp");
    // The file holds one byte per character, and \xFC is a single one. The r behind it is not a
    // hex digit and so ends the escape.
    t.Vorname.set("J\xFCrgen");
    t.Bild.set("NONE");
    t.Bemerkung.set("Mainz, Dortmund");
    t.Nationalitaet.set("BRD");
    t.StationenSatz = ende;
    s.Datensatzart = 'S';
    s.Satznummer = ende;
    s.TrainerNummer = 8;
    s.Stationen[1].Beginn.set("2001");
    s.Stationen[1].VereinsNummer = 12;
    s.Stationen[1].Trainerfunktion = 1;
    // The last slot, with two different bytes. It lies at 6 + 34 * 34 + 22 = 1184, so a wrong slot
    // width or swapped bytes would miss the expected record.
    s.Stationen[35].Siege = 0x0A0B;
    const QByteArray vorher = leseDateiBytes(datei());
    SchreibeTrainer("Neu", 0, t, s, e);  // the empty successes record is not written (link 0)

    ByteBuilder tb = trainerBytes({.satz = 2, .nummer = 8, .nachname = "Klopp", .vorname = "J\xFCrgen", .bild = "NONE",
                                   .nationalitaet = "BRD", .stationenSatz = 7});
    // The remark is plain text without a length byte in front, so it goes in with raw and not with
    // pstr.
    tb.raw(80, "Mainz, Dortmund");
    ByteBuilder sb(1200);
    sb.ch(0, 'S').u16(2, 7).u16(4, 8).pstr(6, 8, "2001").u16(6 + 18, 12).u8(6 + 20, 1).u16(6 + 34 * 34 + 22, 0x0A0B);
    const QByteArray nachher = leseDateiBytes(datei());
    // Seven records before and eight now: the coach took a place that existed, and just the
    // stations record made the file longer.
    ASSERT_EQ(nachher.size(), 8 * 1200);
    EXPECT_EQ(nachher.left(2400), vorher.left(2400));
    EXPECT_EQ(satzAufPlatte(2), tb.bytes());
    EXPECT_EQ(nachher.mid(3600, 4 * 1200), vorher.mid(3600)) << "records 3 to 6 untouched";
    EXPECT_EQ(satzAufPlatte(7), sb.bytes());

    const Ergebnis neu = abfrage("SearchTrainerNr", {}, 8);
    ASSERT_EQ(neu.anzahl, 1);
    EXPECT_EQ(neu.trainer[1].Bemerkung.str(), "Mainz, Dortmund");
    EXPECT_EQ(neu.stationen[1].Stationen[1].VereinsNummer, 12);
    // The one free record is in use again, so the search is back to 0.
    EXPECT_EQ(abfrage("SearchDeleteRecord").anzahl, 0);
}

// Goes through the conditions under which a part of the coach is saved. Each step changes a field
// in memory first, so that a record written against the rule would differ on disk.
TEST_F(TrainerBestandTest, UpdateWritesOnlyWhatItsLinksAllow) {
    const Ergebnis e = abfrage("SearchTrainerNr", {}, 1);
    ASSERT_EQ(e.anzahl, 1);
    TTrainer t = e.trainer[1];
    TTrainerStationen s = e.stationen[1];
    TTrainerErfolge er = e.erfolge[1];
    const QByteArray original = leseDateiBytes(datei());

    t.Spiele = 11;
    s.Stationen[4].Siege = 2;
    er.Erfolge[3].VereinsNummer = 5;
    // The changes to all three records are already made, so a coach number of 0 must hold back the
    // stations and successes too.
    TTrainer ohneNummer = t;
    ohneNummer.TrainerNummer = 0;
    SchreibeTrainer("Update", 0, ohneNummer, s, er);
    EXPECT_EQ(leseDateiBytes(datei()), original) << "coach number 0 writes nothing";

    // Without the stations link the successes are out of reach as well, since their link is in the
    // stations record. Only the coach record is written.
    TTrainer ohneStationen = t;
    ohneStationen.StationenSatz = 0;
    SchreibeTrainer("Update", 0, ohneStationen, s, er);
    // 11 games are stored low byte first as 0B 00. The length 2 has to be given, because the text
    // would otherwise end before its zero byte.
    EXPECT_EQ(satzAufPlatte(0).mid(1080, 2), QByteArray("\x0B\x00", 2));
    EXPECT_EQ(satzAufPlatte(1), original.mid(1200, 1200)) << "no stations link: stations not written";
    EXPECT_EQ(satzAufPlatte(4), original.mid(4800, 1200));

    SchreibeTrainer("Update", 0, t, s, er);
    // Slot 4 starts at 6 + 3 * 34 = 108, and its wins are at 130. In the successes record, the
    // club of slot 3 is at 6 + 2 * 34 + 10 = 84.
    EXPECT_EQ(satzAufPlatte(1).mid(6 + 3 * 34 + 22, 2), QByteArray("\x02\x00", 2));
    EXPECT_EQ(satzAufPlatte(4).mid(6 + 2 * 34 + 10, 2), QByteArray("\x05\x00", 2));

    // A successes record whose number differs from the link is not written.
    TTrainerErfolge fremd = er;
    // Record 6 belongs to another coach, while the stations record still links to 4. Going by the
    // record's own number would overwrite that coach.
    fremd.Satznummer = 6;
    fremd.Erfolge[1].VereinsNummer = 99;
    SchreibeTrainer("Update", 0, t, s, fremd);
    EXPECT_EQ(satzAufPlatte(6), original.mid(7200, 1200));

    // "UpdateTrainerStation" writes only the stations record, and only with a coach number.
    s.Stationen[1].Niederlagen = 4;
    // Changed in memory but not to be saved: the file must still show the 11 games from the
    // earlier update.
    t.Spiele = 50;
    SchreibeTrainer("UpdateTrainerStation", 0, t, s, er);
    EXPECT_EQ(satzAufPlatte(1).mid(6 + 26, 2), QByteArray("\x04\x00", 2));
    EXPECT_EQ(satzAufPlatte(0).mid(1080, 2), QByteArray("\x0B\x00", 2));
    const QByteArray davor = leseDateiBytes(datei());
    // For this command the coach number in the stations record counts. The one in t is still set
    // and does not help.
    s.TrainerNummer = 0;
    s.Stationen[1].Niederlagen = 9;
    SchreibeTrainer("UpdateTrainerStation", 0, t, s, er);
    EXPECT_EQ(leseDateiBytes(datei()), davor);
}

// Removes coach 4 by freeing his records 3 and 5 one at a time, as the command does not follow
// links. The number comes from the second argument, so the three records can be empty.
TEST_F(TrainerBestandTest, DeleteRecordWritesAFreeRecordInPlace) {
    TTrainer t;
    TTrainerStationen s;
    TTrainerErfolge e;
    nullen(t);
    nullen(s);
    nullen(e);
    const QByteArray vorher = leseDateiBytes(datei());
    SchreibeTrainer("DeleteRecord", 3, t, s, e);
    SchreibeTrainer("DeleteRecord", 5, t, s, e);
    const QByteArray nachher = leseDateiBytes(datei());
    // Deleting never shortens the file. If the later records moved up, the links of other coaches,
    // which are record numbers, would point to the wrong places.
    ASSERT_EQ(nachher.size(), vorher.size());
    EXPECT_EQ(satzAufPlatte(3), freierSatz());
    EXPECT_EQ(satzAufPlatte(5), freierSatz());
    EXPECT_EQ(nachher.left(3600), vorher.left(3600));
    EXPECT_EQ(abfrage("SearchAnzahlTrainer").anzahl, 2);
    EXPECT_EQ(bytesVon(FreierTrainerSatz()), freierSatz());

    // The file ends with record 6. A write to place 9 would leave a hole, so it fails and the file
    // keeps its size.
    EXPECT_THROW(SchreibeTrainer("DeleteRecord", 9, t, s, e), IoFehler);  // past the end
    EXPECT_EQ(leseDateiBytes(datei()), nachher);
}

// Each coach has a different broken link. In all four cases he is still found and the count is 1;
// what cannot be reached, or is of the wrong kind, is left out of the lists.
TEST_F(TrainerDateiTest, DamagedLinksNeitherLoopNorReachBeyondTheFile) {
    schreibeDatei({
        // coach 1: stations record 1 links to stations record 2, which links back to 1
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Kreis", .stationenSatz = 1}),
        stationenSatz(1, 1, {{1, {"1990", "", 3}}}, 2),
        stationenSatz(2, 1, {{1, {"1991", "", 4}}}, 1),
        // coach 2: stations link far past the end
        trainerSatz({.satz = 3, .nummer = 2, .nachname = "Weit", .nationalitaet = "BRD", .stationenSatz = 60000}),
        // coach 3: the successes link of his stations record names that record itself
        trainerSatz({.satz = 4, .nummer = 3, .nachname = "Selbst", .nationalitaet = "BRD", .stationenSatz = 5}),
        stationenSatz(5, 3, {}, 5),
        // coach 4: the stations link names coach 2's coach record
        trainerSatz({.satz = 6, .nummer = 4, .nachname = "Quer", .nationalitaet = "BRD", .stationenSatz = 3}),
    });
    // Collects the messages from here on, over the five queries below, so that the count at the
    // end shows whether the damaged file is reported repeatedly.
    MeldungsRecorder meldungen;
    const struct {
        std::uint16_t nummer;
        std::uint16_t stationenSatz;  // Satznummer of stationen[1], 0 = not delivered
    } faelle[] = {{1, 2}, {2, 0}, {3, 5}, {4, 0}};
    for (const auto& f : faelle) {
        std::vector<TTrainer> t(1);
        std::vector<TTrainerStationen> s;
        std::vector<TTrainerErfolge> e;
        t[0].TrainerNummer = f.nummer;
        std::uint16_t anzahl = 0;
        TrainerAbfrage({}, "SearchTrainerNr", anzahl, t, s, e);
        EXPECT_EQ(anzahl, 1) << "coach " << f.nummer;
        // Element 1 may be read only if the list has grown, so an empty list counts as 0.
        EXPECT_EQ(s.empty() ? 0 : s[1].Satznummer, f.stationenSatz) << "coach " << f.nummer;
        EXPECT_TRUE(e.empty()) << "coach " << f.nummer;
    }

    // The nationality query takes only a real stations record: coach 3's, the only one.
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QStringLiteral("BRD"), "TrainerNationalitaet", anzahl, t, s, e);
    // Three coaches, since coach 1 was written without a nationality.
    ASSERT_EQ(anzahl, 3);
    ASSERT_EQ(s.size(), 2u) << "coach 2's link lies past the end, coach 4's names no stations record";
    EXPECT_EQ(s[1].Satznummer, 5);
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the damaged file is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(datei()));
}

// The nationality overview pairs the stations records with the coaches in order: a coach
// without one leaves no gap in the stations list.
TEST_F(TrainerDateiTest, TheNationalityQueryListsTheStationsRecordsWithoutGaps) {
    // The coach without stations comes first on purpose. Coach list element 2 then belongs to
    // stations element 1, so the two lists must be matched by TrainerNummer and not by index.
    schreibeDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Ohne", .nationalitaet = "BRD"}),
        trainerSatz({.satz = 1, .nummer = 2, .nachname = "Mit", .nationalitaet = "BRD", .stationenSatz = 2}),
        stationenSatz(2, 2, {{1, {"1990", "", 3}}}, 0),
        trainerSatz({.satz = 3, .nummer = 3, .nachname = "Auch", .nationalitaet = "BRD", .stationenSatz = 4}),
        stationenSatz(4, 3, {{1, {"1995", "", 5}}}, 0),
    });
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QStringLiteral("BRD"), "TrainerNationalitaet", anzahl, t, s, e);
    ASSERT_EQ(anzahl, 3);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].TrainerNummer, 2);
    EXPECT_EQ(s[2].TrainerNummer, 3);
}

// A save whose last record may not be written writes none of its records.
TEST_F(TrainerDateiTest, EveryPlaceOfASaveIsCheckedBeforeTheFirstRecordIsWritten) {
    schreibeDatei({trainerSatz({.satz = 0, .nummer = 1, .nachname = "Erster", .stationenSatz = 1}),
                   stationenSatz(1, 1, {}, 0)});
    // The three numbers become the coach's own place, his link to the stations and their link to
    // the successes. The records get matching numbers, so a failure comes from the place and not
    // from a difference between link and record.
    struct Fall {
        const char* was;
        const char* befehl;
        std::uint16_t trainerSatz, stationenSatz, erfolgeSatz;
    };
    // The file holds records 0 and 1, so 2 is the next place at the end. "Neu" may not take a
    // place in use, leave a gap behind the end or use one place twice. In the last row coach and
    // stations are fine and just the successes at 7 are wrong, which is found only if the whole
    // chain is checked first.
    const Fall faelle[] = {
        {"a new coach whose stations record lies past the end", "Neu", 2, 5, 0},
        {"a new coach on the place of the other's stations record", "Neu", 2, 1, 0},
        {"a new coach and stations record on one place", "Neu", 2, 2, 0},
        {"an update whose stations record lies past the end", "Update", 0, 9, 0},
        {"an update whose successes record lies past the end", "Update", 0, 1, 7},
    };
    const QByteArray vorher = leseDateiBytes(datei());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TTrainer tr;
        TTrainerStationen st;
        TTrainerErfolge er;
        nullen(tr);
        nullen(st);
        nullen(er);
        tr.Datensatzart = 'T';
        tr.Satznummer = f.trainerSatz;
        tr.TrainerNummer = 1;
        tr.StationenSatz = f.stationenSatz;
        // Differs from the file, so a coach record written before the check failed would show in
        // the comparison below.
        tr.Spiele = 99;
        st.Datensatzart = 'S';
        st.Satznummer = f.stationenSatz;
        st.TrainerNummer = 1;
        st.ErfolgeSatz = f.erfolgeSatz;
        er.Datensatzart = 'E';
        er.Satznummer = f.erfolgeSatz;
        EXPECT_THROW(SchreibeTrainer(f.befehl, 0, tr, st, er), IoFehler);
        EXPECT_EQ(leseDateiBytes(datei()), vorher);
    }
}

// Runs all the read commands against a file that gives no whole record. They must answer 0 and add
// nothing, without an exception, because a league without coaches is a normal state.
TEST_F(TrainerDateiTest, MissingEmptyAndTruncatedFilesGiveNothing) {
    const char* befehle[] = {"Anzahl",          "NextRecordNr",       "SearchNameAnzahl", "SearchAnzahlTrainer",
                             "SearchAnzahlErfolge", "AlleTrainer",    "AlleTrainerErfolge", "SearchName",
                             "SearchNameByLen", "SearchNoEinsatz",    "TrainerNationalitaet", "SearchTrainerNr",
                             "SearchDeleteRecord"};
    const char* kurzBefehle[] = {"AnzahlTrainer", "AlleTrainer", "AlleTrainerMannschaft", "AlleTrainerStationen",
                                 "SearchNameByLen", "SearchTrainerNr"};
    // Shared by the four states of the file. The count starts at 3 and a coach number is set, so a
    // 0 at the end is the work of the query and not of missing input.
    const auto alleLiefernNull = [&](const char* wie) {
        for (const char* befehl : befehle) {
            std::vector<TTrainer> t(1);
            std::vector<TTrainerStationen> s;
            std::vector<TTrainerErfolge> e;
            nullen(t[0]);
            t[0].TrainerNummer = 1;
            std::uint16_t anzahl = 3;
            TrainerAbfrage({}, befehl, anzahl, t, s, e);
            EXPECT_EQ(anzahl, 0) << befehl << " on " << wie;
            EXPECT_EQ(t.size(), 1u) << befehl << " on " << wie;
        }
        for (const char* befehl : kurzBefehle) {
            std::vector<TTrainerKurz> k(2);
            std::vector<TTrainerStationKurz> st;
            nullen(k[0]);
            nullen(k[1]);
            k[1].TrainerNummer = 1;
            const std::uint16_t filter[] = {0, 1, 1};
            EXPECT_EQ(TrainerKurzAbfrage(befehl, filter, k, st), 0) << befehl << " on " << wie;
        }
    };
    MeldungsRecorder meldungen;
    alleLiefernNull("a missing file");
    schreibeDateiBytes(datei(), QByteArray());
    alleLiefernNull("an empty file");
    // One byte short of a record, the closest case to a valid file.
    schreibeDateiBytes(datei(), trainerSatz({.satz = 0, .nummer = 1, .nachname = "Halb"}).left(1199));
    alleLiefernNull("a file shorter than one record");
    // One message for all commands in the three states so far: a missing or empty file is no
    // damage, and the cut one is not reported again by each command.
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the file cut within its record is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(datei()));

    LigaControl.StammPfad = tmp_.path() + QStringLiteral("/fehlt");
    alleLiefernNull("a missing directory");
    TTrainer t;
    TTrainerStationen s;
    TTrainerErfolge e;
    nullen(t);
    nullen(s);
    nullen(e);
    t.TrainerNummer = 1;
    // Saving into a missing directory neither throws nor creates it, so a caller learns nothing
    // from the call itself.
    SchreibeTrainer("Neu", 0, t, s, e);
    EXPECT_FALSE(QDir(tmp_.path() + QStringLiteral("/fehlt")).exists());
}

// LeseTrainerDatei gives the records unsorted and unfiltered, free ones included, so an index in
// the result is also the record number that the links use.
TEST_F(TrainerBestandTest, TheWholeFileGivesEveryRecordInFileOrderAsItLies) {
    const QByteArray platte = leseDateiBytes(datei());
    const TTrainerDateiSaetze saetze = LeseTrainerDatei();
    ASSERT_EQ(saetze.Anzahl(), 7u);
    EXPECT_EQ((std::string{saetze.Art(0), saetze.Art(1), saetze.Art(2), saetze.Art(3), saetze.Art(4), saetze.Art(5),
                           saetze.Art(6)}),
              "TSDTEST");
    for (std::size_t i = 0; i < saetze.Anzahl(); ++i) {
        // Trainer(i) is used here merely as the start of the 1200 raw bytes, so the comparison
        // works for the stations, successes and free records too.
        const QByteArray satz(reinterpret_cast<const char*>(&saetze.Trainer(i)), 1200);
        EXPECT_EQ(satz, platte.mid(static_cast<qsizetype>(i) * 1200, 1200)) << i;
    }
    EXPECT_EQ(saetze.Trainer(3).Nachname.sv(), "Rangnick");
    EXPECT_EQ(saetze.Trainer(6).StationenSatz, 0);
    // Fields of the other kinds at their places.
    EXPECT_EQ(saetze.Teil<std::uint16_t>(5, offsetof(TTrainerStationen, TrainerNummer)), 4);
    // The array starts with slot 1, so its offset in the record gives the first station and not an
    // unused element 0.
    const auto station = saetze.Teil<TTrainerStation>(5, offsetof(TTrainerStationen, Stationen));
    EXPECT_EQ(station.Beginn.sv(), "2019");
    EXPECT_EQ(station.VereinsNummer, 7);
    EXPECT_EQ(saetze.Teil<std::uint16_t>(1, offsetof(TTrainerStationen, ErfolgeSatz)), 4);
}

// Whole records before a cut are kept and the rest is dropped: 1200 + 1199 bytes give one record
// and one message.
TEST_F(TrainerDateiTest, TheWholeFileOfAMissingEmptyOrTruncatedFileIsEmptyAndAPartialRecordDoesNotCount) {
    MeldungsRecorder meldungen;
    EXPECT_EQ(LeseTrainerDatei().Anzahl(), 0u);
    schreibeDateiBytes(datei(), QByteArray());
    EXPECT_EQ(LeseTrainerDatei().Anzahl(), 0u);
    const QByteArray erster = trainerSatz({.satz = 0, .nummer = 1, .nachname = "Ganz"});
    schreibeDateiBytes(datei(), erster + trainerSatz({.satz = 1, .nummer = 2, .nachname = "Halb"}).left(1199));
    const TTrainerDateiSaetze saetze = LeseTrainerDatei();
    ASSERT_EQ(saetze.Anzahl(), 1u);
    EXPECT_EQ(saetze.Trainer(0).Nachname.sv(), "Ganz");
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the file cut within a record";
    EXPECT_TRUE(meldungen.letzterText().contains(datei()));
    // A file too large to be read when opened is read in one piece all the same.
    std::vector<QByteArray> viele;
    // 60 records make 72000 bytes. Record i holds coach i + 1, and the last has a name of its own,
    // so a loss or shift at the end is noticed.
    for (int i = 0; i < 60; ++i) {
        viele.push_back(trainerSatz({.satz = static_cast<std::uint16_t>(i), .nummer = static_cast<std::uint16_t>(i + 1),
                                     .nachname = i == 59 ? "Letzter" : "Trainer"}));
    }
    schreibeDatei(viele);
    const TTrainerDateiSaetze grosse = LeseTrainerDatei();
    ASSERT_EQ(grosse.Anzahl(), 60u);
    EXPECT_EQ(grosse.Trainer(59).Nachname.sv(), "Letzter");
    EXPECT_EQ(grosse.Trainer(59).TrainerNummer, 60);
    EXPECT_EQ(meldungen.anzahl(), 1u) << "a whole file is not damaged";
    LigaControl.StammPfad = tmp_.path() + QStringLiteral("/fehlt");
    EXPECT_EQ(LeseTrainerDatei().Anzahl(), 0u);
}

// Matters on file systems that tell upper from lower case, where a plain open of the configured
// name would fail.
TEST_F(TrainerDateiTest, TheFileIsFoundWhateverTheLetterCaseAndADirectoryOfItsNameIsNoFile) {
    MeldungsRecorder meldungen;
    // Copied from Windows: the directory and the file named in capitals, the league naming them
    // otherwise.
    ASSERT_TRUE(QDir(tmp_.path()).mkdir(QStringLiteral("DATEN")));
    const QString gross = tmp_.path() + QStringLiteral("/DATEN/TRAINER.017");
    schreibeDateiBytes(gross, trainerSatz({.satz = 0, .nummer = 1, .nachname = "Gross"}) +
                                  trainerSatz({.satz = 1, .nummer = 2, .nachname = "Klein"}));
    // Differs from the disk in case and also ends with a slash, unlike the path set by the
    // fixture, so both forms have to work.
    LigaControl.StammPfad = tmp_.path() + QStringLiteral("/Daten/");
    const TTrainerDateiSaetze saetze = LeseTrainerDatei();
    ASSERT_EQ(saetze.Anzahl(), 2u);
    EXPECT_EQ(saetze.Trainer(0).Nachname.sv(), "Gross");
    EXPECT_EQ(saetze.Trainer(1).Nachname.sv(), "Klein");
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    nullen(t[0]);
    std::uint16_t anzahl = 0;
    TrainerAbfrage({}, "AlleTrainer", anzahl, t, s, e);
    EXPECT_EQ(anzahl, 2);

    // A directory where the file should be holds no coaches and is not reported as damaged.
    ASSERT_TRUE(QFile::remove(gross));
    // The capitalised file had to go first, or the search could still find it beside the directory
    // of that name.
    ASSERT_TRUE(QDir(tmp_.path() + QStringLiteral("/DATEN")).mkdir(QStringLiteral("Trainer.017")));
    EXPECT_EQ(LeseTrainerDatei().Anzahl(), 0u);
    TrainerAbfrage({}, "AlleTrainer", anzahl, t, s, e);
    // The count was 2 from the query before, so the 0 shows that it was set anew.
    EXPECT_EQ(anzahl, 0);
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

// Starts without a file. The coach takes place 0, the stations place 1 and the successes place 2,
// so each record is put right at the end that the one before it has made.
TEST_F(TrainerDateiTest, NeuCreatesTheFileAndWritesTheLinkedSuccesses) {
    TTrainer t;
    TTrainerStationen s;
    TTrainerErfolge e;
    nullen(t);
    nullen(s);
    nullen(e);
    t.Datensatzart = 'T';
    t.TrainerNummer = 1;
    t.StationenSatz = 1;
    s.Datensatzart = 'S';
    s.Satznummer = 1;
    s.TrainerNummer = 1;
    s.ErfolgeSatz = 2;
    e.Datensatzart = 'E';
    e.Satznummer = 2;
    e.TrainerNummer = 1;
    e.Erfolge[30].Jahr.set("2010");
    // Last flag of slot 30, at byte 6 + 29 * 34 + 13 + 15 = 1020. Together with the coach's
    // status, left at 0, it is stored just as given.
    e.Erfolge[30].Titel[15] = 1;
    SchreibeTrainer("Neu", 0, t, s, e);

    ByteBuilder eb(1200);
    eb.ch(0, 'E').u16(2, 2).u16(4, 1).pstr(6 + 29 * 34, 8, "2010").u8(6 + 29 * 34 + 28, 1);
    EXPECT_EQ(leseDateiBytes(datei()),
              trainerSatz({.satz = 0, .status = 0, .nummer = 1, .stationenSatz = 1}) + stationenSatz(1, 1, {}, 2) +
                  eb.bytes());
}

// The remark has 1000 bytes, from 80 to 1079, of which the last is for the terminator. The game
// count follows directly at 1080 and would be the first to suffer from an overrun.
TEST(TrainerBemerkung, HoldsNineHundredNinetyNineCharactersAndSurvivesAMissingTerminator) {
    ByteBuilder b(1200);
    b.ch(0, 'T').raw(80, std::string(999, 'r')).u16(1080, 0x1234);
    auto t = b.als<TTrainer>();
    EXPECT_EQ(t.Bemerkung.str(), std::string(999, 'r'));
    // Setting the full 999 characters must give back the same record, terminator and game count
    // included.
    t.Bemerkung.set(std::string(999, 'r'));
    EXPECT_EQ(bytesVon(t), b.bytes());

    b.raw(80, std::string(1000, 'k'));  // damaged: no terminator in the field
    t = b.als<TTrainer>();
    // With all 1000 bytes filled, reading stops after 999 and does not run on into the next field.
    EXPECT_EQ(t.Bemerkung.str(), std::string(999, 'k'));
    EXPECT_EQ(t.Spiele, 0x1234);
}

// The two queries have separate sets of commands: "AnzahlTrainer" belongs to the compact one and
// "Anzahl" to the other, and each is refused by its counterpart.
TEST_F(TrainerDateiTest, UnknownCommandWordsAreRejected) {
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s;
    std::vector<TTrainerErfolge> e;
    std::vector<TTrainerKurz> k;
    std::vector<TTrainerStationKurz> st;
    std::uint16_t anzahl = 0;
    EXPECT_THROW(TrainerAbfrage({}, "AnzahlTrainer", anzahl, t, s, e), std::invalid_argument);
    EXPECT_THROW(TrainerKurzAbfrage("Anzahl", {}, k, st), std::invalid_argument);
    EXPECT_THROW(SchreibeTrainer("Delete", 0, t[0], TTrainerStationen{}, TTrainerErfolge{}), std::invalid_argument);
    // A refused save must leave nothing behind, not even an empty file.
    EXPECT_FALSE(QFile::exists(datei()));
}

}  // namespace
