#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/LigaBackup.h"
#include "core/SaisonDateien.h"
#include "core/TSpieler.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SchiedsrichterDatei.h"
#include "core/PersonenStatistik.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/SpieltagStatistikPflege.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/TVerwarnungenVereinClass.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

template <typename T>
std::vector<T> saetze(const QByteArray& b) {
    std::vector<T> v(static_cast<std::size_t>(b.size()) / sizeof(T));
    if (!v.empty()) std::memcpy(v.data(), b.constData(), v.size() * sizeof(T));
    return v;
}

std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        dateien[QDir(verzeichnis).relativeFilePath(p)] = leseDateiBytes(p);
    }
    return dateien;
}

QByteArray dateiMitPraefix(const TestLiga::Daten& liga, const QString& praefix) {
    for (const QString& d : liga.dateien) {
        if (QFileInfo(d).fileName().startsWith(praefix, Qt::CaseInsensitive)) return leseDateiBytes(d);
    }
    return {};
}

QByteArray saisonDatei(const TestLiga::Daten& liga, const std::string& saison, char art) {
    return leseDateiBytes(liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, liga.ligaExt)));
}

void neuBerechnen(const TestLiga::Daten& liga) {
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    NeuberechnungStatistiken([](const QString&, const QString&) {});
    SchliesseSaison();
}

// Takes the stored details of a match out without any statistics.
void entferneDetailsOhnePflege(std::uint16_t spielnummer) {
    int position = 0;
    ASSERT_TRUE(SucheSpielIndex(spielnummer, position));
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    LoescheSpielDetails(position, nummern);
}

// The decider of the first two of a completed season (both sides of this league).
TRelegationsHauptsatz entscheidungsspiel(const TestLiga::Daten& liga, std::size_t saison) {
    for (const TRelegationsHauptsatz& h : liga.saisonInhalte[saison].relegation) {
        if (h.HeimLigaExt.sv() == liga.ligaExt && h.GastLigaExt.sv() == liga.ligaExt) return h;
    }
    return {};
}

// Both copies get the same changes before their statistics are built: the details of the
// first match with a club caution record of the first season are removed, and the decider of
// that season gets the details of the league match of its two clubs (saved through the
// editor's relegation upkeep, which the rebuild replaces by its own counts).
struct Vorbereitet {
    std::uint16_t ohneDetails = 0;
};

Vorbereitet bereiteVor(const TestLiga::Daten& liga) {
    Vorbereitet v;
    const std::string saison = liga.saisons.front();
    EXPECT_TRUE(OeffneSaison(liga.ligaName, saison));
    const auto& verwarnungen = liga.saisonInhalte.front().verwarnungen;
    EXPECT_FALSE(verwarnungen.empty());
    v.ohneDetails = verwarnungen.front().SpielNummer;
    entferneDetailsOhnePflege(v.ohneDetails);

    const TRelegationsHauptsatz h = entscheidungsspiel(liga, 0);
    EXPECT_NE(h.Spielnummer, 0);
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != saison || s.heim != h.HeimVerein || s.gast != h.GastVerein) continue;
        int position = 0;
        if (!SucheSpielIndex(s.spielnummer, position)) continue;
        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        LadeSpielDetails(anzahlen, nummern);
        const TSpielDetailGruppen details = GeladeneSpielDetails();
        const TRelegationsDetailSpiel spiel{h.Spielnummer, h.HeimVerein, h.GastVerein, liga.ligaExt, liga.ligaExt};
        EXPECT_TRUE(SpeichereRelegationsDetailsMitStatistik(spiel, h, details));
        break;
    }
    SchliesseSaison();
    return v;
}

