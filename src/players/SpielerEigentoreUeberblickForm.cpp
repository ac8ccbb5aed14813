#include "players/SpielerEigentoreUeberblickForm.h"

#include "platform/Hilfe.h"

TSpielerEigentoreUeberblick::TSpielerEigentoreUeberblick(QWidget* eltern)
    : TSpielerEreignisUeberblick(eltern, SpielerEreignisArt::Eigentore, QStringLiteral("SpielerEigentoreUeberblick"),
                                 hilfe::SpielerEigentoreUeberblick, 100) {}

void TSpielerEigentoreUeberblick::SetzeSpieler(const SpielerEigentoreAufruf& aufruf) {
    SetzeScan(SpielerEreignisScan::Von(aufruf));
}
