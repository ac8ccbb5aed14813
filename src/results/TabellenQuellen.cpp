/*
 * Gathers what a table computation reads besides the matches and hands it out by match number,
 * matchday or club. The constructor copies the rulings and derives its lookups from that one list;
 * kick-off times, bonus points and start values are fetched by the first getter call that needs
 * them and then held in optionals. An object thus shows the global stores as they were at that
 * moment, so it has to be created after the season it serves has been loaded. Rulings and bonus
 * points share one grouping by matchday, from which a lookup takes a slice without searching.
 */
#include "results/TabellenQuellen.h"

#include <algorithm>
#include <string>

#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"

namespace {

// The records grouped by their matchday byte, each group in the records' order (a counting sort).
template <typename T, typename Quelle, typename Eintrag>
void gruppiere(std::span<const Quelle> quelle, Eintrag eintrag, std::vector<T>& eintraege,
               std::array<std::uint32_t, 257>& ab) {
    // Counting one slot higher makes the running sum turn ab[m] into the number of records before
    // matchday m. Matchdays 2, 1, 2 give ab[1] = 0, ab[2] = 1, ab[3] = 3, so matchday 2 owns
    // positions 1 and 2.
    ab.fill(0);
    for (const Quelle& q : quelle) ++ab[static_cast<std::size_t>(q.Spieltag) + 1];
    for (std::size_t m = 1; m < ab.size(); ++m) ab[m] += ab[m - 1];
    eintraege.resize(quelle.size());
    // The write positions move on with every record, so they run in a copy; `ab` has to keep the
    // group starts for later lookups.
    std::array<std::uint32_t, 257> naechster = ab;
    for (const Quelle& q : quelle) eintraege[naechster[q.Spieltag]++] = eintrag(q);
}

template <typename T>
std::span<const T> gruppe(const std::vector<T>& eintraege, const std::array<std::uint32_t, 257>& ab, int spieltag) {
    // `ab` has 257 entries and the slice reads ab[m + 1], so 255 is the last matchday that can be
    // looked up.
    if (spieltag < 0 || spieltag > 255) return {};
    const auto m = static_cast<std::size_t>(spieltag);
    return std::span<const T>(eintraege).subspan(ab[m], ab[m + 1] - ab[m]);
}

}  // namespace

