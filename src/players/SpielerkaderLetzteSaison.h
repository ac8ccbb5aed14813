#pragma once
// Building a club's squad of the open season from its squad of the latest earlier season,
// without a window. The earlier squad comes from the open league or from another league that
// keeps its own club and player files: the latest season of the chosen league's family that
// begins at most two years before the open season, lies before it and holds a squad entry of
// the club (found by name in that league's club file) as active or on loan. Players are added
// from the earlier list to the club's present squad list and removed from it; saving writes the
// squad file (from another league the players are first taken into the open league's player
// database).
//
// The object is created while the open season's context is current and the caller keeps it
// pushed while the object lives.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TMannschaft.h"
#include "players/SpielerUebernahme.h"

class SpielerkaderLetzteSaisonLogik : public KaderUebernahmeLogik {
public:
    SpielerkaderLetzteSaisonLogik();

    // The leagues offered (Ligen()): those with files of their own other than the open league's
    // base league, then the open league itself.

    // The club (as numbered in the open league) and the chosen league; reads that league's club
    // file. False for a name not offered.
    void SetzeVerein(std::uint16_t verein, const QString& vereinsText);
    bool WaehleLiga(const QString& ligaName);
    bool OffeneLigaGewaehlt() const;

    // The club's squad of the open season into the squad list.
    void LadeAktuellenKader();
    // The club's number in the chosen league's club file (by Suchschluessel); 0 when none.
    std::uint16_t VereinsNummerInQuellliga(const QString& vereinsText) const;
    // Finds the earlier squad; Quellliste stays empty when there is none. The open season's
    // squad in memory is as before afterwards.
    void SucheLetztenKader();
    const QString& QuellSaison() const { return quellSaison_; }

    const std::vector<TUebernahmeEintrag>& Quellliste() const { return quellliste_; }

    // The line of a player: surname, first name, birth date, position in brackets (" ()" for none).
    static QString ListenZeile(const TSpieler& spieler);
    std::vector<QString> QuellZeilen() const;
    QString QuellTitel() const;

    // Sorts both lists by name (`nachName`) or by position.
    void Sortiere(bool nachName);
    bool NachName() const { return nachName_; }

    // Adds the earlier squad's entry `index` (from 0); the refusal text when he is in the list.
    std::optional<QString> FuegeHinzu(int index) override;

    void SetzeGeaendert(bool geaendert) { geaendert_ = geaendert; }

    // Saves for the open league (the squad entries and the players' last season) or, for
    // another league, through the take-over.
    UebernahmeErgebnis Speichere(const UebernahmeEntscheidung& entscheide) override;
    // The same-league save: the squad file, then the new players' last season in one write of
    // the player file (SchreibeNeueKaderspieler, whose error says what was saved).
    UebernahmeErgebnis SpeichereKaderliste();

    // Forgets both lists.
    void Leere();

    static QString KeinKaderText(const QString& liga);

private:
    QString Zeile(const TSpieler& spieler) const override { return ListenZeile(spieler); }
    void SortiereKaderliste() override;

    TMannschaftsListe quellVereine_{};
    QString quellSaison_;
    std::vector<TUebernahmeEintrag> quellliste_;
    bool nachName_ = false;
};
