/*
 * Shows a player's picture in a panel that is visible only while it holds a loaded picture, and
 * opens his season window through the command registry.
 */
#include "seasonstats/SpielerAuswahl.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <span>

#include "core/BildLookups.h"
#include "core/TLigaControl.h"
#include "core/TSpieler.h"
#include "platform/Schriftmass.h"
#include "shell/BefehlsRegister.h"

SpielerBildPanel::SpielerBildPanel(QWidget* eltern) : QFrame(eltern) {
    setObjectName(QStringLiteral("SpielerPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    bild_ = new QLabel(this);
    bild_->setObjectName(QStringLiteral("SpielerImageFeld"));
    bild_->setScaledContents(true);
    bild_->setFixedSize(schriftmass::zeichen(eltern, 14), schriftmass::zeilen(eltern, 8));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(bild_);
    hide();
}

// Hiding first means that each early return leaves the panel hidden instead of showing the
// previous player's picture.
void SpielerBildPanel::ZeigeBild(const QString& bildName) {
    hide();
    if (LigaControl.SpielerBilderPfad.isEmpty()) return;
    const QString datei = BildDateiJpgOderBmp(LigaControl.SpielerBilderPfad, bildName.trimmed().left(20));
    if (datei.isEmpty()) return;
    const QPixmap bild(datei);
    if (bild.isNull()) return;
    bild_->setPixmap(bild);
    show();
}

// Takes the record by value because SpielerBilderSetzen gets writable access to it; the picture
// name is read from that copy afterwards, and the caller's record stays as it was.
void SpielerBildPanel::ZeigeSpieler(TSpieler satz) {
    hide();
    if (satz.SpielerNummer == 0 || LigaControl.SpielerBilderPfad.isEmpty()) return;
    SpielerBilderSetzen(std::span<TSpieler>(&satz, 1));
    ZeigeBild(satz.Bild.q());
}

// `spieler` must not refer to SpielerPuffer itself, as the buffer is cleared before the record is
// copied into it.
void OeffneSpielerSaisonInfo(QWidget* besitzer, const TSpieler& spieler, std::uint16_t verein) {
    ClearSpielerPuffer();
    SpielerPuffer = spieler;
    Befehlsregister().oeffneSpielerSaisonInfo(besitzer, SpielerAufruf{SpielerPuffer, verein});
}
