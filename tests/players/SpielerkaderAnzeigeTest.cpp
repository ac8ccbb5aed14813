// The squad of a club on a generated season whose player and squad files are replaced by records
// built here byte by byte: the club's range, rows joined by player number (an entry without
// player record), totals, the foreign share, the heading with leaving players, the eight sorts
// against reference orders, the automatic order, the average age with an injected today, the
// delete rules and the removal, a squad file that cannot be written, and the text export.

#include <QDir>
#include <QLocale>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/IoFehler.h"
#include "core/Programmpfade.h"
#include "core/Saisondatei.h"
#include "core/TextExport.h"
#include "players/SpielerTestliga.h"
#include "players/SpielerkaderAnzeige.h"
#include "support/Golden.h"

namespace {

using Zaehler = std::array<std::uint8_t, 10>;  // games, out, in, goals, own, penalty, missed, yellow, y-red, red

// Text fields of one player record. The player number is not held here: it is the place in
// Personen plus one, so Cramer at index 2 is player 3.
struct Person {
    const char* name;
    const char* vorname;
    const char* geburt;
    const char* nat;
};

// Player record: +0 status, +2 number, +4 position, +6 surname[25], +32 first name[20],
// +53 artist[20], +74 picture[20], +95 birth date[8], +139 nationality[3].
QByteArray person(std::uint16_t nr, const Person& p) {
    ByteBuilder b(256);
    b.ch(0, 'A').ch(1, ' ').u16(2, nr).ch(4, ' ').ch(5, ' ').pstr(6, 25, p.name).pstr(32, 20, p.vorname);
    b.pstr(53, 20, "").pstr(74, 20, "NONE").pstr(95, 8, p.geburt).pstr(139, 3, p.nat);
    return b.bytes();
}

// One squad entry in readable form. Counters left out of the braces are zero, so {5, 0, 0, 2}
// means 5 games, 2 goals and nothing else, and an entry without a last value has no relegation
// game.
struct Eintrag {
    char status;
    std::uint16_t spieler;
    std::uint8_t nummer;
    char position;
    const char* seit;
    Zaehler liga;
    std::uint8_t relegationsSpiele = 0;
};

// Squad entry: +0 status, +1 mark, +2 club, +4 player, +6 in club since[7], +14 shirt, +15
// position, +17 league counters, +27 relegation counters (games first).
QByteArray eintrag(std::uint16_t verein, const Eintrag& e) {
    ByteBuilder b(70);
    b.ch(0, e.status).ch(1, 'M').u16(2, verein).u16(4, e.spieler).pstr(6, 7, e.seit).u8(14, e.nummer);
    b.ch(15, e.position);
    // The ten league counters fill bytes 17 to 26, directly before the relegation counters, so
    // Zaehler must keep both its length and its order.
    for (std::size_t i = 0; i < 10; ++i) b.u8(17 + i, e.liga[i]);
    b.u8(27, e.relegationsSpiele);
    return b.bytes();
}

const std::array<Person, 5> Personen{{{"Adler", "Tom", "01011980", "BRD"},
                                      {"Berg", "Uwe", "15061985", "NED"},
                                      {"Cramer", "Max", "10101990", ""},
                                      {"Dorn", "Ali", "20021975", "BRD"},
                                      {"Ebert", "Jan", "05051988", "BRD"}}};

// The first club's range in file order: players 3, 1, 99 (no record), 2 (on loan), 4 (transferred).
const std::array<Eintrag, 5> KlubA{{{'A', 3, 10, 'M', "2000", {5, 0, 0, 2}},
                                    {'A', 1, 1, 'T', "1999/00", {8, 0, 0, 0, 0, 0, 0, 2}},
                                    {'A', 99, 7, 'A', "2001", {}, 1},
                                    {'G', 2, 4, 'A', "2001/02", {2, 0, 0, 3, 0, 0, 0, 0, 0, 1}},
                                    {'T', 4, 0, 'S', "1998", {8, 0, 0, 5, 1, 2, 1, 1, 1}}}};

// Gives each test the same two squads: five entries for the lower club number a and one for the
// higher number b. Tests that need other entries call legeKaderAn again with their own list.
class SpielerkaderAnzeigeTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        QByteArray spieler;
        // Numbers run from 1 without gaps, so Personen[number - 1] finds the source of a record
        // again. Player 99 of KlubA lies outside and stays without a record.
        for (std::size_t i = 0; i < Personen.size(); ++i) spieler += person(static_cast<std::uint16_t>(i + 1), Personen[i]);
        schreibeDateiBytes(spielerDatei(), spieler);
        // The squad entries are written with a before b. Taking the smaller number as a keeps the
        // file ascending by club, and puts a's range at entries 1 to 5 whichever order verein()
        // delivers.
        a = std::min(verein(0), verein(1));
        b = std::max(verein(0), verein(1));
        std::vector<QByteArray> kader;
        for (const Eintrag& e : KlubA) kader.push_back(eintrag(a, e));
        // All counters of this entry are zero, which makes player 5 the one whose removal is
        // allowed in the delete tests.
        kader.push_back(eintrag(b, {'A', 5, 9, 'M', "2001", {}}));
        legeKaderAn(kader);
        LigaControl.LandKuerzel = "BRD";
    }

    // Player numbers from the top row down. Rows count from 1 and follow the current sort order,
    // not the file order.
    std::vector<std::uint16_t> reihenfolge(const SpielerkaderAnzeige& k) const {
        std::vector<std::uint16_t> nummern;
        for (int r = 1; r <= k.Zeilenanzahl(); ++r) nummern.push_back(k.Eintrag(r).SpielerNummer);
        return nummern;
    }

    std::uint16_t a = 0;
    std::uint16_t b = 0;
};

