// A club renamed twice that then takes back its first name is one club: every view that names,
// marks or groups clubs by season shows the name the club had in that season and takes the club
// as one under all its names. The league is generated with the club's three records as the
// name-change dialog leaves them (the first record takes its name back without the flag, as its
// successor is the second record), and each view is checked against a walk of the club file's
// records read byte by byte here, not through the program's lookups.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "clubs/ErgebnisChronik.h"
#include "clubs/GlobaleSuche.h"
#include "clubs/LigaSaisongrafik.h"
#include "clubs/SaisonUeberblick.h"
#include "coaches/TrainerGegenVerein.h"
#include "coaches/VereinsTrainerChronik.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TNationaleChampionClass.h"
#include "core/TUEFA_WettbewerbClass.h"
#include "core/VereinsLookups.h"
#include "history/LigaHoechstenSiege.h"
#include "history/LigaMeistenSaisonTore.h"
#include "history/LigaSiegesserien.h"
#include "history/LigaTorschuetzenkoenige.h"
#include "history/VereinsHistorie.h"
#include "players/SpielerChronik.h"
#include "referees/SchiedsrichterVereinEinsatz.h"
#include "results/Kreuztabelle.h"
#include "results/TabellenVergleich.h"
#include "seasonextras/Champions.h"
#include "seasonextras/VereinsTeilnahmen.h"
#include "results/EwigeTabelle.h"
#include "shell/SaisonVerwaltung.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// One record of the club file as its bytes hold it: number +0, name +2 (length byte, text),
// predecessor +50, successor +52, season of the name +54 (length byte, text).
struct Satz {
    std::uint16_t nummer = 0;
    QString name;
    std::uint16_t vorgaenger = 0;
    // 0 means no successor and ends the walk in Namensfolge.
    std::uint16_t nachfolger = 0;
    // Kept as plain bytes, so it compares directly with the season names of the generated league.
    std::string saison;
};

// Low byte first: the bytes 2C 01 give 300. Each byte goes through uint8_t before widening,
// because a signed char from 80 hex up would otherwise fill the high bits with ones.
std::uint16_t wort(const QByteArray& b, qsizetype p) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[p]) | static_cast<std::uint8_t>(b[p + 1]) << 8);
}

// Reads a length byte and the text behind it. The length is cut to the capacity of the field, so a
// length byte of 40 in a field of 30 yields 30 characters and never runs into the next field. The
// bytes are returned unconverted; the caller turns names into a QString.
std::string text(const QByteArray& b, qsizetype p, int kapazitaet) {
    const int laenge = std::min<int>(static_cast<std::uint8_t>(b[p]), kapazitaet);
    return std::string(b.constData() + p + 1, static_cast<std::size_t>(laenge));
}

// Steps through the file in records of 120 bytes and keys them by club number. A tail shorter than
// a record is ignored: 250 bytes give the records at 0 and 120. Records without a name are left
// out, and if a number occurs twice, emplace keeps the first one.
std::map<std::uint16_t, Satz> leseVereinsdatei(const QString& pfad) {
    const QByteArray b = leseDateiBytes(pfad);
    std::map<std::uint16_t, Satz> saetze;
    for (qsizetype p = 0; p + 120 <= b.size(); p += 120) {
        Satz s;
        s.nummer = wort(b, p);
        s.name = cp1252::zuQString(text(b, p + 2, 30));
        s.vorgaenger = wort(b, p + 50);
        s.nachfolger = wort(b, p + 52);
        s.saison = text(b, p + 54, 7);
        if (!s.name.isEmpty()) saetze.emplace(s.nummer, s);
    }
    return saetze;
}

// The club under its names, walked from its first record along the successor links: each link
// names the record whose name applies from that record's season on. The walk ends back at the
// first record or at a club without successor.
struct Namensfolge {
    struct Name {
        std::string ab;  // empty for the first
        std::uint16_t nummer;
        QString name;
    };
    // In the order of the walk, which in() relies on. A record the walk comes back to stands here
    // twice.
    std::vector<Name> namen;

