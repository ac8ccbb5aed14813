#pragma once
// Whether a squad entry may leave the squad: not while the match details name the player.

#include <QString>

#include "core/TKaderEintrag.h"

// The refusal when the entry has league or relegation games; empty when it may be removed.
QString KaderLoeschVerbot(const TKaderEintrag& eintrag);
