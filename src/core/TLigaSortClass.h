#pragma once
// The sorts of the two player arrays of the season model: the season players SaisonSpieler
// and ranges of the squad Kader. All sort in place; all but the club-number sort are
// selection sorts, in which elements with equal keys can change their relative order; the
// club-number sort keeps it.

#include <cstdint>

// Mode 'P': by position group (goalkeepers, defenders, midfielders, forwards, players without
// position, then players with any other position letter), within a group by surname, then
// first name, by character code. Players without surname or number are dropped and the rest
// stand together from element 1 on.
// Mode 'N': elements 1 to n (n = the number of elements with a player number) by display
// name (the latest name, cut to 50 characters), equal names by first name, both compared with
// VergleicheNamen. Any other mode leaves the season players as they are.
void SortiereSaisonSpieler(char modus);

// Squad entries `von` to `bis` (1-based, both included) by club number ascending; the entries
// of one club keep their order among themselves, so that sorting a sorted squad again changes
// no byte (the statistics upkeep sorts before every update, and the stored squad must not
// depend on how many updates ran). A range with `bis` below `von` is left alone; a range
// reaching beyond the squad is cut to it.
void SortiereKaderNachVerein(int von, int bis);
// By shirt number ascending.
void SortiereKaderNachRueckennummer(int von, int bis);
// In the order of SaisonSpieler sorted by mode 'N'. Every entry of the range stays in it, as
// with SortiereKaderNachPosition.
void SortiereKaderNachName(int von, int bis);
// In the order of SaisonSpieler sorted by mode 'P', after the squad's positions have been
// copied into the season players. Every entry of the range stays in it: entries of players
// missing among the season players follow the sorted ones in their former order.
void SortiereKaderNachPosition(int von, int bis);
// League games descending, equal games by goals descending.
void SortiereKaderNachSpielen(int von, int bis);
// League goals descending, equal goals by games descending.
void SortiereKaderNachToren(int von, int bis);
// Yellow, yellow-red and red cards of league matches descending.
void SortiereKaderNachGelbenKarten(int von, int bis);
void SortiereKaderNachGelbRotenKarten(int von, int bis);
void SortiereKaderNachRotenKarten(int von, int bis);
