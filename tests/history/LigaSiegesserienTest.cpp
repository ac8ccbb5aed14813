// The winning and losing streaks on matchday files built byte by byte: a run over a season
// boundary (one streak across, parts within, the thresholds of both views), over three seasons,
// still running at the end, an open match ending a run, the club view passing over a season
// without the club, the order of equal lengths, the grid line of a match with its own season,
// the grid cells and the text files at their page boundaries against golden files.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RekordLiga.h"
#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/MannschaftDatei.h"
#include "core/TMannschaft.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "history/LigaSiegesserien.h"
#include "support/Golden.h"

namespace {

struct ErwarteteSerie {
    int laenge;
    int startSaison;  // index into liga.saisons
    int startTag;
    int endSaison;
    int endTag;
};

struct SerienFall {
    const char* name;
    std::vector<std::string> saisons;  // club 0's outcomes per season; "" for a season without club 0
    bool verein;
    int modus;
    int teilung;
    std::vector<ErwarteteSerie> serien;
};

const SerienFall kFaelle[] = {
    {"UebergreifendEineSerie", {"DDDWWW", "WWLDDD", "DDDDDD"}, false, SerienModus::Siege, SerienModus::Uebergreifend,
     {{5, 0, 4, 1, 2}}},
    {"InnerhalbZweiTeileUnterDerSchwelle", {"DDDWWW", "WWLDDD", "DDDDDD"}, false, SerienModus::Siege,
     SerienModus::InnerhalbSaison, {}},
    {"VereinInnerhalbDerTeilVonDrei", {"DDDWWW", "WWLDDD", "DDDDDD"}, true, SerienModus::Siege,
     SerienModus::InnerhalbSaison, {{3, 0, 4, 0, 6}}},
    {"VereinUebergreifend", {"DDDWWW", "WWLDDD", "DDDDDD"}, true, SerienModus::Siege, SerienModus::Uebergreifend,
     {{5, 0, 4, 1, 2}}},
    {"UeberDreiSaisons", {"DDDDWW", "WWWWWW", "WWDDDD"}, false, SerienModus::Siege, SerienModus::Uebergreifend,
     {{10, 0, 5, 2, 2}}},
    {"UeberDreiSaisonsInnerhalbEinTeilJeSaison", {"DDDDWW", "WWWWWW", "WWDDDD"}, false, SerienModus::Siege,
     SerienModus::InnerhalbSaison, {{6, 1, 1, 1, 6}}},
    {"VereinUeberDreiSaisonsInnerhalb", {"DDDDWW", "WWWWWW", "WWWDDD"}, true, SerienModus::Siege,
     SerienModus::InnerhalbSaison, {{6, 1, 1, 1, 6}, {3, 2, 1, 2, 3}}},
    {"LaeuftAmEndeNochUndWirdGelistet", {"DDDDDD", "DDDDDD", "DWWWWW"}, false, SerienModus::Siege,
     SerienModus::Uebergreifend, {{5, 2, 2, 2, 6}}},
    {"OffenesSpielBeendetDieSerieDerLiga", {"WWWOWW", "WWWDDD", "DDDDDD"}, false, SerienModus::Siege,
     SerienModus::Uebergreifend, {{5, 0, 5, 1, 3}}},
    {"OffenesSpielBeendetDieSerieDesVereins", {"WWWOWW", "WWWDDD", "DDDDDD"}, true, SerienModus::Siege,
     SerienModus::Uebergreifend, {{5, 0, 5, 1, 3}, {3, 0, 1, 0, 3}}},
    {"LigaEndetInDerSaisonOhneVerein", {"DDDWWW", "", "WWLDDD"}, false, SerienModus::Siege,
     SerienModus::Uebergreifend, {}},
    {"VereinLaeuftUeberDieSaisonOhneIhnWeiter", {"DDDWWW", "", "WWLDDD"}, true, SerienModus::Siege,
     SerienModus::Uebergreifend, {{5, 0, 4, 2, 2}}},
    {"Niederlagen", {"LLLLLD", "DDDDDD", "DDDDDD"}, false, SerienModus::Niederlagen, SerienModus::Uebergreifend,
     {{5, 0, 1, 0, 5}}},
    {"VierSiegeReichenDerLigaNicht", {"WWWWDD", "DDDDDD", "DDDDDD"}, false, SerienModus::Siege,
     SerienModus::Uebergreifend, {}},
};

class LigaSiegesserienTest : public RekordLiga {
protected:
    void SetUp() override {
        RekordLiga::SetUp();
        erzeuge(3);
    }
    void baue(const std::vector<std::string>& saisons) {
        for (int s = 0; s < static_cast<int>(saisons.size()); ++s) {
            const std::string& a = saisons[static_cast<std::size_t>(s)];
            if (!a.empty()) {
                setzeVereine(s, {0, 1, 2, 3});
                schreibeSaison(s, a);
                continue;
            }
            // A season of clubs 1 to 3 only.
            setzeVereine(s, {1, 2, 3});
            schreibeSpieltage(s, std::vector<RekordSpieltag>(6, RekordSpieltag{{1, 2, 1, 1, 1}}));
        }
        oeffne();
    }
    template <typename Liste>
    void pruefe(const Liste& liste, const std::vector<ErwarteteSerie>& erwartet) {
        ASSERT_EQ(liste.Serien().size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            const TSerienDaten& s = liste.Serien()[i];
            const ErwarteteSerie& e = erwartet[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(s.Laenge, e.laenge);
            EXPECT_EQ(s.Spiele.size(), static_cast<std::size_t>(e.laenge));
            EXPECT_EQ(s.StartSaison.str(), liga.saisons[static_cast<std::size_t>(e.startSaison)]);
            EXPECT_EQ(s.StartSpieltag, e.startTag);
            EXPECT_EQ(s.EndSaison.str(), liga.saisons[static_cast<std::size_t>(e.endSaison)]);
            EXPECT_EQ(s.EndSpieltag, e.endTag);
            EXPECT_EQ(s.LetzterSpieltagEndSaison, e.endTag);
            ASSERT_FALSE(s.Spiele.empty());
            EXPECT_EQ(s.Spiele.front().Saison.str(), s.StartSaison.str());
            EXPECT_EQ(s.Spiele.front().Spieltag, e.startTag);
            EXPECT_EQ(s.Spiele.back().Saison.str(), s.EndSaison.str());
            EXPECT_EQ(s.Spiele.back().Spieltag, e.endTag);
            for (const TSerienSpiel& spiel : s.Spiele) {
                EXPECT_EQ(spiel.LigaExt.str(), liga.ligaExt);
                EXPECT_TRUE(spiel.Spiel.HeimVerein == verein(0) || spiel.Spiel.GastVerein == verein(0));
            }
        }
    }
};

TEST_F(LigaSiegesserienTest, StreaksOfBothViewsOnBuiltSeasons) {
    for (const SerienFall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        baue(f.saisons);
        const KontextWache wache;
        if (f.verein) {
            LigaSiegesserieVerein v;
            v.Berechne(verein(0), f.modus, f.teilung);
            pruefe(v, f.serien);
        } else {
            LigaSiegesserien l;
            l.Berechne(f.modus, f.teilung);
            pruefe(l, f.serien);
            for (const TLigaSerie& s : l.Serien()) EXPECT_EQ(s.VereinsNummer, verein(0));
        }
    }
}

// A list whose streaks a test sets.
struct GesetzteSerien : SerienListe<TVereinsSerie> {
    void setze(std::vector<TVereinsSerie> serien) { serien_ = std::move(serien); }
};

TEST_F(LigaSiegesserienTest, ARunGoesOnThroughTheClubsNameChangesAndEachPartTakesItsNameOfThatSeason) {
    // Club 0 plays the first season under its former number and the second under its new one;
    // the third under the new one, or again under the former, when it took its name back.
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 5, .ligaName = "Umbenannt",
                                          .ligaExt = "005", .spielerProVerein = 16, .details = false,
                                          .namensaenderung = 2});
    const TestLiga::Namensaenderung wechsel = liga.namensaenderung;
    ASSERT_EQ(verein(0), wechsel.alt);
    oeffne();
    const QString alterName = VereinsName(wechsel.alt);
    for (const bool zurueck : {false, true}) {
        SCOPED_TRACE(zurueck ? "name taken back" : "name changed");
        if (zurueck) {
            TMannschaft& alt = Mannschaften[VereinsIndex(wechsel.alt)];
            TMannschaft& neu = Mannschaften[VereinsIndex(wechsel.neu)];
            alt.Vorgaenger = alt.Nachfolger = wechsel.neu;
            alt.NamensaenderungSaison.set(liga.saisons[2]);
            alt.NameZurueck = 1;
            neu.Vorgaenger = neu.Nachfolger = wechsel.alt;
            ASSERT_TRUE(SpeichereMannschaften());
        }
        const std::vector<std::string> ausgang = {"DDDDWW", "WWWWWW", "WWDDDD"};
        for (int s = 0; s < 3; ++s) {
            liga.vereine[0] = s == 1 || (s == 2 && !zurueck) ? wechsel.neu : wechsel.alt;
            setzeVereine(s, {0, 1, 2, 3});
            schreibeSaison(s, ausgang[static_cast<std::size_t>(s)]);
        }
        oeffne();
        const QString dritter = zurueck ? alterName : wechsel.neuerName;
        struct Fall {
            int teilung;
            std::vector<std::pair<int, QString>> serien;  // length and club of each streak of 2 or more
        };
        const Fall faelle[] = {
            {SerienModus::Uebergreifend, {{10, alterName}}},
            {SerienModus::InnerhalbSaison, {{6, wechsel.neuerName}, {2, alterName}, {2, dritter}}},
        };
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.teilung);
            LigaSiegesserien l;
            {
                const KontextWache wache;
                l.BerechneStatistik(SerienModus::Siege);
            }
            if (f.teilung == SerienModus::InnerhalbSaison) l.TeileSerien();
            l.Schwelle(2);
            l.FuelleZellen();
            ASSERT_EQ(l.Serien().size(), f.serien.size());
            int zeile = 1;
            for (std::size_t i = 0; i < f.serien.size(); ++i) {
                EXPECT_EQ(l.Serien()[i].Laenge, f.serien[i].first);
                EXPECT_EQ(l.HoleZeile(zeile)[0], f.serien[i].second);
                zeile += l.Serien()[i].Laenge;
            }
        }
    }
}

