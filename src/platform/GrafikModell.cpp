/*
 * Derives from the stored points what drawing a chart needs: how many categories there are, which
 * of them fall on a page, their labels and how high each stack reaches. Results are computed anew
 * on each call, so they follow every change to the series. The paging rests on Punktanzahl, and
 * Maximum rests on Hoehe.
 */
#include "platform/GrafikModell.h"

#include <algorithm>

void ModellReihe::Hinzu(const QString& beschriftung, std::int64_t wert, const QColor& farbe) {
    Punkte.push_back({beschriftung, wert, farbe});
}

void ModellReihe::Leer(const QString& beschriftung) { Punkte.push_back({beschriftung, std::nullopt, {}}); }

QColor ModellReihe::FarbeVon(std::size_t i) const {
    if (i < Punkte.size() && Punkte[i].Farbe.isValid()) return Punkte[i].Farbe;
    return Farbe;
}

int GrafikModell::Punktanzahl() const {
    std::size_t n = 0;
    for (const ModellReihe& r : reihen_) {
        if (r.Aktiv) n = std::max(n, r.Punkte.size());
    }
    return static_cast<int>(n);
}

int GrafikModell::Seiten() const {
    const int n = Punktanzahl();
    if (PunkteProSeite <= 0 || n <= PunkteProSeite) return 1;
    // Rounds up: 70 points at 34 per page give 103 / 34 = 3 pages.
    return (n + PunkteProSeite - 1) / PunkteProSeite;
}

std::pair<int, int> GrafikModell::SeitenBereich(int seite) const {
    const int n = Punktanzahl();
    if (PunkteProSeite <= 0) return {0, n};
    // A page number out of range becomes the nearest page. Page 3 of those 70 points starts at 68
    // and holds 2.
    const int s = std::clamp(seite, 1, Seiten());
    const int von = (s - 1) * PunkteProSeite;
    return {von, std::clamp(n - von, 0, PunkteProSeite)};
}

QStringList GrafikModell::Beschriftungen() const {
    QStringList texte;
    const int n = Punktanzahl();
    for (int i = 0; i < n; ++i) {
        QString text;
        for (const ModellReihe& r : reihen_) {
            if (r.Aktiv && static_cast<std::size_t>(i) < r.Punkte.size()) {
                text = r.Punkte[static_cast<std::size_t>(i)].Beschriftung;
                break;
            }
        }
        texte << text;
    }
    return texte;
}

std::int64_t GrafikModell::Hoehe(int k, std::size_t i) const {
    std::int64_t hoehe = 0;
    // Walks down the stack: a 4 standing on a 5 gives 9. Negative values count as zero; an empty
    // point adds nothing, but the series beneath it still count. A GestapeltAuf of 0 ends the
    // walk, and the step limit ends a circle of series.
    for (int schritt = 0; schritt < AnzahlReihen && k >= 1 && k <= AnzahlReihen; ++schritt) {
        const ModellReihe& r = Reihe(k);
        if (i < r.Punkte.size() && r.Punkte[i].Wert) hoehe += std::max<std::int64_t>(*r.Punkte[i].Wert, 0);
        if (r.GestapeltAuf == k) break;
        k = r.GestapeltAuf;
    }
    return hoehe;
}

std::int64_t GrafikModell::Maximum() const {
    std::int64_t m = 0;
    for (int k = 1; k <= AnzahlReihen; ++k) {
        if (!Reihe(k).Aktiv) continue;
        for (std::size_t i = 0; i < Reihe(k).Punkte.size(); ++i) m = std::max(m, Hoehe(k, i));
    }
    return m;
}

// Colours, stacking, legends, titles and page size keep their values.
void GrafikModell::Leere() {
    for (ModellReihe& r : reihen_) {
        r.Aktiv = false;
        r.Punkte.clear();
    }
}
