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

#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "players/SpielerNamenSuche.h"
#include "players/SpielerUebernahme.h"

class SpielerkaderAndereLigaLogik {
public:
    SpielerkaderAndereLigaLogik();
    SpielerkaderAndereLigaLogik(const SpielerkaderAndereLigaLogik&) = delete;
    SpielerkaderAndereLigaLogik& operator=(const SpielerkaderAndereLigaLogik&) = delete;

    const std::vector<TLiga>& Ligen() const { return ligen_; }
    const TLigaControl& OffenerKontext() const { return offen_; }

    // The club (as numbered in the open league) with its box text: reads its squad of the open
    // season into the squad list; entries dragged in before are dropped.
    void WaehleVerein(std::uint16_t verein, const QString& vereinsText);
    // The chosen league; false for a name not offered. The squad list stays.
    bool WaehleLiga(const QString& ligaName);
    std::uint16_t Verein() const { return verein_; }
    const QString& LigaText() const { return ligaText_; }
    bool LigaGewaehlt() const { return !ligaText_.isEmpty(); }
    const TLigaControl& QuellKontext() const { return quelle_; }

    // The search field's text changed: the search in the chosen league's player file.
    SpielerNamenSuche::Schritt Suche(const QString& text);
    const std::vector<TSpieler>& Treffer() const { return suche_.Treffer(); }
    void LeereSuche() { suche_.Leere(); }

    // The line of a player: name as it reads today, birth date, and in brackets the position
    // and, in the search form, his last club in the chosen league.
    QString ListenZeile(const TSpieler& spieler, bool suchform) const;
    std::vector<QString> TrefferZeilen() const;
    std::vector<QString> KaderZeilen() const;
    QString SucheTitel() const;
    QString KaderTitel() const;

    // Adds the found player `index` (from 0); the refusal text when he is in the list.
    std::optional<QString> FuegeHinzu(int index);
    // Removes the squad list's line `zeile`; the refusal text when he has played for the club.
    std::optional<QString> Entferne(int zeile);
    // Position groups T, A, M, S, none; surname and first name without regard to case.
    void SortiereKaderliste();

    const std::vector<TUebernahmeEintrag>& Kaderliste() const { return kaderliste_; }
    std::vector<TUebernahmeEintrag>& Kaderliste() { return kaderliste_; }

    bool Geaendert() const { return geaendert_; }

    // The save through the take-over (other-league variant). Throws IoFehler; the open
    // league's context is current afterwards.
    UebernahmeErgebnis Speichere(const UebernahmeEntscheidung& entscheide);

    // Forgets the club, the league, the search and the squad list.
    void Zuruecksetzen();

private:
    TLigaControl offen_;
    std::vector<TLiga> ligen_;
    std::uint16_t verein_ = 0;
    QString vereinsText_;
    QString ligaText_;
    TLigaControl quelle_{};
    SpielerNamenSuche suche_;
    std::vector<TUebernahmeEintrag> kaderliste_;
    bool geaendert_ = false;
};
