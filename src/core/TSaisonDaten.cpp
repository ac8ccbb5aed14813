/*
 * Holds the open season's record and matchdays as two global objects and resets them in place,
 * field by field, since some start values are blanks and not zero bytes. The two resets are
 * independent: clearing the record leaves the matchdays as they were, so an empty season takes
 * both calls.
 */
#include "core/TSaisonDaten.h"

TSaisonDaten SaisonDaten{};
Arr1<TSpieltag, 46> Spieltage{};

void ClearSaisonDaten() {
    TSaisonDaten& s = SaisonDaten;
    s.LigaExt.clear();
    s.Saison.clear();
    s.AnzahlVereine = 0;
    s.ZweiteVereinsanzahl = 0;
    s.AnzahlAufsteiger = 0;
    s.AnzahlAbsteiger = 0;
    s.UEFACupPlaetze = 0;
    s.ChampionsLeaguePlaetze = 0;
    s.CLQualifikationsPlaetze = 0;
    s.AnzahlQualifikanten = 0;
    s.SaisonendeModus = ' ';
    s.Punktesystem.clear();
    s.Doppelrunde = ' ';
    s.AnzahlSpieltage = 0;
    s.AktuellerSpieltag = 0;
    s.SpieleProSpieltag = 0;
    s.AuswechslungenProSpiel = 0;
    for (TRelegationsPaarung& r : s.Relegation) {
        r.EigenerPlatz = 0;
        r.AndereLigaExt.clear();
        r.AndererPlatz = 0;
    }
    s.Torquotient = 0;
    s.Reserviert43 = 0;
    s.Reserviert138 = 0;
    for (char& status : s.VereinsStatus) status = ' ';
    for (std::uint16_t& nummer : s.VereinsNummern) nummer = 0;
}

void ClearSpieltage() {
    for (TSpieltag& tag : Spieltage) {
        tag.Spieltagnummer = 0;
        tag.Datum.clear();
        // Covers all 12 pairings of a matchday, whatever SpieleProSpieltag says, so nothing of a
        // larger season stays behind.
        for (TSpielpaarung& spiel : tag.Paarungen) {
            spiel.Spielnummer = 0;
            spiel.HeimVerein = 0;
            spiel.GastVerein = 0;
            spiel.HeimTore = 0;
            spiel.GastTore = 0;
            spiel.Datum.clear();
            spiel.Spielstatus = 0;
        }
    }
}
