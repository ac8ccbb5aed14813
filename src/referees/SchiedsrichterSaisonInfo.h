#pragma once
// One referee's matches of one season without the window: the entries his opener hands over
// (his matches of that season, in any league of the family), each looked up again in its
// season's files, a row per match with matchday, date, pairing, the cards and penalties when he
// was the referee and his role; the five sorts, the grid's cell texts, the text file and what the
// match view needs to open a row. The window "Schiedsrichter Saison Information" shows it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterEinsaetze.h"

// One match of the window.
struct TSchiedsrichterSpielZeile {
    std::uint8_t Spieltag = 0;  // the matchday shown: a promotion or relegation round's plus 22; 0 for relegation
    std::uint8_t Relegation = 0;  // 1: a relegation or decider match
    std::uint8_t Einsatzart = 0;  // 0 when the loaded match shows him in no role
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    PString<3> HeimLigaExt{};  // relegation matches: the leagues of the two clubs
    PString<3> GastLigaExt{};
    PString<8> Datum{};  // "JJJJMMTT"
    PString<30> Gruppe{};  // the group of the split second league, or empty
    std::uint16_t Gelb = 0;  // when he was the referee
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t Elfmeter = 0;
    std::uint8_t Runde = 0;  // 1: a match of a promotion or relegation round
    // The league of the entry the match was found in: the leagues of a split season number their
    // matches each from 1.
    PString<3> LigaExt{};
};

enum class SaisonInfoSortierung { Spieltag, Datum, RoteKarten, GelbRoteKarten, GelbeKarten };

// Who opened the window: the referee's information (its entries of the season) or the season
// appearances of the match officials (its entries of the referee).
enum class SaisonInfoBesitzer { Information, SaisonEinsaetze };

// The group text of a league of the split second league (upper-cased in a to z):
// "  (2.Liga Nord Abstiegsr.)" and so on; empty for any other league.
QString LigaZusatzText(const QString& ligaName);

// The columns of the grid.
inline constexpr int SaisonInfoSpalten = 8;

class SchiedsrichterSaisonInfo {
public:
    void SetzeSaisonZeile(const TSchiedsrichterSaisonZeile& zeile) { zeile_ = zeile; }
    void SetzeSchiedsrichter(const TSchiedsrichter& schiedsrichter) { schiedsrichter_ = schiedsrichter; }
    const TSchiedsrichterSaisonZeile& SaisonZeile() const { return zeile_; }
    const TSchiedsrichter& Schiedsrichter() const { return schiedsrichter_; }

    // Takes the owner's entries that belong here (the Information's of the row's season, the
    // SaisonEinsaetze's of the referee's number) and sorts them by match number.
    void UebernimmEinsaetze(const std::vector<TSchiedsrichterEinsatz>& liste, SaisonInfoBesitzer besitzer);
    const std::vector<TSchiedsrichterEinsatz>& Einsatzliste() const { return einsaetze_; }
    bool MehrereLigen() const { return mehrereLigen_; }

    // The window's title: the row's league (without " Nord" or " Süd" when the entries come from
    // several leagues), " Saison " and the season; only " Saison " and the season when the
    // information view handed over no entries.
    QString Titel() const;

    // The rows: every entry looked up in its season's files (the row's season, the entry's
    // league and directory, which are the context's while the rows are computed; LigaControl is
    // as before afterwards). The current league is the one whose clubs are in memory: a
    // relegation match names the club of the other league from that league's club file.
    // IoFehler passes through.
    void BerechneSpiele();
    const std::vector<TSchiedsrichterSpielZeile>& Spielzeilen() const { return zeilen_; }
    int Anzahl() const { return static_cast<int>(zeilen_.size()); }
    // Row n (from 1); an empty row for any other n.
    TSchiedsrichterSpielZeile HoleSpielZeile(int n) const;

    void Sortiere(SaisonInfoSortierung sortierung);

    // "Heim - Gast" and the group text; a relegation match names the club of the other league
    // from that league's club file.
    QString Paarung(const TSchiedsrichterSpielZeile& z) const;
    QStringList Zellen(int n) const;
    static QStringList Ueberschriften();
    // "Schiedsrichter", "Assistent" or "Vierter Offiz." (report), blank otherwise.
    static QString EinsatzText(std::uint8_t einsatzart);

    // What opens the match view on row n: its match in the league it was found in.
    struct SpielOeffnung {
        bool gefunden = false;
        QString LigaExt;
        QString Saison;
        std::uint16_t Spieltag = 0;
        std::uint16_t SpielNummer = 0;
        std::uint8_t Spielmodus = 0;
    };
    SpielOeffnung Oeffnung(int n) const;

    // The card: name, birth date and the season's counts of the handed-over row.
    QString NameText() const;
    QString GeburtsdatumText() const;

    // Fills AusgabeZeilen with the text file (one page of 69 lines that grows past 49 rows);
    // returns the number of lines to write.
    int Exportiere(const QString& titel) const;

private:
    TSchiedsrichterSaisonZeile zeile_{};
    TSchiedsrichter schiedsrichter_{};
    SaisonInfoBesitzer besitzer_ = SaisonInfoBesitzer::Information;
    std::vector<TSchiedsrichterEinsatz> einsaetze_;
    bool mehrereLigen_ = false;
    std::vector<TSchiedsrichterSpielZeile> zeilen_;
    PString<3> eigeneExt_{};
};
