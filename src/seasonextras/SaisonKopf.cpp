/*
 * Builds the header row from the values LigaControl holds at the time of the call, so a later
 * change of league or season does not reach it; the labels belong to eltern, the returned layout
 * to whoever installs it.
 */
#include "seasonextras/SaisonKopf.h"

#include <QLabel>
#include <QPixmap>

#include "core/TLigaControl.h"

QHBoxLayout* SaisonKopfzeile(QWidget* eltern) {
    auto* text = new QLabel(LigaControl.LigaName.q() + QStringLiteral(" Saison ") + LigaControl.Saison.q(), eltern);
    text->setObjectName(QStringLiteral("LigaLabel"));
    QFont fett = text->font();
    fett.setBold(true);
    text->setFont(fett);
    auto* flagge = new QLabel(eltern);
    flagge->setObjectName(QStringLiteral("FlaggenImage"));
    if (LigaControl.FlaggenBitmap == QStringLiteral("NONE")) {
        flagge->hide();
    } else {
        flagge->setPixmap(QPixmap(LigaControl.FlaggenBitmap));
    }
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(text, 1);
    zeile->addWidget(flagge);
    return zeile;
}
