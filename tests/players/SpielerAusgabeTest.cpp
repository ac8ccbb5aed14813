// The text exports of the player history and of the season information against golden files
// built from the written rules (header centring with halves to even, right-aligned numbers,
// many league sums, the relegation block, the page breaks and the withdrawal note), and the
// recorded printouts (the bands of the first page only, the league-sum slots, later pages).

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/IoFehler.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "players/SpielInfoReport.h"
#include "players/SpielerHistorie.h"
#include "players/SpielerHistoryReport.h"
#include "players/SpielerSaisonInfo.h"
#include "support/Golden.h"
#include "support/TestDateien.h"

namespace {

// Second half of every text export test. The export leaves its lines in the shared AusgabeZeilen
// and returns their count; this writes that many, frees the buffer so the next export starts
// afresh, and returns the bytes for comparison.
QByteArray geschrieben(const QString& datei, int zeilen) {
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    return leseDateiBytes(datei);
}

QString golden(const char* name) { return QStringLiteral(FEDRANO_TEST_DATA "/") + QString::fromLatin1(name); }

// A player with a birth name and a later one, so the history shows "Jörg Wolf (geb. Schäfer)". The
// date is stored as eight digits, day first, and appears there as 12.04.1975; BRD and NED appear
// as country names.
TSpieler spieler() {
    TSpieler s{};
    s.SpielerNummer = 7;
    s.Nachname.setQ(QStringLiteral("Schäfer"));
    s.Vorname.setQ(QStringLiteral("Jörg"));
    s.NeuerName = "Wolf";
    s.Geburtsdatum = "12041975";
    s.Nationalitaet1 = "BRD";
    s.Nationalitaet2 = "NED";
    return s;
}

// One season row. The last three values matter only on the row that closes a stay at a club: ende
// is then 1 and the totals of the whole stay go with it. The defaults describe a row within a
// stay.
THistorieSaison reihe(const char* saison, const QString& verein, const QString& liga, int spiele, int tore, int gelb,
                      int gelbRot, int rot, int ende = 0, int stationSpiele = 0, int stationTore = 0) {
    THistorieSaison z;
    z.Saison = QString::fromLatin1(saison);
    z.VereinsName = verein;
    z.LigaName = liga;
    z.Spiele = static_cast<std::uint16_t>(spiele);
    z.Tore = static_cast<std::uint16_t>(tore);
    z.Gelb = static_cast<std::uint16_t>(gelb);
    z.GelbRot = static_cast<std::uint16_t>(gelbRot);
    z.Rot = static_cast<std::uint16_t>(rot);
    z.StationEnde = static_cast<std::uint8_t>(ende);
    z.StationSpiele = static_cast<std::uint16_t>(stationSpiele);
    z.StationTore = static_cast<std::uint16_t>(stationTore);
    return z;
}

// The history shared by the text and print tests: seven league sums, more than the five slots of
// the printout, and four season rows. The sums are set directly and are not added up from the
// rows.
SpielerHistorie historie() {
    SpielerHistorie h(spieler());
    const std::vector<std::tuple<const char*, std::array<int, 5>>> ligen = {
        {"1. Bundesliga", {312, 45, 61, 2, 3}},      {"2. Bundesliga", {8, 0, 1, 0, 0}},
        {"Amateur-Oberliga", {45, 12, 9, 1, 0}},     {"Oberliga Süd", {120, 33, 14, 0, 1}},
        {"Regionalliga Nord", {15, 1, 2, 0, 0}},     {"Verbandsliga Württemberg", {60, 20, 5, 0, 0}},
        {"Zweite Familie", {1, 0, 0, 0, 0}}};
    // The names hold umlauts, so they are read as UTF-8.
    for (const auto& [name, w] : ligen) {
        h.Ligen.push_back({QString::fromUtf8(name), QString(), static_cast<std::uint16_t>(w[0]),
                           static_cast<std::uint16_t>(w[1]), static_cast<std::uint16_t>(w[2]),
                           static_cast<std::uint16_t>(w[3]), static_cast<std::uint16_t>(w[4])});
    }
    const QString muehlbach = QStringLiteral("SpVgg Mühlbach");
    const QString sued = QStringLiteral("Oberliga Süd");
    // The first two rows form one stay, closed by the second: 30 + 9 = 39 games and 12 + 0 = 12
    // goals. The return to the same club after Altenburg is a stay of its own with 5 games and 3
    // goals.
    h.Saisons = {reihe("2001/02", muehlbach, sued, 30, 12, 4, 0, 0),
                 reihe("2002/03", muehlbach, sued, 9, 0, 10, 1, 0, 1, 39, 12),
                 reihe("2002/03", QStringLiteral("FC Altenburg"), QStringLiteral("Verbandsliga Württemberg"), 100, 100, 0,
                       0, 1, 1, 100, 100),
                 reihe("2003/04", muehlbach, sued, 5, 3, 0, 0, 0, 1, 5, 3)};
    return h;
}

TEST(SpielerAusgabe, HistoryTextFileWithManyLeagueSums) {
    QTemporaryDir tmp;
    const SpielerHistorie h = historie();
    const int zeilen = SpielerHistorieExport(h, QStringLiteral("Oberliga Süd Saison 2003/04"));
    // Fifteen lines besides the lists, one for each of the seven league sums and one for each of
    // the four seasons.
    EXPECT_EQ(zeilen, 15 + 7 + 4);
    ErwarteGolden(golden("historie_ligen.txt"), geschrieben(tmp.filePath(QStringLiteral("h.txt")), zeilen));
}

TEST(SpielerAusgabe, HistoryTextFileGrowsWithItsRows) {
    QTemporaryDir tmp;
    SpielerHistorie h = historie();
    // Copies of the last row, so the final line of the file can be recognised by its season
    // 2003/04. The rows grow from 4 to 84.
    for (int i = 0; i < 80; ++i) h.Saisons.push_back(h.Saisons.back());
    const int zeilen = SpielerHistorieExport(h, QStringLiteral("Titel"));
    EXPECT_EQ(zeilen, 15 + 7 + 84) << "more than 64 lines";
    const QList<QByteArray> text = geschrieben(tmp.filePath(QStringLiteral("h.txt")), zeilen).split('\n');
    // The split list counts from 0, so the last written line has index zeilen - 1. Finding a
    // season row there shows that the rows run to the end of the file.
    EXPECT_TRUE(text[zeilen - 1].startsWith("                                    2003/04")) << text[zeilen - 1].constData();
}

TSpielEinsatz einsatz(int spieltag, const QString& gegner) {
    TSpielEinsatz z;
    z.Teilgenommen = 1;
    z.Spieltag = static_cast<std::uint16_t>(spieltag);
    z.Gegner = gegner;
    z.LigaName = QStringLiteral("Oberliga Süd");
    z.LigaExt = QStringLiteral("001");
    return z;
}

// Fills the ten counters by position. The elements are already uint8_t, because ints would be a
// narrowing conversion inside the braces.
void summen(TKaderZaehler& z, std::array<std::uint8_t, 10> w) {
    z = {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9]};
}

