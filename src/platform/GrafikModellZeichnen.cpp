#include "platform/GrafikModellZeichnen.h"

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QCoreApplication>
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
// The room a value label leaves around its text, and between two labels.
constexpr double kMarkenRand = 6;
constexpr double kMarkenAbstand = 2;
// The share of its place a bar takes.
constexpr double kBalkenBreite = 0.8;

// Whole steps of 1, 2 or 5 times a power of ten, at most ten of them, from 0 to at least `oben`.
void setzeWerteBereich(QValueAxis& y, double oben) {
    oben = std::max(1.0, oben);
    double schritt = 1;
    while (oben / schritt > 10) {
        const double ziffer = schritt / std::pow(10.0, std::floor(std::log10(schritt) + 1e-9));
        schritt *= ziffer < 1.5 ? 2 : ziffer < 3 ? 2.5 : 2;
    }
    const int teile = static_cast<int>(std::ceil(oben / schritt - 1e-9));
    y.setRange(0, teile * schritt);
    y.setTickCount(teile + 1);
}

// The value labels: painted after the series, each over its own bar (or inside its top for a
// negative arrow length). A label wider than its bar is turned upright, all of a chart's labels
// alike; a label that would cover another one moves up above it, with a line down to its bar.
// They are placed anew whenever the plot area changes, and the value axis grows until the
// highest label has room below the top of the plot area.
class WertMarken : public QGraphicsObject {
public:
    struct Marke {
        double x;
        double breite;  // of its bar, in categories
        double hoehe;
        int pfeil;
        QString text;
        QColor farbe;
    };

    WertMarken(QChart& chart, double xVon, double xBis, QValueAxis& y)
        : QGraphicsObject(&chart), chart_(chart), xVon_(xVon), xBis_(xBis), y_(y) {
        setData(kMarkenSchluessel, true);
        setZValue(100);
        connect(&chart_, &QChart::plotAreaChanged, this, &WertMarken::machePlatz);
    }

    std::vector<Marke> marken;

