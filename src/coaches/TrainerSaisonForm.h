#pragma once
// The window "Alle Trainer einer Saison": every term of a coach at a club of the open season,
// sorted by club or by the coach's name ("Sortieren nach ..."), printable and written as a text
// file ("&Drucken").

#include "coaches/TrainerSaison.h"
#include "coaches/TrainerSaisonAnsicht.h"

class RadioGruppe;

class TTrainerSaison : public TrainerSaisonFenster<TrainerSaison> {
    Q_OBJECT

public:
    explicit TTrainerSaison(QWidget* eltern = nullptr);

    static constexpr int HilfeKontext = 7120;

protected:
    void Ermittle() override;
    void DruckenButtonClick() override;

private:
    void RadioGroupSortClick();

    RadioGruppe* sortierung_;
};
