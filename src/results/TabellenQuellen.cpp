#include "results/TabellenQuellen.h"

#include <algorithm>
#include <string>

#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"

TabellenQuellen::TabellenQuellen() {
    urteile_.reserve(Sportgericht.Anzahl());
    for (int i = 1; i <= Sportgericht.Anzahl(); ++i) {
        const TUrteil u = Sportgericht.Eintrag(static_cast<std::uint16_t>(i));
        urteile_.push_back(u);
        if (u.Urteilsart == Urteilsart::SpielAnnuliert && u.Verein1 != 0) annulierteVereine_.push_back(u.Verein1);
    }
}

const TUrteil* TabellenQuellen::UrteilZumSpiel(std::uint16_t spielNummer) const {
    if (spielNummer == 0) return nullptr;
    for (const TUrteil& u : urteile_) {
        if (u.SpielNummer == spielNummer) return &u;
    }
    return nullptr;
}

bool TabellenQuellen::SpieleAnnuliert(std::uint16_t verein) const {
    return verein != 0 && std::find(annulierteVereine_.begin(), annulierteVereine_.end(), verein) !=
                              annulierteVereine_.end();
}

PString<5> TabellenQuellen::Anstoss(std::uint16_t spielNummer) {
    if (!anstosszeiten_) {
        // The kick-off of a match is that of its first entry with an hour, as "hh:mm Uhr".
        std::vector<std::pair<std::uint16_t, PString<5>>> zeiten;
        for (int i = 1; i <= SpielplanZusatz.Anzahl(); ++i) {
            const TSpielplanZusatzEintrag e = SpielplanZusatz.EintragAnStelle(static_cast<std::uint16_t>(i));
            if (e.AnstossStunde.empty()) continue;
            const std::string text = e.AnstossStunde.str() + ':' + e.AnstossMinute.str() + " Uhr";
            PString<5> anstoss{};
            anstoss.set(text);
            zeiten.emplace_back(e.SpielNummer, anstoss);
        }
        std::stable_sort(zeiten.begin(), zeiten.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        zeiten.erase(std::unique(zeiten.begin(), zeiten.end(),
                                 [](const auto& a, const auto& b) { return a.first == b.first; }),
                     zeiten.end());
        anstosszeiten_ = std::move(zeiten);
    }
    const auto it = std::lower_bound(anstosszeiten_->begin(), anstosszeiten_->end(), spielNummer,
                                     [](const auto& eintrag, std::uint16_t nr) { return eintrag.first < nr; });
    if (it != anstosszeiten_->end() && it->first == spielNummer) return it->second;
    return PString<5>{};
}

const std::vector<TBonuspunkteEintrag>& TabellenQuellen::Bonuspunkte() {
    if (!bonuspunkte_) {
        const TBonuspunkte store(SaisonDaten.Saison.sv(), SaisonDaten.LigaExt.sv(), LigaControl.DatenPfad);
        std::vector<TBonuspunkteEintrag> saetze;
        saetze.reserve(store.Anzahl());
        for (int i = 1; i <= store.Anzahl(); ++i) saetze.push_back(store.Eintrag(static_cast<std::uint16_t>(i)));
        bonuspunkte_ = std::move(saetze);
    }
    return *bonuspunkte_;
}

const std::optional<TStartwerte>& TabellenQuellen::Startwerte() {
    if (!startwerte_) {
        ClearStarttabelle();
        if (LadeStarttabelle(SaisonDaten.Saison.sv(), SaisonDaten.LigaExt.sv(), LigaControl.DatenPfad)) {
            startwerte_.emplace(Starttabelle);
        } else {
            startwerte_.emplace(std::nullopt);
        }
    }
    return *startwerte_;
}
