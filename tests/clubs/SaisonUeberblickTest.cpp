// A club's season overview without a window: the rows of a club over a generated league and a
// second league of the same kind that shares its club names, checked against the final tables
// of the table engine; the remark rules; the split season 1991/92; the cup check for both season
// forms; sorting, marking and the name history in both directions; the grid cells; the text
// export with its page break; the printed pages.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "clubs/MannschaftUeberblickReport.h"
#include "clubs/SaisonUeberblick.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/Pfade.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "results/TSpieltagTabelleNeu.h"
#include "support/TestLiga.h"

namespace {

// Builds a row with only the fields that most tests share. The rest keep the defaults of the type,
// and a test sets what it depends on.
TVereinsSaisonZeile zeile(const char* saison, const char* name, std::uint8_t platz = 0) {
    TVereinsSaisonZeile z;
    z.Saison = QString::fromLatin1(saison);
    z.VereinsName = QString::fromLatin1(name);
    z.LigaName = QStringLiteral("Testliga");
    z.Platz = platz;
    return z;
}

// The club's row of the final table of the open season as the table engine builds it.
TTabellenZeile endstand(std::uint16_t verein, int& platz) {
    TabellenQuellen quellen;
    // Builds the table up to the current matchday of the open season. The index of a row is its
    // place, which is why the search starts at 1. A club that isn't found gives place 0 and an
    // empty row.
    const TTabellenStand stand = TSpieltagTabelleNeu::BaueTabelle(Tabellenart::Standard, SaisonDaten.AktuellerSpieltag, quellen);
    for (std::size_t r = 1; r < stand.Tabelle.size(); ++r) {
        if (stand.Tabelle[r].VereinsNummer == verein) {
            platz = static_cast<int>(r);
            return stand.Tabelle[r];
        }
    }
    platz = 0;
    return {};
}

// Puts two leagues into one data directory: six clubs from 2001/02 to 2003/04 and eight clubs from
// 2002/03 to 2004/05. The overlap gives seasons with two rows, and the two extra clubs exist in
// the second league alone.
class SaisonUeberblickLigenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 7, .ersteSaison = 2001,
                                               .ligaName = "Erste Liga", .ligaExt = "001", .details = false,
                                               .urteile = true});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 8, .seed = 9, .ersteSaison = 2002,
                                                .ligaName = "Zweite Liga", .ligaExt = "002", .details = false});
        // The oldest season of the second league has no fixture list.
        ASSERT_TRUE(QFile::remove(zweite.datenPfad + cp1252::zuQString(Saisondateiname(zweite.saisons[0], 'E', "002"))));
    }
    // Closes the season while the temporary directory still exists; the members are destroyed only
    // after TearDown.
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten zweite;
};

