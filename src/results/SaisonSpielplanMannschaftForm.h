#pragma once
// The window "Mannschaft Spielplan abfragen": one club's fixtures and results of the season in
// memory, sortable, printable in portrait or landscape and exportable; from a row the match
// view, the table-position chart, the two clubs' results chronicle and the fixture extras.

#include <QDialog>
#include <cstdint>
#include <vector>

#include "platform/ErstesZeigen.h"
#include "results/MannschaftSpielplan.h"

class Ansichtskopf;
class QComboBox;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSaisonSpielplanMannschaft : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSaisonSpielplanMannschaft(QWidget* eltern = nullptr);

    // Before showing: the window opens with this club chosen and its list locked.
    void SetzeVorauswahlVerein(std::uint16_t verein) { vorauswahl_ = verein; }

    const std::vector<TSpielInfo>& Zeilen() const { return plan_.Zeilen; }

private:
    void FormActivate();
    void VereinGewaehlt();
    void Sortieren();
    void FuelleGrid();
    void ZeileGewaehlt();
    const TSpielInfo* GewaehlteZeile() const;
    void SpielInfoClick();
    void TabGrafikClick();
    void ChronikClick();
    void ZusatzClick();
    void DruckenClick();
    SpielplanSortierung Sortierung() const;

    std::uint16_t vorauswahl_ = 0;
    std::uint16_t verein_ = 0;
    TMannschaftSpielplan plan_;

    Ansichtskopf* ligaKopf_;
    QComboBox* vereine_;
    QLabel* wappen_;
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QLabel* hinweis_;
    QPushButton* spielInfo_;
    QPushButton* tabGrafik_;
    QPushButton* chronik_;
    QPushButton* zusatz_;
    QPushButton* drucken_;
};
