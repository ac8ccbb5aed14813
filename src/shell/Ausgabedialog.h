#pragma once
// What the output dialogs (TSelectDrucken1, 2, 3, 6) give after OK: `Ausgabeziel` 1 printer or
// 2 text file (0 until a choice was confirmed), the printer's `Kopien` and the text file's
// `Dateiname`; and the two ways their OK confirms a choice:
//
//     void TSelectDrucken6::OkButtonClick() {
//         Ausrichtung = querformat_->isChecked() ? 4 : 3;
//         if (ziel_->ItemIndex() == 0) {
//             WaehleDrucker();
//         } else {
//             WaehleTextDatei();
//         }
//     }

#include <QDialog>
#include <QString>

class Ausgabedialog : public QDialog {
public:
    using QDialog::QDialog;

    int Ausgabeziel = 0;
    int Kopien = 0;
    QString Dateiname;

protected:
    // The print dialog; confirmed, the dialog closes with OK, the printer and its copies.
    void WaehleDrucker();
    // The save dialog; with a file named, the dialog closes with OK and that text file.
    void WaehleTextDatei();
};
