#pragma once
// What a statistics view's printout reads of the view: the header text, the chosen sort item,
// the total texts, a note shown above the rows, and the rows in the order the view shows them.
// A report is built from a source, never from a window, so that the report of a view can be
// laid out and checked without one (the view's logic class is its source).

#include <QString>
#include <QStringList>
#include <vector>

template <typename Zeile>
class StatistikQuelle {
public:
    virtual ~StatistikQuelle() = default;

    // The header line of the printout: the league and the season.
    virtual QString Kopfzeile() const = 0;
    // The item chosen in the view's sort choice (from 0); -1 for a view without one.
    virtual int Sortierung() const { return -1; }
    // The texts of the view's total labels, in the order the view shows them.
    virtual QStringList Summen() const { return {}; }
    // A note the view shows above its rows; empty when it shows none.
    virtual QString Hinweis() const { return {}; }
    // The rows, 1 to Zeilenanzahl(), in the order the view shows them.
    virtual int Zeilenanzahl() const = 0;
    virtual const Zeile& HoleZeile(int k) const = 0;
};

// Row k (1 to the number of rows) of a view's rows; an empty row for any other k.
template <typename Zeile>
const Zeile& ZeileOderLeer(const std::vector<Zeile>& zeilen, int k) {
    static const Zeile leer{};
    if (k < 1 || k > static_cast<int>(zeilen.size())) return leer;
    return zeilen[static_cast<std::size_t>(k - 1)];
}
