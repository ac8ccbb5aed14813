#pragma once
// Print options of a club's fixtures: portrait or landscape, printer or text file.
// After OK: `Ausrichtung` 3 portrait or 4 landscape, `Ausgabeziel` 1 printer (with `Kopien`)
// or 2 text file (with `Dateiname`).

#include "shell/Ausgabedialog.h"

class QRadioButton;
class RadioGruppe;

class TSelectDrucken6 : public Ausgabedialog {
    Q_OBJECT

public:
    explicit TSelectDrucken6(QWidget* eltern = nullptr);

    int Ausrichtung = 3;

private:
    void OkButtonClick();

    QRadioButton* hochformat_;
    QRadioButton* querformat_;
    RadioGruppe* ziel_;
};
