// The player, squad, match-detail, matchday-statistics, scorer, relegation and start-table
// files of a season under every query.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzUmgebung.h"
#include "core/KaderDatei.h"
#include "core/RelegationsDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerDatei.h"
#include "core/StatistikDateien.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"

// Bytes 0 and 1 are the number, byte 2 is the matchday and the rest is written as each of the
// eight files. The matchday is passed on unchecked, so the queries get values from 0 to 255.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 3) return 0;
    auto& u = FuzzUmgebung::get();
    u.beginne({"Spieler.001", "2000-01N.001", "2000-01I.001", "2000-01D.001", "2000-01S.001", "2000-01X.001",
               "2000-01R.001", "2000-01Z.001"},
              daten + 3, groesse - 3);
    FuzzUmgebung::setzeSaisonZurueck();
    const std::uint16_t nummer = NummerDerEingabe(daten);
    const std::uint8_t spieltag = daten[2];

    // Each character is one search mode. The step lies inside the loop, so an IoFehler in one mode
    // leaves the others to run.
    for (char modus : std::string_view("NAXGSDHIT")) {
        std::uint16_t anzahl = 0;
        versuche([&] { SucheSpieler("M", "A", "01011980", modus, anzahl); });
    }
    // Must follow setzeSaisonZurueck, which clears the season in memory. Entry 1 gives
    // LadeSaisonSpieler a player whose number comes from the input.
    SaisonSpieler[1].SpielerNummer = nummer;
    SaisonSpieler[1].SpielerStatus = 'A';
    versuche([] { LadeSaisonSpieler(); });
    versuche([] { LadeKader("2000/01", "001", FuzzUmgebung::get().verzeichnis()); });

    int position = 0;
    versuche([&] {
        // The details are loaded only when the match number was found; both structures start
        // zeroed.
        if (SucheSpielIndex(nummer, position)) {
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
        }
    });

    std::uint16_t statistikPosition = 0;
    versuche([&] { SucheSpieltagStatistik(u.verzeichnis(), spieltag, statistikPosition); });
    // Each mode gets fresh lists of 60 entries and a count of 0, so no result carries over to the
    // next mode.
    for (char modus : std::string_view("STG")) {
        std::vector<TTorschuetzenEintrag> liste(60);
        std::vector<std::uint16_t> positionen(60);
        std::uint16_t anzahl = 0;
        versuche([&] { TorschuetzenAbfrage(modus, spieltag, nummer, anzahl, liste, positionen); });
    }
    // The buffers are made anew for each command, as one command's output would otherwise be the
    // next one's input.
    for (std::string_view befehl : {"AnzahlHauptRecord", "HauptRecord", "Detaildaten", "DeleteRecords"}) {
        DetailAnzahlen anzahlen{};
        std::array<TRelegationsHauptsatz, 7> haupt{};
        std::array<std::uint16_t, 67> satznummern{};
        std::array<std::uint16_t, 7> positionen{};
        versuche([&] { RelegationsAbfrage(befehl, nummer, anzahlen, haupt, satznummern, positionen); });
    }
    versuche([] { LadeStarttabelle("2000/01", "001", FuzzUmgebung::get().verzeichnis()); });
    return 0;
}
