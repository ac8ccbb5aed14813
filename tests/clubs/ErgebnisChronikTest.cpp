// The head-to-head chronicle without a window: rows and balances of two clubs over generated
// leagues of the same kind sharing club names, against a recount from the generated matches;
// rulings marked; clubs met under former names; the related-clubs refusal; the home record;
// more meetings in a season than the usual two; the sort; the cells; the text export at the
// page boundaries.

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "clubs/ErgebnisChronik.h"
#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaBackup.h"
#include "core/RecordDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Club 1's balance recounted from the generated matches of the given clubs (by number pairs).
TChronikBilanz nachgezaehlt(const std::vector<TestLiga::Spiel>& spiele, const std::set<std::uint16_t>& eins,
                            const std::set<std::uint16_t>& zwei, int& treffen) {
    // The result describes the meetings from club 1's side. Each side is a set of numbers because
    // a club that was renamed plays under two of them. treffen is added to and never reset here,
    // so callers start it at 0.
    TChronikBilanz b;
    for (const TestLiga::Spiel& s : spiele) {
        const bool heim1 = eins.count(s.heim) && zwei.count(s.gast);
        const bool gast1 = zwei.count(s.heim) && eins.count(s.gast);
        if (!heim1 && !gast1) continue;
        // Counted before the status check: the chronicle lists an open match as a row but leaves
        // it out of the balance. treffen is therefore compared with the number of rows, b.Spiele
        // with the balance.
        ++treffen;
        if (s.spielstatus != 1) continue;
        const int a = heim1 ? s.heimTore : s.gastTore;
        const int g = heim1 ? s.gastTore : s.heimTore;
        ++b.Spiele;
        // Each comparison adds 0 or 1, and exactly one of the three holds. A 1:3 away win of club
        // 1 gives a = 3 and g = 1, so Gewonnen rises by 1, Tore by 3 and Gegentore by 1.
        b.Gewonnen += a > g;
        b.Unentschieden += a == g;
        b.Verloren += a < g;
        b.Tore += a;
        b.Gegentore += g;
    }
    return b;
}

// Both goal sums are compared in one step through ToreText, which joins them as goals for and
// goals against. A balance seen from the wrong side fails here even when wins and losses happen to
// be equal.
void erwarteGleich(const TChronikBilanz& a, const TChronikBilanz& b) {
    EXPECT_EQ(a.Spiele, b.Spiele);
    EXPECT_EQ(a.Gewonnen, b.Gewonnen);
    EXPECT_EQ(a.Unentschieden, b.Unentschieden);
    EXPECT_EQ(a.Verloren, b.Verloren);
    EXPECT_EQ(a.ToreText(), b.ToreText());
}

// Two leagues lie in one directory, with seasons starting in 2001 to 2003 and in 2003 to 2004, so
// they overlap in one year. The smaller league is open in its newest season while a test runs. The
// tests rely on the same index in vereine meaning the same club name in both leagues.
class ChronikLigenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 11, .ersteSaison = 2001,
                                               .ligaName = "Erste Liga", .ligaExt = "001", .details = false});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 8, .seed = 12, .ersteSaison = 2003,
                                                .ligaName = "Zweite Liga", .ligaExt = "002", .details = false});
        ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
        // The league state is pushed after the season is opened, and TearDown undoes the two steps
        // in reverse order. A test that opens another season has to keep this pairing.
        ASSERT_TRUE(PushLigaControl());
    }
    void TearDown() override {
        PopLigaControl();
        SchliesseSaison();
    }

    // QTemporaryDir deletes the directory with its contents when it is destroyed. That happens
    // after TearDown, so the season is closed before its files go.
    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten zweite;
};

