// The matchday page without its window: table cell texts, the result list per match state, the
// three lists, the labels and tabs per table kind, the statistics recounted from the statistics
// records and the matchday bytes, the relegation tab, and the text export against golden files.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "TabellenSaison.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/SaisonOeffnen.h"
#include "core/TextRoutinen.h"
#include "core/Saisondatei.h"
#include "core/TextExport.h"
#include "results/SpieltagSeite.h"
#include "platform/Report.h"
#include "results/SpieltagSeitenExport.h"
#include "results/SpieltagSeitenReports.h"
#include "results/TabellenHistorie.h"
#include "results/Torschuetzenliste.h"
#include "support/Golden.h"
#include "support/ReportPruefung.h"
#include "support/TestLiga.h"

namespace {

using namespace tabellentest;

// Builds one table row with the derived fields worked out from the arguments, so a case cannot
// contradict itself: 8 goals for and 4 against give a difference of 4 and a quotient of 2.0. The
// name has 39 characters, more than the 29 the name cell shows, so each case also covers the
// cutting of the name.
TTabellenZeile zeile(std::uint8_t rang, int sp, int s, int u, int n, int tore, int gegen, int punkte, int minus) {
    TTabellenZeile z{};
    z.EigenerRang = rang;
    z.VereinsNummer = 999;
    z.Name.set("Sportverein Blau-Weiss Musterstadt 1907");
    z.Spiele = sp;
    z.Siege = s;
    z.Unentschieden = u;
    z.Niederlagen = n;
    z.Tore = tore;
    z.Gegentore = gegen;
    z.Tordifferenz = tore - gegen;
    // With no goals against there is no quotient; 0.0 stands in for it, which avoids a division by
    // zero. The 9:0 case shows how such a row comes out in quotient mode: a dash instead of a
    // number.
    z.Torquotient = gegen == 0 ? 0.0 : static_cast<double>(tore) / gegen;
    z.Punkte = punkte;
    z.Minuspunkte = minus;
    return z;
}

// Feeds hand-made rows to the cell formatter and compares whole rows, padding included. The rank
// cell prints the place passed in, not the row's EigenerRang: that field only decides whether a
// place is shown, so the case with rank 0 and place 12 has an empty first cell.
TEST(TabellenZeilenZellen, CellFormatsOfEveryColumn) {
    ClearSaisonDaten();
    struct Fall {
        TTabellenZeile z;
        int platz;
        // Chooses the ninth cell: the goal difference, or with true the goal quotient to three
        // decimals, so 7:4 gives 1.750.
        bool quotient;
        // Chooses the points cell: true prints the points alone, false prints them against the
        // minus points, as in 6:62.
        bool dreiPunkte;
        QStringList erwartet;
    };
    // The first 28 characters of the long name. The cases add the 29th, an r, and nothing of the
    // name may follow it.
    const QString name = QStringLiteral("Sportverein Blau-Weiss Muste");
    const std::vector<Fall> faelle = {
        {zeile(1, 5, 3, 1, 1, 8, 4, 10, 0), 3, false, true,
         {"  3.", "", name + "r", "  5", "  3", "  1", "  1", "    8:4", "    4", "  10"}},
        {zeile(0, 34, 20, 8, 6, 101, 0, 68, 0), 12, false, true,
         {"", "", name + "r", "34", "20", "  8", "  6", "101:0", "  101", "  68"}},
        {zeile(1, 34, 2, 8, 24, 12, 40, 6, 62), 18, false, false,
         {"18.", "", name + "r", "34", "  2", "  8", "24", "  12:40", " -28", "  6:62"}},
        {zeile(1, 3, 0, 0, 3, 1, 8, -3, 6), 4, false, true,
         {"  4.", "", name + "r", "  3", "  0", "  0", "  3", "    1:8", "   -7", "   -3"}},
        {zeile(1, 3, 3, 0, 0, 9, 0, 6, 0), 1, true, false,
         {"  1.", "", name + "r", "  3", "  3", "  0", "  0", "    9:0", "   -", "  6:0"}},
        {zeile(1, 3, 2, 0, 1, 7, 4, 4, 2), 2, true, false,
         {"  2.", "", name + "r", "  3", "  2", "  0", "  1", "    7:4", "1.750", "  4:2"}},
        {zeile(1, 30, 20, 5, 5, 50, 20, 45, 15), 1, false, false,
         {"  1.", "", name + "r", "30", "20", "  5", "  5", "  50:20", "  30", "45:15"}},
        // Goals taken below zero by a deduction, points below -9, differences of every width.
        {zeile(1, 2, 0, 0, 2, -3, 5, -12, 4), 7, false, true,
         {"  7.", "", name + "r", "  2", "  0", "  0", "  2", "    -3:5", "   -8", "  -12"}},
        {zeile(1, 40, 35, 5, 0, 1100, 20, 110, 0), 10, false, true,
         {"10.", "", name + "r", "40", "35", "  5", "  0", "1100:20", "1080", "  110"}},
        {zeile(1, 40, 1, 0, 39, -12, 150, -2, 80), 24, false, false,
         {"24.", "", name + "r", "40", "  1", "  0", "39", "  -12:150", "-162", "-2:80"}},
        {zeile(1, 34, 30, 4, 0, 140, 20, 94, 0), 2, false, true,
         {"  2.", "", name + "r", "34", "30", "  4", "  0", "140:20", "  120", "  94"}},
        {zeile(1, 34, 4, 4, 26, 30, 45, 16, 0), 17, false, true,
         {"17.", "", name + "r", "34", "  4", "  4", "26", "  30:45", " -15", "  16"}},
    };
    for (const Fall& f : faelle) {
        QStringList e = f.erwartet;
        // A row has eleven cells and the last is empty in each case, so it is added here once
        // instead of in each expected list.
        e << QString();
        EXPECT_EQ(TabellenZeilenZellen(f.z, f.platz, f.quotient, f.dreiPunkte), e) << f.platz;
    }
}

// Four clubs, two matches a matchday, six matchdays; the current matchday is 3.
class Seite : public TabellenSaison {
protected:
    // Lays out a season in which each match stands for one state a list has to tell apart. The
    // arguments of spiel are matchday, slot, match number, home club, away club and the two goals,
    // then optionally the status and a date of the match's own. Many tests below rely on these
    // exact matches and dates, so a change here shifts their expected lists.
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "Alemannia Aachen"}, {2, "Borussia"}, {3, "Cottbus"}, {4, "Dresden"}});
        SaisonDaten.SpieleProSpieltag = 2;
        SaisonDaten.AnzahlSpieltage = 6;
        SaisonDaten.AktuellerSpieltag = 3;
        LigaControl.LigaName.set("Oberliga");
        spieltagsDatum(1, "08082003");
        spieltagsDatum(2, "15082003");
        spieltagsDatum(3, "22082003");
        spieltagsDatum(4, "29082003");
        spieltagsDatum(5, "05092003");
        // Played 2:1, but the ruling entered at the end of SetUp values it 0:X, so this match has
        // both a result and a ruling.
        spiel(1, 1, 1, 1, 2, 2, 1);
        // Club number 0 as the opponent makes this a bye for Cottbus.
        spiel(1, 2, 2, 3, 0, 0, 0, 0);
        // Still open, with a date five days after that of its matchday: this one counts as moved.
        // The next match is open without a date of its own and counts as called off.
        spiel(2, 1, 3, 1, 3, 0, 0, 0, "20082003");
        spiel(2, 2, 4, 2, 4, 0, 0, 0);
        spiel(3, 1, 5, 4, 1, 12, 0);
        // Status 2 marks an annulled match; it is neither a result nor a postponed match.
        spiel(3, 2, 6, 2, 3, 0, 0, 2);
        spiel(4, 1, 7, 2, 1, 0, 0, 0);
        spiel(4, 2, 8, 3, 4, 0, 0, 2);
        // Played although its matchday lies beyond the current one, and dated before the
        // matchday's 5 September. This puts it on the list of matches brought forward.
        spiel(5, 1, 9, 1, 4, 1, 0, 1, "01092003");
        // The ruling finds its match through matchday, both clubs and match number, so these four
        // values have to agree with the first match entered above.
        Urteil u;
        u.art = Urteilsart::Punktwertung;
        u.spieltag = 1;
        u.verein1 = 1;
        u.verein2 = 2;
        u.spielNummer = 1;
        u.wertung = "0X";
        urteile({u});
    }
    // Reduces the rows of a list to their cell texts so that a whole list compares at once. The
    // colour flag, matchday and match number of a row are lost here and need checks of their own.
    static std::vector<QStringList> zellen(const std::vector<TSeitenZeile>& zeilen) {
        std::vector<QStringList> z;
        for (const TSeitenZeile& r : zeilen) z.push_back(r.Zellen);
        return z;
    }
};

