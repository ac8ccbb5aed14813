// The season summaries built on the table engine's records: the usual kick-off of a matchday,
// a club's result letter, the decider evaluation, and clearing table rows.

#include <gtest/gtest.h>

#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "core/LigaRoutinen.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TTabellenSaetze.h"
#include "support/ByteBuilder.h"

namespace {

// The matchday table and the opened schedule additions are global, so a test starts from a cleared
// table and leaves neither filled for the next one. The base set-up runs first and its tear-down
// last.
class TabellenRoutinen : public SaisonTestVerzeichnis {
protected:
    void SetUp() override {
        SaisonTestVerzeichnis::SetUp();
        ClearSpieltage();
    }
    void TearDown() override {
        SpielplanZusatz.Leeren();
        ClearSpieltage();
        SaisonTestVerzeichnis::TearDown();
    }
};

QByteArray anstoss(std::uint16_t nummer, const char* stunde, const char* minute) {
    ByteBuilder b(130);
    // Each text field is a length byte plus two characters, so the hour takes offsets 6 to 8 and
    // the minute starts at 9.
    b.u16(0, nummer).u8(2, 3).pstr(6, 2, stunde).pstr(9, 2, minute);
    return b.bytes();
}

// Carries no kick-off: HaeufigsteAnstosszeit has to find it through the match number in the opened
// SpielplanZusatz.
TTabellenSpiel spielAm(std::uint16_t nummer, const char* datum) {
    TTabellenSpiel s{};
    s.SpielNummer = nummer;
    s.Datum.set(datum);
    return s;
}

TEST_F(TabellenRoutinen, TheMostFrequentKickOffOfTheMatchesOnTheMatchdaysDate) {
    Spieltage[3].Datum.set("16082003");
    // Matches 2 and 3 share 15:30, the others differ. Matches 8 and 9 have no record, so in their
    // case the empty time occurs twice against one 18:30 and wins as " Uhr".
    schreibeDateiBytes(daten("2003-04F.017"), anstoss(1, "18", "30") + anstoss(2, "15", "30") + anstoss(3, "15", "30") +
                                                  anstoss(4, "20", "00") + anstoss(5, "17", "30"));
    SpielplanZusatz.Oeffnen("2003/04", "017", LigaControl.DatenPfad);
    struct Fall {
        const char* was;
        std::vector<TTabellenSpiel> spiele;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"two at one time, one at another",
         {spielAm(1, "16082003"), spielAm(2, "16082003"), spielAm(3, "16082003")},
         "15:30 Uhr"},
        {"one each: the first in the array",
         {spielAm(4, "16082003"), spielAm(1, "16082003"), spielAm(2, "16082003")},
         "20:00 Uhr"},
        {"matches on another date do not count",
         {spielAm(2, "17082003"), spielAm(3, "17082003"), spielAm(5, "16082003")},
         "17:30 Uhr"},
        {"a match without a kick-off counts as an empty time",
         {spielAm(8, "16082003"), spielAm(9, "16082003"), spielAm(1, "16082003")},
         " Uhr"},
        {"no match on the date", {spielAm(1, "15082003")}, ""},
    };
    for (const Fall& f : faelle) {
        TSpieltagsSpiele spiele{};
        // Matches are counted from 1; slot 0 stays empty.
        for (std::size_t i = 0; i < f.spiele.size(); ++i) spiele[i + 1] = f.spiele[i];
        EXPECT_EQ(HaeufigsteAnstosszeit(3, spiele, static_cast<int>(f.spiele.size())), QString::fromLatin1(f.erwartet))
            << f.was;
    }
    TSpieltagsSpiele spiele{};
    spiele[1] = spielAm(1, "16082003");
    spiele[2] = spielAm(2, "16082003");
    spiele[3] = spielAm(3, "16082003");
    EXPECT_EQ(HaeufigsteAnstosszeit(3, spiele, 1), QStringLiteral("18:30 Uhr"));  // only the first `anzahl` count
    // Matchday 47 yields a wholly empty text, without the "Uhr" that an empty winning time gets.
    EXPECT_EQ(HaeufigsteAnstosszeit(47, spiele, 3), QString());
}

