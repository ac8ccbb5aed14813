#pragma once
// The four windows of the league's history season by season (Statistiken > Ligastatistik):
// "Liga Zuschauer Historie" (TLigaZuschauerHistory), "Liga Elfmeter Historie"
// (TLigaElfmeterHistory), "Liga Karten Historie" (TLigaKartenHistory) and "Liga Tore Historie"
// (TLigaToreHistory). Each shows a waiting text, computes once from a timer (LigaHistorie) with
// the league context pushed until it closes, and offers the sort choice, the totals (penalties,
// cards, goals), "&Saison Info" (also a double click: the row's season in the season view of
// the statistic, asking with TSelectLiga when two leagues hold the season), "&Grafik" (the
// history chart TLigaHistoryGrafik), the printout and the text file.

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "history/HistorieAnsicht.h"
#include "history/LigaHistorie.h"
#include "shell/Befehle.h"

// What the four windows share; the logic of the statistic is LigaHistorie<Zeile>.
class TLigaHistorieAnsicht : public THistorieAnsicht {
    Q_OBJECT

public:
    // The command that opens the season view of a row's season.
    Befehl SaisonBefehl() const { return saisonBefehl_; }

protected:
    TLigaHistorieAnsicht(Aufbau aufbau, Befehl saisonBefehl, char dateiart, HistorieArt art, QWidget* eltern);

    // The season of grid row k; 0 and rows beyond the list give an empty text.
    virtual QString ZeilenSaison(int k) const = 0;
    virtual int Zeilen() const = 0;
    bool SaisonDienstDa() const override;

private:
    void SaisonInfoButtonClick() override;

    Befehl saisonBefehl_;
    char dateiart_;
};

template <typename Zeile>
class LigaHistorieFenster : public TLigaHistorieAnsicht {
public:
    const LigaHistorie<Zeile>& Statistik() const { return statistik_; }

protected:
    LigaHistorieFenster(const QString& objektName, int sichtbareZeilen, Befehl saisonBefehl, QWidget* eltern);

    void InitTabelle() override { SetzeHistorieSpalten(LigaHistorie<Zeile>::Spaltentitel(), 1); }
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override { return historie::Bericht(statistik_, false); }
    int SchreibeTextExport() override { return statistik_.SchreibeTextExport(); }
    void GrafikButtonClick() override {
        ZeigeGrafik(statistik_, LigaHistorie<Zeile>::Grafikmodus(), statistik_.LabelLiga());
    }
    QString ZeilenSaison(int k) const override { return statistik_.Reihe(k).Saison.q(); }
    int Zeilen() const override { return statistik_.Zeilenanzahl(); }

    LigaHistorie<Zeile> statistik_;
};

class TLigaZuschauerHistory : public LigaHistorieFenster<TLigaZuschauerZeile> {
    Q_OBJECT
public:
    explicit TLigaZuschauerHistory(QWidget* eltern = nullptr);
};

class TLigaElfmeterHistory : public LigaHistorieFenster<TLigaElfmeterZeile> {
    Q_OBJECT
public:
    explicit TLigaElfmeterHistory(QWidget* eltern = nullptr);
};

class TLigaKartenHistory : public LigaHistorieFenster<TLigaKartenZeile> {
    Q_OBJECT
public:
    explicit TLigaKartenHistory(QWidget* eltern = nullptr);
};

class TLigaToreHistory : public LigaHistorieFenster<TLigaToreZeile> {
    Q_OBJECT
public:
    explicit TLigaToreHistory(QWidget* eltern = nullptr);
};