// The statistics built as the editor builds them: every match's details taken out without
// upkeep and saved again with it, the matches of a season in a shuffled order (seed 0: in
// fixture order); then the club caution records booked on their matchday's statistics and, for
// a match with details, on its referee's cards.
void baueInkrementell(const TestLiga::Daten& liga, std::uint32_t seed) {
    std::mt19937 zufall(seed);
    for (const std::string& saison : liga.saisons) {
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
        struct Gespeichert {
            TDetailSpiel spiel;
            TSpielDetailGruppen details;
            std::int32_t zuschauer;
        };
        std::vector<Gespeichert> spiele;
        for (const TestLiga::Spiel& s : liga.spiele) {
            int position = 0;
            if (s.saison != saison || !s.gespielt || !SucheSpielIndex(s.spielnummer, position)) continue;
            ClearSpielDetails();
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            const auto tag = static_cast<std::uint8_t>(s.spieltag);
            const QString datum = SpieldatumImSpielplan(tag, s.spielnummer);
            spiele.push_back({{tag, s.spielnummer, s.heim, s.gast, datum, datum}, GeladeneSpielDetails(), SpielIndex.Zuschauer});
            LoescheSpielDetails(position, nummern);
        }
        if (seed != 0) std::shuffle(spiele.begin(), spiele.end(), zufall);
        for (const Gespeichert& g : spiele) ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(g.spiel, g.details, g.zuschauer));

        const TVerwarnungenVerein verwarnungen(saison, liga.ligaExt, LigaControl.DatenPfad);
        for (int i = 1; i <= verwarnungen.Anzahl(); ++i) {
            const TVereinsVerwarnung v = verwarnungen.Eintrag(static_cast<std::uint16_t>(i));
            AktualisiereSpieltagStatistikVerwarnung("PLUS", v);
            int position = 0;
            ClearSpielDetails();
            if (!SucheSpielIndex(v.SpielNummer, position)) continue;
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            std::vector<TSchiedsrichter> liste(2);
            for (TSchiedsrichter& s : liste) nullen(s);
            liste[0].SchiedsrichterNummer = SpielSchiedsrichter.Schiedsrichter.Schiedsrichter;
            std::uint16_t anzahl = 0;
            SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
            AktualisiereSchiedsrichterKarten("PLUS", liste, anzahl, v.RotHeim + v.RotGast, v.GelbRotHeim + v.GelbRotGast,
                                             v.GelbHeim + v.GelbGast);
        }
        SchliesseSaison();
    }
}

// The caution events of every match with details: match, club, player, kind, minute and
// running count.
std::vector<std::tuple<int, int, int, int, int, int>> verwarnungsEreignisse(const TestLiga::Daten& liga) {
    std::vector<std::tuple<int, int, int, int, int, int>> ereignisse;
    for (const std::string& saison : liga.saisons) {
        EXPECT_TRUE(OeffneSaison(liga.ligaName, saison));
        for (const TestLiga::Spiel& s : liga.spiele) {
            int position = 0;
            if (s.saison != saison || !SucheSpielIndex(s.spielnummer, position)) continue;
            ClearSpielDetails();
            DetailAnzahlen anzahlen{};
            DetailSatznummern nummern{};
            LadeSpielDetails(anzahlen, nummern);
            for (const TDetailDatensatz& satz : Ereignisse) {
                if (satz.Detailart != 'V') continue;
                for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
                    if (e.SpielerNummer != 0)
                        ereignisse.emplace_back(s.spielnummer, e.VereinsNummer, e.SpielerNummer, e.Art, e.Minute,
                                                e.LaufendeZahl);
                }
            }
        }
        SchliesseSaison();
    }
    return ereignisse;
}

std::map<std::tuple<int, int, char>, QByteArray> kaderNachVerein(const QByteArray& bytes) {
    std::map<std::tuple<int, int, char>, QByteArray> v;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(bytes))
        v.emplace(std::tuple{k.VereinsNummer, k.SpielerNummer, k.KaderStatus},
                  QByteArray(reinterpret_cast<const char*>(&k), sizeof k).toHex());
    return v;
}

std::set<std::tuple<int, int, int, int, int>> gueltigeTorschuetzen(const QByteArray& bytes) {
    std::set<std::tuple<int, int, int, int, int>> v;
    for (const TTorschuetzenEintrag& e : saetze<TTorschuetzenEintrag>(bytes)) {
        if (e.EintragStatus == 'A') v.emplace(e.Spieltag, e.Spielnummer, e.SpielerNummer, e.VereinsNummer, e.Tore);
    }
    return v;
}

