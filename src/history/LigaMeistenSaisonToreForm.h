#pragma once
// The window "Vereine mit den meisten Tore pro Saison" (Statistiken > Ligastatistik): for every
// season of the league family the club that scored most goals, its place in the season's table
// and its goals (LigaMeistenSaisonTore), sorted four ways; "&Saison Info" (also a double click)
// opens the club's fixtures of the row's season (the window service MannschaftSpielplan, the
// season loaded in memory while the window stays open); the printout and the text file. It
// computes whenever it becomes active, with the league context pushed until it closes.

#include "history/LigaMeistenSaisonTore.h"
#include "seasonstats/TStatistikAnsicht.h"

class QPushButton;

class TLigaMeistenSaisonTore : public TStatistikAnsichtMit<LigaMeistenSaisonTore> {
    Q_OBJECT

public:
    explicit TLigaMeistenSaisonTore(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;

private:
    void SaisonInfoButtonClick();

    QPushButton* saisonInfo_;
};
