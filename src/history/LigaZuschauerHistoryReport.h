#pragma once
// The spectator history report (TLigaZuschauerHistoryReport), A4 portrait, of the league's
// spectators season by season (mode 1) or of one club's (mode 2). On every page the league
// text of the view with the title of its sort order and a rule; in mode 2 the club
// ("Zuschauerstatistik für " and the club); the framed column captions; one line per row with
// the season, the spectators and the average, both with grouping dots; "Seite n" at the foot.
// In mode 2 a row names its league where the league changes and again at the first row of
// every page; mode 1 has no league column and stands further left.
//
//     TLigaZuschauerHistoryReport bericht(quelle);
//     bericht.SetzeModus(TLigaZuschauerHistoryReport::ModusVerein);
//     bericht.SetzeZeilenanzahl(quelle.Zeilenanzahl());
//     bericht.Erstelle()->drucke(auftrag);

#include <QString>
#include <cstdint>
#include <memory>

#include "seasonstats/StatistikQuelle.h"

namespace report {
class Report;
}

// One row: a season of a league and its spectators.
struct ZuschauerHistoryZeile {
    QString Liga;   // mode 2
    QString Saison;
    std::int64_t Zuschauer = 0;
    std::int64_t Schnitt = 0;

    bool operator==(const ZuschauerHistoryZeile&) const = default;
};

// What the report reads of the view that prints it: the league text (Kopfzeile, the view's
// LabelLiga), the chosen sort item (from 0) and the rows; in mode 2 also the club.
class ZuschauerHistoryQuelle : public StatistikQuelle<ZuschauerHistoryZeile> {
public:
    virtual QString Verein() const { return {}; }
};

class TLigaZuschauerHistoryReport {
public:
    static constexpr std::uint8_t ModusLiga = 1;
    static constexpr std::uint8_t ModusVerein = 2;

    explicit TLigaZuschauerHistoryReport(const ZuschauerHistoryQuelle& quelle) : quelle_(quelle) {}

    // 1 or 2; any other value leaves the mode as it was.
    void SetzeModus(std::uint8_t modus);
    std::uint8_t Modus() const { return modus_; }
    void SetzeZeilenanzahl(int zeilen);
    int Zeilenanzahl() const { return zeilen_; }

    // The title under the league text for the sort item `item` (from 0).
    static QString SortTitel(int item);

    // The report for the mode and rows set; it reads the source while it is laid out, so the
    // source must outlive it.
    std::unique_ptr<report::Report> Erstelle() const;

private:
    const ZuschauerHistoryQuelle& quelle_;
    std::uint8_t modus_ = 0;
    int zeilen_ = 0;
};
