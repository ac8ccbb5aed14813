// The all-time table without a window: the totals of generated leagues recounted from the bytes
// of their matchday files (total, home, away; a season in progress; a changed points rule; a
// round league; a name change; the 1971/72 rule; an unreadable season; no season at all), the
// name-change merge in every order of the club file, the title rule, the grid texts, the text
// export against a golden file and the printed pages.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "results/EwigeTabelle.h"
#include "results/EwigeTabelleReport.h"
#include "support/Golden.h"
#include "support/ReportPruefung.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// A club's totals as the test counts them.
struct Bilanz {
    // All zero from the start, because the map creates a club's record on first access. The order
    // of the fields matters: bilanzenDerTabelle fills them by position.
    int spiele = 0, siege = 0, unentschieden = 0, niederlagen = 0, tore = 0, gegentore = 0, punkte = 0,
        minuspunkte = 0, jahre = 0;
    // Compares all the fields, which lets whole maps be compared with one expectation.
    bool operator==(const Bilanz&) const = default;
};

// Used by GoogleTest to print a record when a comparison fails, for example "2 Sp 1-1-0 3:1 4:1 1
// J".
std::ostream& operator<<(std::ostream& os, const Bilanz& b) {
    return os << b.spiele << " Sp " << b.siege << "-" << b.unentschieden << "-" << b.niederlagen << " " << b.tore << ":"
              << b.gegentore << " " << b.punkte << ":" << b.minuspunkte << " " << b.jahre << " J";
}

using Bilanzen = std::map<std::uint16_t, Bilanz>;

// Low byte first: the bytes 44 and 1 give 44 + 256 = 300. The casts keep bytes from 128 up from
// turning negative where char is signed.
int wort(const QByteArray& b, qsizetype i) {
    return static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8);
}
int byte(const QByteArray& b, qsizetype i) { return static_cast<unsigned char>(b[i]); }

// Books one match from the view of one club, so a match counted for both sides takes two calls
// with the goals swapped. A 2:1 under three points a win gives the winner 3 points and the loser 3
// minus points; a 1:1 gives both 1 point and 1 minus point.
void zaehle(Bilanz& b, int eigene, int andere, TPunkteregel p) {
    ++b.spiele;
    b.tore += eigene;
    b.gegentore += andere;
    if (eigene > andere) {
        ++b.siege;
        b.punkte += p.Sieg;
    } else if (eigene < andere) {
        ++b.niederlagen;
        b.minuspunkte += p.Sieg;
    } else {
        ++b.unentschieden;
        b.punkte += p.Unentschieden;
        b.minuspunkte += p.Unentschieden;
    }
}

// Adds the played matches of matchdays 1 to `bis` of a season, read from the bytes of its
// matchday file (226 bytes a matchday; twelve matches of 18 bytes from byte 10: home club at 2,
// away club at 4, goals at 6 and 7, status at 17), and the season to each club of `vereine`
// that has a match so far (none for a round league).
void zaehleSaison(Bilanzen& b, const QString& datenPfad, const std::string& saison, const std::string& ext, int bis,
                  const std::vector<std::uint16_t>& vereine, Tabellenart art, TPunkteregel p, bool runde = false) {
    const QByteArray e = leseDateiBytes(datenPfad + cp1252::zuQString(Saisondateiname(saison, 'E', ext)));
    // Makes sure the reads below stay inside the file. A failure leaves only this function, so the
    // caller goes on with incomplete totals and a recorded failure.
    ASSERT_GE(e.size(), bis * 226);
    for (int m = 1; m <= bis; ++m) {
        for (int i = 0; i < 12; ++i) {
            // Start of match i (from 0) on matchday m (from 1). Matchday 2, second match: 226 + 10
            // + 18 = 254, so the home club is at 256, the goals at 260 and 261 and the status at
            // 271. Twelve matches fill the matchday exactly: 10 + 12 * 18 = 226.
            const qsizetype s = (m - 1) * 226 + 10 + i * 18;
            const auto heim = static_cast<std::uint16_t>(wort(e, s + 2));
            const auto gast = static_cast<std::uint16_t>(wort(e, s + 4));
            // Only a match with status 1 and two clubs counts; a free slot has club number 0.
            if (byte(e, s + 17) != 1 || heim == 0 || gast == 0) continue;
            // The total takes both lines, the home table only this one and the away table only the
            // next one.
            if (art != Tabellenart::Auswaerts) zaehle(b[heim], byte(e, s + 6), byte(e, s + 7), p);
            if (art != Tabellenart::Heim) zaehle(b[gast], byte(e, s + 7), byte(e, s + 6), p);
        }
    }
    if (runde) return;
    for (const std::uint16_t v : vereine) {
        // The matches are the running total in `b`, not those of this season alone, so the seasons
        // are to be added from the oldest to the newest. Looking a club up creates an empty record
        // if it has none; erwartet() takes such records out again.
        if (b[v].spiele > 0) ++b[v].jahre;
    }
}

