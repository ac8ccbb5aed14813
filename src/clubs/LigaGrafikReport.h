#pragma once
// The league-history chart drawn into a Qt chart, for the window and the printout, and the
// printout itself: A4 landscape, one page per chart page of a chosen range of seasons, the
// league and the chart title above it, the legend on the first page.

#include <QString>
#include <vector>

#include "clubs/LigaSaisongrafik.h"

class QChart;
namespace report {
class Report;
}

// What the chart shows besides its seasons.
struct TLigaGrafikAnsicht {
    QString EigeneLiga;  // the own-league title name
    QString Titel;       // "Liga Grafiküberblick für " + club
    TAchsenTexte Achsen;
    bool Druck = false;  // a lower-band label over 20 characters is split over two lines
};

// Fills an empty chart with the entries `punkte` over `positionen` positions (at most 17: a
// chart of fewer seasons than a page spreads them over its width; the last page of a longer one
// keeps the width of the others, its missing positions empty).
void FuelleLigaGrafik(QChart& chart, const TLigaGrafik& grafik, const std::vector<TGrafikPunkt>& punkte,
                      int positionen, const TLigaGrafikAnsicht& ansicht);

// The printout of chart seasons `von` to `bis` (indexes from 0); `legende` as the window shows it.
void BaueLigaGrafikReport(report::Report& bericht, const TLigaGrafik& grafik, int von, int bis,
                          const TLigaGrafikAnsicht& ansicht, const QString& ligaName,
                          const std::vector<TLegendenEintrag>& legende);