std::map<int, QByteArray> spieltagStatistiken(const QByteArray& bytes) {
    std::map<int, QByteArray> v;
    for (const TSpieltagStatistik& s : saetze<TSpieltagStatistik>(bytes))
        v.emplace(s.Spieltag, QByteArray(reinterpret_cast<const char*>(&s), sizeof s));
    return v;
}

const TestLiga::Optionen GleichheitsLiga{.saisons = 3, .vereine = 6, .seed = 33, .vereinsVerwarnungen = true,
                                         .entscheidungsspiel = true, .laufendeSaison = 8};

TEST(StatistikNeuBerechnung, GivesTheNumbersOfTheEditorsUpkeepMatchByMatch) {
    QTemporaryDir neuDir;
    QTemporaryDir inkDir;
    const TestLiga::Daten neu = TestLiga::erzeuge(neuDir.path(), GleichheitsLiga);
    bereiteVor(neu);
    neuBerechnen(neu);
    const TestLiga::Daten ink = TestLiga::erzeuge(inkDir.path(), GleichheitsLiga);
    bereiteVor(ink);
    baueInkrementell(ink, 5);

    for (const char* p : {"Spieler.", "Schiedsrichter.", "Trainer."}) {
        const QString praefix = QString::fromLatin1(p);
        EXPECT_TRUE(dateiMitPraefix(neu, praefix) == dateiMitPraefix(ink, praefix)) << p;
    }
    for (const std::string& saison : neu.saisons) {
        EXPECT_EQ(kaderNachVerein(saisonDatei(neu, saison, 'N')), kaderNachVerein(saisonDatei(ink, saison, 'N'))) << saison;
        EXPECT_TRUE(saisonDatei(neu, saison, 'N') == saisonDatei(ink, saison, 'N')) << saison << ": the order of the squad";
        EXPECT_EQ(spieltagStatistiken(saisonDatei(neu, saison, 'S')), spieltagStatistiken(saisonDatei(ink, saison, 'S')))
            << saison;
        EXPECT_EQ(gueltigeTorschuetzen(saisonDatei(neu, saison, 'X')), gueltigeTorschuetzen(saisonDatei(ink, saison, 'X')))
            << saison;
    }
    EXPECT_EQ(verwarnungsEreignisse(neu), verwarnungsEreignisse(ink));

    // The decider counts for both of its clubs.
    const TRelegationsHauptsatz h = entscheidungsspiel(neu, 0);
    std::set<std::uint16_t> mitRelegation;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(saisonDatei(neu, neu.saisons.front(), 'N'))) {
        if (k.RelegationsZaehler.Spiele > 0) mitRelegation.insert(k.VereinsNummer);
    }
    EXPECT_EQ(mitRelegation, (std::set<std::uint16_t>{h.HeimVerein, h.GastVerein}));
}

TEST(StatistikNeuBerechnung, RunningTwiceGivesTheFilesOfRunningOnce) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), GleichheitsLiga);
    bereiteVor(liga);
    neuBerechnen(liga);
    const auto einmal = alleDateien(dir.path());
    neuBerechnen(liga);
    const auto zweimal = alleDateien(dir.path());
    ASSERT_EQ(einmal.size(), zweimal.size());
    for (const auto& [name, bytes] : einmal) EXPECT_TRUE(zweimal.at(name) == bytes) << name.toStdString();
}

// Leagues of several sizes, squad sizes and numbers of matches with details: how often the
// upkeep updated a squad must not show in the squad file.
const TestLiga::Optionen GroessenLigen[] = {
    {.saisons = 2, .vereine = 4, .seed = 41},
    {.saisons = 2, .vereine = 7, .seed = 42, .spielerProVerein = 25},
    {.saisons = 1, .vereine = 10, .seed = 43, .spielerProVerein = 22, .gespielteSpieltage = 9},
    {.saisons = 3, .vereine = 6, .seed = 44, .spielerProVerein = 17, .vereinsVerwarnungen = true, .laufendeSaison = 5},
};

