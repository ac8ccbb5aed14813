#pragma once
// The window "Spieler Eigentore Überblick" (service SpielerEigentore): the matches of one
// player's own goals, a row per own goal with the score it produced.

#include "players/SpielerEreignisUeberblickForm.h"
#include "shell/dienste/SpielerDienste.h"

class TSpielerEigentoreUeberblick : public SpielerEreignisFenster<SpielerEigentoreAufruf> {
    Q_OBJECT

public:
    explicit TSpielerEigentoreUeberblick(QWidget* eltern = nullptr);
};
