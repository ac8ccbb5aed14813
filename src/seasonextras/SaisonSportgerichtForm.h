#pragma once
// The dialog "Sportgericht Entscheidungen": the sports-court rulings of the open season as the
// store holds them in memory, with adding, changing and deleting.

#include <QDialog>

class Listenfenster;

class TSaisonSportgericht : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonSportgericht(QWidget* eltern = nullptr);

private:
    void RichteUrteilslisteEin();
    void HinzufuegenButtonClick();
    void AendernButtonClick(int zeile);
    void LoeschenButtonClick(int zeile);

    Listenfenster* liste_;
};