// Adds each season up to its own current matchday, all under the one rule `p`, whatever rule the
// season itself was played under.
void zaehleLiga(Bilanzen& b, const TestLiga::Daten& liga, Tabellenart art, TPunkteregel p) {
    for (const TestLiga::Saison& s : liga.saisonInhalte) {
        zaehleSaison(b, liga.datenPfad, s.name, liga.ligaExt, s.aktuellerSpieltag, s.vereine, art, p);
    }
}

// Brings the table into the form of the recount. Keyed by club number, it drops the ranking, which
// has to be checked separately.
Bilanzen bilanzenDerTabelle(const EwigeTabellenStand& t) {
    Bilanzen b;
    for (const TEwigeZeile& e : t.Zeilen) {
        const TTabellenZeile& z = e.Zeile;
        b[z.VereinsNummer] = {z.Spiele, z.Siege, z.Unentschieden, z.Niederlagen, z.Tore,
                              z.Gegentore, z.Punkte, z.Minuspunkte, e.Jahre};
    }
    return b;
}

// The clubs with a season, with 0 minus points under three points a win.
Bilanzen erwartet(Bilanzen b, TPunkteregel p) {
    // No step in the loop head, because erase() already returns the next entry; advancing an
    // erased iterator would be undefined.
    for (auto it = b.begin(); it != b.end();) {
        if (p.Sieg == 3) it->second.minuspunkte = 0;
        // A club that has matches but no season, for example one known only from a round league,
        // is dropped here as well.
        it = it->second.jahre > 0 ? std::next(it) : b.erase(it);
    }
    return b;
}

template <class T>
QByteArray bytesVon(const T& t) {
    // A copy of the object's bytes, padding included, that later changes of the object do not
    // reach.
    return QByteArray(reinterpret_cast<const char*>(&t), sizeof t);
}

// Has no SetUp: the tests generate the leagues they need in `tmp` themselves, and only the
// clearing up is shared.
class EwigeTabelleTest : public ::testing::Test {
protected:
    void TearDown() override {
        while (LigaControlTiefe() > 0) PopLigaControl();
        // Comes after the pops, since a pop brings a pushed season back into memory and would undo
        // the closing.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        // The text lines are a global store too and would otherwise stay filled for later tests.
        AusgabeZeilen.freigeben();
    }

    // The table of `art` for the newest season of the league, between push and pop.
    static EwigeTabellenStand berechne(const TestLiga::Daten& liga, Tabellenart art) {
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // Pushes the context and pops it when the function ends. The table is finished by then, so
        // the caller gets the result with the newest season back in memory.
        const KontextWache wache;
        return BerechneEwigeTabelle(art);
    }

    // Changes the points rule of one season on disk. That season stays open afterwards, which does
    // not matter to berechne(), as it opens the newest one itself.
    static void setzePunktesystem(const TestLiga::Daten& liga, const std::string& saison, const char* regel) {
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
        SaisonDaten.Punktesystem = regel;
        ASSERT_TRUE(SpeichereSaisonDaten());
    }

    QTemporaryDir tmp;
};

TEST_F(EwigeTabelleTest, EveryKindEqualsTheTotalsRecountedFromTheMatchdayFiles) {
    // The newest season is in progress: matchday 4 is its current one, some earlier matches open.
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 4, .vereine = 7, .seed = 11, .details = false, .laufendeSaison = 4});
    // Checks the generator first: if the newest season were complete, the case of a season in
    // progress would not be tested.
    ASSERT_EQ(liga.saisonInhalte.back().aktuellerSpieltag, 4);
    for (const Tabellenart art : {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts}) {
        SCOPED_TRACE(TabellenartText(art).toStdString());
        const EwigeTabellenStand t = berechne(liga, art);
        Bilanzen b;
        // The generated seasons count three points a win and one a draw.
        zaehleLiga(b, liga, art, {3, 1});
        EXPECT_EQ(bilanzenDerTabelle(t), erwartet(b, {3, 1}));
        // Four seasons starting with 2001/02.
        EXPECT_EQ(t.LetzteSaison, QStringLiteral("2004/05"));
        EXPECT_TRUE(t.FehlerhafteSaisons.isEmpty());
        EXPECT_FALSE(t.Sonderwertung1971);
        // Compares neighbours, starting with the second row, and looks at points only; the order
        // among clubs with equal points is not checked.
        for (std::size_t i = 1; i < t.Zeilen.size(); ++i) {
            EXPECT_GE(t.Zeilen[i - 1].Zeile.Punkte, t.Zeilen[i].Zeile.Punkte) << "ranked by points";
        }
    }
}