    // The first record must exist, as at() throws otherwise. Its entry gets an empty season
    // instead of the one in the record, because that season belongs to the later return to the
    // name and is only added when the walk arrives there again.
    Namensfolge(const std::map<std::uint16_t, Satz>& saetze, std::uint16_t erster) {
        namen.push_back({{}, erster, saetze.at(erster).name});
        std::uint16_t k = saetze.at(erster).nachfolger;
        std::set<std::uint16_t> gesehen{erster};
        while (k != 0 && saetze.count(k)) {
            const Satz& s = saetze.at(k);
            namen.push_back({s.saison, s.nummer, s.name});
            // Checked after the push, so the return to the first record still becomes an entry of
            // its own: A, B, C, A gives four names, then the walk stops. Without the check a
            // closed chain would run forever.
            if (!gesehen.insert(k).second) break;
            k = s.nachfolger;
        }
    }
    // Takes the last name whose starting season is not after the given one. This needs the names
    // in rising order of season and season texts that sort by time. With names starting in 1993,
    // 1995 and 1997, a season of 1996 gets the one from 1995, and a season of 1992 gets the first
    // name.
    const Name& in(const std::string& saison) const {
        const Name* gilt = &namen.front();
        for (const Name& n : namen) {
            if (!n.ab.empty() && n.ab <= saison) gilt = &n;
        }
        return *gilt;
    }
    std::uint16_t nummer(const std::string& saison) const { return in(saison).nummer; }
    QString name(const std::string& saison) const { return in(saison).name; }
    // A set, so the first record counts once although it appears at both ends: four names give
    // three numbers.
    std::set<std::uint16_t> nummern() const {
        std::set<std::uint16_t> n;
        for (const Name& x : namen) n.insert(x.nummer);
        return n;
    }
};

// The league is generated once and shared by the tests of the suite, while the program's global
// state is loaded before each test and cleared after it. A test that changed the league's files
// would therefore affect the tests that follow.
class VereinUnterAllenNamen : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        verzeichnis_ = new QTemporaryDir;
        liga_ = new TestLiga::Daten(TestLiga::erzeuge(
            verzeichnis_->path(), {.saisons = 8, .vereine = 6, .seed = 31, .meister = true, .namensaenderung = 3,
                                   .zweiteNamensaenderung = 5, .rueckbenennung = 7, .europapokal = true}));
        SchliesseSaison();
    }
    // Deleting the QTemporaryDir removes the generated files from disk. The base path is reset as
    // well, so that later suites do not keep pointing at a folder that is gone.
    static void TearDownTestSuite() {
        delete liga_;
        delete verzeichnis_;
        SetzeBasisPfad(QString());
    }

    // Points the program at the generated league, loads it, then builds the expected names
    // straight from the club file. The last season is left open; tests that need another one open
    // it themselves. A failed assertion here keeps the test body from running.
    void SetUp() override {
        SetzeBasisPfad(verzeichnis_->path());
        ASSERT_TRUE(LadeLigaDat());
        saetze = leseVereinsdatei(liga().datenPfad + QStringLiteral("Mannschaft.") + QString::fromStdString(liga().ligaExt));
        erster = liga().namensaenderung.alt;
        folge = std::make_unique<Namensfolge>(saetze, erster);
        ASSERT_EQ(folge->namen.size(), 4u) << "three changes of name, the last back to the first";
        oeffne(liga().saisons.back());
    }
    // The league list goes back to a single empty element with a count of 0, so that nothing of
    // this league is carried into the next test.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
    }

    static const TestLiga::Daten& liga() { return *liga_; }
    // A failed assertion returns from this helper only. In SetUp that still prevents the test body
    // from running, but a test that calls it directly goes on after the failure.
    static void oeffne(const std::string& saison) { ASSERT_TRUE(OeffneSaison(liga().ligaName, saison)); }
    const std::vector<std::string>& saisons() const { return liga().saisons; }
    // True for each number the club has ever had, whichever season is looked at. Whether it is the
    // right number for a season has to be checked separately with nummer().
    bool istDerVerein(std::uint16_t nummer) const { return folge->nummern().count(nummer) != 0; }
    // The seasons in which the club's name differs from the season before.
    std::set<std::string> umbenennungen() const {
        std::set<std::string> s;
        // Starts at the second season, since the first has none before it. Names are compared, not
        // numbers, and the return to the first name counts as a change too.
        for (std::size_t i = 1; i < saisons().size(); ++i) {
            if (folge->name(saisons()[i]) != folge->name(saisons()[i - 1])) s.insert(saisons()[i]);
        }
        return s;
    }
    // The entry of the club in a list of clubs under their current names; fails unless exactly one.
    static int eintragDesVereins(const QStringList& liste, const QString& name) {
        // Gives -1 if the club is missing and -2 if it is listed more than once. Callers that want
        // exactly one entry test for >= 0, which rejects both; those that want a former name
        // absent test for -1, so a duplicate fails there too.
        int gefunden = -1;
        for (int i = 0; i < liste.size(); ++i) {
            // Only the part before the bracket is compared, because an entry can carry more text
            // after the name.
            if (NameVorKlammer(liste[i]) != name) continue;
            if (gefunden >= 0) return -2;
            gefunden = i;
        }
        return gefunden;
    }
    QString heutigerName() const { return folge->name(saisons().back()); }

    std::map<std::uint16_t, Satz> saetze;
    // The record with the club's first name. As the club took that name back, this is also the
    // number of today's club that the views are expected to return.
    std::uint16_t erster = 0;
    std::unique_ptr<Namensfolge> folge;

    static inline QTemporaryDir* verzeichnis_ = nullptr;
    static inline TestLiga::Daten* liga_ = nullptr;
};

