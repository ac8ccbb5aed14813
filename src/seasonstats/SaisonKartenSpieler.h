#pragma once
// The cards of every player of the open season from matchday 1 up to a chosen matchday,
// counted from the cautions of the match details (red, yellow-red and yellow; time penalties
// are not cards), with the cards of the chosen matchday itself in brackets. A player is listed
// once, under the club of his latest card; the list is ordered by red, then yellow-red, then
// yellow cards. For a promotion or relegation round of the split season the cards of the other
// leagues of that season are added (each keeps its own matchday). The logic of the window
// TSaisonKartenSpieler and the source its printout reads.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"
#include "seasonstats/SpielerSaetze.h"
#include "seasonstats/StatistikQuelle.h"

// A card row: of one caution (the card list), of one player's cards up to the matchday (the
// player list) or on the matchday itself (the matchday list).
struct TSpielerKartenZeile {
    char Status = 'A';
    std::uint8_t Spieltag = 0;
    std::uint16_t SpielerNummer = 0;
    std::uint16_t VereinsNummer = 0;
    std::uint16_t Kartenart = 0;  // of the first card; 0 in the matchday list
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
};

class SaisonKartenSpieler : public StatistikQuelle<TSpielerKartenZeile> {
public:
    // Rows on a printed page; the page count the output dialog offers.
    static constexpr int ZeilenJeSeite = 42;
    // Rows on a page of the text file.
    static constexpr int ExportZeilenJeSeite = 50;

    static QString Fenstertitel() { return QStringLiteral("Saison Karten Überblick pro Spieler"); }
    static QString Ausgabetitel() { return QStringLiteral("Spieler Kartenstatistik ausgeben"); }
    static QString WarteText() { return QStringLiteral("Die Kartenstatistik wird ermittelt. Bitte warten !"); }
    static QString KeineKartenText() { return QStringLiteral("Es konnte keine Kartenstatistik ermittelt werden !"); }

    // The matchday the list ends at (set by the opener).
    void SetzeSpieltag(std::uint8_t spieltag) { spieltag_ = spieltag; }
    std::uint8_t Spieltag() const { return spieltag_; }

    // The header texts, taken from the open season: league and season, "n. Spieltag", the date
    // of the matchday ("TT.MM.JJJJ", empty for matchday 0) and the date the players are named at
    // ("JJJJMMTT": the matchday's when the season has a current matchday, else today).
    void SetzeKopf();
    const QString& Ueberschrift() const { return kopf_; }
    const QString& SpieltagText() const { return spieltagText_; }
    const QString& DatumText() const { return datumText_; }
    const QString& Referenzdatum() const { return referenzdatum_; }

    // Computes the lists afresh from the open season's matchdays and match details; the season
    // record and the matchdays in memory are as before afterwards (also after an error). The
    // players' records are fetched by number. IoFehler of an unreadable file reaches the caller.
    void BerechneKarten();

    // The note under the grid of a promotion or relegation round; empty otherwise.
    const QString& RundenHinweis() const { return rundenHinweis_; }

    // The player row of the matchday list of `spieler`; an all-zero row when he got no card on
    // the matchday.
    TSpielerKartenZeile HoleSpieltagZeile(std::uint16_t spieler) const;
    // The record of row k's player; an empty record for a number without one.
    TSpieler SpielerSatz(int k) const;
    // The name of row k's player at the reference date.
    QString Name(int k) const;
    // The grid cells of row k: red, yellow-red, yellow (with the matchday's count in brackets),
    // the player's name and the club.
    QStringList Zellen(int k) const;

    int Seitenanzahl() const;
    // Fills AusgabeZeilen with the text file (50 players a page); the number of lines to write.
    int SchreibeTextExport() const;

    QString Kopfzeile() const override { return kopf_; }
    int Zeilenanzahl() const override { return static_cast<int>(spieler_.size()); }
    const TSpielerKartenZeile& HoleZeile(int k) const override;

private:
    void ZaehleSpieltage(int bisSpieltag, bool nurGespielte, std::vector<TSpielerKartenZeile>& karten) const;
    void AddiereRundenKarten(std::vector<TSpielerKartenZeile>& karten);

    std::uint8_t spieltag_ = 0;
    QString kopf_;
    QString spieltagText_;
    QString datumText_;
    QString referenzdatum_;
    QString rundenHinweis_;
    std::vector<TSpielerKartenZeile> spieler_;
    std::vector<TSpielerKartenZeile> spieltagListe_;
    SpielerSaetze saetze_;
};
