#pragma once
// The window "Spielerdaten in Spielerdatenbank ändern": searches the league's player database
// by name and changes one stored player record. The search side (left) and the edit side
// (right) take turns: choosing a player switches to editing, saving or cancelling back.
//
// Opened for one player (the global player search, the club player chronicle): the opener has
// made the player's league current, put the player alone into SaisonSpieler[1] and calls
// SetzeEinSpieler(true); the window edits him at once and closes after the save, a refused
// rename or cancel. SaisonSpieler[1] then holds the record as it is stored.

#include <QDialog>
#include <cstdint>

#include "players/SpielerDatenbankAendern.h"
#include "players/SpielerNamenSuche.h"
#include "players/SpielerPersonFelder.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class Auswahlliste;
class QPushButton;

class TSpielerDatenbankAendern : public QDialog {
    Q_OBJECT

public:
    explicit TSpielerDatenbankAendern(QWidget* eltern = nullptr);

    void SetzeEinSpieler(bool einSpieler) { einSpieler_ = einSpieler; }
    // Whether a change was saved.
    bool Gespeichert() const { return gespeichert_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void Edit1Change();
    void AendernButtonClick();
    void HistorieButtonClick();
    void AuswahlButtonClick();
    void ZeigeSpielerbild();
    void SpeichernButtonClick();
    void AbbrechenButtonClick();
    void SchalteBearbeitung(bool an);
    void ZurueckZurSuche();
    void FuelleFelder(const TSpielerAenderung& e);
    TSpielerAenderung Eingaben();

    bool einSpieler_ = false;
    bool aktiviert_ = false;
    bool gespeichert_ = false;
    std::size_t auswahl_ = 0;   // Auswahl: the SaisonSpieler index being changed
    bool bildSeparat_ = false;  // BildSeparat
    SpielerNamenSuche suche_{'S'};

    QLabel* label1_;
    QLabel* labelLiga_;
    QGroupBox* suchSeite_;
    QGroupBox* bearbeitung_;
    QLineEdit* edit1_;
    Auswahlliste* liste_;
    QPushButton* aendern_;
    QPushButton* historie_;
    QPushButton* zurueck_;
    SpielerPersonFelder felder_;
    QLabel* bildVorschau_;
    QLineEdit* imVereinSeit_;
    QComboBox* letzterVerein_;
    QComboBox* position_;
    QLineEdit* spiele_;
    QLineEdit* tore_;
    QPushButton* speichern_;
    QPushButton* abbrechen_;
};