// Walks one page through matchdays 1 to 3, which between them hold a ruling, a bye, a called-off,
// a moved, a played and an annulled match. Each step sets the matchday first and then calls Baue,
// which fills the data that Daten hands out.
TEST_F(Seite, ResultListPerMatchState) {
    SpieltagSeite seite(1);
    seite.Baue(Tabellenart::Standard);
    // With a ruling the score from the pitch moves into brackets and the last cell shows the
    // ruling's value instead.
    EXPECT_EQ(zellen(seite.Daten().Ergebnisse),
              (std::vector<QStringList>{{"08.08.03", "Alemannia Aachen - Borussia", "(2:1)", "    0:X"},
                                        {"08.08.03", "Spielfrei :  Cottbus", "", " "}}));
    EXPECT_FALSE(seite.Daten().Ergebnisse[0].Rot);
    EXPECT_TRUE(seite.Daten().Ergebnisse[1].Rot);
    EXPECT_EQ(seite.Daten().Ergebnisse[1].SpielNummer, 0) << "a bye opens nothing";
    EXPECT_EQ(seite.Daten().Urteilshinweis, Bemerkungsvorlage(2));

    seite.SetzeSpieltag(2);
    seite.Baue(Tabellenart::Standard);
    // The list runs by date, not by slot: the match in slot 2 keeps the matchday's 15 August and
    // so comes before the one in slot 1, which was moved to 20 August.
    EXPECT_EQ(zellen(seite.Daten().Ergebnisse),
              (std::vector<QStringList>{{"15.08.03", "Borussia - Dresden", " ", "ausgef."},
                                        {"20.08.03", "Alemannia Aachen - Cottbus", " ", "verlegt"}}));
    // The build for matchday 1 had set a hint on this same page, so this also shows that a rebuild
    // clears it when the new matchday has no ruling.
    EXPECT_FALSE(seite.Daten().Urteilshinweis);

    // The second argument of Baue changes only the padding of the score here: five blanks before
    // 12:0 with true, two with false. The text for the annulled match is the same in both.
    for (const bool hoch : {true, false}) {
        seite.SetzeSpieltag(3);
        seite.Baue(Tabellenart::Standard, hoch);
        EXPECT_EQ(zellen(seite.Daten().Ergebnisse),
                  (std::vector<QStringList>{
                      {"22.08.03", "Dresden - Alemannia Aachen", " ", hoch ? "     12:0" : "  12:0"},
                      {"22.08.03", "Borussia - Cottbus", " ", "annulliert"}}));
        EXPECT_TRUE(seite.Daten().Ergebnisse[1].Rot);
    }
}

// Seen from matchday 3, the preview shows matchday 4, the postponed list looks back to the two
// open matches of matchday 2, and the brought-forward list looks ahead to the played match of
// matchday 5. The annulled match of matchday 3 appears in neither of the last two lists.
TEST_F(Seite, PreviewPostponedAndBroughtForwardLists) {
    SpieltagSeite seite(3);
    seite.Baue(Tabellenart::Standard);
    const TSpieltagSeitenDaten& d = seite.Daten();
    EXPECT_TRUE(d.VorschauSichtbar);
    EXPECT_EQ(d.VorschauTitel, QStringLiteral("Vorschau 4. Spieltag"));
    EXPECT_EQ(zellen(d.Vorschau), (std::vector<QStringList>{{"29.08.03", "Borussia - Alemannia Aachen", " "},
                                                            {"29.08.03", "Cottbus - Dresden", "annulliert"}}));
    EXPECT_TRUE(d.Vorschau[1].Rot);
    EXPECT_TRUE(d.NachholSichtbar);
    EXPECT_EQ(zellen(d.Nachholspiele), (std::vector<QStringList>{{"  2.", "15.08.03", "Borussia - Dresden"},
                                                                 {"  2.", "20.08.03", "Alemannia Aachen - Cottbus"}}));
    EXPECT_TRUE(d.VorgezogenSichtbar);
    EXPECT_EQ(zellen(d.Vorgezogene), (std::vector<QStringList>{{"  5.", "01.09.03", "Alemannia Aachen - Dresden", "  1:0"}}));
    // The matchday is also kept as a number in the row, next to the padded text of the first cell.
    EXPECT_EQ(d.Vorgezogene[0].Spieltag, 5);

    // The same page is rebuilt for another table kind, so flags set by the standard build have to
    // be taken back.
    seite.Baue(Tabellenart::Heim);
    EXPECT_FALSE(seite.Daten().NachholSichtbar) << "the postponed list belongs to the standard table";
    EXPECT_FALSE(seite.Daten().VorgezogenSichtbar);
}

// Pins down the limit for the current matchday, dated 22 August: an open match whose own date is
// the 25th is not yet postponed, one dated the 26th is. The size of 2 in the first two checks
// comes from the open matches of matchday 2.
TEST_F(Seite, OpenMatchOfTheCurrentMatchdayIsPostponedOnlyWithALaterDateOfItsOwn) {
    // Overwrites slot 1 of matchday 3, which SetUp filled with the played 12:0, by an open match
    // with the same number and clubs.
    spiel(3, 1, 5, 4, 1, 0, 0, 0);
    SpieltagSeite seite(3);
    seite.Baue(Tabellenart::Standard);
    EXPECT_EQ(seite.Daten().Nachholspiele.size(), 2u) << "no date of its own: not listed";
    spiel(3, 1, 5, 4, 1, 0, 0, 0, "25082003");
    seite.NeuLesen();
    seite.Baue(Tabellenart::Standard);
    EXPECT_EQ(seite.Daten().Nachholspiele.size(), 2u) << "three days later: not listed";
    spiel(3, 1, 5, 4, 1, 0, 0, 0, "26082003");
    // Unlike the build before, this one has no NeuLesen in front of it: Baue itself has to notice
    // that the season changed. Adding the call here would take away what the next check proves.
    seite.Baue(Tabellenart::Standard);
    ASSERT_EQ(seite.Daten().Nachholspiele.size(), 3u) << "a season changed in memory is read again";
    EXPECT_EQ(seite.Daten().Nachholspiele[2].Zellen[0], QStringLiteral("  3."));
}

