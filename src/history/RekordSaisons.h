#pragma once
// The seasons the match records of the league family read (the highest wins and defeats, the
// streaks of wins and defeats): every entry of the family's fixture lists ("*E."), its season
// record and matchdays in memory. A season whose record or matchdays cannot be read
// contributes nothing; the walk goes on.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/PString.h"
#include "core/TLigaSaisonListClass.h"
#include "core/TSaisonDaten.h"
#include "seasonstats/ListenSaisons.h"

// Where a listed match was played, for opening it in its own season and league.
struct TGelistetesSpiel {
    QString LigaExt;
    QString Saison;
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
};

// For every entry of the league family's fixture lists in list order: reports the progress
// (entry k of n) and calls `tue` with the entry. The caller holds the league context pushed.
void FuerJedeRekordSaison(const Fortschritt& fortschritt, const std::function<void(const TLigaSaisonEintrag&)>& tue);
// The entry's season record in memory, its matchdays cleared; false when the record cannot be
// read (the season record then cleared).
bool LadeRekordSaison(const TLigaSaisonEintrag& e);
// The entry's matchdays in memory; none when they cannot be read.
void LadeRekordSpieltage(const TLigaSaisonEintrag& e);
// The matchdays of the season in memory that can be read, and the matches of matchday `tag`
// (1 to RekordSpieltage()) in fixture order.
int RekordSpieltage();
std::span<const TSpielpaarung> RekordSpieleAm(int tag);
// Makes season `saison` of league `ligaExt` the one in memory for the view a row opens: the
// league current (WaehleLigaNachExt) with that season, its season record and matchdays loaded,
// then what `dazu` loads, and the last matchday with fixtures set (0 when none has). The caller
// holds the league context pushed.
void LadeSaisonDerZeile(std::string_view ligaExt, const PString<7>& saison, const std::function<void()>& dazu);
// Whether club `nummer` (not 0) is one of the clubs of the season in memory.
bool SpieltRekordSaison(std::uint16_t nummer);
