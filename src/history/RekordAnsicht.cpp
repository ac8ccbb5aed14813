/*
 * Frames the windows that list matches and ties their info button to the match of the current grid
 * row. `SpielInfoAnfuegen` has to run before the other methods use the button, whose pointer is
 * null until then.
 */
#include "history/RekordAnsicht.h"

#include <QPushButton>

#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"

namespace {

TStatistikAnsicht::Aufbau MitLigaKopf(TStatistikAnsicht::Aufbau aufbau) {
    aufbau.kontext = true;
    aufbau.kopfName = QStringLiteral("LabelLiga");
    aufbau.kopf = TStatistikAnsicht::Kopf::Familie;
    return aufbau;
}

}  // namespace

TRekordAnsicht::TRekordAnsicht(Aufbau aufbau, QWidget* eltern)
    : TVereinsAnsicht(MitLigaKopf(std::move(aufbau)), eltern) {}

void TRekordAnsicht::SpielInfoAnfuegen() {
    spielInfo_ = ZeilenKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"),
                             [this] { SpielInfoButtonClick(); });
}

void TRekordAnsicht::SperreSpielInfo() { spielInfo_->setEnabled(false); }

void TRekordAnsicht::ZeigeSpiele(const std::vector<QStringList>& zellen, const QString& leer) {
    // Disabled first, so the early return for an empty list leaves it that way.
    spielInfo_->setEnabled(false);
    if (zellen.empty()) {
        ZeigeKeineDaten(leer);
        return;
    }
    ZeigeZeilen(zellen);
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
}

void TRekordAnsicht::SpielInfoButtonClick() {
    const std::optional<TGelistetesSpiel> spiel = SpielDerZeile(Grid()->Row());
    // Checked again here because a double click on a row arrives without passing the button's
    // enabled state.
    if (!spiel || !Befehlsregister().hatSpielAnsicht()) return;
    OeffneGelistetesSpiel(this, spiel->LigaExt, spiel->Saison, spiel->Spieltag, spiel->SpielNummer);
}
