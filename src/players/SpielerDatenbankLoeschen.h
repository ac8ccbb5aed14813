#pragma once
// Deleting players from the league's player database, without a window: the list line of a
// hit, the check that no squad of the league family holds the player, and the deletion (the
// record marked free and zeroed, the picture reference removed).

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"

inline const QString LoeschenHinweisText = QStringLiteral(
    "Es werden nur die Spieler zum löschen angezeigt, die keinem Spielkader mehr zugewiesen sind und somit keine "
    "Spiele in der  Liga gemacht haben.");
inline const QString KeinSpielerZumLoeschenText = QStringLiteral("Es wurde kein Spieler zum löschen ausgewählt.");

// The line of a hit, at most 50 characters: surname, ", " + first name and ", " + birth date
// "TT.MM.JJJJ" (each when present).
QString SpielerLoeschenListenZeile(const TSpieler& spieler);

// "Soll der ausgewählt Spieler <line>\rwirklich aus der Datenbank gelöscht werden ?"
QString LoeschenFrage(const QString& zeile);
// "Der Spieler <line> wurde erfolgreich gelöscht."
QString GeloeschtText(const QString& zeile);

// One season whose squad holds the player.
struct TKaderFundstelle {
    QString saison;
    QString vereinsName;
};

// The error text of one season that holds the player.
QString NochImKaderText(const QString& zeile, const TKaderFundstelle& fund);

// Every season of the league family (the squad files of the current league and of the leagues
// linked to it) whose squad holds the player, whatever the entry's status, in season order,
// with the club of the first entry found. Kader is as it was afterwards.
std::vector<TKaderFundstelle> KaderMitSpieler(std::uint16_t nummer);

// Marks the player's record free: zero but for the status "D" and the number, written over the
// record; the player's picture reference in the league's store is removed, so that the number's
// next owner does not show it. IoFehler when a file cannot be written; when only the picture
// reference could not be removed, its text says so (LoescheBildDesGeloeschten).
void LoescheSpieler(std::uint16_t nummer);
