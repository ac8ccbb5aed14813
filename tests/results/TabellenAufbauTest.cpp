// Building a table of a kind over its range: start values, brought-forward matches, the table
// before the last matchday, both halves of the season; and the page's table with arrows and
// colours.

#include "TabellenSaison.h"
#include "results/SpieltagBemerkungen.h"

namespace {

using namespace tabellentest;
using Text = std::vector<std::string>;

// Gives the tests a way to build a table of a kind, together with the table before it and the
// matches of the matchday. `TabellenQuellen` is made anew in each call, so nothing it gathered is
// carried over when a test changes the season between calls.
class Aufbau : public TabellenSaison {
protected:
    TTabellenStand baue(Tabellenart art, int spieltag) {
        TabellenQuellen quellen;
        return TSpieltagTabelleNeu::BaueTabelle(art, spieltag, quellen);
    }
};

TEST_F(Aufbau, StartValuesGoToTheRowOfTheirClub) {
    vereine({{1, "A"}, {2, "B"}, {3, "C"}});
    status(3, 'R');
    SaisonDaten.AnzahlSpieltage = 4;
    SaisonDaten.AktuellerSpieltag = 1;
    spiel(1, 1, 101, 1, 2, 1, 0);
    // The start table lists C before A; its fourth entry lies beyond the three clubs.
    starttabelle({startzeile(3, 10, 5, 3, 2, 15, 10), startzeile(1, 10, 7, 1, 2, 20, 8),
                  startzeile(0, 0, 0, 0, 0, 0, 0), startzeile(2, 9, 9, 0, 0, 30, 0), startzeile(0, 0, 0, 0, 0, 0, 0),
                  startzeile(0, 0, 0, 0, 0, 0, 0)});
    struct Fall {
        const char* system;
        Text erwartet;
    };
    // A starts with 10 matches, 7-1-2 and 20:8. The 1:0 win makes 11, 8-1-2 and 21:8; under "210"
    // the points go from 2 * 7 + 1 = 15 to 17, under "310" from 22 to 25. B's entry is ignored, so
    // B shows just its defeat.
    const Fall faelle[] = {
        {"210", {"A 11 8-1-2 21:8 17:5", "C 10 5-3-2 15:10 13:7", "B 1 0-0-1 0:1 0:2"}},
        {"310", {"A 11 8-1-2 21:8 25:0", "C 10 5-3-2 15:10 18:0", "B 1 0-0-1 0:1 0:0"}},
    };
    for (const Fall& f : faelle) {
        SaisonDaten.Punktesystem.set(f.system);
        const TTabellenStand stand = baue(Tabellenart::Standard, 1);
        ASSERT_EQ(stand.Vereine, 3);
        EXPECT_EQ(tabellenText(stand.Tabelle), f.erwartet) << f.system;
        const TTabellenZeile& c = stand.Tabelle[2];
        EXPECT_EQ(c.VereinsNummer, 3);
        EXPECT_EQ(c.Zurueckgezogen, 1);
        EXPECT_EQ(c.Tordifferenz, 5);  // from the start values, though C has not played yet
        EXPECT_EQ(stand.Tabelle[1].Zurueckgezogen, 0);
        // The table before matchday 1 holds the start values alone.
        EXPECT_EQ(zeilenText(stand.Vortabelle[1]), f.system == std::string("210") ? "A 10 7-1-2 20:8 15:5"
                                                                                   : "A 10 7-1-2 20:8 22:7");
    }
}

TEST_F(Aufbau, WithoutAStartTableTheRowsStartEmpty) {
    vereine({{1, "A"}, {2, "B"}});
    SaisonDaten.AktuellerSpieltag = 1;
    spiel(1, 1, 101, 2, 1, 0, 2);
    EXPECT_EQ(tabellenText(baue(Tabellenart::Standard, 1).Tabelle), (Text{"A 1 1-0-0 2:0 3:0", "B 1 0-0-1 0:2 0:0"}));
}

// Clubs A to D, six matchdays, the current one the second; matchday 4 holds a match played
// in advance.
class Vorgezogen : public Aufbau {
protected:
    void SetUp() override {
        Aufbau::SetUp();
        vereine({{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}});
        SaisonDaten.AnzahlSpieltage = 6;
        SaisonDaten.AktuellerSpieltag = 2;
        spiel(1, 1, 101, 1, 2, 1, 0);
        spiel(1, 2, 102, 3, 4, 0, 0);
        spiel(2, 1, 201, 1, 3, 2, 0);
        spiel(2, 2, 202, 2, 4, 1, 1);
        spiel(3, 1, 301, 1, 4, 0, 0, 0);
        spiel(3, 2, 302, 2, 3, 0, 0, 0);
        spiel(4, 1, 401, 1, 2, 0, 0, 0);
        // The match played in advance: matchday 4 lies behind the current matchday 2. C's 3:0 and
        // D's 0:3 show below which tables include it.
        spiel(4, 2, 402, 3, 4, 3, 0);
    }
};

TEST_F(Vorgezogen, AtTheCurrentMatchdayMatchesPlayedInAdvanceCount) {
    const TTabellenStand stand = baue(Tabellenart::Standard, 2);
    EXPECT_EQ(stand.Bereich.ErsterSpieltag, 1);
    EXPECT_EQ(stand.Bereich.LetzterSpieltag, 2);
    EXPECT_EQ(stand.Bereich.Erweiterungsende, 6);
    // C has 0:0, 0:2 and the 3:0 played in advance, thus 3 matches, 3:2 goals and 4 points.
    EXPECT_EQ(tabellenText(stand.Tabelle),
              (Text{"A 2 2-0-0 3:0 6:0", "C 3 1-1-1 3:2 4:0", "D 3 0-2-1 1:4 2:0", "B 2 0-1-1 1:2 1:0"}));
    // The table before matchday 2 also takes the match of matchday 4, so C leads there with 0:0
    // and 3:0.
    EXPECT_EQ(tabellenText(stand.Vortabelle),
              (Text{"C 2 1-1-0 3:0 4:0", "A 1 1-0-0 1:0 3:0", "D 2 0-1-1 0:3 1:0", "B 1 0-0-1 0:1 0:0"}));
    EXPECT_EQ(stand.AnzahlSpiele, 2);
    EXPECT_EQ(stand.Spiele[1].SpielNummer, 201);
}

TEST_F(Vorgezogen, BeforeTheCurrentMatchdayTheyDoNot) {
    const TTabellenStand stand = baue(Tabellenart::Standard, 1);
    // Matchday 1 lies before the current one, so C and D have just their 0:0; "=" marks D as
    // sharing the rank above it.
    EXPECT_EQ(tabellenText(stand.Tabelle),
              (Text{"A 1 1-0-0 1:0 3:0", "C 1 0-1-0 0:0 1:0", "=D 1 0-1-0 0:0 1:0", "B 1 0-0-1 0:1 0:0"}));
    EXPECT_EQ(tabellenText(stand.Vortabelle),
              (Text{"A 0 0-0-0 0:0 0:0", "=B 0 0-0-0 0:0 0:0", "=C 0 0-0-0 0:0 0:0", "=D 0 0-0-0 0:0 0:0"}));
    EXPECT_EQ(stand.Spiele[1].SpielNummer, 101);
}

TEST_F(Vorgezogen, TheFirstHalfNeverTakesThem) {
    // The matchday passed is 0, because a half takes its range from the current matchday: here it
    // is 1 to 2, and the 3:0 of matchday 4 stays out.
    const TTabellenStand stand = baue(Tabellenart::Vorrunde, 0);
    EXPECT_EQ(stand.Bereich.LetzterSpieltag, 2);
    EXPECT_EQ(tabellenText(stand.Tabelle),
              (Text{"A 2 2-0-0 3:0 6:0", "D 2 0-2-0 1:1 2:0", "B 2 0-1-1 1:2 1:0", "C 2 0-1-1 0:2 1:0"}));
}

TEST_F(Aufbau, BothHalvesOfASeasonWithAnOddNumberOfClubs) {
    vereine({{1, "A"}, {2, "B"}, {3, "C"}});
    // Two matches per matchday, so that the slot with C's bye is within the limit.
    SaisonDaten.SpieleProSpieltag = 2;
    SaisonDaten.AnzahlSpieltage = 6;
    SaisonDaten.AktuellerSpieltag = 5;
    spiel(1, 1, 101, 1, 2, 1, 0);
    spiel(1, 2, 102, 3, 0, 0, 0, 0);
    spiel(2, 1, 201, 3, 1, 2, 0);
    spiel(3, 1, 301, 2, 3, 0, 0);
    spiel(4, 1, 401, 2, 1, 3, 0);
    spiel(5, 1, 501, 1, 3, 1, 1);
    spiel(6, 1, 601, 3, 2, 2, 2);
    // Three clubs need three matchdays for a half, as one of them is free each time.
    const TTabellenStand vorrunde = baue(Tabellenart::Vorrunde, 0);
    EXPECT_EQ(vorrunde.Bereich.LetzterSpieltag, 3);
    EXPECT_EQ(tabellenText(vorrunde.Tabelle), (Text{"C 2 1-1-0 2:0 4:0", "A 2 1-0-1 1:2 3:0", "B 2 0-1-1 0:1 1:0"}));
    const TTabellenStand rueckrunde = baue(Tabellenart::Rueckrunde, 0);
    EXPECT_EQ(rueckrunde.Bereich.ErsterSpieltag, 4);
    EXPECT_EQ(rueckrunde.Bereich.LetzterSpieltag, 5);
    // The range ends at matchday 5, yet the played 2:2 of matchday 6 counts: B has 3:0 and 2:2,
    // thus 5:2. The second half takes matches played in advance, unlike the first.
    EXPECT_EQ(tabellenText(rueckrunde.Tabelle), (Text{"B 2 1-1-0 5:2 4:0", "C 2 0-2-0 3:3 2:0", "A 2 0-1-1 1:4 1:0"}));
}

TEST_F(Vorgezogen, ThePagesTableCarriesArrowsColoursAndTheAnnulmentMark) {
    SaisonDaten.SaisonendeModus = 'M';
    SaisonDaten.AnzahlAbsteiger = 1;
    TabellenQuellen quellen;
    // Histories of the season as it is at each call.
    const auto seitenTabelle = [&quellen](int spieltag) {
        TTabellenHistorien historien(quellen);
        return ErstelleSeitenTabelle(historien, Tabellenart::Standard, spieltag, {});
    };
    const TSeitenTabelle seite = seitenTabelle(2);
    const std::vector<TTabellenZeile>& t = seite.Stand.Tabelle;
    EXPECT_EQ(t[1].Name.str(), "A");
    // A rises from place 2 before the matchday to place 1, and C falls from 1 to 2; D and B keep
    // places 3 and 4.
    EXPECT_EQ(t[1].Pfeil, TTrendPfeil::PfeilUp);
    EXPECT_EQ(t[2].Pfeil, TTrendPfeil::PfeilDown);
    EXPECT_EQ(t[3].Pfeil, TTrendPfeil::Punkt);
    EXPECT_EQ(t[4].Pfeil, TTrendPfeil::Punkt);
    // Entry 0 belongs to no place, as with the rows. The first place is Navy, and Rot goes to the
    // last place because `AnzahlAbsteiger` is 1.
    EXPECT_EQ(seite.Farben, (std::vector<Tabellenfarbe>{Tabellenfarbe::Keine, Tabellenfarbe::Navy, Tabellenfarbe::Keine,
                                                        Tabellenfarbe::Keine, Tabellenfarbe::Rot}));
    EXPECT_TRUE(seite.Bemerkungen.Zeilen.empty());
    EXPECT_FALSE(seite.Annulierung);

    Spieltage[2].Paarungen[2].Spielstatus = 2;
    EXPECT_TRUE(seitenTabelle(2).Annulierung);
    const TSeitenTabelle ersterTag = seitenTabelle(1);
    for (int i = 1; i <= 4; ++i) {
        // C and B stand on other places than in the table before, yet the four rows get the
        // neutral mark: ahead of matchday 1 there are no results to compare with.
        EXPECT_EQ(ersterTag.Stand.Tabelle[static_cast<std::size_t>(i)].Pfeil, TTrendPfeil::Punkt);
    }
}

}  // namespace
