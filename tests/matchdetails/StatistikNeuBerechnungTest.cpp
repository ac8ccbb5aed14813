#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <span>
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
#include "core/Schreibstoerung.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"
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
// fixture order). The club caution records the generator stored come with them: each save books
// the match's record on its referee's cards and builds the matchday statistics with every record
// of the season.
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

// An index that names a match a second time, behind a free slot and with the chain and spectators
// of another match: every statistic still counts the match by its first record, as the editor
// finds it, so the rebuild leaves every file as in the same league without that record.
TEST(StatistikNeuBerechnung, AMatchNamedTwiceInTheIndexCountsByItsFirstRecord) {
    const TestLiga::Optionen o{.saisons = 2, .vereine = 4, .seed = 41, .vereinsVerwarnungen = true};
    QTemporaryDir einfachDir;
    QTemporaryDir doppeltDir;
    // One league after the other: generating a league makes it the one the program works on.
    const TestLiga::Daten einfach = TestLiga::erzeuge(einfachDir.path(), o);
    neuBerechnen(einfach);
    const auto erwartet = alleDateien(einfachDir.path());
    const TestLiga::Daten doppelt = TestLiga::erzeuge(doppeltDir.path(), o);
    const QString indexName = QString::fromStdString(Saisondateiname(doppelt.saisons.front(), 'I', doppelt.ligaExt));
    const QByteArray index = leseDateiBytes(doppelt.datenPfad + indexName);
    const std::vector<TSpielIndex> vorhanden = saetze<TSpielIndex>(index);
    ASSERT_GE(vorhanden.size(), 2u);
    const TSpielIndex& erster = vorhanden.front();
    const TSpielIndex& anderer = vorhanden.back();
    ASSERT_EQ(erster.IndexStatus, 'A');
    ASSERT_NE(erster.ErsterDetailsatz, anderer.ErsterDetailsatz);
    // Status, spare byte, match number, spectators, the word at 8, the chain's first record.
    const QByteArray frei = ByteBuilder(12).ch(0, 'D');
    const QByteArray zweiter = ByteBuilder(12)
                                   .ch(0, 'A')
                                   .u16(2, erster.Spielnummer)
                                   .i32(4, anderer.Zuschauer + 1000)
                                   .u16(10, anderer.ErsterDetailsatz);
    schreibeDateiBytes(doppelt.datenPfad + indexName, index + frei + zweiter);

    neuBerechnen(doppelt);
    const auto ergebnis = alleDateien(doppeltDir.path());
    ASSERT_EQ(ergebnis.size(), erwartet.size());
    for (const auto& [name, bytes] : erwartet) {
        if (QFileInfo(name).fileName() == indexName) {
            EXPECT_TRUE(ergebnis.at(name) == index + frei + zweiter);
        } else {
            EXPECT_TRUE(ergebnis.at(name) == bytes) << name.toStdString();
        }
    }
}

// The run tells the league and what it does: each matchday played so far, then the search for
// matches played ahead of the later ones.
TEST(StatistikNeuBerechnung, TellsEachMatchdayOfTheSeasonItWorksOn) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), {.saisons = 1, .vereine = 4, .seed = 5});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    const int spieltage = SaisonDaten.AnzahlSpieltage;
    ASSERT_GE(spieltage, 4);
    SaisonDaten.AktuellerSpieltag = 2;
    ASSERT_TRUE(SpeichereSaisonDaten());
    std::vector<std::pair<QString, QString>> meldungen;
    NeuberechnungStatistiken([&meldungen](const QString& liga, const QString& text) { meldungen.emplace_back(liga, text); });
    SchliesseSaison();

    const QString ligaName = QString::fromStdString(liga.ligaName);
    const QString saison = QStringLiteral("Neuberechnung der Saison ") + QString::fromStdString(liga.saisons.front());
    const auto gemeldet = [&meldungen, &ligaName](const QString& text) {
        return std::count(meldungen.begin(), meldungen.end(), std::pair(ligaName, text));
    };
    EXPECT_EQ(gemeldet(saison + QStringLiteral(", Spieltag 1 wird durchgeführt !")), 1);
    EXPECT_EQ(gemeldet(saison + QStringLiteral(", Spieltag 2 wird durchgeführt !")), 1);
    EXPECT_EQ(gemeldet(saison + QStringLiteral(", Spieltag 3 wird durchgeführt !")), 0);
    EXPECT_EQ(gemeldet(saison + QStringLiteral(" - suche vorgezogene Spiele.")), spieltage - 2);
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

