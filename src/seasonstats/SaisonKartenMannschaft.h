#pragma once
// The cards and the fair play of every club of the open season: the yellow, yellow-red and red
// cards of the club's squad entries (every entry, whatever its status), the cautions booked
// against the club itself when the season has a club cautions file, and the fair-play points
// (a yellow card 1, a yellow-red card 3, a red card 5, plus the penalty points of the season's
// "FairPlay Wertung" rulings against the club). Five sorts, the totals, the note on the
// promotion and relegation round or on the penalty points, the text file. The logic of the
// window TSaisonKartenMannschaftUeberblick and the source its printout reads.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "seasonstats/ListenSaisons.h"
#include "seasonstats/StatistikQuelle.h"

// One club's row.
struct TMannschaftKartenZeile {
    QString Name;  // at most 40 characters
    std::uint16_t VereinsNummer = 0;
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
    std::uint16_t FairPlay = 0;     // Gelb + 3 GelbRot + 5 Rot + Strafpunkte
    std::uint16_t Strafpunkte = 0;  // of the "FairPlay Wertung" rulings against the club
};

class SaisonKartenMannschaft : public StatistikQuelle<TMannschaftKartenZeile> {
public:
    // The sort items of "Sortiert nach...".
    enum Sortierung : int { NachName = 0, NachGelb, NachGelbRot, NachRot, NachFairPlay };

    // The kinds of the note the view shows.
    static QString InfoAufAbstiegsrunde() { return QStringLiteral("AufAbstiegsrunde"); }
    static QString InfoStrafpunkte() { return QStringLiteral("Strafpunkte"); }

    static QString Fenstertitel() { return QStringLiteral("Saison Karten Überblick pro Mannschaft"); }
    static QString Ausgabetitel() { return QStringLiteral("Saison Mannschaft Karten Überblick ausgeben"); }
    static QString KeineKartenText() { return QStringLiteral("Es konnte keine Kartenstatistik ermittelt werden !"); }
    static QStringList SortierTexte();
    // The printout's title of sort item `item`.
    static QString ReportSortierTitel(int item);

    // Computes the rows afresh (BerechneKarten, BerechneStrafpunkte) and sorts them by the current
    // item. The season record and the squad of the first season file found for the open
    // season are loaded into memory: the caller holds the league context pushed. A missing
    // squad, caution or rulings file adds nothing; IoFehler of an unreadable file reaches the
    // caller.
    void BerechneStatistik(const Fortschritt& fortschritt = {});
    void BerechneKarten();
    void BerechneStrafpunkte();

    // Sorts the rows by `item` (0 to 4); later fills follow it.
    void Sortiere(int item);

    // The note's kind: empty, InfoAufAbstiegsrunde() or InfoStrafpunkte().
    const QString& InfoArt() const { return infoArt_; }
    // The caption of the note box ("Information" or "Fair Play Strafpunkte") and its text.
    const QString& InfoTitel() const { return infoTitel_; }
    const QString& InfoText() const { return infoText_; }

    int SummeGelb() const;
    int SummeGelbRot() const;
    int SummeRot() const;
    // Whether a card was found at all (court points aside).
    bool KartenGefunden() const { return SummeGelb() + SummeGelbRot() + SummeRot() > 0; }
    bool StrafpunkteVorhanden() const;

    // The grid cells of row k: place, club, yellow, yellow-red, red, fair play.
    QStringList Zellen(int k) const;

    // Fills AusgabeZeilen with the one-page text file (60 lines); the number of lines to write.
    int SchreibeTextExport() const;

    // The printout's source.
    QString Kopfzeile() const override { return kopf_; }
    int Sortierung() const override { return sortierung_; }
    QStringList Summen() const override;
    QString Hinweis() const override { return infoArt_ == InfoAufAbstiegsrunde() ? infoText_ : QString(); }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TMannschaftKartenZeile& HoleZeile(int k) const override;

private:
    std::vector<TMannschaftKartenZeile> zeilen_;
    int sortierung_ = NachName;
    QString infoArt_;
    QString infoTitel_;
    QString infoText_;
    QString kopf_;
};
