/*
 * Offers the matchdays as a grid of buttons and closes with the pressed one in
 * `GewaehlterSpieltag`. The constructor builds all the buttons once; each `showEvent` then fits
 * them to the season and to `MaxSpieltag`, so one chooser can serve several showings.
 * `SetzeMaxSpieltag` therefore has to run before the dialog is shown. A click stores its number
 * and accepts the dialog in one step, without a separate OK button.
 */
#include "shell/SelectSpieltagForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/Hilfe.h"
#include "platform/Knopfleiste.h"
#include "platform/Schriftmass.h"
#include "platform/Tastenwahl.h"
#include "platform/WahlKnopf.h"

TSelectSpieltag* SelectSpieltag = nullptr;

namespace {

constexpr int kKnoepfeProZeile = 12;

}  // namespace

TSelectSpieltag::TSelectSpieltag(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("SelectSpieltag"));
    setWindowTitle(QStringLiteral("Auswahl eines Spieltages"));
    ligaLabel_ = new QLabel(this);
    ligaLabel_->setObjectName(QStringLiteral("LigaLabel"));

    auto* gruppe = new QGroupBox(QStringLiteral("Spieltag auswählen"), this);
    auto* raster = new QGridLayout(gruppe);
    raster->setSpacing(2);
    auto* wahl = new Tastenwahl(this);
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const int spieltag = i + 1;
        auto* k = new WahlKnopf(gruppe);
        k->setObjectName(QStringLiteral("SpieltagButton%1").arg(spieltag));
        k->setProperty("tag", spieltag);
        k->setText(QString::number(spieltag));
        k->setAutoRaise(true);
        k->setMinimumSize(schriftmass::zeilen(k, 1.7), schriftmass::zeilen(k, 1.7));
        // Stays disabled until `showEvent` compares the number with `MaxSpieltag`.
        k->setEnabled(false);
        // `spieltag` is captured by value, as the loop variable is gone when the click comes; the
        // number is stored before `accept` so that it is there once the dialog has closed.
        connect(k, &QToolButton::clicked, this, [this, spieltag] {
            GewaehlterSpieltag = static_cast<std::uint8_t>(spieltag);
            accept();
        });
        // Matchday 14 has i = 13 and lands in row 1, column 1, both counted from 0; `Tastenwahl`
        // gets the same position, so the arrow keys follow the visible grid.
        raster->addWidget(k, i / kKnoepfeProZeile, i % kKnoepfeProZeile);
        wahl->fuegeHinzu(k, i / kKnoepfeProZeile, i % kKnoepfeProZeile);
        knoepfe_[std::size_t(i)] = k;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ligaLabel_);
    layout->addWidget(gruppe);
    // The window follows its layout's size hint, so it shrinks when `showEvent` hides buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Knopfleiste::hilfeTaste(this, hilfe::SpieltagAuswahl);
    SelectSpieltag = this;
}

TSelectSpieltag::~TSelectSpieltag() {
    // A chooser created later has taken over the pointer; only the instance it still points to may
    // clear it.
    if (SelectSpieltag == this) SelectSpieltag = nullptr;
}

void TSelectSpieltag::SetzeTitel(const QString& titel) { setWindowTitle(titel); }

void TSelectSpieltag::SetzeMaxSpieltag(std::uint8_t spieltag) { MaxSpieltag = spieltag; }

void TSelectSpieltag::showEvent(QShowEvent* ereignis) {
    GewaehlterSpieltag = 0;
    ligaLabel_->setText(LigaMitSaison());
    for (int i = 0; i < AnzahlKnoepfe; ++i) {
        const int spieltag = i + 1;
        QToolButton* k = knoepfe_[std::size_t(i)];
        k->setVisible(spieltag <= SaisonDaten.AnzahlSpieltage);
        k->setEnabled(spieltag <= MaxSpieltag);
    }
    QDialog::showEvent(ereignis);
    // The current matchday (or the last one that may be chosen) has the focus.
    const int aktuell = std::min<int>(std::min<int>(SaisonDaten.AktuellerSpieltag, MaxSpieltag), SaisonDaten.AnzahlSpieltage);
    // With current matchday 20, `MaxSpieltag` 17 and 34 matchdays, `aktuell` is 17 and button
    // index 16 gets the focus; at 0 no button is focused.
    if (aktuell >= 1) knoepfe_[std::size_t(aktuell - 1)]->setFocus();
}
