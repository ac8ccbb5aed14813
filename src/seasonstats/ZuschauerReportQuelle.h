#pragma once
// What the printout of the spectators per club and of one club's spectators reads of its view:
// the header, the mode (1: the table of every club, 2: one club's matches), the sort text of
// the table, the club title and the four sums of one club, the four cells of each row as the
// view shows them, and the note on the promotion and relegation round.

#include <QString>
#include <QStringList>

class ZuschauerReportQuelle {
public:
    virtual ~ZuschauerReportQuelle() = default;

    virtual int Modus() const = 0;
    // League, " Saison " and season.
    virtual QString Kopfzeile() const = 0;
    // Mode 1: the sort text of the table; mode 2: empty.
    virtual QString SortierText() const { return {}; }
    // Mode 2: "Zuschauerstatistik für " and the club; the home and away averages and totals.
    virtual QString VereinsTitel() const { return {}; }
    virtual QStringList Summen() const { return {}; }
    // The round note when the view shows it; empty otherwise.
    virtual QString Hinweis() const = 0;
    virtual int Zeilenanzahl() const = 0;
    // The four grid cells of row k (1 to Zeilenanzahl) in the view's order.
    virtual QStringList Zellen(int k) const = 0;
};
