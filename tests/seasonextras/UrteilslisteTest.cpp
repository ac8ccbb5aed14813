// The cells of the rulings list for every kind, and damaged rulings shown as blanks.

#include <gtest/gtest.h>

#include "core/VereinsLookups.h"
#include "seasonextras/SaisonTestliga.h"
#include "seasonextras/Urteilsliste.h"
#include "support/ByteBuilder.h"

namespace {

// Adds nothing to the base; the open season is needed for the club names and the number of
// matchdays.
class UrteilslisteTest : public SaisonTestliga {};

// Builds each ruling as raw bytes and reads it back as TUrteil, so the test pins the record layout
// as well as the text. The cases place the clubs at bytes 2 and 4, the point, penalty and goal
// deductions at 6, 7 and 8, the score at 14 and 15, the marks at 16 and 17 and a matchday range at
// 18 and 19.
TEST_F(UrteilslisteTest, EveryKindShowsItsCells) {
    const QString a = VereinsName(verein(0));
    const QString b = VereinsName(verein(1));
    const QString paar = a + " - " + b;
    // Sets kind and matchday only; each case chains on the fields its kind uses.
    const auto satz = [](std::uint8_t art, std::uint8_t spieltag) { return ByteBuilder(250).u8(0, art).u8(1, spieltag); };
    // The cells stand in column order, so an empty string is a checked blank and not a gap.
    struct Fall {
        ByteBuilder urteil;
        QStringList zellen;
    };
    const std::uint16_t v = verein(0);
    const std::uint16_t w = verein(1);
    // Blanks are part of the expected text: a second digit takes the place of two blanks, so 3 has
    // five in front and 12 has three. An annulled match ignores byte 1 and uses its range: 4 to 4
    // shrinks to one matchday, while 2 to 4 shows both ends. In a table correction, zero points
    // give a single blank. Matchday 0 or 200 leaves a blank too, and an unknown kind empties the
    // whole row.
    const Fall faelle[] = {
        {satz(1, 4).u16(2, v).u8(6, 3), {"Punktabzug", "      4.", a, "", "", "     3", "", "", ""}},
        {satz(1, 10).u16(2, v).u8(6, 12), {"Punktabzug", "    10.", a, "", "", "   12", "", "", ""}},
        {satz(2, 3).u16(2, v).u16(4, w).u8(14, 2).u8(15, 0), {"Ergebniswertung", "      3.", paar, "     2 : 0", "", "", "", "", ""}},
        {satz(6, 3).u16(2, v).u16(4, w).u8(14, 10).u8(15, 1), {"Null Punkte", "      3.", paar, "    10 : 1", "", "", "", "", ""}},
        {satz(3, 10).u16(2, v), {"Lizenzentzug", "    10.", "Lizenzentzug für " + a, "", "", "", "", "", ""}},
        {satz(9, 10).u16(2, v), {"Zwangsabstieg", "    10.", "Zwangsabstieg für " + a, "", "", "", "", "", ""}},
        {satz(3, 10).u16(2, v).u8(10, 1), {"Lizenzentzug", "    10.", "Freiwillige Lizenzrückgabe von " + a, "", "", "", "", "", ""}},
        {satz(4, 3).u16(2, v).u16(4, w).ch(16, 'X').ch(17, '0'), {"Punktwertung", "      3.", paar, "", "    X : 0", "", "", "", ""}},
        // A mark is read as the Windows-1252 it is stored in.
        {satz(4, 3).u16(2, v).u16(4, w).ch(16, '\x80').ch(17, '0'), {"Punktwertung", "      3.", paar, "", "    € : 0", "", "", "", ""}},
        {satz(5, 10).u16(2, v).u8(9, 1).u8(11, 1),
         {"Nicht Aufstieg", "    10.", a + " ist wegen direktem Vergleich nicht aufgestiegen.", "", "", "", "", "", "  Ja"}},
        {satz(5, 10).u16(2, v).u8(10, 1),
         {"Nicht Aufstieg", "    10.", a + " verzichtete freiwillig auf den aufstiegen.", "", "", "", "", "", "Nein"}},
        {satz(5, 10).u16(2, v), {"Nicht Aufstieg", "    10.", "", "", "", "", "", "", "Nein"}},
        {satz(7, 5).u16(2, v).u8(14, 1).u8(15, 2), {"Tabellenkorrektur", "      5.", a, "     1 : 2", "", " ", "", "", ""}},
        {satz(7, 5).u16(2, v).u8(14, 1).u8(15, 2).u8(6, 4), {"Tabellenkorrektur", "      5.", a, "     1 : 2", "", "     4", "", "", ""}},
        {satz(8, 6).u16(2, v).u8(8, 2), {"Torabzug", "      6.", a, "", "", "", "    2", "", ""}},
        {satz(8, 6).u16(2, v).u8(8, 12), {"Torabzug", "      6.", a, "", "", "", "  12", "", ""}},
        {satz(10, 7).u16(2, v).u8(7, 5), {"FairPlay Wertung", "      7.", a, "", "", "", "", "     5", ""}},
        {satz(10, 7).u16(2, v).u8(7, 15), {"FairPlay Wertung", "      7.", a, "", "", "", "", "   15", ""}},
        {satz(11, 0).u16(2, v).u8(18, 4).u8(19, 4), {"Spiel Annuliert", "      4.", a, "", "", "", "", "", ""}},
        {satz(11, 0).u16(2, v).u8(18, 2).u8(19, 4), {"Spiel Annuliert", " 2. - 4.", a, "", "", "", "", "", ""}},
        {satz(12, 10).u16(2, v), {"Abstieg direkten Vergleich", "    10.", a + " ist wegen direktem Vergleich abgestiegen.", "", "", "", "", "", ""}},
        {satz(1, 0).u16(2, v).u8(6, 1), {"Punktabzug", " ", a, "", "", "     1", "", "", ""}},
        // Damaged rulings: unknown club, matchday beyond the season, unknown kind.
        {satz(1, 4).u16(2, 999).u8(6, 1), {"Punktabzug", "      4.", "", "", "", "     1", "", "", ""}},
        {satz(8, 200).u16(2, v).u8(8, 1), {"Torabzug", " ", a, "", "", "", "    1", "", ""}},
        {satz(13, 4).u16(2, v), {"", "", "", "", "", "", "", "", ""}},
    };
    for (const Fall& f : faelle) {
        // The season's number of matchdays is the upper limit against which a stored matchday is
        // checked.
        const QStringList zellen = UrteilZellen(f.urteil.als<TUrteil>(), SaisonDaten.AnzahlSpieltage);
        // EXPECT lets the remaining cases run after a failure. The 20 bytes printed reach up to
        // offset 19, the last one any case sets, and so identify the ruling.
        EXPECT_EQ(zellen, f.zellen) << f.urteil.bytes().left(20).toHex().toStdString();
    }
}

// Needs no open season, hence no fixture. The nine headings must keep the order of the nine cells
// above: a deduction in the sixth cell belongs under "Punkt- abzug".
TEST(UrteilslisteKopf, NineHeaders) {
    EXPECT_EQ(UrteilslisteKopf(), (QStringList{"Urteil", "Spieltag", "Mannschaft / Spielpaarung", "gewertetes Ergebnis",
                                               "Punkt- wertung", "Punkt- abzug", "Tor- abzug", "Straf- punkte", "Nä. Platz."}));
}

}  // namespace
