// The cards per club on squad, club caution and rulings files built byte by byte: the card
// counters of every squad entry of a club, the club cautions only when the season says it has
// them, the fair-play points with and without "FairPlay Wertung" rulings (the note, the brackets
// of the printout and the text file), the five sorts with their ties, the note on the rounds of
// the split season and its replacement by the penalty points.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "platform/Report.h"
#include "seasonstats/SaisonKartenMannschaft.h"
#include "seasonstats/SaisonKartenMannschaftReport.h"
#include "support/Golden.h"
#include "support/StatistikFixtur.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using Zaehler = fixtur::KaderZaehler;

// A test removes leftover files, takes the squads from karten(), adds rulings or cautions, writes
// them with schreibe() and evaluates with rechne(). The helpers read the member liga, so a test
// that assigns another league to it redirects them as well.
class SaisonKartenMannschaftTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .details = false});
    }
    // DatenVerfuegbarkeit is program-wide like the league list, and one test sets a flag in it.
    // Clearing it here keeps that flag from reaching the next test.
    void TearDown() override {
        DatenVerfuegbarkeit.fill(0);
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // Zero-based index into the current league: 0 to 3 are the clubs A to D of the squads below.
    // name(i) belongs to the same club.
    std::uint16_t verein(int i) const { return liga.vereine[static_cast<std::size_t>(i)]; }
    QString name(int i) const { return liga.vereinsNamen[static_cast<std::size_t>(i)]; }

    // The squads: A yellow 2, yellow-red 1, red 1 (two entries, one of a player who left);
    // B yellow 3; C yellow 1, red 1; D yellow-red 1.
    fixtur::SaisonFixtur karten() const {
        // Collects entries without writing them; the caller gets the fixture by value, may add
        // rulings or cautions and then calls schreibe(). The fair-play points expected from these
        // squads are A 10, B 3, C 6 and D 3.
        fixtur::SaisonFixtur s(liga.datenPfad, liga.saisons[0], liga.ligaExt);
        s.kader('A', verein(0), 1, Zaehler{.spiele = 9, .gelb = 2, .gelbRot = 1});
        // A's red card sits in a second entry with another status letter. It reaches the totals
        // only if the count goes over both entries.
        s.kader('T', verein(0), 2, Zaehler{.rot = 1});
        s.kader('A', verein(1), 3, Zaehler{.gelb = 3});
        s.kader('A', verein(2), 4, Zaehler{.gelb = 1, .rot = 1});
        s.kader('A', verein(3), 5, Zaehler{.gelbRot = 1});
        return s;
    }
    // The fixture serves here just to build the file's path; nothing is written. QFile::remove
    // returns false for a missing file, and as the result is ignored, the call also works when
    // there is nothing to delete.
    void entferne(char art) const {
        QFile::remove(fixtur::SaisonFixtur(liga.datenPfad, liga.saisons[0], liga.ligaExt).datei(art));
    }
    // Opens the season again on each call, so files changed since the last call are evaluated
    // afresh.
    SaisonKartenMannschaft rechne() {
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and can't
        // be used in a function that returns one.
        EXPECT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        SaisonKartenMannschaft r;
        const KontextWache wache;
        r.BerechneStatistik();
        return r;
    }
    // Finds the row by club number, whatever the sort. The pointer leads into r, so r must outlive
    // it; a club without a row gives nullptr.
    const TMannschaftKartenZeile* zeile(const SaisonKartenMannschaft& r, std::uint16_t nummer) const {
        for (int k = 1; k <= r.Zeilenanzahl(); ++k)
            if (r.HoleZeile(k).VereinsNummer == nummer) return &r.HoleZeile(k);
        return nullptr;
    }
    // SchreibeTextExport runs while the arguments are evaluated and returns the line count for
    // SchreibeTextDatei. The shared line buffer is released afterwards so that the next export
    // starts anew.
    QByteArray exportiere(const SaisonKartenMannschaft& r) {
        const QString datei = tmp.filePath(QStringLiteral("karten.txt"));
        SchreibeTextDatei(datei, r.SchreibeTextExport());
        AusgabeZeilen.freigeben();
        return leseDateiBytes(datei);
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SaisonKartenMannschaftTest, FairPlayWithAndWithoutRulingsAndClubCautions) {
    struct Fall {
        const char* name;
        bool urteil;           // a "FairPlay Wertung" of 4 points against A (and rulings that do not count)
        bool verwarnungen;     // a club cautions file: A one yellow and one red card more
        bool verfuegbar;       // the season says it has the club cautions file
        int gelbA, rotA, fairPlayA, strafpunkteA;
        const char* infoArt;
    };
    // The expected points follow from yellow 1, yellow-red 3 and red 5. Without cautions A has 2 *
    // 1 + 1 * 3 + 1 * 5 = 10; with them 3 * 1 + 1 * 3 + 2 * 5 = 16. The ruling adds its 4 penalty
    // points, giving 14 and 20.
    const Fall faelle[] = {
        {"no ruling", false, false, false, 2, 1, 10, 0, ""},
        {"fair play ruling", true, false, false, 2, 1, 14, 4, "Strafpunkte"},
        {"club cautions", false, true, true, 3, 2, 16, 0, ""},
        {"club cautions not announced", false, true, false, 2, 1, 10, 0, ""},
        {"both", true, true, true, 3, 2, 20, 4, "Strafpunkte"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one directory. Removing both files first keeps a case without rulings or
        // cautions from meeting those of the case before.
        entferne('G');
        entferne('V');
        fixtur::SaisonFixtur s = karten();
        if (f.urteil) {
            // Just this first ruling may count. The second has another kind, so its 9 points must
            // not reach B; the third is of the right kind but names club 999, and its 7 points
            // must leave no trace in the note.
            s.urteil({.art = 10, .spieltag = 3, .verein1 = verein(0), .verein2 = verein(1), .strafpunkte = 4});
            s.urteil({.art = 1, .spieltag = 4, .verein1 = verein(1), .punkte = 2, .strafpunkte = 9});
            s.urteil({.art = 10, .spieltag = 5, .verein1 = 999, .strafpunkte = 7});
        }
        if (f.verwarnungen) {
            // A is the home club here, so its counters rise by one yellow and one red card while
            // B's stay as they are.
            s.verwarnung({.spieltag = 2, .spiel = 1, .heim = verein(0), .gast = verein(1), .gelbHeim = 1, .rotHeim = 1});
        }
        s.schreibe();
        DatenVerfuegbarkeit.fill(0);
        // The flag decides, not the file: in the fourth case the cautions are on disk but not
        // announced, and A stays at 10 points.
        DatenVerfuegbarkeit[VerfuegbarVerwarnungen] = f.verfuegbar ? 1 : 0;
        const SaisonKartenMannschaft r = rechne();
        ASSERT_EQ(r.Zeilenanzahl(), 4);
        const TMannschaftKartenZeile* a = zeile(r, verein(0));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->Name, name(0));
        EXPECT_EQ(a->Gelb, f.gelbA);
        EXPECT_EQ(a->GelbRot, 1);
        EXPECT_EQ(a->Rot, f.rotA);
        EXPECT_EQ(a->Strafpunkte, f.strafpunkteA);
        EXPECT_EQ(a->FairPlay, f.fairPlayA);
        // B's 3 points are its three yellow cards. It is the second club of the ruling that counts
        // and the first club of one that does not.
        EXPECT_EQ(zeile(r, verein(1))->FairPlay, 3) << "the second club of a ruling gets nothing";
        EXPECT_EQ(zeile(r, verein(1))->Strafpunkte, 0);
        EXPECT_EQ(r.InfoArt(), QString::fromLatin1(f.infoArt));
        if (f.urteil) {
            EXPECT_EQ(r.InfoTitel(), QStringLiteral("Fair Play Strafpunkte"));
            // One line per club, closed by a line feed. The one-digit figure has two blanks before
            // it.
            EXPECT_EQ(r.InfoText(), QStringLiteral("  4 Pkt ") + name(0) + u'\n');
        } else {
            EXPECT_TRUE(r.InfoText().isEmpty());
        }
        // The other clubs add fixed amounts: 3 + 1 = 4 yellow cards from B and C and one red from
        // C. The two yellow-red cards are those of A and D.
        EXPECT_EQ(r.Summen(), (QStringList{QString::number(f.gelbA + 4), QStringLiteral("2"),
                                           QString::number(f.rotA + 1)}));
    }
}

TEST_F(SaisonKartenMannschaftTest, TheFiveSortsWithTheirTies) {
    entferne('G');
    entferne('V');
    karten().schreibe();
    SaisonKartenMannschaft r = rechne();
    // Ties by the names as stored (character codes).
    const auto nachCodes = [this](std::vector<int> ids) {
        std::sort(ids.begin(), ids.end(), [this](int x, int y) { return name(x) < name(y); });
        return ids;
    };
    // Turns the rows into club indexes, so an order can be written as {1, 0, 2, 3} for B, A, C, D.
    // A club that isn't found would give 4, the size of the list, and fail the comparison.
    const auto folge = [&]() {
        std::vector<int> ids;
        for (int k = 1; k <= r.Zeilenanzahl(); ++k)
            ids.push_back(static_cast<int>(std::find(liga.vereine.begin(), liga.vereine.end(),
                                                     r.HoleZeile(k).VereinsNummer) - liga.vereine.begin()));
        return ids;
    };
    const auto verbinde = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    r.Sortiere(SaisonKartenMannschaft::NachGelb);
    // Yellow cards 3, 2, 1, 0: no ties, so the order is fixed without the names.
    EXPECT_EQ(folge(), (std::vector<int>{1, 0, 2, 3}));
    r.Sortiere(SaisonKartenMannschaft::NachGelbRot);
    // A and D have one yellow-red card each, B and C none. Within either pair the name decides,
    // and as the names are generated, the expected order is computed.
    EXPECT_EQ(folge(), verbinde(nachCodes({0, 3}), nachCodes({1, 2})));
    r.Sortiere(SaisonKartenMannschaft::NachRot);
    // Here A and C lead with one red card each, followed by B and D without one.
    EXPECT_EQ(folge(), verbinde(nachCodes({0, 2}), nachCodes({1, 3})));
    r.Sortiere(SaisonKartenMannschaft::NachFairPlay);
    // Fewest points come first: D 3, B 3, C 6, A 10. D and B both lack a red card, so D's
    // yellow-red card puts it ahead of B's three yellow ones.
    EXPECT_EQ(folge(), (std::vector<int>{3, 1, 2, 0})) << "equal points and red cards: more yellow-red first";
    r.Sortiere(SaisonKartenMannschaft::NachName);
    std::vector<int> alle{0, 1, 2, 3};
    std::sort(alle.begin(), alle.end(), [this](int x, int y) { return name(x).toCaseFolded() < name(y).toCaseFolded(); });
    EXPECT_EQ(folge(), alle);
    EXPECT_EQ(r.Sortierung(), SaisonKartenMannschaft::NachName);
}

TEST_F(SaisonKartenMannschaftTest, TheCellsAndNoCardsAtAll) {
    entferne('G');
    entferne('V');
    karten().schreibe();
    SaisonKartenMannschaft r = rechne();
    r.Sortiere(SaisonKartenMannschaft::NachFairPlay);
    // A has the most points and therefore stands in row 4. The cells are rank, name, yellow,
    // yellow-red, red and points.
    EXPECT_EQ(r.Zellen(4), (QStringList{QStringLiteral("  4"), name(0), QStringLiteral("      2"),
                                        QStringLiteral("      1"), QStringLiteral("      1"), QStringLiteral("    10")}));
    // Row 1 is D, which has no yellow card. The blank cell is six characters wide, one less than a
    // cell with a figure.
    EXPECT_EQ(r.Zellen(1)[2], QStringLiteral("      ")) << "a zero shows as blanks";
    EXPECT_TRUE(r.KartenGefunden());

    fixtur::SaisonFixtur ohne(liga.datenPfad, liga.saisons[0], liga.ligaExt);
    // The new squad file has a single entry, with games but no cards. It takes the place of the
    // one written above, whose cards would otherwise still be found.
    ohne.kader('A', verein(0), 1, Zaehler{.spiele = 3});
    ohne.schreibe();
    EXPECT_FALSE(rechne().KartenGefunden());
    // Without the squad file there are still four rows, so the list of clubs can't depend on it.
    entferne('N');
    const SaisonKartenMannschaft leer = rechne();
    EXPECT_EQ(leer.Zeilenanzahl(), 4) << "a missing squad file leaves the counters at zero";
    EXPECT_FALSE(leer.KartenGefunden());
}

TEST_F(SaisonKartenMannschaftTest, TheTextFileAndThePrintoutWithPenaltyPoints) {
    entferne('V');
    fixtur::SaisonFixtur s = karten();
    s.urteil({.art = 10, .spieltag = 3, .verein1 = verein(0), .strafpunkte = 4});
    s.schreibe();
    SaisonKartenMannschaft r = rechne();
    // Sorting by fair play moves A, the club with the ruling, to row 4; the column checks below
    // count on that.
    r.Sortiere(SaisonKartenMannschaft::NachFairPlay);
    const QByteArray text = exportiere(r);
    const QList<QByteArray> zeilen = text.split('\n');
    // Sixty lines, each ended by a line feed, plus the piece after the last one.
    ASSERT_EQ(zeilen.size(), 61);
    // Takes line and column counted from 1, as an editor shows them, and converts both to
    // zero-based indexes.
    const auto spalte = [&zeilen](int zeile, int ab, int laenge) { return zeilen[zeile - 1].mid(ab - 1, laenge); };
    EXPECT_EQ(zeilen[0].size(), 82) << "81 characters and CR";
    // The file holds one byte per character, with \xDC for the capital U umlaut. The literal is
    // split after it because the b that follows is a hexadecimal digit and would be read as part
    // of the escape.
    EXPECT_EQ(zeilen[1].trimmed(), "Saison Mannschaft Karten \xDC" "berblick, sortiert nach Fair Play Wertung*");
    EXPECT_EQ(spalte(6, 6, 65), QByteArray(65, '-'));
    // The totals in the box: 2 + 3 + 1 = 6 yellow, 2 yellow-red and 2 red cards.
    EXPECT_EQ(spalte(8, 16, 1), "6");
    EXPECT_EQ(spalte(8, 39, 1), "2");
    EXPECT_EQ(spalte(8, 63, 1), "2");
    EXPECT_EQ(spalte(11, 1, 3), "Pl.");
    // The fourth row: A with 14 points, 4 of them in brackets.
    EXPECT_EQ(spalte(16, 1, 3), " 4.");
    // Ten points from the cards and four from the ruling. The figure includes the penalty points,
    // and the brackets behind it say how many they are.
    EXPECT_EQ(spalte(16, 69, 2), "14");
    EXPECT_EQ(spalte(16, 72, 3), "(4)");
    EXPECT_EQ(zeilen[54].trimmed(), "Die Fair Play Wertung enth\xE4lt die Anzahl Strafpunkte aus einem");
    EXPECT_EQ(zeilen[57].trimmed(), "Berechnung der Fair Play Werte:");
    EXPECT_EQ(zeilen[59].left(74), QByteArray(74, '_'));
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/karten_mannschaft.txt"), text);

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    // The third argument chooses the note to print. With the ruling InfoArt() is "Strafpunkte",
    // which brings the explanation of the brackets.
    BaueSaisonKartenMannschaftReport(bericht, r, r.InfoArt());
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const report::ReportSeite& seite = dok.seite(1);
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Saison Mannschaft Karten Überblick, sortiert nach Fair Play Tabelle")));
    // The printout differs in wording from the text file: blanks inside the brackets, and
    // "Tabelle" in the title where the file has "Wertung*".
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("( 4 )")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("Pl.  Mannschaft  ")));
    EXPECT_TRUE(seite.enthaelt(
        QStringLiteral("Die Fair Play Wertung enthält die Anzahl Strafpunkte aus einem Sportgerichtsurteil in Klammern.")));
    EXPECT_TRUE(seite.enthaelt(QStringLiteral("14")));

    r.Sortiere(SaisonKartenMannschaft::NachGelbRot);
    report::Report zweiter(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    // An empty kind leaves the explanation out although the same result still contains the ruling.
    BaueSaisonKartenMannschaftReport(zweiter, r, QString());
    const report::ReportDokument ohne = zweiter.erstelle();
    EXPECT_TRUE(ohne.seite(1).enthaelt(
        QStringLiteral("Saison Mannschaft Karten Überblick, sortiert nach Gelbe-Rote Karten")));
    EXPECT_FALSE(ohne.seite(1).enthaelt(
        QStringLiteral("Die Fair Play Wertung enthält die Anzahl Strafpunkte aus einem Sportgerichtsurteil in Klammern.")));
}

