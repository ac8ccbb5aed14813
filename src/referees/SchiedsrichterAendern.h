#pragma once
// Changing a referee of the current league's referee file: his head record, and the
// continuation record that keeps his earlier home town, association and club once a move is
// recorded. The change loads the pair, checks the input, keeps the links of the pair
// consistent (a continuation no longer needed becomes a deleted record, a new one takes the
// first deleted record or goes after the last), writes both records in one step and only then
// the picture reference of the separate picture store.

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/TSchiedsrichter.h"

// A referee as loaded for the change.
struct TSchiedsrichterKette {
    TSchiedsrichter Kopf{};
    TSchiedsrichter Folge{};  // all zero when he has no continuation record
    int Glieder = 0;          // 1 head only, 2 head and continuation; 0 not found
    bool BildAusTabelle = false;  // his picture name came from the picture stores
};

// Loads the referee of that number ("SearchNummer"); his picture name from the picture stores
// when his record has none. IoFehler passes through.
TSchiedsrichterKette LadeSchiedsrichterKette(std::uint16_t nummer);

// What the edit area of "Schiedsricherdaten ändern" holds.
struct TSchiedsrichterAenderung {
    int Status = 0;    // 0 "Aktiv", 1 "Inaktiv"
    int Funktion = 2;  // 0 "Schiedsrichter", 1 "Schiedsrichterassistent", 2 "Schiedsrichter / Assistent"
    bool Doktor = false;
    QString Name;
    QString Vorname;
    QString NeuerName;
    QString NeuerNameAb = QStringLiteral("Datum");   // the button's caption
    QString Geburtsdatum = QStringLiteral("Datum");  // the button's caption
    QString Bild;
    bool BildSeparat = false;  // the reference goes to the separate picture store
    // The residence, or the earlier one when a move is recorded; the current one after a move.
    QString Wohnort;
    QString Verband;
    QString Verein;
    QString NeuerWohnort;
    QString NeuerVerband;
    QString NeuerVerein;
    QString Bemerkung;  // as the record stores it
    QString Einsaetze;
    QString GelbeKarten;
    QString GelbRoteKarten;
    QString RoteKarten;
    QString Elfmeter;
    QString ErstesJahr;
    QString LetztesJahr;
    QString AssistentEinsaetze;
    QString AssistentErstesJahr;
    QString AssistentLetztesJahr;
};

// The edit area filled from a loaded referee.
TSchiedsrichterAenderung AenderungAus(const TSchiedsrichterKette& kette);

// The input as the save takes it: every field without leading and trailing blanks, empty
// counters "0".
TSchiedsrichterAenderung Vorbereitet(TSchiedsrichterAenderung eingabe);

// The controls a refusal puts the focus on.
enum class SchiriAenderFeld {
    Name,
    NeuerName,
    Bild,
    ErstesJahr,
    LetztesJahr,
    AssistentErstesJahr,
    AssistentLetztesJahr,
};

struct TSchiriAenderEinwand {
    QString Text;
    SchiriAenderFeld Feld;
};

// The first refusal of the prepared input, in the order of the edit area.
std::optional<TSchiriAenderEinwand> PruefeAenderung(const TSchiedsrichterAenderung& eingabe);

// The records as the save writes them: the head and, when its record number is not 0, the
// continuation. `freieNummer` gives the record number of a new continuation record.
struct TSchiedsrichterPaar {
    TSchiedsrichter Kopf{};
    TSchiedsrichter Folge{};
};
TSchiedsrichterPaar GeaendertesPaar(const TSchiedsrichterKette& geladen, const TSchiedsrichterAenderung& eingabe,
                                    const std::function<std::uint16_t()>& freieNummer);

// Saves the prepared and checked input of the loaded referee: writes head and continuation,
// then sets or removes the separate picture reference. Returns the saved head. IoFehler when a
// record cannot be written; then nothing is written and the picture store is not touched. When
// the picture reference cannot be written, the IoFehler says that the referee's data were saved.
TSchiedsrichter SpeichereAenderung(const TSchiedsrichterKette& geladen, const TSchiedsrichterAenderung& eingabe);
