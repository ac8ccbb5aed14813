// Saving and deleting match details with the statistics upkeep, on a generated season: the
// derived statistics built match by match through the saving sequence must agree with every
// other way of reaching the same details.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "SpielDetailBau.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/DatumRoutinen.h"
#include "core/KaderDatei.h"
#include "core/KaderStatistik.h"
#include "core/LigaRoutinen.h"
#include "core/PersonenStatistik.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/SpielerSaisonBilanz.h"
#include "core/SpieltagStatistikPflege.h"
#include "core/StatistikZaehler.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpieler.h"
#include "core/TVerwarnungenVereinClass.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// The files the upkeep keeps, and the match files.
struct Dateien {
    // Whole file images held in memory, so they can still be compared after another season has
    // been opened or the directory is gone. dateien() fills the fields by position, so their order
    // here must match the order there.
    QByteArray kader, spieler, schiedsrichter, trainer, statistik, torschuetzen, index, details;
};

// A missing file reads as empty bytes, so a statistics file that does not exist yet compares equal
// to another missing one instead of stopping the test.
QByteArray leseFallsDa(const QString& pfad) { return QFile::exists(pfad) ? leseDateiBytes(pfad) : QByteArray(); }

// Cuts a file image into records of fixed size. A shorter rest at the end is dropped: 25 bytes at
// size 10 give two records. An empty image gives an empty list.
std::vector<QByteArray> saetze(const QByteArray& datei, qsizetype groesse) {
    std::vector<QByteArray> liste;
    for (qsizetype off = 0; off + groesse <= datei.size(); off += groesse) liste.push_back(datei.mid(off, groesse));
    return liste;
}

QByteArray zusammen(const std::vector<QByteArray>& liste) {
    QByteArray b;
    for (const QByteArray& s : liste) b += s;
    return b;
}

// The valid scorer records ("A"), in byte order.
QByteArray gueltigeTorschuetzen(const QByteArray& datei) {
    std::vector<QByteArray> liste;
    for (const QByteArray& s : saetze(datei, 10)) {
        if (s[0] == 'A') liste.push_back(s);
    }
    // Sorting takes the slot out of the comparison: two files that hold the same valid records at
    // different places, or with different deleted records between them, give the same bytes.
    std::sort(liste.begin(), liste.end());
    return zusammen(liste);
}

// Empty when equal, else where the bytes first differ (short enough to read in a failure).
std::string unterschied(const QByteArray& a, const QByteArray& b) {
    if (a == b) return {};
    // When one image is the beginning of the other, i stops at the shorter length, so sizes 10 and
    // 20 with equal starts report byte 10.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
           std::to_string(i);
}

// The spectators are kept beside the detail groups because lade() takes them from the index record
// of the match, not from a detail record.
struct Gespeichert {
    TSpielDetailGruppen details;
    std::int32_t zuschauer;
};

// The details of a match as values, without the chain links, which depend on where the chain
// lies in the file.
QByteArray inhalt(const Gespeichert& g) {
    // Works on a copy, so g keeps its links and can still be saved. The rest is compared as raw
    // bytes, which means that unused entries of a record have to agree as well.
    TSpielDetailGruppen d = g.details;
    for (TDetailDatensatz& s : d.Aufstellungen) s.NaechsterSatz = 0;
    for (TDetailDatensatz& s : d.Auswechslungen) s.NaechsterSatz = 0;
    for (TDetailDatensatz& s : d.Ereignisse) s.NaechsterSatz = 0;
    for (TDetailDatensatz& s : d.BemerkungsZeilen) s.NaechsterSatz = 0;
    // These three groups are single records, so the loop runs over their addresses; a loop over
    // values would clear copies only.
    for (TDetailDatensatz* s : {&d.VerschosseneElfmeter, &d.SpielSchiedsrichter, &d.SpielTrainer}) s->NaechsterSatz = 0;
    return bytesVon(d) + QByteArray::number(g.zuschauer);
}

void erwarteGleicheDetails(const std::map<std::uint16_t, QByteArray>& a, const std::map<std::uint16_t, QByteArray>& b) {
    // The size check ends only this helper, not the calling test. With equal sizes but different
    // match numbers, at() throws, which also fails the test.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [spiel, details] : a) EXPECT_EQ(unterschied(details, b.at(spiel)), "") << "match " << spiel;
}

// Gives each test a generated season in its own temporary directory, opened in the program's
// global state. lade() and the functions under test share the globals for the loaded match, so a
// later lade() replaces what an earlier one put there. To compare with a second season, a test
// closes the first, calls oeffne() with another directory and compares the images it took before.
class SpielDetailsPflegeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        oeffne(tmp.path());
    }
    void TearDown() override {
        // The season is closed and the global lists, base path and availability flags are reset,
        // because they outlive the fixture and the next test in the same process would otherwise
        // start with them.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        DatenVerfuegbarkeit.fill(0);
    }

    // A generated season with the details of every match and no statistics yet.
    void oeffne(const QString& verzeichnis) {
        // The fixed seed makes every call generate the same season, which the comparisons between
        // two directories rely on. The assignment replaces liga, so references and pointers into
        // liga.spiele taken earlier must not be used afterwards; tests that open a second season
        // copy the match instead.
        liga = TestLiga::erzeuge(verzeichnis,
                                 {.saisons = 1, .vereine = 6, .seed = 23, .spielerProVerein = 16, .schiedsrichter = 8});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }

    QString datei(const char* name) const { return liga.datenPfad + QString::fromLatin1(name); }

    Dateien dateien() const {
        // The names are fixed to the season 2001-02 and the extension .001 of the generated
        // league. datei() puts the current data path in front, so after another oeffne() the same
        // call reads the new directory.
        return {leseFallsDa(datei("2001-02N.001")),       leseFallsDa(datei("Spieler.001")),
                leseFallsDa(datei("Schiedsrichter.001")), leseFallsDa(datei("Trainer.001")),
                leseFallsDa(datei("2001-02S.001")),       leseFallsDa(datei("2001-02X.001")),
                leseFallsDa(datei("2001-02I.001")),       leseFallsDa(datei("2001-02D.001"))};
    }

    // The files of the statistics are the same.
    static void erwarteGleicheStatistik(const Dateien& a, const Dateien& b) {
        EXPECT_EQ(unterschied(a.kader, b.kader), "") << "squad";
        EXPECT_EQ(unterschied(a.spieler, b.spieler), "") << "players";
        EXPECT_EQ(unterschied(a.schiedsrichter, b.schiedsrichter), "") << "referees";
        EXPECT_EQ(unterschied(a.trainer, b.trainer), "") << "coaches";
        EXPECT_EQ(unterschied(a.statistik, b.statistik), "") << "matchday statistics";
        // Scorers are compared without regard to their slots, since a match that is deleted and
        // saved again need not get its old ones back. The index and detail files are left out
        // here; tests that expect equal bytes there compare them on their own.
        EXPECT_EQ(unterschied(gueltigeTorschuetzen(a.torschuetzen), gueltigeTorschuetzen(b.torschuetzen)), "")
            << "scorers";
    }

    std::vector<TestLiga::Spiel> gespielte() const {
        std::vector<TestLiga::Spiel> spiele;
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.gespielt) spiele.push_back(s);
        }
        return spiele;
    }

    // Builds the caller's view of a match. Both dates come from the open season's fixture list, so
    // by default the match is saved at the date it already has; tests of a changed date overwrite
    // Datum or GespeichertesDatum afterwards. A match that is not among the pairings of its
    // matchday keeps an empty Datum.
    static TDetailSpiel detailSpiel(const TestLiga::Spiel& s) {
        TDetailSpiel spiel;
        spiel.Spieltag = static_cast<std::uint8_t>(s.spieltag);
        spiel.Spielnummer = s.spielnummer;
        spiel.HeimVerein = s.heim;
        spiel.GastVerein = s.gast;
        for (const TSpielpaarung& p : Spieltage[s.spieltag].Paarungen) {
            if (p.Spielnummer == s.spielnummer) spiel.Datum = DatumGepunktet(p.Datum.q());
        }
        spiel.GespeichertesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
        return spiel;
    }
    // Puts dots into eight digits in the order day, month, year: 03042002 becomes 03.04.2002.
    static QString DatumGepunktet(const QString& d) { return d.mid(0, 2) + u'.' + d.mid(2, 2) + u'.' + d.mid(4, 4); }

    // Loads a match into the globals and returns a copy of it. Some tests call it only for the
    // first effect and then read Ereignisse or SpielSchiedsrichter directly.
    static Gespeichert lade(std::uint16_t spielnummer) {
        // Cleared first, so that a match without an index record comes back empty instead of with
        // the details of the match loaded before it.
        ClearSpielIndex();
        ClearSpielDetails();
        int position = 0;
        // The search comes first because LadeSpielDetails is given no match number and depends on
        // the index record found here.
        if (SucheSpielIndex(spielnummer, position)) {
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
        }
        return {GeladeneSpielDetails(), SpielIndex.Zuschauer};
    }

    std::map<std::uint16_t, QByteArray> alleDetails() const {
        std::map<std::uint16_t, QByteArray> alle;
        for (const TestLiga::Spiel& s : gespielte()) alle[s.spielnummer] = inhalt(lade(s.spielnummer));
        return alle;
    }

    // Builds the statistics from the start: the stored details of every match are taken out of
    // the files and saved again match by match (with the details of `ersatz` for its match;
    // match `ohne` is left out).
    void baueSaisonAuf(std::optional<std::pair<std::uint16_t, Gespeichert>> ersatz = std::nullopt,
                       std::uint16_t ohne = 0) {
        // The first loop reads and removes every match before the second one saves any. The saves
        // therefore start from files without match details, and each of them adds a match instead
        // of replacing one. The details survive between the loops only in this map.
        std::map<std::uint16_t, Gespeichert> gespeichert;
        for (const TestLiga::Spiel& s : gespielte()) {
            gespeichert[s.spielnummer] = lade(s.spielnummer);
            int position = 0;
            // Searched and loaded once more because the delete needs the index position and the
            // record numbers of the chain, which lade() does not hand out.
            ASSERT_TRUE(SucheSpielIndex(s.spielnummer, position));
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            // The delete without statistics is the right one here: the generated season has none
            // yet, so there is nothing to take off.
            LoescheSpielDetails(position, nummern);
        }
        if (ersatz) gespeichert[ersatz->first] = ersatz->second;
        for (const TestLiga::Spiel& s : gespielte()) {
            // The first loop has already removed this match, so skipping it leaves a season in
            // which it has no details at all.
            if (s.spielnummer == ohne) continue;
            const Gespeichert& g = gespeichert[s.spielnummer];
            ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(s), g.details, g.zuschauer));
        }
    }

    const TestLiga::Spiel& spiel(int spieltag, int nr) const {
        // nr counts from 1 within the matchday, in the order of the generated list. The result
        // refers into liga.spiele and is good until the next oeffne(); too high a number throws,
        // which fails the test.
        int gefunden = 0;
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.spieltag == spieltag && ++gefunden == nr) return s;
        }
        throw std::logic_error("no such match");
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

