#pragma once
// The records that saving writes for the working copy of the match-detail editor: the detail
// groups of the match with their counts, and the main record of a relegation match.

#include <QString>

#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "matchdetails/Detailpuffer.h"

struct TGefuellteDetails {
    TSpielDetailGruppen Gruppen;
    DetailAnzahlen Anzahlen{};  // per group, [8] the total, [9] the stored chain's length
};

// The working copy as detail groups, each group cleared first (from `gespeichert`, the groups
// as stored, whose bytes the editor does not write stay):
//   "A" each side's line-up with a club, home first, marked with Aufstellungskennung;
//   "U" each side's substitutions with a club, home first: the used slots by minute (equal
//       minutes by slot), bench numbers 51... (home) or 151... (away) in that order, a
//       substitute who goes off later pointing at his new bench number;
//   "T" the goal rows in use in row order, then "V" the caution rows, starting a new record,
//       five events a record;
//   remark lines from place 1 on, then the kept remark records of other kinds;
//   "E" the missed penalties packed from slot 1, when there is one;
//   "S" the referee team, always;
//   "I" the coaches, when one is selected: slot 1 the first selected candidate of the home
//       club and league (else one of club 0), slot 2 the same for the away side.
TGefuellteDetails FuelleDetailgruppen(const TDetailpuffer& puffer, const TSpielDetailGruppen& gespeichert);

// The main record of a relegation match as saving writes it: element 1 of RelegationsSaetze
// with DatumText as "TTMMJJJJ", the first five characters of the spectators text and the
// extra-time and shoot-out flags of the match; with goal rows (ToreErfasst) result flag 1 and
// the goals of ToreText, else the stored result (a new record: the caller's, when played).
TRelegationsHauptsatz FuelleRelegationsHauptsatz(const TDetailpuffer& puffer, const QString& zuschauer);
