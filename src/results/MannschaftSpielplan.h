#pragma once
// One club's fixtures and results of the season in memory: a row per matchday with fixtures,
// its three sorts, the texts of the grid cells, the report's row texts and the two text exports
// (portrait and landscape). Reads SaisonDaten, Spieltage, LigaControl, Mannschaften,
// SpielplanZusatz and Sportgericht; no window.

#include <QString>
#include <cstdint>
#include <vector>

// One row: the club's first match of a matchday in the table engine's order.
struct TSpielInfo {
    std::uint16_t Spieltag = 0;  // 0: the club has no slot on the matchday
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;  // 0: a bye (or no match)
    QString Ergebnis;         // ErgebnisText with "*" when the sports court decided the match
    QString Datum;            // "TTMMJJJJ": the match's date, else the matchday's
    QString Wochentag;        // "Mo" .. "So"
    QString Anstoss;          // "hh:mm" or empty
    QString Spielort;         // from the fixture extras
    QString SpielNummerText;  // the organiser's match number
    char Ausgang = ' ';       // 'S', 'U', 'N' or blank
    std::uint8_t Spielstatus = 0;
    std::uint8_t AusgangRang = 0;  // 3 win, 2 draw, 1 loss, 0 otherwise
};

struct TMannschaftSpielplan {
    std::vector<TSpielInfo> Zeilen;
    bool MitUrteil = false;  // a row's result was decided by the sports court
};

enum class SpielplanSortierung { Spieltag, Datum, Ausgang };

// The rows for matchdays 1 to LetzterSpielplanSpieltag.
TMannschaftSpielplan ErmittleMannschaftSpielplan(std::uint16_t verein);
// Reads venue, match-number text and kick-off of the row's match again and recomputes its weekday.
void AktualisiereZusatzangaben(TSpielInfo& zeile);

void SortiereSpielplan(std::vector<TSpielInfo>& zeilen, SpielplanSortierung sortierung);

// "Sortiert nach Spieldatum", "Sortiert nach gewonnen / unentschieden / verlorenen Spiele" or empty.
QString SortierText(SpielplanSortierung sortierung);

inline const QString UrteilHinweis = QStringLiteral("* Ergebnis wurde vom Sportgericht entschieden.");

// The texts of a grid row.
struct TSpielplanZellen {
    QString Spieltag;   // "  5.", "12." or " "
    QString Datum;      // "TT.MM.JJ  (Sa)    15:30"; empty without a date
    QString Spielort;   // venue, with "Spielnummer: " on a second line where there is a number
    bool ZweiZeilen = false;
    QString Paarung;    // "home - away" or "S p i e l f r e i"
    QString Ergebnis;   // padded for alignment
};
TSpielplanZellen SpielplanZellen(const TSpielInfo& zeile);

// The column title of the venue: "Spielort / Spielnummer" once a row has a match-number text.
QString SpielortTitel(const std::vector<TSpielInfo>& zeilen);

// What the exports and reports need besides the rows.
struct TSpielplanKopf {
    QString LigaText;     // league name, " Saison ", season
    SpielplanSortierung Sortierung = SpielplanSortierung::Spieltag;
    QString Verein;       // the chosen club's name
    bool UrteilHinweis = false;
};

// The portrait export into AusgabeZeilen (82 columns, 88 with kick-offs); returns the number of
// lines to write.
int MaSpielplanHochformatExport(const std::vector<TSpielInfo>& zeilen, const TSpielplanKopf& kopf);
// The landscape export (124 columns, paged); returns the number of lines to write.
int MaSpielplanQuerformatExport(const std::vector<TSpielInfo>& zeilen, const TSpielplanKopf& kopf);