TEST(SpielErgebnisBuchstabe, TheOutcomeForEachClubFollowsWhatTheTableCounts) {
    struct Fall {
        const char* was;
        std::uint8_t status;
        std::uint8_t art;
        int heimTore;
        int gastTore;
        const char* wertung;
        char heim;
        char gast;
    };
    // A points ruling (4) is decided by the marks in wertung, X for the winner and 0 for the
    // loser, whatever the status or goals: 2:1 with "0X" is a home defeat. Ruling 6 makes both
    // lose despite 3:1, while ruling 2 still compares the goals. Without a ruling, status 0 and 2
    // give a blank.
    const Fall faelle[] = {
        {"home win", 1, 0, 2, 1, "", 'S', 'N'},
        {"draw", 1, 0, 1, 1, "", 'U', 'U'},
        {"away win", 1, 0, 0, 3, "", 'N', 'S'},
        {"result ruling: the ruled goals", 1, 2, 0, 2, "", 'N', 'S'},
        {"open", 0, 0, 0, 0, "", ' ', ' '},
        {"annulled", 2, 0, 2, 0, "", ' ', ' '},
        {"points ruling on an open match", 0, 4, 0, 0, "X0", 'S', 'N'},
        {"points ruling against the pitch result", 1, 4, 2, 1, "0X", 'N', 'S'},
        {"null points: both lose", 1, 6, 3, 1, "", 'N', 'N'},
    };
    for (const Fall& f : faelle) {
        TTabellenSpiel s{};
        s.HeimVerein = 7;
        s.GastVerein = 9;
        s.Spielstatus = f.status;
        s.Urteilsart = f.art;
        s.HeimTore = static_cast<std::uint8_t>(f.heimTore);
        s.GastTore = static_cast<std::uint8_t>(f.gastTore);
        for (int i = 0; i < 2 && f.wertung[i]; ++i) s.Wertung[i] = f.wertung[i];
        EXPECT_EQ(SpielErgebnisBuchstabe(s, 7), f.heim) << f.was;
        EXPECT_EQ(SpielErgebnisBuchstabe(s, 9), f.gast) << f.was;
        // Club 8 is on neither side, so it gets a blank in every case.
        EXPECT_EQ(SpielErgebnisBuchstabe(s, 8), ' ') << f.was;
    }
}

// A relegation main record (54 bytes) at the offsets of the relegation file.
struct Relegationsspiel {
    std::uint16_t nummer;
    std::uint16_t heim;
    std::uint16_t gast;
    int heimTore;
    int gastTore;
    // The defaults describe a match without extra time or penalties between two clubs of league
    // 017, so a case can stop after the goals.
    std::uint8_t verlaengerung = 0;
    std::uint8_t elfmeter = 0;
    const char* heimExt = "017";
    const char* gastExt = "017";

    QByteArray bytes() const {
        // The 'P' at offset 0 marks a main record, in contrast to the 'D' of a free one. A text
        // takes a length byte plus its maximum length: the date fills 4 to 12, so the time starts
        // at 13.
        ByteBuilder b(54);
        b.ch(0, 'P').u16(2, nummer).pstr(4, 8, "20052004").pstr(13, 5, "15:30");
        b.u8(19, static_cast<std::uint8_t>(heimTore)).u8(20, static_cast<std::uint8_t>(gastTore));
        b.u16(22, heim).u16(24, gast).pstr(26, 3, heimExt).pstr(30, 3, gastExt);
        b.u8(34, 1).u8(35, verlaengerung).u8(36, elfmeter);
        return b.bytes();
    }
    TRelegationsHauptsatz satz() const { return satzAus<TRelegationsHauptsatz>(bytes()); }
};

