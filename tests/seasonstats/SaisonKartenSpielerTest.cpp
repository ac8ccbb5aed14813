// The cards per player on caution events built byte by byte into the detail files of a generated
// league: totals up to the matchday with the matchday's own cards in brackets, a yellow card and
// a yellow-red card on two matchdays, a club change (the latest card's club), time penalties left
// out, a list for an earlier matchday with the names at that matchday's date (window, text file
// and printout alike), a deleted player record in the middle, more players than the season's
// player buffer holds, the rounds of the split season, the text file and the printout.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/DatumRoutinen.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "seasonstats/SaisonKartenSpieler.h"
#include "seasonstats/SaisonKartenSpielerReport.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using fixtur::karte;

// Card kinds for karte(). Zeitstrafe is here to show that a time penalty gives no row.
constexpr std::uint8_t Rot = 1, GelbRot = 2, Gelb = 3, Zeitstrafe = 4;

// The season is open before the cards are written, because spiel(), datum() and schreibeSpieler()
// read the match numbers, dates and paths from the program-wide Spieltage and LigaControl. After
// that the order is player file, details, rechne().
class SaisonKartenSpielerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .spielerProVerein = 16,
                                              .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    }
    // The season is closed before the league list and the base path are reset. The split-season
    // fixture inherits this method, so it also cleans up after the leagues opened there.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    std::uint16_t verein(int i) const { return liga.vereine[static_cast<std::size_t>(i)]; }
    // The match number of match slot `slot` of matchday `tag` of the open season.
    static std::uint16_t spiel(int tag, int slot = 1) { return Spieltage[tag].Paarungen[slot].Spielnummer; }
    // The date of matchday `tag` as "JJJJMMTT".
    static std::string datum(int tag) {
        return DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"), Spieltage[tag].Datum.q()).toStdString();
    }
    // Writes the whole player file of the open league. A player's number is the position in the
    // list, beginning with 1, so a deleted player still needs an entry to keep the later numbers
    // right.
    void schreibeSpieler(const std::vector<fixtur::Spieler>& spieler) const {
        schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q(),
                           fixtur::spielerDatei(spieler));
    }
    fixtur::SaisonFixtur details() const { return fixtur::SaisonFixtur(liga.datenPfad, liga.saisons[0], liga.ligaExt); }

    // Player 1 (renamed between matchdays 3 and 5): yellow on 3, yellow-red on 5. Player 2: red
    // for club 1 on 2, yellow for club 2 on 5. Player 3 (deleted record): yellow on 4. Player 4:
    // a time penalty on 5. Player 5: yellow on 6.
    void standard() const {
        // The new name of player 1 is valid from matchday 4, so a list for matchday 3 has to show
        // the old name and one for matchday 5 the new name.
        schreibeSpieler({
            {.nachname = "Alt", .vorname = "Anton", .neuerName = "Neu", .neuerNameAb = datum(4)},
            {.nachname = "Wechsler", .vorname = "Willi"},
            {.status = 'D'},
            {.nachname = "Zeit", .vorname = "Zacharias"},
            {.nachname = "Sechs", .vorname = "Sepp"},
        });
        // One card event is put on each of the matchdays 2, 3, 4 and 6 and three on matchday 5, so
        // a list can be cut off between them.
        details()
            .spiel(spiel(2), 100, {karte(verein(1), 2, Rot, 80)})
            .spiel(spiel(3), 100, {karte(verein(0), 1, Gelb, 12)})
            .spiel(spiel(4), 100, {karte(verein(3), 3, Gelb, 30)})
            .spiel(spiel(5), 100, {karte(verein(0), 1, GelbRot, 70), karte(verein(2), 2, Gelb, 71),
                                   karte(verein(3), 4, Zeitstrafe, 72)})
            .spiel(spiel(6), 100, {karte(verein(1), 5, Gelb, 5)})
            .schreibe();
    }
    // The matchday is set first, as the heading and the count are made for it. No KontextWache is
    // held here; the split-season test checks that the open season is the same afterwards.
    SaisonKartenSpieler rechne(int spieltag) const {
        SaisonKartenSpieler r;
        r.SetzeSpieltag(static_cast<std::uint8_t>(spieltag));
        r.SetzeKopf();
        r.BerechneKarten();
        return r;
    }
    QByteArray exportiere(const SaisonKartenSpieler& r) {
        const QString datei = tmp.filePath(QStringLiteral("karten.txt"));
        SchreibeTextDatei(datei, r.SchreibeTextExport());
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SaisonKartenSpielerTest, TotalsUpToTheMatchdayWithItsOwnCardsInBrackets) {
    // The cards go up to matchday 6, so the generated season must have reached it.
    ASSERT_GE(SaisonDaten.AktuellerSpieltag, 6);
    standard();
    const SaisonKartenSpieler r = rechne(5);
    ASSERT_EQ(r.Zeilenanzahl(), 3) << "the time penalty and the card of matchday 6 do not count";
    struct Erwartet {
        std::uint16_t spieler, verein;
        int rot, gelbRot, gelb;
        int tagRot, tagGelbRot, tagGelb;
    };
    // Rows are ordered by red, then yellow-red, then yellow cards. Player 2 leads through the red
    // card of matchday 2 but is listed with club 2, for which he got the yellow card on matchday
    // 5. Player 1's yellow card dates from matchday 3 and so is missing from the matchday's own
    // figures.
    const Erwartet erwartet[] = {
        {2, verein(2), 1, 0, 1, 0, 0, 1},
        {1, verein(0), 0, 1, 1, 0, 1, 0},
        {3, verein(3), 0, 0, 1, 0, 0, 0},
    };
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const Erwartet& e = erwartet[k - 1];
        const TSpielerKartenZeile& z = r.HoleZeile(k);
        EXPECT_EQ(z.SpielerNummer, e.spieler);
        EXPECT_EQ(z.VereinsNummer, e.verein) << "the club of the latest card";
        EXPECT_EQ(z.Rot, e.rot);
        EXPECT_EQ(z.GelbRot, e.gelbRot);
        EXPECT_EQ(z.Gelb, e.gelb);
        // Looked up by player number, whereas HoleZeile takes the row. Player 3 has no card on
        // matchday 5 and gets zeros.
        const TSpielerKartenZeile tag = r.HoleSpieltagZeile(z.SpielerNummer);
        EXPECT_EQ(tag.Rot, e.tagRot);
        EXPECT_EQ(tag.GelbRot, e.tagGelbRot);
        EXPECT_EQ(tag.Gelb, e.tagGelb);
    }
    // Player 2's red card came before his yellow one, so the row keeps Rot although the club
    // follows the later card.
    EXPECT_EQ(r.HoleZeile(1).Kartenart, Rot) << "the kind of the first card";
    // The cells are red, yellow-red, yellow, name and club. The brackets hold the part of the
    // total that fell on this matchday: the yellow-red card has them, the yellow card of matchday
    // 3 does not.
    EXPECT_EQ(r.Zellen(2), (QStringList{QStringLiteral("  "), QStringLiteral("    1    (1)"), QStringLiteral("    1"),
                                        QStringLiteral("Neu, Anton (geb. Alt)"), liga.vereinsNamen[0]}));
    EXPECT_EQ(r.Zellen(1)[2], QStringLiteral("    1    (1)"));
    EXPECT_EQ(r.Zellen(3)[3], QString()) << "a deleted record names nobody";
    EXPECT_EQ(r.SpieltagText(), QStringLiteral("5. Spieltag"));
}