// Loads a club's rows from both leagues, then opens each season in turn and has the table engine
// work out the expected values independently.
TEST_F(SaisonUeberblickLigenTest, RowsEqualTheFinalTablesOfEveryLeagueAndSeason) {
    ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
    const std::uint16_t verein = erste.vereine[2];
    const QString name = VereinsName(verein);
    TSaisonUeberblick u;
    // Loading the other leagues changes the global league control. It is put aside first and
    // brought back by PopLigaControl, and the check of the league name proves that the first
    // league is current again.
    ASSERT_TRUE(PushLigaControl());
    // The club has to be set before any rows are loaded. The order of the two load calls then
    // fixes the order of the rows: 0 to 2 for the current league, 3 to 5 for the other.
    u.NeuerVerein(verein, name);
    u.LadeSaisonsDerLiga();
    u.LadeSaisonsAndererLigen();
    ASSERT_TRUE(PopLigaControl());
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Erste Liga"));

    ASSERT_EQ(u.Zeilen.size(), 6u);
    for (std::size_t i = 0; i < u.Zeilen.size(); ++i) {
        const TVereinsSaisonZeile& z = u.Zeilen[i];
        const bool eigene = i < 3;
        SCOPED_TRACE(z.Saison.toStdString() + " " + z.LigaName.toStdString());
        EXPECT_EQ(z.EigeneLiga, eigene ? 1 : 0);
        EXPECT_EQ(z.Schriftfarbe, eigene ? SchriftfarbeEigeneLiga : SchriftfarbeAndereLiga);
        EXPECT_EQ(z.VereinsName, name);
        const auto& liga = eigene ? erste : zweite;
        // Within each league the rows follow the seasons from the oldest on, so row 4 belongs to
        // zweite.saisons[1].
        EXPECT_EQ(z.Saison.toStdString(), liga.saisons[eigene ? i : i - 3]);
        // Row 3 is the season whose fixture list SetUp removed.
        if (!eigene && i == 3) {
            // No fixture list: a row without place, record or remark.
            EXPECT_EQ(z.Platz, 0);
            EXPECT_EQ(z.Spiele, 0);
            EXPECT_TRUE(z.Bemerkung.isEmpty());
            continue;
        }
        // endstand works on the open season, so the season of the row has to be opened first. The
        // row's own club number is used for the search, as it is the number valid in that league.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, z.Saison.toStdString()));
        int platz = 0;
        const TTabellenZeile t = endstand(z.VereinsNummer, platz);
        EXPECT_EQ(z.Platz, platz);
        EXPECT_EQ(z.Spiele, t.Spiele);
        EXPECT_EQ(z.Gewonnen, t.Siege);
        EXPECT_EQ(z.Unentschieden, t.Unentschieden);
        EXPECT_EQ(z.Verloren, t.Niederlagen);
        EXPECT_EQ(z.Tore, t.Tore);
        EXPECT_EQ(z.Gegentore, t.Gegentore);
        EXPECT_EQ(z.Punkte, t.Punkte);
        EXPECT_EQ(z.AnzahlVereine, eigene ? 6 : 8);
    }
    // Two leagues in one season give two rows.
    EXPECT_EQ(std::count_if(u.Zeilen.begin(), u.Zeilen.end(), [](const TVereinsSaisonZeile& z) {
                  return z.Saison == QStringLiteral("2003/04");
              }),
              2);
}

// Looks at it from the second league: its eighth club is unknown to the first one, so only the
// three rows of the current league may appear.
TEST_F(SaisonUeberblickLigenTest, AClubNotInTheOtherLeaguesClubFileHasNoRowsThere) {
    ASSERT_TRUE(OeffneSaison(zweite.ligaName, zweite.saisons.back()));
    const std::uint16_t verein = zweite.vereine[7];  // the first league has six clubs only
    TSaisonUeberblick u;
    ASSERT_TRUE(PushLigaControl());
    u.NeuerVerein(verein, VereinsName(verein));
    u.LadeSaisonsDerLiga();
    u.LadeSaisonsAndererLigen();
    ASSERT_TRUE(PopLigaControl());
    // Every season of the current league gives a row, also the one without a fixture list.
    ASSERT_EQ(u.Zeilen.size(), 3u);
    for (const TVereinsSaisonZeile& z : u.Zeilen) EXPECT_EQ(z.EigeneLiga, 1);
    // Row 0 is the season without a fixture list. In the current league it still gets a place,
    // though no matches were counted, while the same season seen from the other league has place
    // 0.
    EXPECT_EQ(u.Zeilen[0].Spiele, 0);
    EXPECT_GT(u.Zeilen[0].Platz, 0);
}

