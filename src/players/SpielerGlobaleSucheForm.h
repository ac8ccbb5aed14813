#pragma once
// The window "Globale Spieler Suche": finds players by name and birth date in the player files
// of every league of the index and lists them sorted by league or by name. From a hit the user
// changes the stored record (in the hit's league), shows the player's history, or takes the
// player into a club's squad of the open season (from the player database when the hit is of
// the open league's family, else from another league).
//
// The squad tool window presets its club with SetzeVereinsNummer before showing it.

#include <cstdint>
#include <vector>

#include "players/SpielerGlobaleSuche.h"
#include "shell/PersonenSucheFenster.h"

class QPushButton;
class QRadioButton;

class TSpielerGlobaleSuche : public TPersonenSucheMit<TSpielerSuchTreffer> {
    Q_OBJECT

public:
    explicit TSpielerGlobaleSuche(QWidget* eltern = nullptr);

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    std::uint16_t VereinsNummer() const { return vereinsNummer_; }

private:
    std::vector<TSpielerSuchTreffer> SucheAlle(const TSuchKriterium& name, const TSuchKriterium& vorname,
                                               const Fortschritt& fortschritt) override;
    std::vector<QStringList> Zeilen(bool nachLiga) const override;
    Bild BildDesTreffers(std::size_t treffer) const override;
    bool OhneNamenSuchbar() const override;
    void SchalteAktionen() override;

    void RadioButtonDatumClick();
    void AendernButtonClick();
    void SpielerHistorieButtonClick();
    void UebernehmenButtonClick();

    std::uint16_t vereinsNummer_ = 0;

    QRadioButton* datum_;
    QPushButton* aendern_;
    QPushButton* uebernehmen_;
    QPushButton* historie_;
};