TEST_F(ChronikLigenTest, RowsAndBalancesEqualARecountInTheLeagueAndInAllLeagues) {
    const std::uint16_t a = erste.vereine[1];
    const std::uint16_t b = erste.vereine[2];
    // The recount of the second league below picks the clubs by the same indices 1 and 2, which is
    // meaningful just because the name lists agree.
    ASSERT_EQ(zweite.vereinsNamen[1], erste.vereinsNamen[1]);
    TErgebnisChronik c;
    c.SetzeVereine(a, b);
    ASSERT_TRUE(c.Suche(false));
    int treffen = 0;
    const TChronikBilanz eigen = nachgezaehlt(erste.spiele, {a}, {b}, treffen);
    EXPECT_EQ(static_cast<int>(c.Zeilen.size()), treffen);
    EXPECT_EQ(treffen, 6);  // a double round robin in three seasons
    erwarteGleich(c.BerechneBilanz(), eigen);
    for (const TChronikZeile& z : c.Zeilen) {
        EXPECT_EQ(z.LigaName, QStringLiteral("Erste Liga"));
        EXPECT_EQ(z.Datum.size(), 10) << z.Datum.toStdString();
        // VereinsName looks the number up in the league that is open now. That fits here because
        // the search was limited to this league; rows from another league carry that league's own
        // numbers.
        EXPECT_EQ(z.HeimName, VereinsName(z.Spiel.HeimVerein));
    }

    // The same object searches again, now in all leagues. The total expected below is treffen +
    // fremd and not twice treffen, so a second search has to replace the earlier rows.
    ASSERT_TRUE(c.Suche(true));
    // Reading the other league's files must not leave the global league state pointing there:
    // after the search the league opened in SetUp is current again.
    EXPECT_EQ(LigaControl.LigaName.sv(), erste.ligaName);
    int fremd = 0;
    const TChronikBilanz dort = nachgezaehlt(zweite.spiele, {zweite.vereine[1]}, {zweite.vereine[2]}, fremd);
    EXPECT_EQ(static_cast<int>(c.Zeilen.size()), treffen + fremd);
    // The rows of the other league are kept in FremdeZeilen as well as in Zeilen; the total above
    // already includes them.
    EXPECT_EQ(c.FremdeZeilen.size(), static_cast<std::size_t>(fremd));
    TChronikBilanz summe = eigen;
    summe.Spiele += dort.Spiele;
    summe.Gewonnen += dort.Gewonnen;
    summe.Unentschieden += dort.Unentschieden;
    summe.Verloren += dort.Verloren;
    summe.Tore += dort.Tore;
    summe.Gegentore += dort.Gegentore;
    erwarteGleich(c.BerechneBilanz(), summe);
    // Gegner turns the balance round to club 2's side: wins and losses change places, and so do
    // the two goal sums, while the number of games and the draws are common to both.
    const TChronikBilanz zwei = c.BerechneBilanz().Gegner();
    EXPECT_EQ(zwei.Gewonnen, summe.Verloren);
    EXPECT_EQ(zwei.ToreText(), QString::number(summe.Gegentore) + u':' + QString::number(summe.Tore));
}

TEST_F(ChronikLigenTest, HomeRecordListsOnlyTheChosenClubsHomeMatchesWithTheirLetters) {
    const std::uint16_t a = erste.vereine[0];
    const std::uint16_t b = erste.vereine[3];
    TErgebnisChronik c;
    c.SetzeVereine(a, b);
    ASSERT_TRUE(c.Suche(false));
    const std::size_t alle = c.Zeilen.size();
    // The search before this covered just the open league. FremdeGesucht being set afterwards
    // shows that building the home record fetched the other league's rows by itself, so callers
    // need not search again first.
    c.BaueHeimbilanz(2, true);
    EXPECT_TRUE(c.FremdeGesucht);
    ASSERT_FALSE(c.Zeilen.empty());
    // The right side is the full number of meetings in both leagues. The result has to be strictly
    // smaller, because the matches in which club 2 was the guest drop out.
    EXPECT_LT(c.Zeilen.size(), alle + c.FremdeZeilen.size());
    for (const TChronikZeile& z : c.Zeilen) {
        // The number is compared with the row's own Verein2 and not with b, since a row from the
        // other league or from a time under a former name carries the number valid there.
        EXPECT_EQ(z.Spiel.HeimVerein, z.Verein2);
        // The letter is seen from the home side, which is the chosen club in each of these rows:
        // 2:1 gives 'S', 1:1 'U', 0:1 'N'. An open match gives a blank whatever goals are stored.
        const char erwartet = z.Spiel.Spielstatus != 1 ? ' '
                              : z.Spiel.HeimTore > z.Spiel.GastTore ? 'S'
                              : z.Spiel.HeimTore == z.Spiel.GastTore ? 'U' : 'N';
        EXPECT_EQ(ChronikHeimBuchstabe(z), erwartet);
    }
}