TEST(SerienListe, LongestFirstEqualLengthsByStartSeasonThenCutAtTheThreshold) {
    const auto serie = [](int laenge, std::string_view saison) {
        TVereinsSerie s;
        s.Laenge = static_cast<std::uint16_t>(laenge);
        s.StartSaison = saison;
        return s;
    };
    GesetzteSerien liste;
    liste.setze({serie(5, "2003/04"), serie(2, "2000/01"), serie(6, "2002/03"), serie(5, "2001/02"),
                 serie(4, "1999/00"), serie(5, "2003/04")});
    liste.Schwelle(5);
    ASSERT_EQ(liste.Serien().size(), 4u);
    const std::pair<int, std::string> erwartet[] = {{6, "2002/03"}, {5, "2001/02"}, {5, "2003/04"}, {5, "2003/04"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(liste.Serien()[i].Laenge, erwartet[i].first);
        EXPECT_EQ(liste.Serien()[i].StartSaison.str(), erwartet[i].second);
    }
}

TEST_F(LigaSiegesserienTest, AGridLineOpensItsMatchInTheSeasonItWasPlayed) {
    baue({"DDDDWW", "WWWWWW", "WWDDDD"});
    const KontextWache wache;
    LigaSiegesserien l;
    l.Berechne(SerienModus::Siege, SerienModus::Uebergreifend);
    ASSERT_EQ(l.Serien().size(), 1u);
    // Lines 1 to 10: matchdays 5 and 6 of the first season, 1 to 6 of the second, 1 and 2 of the
    // third. Club 0's match is the first of its matchday.
    const struct {
        int zeile;
        int saison;
        int tag;
    } faelle[] = {{1, 0, 5}, {2, 0, 6}, {3, 1, 1}, {5, 1, 3}, {8, 1, 6}, {9, 2, 1}, {10, 2, 2}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TSerienSpiel* spiel = l.SpielZuZeile(f.zeile);
        ASSERT_NE(spiel, nullptr);
        EXPECT_EQ(spiel->Saison.str(), liga.saisons[static_cast<std::size_t>(f.saison)]);
        EXPECT_EQ(spiel->Spieltag, f.tag);
        EXPECT_EQ(spiel->LigaExt.str(), liga.ligaExt);
        EXPECT_EQ(spiel->Spiel.Spielnummer, 2 * (f.tag - 1) + 1);
    }
    EXPECT_EQ(l.SpielZuZeile(11), nullptr);
    EXPECT_EQ(l.SpielZuZeile(0), nullptr);
    int serie = 0;
    int spiel = 0;
    ASSERT_TRUE(l.SpielDerZeile(7, serie, spiel));
    EXPECT_EQ(serie, 1);
    EXPECT_EQ(spiel, 7);
}

TEST_F(LigaSiegesserienTest, TheThirdLineOfAListWhoseFirstStreakHasTwoMatchesIsTheSecondStreaksFirst) {
    baue({"WWDWWW", "DDDDDD", "DDDDDD"});
    const KontextWache wache;
    LigaSiegesserieVerein v;
    v.BerechneStatistik(verein(0), SerienModus::Siege);
    ASSERT_EQ(v.Serien().size(), 2u);
    const TSerienSpiel* spiel = v.SpielZuZeile(3);
    ASSERT_NE(spiel, nullptr);
    EXPECT_EQ(spiel->Spieltag, 4);
}

TEST_F(LigaSiegesserienTest, GridCellsOneLinePerMatchWithTheStreakOnItsFirst) {
    baue({"DDDWWW", "WWLDDD", "DDDDDD"});
    const KontextWache wache;
    LigaSiegesserien l;
    l.Berechne(SerienModus::Siege, SerienModus::Uebergreifend);
    ASSERT_EQ(l.Zeilenanzahl(), 5);
    const QString a = liga.vereinsNamen[0];
    const QString b = liga.vereinsNamen[1];
    const QString c = liga.vereinsNamen[2];
    const QString d = liga.vereinsNamen[3];
    const QString s1 = QString::fromStdString(liga.saisons[0]);
    const QString s2 = QString::fromStdString(liga.saisons[1]);
    EXPECT_EQ(l.HoleZeile(1), (QStringList{a, QStringLiteral("       5"), QStringLiteral("  ") + s1,
                                           QStringLiteral("      4."), QStringLiteral("  ") + s2,
                                           QStringLiteral("      2."), b + QStringLiteral(" - ") + a,
                                           QStringLiteral("    1:3")}));
    EXPECT_EQ(l.HoleZeile(2), (QStringList{QString(), QString(), QString(), QString(), QString(), QString(),
                                           a + QStringLiteral(" - ") + c, QStringLiteral("    3:1")}));
    EXPECT_EQ(l.HoleZeile(4)[6], a + QStringLiteral(" - ") + b);
    EXPECT_EQ(l.HoleZeile(5)[6], c + QStringLiteral(" - ") + a);
}

// A club met twice on a matchday (a damaged fixture list) takes its first match that counts;
// the streaks of a season end club by club in the order of the club list, each club's in the
// order of its matchdays.
TEST_F(LigaSiegesserienTest, FirstCountingMatchOfAMatchdayAndStreaksEndingClubByClub) {
    for (int s = 0; s < 3; ++s) setzeVereine(s, {0, 1, 2, 3});
    // Match numbers 1, 2 | 3, 4 | 5, 6, 7 | 8, 9 | 10, 11.
    schreibeSpieltage(0, {{{0, 1, 2, 0}, {2, 3, 1, 0}},
                          {{1, 0, 0, 1}, {3, 2, 0, 2}},
                          {{0, 3, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 3}},
                          {{0, 1, 3, 0}, {2, 3, 1, 1}},
                          {{0, 2, 1, 1}, {1, 3, 1, 1}}});
    for (int s = 1; s < 3; ++s) schreibeSpieltage(s, {{{0, 1, 1, 1}, {2, 3, 1, 1}}, {{0, 2, 1, 1}, {1, 3, 1, 1}}});
    oeffne();
    const KontextWache wache;
    LigaSiegesserien l;
    l.BerechneStatistik(SerienModus::Siege);
    const struct {
        int verein;
        std::vector<int> spiele;  // match numbers
    } erwartet[] = {{0, {1, 3, 6, 8}}, {2, {2, 4}}};
    ASSERT_EQ(l.Serien().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const TLigaSerie& s = l.Serien()[i];
        EXPECT_EQ(s.VereinsNummer, verein(erwartet[i].verein));
        std::vector<int> spiele;
        for (const TSerienSpiel& spiel : s.Spiele) spiele.push_back(spiel.Spiel.Spielnummer);
        EXPECT_EQ(spiele, erwartet[i].spiele);
        EXPECT_EQ(static_cast<std::size_t>(s.Laenge), erwartet[i].spiele.size());
    }
    // The defeats: club 1 loses on matchdays 1, 2 and (its second match) 3, club 3 on 1 and 2.
    l.BerechneStatistik(SerienModus::Niederlagen);
    ASSERT_EQ(l.Serien().size(), 2u);
    EXPECT_EQ(l.Serien()[0].VereinsNummer, verein(1));
    EXPECT_EQ(l.Serien()[0].Laenge, 4);
    EXPECT_EQ(l.Serien()[0].Spiele[2].Spiel.Spielnummer, 7);
    EXPECT_EQ(l.Serien()[1].VereinsNummer, verein(3));
    EXPECT_EQ(l.Serien()[1].Laenge, 2);
}

// The computation keeps the streaks too short to be shown without their matches; the streaks it
// shows, their order among equal lengths included, are those of the computation that keeps every
// match. A generated league gives thousands of streaks with many equal lengths.
TEST_F(LigaSiegesserienTest, StreaksTooShortToShowKeepTheOrderOfTheOthers) {
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 24, .vereine = 10, .seed = 9, .ersteSaison = 1970,
                                          .ligaName = "Serienliga", .ligaExt = "002", .details = false});
    oeffne();
    const KontextWache wache;
    for (const int modus : {SerienModus::Siege, SerienModus::Niederlagen}) {
        for (const int teilung : {SerienModus::Uebergreifend, SerienModus::InnerhalbSaison}) {
            SCOPED_TRACE(modus * 2 + teilung);
            LigaSiegesserien schnell;
            schnell.Berechne(modus, teilung);
            LigaSiegesserien voll;
            voll.BerechneStatistik(modus);
            const std::size_t alle = voll.Serien().size();
            if (teilung == SerienModus::InnerhalbSaison) voll.TeileSerien();
            voll.Schwelle(LigaSiegesserien::Mindestlaenge);
            voll.FuelleZellen();
            EXPECT_GT(alle, 10 * voll.Serien().size()) << "mostly short streaks";
            ASSERT_GT(voll.Serien().size(), 5u);
            EXPECT_EQ(schnell.Zellen(), voll.Zellen());
            ASSERT_EQ(schnell.Serien().size(), voll.Serien().size());
            for (std::size_t i = 0; i < voll.Serien().size(); ++i) {
                EXPECT_EQ(schnell.Serien()[i].VereinsNummer, voll.Serien()[i].VereinsNummer) << i;
            }
        }
    }
}

