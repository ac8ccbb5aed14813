#pragma once
// The window "Saison Zuschauertabelle ": every club of the open season with the average and the
// total of the spectators at its counted home matches, sorted by club, average or total; the
// selected club's crest; "&Detail Info" (also a double click) opens that club's spectators
// (the window service SaisonZuschauerMannschaft). It computes once, a second after it shows
// the waiting text, with the league context pushed only while it computes.

#include "seasonstats/SaisonZuschauerTabelle.h"
#include "seasonstats/TStatistikAnsicht.h"

class QFrame;
class QLabel;
class QPushButton;

class TSaisonZuschauerTabelle : public TStatistikAnsichtMit<SaisonZuschauerTabelle> {
    Q_OBJECT

public:
    explicit TSaisonZuschauerTabelle(QWidget* eltern = nullptr);

    // The deferred computation (Timer1), also for tests that do not wait for it.
    using TStatistikAnsicht::Timer1Timer;

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void RadioGroup1Click() override;

private:
    void ZeigeWappen();
    void DetailInfoButtonClick();

    QLabel* runde_;
    QFrame* wappenPanel_;
    QLabel* wappen_;
    QPushButton* detailInfo_;
};
