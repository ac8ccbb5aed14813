#include "results/TSpieltagTabelleNeu.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Auswahlsortierung.h"
#include "results/Tabellenzaehlung.h"

namespace {

using tabellenzaehlung::torquotientGilt;

// What a row is ranked by, side by side with the other rows while they are sorted.
struct Rangwert {
    std::int32_t punkte;
    std::int32_t minuspunkte;
    bool zurueckgezogen;
    bool ohneGegentore;
    double torquotient;
    int tordifferenz;
    int tore;
    std::string_view name;
    // Points, withdrawal, minus points and goal difference in one number (a higher number ranks
    // higher), for a quick first sort under the goal-difference setting.
    std::uint64_t schluessel;
};

// A value as an unsigned field of `bits` bits that orders as the value does; values outside
// the field's range do not fit.
constexpr int FeldBits = 21;
constexpr std::int64_t FeldGrenze = std::int64_t{1} << (FeldBits - 1);
bool passt(std::int64_t wert) { return wert >= -FeldGrenze && wert < FeldGrenze; }
std::uint64_t feld(std::int64_t wert) { return static_cast<std::uint64_t>(wert + FeldGrenze); }

// Filled field by field in place: the rows are ranked where they lie.
void setzeRangwert(Rangwert& w, const TTabellenZeile& z) {
    w.punkte = z.Punkte;
    w.minuspunkte = z.Minuspunkte;
    w.zurueckgezogen = z.Zurueckgezogen != 0;
    w.ohneGegentore = z.Gegentore == 0;
    w.torquotient = z.Torquotient;
    w.tordifferenz = z.Tordifferenz;
    w.tore = z.Tore;
    w.name = z.Name.sv();
    // A withdrawn club ranks by its points alone.
    const bool zaehlt = !w.zurueckgezogen;
    w.schluessel = feld(w.punkte) << (2 * FeldBits + 1) | std::uint64_t{zaehlt} << (2 * FeldBits);
    if (zaehlt) w.schluessel |= feld(-std::int64_t{w.minuspunkte}) << FeldBits | feld(w.tordifferenz);
}

bool schluesselPasst(const Rangwert& w) {
    return passt(w.punkte) && passt(-std::int64_t{w.minuspunkte}) && passt(w.tordifferenz);
}

// True when `kandidat` ranks strictly above `bester`.
bool rangiertHoeher(const Rangwert& kandidat, const Rangwert& bester, bool quotient) {
    if (kandidat.punkte != bester.punkte) return kandidat.punkte > bester.punkte;
    if (bester.zurueckgezogen || kandidat.zurueckgezogen) return bester.zurueckgezogen && !kandidat.zurueckgezogen;
    if (kandidat.minuspunkte != bester.minuspunkte) return kandidat.minuspunkte < bester.minuspunkte;
    const auto mehrToreOderName = [&] {
        if (kandidat.tore != bester.tore) return kandidat.tore > bester.tore;
        return kandidat.name < bester.name;
    };
    if (quotient) {
        if (kandidat.ohneGegentore != bester.ohneGegentore) return kandidat.ohneGegentore;
        if (!kandidat.ohneGegentore && kandidat.torquotient != bester.torquotient) {
            return kandidat.torquotient > bester.torquotient;
        }
        return mehrToreOderName();
    }
    if (kandidat.tordifferenz != bester.tordifferenz) return kandidat.tordifferenz > bester.tordifferenz;
    return mehrToreOderName();
}

// The quick comparison: the packed number, then goals for, then the name.
bool rangiertHoeherNachSchluessel(const Rangwert& kandidat, const Rangwert& bester) {
    if (kandidat.schluessel != bester.schluessel) return kandidat.schluessel > bester.schluessel;
    if (kandidat.tore != bester.tore) return kandidat.tore > bester.tore;
    return kandidat.name < bester.name;
}

// Insertion sort of the row numbers in `reihe` by the values they point to.
template <typename Hoeher>
void einfuegend(std::span<const Rangwert> werte, std::span<std::uint16_t> reihe, Hoeher hoeher) {
    for (std::size_t i = 1; i < reihe.size(); ++i) {
        const std::uint16_t nr = reihe[i];
        const Rangwert& wert = werte[nr];
        std::size_t j = i;
        for (; j > 0 && hoeher(wert, werte[reihe[j - 1]]); --j) reihe[j] = reihe[j - 1];
        reihe[j] = nr;
    }
}

// True when `reihe` names each of the rows 0 to `anzahl` - 1 once.
bool istReihenfolge(std::span<const std::uint16_t> reihe, std::size_t anzahl) {
    if (reihe.size() != anzahl) return false;
    std::uint64_t klein = 0;
    std::vector<bool> gross(anzahl > 64 ? anzahl : 0);
    for (const std::uint16_t r : reihe) {
        if (r >= anzahl) return false;
        if (anzahl > 64) {
            if (gross[r]) return false;
            gross[r] = true;
        } else {
            const std::uint64_t bit = std::uint64_t{1} << r;
            if (klein & bit) return false;
            klein |= bit;
        }
    }
    return true;
}

// The order of the rows (indexes into `werte`, given in `reihe` in any order, the closer to the
// sorted one the better) as the selection sort of the table leaves the rows in their order
// before the sort: for each place the first row that ranks strictly highest among the rest is
// swapped into it. When every row ranks strictly above the next, that order is the only sorted
// order, whatever sort found it from whatever start; so an insertion sort, which needs few
// comparisons on a table sorted the matchday before, goes first, and only when two rows tie
// (neither ranks above the other) does the selection sort decide where the tied rows go, from
// the rows' own order.
void ordne(std::span<const Rangwert> werte, std::span<std::uint16_t> reihe, bool quotient) {
    const auto exakt = [quotient](const Rangwert& a, const Rangwert& b) { return rangiertHoeher(a, b, quotient); };
    bool streng = true;
    if (!quotient && std::all_of(werte.begin(), werte.end(), schluesselPasst)) {
        // The quick comparison agrees with the table's own except for two withdrawn clubs with
        // equal points and two rows equal in everything down to the name: those tie.
        einfuegend(werte, reihe, rangiertHoeherNachSchluessel);
        for (std::size_t i = 1; i < reihe.size() && streng; ++i) {
            const Rangwert& a = werte[reihe[i - 1]];
            const Rangwert& b = werte[reihe[i]];
            streng = !(a.zurueckgezogen && b.zurueckgezogen && a.punkte == b.punkte) &&
                     !(a.schluessel == b.schluessel && a.tore == b.tore && a.name == b.name);
        }
    } else {
        einfuegend(werte, reihe, exakt);
        for (std::size_t i = 1; i < reihe.size() && streng; ++i) streng = exakt(werte[reihe[i - 1]], werte[reihe[i]]);
    }
    if (streng) return;
    for (std::size_t i = 0; i < reihe.size(); ++i) reihe[i] = static_cast<std::uint16_t>(i);
    auswahlSortiere(reihe, [&](std::uint16_t a, std::uint16_t b) { return exakt(werte[a], werte[b]); });
}

// The quick comparison in one number per row for a table of up to 32 rows whose counts are
// small: points, withdrawal, minus points, goal difference (the last two 0 for a withdrawn
// club, as in Rangwert::schluessel) and goals for, each in a field of KurzBits bits, then the
// row's number (0 for row 1) in the lowest bits. A higher number ranks higher; rows whose
// numbers differ only in the row's number go by name.
constexpr int KurzBits = 12;
constexpr int ZeilenBits = 5;
constexpr std::size_t KurzZeilen = std::size_t{1} << ZeilenBits;
constexpr std::int64_t KurzGrenze = std::int64_t{1} << (KurzBits - 1);

std::uint64_t kurzFeld(std::int64_t wert) { return static_cast<std::uint64_t>(wert + KurzGrenze); }

// a < b as texts compare (byte by byte, unsigned), the first bytes looked at before the rest:
// names mostly differ there.
bool nameVor(std::string_view a, std::string_view b) {
    if (!a.empty() && !b.empty() && a.front() != b.front()) {
        return static_cast<unsigned char>(a.front()) < static_cast<unsigned char>(b.front());
    }
    return a < b;
}

// Numbers 0 to `anzahl` - 1 of `werte`, each distinct and below 2^62, highest first into
// `sortiert`: each goes to the place of the count of the higher ones, without a branch that
// depends on the values. The numbers beyond the rows (up to a multiple of 4) are 0 and rank
// below every row's number (the points field of a row is never 0).
//
// Compared in two halves of 32 bits, which every processor of the kind compares several at a time.
void ordneNachRangInHaelften(const std::array<std::uint64_t, KurzZeilen>& werte, std::size_t anzahl,
                             std::array<std::uint64_t, KurzZeilen>& sortiert) {
    std::array<std::uint32_t, KurzZeilen> hoch{};
    std::array<std::uint32_t, KurzZeilen> tief{};
    for (std::size_t p = 0; p < anzahl; ++p) {
        hoch[p] = static_cast<std::uint32_t>(werte[p] >> 32);
        tief[p] = static_cast<std::uint32_t>(werte[p]);
    }
    const std::size_t gerundet = (anzahl + 3) & ~std::size_t{3};
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::uint32_t h = hoch[i];
        const std::uint32_t t = tief[i];
        std::uint32_t hoeher = 0;
        for (std::size_t j = 0; j < gerundet; ++j) {
            hoeher += static_cast<std::uint32_t>((hoch[j] > h) | ((hoch[j] == h) & (tief[j] > t)));
        }
        sortiert[hoeher] = werte[i];
    }
}

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
#define FEDRANO_BREITER_RANG 1
// The same four whole numbers at a time, on processors that compare 64 bits in vector registers:
// `Bloecke` blocks of four hold all numbers (those beyond `anzahl` 0), kept in registers while
// every number is compared with them.
using Vier = std::int64_t __attribute__((vector_size(32)));