// The streaks of every club followed match by match: on each matchday of each season every club
// met so far (under any of its names) takes its first match that counts under its latest number
// (ZaehltFuerVerein) or ends its streak; a streak takes the number of its first match.
struct SerienSpielFuerSpiel : LigaSiegesserien {
    void berechne(int modus) {
        serien_.clear();
        struct Laufend {
            std::uint16_t kennung = 0;  // the club under all its names
            std::uint16_t nummer = 0;   // its number in the latest season it was met
            TLigaSerie serie;
        };
        std::vector<Laufend> laufend;
        FuerJedeRekordSaison({}, [&](const TLigaSaisonEintrag& e) {
            if (!LadeRekordSaison(e)) return;
            LadeRekordSpieltage(e);
            for (int v = 1; v <= std::min<int>(SaisonDaten.AnzahlVereine, 24); ++v) {
                const std::uint16_t nummer = SaisonDaten.VereinsNummern[v];
                if (nummer == 0) continue;
                const std::uint16_t kennung = AktuelleVereinsNummer(nummer);
                const auto bekannt = std::find_if(laufend.begin(), laufend.end(),
                                                  [kennung](const Laufend& l) { return l.kennung == kennung; });
                if (bekannt != laufend.end()) bekannt->nummer = nummer;
                else laufend.push_back({kennung, nummer, {}});
            }
            for (Laufend& l : laufend) {
                TLigaSerie& s = l.serie;
                for (int tag = 1; tag <= RekordSpieltage(); ++tag) {
                    const TSpielpaarung* erstes = nullptr;
                    for (const TSpielpaarung& spiel : RekordSpieleAm(tag)) {
                        if (ZaehltFuerVerein(spiel, l.nummer, modus)) {
                            erstes = &spiel;
                            break;
                        }
                    }
                    if (erstes != nullptr) {
                        if (s.Laenge == 0) s.VereinsNummer = l.nummer;
                        Verlaengere(s, e, tag, *erstes);
                    } else {
                        Beende(s);
                    }
                }
            }
        });
        for (Laufend& l : laufend) Beende(l.serie);
    }
};

