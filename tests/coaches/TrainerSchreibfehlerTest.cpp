// The saves of the coach database on a disk that refuses a write: each save fails at each of its
// steps in turn and leaves the coach file as before or as after, never between; a picture
// reference that could not follow the saved records is named in the error.

#include <gtest/gtest.h>

#include <functional>

#include "coaches/TrainerFixtur.h"
#include "coaches/TrainerLoeschen.h"
#include "coaches/TrainerNeu.h"
#include "coaches/TrainerdatenAendern.h"
#include "coaches/TrainerListen.h"
#include "coaches/TrainerPersonendaten.h"
#include "core/Datenverfuegbarkeit.h"
#include "players/PersonenBild.h"
#include "support/Schreibfehler.h"

namespace {

class TrainerSchreibfehler : public TrainerDateiFixtur {
protected:
    // Record 0 free; Hitzfeld (1) with stations and successes; record 4 free; Rehhagel (2)
    // without successes; both with a picture reference in ZusatzInfo.
    void schreibeDateien() const {
        schreibeTrainerDatei({
            freierTrainerSatz(),
            trainerSatz({.satz = 1, .nummer = 1, .nachname = "Hitzfeld", .vorname = "Ottmar", .stationenSatz = 2}),
            stationenSatz(2, 1, {{1, {.beginn = "1998", .verein = 3, .funktion = 1, .siege = 40}}}, 3),
            erfolgeSatz(3, 1, {{1, {.jahr = "1999", .verein = 3, .titel = {0}}}}),
            freierTrainerSatz(),
            trainerSatz({.satz = 5, .nummer = 2, .nachname = "Rehhagel", .stationenSatz = 6}),
            stationenSatz(6, 2, {{1, {.beginn = "1990", .verein = 4}}}, 0),
        });
        schreibeDateiBytes(zusatzInfo(), zusatzBildSatz('T', 1, "ottmar") + zusatzBildSatz('T', 2, "otto"));
    }

    // Every run of `speichere`, failing at each step in turn, leaves the coach file as before or
    // as after; a new coach file with an old ZusatzInfo only with `bildNichtGespeichert` said.
    void pruefeJedenSchritt(const std::function<void()>& speichere, const QString& bildNichtGespeichert) {
        schreibeDateien();
        const auto zusatzInfoDa = [] { DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 1; };
        EXPECT_GE(PruefeJedenSchreibfehler({datei(), zusatzInfo()}, zusatzInfoDa, speichere,
                                           {{{true, false}, bildNichtGespeichert}}),
                  2);
    }
};

TEST_F(TrainerSchreibfehler, DeletingACoachFreesAllHisRecordsOrNone) {
    pruefeJedenSchritt([] { LoescheTrainer(1); }, GeloeschtOhneBildText(Personenart::Trainer));
}

TEST_F(TrainerSchreibfehler, ANewCoachIsWrittenWithHisStationsOrNotAtAll) {
    pruefeJedenSchritt(
        [] {
            TTrainerEingaben e;
            e.nachname = QStringLiteral("Daum");
            e.bild = QStringLiteral("daum");
            e.bildSeparat = true;
            SpeichereNeuenTrainer(e, {}, [](const std::vector<TTrainer>&) { return std::uint8_t{1}; });
        },
        QStringLiteral("Der Trainer wurde gespeichert, seine Bildinformation aber nicht."));
}

TEST_F(TrainerSchreibfehler, AChangedCoachKeepsHisOldRecordsOrTakesAllNewOnes) {
    // Coach 1 loses his successes (their record is freed), coach 2 gains some (a record for them
    // taken); both lose their picture reference.
    for (const std::uint16_t nummer : {std::uint16_t{1}, std::uint16_t{2}}) {
        SCOPED_TRACE(nummer);
        pruefeJedenSchritt(
            [nummer] {
                const TGeladenerTrainer g = LadeTrainer(nummer).value();
                TTrainerEingaben e = TrainerEingabenAus(g.trainer, g.bildSeparat);
                e.vorname = QStringLiteral("Neu");
                e.bildSeparat = false;
                std::vector<TTrainerStation> stationen = StationenAusSatz(g.stationen);
                stationen.at(0).Siege = 41;
                std::vector<TTrainerErfolg> erfolge;
                if (nummer == 2) {
                    TTrainerErfolg erfolg{};
                    erfolg.Jahr = "2004";
                    erfolg.VereinsNummer = 9;
                    erfolge.push_back(erfolg);
                }
                SpeichereGeaenderteTrainer(e, stationen, erfolge, g);
            },
            QStringLiteral("Die Trainerdaten wurden gespeichert, die Bildinformation aber nicht."));
    }
}

}  // namespace