// SaisonBemerkung over the season record and the rulings of a season in a temporary directory.
class SaisonBemerkungTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ClearSaisonDaten();
        // Ten clubs meet twice, which makes 18 matchdays. Places 1 and 2 go up, and 9 and 10 go
        // down. With the current matchday at 18 the season is complete, a condition for remarks
        // about the final place.
        SaisonDaten.AnzahlVereine = 10;
        SaisonDaten.AnzahlAufsteiger = 2;
        SaisonDaten.AnzahlAbsteiger = 2;
        SaisonDaten.AnzahlSpieltage = 18;
        SaisonDaten.AktuellerSpieltag = 18;
        SaisonDaten.SaisonendeModus = 'M';
        // Slot and club number are equal here, so the status in slot 5 is that of club 5, about
        // which the remarks are asked.
        for (int s = 1; s <= 10; ++s) SaisonDaten.VereinsNummern[s] = static_cast<std::uint16_t>(s);
        Sportgericht.Oeffnen("2001/02", "001", pfad::mitTrenner(tmp.path()));
    }
    void TearDown() override {
        // Ruling store and season record are global, so later tests would otherwise see these
        // values.
        Sportgericht.Leeren();
        ClearSaisonDaten();
    }
    // Adds one ruling to the open store. Rulings pile up within a test, so the order of the calls
    // matters for each remark that follows.
    void urteil(std::uint8_t art, std::uint16_t verein, std::uint8_t freiwillig = 0, std::uint8_t naechster = 0) {
        TUrteil u = TSportgericht::LeererEintrag();
        u.Urteilsart = art;
        u.Spieltag = 3;
        u.Verein1 = verein;
        u.Freiwillig = freiwillig;
        u.NaechsterAufgestiegen = naechster;
        ASSERT_TRUE(Sportgericht.Hinzufuegen(u));
    }
    // Asks for club 5 in every case and takes the place as given. The place need not fit a table,
    // which lets a test try each limit directly.
    QString bemerkung(std::uint8_t platz, const char* liga = "Testliga", bool pokal = false) {
        TVereinsSaisonZeile z = zeile("2001/02", "A", platz);
        z.LigaName = QString::fromLatin1(liga);
        return SaisonBemerkung(z, 5, pokal);
    }
    QTemporaryDir tmp;
};

TEST_F(SaisonBemerkungTest, ChampionCupAndRelegationByModeAndCompleteness) {
    EXPECT_EQ(bemerkung(1), QStringLiteral("Meister"));
    // The special title needs the exact league name. In capitals the same name yields the ordinary
    // one.
    EXPECT_EQ(bemerkung(1, "1. Bundesliga"), QStringLiteral("Deutscher Meister"));
    EXPECT_EQ(bemerkung(1, "1. BUNDESLIGA"), QStringLiteral("Meister"));
    EXPECT_EQ(bemerkung(1, "Testliga", true), QStringLiteral("Meister; Pokalsieger"));
    EXPECT_EQ(bemerkung(2, "Testliga", true), QStringLiteral("Pokalsieger"));
    // With ten clubs and two going down, relegation starts after place 8: 9 is named and 8 is not.
    EXPECT_EQ(bemerkung(9), QStringLiteral("Absteiger"));
    EXPECT_EQ(bemerkung(8), QString());
    // One matchday is still to be played, so neither champion nor relegated club is named yet.
    SaisonDaten.AktuellerSpieltag = 17;
    EXPECT_EQ(bemerkung(1), QString());
    EXPECT_EQ(bemerkung(10), QString());
    SaisonDaten.AktuellerSpieltag = 18;
    // In mode 'A' the first two places are promoted, and the first is no longer called champion.
    SaisonDaten.SaisonendeModus = 'A';
    EXPECT_EQ(bemerkung(1), QStringLiteral("Aufsteiger"));
    EXPECT_EQ(bemerkung(2), QStringLiteral("Aufsteiger"));
    EXPECT_EQ(bemerkung(3), QString());
}

