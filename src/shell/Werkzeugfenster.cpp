/*
 * Builds a dialog with one horizontal row of icon buttons for derived windows to fill. Each
 * NeuerKnopf call enters its button in both the layout and the key navigation, SchliesseReihe then
 * ends the row, and the first showEvent hands over to the derived FormActivate.
 */
#include "shell/Werkzeugfenster.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include "platform/Fensterplatz.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Tastenwahl.h"
#include "platform/WahlKnopf.h"

TWerkzeugfenster::TWerkzeugfenster(QWidget* eltern, const QString& objektName, const QString& titel,
                                   int hilfeKontext)
    : QDialog(eltern), hilfeKontext_(hilfeKontext), wahl_(new Tastenwahl(this)), reihe_(new QHBoxLayout(this)) {
    setObjectName(objektName);
    setWindowTitle(titel);
}

void TWerkzeugfenster::showEvent(QShowEvent* ereignis) {
    if (!aktiviert_) {
        // Set before the call, so that a show event arising inside FormActivate does not run it a
        // second time.
        aktiviert_ = true;
        FormActivate();
    }
    QDialog::showEvent(ereignis);
}

QToolButton* TWerkzeugfenster::NeuerKnopf(const char* name, const QIcon& bild, const QString& hinweis) {
    auto* k = new WahlKnopf(this);
    k->setObjectName(QString::fromLatin1(name));
    k->setIcon(bild);
    k->setIconSize(QSize(32, 32));
    k->setToolTip(hinweis);
    k->setAccessibleName(hinweis);
    k->setAutoRaise(true);
    k->setMinimumSize(schriftmass::zeilen(k, 2.6), schriftmass::zeilen(k, 2.6));
    reihe_->addWidget(k);
    // The counter rises after use: the first button gets 0, the second 1, the same order as in the
    // layout.
    wahl_->fuegeHinzu(k, 0, knoepfe_++);
    return k;
}

void TWerkzeugfenster::SchliesseReihe() {
    // The stretch takes the spare width and keeps the buttons at the left; a button added later
    // would stand beyond it.
    reihe_->addStretch(1);
    setMinimumWidth(schriftmass::titelBreite(this));
    Knopfleiste::hilfeTaste(this, hilfeKontext_);
}

const QAbstractButton* TWerkzeugfenster::Ausloeser() const {
    const QWidget* besitzer = parentWidget();
    // A widget remembers its focused child even while another window is active, so the opener's
    // button is still found here.
    const auto* knopf = besitzer ? qobject_cast<const QAbstractButton*>(besitzer->focusWidget()) : nullptr;
    return knopf && knopf->isVisible() ? knopf : nullptr;
}

void TWerkzeugfenster::Platziere(std::function<QPoint(const QSize& mitRahmen)> ecke) {
    fensterplatz::SetzeRegel(this, std::move(ecke));
}
