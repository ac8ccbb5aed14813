#pragma once
// The window "Saison Karten Überblick pro Spieler": every player who got a card in the open
// season up to a matchday, with his red, yellow-red and yellow cards and those of the matchday
// itself in brackets, his name and club, and the chosen player's picture. It is opened for the
// season's current matchday (Statistiken > Saisonstatistik > Karten > Überblick pro Spieler) or
// for the matchday the matchday page shows ("&Karten"): the window service SaisonKartenSpieler.
// It computes once, a moment after it is shown, behind its waiting text; it leaves the league
// context as it is. "Spieler &Info" (also a double click) opens the chosen player's season
// information (the window service SpielerSaisonInfo).

#include "seasonstats/SaisonKartenSpieler.h"
#include "seasonstats/SpielerListenAnsicht.h"

#include <QPixmap>
#include <array>

class QLabel;
class QPushButton;

class TSaisonKartenSpieler : public TSpielerListenAnsicht<SaisonKartenSpieler> {
    Q_OBJECT

public:
    explicit TSaisonKartenSpieler(QWidget* eltern = nullptr);

    // The matchday the list ends at; set before the window is shown.
    void SetzeSpieltag(std::uint8_t spieltag);

    // The deferred computation, for a caller that does not wait for the timer.
    using TStatistikAnsicht::Timer1Timer;

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void SpielerInfoButtonClick();

    std::array<QPixmap, 3> kopfBilder_;
    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    QLabel* runden_;
    QPushButton* info_;
};
