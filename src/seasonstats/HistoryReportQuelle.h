#pragma once
// What the penalty, card and goal reports (TLigaElfmeterHistoryReport, TLigaKartenHistoryReport,
// TLigaToreHistoryReport) read of the view that prints them. Three kinds of view print them,
// each in its mode: the per-matchday views of a season (mode 1), the league history views
// (mode 2) and the club history views (mode 3). Beyond the statistics source (header text,
// chosen sort item, total label texts, the round note, the rows) a view gives what only its
// mode prints; the rest stays empty.
//
//     class LigaKartenHistorie : public HistoryReportQuelle {
//         QString Kopfzeile() const override { return ligaText_; }                // LabelLiga
//         int Sortierung() const override { return sortierung_; }                 // RadioGroup1
//         QStringList Summen() const override { return {gelb, gelbRot, rot}; }
//         int Zeilenanzahl() const override { return n; }
//         const HistoryReportZeile& HoleZeile(int k) const override { ... }       // season, counts
//     };

#include <QString>
#include <array>
#include <cstdint>

#include "seasonstats/StatistikQuelle.h"

// One row of the reports: a matchday (mode 1) or a season (modes 2 and 3) and its counts.
struct HistoryReportZeile {
    int Spieltag = 0;    // mode 1
    QString Saison;      // modes 2 and 3
    // The counts in the order of the report's columns: penalties (all, converted, missed),
    // cards (yellow, yellow-red, red), goals (goals, penalty goals, free-kick goals, header
    // goals, own goals).
    std::array<std::int64_t, 5> Werte{};
    std::int64_t AndereEigentore = 0;  // goals, mode 3: own goals other clubs scored for the club

    bool operator==(const HistoryReportZeile&) const = default;
};

class HistoryReportQuelle : public StatistikQuelle<HistoryReportZeile> {
public:
    // Kopfzeile: mode 1 the season view's header (Label1), modes 2 and 3 the history view's
    // league text (LabelLiga). Sortierung: the item chosen in "Sortiert nach..." (from 0).
    // Summen: the texts of the total labels (penalties: all, converted, missed; cards: yellow,
    // yellow-red, red; goals: goals, penalty goals, free-kick goals, header goals and own goals
    // in mode 1, goals, penalty goals and own goals in modes 2 and 3). Hinweis: mode 1, the
    // note on the rounds of the split season while the view shows it.

    // Mode 2: the caption of the league view's totals box (penalties, goals).
    virtual QString GesamtTitel() const { return {}; }
    // Mode 3: the club the club view shows.
    virtual QString Verein() const { return {}; }
    // Goals, mode 3: the club view's note on the own goals of other clubs while it shows it.
    virtual QString EigentoreHinweis() const { return {}; }
};
