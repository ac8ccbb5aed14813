#pragma once
// The window "Überblick der Trainer Nationalitäten": the coaches of the league's coach file per
// nationality (TrainerNationalUeberblick), sorted by country name or by count. "&Detail" (or a
// double click) opens the coach database limited to the selected nationality, "&Drucken" prints
// the overview through the shared nationality printout or writes it as a text file. The window
// has no help button; F1 opens the coach database's page.

#include <QDialog>

#include "coaches/TrainerNationalUeberblick.h"

class Ansichtskopf;
class QGroupBox;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TTrainerNationalUeberblick : public QDialog {
    Q_OBJECT

public:
    explicit TTrainerNationalUeberblick(QWidget* eltern = nullptr);
    ~TTrainerNationalUeberblick() override;

    // Row k for the printout; the empty row outside 1..rows.
    TNationenZeile HoleZeile(int k) const { return ueberblick_.HoleZeile(k); }
    const TrainerNationalUeberblick& Ueberblick() const { return ueberblick_; }

    static constexpr int HilfeKontext = 7020;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void RadioGroup1Click(int index);
    void FuelleTabelle();
    void DetailButtonClick();
    void DruckenButtonClick();

    TrainerNationalUeberblick ueberblick_;
    bool aktiviert_ = false;
    int ausgewaehlteZeile_ = 1;

    Ansichtskopf* kopf_;
    RadioGruppe* sortierung_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QPushButton* detail_;
    QPushButton* drucken_;
};
