#pragma once
// The window "Die höchsten Siege" (Statistiken > Ligastatistik): the most one-sided played
// matches of all seasons of the league family (LigaHoechstenSiege), computed once behind the
// waiting text "Die Statistik wird ermittelt. Bitte warten". "Spiel &Info" (also a double click)
// opens the selected match in its own season and league (the window service SpielAnsicht); the
// printout and the text file. The league context stays pushed until it closes.

#include "history/LigaHoechstenSiege.h"
#include "history/RekordAnsicht.h"

class TLigaHoechstenSiege : public TRekordAnsichtMit<LigaHoechstenSiege> {
    Q_OBJECT

public:
    explicit TLigaHoechstenSiege(QWidget* eltern = nullptr);

    // Grid lines shown before the grid scrolls: the cut keeps one line fewer plus the ties.
    static constexpr int SichtbareZeilen = 20;

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
};
