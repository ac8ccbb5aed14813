#include "seasonstats/SpielerNachNummer.h"

#include <algorithm>
#include <vector>

#include "core/SpielerDatei.h"

namespace {

// SaisonSpieler as it was, back on every way out of the scope.
class SaisonSpielerSicherung {
public:
    SaisonSpielerSicherung() : gesichert_(SaisonSpieler) {}
    ~SaisonSpielerSicherung() { SaisonSpieler = gesichert_; }
    SaisonSpielerSicherung(const SaisonSpielerSicherung&) = delete;
    SaisonSpielerSicherung& operator=(const SaisonSpielerSicherung&) = delete;

private:
    Arr1<TSpieler, MaxSaisonSpieler> gesichert_;
};

}  // namespace

std::map<std::uint16_t, TSpieler> LadeSpielerNachNummer(std::span<const std::uint16_t> nummern) {
    std::vector<std::uint16_t> gesucht(nummern.begin(), nummern.end());
    std::sort(gesucht.begin(), gesucht.end());
    gesucht.erase(std::unique(gesucht.begin(), gesucht.end()), gesucht.end());
    gesucht.erase(std::remove(gesucht.begin(), gesucht.end(), std::uint16_t{0}), gesucht.end());

    std::map<std::uint16_t, TSpieler> gefunden;
    const SaisonSpielerSicherung sicherung;
    for (std::size_t anfang = 0; anfang < gesucht.size(); anfang += MaxSaisonSpieler) {
        const std::size_t ende = std::min(gesucht.size(), anfang + MaxSaisonSpieler);
        ClearSaisonSpieler();
        for (std::size_t i = anfang; i < ende; ++i) SaisonSpieler[static_cast<long long>(i - anfang + 1)].SpielerNummer = gesucht[i];
        LadeSaisonSpieler();
        for (const TSpieler& s : SaisonSpieler) {
            if (s.SpielerNummer == 0) break;
            gefunden[s.SpielerNummer] = s;
        }
    }
    return gefunden;
}