// Season information with its display texts given ready made, so the exports can be tested without
// reading any files. Without relegation the counters stay as the constructor leaves them, and the
// printout is then expected to have no relegation block.
SpielerSaisonInfo saisonInfo(bool relegation) {
    SpielerSaisonInfo info(spieler(), 12);
    info.Titel = QStringLiteral("Oberliga Süd Saison 2003/04");
    info.AnzeigeName = QStringLiteral("Schäfer, Jörg");
    info.Geburtsdatum = QStringLiteral("12.04.1975");
    info.VereinsName = QStringLiteral("SpVgg Mühlbach");
    if (relegation) {
        summen(info.KaderEintrag.LigaZaehler, {25, 3, 4, 12, 1, 2, 1, 5, 1, 0});
        summen(info.KaderEintrag.RelegationsZaehler, {2, 0, 1, 1, 0, 0, 0, 1, 0, 0});
        info.LigaKopfballtore = 3;
        info.LigaFreistosstore = 10;
        info.RelegationKopfballtore = 1;
    }
    return info;
}

TEST(SpielerAusgabe, SeasonTextFileWithTheRelegationBlock) {
    QTemporaryDir tmp;
    SpielerSaisonInfo info = saisonInfo(true);
    // The four appearances differ in what they fill in: a starter taken off, a substitute, a
    // relegation match, and a match of another round. Their values have one, two and three digits,
    // such as minutes 9, 77 and 100, so a column that is not right-aligned shows up in the golden
    // file.
    TSpielEinsatz a = einsatz(3, QStringLiteral("FC Altenburg"));
    a.InAufstellung = 1;
    a.Ausgewechselt = 1;
    a.MinuteAus = 9;
    a.Tore = 2;
    a.Kopfballtore = 1;
    a.Linksschuss = 1;
    a.Gelb = 1;
    TSpielEinsatz b = einsatz(12, QStringLiteral("TSV Großweil *"));
    b.Eingewechselt = 1;
    b.MinuteEin = 77;
    b.Tore = 1;
    b.Freistosstore = 1;
    b.VerschosseneElfmeter = 1;
    b.GelbRot = 1;
    TSpielEinsatz c = einsatz(30, QStringLiteral("VfB Zellerau"));
    c.Relegation = 1;
    c.InAufstellung = 1;
    c.Eingewechselt = 1;
    c.MinuteEin = 100;
    c.Tore = 10;
    c.Elfmetertore = 10;
    c.Eigentore = 12;
    c.Rot = 1;
    // Matchday 2 comes after matchday 30 in the list because it belongs to round 1 and carries a
    // league name of its own.
    TSpielEinsatz d = einsatz(2, QStringLiteral("SC Lindenau"));
    d.Runde = 1;
    d.LigaName = QStringLiteral("Oberliga Aufstiegsrunde");
    d.Linksschuss = 11;
    d.Rechtsschuss = 3;
    info.Spiele = {a, b, c, d};
    const int zeilen = SpielerSaisonInfoExport(info);
    // One page of 39 lines plus 2, the same sum as 2 * 39 + 2 in the two-page test.
    EXPECT_EQ(zeilen, 41) << "page number on line L + 2";
    ErwarteGolden(golden("spielinfo_relegation.txt"), geschrieben(tmp.filePath(QStringLiteral("s.txt")), zeilen));
}

