#pragma once
// The output dialog of the matchday fixture view, "Spielplan ausgeben": the range of matchdays
// ("ab Spieltag:", "bis Spieltag:", two digits each) and printer or text file. After OK:
// `Ausgabeziel` 1 printer (with `Kopien`) or 2 text file (with `Dateiname`), `VonSpieltag` and
// `BisSpieltag`.

#include "shell/Ausgabedialog.h"

class QLineEdit;
class RadioGruppe;

class TSelectDrucken2 : public Ausgabedialog {
    Q_OBJECT

public:
    explicit TSelectDrucken2(QWidget* eltern = nullptr);

    int VonSpieltag = 0;
    int BisSpieltag = 0;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void OkButtonClick();
    // The trimmed matchday of an edit; an error box and the focus on the edit when it is empty or 0.
    bool PruefeSpieltag(QLineEdit* feld, int& spieltag);

    QLineEdit* von_;
    QLineEdit* bis_;
    RadioGruppe* ziel_;
};
