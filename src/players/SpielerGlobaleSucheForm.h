#pragma once
// The window "Globale Spieler Suche": finds players by name and birth date in the player files
// of every league of the index and lists them sorted by league or by name. From a hit the user
// changes the stored record (in the hit's league), shows the player's history, or takes the
// player into a club's squad of the open season (from the player database when the hit is of
// the open league's family, else from another league).
//
// The squad tool window presets its club with SetzeVereinsNummer before showing it.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "players/SpielerGlobaleSuche.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class RadioGruppe;
class TMyStringGrid;

class TSpielerGlobaleSuche : public QDialog {
    Q_OBJECT

public:
    explicit TSpielerGlobaleSuche(QWidget* eltern = nullptr);

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    std::uint16_t VereinsNummer() const { return vereinsNummer_; }
    const std::vector<TSpielerSuchTreffer>& Treffer() const { return treffer_; }

private:
    void EditNachnameChange();
    void RadioButtonDatumClick();
    void CheckBox1Click();
    void SuchenButtonClick();
    void RadioGroup1Click();
    void ZeigeTreffer();
    void FuelleGitter();
    void ZeigeSpielerbild();
    void AendernButtonClick();
    void SpielerHistorieButtonClick();
    void UebernehmenButtonClick();
    void SchalteAktionen();
    // The hit of the selected row; none without results.
    TSpielerSuchTreffer* GewaehlterTreffer();

    std::uint16_t vereinsNummer_ = 0;
    bool sucheErfolgt_ = false;
    QString gezeigtesBild_;
    std::vector<TSpielerSuchTreffer> treffer_;

    QLineEdit* nachname_;
    QLineEdit* vorname_;
    QRadioButton* datum_;
    QCheckBox* ohneVorname_;
    TMyStringGrid* gitter_;
    QLabel* info_;
    QLabel* bild_;
    RadioGruppe* sortierung_;
    QPushButton* suchen_;
    QPushButton* aendern_;
    QPushButton* uebernehmen_;
    QPushButton* historie_;
};
