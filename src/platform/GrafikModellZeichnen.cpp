#include "platform/GrafikModellZeichnen.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsItem>
#include <QLegend>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/GrafikModell.h"
#include "platform/LesbareAchse.h"

namespace {

// The item's key in QGraphicsItem::data.
constexpr int kMarkenSchluessel = 0x4d41524b;

// The value marks: painted after the series, each at its category and height, placed when the
// chart paints, so they follow every change of the plot area.
class WertMarken : public QGraphicsItem {
public:
    struct Marke {
        double x;
        double hoehe;
        int pfeil;
        QString text;
        QColor farbe;
    };

    WertMarken(QChart& chart, double xVon, double xBis, double yBis)
        : QGraphicsItem(&chart), chart_(chart), xVon_(xVon), xBis_(xBis), yBis_(yBis) {
        setData(kMarkenSchluessel, true);
        setZValue(100);
    }

    std::vector<Marke> marken;

    QRectF boundingRect() const override { return chart_.rect(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        const QRectF feld = chart_.plotArea();
        if (feld.isEmpty() || xBis_ <= xVon_ || yBis_ <= 0) return;
        const QFontMetricsF fm(painter->font());
        for (const Marke& m : marken) {
            const double x = feld.left() + (m.x - xVon_) / (xBis_ - xVon_) * feld.width();
            const double y = feld.bottom() - m.hoehe / yBis_ * feld.height();
            const double oben = y - m.pfeil;
            if (m.pfeil > 0) {
                painter->setPen(m.farbe);
                painter->drawLine(QPointF(x, y), QPointF(x, oben));
            }
            const double breite = fm.horizontalAdvance(m.text) + 6;
            const QRectF kasten(x - breite / 2, (m.pfeil >= 0 ? oben - fm.height() - 2 : oben), breite, fm.height() + 2);
            painter->setPen(Qt::black);
            painter->setBrush(QColor(255, 255, 225));
            painter->drawRect(kasten);
            painter->drawText(kasten, Qt::AlignCenter, m.text);
        }
    }

private:
    QChart& chart_;
    double xVon_;
    double xBis_;
    double yBis_;
};

void leereChart(QChart& chart) {
    chart.removeAllSeries();
    const auto achsen = chart.axes();
    for (QAbstractAxis* a : achsen) {
        chart.removeAxis(a);
        delete a;
    }
    const auto kinder = chart.childItems();
    for (QGraphicsItem* k : kinder) {
        if (k->data(kMarkenSchluessel).toBool()) delete k;
    }
}

// The series whose stack starts at series k: k and every active series standing on a member.
std::vector<int> stapel(const GrafikModell& m, int k) {
    std::vector<int> glieder{k};
    for (std::size_t i = 0; i < glieder.size() && glieder.size() <= GrafikModell::AnzahlReihen; ++i) {
        for (int j = 1; j <= GrafikModell::AnzahlReihen; ++j) {
            const ModellReihe& r = m.Reihe(j);
            if (r.Aktiv && r.Art == ModellReihenArt::Balken && r.GestapeltAuf == glieder[i] && j != glieder[i] &&
                std::find(glieder.begin(), glieder.end(), j) == glieder.end())
                glieder.push_back(j);
        }
    }
    return glieder;
}

// Whether series k starts a stack: a bar series not standing on an active bar series.
bool istFuss(const GrafikModell& m, int k) {
    const ModellReihe& r = m.Reihe(k);
    if (!r.Aktiv || r.Art != ModellReihenArt::Balken) return false;
    if (r.GestapeltAuf < 1 || r.GestapeltAuf > GrafikModell::AnzahlReihen || r.GestapeltAuf == k) return true;
    const ModellReihe& basis = m.Reihe(r.GestapeltAuf);
    return !basis.Aktiv || basis.Art != ModellReihenArt::Balken;
}

std::int64_t wertBei(const ModellReihe& r, int i) {
    const auto idx = static_cast<std::size_t>(i);
    return idx < r.Punkte.size() && r.Punkte[idx].Wert ? *r.Punkte[idx].Wert : 0;
}

bool hatWert(const ModellReihe& r, int i) {
    const auto idx = static_cast<std::size_t>(i);
    return idx < r.Punkte.size() && r.Punkte[idx].Wert.has_value();
}

}  // namespace

void VerbindeReihe(QChart& chart, QAbstractSeries* reihe, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(reihe);
    reihe->attachAxis(x);
    reihe->attachAxis(y);
}

void ZeichneGrafikModell(QChart& chart, const GrafikModell& modell, int seite) {
    leereChart(chart);
    chart.setTitle(QString());
    chart.setBackgroundBrush(modell.Hintergrund);
    chart.setBackgroundRoundness(0);

    const auto [von, anzahl] = modell.SeitenBereich(seite);
    const QStringList alle = modell.Beschriftungen();
    std::vector<LesbareAchse::Marke> marken;
    for (int i = 0; i < anzahl; ++i) marken.push_back({double(i), alle.value(von + i)});
    const double xBis = std::max(anzahl, 1) - 0.5;
    QCategoryAxis* x = LesbareAchse::fuegeHinzu(chart, Qt::AlignBottom, std::move(marken), -0.5, xBis, modell.AchseUnten);

    std::int64_t hoechster = 0;
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) {
        if (!modell.Reihe(k).Aktiv) continue;
        for (int i = von; i < von + anzahl; ++i) hoechster = std::max(hoechster, modell.Hoehe(k, static_cast<std::size_t>(i)));
    }
    auto* y = new QValueAxis;
    chart.addAxis(y, Qt::AlignLeft);
    // Whole steps of 1, 2 or 5 times a power of ten, at most ten of them, with room for the marks.
    const double oben = std::max<double>(1, static_cast<double>(hoechster) * 1.15 + 1);
    double schritt = 1;
    while (oben / schritt > 10) {
        const double ziffer = schritt / std::pow(10.0, std::floor(std::log10(schritt) + 1e-9));
        schritt *= ziffer < 1.5 ? 2 : ziffer < 3 ? 2.5 : 2;
    }
    const int teile = static_cast<int>(std::ceil(oben / schritt - 1e-9));
    y->setRange(0, teile * schritt);
    y->setTickCount(teile + 1);
    y->setLabelFormat(QStringLiteral("%i"));
    y->setTitleText(modell.AchseLinks);
    QFont titelSchrift;
    titelSchrift.setBold(true);
    y->setTitleFont(titelSchrift);