TEST(StatistikNeuBerechnung, RunningTwiceGivesEveryFileOfRunningOnceForLeaguesOfSeveralSizes) {
    for (const TestLiga::Optionen& o : GroessenLigen) {
        SCOPED_TRACE(o.seed);
        QTemporaryDir dir;
        const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), o);
        neuBerechnen(liga);
        const auto einmal = alleDateien(dir.path());
        neuBerechnen(liga);
        const auto zweimal = alleDateien(dir.path());
        ASSERT_EQ(einmal.size(), zweimal.size());
        for (const auto& [name, bytes] : einmal) EXPECT_TRUE(zweimal.at(name) == bytes) << name.toStdString();
    }
}

// The squad and person files the upkeep leaves after entering every match one by one are those
// the rebuild writes: a rebuild afterwards changes none of their bytes.
TEST(StatistikNeuBerechnung, AfterTheUpkeepTheRebuildChangesNoSquadOrPersonFile) {
    for (const TestLiga::Optionen& o : GroessenLigen) {
        SCOPED_TRACE(o.seed);
        QTemporaryDir dir;
        const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), o);
        baueInkrementell(liga, static_cast<std::uint32_t>(o.seed));
        const auto gepflegt = alleDateien(dir.path());
        neuBerechnen(liga);
        const auto neu = alleDateien(dir.path());
        int verglichen = 0;
        for (const auto& [name, bytes] : gepflegt) {
            const QString datei = QFileInfo(name).fileName();
            const bool kader = datei.contains(QStringLiteral("N."));
            const bool person = datei.startsWith(QStringLiteral("Spieler.")) ||
                                datei.startsWith(QStringLiteral("Schiedsrichter.")) ||
                                datei.startsWith(QStringLiteral("Trainer."));
            if (!kader && !person) continue;
            EXPECT_TRUE(neu.at(name) == bytes) << name.toStdString();
            ++verglichen;
        }
        EXPECT_EQ(verglichen, static_cast<int>(liga.saisons.size()) + 3);
    }
}

// A league with most options (odd club count, rulings, bonus points, club cautions, deciders, a
// withdrawn club, a running season, player careers with moves during a season, coach careers)
// whose matches are entered one by one in fixture order: the rebuild afterwards changes no byte
// of any file. Eight seasons give players who meet and score against their former clubs.
TEST(StatistikNeuBerechnung, AfterTheUpkeepInFixtureOrderTheRebuildChangesNoFile) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(
        dir.path(), {.saisons = 8, .vereine = 7, .seed = 36, .urteile = true, .bonuspunkte = true,
                     .vereinsVerwarnungen = true, .entscheidungsspiel = true, .rueckzug = 2, .laufendeSaison = 8,
                     .karrieren = true, .trainerKarrieren = true});
    baueInkrementell(liga, 0);
    const auto gepflegt = alleDateien(dir.path());
    neuBerechnen(liga);
    const auto neu = alleDateien(dir.path());
    ASSERT_EQ(neu.size(), gepflegt.size());
    for (const auto& [name, bytes] : gepflegt) EXPECT_TRUE(neu.at(name) == bytes) << name.toStdString();
}

