#pragma once
// The chart printout TStatistikGrafikReport: one chart of the statistics windows on A4
// landscape pages, the heading (size 16) at the top of every page, the chart's title lines above
// the chart and its legend in one row at the top of the chart. It draws nothing of its own: the
// first time its chart band prints, it copies what the source window shows into its own chart
// (`Gefuellt`); every later page of the same report reuses that filling.
//
//     TStatistikGrafikReport druck;
//     druck.SetzeQuelle(10);
//     druck.SetzeGrafikArt(grafik.GrafikArt());
//     druck.SetzeSpieltagGrafik(&grafik);
//     report::Report r(QPageLayout::Landscape);
//     druck.Baue(r);
//     r.drucke(auftrag);
//
// Sources: 1 to 9 the league-history chart by its mode (spectators, a club's spectators, a club's
// spectators in several leagues, goals, cards and penalties of the league or a club), its season
// rows ErsteSaison to LetzteSaison, one printed page per chart page of 17 seasons; 10 the matchday
// statistics chart; 11 the spectators chart of one club. Any other source prints the heading and
// an empty chart.

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/GrafikModell.h"
#include "seasonstats/SpieltagStatistikGrafik.h"

namespace report {
class Report;
}

// One season row of the league-history chart, in drawing order.
struct TLigaGrafikZeile {
    QString Beschriftung;  // the season; empty: an empty slot
    std::array<std::int32_t, 4> Wert{};   // series 1 to 4
    std::array<QColor, 4> Farbe{};

    bool operator==(const TLigaGrafikZeile&) const = default;
};

// What the printout reads of the league-history chart.
struct TLigaGrafikDaten {
    std::vector<TLigaGrafikZeile> Zeilen;      // rows 1 to n as elements 0 to n - 1
    std::array<QString, 3> Titelzeilen;        // club line, statistic, sort (each may be empty)
    std::array<QString, 4> Legenden;           // of series 1 to 4
    std::array<QColor, 4> Farben;              // of series 1 to 4
    QStringList LigaNamen;                     // the leagues of a club in several leagues
    QString AchseLinks;
    QString AchseUnten = QStringLiteral("Saison");
    bool LegendeSichtbar = false;
    int PunkteProSeite = 17;
};

// What the printout reads of the spectators chart of one club.
struct TVereinsGrafikDaten {
    QString Titelzeile1;
    QString Titelzeile2;
    bool LegendeSichtbar = false;
    QString AchseLinks;
    std::vector<TGrafikZeile> Zeilen;  // rows 1 to the points drawn; row 0 unused
    int PunkteProSeite = 0;            // 0: every point on one page
};

class TStatistikGrafikReport {
public:
    void SetzeQuelle(int quelle) { quelle_ = quelle; }
    void SetzeGrafikArt(int art) { art_ = art; }
    void SetzeSaisonBereich(int erste, int letzte);
    // Cut to 44 characters.
    void SetzeTitel(const QString& titel);

    // The windows read; each must outlive the printing.
    void SetzeSpieltagGrafik(const SpieltagStatistikGrafik* grafik) { spieltag_ = grafik; }
    void SetzeLigaGrafik(const TLigaGrafikDaten* daten) { liga_ = daten; }
    void SetzeVereinsGrafik(const TVereinsGrafikDaten* daten) { verein_ = daten; }

    int Quelle() const { return quelle_; }
    int GrafikArt() const { return art_; }
    int ErsteSaison() const { return erste_; }
    int LetzteSaison() const { return letzte_; }
    QString Titel() const { return titel_; }

    // The heading of every page.
    QString Ueberschrift() const;
    // Copies the source into the report's chart model, the first time only.
    void Fuelle();
    bool Gefuellt() const { return gefuellt_; }
    const GrafikModell& Modell() const { return modell_; }
    // The pages the chart takes (17 seasons each for the league-history chart).
    int Seiten() const { return modell_.Seiten(); }

    // Lays the printout into `bericht` (A4 landscape): the heading band and one chart page per
    // printed page; the chart is filled when its band prints first.
    void Baue(report::Report& bericht);

private:
    void fuelleSpieltag();
    void fuelleVerein();
    void fuelleLiga();

    int quelle_ = 0;
    int art_ = 0;
    int erste_ = 0;
    int letzte_ = 0;
    QString titel_;
    const SpieltagStatistikGrafik* spieltag_ = nullptr;
    const TLigaGrafikDaten* liga_ = nullptr;
    const TVereinsGrafikDaten* verein_ = nullptr;
    bool gefuellt_ = false;
    int seitenBeimBau_ = 1;
    GrafikModell modell_;
};
