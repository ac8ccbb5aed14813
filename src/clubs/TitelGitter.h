#pragma once
// The title grid of the club success windows: a one-row header grid ("Nationale Titel",
// "Internationale Titel") centred above the grid with one column per title kind, whose
// heading row shows the title pictures. Each window keeps its own columns (where a title
// kind stands) and its own rows.

#include <QPixmap>
#include <array>

#include "clubs/Vereinserfolge.h"

class QVBoxLayout;
class TMyStringGrid;

using Titelbilder = std::array<QPixmap, AnzahlTitelarten>;

// The header grid above the title grid, both centred, the rest of the height left free.
QVBoxLayout* TitelGitterLayout(TMyStringGrid* kopf, TMyStringGrid* grid);

// Loads the picture of each title kind (an empty name: none) into `bilder` and marks the
// heading row of `grid`: a picture stands for the heading text ("Meister", "Pokal",
// "Super Cup"; the other kinds have none), and the column's hint then names the title.
void SetzeTitelKopf(TMyStringGrid* grid, const std::array<QString, AnzahlTitelarten>& namen, Titelbilder& bilder,
                    int (*spalteVon)(int));

// Shows the header and the filled grid, sized to its rows, with the first row chosen.
void ZeigeTitelGitter(TMyStringGrid* kopf, TMyStringGrid* grid);
