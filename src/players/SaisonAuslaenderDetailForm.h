#pragma once
// The window "Spieler Nationalitäten Detail": the players of one nation of the nationality
// statistics (NationalitaetenDetail) with their club, sorted by name or club; the selected
// player's picture, his history ("S. His&torie") and the printout or text file of the list.

#include <QDialog>
#include <cstdint>

#include "players/NationalitaetenStatistik.h"

class Ansichtskopf;
class QLabel;
class QPushButton;
class RadioGruppe;
class TMyStringGrid;

class TSaisonAuslaenderDetail : public QDialog {
    Q_OBJECT

public:
    explicit TSaisonAuslaenderDetail(QWidget* eltern = nullptr);

    // The nation's code (blank: the players without nationality) and the statistics' mode.
    void SetzeNation(const QString& kuerzel) { kuerzel_ = kuerzel; }
    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    TSpieler HoleZeile(int k) const { return detail_.HoleZeile(k); }
    const NationalitaetenDetail& Detail() const { return detail_; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void FormActivate();
    void RadioGroup1Click(int index);
    void FuelleTabelle();
    void ZeigeSpielerBild();
    void SpielerHistorieButtonClick();
    void DruckenButtonClick();

    NationalitaetenDetail detail_;
    QString kuerzel_;
    std::uint8_t modus_ = NationalitaetenStatistik::Saison;
    bool aktiviert_ = false;
    int ausgewaehlteZeile_ = 1;

    Ansichtskopf* kopf_;
    QLabel* spielerBild_;
    RadioGruppe* sortierung_;
    TMyStringGrid* grid_;
    QPushButton* historie_;
    QPushButton* drucken_;
};