TEST_F(SaisonBemerkungTest, RulingsWidenOrSuppressPromotionAndAreNamed) {
    SaisonDaten.SaisonendeModus = 'A';
    // Club 1 gives up its promotion and the next one moves up, which shifts the limit from place 2
    // to place 3.
    urteil(Urteilsart::NichtAufstieg, 1, 0, 1);  // another club: the next one goes up
    EXPECT_EQ(bemerkung(3), QStringLiteral("Aufsteiger"));
    // Now the ruling is against club 5 itself. Place 2 would be enough for promotion, but the
    // remark names the refusal instead.
    urteil(Urteilsart::NichtAufstieg, 5);
    EXPECT_EQ(bemerkung(2), QStringLiteral("Nicht Aufstieg"));
    urteil(Urteilsart::Punktabzug, 5);
    // The third argument marks the loss of the licence as voluntary, and the remark then uses the
    // wording for a licence handed back.
    urteil(Urteilsart::Lizenzentzug, 5, 1);
    urteil(Urteilsart::Zwangsabstieg, 5);
    const QString text = bemerkung(6);
    EXPECT_TRUE(text.contains(QStringLiteral("Punktabzug"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Freiwillige Lizenzrückgabe"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Zwangsabstieg"))) << text.toStdString();
    // The parts are joined by "; " and the last one must not leave a separator behind.
    EXPECT_FALSE(text.endsWith(QStringLiteral("; ")));
}

TEST_F(SaisonBemerkungTest, WithdrawalAndTheCutAt36) {
    SaisonDaten.VereinsStatus[5] = 'I';
    EXPECT_EQ(bemerkung(10), QStringLiteral("Absteiger; zurückgezogen wegen Vereinsinsolvenz"));
    // SaisonBemerkung itself returns the whole text; the cut is made here. "Absteiger; " takes 11
    // of the 36 characters, which leaves 25 for the beginning of the withdrawal note.
    EXPECT_EQ(bemerkung(10).left(36), QStringLiteral("Absteiger; zurückgezogen wegen Verei"));
    SaisonDaten.VereinsStatus[5] = 'R';
    // Status 'R' uses the wording without insolvency, and the ruling follows after the withdrawal.
    urteil(Urteilsart::Lizenzentzug, 5);
    EXPECT_EQ(bemerkung(4), QStringLiteral("Verein zurückgezogen; Lizenzentzug"));
}

TEST(SaisonUeberblickRundenTest, TheRoundGivesItsPlaceAndRecordToTheFirstPhase) {
    // Rows 1 and 3 are first phases, and rows 2 and 4 are the later rounds of the same clubs. Row
    // 0 belongs to another season and must stay as it is.
    std::vector<TVereinsSaisonZeile> z = {zeile("1990/91", "A", 4), zeile("1991/92", "A", 9),
                                          zeile("1991/92", "A", 2), zeile("1991/92", "B", 7), zeile("1991/92", "B", 3)};
    z[2].LigaName = QStringLiteral("2. Bundesliga Nord Abstiegsrunde");
    z[2].Zusammengelegt = 1;
    z[2].Spiele = 42;
    z[2].Punkte = 50;
    z[2].Bemerkung = QStringLiteral("Absteiger");
    z[4].LigaName = QStringLiteral("Bundesliga Aufstiegsrunde");
    z[4].Zusammengelegt = 1;
    UebertrageRunden199192(z);
    // The place in a relegation round is counted on from the promotion places: 2 becomes 2 + 6 =
    // 8. Matches, points and remark are taken over as they are.
    EXPECT_EQ(z[1].Platz, 8);
    EXPECT_EQ(z[1].Spiele, 42);
    EXPECT_EQ(z[1].Punkte, 50);
    EXPECT_EQ(z[1].Bemerkung, QStringLiteral("Absteiger"));
    // The promotion round begins at the top of the table, so place 3 is carried over without an
    // offset.
    EXPECT_EQ(z[3].Platz, 3);
    EXPECT_EQ(z[0].Platz, 4);
}

