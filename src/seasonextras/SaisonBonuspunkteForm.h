#pragma once
// The dialog "Saison Bonuspunkte": the bonus points of the open season's matches, read from the
// file each time the window becomes active, with adding, changing and deleting.

#include <QDialog>

class Listenfenster;

class TSaisonBonuspunkte : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonBonuspunkte(QWidget* eltern = nullptr);
    ~TSaisonBonuspunkte() override;

private:
    void FormActivate();
    void RichteBonuslisteEin();
    void HinzufuegenButtonClick();
    void AendernButtonClick(int zeile);
    void LoeschenButtonClick(int zeile);

    Listenfenster* liste_;
};
