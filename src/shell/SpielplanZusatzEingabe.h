#pragma once
// What the fixture-extras dialog computes: the pairings it offers, the entry it stores for a
// match and the date it writes into a matchday.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"

// What was typed for a match: hour and minutes as chosen in the lists ("00" to "23", "00" to
// "59"), the organiser's match number and the venue.
struct ZusatzAngaben {
    QString stunde = QStringLiteral("00");
    QString minute = QStringLiteral("00");
    QString nummerText;
    QString ort;
    bool standardOrt = false;
};

// The entry stored for the match, built from zeros: hour "00" is stored as no hour, the minutes
// as none when hour and minutes are both "00". Nothing when the match-number text and the
// venue are blank and the time is 00:00.
std::optional<TSpielplanZusatzEintrag> ZusatzEintragBauen(std::uint16_t spielNummer, std::uint8_t spieltag,
                                                           std::uint16_t heimVerein, const ZusatzAngaben& angaben);

// The pairings of a matchday as the dialog lists them: slots 1 to SpieleProSpieltag, empty and
// bye slots included.
std::vector<TSpielpaarung> PaarungenDesSpieltags(int spieltag);

// "home - away" of a pairing.
QString PaarungsText(const TSpielpaarung& paarung);

// The number of a club of the league with extension `ligaExt` in the open league's club file:
// `verein` when that league keeps its clubs in the open league's club file (its linked extension
// is the open league's), else 0 (a club of another league, whose number means another club here).
std::uint16_t VereinDerOffenenLiga(std::uint16_t verein, std::string_view ligaExt);

// The venues of a club as the dialog's list offers them (split from OrteDesVereins); none for
// club 0, a club of another league.
QStringList OrteDesVereinsListe(std::uint16_t verein);

// Gives the match `spielNummer` among slots 1 to SpieleProSpieltag of `spieltag` the date
// `datum` ("TTMMJJJJ", empty for none); true when a slot changed, so that the caller writes
// the matchday file.
bool SpielDatumSetzen(int spieltag, std::uint16_t spielNummer, const QString& datum);
