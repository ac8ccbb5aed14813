/*
 * Reads a season's standing out of a table history. The shared standard history serves the
 * season's own point rule, a temporary one on the same sources any other rule. Both lead to
 * ausHistorie, which picks the matchday, orders the rows and applies the deciders last, on the
 * ordered table.
 */
#include "results/Standardtabelle.h"

#include <algorithm>

#include "core/LigaRoutinen.h"
#include "core/TSaisonDaten.h"
#include "results/TabellenHistorie.h"

namespace {

bool gleich(TPunkteregel a, TPunkteregel b) { return a.Sieg == b.Sieg && a.Unentschieden == b.Unentschieden; }

std::vector<TTabellenZeile> ausHistorie(const StandardtabellenWahl& wahl, TTabellenHistorie& historie) {
    const int n = historie.Vereine();
    // With 0 chosen and current matchday 12 this gives 12; the clamp keeps the number within
    // Spieltage.
    const int bis = std::clamp<int>(wahl.BisSpieltag > 0 ? wahl.BisSpieltag : SaisonDaten.AktuellerSpieltag, 0,
                                    decltype(Spieltage)::groesse);
    const int sortiert = wahl.SortierteZeilen > 0 ? std::min(wahl.SortierteZeilen, n) : n;
    std::vector<TTabellenZeile> tabelle;
    // A full order comes ready from the history. Ordering 16 of 18 starts from Zeilen instead, and
    // rows 17 and 18 stay where they were.
    if (sortiert == n) {
        tabelle = historie.Tabelle(bis);
    } else {
        tabelle = historie.Zeilen(bis);
        TSpieltagTabelleNeu::SortiereTabelle(sortiert, tabelle);
    }
    if (wahl.Entscheidungsspiele) ZaehleRelegationsspiele(tabelle);
    return tabelle;
}

// The table from the standard-table history of `historien`, or, under another point rule, from
// a history of its own on the same sources.
std::vector<TTabellenZeile> standardtabelle(const StandardtabellenWahl& wahl, TTabellenHistorien& historien) {
    const TPunkteregel saison = PunkteregelDerSaison();
    if (!wahl.Punkte || gleich(*wahl.Punkte, saison)) return ausHistorie(wahl, historien.Art(Tabellenart::Standard));
    TTabellenHistorie eigene(Tabellenart::Standard, *wahl.Punkte, historien.Quellen());
    return ausHistorie(wahl, eigene);
}

}  // namespace

std::vector<TTabellenZeile> Standardtabelle(const StandardtabellenWahl& wahl) {
    return standardtabelle(wahl, *TTabellenHistorien::DerSaison());
}

std::vector<TTabellenZeile> Standardtabelle(const StandardtabellenWahl& wahl, TabellenQuellen& quellen) {
    TTabellenHistorien historien(quellen);
    return standardtabelle(wahl, historien);
}
