#pragma once
// The chart view of the chart windows: a double click on it (or on the group box around it)
// toggles the chart between silver with a lowered bevel on the dialog colour and white on a
// white group box.

#include <QChartView>

class QGroupBox;

// The chart's background: silver, or white.
void SetzeGrafikHintergrund(QChart& chart, bool silber);

class GrafikAnsicht : public QChartView {
    Q_OBJECT

public:
    GrafikAnsicht(QGroupBox* gruppe);

    // Shows the chart (the view owns it) in the current colours.
    void ZeigeGrafik(QChart* grafik);
    bool Silber() const { return silber_; }
    // Toggles the colours (what a double click does).
    void WechsleFarbe();

protected:
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void zeigeFarbe();

    QGroupBox* gruppe_;
    bool silber_ = true;
};
