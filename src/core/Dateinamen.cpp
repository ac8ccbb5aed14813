/*
 * Joins stem and extension to a file name that cannot contain a path separator.
 */
#include "core/Dateinamen.h"

#include <algorithm>

#include "core/Cp1252.h"

std::string Datendateiname(std::string_view stamm, std::string_view ext) {
    std::string name;
    name.reserve(stamm.size() + 1 + ext.size());
    name.append(stamm).append(".").append(ext);
    // Runs over the joined name, so both parts are covered: "Spieler" and "A/B" give
    // "Spieler.A_B".
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return name;
}

QString Stammdateiname(std::string_view praefix, std::string_view ext) {
    return cp1252::zuQString(Datendateiname(praefix, ext));
}
