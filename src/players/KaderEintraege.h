#pragma once
// Small rules of the squad in memory that the squad editors share.

#include <QString>

// Whether a squad entry is free for a new one (status "D" or blank).
bool KaderEintragFrei(char status);

// The squad entries up to the last one in use: the range the club-number sort takes.
int BelegteKaderEintraege();

// "Tor", "Abwehr", "Mittelfeld", "Sturm" for the position letters T, A, M, S; empty for any other.
QString PositionsWort(char position);
