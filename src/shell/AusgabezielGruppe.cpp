/*
 * Builds the printer or file choice; the order of the two fuegeHinzu calls sets the item numbers
 * that callers test.
 */
#include "shell/AusgabezielGruppe.h"

#include "platform/RadioGruppe.h"

RadioGruppe* ErzeugeAusgabezielGruppe(QWidget* eltern) {
    auto* gruppe = new RadioGruppe(QString(), eltern);
    gruppe->setObjectName(QStringLiteral("AusgabeRadioGroup"));
    gruppe->fuegeHinzu(QStringLiteral("Drucker"), QStringLiteral("DruckerRadio"));
    gruppe->fuegeHinzu(QStringLiteral("Datei"), QStringLiteral("DateiRadio"));
    return gruppe;
}
