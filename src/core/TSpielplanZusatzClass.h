#pragma once
// What is known about a match of the season besides its fixture (season file letter F):
// kick-off time, the organiser's match number and the venue, with a mark that makes a venue
// the home club's default. Kept per match number; every change writes the whole file anew (through
// its temporary file, so that a failing disk leaves the file as it was).

#include <QString>
#include <cstdint>
#include <string_view>

#include "core/NullText.h"
#include "core/PString.h"
#include "core/SaisonSeitenSpeicher.h"

#pragma pack(push, 1)
// One entry of the fixture extras file (130 bytes).
struct TSpielplanZusatzEintrag {
    std::uint16_t SpielNummer;  // 0: no entry (removed in memory, or empty)
    std::uint8_t Spieltag;      // 0 for a relegation match
    std::uint8_t reserviert1;
    std::uint16_t HeimVerein;
    PString<2> AnstossStunde;  // empty: no kick-off time
    PString<2> AnstossMinute;
    PString<15> SpielNummerText;
    NullText<51> Spielort;  // up to 50 characters and a zero byte
    std::uint8_t IstStandardOrt;
    std::uint8_t reserviert2[50];
};
#pragma pack(pop)
static_assert(sizeof(TSpielplanZusatzEintrag) == 130);

class TSpielplanZusatz : public SaisonSeitenSpeicher<TSpielplanZusatzEintrag, 0xFFFF> {
public:
    TSpielplanZusatz();

    // Keeps the keys (season cut to 8 characters, extension to 3), empties the list and reads
    // the season's entries in file order.
    void Oeffnen(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis);
    // Empties the list; the keys stay.
    void Leeren();

    static TSpielplanZusatzEintrag LeererEintrag() { return leererSatz<TSpielplanZusatzEintrag>(); }
    // The first entry in list order with that match number; else an empty entry.
    TSpielplanZusatzEintrag Eintrag(std::uint16_t spielNummer) const;
    // The entry at position 1 to Anzahl(), in list order; an empty entry for any other position.
    TSpielplanZusatzEintrag EintragAnStelle(std::uint16_t position) const { return eintrag(position); }
    // Replaces the entry of its match number or adds it, sorts and writes the file. A new
    // entry beyond what the count can hold is refused with an error box and false.
    bool Speichern(const TSpielplanZusatzEintrag& eintrag);
    // Clears the entry of that match number (it stays in memory with number 0 until the
    // season is read again) and writes the file; nothing happens when there is none.
    void Loeschen(std::uint16_t spielNummer);

    // The venue of the match; empty when none.
    QString SpielortText(std::uint16_t spielNummer) const;
    // The kick-off as "15:30 Uhr" from the first entry of the match that has an hour; empty
    // when none has.
    QString AnstossText(std::uint16_t spielNummer) const;
    // The club's default venue; empty when none.
    QString StandardOrt(std::uint16_t verein) const;
    // The club's venues, each followed by ":"; a venue already contained in the text is not
    // added again.
    QString OrteDesVereins(std::uint16_t verein) const;

private:
    void sortiereEintraege();
    void schreibe();
};

// The fixture extras of the open season; it lives as long as the program.
extern TSpielplanZusatz SpielplanZusatz;