TEST_F(ChronikLigenTest, SortsBySeasonThenMatchdayBothWays) {
    TErgebnisChronik c;
    c.SetzeVereine(erste.vereine[1], erste.vereine[4]);
    ASSERT_TRUE(c.Suche(true));
    c.Sortiere(true);
    for (std::size_t i = 1; i < c.Zeilen.size(); ++i) {
        const TChronikZeile& v = c.Zeilen[i - 1];
        const TChronikZeile& z = c.Zeilen[i];
        // Comparing neighbours is enough to prove the order of the whole list. Equal keys are
        // allowed because both leagues have a 2003 season, so the same matchday can occur twice.
        EXPECT_TRUE(v.Saison > z.Saison || (v.Saison == z.Saison && v.Spiel.Spieltag >= z.Spiel.Spieltag));
    }
    c.Sortiere(false);
    for (std::size_t i = 1; i < c.Zeilen.size(); ++i) {
        const TChronikZeile& v = c.Zeilen[i - 1];
        const TChronikZeile& z = c.Zeilen[i];
        EXPECT_TRUE(v.Saison < z.Saison || (v.Saison == z.Saison && v.Spiel.Spieltag <= z.Spiel.Spieltag));
    }
    const std::vector<QStringList> zellen = ChronikZellen(c.Zeilen);
    ASSERT_EQ(zellen.size(), c.Zeilen.size());
    EXPECT_EQ(zellen[0][0], c.Zeilen[0].LigaName);
    // The league name is written where it changes and is a blank otherwise. After the ascending
    // sort the first two rows are the two meetings of 2001, a season that just the first league
    // has, so the second row repeats the league.
    EXPECT_EQ(zellen[1][0], QStringLiteral(" "));
}

TEST_F(ChronikLigenTest, MoreMeetingsInASeasonThanTheUsualTwoAreAllListed) {
    const std::uint16_t a = erste.vereine[0];
    const std::uint16_t b = erste.vereine[1];
    // Every match of the newest season becomes a meeting of the two clubs.
    ASSERT_TRUE(LadeSaisonDaten(erste.saisons.back(), erste.ligaExt, LigaControl.DatenPfad));
    ASSERT_GT(LadeSpieltage(erste.saisons.back(), erste.ligaExt, LigaControl.DatenPfad), 0);
    // One pairing slot of each matchday is overwritten, with a at home on odd matchdays and b on
    // even ones. The other fields of the slot, such as result and match number, stay as generated.
    for (int t = 1; t <= SaisonDaten.AnzahlSpieltage; ++t) {
        TSpielpaarung& p = Spieltage[t].Paarungen[2];
        p.HeimVerein = t % 2 ? a : b;
        p.GastVerein = t % 2 ? b : a;
    }
    const std::string saison = erste.saisons.back();
    // SpeichereSpieltage takes no arguments and so works from global state. LigaControl is pointed
    // at the changed season for the write and then restored whole, so that the search starts from
    // the state SetUp left.
    const TLigaControl lc = LigaControl;
    LigaControl.Saison = saison;
    ASSERT_TRUE(SpeichereSpieltage());
    LigaControl = lc;
    TErgebnisChronik c;
    c.SetzeVereine(a, b);
    ASSERT_TRUE(c.Suche(false));
    int neueste = 0;
    for (const TChronikZeile& z : c.Zeilen) neueste += z.Saison.toStdString() == saison;
    EXPECT_EQ(neueste, SaisonDaten.AnzahlSpieltage);
}

// A damaged file of the middle season, between seasons whose files are whole: which of its
// meetings stay listed.
struct BeschaedigteSaison {
    // It also serves as the name of the test case, where googletest accepts just letters, digits
    // and underscores, and each name once.
    const char* was;
    char art;             // the season file's letter
    qint64 bytes;         // its new length: cut, or a new file of zeros that long
    int bisSpieltag;      // the middle season's meetings up to this matchday stay listed
};

// The base fixture is already a googletest Test, so WithParamInterface adds GetParam to it;
// TestWithParam would bring in a second Test base.
class ChronikBeschaedigteSaisonTest : public ChronikLigenTest, public ::testing::WithParamInterface<BeschaedigteSaison> {};

TEST_P(ChronikBeschaedigteSaisonTest, ListsTheMeetingsTheSeasonsFilesStillHold) {
    const BeschaedigteSaison& fall = GetParam();
    const std::uint16_t a = erste.vereine[1];
    const std::uint16_t b = erste.vereine[2];
    // The middle season is damaged so that whole seasons lie on both sides. A search that gives up
    // at the damaged file would lose the meetings of a neighbouring season and fail the count.
    const std::string mitte = erste.saisons[1];
    const auto datei =
        dateiImVerzeichnis(erste.datenPfad, cp1252::zuQString(Saisondateiname(mitte, fall.art, erste.ligaExt)));
    ASSERT_TRUE(datei);
    QFile f(*datei);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // resize works both ways: it cuts a longer file and fills a shorter one up with zero bytes.
    ASSERT_TRUE(f.resize(fall.bytes));
    f.close();
    std::vector<TestLiga::Spiel> gehalten;
    // The recount gets the matches that should survive. Matchdays count from 1, so a bisSpieltag
    // of 0 removes the whole middle season; with two meetings a season, 4 of the 6 then remain.
    std::copy_if(erste.spiele.begin(), erste.spiele.end(), std::back_inserter(gehalten),
                 [&](const TestLiga::Spiel& s) { return s.saison != mitte || s.spieltag <= fall.bisSpieltag; });
    int treffen = 0;
    const TChronikBilanz erwartet = nachgezaehlt(gehalten, {a}, {b}, treffen);
    TErgebnisChronik c;
    c.SetzeVereine(a, b);
    ASSERT_TRUE(c.Suche(false));
    EXPECT_EQ(static_cast<int>(c.Zeilen.size()), treffen);
    erwarteGleich(c.BerechneBilanz(), erwartet);
    for (const TChronikZeile& z : c.Zeilen) {
        EXPECT_TRUE(z.Saison.toStdString() != mitte || z.Spiel.Spieltag <= fall.bisSpieltag) << z.Saison.toStdString();
    }
}

