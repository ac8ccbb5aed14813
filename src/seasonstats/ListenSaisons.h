#pragma once
// Walking a league family's season list: each season loaded into the season in memory through
// LadeListenSaison, one after the other, with the progress reported as entry k of n. The view
// that walks the list holds the league context pushed (KontextWache) from before the first
// season until it closes; the walk itself pushes nothing.
//
//     TLigaSaisonList liste(LigaControl);
//     liste.Suchen(AlleSaisonsMaske(Saisondateiart::Spieltagstatistikdatei));
//     FuerJedeListenSaison(liste, fortschritt, [&](const TLigaSaisonEintrag& e, bool geladen) {
//         if (geladen) zaehle(e);
//     });

#include <QString>
#include <functional>

#include "core/TLigaSaisonListClass.h"

// Progress of a long computation: entry `eintrag` (from 1) of `anzahl` is being worked on.
using Fortschritt = std::function<void(int eintrag, int anzahl)>;

// For every entry of the list in its order: reports the progress (when given) and calls `tue`
// with the entry.
void FuerJedenListenEintrag(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                            const std::function<void(const TLigaSaisonEintrag&)>& tue);

// For every entry of the list in its order: reports the progress (when given), loads the
// entry's season through LadeListenSaison (season record, matchdays, rulings) and calls
// `tue` with the entry and whether its season record could be read.
void FuerJedeListenSaison(const TLigaSaisonList& liste, const Fortschritt& fortschritt,
                          const std::function<void(const TLigaSaisonEintrag&, bool geladen)>& tue);

// The highest matchday from 1 to the number of matchdays of the season in memory whose fixtures
// were entered goes to LigaControl.LetzterSpielplanSpieltag (inside the caller's pushed
// context); when no matchday has fixtures the value stays. Returns the value then held.
int SetzeLetztenSpielplanSpieltag();

// The name of the league whose files the league family of LigaControl uses: the header of the
// views over every season of the family.
QString FamilienLigaName();
