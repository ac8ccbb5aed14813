// The person files as the lists over every person read them: the coach file whole and in one
// pass, the referee head records by number, the player file whole, in one pass and by number.
#include <array>
#include <cstddef>
#include <cstdint>

#include "FuzzUmgebung.h"
#include "core/PersonenDateiDurchlauf.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TrainerDatei.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    FuzzUmgebung::get().beginne({"Trainer.001", "Schiedsrichter.001", "Spieler.001"}, daten + 2, groesse - 2);
    const std::uint16_t nummer = NummerDerEingabe(daten);
    const std::array<std::uint16_t, 5> nummern = {0, nummer, 1, static_cast<std::uint16_t>(nummer + 1), nummer};

    versuche([] {
        const TTrainerDateiSaetze saetze = LeseTrainerDatei();
        std::size_t verweise = 0;
        for (std::size_t i = 0; i < saetze.Anzahl(); ++i) {
            if (saetze.Art(i) == 'T') verweise += saetze.Trainer(i).Nachname.size();
            if (saetze.Art(i) == 'S') verweise += saetze.Teil<std::uint16_t>(i, offsetof(TTrainerStationen, ErfolgeSatz));
        }
        static_cast<void>(verweise);
    });
    versuche([] { DurchlaufeTrainerDatei([](const TTrainer&) {}, [](const TTrainerStationen&) {}); });
    versuche([&] { LeseSchiedsrichterNachNummern(nummern); });
    versuche([] { LeseSpielerDateiWieGespeichert(); });
    versuche([] { DurchlaufeSpielerDatei([](std::uint16_t, const TSpieler&) {}); });
    versuche([&] {
        const SpielerNachNummern gefunden = LeseSpielerSaetzeNachNummern(nummern);
        for (const std::uint16_t n : nummern) {
            if (const TSpieler* s = gefunden.finde(n)) static_cast<void>(s->Nachname.sv());
        }
    });
    versuche([&] { LeseSpieler(nummer); });
    return 0;
}