// The computation over runs of matchdays, whose matches it takes only for the streaks it keeps
// with them, gives every streak of the match-by-match walk in the same order with the same
// fields, over a league and its related league (the same season names in both); the streaks too
// short to be shown are the same without their matches.
TEST_F(LigaSiegesserienTest, RunsOfMatchdaysGiveTheStreaksOfTheMatchByMatchWalk) {
    liga = TestLiga::erzeuge(tmp.path(), {.saisons = 16, .vereine = 12, .seed = 21, .ersteSaison = 1980,
                                          .ligaName = "Serienliga", .ligaExt = "002", .details = false,
                                          .namensaenderung = 6, .laufendeSaison = 9});
    TestLiga::erzeuge(tmp.path(), {.saisons = 6, .vereine = 12, .seed = 22, .ersteSaison = 1990,
                                   .ligaName = "Serienliga Zwei", .ligaExt = "003", .details = false,
                                   .stammExt = "002"});
    ASSERT_TRUE(LadeLigaDat());
    oeffne();
    const KontextWache wache;
    const auto gleich = [](const TLigaSerie& a, const TLigaSerie& b, bool mitSpielen) {
        EXPECT_EQ(a.VereinsNummer, b.VereinsNummer);
        EXPECT_EQ(a.Laenge, b.Laenge);
        EXPECT_EQ(a.StartSaison.str(), b.StartSaison.str());
        EXPECT_EQ(a.StartSpieltag, b.StartSpieltag);
        EXPECT_EQ(a.LetzterSpieltagStartSaison, b.LetzterSpieltagStartSaison);
        EXPECT_EQ(a.EndSaison.str(), b.EndSaison.str());
        EXPECT_EQ(a.EndSpieltag, b.EndSpieltag);
        EXPECT_EQ(a.LetzterSpieltagEndSaison, b.LetzterSpieltagEndSaison);
        EXPECT_EQ(a.LigaExt.str(), b.LigaExt.str());
        EXPECT_EQ(a.Saisons, b.Saisons);
        if (!mitSpielen) {
            EXPECT_TRUE(a.Spiele.empty());
            return;
        }
        ASSERT_EQ(a.Spiele.size(), b.Spiele.size());
        for (std::size_t i = 0; i < a.Spiele.size(); ++i) {
            EXPECT_EQ(a.Spiele[i].Saison.str(), b.Spiele[i].Saison.str());
            EXPECT_EQ(a.Spiele[i].LigaExt.str(), b.Spiele[i].LigaExt.str());
            EXPECT_EQ(a.Spiele[i].Spieltag, b.Spiele[i].Spieltag);
            EXPECT_EQ(a.Spiele[i].Spiel.Spielnummer, b.Spiele[i].Spiel.Spielnummer);
            EXPECT_EQ(a.Spiele[i].Spiel.HeimVerein, b.Spiele[i].Spiel.HeimVerein);
        }
    };
    for (const int modus : {SerienModus::Siege, SerienModus::Niederlagen}) {
        SCOPED_TRACE(modus);
        SerienSpielFuerSpiel referenz;
        referenz.berechne(modus);
        const std::vector<TLigaSerie>& erwartet = referenz.Serien();
        ASSERT_GT(erwartet.size(), 100u);
        std::set<std::string> ligen;
        for (const TLigaSerie& s : erwartet) ligen.insert(s.LigaExt.str());
        EXPECT_EQ(ligen, (std::set<std::string>{"002", "003"}));
        for (const int ohneSpieleUnter : {0, LigaSiegesserien::Mindestlaenge}) {
            SCOPED_TRACE(ohneSpieleUnter);
            LigaSiegesserien l;
            l.BerechneStatistik(modus, {}, ohneSpieleUnter);
            ASSERT_EQ(l.Serien().size(), erwartet.size());
            for (std::size_t i = 0; i < erwartet.size(); ++i) {
                SCOPED_TRACE(i);
                gleich(l.Serien()[i], erwartet[i], erwartet[i].Laenge >= ohneSpieleUnter);
            }
        }
    }
}