TEST_F(EwigeTabelleTest, TheOpenSeasonAndTheContextComeBackAfterThePop) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 2, .details = false,
                                                                .urteile = true, .bonuspunkte = true});
    // The middle season, so that a season left over from the calculation would differ from it.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[1]));
    const QByteArray vorher = bytesVon(SaisonDaten) + bytesVon(Spieltage) + bytesVon(Mannschaften);
    const std::uint16_t urteile = Sportgericht.Anzahl();
    {
        // The block ends the context: everything inside is seen before the pop, everything after
        // it once the old state is back.
        const KontextWache wache;
        const EwigeTabellenStand t = BerechneEwigeTabelle(Tabellenart::Standard);
        EXPECT_FALSE(t.Zeilen.empty());
        // The calculation reads all three seasons into memory, yet the context goes on naming the
        // one that was open.
        EXPECT_EQ(LigaControl.Saison.q(), QString::fromStdString(liga.saisons[1])) << "the context is kept";
        // The count is back at its old value only after the pop, which is checked below.
        EXPECT_EQ(Sportgericht.Anzahl(), 0) << "the rulings store is emptied";
    }
    EXPECT_EQ(bytesVon(SaisonDaten) + bytesVon(Spieltage) + bytesVon(Mannschaften), vorher);
    EXPECT_EQ(Sportgericht.Anzahl(), urteile);
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(EwigeTabelleTest, EverySeasonCountsUnderThePointsRuleOfTheNewestSeason) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 4, .details = false});
    // Both directions, so that neither a fixed rule nor the rule of each season itself could pass.
    // The second round writes over the rules saved by the first.
    for (const auto& [aelter, neueste] : std::vector<std::pair<const char*, const char*>>{{"210", "310"}, {"310", "210"}}) {
        SCOPED_TRACE(neueste);
        // All seasons but the last. Written as i + 1 < size() because size() - 1 would wrap around
        // for an empty list.
        for (std::size_t i = 0; i + 1 < liga.saisons.size(); ++i) setzePunktesystem(liga, liga.saisons[i], aelter);
        setzePunktesystem(liga, liga.saisons.back(), neueste);
        // The first character of the rule is the points for a win, so "310" stands for {3, 1} and
        // "210" for {2, 1}.
        const TPunkteregel p = neueste[0] == '3' ? TPunkteregel{3, 1} : TPunkteregel{2, 1};
        const EwigeTabellenStand t = berechne(liga, Tabellenart::Standard);
        EXPECT_EQ(t.Punkte.Sieg, p.Sieg);
        Bilanzen b;
        zaehleLiga(b, liga, Tabellenart::Standard, p);
        EXPECT_EQ(bilanzenDerTabelle(t), erwartet(b, p));
        const QString punkte = EwigeTabelleZellen(t.Zeilen[0], 1, t.Punkte)[8];
        // Cell 8 holds the points. Minus points follow after a colon only under two points a win,
        // as in "512 : 488"; under three it is a single number.
        EXPECT_EQ(punkte.contains(QStringLiteral(" : ")), p.Sieg == 2) << punkte.toStdString();
    }
}

