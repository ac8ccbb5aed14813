#pragma once
// The fixtures and results of the season's matchdays, one matchday at a time: the rows of the
// window, the halves of the printout (two matchdays side by side) and the text export of a
// range of matchdays. Reads Spieltage, SaisonDaten, Mannschaften, SpielplanZusatz and
// Sportgericht of the open season; no window.

#include <QString>
#include <array>
#include <vector>

// One row of the window.
struct TSpielplanAnsichtZeile {
    QString Datum;     // "TT.MM.JJ" when the match lies on another day than its matchday
    QString Anstoss;   // "hh:mm"
    QString Paarung;   // "home - away" or "Spielfrei  :  home"
    bool Spielfrei = false;
    bool Annulliert = false;
};

struct TSpielplanAnsichtSpieltag {
    QString Titel;  // "5. Spieltag"
    QString Datum;  // "TT.MM.JJJJ"
    std::vector<TSpielplanAnsichtZeile> Zeilen;  // the loaded matches with a home club
};
TSpielplanAnsichtSpieltag SpielplanAnsichtSpieltag(int spieltag);

// The last matchday a range may reach: the season's matchdays (at most 46).
int LetzterAusgabeSpieltag();

// One half of a printed row.
struct TSpielplanHaelfte {
    bool belegt = false;
    QString Titel;  // "5. Spieltag"
    QString Datum;  // "TT.MM.JJJJ", with " - " and the most frequent kick-off, at most 25 characters
    struct Zeile {
        QString Paarung;
        QString Ergebnis;
        bool Annulliert = false;
    };
    std::array<Zeile, 12> Zeilen;  // slots 1 to 12 of the loaded matches
};
TSpielplanHaelfte SpielplanHaelfte(int spieltag);

// The printed rows for matchdays `von` to `bis` (clamped to the season): two halves each.
int SpielplanReportZeilen(int von, int bis);

// The height of a printed row after its halves are filled: `oben` is the top of the left
// half's last non-empty pairing line; the height stays `bisher` from that line on down.
double SpielplanBandHoehe(double bisher, double oben);

// The text export of matchdays `von` to `bis` into AusgabeZeilen; returns the number of lines
// to write.
int SpielplanExport(const QString& ligaText, int von, int bis);
