#pragma once
// What the squad view shows of one club of the open season: the club's range of the squad Kader
// (sorted by club, so one contiguous range), one row per entry joined with its player record by
// player number, the totals, the share of foreign players, the average age of the active
// players, eight sort orders (the automatic one until the user picks one), the cell texts, the
// removal of an entry and the text export. It works on Kader and SaisonSpieler of the season in
// memory: after Aktualisiere, SaisonSpieler holds exactly the club's players.

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/TKaderEintrag.h"
#include "core/TSpieler.h"

// One grid row: the squad entry's player and, when his record was found, the record. A row
// without record shows its counters and the text of KeinDatensatzText in the name column.
struct TKaderZeile {
    std::uint16_t SpielerNummer = 0;
    bool Gefunden = false;
    TSpieler Spieler{};
    char Position = ' ';  // the squad entry's position
};

// The club's totals over its whole range, leaving players included (16-bit sums).
struct TKaderSummen {
    std::uint16_t Spiele = 0;
    std::uint16_t Tore = 0;
    std::uint16_t Eigentore = 0;
    std::uint16_t Elfmetertore = 0;
    std::uint16_t VerschosseneElfmeter = 0;
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
};

class SpielerkaderAnzeige {
public:
    // The sort orders, in the order of the window's radio items.
    enum Sortierart { Rueckennummer, Name, Position, Spiele, Tore, GelbeKarten, GelbRoteKarten, RoteKarten };
    static constexpr int AnzahlSortierungen = 8;
    static constexpr int AnzahlSpalten = 14;

    // `heute` gives today's date for the average age of a season without results.
    explicit SpielerkaderAnzeige(std::function<QDate()> heute = &QDate::currentDate);

    // Rebuilds everything for `verein` from Kader. Answers the information to show when the club
    // has no squad ("Kein Spielerkader für die ausgewählte Mannschaft gefunden." or "Für die
    // ausgewählte Mannschaft ist kein \rSpielerkader vorhanden."), else an empty text.
    QString Aktualisiere(std::uint16_t verein);

    // The user picks a sort order: it holds from now on, the automatic choice never again.
    void WaehleSortierung(int art);
    // Sorts the range by the current order and joins the rows again.
    void Sortiere();
    int Sortierung() const { return sortierung_; }
    bool SortierungGewaehlt() const { return gewaehlt_; }

    std::uint16_t VereinsNummer() const { return verein_; }
    // 1-based indices into Kader of the club's range; 0 and 0 when it has none.
    int ErsterEintrag() const { return erster_; }
    int LetzterEintrag() const { return letzter_; }
    int Zeilenanzahl() const { return static_cast<int>(zeilen_.size()); }

    // Row r (1-based); row 0 (empty) outside 1..Zeilenanzahl.
    TKaderZeile HoleZeile(int r) const;
    // The squad entry of row r; an empty entry outside the rows.
    TKaderEintrag Eintrag(int r) const;
    // The display name of a row: the player's name as at the end of time (a later name applies),
    // or KeinDatensatzText.
    static QString AnzeigeName(const TKaderZeile& zeile);
    static QString KeinDatensatzText();

    static QStringList Spaltentitel();
    // The fourteen cell texts of row r (column 3, the flag, has none).
    QStringList Zellen(int r) const;

    TKaderSummen Summen() const { return summen_; }
    double AuslaenderAnteil() const { return auslaenderAnteil_; }
    // The share with one decimal place in the locale's notation and " %".
    QString AuslaenderText() const;
    // "Im Spielerkader befinden sich " + n + " Spieler. ", n counting the entries not on loan,
    // transferred or without contract.
    QString Ueberschrift() const;
    // "n Jahre", ", 1 Monat" or ", m Monate" when months are not 0; empty when no active player
    // has a birth date, there is no reference date or the average is below a year.
    QString Durchschnittsalter() const;

    // Why the entry of row r cannot be removed (games in league matches, games in relegation
    // matches); empty when it can.
    QString LoeschVerbot(int r) const;
    // Removes the entry of row r from the squad and writes the squad file. When the file cannot
    // be written (IoFehler, passed on), Kader is read back from the file as it stands. Either way
    // the view is rebuilt.
    void Loesche(int r);

    // Fills AusgabeZeilen with the text export of the rows in the order shown and answers the
    // number of lines to write.
    int FuelleExport(const QString& ligaText, const QString& vereinsName) const;

private:
    void Verbinde();
    void BerechneAnteil();

    std::function<QDate()> heute_;
    std::uint16_t verein_ = 0;
    int erster_ = 0;
    int letzter_ = 0;
    int sortierung_ = Spiele;
    bool gewaehlt_ = false;
    bool positionAutomatisch_ = false;
    double auslaenderAnteil_ = 0;
    TKaderSummen summen_{};
    std::vector<TKaderZeile> zeilen_;
};