// Reads the counters straight from the files by byte offset and compares them with sums worked out
// from the generated matches, so an error shared by the saving and the loading code would still
// show.
TEST_F(SpielDetailsPflegeTest, SavingEveryMatchCountsWhatTheMatchesHold) {
    baueSaisonAuf();
    const Dateien d = dateien();
    const std::vector<TestLiga::Spiel> spiele = gespielte();
    const int n = static_cast<int>(spiele.size());

    // Each side has eleven players and three substitutes in every generated match.
    std::map<int, int> spieleDerVereine;
    std::map<int, int> eingewechselt;
    std::map<int, int> ausgewechselt;
    // A squad record has 70 bytes, with the club at 2 and one-byte counters at 17 (matches), 18
    // (taken off) and 19 (brought on). The cast keeps counts above 127 from turning negative where
    // char is signed.
    for (const QByteArray& k : saetze(d.kader, 70)) {
        spieleDerVereine[bau::wort(k, 2)] += static_cast<unsigned char>(k[17]);
        ausgewechselt[bau::wort(k, 2)] += static_cast<unsigned char>(k[18]);
        eingewechselt[bau::wort(k, 2)] += static_cast<unsigned char>(k[19]);
    }
    int karriere = 0;
    for (const QByteArray& s : saetze(d.spieler, 256)) karriere += bau::wort(s, 166);
    // Eleven starters and three substitutes on two sides make 2 * 14 = 28 appearances per match,
    // summed over the career matches at byte 166 of each player record.
    EXPECT_EQ(karriere, 28 * n);

    // Coach of each club: matches, and won, drawn and lost at his station from the results.
    for (const std::uint16_t verein : liga.vereine) {
        int spieleDesVereins = 0;
        std::array<int, 3> bilanz{};
        for (const TestLiga::Spiel& s : spiele) {
            if (s.heim != verein && s.gast != verein) continue;
            ++spieleDesVereins;
            const int eigene = s.heim == verein ? s.heimTore : s.gastTore;
            const int andere = s.heim == verein ? s.gastTore : s.heimTore;
            // Slot 0 counts wins, 1 draws and 2 defeats, seen from this club. A 1:2 at home, for
            // instance, goes to slot 2.
            ++bilanz[eigene > andere ? 0 : eigene == andere ? 1 : 2];
        }
        EXPECT_EQ(spieleDerVereine[verein], 14 * spieleDesVereins);
        EXPECT_EQ(eingewechselt[verein], 3 * spieleDesVereins);
        EXPECT_EQ(ausgewechselt[verein], 3 * spieleDesVereins);
        // Coach numbers count from 1. For coach 3 the block starts at 2400, his matches are read
        // at 3480, the station starts at 3606 in the following 1200 bytes, and its wins, draws and
        // defeats are at 3628, 3630 and 3632.
        const qsizetype trainer = (liga.trainerDesVereins.at(verein) - 1) * 1200;
        EXPECT_EQ(bau::wort(d.trainer, trainer + 1080), spieleDesVereins);
        const qsizetype station = trainer + 1200 + 6;
        EXPECT_EQ((std::array<int, 3>{bau::wort(d.trainer, station + 22), bau::wort(d.trainer, station + 24),
                                      bau::wort(d.trainer, station + 26)}),
                  bilanz)
            << "club " << verein;
    }

    // Referee team of every match.
    std::array<int, 3> einsaetze{};
    // Appearances as referee are at byte 414, as assistant at 440 and as fourth official at 458.
    // Summed over all referees, each match adds one, two and one.
    for (const QByteArray& s : saetze(d.schiedsrichter, 500)) {
        einsaetze[0] += bau::wort(s, 414);
        einsaetze[1] += bau::wort(s, 440);
        einsaetze[2] += bau::wort(s, 458);
    }
    EXPECT_EQ(einsaetze, (std::array<int, 3>{n, 2 * n, n}));

    // Spectators per matchday.
    std::map<int, std::int64_t> zuschauer;
    for (const TestLiga::Spiel& s : spiele) zuschauer[s.spieltag] += s.zuschauer;
    for (const QByteArray& s : saetze(d.statistik, 24)) {
        // The sum is stored in 32 bits, the low half at 4 and the high half at 6: 70000 is 4464 in
        // the low word and 1 in the high word.
        const std::int64_t z = bau::wort(s, 4) | (static_cast<std::int64_t>(bau::wort(s, 6)) << 16);
        EXPECT_EQ(z, zuschauer[static_cast<unsigned char>(s[1])]) << "matchday " << int(s[1]);
    }
    // The loop above sees only records that exist, so this is the check that finds a matchday
    // without one.
    EXPECT_EQ(saetze(d.statistik, 24).size(), zuschauer.size());
}

