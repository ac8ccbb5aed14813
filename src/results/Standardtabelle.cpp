#include "results/Standardtabelle.h"

#include <algorithm>

#include "core/LigaRoutinen.h"
#include "core/TSaisonDaten.h"

std::vector<TTabellenZeile> Standardtabelle(const StandardtabellenWahl& wahl) {
    TabellenQuellen quellen;
    return Standardtabelle(wahl, quellen);
}

std::vector<TTabellenZeile> Standardtabelle(const StandardtabellenWahl& wahl, TabellenQuellen& quellen) {
    const TPunkteregel punkte = wahl.Punkte.value_or(PunkteregelDerSaison());
    std::vector<TTabellenZeile> tabelle = TSpieltagTabelleNeu::Ausgangstabelle(punkte, quellen);
    const int n = static_cast<int>(tabelle.size()) - 1;
    const int bis = std::clamp<int>(wahl.BisSpieltag > 0 ? wahl.BisSpieltag : SaisonDaten.AktuellerSpieltag, 0,
                                    decltype(Spieltage)::groesse);
    TSpieltagTabelleNeu::AddiereSpieltage(1, bis, n, punkte, Tabellenart::Standard, tabelle, quellen);
    TSpieltagTabelleNeu::SortiereTabelle(wahl.SortierteZeilen > 0 ? std::min(wahl.SortierteZeilen, n) : n, tabelle);
    if (wahl.Entscheidungsspiele) ZaehleRelegationsspiele(tabelle);
    return tabelle;
}
