#pragma once
// The printouts of a club's titles: the titles overview (A4 portrait, one band per row with the
// years of the ten kinds) and the titles ranking (A4 landscape, one band per club with its
// counts). Both carry the league on every page header, the trophy pictures over the kinds
// (texts where a national picture has no name) and "Seite n" at the foot.

#include <QString>
#include <vector>

#include "clubs/Vereinserfolge.h"

namespace report {
class Report;
}

void BaueErfolgsueberblickReport(report::Report& bericht, const TErfolgsueberblick& ueberblick, const QString& liga,
                                 const QString& verein);

void BaueErfolgsstatistikReport(report::Report& bericht, const std::vector<TVereinsTitel>& zeilen, const QString& liga,
                                const QString& ordnungText, bool frauenLiga);
