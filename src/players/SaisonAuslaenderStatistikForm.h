#pragma once
// The window "Saison Ausländer Statistik" / "Liga Ausländer Statistik": the players of the open
// season or of the league's player file per nationality (NationalitaetenStatistik), with the
// share of foreign players of a season, sorted by country name or by count. "&Detail" (or a double
// click) lists the players of the selected nation, "&Drucken" prints the overview or writes it as
// a text file.

#include <cstdint>

#include "players/NationalitaetenStatistik.h"
#include "players/NationenUeberblickFenster.h"

class TSaisonAuslaenderStatistik : public NationenUeberblickFenster {
    Q_OBJECT

public:
    explicit TSaisonAuslaenderStatistik(QWidget* eltern = nullptr);

    // 1: the open season; otherwise the league's player database. Before the window is shown.
    void SetzeModus(std::uint8_t modus);
    const NationalitaetenStatistik& Statistik() const { return statistik_; }

protected:
    const NationenZeilen& Zeilen() const override { return statistik_; }
    void Lies() override;
    void Sortiere(int art) override { statistik_.Sortiere(static_cast<NationalitaetenStatistik::Sortierung>(art)); }
    QStringList Zellen(int k) const override { return statistik_.Zellen(k); }
    QString GruppenTitel() const override { return statistik_.GruppenTitel(); }
    bool DetailMoeglich() const override { return true; }
    void DetailButtonClick() override;
    void DruckenButtonClick() override;

private:
    NationalitaetenStatistik statistik_;
    std::uint8_t modus_ = NationalitaetenStatistik::Saison;
};
