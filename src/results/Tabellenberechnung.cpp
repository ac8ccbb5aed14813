/*
 * Entry points for counting matchdays into table rows supplied by the caller; the counting itself
 * is done by Tabellenrechner. Matches come either from the caller, for a single matchday, or from
 * the season's matchdays, for a range. TSpieltagsAddierer keeps its calculator between calls, so a
 * table can be extended range by range.
 */
#include "results/TSpieltagTabelleNeu.h"

#include <memory>
#include <stdexcept>

#include "results/Tabellenzaehlung.h"

using tabellenzaehlung::Tabellenrechner;

std::shared_ptr<TSpieltagsbild> NeuesSpieltagsbild() { return std::make_shared<TSpieltagsbild>(); }

void TSpieltagTabelleNeu::BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                          Tabellenart art, const TSpieltagsSpiele& spiele,
                                          std::span<TTabellenZeile> zeilen) {
    // These sources last for this one call, so the rulings are copied again each time. When
    // several tables are computed, the overload taking `quellen` shares them.
    TabellenQuellen quellen;
    BerechneTabelle(spieltag, vereine, punkteSieg, punkteUnentschieden, art, spiele, zeilen, quellen);
}

void TSpieltagTabelleNeu::BerechneTabelle(int spieltag, int vereine, int punkteSieg, int punkteUnentschieden,
                                          Tabellenart art, const TSpieltagsSpiele& spiele,
                                          std::span<TTabellenZeile> zeilen, TabellenQuellen& quellen) {
    Tabellenrechner(zeilen, vereine, punkteSieg, punkteUnentschieden, art, quellen).zaehle(spieltag, spiele);
}

void TSpieltagTabelleNeu::AddiereSpieltage(int von, int bis, int vereine, TPunkteregel punkte, Tabellenart art,
                                           std::span<TTabellenZeile> zeilen, TabellenQuellen& quellen) {
    Tabellenrechner rechner(zeilen, vereine, punkte.Sieg, punkte.Unentschieden, art, quellen);
    // Both ends are included; with `von` above `bis` nothing is added.
    for (int m = von; m <= bis; ++m) rechner.zaehleAusSpieltagen(m);
}

struct TSpieltagsAddierer::Rechner {
    Tabellenrechner rechner;
};

TSpieltagsAddierer::TSpieltagsAddierer(std::span<TTabellenZeile> zeilen, int vereine, TPunkteregel punkte,
                                       Tabellenart art, TabellenQuellen& quellen, TSpieltagsbild* bild)
    : rechner_(new Rechner{Tabellenrechner(zeilen, vereine, punkte.Sieg, punkte.Unentschieden, art, quellen, bild)}),
      groesse_(zeilen.size()) {}

// Defaulted here because Rechner is a complete type only in this file.
TSpieltagsAddierer::~TSpieltagsAddierer() = default;

void TSpieltagsAddierer::Addiere(int von, int bis, std::span<TTabellenZeile> zeilen) {
    // Checked before binding, so after the exception the calculator still has its former rows. The
    // buffer may change from call to call, but not its size.
    if (zeilen.size() != groesse_) throw std::invalid_argument("rows of another size");
    rechner_->rechner.binde(zeilen);
    for (int m = von; m <= bis; ++m) rechner_->rechner.zaehleAusSpieltagen(m);
}
