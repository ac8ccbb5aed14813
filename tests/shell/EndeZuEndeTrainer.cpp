// The stages of the road (EndeZuEndeTest.cpp): the road's coach in the coach views: history,
// search, information, season, chronicle and record against a club.

#include "EndeZuEndeEtappen.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <vector>

#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerGegenVereinForm.h"
#include "coaches/TrainerGlobaleSucheForm.h"
#include "coaches/TrainerHistorieForm.h"
#include "coaches/TrainerInformationForm.h"
#include "coaches/TrainerLoeschenForm.h"
#include "coaches/TrainerSaisonForm.h"
#include "coaches/TrainerSelectForm.h"
#include "coaches/VereinsTrainerChronikForm.h"
#include "core/TSaisonDaten.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectSpieltagForm.h"
#include "support/ModalHelfer.h"

namespace endezuende {

// The history of the coach entered on the road, read back from the coach file as the coach
// lists hand him over, through its window service.
void zeigeTrainerHistorie(TLigaHaupt& haupt) {
    {
        // Slot 0 carries the search key, here coach number 1, and the hits follow from index 1.
        // The vectors start with that one slot, and the query has to enlarge them.
        std::vector<TTrainer> trainer(1);
        std::vector<TTrainerStationen> stationen(1);
        std::vector<TTrainerErfolge> erfolge(1);
        trainer[0].TrainerNummer = 1;
        std::uint16_t anzahl = 0;
        TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
        // Has to be fatal: without a hit there might be no trainer[1] to read here and to hand to
        // the window.
        ASSERT_EQ(anzahl, 1);
        ASSERT_EQ(trainer[1].Nachname, std::string_view("Rangnick"));
        // The window computes from its own event loop once it is shown.
        std::function<void(TTrainerHistorie*)> zeige = [&](TTrainerHistorie* w) {
            // While there is no result, the callback starts a timer and returns, because the
            // computation can only run once control is back in the event loop; waiting in a loop
            // here would block it. With w as the timer's context, a pending call is dropped if the
            // window is destroyed. The lambda refers to zeige itself, so that variable must
            // outlive the window.
            if (!w->Historie()) {
                QTimer::singleShot(1, w, [&zeige, w] { zeige(w); });
                return;
            }
            auto* ligen = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // Two rows are the heading and one league. Cells takes the column first, so (0, 1) is
            // the first column of the first data row.
            ASSERT_EQ(ligen->RowCount(), 2) << "one league";
            EXPECT_EQ(ligen->Cells(0, 1), QStringLiteral("Oberliga Test"));
            EXPECT_EQ(ligen->Cells(1, 1).trimmed(), QStringLiteral("1"));
            EXPECT_EQ(ligen->Cells(2, 1).trimmed(), QStringLiteral("1"));
            auto* zeilen = finde<TMyStringGrid>(*w, "MyStringGrid2");
            ASSERT_EQ(zeilen->RowCount(), 2) << "one season";
            EXPECT_EQ(zeilen->Cells(0, 1), Vereine[0]);
            EXPECT_EQ(zeilen->Cells(2, 1), QStringLiteral("Cheftrainer"));
            EXPECT_EQ(zeilen->Cells(3, 1).trimmed(), QStringLiteral("1"));
            EXPECT_EQ(zeilen->Cells(7, 1), QStringLiteral("2005/06"));
            EXPECT_EQ(zeilen->Cells(8, 1), QStringLiteral("Oberliga Test"));
            druecke(*w, "ZurueckButton");
        };
        ModalHelfer<TTrainerHistorie> historie(zeige);
        ASSERT_TRUE(Befehlsregister().hatTrainerHistorie());
        Befehlsregister().oeffneTrainerHistorie(&haupt, TrainerAufruf{trainer[1]});
        // Stays at 1 however often the callback polled, since the repeats come from the timer and
        // not from the helper.
        EXPECT_EQ(historie.treffer(), 1);
    }
}

// The global coach search finds the road's coach in the road's league by his whole surname;
// the deletion of coaches does not offer him, since the saved match counts him.
void sucheTrainer(TLigaHaupt& haupt) {
    {
        QStringList gefunden;
        ModalHelfer<TTrainerGlobaleSuche> suche([&gefunden](TTrainerGlobaleSuche* w) {
            tippe(*w, "EditNachname", QStringLiteral("Rangnick"));
            druecke(*w, "SuchenButton");
            // League and surname are joined into one text for each hit, so the comparison with a
            // one-element list fails on a second hit as well as on a wrong league.
            for (const TTrainerSuchTreffer& t : w->Treffer()) gefunden << t.LigaName.q() + u' ' + t.Nachname.q();
            druecke(*w, "AbbrechenButton");
        });
        // Triggering a disabled action does nothing, so this check separates a command that is not
        // available from a window that did not open.
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerGlobaleSuche)->isEnabled());
        haupt.aktion(Befehl::TrainerGlobaleSuche)->trigger();
        ASSERT_EQ(suche.treffer(), 1);
        EXPECT_EQ(gefunden, QStringList{QStringLiteral("Oberliga Test Rangnick")});