TEST_F(VereinUnterAllenNamen, TheClubFileHoldsTheNamesOfTheSeasons) {
    // The walk itself, on the seasons the generator wrote.
    for (std::size_t i = 0; i < saisons().size(); ++i) {
        // The generator keeps the club at the front of each season's clubs, which gives a second
        // source for the number and so tests the walk before the other tests build on it.
        EXPECT_EQ(folge->nummer(saisons()[i]), liga().saisonInhalte[i].vereine.front()) << saisons()[i];
    }
    // Four names in a row make three changes. This also shows that each change falls between two
    // generated seasons, so the later tests really meet all of them.
    EXPECT_EQ(umbenennungen().size(), 3u);
    EXPECT_EQ(heutigerName().toStdString(), folge->name(saisons().front()).toStdString());
}

TEST_F(VereinUnterAllenNamen, EachSeasonFindsTheNumberOfItsNameAndTodaysClub) {
    for (const std::uint16_t nummer : folge->nummern()) {
        // A former number and the current one must both lead to the first record, since the chain
        // of successors closes there.
        EXPECT_EQ(AktuelleVereinsNummer(nummer), erster) << nummer;
        for (const std::string& s : saisons()) {
            // Each number is tried with each season, so the lookup has to work backwards and
            // forwards in time: a later number asked for an early season must give the early
            // number.
            EXPECT_EQ(VereinsNummerZurSaison(s, nummer), folge->nummer(s)) << nummer << " " << s;
        }
    }
    for (const std::string& s : saisons()) {
        EXPECT_EQ(HeutigerVerein(s, folge->nummer(s)), erster) << s;
    }
    std::set<std::uint16_t> bisher;
    // Collected in a set, so neither order nor repetition in the program's list matters, only
    // which numbers it holds.
    for (const std::uint16_t n : VereinsNummernBisher(erster)) bisher.insert(n);
    EXPECT_EQ(bisher, folge->nummern());
}

