#pragma once
// The sports-court rulings of a season (season file letter G): points or goals deducted,
// matches counted with another result, licences withdrawn, forced relegations and the like.
// The table engine reads them; the rulings window of the season edits them.

#include <QString>
#include <cstdint>
#include <string_view>

#include "core/NullText.h"
#include "core/SaisonSeitenSpeicher.h"

// The kinds of ruling.
namespace Urteilsart {
inline constexpr std::uint8_t Punktabzug = 1;
inline constexpr std::uint8_t Ergebniswertung = 2;
inline constexpr std::uint8_t Lizenzentzug = 3;
inline constexpr std::uint8_t Punktwertung = 4;
inline constexpr std::uint8_t NichtAufstieg = 5;
inline constexpr std::uint8_t NullPunkte = 6;
inline constexpr std::uint8_t Tabellenkorrektur = 7;
inline constexpr std::uint8_t Torabzug = 8;
inline constexpr std::uint8_t Zwangsabstieg = 9;
inline constexpr std::uint8_t FairPlayWertung = 10;
inline constexpr std::uint8_t SpielAnnuliert = 11;
inline constexpr std::uint8_t AbstiegDirekterVergleich = 12;
}  // namespace Urteilsart

#pragma pack(push, 1)
// One ruling, a record of the rulings file (250 bytes).
struct TUrteil {
    std::uint8_t Urteilsart;
    std::uint8_t Spieltag;  // 255 marks a ruling removed in memory; never stored
    std::uint16_t Verein1;
    std::uint16_t Verein2;
    std::uint8_t Punktabzug;
    std::uint8_t Strafpunkte;
    std::uint8_t Torabzug;
    std::uint8_t DirekterVergleich;
    std::uint8_t Freiwillig;
    std::uint8_t NaechsterAufgestiegen;
    std::uint16_t SpielNummer;
    std::uint8_t Tore1;
    std::uint8_t Tore2;
    // Kind 4 keeps "X0" or "0X" here as a zero-terminated text; kind 11 keeps the first and the
    // last annulled matchday in its third and fourth byte.
    union {
        NullText<4> Wertung;
        struct {
            char WertungAnfang[2];
            std::uint8_t VonSpieltag;
            std::uint8_t BisSpieltag;
        };
    };
    std::uint8_t reserviert[230];
};
#pragma pack(pop)
static_assert(sizeof(TUrteil) == 250);

class TSportgericht : public SaisonSeitenSpeicher<TUrteil, 0xFF> {
public:
    TSportgericht();

    // Keeps the keys (season cut to 7 characters, extension to 3), empties both lists, reads
    // the season's rulings and sorts them.
    void Oeffnen(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis);
    // Empties both lists; the keys stay.
    void Leeren();

    std::uint8_t FilterAnzahl() const { return filter_.anzahl(); }
    // The ruling at position 1 to Anzahl() (of the filter list: 1 to FilterAnzahl()); an empty
    // ruling for any other position.
    TUrteil Eintrag(std::uint16_t position) const { return eintrag(position); }
    TUrteil FilterEintrag(std::uint16_t position) const { return filter_.eintrag(position); }
    static TUrteil LeererEintrag() { return leererSatz<TUrteil>(); }
    // The text of a kind; empty for 0 and above 12.
    static QString UrteilText(std::uint8_t art);

    // Reads the file again, adds the ruling, sorts and saves. A season holds at most 255
    // rulings: a further one is refused with an error box and false.
    bool Hinzufuegen(const TUrteil& urteil);
    // Removes the first ruling equal to `urteil` in every byte and saves; the list then holds
    // what the file holds.
    void Loeschen(const TUrteil& urteil);
    // Replaces the ruling at position 1 to Anzahl(), sorts and saves; false for any other
    // position, and nothing changes.
    bool Ersetzen(std::uint8_t position, const TUrteil& urteil);
    // The filter list becomes every ruling, in list order, that matches the template's kind,
    // club (as Verein1 or Verein2) and matchday, each where the template's field is not 0.
    void Filtern(const TUrteil& vorlage);
    // The first ruling in list order about match `spielNummer`, and true; else an empty
    // ruling and false.
    bool SucheSpiel(std::uint16_t spielNummer, TUrteil& urteil) const;

private:
    void sortiereUrteile();
    void speichere();

    FilterListe<TUrteil, 0xFF> filter_;
};

// The rulings of the open season; it lives as long as the program.
extern TSportgericht Sportgericht;
