#pragma once
// The program's fixed table of countries: German names, three-letter codes of the program's
// own scheme ("BRD", "DDR", ...) and continents; name lists for choosers, nationality
// adjectives, and the small flag pictures of the flag directory, each kept once in a cache.

#include <QPixmap>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct TLand {
    QString Name;
    QString Kuerzel;
    std::uint8_t Kontinent;
};

class TLaender {
public:
    // Forms of the nationality adjective.
    static constexpr char Einzahl = 'E';
    static constexpr char Mehrzahl = 'M';

    // Continent codes; AlleLaender asks for every country.
    static constexpr std::uint8_t Afrika = 1;
    static constexpr std::uint8_t Asien = 2;
    static constexpr std::uint8_t NordUndMittelamerika = 3;
    static constexpr std::uint8_t Suedamerika = 4;
    static constexpr std::uint8_t Europa = 5;
    static constexpr std::uint8_t HistorischeStaaten = 6;
    static constexpr std::uint8_t Ozeanien = 7;
    static constexpr std::uint8_t AlleLaender = 8;

    // Builds the table; the name list and the flag cache start empty.
    TLaender();

    // The directory of the flag pictures ("<code>.gif").
    void SetzeFlaggenPfad(const QString& verzeichnis);

    // The name list becomes the names of the countries of the given continents, continent by
    // continent in the given order, each in table order; AlleLaender adds every country.
    void ListeFuerKontinente(const std::vector<std::uint8_t>& kontinente);
    // The name list becomes the league countries: Europe, the historic states, then Nigeria.
    void ListeEuropa();
    std::uint8_t AnzahlListe() const { return static_cast<std::uint8_t>(liste_.size()); }
    // Name 1 to AnzahlListe() of the name list; empty for any other position.
    QString ListenEintrag(int position) const;

    // Exact comparisons; empty when no country matches.
    QString NameVonKuerzel(const QString& kuerzel) const;
    QString KuerzelVonName(const QString& name) const;

    // The nationality adjective of the code: Einzahl "Deutscher", Mehrzahl "Deutschen"; a
    // three-letter adjective ("DDR") in both forms unchanged; empty for a code without one.
    QString NationalitaetMitLand(const QString& kuerzel, char modus) const;

    // The flag of the code stretched to `breite` x `hoehe`, from the cache (same code and
    // height) or read from the flag directory and cached. A null pixmap when the flag file is
    // missing or unreadable, or the code is not a plain file name.
    QPixmap FlaggenBitmap(const QString& kuerzel, std::uint8_t breite, std::uint8_t hoehe);
    // The code of the cache entry holding exactly that picture; empty otherwise.
    QString KuerzelVonBitmap(const QPixmap& bild) const;
    void FlaggenCacheFreigeben();
    int AnzahlFlaggen() const { return static_cast<int>(cache_.size()); }

    const std::vector<TLand>& Tabelle() const { return tabelle_; }

private:
    struct Flagge {
        QString kuerzel;
        QPixmap bild;
    };

    std::vector<TLand> tabelle_;
    std::vector<QString> liste_;
    std::vector<Flagge> cache_;
    QString flaggenPfad_;
};

// The program's one country table: created by the main window at start, given the flag
// directory at once, and released before the program ends.
extern std::unique_ptr<TLaender> Laender;