TEST_F(VereinUnterAllenNamen, ClubListsOfTodayListTheClubOnceUnderItsCurrentName) {
    const struct {
        const char* liste;
        QStringList eintraege;
    } listen[] = {
        {"clubs with their former names", AktuelleVereineMitNamenskette()},
        {"player chronicle", SpielerChronik::VereinsListe()},
        {"coach chronicle", VereinsTrainerChronik::VereinsListe()},
        {"coach against a club", TrainerGegenVerein::Vereinsliste()},
        {"club histories", VereinsHistorieVereine()},
        {"clubs of a new season", WaehlbareVereine({})},
    };
    for (const auto& l : listen) {
        EXPECT_GE(eintragDesVereins(l.eintraege, heutigerName()), 0) << l.liste << ": " << l.eintraege.join(u'|').toStdString();
        for (const auto& n : folge->namen) {
            // Skipped by name and not by position, as the current name stands both first and last
            // in the walk.
            if (n.name == heutigerName()) continue;
            EXPECT_EQ(eintragDesVereins(l.eintraege, n.name), -1) << l.liste << ": a former name listed as a club";
        }
    }
}

TEST_F(VereinUnterAllenNamen, SeasonOverviewNamesEverySeasonAndMarksEachChange) {
    const KontextWache wache;
    const QStringList liste = AktuelleVereineMitNamenskette();
    const int eintrag = eintragDesVereins(liste, heutigerName());
    ASSERT_GE(eintrag, 0);
    TSaisonUeberblick ueberblick;
    ueberblick.NeuerVerein(VereinsNummerVonName(NameVorKlammer(liste[eintrag])), liste[eintrag]);
    ueberblick.LadeSaisonsDerLiga();
    ueberblick.LadeSaisonsAndererLigen();
    std::vector<TVereinsSaisonZeile>& zeilen = ueberblick.Zeilen;
    // Ascending order puts row i beside season i of the generated league in the checks below.
    SortiereSaisons(zeilen, false);
    MarkiereUmbenennungen(zeilen);
    // Has to stop the test on a mismatch, because the loop uses the row index on the list of
    // seasons as well.
    ASSERT_EQ(zeilen.size(), saisons().size());
    const std::set<std::string> geaendert = umbenennungen();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const std::string s = zeilen[i].Saison.toStdString();
        EXPECT_EQ(s, saisons()[i]);
        EXPECT_EQ(zeilen[i].VereinsName.toStdString(), folge->name(s).toStdString()) << s;
        EXPECT_EQ(zeilen[i].VereinsNummer, folge->nummer(s)) << s;
        // The mark belongs to the season in which the new name first applies, not to the last one
        // under the old name. The return to the first name is marked like the other two changes.
        EXPECT_EQ(zeilen[i].Umbenannt, geaendert.count(s) ? 1 : 0) << s;
        EXPECT_GT(zeilen[i].Spiele, 0) << s;
    }
    // The text must stay with the same season in both directions. A view that simply compared each
    // row with the one above it would move the mark to the wrong season when descending.
    for (const bool absteigend : {true, false}) {
        SortiereSaisons(zeilen, absteigend);
        for (const TVereinsSaisonZeile& z : GezeigteSaisonZeilen(zeilen, false, absteigend)) {
            const std::string s = z.Saison.toStdString();
            const QString marke = geaendert.count(s) ? QStringLiteral("Umbenannt in ") + folge->name(s) : QString();
            EXPECT_EQ(z.Namenshistorie.toStdString(), marke.toStdString()) << s << (absteigend ? " descending" : " ascending");
        }
    }
    // The league-history chart of the same rows: a bar in every season.
    SortiereSaisons(zeilen, false);
    const TLigaGrafik grafik = BerechneEbenen(zeilen, false, LigaControl.LigaName.q(), heutigerName());
    int bekannt = 0;
    for (const TGrafikSaison& g : grafik.Saisons) bekannt += g.Unbekannt == 0 ? 1 : 0;
    EXPECT_EQ(bekannt, static_cast<int>(saisons().size()));
}

TEST_F(VereinUnterAllenNamen, AllTimeTableCountsEverySeasonInOneRowUnderTodaysName) {
    const KontextWache wache;
    const EwigeTabellenStand stand = BerechneEwigeTabelle(Tabellenart::Standard);
    int zeilenMitSpielen = 0;
    for (const TEwigeZeile& z : stand.Zeilen) {
        // Rows without matches are passed over: a former number may have a row as long as no
        // matches are counted in it.
        if (!istDerVerein(z.Zeile.VereinsNummer) || z.Zeile.Spiele == 0) continue;
        ++zeilenMitSpielen;
        EXPECT_EQ(z.Zeile.VereinsNummer, erster);
        EXPECT_EQ(z.Jahre, static_cast<int>(saisons().size()));
        EXPECT_EQ(z.Zeile.Name.q().toStdString(), heutigerName().toStdString());
    }
    // More than one such row would mean that the club's seasons were split between its names.
    EXPECT_EQ(zeilenMitSpielen, 1);
}

