#pragma once
// Opening a match in the match-detail editor: the clubs, crests and players of both sides,
// date, venue and kick-off, and the stored details copied from the global detail groups into
// the working copy; and the names the editor shows for the players of the match.
//
// After LadeSpiel the global detail groups and SpielIndex still hold the match as stored:
// saving subtracts them from the statistics before the working copy replaces them.

#include <QString>
#include <cstdint>

#include "matchdetails/Detailpuffer.h"

// The window's texts after opening.
struct TSpielAnzeige {
    bool SpielGefunden = true;  // league mode: false when the match is not on the matchday
    QString LigaText;           // league, " Saison ", season
    QString SpieltagText;       // "5. Spieltag" or "Relegationsspiel"
    QString DatumKnopf;         // "TT.MM.JJJJ" or "Datum"
    QString PaarungText;
    QString Spielort;
    QString AnstossKnopf;  // "15:30 Uhr" or "Uhrzeit"
    QString Zuschauer;     // with thousands dots; empty for a match without details
    bool LoeschenAktiv = false;
    bool NeuerTrainerAktiv = true;
    // The stored details hold more goals or cautions than the rows take; the first 30 goals
    // and 20 cautions were loaded (UeberzaehligText).
    bool Ueberzaehlig = false;
};

// "Die Spielpaarung wurde am " + matchday + ". Spieltag nicht gefunden."
QString SpielNichtGefundenText(std::uint16_t spieltag);
// The note shown once when the details hold more events than the rows take.
QString UeberzaehligText();

// Loads the match named by the puffer's parameters (mode, matchday and match number, or the
// relegation match): clears the working copy, SpielIndex and the detail groups, fills the
// clubs, crests, player copies and shirt numbers, reads the stored details into the detail
// groups and copies them into the working copy, and builds and preselects the coach
// candidates. A league match that is not on its matchday loads nothing more (SpielGefunden
// false, club numbers 0): the window reports it and closes without writing.
TSpielAnzeige LadeSpiel(TDetailpuffer& puffer);

// The side's copy of its club's players: every squad entry of the club not of status "D"
// (the club's shirt numbers go to the table under the side's league, its squad entries to the
// side's Kadereintraege), read from the player file of the current league, sorted by display
// name, the first 60. Uses SaisonSpieler as its workspace.
void LadeKaderliste(TDetailpuffer& puffer, std::uint16_t verein, int seite);

// The detail groups into the working copy. A record goes to the side of its club; when both
// sides carry one number (clubs of two leagues), to the side of its players' places
// (SeiteDerPositionen), and only without any place to the side of its first player
// (SeiteDesSpielers).
void LadeAufstellungen(TDetailpuffer& puffer);
void LadeWechsel(TDetailpuffer& puffer);
// Goals and cautions with their names; true when the groups held more than the rows take.
bool LadeEreignisse(TDetailpuffer& puffer);
// The referee team, the remark lines ("B" at places 1 to 50; every other remark record is
// kept aside in order) and the missed penalties.
void LadeBemerkungenUndSchiedsrichter(TDetailpuffer& puffer);

// The side on whose line-up or bench the player stands when that is one side alone (a number
// may name a player of each side where clubs of two leagues meet); else the first side (1, then
// 2) whose player copy holds the player with a status other than "G", "T" or "V"; for a player
// in neither copy the side whose player file gave his record; else 1.
int SeiteDesSpielers(const TDetailpuffer& puffer, std::uint16_t spieler);
// The side of a goal or caution row: the side of its club; where both sides carry the number
// (clubs of two leagues), the side of its player (SeiteDesSpielers).
int SeiteDerZeile(const TDetailpuffer& puffer, const TDetailEreignis& zeile);
// The one side whose line-up holds the player or who brought him on; 0 for neither or both.
int SeiteImSpiel(const Arr1<TDetailAufstellung, 2>& aufstellung, const Arr1<TDetailWechsel, 2>& wechsel,
                 std::uint16_t spieler);

// The player's record as the editor knows it: from his side's copy, else as read from the
// player file when loading; nullptr when unknown. The side is `seite` where the caller knows it
// (a line-up or a substitution of that side: with clubs of two leagues one number may name a
// player of each side), else SeiteDesSpielers.
const TSpieler* SpielerImSpiel(const TDetailpuffer& puffer, std::uint16_t spieler, int seite = 0);

// Another player of the list has the same surname and a first name with the same first letter.
bool NamensvetterVorhanden(std::uint16_t spieler, const TKaderliste& liste);

// The name shown for a player on the pitch, the bench and in the grids at `datum`
// ("JJJJMMTT"): the artist name; else, with a namesake, first name and surname; else the
// initial of the first name, ". " and the later name (once valid before the date) or the
// surname. "Unbekannter Torschütze" for the unknown scorer; empty for an unknown player. The
// record and the namesakes of side `seite` when given (see SpielerImSpiel).
QString AnzeigeNameImSpiel(const TDetailpuffer& puffer, std::uint16_t spieler, const QString& datum, int seite = 0);

// The side's 60 players into SaisonSpieler (emptied first), for the player dialogs.
void KaderlisteInSaisonSpieler(const TDetailpuffer& puffer, int seite);
// After a player dialog added players: the season players sorted by name, the first 60 as the
// side's copy.
void SaisonSpielerAlsKaderliste(TDetailpuffer& puffer, int seite);

// Before a player dialog opens for a side: `Seite` becomes the side, and the side's players
// stand in SaisonSpieler unless they stand there already (GeladenerVerein; with equal club
// numbers in relegation mode always copied again).
void BereiteSeiteVor(TDetailpuffer& puffer, int seite);
