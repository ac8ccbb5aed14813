/*
 * These tests run the reading, searching and saving of the player file against files they build
 * byte by byte in a test directory. A table of short player descriptions becomes 256-byte records,
 * the call under test works on that file, and the outcome is read back from the globals
 * SaisonSpieler and SpielerPuffer, from returned containers or from the file itself. A player's
 * number is his place in the file counted from 1, and much here turns on records that break this
 * rule or are deleted. Because the globals and the file carry over from one step to the next
 * within a test, the order of steps inside a test matters.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "core/IoFehler.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/SpielerDatei.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"

namespace {

// Holds just what the cases vary; spielerSatz fills the rest of the record with fixed values. The
// number is missing because it comes from the place in the file. Texts are raw single-byte
// characters, so "\xD6" is one character of the record.
struct Spieler {
    char status;
    const char* nachname;
    const char* vorname;
    const char* kuenstler;
    const char* geburt;
    const char* neuerName;
    // Ends up at offset 166, which TSpieler reads as KarriereSpiele. Search mode 'D' and the
    // replace mode test depend on it.
    std::uint16_t spiele;
};

// Record nr of the player file as the documented layout has it; a deleted player is a
// cleared record with status "D" and his number.
QByteArray spielerSatz(std::uint16_t nr, const Spieler& s) {
    // Each text takes a length byte plus its full capacity, so the one at 6 with 25 characters
    // fills 6 to 31 and the next starts at 32. Offset 168 repeats the number, which makes
    // otherwise equal records differ from each other.
    ByteBuilder b(256);
    b.ch(0, s.status).u16(2, nr);
    if (s.status == 'D') return b.bytes();
    b.ch(1, ' ').ch(4, 'M').ch(5, ' ').pstr(6, 25, s.nachname).pstr(32, 20, s.vorname).pstr(53, 20, s.kuenstler);
    b.pstr(74, 20, "NONE").pstr(95, 8, s.geburt).pstr(104, 25, s.neuerName).pstr(139, 3, "BRD");
    b.u16(148, 7).pstr(150, 7, "2001/02").pstr(158, 7, "2003/04").u16(166, s.spiele).u16(168, nr);
    return b.bytes();
}

// Carries no number of its own: spielerSatz writes the number of the place it is put in, so one
// constant serves for any deleted place.
const Spieler geloescht{'D', "", "", "", "", "", 0};

// Players 1 to 10; 3 and 9 are deleted.
const std::vector<Spieler> kartei = {
    {'A', "Meier", "Karl", "", "01021970", "", 10},
    {'A', "Meier", "Kurt", "", "05061975", "", 0},
    geloescht,
    {'A', "Meier", "Hans", "", "        ", "", 3},
    {'A', "Meiering", "Uwe", "", "01021970", "", 0},
    {'A', "Schmidt", "   ", "", "01021970", "Meierhof", 0},
    {'A', "Coimbra", "Arthur", "Zico", "03031953", "", 7},
    {'A', "meier", "Karl", "", "01021970", "", 5},
    geloescht,
    {'A', "\xD6zt\xFCrk", "Ali", "", "07071977", "", 0},
};

class SpielerDateiTest : public SaisonTestVerzeichnis {
protected:
    QString spielerDatei() const { return stamm(QStringLiteral("Spieler.017")); }
    // Numbers the players by position, so kartei[3] becomes player 4 at byte offset 768. Tests
    // call it again to start over from a known file.
    void legeKarteiAn(const std::vector<Spieler>& spieler) {
        QByteArray bytes;
        for (std::size_t i = 0; i < spieler.size(); ++i) {
            bytes += spielerSatz(static_cast<std::uint16_t>(i + 1), spieler[i]);
        }
        schreibeDateiBytes(spielerDatei(), bytes);
    }
    // Hits start at element 1, not 0. The second bound keeps a wrong, too large count from reading
    // behind the list, so such a count shows up as a failed comparison.
    std::vector<int> treffer(std::uint16_t anzahl) const {
        std::vector<int> nummern;
        for (std::size_t i = 1; i <= anzahl && i <= MaxSaisonSpieler; ++i) {
            nummern.push_back(SaisonSpieler[i].SpielerNummer);
        }
        return nummern;
    }
};

// One call of SucheSpieler with the count and the player numbers it must give, the numbers in file
// order.
struct SuchFall {
    char modus;
    const char* name;
    const char* vorname;
    const char* datum;
    std::uint16_t anzahl;
    std::vector<int> nummern;
};

TEST_F(SpielerDateiTest, SearchModesFindTheirPlayers) {
    legeKarteiAn(kartei);
    // With 'N', player 4 matches 05061975 because his stored date is blank, and player 6 matches
    // PETER despite another date because his stored first name is blank. 'S' reaches player 6
    // through his later name Meierhof. 'D' takes the same names but drops 1, 4 and 8, who have 10,
    // 3 and 5 career games. 'I' compares the whole first name and ignores blanks around the date;
    // Kurt fails there because he was born on 05061975.
    const SuchFall faelle[] = {
        // Duplicates: same initial or same first name, dates equal or one empty, or no first name.
        {'N', "MEIER", "K", "01021970", 2, {1, 8}},
        {'N', "MEIER", "K", "", 3, {1, 2, 8}},
        {'N', "MEIER", "", "05061975", 2, {2, 4}},
        {'N', "SCHMIDT", "PETER", "11111111", 1, {6}},
        // Prefix of surname, later surname or artist name; ASCII letters only are upper-cased.
        {'S', "MEIER", "", "", 6, {1, 2, 4, 5, 6, 8}},
        {'S', "ZI", "", "", 1, {7}},
        {'S', "\xD6ZT\xFCRK", "", "", 1, {10}},
        {'S', "\xD6ZT\xDCRK", "", "", 0, {}},
        {'D', "MEIER", "", "", 3, {2, 5, 6}},
        // Global search: the name, or the birth date when a date is given.
        {'G', " ", "", "01021970", 4, {1, 5, 6, 8}},
        {'G', "ZICO", "", "01021970", 5, {1, 5, 6, 7, 8}},
        {'G', "COIM", "", "", 1, {7}},
        {'H', "MEIER", "K", "01021970", 2, {1, 8}},
        {'I', "MEIER", "KARL", " 01021970 ", 2, {1, 8}},
        {'I', "MEIERHOF", "", "01021970", 1, {6}},
        {'I', "MEIER", "KURT", "01021970", 0, {}},
    };
    for (const SuchFall& f : faelle) {
        // No case expects 99, so a search that leaves the count untouched is noticed, also where 0
        // hits are expected.
        std::uint16_t anzahl = 99;
        SucheSpieler(f.name, f.vorname, f.datum, f.modus, anzahl);
        EXPECT_EQ(anzahl, f.anzahl) << f.modus << " " << f.name;
        EXPECT_EQ(treffer(anzahl), f.nummern) << f.modus << " " << f.name;
    }
}

// Modes 'A' and 'X' return their answer through the count parameter alone. 'A' counts deleted
// records too, hence 10 and not 8; 'X' gives 9 because the later of the deleted places 3 and 9
// wins.
TEST_F(SpielerDateiTest, CountModesGiveRecordCountAndLastDeletedNumber) {
    legeKarteiAn(kartei);
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    EXPECT_EQ(anzahl, 10);
    SucheSpieler("", "", "", 'X', anzahl);
    EXPECT_EQ(anzahl, 9);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 0) << "counting modes list nothing";

    // With no deleted record in the file, mode 'X' answers 0, which is no valid player number and
    // so can't be mistaken for one.
    legeKarteiAn({kartei[0], kartei[1]});
    SucheSpieler("", "", "", 'X', anzahl);
    EXPECT_EQ(anzahl, 0);
}

// A stored text of blanks comes back as an empty one in the hit, so callers can test with empty()
// instead of comparing with blanks.
TEST_F(SpielerDateiTest, HitsEmptyBlankBirthDatesAndFirstNames) {
    legeKarteiAn(kartei);
    std::uint16_t anzahl = 0;
    SucheSpieler("SCHMIDT", "", "", 'S', anzahl);
    ASSERT_EQ(anzahl, 1);
    EXPECT_TRUE(SaisonSpieler[1].Vorname.empty());
    SucheSpieler("MEIER", "HANS", "", 'N', anzahl);
    ASSERT_EQ(anzahl, 1);
    EXPECT_TRUE(SaisonSpieler[1].Geburtsdatum.empty());
    // Byte 95 is the length of the birth date and becomes 0. The comparison starts at 96, where
    // the eight blanks themselves begin, and so shows that they stay in the record behind the zero
    // length.
    EXPECT_EQ(bytesVon(SaisonSpieler[1]).mid(96), spielerSatz(4, kartei[3]).mid(96)) << "only the lengths change";
}

// Mode 'T' works the other way round from a search: the list is the input, and records of the file
// overwrite the elements that hold the same player.
TEST_F(SpielerDateiTest, ReplaceModeRefreshesBufferedPlayersUpToTheFirstWithoutSurname) {
    legeKarteiAn(kartei);
    // The number is set to 0, so the player has to be recognised by his other data. Zero and 999
    // are both values the file doesn't have for him, which makes a refreshed element tell itself
    // apart from an untouched one.
    auto gepuffert = [](std::uint16_t nr) {
        TSpieler s = satzAus<TSpieler>(spielerSatz(nr, kartei[nr - 1u]));
        s.KarriereSpiele = 999;
        s.SpielerNummer = 0;
        return s;
    };
    SaisonSpieler[1] = gepuffert(5);
    SaisonSpieler[2] = gepuffert(7);
    // Element 3 stays without a surname and ends the pass, so player 2 in element 4 keeps his 999
    // although the file has his record.
    SaisonSpieler[4] = gepuffert(2);

    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'T', anzahl);
    EXPECT_EQ(anzahl, 2);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 5);
    EXPECT_EQ(SaisonSpieler[1].KarriereSpiele, 0);
    EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 7);
    EXPECT_EQ(SaisonSpieler[4].KarriereSpiele, 999) << "behind an element without surname";

    // Elements 1 to 749 all have a surname here, so the pass can't end early at a gap. That
    // element 750 still keeps its 999 is therefore due to the upper limit of the pass alone.
    for (std::size_t i = 1; i < 750; ++i) SaisonSpieler[i] = gepuffert(10);
    SaisonSpieler[750] = gepuffert(2);
    SucheSpieler("", "", "", 'T', anzahl);
    EXPECT_EQ(anzahl, 1) << "a record replaces the first element of its player only";
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 10);
    EXPECT_EQ(SaisonSpieler[750].KarriereSpiele, 999) << "element 750 is never looked at";
}

TEST_F(SpielerDateiTest, SearchStopsWhenItsHitsFillTheSeasonPlayers) {
    // Ten more matching players than the list has room for. Hits are stored in file order, so
    // element 750 must hold player 750, and players 751 to 760 are neither stored nor counted.
    std::vector<Spieler> viele(760, Spieler{'A', "Abel", "Udo", "", "01011980", "", 0});
    legeKarteiAn(viele);
    std::uint16_t anzahl = 0;
    SucheSpieler("AB", "", "", 'S', anzahl);
    EXPECT_EQ(anzahl, 750);
    EXPECT_EQ(SaisonSpieler[750].SpielerNummer, 750);
}

// First there is no file at all, then one of zero bytes; both count as a file without players and
// raise no error. The count starts at 5 so that the 0 must come from the call.
TEST_F(SpielerDateiTest, AnEmptyOrMissingFileHoldsNoPlayers) {
    std::uint16_t anzahl = 5;
    SucheSpieler("", "", "", 'S', anzahl);
    EXPECT_EQ(anzahl, 0);

    schreibeDateiBytes(spielerDatei(), QByteArray());
    // Takes in listing, counting and replacing modes, since they use the file in different ways
    // but must all cope with having no record to read.
    for (char modus : {'S', 'A', 'X', 'N', 'T'}) {
        anzahl = 5;
        EXPECT_NO_THROW(SucheSpieler("", "", "", modus, anzahl)) << modus;
        EXPECT_EQ(anzahl, 0) << modus;
    }
}

// The file exists only under the upper-case name, while spielerDatei() spells it "Spieler.017". On
// a file system that tells the cases apart, the search must find it regardless of case.
TEST_F(SpielerDateiTest, FindsAPlayerFileWrittenInAnotherLetterCase) {
    schreibeDateiBytes(stamm(QStringLiteral("SPIELER.017")), spielerSatz(1, kartei[0]));
    std::uint16_t anzahl = 0;
    SucheSpieler("MEIER", "", "", 'S', anzahl);
    EXPECT_EQ(anzahl, 1);
}

struct SchreibFall {
    const char* kommando;
    char status;
    const char* nachname;
    std::uint16_t nummer;
    // Counted from 0, unlike the player number: number 11 is written as record 10.
    int geschriebenerSatz;  // -1: nothing written
};

TEST_F(SpielerDateiTest, WritesNewAndChangedPlayersAndNothingWithoutSurnameUnlessDeleted) {
    // "Update" may also write number 11, the place right behind the ten records, which lengthens
    // the file by one. A surname that is empty or blank stops the write, except for "Update" with
    // status 'D', which clears place 3. The command "Loeschen" writes nothing even with that
    // status.
    const SchreibFall faelle[] = {
        {"Neu", 'A', "Neumann", 11, 10},
        {"Update", 'A', "Meyer", 2, 1},
        {"Update", 'A', "Meyer", 11, 10},
        {"Update", 'A', "  ", 2, -1},
        {"Neu", 'A', "", 11, -1},
        {"Update", 'D', "", 3, 2},
        {"Loeschen", 'D', "", 3, -1},
    };
    for (const SchreibFall& f : faelle) {
        // Each case changes the file, so it is rebuilt first; otherwise the appended player 11 of
        // one case would shift what the next one expects.
        legeKarteiAn(kartei);
        const QByteArray vorher = leseDateiBytes(spielerDatei());
        ClearSpielerPuffer();
        SpielerPuffer.SpielerStatus = f.status;
        SpielerPuffer.SpielerNummer = f.nummer;
        SpielerPuffer.Nachname.set(f.nachname);
        SchreibeSpieler(f.kommando);

        QByteArray erwartet = vorher;
        if (f.geschriebenerSatz >= 0) {
            // SpielerPuffer was cleared to zero bytes and then given three fields, so the record
            // on disk must consist of these three and zeros elsewhere.
            ByteBuilder satz(256);
            satz.ch(0, f.status).u16(2, f.nummer).pstr(6, 25, f.nachname);
            // Record 1 starts at byte 256, inside the 2560 bytes, and is replaced in place. Record
            // 10 starts exactly at 2560, so it is appended.
            if (f.geschriebenerSatz * 256 < erwartet.size()) {
                erwartet.replace(f.geschriebenerSatz * 256, 256, satz.bytes());
            } else {
                erwartet += satz.bytes();
            }
        }
        EXPECT_EQ(leseDateiBytes(spielerDatei()), erwartet) << f.kommando << " " << f.nachname;
    }
}

// Number 12 would leave place 11 undefined behind ten records, and number 0 has no place at all.
// Both raise IoFehler before the file grows, so it keeps its 2560 bytes.
TEST_F(SpielerDateiTest, RefusesAnUpdateThatWouldLeaveAGapAndCreatesAMissingFile) {
    legeKarteiAn(kartei);
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'A';
    SpielerPuffer.Nachname.set("Weit");
    SpielerPuffer.SpielerNummer = 12;
    EXPECT_THROW(SchreibeSpieler("Update"), IoFehler);
    SpielerPuffer.SpielerNummer = 0;
    EXPECT_THROW(SchreibeSpieler("Update"), IoFehler);
    EXPECT_EQ(leseDateiBytes(spielerDatei()).size(), 10 * 256);

    // Without a file "Neu" creates one, with the buffer as its single record. The buffer is read
    // after the call for the comparison.
    QFile::remove(spielerDatei());
    SchreibeSpieler("Neu");
    EXPECT_EQ(leseDateiBytes(spielerDatei()), bytesVon(SpielerPuffer));

    // A missing directory is treated differently from a missing file: it isn't created, and the
    // call returns without an exception.
    LigaControl.StammPfad = wurzel() + QStringLiteral("/fehlt/");
    EXPECT_NO_THROW(SchreibeSpieler("Neu"));
    EXPECT_FALSE(QFile::exists(wurzel() + QStringLiteral("/fehlt")));
}

// The list holds nothing but numbers beforehand; reloading fills in the records. Of 2, 3, 12 and
// 1, number 3 is deleted and 12 lies behind the tenth record, so 2 and 1 move up to elements 1 and
// 2 in the order of the list, not of the file.
TEST_F(SpielerDateiTest, ReloadingSeasonPlayersDropsDeletedAndUnknownNumbersAndClosesTheGaps) {
    legeKarteiAn(kartei);
    const std::uint16_t nummern[] = {2, 3, 12, 1};
    for (std::size_t i = 0; i < 4; ++i) SaisonSpieler[i + 1].SpielerNummer = nummern[i];
    // Element 5 has number 0 and ends the list, so player 7 isn't loaded. His number is wiped too,
    // as reloading clears what lies behind the players it keeps.
    SaisonSpieler[6].SpielerNummer = 7;  // behind the first element without a number

    LadeSaisonSpieler();
    EXPECT_EQ(bytesVon(SaisonSpieler[1]), spielerSatz(2, kartei[1]));
    EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 1);
    EXPECT_EQ(SaisonSpieler[2].Vorname.str(), "Karl");
    EXPECT_EQ(SaisonSpieler[3].SpielerStatus, ' ');
    EXPECT_EQ(SaisonSpieler[6].SpielerNummer, 0);
}

// A 0 in element 1 means an empty list, and the call returns before it clears anything: element 2
// keeps its 4, and the status stays '\0' instead of turning into the blank of a cleared element.
TEST_F(SpielerDateiTest, ReloadingDoesNothingWithoutAFirstNumberAndEmptiesTheListWithoutAFile) {
    SaisonSpieler[2].SpielerNummer = 4;
    LadeSaisonSpieler();
    EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 4);
    EXPECT_EQ(SaisonSpieler[1].SpielerStatus, '\0');

    // Now the list has a first number but there is no player file, so none of the numbers can be
    // found and the whole list is cleared, including the 4 left over in element 2.
    SaisonSpieler[1].SpielerNummer = 1;
    LadeSaisonSpieler();
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 0);
    EXPECT_EQ(SaisonSpieler[2].SpielerNummer, 0);
    EXPECT_EQ(SaisonSpieler[1].SpielerStatus, ' ');
}


// `anzahl` players "Spieler<n>" born 01.02.1970: `geloeschter` is deleted, the place of
// `fremder` holds a record carrying the next number, `blanker` has a first name of blanks, and a
// partial record follows the last.
QByteArray dateiMitFehlstellen(std::uint16_t anzahl, std::uint16_t geloeschter, std::uint16_t fremder,
                               std::uint16_t blanker) {
    QByteArray bytes;
    for (std::uint16_t nr = 1; nr <= anzahl; ++nr) {
        // The record description points into this string, so it has to live until spielerSatz has
        // copied the characters.
        const std::string name = "Spieler" + std::to_string(nr);
        Spieler s{'A', name.c_str(), nr == blanker ? "   " : "Vorname", "", "01021970", "", nr};
        if (nr == geloeschter) s = geloescht;
        // The place of `fremder` repeats its neighbour's number: with 40, both place 40 and place
        // 41 carry number 41, and number 40 is found nowhere.
        bytes += spielerSatz(nr == fremder ? static_cast<std::uint16_t>(nr + 1) : nr, s);
    }
    // A hundred bytes are less than one record of 256, so the file's length is no multiple of the
    // record size and the file counts as damaged.
    return bytes + QByteArray(100, 'x');
}

TEST_F(SpielerDateiTest, FetchingByNumberTakesWhatReloadingTakesInRunsAndSingly) {
    // 100 players: 30 is deleted, place 40 holds a record carrying number 41, player 7 has a
    // first name of blanks, and a partial record follows the last.
    schreibeDateiBytes(spielerDatei(), dateiMitFehlstellen(100, 30, 40, 7));
    // Lives across all cases, so the count at the end covers the many reads of the same damaged
    // file.
    MeldungsRecorder meldungen;

    struct Fall {
        const char* was;
        // An empty list stands for every place from 1 to 102, which includes the partial record's
        // place 101 and one behind it.
        std::vector<std::uint16_t> nummern;
    };
    const Fall faelle[] = {
        {"one run", {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {"scattered beyond the run gap", {1, 50, 100, 3, 90}},
        {"deleted, not his, beyond the file, 0, repeated", {30, 40, 41, 101, 0, 41, 7, 7}},
        {"every place", {}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        std::vector<std::uint16_t> nummern = fall.nummern;
        if (nummern.empty()) {
            for (std::uint16_t nr = 1; nr <= 102; ++nr) nummern.push_back(nr);
        }
        // What reloading the season players takes for the same numbers, each once.
        std::vector<std::uint16_t> einmal;
        // Reloading ends at the first 0, so a 0 within the numbers would cut off those behind it.
        // Repeated numbers are dropped because the list would otherwise hold a player twice, while
        // the map has him once.
        for (const std::uint16_t nr : nummern) {
            if (nr != 0 && std::find(einmal.begin(), einmal.end(), nr) == einmal.end()) einmal.push_back(nr);
        }
        // Removes the numbers of the previous case, which would otherwise follow the new ones if
        // that case was longer.
        for (TSpieler& s : SaisonSpieler) s.SpielerNummer = 0;
        for (std::size_t i = 0; i < einmal.size(); ++i) SaisonSpieler[i + 1].SpielerNummer = einmal[i];
        LadeSaisonSpieler();
        std::map<std::uint16_t, QByteArray> erwartet;
        for (const TSpieler& s : SaisonSpieler) {
            if (s.SpielerNummer == 0) break;
            erwartet[s.SpielerNummer] = bytesVon(s);
        }

        std::map<std::uint16_t, QByteArray> gelesen;
        for (const auto& [nr, s] : LeseSpielerNachNummern(nummern)) gelesen[nr] = bytesVon(s);
        EXPECT_EQ(gelesen, erwartet);
        EXPECT_EQ(gelesen.count(30), 0u);
        EXPECT_EQ(gelesen.count(40), 0u) << "a place holding another number's record";
        // Reading player 7 alone must turn his blank first name into an empty one, just as reading
        // him within a larger set does.
        if (gelesen.count(7) == 1) {
            EXPECT_TRUE(LeseSpielerNachNummern(std::vector<std::uint16_t>{7}).at(7).Vorname.empty());
        }
    }
    // Two neighbours and a distant player in one call. It also reads the damaged file once more,
    // and the single message expected below must still hold.
    EXPECT_EQ(LeseSpielerNachNummern(std::vector<std::uint16_t>{1, 2, 100}).size(), 3u);
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the damaged file is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(spielerDatei()));
}

// The records read by number are found by number: every number asked for or not (below the
// first wanted, in the gaps between the pieces read, past the last, 0) finds the record the
// copy keyed by number holds for it, or none.
TEST_F(SpielerDateiTest, RecordsReadByNumberAreFoundByNumberInsideAndOutsideTheirPieces) {
    schreibeDateiBytes(spielerDatei(), dateiMitFehlstellen(100, 30, 40, 7));
    MeldungsRecorder meldungen;
    struct Fall {
        std::vector<std::uint16_t> nummern;
        // The numbers that have a valid record, in ascending order and without repeats, whatever
        // the order asked for: 90, 3, 50, 100, 1 gives 1, 3, 50, 90, 100.
        std::vector<std::uint16_t> mitSatz;
    };
    const Fall faelle[] = {
        {{5, 6, 7, 22}, {5, 6, 7, 22}},                            // one piece
        {{90, 3, 50, 100, 1}, {1, 3, 50, 90, 100}},                // single places far apart
        {{30, 40, 41, 101, 0, 41, 7, 7, 60}, {7, 41, 60}},         // deleted, not his, beyond, 0, repeated
        {{101, 102}, {}},                                          // nothing in the file
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(::testing::PrintToString(fall.nummern));
        const SpielerNachNummern gelesen = LeseSpielerSaetzeNachNummern(fall.nummern);
        EXPECT_EQ(gelesen.nummern(), fall.mitSatz);
        const std::map<std::uint16_t, TSpieler> kopie = LeseSpielerNachNummern(fall.nummern);
        // The counter is wider than the number on purpose: a 16-bit counter would wrap from 0xFFFF
        // to 0 and the loop wouldn't end.
        for (std::uint32_t nr = 0; nr <= 0xFFFF; ++nr) {
            const auto nummer = static_cast<std::uint16_t>(nr);
            const TSpieler* satz = gelesen.finde(nummer);
            const auto it = kopie.find(nummer);
            // Stops the test at the first number that differs, since up to 65536 failures could
            // follow. finde reports a missing player with a null pointer.
            ASSERT_EQ(satz != nullptr, it != kopie.end()) << nr;
            if (satz) {
                EXPECT_EQ(bytesVon(*satz), bytesVon(it->second)) << nr;
            }
        }
    }
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the damaged file is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(spielerDatei()));
}

TEST_F(SpielerDateiTest, OnePassGivesWhatFetchingEveryNumberGivesInFileOrder) {
    // 1100 players, across the reader's block of 1024 records: 30 and 1030 are deleted, place
    // 40 holds a record carrying number 41, place 1050 one carrying 1049, player 7 has a first
    // name of blanks, and a partial record follows the last.
    QByteArray bytes;
    for (std::uint16_t nr = 1; nr <= 1100; ++nr) {
        const std::string name = "Spieler" + std::to_string(nr);
        Spieler s{'A', name.c_str(), nr == 7 ? "   " : "Vorname", "", "01021970", "", nr};
        if (nr == 30 || nr == 1030) s = geloescht;
        // The number carried differs from the place once upwards and once downwards, 41 on place
        // 40 and 1049 on place 1050, one on either side of the block border.
        std::uint16_t getragen = nr;
        if (nr == 40) getragen = 41;
        if (nr == 1050) getragen = 1049;
        bytes += spielerSatz(getragen, s);
    }
    bytes += QByteArray(100, 'x');
    schreibeDateiBytes(spielerDatei(), bytes);
    MeldungsRecorder meldungen;

    std::vector<std::uint16_t> alle;
    // 1101 is the place of the partial record. Of the 1101 numbers asked for, this one, the
    // deleted 30 and 1030 and the misplaced 40 and 1050 give nothing, which leaves 1096.
    for (std::uint16_t nr = 1; nr <= 1101; ++nr) alle.push_back(nr);
    std::vector<std::pair<std::uint16_t, QByteArray>> erwartet;
    // The map is walked in ascending number order. As a record is taken only from its own place,
    // this is also the file order the pass has to keep.
    for (const auto& [nr, s] : LeseSpielerNachNummern(alle)) erwartet.emplace_back(nr, bytesVon(s));
    ASSERT_EQ(erwartet.size(), 1096u);

    std::vector<std::pair<std::uint16_t, QByteArray>> gelesen;
    DurchlaufeSpielerDatei([&gelesen](std::uint16_t nr, const TSpieler& s) {
        EXPECT_EQ(nr, s.SpielerNummer);
        gelesen.emplace_back(nr, bytesVon(s));
    });
    EXPECT_EQ(gelesen, erwartet);

    // Read whole: every complete record, those the pass gives prepared alike.
    const SpielerDateiGanz ganz = LeseSpielerDateiGanz();
    // The count takes in deleted and misplaced records but not the partial one; gilt tells which
    // of them hold a player. Its index starts at 0, so index i stands for number i + 1.
    ASSERT_EQ(ganz.Anzahl, 1100);
    std::vector<std::pair<std::uint16_t, QByteArray>> ganzGelesen;
    for (std::size_t i = 0; i < ganz.Anzahl; ++i) {
        if (ganz.gilt(i)) ganzGelesen.emplace_back(static_cast<std::uint16_t>(i + 1), bytesVon(ganz.Saetze[i]));
    }
    EXPECT_EQ(ganzGelesen, erwartet);
    EXPECT_EQ(bytesVon(ganz.Saetze[39]), bytes.mid(39 * 256, 256)) << "a record not passed on stays as read";
    ASSERT_EQ(meldungen.anzahl(), 1u) << "the damaged file is named once";
    EXPECT_TRUE(meldungen.letzterText().contains(spielerDatei()));
}

TEST_F(SpielerDateiTest, OnePassOverAMissingFileCallsNothing) {
    int aufrufe = 0;
    EXPECT_EQ(DurchlaufeSpielerDatei([&aufrufe](std::uint16_t, const TSpieler&) { ++aufrufe; }), 0);
    EXPECT_EQ(aufrufe, 0);
    EXPECT_EQ(LeseSpielerDateiGanz().Anzahl, 0);
    // Puts a directory where the file is expected, so the path exists but can't be read as a file.
    // This must end like a missing file, with no players.
    QDir().mkpath(spielerDatei());
    EXPECT_EQ(LeseSpielerDateiGanz().Anzahl, 0) << "a directory of the file's name holds no players";
}

// A save of one record and of many checks the places alike: a record whose number another
// place carries too, or two records for one place, are refused with nothing written.
TEST_F(SpielerDateiTest, SavesOfFewAndManyRecordsRefuseTheSamePlaces) {
    // 40 players; place 35 holds a record carrying number 12 as well.
    QByteArray bytes;
    // Place 35 carries 12 instead of 35, so number 12 occurs twice while place 12 itself is in
    // order.
    for (std::uint16_t nr = 1; nr <= 40; ++nr) {
        const std::string name = "Spieler" + std::to_string(nr);
        bytes += spielerSatz(nr == 35 ? 12 : nr, Spieler{'A', name.c_str(), "Vorname", "", "01021970", "", nr});
    }
    schreibeDateiBytes(spielerDatei(), bytes);
    // Takes the stored record of place nr and changes its first name, so that a write is visible
    // in the bytes. The cases never ask for 35, whose record carries another number.
    const auto satz = [&bytes](std::uint16_t nr) {
        TSpieler s;
        std::memcpy(&s, bytes.constData() + (nr - 1) * 256, sizeof(TSpieler));
        s.Vorname.set("Neu");
        return s;
    };
    struct Fall {
        const char* name;
        std::vector<std::uint16_t> nummern;
        const char* meldung;  // empty: written
    };
    // Few and many records are paired because both must give the same answer. In the long refused
    // lists the offending number comes last, behind records that are fine, and the long valid list
    // leaves out 12.
    const std::array<Fall, 6> faelle = {{
        {"one record of a number carried twice", {12}, "steht auch im 35. Satz"},
        {"many, the last of a number carried twice",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 12}, "steht auch im 35. Satz"},
        {"two records for one place", {5, 5}, "dieselbe Stelle"},
        {"many, two of them for one place",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 3}, "dieselbe Stelle"},
        {"one record", {7}, ""},
        {"many records", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 40}, ""},
    }};
    for (const Fall& f : faelle) {
        schreibeDateiBytes(spielerDatei(), bytes);
        std::vector<TSpieler> saetze;
        QByteArray erwartet = bytes;
        for (const std::uint16_t nr : f.nummern) {
            saetze.push_back(satz(nr));
            // Matters for the written cases alone: the file must then differ from the start in
            // exactly the saved places.
            erwartet.replace((nr - 1) * 256, 256, bytesVon(saetze.back()));
        }
        if (std::string_view(f.meldung).empty()) {
            EXPECT_NO_THROW(SchreibeSpielerUpdates(saetze)) << f.name;
            EXPECT_EQ(leseDateiBytes(spielerDatei()), erwartet) << f.name;
            continue;
        }
        // The text of the error is compared as well as its type, since both kinds of refusal raise
        // IoFehler. ADD_FAILURE is reached when no exception came.
        try {
            SchreibeSpielerUpdates(saetze);
            ADD_FAILURE() << f.name << ": written";
        } catch (const IoFehler& fehler) {
            EXPECT_TRUE(fehler.meldung().contains(QString::fromUtf8(f.meldung))) << f.name << ": "
                                                                                << fehler.meldung().toStdString();
        }
        // A refused save must leave the file byte for byte as it was, including the places of the
        // valid records in the same list, so the places have to be examined before the first
        // write.
        EXPECT_EQ(leseDateiBytes(spielerDatei()), bytes) << f.name;
    }
}

}  // namespace
