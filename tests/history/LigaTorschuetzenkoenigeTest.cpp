// The top scorers per season on squad files built byte by byte: ties, a season without goals,
// two entries of one player in a season, the names at the season's end (later name, artist
// name), the three orders, rows whose player has no record and more rows than the 750 the
// player buffer holds, the rounds of the split season left out, the season a row opens, the
// text file against its golden file and the printout with its flags.

#include <QDir>
#include <gtest/gtest.h>

#include "AllzeitLiga.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "history/LigaTorschuetzenkoenige.h"
#include "history/LigaTorschuetzenkoenigeReport.h"
#include "platform/Report.h"
#include "support/Golden.h"

namespace {

using Zaehler = fixtur::KaderZaehler;

// A 1 x 1 GIF: header, screen descriptor with a two-colour table, image descriptor and the LZW
// data of one pixel.
QByteArray punktGif() {
    // The blocks follow one another without a gap: header 0 to 5, screen descriptor 6 to 12,
    // colour table 13 to 18, image descriptor 19 to 28, pixel data 29 to 33, trailer at 34. That
    // makes 35 bytes, so a changed block moves every later offset and the size given here.
    ByteBuilder b(35);
    b.raw(0, "GIF89a").u16(6, 1).u16(8, 1).u8(10, 0x80).u8(11, 0).u8(12, 0);
    b.u8(13, 0xFF).u8(14, 0).u8(15, 0).u8(16, 0).u8(17, 0).u8(18, 0xFF);
    b.ch(19, ',').u16(20, 0).u16(22, 0).u16(24, 1).u16(26, 1).u8(28, 0);
    b.u8(29, 2).u8(30, 2).u8(31, 0x44).u8(32, 0x01).u8(33, 0).ch(34, ';');
    return b.bytes();
}

class LigaTorschuetzenkoenigeTest : public AllzeitLiga {
protected:
    // Three seasons; the last matchday of 2001/02 is dated 5 September 2001.
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(3);
        // A player's number is his place in this list counted from 1, so Müller is 1 and Vierter
        // is 5; the squads below name players by these numbers. A new record in the middle would
        // give the later numbers to other players.
        schreibeSpieler({
            {.nachname = "M\xFCller", .vorname = "Gerd", .neuerName = "Schmidt", .neuerNameAb = "20020601"},
            {.nachname = "Becker", .vorname = "Boris", .kuenstler = "Bumm", .nation = "USA"},
            {.nachname = "Dritter", .vorname = "Dirk"},
            {.nachname = "Zahl", .vorname = "Zeno", .neuerName = "Neu", .neuerNameAb = "20000101", .nation = "ITA"},
            {.nachname = "Vierter", .vorname = "Volker"},
        });
        // Two players share the best count of 10 and the third has 3, so this season must give two
        // rows and leave Dritter out.
        saison("2001/02")
            .kader('A', verein(0), 1, Zaehler{.tore = 10})
            .kader('A', verein(1), 2, Zaehler{.tore = 10})
            .kader('A', verein(2), 3, Zaehler{.tore = 3})
            .schreibe();
        // One player with matches but no goals and one with no counters at all: the season's best
        // is 0, and a best of 0 must not make everybody a top scorer.
        saison("2002/03").kader('A', verein(0), 1, Zaehler{.spiele = 30}).kader('A', verein(1), 2, Zaehler{}).schreibe();
        // Player 4 stands in two squads with 5 goals each. Added up he would have one row with 10;
        // the tests expect two rows with 5, told apart only by their clubs.
        saison("2003/04")
            .kader('T', verein(0), 4, Zaehler{.tore = 5})
            .kader('A', verein(1), 4, Zaehler{.tore = 5})
            .kader('A', verein(2), 5, Zaehler{.tore = 4})
            .schreibe();
        oeffne();
    }
    // The calculation walks through the seasons and so moves the global league state; the guard
    // puts that state back when the function ends. The result goes out by value and does not
    // depend on the season left open.
    LigaTorschuetzenkoenige rechne() {
        LigaTorschuetzenkoenige r;
        const KontextWache wache;
        r.BerechneStatistik();
        return r;
    }
    // Takes the surname as recorded, not the name valid at the season's end, so player 4 appears
    // as "Zahl" here while Name() gives "Neu, Zeno (geb. Zahl)". The umlaut stays the single byte
    // FC of the player file.
    static std::vector<std::string> reihe(const LigaTorschuetzenkoenige& r) {
        std::vector<std::string> z;
        for (const TTorschuetzenkoenigZeile& k : r.Zeilen())
            z.push_back(k.Saison.str() + " " + k.Spieler.Nachname.str() + " " + std::to_string(k.Tore));
        return z;
    }
};

