// The penalty lists of a season on goal events and missed-penalty records built byte by byte
// into the detail files of a generated league: which penalty kinds each list counts, the
// running score with an own goal before a penalty, the takers of a club with converted and
// missed merged per player, the goalkeepers' saves with their clubs and the detail list of one
// goalkeeper, the names fetched by number (a deleted record in the middle), and the text files
// at their page boundaries.

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "seasonstats/SaisonElfmeterListe.h"
#include "seasonstats/SaisonElfmeterheldenReport.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinReport.h"
#include "seasonstats/SaisonVerschosseneElfmeterReport.h"
#include "seasonstats/SaisonElfmeterhelden.h"
#include "seasonstats/SaisonElfmeterschuetzenVerein.h"
#include "seasonstats/SaisonGehalteneElfmeter.h"
#include "support/DruckBild.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// The texts of each page of a laid-out report.
std::vector<QStringList> Seitentexte(const report::ReportDokument& dok) {
    // The result counts from 0 while the document counts its pages from 1, so seiten[0] holds page
    // 1. Frames and other entries that are not text are left out; a page without text still gets
    // an empty list, so that the size of the result equals the number of pages.
    std::vector<QStringList> seiten;
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        QStringList texte;
        for (const report::Eintrag& e : dok.seite(s).eintraege) {
            if (const auto* t = std::get_if<report::TextEintrag>(&e)) texte << t->text;
        }
        seiten.push_back(texte);
    }
    return seiten;
}

using fixtur::fehlschuss;
using fixtur::tor;

// The kinds fall into groups that the lists treat differently. Foul, Hand and Elfmeter make rows
// in the converted list, but the takers of a club count only Foul and Hand. Schiessen, Nachschuss
// and Normal move the score without making a row, and Eigentor moves it for the opponent of the
// club stored with the goal.
constexpr std::uint8_t Normal = 1, Foul = 3, Hand = 4, Elfmeter = 7, Schiessen = 8, Nachschuss = 9, Eigentor = 99;

