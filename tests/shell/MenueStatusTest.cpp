/*
 * Checks which commands and buttons are enabled, and which captions and hints they carry, for a
 * given state of league, season and data files. A test fills a MenueLage, applies it with a reason
 * string to a MenueZustand through MenueAktualisieren, and reads the result back with z[...],
 * textVon and hinweisVon. The update changes the state it is handed, so tests about a sequence,
 * such as opening and then closing a season, keep one state and call the functions in that order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "shell/MenueStatus.h"

namespace {

using B = Befehl;
using K = Knopf;

// Gathers the enabled commands into a set, so that one comparison catches a command wrongly on as
// well as one missing. The cast from int needs the Befehl values to run without gaps from 0 to
// AnzahlBefehle - 1.
std::set<Befehl> aktiveBefehle(const MenueZustand& z) {
    std::set<Befehl> s;
    for (int i = 0; i < AnzahlBefehle; ++i)
        if (z[static_cast<Befehl>(i)]) s.insert(static_cast<Befehl>(i));
    return s;
}

// Same for the buttons, with the same need for gapless values. Befehl and Knopf number their
// entries separately, and the index type selects which of the two z[...] reads.
std::set<Knopf> aktiveKnoepfe(const MenueZustand& z) {
    std::set<Knopf> s;
    for (int i = 0; i < AnzahlKnoepfe; ++i)
        if (z[static_cast<Knopf>(i)]) s.insert(static_cast<Knopf>(i));
    return s;
}

// Returned by value because the caller adds further expected entries to its own copy.
std::set<Befehl> hauptmenues() {
    return {B::MenueLiga,   B::MenueSaison,   B::MenueVerein,      B::MenueSpielerkader, B::MenueTrainer,
            B::MenueSchiedsrichter, B::MenueSpieltag, B::MenueStatistiken, B::MenueService, B::MenueHilfe};
}

// A season with fixtures on matchday 1, the current matchday 10 of 34, a squad, every file.
MenueLage volleSaison() {
    MenueLage l;
    l.saisonOffen = true;
    l.relegationMitAndererLiga = true;
    l.spieltag1HatPaarungen = true;
    // Leaves the fixture list incomplete, which keeps SpielplanErstellen enabled in this baseline.
    l.letzterSpieltagHatPaarungen = false;
    l.istMeisterLiga = true;
    l.kaderLeer = false;
    l.aktuellerSpieltag = 10;
    l.anzahlSpieltage = 34;
    l.offeneSpieleVorAktuellemSpieltag = true;
    l.letzterSpielplanSpieltagHatOffeneSpiele = true;
    // Every flag is on here; tests about flags clear them all or a single one afterwards.
    l.flags.fill(1);
    l.landesAdjektiv = QStringLiteral("Deutschen");
    return l;
}

// Begins with a fresh StartZustand on each call, so no earlier update can influence the result.
// Tests that depend on what came before call MenueAktualisieren directly on a state they keep. The
// default reason is a null QString, which has to act like the ordinary season reasons.
MenueZustand nachUpdate(const MenueLage& l, const QString& grund = QString()) {
    MenueZustand z = StartZustand();
    MenueAktualisieren(z, grund, l);
    return z;
}

TEST(MenueStatus, StartStateOffersOnlyNewLeagueEndHelpAndUnreachableEntries) {
    const MenueZustand z = StartZustand();
    std::set<Befehl> erwartet = hauptmenues();
    erwartet.insert({B::LigaNeu, B::LigaBeenden, B::Hilfethemen, B::Info});
    // tag-0 entries below a submenu with tag 1: enabled, but not reachable
    erwartet.insert({B::SpielplanErstellen, B::SpielerNeu, B::KaderLetzteSaison, B::KaderAusDatenbank,
                     B::KaderAndereLiga});
    // Adds what hangs below the three statistics submenus. The last condition looks one level
    // higher and catches entries whose grandparent is Saisonstatistik. It also runs for top-level
    // entries, so the parent stored there must be a value befehlsEintrag accepts.
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        const Befehl e = befehlsEintrag(b).eltern;
        if (e == B::Saisonstatistik || e == B::Ligastatistik || e == B::Spielerstatistik ||
            befehlsEintrag(e).eltern == B::Saisonstatistik)
            erwartet.insert(b);
    }
    EXPECT_EQ(aktiveBefehle(z), erwartet);
    EXPECT_EQ(aktiveKnoepfe(z), (std::set<Knopf>{K::Beenden, K::LigaNeu}));
    // Before any update the captions and hints carry no adjective.
    EXPECT_EQ(z.textVon(B::Meister), QStringLiteral("Die &Meister"));
    EXPECT_EQ(z.hinweisVon(K::Pokalsieger), QStringLiteral("Die Pokalsieger"));
}

TEST(MenueStatus, StartAndLigaNeuEnableLeagueAndSeasonCommandsOnly) {
    const MenueZustand start = StartZustand();
    for (const char* grund : {"Start", "LigaNeu"}) {
        SCOPED_TRACE(grund);
        MenueLage l = volleSaison();
        // Only the open season is taken away; fixtures, squad and flags stay set. The result must
        // still be the start state plus four commands and two buttons, so none of that data may
        // enable anything by itself.
        l.saisonOffen = false;
        const MenueZustand z = nachUpdate(l, QString::fromLatin1(grund));
        std::set<Befehl> erwartet = aktiveBefehle(start);
        erwartet.insert({B::LigaAendern, B::LigaLoeschen, B::SaisonNeu, B::SaisonOeffnen});
        EXPECT_EQ(aktiveBefehle(z), erwartet);
        EXPECT_EQ(aktiveKnoepfe(z), (std::set<Knopf>{K::Beenden, K::LigaNeu, K::SaisonNeu, K::Oeffnen}));
    }
}

TEST(MenueStatus, NewLeagueWhileASeasonIsOpenKeepsChangingAndDeletingTheLeagueDisabled) {
    MenueZustand z = nachUpdate(volleSaison(), QStringLiteral("SaisonOeffnen"));
    // The rest of the test means something only if the league commands are off beforehand, hence
    // the assertion that stops here. LigaNeu is then applied to the same state with the season
    // still open: it switches on SaisonNeu and SaisonOeffnen but must leave the two league
    // commands alone.
    ASSERT_FALSE(z[B::LigaAendern]);
    MenueAktualisieren(z, QStringLiteral("LigaNeu"), volleSaison());
    EXPECT_FALSE(z[B::LigaAendern]);
    EXPECT_FALSE(z[B::LigaLoeschen]);
    EXPECT_TRUE(z[B::SaisonNeu]);
    EXPECT_TRUE(z[B::SaisonOeffnen]);
}

TEST(MenueStatus, EveryOtherReasonRunsTheSameRulesAndDoesNothingWithoutASeason) {
    const std::vector<QString> gruende = {
        QStringLiteral("SaisonNeu"),          QStringLiteral("SaisonOeffnen"),     QStringLiteral("SaisonUpdate"),
        QStringLiteral("SaisonSpielplan"),    QStringLiteral("SchiriUpdate"),      QStringLiteral("SpielerkaderUpdate"),
        QStringLiteral("TrainerAndereLiga"),  QStringLiteral("ErgebnisseEingeben"), QStringLiteral("ErgebnisseAendern"),
        QStringLiteral("SpieltagNachholspiele"), QString()};
    // Made with the null reason, so the loop shows that each listed reason gives the same state as
    // giving none. With saisonOffen false the update must leave the start state as it was, which
    // is why that comparison is against StartZustand itself.
    const MenueZustand referenz = nachUpdate(volleSaison());
    MenueLage ohneSaison = volleSaison();
    ohneSaison.saisonOffen = false;
    for (const QString& g : gruende) {
        SCOPED_TRACE(g.toStdString());
        EXPECT_EQ(nachUpdate(volleSaison(), g), referenz);
        EXPECT_EQ(nachUpdate(ohneSaison, g), StartZustand());
    }
}

TEST(MenueStatus, FullSeasonEnablesEveryCommandButLeagueChangesAndSeasonStart) {
    const MenueZustand z = nachUpdate(volleSaison());
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        // While a season is open, the league cannot be changed or deleted and no other season
        // created or opened; everything else is expected on.
        const bool erwartet = b != B::LigaAendern && b != B::LigaLoeschen && b != B::SaisonNeu && b != B::SaisonOeffnen;
        if (b == B::SpielplanErstellen) continue;
        EXPECT_EQ(z[b], erwartet) << befehlsEintrag(b).objektName;
    }
    EXPECT_TRUE(z[B::SpielplanErstellen]);  // the last matchday has no fixtures yet
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const auto k = static_cast<Knopf>(i);
        EXPECT_EQ(z[k], k != K::SaisonNeu && k != K::Oeffnen) << knopfEintrag(k).objektName;
    }
    // The adjective goes in after "Die ", and the & that marks the shortcut letter stays at its
    // place in the word, even in the middle as in Super&cupsieger. The button hints have no &.
    EXPECT_EQ(z.textVon(B::Meister), QStringLiteral("Die Deutschen &Meister"));
    EXPECT_EQ(z.textVon(B::Pokalsieger), QStringLiteral("Die Deutschen &Pokalsieger"));
    EXPECT_EQ(z.textVon(B::Supercupsieger), QStringLiteral("Die Deutschen Super&cupsieger"));
    EXPECT_EQ(z.hinweisVon(K::Meister), QStringLiteral("Die Deutschen Meister"));
    EXPECT_EQ(z.hinweisVon(K::Pokalsieger), QStringLiteral("Die Deutschen Pokalsieger"));
}

// One flag index with the commands and buttons that are on when this flag alone is set.
struct FlagFall {
    int flag;
    std::set<Befehl> befehle;
    std::set<Knopf> knoepfe;
};

// Every entry and button that follows a flag, by flag.
const std::vector<FlagFall>& flagFaelle() {
    // Static, so the table is built on the first call and the returned reference stays valid
    // afterwards.
    static const std::vector<FlagFall> faelle = {
        {0, {B::Torschuetzenstatistik}, {}},
        {1, {B::KartenUeberblick, B::ZuschauerUeberblick}, {}},
        {2,
         {B::SchiedsrichterSaisonEinsaetze, B::ElfmeterUeberblick, B::Elfmetertorschuetzen, B::ElfmeterschuetzenVerein,
          B::VerwandelteElfmeter, B::VerschosseneElfmeter, B::Elfmeterhelden, B::ToreMinutenTakt, B::KartenSpieler,
          B::Eigentorschuetzen},
         {}},
        {3, {B::KartenMannschaft, B::VereinszugehoerigkeitErmitteln}, {}},
        {7,
         {B::EwigeTabelle, B::LigaMeistenSaisonTore, B::LigaHoechsteSiege, B::LigaHoechsteSiegeVerein,
          B::LigaSiegesserien, B::LigaSiegesserienVerein, B::TabellengrafikVergleich},
         {K::EwigeTabelle, K::ErgebnisChronik, K::TabellengrafikVergleich}},
        {8,
         {B::LigaElfmeterHistorie, B::LigaElfmeterHistorieVerein, B::LigaKartenHistorie, B::LigaToreHistorie,
          B::LigaToreHistorieVerein, B::LigaZuschauerHistorie, B::LigaZuschauerHistorieVerein},
         {}},
        {9, {B::LigaTorschuetzenkoenige}, {}},
        {10, {B::LigaKartenHistorieVerein}, {}},
        {11,
         {B::VereinSpielerChronik, B::KaderLetzteSaison, B::Spielertransfer, B::SaisonAuslaenderStatistik,
          B::SpielerdatenAendern, B::SpielerLoeschen, B::KaderAusDatenbank, B::SpielerGlobaleSuche,
          B::LigaAuslaenderStatistik, B::Spielerstatistik, B::Rekordspieler, B::Rekordtorjaeger, B::MeistenEigentore,
          B::MeistenPlatzverweise, B::MeistenVerwandelteElfmeter, B::MeistenVerschosseneElfmeter, B::JuengsteSpieler,
          B::AeltesteSpieler},
         {K::VereinSpielerChronik, K::SpielerAendern, K::SpielerTransfer, K::Historie}},
        {13, {B::LigaSportgerichtsurteile}, {}},
        {14, {B::UefaTeilnahmeVerein}, {}},
        {15,
         {B::SchiedsrichterAendern, B::SchiedsrichterLoeschen, B::SchiedsrichterDatenbank,
          B::SchiedsrichterInformation, B::SchiedsrichterVereinEinsatz, B::SchiedsrichterGepfiffeneSpiele},
         {}},
        {16,
         {B::TrainerdatenAendern, B::TrainerLoeschen, B::TrainerInformation, B::TrainerErfolgsstatistik,
          B::TrainerLaengsteAmtszeit, B::VereinsTrainerChronik, B::TrainerGegenVerein, B::TrainerNationalUeberblick,
          B::TrainerSaison, B::TrainerSaisonEntlassungen},
         {}},
        {17, {B::VereinErfolgsueberblick, B::VereinErfolgsstatistik, B::Meister, B::Pokalsieger, B::Supercupsieger},
         {K::VereinErfolge, K::Meister, K::Pokalsieger}},
    };
    return faelle;
}

TEST(MenueStatus, EachFlagEnablesExactlyItsEntriesAndButtons) {
    // The union of all rows limits the comparison to entries that depend on a flag; the others
    // stay on whatever the flags say and would spoil it.
    std::set<Befehl> alleBefehle;
    std::set<Knopf> alleKnoepfe;
    for (const FlagFall& f : flagFaelle()) {
        alleBefehle.insert(f.befehle.begin(), f.befehle.end());
        alleKnoepfe.insert(f.knoepfe.begin(), f.knoepfe.end());
    }
    // flags 4, 5, 6, 12, 18 and 19 decide no command; 18 stands for "no flag at all"
    for (int flag : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
        SCOPED_TRACE(flag);
        // The full season meets the other conditions, so the flag alone decides. Spielertransfer,
        // for instance, needs a squad as well as flag 11. With flag 9 set, LigaTorschuetzenkoenige
        // must be the one entry of the union that is on; flag 4 has no row, so both expected sets
        // stay empty and the whole union must be off.
        MenueLage l = volleSaison();
        l.flags.fill(0);
        l.flags[static_cast<std::size_t>(flag)] = 1;
        const MenueZustand z = nachUpdate(l);
        std::set<Befehl> erwartetB;
        std::set<Knopf> erwartetK;
        for (const FlagFall& f : flagFaelle()) {
            if (f.flag != flag) continue;
            // Assigned, not merged: a second row for the same flag would replace the first, so a
            // flag's entries belong in one row.
            erwartetB = f.befehle;
            erwartetK = f.knoepfe;
        }
        for (Befehl b : alleBefehle) EXPECT_EQ(z[b], erwartetB.count(b) == 1) << befehlsEintrag(b).objektName;
        for (Knopf k : alleKnoepfe) EXPECT_EQ(z[k], erwartetK.count(k) == 1) << knopfEintrag(k).objektName;
    }
}

TEST(MenueStatus, CommandsWithoutFlagStayEnabledWithNoOptionalFile) {
    MenueLage l = volleSaison();
    // The counterpart to the flag table: with an open season and all flags 0, the entries below
    // must still be on. Tying one of them to a flag breaks this test.
    l.flags.fill(0);
    const MenueZustand z = nachUpdate(l);
    for (Befehl b : {B::SaisonAendern, B::SaisonSchliessen, B::Spielplan, B::SpielplanZusatzangaben,
                     B::Sportgericht, B::VereinNeu, B::VereinErgebnisChronik, B::KaderErstellen, B::KaderAnzeigen,
                     B::TrainerNeu, B::TrainerAndereLiga, B::TrainerDatenbank, B::TrainerGlobaleSuche,
                     B::SchiedsrichterNeu, B::SchiedsrichterGlobaleSuche, B::Saisonstatistik, B::SaisonElfmeter,
                     B::Ligastatistik, B::StatistikenNeuBerechnen, B::SpielerNationalitaetUebernahme,
                     B::ErgebnisseEingeben, B::Kreuztabelle})
        EXPECT_TRUE(z[b]) << befehlsEintrag(b).objektName;
    // A button need not follow the command of the same name: the command SchiedsrichterDatenbank
    // depends on flag 15, while its button is expected on here without it.
    for (Knopf k : {K::Spielerkader, K::TrainerDatenbank, K::SchiedsrichterDatenbank, K::SpielplanAnzeigen})
        EXPECT_TRUE(z[k]) << knopfEintrag(k).objektName;
}

// One situation of the matchdays. The maps give the expected state for the entries the case is
// about; an entry left out is not checked.
struct SpieltagFall {
    const char* name;
    bool spieltag1;
    bool letzter;
    int aktuell;
    bool offenVorher;
    bool letzterSpielplanOffen;
    std::map<Befehl, bool> befehle;
    std::map<Knopf, bool> knoepfe;
};

TEST(MenueStatus, FixtureAndResultCommandsFollowTheMatchdays) {
    // Matchday 0 means no result yet, so ErgebnisseAendern and TabelleAnzeigen are off there and
    // on at 12. NachholspieleEingeben follows the open match before the current matchday: on at 12
    // with one, off at 12 without. ErgebnisseEingeben needs fixtures on matchday 1 and goes off at
    // the end of the season: at 12 of 34 it stays on even with no open match, at 34 of 34 it is
    // off once all is played and on while a match is open.
    const std::vector<SpieltagFall> faelle = {
        {"no fixtures on matchday 1", false, false, 0, false, false,
         {{B::SpielplanErstellen, true}, {B::SpielplanAendern, false}, {B::SpielplanAnzeigen, false},
          {B::SpielplanMannschaft, false}, {B::Restprogramm, false}, {B::ErgebnisseEingeben, false},
          {B::ErgebnisseAendern, false}, {B::VorgezogeneSpiele, false}, {B::TabelleAnzeigen, false},
          {B::Kreuztabelle, false}, {B::NachholspieleEingeben, false}, {B::SpielplanZusatzangaben, true},
          {B::ToreUeberblick, false}, {B::ZuschauerTabelle, false}, {B::ZuschauerVerein, false}},
         {{K::SpielplanAnlegen, true}, {K::SpielplanAnzeigen, false}, {K::SpielplanMannschaft, false},
          {K::ErgebnissEingeben, false}, {K::ErgebnissAendern, false}, {K::Tabelle, false},
          {K::Kreuztabelle, false}, {K::Nachholspiel, false}}},
        {"complete fixture list, no result yet", true, true, 0, false, true,
         {{B::SpielplanErstellen, false}, {B::SpielplanAnzeigen, true}, {B::ErgebnisseEingeben, true},
          {B::VorgezogeneSpiele, true}, {B::ErgebnisseAendern, false}, {B::TabelleAnzeigen, false},
          {B::Kreuztabelle, false}, {B::NachholspieleEingeben, false}, {B::ToreUeberblick, false}},
         {{K::SpielplanAnlegen, false}, {K::ErgebnissEingeben, true}, {K::ErgebnissAendern, false},
          {K::Tabelle, false}, {K::Kreuztabelle, false}, {K::Nachholspiel, false}}},
        {"current matchday with an open match before it", true, false, 12, true, true,
         {{B::NachholspieleEingeben, true}, {B::ErgebnisseAendern, true}, {B::TabelleAnzeigen, true},
          {B::Kreuztabelle, true}, {B::ToreUeberblick, true}, {B::ZuschauerTabelle, true}},
         {{K::Nachholspiel, true}, {K::Tabelle, true}, {K::Kreuztabelle, true}}},
        {"current matchday, nothing open before it", true, false, 12, false, true,
         {{B::NachholspieleEingeben, false}, {B::ErgebnisseAendern, true}},
         {{K::Nachholspiel, false}}},
        {"every match with fixtures played, season not over", true, false, 12, false, false,
         {{B::ErgebnisseEingeben, true}},
         {{K::ErgebnissEingeben, true}}},
        {"last matchday current and played", true, true, 34, false, false,
         {{B::ErgebnisseEingeben, false}, {B::ErgebnisseAendern, true}, {B::TabelleAnzeigen, true}},
         {{K::ErgebnissEingeben, false}}},
        {"last matchday current with an open match", true, true, 34, false, true,
         {{B::ErgebnisseEingeben, true}},
         {{K::ErgebnissEingeben, true}}},
    };
    for (const SpieltagFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The number of matchdays stays at 34 from the baseline, which is what makes 34 in the
        // table the last one.
        MenueLage l = volleSaison();
        l.spieltag1HatPaarungen = f.spieltag1;
        l.letzterSpieltagHatPaarungen = f.letzter;
        l.aktuellerSpieltag = f.aktuell;
        l.offeneSpieleVorAktuellemSpieltag = f.offenVorher;
        l.letzterSpielplanSpieltagHatOffeneSpiele = f.letzterSpielplanOffen;
        const MenueZustand z = nachUpdate(l);
        for (const auto& [b, an] : f.befehle) EXPECT_EQ(z[b], an) << befehlsEintrag(b).objektName;
        for (const auto& [k, an] : f.knoepfe) EXPECT_EQ(z[k], an) << knopfEintrag(k).objektName;
    }
}

TEST(MenueStatus, SeasonConditionsDecideRelegationEuropeAndTransfers) {
    // All flags remain 1, so whatever is off below is off because of these three conditions and
    // not for want of a file.
    MenueLage l = volleSaison();
    l.relegationMitAndererLiga = false;
    l.istMeisterLiga = false;
    l.kaderLeer = true;
    const MenueZustand z = nachUpdate(l);
    EXPECT_FALSE(z[B::Relegationsspiele]);
    EXPECT_FALSE(z[B::UefaTeilnehmer]);
    EXPECT_FALSE(z[B::Spielertransfer]);  // empty squad, although the player file exists
    EXPECT_FALSE(z[K::SpielerTransfer]);
    // Follows the same flag 11 as the transfer, but does not ask for a squad.
    EXPECT_TRUE(z[B::SpielerdatenAendern]);
}

TEST(MenueStatus, ChampionsCaptionsUseTheAdjectiveAlsoWhenEmpty) {
    MenueLage l = volleSaison();
    // Flag 17 decides whether the entries are enabled, not what they say: the captions are
    // rewritten even while the commands are off.
    l.flags[17] = 0;
    l.landesAdjektiv.clear();
    const MenueZustand z = nachUpdate(l);
    EXPECT_FALSE(z[B::Meister]);
    EXPECT_FALSE(z[K::Meister]);
    EXPECT_FALSE(z[B::VereinErfolgsstatistik]);
    // The spaces on both sides of the adjective stay when it is empty, hence two in a row.
    EXPECT_EQ(z.textVon(B::Meister), QStringLiteral("Die  &Meister"));
    EXPECT_EQ(z.textVon(B::Supercupsieger), QStringLiteral("Die  Super&cupsieger"));
    EXPECT_EQ(z.hinweisVon(K::Pokalsieger), QStringLiteral("Die  Pokalsieger"));
}

TEST(MenueStatus, ClosingTheSeasonDisablesEveryTag1CommandAndKeepsNewAndOpen) {
    MenueZustand z = StartZustand();
    MenueAktualisieren(z, QStringLiteral("Start"), MenueLage{});
    MenueAktualisieren(z, QStringLiteral("SaisonOeffnen"), volleSaison());
    // Closing works on the state left by the two updates, so it has to come after them.
    MenueNachSaisonSchliessen(z);
    for (int i = 0; i < AnzahlBefehle; ++i) {
        const auto b = static_cast<Befehl>(i);
        if (befehlsEintrag(b).tag == 1) {
            EXPECT_FALSE(z[b]) << befehlsEintrag(b).objektName;
        }
    }
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const auto k = static_cast<Knopf>(i);
        // For buttons the tag decides both ways: 0 is on, 1 is off. The command loop above checks
        // tag 1 only, and the commands that must be on are named below.
        EXPECT_EQ(z[k], knopfEintrag(k).tag == 0) << knopfEintrag(k).objektName;
    }
    for (Befehl b : {B::LigaNeu, B::LigaAendern, B::LigaLoeschen, B::LigaBeenden, B::SaisonNeu, B::SaisonOeffnen,
                     B::Hilfethemen, B::Info})
        EXPECT_TRUE(z[b]) << befehlsEintrag(b).objektName;
    EXPECT_EQ(z.textVon(B::Meister), QStringLiteral("Die &Meister"));
    EXPECT_EQ(z.textVon(B::Pokalsieger), QStringLiteral("Die &Pokalsieger"));
    // Unlike the two captions before it, this one is expected to keep the adjective from the last
    // update.
    EXPECT_EQ(z.textVon(B::Supercupsieger), QStringLiteral("Die Deutschen Super&cupsieger"));
    EXPECT_EQ(z.hinweisVon(K::Meister), QStringLiteral("Die Meister"));
    EXPECT_EQ(z.hinweisVon(K::Pokalsieger), QStringLiteral("Die Pokalsieger"));
}

}  // namespace