// A detail file cut short, whose chains lead behind its end, is named once with a match whose
// details are damaged, and the rebuild goes on to its end with what can be read; the league
// context is given back, and once the file is mended a new run gives the full result.
TEST(StatistikNeuBerechnung, ADamagedDetailFileIsNamedAndTheRunGoesOnAndANewRunGivesTheFullResult) {
    QTemporaryDir dir;
    const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), GleichheitsLiga);
    neuBerechnen(liga);
    const auto vollstaendig = alleDateien(dir.path());

    const QString details = liga.datenPfad + QString::fromStdString(Saisondateiname(liga.saisons[1], 'D', liga.ligaExt));
    const QByteArray bytes = leseDateiBytes(details);
    schreibeDateiBytes(details, bytes.left(bytes.size() / 4));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    {
        MeldungsRecorder meldungen;
        EXPECT_NO_THROW(NeuberechnungStatistiken([](const QString&, const QString&) {}));
        ASSERT_EQ(meldungen.anzahl(), 1u);
        EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Die Detaildatei ")))
            << meldungen.letzterText().toStdString();
        EXPECT_TRUE(meldungen.letzterText().contains(QFileInfo(details).fileName(), Qt::CaseInsensitive));
        EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("hinter dem Dateiende")));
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

// A write failing at any step of the rebuild (each season's files laid aside in their temporary
// files, the batch flushed, the renames, the deletions): every file is then whole, with its old
// or its new bytes, and every one with its old bytes while no file was replaced yet; no
// temporary file stays, and a new run gives the full result.
TEST(StatistikNeuBerechnung, AWriteFailingAtAnyStepLeavesEveryFileOldOrNewAndNoTemporaryFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(
        dir.path(), {.saisons = 2, .vereine = 4, .seed = 43, .vereinsVerwarnungen = true, .karrieren = true});
    const auto vorher = alleDateien(dir.path());
    neuBerechnen(liga);
    const auto nachher = alleDateien(dir.path());
    // The steps that replace or delete a file come last, one for each.
    int ersetzt = 0;
    for (const auto& [name, bytes] : nachher) ersetzt += !vorher.count(name) || vorher.at(name) != bytes;
    for (const auto& [name, bytes] : vorher) ersetzt += !nachher.count(name);
    ASSERT_GT(ersetzt, 6);
    int schritte = 0;

    const auto herstellen = [&] {
        for (const auto& [name, bytes] : alleDateien(dir.path())) {
            if (!vorher.count(name)) QFile::remove(dir.filePath(name));
        }
        for (const auto& [name, bytes] : vorher) schreibeDateiBytes(dir.filePath(name), bytes);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    };
    const auto neuBerechnenUndSchliessen = [] {
        struct Schliessen {
            ~Schliessen() { SchliesseSaison(); }
        } schliessen;
        NeuberechnungStatistiken([](const QString&, const QString&) {});
    };
    herstellen();
    {
        Schreibstoerung zaehlen(1 << 30);
        neuBerechnenUndSchliessen();
        schritte = zaehlen.Schritte();
    }
    ASSERT_GT(schritte, 2 * ersetzt);

    JederSchrittScheitert(herstellen, neuBerechnenUndSchliessen, [&](const Schreiblauf& lauf) {
        EXPECT_EQ(lauf.gescheitert, lauf.schritt != 0);
        const auto jetzt = alleDateien(dir.path());
        if (!lauf.gescheitert) {
            EXPECT_TRUE(jetzt == nachher);
            return;
        }
        const bool keineErsetzt = lauf.schritt <= schritte - ersetzt;
        for (const auto& [name, bytes] : jetzt) {
            const bool alt = vorher.count(name) && vorher.at(name) == bytes;
            const bool neu = nachher.count(name) && nachher.at(name) == bytes;
            EXPECT_TRUE(alt || (neu && !keineErsetzt)) << name.toStdString() << " is neither as before nor as after";
        }
        for (const auto& [name, bytes] : vorher) {
            EXPECT_TRUE(jetzt.count(name) || (!keineErsetzt && !nachher.count(name)))
                << name.toStdString() << " was lost";
        }
    }, 3 * schritte);

    herstellen();
    SchliesseSaison();
    neuBerechnen(liga);
    EXPECT_TRUE(alleDateien(dir.path()) == nachher);
}

