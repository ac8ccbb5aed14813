#pragma once
// The picture choice of the person editors: the picture directory made ready, the picture
// chooser shown over the editor, and the chosen name checked and cut to the stored length.

#include <QString>
#include <optional>

#include "players/PersonenBild.h"

class QLabel;
class QLineEdit;
class QWidget;

struct TPersonenBildWahl {
    Personenart art = Personenart::Spieler;
    QString verzeichnis;  // the league's picture directory of this kind of person
    QString titel;        // the chooser's caption, e.g. "Auswahl eines Spielerbild"
    QString bildname;     // the name preselected
    QString hinweis;      // the line above the file list
    QString laengenText;  // the start of the information on a name that is too long
    int maxLaenge = MaxBildnameLaenge;  // the characters the editor's picture field holds
};

// Runs the choice over `eltern`. The new picture name after OK (cut to `maxLaenge` characters,
// the information on the cut shown; empty when no file was chosen); none when the directory is
// missing and not created, the chooser was cancelled, or the chosen file's name is not a plain
// file name (refused with an error box).
std::optional<QString> WaehlePersonenBild(QWidget* eltern, const TPersonenBildWahl& wahl);

// The choice for a picture field: the field's name trimmed and preselected (`wahl.bildname` is
// taken from the field), the name chosen written into the field.
void WaehleBildFuer(QWidget* eltern, QLineEdit* feld, TPersonenBildWahl wahl);

// Shows the picture `bildname` (.JPG, else .BMP) of the picture directory in the preview, fitted
// into it; hides the preview when there is none.
void ZeigeBildVorschau(QLabel* vorschau, const QString& verzeichnis, const QString& bildname);
