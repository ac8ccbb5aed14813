#pragma once
// The coach picker without a window: the coaches whose surname begins with a search text, in
// name order, and the line each shows. The name order is shared by every coach list that offers
// coaches to pick (the picker, the take-over and the deletion of coaches).

#include <QString>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/TTrainer.h"

// Sorts the records by surname, then first name, both compared as the stored bytes (character
// codes: upper case before lower case, a text that begins a longer one first); of entries equal
// in both the earliest in the current order comes first. Empty or single lists stay as they are.
void SortiereNachName(std::span<TTrainer> trainer);

// The coaches of the current league's coach file that the file's query `befehl` gives for
// `suchtext`, sorted by SortiereNachName.
std::vector<TTrainer> SortierteTrainerAbfrage(const QString& suchtext, std::string_view befehl);

// The coaches of the current league's coach file whose upper-cased surname begins with the
// upper-cased `suchtext`, sorted by SortiereNachName.
std::vector<TTrainer> TrainerAuswahlListe(const QString& suchtext);

// A coach's records as the coach file's query by number reads them: his coach record and the
// records at the places his links name, whoever's they are.
struct TTrainerSaetze {
    TTrainer trainer{};
    TTrainerStationen stationen{};
    TTrainerErfolge erfolge{};
};
// The records of the coach with that number; none when no coach has it.
std::optional<TTrainerSaetze> LeseTrainerSaetze(std::uint16_t nummer);

// The line of a coach in the picker: surname; ", " and the first name when one is stored;
// " (" + birth date "TT.MM.JJJJ" + ")" when one is stored.
QString TrainerAuswahlZeile(const TTrainer& trainer);