// A match without a date of its own counts for its coaches at the stations of its matchday's
// date: every match of a coach then lies in one of his stations.
TEST(StatistikNeuBerechnung, AMatchWithoutItsOwnDateIsDatedByItsMatchday) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), {.saisons = 1, .vereine = 6, .seed = 12});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    for (TSpieltag& tag : Spieltage) {
        for (TSpielpaarung& p : tag.Paarungen) p.Datum = PString<8>{};
    }
    ASSERT_TRUE(SpeichereSpieltage());
    SchliesseSaison();
    neuBerechnen(liga);

    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    std::vector<TTrainer> trainer(1);
    std::vector<TTrainerStationen> stationen(1);
    std::vector<TTrainerErfolge> erfolge(1);
    std::uint16_t anzahl = 0;
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, trainer, stationen, erfolge);
    int spiele = 0;
    for (std::size_t i = 1; i <= anzahl; ++i) {
        const TTrainer& t = trainer[i];
        int ergebnisse = 0;
        for (std::size_t k = 1; k < stationen.size(); ++k) {
            if (stationen[k].Satznummer != t.StationenSatz) continue;
            for (const TTrainerStation& st : stationen[k].Stationen) ergebnisse += st.Siege + st.Unentschieden + st.Niederlagen;
        }
        EXPECT_EQ(ergebnisse, t.TrainerNummer == 0 ? 0 : t.Spiele) << t.Nachname.str();
        spiele += t.Spiele;
    }
    EXPECT_GT(spiele, 0);
    SchliesseSaison();
}

// Every squad entry counts in the careers, however many players left their club in the season.
TEST(StatistikNeuBerechnung, EveryDepartedSquadEntryCountsInTheCareers) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), {.saisons = 1, .vereine = 8, .seed = 13, .spielerProVerein = 40});
    const QString kaderPfad = liga.datenPfad + QString::fromStdString(Saisondateiname(liga.saisons.front(), 'N', liga.ligaExt));
    std::vector<TKaderEintrag> kader = saetze<TKaderEintrag>(leseDateiBytes(kaderPfad));
    ASSERT_GT(kader.size(), 300u);
    for (std::size_t i = 0; i < 300; ++i) kader[i].KaderStatus = "GTV"[i % 3];
    schreibeDateiBytes(kaderPfad, QByteArray(reinterpret_cast<const char*>(kader.data()),
                                             static_cast<qsizetype>(kader.size() * sizeof(TKaderEintrag))));
    neuBerechnen(liga);

    std::map<std::uint16_t, int> spiele;
    std::map<std::uint16_t, int> tore;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(leseDateiBytes(kaderPfad))) {
        spiele[k.SpielerNummer] += k.LigaZaehler.Spiele;
        tore[k.SpielerNummer] += k.LigaZaehler.Tore;
    }
    int gezaehlt = 0;
    for (const TSpieler& s : saetze<TSpieler>(dateiMitPraefix(liga, QStringLiteral("Spieler.")))) {
        if (s.SpielerNummer == 0) continue;
        EXPECT_EQ(s.KarriereSpiele, spiele[s.SpielerNummer]) << s.SpielerNummer;
        EXPECT_EQ(s.KarriereTore, tore[s.SpielerNummer]) << s.SpielerNummer;
        gezaehlt += s.KarriereSpiele;
    }
    EXPECT_GT(gezaehlt, 0);
}

// A damaged file ends the rebuild with its name; the league context is given back, and once the
// file is mended a new run gives the full result.
TEST(StatistikNeuBerechnung, ADamagedFileEndsTheRunAndANewRunGivesTheFullResult) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), GleichheitsLiga);
    neuBerechnen(liga);
    const auto vollstaendig = alleDateien(dir.path());

    const QString details = liga.datenPfad + QString::fromStdString(Saisondateiname(liga.saisons[1], 'D', liga.ligaExt));
    const QByteArray bytes = leseDateiBytes(details);
    schreibeDateiBytes(details, bytes.left(bytes.size() / 4));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    try {
        NeuberechnungStatistiken([](const QString&, const QString&) {});
        ADD_FAILURE() << "no error";
    } catch (const IoFehler& f) {
        EXPECT_EQ(QFileInfo(f.datei()).fileName().toUpper(), QFileInfo(details).fileName().toUpper());
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
    SchliesseSaison();

    schreibeDateiBytes(details, bytes);
    neuBerechnen(liga);
    const auto wieder = alleDateien(dir.path());
    ASSERT_EQ(wieder.size(), vollstaendig.size());
    for (const auto& [name, inhalt] : vollstaendig) EXPECT_TRUE(wieder.at(name) == inhalt) << name.toStdString();
}

}  // namespace
