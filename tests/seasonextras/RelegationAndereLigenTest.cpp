/*
 * Checks how relegation matches saved in one league are carried into the season files of the
 * league it plays against. Two generated leagues share a temporary directory, but the globals
 * (SaisonDaten, LigaControl, Kader) hold one open season at a time, so the helpers switch leagues
 * by opening the other season and then return to the Oberliga. A test stores matches there, adds
 * details if it needs them, calls SpeichereInAnderenLigen and reads back what the Unterliga holds.
 * Matches have to be stored before their details, since the details are attached to a stored
 * record.
 */
#include "seasonextras/RelegationAndereLigen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

#include "core/KaderDatei.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TKaderEintrag.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "support/TestLiga.h"

namespace {

// "Oberliga" (001, open) and "Unterliga" (002): the fifth of the Oberliga against the second of
// the Unterliga.
class RelegationAndereLigen : public ::testing::Test {
protected:
    // The pairing is set before RelegationsPaarungen is called, and the participants are worked
    // out last, from the checked pairings. The tests rely on paarungen[0] holding both clubs.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ober = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3, .ligaName = "Oberliga",
                                              .ligaExt = "001", .details = false});
        unter = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 5, .ligaName = "Unterliga",
                                               .ligaExt = "002", .details = false});
        oeffne(ober);
        setzePaarung(1, 5, "002", 2);
        paarungen = RelegationsPaarungen();
        PruefePaarungen(paarungen);
        ASSERT_TRUE(ErmittleTeilnehmer(paarungen[0]));
    }
    // Runs before the members are destroyed, so the season is closed while its temporary directory
    // still exists.
    void TearDown() override { SchliesseSaison(); }

    void oeffne(const TestLiga::Daten& liga) { ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back())); }

    // Changes the season that is open at the moment and saves it, so the pairing survives the
    // switch to the other league. Index 1 is the first pairing, which RelegationsPaarungen returns
    // as element 0.
    static void setzePaarung(std::size_t i, int eigenerPlatz, std::string_view ext, int andererPlatz) {
        SaisonDaten.Relegation[i].EigenerPlatz = static_cast<std::uint8_t>(eigenerPlatz);
        SaisonDaten.Relegation[i].AndereLigaExt = ext;
        SaisonDaten.Relegation[i].AndererPlatz = static_cast<std::uint8_t>(andererPlatz);
        ASSERT_TRUE(SpeichereSaisonDaten());
    }

    // Pairings of the Unterliga's season, set while it is open; the Oberliga is opened again.
    void setzeUnterligaPaarungen(std::string_view erste, std::string_view zweite) {
        // With "001" as erste this mirrors the Oberliga's pairing: its own second against the
        // other league's fifth. Any other extension makes the pairing point elsewhere.
        oeffne(unter);
        setzePaarung(1, 2, erste, 5);
        setzePaarung(2, 3, zweite, 4);
        oeffne(ober);
    }

    // Side 1 of a pairing is the club of the open league, side 2 that of the other league.
    std::uint16_t eigener() const { return paarungen[0].Vereinsnummern[1]; }
    std::uint16_t anderer() const { return paarungen[0].Vereinsnummern[2]; }

    // Saves match k (the Oberliga's club at home) with a result in the open Oberliga.
    void speichereSpiele(std::initializer_list<int> spiele) {
        RelegationsEingaben e;
        for (const int k : spiele) {
            TRelegationsEingabe& s = e[static_cast<std::size_t>(k)];
            s.Spielnummer = RelegationsSpielnummer(k);
            s.HeimSeite = 1;
            s.GastSeite = 2;
            s.HeimName = paarungen[0].Vereinsnamen[1];
            s.GastName = paarungen[0].Vereinsnamen[2];
            s.HeimTore = 2;
            // Gives 2:1 for match 1, 2:2 for match 2 and 2:0 for match 3.
            s.GastTore = k % 3;
        }
        // The merge treats the entries as the whole wanted state: a stored match missing from them
        // is dropped. That is how a later call with {2} deletes match 1001.
        const RelegationsSpeicherplan plan = MischeRelegationsspiele(LadeRelegationsBestand(), e, paarungen);
        ASSERT_TRUE(plan.Fehler.isEmpty());
        SchreibeRelegationsspiele(plan);
    }

    // Details of match `nummer` in the open Oberliga: the Unterliga club's line-up and a referee
    // team of the Oberliga's referees 1 to 4.
    void speichereDetails(std::uint16_t nummer) {
        TSpielDetailGruppen d;
        std::memset(static_cast<void*>(&d), 0, sizeof d);
        TDetailDatensatz& a = d.Aufstellungen[1];
        a.Detailart = 'A';
        a.Aufstellung.VereinsNummer = anderer();
        const std::vector<std::uint16_t>& spieler = unter.spielerDesVereins.at(anderer());
        // The club's player list counts from 0 and the line-up from 1, hence i - 1. These eleven
        // players are the 11 squad games the tests expect in the Unterliga.
        for (int i = 1; i <= 11; ++i) a.Aufstellung.SpielerNummern[i] = spieler.at(static_cast<std::size_t>(i - 1));
        d.SpielSchiedsrichter.Detailart = 'S';
        // Four different referees with one role each, so a correct transfer adds exactly four
        // appearances.
        d.SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = 1;
        d.SpielSchiedsrichter.Schiedsrichter.Assistent1 = 2;
        d.SpielSchiedsrichter.Schiedsrichter.Assistent2 = 3;
        d.SpielSchiedsrichter.Schiedsrichter.VierterOffizieller = 4;
        const std::vector<TRelegationsHauptsatz> saetze = LadeRelegationsBestand().Saetze;
        const auto h = std::find_if(saetze.begin(), saetze.end(),
                                    [&](const TRelegationsHauptsatz& s) { return s.Spielnummer == nummer; });
        // The match must have been stored by speichereSpiele before, because its record supplies
        // the clubs and league extensions for the details.
        ASSERT_NE(h, saetze.end());
        const TRelegationsDetailSpiel spiel{nummer, h->HeimVerein, h->GastVerein, std::string(h->HeimLigaExt.sv()),
                                            std::string(h->GastLigaExt.sv())};
        ASSERT_TRUE(SpeichereRelegationsDetailsMitStatistik(spiel, *h, d));
        ClearSpielDetails();
    }

    // The Unterliga knows the Oberliga's referees under the same numbers.
    void gleicheSchiedsrichter() const {
        // QFile::copy does not overwrite an existing file, so the Unterliga's generated referees
        // are removed first.
        const QString ziel = unter.datenPfad + "Schiedsrichter.002";
        ASSERT_TRUE(QFile::remove(ziel));
        ASSERT_TRUE(QFile::copy(ober.datenPfad + "Schiedsrichter.001", ziel));
    }

    struct TSpielTeam {
        std::uint16_t s = 0, a1 = 0, a2 = 0, v = 0;
    };
    // What the Unterliga's files hold, read with the Unterliga open; the Oberliga is opened again.
    struct Unterligastand {
        std::vector<TRelegationsHauptsatz> saetze;
        int kaderSpiele = 0;               // relegation games of the participant's squad
        int schiedsrichterEinsaetze = 0;   // appearances of all referees in every role
        TSpielTeam team{};
        int detailsaetze = 0;
    };
    // Everything is copied into the result while the Unterliga is open, because reopening the
    // Oberliga replaces the global squad and season data. Tests can therefore call it between two
    // transfers and go on working in the Oberliga.
    Unterligastand unterligastand() {
        Unterligastand st;
        oeffne(unter);
        st.saetze = LadeRelegationsBestand().Saetze;
        // Squad entries with a blank or zero status are skipped, and so are other clubs, so the
        // sum covers the participant's players alone.
        for (const TKaderEintrag& k : Kader) {
            if (k.KaderStatus != ' ' && k.KaderStatus != 0 && k.VereinsNummer == anderer()) {
                st.kaderSpiele += k.RelegationsZaehler.Spiele;
            }
        }
        std::uint16_t anzahl = 0;
        std::vector<TSchiedsrichter> alle;
        SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, alle);
        // The referees start at index 1, so the loop runs up to and including anzahl.
        for (std::size_t i = 1; i <= anzahl; ++i) {
            st.schiedsrichterEinsaetze +=
                alle[i].EinsaetzeSchiedsrichter + alle[i].EinsaetzeAssistent + alle[i].EinsaetzeVierterOffizieller;
        }
        for (const TRelegationsHauptsatz& h : st.saetze) {
            if (h.ErsterDetailsatz == 0) continue;
            DetailAnzahlen n{};
            std::array<TRelegationsHauptsatz, 2> haupt{};
            std::array<std::uint16_t, 2> pos{};
            DetailSatznummern nummern{};
            RelegationsAbfrage("Detaildaten", h.Spielnummer, n, haupt, std::span(nummern).first(31), pos);
            st.detailsaetze += n[9];
            const TSchiedsrichterDaten& t = SpielSchiedsrichter.Schiedsrichter;
            // The team is read from the global SpielSchiedsrichter straight after the query for
            // this match. With several detailed matches the last one would remain.
            st.team = {t.Schiedsrichter, t.Assistent1, t.Assistent2, t.VierterOffizieller};
        }
        oeffne(ober);
        return st;
    }

    static std::vector<std::uint16_t> nummern(const std::vector<TRelegationsHauptsatz>& saetze) {
        std::vector<std::uint16_t> n;
        for (const TRelegationsHauptsatz& s : saetze) n.push_back(s.Spielnummer);
        return n;
    }

    QTemporaryDir tmp;
    TestLiga::Daten ober;
    TestLiga::Daten unter;
    std::vector<TRelegationInfo> paarungen;
};