// The lengths are whole multiples of the record size, so no record is cut in half. In the third
// case the matchday file itself is untouched, yet a ruling file of 256 records is expected to take
// the entire season out of the list.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ChronikBeschaedigteSaisonTest,
    ::testing::Values(
        BeschaedigteSaison{"MatchdaysCutAfterTheThird", 'E', 3 * static_cast<qint64>(sizeof(TSpieltag)), 3},
        BeschaedigteSaison{"MatchdayFileEmpty", 'E', 0, 0},
        BeschaedigteSaison{"RulingsBeyondWhatASeasonHolds", 'G', 256 * static_cast<qint64>(sizeof(TUrteil)), 0}),
    [](const ::testing::TestParamInfo<BeschaedigteSaison>& info) { return std::string(info.param.was); });

TEST(ErgebnisChronik, ARuledMatchShowsTheRuledResultWithStarAndThePlayedOne) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 21, .details = false,
                                                                 .urteile = true});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const auto& urteile = liga.saisonInhalte.back().urteile;
    const auto ergebnis = std::find_if(urteile.begin(), urteile.end(),
                                       [](const TUrteil& u) { return u.Urteilsart == Urteilsart::Ergebniswertung; });
    ASSERT_NE(ergebnis, urteile.end());
    // Looking a match up by its number alone is enough because this league has a single season.
    const auto gespielt = std::find_if(liga.spiele.begin(), liga.spiele.end(), [&](const TestLiga::Spiel& s) {
        return s.spielnummer == ergebnis->SpielNummer;
    });
    ASSERT_NE(gespielt, liga.spiele.end());
    TErgebnisChronik c;
    c.SetzeVereine(ergebnis->Verein1, ergebnis->Verein2);
    ASSERT_TRUE(c.Suche(false));
    EXPECT_TRUE(c.Sportgericht);
    const auto row = std::find_if(c.Zeilen.begin(), c.Zeilen.end(), [&](const TChronikZeile& z) {
        return z.Spiel.SpielNummer == ergebnis->SpielNummer;
    });
    ASSERT_NE(row, c.Zeilen.end());
    EXPECT_EQ(row->Spiel.Urteilsart, Urteilsart::Ergebniswertung);
    // For a ruled match HeimTore and GastTore hold the ruling's score and the Erzielte fields the
    // score on the pitch. A match played 3:1 is thus shown as "0:2 (3:1) *".
    EXPECT_EQ(row->Spiel.HeimTore, 0);
    EXPECT_EQ(row->Spiel.GastTore, 2);
    EXPECT_EQ(row->Spiel.ErzielteHeimTore, gespielt->heimTore);
    const QString zelle = ChronikErgebnisZelle(*row);
    EXPECT_EQ(zelle, QStringLiteral("0:2 (%1:%2) *").arg(gespielt->heimTore).arg(gespielt->gastTore));
    EXPECT_EQ(ChronikReportErgebnis(*row), zelle);
    // The ruled goals count in the balance as stored.
    int treffen = 0;
    TChronikBilanz b = c.BerechneBilanz();
    // The recount works with the scores as played, so its wins and goals can differ from a balance
    // that uses the ruled ones. The number of games is the same under both and is what can be
    // compared.
    const TChronikBilanz ohne = nachgezaehlt(liga.spiele, {ergebnis->Verein1}, {ergebnis->Verein2}, treffen);
    EXPECT_EQ(b.Spiele, ohne.Spiele);
    SchliesseSaison();
}

// An open match's text in the printout ("verlegt", "ausgef." or none) is that of its own season:
// its current matchday, number of matchdays and the date of its matchday, whichever season the
// search read last and whichever season is open.
struct OffenesSpiel {
    const char* was;
    int andereErsteSaison;     // the other league's only season
    int andereLaufend;         // its current matchday; -1 completed
    bool andereGeoeffnet;      // the chronicle is opened in the other league
    bool verlegt;              // the first open match of the pair is moved ten days on
};

// googletest finds this overload by argument type and uses it in failure messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const OffenesSpiel& f, std::ostream* os) { *os << f.was; }