// On matchday 1 there is no earlier table to compare with, so each club gets the dot instead of an
// arrow. The table and its colours count from 1, while the finished cell rows count from 0; row 4
// of the one is row 3 of the other.
TEST_F(Seite, ArrowsColoursAndSharedRanksOnTheFirstMatchday) {
    // One relegated club among four colours just the last place, which is checked below as
    // Farben[4].
    SaisonDaten.AnzahlAbsteiger = 1;
    SpieltagSeite seite(1);
    seite.Baue(Tabellenart::Standard);
    const TSeitenTabelle& t = seite.Daten().Tabelle;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(t.Stand.Tabelle[static_cast<std::size_t>(i)].Pfeil, TTrendPfeil::Punkt);
    EXPECT_EQ(t.Farben[4], Tabellenfarbe::Rot);
    // Cottbus and Dresden have played nothing: the lower one shows no rank.
    EXPECT_EQ(seite.Daten().TabellenZellen[3][0], QString());
    EXPECT_FALSE(seite.Daten().LegendeSichtbar);
}

TEST_F(Seite, RelegationTabFromABuiltRelegationFile) {
    SpieltagSeite seite(3);
    seite.Baue(Tabellenart::Standard);
    EXPECT_FALSE(seite.Daten().Relegation.Sichtbar);

    // Links place 1 of this league to place 2 of the league with extension 017. Before this entry
    // and the file exist the tab stays hidden, as the check above shows.
    SaisonDaten.Relegation[1].EigenerPlatz = 1;
    SaisonDaten.Relegation[1].AndereLigaExt.set("017");
    SaisonDaten.Relegation[1].AndererPlatz = 2;
    // Makes one 54-byte match record of the relegation file. A text field takes a length byte plus
    // its full width, which fixes the next offset: the date at 4 with 8 characters ends at 12, so
    // the following text starts at 13 and, with 5 characters, ends at 18.
    const auto satz = [](std::uint16_t nummer, const char* datum, std::uint16_t heim, std::uint16_t gast, int ht,
                         int gt, std::uint8_t gespielt, std::uint8_t nv, std::uint8_t ne) {
        ByteBuilder b(54);
        b.ch(0, 'P').u16(2, nummer).pstr(4, 8, datum).pstr(13, 5, "").u8(19, static_cast<std::uint8_t>(ht));
        b.u8(20, static_cast<std::uint8_t>(gt)).u16(22, heim).u16(24, gast).pstr(26, 3, "017").pstr(30, 3, "017");
        b.u8(34, gespielt).u8(35, nv).u8(36, ne);
        return b.bytes();
    };
    // The first 54 zero bytes take the place of a leading record, so the matches start at the
    // second. Match 1002 names no clubs and has to vanish from the lists; match 1003 has no date
    // and sets both byte 35 and byte 36.
    schreibeDateiBytes(datei("2003-04R.017"),
                       QByteArray(54, '\0') + satz(1001, "01062004", 1, 2, 1, 1, 1, 0, 0) +
                           satz(1002, "05062004", 0, 0, 0, 0, 0, 0, 0) + satz(1003, "", 2, 1, 3, 2, 1, 1, 1));
    LigaControl.LigaName.set("Oberliga");
    // The file was written after the page's first build, hence the call to read again before the
    // next one.
    seite.NeuLesen();
    seite.Baue(Tabellenart::Standard);
    const TRelegationsSeite& r = seite.Daten().Relegation;
    EXPECT_TRUE(r.Sichtbar);
    EXPECT_EQ(r.Titel, QStringLiteral("Entscheidungsspiel"));
    EXPECT_FALSE(r.Info[1]);
    EXPECT_EQ(zellen(r.Grids[0]), (std::vector<QStringList>{{"01.06.04", "Alemannia Aachen - Borussia", "  1:1", ""}}));
    EXPECT_EQ(r.Grids[0][0].SpielNummer, 1001);
    // An empty date gives an empty cell, not a replacement date. Both flags of the record are set,
    // and only the mark n.E appears.
    EXPECT_EQ(zellen(r.Grids[1]), (std::vector<QStringList>{{"", "Borussia - Alemannia Aachen", "  3:2", "n.E"}}));
    EXPECT_EQ(r.Grids[1][0].SpielNummer, 1003);
    EXPECT_TRUE(r.Grids[2].empty());
}

// A generated season of 18 clubs played up to matchday 25, with statistics records and scorer
// records built byte by byte.
// The goals of the statistics and the postponed list on a season of four clubs, two matches a
// matchday, with the match of clubs 1 and 2 on matchday 2 in several states and under several
// rulings; matchday 1 (2:2 and 1:0) only an annulment of a club's matches touches.
struct ToreFall {
    // Becomes the last part of the test's name through the generator at the instantiation below,
    // so it has to be unique and may hold only letters, digits and underscores.
    const char* name;
    // 1 is played, 0 open and 2 annulled.
    std::uint8_t status;               // of the match 1 - 2 on matchday 2
    std::optional<Urteil> urteil;       // a ruling of the season
    std::int64_t toreAmSpieltag;       // the goals of matchday 2
    std::size_t nachholspiele;         // listed on the page of matchday 2
    // The default fits each case that leaves matchday 1 alone: 2:2 and 1:0 make 5 goals. Only the
    // cases annulling a club's matches give a value of their own.
    std::int64_t toreAmErstenSpieltag = 2 + 2 + 1 + 0;
};

// Builds the season of one case. All cases share the same matches; only the status of match 4 and
// the optional ruling come from the parameter, and both are in place before the test body makes
// its page.
class SeitenTore : public TabellenSaison, public ::testing::WithParamInterface<ToreFall> {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "Aachen"}, {2, "Bochum"}, {3, "Cottbus"}, {4, "Dresden"}});
        SaisonDaten.SpieleProSpieltag = 2;
        SaisonDaten.AnzahlSpieltage = 6;
        SaisonDaten.AktuellerSpieltag = 2;
        spieltagsDatum(1, "08082003");
        spieltagsDatum(2, "15082003");
        spiel(1, 1, 1, 1, 3, 2, 2);
        spiel(1, 2, 2, 2, 4, 1, 0);
        // This 0:5 is touched by no case, so its 5 goals are the fixed part of each expected count
        // for matchday 2.
        spiel(2, 1, 3, 3, 4, 0, 5, 1);
        // The own date lies five days after the matchday, so this match is listed as postponed
        // when it is open and nothing else speaks against it.
        spiel(2, 2, 4, 1, 2, 3, 1, GetParam().status, "20082003");
        if (GetParam().urteil) urteile({*GetParam().urteil});
    }
};

// Makes a ruling on match 4 of the fixture. Matchday, clubs and number repeat the values used in
// SetUp and have to change together with them. The goals matter for rulings that set a score, the
// text for a points ruling.
Urteil ueber(std::uint8_t art, std::uint8_t tore1 = 0, std::uint8_t tore2 = 0, const char* wertung = "") {
    Urteil u;
    u.art = art;
    u.spieltag = 2;
    u.verein1 = 1;
    u.verein2 = 2;
    u.spielNummer = 4;
    u.tore1 = tore1;
    u.tore2 = tore2;
    u.wertung = wertung;
    return u;
}