TEST(RelegationNummern, NummernmodusUndUmnummerierung) {
    struct Fall {
        const char* erste;
        const char* zweite;
        int modus;
        std::uint16_t aus1001, aus1004;
    };
    // Mode 2 maps onto the first pairing's numbers and mode 3 onto the second's: 1004 becomes 1001
    // in mode 2, and 1001 becomes 1004 in mode 3. Modes 0 and 1 leave numbers as they are.
    const Fall faelle[] = {
        {"", "", 1, 1001, 1004},          // no pairing of its own
        {"001", "003", 2, 1001, 1001},    // its first pairing points back
        {"003", "001", 3, 1004, 1004},    // its second pairing points back
        {"003", "", 0, 1001, 1004},       // none points back
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.erste) + "/" + f.zweite);
        TSaisonDaten s;
        std::memset(static_cast<void*>(&s), 0, sizeof s);
        s.Relegation[1].AndereLigaExt = f.erste;
        s.Relegation[2].AndereLigaExt = f.zweite;
        EXPECT_EQ(Nummernmodus(s, "001"), f.modus);
        EXPECT_EQ(UmnummerierteSpielnummer(f.modus, 1001), f.aus1001);
        EXPECT_EQ(UmnummerierteSpielnummer(f.modus, 1004), f.aus1004);
    }
}