// Rows 1 to 4 with the clubs A (1), B (2), C (3), D (4) in that order, sorted; B and C have
// equal points and goals and share a rank.
std::vector<TTabellenZeile> vierZeilen() {
    // Places are used directly as indexes, so five elements hold rows 1 to 4 and row 0 stays
    // unused.
    std::vector<TTabellenZeile> zeilen(5);
    ClearTabellenZeilen(zeilen, 4);
    const char* namen[] = {"A", "B", "C", "D"};
    const int punkte[] = {10, 5, 5, 1};
    for (int i = 1; i <= 4; ++i) {
        zeilen[i].VereinsNummer = static_cast<std::uint16_t>(i);
        zeilen[i].Name.set(namen[i - 1]);
        zeilen[i].Punkte = punkte[i - 1];
        zeilen[i].Tore = 7;
        zeilen[i].Gegentore = 7;
        // 0 in row 3 means that C has no rank of its own and shares the one above.
        zeilen[i].EigenerRang = i == 3 ? 0 : 1;
    }
    return zeilen;
}

// Writes the table as one line, with "=" before a club that shares the rank above it: vierZeilen
// gives "AB=CD".
std::string reihenfolge(const std::vector<TTabellenZeile>& zeilen) {
    std::string text;
    for (std::size_t i = 1; i < zeilen.size(); ++i) text += (zeilen[i].EigenerRang ? "" : "=") + zeilen[i].Name.str();
    return text;
}

TEST_F(TabellenRoutinen, ADeciderIsEvaluatedOnceOverAllMatchesOfItsPairing) {
    SaisonDaten.Relegation[1].EigenerPlatz = 2;
    SaisonDaten.Relegation[1].AndereLigaExt.set("017");
    SaisonDaten.Relegation[1].AndererPlatz = 3;
    SaisonDaten.Relegation[2].EigenerPlatz = 3;
    SaisonDaten.Relegation[2].AndereLigaExt.set("017");
    SaisonDaten.Relegation[2].AndererPlatz = 4;
    struct Fall {
        const char* was;
        int paarung;
        std::vector<Relegationsspiel> spiele;
        bool getauscht;
        const char* erwartet;
    };
    // Goals are summed per club, not per side: B-C 2:0 and C-B 3:0 give 2:3, so C moves up. A
    // match with extra time or penalties overrides the sum: 3:0, 0:0 and 2:3 after extra time add
    // up to 5:3 for B, yet C wins. Numbers 1001 to 1003 count for pairing 1, 1004 does not, and
    // 1006 counts for pairing 2.
    const Fall faelle[] = {
        {"one decider lost by the club at the own place", 1, {{1003, 2, 3, 0, 1}}, true, "ACBD"},
        {"one decider won by it", 1, {{1003, 3, 2, 0, 1}}, false, "AB=CD"},
        {"two legs lost on aggregate exchange the rows once", 1, {{1001, 2, 3, 2, 0}, {1002, 3, 2, 3, 0}}, true,
         "ACBD"},
        {"two legs won on aggregate", 1, {{1001, 2, 3, 2, 0}, {1002, 3, 2, 1, 1}}, false, "AB=CD"},
        {"level on aggregate", 1, {{1001, 2, 3, 1, 0}, {1002, 3, 2, 1, 0}}, false, "AB=CD"},
        {"a match after extra time decides alone",
         1,
         {{1001, 2, 3, 3, 0}, {1002, 3, 2, 0, 0}, {1003, 2, 3, 2, 3, 1, 0}},
         true,
         "ACBD"},
        {"so does one on penalties", 1, {{1001, 3, 2, 2, 4, 0, 1}, {1002, 2, 3, 0, 5}}, false, "AB=CD"},
        {"matches between clubs of two leagues do not count",
         1,
         {{1003, 2, 3, 0, 1, 0, 0, "017", "002"}},
         false,
         "AB=CD"},
        {"matches of the other pairing do not count", 1, {{1004, 2, 3, 0, 1}}, false, "AB=CD"},
        {"the clubs of the places must be the clubs of the matches", 1, {{1003, 2, 4, 0, 1}}, false, "AB=CD"},
        {"the second pairing", 2, {{1006, 3, 4, 0, 2}}, true, "ABDC"},
    };
    for (const Fall& f : faelle) {
        std::vector<TRelegationsHauptsatz> saetze;
        for (const Relegationsspiel& s : f.spiele) saetze.push_back(s.satz());
        // RelegationsBilanz changes the rows in place and returns whether it exchanged them, so
        // every case needs fresh rows. After an exchange both clubs have a rank of their own and
        // the "=" disappears: "AB=CD" becomes "ACBD".
        std::vector<TTabellenZeile> zeilen = vierZeilen();
        EXPECT_EQ(RelegationsBilanz(f.paarung, saetze, zeilen), f.getauscht) << f.was;
        EXPECT_EQ(reihenfolge(zeilen), f.erwartet) << f.was;
    }
    // The match that exchanged B and C above must now have no effect, as the table ends at row 4.
    // Pairing 3 has been given no places by this test.
    SaisonDaten.Relegation[1].AndererPlatz = 5;  // a place beyond the table
    std::vector<TTabellenZeile> zeilen = vierZeilen();
    const std::vector<TRelegationsHauptsatz> saetze{Relegationsspiel{1003, 2, 3, 0, 1}.satz()};
    EXPECT_FALSE(RelegationsBilanz(1, saetze, zeilen));
    EXPECT_FALSE(RelegationsBilanz(3, saetze, zeilen));
}

