// The most sendings-off on squad files built byte by byte: the yellow-red and red counters of
// every squad entry added up per player across seasons, two entries of one season, the seasons of
// the first and the latest sending-off, the ties (red cards, then the stored surname), a player
// without a record, the rounds of the split season left out, the active mark, what
// "&Platzverweise" hands over, the text file against its golden file and the printout.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AllzeitLiga.h"
#include "core/Auswahlsortierung.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "history/LigaMeistenPlatzverweise.h"
#include "history/LigaMeistenPlatzverweiseReport.h"
#include "platform/Report.h"
#include "support/Golden.h"

namespace {

using Zaehler = fixtur::KaderZaehler;

// Flattens a finished report into text that a golden file can hold: a heading per page, then each
// text entry with its left edge rounded and padded to four places, and a bare "Bild" for a
// picture. Entries of another kind are passed over. The vertical position is not written, so the
// golden file pins the order of the entries, the columns and the words.
QByteArray Mitschrift(const report::ReportDokument& dok) {
    QString text;
    // Pages are counted from 1 up to and including seitenAnzahl().
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        text += QStringLiteral("=== Seite %1\n").arg(s);
        for (const report::Eintrag& e : dok.seite(s).eintraege) {
            // An entry is a variant; get_if gives null for the other kinds, so text is written
            // only for a text entry.
            if (const auto* t = std::get_if<report::TextEintrag>(&e))
                text += QStringLiteral("%1 |%2|\n").arg(qRound(t->rahmen.left()), 4).arg(t->text);
            if (std::holds_alternative<report::BildEintrag>(e)) text += QStringLiteral("   Bild\n");
        }
    }
    return text.toUtf8();
}

// League of four seasons, 2001/02 to 2004/05, with five player records and cards spread so that
// four players reach the same total of 2. Tests that need other squads write over these files.
class LigaMeistenPlatzverweiseTest : public AllzeitLiga {
protected:
    // The player and squad files are written before oeffne(), because the open season is loaded
    // from them: one test expects player 5 of the 2004/05 file in Kader[1].
    void SetUp() override {
        AllzeitLiga::SetUp();
        erzeuge(4);
        // The position in the list is the player number: Rot 1, Gelb 2, Zorn 3, the deleted record
        // 4, Adler 5. Zorn's last season is one character short of "2004/05" and must not count as
        // active. Adler's record ends in 2003/04 although a 2004/05 squad names him, so the active
        // mark has to come from the record and not from the squads.
        schreibeSpieler({
            {.nachname = "Rot", .vorname = "Ralf", .letzteSaison = "2004/05", .letzterVerein = verein(1)},
            {.nachname = "Gelb", .vorname = "Gerd", .letzteSaison = "2001/02", .letzterVerein = verein(2)},
            {.nachname = "Zorn", .vorname = "Zeki", .letzteSaison = "2004/0", .letzterVerein = verein(3)},
            {.status = 'D'},
            {.nachname = "Adler", .letzteSaison = "2003/04", .letzterVerein = verein(0)},
        });
        // 2001/02: player 1 at a club he left, player 2 for two clubs, player 5.
        saison("2001/02")
            .kader('T', verein(0), 1, Zaehler{.spiele = 5, .gelb = 3, .gelbRot = 1})
            .kader('A', verein(1), 2, Zaehler{.rot = 1})
            .kader('A', verein(2), 2, Zaehler{.gelbRot = 1})
            .kader('A', verein(3), 5, Zaehler{.rot = 1})
            .kader('A', verein(3), 3, Zaehler{.spiele = 20, .gelb = 5})
            .schreibe();
        // Two yellow-reds in a single entry count as two, which brings Zorn to 2 with the same
        // first and last season. Player 1 stands in this squad without a card, and that must not
        // move his seasons.
        saison("2002/03").kader('A', verein(3), 3, Zaehler{.gelbRot = 2}).kader('A', verein(1), 1).schreibe();
        // Player 1's red card adds to his yellow-red of 2001/02 at another club: total 2, last
        // season 2003/04. Player 4 has a deleted record and still gets a row, with an empty name.
        saison("2003/04").kader('A', verein(1), 1, Zaehler{.rot = 1}).kader('A', verein(2), 4, Zaehler{.rot = 1}).schreibe();
        // Adler's second sending-off comes from an entry of kind 'V', which counts like the kinds
        // 'A' and 'T' above. As the one entry of the newest season it is also what Kader[1] holds
        // while that season is open.
        saison("2004/05").kader('V', verein(3), 5, Zaehler{.gelbRot = 1}).schreibe();
        oeffne();
    }
    // A fresh object per call, so no row of an earlier computation can remain. The tests rewrite
    // squad files first and call this afterwards.
    LigaMeistenPlatzverweise rechne() {
        LigaMeistenPlatzverweise r;
        r.BerechneStatistik();
        return r;
    }
};

