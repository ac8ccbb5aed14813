#pragma once
// The match officials of the open season up to a matchday without the window: from the match
// details of every played or annulled match, each official's matches as referee, assistant and
// fourth official with the cards and penalties of the matches he refereed, and the list of every
// official's matches; names from the referee file, the sort, the grid's cell texts, the paged
// text file. The window "Schiedsrichter Saison Einsätze" shows it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterEinsaetze.h"

// One official's totals in the season.
struct TSchiedsrichterSaisonSumme : TEinsatzZahlen {
    std::uint16_t Nummer = 0;
    std::uint8_t DoktorTitel = 0;
    PString<25> Name{};
    PString<25> NeuerName{};
    PString<8> NeuerNameAb{};
    PString<15> Vorname{};
    PString<25> Bild{};
};

// The columns of the grid.
inline constexpr int SaisonEinsaetzeSpalten = 8;

class SchiedsrichterSaisonEinsaetze {
public:
    void SetzeSpieltag(std::uint16_t spieltag) { spieltag_ = spieltag; }
    std::uint16_t Spieltag() const { return spieltag_; }

    // The open season's matchdays 1 to the last matchday: every match with status 1 or 2 whose
    // details hold a referee team counts for its officials (new officials in the order referee,
    // assistant 1, assistant 2, fourth official) and adds one entry per official to the match
    // list; the cautions booked against the clubs count for the referee. Then each official's
    // names from the referee file (empty for an official without a record). IoFehler passes
    // through.
    void ErmittleEinsaetze();
    // Referee matches, then assistant, then fourth-official matches descending; equal counts by
    // the stored name.
    void SortiereEinsaetze();

    int Anzahl() const { return static_cast<int>(eintraege_.size()); }
    // Entry n (from 1); an empty entry for any other n.
    TSchiedsrichterSaisonSumme HoleEintrag(int n) const;
    const std::vector<TSchiedsrichterEinsatz>& Einsatzliste() const { return einsatzliste_; }

    // The official's name with his first name as the lists show it at the newest date.
    static QString AnzeigeName(const TSchiedsrichterSaisonSumme& e);
    // "Dr. " and the name, at most 50 characters.
    static QString NamensText(const TSchiedsrichterSaisonSumme& e);
    QStringList Zellen(int n) const;
    static QStringList Ueberschriften();

    // The season row the season information gets for entry n.
    TSchiedsrichterSaisonZeile SaisonZeile(int n) const;

    // Fills AusgabeZeilen with the text file (50 officials a page) under the two heading lines;
    // returns the number of lines to write.
    int Exportiere(const QString& liga, const QString& spieltag) const;

private:
    std::uint16_t spieltag_ = 0;
    std::vector<TSchiedsrichterSaisonSumme> eintraege_;
    std::vector<TSchiedsrichterEinsatz> einsatzliste_;
};