    QRectF boundingRect() const override { return chart_.rect(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setFont(chart_.font());
        const Lage lage = lege(QFontMetricsF(chart_.font()));
        for (std::size_t i = 0; i < marken.size(); ++i) {
            const QRectF& k = lage.kaesten[i];
            if (k.bottom() >= lage.ankerY[i] - 0.5) continue;
            painter->setPen(marken[i].farbe);
            painter->drawLine(QPointF(k.center().x(), lage.ankerY[i]), QPointF(k.center().x(), k.bottom()));
        }
        painter->setPen(Qt::black);
        painter->setBrush(QColor(255, 255, 225));
        for (std::size_t i = 0; i < marken.size(); ++i) {
            const QRectF& k = lage.kaesten[i];
            painter->drawRect(k);
            if (!lage.aufrecht) {
                painter->drawText(k, Qt::AlignCenter, marken[i].text);
                continue;
            }
            painter->save();
            painter->translate(k.center());
            painter->rotate(-90);
            painter->drawText(QRectF(-k.height() / 2, -k.width() / 2, k.height(), k.width()), Qt::AlignCenter, marken[i].text);
            painter->restore();
        }
    }

private:
    struct Lage {
        std::vector<QRectF> kaesten;
        std::vector<double> ankerY;  // the top of each label's bar
        bool aufrecht = false;
    };

    Lage lege(const QFontMetricsF& fm) const {
        Lage lage;
        const QRectF feld = chart_.plotArea();
        if (feld.isEmpty() || xBis_ <= xVon_ || y_.max() <= 0) return lage;
        const double proKategorie = feld.width() / (xBis_ - xVon_);
        for (const Marke& m : marken) {
            if (fm.horizontalAdvance(m.text) + kMarkenRand > m.breite * proKategorie) lage.aufrecht = true;
        }
        // Lowest first, so that a label moves up above the one beneath it.
        std::vector<std::size_t> folge(marken.size());
        for (std::size_t i = 0; i < folge.size(); ++i) folge[i] = i;
        std::stable_sort(folge.begin(), folge.end(), [this](std::size_t a, std::size_t b) {
            return marken[a].hoehe < marken[b].hoehe;
        });
        lage.kaesten.resize(marken.size());
        lage.ankerY.resize(marken.size());
        std::vector<QRectF> gesetzt;
        for (const std::size_t i : folge) {
            const Marke& m = marken[i];
            const double laenge = fm.horizontalAdvance(m.text) + kMarkenRand;
            const QSizeF groesse = lage.aufrecht ? QSizeF(fm.height() + 2, laenge) : QSizeF(laenge, fm.height() + 2);
            const double x = feld.left() + (m.x - xVon_) * proKategorie;
            const double y = feld.bottom() - m.hoehe / y_.max() * feld.height();
            const double oben = m.pfeil >= 0 ? y - m.pfeil - groesse.height() : std::min(y - m.pfeil, feld.bottom() - groesse.height());
            QRectF kasten(QPointF(std::clamp(x - groesse.width() / 2, feld.left(), feld.right() - groesse.width()), oben), groesse);
            for (bool frei = false; !frei;) {
                frei = true;
                for (const QRectF& anderer : gesetzt) {
                    if (!kasten.intersects(anderer.adjusted(-kMarkenAbstand, -kMarkenAbstand, kMarkenAbstand, kMarkenAbstand)))
                        continue;
                    kasten.moveBottom(anderer.top() - kMarkenAbstand - 0.01);
                    frei = false;
                }
            }
            gesetzt.push_back(kasten);
            lage.kaesten[i] = kasten;
            lage.ankerY[i] = y;
        }
        return lage;
    }

    // Grows the value axis until every label stands below the top of the plot area.
    void machePlatz() {
        if (ordnet_) return;
        ordnet_ = true;
        const QFontMetricsF fm(chart_.font());
        for (int versuch = 0; versuch < 4; ++versuch) {
            const QRectF feld = chart_.plotArea();
            const Lage lage = lege(fm);
            double noetig = y_.max();
            for (std::size_t i = 0; i < lage.kaesten.size(); ++i) {
                const double ueber = lage.ankerY[i] - lage.kaesten[i].top();
                if (ueber < feld.height()) noetig = std::max(noetig, marken[i].hoehe * feld.height() / (feld.height() - ueber));
            }
            if (noetig <= y_.max() + 1e-9) break;
            setzeWerteBereich(y_, noetig);
            LesbareAchse::ordneSofort(chart_);
        }
        ordnet_ = false;
    }

    QChart& chart_;
    double xVon_;
    double xBis_;
    QValueAxis& y_;
    bool ordnet_ = false;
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
    // Qt Charts leaves the drawings of what was removed to the event loop; a printout draws the
    // next page before it runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
    setzeWerteBereich(*y, static_cast<double>(hoechster) * 1.15 + 1);
    y->setLabelFormat(QStringLiteral("%i"));
    y->setTitleText(modell.AchseLinks);
    QFont titelSchrift;
    titelSchrift.setBold(true);
    y->setTitleFont(titelSchrift);

    // Qt Charts puts the bar series of a chart side by side, each in an equal share of the
    // category: the stacks stand there in the order of their first series.
    int stapelAnzahl = 0;
    for (int k = 1; k <= GrafikModell::AnzahlReihen; ++k) stapelAnzahl += istFuss(modell, k) ? 1 : 0;
    const double anteil = 1.0 / std::max(stapelAnzahl, 1);

    auto* wertMarken = new WertMarken(chart, -0.5, xBis, *y);
    const auto marke = [&](int k, int i, double versatz, double breite) {
        const ModellReihe& r = modell.Reihe(k);
        if (!hatWert(r, i)) return;
        wertMarken->marken.push_back({double(i - von) + versatz, breite, double(modell.Hoehe(k, static_cast<std::size_t>(i))),
                                      r.Pfeillaenge, QString::number(wertBei(r, i)), r.FarbeVon(static_cast<std::size_t>(i))});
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
            for (int i = von; i < von + anzahl; ++i) marke(k, i, 0, 1);
            continue;
        }
        if (!istFuss(modell, k)) continue;
        const double versatz = stapelAnzahl > 1 ? (stapelNr++ + 0.5) * anteil - 0.5 : 0;
        auto* balken = new QStackedBarSeries(&chart);
        balken->setObjectName(QStringLiteral("Series") + QString::number(k));
        balken->setBarWidth(kBalkenBreite);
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
            for (int i = von; i < von + anzahl; ++i) marke(glied, i, versatz, kBalkenBreite * anteil);
        }
        VerbindeReihe(chart, balken, x, y);
        // The legend names each series once, by its first bar set.
        const auto eintraege = chart.legend()->markers(balken);
        for (QLegendMarker* m : eintraege) m->setVisible(!m->label().isEmpty());
    }

    chart.legend()->setVisible(modell.LegendeSichtbar);
    chart.legend()->setAlignment(Qt::AlignTop);
    LesbareAchse::ordneSofort(chart);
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
