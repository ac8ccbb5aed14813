#pragma once
// The spectators of every matchday of the open season, from the matchday statistics records
// (letter S) the match-detail upkeep keeps, with their total. For the split season 1991/92 the
// promotion and relegation rounds follow the group's matchdays as matchdays 23 to 32, each the
// sum of both rounds' spectators of that round matchday. The logic of the window
// TSaisonZuschauerUeberblick: rows, cell texts, the text file and the page count; it is also
// the source its printout reads.

#include <QString>
#include <cstdint>
#include <vector>

#include "seasonstats/ListenSaisons.h"
#include "seasonstats/StatistikQuelle.h"

// One row: a matchday and its spectators.
struct TSpieltagZuschauerZeile {
    std::uint8_t Spieltag = 0;    // 23 to 32 for a round matchday; 0 for a round slot no matchday reached
    std::int64_t Zuschauer = 0;   // a round row sums both rounds
    std::uint8_t Runde = 0;       // 1: a matchday of the promotion or relegation round

    bool operator==(const TSpieltagZuschauerZeile&) const = default;
};

class SaisonZuschauerUeberblick : public StatistikQuelle<TSpieltagZuschauerZeile> {
public:
    // Rows on a printed page; the page count the output dialog offers.
    static constexpr int ZeilenJeSeite = 39;

    // The note above the rows of a split season, followed by " ", the header league and ".".
    static QString RundenFormText();
    // The text of the information label when nothing was found.
    static QString KeineStatistikText();

    // The league the header names: for a promotion or relegation round (RundenStammExt set)
    // its base league, else the current league.
    static QString KopfLiga();

    // Computes the rows afresh for the open season (SaisonDaten) and the current league
    // (LigaControl): the season's statistics files of the league family are sought in the
    // league's data directory, each entry's season is loaded into the season in memory, and
    // its records are looked up. The caller holds the league context pushed. A missing file or
    // record counts as empty; IoFehler of an unreadable file reaches the caller.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    const std::vector<TSpieltagZuschauerZeile>& Zeilen() const { return zeilen_; }
    // The sum of the rows' spectators.
    std::int64_t Gesamt() const { return gesamt_; }
    // Whether anything is shown: the total is not 0 (rows of 0 spectators alone count as none).
    bool Gefunden() const { return gesamt_ != 0; }
    // Whether the rounds of the split season were appended.
    bool RundenAngehaengt() const { return !rundenText_.isEmpty(); }

    // The header of the view: the header league, " Saison ", the season.
    QString Ueberschrift() const { return ueberschrift_; }
    // The text of the total label: "Gesamt Zuschauerzahl : " and the total with grouping dots.
    QString GesamtText() const;

    // The grid cells of a row: the matchday followed by "." and the spectators, padded with
    // leading blanks by their number of digits.
    static QString SpieltagZelle(const TSpieltagZuschauerZeile& zeile);
    static QString ZuschauerZelle(std::int64_t zuschauer);
    // A number of spectators with a "." between groups of three digits.
    static QString ZuschauerText(std::int64_t zuschauer);

    // The pages of the printout.
    int Seitenanzahl() const;

    // Fills AusgabeZeilen with the text file: 80 columns, pages of 60 lines, the header lines
    // repeated on a further page; returns the number of lines to write.
    int SchreibeTextExport() const;

    // The printout's source.
    QString Kopfzeile() const override { return druckKopf_; }
    QStringList Summen() const override { return {GesamtText()}; }
    QString Hinweis() const override { return rundenText_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TSpieltagZuschauerZeile& HoleZeile(int k) const override;

private:
    std::vector<TSpieltagZuschauerZeile> zeilen_;
    std::int64_t gesamt_ = 0;
    QString ueberschrift_;
    QString druckKopf_;
    QString rundenText_;
};