class ChronikOffenesSpielTest : public ::testing::TestWithParam<OffenesSpiel> {};

TEST_P(ChronikOffenesSpielTest, TheTextOfAnOpenMatchIsThatOfItsOwnSeason) {
    const OffenesSpiel& f = GetParam();
    QTemporaryDir tmp;
    // Six clubs play ten matchdays; the newest season has results up to matchday 7, the first
    // match of matchdays 3 and 6 still open. Both leagues number their clubs alike, under the
    // same names, and pair them alike on each matchday.
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 41,
                                                                 .ligaName = "Testliga", .ligaExt = "001",
                                                                 .details = false, .laufendeSaison = 7});
    const TestLiga::Daten andere = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 42, .ersteSaison = f.andereErsteSaison, .ligaName = "Andere Liga",
                     .ligaExt = "002", .details = false, .laufendeSaison = f.andereLaufend});
    // The first open match of matchday 3 supplies the pair of clubs for the search. Entries with
    // guest number 0 are skipped because they name no opponent.
    const auto offen = std::find_if(liga.spiele.begin(), liga.spiele.end(), [&](const TestLiga::Spiel& s) {
        return s.saison == liga.saisons.back() && s.spieltag == 3 && s.spielstatus == 0 && s.gast != 0;
    });
    ASSERT_NE(offen, liga.spiele.end());
    if (f.verlegt) {
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        for (TSpielpaarung& p : Spieltage[3].Paarungen) {
            if (p.Spielnummer != offen->spielnummer) continue;
            // The stored text has no separators, so it is parsed, moved as a real date and written
            // back in the same form. The month carries over correctly: 25092001 becomes 05102001.
            p.Datum.setQ(QDate::fromString(p.Datum.q(), QStringLiteral("ddMMyyyy")).addDays(10).toString(QStringLiteral("ddMMyyyy")));
        }
        ASSERT_TRUE(SpeichereSpieltage());
        SchliesseSaison();
    }
    const TestLiga::Daten& geoeffnet = f.andereGeoeffnet ? andere : liga;
    ASSERT_TRUE(OeffneSaison(geoeffnet.ligaName, geoeffnet.saisons.back()));
    ASSERT_TRUE(PushLigaControl());

    TErgebnisChronik c;
    c.SetzeVereine(offen->heim, offen->gast);
    ASSERT_TRUE(c.Suche(true));
    std::map<std::string, int> erwartet;
    for (const TChronikZeile& z : c.Zeilen) {
        if (z.Spiel.Spielstatus != 0) continue;
        // The expected text is worked out from the league and season the row itself names, never
        // from the global season data, which may belong to any season the search has touched.
        const TestLiga::Daten& l = z.LigaExt == QStringLiteral("001") ? liga : andere;
        const auto s = std::find_if(l.saisonInhalte.begin(), l.saisonInhalte.end(),
                                    [&](const TestLiga::Saison& i) { return i.name == z.Saison.toStdString(); });
        ASSERT_NE(s, l.saisonInhalte.end());
        QString text;
        // The match number alone would not do, because the other league may use the same number;
        // the league is therefore compared too. This case comes before the matchday check, as a
        // moved match of a past matchday must read "verlegt".
        if (f.verlegt && &l == &liga && z.Spiel.SpielNummer == offen->spielnummer) {
            text = QStringLiteral("verlegt");
        } else if (z.Spiel.Spieltag < s->aktuellerSpieltag) {
            // With current matchday 7, an open match of matchday 3 is past and gets this text,
            // while one of matchday 9 is still to come and stays empty.
            text = QStringLiteral("ausgef.");
        }
        ++erwartet[text.toStdString()];
        EXPECT_EQ(ChronikReportErgebnis(z), text) << z.LigaName.toStdString() << " " << z.Saison.toStdString() << " "
                                                  << int{z.Spiel.Spieltag};
        // The window and the text file show no text for an open match.
        EXPECT_EQ(ChronikErgebnisZelle(z), QStringLiteral(" "));
    }
    // These counts make sure that both kinds of open match really occurred; otherwise the loop
    // could pass without checking anything. operator[] gives 0 for a text that was not met, so a
    // missing one fails the test.
    EXPECT_EQ(erwartet[f.verlegt ? "verlegt" : "ausgef."], 1);
    EXPECT_GE(erwartet[""], 1);
    PopLigaControl();
    SchliesseSaison();
}

