#pragma once
// Changing a stored player record of the league's player database, without a window: the list
// line of a hit, the fields a chosen player shows, the checks of the input, the guard against
// giving a player another player's name, the record the input gives (every field the dialog
// does not show kept as stored) and the save with the picture reference.

#include <QString>
#include <QStringList>
#include <cstdint>

#include "core/TSpieler.h"
#include "players/Feldpruefung.h"
#include "players/SpielerNeu.h"

// The input of the edit side, the edits trimmed: the player's fields (Edit2 to Edit5, the date
// buttons RadioButton1 and RadioButton2, ComboBox1 and ComboBox2, Edit6, CheckBox1, Edit7,
// ComboBox4), his last club and his career.
struct TSpielerAenderung : TSpielerFelder {
    QString letzterVerein;  // ComboBox3 text: " " or empty for none
    QString spiele;         // Edit8
    QString tore;           // Edit9
};

// The line of a hit, at most 70 characters: surname, ", " + first name, ", " + birth date
// "TT.MM.JJJJ" (each when present), then in brackets the position word and the last club's
// name (", " between them when both are there); the brackets are always written.
QString SpielerAendernListenZeile(const TSpieler& spieler);

// The entries of the position list: "  ", "Tor", "Abwehr", "Mittelfeld", "Sturm".
QStringList AendernPositionsEintraege();
// " " and the names of the league's clubs up to the first club without a name.
QStringList LetzterVereinEintraege();

// The picture of the chosen player completed from the reference stores: the record with its
// picture field filled, and whether that differs from its own field (the picture then came from
// a store).
struct TGewaehlterSpieler {
    TSpieler spieler{};
    bool bildSeparat = false;
};
TGewaehlterSpieler WaehleSpieler(const TSpieler& eintrag);

// The fields of the edit side for a player: names, dates as button captions ("Datum" none),
// nationalities as country names (an empty first nationality shows Germany), picture (empty for
// "NONE"; the box ticked when the picture came from a store), the last club's name cut to 30,
// the position, in-club-since, career games and goals as numbers.
TSpielerAenderung AenderungAusSatz(const TSpieler& spieler, bool bildSeparat);

// The control a refused input points to.
enum class AendernFeld { Edit2, Edit4, ComboBox1, Edit6, Edit7 };

using TAendernPruefung = TFeldPruefung<AendernFeld>;

// The five checks in their order; after the fourth a picture name must be a plain file name.
TAendernPruefung PruefeAenderung(const TSpielerAenderung& e);

// True when the player file holds a possible namesake (the duplicate check of new players on
// the new surname, first name and birth date) and none of the candidates is the player himself.
// SaisonSpieler is left as it was.
bool NameSchonVergeben(std::uint16_t nummer, const TSpielerAenderung& e);

// The record the input makes of the stored one: status "A", the number, the names, the last
// club, in-club-since, the dates, nationality codes, picture ("NONE" when empty or kept in the
// separate store), career games and goals, position; every other byte as stored.
TSpieler BaueGeaendertenSatz(const TSpieler& gespeichert, const TSpielerAenderung& e);

inline const QString NameVergebenText =
    QStringLiteral("Umbenennen des Spielernamen nicht erlaubt.\rDer Spieler mit dem neuen Namen existiert bereits.");
inline const QString AenderungDurchgefuehrtText = QStringLiteral("Änderung der Spielerdaten wurde durchgeführt.");
inline const QString KeinSpielerZurAenderungText = QStringLiteral("Es wurde kein Spieler zur Änderung auswählen.");

struct TAenderungsErgebnis {
    bool gespeichert = false;  // false: the name belongs to another player, nothing written
    int zeile = -1;            // the player's line (0-based) in SaisonSpieler after sorting
};

// Saves the change of SaisonSpieler[auswahl]: the rename guard, the record rebuilt and written
// over the player's record, the picture reference stored or removed (`bildSeparat`: the picture
// came from a store when the player was chosen), the entry replaced and SaisonSpieler sorted
// by display name. A record that cannot be written throws IoFehler; SaisonSpieler then stays as
// it was. A picture reference that cannot be written throws IoFehler saying that the player's
// data were saved.
TAenderungsErgebnis SpeichereSpielerAenderung(std::size_t auswahl, const TSpielerAenderung& e, bool bildSeparat);