// Matches on matchdays 1 to anzahl, each with its own opponent, so a lost or doubled row is
// noticed. The goals run 1, 2, 0 and repeat.
std::vector<TSpielEinsatz> einsaetze(int anzahl) {
    std::vector<TSpielEinsatz> liste;
    for (int m = 1; m <= anzahl; ++m) {
        TSpielEinsatz z = einsatz(m, QStringLiteral("Verein %1").arg(m));
        z.InAufstellung = 1;
        z.Tore = static_cast<std::uint8_t>(m % 3);
        liste.push_back(z);
    }
    return liste;
}

TEST(SpielerAusgabe, SeasonTextFileOnTwoPages) {
    QTemporaryDir tmp;
    SpielerSaisonInfo info = saisonInfo(false);
    // Covers the header of a player whose date of birth is not known.
    info.Geburtsdatum.clear();
    // Thirty rows do not fit on one page, so the expected length is 2 * 39 + 2 = 80 lines.
    info.Spiele = einsaetze(30);
    const int zeilen = SpielerSaisonInfoExport(info);
    EXPECT_EQ(zeilen, 2 * 39 + 2);
    ErwarteGolden(golden("spielinfo_seiten.txt"), geschrieben(tmp.filePath(QStringLiteral("s.txt")), zeilen));
}

TEST(SpielerAusgabe, SeasonTextFileOfAWithdrawnClubWithoutRows) {
    QTemporaryDir tmp;
    SpielerSaisonInfo info = saisonInfo(false);
    // With a withdrawal mark the pages count 38 lines instead of 39 and the end 3 instead of 2.
    // One page thus comes to 41 lines either way, and only the golden file tells the two layouts
    // apart.
    info.Rueckzug = 'R';
    const int zeilen = SpielerSaisonInfoExport(info);
    EXPECT_EQ(zeilen, 38 + 3);
    ErwarteGolden(golden("spielinfo_rueckzug.txt"), geschrieben(tmp.filePath(QStringLiteral("s.txt")), zeilen));
}