// The lists read the open season from process-wide state (LigaControl, SaisonDaten, Spieltage), so
// each test generates a league of its own, opens it, and then writes the player and detail files
// it needs before it calls Berechne().
class ElfmeterListenTest : public ::testing::Test {
protected:
    // The league is generated without details, since the tests write their own. At least three
    // matchdays must have been played, because standard() puts entries on matchdays 1 to 3.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 7, .spielerProVerein = 16,
                                              .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        ASSERT_GE(SaisonDaten.AktuellerSpieltag, 3);
    }
    // The season and the league list outlive the test object, so they are reset here for the next
    // test: the season is closed first, then the list goes back to one default entry with a count
    // of 0. The base path is cleared while the temporary directory still exists, as tmp is
    // destroyed only after TearDown().
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Matchdays and slots count from 1. The reference points into the global table of the open
    // season, so it is no copy and shows whatever that table holds at the time of reading.
    static const TSpielpaarung& paarung(int tag, int slot = 1) { return Spieltage[tag].Paarungen[slot]; }
    // The place in the vector gives the player number, starting at 1: the fifth element is player
    // 5. The path is taken from LigaControl, so the season must be open before this is called.
    void schreibeSpieler(const std::vector<fixtur::Spieler>& spieler) const {
        schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q(),
                           fixtur::spielerDatei(spieler));
    }
    // Each call gives a new SaisonFixtur for the open league. The matches are collected with
    // spiel(), and schreibe() has to follow before a list is calculated.
    fixtur::SaisonFixtur details() const { return fixtur::SaisonFixtur(liga.datenPfad, liga.saisons[0], liga.ligaExt); }
    // Takes the line count that a list's SchreibeTextExport() returns. The lines themselves are
    // held in the shared AusgabeZeilen, so they may be released only after the file is written;
    // releasing them also keeps them out of the next export of the same test.
    QByteArray exportiere(int zeilen) {
        const QString datei = tmp.filePath(QStringLiteral("export.txt"));
        SchreibeTextDatei(datei, zeilen);
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }

    // Players 1 "Alt, Anton", 2 "Berg, Bernd", 3 deleted, 4 "Chef" (no first name), 5 "Zoff,
    // Dino", 6 "de Boer, Ronald", 7 "Abwehr, Albert". The match of matchday 2 (home H, away G):
    // an own goal of H's player 7, H's foul penalty, a shoot-out goal of G, G's plain penalty,
    // H's hand penalty, a rebound goal of G, an ordinary goal of H; G's missed penalty saved by
    // 5, one of H's player 2 without a keeper. Matchday 1: the first slot's home club converts
    // a hand penalty (taker 4) and misses one saved by 6. Matchday 3: two saves of keeper 5 in
    // one match, against the first slot's home club.
    void standard() const {
        // The deleted record has to keep its place: without it "Chef" would become player 3, and
        // all the numbers used in the matches below would point to the wrong names.
        schreibeSpieler({{.nachname = "Alt", .vorname = "Anton"},
                         {.nachname = "Berg", .vorname = "Bernd"},
                         {.status = 'D'},
                         {.nachname = "Chef"},
                         {.nachname = "Zoff", .vorname = "Dino"},
                         {.nachname = "de Boer", .vorname = "Ronald"},
                         {.nachname = "Abwehr", .vorname = "Albert"}});
        const TSpielpaarung& s1 = paarung(1);
        const TSpielpaarung& s2 = paarung(2);
        const TSpielpaarung& s3 = paarung(3);
        // The arguments of tor() are club, player, kind and minute, those of fehlschuss() club,
        // taker, minute and goalkeeper. The club is that of the taker, so a keeper's own club is
        // the other one of the match. Without a fourth argument the miss has no keeper.
        details()
            .spiel(s1.Spielnummer, 0,
                   {tor(s1.HeimVerein, 4, Hand, 50), fehlschuss(s1.HeimVerein, 1, 30, 6)})
            .spiel(s2.Spielnummer, 0,
                   {tor(s2.HeimVerein, 7, Eigentor, 5), tor(s2.HeimVerein, 2, Foul, 20),
                    tor(s2.GastVerein, 1, Schiessen, 30), tor(s2.GastVerein, 3, Elfmeter, 60),
                    tor(s2.HeimVerein, 2, Hand, 70), tor(s2.GastVerein, 1, Nachschuss, 80),
                    tor(s2.HeimVerein, 1, Normal, 85), fehlschuss(s2.GastVerein, 1, 88, 5),
                    fehlschuss(s2.HeimVerein, 2, 89)})
            .spiel(s3.Spielnummer, 0,
                   {fehlschuss(s3.HeimVerein, 2, 10, 5), fehlschuss(s3.HeimVerein, 4, 40, 5)})
            .schreibe();
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

// Checks the rows first as numbers and then as the texts of the cells, including the gaps: a taker
// without a first name, a repeated matchday and a deleted player.
TEST_F(ElfmeterListenTest, ConvertedPenaltiesWithTheScoreTheyMade) {
    standard();
    SaisonElfmeterListe r(SaisonElfmeterListe::Art::Verwandelt);
    {
        // The guard covers only the calculation. At the end of its scope the season opened in
        // SetUp() is current again, and the pairings and club names below are read from that
        // season.
        KontextWache wache;
        r.Berechne();
    }
    const TSpielpaarung& s1 = paarung(1);
    const TSpielpaarung& s2 = paarung(2);
    // The score of matchday 2 runs 0:1 (own goal, minute 5), 1:1 (foul, 20), 1:2 (shoot-out, 30),
    // 1:3 (plain penalty, 60), 2:3 (hand, 70). Each row shows the score including its own penalty.
    // The goals of minutes 80 and 85 come after the last penalty and therefore appear in no row.
    struct Erwartet {
        int spieltag, minute;
        std::uint16_t spieler, verein;
        int heim, gast;
    };
    // Foul, hand and plain penalties make rows; shoot-out and rebound goals only count in the
    // score, the own goal for the other side.
    const Erwartet erwartet[] = {
        {1, 50, 4, s1.HeimVerein, 1, 0},
        {2, 20, 2, s2.HeimVerein, 1, 1},
        {2, 60, 3, s2.GastVerein, 1, 3},
        {2, 70, 2, s2.HeimVerein, 2, 3},
    };
    // Has to be an ASSERT: with fewer rows the loop would ask HoleZeile() for rows that do not
    // exist. Rows count from 1, the table of expected values from 0.
    ASSERT_EQ(r.Zeilenanzahl(), 4);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const Erwartet& e = erwartet[k - 1];
        const TElfmeterListenZeile& z = r.HoleZeile(k);
        EXPECT_EQ(z.Spieltag, e.spieltag);
        EXPECT_EQ(z.Minute, e.minute);
        EXPECT_EQ(z.Spieler, e.spieler);
        EXPECT_EQ(z.SpielerVerein, e.verein);
        EXPECT_EQ(z.HeimTore, e.heim);
        EXPECT_EQ(z.GastTore, e.gast);
        EXPECT_EQ(z.Runde, 0);
        EXPECT_EQ(z.LigaExt.toStdString(), liga.ligaExt);
    }
    // The numbers are padded on the left to a fixed width, so the spaces are part of the expected
    // text. A player without a first name is shown without a comma.
    EXPECT_EQ(r.Zellen(1), (QStringList{QStringLiteral("   1."), VereinsName(s1.HeimVerein) + QStringLiteral(" - ") +
                                        VereinsName(s1.GastVerein),
                                        QStringLiteral("Chef  (") + VereinsName(s1.HeimVerein) + u')',
                                        QStringLiteral("    50."), QStringLiteral("       1:0")}));
    EXPECT_EQ(r.Zellen(2)[0], QStringLiteral("   2."));
    // Rows 2 to 4 all belong to matchday 2, so only row 2 shows the number. This list puts a
    // single space in the repeated cell, while the missed list leaves the cell empty.
    EXPECT_EQ(r.Zellen(3)[0], QStringLiteral(" ")) << "a repeated matchday";
    EXPECT_EQ(r.Zellen(2)[2], QStringLiteral("Berg, Bernd  (") + VereinsName(s2.HeimVerein) + u')');
    // The row of player 3 stays in the list and in the count; only the name in front of the club
    // is empty.
    EXPECT_EQ(r.Zellen(3)[2], QStringLiteral("  (") + VereinsName(s2.GastVerein) + u')') << "a deleted record names nobody";
    EXPECT_EQ(r.AnzahlText(), QStringLiteral("Es wurden 4 Elfmeter verwandelt."));
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons[0]) << "the open season is back";
}

