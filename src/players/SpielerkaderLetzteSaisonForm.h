#pragma once
// The window "Spielerkader aus der letzten Saison  auswählen": builds a club's squad of the open
// season from its squad of the latest earlier season of the open league or of another league
// that keeps its own files. The user chooses the club and the league; the earlier squad is
// listed on the left, the club's squad of the open season on the right; players are dragged
// from left to right and from the squad list onto "Löschen"; "Speichern" writes the squad (and,
// from another league, takes the players into the open league's player database). The open
// season's context stays pushed from creation to closing.
//
// Opened from the squad tool window the club is that window's club, locked, and the earlier
// squad of the open league is searched at once.

#include <QDialog>
#include <cstdint>
#include <memory>

#include "players/SpielerkaderLetzteSaison.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Ansichtskopf;
class KontextWache;
class RadioGruppe;

class TSpielerkaderLetzteSaison : public QDialog {
    Q_OBJECT

public:
    explicit TSpielerkaderLetzteSaison(QWidget* eltern = nullptr);
    ~TSpielerkaderLetzteSaison() override;

    void SetzeVereinsNummer(std::uint16_t verein) { vereinsNummer_ = verein; }
    const SpielerkaderLetzteSaisonLogik& Logik() const { return *logik_; }

    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ComboBox1Click();
    void ComboBox2Click();
    void SortRadioGroup1Click();
    void ZeigeWappen();
    void ZeigeListen(bool sichtbar);
    void ZeigeQuellliste();
    void ZeigeKaderliste();
    void Hinzufuegen();
    void Entfernen();
    void SpeichernButtonClick();
    void SpielerHistorieButtonClick();
    // Asks about unsaved changes; Yes saves.
    void FrageSpeichern(const QString& frage);
    // Saves (with the wait box while it runs) and shows the outcome.
    enum class Ausgang { Gespeichert, Abgelehnt, Fehler };
    Ausgang Speichere(bool warten);

    std::unique_ptr<KontextWache> wache_;
    std::unique_ptr<SpielerkaderLetzteSaisonLogik> logik_;
    std::uint16_t vereinsNummer_ = 0;
    bool aktiviert_ = false;

    Ansichtskopf* kopf_;
    QComboBox* verein_;
    QComboBox* liga_;
    QLabel* wappen_;
    QLabel* quellTitel_;
    QLabel* kaderTitel_;
    QListWidget* quelle_;
    QListWidget* kader_;
    QPushButton* loeschen_;
    RadioGruppe* sortierung_;
    QPushButton* speichern_;
    QPushButton* historie_;
};
