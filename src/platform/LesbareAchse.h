#pragma once
// A chart axis whose labels stay readable whatever the size of the chart. It is given every mark
// it could label (a value and its text) and shows those that have room on the plot area: every
// k-th mark in the order given, with k the smallest of 1, 2, 5, 10, 20, 50, ... at which each
// label has the room its text needs (on a bottom axis its width, on a left axis a line of text
// between neighbours one unit apart), and every mark that must always show (the names of the
// other leagues on a league-history chart, say). Labels of a bottom axis that do not fit side by
// side stand upright before any is left out. Its title takes two lines, and a smaller font, where
// it is longer than the plot area, down to a size still readable, below which it takes as many
// lines as it needs. The choice is made anew whenever
// the chart's plot area changes: in the window, when it is resized, and when it is printed.
//
//     std::vector<LesbareAchse::Marke> marken;
//     for (int i = 0; i < n; ++i) marken.push_back({double(i), QString::number(i + 1) + u'.'});
//     LesbareAchse::fuegeHinzu(chart, Qt::AlignBottom, marken, -0.5, n - 0.5, QStringLiteral("Spieltage"));
//
// The axis is a category axis with its labels on the marks' values; a series attached to it
// places its points by value (a bar series by the index of its bar).

#include <QObject>
#include <QString>
#include <vector>

class QCategoryAxis;
class QChart;

class LesbareAchse : public QObject {
    Q_OBJECT

public:
    struct Marke {
        double wert;
        QString text;
        bool immer = false;  // shown whatever the step
    };

    // Adds the axis to `chart` at `seite` (Qt::AlignBottom or Qt::AlignLeft) for the range `von` to
    // `bis`, with `marken` counted in the order given (their values lie in the range; a blank
    // text marks nothing). The axis belongs to the chart.
    static QCategoryAxis* fuegeHinzu(QChart& chart, Qt::Alignment seite, std::vector<Marke> marken, double von,
                                     double bis, const QString& titel);

    // The step of 1, 2, 5, 10, ... at which `anzahl` marks spread over `laenge` pixels of a
    // bottom axis give each label `bedarf` pixels: Qt Charts gives a label the length divided by the labels shown
    // plus one, less its padding on both sides.
    static int Schritt(int anzahl, double laenge, double bedarf);

    // Lays `chart` out again at once with what its axes and series show now (a printed chart is
    // drawn before the event loop would lay it out).
    static void ordneSofort(QChart& chart);

    // The smallest point size an axis title is given to fit the plot area.
    static constexpr double kKleinsteTitelPunkte = 7;

private:
    LesbareAchse(QChart& chart, QCategoryAxis& achse, std::vector<Marke> marken, double von, QObject* eltern);

    void ordne();
    // Chooses the labels and fits the title to the plot area; whether anything changed.
    bool passeAn();
    void zeigeMarken(int schritt);
    void passeTitelAn(double laenge);

    QChart& chart_;
    QCategoryAxis& achse_;
    std::vector<Marke> marken_;
    double von_;
    double titelPunkte_;
    QString titel_;
    int schritt_ = 0;
    bool ordnet_ = false;
};
