#pragma once
// The dialog "Sportgericht Entscheidungen": the sports-court rulings of the open season as the
// store holds them in memory, with adding, changing and deleting.

#include <QDialog>

class QGroupBox;
class QPushButton;
class TMyStringGrid;

class TSaisonSportgericht : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonSportgericht(QWidget* eltern = nullptr);

private:
    void RichteUrteilslisteEin();
    void FuelleUrteilsliste();
    void HinzufuegenButtonClick();
    void AendernButtonClick();
    void LoeschenButtonClick();

    int gewaehlt_ = 0;  // the selected row; 0: none
    TMyStringGrid* grid_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
};
