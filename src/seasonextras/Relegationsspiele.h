#pragma once
// The relegation and decider matches of the open season without a window: the configured
// pairings and their checks, the two participants from the final standard tables, the match
// inputs of the window's rows and the merge of those matches into the season's relegation file.

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/TStatistikSaetze.h"

// Match k (1 to 6) has the number 1000 + k: first leg, second leg and decider of the first
// pairing, then the same of the second pairing.
constexpr int AnzahlRelegationsspiele = 6;
constexpr std::uint16_t RelegationsSpielnummer(int k) { return static_cast<std::uint16_t>(1000 + k); }

// One configured pairing of the open season.
struct TRelegationInfo {
    std::string Saison;
    QString DatenPfad;                         // data directory of the other league
    int EigenerPlatz = 0;                      // place in this league's table
    std::array<std::string, 3> LigaExtensionen;  // [1] this league, [2] the other league
    int AndererPlatz = 0;                      // place in the other league's table
    std::array<QString, 3> Vereinsnamen;       // [0] blank, [1] this league's, [2] the other's participant
    std::array<std::uint16_t, 3> Vereinsnummern{};
    std::array<QString, 3> Wappendateien;
    bool LigaVorhanden = true;
    bool PfadVorhanden = true;
    bool SaisonVorhanden = true;
    bool PlatzVorhanden = true;

    bool geprueft() const { return LigaVorhanden && PfadVorhanden && SaisonVorhanden && PlatzVorhanden; }
};

// The pairings of SaisonDaten whose league extension is not blank, in order, for the league and
// season of LigaControl.
std::vector<TRelegationInfo> RelegationsPaarungen();

// Looks at each pairing's other league and season and sets its four flags and data directory.
// The open season is the same afterwards.
void PruefePaarungen(std::vector<TRelegationInfo>& paarungen);

// Why a pairing could not be determined, as the pairing's group shows it (lines end in "\r").
QString Paarungsfehler(const TRelegationInfo& paarung);

// The pairing of match number `spielnummer`: the first for 1001 to 1003, the second for 1004 to
// 1006; nullptr when that pairing is not configured.
const TRelegationInfo* PaarungDesSpiels(const std::vector<TRelegationInfo>& paarungen, std::uint16_t spielnummer);

// The participant of `paarung` that is club `verein` of the league with extension `ext`: 1 or 2,
// 0 for none. Names are not compared: the two leagues may each have a club of the same name.
int TeilnehmerDesVereins(const TRelegationInfo& paarung, std::uint16_t verein, std::string_view ext);

// A club of a league's standard table.
struct RelegationsTeilnehmer {
    std::uint16_t Verein = 0;
    QString Name;
    QString Wappendatei;
};

// The standard table of the league with extension `ext` in `saison` up to that season's current
// matchday, row n = place n (element 0 unused), deciders not applied. The open season is the
// same afterwards. Empty when the league or season does not exist.
std::vector<RelegationsTeilnehmer> BerechneStandardtabelle(std::string_view ext, std::string_view saison);

// Fills entries [1] and [2] of the participants of a checked pairing from the two standard
// tables. A place outside its table gives no participant: PlatzVorhanden becomes false and the
// answer is false.
bool ErmittleTeilnehmer(TRelegationInfo& paarung);

// What the controls of one match row show.
struct RelegationsspielZeile {
    int HeimWahl = 0;         // item of the home club list: 0 none or blank, 1 or 2 a participant
    QString HeimName;         // texts of the two club lists
    QString GastName;
    QString HeimTore;         // texts of the goal edits
    QString GastTore;
    QString DatumText = QStringLiteral("Datum");  // caption of the date button: "Datum" or "TT.MM.JJJJ"
    bool Verlaengerung = false;
    bool Elfmeter = false;
    int GastWahl = 0;         // item of the away club list, as HeimWahl
};

// The window's copy of one match; number 0 = not to be stored.
struct TRelegationsEingabe {
    std::uint16_t Spielnummer = 0;
    int HeimSeite = 0;  // the participant of the match's pairing: 1 this league's, 2 the other's, 0 none
    int GastSeite = 0;
    QString HeimName;
    QString GastName;
    int HeimTore = -1;  // -1 = no result
    int GastTore = -1;
    QString Datum;      // "TTMMJJJJ", empty = no date
    bool Verlaengerung = false;
    bool Elfmeter = false;
};

using RelegationsspielZeilen = std::array<RelegationsspielZeile, AnzahlRelegationsspiele + 1>;   // [1..6]
using RelegationsEingaben = std::array<TRelegationsEingabe, AnzahlRelegationsspiele + 1>;  // [1..6]

struct RelegationsUebernahme {
    RelegationsEingaben Spiele;
    int FehlerSpiel = 0;  // the first match with exactly one goal entered; 0 = consistent
};

// Builds the six matches from the rows. A match with a club chosen and goals or a date is taken
// whole; otherwise match `k` keeps its number and clubs (so that its details can be entered
// without a result) and another match with a date keeps its number and date only.
RelegationsUebernahme UebernimmEingaben(const RelegationsspielZeilen& zeilen, int k);

// The main records of the open season's relegation file with their record numbers, in file
// order. Damaged main records (a number outside 1001 to 1006, a first detail record beyond the
// file) are left out, and so are never written over.
struct RelegationsBestand {
    std::vector<TRelegationsHauptsatz> Saetze;
    std::vector<std::uint16_t> Satznummern;
};
RelegationsBestand LadeRelegationsBestand();

// A stored match whose clubs are no longer the participants of its pairing (the tables changed
// after it was stored, or its pairing is gone) and whose row now names no club: saved as the rows
// show it, it would lose its clubs and its result.
struct VerwaistesRelegationsspiel {
    std::uint16_t Spielnummer = 0;
    QString Text;  // "Hinspiel der 1. Relegationspaarung (FC A - SV B 3:1)"
};
std::vector<VerwaistesRelegationsspiel> VerwaisteSpiele(const RelegationsBestand& bestand,
                                                         const RelegationsEingaben& spiele,
                                                         const std::vector<TRelegationInfo>& paarungen);

// The merge of the six matches into the stored main records: every stored record becomes "D";
// a match with a number replaces the stored record of its number in place (keeping spectators
// and first detail record) or is appended (record number 0, no details); the records left "D"
// are to be freed. The stored records of the numbers in `unveraendert` stay as they are, whatever
// the rows say about their matches.
struct RelegationsSpeicherplan {
    std::vector<TRelegationsHauptsatz> Saetze;
    std::vector<std::uint16_t> Satznummern;  // 0 = new record at the end of the file
    std::vector<std::uint16_t> FreieSaetze;
    QString Fehler;  // not empty: nothing may be written
};
RelegationsSpeicherplan MischeRelegationsspiele(const RelegationsBestand& bestand, const RelegationsEingaben& spiele,
                                                const std::vector<TRelegationInfo>& paarungen,
                                                const std::vector<std::uint16_t>& unveraendert = {});

// Writes a plan without error into the open season's relegation file.
void SchreibeRelegationsspiele(const RelegationsSpeicherplan& plan);

// The names of the other leagues the matches may also be stored in: each pairing's other league
// when it exists and is not this league (`ligaName`), joined with " und "; empty for none.
QString AndereLigenListe(const std::vector<TRelegationInfo>& paarungen, const QString& ligaName);
