#include "players/SpielerPlatzverweiseUeberblickForm.h"

#include "platform/Hilfe.h"

TSpielerPlatzverweiseUeberblick::TSpielerPlatzverweiseUeberblick(QWidget* eltern)
    : TSpielerEreignisUeberblick(eltern, SpielerEreignisArt::Platzverweise, QStringLiteral("SpielerPlatzverweiseUeberblick"),
                                 hilfe::SpielerPlatzverweiseUeberblick, 1000) {}

void TSpielerPlatzverweiseUeberblick::SetzeSpieler(const SpielerPlatzverweiseAufruf& aufruf) {
    SetzeScan(SpielerEreignisScan::Von(aufruf));
}