TEST(PokalsiegerTest, TheYearFollowsTheSeasonForm) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The test overwrites the global league control and puts this copy back at the end.
    const TLigaControl gesichert = LigaControl;
    ClearLigaControl();
    LigaControl.LigaExt = "001";
    LigaControl.DatenPfad = pfad::mitTrenner(tmp.path());
    LigaControl.IstMeisterLiga = 1;
    ClearMannschaften();
    // The title record stores the club number 4, while a row is checked by its name. This entry
    // connects the two.
    Mannschaften[1].VereinsNummer = 4;
    Mannschaften[1].Name.setQ(QStringLiteral("Pokalverein"));
    {
        // The inner block ends the life of titel before Pokalsieger reads the titles.
        TNationaleChampion titel("001", LigaControl.DatenPfad);
        TChampionEintrag e = TNationaleChampion::LeererEintrag();
        e.Satzart = 'S';
        e.Titelart = 'P';
        e.Jahr = "1992";
        e.Verein = 4;
        ASSERT_TRUE(titel.Hinzufuegen(e));
    }
    Pokalsieger p;
    // The cup year is the year in which the season ends. "1991/92" and "1992" both lead to 1992
    // and match the record, but "1992/93" leads to 1993.
    EXPECT_TRUE(p.IstPokalsieger(zeile("1991/92", "Pokalverein")));
    EXPECT_TRUE(p.IstPokalsieger(zeile("1992", "Pokalverein")));
    EXPECT_FALSE(p.IstPokalsieger(zeile("1992/93", "Pokalverein")));
    EXPECT_FALSE(p.IstPokalsieger(zeile("1991/92", "Anderer")));
    ClearMannschaften();
    LigaControl = gesichert;
}

TEST(SaisonUeberblickSortTest, SortMarkAndHistoryInBothDirections) {
    std::vector<TVereinsSaisonZeile> z = {zeile("2003/04", "Neu"), zeile("2001/02", "Alt"), zeile("2002/03", "Alt"),
                                          zeile("2004/05", "Neu")};
    for (TVereinsSaisonZeile& r : z) r.EigeneLiga = 1;
    z[1].Bemerkung = QStringLiteral("Meister");
    // The second argument is the direction: false puts the oldest season first, true the newest.
    SortiereSaisons(z, false);
    ASSERT_EQ(z.front().Saison, QStringLiteral("2001/02"));
    // Expects the rows sorted from the oldest on. It marks the first row whose name differs from
    // the one before, here index 2, and that mark moves with its row when the list is sorted
    // again.
    MarkiereUmbenennungen(z);
    EXPECT_EQ(z[2].Umbenannt, 1);  // 2003/04, the first season under the new name
    EXPECT_EQ(z[0].Umbenannt + z[1].Umbenannt + z[3].Umbenannt, 0);

    // Returns rows of its own and leaves z as it is, so the list can be shown again with other
    // settings. The last argument has to agree with the direction in which z is sorted.
    const std::vector<TVereinsSaisonZeile> auf = GezeigteSaisonZeilen(z, true, false);
    EXPECT_EQ(auf[2].Namenshistorie, QStringLiteral("Umbenannt in Neu"));
    EXPECT_TRUE(auf[1].Namenshistorie.isEmpty());  // the newer row is the renamed one
    EXPECT_EQ(BemerkungMitHistorie(auf[0]), QStringLiteral("Meister"));

    SortiereSaisons(z, true);
    ASSERT_EQ(z.front().Saison, QStringLiteral("2004/05"));
    const std::vector<TVereinsSaisonZeile> ab = GezeigteSaisonZeilen(z, true, true);
    // With the newest season first the marked row 2003/04 stands at index 1, so the text belongs
    // to the season and not to a position.
    EXPECT_EQ(ab[1].Namenshistorie, QStringLiteral("Umbenannt in Neu"));
    EXPECT_EQ(ab[3].Bemerkung, QStringLiteral("Meister"));

    // Without the mark the older name shows "Ehemals" in both directions.
    for (TVereinsSaisonZeile& r : z) r.Umbenannt = 0;
    const std::vector<TVereinsSaisonZeile> ab2 = GezeigteSaisonZeilen(z, true, true);
    // The last season under the old name, 2002/03, carries the text, at index 2 when descending
    // and at index 1 when ascending. Descending it is found in Bemerkung, ascending in
    // Namenshistorie.
    EXPECT_EQ(ab2[2].Bemerkung, QStringLiteral("Ehemals Alt"));
    SortiereSaisons(z, false);
    const std::vector<TVereinsSaisonZeile> auf2 = GezeigteSaisonZeilen(z, true, false);
    EXPECT_EQ(auf2[1].Namenshistorie, QStringLiteral("Ehemals Alt"));
    EXPECT_EQ(BemerkungMitHistorie(auf2[1]), QStringLiteral("Ehemals Alt"));

    // The filter keeps the current league and leaves out merged rounds.
    z[0].EigeneLiga = 0;
    z[1].Zusammengelegt = 1;
    // With true, only rows of the current league remain, so rows 0 and 1 both drop out and 2 are
    // left. With false the other league is kept and just the merged round is missing, which leaves
    // 3.
    EXPECT_EQ(GezeigteSaisonZeilen(z, true, false).size(), 2u);
    EXPECT_EQ(GezeigteSaisonZeilen(z, false, false).size(), 3u);
}

