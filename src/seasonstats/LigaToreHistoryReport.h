#pragma once
// The goal report (TLigaToreHistoryReport) of the goals per matchday (mode 1), the league's
// goal history (mode 2) and a club's goal history (mode 3). On the first page the framed
// totals: in mode 1 goals, penalty, free-kick, header and own goals; in modes 2 and 3 goals,
// penalty goals and own goals, in mode 2 under the caption of the league view's totals box. On
// every page the column captions; one line per row with its goals, a count of 0 left empty; in
// mode 3 the own goals other clubs scored for the club stand in brackets beside the goals, and
// the footer carries the club view's note on them.

#include "seasonstats/HistoryReport.h"

class TLigaToreHistoryReport : public HistoryReport {
public:
    using HistoryReport::HistoryReport;

protected:
    const Titel& Titeltabelle() const override;
    QString VereinsVortext() const override { return QStringLiteral("Torstatistik für "); }
    void BaueKoerper(report::Report& bericht) const override;
    void BaueFuss(report::Report& bericht) const override;
};
