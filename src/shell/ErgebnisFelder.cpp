/*
 * Builds the controls for entering a pairing and its goals. A club panel remembers no club number:
 * name and crest are set by separate calls and live only in its two labels, from which the getters
 * read them back. The crest is looked up with the season and league open at the time of the call,
 * so a later change of either needs another call. A goal field filters what is typed and takes
 * some keys for itself before the line edit sees them.
 */
#include "shell/ErgebnisFelder.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRegularExpressionValidator>

#include "core/BildLookups.h"
#include "core/Pfade.h"
#include "core/Programmpfade.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "platform/Schriftmass.h"

VereinsPanel::VereinsPanel(bool wappenRechts, QWidget* eltern) : QFrame(eltern) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("Name"));
    wappen_ = new QLabel(this);
    wappen_->setObjectName(QStringLiteral("Wappen"));
    const int seite = fontMetrics().height() + 6;
    wappen_->setFixedSize(seite, seite);
    wappen_->setScaledContents(true);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(4, 1, 4, 1);
    if (wappenRechts) {
        zeile->addWidget(name_, 1);
        zeile->addWidget(wappen_);
    } else {
        zeile->addWidget(wappen_);
        zeile->addWidget(name_, 1);
    }
    setMinimumWidth(schriftmass::zeichen(this, 24));
}

void VereinsPanel::setzeName(const QString& name) { name_->setText(name); }

QString VereinsPanel::name() const { return name_->text(); }

void VereinsPanel::setzeWappen(std::uint16_t verein) {
    // Clearing first means that each early return below leaves an empty crest instead of the
    // previous club's.
    wappen_->clear();
    if (verein == 0) return;
    const std::string saison = SaisonDaten.Saison.str();
    const std::string liga = LigaControl.LigaName.str();
    const QString datei = WappenDatei(saison, verein, liga);
    if (datei.isEmpty()) return;
    const QString pfad = pfad::datei(WappenKleinPfad, datei);
    if (pfad::istDatei(pfad)) wappen_->setPixmap(LadeTransparentesBitmap(pfad));
}

void VereinsPanel::leere() {
    name_->clear();
    wappen_->clear();
}

bool VereinsPanel::hatWappen() const { return !wappen_->pixmap().isNull(); }

TorFeld::TorFeld(QWidget* eltern) : QLineEdit(eltern) {
    setMaxLength(2);
    // The pattern also matches empty text, so an owner must expect a field without a number.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), this));
    setAlignment(Qt::AlignCenter);
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000")) + 10);
}

void TorFeld::keyPressEvent(QKeyEvent* ereignis) {
    switch (ereignis->key()) {
        case Qt::Key_Return:
        // Enter ends here and stays accepted, so it does not reach the dialog and press its
        // default button.
        case Qt::Key_Enter: focusNextChild(); return;
        case Qt::Key_Up: emit hoch(); return;
        case Qt::Key_Down: emit runter(); return;
        default: QLineEdit::keyPressEvent(ereignis);
    }
}
