#pragma once
// The all-time table of a league: every season of the current league and of the leagues linked
// to it that has a matchday file, added up per club of the league's club file, in one of three
// kinds (total, home, away), every season under the points rule of the most recent one. Clubs
// that changed their name count under their final name. Also the window title, the grid texts
// and the text export of the table (the printout is in EwigeTabelleReport.h).
//
// The calculation loads every season into the season model (SaisonDaten, Spieltage,
// Starttabelle, Sportgericht); the caller has pushed the context and pops it afterwards, which
// gives the open season back. LigaControl and Mannschaften are as before when it returns.

#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"

// A row of the all-time table: the table row and the number of seasons counted for the club.
struct TEwigeZeile {
    TTabellenZeile Zeile;
    int Jahre = 0;
};

struct EwigeTabellenStand {
    std::vector<TEwigeZeile> Zeilen;  // ranked; the rank of a row is its position from 1
    TPunkteregel Punkte{0, 0};        // of the most recent season
    QString LetzteSaison;             // the most recent season, empty when none was found
    bool Sonderwertung1971 = false;   // the 1971/72 rule kept a club out of that season
    QStringList FehlerhafteSaisons;   // "season league: reason" of each season that was skipped
};

// The all-time table of `art` (Standard, Heim or Auswaerts) for LigaControl. A season whose
// files cannot be read is skipped and named; the others still count.
EwigeTabellenStand BerechneEwigeTabelle(Tabellenart art);

// The 1971/72 rule: in the season in memory, the first club of Mannschaften whose upper-cased
// name holds "ARMINIA" and "BIELEFELD" and that plays in the season (slots 1 to AnzahlVereine)
// keeps its row unchanged through the season. `Sichern` puts its row aside, `Zuruecksetzen`
// (after the season's matchdays and seasons are counted) puts it back. Returns whether the club
// was found.
class Sonderwertung1971 {
public:
    bool Sichern(std::span<TTabellenZeile> zeilen, std::span<int> jahre);
    bool Zuruecksetzen(std::span<TTabellenZeile> zeilen, std::span<int> jahre) const;

private:
    int zeile_ = 0;
    TTabellenZeile gesichert_{};
    int jahre_ = 0;
};

// Merges each club that changed its name (the links of Mannschaften) into its final successor:
// the end of its chain of successors, or for a chain that returns to a club seen before the club
// of the loop that took its name back, else the loop's lowest club number. Totals and seasons
// are added to the successor's row, whose goal difference and quotient follow, and the
// predecessor's row keeps only club number and name. The result does not depend on the order of
// the rows or of the club file.
void FasseNamensaenderungenZusammen(std::vector<TEwigeZeile>& zeilen);

// "Die EwigeTabelle der " and the league name; a "Regionalliga" of men from the season starting
// 1994 on names the regions merged into it.
QString EwigeTabelleTitel(const QString& ligaName, bool frauenLiga, const QString& letzteSaison);

// "Gesamtbilanz", "Heimbilanz" or "Auswärtsbilanz".
QString EwigeTabelleBilanz(Tabellenart art);

// The nine grid cells of the row at `rang`, padded with leading blanks by the number's size.
QStringList EwigeTabelleZellen(const TEwigeZeile& zeile, int rang, TPunkteregel punkte);
// The nine column titles of the grid.
QStringList EwigeTabelleSpaltentitel();

// The text export into AusgabeZeilen (90 columns, 8 header lines, 52 rows a page without page
// numbers); returns the number of lines to write.
int EwigeTabelleExport(const EwigeTabellenStand& tabelle, const QString& titel);

// The note shown when the 1971/72 rule was applied.
QString Sonderwertung1971Text();
