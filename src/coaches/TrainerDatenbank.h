#pragma once
// The coach database list without a window: the coaches of the current league's coach file
// (or those of one nationality) with their latest station, filtered by activity, sorted by one
// of four keys, the cells of the list's grid, the heading text of the filter and sort, and the
// text export.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "core/PString.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"

// One listed coach.
struct TTrainerListenEintrag {
    TTrainerKurz Trainer{};     // what the list shows of his record
    std::uint32_t Satz = 0;     // where his whole record lies among those loaded (TrainerDatenbank::Satz)
    TTrainerStation Station{};  // his first (latest) station; all zero without a stations record
    PString<15> Taetigkeit{};   // the station's function text, cut to 15 characters (sort key)
    PString<30> Vereinsname{};  // the station's club (sort key)
    PString<30> Land{};         // the country of his nationality (sort key)
};

// The activity filters, as the window's first radio group orders them.
enum class TrainerFilter { Alle = 0, Aktive = 1, Inaktive = 2 };
// The sort keys, as the second radio group orders them.
enum class TrainerSortierung { Name = 0, Taetigkeit = 1, Trainerstation = 2, Nationalitaet = 3 };

// What decides whether a coach without an end date is still in office: the club slots of the
// newest season of the current league. Found once per list (ErmittleAktivKontext).
struct TAktivKontext {
    // The club numbers of each newest season entry of the current league; empty when the
    // league's season search found a single entry or none (every open station counts as active).
    std::vector<std::set<std::uint16_t>> Vereine;
};

// Searches the season records of the current league family from the open season's first year
// on ("*C."); with more than one entry, reads the club slots of the newest season's entries of
// the current league. The open season's record is saved before and restored afterwards.
TAktivKontext ErmittleAktivKontext();

// "Aktive" unless the station is open (no end date) and its club is missing from one of the
// newest season entries of the context, then "Inaktive".
bool AktivStatus(const TTrainerStation& station, const TAktivKontext& kontext);

// The four sorts, each the program's selection sort with the key's comparison.
void SortiereTrainerDatenbank(std::vector<TTrainerListenEintrag>& liste, TrainerSortierung sortierung);

// The heading line of the filter and sort: "Alle aktive Trainer, " or "Alle inaktive Trainer, ",
// then the sort's words or, under "Name" and "Nationalität", the last two characters removed; a
// text that then begins with "sortiert" begins with "S".
QString FilterSortText(TrainerFilter filter, TrainerSortierung sortierung);

// The remark as the printout words it: "Zurückgetreten" for a text holding "zurückgetreten",
// "Freigestellt Trainerlehrgang" for one holding "Trainerlehrgang", else the text.
QString DatenbankDruckBemerkung(const QString& text);

// The grid's column titles.
QStringList DatenbankTitel();

class TrainerDatenbank {
public:
    // Reads the coaches: every coach and every stations record ("AlleTrainer"), or with a
    // nationality the coaches of exactly that code, each with his stations record
    // ("TrainerNationalitaet"); with `ohneNationalitaet` the coaches whose code is blank. A
    // missing file gives none. Input/output errors throw IoFehler.
    // The picture names stay as stored: the window completes the one it shows
    // (TrainerBilderSetzen), the list's other outputs show no pictures.
    void Lade(const QString& nationalitaet = QString(), bool ohneNationalitaet = false);

    // Builds the list with the filter, then sorts it. Under "Aktive Trainer" the season context
    // is found once for the whole list.
    void BaueListe(TrainerFilter filter, TrainerSortierung sortierung);
    void Sortiere(TrainerSortierung sortierung);

    int Geladen() const { return static_cast<int>(trainer_.size()); }
    const std::vector<TTrainerListenEintrag>& Liste() const { return liste_; }
    // Entry n for 1 <= n <= the list's count, else an empty entry.
    const TTrainerListenEintrag& HoleZeile(int n) const;
    // The whole coach record of entry n (1-based); none outside the list.
    const TTrainer* Satz(int n) const;

    // The eight cells of list entry n (1-based): running number, name, nothing (the flag),
    // birth date, club, function, period, reason of leaving.
    QStringList Zellen(int n) const;

    // The club names (VereinsName of the current league by default).
    void SetzeVereinsNamen(std::function<QString(std::uint16_t)> namen) { vereinsName_ = std::move(namen); }

    // Fills AusgabeZeilen with the text export of the list (150 columns cut to 147; 35 rows a
    // page below the heading lines, which every page repeats; a rule and "Seite n" at column 140
    // close each page) and returns the lines to write.
    int SchreibeTextExport(const QString& ligaText, TrainerFilter filter, TrainerSortierung sortierung) const;

private:
    // The coach records where they were read: the whole file, or the nationality query's list.
    TTrainerDateiSaetze datei_;
    std::vector<TTrainer> auswahl_;
    // Per loaded coach, in the order read: his record and the first station of his stations
    // record (all zero without one).
    std::vector<const TTrainer*> trainer_;
    std::vector<TTrainerStation> station_;
    std::vector<char> hatStation_;
    std::vector<TTrainerListenEintrag> liste_;
    std::function<QString(std::uint16_t)> vereinsName_;
};
