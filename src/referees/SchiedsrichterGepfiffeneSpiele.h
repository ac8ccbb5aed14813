#pragma once
// Every match of one club in which one referee was the main referee, without the window: the
// scan over every league of the open league's kind that keeps its own club and person files and
// knows both the club and the referee (one league per step), within the referee's years; the
// rows with the cards and penalties of each match, ordered by season and matchday; the scope
// and season filters, the grid's cells, the referee list with its preset rules and the paged
// text file. The window "Schiedsrichter gepfiffene Spiele eines Vereins" shows it.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/PString.h"
#include "core/TSchiedsrichter.h"
#include "referees/SchiedsrichterVereinsScan.h"

// One match of the club under the referee.
struct TGepfiffenesSpiel {
    PString<7> Saison{};
    std::uint16_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t Elfmeter = 0;
    std::uint8_t EigeneDatei = 0;  // 1: the league family of the open league's files
    PString<30> HeimVerein{};
    PString<30> GastVerein{};
    PString<3> LigaExt{};
};

// The main referees of the current referee file, with their picture names, sorted by name
// (SortiereSchiedsrichterNachName); element 0 is no referee.
std::vector<TSchiedsrichter> HauptSchiedsrichterListe();
// The label of a referee in the referee list.
QString SchiedsrichterListenText(const TSchiedsrichter& s);
// The entry of `texte` that a preset referee takes: the first whose text before its first "("
// equals his label, both trimmed; -1 when none does.
int SchiedsrichterVorgabeIndex(const QStringList& texte, const TSchiedsrichter& vorgabe);
// The entry of `texte` whose name before any "(" equals the preset club name; -1 when none.
int VereinsVorgabeIndex(const QStringList& texte, const QString& verein);

class SchiedsrichterGepfiffeneSpiele : public SchiedsrichterVereinsScan {
public:
    void SetzeVerein(const QString& name) { verein_ = name; }
    const QString& GewaehlterVerein() const { return verein_; }
    void SetzeSchiedsrichter(const TSchiedsrichter& s) { schiedsrichter_ = s; }
    // After a scan: his record in the last league he was found in.
    const TSchiedsrichter& SchiedsrichterDaten() const { return schiedsrichter_; }

    // The whole scan at once (ErmittleSpiele), then the order. In steps (StarteScan, then
    // ScanSchritt until ScanFertig) the rows are ordered once the last league is done.
    void ErmittleSpiele();

    // The matches of the league family of the current context (SammleSpiele) with club `verein`.
    void SammleSpiele(std::uint16_t verein);
    // By season (character codes), then matchday; the program's selection sort.
    void SortiereSpiele();

    const std::vector<TGepfiffenesSpiel>& Gesammelt() const { return gesammelt_; }
    // Rows collected before, in place of a scan.
    void SetzeGesammelt(std::vector<TGepfiffenesSpiel> zeilen) { gesammelt_ = std::move(zeilen); }
    void Filtere(bool alleLigen, bool alleSaisons);
    int Anzahl() const { return static_cast<int>(zeilen_.size()); }
    const TGepfiffenesSpiel& HoleZeile(int n) const { return zeilen_.at(static_cast<std::size_t>(n - 1)); }

    static QStringList Ueberschriften();
    std::vector<QStringList> Zellen() const;

    QString SchiedsrichterText() const;
    QString KopfText(bool alleLigen, bool alleSaisons) const;
    QString KeineDatenText() const;
    // Fills AusgabeZeilen with the text file; returns the number of lines to write.
    int Exportiere(bool alleLigen, bool alleSaisons) const;

private:
    void leereZeilen() override;
    void inLiga(const TLiga& liga) override;
    void nachLetzterLiga() override { SortiereSpiele(); }

    QString verein_;
    TSchiedsrichter schiedsrichter_{};
    std::vector<TGepfiffenesSpiel> gesammelt_;
    std::vector<TGepfiffenesSpiel> zeilen_;
};
