#pragma once
// The card report (TLigaKartenHistoryReport) of the cards per matchday (mode 1), the league's
// card history (mode 2) and a club's card history (mode 3): on the first page the framed totals
// of yellow, yellow-red and red cards; on every page the framed captions ("Spieltag" or
// "Saison" and the three card pictures); one line per row with its cards, a count of 0 left
// empty.

#include "seasonstats/HistoryReport.h"

class TLigaKartenHistoryReport : public HistoryReport {
public:
    using HistoryReport::HistoryReport;

protected:
    const Titel& Titeltabelle() const override;
    QString VereinsVortext() const override { return QStringLiteral("Kartenstatistik für "); }
    void BaueKoerper(report::Report& bericht) const override;
};
