// The station and success lists of the coach editors: sort, delete, the records' slots and
// the grid texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coaches/TrainerListen.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "support/ByteBuilder.h"

namespace {

// A station slot (34 bytes) from the documented offsets: start string[8] at 0, end string[8]
// at 9, word club at 18, function at 20, reason at 21, won, drawn and lost words at 22, 24, 26,
// reserved 28 to 33.
ByteBuilder stationsSlot(std::string_view beginn, std::string_view ende, std::uint16_t verein, std::uint8_t funktion = 1,
                         std::uint8_t abgang = 0, std::uint16_t siege = 0) {
    // The builder is given the full slot size of 34 bytes, and drawn, lost and the reserved bytes
    // are never set here. A test that needs reserved bytes adds them with raw(28, ...). Each
    // string[8] occupies nine bytes, which is why the end text starts at 9 and the club word at
    // 18.
    ByteBuilder b(34);
    b.pstr(0, 8, beginn).pstr(9, 8, ende).u16(18, verein).u8(20, funktion).u8(21, abgang).u16(22, siege);
    return b;
}

// The parameter order differs from stationsSlot: the club comes before the end text here, so that
// sorting tests can give a start and a club alone. Function 1 and reason 0 come from the defaults
// of stationsSlot.
TTrainerStation station(std::string_view beginn, std::uint16_t verein = 1, std::string_view ende = "") {
    return stationsSlot(beginn, ende, verein).als<TTrainerStation>();
}

// Reduces a list to its start texts, so that order and length are checked in one comparison and a
// failure prints readable dates.
std::vector<std::string> beginne(const std::vector<TTrainerStation>& liste) {
    std::vector<std::string> b;
    for (const TTrainerStation& s : liste) b.push_back(s.Beginn.str());
    return b;
}

// The club table and the league control are global state shared by all tests in the program, so
// they are cleared before and after each test that uses this fixture. The clubs sit at index 1 and
// 2 but carry the numbers 7 and 9, so a lookup that took the club number as an index would not
// find the expected names.
class MitVereinen : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMannschaften();
        Mannschaften[1].VereinsNummer = 7;
        Mannschaften[1].Name = "FC Altenburg";
        Mannschaften[2].VereinsNummer = 9;
        Mannschaften[2].Name = "SV Bergheim";
        ClearLigaControl();
        // This country code is what makes LandesAdjektiv() return "Deutscher" in the success row
        // test.
        LigaControl.LandKuerzel = "BRD";
    }
    void TearDown() override {
        ClearMannschaften();
        ClearLigaControl();
    }
};

// ---- sort ----

struct SortFall {
    // Becomes part of the generated test name, so it must be unique within its suite and may hold
    // only ASCII letters and digits; googletest rejects blanks or punctuation.
    const char* name;
    std::vector<const char*> vorher;
    // std::string rather than const char*, because the comparison with beginne() must go by
    // content and not by pointer.
    std::vector<std::string> nachher;
};

class StationenSortieren : public ::testing::TestWithParam<SortFall> {};

TEST_P(StationenSortieren, LatestStartFirstComparedAsTheTextsStand) {
    std::vector<TTrainerStation> liste;
    for (const char* b : GetParam().vorher) liste.push_back(station(b));
    SortiereStationen(liste);
    EXPECT_EQ(beginne(liste), GetParam().nachher);
}

// The order is that of text, not of numbers or dates. "199601" goes above "19950701" because the
// fourth character decides, although the number is smaller. Where one text is the beginning of the
// other, the longer one counts as greater, so "19950701" stands above "1995".
INSTANTIATE_TEST_SUITE_P(
    DreiFormen, StationenSortieren,
    ::testing::Values(SortFall{"Jahre", {"1990", "1998", "1995"}, {"1998", "1995", "1990"}},
                      SortFall{"JahrUnterTagDesJahres", {"1995", "19950701"}, {"19950701", "1995"}},
                      SortFall{"JahrUnterMonatDesJahres", {"1995", "199507"}, {"199507", "1995"}},
                      SortFall{"MonatUnterTagDesMonats", {"199507", "19950701"}, {"19950701", "199507"}},
                      SortFall{"FruehererBeginnNachUnten", {"19950701", "199601", "1994"}, {"199601", "19950701", "1994"}},
                      SortFall{"Gemischt", {"2001", "19990215", "200006", "1999"}, {"2001", "200006", "19990215", "1999"}}),
    [](const ::testing::TestParamInfo<SortFall>& info) { return std::string(info.param.name); });

