#pragma once
// The dialog "Saison Bonuspunkte": the bonus points of the open season's matches, read from the
// file each time the window becomes active, with adding, changing and deleting.

#include <QDialog>

class QPushButton;
class TMyStringGrid;

class TSaisonBonuspunkte : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonBonuspunkte(QWidget* eltern = nullptr);
    ~TSaisonBonuspunkte() override;

protected:
    bool event(QEvent* ereignis) override;

private:
    void FormActivate();
    void RichteBonuslisteEin();
    void FuelleBonusliste();
    void HinzufuegenButtonClick();
    void AendernButtonClick();
    void LoeschenButtonClick();

    int gewaehlt_ = 0;  // the selected row; 0: none
    TMyStringGrid* grid_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
};
