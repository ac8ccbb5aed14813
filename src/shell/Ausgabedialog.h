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
#include <functional>
#include <initializer_list>

class Ausgabedialog : public QDialog {
public:
    using QDialog::QDialog;

    int Ausgabeziel = 0;
    int Kopien = 0;
    QString Dateiname;

protected:
    // Lays the dialog out: `teile` above each other, below them the row of OK (which runs
    // `okGeklickt`) and Abbruch; F1 shows the help at `hilfeKontext`. The dialog keeps its
    // fixed size.
    void SetzeLayout(std::initializer_list<QWidget*> teile, int hilfeKontext, std::function<void()> okGeklickt);
    // The print dialog; confirmed, the dialog closes with OK, the printer and its copies.
    void WaehleDrucker();
    // The save dialog; with a file named, the dialog closes with OK and that text file.
    void WaehleTextDatei();
};