TEST_F(SpielDetailsPflegeTest, AddingAndSubtractingAMatchLeavesEveryCounterAsItWas) {
    baueSaisonAuf();
    const Dateien vorher = dateien();
    const TestLiga::Spiel& x = spiel(3, 2);
    // The update functions below are given clubs and people but no details; they work on the match
    // loaded here, so no other lade() may come before the last booking.
    lade(x.spielnummer);

    // The players of both clubs and the referee team as the files hold them.
    auto spielerVon = [&](std::uint16_t verein) {
        std::vector<TSpieler> liste;
        for (const std::uint16_t nr : liga.spielerDesVereins.at(verein)) {
            // Record numbers count from 1, so player 1 starts at byte 0 of the file.
            liste.push_back(satzAus<TSpieler>(vorher.spieler.mid((nr - 1) * 256, 256)));
        }
        return liste;
    };
    std::vector<TSpieler> spieler = spielerVon(x.heim);
    for (const TSpieler& s : spielerVon(x.gast)) spieler.push_back(s);
    // Starts with one empty element so that the four officials stand at indexes 1 to 4, in line
    // with the count of 4 passed below. The player list has no such element.
    std::vector<TSchiedsrichter> schiedsrichter(1);
    const TSchiedsrichterDaten& team = SpielSchiedsrichter.Schiedsrichter;
    for (const std::uint16_t nr : {team.Schiedsrichter, team.Assistent1, team.Assistent2, team.VierterOffizieller}) {
        schiedsrichter.push_back(satzAus<TSchiedsrichter>(vorher.schiedsrichter.mid((nr - 1) * 500, 500)));
    }
    const QString datum = detailSpiel(x).Datum;
    const QString kennung = SpielBilanzKennung(x.heim, x.gast);
    // Books the loaded match once in the given direction, without the saving sequence around it.
    // Both calls share the player and referee copies captured by reference, so MINUS starts from
    // whatever PLUS left in them.
    auto buche = [&](const char* modus) {
        AktualisiereSchiedsrichterEinsatz(modus, schiedsrichter, 4, true);
        AktualisiereKaderStatistik(modus, 1, x.heim, x.gast);
        AktualisiereSpielerStatistik(modus, x.heim, x.gast, spieler);
        // The first letter of the outcome belongs to the coach stored first and the second letter
        // to the other one; swapping them would book a win as a defeat.
        AktualisiereTrainerStatistik(modus, datum, kennung.at(0).toLatin1(), SpielTrainer.Trainer.HeimTrainer);
        AktualisiereTrainerStatistik(modus, datum, kennung.at(1).toLatin1(), SpielTrainer.Trainer.GastTrainer);
        // The squad counters are changed in the Kader list in memory, so the list has to be
        // written before dateien() can see them in the file.
        SpeichereKader();
        AktualisiereSpieltagStatistik(modus, static_cast<std::uint8_t>(x.spieltag));
    };

    buche("PLUS");
    AktualisiereTorschuetzen(static_cast<std::uint8_t>(x.spieltag), x.spielnummer, "Insert", true);
    const Dateien zweimal = dateien();
    // These checks make sure the first booking did something. If PLUS and MINUS both did nothing,
    // the comparisons after MINUS would hold as well.
    EXPECT_NE(zweimal.kader, vorher.kader);
    EXPECT_NE(zweimal.spieler, vorher.spieler);
    EXPECT_NE(zweimal.schiedsrichter, vorher.schiedsrichter);
    EXPECT_NE(zweimal.trainer, vorher.trainer);
    EXPECT_NE(zweimal.statistik, vorher.statistik);

    buche("MINUS");
    AktualisiereTorschuetzen(static_cast<std::uint8_t>(x.spieltag), x.spielnummer, "Delete", true);
    const Dateien nachher = dateien();
    EXPECT_EQ(unterschied(nachher.kader, vorher.kader), "") << "squad";
    EXPECT_EQ(unterschied(nachher.spieler, vorher.spieler), "") << "spieler";
    EXPECT_EQ(unterschied(nachher.schiedsrichter, vorher.schiedsrichter), "") << "schiedsrichter";
    EXPECT_EQ(unterschied(nachher.trainer, vorher.trainer), "") << "trainer";
    EXPECT_EQ(unterschied(nachher.statistik, vorher.statistik), "") << "statistik";

    // The match's scorer records are kept in place, emptied and marked deleted.
    QByteArray torschuetzen;
    int geleert = 0;
    // Builds the expected file record by record: those of match x become deleted records with
    // zeroed fields that keep only their last byte, and all others stay as they are. No record
    // moves and the file keeps its length.
    for (const QByteArray& s : saetze(vorher.torschuetzen, 10)) {
        const bool vonX = bau::wort(s, 2) == x.spielnummer;
        geleert += vonX ? 1 : 0;
        torschuetzen += vonX ? bau::torschuetzenSatz('D', 0, 0, 0, 0, 0, static_cast<std::uint8_t>(s[9])) : s;
    }
    // Without at least one scorer record of this match the comparison below would show nothing
    // about deleting.
    EXPECT_GT(geleert, 0);
    EXPECT_EQ(unterschied(nachher.torschuetzen, torschuetzen), "");
}

TEST_F(SpielDetailsPflegeTest, SavingTheStoredDetailsAgainChangesNoFile) {
    baueSaisonAuf();
    const Dateien vorher = dateien();
    // Takes a match from the start, the middle and the end of the season, since a save can also
    // touch the card counts of other matches.
    for (const auto& [tag, nr] : {std::pair(1, 1), std::pair(6, 3), std::pair(10, 2)}) {
        const TestLiga::Spiel& x = spiel(tag, nr);
        const Gespeichert g = lade(x.spielnummer);
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(x), g.details, g.zuschauer));
        EXPECT_EQ(unterschied(inhalt(lade(x.spielnummer)), inhalt(g)), "");
    }
    const Dateien nachher = dateien();
    erwarteGleicheStatistik(nachher, vorher);
    // Stricter than the statistics comparison: scorers, index and details must match byte for
    // byte, so saving again has to end with the same slots and the same chain positions.
    EXPECT_EQ(unterschied(nachher.torschuetzen, vorher.torschuetzen), "") << "torschuetzen";
    EXPECT_EQ(unterschied(nachher.index, vorher.index), "") << "index";
    EXPECT_EQ(unterschied(nachher.details, vorher.details), "") << "details";
}

// A match saved first without its referee team and then again with it: one index record and
// one chain for it, and the files of a season in which it was saved once with the team.
TEST_F(SpielDetailsPflegeTest, SavingAMatchAgainWithItsRefereesGivesTheFilesOfOneSave) {
    // A copy, because the second oeffne() below replaces the list the match comes from.
    const TestLiga::Spiel x = spiel(1, 1);
    const Gespeichert mitTeam = lade(x.spielnummer);
    // Both must be present: with no referee the two versions would be the same, and with no coach
    // the check that he counts the match once would be empty.
    ASSERT_NE(mitTeam.details.SpielSchiedsrichter.Schiedsrichter.Schiedsrichter, 0);
    ASSERT_NE(mitTeam.details.SpielTrainer.Trainer.HeimTrainer, 0);
    Gespeichert ohneTeam = mitTeam;
    nullen(ohneTeam.details.SpielSchiedsrichter.Schiedsrichter);

    // Here the match is saved without its officials as part of the season; the save that follows
    // replaces it with the full details.
    baueSaisonAuf(std::pair(x.spielnummer, ohneTeam));
    const Dateien einmalOhne = dateien();
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(x), mitTeam.details, mitTeam.zuschauer));
    const Dateien zweimal = dateien();
    // Read now because alleDetails() works on the open season, which is a different one further
    // down.
    const std::map<std::uint16_t, QByteArray> detailsZweimal = alleDetails();
    EXPECT_EQ(zweimal.index.size(), einmalOhne.index.size()) << "no second index record";
    EXPECT_EQ(zweimal.details.size(), einmalOhne.details.size()) << "no second chain";
    // The coaches are the same in both saves, so their file must not move. If the old details were
    // not taken off first, each coach would have one match too many.
    EXPECT_EQ(unterschied(zweimal.trainer, einmalOhne.trainer), "") << "the coaches count the match once";
    EXPECT_NE(zweimal.schiedsrichter, einmalOhne.schiedsrichter);

    // The season is a single global state, so it is closed before the same one is generated in
    // another directory and built with the full details from the start.
    SchliesseSaison();
    QTemporaryDir anderes;
    ASSERT_TRUE(anderes.isValid());
    oeffne(anderes.path());
    baueSaisonAuf();
    const Dateien einmal = dateien();
    erwarteGleicheStatistik(zweimal, einmal);
    EXPECT_EQ(unterschied(zweimal.index, einmal.index), "") << "index";
    EXPECT_EQ(unterschied(zweimal.details, einmal.details), "") << "details";
    erwarteGleicheDetails(detailsZweimal, alleDetails());
}