TEST_F(SaisonKartenSpielerTest, AnEarlierMatchdayNamesThePlayersAtItsDateEverywhere) {
    standard();
    // Up to matchday 3 there are two cards: player 2's red and player 1's yellow. The red one puts
    // player 2 in row 1.
    const SaisonKartenSpieler r = rechne(3);
    ASSERT_EQ(r.Zeilenanzahl(), 2);
    EXPECT_EQ(r.HoleZeile(1).SpielerNummer, 2);
    EXPECT_EQ(r.HoleZeile(1).VereinsNummer, verein(1)) << "his later club's card lies beyond matchday 3";
    EXPECT_EQ(r.Referenzdatum().toStdString(), datum(3));
    // Name() takes the row, not the player number; row 2 is player 1.
    EXPECT_EQ(r.Name(2), QStringLiteral("Alt, Anton"));
    EXPECT_EQ(r.Zellen(2)[2], QStringLiteral("    1    (1)"));

    const QList<QByteArray> zeilen = exportiere(r).split('\n');
    EXPECT_EQ(zeilen[9].mid(24, 10), QByteArray("Alt, Anton"));

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonKartenSpielerReport(bericht, r);
    const report::ReportDokument dok = bericht.erstelle();
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Alt, Anton")))
        << "the printout names the players at the list's date, not at the current matchday's";
    // Checking that the new name is absent rules out a printout that looks the names up again at a
    // later date.
    EXPECT_FALSE(dok.seite(1).enthaelt(QStringLiteral("Neu, Anton (geb. Alt)")));
}