TEST_F(LigaTorschuetzenkoenigeTest, EverySeasonsBestWithTheTiesASeasonWithoutGoalsGivesNone) {
    LigaTorschuetzenkoenige r = rechne();
    EXPECT_EQ(reihe(r), (std::vector<std::string>{"2001/02 M\xFCller 10", "2001/02 Becker 10", "2003/04 Zahl 5",
                                                  "2003/04 Zahl 5"}))
        << "in season order, each season's entries in squad order; both of Zahl's entries count on their own";
    // Rows are counted from 1. Row 4 is Zahl's second entry, and its club proves that the two
    // equal-looking rows were not both built from the first entry.
    const TTorschuetzenkoenigZeile& zahl = r.HoleZeile(4);
    EXPECT_EQ(zahl.VereinsNummer, verein(1));
    EXPECT_EQ(zahl.LigaExt.str(), "001");
    EXPECT_EQ(r.HoleZeile(1).Bezugsdatum, QStringLiteral("20010905"));
    EXPECT_EQ(r.Ueberschrift(), QStringLiteral("Testliga"));
}

// The row's reference date decides. Müller's change of 1 June 2002 lies after 5 September 2001, so
// he keeps the old name; Zahl's change of 1 January 2000 lies before 2003/04, so the new name
// comes first and the old one follows as "geb.". Becker has no change, only an artist name, which
// follows in brackets.
TEST_F(LigaTorschuetzenkoenigeTest, NamesAsThePlayersWereCalledAtTheEndOfTheSeason) {
    const LigaTorschuetzenkoenige r = rechne();
    EXPECT_EQ(LigaTorschuetzenkoenige::Name(r.HoleZeile(1)), QStringLiteral("Müller, Gerd"))
        << "the later name applies only from June 2002";
    EXPECT_EQ(LigaTorschuetzenkoenige::Name(r.HoleZeile(2)), QStringLiteral("Becker, Boris  (Bumm)"));
    EXPECT_EQ(LigaTorschuetzenkoenige::Name(r.HoleZeile(3)), QStringLiteral("Neu, Zeno (geb. Zahl)"));
}

// One object is sorted three times, so each order starts from the result of the one before. In
// both season orders Becker stands before Müller, the reverse of the squad order that the
// calculation delivers.
TEST_F(LigaTorschuetzenkoenigeTest, TheThreeOrders) {
    LigaTorschuetzenkoenige r = rechne();
    r.Sortiere(KoenigOrdnung::SaisonAbsteigend);
    EXPECT_EQ(reihe(r), (std::vector<std::string>{"2003/04 Zahl 5", "2003/04 Zahl 5", "2001/02 Becker 10",
                                                  "2001/02 M\xFCller 10"}));
    // The nationality cell has no text although Zahl's record says ITA. The goals are padded to
    // five characters, so one and two digits end in the same column.
    EXPECT_EQ(r.Zellen(1), (QStringList{QStringLiteral("2003/04"), QString(), QStringLiteral("Neu, Zeno (geb. Zahl)"),
                                        QStringLiteral("    5"), liga.vereinsNamen[0]}));
    // Row 2 belongs to the same season as row 1 and gets a single blank, not an empty string; row
    // 3 starts 2001/02 and shows it.
    EXPECT_EQ(r.SaisonZelle(2), QStringLiteral(" ")) << "the season only where it changes";
    EXPECT_EQ(r.SaisonZelle(3), QStringLiteral("2001/02"));
    EXPECT_EQ(r.Zellen(3, 1)[3], QStringLiteral("   10"));
    r.Sortiere(KoenigOrdnung::SaisonAufsteigend);
    EXPECT_EQ(reihe(r), (std::vector<std::string>{"2001/02 Becker 10", "2001/02 M\xFCller 10", "2003/04 Zahl 5",
                                                  "2003/04 Zahl 5"}));
    r.Sortiere(KoenigOrdnung::NachToren);
    EXPECT_EQ(reihe(r), (std::vector<std::string>{"2001/02 Becker 10", "2001/02 M\xFCller 10", "2003/04 Zahl 5",
                                                  "2003/04 Zahl 5"}));
}

