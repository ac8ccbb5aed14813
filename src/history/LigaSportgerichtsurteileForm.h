#pragma once
// The window "Liga Überblick der Sportgerichtsurteile" (Statistiken > Ligastatistik): every
// sports-court ruling of every season of the league family (LigaSportgerichtsurteile), read once
// when the window is first shown, sorted by season or by kind of ruling ("Sortiert nach....").
// The printout and the text file.

#include "history/LigaSportgerichtsurteile.h"
#include "seasonstats/TStatistikAnsicht.h"

class TLigaSportsgerichtsurteile : public TStatistikAnsichtMit<LigaSportgerichtsurteile> {
    Q_OBJECT

public:
    explicit TLigaSportsgerichtsurteile(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
};
