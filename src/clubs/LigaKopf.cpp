/*
 * Builds both labels as children of the passed widget from the global LigaControl, read once, so
 * the league must be set beforehand; the flag label is returned even when hidden, and the caller
 * places both.
 */
#include "clubs/LigaKopf.h"

#include <QPixmap>

#include "core/Pfade.h"
#include "core/TLigaControl.h"

LigaKopf BaueLigaKopf(QWidget* eltern, const QString& ligaName, const QString& flaggenName) {
    auto* liga = new QLabel(LigaControl.LigaName.q(), eltern);
    liga->setObjectName(ligaName);
    QFont gross = liga->font();
    gross.setPointSizeF(gross.pointSizeF() * 1.4);
    gross.setBold(true);
    liga->setFont(gross);
    auto* flagge = new QLabel(eltern);
    flagge->setObjectName(flaggenName);
    if (LigaControl.FlaggenBitmap == QStringLiteral("NONE")) {
        flagge->hide();
    } else {
        flagge->setPixmap(QPixmap(pfad::finde(LigaControl.FlaggenBitmap)));
    }
    return {liga, flagge};
}
