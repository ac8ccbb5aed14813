#pragma once
// The printouts of the season's coach views. "Alle Trainer der Saison", A4 landscape: the
// league and the season at the head of every page, one line per grid row (number, name, club,
// function, the matchdays right-aligned, or a text without a range left-aligned in their
// place, remark) and "Seite n" at the foot. "Trainer Entlassungen in der Saison", A4 portrait:
// number, name, club, matchday and remark, a rule at the foot and no page number.

#include <QString>
#include <QStringList>
#include <functional>

namespace report {
class Report;
}

// Row k (1-based) of the view's grid, as the report asks for it while it prints.
using GridZeile = std::function<QStringList(int)>;

void BaueTrainerSaisonReport(report::Report& bericht, int zeilen, GridZeile zeile, const QString& ligaName,
                             const QString& saison);

void BaueTrainerSaisonEntlassungenReport(report::Report& bericht, int zeilen, GridZeile zeile,
                                         const QString& ligaName, const QString& saison);
