#pragma once
// The window "Die längsten Trainer Amtszeiten ": the 50 longest terms of coaches in the coach
// files of all leagues, or only those found in the open league's coach file. The terms are
// computed once, right after the window is first shown, with the waiting note in place; the
// choice then only rebuilds the list. From a row it opens the coach's information page (in the
// term's league) and his history; "&Drucken" prints or writes the list.

#include <QDialog>

#include "coaches/TrainerLaengsteAmtszeit.h"

class Ansichtskopf;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TTrainerLaengsteAmtszeit : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerLaengsteAmtszeit(QWidget* eltern = nullptr);
    ~TTrainerLaengsteAmtszeit() override;

    const TrainerLaengsteAmtszeit& Amtszeiten() const { return amtszeiten_; }
    // Whether the terms have been computed (once, after the window is first shown).
    bool Ermittelt() const { return ermittelt_; }
    int GewaehlteZeile() const { return zeile_; }

    static constexpr int HilfeKontext = 7080;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void done(int ergebnis) override;

private:
    void Berechne();
    void RadioGroup1Click();
    void FuelleTabelle();
    void WaehleZeile(int zeile);
    void ZeigeTrainerbild();
    void TrainerInfoButtonClick();
    void TrainerHistorieButtonClick();
    void DruckenButtonClick();

    TrainerLaengsteAmtszeit amtszeiten_;
    bool aktiviert_ = false;
    bool ermittelt_ = false;
    int zeile_ = 0;

    Ansichtskopf* kopf_;
    RadioGruppe* wahl_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QLabel* warten_;
    QLabel* keine_;
    QLabel* bild_;
    QPushButton* info_;
    QPushButton* historie_;
    QPushButton* drucken_;
};
