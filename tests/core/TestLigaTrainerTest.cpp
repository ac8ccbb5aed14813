// The coach careers of the generated league: the other options keep their bytes, the coach file
// holds what the generator says it wrote, the recalculation from the match details gives every
// station the record the generator counted, and a second league with files of its own takes a
// few of the first league's coaches.

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>

#include "core/LigaAuswahl.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TrainerDatei.h"
#include "support/DemoLigen.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// A station date as the day it begins on ("JJJJMMTT").
QString voll(const QString& datum) {
    // Padding brings all three date forms to eight characters, so plain string comparison orders
    // them by day: "1998" becomes "19980101" and "199807" becomes "19980701".
    if (datum.size() == 4) return datum + QStringLiteral("0101");
    if (datum.size() == 6) return datum + QStringLiteral("01");
    return datum;
}

// Each test works in a temporary directory of its own. The league list, the season and the base
// path are global, so they are reset after each test to keep one test's league out of the next.
class TestLigaTrainer : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        // TearDown runs before tmp is destroyed, so the season is closed while its directory still
        // exists.
        SchliesseSaison();
        // One blank element stays although the count below becomes 0: the list is always one
        // longer than the number of leagues.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QString verzeichnis(const char* name) const {
        // Separate subdirectories let one test generate two leagues whose files have the same
        // names.
        const QString v = tmp.filePath(QString::fromLatin1(name));
        QDir().mkpath(v);
        return v;
    }

    // Every record of the league's coach file, by kind.
    static void leseTrainer(const TestLiga::Daten& liga, std::map<std::uint16_t, TTrainer>& trainer,
                            std::map<std::uint16_t, TTrainerStationen>& stationen,
                            std::map<std::uint16_t, TTrainerErfolge>& erfolge) {
        // None of the query's arguments names the league, so it has to be selected first.
        WaehleLiga(liga.ligaName);
        std::uint16_t n = 0;
        // The vectors start with one element because element 0 is unused; the records are read
        // from index 1 on.
        std::vector<TTrainer> t(1);
        std::vector<TTrainerStationen> s(1);
        std::vector<TTrainerErfolge> e(1);
        TrainerAbfrage(QString(), "AlleTrainer", n, t, s, e);
        // A number that occurs twice overwrites its earlier entry, so the map ends up smaller than
        // the number of careers and the caller's size check fails.
        for (std::size_t i = 1; i <= n; ++i) trainer[t[i].TrainerNummer] = t[i];
        // The stations run to the size of their own vector, because n is the bound for the
        // coaches.
        for (std::size_t i = 1; i < s.size(); ++i) stationen[s[i].TrainerNummer] = s[i];
        // This query reuses n for the number of title records, so the two loops above must be
        // finished before it.
        TrainerAbfrage(QString(), "AlleTrainerErfolge", n, t, s, e);
        for (std::size_t i = 1; i <= n; ++i) erfolge[e[i].TrainerNummer] = e[i];
    }

    QTemporaryDir tmp;
};

// Both leagues come from the same seed and differ in one option, so a byte that differs outside
// the coach data means the option disturbed the rest of the generation.
TEST_F(TestLigaTrainer, TheOtherFilesKeepTheirBytesSideBySide) {
    const TestLiga::Optionen ohne{.saisons = 3, .vereine = 6, .seed = 4};
    TestLiga::Optionen mit = ohne;
    mit.trainerKarrieren = true;
    const TestLiga::Daten a = TestLiga::erzeuge(verzeichnis("ohne"), ohne);
    const TestLiga::Daten b = TestLiga::erzeuge(verzeichnis("mit"), mit);
    // The loop uses one index for both lists, so unequal lengths must stop the test here.
    ASSERT_EQ(a.dateien.size(), b.dateien.size());
    for (std::size_t i = 0; i < a.dateien.size(); ++i) {
        const QString name = QFileInfo(a.dateien[i]).fileName();
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(name, QFileInfo(b.dateien[i]).fileName());
        const QByteArray x = leseDateiBytes(a.dateien[i]);
        const QByteArray y = leseDateiBytes(b.dateien[i]);
        if (name.startsWith(QStringLiteral("Trainer."))) continue;
        if (name.contains(QStringLiteral("D."))) {
            // Detail records: only the coaches of a match (record kind "I", bytes 2 to 5) differ.
            ASSERT_EQ(x.size(), y.size());
            // Records are 54 bytes long; the equal sizes asserted above let one offset serve both
            // files.
            for (qsizetype r = 0; r + 54 <= x.size(); r += 54) {
                QByteArray p = x.mid(r, 54);
                QByteArray q = y.mid(r, 54);
                // Looking at p alone is enough: if q had another kind, byte 0 is not blanked and
                // the comparison still fails. mid() returns copies, so x and y stay as read.
                if (p[0] == 'I') {
                    p.replace(2, 4, QByteArray(4, '\0'));
                    q.replace(2, 4, QByteArray(4, '\0'));
                }
                EXPECT_EQ(p, q) << "record " << r / 54;
            }
            continue;
        }
        EXPECT_EQ(x, y);
    }
    EXPECT_EQ(a.spiele.size(), b.spiele.size());
    EXPECT_TRUE(a.trainerKarrieren.empty());
}

