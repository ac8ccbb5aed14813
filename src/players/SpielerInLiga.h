#pragma once
// The doors of the player lists that span several leagues (the club's player chronicle, the
// search in every league) into the windows of one player of another league: his record change
// and his history, each with that league made current (and its clubs read) under a context
// guard; the open league and season, and the players and match the caller holds in memory, come
// back afterwards (OeffnerStand). A file that cannot be read shows the error box.

#include <QString>
#include <cstdint>
#include <functional>

#include "core/TSpieler.h"

class QWidget;

// The record change of player `nummer` (surname `nachname`; the rest read from the player file)
// in the league `waehleLiga` makes current. When the window leaves his number in place,
// `uebernimm` gets his record as it stands then, with its picture.
void AendereSpielerInLiga(QWidget* fenster, const std::function<void()>& waehleLiga, std::uint16_t nummer,
                          const QString& nachname, const std::function<void(const TSpieler&)>& uebernimm);

// The history of the player `spieler` gives once `waehleLiga` has made his league current.
void ZeigeSpielerHistorieInLiga(QWidget* fenster, const std::function<void()>& waehleLiga,
                                const std::function<TSpieler()>& spieler);
