/*
 * Builds the file layer's exception, which keeps file and reason apart for meldung and joins them
 * in UTF-8 as "file: reason" for what().
 */
#include "core/IoFehler.h"

IoFehler::IoFehler(const QString& datei, const QString& grund)
    : std::runtime_error((datei + QStringLiteral(": ") + grund).toStdString()), datei_(datei), grund_(grund) {}

void GespeichertOderFehler(bool gespeichert, const QString& verzeichnis) {
    if (!gespeichert) throw IoFehler(verzeichnis, QStringLiteral("Das Verzeichnis ist nicht vorhanden."));
}

QString IoFehler::meldung() const {
    return QStringLiteral("Ein-/Ausgabefehler bei der Datei %1:\r%2").arg(datei_, grund_);
}
