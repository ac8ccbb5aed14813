#pragma once
// The 30 youngest players of the league family at their first appearance, and the 30 oldest at
// their last. The logic of the window TLigaSpielerJungAlt: rows, cell texts, the text file; it
// is also the source its printout reads. The youngest list is described, the oldest list's
// differences follow in brackets.
//
//  1. Candidates: every player of the player file (status "A") with a birth date.
//  2. Estimate: the squad files ("*N.") of the family are visited from the first season to the
//     last [from the last to the first]; the first squad entry met of a player decides his
//     season. When it counts a game, he gets its club and his age ("JJMMTT", DatumsDifferenz)
//     at the date of that season's last matchday [first matchday]; a reference matchday without
//     a date gives no age. A player whose deciding entry counts no game keeps no age.
//  3. The rows are sorted by the age text ascending [descending] (selection sort).
//  4. Refinement of the first 60: in the season of the row, the played matches of his club are
//     looked through, matchday by matchday from the first [last], each matchday's match slots
//     in order; his first match of a matchday in which he stands in a line-up or comes on as a
//     substitute is his appearance of that matchday. Every appearance dated not after [not
//     before] the row's reference date (none yet: any) becomes the row's appearance, its date
//     the new reference date and the age at it the row's age; so the earliest-dated appearance
//     counts [the latest-dated], also when a match was brought forward or postponed. A match
//     without a date is passed over. A season without match details leaves the estimate.
//  5. Sorted again, cut to 30, rows without an age dropped.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "history/AllzeitSpieler.h"
#include "seasonstats/StatistikQuelle.h"

namespace JungAltModus {
inline constexpr std::uint8_t Aelteste = 1;
inline constexpr std::uint8_t Juengste = 2;
}  // namespace JungAltModus

// One player of the list.
struct TJungAltZeile {
    TListenSpieler Spieler{};  // no artist name
    PString<7> Saison{};       // the season whose squad decides; empty while none was met
    std::uint16_t VereinsNummer = 0;  // the club of that squad entry; 0 when it counts no game
    std::uint16_t Spieltag = 0;       // of the appearance found; 0 while none is found
    std::uint16_t HeimVerein = 0;
    std::uint16_t GastVerein = 0;
    QString SpielDatum;   // "TT.MM.JJJJ" of the appearance found
    QString Bezugsdatum;  // "JJJJMMTT": the date the age is counted at; empty: none
    QString Alter;        // "JJMMTT"; "999999" [ "000000" ] while none is known
    PString<3> LigaExt{};  // the league of the deciding season
    std::uint8_t Aktiv = 0;
};

class LigaSpielerJungAlt : public StatistikQuelle<TJungAltZeile> {
public:
    static constexpr int ListenLaenge = 30;
    static constexpr int Verfeinert = 60;
    // Rows on a printed page.
    static constexpr int ZeilenJeSeite = 15;

    void SetzeModus(std::uint8_t modus) { modus_ = modus; }
    std::uint8_t Modus() const { return modus_; }

    static QString Fenstertitel(std::uint8_t modus);
    static QString Ausgabetitel(std::uint8_t modus);
    static QString WarteText(std::uint8_t modus);
    static QString LeerText();
    // "Erstes Spiel" or "Letztes Spiel".
    static QString Spielspalte(std::uint8_t modus);
    // The age a row has while none is known.
    static QString OhneAlter(std::uint8_t modus);

    // Computes the rows afresh for the league family of LigaControl, with the progress per
    // season of the estimate. Loads other seasons into the season in memory: the caller holds
    // the league context pushed and loads the open season again afterwards; LigaControl is as it
    // was. IoFehler of an unreadable file reaches the caller.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    const std::vector<TJungAltZeile>& Zeilen() const { return zeilen_; }
    bool AktivGelistet() const;

    // The header of the window: the name of the league whose files the family uses.
    QString Ueberschrift() const { return ueberschrift_; }
    // The name shown: surname and first name (a later name is not shown in this list).
    static QString Name(const TJungAltZeile& zeile);
    // The years of the age followed by " Jahre"; the months followed by " Monat" (1) or
    // " Monate" (2 to 12), empty for 0; both without leading zeros.
    static QString JahreText(const TJungAltZeile& zeile);
    static QString MonateText(const TJungAltZeile& zeile);
    // The appearance: matchday, ". Spieltag (", date, "), Saison ", season; and the match's clubs
    // "home - away" (empty without an appearance).
    static QString SpielText(const TJungAltZeile& zeile);
    static QString PaarungText(const TJungAltZeile& zeile);
    // The grid cells of row k: name, birth date, club, then the age, the appearance (both drawn
    // in two lines) and the cell of the active mark.
    QStringList Zellen(int k) const;

    // Fills AusgabeZeilen with the text file (123 characters a line, two lines a row, 18 rows a
    // page); the number of lines to write.
    int SchreibeTextExport() const;

    // The printout's source: its header "Die jüngsten [ältesten] Spieler der " + league.
    QString Kopfzeile() const override;
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const TJungAltZeile& HoleZeile(int k) const override;

private:
    std::uint8_t modus_ = JungAltModus::Juengste;
    std::vector<TJungAltZeile> zeilen_;
    QString ueberschrift_;
};
