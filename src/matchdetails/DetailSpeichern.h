#pragma once
// The save path of the match-detail editor: the working copy written as the match's details
// with core's upkeep of every statistic (a league match or a relegation match), the details
// deleted again, and what follows either: the hint about other clubs' statistics for a side's
// cautioned player, a file error shown with the note on incomplete statistics, and the import of
// the match closed.

#include <cstdint>

#include "matchdetails/Detailpuffer.h"

// Whether the editor's date (DatumText) is another than the one the stored details stand under:
// the fixture's date of a league match (a blank date keeps it), the main record's date of a
// relegation match.
bool DatumVerlegt(const TDetailpuffer& puffer);

// When the spectators `zuschauer`, the date, the details or the statistics of the working copy
// changed, the details are saved with their statistics and the hints follow; true once saved or with
// nothing to save. False, with the error shown, when they do not fit one detail chain or a file
// cannot be written.
bool SpeichereDetails(TDetailpuffer& puffer, std::int32_t zuschauer);

// The match's details and statistics deleted as stored, with its fixture extras, and the hints
// follow; false, with the error shown, when a file cannot be written.
bool LoescheDetails(TDetailpuffer& puffer);

// Writes what the import gave the fixture extras and deletes the import file; after a
// successful save. An error is shown.
void SchliesseImportAb(TDetailpuffer& puffer);
