// The road of one request on to the penalty lists: in an open season the first match's details
// are entered through the results dialog and the match-detail editor, with the road's striker of
// the home club in the line-up scoring a penalty and, in the editor's remarks dialog, a second
// penalty of his saved by the away club's keeper (both put into the player and squad files
// through the file layer, as the new-player window would). Then the converted penalties of the
// season list the goal with the score it made, and the matchday page's "&Geh. Elfmeter" ranks
// the keeper with one save. Every window is the real one, opened through the main window's
// commands and the registry.

#include <gtest/gtest.h>

#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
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
#include "shell/BefehlsRegister.h"
#include "shell/ErgebnisFelder.h"
#include "shell/LigaHaupt.h"
#include "shell/SaisonOeffnenForm.h"
#include "shell/SelectSpieltagForm.h"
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

// Runs `f` on a view once its grid shows rows: the view computes after it is shown (from its
// timer or on its activation), and a helper that answers modal windows may meet it before. The
// view's own events run in between; after 10000 rounds `f` runs whatever the view shows.
void sobaldGefuellt(QWidget* w, const QString& gridName, const std::function<void(QWidget*)>& f,
                    int runden = 10000) {
    auto* grid = w->findChild<TMyStringGrid*>(gridName);
    if (runden == 0 || (grid && grid->isVisible())) {
        f(w);
        return;
    }
    // Polled every few milliseconds: the view computes behind its own timer, which a loop of
    // zero-time rounds can outrun on an idle machine.
    QTimer::singleShot(5, w, [w, gridName, f, runden] { sobaldGefuellt(w, gridName, f, runden - 1); });
}

// A new record of the player file at the next number and a squad entry of `verein`.
std::uint16_t neuerSpieler(const QString& name, const char* vorname, char position) {
    std::uint16_t anzahl = 0;
    SucheSpieler("", "", "", 'A', anzahl);
    const auto nummer = static_cast<std::uint16_t>(anzahl + 1);
    ClearSpielerPuffer();
    SpielerPuffer.SpielerStatus = 'A';
    SpielerPuffer.SpielerNummer = nummer;
    SpielerPuffer.Spielerposition = position;
    SpielerPuffer.Nachname.setQ(name);
    SpielerPuffer.Vorname = vorname;
    SpielerPuffer.Geburtsdatum = "09031950";
    SpielerPuffer.Bild = "NONE";
    SchreibeSpieler("Neu");
    return nummer;
}

class EndeZuEndeElfmeter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 83, .gespielteSpieltage = 0,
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

TEST_F(EndeZuEndeElfmeter, AConvertedAndASavedPenaltyInTheSeasonListsAndOnTheMatchdayPage) {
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

    // The road's striker of the home club and the away club's keeper, the two squad entries.
    const TSpielpaarung erstes = Spieltage[1].Paarungen[1];
    const std::uint16_t schuetze = neuerSpieler(QStringLiteral("Müller"), "Gerd", 'S');
    const std::uint16_t torwart = neuerSpieler(QStringLiteral("Maier"), "Sepp", 'T');
    ClearKader();
    const std::pair<std::uint16_t, std::uint16_t> eintraege[2] = {{erstes.HeimVerein, schuetze},
                                                                  {erstes.GastVerein, torwart}};
    for (int k = 1; k <= 2; ++k) {
        Kader[k].KaderStatus = 'A';
        Kader[k].KaderKennung = ' ';
        Kader[k].VereinsNummer = eintraege[k - 1].first;
        Kader[k].SpielerNummer = eintraege[k - 1].second;
        Kader[k].ImVereinSeit = LigaControl.Saison.sv();
        Kader[k].Spielerposition = k == 1 ? 'S' : 'T';
    }
    SpeichereKader();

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
