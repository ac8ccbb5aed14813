#pragma once
// The window of the record players and record scorers (Statistiken > Spielerstatistik > "Die
// Rekordspieler" and "Die Rekordtorjäger"): the league's players ranked by their career games or
// career goals, the selected player's picture, the ball for players who still play, the player
// history, and printing the list or writing it as a text file. It keeps no league context of its
// own: it reads the player file and the season list. It computes whenever it becomes active,
// until the list has been printed on the printer (then it keeps the printed list).

#include "history/AllzeitAnsicht.h"
#include "history/LigaRecordSpielerTore.h"

class TLigaRecordSpielerTore : public TAllzeitAnsichtMit<LigaRecordSpielerTore> {
    Q_OBJECT

public:
    explicit TLigaRecordSpielerTore(QWidget* eltern = nullptr);

    // Set by the opener before the window is shown: the list (RekordModus::Spiele or
    // RekordModus::Tore), which also chooses the help page and the output title, and the caption.
    void SetzeModus(std::uint8_t modus);
    void SetzeTitel(const QString& titel) { setWindowTitle(titel); }

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
};
