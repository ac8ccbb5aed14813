#pragma once
// The four windows of one club's history season by season (Statistiken > Ligastatistik):
// "Liga Zuschauer Historie eines Vereins" (TLigaZuschauerHistoryVerein), "Liga Elfmeter
// Historie eines Vereins" (TLigaElfmeterHistoryVerein), "Liga Tore Historie eines Vereins"
// (TLigaToreHistoryVerein) and "Liga Karten Historie eines Vereins" (TLigaKartenHistoryVerein).
// Each holds the league context pushed from its opening until it closes; choosing a club in
// `ComboBox1` shows its crest and computes its rows (VereinsHistorie) behind the wait text. The
// window offers the sort choice, the sums, "&Saison Info" (also a double click: the row's season
// in the season window of the statistic, through its window service), "&Grafik" (the history
// chart), the printout and the text file. The spectators window also chooses between the
// current league's rows and those of every league (`RadioGroup2`).

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "history/HistorieAnsicht.h"
#include "history/VereinsHistorie.h"

class QComboBox;
class RadioGruppe;

// What the four windows share; the logic of the statistic is VereinsHistorie<Zeile>.
class TVereinsHistorieAnsicht : public THistorieAnsicht {
    Q_OBJECT

protected:
    TVereinsHistorieAnsicht(Aufbau aufbau, HistorieArt art, QWidget* eltern);

    // The computation with the wait text in the information label and the progress under it.
    Fortschritt ZeigeWarten(const QString& text);

    void showEvent(QShowEvent* ereignis) override;

    std::uint16_t verein_ = 0;
    QString vereinText_;
    bool gewaehlt_ = false;
    QComboBox* vereine_;
    QLabel* wappen_;

private:
    void ComboBox1Click();
};

template <typename Zeile>
class VereinsHistorieFenster : public TVereinsHistorieAnsicht {
public:
    const VereinsHistorie<Zeile>& Statistik() const { return statistik_; }

protected:
    VereinsHistorieFenster(const QString& objektName, int sichtbareZeilen, QWidget* eltern);

    void InitTabelle() override;
    void BerechneStatistik(const Fortschritt& fortschritt) override;
    void FuelleTabelle() override;
    std::unique_ptr<report::Report> ErstelleReport() override { return historie::Bericht(statistik_, true); }
    int SchreibeTextExport() override { return statistik_.SchreibeTextExport(); }
    void GrafikButtonClick() override;
    void SaisonInfoButtonClick() override;
    bool SaisonDienstDa() const override;

    VereinsHistorie<Zeile> statistik_;
    QLabel* eigentoreText_ = nullptr;
    RadioGruppe* ligen_ = nullptr;
};

class TLigaZuschauerHistoryVerein : public VereinsHistorieFenster<TVereinZuschauerZeile> {
    Q_OBJECT
public:
    explicit TLigaZuschauerHistoryVerein(QWidget* eltern = nullptr);
};

class TLigaElfmeterHistoryVerein : public VereinsHistorieFenster<TVereinElfmeterZeile> {
    Q_OBJECT
public:
    explicit TLigaElfmeterHistoryVerein(QWidget* eltern = nullptr);
};

class TLigaToreHistoryVerein : public VereinsHistorieFenster<TVereinToreZeile> {
    Q_OBJECT
public:
    explicit TLigaToreHistoryVerein(QWidget* eltern = nullptr);
};

class TLigaKartenHistoryVerein : public VereinsHistorieFenster<TVereinKartenZeile> {
    Q_OBJECT
public:
    explicit TLigaKartenHistoryVerein(QWidget* eltern = nullptr);
};
