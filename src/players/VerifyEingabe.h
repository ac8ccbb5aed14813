#pragma once
// The decision of the duplicate dialog without its window: a person about to be stored seems to
// exist already in a person database; the dialog shows an explanation, a name line and the
// records found, and hands back one decision. The five modes are the callers: 1 new player entry,
// 2 player transfer, 3 players from another league, 4 squad from an earlier season (3 and 4
// behave the same), 5 new coach entry.

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

#include "core/TSpieler.h"
#include "core/TTrainer.h"

class TVerifyEingabeLogik {
public:
    // The decisions.
    static constexpr std::uint8_t ErgebnisOffen = 0;
    static constexpr std::uint8_t ErgebnisEingabe = 1;     // store the entry as a new person
    static constexpr std::uint8_t ErgebnisGefunden = 2;    // go on with the record in SpielerPuffer
    static constexpr std::uint8_t ErgebnisAndereLiga = 3;  // take the other league's player
    static constexpr std::uint8_t ErgebnisAbbruch = 4;     // store nothing for this person

    // A line is at most this long.
    static constexpr int MaxZeilenLaenge = 150;

    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    std::uint8_t Modus() const { return modus_; }
    std::uint8_t Ergebnis() const { return ergebnis_; }

    // The league whose database holds the person (modes 2 to 4), the league the player could be
    // taken from (modes 3 and 4): the first 40 characters.
    void SetzeLigaName(const QString& name);
    void SetzeAndereLigaName(const QString& name);
    const QString& LigaName() const { return ligaName_; }
    const QString& AndereLigaName() const { return andereLigaName_; }
    // The club (mode 1) or the person line (mode 2): the first 75 characters.
    void SetzeNamenText(const QString& text);
    const QString& NamenText() const { return namenText_; }
    // The person line of the player to transfer: his name with first name as it reads today,
    // and his birth date "TT.MM.JJJJ" when he has one; 75 characters at most.
    void SetzeSpieler(const TSpieler& spieler);

    // The candidates from a copy of `liste` (whose first element is record 1, as SaisonSpieler
    // holds them), from the first record up to the first with player number 0 or the end.
    void LadeSpielerListe(std::span<const TSpieler> liste);
    // Coach records 1 to `anzahl` of `liste` (element 0 not used), up to the first with coach
    // number 0: each becomes a candidate with the coach number as player number, surname, first
    // name and birth date.
    void LadeTrainerListe(std::span<const TTrainer> liste, std::size_t anzahl);
    const std::vector<TSpieler>& Kandidaten() const { return kandidaten_; }

    // The explanation of the mode.
    QString HinweisText() const;
    // The name line of the mode (modes 3 and 4: the other league's player in SpielerPuffer).
    QString UeberschriftText() const;
    // The list line of a candidate.
    QString KandidatenZeile(const TSpieler& spieler) const;
    // The lines of every candidate, in the order they were loaded.
    std::vector<QString> Zeilen() const;

    // Which buttons the mode shows, with the captions it sets, and the window caption.
    struct Schaltflaechen {
        bool gefunden = false;
        bool uebernehme = false;
        bool liste = false;
        bool eingabe = false;
        bool abbrechen = true;
        QString gefundenText;
        QString uebernehmeText;
        QString titel;
    };
    Schaltflaechen OrdneSchaltflaechen() const;

    // Takes the candidate of list line `zeile` (0-based; -1 for none selected): it goes into
    // SpielerPuffer with status "A" and in-club-since emptied, and the decision is 2. False,
    // with nothing changed, when no line is selected.
    bool UebernehmeAuswahl(int zeile);
    static QString KeineAuswahlText();
    void EingabeUebernehmen() { ergebnis_ = ErgebnisEingabe; }
    void AndereLigaUebernehmen() { ergebnis_ = ErgebnisAndereLiga; }
    // The dialog closes without a decision (the cancel button, Escape, the close box): cancel.
    void Schliessen();

private:
    std::uint8_t modus_ = 0;
    std::uint8_t ergebnis_ = ErgebnisOffen;
    QString ligaName_;
    QString andereLigaName_;
    QString namenText_;
    std::vector<TSpieler> kandidaten_;
};
