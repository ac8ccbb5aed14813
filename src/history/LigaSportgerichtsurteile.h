#pragma once
// Every sports-court ruling of every season of the league family that has a rulings file: the
// logic of the window TLigaSportsgerichtsurteile. Rows (season, order key, ruling), the order by
// season and matchday or by kind and season, the grid cells per kind, and the text file; it is
// also the source of its printout.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "core/TSportgerichtClass.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/StatistikQuelle.h"

struct TLigaUrteilZeile {
    PString<7> Saison{};
    std::uint8_t Ordnung = 0;  // the place of the ruling's kind in the order by kind
    TUrteil Urteil{};
};

namespace UrteilSortierung {
inline constexpr int Saison = 0;
inline constexpr int Urteilsart = 1;
}  // namespace UrteilSortierung

class LigaSportgerichtsurteile : public StatistikQuelle<TLigaUrteilZeile> {
public:
    static QString Fenstertitel() { return QStringLiteral("Liga Überblick der Sportgerichtsurteile"); }
    static QString Ausgabetitel() { return QStringLiteral("Liga Sportgerichtsurteile ausgeben"); }
    static QStringList Spaltentitel();
    static QStringList Sortierungen() { return {QStringLiteral("Saison"), QStringLiteral("Sportgerichtsurteil")}; }

    // The place of a kind in the order by kind: "Spiel Annuliert" 1 ... "Zwangsabstieg" 11,
    // "Abstieg direkten Vergleich" 12 after them; 0 for any other kind.
    static std::uint8_t Ordnungsschluessel(std::uint8_t urteilsart);

    // Reads the rulings of every season with a rulings file, seasons ascending, each season's
    // rulings in their stored order. Uses the shared Sportgericht: the caller holds the league
    // context pushed and pops it afterwards (which reopens the open season's rulings).
    void LadeUrteile(const Fortschritt& fortschritt = {});

    void SortiereNachSaison();
    void SortiereNachUrteilsart();
    void Sortiere(int item);

    void SetzeZeilen(std::vector<TLigaUrteilZeile> zeilen) { zeilen_ = std::move(zeilen); }
    const std::vector<TLigaUrteilZeile>& Zeilen() const { return zeilen_; }
    void SetzeLigaName(const QString& name) { labelLiga_ = name; }

    // The ten grid cells of row k; club names from the open league's clubs.
    QStringList Zellen(int k) const;

    int SchreibeTextExport() const;

    QString Kopfzeile() const override { return labelLiga_; }
    int Sortierung() const override { return item_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TLigaUrteilZeile& HoleZeile(int k) const override;

private:
    std::vector<TLigaUrteilZeile> zeilen_;
    QString labelLiga_;
    int item_ = UrteilSortierung::Saison;
};
