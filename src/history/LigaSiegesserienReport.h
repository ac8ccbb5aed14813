#pragma once
// The printouts of the streak windows, A4 landscape: TLigaSiegesserienReport (every club) and
// TLigaSiegesserienVereinReport (one club, its name in a band under the league). On every page
// the league, the mode text ("Saison übergreifende Siegesserien." ...) and the framed column
// captions; one band per grid line of the window (the streak's data on its first match's line);
// at the foot a rule and "Seite n".

#include <QString>
#include <QStringList>

#include "seasonstats/StatistikQuelle.h"

namespace report {
class Report;
}

struct SerienReportAngaben {
    int zeilen = 0;      // grid lines to print
    int modus = 0;       // RadioGroup1
    int teilung = 0;     // RadioGroup2
    QString ligaName;    // LabelLiga
    QString vereinsName; // the club report: ComboBox1; empty for the league report
};

// Builds the bands into `bericht` (made landscape with Einheit::ZehntelMm); the grid lines are
// read from the source while the report is laid out, so it must outlive the report. The club
// report's lines have no club column.
void BaueLigaSiegesserienReport(report::Report& bericht, const StatistikQuelle<QStringList>& quelle,
                                const SerienReportAngaben& angaben);
