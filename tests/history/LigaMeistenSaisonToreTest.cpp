// The club with most goals per season on changed matchday files with rulings built byte by byte:
// equal goals decided by the table place, a points deduction that moves the place, a ruled
// result that changes the goals, a season without results, the promotion round of the split
// season added to its group's row, the region, a recount on a generated league against the
// standard table, the four orders, the cells, the season a row opens, and the text file at its
// page boundaries against golden files.

#include <gtest/gtest.h>

#include <map>

#include "AllzeitLiga.h"
#include "core/LigaBackup.h"
#include "core/ListenSaison.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "history/LigaMeistenSaisonTore.h"
#include "results/Standardtabelle.h"
#include "support/Golden.h"

namespace {

// The matchday file (letter E) of a season: a matchday of 226 bytes, its matches of 18 bytes
// from +10 with match number +0, home club +2, away club +4, home goals +6, away goals +7 and
// status +17. Every match of matchdays 1 to `tage`, plaetze 1 to `plaetze`, gets the result
// `ergebnis(home, away)` and status 1; returns the match numbers by (home, away).
template <typename Ergebnis>
std::map<std::pair<int, int>, std::uint16_t> setzeErgebnisse(const QString& datei, int tage, int plaetze,
                                                             Ergebnis ergebnis) {
    // Changes the bytes in memory and writes the file back once at the end. If a match would lie
    // beyond the end of the file, the function returns early and leaves the file as it was.
    QByteArray e = leseDateiBytes(datei);
    std::map<std::pair<int, int>, std::uint16_t> spiele;
    // Low byte first. The cast to an unsigned byte keeps values from 0x80 on from turning
    // negative: the bytes 0x90 0x01 give 400.
    const auto u16 = [&e](qsizetype p) {
        return static_cast<int>(static_cast<std::uint8_t>(e[p]) | (static_cast<std::uint8_t>(e[p + 1]) << 8));
    };
    for (int m = 1; m <= tage; ++m) {
        for (int s = 1; s <= plaetze; ++s) {
            // Matchday and place count from 1: the second match of matchday 2 begins at 226 + 10 +
            // 18 = 254.
            const qsizetype p = (m - 1) * 226 + 10 + (s - 1) * 18;
            // An ASSERT needs a function returning void, so the failure is noted with EXPECT and
            // the return below keeps the indexes inside the array.
            EXPECT_LE(p + 18, e.size());
            if (p + 18 > e.size()) return spiele;
            const int heim = u16(p + 2);
            const int gast = u16(p + 4);
            const auto [h, g] = ergebnis(heim, gast);
            e[p + 6] = static_cast<char>(h);
            e[p + 7] = static_cast<char>(g);
            e[p + 17] = 1;
            // Home and away are kept in this order, so the two meetings of a pair get separate
            // entries.
            spiele[{heim, gast}] = static_cast<std::uint16_t>(u16(p));
        }
    }
    schreibeDateiBytes(datei, e);
    return spiele;
}

// A league of two seasons, 2001/02 and 2002/03, with four clubs. It is not opened here, because
// the tests change its files first and open it themselves.
class LigaMeistenSaisonToreTest : public AllzeitLiga {
protected:
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(2);
    }
    // The letter selects the file of the season: 'E' for the matchdays changed above, 'C' for the
    // 200-byte file that holds the current matchday.
    QString datei(const std::string& saison, char art) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, liga.ligaExt));
    }
    // 2001/02: clubs 0 and 1 score two goals in every match, club 2 one, club 3 none.
    std::map<std::pair<int, int>, std::uint16_t> gleicheTore() {
        // Over six matches this gives 12, 12, 6 and 0 goals. Clubs 0 and 1 draw 2:2 with each
        // other and beat the other two by the same scores, so nothing in the results separates
        // them.
        std::map<int, int> tore{{verein(0), 2}, {verein(1), 2}, {verein(2), 1}, {verein(3), 0}};
        // Four clubs meeting home and away play 12 matches: six matchdays with two each.
        return setzeErgebnisse(datei("2001/02", 'E'), 6, 2, [&tore](int h, int g) {
            return std::pair{tore[h], tore[g]};
        });
    }
    // The guard is held until the function returns and so spans the whole computation; a test
    // below relies on the same season being open afterwards.
    LigaMeistenSaisonTore rechne() {
        LigaMeistenSaisonTore r;
        const KontextWache wache;
        r.BerechneStatistik();
        return r;
    }
    // The pointer leads into the rows of r and is good only while r lives, so the tests keep the
    // result in a named variable. Null means that the season has no row, which they assert before
    // using it.
    static const TMeistenSaisonToreZeile* zeile(const LigaMeistenSaisonTore& r, const std::string& saison) {
        for (const TMeistenSaisonToreZeile& z : r.Zeilen()) {
            if (z.Saison.str() == saison) return &z;
        }
        return nullptr;
    }
};

