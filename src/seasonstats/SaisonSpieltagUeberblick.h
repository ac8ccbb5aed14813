#pragma once
// The cards, the penalties and the goals (with penalty, free-kick, header and own goals) of
// every matchday of the open season, with their totals: the logic of the windows
// TSaisonKartenUeberblick, TSaisonElfmeterUeberblick and TSaisonToreUeberblick. One
// computation serves the three kinds; the row record chooses the kind:
//
//     SaisonKartenUeberblick karten;
//     karten.BerechneStatistik();           // the league context pushed by the caller
//     karten.Sortiere(1);                   // "Gelbe Karten"
//     for (const TSpieltagKartenZeile& z : karten.Zeilen()) ...
//
// The values of a matchday come from its matchday statistics record (letter S; the first one
// of the matchday, 0 without one): yellow cards (the low 8 bits of the record's count),
// yellow-red and red cards; penalties as converted (the penalty goals) plus missed; penalty,
// free-kick, header and own goals. The goals of a matchday are those of its played matches
// (status 1) in the season's matchdays. Cards and penalties list the matchdays 1 to the
// current one and then every later matchday that has a record (a match brought forward);
// goals list only the matchdays 1 to the current one. For the split season 1991/92 the
// promotion and relegation rounds follow as matchdays 23 to 32, each the sum of both rounds'
// values of that round matchday, with a note naming the base league.
//
// Each view is also the source its printout reads (HistoryReportQuelle, mode 1).

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "seasonstats/HistoryReportQuelle.h"
#include "seasonstats/ListenSaisons.h"

// The rows. Counts are unsigned; they are kept in 16 bits so that a round row, the sum of
// both rounds, and the penalties, converted plus missed, never wrap.
struct TSpieltagKartenZeile {
    std::uint8_t Spieltag = 0;  // 23 to 32 for a round matchday; 0 for a round slot no matchday reached
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint8_t Runde = 0;     // 1: a matchday of the promotion or relegation round

    bool operator==(const TSpieltagKartenZeile&) const = default;
};

struct TSpieltagElfmeterZeile {
    std::uint8_t Spieltag = 0;
    std::uint16_t Elfmeter = 0;     // converted + missed
    std::uint16_t Verwandelt = 0;
    std::uint16_t Verschossen = 0;
    std::uint8_t Runde = 0;

    bool operator==(const TSpieltagElfmeterZeile&) const = default;
};

struct TSpieltagToreZeile {
    std::uint8_t Spieltag = 0;
    std::uint8_t Runde = 0;
    std::uint16_t Tore = 0;
    std::uint16_t Elfmetertore = 0;
    std::uint16_t Freistosstore = 0;
    std::uint16_t Kopfballtore = 0;
    std::uint16_t Eigentore = 0;

    bool operator==(const TSpieltagToreZeile&) const = default;
};

// What the three views share; the windows work on this.
class SaisonSpieltagUeberblick : public HistoryReportQuelle {
public:
    // Computes the rows afresh for the open season (SaisonDaten) and the current league
    // (LigaControl), as the spectators per matchday do: the season's statistics files of the
    // league family in the league's data directory, each entry's season loaded into the season
    // in memory. The chosen sort item is applied again. The caller holds the league context
    // pushed. A missing file or record counts as empty; IoFehler of an unreadable file reaches
    // the caller.
    virtual void BerechneStatistik(const Fortschritt& fortschritt = {}) = 0;

    // Sorts the kept rows by the sort item (0 to 3, as the view offers them) and keeps the
    // item for later computations; an item outside them sorts by matchday.
    virtual void Sortiere(int item) = 0;
    int Sortierung() const override { return sortierung_; }

    // The grid: captions of the value columns, the cells of row k (1 to Zeilenanzahl()).
    virtual QStringList ZeilenZellen(int k) const = 0;
    // The matchday cell: the matchday, six blanks before one digit or four before more, ".".
    static QString SpieltagZelle(int spieltag);

    // The sums of the value columns, in the order of the columns.
    virtual std::vector<std::int64_t> SummenWerte() const = 0;
    // As plain numbers, for the total labels.
    QStringList Summen() const override;
    // Whether rows are shown: cards when any sum is not 0, penalties and goals when the first.
    virtual bool Gefunden() const = 0;
    // The text of the information label when nothing is shown.
    virtual QString KeineDatenText() const = 0;

    // The header: the league (the base league of a round), " Saison ", the season.
    QString Kopfzeile() const override { return ueberschrift_; }
    // The note on the rounds of the split season; empty when none were appended.
    QString Hinweis() const override { return rundenText_; }
    bool RundenAngehaengt() const { return !rundenText_.isEmpty(); }
    // The sort title of the chosen item; empty for the matchday.
    virtual QString SortTitel() const = 0;

    // Fills AusgabeZeilen with the text file: 80 columns, pages of 60 lines with the rule and
    // "Seite n" at the foot, the header lines repeated on a further page; returns the number
    // of lines to write.
    virtual int SchreibeTextExport() const = 0;

    int Zeilenanzahl() const override { return static_cast<int>(druckZeilen_.size()); }
    const HistoryReportZeile& HoleZeile(int k) const override;

protected:
    int sortierung_ = 0;
    QString ueberschrift_;
    QString rundenText_;
    std::vector<HistoryReportZeile> druckZeilen_;  // the rows as the printout reads them, in their order
};

// One of the three kinds, by its row record.
template <typename Zeile>
class SpieltagUeberblick : public SaisonSpieltagUeberblick {
public:
    void BerechneStatistik(const Fortschritt& fortschritt = {}) override;
    void Sortiere(int item) override;

    const std::vector<Zeile>& Zeilen() const { return zeilen_; }

    QStringList ZeilenZellen(int k) const override;
    std::vector<std::int64_t> SummenWerte() const override;
    bool Gefunden() const override;
    QString KeineDatenText() const override;
    QString SortTitel() const override;
    int SchreibeTextExport() const override;

private:
    void NimmAuf();

    std::vector<Zeile> zeilen_;
};

using SaisonKartenUeberblick = SpieltagUeberblick<TSpieltagKartenZeile>;
using SaisonElfmeterUeberblick = SpieltagUeberblick<TSpieltagElfmeterZeile>;
using SaisonToreUeberblick = SpieltagUeberblick<TSpieltagToreZeile>;

extern template class SpieltagUeberblick<TSpieltagKartenZeile>;
extern template class SpieltagUeberblick<TSpieltagElfmeterZeile>;
extern template class SpieltagUeberblick<TSpieltagToreZeile>;
