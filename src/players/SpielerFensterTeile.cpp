/*
 * Shows a player's picture in a label, which is hidden first so that every early return leaves it
 * hidden.
 */
#include "players/SpielerFensterTeile.h"

#include <QLabel>
#include <QPixmap>

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/TLigaControl.h"
#include "platform/Schriftmass.h"

void ZeigeSpielerbild(QLabel* label, const QString& bild, double zeilen) {
    label->hide();
    if (LigaControl.SpielerBilderPfad.trimmed().isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(LigaControl.SpielerBilderPfad, bild.trimmed());
    if (datei.isEmpty() || !pfad::istDatei(datei)) return;
    const QPixmap pixmap(datei);
    if (pixmap.isNull()) return;
    // Scaling to a height keeps the aspect ratio, so the width follows from the picture.
    label->setPixmap(pixmap.scaledToHeight(schriftmass::zeilen(label->window(), zeilen), Qt::SmoothTransformation));
    label->show();
}
