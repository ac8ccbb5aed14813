#pragma once
// The penalty takers of one club of the open season: every player who took a penalty for the
// club in a played match with stored details, with the penalties he took, converted (foul and
// hand penalty goals) and missed; over the league and its promotion and relegation leagues of
// the same season, one row per player. The logic of the window TSaisonElfmeterschuetzenVerein
// and the source its printout reads.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

#include "core/TSpieler.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/SpielerSaetze.h"
#include "seasonstats/StatistikQuelle.h"

struct TElfmeterschuetzeZeile {
    std::uint16_t SpielerNummer = 0;
    std::uint8_t Gesamt = 0;
    std::uint8_t Verwandelt = 0;
    std::uint8_t Verschossen = 0;
};

class SaisonElfmeterschuetzenVerein : public StatistikQuelle<TElfmeterschuetzeZeile> {
public:
    static QString Fenstertitel() { return QStringLiteral("Saison Elfmeterschützen pro Verein"); }
    static QString Ausgabetitel() { return QStringLiteral("Saison Elfmeterschützen pro Verein ausgeben"); }
    static QString KeineZeilenText() { return QStringLiteral("Es wurde keine Elfmeterstatistik gefunden !"); }
    static QString KeinVereinText() { return QStringLiteral("Sie müssen einen Mannschaft auswählen."); }

    // Rows on a page of the text file (lines 11 to 57).
    static constexpr int ExportZeilenJeSeite = 47;

    // The header: the league (the base league of a promotion or relegation round), " Saison "
    // and the season.
    void SetzeKopf(const QString& kopf) { kopf_ = kopf; }

    // Counts the takers of `verein` afresh: the season list of the open season's detail files in
    // the data directory of the current league, every entry loaded into the season in memory
    // (the caller holds the league context pushed and gets the open season back). IoFehler of
    // an unreadable file reaches the caller.
    void Berechne(std::uint16_t verein, const Fortschritt& fortschritt = {});
    std::uint16_t Verein() const { return verein_; }
    // The club's name, cut to 30 characters.
    QString VereinText() const;

    // The player record of row k; an empty record for a number without one.
    TSpieler SpielerSatz(int k) const;
    // Surname, ", " and first name (the surname alone without one), cut to 45 characters.
    QString Name(int k) const;
    QStringList Zellen(int k) const;

    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const;

    QString Kopfzeile() const override { return kopf_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TElfmeterschuetzeZeile& HoleZeile(int k) const override;

private:
    void ZaehleSpiel(std::map<std::uint16_t, std::size_t>& zeileVon);

    QString kopf_;
    std::uint16_t verein_ = 0;
    std::vector<TElfmeterschuetzeZeile> zeilen_;
    SpielerSaetze saetze_;
};
