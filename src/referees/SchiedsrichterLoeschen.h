#pragma once
// Deleting a referee of the current league's referee file: his head record and his
// continuation records become deleted records (only their record number and "D" stay, every
// other byte zero; the next new referee or move reuses them), written in one step, and his
// picture reference in the user's picture store is removed, so that a newcomer who takes the
// number over does not inherit it.

#include <cstdint>

#include "core/TSchiedsrichter.h"

// A referee the deletion offers: no appearance as referee, as assistant or as fourth
// official. A referee with fourth-official appearances stays, because stored matches name him
// by his number.
bool OhneEinsaetze(const TSchiedsrichter& schiedsrichter);

// The record that replaces a deleted one.
TSchiedsrichter GeloeschterSchiedsrichterSatz(std::uint16_t satznummer);

enum class SchiriLoeschErgebnis { Geloescht, NichtGefunden };

// Deletes the referee of that number ("SearchNummer" loads his chain). NichtGefunden when the
// file has no record of him (nothing is written). IoFehler when the file cannot be written;
// then nothing is written and the picture store is not touched. When only his picture
// reference cannot be removed, the IoFehler says so (LoescheBildDesGeloeschten).
SchiriLoeschErgebnis LoescheSchiedsrichter(std::uint16_t nummer);