TEST_F(SpielDetailsPflegeTest, DeletingAndSavingAgainRestoresEveryStatistic) {
    baueSaisonAuf();
    const Dateien vorher = dateien();
    const std::map<std::uint16_t, QByteArray> detailsVorher = alleDetails();
    // A match with at least one goal is needed, as the check after the delete expects fewer valid
    // scorer records than before.
    const TestLiga::Spiel& x = *std::find_if(liga.spiele.begin(), liga.spiele.end(), [](const TestLiga::Spiel& s) {
        return s.spieltag == 4 && s.heimTore + s.gastTore > 0;
    });
    const Gespeichert g = lade(x.spielnummer);

    ASSERT_TRUE(LoescheSpielDetailsMitStatistik(detailSpiel(x)));
    // After the delete the loaded index record is blank as well, so nothing later can take the
    // deleted match for the current one.
    EXPECT_EQ(SpielIndex.IndexStatus, ' ');
    EXPECT_EQ(SpielIndex.Spielnummer, 0);
    int position = 0;
    EXPECT_FALSE(SucheSpielIndex(x.spielnummer, position));
    const Dateien geloescht = dateien();
    EXPECT_NE(geloescht.spieler, vorher.spieler);
    EXPECT_LT(gueltigeTorschuetzen(geloescht.torschuetzen).size(), gueltigeTorschuetzen(vorher.torschuetzen).size());

    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(x), g.details, g.zuschauer));
    // Compares statistics and detail values but not the index and detail files, because the new
    // chain may lie at other record numbers than the deleted one.
    erwarteGleicheStatistik(dateien(), vorher);
    erwarteGleicheDetails(alleDetails(), detailsVorher);
}

// A player who left the away club during the season and scores for the home club stands in
// both clubs' squads: deleting and saving his match moves his career games and goals by one
// match each, not by what an older copy of his record held.
TEST_F(SpielDetailsPflegeTest, APlayerInTheSquadsOfBothClubsCountsOnceForHisMatch) {
    baueSaisonAuf();
    std::uint16_t schuetze = 0;
    int seineTore = 0;
    std::optional<TestLiga::Spiel> x;
    // Looks for the first match with a home scorer, leaving out own goals. The first pass picks
    // the player and the second counts all his goals in that match, since he may have scored more
    // than once; a match without such a goal is passed over.
    for (const TestLiga::Spiel& s : gespielte()) {
        lade(s.spielnummer);
        statistik::fuerJedesEreignis(statistik::TorSatz, [&](const TSpielEreignis& e) {
            if (schuetze == 0 && e.VereinsNummer == s.heim && e.Art < statistik::Eigentor) schuetze = e.SpielerNummer;
        });
        if (schuetze == 0) continue;
        statistik::fuerJedesEreignis(statistik::TorSatz, [&](const TSpielEreignis& e) {
            if (e.SpielerNummer == schuetze && e.Art < statistik::Eigentor) ++seineTore;
        });
        x = s;
        break;
    }
    ASSERT_TRUE(x.has_value());
    // A squad slot is free when its status is a blank or a zero byte. The added entry puts the
    // scorer into the away squad too, next to his entry at the home club.
    const auto frei = std::find_if(Kader.begin(), Kader.end(), [](const TKaderEintrag& k) {
        return k.KaderStatus == ' ' || k.KaderStatus == '\0';
    });
    ASSERT_NE(frei, Kader.end());
    frei->KaderStatus = 'V';
    frei->VereinsNummer = x->gast;
    frei->SpielerNummer = schuetze;
    SpeichereKader();

    const auto karriere = [&] {
        // Reads the file anew on each call, so it shows what was written and not what some copy in
        // memory holds.
        const TSpieler s = satzAus<TSpieler>(dateien().spieler.mid((schuetze - 1) * 256, 256));
        return std::pair<int, int>{s.KarriereSpiele, s.KarriereTore};
    };
    const auto [spiele, tore] = karriere();
    ASSERT_GT(spiele, 0);
    const Gespeichert g = lade(x->spielnummer);
    ASSERT_TRUE(LoescheSpielDetailsMitStatistik(detailSpiel(*x)));
    // With 20 matches and 9 goals before, of which 2 in this match, the delete must leave 19 and
    // 7. Booking him once per squad entry would give 18, and writing back an older copy would
    // leave one of the numbers unchanged.
    EXPECT_EQ(karriere(), std::make_pair(spiele - 1, tore - seineTore));
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(*x), g.details, g.zuschauer));
    EXPECT_EQ(karriere(), std::make_pair(spiele, tore));
}