TEST_F(SaisonKartenSpielerTest, NoCardUpToTheMatchday) {
    standard();
    // The earliest card falls on matchday 2. Matchday 0 is accepted too and gives no rows and no
    // date.
    EXPECT_EQ(rechne(1).Zeilenanzahl(), 0);
    const SaisonKartenSpieler null = rechne(0);
    EXPECT_EQ(null.Zeilenanzahl(), 0);
    EXPECT_TRUE(null.DatumText().isEmpty());
}

TEST_F(SaisonKartenSpielerTest, MorePlayersThanTheSeasonPlayerBufferHolds) {
    // At 70 cards per match, 770 players fill exactly eleven of the twelve match slots used below.
    constexpr int Anzahl = 770;
    std::vector<fixtur::Spieler> spieler;
    for (int n = 1; n <= Anzahl; ++n) spieler.push_back({.nachname = "S" + std::to_string(n)});
    // Index 399 is player 400. His row must stay in place, without a name, and must not shift the
    // names of his neighbours 399 and 401.
    spieler[399].status = 'D';
    schreibeSpieler(spieler);
    fixtur::SaisonFixtur f = details();
    // n runs on through the three loops, so each player gets a single yellow card and the order of
    // the cards is the order of the numbers.
    int n = 1;
    for (int tag = 1; tag <= 6 && n <= Anzahl; ++tag) {
        for (int slot = 1; slot <= 2 && n <= Anzahl; ++slot) {
            std::vector<fixtur::Ereignis> karten;
            for (int i = 0; i < 70 && n <= Anzahl; ++i, ++n)
                karten.push_back(karte(verein(0), static_cast<std::uint16_t>(n), Gelb, 10));
            f.spiel(spiel(tag, slot), 0, karten);
        }
    }
    f.schreibe();
    const SaisonKartenSpieler r = rechne(6);
    // The row of the deleted player counts as well. With equal totals throughout, row k must be
    // player k, which the samples from both ends of the list confirm.
    ASSERT_EQ(r.Zeilenanzahl(), Anzahl);
    for (const int k : {1, 399, 401, 751, Anzahl}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r.HoleZeile(k).SpielerNummer, k) << "equal counts keep the order of the first cards";
        EXPECT_EQ(r.Name(k), QStringLiteral("S%1").arg(k));
    }
    EXPECT_EQ(r.Name(400), QString());
    EXPECT_EQ(r.Seitenanzahl(), 19);
}

