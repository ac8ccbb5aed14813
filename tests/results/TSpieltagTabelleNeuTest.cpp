// Loading a matchday for the engine, result texts, the three-day rule and the table ranges.

#include <map>
#include <random>

#include "TabellenSaison.h"

namespace {

using namespace tabellentest;

// Fixture around matchday 5, with nine matches to a matchday and the date 16082003. The tests
// write raw pairings into the season with `spiel`, add kick-offs or rulings, and compare what
// `LadeSpieltag` hands over. Texts, postponement and ranges are tested on hand-made values
// instead.
class Spieltag : public TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        SaisonDaten.SpieleProSpieltag = 9;
        spieltagsDatum(5, "16082003");
    }
};

// Puts slots 1 to 12 into one line, so that a single comparison checks order, dates and kick-offs
// together. A match reads "507@16082003/15:30", one without a kick-off "509@16082003", and an
// empty slot "0@".
std::string reihe(const TSpieltagsSpiele& spiele) {
    std::string text;
    for (int k = 1; k <= 12; ++k) {
        if (k > 1) text += ' ';
        text += std::to_string(spiele[k].SpielNummer) + "@" + spiele[k].Datum.str();
        if (!spiele[k].Anstoss.empty()) text += "/" + spiele[k].Anstoss.str();
    }
    return text;
}

TEST_F(Spieltag, MatchesAreSortedByDateAndKickOffWithAnnulledMatchesByesAndEmptySlotsLast) {
    spiel(5, 1, 501, 1, 2, 0, 0, 0, "16082003");   // 18:30
    spiel(5, 2, 502, 3, 4, 2, 1, 1, "15082003");
    spiel(5, 3, 503, 5, 6, 0, 0, 0, "");           // open, no date yet
    spiel(5, 4, 504, 7, 0, 0, 0, 0, "16082003");   // a bye
    spiel(5, 5, 505, 8, 9, 0, 0, 2, "14082003");   // annulled in the matchday file
    spiel(5, 7, 507, 10, 11, 1, 1, 1, "16082003");  // 15:30
    spiel(5, 8, 508, 12, 13, 3, 0, 1, "");         // played, takes the matchday's date
    spiel(5, 9, 509, 14, 15, 0, 0, 0, "16082003");  // no kick-off recorded
    spiel(5, 10, 510, 16, 17, 0, 0, 0, "01012003");  // beyond the matches of a matchday
    // The first entry of a match with an hour counts; entries of other matches change nothing.
    anstosszeiten({anstoss(501, 5, "18", "30"), anstoss(505, 5, "12", "00"), anstoss(507, 5, "", "00"),
                   anstoss(507, 5, "15", "30"), anstoss(508, 5, "20", "15"), anstoss(501, 5, "20", "00"),
                   anstoss(65535, 5, "11", "00")});

    TSpieltagsSpiele spiele;
    // Slots 1 to 9 are looked at and slot 6 is empty, which leaves eight; match 510 in slot 10 is
    // past the limit of nine.
    EXPECT_EQ(TSpieltagTabelleNeu::LadeSpieltag(5, spiele), 8);
    // Match 503 leads because an empty date compares below a filled one, and 509 leads the 16th
    // for the same reason with its empty kick-off. The annulled 505 and the bye 504 lose their
    // date in the loaded copy, and 505 shows no kick-off although one was recorded.
    EXPECT_EQ(reihe(spiele),
              "503@ 502@15082003 509@16082003 507@16082003/15:30 501@16082003/18:30 508@16082003/20:15 505@ 504@ "
              "0@ 0@ 0@ 0@");
    EXPECT_EQ(Spieltage[5].Paarungen[8].Datum.str(), "16082003");  // completed in memory
    EXPECT_EQ(Spieltage[5].Paarungen[3].Datum.str(), "");           // an open match is left alone
    // Place 1 holds match 503, which has no ruling; -1 says that there is no separate scored
    // result beside the counted one.
    EXPECT_EQ(spiele[1].ErzielteHeimTore, -1);
    EXPECT_EQ(spiele[1].Spieltag, 5);
    EXPECT_EQ(spiele[12].Spieltag, 0);
}