TEST_F(TestLigaTrainer, TheCoachFileHoldsTheCareersAndTheRecalculationGivesTheirRecords) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 8, .seed = 21, .trainerKarrieren = true});
    // The statistics are built before the coach file is read, so the wins, draws and losses
    // compared below are those after the recalculation.
    demo::BaueStatistikenAuf(liga);
    std::map<std::uint16_t, TTrainer> trainer;
    std::map<std::uint16_t, TTrainerStationen> stationen;
    std::map<std::uint16_t, TTrainerErfolge> erfolge;
    leseTrainer(liga, trainer, stationen, erfolge);
    ASSERT_EQ(trainer.size(), liga.trainerKarrieren.size());

    // These collect, over all coaches, which variants the generator produced. They are checked
    // after the loop, since the comparisons alone would also pass for careers that all look alike.
    std::set<std::size_t> formen;
    std::set<int> funktionen;
    std::set<QString> nationen;
    bool verbandZuletzt = false;
    bool verbandFrueher = false;
    bool auslandsTitel = false;
    bool abgang = false;
    int meistertitel = 0;
    for (const TestLiga::TrainerKarriere& k : liga.trainerKarrieren) {
        SCOPED_TRACE(k.nummer);
        // This must come before the subscript below, which would insert a blank record for a
        // missing number.
        ASSERT_TRUE(trainer.count(k.nummer));
        const TTrainer& t = trainer[k.nummer];
        EXPECT_EQ(t.Nachname.q(), k.nachname);
        EXPECT_EQ(t.Vorname.q(), k.vorname);
        EXPECT_EQ(t.Geburtsdatum.q(), k.geburtsdatum);
        EXPECT_EQ(t.Nationalitaet.q(), k.nationalitaet);
        EXPECT_EQ(t.Spiele, k.spiele) << "the matches the details name him in";
        const TTrainerStationen& s = stationen[k.nummer];
        // A coach record has 35 station slots; a longer career would leave its last stations
        // uncompared in the loop.
        ASSERT_LE(k.stationen.size(), 35u);
        for (std::size_t i = 0; i < 35; ++i) {
            // The file's slots count from 1 and the generator's list from 0, so i = 0 reads slot
            // 1.
            const TTrainerStation& st = s.Stationen[static_cast<long long>(i) + 1];
            // Slots behind the career must be free: with four stations, slots 5 to 35 have no
            // start date.
            if (i >= k.stationen.size()) {
                EXPECT_TRUE(st.Beginn.empty());
                continue;
            }
            const TestLiga::TrainerKarriere::Station& e = k.stationen[i];
            EXPECT_EQ(st.Beginn.q(), e.beginn);
            EXPECT_EQ(st.Ende.q(), e.ende);
            EXPECT_EQ(st.VereinsNummer, e.verein);
            EXPECT_EQ(st.Trainerfunktion, e.funktion);
            EXPECT_EQ(st.Trainerabgang, e.abgang);
            EXPECT_EQ(st.Siege, e.siege) << e.beginn.toStdString();
            EXPECT_EQ(st.Unentschieden, e.unentschieden);
            EXPECT_EQ(st.Niederlagen, e.niederlagen);
            // The dates need voll because their lengths differ. As plain strings "199801" is
            // greater than "1998", yet both begin on 1 January 1998, and the strict comparison
            // must reject such a pair.
            if (i > 0) {
                EXPECT_GT(voll(k.stationen[i - 1].beginn), voll(e.beginn)) << "the latest first";
            }
            formen.insert(static_cast<std::size_t>(e.beginn.size()));
            if (!e.ende.isEmpty()) formen.insert(static_cast<std::size_t>(e.ende.size()));
            funktionen.insert(e.funktion);
            // Index 0 is the latest station and an empty end means it still runs; the size check
            // asks for at least one earlier station behind it.
            if (e.funktion == 9 && i == 0 && e.ende.isEmpty() && k.stationen.size() > 1) verbandZuletzt = true;
            if (e.funktion == 9 && i > 0) verbandFrueher = true;
            if (!e.ende.isEmpty() && e.abgang != 0) abgang = true;
        }
        nationen.insert(k.nationalitaet);
        // Only a coach with titles must have a title record, so the lookup is skipped for the
        // others.
        if (!k.erfolge.empty()) {
            ASSERT_TRUE(erfolge.count(k.nummer));
            for (std::size_t i = 0; i < k.erfolge.size(); ++i) {
                const TTrainerErfolg& e = erfolge[k.nummer].Erfolge[static_cast<long long>(i) + 1];
                EXPECT_EQ(e.Jahr.q(), k.erfolge[i].Jahr.q());
                EXPECT_EQ(e.VereinsNummer, k.erfolge[i].VereinsNummer);
                // A title won abroad carries no club of this league, hence club number 0.
                if (e.Ausland == 1 && e.VereinsNummer == 0 && e.Titel[0] == 1) auslandsTitel = true;
                // Home championships are counted over all coaches, so one credited to two coaches
                // would push the total above the number of completed seasons.
                if (e.Ausland == 0 && e.Titel[0] == 1) ++meistertitel;
            }
        }
    }
    EXPECT_EQ(formen, (std::set<std::size_t>{4, 6, 8})) << "all three date forms";
    EXPECT_TRUE(funktionen.count(1) && funktionen.count(2) && funktionen.count(3) && funktionen.count(9) &&
                funktionen.count(99));
    EXPECT_TRUE(nationen.count(QString())) << "a coach without nationality";
    // The empty nationality counts as one of the three, so at least two real ones are needed.
    EXPECT_GE(nationen.size(), 3u);
    EXPECT_TRUE(verbandZuletzt);
    EXPECT_TRUE(verbandFrueher);
    EXPECT_TRUE(auslandsTitel);
    EXPECT_TRUE(abgang);
    int abgeschlossen = 0;
    // A season still running has no champion yet and is left out of the expected number.
    for (const TestLiga::Saison& s : liga.saisonInhalte) abgeschlossen += s.abgeschlossen ? 1 : 0;
    EXPECT_EQ(meistertitel, abgeschlossen) << "the champion of every completed season";

    // Every club has the coach of its open station at the end.
    for (const std::uint16_t verein : liga.vereine) EXPECT_NE(liga.trainerDesVereins.at(verein), 0);
}

