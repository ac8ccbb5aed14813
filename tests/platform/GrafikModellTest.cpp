// The chart model and its drawing with Qt Charts: pages of a number of points, stacked heights,
// category labels, and what a drawn page holds (series, bar sets per colour, value marks, empty
// slots, the legend).

#include <QAreaSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

#include "platform/GrafikModell.h"
#include "platform/GrafikModellZeichnen.h"

namespace {

// The value of a point equals its number, so a bar's height tells a test which point it stands
// for: with 17 points per page the first bar of page 2 must read 18. Zero points still leave an
// active series, only an empty one.
GrafikModell balken(int punkte, int proSeite) {
    GrafikModell m;
    m.PunkteProSeite = proSeite;
    ModellReihe& r = m.Reihe(2);
    r.Aktiv = true;
    for (int i = 1; i <= punkte; ++i) r.Hinzu(QString::number(i), i);
    return m;
}

// Null means either that no series has this name or that the named one is not a stacked bar
// series. The series belongs to the chart, so look it up again after the chart has been drawn
// anew.
QStackedBarSeries* balkenReihe(const QChart& chart, const QString& name) {
    for (QAbstractSeries* s : chart.series()) {
        if (s->objectName() == name) return qobject_cast<QStackedBarSeries*>(s);
    }
    return nullptr;
}

QStringList achsenTexte(const QChart& chart) {
    for (QAbstractAxis* a : chart.axes(Qt::Horizontal)) {
        if (auto* c = qobject_cast<QCategoryAxis*>(a)) return c->categoriesLabels();
    }
    return {};
}

}  // namespace

// As the cases below show, proSeite 0 puts all points on one page, and seiten is 1 even when there
// are no points.
struct SeitenFall {
    int punkte;
    int proSeite;
    int seiten;
    std::pair<int, int> letzte;  // first point and count of the last page
};

class GrafikModellSeiten : public ::testing::TestWithParam<SeitenFall> {};

TEST_P(GrafikModellSeiten, PagesOfPointsPerPage) {
    const SeitenFall f = GetParam();
    const GrafikModell m = balken(f.punkte, f.proSeite);
    EXPECT_EQ(m.Punktanzahl(), f.punkte);
    EXPECT_EQ(m.Seiten(), f.seiten);
    // Pages count from 1 but the first point from 0. With 40 points at 17 per page, page 3 starts
    // at 2 * 17 = 34 and holds the remaining 6.
    EXPECT_EQ(m.SeitenBereich(f.seiten), f.letzte);
    EXPECT_EQ(m.SeitenBereich(1).first, 0);
}

// In order: one exactly full page, two full pages with no empty third, a remainder, no paging, and
// no points.
INSTANTIATE_TEST_SUITE_P(Faelle, GrafikModellSeiten,
                         ::testing::Values(SeitenFall{17, 17, 1, {0, 17}}, SeitenFall{34, 17, 2, {17, 17}},
                                           SeitenFall{40, 17, 3, {34, 6}}, SeitenFall{5, 0, 1, {0, 5}},
                                           SeitenFall{0, 17, 1, {0, 0}}));

TEST(GrafikModell, StackedHeightsAndLabelsOfTheFirstSeriesWithAPoint) {
    GrafikModell m;
    m.Reihe(2).Aktiv = true;
    m.Reihe(3).Aktiv = true;
    // Series 3 now stands on series 2, so its height at a point is its own value plus the height
    // below it.
    m.Reihe(3).GestapeltAuf = 2;
    m.Reihe(2).Hinzu(QStringLiteral("1."), 3);
    m.Reihe(2).Leer(QStringLiteral("2."));
    m.Reihe(3).Hinzu(QStringLiteral("x"), 2);
    m.Reihe(3).Hinzu(QStringLiteral("y"), 4);
    EXPECT_EQ(m.Hoehe(3, 0), 5);
    EXPECT_EQ(m.Hoehe(3, 1), 4) << "an empty point below adds nothing";
    EXPECT_EQ(m.Hoehe(2, 1), 0);
    // The maximum is taken over stacked heights: 3 + 2 = 5 at the first point, although the
    // largest single value is 4.
    EXPECT_EQ(m.Maximum(), 5);
    // Series 2 is the first with a point, so its labels count and the "x" and "y" of series 3 do
    // not.
    EXPECT_EQ(m.Beschriftungen(), (QStringList{QStringLiteral("1."), QStringLiteral("2.")}));
    // A series that names itself as its base, or a chain that loops, ends.
    m.Reihe(2).GestapeltAuf = 3;
    // Series 2 and 3 now stand on each other. The test asks only that the call returns with at
    // least 2 + 3, not how far round the loop is counted.
    EXPECT_GE(m.Hoehe(3, 0), 5);
    m.Reihe(2).GestapeltAuf = 2;
    // A series standing on itself counts its own value once.
    EXPECT_EQ(m.Hoehe(2, 0), 3);
    m.Leere();
    EXPECT_EQ(m.Punktanzahl(), 0);
    EXPECT_EQ(m.Maximum(), 0);
}

