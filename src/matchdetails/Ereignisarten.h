#pragma once
// The kinds of goals (`Torart`) and cautions (`Kartenart`) with the texts the goal and caution
// dialog offers, and the dialog's rules that need no window: the drop-down order, the code of a
// chosen text, the yellow-card label and the checks of OK.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "matchdetails/Detailpuffer.h"
#include "platform/Meldungen.h"

struct TArtEintrag {
    QString Text;  // at most 19 characters; empty for "no kind given"
    std::uint8_t Code = 0;
};

inline constexpr std::uint8_t TorartElfmeterschiessen = 8;
inline constexpr std::uint8_t KartenartGelb = 3;

// The goal kinds in the order of the code table; "Elfmeterschießen" (8) only for a relegation
// or decider match.
std::vector<TArtEintrag> TorartTabelle(bool relegation);
// The caution kinds 0 to 4.
std::vector<TArtEintrag> KartenartTabelle();

// The texts in the drop-down's order: alphabetical without regard to case, the hyphen not
// counting, as the platform's sorted lists order them.
std::vector<QString> AuswahlTexte(const std::vector<TArtEintrag>& tabelle);

// The code of the entry whose text is `text`; 0 when none.
std::uint8_t CodeZuText(const std::vector<TArtEintrag>& tabelle, const QString& text);
// The text of the entry with `code`; empty when none.
QString TextZuCode(const std::vector<TArtEintrag>& tabelle, std::uint8_t code);

// The label with the player's yellow cards so far.
QString GelbeKartenText(int anzahl);

inline const QString UnbekannterTorschuetzeText = QStringLiteral("Unbekannter Torschütze");
// The list line of the unknown scorer.
QString UnbekannterTorschuetzeZeile();

// What OK checks, in this order.
struct TTorVerwarnungPruefung {
    bool Verwarnung = false;          // caution mode, else goal mode
    bool Neu = true;                  // Modus "Neu"
    std::int32_t SpielerNummer = 0;   // -1 the unknown scorer, 0 none
    QString AnzeigeName;
    QString Kartentext;               // the chosen caution kind's text
    QString Minute;                   // the minute field, trimmed
};

enum class TorVerwarnungFokus { Keiner, Minute };

struct TTorVerwarnungEinwand {
    std::optional<meldung::Meldung> Meldung;  // none: the question was answered No
    TorVerwarnungFokus Fokus = TorVerwarnungFokus::Keiner;
};

// The first refusal; a question ("... zusätliche Gelbe Karte ...") for a second yellow card of
// the player in this match is asked through `frage` and refuses when it answers No.
std::optional<TTorVerwarnungEinwand> PruefeTorVerwarnung(const TTorVerwarnungPruefung& p, const TDetailpuffer& puffer,
                                                         const std::function<bool(const QString&)>& frage);
