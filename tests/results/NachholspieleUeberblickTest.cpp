// The open matches of every league without a window: the scan over generated leagues (and the
// open season given back afterwards), a league whose files cannot be read, the sorts, the grid
// texts and the text export against golden files.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "results/NachholspieleUeberblick.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Tests the search for open matches across several leagues, together with the sorts, row texts and
// export of its result. The fixture writes three small leagues into one temporary directory, opens
// chosen matches in their files and leaves Testliga as the open season. The scan has to read the
// other leagues through the same global state, so Stand takes a picture of that state before and
// after, using bytesVon() for the raw bytes of the model. The sort and export tests work on
// entries built by hand instead.
template <class T>
QByteArray bytesVon(const T& t) {
    return QByteArray(reinterpret_cast<const char*>(&t), sizeof t);
}

// What the scan must give back: the context and the season model of the open season.
struct Stand {
    QString liga, saison, datenPfad;
    int letzterSpieltag;
    // Raw bytes instead of single fields: any field the scan fails to restore makes the comparison
    // fail, without being listed here.
    QByteArray saisonDaten, spieltage, urteile;

    static Stand jetzt() {
        Stand s{LigaControl.LigaName.q(), LigaControl.Saison.q(), LigaControl.DatenPfad,
                LigaControl.LetzterSpielplanSpieltag, bytesVon(SaisonDaten), bytesVon(Spieltage), {}};
        // Rulings are numbered from 1 and are fetched one by one through Eintrag(). Appending them
        // in order makes a lost, added or reordered ruling show up as a difference.
        for (std::uint16_t i = 1; i <= Sportgericht.Anzahl(); ++i) s.urteile += bytesVon(Sportgericht.Eintrag(i));
        return s;
    }
    // The defaulted comparison covers every member, so a member added later is compared without
    // further work.
    bool operator==(const Stand&) const = default;
};

class NachholspieleUeberblickTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The fixed seeds keep the generated leagues the same in each run. All three leagues share
        // one base directory and differ in name and file extension, which is how the scan can find
        // them together.
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .ligaName = "Testliga",
                                               .ligaExt = "001", .gespielteSpieltage = 5, .details = false});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 6, .ligaName = "Oberliga",
                                                .ligaExt = "002", .gespielteSpieltage = 6, .details = false});
        dritte = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 7, .ligaName = "Kreisliga",
                                                .ligaExt = "003", .gespielteSpieltage = 1, .details = false});
        // Open matches on earlier matchdays: Testliga 2/1 and 4/3; Oberliga 3/2 and 5/1 (with a
        // ruling of its own); Kreisliga 1/1, its current matchday.
        oeffneMit("Testliga", {{2, 1}, {4, 3}});
        oeffneMit("Oberliga", {{3, 2}, {5, 1}});
        // Has to be read now, while Oberliga is open: the next oeffneMit() replaces Spieltage with
        // the matches of Kreisliga.
        const std::uint16_t nummerOberliga = Spieltage[3].Paarungen[2].Spielnummer;
        ASSERT_TRUE(Sportgericht.Hinzufuegen(urteil(5, Spieltage[5].Paarungen[1].Spielnummer)));
        oeffneMit("Kreisliga", {{1, 1}});
        // A ruling in Testliga about the number of Oberliga's open match 3/2 does not hide that match.
        ASSERT_TRUE(OeffneSaison("Testliga", "2001/02"));
        // Match numbers are only unique within a league. The scan must therefore check each match
        // against the rulings of its own league and not against those of the season that was open
        // when it began.
        ASSERT_TRUE(Sportgericht.Hinzufuegen(urteil(3, nummerOberliga)));
    }
    void TearDown() override {
        // The season is closed first, while the league list and the base path it was opened with
        // still stand. These globals would otherwise carry over into the next test.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        AusgabeZeilen.freigeben();
    }

    // Starts from the empty entry, so the fields not set here have the values of an unused ruling.
    static TUrteil urteil(std::uint8_t spieltag, std::uint16_t spielNummer) {
        TUrteil u = TSportgericht::LeererEintrag();
        u.Urteilsart = Urteilsart::Ergebniswertung;
        u.Spieltag = spieltag;
        u.SpielNummer = spielNummer;
        return u;
    }
    // Opens the league's season and makes the given matches (matchday, slot) open.
    static void oeffneMit(const char* liga, const std::vector<std::pair<int, int>>& offen) {
        ASSERT_TRUE(OeffneSaison(liga, "2001/02"));
        for (const auto& [tag, slot] : offen) {
            TSpielpaarung& p = Spieltage[tag].Paarungen[slot];
            // Goals are cleared along with the status, so that the match looks like one that was
            // never played.
            p.Spielstatus = 0;
            p.HeimTore = 0;
            p.GastTore = 0;
        }
        // The scan reads the leagues from their files, so the change must be saved; opening the
        // next season would otherwise discard it. ASSERT macros return from the function they
        // stand in, which is why this helper returns void.
        ASSERT_TRUE(SpeichereSpieltage());
    }

    // As a member it is destroyed after TearDown, so the season is closed before its directory is
    // deleted.
    QTemporaryDir tmp;
    TestLiga::Daten erste, zweite, dritte;
};

