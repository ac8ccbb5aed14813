#pragma once
// The window "Vereins Zuschauer Grafik" (TSaisonStatistikGrafik): the spectators of one club's
// home matches, or of its away matches, as red bars under the league and season, opened by the
// club's spectators view from its list. "&Auswärtsb." / "&Heimbilanz" switch the balance (the
// button is hidden when the club has only one kind of match); "&Drucken" prints the chart on
// a landscape page after the print dialog (TStatistikGrafikReport, source 11, kind 12). A
// double click on the chart switches its background between silver and white.

#include <QDialog>

#include "seasonstats/SaisonStatistikGrafik.h"

class Ansichtskopf;
class Grafikrahmen;
class QPushButton;

class TSaisonStatistikGrafik : public QDialog {
    Q_OBJECT

public:
    // The list stays with the caller and must outlive the window.
    TSaisonStatistikGrafik(const SaisonZuschauerMannschaft& liste, const QString& verein, QWidget* eltern = nullptr);

    const SaisonStatistikGrafik& Grafik() const { return grafik_; }

private:
    void ZeigeBilanz();
    void BilanzButtonClick();
    void DruckenButtonClick();

    SaisonStatistikGrafik grafik_;
    Ansichtskopf* kopf_;
    Grafikrahmen* rahmen_;
    QPushButton* bilanz_;
};