TEST_F(SpielDetailsPflegeTest, ReplacingDetailsGivesTheFilesOfASeasonBuiltWithTheNewDetails) {
    // The replaced match is one of the last matchday, with goals and cautions. (A copy: the
    // second league below replaces the generated data.)
    std::optional<TestLiga::Spiel> x;
    // Tries the three matches of matchday 10 until one has a goal record first and a caution
    // record somewhere. lade() is called for its effect on the global Ereignisse, which the next
    // lines inspect.
    for (int nr = 1; nr <= 3 && !x; ++nr) {
        const TestLiga::Spiel& s = spiel(10, nr);
        lade(s.spielnummer);
        const bool mitKarten = std::any_of(Ereignisse.begin(), Ereignisse.end(),
                                           [](const TDetailDatensatz& d) { return d.Detailart == 'V'; });
        if (Ereignisse[1].Detailart == 'T' && mitKarten) x = s;
    }
    ASSERT_TRUE(x);
    // Loaded before the season is rebuilt. The edits below go into this copy through references
    // and reach the files only when neu is saved.
    Gespeichert neu = lade(x->spielnummer);
    TDetailDatensatz& tore = neu.details.Ereignisse[1];
    // Entries count from 1, so this is the first goal of the match.
    TSpielEreignis& tor = tore.Ereignis.Eintrag[1];
    const bool heimTor = tor.VereinsNummer == x->heim;
    // Line-up 1 belongs to the home side and 2 to the away side. The new scorer is taken from the
    // side that scored, so that club and player still fit together.
    const TAufstellungDaten& aufstellung = neu.details.Aufstellungen[heimTor ? 1 : 2].Aufstellung;
    tor.Art = 3;
    tor.SpielerNummer = aufstellung.SpielerNummern[6];
    // An away goal more, a header, turns the result.
    for (TSpielEreignis& e : tore.Ereignis.Eintrag) {
        // Player number 0 marks a free entry. The copy of the first goal fills the fields that are
        // not set here, and the break keeps it to one added goal.
        if (e.SpielerNummer != 0) continue;
        e = tor;
        e.VereinsNummer = x->gast;
        e.SpielerNummer = neu.details.Aufstellungen[2].Aufstellung.SpielerNummern[9];
        e.Art = 6;
        e.Minute = 88;
        break;
    }
    // The first caution becomes a time penalty, the first of its kind for the player.
    for (TDetailDatensatz& satz : neu.details.Ereignisse) {
        if (satz.Detailart != 'V') continue;
        satz.Ereignis.Eintrag[1].Art = 4;
        satz.Ereignis.Eintrag[1].LaufendeZahl = 1;
        break;
    }
    // Another player comes on for the home side, and the home side misses a penalty.
    const std::vector<std::uint16_t>& kader = liga.spielerDesVereins.at(x->heim);
    const TAufstellungDaten& heimElf = neu.details.Aufstellungen[1].Aufstellung;
    TAuswechslungDaten& wechsel = neu.details.Auswechslungen[1].Auswechslung;
    for (const std::uint16_t nr : kader) {
        // A candidate must be neither in the starting eleven nor already coming on, or he would
        // appear twice in the match.
        const bool spielt =
            std::find(heimElf.SpielerNummern.begin(), heimElf.SpielerNummern.end(), nr) !=
                heimElf.SpielerNummern.end() ||
            std::find(wechsel.SpielerRein.begin(), wechsel.SpielerRein.end(), nr) != wechsel.SpielerRein.end();
        if (!spielt) {
            // Overwrites the first player coming on, so the save has to take the match off one
            // player and give it to another.
            wechsel.SpielerRein[1] = nr;
            break;
        }
    }
    neu.details.VerschosseneElfmeter.Detailart = 'E';
    // Index 1 of both arrays describes the same missed penalty, the club in one and the taker in
    // the other.
    neu.details.VerschosseneElfmeter.Elfmeter.VereinsNummern[1] = x->heim;
    neu.details.VerschosseneElfmeter.Elfmeter.Schuetzen[1] = heimElf.SpielerNummern[10];
    // A changed number of spectators shows whether the old number is taken off the matchday before
    // the new one is added.
    neu.zuschauer += 1111;

    // First path: build the season with the stored details, then replace one match. The second
    // path below builds the same season with the new details at once, and both must end in the
    // same statistics.
    baueSaisonAuf();
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(*x), neu.details, neu.zuschauer));
    const Dateien ersetzt = dateien();
    const std::map<std::uint16_t, QByteArray> detailsErsetzt = alleDetails();
    EXPECT_EQ(unterschied(detailsErsetzt.at(x->spielnummer), inhalt(neu)), "");

    SchliesseSaison();
    QTemporaryDir anderes;
    ASSERT_TRUE(anderes.isValid());
    oeffne(anderes.path());
    baueSaisonAuf(std::pair(x->spielnummer, neu));
    const Dateien vonAnfang = dateien();
    erwarteGleicheStatistik(ersetzt, vonAnfang);
    erwarteGleicheDetails(alleDetails(), detailsErsetzt);
}

TEST_F(SpielDetailsPflegeTest, InsertingACardIntoAnEarlierMatchRenumbersTheLaterMatches) {
    baueSaisonAuf();
    const Dateien vorher = dateien();
    const std::uint16_t verein = liga.vereine[0];
    // Holds pointers into liga.spiele, which is fine as this test opens no second season. The
    // checks below take the order of this list as the date order of the club's matches.
    std::vector<const TestLiga::Spiel*> spieleDesVereins;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.heim == verein || s.gast == verein) spieleDesVereins.push_back(&s);
    }
    // Reads the cards back from the index and detail files on each call, so the renumbering is
    // seen as stored. A card is a tuple of club, player, kind and running number.
    auto karten = [&](const TestLiga::Spiel& s) {
        return bau::gespeicherteKarten(leseDateiBytes(datei("2001-02I.001")), leseDateiBytes(datei("2001-02D.001")),
                                       s.spielnummer);
    };

    // A player of the first match without a card there who has yellow cards later, and the
    // last match of the club in which he has a card.
    const TestLiga::Spiel& erstes = *spieleDesVereins.front();
    const Gespeichert erstesSpiel = lade(erstes.spielnummer);
    const int seite = erstes.heim == verein ? 1 : 2;
    std::uint16_t spieler = 0;
    const TestLiga::Spiel* letztes = nullptr;
    for (const std::uint16_t kandidat : erstesSpiel.details.Aufstellungen[seite].Aufstellung.SpielerNummern) {
        const auto vonIhm = [&](const bau::Karte& k) { return std::get<1>(k) == kandidat; };
        const std::vector<bau::Karte> imErsten = karten(erstes);
        // A candidate with a card in the first match is passed over, because the new card must be
        // his first of the season.
        if (std::any_of(imErsten.begin(), imErsten.end(), vonIhm)) continue;
        bool gelbSpaeter = false;
        for (const TestLiga::Spiel* s : spieleDesVereins) {
            for (const bau::Karte& k : karten(*s)) {
                if (std::get<0>(k) != verein || std::get<1>(k) != kandidat) continue;
                // May still point to a match of an earlier candidate, but it is used only when
                // gelbSpaeter is set, and by then a card of the present candidate has overwritten
                // it.
                letztes = s;
                gelbSpaeter = gelbSpaeter || std::get<2>(k) == 3;
            }
        }
        // The last match must be a later one, so that there are cards after the first match to
        // renumber.
        if (gelbSpaeter && letztes != spieleDesVereins.front()) {
            spieler = kandidat;
            break;
        }
    }
    ASSERT_NE(spieler, 0) << "the generated season has no such player";

    // The editor numbers the new card from the cards before the match, then saves.
    const TDetailSpiel e = detailSpiel(erstes);
    std::vector<TSpielerKartenbilanz> bilanz{{spieler, 0, 0, 0, 0}};
    // The balance covers the player's cards before this match. The date is turned from day-first
    // into year-first form, so 04.08.2001 becomes 20010804, and the match number goes with it.
    SpielerSaisonBilanz(bilanz, false,
                        DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), e.Datum),
                        e.Spielnummer, verein);
    Gespeichert neu = erstesSpiel;
    // Takes the first blank event record behind those in use. The new card is then the last one of
    // the match, which the check with back() relies on.
    long long frei = 1;
    while (neu.details.Ereignisse[frei].Detailart != ' ') ++frei;
    neu.details.Ereignisse[frei].Detailart = 'V';
    TSpielEreignis& karte = neu.details.Ereignisse[frei].Ereignis.Eintrag[1];
    karte.VereinsNummer = verein;
    karte.SpielerNummer = spieler;
    karte.Art = 3;
    karte.Minute = 33;
    // Running numbers include the card itself, so a player without earlier yellow cards gets 1.
    karte.LaufendeZahl = static_cast<std::uint8_t>(bilanz[0].GelbeKarten + 1);
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(e, neu.details, neu.zuschauer));

    // Every match of the club's season is renumbered in date order: each later card of the
    // player counts the new one too.
    EXPECT_EQ(std::get<3>(karten(erstes).back()), 1);
    // Counts per kind of card: each missing key starts at 0 and is raised before the comparison,
    // so yellow cards must read 1, 2, 3 even with another kind between them.
    std::map<int, int> laufend;
    for (const TestLiga::Spiel* s : spieleDesVereins) {
        for (const bau::Karte& k : karten(*s)) {
            if (std::get<0>(k) != verein || std::get<1>(k) != spieler) continue;
            EXPECT_EQ(std::get<3>(k), ++laufend[std::get<2>(k)]) << "match " << s->spielnummer;
        }
    }
    // One yellow card more in the squad, on the matchday and for the referee.
    TKaderEintrag eintrag{};
    // Both images are searched by club and player number, so the check does not depend on the slot
    // of the entry.
    for (const QByteArray& k : saetze(dateien().kader, 70)) {
        if (bau::wort(k, 2) == verein && bau::wort(k, 4) == spieler) eintrag = satzAus<TKaderEintrag>(k);
    }
    for (const QByteArray& k : saetze(vorher.kader, 70)) {
        if (bau::wort(k, 2) == verein && bau::wort(k, 4) == spieler) {
            EXPECT_EQ(eintrag.LigaZaehler.GelbeKarten, satzAus<TKaderEintrag>(k).LigaZaehler.GelbeKarten + 1);
        }
    }

    // Saving the club's last match with a card of the player renumbers all his earlier cards.
    const Gespeichert spaeter = lade(letztes->spielnummer);
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(*letztes), spaeter.details, spaeter.zuschauer));
    std::map<int, int> stand;
    for (const TestLiga::Spiel* s : spieleDesVereins) {
        // Stops at the match just saved, so only the cards before it are checked here.
        if (s == letztes) break;
        for (const bau::Karte& k : karten(*s)) {
            if (std::get<0>(k) != verein || std::get<1>(k) != spieler) continue;
            EXPECT_EQ(std::get<3>(k), ++stand[std::get<2>(k)]) << "match " << s->spielnummer;
        }
    }
    // Kind 3 is yellow. Two or more before the last match make sure the loop compared a real
    // sequence, including the inserted card.
    EXPECT_GE(stand[3], 2);
}

