#pragma once
// The remarks dialog's rules without its window: the referee lists, the remark text split into
// remark rows, the missed penalties' taker and goalkeeper lists with the stored penalties shown
// in rows, the checks of OK and what OK writes into the editor's working copy.

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TSchiedsrichter.h"
#include "matchdetails/Detailpuffer.h"
#include "platform/Meldungen.h"

// The referees offered: the active ones and every member of the working copy's referee team
// who is no longer active, sorted by name; empty without a referee file.
std::vector<TSchiedsrichter> LeseSchiedsrichterAuswahl(const TSchiedsrichterDaten& team);

// The three lists by function: referees (S, B), assistants (L, B), fourth officials (S, L, B).
struct TSchiedsrichterListen {
    std::vector<TSchiedsrichter> Schiedsrichter;
    std::vector<TSchiedsrichter> Assistenten;
    std::vector<TSchiedsrichter> Vierte;
};
TSchiedsrichterListen TeileSchiedsrichter(const std::vector<TSchiedsrichter>& alle);

// The item (1 = the first referee, 0 = the blank item) of referee `nummer` in a list.
int SchiedsrichterItem(const std::vector<TSchiedsrichter>& liste, std::uint16_t nummer);

// The remark rows of kind "B" joined without separator.
QString Bemerkungstext(const TDetailpuffer& puffer);

// Every remark row freed, then the text cut into pieces of 50 characters filling rows 1 to 49
// (kind "B"); from row 50 down, rows without text are freed up to the first with text. True
// unless the first row and the stored first remark record are both free.
bool SchreibeBemerkungstext(TDetailpuffer& puffer, const QString& text, const TDetailDatensatz& gespeicherteErste);

// A player of a side as the taker lists show him.
struct TElfmeterSpieler {
    std::uint16_t Spieler = 0;
    QString Text;
};
// A goalkeeper, offered against the takers of the other club.
struct TTorwart {
    std::uint16_t Spieler = 0;
    std::uint16_t Verein = 0;  // the club of the takers against whom he is offered
    QString Text;
    int Seite = 0;  // the side of those takers (1 home, 2 away)
};
// The side's players with a number: shirt number, name at the match date, first name.
std::vector<TElfmeterSpieler> ElfmeterSpieler(const TDetailpuffer& puffer, int seite);
// The goalkeepers (position "T") of both sides, home first.
std::vector<TTorwart> Torwarte(const TDetailpuffer& puffer);

// One penalty row (rows 1 to 3 home, 4 to 6 away).
struct TElfmeterZeile {
    int Schuetze = -1;  // the taker list's item: -1 no choice, 0 the blank item, k the k-th player
    QString Minute;
    QString Torwart;  // the goalkeeper list's text; empty or blank for none
};
using TElfmeterZeilen = std::array<TElfmeterZeile, 6>;

// The stored missed penalties in rows: each side's slots of its club in slot order (where both
// sides carry one club number, the slots of the side whose players hold the taker).
TElfmeterZeilen ZeigeFehlelfmeter(const TDetailpuffer& puffer, const std::array<std::vector<TElfmeterSpieler>, 2>& spieler,
                                  const std::vector<TTorwart>& torwarte);

// What the dialog shows when OK is pressed.
struct TBemerkungEingabe {
    std::array<int, 4> Team{};        // the items of referee, assistants and fourth official
    std::array<QString, 4> Teamtext;  // their texts
    TElfmeterZeilen Elfmeter;
};

enum class BemerkungFokus { Assistent1, Vierter, Minute, Schuetze };
struct TBemerkungEinwand {
    meldung::Meldung Meldung;
    BemerkungFokus Fokus;
    int Zeile = 0;  // the penalty row (0 to 5)
};
std::optional<TBemerkungEinwand> PruefeBemerkung(const TBemerkungEingabe& eingabe);

// Writes referee team, remark text and penalty rows (a row's keeper is the keeper of the chosen
// text on the other side); true when something changed that must be saved. `gespeichert` are
// the match's stored referee-team and first remark records.
bool SchreibeBemerkung(TDetailpuffer& puffer, const TBemerkungEingabe& eingabe, const TSchiedsrichterListen& listen,
                       const QString& text, const std::array<std::vector<TElfmeterSpieler>, 2>& spieler,
                       const std::vector<TTorwart>& torwarte, const TDetailDatensatz& gespeichertesTeam,
                       const TDetailDatensatz& gespeicherteErsteBemerkung);
