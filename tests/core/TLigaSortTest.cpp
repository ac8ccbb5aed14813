/*
 * Checks the sorts of the global season player table and the global squad, down to the place where
 * equal entries end up. A test clears a table, fills it from index 1, calls a sort and reads back
 * the player numbers, which serve as the identity of an entry. Both tables are shared by all tests
 * here, so a test depends on clearing what the one before it left behind. Squad sorts take a first
 * and a last entry and must leave the entries outside that range alone. The sorts by position and
 * by name involve both tables, so the season players have to be loaded before the squad is sorted.
 */
#include <QByteArray>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaSortClass.h"
#include "core/TSpieler.h"

namespace {

// One row of input for the season player table. A hex escape in a name takes in every hex digit
// that follows it: "\xD6zil" ends the escape at the z, but a letter from a to f in that place
// would become part of the number.
struct Spieler {
    std::uint16_t nummer;
    char position;
    const char* nachname;  // Windows-1252
    const char* vorname;
};

// The n-th row of the list becomes SaisonSpieler[n]; the display name test relies on this when it
// changes entry 5 directly. Without the clearing, rows of an earlier, longer list would stay
// behind and be sorted in with the new ones.
void ladeSaisonSpieler(const std::vector<Spieler>& spieler) {
    ClearSaisonSpieler();
    int i = 1;
    for (const Spieler& s : spieler) {
        TSpieler& t = SaisonSpieler[i++];
        t.SpielerStatus = 'A';
        t.SpielerNummer = s.nummer;
        t.Spielerposition = s.position;
        t.Nachname = s.nachname;
        t.Vorname = s.vorname;
    }
}

// Leaves out entries with number 0, so the result shows the order of the occupied entries but not
// a gap between them. Where the index itself matters, the tests look at SaisonSpieler directly.
std::vector<int> saisonSpielerNummern() {
    std::vector<int> nummern;
    for (const TSpieler& s : SaisonSpieler) {
        if (s.SpielerNummer != 0) nummern.push_back(s.SpielerNummer);
    }
    return nummern;
}

TEST(SortiereSaisonSpieler, GroupsByPositionThenSurnameAndFirstNameByCharacterCode) {
    // Fourteen rows go in and twelve are expected back: number 10 has only a blank as surname and
    // number 0 is no player, so the sort drops both. Numbers 5 and 13 carry the same name and
    // position, which makes the treatment of equal players visible.
    ladeSaisonSpieler({
        {1, 'S', "Zorc", "Michael"},  {2, 'T', "Kahn", "Oliver"},  {3, 'M', "\xD6zil", "Mesut"},
        {4, 'M', "Zidane", "Zinedine"}, {5, 'A', "Bauer", "Hans"}, {13, 'A', "Bauer", "Hans"},
        {6, 'A', "Bauer", "Anton"},   {7, '\0', "Ohne", "Position"}, {8, ' ', "Abel", "Kurt"},
        {9, 'X', "Xaver", "Fremd"},   {10, 'T', " ", "Leer"},       {0, 'T', "Nullnummer", ""},
        {11, 'Q', "Anders", "Q"},     {12, 'M', "zorn", ""},
    });
    // Within a group the raw character codes decide. Among the midfielders this gives Zidane ('Z'
    // is 0x5A), then zorn ('z' is 0x7A), then the name that starts with 0xD6, so numbers 4, 12, 3.
    SortiereSaisonSpieler('P');
    // Goalkeepers, defenders, midfielders, forwards, no position, then other letters. The
    // two equal "Bauer, Hans" change places: the selection sort swaps Anton with the first.
    const std::vector<int> erwartet{2, 6, 13, 5, 4, 12, 3, 1, 8, 7, 11, 9};
    EXPECT_EQ(saisonSpielerNummern(), erwartet);
    EXPECT_EQ(SaisonSpieler[10].Spielerposition, ' ');  // "Ohne": position byte 0 became a blank
    EXPECT_EQ(SaisonSpieler[12].Spielerposition, 'X');
    // With twelve players left, entry 13 is the first one behind them and must be blank again, not
    // a leftover copy of a moved player.
    EXPECT_EQ(SaisonSpieler[13].SpielerNummer, 0);
    EXPECT_EQ(SaisonSpieler[13].SpielerStatus, ' ');
    EXPECT_TRUE(SaisonSpieler[13].Nachname.empty());
}

// Entry i gets player number i before its setter runs, so after a sort the player numbers tell
// which original entry stands where. The setter comes last and could override these defaults.
void ladeKader(const std::vector<std::function<void(TKaderEintrag&)>>& setzen) {
    ClearKader();
    int i = 1;
    for (const auto& s : setzen) {
        TKaderEintrag& k = Kader[i];
        k.KaderStatus = 'A';
        k.SpielerNummer = static_cast<std::uint16_t>(i);
        s(k);
        ++i;
    }
}

// Both ends are included. Callers ask for more than the sorted range when they also want to see
// that its neighbours did not move.
std::vector<int> kaderSpieler(int von, int bis) {
    std::vector<int> nummern;
    for (int i = von; i <= bis; ++i) nummern.push_back(Kader[i].SpielerNummer);
    return nummern;
}

// Games, goals, yellow, yellow-red and red cards of league matches of entries 2 to 7; entry 1
// and 8 lie outside the sorted range.
struct Zaehler {
    std::uint8_t spiele, tore, gelb, gelbRot, rot;
};
// Row n belongs to squad entry n. Every column has ties between entries 2 and 7, and the 99 of
// entry 8 would jump ahead of them if a descending sort ran past its range.
const Zaehler zaehlerTabelle[] = {
    {99, 99, 99, 99, 99},  // outside
    {10, 2, 1, 0, 1},      // 2
    {12, 0, 3, 1, 0},      // 3
    {10, 5, 1, 0, 0},      // 4
    {10, 2, 3, 0, 1},      // 5
    {12, 0, 0, 1, 0},      // 6
    {3, 5, 1, 0, 1},       // 7
    {99, 99, 99, 99, 99},  // outside
};

TEST(SortiereKader, CounterSortsFollowTheSelectionSortWithItsTieBreaks) {
    struct Fall {
        const char* name;
        void (*sortiere)(int, int);
        std::vector<int> erwartet;  // a stable sort would give another order in every row
    };
    // The goals row, traced: entries 2 to 7 have 2, 0, 5, 2, 0, 5. The first 5 is at entry 4,
    // which changes places with 2, giving 4 3 2 5 6 7. The next 5 is player 7, which changes
    // places with 3, giving 4 7 2 5 6 3. The rest already descends, so 6 stays ahead of 3, where a
    // stable sort would put 3 first.
    const Fall faelle[] = {
        {"Spielen", SortiereKaderNachSpielen, {1, 3, 6, 4, 5, 2, 7, 8}},
        {"Toren", SortiereKaderNachToren, {1, 4, 7, 2, 5, 6, 3, 8}},
        {"GelbenKarten", SortiereKaderNachGelbenKarten, {1, 3, 5, 4, 2, 7, 6, 8}},
        {"GelbRotenKarten", SortiereKaderNachGelbRotenKarten, {1, 3, 6, 4, 5, 2, 7, 8}},
        {"RotenKarten", SortiereKaderNachRotenKarten, {1, 2, 5, 7, 3, 6, 4, 8}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::function<void(TKaderEintrag&)>> setzen;
        for (const Zaehler& z : zaehlerTabelle) {
            setzen.push_back([z](TKaderEintrag& k) {
                k.LigaZaehler.Spiele = z.spiele;
                k.LigaZaehler.Tore = z.tore;
                k.LigaZaehler.GelbeKarten = z.gelb;
                k.LigaZaehler.GelbRoteKarten = z.gelbRot;
                k.LigaZaehler.RoteKarten = z.rot;
                // Runs against the league count: 12 games give 188 here and 3 give 197. A sort
                // that read this counter would turn the order round, and one that added both would
                // see 200 for every entry and move nothing.
                k.RelegationsZaehler.Spiele = static_cast<std::uint8_t>(200 - z.spiele);  // not looked at
            });
        }
        ladeKader(setzen);
        f.sortiere(2, 7);
        EXPECT_EQ(kaderSpieler(1, 8), f.erwartet) << f.name;
    }
}

TEST(SortiereKader, ShirtNumbersAscendWithEqualNumbersAsTheSelectionSortLeavesThem) {
    const auto ladeTrikots = [](std::vector<std::uint8_t> trikots) {
        std::vector<std::function<void(TKaderEintrag&)>> setzen;
        // The setter runs later, inside ladeKader, when the loop variable is gone, so the shirt
        // number has to be captured by value.
        for (std::uint8_t t : trikots) setzen.push_back([t](TKaderEintrag& k) { k.Trikotnummer = t; });
        ladeKader(setzen);
    };
    // The 1 of entry 4 changes places with the 7 of entry 1, and that single swap passes over the
    // two threes.
    ladeTrikots({7, 3, 3, 1});
    SortiereKaderNachRueckennummer(1, 4);
    EXPECT_EQ(kaderSpieler(1, 4), (std::vector<int>{4, 2, 3, 1}));  // the two threes as before

    // Here the 1 changes places with the first three and carries it behind the second, so equal
    // numbers do not keep their order in general.
    ladeTrikots({3, 3, 1});
    SortiereKaderNachRueckennummer(1, 3);
    EXPECT_EQ(kaderSpieler(1, 3), (std::vector<int>{3, 2, 1}));  // the two threes swapped

    // A range of one entry and a range whose end lies before its start both leave the squad as it
    // is.
    ladeTrikots({9, 2, 5});
    SortiereKaderNachRueckennummer(2, 2);
    SortiereKaderNachRueckennummer(3, 1);
    EXPECT_EQ(kaderSpieler(1, 3), (std::vector<int>{1, 2, 3}));
    // Entries that were never filled take part too and sort ahead of the three shirt numbers,
    // which therefore end up as 2, 5, 9 in the last three places.
    SortiereKaderNachRueckennummer(0, 1000);  // cut to the squad
    EXPECT_EQ(Kader[MaxKaderEintraege - 2].Trikotnummer, 2);
    EXPECT_EQ(Kader[MaxKaderEintraege - 1].Trikotnummer, 5);
    EXPECT_EQ(Kader[MaxKaderEintraege].Trikotnummer, 9);
}

TEST(SortiereKader, ClubNumbersAscendAndEntriesOfOneClubStandTogether) {
    // Entry 1 with club 99 and entry 10 with club 0 lie outside the range 2 to 9. Either would
    // move far if the sort took it in.
    const std::vector<std::uint16_t> vereine{99, 5, 3, 5, 1, 3, 9, 1, 5, 0};
    std::vector<std::function<void(TKaderEintrag&)>> setzen;
    for (std::uint16_t v : vereine) setzen.push_back([v](TKaderEintrag& k) { k.VereinsNummer = v; });
    ladeKader(setzen);
    SortiereKaderNachVerein(2, 9);

    std::vector<int> vorher;
    std::vector<int> nachher;
    for (int i = 2; i <= 9; ++i) {
        // Packs club and player into one number, so entry 2 of club 5 becomes 502. Comparing both
        // lists after sorting them ignores the order but shows an entry that was lost, doubled or
        // given another club.
        vorher.push_back(vereine[i - 1] * 100 + i);
        nachher.push_back(Kader[i].VereinsNummer * 100 + Kader[i].SpielerNummer);
        if (i > 2) {
            EXPECT_LE(Kader[i - 1].VereinsNummer, Kader[i].VereinsNummer) << i;
        }
    }
    std::sort(vorher.begin(), vorher.end());
    std::sort(nachher.begin(), nachher.end());
    EXPECT_EQ(nachher, vorher);  // every entry kept with its own club
    EXPECT_EQ(Kader[1].SpielerNummer, 1);
    EXPECT_EQ(Kader[10].SpielerNummer, 10);

    ladeKader(setzen);
    SortiereKaderNachVerein(4, 4);
    SortiereKaderNachVerein(6, 3);
    EXPECT_EQ(kaderSpieler(1, 10), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Entries of one club keep their order, so that sorting once and sorting many times give the
// same squad, byte for byte.
TEST(SortiereKader, TheClubSortKeepsTheOrderWithinAClubAndASecondSortChangesNothing) {
    struct Fall {
        const char* name;
        std::vector<std::uint16_t> vereine;  // of entries 1.. (player number = entry)
        int von;
        int bis;
        std::vector<int> erwartet;  // player numbers of entries 1..vereine.size()
    };
    // In the first case entries 2 to 9 have clubs 5 3 5 1 3 9 1 5. Club 1 gives 5 and 8, club 3
    // gives 3 and 6, club 5 gives 2, 4 and 9, and club 9 gives 7, each group in its old order.
    const std::vector<Fall> faelle = {
        {"range 2 to 9", {99, 5, 3, 5, 1, 3, 9, 1, 5, 0}, 2, 9, {1, 5, 8, 3, 6, 2, 4, 9, 7, 10}},
        {"one club", {4, 4, 4, 4, 4, 4, 4}, 1, 7, {1, 2, 3, 4, 5, 6, 7}},
        {"grouped already", {2, 2, 2, 7, 7, 7, 7, 9, 9}, 1, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"descending clubs", {9, 9, 7, 7, 2, 2}, 1, 6, {5, 6, 3, 4, 1, 2}},
        {"interleaved", {3, 1, 3, 1, 3, 1, 3, 1}, 1, 8, {2, 4, 6, 8, 1, 3, 5, 7}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<std::function<void(TKaderEintrag&)>> setzen;
        for (std::uint16_t v : f.vereine) setzen.push_back([v](TKaderEintrag& k) { k.VereinsNummer = v; });
        ladeKader(setzen);
        const int n = static_cast<int>(f.vereine.size());
        SortiereKaderNachVerein(f.von, f.bis);
        EXPECT_EQ(kaderSpieler(1, n), f.erwartet);
        // A snapshot of the whole squad in memory, so a change in a field the test does not name,
        // or outside the range, shows as well.
        const QByteArray einmal(reinterpret_cast<const char*>(&Kader), sizeof Kader);
        for (int i = 0; i < 5; ++i) SortiereKaderNachVerein(f.von, f.bis);
        EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(&Kader), sizeof Kader) == einmal);
        // The sort over all entries may move those the case's range left out, such as entry 1 with
        // club 99, so it needs a snapshot of its own.
        SortiereKaderNachVerein(1, static_cast<int>(MaxKaderEintraege));
        const QByteArray ganz(reinterpret_cast<const char*>(&Kader), sizeof Kader);
        SortiereKaderNachVerein(1, static_cast<int>(MaxKaderEintraege));
        EXPECT_TRUE(QByteArray(reinterpret_cast<const char*>(&Kader), sizeof Kader) == ganz);
    }
}

// The squad's position replaces the one of the season player first; then the season players are
// sorted and the range takes over their order. Player 26 is passed over because no squad entry
// names him, and 25 goes to the end of the range because no season player has that number.
TEST(SortiereKader, PositionOrderTakesTheSquadPositionsAndKeepsEveryEntryOfTheRange) {
    // Range 3 to 7: player 25 is not among the season players, player 26 has no entry.
    ClearKader();
    const std::vector<std::pair<std::uint16_t, char>> eintraege{{30, 'S'}, {31, 'T'}, {25, 'T'}, {21, 'S'},
                                                                {22, 'T'}, {23, 'A'}, {24, 'X'}, {32, 'M'}};
    int i = 1;
    for (const auto& [spieler, position] : eintraege) {
        Kader[i].KaderStatus = 'A';
        Kader[i].SpielerNummer = spieler;
        Kader[i].Spielerposition = position;
        ++i;
    }
    // Apart from 22, the positions differ from the squad's on purpose: 21 is 'M' here but 'S' in
    // the squad, so the result tells which side won.
    ladeSaisonSpieler({{21, 'M', "Meier", "A"},
                       {22, 'T', "Torwart", "B"},
                       {23, ' ', "Abwehr", "C"},
                       {24, 'M', "Exot", "D"},
                       {26, 'A', "Aussen", "E"}});

    SortiereKaderNachPosition(3, 7);

    EXPECT_EQ(kaderSpieler(1, 8), (std::vector<int>{30, 31, 22, 23, 21, 24, 25, 32}));
    // The squad's positions: 23 becomes a defender, 21 a forward, 24 goes to the last group.
    EXPECT_EQ(saisonSpielerNummern(), (std::vector<int>{22, 23, 26, 21, 24}));
    EXPECT_EQ(SaisonSpieler[2].Spielerposition, 'A');
    EXPECT_EQ(SaisonSpieler[4].Spielerposition, 'S');
    EXPECT_EQ(SaisonSpieler[5].Spielerposition, 'X');
}

}  // namespace

namespace {

// Mode 'N' sorts by the latest display name, umlauts as their base letters and without
// regard to case, equal names by first name; a squad range follows that order.
TEST(SortiereSaisonSpieler, ByDisplayNameAlsoUnderALaterNameAndTheSquadFollows) {
    ladeSaisonSpieler({
        {1, 'S', "Zorc", "Michael"}, {2, 'T', "meier", "Bernd"}, {3, 'M', "\xD6zil", "Mesut"},
        {4, 'A', "Meier", "Anton"},  {5, 'A', "Abel", "Kurt"},
    });
    // Under the old name this player would sort first, ahead of both Meiers; under the new one he
    // stands between them and Özil, since Ot comes before Oz.
    SaisonSpieler[5].NeuerName = "Otto";  // Abel is called Otto from 2001 on
    SaisonSpieler[5].NeuerNameAb = "20010101";
    SortiereSaisonSpieler('N');
    // Meier Anton, meier Bernd, Otto (formerly Abel), Özil, Zorc.
    EXPECT_EQ(saisonSpielerNummern(), (std::vector<int>{4, 2, 5, 3, 1}));

    // Only the squad is loaded anew. Its entries start in the order 1 to 5, so the expected order
    // can only come from the season players' names.
    ClearKader();
    const std::uint16_t folge[] = {1, 2, 3, 4, 5};
    for (int i = 0; i < 5; ++i) {
        Kader[i + 1].KaderStatus = 'A';
        Kader[i + 1].SpielerNummer = folge[i];
    }
    SortiereKaderNachName(1, 5);
    std::vector<int> kader;
    for (int i = 1; i <= 5; ++i) kader.push_back(Kader[i].SpielerNummer);
    EXPECT_EQ(kader, (std::vector<int>{4, 2, 5, 3, 1}));
}

}  // namespace
