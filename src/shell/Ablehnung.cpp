/*
 * Builds error refusals and shows refusals in a box with an OK button; without a refusal `fokus`
 * keeps its value.
 */
#include "shell/Ablehnung.h"

Ablehnung Fehlerablehnung(int nummer, const QString& text, const char* fokus) {
    return {nummer, text, meldung::Art::Fehler, QString::fromLatin1(fokus)};
}

bool ZeigeAblehnung(const std::optional<Ablehnung>& ablehnung, QString& fokus) {
    if (!ablehnung) return false;
    meldung::zeige({ablehnung->art, ablehnung->text, meldung::Knoepfe::Ok, {}});
    fokus = ablehnung->fokus;
    return true;
}
