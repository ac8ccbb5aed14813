#pragma once
// Creating and changing a season, choosing its clubs, adding a club to the club file and
// listing and opening the seasons of a league, without windows. The windows trim their fields
// and fill the input structs; every message box goes through the message module. A refusal
// names the control that gets the focus and writes nothing.
//
// Numbers typed into the count fields are read as whole numbers, an empty field as 0.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "core/NamenVergleich.h"  // SortiereNamen, for the club lists of the season windows
#include "shell/Ablehnung.h"

// The most matchdays a season holds.
constexpr int MaxSpieltage = 46;

// The number a count field holds; 0 for an empty field or one that holds no whole number.
int FeldZahl(const QString& text);

struct SpieltagZahlen {
    int AnzahlSpieltage;
    int SpieleProSpieltag;
};

// Matchdays and matches per matchday of `vereine` clubs: an even count plays 2(n - 1) matchdays
// of n / 2 matches, an odd count 2n matchdays of (n + 1) / 2 (one club idle). A double round
// takes the number typed into "Anz. Spieltage" when there is one, else twice the matchdays.
SpieltagZahlen AbgeleiteteSpieltage(int vereine, bool doppelrunde, const QString& anzahlSpieltage);

// One row of the group "Entscheidungspiele / Relegationsspiele": the own place, the place in
// the other league, and the item chosen in the other league's list (0 the blank first item,
// -1 none) with its text.
struct RelegationsZeile {
    QString eigenerPlatz;
    QString andererPlatz;
    int eintrag = -1;
    QString liga;

    // Whether the row counts: an item after the blank first one is chosen.
    bool gewaehlt() const { return eintrag > 0; }
};

// The counts and choices both season windows have; texts as typed (trimmed by the window).
struct SaisonFelder {
    QString vereine;
    QString aufsteiger;
    QString absteiger;
    QString qualifikanten;
    QString auswechslungen;
    QString uefaCup;
    QString championsLeague;
    QString clQualifikation;
    int punktsystem = 0;  // 0 "3 - 1 - 0", 1 "2 - 1 - 0", -1 none
    int doppelrunde = 0;  // 0 "Nein", 1 "Ja", -1 none
    QString spieltage;    // "Anz. Spieltage"
    std::array<RelegationsZeile, 2> relegation;
};

// The window "Neue Saison anlegen".
struct SaisonNeuEingabe : SaisonFelder {
    QString liga;    // ComboBox1; empty: none chosen
    QString saison;  // Edit1
};

// The window "Saison Ändern".
struct SaisonAendernEingabe : SaisonFelder {
    int torquotient = 0;  // RadioGroup3: 0 goal difference, 1 goal quotient
};

// The checks of the creation window in their order (28), for the league's season-end mode and
// data directory (native) and extension.
std::optional<Ablehnung> PruefeNeueSaison(const SaisonNeuEingabe& eingabe, char saisonendeModus,
                                          const QString& datenVerzeichnis, const QString& ligaExt);

// The checks of the change window in their order (25), with the season-end mode of the league;
// with `nurVereinsanzahl` (the button "Mannschaften") only checks 1 and 2. Check 19 counts the
// clubs of SaisonDaten. After them, check 26 refuses matchdays fewer than the highest matchday
// of Spieltage with fixtures, which a later save of the matchdays would drop.
std::optional<Ablehnung> PruefeSaisonAenderung(const SaisonAendernEingabe& eingabe, char saisonendeModus,
                                               bool nurVereinsanzahl);

// The highest matchday of Spieltage (1 to 46) with fixtures; 0 when none has any.
int HoechsterSpieltagMitPaarungen();

// Writes the counts, the point system, the round letter, the derived matchdays and matches per
// matchday of `vereine` clubs and both pairings into SaisonDaten. The pairings are zeroed
// first; the first chosen row fills the first pairing, a second chosen row the second, the
// other league's extension taken from its name.
void UebernehmeSaisonFelder(const SaisonFelder& felder, int vereine);