TEST_F(NachholspieleUeberblickTest, ScanCollectsTheEarlierOpenMatchesOfEveryLeagueAndGivesTheSeasonBack) {
    const Stand vorher = Stand::jetzt();
    TOffeneSpieleScan scan = ScanneOffeneSpiele();
    EXPECT_TRUE(scan.fehlerhafteLigen.isEmpty());
    EXPECT_EQ(Stand::jetzt(), vorher);
    EXPECT_EQ(LigaControlTiefe(), 0);

    // Sorted first, so that the checks by index do not depend on the order in which the scan
    // visits the leagues.
    SortiereOffeneSpieleNachLiga(scan.spiele);
    // Five matches were opened. Oberliga 5/1 is left out for its ruling and Kreisliga 1/1 because
    // it is on the current matchday.
    ASSERT_EQ(scan.spiele.size(), 3u);
    EXPECT_EQ(scan.spiele[0].LigaName, QStringLiteral("Oberliga"));
    EXPECT_EQ(scan.spiele[0].Spieltag, 3);
    EXPECT_EQ(scan.spiele[1].LigaName, QStringLiteral("Testliga"));
    EXPECT_EQ(scan.spiele[1].Spieltag, 2);
    EXPECT_EQ(scan.spiele[2].Spieltag, 4);
    EXPECT_FALSE(scan.spiele[0].HeimName.isEmpty());
    EXPECT_EQ(scan.spiele[0].Datum.size(), 8);

    const QStringList zweiteZeile = OffenesSpielZellen(scan.spiele, 2);
    EXPECT_EQ(OffenesSpielZellen(scan.spiele, 1)[0], QStringLiteral("Testliga"));
    EXPECT_TRUE(zweiteZeile[0].isEmpty()) << "the league name only where it changes";
    EXPECT_EQ(zweiteZeile[1], QStringLiteral("   4."));
}

TEST_F(NachholspieleUeberblickTest, ALeagueWhoseFilesCannotBeReadIsSkippedAndNamed) {
    const QString c = zweite.datenPfad + QStringLiteral("2001-02C.002");
    // The file is cut to 50 bytes but still exists, so the season is found and then fails to load.
    schreibeDateiBytes(c, leseDateiBytes(c).left(50));
    const Stand vorher = Stand::jetzt();
    const TOffeneSpieleScan scan = ScanneOffeneSpiele();
    ASSERT_EQ(scan.fehlerhafteLigen.size(), 1);
    EXPECT_TRUE(scan.fehlerhafteLigen[0].startsWith(QStringLiteral("Oberliga: ")));
    EXPECT_TRUE(FehlerhafteLigenText(scan.fehlerhafteLigen).contains(QStringLiteral("Oberliga")));
    EXPECT_EQ(scan.spiele.size(), 2u);
    // The open season must come back even when a league breaks off in the middle of loading.
    EXPECT_EQ(Stand::jetzt(), vorher);
    EXPECT_EQ(LigaControlTiefe(), 0);
}