// A miss needs no goalkeeper to be listed: the one in minute 89 has none and still makes a row.
// The two misses of matchday 3 in the same match make two rows, unlike in the list of one
// goalkeeper's saves.
TEST_F(ElfmeterListenTest, MissedPenaltiesEveryEntryWithAClub) {
    standard();
    SaisonElfmeterListe r(SaisonElfmeterListe::Art::Verschossen);
    {
        KontextWache wache;
        r.Berechne();
    }
    // The columns are matchday, minute and taker.
    const int erwartet[][3] = {{1, 30, 1}, {2, 88, 1}, {2, 89, 2}, {3, 10, 2}, {3, 40, 4}};
    ASSERT_EQ(r.Zeilenanzahl(), 5);
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.HoleZeile(k).Spieltag, erwartet[k - 1][0]);
        EXPECT_EQ(r.HoleZeile(k).Minute, erwartet[k - 1][1]);
        EXPECT_EQ(r.HoleZeile(k).Spieler, erwartet[k - 1][2]);
    }
    EXPECT_EQ(r.Zellen(3).size(), 4) << "no score column";
    EXPECT_EQ(r.Zellen(3)[0], QString()) << "a repeated matchday stays empty";
    EXPECT_EQ(r.AnzahlText(), QStringLiteral("Es wurden 5 Elfmeter verschossen."));
}

// Runs the same match once for each of its two clubs, so that the entries of the opponent show
// whether the filter by club works.
TEST_F(ElfmeterListenTest, TheTakersOfAClubCountFoulAndHandPenaltiesAndTheMissedOnes) {
    standard();
    const TSpielpaarung& s2 = paarung(2);
    const std::uint16_t h = s2.HeimVerein;
    const std::uint16_t g = s2.GastVerein;
    // These entries take the place of those standard() wrote for this match. If both sets counted,
    // player 2's penalties of minutes 20 and 70 would give 4 converted instead of 2. New here is
    // the miss of player 4, a taker without any converted penalty.
    details()
        .spiel(s2.Spielnummer, 0,
               {tor(h, 7, Eigentor, 5), tor(h, 2, Foul, 20), tor(g, 3, Elfmeter, 60), tor(h, 2, Hand, 70),
                fehlschuss(g, 1, 88, 5), fehlschuss(h, 2, 89), fehlschuss(h, 4, 90)})
        .schreibe();
    struct Fall {
        std::uint16_t verein;
        std::vector<std::array<int, 4>> zeilen;  // player, in all, converted, missed
    };
    // H: player 2 converted a foul and a hand penalty and missed one, player 4 missed one; the
    // own goal is no penalty. G: the plain penalty of player 3 does not count, the missed one of
    // player 1 does.
    const Fall faelle[] = {
        {h, {{2, 3, 2, 1}, {4, 1, 0, 1}}},
        {g, {{1, 1, 0, 1}}},
    };
    // The whole list is compared as one vector, so a row too many, a missing row or a different
    // order fails as well.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verein);
        SaisonElfmeterschuetzenVerein r;
        {
            KontextWache wache;
            r.Berechne(f.verein);
        }
        std::vector<std::array<int, 4>> zeilen;
        for (int k = 1; k <= r.Zeilenanzahl(); ++k) {
            const TElfmeterschuetzeZeile& z = r.HoleZeile(k);
            zeilen.push_back({z.SpielerNummer, z.Gesamt, z.Verwandelt, z.Verschossen});
        }
        EXPECT_EQ(zeilen, f.zeilen);
        // The texts of the cells are checked for the home club only; the away club's single row is
        // covered by the numbers above.
        if (f.verein != h) continue;
        // The counts are right-aligned, the total in 14 characters and the other two in 18 each.
        EXPECT_EQ(r.Zellen(1), (QStringList{QStringLiteral("Berg, Bernd"), QString(13, u' ') + u'3',
                                            QString(17, u' ') + u'2', QString(17, u' ') + u'1'}));
        EXPECT_EQ(r.Zellen(2), (QStringList{QStringLiteral("Chef"), QString(13, u' ') + u'1',
                                            QString(17, u' ') + u'0', QString(17, u' ') + u'1'}))
            << "zeros shown";
    }
}

