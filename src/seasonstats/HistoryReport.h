#pragma once
// The common part of the penalty, card and goal reports: A4 portrait, printed by three kinds of
// view, each in its mode (per matchday of a season 1, league history 2, club history 3). On
// every page the header text of the view with the title of its sort order and a rule; in mode
// 1, while the view shows it, the note on the rounds of the split season; in mode 3 the club
// ("Elfmeterstatistik für " and the like); then the report's own bands (the total boxes on the
// first page, the column captions on every page, one line per row) and the footer with
// "Seite n". Every page of the report is printed (no page range).
//
//     TLigaKartenHistoryReport bericht(quelle);            // the view's source
//     bericht.SetzeModus(TLigaKartenHistoryReport::ModusSaison);
//     bericht.SetzeZeilenanzahl(quelle.Zeilenanzahl());
//     std::unique_ptr<report::Report> r = bericht.Erstelle();
//     r->drucke(auftrag);

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "seasonstats/HistoryReportQuelle.h"

namespace report {
class Band;
class Report;
}  // namespace report

class HistoryReport {
public:
    // The modes, by the view that prints.
    static constexpr std::uint8_t ModusSaison = 1;  // per matchday of a season
    static constexpr std::uint8_t ModusLiga = 2;    // league history
    static constexpr std::uint8_t ModusVerein = 3;  // club history

    explicit HistoryReport(const HistoryReportQuelle& quelle) : quelle_(quelle) {}
    virtual ~HistoryReport() = default;
    HistoryReport(const HistoryReport&) = delete;
    HistoryReport& operator=(const HistoryReport&) = delete;

    // 1, 2 or 3; any other value leaves the mode as it was (0 at creation: only the header,
    // the rows and the footer print).
    void SetzeModus(std::uint8_t modus);
    std::uint8_t Modus() const { return modus_; }
    // The rows to print (the view's row count).
    void SetzeZeilenanzahl(int zeilen);
    int Zeilenanzahl() const { return zeilen_; }

    // The title under the header for the sort item `item` (from 0) of the view of `modus`;
    // empty where the item has none.
    QString SortTitel(std::uint8_t modus, int item) const;

    // The report for the mode and rows set. It reads the source while it is laid out: the
    // source must outlive it.
    std::unique_ptr<report::Report> Erstelle() const;

protected:
    // Sort titles: mode 1 items 1 to 3, modes 2 and 3 items 1 to 4 (item 0 as item 1).
    struct Titel {
        std::array<QString, 3> saison;
        std::array<QString, 4> liga;
        std::array<QString, 4> verein;
    };
    virtual const Titel& Titeltabelle() const = 0;
    // The text before the club in mode 3 ("Kartenstatistik für ").
    virtual QString VereinsVortext() const = 0;
    // The report's own bands between the header bands and the footer. Their handlers read the
    // source and the mode and row count as set, never this object, which may be gone by then.
    virtual void BaueKoerper(report::Report& bericht) const = 0;
    // The footer: a rule and "Seite n".
    virtual void BaueFuss(report::Report& bericht) const;

    // The first column of a row: mode 1 the matchday after `einstellig` blanks (1 to 9) or
    // `zweistellig` (from 10) and followed by "."; the other modes the season.
    static QString ZeilenText(std::uint8_t modus, const HistoryReportZeile& zeile, int einstellig, int zweistellig);
    // A count as the rows print it: empty for 0.
    static QString Anzahl(std::int64_t wert);
    // Into `band`: a framed box from `links` to `rechts` of one column per caption, each with
    // the text of the view's total label below it (the totals in their order); with
    // `mitTitel` the caption of the league view's totals box stands above them.
    void BaueSummenKasten(report::Band& band, double links, double rechts, const QStringList& beschriftungen,
                          bool mitTitel) const;

    const HistoryReportQuelle& quelle_;
    std::uint8_t modus_ = 0;
    int zeilen_ = 0;
};