TEST_F(SpielerkaderAnzeigeTest, RowsAreTheClubsRangeJoinedByPlayerNumber) {
    SpielerkaderAnzeige k;
    EXPECT_TRUE(k.Aktualisiere(a).isEmpty());
    EXPECT_EQ(k.ErsterEintrag(), 1);
    EXPECT_EQ(k.LetzterEintrag(), 5);
    ASSERT_EQ(k.Zeilenanzahl(), 5);
    // Games descending, equal games by goals: 4 (8, 5) before 1 (8, 0).
    EXPECT_EQ(reihenfolge(k), (std::vector<std::uint16_t>{4, 1, 3, 2, 99}));
    for (int r = 1; r <= 5; ++r) {
        // HoleZeile and Eintrag must mean the same squad entry for the same row, also after
        // sorting; otherwise a name would stand beside another player's counters.
        const TKaderZeile z = k.HoleZeile(r);
        EXPECT_EQ(z.SpielerNummer, k.Eintrag(r).SpielerNummer) << r;
        if (z.SpielerNummer == 99) {
            EXPECT_FALSE(z.Gefunden);
            EXPECT_EQ(k.Zellen(r)[1], QStringLiteral("(Spieler nicht in der Datenbank)"));
            // Entry 99 has one relegation game, yet the games cell shows 0: the column takes the
            // league counters.
            EXPECT_EQ(k.Zellen(r)[7], QStringLiteral("     0"));
        } else {
            ASSERT_TRUE(z.Gefunden) << r;
            EXPECT_EQ(z.Spieler.Nachname.q(), QString::fromLatin1(Personen[z.SpielerNummer - 1].name)) << r;
        }
    }
    // Rows outside 1 to 5 are answered with an empty row: past the end nothing is found, and row 0
    // carries player number 0.
    EXPECT_FALSE(k.HoleZeile(6).Gefunden);
    EXPECT_EQ(k.HoleZeile(0).SpielerNummer, 0);
}

TEST_F(SpielerkaderAnzeigeTest, TotalsShareHeadingWithLeavingPlayers) {
    SpielerkaderAnzeige k;
    k.Aktualisiere(a);
    const TKaderSummen s = k.Summen();
    // 5 + 8 + 0 + 2 + 8 league games. The players on loan and transferred are included, the
    // relegation game of 99 is not.
    EXPECT_EQ(s.Spiele, 23);
    EXPECT_EQ(s.Tore, 10);
    EXPECT_EQ(s.Eigentore, 1);
    EXPECT_EQ(s.Elfmetertore, 2);
    EXPECT_EQ(s.VerschosseneElfmeter, 1);
    // Two from player 1 and one from player 4.
    EXPECT_EQ(s.Gelb, 3);
    EXPECT_EQ(s.GelbRot, 1);
    EXPECT_EQ(s.Rot, 1);
    // Foreign: 3 (no code), 99 (no record), 2 (NED) of five entries.
    EXPECT_DOUBLE_EQ(k.AuslaenderAnteil(), 60.0);
    EXPECT_EQ(k.AuslaenderText(), QLocale().toString(60.0, 'f', 1) + QStringLiteral(" %"));
    // The on-loan and the transferred player are not counted.
    EXPECT_EQ(k.Ueberschrift(), QStringLiteral("Im Spielerkader befinden sich 3 Spieler. "));
}

