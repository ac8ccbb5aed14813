#pragma once
// The dialog "Sportgericht Entscheidungen hinzufügen": one sports-court ruling of the open
// season is entered, or a stored one changed after SetzeUrteil. In add mode the dialog stays
// open after each ruling; a change closes it.

#include <QDialog>
#include <array>

#include "core/TSportgerichtClass.h"
#include "platform/ErstesZeigen.h"
#include "seasonextras/SportgerichtEingabe.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SpielpaarungsFelder;

class TSaisonSportgerichtAdd : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonSportgerichtAdd(QWidget* eltern = nullptr);

    // Change mode: the ruling to change, shown when the dialog opens.
    void SetzeUrteil(const TUrteil& urteil);

private:
    void FormActivate();
    void CheckBoxClick(QCheckBox* box);
    void RadioButtonLizenzentzugClick();
    void Edit1Change();
    void ComboBox1Change();
    void SpeichernButtonClick();

    void SetzeEingabenZurueck();
    void RichteArtEin(std::uint8_t art);
    void FuelleVereinsliste();
    void FuelleSpielpaarungen();
    void ZeigeUrteil();
    TUrteilEingabe Eingabe() const;
    QWidget* Feld(UrteilFeld feld) const;
    // Stores the ruling (added, or replacing the one at `position`); false when nothing was stored.
    bool Speichere(const TUrteil& urteil, int position);

    TUrteil aendern_{};  // kind 0: add mode
    int position_ = 0;   // change mode: the ruling's place in the store
    std::uint8_t art_ = 0;

    std::array<QCheckBox*, 11> boxen_{};
    QLabel* labelSpieltag_;
    SpielpaarungsFelder* felder_;  // Edit1 and ComboBox1, which lists the clubs for a club's ruling
    QLabel* labelBis_;
    QLineEdit* edit2_;
    QLabel* labelListe_;
    QLabel* labelWerte_;
    QLineEdit* edit3_;
    QLabel* labelDoppelpunkt_;
    QLineEdit* edit4_;
    QLabel* labelMannschaft1_;
    QLabel* labelMannschaft2_;
    QRadioButton* lizenzentzug_;
    QRadioButton* zwangsabstieg_;
    QCheckBox* checkBox1_;
    QCheckBox* checkBox2_;
    QCheckBox* checkBox3_;
    QLabel* labelInfo_;
    QPushButton* speichern_;
};
