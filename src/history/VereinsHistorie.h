#pragma once
// One club's history season by season: its home spectators, its penalties, its goals or the
// cards of its squad in every season of the league family found on disk, following the club
// through its name changes. The logic of the four windows TLigaZuschauerHistoryVerein,
// TLigaElfmeterHistoryVerein, TLigaToreHistoryVerein and TLigaKartenHistoryVerein: rows, sorts,
// cells, sums, the text file; it is also the source the printouts and the history chart read.
//
//     VereinsToreHistorie tore;
//     { const KontextWache wache; tore.BerechneStatistik(VereinVonText(text), text, fortschritt); }
//     tore.Sortiere(2);                         // "Tore Gesamt"
//     for (int k = 1; k <= tore.Zeilenanzahl(); ++k) grid(tore.Zellen(k));
//
// Per entry of the league family's season list (ascending seasons) the season record is read,
// the club's number in that season follows from the previous entry's (VereinsNummerZurSaison),
// and the entry counts only when the club is one of the season's clubs. Entries of one season
// (a league and its rounds) add into one row. What each kind counts:
//  - spectators ("*S."): the club's home matches with status 1 and a detail index record (0
//    spectators included); a row only with such a match;
//  - penalties ("*D."): converted (goal kinds 3 and 4) and missed penalties of the club in its
//    matches with details;
//  - goals ("*D."): the club's goals of every played match other than 0:0; of the matches with
//    details the penalty (3, 4), free-kick (5), header (6) and own goals (99) of the club and
//    the own goals of the opponents;
//  - cards ("*N."): the yellow, yellow-red and red counters of the club's squad.
// The spectators also collect the club's rows in the other leagues with a club file of their
// own (BerechneAndereLigen); WaehleLigen shows the current league's rows alone or followed by
// those. Missing files add nothing; an unreadable file ends the computation with IoFehler.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "history/HistorieListe.h"
#include "seasonstats/ListenSaisons.h"

struct TVereinZuschauerZeile {
    static constexpr HistorieArt Art = HistorieArt::Zuschauer;
    static const historie::Ansicht Ansicht;
    PString<44> LigaName{};
    PString<7> Saison{};
    PString<3> LigaKey{};  // the extension of the league whose club file the league uses
    std::uint16_t VereinsNummer = 0;  // the club's number in that season
    std::int32_t Zuschauer = 0;
    std::int32_t Schnitt = 0;
    std::uint16_t Heimspiele = 0;
};

struct TVereinElfmeterZeile {
    static constexpr HistorieArt Art = HistorieArt::Elfmeter;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    PString<3> LigaExt{};  // the league Saison Info opens the season in
    std::uint16_t Elfmeter = 0;
    std::uint16_t Verwandelt = 0;
    std::uint16_t Verschossen = 0;
};

struct TVereinToreZeile {
    static constexpr HistorieArt Art = HistorieArt::Tore;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    PString<3> LigaExt{};
    std::uint16_t Tore = 0;
    std::uint16_t Elfmetertore = 0;
    std::uint16_t Freistosstore = 0;
    std::uint16_t Kopfballtore = 0;
    std::uint16_t Eigentore = 0;         // own goals of the club's players
    std::uint16_t GegnerEigentore = 0;   // own goals of opponents, credited to the club
};

struct TVereinKartenZeile {
    static constexpr HistorieArt Art = HistorieArt::Karten;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    PString<3> LigaExt{};
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
};

template <typename Zeile>
inline constexpr bool IstVereinsZuschauer = Zeile::Art == HistorieArt::Zuschauer;

// The club list of the windows: every current club of the league's club file, former names in
// brackets, sorted.
QStringList VereinsHistorieVereine();
// The club number of a text of that list (the part before the brackets); 0 when none.
std::uint16_t VereinVonText(const QString& text);

template <typename Zeile>
class VereinsHistorie : public HistorieListe<Zeile> {
public:
    using HistorieListe<Zeile>::Art;
    using HistorieListe<Zeile>::Gesamtwerte;
    using HistorieListe<Zeile>::Reihe;
    using HistorieListe<Zeile>::Summen;
    using HistorieListe<Zeile>::Zeilenanzahl;

    VereinsHistorie() : HistorieListe<Zeile>(0) {}

    // Computes the rows of the current league family for the club (its number now and the text
    // of the club list), telling the progress per entry. Loads other seasons into the season in
    // memory: the caller holds the league context pushed. Leaves the rows in the order they were
    // found (seasons ascending), for the caller to sort by its current choice (Sortiere); the
    // sort item stays.
    void BerechneStatistik(std::uint16_t verein, const QString& vereinText, const Fortschritt& fortschritt = {});
    // Spectators: the club's rows in every other league with its own club file that holds the
    // club's current name and whose directory exists; pushes and pops the context itself.
    void BerechneAndereLigen(const Fortschritt& fortschritt = {});
    // Spectators: the shown rows become the current league's, followed by the other leagues'
    // when `alle`, in the order they were found, for the caller to sort (Sortiere).
    void WaehleLigen(bool alle);

    // Sorts the shown rows by the item (from 0); an item out of range sorts by item 0.
    void Sortiere(int item);

    const std::vector<Zeile>& LigaZeilen() const { return eigene_; }
    const std::vector<Zeile>& AndereZeilen() const { return andere_; }

    // Nothing to show: no row, or (cards) every sum 0.
    bool KeineDaten() const;
    // Goals: whether any row has opponents' own goals (the note shows).
    bool ZeigtEigentoreHinweis() const;
    static QString EigentoreText();
    std::uint16_t VereinsNummer() const { return verein_; }

    QStringList Zellen(int k) const;
    QString ExportTitel() const;
    // The club line of the text file: the prefix and the club text, and its column.
    QString VereinsZeile() const;
    int VereinsSpalte() const;
    // Fills AusgabeZeilen with the text file of the shown rows; the number of lines to write.
    int SchreibeTextExport() const;

    // The printouts' source.
    int Sortierung() const override { return item_; }
    QString Verein() const override { return vereinText_; }
    QString EigentoreHinweis() const;

    // Saison Info of row k: makes the row's league current with the row's season, loads that
    // season (penalties, goals: with its matchdays; goals also the fixture extras; cards: with
    // the squad) and returns the club's number in that season. The caller holds the league
    // context pushed.
    std::uint16_t LadeSaisonInfo(int k) const;

    // For tests of the text file: rows, league text, club text and sort item as given.
    static VereinsHistorie MitZeilen(std::vector<Zeile> zeilen, const QString& labelLiga, const QString& verein,
                                     int item);

private:
    using HistorieListe<Zeile>::zeilen_;
    using HistorieListe<Zeile>::labelLiga_;
    using HistorieListe<Zeile>::item_;

    std::vector<Zeile> eigene_;
    std::vector<Zeile> andere_;
    QString vereinText_;
    std::uint16_t verein_ = 0;
};

using VereinsZuschauerHistorie = VereinsHistorie<TVereinZuschauerZeile>;
using VereinsElfmeterHistorie = VereinsHistorie<TVereinElfmeterZeile>;
using VereinsToreHistorie = VereinsHistorie<TVereinToreZeile>;
using VereinsKartenHistorie = VereinsHistorie<TVereinKartenZeile>;

extern template class VereinsHistorie<TVereinZuschauerZeile>;
extern template class VereinsHistorie<TVereinElfmeterZeile>;
extern template class VereinsHistorie<TVereinToreZeile>;
extern template class VereinsHistorie<TVereinKartenZeile>;
