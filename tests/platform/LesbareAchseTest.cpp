// The readable chart axis: the step between labelled marks for a given room, and a chart that
// labels as many matchdays and positions as its size leaves readable, never shortening a label.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineSeries>

#include "platform/LesbareAchse.h"

namespace {

// Steps are taken from 1, 2, 5, 10, 20 and so on, and a label needs more than the bare bedarf.
// With 34 marks over 700 the marks lie about 20.6 apart, yet a need of 20 already leads to step 2.
// Over 400, step 2 would give about 23.5, which is not enough either, so the step is 5.
TEST(LesbareAchse, TheStepIsTheSmallestOf125AtWhichEveryLabelHasItsRoom) {
    struct Fall {
        int anzahl;
        double laenge;
        double bedarf;
        int schritt;
    };
    // Two edge cases: no room at all gives a step as large as the number of marks, here 10, and a
    // single mark keeps step 1 even where it has less room than it needs.
    for (const Fall& f : {Fall{34, 2000, 20, 1}, Fall{34, 400, 20, 5}, Fall{34, 700, 20, 2}, Fall{10, 0, 10, 10},
                          Fall{1, 10, 50, 1}, Fall{200, 400, 20, 20}}) {
        EXPECT_EQ(LesbareAchse::Schritt(f.anzahl, f.laenge, f.bedarf), f.schritt)
            << f.anzahl << " marks over " << f.laenge;
    }
}

// Every text item of the chart (axis labels and titles).
QStringList texte(const QChart& chart) {
    QStringList t;
    const QList<QGraphicsItem*> kinder = chart.childItems();
    // childItems returns direct children only, so the items still to visit are kept on a stack
    // until the whole tree has been walked. The texts therefore come in no useful order.
    std::vector<QGraphicsItem*> offen(kinder.begin(), kinder.end());
    while (!offen.empty()) {
        QGraphicsItem* i = offen.back();
        offen.pop_back();
        for (QGraphicsItem* k : i->childItems()) offen.push_back(k);
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(i); text && text->isVisible()) t << text->toPlainText();
    }
    return t;
}

TEST(LesbareAchse, AChartLabelsWhatItsSizeLeavesReadableAndKeepsTheMarksThatAlwaysShow) {
    QChartView ansicht;
    // Laid out off the screen, where it may be larger than any window (a printed chart).
    ansicht.setAttribute(Qt::WA_DontShowOnScreen);
    // setChart hands the chart to the view and addSeries hands the series to the chart, so neither
    // is deleted here.
    auto* chart = new QChart;
    ansicht.setChart(chart);
    auto* linie = new QLineSeries;
    for (int i = 0; i < 34; ++i) linie->append(i, 1 + i % 18);
    chart->addSeries(linie);
    std::vector<LesbareAchse::Marke> tage;
    for (int i = 0; i < 34; ++i) tage.push_back({double(i), QString::number(i + 1) + u'.'});
    // The marks lie at 0 to 33 and the range reaches half a step beyond them, so the first and
    // last matchday do not sit on the edge.
    QCategoryAxis* unten = LesbareAchse::fuegeHinzu(*chart, Qt::AlignBottom, tage, -0.5, 33.5, QStringLiteral("Spieltage"));
    std::vector<LesbareAchse::Marke> plaetze;
    // Place p is put at height 19 - p: place 1 at 18 on top, place 18 at 1. Height 0 stays free
    // for the entry below the table.
    for (int p = 1; p <= 18; ++p) plaetze.push_back({double(19 - p), QString::number(p)});
    // The third value marks an entry that has to be labelled at any size, which is checked below
    // for the small chart too.
    plaetze.push_back({0, QStringLiteral("Andere Liga"), true});
    QCategoryAxis* links = LesbareAchse::fuegeHinzu(*chart, Qt::AlignLeft, plaetze, 0, 18,
                                                    QStringLiteral("Tabellenplatzierung in der Demo-Oberliga"));
    linie->attachAxis(unten);
    linie->attachAxis(links);

    struct Fall {
        QSize groesse;
        bool alleTage;
    };
    int vorher = 0;
    // The small size has to come first, because each round expects more labels than the one
    // before.
    for (const Fall& f : {Fall{QSize(360, 260), false}, Fall{QSize(1600, 1000), true}}) {
        SCOPED_TRACE(f.groesse.width());
        ansicht.resize(f.groesse);
        ansicht.show();
        // The chart is laid out while events are handled, so the labels are read only afterwards.
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
        // U+2026 is the ellipsis; a text containing it has been cut short.
        for (const QString& t : texte(*chart)) EXPECT_FALSE(t.contains(QChar(0x2026))) << t.toStdString();
        const QStringList tageGezeigt = unten->categoriesLabels();
        ASSERT_FALSE(tageGezeigt.isEmpty());
        EXPECT_EQ(tageGezeigt.front(), QStringLiteral("1."));
        EXPECT_EQ(tageGezeigt.size() == 34, f.alleTage) << tageGezeigt.size();
        EXPECT_GT(tageGezeigt.size(), vorher) << "a larger chart labels more";
        vorher = int(tageGezeigt.size());
        const QStringList plaetzeGezeigt = links->categoriesLabels();
        EXPECT_TRUE(plaetzeGezeigt.contains(QStringLiteral("Andere Liga")));
        EXPECT_TRUE(plaetzeGezeigt.contains(QStringLiteral("1")));
        // 19 labels are the 18 places and "Andere Liga".
        EXPECT_EQ(plaetzeGezeigt.size() == 19, f.alleTage);
        EXPECT_GE(links->titleFont().pointSizeF(), LesbareAchse::kKleinsteTitelPunkte);
    }
}

}  // namespace
