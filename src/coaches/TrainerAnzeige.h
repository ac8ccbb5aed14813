#pragma once
// What every coach view shows the same way: the name of a coach in a list, the won, drawn and
// lost counts in their grid columns with the pictures and hints over them, and the colour of
// a row in views that read the coach files of several leagues.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>

#include "core/TTrainer.h"

// The surname; ", " and the first name when there is one; " (", the nickname and ")" when
// there is one; at most 65 characters.
QString TrainerNamensText(const TTrainer& trainer);
QString TrainerNamensText(const TTrainerKurz& trainer);

// The reason of leaving as the text exports word it: "Entlassen" when the shown text holds
// "Entlassen", else "Zurückgetreten" for "zurückgetreten", "Vertrag aufgelöst" for "Vertrag",
// "Freigestellt" for "Freigestellt", else the text unchanged.
QString TrainerAbgangExportText(const QString& text);

// A count in a won, drawn or lost column: a single blank for 0, otherwise the number after four
// blanks below 10, two below 100 and none from 100 on.
QString TrainerZaehlerText(int anzahl);

// The heads of the won, drawn and lost columns, in this order: the compiled-in picture drawn
// in the header cell and the hint shown over it.
struct TBilanzKopf {
    const char* Bild;
    const char* Hinweis;
};
inline constexpr std::array<TBilanzKopf, 3> BilanzKoepfe{{
    {"HANDSIEG", "Anzahl Spiele gewonnen"},
    {"HANDUNENTSCHIEDEN", "Anzahl Spiele unentschieden"},
    {"HANDNIEDERLAGE", "Anzahl Spiele verloren"},
}};
// The pictures of a printout: the drawn picture in its print form.
inline constexpr std::array<const char*, 3> BilanzDruckBilder{"HANDSIEG", "HANDUNENTSCHIEDENDRUCK", "HANDNIEDERLAGE"};

// The picture of that name, with the colour of its top left pixel transparent.
QPixmap BilanzBild(const char* name);

// The flag of the country `kuerzel` in a printout: its GIF picture in the flag directory; none
// for a blank code, a code that is no plain file name or a missing file.
QImage TrainerDruckFlagge(const QString& kuerzel);

// The font colour of a row: white for the selected row, blue for a row from another league's
// coach file, black otherwise.
QColor TrainerZeilenFarbe(bool ausgewaehlt, bool andereDatei);
