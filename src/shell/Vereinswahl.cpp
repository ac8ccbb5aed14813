/*
 * Creates a club selection box with its crest label and shows club crests of the open season in
 * such labels. Both ZeigeVereinsWappen variants get the picture from vereinsWappen and differ only
 * in scaling, while ZeigeSaisonWappen joins the path itself and scales by height alone.
 */
#include "shell/Vereinswahl.h"

#include <QComboBox>
#include <QLabel>
#include <QPixmap>
#include <optional>

#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/Schriftmass.h"

// Both widgets belong to `eltern`. A size of 0 or less in `art` leaves the box at its default, and
// the label stays hidden until a crest is shown.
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
    const QString datei = WappenDatei(LigaControl.Saison.str(), verein, LigaControl.LigaName.str());
    const QPixmap bild = datei.isEmpty() ? QPixmap() : QPixmap(WappenPfad + datei);
    // A picture that could not be loaded is set unscaled, which empties the label; `zeilen` of 0
    // or less keeps the original size.
    wappen->setPixmap(bild.isNull() || zeilen <= 0
                          ? bild
                          : bild.scaledToHeight(schriftmass::zeilen(wappen, zeilen), Qt::SmoothTransformation));
    wappen->setVisible(!bild.isNull());
}

namespace {

// The club's crest of the open season, its file found in any letter case of its name; none when
// the club has none or its file cannot be read.
std::optional<QPixmap> vereinsWappen(std::uint16_t verein) {
    if (verein == 0) return std::nullopt;
    const QString name = WappenDatei(LigaControl.Saison.str(), verein, LigaControl.LigaName.str());
    if (name.isEmpty()) return std::nullopt;
    const QString datei = pfad::datei(WappenPfad, name);
    QPixmap bild(datei);
    if (!pfad::istDatei(datei) || bild.isNull()) return std::nullopt;
    return bild;
}

}  // namespace

void ZeigeVereinsWappen(QLabel* wappen, std::uint16_t verein) {
    // Hidden first, so that a club without a crest does not leave the previous one visible.
    wappen->hide();
    const std::optional<QPixmap> bild = vereinsWappen(verein);
    if (!bild) return;
    wappen->setPixmap(*bild);
    wappen->show();
}

void ZeigeVereinsWappen(QLabel* wappen, std::uint16_t verein, int zeichen, int zeilen) {
    wappen->hide();
    const std::optional<QPixmap> bild = vereinsWappen(verein);
    if (!bild) return;
    // The two sizes form a box that the crest must fit into undistorted: 200 by 100 pixels in a
    // box of 50 by 50 become 50 by 25.
    wappen->setPixmap(bild->scaled(schriftmass::zeichen(wappen, zeichen), schriftmass::zeilen(wappen, zeilen),
                                   Qt::KeepAspectRatio, Qt::SmoothTransformation));
    wappen->show();
}