// Plain TEST may share the name StationenSortieren with the parameterised class because the suites
// of the latter run under the prefix "DreiFormen/"; without a prefix googletest would refuse to
// mix two fixture classes in one suite.
TEST(StationenSortieren, AmongEqualStartsOnlyAStrictlyGreaterOneMoves) {
    // Selection sort: the first equal start keeps its place ahead of the other.
    std::vector<TTrainerStation> liste = {station("1995", 1), station("1995", 2), station("2000", 3)};
    // The clubs start as 1, 2, 3. The first pass swaps 2000 at the end with the 1995 at the front,
    // giving 3, 2, 1; the second pass finds two equal starts and leaves them. A stable sort would
    // give 3, 1, 2 and fail here.
    SortiereStationen(liste);
    std::vector<int> vereine;
    for (const TTrainerStation& s : liste) vereine.push_back(s.VereinsNummer);
    EXPECT_EQ(vereine, (std::vector<int>{3, 2, 1})) << "the swap of 2000 to the front moved the first 1995 back";
}

// ---- delete ----

struct LoeschFall {
    // Used for stations and successes alike: index counts from zero, and rest holds the starts or
    // the years expected after the deletion.
    const char* name;
    std::size_t index;
    std::vector<std::string> rest;
};

class StationLoeschen : public ::testing::TestWithParam<LoeschFall> {};

TEST_P(StationLoeschen, EmptiesSortsToTheEndAndDropsTheLast) {
    // The starts are already in descending order, so the sort inside LoescheStation leaves the
    // survivors in their sequence and only the deleted entry is missing from the result.
    std::vector<TTrainerStation> liste = {station("2003"), station("199807"), station("19950701")};
    LoescheStation(liste, GetParam().index);
    EXPECT_EQ(beginne(liste), GetParam().rest);
}

// Index 3 lies just past the three entries. The list must then come back whole; dropping the last
// entry without checking the index would lose "19950701".
INSTANTIATE_TEST_SUITE_P(ErsteMittlereLetzte, StationLoeschen,
                         ::testing::Values(LoeschFall{"Erste", 0, {"199807", "19950701"}},
                                           LoeschFall{"Mittlere", 1, {"2003", "19950701"}},
                                           LoeschFall{"Letzte", 2, {"2003", "199807"}},
                                           LoeschFall{"Ausserhalb", 3, {"2003", "199807", "19950701"}}),
                         [](const ::testing::TestParamInfo<LoeschFall>& info) { return std::string(info.param.name); });

TEST(StationLoeschen, TheOnlyStationLeavesAnEmptyList) {
    std::vector<TTrainerStation> liste = {station("2003")};
    LoescheStation(liste, 0);
    EXPECT_TRUE(liste.empty());
}

class ErfolgLoeschen : public ::testing::TestWithParam<LoeschFall> {};

TEST_P(ErfolgLoeschen, EmptiesSortsToTheEndAndDropsTheLast) {
    std::vector<TTrainerErfolg> liste(3);
    // Descending years, for the same reason as in the station test: the sort must not rearrange
    // the entries that remain.
    const char* jahre[] = {"2003", "1999", "1995"};
    for (std::size_t i = 0; i < 3; ++i) {
        liste[i].Jahr = jahre[i];
        liste[i].VereinsNummer = 7;
        liste[i].Titel[0] = 1;
        liste[i].Titel[1] = 1;
    }
    LoescheErfolg(liste, GetParam().index);
    std::vector<std::string> rest;
    for (const TTrainerErfolg& e : liste) rest.push_back(e.Jahr.str());
    EXPECT_EQ(rest, GetParam().rest);
}

