#pragma once
// The text export of the club coach chronicle: its entries in the current mode, from the cells
// the grid shows.

#include <QStringList>
#include <vector>

#include "coaches/VereinsTrainerChronik.h"

// Fills AusgabeZeilen: the title ("Vereins Trainer Chronik", with " Detail" in that mode), the
// club text centred, the column heads of the mode, then one row per entry (`zellen`: the grid
// cells of each entry), a period with an end over two lines. A page closes once 35 counted
// lines below its head are used (a period's second line counts with the row after it) with
// the rule and "Seite n" at column 142 on the next free lines; a partly filled last page closes
// on its 43rd counted line or the first free line after it. Every line cut to 148 characters.
// Returns the number of lines to write.
// `eintraege` are the entries shown, `vereinsText` the chosen club.
int VereinsTrainerChronikExport(const QString& vereinsText, VereinsTrainerChronik::Modus modus,
                                const std::vector<TTrainerChronikZeile>& eintraege,
                                const std::vector<QStringList>& zellen);
