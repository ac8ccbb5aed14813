#pragma once
// The window "Sieges- und Niederlagenserien in der Liga" (Statistiken > Ligastatistik): the
// longest runs of wins (or defeats) of every club over all seasons of the league family
// (LigaSiegesserien), across season boundaries or within a season, one grid line per match.
// "Spiel &Info" (also a double click) opens the selected match in its own season and league
// (the window service SpielAnsicht); the printout and the text file. It computes whenever it
// becomes active and on each click of a choice, with the league context pushed until it closes.

#include "history/LigaSiegesserien.h"
#include "history/SerienAnsicht.h"

class TLigaSiegesserien : public TSerienAnsicht<LigaSiegesserien, 27> {
    Q_OBJECT

public:
    explicit TLigaSiegesserien(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
};
