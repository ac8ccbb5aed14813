/*
 * Works out for each line-up, substitution, event and missed penalty of the global match records
 * which side it belongs to: 1 home, 2 away, 0 undecided. The constructor settles line-ups and
 * substitutions first, because seiteDesSpielers, used for the rest, searches them through Nennt.
 * Nennt reads the global records again at each call, so the stored sides fit only while those
 * records stay unchanged.
 */
#include "core/DetailSeiten.h"

#include <algorithm>

#include "core/StatistikZaehler.h"

DetailSeiten::DetailSeiten() {
    for (int satz = 1; satz <= 2; ++satz) {
        const TDetailDatensatz& a = Aufstellungen[satz];
        if (a.Detailart == 'A') {
            const int s = SeiteDerPositionen(a.Aufstellung);
            // When the positions do not tell the side, the record number stands in for it: record
            // 1 home, record 2 away.
            aufstellung_[static_cast<std::size_t>(satz)] = s != 0 ? s : satz;
        }
        const TDetailDatensatz& w = Auswechslungen[satz];
        if (w.Detailart == 'U') {
            const int s = SeiteDerPositionen(w.Auswechslung);
            wechsel_[static_cast<std::size_t>(satz)] = s != 0 ? s : satz;
        }
    }
    int heim = 0;
    int gast = 0;
    for (int satz = 1; satz <= static_cast<int>(Ereignisse.groesse); ++satz) {
        const TDetailDatensatz& d = Ereignisse[satz];
        if (d.Detailart != 'T' && d.Detailart != 'V') continue;
        for (int k = 1; k <= 5; ++k) {
            const TSpielEreignis& e = d.Ereignis.Eintrag[k];
            if (e.SpielerNummer == 0) continue;
            int seite = 0;
            if (d.Detailart == 'T') {
                // A goal belongs to the side whose count exceeds the highest seen so far, so
                // entries have to come in the order of play. After 1:0, an entry with 1:1 gives 2;
                // for an own goal the scorer is on the other side, 3 - 2 = 1.
                const int traf = e.HeimTore > heim ? 1 : e.GastTore > gast ? 2 : 0;
                if (traf != 0) seite = e.Art == statistik::Eigentor ? 3 - traf : traf;
                // The maximum keeps a lower score in a later entry from pulling the count back and
                // making the next goal look new twice.
                heim = std::max<int>(heim, e.HeimTore);
                gast = std::max<int>(gast, e.GastTore);
            }
            // Reached by 'V' entries and by goals that raise neither count; the player's number
            // then decides.
            if (seite == 0) seite = seiteDesSpielers(e.SpielerNummer);
            ereignis_[static_cast<std::size_t>(satz)][static_cast<std::size_t>(k)] = seite;
        }
    }
    if (VerschosseneElfmeter.Detailart == 'E') {
        for (int k = 1; k <= 6; ++k) {
            const std::uint16_t schuetze = VerschosseneElfmeter.Elfmeter.Schuetzen[k];
            if (schuetze != 0) fehlelfmeter_[static_cast<std::size_t>(k)] = seiteDesSpielers(schuetze);
        }
    }
}

bool DetailSeiten::Nennt(int seite, std::uint16_t spieler) const {
    // 0 marks an empty place, which a search would otherwise find in a line-up with gaps.
    if (spieler == 0) return false;
    for (int satz = 1; satz <= 2; ++satz) {
        if (aufstellung_[static_cast<std::size_t>(satz)] == seite) {
            const auto& elf = Aufstellungen[satz].Aufstellung.SpielerNummern;
            if (std::find(elf.begin(), elf.end(), spieler) != elf.end()) return true;
        }
        if (wechsel_[static_cast<std::size_t>(satz)] == seite) {
            const TAuswechslungDaten& w = Auswechslungen[satz].Auswechslung;
            if (std::find(w.SpielerRaus.begin(), w.SpielerRaus.end(), spieler) != w.SpielerRaus.end() ||
                std::find(w.SpielerRein.begin(), w.SpielerRein.end(), spieler) != w.SpielerRein.end())
                return true;
        }
    }
    return false;
}

int DetailSeiten::seiteDesSpielers(std::uint16_t spieler) const {
    const bool heim = Nennt(1, spieler);
    const bool gast = Nennt(2, spieler);
    // Equal answers mean that neither side names the player or both do; either way the side stays
    // undecided.
    return heim == gast ? 0 : heim ? 1 : 2;
}
