#pragma once
// The window "Die meisten Platzverweise" (Statistiken > Spielerstatistik): the players sent off
// most often in the league family, with red and yellow-red cards apart, the selected player's
// picture, the ball for players who still play, the player's sendings-off season by season
// ("&Platzverweise", also a double click: the window service SpielerPlatzverweise) and his
// history ("S. &Historie"), printing the list or writing it as a text file. It computes once, a
// second after it is shown, behind its waiting text, with the league context pushed only while
// it computes. "&Zurück" is enabled once a list is shown; without one the window closes with
// Escape or its close box.

#include <QPixmap>

#include "history/AllzeitAnsicht.h"
#include "history/LigaMeistenPlatzverweise.h"

class TLigaMeistenPlatzverweise : public TAllzeitAnsichtMit<LigaMeistenPlatzverweise> {
    Q_OBJECT

public:
    explicit TLigaMeistenPlatzverweise(QWidget* eltern = nullptr);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void ZeichneKopfZelle(QPainter& maler, int spalte, const QRect& zelle) override;

private:
    QPixmap rot_;
    QPixmap gelbRot_;
};