// Annuls the matches of one club instead of a single match. The range from matchday 1 to 6 covers
// the whole season, which is why these cases also lower the goals of matchday 1.
Urteil annulierung(std::uint16_t verein) {
    Urteil u;
    u.art = Urteilsart::SpielAnnuliert;
    u.spieltag = 2;
    u.verein1 = verein;
    u.vonSpieltag = 1;
    u.bisSpieltag = 6;
    return u;
}

// Checks that the goals shown at three places and the postponed list follow the same counting of
// matches. For the case Played, matchday 2 gives 0 + 5 + 3 + 1 = 9 goals, and the total up to it
// is 5 + 9 = 14.
TEST_P(SeitenTore, GoalsAndPostponedMatchesAsTheTablesCountTheMatches) {
    const ToreFall& f = GetParam();
    SpieltagSeite seite(2);
    seite.Baue(Tabellenart::Standard);
    const TSpieltagSeitenDaten& d = seite.Daten();
    EXPECT_EQ(d.SpieltagTore, f.toreAmSpieltag);
    EXPECT_EQ(d.StatistikSpieltag.Tore, f.toreAmSpieltag);
    EXPECT_EQ(d.StatistikGesamt.Tore, f.toreAmErstenSpieltag + f.toreAmSpieltag);
    EXPECT_EQ(d.Nachholspiele.size(), f.nachholspiele);

    // A page of matchday 1 counts that matchday alone, whatever the ruling on matchday 2.
    seite.SetzeSpieltag(1);
    seite.Baue(Tabellenart::Standard);
    EXPECT_EQ(seite.Daten().SpieltagTore, f.toreAmErstenSpieltag);
    EXPECT_EQ(seite.Daten().StatistikGesamt.Tore, f.toreAmErstenSpieltag);
}

// A ruling with a score replaces the goals from the pitch: 2:0 instead of 3:1 gives 5 + 2. A
// points ruling leaves the match without goals. A ruling on an open match adds no goals, but it
// settles the match, so it is no longer postponed. The array size has to match the number of
// cases: a surplus entry would be zero-filled and its null name would break the name generator.
const std::array<ToreFall, 9> ToreFaelle = {{
    {"Played", 1, std::nullopt, 0 + 5 + 3 + 1, 0},
    {"Open", 0, std::nullopt, 5, 1},
    {"Annulled", 2, std::nullopt, 5, 0},
    {"ResultRuling", 1, ueber(Urteilsart::Ergebniswertung, 2, 0), 5 + 2, 0},
    {"NullPointsRuling", 1, ueber(Urteilsart::NullPunkte, 0, 3), 5 + 3, 0},
    {"PointsRuling", 1, ueber(Urteilsart::Punktwertung, 0, 0, "X0"), 5, 0},
    {"RulingOnAnOpenMatch", 0, ueber(Urteilsart::Ergebniswertung, 2, 0), 5, 0},
    // Every match of the club counts no more, also its 1:0 (club 2) or 2:2 (club 1) of matchday 1.
    {"ClubsMatchesAnnulled", 1, annulierung(2), 5, 0, 2 + 2},
    {"OpenMatchOfAnAnnulledClub", 0, annulierung(1), 5, 0, 1 + 0},
}};

INSTANTIATE_TEST_SUITE_P(Seite, SeitenTore, ::testing::ValuesIn(ToreFaelle),
                         [](const ::testing::TestParamInfo<ToreFall>& info) { return std::string(info.param.name); });

// The dates the page shows, "TT.MM.JJJJ" of the matchday and "TT.MM.JJ" of a match in the preview,
// as the program's date conversion makes them of whatever the season holds.
TEST_F(Seite, DatesAsTheDateConversionMakesThem) {
    constexpr std::array<const char*, 7> daten = {"29082003", "2908203", "1.9.2003", "", "ab12cd34", "29.08.03",
                                                  "31122099"};
    for (const char* datum : daten) {
        spieltagsDatum(3, datum);
        // The same text also becomes the own date of match 7 on matchday 4, which the page of
        // matchday 3 shows in its preview.
        spiel(4, 1, 7, 2, 1, 0, 0, 0, datum);
        SpieltagSeite seite(3);
        seite.Baue(Tabellenart::Standard);
        const QString text = QString::fromLatin1(datum);
        EXPECT_EQ(seite.Daten().DatumText,
                  DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("TTMMJJJJ"), text))
            << datum;
        // Reads matchday 4 back from the season, because the expected value has to start from the
        // date as it is stored, not from the text passed in. The match is looked up by number
        // since the date can change its position.
        TSpieltagsSpiele spiele{};
        TSpieltagTabelleNeu::LadeSpieltag(4, spiele);
        const auto geladen = std::find_if(spiele.begin(), spiele.end(), [](const TTabellenSpiel& s) {
            return s.SpielNummer == 7;
        });
        ASSERT_NE(geladen, spiele.end());
        const QString eigenes = geladen->Datum.q();
        // A match with a blank date of its own shows that of its matchday; 29082003 is the date
        // SetUp gave matchday 4 and has to stay equal to it.
        const QString erwartet = DatumUmwandeln(QStringLiteral("TT.MM.JJ"), QStringLiteral("TTMMJJJJ"),
                                                eigenes.trimmed().isEmpty() ? QStringLiteral("29082003") : eigenes);
        const auto zeile = std::find_if(seite.Daten().Vorschau.begin(), seite.Daten().Vorschau.end(),
                                        [](const TSeitenZeile& z) { return z.SpielNummer == 7; });
        ASSERT_NE(zeile, seite.Daten().Vorschau.end()) << datum;
        EXPECT_EQ(zeile->Zellen[0], erwartet) << datum;
    }
}

// A page fills the rows of its next table where the last one lay: a copy a caller keeps of the
// rows stays as it was.
TEST_F(Seite, KeptTableCellsStayAsTheyWereAfterTheNextBuild) {
    SpieltagSeite seite(3);
    seite.Baue(Tabellenart::Standard);
    const std::vector<QStringList> behalten = seite.Daten().TabellenZellen;
    std::vector<QString> vorher;
    // join makes new strings, so these share nothing with the page and can serve as the reference
    // at the end.
    for (const QStringList& z : behalten) vorher.push_back(z.join(u'|'));
    for (const Tabellenart art : {Tabellenart::Heim, Tabellenart::Auswaerts, Tabellenart::Standard}) {
        seite.Baue(art);
        // A new page for each kind proves that the reused rows are also right, not merely that the
        // old copy survived.
        SpieltagSeite neu(3);
        neu.Baue(art);
        EXPECT_EQ(seite.Daten().TabellenZellen, neu.Daten().TabellenZellen) << TabellenartText(art).toStdString();
    }
    ASSERT_EQ(behalten.size(), vorher.size());
    for (std::size_t i = 0; i < behalten.size(); ++i) EXPECT_EQ(behalten[i].join(u'|'), vorher[i]) << i;
}

