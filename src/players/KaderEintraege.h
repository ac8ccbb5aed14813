#pragma once
// Small rules of the squad in memory that the squad editors share.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/TSpieler.h"

// Whether a squad entry is free for a new one (status "D" or blank).
bool KaderEintragFrei(char status);

// The squad entries up to the last one in use: the range the club-number sort takes.
int BelegteKaderEintraege();

// "Tor", "Abwehr", "Mittelfeld", "Sturm" for the position letters T, A, M, S; empty for any other.
QString PositionsWort(char position);
// The entry of a position letter in the editors' position lists: 1 to 4 for T, A, M, S; 0 for any
// other.
int PositionsEintrag(char position);
// The order of the position groups in the squad lists is PositionsGruppe (core/TSpieler.h).

// Writes a changed squad: the entries `frei` are freed (status "D", no club, no player), then
// `trageEin` puts the new entries in, and the squad, sorted by club, is written to its file. When
// the file cannot be written the squad in memory is as before and the IoFehler passes on.
void SchreibeGeaendertenKader(std::span<const std::size_t> frei, const std::function<void()>& trageEin);

// The records of the players a squad save added, in one write of the player file (none changed
// when it fails). A failure throws IoFehler saying that the squad of `saison` was saved but not
// the players' data, and that "Vereinszugehörigkeit der Spieler ermitteln" makes up for it.
void SchreibeNeueKaderspieler(std::span<const TSpieler> saetze, const QString& saison);

// The players of the club's squad entries in use (`ohneStatus`: statuses left out), read from
// the player file in squad order or, `nachPosition`, sorted as SortiereSaisonSpieler('P') sorts;
// a player without an active record is left out. SaisonSpieler is empty afterwards.
std::vector<TSpieler> LeseKaderSpieler(std::uint16_t verein, bool nachPosition, std::string_view ohneStatus = {});

// The club of the player's first squad entry that keeps him in a squad (in use, not a departure),
// a club other than `ausser` where one is given; none when there is none.
std::optional<std::uint16_t> AktiverKaderVerein(std::uint16_t spieler, std::optional<std::uint16_t> ausser = {});

// The line of a player in the squad lists: his name with first name as he is called last, the
// birth date, and in brackets the position and, `mitVerein`, the name of his last club
// (`vereinsName` of his club number).
QString SpielerListenText(const TSpieler& spieler, bool mitVerein,
                          const std::function<QString(std::uint16_t)>& vereinsName);

// "Der Spieler <name>\rist bereits im Kader von <club>.\r\r<schluss>"
QString SchonImKaderText(const QString& name, const QString& verein,
                         const QString& schluss = QStringLiteral("Der Spieler kann nicht mehr ausgewählt werden."));

// "Der Spielerkader der Saison <season> hat nur noch <free> freie Einträge für <new> neue
// Spieler.\rDer Spielerkader wurde nicht gespeichert."
QString KaderOhneRaumText(const QString& saison, std::size_t neue, std::size_t freie);
