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
#include <vector>

#include "history/HistorieSummenBox.h"
#include "history/LigaHistorie.h"
#include "seasonstats/TStatistikAnsicht.h"
#include "shell/Befehle.h"

// What the four windows share; the logic of the statistic is LigaHistorie<Zeile>.
class TLigaHistorieAnsicht : public TStatistikAnsicht {
    Q_OBJECT

public:
    // The command that opens the season view of a row's season.
    Befehl SaisonBefehl() const { return saisonBefehl_; }

protected:
    TLigaHistorieAnsicht(Aufbau aufbau, Befehl saisonBefehl, char dateiart, HistorieArt art, QWidget* eltern);

    // The season of grid row k; 0 and rows beyond the list give an empty text.
    virtual QString ZeilenSaison(int k) const = 0;
    virtual int Zeilen() const = 0;
    // Enables "&Saison Info" when rows show and the season view is registered.
    void SchalteSaisonInfo(bool zeilen);
    // The totals box beside the grid (penalties, cards, goals).
    HistorieSummenBox* Summen() const { return summen_; }
    // Shows the first error of a season that could not be read, once per computation.
    void MeldeFehler(const QString& fehler);
    bool fehlerGemeldet_ = false;

private:
    void SaisonInfoButtonClick();

    Befehl saisonBefehl_;
    char dateiart_;
    QPushButton* saisonInfo_;
    HistorieSummenBox* summen_;
};

template <typename Zeile>
class LigaHistorieFenster : public TLigaHistorieAnsicht {
public:
    const LigaHistorie<Zeile>& Statistik() const { return statistik_; }

protected:
    LigaHistorieFenster(const QString& objektName, int sichtbareZeilen, Befehl saisonBefehl, QWidget* eltern);

    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    int SchreibeTextExport() override { return statistik_.SchreibeTextExport(); }
    void GrafikButtonClick() override;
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