// Computes the same season three times while its rulings grow. The files are changed after
// opening, and each computation has to pick them up from disk.
TEST_F(LigaMeistenSaisonToreTest, EqualGoalsGoToTheBetterPlacedClubADeductionMovesItARulingChangesGoals) {
    const auto spiele = gleicheTore();
    oeffne();
    // Clubs 0 and 1 are level in everything; the name decides the table place.
    const bool nullVorn = liga.vereinsNamen[0].toLatin1() < liga.vereinsNamen[1].toLatin1();
    const std::uint16_t vorn = verein(nullVorn ? 0 : 1);
    const std::uint16_t hinten = verein(nullVorn ? 1 : 0);
    {
        const LigaMeistenSaisonTore r = rechne();
        const TMeistenSaisonToreZeile* z = zeile(r, "2001/02");
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->VereinsNummer, vorn);
        EXPECT_EQ(z->Platz, 1);
        // Six matches with two goals each.
        EXPECT_EQ(z->Tore, 12);
        EXPECT_EQ(z->LigaExt.str(), "001");
        // The name of the league contains neither of the two region words.
        EXPECT_TRUE(z->Region.isEmpty());
    }
    // One point deducted: the other club is placed first and listed.
    saison("2001/02").urteil({.art = Urteilsart::Punktabzug, .spieltag = 1, .verein1 = vorn, .punkte = 1}).schreibe();
    {
        const LigaMeistenSaisonTore r = rechne();
        const TMeistenSaisonToreZeile* z = zeile(r, "2001/02");
        ASSERT_NE(z, nullptr);
        // Both clubs still have 12 goals. Only the place has changed, and the listed club changes
        // with it.
        EXPECT_EQ(z->VereinsNummer, hinten);
        EXPECT_EQ(z->Platz, 1);
        EXPECT_EQ(z->Tore, 12);
    }
    // Club 2's home match against club 3 ruled 9:0: 6 - 1 + 9 = 14 goals.
    const std::uint16_t spiel = spiele.at({verein(2), verein(3)});
    // The deduction is given again beside the new ruling, so that this computation sees both.
    saison("2001/02")
        .urteil({.art = Urteilsart::Punktabzug, .spieltag = 1, .verein1 = vorn, .punkte = 1})
        .urteil({.art = Urteilsart::Ergebniswertung, .spieltag = 1, .verein1 = verein(2), .verein2 = verein(3),
                 .spiel = spiel, .tore1 = 9, .tore2 = 0})
        .schreibe();
    {
        const LigaMeistenSaisonTore r = rechne();
        const TMeistenSaisonToreZeile* z = zeile(r, "2001/02");
        ASSERT_NE(z, nullptr);
        // 14 goals beat the 12 of the two clubs placed higher: the goals come first, and the table
        // place only decides between equals.
        EXPECT_EQ(z->VereinsNummer, verein(2));
        EXPECT_EQ(z->Tore, 14);
        EXPECT_EQ(z->VereinsName, liga.vereinsNamen[2]);
    }
}

// Only the current matchday is set to 0; the matchday file of the season stays untouched. The
// missing row therefore comes from this byte.
TEST_F(LigaMeistenSaisonToreTest, ASeasonWithoutResultsAddsNoRow) {
    QByteArray c = leseDateiBytes(datei("2002/03", 'C'));
    // Confirms the size of the file before a byte is changed at a fixed position.
    ASSERT_EQ(c.size(), 200);
    c[27] = 0;  // current matchday
    schreibeDateiBytes(datei("2002/03", 'C'), c);
    oeffne();
    const LigaMeistenSaisonTore r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 1);
    EXPECT_EQ(r.Zeilen()[0].Saison.str(), "2001/02");
}