// Compares the loader with a plain rule written out in the test, over 500 random matchdays. The
// kick-offs are drawn once; pairings, status, dates and the number of matches are drawn anew in
// each round.
TEST_F(Spieltag, TheOrderAgreesWithThePlainRuleOnManyMatchdays) {
    std::mt19937 zufall(4711);
    const auto wahl = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(zufall); };
    // One date stands twice among the seven, which makes ties frequent, so that kick-offs and the
    // treatment of equal matches get tested. The seven-character and the blank entry check that
    // odd dates are cut and ordered as text.
    const char* const daten[] = {"", "16082003", "15082003", "1608200", "01012004", "        ", "16082003"};
    std::vector<QByteArray> zeiten;
    std::map<std::uint16_t, std::string> anstossVon;
    const char* const stunden[] = {"15", "18", "9"};
    for (std::uint16_t nr = 1; nr <= 12; ++nr) {
        if (wahl(3) == 0) continue;
        const std::string stunde = stunden[wahl(3)];
        const std::string minute = wahl(2) ? "30" : "00";
        zeiten.push_back(anstoss(nr, 5, stunde, minute));
        // The kick-off is cut to five characters: "15:30 Uhr" gives "15:30", but "9:30 Uhr" gives
        // "9:30 " with a blank at its end. Compared as text, that one comes after "18:00".
        anstossVon[nr] = (stunde + ":" + minute + " Uhr").substr(0, 5);
    }
    anstosszeiten(zeiten);
    // Unlike `substr` alone, which throws when the start lies past the end, this gives an empty
    // piece; empty dates and short keys need that.
    const auto teil = [](const std::string& t, std::size_t von, std::size_t n) {
        return von >= t.size() ? std::string() : t.substr(von, n);
    };
    for (int runde = 0; runde < 500; ++runde) {
        ClearSpieltage();
        spieltagsDatum(5, "16082003");
        SaisonDaten.SpieleProSpieltag = static_cast<std::uint8_t>(1 + wahl(12));
        for (int k = 1; k <= 12; ++k) {
            // Home and away are set to 0 independently. With the away club alone missing, an open
            // match is a bye; with both missing the slot counts as empty, although it still has a
            // match number here.
            const std::uint16_t heim = wahl(5) == 0 ? 0 : static_cast<std::uint16_t>(2 * k);
            const std::uint16_t gast = wahl(4) == 0 ? 0 : static_cast<std::uint16_t>(2 * k + 1);
            spiel(5, k, static_cast<std::uint16_t>(k), heim, gast, 1, 0, static_cast<std::uint8_t>(wahl(3)),
                  daten[wahl(7)]);
        }
        // The plain rule, from the matchday as it is before loading.
        struct Eintrag {
            std::uint16_t nummer;
            std::string schluessel;
            std::string anstoss;
        };
        std::vector<Eintrag> erwartet;
        for (int k = 1; k <= SaisonDaten.SpieleProSpieltag; ++k) {
            const TSpielpaarung& p = Spieltage[5].Paarungen[k];
            std::string datum = p.Datum.str();
            if (p.Spielstatus == 1 && datum.empty()) datum = "16082003";
            // Year, month, day in this order make text order equal to date order: "16082003"
            // becomes "20030816".
            std::string schluessel = teil(datum, 4, 4) + teil(datum, 2, 2) + teil(datum, 0, 2);
            // These special keys begin with 9 and so sort behind the dates used here. The order of
            // the three lines decides when several apply: an annulled slot without clubs ends as
            // "9999999", because the last line overwrites the one before.
            if (p.Spielstatus == 0 && p.HeimVerein != 0 && p.GastVerein == 0) schluessel = "9999998";
            if (p.Spielstatus == 2) schluessel = "9999997";
            if (p.HeimVerein == 0 && p.GastVerein == 0) schluessel = "9999999";
            const std::string zeit =
                p.Spielstatus != 2 && anstossVon.count(p.Spielnummer) ? anstossVon[p.Spielnummer] : "";
            erwartet.push_back({p.Spielnummer, schluessel, zeit});
        }
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            std::size_t beste = i;
            for (std::size_t j = i + 1; j < erwartet.size(); ++j) {
                const Eintrag& a = erwartet[j];
                const Eintrag& b = erwartet[beste];
                // Strictly smaller, so the earlier of two equals is picked. The swap below may
                // still turn equals round: with keys 2a, 2b, 1 the first swap gives 1, 2b, 2a, and
                // the loader is expected to produce the same order.
                if (a.schluessel < b.schluessel || (a.schluessel == b.schluessel && a.anstoss < b.anstoss)) beste = j;
            }
            std::swap(erwartet[i], erwartet[beste]);
        }

        // Loading comes after the expected list is built, because it writes missing dates of
        // played matches into the season, which that list reads.
        TSpieltagsSpiele spiele;
        TSpieltagTabelleNeu::LadeSpieltag(5, spiele);
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            const TTabellenSpiel& s = spiele[i + 1];
            ASSERT_EQ(s.SpielNummer, erwartet[i].nummer) << "round " << runde << ", place " << i + 1;
            ASSERT_EQ(s.Anstoss.str(), erwartet[i].anstoss) << "round " << runde << ", place " << i + 1;
            const std::string& key = erwartet[i].schluessel;
            // The date is cut back out of the key: "20030816" gives "16082003". The
            // seven-character "1608200" has the key "2000816" and comes back as "6812000". The
            // special keys give no date.
            const std::string datum = key > "9999900" ? "" : teil(key, 6, 2) + teil(key, 4, 2) + teil(key, 0, 4);
            ASSERT_EQ(s.Datum.str(), datum) << "round " << runde << ", place " << i + 1;
        }
    }
}

