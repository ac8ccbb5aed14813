#pragma once
// The window "Saison Elfmeterschützen pro Verein": for the club chosen in its list, every player
// who took a penalty for it in the open season (with its promotion and relegation leagues),
// with penalties in all, converted and missed, the club's crest and the chosen player's picture.
// Opened from the menu with no club chosen, or through the window service
// ElfmeterschuetzenVerein with a club, which is then chosen and locked. It holds the league
// context pushed until it closes and computes on each choice and activation. "Spieler &Info"
// (also a double click) opens the chosen player's season information for the club (the window
// service SpielerSaisonInfo).

#include "seasonstats/SaisonElfmeterschuetzenVerein.h"
#include "seasonstats/SpielerListenAnsicht.h"
#include "seasonstats/VereinsAnsicht.h"

class QPushButton;

class TSaisonElfmeterschuetzenVerein
    : public TSpielerListenAnsicht<SaisonElfmeterschuetzenVerein, TVereinsAnsicht> {
    Q_OBJECT

public:
    explicit TSaisonElfmeterschuetzenVerein(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;

private:
    void SpielerInfoButtonClick();

    QPushButton* info_;
};
