#pragma once
// The window "Spieler Platzverweise Überblick" (service SpielerPlatzverweise): the matches in
// which one player was sent off, with the red or the yellow-red card.

#include "players/SpielerEreignisUeberblickForm.h"
#include "shell/dienste/SpielerDienste.h"

class TSpielerPlatzverweiseUeberblick : public SpielerEreignisFenster<SpielerPlatzverweiseAufruf> {
    Q_OBJECT

public:
    explicit TSpielerPlatzverweiseUeberblick(QWidget* eltern = nullptr);
};
