#pragma once
// The printout of a nation's players on A4 portrait: on every page the league line (with the
// season in season mode) and the nation's caption, a box with the column titles, then one line
// per player (number, display name, the flag of his nationality when its picture exists, club)
// and "Seite n" at the foot.

class NationalitaetenDetail;
class QString;

namespace report {
class Report;
}

// "Überblick der Spieler aus " + country, or the line of the players without nationality.
QString SpielerNationalitaetenTitel(const NationalitaetenDetail& detail);

void BaueSpielerNationalitaetenReport(report::Report& bericht, const NationalitaetenDetail& detail);