TEST(SpielerAusgabe, SeasonTextFileKeepsEveryPageToItsLength) {
    QTemporaryDir tmp;
    SpielerSaisonInfo info = saisonInfo(true);
    info.Rueckzug = 'I';
    info.Spiele = einsaetze(46);
    // Relegation matches follow the last league match, all on matchday 46, and only the opponent's
    // number tells them apart.
    for (int k = 1; k <= 6; ++k) {
        TSpielEinsatz z = einsatz(46, QStringLiteral("Gegner %1").arg(k));
        z.Relegation = 1;
        z.InAufstellung = 1;
        info.Spiele.push_back(z);
    }
    const int zeilen = SpielerSaisonInfoExport(info);
    EXPECT_EQ(zeilen, 3 * 38 + 3) << "a third page instead of rows written over by the second page's footer";
    ErwarteGolden(golden("spielinfo_drei_seiten.txt"), geschrieben(tmp.filePath(QStringLiteral("s.txt")), zeilen));
}

TEST(SpielerAusgabe, AnUnwritableTextFileLeavesTheOldOne) {
    QTemporaryDir tmp;
    const QString datei = tmp.filePath(QStringLiteral("alt.txt"));
    schreibeDateiBytes(datei, "alt");
    const int zeilen = SpielerHistorieExport(historie(), QStringLiteral("Titel"));
    // The directory fehlt does not exist, so the file cannot be opened. The export itself has
    // already succeeded; only the writing step throws.
    EXPECT_THROW(SchreibeTextDatei(tmp.filePath(QStringLiteral("fehlt/neu.txt")), zeilen), IoFehler);
    // This test does not go through geschrieben(), so it has to free the shared lines itself
    // before the next export.
    AusgabeZeilen.freigeben();
    EXPECT_EQ(leseDateiBytes(datei), QByteArray("alt"));
}