template <std::size_t Bloecke>
__attribute__((target("avx2"))) void ordneNachRangInBloecken(const std::array<std::uint64_t, KurzZeilen>& werte,
                                                             std::size_t anzahl,
                                                             std::array<std::uint64_t, KurzZeilen>& sortiert) {
    // The blocks before the last are full; the last holds the rest.
    Vier bloecke[Bloecke];
#pragma GCC unroll 8
    for (std::size_t b = 0; b + 1 < Bloecke; ++b) std::memcpy(&bloecke[b], werte.data() + 4 * b, sizeof(Vier));
    bloecke[Bloecke - 1] = Vier{0, 0, 0, 0};
    for (std::size_t p = 4 * (Bloecke - 1); p < anzahl; ++p) {
        bloecke[Bloecke - 1][p % 4] = static_cast<std::int64_t>(werte[p]);
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        const std::int64_t w = static_cast<std::int64_t>(werte[i]);
        const Vier wert = {w, w, w, w};
        Vier hoeher = {0, 0, 0, 0};
        // A true comparison is -1 in its lane.
#pragma GCC unroll 8
        for (std::size_t b = 0; b < Bloecke; ++b) hoeher -= bloecke[b] > wert;
        sortiert[static_cast<std::size_t>(hoeher[0] + hoeher[1] + hoeher[2] + hoeher[3])] = werte[i];
    }
}

