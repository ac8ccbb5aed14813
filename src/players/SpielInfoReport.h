#pragma once
// The printout of a player's season at a club: A4 landscape (margins 7 mm top and bottom, 12 mm
// left, 8 mm right); every page headed by the league and
// season; on the first page the player block with the league totals (and the relegation totals
// when the view shows them), on later pages the player's name; on every page the framed column
// header with the card pictures, then one band per match row, and a footer with the view's note
// (the bench caution, else the withdrawal), a rule and "Seite n".

namespace report {
class Report;
}
class SpielerSaisonInfo;

void BaueSpielInfoReport(report::Report& bericht, const SpielerSaisonInfo& info);