TEST_F(SpielDetailsPflegeTest, ARefereeInTwoRolesIsCountedInBoth) {
    const TestLiga::Spiel& x = spiel(1, 1);
    Gespeichert g = lade(x.spielnummer);
    TSchiedsrichterDaten& team = g.details.SpielSchiedsrichter.Schiedsrichter;
    // Two roles now point to one referee record. If the save worked on a separate copy per role,
    // the later write would undo the earlier one and one of the counters below would read 0.
    team.VierterOffizieller = team.Schiedsrichter;
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(x), g.details, g.zuschauer));

    // The generated season has no statistics yet, so the referee's counters hold this match alone.
    const QByteArray schiedsrichter = dateien().schiedsrichter.mid((team.Schiedsrichter - 1) * 500, 500);
    EXPECT_EQ(bau::wort(schiedsrichter, 414), 1) << "appearances as referee";
    EXPECT_EQ(bau::wort(schiedsrichter, 458), 1) << "appearances as fourth official";
}

// A club caution record counts on the cards of its match's referee while the match has details,
// as the statistics rebuild counts it: saving the details (the record stored before them) puts
// its cards on the referee, a change of referee moves them, deleting the details takes them off.
// The same season without the record gives the referee counters to compare with.
TEST_F(SpielDetailsPflegeTest, AClubCautionCountsOnTheRefereeOfItsMatchWhileTheMatchHasDetails) {
    // Only the number is kept: each run generates its own season, and the fixed seed gives the
    // match the same number in all of them.
    const std::uint16_t x = spiel(4, 2).spielnummer;
    // The referees at three moments: after the save, after the change of referee, and after the
    // delete. The last is the raw file, so it can be compared in full.
    struct Stand {
        std::map<std::uint16_t, TSchiedsrichter> gespeichert, gewechselt;
        QByteArray geloescht;
    };
    std::uint16_t erster = 0;
    std::uint16_t zweiter = 0;
    // Plays the whole sequence in a fresh season, once without and once with the caution record.
    // All else is equal, so any difference between the two results comes from that record.
    const auto durchlaufe = [&](bool mitVerwarnung) {
        Stand stand;
        SchliesseSaison();
        QTemporaryDir verzeichnis;
        oeffne(verzeichnis.path());
        const TestLiga::Spiel s = spiel(4, 2);
        // Loaded before baueSaisonAuf() removes the details of this match without saving them
        // again.
        Gespeichert g = lade(x);
        baueSaisonAuf(std::nullopt, x);
        if (mitVerwarnung) {
            TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
            TVereinsVerwarnung v{};
            v.Spieltag = static_cast<std::uint8_t>(s.spieltag);
            v.SpielNummer = x;
            v.HeimVerein = s.heim;
            v.GastVerein = s.gast;
            v.GelbHeim = 2;
            v.GelbRotGast = 1;
            v.RotHeim = 1;
            // EXPECT is used in this lambda because it returns a value, and ASSERT works only in
            // functions that return void.
            EXPECT_TRUE(store.Hinzufuegen(v));
        }
        const auto schiedsrichter = [this] {
            std::map<std::uint16_t, TSchiedsrichter> alle;
            for (const TSchiedsrichter& r : leseAlleSaetze<TSchiedsrichter>(datei("Schiedsrichter.001")))
                alle[r.SchiedsrichterNummer] = r;
            return alle;
        };
        TSchiedsrichterDaten& team = g.details.SpielSchiedsrichter.Schiedsrichter;
        erster = team.Schiedsrichter;
        EXPECT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(s), g.details, g.zuschauer));
        stand.gespeichert = schiedsrichter();
        // The next referee number, starting again at 1 after the last: with 8 referees, 3 gives 4
        // and 8 gives 1. It differs from the first as long as there are at least two.
        zweiter = static_cast<std::uint16_t>(erster % liga.schiedsrichter + 1);
        // team refers into g, so the second save hands over the same details with only the referee
        // changed.
        team.Schiedsrichter = zweiter;
        EXPECT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(s), g.details, g.zuschauer));
        stand.gewechselt = schiedsrichter();
        EXPECT_TRUE(LoescheSpielDetailsMitStatistik(detailSpiel(s)));
        stand.geloescht = leseDateiBytes(datei("Schiedsrichter.001"));
        // Closed before the function returns, since the temporary directory is removed together
        // with its local variable.
        SchliesseSaison();
        return stand;
    };
    const Stand ohne = durchlaufe(false);
    const Stand mit = durchlaufe(true);
    ASSERT_NE(erster, 0);
    const auto erwarteKarten = [](const TSchiedsrichter& r, const TSchiedsrichter& basis, int plus, const char* wann) {
        // The record holds two yellow cards, one yellow-red and one red over both clubs. plus is 1
        // for the referee who should carry them and 0 for the one who should not; appearances must
        // be equal either way, as the record adds cards only.
        EXPECT_EQ(r.GelbeKarten, basis.GelbeKarten + 2 * plus) << wann;
        EXPECT_EQ(r.GelbRoteKarten, basis.GelbRoteKarten + plus) << wann;
        EXPECT_EQ(r.RoteKarten, basis.RoteKarten + plus) << wann;
        EXPECT_EQ(r.EinsaetzeSchiedsrichter, basis.EinsaetzeSchiedsrichter) << wann;
    };
    erwarteKarten(mit.gespeichert.at(erster), ohne.gespeichert.at(erster), 1, "saved");
    erwarteKarten(mit.gewechselt.at(erster), ohne.gewechselt.at(erster), 0, "the first referee after the change");
    erwarteKarten(mit.gewechselt.at(zweiter), ohne.gewechselt.at(zweiter), 1, "the second referee after the change");
    EXPECT_EQ(unterschied(mit.geloescht, ohne.geloescht), "") << "deleted";
}

TEST_F(SpielDetailsPflegeTest, ARefusedSaveAndDeletingAMatchWithoutDetailsChangeNothing) {
    const Dateien vorher = dateien();
    const TestLiga::Spiel& x = spiel(2, 1);
    const Gespeichert g = lade(x.spielnummer);
    // 75 records: more than a chain holds.
    TSpielDetailGruppen zuViele = g.details;
    for (TDetailDatensatz& zeile : zuViele.BemerkungsZeilen) {
        zeile.Detailart = 'B';
        zeile.Bemerkung.Text.set("Bemerkung");
    }
    // Fills the blank event records too, so that every remark line and every event record counts
    // towards the chain.
    for (TDetailDatensatz& satz : zuViele.Ereignisse) {
        if (satz.Detailart == ' ') satz.Detailart = 'V';
    }
    // The loaded details are remembered as well, because a refused save must leave both the files
    // and the globals as they were.
    const QByteArray geladen = bytesVon(GeladeneSpielDetails());

    // The changed number of spectators would show in the index file if the save wrote anything
    // before refusing.
    EXPECT_FALSE(SpeichereSpielDetailsMitStatistik(detailSpiel(x), zuViele, g.zuschauer + 1));
    EXPECT_EQ(unterschied(bytesVon(GeladeneSpielDetails()), geladen), "");

    TDetailSpiel ohneDetails = detailSpiel(x);
    // With a number that has no index record the delete must return false and leave the files
    // alone.
    ohneDetails.Spielnummer = 999;
    EXPECT_FALSE(LoescheSpielDetailsMitStatistik(ohneDetails));

    const Dateien nachher = dateien();
    EXPECT_EQ(unterschied(nachher.kader, vorher.kader), "") << "kader";
    EXPECT_EQ(unterschied(nachher.spieler, vorher.spieler), "") << "spieler";
    EXPECT_EQ(unterschied(nachher.schiedsrichter, vorher.schiedsrichter), "") << "schiedsrichter";
    EXPECT_EQ(unterschied(nachher.trainer, vorher.trainer), "") << "trainer";
    EXPECT_EQ(unterschied(nachher.statistik, vorher.statistik), "") << "statistik";
    EXPECT_EQ(unterschied(nachher.torschuetzen, vorher.torschuetzen), "") << "torschuetzen";
    EXPECT_EQ(unterschied(nachher.index, vorher.index), "") << "index";
    EXPECT_EQ(unterschied(nachher.details, vorher.details), "") << "details";
}

}  // namespace

