// The road of one request on to a player: in an open season the first match's details are
// entered through the results dialog and the match-detail editor with a goal of the road's
// player (who is put into the player and squad files through the file layer, as the new-player
// window would), then "Spieler &Info" of the scorer list opens his season information with that
// match, and its "Spieler &Historie" shows one season row with one game and one goal. Every
// window is the real one, opened through the main window's commands and the registry.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "EndeZuEndeStrasse.h"
#include "core/TSaisonDaten.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/MyStringGrid.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagTorschuetzenlisteForm.h"
#include "shell/ErgebnisFelder.h"
#include "support/MeldungsRecorder.h"

namespace {

using strasse::drueckeKnopf;
using strasse::feldKnopf;
using strasse::modus;

// Runs `f` on a modal window once it has computed what it shows: the window computes after it
// is shown, and a helper that answers modal windows may meet it while it is still at work.
template <class Fenster>
void sobaldBerechnet(Fenster* w, const std::function<void(Fenster*)>& f) {
    if (w->Berechnet()) {
        f(w);
        return;
    }
    QTimer::singleShot(0, w, [w, f] { sobaldBerechnet(w, f); });
}

class EndeZuEndeSpieler : public strasse::EineSaison {
protected:
    EndeZuEndeSpieler() : EineSaison(81) {}
};

TEST_F(EndeZuEndeSpieler, TheScorersSeasonAndHistoryAfterHisFirstGoal) {
    MeldungsRecorder meldungen;
    TLigaHaupt haupt(Befehlsregister());
    strasse::zeige(haupt);
    ASSERT_NO_FATAL_FAILURE(strasse::oeffneErsteSaison(haupt));
    ASSERT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));

    // The road's player: a new record of the player file and the only squad entry of the home
    // club of the first match.
    const TSpielpaarung erstes = Spieltage[1].Paarungen[1];
    const std::uint16_t nummer = strasse::neuerSpieler(QStringLiteral("Hölzenbein"), "Bernd", 'S', "09031946");
    strasse::setzeKader({{erstes.HeimVerein, nummer, 'S'}});

    // Matchday 1: the first match's details with his line-up place and a goal in the 17th
    // minute, the other match typed.
    {
        ModalHelfer<TSpielpaarungTorschVerw> tor([](TSpielpaarungTorschVerw* d) {
            finde<QLineEdit>(*d, "Edit1")->setText(QStringLiteral("17"));
            drueckeKnopf(finde<QAbstractButton>(*d, "OkButton"));
        });
        ModalHelfer<TSpielpaarungDetail> details([&](TSpielpaarungDetail* w) {
            modus(*w, QStringLiteral("Aufstellung"));
            drueckeKnopf(feldKnopf(*w, 5));
            auto* auswahl = w->findChild<TSpielpaarungAufstellung*>();
            ASSERT_NE(auswahl, nullptr);
            auto* liste = finde<QListWidget>(*auswahl, "ListBox1");
            ASSERT_EQ(liste->count(), 1) << "the road's player alone";
            liste->setCurrentRow(0);
            drueckeKnopf(finde<QAbstractButton>(*auswahl, "OkButton"));
            modus(*w, QStringLiteral("Torschützen"));
            drueckeKnopf(feldKnopf(*w, 5));
            drueckeKnopf(finde<QAbstractButton>(*w, "SpeichernButton"));
        });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            EXPECT_EQ(w->Spieltag(), 1);
            drueckeKnopf(finde<QAbstractButton>(*w, "DetailButton1"));
            EXPECT_EQ(details.treffer(), 1);
            EXPECT_EQ(tor.treffer(), 1);
            EXPECT_EQ(finde<TorFeld>(*w, "HeimTore1")->text(), QStringLiteral("1"));
            for (const char* feld : {"HeimTore2", "GastTore2"}) {
                auto* f = finde<TorFeld>(*w, feld);
                f->setFocus();
                f->selectAll();
                QTest::keyClicks(f, QStringLiteral("0"));
            }
            drueckeKnopf(finde<QAbstractButton>(*w, "SpeichernButton"));
        });
        haupt.aktion(Befehl::ErgebnisseEingeben)->trigger();
        ASSERT_EQ(ergebnisse.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Ergebnisse für den 1. Spieltag wurden gespeichert."));

    // The scorer list, his season information and his history.
    int zeilenDerHistorie = -1;
    ModalHelfer<TSpielerHistorie> historie([&](TSpielerHistorie* fenster) {
        sobaldBerechnet<TSpielerHistorie>(fenster, [&](TSpielerHistorie* w) {
            const SpielerHistorie& h = w->Historie();
            zeilenDerHistorie = static_cast<int>(h.Saisons.size());
            if (zeilenDerHistorie == 1) {
                EXPECT_EQ(h.Saisons[0].Saison, QString::fromStdString(liga.saisons.front()));
                EXPECT_EQ(h.Saisons[0].VereinsNummer, erstes.HeimVerein);
                EXPECT_EQ(h.Saisons[0].Spiele, 1);
                EXPECT_EQ(h.Saisons[0].Tore, 1);
                auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid2");
                EXPECT_EQ(grid->RowCount(), 2);
                EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("      1"));
                EXPECT_EQ(grid->Cells(4, 1), QStringLiteral("    1"));
            }
            klicke(*w, "ZurueckButton");
        });
    });
    bool infoGezeigt = false;
    ModalHelfer<TSpielerSaisonInfoAnzeigen> info([&](TSpielerSaisonInfoAnzeigen* fenster) {
        sobaldBerechnet<TSpielerSaisonInfoAnzeigen>(fenster, [&](TSpielerSaisonInfoAnzeigen* w) {
            infoGezeigt = true;
            EXPECT_EQ(w->VereinsNummer, erstes.HeimVerein);
            const SpielerSaisonInfo& s = w->Info();
            EXPECT_EQ(s.Spieler().SpielerNummer, nummer);
            EXPECT_EQ(s.GruppenTitel.left(17), QStringLiteral("Hölzenbein, Bernd"));
            if (s.Spiele.size() == 1) {
                EXPECT_EQ(s.Spiele[0].SpielNummer, erstes.Spielnummer);
                EXPECT_EQ(s.Spiele[0].InAufstellung, 1);
                EXPECT_EQ(s.Spiele[0].Tore, 1);
            } else {
                ADD_FAILURE() << s.Spiele.size() << " rows";
            }
            EXPECT_EQ(s.LigaSummen().Spiele, 1);
            EXPECT_EQ(s.LigaSummen().Tore, 1);
            auto* historieKnopf = finde<QAbstractButton>(*w, "HistorieButton");
            EXPECT_TRUE(historieKnopf->isEnabled());
            if (historieKnopf->isEnabled()) QTest::mouseClick(historieKnopf, Qt::LeftButton);
            klicke(*w, "ZurueckButton");
        });
    });
    ModalHelfer<TSpieltagTorschuetzenliste> liste([&](TSpieltagTorschuetzenliste* fenster) {
        sobaldBerechnet<TSpieltagTorschuetzenliste>(fenster, [&](TSpieltagTorschuetzenliste* w) {
            finde<TMyStringGrid>(*w, "StringGrid1")->SetRow(1);
            auto* infoKnopf = finde<QAbstractButton>(*w, "SpielerInfoButton");
            EXPECT_TRUE(infoKnopf->isEnabled());
            if (infoKnopf->isEnabled()) QTest::mouseClick(infoKnopf, Qt::LeftButton);
            klicke(*w, "ZurueckButton");
        });
    });
    haupt.aktion(Befehl::Torschuetzenstatistik)->trigger();
    EXPECT_EQ(liste.treffer(), 1);
    EXPECT_TRUE(infoGezeigt);
    EXPECT_EQ(historie.treffer(), 1);
    EXPECT_EQ(zeilenDerHistorie, 1);
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));
    haupt.hide();
}

}  // namespace
