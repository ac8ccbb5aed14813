#pragma once
// The order of a coach's successes as every editor and the title update keep them: the latest
// year first; within one year an entry holding both the champion and the cup title goes before
// the others. Years are compared as the texts they are stored as.

#include <vector>

#include "core/TTrainer.h"

// True when `spaeter`, found after the current choice of a selection sort, takes its place: its
// year is greater, or equal while it holds both the champion and the cup title.
bool ErfolgGehtVor(const TTrainerErfolg& spaeter, const TTrainerErfolg& bisher);

// Sorts the whole list (an emptied entry, having the smallest year, moves to its end).
void SortiereErfolge(std::vector<TTrainerErfolg>& erfolge);

// Sorts the slots of a successes record that carry a year, counted from slot 1; slots without a
// year stay put.
void SortiereErfolge(TTrainerErfolge& erfolge);
