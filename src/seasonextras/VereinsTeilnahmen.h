#pragma once
// One club's participations in the European competitions over every season of the league family
// whose participations file lies in the league's data directory: the rows, the grid cells, the
// text export and the printout.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TUEFA_WettbewerbClass.h"

namespace report {
class Report;
}

struct TVereinsTeilnahme {
    QString Saison;
    TWettbewerbsAnzeige Teilnahme;
};

// The participations of the club of the open league, oldest season first, each season searched
// with the number the club had in it (name changes followed).
std::vector<TVereinsTeilnahme> SammleVereinsTeilnahmen(std::uint16_t verein);

// The grid rows: the season only when it differs from the row above, the competition, and
// "Sieger" after six blanks for a won competition, else the round.
std::vector<QStringList> VereinsTeilnahmenZeilen(const std::vector<TVereinsTeilnahme>& teilnahmen);

// The text export in AusgabeZeilen: 80 columns, pages of 61 lines (rows on page lines 10 to 58 of
// the first page and 9 to 58 of the others, the rule on line 59 and "Seite n" on line 60), the
// header copied onto every further page. Returns the number of lines to write.
int VereinsTeilnahmenExport(const std::vector<TVereinsTeilnahme>& teilnahmen, const QString& vereinsTitel);

// The printout (A4 portrait): league name and "UEFA Wettbewerb teilnahme von " + the club entry
// on every page, one band per row with the season shown once per season, the trophy beside
// "Sieger", and "Seite n" at the foot.
void BaueVereinsTeilnahmenReport(report::Report& bericht, const std::vector<TVereinsTeilnahme>& teilnahmen,
                                 const QString& ligaName, const QString& vereinsTitel);
