#pragma once
// The league's history season by season: spectators, penalties, cards or goals of every season
// of the league family found on disk, one row per season name (the main league and a split
// league of the same season add into one row). The logic of the four windows
// TLigaZuschauerHistory, TLigaElfmeterHistory, TLigaKartenHistory and TLigaToreHistory: rows,
// grand totals, the sorts, cell texts, the text file; it is also the source the printouts and
// the history chart read.
//
//     LigaToreHistorie tore;
//     { const KontextWache wache; tore.BerechneStatistik(fortschritt); }
//     tore.Sortiere(3);                         // "Tore Gesamt"
//     for (int k = 1; k <= tore.Zeilenanzahl(); ++k) grid(tore.Zellen(k));
//
// What each kind reads per season:
//  - spectators ("*S."): the statistics records of matchdays 1 to AnzahlSpieltage and the
//    played matches (status 1) of those matchdays; the average is the row's total divided by its
//    played matches, halves to the even neighbour, 0 for a row without a played match;
//  - penalties ("*S."): matchdays 1 to AktuellerSpieltag only (a match played early for a later
//    matchday does not count yet): converted plus missed;
//  - cards ("*S."): matchdays 1 to AnzahlSpieltage;
//  - goals ("*E."): the goals of the played matches, then the kinds of the statistics records.
// A season whose files cannot be read adds nothing; the computation goes on and names the first
// such error (Fehler).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/PString.h"
#include "core/TLigaSaisonListClass.h"
#include "history/HistorieListe.h"
#include "seasonstats/ListenSaisons.h"

struct TLigaZuschauerZeile {
    static constexpr HistorieArt Art = HistorieArt::Zuschauer;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    std::int32_t Zuschauer = 0;
    std::int32_t Schnitt = 0;  // per played match
    std::uint16_t Spiele = 0;  // played matches
};

struct TLigaElfmeterZeile {
    static constexpr HistorieArt Art = HistorieArt::Elfmeter;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    std::uint16_t Elfmeter = 0;  // converted plus missed
    std::uint16_t Verwandelt = 0;
    std::uint16_t Verschossen = 0;
};

struct TLigaKartenZeile {
    static constexpr HistorieArt Art = HistorieArt::Karten;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    std::uint16_t Gelb = 0;
    std::uint16_t GelbRot = 0;
    std::uint16_t Rot = 0;
};

struct TLigaToreZeile {
    static constexpr HistorieArt Art = HistorieArt::Tore;
    static const historie::Ansicht Ansicht;
    PString<7> Saison{};
    std::uint16_t Tore = 0;
    std::uint16_t Elfmetertore = 0;
    std::uint16_t Freistosstore = 0;
    std::uint16_t Kopfballtore = 0;
    std::uint16_t Eigentore = 0;
};

// The sort items of the views, counted from 1.
namespace HistorieOrdnung {
inline constexpr int SaisonAbsteigend = 1;
inline constexpr int SaisonAufsteigend = 2;
// 3 to 5: the view's number columns in the order of its sort choices, descending.
}  // namespace HistorieOrdnung

template <typename Zeile>
inline constexpr bool IstZuschauerHistorie = Zeile::Art == HistorieArt::Zuschauer;

template <typename Zeile>
class LigaHistorie;

namespace historie {

// The base of a league view's logic. Penalties and goals give their printouts the caption of
// the view's totals box, which the printouts put over the totals; spectators and cards have no
// caption of their own to give.
template <typename Zeile, bool MitSummenTitel = Zeile::Art == HistorieArt::Elfmeter || Zeile::Art == HistorieArt::Tore>
class LigaListe : public HistorieListe<Zeile> {
protected:
    using HistorieListe<Zeile>::HistorieListe;
};

template <typename Zeile>
class LigaListe<Zeile, true> : public HistorieListe<Zeile> {
public:
    QString GesamtTitel() const override { return static_cast<const LigaHistorie<Zeile>&>(*this).ZeigeGesamtwerte(); }

protected:
    using HistorieListe<Zeile>::HistorieListe;
};

}  // namespace historie

template <typename Zeile>
class LigaHistorie : public historie::LigaListe<Zeile> {
public:
    using HistorieListe<Zeile>::Art;
    using HistorieListe<Zeile>::Gesamtwerte;
    using HistorieListe<Zeile>::Reihe;
    using HistorieListe<Zeile>::Summen;
    using HistorieListe<Zeile>::Zeilenanzahl;

    LigaHistorie() : historie::LigaListe<Zeile>(HistorieOrdnung::SaisonAbsteigend) {}

    // Computes the rows afresh (in season order) for the league family of LigaControl, with the
    // progress per season entry. Loads other seasons into the season in memory: the caller holds
    // the league context pushed. Leaves the order at item 1.
    void BerechneStatistik(const Fortschritt& fortschritt = {});

    // Orders the rows by the sort item (1 to 5); an item out of range orders by item 1.
    void Sortiere(int item);

    // The view shows no rows: no row at all, or (penalties) no penalty, or (cards) no card.
    bool KeineDaten() const;
    // The caption of the totals box: "Gesamtstatistik nach n Jahren " and the league.
    QString ZeigeGesamtwerte() const;
    // The first error of a season that could not be read; empty when none.
    QString Fehler() const { return fehler_; }

    // The grid cells of row k.
    QStringList Zellen(int k) const;
    // The title of the text file and the printout for the current item.
    QString ExportTitel() const;
    // Fills AusgabeZeilen with the text file of the rows in their current order; the number of
    // lines to write.
    int SchreibeTextExport() const { return TextExport(this->zeilen_, this->labelLiga_, this->item_); }
    // The same for rows in their order, the league's name and a sort item.
    static int TextExport(const std::vector<Zeile>& zeilen, const QString& labelLiga, int item);

    // The printouts' source.
    int Sortierung() const override { return this->item_ - 1; }

private:
    using HistorieListe<Zeile>::zeilen_;
    using HistorieListe<Zeile>::labelLiga_;
    using HistorieListe<Zeile>::item_;

    int schreibe() const;

    QString fehler_;
};

// Saison Info of a row: the entries of the league family's season list that hold the file of
// kind `art` of the row's season (blanks around it ignored), in list order.
std::vector<TLigaSaisonEintrag> SaisonInfoEintraege(const QString& saison, char art);
// Makes the entry's league current (WaehleLigaNachExt) with the entry's season and loads that
// season's record. The caller holds the league context pushed.
void LadeSaisonInfo(const TLigaSaisonEintrag& eintrag);
// The error box of Saison Info when the row's season is in no entry.
QString SaisonNichtGefundenText();

using LigaZuschauerHistorie = LigaHistorie<TLigaZuschauerZeile>;
using LigaElfmeterHistorie = LigaHistorie<TLigaElfmeterZeile>;
using LigaKartenHistorie = LigaHistorie<TLigaKartenZeile>;
using LigaToreHistorie = LigaHistorie<TLigaToreZeile>;

extern template class LigaHistorie<TLigaZuschauerZeile>;
extern template class LigaHistorie<TLigaElfmeterZeile>;
extern template class LigaHistorie<TLigaKartenZeile>;
extern template class LigaHistorie<TLigaToreZeile>;
