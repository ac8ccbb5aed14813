/*
 * Reorders the season players and ranges of the squad in place. The squad sorts first cut their
 * range to the squad, then either compare squad entries directly or, for name and position, sort
 * SaisonSpieler and let kaderInSpielerfolge carry that order over. These two therefore also
 * reorder the whole of SaisonSpieler, even when the range covers only part of the squad.
 */
#include "core/TLigaSortClass.h"

#include <QString>
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Auswahlsortierung.h"
#include "core/NamenVergleich.h"
#include "core/PersonenLookups.h"
#include "core/TKaderEintrag.h"
#include "core/TSpieler.h"

namespace {

// Typed like the parameters of imKader, because std::min needs two values of one type.
constexpr long long kaderGroesse = static_cast<long long>(MaxKaderEintraege);

// The part of a range that lies within the squad; empty (von > bis) when none does.
std::pair<long long, long long> imKader(long long von, long long bis) {
    // A range of 0 to 3 becomes 1 to 3, while 5 to 3 stays reversed; callers must test for that
    // before touching an element.
    return {std::max(von, 1LL), std::min(bis, kaderGroesse)};
}

template <typename Kleiner>
void sortiereKader(int von, int bis, Kleiner kleiner) {
    const auto [v, b] = imKader(von, bis);
    // Indexes count from 1 but iterators from begin(), so entries 3 to 5 are the offsets 2 up to,
    // not including, 5.
    if (v <= b) auswahlSortiere(Kader.begin() + (v - 1), Kader.begin() + b, kleiner);
}

bool vorNachNamen(const TSpieler& a, const TSpieler& b) {
    if (a.Nachname.sv() != b.Nachname.sv()) return a.Nachname.sv() < b.Nachname.sv();
    return a.Vorname.sv() < b.Vorname.sv();
}

// Writes the entries of the range back in the order of SaisonSpieler: for each season player
// the first entry of the range with his number that has not been written yet. Entries whose
// player is not among the season players follow in their former order, so that no entry of
// the range is lost or written twice.
void kaderInSpielerfolge(long long von, long long bis) {
    // Works from a copy, since writing at `ziel` overwrites entries not yet placed. Needs `von` <=
    // `bis`. With squad numbers 7, 3, 9 and season players 3, 7 the result is 3, 7, 9.
    const std::vector<TKaderEintrag> liste(&Kader[von], &Kader[von] + (bis - von + 1));
    std::vector<bool> geschrieben(liste.size(), false);
    long long ziel = von;
    for (const TSpieler& spieler : SaisonSpieler) {
        // Number 0 marks an unused element; without this test it would pull forward squad entries
        // that also have number 0.
        if (spieler.SpielerNummer == 0) continue;
        for (std::size_t k = 0; k < liste.size(); ++k) {
            if (!geschrieben[k] && liste[k].SpielerNummer == spieler.SpielerNummer) {
                Kader[ziel++] = liste[k];
                geschrieben[k] = true;
                // One entry per season player: a second entry with the same number is left for the
                // loop below unless the number occurs again in SaisonSpieler.
                break;
            }
        }
    }
    for (std::size_t k = 0; k < liste.size(); ++k) {
        if (!geschrieben[k]) Kader[ziel++] = liste[k];
    }
}

}  // namespace

namespace {

void sortiereNachAnzeigename() {
    struct Eintrag {
        QString name;
        QString vorname;
        TSpieler spieler;
    };
    std::vector<Eintrag> liste;
    // Only the count is taken here; the loop below reads elements 1 to n, so the numbered players
    // must stand there without gaps.
    long long n = 0;
    for (const TSpieler& s : SaisonSpieler) {
        if (s.SpielerNummer != 0) ++n;
    }
    liste.reserve(static_cast<std::size_t>(n));
    for (long long i = 1; i <= n; ++i) {
        const TSpieler& s = SaisonSpieler[i];
        // Builds each display name once, before sorting, instead of at every comparison. The entry
        // carries the whole player, so writing back needs no lookup.
        liste.push_back({SpielerAnzeigeName(s, false, QStringLiteral("99999999")).left(50), s.Vorname.q(), s});
    }
    const auto kleiner = [](const Eintrag& a, const Eintrag& b) {
        const int name = VergleicheNamen(a.name, b.name);
        return name != 0 ? name < 0 : VergleicheNamen(a.vorname, b.vorname) < 0;
    };
    auswahlSortiere(liste, kleiner);
    for (std::size_t i = 0; i < liste.size(); ++i) SaisonSpieler[static_cast<long long>(i) + 1] = liste[i].spieler;
}

}  // namespace