TEST_F(Spieltag, RulingsReplaceTheResultOrCarryTheirMarks) {
    spiel(5, 1, 501, 1, 2, 2, 1, 1, "16082003");
    spiel(5, 2, 502, 3, 4, 1, 0, 1, "16082003");
    spiel(5, 3, 503, 5, 6, 0, 0, 0, "17082003");
    spiel(5, 4, 0, 7, 8, 1, 1, 1, "18082003");  // a match without a number
    // The ruling of kind 11 names no match, but club 6 and matchdays 5 to 5; it reaches match 503
    // through the away club. The deduction of kind 1 names club 7 and has no match number either.
    urteile({{.art = 11, .spieltag = 0, .verein1 = 6, .vonSpieltag = 5, .bisSpieltag = 5},
             {.art = 1, .spieltag = 5, .verein1 = 7, .punktabzug = 1},
             {.art = 2, .spieltag = 5, .verein1 = 1, .verein2 = 2, .spielNummer = 501, .tore1 = 0, .tore2 = 2},
             {.art = 4, .spieltag = 5, .verein1 = 3, .verein2 = 4, .spielNummer = 502, .wertung = "0X"}});
    TSpieltagsSpiele spiele;
    TSpieltagTabelleNeu::LadeSpieltag(5, spiele);

    const TTabellenSpiel& ergebnis = spiele[1];
    EXPECT_EQ(ergebnis.SpielNummer, 501);
    // The ruled 0:2 takes the place of the result, and the scored 2:1 moves to the `Erzielte`
    // fields, so that both can be shown.
    EXPECT_EQ(ergebnis.Urteilsart, 2);
    EXPECT_EQ(ergebnis.HeimTore, 0);
    EXPECT_EQ(ergebnis.GastTore, 2);
    EXPECT_EQ(ergebnis.ErzielteHeimTore, 2);
    EXPECT_EQ(ergebnis.ErzielteGastTore, 1);

    const TTabellenSpiel& punkte = spiele[2];
    EXPECT_EQ(punkte.Urteilsart, 4);
    EXPECT_EQ(std::string(punkte.Wertung, 2), "0X");
    EXPECT_EQ(punkte.HeimTore, 1);  // the goals stay
    EXPECT_EQ(punkte.ErzielteHeimTore, 1);

    // The annulment ruling voids the match of club 6 but leaves its date and place.
    const TTabellenSpiel& annuliert = spiele[3];
    EXPECT_EQ(annuliert.SpielNummer, 503);
    // Status 0 in the season becomes 2 in the loaded match. A match already annulled in the
    // matchday data goes behind the dated ones instead, as the sorting test shows.
    EXPECT_EQ(annuliert.Spielstatus, 2);
    EXPECT_EQ(annuliert.Datum.str(), "17082003");
    EXPECT_EQ(annuliert.Urteilsart, 0);

    // Rulings not about a match (number 0) attach to no slot: not to the match without a
    // number, not to the empty slots.
    for (int k = 4; k <= 12; ++k) EXPECT_EQ(spiele[k].Urteilsart, 0) << k;
    EXPECT_EQ(spiele[4].HeimTore, 1);
}

