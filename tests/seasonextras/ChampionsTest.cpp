/*
 * Follows a champion title from computing it to printing it. ErmittleMeister stores the champion
 * of each complete season in the champion file and then asks whether the title goes to the club's
 * coach, which AktualisiereTrainerTitel writes into the coach file. The later tests take titles
 * through sorting and counting, then through BaueDruckzeilen into rows, and check the text export
 * and the report made from such rows. The league tests share the global open season, which the
 * fixture closes, and answer the questions through a message recorder or handler; the print tests
 * need only a store in an empty directory.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/LigaRoutinen.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "platform/ReportDokument.h"
#include "seasonextras/ChampionReport.h"
#include "seasonextras/Champions.h"
#include "seasonextras/TrainerTitel.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLiga.h"

using meldung::Antwort;

namespace {

// A title entered by hand. With verein 0 the club is known by name alone, which is enough for the
// sorting, counting and print tests that need no club file.
TChampionEintrag titel(char art, const char* jahr, std::uint16_t verein, const char* name = "", std::uint8_t dbl = 0) {
    TChampionEintrag t = TNationaleChampion::LeererEintrag();
    t.Satzart = 'S';
    t.Titelart = art;
    t.VonHand = 1;
    t.Jahr = jahr;
    t.Verein = verein;
    t.Name = name;
    t.Double = dbl;
    return t;
}

// The coach with that number as the coach file holds him: how many were found, his stations
// and his successes.
struct GefundenerTrainer {
    std::uint16_t anzahl = 0;
    TTrainerStationen stationen{};
    TTrainerErfolge erfolge{};
};
// The query takes its search values from element 0 and gives its hits from element 1 on, hence two
// elements for one coach. The hit's records are passed on as they came; the caller checks anzahl
// or ErfolgeSatz before relying on them.
GefundenerTrainer sucheTrainer(std::uint16_t nummer) {
    std::vector<TTrainer> t(2);
    std::vector<TTrainerStationen> st(2);
    std::vector<TTrainerErfolge> er(2);
    GefundenerTrainer g;
    t[0].TrainerNummer = nummer;
    TrainerAbfrage({}, "SearchTrainerNr", g.anzahl, t, st, er);
    g.stationen = st[1];
    g.erfolge = er[1];
    return g;
}

class ChampionsLiga : public ::testing::Test {
protected:
    // Removes the champion file the generator may have left before the season is opened, so that
    // no title is stored when a test begins. It returns void because ASSERT_TRUE needs that.
    void erzeuge(TestLiga::Optionen o) {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), o);
        QFile::remove(championDatei());
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void TearDown() override { SchliesseSaison(); }
    QString championDatei() const { return liga.datenPfad + QStringLiteral("Champion.") + QString::fromStdString(liga.ligaExt); }
    // Each call opens a store of its own over the same file, with extension and directory taken
    // from LigaControl, so a season has to be open.
    std::unique_ptr<TNationaleChampion> store() const {
        return std::make_unique<TNationaleChampion>(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(ChampionsLiga, ComputesTheLeaderOfEveryCompleteSeasonWithRulingsAndDeciders) {
    erzeuge({.saisons = 5, .vereine = 6, .seed = 11, .details = false, .urteile = true, .entscheidungsspiel = true,
             .meister = true, .laufendeSaison = 4});
    {
        MeldungsRecorder rec({Antwort::Nein});
        auto s = store();
        const int neu = ErmittleMeister(*s);
        int erwartet = 0;
        for (const TestLiga::Saison& inhalt : liga.saisonInhalte) erwartet += inhalt.abgeschlossen ? 1 : 0;
        EXPECT_EQ(neu, erwartet);
        // The count comes from the generator's data; fixing it at 4 keeps the test from passing on
        // a league without complete seasons, where 0 would equal 0.
        EXPECT_EQ(erwartet, 4);
        for (const QString& t : rec.texte()) EXPECT_TRUE(t.startsWith(QStringLiteral("Soll ein update der Trainer"))) << t.toStdString();
    }
    auto s = store();
    const std::vector<TChampionEintrag> eintraege = LadeEintraege(*s, 'M');
    ASSERT_EQ(eintraege.size(), 4u);
    // k moves only on complete seasons, so the running season takes no title and the entries stay
    // in step with their seasons.
    std::size_t k = 0;
    for (const TestLiga::Saison& inhalt : liga.saisonInhalte) {
        if (!inhalt.abgeschlossen) continue;
        const TChampionEintrag& e = eintraege[k++];
        EXPECT_EQ(e.Jahr.q(), MeisterJahr(QString::fromStdString(inhalt.name)));
        EXPECT_EQ(e.Verein, inhalt.meister) << inhalt.name;
        EXPECT_EQ(e.VonHand, 0);
    }
    // A second opening adds nothing and asks nothing.
    MeldungsRecorder rec({Antwort::Ja});
    // All four years are stored by now, so nothing is new, and a coach question refused the first
    // time is not put again.
    EXPECT_EQ(ErmittleMeister(*s), 0);
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST_F(ChampionsLiga, KeepsAStoredYearAndCreditsTheCoachOnYes) {
    erzeuge({.saisons = 2, .vereine = 4, .seed = 3, .details = false, .meister = true});
    auto s = store();
    // 2002 is the year of the first season, 2001/02. It is taken by hand for a foreign club, so
    // only 2003 is left to compute and the foreign entry must survive.
    ASSERT_TRUE(s->Hinzufuegen(titel('M', "2002", 9999, "Fremder Verein")));
    MeldungsRecorder rec({Antwort::Ja});
    EXPECT_EQ(ErmittleMeister(*s), 1);
    s->FilterArt(QStringLiteral("M"));
    EXPECT_EQ(s->Suche(QStringLiteral("2002")).Verein, 9999);
    const std::uint16_t meister = liga.saisonInhalte[1].meister;
    EXPECT_EQ(s->Suche(QStringLiteral("2003")).Verein, meister);
    ASSERT_EQ(rec.anzahl(), 2u);
    EXPECT_TRUE(rec.texte()[1].startsWith(QStringLiteral("Update der Trainerdaten für ")));

    const GefundenerTrainer g = sucheTrainer(liga.trainerDesVereins.at(meister));
    ASSERT_EQ(g.anzahl, 1);
    // ErfolgeSatz links the station record to the record of successes; 0 means the coach has none.
    ASSERT_NE(g.stationen.ErfolgeSatz, 0);
    EXPECT_EQ(g.erfolge.Satznummer, g.stationen.ErfolgeSatz);
    EXPECT_EQ(g.erfolge.Erfolge[1].Jahr.q(), QStringLiteral("2003"));
    EXPECT_EQ(g.erfolge.Erfolge[1].VereinsNummer, meister);
    // Successes count from 1, and within one Titel[0] stands for the championship and Titel[1] for
    // the cup.
    EXPECT_EQ(g.erfolge.Erfolge[1].Titel[0], 1);
}

TEST_F(ChampionsLiga, EveryTitleOfARunGoesToItsCoachWhenEachIsConfirmed) {
    erzeuge({.saisons = 6, .vereine = 4, .seed = 7, .details = false, .meister = true});
    auto s = store();
    MeldungsRecorder rec({Antwort::Ja});
    ASSERT_EQ(ErmittleMeister(*s), 6);
    // Each coach's successes hold the years of his club's titles, whatever came before in the run.
    std::map<std::uint16_t, std::set<QString>> erwartet;
    for (const TestLiga::Saison& inhalt : liga.saisonInhalte) {
        // One coach can win several times with his club, so his years are gathered in a set before
        // they are compared.
        erwartet[liga.trainerDesVereins.at(inhalt.meister)].insert(MeisterJahr(QString::fromStdString(inhalt.name)));
    }
    for (const auto& [trainerNummer, jahre] : erwartet) {
        const GefundenerTrainer g = sucheTrainer(trainerNummer);
        ASSERT_EQ(g.anzahl, 1);
        std::set<QString> gefunden;
        for (int i = 1; i <= 30; ++i) {
            if (g.erfolge.Erfolge[i].Titel[0] == 1) gefunden.insert(g.erfolge.Erfolge[i].Jahr.q().trimmed());
        }
        EXPECT_EQ(gefunden, jahre) << trainerNummer;
    }
}

TEST_F(ChampionsLiga, TitlesAreStoredBeforeTheFirstCoachQuestionWhichComeInSeasonOrder) {
    erzeuge({.saisons = 5, .vereine = 4, .seed = 5, .details = false, .meister = true});
    std::vector<std::size_t> gespeichertBeiFrage;
    std::vector<QString> fragen;
    // A handler of its own and no recorder, because the test has to look into the file at the very
    // moment each question is asked.
    const meldung::Handler vorher = meldung::setzeHandler([&](const meldung::Meldung& m) {
        fragen.push_back(m.text);
        // A new store reads what is already on disk. With five titles the first question must find
        // 5, not 1.
        gespeichertBeiFrage.push_back(LadeEintraege(*store(), 'M').size());
        return Antwort::Nein;
    });
    auto s = store();
    const int neu = ErmittleMeister(*s);
    // Put back before the first ASSERT, which may leave the test: the handler refers to local
    // variables that would then be gone.
    meldung::setzeHandler(vorher);
    ASSERT_EQ(neu, 5);
    ASSERT_EQ(fragen.size(), 5u);
    for (std::size_t k = 0; k < fragen.size(); ++k) {
        EXPECT_EQ(gespeichertBeiFrage[k], 5u) << k;
        const TestLiga::Saison& inhalt = liga.saisonInhalte[k];
        // "… Trainer <name> mit dem Titel Meister <year>." for the coach of that season's champion.
        EXPECT_TRUE(fragen[k].endsWith(QStringLiteral(" mit dem Titel Meister ") +
                                       MeisterJahr(QString::fromStdString(inhalt.name)) + u'.'))
            << fragen[k].toStdString();
    }
}

// The second year is more than its two digits put behind the first year's century: 1999/00 gives
// 2000, not 1900.
TEST(MeisterJahr, TwoYearSeasonsCountTheirSecondYear) {
    EXPECT_EQ(MeisterJahr(QStringLiteral("1991/92")), QStringLiteral("1992"));
    EXPECT_EQ(MeisterJahr(QStringLiteral("1999/00")), QStringLiteral("2000"));
    EXPECT_EQ(MeisterJahr(QStringLiteral("1995")), QStringLiteral("1995"));
}

// Asked for 20 May 1995. A short beginning counts from the start of its year or month and a short
// end to its close, so 1995 to 199505 covers the day while 199506 begins too late. Both bounds
// belong to the station, an empty end is still running, and an empty beginning does not cover the
// day.
TEST(StationDecktDatum, DateFormsArePaddedAndAnOpenEndCovers) {
    struct Fall {
        const char* beginn;
        const char* ende;
        bool deckt;
    } faelle[] = {
        {"1993", "1996", true},      {"199307", "", true},        {"199307", "199412", false},
        {"19950520", "19950520", true}, {"19950521", "", false}, {"1995", "199505", true},
        {"199506", "1996", false},   {"", "", false},
    };
    for (const Fall& f : faelle) {
        TTrainerStation s{};
        s.Beginn = f.beginn;
        s.Ende = f.ende;
        EXPECT_EQ(StationDecktDatum(s, QStringLiteral("19950520")), f.deckt) << f.beginn << "-" << f.ende;
    }
}

// The club number carries each entry's first place, so the numbers read afterwards show the order:
// 4 (1998), 3 and 2 (both 1995, 3 with both titles), 1 (1990). The unused places with number 0
// have to stay behind them.
TEST(SortiereErfolge, YearDescendingAndTheDoubleFirstAmongEqualYears) {
    TTrainerErfolge e{};
    auto setze = [&](int i, const char* jahr, bool m, bool p) {
        e.Erfolge[i].Jahr = jahr;
        e.Erfolge[i].VereinsNummer = static_cast<std::uint16_t>(i);
        e.Erfolge[i].Titel[0] = m ? 1 : 0;
        e.Erfolge[i].Titel[1] = p ? 1 : 0;
    };
    setze(1, "1990", true, false);
    setze(2, "1995", false, true);
    setze(3, "1995", true, true);
    setze(4, "1998", true, false);
    SortiereErfolge(e);
    EXPECT_EQ(e.Erfolge[1].VereinsNummer, 4);
    EXPECT_EQ(e.Erfolge[2].VereinsNummer, 3);
    EXPECT_EQ(e.Erfolge[3].VereinsNummer, 2);
    EXPECT_EQ(e.Erfolge[4].VereinsNummer, 1);
    EXPECT_EQ(e.Erfolge[5].VereinsNummer, 0);
}

// A league with one complete season 2001/02 open, and a coach file built here.
class TrainerTitelTest : public ChampionsLiga {
protected:
    void SetUp() override {
        erzeuge({.saisons = 1, .vereine = 4, .seed = 5, .details = false});
        verein = liga.vereine[0];
        anderer = liga.vereine[1];
        const QString d = SpielDatumVonVerein(SaisonDaten.AktuellerSpieltag, verein);
        // Turns ddmmyyyy into yyyymmdd, so that dates compare as text: 25052002 becomes 20020525.
        // The tests take the stations' years from it, so that they cover the match whatever date
        // the generator gave it.
        datum = d.mid(4, 4) + d.mid(2, 2) + d.left(2);
        ASSERT_EQ(datum.size(), 8);
        // The generator's coaches go, so that only those appended by trainer() can be found.
        QFile::remove(liga.datenPfad + QStringLiteral("Trainer.") + QString::fromStdString(liga.ligaExt));
    }
    // Appends a coach with one station at `club`.
    void trainer(std::uint16_t nummer, const char* name, std::uint16_t club, const QString& beginn, const QString& ende) {
        TTrainer t{};
        TTrainerStationen s{};
        TTrainerErfolge e{};
        t.Datensatzart = 'T';
        // A coach takes two records, himself and his stations right behind: the first has 0 and 1,
        // the second 2 and 3, which is why satz grows by two.
        t.Satznummer = satz;
        t.TrainerNummer = nummer;
        t.Nachname = name;
        t.Vorname = "Max";
        t.StationenSatz = static_cast<std::uint16_t>(satz + 1);
        s.Datensatzart = 'S';
        s.Satznummer = static_cast<std::uint16_t>(satz + 1);
        s.TrainerNummer = nummer;
        s.Stationen[1].Beginn.setQ(beginn);
        s.Stationen[1].Ende.setQ(ende);
        s.Stationen[1].VereinsNummer = club;
        SchreibeTrainer("Neu", 0, t, s, e);
        satz = static_cast<std::uint16_t>(satz + 2);
    }
    // Without linked successes an empty record comes back, whose Datensatzart is 0, so a test can
    // tell from it that nothing was written.
    TTrainerErfolge erfolgeVon(std::uint16_t nummer) {
        const GefundenerTrainer g = sucheTrainer(nummer);
        return g.stationen.ErfolgeSatz != 0 ? g.erfolge : TTrainerErfolge{};
    }
    QString jahr() const { return datum.left(4); }
    QString name(std::uint16_t v) const { return VereinsName(v); }

    std::uint16_t verein = 0;
    std::uint16_t anderer = 0;
    QString datum;
    std::uint16_t satz = 0;
};

TEST_F(TrainerTitelTest, TheFirstCoveringCoachInFileOrderIsProposed) {
    // Coach 1 is at another club and coach 2 left in 1991. Coaches 3 and 4 both cover the match
    // day, and the one nearer the start of the file is asked about.
    trainer(1, "Anders", anderer, jahr(), {});
    trainer(2, "Ende", verein, QStringLiteral("1990"), QStringLiteral("1991"));
    trainer(3, "Erster", verein, jahr(), jahr());
    trainer(4, "Zweiter", verein, jahr(), {});
    MeldungsRecorder rec({Antwort::Nein});
    EXPECT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Meister")),
              TrainerTitelErgebnis::Abgelehnt);
    ASSERT_EQ(rec.anzahl(), 1u);
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Soll ein update der Trainer Datenbank durchgeführt werden ?\rTrainer Erster Max "
                                                "mit dem Titel Meister 2002."));
    EXPECT_EQ(erfolgeVon(3).Datensatzart, 0);
}

TEST_F(TrainerTitelTest, ChampionAndCupOfOneYearShareASuccessAndADuplicateIsTold) {
    trainer(1, "Trainer", verein, jahr(), {});
    MeldungsRecorder rec({Antwort::Ja});
    EXPECT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Meister")),
              TrainerTitelErgebnis::Eingetragen);
    EXPECT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Pokalsieger")),
              TrainerTitelErgebnis::Eingetragen);
    TTrainerErfolge e = erfolgeVon(1);
    EXPECT_EQ(e.Datensatzart, 'E');
    EXPECT_EQ(e.TrainerNummer, 1);
    // Both titles share place 1 because year and club are the same, so place 2 stays empty.
    EXPECT_EQ(e.Erfolge[1].Titel[0], 1);
    EXPECT_EQ(e.Erfolge[1].Titel[1], 1);
    EXPECT_TRUE(e.Erfolge[2].Jahr.empty());
    EXPECT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Pokalsieger")),
              TrainerTitelErgebnis::Vorhanden);
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Der Pokalsieger-Titel ist bereits in der Datenbank\rdem Trainer Trainer Max zugewiesen."));
}

TEST_F(TrainerTitelTest, ATitleWithAnotherClubOfTheSameYearKeepsItsClub) {
    trainer(1, "Trainer", verein, jahr(), {});
    MeldungsRecorder rec({Antwort::Ja});
    // The coach's other title that year, at another club.
    TTrainerErfolge e{};
    {
        ASSERT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Meister")),
                  TrainerTitelErgebnis::Eingetragen);
        e = erfolgeVon(1);
        e.Erfolge[1].VereinsNummer = anderer;
        std::vector<TTrainer> t(2);
        std::vector<TTrainerStationen> st(2);
        std::vector<TTrainerErfolge> er(2);
        std::uint16_t n = 0;
        t[0].TrainerNummer = 1;
        // SchreibeTrainer takes coach, stations and successes together, so the first two are read
        // back and handed over unchanged.
        TrainerAbfrage({}, "SearchTrainerNr", n, t, st, er);
        SchreibeTrainer("Update", 0, t[1], st[1], e);
    }
    // Same year and same title, yet not reported as present, because the club differs; it gets a
    // place of its own.
    ASSERT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Meister")),
              TrainerTitelErgebnis::Eingetragen);
    e = erfolgeVon(1);
    // Year and title are equal in both, so the test leaves their order open and compares the sum
    // of the club numbers.
    EXPECT_EQ(e.Erfolge[1].VereinsNummer + e.Erfolge[2].VereinsNummer, anderer + verein);
    EXPECT_EQ(e.Erfolge[1].Jahr.q(), QStringLiteral("2002"));
    EXPECT_EQ(e.Erfolge[2].Jahr.q(), QStringLiteral("2002"));
}

TEST_F(TrainerTitelTest, AFullSuccessRecordIsToldAndNothingIsWritten) {
    trainer(1, "Trainer", verein, jahr(), {});
    MeldungsRecorder rec({Antwort::Ja});
    ASSERT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Meister")),
              TrainerTitelErgebnis::Eingetragen);
    TTrainerErfolge e = erfolgeVon(1);
    for (int i = 1; i <= 30; ++i) {
        // Years 1901 to 1930 with the other club occupy all 30 places; none matches 2002, so the
        // cup can neither join an entry nor find a free one.
        e.Erfolge[i].Jahr.setQ(QString::number(1900 + i));
        e.Erfolge[i].VereinsNummer = anderer;
    }
    std::vector<TTrainer> t(2);
    std::vector<TTrainerStationen> st(2);
    std::vector<TTrainerErfolge> er(2);
    std::uint16_t n = 0;
    t[0].TrainerNummer = 1;
    TrainerAbfrage({}, "SearchTrainerNr", n, t, st, er);
    SchreibeTrainer("Update", 0, t[1], st[1], e);
    EXPECT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), name(verein), QStringLiteral("Pokalsieger")),
              TrainerTitelErgebnis::KeinPlatz);
    EXPECT_FALSE(rec.letzterText().startsWith(QStringLiteral("Update")));
    EXPECT_EQ(erfolgeVon(1).Erfolge[30].Jahr.q(), QStringLiteral("1930"));
}

TEST_F(TrainerTitelTest, AClubNotInTheClubFileAsksNothing) {
    trainer(1, "Trainer", verein, jahr(), {});
    MeldungsRecorder rec({Antwort::Ja});
    // An unknown club ends the call before any question, even with a coach on file and an answer
    // that would be yes.
    EXPECT_EQ(AktualisiereTrainerTitel(QStringLiteral("2002"), QStringLiteral("Niemand FC"), QStringLiteral("Meister")),
              TrainerTitelErgebnis::OhneVerein);
    EXPECT_EQ(rec.anzahl(), 0u);
}

TEST(ChampionListe, SortsAndRankingKeepTheOrderOfEqualKeys) {
    std::vector<TChampionEintrag> e = {titel('M', "1990", 0, "Bremen"), titel('M', "1991", 0, "Aachen"),
                                       titel('M', "1992", 0, "Bremen"), titel('M', "1993", 0, "Aachen"),
                                       titel('M', "1994", 0, "Celle"), titel('M', "1995", 0, "aachen")};
    // Equal names keep the order they came in, Aachen 1991 before 1993. Case counts here, so
    // aachen comes after Celle, unlike in the printout sorted by club.
    SortiereNachVerein(e);
    QStringList folge;
    for (const auto& t : e) folge << t.Name.q() + t.Jahr.q();
    EXPECT_EQ(folge.join(u','), QStringLiteral("Aachen1991,Aachen1993,Bremen1990,Bremen1992,Celle1994,aachen1995"));
    // 1 sorts the latest year first; in BaueDruckzeilen below, 1 gives the earliest first and 0
    // the latest.
    SortiereNachSaison(e, 1);
    EXPECT_EQ(e.front().Jahr.q(), QStringLiteral("1995"));
    const std::vector<TTitelAnzahl> r = ZaehleTitel(e);
    // aachen and Aachen are counted as two clubs, which makes four.
    ASSERT_EQ(r.size(), 4u);
    // Descending years: aachen, Celle, Aachen, Bremen; Aachen and Bremen both 2 keep that order.
    EXPECT_EQ(r[0].Name, QStringLiteral("Aachen"));
    EXPECT_EQ(r[1].Name, QStringLiteral("Bremen"));
    EXPECT_EQ(r[0].Anzahl, 2);
    // A missing digit is replaced by two spaces, so the text for 7 is one character longer than
    // that for 12.
    EXPECT_EQ(TitelAnzahlText(7), QStringLiteral("  7"));
    EXPECT_EQ(TitelAnzahlText(12), QStringLiteral("12"));
}

TEST(ChampionListe, TheTrophyOfAYearIsTheLastWhoseFromYearIsNotLater) {
    // Trophies stand in the order of their from year, and 0000 covers the years before the next
    // one: 1974 is still ALT, 1975 already NEU. Without a year or without trophies the index is
    // -1.
    const std::vector<TPokalBild> p = {{QStringLiteral("ALT"), QStringLiteral("0000"), false, {}}, {QStringLiteral("NEU"), QStringLiteral("1975"), false, {}}};
    EXPECT_EQ(PokalFuerJahr(p, QStringLiteral("1974")), 0);
    EXPECT_EQ(PokalFuerJahr(p, QStringLiteral("1975")), 1);
    EXPECT_EQ(PokalFuerJahr(p, QString()), -1);
    EXPECT_EQ(PokalFuerJahr({}, QStringLiteral("1975")), -1);
}

class ChampionDruck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // Made at the first use, after SetUp has checked the directory, and kept, so that all titles
    // of a test go into one store.
    TNationaleChampion& store() {
        if (!s) s = std::make_unique<TNationaleChampion>("001", tmp.path() + u'/');
        return *s;
    }
    QStringList zeilen(int n) const {
        QStringList l;
        for (int i = 1; i <= n; ++i) l << AusgabeZeilen[i].text();
        return l;
    }
    QTemporaryDir tmp;
    std::unique_ptr<TNationaleChampion> s;
};

TEST_F(ChampionDruck, RowsMergeTheKindsTakenPerYear) {
    store().Hinzufuegen(titel('M', "1995", 0, "Aachen", 1));
    store().Hinzufuegen(titel('P', "1995", 0, "Bremen"));
    store().Hinzufuegen(titel('P', "1996", 0, "Celle"));
    store().Hinzufuegen(titel('S', "1996", 0, "Dessau"));
    // 1995 joins champion and cup winner in one row; 1996 has no champion but a cup winner, which
    // is enough for a row. Its super cup winner stays out because this kind of printout does not
    // take it.
    auto r = BaueDruckzeilen(store(), Druckart::MeisterUndPokal, 1, QStringLiteral("Meister"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Meister, QStringLiteral("Aachen"));
    EXPECT_EQ(r[0].Pokalsieger, QStringLiteral("Bremen"));
    EXPECT_EQ(r[0].Double, 1);
    EXPECT_EQ(r[1].Meister, QString());
    EXPECT_EQ(r[1].Pokalsieger, QStringLiteral("Celle"));
    EXPECT_TRUE(r[1].Supercupsieger.isEmpty());
    r = BaueDruckzeilen(store(), Druckart::Meister, 0, QStringLiteral("Meister"));
    ASSERT_EQ(r.size(), 1u);
    r = BaueDruckzeilen(store(), Druckart::Alle, 0, QStringLiteral("Supercupsieger"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Jahr, QStringLiteral("1996"));
    EXPECT_EQ(r[0].Supercupsieger, QStringLiteral("Dessau"));
    // Order 2 sorts by club, here by the cup winner, since that is the kind passed.
    r = BaueDruckzeilen(store(), Druckart::MeisterUndPokal, 2, QStringLiteral("Pokalsieger"));
    EXPECT_EQ(r[0].Pokalsieger, QStringLiteral("Bremen"));
    EXPECT_EQ(ChampionUeberschrift({}, Druckart::Meister, QStringLiteral("Meister")), QStringLiteral("Die  Meister"));
}

// Sorted by club, the printout orders names as a reader does: umlauts as their base letters,
// whatever the case.
TEST_F(ChampionDruck, ByClubUmlautsSortAsTheirBaseLetters) {
    const auto hinzu = [&](char art, const char* jahr, const QString& name) {
        TChampionEintrag t = titel(art, jahr, 0);
        t.Name.setQ(name);
        store().Hinzufuegen(t);
    };
    hinzu('M', "1990", QStringLiteral("Zell FC"));
    hinzu('M', "1991", QStringLiteral("Ölberg SV"));
    hinzu('M', "1992", QStringLiteral("pfalz 04"));
    hinzu('P', "1990", QStringLiteral("Pfalz 04"));
    hinzu('P', "1991", QStringLiteral("Ölberg SV"));
    hinzu('P', "1992", QStringLiteral("Zell FC"));
    for (const char* modus : {"Meister", "Pokalsieger"}) {
        SCOPED_TRACE(modus);
        const bool meister = std::string_view(modus) == "Meister";
        const auto r = BaueDruckzeilen(store(), meister ? Druckart::Meister : Druckart::Pokalsieger, 2,
                                       QString::fromLatin1(modus));
        QStringList folge;
        for (const TChampionDruckzeile& z : r) folge << (meister ? z.Meister : z.Pokalsieger);
        EXPECT_EQ(folge.join(u','), meister ? QStringLiteral("Ölberg SV,pfalz 04,Zell FC")
                                            : QStringLiteral("Ölberg SV,Pfalz 04,Zell FC"));
    }
}

TEST_F(ChampionDruck, ExportOfKindSixBreaksThePageAfter52Rows) {
    std::vector<TChampionDruckzeile> r;
    for (int i = 0; i < 53; ++i) r.push_back({QString::number(1900 + i), QStringLiteral("Aachen"), QStringLiteral("Bremen"), {}, std::uint8_t(i == 0)});
    const int n = ChampionExportZeilen(r, Druckart::MeisterUndPokal, QStringLiteral("Meister"),
                                       ChampionUeberschrift(QStringLiteral("Deutschen"), Druckart::MeisterUndPokal, QStringLiteral("Meister")));
    const QStringList l = zeilen(n);
    // A page has 60 lines: the head up to index 5, 52 rows from 6 to 57, a rule and the page
    // number. One blank line parts the pages, and the second is filled up to full length though it
    // holds one row, 1952 at 61 + 6 = 67.
    ASSERT_EQ(n, 60 + 1 + 60);
    const QString leer(80, u' ');
    EXPECT_EQ(l[0], (QStringLiteral(" Die Deutschen Meister und Pokalsieger") + leer).left(80));
    EXPECT_EQ(l[1], u' ' + QString(79, u'_'));
    EXPECT_EQ(l[4], (QStringLiteral(" Jahr  Double  Meister") + QString(26, u' ') + QStringLiteral("Pokalsieger") + leer).left(80));
    EXPECT_EQ(l[6], (QStringLiteral(" 1900    Ja    Aachen") + QString(27, u' ') + QStringLiteral("Bremen") + leer).left(80));
    EXPECT_EQ(l[57].left(5), QStringLiteral(" 1951"));
    EXPECT_EQ(l[58], u' ' + QString(79, u'_'));
    EXPECT_EQ(l[59], QString(73, u' ') + QStringLiteral("Seite 1"));
    EXPECT_EQ(l[60], leer);
    EXPECT_EQ(l[61], l[0]);
    EXPECT_EQ(l[67].left(5), QStringLiteral(" 1952"));
    EXPECT_EQ(l[60 + 59], u' ' + QString(79, u'_'));
    EXPECT_EQ(l[60 + 60], QString(73, u' ') + QStringLiteral("Seite 2"));
}

TEST_F(ChampionDruck, ExportOfKindSevenIsWideAndPagesAfter36Rows) {
    std::vector<TChampionDruckzeile> r;
    for (int i = 0; i < 73; ++i) r.push_back({QString::number(1900 + i), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), 0});
    const int n = ChampionExportZeilen(r, Druckart::Alle, QStringLiteral("Meister"), QStringLiteral("T"));
    const QStringList l = zeilen(n);
    // 73 rows are 36 + 36 + 1, so three pages of 44 lines with two separating lines between them,
    // 134 in all. Page p starts at (p - 1) * 45, and its number is on its last line, index 43.
    ASSERT_EQ(n, 44 * 3 + 2);
    EXPECT_EQ(l[0].size(), 117);
    EXPECT_EQ(l[4].mid(82, 14), QStringLiteral("Supercupsieger"));
    EXPECT_EQ(l[6].mid(82, 1), QStringLiteral("C"));
    EXPECT_EQ(l[43], QString(110, u' ') + QStringLiteral("Seite 1"));
    EXPECT_EQ(l[2 * 45 + 43], QString(110, u' ') + QStringLiteral("Seite 3"));
}

TEST_F(ChampionDruck, SingleKindExportsOnlyRowsOfThatKind) {
    const std::vector<TChampionDruckzeile> r = {{QStringLiteral("1995"), QStringLiteral("Aachen"), {}, {}, 1},
                                                {QStringLiteral("1996"), {}, QStringLiteral("Bremen"), {}, 0}};
    // The row of 1995 has no cup winner and is left out, so Bremen takes the first row at index 6
    // and index 7 is empty.
    int n = ChampionExportZeilen(r, Druckart::Pokalsieger, QStringLiteral("Pokalsieger"), QStringLiteral("T"));
    EXPECT_EQ(zeilen(n)[6].left(22), QStringLiteral(" 1996          Bremen "));
    EXPECT_EQ(zeilen(n)[7].trimmed(), QString());
    n = ChampionExportZeilen(r, Druckart::Meister, QStringLiteral("Meister"), QStringLiteral("T"));
    EXPECT_EQ(zeilen(n)[4].left(22), QStringLiteral(" Jahr  Double  Meister"));
    EXPECT_EQ(zeilen(n)[6].left(21), QStringLiteral(" 1995    Ja    Aachen"));
}

}  // namespace

namespace {

report::ReportDokument championDokument(const std::vector<TChampionDruckzeile>& r, int art, bool frauen = false) {
    report::Report bericht(art == Druckart::Alle ? QPageLayout::Landscape : QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueChampionReport(bericht, r, art, ChampionUeberschrift(QStringLiteral("Deutschen"), art, QStringLiteral("Meister")), frauen);
    return bericht.erstelle();
}

TEST(ChampionReport, HeadsByKindRowsAndPageNumbers) {
    std::vector<TChampionDruckzeile> r;
    for (int i = 0; i < 80; ++i) {
        // The letter tells the column and the number the row, so a text found on a page shows
        // which kinds and which rows were printed there.
        r.push_back({QString::number(1900 + i), QStringLiteral("M%1").arg(i), QStringLiteral("P%1").arg(i),
                     QStringLiteral("S%1").arg(i), std::uint8_t(i == 0)});
    }
    const report::ReportDokument d6 = championDokument(r, Druckart::MeisterUndPokal);
    ASSERT_GE(d6.seitenAnzahl(), 2);
    const report::ReportSeite& s1 = d6.seite(1);
    EXPECT_TRUE(s1.enthaelt(QStringLiteral("Die Deutschen Meister und Pokalsieger")));
    EXPECT_TRUE(s1.enthaelt(QStringLiteral("Pokalsieger")));
    EXPECT_FALSE(s1.enthaelt(QStringLiteral("Supercupsieger")));
    EXPECT_TRUE(s1.enthaelt(QStringLiteral("M0")));
    EXPECT_FALSE(s1.enthaelt(QStringLiteral("S0")));
    EXPECT_TRUE(s1.enthaelt(QStringLiteral("Seite 1")));
    EXPECT_TRUE(s1.enthaelt(QStringLiteral("Double (Meister und Pokalsieger)")));
    EXPECT_TRUE(d6.seite(d6.seitenAnzahl()).enthaelt(QStringLiteral("M79")));
    EXPECT_TRUE(d6.seite(2).enthaelt(QStringLiteral("Seite 2")));

    const report::ReportDokument d7 = championDokument(r, Druckart::Alle);
    EXPECT_EQ(d7.ausrichtung(), QPageLayout::Landscape);
    EXPECT_TRUE(d7.seite(1).enthaelt(QStringLiteral("Supercupsieger")));
    EXPECT_TRUE(d7.seite(1).enthaelt(QStringLiteral("S0")));

    const report::ReportDokument d5 = championDokument(r, Druckart::Supercupsieger);
    // The remark on the years without a super cup belongs to the list made without frauen; with
    // frauen set it must be missing.
    EXPECT_TRUE(d5.seite(1).enthaelt(QStringLiteral("Zwischen 1997 und 2009 keine Austragung des Supercups.")));
    EXPECT_FALSE(d5.seite(1).enthaelt(QStringLiteral("M0")));
    EXPECT_TRUE(d5.seite(1).enthaelt(QStringLiteral("S0")));
    EXPECT_FALSE(championDokument(r, Druckart::Supercupsieger, true)
                     .seite(1)
                     .enthaelt(QStringLiteral("Zwischen 1997 und 2009 keine Austragung des Supercups.")));

    const report::ReportDokument d4 = championDokument(r, Druckart::Pokalsieger);
    EXPECT_TRUE(d4.seite(1).enthaelt(QStringLiteral("P0")));
    EXPECT_FALSE(d4.seite(1).enthaelt(QStringLiteral("M0")));
}

}  // namespace
