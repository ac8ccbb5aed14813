#pragma once
// The goal and caution dialog of the match-detail editor ("Torschützen"): the editor sets the
// caption ("Torschütze " or "Verwarnung " and the club, which chooses goal or caution mode)
// and the values, shows it modally and reads the values back with `Ergebnis` ("OK",
// "Löschen", empty after "&Abbruch"). It reads the editor's working copy (mode, the side's
// line-up and substitutions, the caution rows, the shirt numbers) and never writes it.

#include <QDialog>
#include <cstdint>

#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/SpielerListe.h"
#include "platform/ErstesZeigen.h"
#include "shell/KaderBesitzer.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class RadioGruppe;

class TSpielpaarungTorschVerw : public ErstesZeigen<QDialog>, public KaderBesitzer {
    Q_OBJECT

public:
    explicit TSpielpaarungTorschVerw(TDetailpuffer& puffer, QWidget* eltern = nullptr);

    std::int32_t SpielerNummer = 0;  // -1 the unknown scorer, 0 none
    QString AnzeigeName;
    QString Vorname;
    std::uint8_t RueckenNummer = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Art = 0;
    std::uint8_t AnzahlGelbeKarten = 0;
    std::uint8_t ErgebnisAnzeigen = 1;
    QString Modus = QStringLiteral("Neu");  // "Neu" or "Ändern"
    std::uint16_t VereinsNummer = 0;
    std::uint8_t Seite = 1;
    std::uint8_t Sortierung = 0;
    QString SpielDatum;  // "JJJJMMTT"
    QString Ergebnis;
    bool KaderGeaendert = false;

    // The player, minute and kind of a stored goal or caution row, for a change ("Ändern").
    void SetzeEreignis(const TDetailEreignis& zeile);
    // The values for the editor's goal and caution rows.
    TEreignisEingabe Eingabe() const;

    // Reloads the club's squad and the list (also after the squad tool window, whatever its
    // editors did).
    void LadeSpielerkader();
    // After an editor of the squad tool window, saved or cancelled: the squad read again.
    void LadeKaderNeu(bool geaendert) override;

    bool Torschuetze() const;
    bool Verwarnung() const;

private:
    void FormActivate();
    void ListBox1Click();
    void OkButtonClick();
    void LoeschenButtonClick();
    void SpielerKaderButtonClick();
    void NeuerSpielerButtonClick();
    void RadioGroupSort1Click();
    void zeigeListe();
    void unbekannterTorschuetze();
    void setzeSpieler(const TSpielerListenEintrag& e);
    void zeigeGelbeKarten(int anzahl);

    TDetailpuffer& puffer_;
    TSpielerListe liste_;

    QLabel* spielerCaption_;
    QLabel* nameLabel_;
    QLabel* gelbLabel_;
    QListWidget* liste1_;
    RadioGruppe* sortierung_;
    QLineEdit* minute_;
    QGroupBox* ergebnisGruppe_;
    QCheckBox* ergebnisAnzeigen_;
    QGroupBox* artGruppe_;
    QComboBox* art_;
    QPushButton* ok_;
    QPushButton* loeschen_;
    QPushButton* kader_;
    QPushButton* neuerSpieler_;
};
