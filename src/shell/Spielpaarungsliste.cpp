/*
 * Turns one stored matchday into display lines that carry their match and club numbers along, so
 * that a chosen line leads back to its match.
 */
#include "shell/Spielpaarungsliste.h"

#include <algorithm>

#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"

std::vector<TPaarungsEintrag> SpielpaarungenDesSpieltags(int spieltag) {
    std::vector<TPaarungsEintrag> eintraege;
    if (spieltag < 1 || spieltag > SaisonDaten.AnzahlSpieltage || spieltag > 46) return eintraege;
    const int spiele = std::min<int>(SaisonDaten.SpieleProSpieltag, 12);
    for (int k = 1; k <= spiele; ++k) {
        const TSpielpaarung& s = Spieltage[spieltag].Paarungen[k];
        const QString gast = VereinsName(s.GastVerein).left(30);
        // Skipped slots shift the positions: with slot 2 left out, entry index 1 is slot 3.
        if (gast.isEmpty()) continue;
        eintraege.push_back({VereinsName(s.HeimVerein).left(30) + QStringLiteral(" - ") + gast, s.Spielnummer,
                             s.HeimVerein, s.GastVerein});
    }
    return eintraege;
}
