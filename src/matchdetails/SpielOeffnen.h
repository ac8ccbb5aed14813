#pragma once
// Opening the read-only match view on a match of any season of any league, for the views that
// list matches of other seasons (a player's season, a club's chronicle):
//
//     OeffneSpiel(this, {.LigaExt = zeile.LigaExt, .Saison = zeile.Saison,
//                        .Spieltag = zeile.Spieltag, .SpielNummer = zeile.SpielNummer});

#include <QString>
#include <cstdint>

#include "shell/dienste/SpielDetailDienste.h"

class QWidget;

struct TSpielVerweis {
    QString LigaExt;
    QString Saison;
    std::uint16_t Spieltag = 0;  // a round of the split season "1991/92": the round's own matchday
    std::uint16_t SpielNummer = 0;
    std::uint8_t Spielmodus = SpielmodusLiga;  // SpielmodusRelegation: a match 1001 to 1006
};

// Pushes the league context, makes the match's league and season current (for "1991/92" of a
// promotion or relegation round with IstRundenliga and the base league's RundenStammExt), loads
// its season record, clubs, matchdays, fixture extras and squad (the base league's for a round)
// and shows the match view of the service SpielAnsicht; then pops the context, which gives the
// open season back. False, with nothing loaded, when no match view is registered. An IoFehler of
// the loading reaches the caller after the context is given back.
bool OeffneSpiel(QWidget* besitzer, const TSpielVerweis& spiel);
