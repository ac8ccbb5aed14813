#pragma once
// Entering players into the squad of the open season, and changing a squad player, without a
// window: the checks of the input, the player record and the squad entry the input gives, the
// number a new player takes, and the two saves. A new player is written to the player file of
// the league family and gets a squad entry of the chosen club; a player the duplicate check
// finds may be taken instead of the entry.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/TKaderEintrag.h"
#include "core/TLaenderClass.h"
#include "core/TSpieler.h"
#include "core/TextRoutinen.h"
#include "players/Datumsknopf.h"
#include "players/Feldpruefung.h"

// The country table the person editors translate nationalities with.
const TLaender& PersonenLaender();

// The text the player file is searched for: the letters a to z upper-cased, in Windows-1252.
std::string SpielerSuchtext(const QString& text);

// The fields both player editors show (the new player, the stored player), every text trimmed.
struct TSpielerFelder {
    QString nachname;
    QString vorname;
    QString neuerName;
    QString neuerNameAb = DatumKnopfLeer;     // caption of its date button: "Datum" or "TT.MM.JJJJ"
    QString kuenstlername;
    QString geburtsdatum = DatumKnopfLeer;    // the same
    QString nationalitaet1;                   // a country name: " " the blank entry, empty none chosen
    QString nationalitaet2;                   // the same
    QString bild;
    bool bildSeparat = false;                 // the picture name kept in the separate store
    QString imVereinSeit;
    int position = -1;                        // -1 none chosen, 0 the empty entry, 1 to 4
};

// The checks of a player's names in their order: a surname, the later name where its date is
// given, two different nationalities. A refusal points to the control of its check.
template <typename Feld>
TFeldPruefung<Feld> PruefeSpielerNamen(const TSpielerFelder& e, Feld name, Feld neuerName, Feld nationalitaet) {
    if (!IstNichtLeer(e.nachname)) return {false, QStringLiteral("Bitte geben Sie einen Namen ein."), name};
    if (!e.neuerNameAb.isEmpty() && e.neuerNameAb != DatumKnopfLeer && !IstNichtLeer(e.neuerName))
        return {false, QStringLiteral("Bitte geben Sie einen neuen Namen ein."), neuerName};
    if (IstNichtLeer(e.nationalitaet1) && e.nationalitaet1 == e.nationalitaet2)
        return {false, QStringLiteral("Die 1. und 2. Nationalität kann nicht identisch sein."), nationalitaet};
    return {};
}

// The error of an in-club-since that is no season; none for a season or nothing.
std::optional<QString> ImVereinSeitFehler(const QString& imVereinSeit);

// The input of the dialog, every text trimmed: the player's fields (Edit1 to Edit4, the date
// buttons RadioButton1 and RadioButton2, ComboBox3 and ComboBox4, ComboBox5, Edit6, Edit7,
// CheckBox1) and the squad's.
struct TSpielerEingaben : TSpielerFelder {
    QString verein;                           // the club chosen (its name; empty: none)
    QString rueckennummer;                    // Edit5
    int kaderStatus = -1;                     // ComboBox2 (change mode): -1 none chosen, 0 to 3
};

// The entries of the choice lists.
QStringList KaderStatusEintraege();  // "Aktiv", "Ausgeliehen", "Transfer", "Vertrag aufgelöst"
QStringList PositionsEintraege();    // "", "Tor", "Abwehr", "Mittelfeld", "Sturm"
// " " and every country name, sorted.
QStringList NationalitaetenEintraege();

// The control a refused input points to.
enum class SpielerNeuFeld { ComboBox1, Edit1, Edit3, ComboBox3, Edit5, Edit6, Edit7 };

using TEingabePruefung = TFeldPruefung<SpielerNeuFeld>;

// The checks in their order; the first that fails gives its error text and control. After
// the seven checks of the dialog a picture name must be a plain file name.
TEingabePruefung PruefeEingabe(const TSpielerEingaben& e);

// Copies the input into `spieler`: surname, first name (cut to 20), new name and its date
// "JJJJMMTT", artist name, birth date "TTMMJJJJ" (empty for "Datum"), both nationality codes
// (empty for the blank entry), picture ("NONE" when blank), position (the first letter; a blank
// when nothing is chosen, a zero byte for the empty entry), in-club-since, the chosen club as
// last club and the open season as last season. Every other field stays as it is.
void UebertrageEingaben(const TSpielerEingaben& e, TSpieler& spieler);

// The line above the picture chooser: "Spielerbild für " + first name + " " + surname + "
// auswählen." cut to 60 characters; empty while no surname is entered.
QString SpielerBildHinweis(const QString& vorname, const QString& nachname);

