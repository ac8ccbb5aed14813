#pragma once
// The window "Spieler aus einer anderen Liga übernehmen": takes single players of the player
// database of another league that keeps its own files into a club's squad of the open season.
// The user chooses the club and the league, types the beginning of a name, drags found players
// onto the squad list and squad entries onto "Löschen", and saves: the players are taken into
// the open league's player database and the squad file is written. The open season's context
// stays pushed from creation to closing.
//
// Openers set, before showing it: nothing (the main menu), the club (the squad tool window,
// which is then the owner), or the club, the league and a name (the global player search).

#include <QDialog>
#include <cstdint>
#include <memory>

#include "players/SpielerkaderAndereLiga.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class Ansichtskopf;
class KontextWache;

class TSpielerkaderAndereLiga : public QDialog {
    Q_OBJECT

public:
    explicit TSpielerkaderAndereLiga(QWidget* eltern = nullptr);
    ~TSpielerkaderAndereLiga() override;

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    void SetzeVorgabeLiga(const QString& liga) { vorgabeLiga_ = liga; }
    void SetzeVorgabeName(const QString& name) { vorgabeName_ = name; }
    const SpielerkaderAndereLigaLogik& Logik() const { return *logik_; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void ComboBox2Click();
    void Edit1Change(const QString& text);
    void ZeigeWappen();
    void ZeigeListen(bool sichtbar);
    void ZeigeKaderliste();
    void Hinzufuegen();
    void Entfernen();
    void SpeichernButtonClick();
    void SpielerHistorieButtonClick();
    void FrageSpeichern();
    enum class Ausgang { Gespeichert, Abgelehnt, Fehler };
    Ausgang Speichere();

    std::unique_ptr<KontextWache> wache_;
    std::unique_ptr<SpielerkaderAndereLigaLogik> logik_;
    std::uint16_t vereinsNummer_ = 0;
    QString vorgabeLiga_;
    QString vorgabeName_;
    bool vorgegeben_ = false;
    bool aktiviert_ = false;

    Ansichtskopf* kopf_;
    QComboBox* verein_;
    QComboBox* liga_;
    QLabel* wappen_;
    QLabel* sucheTitel_;
    QLabel* kaderTitel_;
    QLineEdit* suchfeld_;
    QListWidget* treffer_;
    QListWidget* kader_;
    QPushButton* loeschen_;
    QPushButton* speichern_;
    QPushButton* historie_;
};
