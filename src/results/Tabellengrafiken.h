#pragma once
// The charts of table positions with Qt Charts, filled the same way for the window and for the
// printout: a bottom axis "Spieltage" with one mark per step and a left axis "Tabellenplatz"
// from 1 to n whose labels read as positions (n at the bottom, 1 at the top). Both label as
// many of their marks as the chart's size leaves readable.
//
// The table-position chart has an area series "Series1" and a stacked bar series "Series2"
// (one bar set per point colour, so every bar shows its colour); the active one is shown and
// the other hidden. Over the area, one marker series per colour shows the colour of each point.
// The comparison chart has four line series "Series1" to "Series4" in teal, aqua, blue and red.

#include <QColor>
#include <QString>

#include "results/Tabellengrafik.h"

class QChart;
struct TabellenVergleichDaten;

QColor GrafikQFarbe(Grafikfarbe farbe);

// The picture of the legend for a colour ("LEGENDEBLUE", "LEGENDERED", "LEGENDEGREEN",
// "LEGENDETEAL", "LEGENDEAQUA").
QString LegendenBitmap(Grafikfarbe farbe);

// Fills an empty chart.
void FuelleTabellengrafik(QChart& chart, const TabellengrafikDaten& daten);
void FuelleVergleichsgrafik(QChart& chart, const TabellenVergleichDaten& daten);