INSTANTIATE_TEST_SUITE_P(ErsteMittlereLetzte, ErfolgLoeschen,
                         ::testing::Values(LoeschFall{"Erste", 0, {"1999", "1995"}},
                                           LoeschFall{"Mittlere", 1, {"2003", "1995"}},
                                           LoeschFall{"Letzte", 2, {"2003", "1999"}}),
                         [](const ::testing::TestParamInfo<LoeschFall>& info) { return std::string(info.param.name); });

// ---- slots ----

// A stations record (1200 bytes): kind "S" at 0, record number at 2, coach number at 4, 35 slots
// of 34 bytes from 6, reserved 1196 and 1197, the successes link at 1198.
ByteBuilder stationenSatz(std::uint16_t satz, std::uint16_t trainer, std::uint16_t erfolge) {
    ByteBuilder b(1200);
    // The two bytes at 1196 and 1197 get different non-zero values, so a comparison of the whole
    // record shows whether they survive a rewrite of the slots.
    b.ch(0, 'S').u16(2, satz).u16(4, trainer).u8(1196, 0x5A).u8(1197, 0xA5).u16(1198, erfolge);
    return b;
}

// Slot numbers count from one: slot 1 starts at 6, slot 2 at 40, and slot 35 at 1162, ending at
// 1195 just before the reserved bytes. The view is built with an explicit size because slots
// contain zero bytes, at which a plain C string would end.
void slot(ByteBuilder& satz, int nr, const QByteArray& bytes) {
    satz.raw(6 + 34 * static_cast<std::size_t>(nr - 1), std::string_view(bytes.constData(), bytes.size()));
}

TEST(TrainerSlots, StationsGoToSlotsOneToNAndNoByteOfTheOldSlotsRemains) {
    // Seven old stations with long texts, counters and reserved bytes.
    ByteBuilder alt = stationenSatz(12, 5, 14);
    for (int i = 1; i <= 7; ++i) {
        ByteBuilder s = stationsSlot("19990701", "20030630", static_cast<std::uint16_t>(20 + i), 2, 3, 17);
        s.raw(28, "RESERV");
        slot(alt, i, s);
    }
    TTrainerStationen satz = alt.als<TTrainerStationen>();

    // Two stations with short texts; the first carries stale characters after its start.
    ByteBuilder erste = stationsSlot("2004", "", 7, 1, 0, 9);
    // "2004" fills the length byte and the bytes 1 to 4, so the X characters land in the unused
    // rest of the start text, bytes 5 to 8. The six letters from 28 fill the reserved bytes
    // exactly.
    erste.raw(5, "XXXX").raw(28, "abcdef");
    const std::vector<TTrainerStation> liste = {erste.als<TTrainerStation>(), station("199507", 9, "2003")};
    SchreibeStationen(satz, liste);

    ByteBuilder erwartet = stationenSatz(12, 5, 14);
    // The expected slot lacks the X characters but keeps "abcdef": writing a station renews the
    // text field without its stale tail, yet carries the entry's reserved bytes over.
    ByteBuilder sauber = stationsSlot("2004", "", 7, 1, 0, 9);
    sauber.raw(28, "abcdef");
    slot(erwartet, 1, sauber);
    slot(erwartet, 2, stationsSlot("199507", "2003", 9));
    // All 1200 bytes are compared, which also covers the header, the link to the successes and the
    // old slots 3 to 7 that received no new station.
    EXPECT_EQ(bytesVon(satz), erwartet.bytes());
}

