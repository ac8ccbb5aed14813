/*
 * Finds matches whose stored line-up a club can take over and turns the chosen one to the side the
 * club plays on now. Suche pushes the league context, loads each candidate into the global detail
 * groups and fills two parallel lists, the matches and the club's side in them. Uebernimm takes an
 * index into these lists, loads that match again and mirrors the positions in a copy of its
 * record, so Suche has to run first. Beende, also called by the destructor, pops the context.
 */
#include "matchdetails/AufstellungUebernahme.h"

#include <array>
#include <utility>

#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/RelegationsDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TStatistikSaetze.h"
#include "core/VereinsLookups.h"
#include "matchdetails/DetailLaden.h"

namespace {

// (home position, away position)
constexpr std::array<std::pair<int, int>, 47> Spiegel = {{
    {1, 101},  {2, 104},  {3, 103},  {4, 102},  {5, 109},  {6, 108},  {7, 107},  {8, 106},  {9, 105},  {10, 113},
    {11, 112}, {12, 111}, {13, 110}, {14, 118}, {15, 117}, {16, 116}, {17, 115}, {18, 114}, {19, 122}, {20, 121},
    {21, 120}, {22, 119}, {23, 127}, {24, 126}, {25, 125}, {26, 124}, {27, 123}, {28, 131}, {29, 130}, {30, 129},
    {31, 128}, {32, 136}, {33, 135}, {34, 134}, {35, 133}, {36, 132}, {37, 141}, {38, 140}, {39, 139}, {40, 138},
    {41, 137}, {42, 143}, {43, 142}, {44, 147}, {45, 146}, {46, 145}, {47, 144},
}};

// Number 0 is refused first, as it would otherwise match a record that carries no club.
bool traegtVerein(std::uint16_t verein) {
    return verein != 0 && (Aufstellungen[1].Aufstellung.VereinsNummer == verein ||
                           Aufstellungen[2].Aufstellung.VereinsNummer == verein);
}

// Loads a relegation match into the detail groups; its main record, or none.
std::optional<TRelegationsHauptsatz> ladeRelegationsspiel(std::uint16_t spielNummer) {
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> haupt{};
    std::array<std::uint16_t, 31> satznummern{};
    std::array<std::uint16_t, 7> positionen{};
    RelegationsAbfrage("Detaildaten", spielNummer, anzahlen, haupt, satznummern, positionen);
    // Results are read from index 1; position 0 there means that the match was not found.
    if (positionen[1] == 0) return std::nullopt;
    return haupt[1];
}

// Loads the match's details into the global detail groups; the main record of a relegation match,
// or none.
std::optional<TRelegationsHauptsatz> ladeSpiel(std::uint16_t spielNummer) {
    // The global match index is put back at the end, so loading a candidate does not change which
    // match the caller has selected. The groups are cleared before the lookup, so that a match
    // that is not found cannot pass off the previous match's line-up as its own.
    const TSpielIndex index = SpielIndex;
    ClearSpielDetails();
    std::optional<TRelegationsHauptsatz> haupt;
    // Numbers below 1000 are league matches found by the index; from 1000 on they are looked up in
    // the relegation data, and only those return a main record.
    if (spielNummer < 1000) {
        int position = 0;
        if (SucheSpielIndex(spielNummer, position)) {
            DetailAnzahlen anzahlen{};
            DetailSatznummern satznummern{};
            LadeSpielDetails(anzahlen, satznummern);
        }
    } else {
        haupt = ladeRelegationsspiel(spielNummer);
    }
    SpielIndex = index;
    return haupt;
}

}  // namespace

// Home tags run from 1 to 47 and away tags from 101 to 147, each once in the table, so both
// lookups undo each other: 2 becomes 104 and 104 becomes 2. A tag already on the wanted side is
// not in the searched column and comes back unchanged.
int GastPosition(int heimPosition) {
    for (const auto& [heim, gast] : Spiegel) {
        if (heim == heimPosition) return gast;
    }
    return heimPosition;
}

int HeimPosition(int gastPosition) {
    for (const auto& [heim, gast] : Spiegel) {
        if (gast == gastPosition) return heim;
    }
    return gastPosition;
}

