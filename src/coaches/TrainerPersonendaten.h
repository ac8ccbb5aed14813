#pragma once
// The personal data of a coach as both coach editors show and store them, without a window:
// status, names, birth date, nationality, picture and remark, the checks of the input, and the
// coach record fields they fill.

#include <QString>
#include <QStringList>

#include "core/TTrainer.h"
#include "players/Feldpruefung.h"
#include "players/SpielerNeu.h"

// The status list's entries: "Aktiv" (status "A"), "Inaktiv" (status "I").
QStringList TrainerStatusEintraege();

// Limits of the fields.
inline constexpr int MaxTrainerNachname = 25;
inline constexpr int MaxTrainerVorname = 15;
inline constexpr int MaxTrainerSpitzname = 15;
inline constexpr int MaxTrainerBemerkung = 999;

// The input of the personal fields, every text trimmed but the remark.
struct TTrainerEingaben {
    int status = 0;                          // 0 "Aktiv", 1 "Inaktiv"
    QString nachname;
    QString vorname;
    QString spitzname;
    QString geburtsdatum = DatumKnopfLeer;   // "Datum" or "TT.MM.JJJJ"
    QString nationalitaet;                   // the country's name; " " or empty: none
    QString bild;                            // the picture's name without extension
    bool bildSeparat = false;                // keep the picture name in ZusatzInfo instead
    QString bemerkung;
};

// The control a refused input points to.
enum class TrainerFeld { Nachname, Bild };

using TTrainerPruefung = TFeldPruefung<TrainerFeld>;

// The checks: a surname is needed; the picture name must not carry the extension ".BMP" or
// ".JPG" (any letter case), and it must be a plain file name that stays in the picture
// directory.
TTrainerPruefung PruefeTrainerEingabe(const TTrainerEingaben& e);

// The birth date as stored: "TTMMJJJJ", empty for "Datum".
QString TrainerGeburtsdatum(const TTrainerEingaben& e);

// Fills the personal fields of `trainer`: status, surname, first name, nickname, remark, birth
// date, picture ("NONE" without a name or with the separate store) and nationality code (empty
// for none). The texts carry no bytes after their length; every other byte stays as it is.
void UebertrageTrainerEingaben(const TTrainerEingaben& e, TTrainer& trainer);

// The input a coach record shows: `bildSeparat` says that his picture came from a picture
// store; a picture "NONE" shows an empty name.
TTrainerEingaben TrainerEingabenAus(const TTrainer& trainer, bool bildSeparat);

// The line above the picture chooser: "Trainer Bild auswählen für " + first name + " " +
// surname; empty while no surname is entered.
QString TrainerBildHinweis(const QString& vorname, const QString& nachname);
// The start of the information on a picture name that is too long.
QString TrainerBildLaengenText();
