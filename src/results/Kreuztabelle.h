#pragma once
// The cross table of the open season: one row and one column per club, ordered by name, each
// cell the result of the row club at home against the column club (the last played meeting),
// results decided by the sports court marked; the texts of the window, the printout and the text
// export, and the notes on withdrawn clubs. No window.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// One cell: the home club of the row against the away club of the column.
struct TKreuztabellenZelle {
    std::uint16_t SpielNummer = 0;  // 0: no meeting
    std::int32_t HeimTore = -1;     // -1: no result
    std::int32_t GastTore = -1;
    std::uint8_t Kennung = 0;       // 0 none, 2 result ruled, 4 points ruled
    QString KennText;               // kind 4: the ruling's two mark characters
};

struct TKreuztabellenZeile {
    std::uint16_t VereinsNummer = 0;
    QString Name;
    QString WappenDatei;   // the crest file name at the season
    QString WappenPfad;    // the crest file in the small-crest directory; empty when there is none
    std::vector<TKreuztabellenZelle> Zellen;  // 1 to n; element 0 unused
};

class Kreuztabelle {
public:
    // Builds the matrix from the season record, the matchdays, the club list and the season's
    // rulings file.
    void BerechneMatrix();

    int Anzahl() const { return static_cast<int>(zeilen_.size()) - 1; }
    // Row i (1 to Anzahl); an empty row for any other i.
    const TKreuztabellenZeile& HoleZeile(int i) const;

    // Sorts the rows by name: upper case (letters a to z only), by character code, the first of
    // equal names staying first.
    static void SortiereVereine(std::vector<TKreuztabellenZeile>& zeilen);

    // The window's row heading: eight blanks and the name for a club with a crest, else the
    // row number, ". " and the name ("  " in front for rows 1 to 9).
    QString ZeilenKopf(int i) const;
    // The column heading of a club without crest: its number and ".".
    static QString SpaltenKopf(int k) { return QString::number(k) + u'.'; }
    // The window's cell text ("  2:1", "  2:1*", "  X0*", "" without result).
    QString ZellText(int zeile, int spalte) const;
    // The printout's row heading and cell text.
    QString DruckZeilenKopf(int i) const;
    QString DruckText(int zeile, int spalte) const;
    // Whether any cell carries a ruling's mark.
    bool Markiert() const;

    // One note per withdrawn club, in slot order: "... wegen Vereinsinsolvenz zurückgezogen."
    // or "... Verein zurückgezogen.".
    QStringList Rueckzugshinweise() const { return rueckzug_; }

    // The export into AusgabeZeilen, w = 30 + 6 n columns; `ligaText` is the window's league
    // label. Returns the number of lines to write.
    int Export(const QString& ligaText) const;

private:
    std::vector<TKreuztabellenZeile> zeilen_;  // element 0 unused
    QStringList rueckzug_;
};

inline const QString SportgerichtHinweis = QStringLiteral("* Spiel wurde vom Sportgericht entschieden.");
