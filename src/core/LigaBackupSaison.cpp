#include "core/LigaBackupSaison.h"

#include <algorithm>
#include <memory>

#include "core/TKaderEintrag.h"
#include "core/TSpielDetails.h"

namespace {

struct SpielDetailSicherung {
    TSpielIndex index;
    Arr1<TDetailDatensatz, 2> aufstellungen;
    Arr1<TDetailDatensatz, 2> auswechslungen;
    Arr1<TDetailDatensatz, 15> ereignisse;
    Arr1<TDetailDatensatz, 53> bemerkungsZeilen;
    TDetailDatensatz verschosseneElfmeter;
    TDetailDatensatz spielSchiedsrichter;
    TDetailDatensatz spielTrainer;
};

std::unique_ptr<Arr1<TKaderEintrag, MaxKaderEintraege>> kaderSicherung;
std::unique_ptr<SpielDetailSicherung> spielDetailSicherung;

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
    const std::size_t anzahl = begrenzt(n, puffer.size());
    ClearSpielerListe(puffer, anzahl);
    for (std::size_t i = 1; i <= anzahl; ++i) puffer[i] = SaisonSpieler[i];
}

void StelleSaisonSpielerWiederHer(std::span<const TSpieler> puffer, std::size_t n) {
    ClearSaisonSpieler();
    const std::size_t anzahl = begrenzt(n, puffer.size());
    for (std::size_t i = 1; i <= anzahl; ++i) SaisonSpieler[i] = puffer[i];
}

void SichereSpielDetails() {
    spielDetailSicherung = std::make_unique<SpielDetailSicherung>(SpielDetailSicherung{
        SpielIndex, Aufstellungen, Auswechslungen, Ereignisse, BemerkungsZeilen, VerschosseneElfmeter,
        SpielSchiedsrichter, SpielTrainer});
}

void StelleSpielDetailsWiederHer() {
    if (!spielDetailSicherung) return;
    ClearSpielDetails();
    const SpielDetailSicherung& s = *spielDetailSicherung;
    SpielIndex = s.index;
    Aufstellungen = s.aufstellungen;
    Auswechslungen = s.auswechslungen;
    Ereignisse = s.ereignisse;
    BemerkungsZeilen = s.bemerkungsZeilen;
    VerschosseneElfmeter = s.verschosseneElfmeter;
    SpielSchiedsrichter = s.spielSchiedsrichter;
    SpielTrainer = s.spielTrainer;
    spielDetailSicherung.reset();
}