QString PaarungsText(const TPaarungen& p) {
    QString text;
    if (p.Spieltag == 0) {
        text = QStringLiteral("(Rel.)  ");
    } else {
        // Matchday 5 gets five spaces in front and matchday 12 gets three.
        text = (p.Spieltag < 10 ? QStringLiteral("     ") : QStringLiteral("   ")) + QString::number(p.Spieltag) +
               QStringLiteral(".  ");
    }
    return text + p.HeimName + QStringLiteral(" - ") + p.GastName;
}

bool HatAufstellung(std::uint16_t spielNummer, std::uint16_t verein) {
    ladeSpiel(spielNummer);
    return traegtVerein(verein);
}

int AufstellungsSatz(std::uint16_t verein, int seite) {
    if (verein == 0) return 0;
    const bool erster = Aufstellungen[1].Aufstellung.VereinsNummer == verein;
    const bool zweiter = Aufstellungen[2].Aufstellung.VereinsNummer == verein;
    // The side matters only when both records carry the number. With side 0, as stored for league
    // matches, the first record that carries the club is taken.
    if (erster && zweiter && (seite == 1 || seite == 2)) {
        if (SeiteDerPositionen(Aufstellungen[1].Aufstellung) == seite) return 1;
        if (SeiteDerPositionen(Aufstellungen[2].Aufstellung) == seite) return 2;
        // Without positions the records stand home first.
        return seite;
    }
    return erster ? 1 : zweiter ? 2 : 0;
}

std::string TAufstellungUebernahme::vereinsLiga() const {
    if (!aufruf_.RelegationsSpiel) return LigaControl.LigaExt.str();
    const TRelegationsspielDaten& r = *aufruf_.RelegationsSpiel;
    return (aufruf_.Seite == 2 ? r.GastLigaExtension : r.HeimLigaExtension).str();
}

// Both exact comparisons come before the looser ones, so a home record without a league cannot
// claim the club when number and league match the away side.
int TAufstellungUebernahme::seiteImRelegationsspiel(const TRelegationsHauptsatz& haupt) const {
    const std::uint16_t verein = aufruf_.VereinsNummer;
    const std::string liga = vereinsLiga();
    // By number and league; a record without the leagues of its clubs by number alone.
    if (haupt.HeimVerein == verein && haupt.HeimLigaExt.sv() == liga) return 1;
    if (haupt.GastVerein == verein && haupt.GastLigaExt.sv() == liga) return 2;
    if (haupt.HeimVerein == verein && haupt.HeimLigaExt.empty()) return 1;
    if (haupt.GastVerein == verein && haupt.GastLigaExt.empty()) return 2;
    return 0;
}

int TAufstellungUebernahme::ladeAufstellung(std::uint16_t spielNummer, int seite) {
    // offeneLiga_ is set only after Suche has switched to the club's own league. League matches
    // are then read from that league, while relegation matches need the earlier context for the
    // time of the load.
    if (spielNummer < 1000 || !offeneLiga_) {
        ladeSpiel(spielNummer);
        return AufstellungsSatz(aufruf_.VereinsNummer, seite);
    }
    // The tie's matches lie in the open league's relegation file, which the open league's
    // context and season record name.
    const TLigaControl geladeneLiga = LigaControl;
    const TSaisonDaten geladeneSaison = SaisonDaten;
    LigaControl = *offeneLiga_;
    SaisonDaten = *offeneSaison_;
    ladeSpiel(spielNummer);
    LigaControl = geladeneLiga;
    SaisonDaten = geladeneSaison;
    return AufstellungsSatz(aufruf_.VereinsNummer, seite);
}

