#include "shell/Ausgabedialog.h"

#include "platform/AusgabeDialoge.h"

void Ausgabedialog::WaehleDrucker() {
    const ausgabe::DruckWahl wahl = ausgabe::waehleDrucker(this, {});
    if (!wahl.bestaetigt) return;
    Kopien = wahl.kopien;
    Ausgabeziel = 1;
    accept();
}

void Ausgabedialog::WaehleTextDatei() {
    const QString datei = ausgabe::waehleTextDatei(this);
    if (datei.isEmpty()) return;
    Ausgabeziel = 2;
    Dateiname = datei;
    accept();
}
