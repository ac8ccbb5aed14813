#pragma once
// The referee list: the head records of the current league's referee file with their career
// counters, in the referee view or the assistant view, filtered by status and sorted in one of
// six orders; the grid's cell texts, the report's rows and the text export. The window
// "Schiedsrichter Datenbank" shows what this computes.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TSchiedsrichter.h"

enum class SchiriAnsicht { Schiedsrichter, Assistenten };
enum class SchiriStatusFilter { Alle, Aktive, Inaktive };
enum class SchiriSortierung { Name, Einsatz, GelbeKarten, GelbRoteKarten, RoteKarten, Elfmeter };

inline constexpr int SchiriSpalten = 12;

// One printed row: each text as the report prints it.
struct TSchiriReportZeile {
    QString LfdNr;
    QString Name;
    QString Datum;
    QString Wohnort;
    QString Einsatz;
    QString AEinsatz;
    QString VierterOff;
    QString GK;
    QString GRK;
    QString RK;
    QString Elfmeter;
    QString Zwischen;
};

// Sorts elements 1 to n (element 0 stays) with the program's selection sort: by name
// (SortiereSchiedsrichterNachName), or by a counter of the view, largest first, equal counts by
// the stored name byte by byte.
void SortiereSchiedsrichter(std::span<TSchiedsrichter> liste, std::size_t n, SchiriSortierung sortierung,
                            SchiriAnsicht ansicht);

class SchiedsrichterDatenbank {
public:
    // Reads the head records that are not deleted from the referee file, in file order, and
    // completes their picture names from the picture stores. A missing file is an empty list.
    // IoFehler passes through; the list is then empty.
    void Lade();

    // The card and penalty sorts exist in the referee view only.
    static bool SortierungMoeglich(SchiriAnsicht ansicht, SchiriSortierung sortierung);

    // Builds the shown list: the loaded referees of the view (function S or B, or L or B) that
    // pass the status filter, in loaded order, then sorted. A sort the view does not offer
    // becomes the name sort; the sort used is returned.
    SchiriSortierung Zeige(SchiriAnsicht ansicht, SchiriStatusFilter status, SchiriSortierung sortierung);

    // Sorts the shown list as it stands (the selection sort leaves equal rows where the order
    // before put them); a sort the view does not offer becomes the name sort.
    SchiriSortierung Sortiere(SchiriSortierung sortierung);

    SchiriAnsicht Ansicht() const { return ansicht_; }
    SchiriSortierung Sortierung() const { return sortierung_; }

    int GeladeneAnzahl() const { return geladen_; }
    // The shown referees, rows 1 to Anzahl().
    int Anzahl() const { return static_cast<int>(gezeigt_.size()) - 1; }
    const TSchiedsrichter& Satz(int r) const;

    // The twelve cell texts of row r (from 1).
    QStringList Zellen(int r) const;
    // The headings of the grid (the counter columns show pictures instead).
    static QStringList Ueberschriften();

    // "Schiedsrichterstatistik sortiert nach Namen" and so on, for the view and the sort.
    QString Titel() const;
    // The text shown instead of an empty grid.
    QString LeerText() const;

    TSchiriReportZeile ReportZeile(int r) const;

    // Fills AusgabeZeilen with the text export of the shown list under the league name `liga`;
    // returns the number of lines to write.
    int Exportiere(const QString& liga) const;

    static QString WohnortText(const TSchiedsrichter& s);
    static QString ZwischenText(const TSchiedsrichter& s);

private:
    std::vector<TSchiedsrichter> geladeneListe_{1};  // element 0 the query slot
    int geladen_ = 0;
    std::vector<TSchiedsrichter> gezeigt_{1};  // element 0 unused
    SchiriAnsicht ansicht_ = SchiriAnsicht::Schiedsrichter;
    SchiriSortierung sortierung_ = SchiriSortierung::Name;
};
