#pragma once
// The printout of the goals per 15-minute band (TMinutenTaktReport), A4 portrait: on every page
// the league and season, "Geschossene Tore im Minuten Takt" or "Gegentore im Minuten Takt" and
// a line; the club's name (on the first page with the box of the six band totals), the column
// captions; one line per match with its matchday, the opponent with " (H)" or " (A)" and per
// band the white ball pictures ("BALLWEISS1", "BALLWEISS2", "BALLWEISSX" with the number);
// at the foot a line and "Seite n".

namespace report {
class Report;
}
class SaisonToreMinutenTakt;

// Builds the bands into `bericht` (made with Einheit::Pixel96) for the mode the source shows
// (its SetzeModus). The source is read while the report is laid out, so it must outlive it.
void BaueMinutenTaktReport(report::Report& bericht, const SaisonToreMinutenTakt& quelle);
