#pragma once
// Creating, changing and deleting leagues of the league index without windows: the input
// checks of the two league windows, the name key, the allocation of a new extension, the
// takeover of data found in a data directory, the league record, the renaming of a league's
// files to a new extension and the deletion of a league with or without its files.
//
// The league windows trim their fields and fill the input structs; every message box goes
// through the message module. A refusal names the control that gets the focus and writes
// nothing. Leagues are identified by their index in LigaListe (1 to AnzahlLigen).

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/Erweiterungswechsel.h"
#include "core/TLiga.h"
#include "shell/Ablehnung.h"

// The fields both league windows have; texts as typed (trimmed by the window).
struct LigaFelder {
    QString name;                      // Edit1
    QString datenPfad;                 // Edit2: stored form ("Z:\...") or a native path
    QString spielerBilderPfad;         // Edit3
    QString schiedsrichterBilderPfad;  // Edit4
    QString trainerBilderPfad;         // Edit5
    QString championBilderPfad;        // Edit6
    QString ext;                       // Edit7
    QString meisterpokal;              // Edit8
    QString neuerMeisterpokal;         // Edit9
    QString neuerMeisterpokalAb;       // Edit10
    QString pokalsiegerpokal;          // Edit11
    QString neuerPokalsiegerpokal;     // Edit12
    QString neuerPokalsiegerpokalAb;   // Edit13
    QString land;                      // the chosen country name; empty when none
    QString landKuerzel;               // its country code
    int verknuepfung = -1;             // link list: 0 own files, else the league's index; -1 none chosen
    int saisonende = -1;               // RadioGroup1: 0 champion, 1 promoted, 2 qualified; -1 none
    bool frauenLiga = false;           // CheckBox2
    bool juniorenLiga = false;         // CheckBox3
    QString juniorenKlasse;            // the chosen class item; empty when none
    bool erweiterungSichtbar = false;  // GroupBox4 shown
};

struct LigaNeuEingabe : LigaFelder {};

struct LigaAendernEingabe : LigaFelder {
    int liga = 0;                             // index of the league chosen in ComboBox1; 0 none
    bool saisonOeffnenUnterdruecken = false;  // CheckBox1
};

// The item of the link lists that stands for files of the league's own.
extern const QString EigeneDateienEintrag;  // "-- eigene Dateien erstellen --"
// The refusal of a directory whose stored form does not fit its field of 75 characters.
QString PfadZuLangText();
// The items of the junior class lists, "A - Junioren" to "G - Junioren" and "Unbekannt".
QStringList JuniorenKlassen();

// The checks of the creation window in their order. Checks 1 to 27 are those of the window;
// check 28 refuses a directory whose stored form does not fit its field, check 29 a data
// directory that neither exists nor can be created (a part of its path is a regular file, say).
// Appends the final "\" (or "/" for a native path) to the data directory when it lacks one.
std::optional<Ablehnung> PruefeNeueLiga(LigaNeuEingabe& eingabe);

// The checks of the change window in their order. Checks 1 to 24 are those of the window;
// check 25 refuses a new name whose key is another league's, check 26 a directory whose
// stored form does not fit its field, check 27 a data directory that neither exists nor can be
// created.
std::optional<Ablehnung> PruefeLigaAenderung(LigaAendernEingabe& eingabe);

// Whether the key of `name` (Suchschluessel: blanks dropped, "ß" as "SS", upper case with
// umlauts, 44 characters) equals the key of a league other than `ausser`.
bool LigaNameVorhanden(const QString& name, int ausser = 0);

// The next free extension ("001" to "499"): the highest value below 500 of the leagues walked
// up to the first empty extension, plus one; after "499" the highest free number below it.
// Empty when no number from 1 to 499 is free.
QString NeueDateiErweiterung();

// The stored form of a directory typed or chosen: "Z:\..." upper case below the program
// directory, a path elsewhere as it is, "" for "". A final separator only when the input has
// one. Nothing when the stored form does not fit its 75 characters or names no directory.
std::optional<QString> GespeicherterPfad(const QString& eingabe);

// Data already in a data directory: the first file matching "*C.*" (by name), and the extension
// found after its first "C." when that and the first four characters of the name are numbers.
struct GefundeneDaten {
    QString datei;
    QString ext;
};
std::optional<GefundeneDaten> FindeVorhandeneDaten(const QString& verzeichnis);

// The takeover of data found in the (native) data directory for the league `name`: asks
// whether to take them over; with Yes the found extension when no league uses it, else a new
// one, to which the save renames the files (`umbenanntVon` the extension they have; told). `ext`
// is empty when nothing is taken over; `abgebrochen` when the save must stop (no free extension;
// already told).
struct Uebernahme {
    QString ext;
    bool abgebrochen = false;
    QString umbenanntVon;  // the extension the files have, when they are to be renamed to `ext`
};
Uebernahme VorhandeneDatenUebernehmen(const QString& verzeichnis, const QString& name);

// The record of a new league: zero-filled, then the fields of the creation window with the
// extension `ext` and the linked extension `stammExt`. `eingabe` has passed PruefeNeueLiga.
TLiga NeuerLigaSatz(const LigaNeuEingabe& eingabe, const QString& ext, const QString& stammExt);

// Overwrites the fields of the change window in `liga`; the linked extension and the
// season-end mode are set by the caller. Without a country chosen the country code stays.
void UebernehmeLigaFelder(TLiga& liga, const LigaAendernEingabe& eingabe);

// Saving the creation window: checks, takeover, extension, record, index, message. Data taken
// over under a new extension are renamed and their references to their own league rewritten
// together with the index (WechsleErweiterung). True when the league was stored; otherwise
// `fokus` names the control to focus (empty: none).
bool SpeichereNeueLiga(LigaNeuEingabe& eingabe, QString& fokus);

// Saving the change window: checks, the league's fields, links, the index, the flag picture of
// the current league, message. An extension change renames the league's files and rewrites
// every reference to the old extension in the files of all leagues together with the index
// (WechsleErweiterung; `wartebox` is called with true before and false after it), and clears the
// current league context. True when the change was stored.
bool SpeichereLigaAenderung(LigaAendernEingabe& eingabe, QString& fokus, const std::function<void(bool)>& wartebox);

// The leagues other than `liga` whose club and person files are those of `liga` (their linked
// extension is its extension), by index.
std::vector<int> VerknuepfteLigen(int liga);

// Removes the (native) data directory when it is empty, then its parents while they are empty
// and lie strictly below the program directory. A directory outside the program directory, or
// one reached through a link, is removed alone; a link itself is never removed. The number of
// directories removed.
int EntferneDatenverzeichnis(const QString& verzeichnis);

// The leagues of the index with a name, as (name, index) sorted by name without regard to case
// (leagues of one name in index order): the league lists of the change and delete windows.
std::vector<std::pair<QString, int>> LigenNachName();

// Deleting league `liga` from the index, with `mitDaten` also its files and data directory;
// asks first and tells the outcome. Refused while a season of the league is open, and with
// `mitDaten` while other leagues use its club and person files. True when the league was
// removed from the index.
bool LoescheLiga(int liga, bool mitDaten);
