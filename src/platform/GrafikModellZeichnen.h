#pragma once
// Draws a GrafikModell with Qt Charts, for the chart windows and the chart printout alike.
//
// One page of the model at a time: its categories on a bottom axis that labels as many of
// them as have room (LesbareAchse), a left axis from 0 with room above the highest point and
// its value label. A bar series becomes a stacked bar series together with the series stacked
// on it; a series whose points have colours of their own gets one bar set per colour, so that
// every bar shows its colour. Stacks that are not stacked on one another stand side by side in
// the slot of their category. An area series is drawn as an area over the points with a value.
// Empty points are categories with their label and no bar. Every point with a value carries its
// value as a label over its own bar, at the series' arrow length (a stacked point above its
// stack); labels wider than their bars stand upright, and a label that would cover another moves
// up above it. Pyramid and cone bars are drawn as plain bars. The legend, when the model shows
// it, lists the active series by their legend texts at the top.

#include <QStringList>

class QAbstractAxis;
class QAbstractSeries;
class QChart;
struct GrafikModell;

// Adds `reihe` to `chart` on the axes `x` and `y` (which the chart holds already).
void VerbindeReihe(QChart& chart, QAbstractSeries* reihe, QAbstractAxis* x, QAbstractAxis* y);

// Replaces what `chart` shows by page `seite` (from 1) of `modell`.
void ZeichneGrafikModell(QChart& chart, const GrafikModell& modell, int seite = 1);

// The value marks `chart` shows (their texts, in drawing order); empty when it shows none.
QStringList GrafikWertMarken(const QChart& chart);
