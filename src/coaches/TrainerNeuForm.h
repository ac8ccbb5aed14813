#pragma once
// The window "Neue Trainer eingeben": enters new coaches with their stations into the coach
// file of the open league, one after the other; after each save it is emptied for the next
// coach and stays open until the user closes it. Nothing is set before showing it.

#include <QDialog>
#include <vector>

#include "core/TTrainer.h"

class TrainerListenGruppe;
class TrainerPersonFelder;

class TTrainerNeu : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerNeu(QWidget* eltern = nullptr);

    // The stations entered so far, latest start first.
    const std::vector<TTrainerStation>& Stationen() const { return stationen_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void ZeigeStationen();
    void SpeichernButtonClick();
    void LeereFormular();

    std::vector<TTrainerStation> stationen_;
    bool aktiviert_ = false;

    TrainerPersonFelder* person_;
    TrainerListenGruppe* liste_;
};
