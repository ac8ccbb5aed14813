#pragma once
// Every penalty of the open season in match order, over the league and its related promotion
// and relegation leagues of the same season: the converted penalties (foul, hand and plain
// penalty goals, with the score each made) or the missed ones (the entries of the matches'
// missed-penalty records). Shoot-out and rebound goals are no penalty rows but count in the
// running score; an own goal counts for the other side. A match counts when it was played and
// has stored details. The logic of the twin windows TSaisonVerwandelteElfmeter and
// TSaisonVerschosseneElfmeter and the source of their printout.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/TSpieler.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/SpielerSaetze.h"
#include "seasonstats/StatistikQuelle.h"

// A penalty row: for a match of a promotion or relegation league (an entry with a base league)
// the matchday is the match's own matchday plus 22.
struct TElfmeterListenZeile {
    std::uint8_t Spieltag = 0;
    std::uint16_t SpielNummer = 0;
    std::uint16_t Heim = 0;
    std::uint16_t Gast = 0;
    std::uint8_t Minute = 0;
    std::uint16_t Spieler = 0;
    std::uint16_t SpielerVerein = 0;
    std::uint16_t HeimTore = 0;  // converted: the score including this goal
    std::uint16_t GastTore = 0;
    std::uint8_t Runde = 0;      // 1: the match belongs to a promotion or relegation league
    QString Saison;
    QString LigaName;
    QString DatenPfad;
    QString LigaExt;

    // The matchday of the match within its own league.
    std::uint16_t EigenerSpieltag() const { return Runde == 1 && Spieltag > 22 ? Spieltag - 22 : Spieltag; }
};

class SaisonElfmeterListe : public StatistikQuelle<TElfmeterListenZeile> {
public:
    // The report modes of the shared printout.
    enum class Art : std::uint8_t { Verschossen = 1, Verwandelt = 2 };

    // Rows of a printed page: the page count the output dialog offers.
    static constexpr int ZeilenJeSeite = 28;

    explicit SaisonElfmeterListe(Art art) : art_(art) {}
    Art Modus() const { return art_; }

    QString Fenstertitel() const;
    QString Ausgabetitel() const;
    QString WarteText() const;
    QString KeineZeilenText() const;
    // "Es wurde 1 Elfmeter verwandelt." / "Es wurden n Elfmeter verwandelt." (or verschossen).
    QString AnzahlText() const;
    // The title of the printout and of the text file, before the season.
    QString Titel() const;

    // Computes the rows afresh: the season list of the open season's detail files in the data
    // directory of the current league, every entry loaded into the season in memory (the caller
    // holds the league context pushed and gets the open season back afterwards). IoFehler of an
    // unreadable file reaches the caller.
    void Berechne(const Fortschritt& fortschritt = {});

    // The season the list is of and the league name the printout heads with; kept from the
    // start of the computation.
    const QString& Saison() const { return saison_; }
    const QString& LigaName() const { return ligaName_; }

    // The grid cells of row k: matchday (only where it changes), pairing, player with his club,
    // minute and (converted) the score.
    QStringList Zellen(int k) const;
    QStringList Spaltentitel() const;
    // The player record of row k; an empty record for a number without one.
    TSpieler SpielerSatz(int k) const;

    int Seitenanzahl() const;
    // Fills AusgabeZeilen with the text file; the number of lines to write.
    int SchreibeTextExport() const;

    QString Kopfzeile() const override { return ligaName_; }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TElfmeterListenZeile& HoleZeile(int k) const override;

private:
    void ZaehleSpiel(const TElfmeterListenZeile& vorlage);
    QString SpielerText(int k, const QString& vorVerein) const;

    Art art_;
    QString saison_;
    QString ligaName_;
    std::vector<TElfmeterListenZeile> zeilen_;
    SpielerSaetze saetze_;
};
