#include "core/PersonenDatei.h"

#include <QFileInfo>

#include "core/Dateinamen.h"
#include "core/TLigaControl.h"

namespace personendatei {

std::optional<QString> stammDatei(std::string_view praefix) {
    return dateiImVerzeichnis(LigaControl.StammPfad, Stammdateiname(praefix, LigaControl.StammExt.sv()));
}

std::unique_ptr<RecordDatei> oeffneZumLesen(std::string_view praefix, qint64 satzgroesse) {
    const std::optional<QString> pfad = stammDatei(praefix);
    if (!pfad || !QFileInfo(*pfad).isFile()) return nullptr;
    return std::make_unique<RecordDatei>(*pfad, satzgroesse, RecordDatei::Modus::Lesen);
}

std::unique_ptr<RecordDatei> oeffneZumSchreiben(std::string_view praefix, qint64 satzgroesse) {
    const std::optional<QString> pfad = stammDatei(praefix);
    if (!pfad) return nullptr;
    return std::make_unique<RecordDatei>(*pfad, satzgroesse, RecordDatei::Modus::LesenSchreiben);
}

std::string gross(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return ergebnis;
}

void schreibeAnStelle(RecordDatei& datei, qint64 nr, const void* satz) {
    if (nr > datei.anzahl()) {
        throw IoFehler(datei.pfad(), QStringLiteral("Satz %1 liegt hinter dem Dateiende (%2 Sätze)")
                                         .arg(nr)
                                         .arg(datei.anzahl()));
    }
    datei.schreibe(nr, satz);
}

}  // namespace personendatei
