/*
 * Turns chart entries into Qt series and axes, and lays out the printed pages around such charts.
 * FuelleLigaGrafik draws the entries that ZeichneGrafik delivers into an empty chart.
 * BaueLigaGrafikReport cuts the chosen seasons into pages of SaisonsJeSeite and has
 * FuelleLigaGrafik fill one chart per page. Heights count in table places, so the values used here
 * must agree with those of AchsenText and ZeichneGrafik.
 */
#include "clubs/LigaGrafikReport.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <map>

#include "platform/GrafikAnsicht.h"
#include "platform/LesbareAchse.h"
#include "platform/Report.h"
#include "platform/Symbolbilder.h"
#include "results/Tabellengrafiken.h"

namespace {

constexpr double TitelHoehe = 60;
constexpr double LegendenHoehe = 24;

QColor farbeVon(Balkenfarbe f) {
    switch (f) {
        case Balkenfarbe::Blau: return QColor(0, 0, 255);
        case Balkenfarbe::Grau: return QColor(128, 128, 128);
        case Balkenfarbe::Schwarz: return QColor(0, 0, 0);
        case Balkenfarbe::Rot: return QColor(255, 0, 0);
        case Balkenfarbe::Gelb: return QColor(255, 255, 0);
        case Balkenfarbe::Tuerkis: return QColor(0, 128, 128);
        case Balkenfarbe::Gruen: return QColor(0, 128, 0);
        case Balkenfarbe::Keine: break;
    }
    return Qt::transparent;
}

}  // namespace

void FuelleLigaGrafik(QChart& chart, const TLigaGrafik& grafik, const std::vector<TGrafikPunkt>& punkte,
                      int positionen, const TLigaGrafikAnsicht& ansicht) {
    chart.legend()->hide();
    auto* balken = new QStackedBarSeries;
    balken->setObjectName(QStringLiteral("Series1"));
    balken->setBarWidth(0.7);
    // One bar set per colour in use, each filled with a zero for every position so that replace
    // finds a value at the entry's index. With blue at position 0 and grey at 1 the sets hold {15,
    // 0} and {0, 18}; only one set is non-zero at a position, so stacking adds nothing to the
    // bar's height. The entries must not outnumber `positionen`.
    std::map<Balkenfarbe, QBarSet*> saetze;
    for (const TGrafikPunkt& p : punkte) {
        if (!p.Balken || saetze.count(p.Farbe)) continue;
        auto* satz = new QBarSet(QString());
        satz->setColor(farbeVon(p.Farbe));
        satz->setBorderColor(Qt::black);
        for (int i = 0; i < positionen; ++i) satz->append(0);
        saetze[p.Farbe] = satz;
        balken->append(satz);
    }
    auto* marker = new QScatterSeries;
    marker->setObjectName(QStringLiteral("Series2"));
    marker->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    marker->setMarkerSize(13);
    marker->setColor(QColor(0, 255, 255));
    auto* linie = new QLineSeries;
    linie->setObjectName(QStringLiteral("Series3"));
    linie->setPen(QPen(Qt::transparent));
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const TGrafikPunkt& p = punkte[i];
        if (p.Balken) saetze[p.Farbe]->replace(static_cast<int>(i), *p.Balken);
        // With M = 18 the marker stands at 20, the value AchsenText labels with the higher league,
        // above the divider at 19.
        if (p.Marker) marker->append(static_cast<double>(i), grafik.M + 2);
        linie->append(static_cast<double>(i), grafik.M + 1);
    }
    chart.addSeries(balken);
    chart.addSeries(marker);
    chart.addSeries(linie);
    linie->setVisible(grafik.HatHoehereLiga);

    // Seasons at the index of their bar; the positions of the own league from 1 at the top as
    // many as the height leaves readable, the names of the other leagues and their dividers always.
    std::vector<LesbareAchse::Marke> saisonMarken;
    for (int p = 0; p < static_cast<int>(punkte.size()) && p < positionen; ++p)
        saisonMarken.push_back({double(p), punkte[static_cast<std::size_t>(p)].Saison});
    // The half position on either side keeps the first and last bar whole, as bars are centred on
    // their index.
    QCategoryAxis* x = LesbareAchse::fuegeHinzu(chart, Qt::AlignBottom, std::move(saisonMarken), -0.5,
                                                positionen - 0.5, QStringLiteral("Saison"));
    // A higher band takes three values above the best place: divider, label and a blank one as
    // headroom over the markers.
    const int oben = grafik.HatHoehereLiga ? grafik.M + 3 : grafik.M;
    std::vector<LesbareAchse::Marke> platzMarken;
    for (int v = oben; v >= -3; --v) {
        // The divider below the places parts them from the lower leagues; without any it would
        // stand alone at the foot of the axis.
        if (v == 0 && !grafik.HatTiefereLiga) continue;
        QString text = AchsenText(v, grafik, ansicht.Achsen);
        // "RL-Liga oder tiefer Liga" has 24 characters and becomes "RL-Liga oder" at -1 and "
        // tiefer Liga" at -2, a value that is otherwise blank.
        if (ansicht.Druck && ansicht.Achsen.Tiefer.size() > 20) {
            if (v == -1) text = ansicht.Achsen.Tiefer.left(12);
            if (v == -2) text = ansicht.Achsen.Tiefer.mid(12, 12);
        }
        platzMarken.push_back({double(v), text, v < 1 || v > grafik.M});
    }
    QCategoryAxis* y = LesbareAchse::fuegeHinzu(
        chart, Qt::AlignLeft, std::move(platzMarken), -3, oben,
        (QStringLiteral("Tabellenplatzierung in der ") + ansicht.EigeneLiga).left(71));
    // Qt attaches an axis only to a series that is already in the chart, so this has to follow
    // addSeries.
    for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(balken), static_cast<QAbstractSeries*>(marker),
                               static_cast<QAbstractSeries*>(linie)}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

