#pragma once
// Cautions a sports body books against a club rather than a player, per match (season file
// letter V). Created by its user for one task and freed by it.

#include <QString>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/SaisonSeitenSpeicher.h"

#pragma pack(push, 1)
// One record of the club cautions file (14 bytes).
struct TVereinsVerwarnung {
    std::uint8_t Spieltag;  // 0 marks a record removed in memory; never stored
    std::uint8_t reserviert;
    std::uint16_t SpielNummer;
    std::uint16_t HeimVerein;
    std::uint16_t GastVerein;
    std::uint8_t GelbHeim;
    std::uint8_t GelbGast;
    std::uint8_t GelbRotHeim;
    std::uint8_t GelbRotGast;
    std::uint8_t RotHeim;
    std::uint8_t RotGast;
};
#pragma pack(pop)
static_assert(sizeof(TVereinsVerwarnung) == 14);

// One club's side of a caution record.
struct TVereinsVerwarnungSicht {
    std::uint8_t Spieltag;
    std::uint16_t Verein;
    std::uint16_t Gegner;
    std::uint8_t Gelb;
    std::uint8_t GelbRot;
    std::uint8_t Rot;
};

class TVerwarnungenVerein : public SaisonSeitenSpeicher<TVereinsVerwarnung, 0xFFFF> {
public:
    // Keeps the keys (season cut to 8 characters, extension to 3) and reads the file.
    TVerwarnungenVerein(std::string_view saison, std::string_view ligaExt, const QString& verzeichnis);

    // Appends, sorts by match number and saves; a record beyond what the count can hold is
    // refused with an error box and false.
    bool Hinzufuegen(const TVereinsVerwarnung& satz);
    // Removes the first record equal in every byte and saves.
    void Loeschen(const TVereinsVerwarnung& satz);
    // The first record equal to `alt` in every byte becomes `neu`; then sorts and saves, also
    // when none was equal.
    void Ersetzen(const TVereinsVerwarnung& alt, const TVereinsVerwarnung& neu);
    // Record 1 to Anzahl(); an all-zero record otherwise.
    TVereinsVerwarnung Eintrag(std::uint16_t position) const { return eintrag(position); }

    // The filter list becomes the club's sides of all records, in list order.
    void FilterVerein(std::uint16_t verein);
    std::uint16_t FilterAnzahl() const { return filter_.anzahl(); }
    TVereinsVerwarnungSicht FilterEintrag(std::uint16_t position) const { return filter_.eintrag(position); }

    // The first record of the match and true; an all-zero record and false when there is none.
    bool SucheSpiel(std::uint16_t spielNummer, TVereinsVerwarnung& satz) const;
    // The cards of both clubs of the first record of the match; 0 when there is none.
    void Summen(std::uint16_t spielNummer, std::uint8_t& gelb, std::uint8_t& gelbRot, std::uint8_t& rot) const;

private:
    void sortiereSaetze();
    void speichere();

    FilterListe<TVereinsVerwarnungSicht, 0xFFFF> filter_;
};

// Created by the window that needs it, freed when that window closes.
extern std::unique_ptr<TVerwarnungenVerein> VerwarnungenVerein;