TEST_F(LigaTorschuetzenkoenigeTest, EqualGoalsOfDifferentSeasonsAreNotOrderedBySeason) {
    // The new squad replaces the one from SetUp, so all three rows now have 10 goals. The league
    // is already open at this point; the calculation still has to find the rewritten file.
    saison("2003/04").kader('A', verein(2), 5, Zaehler{.tore = 10}).schreibe();
    LigaTorschuetzenkoenige r = rechne();
    // Sorting by season first puts 2003/04 in front. With every count equal, the order by goals
    // has no reason to move a row, whereas a tie-break by ascending season would bring 2001/02
    // forward.
    r.Sortiere(KoenigOrdnung::SaisonAbsteigend);
    r.Sortiere(KoenigOrdnung::NachToren);
    EXPECT_EQ(reihe(r), (std::vector<std::string>{"2003/04 Vierter 10", "2001/02 Becker 10", "2001/02 M\xFCller 10"}))
        << "the selection sort's exchanges keep 2003/04 in front";
}

TEST_F(LigaTorschuetzenkoenigeTest, ARowWhosePlayerHasNoRecordKeepsEmptyNamesAndShiftsNoOtherName) {
    // Records 1 and 4 are marked 'D' and count as missing, yet they keep their places, so Becker
    // is still 2 and Vierter still 5.
    schreibeSpieler({{.status = 'D'}, {.nachname = "Becker", .vorname = "Boris"}, {.nachname = "Dritter"},
                     {.status = 'D'}, {.nachname = "Vierter"}});
    saison("2003/04").kader('A', verein(2), 5, Zaehler{.tore = 5}).kader('A', verein(1), 4, Zaehler{.tore = 5}).schreibe();
    const LigaTorschuetzenkoenige r = rechne();
    std::vector<std::pair<int, QString>> namen;
    for (const TTorschuetzenkoenigZeile& z : r.Zeilen())
        namen.emplace_back(z.Spieler.SpielerNummer, LigaTorschuetzenkoenige::Name(z));
    // Number and name are compared as pairs: a name list that skipped the missing record 1 would
    // hand Becker's name to the first row and shift all that follow.
    EXPECT_EQ(namen, (std::vector<std::pair<int, QString>>{{1, QString()},
                                                           {2, QStringLiteral("Becker, Boris")},
                                                           {5, QStringLiteral("Vierter")},
                                                           {4, QString()}}));
}

TEST_F(LigaTorschuetzenkoenigeTest, MoreRowsThanThePlayerBufferHoldsAllKeepTheirNames) {
    std::vector<fixtur::Spieler> spieler;
    // Each surname contains its own number, so the loop at the end can check any row without
    // knowing in which order the rows came.
    for (int nr = 1; nr <= 900; ++nr) spieler.push_back({.nachname = "T" + std::to_string(nr)});
    schreibeSpieler(spieler);
    for (int s = 0; s < 2; ++s) {
        fixtur::SaisonFixtur f = saison(liga.saisons[static_cast<std::size_t>(s)]);
        // All 450 players of a season tie at two goals, so each of them is a row. The first season
        // uses numbers 1 to 450, the second 451 to 900, and no record serves two of these rows.
        for (int i = 1; i <= 450; ++i) f.kader('A', verein(i % 4), static_cast<std::uint16_t>(s * 450 + i), Zaehler{.tore = 2});
        f.schreibe();
    }
    const LigaTorschuetzenkoenige r = rechne();
    // The two extra rows come from 2003/04, which still has the squad from SetUp with player 4
    // listed twice.
    ASSERT_EQ(r.Zeilenanzahl(), 900 + 2);
    for (int k = 1; k <= 900; ++k) {
        const TTorschuetzenkoenigZeile& z = r.HoleZeile(k);
        ASSERT_EQ(z.Spieler.Nachname.str(), "T" + std::to_string(z.Spieler.SpielerNummer)) << k;
    }
}

TEST_F(LigaTorschuetzenkoenigeTest, TheRoundsOfTheSplitSeasonAreNotRead) {
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 12, .seed = 2, .ersteSaison = 1990,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011"});
    schreibeSpieler({{.nachname = "Gruppe"}, {.nachname = "Runde"}});
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010").kader('A', verein(0), 1, Zaehler{.tore = 2}).schreibe();
    // With 9 goals against 2 this row would push Gruppe off the top if the round's squad were read
    // as part of the season.
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "011").kader('A', verein(0), 2, Zaehler{.tore = 9}).schreibe();
    // SetUp opened the first league; the new one has to be opened before the calculation can work
    // on it.
    oeffne();
    EXPECT_EQ(reihe(rechne()), std::vector<std::string>{"1991/92 Gruppe 2"});
}