        QStringList angeboten;
        ModalHelfer<TTrainerLoeschen> loeschen([&angeboten](TTrainerLoeschen* w) {
            // The single letter R would bring up Rangnick if he could be deleted, so the list has
            // to stay empty after it.
            tippe(*w, "Edit1", QStringLiteral("R"));
            auto* liste = finde<QListWidget>(*w, "ListBox1");
            for (int i = 0; i < liste->count(); ++i) angeboten << liste->item(i)->text();
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerLoeschen)->isEnabled());
        haupt.aktion(Befehl::TrainerLoeschen)->trigger();
        ASSERT_EQ(loeschen.treffer(), 1);
        EXPECT_EQ(angeboten, QStringList{}) << "Rangnick has a match";
    }
}

// The road's coach found by the first letters of his surname, his information page showing
// his station at the first club; the database lists him among the active coaches.
void zeigeTrainerInformation(TLigaHaupt& haupt) {
    {
        int informationen = 0;
        // This page opens from inside the selection dialog, while that dialog's callback is still
        // running. Both helpers therefore have to exist before the command is triggered.
        ModalHelfer<TTrainerInformation> information([&](TTrainerInformation* w) {
            ++informationen;
            auto* stationen = finde<TMyStringGrid>(*w, "StationenGrid");
            EXPECT_EQ(finde<QLabel>(*w, "NameLabel")->text(), QStringLiteral("Rangnick, Ralf"));
            EXPECT_EQ(stationen->RowCount(), 2);
            EXPECT_EQ(stationen->Cells(1, 1), Vereine[0]);
            EXPECT_EQ(stationen->Cells(2, 1), QStringLiteral("Cheftrainer"));
            druecke(*w, "ZurueckButton");
        });
        ModalHelfer<TTrainerSelect> auswahl([](TTrainerSelect* w) {
            // Typed in lower case, so the hit also shows that the search ignores case.
            tippe(*w, "Edit1", QStringLiteral("ran"));
            auto* liste = finde<QListWidget>(*w, "ListBox1");
            // With nothing selected, the empty text makes the comparison fail instead of reading
            // through a null item.
            EXPECT_EQ(liste->currentItem() ? liste->currentItem()->text() : QString(), QStringLiteral("Rangnick, Ralf"));
            // The information page closes itself in its own callback; only then does the selection
            // go on to its own back button.
            druecke(*w, "TrainerInfoButton");
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerInformation)->isEnabled());
        haupt.aktion(Befehl::TrainerInformation)->trigger();
        EXPECT_EQ(auswahl.treffer(), 1);
        EXPECT_EQ(informationen, 1);

        QStringList aktive;
        ModalHelfer<TTrainerDatenbank> datenbank([&aktive](TTrainerDatenbank* w) {
            // The radio button is pressed before the grid is read, as it limits the list to the
            // active coaches. Row 0 is the heading, so reading starts at row 1, with name and club
            // joined by a bar.
            druecke(*w, "AktiveRadio");
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            for (int r = 1; r < grid->RowCount(); ++r) aktive << grid->Cells(1, r) + u'|' + grid->Cells(4, r);
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerDatenbank)->isEnabled());
        haupt.aktion(Befehl::TrainerDatenbank)->trigger();
        EXPECT_EQ(datenbank.treffer(), 1);
        EXPECT_EQ(aktive, QStringList{QStringLiteral("Rangnick, Ralf|") + Vereine[0]});
    }
}

