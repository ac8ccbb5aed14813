/*
 * Writes the lines that a callback puts into the shared AusgabeZeilen to a text file, then frees
 * them; the callback runs first, as its count is an argument.
 */
#include "shell/TextAusgabe.h"

#include "core/IoFehler.h"
#include "core/TextExport.h"
#include "platform/Meldungen.h"

bool SchreibeTextAusgabe(const QString& dateiname, const std::function<int()>& fuelle) {
    try {
        SchreibeTextDatei(dateiname, fuelle());
    } catch (const IoFehler& fehler) {
        AusgabeZeilen.freigeben();
        meldung::fehler(fehler.meldung());
        return false;
    }
    AusgabeZeilen.freigeben();
    meldung::information(QStringLiteral("Die Datei wurde erstellt\r(") + dateiname + QStringLiteral(")."));
    return true;
}
