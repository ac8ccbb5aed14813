#pragma once
// A refused input of a window's checks: the check's number, its message, the kind of box and
// the control that gets the focus. The window's logic returns it; nothing is written.

#include <QString>
#include <optional>

#include "platform/Meldungen.h"

struct Ablehnung {
    int nummer;
    QString text;
    meldung::Art art;
    QString fokus;
};

// An error refusal.
Ablehnung Fehlerablehnung(int nummer, const QString& text, const char* fokus);

// Shows the refusal's box and hands its control to `fokus`; false when there is none.
bool ZeigeAblehnung(const std::optional<Ablehnung>& ablehnung, QString& fokus);