// A season of 18 clubs on disk, opened through the normal route, with statistics and scorer
// records of known content added. The temporary directory is a member, so it is removed only after
// TearDown has closed the season whose files it holds.
class GenerierteSeite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        // The fixed seed makes the season the same in each run. The golden files and several
        // expected counts below depend on it, so another seed or matchday needs new ones.
        liga_ = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 18, .seed = 5, .laufendeSaison = 25});
        ASSERT_TRUE(OeffneSaison(liga_.ligaName, liga_.saisons.back()));
        QByteArray s;
        // Only odd matchdays get a statistics record, which leaves even ones to show how a missing
        // record is handled. The values follow from the matchday: 1000 * m + 777 spectators and m
        // yellow cards, so matchday 13 has 13777 and 13.
        for (int m = 1; m <= 25; m += 2) {
            ByteBuilder b(24);
            b.ch(0, 'A').u8(1, static_cast<std::uint8_t>(m)).i32(4, 1000 * m + 777).u16(8, static_cast<std::uint16_t>(m));
            b.u8(10, 1).u8(11, static_cast<std::uint8_t>(m % 3)).u8(12, 2).u8(13, 1).u8(14, 1).u8(15, 3).u8(16, 4);
            s += b.bytes();
        }
        const QString pfad = liga_.datenPfad;
        // The file name is put together from the season and league extension of the open season,
        // so this can only run after OeffneSaison.
        schreibeDateiBytes(pfad + cp1252::zuQString(Saisondateiname(SaisonDaten.Saison.sv(), 'S', SaisonDaten.LigaExt.sv())), s);
        QByteArray x;
        int n = 0;
        // Three scorers are enough here: the player at index 9 of each of the first three clubs,
        // with 1, 2 and 3 in byte 8. A club with fewer than ten players would make at throw.
        for (const auto& [verein, spieler] : liga_.spielerDesVereins) {
            if (++n > 3) break;
            ByteBuilder b(10);
            b.ch(0, 'A').u8(1, 25).u16(2, 1).u16(4, spieler.at(9)).u16(6, verein).u8(8, static_cast<std::uint8_t>(n));
            x += b.bytes();
        }
        schreibeDateiBytes(pfad + cp1252::zuQString(Saisondateiname(SaisonDaten.Saison.sv(), 'X', SaisonDaten.LigaExt.sv())), x);
    }
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp_;
    TestLiga::Daten liga_;
};

// The page is set to matchday 10, but only the standard table follows that. Home, away and
// second-half tables run to matchday 25, the last one played, and the first-half table stops at
// 17, since 18 clubs need 17 matchdays to meet once.
TEST_F(GenerierteSeite, LabelsRangesAndTabsPerTableKind) {
    struct Fall {
        Tabellenart art;
        int spieltag;
        const char* bereich;
    };
    const Fall faelle[] = {
        {Tabellenart::Standard, 10, "10. Spieltag"},
        {Tabellenart::Heim, 25, "Heimtabelle (bis zum 25. Spieltag)"},
        {Tabellenart::Auswaerts, 25, "Auswärtstabelle (bis zum 25. Spieltag)"},
        {Tabellenart::Vorrunde, 17, "Vorrundentabelle (bis zum 17. Spieltag)"},
        {Tabellenart::Rueckrunde, 25, "Rückrundentabelle (vom 18. bis 25. Spieltag)"},
    };
    SpieltagSeite seite(10);
    for (const Fall& f : faelle) {
        seite.Baue(f.art);
        const TSpieltagSeitenDaten& d = seite.Daten();
        EXPECT_EQ(d.Spieltag, f.spieltag);
        EXPECT_EQ(d.BereichText, QString::fromUtf8(f.bereich));
        EXPECT_EQ(d.LigaText, QString::fromStdString(liga_.ligaName) + QStringLiteral(" Saison ") + SaisonDaten.Saison.q());
        EXPECT_TRUE(d.RueckrundeSichtbar);
        // Stepping is possible only in the standard table, and from matchday 10 both ways.
        EXPECT_EQ(d.VorwaertsAktiv, f.art == Tabellenart::Standard);
        EXPECT_EQ(d.RueckwaertsAktiv, f.art == Tabellenart::Standard);
        EXPECT_EQ(d.TabellenZellen.size(), 18u);
        EXPECT_EQ(d.Ergebnisse.size(), 9u);
    }
    seite.SetzeSpieltag(25);
    seite.Baue(Tabellenart::Standard);
    // Forward ends at the current matchday 25, although a full season of 18 clubs has 34.
    EXPECT_FALSE(seite.Daten().VorwaertsAktiv);
    seite.SetzeSpieltag(1);
    seite.Baue(Tabellenart::Standard);
    EXPECT_FALSE(seite.Daten().RueckwaertsAktiv);
    EXPECT_TRUE(seite.Daten().VorwaertsAktiv);
}

// Recomputes the figures by a route of its own: spectators and cards from the formula used in
// SetUp, goals from the generated matches. Matchday 2 has no record, so its own figures are 0
// while the totals still hold those of matchday 1.
TEST_F(GenerierteSeite, StatisticsRecountedFromTheRecordsAndTheMatchdays) {
    for (const int d : {1, 2, 13, 25}) {
        SpieltagSeite seite(d);
        seite.Baue(Tabellenart::Standard);
        const TSpieltagSeitenDaten& daten = seite.Daten();
        std::int64_t zuschauer = 0, gelb = 0, tore = 0, toreD = 0;
        // The same step of 2 as in SetUp. For matchday 13 it adds seven records: 49 yellow cards
        // and 49000 + 7 * 777 = 54439 spectators.
        for (int m = 1; m <= d; m += 2) {
            zuschauer += 1000 * m + 777;
            gelb += m;
        }
        for (const TestLiga::Spiel& s : liga_.spiele) {
            // Goals do not come from the statistics records but from matches that are played, have
            // status 1 and lie no later than the page's matchday.
            if (!s.gespielt || s.spielstatus != 1 || s.spieltag > d) continue;
            tore += s.heimTore + s.gastTore;
            if (s.spieltag == d) toreD += s.heimTore + s.gastTore;
        }
        EXPECT_EQ(daten.StatistikGesamt.Zuschauer, zuschauer) << d;
        EXPECT_EQ(daten.StatistikGesamt.GelbeKarten, gelb);
        EXPECT_EQ(daten.StatistikGesamt.Tore, tore);
        EXPECT_EQ(daten.SpieltagTore, toreD);
        EXPECT_EQ(daten.StatistikSpieltag.Zuschauer, d % 2 == 1 ? 1000 * d + 777 : 0) << "no record: 0";
        EXPECT_EQ(daten.StatistikZellen[0][0], QStringLiteral("Zuschauer :"));
        EXPECT_EQ(daten.StatistikZellen[0][2], u'(' + Tausenderpunkte(QString::number(zuschauer)) + u')' + QString(9, u' '));
        EXPECT_EQ(daten.StatistikZellen[0][1],
                  Tausenderpunkte(QString::number(daten.StatistikSpieltag.Zuschauer)) + QString(10, u' '));
        // This cell holds the matchday's count and the total in one text, unlike the row of the
        // spectators with its separate cells. For matchday 13 it reads 13, eight blanks, (49) and
        // nine blanks.
        EXPECT_EQ(daten.StatistikZellen[7][0],
                  QString::number(d % 2 == 1 ? d : 0) + QString(8, u' ') + u'(' + QString::number(gelb) + u')' +
                      QString(9, u' '));
    }
}