// The matchday set in the list is an upper limit, not a filter for one day: with matchday 2 keeper
// 6 still has his save from matchday 1, and keeper 5 grows from 1 to 1 + 2 = 3 saves with matchday
// 3.
TEST_F(ElfmeterListenTest, TheGoalkeepersSavesWithTheirClubs) {
    standard();
    const TSpielpaarung& s1 = paarung(1);
    const TSpielpaarung& s2 = paarung(2);
    const TSpielpaarung& s3 = paarung(3);
    struct Fall {
        int spieltag;
        std::vector<std::array<int, 4>> zeilen;  // keeper, saves, club, second club
    };
    // Keeper 5 saves G's penalty on matchday 2 for H and two penalties of matchday 3's home club
    // for its away club: two saves of one match count twice, the other club becomes his second.
    // Keeper 6 saved for the away club of matchday 1; the entry without a keeper counts for
    // nobody. Equal saves: "Zoff" before "de Boer" by character codes.
    const std::uint16_t zweiter = s3.GastVerein == s2.HeimVerein ? 0 : s3.GastVerein;
    // A second club of 0 means none. It is expected when the away club of matchday 3 is the club
    // keeper 5 already played for on matchday 2; which case applies depends on the generated
    // fixtures.
    const Fall faelle[] = {
        {1, {{6, 1, s1.GastVerein, 0}}},
        {2, {{5, 1, s2.HeimVerein, 0}, {6, 1, s1.GastVerein, 0}}},
        {3, {{5, 3, s2.HeimVerein, zweiter}, {6, 1, s1.GastVerein, 0}}},
    };
    // A new object for each limit, so no saves carry over from the case before.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spieltag);
        SaisonElfmeterhelden r;
        r.SetzeSpieltag(static_cast<std::uint8_t>(f.spieltag));
        r.Berechne();
        std::vector<std::array<int, 4>> zeilen;
        for (int k = 1; k <= r.Zeilenanzahl(); ++k) {
            const TTorhueterZeile& z = r.HoleZeile(k);
            zeilen.push_back({z.SpielerNummer, z.Paraden, z.Verein, z.ZweiterVerein});
        }
        EXPECT_EQ(zeilen, f.zeilen);
    }
    SaisonElfmeterhelden r;
    r.SetzeSpieltag(3);
    r.SetzeKopf();
    r.Berechne();
    EXPECT_EQ(r.SpieltagText(), QStringLiteral("3. Spieltag"));
    // The clubs are joined by a slash only if there is a second one; otherwise the cell holds the
    // first club alone.
    const QString vereine = zweiter == 0 ? VereinsName(s2.HeimVerein)
                                         : VereinsName(s2.HeimVerein) + QStringLiteral(" / ") + VereinsName(zweiter);
    EXPECT_EQ(r.Zellen(1), (QStringList{QStringLiteral("Zoff, Dino"), QStringLiteral("       3"), vereine}));
    EXPECT_EQ(r.Zellen(2)[0], QStringLiteral("de Boer, Ronald"));
}

// The codes are 65 for "A", 90 for "Z" and 100 for "d", so capitals come before small letters and
// "de Boer" goes last. The players are stored in the opposite order, so sorting by number would
// not pass.
TEST_F(ElfmeterListenTest, EqualSavesAreOrderedBySurnameCharacterCodes) {
    schreibeSpieler({{.nachname = "de Boer"}, {.nachname = "Zoff"}, {.nachname = "Abwehr"}});
    const TSpielpaarung& s1 = paarung(1);
    // Taker 9 has no record among the three players written. That does not matter here, as this
    // list names only the keepers. Each keeper gets exactly one save, which leaves the surname to
    // decide.
    details()
        .spiel(s1.Spielnummer, 0,
               {fehlschuss(s1.HeimVerein, 9, 10, 1), fehlschuss(s1.HeimVerein, 9, 20, 2),
                fehlschuss(s1.GastVerein, 9, 30, 3)})
        .schreibe();
    SaisonElfmeterhelden r;
    r.SetzeSpieltag(1);
    r.Berechne();
    ASSERT_EQ(r.Zeilenanzahl(), 3);
    EXPECT_EQ(r.HoleZeile(1).Nachname, QStringLiteral("Abwehr"));
    EXPECT_EQ(r.HoleZeile(2).Nachname, QStringLiteral("Zoff"));
    EXPECT_EQ(r.HoleZeile(3).Nachname, QStringLiteral("de Boer"));
    EXPECT_EQ(r.HoleZeile(1).Verein, s1.HeimVerein) << "the taker's club was the away club";
}

