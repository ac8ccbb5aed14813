#pragma once
// The names of players and referees as the views show them at a date, the test for the same
// player, a player's other club in the open season, a referee's years of activity and the
// texts of the coach function and departure codes.

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "core/TSchiedsrichter.h"
#include "core/TSpieler.h"

// The player's name at `datum` ("JJJJMMTT"), cut to 75 characters: the surname, or the later
// surname once its valid-from date lies before `datum` (so not yet on that day itself); with
// `mitVorname` ", " and the first name; after a later surname " (geb. " + surname + ")";
// without a later surname the artist name as "  (" + artist name + ")".
QString SpielerAnzeigeName(const TSpieler& spieler, bool mitVorname, const QString& datum);

// The referee's name at `datum`, as for players; " (geb. " + name + ")" only for the date
// "99999999".
QString SchiedsrichterAnzeigeName(const TSchiedsrichter& schiedsrichter, bool mitVorname, const QString& datum);

// "Dr. " for a doctor, the name with first name at `datum`, and " (" + home town + "/" +
// association + ")" when one of them is given (the "/" only when both are).
QString SchiedsrichterVollName(const TSchiedsrichter& schiedsrichter, const QString& datum);

// True when surname, later surname, first name and birth date, each trimmed, are equal.
bool GleicherSpieler(const TSpieler& a, const TSpieler& b);

// The name of the club of the last active squad entry ("A") of the player at a club other than
// `verein` in the open season's squad; none when there is no such entry.
std::optional<QString> AndererVereinDesSpielers(std::uint16_t spieler, std::uint16_t verein);

struct TEinsatzZeitraum {
    QString ErstesJahr;
    QString LetztesJahr;
};

// The first and last season of a referee's appearances ("0000" when unknown): as referee when
// he has no appearance as assistant, as assistant when he has none as referee, otherwise the
// earlier first and the later last season of both roles.
TEinsatzZeitraum SchiedsrichterEinsatzZeitraum(const TSchiedsrichter& schiedsrichter);

// The text of a coach function code ("Cheftrainer" ...); " " for an unknown code.
QString TrainerFunktionText(std::uint8_t funktion);

// The text of the reason a coach's station ended ("Vorzeitig Entlassen" ...); " " for an
// unknown code.
QString TrainerAbgangText(std::uint8_t abgang);

// Sorts elements 1 to n of the list (element 0 stays) with the program's selection sort by the
// referee's name as the lists show it for the date "99999999" (a later name followed by
// " (geb. " + name + ")"), without first name and cut to 50 characters, compared as names are
// (VergleicheNamen); equal names by first name compared the same way. n = 0 does nothing.
void SortiereSchiedsrichterNachName(std::span<TSchiedsrichter> liste, std::size_t n);