// The cases give the other league values that would lead to a wrong text if they were used. In the
// first its current matchday is 1: applied to the open match of matchday 3, 3 < 1 is false and
// "ausgef." would be missing.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ChronikOffenesSpielTest,
    ::testing::Values(OffenesSpiel{"AnotherLeaguesSeasonPlayedToItsFirstMatchday", 2001, 1, false, false},
                      OffenesSpiel{"OpenedInACompletedSeasonOfAnotherLeague", 2002, -1, true, false},
                      OffenesSpiel{"OpenedInASeasonOfAnotherYear", 1998, -1, true, false},
                      OffenesSpiel{"APostponedMatchBesideACompletedSeason", 2001, -1, false, true}),
    [](const ::testing::TestParamInfo<OffenesSpiel>& info) { return std::string(info.param.was); });

TEST(ErgebnisChronik, ClubsMetUnderAFormerNameAreFoundAndAClubAndItsFormerSelfAreRefused) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 31, .details = false,
                                                                 .namensaenderung = 2});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const auto& n = liga.namensaenderung;
    const std::uint16_t gegner = liga.vereine[2];
    TErgebnisChronik c;
    c.SetzeVereine(n.neu, gegner);
    ASSERT_TRUE(c.Suche(false));
    int treffen = 0;
    // Club 1 is given to the recount under both numbers, although the search was told just the new
    // one and has to find the former one itself.
    const TChronikBilanz b = nachgezaehlt(liga.spiele, {n.alt, n.neu}, {gegner}, treffen);
    EXPECT_EQ(static_cast<int>(c.Zeilen.size()), treffen);
    erwarteGleich(c.BerechneBilanz(), b);
    bool alterName = false;
    // A row keeps the number the club had in that season. Finding one from before the change
    // proves that the equal totals above include the older seasons.
    for (const TChronikZeile& z : c.Zeilen) alterName |= z.Saison.toStdString() < n.saison && z.Verein1 == n.alt;
    EXPECT_TRUE(alterName);

    TErgebnisChronik verwandt;
    verwandt.SetzeVereine(n.neu, n.alt);
    // A club and its former self are one club, so no meeting between them can exist. The search
    // reports this by returning false and leaves the rows empty.
    EXPECT_FALSE(verwandt.Suche(true));
    EXPECT_TRUE(verwandt.Zeilen.empty());
    SchliesseSaison();
}

// Rows for the export: `anzahl` played matches, the league changing after the first ten.
std::vector<TChronikZeile> exportZeilen(int anzahl, bool gericht) {
    std::vector<TChronikZeile> zeilen;
    for (int i = 0; i < anzahl; ++i) {
        TChronikZeile z;
        z.LigaName = i < 10 ? QStringLiteral("Erste Liga") : QStringLiteral("Zweite Liga");
        z.Saison = QStringLiteral("2001/02");
        z.HeimName = QStringLiteral("SC Nord");
        z.GastName = QStringLiteral("FC Süd");
        z.Datum = QStringLiteral("01.09.2001");
        z.Spiel.Spieltag = static_cast<std::uint8_t>(i % 30 + 1);
        z.Spiel.Spielstatus = 1;
        z.Spiel.HeimVerein = 1;
        z.Spiel.GastVerein = 2;
        // One two-digit score among the others checks that the result column shifts for a wider
        // text.
        z.Spiel.HeimTore = i == 3 ? 10 : 2;
        z.Spiel.GastTore = 1;
        // -1 in both Erzielte fields marks a row without a separate score from the pitch, so the
        // result is printed as plain "2:1" without brackets.
        z.Spiel.ErzielteHeimTore = -1;
        z.Spiel.ErzielteGastTore = -1;
        z.Verein1 = 1;
        z.Verein2 = 2;
        zeilen.push_back(z);
    }
    // The second row becomes a ruled match, played 2:1 and ruled 0:2. The size check keeps the
    // index valid for lists of one row or none.
    if (gericht && anzahl > 1) {
        TTabellenSpiel& s = zeilen[1].Spiel;
        s.Urteilsart = Urteilsart::Ergebniswertung;
        s.ErzielteHeimTore = 2;
        s.ErzielteGastTore = 1;
        s.HeimTore = 0;
        s.GastTore = 2;
    }
    return zeilen;
}

// The output lines are global and count from 1 here. They belong to the latest export, so a test
// has to read them before it starts another.
QString zeile(int n) { return AusgabeZeilen[n].text(); }

TChronikAusgabe ausgabe(bool gericht) {
    TChronikAusgabe a;
    a.Verein1 = QStringLiteral("SC Nord");
    a.Verein2 = QStringLiteral("FC Süd (VfR Süd)");
    // The values are games, wins, draws, losses, goals for and goals against, and they are
    // consistent: 20 + 3 + 5 = 28.
    a.Bilanz = {28, 20, 3, 5, 61, 30};
    a.Fussnote = gericht;
    return a;
}

