#pragma once
// A referee's additional information without the window: his record in the other leagues that
// keep their own person files, the matches he refereed per club, his debut as referee and as
// assistant, his first and last red and yellow-red cards and the pairings he refereed most
// often. Apart from the other leagues' referee files it reads only the seasons and matches named
// in the season rows and the match list his information view collected. The cell and line
// texts, the printout's values and the text file are built here too; the window
// "Schiedsrichter Zusatzinformation" shows them.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/PString.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterEinsaetze.h"

// A referee's record in one league's referee file.
struct TSchiedsrichterLigaZeile : TEinsatzZahlen {
    PString<44> LigaName{};
    PString<7> ErstesJahr{};
    PString<7> LetztesJahr{};
};

// A club is counted under the club of today it became; the club of a relegation opponent from a
// league with a club file of its own carries that league's extension (its number may name
// another club in the club file the view reads).
struct TVereinsZaehler {
    std::uint16_t Anzahl = 0;
    std::uint16_t Verein = 0;
    PString<3> LigaExt{};  // empty: a club of the club file the view reads
};

struct TBegegnungsZaehler {
    std::uint16_t Anzahl = 0;
    std::uint16_t ErsterVerein = 0;
    std::uint16_t ZweiterVerein = 0;
    PString<3> ErsteLigaExt{};
    PString<3> ZweiteLigaExt{};
};

// The debut in one role; `Gefunden` false leaves its row blank.
struct TDebuet {
    bool Gefunden = false;
    QString Datum;     // "TT.MM.JJJJ"
    QString Saison;
    QString Spieltag;  // the number and "."
    QString Paarung;
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t Elfmeter = 0;
};

// A red or yellow-red card found in the referee's matches.
struct TKartenFund {
    QString Art;  // "ErsteRot", "LetzteRot", "ErsteGelbRot", "LetzteGelbRot"
    PString<7> Saison{};
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    std::uint16_t Verein = 0;
    std::uint16_t Spieler = 0;
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    QString Name;
    QString Vorname;
};

// The four card records in their order.
enum KartenFundIndex { ErsteRot = 0, LetzteRot = 1, ErsteGelbRot = 2, LetzteGelbRot = 3 };

// The texts of a shown card: name (with the club), season, matchday with "." and pairing.
struct TKartenTexte {
    QString Name;
    QString Saison;
    QString Spieltag;
    QString Paarung;
};

// The league grid's columns: league, the seven counts, the years.
inline constexpr int ZusatzLigaSpalten = 9;

class SchiedsrichterZusatzInfo {
public:
    // The referee's head record, the first season row with referee or assistant games (empty
    // when there is none), and the information view's season rows and match list (sorted).
    SchiedsrichterZusatzInfo(const TSchiedsrichter& schiedsrichter, const TSchiedsrichterSaisonZeile& saisonzeile,
                             const std::vector<TSchiedsrichterSaisonZeile>& saisonzeilen,
                             const std::vector<TSchiedsrichterEinsatz>& einsatzliste);

    const TSchiedsrichter& SchiedsrichterDaten() const { return schiedsrichter_; }
    const TSchiedsrichterSaisonZeile& Saisonzeile() const { return saisonzeile_; }
    // The league of the handed-over season row; empty without one.
    QString LigaName() const { return saisonzeile_.LigaName.q(); }

    // The five sections in their order. Each gives LigaControl back as it found it; the seasons
    // and details they loaded stay in memory. IoFehler passes through.
    void Berechne();
    void ErmittleAndereLigen();
    void ZaehleVereine();
    void ErmittleDebuet();
    void ErmittleKarten();
    void ZaehleBegegnungen();

    const std::vector<TSchiedsrichterLigaZeile>& Ligazeilen() const { return ligen_; }
    // League rows found before, in place of the search.
    void SetzeLigazeilen(std::vector<TSchiedsrichterLigaZeile> zeilen) { ligen_ = std::move(zeilen); }
    const std::vector<TVereinsZaehler>& Vereinszaehler() const { return vereine_; }
    const std::vector<TBegegnungsZaehler>& Begegnungszaehler() const { return begegnungen_; }
    // Row 0 referee, row 1 assistant.
    const TDebuet& Debuet(int rolle) const { return debuet_.at(static_cast<std::size_t>(rolle)); }
    const TKartenFund& Karte(KartenFundIndex k) const { return karten_.at(static_cast<std::size_t>(k)); }
    // Whether the card record is shown (its matchday is above 0).
    bool KarteGezeigt(KartenFundIndex k) const { return Karte(k).Spieltag > 0; }
    TKartenTexte KartenTexte(KartenFundIndex k) const;

    static QStringList Ueberschriften();
    // The cells of league row r (from 1): counts right-aligned by leading blanks, 0 as a blank.
    QStringList LigaZellen(int r) const;
    // The club list's lines and the club each stands for (clubs with number 0 are not listed).
    QStringList VereinsZeilen() const;
    std::vector<std::uint16_t> VereineDerZeilen() const;
    // The name of the club of each line of the club list.
    QStringList VereinsnamenDerZeilen() const;
    QStringList BegegnungsZeilen() const;
    // The name of a counted club: of the club file the view reads, or of the league `ligaExt`.
    static QString ZaehlerVereinsName(std::uint16_t verein, const PString<3>& ligaExt);

    // The pairing text of the debut rows: each name cut to 29 characters.
    static QString DebuetPaarung(std::uint16_t heim, std::uint16_t gast);

    // Fills AusgabeZeilen with the page of the text file; `titel` is the league name, `name` the
    // referee's name as the window shows it. Returns the number of lines to write: 52, more when
    // the league rows push the pairings below line 52.
    int Exportiere(const QString& titel, const QString& name) const;

private:
    void sucheKarte(TKartenFund& fund, bool erste, bool rot) const;

    TSchiedsrichter schiedsrichter_;
    TSchiedsrichterSaisonZeile saisonzeile_;
    const std::vector<TSchiedsrichterSaisonZeile>& saisonzeilen_;
    const std::vector<TSchiedsrichterEinsatz>& einsatzliste_;

    std::vector<TSchiedsrichterLigaZeile> ligen_;
    std::vector<TVereinsZaehler> vereine_;
    std::vector<TBegegnungsZaehler> begegnungen_;
    std::array<TDebuet, 2> debuet_{};
    std::array<TKartenFund, 4> karten_{};
};
