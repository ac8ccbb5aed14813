// The road of one request on to the penalty lists: in an open season the first match's details
// are entered through the results dialog and the match-detail editor, with the road's striker of
// the home club in the line-up scoring a penalty and, in the editor's remarks dialog, a second
// penalty of his saved by the away club's keeper (both put into the player and squad files
// through the file layer, as the new-player window would). Then the converted penalties of the
// season list the goal with the score it made, and the matchday page's "&Geh. Elfmeter" ranks
// the keeper with one save. Every window is the real one, opened through the main window's
// commands and the registry.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "EndeZuEndeStrasse.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/MyStringGrid.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonstats/SaisonElfmeterListeForm.h"
#include "seasonstats/SaisonElfmeterheldenForm.h"
#include "shell/ErgebnisFelder.h"
#include "shell/SelectSpieltagForm.h"
#include "support/MeldungsRecorder.h"

namespace {

using strasse::drueckeKnopf;
using strasse::feldKnopf;
using strasse::modus;
using strasse::sobaldGefuellt;

class EndeZuEndeElfmeter : public strasse::EineSaison {
protected:
    EndeZuEndeElfmeter() : EineSaison(83) {}
};

TEST_F(EndeZuEndeElfmeter, AConvertedAndASavedPenaltyInTheSeasonListsAndOnTheMatchdayPage) {
    MeldungsRecorder meldungen;
    TLigaHaupt haupt(Befehlsregister());
    strasse::zeige(haupt);
    ASSERT_NO_FATAL_FAILURE(strasse::oeffneErsteSaison(haupt));
    ASSERT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));

    // The road's striker of the home club and the away club's keeper, the two squad entries.
    const TSpielpaarung erstes = Spieltage[1].Paarungen[1];
    const std::uint16_t schuetze = strasse::neuerSpieler(QStringLiteral("Müller"), "Gerd", 'S', "09031950");
    const std::uint16_t torwart = strasse::neuerSpieler(QStringLiteral("Maier"), "Sepp", 'T', "09031950");
    strasse::setzeKader({{erstes.HeimVerein, schuetze, 'S'}, {erstes.GastVerein, torwart, 'T'}});

    // Matchday 1: the striker in the line-up with a foul penalty in the 20th minute, his second
    // penalty in the 60th minute saved by the keeper; the first match typed 1:0, the second 0:0.
    {
        ModalHelfer<TSpielpaarungTorschVerw> tor([](TSpielpaarungTorschVerw* d) {
            EXPECT_FALSE(d->Verwarnung());
            finde<QLineEdit>(*d, "Edit1")->setText(QStringLiteral("20"));
            auto* art = finde<QComboBox>(*d, "ComboBox1");
            const int foul = art->findText(QStringLiteral("Foulelfmeter"));
            ASSERT_GE(foul, 0);
            art->setCurrentIndex(foul);
            drueckeKnopf(finde<QAbstractButton>(*d, "OkButton"));
        });
        ModalHelfer<TSpielpaarungBemerkung> bemerkung([](TSpielpaarungBemerkung* b) {
            finde<QLineEdit>(*b, "Edit1")->setText(QStringLiteral("60"));
            auto* schuetzen = finde<QComboBox>(*b, "ComboBox1");
            auto* torhueter = finde<QComboBox>(*b, "ComboBoxT1");
            ASSERT_EQ(schuetzen->count(), 2) << "a blank and the striker";
            ASSERT_EQ(torhueter->count(), 2) << "a blank and the keeper";
            schuetzen->setCurrentIndex(1);
            torhueter->setCurrentIndex(1);
            drueckeKnopf(finde<QAbstractButton>(*b, "OkButton"));
        });
        ModalHelfer<TSpielpaarungDetail> details([&](TSpielpaarungDetail* w) {
            modus(*w, QStringLiteral("Aufstellung"));
            drueckeKnopf(feldKnopf(*w, 5));
            auto* auswahl = w->findChild<TSpielpaarungAufstellung*>();
            ASSERT_NE(auswahl, nullptr);
            auto* liste = finde<QListWidget>(*auswahl, "ListBox1");
            ASSERT_EQ(liste->count(), 1) << "the road's striker alone";
            liste->setCurrentRow(0);
            drueckeKnopf(finde<QAbstractButton>(*auswahl, "OkButton"));
            modus(*w, QStringLiteral("Torschützen"));
            drueckeKnopf(feldKnopf(*w, 5));
            EXPECT_EQ(tor.treffer(), 1);
            drueckeKnopf(finde<QAbstractButton>(*w, "BemerkungButton"));
            EXPECT_EQ(bemerkung.treffer(), 1);
            drueckeKnopf(finde<QAbstractButton>(*w, "SpeichernButton"));
        });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            EXPECT_EQ(w->Spieltag(), 1);
            drueckeKnopf(finde<QAbstractButton>(*w, "DetailButton1"));
            EXPECT_EQ(details.treffer(), 1);
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            const std::pair<const char*, const char*> tore[] = {
                {"HeimTore1", "1"}, {"GastTore1", "0"}, {"HeimTore2", "0"}, {"GastTore2", "0"}};
            for (const auto& [feld, wert] : tore) {
                auto* f = finde<TorFeld>(*w, feld);
                f->setFocus();
                f->selectAll();
                QTest::keyClicks(f, QString::fromLatin1(wert));
            }
            drueckeKnopf(finde<QAbstractButton>(*w, "SpeichernButton"));
        });
        haupt.aktion(Befehl::ErgebnisseEingeben)->trigger();
        ASSERT_EQ(ergebnisse.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Ergebnisse für den 1. Spieltag wurden gespeichert."));

    // The converted penalties of the season: the goal with the score it made.
    {
        QStringList zeile;
        int zeilen = -1;
        ModalHelfer<TSaisonVerwandelteElfmeter> liste([&](TSaisonVerwandelteElfmeter* fenster) {
            sobaldGefuellt(fenster, QStringLiteral("MyStringGrid1"), [&](QWidget* w) {
                auto* v = static_cast<TSaisonVerwandelteElfmeter*>(w);
                zeilen = v->Statistik().Zeilenanzahl();
                auto* grid = finde<TMyStringGrid>(*v, "MyStringGrid1");
                for (int c = 0; c < 5; ++c) zeile << grid->Cells(c, 1).trimmed();
                klicke(*v, "ZurueckButton");
            });
        });
        ASSERT_TRUE(haupt.aktion(Befehl::VerwandelteElfmeter)->isEnabled());
        haupt.aktion(Befehl::VerwandelteElfmeter)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        EXPECT_EQ(zeilen, 1);
        EXPECT_EQ(zeile, (QStringList{QStringLiteral("1."),
                                      VereinsName(erstes.HeimVerein) + QStringLiteral(" - ") +
                                          VereinsName(erstes.GastVerein),
                                      QStringLiteral("Müller, Gerd  (") + VereinsName(erstes.HeimVerein) + u')',
                                      QStringLiteral("20."), QStringLiteral("1:0")}));
    }

    // The matchday page of matchday 1 and its "&Geh. Elfmeter": the keeper with one save.
    {
        QStringList zeile;
        int zeilen = -1;
        ModalHelfer<TSaisonElfmeterhelden> helden([&](TSaisonElfmeterhelden* fenster) {
            sobaldGefuellt(fenster, QStringLiteral("StringGrid1"), [&](QWidget* w) {
                auto* h = static_cast<TSaisonElfmeterhelden*>(w);
                zeilen = h->Statistik().Zeilenanzahl();
                auto* grid = finde<TMyStringGrid>(*h, "StringGrid1");
                for (int c = 0; c < 2; ++c) zeile << grid->Cells(c, 1).trimmed();
                klicke(*h, "ZurueckButton");
            });
        });
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { klicke(*s, "SpieltagButton1"); });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            drueckeKnopf(finde<QAbstractButton>(*w, "GehalteneElfmeterButton"));
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        ASSERT_EQ(helden.treffer(), 1);
        EXPECT_EQ(zeilen, 1);
        EXPECT_EQ(zeile, (QStringList{QStringLiteral("Maier, Sepp"), QStringLiteral("1")}));
    }
    EXPECT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));
    haupt.hide();
}

}  // namespace
