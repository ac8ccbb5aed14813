#pragma once
// Where printed documents go in place of the printer while it is set: tests install one to look
// at the pages the program prints.

#include <functional>

#include "platform/ReportDokument.h"

namespace report {

using DruckZiel = std::function<void(const ReportDokument& dokument)>;

// Installs `ziel` (an empty function gives the printer back); returns the one replaced.
DruckZiel setzeDruckZiel(DruckZiel ziel);

}  // namespace report
