#pragma once
// What the ruling editor computes without its window: which fields a kind asks for, the checks
// of the input, the ruling record built from the input, the input shown for a stored ruling,
// and the search for a stored ruling the new one would duplicate.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TSportgerichtClass.h"
#include "shell/Spielpaarungsliste.h"

// The input fields of the editor.
enum class UrteilFeld { Spieltag, Bis, Liste, Wert1, Wert2 };

// The editor's input. `Art` is the kind of the chosen box: the box "Lizenzentzug /
// Zwangsabstieg" is kind 3, and `Zwangsabstieg` tells the choice.
struct TUrteilEingabe {
    std::uint8_t Art = 0;
    QString Spieltag{};  // Edit1; the first matchday of kind 11
    QString Bis{};       // Edit2, kind 11
    QString Wert1{};     // Edit3; the home mark of kind 4
    QString Wert2{};     // Edit4; the away mark of kind 4
    QString Verein{};    // the chosen club of the club kinds; empty: none chosen
    std::optional<TPaarungsEintrag> Paarung{};  // the chosen pairing of kinds 2, 4 and 6
    bool Zwangsabstieg = false;
    bool Option1 = false;  // CheckBox1: "Freiwillige Lizenzrückgabe." / "Nächstplatzierter ist aufgestiegen."
    bool Option2 = false;  // CheckBox2: "Nichtaufstieg aufgrund direktem Vergleich."
    bool Option3 = false;  // CheckBox3: "Freiwilliger Verzicht"
};

struct TUrteilFehler {
    QString Text;
    UrteilFeld Feld;
};

// The kind stored for the input (9 for the choice "Zwangsabstieg").
std::uint8_t GespeicherteUrteilsart(const TUrteilEingabe& eingabe);

bool IstPaarungsart(std::uint8_t art);                // 2, 4, 6
bool ZeigtSpieltag(std::uint8_t art);                 // the matchday field
bool ZeigtBis(std::uint8_t art);                      // the last matchday of kind 11
bool ZeigtZweiWerte(std::uint8_t art);                // Edit3 and Edit4
bool ZeigtEinenWert(std::uint8_t art);                // Edit3 alone

// The checks before saving, in their order; the first that fails. An empty "bis" takes the
// first matchday, and the marks of kind 4 are upper-cased, in `eingabe`.
std::optional<TUrteilFehler> PruefeUrteilEingaben(TUrteilEingabe& eingabe, std::uint8_t anzahlSpieltage);

// The ruling of a checked input: all bytes 0 except the kind's fields. Kinds 3, 5, 9 and 12
// take `anzahlSpieltage` as matchday; numbers are stored in one byte.
TUrteil BaueUrteil(const TUrteilEingabe& eingabe, std::uint8_t anzahlSpieltage);

// The input that shows a stored ruling (the chosen pairing carries the ruling's match and clubs;
// the club is the name of the club at offset 2, cut to 30 characters).
TUrteilEingabe ZeigeUrteil(const TUrteil& urteil);

// The position (1-based) in `paarungen` of the pairing of the ruling's match number; 0 when the
// matchday no longer holds that match.
int PaarungDesUrteils(const std::vector<TPaarungsEintrag>& paarungen, const TUrteil& urteil);

// The first stored ruling (1-based position) with the same kind, matchday, match number and
// club at offset 2; 0 for none.
int SucheGleichesUrteil(const TSportgericht& urteile, const TUrteil& urteil);
// The first stored ruling of kind 3 or 9 of that club, whatever its matchday; 0 for none.
int SucheLizenzUrteil(const TSportgericht& urteile, std::uint16_t verein);
// The existing-ruling test of the kind.
int SucheVorhandenesUrteil(const TSportgericht& urteile, const TUrteil& urteil);

// The name of the kind in the replace question, and the question itself.
QString ErsetzenName(std::uint8_t art);
QString ErsetzenFrage(std::uint8_t art);
