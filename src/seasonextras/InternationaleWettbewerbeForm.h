#pragma once
// The window "Teilnahme an den Internationalen Wettbewerben": the open season's participations
// in the European competitions, with adding, changing and deleting. The store UEFA_Wettbewerb
// lives while the window is open.

#include <QDialog>
#include <QPixmap>
#include <vector>

class Listenfenster;

class TInternationaleWettbewerbe : public QDialog {
    Q_OBJECT

public:
    explicit TInternationaleWettbewerbe(QWidget* eltern = nullptr);
    ~TInternationaleWettbewerbe() override;

private:
    void FormActivate();
    void SetzeTabellenkopf();
    void LadeWappen();
    void HinzufuegenButtonClick();
    void AendernButtonClick(int zeile);
    void LoeschenButtonClick(int zeile);

    std::vector<QPixmap> Wappenbilder;  // per participation, from 0
    QPixmap Siegerpokal;
    Listenfenster* liste_;
};
