#pragma once
// The search for referees across the referee files of every league: up to five criteria
// (surname, first name, birth date, home town, association), each referee file searched once
// through the league that owns it, the hits with their league and picture, sorted by league
// or by name, and the texts of the result grid. The window "Globale Schiedsrichter Suche" shows
// what this computes.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TSchiedsrichter.h"

// What the criteria fields hold.
struct TSchiriSuchEingabe {
    QString Nachname{};
    QString Vorname{};
    bool OhneVorname = false;                        // only referees without a first name
    QString Geburtsdatum = QStringLiteral("Datum");  // the date button's caption, "TT.MM.JJJJ"
    QString Wohnort{};
    QString Verband{};
};

// A text criterion: generic ones match every value that begins with the text.
struct TSchiriKriterium {
    QString Text;  // upper-cased in a to z
    bool Generisch = false;
};

struct TSchiriSuchKriterien {
    TSchiriKriterium Name;
    TSchiriKriterium Vorname;
    QString Geburtsdatum;  // "TTMMJJJJ"; empty: any
    TSchiriKriterium Wohnort;
    TSchiriKriterium Verband;
};

enum class SchiriSuchFeld { Nachname, Vorname, Wohnort, Verband };

// The criteria of the fields in their order, or the first field whose criterion holds a
// character a search cannot contain (then, with `meldung`, the box of SuchEingabeGueltig).
struct TSchiriKriterienErgebnis {
    std::optional<TSchiriSuchKriterien> Kriterien;
    SchiriSuchFeld Feld = SchiriSuchFeld::Nachname;
};
TSchiriKriterienErgebnis BildeSchiriKriterien(const TSchiriSuchEingabe& eingabe, bool meldung);

// One criterion of a field: the trimmed text, generic when its first "*" is its last character
// (an empty text too), then without that "*"; upper-cased in a to z, cut to `maxLaenge`.
TSchiriKriterium SchiriKriterium(const QString& feld, int maxLaenge);

// Whether the record is a hit. Deleted records and continuation records never are.
bool PasstZuKriterien(const TSchiedsrichter& schiedsrichter, const TSchiriSuchKriterien& kriterien);

// One hit: the league it was found in and the referee's record, whose picture name is the base
// name of the picture file found in the league's referee picture directory, or "NONE".
struct TSchiedsrichterTreffer {
    QString LigaName;
    QString LigaExt;
    QString BilderPfad;
    TSchiedsrichter Schiedsrichter{};
};

// Searches every league of the league list that has a name, owns its referee file and whose
// data directory exists, in list order; a league whose referee file cannot be read is left
// out. The open league and season are current again afterwards (IoFehler of their reload
// passes through).
std::vector<TSchiedsrichterTreffer> SucheSchiedsrichter(const TSchiriSuchKriterien& kriterien);

enum class SchiriTrefferOrdnung { Liga, Name };

// The program's selection sort: by league name, name and first name (names compared as the
// lists compare them); or by name, first name, the stored birth date "TTMMJJJJ" and the league
// name, the last two character by character.
void SortiereTreffer(std::vector<TSchiedsrichterTreffer>& treffer, SchiriTrefferOrdnung ordnung);

// The seven cells of grid row `i` (from 0): league (in league order only in the first row of
// a league), name, birth date, residence, picture, status and the name of the function symbol
// ("SCHIRIPFEIFE", "SCHIRIFAHNE" or empty).
QStringList TrefferZellen(const std::vector<TSchiedsrichterTreffer>& treffer, std::size_t i,
                          SchiriTrefferOrdnung ordnung);
QStringList TrefferUeberschriften();

// Whether "Suchen" can be pressed after a change of the surname, home town or association
// field to `geaendert`.
bool SchiriSuchenAktiv(const QString& nachname, const QString& geaendert, bool datumGesetzt);

// The head record of the referee of that number in the current league's referee file with his
// picture name from the picture stores; none when the file has no record of him.
std::optional<TSchiedsrichter> LadeSchiedsrichterKopf(std::uint16_t nummer);
