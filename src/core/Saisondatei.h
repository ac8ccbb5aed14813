#pragma once
// Names of the season files: season ("/" becomes "-"), kind letter, ".", league extension.

#include <string>
#include <string_view>

// "1999/00", 'C', "001" -> "1999-00C.001"; "1999", 'C', "001" -> "1999C.001". Cut to 12 characters.
std::string Saisondateiname(std::string_view saison, char art, std::string_view ext);

// The temporary file of a whole-file save of that season file: the same stem with "TMP".
std::string SaisonTmpName(std::string_view saison, char art);
