#pragma once
// Withdrawing a club from the open season without a window: every match of the club annulled
// (0:0, status 2), its rulings deleted, the club moved behind the active clubs with the letter
// "I" (insolvency) or "R", and on request its squad entries dropped and the statistics of its
// played matches taken off again.
//
// The season record, the matchdays and the rulings are saved together (Dateitransaktion); only
// then is each played match's details removed with its statistics, and after that the club's
// squad entries (the upkeep finds the players whose careers it corrects through the squad).

#include <QString>
#include <cstdint>
#include <vector>

#include "core/Dateitransaktion.h"
#include "core/SpielDetailsPflege.h"

struct RueckzugErgebnis {
    bool gespeichert = false;          // the withdrawal is stored
    QString fehler;                    // why not, or what went wrong afterwards
    std::vector<TDetailSpiel> gespielt;  // the played matches annulled, in matchday order
    bool statistikUnvollstaendig = false;  // stored, but taking off the statistics failed
};

// The club's slot among the active ones of SaisonDaten, 1-based; 0 when it is not active.
int AktiverVereinsPlatz(std::uint16_t verein);

// Withdraws the club from the open season (SaisonDaten, Spieltage, Kader and the season's files).
RueckzugErgebnis ZieheVereinZurueck(std::uint16_t verein, bool insolvenz, bool statistikLoeschen,
                                    Dateitransaktion::Schreiber schreiber = {});