// Ten bytes are far too short for the 200-byte file. That season has to drop out without ending
// the computation, and 2002/03 must still be the open season afterwards.
TEST_F(LigaMeistenSaisonToreTest, ADamagedSeasonAddsNothingAndTheOthersCount) {
    schreibeDateiBytes(datei("2001/02", 'C'), QByteArray(10, 'x'));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, "2002/03"));
    const LigaMeistenSaisonTore r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 1);
    EXPECT_EQ(r.Zeilen()[0].Saison.str(), "2002/03");
    EXPECT_EQ(LigaControl.Saison.str(), "2002/03");
}

// Works out the expected rows separately, from the standard table of each season, on generated
// results with rulings instead of hand-made ones.
TEST_F(LigaMeistenSaisonToreTest, RecountedOnAGeneratedLeagueAgainstTheStandardTable) {
    SchliesseSaison();
    // The league list is global. It goes back to a single blank entry and a count of 0, so that
    // the league of SetUp does not stand beside the one created next.
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    // The directory is deleted when this object goes, so it has to outlive each access to the
    // league.
    QTemporaryDir anderes;
    ASSERT_TRUE(anderes.isValid());
    const TestLiga::Daten l = TestLiga::erzeuge(
        anderes.path(), {.saisons = 5, .vereine = 8, .seed = 21, .details = false, .urteile = true, .laufendeSaison = 4});
    ASSERT_TRUE(OeffneSaison(l.ligaName, l.saisons.back()));
    const LigaMeistenSaisonTore r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 5);
    // The loop below loads one season after another into the global data; the guard covers that
    // until the test ends.
    const KontextWache wache;
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*E."));
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        SCOPED_TRACE(e.Saison.str());
        // Standardtabelle gets nothing but the options and works on the season loaded here, so the
        // loading must come first and must have succeeded.
        ASSERT_TRUE(LadeListenSaison(e));
        StandardtabellenWahl wahl;
        wahl.Entscheidungsspiele = false;
        const std::vector<TTabellenZeile> t = Standardtabelle(wahl);
        // Index 0 holds no club; from 1 on, the index is the table place.
        int beste = 1;
        for (int k = 2; k < static_cast<int>(t.size()); ++k) {
            // The strict comparison keeps the better place on equal goals: 40, 45 and 45 goals on
            // places 1 to 3 give place 2.
            if (t[k].Tore > t[beste].Tore) beste = k;
        }
        const TMeistenSaisonToreZeile* z = zeile(r, e.Saison.str());
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->VereinsNummer, t[beste].VereinsNummer);
        EXPECT_EQ(z->Platz, beste);
        EXPECT_EQ(z->Tore, t[beste].Tore);
    }
}

