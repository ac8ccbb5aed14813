#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "SpielDetailBau.h"
#include "core/KaderStatistik.h"

namespace {

using bau::Zaehler;

struct Eintrag {
    char status;
    std::uint16_t verein;
    std::uint16_t spieler;
    Zaehler liga;
    Zaehler relegation;
};

class KaderStatistikTest : public SaisonTestVerzeichnis {
protected:
    void SetUp() override {
        SaisonTestVerzeichnis::SetUp();
        SaisonDaten.AuswechslungenProSpiel = 3;
        ClearKader();
        bau::leereDetails();
    }

    void setzeKader(const std::vector<Eintrag>& eintraege) {
        long long i = 0;
        for (const Eintrag& e : eintraege) {
            Kader[++i] = satzAus<TKaderEintrag>(bau::kaderSatz(e.status, e.verein, e.spieler, e.liga, e.relegation));
        }
    }

    // The entry of the player at the club, as bytes; empty when there is none.
    QByteArray eintragVon(std::uint16_t verein, std::uint16_t spieler) const {
        for (const TKaderEintrag& k : Kader) {
            if (k.VereinsNummer == verein && k.SpielerNummer == spieler) return bytesVon(k);
        }
        return {};
    }

    // Home club 7 against away club 9, with every kind of detail that the squad counters see.
    static void spielDetails() {
        bau::aufstellung(1, 7, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 14});
        bau::aufstellung(2, 9, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
        bau::wechsel(1, 1, 7, 2, 12);
        bau::wechsel(1, 2, 7, 12, 15);
        bau::wechsel(1, 4, 7, 4, 13);  // beyond the season's three substitutions
        bau::wechsel(2, 1, 9, 22, 32);
        bau::ereignis(1, 1, 'T', 7, 1, 3);
        bau::ereignis(1, 2, 'T', 7, 1, 1);
        bau::ereignis(1, 3, 'T', 7, 2, 99);
        bau::ereignis(1, 4, 'T', 9, 21, 6);
        bau::ereignis(2, 1, 'V', 7, 1, 3);
        bau::ereignis(2, 2, 'V', 7, 2, 2);
        bau::ereignis(2, 3, 'V', 9, 21, 1);
        bau::ereignis(2, 4, 'V', 9, 22, 4);
        bau::fehlelfmeter(1, 9, 21);
        bau::fehlelfmeter(3, 7, 3);
    }
};

// Counter order: games, off, on, goals, own goals, penalty goals, missed, yellow, yellow-red, red.
const Zaehler vorher{4, 1, 0, 2, 0, 0, 0, 1, 0, 0};

TEST_F(KaderStatistikTest, PlusCountsEveryDetailOfTheClubsAndMinusTakesItBack) {
    setzeKader({{'A', 9, 21, vorher, vorher},
                {'A', 7, 1, vorher, vorher},
                {'A', 7, 2, {}, {}},
                {'T', 7, 3, {}, {}},
                {'A', 9, 22, {}, {}},
                {'A', 5, 1, vorher, {}},
                {'A', 7, 12, {}, {}},
                {'A', 7, 13, {}, {}},
                {'A', 7, 15, {}, {}},
                {'A', 9, 32, {}, {}}});
    spielDetails();
    std::map<std::pair<int, int>, QByteArray> anfang;
    for (const TKaderEintrag& k : Kader) anfang[{k.VereinsNummer, k.SpielerNummer}] = bytesVon(k);

    AktualisiereKaderStatistik("PLUS", 1, 7, 9);

    const struct {
        std::uint16_t verein, spieler;
        char status;
        Zaehler liga, relegation;
    } erwartet[] = {
        {7, 1, 'A', {5, 1, 0, 4, 0, 1, 0, 2, 0, 0}, vorher},  // penalty and shot, yellow
        {7, 2, 'A', {1, 1, 0, 0, 1, 0, 0, 0, 1, 0}, {}},      // off for 12, own goal, yellow-red
        {7, 3, 'T', {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}, {}},      // a left player keeps his entry's counters
        {7, 12, 'A', {1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {}},     // came on and went off again
        {7, 13, 'A', {}, {}},                                 // fourth substitution is not in use
        {7, 15, 'A', {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {}},
        {9, 21, 'A', {5, 1, 0, 3, 0, 0, 1, 1, 0, 1}, vorher},  // header, missed penalty, red card
        {9, 22, 'A', {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {}},      // a time penalty counts nothing
        {9, 32, 'A', {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, {}},
        {5, 1, 'A', vorher, {}},  // same player at another club
    };
    for (const auto& e : erwartet) {
        SCOPED_TRACE(testing::Message() << "club " << e.verein << " player " << e.spieler);
        EXPECT_EQ(eintragVon(e.verein, e.spieler), bau::kaderSatz(e.status, e.verein, e.spieler, e.liga, e.relegation));
    }

    AktualisiereKaderStatistik("MINUS", 1, 7, 9);
    for (const TKaderEintrag& k : Kader) {
        if (k.KaderStatus == ' ') continue;
        EXPECT_EQ(bytesVon(k), (anfang[{k.VereinsNummer, k.SpielerNummer}]))
            << "club " << k.VereinsNummer << " player " << k.SpielerNummer;
    }
}

TEST_F(KaderStatistikTest, ModeTextAndCounterGroupChooseWhatChanges) {
    const Zaehler einSpiel{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* modus;
        int gruppe;
        Zaehler liga, relegation;
    } faelle[] = {
        {"PLUS", 1, einSpiel, {}}, {"PLUS", 2, {}, einSpiel}, {"MINUS", 1, {}, {}},  // nothing below 0
        {"plus", 1, {}, {}},       {"", 2, {}, {}},           {"PLUS", 3, {}, {}},  {"PLUS", 0, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.modus) + " group " + std::to_string(f.gruppe));
        ClearKader();
        setzeKader({{'A', 7, 1, {}, {}}});
        bau::aufstellung(1, 7, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        AktualisiereKaderStatistik(f.modus, f.gruppe, 7, 9);
        EXPECT_EQ(eintragVon(7, 1), bau::kaderSatz('A', 7, 1, f.liga, f.relegation));
    }
}

TEST_F(KaderStatistikTest, ClubZeroAndClubsWithoutEntriesChangeNothing) {
    setzeKader({{'A', 7, 1, {}, {}}, {'A', 9, 21, {}, {}}});
    spielDetails();
    AktualisiereKaderStatistik("PLUS", 1, 0, 4);
    EXPECT_EQ(eintragVon(7, 1), bau::kaderSatz('A', 7, 1));
    EXPECT_EQ(eintragVon(9, 21), bau::kaderSatz('A', 9, 21));
}

// A relegation match of club 7 of the open league at home against club 7 of another league,
// whose players carry numbers of the home squad too (each league numbers its own players): only
// the home side's records and events count for the home squad, the away side's for nobody here.
TEST_F(KaderStatistikTest, ClubsOfTwoLeaguesUnderOneNumberCountTheirOwnSideAlone) {
    for (const bool mitPlaetzen : {true, false}) {
        SCOPED_TRACE(mitPlaetzen ? "records with pitch tags" : "records without tags, home first");
        ClearKader();
        bau::leereDetails();
        setzeKader({{'A', 7, 1, {}, {}}, {'A', 7, 2, {}, {}}, {'A', 7, 3, {}, {}}, {'A', 7, 4, {}, {}}});
        bau::aufstellung(1, 7, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        bau::aufstellung(2, 7, {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        bau::wechsel(2, 1, 7, 3, 4);
        if (mitPlaetzen) {
            Aufstellungen[1].Aufstellung.Positionen[1] = 1;
            Aufstellungen[1].Aufstellung.Positionen[2] = 5;
            Aufstellungen[2].Aufstellung.Positionen[1] = 101;
            Aufstellungen[2].Aufstellung.Positionen[2] = 105;
            Auswechslungen[2].Auswechslung.PositionenRaus[1] = 105;
        }
        bau::ereignis(1, 1, 'T', 7, 3, 1);  // away player 3
        bau::ereignis(1, 2, 'T', 7, 1, 1);  // home player 1
        bau::ereignis(2, 1, 'V', 7, 4, 3);  // away player 4, who came on
        bau::fehlelfmeter(1, 7, 3);
        AktualisiereKaderStatistik("PLUS", 2, 7, 7, {true, false});
        EXPECT_EQ(eintragVon(7, 1), bau::kaderSatz('A', 7, 1, {}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(eintragVon(7, 2), bau::kaderSatz('A', 7, 2, {}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
            << "a number on both sides counts once, for the home side";
        EXPECT_EQ(eintragVon(7, 3), bau::kaderSatz('A', 7, 3));
        EXPECT_EQ(eintragVon(7, 4), bau::kaderSatz('A', 7, 4));
    }
}

TEST_F(KaderStatistikTest, SortsTheUsedEntriesByClubAlsoWhenItCountsNothing) {
    setzeKader({{'A', 9, 21, {}, {}}, {'D', 3, 40, {}, {}}, {'A', 7, 1, {}, {}}, {'G', 5, 30, {}, {}}});
    AktualisiereKaderStatistik("PLUS", 0, 7, 9);
    std::vector<std::uint16_t> vereine;
    for (long long i = 1; i <= 4; ++i) vereine.push_back(Kader[i].VereinsNummer);
    EXPECT_EQ(vereine, (std::vector<std::uint16_t>{3, 5, 7, 9}));
    EXPECT_EQ(Kader[5].KaderStatus, ' ');
}

// The matches of a season in a row, as the statistics rebuild books them, leave the squad byte
// for byte as booking every match on its own does: also with unused entries among the used ones
// (the sorted part then ends before the last used entry), a player twice at one club, entries
// without a player, other counter groups and mode texts, and a club in no entry.
// Every place of the details that can name a player for a club names another one: the most
// players a match can give changes to, their numbers spread over the whole range.
TEST_F(KaderStatistikTest, AClubWithEveryPlaceOfTheDetailsTakenCountsEachPlayer) {
    std::vector<std::uint16_t> nummern{1, 2, 0xFFFE};
    std::mt19937 zufall(7);
    while (nummern.size() < 109) {
        const auto n = static_cast<std::uint16_t>(std::uniform_int_distribution<int>(1, 0xFFFE)(zufall));
        if (std::find(nummern.begin(), nummern.end(), n) == nummern.end()) nummern.push_back(n);
    }
    const auto spieler = [&nummern](std::size_t von, std::size_t anzahl) {
        return std::vector<std::uint16_t>(nummern.begin() + static_cast<std::ptrdiff_t>(von),
                                          nummern.begin() + static_cast<std::ptrdiff_t>(von + anzahl));
    };
    // Club 7 in both line-ups (players 0 to 21), six substitutions (off 0 to 5, on 22 to 27),
    // 35 goals (28 to 62), 40 yellow cards (63 to 102), six missed penalties (103 to 108).
    const auto details = [&] {
        bau::leereDetails();
        const std::vector<std::uint16_t> heim = spieler(0, 11);
        const std::vector<std::uint16_t> gast = spieler(11, 11);
        bau::aufstellung(1, 7, {heim[0], heim[1], heim[2], heim[3], heim[4], heim[5], heim[6], heim[7], heim[8], heim[9], heim[10]});
        bau::aufstellung(2, 7, {gast[0], gast[1], gast[2], gast[3], gast[4], gast[5], gast[6], gast[7], gast[8], gast[9], gast[10]});
        for (int k = 1; k <= 3; ++k) {
            bau::wechsel(1, k, 7, nummern[k - 1], nummern[21 + k]);
            bau::wechsel(2, k, 7, nummern[2 + k], nummern[24 + k]);
        }
        for (std::size_t i = 0; i < 75; ++i) {
            const bool tor = i < 35;
            bau::ereignis(static_cast<int>(i / 5 + 1), static_cast<int>(i % 5 + 1), tor ? 'T' : 'V', 7, nummern[28 + i],
                          tor ? 1 : 3);
        }
        for (int k = 1; k <= 6; ++k) bau::fehlelfmeter(k, 7, nummern[102 + k]);
    };
    // What the match adds to each player's counters.
    std::vector<Zaehler> erwartet(nummern.size());
    for (std::size_t i = 0; i < nummern.size(); ++i) {
        Zaehler& z = erwartet[i];
        if (i < 22) z[0] = 1;
        if (i < 6) z[1] = 1;
        if (i >= 22 && i < 28) z[0] = z[2] = 1;
        if (i >= 28 && i < 63) z[3] = 1;
        if (i >= 63 && i < 103) z[7] = 1;
        if (i >= 103) z[6] = 1;
    }
    const auto pruefe = [&] {
        for (std::size_t i = 0; i < nummern.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "player " << nummern[i]);
            EXPECT_EQ(eintragVon(7, nummern[i]), bau::kaderSatz('A', 7, nummern[i], erwartet[i]));
        }
    };
    SaisonDaten.AuswechslungenProSpiel = 3;
    std::vector<Eintrag> kader;
    for (const std::uint16_t n : nummern) kader.push_back({'A', 7, n, {}, {}});
    setzeKader(kader);
    details();
    AktualisiereKaderStatistik("PLUS", 1, 7, 9);
    pruefe();

    ClearKader();
    setzeKader(kader);
    KaderStatistikFolge folge;
    folge.aktualisiere("PLUS", 1, 7, 9);
    pruefe();
}

TEST_F(KaderStatistikTest, TwoClubsOfTheSameNumberInTwoLeaguesCountEachItsOwnSide) {
    // A relegation match of club 7 at home against the other league's club 7, whose players
    // 21 and 22 carry numbers of this club's squad too. Only this league's side is booked.
    setzeKader({{'A', 7, 1, {}, {}}, {'A', 7, 2, {}, {}}, {'A', 7, 21, {}, {}}, {'A', 7, 22, {}, {}}});
    bau::aufstellung(1, 7, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 14});
    bau::aufstellung(2, 7, {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31});
    bau::wechsel(2, 1, 7, 23, 2);  // the other side's player 2 comes on
    bau::ereignis(1, 1, 'T', 7, 21, 1);
    Ereignisse[1].Ereignis.Eintrag[1].GastTore = 1;  // 0:1, the away side's goal
    bau::ereignis(1, 2, 'T', 7, 1, 6);
    Ereignisse[1].Ereignis.Eintrag[2].HeimTore = 1;  // 1:1
    Ereignisse[1].Ereignis.Eintrag[2].GastTore = 1;
    bau::ereignis(2, 1, 'V', 7, 22, 3);  // named by the away side alone
    bau::ereignis(2, 2, 'V', 7, 2, 3);   // named by both sides: the club's side
    bau::fehlelfmeter(4, 7, 21);

    AktualisiereKaderStatistik("PLUS", 2, 7, 7, {true, false});
    EXPECT_EQ(eintragVon(7, 1), bau::kaderSatz('A', 7, 1, {}, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(eintragVon(7, 2), bau::kaderSatz('A', 7, 2, {}, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_EQ(eintragVon(7, 21), bau::kaderSatz('A', 7, 21)) << "the other side's goal and missed penalty";
    EXPECT_EQ(eintragVon(7, 22), bau::kaderSatz('A', 7, 22)) << "the other side's card";

    // The away side's club of this league the same way; without the flag every record of the
    // number counts for the club, as in a match within one league.
    ClearKader();
    setzeKader({{'A', 7, 21, {}, {}}, {'A', 7, 1, {}, {}}});
    AktualisiereKaderStatistik("PLUS", 2, 7, 7, {false, true});
    EXPECT_EQ(eintragVon(7, 21), bau::kaderSatz('A', 7, 21, {}, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(eintragVon(7, 1), bau::kaderSatz('A', 7, 1));
    AktualisiereKaderStatistik("PLUS", 1, 0, 7);
    EXPECT_EQ(eintragVon(7, 1), bau::kaderSatz('A', 7, 1, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0}, {}));
}

TEST_F(KaderStatistikTest, ASeasonInARowBooksAsEveryMatchOnItsOwn) {
    struct Spiel {
        const char* modus;
        int gruppe;
        std::uint16_t heim, gast;
        int details;  // 0 none, 1 spielDetails, 2 club 9 with the same player twice and a missed penalty
    };
    struct Fall {
        const char* name;
        std::array<Eintrag, 9> kader;  // status blank: an unused entry
    };
    // The one club on both sides (a damaged fixture) counts on each.
    const std::array<Spiel, 8> spiele{{{"PLUS", 1, 7, 9, 1},
                                       {"PLUS", 1, 9, 5, 2},
                                       {"PLUS", 2, 7, 9, 1},
                                       {"MINUS", 1, 7, 9, 1},
                                       {"plus", 1, 7, 9, 1},
                                       {"PLUS", 3, 9, 7, 2},
                                       {"PLUS", 1, 4, 0, 0},
                                       {"PLUS", 1, 9, 9, 2}}};
    const std::array<Fall, 3> faelle{{
        {"unsorted",
         {{{'A', 9, 21, vorher, {}},
           {'A', 7, 1, {}, vorher},
           {'A', 5, 21, {}, {}},
           {'T', 7, 3, {}, {}},
           {'A', 9, 22, {}, {}},
           {'A', 7, 12, {}, {}},
           {'A', 9, 32, {}, {}},
           {'A', 7, 2, {}, {}},
           {'A', 7, 15, {}, {}}}}},
        {"unused entries among the used ones",
         {{{'A', 9, 21, {}, {}},
           {' ', 0, 0, {}, {}},
           {'A', 7, 1, {}, {}},
           {' ', 0, 0, {}, {}},
           {'A', 7, 2, {}, {}},
           {'A', 9, 22, {}, {}},
           {'A', 5, 1, {}, {}},
           {'A', 7, 12, {}, {}},
           {'A', 9, 23, {}, {}}}}},
        {"a player twice at a club and entries without a player",
         {{{'A', 9, 21, {}, {}},
           {'T', 9, 21, vorher, {}},
           {'A', 9, 0, {}, {}},
           {'A', 7, 1, {}, {}},
           {'A', 7, 0, vorher, {}},
           {'G', 7, 1, {}, {}},
           {'A', 9, 22, {}, {}},
           {'A', 7, 2, {}, {}},
           {'A', 5, 2, {}, {}}}}},
    }};
    const auto ladeDetails = [](int art) {
        bau::leereDetails();
        if (art == 1) spielDetails();
        if (art == 2) {
            bau::aufstellung(2, 9, {21, 22, 21, 23, 0, 0, 0, 0, 0, 0, 0});
            bau::ereignis(1, 1, 'T', 9, 21, 1);
            bau::fehlelfmeter(1, 9, 22);
        }
    };
    const auto kaderBytes = [] {
        QByteArray bytes;
        for (const TKaderEintrag& k : Kader) bytes.append(bytesVon(k));
        return bytes;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ClearKader();
        long long i = 0;
        for (const Eintrag& e : f.kader) {
            ++i;
            if (e.status == ' ') continue;
            Kader[i] = satzAus<TKaderEintrag>(bau::kaderSatz(e.status, e.verein, e.spieler, e.liga, e.relegation));
        }
        const auto anfang = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
        std::vector<QByteArray> einzeln;
        for (const Spiel& s : spiele) {
            ladeDetails(s.details);
            AktualisiereKaderStatistik(s.modus, s.gruppe, s.heim, s.gast);
            einzeln.push_back(kaderBytes());
        }
        EXPECT_NE(einzeln.front(), einzeln.back());
        Kader = *anfang;
        KaderStatistikFolge folge;
        for (std::size_t k = 0; k < spiele.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "match " << k + 1);
            ladeDetails(spiele[k].details);
            folge.aktualisiere(spiele[k].modus, spiele[k].gruppe, spiele[k].heim, spiele[k].gast);
            EXPECT_EQ(kaderBytes(), einzeln[k]);
        }
    }
}

}  // namespace
