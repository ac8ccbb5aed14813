#pragma once
// The window "Spieler Elfmeter Überblick" (service SpielerElfmeter): the matches in which one
// player converted or missed penalties, with their icons, the counts and the legend.

#include "players/SpielerEreignisUeberblickForm.h"
#include "shell/dienste/SpielerDienste.h"

class TSpielerElfmeterUeberblick : public SpielerEreignisFenster<SpielerElfmeterAufruf> {
    Q_OBJECT

public:
    explicit TSpielerElfmeterUeberblick(QWidget* eltern = nullptr);
};
