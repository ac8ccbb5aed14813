#pragma once
// Changing a coach of the coach file without a window: the list the name search shows, a
// coach loaded with his stations and successes, and the save that rewrites his records in
// place, gives his successes a record or frees it, and keeps his picture reference.
//
// A coach's chain is taken only as far as it is his: a stations record must carry the number
// his coach record names, the kind "S" and his coach number, a successes record the same with
// "E". A link to anything else (another kind, another coach's record, a place beyond the end of
// the file) is loaded as absent; such a coach is shown but not saved, so that no record of
// another coach is ever written over.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "coaches/TrainerPersonendaten.h"
#include "core/TTrainer.h"

// A list line: the surname; ", " and the nickname, or else ", " and the first name, when there
// is one; " (" + the birth date "TT.MM.JJJJ" + ")" when there is one.
QString TrainerListenZeile(const TTrainerKurz& trainer);

// Selection sort by surname, equal surnames by first name, both compared without regard to
// letter case in the platform's locale-aware order; only a strictly smaller entry replaces the
// choice.
void SortiereTrainerListe(std::vector<TTrainerKurz>& liste);

// The coaches whose upper-cased surname begins with `suchtext` (already upper-cased), sorted.
std::vector<TTrainerKurz> TrainerMitNamensanfang(const QString& suchtext);

// The compact entry of a coach record (number, names, birth date, picture, nationality).
TTrainerKurz TrainerKurzVon(const TTrainer& trainer);

struct TGeladenerTrainer {
    TTrainer trainer{};
    TTrainerStationen stationen{};   // his stations record; all zero when it is absent
    TTrainerErfolge erfolge{};       // his successes record; all zero when he has none
    bool erfolgeGelesen = false;     // a successes record of his was read
    bool bildSeparat = false;        // his picture came from a picture store
    // Why his records cannot be saved (a link to a record that is not his); empty when they can.
    QString fehler;
};

// The coach with that number, his stations and successes; none when no coach has that number
// (or the file does not exist). A picture "NONE" is looked up in the picture stores.
std::optional<TGeladenerTrainer> LadeTrainer(std::uint16_t nummer);

// Saves the changed coach: in one write (all of it or, when it fails, nothing) his coach record
// rewritten in place (record number, coach number, match count and stations link as read), his
// stations record with the list in slots 1 to n and every other slot emptied, his successes
// record the same (created in the first free record or at the end of the file when he had none;
// freed when he has none left); then the picture reference (stored with the separate store
// chosen and a name given, removed when the store is not chosen and his picture came from a
// store). IoFehler, with nothing written, when his records cannot be saved
// (TGeladenerTrainer::fehler) or the directory of the coach file is missing; IoFehler from a
// failed write, which names the coach's data as saved when only the picture reference failed.
void SpeichereGeaenderteTrainer(const TTrainerEingaben& e, const std::vector<TTrainerStation>& stationen,
                                const std::vector<TTrainerErfolg>& erfolge, const TGeladenerTrainer& geladen);

// The messages of the window.
QString TrainerGeaendertText();
QString KeinTrainerGewaehltText();
