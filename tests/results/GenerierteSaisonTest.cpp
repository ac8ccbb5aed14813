// A whole generated season: every table kind after every matchday against a recount of the
// matchday file's bytes, made here independently of the engine.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Cp1252.h"
#include "core/SaisonOeffnen.h"
#include "core/TSaisonDaten.h"
#include "results/TSpieltagTabelleNeu.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Rebuilds league tables from the raw bytes of a matchday file and compares them row by row with
// the tables the engine builds for the same generated season. The bytes are first decoded into
// matches, which are then totalled per club and sorted into an expected ranking. That ranking is
// checked against the engine's table, place by place. The engine works on the opened season in
// SaisonDaten, so the season has to be open before a table is requested and is closed at the end.
struct Spiel {
    int spieltag;
    std::uint16_t heim;
    std::uint16_t gast;
    int heimTore;
    int gastTore;
    bool gespielt;
};

// The matches of the matchday file: 226-byte matchdays, each with twelve 18-byte matches from
// offset 10 (number, home, away, goals, date, status at 17).
std::vector<Spiel> spieleAusDatei(const QByteArray& bytes) {
    std::vector<Spiel> spiele;
    // Going through an unsigned byte keeps values above 127 from turning negative where char is
    // signed; u16 puts the low byte first.
    const auto u8 = [&](qsizetype off) { return static_cast<std::uint8_t>(bytes[off]); };
    const auto u16 = [&](qsizetype off) { return static_cast<std::uint16_t>(u8(off) | (u8(off + 1) << 8)); };
    // A trailing block shorter than 226 bytes is ignored. The twelve matches end exactly at the
    // block's end, 10 + 12 * 18 = 226, so no read passes it.
    for (qsizetype tag = 0; (tag + 1) * 226 <= bytes.size(); ++tag) {
        for (qsizetype k = 0; k < 12; ++k) {
            const qsizetype s = tag * 226 + 10 + k * 18;
            // A home number of 0 marks an unused slot: 18 clubs fill only nine of the twelve.
            if (u16(s + 2) == 0) continue;
            spiele.push_back(
                {static_cast<int>(tag + 1), u16(s + 2), u16(s + 4), u8(s + 6), u8(s + 7), u8(s + 17) == 1});
        }
    }
    return spiele;
}

struct Bilanz {
    std::uint16_t verein = 0;
    std::string name;
    int spiele = 0, siege = 0, remis = 0, niederlagen = 0, tore = 0, gegentore = 0, punkte = 0;
};

enum class Seite { Beide, Heim, Gast };

// The range from von to bis includes both ends. Unplayed matches never count, so a bis beyond the
// last played matchday changes nothing.
std::vector<Bilanz> nachzaehlen(const std::vector<Spiel>& spiele, const std::map<std::uint16_t, std::string>& namen,
                                int von, int bis, Seite seite) {
    std::map<std::uint16_t, Bilanz> b;
    // Every club gets a row up front, so one without a counted match still appears with zeros and
    // the row count stays complete.
    for (const auto& [verein, name] : namen) b[verein] = Bilanz{verein, name};
    const auto zaehle = [](Bilanz& x, int eigene, int andere) {
        ++x.spiele;
        x.tore += eigene;
        x.gegentore += andere;
        if (eigene > andere) {
            ++x.siege;
            x.punkte += 3;
        } else if (eigene == andere) {
            ++x.remis;
            x.punkte += 1;
        } else {
            ++x.niederlagen;
        }
    };
    for (const Spiel& s : spiele) {
        if (!s.gespielt || s.spieltag < von || s.spieltag > bis) continue;
        // With Beide a match is booked twice, once from each side: a 2:1 gives the home club 3
        // points and 2:1 goals, the guest 0 points and 1:2.
        if (seite != Seite::Gast) zaehle(b[s.heim], s.heimTore, s.gastTore);
        if (seite != Seite::Heim) zaehle(b[s.gast], s.gastTore, s.heimTore);
    }
    std::vector<Bilanz> liste;
    for (const auto& [verein, x] : b) liste.push_back(x);
    // Points, goal difference, goals scored, then name. The name makes the order definite, since
    // std::sort does not keep the order of equal elements.
    std::sort(liste.begin(), liste.end(), [](const Bilanz& x, const Bilanz& y) {
        if (x.punkte != y.punkte) return x.punkte > y.punkte;
        if (x.tore - x.gegentore != y.tore - y.gegentore) return x.tore - x.gegentore > y.tore - y.gegentore;
        if (x.tore != y.tore) return x.tore > y.tore;
        return x.name < y.name;
    });
    return liste;
}

