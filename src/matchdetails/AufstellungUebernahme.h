#pragma once
// Copying a club's line-up from another match: the club's earlier matches with a stored
// line-up of the club, and the chosen line-up placed into the global line-up records, turned
// to the side on which the club plays now. Every candidate match is loaded into the global
// detail groups while searching; the editor saves its own groups before and restores them.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "shell/dienste/SpielDetailDienste.h"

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

class TAufstellungUebernahme {
public:
    std::uint16_t VereinsNummer = 0;
    std::uint16_t HeimVerein = 0;  // of the current match
    std::uint16_t GastVerein = 0;
    std::optional<TRelegationsspielDaten> RelegationsSpiel;  // relegation or decider mode

    // Pushes the league context and lists the matches: in relegation mode first the tie's
    // matches with a line-up of the club, and the club's league loaded when it is another
    // than the open one; then the played league matches of the club with a line-up of it, from
    // the last matchday down. Closing (Beende, or the end of the object) pops the context.
    const std::vector<TPaarungen>& Suche();
    void Beende();
    ~TAufstellungUebernahme();

    const std::vector<TPaarungen>& Paarungen() const { return paarungen_; }

    enum class Ergebnis { Uebernommen, NichtMehrVorhanden };
    // Takes the line-up of listed match `index` (from 0) into the global line-up records, turned
    // to the club's side of the current match (the other record emptied).
    Ergebnis Uebernimm(std::size_t index);

private:
    // Loads the match from the open league's relegation file or the current league's details.
    bool hatAufstellung(std::uint16_t spielNummer);

    std::vector<TPaarungen> paarungen_;
    bool aktiv_ = false;
    // The open league's context and season record while another league is loaded.
    std::optional<TLigaControl> offeneLiga_;
    std::optional<TSaisonDaten> offeneSaison_;
};
