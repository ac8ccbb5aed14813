#pragma once
// The running count of each caution: every caution event of a match carries how many cards of
// its kind the player has had in the season up to and including it.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TSpielDetails.h"

// One player's cards of each kind in the season so far.
struct TSpielerKartenbilanz {
    std::uint16_t SpielerNummer;
    std::uint16_t GelbeKarten;
    std::uint16_t RoteKarten;
    std::uint16_t GelbRoteKarten;
    std::uint16_t Zeitstrafen;
};

// Counts the cards of the listed players up to the match on `datum` ("JJJJMMTT") of club
// `verein`: each player starts from the yellow, yellow-red and red cards of league matches of
// his squad entries of the season at other clubs that are no longer active (status not "A"),
// and no time penalties. Then the club's matches of the season (the first match of the club on
// each matchday, dated by the match or else by its matchday) that lie before `datum` are
// walked in date order; each caution event of the club for a listed player raises his count
// of its card kind (1 red, 2 yellow-red, 3 yellow, 4 time penalty) and takes the new count as
// its running count. With `schreiben` every walked match whose running counts changed is
// written back (detail chain and index record). Finally the details of match `spielnummer`
// are loaded again, or, when it has none, SpielIndex is started with status "A" and that
// match number and the detail groups stay empty.
void SpielerSaisonBilanz(std::span<TSpielerKartenbilanz> spieler, bool schreiben, const QString& datum,
                         std::uint16_t spielnummer, std::uint16_t verein);

// The listed players of one club.
struct TVereinsKartenbilanz {
    std::uint16_t verein;
    std::span<TSpielerKartenbilanz> spieler;
};

class SaisonSpiele;

// The caution events of a season's matches as a run through the season loaded them (each
// match's events with a player, in the order of its detail records), by match number; kept for
// the renumbering of SpielerSaisonBilanzen while the details on file stay as they were loaded.
class GemerkteVerwarnungen {
public:
    // Takes the caution events of match `spielnummer` from the detail groups as loaded; a match
    // already taken keeps what it holds.
    void merke(std::uint16_t spielnummer);
    // Whether match `spielnummer` was taken.
    bool hat(std::uint16_t spielnummer) const {
        return spielnummer < bereiche_.size() && bereiche_[spielnummer].gemerkt;
    }
    // The events of a match taken (empty for any other), to be kept equal to the file.
    std::span<TSpielEreignis> von(std::uint16_t spielnummer);

private:
    struct Bereich {
        std::uint32_t anfang = 0;
        std::uint32_t anzahl = 0;
        bool gemerkt = false;
    };
    std::vector<Bereich> bereiche_;  // by match number
    std::vector<TSpielEreignis> ereignisse_;
};

// The counting and renumbering of SpielerSaisonBilanz for several clubs up to the same `datum`,
// with the result of calling it for the clubs one after the other in the order listed (without
// its final load): a match of two listed clubs is loaded, renumbered for both and written once.
// The detail groups and SpielIndex are left as the last walked match had them. A run that has
// the season's matches open already (SaisonSpielIndex.h) hands them over as `spiele`, through
// which the matches are then found and loaded instead of searching the index file and looking
// up the detail file for each; renumbering rewrites index records as they are, so its index
// stays valid. A run that took the matches' cautions as it loaded them hands them over as
// `gemerkt`: a match taken there is renumbered on them and loaded only to be written, when one
// of its running counts changes (the detail groups then hold that match); what is written is
// taken over into `gemerkt`.
void SpielerSaisonBilanzen(std::span<const TVereinsKartenbilanz> vereine, bool schreiben, const QString& datum,
                           SaisonSpiele* spiele = nullptr, GemerkteVerwarnungen* gemerkt = nullptr);
