// Which season a coach's title belongs to: the cup-like titles to the season whose first year is
// the title year, the others to the season whose second year it is; the season's own name tells
// whether it spans two years.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "core/Bytes.h"
#include "core/TSaisonDaten.h"
#include "core/TTrainer.h"
#include "core/TitelSaison.h"

namespace {

// Builds a title record from year, club and title kinds, filling the slots in the order of the
// list.
TTrainerErfolge erfolge(std::initializer_list<std::tuple<const char*, std::uint16_t, std::vector<int>>> eintraege) {
    TTrainerErfolge e;
    // Clearing has to come first, as it would wipe the record kind set next. It also leaves the
    // unused slots without a year.
    nullen(e);
    e.Datensatzart = 'E';
    long long i = 0;
    for (const auto& [jahr, verein, titel] : eintraege) {
        // The slots count from 1, hence the increment before the access.
        TTrainerErfolg& s = e.Erfolge[++i];
        s.Jahr = jahr;
        s.VereinsNummer = verein;
        for (const int t : titel) s.Titel[t] = 1;
    }
    return e;
}

// Returns the set kinds in ascending order, so the expected lists must be ascending too.
std::vector<int> gesetzt(const TTitelFlags& flags) {
    std::vector<int> t;
    for (int i = 0; i < trainertitel::Anzahl; ++i) {
        if (flags[static_cast<std::size_t>(i)]) t.push_back(i);
    }
    return t;
}

TEST(TitelSaison, TitlesGoToTheSeasonTheirKindAndTheSeasonNameTell) {
    // Every title kind once, in 1997 at club 7; a Meister at another club and one abroad.
    std::vector<int> alle;
    // All kinds go in, also those that neither list below names, such as VizeWeltmeister; no
    // season may take these.
    for (int i = 0; i < trainertitel::Anzahl; ++i) alle.push_back(i);
    const TTrainerErfolge e =
        erfolge({{"1997", 7, alle}, {"1997", 8, {trainertitel::Meister}}, {"1997", 0, {trainertitel::Meister}}});
    const std::vector<int> zweitesJahr{
        trainertitel::Meister,       trainertitel::Pokalsieger,        trainertitel::ChampionsLeague,
        trainertitel::UEFACup,       trainertitel::Landesmeisterpokal, trainertitel::Pokalsiegerpokal,
        trainertitel::Europameister, trainertitel::Weltmeister,        trainertitel::EuropaLeague};
    const std::vector<int> erstesJahr{trainertitel::Ligapokal, trainertitel::Supercup, trainertitel::Weltpokal};
    std::vector<int> beide = erstesJahr;
    beide.insert(beide.end(), zweitesJahr.begin(), zweitesJahr.end());
    // Sorted because gesetzt returns ascending kinds, while the two lists were simply joined.
    std::sort(beide.begin(), beide.end());
    struct Fall {
        const char* saison;
        std::uint16_t verein;
        std::vector<int> erwartet;
    };
    // All titles are from 1997, so the season name alone decides. It is the second year of
    // 1996/97, which gets one group, and the first year of 1997/98, which gets the other. The
    // one-year season 1997 gets both groups. Names without a readable year get none.
    const Fall faelle[] = {
        {"1996/97",
         7,
         {trainertitel::Meister, trainertitel::Pokalsieger, trainertitel::ChampionsLeague, trainertitel::UEFACup,
          trainertitel::Landesmeisterpokal, trainertitel::Pokalsiegerpokal, trainertitel::Europameister,
          trainertitel::Weltmeister, trainertitel::EuropaLeague}},
        {"1997/98", 7, {trainertitel::Ligapokal, trainertitel::Supercup, trainertitel::Weltpokal}},
        {"1997", 7, beide},
        {"1998", 7, {}},
        {"1995/96", 7, {}},
        {"1996/97", 8, {trainertitel::Meister}},
        {"1996/97", 0, {}},  // no club: no title, not even one won abroad
        {"", 7, {}},
        {"abcd/ef", 7, {}},
    };
    for (const Fall& f : faelle) {
        // Fresh flags for every case, because the function only adds to what is already set.
        TTitelFlags flags{};
        UebernimmTitelDerSaison(e, f.verein, QString::fromLatin1(f.saison), flags);
        EXPECT_EQ(gesetzt(flags), f.erwartet) << f.saison << " club " << f.verein;
    }
}

TEST(TitelSaison, TheSeasonInMemoryDoesNotDecide) {
    // The row's season decides, whatever season record was loaded last.
    const TTrainerErfolge e = erfolge({{"1997", 7, {trainertitel::Meister, trainertitel::Ligapokal}}});
    // Each round loads a different season, one of them empty, and expects the same two results. If
    // the function read the global record, the results would change with it.
    for (const char* geladen : {"1996/97", "1997", ""}) {
        SaisonDaten.Saison = geladen;
        TTitelFlags zweiJahre{};
        UebernimmTitelDerSaison(e, 7, QStringLiteral("1996/97"), zweiJahre);
        EXPECT_EQ(gesetzt(zweiJahre), std::vector<int>{trainertitel::Meister}) << geladen;
        TTitelFlags kalender{};
        UebernimmTitelDerSaison(e, 7, QStringLiteral("1997"), kalender);
        EXPECT_EQ(gesetzt(kalender), (std::vector<int>{trainertitel::Meister, trainertitel::Ligapokal})) << geladen;
    }
    // The season record is global, so it is emptied again for the tests that follow.
    SaisonDaten.Saison = "";
}

TEST(TitelSaison, FlagsAlreadySetStaySetAndFreeSlotsAreSkipped) {
    // The first slot has a club and a title but no year, which makes it a free slot. The search
    // must pass over it and still reach the slot behind it.
    const TTrainerErfolge e = erfolge({{"", 7, {trainertitel::Pokalsieger}}, {"1997", 7, {trainertitel::Meister}}});
    TTitelFlags flags{};
    // Set beforehand, and not among the titles in e, so it can only be in the result if the
    // function keeps existing flags.
    flags[trainertitel::UEFACup] = 1;
    UebernimmTitelDerSaison(e, 7, QStringLiteral("1996/97"), flags);
    EXPECT_EQ(gesetzt(flags), (std::vector<int>{trainertitel::Meister, trainertitel::UEFACup}));
}

TEST(TitelSaison, ANationalPostTakesTheEuropeanAndWorldTitlesOfItsYearAtAnyClub) {
    // Both 1996 entries count, although one has club 0 and the other club 9. Their VizeWeltmeister
    // and Meister are not taken, since only the European and the world title belong to a national
    // post.
    const TTrainerErfolge e = erfolge({{"1996", 0, {trainertitel::Europameister, trainertitel::VizeWeltmeister}},
                                       {"1996", 9, {trainertitel::Weltmeister, trainertitel::Meister}},
                                       {"1998", 0, {trainertitel::Weltmeister}}});
    TTitelFlags jahr1996{};
    UebernimmTitelDesJahres(e, 1996, jahr1996);
    EXPECT_EQ(gesetzt(jahr1996), (std::vector<int>{trainertitel::Europameister, trainertitel::Weltmeister}));
    TTitelFlags jahr1997{};
    // 1997 lies between the two years with entries, so a year off by one in either direction would
    // show up here.
    UebernimmTitelDesJahres(e, 1997, jahr1997);
    EXPECT_TRUE(gesetzt(jahr1997).empty());
}

TEST(TitelSaison, TheChampionsListPlacesATitleYearByTheSeasonInMemory) {
    // Unlike UebernimmTitelDerSaison, this function does depend on the loaded season, so it must
    // be set before each call. With a two-year season loaded, 1995 is taken as the second year and
    // gives 1994/95; with a one-year season it stays 1995.
    SaisonDaten.Saison = "1994/95";
    EXPECT_EQ(TitelSaison(QStringLiteral("1995")), QStringLiteral("1994/95"));
    SaisonDaten.Saison = "1995";
    EXPECT_EQ(TitelSaison(QStringLiteral("1995")), QStringLiteral("1995"));
    SaisonDaten.Saison = "";
}

}  // namespace
