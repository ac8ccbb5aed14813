#pragma once
// The window "Die meisten Eigentore" (Statistiken > Spielerstatistik): the players with the most
// own goals in the league family, the selected player's picture, the ball for players who still
// play, the player's own goals season by season ("&Eigentore", also a double click: the window
// service SpielerEigentore) and his history, printing the list (the record list's printout in its
// own-goal mode) or writing it as a text file. It computes once, a moment after it is shown,
// behind its waiting text, with the league context pushed only while it computes. "&Zurück" is
// enabled once a list is shown; without one the window closes with Escape or its close box.

#include "history/AllzeitAnsicht.h"
#include "history/LigaMeistenEigentore.h"

class TLigaMeistenEigentore : public TAllzeitAnsichtMit<LigaMeistenEigentore> {
    Q_OBJECT

public:
    explicit TLigaMeistenEigentore(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
};
