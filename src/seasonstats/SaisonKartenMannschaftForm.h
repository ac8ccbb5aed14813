#pragma once
// The window "Saison Karten Überblick pro Mannschaft" (Statistiken > Saisonstatistik > Karten >
// Überblick pro Mannschaft): every club of the open season with its yellow, yellow-red and red
// cards and its fair-play points, the season's totals, the legend of the fair-play points and
// the note on the promotion and relegation round or on the penalty points of sports-court
// rulings; five sorts; "&Spielerkader" (also a double click) opens the chosen club's squad
// (the window service Spielerkader, the club fixed). It computes whenever it becomes active,
// with the league context pushed until it closes.

#include <QPixmap>
#include <array>

#include "seasonstats/SaisonKartenMannschaft.h"
#include "seasonstats/TStatistikAnsicht.h"

class QGroupBox;
class QLabel;
class QPushButton;

class TSaisonKartenMannschaftUeberblick : public TStatistikAnsichtMit<SaisonKartenMannschaft> {
    Q_OBJECT

public:
    explicit TSaisonKartenMannschaftUeberblick(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void RadioGroup1Click() override;

private:
    void SpielerkaderButtonClick();

    std::array<QPixmap, 4> kopfBilder_;
    std::array<QLabel*, 3> summen_{};
    QGroupBox* infoGruppe_;
    QLabel* info_;
    QPushButton* spielerkader_;
};