TEST(TrainerErgebnisKennung, FollowsTheClubsStoredWithTheCoaches) {
    constexpr std::uint16_t heim = 7;
    constexpr std::uint16_t gast = 9;
    struct Fall {
        const char* vereine;
        std::uint16_t erster;
        std::uint16_t zweiter;
        const char* kennung;
    };
    // The given letters stand for home and away, the result for the first and second coach. GV
    // therefore becomes VG when the coaches' clubs are swapped, and a draw stays UU even without
    // clubs. A foreign club, 3, still leaves VG in two rows, but gives blanks in both GV rows and
    // when neither club fits.
    const Fall faelle[] = {
        {"UU", heim, gast, "UU"}, {"UU", 0, 0, "UU"},     {"GV", heim, gast, "GV"}, {"GV", gast, heim, "VG"},
        {"VG", heim, gast, "VG"}, {"VG", gast, heim, "GV"}, {"VG", 3, gast, "VG"},  {"VG", heim, 3, "VG"},
        {"GV", 3, heim, "  "},    {"GV", 3, gast, "  "},  {"VG", 3, 4, "  "},     {"  ", heim, gast, "  "},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(TrainerErgebnisKennung(QString::fromLatin1(f.vereine), heim, gast, f.erster, f.zweiter),
                  QString::fromLatin1(f.kennung))
            << f.vereine << " " << f.erster << " " << f.zweiter;
    }
}

TEST_F(SpielDetailsPflegeTest, ANewDateMovesTheMatchBetweenTheCoachesStations) {
    baueSaisonAuf();
    const Dateien vorher = dateien();
    const TestLiga::Spiel& x = spiel(3, 2);
    const Gespeichert gespeichert = lade(x.spielnummer);
    TDetailSpiel s = detailSpiel(x);
    const QString alt = s.Datum;
    ASSERT_FALSE(alt.isEmpty());
    // The old and the new date must start out equal, so that the change below is the only
    // difference between them.
    ASSERT_EQ(s.GespeichertesDatum, alt);

    // Saved under a date no station covers: the match leaves the station of its old date.
    s.Datum = QStringLiteral("01.01.1990");
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(s, gespeichert.details, gespeichert.zuschauer));
    EXPECT_NE(dateien().trainer, vorher.trainer);
    // The fixture list is brought to the new date by hand, as eight digits without dots, because
    // detailSpiel() reads the stored date from it for the save back.
    for (TSpielpaarung& p : Spieltage[x.spieltag].Paarungen) {
        if (p.Spielnummer == x.spielnummer) p.Datum = "01011990";
    }

    // Back at its old date it returns there, and the coach file is as before.
    s = detailSpiel(x);
    EXPECT_EQ(s.GespeichertesDatum, "01.01.1990");
    // Now the roles are reversed: the match is stored under the 1990 date and saved at its old
    // one.
    s.Datum = alt;
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(s, lade(x.spielnummer).details, gespeichert.zuschauer));
    EXPECT_EQ(unterschied(dateien().trainer, vorher.trainer), "");
}

// A match with details given another date in the fixture list (by the results entry, the
// fixture entry and the other windows that date matches): its coaches' results and the running
// counts of its cards follow the new date as when its details are saved at that date, and the
// old date gives back the files of the season as it was. A match whose date stays, and one
// without details, change nothing.
TEST_F(SpielDetailsPflegeTest, AMatchGivenAnotherDateCountsAsItsDetailsSavedAtThatDate) {
    // A copy, since the season is generated twice more below.
    const TestLiga::Spiel x = spiel(3, 2);
    // A date no coach station covers, before every other match of the season.
    const QString neu = QStringLiteral("01.01.1990");
    // Changes the date in the fixture list in memory only and books nothing, so that
    // BucheVerlegteSpiele alone has to carry the change into the statistics.
    const auto setzeDatum = [&](const QString& datum) {
        for (TSpielpaarung& p : Spieltage[x.spieltag].Paarungen) {
            if (p.Spielnummer == x.spielnummer)
                p.Datum.setQ(DatumUmwandeln(QStringLiteral("TTMMJJJJ"), QStringLiteral("TT.MM.JJJJ"), datum));
        }
    };
    Dateien gespeichert;
    std::map<std::uint16_t, QByteArray> gespeicherteDetails;
    {
        // The reference: a season in which the details are saved at the new date. Its files are
        // kept as images, because the directory goes away at the end of this block.
        SchliesseSaison();
        QTemporaryDir verzeichnis;
        oeffne(verzeichnis.path());
        baueSaisonAuf();
        TDetailSpiel s = detailSpiel(x);
        s.Datum = neu;
        const Gespeichert g = lade(x.spielnummer);
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(s, g.details, g.zuschauer));
        gespeichert = dateien();
        gespeicherteDetails = alleDetails();
        SchliesseSaison();
    }
    QTemporaryDir verzeichnis;
    oeffne(verzeichnis.path());
    baueSaisonAuf();
    const Dateien vorher = dateien();
    const std::map<std::uint16_t, QByteArray> vorherDetails = alleDetails();
    const QString alt = detailSpiel(x).Datum;
    // If the coach file were the same for both dates, the comparisons below could not tell a
    // booked move from a missed one.
    ASSERT_NE(gespeichert.trainer, vorher.trainer) << "the new date lies at other stations";

    // The fixture list as it was before the change. BucheVerlegteSpiele compares it with the
    // current Spieltage, so it has to be copied before setzeDatum() runs.
    auto plan = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    BucheVerlegteSpiele(*plan);
    EXPECT_EQ(unterschied(dateien().trainer, vorher.trainer), "") << "no date changed";

    setzeDatum(neu);
    BucheVerlegteSpiele(*plan);
    EXPECT_EQ(unterschied(dateien().trainer, gespeichert.trainer), "");
    erwarteGleicheDetails(alleDetails(), gespeicherteDetails);

    // Copied again with the new date in it. Against the first copy, the return to the old date
    // would look like no change and nothing would be booked.
    plan = std::make_unique<Arr1<TSpieltag, 46>>(Spieltage);
    setzeDatum(alt);
    BucheVerlegteSpiele(*plan);
    EXPECT_EQ(unterschied(dateien().trainer, vorher.trainer), "");
    erwarteGleicheDetails(alleDetails(), vorherDetails);
}