// The second run must replace the first copy with its statistics. If it merely added, the squad
// would show 22 games and the referees 8 appearances instead of 11 and 4.
TEST_F(RelegationAndereLigen, ZweimalGespeichertZaehltEinmal) {
    gleicheSchiedsrichter();
    speichereSpiele({1, 2});
    speichereDetails(1001);
    for (int lauf = 1; lauf <= 2; ++lauf) {
        SCOPED_TRACE(lauf);
        const RelegationsUebertragung u = SpeichereInAnderenLigen(paarungen);
        EXPECT_FALSE(u.SchiedsrichterFehlen);
        EXPECT_EQ(u.GespeicherteLigen, QStringList{"Unterliga"});
        EXPECT_TRUE(u.UebersprungeneLigen.isEmpty());
        // The transfer opens the other league's season on its way and has to come back to the one
        // it started from.
        EXPECT_EQ(LigaControl.LigaExt.sv(), "001");
        const Unterligastand st = unterligastand();
        EXPECT_EQ(nummern(st.saetze), (std::vector<std::uint16_t>{1001, 1002}));
        EXPECT_EQ(st.saetze[0].HeimVerein, eigener());
        EXPECT_EQ(st.saetze[0].GastVerein, anderer());
        EXPECT_EQ(st.saetze[0].HeimLigaExt.sv(), "001");
        EXPECT_EQ(st.saetze[1].ErsterDetailsatz, 0);
        EXPECT_EQ(st.kaderSpiele, 11);
        EXPECT_EQ(st.schiedsrichterEinsaetze, 4);
        EXPECT_EQ(st.team.s, 1);
        EXPECT_EQ(st.team.v, 4);
    }
}

