#pragma once
// The club-membership recalculation of the open league: from the squads of all seasons, every
// squad entry's in-club-since text (the year since which the player has been at the club without
// a break) and every player's last club, last season and in-club-since text of his latest squad
// entry. Seasons that the same person (surname, first name, birth date) spent at the same club
// in another league with files of its own and the same women's flag count towards a stay; only
// the open league family's squad files and its player file are written.
//
// Each league's season, squad and player files are read once and kept in memory while every
// current club is processed in the order of the club file; then every squad file of the family
// and the player file are written once, together, each replaced whole. The result is that of
// processing and writing club after club.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The working tables of the run (core's TVereinsSaison is a club's season of another kind).
namespace imverein {

// One squad entry of a player at the club.
struct TVereinsSaison {
    std::string Saison;      // of the squad file
    std::string LigaExt;     // of the squad file
    char Abgang = ' ';       // the entry's status when G, T or V, else blank
    char KaderKennung = ' ';
    std::string ImVereinAb;  // the entry's text when KaderKennung is 'M', else empty; then the result
    int Datei = -1;          // the run's own: the group of the open family's squad file, else -1
};

// One player at the club, merged over the leagues.
struct TSpielerTabelle {
    std::uint16_t Spielernummer = 0;  // in the player file of the league he was first collected in
    bool MitSatz = false;             // his record was found; a player without one is never merged
    std::string Nachname;
    std::string Vorname;
    std::string Geburtsdatum;
    std::vector<TVereinsSaison> Saisons;
};

// Appends each table of `verein` to the first table of `gesamt` of the same person (exact names
// and birth date), else adds it.
void FuehreZusammen(std::vector<TSpielerTabelle>& gesamt, std::vector<TSpielerTabelle> verein);
// The entries in the order of the selection sort by season (byte order).
void SortiereSaisons(TSpielerTabelle& tabelle);
// The in-club-since texts of the sorted entries: a stay runs on while the next season begins no
// later than the counted year and the player did not leave (G, T, V) in the season before; every
// season of a stay carries its first year. A stay begins with the year entered by hand ('M'),
// the second year of a season joined during it ('R'; the year itself for a calendar-year
// season), else the season's first year.
void BerechneImVereinAb(TSpielerTabelle& tabelle);

}  // namespace imverein

// Progress: the text of the step (the club's name while a club is processed) and whether a club
// is being processed.
using VereinszugehoerigkeitFortschritt = std::function<void(const QString& text, bool verein)>;

struct VereinszugehoerigkeitErgebnis {
    int Vereine = 0;              // clubs processed
    int Kaderdateien = 0;         // squad files written
    int Spielersaetze = 0;        // player records written
    QStringList Fehler;           // other leagues left out, each with the error that stopped it
};

// Runs on the open league (LigaControl, Mannschaften of the open season) and gives the open
// season back at its end. Missing squad or player files count as empty. Input/output errors of
// the open league's files throw IoFehler, with nothing written; another league whose files cannot
// be read is left out and named in the result. A failure of the final saves may leave some files
// written and others not; its IoFehler then says that another run completes them.
VereinszugehoerigkeitErgebnis VereinszugehoerigkeitErmitteln(const VereinszugehoerigkeitFortschritt& melde = {});
