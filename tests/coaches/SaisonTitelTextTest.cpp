// The season titles as the club chronicle words them: the detail row like the history but with
// "UEFACup" as one word, the overview every club title with "Europa Cup ..." and no European or
// world champion, cut to 60 characters.

#include <gtest/gtest.h>

#include <vector>

#include "coaches/SaisonTitelText.h"

namespace {

struct Fall {
    TitelSchreibung schreibung;
    std::vector<int> titel;
    const char* text;
};

TEST(SaisonTitelText, TheChronicleWordsItsDetailAndOverviewRows) {
    const Fall faelle[] = {
        {TitelSchreibung::ChronikDetail, {trainertitel::EuropaLeague, trainertitel::UEFACup}, "UEFACup"},
        {TitelSchreibung::ChronikDetail, {trainertitel::Meister, trainertitel::Europameister}, "Meister, Europameister"},
        {TitelSchreibung::ChronikDetail,
         {trainertitel::Pokalsieger, trainertitel::Pokalsiegerpokal, trainertitel::Weltmeister},
         "Pokalsieger, Europapokal Pokalsieger"},
        {TitelSchreibung::ChronikUeberblick,
         {trainertitel::Landesmeisterpokal, trainertitel::Pokalsiegerpokal, trainertitel::Weltmeister},
         "Europa Cup Landesmeister, Europa Cup Pokalsieger"},
        {TitelSchreibung::ChronikUeberblick, {trainertitel::Europameister, trainertitel::VizeWeltmeister}, ""},
        {TitelSchreibung::ChronikUeberblick,
         {trainertitel::Ligapokal, trainertitel::Meister, trainertitel::ChampionsLeague, trainertitel::UEFACup,
          trainertitel::Weltpokal},
         "Ligapokal, Meister, Ch.League, UEFA Cup, Weltpokal"},
        {TitelSchreibung::ChronikUeberblick,
         {trainertitel::Ligapokal, trainertitel::Supercup, trainertitel::Meister, trainertitel::Pokalsieger,
          trainertitel::ChampionsLeague, trainertitel::UEFACup, trainertitel::EuropaLeague},
         "Ligapokal, Superpokal, Meister, Pokalsieger, Ch.League, UE"},
    };
    for (const Fall& f : faelle) {
        TTitelFlags flags{};
        for (const int t : f.titel) flags[static_cast<std::size_t>(t)] = 1;
        EXPECT_EQ(SaisonTitelText(flags, f.schreibung), QString::fromLatin1(f.text)) << f.text;
    }
}

}  // namespace
