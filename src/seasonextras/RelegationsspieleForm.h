#pragma once
// The window "Eingabe der Relegations Ergebnisse": the relegation and decider matches of the
// open season, two groups (one per pairing) of first leg, second leg and decider, each row with
// date, kick-off, the two participants, the result, "n.V.", "n.E." and the match details.

#include <QDialog>
#include <array>
#include <vector>

#include "seasonextras/Relegationsspiele.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TRelegationsspiele : public QDialog {
    Q_OBJECT

public:
    explicit TRelegationsspiele(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // The controls of match k (1 to 6).
    struct Zeile {
        QRadioButton* datum = nullptr;
        QRadioButton* uhrzeit = nullptr;
        QComboBox* heim = nullptr;
        QComboBox* gast = nullptr;
        QLineEdit* heimTore = nullptr;
        QLineEdit* gastTore = nullptr;
        QCheckBox* verlaengerung = nullptr;
        QCheckBox* elfmeter = nullptr;
        QToolButton* details = nullptr;
    };

    QGroupBox* baueGruppe(int paarung);
    void ZeigePaarungen();
    void ZeigeGespeicherteSpiele();
    void LadeHauptsaetze();
    void ComboBoxChange(int k, bool heimSeite);
    void RadioButtonDatumClick(int k);
    void RadioButtonUhrzeitClick(int k);
    void SpeedButtonClick(int k);
    void SpeichernButtonClick();
    // The rows as the controls show them, and the check of their inputs with the error box.
    bool UebernimmEingaben(int k, RelegationsEingaben& spiele);
    // The stored matches whose clubs are no longer participants and whose rows name none, which
    // the user keeps as stored (asked one by one).
    std::vector<std::uint16_t> UnveraenderteSpiele(const RelegationsBestand& bestand, const RelegationsEingaben& spiele);

    std::vector<TRelegationInfo> paarungen_;
    RelegationsBestand hauptsaetze_;
    std::array<Zeile, AnzahlRelegationsspiele + 1> zeilen_{};
    std::array<QGroupBox*, 2> gruppen_{};
    std::array<QLabel*, 2> fehlerLabels_{};
    QPushButton* speichern_ = nullptr;
};
