#pragma once
// Taking coaches of another league family's coach file over into the current league's coach
// file, without a window: the list of chosen coaches (each coach once, sorted by name), the
// context of the other league and the take-over itself. Each coach becomes a new coach of the
// own file (number = records of the file when the take-over starts + 1, + 2, ...); of his
// career only his open station is carried over, without its match counts, which stay with the
// league where the matches were played; the clubs of that station and of his successes are
// found in the own league by name. A coach the own file already holds (same surname, first
// name and birth date as stored) is reported and skipped.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TTrainer.h"

// The coaches chosen for the take-over, kept sorted by name.
class TrainerUebernahmeListe {
public:
    // Adds the coach; false when one with his coach number is already chosen.
    bool Fuege(const TTrainer& trainer);
    // Removes the coach of line `zeile` (from 0): the last entry takes his place, then the
    // list is sorted again. False for no such line.
    bool Entferne(int zeile);
    void Leere() { eintraege_.clear(); }

    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    const std::vector<TTrainer>& Eintraege() const { return eintraege_; }
    // The coach of line `zeile` (from 0); none for no such line.
    const TTrainer* Eintrag(int zeile) const {
        return zeile >= 0 && zeile < Anzahl() ? &eintraege_[static_cast<std::size_t>(zeile)] : nullptr;
    }
    QStringList Zeilen() const;

private:
    std::vector<TTrainer> eintraege_;
};

// "Der Trainer <line>\rkann nicht zweimal ausgewählt werden." (the line cut to 70 characters).
QString TrainerZweimalText(const QString& zeile);
// "Der Trainer <line>\rwurde aus der Übernahmeliste entfernt !"
QString TrainerEntferntText(const QString& zeile);
// "Der Trainer <line>\rist bereits in der Trainer Datenbank der\r<league> vorhanden."
QString TrainerVorhandenText(const QString& zeile, const QString& eigeneLiga);
// "Die ausgewählten Trainer wurden in die Trainerdatenbank \rder <league> aufgenommen."
QString TrainerAufgenommenText(const QString& eigeneLiga);

// The context of the league a take-over reads from: its name, extension and data directory,
// its person files (its linked extension, in its data directory), its coach picture directory
// and its flag; every other field empty.
TLigaControl TrainerQuellKontext(const TLiga& liga);

// The coach's open station: the first slot with a start and without an end; 0 for none.
int OffeneStation(const TTrainerStationen& stationen);

// Takes the coaches over from the league of `quelle` into the league of `ziel`, in list order.
// `hinweis` is told the text of every coach skipped as already present. Everything is read
// first (the coaches of the other league, the own file, the own club file), so a file that
// cannot be read ends the take-over before anything is written; then each coach's records are
// written in one write ("Neu", all or nothing), so a failing write leaves the coaches before him
// complete and no part of him. Returns how many coaches were written. IoFehler for a file that
// cannot be read or written; a write error's text ends with the coaches taken over and that
// choosing the others again completes it (UebernahmeAbgebrochenText; the ones taken over are then
// skipped as present).
// LigaControl is `ziel` afterwards, DatenVerfuegbarkeit as before, the clubs in memory as before.
int UebernehmeTrainer(std::span<const TTrainer> auswahl, const TLigaControl& ziel, const TLigaControl& quelle,
                      const std::function<void(const QString&)>& hinweis);

