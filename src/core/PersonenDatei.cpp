/*
 * Locates, opens and guards the files that lie under LigaControl.StammPfad with a name built from
 * a prefix and LigaControl.StammExt. Both settings are read from the global LigaControl at the
 * time of the call, so the same prefix can lead to another file after they change. For in-place
 * saving, a SatzStellen reads the numbers of the whole file into memory, and pruefe tests a
 * planned record against that picture and then enters it there. Nothing is written by these
 * checks, so a caller can run them for all records of a save before the first write and stop
 * without a half-written file.
 */
#include "core/PersonenDatei.h"

#include <QFileInfo>
#include <algorithm>

#include "core/Dateinamen.h"
#include "core/Dateipuffer.h"
#include "core/TLigaControl.h"

namespace personendatei {

std::optional<QString> stammDatei(std::string_view praefix) {
    return dateiImVerzeichnis(LigaControl.StammPfad, Stammdateiname(praefix, LigaControl.StammExt.sv()));
}

void halte(Dateipuffer& puffer, std::string_view praefix) {
    const QString& verzeichnis = LigaControl.StammPfad;
    puffer.halte(verzeichnis, {Stammdateiname(praefix, LigaControl.StammExt.sv())}, Stammdateiname(praefix, "TMP"));
}

std::unique_ptr<RecordDatei> oeffneZumLesen(std::string_view praefix, qint64 satzgroesse) {
    const QString& verzeichnis = LigaControl.StammPfad;
    const QString name = Stammdateiname(praefix, LigaControl.StammExt.sv());
    // A file held by a Dateipuffer skips this branch and is opened through the looked-up path
    // further down.
    if (Dateipuffer::gehalten(verzeichnis, name) == nullptr) {
        // Opened as spelled, looked up only when not there so (as the lookup would find it).
        std::optional<RecordDatei> datei = RecordDatei::lesenIn(verzeichnis, name, satzgroesse);
        if (!datei || !datei->vorhanden()) return nullptr;
        return std::make_unique<RecordDatei>(*std::move(datei));
    }
    const std::optional<QString> pfad = stammDatei(praefix);
    // isFile also turns away a directory that happens to bear the name.
    if (!pfad || !QFileInfo(*pfad).isFile()) return nullptr;
    return std::make_unique<RecordDatei>(*pfad, satzgroesse, RecordDatei::Modus::Lesen);
}

std::unique_ptr<RecordDatei> oeffneZumSchreiben(std::string_view praefix, qint64 satzgroesse) {
    const std::optional<QString> pfad = stammDatei(praefix);
    // Unlike oeffneZumLesen, a missing file does not end the call here, just a missing directory.
    if (!pfad) return nullptr;
    return std::make_unique<RecordDatei>(*pfad, satzgroesse, RecordDatei::Modus::LesenSchreiben);
}

std::string gross(std::string_view text) {
    std::string ergebnis(text);
    for (char& c : ergebnis) {
        // Letters outside a to z keep their bytes: "Müller" becomes "MüLLER", so "ü" and "Ü" still
        // compare as different.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return ergebnis;
}

void pruefeStelle(RecordDatei& datei, qint64 nr) {
    // With 10 records, nr 10 passes as an append and nr 11 throws.
    if (nr > datei.anzahl()) {
        throw IoFehler(datei.pfad(), QStringLiteral("Satz %1 liegt hinter dem Dateiende (%2 Sätze)")
                                         .arg(nr)
                                         .arg(datei.anzahl()));
    }
}

void schreibeAnStelle(RecordDatei& datei, qint64 nr, const void* satz) {
    pruefeStelle(datei, nr);
    datei.schreibe(nr, satz);
}

SatzStellen::SatzStellen(RecordDatei& datei, qint64 satzgroesse, const NummerVon& nummerVon) : pfad_(datei.pfad()) {
    const qint64 anzahl = datei.anzahl();
    nummern_.reserve(static_cast<std::size_t>(anzahl));
    // One buffer serves all records, so nummerVon must take what it needs during the call and keep
    // no pointer into it.
    std::vector<char> satz(static_cast<std::size_t>(satzgroesse));
    for (qint64 nr = 0; nr < anzahl; ++nr) {
        datei.lese(nr, satz.data());
        nummern_.push_back(nummerVon(satz.data()));
    }
}

// Counts all places carrying the number and takes off the place nr itself if it is one of them.
// With the numbers 5, 7, 5 and a record 5 for place 0, the count is 2 and the result 1. The first
// 16 calls scan nummern_; the 17th fills traeger_, which pruefe must keep in step with nummern_
// from then on.
std::size_t SatzStellen::andereTraeger(qint64 nr, qint64 nummer) {
    const auto anzahl = static_cast<qint64>(nummern_.size());
    const bool selbst = nr < anzahl && nummern_[static_cast<std::size_t>(nr)] == nummer;
    // A few checks look at every place; a save of many records counts the places of each number once.
    if (!traegerGezaehlt_ && ++pruefungen_ > 16) {
        for (const std::optional<qint64>& n : nummern_) {
            if (n) ++traeger_[*n];
        }
        traegerGezaehlt_ = true;
    }
    if (!traegerGezaehlt_) {
        return static_cast<std::size_t>(std::count(nummern_.begin(), nummern_.end(), nummer)) - (selbst ? 1 : 0);
    }
    const auto traeger = traeger_.find(nummer);
    // When selbst is true the map holds at least 1 for the number, so the unsigned subtraction
    // cannot wrap.
    return (traeger == traeger_.end() ? 0 : traeger->second) - (selbst ? 1 : 0);
}

void SatzStellen::pruefe(qint64 nr, qint64 nummer, Ziel ziel) {
    const auto anzahl = static_cast<qint64>(nummern_.size());
    // The count includes appends accepted earlier: in a file of 3 records, places 3 and 4 pass in
    // this order, while 4 before 3 is refused.
    if (nr < 0 || nr > anzahl) {
        throw IoFehler(pfad_, QStringLiteral("Satz %1 liegt hinter dem Dateiende (%2 Sätze). Es wurde nichts geschrieben.")
                                  .arg(nr)
                                  .arg(anzahl));
    }
    const auto platz = static_cast<std::size_t>(nr);
    if (platz < vergeben_.size() && vergeben_[platz]) {
        throw IoFehler(pfad_, QStringLiteral("Zwei Sätze sollen an dieselbe Stelle (Satznummer %1). Es wurde nichts "
                                             "geschrieben.")
                                  .arg(nummer));
    }
    if (platz >= vergeben_.size()) vergeben_.resize(platz + 1, false);
    // The mark stays set even if a check below throws, so a SatzStellen that has refused a record
    // should not be used for another attempt.
    vergeben_[platz] = true;
    if (nr < anzahl) {
        const std::optional<qint64>& dort = nummern_[static_cast<std::size_t>(nr)];
        // A new record is refused here even when the record in place carries the same number.
        if (dort && ziel == Ziel::Frei) {
            throw IoFehler(pfad_, QStringLiteral("Der neue Satz mit der Satznummer %1 käme über einen belegten Satz. Es "
                                                 "wurde nichts geschrieben.")
                                      .arg(nummer));
        }
        if (dort && *dort != nummer) {
            throw IoFehler(pfad_, QStringLiteral("Die Satznummer %1 passt nicht zu ihrer Stelle in der Datei: "
                                                 "dort steht der Satz mit der Nummer %2. Es wurde nichts geschrieben.")
                                      .arg(nummer)
                                      .arg(*dort));
        }
    }
    // Only when another place carries the number is the first of them looked for, to be named.
    const std::size_t andere = andereTraeger(nr, nummer);
    // The loop is entered only if a duplicate exists and then ends by throwing; the message counts
    // places from 1.
    for (qint64 k = 0; andere > 0 && k < anzahl; ++k) {
        if (k != nr && nummern_[static_cast<std::size_t>(k)] == nummer) {
            throw IoFehler(pfad_, QStringLiteral("Die Satznummer %1 steht auch im %2. Satz der Datei, so dass nicht "
                                                 "eindeutig ist, welcher Satz an ihre Stelle gehört. Es wurde nichts "
                                                 "geschrieben.")
                                      .arg(nummer)
                                      .arg(k + 1));
        }
    }
    if (nr == anzahl) {
        nummern_.emplace_back(nummer);
    } else {
        // After the checks above, an old number here equals the new one, so this decrement and the
        // increment below cancel out; a free place just gains one.
        if (const std::optional<qint64>& alt = nummern_[platz]; alt && traegerGezaehlt_) --traeger_[*alt];
        nummern_[platz] = nummer;
    }
    if (traegerGezaehlt_) ++traeger_[nummer];
}

}  // namespace personendatei