TEST_F(EwigeTabelleTest, ARoundLeagueAddsMatchesButNoSeasons) {
    const TestLiga::Daten basis = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 6, .seed = 5, .ligaName = "2. Bundesliga Nord", .details = false});
    // Lies in the same directory with an extension of its own, but refers to "001" for its base
    // data, and its name continues that of the base league. Its one season, 2002/03, is the second
    // season of the base league.
    const TestLiga::Daten runde =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 6, .ersteSaison = 2002,
                                       .ligaName = "2. Bundesliga Nord Aufstiegsrunde", .ligaExt = "002",
                                       .details = false, .stammExt = "001"});
    // The round is played by four clubs of the base league.
    ASSERT_TRUE(OeffneSaison(runde.ligaName, runde.saisons[0]));
    // Maps the numbers the generator gave the round's clubs to the first four clubs of the base
    // league.
    std::map<std::uint16_t, std::uint16_t> nummer;
    for (std::size_t i = 0; i < runde.vereine.size(); ++i) nummer[runde.vereine[i]] = basis.vereine[i];
    for (int slot = 1; slot <= 24; ++slot) {
        // Slots with 0 are unused and stay so. at() throws for a number outside the map, so a club
        // that was overlooked stops the test instead of being counted as a stranger.
        if (SaisonDaten.VereinsNummern[slot] != 0) SaisonDaten.VereinsNummern[slot] = nummer.at(SaisonDaten.VereinsNummern[slot]);
    }
    // The matches have to be renumbered together with the club list above, otherwise the season
    // would contain matches of clubs it does not list.
    for (TSpieltag& tag : Spieltage) {
        for (TSpielpaarung& p : tag.Paarungen) {
            if (p.HeimVerein != 0) p.HeimVerein = nummer.at(p.HeimVerein);
            if (p.GastVerein != 0) p.GastVerein = nummer.at(p.GastVerein);
        }
    }
    // Both go to disk, since the calculation and the recount read the files and not this memory.
    ASSERT_TRUE(SpeichereSaisonDaten());
    ASSERT_TRUE(SpeichereSpieltage());

    // Opens the base league, not the round: the round's matches must be found from there.
    const EwigeTabellenStand t = berechne(basis, Tabellenart::Standard);
    Bilanzen b;
    zaehleLiga(b, basis, Tabellenart::Standard, {3, 1});
    const TestLiga::Saison& r = runde.saisonInhalte[0];
    // An empty club list and `true` for the round: matches, goals and points are added, seasons
    // are not.
    zaehleSaison(b, runde.datenPfad, r.name, runde.ligaExt, r.aktuellerSpieltag, {}, Tabellenart::Standard, {3, 1},
                 true);
    EXPECT_EQ(bilanzenDerTabelle(t), erwartet(b, {3, 1}));
    // Two seasons of the base league; a 3 would mean that the round had been counted as one.
    EXPECT_EQ(t.Zeilen.front().Jahre, 2);
}

TEST_F(EwigeTabelleTest, ARenamedClubCountsOnceUnderItsNewName) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 6, .seed = 8, .details = false, .namensaenderung = 3});
    const TestLiga::Namensaenderung& n = liga.namensaenderung;
    const EwigeTabellenStand t = berechne(liga, Tabellenart::Standard);
    Bilanzen b;
    zaehleLiga(b, liga, Tabellenart::Standard, {3, 1});
    // A reference into the map, while the old record below is a copy. Creating or erasing another
    // entry of a std::map leaves the reference valid, so it still serves after the erase.
    Bilanz& neu = b[n.neu];
    const Bilanz alt = b[n.alt];
    // Minus points are missing from the list because erwartet() sets them to 0 under three points
    // a win.
    for (int Bilanz::*feld : {&Bilanz::spiele, &Bilanz::siege, &Bilanz::unentschieden, &Bilanz::niederlagen,
                              &Bilanz::tore, &Bilanz::gegentore, &Bilanz::punkte, &Bilanz::jahre}) {
        neu.*feld += alt.*feld;
    }
    b.erase(n.alt);
    EXPECT_EQ(bilanzenDerTabelle(t), erwartet(b, {3, 1}));
    // The seasons under the old and the new name together make up all four of the league.
    EXPECT_EQ(neu.jahre, 4);
    const auto zeile = std::find_if(t.Zeilen.begin(), t.Zeilen.end(),
                                    [&](const TEwigeZeile& z) { return z.Zeile.VereinsNummer == n.neu; });
    ASSERT_NE(zeile, t.Zeilen.end());
    EXPECT_EQ(zeile->Zeile.Name.q(), n.neuerName);
}

TEST_F(EwigeTabelleTest, In1971ArminiaBielefeldsOwnRowTakesNothingOfThatSeason) {
    // Starts in 1970 so that the second of the three seasons is 1971/72.
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 9, .ersteSaison = 1970, .details = false});
    ASSERT_EQ(liga.saisons[1], "1971/72");
    const std::uint16_t arminia = liga.vereine[2];
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // The rule goes by the club's name, so one of the generated clubs is given it, and the club
    // file is saved for the calculation to find.
    Mannschaften[VereinsIndex(arminia)].Name.setQ(QStringLiteral("DSC Arminia Bielefeld"));
    ASSERT_TRUE(SpeichereMannschaften());

    const EwigeTabellenStand t = berechne(liga, Tabellenart::Standard);
    EXPECT_TRUE(t.Sonderwertung1971);
    Bilanzen b;
    Bilanzen ohne1971;
    // Counts twice: `b` takes all the seasons, `ohne1971` leaves out the one at index 1.
    for (std::size_t i = 0; i < liga.saisons.size(); ++i) {
        const TestLiga::Saison& s = liga.saisonInhalte[i];
        zaehleSaison(b, liga.datenPfad, s.name, liga.ligaExt, s.aktuellerSpieltag, s.vereine, Tabellenart::Standard,
                     {3, 1});
        if (i != 1) {
            zaehleSaison(ohne1971, liga.datenPfad, s.name, liga.ligaExt, s.aktuellerSpieltag, s.vereine,
                         Tabellenart::Standard, {3, 1});
        }
    }
    // Only this club's record is replaced. Its opponents keep their matches against it, so the
    // sums over the whole table no longer balance.
    b[arminia] = ohne1971[arminia];
    EXPECT_EQ(bilanzenDerTabelle(t), erwartet(b, {3, 1}));
    EXPECT_EQ(b[arminia].jahre, 2);

    // Without the club in 1971/72 nothing is kept back.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    Mannschaften[VereinsIndex(arminia)].Name.setQ(QStringLiteral("SC Bielefeld"));
    ASSERT_TRUE(SpeichereMannschaften());
    // The same seasons under another club name: the year alone does not set the flag.
    EXPECT_FALSE(berechne(liga, Tabellenart::Standard).Sonderwertung1971);
}

