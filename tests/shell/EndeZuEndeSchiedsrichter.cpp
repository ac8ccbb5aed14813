// The stages of the road (EndeZuEndeTest.cpp): a referee entered, listed and named for the first
// match, and the views of his appearances.

#include "EndeZuEndeEtappen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <algorithm>

#include "core/TLigaControl.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "platform/MyStringGrid.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterErweiternForm.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "referees/SchiedsrichterVereinEinsatzForm.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectSpieltagForm.h"
#include "support/ModalHelfer.h"

namespace endezuende {

// A referee entered and listed with zero counters; the league had no referee file before.
void nimmSchiedsrichterAuf(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    // The command is still disabled because it depends on the referee file; it is checked again
    // once the first referee has been saved.
    EXPECT_FALSE(haupt.aktion(Befehl::SchiedsrichterDatenbank)->isEnabled());
    {
        ModalHelfer<TSchiedsrichterNeu> neu([](TSchiedsrichterNeu* w) {
            finde<QComboBox>(*w, "ComboBox2")->setCurrentIndex(0);
            tippe(*w, "Edit1", QStringLiteral("Aytekin"));
            tippe(*w, "Edit2", QStringLiteral("Deniz"));
            tippe(*w, "Edit3", QStringLiteral("Oberasbach"));
            // Saving leaves the window open for another entry, so it is closed with its second
            // button.
            klicke(*w, "SpeichernButton");
            klicke(*w, "AbbrechenButton");
        });
        haupt.aktion(Befehl::SchiedsrichterNeu)->trigger();
        ASSERT_EQ(neu.treffer(), 1);
    }
    // The carriage return belongs to the message text and has to match as well.
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der neue Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    ASSERT_TRUE(haupt.aktion(Befehl::SchiedsrichterDatenbank)->isEnabled());
    {
        ModalHelfer<TSchiedsrichterDatenbank> liste([](TSchiedsrichterDatenbank* w) {
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // Row 0 is the heading, so two rows mean exactly one referee.
            ASSERT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Aytekin, Deniz"));
            EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("Oberasbach"));
            // The number is padded to seven places, six spaces and the digit; the comparison
            // includes the padding.
            EXPECT_EQ(grid->Cells(4, 1), QStringLiteral("      0"));
            // The remaining columns stay empty for a referee without matches rather than showing
            // zeros.
            for (int c = 5; c <= 10; ++c) EXPECT_EQ(grid->Cells(c, 1), QString()) << "column " << c;
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::SchiedsrichterDatenbank)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
    }
    const QByteArray schiri = leseDateiBytes(LigaControl.StammPfad + QStringLiteral("/Schiedsrichter.001"));
    // One record is 500 bytes. The assertion comes before the reads below, which use fixed offsets
    // up to 471 and would run past the end of a shorter file.
    ASSERT_EQ(schiri.size(), 500);
    EXPECT_EQ(u16(schiri, 0), 1);
    EXPECT_EQ(schiri[2], 'A');
    EXPECT_EQ(schiri[3], 'S');
    EXPECT_EQ(u16(schiri, 4), 1);
    // The texts have a length byte in front: offset 7 holds 7 and the letters of "Aytekin" follow
    // from 8 to 14.
    EXPECT_EQ(pstr(schiri, 7), QByteArray("Aytekin"));
    EXPECT_EQ(pstr(schiri, 33), QByteArray("Deniz"));
    EXPECT_EQ(pstr(schiri, 93), QByteArray("Oberasbach"));
    EXPECT_EQ(pstr(schiri, 186), QByteArray("NONE"));
    // Each counter is a 16-bit value; the offset is added to the message so that a failure shows
    // which one is not zero.
    for (const int zaehler : {414, 416, 418, 420, 422, 440, 458, 468, 470}) EXPECT_EQ(u16(schiri, zaehler), 0) << zaehler;
}

// In the details of the first match of the matchday "Ergebnisse eingeben" now opens (matchday
// 2) the remarks dialog's "N. Schiedsr." opens the referee tool window, which enters a second
// referee; the dialog's referee lists then offer him. Nothing is saved.
void bieteZweitenSchiedsrichterAn(TLigaHaupt& haupt) {
    {
        // The list is declared before the helpers, whose functions fill it by reference, and is
        // examined after all windows have closed.
        QStringList angeboten;
        // The helpers are declared from the innermost window outwards. Each outer function presses
        // the button that opens the next window and can then check that window's helper, which
        // therefore has to exist already.
        ModalHelfer<TSchiedsrichterNeu> neu([](TSchiedsrichterNeu* w) {
            finde<QComboBox>(*w, "ComboBox2")->setCurrentIndex(0);
            tippe(*w, "Edit1", QStringLiteral("Brych"));
            tippe(*w, "Edit2", QStringLiteral("Felix"));
            klicke(*w, "SpeichernButton");
            klicke(*w, "AbbrechenButton");
        });
        ModalHelfer<TSchiedsrichterErweitern> werkzeug([&](TSchiedsrichterErweitern* w) {
            klicke(*w, "NeuerSchiriButton");
            // The click returns only when the window it opened has closed again, so the count can
            // be checked on the next line.
            EXPECT_EQ(neu.treffer(), 1);
            w->reject();
        });
        ModalHelfer<TSpielpaarungBemerkung> bemerkung([&](TSpielpaarungBemerkung* w) {
            klicke(*w, "NeuerSchiriButton");
            EXPECT_EQ(werkzeug.treffer(), 1);
            auto* schiri = finde<QComboBox>(*w, "ComboBox7");
            // The entries are collected after the tool window has closed, so the open dialog must
            // have taken up the new referee by itself, without being reopened.
            for (int i = 0; i < schiri->count(); ++i) angeboten << schiri->itemText(i);
            klicke(*w, "AbbruchButton");
        });
        ModalHelfer<TSpielpaarungDetail> details([&](TSpielpaarungDetail* w) {
            klicke(*w, "BemerkungButton");
            EXPECT_EQ(bemerkung.treffer(), 1);
            // The details are cancelled like the remarks before them, and the results window is
            // rejected, which leaves the match as it was.
            klicke(*w, "AbbruchButton");
        });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            klicke(*w, "DetailButton1");
            EXPECT_EQ(details.treffer(), 1);
            w->reject();
        });
        haupt.aktion(Befehl::ErgebnisseEingeben)->trigger();
        ASSERT_EQ(ergebnisse.treffer(), 1);
        // Only the beginning is compared, so further text behind the surname does not matter; on
        // failure the whole offer is printed.
        EXPECT_TRUE(std::any_of(angeboten.begin(), angeboten.end(),
                                [](const QString& z) { return z.startsWith(QStringLiteral("Brych")); }))
            << qPrintable(angeboten.join(QStringLiteral(" | ")));
    }
    // Two records of 500 bytes: the new referee is written by his own window, independently of the
    // match dialogs that were cancelled around it.
    EXPECT_EQ(leseDateiBytes(LigaControl.StammPfad + QStringLiteral("/Schiedsrichter.001")).size(), 1000);
}