// Without gleicheSchiedsrichter the Unterliga keeps its own generated referees and cannot match
// the team. The line-up is still counted, but the copied match has no referee and nobody gains an
// appearance.
TEST_F(RelegationAndereLigen, UnbekannterSchiedsrichterSetztDasFlag) {
    speichereSpiele({1});
    speichereDetails(1001);
    const RelegationsUebertragung u = SpeichereInAnderenLigen(paarungen);
    EXPECT_TRUE(u.SchiedsrichterFehlen);
    const Unterligastand st = unterligastand();
    EXPECT_EQ(st.schiedsrichterEinsaetze, 0);
    EXPECT_EQ(st.kaderSpiele, 11);
    EXPECT_EQ(st.team.s, 0);
}

TEST_F(RelegationAndereLigen, EinGeloeschtesSpielWirdAuchDortGeloescht) {
    gleicheSchiedsrichter();
    speichereSpiele({1, 2});
    speichereDetails(1001);
    SpeichereInAnderenLigen(paarungen);
    // Clearing the first leg in the open league is refused while it has details; they go first.
    RelegationsEingaben nurRueckspiel;
    // Only the second leg is entered, so the merge would have to clear 1001. It reports an error
    // instead, and this plan is never written.
    nurRueckspiel[2].Spielnummer = 1002;
    nurRueckspiel[2].Datum = QStringLiteral("24052002");
    EXPECT_FALSE(MischeRelegationsspiele(LadeRelegationsBestand(), nurRueckspiel, paarungen).Fehler.isEmpty());
    ASSERT_TRUE(LoescheRelegationsDetailsMitStatistik({1001, eigener(), anderer(), "001", "002"}));
    // Now 1001 disappears from the Oberliga, and the next transfer has to remove its copy and take
    // back the eleven games and four appearances booked with it.
    speichereSpiele({2});
    SpeichereInAnderenLigen(paarungen);
    const Unterligastand st = unterligastand();
    EXPECT_EQ(nummern(st.saetze), (std::vector<std::uint16_t>{1002}));
    EXPECT_EQ(st.kaderSpiele, 0);
    EXPECT_EQ(st.schiedsrichterEinsaetze, 0);
}

// The Unterliga's second pairing points back, so mode 3 applies: 1001 arrives as 1004 and 1003 as
// 1006. The kick-off time of 1003 has to move along to 1006 and must not stay under the old
// number.
TEST_F(RelegationAndereLigen, ErstePaarungDortNummeriertDieZweiteUm) {
    setzeUnterligaPaarungen("003", "001");
    speichereSpiele({1, 3});
    SpielplanZusatz.Speichern([] {
        TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
        e.SpielNummer = 1003;
        e.AnstossStunde = "18";
        e.AnstossMinute = "30";
        return e;
    }());
    SpeichereInAnderenLigen(paarungen);
    oeffne(unter);
    EXPECT_EQ(nummern(LadeRelegationsBestand().Saetze), (std::vector<std::uint16_t>{1004, 1006}));
    EXPECT_FALSE(SpielplanZusatz.AnstossText(1006).isEmpty());
    EXPECT_TRUE(SpielplanZusatz.AnstossText(1003).isEmpty());
}