// Walks through the list row by row. Four rows tie at 2; Adler, Gelb and Rot have one red card
// each and follow by surname, Zorn with none comes after them, and player 4 with a total of 1
// closes the list.
TEST_F(LigaMeistenPlatzverweiseTest, SendingsOffOfEverySquadEntryAddedUpPerPlayer) {
    const LigaMeistenPlatzverweise r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 5);
    // The members stand in the order of the table below, which fills them by position; moving one
    // means moving its column.
    struct Erwartet {
        std::uint16_t nummer;
        const char* name;
        int gesamt, rot, gelbRot;
        const char* erste;
        const char* letzte;
        int aktiv;
    };
    // Equal totals: more red cards first, then the surname; Zorn has no red card.
    const Erwartet erwartet[] = {
        {5, "Adler", 2, 1, 1, "2001/02", "2004/05", 0},
        {2, "Gelb, Gerd", 2, 1, 1, "2001/02", "2001/02", 0},
        {1, "Rot, Ralf", 2, 1, 1, "2001/02", "2003/04", 1},
        {3, "Zorn, Zeki", 2, 0, 2, "2002/03", "2002/03", 0},
        {4, "", 1, 1, 0, "2003/04", "2003/04", 0},
    };
    // HoleZeile counts from 1 and the table from 0, hence the k - 1.
    for (int k = 1; k <= 5; ++k) {
        const TPlatzverweisZeile& z = r.HoleZeile(k);
        const Erwartet& e = erwartet[k - 1];
        SCOPED_TRACE(k);
        EXPECT_EQ(z.Spieler.SpielerNummer, e.nummer);
        // The comma appears only when there is a first name: "Adler" stands alone, and the player
        // without a record gives an empty text.
        EXPECT_EQ(LigaMeistenPlatzverweise::Name(z), QString::fromLatin1(e.name));
        EXPECT_EQ(z.Gesamt, e.gesamt);
        EXPECT_EQ(z.Rot, e.rot);
        EXPECT_EQ(z.GelbRot, e.gelbRot);
        EXPECT_EQ(z.ErstePlatzverweisSaison.str(), e.erste);
        EXPECT_EQ(z.LetztePlatzverweisSaison.str(), e.letzte);
        EXPECT_EQ(z.Aktiv, e.aktiv);
    }
    EXPECT_TRUE(r.AktivGelistet());
    EXPECT_EQ(r.Zellen(4), (QStringList{QStringLiteral("      4."), QStringLiteral("Zorn, Zeki"),
                                        QStringLiteral("      2"), QStringLiteral(" "), QStringLiteral("  2"),
                                        liga.vereinsNamen[3], QStringLiteral(" ")}));
    EXPECT_EQ(r.Ueberschrift(), QStringLiteral("Testliga"));
}

// The computation reads four squad files while 2004/05 stays open. The globals of the open season
// must hold their values both during the run and after it.
TEST_F(LigaMeistenPlatzverweiseTest, TheOpenSeasonStaysAsItIsWhileComputing) {
    std::vector<std::pair<int, int>> fortschritt;
    LigaMeistenPlatzverweise r;
    // The check sits in the progress callback to catch the state between two seasons. The squads
    // written for the older seasons begin with players 1, 3 and 1, so a season loaded over the
    // open one would show in Kader[1] at once.
    r.BerechneStatistik([&fortschritt](int k, int n) {
        fortschritt.emplace_back(k, n);
        EXPECT_EQ(Kader[1].SpielerNummer, 5) << "the open season's squad is not overwritten";
    });
    // One report per season, counted from 1, the last one with k equal to n.
    EXPECT_EQ(fortschritt, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // The depth must be back at 0: a context opened for the computation and not closed again would
    // show here.
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.str(), "2004/05");
    EXPECT_EQ(Kader[1].SpielerNummer, 5) << "the open season's squad";
    EXPECT_EQ(Kader[1].LigaZaehler.GelbRoteKarten, 1);
}