TEST_F(SaisonKartenSpielerTest, TheTextFileAndThePrintout) {
    standard();
    const SaisonKartenSpieler r = rechne(5);
    const QByteArray text = exportiere(r);
    const QList<QByteArray> zeilen = text.split('\n');
    // Sixty line feeds make 61 pieces; the assertion comes before the accesses to lines up to 60.
    ASSERT_EQ(zeilen.size(), 61);
    const auto spalte = [&zeilen](int zeile, int ab, int laenge) { return zeilen[zeile - 1].mid(ab - 1, laenge); };
    EXPECT_EQ(spalte(2, 1, 11), "5. Spieltag");
    EXPECT_EQ(spalte(2, 71, 10), r.DatumText().toLatin1());
    EXPECT_EQ(spalte(5, 29, 23), "Spieler Kartenstatistik");
    // Player 2: red 1 without brackets, the yellow-red column blank, yellow 1 with (1) for
    // matchday 5, then the name from column 25.
    EXPECT_EQ(spalte(9, 1, 30), " 1               1 (1)  Wechsl");
    // Player 1: no red card, yellow-red 1 with (1), and the yellow card of matchday 3 without
    // brackets.
    EXPECT_EQ(spalte(10, 1, 30), "         1 (1)   1      Neu, A");
    // The name's length in characters can serve as a length in bytes because the file has one byte
    // per character.
    EXPECT_EQ(spalte(10, 57, liga.vereinsNamen[0].size()), liga.vereinsNamen[0].toLatin1());
    // The carriage return is left over from splitting at the line feed.
    EXPECT_EQ(zeilen[58], QByteArray(80, '_') + "\r");
    EXPECT_EQ(spalte(60, 74, 7), "Seite 1");
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/karten_spieler.txt"), text);

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonKartenSpielerReport(bericht, r);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    // The page is searched for the heading, matchday, date, caption, a renamed player, the
    // brackets and the page number.
    for (const QString& t : {QStringLiteral("Spieler Kartenstatistik"), QStringLiteral("5. Spieltag"), r.DatumText(),
                             QStringLiteral("Spielername"), QStringLiteral("Neu, Anton (geb. Alt)"),
                             QStringLiteral("(1)"), QStringLiteral("Seite 1")}) {
        EXPECT_TRUE(seite.enthaelt(t)) << t.toStdString();
    }
}

// This SetUp takes the place of the inherited one and opens nothing, since the tests switch
// between the group and its round and must choose the moment themselves.
class KartenSpielerGeteilteSaison : public SaisonKartenSpielerTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 6, .ersteSaison = 1991,
                                              .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                              .aufstiegsrundeExt = "011"});
    }
};

TEST_F(KartenSpielerGeteilteSaison, TheRoundAddsTheGroupsCardsAndEachKeepsItsMatchday) {
    ASSERT_EQ(liga.runden.size(), 1u);
    ASSERT_TRUE(OeffneSaison(liga.ligaName, "1991/92"));
    // Match and club are read while the group is open; once the round is opened below, Spieltage
    // holds the round's matches.
    const std::uint16_t gruppenSpiel = spiel(1);
    const std::uint16_t gruppenVerein = Spieltage[1].Paarungen[1].HeimVerein;
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010")
        .spiel(gruppenSpiel, 0, {karte(gruppenVerein, 1, GelbRot, 50)})
        .schreibe();
    const TestLiga::Daten& runde = liga.runden[0];
    ASSERT_TRUE(OeffneSaison(runde.ligaName, "1991/92"));
    const int aktuell = SaisonDaten.AktuellerSpieltag;
    // The group's card lies on matchday 1. If the round were at matchday 1 as well, the test
    // couldn't tell whether cards are matched by number alone or by league and number.
    ASSERT_GE(aktuell, 2);
    const std::uint16_t rundenVerein = Spieltage[aktuell].Paarungen[1].HeimVerein;
    fixtur::SaisonFixtur(runde.datenPfad, "1991/92", runde.ligaExt)
        .spiel(spiel(aktuell), 0, {karte(rundenVerein, 2, Gelb, 10), karte(rundenVerein, 1, Gelb, 20)})
        .schreibe();
    schreibeSpieler({{.nachname = "Eins"}, {.nachname = "Zwei"}});
    // Copied by value, as the calculation has to read the group's matchdays too and the comparison
    // at the end needs the state from before.
    const TSpieltag vorher = Spieltage[aktuell];
    const std::string saisonVorher = SaisonDaten.Saison.str();

    const SaisonKartenSpieler r = rechne(aktuell);
    ASSERT_EQ(r.Zeilenanzahl(), 2);
    // Player 2 got his card ten minutes earlier, but player 1 has a yellow-red card from the group
    // as well and therefore leads.
    EXPECT_EQ(r.HoleZeile(1).SpielerNummer, 1);
    EXPECT_EQ(r.HoleZeile(1).GelbRot, 1);
    EXPECT_EQ(r.HoleZeile(1).Gelb, 1);
    // The latest card decides on the club across both leagues: the one from the round, not the one
    // from the group.
    EXPECT_EQ(r.HoleZeile(1).VereinsNummer, rundenVerein);
    const TSpielerKartenZeile tag = r.HoleSpieltagZeile(1);
    EXPECT_EQ(tag.Gelb, 1);
    EXPECT_EQ(tag.GelbRot, 0) << "the group's card of its matchday 1 is no card of the round's matchday";
    EXPECT_EQ(r.RundenHinweis(), QStringLiteral("Die angezeigten Daten beinhalten die Daten der Haupt-, Auf- und "
                                                "Abstiegsrunde der 2. Bundesliga Nord."));
    // Season, league extension and a match number together show that the round is open again after
    // the group's cards were read.
    EXPECT_EQ(SaisonDaten.Saison.str(), saisonVorher);
    EXPECT_EQ(LigaControl.LigaExt.str(), runde.ligaExt);
    EXPECT_EQ(Spieltage[aktuell].Paarungen[1].Spielnummer, vorher.Paarungen[1].Spielnummer)
        << "the round's matchdays are back";
}

