#pragma once
// The coaches of a match in the match-detail editor: the candidates built from the coach file
// (the coaches stored for the match, then every coach whose station at one of the clubs
// covers the match date), the preselection, the captions of the coach buttons; and the key
// rule of the spectators field.

#include <QChar>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "matchdetails/Detailpuffer.h"

// True when station dates cover `datum` ("JJJJMMTT"): the start padded to a day ("JJJJ" +
// "0101", "JJJJMM" + "01") on or before the date and the end padded ("JJJJ" + "3112",
// "JJJJMM" + "31") on or after it; or the start as stored on or before it and the end blank.
// Texts compare character by character, a beginning counting as smaller.
bool StationDecktDatum(const QString& beginn, const QString& ende, const QString& datum);

// Appends the candidates for the clubs `heim` and `gast` (0 = none) at the reference date
// ("JJJJMMTT", empty when the match has no date): first the coaches stored in SpielTrainer,
// selected, then the coaches of covering stations, not selected, unless stored. All carry the
// current league's extension.
void LadeTrainerKandidaten(TDetailpuffer& puffer, std::uint16_t heim, std::uint16_t gast, const QString& bezugsdatum);

// The candidates of a relegation match, rebuilt from empty: each side's from its own league's
// coach file, with its own stored coach only. LigaControl and SpielTrainer are given back.
void LadeTrainerKandidatenRelegation(TDetailpuffer& puffer);

// With no coach stored: per side the first candidate of the side whose function is 1, 2, 3,
// 4 or 8 gets selected, which marks the details changed. Otherwise the first candidate of each
// stored coach with a club gets selected, of his side's league (home coach: the home side's).
void WaehleTrainerVor(TDetailpuffer& puffer);

// The captions of the two coach buttons: the first selected candidate of each side's club and
// league: the first name's initial and ". ", "van " or "von " when the first name holds
// " van" or " von", then the surname; empty when none.
Arr1<QString, 2> ZeigeTrainer(const TDetailpuffer& puffer);

// A candidate's short name: the first name's initial and ". ", "van " or "von " when the first
// name holds " van" or " von", then the surname.
QString TrainerKurzname(const TTrainerKandidat& kandidat);

// The coach dialog: the candidates of club 0 or `verein` with the league extension `ligaExt`,
// in the editor's order.
std::vector<TTrainerKandidat> TrainerDerSeite(const TDetailpuffer& puffer, std::uint16_t verein,
                                              const std::string& ligaExt);
// A candidate's item text: the short name and, when the function has a text, " (" text ")".
QString TrainerAuswahlText(const TTrainerKandidat& kandidat);
// The item (from 1) of the first selected candidate; 0 for none.
int TrainerVorauswahl(const std::vector<TTrainerKandidat>& liste);
// After OK with item `item` (0 the blank item, -1 nothing chosen: nothing changes): every listed
// candidate selected exactly when his coach number is the chosen one's, handed back.
void UebernimmTrainerAuswahl(TDetailpuffer& puffer, std::vector<TTrainerKandidat>& liste, int item);

// The text of the coach button when there are no candidates.
QString KeinTrainerText();

// Whether the spectators field takes the key: digits and Backspace; "." unless the field is
// empty; nothing else.
bool ZuschauerTasteErlaubt(const QString& feld, QChar taste);