// On the matchday page of matchday 1, " Trainer" lists the road's coach at the first club
// with matchday 1.
void zeigeTrainerDerSaison(TLigaHaupt& haupt) {
    {
        QStringList zeile;
        // The list is read once the window's scan has run (from the window's own event loop).
        std::function<void(TTrainerSaison*)> lies = [&](TTrainerSaison* w) {
            // As in the history, the callback returns to the event loop until the scan has
            // finished, and lies has to live until the window is closed. Reading earlier could
            // find the row still missing.
            if (!w->Ermittelt()) {
                QTimer::singleShot(1, w, [&lies, w] { lies(w); });
                return;
            }
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // The cells are kept untrimmed, so the padding in front of the matchdays is part of
            // the comparison below. The row is read before the window is closed.
            for (int c = 1; c <= 4; ++c) zeile << grid->Cells(c, 1);
            druecke(*w, "ZurueckButton");
        };
        ModalHelfer<TTrainerSaison> saison(lies);
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            // The coach list opens from the matchday page and is read and closed by its own
            // helper; after that the page itself is closed.
            klicke(*w, "TrainerButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        EXPECT_EQ(saison.treffer(), 1);
        // The term starts and ends at matchday 1, the only one played so far. The blanks are the
        // column's padding and have to match exactly.
        EXPECT_EQ(zeile, (QStringList{QStringLiteral("Rangnick, Ralf"), Vereine[0], QStringLiteral("Cheftrainer"),
                                      QStringLiteral("         1. -   1.")}));
    }
}

// The coach chronicle of the first club: the road's coach with his term and the record of the
// road's played matches.
void zeigeTrainerChronik(TLigaHaupt& haupt) {
    {
        QStringList zeile;
        std::function<void(TVereinsTrainerChronik*)> lies = [&](TVereinsTrainerChronik* w) {
            // A count of 0 means that no evaluation has run yet, so the callback tries again from
            // the event loop.
            if (w->Ermittlungen() == 0) {
                QTimer::singleShot(1, w, [&lies, w] { lies(w); });
                return;
            }
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // The columns are name, term, position, and matches won, drawn and lost, in that
            // order; 1 and 4 are left out. The checks below rely on these six places in the list.
            for (const int c : {0, 2, 3, 5, 6, 7}) zeile << grid->Cells(c, 1).trimmed();
            EXPECT_EQ(grid->RowCount(), 2) << "one term";
            druecke(*w, "ZurueckButton");
        };
        ModalHelfer<TVereinsTrainerChronik> chronik([&](TVereinsTrainerChronik* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(Vereine[0]);
            // findText gives -1 for a club that is not in the box, and the assertion stops before
            // that becomes the selection.
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // the signal is sent by hand to make the window react as it would to a real choice.
            emit vereine->activated(index);
            lies(w);
        });
        ASSERT_TRUE(haupt.aktion(Befehl::VereinsTrainerChronik)->isEnabled());
        haupt.aktion(Befehl::VereinsTrainerChronik)->trigger();
        ASSERT_EQ(chronik.treffer(), 1);
        ASSERT_EQ(zeile.size(), 6);
        EXPECT_EQ(zeile[0], QStringLiteral("Rangnick, Ralf"));
        // Only the presence of the term is checked, not its text.
        EXPECT_FALSE(zeile[1].isEmpty()) << "his term";
        EXPECT_EQ(zeile[2], QStringLiteral("Cheftrainer"));
        // Counts of zero appear as empty cells, not as "0". A null QString compares equal to an
        // empty one.
        EXPECT_EQ(zeile.mid(3), (QStringList{QStringLiteral("1"), QString(), QString()}))
            << "the road's match won, none drawn or lost";
    }
}

// The road's coach against the second club of his first match: that match, won 3:1.
void zeigeTrainerGegenVerein(TLigaHaupt& haupt) {
    {
        // Both indexes are 1, for the first match of matchday 1. The names come from the season in
        // memory, so the expected pairing follows the stored fixture instead of being typed in
        // again.
        const TSpielpaarung& spiel = Spieltage[1].Paarungen[1];
        const QString gegner = VereinsName(spiel.GastVerein);
        const QString paarung = VereinsName(spiel.HeimVerein) + QStringLiteral(" - ") + gegner;
        QStringList zeile;
        int zeilen = 0;
        // The blank, like the 0 above, remains if nothing could be selected, so the checks at the
        // end fail instead of passing on leftovers.
        char ergebnis = ' ';
        ModalHelfer<TTrainerGegenVerein> bilanz([&](TTrainerGegenVerein* w) {
            auto* trainer = finde<QListWidget>(*w, "ListBoxTrainer");
            auto* vereine = finde<QListWidget>(*w, "ListBoxVerein");
            const QList<QListWidgetItem*> t = trainer->findItems(QStringLiteral("Rangnick, Ralf"), Qt::MatchExactly);
            const QList<QListWidgetItem*> v = vereine->findItems(gegner, Qt::MatchExactly);
            // Each name has to be found exactly once. Otherwise nothing is evaluated and the
            // window is only closed, so that the command can return and the checks below report
            // the failure.
            if (t.size() == 1 && v.size() == 1) {
                trainer->setCurrentItem(t[0]);
                vereine->setCurrentItem(v[0]);
                druecke(*w, "AnzeigenButton");
                auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
                // The figures come from the window's own statistics and the texts from its grid,
                // so both sides are checked. They are copied before the window closes; row 1 is
                // the first match.
                zeilen = w->Statistik().Zeilenanzahl();
                for (int c = 1; c <= 5; ++c) zeile << grid->Cells(c, 1);
                ergebnis = w->HoleZeile(1).Ergebnis;
            }
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerGegenVerein)->isEnabled());
        haupt.aktion(Befehl::TrainerGegenVerein)->trigger();
        ASSERT_EQ(bilanz.treffer(), 1);
        EXPECT_EQ(zeilen, 1);
        // Stops before the indexed checks if the evaluation was skipped and the list is empty.
        ASSERT_EQ(zeile.size(), 5);
        EXPECT_EQ(zeile[0], QStringLiteral("2005/06"));
        EXPECT_EQ(zeile[1], Vereine[0]);
        EXPECT_EQ(zeile[3], paarung);
        EXPECT_EQ(zeile[4], QStringLiteral("3:1"));
        // The row marks the 3:1 as a win from the coach's side, his club having played at home.
        EXPECT_EQ(ergebnis, 'G');
    }
}

}  // namespace endezuende
