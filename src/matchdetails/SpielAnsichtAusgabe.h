#pragma once
// The match view's output: the text export into AusgabeZeilen and the printout, both built
// from the loaded view (header, goals, court text, spectators and referee team, line-ups with
// every substitution, coaches, cautions, missed penalties, remarks).

#include <QString>
#include <cstdint>

class TSpielAnsicht;
struct TKartenEintrag;
struct TSpieler;

namespace report {
class Report;
}

// A player's short name for the export: the shirt prefix, then the surname, or the first
// name's initial, "." and the surname. `kurzesPraefix` is the cautions' form (one blank for no
// shirt number) instead of the line-ups' (three blanks).
QString ExportKurzname(std::uint8_t rueckennummer, const QString& vorname, const QString& nachname,
                       bool kurzesPraefix);

// Fills AusgabeZeilen with the export lines (80 columns; the buffer grows as the match needs)
// and gives the number of the last line to write.
int SpielAnsichtExport(const TSpielAnsicht& ansicht);

// The printout's shirt prefix: seven blanks, "  n  " or "nn  ".
QString DruckRueckennummer(std::uint8_t nummer);

// Fills the report (A4 portrait) with the printout's bands. The report reads `ansicht` while it
// prints; both must live until then.
void BaueSpielAnsichtReport(report::Report& bericht, const TSpielAnsicht& ansicht);