__attribute__((target("avx2"))) void ordneNachRangBreit(const std::array<std::uint64_t, KurzZeilen>& werte,
                                                        std::size_t anzahl,
                                                        std::array<std::uint64_t, KurzZeilen>& sortiert) {
    static_assert(KurzZeilen == 32, "eight blocks of four at most");
    switch ((anzahl + 3) / 4) {
        case 0: return;
        case 1: return ordneNachRangInBloecken<1>(werte, anzahl, sortiert);
        case 2: return ordneNachRangInBloecken<2>(werte, anzahl, sortiert);
        case 3: return ordneNachRangInBloecken<3>(werte, anzahl, sortiert);
        case 4: return ordneNachRangInBloecken<4>(werte, anzahl, sortiert);
        case 5: return ordneNachRangInBloecken<5>(werte, anzahl, sortiert);
        case 6: return ordneNachRangInBloecken<6>(werte, anzahl, sortiert);
        case 7: return ordneNachRangInBloecken<7>(werte, anzahl, sortiert);
        default: return ordneNachRangInBloecken<8>(werte, anzahl, sortiert);
    }
}
#endif

void ordneNachRang(const std::array<std::uint64_t, KurzZeilen>& werte, std::size_t anzahl,
                   std::array<std::uint64_t, KurzZeilen>& sortiert) {
#ifdef FEDRANO_BREITER_RANG
    static const bool breit = __builtin_cpu_supports("avx2");
    if (breit) {
        ordneNachRangBreit(werte, anzahl, sortiert);
        return;
    }
#endif
    ordneNachRangInHaelften(werte, anzahl, sortiert);
}

