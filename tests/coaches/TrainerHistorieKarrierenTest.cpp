// The coach history on generated coach careers in two leagues with files of their own, their
// counters rebuilt from the match details: for every coach, each club station has one row per
// season its club played within its period (counted here from what the generator wrote), the
// first of them with the station's record; the league's sums are his stations' records; the
// champions' titles stand in their seasons; a post with the national association gives its
// years; and a coach of both leagues has both, the other league's rows drawn blue, also in the
// window opened through its service.

#include <gtest/gtest.h>
#include <QBrush>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <map>
#include <functional>
#include <memory>

#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerHistorie.h"
#include "coaches/TrainerHistorieForm.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "support/DemoLigen.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

namespace {

// The year handed to the history as today in the tests without a window, so that a post without an
// end has a number of rows that does not grow with the calendar.
constexpr int Heute = 2012;

// Both leagues lie in one directory, so a history opened from one can find the other. The
// directory is declared first and therefore destroyed last, after the data that describe its
// files.
struct Karrieren {
    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten zweite;
};

// Builds the leagues at the first call and gives the same object to later tests, since generating
// them and rebuilding the counters is too much work to repeat. Tests should just read it: a change
// would show up in the next test. The directory is removed when the static object is destroyed at
// the end of the program.
Karrieren& karrieren() {
    static std::unique_ptr<Karrieren> k;
    if (!k) {
        k = std::make_unique<Karrieren>();
        // Constant seeds give the same careers in each run, which the exact count of three shared
        // coaches further down relies on. The second league starts two years after the first, so
        // the two overlap in time.
        k->erste = TestLiga::erzeuge(k->tmp.path(), {.saisons = 5,
                                                     .vereine = 8,
                                                     .seed = 31,
                                                     .ersteSaison = 2001,
                                                     .ligaName = "Oberliga",
                                                     .ligaExt = "041",
                                                     .trainerKarrieren = true});
        k->zweite = TestLiga::erzeuge(k->tmp.path(), {.saisons = 4,
                                                      .vereine = 6,
                                                      .seed = 32,
                                                      .ersteSaison = 2003,
                                                      .ligaName = "Landesliga",
                                                      .ligaExt = "042",
                                                      .trainerKarrieren = true});
        demo::BaueStatistikenAuf(k->erste);
        demo::BaueStatistikenAuf(k->zweite);
    }
    return *k;
}

// Builds the record that a history is started from: number, names, birthday and nationality. The
// remaining fields stay zeroed, so match counts and links must come from the coach files and not
// from the caller.
TTrainer trainerVon(const TestLiga::TrainerKarriere& k) {
    TTrainer t{};
    t.Datensatzart = 'T';
    t.TrainerNummer = k.nummer;
    t.Nachname.setQ(k.nachname);
    t.Vorname.setQ(k.vorname);
    t.Geburtsdatum.setQ(k.geburtsdatum);
    t.Nationalitaet.setQ(k.nationalitaet);
    return t;
}

// The first year of the season a station date falls in, in leagues of seasons over two years.
int ersteJahr(const QString& datum) {
    const int jahr = datum.left(4).toInt();
    // A month before July belongs to the season begun the year before: "200303" gives 2002,
    // "200307" gives 2003. The length check keeps a bare year whole; without it the missing month
    // of "2003" would read as 0 and give 2002.
    return datum.size() >= 6 && datum.mid(4, 2).toInt() < 7 ? jahr - 1 : jahr;
}

// The seasons of the league in which the club played within the station's period.
std::vector<QString> saisonsDerStation(const TestLiga::Daten& liga, const TestLiga::TrainerKarriere::Station& st) {
    // Both ends count. A station from "200307" to "200506" has the first years 2003 to 2004, thus
    // the seasons 2003/04 and 2004/05; one without an end runs on to the last season there is.
    const int von = ersteJahr(st.beginn);
    const int bis = st.ende.isEmpty() ? 9999 : ersteJahr(st.ende);
    std::vector<QString> saisons;
    for (const TestLiga::Saison& s : liga.saisonInhalte) {
        const int jahr = std::stoi(s.name.substr(0, 4));
        // A season in which the club was not in this league gives no row, even in the middle of
        // the station.
        if (jahr >= von && jahr <= bis && std::count(s.vereine.begin(), s.vereine.end(), st.verein))
            saisons.push_back(QString::fromStdString(s.name));
    }
    return saisons;
}

class TrainerHistorieKarrieren : public ::testing::Test {
protected:
    void SetUp() override {
        Karrieren& k = karrieren();
        // The base path comes first, because the league opened next is looked for below it. With
        // the Oberliga open, its coach file counts as the own one and the Landesliga's as the
        // other.
        SetzeBasisPfad(k.tmp.path());
        ASSERT_TRUE(OeffneSaison(k.erste.ligaName, k.erste.saisons.back()));
    }
    void TearDown() override { SchliesseSaison(); }
};

TEST_F(TrainerHistorieKarrieren, EveryStationHasARowPerSeasonOfItsClubAndTheLeagueSumsItsRecords) {
    const TestLiga::Daten& liga = karrieren().erste;
    int stationenGeprueft = 0;
    int titelGeprueft = 0;
    for (const TestLiga::TrainerKarriere& k : liga.trainerKarrieren) {
        SCOPED_TRACE(k.nachname.toStdString() + " " + std::to_string(k.nummer));
        TrainerHistorie h(trainerVon(k));
        // Today has to be set before Ermittle(), which uses it for posts without an end.
        h.SetzeHeute(QDate(Heute, 3, 1));
        h.Ermittle();
        const auto eigene = std::find_if(h.Ligen().begin(), h.Ligen().end(), [&](const TTrainerHistorienLiga& l) {
            return l.LigaExt == QStringLiteral("041");
        });
        ASSERT_NE(eigene, h.Ligen().end());
        int siege = 0;
        int unentschieden = 0;
        int niederlagen = 0;
        for (const TestLiga::TrainerKarriere::Station& st : k.stationen) {
            // Added up before the clubless stations are left out below, because the league's sums
            // take in each station, with rows or without.
            siege += st.siege;
            unentschieden += st.unentschieden;
            niederlagen += st.niederlagen;
            std::vector<const TTrainerHistorienZeile*> zeilen;
            for (const TTrainerHistorienZeile& z : h.Zeilen()) {
                // Rows carry no station number, so a station's rows are recognised by its start.
                // This needs stations of one coach with different starts, and the file mark keeps
                // rows of the other league out.
                if (z.AndereDatei == 0 && z.Beginn == st.beginn) zeilen.push_back(&z);
            }
            if (st.verein == 0) {
                // Without a club, just function 9, the post with the national association, gives
                // rows.
                if (st.funktion != 9) {
                    EXPECT_TRUE(zeilen.empty());
                    continue;
                }
                // Both years count: a post from 2008 without an end gives 2012 - 2008 + 1 = 5
                // rows.
                const int bis = st.ende.isEmpty() ? Heute : st.ende.left(4).toInt();
                EXPECT_EQ(static_cast<int>(zeilen.size()), bis - st.beginn.left(4).toInt() + 1) << "one row a year";
                continue;
            }
            const std::vector<QString> saisons = saisonsDerStation(liga, st);
            // An ASSERT, because the loop uses the same index for both lists. It also relies on
            // both being in order of season.
            ASSERT_EQ(zeilen.size(), saisons.size()) << st.beginn.toStdString();
            for (std::size_t i = 0; i < zeilen.size(); ++i) {
                EXPECT_EQ(zeilen[i]->Saison, saisons[i]);
                EXPECT_EQ(zeilen[i]->Verein, VereinsName(st.verein));
                // The record belongs to the whole station and stands in its first row; repeated in
                // each row it would be counted once per season.
                EXPECT_EQ(zeilen[i]->Siege, i == 0 ? st.siege : 0);
                EXPECT_EQ(zeilen[i]->Unentschieden, i == 0 ? st.unentschieden : 0);
                EXPECT_EQ(zeilen[i]->Niederlagen, i == 0 ? st.niederlagen : 0);
            }
            ++stationenGeprueft;
            // The champion's title in the season whose second year is the title's year.
            for (const TTrainerErfolg& e : k.erfolge) {
                if (e.VereinsNummer != st.verein || e.Titel[trainertitel::Meister] != 1) continue;
                const int jahr = e.Jahr.q().toInt();
                // The title year 2004 becomes "2003/04". The padding to two digits matters for
                // years such as 2000, which must give "1999/00".
                const QString saison = QStringLiteral("%1/%2").arg(jahr - 1).arg(jahr % 100, 2, 10, QChar(u'0'));
                for (const TTrainerHistorienZeile* z : zeilen) {
                    // Also demands that the station's other rows have no such title, so the
                    // generated careers must hold at most one championship per coach and club.
                    EXPECT_EQ(z->Titel[trainertitel::Meister], z->Saison == saison ? 1 : 0) << z->Saison.toStdString();
                    titelGeprueft += z->Saison == saison ? 1 : 0;
                }
            }
        }
        // The match count comes from the coach's own record, while wins, draws and losses are
        // summed over his stations.
        EXPECT_EQ(eigene->Spiele, k.spiele);
        EXPECT_EQ(eigene->Siege, siege);
        EXPECT_EQ(eigene->Unentschieden, unentschieden);
        EXPECT_EQ(eigene->Niederlagen, niederlagen);
    }
    // Lower bounds against an empty success: with no stations or titles generated, the loops above
    // would pass without checking anything.
    EXPECT_GT(stationenGeprueft, 20);
    EXPECT_GT(titelGeprueft, 0);
}

TEST_F(TrainerHistorieKarrieren, ACoachOfBothLeaguesHasBothAndTheOtherFilesRowsAreBlue) {
    const Karrieren& k = karrieren();
    int geprueft = 0;
    for (const TestLiga::TrainerKarriere& zweiter : k.zweite.trainerKarrieren) {
        if (!zweiter.ausAndererLiga) continue;
        SCOPED_TRACE(zweiter.nachname.toStdString());
        TrainerHistorie h(trainerVon(zweiter));
        h.SetzeHeute(QDate(Heute, 3, 1));
        h.Ermittle();
        std::vector<QString> ligen;
        for (const TTrainerHistorienLiga& l : h.Ligen()) ligen.push_back(l.LigaName);
        // The Landesliga stands first although the Oberliga is the open league.
        EXPECT_EQ(ligen, (std::vector<QString>{"Landesliga", "Oberliga"}));
        int blau = 0;
        for (const TTrainerHistorienZeile& z : h.Zeilen()) {
            // The mark is relative to the open league. Association rows have no league name and so
            // are expected to be 0, like the Oberliga's.
            EXPECT_EQ(z.AndereDatei, z.LigaName == QStringLiteral("Landesliga") ? 1 : 0);
            blau += z.AndereDatei;
        }
        std::size_t erwartet = 0;
        for (const TestLiga::TrainerKarriere::Station& st : zweiter.stationen) {
            // Clubless stations are left out of the expected number, because association years are
            // not marked as coming from another file.
            if (st.verein != 0) erwartet += saisonsDerStation(k.zweite, st).size();
        }
        EXPECT_EQ(static_cast<std::size_t>(blau), erwartet);
        EXPECT_EQ(h.ZuletztGelesen().TrainerNummer, zweiter.nummer) << "the record of the league read last";
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 3);
}

TEST_F(TrainerHistorieKarrieren, TheWindowShowsTheCareerOfACoachOfBothLeagues) {
    const Karrieren& k = karrieren();
    const auto zweiter = std::find_if(k.zweite.trainerKarrieren.begin(), k.zweite.trainerKarrieren.end(),
                                      [](const TestLiga::TrainerKarriere& t) { return t.ausAndererLiga; });
    ASSERT_NE(zweiter, k.zweite.trainerKarrieren.end());
    // Kept so that the register can be given back below. An ASSERT in the callback leaves the
    // callback alone, so that line is still reached.
    const auto vorher = Befehlsregister().TrainerHistorie.fabrik();
    RegistriereTrainerFenster(Befehlsregister());
    MeldungsRecorder meldungen;
    int geprueft = 0;
    // A std::function with its type written out, since it passes itself to the timer until the
    // history is there. The timer holds a reference, which works because `pruefe` lives longer
    // than the modal call.
    std::function<void(TTrainerHistorie*)> pruefe = [&](TTrainerHistorie* w) {
        if (!w->Historie()) {
            QTimer::singleShot(1, w, [&pruefe, w] { pruefe(w); });
            return;
        }
        auto* ligen = w->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
        auto* zeilen = w->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid2"));
        ASSERT_NE(ligen, nullptr);
        ASSERT_NE(zeilen, nullptr);
        ASSERT_EQ(ligen->RowCount(), 3) << "both leagues";
        EXPECT_EQ(ligen->Cells(0, 1), QStringLiteral("Landesliga"));
        EXPECT_EQ(ligen->Cells(0, 2), QStringLiteral("Oberliga"));
        const std::vector<TTrainerHistorienZeile>& historie = w->Historie()->Zeilen();
        ASSERT_EQ(zeilen->RowCount(), static_cast<int>(historie.size()) + 1);
        int blau = 0;
        // Starts at 2: row 0 is the header, and row 1 is selected at opening and drawn white
        // whatever its league.
        for (int r = 2; r < zeilen->RowCount(); ++r) {
            QBrush brush;
            TMyStringGrid::ZellSchrift schrift{zeilen->font(), Qt::black};
            // Asked for a column other than the league's, because the colour belongs to the whole
            // row.
            zeilen->OnCellBrushFont(zeilen, 7, r, brush, schrift);
            const bool andere = historie[static_cast<std::size_t>(r - 1)].LigaName == QStringLiteral("Landesliga");
            EXPECT_EQ(schrift.farbe, andere ? QColor(Qt::blue) : QColor(Qt::black)) << "row " << r;
            blau += andere ? 1 : 0;
        }
        EXPECT_GT(blau, 0);
        ++geprueft;
        // Ends the modal call; the lines after it run once the window is closed.
        w->reject();
    };
    {
        ModalHelfer<TTrainerHistorie> fenster([&](TTrainerHistorie* w) { pruefe(w); });
        EXPECT_TRUE(Befehlsregister().oeffneTrainerHistorie(nullptr, TrainerAufruf{trainerVon(*zweiter)}));
    }
    Befehlsregister().TrainerHistorie.registriere(vorher);
    EXPECT_EQ(geprueft, 1);
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

}  // namespace