TEST_F(EwigeTabelleTest, AnUnreadableSeasonIsSkippedAndNamed) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 3, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // Taken with the newest season open, the one berechne() opens again and the pop brings back.
    const QByteArray vorher = bytesVon(SaisonDaten) + bytesVon(Spieltage);
    const QString c = liga.datenPfad + QStringLiteral("2002-03C.001");
    // Cuts a file of the middle season to 50 bytes, so that it exists but cannot be read as a
    // whole.
    schreibeDateiBytes(c, leseDateiBytes(c).left(50));
    const EwigeTabellenStand t = berechne(liga, Tabellenart::Standard);
    ASSERT_EQ(t.FehlerhafteSaisons.size(), 1);
    // Season and league come first, then the reason after the colon; the wording of the reason is
    // left open.
    EXPECT_TRUE(t.FehlerhafteSaisons[0].startsWith(QStringLiteral("2002/03 Testliga: ")));
    Bilanzen b;
    // The recount leaves out index 1, so clubs get two seasons at the most. A season read halfway
    // and then counted in part would show up as a difference.
    for (const std::size_t i : {0u, 2u}) {
        const TestLiga::Saison& s = liga.saisonInhalte[i];
        zaehleSaison(b, liga.datenPfad, s.name, liga.ligaExt, s.aktuellerSpieltag, s.vereine, Tabellenart::Standard,
                     {3, 1});
    }
    EXPECT_EQ(bilanzenDerTabelle(t), erwartet(b, {3, 1}));
    EXPECT_EQ(bytesVon(SaisonDaten) + bytesVon(Spieltage), vorher);
}

TEST_F(EwigeTabelleTest, WithoutAnySeasonTheTableIsEmpty) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    for (const std::string& s : liga.saisons) {
        // Removed after the season was opened, which would fail without the file. For the same
        // reason berechne() cannot be used here and the context is pushed by hand.
        ASSERT_TRUE(QFile::remove(liga.datenPfad + cp1252::zuQString(Saisondateiname(s, 'E', liga.ligaExt))));
    }
    const KontextWache wache;
    const EwigeTabellenStand t = BerechneEwigeTabelle(Tabellenart::Standard);
    EXPECT_TRUE(t.Zeilen.empty());
    EXPECT_TRUE(t.LetzteSaison.isEmpty());
    // Missing seasons are not errors; only files that are there but cannot be read are named.
    EXPECT_TRUE(t.FehlerhafteSaisons.isEmpty());
}

// Name changes on clubs set up in Mannschaften.
class NamensaenderungTest : public ::testing::Test {
protected:
    void TearDown() override { ClearMannschaften(); }

    // Number, predecessor and successor, with 0 for none; `zurueck` goes into NameZurueck and
    // marks a club that took its old name back.
    struct Verein {
        std::uint16_t nummer, vorgaenger, nachfolger;
        std::uint8_t zurueck;
    };
    // {2, 1, 3, 0} is club 2, which follows club 1 and is followed by club 3. In a loop each club
    // is both predecessor and successor of the other, as with 5 and 6.
    const std::vector<Verein> vereine = {{1, 0, 2, 0}, {2, 1, 3, 0}, {3, 2, 0, 0}, {4, 0, 0, 0},
                                         {5, 6, 6, 1}, {6, 5, 5, 0}, {7, 8, 8, 0}, {8, 7, 7, 0}};