// The order of rows 1 to reihe.size() by the quick comparison (as ordne finds it when every row
// ranks strictly above the next) into `reihe`: true. False when a value does not fit its field or
// two neighbours tie; `reihe` is then left as it came.
bool ordneKurz(std::span<const TTabellenZeile> zeilen, std::span<std::uint16_t> reihe) {
    const std::size_t anzahl = reihe.size();
    if (anzahl > KurzZeilen) return false;
    std::array<std::uint64_t, KurzZeilen> werte;
    // Each value moved up by KurzGrenze fits its field when no bit above the field is set: the
    // values of all rows are collected in one number and checked once after the loop (every
    // row's values fit in by far the most tables). A withdrawn club's minus points and goal
    // difference are not part of its number.
    std::uint64_t ueberlauf = 0;
    bool einZurueckgezogener = false;
    for (std::size_t p = 0; p < anzahl; ++p) {
        const TTabellenZeile& z = zeilen[p + 1];
        const bool zaehlt = z.Zurueckgezogen == 0;
        einZurueckgezogener |= !zaehlt;
        const std::uint64_t punkte = kurzFeld(z.Punkte);
        const std::uint64_t tore = kurzFeld(z.Tore);
        const std::uint64_t nurWennZaehlt = std::uint64_t{0} - std::uint64_t{zaehlt};
        const std::uint64_t minus = kurzFeld(-std::int64_t{z.Minuspunkte}) & nurWennZaehlt;
        const std::uint64_t differenz = kurzFeld(z.Tordifferenz) & nurWennZaehlt;
        ueberlauf |= punkte | tore | minus | differenz;
        werte[p] = punkte << (4 * KurzBits + 1) | std::uint64_t{zaehlt} << (4 * KurzBits) | minus << (3 * KurzBits) |
                   differenz << (2 * KurzBits) | tore << ZeilenBits | p;
    }
    if ((ueberlauf >> KurzBits) != 0) return false;
    // Highest first: each number goes to the place of the count of the higher ones.
    std::array<std::uint64_t, KurzZeilen> schluessel;
    ordneNachRang(werte, anzahl, schluessel);
    // Neighbours equal in every count are rare once a few matchdays are played; only then do
    // names decide.
    bool gleicheZaehler = false;
    for (std::size_t i = 1; i < anzahl; ++i) {
        gleicheZaehler |= (schluessel[i] >> ZeilenBits) == (schluessel[i - 1] >> ZeilenBits);
    }
    constexpr std::uint64_t ZeilenMaske = KurzZeilen - 1;
    const auto name = [&](std::size_t p) { return zeilen[(schluessel[p] & ZeilenMaske) + 1].Name.sv(); };
    if (gleicheZaehler) {
        for (std::size_t i = 1; i < anzahl; ++i) {
            if ((schluessel[i] >> ZeilenBits) != (schluessel[i - 1] >> ZeilenBits)) continue;
            // Equal in every count: the name decides. The row moves up past those it goes before,
            // which move down one place each.
            const std::uint64_t wert = schluessel[i];
            const std::string_view wertName = zeilen[(wert & ZeilenMaske) + 1].Name.sv();
            std::size_t j = i;
            for (; j > 0 && (wert >> ZeilenBits) == (schluessel[j - 1] >> ZeilenBits) &&
                   nameVor(wertName, name(j - 1));
                 --j) {
                schluessel[j] = schluessel[j - 1];
            }
            schluessel[j] = wert;
        }
        // Rows equal in every count and in the name tie.
        for (std::size_t i = 1; i < anzahl; ++i) {
            if ((schluessel[i - 1] >> ZeilenBits) == (schluessel[i] >> ZeilenBits) && name(i - 1) == name(i)) {
                return false;
            }
        }
    }
    if (einZurueckgezogener) {
        // Two withdrawn clubs of equal points (equal in the fields above the withdrawal mark,
        // which is clear) tie.
        constexpr int ZurueckBit = 4 * KurzBits;
        for (std::size_t i = 1; i < anzahl; ++i) {
            const std::uint64_t a = schluessel[i - 1];
            const std::uint64_t b = schluessel[i];
            if ((a >> ZurueckBit) == (b >> ZurueckBit) && ((a >> ZurueckBit) & 1) == 0) return false;
        }
    }
    for (std::size_t p = 0; p < anzahl; ++p) reihe[p] = static_cast<std::uint16_t>(schluessel[p] & ZeilenMaske);
    return true;
}

