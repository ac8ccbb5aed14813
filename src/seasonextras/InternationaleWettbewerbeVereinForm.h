#pragma once
// The window "UEFA Wettbewerb teilnahme eines Vereins": for one club of the open league, every
// participation in the European competitions over all seasons, printed or written as a text file.

#include <QDialog>
#include <vector>

#include "seasonextras/VereinsTeilnahmen.h"

class QComboBox;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TInternationaleWettbewerbeVerein : public QDialog {
    Q_OBJECT

public:
    explicit TInternationaleWettbewerbeVerein(QWidget* eltern = nullptr);

    // Row 1 to the number of rows; an empty row otherwise.
    TVereinsTeilnahme HoleZeile(int n) const;

private:
    void SetzeTabellenkopf();
    void ComboBox1Click();
    void FuelleTabelle();
    void DruckenButtonClick();

    std::vector<TVereinsTeilnahme> teilnahmen_;
    QComboBox* comboBox1_;
    QLabel* wappen_;
    TMyStringGrid* grid_;
    QLabel* labelMsg_;
    QPushButton* drucken_;
};