class SerienExport : public LigaSiegesserienTest, public ::testing::WithParamInterface<int> {};

// Club 0 wins every match of seasons of n matchdays: one streak of 3n lines over three seasons
// (league and club view), or its three parts within the seasons.
TEST_P(SerienExport, TextFilesAgainstGoldenFiles) {
    const int tage = GetParam();
    const std::string alle(static_cast<std::size_t>(tage), 'W');
    baue({alle, alle, alle});
    const KontextWache wache;
    for (const int teilung : {SerienModus::Uebergreifend, SerienModus::InnerhalbSaison}) {
        LigaSiegesserien l;
        l.SetzeLigaName(QStringLiteral("Testliga"));
        l.Berechne(SerienModus::Siege, teilung);
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/siegesserien_liga_%1_%2.txt").arg(tage).arg(teilung),
                      datei(l.SchreibeTextExport()));
        LigaSiegesserieVerein v;
        v.SetzeLigaName(QStringLiteral("Testliga"));
        v.SetzeVereinsName(liga.vereinsNamen[0]);
        v.Berechne(verein(0), SerienModus::Siege, teilung);
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/siegesserien_verein_%1_%2.txt").arg(tage).arg(teilung),
                      datei(v.SchreibeTextExport()));
    }
}

// 6 matchdays: one page; 16: 48 lines, the first page exactly full; 20: 60 lines over two pages.
INSTANTIATE_TEST_SUITE_P(Seiten, SerienExport, ::testing::Values(6, 16, 20));

}  // namespace
