#pragma once
// The window "Saison Zuschauerstatistik pro Verein": the matches of the club chosen in its list
// with their spectators in a home and an away column (the promotion and relegation rounds of
// the split season added as matchdays 23 to 32), the home and away averages and totals, and the
// club's crest. Opened from the menu with no club chosen, or through the window service
// SaisonZuschauerMannschaft with a club, which is then chosen and locked. It holds the league
// context pushed until it closes. "&Spiel Info" (also a double click) opens the read-only match
// view of the selected match in its own league (the window service SpielAnsicht); "&Grafik"
// the club's spectators chart.

#include "seasonstats/SaisonZuschauerMannschaft.h"
#include "seasonstats/VereinsAnsicht.h"

class QLabel;
class QPushButton;

class TSaisonZuschauerMannschaft : public TStatistikAnsichtMit<SaisonZuschauerMannschaft, TVereinsAnsicht> {
    Q_OBJECT

public:
    explicit TSaisonZuschauerMannschaft(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void GrafikButtonClick() override;

private:
    void SpielInfoButtonClick();

    QLabel* heimSchnitt_;
    QLabel* auswaertsSchnitt_;
    QLabel* heimGesamt_;
    QLabel* auswaertsGesamt_;
    QLabel* runde_;
    QPushButton* spielInfo_;
};
