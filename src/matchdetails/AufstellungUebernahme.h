#pragma once
// Copying a club's line-up from another match: the club's earlier matches with a stored
// line-up of the club, and the chosen line-up record, turned to the side on which the club plays
// now, as the answer the editor takes over. Every candidate match is loaded into the global
// detail groups while searching; the editor saves its own groups before and restores them.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "shell/dienste/SpielDetailDienste.h"

// What the editor hands the take-over: the club whose line-up is wanted, its side in the current
// match and the current match (the relegation or decider match in relegation mode). The side, not
// the number, tells the club: two clubs of two leagues may carry one number.
struct AufstellungUebernahmeAufruf {
    QString VereinsName;
    std::uint16_t VereinsNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    std::optional<TRelegationsspielDaten> RelegationsSpiel;
    std::uint8_t Seite = 1;  // 1 home, 2 away
};

// The chosen line-up record, its positions turned to the club's side of the current match, and
// that side's line-up record (1 home, 2 away).
struct AufstellungUebernahmeAntwort {
    TDetailDatensatz Aufstellung;
    std::uint8_t Seite = 1;
};

// A listed match.
struct TPaarungen {
    std::uint8_t Spieltag = 0;  // 0 for a relegation or decider match
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    QString HeimName;
    QString GastName;
};

// The away position of a home pitch position, and the other way round; a tag that is not in
// the looked-up column stays as it is.
int GastPosition(int heimPosition);
int HeimPosition(int gastPosition);

// The line of a listed match: "(Rel.)  " for a relegation match, else the matchday right
// aligned and ".  ", then the pairing.
QString PaarungsText(const TPaarungen& paarung);

// Loads the match's details into the global detail groups (a league match by its index, a
// relegation match from the relegation file) and says whether one of the two line-up records
// carries the club.
bool HatAufstellung(std::uint16_t spielNummer, std::uint16_t verein);

// The global line-up record (1 or 2) of the club, whose side in the loaded match is `seite`:
// the record that carries the club; when both do (clubs of one number from two leagues), the one
// standing on that side's half. 0 when none carries the club.
int AufstellungsSatz(std::uint16_t verein, int seite);

class TAufstellungUebernahme {
public:
    explicit TAufstellungUebernahme(AufstellungUebernahmeAufruf aufruf = {}) : aufruf_(std::move(aufruf)) {}
    void SetzeAufruf(const AufstellungUebernahmeAufruf& aufruf) { aufruf_ = aufruf; }
    const AufstellungUebernahmeAufruf& Aufruf() const { return aufruf_; }

    // Pushes the league context and lists the matches: in relegation mode first the tie's
    // matches with a line-up of the club, and the club's league loaded when it is another
    // than the open one; then the played league matches of the club with a line-up of it, from
    // the last matchday down. Closing (Beende, or the end of the object) pops the context.
    const std::vector<TPaarungen>& Suche();
    void Beende();
    ~TAufstellungUebernahme();

    const std::vector<TPaarungen>& Paarungen() const { return paarungen_; }

    // The line-up of listed match `index` (from 0), turned to the club's side of the current
    // match; none when the match no longer holds a line-up of the club.
    std::optional<AufstellungUebernahmeAntwort> Uebernimm(std::size_t index);

private:
    // The league of the club whose line-up is wanted.
    std::string vereinsLiga() const;
    // Loads the match from the open league's relegation file or the current league's details;
    // the line-up record of the club, whose side in that match is `seite` (0: by its number).
    int ladeAufstellung(std::uint16_t spielNummer, int seite);
    // The side of the club in a match of the tie; 0 when it does not play in it.
    int seiteImRelegationsspiel(const TRelegationsHauptsatz& haupt) const;

    AufstellungUebernahmeAufruf aufruf_;
    std::vector<TPaarungen> paarungen_;
    // Per listed match the club's side in it: in a match of the tie, where its number may be the
    // other club's too; 0 for a league match, where the number tells the club.
    std::vector<int> seiten_;
    bool aktiv_ = false;
    // The open league's context and season record while another league is loaded.
    std::optional<TLigaControl> offeneLiga_;
    std::optional<TSaisonDaten> offeneSaison_;
};
