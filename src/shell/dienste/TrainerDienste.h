#pragma once
// The parameters of the coach windows' services: plain values, no window.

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
