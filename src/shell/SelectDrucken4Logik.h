#pragma once
// The range check and page count of the chart print over several seasons: the two season
// boxes must not run against the sort order, and the page count follows from the number of
// seasons between them.

#include <QString>

class TSelectDrucken4Logik {
public:
    // Sort modes.
    static constexpr int Absteigend = 1;
    static constexpr int Aufsteigend = 2;

    struct Bereich {
        int ab;            // list position of "ab Saison"
        int bis;           // list position of "bis Saison"
        QString sortText;  // "absteigend sortiert", "aufsteigend sortiert" or the text before
        int seiten;
        bool piep;  // the range was refused and the changed box set back
    };

    // After a change of the "ab" box (`abGeaendert`) or the "bis" box to the positions `ab`
    // and `bis`: a range against the sort order sets the changed box to the other box's
    // position. Equal positions keep the sort text.
    static Bereich Pruefe(int sortModus, int ab, int bis, bool abGeaendert, const QString& sortText,
                          int saisonsProSeite);

    // differenz / saisonsProSeite + 0.5 rounded to the nearest whole number, halves to the
    // even neighbour; at least 1.
    static int Seitenanzahl(int differenz, int saisonsProSeite);
};
