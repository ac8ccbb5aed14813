#pragma once
// A relegation match between clubs of two leagues that carry one club number: two generated
// leagues of four clubs, whose player files both count from 1, so that a player number names a
// player of each club. The match 1001 lies in the first league's relegation file, its club N at
// home, the second league's club N away, with the stored details the tests read: both line-ups
// (home: the first 11 of its squad on tags 1 to 11; away: players 8 to 18 of its squad on tags
// 101 to 111), a goal of away player 15, a yellow card of away player 16 and a miss of away
// player 17 in minute 55. Afterwards the first league's only season is open.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <vector>

#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "support/TestLiga.h"

struct RelegationEinerNummer {
    TestLiga::Daten heimLiga;
    TestLiga::Daten gastLiga;
    std::uint16_t verein = 0;
    std::vector<std::uint16_t> heimKader;
    std::vector<std::uint16_t> gastKader;

    // Player i (from 1) of the away squad.
    std::uint16_t gast(std::size_t i) const { return gastKader.at(i - 1); }

    explicit RelegationEinerNummer(const QTemporaryDir& tmp) {
        heimLiga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3});
        gastLiga = TestLiga::erzeuge(
            tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .ligaName = "Zweitliga", .ligaExt = "002"});
        verein = heimLiga.vereine.front();
        heimKader = heimLiga.spielerDesVereins.at(verein);
        gastKader = gastLiga.spielerDesVereins.at(verein);
        EXPECT_GE(gastKader.size(), 18u);
        for (const std::size_t i : {8u, 15u, 16u, 17u})
            EXPECT_TRUE(std::count(heimKader.begin(), heimKader.end(), gast(i))) << "number " << gast(i) << " in both squads";
        EXPECT_TRUE(OeffneSaison(heimLiga.ligaName, heimLiga.saisons[0]));

        ClearSpielIndex();
        ClearSpielDetails();
        for (int satz = 1; satz <= 2; ++satz) {
            TAufstellungDaten& auf = Aufstellungen[satz].Aufstellung;
            Aufstellungen[satz].Detailart = 'A';
            auf.VereinsNummer = verein;
            for (int k = 1; k <= 11; ++k) {
                auf.SpielerNummern[k] =
                    satz == 1 ? heimKader[static_cast<std::size_t>(k - 1)] : gast(static_cast<std::size_t>(k + 7));
                auf.Positionen[k] = static_cast<std::uint8_t>((satz == 1 ? 0 : 100) + k);
            }
        }
        Ereignisse[1].Detailart = 'T';
        Ereignisse[1].Ereignis.Eintrag[1] = {verein, 0, 1, gast(15), 1, 20, 0, 1};
        Ereignisse[2].Detailart = 'V';
        Ereignisse[2].Ereignis.Eintrag[1] = {verein, 0, 0, gast(16), 3, 30, 0, 0};
        VerschosseneElfmeter.Detailart = 'E';
        VerschosseneElfmeter.Elfmeter.VereinsNummern[1] = verein;
        VerschosseneElfmeter.Elfmeter.Schuetzen[1] = gast(17);
        VerschosseneElfmeter.Elfmeter.Minuten[1] = 55;
        TRelegationsHauptsatz haupt{};
        haupt.Satzart = 'P';
        haupt.Spielnummer = 1001;
        haupt.Datum = "20052002";
        haupt.HeimVerein = verein;
        haupt.GastVerein = verein;
        haupt.HeimLigaExt = heimLiga.ligaExt;
        haupt.GastLigaExt = gastLiga.ligaExt;
        haupt.ErgebnisKennung = 1;
        haupt.GastTore = 1;
        DetailAnzahlen anzahlen{2, 0, 2, 0, 1, 0, 1, 0, 5, 0};
        SpeichereRelegationsDaten(anzahlen, std::array<TRelegationsHauptsatz, 2>{TRelegationsHauptsatz{}, haupt},
                                  std::array<std::uint16_t, 31>{}, std::array<std::uint16_t, 7>{});
        ClearSpielDetails();
    }
};
