#pragma once
// The squad list shared by the three player dialogs of the match-detail editor (the pick
// window, the substitution dialog, the goal and caution dialog): the club's squad loaded into
// the season players, one entry per player, the text of a list line, the three list orders,
// and which players each dialog lists.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"
#include "matchdetails/Detailpuffer.h"

// The dialogs look at the first 60 season players only.
constexpr int MaxListenSpieler = 60;

struct TSpielerListenEintrag {
    std::uint16_t RueckenNummer = 0;  // 0 none
    char Position = ' ';              // "T", "A", "M", "S" or blank
    char Status = ' ';                // the squad status letter
    std::uint16_t SpielerNummer = 0;
    QString Nachname;        // at most 25 characters
    QString Vorname;         // at most 20 characters
    QString Kuenstlername;   // at most 20 characters
    QString NeuerName;       // at most 25 characters
    QString NeuerNameAb;     // "JJJJMMTT"
};

using TSpielerListe = std::vector<TSpielerListenEintrag>;

// The list orders: 0 "Name", 1 "Rückennr.", 2 "Position".
enum class Listenordnung : std::uint8_t { Name = 0, Rueckennummer = 1, Position = 2 };

// The three dialogs differ in their lines: the goal and caution dialog adds a blank behind the
// shirt number, the pick window and the substitution dialog add the squad status.
enum class Listenart { Aufstellung, Wechsel, TorVerwarnung };

// The entry of a season player at the club of side `seite` (any other value: the side of the
// club): names and number from the player record; position and status from the player's first
// squad entry at the club in the side's league (else the record's position and a blank
// status); the shirt number from the editor's table.
TSpielerListenEintrag SpielerListenEintrag(const TDetailpuffer& puffer, int seite, std::uint16_t verein,
                                           const TSpieler& spieler);

// The name part of a line at `datum` ("JJJJMMTT"), at most 75 characters:
// "Artist (Surname, First)" or "Surname, First", the later name replacing the surname once it
// is valid before the date.
QString SpielerListenName(const TSpielerListenEintrag& eintrag, const QString& datum);

// The line of an entry, at most 60 characters; empty for player 0 (not shown).
QString SpielerListenZeile(const TSpielerListenEintrag& eintrag, const QString& datum, Listenart art);

// The name a dialog hands back for the player: the artist name, else the later name valid
// before the date, else the surname.
QString SpielerAnzeigeNameAm(const TSpielerListenEintrag& eintrag, const QString& datum);

// The status text of the pick window: "Ausgeliehen !" (G), "Transfer !" (T),
// "Vertrag aufgelöst !" (V), else empty.
QString SpielerStatusText(char status);

// The orders; equal keys keep their order.
void SortiereNachName(TSpielerListe& liste);
void SortiereNachRueckennummer(TSpielerListe& liste);
void SortiereNachPosition(TSpielerListe& liste);
void SortiereSpielerListe(TSpielerListe& liste, std::uint8_t sortierung);

// The club's squad into the season players: every squad entry of the club whose status is not
// "D", from player 1 on, its shirt numbers into the editor's table (under the league of the club's side),
// the records read from the player file.
void LadeSpielerkader(TDetailpuffer& puffer, std::uint16_t verein);

// The entries of the first 60 season players with a number, in their order.
TSpielerListe GanzerKader(const TDetailpuffer& puffer, int seite, std::uint16_t verein);

// The pick window: every player of the squad who is not in the side's line-up.
TSpielerListe AufstellungsListe(const TDetailpuffer& puffer, int seite, std::uint16_t verein);

// The substitution dialog: every player of the squad who is neither in the side's line-up nor
// coming on in one of its substitutions, except `eingewechselt`, who stays listed.
TSpielerListe WechselListe(const TDetailpuffer& puffer, int seite, std::uint16_t verein, std::uint16_t eingewechselt);

// The goal and caution dialog: with a line-up, the players of the line-up and those coming on;
// without one, the whole squad; the whole squad also when `aktuell` (a player, not 0 or the
// unknown scorer) is not among them.
TSpielerListe TorVerwarnungsListe(const TDetailpuffer& puffer, int seite, std::uint16_t verein,
                                  std::uint16_t aktuell);
