/*
 * Frees a referee's records instead of removing them: the chain is read by number, each record is
 * replaced in a second list, that list is written, and the picture reference follows last.
 */
#include "referees/SchiedsrichterLoeschen.h"

#include <vector>

#include "core/SchiedsrichterDatei.h"
#include "core/TLigaControl.h"
#include "players/PersonenBild.h"

bool OhneEinsaetze(const TSchiedsrichter& s) {
    return s.EinsaetzeSchiedsrichter == 0 && s.EinsaetzeAssistent == 0 && s.EinsaetzeVierterOffizieller == 0;
}

TSchiedsrichter GeloeschterSchiedsrichterSatz(std::uint16_t satznummer) {
    TSchiedsrichter satz{};
    satz.Satznummer = satznummer;
    satz.SchiedsrichterStatus = 'D';
    return satz;
}

SchiriLoeschErgebnis LoescheSchiedsrichter(std::uint16_t nummer) {
    std::vector<TSchiedsrichter> kette(3);
    ClearSchiedsrichterListe(kette);
    // Element 0 carries the number to search for; the records found start at element 1.
    kette[0].SchiedsrichterNummer = nummer;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, kette);
    if (anzahl == 0 || nummer == 0) return SchiriLoeschErgebnis::NichtGefunden;

    // One more than the records found, as element 0 stays unused: three records need four
    // elements.
    std::vector<TSchiedsrichter> geloescht(static_cast<std::size_t>(anzahl) + 1);
    ClearSchiedsrichterListe(geloescht);
    for (std::size_t i = 1; i <= anzahl; ++i) geloescht[i] = GeloeschterSchiedsrichterSatz(kette[i].Satznummer);
    SchreibeSchiedsrichter("Update", geloescht);

    LoescheBildDesGeloeschten(Personenart::Schiedsrichter, nummer);
    return SchiriLoeschErgebnis::Geloescht;
}