TEST_F(VereinUnterAllenNamen, PresetChoicesFindTheClubUnderEachOfItsNames) {
    const QStringList liste = AktuelleVereineMitNamenskette();
    const int eintrag = eintragDesVereins(liste, heutigerName());
    ASSERT_GE(eintrag, 0);
    for (const auto& n : folge->namen) {
        // Looked up once by name and once by number. A former name has no entry of its own, so it
        // must lead to the entry of today's club.
        EXPECT_EQ(EintragDerVorgabe(liste, n.name), eintrag) << n.name.toStdString();
        EXPECT_EQ(VereinsTrainerChronik::VorgabeIndex(liste, n.nummer), eintrag) << n.nummer;
    }
}

TEST_F(VereinUnterAllenNamen, ResultChronicleNamesTheClubAsItWasCalledInEachSeason) {
    const KontextWache wache;
    const std::uint16_t gegner = liga().vereine[1];
    TErgebnisChronik chronik;
    chronik.SetzeVereine(erster, gegner);
    ASSERT_TRUE(chronik.Suche(false));
    std::map<std::string, int> spieleJeSaison;
    for (const TChronikZeile& z : chronik.Zeilen) {
        const std::string s = z.Saison.toStdString();
        ++spieleJeSaison[s];
        // The search was started with the first record's number, yet each row must carry the
        // number that was valid in its season.
        EXPECT_EQ(z.Verein1, folge->nummer(s)) << s;
        // The club can be on either side of the match, so its name is taken from the side that
        // holds its number.
        const QString name = z.Spiel.HeimVerein == z.Verein1 ? z.HeimName : z.GastName;
        EXPECT_EQ(name.toStdString(), folge->name(s).toStdString()) << s;
    }
    // Two clubs meet home and away, hence two matches a season. A season missing from the
    // chronicle is created here with 0 and fails, instead of going unnoticed.
    for (const std::string& s : saisons()) EXPECT_EQ(spieleJeSaison[s], 2) << s;
}

// The club's matches season by season, from the generator's record of them, under the number
// the walk gives for the season.
struct Ausgang {
    std::string saison;
    int spieltag;
    int eigene;
    int andere;
};

