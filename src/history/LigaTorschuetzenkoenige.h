#pragma once
// The top scorers of every season of the league family: for each season with a squad file
// ("*N."; the rounds of the split season 1991/92 left out) the squad entries with the season's
// highest goal count (at least one goal), every entry tied with it included; a player with
// entries for two clubs in one season is ranked with each entry's own goals. Each player is
// named as he was called at the end of that season (the date of the season's last matchday in
// use). The logic of the window TLigaTorschuetzenkoenige: rows, the three orders, cell texts,
// the text file and the page count; it is also the source its printout reads.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "history/AllzeitListe.h"

// One top scorer of one season.
struct TTorschuetzenkoenigZeile {
    PString<7> Saison{};
    PString<3> LigaExt{};  // of the season's list entry
    QString Bezugsdatum;   // "JJJJMMTT": the date of the season's last matchday in use; empty: none
    TListenSpieler Spieler{};  // with the artist name
    std::uint16_t Tore = 0;    // the squad entry's goals
    std::uint16_t VereinsNummer = 0;  // the squad entry's club
};

// The orders of the list, as the window's choice numbers them.
namespace KoenigOrdnung {
inline constexpr int SaisonAbsteigend = 1;
inline constexpr int SaisonAufsteigend = 2;
inline constexpr int NachToren = 3;
}  // namespace KoenigOrdnung

class LigaTorschuetzenkoenige : public AllzeitListe<TTorschuetzenkoenigZeile, 43> {
public:
    static QString Fenstertitel() { return QStringLiteral("Die Torschützenkönige"); }
    static QString Ausgabetitel() { return QStringLiteral("Die Torschützenkönige ausgeben"); }
    static QString LeerText() { return QStringLiteral("Es konnten keine Torschützenkönige ermittelt werden."); }
    static QString SaisonFehltText() { return QStringLiteral("Kann die Saison nicht in der internen Tabelle finden."); }

    // Computes the rows afresh (in season order) for the league family of LigaControl, with the
    // progress per season. Loads other seasons into the season in memory: the caller holds the
    // league context pushed and loads the open season again afterwards. The players' records
    // are fetched by number: a row whose player has no record keeps empty names. IoFehler of an
    // unreadable file reaches the caller.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    // Orders the rows (KoenigOrdnung): by season descending or ascending, equal seasons by the
    // stored surname; or by goals, equal goals of one season by the stored surname. Equal rows
    // keep the order the selection sort gives.
    void Sortiere(int ordnung);

    // The name shown: as the player was called at the row's reference date, with his artist
    // name when he has no later name.
    static QString Name(const TTorschuetzenkoenigZeile& zeile);
    // The season of row k as the list shows it: only when it differs from the row before.
    QString SaisonZelle(int k) const;
    // The grid cells of row k: season, the flag's cell, name, goals (with `einzug` blanks more
    // before short numbers), club.
    QStringList Zellen(int k, int einzug = 0) const;

    // Makes the season of a row the one in memory for its scorer list: its league current
    // (WaehleLigaNachExt) with the row's season, the season record, matchdays and squad loaded
    // and the last matchday with fixtures set. False, with nothing changed, for a row without a
    // season. The caller holds the league context pushed.
    static bool LadeZeilenSaison(const TTorschuetzenkoenigZeile& zeile);

    // Fills AusgabeZeilen with the text file (80 characters a line, 51 rows a page); the number
    // of lines to write.
    int SchreibeTextExport() const;
};
