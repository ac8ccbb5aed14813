#pragma once
// What the checks of changed choices see of a window (WahlwechselTest.cpp, NeinUndAbbruchTest.cpp):
//  - `Zustand`: everything the window shows, one line per visible part, named by its place in the
//    window, so that two windows of one class compare line by line: captions and texts of labels,
//    buttons (enabled, checked), group boxes, lists and drop-down lists (entries and the current
//    one), fields, the cells and the current row of string grids, the series of charts, pictures
//    (by their pixels);
//  - `Wahlen`: the choices the user can make in it: a drop-down list, a group of radio buttons, a
//    check box, a field (a name pattern, a number), the chosen row of a list or a string grid;
//    each has its value now and the values it can take, and is set as the user sets it (a click,
//    typed keys);
//  - `Dateistand`: the bytes of every file below a folder.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <map>
#include <vector>

namespace fensterzustand {

// What a window shows.
struct Zustand {
    QStringList zeilen;
    bool operator==(const Zustand&) const = default;
};

Zustand Erfasse(const QWidget& fenster);

// The lines of `ist` and `soll` that differ, for a message; at most `hoechstens` of each.
QString Unterschied(const Zustand& ist, const Zustand& soll, int hoechstens = 12);

// Whether the window shows no result: no visible string grid has a non-empty cell below its
// header rows.
bool ZeigtKeinErgebnis(const QWidget& fenster);

// The place of a part in its window, the same in every window of the class.
QString Ort(const QWidget& teil, const QWidget& fenster);

enum class Art { Liste, Radio, Haken, Feld, Zeilenwahl, Gitterzeile };

// A choice of the window: its kind, the part that makes it (for a group of radio buttons the
// first of the group), its place and the value it shows now.
struct Wahl {
    Art art;
    QWidget* teil;
    QString ort;
    QString wert;
};

// The choices the window offers now (visible, and enabled unless `auchGesperrte`), in the order
// of its parts.
std::vector<Wahl> Wahlen(QWidget& fenster, bool auchGesperrte = false);

// The values `wahl` can take other than the one it shows, in the order the user meets them.
QStringList AndereWerte(const Wahl& wahl);

// Sets the choice to `wert` as the user does; false when it cannot take the value.
bool Setze(const Wahl& wahl, const QString& wert);

// The choice at `ort` in the window now; null when there is none.
const Wahl* Finde(const std::vector<Wahl>& wahlen, const QString& ort);

// A readable name of a choice for messages.
QString Name(const Wahl& wahl);

// The files below `ordner` with their bytes.
using Dateistand = std::map<QString, QByteArray>;
Dateistand LeseDateistand(const QString& ordner);
// The names of the files that differ (changed, added or removed).
QStringList Geaendert(const Dateistand& vorher, const Dateistand& nachher);

}  // namespace fensterzustand