// Works out the club's results from the generator's matches and takes the longest runs and the
// number of wins from them. The program's views for one club and for the whole league must then
// arrive at the same figures across all changes of name.
TEST_F(VereinUnterAllenNamen, StreaksAndHighestWinsFollowTheClubThroughItsNames) {
    std::vector<Ausgang> spiele;
    for (const TestLiga::Spiel& sp : liga().spiele) {
        // The number is fetched for each match, as the club plays under different numbers in
        // different seasons.
        const std::uint16_t v = folge->nummer(sp.saison);
        if (sp.spielstatus != 1 || (sp.heim != v && sp.gast != v)) continue;
        spiele.push_back({sp.saison, sp.spieltag, sp.heim == v ? sp.heimTore : sp.gastTore,
                          sp.heim == v ? sp.gastTore : sp.heimTore});
    }
    // Ordered by season and then by matchday, so that a run can continue from the end of one
    // season into the next, even across a change of name.
    std::stable_sort(spiele.begin(), spiele.end(), [](const Ausgang& a, const Ausgang& b) {
        return a.saison != b.saison ? a.saison < b.saison : a.spieltag < b.spieltag;
    });
    // Six clubs leave five opponents, each met twice: 10 matches a season.
    ASSERT_EQ(spiele.size(), saisons().size() * 10);
    // Counts the current run and keeps the longest. A draw ends a run of wins as well as a run of
    // defeats: win, win, draw, win gives 2.
    const auto laengste = [&spiele](bool siege) {
        int lauf = 0;
        int beste = 0;
        for (const Ausgang& a : spiele) {
            lauf = (siege ? a.eigene > a.andere : a.eigene < a.andere) ? lauf + 1 : 0;
            beste = std::max(beste, lauf);
        }
        return beste;
    };
    const KontextWache wache;
    for (const int modus : {SerienModus::Siege, SerienModus::Niederlagen}) {
        const int erwartet = laengste(modus == SerienModus::Siege);
        LigaSiegesserieVerein verein;
        // The mode across seasons is needed because the expected run is not broken at the end of a
        // season either.
        verein.Berechne(erster, modus, SerienModus::Uebergreifend);
        int laengsteDesVereins = 0;
        for (const TVereinsSerie& s : verein.Serien()) laengsteDesVereins = std::max<int>(laengsteDesVereins, s.Laenge);
        // The view lists runs only from its minimum length on. If the longest run is shorter, no
        // run may be listed, and the maximum stays 0.
        EXPECT_EQ(laengsteDesVereins, erwartet >= LigaSiegesserieVerein::Mindestlaenge ? erwartet : 0) << modus;

        LigaSiegesserien ligaweit;
        ligaweit.Berechne(modus, SerienModus::Uebergreifend);
        int laengsteInDerLiga = 0;
        for (const TLigaSerie& s : ligaweit.Serien()) {
            // A run may start under one number and end under another. It is checked against the
            // season of its first match, so it keeps the older number when it crosses a change of
            // name.
            if (!istDerVerein(s.VereinsNummer)) continue;
            EXPECT_EQ(s.VereinsNummer, folge->nummer(s.StartSaison.str())) << "named as in its first match";
            laengsteInDerLiga = std::max<int>(laengsteInDerLiga, s.Laenge);
        }
        EXPECT_EQ(laengsteInDerLiga, erwartet >= LigaSiegesserien::Mindestlaenge ? erwartet : 0) << modus;
    }

    LigaHoechstenSiege siege;
    siege.BerechneVerein(erster, SiegeModus::Siege);
    int gewonnen = 0;
    for (const Ausgang& a : spiele) gewonnen += a.eigene > a.andere ? 1 : 0;
    // Each win must be listed, whatever its margin, so the number of rows equals the number of
    // wins counted above.
    EXPECT_EQ(static_cast<int>(siege.Zeilen().size()), gewonnen);
    for (const THoechsterSieg& z : siege.Zeilen()) {
        const std::uint16_t v = folge->nummer(z.Saison.str());
        EXPECT_TRUE(z.HeimVerein == v || z.GastVerein == v) << z.Saison.str();
    }
}

TEST_F(VereinUnterAllenNamen, SeasonRecordsNameTheClubAsItWasCalledThen) {
    const KontextWache wache;
    LigaMeistenSaisonTore tore;
    tore.BerechneStatistik();
    for (const TMeistenSaisonToreZeile& z : tore.Zeilen()) {
        // Rows of other clubs are of no interest here; those of the club must show the number and
        // name of the row's own season, not today's.
        if (!istDerVerein(z.VereinsNummer)) continue;
        EXPECT_EQ(z.VereinsNummer, folge->nummer(z.Saison.str())) << z.Saison.str();
        EXPECT_EQ(z.VereinsName.toStdString(), folge->name(z.Saison.str()).toStdString()) << z.Saison.str();
    }
    // The club's goals season by season, against the generator's matches.
    VereinsToreHistorie historie;
    const QStringList liste = AktuelleVereineMitNamenskette();
    const int eintrag = eintragDesVereins(liste, heutigerName());
    ASSERT_GE(eintrag, 0);
    historie.BerechneStatistik(VereinVonText(liste[eintrag]), liste[eintrag]);
    std::map<std::string, int> erwartet;
    for (const TestLiga::Spiel& sp : liga().spiele) {
        const std::uint16_t v = folge->nummer(sp.saison);
        // Adds up the club's own goals, home or away. A season with matches but no goals still
        // gets an entry of 0, so the comparison of the maps also requires the view to have a row
        // for it.
        if (sp.spielstatus == 1 && (sp.heim == v || sp.gast == v)) erwartet[sp.saison] += sp.heim == v ? sp.heimTore : sp.gastTore;
    }
    std::map<std::string, int> gefunden;
    for (const TVereinToreZeile& z : historie.LigaZeilen()) gefunden[z.Saison.str()] += z.Tore;
    EXPECT_EQ(gefunden, erwartet);
}