// Creating a season up to the club choice: the league named in the input (its season-end mode;
// its data directory is created with its parents when missing, before the checks), the checks,
// the season state cleared, SaisonDaten filled, the league current with the season and its flag.
// False when a check refused (`fokus` names the control) or the directory could not be created
// (told; nothing else written).
bool BereiteNeueSaisonVor(const SaisonNeuEingabe& eingabe, QString& fokus);

// After the club choice closed with OK: writes the season record and tells it. False when the
// record could not be written (told; the old file stays).
bool SpeichereNeueSaison();

// The season-end mode of the first league of that name; blank when none.
char SaisonendeModusVonLiga(const QString& ligaName);

// The change window's OK: checks, fields into SaisonDaten (the club count only without a second
// club count), derived counts from the larger of both counts, the league's season-end mode and
// the goal quotient; writes the season record and tells it. False when refused or not written.
bool SpeichereSaisonAenderung(const SaisonAendernEingabe& eingabe, char saisonendeModus, QString& fokus);

// The club choice.


// The names of the season's clubs: when the first slot is set, the club of every set slot among
// the first AnzahlVereine; sorted.
QStringList VereineDerSaison();

// The clubs of Mannschaften that may be chosen, other than those in `gewaehlt`: no successor, or
// a club that took back an earlier name; a club with a predecessor under the first part of its
// name chain. Sorted.
QStringList WaehlbareVereine(const QStringList& gewaehlt);

// What typing into the search field does to the left list.
struct VereinsSuche {
    enum Art { Unveraendert, AlleVereine, Treffer } art = Unveraendert;
    QStringList namen;  // AlleVereine: the eligible clubs; Treffer: the hits not chosen (sorted)
};
// The search for `eingabe`: trimmed and upper-cased; below 3 characters all eligible clubs
// again when the list shows hits (`zeigtTreffer`); otherwise, when the text passes the search
// input check (its message shown), the clubs whose upper-cased name contains it. No hit
// leaves the list.
VereinsSuche SucheVereine(const QString& eingabe, const QStringList& gewaehlt, bool zeigtTreffer);

// Writes the clubs `gewaehlt` (in list order) into the 24 club slots of SaisonDaten, the rest 0.
void UebernehmeVereinsauswahl(const QStringList& gewaehlt);

// Adding a club.

// The checks of "Neuer Verein" (3) for the name and the crest as typed (trimmed).
std::optional<Ablehnung> PruefeNeuenVerein(const QString& name, const QString& wappen);

// Checks, then stores the club in the first free record of Mannschaften under the highest
// number plus one and writes the club file; tells it. False when refused, when no record is free
// or the file could not be written (told; Mannschaften and the file as before).
bool NimmVereinAuf(const QString& name, const QString& wappen, QString& fokus);

// The text told when the crest directory does not exist.
QString WappenPfadFehltText();

// Listing and opening seasons.

// The seasons of the season record file names given, newest first: only names beginning with
// "19" or "20"; "C." at characters 8 and 9 gives "YYYY/YY", else "YYYY".
QStringList SaisonenAusDateinamen(const QStringList& dateinamen);

// The seasons of the league extension `ext` whose record files ("*C." + ext) lie in `verzeichnis`.
QStringList SaisonenImVerzeichnis(const QString& verzeichnis, const QString& ext);

// The names of the leagues the season window offers (not hidden), sorted.
QStringList SichtbareLigen();

// The native data directory of the first league of that name; empty when there is none.
QString DatenverzeichnisVonLiga(const QString& ligaName);

// Opens `saison` of the league `ligaName` from the league's own data directory. Its season record
// file must exist there; otherwise an information box and nothing changed. A file that cannot be
// read is told and leaves no season open. True when the season is open.
bool OeffneGewaehlteSaison(const QString& ligaName, const QString& saison);
