/*
 * Sorts screen widths for the program start: below 1024 a message and false, from 1024 to 1151
 * accepted with a maximised window, from 1152 accepted without.
 */
#include "shell/Programmstart.h"

#include <QString>

#include "platform/Meldungen.h"

bool PruefeBildschirmbreite(int breite) {
    if (breite >= 1024) return true;
    meldung::information(QStringLiteral("Der eingestellte Bildschirmmodus wird von Fedrano nicht mehr unterstützt."
                                        "\r\rUnterstützt werden alle Bildschirmmodi ab 1024x768."));
    return false;
}

bool HauptfensterMaximieren(int breite) { return breite < 1152; }
