#pragma once
// The window "Spieler aus Spielerdatenbank": builds a club's squad of the open season from the
// league's player database. The user chooses the club (or gets it preset), types the beginning
// of a name, drags players from the database list onto the squad list and squad players onto
// "Löschen", and saves. Nothing is written before "Speichern" or a Yes to the question that
// comes when the club changes or the window closes with unsaved changes.
//
// Openers set, before showing it: nothing (the main menu and its tool button), the club (the
// squad tool window), or the club and a search text (the global player search).

#include <QDialog>
#include <cstdint>

#include "players/SpielerNamenSuche.h"
#include "players/SpielerkaderDatenbank.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Ansichtskopf;

class TSpielerkaderDatenbank : public QDialog {
    Q_OBJECT

public:
    explicit TSpielerkaderDatenbank(QWidget* eltern = nullptr);

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    void SetzeSuchtext(const QString& text) { suchtext_ = text; }

    const SpielerkaderDatenbankLogik& Logik() const { return logik_; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void ZeigeWappen();
    void ZeigeKader();
    void ZeigeKaderListe();
    void Edit1Change(const QString& text);
    void Hinzufuegen();
    void Entfernen();
    void SpeichernButtonClick();
    void SpielerHistorieButtonClick();
    // Saves after the question; false when nothing was written (a refusal or a file error).
    bool Speichere();
    void ZeigeListen(bool sichtbar);

    std::uint16_t vereinsNummer_ = 0;
    QString suchtext_;
    bool vorgegeben_ = false;
    bool aktiviert_ = false;
    SpielerkaderDatenbankLogik logik_;
    SpielerNamenSuche suche_;
    QListWidget* letzteListe_ = nullptr;

    Ansichtskopf* kopf_;
    QComboBox* verein_;
    QLabel* wappen_;
    QLabel* kaderTitel_;
    QLabel* sucheTitel_;
    QLineEdit* suchfeld_;
    QListWidget* datenbank_;
    QListWidget* kader_;
    QPushButton* loeschen_;
    QPushButton* speichern_;
    QPushButton* historie_;
};
