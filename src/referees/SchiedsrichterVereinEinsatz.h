#pragma once
// Which referees officiated how many matches of one club as main referee, without the window:
// the scan over every league of the open league's kind that keeps its own club and person
// files (one league family per step, so that a window runs it from its event loop), one row per
// referee and referee file, the scope filter, the three orders, the grid's cells with one
// running number per label, the report's rows and the paged text file. The window
// "Schiedsrichter Einsätze pro Verein" shows it.
//
//     SchiedsrichterVereinEinsatz e;          // with the open league current
//     e.SetzeVerein(listenText);
//     e.ErmittleEinsaetze();                 // or StarteScan / ScanSchritt until ScanFertig
//     e.Filtere(alleLigen);
//     e.Sortiere(VereinEinsatzSortierung::Spiele);

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/PString.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterVereinsScan.h"

// One referee of one referee file.
struct TVereinEinsatzZeile {
    std::uint8_t EigeneDatei = 0;  // 1: the referee file the open league uses
    PString<3> StammExt{};
    PString<40> LigaName{};
    std::uint16_t Spiele = 0;
    TSchiedsrichter Schiedsrichter{};  // an empty record but its number when none carries it
};

enum class VereinEinsatzSortierung { Name, Spiele, Liga };

class SchiedsrichterVereinEinsatz : public SchiedsrichterVereinsScan {
public:
    // The chosen club from its list text: the name before any "(" and its number in the current
    // club file.
    void SetzeVerein(const QString& listenText);
    const QString& VereinsName() const { return vereinsName_; }
    std::uint16_t VereinsNummer() const { return vereinsNummer_; }

    // The whole scan at once (ErmittleEinsaetze): the collected rows, the context given back.
    void ErmittleEinsaetze();

    // The rows of the league family of the current context (ZaehleEinsaetze): every match with
    // status 1 or 2 of the club up to the current matchday of each season with match details,
    // counted per main referee; then the names from the family's referee file.
    void ZaehleEinsaetze(std::uint16_t verein);

    const std::vector<TVereinEinsatzZeile>& Gesammelt() const { return gesammelt_; }
    // Rows collected before, in place of a scan.
    void SetzeGesammelt(std::vector<TVereinEinsatzZeile> zeilen) { gesammelt_ = std::move(zeilen); }

    // The shown rows from the collected rows: only the open league's referee file, or all.
    void Filtere(bool alleLigen);
    void Sortiere(VereinEinsatzSortierung sortierung);
    int Anzahl() const { return static_cast<int>(zeilen_.size()); }
    // Shown row n (from 1).
    const TVereinEinsatzZeile& HoleZeile(int n) const { return zeilen_.at(static_cast<std::size_t>(n - 1)); }

    // "Dr. " for a doctor and the name with first name at "99999999".
    static QString Bezeichnung(const TSchiedsrichter& s);
    // The running number of every shown row's label: 0 where the label repeats the previous
    // row's, else the next number.
    std::vector<int> LaufendeNummern() const;
    static QStringList Ueberschriften();
    // The four cells of every shown row.
    std::vector<QStringList> Zellen() const;

    // The texts of the first two export lines and the report's heading.
    QString KopfText(bool alleLigen) const;
    static QString SortierText(VereinEinsatzSortierung sortierung);
    QString VereinsZeile(const QString& listenText) const;

    // Fills AusgabeZeilen with the text file; returns the number of lines to write.
    int Exportiere(bool alleLigen, VereinEinsatzSortierung sortierung, const QString& listenText) const;

private:
    void leereZeilen() override;
    void inLiga(const TLiga& liga) override;

    QString vereinsName_;
    std::uint16_t vereinsNummer_ = 0;
    std::vector<TVereinEinsatzZeile> gesammelt_;
    std::vector<TVereinEinsatzZeile> zeilen_;
};