// The order of a table's rows: a season's table fits it on the stack; a longer one (all clubs of
// a league) gets it from the heap.
class Sortierpuffer {
public:
    Sortierpuffer(const Sortierpuffer&) = delete;
    Sortierpuffer& operator=(const Sortierpuffer&) = delete;
    explicit Sortierpuffer(std::size_t anzahl) {
        if (anzahl > Puffer) grosseReihe_.resize(anzahl);
        reihe = std::span<std::uint16_t>(anzahl > Puffer ? grosseReihe_.data() : kleineReihe_.data(), anzahl);
    }
    std::span<std::uint16_t> reihe;

private:
    static constexpr std::size_t Puffer = KurzZeilen;
    std::array<std::uint16_t, Puffer> kleineReihe_;
    std::vector<std::uint16_t> grosseReihe_;
};

// The sorted order of rows 1 to puffer.reihe.size() of `zeilen` into `puffer.reihe` (for each
// place the row that goes there, row 1 as 0), starting from the order `vermutung` guesses when
// it is an order of the rows.
void ordneZeilen(std::span<const TTabellenZeile> zeilen, Sortierpuffer& puffer,
                 std::span<const std::uint16_t> vermutung) {
    const std::span<std::uint16_t> reihe = puffer.reihe;
    const std::size_t anzahl = reihe.size();
    const bool quotient = torquotientGilt();
    // The quick sort needs no guess; the full one starts from it, or from the rows as they lie.
    if (quotient || !ordneKurz(zeilen, reihe)) {
        if (istReihenfolge(vermutung, anzahl)) {
            std::copy(vermutung.begin(), vermutung.end(), reihe.begin());
        } else {
            for (std::size_t i = 0; i < anzahl; ++i) reihe[i] = static_cast<std::uint16_t>(i);
        }
        // What the rows are ranked by, on the stack for a season's table.
        std::array<Rangwert, KurzZeilen> kleineWerte;
        std::vector<Rangwert> grosseWerte(anzahl > kleineWerte.size() ? anzahl : 0);
        const std::span<Rangwert> werte = anzahl > kleineWerte.size()
                                              ? std::span<Rangwert>(grosseWerte)
                                              : std::span<Rangwert>(kleineWerte.data(), anzahl);
        for (std::size_t i = 0; i < anzahl; ++i) setzeRangwert(werte[i], zeilen[i + 1]);
        ordne(werte, reihe, quotient);
    }
}

// Rows 2 to `anzahl` get EigenerRang 0 when they equal the row above in points, minus points,
// goals for and goals against, else 1.
void setzeEigeneRaenge(std::span<TTabellenZeile> zeilen, std::size_t anzahl) {
    for (std::size_t k = 2; k <= anzahl; ++k) {
        const TTabellenZeile& z = zeilen[k];
        const TTabellenZeile& v = zeilen[k - 1];
        // Compared without short cuts: the outcome varies from row to row.
        const bool gleich = (z.Punkte == v.Punkte) & (z.Minuspunkte == v.Minuspunkte) & (z.Tore == v.Tore) &
                            (z.Gegentore == v.Gegentore);
        zeilen[k].EigenerRang = gleich ? 0 : 1;
    }
}

