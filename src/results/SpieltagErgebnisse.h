#pragma once
// What the results window of a matchday computes: which matchday it shows, the order of the
// matchday's matches, the texts of its rows, the check of what was typed and the store into
// the open season's matchdays, and the saves of its three modes. Works on SaisonDaten,
// Spieltage, LigaControl, SpielplanZusatz and Sportgericht; no window.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/TSaisonDaten.h"

// The three uses of the window.
enum class ErgebnisModus : std::uint8_t {
    Keiner = 0,
    Eingeben = 1,           // the season's current matchday
    Aendern = 2,            // a matchday up to the current one, chosen first
    Vorgezogen = 3,         // a matchday up to the last one with fixtures, chosen first
};

// Goals as the row records keep them: 255 = the field is empty.
inline constexpr std::uint8_t KeineTore = 255;

// The value of a goal field: 0..99 from its digits; none for an empty field or any other text.
std::optional<std::uint8_t> ToreAusText(const QString& text);

// The number of matches that are checked and stored: SpieleProSpieltag, one less when
// ZweiteVereinsanzahl is odd (the bye of a club count shrunk to an odd number).
int ErgebnisSpielAnzahl();

// The number of the 12 slots of matchday `spieltag` with a home club; 0 for a matchday
// outside 1..46.
int ErgebnisZeilenAnzahl(int spieltag);

// The matchday of the enter mode: AktuellerSpieltag (1 when 0), or AktuellerSpieltag + 1 when
// none of the first ErgebnisSpielAnzahl() slots of that matchday is open (status 0, both clubs
// set); so with AktuellerSpieltag 0 it is matchday 1 either way. A next matchday without
// fixtures yet (beyond LetzterSpielplanSpieltag) is shown, with no rows and no way on. A next
// matchday beyond AnzahlSpieltage is never shown: the window then stays on the last matchday
// it may show, with no rows (`ohneZeilen`).
struct TErgebnisSpieltag {
    int spieltag;
    bool ohneZeilen;
};
TErgebnisSpieltag ErgebnisSpieltagZumEingeben();

// The sort key of a slot: its date as "JJJJMMTT" and the first 5 characters of the kick-off
// of its match number, or "24:00" when those are blank.
std::string ErgebnisSortierSchluessel(const TSpielpaarung& spiel);

// Re-sorts slots 1..ErgebnisZeilenAnzahl of the matchday by their keys (a bye of an odd club
// count first gets the date "99999999"), a later slot taking the place only when its key is
// strictly smaller, whole slots swapped; then writes the matchday file.
void SortiereUndSpeichereSpieltag(int spieltag);
// The same without writing the file.
void SortiereSpieltag(int spieltag);

// What row i of the window shows (slot i of the matchday).
struct TErgebnisZeile {
    std::uint16_t spielNummer = 0;
    std::uint8_t spielstatus = 0;
    std::uint16_t heimVerein = 0;
    std::uint16_t gastVerein = 0;
    QString heimName;
    QString gastName;
    QString anstoss;   // the kick-off text of the match number, at most 10 characters
    QString heimTore;  // goal texts only for a played match
    QString gastTore;
    QString datum;     // "TT.MM.JJJJ" when the match has a date and an away club
    bool hatGast() const { return !gastName.trimmed().isEmpty(); }
    bool annulliert() const { return spielstatus == 2; }
    // The ruling mark: a sports-court ruling exists for the match number.
    bool urteil = false;
};

// The rows of the matchday from its slots 1..ErgebnisZeilenAnzahl (in slot order), with the
// ruling marks of Sportgericht as it holds the rulings now.
std::vector<TErgebnisZeile> ErgebnisZeilen(int spieltag);

// Sets the ruling mark of each row from Sportgericht; true when at least one row has one.
bool SetzeUrteilsmarken(std::vector<TErgebnisZeile>& zeilen);

// What a row holds when it is checked: the texts of its date caption ("TT.MM.JJJJ") and of
// its two goal fields; a control the row does not show counts as empty.
struct TErgebnisEingabe {
    QString datum;
    QString heimTore;
    QString gastTore;
};

struct TErgebnisPruefung {
    enum class Art {
        InOrdnung,
        Fehlerhaft,      // "Fehlerhafte Ergebniseingabe": `zeile` has one goal field empty
        KeineErgebnisse  // every checked row is empty: ask before storing
    };
    Art art = Art::InOrdnung;
    int zeile = 0;         // 1-based
    bool heimLeer = false;  // the empty field of a faulty row is the home one
};

// Checks rows 1..spielAnzahl of `eingaben` (index 0 = row 1).
TErgebnisPruefung PruefeErgebnisse(const std::vector<TErgebnisEingabe>& eingaben, int spielAnzahl);

// Stores rows 1..min(spielAnzahl, rows) that are not annulled into the slot among
// 1..spielAnzahl with the row's match number: the date (the matchday's date for an empty one),
// goals and status 1 for a result, 0:0 and status 0 for two empty fields. A match with details
// whose date changed has its coaches' results and the running counts of its cards moved to the
// new date (BucheVerlegteSpiele). Call after a check that passed.
void SpeichereErgebnisse(int spieltag, const std::vector<TErgebnisZeile>& zeilen,
                         const std::vector<TErgebnisEingabe>& eingaben, int spielAnzahl);

// The files written by "&Speichern": in the enter mode AktuellerSpieltag becomes the matchday;
// the season record is written, the matchday re-sorted and the matchday file written.
void SpeichereErgebnisseEndgueltig(ErgebnisModus modus, int spieltag);
// The files written by "&N. Spieltag": in the enter mode AktuellerSpieltag becomes the
// matchday when it is smaller; the season record and the matchday file are written.
void SpeichereErgebnisseWeiter(ErgebnisModus modus, int spieltag);

// Whether "&N. Spieltag" may move on from the matchday.
bool NaechsterSpieltagMoeglich(ErgebnisModus modus, int spieltag, bool ohneZeilen);

// "Die Ergebnisse für den 5. Spieltag wurden gespeichert."
QString ErgebnisseGespeichertText(int spieltag);
// The question of an all-empty matchday.
QString KeineErgebnisseFrage(int spieltag);