// A caller that names no stored date, or no date for the new details: the coaches' results go
// on and come off at the stations of the match's date in the fixture list. Saving and deleting
// give back the coach file's bytes.
TEST_F(SpielDetailsPflegeTest, WithoutTheCallersDatesTheCoachesCountAtTheFixturesDate) {
    baueSaisonAuf();
    // One image serves for all cases, because each of them must end with the coach file it started
    // from.
    const QByteArray trainer = dateien().trainer;
    struct Fall {
        const char* name;
        int spieltag;
        int nr;
        bool datumLeer;      // Datum of the save left empty as well
        bool ueberLoeschen;  // deleted first (GespeichertesDatum empty), then saved
    };
    const Fall faelle[] = {
        {"save again", 2, 1, false, false},
        {"save again without any date", 6, 2, true, false},
        {"delete and save", 4, 3, false, true},
        {"delete and save without any date", 9, 1, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TestLiga::Spiel& x = spiel(f.spieltag, f.nr);
        // Loaded before a possible delete, as the save afterwards needs the details that are then
        // gone from the files.
        const Gespeichert g = lade(x.spielnummer);
        TDetailSpiel s = detailSpiel(x);
        // The fixture list must know a date for the match, because that is what the upkeep has to
        // fall back on.
        ASSERT_FALSE(SpieldatumImSpielplan(s.Spieltag, s.Spielnummer).isEmpty());
        // The delete and the save below both get this same value, so neither of them is told the
        // stored date.
        s.GespeichertesDatum.clear();
        if (f.datumLeer) s.Datum.clear();
        if (f.ueberLoeschen) {
            ASSERT_TRUE(LoescheSpielDetailsMitStatistik(s));
            EXPECT_TRUE(dateien().trainer != trainer) << "the match came off its coaches' stations";
        }
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(s, g.details, g.zuschauer));
        EXPECT_EQ(unterschied(dateien().trainer, trainer), "");
    }
}

// The date the details were stored under goes into the fixture list and its file at once; a
// blank date leaves the fixture's date, and an unchanged one writes nothing.
TEST_F(SpielDetailsPflegeTest, TheDateOfTheSavedDetailsGoesIntoTheFixtureListAtOnce) {
    const TestLiga::Spiel& x = spiel(3, 2);
    const auto tag = static_cast<std::uint8_t>(x.spieltag);
    const QString eDatei = datei("2001-02E.001");
    const QString alt = SpieldatumImSpielplan(tag, x.spielnummer);
    ASSERT_FALSE(alt.isEmpty());
    // The match's own date in the matchday file: matchday (x.spieltag - 1) * 226, slots from 10 on.
    auto datumAufDerPlatte = [&] {
        const QByteArray e = leseDateiBytes(eDatei);
        for (qsizetype slot = 0; slot < 12; ++slot) {
            // A matchday block has 226 bytes: 10 at the start and twelve slots of 18. A slot holds
            // the match number at 0, the length of the date at 8 and its characters from 9. For
            // matchday 3 the first slot starts at 2 * 226 + 10 = 462, with the length at 470 and
            // the text from 471.
            const qsizetype off = (x.spieltag - 1) * 226 + 10 + slot * 18;
            if (bau::wort(e, off) == x.spielnummer) return e.mid(off + 9, static_cast<unsigned char>(e[off + 8]));
        }
        return QByteArray();
    };
    const QByteArray vorher = leseDateiBytes(eDatei);
    struct Fall {
        const char* datum;
        const char* erwartet;      // in the fixture list afterwards, "TT.MM.JJJJ"
        const char* aufDerPlatte;  // the match's date in the file afterwards
    };
    // The table below keeps bare pointers into these two strings, so they must stay alive and
    // unchanged until the loop is done.
    const std::string altePlatte = datumAufDerPlatte().toStdString();
    const std::string alterText = alt.toStdString();
    const Fall faelle[] = {
        {"", alterText.c_str(), altePlatte.c_str()},
        {"   ", alterText.c_str(), altePlatte.c_str()},
        {"03.04.2002", "03.04.2002", "03042002"},
        {alterText.c_str(), alterText.c_str(), altePlatte.c_str()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        SpeichereDetailDatumImSpielplan(tag, x.spielnummer, QString::fromLatin1(f.datum));
        EXPECT_EQ(SpieldatumImSpielplan(tag, x.spielnummer), QString::fromLatin1(f.erwartet));
        EXPECT_EQ(datumAufDerPlatte(), QByteArray(f.aufDerPlatte));
        // Where the date should stay, the whole file is compared and not just this slot, so a
        // write to another match would be found too.
        if (std::string(f.aufDerPlatte) == altePlatte) {
            EXPECT_TRUE(leseDateiBytes(eDatei) == vorher);
        }
        // Restores the old date for the next case; the last case compares with the first image of
        // the file and depends on this.
        SpeichereDetailDatumImSpielplan(tag, x.spielnummer, alt);
    }
}

TEST_F(SpielDetailsPflegeTest, SavingTheMatchesInAnyOrderGivesTheSameCardCounts) {
    baueSaisonAuf();
    // Collects the stored cards of all played matches by match number, so the order in which the
    // matches were saved does not matter for the comparison.
    auto alleKarten = [&] {
        std::map<std::uint16_t, std::vector<bau::Karte>> karten;
        const QByteArray index = leseDateiBytes(datei("2001-02I.001"));
        const QByteArray details = leseDateiBytes(datei("2001-02D.001"));
        for (const TestLiga::Spiel& s : gespielte()) {
            karten[s.spielnummer] = bau::gespeicherteKarten(index, details, s.spielnummer);
        }
        return karten;
    };
    const auto inDatumsfolge = alleKarten();

    // Every match taken out, then saved again from the last to the first, with its cautions
    // numbered zero: the renumbering alone must give each card its count.
    std::vector<TestLiga::Spiel> spiele = gespielte();
    std::map<std::uint16_t, Gespeichert> gespeichert;
    for (const TestLiga::Spiel& s : spiele) {
        gespeichert[s.spielnummer] = lade(s.spielnummer);
        // Deletes with the statistics upkeep, so the season has neither details nor counts left
        // before the first match is saved again.
        ASSERT_TRUE(LoescheSpielDetailsMitStatistik(detailSpiel(s)));
    }
    // From last to first, each save puts a match in front of those already stored, whose card
    // numbers must then move up. A player's yellow card in his last match starts at 1 and ends at
    // the full count.
    std::reverse(spiele.begin(), spiele.end());
    for (const TestLiga::Spiel& s : spiele) {
        Gespeichert g = gespeichert[s.spielnummer];
        for (TDetailDatensatz& satz : g.details.Ereignisse) {
            if (satz.Detailart != 'V') continue;
            for (TSpielEreignis& e : satz.Ereignis.Eintrag) e.LaufendeZahl = 0;
        }
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(detailSpiel(s), g.details, g.zuschauer));
    }
    EXPECT_EQ(alleKarten(), inDatumsfolge);
}

TEST_F(SpielDetailsPflegeTest, DeletingAMatchGivesTheSeasonBuiltWithoutIt) {
    struct Fall {
        int spieltag;
        int nr;
    };
    // A match of the first matchday, one in between and one of the last, so the deleted match has
    // later matches, both, or only earlier ones around it.
    for (const Fall f : {Fall{1, 1}, Fall{4, 2}, Fall{10, 3}}) {
        SCOPED_TRACE(std::to_string(f.spieltag) + "/" + std::to_string(f.nr));
        // The number stays valid for both seasons generated below, as they come from the same
        // seed.
        const std::uint16_t x = spiel(f.spieltag, f.nr).spielnummer;
        QTemporaryDir ohneX;
        Dateien erwartet;
        {
            // Closes the season that SetUp or the previous case left open. The block then builds
            // the expected season, which never counted match x, and keeps its files in memory.
            SchliesseSaison();
            oeffne(ohneX.path());
            baueSaisonAuf(std::nullopt, x);
            erwartet = dateien();
            SchliesseSaison();
        }
        QTemporaryDir mitX;
        oeffne(mitX.path());
        baueSaisonAuf();
        // Looked up again because oeffne() has replaced the generated data since the first lookup.
        const TestLiga::Spiel& s = spiel(f.spieltag, f.nr);
        ASSERT_TRUE(LoescheSpielDetailsMitStatistik(detailSpiel(s)));
        // Only the statistics are compared: deleting may leave unused records in the index and
        // detail files that a season built without the match does not have.
        erwarteGleicheStatistik(dateien(), erwartet);
    }
}
