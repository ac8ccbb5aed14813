#pragma once
// The window "Saison Ausländer Statistik" / "Liga Ausländer Statistik": the players of the open
// season or of the league's player file per nationality (NationalitaetenStatistik), with the
// share of foreign players of a season, sorted by country name or by count. "&Detail" (or a double
// click) lists the players of the selected nation, "&Drucken" prints the overview or writes it as
// a text file.

#include <QDialog>
#include <cstdint>

#include "players/NationalitaetenStatistik.h"

class Ansichtskopf;
class QGroupBox;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSaisonAuslaenderStatistik : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonAuslaenderStatistik(QWidget* eltern = nullptr);
    ~TSaisonAuslaenderStatistik() override;

    // 1: the open season; otherwise the league's player database. Before the window is shown.
    void SetzeModus(std::uint8_t modus);
    // Row k for the printout; the empty row outside 1..rows.
    TNationenZeile HoleZeile(int k) const { return statistik_.HoleZeile(k); }
    const NationalitaetenStatistik& Statistik() const { return statistik_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void RadioGroup1Click(int index);
    void FuelleTabelle();
    void DetailButtonClick();
    void DruckenButtonClick();

    NationalitaetenStatistik statistik_;
    std::uint8_t modus_ = NationalitaetenStatistik::Saison;
    bool aktiviert_ = false;
    int ausgewaehlteZeile_ = 1;

    Ansichtskopf* kopf_;
    RadioGruppe* sortierung_;
    QGroupBox* gruppe_;
    TMyStringGrid* grid_;
    QPushButton* detail_;
    QPushButton* drucken_;
};