void vergleiche(const TTabellenStand& stand, const std::vector<Bilanz>& erwartet, const std::string& was) {
    // A fatal assertion leaves only this function, so the caller goes on with its next table. Here
    // it also stops the loop from indexing rows that do not match in number.
    ASSERT_EQ(stand.Vereine, static_cast<int>(erwartet.size())) << was;
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        // The engine's rows start at index 1, the recount's at 0.
        const TTabellenZeile& z = stand.Tabelle[i + 1];
        const Bilanz& e = erwartet[i];
        const std::string wo = was + ", place " + std::to_string(i + 1);
        ASSERT_EQ(z.VereinsNummer, e.verein) << wo;
        EXPECT_EQ(z.Spiele, e.spiele) << wo;
        EXPECT_EQ(z.Siege, e.siege) << wo;
        EXPECT_EQ(z.Unentschieden, e.remis) << wo;
        EXPECT_EQ(z.Niederlagen, e.niederlagen) << wo;
        EXPECT_EQ(z.Tore, e.tore) << wo;
        EXPECT_EQ(z.Gegentore, e.gegentore) << wo;
        EXPECT_EQ(z.Tordifferenz, e.tore - e.gegentore) << wo;
        EXPECT_EQ(z.Punkte, e.punkte) << wo;
        EXPECT_EQ(z.Minuspunkte, 0) << wo;
        if (i > 0) {
            const Bilanz& v = erwartet[i - 1];
            // Clubs level on points and both goal counts share a place: the lower row then has
            // EigenerRang 0, although the name still decides which is listed first. Equal
            // difference alone is not enough, 5:3 and 4:2 are separate places.
            const bool gleich = v.punkte == e.punkte && v.tore == e.tore && v.gegentore == e.gegentore;
            EXPECT_EQ(z.EigenerRang, gleich ? 0 : 1) << wo;
        }
    }
}

TEST(GenerierteSaison, EveryTableAfterEveryMatchdayAgreesWithARecountOfTheMatchdayFile) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 18, .seed = 11, .gespielteSpieltage = 30, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    ASSERT_EQ(SaisonDaten.AnzahlSpieltage, 34);
    ASSERT_EQ(SaisonDaten.AktuellerSpieltag, 30);

    std::map<std::uint16_t, std::string> namen;
    for (std::size_t i = 0; i < liga.vereine.size(); ++i) {
        // Names are compared as CP1252 bytes in the recount's last sort step, hence the conversion
        // from QString.
        namen[liga.vereine[i]] = cp1252::vonQString(liga.vereinsNamen[i]);
    }
    const std::vector<Spiel> spiele = spieleAusDatei(leseDateiBytes(liga.datenPfad + QStringLiteral("2001-02E.001")));
    // The file also holds the matches of the four unplayed matchdays, so all 34 rounds of nine are
    // expected, 306 in total.
    ASSERT_EQ(spiele.size(), 34u * 9u);

    // Runs past matchday 30 on purpose of the data: for 31 to 34 the recount finds no further
    // played match and expects the table of matchday 30 again.
    for (int d = 1; d <= 34; ++d) {
        TabellenQuellen quellen;
        vergleiche(TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, d, quellen),
                   nachzaehlen(spiele, namen, 1, d, Seite::Beide),
                   "standard table after matchday " + std::to_string(d));
    }
    TabellenQuellen quellen;
    // The generated clubs have no crest of their own: their crest name is that of "NONE".
    TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, 30, quellen);
    TSpieltagTabelleNeu::SetzeWappenNamen(stand.Tabelle, stand.Vereine);
    for (int i = 1; i <= stand.Vereine; ++i) {
        EXPECT_EQ(stand.Tabelle[static_cast<std::size_t>(i)].WappenName.str(), "NONE.BMP");
    }

    // These kinds are requested with matchday 0, and the expected table reaches to the current
    // matchday, 30.
    vergleiche(TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Heim, 0, quellen),
               nachzaehlen(spiele, namen, 1, 30, Seite::Heim), "home table");
    vergleiche(TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Auswaerts, 0, quellen),
               nachzaehlen(spiele, namen, 1, 30, Seite::Gast), "away table");
    // The halves split the 34 matchdays at 17; the second one ends at 30 because nothing later has
    // been played.
    vergleiche(TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Vorrunde, 0, quellen),
               nachzaehlen(spiele, namen, 1, 17, Seite::Beide), "first half");
    vergleiche(TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Rueckrunde, 0, quellen),
               nachzaehlen(spiele, namen, 18, 30, Seite::Beide), "second half");
    SchliesseSaison();
}

}  // namespace