    // The clubs in the order `folge` in Mannschaften and the rows, merged; checks the totals.
    void pruefe(const std::vector<int>& folge) const {
        ClearMannschaften();
        // Entry 0 stays empty, so the rows start at 1 like the clubs in Mannschaften, and row and
        // club of the same index belong together.
        std::vector<TEwigeZeile> zeilen(1);
        for (std::size_t i = 0; i < folge.size(); ++i) {
            const Verein& v = vereine[static_cast<std::size_t>(folge[i])];
            TMannschaft& m = Mannschaften[static_cast<long long>(i) + 1];
            m.VereinsNummer = v.nummer;
            m.Name.setQ(QStringLiteral("Verein %1").arg(v.nummer));
            m.Vorgaenger = v.vorgaenger;
            m.Nachfolger = v.nachfolger;
            m.NameZurueck = v.zurueck;
            TEwigeZeile z{};
            z.Zeile.VereinsNummer = v.nummer;
            z.Zeile.Name = m.Name;
            // The values are multiples of the club number, so a total shows what went into it: 6
            // seasons at club 3 are 1 + 2 + 3, and its matches must then be 60.
            z.Zeile.Spiele = 10 * v.nummer;
            z.Zeile.Siege = v.nummer;
            z.Zeile.Tore = 3 * v.nummer;
            z.Zeile.Gegentore = 2 * v.nummer;
            z.Zeile.Punkte = 5 * v.nummer;
            z.Jahre = v.nummer;
            zeilen.push_back(z);
        }
        FasseNamensaenderungenZusammen(zeilen);
        std::map<std::uint16_t, TEwigeZeile> nach;
        // The empty entry 0 lands under number 0, which is not looked up below.
        for (const TEwigeZeile& z : zeilen) nach[z.Zeile.VereinsNummer] = z;
        // The expected seasons by club number. Clubs that passed their totals on stand at 0 but
        // must still have a row, as at() throws for a missing one. In the loop with the flag the
        // 11 goes to club 5, which carries it; in the one without, the 15 goes to club 7.
        const std::map<std::uint16_t, int> summe = {{1, 0}, {2, 0}, {3, 6}, {4, 4}, {5, 11}, {6, 0}, {7, 15}, {8, 0}};
        for (const auto& [nummer, s] : summe) {
            const TEwigeZeile& z = nach.at(nummer);
            EXPECT_EQ(z.Jahre, s) << nummer;
            EXPECT_EQ(z.Zeile.Spiele, 10 * s) << nummer;
            EXPECT_EQ(z.Zeile.Punkte, 5 * s) << nummer;
            EXPECT_EQ(z.Zeile.Name.q(), QStringLiteral("Verein %1").arg(nummer)) << "the name stays";
            // Only merged rows have these two worked out anew; in the others they stay as set up
            // above. With 3 * s goals for and 2 * s against, the difference is s and the quotient
            // 1.5: for club 3, 18 and 12 give 6 and 1.5.
            if (s > 0 && s != nummer) {
                EXPECT_EQ(z.Zeile.Tordifferenz, s) << nummer;
                EXPECT_DOUBLE_EQ(z.Zeile.Torquotient, 1.5) << nummer;
            }
        }
    }
};

// A -> B -> C (1 -> 2 -> 3); D (4) alone; E -> F -> E with E, which took its name back, flagged
// (5, 6); a loop without a flag, G -> H -> G (7, 8): the same totals in every one of the 40320
// orders of the club file.
TEST_F(NamensaenderungTest, TotalsEndWithTheFinalSuccessorWhateverTheOrderOfTheClubFile) {
    std::vector<int> folge(vereine.size());
    // Sorted to begin with, because std::next_permutation stops after the last order in sequence
    // and would leave out those before its start.
    std::iota(folge.begin(), folge.end(), 0);
    int reihenfolgen = 0;
    do {
        pruefe(folge);
        ++reihenfolgen;
        // Stops at the first order that fails, which is then named by its club numbers; otherwise
        // thousands of orders could report the same mistake.
        if (HasFailure()) {
            QStringList text;
            for (const int f : folge) text << QString::number(vereine[static_cast<std::size_t>(f)].nummer);
            ADD_FAILURE() << "club file order " << text.join(u' ').toStdString();
            break;
        }
    } while (std::next_permutation(folge.begin(), folge.end()));
    // Eight clubs have 8! = 40320 orders; the count also shows that the loop was not broken off.
    EXPECT_EQ(reihenfolgen, 40320);
}