TEST(ErgebnisChronik, TheSortKeepsTheSelectionSortsOrderOfRowsOfEqualSeasonAndMatchday) {
    // Rows of two leagues in no order, many of one season and matchday, told apart by number.
    const std::pair<const char*, int> faelle[] = {
        {"2000/01", 3},  {"1999/00", 34}, {"2000/01", 3},  {"1963/64", 1},  {"2000/01", 12}, {"1999/00", 34},
        {"1999/00", 2},  {"2000/01", 3},  {"1963/64", 1},  {"1999/00", 34}, {"2000/01", 12}, {"1963/64", 255},
        {"1963/64", 0},  {"2000/01", 3},  {"1999/00", 2},  {"2000/01", 1},  {"1963/64", 255}, {"1999/00", 34}};
    std::vector<TChronikZeile> zeilen;
    for (const auto& [saison, spieltag] : faelle) {
        TChronikZeile z;
        z.Saison = QString::fromLatin1(saison);
        z.Spiel.Spieltag = static_cast<std::uint8_t>(spieltag);
        // Numbers from 1 upwards give each row an identity, so the order of rows with equal season
        // and matchday becomes visible.
        z.Spiel.SpielNummer = static_cast<std::uint16_t>(zeilen.size() + 1);
        zeilen.push_back(z);
    }
    for (const bool absteigend : {false, true}) {
        // A selection sort does not keep equal rows in their input order, so the expected order
        // comes from running that same sort. Replacing the one in Sortiere by std::sort or
        // std::stable_sort could arrange equal rows differently and fail here.
        std::vector<TChronikZeile> erwartet = zeilen;
        auswahlSortiere(erwartet, [absteigend](const TChronikZeile& a, const TChronikZeile& b) {
            const auto ka = std::make_pair(a.Saison, a.Spiel.Spieltag);
            const auto kb = std::make_pair(b.Saison, b.Spiel.Spieltag);
            return absteigend ? ka > kb : ka < kb;
        });
        TErgebnisChronik c;
        c.Zeilen = zeilen;
        c.Sortiere(absteigend);
        ASSERT_EQ(c.Zeilen.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_EQ(c.Zeilen[i].Spiel.SpielNummer, erwartet[i].Spiel.SpielNummer) << absteigend << ' ' << i;
        }
    }
}

TEST(ErgebnisChronik, RowDatesAreTheDottedDatesOfTheGeneralConversion) {
    // Stored dates as they come: complete, cut short, too long, with blanks, with letters.
    const QString gespeichert[] = {QStringLiteral("01021999"), QStringLiteral("31122024"), QStringLiteral("0102"),
                                   QStringLiteral("1"),        QStringLiteral("0102199"),  QStringLiteral("010219990"),
                                   QStringLiteral(" 1 21999"), QStringLiteral("  .  .  "), QStringLiteral(u"äb03ü999")};
    for (const QString& datum : gespeichert) {
        // The expectation is computed by the general conversion, so malformed dates must come out
        // exactly as it leaves them. A complete one such as 01021999 becomes 01.02.1999.
        EXPECT_EQ(ChronikDatum(datum), DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), datum))
            << datum.toStdString();
    }
}