TEST_F(NachholspieleUeberblickTest, ALeagueWithoutTheSeasonIsSkippedSilently) {
    // In contrast to the damaged file above, a missing matchday file means that the league does
    // not have this season, which is no error.
    QFile::remove(zweite.datenPfad + QStringLiteral("2001-02E.002"));
    const TOffeneSpieleScan scan = ScanneOffeneSpiele();
    EXPECT_TRUE(scan.fehlerhafteLigen.isEmpty());
    EXPECT_EQ(scan.spiele.size(), 2u);
}

std::vector<TOffenesSpiel> liste(int n) {
    static const char* const ligen[] = {"Bezirksliga Nord", "Landesliga Mitte mit einem sehr langen Namen", "Oberliga"};
    std::vector<TOffenesSpiel> l;
    for (int i = 0; i < n; ++i) {
        // i * 3 / n splits the entries into three equal runs in league order: with n = 51 the
        // league changes at i = 17 and i = 34. Every seventh entry has no date, and the days stay
        // within the 30 of September.
        l.push_back({QString::fromLatin1(ligen[i * 3 / std::max(n, 1)]), static_cast<std::uint16_t>(1 + i % 17),
                     i % 7 == 6 ? QString() : QStringLiteral("%1").arg(1 + i % 30, 2, 10, QLatin1Char('0')) + QStringLiteral("092003"),
                     QStringLiteral("Heim %1").arg(i + 1), QStringLiteral("Gast %1").arg(i + 1)});
    }
    return l;
}

TEST_F(NachholspieleUeberblickTest, SortsByLeagueMatchdayAndDateOrByDateOnly) {
    std::vector<TOffenesSpiel> l = {{"B", 3, "01092003", "a", ""}, {"A", 5, "01082003", "b", ""},
                                    {"B", 2, "05092003", "c", ""}, {"A", 5, "31072003", "d", ""},
                                    {"B", 2, "04092003", "e", ""}};
    SortiereOffeneSpieleNachLiga(l);
    QString folge;
    for (const TOffenesSpiel& s : l) folge += s.HeimName;
    // League A comes first with 31 July before 1 August, then matchday 2 of B with 4 before 5
    // September, then its matchday 3. The home names serve only as letters to read off the order.
    EXPECT_EQ(folge, QStringLiteral("dbeca"));
    SortiereOffeneSpieleNachDatum(l);
    folge.clear();
    for (const TOffenesSpiel& s : l) folge += s.HeimName;
    EXPECT_EQ(folge, QStringLiteral("dbaec"));
}

TEST_F(NachholspieleUeberblickTest, TextExportMatchesItsGoldenFiles) {
    // Three entries give one per league, 51 are one more than a page holds, and 180 need four
    // pages.
    for (const int n : {3, 51, 180}) {
        SCOPED_TRACE(n);
        const int zeilen =
            OffeneSpieleExport(liste(n), QStringLiteral("Überblick der Nachholspiele"), QStringLiteral("Saison 2003/04"));
        const QString pfad = tmp.filePath(QStringLiteral("u.txt"));
        SchreibeTextDatei(pfad, zeilen);
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/ueberblick_%1.txt").arg(n), leseDateiBytes(pfad));
    }
}

TEST_F(NachholspieleUeberblickTest, TextExportPagesHold50Entries) {
    const int zeilen = OffeneSpieleExport(liste(51), QStringLiteral("T"), QStringLiteral("Saison 2003/04"));
    EXPECT_EQ(zeilen, 121);
    EXPECT_TRUE(AusgabeZeilen[58].text().contains(QStringLiteral("Heim 50 - Gast 50")));
    EXPECT_EQ(AusgabeZeilen[59].text(), QString(100, u'_'));
    // Starting at 93, the seven characters end flush with the rule of 100.
    EXPECT_EQ(AusgabeZeilen[60].text().indexOf(QStringLiteral("Seite 1")), 93);
    EXPECT_EQ(AusgabeZeilen[70].text().indexOf(QStringLiteral("Heim 51")), 53);
}

}  // namespace
