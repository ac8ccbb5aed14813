#pragma once
// What the printouts of the player and coach lists share: the league and the title at the top of
// every page, the box of bold column heads below them, and the foot of every page, a rule with
// "Seite n" at its right end.

#include <QString>
#include <initializer_list>
#include <utility>

namespace report {
class Band;
class Report;
}  // namespace report

// A page header band `hoehe` high: the league's name (16 points, bold) and 28 below its top the
// title (14 points, bold). The band takes the rest of the view's head.
report::Band& LigaTitelKopf(report::Report& bericht, double hoehe, const QString& ligaName, const QString& titel);

// A page header band 26 high: a frame 22 high across the page, each head bold at its column, 4
// below the frame's top. The band takes further heads of the view.
report::Band& SpaltenkopfKasten(report::Report& bericht, std::initializer_list<std::pair<double, QString>> koepfe);

// The foot of every page, 30 high: a rule, and "Seite n" right-aligned at the page's right edge.
void SeitenfussMitSeitenzahl(report::Report& bericht);