// The spectators with a point before every third digit from the right up to the ninth, cut to
// ten characters (also where a count is negative or long); the other counts as plain numbers.
TEST(StatistikZeilen, SpectatorsWithThousandsPointsOtherCountsPlain) {
    struct FallZaehler {
        std::int64_t wert;
        const char* text;
    };
    // Worked cases: 123456789 becomes 123.456.789 with eleven characters and loses its last one.
    // The minus sign does not stop a point, so -123 gives -.123. No point is set beyond the ninth
    // digit from the right, so the largest value shows just its first ten digits.
    const std::array faelle{
        FallZaehler{0, "0"},
        FallZaehler{7, "7"},
        FallZaehler{999, "999"},
        FallZaehler{1000, "1.000"},
        FallZaehler{45678, "45.678"},
        FallZaehler{999999, "999.999"},
        FallZaehler{1000000, "1.000.000"},
        FallZaehler{123456789, "123.456.78"},
        FallZaehler{1234567890, "1.234.567."},
        FallZaehler{-5, "-5"},
        FallZaehler{-123, "-.123"},
        FallZaehler{-1234, "-1.234"},
        FallZaehler{-123456789, "-.123.456."},
        FallZaehler{std::numeric_limits<std::int64_t>::max(), "9223372036"},
        FallZaehler{std::numeric_limits<std::int64_t>::min(), "-922337203"},
    };
    for (const FallZaehler& f : faelle) {
        SCOPED_TRACE(f.wert);
        TSpieltagSeitenDaten daten;
        daten.StatistikSpieltag.Zuschauer = f.wert;
        // For 0 the total gets another value than the matchday. In the other cases both are equal,
        // so this is the one that would show the two columns being mixed up.
        daten.StatistikGesamt.Zuschauer = f.wert == 0 ? 1000 : f.wert;
        daten.SpieltagTore = f.wert;
        daten.StatistikGesamt.RoteKarten = f.wert;
        const std::vector<TStatistikZeile> zeilen = StatistikZeilen(daten);
        // The checks below index up to row 9, so a shorter list has to end the test here.
        ASSERT_EQ(zeilen.size(), 10U);
        EXPECT_EQ(zeilen[0].Bezeichnung, QStringLiteral("Zuschauer :"));
        EXPECT_EQ(zeilen[0].Spieltag, QString::fromLatin1(f.text));
        EXPECT_EQ(zeilen[0].Gesamt, f.wert == 0 ? QStringLiteral("1.000") : QString::fromLatin1(f.text));
        EXPECT_EQ(zeilen[0].Spieltag, Tausenderpunkte(QString::number(f.wert)));
        // Row 1 takes its matchday value from SpieltagTore. It is neither grouped nor cut, so even
        // the smallest 64-bit value appears in full.
        EXPECT_EQ(zeilen[1].Spieltag, QString::number(f.wert));
        EXPECT_EQ(zeilen[9].Gesamt, QString::number(f.wert));
        EXPECT_EQ(zeilen[9].Spieltag, QStringLiteral("0"));
    }
}

