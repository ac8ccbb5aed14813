#pragma once
// The window "Vereins Erfolgsstatistik": every club of the country's champion league ranked by
// its titles in twelve orders; "Erfolge" opens the titles overview of the selected club;
// printout and text file of the ranking in its current order. It pushes the league context when
// it is created (and may switch to the champion league when the league keeps no champions file)
// and pops it when it closes.

#include <QDialog>
#include <QPixmap>
#include <array>
#include <vector>

#include "clubs/TitelGitter.h"
#include "clubs/Vereinserfolge.h"
#include "platform/ErstesZeigen.h"
#include "shell/KontextFenster.h"

class Ansichtskopf;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TMannschaftErfolgsstatistik : public KontextFenster<ErstesZeigen<QDialog>> {
    Q_OBJECT

public:
    explicit TMannschaftErfolgsstatistik(QWidget* eltern = nullptr);
    ~TMannschaftErfolgsstatistik() override;

    const std::vector<TVereinsTitel>& Zeilen() const { return zeilen_; }
    // Row n (1-based) in the current order; an empty row beyond them.
    TVereinsTitel HoleZeile(int n) const;

private:
    void FormActivate();
    void RichteGitterEin();
    void LadeTitelBilder();
    void RadioGroup1Click();
    void FuelleGitter();
    void ErfolgeButtonClick();
    void DruckenButtonClick();

    std::vector<TVereinsTitel> zeilen_;
    std::vector<QPixmap> wappen_;
    Titelbilder titelBilder_;

    Ansichtskopf* ligaKopf_;
    RadioGruppe* ordnung_;
    TMyStringGrid* kopf_;
    TMyStringGrid* grid_;
    QPushButton* erfolge_;
    QPushButton* drucken_;
};
