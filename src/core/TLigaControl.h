#pragma once
// The current-league context: which league is current, where its files lie, which season
// is open. Every file name of the file layer is built from it.

#include <QString>
#include <cstdint>

#include "core/PString.h"

struct TLigaControl {
    PString<44> LigaName;
    PString<3> LigaExt;
    PString<3> LandKuerzel;
    PString<7> Saison;
    QString FlaggenBitmap;
    // Runtime paths are native and full; they are not cut to the 75 characters of the
    // stored fields (stored paths are converted where they are read and written).
    QString DatenPfad;
    QString SpielerBilderPfad;
    QString SchiedsrichterBilderPfad;
    QString TrainerBilderPfad;
    QString ChampionBilderPfad;
    PString<44> StammLigaName;
    PString<3> StammExt;
    QString StammPfad;
    PString<3> RundenStammExt;
    std::uint8_t LetzterSpielplanSpieltag;
    std::uint8_t IstMeisterLiga;
    std::uint8_t IstQualiLiga;
    std::uint8_t IstRundenliga;
    std::uint8_t FrauenLiga;
    std::uint8_t JuniorenLiga;
    char JuniorenKlasse;

    TLigaControl();
};

extern TLigaControl LigaControl;

// The head of a view of a league and one of its seasons: "<league> Saison <season>"; the league
// alone while no season is given (a league made current without one of its seasons, as the club
// search and the views of other leagues make it).
QString LigaMitSaison(const QString& liga, const QString& saison);
// The same for the current league and its season.
QString LigaMitSaison();

// Every text empty except FlaggenBitmap ("NONE"), the flags 0, JuniorenKlasse blank.
void ClearLigaControl();
void ClearLigaControl(TLigaControl& lc);