TEST_F(SaisonKartenMannschaftTest, TheRoundNoteGivesWayToThePenaltyPoints) {
    // Replaces the league made in SetUp; from here on verein(), name(), entferne() and rechne()
    // work on this one. Both leagues lie in the same directory.
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011", .abstiegsrundeExt = "012"});
    const QString rundenText = QStringLiteral(
        "Die angezeigten Statistikdaten beinhalten die Daten der Hauptrunde, sowie die Auf- und Abstiegsrunde der "
        "2. Bundesliga Nord.");
    fixtur::SaisonFixtur s(liga.datenPfad, "1991/92", "010");
    s.kader('A', verein(0), 1, Zaehler{.gelb = 1});
    s.schreibe();
    // Without a rulings file there are no penalty points, so the place of the note is free for the
    // text on the rounds.
    entferne('G');
    {
        const SaisonKartenMannschaft r = rechne();
        EXPECT_EQ(r.InfoArt(), QStringLiteral("AufAbstiegsrunde"));
        EXPECT_EQ(r.InfoText(), rundenText);
        EXPECT_EQ(r.Hinweis(), rundenText);
        const QByteArray text = exportiere(r);
        const QList<QByteArray> zeilen = text.split('\n');
        // The note is broken after 67 characters, its first part starting in column 6 and the rest
        // in column 7 of the next line.
        EXPECT_EQ(zeilen[4].mid(5, 67), rundenText.left(67).toLatin1());
        EXPECT_EQ(zeilen[5].mid(6).trimmed(), rundenText.mid(67).trimmed().toLatin1());
        EXPECT_EQ(zeilen[7].mid(5, 65), QByteArray(65, '-')) << "the box moves down to line 8";
        report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
        BaueSaisonKartenMannschaftReport(bericht, r, r.InfoArt());
        EXPECT_TRUE(bericht.erstelle().seite(1).enthaelt(rundenText));
    }
    // The fixture still holds the squad entry, so writing again gives the same squads and a ruling
    // on top.
    s.urteil({.art = 10, .spieltag = 3, .verein1 = verein(0), .strafpunkte = 12});
    s.schreibe();
    const SaisonKartenMannschaft r = rechne();
    EXPECT_EQ(r.InfoArt(), QStringLiteral("Strafpunkte"));
    // "12 Pkt " is seven characters long, which leaves five of the name. Unlike the one-digit 4 in
    // the first test, the 12 has no blank before it.
    EXPECT_EQ(r.InfoText().left(12), QStringLiteral("12 Pkt ") + name(0).left(5));
    EXPECT_TRUE(r.Hinweis().isEmpty());
    const QList<QByteArray> zeilen = exportiere(r).split('\n');
    EXPECT_EQ(zeilen[5].mid(5, 65), QByteArray(65, '-')) << "no round text, the box on line 6";
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSaisonKartenMannschaftReport(bericht, r, r.InfoArt());
    EXPECT_FALSE(bericht.erstelle().seite(1).enthaelt(rundenText));
}