TEST(GrafikModellZeichnen, ABarSeriesWithEmptySlotsAndMarks) {
    GrafikModell m;
    m.AchseLinks = QStringLiteral("Anzahl Tore");
    m.AchseUnten = QStringLiteral("Spieltage");
    ModellReihe& r = m.Reihe(2);
    r.Aktiv = true;
    r.Farbe = Qt::blue;
    r.Legende = QStringLiteral("Anzahl Tore gesamt");
    r.Hinzu(QStringLiteral("1."), 4);
    r.Hinzu(QStringLiteral("2."), 0);
    r.Leer(QStringLiteral("3."));
    QChart chart;
    ZeichneGrafikModell(chart, m);
    QStackedBarSeries* s = balkenReihe(chart, QStringLiteral("Series2"));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->count(), 1);
    // The empty point keeps its slot, so that bars and axis labels stay in step.
    EXPECT_EQ(s->barSets()[0]->count(), 3);
    EXPECT_EQ(s->barSets()[0]->at(0), 4);
    EXPECT_EQ(s->barSets()[0]->at(2), 0) << "an empty slot has no bar";
    EXPECT_EQ(s->barSets()[0]->color(), QColor(Qt::blue));
    // The bar set holds 0 for both the second and the third point; only the marks tell a real zero
    // from an empty slot.
    EXPECT_EQ(GrafikWertMarken(chart), (QStringList{QStringLiteral("4"), QStringLiteral("0")}))
        << "a zero is marked, an empty slot is not";
    EXPECT_EQ(achsenTexte(chart).size(), 3);
    const auto y = chart.axes(Qt::Vertical);
    ASSERT_EQ(y.size(), 1);
    EXPECT_EQ(y[0]->titleText(), QStringLiteral("Anzahl Tore"));
    EXPECT_GE(qobject_cast<QValueAxis*>(y[0])->max(), 4);
}

TEST(GrafikModellZeichnen, PointColoursStackingPagesAndLegend) {
    GrafikModell m = balken(20, 17);
    m.LegendeSichtbar = true;
    m.Reihe(2).Legende = QStringLiteral("Verwandelte Elfmeter");
    // One point with a colour of its own is enough to give series 2 a second bar set.
    m.Reihe(2).Punkte[0].Farbe = Qt::red;
    ModellReihe& oben = m.Reihe(3);
    oben.Aktiv = true;
    oben.GestapeltAuf = 2;
    oben.Legende = QStringLiteral("Verschossene Elfmeter");
    for (int i = 1; i <= 20; ++i) oben.Hinzu(QString::number(i), 1);

    QChart chart;
    ZeichneGrafikModell(chart, m, 1);
    QStackedBarSeries* s = balkenReihe(chart, QStringLiteral("Series2"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(balkenReihe(chart, QStringLiteral("Series3")), nullptr) << "series 3 stands in the stack of series 2";
    ASSERT_EQ(s->count(), 3) << "series 2 in blue and red, series 3";
    EXPECT_EQ(s->barSets()[1]->color(), QColor(Qt::red));
    // Sets of one series share the slots: point 1 has its value 1 in the red set and 0 in the
    // first set, so the stacked height stays 1.
    EXPECT_EQ(s->barSets()[1]->at(0), 1);
    EXPECT_EQ(s->barSets()[0]->at(0), 0);
    EXPECT_EQ(s->barSets()[0]->count(), 17);
    // The legend names each series once, by its first bar set; the sets of other colours carry
    // no text.
    QStringList legende;
    for (QLegendMarker* mk : chart.legend()->markers()) {
        if (!mk->label().isEmpty()) legende << mk->label();
    }
    EXPECT_EQ(legende, (QStringList{QStringLiteral("Verwandelte Elfmeter"), QStringLiteral("Verschossene Elfmeter")}));
    EXPECT_TRUE(chart.legend()->isVisible());

    // Drawing into the same chart replaces its content, so the series is fetched again instead of
    // using the pointer from page 1.
    ZeichneGrafikModell(chart, m, 2);
    s = balkenReihe(chart, QStringLiteral("Series2"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->barSets()[0]->count(), 3) << "points 18 to 20";
    EXPECT_EQ(s->barSets()[0]->at(0), 18);
    // Three points on this page in each of two series make 6 marks.
    EXPECT_EQ(GrafikWertMarken(chart).size(), 6);
    EXPECT_EQ(chart.axes().size(), 2) << "the axes of page 1 are gone";
}

TEST(GrafikModellZeichnen, AnAreaSeriesAndADrawnPicture) {
    GrafikModell m;
    ModellReihe& r = m.Reihe(1);
    r.Aktiv = true;
    r.Art = ModellReihenArt::Flaeche;
    r.Farbe = Qt::red;
    for (int i = 1; i <= 5; ++i) r.Hinzu(QString::number(i) + u'.', 1000 * i);
    r.Leer(QStringLiteral("6."));
    QChart chart;
    ZeichneGrafikModell(chart, m);
    ASSERT_EQ(chart.series().size(), 1);
    auto* flaeche = qobject_cast<QAreaSeries*>(chart.series()[0]);
    ASSERT_NE(flaeche, nullptr);
    // The empty sixth point is left out of the line but keeps its label on the axis, hence 5
    // points and 6 labels.
    EXPECT_EQ(flaeche->upperSeries()->count(), 5);
    EXPECT_EQ(flaeche->color(), QColor(Qt::red));
    EXPECT_EQ(achsenTexte(chart).size(), 6);

    chart.resize(600, 400);
    QImage bild(600, 400, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    QGraphicsScene szene;
    szene.addItem(&chart);
    szene.render(&p);
    p.end();
    // A scene deletes the items it still holds when it is destroyed. The chart lives on the stack,
    // so it must leave the scene first.
    szene.removeItem(&chart);
    int rot = 0;
    for (int y = 0; y < bild.height(); ++y) {
        // Only pixels of exactly this red count; blended edge pixels do not.
        for (int x = 0; x < bild.width(); ++x) rot += bild.pixelColor(x, y) == QColor(Qt::red);
    }
    EXPECT_GT(rot, 100) << "the area is drawn";
}
