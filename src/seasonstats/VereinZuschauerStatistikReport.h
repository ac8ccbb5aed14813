#pragma once
// The printout of the spectators per club (mode 1) and of one club's matches (mode 2), A4
// portrait, margins 10 mm (TVereinZuschauerStatistikReport): on every page the league and
// season and, in mode 1, the sort text, with a rule; once, the club title and the framed home
// and away sums (mode 2); a framed caption line by mode; one line per row with the four cells
// of the view's grid; at the foot the round note (when the view shows it), a rule and "Seite n".

namespace report {
class Report;
}
class ZuschauerReportQuelle;

// Builds the bands into `bericht` (made with Einheit::Pixel96). The source is read while the
// report is laid out, so it must outlive the report.
void BaueVereinZuschauerStatistikReport(report::Report& bericht, const ZuschauerReportQuelle& quelle);
