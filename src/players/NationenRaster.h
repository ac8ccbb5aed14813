#pragma once
// The sort choice and the grid the nationality overviews share (the players of a season or of
// the league, the coaches): "Sortiert nach ..." with "Ländernamen" and a count side by side, and
// a group holding the grid of nations with each nation's flag drawn in its second column.

#include <QString>
#include <QStringList>
#include <functional>

class QGroupBox;
class QWidget;
class RadioGruppe;
class TMyStringGrid;

struct NationenRaster {
    RadioGruppe* sortierung;
    QGroupBox* gruppe;
    TMyStringGrid* grid;  // hidden until it is filled with rows
};

// Builds the three parts as children of `eltern`. `anzahlText`/`anzahlName` are the caption
// and object name of the count choice; `kuerzel(zeile)` gives the country code of a grid row.
NationenRaster BaueNationenRaster(QWidget* eltern, const QString& anzahlText, const QString& anzahlName,
                                  const QStringList& spaltentitel, std::function<QString(int zeile)> kuerzel);

// Rows 1 to n from `zellen(k)`, the name column fitted, row 1 selected and the grid shown;
// with no rows the grid is hidden. Returns whether there are rows.
bool FuelleNationenRaster(TMyStringGrid& grid, int n, const std::function<QStringList(int k)>& zellen);
