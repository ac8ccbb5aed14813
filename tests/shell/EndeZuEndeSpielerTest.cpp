// The road of one request on to a player: in an open season the first match's details are
// entered through the results dialog and the match-detail editor with a goal of the road's
// player (who is put into the player and squad files through the file layer, as the new-player
// window would), then "Spieler &Info" of the scorer list opens his season information with that
// match, and its "Spieler &Historie" shows one season row with one game and one goal. Every
// window is the real one, opened through the main window's commands and the registry.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QFile>
#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Klicken.h"
#include "app/Befehlsfenster.h"
#include "core/KaderDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/MyStringGrid.h"
#include "players/SpielerHistorieForm.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagTorschuetzenlisteForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/ErgebnisFelder.h"
#include "shell/LigaHaupt.h"
#include "shell/SaisonOeffnenForm.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

namespace {

void drueckeKnopf(QAbstractButton* k) {
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    QTest::mouseClick(k, Qt::LeftButton);
}

QRadioButton* feldKnopf(const QWidget& editor, int tag) {
    return editor.findChild<QRadioButton*>(QStringLiteral("RadioButton") + QString::number(tag));
}

void modus(const QWidget& editor, const QString& text) {
    for (QToolButton* k : editor.findChildren<QToolButton*>()) {
        if (k->text() == text) {
            drueckeKnopf(k);
            return;
        }
    }
    ADD_FAILURE() << "no mode " << text.toStdString();
}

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

class EndeZuEndeSpieler : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 81, .gespielteSpieltage = 0,
                                              .details = false});
        // Without kick-off times the results dialog lists the matches in fixture order.
        QFile::remove(liga.datenPfad + QStringLiteral("2001-02F.001"));
        vorher_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        RegistriereBefehlsfenster(Befehlsregister());
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        Befehlsregister() = *vorherRegister_;
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;

private:
    QByteArray vorher_;
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

TEST_F(EndeZuEndeSpieler, TheScorersSeasonAndHistoryAfterHisFirstGoal) {
    MeldungsRecorder meldungen;
    TLigaHaupt haupt(Befehlsregister());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
    {
        ModalHelfer<TSaisonOeffnen> oeffnen([&](TSaisonOeffnen* w) {
            auto* ligen = finde<QListWidget>(*w, "ListBox1");
            ligen->setCurrentRow(0);
            emit ligen->itemClicked(ligen->currentItem());
            finde<QListWidget>(*w, "ListBox2")->setCurrentRow(0);
            klicke(*w, "OkButton");
        });
        haupt.aktion(Befehl::SaisonOeffnen)->trigger();
        ASSERT_EQ(oeffnen.treffer(), 1);
    }
    ASSERT_EQ(LigaControl.Saison, std::string_view(liga.saisons.front()));

    // The road's player: a new record of the player file and the only squad entry of the home
    // club of the first match.
    const TSpielpaarung erstes = Spieltage[1].Paarungen[1];
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    const auto nummer = static_cast<std::uint16_t>(anzahl + 1);
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'A';
    SpielerPuffer.SpielerNummer = nummer;
    SpielerPuffer.Spielerposition = 'S';
    SpielerPuffer.Nachname.setQ(QStringLiteral("Hölzenbein"));
    SpielerPuffer.Vorname = "Bernd";
    SpielerPuffer.Geburtsdatum = "09031946";
    SpielerPuffer.Bild = "NONE";
    SchreibeSpieler("Neu");
    ClearKader();
    Kader[1].KaderStatus = 'A';
    Kader[1].KaderKennung = ' ';
    Kader[1].VereinsNummer = erstes.HeimVerein;
    Kader[1].SpielerNummer = nummer;
    Kader[1].ImVereinSeit = LigaControl.Saison.sv();
    Kader[1].Spielerposition = 'S';
    SpeichereKader();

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
