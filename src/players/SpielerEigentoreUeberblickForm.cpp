/*
 * Sets up the shared player event window for own goals; the constructor adds no further steps.
 */
#include "players/SpielerEigentoreUeberblickForm.h"

#include "platform/Hilfe.h"

TSpielerEigentoreUeberblick::TSpielerEigentoreUeberblick(QWidget* eltern)
    : SpielerEreignisFenster(eltern, SpielerEreignisArt::Eigentore, QStringLiteral("SpielerEigentoreUeberblick"),
                             hilfe::SpielerEigentoreUeberblick, 100) {}
