#include "history/RekordAnsicht.h"

#include <QComboBox>
#include <QPushButton>

#include "history/RekordAnsichtHilfen.h"
#include "platform/Meldungen.h"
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
    : TStatistikAnsicht(MitLigaKopf(std::move(aufbau)), eltern) {}

void TRekordAnsicht::SpielInfoAnfuegen() {
    spielInfo_ = ZeilenKnopf(QStringLiteral("Spiel &Info"), QStringLiteral("SpielInfoButton"),
                             [this] { SpielInfoButtonClick(); });
}

void TRekordAnsicht::showEvent(QShowEvent* ereignis) {
    if (vereine_ && vereine_->count() == 0) FuelleVereinsliste(vereine_);
    TStatistikAnsicht::showEvent(ereignis);
}

void TRekordAnsicht::SperreSpielInfo() { spielInfo_->setEnabled(false); }

void TRekordAnsicht::ZeigeSpiele(const std::vector<QStringList>& zellen, const QString& leer) {
    spielInfo_->setEnabled(false);
    if (zellen.empty()) {
        ZeigeKeineDaten(leer);
        return;
    }
    ZeigeZeilen(zellen);
    spielInfo_->setEnabled(Befehlsregister().hatSpielAnsicht());
}

void TRekordAnsicht::WaehleVereinIn(QComboBox* vereine, QLabel* wappen, const QString& keinVerein) {
    vereine_ = vereine;
    wappen_ = wappen;
    keinVerein_ = keinVerein;
    connect(vereine_, &QComboBox::activated, this, [this] { ComboBox1Click(); });
}

void TRekordAnsicht::ComboBox1Click() {
    if (vereine_->currentText().isEmpty()) {
        meldung::information(keinVerein_);
        return;
    }
    verein_ = GewaehlterVerein(vereine_->currentText());
    ZeigeWappenDerAuswahl(wappen_, verein_);
    NeuBerechnen();
}

void TRekordAnsicht::SpielInfoButtonClick() {
    const std::optional<TGelistetesSpiel> spiel = SpielDerZeile(Grid()->Row());
    if (!spiel || !Befehlsregister().hatSpielAnsicht()) return;
    OeffneGelistetesSpiel(this, spiel->LigaExt, spiel->Saison, spiel->Spieltag, spiel->SpielNummer);
}
