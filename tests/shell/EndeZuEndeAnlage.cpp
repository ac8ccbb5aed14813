// The stages of the road (EndeZuEndeTest.cpp): the league, its season of four new clubs and its
// fixture list entered, a player and a coach entered, and the results of matchday 1 with the first
// match's details.

#include "EndeZuEndeEtappen.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "coaches/TrainerNeuForm.h"
#include "coaches/TrainerStationDetailForm.h"
#include "core/TLigaControl.h"
#include "matchdetails/DetailTrainer.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/MyDateForm.h"
#include "players/SpielerNeuForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "shell/ErgebnisFelder.h"
#include "shell/LigaHaupt.h"
#include "shell/LigaNeuForm.h"
#include "shell/MannschaftNeuForm.h"
#include "shell/SaisonMannschaftAuswahlForm.h"
#include "shell/SaisonNeuForm.h"
#include "shell/SaisonSpielplanForm.h"
#include "support/ModalHelfer.h"

namespace endezuende {

// The league.
void legeLigaAn(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    {
        // The helper must exist before the command is triggered: it fills the dialog in its
        // callback while trigger() is still running, which is why the hit count can be checked on
        // the very next line.
        ModalHelfer<TLigaNeu> neu([&](TLigaNeu* w) {
            tippe(*w, "Edit1", QStringLiteral("Oberliga Test"));
            tippe(*w, "Edit2", QStringLiteral("z:\\oberliga"));
            auto* land = finde<QComboBox>(*w, "ComboBox1");
            // findText yields -1 for a missing entry and the combo box would then be left without
            // a selection; the country named in the final message shows that the entry was found.
            land->setCurrentIndex(land->findText(QStringLiteral("Deutschland")));
            klicke(*w, "RadioAufsteiger");
            klicke(*w, "SpeichernButton");
        });
        haupt.aktion(Befehl::LigaNeu)->trigger();
        // A failed ASSERT returns from this function alone. The caller has to check for fatal
        // failures itself, or the next stage runs without a league.
        ASSERT_EQ(neu.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Die Oberliga Test wurde mit dem Land Deutschland\rund der Dateierweiterung 001 angelegt."));
}

// The season with four new clubs.
void legeSaisonAn(TLigaHaupt& haupt) {
    {
        // The counter lives in the closure, so it carries on from one dialog to the next: the
        // first call enters Vereine[0], the fourth Vereine[3]. The 4 matches the hit count checked
        // at the end.
        ModalHelfer<TMannschaftNeu> vereine(
            [&, i = 0](TMannschaftNeu* w) mutable {
                finde<QLineEdit>(*w, "Edit1")->setText(Vereine[i++]);
                klicke(*w, "OkButton");
            },
            4);
        ModalHelfer<TSaisonMannschaftAuswahl> auswahl([&](TSaisonMannschaftAuswahl* w) {
            // Each press is expected to bring up one new-club dialog, answered by the helper
            // above, so the left list holds four clubs afterwards.
            for (int i = 0; i < 4; ++i) klicke(*w, "VereinButton");
            auto* links = finde<QListWidget>(*w, "ListBox1");
            EXPECT_EQ(links->count(), 4);
            // Row 0 is taken every time because the list shrinks from the top. The loop ends only
            // because each drop removes the dragged club from the left list.
            while (links->count() > 0) {
                links->setCurrentRow(0);
                w->ListBox2DragDrop(links);
            }
            klicke(*w, "Ok_Button");
        });
        ModalHelfer<TSaisonNeu> neu([&](TSaisonNeu* w) {
            auto* ligen = finde<QComboBox>(*w, "ComboBox1");
            ligen->setCurrentIndex(ligen->findText(QStringLiteral("Oberliga Test")));
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is emitted by hand to let the window react to the league.
            emit ligen->activated(ligen->currentIndex());
            tippe(*w, "Edit1", QStringLiteral("2005/06"));
            tippe(*w, "Edit2", QStringLiteral("4"));
            tippe(*w, "Edit3", QStringLiteral("0"));
            tippe(*w, "Edit4", QStringLiteral("1"));
            for (const char* feld : {"Edit7", "Edit8", "Edit9"}) tippe(*w, feld, QStringLiteral("0"));
            // This comes after the fields are filled, as the club selection and its four club
            // dialogs follow from this press and no other button of the season window is pressed
            // afterwards.
            klicke(*w, "MannschaftButton");
        });
        haupt.aktion(Befehl::SaisonNeu)->trigger();
        ASSERT_EQ(neu.treffer(), 1);
        ASSERT_EQ(auswahl.treffer(), 1);
        ASSERT_EQ(vereine.treffer(), 4);
    }
    // The new season has to be the current one in the global LigaControl.
    ASSERT_EQ(LigaControl.Saison, std::string_view("2005/06"));
}

// The whole fixture list: three matchdays in a rotation, the second half mirrored.
void legeSpielplanAn(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    {
        ModalHelfer<TMyDate> datum(
            [i = 0](TMyDate* d) mutable {
                // Counting before use gives 1 to 6, padded to two digits: the first call sets
                // 01.08.2005, the sixth 06.08.2005.
                ++i;
                d->SetzeDatum(QStringLiteral("%1.08.2005").arg(i, 2, 10, QLatin1Char('0')));
                druecke(*d, "OkButton");
            },
            6);
        ModalHelfer<TSaisonSpielplan> plan([&](TSaisonSpielplan* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Spielplan anlegen"));
            auto* liste = finde<QListWidget>(*w, "ListBox1");
            for (int md = 1; md <= 6; ++md) {
                // Four clubs meeting twice make 2 * 3 = 6 matchdays of two matches, hence four
                // slots. Clubs are dragged for matchdays 1 to 3 only; 4 to 6 just receive their
                // date.
                if (md <= 3) {
                    for (int slot = 1; slot <= 4; ++slot) {
                        // Runde holds indexes into Vereine and counts from 0, while matchday and
                        // slot count from 1: slot 3 of matchday 2 reads Runde[1][2]. Exactly one
                        // hit means that the club is on offer in the list at this point.
                        const auto treffer = liste->findItems(Vereine[Runde[md - 1][slot - 1]], Qt::MatchExactly);
                        ASSERT_EQ(treffer.size(), 1);
                        liste->setCurrentItem(treffer.first());
                        w->PanelDragDrop(slot, 0);
                    }
                }
                druecke(*w, "RadioButtonDatum1");
                // Matchdays 1 to 5 move on to the next one; the sixth ends the dialog, so the last
                // message names matchday 6.
                druecke(*w, md < 6 ? "NSpieltagButton" : "OkButton");
            }
        });
        haupt.aktion(Befehl::SpielplanErstellen)->trigger();
        ASSERT_EQ(plan.treffer(), 1);
        EXPECT_EQ(datum.treffer(), 6);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielplan für den 6. Spieltag wurde gespeichert."));
}

// A player for the first club, the window left open for the next one and then closed.
void nimmSpielerAuf(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    {
        ModalHelfer<TSpielerNeu> spieler([&](TSpielerNeu* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            // As with the league above, setting the index does not send activated, so it is
            // emitted here.
            emit verein->activated(verein->currentIndex());
            finde<QLineEdit>(*w, "Edit1")->setText(QStringLiteral("Völler"));
            tippe(*w, "Edit2", QStringLiteral("Rudi"));
            tippe(*w, "Edit5", QStringLiteral("9"));
            druecke(*w, "SpeichernButton");
            EXPECT_TRUE(w->isVisible());
            druecke(*w, "AbbrechenButton");
        });
        // Triggering a disabled action does nothing, so this check tells a locked command apart
        // from a window that failed to open.
        ASSERT_TRUE(haupt.aktion(Befehl::SpielerNeu)->isEnabled());
        haupt.aktion(Befehl::SpielerNeu)->trigger();
        ASSERT_EQ(spieler.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Spieler wurde in die Spieler Datenbank und für die\rSaison 2005/06 aufgenommen."));
}

// A coach for the first club from the season's start, the window left open for the next one
// and then closed.
void nimmTrainerAuf(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    {
        ModalHelfer<TTrainerStationDetail> station([](TTrainerStationDetail* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            tippe(*w, "Edit2", QStringLiteral("2005"));
            druecke(*w, "OkButton");
        });
        ModalHelfer<TTrainerNeu> trainer([](TTrainerNeu* w) {
            tippe(*w, "Edit1", QStringLiteral("Rangnick"));
            tippe(*w, "Edit2", QStringLiteral("Ralf"));
            // The station dialog is answered during this press. It has to come before saving,
            // since the station ties the coach to the club, and the match details later expect him
            // there.
            druecke(*w, "HinzufuegenButton");
            druecke(*w, "SpeichernButton");
            EXPECT_TRUE(w->isVisible());
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerNeu)->isEnabled());
        haupt.aktion(Befehl::TrainerNeu)->trigger();
        ASSERT_EQ(trainer.treffer(), 1);
        ASSERT_EQ(station.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der neue Trainer wurde in die Trainer Datenbank aufgenommen."));
}

// The results of matchday 1: 3:1 and 0:0; the details of the first match saved with its
// spectators; there the new coach is offered for the home side.
void gibErgebnisseEin(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    {
        // Declared ahead of the results helper, whose callback reads this one's hit count.
        ModalHelfer<TSpielpaarungDetail> details([](TSpielpaarungDetail* w) {
            EXPECT_TRUE(finde<QPushButton>(*w, "TrainerNeuButton")->isEnabled());
            QStringList heim;
            for (const TTrainerKandidat& k :
                 TrainerDerSeite(w->Puffer(), w->Puffer().Vereinsnummern[1], LigaControl.LigaExt.str())) {
                heim << k.Nachname + u' ' + QString::number(k.TrainerNummer);
            }
            // This holds only if the coach stage has run before and Vereine[0] is the home side of
            // the first match. The coach must be the sole candidate, with number 1.
            EXPECT_EQ(heim, QStringList{QStringLiteral("Rangnick 1")});
            tippe(*w, "Edit1", QStringLiteral("23456"));
            // The player in the home line-up on position 5, and his goal in the 17th minute.
            modus(*w, QStringLiteral("Aufstellung"));
            // The same button serves two modes: here it opens the player choice for position 5,
            // further down it records a goal for the player placed there. The line-up must
            // therefore come first.
            druecke(*w, "RadioButton5");
            // The player choice is looked up as a child of the detail window instead of being
            // answered by a modal helper.
            auto* auswahl = w->findChild<TSpielpaarungAufstellung*>();
            ASSERT_NE(auswahl, nullptr);
            finde<QListWidget>(*auswahl, "ListBox1")->setCurrentRow(0);
            druecke(*auswahl, "OkButton");
            modus(*w, QStringLiteral("Torschützen"));
            ModalHelfer<TSpielpaarungTorschVerw> tor([](TSpielpaarungTorschVerw* d) {
                tippe(*d, "Edit1", QStringLiteral("17"));
                druecke(*d, "OkButton");
            });
            druecke(*w, "RadioButton5");
            EXPECT_EQ(tor.treffer(), 1);
            druecke(*w, "SpeichernButton");
        });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            EXPECT_EQ(w->Spieltag(), 1);
            ASSERT_TRUE(finde<QWidget>(*w, "DetailButton1")->isEnabled());
            klicke(*w, "DetailButton1");
            EXPECT_EQ(details.treffer(), 1);
            // Back in the results window, as a click into it brings the user there.
            QApplication::setActiveWindow(w);
            // A field gains keyboard focus only in the active window, so the activation is
            // processed before setFocus is called below.
            QApplication::processEvents();
            const std::pair<const char*, const char*> tore[] = {{"Heim", "3"}, {"Gast", "1"}, {"Heim", "0"}, {"Gast", "0"}};
            for (int i = 0; i < 4; ++i) {
                // Two entries belong to each match, so i / 2 + 1 gives 1, 1, 2, 2: i = 1 fills
                // GastTore1 with 1, i = 2 fills HeimTore2 with 0.
                auto* f = w->findChild<TorFeld*>(QStringLiteral("%1Tore%2").arg(QString::fromLatin1(tore[i].first)).arg(i / 2 + 1));
                ASSERT_NE(f, nullptr);
                f->setFocus();
                // Selecting the old content makes the typed digit replace it rather than join it.
                f->selectAll();
                QTest::keyClicks(f, QString::fromLatin1(tore[i].second));
            }
            klicke(*w, "SpeichernButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ErgebnisseEingeben)->isEnabled());
        haupt.aktion(Befehl::ErgebnisseEingeben)->trigger();
        ASSERT_EQ(ergebnisse.treffer(), 1);
    }
    // Printed before the last check, so the log shows the recorded messages even when that check
    // fails.
    for (const auto& t : meldungen.texte()) printf("MELDUNG %s\n", qPrintable(t));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Ergebnisse für den 1. Spieltag wurden gespeichert."));
}

}  // namespace endezuende
