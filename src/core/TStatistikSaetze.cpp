/*
 * Resets the statistics of one matchday, the starting table and the scorer lists of callers.
 * Status characters become blank and counters 0, but the starting table is zeroed whole.
 */
#include "core/TStatistikSaetze.h"

#include "core/Bytes.h"

TSpieltagStatistik SpieltagStatistik{};
Arr1<TStarttabellenEintrag, StarttabellenZeilen> Starttabelle{};

void ClearSpieltagStatistik() {
    TSpieltagStatistik& s = SpieltagStatistik;
    s.StatistikStatus = ' ';
    s.Spieltag = 0;
    s.Zuschauer = 0;
    s.GelbeKarten = 0;
    s.GelbRoteKarten = 0;
    s.RoteKarten = 0;
    s.Elfmetertore = 0;
    s.VerschosseneElfmeter = 0;
    s.Eigentore = 0;
    s.Kopfballtore = 0;
    s.Freistosstore = 0;
}

void ClearStarttabelle() { nullen(Starttabelle); }

void ClearTorschuetzenListe(std::span<TTorschuetzenEintrag> liste) {
    // Starts at the first element, unlike ClearSpielerListe, which leaves element 0 alone.
    for (TTorschuetzenEintrag& t : liste) {
        t.EintragStatus = ' ';
        t.Spieltag = 0;
        t.Spielnummer = 0;
        t.SpielerNummer = 0;
        t.VereinsNummer = 0;
        t.Tore = 0;
    }
}