// A club that played in the group and in the round must come out with the goals of both in a
// single row, under the extension of the group.
TEST_F(LigaMeistenSaisonToreTest, ThePromotionRoundAddsItsResultsToTheGroupRowWithTheRegion) {
    SchliesseSaison();
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    QTemporaryDir anderes;
    ASSERT_TRUE(anderes.isValid());
    const TestLiga::Daten l =
        TestLiga::erzeuge(anderes.path(), {.saisons = 1, .vereine = 12, .seed = 3, .ersteSaison = 1991,
                                           .ligaName = "2. Bundesliga Nord", .details = false, .aufstiegsrundeExt = "003"});
    ASSERT_EQ(l.runden.size(), 1u);
    ASSERT_TRUE(OeffneSaison(l.ligaName, "1991/92"));
    const LigaMeistenSaisonTore r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 1) << "the round adds no row of its own";
    const TMeistenSaisonToreZeile& z = r.Zeilen()[0];
    EXPECT_EQ(z.Region, QStringLiteral("Nord"));
    EXPECT_EQ(z.LigaExt.str(), l.ligaExt) << "the group's extension stays";
    // The listed club's goals are its group goals plus its round goals.
    std::map<int, int> tore;
    // Adds up the goals again from the generator's own match lists, group and round together,
    // without the code under test.
    for (const TestLiga::Daten* d : {&l, &l.runden[0]}) {
        for (const TestLiga::Spiel& s : d->spiele) {
            // Only matches with status 1 count, the status setzeErgebnisse also gives its results.
            if (s.spielstatus != 1) continue;
            tore[s.heim] += s.heimTore;
            tore[s.gast] += s.gastTore;
        }
    }
    EXPECT_EQ(z.Tore, tore[z.VereinsNummer]);
    bool inRunde = false;
    // The sum proves something only if the listed club played in the round; otherwise group goals
    // alone would match too.
    for (const TestLiga::Spiel& s : l.runden[0].spiele) inRunde = inRunde || s.heim == z.VereinsNummer;
    EXPECT_TRUE(inRunde);
    // The region follows the club name in brackets, with a blank after it.
    EXPECT_EQ(r.Zellen(1).at(2), z.VereinsName + QStringLiteral(" (Nord) "));
}

// Pins three rules: case does not matter for plain letters, the south wins when both words occur,
// and a capital Ü is not matched. Upper-casing ASCII letters alone turns "Süd" into "SüD", which
// differs from "SÜD".
TEST(LigaMeistenSaisonToreRegion, NorthAndSouthByUpperCasedAsciiLetters) {
    // The literals are cut after the escapes because a hex escape takes in each hex digit that
    // follows: "\xBC" directly before "d" would be read as one longer number.
    const std::pair<const char*, const char*> faelle[] = {
        {"2. Bundesliga Nord", "Nord"}, {"2. bundesliga nord", "Nord"}, {"2. Bundesliga S\xC3\xBC"
                                                                         "d",
                                                                         "S\xC3\xBC"
                                                                         "d"},
        {"Nord und S\xC3\xBC"
         "d",
         "S\xC3\xBC"
         "d"},
        {"2. Bundesliga S\xC3\x9C"
         "D",
         ""},
        {"Bundesliga", ""},
    };
    for (const auto& [name, region] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_EQ(LigaMeistenSaisonTore::Region(QString::fromUtf8(name)), QString::fromUtf8(region));
    }
}

// Builds a row with just the fields the sorting and the text file need here; the others keep their
// defaults. Goals are narrowed to 16 bits and the place to 8.
TMeistenSaisonToreZeile reihe(const char* saison, const char* name, int tore, int platz = 1) {
    TMeistenSaisonToreZeile z;
    z.Saison.set(saison);
    z.VereinsName = QString::fromUtf8(name);
    z.Tore = static_cast<std::uint16_t>(tore);
    z.Platz = static_cast<std::uint8_t>(platz);
    return z;
}

// Season and name together identify a row, so a failure shows the order at a glance.
std::vector<std::string> namen(const std::vector<TMeistenSaisonToreZeile>& z) {
    std::vector<std::string> n;
    for (const TMeistenSaisonToreZeile& r : z) n.push_back(r.Saison.str() + " " + r.VereinsName.toStdString());
    return n;
}

// The three rows are chosen so that wrong rules show: by bytes "Beta" would come before "alpha",
// and two rows tie at 70 goals. By goals, the 80 of the last row changes places with the first,
// which puts gamma behind alpha although it was entered first.
TEST(LigaMeistenSaisonToreSortierung, FourOrdersNamesWithoutRegardToCase) {
    struct Fall {
        int item;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {SaisonToreOrdnung::SaisonAbsteigend, {"2003/04 alpha", "2002/03 Beta", "2001/02 gamma"}},
        {SaisonToreOrdnung::SaisonAufsteigend, {"2001/02 gamma", "2002/03 Beta", "2003/04 alpha"}},
        {SaisonToreOrdnung::Mannschaft, {"2003/04 alpha", "2002/03 Beta", "2001/02 gamma"}},
        {SaisonToreOrdnung::AnzahlTore, {"2002/03 Beta", "2003/04 alpha", "2001/02 gamma"}},  // equal goals: exchange order
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.item);
        std::vector<TMeistenSaisonToreZeile> z{reihe("2001/02", "gamma", 70), reihe("2003/04", "alpha", 70),
                                               reihe("2002/03", "Beta", 80)};
        // Sorts in place, so each case starts from a newly built list.
        LigaMeistenSaisonTore::SortiereZeilen(z, f.item);
        EXPECT_EQ(namen(z), f.erwartet);
    }
}

