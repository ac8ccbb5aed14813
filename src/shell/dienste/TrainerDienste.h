#pragma once
// The parameters of the coach windows' services: plain values, no window.

#include "core/TTrainer.h"

// A window about one coach: his whole coach record as the opener read it (the views that know
// only his number, names, birth date, nationality and picture fill those).
struct TrainerAufruf {
    TTrainer Trainer{};
};
