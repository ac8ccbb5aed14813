#pragma once
// What the windows of the league history (TLigaHistorieAnsicht) and of a club's history
// (TVereinsHistorieAnsicht) share: "&Saison Info"
// (also a double click on a row) for the row's season in the season view of the statistic, the
// totals box (HistorieSummenBox) and the sort choice beside the grid, the columns of a kind, the
// fill from the rows, the printout of the kind and the history chart. A window states how it
// opens a row's season, when that view is there, and what it chooses besides.

#include <QList>
#include <QStringList>
#include <memory>
#include <type_traits>

#include "history/HistorieSummenBox.h"
#include "history/LigaZuschauerHistoryReport.h"
#include "platform/Report.h"
#include "seasonstats/HistoryReport.h"
#include "seasonstats/LigaElfmeterHistoryReport.h"
#include "seasonstats/LigaKartenHistoryReport.h"
#include "seasonstats/LigaToreHistoryReport.h"
#include "seasonstats/TStatistikAnsicht.h"

class LigaHistoryGrafikQuelle;
class QPushButton;
class QVBoxLayout;

namespace historie {

// The printout of a history's rows in the league's mode or, with `verein`, in the club's.
template <class Liste>
std::unique_ptr<report::Report> Bericht(const Liste& liste, bool verein) {
    if constexpr (Liste::Art == HistorieArt::Zuschauer) {
        TLigaZuschauerHistoryReport bericht(liste);
        bericht.SetzeModus(verein ? TLigaZuschauerHistoryReport::ModusVerein : TLigaZuschauerHistoryReport::ModusLiga);
        bericht.SetzeZeilenanzahl(liste.Zeilenanzahl());
        return bericht.Erstelle();
    } else {
        using Art = std::conditional_t<
            Liste::Art == HistorieArt::Elfmeter, TLigaElfmeterHistoryReport,
            std::conditional_t<Liste::Art == HistorieArt::Karten, TLigaKartenHistoryReport, TLigaToreHistoryReport>>;
        Art bericht(liste);
        bericht.SetzeModus(verein ? HistoryReport::ModusVerein : HistoryReport::ModusLiga);
        bericht.SetzeZeilenanzahl(liste.Zeilenanzahl());
        return bericht.Erstelle();
    }
}

}  // namespace historie

class THistorieAnsicht : public TStatistikAnsicht {
    Q_OBJECT

protected:
    // The frame of the window of the rows of `Liste`: its texts, help page and sort choice, the
    // league of the family as its header ("LabelLiga"), the context pushed while it is open, the
    // chart.
    template <class Liste>
    static Aufbau AufbauVon(const QString& objektName, int sichtbareZeilen, Zeitplan zeitplan) {
        return {.objektName = objektName,
                .titel = Liste::Fenstertitel(),
                .ausgabeTitel = Liste::Ausgabetitel(),
                .hilfe = Liste::Hilfe(),
                .zeitplan = zeitplan,
                .kontext = true,
                .kopfName = QStringLiteral("LabelLiga"),
                .kopf = Kopf::Familie,
                .sichtbareZeilen = sichtbareZeilen,
                .grafik = true,
                .sortierung = Liste::Sortierungen(),
                .warteText = Liste::WarteText().replace(u'\r', u'\n')};
    }

    // The cards show their pictures in the grid's captions.
    THistorieAnsicht(Aufbau aufbau, HistorieArt art, QWidget* eltern);

    // Opens the season of the chosen row in the season view of the statistic.
    virtual void SaisonInfoButtonClick() = 0;
    // Whether the season view of the statistic is registered.
    virtual bool SaisonDienstDa() const = 0;

    // The totals box beside the grid (penalties, cards, goals).
    HistorieSummenBox* Summen() const { return summen_; }
    // The column beside the grid: the totals box, the sort choice, then room to grow.
    QVBoxLayout* Rechts() const { return rechts_; }
    QPushButton* SaisonInfoKnopf() const { return saisonInfo_; }
    // Enables "&Saison Info" when rows show and the season view is registered.
    void SchalteSaisonInfo(bool zeilen);
    // The grid hidden with the captions `titel`: the league 32 characters wide, the season 10,
    // every number column its caption's width and `abstand` more (7 at least), right-aligned.
    void SetzeHistorieSpalten(const QStringList& titel, int abstand);
    // Shows the rows of `liste`, or its text when it has none to show; switches "&Saison Info".
    // Whether rows show.
    template <class Liste>
    bool ZeigeHistorie(const Liste& liste) {
        const bool leer = liste.KeineDaten();
        if (leer) ZeigeKeineDaten(Liste::LeerText());
        else ZeigeZeilenVon(liste);
        SchalteSaisonInfo(!leer);
        return !leer;
    }
    // Opens the history chart of the rows in the current order.
    void ZeigeGrafik(const LigaHistoryGrafikQuelle& quelle, int modus, const QString& liga, const QString& verein = {});

private:
    HistorieSummenBox* summen_;
    QVBoxLayout* rechts_;
    QPushButton* saisonInfo_;
};
