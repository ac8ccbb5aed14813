// The most own goals on squad files built byte by byte: both entries of a season's transfer
// counted, the seasons of the first and the latest own goal, equal totals by the stored surname,
// a player without a record, the rounds of the split season left out, the context pushed only
// while computing, what "&Eigentore" hands over, the text file against its golden file and the
// printout in the record list's own-goal mode.

#include <gtest/gtest.h>

#include "AllzeitLiga.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "history/LigaMeistenEigentore.h"
#include "history/LigaRecordSpielerToreReport.h"
#include "platform/Report.h"
#include "support/Golden.h"

namespace {

using Zaehler = fixtur::KaderZaehler;

// Three seasons of hand-made squads with totals small enough to add up by hand; the tests start
// from this state with the files written and the league opened. The expected rows come from the
// records and counters in SetUp, so a change to one counter there shifts the expected rows, the
// handed-over values and the golden file together.
class LigaMeistenEigentoreTest : public AllzeitLiga {
protected:
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(3);
        // Oster's last season is the cut-off text "2003/0", which must not pass for the newest
        // season 2003/04. The literal "Gl\xFC" "ck" is split because a hex escape takes every hex
        // digit that follows, and the c of "ck" is one; the byte FC is the Latin-1 ü.
        schreibeSpieler({
            {.nachname = "Wechsel", .vorname = "Willi", .letzteSaison = "2003/04", .letzterVerein = verein(1)},
            {.nachname = "Pech", .vorname = "Paul", .letzteSaison = "2002/03", .letzterVerein = verein(2),
             .neuerName = "Gl\xFC" "ck", .neuerNameAb = "20200101"},
            {.nachname = "Oster", .vorname = "Otto", .letzteSaison = "2003/0", .letzterVerein = verein(3)},
            {.status = 'D'},
        });
        // 2001/02: player 1 for two clubs (a transfer), player 2 once, player 4 without a record.
        saison("2001/02")
            .kader('T', verein(0), 1, Zaehler{.spiele = 5, .eigentore = 1})
            .kader('A', verein(1), 1, Zaehler{.spiele = 9, .eigentore = 2})
            .kader('A', verein(2), 2, Zaehler{.eigentore = 1})
            .kader('A', verein(3), 4, Zaehler{.eigentore = 1})
            .kader('A', verein(3), 3, Zaehler{.spiele = 20})
            .schreibe();
        // 2002/03: player 1 without own goals, players 2 and 3.
        saison("2002/03")
            .kader('A', verein(1), 1, Zaehler{.spiele = 30})
            .kader('A', verein(2), 2, Zaehler{.eigentore = 2})
            .kader('A', verein(3), 3, Zaehler{.eigentore = 3})
            .schreibe();
        // Written last and opened next: the tests expect 2003/04 to be the open season, with
        // player 1 and his single own goal in Kader[1].
        saison("2003/04").kader('A', verein(1), 1, Zaehler{.eigentore = 1}).schreibe();
        oeffne();
    }
    // Relies on SetUp having opened the league. The result is returned by value, so a test can go
    // on asking it for rows after the computation has ended.
    LigaMeistenEigentore rechne() {
        LigaMeistenEigentore r;
        r.BerechneStatistik();
        return r;
    }
};

// Player 1 reaches 4 from 1 + 2 in the transfer season, 0 in 2002/03 and 1 in 2003/04; the season
// without an own goal neither ends nor shortens his span. Player 3 played in 2001/02 without one,
// so his first season is 2002/03.
TEST_F(LigaMeistenEigentoreTest, OwnGoalsOfEverySquadEntryAddedUpPerPlayer) {
    const LigaMeistenEigentore r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 4);
    struct Erwartet {
        std::uint16_t nummer;
        const char* name;
        int eigentore;
        const char* erste;
        const char* letzte;
        int aktiv;
    };
    // Players 3 and 2 both have 3 own goals. The stored surnames decide, Oster before Pech; by the
    // displayed name Glück would come first. Player 4 keeps his row and his total, with an empty
    // name.
    const Erwartet erwartet[] = {
        {1, "Wechsel, Willi", 4, "2001/02", "2003/04", 1},
        {3, "Oster, Otto", 3, "2002/03", "2002/03", 0},
        {2, "Gl\xFC" "ck, Paul (geb. Pech)", 3, "2001/02", "2002/03", 0},
        {4, "", 1, "2001/02", "2001/02", 0},
    };
    // HoleZeile counts rows from 1, the array of expected rows from 0.
    for (int k = 1; k <= 4; ++k) {
        const TEigentorZeile& z = r.HoleZeile(k);
        const Erwartet& e = erwartet[k - 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(z.Spieler.SpielerNummer, e.nummer);
        EXPECT_EQ(LigaMeistenEigentore::Name(z), QString::fromLatin1(e.name));
        EXPECT_EQ(z.Eigentore, e.eigentore);
        EXPECT_EQ(z.ErsteEigentorSaison.str(), e.erste);
        EXPECT_EQ(z.LetzteEigentorSaison.str(), e.letzte);
        EXPECT_EQ(z.Aktiv, e.aktiv);
    }
    EXPECT_TRUE(r.AktivGelistet());
    // For a player no longer active the last cell is a single space, not an empty string. The club
    // comes from the last club in the player's record.
    EXPECT_EQ(r.Zellen(2), (QStringList{QStringLiteral("      2."), QStringLiteral("Oster, Otto"),
                                        QStringLiteral("      3"), liga.vereinsNamen[3], QStringLiteral(" ")}));
    EXPECT_EQ(r.Ueberschrift(), QStringLiteral("Testliga"));
}

