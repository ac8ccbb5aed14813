#pragma once
// The nationality statistics: the players of the open season (its squad) or of the league's whole
// player file counted per first nationality, each nation's share of the base and, for a season,
// the share of foreign players; the two sort orders, the grid's cell texts and the text export.
// The detail of one nation (NationalitaetenDetail) lists its players with their club, under the
// name they carried at the open season's current matchday.
//
// The season base counts every squad entry with a player, while a player listed for two clubs
// counts once for his nation, so the shares of a season may add up to less than 100.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/TSpieler.h"
#include "players/NationenZeilen.h"

class NationalitaetenStatistik : public NationenZeilen {
public:
    enum Modus : std::uint8_t { Saison = 1, Liga = 2 };
    enum Sortierung { Laendernamen = 0, AnzahlSpieler = 1 };

    // Season: the squad Kader of the open season, the players read by number, the league's
    // country LigaControl.LandKuerzel. League: every active record of the open league's player
    // file; the base is the file's record count, deleted records included. Rows in the order
    // their nations were met. A missing player file counts as empty; input/output errors throw
    // IoFehler.
    void ZaehleSaison();
    void ZaehleLiga();

    std::uint8_t Modus() const { return modus_; }
    // Sorts the rows (selection sort, case-insensitive names).
    void Sortiere(Sortierung art);

    int Basis() const { return basis_; }
    // Season mode only: the sum of the shares of every row whose code is not the league's own.
    double AuslaenderAnteil() const { return auslaenderAnteil_; }

    // The window caption of the mode and the caption of the grid's group.
    QString Fenstertitel() const;
    QString GruppenTitel() const;
    // The four cell texts of row k: number, 15 blanks + name, count, share + "%".
    QStringList Zellen(int k) const;

    // The text export into AusgabeZeilen: the head line `ligaText`, the caption, the column
    // titles and one line per row, 49 rows a page. Returns the number of lines to write.
    int FuelleExport(const QString& ligaText) const;

private:
    void Zaehle(const TSpieler& spieler);
    void BerechneAnteile();

    std::uint8_t modus_ = Saison;
    // The row each first nationality (as stored: its length and characters, see CodeSchluessel)
    // counted so far goes to, where it is the row's own code: open addressing, each slot a code
    // and its row, the code FreierCode when free.
    static constexpr std::uint32_t FreierCode = 0xFFFFFFFF;
    const std::uint32_t* ZeileVonCode(std::uint32_t code) const;
    void MerkeZeile(std::uint32_t code, std::size_t zeile);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> zeileVonCode_;
    std::size_t codes_ = 0;
    int basis_ = 0;
    double auslaenderAnteil_ = 0;
};

// The players of one nation, as its detail lists them.
class NationalitaetenDetail {
public:
    enum Sortierung { Spielername = 0, Mannschaft = 1 };

    // Season (modus 1): each player of the squad Kader whose first nationality equals `kuerzel`,
    // once, with the club of his first squad entry in his last-club field. League: every active
    // player of the file whose trimmed first nationality equals the trimmed `kuerzel`, with his
    // own last club. A blank code lists the players without nationality. Input/output errors
    // throw IoFehler.
    void Sammle(const QString& kuerzel, std::uint8_t modus);

    // The date the display names are taken at ("JJJJMMTT"): that of the open season's current
    // matchday, empty without one.
    static QString Stichtag();

    // "Überblick der Spieler aus " + country, or "Überblick der Spieler ohne zugewiesener
    // Nationalität" for a blank code.
    QString Titel() const;
    QString Land() const { return land_; }
    QString Kuerzel() const { return kuerzel_; }
    std::uint8_t Modus() const { return modus_; }

    void Sortiere(Sortierung art);
    int Zeilenanzahl() const { return static_cast<int>(spieler_.size()); }
    // Row k (1..Zeilenanzahl), else the empty record.
    TSpieler HoleZeile(int k) const;
    QString AnzeigeName(int k) const;
    QString Verein(int k) const;
    static QStringList Spaltentitel();
    // Number, display name, code, club.
    QStringList Zellen(int k) const;

    // The text export into AusgabeZeilen (90 columns, 49 rows a page); the lines to write.
    int FuelleExport(const QString& ligaText) const;

private:
    QString kuerzel_;
    QString land_;
    std::uint8_t modus_ = NationalitaetenStatistik::Saison;
    QString stichtag_;
    std::vector<TSpieler> spieler_;
};
