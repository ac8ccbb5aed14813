#include "players/SpielerElfmeterUeberblickForm.h"

#include "platform/Hilfe.h"

TSpielerElfmeterUeberblick::TSpielerElfmeterUeberblick(QWidget* eltern)
    : TSpielerEreignisUeberblick(eltern, SpielerEreignisArt::Elfmeter, QStringLiteral("SpielerElfmeterUeberblick"),
                                 hilfe::SpielerElfmeterUeberblick, 1000) {}

void TSpielerElfmeterUeberblick::SetzeSpieler(const SpielerElfmeterAufruf& aufruf) {
    SetzeScan(SpielerEreignisScan::Von(aufruf));
}