TEST(EwigeTabelleTitelTest, ARegionalligaOfMenFrom1994NamesTheMergedRegions) {
    struct Fall {
        const char* name;
        bool frauen;
        const char* saison;
        const char* titel;
    };
    // The cases change one condition at a time: the league name, the last season just before the
    // limit (1993/94) and at it (1994/95), the women's flag, and no season at all, which leaves
    // the name as it is.
    const Fall faelle[] = {
        {"Bundesliga", false, "2003/04", "Die EwigeTabelle der Bundesliga"},
        {"Regionalliga Nord", false, "2003/04", "Die EwigeTabelle der Regionalliga Nord / Nordost"},
        {"Regionalliga Nordost", false, "2003/04", "Die EwigeTabelle der Regionalliga Nord / Nordost"},
        {"Regionalliga Süd", false, "1994/95", "Die EwigeTabelle der Regionalliga Süd / Südwest"},
        {"Regionalliga Südwest", false, "2003/04", "Die EwigeTabelle der Regionalliga Süd / Südwest"},
        {"Regionalliga West", false, "2003/04", "Die EwigeTabelle der Regionalliga West"},
        {"Regionalliga Nord", false, "1993/94", "Die EwigeTabelle der Regionalliga Nord"},
        {"Regionalliga Nord", true, "2003/04", "Die EwigeTabelle der Regionalliga Nord"},
        {"Regionalliga Süd", false, "", "Die EwigeTabelle der Regionalliga Süd"},
    };
    for (const Fall& f : faelle) {
        // The names contain umlauts and are read as UTF-8, the encoding of this source.
        EXPECT_EQ(EwigeTabelleTitel(QString::fromUtf8(f.name), f.frauen, QString::fromLatin1(f.saison)),
                  QString::fromUtf8(f.titel))
            << f.name << " " << f.saison;
    }
}

// Builds a table row whose wins, draws and losses follow from the number of matches.
TEwigeZeile zeile(int nummer, int jahre, int spiele, int tore, int gegentore, int punkte, int minus) {
    TEwigeZeile z;
    z.Zeile.VereinsNummer = static_cast<std::uint16_t>(nummer);
    // Club 1 gets a name with an umlaut that is too long for the output, so cutting and encoding
    // are tested along the way.
    z.Zeile.Name.setQ(nummer == 1 ? QStringLiteral("Borussia Mönchengladbach von 1900 e.V.")
                                  : QStringLiteral("Verein %1").arg(nummer));
    z.Zeile.Spiele = spiele;
    z.Zeile.Siege = spiele / 2;
    z.Zeile.Unentschieden = spiele / 4;
    // The remainder, so that the three add up in spite of the rounding: 7 matches give 3 wins, 1
    // draw and 3 losses.
    z.Zeile.Niederlagen = spiele - spiele / 2 - spiele / 4;
    z.Zeile.Tore = tore;
    z.Zeile.Gegentore = gegentore;
    z.Zeile.Punkte = punkte;
    z.Zeile.Minuspunkte = minus;
    z.Jahre = jahre;
    return z;
}

TEST(EwigeTabelleTexteTest, CellsArePaddedByTheSizeOfTheirNumbers) {
    EXPECT_EQ(EwigeTabelleSpaltentitel().join(u'|'),
              QStringLiteral("  Pl|Mannschaft|  Jahre|   Sp|   Ge|   Un|   Ve|       Tore|     Punkte"));
    struct Fall {
        TEwigeZeile zeile;
        int rang;
        TPunkteregel punkte;
        const char* zellen;
    };
    // The padding does not aim at a fixed length. The matches show the step: 8 has seven blanks in
    // front, 96 five, 500 three and 3400 one, so a further digit takes away two. Minus points are
    // passed in each case but appear only under {2, 1}.
    const Fall faelle[] = {
        {zeile(2, 7, 8, 9, 3, 5, 2), 3, {3, 1}, "    3.|Verein 2|      7|       8|       4|       2|       2|       9 : 3|             5"},
        {zeile(2, 42, 96, 88, 100, 99, 80), 12, {3, 1}, "  12.|Verein 2|    42|     96|     48|     24|     24|     88 : 100|           99"},
        {zeile(2, 120, 3400, 1234, 999, 4567, 80), 104, {3, 1},
         "104.|Verein 2|   120| 3400| 1700|   850|   850| 1234 : 999|       4567"},
        {zeile(2, 7, 500, 150, 120, 512, 488), 1, {2, 1}, "    1.|Verein 2|      7|   500|   250|   125|   125|   150 : 120|   512 : 488"},
        {zeile(2, 7, 500, 15, 12, 8, 1488), 1, {2, 1}, "    1.|Verein 2|      7|   500|   250|   125|   125|     15 : 12|       8 : 1488"},
    };
    for (const Fall& f : faelle) {
        // Joined into one string, so a failure shows the whole row with its blanks.
        EXPECT_EQ(EwigeTabelleZellen(f.zeile, f.rang, f.punkte).join(u'|').toStdString(), f.zellen);
    }
}

