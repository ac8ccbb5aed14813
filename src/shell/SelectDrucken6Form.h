#pragma once
// Print options of a club's fixtures: portrait or landscape, printer or text file.
// After OK: `Ausrichtung` 3 portrait or 4 landscape, `Ausgabeziel` 1 printer (with `Kopien`)
// or 2 text file (with `Dateiname`).

#include <QDialog>
#include <QString>

class QRadioButton;
class RadioGruppe;

class TSelectDrucken6 : public QDialog {
    Q_OBJECT

public:
    explicit TSelectDrucken6(QWidget* eltern = nullptr);

    int Ausgabeziel = 0;
    int Ausrichtung = 3;
    int Kopien = 0;
    QString Dateiname;

private:
    void OkButtonClick();

    QRadioButton* hochformat_;
    QRadioButton* querformat_;
    RadioGruppe* ziel_;
};
