#pragma once
// The printout of a nationality overview on A4 portrait: the league line and the heading of the
// source on every page, a box with the column titles, then one line per nation (its flag in a
// frame when the nation is known and its flag picture exists, its name, count and share) and
// "Seite n" at the foot. The source's window hands over its rows through a getter; the player
// statistics of a season (source 1) or of the league (source 2) and the coach nationality
// overview (source 3) print through it.

#include <cstdint>
#include <functional>

#include "players/NationalitaetenStatistik.h"

namespace report {
class Report;
}

// Row k (1..zeilen) of the printing window.
using NationenZeilenGeber = std::function<TNationenZeile(int)>;

// The heading of a source: "Saison Ausländer Statistik", "Liga Ausländer Statistik" or
// "Überblick der Trainer Nationalitäten".
QString NationenUeberblickTitel(std::uint8_t quelle);
// The league line of a source: the open league's name, for source 1 with " Saison " + season.
QString NationenUeberblickLigaZeile(std::uint8_t quelle);

// Fills `bericht` (portrait) with `zeilen` rows fetched through `holeZeile`. Flags come from
// FlaggenPfad + code + ".gif", for plain file names only.
void BaueNationalitaetenUeberblickReport(report::Report& bericht, std::uint8_t quelle, int zeilen,
                                         NationenZeilenGeber holeZeile);
