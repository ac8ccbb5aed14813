#pragma once
// What the league history (LigaHistorie) and the club history (VereinsHistorie) share: the four
// kinds of figures, their sort choices and sort, the grand totals, the number cells, the values
// of the printout and chart rows, and the sums block and rows of the penalty and card text files.
// The number columns of a kind are counted from 0 here: spectators (total, average), penalties
// (all, converted, missed), cards (yellow, yellow-red, red), goals (goals, penalty goals, own goals).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "core/Auswahlsortierung.h"
#include "core/SeitenweiseAusgabe.h"
#include "history/LigaHistoryGrafik.h"

enum class HistorieArt { Zuschauer, Elfmeter, Karten, Tore };

namespace historie {

// What a history window of one kind shows besides its rows (a row type names its own as
// Zeile::Ansicht).
struct Ansicht {
    const char16_t* titel;         // the window caption
    const char16_t* ausgabeTitel;  // the caption of the output dialog
    const char16_t* warteText;     // "\r" for a line break
    const char16_t* leerText;      // no rows to show
    int hilfe;
    int grafikmodus;  // the history chart's mode
    char dateiart;    // the kind letter of the season files Saison Info looks a row's season up in
};

// The sort choices: seasons descending and ascending, then the kind's number columns.
QStringList Sortierungen(HistorieArt art);
// The grid's column titles: the season, then the kind's columns.
QStringList Spaltentitel(HistorieArt art);
// What a text file's title names as the order for number column k; "Saison" for any other k.
QString SortiertNach(HistorieArt art, int k);

// A number of a grid cell right-aligned by leading blanks for 1, 2, ... digits; from four digits
// with thousands dots where `punkte`.
QString Zahl(std::int64_t wert, std::initializer_list<int> leer, bool punkte = false);
// A count that shows as one blank when it is 0.
QString ZahlOderLeer(std::int64_t wert, std::initializer_list<int> leer);

// The value of number column k of a row; a k beyond the kind's columns gives its last.
template <HistorieArt A, typename Zeile>
std::int64_t Kennzahl(const Zeile& z, int k) {
    if constexpr (A == HistorieArt::Zuschauer) return k == 0 ? z.Zuschauer : z.Schnitt;
    else if constexpr (A == HistorieArt::Elfmeter) return k == 0 ? z.Elfmeter : k == 1 ? z.Verwandelt : z.Verschossen;
    else if constexpr (A == HistorieArt::Karten) return k == 0 ? z.Gelb : k == 1 ? z.GelbRot : z.Rot;
    else return k == 0 ? z.Tore : k == 1 ? z.Elfmetertore : z.Eigentore;
}

// Orders the rows by a sort item, the first number column being item `ersteKennzahl`: the item
// two before it orders the seasons descending, the one before it ascending, the others their
// column descending (cards: equal counts with the older season first; otherwise equal keys keep
// the selection sort's order).
template <HistorieArt A, typename Zeile>
void Sortiere(std::vector<Zeile>& zeilen, int item, int ersteKennzahl) {
    auswahlSortiere(zeilen, [item, ersteKennzahl](const Zeile& spaeter, const Zeile& bisher) {
        const std::string_view a = spaeter.Saison.sv();
        const std::string_view b = bisher.Saison.sv();
        if (item == ersteKennzahl - 2) return a > b;
        if (item == ersteKennzahl - 1) return a < b;
        const std::int64_t x = Kennzahl<A>(spaeter, item - ersteKennzahl);
        const std::int64_t y = Kennzahl<A>(bisher, item - ersteKennzahl);
        if constexpr (A == HistorieArt::Karten) return x > y || (x == y && a < b);
        return x > y;
    });
}

// The grand totals of the three number columns; none for spectators.
template <HistorieArt A, typename Zeile>
std::vector<std::int64_t> Gesamtwerte(const std::vector<Zeile>& zeilen) {
    if constexpr (A == HistorieArt::Zuschauer) {
        return {};
    } else {
        std::vector<std::int64_t> s(3, 0);
        for (const Zeile& z : zeilen) {
            for (int k = 0; k < 3; ++k) s[static_cast<std::size_t>(k)] += Kennzahl<A>(z, k);
        }
        return s;
    }
}

// Adds the counts of `summe` into the row `z` (penalties, cards, goals; a club's goals also the
// opponents' own goals) through `addiere(feld, wert)`.
template <HistorieArt A, typename Zeile, typename Addiere>
void AddiereKennzahlen(Zeile& z, const Zeile& summe, Addiere addiere) {
    static_assert(A != HistorieArt::Zuschauer);
    if constexpr (A == HistorieArt::Elfmeter) {
        addiere(z.Elfmeter, summe.Elfmeter);
        addiere(z.Verwandelt, summe.Verwandelt);
        addiere(z.Verschossen, summe.Verschossen);
    } else if constexpr (A == HistorieArt::Karten) {
        addiere(z.Gelb, summe.Gelb);
        addiere(z.GelbRot, summe.GelbRot);
        addiere(z.Rot, summe.Rot);
    } else {
        addiere(z.Tore, summe.Tore);
        addiere(z.Elfmetertore, summe.Elfmetertore);
        addiere(z.Freistosstore, summe.Freistosstore);
        addiere(z.Kopfballtore, summe.Kopfballtore);
        addiere(z.Eigentore, summe.Eigentore);
        if constexpr (requires { z.GegnerEigentore; }) addiere(z.GegnerEigentore, summe.GegnerEigentore);
    }
}

// The totals as the sum labels and the printouts show them.
QStringList SummenTexte(const std::vector<std::int64_t>& werte);

// The values of a printout row (penalties, cards, goals).
template <HistorieArt A, typename Zeile>
std::array<std::int64_t, 5> DruckWerte(const Zeile& z) {
    if constexpr (A == HistorieArt::Elfmeter) return {z.Elfmeter, z.Verwandelt, z.Verschossen, 0, 0};
    else if constexpr (A == HistorieArt::Karten) return {z.Gelb, z.GelbRot, z.Rot, 0, 0};
    else return {z.Tore, z.Elfmetertore, z.Freistosstore, z.Kopfballtore, z.Eigentore};
}

// The season and the values a chart row draws.
template <HistorieArt A, typename Zeile>
LigaHistoryQuellZeile GrafikWerte(const Zeile& z) {
    LigaHistoryQuellZeile g;
    g.Saison = z.Saison.q();
    if constexpr (A == HistorieArt::Zuschauer) {
        g.Wert1 = z.Zuschauer;
        g.Wert2 = z.Schnitt;
    } else if constexpr (A == HistorieArt::Elfmeter) {
        g.Wert1 = z.Verwandelt;
        g.Wert2 = z.Verschossen;
    } else {
        g.Wert1 = Kennzahl<A>(z, 0);
        g.Wert2 = Kennzahl<A>(z, 1);
        g.Wert3 = Kennzahl<A>(z, 2);
    }
    return g;
}

// The penalty and card text files: the sums block of the header from line `zeile` on (the
// totals' titles, the totals, a rule, and two lines further the column titles over a rule).
void SchreibeSummenKopf(HistorieArt art, SeitenweiseAusgabe& aus, int zeile, const QStringList& summen);

// The title of a text file: the view's title, ", sortiert nach " and what number column k
// orders by.
QString ExportTitel(const QString& titel, HistorieArt art, int k);

// The goal text files: the totals block of the header between a rule on line `oben` and one on
// line 9, from column `links` (the totals on line 8), and the column titles on line 11 over a
// rule.
void SchreibeToreKopf(SeitenweiseAusgabe& aus, int oben, int links, const QStringList& summen);
// The goal text files: the line of a row, its goals ending at column `toreEnde` (a club's row
// with the opponents' own goals in brackets ending at column 19) and its own goals at
// `eigentoreEnde`; a count of 0 stays blank, except the goals.
template <typename Zeile>
void SchreibeToreZeile(SeitenweiseAusgabe& aus, const Zeile& z, int toreEnde, int eigentoreEnde) {
    AusgabeZeile& zeile = aus.neueZeile();
    const auto wennGesetzt = [&zeile](int spalte, std::int64_t wert) {
        if (wert != 0) zeile.rechtsbuendig(spalte, QString::number(wert));
    };
    zeile.einfuegen(1, z.Saison);
    zeile.rechtsbuendig(toreEnde, QString::number(z.Tore));
    if constexpr (requires { z.GegnerEigentore; }) {
        if (z.GegnerEigentore != 0) zeile.rechtsbuendig(19, QStringLiteral("(%1)").arg(z.GegnerEigentore));
    }
    wennGesetzt(29, z.Elfmetertore);
    wennGesetzt(43, z.Freistosstore);
    wennGesetzt(57, z.Kopfballtore);
    wennGesetzt(eigentoreEnde, z.Eigentore);
}

// The penalty and card text files: the line of a row (a count of 0 stays blank, except the
// penalties' total).
template <HistorieArt A, typename Zeile>
void SchreibeZeile(SeitenweiseAusgabe& aus, const Zeile& z) {
    static_assert(A == HistorieArt::Elfmeter || A == HistorieArt::Karten);
    AusgabeZeile& zeile = aus.neueZeile();
    const auto wennGesetzt = [&zeile](int spalte, std::int64_t wert) {
        if (wert != 0) zeile.rechtsbuendig(spalte, QString::number(wert));
    };
    if constexpr (A == HistorieArt::Elfmeter) {
        zeile.einfuegen(6, z.Saison);
        zeile.rechtsbuendig(21, QString::number(z.Elfmeter));
        wennGesetzt(41, z.Verwandelt);
        wennGesetzt(63, z.Verschossen);
    } else {
        zeile.einfuegen(10, z.Saison);
        wennGesetzt(27, z.Gelb);
        wennGesetzt(44, z.GelbRot);
        wennGesetzt(60, z.Rot);
    }
}

}  // namespace historie
