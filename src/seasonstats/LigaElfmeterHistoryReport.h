#pragma once
// The penalty report (TLigaElfmeterHistoryReport) of the penalties per matchday (mode 1), the
// league's penalty history (mode 2) and a club's penalty history (mode 3): on the first page
// the framed totals of all, converted and missed penalties (in mode 2 under the caption of the
// league view's totals box); on every page the framed column captions; one line per row, the
// penalties written also when 0, converted and missed only above 0.

#include "seasonstats/HistoryReport.h"

class TLigaElfmeterHistoryReport : public HistoryReport {
public:
    using HistoryReport::HistoryReport;

protected:
    const Titel& Titeltabelle() const override;
    QString VereinsVortext() const override { return QStringLiteral("Elfmeterstatistik für "); }
    void BaueKoerper(report::Report& bericht) const override;
};