TEST_F(VereinUnterAllenNamen, ChroniclesOfPlayersAndCoachesCoverEverySeason) {
    const QStringList liste = AktuelleVereineMitNamenskette();
    const int eintrag = eintragDesVereins(liste, heutigerName());
    ASSERT_GE(eintrag, 0);
    SpielerChronik spieler;
    spieler.Ermittle(liste[eintrag]);
    // The season text begins with its first year, which takes up four characters.
    const QString erstesJahr = QString::fromStdString(saisons().front()).left(4);
    const QString letztesJahr = SpielerChronik::SaisonJahre(QString::fromStdString(saisons().back())).second;
    std::set<std::uint16_t> gefunden;
    for (const TSpielerChronikZeile& z : spieler.Chronik()) {
        gefunden.insert(z.SpielerNummer);
        // Each player of the club is expected to span all generated seasons. A chronicle that
        // followed only one of the club's numbers would start too late or end too early.
        EXPECT_EQ(z.LigaErstesJahr.toStdString(), erstesJahr.toStdString()) << z.Nachname.toStdString();
        EXPECT_EQ(z.LigaLetztesJahr.toStdString(), letztesJahr.toStdString()) << z.Nachname.toStdString();
    }
    const std::vector<std::uint16_t>& kader = liga().spielerDesVereins.at(erster);
    // Compared as sets, so a player with several rows counts once; a missing or an additional
    // player still fails.
    EXPECT_EQ(gefunden, std::set<std::uint16_t>(kader.begin(), kader.end()));

    VereinsTrainerChronik trainer;
    trainer.Ermittle(liste[eintrag]);
    std::set<std::string> trainerSaisons;
    for (const TTrainerChronikZeile& z : trainer.Zeilen()) trainerSaisons.insert(z.Saison.toStdString());
    // Only the seasons covered are compared, not which coach or how many coaches a season had.
    EXPECT_EQ(trainerSaisons, std::set<std::string>(saisons().begin(), saisons().end()));
}

TEST_F(VereinUnterAllenNamen, ChampionsAndEuropeanCompetitionsNameTheClubOfTheirSeason) {
    // A title of a year names the club as it was called in the season that ends in that year.
    const auto saisonDesJahres = [this](const QString& jahr) {
        // Picks the season whose second year is the given one. If there is none, the result is an
        // empty string, which the caller has to rule out.
        for (const std::string& s : saisons()) {
            if (SpielerChronik::SaisonJahre(QString::fromStdString(s)).second == jahr) return s;
        }
        return std::string();
    };
    TNationaleChampion store(liga().ligaExt, liga().datenPfad);
    for (const TChampionEintrag& e : LadeEintraege(store, 'M')) {
        if (!istDerVerein(e.Verein)) continue;
        const std::string s = saisonDesJahres(e.Jahr.q());
        // With an empty season the walk would silently give the club's first name, and the
        // comparisons below would then test the wrong thing.
        ASSERT_FALSE(s.empty()) << e.Jahr.str();
        EXPECT_EQ(e.Verein, folge->nummer(s)) << s;
        EXPECT_EQ(e.Name.q().toStdString(), folge->name(s).toStdString()) << s;
    }
    // Every participation of the club, under the number of its season, and nothing else.
    std::vector<std::string> erwartet;
    for (const std::string& s : saisons()) {
        TUEFA_Wettbewerb wettbewerbe(s, liga().ligaExt, liga().datenPfad);
        // Entries are numbered from 1. The season is added once for each entry of the club, so two
        // participations in one season are expected twice.
        for (std::uint8_t i = 1; i <= wettbewerbe.Anzahl(); ++i) {
            if (wettbewerbe.Eintrag(i).Verein == folge->nummer(s)) erwartet.push_back(s);
        }
    }
    const KontextWache wache;
    std::vector<std::string> gefunden;
    for (const TVereinsTeilnahme& t : SammleVereinsTeilnahmen(erster)) {
        gefunden.push_back(t.Saison.toStdString());
        EXPECT_EQ(t.Teilnahme.Verein, folge->nummer(t.Saison.toStdString()));
    }
    // Without a participation both lists would be empty and the comparison below would pass
    // without having tested anything.
    EXPECT_FALSE(erwartet.empty()) << "the generated league has participations of the club";
    // Compared as lists: the program must return the participations in the order of the seasons
    // and with the same number in each.
    EXPECT_EQ(gefunden, erwartet);
}

