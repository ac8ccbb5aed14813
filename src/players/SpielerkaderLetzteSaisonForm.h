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

#include <memory>

#include "players/KaderUebernahmeFenster.h"
#include "players/SpielerkaderLetzteSaison.h"

class TSpielerkaderLetzteSaison : public TKaderUebernahmeLogikFenster {
    Q_OBJECT

public:
    explicit TSpielerkaderLetzteSaison(QWidget* eltern = nullptr);
    ~TSpielerkaderLetzteSaison() override;

    const SpielerkaderLetzteSaisonLogik& Logik() const { return *logik_; }

private:
    KaderUebernahmeLogik& Uebernahme() const override { return *logik_; }
    void FormActivate() override;
    // The removed line alone leaves the list; the others stay as they are.
    void ZeigeNachEntfernen(int zeile) override;
    bool VorDemSchliessen() override;

    void ComboBox1Click();
    void ComboBox2Click();
    void SortRadioGroup1Click();
    void ZeigeQuellliste();
    void SpeichernButtonClick();
    void SpielerHistorieButtonClick();
    // Asks about unsaved changes; Yes saves. The changes count as handled either way.
    void SchliesseAenderungen(const QString& frage);

    std::unique_ptr<SpielerkaderLetzteSaisonLogik> logik_;
};
