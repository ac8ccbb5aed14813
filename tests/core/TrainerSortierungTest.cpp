/*
 * Runs SortiereErfolge on the two forms it takes, a plain list and the slots of a TTrainerErfolge
 * record. Rows with a year and two title flags become records through erfolg, are sorted, and are
 * read back as club numbers, so an expected order is a short list of numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TrainerSortierung.h"

namespace {

struct Eintrag {
    const char* jahr;
    bool meister;
    bool pokal;
    int id;  // club number, to tell the entries apart
};

TTrainerErfolg erfolg(const Eintrag& e) {
    TTrainerErfolg t{};
    t.Jahr = e.jahr;
    t.VereinsNummer = static_cast<std::uint16_t>(e.id);
    t.Titel[0] = e.meister ? 1 : 0;
    t.Titel[1] = e.pokal ? 1 : 0;
    return t;
}

struct Fall {
    const char* name;
    std::vector<Eintrag> liste;
    std::vector<int> erwartet;
};

class ErfolgeSortieren : public ::testing::TestWithParam<Fall> {};

TEST_P(ErfolgeSortieren, LatestYearFirstAndTheDoubleFirstWithinAYear) {
    std::vector<TTrainerErfolg> liste;
    for (const Eintrag& e : GetParam().liste) liste.push_back(erfolg(e));
    SortiereErfolge(liste);
    std::vector<int> reihenfolge;
    for (const TTrainerErfolg& e : liste) reihenfolge.push_back(e.VereinsNummer);
    EXPECT_EQ(reihenfolge, GetParam().erwartet);
}

// Of two doubles in one year the one listed later ends up in front, so 1, 2 becomes 2, 1, while a
// lone championship does not pass a lone cup. An entry with an empty year goes last even with a
// title set.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ErfolgeSortieren,
    ::testing::Values(
        Fall{"Jahre", {{"1990", 0, 0, 1}, {"1998", 0, 0, 2}, {"1995", 0, 0, 3}}, {2, 3, 1}},
        Fall{"DoubleVorn", {{"1995", 1, 0, 1}, {"1995", 1, 1, 2}}, {2, 1}},
        Fall{"NurMeisterNichtVorn", {{"1995", 0, 1, 1}, {"1995", 1, 0, 2}}, {1, 2}},
        Fall{"ZweiDoubles", {{"1995", 1, 1, 1}, {"1995", 1, 1, 2}}, {2, 1}},
        Fall{"GeleertesAnsEnde", {{"1995", 0, 0, 1}, {"", 1, 0, 2}, {"1990", 0, 0, 3}}, {1, 3, 2}},
        Fall{"LeereListe", {}, {}}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

TEST(ErfolgeSortieren, TheSlotsOfARecordWithAYearAndNoOthers) {
    TTrainerErfolge satz{};
    satz.Erfolge[1] = erfolg({"1990", 0, 0, 1});
    satz.Erfolge[2] = erfolg({"1995", 0, 1, 2});
    satz.Erfolge[3] = erfolg({"1995", 1, 1, 3});
    satz.Erfolge[4] = erfolg({"1998", 1, 0, 4});
    SortiereErfolge(satz);
    // Club 3 passes club 2 within 1995 because it has both titles. Slot 5 was not filled and still
    // holds number 0.
    for (const auto& [slot, verein] : {std::pair{1, 4}, {2, 3}, {3, 2}, {4, 1}, {5, 0}})
        EXPECT_EQ(satz.Erfolge[slot].VereinsNummer, verein) << slot;
}

}  // namespace