// Row 3 is Rot, Ralf. The call data carry the seasons of his first and last sending-off, not his
// last season from the player record, which is 2004/05.
TEST_F(LigaMeistenPlatzverweiseTest, TheSendingsOffWindowGetsTheRowsPlayerSeasonsAndCounts) {
    const LigaMeistenPlatzverweise r = rechne();
    const SpielerPlatzverweiseAufruf a = LigaMeistenPlatzverweise::PlatzverweiseAufruf(r.HoleZeile(3));
    EXPECT_EQ(a.SpielerNummer, 1);
    EXPECT_EQ(a.Nachname, QStringLiteral("Rot"));
    EXPECT_EQ(a.Vorname, QStringLiteral("Ralf"));
    EXPECT_EQ(a.ErsteSaison, QStringLiteral("2001/02"));
    EXPECT_EQ(a.LetzteSaison, QStringLiteral("2003/04"));
    EXPECT_EQ(a.GelbRot, 1);
    EXPECT_EQ(a.Rot, 1);
    EXPECT_EQ(a.Gesamt, 2);
}

// Yellow cards alone give no row. The squad files are rewritten after the league was opened, so
// the squad in memory still holds Adler's yellow-red; an empty list shows that the open season,
// too, is counted from its file.
TEST_F(LigaMeistenPlatzverweiseTest, CardsThatAreNoSendingOffGiveNoRow) {
    for (const std::string& s : liga.saisons) saison(s).kader('A', verein(0), 1, Zaehler{.gelb = 7}).schreibe();
    const LigaMeistenPlatzverweise r = rechne();
    EXPECT_EQ(r.Zeilenanzahl(), 0);
    EXPECT_FALSE(r.AktivGelistet());
}

// Checks single positions of the text file first, so that a shifted column is named directly, and
// then the whole text and the printout against their golden files.
TEST_F(LigaMeistenPlatzverweiseTest, TheTextFileAndThePrintout) {
    const LigaMeistenPlatzverweise r = rechne();
    const QByteArray text = datei(r.SchreibeTextExport());
    const QList<QByteArray> zeilen = text.split('\n');
    // Each of the 60 lines ends in CR LF. Splitting at LF leaves the CR on each line and an empty
    // 61st piece after the last one.
    ASSERT_EQ(zeilen.size(), 61) << "60 lines: the note on line 58, the rule on 59, the page on 60";
    // The lines are padded to 80 columns: 8 letters of the league name and 72 blanks.
    EXPECT_EQ(zeilen[0], QByteArray("Testliga") + QByteArray(72, ' ') + "\r");
    EXPECT_EQ(zeilen[1].trimmed(), QByteArray("Die Spieler mit den meisten Platzverweisen"));
    EXPECT_EQ(zeilen[2], QByteArray(74, '_') + QByteArray(6, ' ') + "\r");
    // Takes line and column counted from 1, as the layout is described, and turns them into
    // indexes: spalte(8, 35, 2) reads two bytes from index 34 of zeilen[7].
    const auto spalte = [&zeilen](int zeile, int ab, int laenge) { return zeilen[zeile - 1].mid(ab - 1, laenge); };
    EXPECT_EQ(spalte(6, 7, 4), "Name");
    EXPECT_EQ(spalte(6, 33, 6), "Gesamt");
    EXPECT_EQ(spalte(6, 42, 2), "RK");
    EXPECT_EQ(spalte(6, 46, 3), "GRK");
    EXPECT_EQ(spalte(6, 51, 14), "Letzter Verein");
    EXPECT_EQ(spalte(8, 1, 11), "   1. Adler");
    EXPECT_EQ(spalte(8, 35, 2), " 2");
    EXPECT_EQ(spalte(8, 42, 2), " 1");
    EXPECT_EQ(spalte(8, 46, 2), " 1");
    // The file holds one byte per character, so the name is compared in its single-byte form; its
    // length in characters is then also its length in the file.
    EXPECT_EQ(spalte(8, 51, liga.vereinsNamen[0].size()), liga.vereinsNamen[0].toLatin1());
    EXPECT_EQ(spalte(10, 1, 18), "   3. Rot, Ralf **");
    EXPECT_EQ(spalte(11, 42, 6), " 0   2");
    EXPECT_EQ(zeilen[57].trimmed(), QByteArray("** Spieler ist noch aktiv"));
    EXPECT_EQ(zeilen[58], QByteArray(74, '_') + QByteArray(6, ' ') + "\r");
    EXPECT_EQ(zeilen[59], QByteArray(67, ' ') + "Seite 1" + QByteArray(6, ' ') + "\r");
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/platzverweise.txt"), text);

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    // The printout is built from the result already computed, the same one the text file was
    // written from.
    BaueLigaMeistenPlatzverweiseReport(bericht, r);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler mit den meisten Platzverweisen")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Nr.  Spielername")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Zorn, Zeki")));
    // The printed note ends with a full stop, the one in the text file does not.
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite 1")));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/report_platzverweise.txt"), Mitschrift(dok));
}

