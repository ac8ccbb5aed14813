#pragma once
// Deleting coaches from the league's coach file, without a window: the coaches that may be
// deleted (no match recorded for them), the texts of the dialog and the deletion itself (the
// coach's records become free records, his picture reference is removed).

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TTrainer.h"

inline const QString TrainerLoeschenHinweis = QStringLiteral(
    "Es werden nur die Trainer zum löschen angezeigt, die in keiner Spielpaarung mehr als Trainer angezeigt wird.");
inline const QString KeinTrainerZumLoeschenText = QStringLiteral("Es wurde kein Trainer zum löschen ausgewählt.");
inline const QString KeinTrainerRecordText = QStringLiteral("Es wurde kein Record zum löschen gefunden.");
inline const QString TrainerGeloeschtText = QStringLiteral("Der Trainer wurden aus der Datenbank gelöscht.");
inline const QString TrainerKetteBeschaedigtText = QStringLiteral(
    "Der Trainer wurde aus der Datenbank gelöscht.\r"
    "Seine Stationen und Erfolge wurden nicht freigegeben, weil der Verweis des Trainers auf sie beschädigt ist: "
    "der verwiesene Datensatz gehört nicht zu diesem Trainer.");

// The coaches of the current league's coach file without a recorded match whose upper-cased
// surname begins with the upper-cased `suchtext`, sorted by name; a record without a coach
// number is none of them.
std::vector<TTrainer> TrainerOhneEinsatz(const QString& suchtext);

// "Soll der ausgewählt Trainer \r<line>\rwirklich aus der Datenbank gelöscht werden ?"
QString TrainerLoeschenFrage(const QString& zeile);

enum class TrainerLoeschung {
    NichtGefunden,     // no coach of that number: nothing changed
    Geloescht,         // the coach record and the records he links to are free
    KetteBeschaedigt,  // the coach record is free; a linked record of another kind or coach stays
};

// Frees the coach's record, his stations record and his successes record in one write (all of
// them or, when it fails, none), the linked ones only when the record his link names is of its
// kind and carries his number; then removes his reference from the user's picture store.
// IoFehler when the file cannot be read or written; when only the picture reference could not be
// removed, its text says so (LoescheBildDesGeloeschten).
TrainerLoeschung LoescheTrainer(std::uint16_t nummer);
