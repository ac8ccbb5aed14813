#pragma once
// The national champions, cup winners and supercup winners of a country: the list and its
// sorts, the ranking by titles, the trophy of a year, the champions computed from the final
// tables, and the print rows and text export of the list.

#include <QString>
#include <cstdint>
#include <vector>

#include "core/TNationaleChampionClass.h"

// The store's kind letter of a mode text ("Meister" M, "Pokalsieger" P, "Supercupsieger" S).
char TitelartVonModus(const QString& modus);

// The title entries of the kind in store order (ascending year); an entry with a club number
// carries that club's name.
std::vector<TChampionEintrag> LadeEintraege(TNationaleChampion& store, char titelart);

// Year descending (richtung 1) or ascending (2); the earlier entry keeps its place on equal keys.
void SortiereNachSaison(std::vector<TChampionEintrag>& eintraege, int richtung);
// Club name ascending in byte order, equal names by year ascending.
void SortiereNachVerein(std::vector<TChampionEintrag>& eintraege);

struct TTitelAnzahl {
    std::uint16_t Anzahl = 0;
    std::uint16_t Verein = 0;
    QString Name;
    QString Wappen;
};
// One row per club name in the entries' order, ordered by count descending; clubs with equal
// counts keep the order of their first entry.
std::vector<TTitelAnzahl> ZaehleTitel(const std::vector<TChampionEintrag>& eintraege);
// The count as the ranking shows it: up to 9 behind two blanks.
QString TitelAnzahlText(int anzahl);

struct TPokalBild {
    QString Name;
    QString AbJahr = QStringLiteral("0000");
    bool Label = false;  // shows "Quellmark Pokal 1935 - 1964"
    QString Datei;       // the picture file; empty when there is none
};
// The trophies of the current league for a mode from "LIGA.DAT", in ascending from-year order;
// empty when the league names none (the caller then shows its default trophy).
std::vector<TPokalBild> LadePokalBilder(const QString& modus);
// The last trophy whose from-year is not later than the year; -1 when none is.
int PokalFuerJahr(const std::vector<TPokalBild>& pokale, const QString& jahr);

// The champion year of a season: "1991/92" gives "1992", "1999/00" "2000", "1995" "1995".
QString MeisterJahr(const QString& saison);

// Adds a computed champion entry for every complete season of the current league's family (no
// promotion or relegation rounds) whose year holds no champion yet, and offers each to the
// coach-title update. Returns the number of entries added. Leaves the last season loaded.
int ErmittleMeister(TNationaleChampion& store);

// Print kinds of the champions print.
namespace Druckart {
inline constexpr int Meister = 3;
inline constexpr int Pokalsieger = 4;
inline constexpr int Supercupsieger = 5;
inline constexpr int MeisterUndPokal = 6;
inline constexpr int Alle = 7;
}  // namespace Druckart

// The list's sort order: 0 year descending, 1 ascending, 2 club, 3 title count.
struct TChampionDruckzeile {
    QString Jahr;
    QString Meister;
    QString Pokalsieger;
    QString Supercupsieger;
    std::uint8_t Double = 0;
};
std::vector<TChampionDruckzeile> BaueDruckzeilen(const TNationaleChampion& store, int druckart, int sortierung,
                                                 const QString& modus);

// "Die " + plural adjective + the kinds the print holds.
QString ChampionUeberschrift(const QString& adjektiv, int druckart, const QString& modus);

// Fills AusgabeZeilen with the paged export of the rows; returns the number of lines to write.
int ChampionExportZeilen(const std::vector<TChampionDruckzeile>& zeilen, int druckart, const QString& modus,
                         const QString& ueberschrift);