// 60 rows at 49 a page make two pages, 49 and 11. The one active player in the list is on the
// first, so the two pages end differently.
TEST_F(LigaMeistenPlatzverweiseTest, ThePagesOfALongList) {
    // Player 1 (still playing) first; the players without a record (empty surnames) before the
    // others with one sending-off.
    fixtur::SaisonFixtur s = saison("2004/05");
    // Two red cards put player 1 alone at the top with a total of 2; the other 59 tie at 1.
    s.kader('A', verein(0), 1, Zaehler{.rot = 2});
    // Players 6 to 60 have no record, since SetUp wrote five, and 4 is deleted. Their empty
    // surnames sort before those of players 2, 3 and 5.
    for (std::uint16_t n = 2; n <= 60; ++n) s.kader('A', verein(n % 4), n, Zaehler{.rot = 1});
    s.schreibe();
    // The older squads are replaced by an entry without cards, otherwise the sendings-off from
    // SetUp would add to the totals.
    for (const char* alt : {"2001/02", "2002/03", "2003/04"}) saison(alt).kader('A', verein(0), 1).schreibe();
    const LigaMeistenPlatzverweise r = rechne();
    ASSERT_EQ(r.Zeilenanzahl(), 60);
    EXPECT_EQ(r.Seitenanzahl(), 2);
    const QList<QByteArray> zeilen = datei(r.SchreibeTextExport()).split('\n');
    // Page 1: 49 rows, the active note (player 1) on line 58; page 2 begins after a blank line.
    EXPECT_EQ(zeilen[57].trimmed(), QByteArray("** Spieler ist noch aktiv"));
    EXPECT_TRUE(zeilen[59].startsWith(QByteArray(67, ' ') + "Seite 1"));
    EXPECT_EQ(zeilen[61].trimmed(), QByteArray("Testliga"));
    EXPECT_TRUE(zeilen[68].startsWith("  50. ")) << zeilen[68].constData();
    // Page 2 lists no active player: the rule on its line 60 and the number on 61.
    EXPECT_EQ(zeilen[61 + 60 - 1], QByteArray(74, '_') + QByteArray(6, ' ') + "\r");
    EXPECT_TRUE(zeilen[61 + 61 - 1].startsWith(QByteArray(67, ' ') + "Seite 2"));
    // Page 1 has 60 lines and the blank one after it, page 2 has 61 because its rule and number
    // stand one line lower, and the split adds an empty last piece: 123.
    EXPECT_EQ(zeilen.size(), 61 + 61 + 1);

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaMeistenPlatzverweiseReport(bericht, r);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
    EXPECT_FALSE(dok.seite(2).enthaelt(QStringLiteral("Spieler ist noch aktiv.")));
}

