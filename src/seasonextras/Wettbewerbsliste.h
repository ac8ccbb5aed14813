#pragma once
// What the season's European participations list computes without its window: the club name of
// a participation and the cells of the list.

#include <QString>
#include <QStringList>
#include <vector>

#include "core/TUEFA_WettbewerbClass.h"

// The club's name: in the open league's club file when the participation names the open
// league's extension, else in the club file of the league of that extension; empty when none.
QString TeilnahmeVereinsName(const TWettbewerbsAnzeige& teilnahme);

// The rows of the store's participations in its order: the competition only when it differs
// from the row above, the club name after eight blanks, and "Sieger" after six blanks for a won
// competition, else the round.
std::vector<QStringList> WettbewerbsZeilen(const TUEFA_Wettbewerb& store);
