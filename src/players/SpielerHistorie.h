#pragma once
// A player's career without a window: one row per squad entry of the player in every season of
// the current league family and of every other league of the index that keeps its own player
// file and holds the same person (found by surname, first name and birth date, or by his later
// name), rows of one club and season merged, the stays at a club closed with their games and
// goals, the sums per league family, the texts of the view's header and grids, and its text
// export.
//
//     SpielerHistorie h(SpielerPuffer);
//     h.Berechne();                 // the league context is pushed and popped around the scan
//     for (std::size_t i = 0; i < h.Saisons.size(); ++i) grid->FuelleZeile(i + 1, h.SaisonZellen(i));
//
// The scan loads squad files into Kader, player records into SaisonSpieler and other leagues'
// club files into Mannschaften; Kader and SaisonSpieler are given back, the rest by the pop.
// Afterwards SpielerPuffer holds the player's record of the last league in which he was found.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"

// One squad entry of the player.
struct THistorieSaison {
    QString Saison;    // "1991/92" or "1991"
    QString LigaName;  // at most 40 characters
    QString Gruppe;    // the league family: the extension of the league whose club and player files it uses
    QString LigaExt;
    std::uint16_t SpielerNummer = 0;  // in that league's player file
    std::uint16_t VereinsNummer = 0;
    QString VereinsName;  // in that league's club file, at most 40 characters
    std::uint16_t Tore = 0;
    std::uint16_t Spiele = 0;
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t StationTore = 0;  // totals of the stay at the club that ends in this row
    std::uint16_t StationSpiele = 0;
    std::uint8_t StationEnde = 0;  // 1: a stay ends in this row
    char KaderStatus = ' ';
    std::uint8_t AndereLiga = 0;  // 1: found after the player was found in another league's player file
};

// The sums of one league family.
struct THistorieLiga {
    QString LigaName;  // at most 35 characters
    QString Gruppe;
    std::uint16_t Spiele = 0;
    std::uint16_t Tore = 0;
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
};

// The header of the view: name, birth date and nationalities as the labels show them.
struct THistorieKopf {
    QString SpielerName;
    QString SpielerGebDatum;
    QString SpielerNational;
    std::array<QString, 2> Flaggen;  // the flag files of the two nationalities; empty: none
};

// The header texts of a player: the name with first name and, after a later name, " (geb. " +
// surname + ")" (at most 60 characters), the birth date in brackets; with an artist name the
// artist name is the name and the rest stands in the second line. The nationalities are the
// country names of the two codes joined by " / " when the second is set; each flag is the file
// code + ".gif" in the flag directory when it exists.
THistorieKopf HistorieKopf(const TSpieler& spieler);

class SpielerHistorie {
public:
    explicit SpielerHistorie(const TSpieler& spieler);

    // The whole computation in its order: SammleHistorie, the rows ordered by club and season,
    // FasseZusammen, BildeStationsSummen, SortiereNachSaison, SortiereLigaSummen. Equal rows are
    // merged before the stays are closed, so that a stay keeps the games and goals of a row
    // merged into another one.
    void Berechne();

    // The rows of the current league family, then of every league that keeps its own club and
    // player files, of the same kind (women's flag), whose player file exists and holds the
    // person; then the league sums. The context is pushed and popped around the scan.
    void SammleHistorie();
    // The rows of the current league context: every squad entry with the player's number in
    // every season of the family from four years after his birth year on.
    void SammleSaisons();
    // Sums per league family (group key), in the order of the rows.
    void BildeLigaSummen();
    // Selection sort by club name, then season.
    void SortiereNachVereinUndSaison();
    // Rows of the same season, club number and league name become the first of them; the others
    // are marked dropped (season "9999/99", club 0).
    void FasseZusammen();
    // On rows ordered by club and season, dropped rows left out: a stay at a club goes on while
    // the next row is of the same club name and league family and begins in the next year, or
    // no row of another club begins in one of the years after the row's start year (as many
    // years as there are rows, the year of a return included); the row where it ends gets its
    // games and goals.
    void BildeStationsSummen();
    // Selection sort by season; in a season the clubs the player left (status G, T or V) come
    // first. Dropped rows fall out.
    void SortiereNachSaison();
    // Selection sort of the league sums by league name.
    void SortiereLigaSummen();

    const TSpieler& Spieler() const { return spieler_; }
    THistorieKopf Kopf() const { return HistorieKopf(spieler_); }

    // The grid texts: a league sum, a season row (the club name only where it changes).
    QStringList LigaZellen(std::size_t i) const;
    QStringList SaisonZellen(std::size_t i) const;
    static QStringList LigaTitel();
    static QStringList SaisonTitel();

    std::vector<THistorieSaison> Saisons;
    std::vector<THistorieLiga> Ligen;

private:
    TSpieler spieler_;  // the record searched for
    TSpieler aktuell_;  // the record of the league being scanned
    std::uint8_t andereLiga_ = 0;
};

// The text export of the view into AusgabeZeilen: `titel` (the view's league and season line),
// the header, every league sum and every season row as the grids show them; lines cut to 115
// characters. Returns the number of lines to write.
int SpielerHistorieExport(const SpielerHistorie& historie, const QString& titel);
