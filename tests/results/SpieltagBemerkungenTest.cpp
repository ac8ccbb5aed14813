// Remark lines under the table, the marks they set, the decider within the league and the
// ruling hint above the result list.

#include "TabellenSaison.h"
#include "results/SpieltagBemerkungen.h"

namespace {

using namespace tabellentest;
using Text = std::vector<std::string>;

// Builds league tables from a small season held in global state and checks the German remark
// lines, the row marks, the exchange of rows after a decider and the hint about a ruling. The
// table tests enter clubs, rulings or matches first, then build through erstelle, which keeps the
// finished table in stand_. After that they compare the returned lines, and marken reads the marks
// back out of stand_, so it describes the latest build only. The hint test at the end needs no
// season and works on a bare array of matches.
class Bemerkungen : public TabellenSaison {
protected:
    // The base set-up runs first and the clubs are entered on top of it. Rulings and matches in
    // the tests refer to these clubs by number, while the expected lines spell out their names.
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "Alemannia Aachen"}, {2, "Borussia"}, {3, "Cottbus"}, {4, "Dresden"}});
    }

    // Builds the table for one kind and matchday, then derives the remarks from that same table
    // and the rulings read through the same sources object. The table goes into the member rather
    // than a local so that marks and row order can be checked after the call.
    TBemerkungen erstelle(Tabellenart art, int spieltag, const std::vector<TRelegationsHauptsatz>& relegation = {}) {
        TabellenQuellen quellen;
        stand_ = TSpieltagTabelleNeu::BaueTabelle(art, spieltag, quellen);
        return ErstelleBemerkungen(stand_, relegation, quellen.Urteile());
    }
    // Runs a complete new build without relegation matches and converts the lines for comparison.
    // It overwrites stand_, so a following marken call sees this build.
    Text zeilen(Tabellenart art, int spieltag) {
        Text text;
        for (const QString& z : erstelle(art, spieltag).Zeilen) text.push_back(z.toStdString());
        return text;
    }
    // The marks of a club's row as the positions set, e.g. "5" or "1,2".
    std::string marken(std::uint16_t verein) const {
        std::string text;
        // Rows are searched by club number, not by position, because the rank depends on the
        // results. A club without a row gives the same empty text as a club without marks, which
        // the case with club 99 relies on.
        for (const TTabellenZeile& z : stand_.Tabelle) {
            if (z.VereinsNummer != verein) continue;
            for (std::size_t m = 0; m < z.Markierungen.size(); ++m) {
                // The comma is added only once text holds something, so marks at positions 1 and 2
                // give "1,2".
                if (z.Markierungen[m]) text += (text.empty() ? "" : ",") + std::to_string(m);
            }
        }
        return text;
    }

    // Replaced by each erstelle call; the tests read it only after a build.
    TTabellenStand stand_{};
};

TEST_F(Bemerkungen, WithdrawnClubsAreListedUnderEveryTableKind) {
    status(2, 'I');
    status(4, 'R');
    urteile({{.art = 1, .spieltag = 1, .verein1 = 3, .punktabzug = 2}});
    const Text rueckzug{"Borussia wegen Insolvenz vom Spielbetrieb zurückgezogen.",
                        "Dresden vom Spielbetrieb zurückgezogen."};
    // The vectors are compared in order, so the withdrawals must come before the line for the
    // ruling.
    Text mitUrteil = rueckzug;
    mitUrteil.push_back("Cottbus wurden 2 Punkte abgezogen.");
    EXPECT_EQ(zeilen(Tabellenart::Standard, 5), mitUrteil);
    for (const Tabellenart art :
         {Tabellenart::Heim, Tabellenart::Auswaerts, Tabellenart::Vorrunde, Tabellenart::Rueckrunde}) {
        // The point deduction may appear in the standard table only; the other four kinds keep
        // just the withdrawals. The marks check must follow zeilen, which has just rebuilt the
        // table of this kind.
        EXPECT_EQ(zeilen(art, 5), rueckzug) << TabellenartText(art).toStdString();
        EXPECT_EQ(marken(3), "");
    }
}

