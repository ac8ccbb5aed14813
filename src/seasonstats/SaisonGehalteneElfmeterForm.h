#pragma once
// The window "Gehaltene Elfmeter Überblick": the penalties one goalkeeper saved in the whole
// open season, one row per match in match order. It lists them once it is on screen and afresh
// whenever it becomes active again (when the match view closes); "Spiel &Info" (also a double click) opens the chosen
// match (the window service SpielAnsicht).

#include <QDialog>

#include "platform/ErstesZeigen.h"
#include "seasonstats/SaisonGehalteneElfmeter.h"

class Ansichtskopf;
class QGroupBox;
class QPushButton;
class TMyStringGrid;

class TSaisonGehalteneElfmeterUeberblick : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonGehalteneElfmeterUeberblick(QWidget* eltern = nullptr);

    // The goalkeeper; set before the window is shown.
    void SetzeTorhueter(const TTorhueterSatz& torhueter) { liste_.SetzeTorhueter(torhueter); }
    const SaisonGehalteneElfmeter& Liste() const { return liste_; }

private:
    void FormActivate();
    void SpielInfoButtonClick();

    SaisonGehalteneElfmeter liste_;
    bool rechnet_ = false;
    Ansichtskopf* kopf_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QPushButton* spielInfo_;
};