TEST_F(SpielerkaderAnzeigeTest, OneForeignPlayerOfThreeIsAThird) {
    // Players 3, 1 and 4, of whom only 3 lacks the home code: 1 of 3 is 33.33, shown with one
    // decimal.
    legeKaderAn({eintrag(a, KlubA[0]), eintrag(a, KlubA[1]), eintrag(a, {'A', 4, 2, 'S', "2001", {}})});
    LigaControl.LandKuerzel = "BRD";
    SpielerkaderAnzeige k;
    k.Aktualisiere(a);
    EXPECT_EQ(k.AuslaenderText(), QLocale().toString(33.3, 'f', 1) + QStringLiteral(" %"));
}

// The expected orders depend on the starting order, because a swap moves the displaced row to
// where the maximum was. Red cards: only player 2 has one, so 2 and 4 change places and 4, 1, 3, 2
// becomes 2, 1, 3, 4; a stable sort would give 2, 4, 1, 3.
TEST_F(SpielerkaderAnzeigeTest, EachSortAgainstItsReferenceOrder) {
    struct Fall {
        int art;
        std::vector<std::uint16_t> erwartet;
    };
    // From the games order 4, 1, 3, 2, 99; selection sorts: the first maximum found is swapped in.
    const Fall faelle[] = {
        {SpielerkaderAnzeige::Rueckennummer, {4, 1, 2, 99, 3}},
        {SpielerkaderAnzeige::Name, {1, 2, 3, 4, 99}},
        {SpielerkaderAnzeige::Position, {1, 2, 3, 4, 99}},
        {SpielerkaderAnzeige::Spiele, {4, 1, 3, 2, 99}},
        {SpielerkaderAnzeige::Tore, {4, 2, 3, 1, 99}},
        {SpielerkaderAnzeige::GelbeKarten, {1, 4, 3, 2, 99}},
        {SpielerkaderAnzeige::GelbRoteKarten, {4, 1, 3, 2, 99}},
        {SpielerkaderAnzeige::RoteKarten, {2, 1, 3, 4, 99}},
    };
    for (const Fall& f : faelle) {
        oeffne();
        // A new view for each case, so that every sort starts from the games order. Sorting one
        // view repeatedly would start from the previous result and could place equal rows
        // differently.
        SpielerkaderAnzeige k;
        k.Aktualisiere(a);
        k.WaehleSortierung(f.art);
        EXPECT_EQ(k.Sortierung(), f.art);
        EXPECT_EQ(reihenfolge(k), f.erwartet) << f.art;
        for (int r = 1; r <= k.Zeilenanzahl(); ++r) {
            EXPECT_EQ(k.HoleZeile(r).SpielerNummer, f.erwartet[static_cast<std::size_t>(r - 1)]) << f.art << " row " << r;
        }
    }
}

TEST_F(SpielerkaderAnzeigeTest, PositionWhileNobodyPlayedThenGamesUntilTheUserPicks) {
    // No entry has a game, so the view falls back to the order by position: goal, midfield,
    // attack, which is 1, 3, 4.
    legeKaderAn({eintrag(a, {'A', 3, 10, 'M', "2000", {}}), eintrag(a, {'A', 1, 1, 'T', "2000", {}}),
                 eintrag(a, {'A', 4, 2, 'S', "2000", {}})});
    SpielerkaderAnzeige k;
    k.Aktualisiere(a);
    EXPECT_EQ(k.Sortierung(), SpielerkaderAnzeige::Position);
    EXPECT_EQ(reihenfolge(k), (std::vector<std::uint16_t>{1, 3, 4}));
    // The third entry in the file. A single game in the squad is enough to switch the automatic
    // order, and the switch is expected at the next Aktualisiere.
    Kader[k.ErsterEintrag() + 2].LigaZaehler.Spiele = 1;  // player 4 has played
    k.Aktualisiere(a);
    EXPECT_EQ(k.Sortierung(), SpielerkaderAnzeige::Spiele);
    EXPECT_EQ(reihenfolge(k).front(), 4);
    k.WaehleSortierung(SpielerkaderAnzeige::Rueckennummer);
    // With all games back at zero the automatic order would be Position again, so the next check
    // shows that a picked order takes precedence.
    for (int i = 0; i < 3; ++i) Kader[k.ErsterEintrag() + i].LigaZaehler.Spiele = 0;
    k.Aktualisiere(a);
    EXPECT_EQ(k.Sortierung(), SpielerkaderAnzeige::Rueckennummer) << "the user's choice holds";
    EXPECT_TRUE(k.SortierungGewaehlt());
}

