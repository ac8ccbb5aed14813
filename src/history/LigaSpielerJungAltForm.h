#pragma once
// The window of the youngest and the oldest players of the league family (Statistiken >
// Spielerstatistik > "Die jüngsten Spieler der Liga" and "Die ältesten Spieler der Liga"): 30
// players with birth date, club, age (years and months) and their first or last appearance
// (matchday, date, season and the match's clubs), the selected player's picture, the ball for
// players who still play, the player history, and printing the list (landscape) or writing it
// as a text file. It computes once, a moment after it is shown, behind its waiting text, with
// the league context pushed from then until it closes.

#include "history/AllzeitAnsicht.h"
#include "history/LigaSpielerJungAlt.h"

class TLigaSpielerJungAlt : public TAllzeitAnsichtMit<LigaSpielerJungAlt> {
    Q_OBJECT

public:
    explicit TLigaSpielerJungAlt(QWidget* eltern = nullptr);

    // Set by the opener before the window is shown: JungAltModus::Juengste or
    // JungAltModus::Aelteste, which also chooses the caption, the help page and the output title.
    void SetzeModus(std::uint8_t modus);

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    void ZeichneZelle(QPainter& maler, int spalte, int zeile, const QRect& zelle, bool gewaehlt) override;
};