TEST_F(Bemerkungen, RulingsGiveLinesFromTheirMatchdayAndMarkTheirClubs) {
    struct Fall {
        const char* was;
        std::vector<Urteil> urteile;
        int spieltag;
        Text erwartet;
        std::uint16_t verein;  // whose marks are checked
        const char* marken;
        bool annulierung;
    };
    // The cases probe both sides of each matchday limit. A deduction stored for matchday 10 gives
    // nothing at 9 but still shows at 34, and an annulment from 20 to 34 shows at 25 but not at
    // 19. For null points the goals choose the club: 3:1 names club 1, 0:2 names club 2, and 1:1
    // names neither.
    const Fall faelle[] = {
        {"a point deduction before its matchday", {{.art = 1, .spieltag = 10, .verein1 = 1, .punktabzug = 1}}, 9, {}, 1,
         "", false},
        {"one point deducted", {{.art = 1, .spieltag = 10, .verein1 = 1, .punktabzug = 1}}, 10,
         {"Alemannia Aachen wurde 1 Punkt abgezogen."}, 1, "5", false},
        {"points deducted, later on", {{.art = 1, .spieltag = 10, .verein1 = 1, .punktabzug = 12}}, 34,
         {"Alemannia Aachen wurden 12 Punkte abgezogen."}, 1, "5", false},
        {"licence withdrawn, stored with the last matchday",
         {{.art = 3, .spieltag = 34, .verein1 = 2}}, 34, {"Borussia wurde die Lizenz entzogen."}, 2, "1", false},
        {"licence withdrawn shows on that matchday only", {{.art = 3, .spieltag = 34, .verein1 = 2}}, 33, {}, 2, "",
         false},
        {"licence returned", {{.art = 3, .spieltag = 34, .verein1 = 2, .freiwillig = 1}}, 34,
         {"Freiwillige Lizenzrückgabe von Borussia"}, 2, "2", false},
        {"forced relegation", {{.art = 9, .spieltag = 34, .verein1 = 3}}, 34, {"Zwangsabstieg von Cottbus"}, 3, "1",
         false},
        {"not promoted", {{.art = 5, .spieltag = 34, .verein1 = 4}}, 34, {"Dresden ist nicht aufgestiegen."}, 4, "3",
         false},
        {"not promoted by head-to-head", {{.art = 5, .spieltag = 34, .verein1 = 4, .direkterVergleich = 1}}, 34,
         {"Dresden ist wegen direktem Vergleich nicht aufgestiegen."}, 4, "3", false},
        {"relegated by head-to-head", {{.art = 12, .spieltag = 34, .verein1 = 4}}, 34,
         {"Dresden ist wegen direktem Vergleich abgestiegen."}, 4, "4", false},
        {"table correction", {{.art = 7, .spieltag = 12, .verein1 = 1, .tore1 = 2, .tore2 = 1}}, 20,
         {"Tabellenkorrektur für Alemannia Aachen liegt vor."}, 1, "0", false},
        {"one goal each deducted from two clubs",
         {{.art = 8, .spieltag = 5, .verein1 = 1, .torabzug = 1},
          {.art = 8, .spieltag = 5, .verein1 = 2, .torabzug = 1}},
         5, {"Alemannia Aachen wurde 1 Tor abgezogen.", "Borussia wurde 1 Tor abgezogen."}, 2, "6", false},
        {"goals deducted", {{.art = 8, .spieltag = 5, .verein1 = 3, .torabzug = 3}}, 6,
         {"Cottbus wurden 3 Tore abgezogen."}, 3, "6", false},
        {"null points on a home win name the home club",
         {{.art = 6, .spieltag = 12, .verein1 = 1, .verein2 = 2, .spielNummer = 7, .tore1 = 3, .tore2 = 1}}, 12,
         {"Null Punkte Wertung für Alemannia Aachen am 12. Spieltag."}, 1, "", false},
        {"null points on an away win name the away club",
         {{.art = 6, .spieltag = 9, .verein1 = 1, .verein2 = 2, .spielNummer = 7, .tore1 = 0, .tore2 = 2}}, 12,
         {"Null Punkte Wertung für Borussia am 9. Spieltag."}, 2, "", false},
        {"null points on a draw",
         {{.art = 6, .spieltag = 12, .verein1 = 1, .verein2 = 2, .spielNummer = 7, .tore1 = 1, .tore2 = 1}}, 12,
         {"Null Punkte Wertung vom 12. Spieltag wurde in der Tabelle berücksichtigt."}, 1, "", false},
        {"one annulled matchday", {{.art = 11, .verein1 = 3, .vonSpieltag = 20, .bisSpieltag = 20}}, 20,
         {"Das Spiel von Cottbus für den 20. Spieltag wurde annuliert."}, 3, "", true},
        {"annulled matchdays", {{.art = 11, .verein1 = 3, .vonSpieltag = 20, .bisSpieltag = 34}}, 25,
         {"Die Spiele von Cottbus zwischen dem 20. und 34. Spieltag wurden annuliert."}, 3, "", true},
        {"outside the annulled range", {{.art = 11, .verein1 = 3, .vonSpieltag = 20, .bisSpieltag = 34}}, 19, {}, 3, "",
         false},
        {"result, points and fair-play rulings give no line",
         {{.art = 2, .spieltag = 3, .verein1 = 1, .verein2 = 2, .spielNummer = 5},
          {.art = 4, .spieltag = 3, .verein1 = 1, .verein2 = 2, .spielNummer = 6, .wertung = "X0"},
          {.art = 10, .spieltag = 3, .verein1 = 1}},
         10, {}, 1, "", false},
        {"a club without a row gets no line where the row is needed",
         {{.art = 3, .spieltag = 34, .verein1 = 99}, {.art = 12, .spieltag = 34, .verein1 = 99}}, 34, {}, 99, "",
         false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // All cases run on one season, so the expected lines hold only if this call replaces the
        // rulings of the case before.
        urteile(f.urteile);
        const TBemerkungen b = erstelle(Tabellenart::Standard, f.spieltag);
        Text text;
        for (const QString& z : b.Zeilen) text.push_back(z.toStdString());
        EXPECT_EQ(text, f.erwartet);
        // Checked before the rebuild below, so these marks belong to the same build as b.
        EXPECT_EQ(marken(f.verein), f.marken);
        EXPECT_EQ(b.Annulierung, f.annulierung);
        EXPECT_EQ(zeilen(Tabellenart::Standard, f.spieltag), f.erwartet);  // built again: the same lines
    }
}

// The start "Die Spiele von " has 15 characters, the name 30 and the rest up to "wurde" 40, which
// makes 85. The uncut sentence would have 97.
TEST_F(Bemerkungen, LinesAreCutTo85Characters) {
    vereine({{1, "Sportvereinigung Name mit 30 Z"}, {2, "B"}});
    urteile({{.art = 11, .verein1 = 1, .vonSpieltag = 20, .bisSpieltag = 34}});
    const Text text = zeilen(Tabellenart::Standard, 22);
    // An assertion that ends the test here, because text[0] must not be read from an empty vector.
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0], "Die Spiele von Sportvereinigung Name mit 30 Z zwischen dem 20. und 34. Spieltag wurde");
}

