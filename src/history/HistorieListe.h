#pragma once
// The rows of a history season by season as the league history (LigaHistorie) and the club
// history (VereinsHistorie) hold them: the rows of one kind of figures (the row type names its
// kind as Zeile::Art) in their current order, the rows their printouts read, the league text and
// the sort item; row access, totals, the printout's and the chart's rows on them. Each history
// computes its rows itself and keeps its own seasons, sort items and texts.
//
// The entries of one season (a league and its rounds) add into one row: SaisonZeilen gives the
// row an entry adds into while a season list is walked.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/TLigaSaisonListClass.h"
#include "history/HistorieKennzahlen.h"
#include "history/LigaHistoryGrafik.h"
#include "history/LigaZuschauerHistoryReport.h"
#include "seasonstats/HistoryReportQuelle.h"

namespace historie {

// The printout's source and row of a kind: the spectator report's, or the report of penalties,
// cards and goals.
template <HistorieArt A>
using Quelle = std::conditional_t<A == HistorieArt::Zuschauer, ZuschauerHistoryQuelle, HistoryReportQuelle>;
template <HistorieArt A>
using DruckZeile = std::conditional_t<A == HistorieArt::Zuschauer, ZuschauerHistoryZeile, HistoryReportZeile>;

// The rows of a walk over a season list, one per season: the entries of one season that follow
// each other add into one row.
template <typename Zeile>
class SaisonZeilen {
public:
    explicit SaisonZeilen(std::vector<Zeile>& ziel) : ziel_(ziel) {}

    // The row entry `e` adds into: the last one while the entries before it were of the same
    // season, else a new row made by `neu`.
    template <typename Neu>
    Zeile& ZeileFuer(const TLigaSaisonEintrag& e, Neu neu) {
        const QString saison = e.Saison.q();
        if (erste_ || saison != letzte_) {
            ziel_.push_back(neu());
            letzte_ = saison;
            erste_ = false;
        }
        return ziel_.back();
    }

private:
    std::vector<Zeile>& ziel_;
    QString letzte_;
    bool erste_ = true;
};

}  // namespace historie

template <typename Zeile>
class HistorieListe : public historie::Quelle<Zeile::Art>, public LigaHistoryGrafikQuelle {
public:
    static constexpr HistorieArt Art = Zeile::Art;
    using DruckZeile = historie::DruckZeile<Art>;

    // The texts of the view.
    static QString Fenstertitel() { return QString::fromUtf16(Zeile::Ansicht.titel); }
    static QString Ausgabetitel() { return QString::fromUtf16(Zeile::Ansicht.ausgabeTitel); }
    static QString WarteText() { return QString::fromUtf16(Zeile::Ansicht.warteText); }
    static QString LeerText() { return QString::fromUtf16(Zeile::Ansicht.leerText); }
    static int Hilfe() { return Zeile::Ansicht.hilfe; }
    static int Grafikmodus() { return Zeile::Ansicht.grafikmodus; }
    static char Dateiart() { return Zeile::Ansicht.dateiart; }
    static QStringList Sortierungen() { return historie::Sortierungen(Art); }
    // The grid's column titles: rows of several leagues lead with their league.
    static QStringList Spaltentitel() {
        QStringList titel = historie::Spaltentitel(Art);
        if constexpr (requires(const Zeile& z) { z.LigaName; }) titel.prepend(QStringLiteral("Liga"));
        return titel;
    }

    int Item() const { return item_; }
    const std::vector<Zeile>& Zeilen() const { return zeilen_; }
    // Row k (1 to Zeilenanzahl()); an empty row for any other k.
    const Zeile& Reihe(int k) const { return ZeileOderLeer(zeilen_, k); }
    // The grand totals of the number columns; none for spectators.
    std::vector<std::int64_t> Gesamtwerte() const { return historie::Gesamtwerte<Art>(zeilen_); }
    // The header: the name of the league whose files the family uses.
    QString LabelLiga() const { return labelLiga_; }

    // The printouts' source.
    QString Kopfzeile() const override { return labelLiga_; }
    QStringList Summen() const override { return historie::SummenTexte(Gesamtwerte()); }
    int Zeilenanzahl() const override { return static_cast<int>(zeilen_.size()); }
    const DruckZeile& HoleZeile(int k) const override { return ZeileOderLeer(druck_, k); }

    // The chart's source: a row of several leagues names its league.
    int GrafikZeilenanzahl() const override { return Zeilenanzahl(); }
    LigaHistoryQuellZeile GrafikZeile(int k) const override {
        const Zeile& z = Reihe(k);
        LigaHistoryQuellZeile g = historie::GrafikWerte<Art>(z);
        if constexpr (requires { z.LigaKey; }) g.LigaExt = z.LigaKey.q();
        else if constexpr (requires { z.LigaExt; }) g.LigaExt = z.LigaExt.q();
        return g;
    }

protected:
    explicit HistorieListe(int item) : item_(item) {}

    // Orders the rows by the sort item `item_`, the first number column being item
    // `ersteKennzahl`, and builds the printout's rows anew.
    void Ordne(int ersteKennzahl) {
        historie::Sortiere<Art>(zeilen_, item_, ersteKennzahl);
        BaueDruckZeilen();
    }

    void BaueDruckZeilen() {
        druck_.clear();
        for (const Zeile& z : zeilen_) {
            DruckZeile d{};
            d.Saison = z.Saison.q();
            if constexpr (Art == HistorieArt::Zuschauer) {
                if constexpr (requires { z.LigaName; }) d.Liga = z.LigaName.q();
                d.Zuschauer = z.Zuschauer;
                d.Schnitt = z.Schnitt;
            } else {
                d.Werte = historie::DruckWerte<Art>(z);
                if constexpr (requires { z.GegnerEigentore; }) d.AndereEigentore = z.GegnerEigentore;
            }
            druck_.push_back(d);
        }
    }

    std::vector<Zeile> zeilen_;
    std::vector<DruckZeile> druck_;
    QString labelLiga_;
    int item_;
};
