#include "shell/Vereinswahl.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>

#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Schriftmass.h"

std::pair<QComboBox*, QLabel*> Vereinswahl(QWidget* eltern, const VereinswahlArt& art) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(QStringLiteral("ComboBox1"));
    if (art.inhaltZeichen > 0) liste->setMinimumContentsLength(art.inhaltZeichen);
    if (art.breiteZeichen > 0) liste->setMinimumWidth(schriftmass::zeichen(liste, art.breiteZeichen));
    auto* wappen = new QLabel(eltern);
    wappen->setObjectName(QStringLiteral("WappenImage"));
    wappen->hide();
    return {liste, wappen};
}

void ZeigeSaisonWappen(QLabel* wappen, std::uint16_t verein, double zeilen) {
    const QString datei = WappenDatei(LigaControl.Saison.sv(), verein, LigaControl.LigaName.sv());
    const QPixmap bild = datei.isEmpty() ? QPixmap() : QPixmap(WappenPfad + datei);
    wappen->setPixmap(bild.isNull() || zeilen <= 0
                          ? bild
                          : bild.scaledToHeight(schriftmass::zeilen(wappen, zeilen), Qt::SmoothTransformation));
    wappen->setVisible(!bild.isNull());
}

void ZeigeVereinsWappen(QLabel* wappen, std::uint16_t verein) {
    wappen->hide();
    if (verein == 0) return;
    const QString name = WappenDatei(LigaControl.Saison.sv(), verein, LigaControl.LigaName.sv());
    if (name.isEmpty()) return;
    const QString datei = pfad::datei(WappenPfad, name);
    const QPixmap bild(datei);
    if (!pfad::istDatei(datei) || bild.isNull()) return;
    wappen->setPixmap(bild);
    wappen->show();
}
