#pragma once
// Line-ups, bench and substitutions in the match-detail editor: the rules the window applies
// to the pick window's, the substitution dialog's and the drags' results, and the captions of
// the pitch and bench buttons. Pitch tags: 1 to 47 home, 101 to 147 away; bench tags 51 to 54
// and 151 to 154.

#include <QString>
#include <cstdint>
#include <map>
#include <optional>

#include "matchdetails/AufstellungUebernahme.h"
#include "matchdetails/Detailpuffer.h"
#include "platform/Meldungen.h"

// A click on a pitch or bench button while no input mode is chosen.
QString KeinEingabemodusText();

// 2 for a tag of 100 or more, else 1.
int SeiteDesTags(int tag);

// The side's placed players (slots standing on one of its pitch tags), not counting `ausserTag`.
int BesetztePositionen(const TDetailpuffer& puffer, int seite, int ausserTag = 0);

// "Ausgewählte Spieler : " and the number of the side's placed players.
QString ZaehlerText(const TDetailpuffer& puffer, int seite);

// Before the pick window opens for a pitch button: refused while 11 other positions of the side
// are taken ("Es wurden bereits 11 Spieler für die Mannschaft \r" ...).
std::optional<meldung::Meldung> PruefeSpielerauswahl(const TDetailpuffer& puffer, int tag);

// The pick window's result.
struct TSpielerauswahl {
    QString Ergebnis;  // "OK", "DragDrop", "Löschen" or anything else (nothing happens)
    std::uint16_t SpielerNummer = 0;
    std::uint8_t RueckenNummer = 0;
    QString AnzeigeName;
    QString Vorname;
    std::uint8_t Sortierung = 0;
    bool KaderGeaendert = false;  // the season players hold an enlarged squad of the club
};

struct TAuswahlErgebnis {
    std::optional<meldung::Meldung> Meldung;  // a refusal; nothing changed
    bool Geaendert = false;
    QString Beschriftung;  // the button's new caption
    QString Zaehler;       // the side's counter
};

// Applies the pick window's result to the position `tag` of the club's side.
TAuswahlErgebnis UebernimmSpielerauswahl(TDetailpuffer& puffer, int tag, std::uint16_t verein,
                                         const TSpielerauswahl& auswahl);

// A drop of a player of side `seite` on `zielTag` in the other half: "Der Spieler kann nicht in
// die Aufstellung des\r" + the club of that half + " übernommen werden.".
std::optional<meldung::Meldung> PruefeHaelfte(const TDetailpuffer& puffer, int seite, int zielTag);

// The question before placing a player whose squad status text is not empty.
QString StatusFrageText(const QString& statusText);

struct TVerschiebeErgebnis {
    std::optional<meldung::Meldung> Meldung;
    bool Verschoben = false;
};
// Moves the placed player from `quellTag` to `zielTag` of the same half; the first
// substitution of the side whose player going off stood there follows him.
TVerschiebeErgebnis VerschiebeSpieler(TDetailpuffer& puffer, int quellTag, int zielTag);

// What the substitution dialog opens with for a pitch or bench button.
struct TWechselVorlage {
    std::optional<meldung::Meldung> Meldung;  // a refusal: the dialog does not open
    std::uint16_t Ausgewechselt = 0;
    std::uint16_t Eingewechselt = 0;
    std::uint8_t Minute = 0;
    QString Beschriftung;  // the player going off as the bench caption names him
};
// `beschriftung` is the button's caption (at most 25 characters are used).
TWechselVorlage BereiteWechselVor(const TDetailpuffer& puffer, int tag, const QString& beschriftung);

// The substitution dialog's result.
struct TWechselEingabe {
    QString Ergebnis;  // "OK" or "Löschen"
    std::uint16_t Ausgewechselt = 0;
    std::uint16_t Eingewechselt = 0;
    std::uint8_t Minute = 0;
    std::uint8_t RueckenNummer = 0;  // of the player coming on
    std::uint8_t Sortierung = 0;
    bool KaderGeaendert = false;
};

struct TWechselErgebnis {
    int Bankplatz = 0;          // the bench tag shown or emptied; 0 when nothing changed
    QString Beschriftung;       // empty: the bench button is emptied and hidden
    bool WappenZeigen = false;  // the side still has a substitution
};
TWechselErgebnis UebernimmWechsel(TDetailpuffer& puffer, int tag, const TWechselVorlage& vorlage,
                                  const TWechselEingabe& eingabe);

// The captions of every occupied pitch button and the two counters.
struct TAufstellungsAnzeige {
    std::map<int, QString> Beschriftungen;
    Arr1<QString, 2> Zaehler{};
};
TAufstellungsAnzeige ZeigeAufstellungen(const TDetailpuffer& puffer);

// The captions of every used bench place, and per side whether its crest is shown.
struct TWechselAnzeige {
    std::map<int, QString> Beschriftungen;
    Arr1<bool, 2> Wappen{};
};
TWechselAnzeige ZeigeWechsel(const TDetailpuffer& puffer);

// Whether the fourth bench place of each side is shown for the season's limit.
bool OrdneAuswechselbank(int auswechslungenProSpiel);

// The question before a line-up is taken over while the side has one; none when it has none.
std::optional<QString> AufstellungUebernehmenFrage(const TDetailpuffer& puffer, int seite);
// After the copy dialog's OK with its answer: the chosen line-up goes into the detail groups as
// the only line-up record, the side's line-up and substitutions are emptied and the line-up
// taken from the detail groups; the information when substitutions were removed.
std::optional<meldung::Meldung> UebernimmAufstellung(TDetailpuffer& puffer, int seite,
                                                     const AufstellungUebernahmeAntwort& antwort);
