#pragma once
// The dialog "Saison Vereins bezogene Verwarnungen": the cards booked against clubs in the open
// season's matches, read from the file each time the window becomes active, with adding,
// changing, deleting and the view of one club.

#include <QDialog>

class Listenfenster;
class TMyStringGrid;

class TSaisonVerwarnungenVerein : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonVerwarnungenVerein(QWidget* eltern = nullptr);

private:
    void RichteVerwarnungslisteEin();
    void HinzufuegenButtonClick();
    void AendernButtonClick(int zeile);
    void LoeschenButtonClick(int zeile);
    void VereinButtonClick();

    Listenfenster* liste_;
};

// The card pictures in the header cells of the card columns of a club-caution list: yellow,
// yellow-red and red from `ersteSpalte` on.
void ZeichneKartenKopf(TMyStringGrid* grid, const QList<int>& ersteSpalten);