TEST_F(VereinUnterAllenNamen, ClubSearchListsEachNameWithTheLastSeasonItWasBorne) {
    // The place every name of the club ends with.
    const auto muster = SuchmusterAus(QStringLiteral("*") + heutigerName().section(u' ', -1) + QStringLiteral("*"), false);
    ASSERT_TRUE(muster);
    std::map<std::uint16_t, std::string> letzte;
    for (const TVereinsTreffer& t : SucheVereine(*muster)) {
        if (istDerVerein(t.VereinsNummer)) letzte[t.VereinsNummer] = t.LetzteSaison.toStdString();
    }
    std::map<std::uint16_t, std::string> erwartet;
    // The seasons run forward, so a later one overwrites an earlier one and the last season under
    // each number remains. The first record ends up with the latest season of all, since the club
    // bears that name again.
    for (const std::string& s : saisons()) erwartet[folge->nummer(s)] = s;
    EXPECT_EQ(letzte, erwartet);
}

TEST_F(VereinUnterAllenNamen, SeasonComparisonAndRefereesFollowTheClubIntoEverySeason) {
    {
        TLigaSaisonList liste(LigaControl);
        liste.Suchen(QStringLiteral("*C."));
        // Asked with today's number, the list must still give one season for each generated one,
        // including those played under the other two numbers.
        EXPECT_EQ(SaisonsDesVereins(liste, erster).size(), saisons().size());
    }
    const QStringList liste = AktuelleVereineMitNamenskette();
    const int eintrag = eintragDesVereins(liste, heutigerName());
    ASSERT_GE(eintrag, 0);
    SchiedsrichterVereinEinsatz einsatz;
    einsatz.SetzeVerein(liste[eintrag]);
    einsatz.ErmittleEinsaetze();
    int spiele = 0;
    // Summed over all rows, so the total is right only if each match is counted exactly once.
    for (const TVereinEinsatzZeile& z : einsatz.Gesammelt()) spiele += z.Spiele;
    EXPECT_EQ(spiele, static_cast<int>(saisons().size()) * 10) << "every match of the club under each of its names";
}

TEST_F(VereinUnterAllenNamen, ViewsOfAnOpenSeasonNameTheClubOfThatSeason) {
    for (const std::string& s : saisons()) {
        // Replaces the season opened by SetUp or by the previous pass, so that the name lists
        // below are built for this one.
        oeffne(s);
        const QStringList vereine = SaisonVereinsnamen();
        EXPECT_TRUE(vereine.contains(folge->name(s))) << s;
        Kreuztabelle kreuz;
        kreuz.BerechneMatrix();
        QStringList namen;
        // The rows of the cross table are numbered from 1.
        for (int i = 1; i <= kreuz.Anzahl(); ++i) namen << kreuz.HoleZeile(i).Name;
        EXPECT_TRUE(namen.contains(folge->name(s))) << s;
        for (const auto& n : folge->namen) {
            // Compared by name, because the first name occurs twice in the walk and must not be
            // rejected in the seasons that carry it. The names of all other periods must be absent
            // from the table.
            if (n.name != folge->name(s)) {
                EXPECT_FALSE(namen.contains(n.name)) << s;
            }
        }
    }
}

}  // namespace
