#pragma once
// The window "Sieges- und Niederlagenserien in der Liga" (Statistiken > Ligastatistik): the
// longest runs of wins (or defeats) of every club over all seasons of the league family
// (LigaSiegesserien), across season boundaries or within a season, one grid line per match.
// "Spiel &Info" (also a double click) opens the selected match in its own season and league
// (the window service SpielAnsicht); the printout and the text file. It computes whenever it
// becomes active and on each click of a choice, with the league context pushed until it closes.

#include "history/LigaSiegesserien.h"
#include "seasonstats/TStatistikAnsicht.h"

class QPushButton;
class RadioGruppe;

class TLigaSiegesserien : public TStatistikAnsicht {
    Q_OBJECT

public:
    explicit TLigaSiegesserien(QWidget* eltern = nullptr);

    const LigaSiegesserien& Statistik() const { return statistik_; }

protected:
    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::optional<int> Seitenanzahl() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    int SchreibeTextExport() override { return statistik_.SchreibeTextExport(); }

private:
    void SpielInfoButtonClick();

    LigaSiegesserien statistik_;
    RadioGruppe* art_;
    RadioGruppe* teilung_;
    QPushButton* spielInfo_;
};