TEST(SpielerAusgabe, HistoryPrintoutShowsTitleAndPlayerOnPageOneAndFiveLeagueSums) {
    SpielerHistorie h = historie();
    // Row 1 closes a stay with totals of 39 games and 12 goals. Sixty copies push the list onto a
    // second page and put such totals there.
    for (int i = 0; i < 60; ++i) h.Saisons.push_back(h.Saisons[1]);
    report::Report bericht(QPageLayout::Portrait, report::Einheit::Pixel96);
    BaueSpielerHistoryReport(bericht, h, QStringLiteral("Titel der Liga"));
    const report::ReportDokument dok = bericht.erstelle();
    // Fatal on purpose: the references taken below need both pages to exist.
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    const report::ReportSeite& eins = dok.seite(1);
    const report::ReportSeite& zwei = dok.seite(2);
    for (const char* text : {"Titel der Liga", "Jörg Wolf (geb. Schäfer)", "(12.04.1975)", "Deutschland / Niederlande",
                             "Liga", "Spiele     Tore   Gelb  "}) {
        EXPECT_TRUE(eins.enthaelt(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(zwei.enthaelt(QString::fromUtf8(text))) << text;
    }
    EXPECT_TRUE(eins.enthaelt(QStringLiteral("Verein")));
    EXPECT_TRUE(zwei.enthaelt(QStringLiteral("Verein"))) << "the column heads again where the seasons go on";
    // These are four of the first five sums. Oberliga Süd, the fourth in the list, is left out
    // because season rows carry that name too. Zweite Familie, the seventh, occurs only among the
    // sums, so its absence proves the limit.
    for (const char* liga : {"1. Bundesliga", "2. Bundesliga", "Amateur-Oberliga", "Regionalliga Nord"}) {
        EXPECT_TRUE(eins.enthaelt(QString::fromUtf8(liga))) << liga;
    }
    EXPECT_FALSE(eins.enthaelt(QStringLiteral("Zweite Familie"))) << "five slots";
    EXPECT_TRUE(zwei.enthaelt(QStringLiteral("2002/03")));
    int fett = 0;
    for (const report::Eintrag& e : zwei.eintraege) {
        // A page holds entries of several kinds, and get_if gives null for those that are not
        // text. The total is looked up with its padding to six characters, and only bold hits are
        // counted.
        if (const auto* t = std::get_if<report::TextEintrag>(&e); t && t->text == QStringLiteral("    39")) fett += t->schrift.bold();
    }
    EXPECT_GT(fett, 0) << "the stay totals in bold";
    bool box = false;
    for (const report::Eintrag& e : eins.eintraege) {
        // 133 is the height LigaSummenBoxHoehe gives for five sums; it is compared as a
        // floating-point value, hence the tolerance.
        if (const auto* r = std::get_if<report::RahmenEintrag>(&e)) box |= qFuzzyCompare(r->rahmen.height(), 133.0);
    }
    EXPECT_TRUE(box) << "the box of five slots";
}

TEST(SpielerAusgabe, LeagueSumBoxFollowsTheSums) {
    // The index is the number of sums. None takes the same 52 as one, each further sum adds 20 or
    // 21, and from five on the height stays at 133, so a sixth sum does not enlarge the box.
    const int hoehen[] = {52, 52, 72, 92, 112, 133, 133};
    for (int n = 0; n <= 6; ++n) EXPECT_EQ(LigaSummenBoxHoehe(n), hoehen[n]) << n;
}

TEST(SpielerAusgabe, SeasonPrintoutShowsThePlayerBlockOnPageOneAndTheNameLater) {
    SpielerSaisonInfo info = saisonInfo(true);
    info.Spiele = einsaetze(46);
    // Makes the bench note appear, which is expected on both pages below, unlike the player block.
    info.BankVerwarnung = true;
    report::Report bericht(QPageLayout::Landscape, report::Einheit::Pixel96);
    BaueSpielInfoReport(bericht, info);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 2);
    const report::ReportSeite& eins = dok.seite(1);
    const report::ReportSeite& zwei = dok.seite(2);
    for (const char* text : {"Liga Information", "Relegations Statistik", "Geburtsdatum :", "Anzahl Spiele :"}) {
        EXPECT_TRUE(eins.enthaelt(QString::fromUtf8(text))) << text;
        EXPECT_FALSE(zwei.enthaelt(QString::fromUtf8(text))) << text;
    }
    for (const report::ReportSeite* s : {&eins, &zwei}) {
        EXPECT_TRUE(s->enthaelt(QStringLiteral("Oberliga Süd Saison 2003/04")));
        EXPECT_TRUE(s->enthaelt(QStringLiteral("Gegner")));
        EXPECT_TRUE(s->enthaelt(SpielerSaisonInfo::BankHinweis()));
    }
    // Exactly once: page one names the player in its block and must not also carry the name line
    // that heads the later pages.
    EXPECT_EQ(eins.texte().count(QStringLiteral("Schäfer, Jörg")), 1);
    EXPECT_TRUE(zwei.enthaelt(QStringLiteral("Spielername :")));
    EXPECT_TRUE(zwei.enthaelt(QStringLiteral("Schäfer, Jörg")));
    EXPECT_TRUE(eins.enthaelt(QStringLiteral("Seite 1")));
    EXPECT_TRUE(zwei.enthaelt(QStringLiteral("Seite 2")));

    // The opposite case: three matches fit on one page, there is no relegation block, and the
    // withdrawal note has to appear although no second page follows.
    SpielerSaisonInfo ohne = saisonInfo(false);
    ohne.Spiele = einsaetze(3);
    ohne.Rueckzug = 'R';
    report::Report kurz(QPageLayout::Landscape, report::Einheit::Pixel96);
    BaueSpielInfoReport(kurz, ohne);
    const report::ReportDokument k = kurz.erstelle();
    ASSERT_EQ(k.seitenAnzahl(), 1);
    EXPECT_FALSE(k.seite(1).enthaelt(QStringLiteral("Relegations Statistik")));
    EXPECT_TRUE(k.seite(1).enthaelt(ohne.RueckzugText())) << "the withdrawal note in the footer";
}

}  // namespace
