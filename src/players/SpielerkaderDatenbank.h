#pragma once
// Building a club's squad of the open season from the player database, without a window: the
// squad list being edited (the club's players of every squad entry, players removed while the
// window is open kept as removed), the list texts, the rules for adding and removing, the
// order of the list and the save into the squad file and the player file.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/TSpieler.h"
#include "players/SpielerUebernahme.h"

class SpielerkaderDatenbankLogik {
public:
    // The text of a player in the lists: name with first name as stored last, birth date, and
    // in brackets the position and, in the database list (`mitVerein`), his last club.
    static QString ListenText(const TSpieler& spieler, bool mitVerein);

    // Reads the club's squad: the players of every squad entry of the club (any status), in
    // position groups and by surname. Nothing is changed afterwards.
    void LadeKaderListe(std::uint16_t verein);
    std::uint16_t Verein() const { return verein_; }

    // The members in list order (removed players left out), and their texts.
    std::vector<const TSpieler*> Mitglieder() const;
    std::vector<QString> KaderZeilen() const;
    // The member shown on line `zeile` (from 0); none outside the list.
    std::optional<TSpieler> Mitglied(int zeile) const;

    // Adds a player of the database list: none when he was added, else the text of the refusal
    // (he is in this squad, or active in another club's squad of the season).
    std::optional<QString> FuegeHinzu(const TSpieler& spieler);
    // Removes the member on line `zeile`: none when he was removed (or there is no such line),
    // else the text of the refusal (he has played league or relegation matches for the club).
    std::optional<QString> Entferne(int zeile);

    // The list order: goalkeepers, defenders, midfielders, forwards, then every other position;
    // within a group by surname, then first name.
    void SortiereKaderListe();

    bool Geaendert() const { return geaendert_; }

    using SpeicherErgebnis = UebernahmeErgebnis;
    // Writes the squad: the club's entries of members stay as they are, the others are
    // deleted, every added member gets a new entry, the squad file is written and the added
    // players' records follow. When the free entries do not suffice for the added members
    // nothing is written. A file that cannot be written throws IoFehler; the squad in memory
    // then holds what the squad file holds.
    SpeicherErgebnis SpeichereKaderListe();

    static QString SpeicherText(const QString& saison);
    static QString KeinVereinText();
    static QString FrageText();
    static QString LoeschFrage(const QString& zeile);

private:
    std::uint16_t verein_ = 0;
    std::vector<TSpieler> liste_;
    bool geaendert_ = false;
};