TEST_F(TestLigaTrainer, ALeagueWithFilesOfItsOwnTakesAFewCoachesOfAnother) {
    // The first league has to exist before the second is generated, because the second takes
    // coaches from it. Both share one directory and are kept apart by their extensions.
    const TestLiga::Daten erste = TestLiga::erzeuge(
        tmp.path(),
        {.saisons = 3, .vereine = 6, .seed = 5, .ligaName = "Erste", .ligaExt = "031", .trainerKarrieren = true});
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(),
        {.saisons = 3, .vereine = 6, .seed = 6, .ligaName = "Zweite", .ligaExt = "032", .trainerKarrieren = true});
    int gleiche = 0;
    for (const TestLiga::TrainerKarriere& k : zweite.trainerKarrieren) {
        if (!k.ausAndererLiga) continue;
        ++gleiche;
        EXPECT_FALSE(k.stationen.empty()) << "he coaches in this league too";
        // Name, first name and birth date identify the person; the number is left out because each
        // of these leagues has a coach file of its own.
        const bool dort = std::any_of(erste.trainerKarrieren.begin(), erste.trainerKarrieren.end(), [&](const auto& e) {
            return e.nachname == k.nachname && e.vorname == k.vorname && e.geburtsdatum == k.geburtsdatum;
        });
        EXPECT_TRUE(dort) << k.nachname.toStdString();
    }
    // Without this count the loop would also pass if no coach had been taken over.
    EXPECT_EQ(gleiche, 3);
    // A linked league appends to the shared coach file and takes nobody.
    const TestLiga::Daten dritte = TestLiga::erzeuge(tmp.path(), {.saisons = 2,
                                                                  .vereine = 4,
                                                                  .seed = 7,
                                                                  .ligaName = "Dritte",
                                                                  .ligaExt = "033",
                                                                  .stammExt = "031",
                                                                  .trainerKarrieren = true});
    EXPECT_TRUE(std::none_of(dritte.trainerKarrieren.begin(), dritte.trainerKarrieren.end(),
                             [](const auto& k) { return k.ausAndererLiga; }));
    // Comparing the first new number with the last old one relies on both lists running in
    // ascending order of number.
    EXPECT_GT(dritte.trainerKarrieren.front().nummer, erste.trainerKarrieren.back().nummer);
}

}  // namespace