TabellenQuellen::TabellenQuellen() {
    urteile_.reserve(Sportgericht.Anzahl());
    for (int i = 1; i <= Sportgericht.Anzahl(); ++i) {
        const TUrteil u = Sportgericht.Eintrag(static_cast<std::uint16_t>(i));
        urteile_.push_back(u);
        if (u.Urteilsart == Urteilsart::SpielAnnuliert && u.Verein1 != 0) annulierteVereine_.push_back(u.Verein1);
        // The store counts from 1, urteile_ from 0. Match number 0 stands for no match and gets no
        // index entry.
        if (u.SpielNummer != 0) urteilZumSpiel_.emplace_back(u.SpielNummer, static_cast<std::uint16_t>(i - 1));
    }
    // By match number; of several rulings about one match the first in the store's order stays.
    std::stable_sort(urteilZumSpiel_.begin(), urteilZumSpiel_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    urteilZumSpiel_.erase(std::unique(urteilZumSpiel_.begin(), urteilZumSpiel_.end(),
                                      [](const auto& a, const auto& b) { return a.first == b.first; }),
                          urteilZumSpiel_.end());
    if (!urteilZumSpiel_.empty()) {
        // Sorted by number, the last entry sets the size: a highest match number of 130 needs 130
        // / 64 + 1 = 3 words and sets bit 2 of the third.
        spieleMitUrteil_.resize(urteilZumSpiel_.back().first / 64 + 1);
        for (const auto& [nr, position] : urteilZumSpiel_) spieleMitUrteil_[nr / 64] |= std::uint64_t{1} << (nr % 64);
    }
    // The groups hold addresses of elements of urteile_, so this has to come after the last
    // push_back; a later growth of the list would leave them dangling.
    gruppiere(std::span<const TUrteil>(urteile_), [](const TUrteil& u) { return &u; },
              urteileNachSpieltag_.eintraege, urteileNachSpieltag_.ab);
}

const TUrteil* TabellenQuellen::UrteilZumSpiel(std::uint16_t spielNummer) const {
    if (spielNummer == 0 || !HatUrteil(spielNummer)) return nullptr;
    const auto it = std::lower_bound(urteilZumSpiel_.begin(), urteilZumSpiel_.end(), spielNummer,
                                     [](const auto& eintrag, std::uint16_t nr) { return eintrag.first < nr; });
    if (it != urteilZumSpiel_.end() && it->first == spielNummer) return &urteile_[it->second];
    return nullptr;
}

std::span<const TUrteil* const> TabellenQuellen::UrteileAmSpieltag(int spieltag) const {
    return gruppe(urteileNachSpieltag_.eintraege, urteileNachSpieltag_.ab, spieltag);
}

bool TabellenQuellen::SpieleAnnuliert(std::uint16_t verein) const {
    return verein != 0 && std::find(annulierteVereine_.begin(), annulierteVereine_.end(), verein) !=
                              annulierteVereine_.end();
}

const PString<5>& TabellenQuellen::Anstoss(std::uint16_t spielNummer) {
    if (!anstosszeiten_) {
        // The kick-off of a match is that of its first entry with an hour, as "hh:mm Uhr" (never
        // empty), kept by match number.
        std::vector<PString<5>> zeiten;
        for (int i = 1; i <= SpielplanZusatz.Anzahl(); ++i) {
            const TSpielplanZusatzEintrag e = SpielplanZusatz.EintragAnStelle(static_cast<std::uint16_t>(i));
            if (e.AnstossStunde.empty()) continue;
            if (zeiten.size() <= e.SpielNummer) zeiten.resize(e.SpielNummer + std::size_t{1}, PString<5>{});
            PString<5>& anstoss = zeiten[e.SpielNummer];
            // The first entry with an hour wins; later ones for the same match are passed over.
            if (!anstoss.empty()) continue;
            anstoss.set(e.AnstossStunde.str() + ':' + e.AnstossMinute.str() + " Uhr");
        }
        anstosszeiten_ = std::move(zeiten);
    }
    // The getter returns a reference, so a match beyond the list needs an empty text that outlives
    // the call.
    static const PString<5> keiner{};
    return spielNummer < anstosszeiten_->size() ? (*anstosszeiten_)[spielNummer] : keiner;
}

const std::vector<TBonuspunkteEintrag>& TabellenQuellen::Bonuspunkte() {
    if (!bonuspunkte_) {
        const TBonuspunkte store(SaisonDaten.Saison.sv(), SaisonDaten.LigaExt.sv(), LigaControl.DatenPfad);
        std::vector<TBonuspunkteEintrag> saetze;
        saetze.reserve(store.Anzahl());
        for (int i = 1; i <= store.Anzahl(); ++i) saetze.push_back(store.Eintrag(static_cast<std::uint16_t>(i)));
        bonuspunkte_ = std::move(saetze);
        gruppiere(std::span<const TBonuspunkteEintrag>(*bonuspunkte_), [](const TBonuspunkteEintrag& b) { return b; },
                  bonuspunkteNachSpieltag_.eintraege, bonuspunkteNachSpieltag_.ab);
    }
    return *bonuspunkte_;
}

std::span<const TBonuspunkteEintrag> TabellenQuellen::BonuspunkteAmSpieltag(int spieltag) {
    // Called for its effect: the first call fills the groups, which are empty until then.
    Bonuspunkte();
    return gruppe(bonuspunkteNachSpieltag_.eintraege, bonuspunkteNachSpieltag_.ab, spieltag);
}

const std::optional<TStartwerte>& TabellenQuellen::Startwerte() {
    if (!startwerte_) {
        ClearStarttabelle();
        if (LadeStarttabelle(SaisonDaten.Saison.sv(), SaisonDaten.LigaExt.sv(), LigaControl.DatenPfad)) {
            startwerte_.emplace(Starttabelle);
        } else {
            // The outer optional means "already asked", the inner one "has a start table".
            // Assigning nullopt instead would clear the outer one, and a missing table would be
            // looked for on every call.
            startwerte_.emplace(std::nullopt);
        }
    }
    return *startwerte_;
}
