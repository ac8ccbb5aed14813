#pragma once
// The window "Schiedsricherdaten ändern": changes referees of the current league's referee
// file. In search mode (the menu and the referee tool window) the user finds a referee by the
// beginning of his name, changes and saves him, and may go on with the next one until
// "Zurück". In one-referee mode (the referee list and the global search hand over the referee)
// the window opens on that referee and closes after saving or "Abbrechen".

#include <QDialog>
#include <array>
#include <memory>

#include "referees/SchiedsrichterAendern.h"
#include "referees/SchiedsrichterNamenssuche.h"

class Ansichtskopf;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class TSchiedsrichterAendern : public QDialog {
    Q_OBJECT

public:
    explicit TSchiedsrichterAendern(QWidget* eltern = nullptr);
    ~TSchiedsrichterAendern() override;

    // One-referee mode for the referee of this record (its referee number and name are used);
    // set before the window is shown.
    void SetzeSchiedsrichterDaten(const TSchiedsrichter& daten);
    bool EinSchiedsrichter() const { return einSchiedsrichter_; }

    // What the edit area holds.
    TSchiedsrichterAenderung Eingabe() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void Edit1Change(const QString& text);
    void FuelleListe();
    void AendernButtonClick();
    void SpeichernButtonClick();
    void AbbrechenButtonClick();
    void AuswahlButtonClick();
    void Edit4Change();
    void SchalteBearbeitung(bool bearbeiten);
    void ZeigeEingabe(const TSchiedsrichterAenderung& e);
    void Fokus(SchiriAenderFeld feld);

    TSchiedsrichter daten_{};
    bool einSchiedsrichter_ = false;
    bool aktiviert_ = false;
    std::unique_ptr<SchiedsrichterNamenssuche> suche_;
    TSchiedsrichterKette kette_;
    int element_ = 0;  // the list element being changed

    Ansichtskopf* kopf_;
    QGroupBox* suchBereich_;
    QLineEdit* suchFeld_;
    QListWidget* liste_;
    QPushButton* aendern_;
    QGroupBox* bearbeitung_;
    QComboBox* status_;
    QComboBox* funktion_;
    QCheckBox* titel_;
    QLineEdit* name_;
    QLineEdit* vorname_;
    QLineEdit* neuerName_;
    QRadioButton* neuerNameAb_;
    QRadioButton* geburtsdatum_;
    QLineEdit* bild_;
    QCheckBox* bildSeparat_;
    QLineEdit* wohnort_;
    QLineEdit* verband_;
    QLineEdit* verein_;
    QLineEdit* neuerWohnort_;
    QLineEdit* neuerVerband_;
    QLineEdit* neuerVerein_;
    QPlainTextEdit* bemerkung_;
    QGroupBox* schiriGruppe_;
    QGroupBox* assistentGruppe_;
    std::array<QLineEdit*, 7> schiriZahlen_{};      // Edit9 to Edit15
    std::array<QLineEdit*, 3> assistentZahlen_{};   // Edit16 to Edit18
    QLabel* bildAnzeige_;
    QPushButton* speichern_;
    QPushButton* abbrechen_;
};
