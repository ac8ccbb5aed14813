/*
 * Builds season file names in steps: stamm joins season and kind letter, Datendateiname adds the
 * extension, and gekuerzt limits the length.
 */
#include "core/Saisondatei.h"

#include "core/Dateinamen.h"

namespace {

enum class Form { Lesen, Schreiben };

std::string stamm(std::string_view saison, char art, Form form) {
    std::string s;
    if (saison.size() == 7) {
        s.append(saison.substr(0, 4));
        s.push_back('-');
        // Position 4, the separator, is skipped whatever character it is.
        s.append(saison.substr(5, 2));
    } else {
        // The forms differ only here: season "20034" with 'C' gives "20034C" for reading and
        // "2003C" for writing.
        s.append(form == Form::Schreiben ? saison.substr(0, 4) : saison);
    }
    s.push_back(art);
    return s;
}

// Season file names keep to the 12 characters of their stored form.
std::string gekuerzt(std::string name) {
    if (name.size() > 12) name.resize(12);
    return name;
}

}  // namespace

std::string Saisondateiname(std::string_view saison, char art, std::string_view ext) {
    return gekuerzt(Datendateiname(stamm(saison, art, Form::Lesen), ext));
}

std::string SaisondateinameZumSchreiben(std::string_view saison, char art, std::string_view ext) {
    return gekuerzt(Datendateiname(stamm(saison, art, Form::Schreiben), ext));
}

std::string SaisonTmpName(std::string_view saison, char art) {
    return gekuerzt(Datendateiname(stamm(saison, art, Form::Schreiben), "TMP"));
}
