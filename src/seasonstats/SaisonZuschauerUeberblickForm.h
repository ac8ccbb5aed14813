#pragma once
// The window "Saison Zuschauer Überblick pro Spieltag" (Statistiken > Saisonstatistik >
// Zuschauer > Überblick pro Spieltag): the spectators of every matchday of the open season
// with their total; for the split season 1991/92 the rounds follow as matchdays 23 to 32 with
// a note naming the base league. It computes whenever it becomes active, with the league
// context pushed until it closes; "&Grafik" opens the matchday chart of the spectators.

#include "seasonstats/SaisonZuschauerUeberblick.h"
#include "seasonstats/TStatistikAnsicht.h"

class QGroupBox;
class QLabel;
class RundenHinweisBox;

class TSaisonZuschauerUeberblick : public TStatistikAnsichtMit<SaisonZuschauerUeberblick> {
    Q_OBJECT

public:
    explicit TSaisonZuschauerUeberblick(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void GrafikButtonClick() override;
    bool GrafikVerfuegbar() const override;

private:
    QGroupBox* gesamtGruppe_;
    QLabel* gesamt_;
    RundenHinweisBox* runden_;
};
