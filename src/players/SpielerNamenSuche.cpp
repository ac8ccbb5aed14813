#include "players/SpielerNamenSuche.h"

#include "core/Cp1252.h"
#include "core/SpielerDatei.h"
#include "core/TLigaSortClass.h"
#include "core/TextRoutinen.h"

namespace {

constexpr int MaxSchluessel = 30;
// A full list may have been cut short: a text of fewer letters reads again.
constexpr int KurzerSchluessel = 3;

}  // namespace

std::vector<TSpieler> SpielerNamenSuche::LeseAusSpielerdatei(const QString& schluessel) {
    ClearSaisonSpieler();
    std::uint16_t anzahl = 0;
    SucheSpieler(cp1252::vonQString(schluessel), "", "", 'S', anzahl);
    SortiereSaisonSpieler('N');
    std::vector<TSpieler> treffer;
    for (std::size_t i = 1; i <= std::min<std::size_t>(anzahl, MaxSaisonSpieler); ++i)
        treffer.push_back(SaisonSpieler[i]);
    return treffer;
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
    const bool voll = treffer_.size() >= MaxSaisonSpieler && s.size() < KurzerSchluessel;
    if (!gesucht_ || anderer || s.size() == 1 || voll) {
        treffer_ = leser_(s);
        gesucht_ = true;
        schritt.neuGelesen = true;
    }
    for (std::size_t i = 0; i < treffer_.size(); ++i) {
        const TSpieler& t = treffer_[i];
        if (GrossAscii(t.Nachname.q()).startsWith(s) || GrossAscii(t.NeuerName.q()).startsWith(s)) {
            schritt.auswahl = static_cast<int>(i);
            break;
        }
    }
    return schritt;
}

void SpielerNamenSuche::Leere() {
    treffer_.clear();
    gesucht_ = false;
}