// A preset club name (from the all-time table or the club search) chooses its own entry, also
// where another entry that contains it is listed first.
TEST(SaisonUeberblickVorgabeTest, ThePresetChoosesItsOwnEntryBeforeOneThatContainsIt) {
    // An entry is a name, optionally followed by earlier names in brackets that are separated by "
    // / ". Each of these names can be matched on its own.
    const QStringList eintraege{QStringLiteral("1. FC Altenburg"), QStringLiteral("1. FC Köln"),
                                QStringLiteral("FC Köln"), QStringLiteral("SV Kirchdorf (TSV Kirchdorf / Kirchdorf 09)"),
                                QStringLiteral("Union Altenburg (FC Altenburg)")};
    // An exact name wins over an entry that merely contains it: "FC Köln" gives 2 although entry 1
    // contains the text, and "FC Altenburg" finds the bracketed name in entry 4 before entry 0.
    // "Köln" is no full name, so the first entry containing it is taken. Without any hit the
    // result is -1.
    const struct {
        const char* vorgabe;
        int eintrag;
    } faelle[] = {
        {"FC Köln", 2},        {"1. FC Köln", 1},     {"FC Altenburg", 4},  {"Kirchdorf 09", 3},
        {"TSV Kirchdorf", 3},  {"Köln", 1},           {"Hamburg", -1},      {"SV Kirchdorf", 3},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(EintragDerVorgabe(eintraege, QString::fromUtf8(f.vorgabe)), f.eintrag) << f.vorgabe;
    }
}

TEST(SaisonUeberblickZellenTest, PaddingByTheSizeOfEachNumber) {
    TVereinsSaisonZeile z = zeile("1999/00", "A", 3);
    z.LigaName = QStringLiteral("Eine sehr lange Liga mit vielen Wörtern im Namen");
    z.Spiele = 9;
    z.Gewonnen = 10;
    z.Unentschieden = 2;
    z.Verloren = 0;
    z.Tore = 9;
    z.Gegentore = 120;
    z.Punkte = 22;
    z.Minuspunkte = 4;
    z.Punktesystem = QStringLiteral("210");
    z.Bemerkung = QStringLiteral("Meister");
    // In these cells a missing digit is made up by two spaces: place 3 has four in front and place
    // 12 only two. The league name is cut after 33 characters. Under "210" the minus points are
    // shown as well.
    EXPECT_EQ(SaisonUeberblickZellen(z),
              (QStringList{"1999/00", "    3", "Eine sehr lange Liga mit vielen W", "     9", " 10", "   2", "   0",
                           "    9 : 120", " 22 : 4", "Meister"}));
    z.Platz = 12;
    z.Spiele = 34;
    z.Tore = 100;
    z.Punkte = 101;
    z.Punktesystem = QStringLiteral("310");
    const QStringList c = SaisonUeberblickZellen(z);
    EXPECT_EQ(c[1], QStringLiteral("  12"));
    EXPECT_EQ(c[3], QStringLiteral("   34"));
    EXPECT_EQ(c[7], QStringLiteral("100 : 120"));
    // Under "310" only the points appear. Their padding follows the same step, with two spaces
    // before 101 and six before 5.
    EXPECT_EQ(c[8], QStringLiteral("  101"));
    z.Punkte = 5;
    EXPECT_EQ(SaisonUeberblickZellen(z)[8], QStringLiteral("      5"));
    // Without matches the place and all number cells from 3 to 8 become a single space, while
    // season and league stay.
    z.Spiele = 0;
    const QStringList leer = SaisonUeberblickZellen(z);
    EXPECT_EQ(leer[1], QStringLiteral(" "));
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(leer[i], QStringLiteral(" "));
    // A withdrawn club is the exception: its 0 matches are printed, which tells it from a season
    // without data.
    z.VereinsStatus = 'R';
    EXPECT_EQ(SaisonUeberblickZellen(z)[3], QStringLiteral("     0"));
}

