#include "core/Saisondatei.h"

#include <algorithm>

namespace {

enum class Form { Lesen, Schreiben };

std::string stamm(std::string_view saison, char art, Form form) {
    std::string s;
    if (saison.size() == 7) {
        s.append(saison.substr(0, 4));
        s.push_back('-');
        s.append(saison.substr(5, 2));
    } else {
        s.append(form == Form::Schreiben ? saison.substr(0, 4) : saison);
    }
    s.push_back(art);
    return s;
}

std::string dateiname(std::string name) {
    if (name.size() > 12) name.resize(12);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return name;
}

}  // namespace

std::string Saisondateiname(std::string_view saison, char art, std::string_view ext) {
    return dateiname(stamm(saison, art, Form::Lesen) + "." + std::string(ext));
}

std::string SaisondateinameZumSchreiben(std::string_view saison, char art, std::string_view ext) {
    return dateiname(stamm(saison, art, Form::Schreiben) + "." + std::string(ext));
}

std::string SaisonTmpName(std::string_view saison, char art) {
    return dateiname(stamm(saison, art, Form::Schreiben) + ".TMP");
}
