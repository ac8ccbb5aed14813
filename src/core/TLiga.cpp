/*
 * Defines the in-memory league index, which starts with only the unused element 0.
 */
#include "core/TLiga.h"

std::vector<TLiga> LigaListe(1);
std::uint16_t AnzahlLigen = 0;
TLiga LigaDatKopf{};
