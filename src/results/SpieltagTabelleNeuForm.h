#pragma once
// The matchday page "Spieltag Information": results, the five tables, statistics, preview,
// postponed, brought-forward and relegation matches of one matchday of the open season, with
// stepping between matchdays, the windows opened from it, prints and the text export. What it
// shows comes from SpieltagSeite; the window only fills its grids and labels.

#include <QDialog>
#include <QString>
#include <array>
#include <map>
#include <cstdint>
#include <memory>

#include "platform/ErstesZeigen.h"
#include "results/SpieltagSeite.h"

class QLabel;
class QPushButton;
class QTabWidget;
class TMyStringGrid;

class TSpieltagTabelleNeuForm : public ErstesZeigen<QDialog> {
    Q_OBJECT

public:
    explicit TSpieltagTabelleNeuForm(QWidget* eltern = nullptr);
    ~TSpieltagTabelleNeuForm() override;

    // The matchday shown first; without it the page takes the choice of the matchday chooser
    // (SelectSpieltag) that opened it.
    void SetzeSpieltag(std::uint8_t spieltag);

    const SpieltagSeite* Seite() const { return seite_.get(); }

private:
    void Aktivieren();
    // Where the page is wider than the largest window, the tables' tabs take the short captions
    // of a larger font and then every tab row narrow tabs, so that all columns show.
    void PasseReiterAn();
    void SeiteAufbauen();
    void ZeigeListe(TMyStringGrid* grid, const std::vector<TSeitenZeile>& zeilen);
    void ZeigeTabelle();
    void ZeigeStatistik();
    void ZeigeRelegation();
    Tabellenart AktiveArt() const;

    void Rueckwaerts();
    void Vorwaerts();
    void NeuerSpieltag();
    void Drucken();
    void SpielAnzeigen(const TSeitenZeile* zeile, std::uint8_t spieltag, TMyStringGrid* grid);
    void TabelleDoppelklick(TMyStringGrid* grid);
    void StatistikDoppelklick();
    void Torschuetzen(std::uint8_t modus);
    void AktualisiereKnoepfe();

    std::uint8_t vorgabe_ = 0;
    bool aktiviert_ = false;
    bool baut_ = false;
    std::unique_ptr<SpieltagSeite> seite_;
    std::map<std::uint16_t, QString> wappen_;  // small crest file per club of the season

    QLabel* ligaLabel_;
    QLabel* spieltagLabel_;
    QLabel* datumLabel_;
    QLabel* flagge_;
    QTabWidget* seiten1_;
    QTabWidget* seiten2_;
    QTabWidget* seiten3_;
    TMyStringGrid* ergebnisse_;
    QLabel* hinweis_;
    TMyStringGrid* vorgezogene_;
    std::array<TMyStringGrid*, 4> relegation_{};
    std::array<QLabel*, 2> relegationInfo_{};
    std::array<QLabel*, 4> relegationKopf_{};
    std::array<TMyStringGrid*, 5> tabellen_{};
    QLabel* bemerkungen_;
    QLabel* legende_;
    TMyStringGrid* statistik_;
    TMyStringGrid* vorschau_;
    TMyStringGrid* nachhol_;
    QWidget* ergebnisSeite_;
    QWidget* vorgezogenSeite_;
    QWidget* relegationSeite_;
    QWidget* vorschauSeite_;
    QWidget* nachholSeite_;
    QPushButton* rueckwaerts_;
    QPushButton* vorwaerts_;
    QPushButton* spieltag_;
    QPushButton* kreuztabelle_;
    QPushButton* drucken_;
    QPushButton* torschuetzen_;
    QPushButton* karten_;
    QPushButton* elfmeter_;
    QPushButton* trainer_;
    QPushButton* eigentore_;
    QPushButton* schiri_;
    QPushButton* gehalteneElfmeter_;
    QPushButton* entlasseneTrainer_;
};
