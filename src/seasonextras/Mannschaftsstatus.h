#pragma once
// The team status of a season: which club is champion, cup winner, promoted or relegated, kept
// as one letter per club slot of the season record. The dialog's fourteen choices are numbered
// by their tags: 1 champion, 2 to 7 promoted, 8 cup winner, 9 to 14 relegated.

#include <QString>
#include <array>
#include <optional>

#include "core/TNationaleChampionClass.h"
#include "core/TSaisonDaten.h"

inline constexpr int StatusListen = 14;
inline constexpr int TagMeister = 1;
inline constexpr int TagPokalsieger = 8;

// The chosen club name per tag (index 1 to 14; index 0 unused); empty or "   ": no club.
using TStatusAuswahl = std::array<QString, StatusListen + 1>;

// The letter a list stands for: "M", "N", "P" or "A".
char StatusBuchstabe(int tag);

// The choices shown for the letters of slots 1 to AnzahlVereine, in slot order: "M"/"Z" champion,
// "P"/"X"/"Y"/"Z" cup winner, "N"/"X" the first free promoted list, "A"/"Y" the first free
// relegated list; a seventh promoted or relegated club finds no list. Names from Mannschaften.
TStatusAuswahl StatusAuswahlDerSaison(const TSaisonDaten& saison);

struct TStatusFehler {
    QString Text;
    int Tag;  // the list that gets the focus
};

// The six checks before saving, in their order; the first that fails.
std::optional<TStatusFehler> PruefeMannschaftsstatus(const TStatusAuswahl& auswahl);

// The letters of slots 1 to AnzahlVereine from the choices, in tag order: "P" onto "M" gives
// "Z", "A" onto "P" gives "Y", "N" onto "P" and "P" onto "N" give "X", otherwise the new letter
// replaces the old. Slots behind AnzahlVereine keep their letters.
void SchreibeMannschaftsstatus(TSaisonDaten& saison, const TStatusAuswahl& auswahl);

// The year under which the champions list keeps a season's titles: for a two-year season
// ("1991/92", seven characters) its first year plus one ("1992"), else the season itself.
QString ChampionJahr(const QString& saison);

// Champion and cup winner of the season's year from the champions list, each into its list
// while that has no choice and `namen` holds the club's name.
void UebernehmeChampions(TStatusAuswahl& auswahl, TNationaleChampion& champions, const QString& saison,
                         const QStringList& namen);