    auto* wertMarken = new WertMarken(chart, -0.5, xBis, y->max());
    const auto marke = [&](int k, int i) {
        const ModellReihe& r = modell.Reihe(k);
        if (!hatWert(r, i)) return;
        wertMarken->marken.push_back({double(i - von), double(modell.Hoehe(k, static_cast<std::size_t>(i))), r.Pfeillaenge,
                                      QString::number(wertBei(r, i)), r.FarbeVon(static_cast<std::size_t>(i))});
    };

    int stapelNr = 0;
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) {
        const ModellReihe& r = modell.Reihe(k);
        if (!r.Aktiv) continue;
        if (r.Art == ModellReihenArt::Flaeche) {
            auto* linie = new QLineSeries(&chart);
            for (int i = von; i < von + anzahl; ++i) {
                if (hatWert(r, i)) linie->append(i - von, static_cast<double>(wertBei(r, i)));
            }
            auto* flaeche = new QAreaSeries(linie);
            flaeche->setObjectName(QStringLiteral("Series") + QString::number(k));
            flaeche->setName(r.Legende);
            flaeche->setColor(r.Farbe);
            flaeche->setBorderColor(r.Farbe.darker());
            VerbindeReihe(chart, flaeche, x, y);
            for (int i = von; i < von + anzahl; ++i) marke(k, i);
            continue;
        }
        if (!istFuss(modell, k)) continue;
        auto* balken = new QStackedBarSeries(&chart);
        balken->setObjectName(QStringLiteral("Series") + QString::number(k));
        balken->setBarWidth(std::max(0.3, 0.8 - 0.2 * stapelNr++));
        for (int glied : stapel(modell, k)) {
            const ModellReihe& g = modell.Reihe(glied);
            // One bar set per colour, the series' own colour first.
            std::vector<QColor> farben{g.Farbe};
            for (int i = von; i < von + anzahl; ++i) {
                const QColor f = g.FarbeVon(static_cast<std::size_t>(i));
                if (std::find(farben.begin(), farben.end(), f) == farben.end()) farben.push_back(f);
            }
            for (std::size_t f = 0; f < farben.size(); ++f) {
                auto* satz = new QBarSet(f == 0 ? g.Legende : QString());
                satz->setColor(farben[f]);
                satz->setBorderColor(farben[f].darker());
                for (int i = von; i < von + anzahl; ++i) {
                    const bool hier = g.FarbeVon(static_cast<std::size_t>(i)) == farben[f];
                    *satz << (hier ? static_cast<double>(std::max<std::int64_t>(wertBei(g, i), 0)) : 0.0);
                }
                balken->append(satz);
            }
            for (int i = von; i < von + anzahl; ++i) marke(glied, i);
        }
        VerbindeReihe(chart, balken, x, y);
        // The legend names each series once, by its first bar set.
        const auto eintraege = chart.legend()->markers(balken);
        for (QLegendMarker* m : eintraege) m->setVisible(!m->label().isEmpty());
    }

    chart.legend()->setVisible(modell.LegendeSichtbar);
    chart.legend()->setAlignment(Qt::AlignTop);
}

QStringList GrafikWertMarken(const QChart& chart) {
    QStringList texte;
    const auto kinder = chart.childItems();
    for (const QGraphicsItem* k : kinder) {
        if (!k->data(kMarkenSchluessel).toBool()) continue;
        for (const WertMarken::Marke& m : static_cast<const WertMarken*>(k)->marken) texte << m.text;
    }
    return texte;
}
