#pragma once
// The window "Tore im Minutentakt einer Mannschaft": for the club chosen in its list, every
// played match with entered details with the goals scored ("Geschossene Tore") or conceded
// ("Gegentore") in six bands of the playing time as ball pictures, and the season totals per
// band ("Gesamtstatistik"). It holds the league context pushed until it closes and computes on
// each club choice; the mode only refills. "Spiel &Info" (also a double click) opens the
// read-only match view of the selected match in its own league (the window service SpielAnsicht).

#include <QPixmap>
#include <array>

#include "seasonstats/SaisonToreMinutenTakt.h"
#include "seasonstats/VereinsAnsicht.h"

class QLabel;
class QPushButton;

class TSaisonToreMinutenTaktMannschaft : public TStatistikAnsichtMit<SaisonToreMinutenTakt, TVereinsAnsicht> {
    Q_OBJECT

public:
    explicit TSaisonToreMinutenTaktMannschaft(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void RadioGroup1Click() override;

private:
    void SpielInfoButtonClick();

    std::array<QLabel*, 6> summen_{};
    std::array<QPixmap, 3> baelle_;
    QPushButton* spielInfo_;
};