// The keeper is handed over as a filled row, in which the list finds his number and the names for
// its title. No matchday is set, so the whole season is searched.
TEST_F(ElfmeterListenTest, AGoalkeepersSavesOneRowPerMatchOverTheWholeSeason) {
    standard();
    const TSpielpaarung& s2 = paarung(2);
    const TSpielpaarung& s3 = paarung(3);
    SaisonGehalteneElfmeter r;
    r.SetzeTorhueter({.SpielerNummer = 5, .Nachname = QStringLiteral("Zoff"), .Vorname = QStringLiteral("Dino"),
                      .Verein = s2.HeimVerein, .ZweiterVerein = s3.GastVerein});
    r.Berechne();
    EXPECT_EQ(r.Gruppentitel(), QStringLiteral("Gehaltene Elfmeter von Dino Zoff"));
    // Keeper 5 has three saves but only two rows. On matchday 3 the entry of minute 10 by taker 2
    // stands for the match, and the one of minute 40 by taker 4 is not shown.
    ASSERT_EQ(r.Zeilenanzahl(), 2) << "of matchday 3's two saves the first entry gives the row";
    EXPECT_EQ(r.HoleZeile(1).Spieltag, 2);
    EXPECT_EQ(r.HoleZeile(1).SpielNummer, s2.Spielnummer);
    EXPECT_EQ(r.HoleZeile(1).Schuetze, 1);
    EXPECT_EQ(r.HoleZeile(2).Spieltag, 3);
    EXPECT_EQ(r.HoleZeile(2).Minute, 10);
    EXPECT_EQ(r.HoleZeile(2).Schuetze, 2);
    // Each club name is cut to 30 characters by itself, before the dash is put between them.
    EXPECT_EQ(r.Zellen(2), (QStringList{QStringLiteral("   3."),
                                        VereinsName(s3.HeimVerein).left(30) + QStringLiteral(" - ") +
                                            VereinsName(s3.GastVerein).left(30),
                                        QStringLiteral(" 10."), QStringLiteral("Berg, Bernd")}));
}

// Each block lays out one report and looks for its texts on the single page expected.
// QStringList::contains() compares whole entries, so every text must be printed exactly as given
// here, without padding or additions.
TEST_F(ElfmeterListenTest, ThePrintoutsOfTheThreeSeasonLists) {
    standard();
    const TSpielpaarung& s2 = paarung(2);
    {
        SaisonElfmeterListe r(SaisonElfmeterListe::Art::Verwandelt);
        {
            KontextWache wache;
            r.Berechne();
        }
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        // The same builder prints both kinds of list; the kind given to the list decides the title
        // and whether there is a score column.
        BaueSaisonVerschosseneElfmeterReport(bericht, r);
        const std::vector<QStringList> seiten = Seitentexte(bericht.erstelle());
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("Verwandelte Elfmeter der Saison ") + QString::fromStdString(liga.saisons[0])));
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("verwandelt zum")));
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("2:3"))) << "the score of the last row";
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("Seite 1")));
    }
    {
        SaisonElfmeterListe r(SaisonElfmeterListe::Art::Verschossen);
        {
            KontextWache wache;
            r.Berechne();
        }
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueSaisonVerschosseneElfmeterReport(bericht, r);
        const std::vector<QStringList> seiten = Seitentexte(bericht.erstelle());
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("Verschossene Elfmeter der Saison ") + QString::fromStdString(liga.saisons[0])));
        // Missed penalties make no score, so the head of that column must be absent.
        EXPECT_FALSE(seiten[0].contains(QStringLiteral("verwandelt zum")));
    }
    {
        SaisonElfmeterhelden r;
        r.SetzeSpieltag(3);
        r.SetzeKopf();
        r.Berechne();
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueSaisonElfmeterheldenReport(bericht, r);
        const std::vector<QStringList> seiten = Seitentexte(bericht.erstelle());
        ASSERT_EQ(seiten.size(), 1u);
        for (const char* text : {"Die Elfmeterhelden", "3. Spieltag", "Zoff, Dino", "de Boer, Ronald", "Seite 1"})
            EXPECT_TRUE(seiten[0].contains(QString::fromUtf8(text))) << text;
    }
    {
        SaisonElfmeterschuetzenVerein r;
        r.SetzeKopf(QStringLiteral("Testliga Saison ") + QString::fromStdString(liga.saisons[0]));
        {
            KontextWache wache;
            r.Berechne(s2.HeimVerein);
        }
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueSaisonElfmeterschuetzenVereinReport(bericht, r);
        // The document is kept, since the page is examined twice: for its texts and for the
        // positions of the column heads.
        const report::ReportDokument dok = bericht.erstelle();
        const std::vector<QStringList> seiten = Seitentexte(dok);
        ASSERT_EQ(seiten.size(), 1u);
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("Saison Elfmeterschützen vom ") + VereinsName(s2.HeimVerein)));
        EXPECT_TRUE(seiten[0].contains(QStringLiteral("Berg, Bernd")));
        // The three heads of the counts in their frame: 2 mm apart at least, and clear of its
        // right side.
        std::vector<QRectF> koepfe;
        // The space before "Elfmeter" belongs to the search: it picks the three column heads and
        // leaves out the title, which ends with the name of the club.
        for (const druckbild::GezeichneterText& t : druckbild::TexteDerSeite(dok, 1))
            if (t.text.endsWith(QStringLiteral(" Elfmeter"))) koepfe.push_back(t.box);
        ASSERT_EQ(koepfe.size(), 3u);
        // If no frame encloses the first head this stays 0, and the last check then fails instead
        // of passing unnoticed.
        double rahmenRechts = 0;
        for (const report::Eintrag& e : dok.seite(1).eintraege)
            if (const auto* r = std::get_if<report::RahmenEintrag>(&e); r && r->rahmen.contains(koepfe[0]))
                rahmenRechts = r->rahmen.right();
        // The unit is a tenth of a millimetre, so 20 is a gap of 2 mm, and the 10 in the next
        // check keeps 1 mm free before the frame. The heads are expected in the order from left to
        // right.
        for (std::size_t i = 1; i < koepfe.size(); ++i) EXPECT_GE(koepfe[i].left() - koepfe[i - 1].right(), 20) << i;
        EXPECT_LE(koepfe.back().right(), rahmenRechts - 10);
    }
}

