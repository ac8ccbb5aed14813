#pragma once
// The rows of a nationality overview, of players or of coaches: one row per nation with its
// count and share (TNationenZeile), their two orders, row k, the grid's column titles and the
// paged text export of the rows.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/SeitenweiseAusgabe.h"

// One nation row.
struct TNationenZeile {
    char Art = ' ';        // 'A' a known nationality, 'X' the players without one; blank: no row
    QString Kuerzel;       // the country code; empty in the 'X' row
    QString Name;          // the country's name (30 characters); "Unbekannte Herkunft" in the 'X' row
    std::uint16_t Anzahl = 0;
    double Anteil = 0;     // percent of the base
};

// A share as the statistics show it: fixed with four significant digits and at most two decimals
// (two below 100), the locale's decimal separator.
QString NationenAnteilText(double prozent);

// The name of the country of `kuerzel` from the program's country table, cut to 30 characters;
// empty for an unknown code.
QString NationenName(const QString& kuerzel);

class NationenZeilen {
public:
    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }
    // Row k (1..Zeilenanzahl), else the empty row.
    TNationenZeile HoleZeile(int k) const;
    static QStringList Spaltentitel();

protected:
    // Selection sort over the rows, names without regard to case: by name, the known nations
    // before the row without one, or by count, the larger first.
    void SortiereZeilen(bool nachAnzahl);
    // The text export into AusgabeZeilen in the page format `format`: the league line
    // `ligaText`, `titel` and a rule `regel` long, the column titles and their rule on the last
    // two header lines, one line per row. Returns the number of lines to write.
    int SchreibeExport(const TSeitenFormat& format, const QString& ligaText, const QString& titel, int regel) const;

    std::vector<TNationenZeile> zeilen_;
};