TEST_F(LigaTorschuetzenkoenigeTest, ARowOpensItsSeasonForTheScorerList) {
    const LigaTorschuetzenkoenige r = rechne();
    {
        const KontextWache wache;
        // Loading a row's season changes the global league, season and squad data, which the
        // following lines read directly. Four clubs playing each other twice give the last
        // matchday 6.
        ASSERT_TRUE(LigaTorschuetzenkoenige::LadeZeilenSaison(r.HoleZeile(1)));
        EXPECT_EQ(LigaControl.Saison.str(), "2001/02");
        EXPECT_EQ(LigaControl.LigaExt.str(), "001");
        EXPECT_EQ(SaisonDaten.Saison.str(), "2001/02");
        EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 6);
        EXPECT_EQ(Kader[1].LigaZaehler.Tore, 10);
        EXPECT_FALSE(LigaTorschuetzenkoenige::LadeZeilenSaison(TTorschuetzenkoenigZeile{}));
        EXPECT_EQ(LigaControl.Saison.str(), "2001/02") << "a row without a season changes nothing";
    }
    // The guard's block has ended, so both the league control and the season data must be back at
    // the season that was open before.
    EXPECT_EQ(LigaControl.Saison.str(), "2003/04");
    EXPECT_EQ(SaisonDaten.Saison.str(), "2003/04");
}

TEST_F(LigaTorschuetzenkoenigeTest, TheTextFileAndThePrintoutWithItsFlags) {
    QDir().mkpath(FlaggenPfad);
    // Only this one flag exists, and it has to be on disk before the report is built, since the
    // report looks for the picture files.
    schreibeDateiBytes(FlaggenPfad + QStringLiteral("USA.gif"), punktGif());
    LigaTorschuetzenkoenige r = rechne();
    r.Sortiere(KoenigOrdnung::SaisonAbsteigend);
    const QByteArray text = datei(r.SchreibeTextExport());
    const QList<QByteArray> zeilen = text.split('\n');
    // Splitting at the line feed leaves the carriage return on each line and adds one piece after
    // the last line feed, hence 61 pieces for 60 lines. Index n is line n + 1.
    ASSERT_EQ(zeilen.size(), 61) << "51 rows a page: the rule at line 59, the page number at 60";
    EXPECT_EQ(zeilen[58], QByteArray(80, '_') + "\r");
    // 73 blanks and the seven characters of "Seite 1" fill the 80 columns of the rule above.
    EXPECT_EQ(zeilen[59], QByteArray(73, ' ') + "Seite 1\r");
    EXPECT_EQ(zeilen[6], " " + QByteArray(79, '_') + "\r");
    EXPECT_TRUE(zeilen[7].startsWith(" 2003/04  ITA  Neu, Zeno (geb. Zahl)"));
    EXPECT_TRUE(zeilen[8].startsWith("          ITA  Neu, Zeno (geb. Zahl)"));
    // Index 50 counts from 0, so the two characters are columns 51 and 52.
    EXPECT_EQ(zeilen[7].mid(50, 2), " 5") << "one blank before a single digit at column 51";
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/torschuetzenkoenige.txt"), text);

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaTorschuetzenkoenigeReport(bericht, r);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    for (const QString& t : {QStringLiteral("Testliga"), QStringLiteral("Die Torschützenkönige "),
                             QStringLiteral("Saison    Nat.   Name"), QStringLiteral("Tore   Verein"),
                             QStringLiteral("2003/04"), QStringLiteral("2001/02"), QStringLiteral("Becker, Boris  (Bumm)"),
                             QStringLiteral("10"), QStringLiteral("Seite 1")})
        EXPECT_TRUE(seite.enthaelt(t)) << t.toStdString();
    EXPECT_EQ(seite.texte().count(QStringLiteral("2003/04")), 1) << "the season only where it changes";
    int bilder = 0;
    for (const report::Eintrag& e : seite.eintraege) bilder += std::holds_alternative<report::BildEintrag>(e) ? 1 : 0;
    EXPECT_EQ(bilder, 1) << "Becker's flag; Italy's file is missing, the others' nationality too";
}

}  // namespace
