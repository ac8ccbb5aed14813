#pragma once
// The bare names of the data files. Every data file name is built here from a stem and an
// extension taken from stored records, so that a damaged season or extension can never name
// a file in another directory.

#include <QString>
#include <string>
#include <string_view>

// `stamm` + "." + `ext`, each "/", "\" or NUL turned into "_" (Windows-1252 bytes).
std::string Datendateiname(std::string_view stamm, std::string_view ext);

// The club and person files of a league family: "Mannschaft", "Spieler", "Schiedsrichter" or
// "Trainer" + "." + the extension of the league whose files they are.
QString Stammdateiname(std::string_view praefix, std::string_view ext);