TEST_F(SaisonKartenMannschaftTest, TheOpenSeasonsClubsAlsoBesideALeagueOfTheFamilyListedFirst) {
    // A league that uses the open league's club file and directory and sorts before it by its
    // extension: the open season's clubs are listed with their cards, not that league's; its
    // rounds of the split season take the main round's clubs.
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 12, .seed = 9, .ersteSaison = 1991,
                                          .ligaName = "2. Bundesliga Nord", .ligaExt = "010", .details = false,
                                          .aufstiegsrundeExt = "011"});
    // Extension 002 sorts before 010, while stammExt and datenVerzeichnisVon point this league to
    // the club file and directory of 010.
    const TestLiga::Daten andere = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .ersteSaison = 1991, .ligaName = "Kreisliga",
                     .ligaExt = "002", .details = false, .stammExt = "010", .datenVerzeichnisVon = "010"});
    fixtur::SaisonFixtur(liga.datenPfad, "1991/92", "010").kader('A', verein(0), 1, Zaehler{.gelb = 2}).schreibe();
    // Seven yellow cards against the open league's two: mixing up the leagues would show in the
    // total as 7 or 9.
    fixtur::SaisonFixtur(andere.datenPfad, "1991/92", "002")
        .kader('A', andere.vereine[0], 2, Zaehler{.gelb = 7})
        .schreibe();
    // Runs once with the main round open and once with its promotion round. rechne() can't be
    // used, as it opens liga.ligaName.
    for (const std::string& offen : {liga.ligaName, liga.runden[0].ligaName}) {
        SCOPED_TRACE(offen);
        ASSERT_TRUE(OeffneSaison(offen, "1991/92"));
        SaisonKartenMannschaft r;
        {
            // The inner block ends the guard right after the calculation, so the checks below run
            // without it.
            const KontextWache wache;
            r.BerechneStatistik();
        }
        // Twelve clubs, not the four of the other league and not sixteen from both.
        ASSERT_EQ(r.Zeilenanzahl(), 12);
        ASSERT_NE(zeile(r, verein(0)), nullptr);
        EXPECT_EQ(zeile(r, verein(0))->Gelb, 2);
        EXPECT_EQ(r.SummeGelb(), 2);
        // The note names the main round's league even when the promotion round is the one that is
        // open.
        EXPECT_TRUE(r.InfoText().endsWith(QStringLiteral("der 2. Bundesliga Nord.")));
    }
}

}  // namespace