// The takers' text file: one page of 47 rows, the 48th continues on a second page with the
// same header.
TEST_F(ElfmeterListenTest, TheTakersTextFileContinuesBeyondItsFirstPage) {
    std::vector<fixtur::Spieler> spieler;
    for (int i = 1; i <= 48; ++i) spieler.push_back({.nachname = "Schuetze" + std::to_string(i)});
    schreibeSpieler(spieler);
    const TSpielpaarung& s1 = paarung(1);
    std::vector<fixtur::Ereignis> tore;
    // One foul penalty per player gives 48 rows with equal counts. They stay in the order of the
    // player numbers: sorted by name, "Schuetze9" would be the last row and not "Schuetze48".
    for (int i = 1; i <= 48; ++i) tore.push_back(tor(s1.HeimVerein, static_cast<std::uint16_t>(i), Foul, 1));
    details().spiel(s1.Spielnummer, 0, tore).schreibe();
    SaisonElfmeterschuetzenVerein r;
    r.SetzeKopf(QStringLiteral("Testliga"));
    {
        KontextWache wache;
        r.Berechne(s1.HeimVerein);
    }
    ASSERT_EQ(r.Zeilenanzahl(), 48);
    const QStringList zeilen = QString::fromLatin1(exportiere(r.SchreibeTextExport())).split(QStringLiteral("\r\n"));
    ASSERT_GE(zeilen.size(), 119);
    EXPECT_EQ(zeilen[57].trimmed(), QString(74, u'_')) << "line 58: the rule";
    // The line is 67 + 7 + 6 = 80 characters wide, with its trailing spaces.
    EXPECT_EQ(zeilen[58], QString(67, u' ') + QStringLiteral("Seite 1") + QString(6, u' ')) << "line 59";
    EXPECT_EQ(zeilen[56].mid(2, 10), QStringLiteral("Schuetze47"));
    EXPECT_EQ(zeilen[60], zeilen[0]) << "the second page repeats the header";
    EXPECT_EQ(zeilen[70].mid(2, 10), QStringLiteral("Schuetze48"));
    EXPECT_EQ(zeilen[70].mid(39, 2), QStringLiteral(" 1")) << "right-aligned in two columns from 40";
    EXPECT_EQ(zeilen[118].trimmed(), QStringLiteral("Seite 2"));
}

