#pragma once
// The two system dialogs behind every output choice: the print dialog, which also selects
// the printer reports then print on (`report::aktuellerDrucker`), and the save dialog for a
// text file. The program uses Qt's dialogs; tests install functions that answer instead.

#include <QString>
#include <functional>

class QWidget;

namespace ausgabe {

// What the print dialog offers: the page-number range and its preset.
struct DruckVorgabe {
    int minSeite = 1;
    int maxSeite = 1;
    int vonSeite = 1;
    int bisSeite = 1;
};

// What the user chose in the print dialog.
struct DruckWahl {
    bool bestaetigt = false;
    int kopien = 1;
    bool seitenbereich = false;  // page numbers chosen rather than all pages
    int vonSeite = 0;
    int bisSeite = 0;
};

using DruckDialog = std::function<DruckWahl(QWidget* eltern, const DruckVorgabe& vorgabe)>;
// Gives the chosen file's full name, or an empty text when cancelled.
using TextDateiDialog = std::function<QString(QWidget* eltern)>;

// Install a replacement (an empty function restores Qt's dialog); returns the one replaced.
DruckDialog setzeDruckDialog(DruckDialog dialog);
TextDateiDialog setzeTextDateiDialog(TextDateiDialog dialog);

// Qt's print dialog on the current printer, with page numbers allowed.
DruckWahl waehleDrucker(QWidget* eltern, const DruckVorgabe& vorgabe);
// The save dialog for a text file: filter "Text (*.txt)", default extension "txt", starting
// in the program directory with the name "*.txt"; it asks before replacing a file.
QString waehleTextDatei(QWidget* eltern);

}  // namespace ausgabe
