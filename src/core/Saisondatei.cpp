#include "core/Saisondatei.h"

namespace {

std::string stamm(std::string_view saison, char art) {
    std::string s;
    if (saison.size() == 7) {
        s.append(saison.substr(0, 4));
        s.push_back('-');
        s.append(saison.substr(5, 2));
    } else {
        s.append(saison);
    }
    s.push_back(art);
    return s;
}

std::string hoechstens12(std::string name) {
    if (name.size() > 12) name.resize(12);
    return name;
}

}  // namespace

std::string Saisondateiname(std::string_view saison, char art, std::string_view ext) {
    return hoechstens12(stamm(saison, art) + "." + std::string(ext));
}

std::string SaisonTmpName(std::string_view saison, char art) { return hoechstens12(stamm(saison, art) + ".TMP"); }
