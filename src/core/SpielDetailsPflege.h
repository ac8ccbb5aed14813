#pragma once
// Saving and deleting the details of a league match of the open season together with every
// statistic derived from them: the referee, squad, player and coach statistics lose the stored
// details and gain the new ones, the season's matchday statistics and scorer records are built
// again (SaisonStatistikAufbau.h) and the running caution counts of the clubs' matches
// renumbered. The match-detail editor collects
// its input and calls these; they show no message.

#include <QString>
#include <string_view>
#include <cstdint>

#include "core/Arr1.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"

#include <string>

// The match: its matchday, number and clubs in the open season, its date as the editor shows
// it ("TT.MM.JJJJ", may be empty), which dates the coaches' stations for the new details, and
// the date its stored details were added under (SpieldatumImSpielplan), at whose stations they
// are taken off again.
struct TDetailSpiel {
    std::uint8_t Spieltag = 0;
    std::uint16_t Spielnummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    QString Datum;
    QString GespeichertesDatum;
};

// The date of the match in the open season's fixture list as "TT.MM.JJJJ": its own date, else
// its matchday's; empty when neither has one or the match is not on the matchday.
QString SpieldatumImSpielplan(std::uint8_t spieltag, std::uint16_t spielnummer);
// The same date as stored ("TTMMJJJJ"), which SpieldatumImSpielplan converts; empty likewise.
QString GespeichertesSpieldatum(std::uint8_t spieltag, std::uint16_t spielnummer);
// The stored bytes that date is made from: the match's own date field when it holds any, else its
// matchday's; nothing when the match is not on the matchday.
std::string_view GespeichertesSpieldatumBytes(std::uint8_t spieltag, std::uint16_t spielnummer);

// After the details of a league match were saved: the match in the open season's fixture list
// takes the date they were added under, `datum` ("TT.MM.JJJJ") when it holds one (a blank
// `datum` adds under the fixture's date, which stays), and a changed matchday is written at
// once, so that a later save or delete takes them off at the same date whether or not the
// caller's own page is saved. Returns the match's date in the fixture list afterwards.
// Throws IoFehler when the matchday file cannot be written.
QString SpeichereDetailDatumImSpielplan(std::uint8_t spieltag, std::uint16_t spielnummer, const QString& datum);

// The coaches' result code of a match: two letters, the first for the coach stored first, the
// second for the other (G won, U drawn, V lost), from the clubs' result letters `vereine`
// (SpielBilanzKennung: home, away) and the clubs stored with the two coaches:
//   drawn "UU"; home won and the first coach's club the home club "GV"; away won and the second
//   coach's club the away club "VG"; home won and the first coach's club the away club "VG";
//   away won and the first coach's club the away club "GV"; away won and the first coach's
//   club the home club "VG"; otherwise two blanks.
QString TrainerErgebnisKennung(const QString& vereine, std::uint16_t heim, std::uint16_t gast,
                               std::uint16_t ersterTrainerVerein, std::uint16_t zweiterTrainerVerein);

// Saves `details` and `zuschauer` as the match's details. Refused with false, and nothing
// changed, when the details do not fit one detail chain. Otherwise, in this order: the stored
// details (if any) are subtracted from the referee (with the cards of the match's club caution
// record), squad (league counters), player and coach statistics (the coaches at the stations of
// GespeichertesDatum, or of the fixture's date when that is empty); the new chain is written
// over the old one together with the index record (SpeichereSpielMitIndex: a save ended on the
// way leaves the match's old details or its new ones); the details as now stored are added to
// the same statistics (the coaches at the stations of Datum, or of the fixture's date when that
// is empty); the squad file is written and the season's matchday statistics and scorer files
// built again (BaueSaisonStatistikNeu); the match takes Datum in the fixture
// (SpeichereDetailDatumImSpielplan); the running caution counts of both clubs'
// matches are renumbered for every player with a caution of that club in the old or
// the new details (every match of the club's season, in date order, this one included).
// Afterwards SpielIndex and the detail groups hold the match as stored.
// A file of the upkeep that exists and cannot be written is refused with IoFehler before
// anything is written; other input/output errors reach the caller as IoFehler, and the steps
// done stay done.
bool SpeichereSpielDetailsMitStatistik(const TDetailSpiel& spiel, const TSpielDetailGruppen& details,
                                       std::int32_t zuschauer);

// Deletes the stored details of the match after subtracting them from the same statistics
// (the coaches at the stations of GespeichertesDatum, or of the fixture's date when empty),
// frees its chain and index record, renumbers the running caution counts of the clubs' earlier
// matches for the players of the removed cautions, and builds the season's matchday statistics
// and scorer files again, without the match.
// False, and nothing changed, when the match has no stored details. Afterwards SpielIndex and
// the detail groups are cleared.
bool LoescheSpielDetailsMitStatistik(const TDetailSpiel& spiel);

// After matches of the open season were given other dates in the fixture list (Spieltage,
// compared with the fixture list `vorher`): each match with details whose date (its own, else
// its matchday's) changed loses its coaches' results at the stations of the old date and gains
// them at the stations of the new one, and the running caution counts of both its clubs are
// renumbered for the players cautioned in it, so that they follow the new order of the matches.
// The fixture list itself is the caller's to write. Afterwards SpielIndex and the detail groups
// hold no match the caller loaded. Input/output errors reach the caller as IoFehler.
void BucheVerlegteSpiele(const Arr1<TSpieltag, 46>& vorher);

// A relegation or decider match of the open season: its number (1001 to 1006) and both sides
// with their leagues. Only a side of the open league has its squad counters here.
struct TRelegationsDetailSpiel {
    std::uint16_t Spielnummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    std::string HeimLigaExt;
    std::string GastLigaExt;
};

// Saves the main record `haupt` of the match and `details` as its chain in the season's
// relegation file (created when missing). Refused with false, and nothing changed, when the
// details do not fit one chain. The stored details (if any) are first subtracted from the
// relegation counters (group 2) of the squad entries of every side of the open league and from
// the referees' appearances, then the new ones added; the squad file is written. Afterwards
// the detail groups hold the match as stored. Input/output errors reach the caller as IoFehler.
bool SpeichereRelegationsDetailsMitStatistik(const TRelegationsDetailSpiel& spiel, const TRelegationsHauptsatz& haupt,
                                             const TSpielDetailGruppen& details);

// Subtracts the stored details of the match from the same counters and frees its chain; the
// main record stays with its result, date and spectators and no longer links a chain. False,
// and nothing changed, when the match has no stored chain. Afterwards the detail groups are
// cleared.
bool LoescheRelegationsDetailsMitStatistik(const TRelegationsDetailSpiel& spiel);