TEST(ErgebnisChronikExport, TheFirstPageHoldsTwentyEightRowsAndNoFootnoteWhenFull) {
    const std::vector<TChronikZeile> zeilen = exportZeilen(28, true);
    const int n = ChronikTextExport(zeilen, ausgabe(true));
    EXPECT_EQ(n, 46);
    // Lines are 120 blanks with the texts inserted, cut to 122.
    const QString regel = QString(120, u'_') + QStringLiteral("  ");
    EXPECT_EQ(zeile(1), QStringLiteral("Vereins Ergebnis Chronik").leftJustified(122));
    EXPECT_EQ(zeile(2), QString(120, u' '));
    EXPECT_EQ(zeile(3), regel);
    // "SC Nord" centred in 60 columns: (60 - 7) / 2 = 26.5 rounds to 26, so column 27; the
    // second name of 16 characters at 61 + 22.
    EXPECT_EQ(zeile(6).indexOf(QStringLiteral("SC Nord")), 26);
    EXPECT_EQ(zeile(6).indexOf(QStringLiteral("FC Süd (VfR Süd)")), 60 + 22);
    EXPECT_EQ(zeile(8).indexOf(QStringLiteral("Spiele  Ge  Un  Ve   Tore")), 17);
    EXPECT_EQ(zeile(8).lastIndexOf(QStringLiteral("Spiele  Ge  Un  Ve   Tore")), 77);
    // Games 28 at column 20, wins 20 at 26, draws 3 at 31, losses 5 at 35, goals at 39: each
    // text is inserted into the line as it stands after the texts before it.
    EXPECT_EQ(zeile(9).left(43), QString(19, u' ') + QStringLiteral("28") + QString(4, u' ') + QStringLiteral("20") +
                                     QString(3, u' ') + u'3' + QString(3, u' ') + u'5' + QString(3, u' ') +
                                     QStringLiteral("61:30"));
    // Club 2: 28 games, 5 wins, 3 draws, 20 losses, 30:61.
    EXPECT_EQ(zeile(9).indexOf(QStringLiteral("30:61")), 98);
    EXPECT_EQ(zeile(11), regel);
    EXPECT_EQ(zeile(14).indexOf(QStringLiteral("Saison")), 36);
    EXPECT_EQ(zeile(14).indexOf(QStringLiteral("Ergebnis")), 112);
    EXPECT_EQ(zeile(15), regel);
    EXPECT_EQ(zeile(16).trimmed(), QString());
    EXPECT_TRUE(zeile(17).startsWith(QStringLiteral("Erste Liga")));
    EXPECT_EQ(zeile(17).indexOf(QStringLiteral("1.")), 46);
    EXPECT_EQ(zeile(17).indexOf(QStringLiteral("2:1")), 115);
    // Wider results start further left: 3 characters at 115, 4 at 114 and these 11 at 111.
    EXPECT_EQ(zeile(18).indexOf(QStringLiteral("0:2 (2:1) *")), 111);
    EXPECT_EQ(zeile(20).indexOf(QStringLiteral("10:1")), 114);
    EXPECT_EQ(zeile(18).left(10).trimmed(), QString());
    EXPECT_TRUE(zeile(27).startsWith(QStringLiteral("Zweite Liga")));
    EXPECT_EQ(zeile(44).indexOf(QStringLiteral("2:1")), 115);
    EXPECT_EQ(zeile(45), regel);
    EXPECT_EQ(zeile(46).trimmed(), QStringLiteral("Seite 1"));
    EXPECT_EQ(zeile(46).indexOf(QStringLiteral("Seite 1")), 112);
    for (int i = 1; i <= n; ++i) EXPECT_FALSE(zeile(i).contains(QStringLiteral("Sportgericht"))) << i;
}

TEST(ErgebnisChronikExport, TheTwentyNinthRowOpensASecondPageWithTheRepeatedHeaderAndTheFootnote) {
    const std::vector<TChronikZeile> zeilen = exportZeilen(29, true);
    const int n = ChronikTextExport(zeilen, ausgabe(true));
    EXPECT_EQ(zeile(47).trimmed(), QString());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(zeile(47 + i), zeile(i)) << i;
    for (int i = 13; i <= 15; ++i) EXPECT_EQ(zeile(40 + i), zeile(i)) << i;
    // The league is written again only where it changes, also on a new page.
    EXPECT_EQ(zeile(56).left(36).trimmed(), QString());
    EXPECT_TRUE(zeile(56).contains(QStringLiteral("2001/02")));
    EXPECT_EQ(zeile(57).trimmed(), QString());
    // The page's lines count from its blank line: the row on page line 9, the footnote on 44.
    EXPECT_EQ(zeile(47 + 44), (QString(2, u' ') + ChronikFussnote).leftJustified(122));
    EXPECT_EQ(zeile(47 + 45), QString(120, u'_') + QStringLiteral("  "));
    EXPECT_EQ(zeile(47 + 46).trimmed(), QStringLiteral("Seite 2"));
    EXPECT_EQ(n, 47 + 46);
}

// The written files at the page boundaries, as the other program writes them (Windows-1252,
// CR LF).
TEST(ErgebnisChronikExport, FilesAtThePageBoundariesEqualTheirGoldenFiles) {
    for (const int anzahl : {28, 29}) {
        QTemporaryDir tmp;
        const QString pfad = tmp.filePath(QStringLiteral("chronik.txt"));
        SchreibeTextDatei(pfad, ChronikTextExport(exportZeilen(anzahl, true), ausgabe(true)));
        // The global lines are released before the next pass, so the export of 29 rows does not
        // start on top of those of 28.
        AusgabeZeilen.freigeben();
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/ergebnischronik_%1.txt").arg(anzahl), leseDateiBytes(pfad));
    }
}

TEST(ErgebnisChronikExport, HomeRecordModeCarriesTheHeimbilanzLine) {
    std::vector<TChronikZeile> zeilen = exportZeilen(3, false);
    TChronikAusgabe a = ausgabe(false);
    a.Heimbilanz = true;
    const int n = ChronikTextExport(zeilen, a);
    EXPECT_EQ(zeile(2).trimmed(), QStringLiteral("Heimbilanz SC Nord"));
    EXPECT_EQ(n, 46);
    EXPECT_EQ(zeile(20).trimmed(), QString());
}

}  // namespace