// The files of a generated league with most options, as the rebuild and, separately, the
// editor's upkeep (matches entered in a shuffled order) leave them, pinned by their SHA-256:
// speeding either up must not move a byte of any file. The matchday statistics and scorer files
// of the upkeep are those of the rebuild, record for record, in whatever order the matches came.
std::map<QString, QByteArray> pruefsummen(const QString& verzeichnis) {
    std::map<QString, QByteArray> summen;
    for (const auto& [name, bytes] : alleDateien(verzeichnis)) {
        const QByteArray summe = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        summen[QFileInfo(name).fileName()] = summe.left(16);
    }
    return summen;
}

const TestLiga::Optionen FestgehalteneLiga{.saisons = 4, .vereine = 7, .seed = 37, .urteile = true,
                                           .bonuspunkte = true, .vereinsVerwarnungen = true,
                                           .entscheidungsspiel = true, .rueckzug = 2, .laufendeSaison = 4,
                                           .karrieren = true, .trainerKarrieren = true};

void vergleicheMitFestgehaltenen(const std::map<QString, QByteArray>& summen,
                                 std::span<const std::pair<const char*, const char*>> erwartet) {
    std::map<QString, QByteArray> soll;
    for (const auto& [name, summe] : erwartet) soll[QString::fromLatin1(name)] = QByteArray(summe);
    EXPECT_EQ(summen.size(), soll.size());
    for (const auto& [name, summe] : summen) {
        const auto s = soll.find(name);
        EXPECT_TRUE(s != soll.end() && s->second == summe)
            << "{\"" << name.toStdString() << "\", \"" << summe.toStdString() << "\"},";
    }
}

constexpr std::array<std::pair<const char*, const char*>, 51> NeuBerechnetFest{{
    {"2001-02B.001", "d2b75dad2a80c527"},
    {"2001-02C.001", "1b2beb1d3f0f0685"},
    {"2001-02D.001", "7347f205e9f6efff"},
    {"2001-02E.001", "b0390f28b4d6eec5"},
    {"2001-02F.001", "91cb71767898c123"},
    {"2001-02G.001", "4c673e1fd944e72f"},
    {"2001-02I.001", "0322e06a9c8e5502"},
    {"2001-02N.001", "247de4d9edcfefbb"},
    {"2001-02R.001", "d6dc74c37c7af5fa"},
    {"2001-02S.001", "89ca00673d349889"},
    {"2001-02V.001", "a4ca3b5ca13321d2"},
    {"2001-02X.001", "5e21d9a60302122c"},
    {"2002-03B.001", "8b4910aaf725acd4"},
    {"2002-03C.001", "cdd893e28f0bde2a"},
    {"2002-03D.001", "ad614c051fb13c93"},
    {"2002-03E.001", "5419441082de2adb"},
    {"2002-03F.001", "91cb71767898c123"},
    {"2002-03G.001", "403ce2663bf85dc1"},
    {"2002-03I.001", "05a415d1c3996537"},
    {"2002-03N.001", "1e7140c375151904"},
    {"2002-03R.001", "cc6423dfdc96c282"},
    {"2002-03S.001", "3feba4cbebd16a10"},
    {"2002-03V.001", "4c6a44bb073041d0"},
    {"2002-03X.001", "fda67acc717d9256"},
    {"2003-04B.001", "0a55a0877e922520"},
    {"2003-04C.001", "cf7e40e767d739ad"},
    {"2003-04D.001", "ad0c1d551c708e03"},
    {"2003-04E.001", "071d69cf5a1c722a"},
    {"2003-04F.001", "91cb71767898c123"},
    {"2003-04G.001", "afdaa3e76f6e5e54"},
    {"2003-04I.001", "11d5b40e1259f896"},
    {"2003-04N.001", "3ecff521f07244e3"},
    {"2003-04R.001", "8afca2511ccbf465"},
    {"2003-04S.001", "1f856b00efe840d6"},
    {"2003-04V.001", "a5f7d93dcfe7b416"},
    {"2003-04X.001", "7ddbb52acab190c3"},
    {"2004-05B.001", "8400864d2222f222"},
    {"2004-05C.001", "6053cddbbf74d9ab"},
    {"2004-05D.001", "703107208bd2ca4b"},
    {"2004-05E.001", "2da33eae67df06f9"},
    {"2004-05F.001", "91cb71767898c123"},
    {"2004-05G.001", "e68cdb98827c4272"},
    {"2004-05I.001", "0365afe6b50447dd"},
    {"2004-05N.001", "78dcf218ecc7db7c"},
    {"2004-05S.001", "050d713be1447aa9"},
    {"2004-05X.001", "2934b76ef185f8a7"},
    {"LIGA.DAT", "5890eb0fb34908b8"},
    {"Mannschaft.001", "36d06e9ea8fcf9e3"},
    {"Schiedsrichter.001", "1b3c1fed047319df"},
    {"Spieler.001", "82cb061db353dc03"},
    {"Trainer.001", "a6f7f7cce3d8d558"},
}};