// Lines 1 to n of AusgabeZeilen as written (CR LF, Windows-1252).
QByteArray exportiert(int zeilen) {
    // Empties the global output lines after reading them, so the next export starts fresh. Checks
    // on single lines have to run before this call.
    QByteArray text;
    for (int i = 1; i <= zeilen; ++i) text += QByteArray::fromStdString(AusgabeZeilen[i].bytes()) + "\r\n";
    AusgabeZeilen.freigeben();
    return text;
}

TEST(LigaMeistenSaisonToreExport, FortyEightRowsAPageRuleOnLine59PageOn60) {
    struct Fall {
        int zeilen;
        int seiten;
    };
    // The cases lie around the page break: 48 rows just fill a page, the 49th opens a second, and
    // 100 rows make 48 + 48 + 4 on three.
    for (const Fall f : {Fall{3, 1}, Fall{48, 1}, Fall{49, 2}, Fall{100, 3}}) {
        SCOPED_TRACE(f.zeilen);
        std::vector<TMeistenSaisonToreZeile> z;
        for (int i = 0; i < f.zeilen; ++i) {
            const int jahr = 1901 + i;
            // Adding 100 and cutting the first digit keeps the leading zero of the second year:
            // 1901 gives "1901/02" and 1999 gives "1999/00".
            z.push_back(reihe((std::to_string(jahr) + "/" + std::to_string((jahr + 1) % 100 + 100).substr(1)).c_str(),
                              i % 2 ? "Borussia Dortmund" : "1. FC K\xC3\xB6ln", 50 + (i * 13) % 60, 1 + i % 18));
        }
        // The order only sets the wording of the heading here. The rows come out as they were
        // handed in, which is why row 1 is still 1901/02 with the lowest goal count, 50.
        const int n = LigaMeistenSaisonTore::TextExport(z, QStringLiteral("1. Bundesliga"), SaisonToreOrdnung::AnzahlTore);
        // A page has 60 lines, and each further one is preceded by a blank line: 60, 121 and 182
        // lines for one, two and three pages.
        EXPECT_EQ(n, 60 + 61 * (f.seiten - 1));
        for (int s = 0; s < f.seiten; ++s) {
            const int anfang = 61 * s;
            EXPECT_EQ(AusgabeZeilen[anfang + 59].text(), QString(74, u'_') + QString(6, u' '));
            EXPECT_EQ(AusgabeZeilen[anfang + 60].text().trimmed(), QStringLiteral("Seite %1").arg(s + 1));
            EXPECT_EQ(AusgabeZeilen[anfang + 60].text().indexOf(u'S'), 67);
            EXPECT_EQ(AusgabeZeilen[anfang + 1].text().trimmed(), QStringLiteral("1. Bundesliga"));
            EXPECT_EQ(AusgabeZeilen[anfang + 2].text().trimmed(),
                      QStringLiteral("Vereine mit den meisten Tore, sortiert nach Anzahl Tore"));
        }
        // Row 1 on line 9: season at 7, the point of the place in 21, club at 27, goals ending in 68.
        const QString erste = AusgabeZeilen[9].text();
        EXPECT_EQ(erste.mid(6, 7), QStringLiteral("1901/02"));
        EXPECT_EQ(erste.mid(18, 3), QStringLiteral(" 1."));
        EXPECT_EQ(erste.mid(26, 10), QStringLiteral("1. FC Köln"));
        EXPECT_EQ(erste.mid(63, 5), QStringLiteral("   50"));
        // Last in the loop, since it releases the lines that the checks above read.
        const QByteArray text = exportiert(n);
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/liga_meisten_saison_tore_%1.txt").arg(f.zeilen), text);
    }
}

}  // namespace