TEST_F(LigaMeistenEigentoreTest, TheOpenSeasonStaysAsItIsWhileComputing) {
    // A copy, not a reference: Kader is global, so a reference would follow an overwrite and the
    // comparison could no longer notice it.
    const TKaderEintrag vorher = Kader[1];
    std::vector<std::pair<int, int>> fortschritt;
    LigaMeistenEigentore r;
    // The check sits inside the progress callback because a squad overwritten and then restored
    // would look untouched after the computation. The calls have to come as 1 of 3, 2 of 3 and 3
    // of 3.
    r.BerechneStatistik([&fortschritt, &vorher](int k, int n) {
        fortschritt.emplace_back(k, n);
        EXPECT_EQ(Kader[1].SpielerNummer, vorher.SpielerNummer) << "the open season's squad is not overwritten";
    });
    EXPECT_EQ(fortschritt, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    // Depth 0 means that each pushed context has been popped again; the open season and its squad
    // are then compared with the state before.
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.str(), "2003/04");
    EXPECT_EQ(Kader[1].SpielerNummer, vorher.SpielerNummer) << "the open season's squad";
    EXPECT_EQ(Kader[1].LigaZaehler.Eigentore, 1);
}

TEST_F(LigaMeistenEigentoreTest, TheOwnGoalsWindowGetsTheRowsPlayerAndSeasons) {
    const LigaMeistenEigentore r = rechne();
    // Row 3 is the renamed player. The call carries the stored surname and the new name with its
    // date as separate fields, whereas Name() joins them into "Glück, Paul (geb. Pech)".
    const SpielerEigentoreAufruf a = LigaMeistenEigentore::EigentoreAufruf(r.HoleZeile(3));
    EXPECT_EQ(a.SpielerNummer, 2);
    EXPECT_EQ(a.Nachname, QStringLiteral("Pech"));
    EXPECT_EQ(a.Vorname, QStringLiteral("Paul"));
    EXPECT_EQ(a.NeuerName, QStringLiteral("Glück"));
    EXPECT_EQ(a.NeuerNameAb, QStringLiteral("20200101"));
    EXPECT_EQ(a.ErsteSaison, QStringLiteral("2001/02"));
    EXPECT_EQ(a.LetzteSaison, QStringLiteral("2002/03"));
    EXPECT_EQ(a.Eigentore, 3);
}

TEST_F(LigaMeistenEigentoreTest, NoOwnGoalsGiveNoRow) {
    // The squad files are replaced after SetUp has opened the league, so an empty result also
    // needs the computation to read the seasons from disk at that moment. Three goals scored do
    // not make a row.
    for (const std::string& s : liga.saisons) saison(s).kader('A', verein(0), 1, Zaehler{.tore = 3}).schreibe();
    const LigaMeistenEigentore r = rechne();
    EXPECT_EQ(r.Zeilenanzahl(), 0);
    EXPECT_FALSE(r.AktivGelistet());
}

TEST_F(LigaMeistenEigentoreTest, TheTextFileAndThePrintout) {
    const LigaMeistenEigentore r = rechne();
    const QByteArray text = datei(r.SchreibeTextExport());
    const QList<QByteArray> zeilen = text.split('\n');
    // 60 line feeds split the text into 61 pieces. Only the line feed is removed, so each compared
    // line still ends in a carriage return.
    ASSERT_EQ(zeilen.size(), 61);
    EXPECT_EQ(zeilen[2], QByteArray(85, '_') + "\r") << "86 underscores cut to 85";
    EXPECT_TRUE(zeilen[7].startsWith("   1. Wechsel, Willi **")) << zeilen[7].constData();
    EXPECT_EQ(zeilen[57].trimmed(), QByteArray("** Spieler ist noch aktiv"));
    // 78 spaces and the 7 characters of "Seite 1" make 85, the same width as the underscore line
    // above.
    EXPECT_EQ(zeilen[59], QByteArray(78, ' ') + "Seite 1\r");
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/eigentore.txt"), text);

    // The title starts with "Spieler", yet "Spiele" must not be found: the checks fit together
    // only if enthaelt compares whole printed texts and not parts of them. That is also why "4"
    // can stand for the total of the first row.
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaRecordSpielerToreReport(bericht, r);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler mit den meisten Eigentoren")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Eigentore")));
    EXPECT_FALSE(seite.enthaelt(QStringLiteral("Spiele")));
    EXPECT_FALSE(seite.enthaelt(QStringLiteral(" Tore")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Wechsel, Willi")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("4")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
}

// Derived from AllzeitLiga directly, so that the three seasons of the fixture above are not
// written here.
class EigentoreGeteilteSaison : public AllzeitLiga {};

// The group (010) and the round (011) hold the same squad entry with 2 own goals. Reading both
// would give 4; the expected 2 shows that the round's file is left out.
TEST_F(EigentoreGeteilteSaison, TheRoundsOfTheSplitSeasonAreNotReadSoTheGroupsSquadCountsOnce) {
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 12, .seed = 2, .ersteSaison = 1990,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011"});
    schreibeSpieler({{.nachname = "Rund", .letzteSaison = "1991/92"}});
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010").kader('A', verein(0), 1, Zaehler{.eigentore = 2}).schreibe();
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "011").kader('A', verein(0), 1, Zaehler{.eigentore = 2}).schreibe();
    oeffne();
    LigaMeistenEigentore r;
    r.BerechneStatistik();
    ASSERT_EQ(r.Zeilenanzahl(), 1);
    EXPECT_EQ(r.HoleZeile(1).Eigentore, 2);
    EXPECT_EQ(r.HoleZeile(1).Aktiv, 1) << "the newest season of the list is 1991/92";
}

}  // namespace