// With neither pairing pointing back there is no number to store the match under, so the league is
// reported as skipped and its files get no match.
TEST_F(RelegationAndereLigen, OhneRueckverweisWirdDieLigaUebersprungen) {
    setzeUnterligaPaarungen("003", "004");
    speichereSpiele({1});
    const RelegationsUebertragung u = SpeichereInAnderenLigen(paarungen);
    EXPECT_EQ(u.UebersprungeneLigen, QStringList{"Unterliga"});
    EXPECT_TRUE(u.GespeicherteLigen.isEmpty());
    oeffne(unter);
    EXPECT_TRUE(LadeRelegationsBestand().Saetze.empty());
}

TEST_F(RelegationAndereLigen, EigeneEntscheidungsspieleDerAnderenLigaBleiben) {
    // The Unterliga's own decider (both sides its own) and a copied match without details in a
    // slot whose chain belonged to the Unterliga's earlier copy.
    oeffne(unter);
    // The first pairing names the Unterliga itself, its first against its second. The participants
    // in the block below are worked out while that season is open, so both sides are its own
    // clubs.
    setzePaarung(1, 1, "002", 2);
    {
        std::vector<TRelegationInfo> eigene = RelegationsPaarungen();
        PruefePaarungen(eigene);
        ASSERT_TRUE(ErmittleTeilnehmer(eigene[0]));
        RelegationsEingaben e;
        e[3].Spielnummer = 1003;
        e[3].HeimSeite = 1;
        e[3].GastSeite = 2;
        e[3].HeimName = eigene[0].Vereinsnamen[1];
        e[3].GastName = eigene[0].Vereinsnamen[2];
        e[3].HeimTore = 1;
        e[3].GastTore = 0;
        const RelegationsSpeicherplan plan = MischeRelegationsspiele(LadeRelegationsBestand(), e, eigene);
        ASSERT_TRUE(plan.Fehler.isEmpty());
        SchreibeRelegationsspiele(plan);
    }
    // The second pairing points back to the Oberliga, which selects mode 3 and leaves number 1003
    // to the Unterliga's own decider.
    setzePaarung(2, 4, "001", 5);
    oeffne(ober);
    gleicheSchiedsrichter();
    speichereSpiele({1});
    speichereDetails(1001);
    SpeichereInAnderenLigen(paarungen);  // mode 3: 1001 becomes 1004
    Unterligastand st = unterligastand();
    EXPECT_EQ(nummern(st.saetze), (std::vector<std::uint16_t>{1003, 1004}));
    EXPECT_EQ(st.saetze[0].HeimLigaExt.sv(), "002");
    EXPECT_EQ(st.kaderSpiele, 11);

    // The details are deleted in the open league: the copy there loses its chain too.
    ASSERT_TRUE(LoescheRelegationsDetailsMitStatistik({1001, eigener(), anderer(), "001", "002"}));
    // The match itself still exists in the Oberliga, so 1004 stays in the Unterliga and only its
    // details and their counts go.
    SpeichereInAnderenLigen(paarungen);
    st = unterligastand();
    EXPECT_EQ(nummern(st.saetze), (std::vector<std::uint16_t>{1003, 1004}));
    EXPECT_EQ(st.saetze[1].ErsterDetailsatz, 0);
    EXPECT_EQ(st.kaderSpiele, 0);
    EXPECT_EQ(st.schiedsrichterEinsaetze, 0);
}

}  // namespace
