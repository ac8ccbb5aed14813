// Opening the match view on a match of another season: the league and season are made current
// and loaded (for a promotion round of the split season with its base league's squad), the
// registered match view is shown with the match, and the open season comes back afterwards.

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "matchdetails/SpielOeffnen.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/TestLiga.h"

namespace {

// The tests change program-wide state: the open season, the league list and the base path. The
// fixture gives each test its own directory and resets that state afterwards.
class SpielOeffnenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // Runs after a failed assertion too, so a broken test does not leave its season open for the
    // next. The season is closed first, while the league list and the base path it was opened with
    // still exist.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

// Searches the shared squad list, so the answer depends on the season loaded at the moment of the
// call.
bool imKader(std::uint16_t verein) {
    return std::any_of(Kader.begin(), Kader.end(), [verein](const TKaderEintrag& k) { return k.VereinsNummer == verein; });
}

// The later of two seasons is open while the match belongs to the earlier one, so OeffneSpiel has
// to switch for the view and switch back.
TEST_F(SpielOeffnenTest, AMatchOfAnEarlierSeasonWithItsSeasonLoaded) {
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 71});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const TestLiga::Spiel& spiel = liga.spiele.front();
    // Secures the premise: if the first match belonged to the open season, no switch would be
    // tested.
    ASSERT_EQ(spiel.saison, liga.saisons.front());

    {
        // The registration is shared by the whole program, so it is kept and put back after the
        // attempt with an empty one.
        const auto vorher = Befehlsregister().SpielAnsicht.fabrik();
        Befehlsregister().SpielAnsicht.registriere({});
        // With no view registered the call returns false, and the open season must be the same as
        // before.
        EXPECT_FALSE(OeffneSpiel(nullptr, {.LigaExt = QStringLiteral("001"), .Saison = QStringLiteral("2001/02"),
                                           .Spieltag = 1, .SpielNummer = spiel.spielnummer}));
        Befehlsregister().SpielAnsicht.registriere(vorher);
        EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back()));
    }

    // Takes the place of the real window and records the calls it receives.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    // These checks have to run while the view is open. Once OeffneSpiel returns, the later season
    // is current again and they would fail.
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) {
        EXPECT_EQ(LigaControlTiefe(), 1);
        EXPECT_EQ(LigaControl.Saison, std::string_view(spiel.saison));
        // LigaControl says which season is current, SaisonDaten which one is loaded; both have to
        // have moved.
        EXPECT_EQ(SaisonDaten.Saison, std::string_view(spiel.saison));
        EXPECT_EQ(Spieltage[1].Paarungen[1].Spielnummer, spiel.spielnummer);
        EXPECT_TRUE(imKader(spiel.heim));
        EXPECT_FALSE(Mannschaften[1].Name.empty());
        EXPECT_EQ(LigaControl.IstRundenliga, 0);
        EXPECT_FALSE(SpielplanZusatz.AnstossText(spiel.spielnummer).trimmed().isEmpty()) << "the fixture extras";
    };
    EXPECT_TRUE(OeffneSpiel(nullptr, {.LigaExt = QStringLiteral("001"), .Saison = QString::fromStdString(spiel.saison),
                                      .Spieltag = 1, .SpielNummer = spiel.spielnummer}));
    // Also proves that the checks in the callback were reached at all, since a view that is never
    // called would skip them silently.
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    // The call names no mode, so this is the default.
    EXPECT_EQ(ansicht.aufrufe[0].Spielmodus, SpielmodusLiga);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 1);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, spiel.spielnummer);
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.back()));
    EXPECT_EQ(SaisonDaten.Saison, std::string_view(liga.saisons.back()));

    // In relegation mode the match number is passed on as given. The callback is still set, so its
    // checks on the loaded season apply to this call as well.
    EXPECT_TRUE(OeffneSpiel(nullptr, {.LigaExt = QStringLiteral("001"), .Saison = QString::fromStdString(spiel.saison),
                                      .Spieltag = 10, .SpielNummer = 1002, .Spielmodus = SpielmodusRelegation}));
    ASSERT_EQ(ansicht.aufrufe.size(), 2u);
    EXPECT_EQ(ansicht.aufrufe[1].Spielmodus, SpielmodusRelegation);
    EXPECT_EQ(ansicht.aufrufe[1].SpielNummer, 1002);
}

// The promotion round has its own extension 002 but takes squad and data directory from its base
// league 001. The base league is open at the start and has to be open again at the end.
TEST_F(SpielOeffnenTest, APromotionRoundOfTheSplitSeasonUsesItsBaseLeaguesSquad) {
    const TestLiga::Daten basis = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 72, .ersteSaison = 1991, .ligaName = "2. Bundesliga Nord"});
    // Generated after the base league, whose data directory it shares. The different seed matters
    // for the squad checks, which need a club that is in one league only.
    const TestLiga::Daten runde = TestLiga::erzeuge(tmp.path(), {.saisons = 1,
                                                                 .vereine = 4,
                                                                 .seed = 73,
                                                                 .ersteSaison = 1991,
                                                                 .ligaName = "2. Bundesliga Nord Aufstiegsrunde",
                                                                 .ligaExt = "002",
                                                                 .stammExt = "001",
                                                                 .datenVerzeichnisVon = "001"});
    ASSERT_TRUE(OeffneSaison(basis.ligaName, basis.saisons.front()));
    const TestLiga::Spiel& spiel = runde.spiele.front();
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) {
        EXPECT_EQ(LigaControl.IstRundenliga, 1);
        EXPECT_EQ(LigaControl.RundenStammExt, std::string_view("001"));
        EXPECT_EQ(LigaControl.LigaExt, std::string_view("002"));
        // The pair of checks tells the two squads apart: a club of the base league is loaded, and
        // the round's own first club is not.
        EXPECT_TRUE(imKader(basis.vereine[0])) << "the base league's squad";
        EXPECT_FALSE(imKader(runde.vereine[0]));
    };
    EXPECT_TRUE(OeffneSpiel(nullptr, {.LigaExt = QStringLiteral("002"), .Saison = QStringLiteral("1991/92"),
                                      .Spieltag = 1, .SpielNummer = spiel.spielnummer}));
    EXPECT_EQ(ansicht.aufrufe.size(), 1u);
    EXPECT_EQ(LigaControl.LigaExt, std::string_view("001"));
    // The round flag must be reset together with the extension, otherwise the base league would go
    // on being treated as a round.
    EXPECT_EQ(LigaControl.IstRundenliga, 0);
}

}  // namespace
