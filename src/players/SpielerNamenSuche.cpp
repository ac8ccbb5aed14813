/*
 * Finds players by the beginning of their name while the user types. Eingabe turns the text into a
 * key, reads a new list through leser_ when the present one cannot serve, and picks the first
 * match in it. The readers work through the global SaisonSpieler table, whose contents are then
 * copied.
 */
#include "players/SpielerNamenSuche.h"

#include "core/Cp1252.h"
#include "core/SpielerDatei.h"
#include "core/TLigaSortClass.h"
#include "core/TextRoutinen.h"

namespace {

// The table is filled from index 1 without gaps; the first number 0 ends the list.
std::vector<TSpieler> saisonSpielerListe() {
    std::vector<TSpieler> liste;
    for (std::size_t i = 1; i <= MaxSaisonSpieler && SaisonSpieler[i].SpielerNummer != 0; ++i)
        liste.push_back(SaisonSpieler[i]);
    return liste;
}

}  // namespace

// The returned reader overwrites SaisonSpieler, so whatever stood there is lost after a search.
SpielerNamenSuche::Leser SpielerNamenSuche::Dateileser(char modus) {
    return [modus](const QString& schluessel) {
        ClearSaisonSpieler();
        std::uint16_t anzahl = 0;
        SucheSpieler(cp1252::vonQString(schluessel), "", "", modus, anzahl);
        SortiereSaisonSpieler('N');
        return saisonSpielerListe();
    };
}

std::vector<TSpieler> SpielerNamenSuche::LeseEinenSpieler(const QString&) {
    LadeSaisonSpieler();
    return saisonSpielerListe();
}

QString SpielerNamenSuche::Schluessel(const QString& text) { return GrossAscii(text).left(MaxSchluessel).trimmed(); }

SpielerNamenSuche::Schritt SpielerNamenSuche::Eingabe(const QString& text) {
    const QString s = Schluessel(text);
    Schritt schritt;
    if (s.isEmpty()) {
        Leere();
        schritt.geleert = true;
        return schritt;
    }
    const QString ersterName = treffer_.empty() ? QString() : treffer_.front().Nachname.q();
    const bool anderer = ersterName.isEmpty() || ersterName.front() != s.front();
    // A reading that filled every place may have left out players beyond them.
    const bool abgeschnitten = gelesen_ >= MaxSaisonSpieler;
    // After "M", typing "ME" searches the list already read. A new reading is needed after Leere,
    // for a single letter, when the first hit begins with another letter or there is none, and
    // when the list was full.
    if (!gesucht_ || anderer || s.size() == 1 || abgeschnitten) {
        treffer_ = leser_(s);
        gelesen_ = treffer_.size();
        gesucht_ = true;
        schritt.neuGelesen = true;
    }
    for (std::size_t i = 0; i < treffer_.size(); ++i) {
        const TSpieler& t = treffer_[i];
        // A player is also found by NeuerName. Without a match, auswahl keeps its initial value.
        if (GrossAscii(t.Nachname.q()).startsWith(s) || GrossAscii(t.NeuerName.q()).startsWith(s)) {
            schritt.auswahl = static_cast<int>(i);
            break;
        }
    }
    return schritt;
}

void SpielerNamenSuche::Leere() {
    treffer_.clear();
    gelesen_ = 0;
    gesucht_ = false;
}

// Replaces the hits but leaves gelesen_ and gesucht_ alone, so they still describe the last
// reading.
void SpielerNamenSuche::UebernimmSaisonSpieler() { treffer_ = saisonSpielerListe(); }