void SortiereSaisonSpieler(char modus) {
    if (modus == 'N') {
        sortiereNachAnzeigename();
        return;
    }
    if (modus != 'P') return;
    // Mode 'P' rebuilds the array: the players are copied out, the array is cleared, and the
    // groups are written back one after another.
    std::vector<TSpieler> liste;
    for (const TSpieler& s : SaisonSpieler) {
        if (s.Nachname.q().trimmed().isEmpty()) continue;
        liste.push_back(s);
        // Puts a player with a zero position into the blank group; otherwise he would fall into
        // the last group, that of other letters. The blank stays in SaisonSpieler afterwards.
        if (liste.back().Spielerposition == '\0') liste.back().Spielerposition = ' ';
    }
    ClearSaisonSpieler();

    long long naechster = 1;
    // Appends one group behind those before it and sorts only that stretch. With two 'T' and three
    // 'A', the first call fills and sorts 1 to 2, the second 3 to 5; a group without players
    // leaves an empty stretch.
    const auto gruppeAnhaengen = [&](auto gehoertDazu) {
        const long long erster = naechster;
        for (const TSpieler& s : liste) {
            if (s.SpielerNummer != 0 && gehoertDazu(s.Spielerposition)) SaisonSpieler[naechster++] = s;
        }
        auswahlSortiere(SaisonSpieler.begin() + (erster - 1), SaisonSpieler.begin() + (naechster - 1), vorNachNamen);
    };
    constexpr std::string_view gruppen = "TAMS ";
    for (const char gruppe : gruppen) gruppeAnhaengen([gruppe](char p) { return p == gruppe; });
    // Takes whatever the five groups left over, so each copied player with a number is written
    // exactly once.
    gruppeAnhaengen([gruppen](char p) { return gruppen.find(p) == std::string_view::npos; });
}

void SortiereKaderNachVerein(int von, int bis) {
    const auto [v, b] = imKader(von, bis);
    if (v >= b) return;
    const auto nachVerein = [](const TKaderEintrag& x, const TKaderEintrag& y) { return x.VereinsNummer < y.VereinsNummer; };
    // Sorted already (the statistics upkeep sorts before every match): nothing moves.
    if (std::is_sorted(Kader.begin() + (v - 1), Kader.begin() + b, nachVerein)) return;
    // Must stay a stable sort, or entries of one club would change places.
    std::stable_sort(Kader.begin() + (v - 1), Kader.begin() + b, nachVerein);
}

void SortiereKaderNachRueckennummer(int von, int bis) {
    sortiereKader(von, bis,
                  [](const TKaderEintrag& a, const TKaderEintrag& b) { return a.Trikotnummer < b.Trikotnummer; });
}

void SortiereKaderNachPosition(int von, int bis) {
    const auto [v, b] = imKader(von, bis);
    if (v > b) return;
    // The positions must be copied before the sort, which groups by them. The first entry of the
    // range with the player's number decides; a player without one keeps his position.
    for (TSpieler& spieler : SaisonSpieler) {
        if (spieler.SpielerNummer == 0) continue;
        for (long long k = v; k <= b; ++k) {
            if (Kader[k].SpielerNummer == spieler.SpielerNummer) {
                if (spieler.Spielerposition != Kader[k].Spielerposition) {
                    spieler.Spielerposition = Kader[k].Spielerposition;
                }
                break;
            }
        }
    }
    SortiereSaisonSpieler('P');
    // Season players dropped by mode 'P' are no longer found here, so their squad entries go to
    // the end of the range.
    kaderInSpielerfolge(v, b);
}

void SortiereKaderNachName(int von, int bis) {
    const auto [v, b] = imKader(von, bis);
    if (v > b) return;
    SortiereSaisonSpieler('N');
    kaderInSpielerfolge(v, b);
}

void SortiereKaderNachSpielen(int von, int bis) {
    // 10 games with 2 goals come before 10 games with 1, and both before 9 games with 8 goals.
    sortiereKader(von, bis, [](const TKaderEintrag& a, const TKaderEintrag& b) {
        if (a.LigaZaehler.Spiele != b.LigaZaehler.Spiele) return a.LigaZaehler.Spiele > b.LigaZaehler.Spiele;
        return a.LigaZaehler.Tore > b.LigaZaehler.Tore;
    });
}

void SortiereKaderNachToren(int von, int bis) {
    // The keys change places here: 9 games with 8 goals now come before 10 games with 2.
    sortiereKader(von, bis, [](const TKaderEintrag& a, const TKaderEintrag& b) {
        if (a.LigaZaehler.Tore != b.LigaZaehler.Tore) return a.LigaZaehler.Tore > b.LigaZaehler.Tore;
        return a.LigaZaehler.Spiele > b.LigaZaehler.Spiele;
    });
}

void SortiereKaderNachGelbenKarten(int von, int bis) {
    sortiereKader(von, bis, [](const TKaderEintrag& a, const TKaderEintrag& b) {
        return a.LigaZaehler.GelbeKarten > b.LigaZaehler.GelbeKarten;
    });
}

void SortiereKaderNachGelbRotenKarten(int von, int bis) {
    sortiereKader(von, bis, [](const TKaderEintrag& a, const TKaderEintrag& b) {
        return a.LigaZaehler.GelbRoteKarten > b.LigaZaehler.GelbRoteKarten;
    });
}

void SortiereKaderNachRotenKarten(int von, int bis) {
    // Compares RoteKarten alone; yellow-red cards have their own counter and do not break ties.
    sortiereKader(von, bis, [](const TKaderEintrag& a, const TKaderEintrag& b) {
        return a.LigaZaehler.RoteKarten > b.LigaZaehler.RoteKarten;
    });
}