QStringList exportZeilen(int n) {
    QStringList zeilen;
    for (int i = 1; i <= n; ++i) zeilen << AusgabeZeilen[i].text();
    return zeilen;
}

// Exports one row per points system on a single page: 20 wins and 4 draws give 64 points at three
// per win, and 1 win, 2 draws and 5 defeats give 4:12 at two per win.
TEST(SaisonUeberblickExportTest, ColumnsHeaderAndFooterOfTheLastPage) {
    TVereinsSaisonZeile a = zeile("2001/02", "Club", 3);
    a.Spiele = 34;
    a.Gewonnen = 20;
    a.Unentschieden = 4;
    a.Verloren = 10;
    a.Tore = 61;
    a.Gegentore = 40;
    a.Punkte = 64;
    a.Punktesystem = QStringLiteral("310");
    a.Bemerkung = QStringLiteral("Aufsteiger");
    TVereinsSaisonZeile b = zeile("1978/79", "Club", 12);
    b.Spiele = 8;
    b.Gewonnen = 1;
    b.Unentschieden = 2;
    b.Verloren = 5;
    b.Tore = 7;
    b.Gegentore = 19;
    b.Punkte = 4;
    b.Minuspunkte = 12;
    b.Punktesystem = QStringLiteral("210");
    const int n = SaisonUeberblickExport({a, b}, SaisonUeberblickTitel(true, QString()), QStringLiteral("Club (Alt)"));
    // A page has 45 lines: ten for the header, 33 for rows, then the rule and the page number.
    ASSERT_EQ(n, 45);
    const QStringList l = exportZeilen(n);
    AusgabeZeilen.freigeben();
    const QString strich(119, u'_');
    EXPECT_EQ(l[1], QStringLiteral("Vereins Liga Überblick").leftJustified(120));
    EXPECT_EQ(l[2], (strich).leftJustified(120));
    // The club name is centred in 120 columns: its 10 characters leave 110, so 55 spaces stand in
    // front.
    EXPECT_EQ(l[5], (QString(55, u' ') + QStringLiteral("Club (Alt)")).leftJustified(120));
    EXPECT_EQ(l[8], QStringLiteral("Saison   Platz  Liga                            Sp  Ge  Un  Ve  Tore   Punkte  Bemerkung")
                        .leftJustified(120));
    EXPECT_EQ(l[9], strich.leftJustified(120));
    EXPECT_EQ(l[10], QStringLiteral("2001/02    3    Testliga                        34  20   4  10  61:40    64    Aufsteiger")
                         .leftJustified(120));
    EXPECT_EQ(l[11], QStringLiteral("1978/79   12    Testliga                         8   1   2   5   7:19   4:12")
                         .leftJustified(120));
    // Two rows use indexes 10 and 11. The rest of the 33 row lines is filled with blanks, which
    // keeps the footer at the same position on a page that isn't full.
    for (int i = 12; i < 43; ++i) EXPECT_EQ(l[i], QString(120, u' ')) << i;
    EXPECT_EQ(l[43], strich.leftJustified(120));
    // 112 spaces and the 7 characters of "Seite 1" make 119, and one more space fills the line.
    EXPECT_EQ(l[44], (QString(112, u' ') + QStringLiteral("Seite 1")).leftJustified(120));
}

