#pragma once
// The parameters of the coach windows' services: plain values, no window.

#include <QString>
#include <cstdint>

#include "core/TTrainer.h"

// A window about one coach: his whole coach record as the opener read it (the views that know
// only his number, names, birth date, nationality and picture fill those).
struct TrainerAufruf {
    TTrainer Trainer{};
};

// What the change of one coach answers: whether it saved him, so that the caller reads its
// coach list again.
struct TrainerdatenAendernAntwort {
    bool Gespeichert = false;
};

// The information page of one coach of the current league's coach file, by his number (the
// caller has made his league the current one).
struct TrainerInformationAufruf {
    std::uint16_t TrainerNummer = 0;
};

// The coach database list, restricted to one nationality code when one is given.
struct TrainerDatenbankAufruf {
    QString Nationalitaet;
    // The coaches without a nationality (Nationalitaet is then empty).
    bool OhneNationalitaet = false;
};

// The coach chronicle of one club of the current league, by its number.
struct VereinsTrainerChronikAufruf {
    std::uint16_t VereinsNummer = 0;
};
