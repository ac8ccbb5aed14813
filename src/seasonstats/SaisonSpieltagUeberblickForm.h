#pragma once
// The windows of the cards, the penalties and the goals per matchday of the open season
// (Statistiken > Saisonstatistik > Karten, Elfmeter, Tore > "Überblick pro Spieltag"): one row
// per matchday with its values, the totals in "Gesamt ..." (GroupBox1), the sort choice
// "Sortiert nach..." (matchday or one of three values; re-sorting reads nothing again), for
// the split season 1991/92 the rounds as matchdays 23 to 32 with a note under "Information"
// (GroupBox3). "&Grafik" opens the matchday chart of the kind; "&Drucken" prints the kind's
// report (mode 1, every page) or writes the text file.
//
// Cards and penalties compute whenever the window becomes active (not after a print run),
// goals once when the window opens; all three hold the league context pushed until they close.

#include <QString>
#include <memory>
#include <vector>

#include "seasonstats/HistoryReport.h"
#include "seasonstats/SaisonSpieltagUeberblick.h"
#include "seasonstats/TStatistikAnsicht.h"
#include "shell/dienste/SaisonStatistikDienste.h"

class QGroupBox;
class QLabel;
class RundenHinweisBox;

class TSaisonSpieltagUeberblick : public TStatistikAnsicht {
    Q_OBJECT

public:
    // A column of the grid: its caption and its room in average characters.
    struct Spalte {
        QString titel;
        double zeichen = 0;
    };
    // A total label of GroupBox1 (its object name) with its caption or, for cards, the
    // picture with its hint before it.
    struct Summe {
        QString objektName;
        QString titel;
        QString bild{};
        QString bildName{};
        QString hinweis{};
    };
    struct Art {
        std::vector<Spalte> spalten;  // the matchday first
        std::vector<Summe> summen;    // in the order of the value columns
        StatistikGrafikArt grafik = StatistikGrafikArt::Tore;
        bool kartenKopf = false;      // the card pictures in the captions of columns 1 to 3
    };

    const SaisonSpieltagUeberblick& Statistik() const { return *statistik_; }

protected:
    TSaisonSpieltagUeberblick(Aufbau aufbau, Art art, std::unique_ptr<SaisonSpieltagUeberblick> statistik,
                              QWidget* eltern);

    // The kind's report, reading `quelle`.
    virtual std::unique_ptr<HistoryReport> NeuerReport(const HistoryReportQuelle& quelle) const = 0;

    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    QString Kopfzeile() const override;
    std::unique_ptr<report::Report> ErstelleReport() override;
    // Every page: the output dialog's page range does not apply.
    void DruckeReport(report::Report& bericht, const report::DruckAuftrag& auftrag) override;
    int SchreibeTextExport() override { return statistik_->SchreibeTextExport(); }
    void GrafikButtonClick() override;
    bool GrafikVerfuegbar() const override;
    void RadioGroup1Click() override;

private:
    Art art_;
    std::unique_ptr<SaisonSpieltagUeberblick> statistik_;
    std::vector<QLabel*> summen_;
    RundenHinweisBox* runden_;
};

class TSaisonKartenUeberblick : public TSaisonSpieltagUeberblick {
    Q_OBJECT

public:
    explicit TSaisonKartenUeberblick(QWidget* eltern = nullptr);
    const SaisonKartenUeberblick& Karten() const { return static_cast<const SaisonKartenUeberblick&>(Statistik()); }

protected:
    std::unique_ptr<HistoryReport> NeuerReport(const HistoryReportQuelle& quelle) const override;
};

class TSaisonElfmeterUeberblick : public TSaisonSpieltagUeberblick {
    Q_OBJECT

public:
    explicit TSaisonElfmeterUeberblick(QWidget* eltern = nullptr);
    const SaisonElfmeterUeberblick& Elfmeter() const {
        return static_cast<const SaisonElfmeterUeberblick&>(Statistik());
    }

protected:
    std::unique_ptr<HistoryReport> NeuerReport(const HistoryReportQuelle& quelle) const override;
};

class TSaisonToreUeberblick : public TSaisonSpieltagUeberblick {
    Q_OBJECT

public:
    explicit TSaisonToreUeberblick(QWidget* eltern = nullptr);
    const SaisonToreUeberblick& Tore() const { return static_cast<const SaisonToreUeberblick&>(Statistik()); }

protected:
    std::unique_ptr<HistoryReport> NeuerReport(const HistoryReportQuelle& quelle) const override;
};
