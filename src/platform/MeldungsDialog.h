#pragma once
// Shows the boxes of the message module as real message boxes.

#include "platform/Meldungen.h"

namespace meldung {

// The handler that shows a QMessageBox over the active window.
Antwort zeigeAlsDialog(const Meldung& meldung);

}  // namespace meldung