TEST(TrainerSlots, SuccessesGoToSlotsOneToMAndTheOtherSlotsAreEmptiedCompletely) {
    // A successes record (1200 bytes): kind "E" at 0, record number at 2, coach number at 4, 30
    // slots of 34 bytes from 6 (year string[8] at 0, reserved 9, club word 10, abroad 12, sixteen
    // title flags 13 to 28, reserved 29 to 33), reserved 1026 to 1199.
    ByteBuilder alt(1200);
    // Thirty slots of 34 bytes from 6 end at 1025, so "rest" begins directly behind the last slot
    // and must survive the rewrite.
    alt.ch(0, 'E').u16(2, 14).u16(4, 5).raw(1026, "rest");
    for (int i = 1; i <= 5; ++i) {
        const std::size_t o = 6 + 34 * static_cast<std::size_t>(i - 1);
        alt.pstr(o, 8, "19971998").u16(o + 10, 7).u8(o + 12, 1);
        for (int t = 0; t < 16; ++t) alt.u8(o + 13 + static_cast<std::size_t>(t), 1);
    }
    TTrainerErfolge satz = alt.als<TTrainerErfolge>();
    std::vector<TTrainerErfolg> liste(2);
    liste[0].Jahr = "2001";
    liste[0].VereinsNummer = 9;
    liste[0].Titel[15] = 1;
    liste[1].Jahr = "1999";
    liste[1].Ausland = 1;
    liste[1].Titel[0] = 1;
    SchreibeErfolge(satz, liste);

    ByteBuilder erwartet(1200);
    erwartet.ch(0, 'E').u16(2, 14).u16(4, 5).raw(1026, "rest");
    // Slot 1 begins at 6: its club word is at 6 + 10 = 16 and the flag Titel[15] at 6 + 13 + 15 =
    // 34.
    erwartet.pstr(6, 8, "2001").u16(16, 9).u8(6 + 13 + 15, 1);
    // Slot 2 begins at 6 + 34 = 40, which puts the abroad flag at 52 and Titel[0] at 53.
    erwartet.pstr(40, 8, "1999").u8(52, 1).u8(53, 1);
    EXPECT_EQ(bytesVon(satz), erwartet.bytes());
}

TEST(TrainerSlots, ReadingTakesTheSlotsWithAStartOrAYearInSlotOrder) {
    ByteBuilder b = stationenSatz(1, 1, 0);
    slot(b, 1, stationsSlot("2004", "", 7));
    // Slot 2 stays empty on purpose: reading must skip a gap and go on, not stop at the first
    // empty slot.
    slot(b, 3, stationsSlot("1990", "1995", 9));
    // A start made only of blanks counts as empty, even though the slot names a club.
    slot(b, 4, stationsSlot(" ", "", 9));
    const std::vector<TTrainerStation> liste = StationenAusSatz(b.als<TTrainerStationen>());
    EXPECT_EQ(beginne(liste), (std::vector<std::string>{"2004", "1990"}));

    TTrainerErfolge e{};
    e.Erfolge[2].Jahr = "1997";
    e.Erfolge[5].Jahr = "1993";
    e.Erfolge[6].Jahr = "  ";
    const std::vector<TTrainerErfolg> erfolge = ErfolgeAusSatz(e);
    // ASSERT rather than EXPECT, since the following lines index the vector and must not run if it
    // is too short.
    ASSERT_EQ(erfolge.size(), 2u);
    EXPECT_EQ(erfolge[0].Jahr.str(), "1997");
    EXPECT_EQ(erfolge[1].Jahr.str(), "1993");
}

// ---- grid texts ----

