// The road of one request on to the card statistics: in an open season the first match's details
// are entered through the results dialog and the match-detail editor with the road's player in
// the line-up and a yellow card for him (the player put into the player and squad files through
// the file layer, as the new-player window would); then the matchday page of matchday 1 opens the
// cards per player with its "&Karten", which lists him with 1 (1), and the command of the cards
// per club counts the card for his club. Every window is the real one, opened through the main
// window's commands and the registry.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include "EndeZuEndeStrasse.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/MyStringGrid.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonstats/SaisonKartenMannschaftForm.h"
#include "seasonstats/SaisonKartenSpielerForm.h"
#include "shell/ErgebnisFelder.h"
#include "shell/SelectSpieltagForm.h"
#include "support/MeldungsRecorder.h"

namespace {

using strasse::drueckeKnopf;
using strasse::feldKnopf;
using strasse::modus;
using strasse::sobaldGefuellt;

class EndeZuEndeKarten : public strasse::EineSaison {
protected:
    EndeZuEndeKarten() : EineSaison(82) {}
};

TEST_F(EndeZuEndeKarten, AYellowCardOnTheMatchdayPageAndInTheClubsFairPlay) {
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

    // Matchday 1: the first match's details with his line-up place and a yellow card in the 30th
    // minute, both matches typed 0:0.
    {
        ModalHelfer<TSpielpaarungTorschVerw> karte([](TSpielpaarungTorschVerw* d) {
            EXPECT_TRUE(d->Verwarnung());
            finde<QLineEdit>(*d, "Edit1")->setText(QStringLiteral("30"));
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
            modus(*w, QStringLiteral("Verwarnungen"));
            drueckeKnopf(feldKnopf(*w, 5));
            drueckeKnopf(finde<QAbstractButton>(*w, "SpeichernButton"));
        });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            EXPECT_EQ(w->Spieltag(), 1);
            drueckeKnopf(finde<QAbstractButton>(*w, "DetailButton1"));
            EXPECT_EQ(details.treffer(), 1);
            EXPECT_EQ(karte.treffer(), 1);
            for (const char* feld : {"HeimTore1", "GastTore1", "HeimTore2", "GastTore2"}) {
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

    // The matchday page of matchday 1 and its "&Karten": the player with 1 (1).
    {
        int spieltag = -1;
        QStringList zeile;
        int zeilen = -1;
        ModalHelfer<TSaisonKartenSpieler> kartenliste([&](TSaisonKartenSpieler* fenster) {
            sobaldGefuellt(fenster, [&](QWidget* w) {
                auto* k = static_cast<TSaisonKartenSpieler*>(w);
                spieltag = k->Statistik().Spieltag();
                zeilen = k->Statistik().Zeilenanzahl();
                auto* grid = finde<TMyStringGrid>(*k, "MyStringGrid1");
                for (int c = 0; c < 5; ++c) zeile << grid->Cells(c, 1);
                klicke(*k, "ZurueckButton");
            });
        });
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { klicke(*s, "SpieltagButton1"); });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            drueckeKnopf(finde<QAbstractButton>(*w, "KartenButton"));
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        EXPECT_EQ(kartenliste.treffer(), 1);
        EXPECT_EQ(spieltag, 1);
        EXPECT_EQ(zeilen, 1);
        EXPECT_EQ(zeile, (QStringList{QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("    1    (1)"),
                                      QStringLiteral("Hölzenbein, Bernd"), VereinsName(erstes.HeimVerein)}));
    }

    // The cards per club: the yellow card counted for his club.
    {
        int gelb = -1;
        int fairPlay = -1;
        ModalHelfer<TSaisonKartenMannschaftUeberblick> vereine([&](TSaisonKartenMannschaftUeberblick* fenster) {
            sobaldGefuellt(fenster, [&](QWidget* w) {
                auto* v = static_cast<TSaisonKartenMannschaftUeberblick*>(w);
                const SaisonKartenMannschaft& s = v->Statistik();
                for (int k = 1; k <= s.Zeilenanzahl(); ++k) {
                    if (s.HoleZeile(k).VereinsNummer != erstes.HeimVerein) continue;
                    gelb = s.HoleZeile(k).Gelb;
                    fairPlay = s.HoleZeile(k).FairPlay;
                }
                klicke(*v, "ZurueckButton");
            });
        });
        ASSERT_TRUE(haupt.aktion(Befehl::KartenMannschaft)->isEnabled());
        haupt.aktion(Befehl::KartenMannschaft)->trigger();
        EXPECT_EQ(vereine.treffer(), 1);
        EXPECT_EQ(gelb, 1);
        EXPECT_EQ(fairPlay, 1);
    }
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));
    haupt.hide();
}

}  // namespace
