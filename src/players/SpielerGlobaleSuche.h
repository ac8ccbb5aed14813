#pragma once
// The search for players in the player files of every league of the league index, without a
// window: the criteria the input gives, the search itself (each player file once), the two
// orders of the hits, the cells of the result grid, what a change does to a hit and where the
// take-over of a hit goes.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/PString.h"
#include "core/PersonenSuche.h"
#include "core/TSpieler.h"

struct TGlobaleSuchKriterien {
    TSuchKriterium name;
    TSuchKriterium vorname;
    QString geburtsdatum;  // "TTMMJJJJ"; empty: any
};

// Whether a player passes the criteria: the surname, later name or artist name passes the name
// criterion, the first name the first-name criterion, and the birth date is the one asked.
bool PasstZuKriterien(const TSpieler& spieler, const TGlobaleSuchKriterien& kriterien);

// One hit: the player's record (its picture field completed from the reference stores) and
// what the search found about him in his league.
struct TSpielerSuchTreffer {
    PString<44> LigaName{};
    PString<3> LigaExt{};
    TSpieler Spieler{};
    QString VereinsName;          // his last club, in his league
    QString BilderPfad;           // the league's player picture directory
    QString Bilddatei = QStringLiteral("NONE");  // the picture file's base name, "NONE" none
};

// Searches every league of the index with a name, its own person files and a data directory
// that can be entered, once each, in index order; the context is the open one again afterwards.
// A player file that cannot be read gives its error to `fehler` and the search goes on with the
// next league. `fortschritt(k, n)` is told each league.
std::vector<TSpielerSuchTreffer> SucheSpielerGlobal(
    const TGlobaleSuchKriterien& kriterien, const std::function<void(const QString&)>& fehler,
    const std::function<void(int, int)>& fortschritt = {});

// By league name, surname, first name, each as bytes.
void SortiereNachLiga(std::vector<TSpielerSuchTreffer>& treffer);
// By surname, first name (without regard to case, in the order of the locale), the birth date
// text "TTMMJJJJ" as bytes, the league name as bytes.
void SortiereNachName(std::vector<TSpielerSuchTreffer>& treffer);

// The six cells of each hit: league (sorted by league only on the first row of each league),
// display name, birth date "TT.MM.JJJJ", position, picture (" " for none), last club.
using TTrefferZeile = std::array<QString, 6>;
std::vector<TTrefferZeile> TrefferZeilen(const std::vector<TSpielerSuchTreffer>& treffer, bool nachLiga);

// The hit takes the changed record's names, dates, position, picture and nationalities; his last
// club stays.
void UebernimmAenderung(TSpielerSuchTreffer& treffer, const TSpieler& geaendert);

// Where "Übernehmen" takes a hit: the squad from another league when the hit's league is not
// the family whose person files the open league uses, else the squad from the player database.
enum class UebernahmeWeg { AndereLiga, Datenbank };
UebernahmeWeg WegDerUebernahme(const TSpielerSuchTreffer& treffer, std::string_view stammExt);

inline const QString KeinTrefferText = QStringLiteral("Es wurde kein Spieler mit diesen Suchkriterien gefunden !");
