#pragma once
// The window "Neuer Schiedsrichter eingeben": enters new referees into the current league's
// referee file, one after the other, until "Abbrechen" closes it.

#include <QDialog>

#include "referees/SchiedsrichterNeu.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class TSchiedsrichterNeu : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterNeu(QWidget* eltern = nullptr);

    // What the controls hold.
    TSchiedsrichterNeuEingabe Eingabe() const;

private:
    void SpeichernButtonClick();
    void AuswahlButtonClick();
    void RadioButton1Click();
    void ZeigeSchiedsrichterBild();
    void LeereEingaben();

    QComboBox* status_;
    QComboBox* funktion_;
    QCheckBox* titel_;
    QLineEdit* name_;
    QLineEdit* vorname_;
    QRadioButton* geburtsdatum_;
    QLineEdit* wohnort_;
    QLineEdit* verein_;
    QLineEdit* verband_;
    QLineEdit* bild_;
    QPlainTextEdit* bemerkung_;
    QLabel* bildAnzeige_;
};