// The heroes' text file: 51 goalkeepers fill the page, the 52nd continues on a second page with
// the same header and rule.
TEST_F(ElfmeterListenTest, TheHeroesTextFileContinuesBeyondItsFirstPage) {
    std::vector<fixtur::Spieler> spieler;
    // Adding 100 gives every name three digits. With equal saves the list sorts by surname, and
    // without this "Torwart10" would come before "Torwart2" and the rows would no longer follow
    // the numbers.
    for (int i = 1; i <= 52; ++i) spieler.push_back({.nachname = "Torwart" + std::to_string(100 + i)});
    schreibeSpieler(spieler);
    fixtur::SaisonFixtur f = details();
    // Spreads the 52 keepers over the played matches, up to six misses in each, so nine matches
    // are needed: eight with six and one with four. Every keeper number is used once, which gives
    // each keeper one save.
    int torhueter = 0;
    for (int tag = 1; tag <= SaisonDaten.AktuellerSpieltag && torhueter < 52; ++tag) {
        for (int slot = 1; slot <= SaisonDaten.SpieleProSpieltag && torhueter < 52; ++slot) {
            const TSpielpaarung& s = paarung(tag, slot);
            std::vector<fixtur::Ereignis> fehl;
            for (int i = 0; i < 6 && torhueter < 52; ++i)
                fehl.push_back(fehlschuss(s.HeimVerein, 1, 10, static_cast<std::uint16_t>(++torhueter)));
            f.spiel(s.Spielnummer, 0, fehl);
        }
    }
    // Fails here if the generated season has too few played matches to place all the keepers,
    // before the page checks give misleading results.
    ASSERT_EQ(torhueter, 52);
    f.schreibe();
    SaisonElfmeterhelden r;
    r.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    r.SetzeKopf();
    r.Berechne();
    ASSERT_EQ(r.Zeilenanzahl(), 52);
    const QStringList zeilen = QString::fromLatin1(exportiere(r.SchreibeTextExport())).split(QStringLiteral("\r\n"));
    // 2 * 60 = 120 lines, each ended by a line break; split() adds one empty element after the
    // last break, which makes 121.
    ASSERT_EQ(zeilen.size(), 121) << "two pages of 60 lines";
    EXPECT_EQ(zeilen[57].left(10), QStringLiteral("Torwart151"));
    EXPECT_EQ(zeilen[58], QString(90, u'_')) << "line 59: the rule";
    EXPECT_EQ(zeilen[59], QString(90, u' '));
    EXPECT_EQ(zeilen[60], zeilen[0]) << "the second page repeats the header";
    EXPECT_EQ(zeilen[66], zeilen[6]);
    EXPECT_EQ(zeilen[67].left(10), QStringLiteral("Torwart152"));
    EXPECT_EQ(zeilen[67].mid(37, 4), QStringLiteral("   1"));
    EXPECT_EQ(zeilen[118], QString(90, u'_'));
    EXPECT_EQ(zeilen[119], QString(90, u' '));
}

// A penalty stored in minute 0: the grid leaves its minute empty, the text file writes "0."
// ending at column 112 in both lists.
TEST_F(ElfmeterListenTest, APenaltyOfMinuteZeroHasItsMinuteInTheTextFile) {
    schreibeSpieler({{.nachname = "Alt", .vorname = "Anton"}});
    const TSpielpaarung& s1 = paarung(1);
    details().spiel(s1.Spielnummer, 0, {tor(s1.HeimVerein, 1, Foul, 0), fehlschuss(s1.HeimVerein, 1, 0)}).schreibe();
    struct Fall {
        SaisonElfmeterListe::Art art;
        int breite;
        QString spielstand;
    };
    for (const Fall& f : {Fall{SaisonElfmeterListe::Art::Verwandelt, 124, QStringLiteral("1:0")},
                          Fall{SaisonElfmeterListe::Art::Verschossen, 115, QString()}}) {
        SCOPED_TRACE(f.breite);
        SaisonElfmeterListe r(f.art);
        {
            KontextWache wache;
            r.Berechne();
        }
        ASSERT_EQ(r.Zeilenanzahl(), 1);
        ASSERT_EQ(r.HoleZeile(1).Minute, 0);
        EXPECT_EQ(r.Zellen(1)[3], QString());
        QString erwartet(f.breite, u' ');
        // Columns count from 1, positions in the string from 0. The text replaces as many
        // characters as it has itself, so the line keeps its width.
        const auto setze = [&erwartet](int spalte, const QString& text) { erwartet.replace(spalte - 1, text.size(), text); };
        setze(8, QStringLiteral("1."));
        setze(11, VereinsName(s1.HeimVerein) + QStringLiteral(" - ") + VereinsName(s1.GastVerein));
        setze(59, QStringLiteral("Alt, Anton (") + VereinsName(s1.HeimVerein) + u')');
        // The two characters fill columns 111 and 112.
        setze(111, QStringLiteral("0."));
        // For the missed list this text is empty and changes nothing, although column 119 lies
        // beyond its 115 characters.
        setze(119, f.spielstand);
        const QStringList zeilen = QString::fromLatin1(exportiere(r.SchreibeTextExport())).split(QStringLiteral("\r\n"));
        // The first row is the eighth line of the page, at index 7.
        ASSERT_GE(zeilen.size(), 8);
        EXPECT_EQ(zeilen[7].toStdString(), erwartet.toStdString());
    }
}

// The converted list's text file: 25 rows fill the first page, the 26th opens the second.
class ElfmeterExportTest : public ElfmeterListenTest, public ::testing::WithParamInterface<int> {};

