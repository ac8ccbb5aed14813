#pragma once
// The dialog "Saison Vereins bezogene Verwarnungen": the cards booked against clubs in the open
// season's matches, read from the file each time the window becomes active, with adding,
// changing, deleting and the view of one club.

#include <QDialog>

class QPushButton;
class TMyStringGrid;

class TSaisonVerwarnungenVerein : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonVerwarnungenVerein(QWidget* eltern = nullptr);

protected:
    bool event(QEvent* ereignis) override;

private:
    void FormActivate();
    void RichteVerwarnungslisteEin();
    void FuelleVerwarnungsliste();
    void HinzufuegenButtonClick();
    void AendernButtonClick();
    void LoeschenButtonClick();
    void VereinButtonClick();

    int gewaehlt_ = 0;  // the selected row; 0: none
    TMyStringGrid* grid_;
    QPushButton* aendern_;
    QPushButton* loeschen_;
    QPushButton* verein_;
};

// The card pictures in the header cells of the card columns of a club-caution list: yellow,
// yellow-red and red from `ersteSpalte` on.
void ZeichneKartenKopf(TMyStringGrid* grid, const QList<int>& ersteSpalten);
