/*
 * Lays a list out as pages of equal length in the shared buffer AusgabeZeilen, while the caller's
 * two functions write the header and entry texts straight into its lines. A first pass over the
 * pages places headers, entries and rules, then all lines are cut, and a second pass adds the page
 * numbers. Lines, pages and entries are counted from 1.
 */
#include "results/SeitenweiserExport.h"

#include <QString>
#include <algorithm>

#include "core/TextExport.h"

int SchreibeSeitenweise(const TSeitenLayout& layout, int anzahl, const std::function<void(AusgabeZeile&, int)>& kopf,
                        const std::function<void(AusgabeZeile&, int)>& eintrag) {
    // Header, entries, rule, page number and the blank line before the next page.
    const int seitenLaenge = layout.kopfZeilen + layout.eintraegeProSeite + 3;
    // Rounds up and gives an empty list one page: at 40 entries per page, 0 and 40 entries give 1
    // page and 41 give 2. eintraegeProSeite must not be 0.
    const int seiten = std::max(1, (anzahl + layout.eintraegeProSeite - 1) / layout.eintraegeProSeite);
    AusgabeZeilen.vorbereiten(seiten * seitenLaenge, layout.breite);
    for (int z = 1; z <= layout.kopfZeilen; ++z) kopf(AusgabeZeilen[z], z);

    const QString regel(layout.breite, u'_');
    int letzte = 0;
    for (int seite = 1; seite <= seiten; ++seite) {
        const int anfang = (seite - 1) * seitenLaenge;
        if (seite > 1) {
            for (int z = 1; z <= layout.kopfZeilen; ++z) AusgabeZeilen[anfang + z] = AusgabeZeilen[z];
        }
        const int erster = (seite - 1) * layout.eintraegeProSeite + 1;
        const int bis = std::min(anzahl, seite * layout.eintraegeProSeite);
        for (int e = erster; e <= bis; ++e) eintrag(AusgabeZeilen[anfang + layout.kopfZeilen + e - erster + 1], e);
        // The rule's place does not depend on the entries present, so a short last page is as long
        // as a full one.
        const int regelZeile = anfang + layout.kopfZeilen + layout.eintraegeProSeite + 1;
        AusgabeZeilen[regelZeile].setze(regel);
        letzte = regelZeile + 1;
    }
    AusgabeZeilen.kuerzen(layout.breite);
    // The page number is set after the cut, so that a number of two digits or more is kept whole.
    for (int seite = 1; seite <= seiten; ++seite) {
        const QString text = QStringLiteral("Seite %1").arg(seite);
        // This is the line right after the page's rule; the last line of the page stays blank.
        AusgabeZeilen[seite * seitenLaenge - 1].setze(
            QString(layout.seitenSpalte - 1, u' ') + text.leftJustified(layout.breite - layout.seitenSpalte + 1));
    }
    return letzte;
}
