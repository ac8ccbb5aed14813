#pragma once
// The club lookups every window uses: the name of a club number, the number of a name, a
// club's former names and its number in a given season, its status in the open season, its
// crest in a season, and the same lookups in the club file of another league. They read
// Mannschaften (all 220 elements; a free record never matches) and SaisonDaten unless another
// source is named, and change nothing.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TMannschaft.h"

// The key that names are compared by: upper case (letters with umlauts and accents too), every
// blank removed, "ß" as "SS", cut to 44 characters.
QString Suchschluessel(const QString& text);

// The name of the first club with that number; empty when there is none (for 0 the name of the
// first free record, which is empty as well).
QString VereinsName(std::uint16_t verein);

// The position 1 to 220 of the first club with that number in Mannschaften; 0 when there is none.
int VereinsIndex(std::uint16_t verein);

// The number of the first club whose name has the same Suchschluessel; 0 when there is none.
std::uint16_t VereinsNummerVonName(const QString& name);

// The number of the first club whose key begins with the key of the name; a name ending in
// "II" or " 2" loses its last character first. 0 when there is none, also for an empty key.
std::uint16_t VereinsNummerVonKurzname(const QString& name);

// The text itself when it holds no "(" or names a club as a whole; else the trimmed part before
// the first "(".
QString NameVorKlammer(const QString& text);

// The text itself when it holds no "(" or names a club as a whole; else the trimmed part after
// the first "(" up to the next ")" (or to the end when none follows).
QString TextInKlammer(const QString& text);

// The club's name followed by up to two former names: " (" + the predecessor's name, then
// " / " + the predecessor's predecessor's name, closed by ")". A link to a number that no club
// holds ends the chain.
QString VereinsNamenskette(std::uint16_t verein);

// The number under which the club played in `saison` (seasons compared as text), following
// the name-change links of the club file. A club that took back an earlier name (two clubs
// that are each other's predecessor and successor) is resolved by the two seasons of change.
// The walks stop at a club already visited and before a link that no club holds.
std::uint16_t VereinsNummerZurSaison(std::string_view saison, std::uint16_t verein);
// The same on a caller's club list.
std::uint16_t VereinsNummerZurSaison(const TMannschaftsListe& liste, std::string_view saison, std::uint16_t verein);

// The club of today (a club AktuelleVereineMitNamenskette lists) that played as `verein` in
// `saison`: the number of a former name leads to the club it became, also when that club later
// took its former name back; `verein` itself when no club of today played under it then.
std::uint16_t HeutigerVerein(std::string_view saison, std::uint16_t verein);

// The one number a club goes by under all its names, the same from each of them: the last club
// of its chain of successors (the walk stops before a link that no club holds); for a chain that
// runs into a circle (a name taken back), the club of the circle that took its name back, else
// the circle's lowest number.
std::uint16_t AktuelleVereinsNummer(std::uint16_t verein);
std::uint16_t AktuelleVereinsNummer(const TMannschaftsListe& liste, std::uint16_t verein);

// The numbers the club had under its names up to now: the club itself first, then each club
// its predecessor links lead back to (a club that took back an earlier name has two). The walk
// stops at a club already visited and before a link that no club holds; an unknown number
// gives itself alone.
std::vector<std::uint16_t> VereinsNummernBisher(std::uint16_t verein);

// Whether the club record of `liste` bears a current name: it has no successor, it took back an
// earlier name (its successor is the club of the name in between), or its chain of successors
// ends with itself (AktuelleVereinsNummer): a club that took back its first name after two or
// more changes, whose links run in a circle without the flag of a name taken back.
bool IstAktuellerVerein(const TMannschaftsListe& liste, const TMannschaft& m);

struct TRueckzugStatus {
    bool Zurueckgezogen;
    char Status;  // "I" or "R"; blank when the club has not withdrawn
};

// Whether the club withdrew from the open season: the first of the 24 club slots of SaisonDaten
// that holds the club with the status "I" or "R".
TRueckzugStatus IstVereinZurueckgezogen(std::uint16_t verein);

// The suffix of the club's status in the open season (first slot holding the club): "(M)",
// "(P)", "(A)", "(N)", "(P/N)", "(P/A)", "(M/P)"; empty for a withdrawn club, any other letter
// and a club that is not in the season.
QString VereinStatusText(std::uint16_t verein);

// The crest file name of the club in that league in that season: for the first record of the
// league's club file with that number and a crest, the previous crest when the season of the
// current crest comes after `saison`, else the current crest, followed by ".BMP". Empty when
// no record qualifies or the crest is not a plain file name. LigaControl is kept and given back;
// the season data are not touched. The texts are taken before LigaControl changes; callers pass
// copies, not views of LigaControl (core/Ruecksetzpruefung.h).
QString WappenDatei(std::string_view saison, std::uint16_t verein, std::string_view ligaName);

// The number of the first club of the club file of the context's linked league (StammPfad,
// StammExt) whose name, upper-cased (ASCII letters), equals the name upper-cased; none when
// there is no such club.
std::optional<std::uint16_t> SucheVereinInLiga(const QString& name, const TLigaControl& liga);

// The name of the club number in the club file of the league of that name; empty when none.
// Both lookups make that league current for a moment and give LigaControl back; `ligaName` is a
// copy, not a view of LigaControl.
QString VereinsNameInLiga(std::uint16_t verein, std::string_view ligaName);

// The number of the first club of that league's club file whose name equals the name exactly;
// 0 when none.
std::uint16_t VereinsNummerInLiga(const QString& name, std::string_view ligaName);

// The clubs of the open season's slots (up to AnzahlVereine), names cut to 30 characters, empty
// names left out, sorted as a reader orders names (SortiereNamen): the club choice of the squad editors.
QStringList SaisonVereinsnamen();

// The club list of the views over all seasons: every current club of Mannschaften
// (IstAktuellerVerein), with its former names (VereinsNamenskette) when it has any, sorted by
// name.
QStringList AktuelleVereineMitNamenskette();
