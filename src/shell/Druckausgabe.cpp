/*
 * Runs the output dialog and then takes one branch, so at most one of the two callbacks in the
 * description is called, and neither after a cancel.
 */
#include "shell/Druckausgabe.h"

#include <cstdint>

#include "platform/Report.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/TextAusgabe.h"

void DruckeOderSchreibe(QWidget* eltern, const Druckausgabe& ausgabe) {
    TSelectDrucken1 dialog(eltern);
    dialog.setWindowTitle(ausgabe.titel);
    // The cast keeps only 16 bits, so page counts must stay within 0 to 65535.
    dialog.SetzeSeitenanzahl(static_cast<std::uint16_t>(ausgabe.seiten));
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.Ausgabeziel == 1) {
        report::Report bericht(ausgabe.lage, ausgabe.einheit);
        ausgabe.bericht(bericht);
        if (ausgabe.vorschau)
            bericht.vorschau(eltern, dialog.Druckauftrag());
        else
            bericht.drucke(dialog.Druckauftrag());
    } else {
        SchreibeTextAusgabe(dialog.Dateiname, ausgabe.textdatei);
    }
}