TEST_F(MitVereinen, AStationRowShowsPeriodClubFunctionAndReason) {
    // The length of a date text selects its form: eight digits give "01.07.1995", six give "Juni
    // 1999", four the bare year.
    TTrainerStation s = station("19950701", 7, "199906");
    s.Trainerfunktion = 3;
    s.Trainerabgang = 1;
    EXPECT_EQ(StationsZeile(s), (QStringList{QStringLiteral("01.07.1995 - Juni 1999"), QStringLiteral("FC Altenburg"),
                                             QStringLiteral("Interimstrainer"), QStringLiteral("Vorzeitig Entlassen")}));
    // The sparse row: without an end there is no dash but a year padded with blanks, club 0 gives
    // an empty text, and reason 0 gives a single blank rather than an empty string. The comparison
    // is exact, so these blanks matter.
    s = station("1995", 0, "");
    s.Trainerfunktion = 99;
    EXPECT_EQ(StationsZeile(s),
              (QStringList{QStringLiteral("1995          "), QString(), QStringLiteral("Trainer im Ausland"), QStringLiteral(" ")}));
    EXPECT_EQ(StationsTitel(), (QStringList{QStringLiteral("Zwischen"), QStringLiteral("Verein"),
                                            QStringLiteral("Tätigkeit"), QStringLiteral("Bemerkung")}));
}

// Starts from a zeroed entry and sets one flag for each index given. The order of the arguments is
// therefore lost, and the order in a title text comes from the function under test.
TTrainerErfolg mitTiteln(std::initializer_list<int> titel) {
    TTrainerErfolg e{};
    e.Jahr = "1997";
    e.VereinsNummer = 7;
    for (const int t : titel) e.Titel[t] = 1;
    return e;
}

struct NationalFall {
    // An initializer_list only refers to its numbers. They live as long as the array faelle that
    // is brace-initialised in the test; a case copied out of that scope would point to dead
    // storage.
    std::initializer_list<int> titel;
    const char* adjektiv;
    const char* text;
};

// With one or two national titles each carries the adjective. From three on only a leading Meister
// does, so Pokalsieger, Ligapokal and Supercup together show none. An empty adjective leaves no
// blank in front, and an international title adds nothing to this text.
TEST(TrainerErfolgsTexte, NationalTitlesWithTheAdjectiveRule) {
    using namespace trainertitel;
    const NationalFall faelle[] = {
        {{Meister}, "Deutscher", "Deutscher Meister"},
        {{Meister, Pokalsieger}, "Deutscher", "Deutscher Meister, Deutscher Pokalsieger"},
        {{Pokalsieger, Supercup}, "Deutscher", "Deutscher Pokalsieger, Deutscher Superpokal"},
        {{Meister, Pokalsieger, Ligapokal}, "Deutscher", "Deutscher Meister, Pokalsieger, Ligapokal"},
        {{Meister, Pokalsieger, Ligapokal, Supercup}, "Deutscher", "Deutscher Meister, Pokalsieger, Ligapokal, Superpokal"},
        {{Pokalsieger, Ligapokal, Supercup}, "Deutscher", "Pokalsieger, Ligapokal, Superpokal"},
        {{Meister, Ligapokal}, "", "Meister, Ligapokal"},
        {{Weltpokal}, "Deutscher", ""},
    };
    for (const NationalFall& f : faelle) {
        EXPECT_EQ(NationaleErfolge(mitTiteln(f.titel), QString::fromUtf8(f.adjektiv)), QString::fromUtf8(f.text)) << f.text;
    }
}

TEST(TrainerErfolgsTexte, InternationalTitlesInTheirOrderCutTo75) {
    using namespace trainertitel;
    EXPECT_EQ(InternationaleErfolge(mitTiteln({Landesmeister, Weltpokal})), QStringLiteral("Europa Cup Landesmeister, Weltpokal"));
    // Landesmeister is left out when the Champions League flag is also set; alone, as in the line
    // before, it appears.
    EXPECT_EQ(InternationaleErfolge(mitTiteln({ChampionsLeague, Landesmeister})), QStringLiteral("Champions League"));
    EXPECT_EQ(InternationaleErfolge(mitTiteln({VizeWeltmeister, UefaCup, FifaKlubWm, EuropaLeague})),
              QStringLiteral("FIFA Klub WM, UEFA Cup, Europa League, Vize-Weltmeister"));
    const QString alle = InternationaleErfolge(mitTiteln({ChampionsLeague, UefaCup, Weltpokal, EuropapokalPokalsieger,
                                                          Europameister, VizeEuropameister, Weltmeister,
                                                          VizeWeltmeister, EuropaLeague, UefaSupercup, FifaKlubWm}));
    const QString voll = QStringLiteral(
        "Champions League, FIFA Klub WM, Weltpokal, UEFA Cup, UEFA Supercup, Europa League, Europa Cup Pokalsieger, "
        "Europameister, Vize-Europameister, Weltmeister, Vize-Weltmeister");
    // The cut goes by characters and not by whole titles: 68 characters reach up to the comma and
    // blank after "UEFA Supercup", so the text ends with "Europa " in the middle of "Europa
    // League".
    EXPECT_EQ(alle, voll.left(75));
    EXPECT_EQ(InternationaleErfolge(mitTiteln({Meister})), QString());
}