// Worked in whole months: on 15.06.2002 player 3 is 140 months old and player 1 is 269, a mean of
// 204.5, which gives 17 years and no month part. A month later the mean is 205.5, hence 1 month in
// the singular. On 01.01.1991 it is (2 + 132) / 2 = 67 months, 5 years and 7 months.
TEST_F(SpielerkaderAnzeigeTest, AverageAgeOfTheActivePlayers) {
    struct Fall {
        int spieltag;  // 0: today
        const char* datum;
        const char* erwartet;
    };
    // Active players with a record: 3 (10.10.1990) and 1 (01.01.1980).
    const Fall faelle[] = {{0, "15062002", "17 Jahre"},
                           {0, "15072002", "17 Jahre, 1 Monat"},
                           {0, "15082002", "17 Jahre, 2 Monate"},
                           {3, "15082002", "17 Jahre, 2 Monate"},
                           {0, "01011991", "5 Jahre, 7 Monate"}};
    for (const Fall& f : faelle) {
        const QDate tag = QDate::fromString(QString::fromLatin1(f.datum), QStringLiteral("ddMMyyyy"));
        SpielerkaderAnzeige k([tag] { return tag; });
        // Set in every pass, because the case after matchday 3 needs the 0 again to use the
        // injected date.
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(f.spieltag);
        if (f.spieltag != 0) {
            SaisonDaten.AnzahlSpieltage = 2;  // the reference is the last matchday, not beyond
            Spieltage[2].Datum = f.datum;
            // A date before both births, so reading matchday 3 instead of 2 would change the
            // result.
            Spieltage[3].Datum = "01011900";
        }
        k.Aktualisiere(a);
        EXPECT_EQ(k.Durchschnittsalter(), QString::fromLatin1(f.erwartet)) << f.datum;
    }
}

TEST_F(SpielerkaderAnzeigeTest, DeleteRulesAndTheRemovalFromTheSquadFile) {
    SpielerkaderAnzeige k;
    k.Aktualisiere(a);
    // Finds the row by player, since the sort order decides where a player stands; 0 means not in
    // the squad.
    const auto zeileVon = [&k](std::uint16_t spieler) {
        for (int r = 1; r <= k.Zeilenanzahl(); ++r) {
            if (k.Eintrag(r).SpielerNummer == spieler) return r;
        }
        return 0;
    };
    // Player 1 has league games, player 99 only a relegation game, so each gets its own reason. An
    // empty text means the removal is allowed.
    EXPECT_TRUE(k.LoeschVerbot(zeileVon(1)).startsWith(QStringLiteral("Der Spieler ist in Detailangaben von Spielpaarungen")));
    EXPECT_TRUE(k.LoeschVerbot(zeileVon(99)).startsWith(QStringLiteral("Der Spieler ist in Detailangaben von Relegationsspielen")));
    const int vorher = kaderEintraegeImFile();
    // Loesche applies the rule itself and does not depend on the caller having asked LoeschVerbot
    // first.
    k.Loesche(zeileVon(1));
    EXPECT_EQ(kaderEintraegeImFile(), vorher) << "a refused removal writes nothing";

    SpielerkaderAnzeige kb;
    kb.Aktualisiere(b);
    ASSERT_EQ(kb.Zeilenanzahl(), 1);
    EXPECT_TRUE(kb.LoeschVerbot(1).isEmpty());
    kb.Loesche(1);
    EXPECT_EQ(kaderEintraegeImFile(), vorher - 1);
    EXPECT_TRUE(kaderBytes(5).empty()) << "the entry is gone from the squad file";
    EXPECT_EQ(u16an(spielerBytes(5), 2), 5) << "the player record stays";
    EXPECT_EQ(kb.Zeilenanzahl(), 0);
    // For a club without entries Aktualisiere returns this message; with entries the text is
    // empty.
    EXPECT_EQ(kb.Aktualisiere(b), QStringLiteral("Kein Spielerkader für die ausgewählte Mannschaft gefunden."));
    SpielerkaderAnzeige ka;
    ka.Aktualisiere(a);
    EXPECT_EQ(ka.Zeilenanzahl(), 5) << "the other club keeps its squad";
}

