/*
 * Only configures the shared SpielerEreignisFenster base for sendings-off; this class adds no
 * behaviour of its own here.
 */
#include "players/SpielerPlatzverweiseUeberblickForm.h"

#include "platform/Hilfe.h"

TSpielerPlatzverweiseUeberblick::TSpielerPlatzverweiseUeberblick(QWidget* eltern)
    : SpielerEreignisFenster(eltern, SpielerEreignisArt::Platzverweise, QStringLiteral("SpielerPlatzverweiseUeberblick"),
                             hilfe::SpielerPlatzverweiseUeberblick, 1000) {}
