/*
 * Holds the base path and picks it; unset and empty variables count alike.
 */
#include "platform/Programmordner.h"

QString BasisPfad;

QString ErmittleProgrammVerzeichnis(const QString& programmVerzeichnis) {
    const QString home = qEnvironmentVariable("FEDRANO_HOME");
    return home.isEmpty() ? programmVerzeichnis : home;
}
