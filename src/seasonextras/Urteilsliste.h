#pragma once
// The rows of the rulings list: per ruling the nine cell texts of its kind.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/TSportgerichtClass.h"

inline constexpr int UrteilslisteSpalten = 9;

// The header texts of the nine columns.
QStringList UrteilslisteKopf();

// The nine cells of a ruling. Club names come from Mannschaften (an unknown club gives an empty
// name); a matchday 0 or beyond `anzahlSpieltage` shows as one blank; a ruling of unknown kind
// gives empty cells.
QStringList UrteilZellen(const TUrteil& urteil, std::uint8_t anzahlSpieltage);
