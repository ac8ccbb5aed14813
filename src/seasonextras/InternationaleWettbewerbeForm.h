#pragma once
// The window "Teilnahme an den Internationalen Wettbewerben": the open season's participations
// in the European competitions, with adding, changing and deleting. The store UEFA_Wettbewerb
// lives while the window is open.

#include <QDialog>
#include <QPixmap>
#include <vector>

class QPushButton;
class TMyStringGrid;

class TInternationaleWettbewerbe : public QDialog {
    Q_OBJECT

public:
    explicit TInternationaleWettbewerbe(QWidget* eltern = nullptr);
    ~TInternationaleWettbewerbe() override;

protected:
    bool event(QEvent* ereignis) override;

private:
    void FormActivate();
    void SetzeTabellenkopf();
    void LadeWappen();
    void FuelleTabelle();
    void HinzufuegenButtonClick();
    void AendernButtonClick();
    void LoeschenButtonClick();

    int AusgewaehlteZeile = 0;
    std::vector<QPixmap> Wappenbilder;  // per participation, from 0
    QPixmap Siegerpokal;
    TMyStringGrid* grid_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
};
