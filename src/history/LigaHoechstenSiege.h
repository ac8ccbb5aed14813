#pragma once
// The most one-sided played matches over every season of the league family: every decisive
// match of the league (TLigaHoechstenSiege) or the wins or defeats of one chosen club
// (TLigaHoechstenSiegeVerein). The logic of both windows: rows, order (the key goals, then the
// difference, both descending), the cut to the visible lines with the ties of the last row,
// grid cells and the text file; it is also the source of their shared printout.
//
// League view: a played match with unequal goals, its key the winner's goals. Club view: the
// club followed through its name changes, a season without it skipped; a played match it won
// (or lost), its key the club's own goals; at most one row per matchday.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/PString.h"
#include "history/RekordSaisons.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/StatistikQuelle.h"

struct THoechsterSieg {
    PString<7> Saison{};
    std::uint16_t Spieltag = 0;  // the number the matchday record holds
    std::uint16_t SpielNummer = 0;
    std::uint16_t HeimVerein = 0;  // the club's number in that season (after Kuerze)
    std::uint16_t GastVerein = 0;
    std::uint16_t HeimTore = 0;
    std::uint16_t GastTore = 0;
    std::int8_t Differenz = 0;  // the winner's goals minus the loser's
    std::uint16_t Schluesseltore = 0;
    PString<3> LigaExt{};
};

namespace SiegeModus {
inline constexpr int Siege = 0;        // RadioGroup1 "Die höchsten Siege"
inline constexpr int Niederlagen = 1;  // "Die höchsten Niederlagen"
}  // namespace SiegeModus

class LigaHoechstenSiege : public StatistikQuelle<THoechsterSieg> {
public:
    static QString Fenstertitel() { return QStringLiteral("Die höchsten Siege"); }
    static QString VereinFenstertitel() { return QStringLiteral("Die höchsten Siege und Niederlagen eines Vereins"); }
    static QString WarteText() { return QStringLiteral("Die Statistik wird ermittelt. Bitte warten"); }
    static QString KeineSiegeText() { return QStringLiteral("Es wurden keine Siege gefunden !"); }
    static QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }
    // The output title: the league view's, or the club view's by its choice.
    static QString Ausgabetitel(bool verein, int modus);
    // "Die höchsten Siege" / "Die höchsten Niederlagen".
    static QString ModusText(int modus);
    static QStringList Spaltentitel();

    // League view: every decisive played match of the league family. The caller holds the
    // league context pushed.
    void BerechneLiga(const Fortschritt& fortschritt = {});
    // Club view: the wins (SiegeModus::Siege) or defeats of club `verein`.
    void BerechneVerein(std::uint16_t verein, int modus, const Fortschritt& fortschritt = {});

    // Key goals, then difference, both descending (exchange selection sort). With `sichtbar`,
    // only the rows Kuerze(sichtbar) keeps come out, in that order; the others are dropped.
    void SortiereSiege(int sichtbar = 0);
    static void SortiereZeilen(std::vector<THoechsterSieg>& zeilen, int sichtbar = 0);
    // A list longer than `sichtbar` lines keeps `sichtbar` - 1 rows and every row after them tied
    // with the last one kept in key goals and difference; the clubs of the rows kept then take
    // their numbers of the row's season (VereinsNummerZurSaison).
    void Kuerze(int sichtbar);
    static void KuerzeZeilen(std::vector<THoechsterSieg>& zeilen, int sichtbar);

    void SetzeLigaName(const QString& name) { labelLiga_ = name; }
    void SetzeVereinsName(const QString& name) { vereinsName_ = name; }
    QString LabelLiga() const { return labelLiga_; }
    QString VereinsText() const { return vereinsName_; }
    bool IstVerein() const { return verein_; }
    int Modus() const { return modus_; }

    const std::vector<THoechsterSieg>& Zeilen() const { return zeilen_; }
    void SetzeZeilen(std::vector<THoechsterSieg> zeilen) { zeilen_ = std::move(zeilen); }
    // Season, pairing, result.
    QStringList Zellen(int k) const;
    // The match of row k; none for any other k.
    std::optional<TGelistetesSpiel> Spiel(int k) const;

    // The text file: one page of 51 rows, a longer list on further pages of the same layout.
    int SchreibeTextExport() const;

    QString Kopfzeile() const override { return labelLiga_; }
    int Sortierung() const override { return modus_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const THoechsterSieg& HoleZeile(int k) const override;

private:
    std::vector<THoechsterSieg> zeilen_;
    QString labelLiga_;
    QString vereinsName_;
    bool verein_ = false;
    int modus_ = SiegeModus::Siege;
    int einzug_ = 0;  // the result indent of the grid
};
