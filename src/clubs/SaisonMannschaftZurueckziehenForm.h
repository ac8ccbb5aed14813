#pragma once
// The window "Verein aus der Saison zurückziehen": withdraws an active club from the open
// season, its matches annulled and, on request, its statistics taken off.

#include <QDialog>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class TSaisonMannschaftZurueckziehen : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonMannschaftZurueckziehen(QWidget* eltern = nullptr);

private:
    void FuelleVereinsliste();
    void ComboBox1Click();
    void OkButtonClick();

    QComboBox* vereine_;
    QLabel* wappen_;
    QCheckBox* insolvenz_;
    QCheckBox* statistik_;
    QPushButton* ok_;
    std::uint16_t verein_ = 0;
};
