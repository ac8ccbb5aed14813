#pragma once
// The window "Die Elfmeterhelden der Saison": the goalkeepers of the open season ranked by the
// penalties they saved up to a matchday, with their clubs and the chosen goalkeeper's picture.
// It is opened for the season's current matchday (Statistiken > Saisonstatistik > Elfmeter >
// "Die Elfmeterhelden") or for the matchday the matchday page shows ("&Geh. Elfmeter"): the
// window service SaisonElfmeterhelden. It computes whenever it becomes active and works on the
// open season alone. "Spieler &Info" (also a double click) lists the chosen goalkeeper's saves
// (TSaisonGehalteneElfmeterUeberblick).

#include "seasonstats/SaisonElfmeterhelden.h"
#include "seasonstats/SpielerListenAnsicht.h"

class QLabel;
class QPushButton;

class TSaisonElfmeterhelden : public TSpielerListenAnsicht<SaisonElfmeterhelden> {
    Q_OBJECT

public:
    explicit TSaisonElfmeterhelden(QWidget* eltern = nullptr);

    // The last matchday counted; set before the window is shown.
    void SetzeSpieltag(std::uint8_t spieltag);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;

private:
    void SpielerInfoButtonClick();

    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    QPushButton* info_;
};
