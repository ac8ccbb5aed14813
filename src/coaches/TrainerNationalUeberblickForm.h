#pragma once
// The window "Überblick der Trainer Nationalitäten": the coaches of the league's coach file per
// nationality (TrainerNationalUeberblick), sorted by country name or by count. "&Detail" (or a
// double click) opens the coach database limited to the selected nationality, "&Drucken" prints
// the overview through the shared nationality printout or writes it as a text file. The window
// has no help button; F1 opens the coach database's page.

#include "coaches/TrainerNationalUeberblick.h"
#include "players/NationenUeberblickFenster.h"

class TTrainerNationalUeberblick : public NationenUeberblickFenster {
    Q_OBJECT

public:
    explicit TTrainerNationalUeberblick(QWidget* eltern = nullptr);

    const TrainerNationalUeberblick& Ueberblick() const { return ueberblick_; }

    static constexpr int HilfeKontext = 7020;

protected:
    const NationenZeilen& Zeilen() const override { return ueberblick_; }
    void Lies() override;
    void Sortiere(int art) override { ueberblick_.Sortiere(static_cast<TrainerNationalUeberblick::Sortierung>(art)); }
    QStringList Zellen(int k) const override { return ueberblick_.Zellen(k); }
    QString GruppenTitel() const override { return ueberblick_.GruppenTitel(); }
    bool DetailMoeglich() const override;
    void DetailButtonClick() override;
    void DruckenButtonClick() override;

private:
    TrainerNationalUeberblick ueberblick_;
};