TEST_F(SpielerkaderAnzeigeTest, ASquadFileThatCannotBeWrittenStaysAndTheViewReadsItAgain) {
    const QByteArray vorher = leseDateiBytes(kaderDatei());
    // The temporary file of the save is taken by a directory.
    const QString tmpName = cp1252::zuQString(SaisonTmpName(LigaControl.Saison.sv(), 'N'));
    // A directory cannot be opened as a file for writing, and the subdirectory keeps it from being
    // removed as an empty one.
    ASSERT_TRUE(QDir(liga.datenPfad).mkpath(tmpName + QStringLiteral("/sperre")));
    SpielerkaderAnzeige kb;
    kb.Aktualisiere(b);
    // The error must reach the caller, while both the file and the row stay as they were.
    EXPECT_THROW(kb.Loesche(1), IoFehler);
    EXPECT_EQ(leseDateiBytes(kaderDatei()), vorher);
    EXPECT_EQ(kb.Zeilenanzahl(), 1) << "the view shows the file as it is";
    EXPECT_EQ(kb.Eintrag(1).SpielerNummer, 5);
}

TEST_F(SpielerkaderAnzeigeTest, CellsOfTheColumnTable) {
    SpielerkaderAnzeige k;
    k.Aktualisiere(a);
    const QStringList vier = k.Zellen(1);  // player 4, transferred, no shirt number
    // Shirt number 0 becomes a blank, whereas 10 is padded to four characters. The in-club-since
    // text is right-aligned to ten characters, for 1998 as for 1999/00.
    const QStringList erwartet4{QStringLiteral(" "),        QStringLiteral("Dorn"),   QStringLiteral("Ali"),
                                QString(),                  QStringLiteral("20.02.1975"), QStringLiteral("      1998"),
                                QStringLiteral("  Sturm"),  QStringLiteral("     8"), QStringLiteral("    5"),
                                QStringLiteral("  1"),      QStringLiteral("  1"),    QStringLiteral("  1"),
                                QStringLiteral(" "),        QStringLiteral("  T")};
    EXPECT_EQ(vier, erwartet4);
    const QStringList drei = k.Zellen(3);  // player 3, shirt 10
    EXPECT_EQ(drei[0], QStringLiteral("  10"));
    EXPECT_EQ(drei[5], QStringLiteral("      2000"));
    EXPECT_EQ(drei[6], QStringLiteral("Mittelfeld"));
    EXPECT_EQ(drei[8], QStringLiteral("    2"));
    EXPECT_EQ(drei[13], QStringLiteral(" "));
    // The loan status is stored as G but shown as A; a transferred player shows T and an active
    // one a blank.
    EXPECT_EQ(k.Zellen(4)[13], QStringLiteral("  A")) << "on loan";
    EXPECT_EQ(k.Zellen(2)[6], QStringLiteral("   Tor"));
    EXPECT_EQ(k.Zellen(2)[5], QStringLiteral("   1999/00"));
}

TEST_F(SpielerkaderAnzeigeTest, TextExportInTheOrderShown) {
    ASSERT_TRUE(QDir().mkpath(FlaggenPfad));
    // Only the flag of the home country is put there, and its content is just the six-byte GIF
    // signature.
    schreibeDateiBytes(FlaggenPfad + QStringLiteral("BRD.gif"), QByteArray("GIF89a"));
    SpielerkaderAnzeige k;
    k.Aktualisiere(a);
    const int zeilen = k.FuelleExport(QStringLiteral("Oberliga Test Saison 2001/02"), QStringLiteral("SV Musterstadt"));
    EXPECT_EQ(zeilen, 12);
    const QString datei = tmp.filePath(QStringLiteral("kader.txt"));
    // The lines themselves pass through the shared AusgabeZeilen, and only their count is handed
    // over. The buffer may therefore be released only after the file is written.
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/spielerkader.txt"), leseDateiBytes(datei));
}

}  // namespace
