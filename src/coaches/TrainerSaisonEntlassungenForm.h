#pragma once
// The window "Trainer Entlassungen und Rücktritte": the terms at clubs of the open season that
// ended inside it with a reason, by the matchday after which the coach left, printable and
// written as a text file ("&Drucken").

#include "coaches/TrainerSaisonAnsicht.h"
#include "coaches/TrainerSaisonEntlassungen.h"

class TTrainerSaisonEntlassungen : public TrainerSaisonFenster<TrainerSaisonEntlassungen> {
    Q_OBJECT

public:
    explicit TTrainerSaisonEntlassungen(QWidget* eltern = nullptr);

    static constexpr int HilfeKontext = 7030;

protected:
    void Ermittle() override;
    void DruckenButtonClick() override;
};
