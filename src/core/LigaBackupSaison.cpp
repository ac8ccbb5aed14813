/*
 * Holds one backup each of Kader and of the match details in two heap objects, null while nothing
 * is saved, so a restore can tell from the pointer whether there is anything to put back. Season
 * players take another path: they go into a buffer that the caller owns, so the caller must hand
 * the same buffer and count to the restore.
 */
#include "core/LigaBackupSaison.h"

#include <algorithm>
#include <memory>

#include "core/Ruecksetzpruefung.h"
#include "core/TKaderEintrag.h"
#include "core/TSpielDetails.h"

namespace {

struct SpielDetailSicherung {
    TSpielIndex index;
    TSpielDetailGruppen gruppen;
};

std::unique_ptr<Arr1<TKaderEintrag, MaxKaderEintraege>> kaderSicherung;
std::unique_ptr<SpielDetailSicherung> spielDetailSicherung;

// Element 0 is not used, so a buffer of 31 elements takes at most 30 players: n = 12 gives 12 and
// n = 40 gives 30, unless MaxSaisonSpieler is smaller. The test for 0 comes first because 0 - 1
// would wrap round to the largest size_t.
std::size_t begrenzt(std::size_t n, std::size_t puffergroesse) {
    return puffergroesse == 0 ? 0 : std::min({n, puffergroesse - 1, MaxSaisonSpieler});
}

}  // namespace

void SichereKader() { kaderSicherung = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader); }

void StelleKaderWiederHer() {
    if (!kaderSicherung) return;
    Kader = *kaderSicherung;
    kaderSicherung.reset();
}

void SichereSaisonSpieler(std::span<TSpieler> puffer, std::size_t n) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::SaisonSpieler, "SichereSaisonSpieler", puffer);
    const std::size_t anzahl = begrenzt(n, puffer.size());
    ClearSpielerListe(puffer, anzahl);
    for (std::size_t i = 1; i <= anzahl; ++i) puffer[i] = SaisonSpieler[i];
}

void StelleSaisonSpielerWiederHer(std::span<const TSpieler> puffer, std::size_t n) {
    ruecksetzen::PruefeArgumente(ruecksetzen::Satz::SaisonSpieler, "StelleSaisonSpielerWiederHer", puffer);
    ClearSaisonSpieler();
    const std::size_t anzahl = begrenzt(n, puffer.size());
    for (std::size_t i = 1; i <= anzahl; ++i) SaisonSpieler[i] = puffer[i];
}

void SichereSpielDetails() {
    spielDetailSicherung =
        std::make_unique<SpielDetailSicherung>(SpielDetailSicherung{SpielIndex, GeladeneSpielDetails()});
}

void StelleSpielDetailsWiederHer() {
    if (!spielDetailSicherung) return;
    ClearSpielDetails();
    SpielIndex = spielDetailSicherung->index;
    SetzeSpielDetails(spielDetailSicherung->gruppen);
    spielDetailSicherung.reset();
}
