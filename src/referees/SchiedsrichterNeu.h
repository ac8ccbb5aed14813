#pragma once
// Entering a new referee into the current league's referee file ("Schiedsrichter." + StammExt
// in StammPfad): the check of the input, the record number (the first deleted record is
// reused, else the record goes after the last one) and the record written.

#include <QString>
#include <cstdint>
#include <optional>

#include "core/TSchiedsrichter.h"

// What the window "Neuer Schiedsrichter eingeben" holds when "Speichern" is pressed.
struct TSchiedsrichterNeuEingabe {
    int Status = 0;     // 0 "Aktiv", 1 "Inaktiv"
    int Funktion = -1;  // 0 "Schiedsrichter", 1 "Schiedsrichterassistent", 2 "Schiedsrichter / Assistent"; -1 none
    bool Doktor = false;
    QString Name;
    QString Vorname;
    QString Geburtsdatum = QStringLiteral("Datum");  // the button's caption: "TT.MM.JJJJ" or "Datum"
    QString Wohnort;
    QString Verband;
    QString Verein;
    QString Bild;       // without extension; empty: none
    QString Bemerkung;  // as the record stores it
};

// The controls a refusal puts the focus on.
enum class SchiriNeuFeld { Funktion, Name, Bild };

struct TSchiriNeuEinwand {
    QString Text;
    SchiriNeuFeld Feld;
};

// The edit fields without leading and trailing blanks (the remark stays as typed).
TSchiedsrichterNeuEingabe Getrimmt(TSchiedsrichterNeuEingabe eingabe);

// The first refusal of the (trimmed) input, in the order function, name, picture name.
std::optional<TSchiriNeuEinwand> PruefeNeuenSchiedsrichter(const TSchiedsrichterNeuEingabe& eingabe);

// Where the new referee goes: the first deleted record of the file, else after the last record
// (number 1 for a missing file).
struct TSchiriSatzPlatz {
    std::uint16_t Nummer = 0;
    bool Wiederverwendet = false;
};
TSchiriSatzPlatz FreierSchiedsrichterSatz();

// The record of the new referee: the fields of the input, record and referee number `nummer`,
// every other byte zero.
TSchiedsrichter NeuerSchiedsrichterSatz(const TSchiedsrichterNeuEingabe& eingabe, std::uint16_t nummer);

// Writes the new referee (the input checked) and returns his number. IoFehler when the file's
// directory is missing or the file cannot be written; nothing is written then.
std::uint16_t SpeichereNeuenSchiedsrichter(const TSchiedsrichterNeuEingabe& eingabe);
