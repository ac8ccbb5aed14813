#pragma once
// Bonus points granted to or taken from the clubs of a match (season file letter B); the
// table engine adds them. Created by its user for one task and freed by it.

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/SaisonSeitenSpeicher.h"

#pragma pack(push, 1)
// One record of the bonus points file (10 bytes).
struct TBonuspunkteEintrag {
    std::uint8_t Spieltag;  // 0 marks a record removed in memory; never stored
    std::uint8_t reserviert;
    std::uint16_t SpielNummer;
    std::uint16_t HeimVerein;
    std::uint16_t GastVerein;
    std::int8_t BonusHeim;  // negative: points taken
    std::int8_t BonusGast;
};
#pragma pack(pop)
static_assert(sizeof(TBonuspunkteEintrag) == 10);

class TBonuspunkte : public SaisonSeitenSpeicher<TBonuspunkteEintrag, 0xFFFF> {
public:
    // Keeps the keys (season cut to 8 characters, extension to 3) and reads the file.
    TBonuspunkte(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis);

    // Appends, sorts by match number and saves; a record beyond what the count can hold is
    // refused with an error box and false.
    bool Hinzufuegen(const TBonuspunkteEintrag& satz);
    // Removes the first record equal in every byte and saves.
    void Loeschen(const TBonuspunkteEintrag& satz);
    // The first record equal to `alt` in every byte becomes `neu`; then sorts and saves, also
    // when none was equal.
    void Ersetzen(const TBonuspunkteEintrag& alt, const TBonuspunkteEintrag& neu);
    // Record 1 to Anzahl(); an all-zero record otherwise.
    TBonuspunkteEintrag Eintrag(std::uint16_t position) const { return eintrag(position); }

    // The filter list becomes the records of that matchday, in list order.
    void FilterSpieltag(std::uint8_t spieltag);
    std::uint16_t FilterAnzahl() const { return filter_.anzahl(); }
    TBonuspunkteEintrag FilterEintrag(std::uint16_t position) const { return filter_.eintrag(position); }

private:
    void sortiereSaetze();
    void speichere();

    FilterListe<TBonuspunkteEintrag, 0xFFFF> filter_;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TBonuspunkte> Bonuspunkte;
