#pragma once
// The head-to-head chronicle of two clubs: every league match between them over the seasons
// of the current league and the leagues sharing its files, optionally also in every other
// league of the same kind (found there by name); both balances, the home record of either
// club, the sort by season, the grid cells and the text export.
//
// The searches load season records into the season model (the matchdays and rulings they read
// into lists of their own); the search in other leagues loads their club files and gives the
// league context back when it ends. The caller keeps the context saved while the chronicle is
// used.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TTabellenSaetze.h"
#include "results/TSpieltagTabelleNeu.h"

// One match of the chronicle.
struct TChronikZeile {
    QString LigaName;
    QString Saison;
    QString LigaExt;
    QString HeimName;
    QString GastName;
    QString Datum;  // "TT.MM.JJJJ", empty when neither the match nor its matchday has a date
    TTabellenSpiel Spiel{};
    TSaisonStandDesSpiels Stand;  // of the row's season, for the text of an open match
    std::uint16_t Verein1 = 0;  // the numbers of the two chosen clubs in the row's league and season
    std::uint16_t Verein2 = 0;
};

struct TChronikBilanz {
    int Spiele = 0;
    int Gewonnen = 0;
    int Unentschieden = 0;
    int Verloren = 0;
    int Tore = 0;
    int Gegentore = 0;
    QString ToreText() const { return QString::number(Tore) + u':' + QString::number(Gegentore); }
    // The mirror: the balance of the opponent.
    TChronikBilanz Gegner() const { return {Spiele, Verloren, Unentschieden, Gewonnen, Gegentore, Tore}; }
};

class TErgebnisChronik {
public:
    // The two chosen clubs, numbers of the current league's club file (Mannschaften).
    void SetzeVereine(std::uint16_t verein1, std::uint16_t verein2);

    // The full search: the league's own seasons and, with `alleLigen`, the other leagues of
    // the same kind; leaves home-record mode. False when the clubs are related by a name
    // change: then nothing is listed.
    bool Suche(bool alleLigen);

    // The home record of club 1 or 2 over the rows found (searching the other leagues first
    // when `alleLigen` asks for them and they were not searched yet).
    void BaueHeimbilanz(int verein, bool alleLigen);

    // Orders the shown rows by season and matchday.
    void Sortiere(bool absteigend);

    // The balance of club 1 over the shown played matches.
    TChronikBilanz BerechneBilanz() const;

    std::vector<TChronikZeile> Zeilen;        // the rows shown
    std::vector<TChronikZeile> EigeneZeilen;  // found in the league's own seasons
    std::vector<TChronikZeile> FremdeZeilen;  // found in other leagues
    bool Sportgericht = false;                // a shown row carries a court ruling
    bool Heimbilanz = false;
    int HeimbilanzVerein = 0;                 // 1 or 2 in home-record mode
    bool FremdeGesucht = false;

private:
    bool sucheSpielpaarungen();
    void sucheInAnderenLigen();

    std::uint16_t verein1_ = 0;
    std::uint16_t verein2_ = 0;
};

// A row's date "TT.MM.JJJJ" of a stored date "TTMMJJJJ" (not empty), as DatumUmwandeln gives it.
QString ChronikDatum(const QString& datum);

// The seven column titles ("Liga" ... "Ergebnis", the picture column without one).
QStringList ChronikSpaltentitel();
// The six text cells of the shown rows, the league blanked while it repeats the one written last.
std::vector<QStringList> ChronikZellen(const std::vector<TChronikZeile>& zeilen);
// The result text of the grid and the text file: after blanks for a played match, with "*" for
// a ruled one, a blank otherwise.
QString ChronikErgebnisZelle(const TChronikZeile& zeile);
// The home club's result letter for the picture column: 'S', 'U', 'N' or blank.
char ChronikHeimBuchstabe(const TChronikZeile& zeile);

inline const QString ChronikFussnote =
    QStringLiteral("* Ergebnis wurde vom Sportgericht entschieden, reguläres Ergebnis in Klammern.");

// What the outputs take from the window.
struct TChronikAusgabe {
    QString Verein1;  // the texts of both club lists
    QString Verein2;
    TChronikBilanz Bilanz;  // club 1's
    bool Heimbilanz = false;
    bool Fussnote = false;  // the footnote is shown
};

// The text file in AusgabeZeilen; returns the number of lines to write.
int ChronikTextExport(const std::vector<TChronikZeile>& zeilen, const TChronikAusgabe& ausgabe);

// The report's result text of a row: a ruled "X:0" or "0:X" after a blank, a ruled result
// followed by "*".
QString ChronikReportErgebnis(const TChronikZeile& zeile);