TEST(SaisonUeberblickExportTest, APageHolds33RowsThenTheHeaderRepeats) {
    std::vector<TVereinsSaisonZeile> z;
    // One row more than a page holds. The temporary byte array lives until the end of the
    // statement, and zeile has copied the text by then.
    for (int i = 0; i < 34; ++i) z.push_back(zeile(QString::number(1950 + i).toLatin1().constData(), "C", 1));
    const int n = SaisonUeberblickExport(z, SaisonUeberblickTitel(false, QStringLiteral("Testliga")), QStringLiteral("C"));
    const QStringList l = exportZeilen(n);
    AusgabeZeilen.freigeben();
    EXPECT_EQ(l[1].trimmed(), QStringLiteral("Vereins Saison Überblick der Testliga"));
    // The 33 rows take indexes 10 to 42, so the last one on the page is 1950 + 32 = 1982.
    EXPECT_EQ(l[42].left(4), QStringLiteral("1982"));
    EXPECT_EQ(l[43].trimmed(), QString(119, u'_'));
    EXPECT_EQ(l[44].trimmed(), QStringLiteral("Seite 1"));
    EXPECT_EQ(l[45].trimmed(), QString());
    // An empty line at index 45 separates the pages, so the second one starts at 46 and repeats
    // the header. Its first row is at 46 + 10 = 56.
    EXPECT_EQ(l[46], l[0]);
    EXPECT_EQ(l[47], l[1]);
    EXPECT_EQ(l[54], l[8]);
    EXPECT_EQ(l[56].left(4), QStringLiteral("1983"));
    EXPECT_EQ(l[46 + 43].trimmed(), QString(119, u'_'));
    EXPECT_EQ(l[46 + 44].trimmed(), QStringLiteral("Seite 2"));
    // The last page has no separating line after it: 46 lines for the first page and 45 for the
    // second.
    EXPECT_EQ(n, 46 + 45);
}

TEST(MannschaftUeberblickReportTest, TitleByFilterAndPageNumbersOnEveryPage) {
    std::vector<QStringList> zeilen;
    for (int i = 0; i < 60; ++i) {
        // The cells are already formatted, in the column order of the grid. The report receives
        // finished text and doesn't calculate the values again.
        zeilen.push_back({QString::number(1950 + i), QStringLiteral("    3"), QStringLiteral("Testliga"),
                          QStringLiteral("   34"), QStringLiteral(" 20"), QStringLiteral("   4"), QStringLiteral(" 10"),
                          QStringLiteral("   61 : 40"), QStringLiteral("     64"), QStringLiteral("Meister")});
    }
    for (const bool alle : {true, false}) {
        report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        const QString titel = SaisonUeberblickTitel(alle, QStringLiteral("Testliga"));
        BaueMannschaftUeberblickReport(bericht, zeilen, titel, QStringLiteral("Club (Alt)"));
        const report::ReportDokument dok = bericht.erstelle();
        // The loop below must see a second page; otherwise it couldn't show that title, club and
        // page number are repeated.
        ASSERT_GE(dok.seitenAnzahl(), 2);
        for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
            const QStringList texte = dok.seite(s).texte();
            EXPECT_TRUE(texte.contains(titel));
            EXPECT_TRUE(texte.contains(QStringLiteral("Club (Alt)")));
            EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
        }
        // The report adds a full stop to the place, so the cell "    3" is printed as "    3.".
        EXPECT_TRUE(dok.seite(1).texte().contains(QStringLiteral("    3.")));
    }
}

}  // namespace
