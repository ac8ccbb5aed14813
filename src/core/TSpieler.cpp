/*
 * Keeps the fetched player records and the single record to be written, resets them, and ranks
 * position letters for sorting. The two list routines blank the status and position characters,
 * while the buffer is zeroed byte by byte.
 */
#include "core/TSpieler.h"

#include <algorithm>

#include "core/Bytes.h"

Arr1<TSpieler, MaxSaisonSpieler> SaisonSpieler{};
TSpieler SpielerPuffer{};

void ClearSaisonSpieler() {
    for (TSpieler& s : SaisonSpieler) {
        s.SpielerStatus = ' ';
        s.Reserviert1 = ' ';
        s.SpielerNummer = 0;
        s.Spielerposition = ' ';
        s.Reserviert5 = ' ';
        s.Nachname.clear();
        s.Vorname.clear();
        s.Kuenstlername.clear();
        s.Bild.clear();
        s.Geburtsdatum.clear();
        s.NeuerName.clear();
        s.NeuerNameAb.clear();
        s.Nationalitaet1.clear();
        s.Nationalitaet2.clear();
        s.LetzterVerein = 0;
        s.ImVereinSeit.clear();
        s.LetzteSaison.clear();
        s.KarriereSpiele = 0;
        s.KarriereTore = 0;
        s.Reserviert170[0] = 0;
    }
}

void ClearSpielerListe(std::span<TSpieler> liste, std::size_t n) {
    // Without this, size() - 1 would wrap around for an empty span and the loop would run past it.
    if (liste.empty()) return;
    // A span of 11 holds elements 0 to 10, so n = 20 is cut to 10.
    const std::size_t bis = std::min(n, liste.size() - 1);
    for (std::size_t i = 1; i <= bis; ++i) {
        TSpieler& s = liste[i];
        s.SpielerStatus = ' ';
        s.Spielerposition = ' ';
        s.SpielerNummer = 0;
        s.LetzterVerein = 0;
        s.KarriereSpiele = 0;
        s.KarriereTore = 0;
        s.Nachname.clear();
        s.Vorname.clear();
        s.Bild.clear();
        s.Geburtsdatum.clear();
        s.ImVereinSeit.clear();
    }
}

void ClearSpielerPuffer() { nullen(SpielerPuffer); }

int PositionsGruppe(char position) {
    switch (position) {
        case 'T': return 0;
        case 'A': return 1;
        case 'M': return 2;
        case 'S': return 3;
        // Blank and lower-case letters land here too, so players without a position come last.
        default: return 4;
    }
}