// Fills a table by formula, so the golden files hold only as long as the formulas stay as they
// are. The points fall with the rank (6000 / i), the other numbers jump between digit counts. Row
// 1 gets 38 seasons, 136 matches, 74:57 goals and 6000 points.
EwigeTabellenStand beispiel(int zeilen, TPunkteregel p) {
    EwigeTabellenStand t;
    t.Punkte = p;
    for (int i = 1; i <= zeilen; ++i) {
        t.Zeilen.push_back(zeile(i, 1 + (i * 37) % 120, 5 + (i * 131) % 2400, 3 + (i * 71) % 1500,
                                 4 + (i * 53) % 1400, 6000 / i, (i * 29) % 3000));
    }
    return t;
}

TEST(EwigeTabelleExportTest, ExportMatchesItsGoldenFilesWithAPageBreakAfter52Rows) {
    QTemporaryDir tmp;
    const QString titel = QStringLiteral("Die EwigeTabelle der Regionalliga Süd / Südwest");
    for (const auto& [n, p] : std::vector<std::pair<int, TPunkteregel>>{{3, {3, 1}}, {104, {3, 1}}, {53, {2, 1}}}) {
        SCOPED_TRACE(n);
        const int zeilen = EwigeTabelleExport(beispiel(n, p), titel);
        // A full page has 61 lines: 8 of heading, 52 rows and a blank one. So 3 rows give 8 + 3 =
        // 11 lines and 53 give 61 + 8 + 1 = 70. With 104 rows the break also follows the last row,
        // so a heading without rows ends the text: 2 * 61 + 8 = 130.
        EXPECT_EQ(zeilen, n == 104 ? 2 * 61 + 8 : 61 * (n / 52) + 8 + n % 52);
        const QString pfad = tmp.filePath(QStringLiteral("e.txt"));
        // Writes the lines the export left in AusgabeZeilen, so it has to run before the next
        // export fills them anew.
        SchreibeTextDatei(pfad, zeilen);
        // The file name is made of the number of rows and the points for a win, as in
        // ewigetabelle_53_2.txt.
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/ewigetabelle_%1_%2.txt").arg(n).arg(p.Sieg),
                      leseDateiBytes(pfad));
    }
    EwigeTabelleExport(beispiel(53, {3, 1}), titel);
    EXPECT_EQ(AusgabeZeilen[6].text(),
              QStringLiteral("  PL  Mannschaften              Jahre   SP    GE    UN    VE       Tore     Punkte"));
    EXPECT_EQ(AusgabeZeilen[61].text().trimmed(), QString()) << "a blank line closes a page";
    EXPECT_EQ(AusgabeZeilen[63].text(), AusgabeZeilen[2].text()) << "the header again";
    EXPECT_EQ(AusgabeZeilen[70].text().left(11), QStringLiteral("  53. Verei"));
    // This test has no fixture to empty the global lines after it.
    AusgabeZeilen.freigeben();
}

TEST(EwigeTabelleReportTest, EveryPageHasItsHeadAndFootAndTheLastOneTheNote) {
    // Ninety rows, enough to need a second page.
    EwigeTabellenStand t = beispiel(90, {3, 1});
    // Set by hand, as beispiel() leaves it off; it is what brings the note into the printout.
    t.Sonderwertung1971 = true;
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueEwigeTabelleReport(bericht, t, QStringLiteral("Die EwigeTabelle der Testliga"), QStringLiteral("Heimbilanz"));
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 2);
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        SCOPED_TRACE(s);
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Die EwigeTabelle der Testliga")));
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Heimbilanz")));
        for (const char* kopf : {"Jahre", "Sp", "Ge", "Un", "Ve", "Tore", "Punkte"})
            EXPECT_TRUE(dok.seite(s).enthaelt(QString::fromLatin1(kopf))) << kopf;
        EXPECT_EQ(reportpruefung::ueberlappendeTexte(dok.seite(s), report::Einheit::ZehntelMm), QStringList());
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("Seite %1").arg(s)));
        // Compared with a condition, so the note must be on the last page and must be missing from
        // all the pages before it.
        EXPECT_EQ(dok.seite(s).enthaelt(Sonderwertung1971Text()), s == dok.seitenAnzahl());
    }
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("    1.  Borussia Mönchengladbach von 1")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("  10.  Verein 10")));
    const QStringList erste = dok.seite(1).texte();
    // The list holds whole texts, so "38" has to stand alone; with the blanks of the grid cell it
    // would not be found.
    EXPECT_TRUE(erste.contains(QString::number(t.Zeilen[0].Jahre))) << "seasons without blanks";
}

}  // namespace