// Compares the complete file with a stored one for each count, so paging, header and columns are
// all covered. Another count among the parameters also needs its own stored file.
TEST_P(ElfmeterExportTest, ConvertedPenaltiesPagedAtTheirBoundary) {
    const int anzahl = GetParam();
    std::vector<fixtur::Spieler> spieler;
    for (int i = 1; i <= anzahl; ++i)
        spieler.push_back({.nachname = "Schuetze" + std::to_string(i), .vorname = "Sepp"});
    schreibeSpieler(spieler);
    const TSpielpaarung& s1 = paarung(1);
    std::vector<fixtur::Ereignis> tore;
    // Odd numbers score for the home club and even ones for the away club, so 25 penalties end at
    // 13:12 and 26 at 13:13. Every third is a hand penalty, the others are fouls; both kinds
    // count, so each goal makes a row. The minutes rise in steps of three up to 78.
    for (int i = 1; i <= anzahl; ++i)
        tore.push_back(tor(i % 2 == 0 ? s1.GastVerein : s1.HeimVerein, static_cast<std::uint16_t>(i),
                           i % 3 == 0 ? Hand : Foul, static_cast<std::uint8_t>(i * 3)));
    details().spiel(s1.Spielnummer, 0, tore).schreibe();
    SaisonElfmeterListe r(SaisonElfmeterListe::Art::Verwandelt);
    {
        KontextWache wache;
        r.Berechne();
    }
    ASSERT_EQ(r.Zeilenanzahl(), anzahl);
    const QByteArray text = exportiere(r.SchreibeTextExport());
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/elfmeter_verwandelt_%1.txt").arg(anzahl), text);
}

INSTANTIATE_TEST_SUITE_P(Seitengrenze, ElfmeterExportTest, ::testing::Values(25, 26));

}  // namespace

namespace {

// A taker of a club that plays the split season's base league and its promotion round: his
// penalties of both leagues make one row.
TEST(ElfmeterRundenSummeTest, ATakerOfTheBaseLeagueAndItsRoundGetsOneRow) {
    // This test needs a league with a promotion round and therefore does without the fixture
    // class; it sets up and resets the shared state itself.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 12, .seed = 3, .ersteSaison = 1991, .ligaName = "Bundesliga Nord",
                     .spielerProVerein = 16, .details = false, .aufstiegsrundeExt = "002"});
    ASSERT_EQ(liga.runden.size(), 1u);
    const TestLiga::Daten& runde = liga.runden[0];
    // Gives the club's first played match, at home or away, or the end of the list if there is
    // none. The iterator points into the league passed by reference, which has to outlive it.
    const auto gespielt = [](const TestLiga::Daten& l, std::uint16_t verein) {
        return std::find_if(l.spiele.begin(), l.spiele.end(), [verein](const TestLiga::Spiel& s) {
            return s.spielstatus == 1 && (s.heim == verein || s.gast == verein);
        });
    };
    // The club is chosen from the round first: a club of the round also plays in the base league,
    // whereas not every club of the base league has to reach the round.
    const auto rundenSpiel = std::find_if(runde.spiele.begin(), runde.spiele.end(),
                                          [](const TestLiga::Spiel& s) { return s.spielstatus == 1; });
    ASSERT_NE(rundenSpiel, runde.spiele.end());
    const std::uint16_t verein = rundenSpiel->heim;
    const auto ligaSpiel = gespielt(liga, verein);
    ASSERT_NE(ligaSpiel, liga.spiele.end());
    // Each league has its own detail files, found by its path and extension. The base league gets
    // one converted penalty, the round one converted and one missed, all by player 5.
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", liga.ligaExt)
        .spiel(ligaSpiel->spielnummer, 0, {tor(verein, 5, Foul, 10)})
        .schreibe();
    fixtur::SaisonFixtur(runde.datenPfad, "1991/92", runde.ligaExt)
        .spiel(rundenSpiel->spielnummer, 0, {tor(verein, 5, Hand, 20), fehlschuss(verein, 5, 80)})
        .schreibe();
    // Only the base league is opened; Berechne() has to find the round by itself. The total is 1 +
    // 2 = 3, with 1 + 1 = 2 converted and 1 missed. Without the round the row would show 1, 1 and
    // 0.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, "1991/92"));
    SaisonElfmeterschuetzenVerein r;
    {
        KontextWache wache;
        r.Berechne(verein);
    }
    ASSERT_EQ(r.Zeilenanzahl(), 1);
    EXPECT_EQ(r.HoleZeile(1).SpielerNummer, 5);
    EXPECT_EQ(r.HoleZeile(1).Gesamt, 3);
    EXPECT_EQ(r.HoleZeile(1).Verwandelt, 2);
    EXPECT_EQ(r.HoleZeile(1).Verschossen, 1);
    // The same reset as in the fixture's TearDown(), done before tmp removes the directory.
    SchliesseSaison();
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    SetzeBasisPfad(QString());
}

}  // namespace
