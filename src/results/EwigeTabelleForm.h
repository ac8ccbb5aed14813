#pragma once
// The window "Anzeigen der Ewigen Tabelle": the all-time table of the current league in three
// kinds, the crest of the selected club, a club's season overview from a row, printing the
// table or writing it as a text file. It pushes the league context when it is created and pops
// it when it closes, which gives the open season back.

#include <QDialog>

#include "results/EwigeTabelle.h"
#include "shell/KontextFenster.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TMyStringGrid;

class TEwigeTabelle : public KontextFenster<QDialog> {
    Q_OBJECT

public:
    explicit TEwigeTabelle(QWidget* eltern = nullptr);
    ~TEwigeTabelle() override;

    const EwigeTabellenStand& Tabelle() const { return tabelle_; }
    Tabellenart Art() const { return art_; }

private:
    void Berechnen();
    void ZeigeTabelle();
    void ZeigeWappen();
    void WaehleArt(Tabellenart art);
    void SaisonUeberblickButtonClick();
    void DruckenButtonClick();

    EwigeTabellenStand tabelle_;
    Tabellenart art_ = Tabellenart::Standard;
    QString titel_;
    bool hinweisGezeigt_ = false;

    QLabel* wappen_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QLabel* infoText_;
    QPushButton* gesamt_;
    QPushButton* heim_;
    QPushButton* auswaerts_;
    QPushButton* ueberblick_;
    QPushButton* drucken_;
};
