#pragma once
// The window "Die längsten Trainer Amtszeiten ": the 50 longest terms of coaches in the coach
// files of all leagues, or only those found in the open league's coach file. The terms are
// computed once, right after the window is first shown, with the waiting note in place; the
// choice then only rebuilds the list. From a row it opens the coach's information page (in the
// term's league) and his history; "&Drucken" prints or writes the list.

#include "coaches/TrainerLaengsteAmtszeit.h"
#include "coaches/TrainerListenFenster.h"

class RadioGruppe;

class TTrainerLaengsteAmtszeit : public TrainerLigenFenster<TAmtszeitEintrag> {
    Q_OBJECT

public:
    explicit TTrainerLaengsteAmtszeit(QWidget* eltern = nullptr);

    const TrainerLaengsteAmtszeit& Amtszeiten() const { return amtszeiten_; }
    // Whether the terms have been computed (once, after the window is first shown).
    bool Ermittelt() const { return ermittelt_; }

    static constexpr int HilfeKontext = 7080;

protected:
    int Anzahl() const override { return static_cast<int>(amtszeiten_.Gezeigte().size()); }
    TAmtszeitEintrag HoleZeile(int r) const override { return amtszeiten_.HoleZeile(r); }
    void DruckenButtonClick() override;

private:
    void Berechne();
    void RadioGroup1Click();
    void FuelleTabelle();

    TrainerLaengsteAmtszeit amtszeiten_;
    bool ermittelt_ = false;

    RadioGruppe* wahl_;
    QLabel* warten_;
    QLabel* keine_;
};
