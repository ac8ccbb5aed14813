#pragma once
// The windows "Die meisten verwandelten Elfmeter" and "Die meisten verschossenen Elfmeter"
// (Statistiken > Spielerstatistik): the players of the league family with the most converted or
// missed penalties, with penalties in all and the rate, sorted by the choice "Sortiert nach ...",
// the selected player's picture, the ball for players who still play, the player's penalty
// matches ("&Elfmeter", also a double click: the window service SpielerElfmeter) and his
// history ("S. &Historie"). It computes once, a second after it is shown, behind its waiting
// text, with the league context pushed only while it computes. "&Zurück" is enabled once a
// list is shown; without one the window closes with Escape or its close box.

#include "history/AllzeitAnsicht.h"
#include "history/LigaMeistenElfmeter.h"

class TLigaMeistenElfmeter : public TAllzeitAnsichtMit<LigaMeistenElfmeter> {
    Q_OBJECT

public:
    explicit TLigaMeistenElfmeter(QWidget* eltern = nullptr);

    // 1 converted, 2 missed; before the window is shown.
    void SetzeModus(std::uint8_t modus);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
};
