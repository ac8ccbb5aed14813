#pragma once
// The table comparison: table positions of up to four curves in one chart, either one club over
// up to four seasons of the league family ("SaisonVergleich") or up to four clubs of the open
// season ("MannschaftVergleich"), always in the standard table; and the checks and season
// marking of the selection window.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TLigaSaisonListClass.h"
#include "results/Tabellengrafik.h"

inline constexpr int MaxVergleichsKurven = 4;

struct VergleichsKurve {
    bool Aktiv = false;
    QString Legende;          // "Saison " + season, or the club's name
    std::vector<int> Werte;   // per step from 0; 0: no point
};

struct TabellenVergleichDaten {
    QString Kopf;    // the league name (season comparison) or league + " Saison " + season
    QString Titel;   // "Saisonvergleich des " + club, or "Mannschaftsvergleichsgrafik"
    int Plaetze = 0;        // the left axis runs from 1 to this
    QStringList Labels;     // per step: the bottom-axis label
    int Anzahl = 0;         // curves 1 to Anzahl
    std::array<VergleichsKurve, MaxVergleichsKurven> Kurven;
};

// The colour of curve 1 to 4: teal, aqua, blue, red.
Grafikfarbe KurvenFarbe(int kurve);

// One club over the chosen seasons (season-list entries in box order) under the number valid in
// each season. In "1991/92" the curve goes on with the round league `rundenLigaName` (after
// matchday 22, six places lower for a relegation round). `vereinsText` is the club box's text.
// Loads every season into the season model: the caller has pushed the context and pops it.
// Throws IoFehler when a file cannot be read.
TabellenVergleichDaten BerechneSaisonvergleich(std::uint16_t verein, const QString& vereinsText,
                                               const std::vector<TLigaSaisonEintrag>& saisons,
                                               const QString& rundenLigaName);

// Up to four clubs of the open season (club numbers in the order of their curves).
TabellenVergleichDaten BerechneMannschaftsvergleich(const std::vector<std::uint16_t>& vereine);

// The message for a choice of four boxes that cannot be charted (all blank, or the same entry
// twice); none when the choice is fine. Boxes holding only blanks count as blank.
std::optional<QString> PruefeSaisonWahl(const std::array<QString, MaxVergleichsKurven>& boxen);
std::optional<QString> PruefeMannschaftWahl(const std::array<QString, MaxVergleichsKurven>& boxen);

// The seasons of the list in which the club played, walking from the newest entry to the oldest
// and skipping promotion and relegation rounds, with the club's number valid in each season
// carried from entry to entry: the list indices (from 1) in that order. Reads each season record;
// SaisonDaten is as before afterwards.
std::vector<int> SaisonsDesVereins(const TLigaSaisonList& liste, std::uint16_t verein);

// The promotion or relegation round of 1991/92 in the list in which the club (under its number
// valid in that season) played; empty when none. SaisonDaten is as before afterwards.
QString RundenLiga1991(const TLigaSaisonList& liste, std::uint16_t verein);
