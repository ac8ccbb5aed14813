#pragma once
// The window "Die höchsten Siege und Niederlagen eines Vereins" (Statistiken > Ligastatistik):
// the highest wins or defeats of the club chosen in its list over all seasons of the league
// family (LigaHoechstenSiege), computed on each choice of a club and of "Die höchsten Siege" /
// "Die höchsten Niederlagen" once a club is chosen. "Spiel &Info" (also a double click) opens
// the selected match in its own season and league (the window service SpielAnsicht); the
// printout and the text file. The league context stays pushed from its first showing until it
// closes.

#include "history/LigaHoechstenSiege.h"
#include "history/RekordAnsicht.h"

class RadioGruppe;

class TLigaHoechstenSiegeVerein : public TRekordAnsichtMit<LigaHoechstenSiege> {
    Q_OBJECT

public:
    explicit TLigaHoechstenSiegeVerein(QWidget* eltern = nullptr);

    static constexpr int SichtbareZeilen = 14;

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;

private:
    RadioGruppe* art_;
};