// The shirt number of the input: 0 when none is entered.
std::uint8_t Rueckennummer(const TSpielerEingaben& e);

// The number a new player takes: the highest number of a deleted record (its record is
// overwritten in place), otherwise the number after the last record (appended). IoFehler when
// the player file holds the most records a number can count.
struct TNeueSpielerNummer {
    std::uint16_t nummer = 0;
    bool wiederverwendet = false;
};
TNeueSpielerNummer NeueSpielerNummer();

// The second year of a two-year season as four digits ("1992" for "1991/92", "2000" for
// "1999/00"); empty for any other season text.
QString ZweitesSaisonJahr(const QString& saison);

// The squad flag of a new squad entry: in a two-year season an in-club-since before the
// season's first year gives "M", one equal to its second year "R"; otherwise a blank.
char KaderKennung(const QString& saison, const QString& imVereinSeit);

// The squad flag after a change: in a two-year season a changed in-club-since gives "M", an
// unchanged one equal to the second year "R", else the flag stays; an empty one gives a blank.
char GeaenderteKaderKennung(const QString& saison, const QString& neu, const QString& alt, char bisher);

// The squad entry of a new member: status "A", the flag, club, player number, in-club-since,
// shirt number, the player's position, counters cleared, every other byte zero.
TKaderEintrag NeuerKaderEintrag(const TSpieler& spieler, std::uint16_t verein, const QString& imVereinSeit,
                                char kennung, std::uint8_t rueckennummer);

// The first free squad entry (status "D" or blank); none when all 750 are in use.
std::optional<std::size_t> FreierKaderEintrag();
// The squad entry of the player at the club; none when there is none.
std::optional<std::size_t> KaderEintragVon(std::uint16_t verein, std::uint16_t spieler);
// The first squad entry of the player that keeps him in a club's squad (status "A", "G" or
// "V"); none when he has none, or only entries as transferred.
std::optional<std::size_t> KaderEintragImKader(std::uint16_t spieler);

// "Der Spieler <name>, <first name> ist bereits im Kader von <club>.\rAus diesem Grund ..."
QString BereitsImKaderText(const TSpieler& spieler, const QString& vereinsName);
QString KaderVollText(const QString& saison);
QString AufgenommenText(const QString& saison);
QString KeinSpielerGewaehltText();

// The input that shows a squad player for a change: the record's names trimmed, its dates as
// button captions, its nationalities and picture ("NONE" none; the separate-store box ticked
// when a reference store named it), and from his squad entry the status, position, shirt
// number and in-club-since.
TSpielerEingaben AenderungsEingaben(const TSpieler& spieler, const TKaderEintrag* eintrag, const QString& verein,
                                    bool bildSeparat);

struct TSpeicherErgebnis {
    enum class Art {
        Gespeichert,     // written; `text` is the information to show (empty: none)
        Abgebrochen,     // the duplicate dialog was cancelled; nothing written
        KaderVoll,       // no free squad entry; nothing written; `text` the information
        BereitsImKader,  // the player found is in a squad already; nothing written; `text` the information
        KeinSpieler,     // change mode without a player; nothing written; `text` the error
    };
    Art art = Art::Gespeichert;
    QString text;
};

// Asks the duplicate dialog (mode 1 over the candidates in SaisonSpieler, `verein` the club
// text) and returns its decision; after decision 2 the record taken is in SpielerPuffer.
using DuplikatEntscheidung = std::function<std::uint8_t(const QString& verein)>;

// Saves a new player of the open season (the context is pushed for the save and popped after
// it, so the season is read again from its files). A player file or squad file that cannot be
// written throws IoFehler; when the player record was written before, its text says that he
// has no squad entry.
TSpeicherErgebnis SpeichereNeuenSpieler(const TSpielerEingaben& e, const DuplikatEntscheidung& entscheide);

// The player chosen for a change: his number, his club in the squad, his record as the opener
// handed it over, and whether a reference store named his picture when the dialog opened.
struct TAenderungsAufruf {
    std::uint16_t verein = 0;
    std::uint16_t spieler = 0;
    TSpieler uebergeben{};
    bool bildSeparat = false;
};

// Saves the changed player: his record (in SaisonSpieler too), his squad entry and his picture
// reference. A file that cannot be written throws IoFehler; the squad and season players in
// memory then hold what the files hold, and the text says what was written before.
TSpeicherErgebnis SpeichereGeaenderteDaten(const TSpielerEingaben& e, const TAenderungsAufruf& aufruf);
