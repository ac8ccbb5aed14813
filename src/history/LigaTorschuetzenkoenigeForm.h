#pragma once
// The window "Die Torschützenkönige" (Statistiken > Ligastatistik): the top scorers of every
// season of the league family with the flag of their first nationality (the country's name as
// the hint over it), their name at the end of that season, goals and club; sorted by season
// (descending or ascending) or by goals; the selected player's picture; "&Saison Liste" (also a
// double click) opens the scorer list of the row's season (the window service
// SpieltagTorschuetzenliste, the season loaded in memory while it is open); the player history;
// printing the list or writing it as a text file. It holds the league context pushed from its
// first computation until it closes, and computes whenever it becomes active, until the list
// has been printed on the printer.

#include "history/AllzeitAnsicht.h"
#include "history/LigaTorschuetzenkoenige.h"

class TLigaTorschuetzenkoenige : public TAllzeitAnsichtMit<LigaTorschuetzenkoenige> {
    Q_OBJECT

public:
    explicit TLigaTorschuetzenkoenige(QWidget* eltern = nullptr);

    void done(int ergebnis) override;

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    TSpieler HistorienSatz(int k) const override;
    void ZeichneZelle(QPainter& maler, int spalte, int zeile, const QRect& zelle, bool gewaehlt) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void SaisonListe(int zeile);
    QPixmap Flagge(int k) const;
};