// Fills a 54-byte record by fixed offsets, which must agree with the layout of
// TRelegationsHauptsatz. Goals are narrowed to one byte, so only 0 to 255 survive. Both sides
// carry the extension "017", which makes it a match within one league.
TRelegationsHauptsatz decider(std::uint16_t nummer, std::uint16_t heim, std::uint16_t gast, int heimTore,
                              int gastTore) {
    ByteBuilder b(54);
    b.ch(0, 'P').u16(2, nummer).pstr(4, 8, "20052004");
    b.u8(19, static_cast<std::uint8_t>(heimTore)).u8(20, static_cast<std::uint8_t>(gastTore));
    b.u16(22, heim).u16(24, gast).pstr(26, 3, "017").pstr(30, 3, "017").u8(34, 1);
    return b.als<TRelegationsHauptsatz>();
}

// Clubs 1 and 2 both win 1:0 and stand level, with Alemannia Aachen first unless a decider changes
// that. In the first case 1:1 and 2:0 add up to 3:1 for Borussia, so the rows are exchanged. In
// the last case Borussia wins as well, but the setting "002" keeps the match from counting.
TEST_F(Bemerkungen, ALostDeciderExchangesTheRowsAndAddsALine) {
    SaisonDaten.AktuellerSpieltag = 1;
    SaisonDaten.Relegation[1].EigenerPlatz = 1;
    SaisonDaten.Relegation[1].AndereLigaExt.set("017");
    SaisonDaten.Relegation[1].AndererPlatz = 2;
    spiel(1, 1, 101, 1, 3, 1, 0);
    spiel(1, 2, 102, 2, 4, 1, 0);
    struct Fall {
        const char* was;
        std::vector<TRelegationsHauptsatz> spiele;
        const char* andereLiga;
        Text erwartet;
        const char* erster;
    };
    const Fall faelle[] = {
        {"lost by the club at the own place",
         {decider(1001, 1, 2, 1, 1), decider(1002, 2, 1, 2, 0)},
         "017",
         {"Entscheidungsspiel zwischen Borussia und Alemannia Aachen."},
         "Borussia"},
        {"won by it", {decider(1003, 2, 1, 0, 1)}, "017", {}, "Alemannia Aachen"},
        {"a pairing with another league is no decider", {decider(1003, 1, 2, 0, 1)}, "002", {}, "Alemannia Aachen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Set anew for each case and before the build, since the last case needs a different
        // extension from the others.
        SaisonDaten.Relegation[1].AndereLigaExt.set(f.andereLiga);
        Text text;
        for (const QString& z : erstelle(Tabellenart::Standard, 1, f.spiele).Zeilen) text.push_back(z.toStdString());
        EXPECT_EQ(text, f.erwartet);
        EXPECT_EQ(stand_.Tabelle[1].Name.str(), f.erster);
        // An empty expectation doubles as the sign that nothing was exchanged. Row 2 carries the
        // rank 1 only after an exchange.
        EXPECT_EQ(stand_.Tabelle[2].EigenerRang, f.erwartet.empty() ? 0 : 1);
    }
}

TEST(Urteilshinweis, TheFirstRulingOfTheMatchdayChoosesTheHint) {
    struct Fall {
        std::vector<std::uint8_t> arten;
        const char* bisher;
        // No value means that there is no hint to show, which is distinct from an empty text.
        std::optional<QString> erwartet;
    };
    const QString vorhanden = QStringLiteral("Es ist ein Sportgerichtsurteil vorhanden");
    // Zero stands for a match without a ruling and is skipped. Thus 0, 2, 4 follows the 2 and 4, 2
    // follows the 4, whatever comes later.
    const Fall faelle[] = {
        {{0, 0, 0}, "", std::nullopt},
        {{0, 2, 4}, "", Bemerkungsvorlage(1)},
        {{4, 2}, "", Bemerkungsvorlage(2)},
        {{0, 0, 6}, "", Bemerkungsvorlage(3)},
        {{1, 2}, "", vorhanden},
        {{8}, "* Es ist ein Sportgerichtsurteil (Punktwertung) vorhanden.", Bemerkungsvorlage(2)},
    };
    for (const Fall& f : faelle) {
        TSpieltagsSpiele spiele{};
        // Matches are counted from 1, so the first listed kind goes to element 1 and element 0
        // stays zero. The array is created afresh for each case, leaving no kinds behind.
        for (std::size_t i = 0; i < f.arten.size(); ++i) spiele[i + 1].Urteilsart = f.arten[i];
        EXPECT_EQ(Urteilshinweis(spiele, QString::fromUtf8(f.bisher)), f.erwartet);
    }
    EXPECT_EQ(Bemerkungsvorlage(1), QStringLiteral("* Es ist ein Sportgerichtsurteil (Ergebniswertung) vorhanden."));
    EXPECT_EQ(Bemerkungsvorlage(15), QStringLiteral("Entscheidungsspiel zwischen ## und ##."));
    // The two spaces before "Spieltag" belong to the template: the matchday goes between them, as
    // in "vom 12. Spieltag" above.
    EXPECT_EQ(Bemerkungsvorlage(17),
              QString::fromUtf8("Null Punkte Wertung vom  Spieltag wurde in der Tabelle berücksichtigt."));
    // Numbers 0 and 22 have no template and must give an empty text.
    EXPECT_EQ(Bemerkungsvorlage(0), QString());
    EXPECT_EQ(Bemerkungsvorlage(22), QString());
}

}  // namespace
