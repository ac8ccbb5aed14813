#pragma once
// The remaining programme of clubs of the open season: the table up to the current matchday,
// each club's matches still to play, the table text of a club, the text export of up to eight
// clubs side by side and the filler height of the printout. Reads SaisonDaten, Spieltage,
// LigaControl, Mannschaften and Sportgericht; no window.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TTabellenSaetze.h"

// The standard table after the current matchday, from the season's clubs in slot order: no
// start values, no brought-forward matches, no withdrawal marks. Rows 1 to AnzahlVereine.
std::vector<TTabellenZeile> RestprogrammTabelle();

struct TRestspiel {
    std::uint16_t SpielNummer = 0;
    std::uint16_t Verein = 0;
    std::uint16_t Gegner = 0;
    QString Ort;  // "(H)" or "(A)"
};
// The club's open matches with an opponent and without a ruling, matchdays 1 to
// LetzterSpielplanSpieltag in order.
std::vector<TRestspiel> Restspiele(std::uint16_t verein);
// "(H) " or "(A) " and the opponent's name, one per match.
QStringList RestspielTexte(const std::vector<TRestspiel>& spiele);

// "p. - Tore: t:g - Punkte: n" for the club's row; none when the club has no row or no matchday
// has been played yet.
std::optional<QString> TabellenInfo(const std::vector<TTabellenZeile>& tabelle, std::uint16_t verein);

// One of the eight plaetze as the export and the printout see it.
struct TRestprogrammSlot {
    QString Verein;     // empty: no club chosen
    QString TabText;    // the table label's text
    QStringList Liste;  // the opponents
};
using TRestprogrammSlots = std::array<TRestprogrammSlot, 8>;

// The export of the plaetze into AusgabeZeilen (130 columns, four plaetze to a half); returns the
// number of lines to write.
int RestprogrammExport(const QString& ligaText, const TRestprogrammSlots& plaetze);

// The height of the printout's filler for the rows of both halves together: a height, or none
// where it stays as it is; a total above 24 forces a new page (`neueSeite`).
struct TFuellHoehe {
    std::optional<int> hoehe;
    bool neueSeite = false;
};
TFuellHoehe RestprogrammFuellHoehe(int zeilen);