constexpr std::array<std::pair<const char*, const char*>, 51> GepflegtFest{{
    {"2001-02B.001", "d2b75dad2a80c527"},
    {"2001-02C.001", "1b2beb1d3f0f0685"},
    {"2001-02D.001", "586958eb46f09b3b"},
    {"2001-02E.001", "b0390f28b4d6eec5"},
    {"2001-02F.001", "91cb71767898c123"},
    {"2001-02G.001", "4c673e1fd944e72f"},
    {"2001-02I.001", "9df8ada350df3243"},
    {"2001-02N.001", "247de4d9edcfefbb"},
    {"2001-02R.001", "d6dc74c37c7af5fa"},
    {"2001-02S.001", "89ca00673d349889"},
    {"2001-02V.001", "a4ca3b5ca13321d2"},
    {"2001-02X.001", "5e21d9a60302122c"},
    {"2002-03B.001", "8b4910aaf725acd4"},
    {"2002-03C.001", "cdd893e28f0bde2a"},
    {"2002-03D.001", "9def288e84bb62a1"},
    {"2002-03E.001", "5419441082de2adb"},
    {"2002-03F.001", "91cb71767898c123"},
    {"2002-03G.001", "403ce2663bf85dc1"},
    {"2002-03I.001", "7cd5fcfd24881996"},
    {"2002-03N.001", "1e7140c375151904"},
    {"2002-03R.001", "cc6423dfdc96c282"},
    {"2002-03S.001", "3feba4cbebd16a10"},
    {"2002-03V.001", "4c6a44bb073041d0"},
    {"2002-03X.001", "fda67acc717d9256"},
    {"2003-04B.001", "0a55a0877e922520"},
    {"2003-04C.001", "cf7e40e767d739ad"},
    {"2003-04D.001", "b96d29c3963f3f2f"},
    {"2003-04E.001", "071d69cf5a1c722a"},
    {"2003-04F.001", "91cb71767898c123"},
    {"2003-04G.001", "afdaa3e76f6e5e54"},
    {"2003-04I.001", "dbf5e3ca707f0426"},
    {"2003-04N.001", "3ecff521f07244e3"},
    {"2003-04R.001", "8afca2511ccbf465"},
    {"2003-04S.001", "1f856b00efe840d6"},
    {"2003-04V.001", "a5f7d93dcfe7b416"},
    {"2003-04X.001", "7ddbb52acab190c3"},
    {"2004-05B.001", "8400864d2222f222"},
    {"2004-05C.001", "6053cddbbf74d9ab"},
    {"2004-05D.001", "a74165e5d9e0599f"},
    {"2004-05E.001", "2da33eae67df06f9"},
    {"2004-05F.001", "91cb71767898c123"},
    {"2004-05G.001", "e68cdb98827c4272"},
    {"2004-05I.001", "36632d548eae72a4"},
    {"2004-05N.001", "78dcf218ecc7db7c"},
    {"2004-05S.001", "050d713be1447aa9"},
    {"2004-05X.001", "2934b76ef185f8a7"},
    {"LIGA.DAT", "5890eb0fb34908b8"},
    {"Mannschaft.001", "36d06e9ea8fcf9e3"},
    {"Schiedsrichter.001", "1b3c1fed047319df"},
    {"Spieler.001", "82cb061db353dc03"},
    {"Trainer.001", "a6f7f7cce3d8d558"},
}};

TEST(StatistikNeuBerechnung, TheRebuildAndTheUpkeepWriteThePinnedBytes) {
    {
        QTemporaryDir dir;
        const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), FestgehalteneLiga);
        neuBerechnen(liga);
        vergleicheMitFestgehaltenen(pruefsummen(dir.path()), NeuBerechnetFest);
    }
    {
        QTemporaryDir dir;
        const TestLiga::Daten liga = TestLiga::erzeuge(dir.path(), FestgehalteneLiga);
        baueInkrementell(liga, 5);
        vergleicheMitFestgehaltenen(pruefsummen(dir.path()), GepflegtFest);
    }
}

}  // namespace
