#pragma once
// The substitution dialog of the match-detail editor ("Auswechslung " and the club): the editor
// has fixed the player going off; the user picks the player coming on and the minute. The
// editor reads `Ergebnis` ("OK", "Löschen", empty after "&Abbruch") and the values back.

#include <QDialog>
#include <cstdint>

#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/SpielerListe.h"
#include "platform/ErstesZeigen.h"
#include "shell/KaderBesitzer.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RadioGruppe;

class TSpielpaarungAuswechslung : public ErstesZeigen<QDialog>, public KaderBesitzer {
    Q_OBJECT

public:
    explicit TSpielpaarungAuswechslung(TDetailpuffer& puffer, QWidget* eltern = nullptr);

    QString SpielDatum;  // "JJJJMMTT"
    std::uint16_t VereinsNummer = 0;
    std::uint8_t Seite = 1;
    std::uint8_t Sortierung = 0;
    std::uint16_t AusgewechselterSpieler = 0;
    std::uint16_t EingewechselterSpieler = 0;
    std::uint8_t Minute = 0;
    std::uint8_t RueckenNummer = 0;
    QString Vorname;
    QString AnzeigeName;
    QString Ergebnis;
    bool KaderGeaendert = false;

    // The values for the editor's substitution.
    TWechselEingabe Eingabe() const;

    void LadeSpielerkader();
    // After an editor of the squad tool window, saved or cancelled: the squad read again.
    void LadeKaderNeu(bool geaendert) override;

private:
    void FormActivate();
    void ListBox1Click();
    void OkButtonClick();
    void LoeschenButtonClick();
    void NeuerSpielerButtonClick();
    void RadioGroupSort1Click();
    void setzeSpieler(const TSpielerListenEintrag& e);

    TDetailpuffer& puffer_;
    TSpielerListe liste_;

    QLabel* ausLabel_;
    QLabel* einLabel_;
    QListWidget* liste1_;
    RadioGruppe* sortierung_;
    QLineEdit* minute_;
    QPushButton* ok_;
    QPushButton* neuerSpieler_;
};