TEST_F(Spieltag, AMatchdayOutsideTheSeasonLoadsNothing) {
    TSpieltagsSpiele spiele;
    // Leftover content, to show that the slots are reset even when nothing is loaded.
    spiele[3].HeimVerein = 9;
    for (const int tag : {0, 47}) {
        EXPECT_EQ(TSpieltagTabelleNeu::LadeSpieltag(tag, spiele), 0);
        EXPECT_EQ(spiele[3].HeimVerein, 0);
        EXPECT_EQ(spiele[3].ErzielteGastTore, -1);
    }
}

TEST_F(Spieltag, TheClubsFirstPlayedMatchGivesItsDate) {
    spiel(5, 1, 501, 1, 2, 0, 0, 0, "15082003");
    spiel(5, 2, 502, 3, 1, 2, 2, 1, "17082003");
    spiel(5, 3, 503, 4, 5, 1, 0, 1, "");
    // Match 501 of club 1 on the 15th is open and is passed over; 502 on the 17th is played, with
    // the club as guest.
    EXPECT_EQ(TSpieltagTabelleNeu::SpielTextVonVerein(5, 1), QStringLiteral("17082003"));
    EXPECT_EQ(TSpieltagTabelleNeu::SpielTextVonVerein(5, 5), QStringLiteral("16082003"));
    // Club 2 has just an open match on matchday 5, and matchday 6 holds no match; both give an
    // empty text.
    EXPECT_EQ(TSpieltagTabelleNeu::SpielTextVonVerein(5, 2), QString());
    EXPECT_EQ(TSpieltagTabelleNeu::SpielTextVonVerein(6, 1), QString());
}

// Builds a loaded match directly, so that combinations can be tested without going through the
// loader. `heim` and `gast` are the goals that count, `erzHeim` and `erzGast` those scored, with
// -1 for no separate scored result.
TTabellenSpiel einSpiel(std::uint8_t status, std::uint8_t art, int heim, int gast, int erzHeim = -1, int erzGast = -1,
                        const char* wertung = "") {
    TTabellenSpiel s{};
    s.Spieltag = 5;
    s.SpielNummer = 501;
    s.HeimVerein = 1;
    s.GastVerein = 2;
    s.Spielstatus = status;
    s.Urteilsart = art;
    s.HeimTore = static_cast<std::uint8_t>(heim);
    s.GastTore = static_cast<std::uint8_t>(gast);
    s.ErzielteHeimTore = static_cast<std::int16_t>(erzHeim);
    s.ErzielteGastTore = static_cast<std::int16_t>(erzGast);
    for (int i = 0; i < 2 && wertung[i]; ++i) s.Wertung[i] = wertung[i];
    s.Datum.set("16082003");
    return s;
}

