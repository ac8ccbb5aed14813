#pragma once
// The printouts of the matchday page, filled from the built page: the portrait table
// (TTabellenReport: headers by table kind, the results of the matchday for the standard table,
// the rows in the colours of their positions, remark lines and legend at the foot), the portrait
// statistics (TStatistikReport: the ten counts and the top 25 scorers) and the landscape page
// (TTabelleNeuReport: results with the statistics or the preview beside them, table with trend
// pictures, remark lines; a table of up to 24 clubs fits the page). A table that continues on
// another page repeats its heads there.

#include <QString>
#include <QStringList>

#include "results/SpieltagSeite.h"

class Torschuetzenliste;
namespace report {
class Report;
}

// The texts of table position i in a print: rank, name, matches, wins, draws, losses, goals,
// quotient or difference, points. `quer`: the landscape page (a shared rank left empty, the
// points of "310" padded less).
QStringList ReportTabellenZeile(const TSpieltagSeitenDaten& seite, int i, bool quer);

// The result row of a match slot in a print: date (only a date of its own that differs from the
// matchday's), pairing, result text padded as the print places it.
QStringList ReportErgebnisZeile(const TTabellenSpiel& spiel, bool quer);

// "Tore          Quote         Punkte   " for "BRD" seasons before 1969, else
// "Tore             Diff.          Punkte".
QString ReportTabellenUeberschrift(const QString& land, const QString& saison);

// The three reports; the page and the scorer list must outlive the report.
void BaueTabellenReport(report::Report& bericht, const TSpieltagSeitenDaten& seite);
void BaueStatistikReport(report::Report& bericht, const TSpieltagSeitenDaten& seite, const Torschuetzenliste& liste,
                         bool zweiteSeite);
void BaueTabelleNeuReport(report::Report& bericht, const TSpieltagSeitenDaten& seite, bool mitStatistik);

// The spacer height of the landscape page for r clubs and the number of remark lines, and the
// height of its hint band for the matches per matchday.
double TabelleNeuAbstand(int vereine, int bemerkungen);
double TabelleNeuHinweisHoehe(int spieleProSpieltag);
