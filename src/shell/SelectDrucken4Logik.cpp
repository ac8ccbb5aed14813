/*
 * Checks a pair of list positions against the sort order, corrects the one just changed and
 * derives the number of pages from the distance.
 */
#include "shell/SelectDrucken4Logik.h"

#include <algorithm>

TSelectDrucken4Logik::Bereich TSelectDrucken4Logik::Pruefe(int sortModus, int ab, int bis, bool abGeaendert,
                                                           const QString& sortText, int saisonsProSeite) {
    Bereich b{ab, bis, sortText, 1, false};
    // Stays 0 for equal positions and for a refused range, which both end up as one page.
    int differenz = 0;
    const bool gegenDieOrdnung = (sortModus == Absteigend && ab < bis) || (sortModus == Aufsteigend && bis < ab);
    if (gegenDieOrdnung) {
        // Descending with ab 2 and bis 5 is refused: ab becomes 5 if it was changed, otherwise bis
        // becomes 2.
        if (abGeaendert)
            b.ab = bis;
        else
            b.bis = ab;
        b.piep = true;
    } else if (sortModus == Absteigend && bis < ab) {
        b.sortText = QStringLiteral("absteigend sortiert");
        differenz = ab - bis;
    } else if (sortModus == Aufsteigend && ab < bis) {
        b.sortText = QStringLiteral("aufsteigend sortiert");
        differenz = bis - ab;
    }
    b.seiten = Seitenanzahl(differenz, saisonsProSeite);
    return b;
}

int TSelectDrucken4Logik::Seitenanzahl(int differenz, int saisonsProSeite) {
    if (saisonsProSeite < 1 || differenz < 0) return 1;
    // q + r/p + 0.5 lies strictly between two whole numbers unless r is 0; then it is
    // q + 0.5 and goes to the even one of q and q + 1.
    const int q = differenz / saisonsProSeite;
    const int r = differenz % saisonsProSeite;
    // With 4 seasons per page, a difference of 10 gives 3 pages, 8 gives 2 (from 2.5) and 12 gives
    // 4 (from 3.5).
    const int gerundet = r != 0 ? q + 1 : (q % 2 == 0 ? q : q + 1);
    // A difference of 0 rounds to 0 and is raised to one page.
    return std::max(gerundet, 1);
}