TEST_F(Spieltag, ResultTextsForEveryStatusAndRulingInBothOrders) {
    // With 6 as the current matchday, an open match of matchday 5 is overdue and reads "ausgef.",
    // while one of matchday 7 still lies ahead and has no text.
    SaisonDaten.AktuellerSpieltag = 6;
    spieltagsDatum(5, "16082003");
    struct Fall {
        const char* was;
        TTabellenSpiel spiel;
        const char* reihenfolge1;
        const char* reihenfolge2;
    };
    TTabellenSpiel spielfrei = einSpiel(0, 0, 0, 0);
    spielfrei.GastVerein = 0;
    TTabellenSpiel leer{};
    leer.Spieltag = 5;
    TTabellenSpiel verlegt = einSpiel(0, 0, 0, 0);
    verlegt.Datum.set("20082003");
    TTabellenSpiel kuenftig = einSpiel(0, 0, 0, 0);
    kuenftig.Spieltag = 7;
    // Order 1 puts the scored result in brackets before the counted one, order 2 behind it with a
    // blank at the end. The cut at ten characters acts on the whole text: "(10:2) 10:12" becomes
    // "(10:2) 10:", and "annulliert" just fits.
    const Fall faelle[] = {
        {"played", einSpiel(1, 0, 2, 1), "2:1", "2:1 "},
        {"result ruling", einSpiel(1, 2, 0, 2, 2, 1), "(2:1) 0:2", "0:2 (2:1) "},
        {"null points ruling", einSpiel(1, 6, 3, 1, 3, 1), "(3:1) 3:1", "3:1 (3:1) "},
        {"points ruling on a played match", einSpiel(1, 4, 2, 1, 2, 1, "X0"), "(2:1) X:0", "X:0 (2:1) "},
        {"points ruling on an open match", einSpiel(0, 4, 0, 0, 0, 0, "0X"), "0:X", "0:X"},
        {"long texts are cut to ten characters", einSpiel(1, 2, 10, 12, 10, 2), "(10:2) 10:", "10:12 (10:"},
        {"annulled", einSpiel(2, 0, 1, 0), "annulliert", "annulliert"},
        {"annulled with a ruling", einSpiel(2, 2, 1, 0, 1, 0), "annulliert", "annulliert"},
        {"open before the current matchday", einSpiel(0, 0, 0, 0), "ausgef.", "ausgef."},
        {"open with a result ruling is still open", einSpiel(0, 2, 3, 0, 0, 0), "ausgef.", "ausgef."},
        {"postponed", verlegt, "verlegt", "verlegt"},
        {"open after the current matchday", kuenftig, "", ""},
        {"a bye", spielfrei, "", ""},
        {"an empty slot", leer, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(TSpieltagTabelleNeu::ErgebnisText(f.spiel, 1), QString::fromLatin1(f.reihenfolge1));
        EXPECT_EQ(TSpieltagTabelleNeu::ErgebnisText(f.spiel, 2), QString::fromLatin1(f.reihenfolge2));
    }
}

TEST_F(Spieltag, AMatchIsPostponedFromFourDaysAfterItsMatchday) {
    // Matchday 34 is made the last one; its match on 30052004 lies eight days after 22052004 and
    // still does not count as postponed.
    SaisonDaten.AnzahlSpieltage = 34;
    spieltagsDatum(5, "28022004");
    spieltagsDatum(34, "22052004");
    struct Fall {
        int spieltag;
        const char* datum;
        bool verlegt;
    };
    const Fall faelle[] = {
        {5, "02032004", false},   // 3 days later, across the 29th of February
        {5, "03032004", true},    // 4 days
        {5, "28022004", false},   // on the day
        {5, "20022004", false},   // brought forward
        {5, "03.03.2004", true},  // a date of ten characters is read as it stands
        {5, "", false},           // no date of its own
        {5, "31022004", false},   // no calendar date
        {34, "30052004", false},  // the last matchday never
        {35, "30052004", false},  // nor later
    };
    for (const Fall& f : faelle) {
        TTabellenSpiel s{};
        s.Spieltag = static_cast<std::uint8_t>(f.spieltag);
        s.Datum.set(f.datum);
        EXPECT_EQ(TSpieltagTabelleNeu::IstVerlegt(s), f.verlegt) << f.spieltag << " " << f.datum;
    }
}

TEST_F(Spieltag, RangesOfTheTableKinds) {
    struct Fall {
        int vereine;
        int aktuell;
        Tabellenart art;
        TTabellenBereich bereich;
    };
    // A range is the first matchday, the last matchday and the end up to which matches played in
    // advance may count. With 18 clubs a half has 17 matchdays, and with 17 clubs also 17, since
    // one club is free each time. If the season stands at matchday 9, the first half ends there.
    const Fall faelle[] = {
        {18, 20, Tabellenart::Standard, {1, 12, 34}},  {18, 20, Tabellenart::Heim, {1, 20, 34}},
        {18, 20, Tabellenart::Auswaerts, {1, 20, 34}}, {18, 20, Tabellenart::Vorrunde, {1, 17, 17}},
        {18, 20, Tabellenart::Rueckrunde, {18, 20, 34}}, {18, 9, Tabellenart::Vorrunde, {1, 9, 9}},
        {17, 20, Tabellenart::Vorrunde, {1, 17, 17}},  {17, 20, Tabellenart::Rueckrunde, {18, 20, 34}},
    };
    for (const Fall& f : faelle) {
        SaisonDaten.AnzahlVereine = static_cast<std::uint8_t>(f.vereine);
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(f.aktuell);
        // Matchday 12 is asked for throughout, but just the standard table ends there; the other
        // kinds follow `AktuellerSpieltag`.
        const TTabellenBereich b = TSpieltagTabelleNeu::Bereich(f.art, 12);
        EXPECT_EQ(b.ErsterSpieltag, f.bereich.ErsterSpieltag) << f.vereine << " " << int(f.art);
        EXPECT_EQ(b.LetzterSpieltag, f.bereich.LetzterSpieltag) << f.vereine << " " << int(f.art);
        EXPECT_EQ(b.Erweiterungsende, f.bereich.Erweiterungsende) << f.vereine << " " << int(f.art);
    }
}

}  // namespace