// Runs the export as far as a file and returns its bytes. The scorer list is set to the page's
// matchday and computed before the export reads it. The export leaves its lines in the global
// AusgabeZeilen, so they may be released only after SchreibeTextDatei has written the n lines.
QByteArray exportiere(const TSpieltagSeitenDaten& d, SeitenInhalt inhalt, const QString& datei) {
    Torschuetzenliste liste;
    liste.SetzeSpieltag(static_cast<std::uint8_t>(d.Spieltag));
    liste.SetzeModus(TorschuetzenModus::Tore);
    liste.BerechneTorschuetzen();
    const int n = SpieltagSeitenExport(d, inhalt, liste);
    SchreibeTextDatei(datei, n);
    AusgabeZeilen.freigeben();
    QFile f(datei);
    // Opened without the text flag, so the line ends stay as CR LF; the callers count them.
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Covers the three choices of content: table and statistics, table alone, statistics alone. Each
// export writes to the same path and is read back at once, so the next one may overwrite it.
TEST_F(GenerierteSeite, ExportsAgainstGoldenFiles) {
    SpieltagSeite seite(25);
    seite.Baue(Tabellenart::Standard);
    const QString datei = tmp_.path() + QStringLiteral("/seite.txt");
    const QByteArray standard = exportiere(seite.Daten(), SeitenInhalt::TabelleUndStatistik, datei);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/spieltagseite_standard.txt"), standard);
    EXPECT_EQ(standard.count("\r\n"), 116) << "table and statistics end on line 116";

    seite.Baue(Tabellenart::Heim);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/spieltagseite_heim.txt"), exportiere(seite.Daten(), SeitenInhalt::NurTabelle, datei));

    seite.Baue(Tabellenart::Standard);
    const QByteArray statistik = exportiere(seite.Daten(), SeitenInhalt::NurStatistik, datei);
    EXPECT_EQ(statistik.count("\r\n"), 57);
    // The export is in code page 1252, where the ü is the single byte FC. The letter after the
    // escape is no hex digit, so the escape ends there.
    EXPECT_TRUE(statistik.contains("Torsch\xFCtzenstatistik :"));
}

TEST_F(GenerierteSeite, RemarkLinesAreCentredInTheExport) {
    SpieltagSeite seite(25);
    // The changed status of club 18 makes the page add a remark. It has to be set before Baue,
    // which collects the remarks.
    SaisonDaten.VereinsStatus[18] = 'I';
    seite.Baue(Tabellenart::Standard);
    ASSERT_FALSE(seite.Daten().Tabelle.Bemerkungen.Zeilen.empty());
    const QString bemerkung = seite.Daten().Tabelle.Bemerkungen.Zeilen.front();
    // The scorer list stays uncomputed, since an export of the table alone is asked for.
    Torschuetzenliste leer;
    SpieltagSeitenExport(seite.Daten(), SeitenInhalt::NurTabelle, leer);
    const QString zeile = AusgabeZeilen[23 + 2 + 18 + 1].text();
    AusgabeZeilen.freigeben();
    // indexOf counts from 0, hence the + 1. A remark of 30 characters on the 80-column line gives
    // (80 - 30) / 2 = 25, so it starts at index 24.
    EXPECT_EQ(zeile.indexOf(bemerkung) + 1, (80 - bemerkung.size()) / 2);
}

// The first year of the season decides: 1968/69 still has the quotient heading, 1969/70 no longer.
// The English season of 1965/66 shows that the year alone is not enough.
TEST(ReportTabellenUeberschrift, QuoteOnlyForGermanSeasonsBefore1969) {
    const QString quote = QStringLiteral("Tore          Quote         Punkte   ");
    const QString diff = QStringLiteral("Tore             Diff.          Punkte");
    EXPECT_EQ(ReportTabellenUeberschrift(QStringLiteral("BRD"), QStringLiteral("1965/66")), quote);
    EXPECT_EQ(ReportTabellenUeberschrift(QStringLiteral("BRD"), QStringLiteral("1968/69")), quote);
    EXPECT_EQ(ReportTabellenUeberschrift(QStringLiteral("BRD"), QStringLiteral("1969/70")), diff);
    EXPECT_EQ(ReportTabellenUeberschrift(QStringLiteral("BRD"), QStringLiteral("1975/76")), diff);
    EXPECT_EQ(ReportTabellenUeberschrift(QStringLiteral("ENG"), QStringLiteral("1965/66")), diff);
}

// Both functions are checked as step tables; in each entry the last number is the expected height.
// The spacer falls to 1 at 2 and at 23, just outside the tested range from 3 to 22. The hint
// height is 26 for one line and again from eleven on, with larger steps between.
TEST(TabelleNeuReport, SpacerAndHintHeights) {
    const std::vector<std::array<int, 3>> abstand = {{2, 0, 1},    {3, 0, 425}, {4, 1, 465}, {6, 2, 405}, {8, 0, 340},
                                                     {10, 0, 300}, {12, 0, 255}, {14, 0, 215}, {16, 0, 170},
                                                     {18, 3, 130}, {20, 0, 85},  {22, 1, 85},  {23, 0, 1}};
    for (const auto& [r, b, h] : abstand) EXPECT_EQ(TabelleNeuAbstand(r, b), h) << r << " " << b;
    const std::vector<std::array<int, 2>> hinweis = {{1, 26}, {2, 200}, {3, 200}, {4, 160}, {5, 160}, {6, 125},
                                                     {7, 125}, {8, 75}, {9, 75}, {10, 50}, {11, 26}, {12, 26}};
    for (const auto& [n, h] : hinweis) EXPECT_EQ(TabelleNeuHinweisHoehe(n), h) << n;
}

// The last argument switches between the two print forms: with false places 3 and 4 print their
// number, with true both stay blank while place 2 is still shown.
TEST_F(Seite, SharedRankPrintedInPortraitOnly) {
    SpieltagSeite seite(1);
    seite.Baue(Tabellenart::Standard);
    EXPECT_EQ(ReportTabellenZeile(seite.Daten(), 3, false)[0], QStringLiteral("3."));
    EXPECT_EQ(ReportTabellenZeile(seite.Daten(), 4, false)[0], QStringLiteral("4."));
    EXPECT_EQ(ReportTabellenZeile(seite.Daten(), 2, true)[0], QStringLiteral("2."));
    EXPECT_EQ(ReportTabellenZeile(seite.Daten(), 3, true)[0], QString());
    EXPECT_EQ(ReportTabellenZeile(seite.Daten(), 4, true)[0], QString());
    // The matches of the table state count from 1, and the bye comes second on matchday 1. The
    // printed form differs from the page's list: no date and two blanks before the colon.
    EXPECT_EQ(ReportErgebnisZeile(seite.Daten().Tabelle.Stand.Spiele[2], false),
              (QStringList{"", "Spielfrei  :  Cottbus", ""}));
    seite.SetzeSpieltag(2);
    seite.Baue(Tabellenart::Standard);
    EXPECT_EQ(ReportErgebnisZeile(seite.Daten().Tabelle.Stand.Spiele[1], false)[2],
              QString(9, u' ') + QStringLiteral("ausgefallen"));
    EXPECT_EQ(ReportErgebnisZeile(seite.Daten().Tabelle.Stand.Spiele[2], false),
              (QStringList{"20.08.03", "Alemannia Aachen - Cottbus", QString(8, u' ') + QStringLiteral("verlegt")}));
    // The same match as above, but with true there are seven blanks instead of eight before the
    // text.
    EXPECT_EQ(ReportErgebnisZeile(seite.Daten().Tabelle.Stand.Spiele[2], true)[2],
              QString(7, u' ') + QStringLiteral("verlegt"));
}

// Checks the portrait print for three table kinds. Only the standard table carries the date and
// the list of results; the others show the table alone.
TEST_F(GenerierteSeite, PortraitTablePrintPerKind) {
    SpieltagSeite seite(25);
    struct Fall {
        Tabellenart art;
        // The heading for the second half reads von 18., while the page's own label reads vom 18.,
        // so the print does not simply repeat BereichText.
        const char* kopf;
        bool ergebnisse;
    };
    const Fall faelle[] = {{Tabellenart::Standard, "25. Spieltag", true},
                           {Tabellenart::Heim, "Heimtabelle (bis zum 25. Spieltag)", false},
                           {Tabellenart::Rueckrunde, "Rückrundentabelle (von 18. bis 25. Spieltag)", false}};
    for (const Fall& f : faelle) {
        seite.Baue(f.art);
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueTabellenReport(bericht, seite.Daten());
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        const report::ReportSeite& p = dok.seite(1);
        EXPECT_TRUE(p.enthaelt(QString::fromUtf8(f.kopf))) << f.kopf;
        EXPECT_TRUE(p.enthaelt(seite.Daten().LigaText));
        // The same condition is tested both ways: the date has to be there for the standard table
        // and must be absent for the others.
        EXPECT_EQ(p.enthaelt(seite.Daten().DatumText), f.ergebnisse);
        const TTabellenSpiel& erstes = seite.Daten().Tabelle.Stand.Spiele[1];
        EXPECT_EQ(p.enthaelt(ReportErgebnisZeile(erstes, false)[1]), f.ergebnisse);
        EXPECT_TRUE(p.enthaelt(QStringLiteral("Tore             Diff.          Punkte")));
        EXPECT_TRUE(p.enthaelt(QStringLiteral("Seite  1")));
        EXPECT_TRUE(p.enthaelt(QStringLiteral("(M) = Meister,  (P) = Pokalsieger,  (A) = Absteiger,  (N) = Neuling ")));
        for (int i = 1; i <= 18; ++i) EXPECT_TRUE(p.enthaelt(QString::number(i) + u'.')) << i;
    }
}

// Thirty scorers are in the list, and the print has to stop after 25. Their goals are all
// different, from 40 down to 11, so the order is clear: the 25th has 16, the 26th has 15.
TEST_F(GenerierteSeite, StatisticsPrintListsTheTop25Scorers) {
    QByteArray x;
    std::vector<std::pair<std::uint16_t, std::uint16_t>> spieler;
    for (const auto& [verein, liste] : liga_.spielerDesVereins) {
        // Takes the first three players of each club until 30 are collected, which ten clubs
        // provide.
        for (std::size_t k = 0; k < 3 && spieler.size() < 30; ++k) spieler.emplace_back(verein, liste.at(k));
    }
    for (std::size_t k = 0; k < spieler.size(); ++k) {
        ByteBuilder b(10);
        b.ch(0, 'A').u8(1, 3).u16(2, 1).u16(4, spieler[k].second).u16(6, spieler[k].first);
        b.u8(8, static_cast<std::uint8_t>(40 - k));
        x += b.bytes();
    }
    // Replaces the scorer file written by SetUp, before the page and the list are made.
    schreibeDateiBytes(liga_.datenPfad +
                           cp1252::zuQString(Saisondateiname(SaisonDaten.Saison.sv(), 'X', SaisonDaten.LigaExt.sv())),
                       x);
    SpieltagSeite seite(25);
    seite.Baue(Tabellenart::Standard);
    Torschuetzenliste liste;
    liste.SetzeSpieltag(25);
    liste.BerechneTorschuetzen();
    // The list itself holds all 30, so the cut to 25 belongs to the print.
    ASSERT_EQ(liste.AnzahlTorschuetzen(), 30);
    // The flag changes the page number that is printed; the report itself has one page in both
    // cases.
    for (const bool zweite : {true, false}) {
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueStatistikReport(bericht, seite.Daten(), liste, zweite);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        const report::ReportSeite& p = dok.seite(1);
        EXPECT_TRUE(p.enthaelt(zweite ? QStringLiteral("Seite 2") : QStringLiteral("Seite 1")));
        EXPECT_TRUE(p.enthaelt(QStringLiteral("Gesamt bis 25. Spieltag")));
        EXPECT_TRUE(p.enthaelt(QStringLiteral("Verschossene Elfmeter :")));
        EXPECT_TRUE(p.enthaelt(QStringLiteral("40")));
        EXPECT_TRUE(p.enthaelt(QStringLiteral("16")));
        EXPECT_FALSE(p.enthaelt(QStringLiteral("15"))) << "the 26th scorer is not printed";
    }
}

// The flag decides which block shares the page with results and table: the statistics, or the
// preview of matchday 21. Each run also checks that the other block is missing.
TEST_F(GenerierteSeite, LandscapePrintWithStatisticsOrPreview) {
    SpieltagSeite seite(20);
    seite.Baue(Tabellenart::Standard);
    for (const bool statistik : {true, false}) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueTabelleNeuReport(bericht, seite.Daten(), statistik);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1) << "18 clubs fit the landscape page";
        QStringList texte;
        for (int p = 1; p <= dok.seitenAnzahl(); ++p) texte += dok.seite(p).texte();
        EXPECT_TRUE(texte.contains(QStringLiteral("Ergebnisse")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Tabelle")));
        EXPECT_EQ(texte.contains(QStringLiteral("Spieltag Statistik")), statistik);
        EXPECT_EQ(texte.contains(QStringLiteral("Vorschau 21. Spieltag")), !statistik);
        EXPECT_TRUE(texte.contains(QStringLiteral("20. Spieltag")));
    }
}

// The tightest case for the landscape page. It opens its own season instead of using the fixture
// and therefore has to close it itself, before the temporary directory goes out of scope.
TEST(TabelleNeuReport, TwentyFourClubsFitOneLandscapePageWithoutOverlappingTexts) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 24, .seed = 7, .gespielteSpieltage = 30, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    SpieltagSeite seite(30);
    seite.Baue(Tabellenart::Standard);
    for (const bool statistik : {true, false}) {
        SCOPED_TRACE(statistik ? "statistics" : "preview");
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueTabelleNeuReport(bericht, seite.Daten(), statistik);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        // Joined into one text so that a club is found even when its name is only part of a
        // printed text; contains on the list would ask for an equal entry.
        const QString alle = dok.seite(1).texte().join(u'|');
        for (int i = 1; i <= 24; ++i) {
            const QString name = seite.Daten().Tabelle.Stand.Tabelle[static_cast<std::size_t>(i)].Name.q().trimmed();
            EXPECT_TRUE(alle.contains(name)) << i << " " << name.toStdString();
        }
        // Comparing with an empty list, rather than checking for emptiness, prints the colliding
        // texts when the test fails.
        EXPECT_EQ(reportpruefung::ueberlappendeTexte(dok.seite(1), report::Einheit::ZehntelMm), QStringList());
    }
    SchliesseSaison();
}

}  // namespace

