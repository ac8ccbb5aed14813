#pragma once
// The personal fields of a coach in both coach editors: status, surname, first name,
// nickname, the birth date button, nationality, the picture name with "Aus&wahl" and its
// preview, the separate-store box and the remark. The editors name the edits from Edit1 (new
// coach) or Edit2 (coach change, whose Edit1 is the search) and give the box its caption.
// Enter moves to the next field (not in the remark).

#include <QString>
#include <QWidget>
#include <optional>

#include "coaches/TrainerPersonendaten.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QPushButton;

class TrainerPersonFelder : public QWidget {
    Q_OBJECT

public:
    struct Art {
        int ersteEditNummer = 1;  // the surname's edit is "Edit<n>", then first name, nickname, picture
        QString separatText;      // caption of CheckBox1
    };

    TrainerPersonFelder(QWidget* eltern, const Art& art);

    // The input, the texts trimmed (and written back) but the remark.
    TTrainerEingaben Eingaben();
    // The input once its checks pass; a refused input shows its error and focuses its field.
    std::optional<TTrainerEingaben> GepruefteEingaben();
    void Zeige(const TTrainerEingaben& e);
    // The coach's name as his dialogs are headed with (TrainerAnzeigename).
    QString Anzeigename() const;
    // Everything emptied: "Aktiv", no nationality, "Datum", the box unchecked.
    void Leere();

    QLineEdit* nachname() const { return nachname_; }
    QComboBox* status() const { return status_; }
    QComboBox* nationalitaet() const { return nationalitaet_; }

    // Shows the picture of the name in the coach picture directory, or hides the preview.
    void ZeigeBild();

private:
    void RadioButton1Click();
    void AuswahlButtonClick();

    QComboBox* status_;
    QLineEdit* nachname_;
    QLineEdit* vorname_;
    QLineEdit* spitzname_;
    QRadioButton* geburtsdatum_;
    QComboBox* nationalitaet_;
    QLineEdit* bild_;
    QPushButton* auswahl_;
    QCheckBox* separat_;
    QPlainTextEdit* bemerkung_;
    QLabel* vorschau_;
};