TEST_F(SaisonKartenSpielerTest, TheRoundsNoteNamesTheBaseLeagueAsStored) {
    // A group of the split season whose name holds an umlaut, stored in Windows-1252.
    const TestLiga::Daten sued =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 6, .ersteSaison = 1991,
                                       .ligaName = "2. Bundesliga S\xFC" "d", .ligaExt = "010", .details = false,
                                       .aufstiegsrundeExt = "011"});
    ASSERT_EQ(sued.runden.size(), 1u);
    ASSERT_TRUE(OeffneSaison(sued.runden[0].ligaName, "1991/92"));
    // No cards are written here: the note depends on the open round, not on the rows. The expected
    // text has the umlaut as a Unicode character, so the stored byte must have been converted.
    EXPECT_EQ(rechne(SaisonDaten.AktuellerSpieltag).RundenHinweis(),
              QStringLiteral(u"Die angezeigten Daten beinhalten die Daten der Haupt-, Auf- und Abstiegsrunde der "
                             u"2. Bundesliga Süd."));
}

TEST_F(KartenSpielerGeteilteSaison, ALeagueOfTheFamilyBesideTheBaseLeagueAddsNoCards) {
    // A league that shares the base league's club file and directory plays 1991/92 as well:
    // its cards are no cards of the split season's group or rounds.
    const TestLiga::Daten andere = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 7, .ersteSaison = 1991, .ligaName = "Kreisliga",
                     .ligaExt = "020", .details = false, .stammExt = "010", .datenVerzeichnisVon = "010"});
    // Opened just to learn a match number and a club of this league for the card that must not
    // count.
    ASSERT_TRUE(OeffneSaison(andere.ligaName, "1991/92"));
    const std::uint16_t fremderVerein = Spieltage[1].Paarungen[1].HeimVerein;
    fixtur::SaisonFixtur(andere.datenPfad, "1991/92", andere.ligaExt)
        .spiel(Spieltage[1].Paarungen[1].Spielnummer, 0, {karte(fremderVerein, 2, Rot, 30)})
        .schreibe();
    // Back to the base league, so that spiel(1) and the home club come from its own matchday 1.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, "1991/92"));
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010")
        .spiel(spiel(1), 0, {karte(Spieltage[1].Paarungen[1].HeimVerein, 1, Gelb, 50)})
        .schreibe();
    schreibeSpieler({{.nachname = "Eins"}, {.nachname = "Zwei"}});
    const TestLiga::Daten& runde = liga.runden[0];
    ASSERT_TRUE(OeffneSaison(runde.ligaName, "1991/92"));

    const SaisonKartenSpieler r = rechne(SaisonDaten.AktuellerSpieltag);
    // Player 1's yellow card from the group is the one row. Had the other league been read, player
    // 2 would stand first with his red card.
    ASSERT_EQ(r.Zeilenanzahl(), 1);
    EXPECT_EQ(r.HoleZeile(1).SpielerNummer, 1);
    EXPECT_EQ(r.HoleZeile(1).Rot, 0);
}

}  // namespace