std::size_t sortierteZeilen(int vereine, std::size_t groesse) {
    return static_cast<std::size_t>(std::clamp<int>(vereine, 0, groesse == 0 ? 0 : static_cast<int>(groesse) - 1));
}

// Sorts rows 1 to `vereine`; with `reihenfolge`, starting from the order it guesses and leaving
// the order found in it.
void sortiere(int vereine, std::span<TTabellenZeile> zeilen, std::vector<std::uint16_t>* reihenfolge) {
    const std::size_t anzahl = sortierteZeilen(vereine, zeilen.size());
    Sortierpuffer puffer(anzahl);
    const std::span<const std::uint16_t> vermutung =
        reihenfolge ? std::span<const std::uint16_t>(*reihenfolge) : std::span<const std::uint16_t>();
    ordneZeilen(zeilen, puffer, vermutung);
    const std::span<const std::uint16_t> reihe = puffer.reihe;
    if (reihenfolge) reihenfolge->assign(reihe.begin(), reihe.end());
    // Only the rows from the first to the last place whose row moves change places (the rows
    // before and after stay, so the rows of that stretch fill it): those are copied aside, then
    // each put to its place.
    std::size_t von = 0;
    while (von < anzahl && reihe[von] == von) ++von;
    std::size_t bis = anzahl;
    while (bis > von && reihe[bis - 1] == bis - 1) --bis;
    const std::size_t bewegt = bis - von;
    std::array<TTabellenZeile, KurzZeilen> kleineKopie;
    std::vector<TTabellenZeile> grosseKopie;
    std::span<TTabellenZeile> kopie(kleineKopie.data(), std::min(bewegt, kleineKopie.size()));
    if (bewegt > kleineKopie.size()) {
        grosseKopie.resize(bewegt);
        kopie = grosseKopie;
    }
    std::copy_n(zeilen.begin() + static_cast<std::ptrdiff_t>(von + 1), bewegt, kopie.begin());
    for (std::size_t p = von; p < bis; ++p) zeilen[p + 1] = kopie[reihe[p] - von];
    setzeEigeneRaenge(zeilen, anzahl);
}

}  // namespace

void TSpieltagTabelleNeu::SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen) {
    sortiere(vereine, zeilen, nullptr);
}

void TSpieltagTabelleNeu::SortiereTabelle(int vereine, std::span<TTabellenZeile> zeilen,
                                          std::vector<std::uint16_t>& reihenfolge) {
    sortiere(vereine, zeilen, &reihenfolge);
}

void TSpieltagTabelleNeu::SortiereInTabelle(int vereine, std::span<const TTabellenZeile> zeilen,
                                            std::span<const std::uint16_t> vermutung,
                                            std::span<std::uint16_t> reihenfolge,
                                            std::vector<TTabellenZeile>& tabelle) {
    const std::size_t anzahl = sortierteZeilen(vereine, zeilen.size());
    if (reihenfolge.size() != anzahl) throw std::invalid_argument("an order of another size");
    Sortierpuffer puffer(anzahl);
    ordneZeilen(zeilen, puffer, vermutung);
    std::copy(puffer.reihe.begin(), puffer.reihe.end(), reihenfolge.begin());
    // Row 0, the sorted rows in their places, then the rows after them as they lie: each written once.
    tabelle.clear();
    tabelle.reserve(zeilen.size());
    if (!zeilen.empty()) tabelle.push_back(zeilen[0]);
    for (std::size_t p = 0; p < anzahl; ++p) tabelle.push_back(zeilen[puffer.reihe[p] + std::size_t{1}]);
    tabelle.insert(tabelle.end(), zeilen.begin() + static_cast<std::ptrdiff_t>(tabelle.size()), zeilen.end());
    setzeEigeneRaenge(tabelle, anzahl);
}