namespace {

// Everything a page shows, as text.
QStringList seitenText(const TSpieltagSeitenDaten& d) {
    // Flattens the page data into lines so that two pages compare with one check and a difference
    // is readable. A field added to the page data has to be added here too, or the comparison of
    // reused and new pages will not see it.
    QStringList t;
    const auto liste = [&t](const char* was, const std::vector<TSeitenZeile>& zeilen) {
        for (const TSeitenZeile& z : zeilen) {
            // The placeholders are filled in the literal alone before it is appended, so a percent
            // sign inside a cell text does no harm. The prefix keeps equal rows of different lists
            // apart.
            t << QString::fromLatin1(was) + u' ' + z.Zellen.join(u'|') + QStringLiteral(" red %1 md %2 nr %3")
                                                                    .arg(z.Rot)
                                                                    .arg(z.Spieltag)
                                                                    .arg(z.SpielNummer);
        }
    };
    t << QString::number(static_cast<int>(d.Art)) << QString::number(d.Spieltag) << d.LigaText << d.BereichText
      << d.DatumText;
    for (const QStringList& z : d.TabellenZellen) t << z.join(u'|');
    // Goes over all slots of the table, not just those from 1 to the number of clubs, so something
    // left over in a slot not in use also counts as a difference.
    for (const TTabellenZeile& z : d.Tabelle.Stand.Tabelle) {
        t << QStringLiteral("row %1 %2 %3 %4")
                 .arg(z.VereinsNummer)
                 .arg(z.Punkte)
                 .arg(static_cast<int>(z.Pfeil))
                 .arg(z.EigenerRang);
    }
    for (const QString& z : d.Tabelle.Bemerkungen.Zeilen) t << z;
    for (const Tabellenfarbe& f : d.Tabelle.Farben) t << QStringLiteral("colour %1").arg(static_cast<int>(f));
    t << QStringLiteral("legend %1 annulment %2").arg(d.LegendeSichtbar).arg(d.Tabelle.Annulierung);
    liste("result", d.Ergebnisse);
    t << d.Urteilshinweis.value_or(QStringLiteral("no hint"));
    for (const auto& zeile : d.StatistikZellen) t << zeile[0] + u'|' + zeile[1] + u'|' + zeile[2];
    t << QStringLiteral("preview %1 ").arg(d.VorschauSichtbar) + d.VorschauTitel;
    liste("preview", d.Vorschau);
    t << QStringLiteral("postponed %1 forward %2").arg(d.NachholSichtbar).arg(d.VorgezogenSichtbar);
    liste("postponed", d.Nachholspiele);
    liste("forward", d.Vorgezogene);
    t << QStringLiteral("relegation %1 ").arg(d.Relegation.Sichtbar) + d.Relegation.Titel;
    for (const auto& grid : d.Relegation.Grids) liste("relegation", grid);
    t << QStringLiteral("second half %1 forward %2 back %3")
             .arg(d.RueckrundeSichtbar)
             .arg(d.VorwaertsAktiv)
             .arg(d.RueckwaertsAktiv);
    return t;
}

}  // namespace

// One page stepped through matchdays and kinds (with both screen heights) shows what a new page
// of the same matchday, kind and height shows: what it keeps from one build to the next (tables,
// result lists, name cells) never shows through.
TEST(SpieltagSeiteFolge, AReusedPageShowsWhatANewPageShows) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 9, .seed = 17, .details = false, .urteile = true,
                                       .bonuspunkte = true, .laufendeSaison = 12});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    constexpr std::array<Tabellenart, 5> arten = {Tabellenart::Standard, Tabellenart::Heim, Tabellenart::Auswaerts,
                                                  Tabellenart::Vorrunde, Tabellenart::Rueckrunde};
    SpieltagSeite seite(SaisonDaten.AktuellerSpieltag);
    // The order goes back, jumps from 1 to 12, returns to a matchday already shown and crosses
    // between the halves, so the reused page meets many different predecessors.
    for (const int d : {12, 11, 3, 1, 12, 7, 8}) {
        seite.SetzeSpieltag(d);
        for (std::size_t i = 0; i < arten.size(); ++i) {
            // Rotates the order of the kinds by the matchday: 12 starts at index 2 with the away
            // table, 11 at index 1 with the home table. So the kind built last before a given one
            // varies as well.
            const Tabellenart art = arten[(i + static_cast<std::size_t>(d)) % arten.size()];
            // Mixes both heights into the sequence: on matchday 12 the first and fourth builds are
            // low, the others high.
            const bool hoch = (d + static_cast<int>(i)) % 3 != 0;
            seite.Baue(art, hoch);
            // Stands between the two builds on purpose of the comparison: the reused page is built
            // with everything kept so far, the new one after the shared history has been dropped,
            // so it cannot take over the same stale values.
            TTabellenHistorien::Vergessen();
            SpieltagSeite neu(d);
            neu.Baue(art, hoch);
            ASSERT_EQ(seitenText(seite.Daten()), seitenText(neu.Daten()))
                << "matchday " << d << ", " << TabellenartText(art).toStdString() << (hoch ? ", high" : ", low");
        }
    }
    // The history is static and would outlive this season, so it is dropped before the season
    // closes.
    TTabellenHistorien::Vergessen();
    SchliesseSaison();
}
