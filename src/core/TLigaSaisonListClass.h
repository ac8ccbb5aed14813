#pragma once
// The seasons of a league family found on disk: the league whose club and person files the
// current league uses, every league linked to it, and for German leagues the base league of
// each promotion or relegation round. Created for a league context, given a year range (and,
// where all leagues' files lie in one directory, that directory), searched for one kind of
// season file, then read entry by entry.

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/PString.h"
#include "core/TLigaControl.h"

// One league of the family.
struct TLigaVerzeichnis {
    PString<44> LigaName{};
    PString<3> LigaExt{};
    QString DatenPfad;           // native, ending in "/"
    PString<3> StammExt{};       // the league's linked extension
    PString<3> RundenStammExt{};  // a German promotion or relegation round: its base league
};

// One season file found: the season of one league.
struct TLigaSaisonEintrag {
    PString<7> Saison{};  // "1991/92" or "1991"
    PString<44> LigaName{};
    QString DatenPfad;  // native, ending in "/"
    PString<3> LigaExt{};
    PString<3> RundenStammExt{};  // the base league of a promotion or relegation round, else empty
    PString<3> StammExt{};        // the league's linked extension
    std::uint8_t Reserve = 0;
    std::uint8_t IstRundenliga = 0;  // 1: a promotion or relegation round with a base league
};

class TLigaSaisonList {
public:
    // Collects the leagues of the family of `lc` from LigaListe; the year range is open and
    // no search directory is set.
    explicit TLigaSaisonList(const TLigaControl& lc);

    // Set by callers between creating and searching.
    QString SuchPfad;                      // when not empty: the one directory searched for every league
    QString VonJahr = QStringLiteral("0000");  // lowest first year of a season file
    QString BisJahr = QStringLiteral("9999");  // highest first year

    // Lists every file `maske` + league extension (wildcards "*" and "?", letter case
    // ignored) of every league whose name begins with "19" or "20" and whose first four
    // characters lie within VonJahr and BisJahr; then Sortieren(1).
    void Suchen(const QString& maske);

    // The season of the last entry Suchen(maske) leaves (the highest season found, compared as
    // stored), found without building the list; empty when no file is found.
    std::string NeuesteSaison(const QString& maske) const;

    // Selection sort by season ascending; equal seasons by league extension (1) or by league
    // name (2).
    void Sortieren(int gleichstand);

    // Replaces the first entry of the same season and league extension.
    void Aktualisieren(const TLigaSaisonEintrag& eintrag);

    // A copy of entry 1 to AnzahlSaisons(); an empty entry for any other index.
    TLigaSaisonEintrag Eintrag(int i) const;

    std::uint16_t AnzahlSaisons() const { return static_cast<std::uint16_t>(saisons_.size()); }
    const std::vector<TLigaVerzeichnis>& Verzeichnisse() const { return verzeichnisse_; }

private:
    std::vector<TLigaVerzeichnis> verzeichnisse_;
    std::vector<TLigaSaisonEintrag> saisons_;
};

// The list of a view while it uses one.
extern std::unique_ptr<TLigaSaisonList> LigaSaisonList;
