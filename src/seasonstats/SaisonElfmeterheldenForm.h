#pragma once
// The window "Die Elfmeterhelden der Saison": the goalkeepers of the open season ranked by the
// penalties they saved up to a matchday, with their clubs and the chosen goalkeeper's picture.
// It is opened for the season's current matchday (Statistiken > Saisonstatistik > Elfmeter >
// "Die Elfmeterhelden") or for the matchday the matchday page shows ("&Geh. Elfmeter"): the
// window service SaisonElfmeterhelden. It computes whenever it becomes active and works on the
// open season alone. "Spieler &Info" (also a double click) lists the chosen goalkeeper's saves
// (TSaisonGehalteneElfmeterUeberblick).

#include "seasonstats/SaisonElfmeterhelden.h"
#include "seasonstats/SpielerAuswahl.h"
#include "seasonstats/TStatistikAnsicht.h"

class QLabel;
class QPushButton;

class TSaisonElfmeterhelden : public TStatistikAnsicht {
    Q_OBJECT

public:
    explicit TSaisonElfmeterhelden(QWidget* eltern = nullptr);

    // The last matchday counted; set before the window is shown.
    void SetzeSpieltag(std::uint8_t spieltag);

    const SaisonElfmeterhelden& Statistik() const { return statistik_; }

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    int SchreibeTextExport() override { return statistik_.SchreibeTextExport(); }

private:
    void ZeigeSpielerBild();
    void SpielerInfoButtonClick();

    SaisonElfmeterhelden statistik_;
    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    SpielerBildPanel* bildPanel_;
    QPushButton* info_;
};