const std::vector<TPaarungen>& TAufstellungUebernahme::Suche() {
    const std::uint16_t VereinsNummer = aufruf_.VereinsNummer;
    paarungen_.clear();
    seiten_.clear();
    // A repeated search does not push again, so the single pop in Beende still balances it.
    if (!aktiv_) aktiv_ = PushLigaControl();
    if (aufruf_.RelegationsSpiel) {
        const TRelegationsspielDaten& r = *aufruf_.RelegationsSpiel;
        // The numbers fall into two groups of three: match 1005 searches 1004 to 1006, match 1002
        // searches 1001 to 1003.
        const std::uint16_t erste = r.SpielNummer > 1003 ? 1004 : 1001;
        for (std::uint16_t nr = erste; nr <= erste + 2; ++nr) {
            const std::optional<TRelegationsHauptsatz> haupt = ladeSpiel(nr);
            if (!haupt) continue;
            const int seite = seiteImRelegationsspiel(*haupt);
            if (seite == 0 || AufstellungsSatz(VereinsNummer, seite) == 0) continue;
            TPaarungen p{0, haupt->Spielnummer, aufruf_.HeimVerein, aufruf_.GastVerein, r.HeimName.q(), r.GastName.q()};
            // The club plays on the same side as now when its side there is its side here.
            if (seite != aufruf_.Seite) std::swap(p.HeimName, p.GastName);
            paarungen_.push_back(p);
            seiten_.push_back(seite);
        }
        const std::string ext = vereinsLiga();
        if (!ext.empty() && ext != LigaControl.LigaExt.sv()) {
            // Both copies must be taken before the switch, because it overwrites the globals and
            // ladeAufstellung later needs the old values. The season is then set to that of the
            // open league before the season data is read again.
            offeneLiga_ = LigaControl;
            offeneSaison_ = SaisonDaten;
            WaehleLigaNachExt(ext);
            LigaControl.Saison = offeneLiga_->Saison.sv();
            LadeOffeneSaisonNeu();
        }
    }
    for (int tag = SaisonDaten.AnzahlSpieltage; tag >= 1; --tag) {
        for (const TSpielpaarung& s : Spieltage[static_cast<std::size_t>(tag)].Paarungen) {
            // These cheap tests stand before HatAufstellung, which loads the whole match and
            // replaces the detail groups.
            if (s.Spielstatus != 1 || s.Spielnummer == 0) continue;
            if (s.HeimVerein != VereinsNummer && s.GastVerein != VereinsNummer) continue;
            if (!HatAufstellung(s.Spielnummer, VereinsNummer)) continue;
            paarungen_.push_back({static_cast<std::uint8_t>(tag), s.Spielnummer, s.HeimVerein, s.GastVerein,
                                  VereinsName(s.HeimVerein), VereinsName(s.GastVerein)});
            // Each match pushed needs its entry here too, as Uebernimm reads both lists with one
            // index.
            seiten_.push_back(0);
        }
    }
    return paarungen_;
}

void TAufstellungUebernahme::Beende() {
    if (!aktiv_) return;
    // Cleared before the pop, so that the destructor does not pop a second time if the pop throws.
    aktiv_ = false;
    offeneLiga_.reset();
    offeneSaison_.reset();
    PopLigaControl();
}

TAufstellungUebernahme::~TAufstellungUebernahme() {
    // A season that cannot be read again is closed by the pop itself; nothing is left to undo.
    try {
        Beende();
    } catch (...) {
    }
}

std::optional<AufstellungUebernahmeAntwort> TAufstellungUebernahme::Uebernimm(std::size_t index) {
    if (index >= paarungen_.size()) return std::nullopt;
    // The groups hold whatever match was loaded last, so the chosen one is loaded again.
    const int quelle = ladeAufstellung(paarungen_[index].SpielNummer, seiten_[index]);
    if (quelle == 0) return std::nullopt;
    AufstellungUebernahmeAntwort antwort{Aufstellungen[quelle], aufruf_.Seite == 2 ? std::uint8_t{2} : std::uint8_t{1}};
    const bool heim = antwort.Seite == 1;
    // The answer holds its own copy of the record, so the global one keeps its positions. For the
    // away side 5 becomes 109 and an existing 109 stays; for the home side 109 becomes 5. The
    // highest tag, 147, still fits into 8 bits.
    for (std::uint8_t& position : antwort.Aufstellung.Aufstellung.Positionen) {
        position = static_cast<std::uint8_t>(heim ? HeimPosition(position) : GastPosition(position));
    }
    return antwort;
}
