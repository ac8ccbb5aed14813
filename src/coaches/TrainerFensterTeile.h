#pragma once
// What the coach windows with a list of terms share: their grid (whole rows, one heading row,
// no editing), the flag drawn in a row's cell with the country as the hint over it, the grid
// filled from its rows, the coach's picture beside the list, and the two doors from a row: the
// information page of the coach in the league the row came from, and his history.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Cp1252.h"
#include "core/TTrainer.h"

class QLabel;
class QPainter;
class QVBoxLayout;
class QRect;
class QWidget;
class TMyStringGrid;

// A new grid ("MyStringGrid1") in `eltern`: one fixed heading row, a click selects the whole
// row, one row at a time, nothing editable; hidden until it is filled.
TMyStringGrid* NeuesTrainerGrid(QWidget* eltern);

// Draws the flag (23 × 15) of the country `kuerzel` into a grid cell; nothing without one.
void ZeichneTrainerFlagge(QPainter& p, const QRect& zelle, const QString& kuerzel);

// Fills rows 1 to n of the grid with `zeilen` (the heading row stays). With a flag column, the
// cell under the flag gets the hint `flaggenHinweis(r)` (asked only while the countries are
// loaded).
void FuelleTrainerZeilen(TMyStringGrid* grid, const std::vector<QStringList>& zeilen, int flaggenSpalte = -1,
                         const std::function<QString(int)>& flaggenHinweis = {});

// Widens every column for which `nachInhalt(c)` holds to its texts, up to `hoechstens` average
// characters (a name holds up to 65), and shows the grid.
void ZeigeTrainerGrid(TMyStringGrid* grid, const std::function<bool(int)>& nachInhalt, double hoechstens = 66);

// The coach's picture `bild` (as the coach record names it) from the open league's coach
// picture directory, `zeilen` lines high, in `label`; the label is hidden when there is none
// (also for an empty name).
void ZeigeTrainerbild(QLabel* label, const QString& bild, double zeilen = 6);

// The flag of the country `kuerzel` (its GIF picture in the flag directory, as it is) in
// `label`; the label is hidden when there is none (a blank code, a code that is no plain file
// name, a missing or unreadable file).
void ZeigeFlagge(QLabel* label, const QString& kuerzel);

// The person at the top of a coach's page: his name (large and bold), his birth date, his
// nationality after its flag, and his picture; flag and picture hidden until shown.
struct TrainerPerson {
    QLabel* name;
    QLabel* geburtsdatum;
    QLabel* nationalitaet;
    QLabel* flagge;
    QLabel* bild;
    QVBoxLayout* spalte;  // name, birth date, and flag with nationality, one below the other
};
// The labels as children of `fenster`, the name's object name `nameObjekt`.
TrainerPerson BaueTrainerPerson(QWidget* fenster, const QString& nameObjekt);

// Opens the information page of coach `nummer` of the league `ligaName`, made current (with its
// clubs) for as long as the page is open; the open league and season are given back afterwards.
// A file that cannot be read shows the error box.
void OeffneTrainerInformationInLiga(QWidget* fenster, const QString& ligaName, std::uint16_t nummer);

// The coach record a row of a list names, for his history: number, names, birth date,
// nationality and picture.
template <typename Zeile>
TTrainer TrainerDerZeile(const Zeile& z) {
    TTrainer t{};
    t.Datensatzart = 'T';
    t.TrainerNummer = z.TrainerNummer;
    t.Nachname = cp1252::vonQString(z.Nachname);
    t.Vorname = cp1252::vonQString(z.Vorname);
    t.Geburtsdatum = cp1252::vonQString(z.Geburtsdatum);
    t.Nationalitaet = cp1252::vonQString(z.Nationalitaet);
    t.Bild = cp1252::vonQString(z.Bild);
    return t;
}
