#pragma once
// One station of a coach without its window ("Trainerstation"): the items of the dialog's
// lists and their codes, the controls filled from a station, the checks of the input in their
// order, and the station the input gives. Opened by both coach editors; it reads and writes no
// coach file.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/TTrainer.h"
#include "players/Feldpruefung.h"
#include "players/SpielerNeu.h"

// The club list's entry for no club: three blanks.
inline const QString KeinVereinEintrag = QStringLiteral("   ");

// "   " and the name of every club of Mannschaften that has one, sorted.
QStringList TrainerVereinsEintraege();
// "", "Cheftrainer", "Co-Trainer ", ... "DFB Bundestrainer", "DFB-Trainer", "Trainer im Ausland".
QStringList TrainerFunktionsEintraege();
// " ", "Vorzeitig entlassen", ... "Neue Aufgabe im Verein".
QStringList TrainerAbgangsEintraege();

// The function code of a function item (0-based; -1 none): items 1 to 10 their index, item 11
// the code 99, the empty item and none 0.
std::uint8_t FunktionVonEintrag(int eintrag);
// The item of a function code: codes above 98 the last item, others the item of that index;
// -1 when there is no such item.
int EintragVonFunktion(std::uint8_t funktion);
// The reason code of a reason item: its index; 0 for none.
std::uint8_t AbgangVonEintrag(int eintrag);
// The item of a reason code; -1 when there is no such item.
int EintragVonAbgang(std::uint8_t abgang);

// The input of the dialog.
struct TStationEingaben {
    QString verein;                         // ComboBox1: the club's name, "   ", empty: none chosen
    int funktion = -1;                      // ComboBox2: the item; -1 none chosen
    QString beginnDatum = DatumKnopfLeer;   // RadioButton1: "Datum" or "TT.MM.JJJJ"
    QString beginnMonat;                    // Edit1
    QString beginnJahr;                     // Edit2
    QString endeDatum = DatumKnopfLeer;     // RadioButton2
    QString endeMonat;                      // Edit3
    QString endeJahr;                       // Edit4
    QString saison;                         // Edit5: up to the last matchday of this season
    int abgang = -1;                        // ComboBox3: the item; -1 none chosen
};

// The control a refused input points to.
enum class StationFeld { ComboBox1, RadioButton1, Edit1, Edit2, Edit3, Edit4, Edit5 };

using TStationPruefung = TFeldPruefung<StationFeld>;

// A new station: no club ("   "), "Cheftrainer", reason " ".
TStationEingaben NeueStationsEingaben();
// A station to change: its club's name (empty when the club is not in the club file), the
// items of its codes, its start and end in the date buttons (eight characters) or in the month
// and year fields (six or four characters). The season field starts empty.
TStationEingaben StationsEingaben(const TTrainerStation& station);

// The checks in their order; the first that fails gives its error text and control.
TStationPruefung PruefeStation(const TStationEingaben& e);

// After the checks: the station's start, end, club, function and reason from the input, the
// rest of `station` as it was. An end up to the last matchday of a season takes that date
// from the season's files (LetztesSpieltagsDatum); when the league has no such season, the
// error is returned and `station` is left as it was.
TStationPruefung UebernimmStation(const TStationEingaben& e, TTrainerStation& station);

// The dialog's caption: "Trainerstation für " + the coach's name, "Trainerstation" without one.
QString StationsDialogTitel(const QString& trainerName);