void BaueLigaGrafikReport(report::Report& bericht, const TLigaGrafik& grafik, int von, int bis,
                          const TLigaGrafikAnsicht& ansicht, const QString& ligaName,
                          const std::vector<TLegendenEintrag>& legende) {
    // A copy, so that the caller's window view keeps its label unsplit.
    TLigaGrafikAnsicht druck = ansicht;
    druck.Druck = true;
    // Seasons 0 to 39 give the pages 0 to 16, 17 to 33 and 34 to 39; the last one has six entries
    // on 17 positions.
    for (int anfang = von, seite = 1; anfang <= bis; anfang += SaisonsJeSeite, ++seite) {
        const int ende = std::min(bis, anfang + SaisonsJeSeite - 1);
        auto& kopf = bericht.band(TitelHoehe);
        kopf.label(0, 0, ligaName).schrift = report::schrift(16, true);
        kopf.labelZentriert(0, kopf.breite(), 32, ansicht.Titel).schrift = report::schrift(12, true);
        auto& band = bericht.band(bericht.hoehe() - TitelHoehe - 1);
        double oben = 0;
        if (seite == 1) {
            std::size_t n = 0;
            for (std::size_t i = 0; i < legende.size() && i < 10; ++i) n += legende[i].Text.trimmed().isEmpty() ? 0 : 1;
            n = std::min<std::size_t>(n, 7);
            // The left start for one to six entries: each further entry moves it 70 to the left to
            // make room, and seven start at 5.
            const double verschiebung[] = {425, 355, 285, 215, 145, 75};
            double xPos = n >= 1 && n <= 6 ? verschiebung[n - 1] : 5;
            for (std::size_t i = 0; i < n; ++i) {
                auto& bild = band.bild(QRectF(xPos, 4, 16, 12), report::BildModus::Gestreckt);
                bild.bild = LadeBitmap(legende[i].Bitmap).toImage();
                band.label(xPos + 20, 0, legende[i].Text).schrift = report::schrift(7);
                xPos += 115;
            }
            oben = LegendenHoehe;
        }
        auto& element = band.grafik(QRectF(0, oben, band.breite(), band.hoehe - oben));
        // ZeichneGrafik needs a legend to add to, but the printed one comes from the caller, so
        // this one is dropped.
        std::vector<TLegendenEintrag> unbenutzt;
        FuelleLigaGrafik(element.chart(), grafik, ZeichneGrafik(grafik, anfang, ende, ansicht.EigeneLiga, unbenutzt),
                         std::min(bis - von + 1, SaisonsJeSeite), druck);
        SetzeGrafikHintergrund(element.chart(), false);
    }
}