TEST_F(MitVereinen, ASuccessRowShowsYearClubOrAbroadAndBothTitleTexts) {
    using namespace trainertitel;
    TTrainerErfolg e = mitTiteln({Meister, Pokalsieger, Ligapokal, ChampionsLeague});
    EXPECT_EQ(LandesAdjektiv(), QStringLiteral("Deutscher"));
    EXPECT_EQ(ErfolgsZeile(e, LandesAdjektiv()),
              (QStringList{QStringLiteral("1997"), QStringLiteral("FC Altenburg"),
                           QStringLiteral("Deutscher Meister, Pokalsieger, Ligapokal"), QStringLiteral("Champions League")}));
    e.Ausland = 1;
    e.VereinsNummer = 0;
    // Only the club column is checked here, so the adjective can be empty.
    EXPECT_EQ(ErfolgsZeile(e, QString())[1], QStringLiteral("Mit Verein im Ausland"));
    EXPECT_EQ(ErfolgsTitel(), (QStringList{QStringLiteral("Jahr"), QStringLiteral("Verein"),
                                           QStringLiteral("Nationale Erfolge"), QStringLiteral("Internationale Erfolge")}));
}

TEST_F(MitVereinen, TheMessagesOfTheListCommands) {
    TTrainerStation s = station("19950701", 7, "1999");
    s.Trainerfunktion = 1;
    // The question takes period, club and function from the finished row and leaves out the fourth
    // column, the reason. The line breaks are bare \r characters.
    EXPECT_EQ(StationLoeschenFrage(StationsZeile(s)),
              QStringLiteral("Wollen Sie die ausgewählt Trainerstation wirklich löschen ?\r\r01.07.1995 - 1999, "
                             "FC Altenburg, Cheftrainer"));
    EXPECT_EQ(ErfolgLoeschenFrage(mitTiteln({0})), QStringLiteral("Sollen der Trainer Erfolg von 1997 wirklich gelöscht werden."));
    // The limits in both messages match the slots of the records, 35 for stations and 30 for
    // successes, and must change together with them.
    EXPECT_EQ(MaxStationenText(), QStringLiteral("Sie haben bereits das Maximum von 35 Trainerstationen eingegeben.\r"
                                                 "Leider können keine weitere eingegeben werden."));
    EXPECT_EQ(MaxErfolgeText(), QStringLiteral("Sie haben bereits das Maximum von 30 Trainer Erfolge eingegeben.\r"
                                               "Leider können keine weitere eingegeben werden."));
}

TEST(TrainerAnzeigename, FirstNameAndSurnameTrimmedOrTheSurnameAlone) {
    EXPECT_EQ(TrainerAnzeigename(QStringLiteral(" Otto "), QStringLiteral(" Rehhagel ")), QStringLiteral("Otto Rehhagel"));
    // A first name of blanks counts as missing, so no separating blank remains in front of the
    // surname.
    EXPECT_EQ(TrainerAnzeigename(QStringLiteral("  "), QStringLiteral("Rehhagel")), QStringLiteral("Rehhagel"));
}

}  // namespace