TEST_F(TabellenRoutinen, TheRelegationFileIsEvaluatedForPairingsWithinTheLeague) {
    SaisonDaten.Relegation[1].EigenerPlatz = 2;
    SaisonDaten.Relegation[1].AndererPlatz = 3;
    // Record 0 of the file is never used; a free record lies between the main records.
    ByteBuilder frei(54);
    frei.ch(0, 'D');
    // Of the four records two count: B-C 1:1 and C-B 2:1 make 2:3 on aggregate, so C moves up if
    // the pairing is evaluated.
    schreibeDateiBytes(daten("2003-04R.017"), QByteArray(54, '\0') + Relegationsspiel{1001, 2, 3, 1, 1}.bytes() +
                                                  frei.bytes() + Relegationsspiel{1002, 3, 2, 2, 1}.bytes());
    ASSERT_EQ(RelegationsHauptsaetze().size(), 2u);
    // Only the own extension 017 makes this a pairing within the league; with another or an empty
    // one the same file leaves the rows untouched.
    for (const char* andere : {"017", "002", ""}) {
        SaisonDaten.Relegation[1].AndereLigaExt.set(andere);
        std::vector<TTabellenZeile> zeilen = vierZeilen();
        ZaehleRelegationsspiele(zeilen);
        EXPECT_EQ(reihenfolge(zeilen), std::string(andere) == "017" ? "ACBD" : "AB=CD") << andere;
    }
}

TEST(ClearTabellenZeilen, ZeroesRowsUpToTheGivenOneWithinTheTable) {
    std::vector<TTabellenZeile> zeilen(4);
    for (TTabellenZeile& z : zeilen) {
        z.VereinsNummer = 5;
        z.Torquotient = 1.5;
        z.Name.set("X");
    }
    ClearTabellenZeilen(zeilen, 1);
    EXPECT_EQ(zeilen[0].VereinsNummer, 0);
    EXPECT_EQ(zeilen[1].Name.size(), 0u);
    EXPECT_EQ(zeilen[1].Torquotient, 0.0);
    EXPECT_EQ(zeilen[2].VereinsNummer, 5);
    // The upper bound is inclusive, so 1 cleared rows 0 and 1 and left row 2. A bound of 99 stops
    // at the last of the four rows, and an empty span is accepted.
    ClearTabellenZeilen(zeilen, 99);
    EXPECT_EQ(zeilen[3].VereinsNummer, 0);
    ClearTabellenZeilen(std::span<TTabellenZeile>(), 3);
}

}  // namespace
