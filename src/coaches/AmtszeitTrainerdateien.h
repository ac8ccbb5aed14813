#pragma once
// The coach files of the leagues as the longest terms in office read them
// (TrainerLaengsteAmtszeit): where a league's coach file lies, the file opened where it is a
// regular file, and its coach records and the slots with a club of its stations records read
// whole, one league after the other into the same lists and memory.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "core/RecordDatei.h"
#include "core/TLiga.h"
#include "core/TTrainer.h"

namespace amtszeit {

// The directory of a league's data, as the context of the league would name it.
QString datenPfad(const TLiga& liga);

// The coach file of the league in `verzeichnis`, its data directory, as found there (whether or
// not it is a file).
std::optional<QString> trainerdateiIn(const TLiga& liga, const QString& verzeichnis);

// A coach file opened where it is a regular file, or the error opening it gave, kept for the
// moment the file would have been opened; nothing opened where no regular file lies.
struct GeoeffneteTrainerdatei {
    std::unique_ptr<RecordDatei> datei;
    std::exception_ptr fehler;
};
GeoeffneteTrainerdatei oeffneFallsDatei(const QString& pfad);

// Whether choosing a league by its extension chooses league `l` of LigaListe: no league before
// it has the same extension.
bool ersteMitExt(std::size_t l);

// A slot with a club of a stations record, with the coach number the record carries.
struct Stationsplatz {
    std::uint16_t nummer;
    TTrainerStation station;
};

// The coach file of the current league as the terms need it.
struct Trainerdatei {
    std::vector<TTrainerKurz> trainer;  // the coach records, in file order
    // The slots with a club of the stations records, by coach number: each number's records in
    // file order, each record's slots in slot order.
    std::vector<Stationsplatz> stationen;
};

// The memory records are read into: grown when a file needs more of it, never cleared.
class Satzpuffer {
public:
    TTrainer* fuer(std::size_t anzahl) {
        if (anzahl > groesse_) {
            saetze_ = std::make_unique_for_overwrite<TTrainer[]>(anzahl);
            groesse_ = anzahl;
        }
        return saetze_.get();
    }

private:
    std::unique_ptr<TTrainer[]> saetze_;
    std::size_t groesse_ = 0;
};

// Whether a slot's coach number is before `nummer`: finds where a number's slots begin.
struct NachNummer {
    bool operator()(const Stationsplatz& a, std::uint16_t nummer) const { return a.nummer < nummer; }
};

// Every coach record and every stations record, as the whole-file query ("AlleTrainer") lists
// them: at most 65535 of each, and nothing from the record on that would be coach 65536. The
// file (none: no records) is read in pieces of 512 records into `puffer`.
void leseTrainerdatei(Trainerdatei& d, Satzpuffer& puffer, std::unique_ptr<RecordDatei> datei);

}  // namespace amtszeit