// A long list with ties at every key: equal totals, equal red cards, equal surnames (and the
// empty ones of players without a record), found in an order unlike their numbers. The rows
// come in the order the selection sort leaves them in, which for equal rows is not the order
// they were found in.
TEST_F(LigaMeistenPlatzverweiseTest, TiesAtEveryKeyKeepTheOrderOfTheSelectionSort) {
    constexpr std::uint16_t Spieler = 60;
    // Chosen for the ties: "Meier" stands in two places, and "meier" differs from it by bytes,
    // with lower case after upper case.
    const char* const nachnamen[] = {"Meier", "Abel", "Zorn", "meier", "Meier"};
    std::vector<fixtur::Spieler> saetze;
    for (std::uint16_t n = 1; n <= Spieler; ++n) {
        // Each seventh player gets a deleted record, so his surname counts as empty in the sort.
        saetze.push_back(n % 7 == 0 ? fixtur::Spieler{.status = 'D'}
                                    : fixtur::Spieler{.nachname = nachnamen[n % 5], .letzteSaison = "2001/02"});
    }
    schreibeSpieler(saetze);
    struct Erwartet {
        std::uint16_t nummer;
        int gesamt, rot;
        std::string nachname;
    };
    std::vector<Erwartet> gefunden;
    fixtur::SaisonFixtur s = saison("2004/05");
    for (std::uint16_t k = 0; k < Spieler; ++k) {
        // 17 and 60 have no common factor, so k from 0 to 59 meets each number from 1 to 60 once,
        // in the order 1, 18, 35, 52, 9 and so on.
        const auto n = static_cast<std::uint16_t>((k * 17) % Spieler + 1);
        // The counts repeat after six numbers: player 4 gets 1 + 1, player 5 gets 2 + 1, player 6
        // none. Together with the five surnames this makes n and n + 30 equal in each key, for
        // instance 1 and 31, unless one of them is a multiple of 7.
        const auto gelbRot = static_cast<std::uint8_t>(n % 3);
        const auto rot = static_cast<std::uint8_t>((n / 3) % 2);
        s.kader('A', verein(n % 4), n, Zaehler{.gelbRot = gelbRot, .rot = rot});
        // Collected in the order of the squad file, since the result of the selection sort depends
        // on the order in which the rows go in. Players without a sending-off are left out, as in
        // the list itself.
        if (gelbRot + rot > 0) gefunden.push_back({n, gelbRot + rot, rot, n % 7 == 0 ? "" : nachnamen[n % 5]});
    }
    s.schreibe();
    for (const char* alt : {"2001/02", "2002/03", "2003/04"}) saison(alt).kader('A', verein(0), 1).schreibe();
    std::vector<Erwartet> erwartet = gefunden;
    // True when the later row has to move ahead of the earlier one. It must be false for equal
    // rows, which std::stable_sort below needs as well.
    const auto vor = [](const Erwartet& spaeter, const Erwartet& bisher) {
        if (spaeter.gesamt != bisher.gesamt) return spaeter.gesamt > bisher.gesamt;
        if (spaeter.rot != bisher.rot) return spaeter.rot > bisher.rot;
        return spaeter.nachname < bisher.nachname;
    };
    auswahlSortiere(erwartet, vor);
    std::vector<Erwartet> stabil = gefunden;
    std::stable_sort(stabil.begin(), stabil.end(), vor);
    const auto nummern = [](const std::vector<Erwartet>& zeilen) {
        std::vector<std::uint16_t> n;
        for (const Erwartet& z : zeilen) n.push_back(z.nummer);
        return n;
    };
    // If both sorts gave the same order, the comparison at the end could not tell them apart, so
    // the test stops here.
    ASSERT_NE(nummern(erwartet), nummern(stabil)) << "the fixture has equal rows the exchanges reorder";

    const LigaMeistenPlatzverweise r = rechne();
    std::vector<std::uint16_t> gelistet;
    for (int k = 1; k <= r.Zeilenanzahl(); ++k) gelistet.push_back(r.HoleZeile(k).Spieler.SpielerNummer);
    EXPECT_EQ(gelistet, nummern(erwartet));
}

// No SetUp of its own: the test builds a league with a group and a promotion round in place of the
// usual one.
class PlatzverweiseGeteilteSaison : public AllzeitLiga {};

TEST_F(PlatzverweiseGeteilteSaison, TheRoundsOfTheSplitSeasonAreNotReadSoTheGroupsSquadCountsOnce) {
    // Two seasons from 1990/91 on, the group under extension 010 and its round under 011.
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 12, .seed = 2, .ersteSaison = 1990,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011"});
    schreibeSpieler({{.nachname = "Rund", .letzteSaison = "1991/92"}});
    fixtur::SaisonFixtur(liga.datenPfad, "1990/91", "010").kader('A', verein(0), 1).schreibe();
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010").kader('A', verein(0), 1, Zaehler{.gelbRot = 1}).schreibe();
    // The same player gets a red card in the round and a yellow-red in the group. The kinds differ
    // so that the result tells which file was read: both files would give a total of 2, the round
    // alone a red card.
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "011").kader('A', verein(0), 1, Zaehler{.rot = 1}).schreibe();
    oeffne();
    LigaMeistenPlatzverweise r;
    r.BerechneStatistik();
    ASSERT_EQ(r.Zeilenanzahl(), 1);
    EXPECT_EQ(r.HoleZeile(1).Gesamt, 1);
    EXPECT_EQ(r.HoleZeile(1).Rot, 0);
    EXPECT_EQ(r.HoleZeile(1).Aktiv, 1) << "the newest season of the list is 1991/92";
}

}  // namespace
