#pragma once
// The twin windows of the penalties of the open season in match order (Statistiken >
// Saisonstatistik > Elfmeter): "Verwandelte Elfmeter einer Saison" lists every converted
// penalty with the score it made, "Verschossenen Elfmeter einer Saison" every missed one; both
// cover the league with its promotion and relegation leagues of the season. They compute a
// moment after they are shown, behind their waiting text, and hold the league context pushed
// until they close; "&Zurück" waits for the list. "Spiel &Info" (also a double click) opens the
// chosen penalty's match in its own league (the window service SpielAnsicht); "&Drucken"
// prints the landscape report (the dialog's page range applies) or writes the text file.

#include "seasonstats/SaisonElfmeterListe.h"
#include "seasonstats/SpielerListenAnsicht.h"

class QGroupBox;
class QPushButton;

class TSaisonElfmeterListe : public TSpielerListenAnsicht<SaisonElfmeterListe> {
    Q_OBJECT

public:
    // The deferred computation, for a caller that does not wait for the timer.
    using TStatistikAnsicht::Timer1Timer;

protected:
    TSaisonElfmeterListe(SaisonElfmeterListe::Art art, const QString& objektName, int hilfe, QWidget* eltern);

    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void SpielInfoButtonClick();

    QGroupBox* gruppe_;
    QPushButton* info_;
    QPushButton* zurueck_;
};

class TSaisonVerwandelteElfmeter : public TSaisonElfmeterListe {
    Q_OBJECT

public:
    explicit TSaisonVerwandelteElfmeter(QWidget* eltern = nullptr);
};

class TSaisonVerschosseneElfmeter : public TSaisonElfmeterListe {
    Q_OBJECT

public:
    explicit TSaisonVerschosseneElfmeter(QWidget* eltern = nullptr);
};
