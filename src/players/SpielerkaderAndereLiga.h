#pragma once
// Taking single players of another league's player database into a club's squad of the open
// season, without a window: the leagues offered (those keeping their own club and player files,
// never the open league's base league), the name search in the chosen league's player file, the
// club's squad list with the players dragged in and the entries removed, its order, and the save
// through the take-over into the open league's player database.
//
// The object is created while the open season's context is current and the caller keeps it
// pushed while the object lives.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "players/SpielerNamenSuche.h"
#include "players/SpielerUebernahme.h"

class SpielerkaderAndereLigaLogik : public KaderUebernahmeLogik {
public:
    SpielerkaderAndereLigaLogik();

    // The club (as numbered in the open league) with its box text: reads its squad of the open
    // season into the squad list; entries dragged in before are dropped.
    void WaehleVerein(std::uint16_t verein, const QString& vereinsText);
    // The chosen league; false for a name not offered. The squad list stays.
    bool WaehleLiga(const QString& ligaName);
    bool LigaGewaehlt() const { return !ligaText_.isEmpty(); }

    // The search field's text changed: the search in the chosen league's player file.
    SpielerNamenSuche::Schritt Suche(const QString& text);
    const std::vector<TSpieler>& Treffer() const { return suche_.Treffer(); }
    void LeereSuche() { suche_.Leere(); }

    // The line of a player: name as it reads today, birth date, and in brackets the position
    // and, in the search form, his last club in the chosen league.
    QString ListenZeile(const TSpieler& spieler, bool suchform) const;
    std::vector<QString> TrefferZeilen() const;
    QString SucheTitel() const;

    // Adds the found player `index` (from 0); the refusal text when he is in the list.
    std::optional<QString> FuegeHinzu(int index) override;
    // Position groups T, A, M, S, none; surname and first name without regard to case.
    void SortiereKaderliste() override;

    // The save through the take-over (other-league variant).
    UebernahmeErgebnis Speichere(const UebernahmeEntscheidung& entscheide) override;

    // Forgets the club, the league, the search and the squad list.
    void Zuruecksetzen();

private:
    QString Zeile(const TSpieler& spieler) const override { return ListenZeile(spieler, false); }
    void NachEntfernen() override { SortiereKaderliste(); }

    SpielerNamenSuche suche_;
};
