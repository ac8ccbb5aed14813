// The referee and coach files under every query.
#include <array>
#include <cstdint>
#include <string_view>

#include "FuzzUmgebung.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TrainerDatei.h"

namespace {

constexpr std::array<std::string_view, 10> kSchiriBefehle = {
    "Anzahl", "AlleSchiri", "AktiveSchiri", "AnzAktiveSchiri", "HauptSchiri", "AnzHauptSchiri",
    "SearchName", "SearchNoEinsatz", "SearchNummer", "DeleteRecord"};
constexpr std::array<std::string_view, 14> kTrainerBefehle = {
    "Anzahl", "NextRecordNr", "SearchNameAnzahl", "SearchAnzahlTrainer", "SearchAnzahlErfolge", "AlleTrainer",
    "AlleTrainerErfolge", "SearchName", "SearchNameByLen", "SearchNoEinsatz", "TrainerNationalitaet",
    "SearchTrainerNr", "SearchDeleteRecord", "SearchTrainerNr"};
constexpr std::array<std::string_view, 6> kKurzBefehle = {"AnzahlTrainer", "AlleTrainer", "AlleTrainerMannschaft",
                                                          "AlleTrainerStationen", "SearchNameByLen",
                                                          "SearchTrainerNr"};

}  // namespace

// The first two bytes are the number looked up, the rest is the content of both files. An input of
// exactly two bytes leaves the files empty but still runs the queries.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < 2) return 0;
    FuzzUmgebung::get().beginne({"Schiedsrichter.001", "Trainer.001"}, daten + 2, groesse - 2);
    const std::uint16_t nummer = NummerDerEingabe(daten);
    const QString suchtext = QStringLiteral("M");
    // The three loops share one step, so the first IoFehler ends the remaining queries of this
    // input too.
    versuche([&] {
        for (std::string_view befehl : kSchiriBefehle) {
            // New lists for each command, so that no query sees what the one before it left there.
            // Element 0 carries the number to look up.
            std::vector<TSchiedsrichter> liste(2);
            liste[0].SchiedsrichterNummer = nummer;
            std::uint16_t anzahl = 0;
            SchiedsrichterAbfrage(suchtext, befehl, anzahl, liste);
        }
        for (std::string_view befehl : kTrainerBefehle) {
            // The number goes in through element 0 again; the station and coach success lists
            // start with default records.
            std::vector<TTrainer> trainer(2);
            std::vector<TTrainerStationen> stationen(2);
            std::vector<TTrainerErfolge> erfolge(2);
            trainer[0].TrainerNummer = nummer;
            std::uint16_t anzahl = 0;
            TrainerAbfrage(suchtext, befehl, anzahl, trainer, stationen, erfolge);
        }
        // The filter mixes 0, the number from the input and the fixed number 1.
        const std::array<std::uint16_t, 3> filter = {0, nummer, 1};
        for (std::string_view befehl : kKurzBefehle) {
            // Here the number sits in element 1, not 0 as in the loops above; element 0 keeps its
            // default.
            std::vector<TTrainerKurz> trainer(3);
            std::vector<TTrainerStationKurz> stationen(2);
            trainer[1].TrainerNummer = nummer;
            TrainerKurzAbfrage(befehl, filter, trainer, stationen);
        }
    });
    return 0;
}
