#pragma once
// The course of one club's table position through the season in memory, matchday by matchday,
// for one of the five table kinds: the points of the table-position chart (window and printout)
// and its title texts. In 1991/92, opened from a club's season overview, the course goes on
// with the club's promotion or relegation round.
//
// A position p among n places is charted as n - p + 1, so that position 1 stands at the top; a
// club sharing its rank with the row above is charted at that shared rank.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"
#include "shell/dienste/ErgebnisDienste.h"

// The colours of chart points and curves.
enum class Grafikfarbe : std::uint8_t { Blau, Rot, Gruen, Teal, Aqua };

// One step of a chart: the label on the bottom axis and the charted value (0: an empty point,
// which only carries its label).
struct GrafikPunkt {
    QString Label;
    int Wert = 0;
    Grafikfarbe Farbe = Grafikfarbe::Blau;
};

struct TabellengrafikDaten {
    QString Kopf;   // league name + " Saison " + season
    QString Titel;  // "Saisonverlauf für " ... (TabellengrafikTitel)
    int Plaetze = 0;      // n: the left axis runs from 1 to n
    bool Balken = false;  // bars while fewer than three matchdays are played, else an area
    std::vector<GrafikPunkt> Punkte;
    // The round of 1991/92: the legend of the main league (blue) and of the round (green).
    bool MitLegende = false;
    QString LegendeLiga;
    QString LegendeRunde;
};

// The bottom-axis label of a matchday: the number and "." (the number alone when `ohnePunkt`),
// at most three characters.
QString SpieltagsLabel(int spieltag, bool ohnePunkt);
// The label of a matchday of a promotion or relegation round: the number and "A.", at most
// three characters ("1A.", "10A").
QString RundenLabel(int spieltag);

// The position of the club among rows 1 to `anzahl` of a sorted table: the rank of the nearest
// row at or above the club's row that shows its own rank (row 1 always does). 0 when the club
// has no row there.
int TabellenPlatz(std::span<const TTabellenZeile> zeilen, int anzahl, std::uint16_t verein);

// A table built up step by step for a course through a season: each step adds a matchday into
// the rows (all of them, by club number), then the rows are sorted and a club's place read.
class TabellenVerlauf {
public:
    TabellenVerlauf(std::vector<TTabellenZeile> zeilen, TabellenQuellen& quellen, Tabellenart art, TPunkteregel regel);

    void addiere(int spieltag);
    void sortiere();
    // The club's place among rows 1 to `bisZeile` (TabellenPlatz); 0 when it has no row there.
    int platz(int bisZeile, std::uint16_t verein) const;
    int anzahl() const { return static_cast<int>(zeilen_.size()) - 1; }
    const std::vector<TTabellenZeile>& zeilen() const { return zeilen_; }

private:
    std::vector<TTabellenZeile> zeilen_;
    TabellenQuellen& quellen_;
    Tabellenart art_;
    TPunkteregel regel_;
    TSpieltagsSpiele spiele_{};
};

// "Saisonverlauf für " and the club's name, the table kind in brackets unless it is the standard
// table, and " (ehemals …)" or " (heute …)" when the caller's name or the club's newest name
// differs from the club; at most 75 characters.
QString TabellengrafikTitel(std::uint16_t verein, const QString& vorgabeName, Tabellenart art);

// The chart of the season in memory (SaisonDaten, Spieltage, Mannschaften, the rulings of
// Sportgericht, the league of LigaControl). Matches of later matchdays played in advance enter
// the course at the first matchday dated after them, each later matchday once. For the round
// of 1991/92 the round league's season is loaded into the season model (the caller restores
// the context); LigaControl is given back. Throws IoFehler when a file cannot be read.
TabellengrafikDaten BerechneTabellengrafik(const TabellengrafikAufruf& aufruf);
