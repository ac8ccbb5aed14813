#pragma once
// Goals and cautions in the match-detail editor: new, changed and removed rows from the values
// of the goal and caution dialog, the running card counts, and what the two grids and the
// pairing label show (ordering, running score, handed-back result, every cell).

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "matchdetails/Detailpuffer.h"
#include "platform/Meldungen.h"

// The values the goal and caution dialog hands back.
struct TEreignisEingabe {
    std::uint16_t SpielerNummer = 0;  // UnbekannterTorschuetze for an unknown scorer
    std::uint8_t Art = 0;             // Torart or Kartenart
    std::uint8_t Minute = 0;          // 0 = none
    QString AnzeigeName;
    QString Vorname;
    std::uint8_t RueckenNummer = 0;
    std::uint8_t ErgebnisAnzeigen = 1;
    std::uint8_t Sortierung = 0;
};

// The player on a pitch button (the line-up player on the tag) or a bench button (the player
// who came on at that bench place); 0 for an empty button.
std::uint16_t SpielerAufKnopf(const TDetailpuffer& puffer, int tag);

// The yellow cards of league matches over all squad entries of the player, at every club.
int AnzahlGelbeKarten(std::uint16_t spieler);

// Refuses a new goal while all 30 goal rows, or a new caution while all 20 caution rows, are
// in use ("Es wurden bereits 30 Tore eingegeben." / "... 20 Verwarnungen ...").
std::optional<meldung::Meldung> PruefeNeuesEreignis(const TDetailpuffer& puffer, bool tor);

// A new goal in the first free row; false when no row is free.
bool NeuesTor(TDetailpuffer& puffer, std::uint16_t verein, const TEreignisEingabe& eingabe);
// A row's goal changed.
void AendereTor(TDetailpuffer& puffer, int zeile, const TEreignisEingabe& eingabe);
// The goal row removed.
void EntferneTor(TDetailpuffer& puffer, int zeile);

struct TVerwarnungsErgebnis {
    bool Eingetragen = false;
    int Hinweise = 0;  // how often VereinswechselText is due
};
// A new caution in the first free row. In league mode its running count is the player's cards
// of its kind before this match (SpielerSaisonBilanz, nothing written) plus one; in relegation
// mode it has none.
TVerwarnungsErgebnis NeueVerwarnung(TDetailpuffer& puffer, std::uint16_t verein, const TEreignisEingabe& eingabe);
// A row's caution changed; in league mode its running count is recounted, in relegation mode
// it keeps its count.
TVerwarnungsErgebnis AendereVerwarnung(TDetailpuffer& puffer, int zeile, const TEreignisEingabe& eingabe);
// The caution row removed and noted in EntfernteVerwarnungen.
void EntferneVerwarnung(TDetailpuffer& puffer, int zeile);

// How often the hint is due for the player at the club: when the squad holds an entry of him
// at this club whose status is not "A", once per entry of his at another club with status "A".
int PruefeVereinswechsel(std::uint16_t spieler, std::uint16_t verein);
QString VereinswechselText();

// One line of the goals grid.
struct TTorAnzeigeZeile {
    QString Wappen;  // small crest file, empty for none
    QString Stand;
    QString Name;
    QString Minute;
    QString Art;
};

struct TToreAnzeige {
    std::vector<TTorAnzeigeZeile> Zeilen;  // none: the grid is hidden
    QString PaarungText;
};

// Orders the goal rows, counts the running score into the rows and ToreText, and gives the
// grid's lines and the pairing label.
TToreAnzeige ZeigeTore(TDetailpuffer& puffer);

struct TVerwarnungAnzeigeZeile {
    QString Wappen;  // small crest file, empty for none
    QString Karte;   // bitmap name of the card
    QString Zaehler;
    QString Name;
    QString Minute;
    bool RoteSchrift = false;  // a yellow card whose running count is a multiple of 5
};

// Orders the caution rows and gives the grid's lines.
std::vector<TVerwarnungAnzeigeZeile> ZeigeVerwarnungen(TDetailpuffer& puffer);

// The minute column: blank for 0, right-aligned number with ".".
QString MinutenText(std::uint8_t minute);
// "(Linksschuss)" ...; six blanks for an unknown kind.
QString TorartText(std::uint8_t torart);
