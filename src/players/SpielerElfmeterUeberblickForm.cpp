/*
 * Sets up the shared player event window for penalties; the constructor adds no further steps.
 */
#include "players/SpielerElfmeterUeberblickForm.h"

#include "platform/Hilfe.h"

TSpielerElfmeterUeberblick::TSpielerElfmeterUeberblick(QWidget* eltern)
    : SpielerEreignisFenster(eltern, SpielerEreignisArt::Elfmeter, QStringLiteral("SpielerElfmeterUeberblick"),
                             hilfe::SpielerElfmeterUeberblick, 1000) {}