// The first match saved again with the road's first referee: the matchday page's officials
// list him with one match, and his information shows one season row with one game.
void setzeSchiedsrichterEin(TLigaHaupt& haupt) {
    {
        ModalHelfer<TSpielpaarungBemerkung> bemerkung([](TSpielpaarungBemerkung* w) {
            auto* schiri = finde<QComboBox>(*w, "ComboBox7");
            // The referee is looked up by his name and not by position, since the list offers
            // others too. The index stays -1 if he is missing, and the assertion stops before a
            // selection of -1 would clear the box.
            int aytekin = -1;
            for (int i = 0; i < schiri->count(); ++i) {
                if (schiri->itemText(i).startsWith(QStringLiteral("Aytekin"))) aytekin = i;
            }
            ASSERT_GE(aytekin, 0);
            schiri->setCurrentIndex(aytekin);
            klicke(*w, "OkButton");
        });
        ModalHelfer<TSpielpaarungDetail> details([&](TSpielpaarungDetail* w) {
            klicke(*w, "BemerkungButton");
            EXPECT_EQ(bemerkung.treffer(), 1);
            // The details are saved by this button alone; the results window around them is
            // rejected afterwards, and the index file read below still has to be in order.
            klicke(*w, "SpeichernButton");
        });
        // "Ergebnisse eingeben" now opens matchday 2: the first match is reached through
        // "Ergebnisse ändern" and matchday 1.
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            // The stage would otherwise change the first match of a different matchday, so it
            // stops here if the selection led elsewhere.
            ASSERT_EQ(w->Spieltag(), 1);
            klicke(*w, "DetailButton1");
            EXPECT_EQ(details.treffer(), 1);
            w->reject();
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ErgebnisseAendern)->isEnabled());
        haupt.aktion(Befehl::ErgebnisseAendern)->trigger();
        ASSERT_EQ(wahl.treffer(), 1);
        ASSERT_EQ(ergebnisse.treffer(), 1);
        // Still one index record, the first match's, with its spectators.
        const QByteArray index = leseDateiBytes(LigaControl.DatenPfad + QStringLiteral("2005-06I.001"));
        // One index record has 12 bytes. Saving the same match again has to replace its record; an
        // appended one would make 24.
        ASSERT_EQ(index.size(), 12);
        EXPECT_EQ(u16(index, 2), 1) << "match number";
        // The spectators are a 32-bit number with the low word first: 23456 fits into the word at
        // offset 4, and the word at 6 adds 0 << 16.
        EXPECT_EQ(u16(index, 4) | u16(index, 6) << 16, 23456) << "spectators";
    }
    {
        QStringList offizielle;
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSchiedsrichterSaisonEinsaetze> einsaetze([&](TSchiedsrichterSaisonEinsaetze* w) {
            EXPECT_EQ(finde<QLabel>(*w, "LabelSpieltag")->text(), QStringLiteral("1. Spieltag"));
            auto* grid = finde<TMyStringGrid>(*w, "StringGrid1");
            // Row 0 is the heading and is skipped. Name and count are joined by a bar so that one
            // string comparison covers both, and the padding of the number is trimmed off.
            for (int r = 1; r < grid->RowCount(); ++r) offizielle << grid->Cells(0, r) + u'|' + grid->Cells(1, r).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([](TSpieltagTabelleNeuForm* w) {
            ASSERT_TRUE(finde<QPushButton>(*w, "SchiriButton")->isEnabled());
            // The officials open from inside the matchday page, which is closed only after their
            // window has returned.
            klicke(*w, "SchiriButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        ASSERT_EQ(einsaetze.treffer(), 1);
        // The whole list is compared, so an additional official would fail the check as well as a
        // missing one.
        EXPECT_EQ(offizielle, QStringList{QStringLiteral("Aytekin, Deniz|1")});
    }
    {
        QStringList saisons;
        // A std::function and not a plain lambda, because the function has to name itself in the
        // timer. The timer holds it by reference; it stays alive long enough, since it is declared
        // before the helper and the window closes only in its last call.
        std::function<void(TSchiedsrichterInformation*)> zeige = [&](TSchiedsrichterInformation* w) {
            // The window scans the seasons from its own event loop once it is shown.
            if (w->ScanLaeuft()) {
                // Returning to the event loop lets the scan go on, and the function tries again a
                // millisecond later. With the window as context, the call is dropped if the window
                // is destroyed first.
                QTimer::singleShot(1, w, [&zeige, w] { zeige(w); });
                return;
            }
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            for (int r = 1; r < grid->RowCount(); ++r) saisons << grid->Cells(0, r) + u'|' + grid->Cells(1, r).trimmed();
            klicke(*w, "ZurueckButton");
        };
        ModalHelfer<TSchiedsrichterInformation> information(zeige);
        ModalHelfer<TSchiedsrichterDatenbank> liste([&](TSchiedsrichterDatenbank* w) {
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // The information button is pressed without selecting a row, so the first row has to
            // be the road's referee.
            ASSERT_EQ(grid->Cells(1, 1), QStringLiteral("Aytekin, Deniz"));
            // The same column showed 0 when he was entered; the match saved in this stage makes it
            // 1.
            EXPECT_EQ(grid->Cells(4, 1).trimmed(), QStringLiteral("1"));
            klicke(*w, "SchiriInfoButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::SchiedsrichterDatenbank)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        ASSERT_EQ(information.treffer(), 1);
        EXPECT_EQ(saisons, QStringList{QStringLiteral("2005/06|1")});
    }
}

// The referee appearances of the first club: the road's referee with his one match.
void zeigeSchiedsrichterDesVereins(TLigaHaupt& haupt) {
    {
        QStringList zeilen;
        ModalHelfer<TSchiedsrichterVereinEinsatz> fenster([&](TSchiedsrichterVereinEinsatz* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(Vereine[0]);
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            // Changing the index in code does not emit activated, which Qt sends for a choice by
            // the user, so it is emitted here to start the count.
            emit vereine->activated(index);
            // The window counts the leagues from its own event loop.
            for (int i = 0; i < 5000 && w->ScanLaeuft(); ++i) QApplication::processEvents();
            // The loop above is limited to 5000 rounds, so a count that does not finish fails here
            // instead of hanging the test.
            ASSERT_FALSE(w->ScanLaeuft());
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            for (int r = 1; r < grid->RowCount(); ++r) zeilen << grid->Cells(1, r) + u'|' + grid->Cells(2, r).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SchiedsrichterVereinEinsatz)->isEnabled());
        haupt.aktion(Befehl::SchiedsrichterVereinEinsatz)->trigger();
        ASSERT_EQ(fenster.treffer(), 1);
        // One match as the count shows that saving the first match twice on the road did not count
        // him twice.
        EXPECT_EQ(zeilen, QStringList{QStringLiteral("Aytekin, Deniz|1")});
    }
}

}  // namespace endezuende
