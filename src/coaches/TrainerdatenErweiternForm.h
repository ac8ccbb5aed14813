#pragma once
// The tool window "Neue Trainer": three picture buttons for the ways a coach gets into the
// coach file: entering a new coach, taking one over from another league, searching all
// leagues. Each opens its window over the tool window, which stays open for the next one until
// the user closes it. The two take-over buttons stay disabled while their commands have no
// window. Opened by the match-detail editor and the coach database list, which read their
// coach lists again after it closed; it sits just above the coach database list's button "Neuer
// Trainer" and on the match-detail editor's, over any other owner at the default place.

#include "shell/Werkzeugfenster.h"

class QToolButton;

class TTrainerdatenErweitern : public TWerkzeugfenster {
    Q_OBJECT

public:
    explicit TTrainerdatenErweitern(QWidget* eltern = nullptr);

private:
    void FormActivate() override;
    void PlatziereBeimBesitzer();
    void NeuerTrainerButtonClick();

    QToolButton* neuerTrainer_;
    QToolButton* andereLiga_;
    QToolButton* globaleSuche_;
};
