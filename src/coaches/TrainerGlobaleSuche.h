#pragma once
// The search for coaches in the coach files of every league of the league index, without a
// window: whom a pair of name patterns matches, the search itself (each coach file once,
// through the league that keeps it), the two orders of the hits, the cells of the result grid
// and what a change does to a hit.
//
// The patterns are those of the player search (NamensKriterium, VornamensKriterium): a text
// ending in its only "*" is a prefix, any other text is compared whole; the letters a to z are
// compared without regard to case, every other character as typed. A pattern is not cut: a
// surname of 25 characters typed in full finds its coach.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/PString.h"
#include "core/TTrainer.h"
#include "core/PersonenSuche.h"

struct TTrainerSuchKriterien {
    TSuchKriterium name;
    TSuchKriterium vorname;
};

// One hit.
struct TTrainerSuchTreffer {
    PString<44> LigaName{};
    PString<3> LigaExt{};
    std::uint16_t TrainerNummer = 0;
    PString<25> Nachname{};
    PString<20> Vorname{};
    PString<8> Geburtsdatum{};  // "TTMMJJJJ" as stored
    QString Verein;             // the club of his latest station, in his league
    QString Beginn;             // of the latest station
    QString Ende;               // of the latest station; empty while in office
    char Status = ' ';          // "A" or "I"
    QString BilderPfad;         // the league's coach picture directory
    QString Bild = QStringLiteral("NONE");  // the picture file's base name, "NONE" none
};

// Searches every league of the index with a name, its own person files and a data directory
// that exists, once each, in index order; the context is the open one again afterwards. A coach
// file that cannot be read gives its error to `fehler` and the search goes on with the next
// league. `fortschritt(k, n)` is told each league.
std::vector<TTrainerSuchTreffer> SucheTrainerGlobal(const TTrainerSuchKriterien& kriterien,
                                                    const std::function<void(const QString&)>& fehler,
                                                    const std::function<void(int, int)>& fortschritt = {});

// By league name, surname, first name, each as bytes.
void SortiereNachLiga(std::vector<TTrainerSuchTreffer>& treffer);
// By surname and first name as a reader orders names (VergleicheNamen), then the birth date
// text "TTMMJJJJ" as bytes (day before month before year), then the league name as bytes.
void SortiereNachName(std::vector<TTrainerSuchTreffer>& treffer);

// The seven cells of each hit: league (sorted by league only on the first row of each league),
// name, birth date "TT.MM.JJJJ", club, the station's period (ZeitraumText), picture (" " for
// none), status (" Aktiv", "Inaktiv" or empty).
using TTrainerTrefferZeile = std::array<QString, 7>;
std::vector<TTrainerTrefferZeile> TrainerTrefferZeilen(const std::vector<TTrainerSuchTreffer>& treffer, bool nachLiga);

// The hit takes the coach as his league's file holds him now: number, names, birth date,
// status, picture (completed from the stores) and his latest station with its club, which
// Mannschaften (the clubs of his league) names; `station` is the first station of his
// stations record, none without one.
void UebernimmTrainer(TTrainerSuchTreffer& treffer, const TTrainer& trainer, const TTrainerStation* station);

inline const QString KeinTrainerTrefferText = QStringLiteral("Es wurde kein Trainer mit diesen Suchkriterien gefunden !");
