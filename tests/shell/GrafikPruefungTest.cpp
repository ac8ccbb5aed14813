// The chart check: the charts of the program on full data (thirty seasons, six- and seven-digit
// spectator counts, cards and goals of every kind, long league and club names), on screen at 9
// and 12 point and printed. Every text a chart draws (axis labels and titles, value labels,
// legend) is whole, inside the chart and clear of every other; every season or matchday of a
// page is labelled; the bars spread over the whole width.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QPushButton>

#include "clubs/LigaGrafikReport.h"
#include "clubs/LigaSaisongrafik.h"
#include "clubs/LigaSaisongrafikForm.h"
#include "core/Cp1252.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "history/LigaHistoryGrafik.h"
#include "history/LigaHistoryGrafikForm.h"
#include "platform/Report.h"
#include "seasonstats/SpieltagStatistikGrafik.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"
#include "seasonstats/StatistikGrafikReport.h"
#include "support/GrafikPruefung.h"
#include "support/ProgrammordnerTest.h"
#include "support/Schriftgroesse.h"
#include "support/StatistikFixtur.h"
#include "support/TestLiga.h"

namespace {

using grafikpruefung::maengel;
using grafikpruefung::nurTexte;
using grafikpruefung::texteVon;

const QString LangeLiga = QStringLiteral("Demo-Oberliga Niederrhein-Westfalen Süd");
const QString LangerVerein = QStringLiteral("Sportvereinigung Borussia Grünwald-Hohenfels 1911");

// A list in one text, for the failure messages.
std::string alsText(const QStringList& l) { return l.join(u'\n').toStdString(); }

QString saison(int jahr) { return QStringLiteral("%1/%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QChar(u'0')); }

// What is wrong with the chart a window shows now.
QStringList maengelDerAnsicht(const QWidget& fenster) {
    const auto* ansicht = fenster.findChild<QChartView*>();
    if (ansicht == nullptr) return {QStringLiteral("no chart")};
    return maengel(texteVon(*ansicht->chart()), ansicht->chart()->size());
}

QStringList texteDerAnsicht(const QWidget& fenster) {
    return nurTexte(texteVon(*fenster.findChild<QChartView*>()->chart()));
}

// What is wrong with the charts of a printout, page by page.
QStringList maengelDesDrucks(report::Report& bericht, std::vector<QStringList>* texte = nullptr) {
    QStringList m;
    const report::ReportDokument dok = bericht.erstelle();
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        for (const report::Eintrag& e : dok.seite(s).eintraege) {
            const auto* g = std::get_if<report::GrafikEintrag>(&e);
            if (g == nullptr) continue;
            const auto gezeichnet = texteVon(g->bild, g->groesse);
            for (const QString& x : maengel(gezeichnet, g->groesse))
                m << QStringLiteral("page ") + QString::number(s) + QStringLiteral(": ") + x;
            if (texte) texte->push_back(nurTexte(gezeichnet));
        }
    }
    return m;
}

// The seasons of `alle` from `von` (from 0) on a page of `anzahl` that `texte` lacks.
QStringList fehlende(const QStringList& texte, const QStringList& alle, int von, int anzahl) {
    QStringList f;
    for (int i = von; i < von + anzahl && i < alle.size(); ++i)
        if (!texte.contains(alle[i])) f << alle[i];
    return f;
}

// A history view's thirty seasons from 1977/78: around `basis` each, in one or more leagues.
class Historie : public LigaHistoryGrafikQuelle {
public:
    Historie(std::array<std::int64_t, 3> basis, QStringList ligen) : basis_(basis), ligen_(std::move(ligen)) {}
    int GrafikZeilenanzahl() const override { return 30; }
    LigaHistoryQuellZeile GrafikZeile(int k) const override {
        return {saison(1976 + k), ligen_[(k - 1) % ligen_.size()], basis_[0] + (k * 37) % 97, basis_[1] + (k % 4) * 2,
                basis_[2] + (k * 3) % 5};
    }
    QStringList Saisons() const {
        QStringList s;
        for (int k = 1; k <= GrafikZeilenanzahl(); ++k) s << saison(1976 + k);
        return s;
    }

private:
    std::array<std::int64_t, 3> basis_;
    QStringList ligen_;
};

struct HistorienFall {
    int modus;
    std::array<std::int64_t, 3> basis;
    QStringList ligen;
};

const HistorienFall kHistorien[] = {
    {1, {2258050, 225805, 0}, {QStringLiteral("451")}},                         // spectators of the league
    {2, {225805, 11289, 0}, {QStringLiteral("451"), QStringLiteral("452")}},  // a club in two leagues
    {4, {930, 40, 3}, {QStringLiteral("451")}},                                  // goals
    {5, {61, 6, 1}, {QStringLiteral("451")}},                                    // a club's goals
    {6, {620, 2, 6}, {QStringLiteral("451")}},                                   // cards ("8" over "2")
    {7, {48, 0, 1}, {QStringLiteral("451")}},                                    // a club's cards
    {8, {60, 12, 0}, {QStringLiteral("451")}},                                   // penalties, stacked
};

TEST(GrafikPruefung, HistoryChartsOnScreenAndPrinted) {
    for (const int punkte : {9, 12}) {
        const Schriftgroesse schrift(punkte);
        for (const HistorienFall& f : kHistorien) {
            SCOPED_TRACE(testing::Message() << punkte << " pt, mode " << f.modus);
            const Historie quelle(f.basis, f.ligen);
            TLigaHistoryGrafik w(quelle);
            w.SetzeModus(f.modus);
            w.SetzeLiga(LangeLiga);
            w.SetzeVerein(LangerVerein);
            w.SetzeSortierung(1);
            w.show();
            QApplication::processEvents();
            auto* naechste = w.findChild<QPushButton*>(QStringLiteral("NaechsteSeiteButton"));
            for (int seite = 1; seite <= 2; ++seite) {
                SCOPED_TRACE(seite);
                EXPECT_EQ(alsText(maengelDerAnsicht(w)), "");
                EXPECT_EQ(alsText(fehlende(texteDerAnsicht(w), quelle.Saisons(), (seite - 1) * 17, 17)), "");
                naechste->click();
                QApplication::processEvents();
            }

            LigaHistoryGrafik grafik;
            grafik.SetzeModus(f.modus);
            grafik.SetzeLiga(LangeLiga);
            grafik.SetzeVerein(LangerVerein);
            grafik.Baue(quelle);
            TStatistikGrafikReport druck;
            druck.SetzeQuelle(grafik.Modus());
            druck.SetzeTitel(grafik.Liga());
            druck.SetzeSaisonBereich(1, 30);
            druck.SetzeLigaGrafik(&grafik.Daten());
            report::Report bericht(QPageLayout::Landscape);
            druck.Baue(bericht);
            std::vector<QStringList> gedruckt;
            EXPECT_EQ(alsText(maengelDesDrucks(bericht, &gedruckt)), "");
            ASSERT_EQ(gedruckt.size(), 2u);
            for (int seite = 1; seite <= 2; ++seite)
                EXPECT_EQ(alsText(fehlende(gedruckt[seite - 1], quelle.Saisons(), (seite - 1) * 17, 17)), "") << seite;
        }
    }
}

class SpieltagGrafikPruefung : public ProgrammordnerTest {
protected:
    // A season of 18 clubs, every matchday played: about 225 000 spectators, forty cards of
    // the three kinds on each.
    void oeffneLiga() {
        const TestLiga::Daten d = TestLiga::erzeuge(
            tmp.path(), {.saisons = 1, .vereine = 18, .ligaName = cp1252::vonQString(LangeLiga), .details = false});
        fixtur::SaisonFixtur s(d.datenPfad, d.saisons.front(), d.ligaExt);
        for (int tag = 1; tag <= 34; ++tag) {
            s.spieltag(static_cast<std::uint8_t>(tag),
                       {.zuschauer = 224000 + (tag * 7919) % 3000,
                        .gelb = static_cast<std::uint16_t>(30 + tag % 9),
                        .gelbRot = static_cast<std::uint8_t>(tag % 3),
                        .rot = static_cast<std::uint8_t>(1 + tag % 2)});
        }
        s.schreibe();
        ASSERT_TRUE(OeffneSaison(d.ligaName, d.saisons.front()));
    }
};

TEST_F(SpieltagGrafikPruefung, SpectatorsAndCardsOnScreenAndPrinted) {
    oeffneLiga();
    for (const int punkte : {9, 12}) {
        const Schriftgroesse schrift(punkte);
        for (const StatistikGrafikArt art : {StatistikGrafikArt::Zuschauer, StatistikGrafikArt::Karten}) {
            SCOPED_TRACE(testing::Message() << punkte << " pt, kind " << static_cast<int>(art));
            TSpieltagStatistikGrafik w;
            w.SetzeGrafikArt(art);
            w.show();
            QApplication::processEvents();
            EXPECT_EQ(alsText(maengelDerAnsicht(w)), "");

            TStatistikGrafikReport druck;
            druck.SetzeQuelle(10);
            druck.SetzeGrafikArt(w.Grafik().GrafikArt());
            druck.SetzeSpieltagGrafik(&w.Grafik());
            report::Report bericht(QPageLayout::Landscape);
            druck.Baue(bericht);
            EXPECT_EQ(alsText(maengelDesDrucks(bericht)), "");
        }
    }
}

// `anzahl` seasons of a club up to 2006/07, in turns of five: the own league with its places, a
// lower league, the own league again, the first Bundesliga.
std::vector<TVereinsSaisonZeile> vereinsSaisons(int anzahl) {
    std::vector<TVereinsSaisonZeile> zeilen;
    for (int k = 0; k < anzahl; ++k) {
        TVereinsSaisonZeile z;
        z.Saison = saison(2007 - anzahl + k);
        z.AnzahlVereine = 18;
        z.VereinsName = LangerVerein;
        const int phase = (k / 5) % 4;
        z.LigaName = phase == 1   ? QStringLiteral("Verbandsliga Niederrhein Gruppe 2")
                     : phase == 3 ? QStringLiteral("1. Bundesliga")
                                  : LangeLiga;
        z.EigeneLiga = phase == 0 || phase == 2 ? 1 : 0;
        z.Platz = static_cast<std::uint8_t>(1 + (k * 7) % 18);
        if (k % 5 == 4) z.Bemerkung = phase == 0 ? QStringLiteral("Absteiger") : QStringLiteral("Aufsteiger");
        zeilen.push_back(z);
    }
    return zeilen;
}

// A club of thirty seasons (two pages), one of eight and one of five in the own league only,
// whose axis has no divider above an empty lower band.
TEST(GrafikPruefung, LeagueSeasonChartOnScreenAndPrinted) {
    const TLigaControl vorher = LigaControl;
    LigaControl.LigaName = cp1252::vonQString(LangeLiga);
    LigaControl.Saison = cp1252::vonQString(saison(2006));
    for (const int anzahl : {30, 8, 5}) {
        const auto zeilen = vereinsSaisons(anzahl);
        QStringList saisons;
        for (const TVereinsSaisonZeile& z : zeilen) saisons << z.Saison;
        const int seiten = (anzahl + 16) / 17;
        for (const int punkte : {9, 12}) {
            const Schriftgroesse schrift(punkte);
            SCOPED_TRACE(testing::Message() << anzahl << " seasons, " << punkte << " pt");
            TLigaSaisongrafik w(zeilen);
            w.SetzeVereinsName(LangerVerein);
            w.show();
            QApplication::processEvents();
            auto* naechste = w.findChild<QPushButton*>(QStringLiteral("NaechsteSeiteButton"));
            for (int seite = 1; seite <= seiten; ++seite) {
                SCOPED_TRACE(seite);
                EXPECT_EQ(alsText(maengelDerAnsicht(w)), "");
                const QChart& chart = *w.findChild<QChartView*>()->chart();
                const auto texte = texteVon(*w.findChild<QChartView*>()->chart());
                EXPECT_EQ(alsText(fehlende(nurTexte(texte), saisons, (seite - 1) * 17, 17)), "");
                if (anzahl == 5) {
                    EXPECT_FALSE(nurTexte(texte).contains(QString(9, u'-')));
                }
                if (seite == 1) {
                    // The seasons of the first page spread over the whole width.
                    const QString letzte = saisons[std::min(anzahl, 17) - 1];
                    const auto zuletzt = std::find_if(texte.begin(), texte.end(),
                                                      [&](const grafikpruefung::Text& t) { return t.text == letzte; });
                    ASSERT_NE(zuletzt, texte.end());
                    EXPECT_GT(zuletzt->kasten.center().x(), chart.plotArea().left() + 0.85 * chart.plotArea().width());
                }
                naechste->click();
                QApplication::processEvents();
            }
        }

        const TLigaGrafik g = BerechneEbenen(zeilen, false, LangeLiga, LangerVerein);
        std::vector<TLegendenEintrag> legende;
        ZeichneGrafik(g, 0, anzahl - 1, LangeLiga, legende);
        const TLigaGrafikAnsicht ansicht{LangeLiga, LigaGrafikTitel(LangerVerein), SetzeAchsenTexte(g)};
        report::Report bericht(QPageLayout::Landscape);
        BaueLigaGrafikReport(bericht, g, 0, anzahl - 1, ansicht, LangeLiga, legende);
        std::vector<QStringList> gedruckt;
        EXPECT_EQ(alsText(maengelDesDrucks(bericht, &gedruckt)), "");
        ASSERT_EQ(gedruckt.size(), static_cast<std::size_t>(seiten));
        for (int seite = 1; seite <= seiten; ++seite)
            EXPECT_EQ(alsText(fehlende(gedruckt[seite - 1], saisons, (seite - 1) * 17, 17)), "") << seite;
    }
    LigaControl = vorher;
}

}  // namespace
