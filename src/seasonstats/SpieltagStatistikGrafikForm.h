#pragma once
// The window TSpieltagStatistikGrafik ("Spieltag Statistik Grafik"): one statistic of the open
// season as a chart, one point per matchday (SpieltagStatistikGrafik), under the league and
// season with the league's flag. Built when it is first activated; "&Drucken" prints it on a
// landscape page after the print dialog (TStatistikGrafikReport, source 10); the activation that
// follows a print run builds nothing (`DruckLaeuft`). A double click on the chart switches its
// background between silver and white. Opened with a kind by the per-matchday views and by a
// double click on the matchday page's statistics (service SpieltagStatistikGrafik).

#include <QDialog>

#include "seasonstats/SpieltagStatistikGrafik.h"

class Ansichtskopf;
class Grafikrahmen;
class QPushButton;

class TSpieltagStatistikGrafik : public QDialog {
    Q_OBJECT

public:
    explicit TSpieltagStatistikGrafik(QWidget* eltern = nullptr);

    void SetzeGrafikArt(int art) { grafik_.SetzeGrafikArt(art); }
    void SetzeGrafikArt(StatistikGrafikArt art) { grafik_.SetzeGrafikArt(art); }

    const SpieltagStatistikGrafik& Grafik() const { return grafik_; }
    bool DruckLaeuft() const { return druckLaeuft_; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    void FormActivate();
    void DruckenButtonClick();

    SpieltagStatistikGrafik grafik_;
    Ansichtskopf* kopf_;
    Grafikrahmen* rahmen_;
    QPushButton* drucken_;
    bool gebaut_ = false;
    bool druckLaeuft_ = false;
};
