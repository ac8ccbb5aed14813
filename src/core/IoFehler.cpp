#include "core/IoFehler.h"

IoFehler::IoFehler(const QString& datei, const QString& grund)
    : std::runtime_error((datei + QStringLiteral(": ") + grund).toStdString()), datei_(datei), grund_(grund) {}

QString IoFehler::meldung() const {
    return QStringLiteral("Ein-/Ausgabefehler bei der Datei %1:\r%2").arg(datei_, grund_);
}
