// The stages of the road (EndeZuEndeTest.cpp): the road's player among the scorers, the squad of
// the first club, his transfer, his later name and the nationality statistics.

#include "EndeZuEndeEtappen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <vector>

#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "history/LigaRecordSpielerToreForm.h"
#include "history/LigaTorschuetzenkoenigeForm.h"
#include "platform/MyStringGrid.h"
#include "players/SaisonAuslaenderStatistikForm.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerkaderAnzeigenForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielertransferNeuForm.h"
#include "players/UpdateImVereinAbForm.h"
#include "shell/LigaHaupt.h"
#include "support/ModalHelfer.h"

namespace endezuende {

// The scorer among the record scorers with his goal, and the top scorer of the season.
void zeigeTorjaeger(TLigaHaupt& haupt) {
    {
        QStringList rekord;
        ModalHelfer<TLigaRecordSpielerTore> liste([&](TLigaRecordSpielerTore* w) {
            QApplication::setActiveWindow(w);
            // The activation and the pending events are handled before the grid is read, so work
            // the window does on them is finished by then.
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            // A heading and one row: the road has a single scorer. The assertion also protects the
            // reads of row 1 below.
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 0; c <= 3; ++c) rekord << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::Rekordtorjaeger)->isEnabled());
        haupt.aktion(Befehl::Rekordtorjaeger)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        // Place, name, goals and club are compared in one list, after trimming, so the column
        // widths do not matter.
        EXPECT_EQ(rekord, QStringList({QStringLiteral("1."), QStringLiteral("Völler, Rudi"), QStringLiteral("1"), Vereine[0]}));
    }
    {
        QStringList koenig;
        ModalHelfer<TLigaTorschuetzenkoenige> liste([&](TLigaTorschuetzenkoenige* w) {
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            // Column 1 is left out of the comparison; the others hold the season, the name, the
            // goals and the club.
            for (const int c : {0, 2, 3, 4}) koenig << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaTorschuetzenkoenige)->isEnabled());
        haupt.aktion(Befehl::LigaTorschuetzenkoenige)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        EXPECT_EQ(koenig, QStringList({QStringLiteral("2005/06"), QStringLiteral("Völler, Rudi"), QStringLiteral("1"), Vereine[0]}));
    }
}

// The squad of the first club: the road's player with his game and goal cannot be removed; a
// player added through the squad tool window, without games, is removed from the squad file.
void pflegeKader(TLigaHaupt& haupt, MeldungsRecorder& meldungen, const QString& daten) {
    {
        // The answer is laid in before any window opens, because a question raised inside the
        // nested windows has to find it waiting.
        meldungen.antworte(meldung::Antwort::Ja);
        // The helpers are declared from the inside out: the squad window opens the tool window,
        // which opens the new-player window, and each must find its helper ready.
        ModalHelfer<TSpielerNeu> neu([](TSpielerNeu* w) {
            tippe(*w, "Edit1", QStringLiteral("Littbarski"));
            tippe(*w, "Edit2", QStringLiteral("Pierre"));
            druecke(*w, "SpeichernButton");
            druecke(*w, "AbbrechenButton");
        });
        ModalHelfer<TSpielerkaderErweitern> werkzeug([](TSpielerkaderErweitern* w) {
            druecke(*w, "NeuerSpielerButton");
            // The tool window is left without a choice of its own; the new player still has to
            // reach the squad shown behind it.
            w->reject();
        });
        ModalHelfer<TSpielerkaderAnzeigen> kader([&](TSpielerkaderAnzeigen* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            // setCurrentIndex does not emit activated, so the signal is sent by hand for the
            // window to load the club's squad.
            emit verein->activated(verein->currentIndex());
            auto* grid = finde<TMyStringGrid>(*w, "StringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Völler"));
            EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Rudi"));
            // The padding is part of the comparison: games are six places wide, goals five.
            EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("     1")) << "his game";
            EXPECT_EQ(grid->Cells(8, 1), QStringLiteral("    1")) << "his goal";
            druecke(*w, "LoeschenButton");
            // The first attempt meets the road's player, the only row. Just the end of the message
            // is compared, as this is the part that tells the refusal.
            EXPECT_TRUE(meldungen.letzterText().endsWith(QStringLiteral("Der Spieler wird nicht gelöscht !")));
            druecke(*w, "NeuerSpielerButton");
            ASSERT_EQ(grid->RowCount(), 3) << "the new player is shown at once";
            int zeile = 0;
            // The new player may stand before or after the other one. If he is in row 1, zeile
            // becomes 1 and keeps that value at r = 2; if he is in neither row it stays 0, the
            // heading, which the assertion rejects.
            for (int r = 1; r <= 2; ++r) zeile = grid->Cells(1, r) == QStringLiteral("Littbarski") ? r : zeile;
            ASSERT_GT(zeile, 0);
            // The row is set explicitly so that the second removal meets the new player and not
            // the one with a game.
            grid->SetRow(zeile);
            druecke(*w, "LoeschenButton");
            EXPECT_EQ(grid->RowCount(), 2);
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::KaderAnzeigen)->isEnabled());
        haupt.aktion(Befehl::KaderAnzeigen)->trigger();
        ASSERT_EQ(kader.treffer(), 1);
        EXPECT_EQ(werkzeug.treffer(), 1);
        EXPECT_EQ(neu.treffer(), 1);
        const QByteArray squad = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
        // One entry has 70 bytes, so only the road's player is left; his number 1 at offset 4
        // confirms that the right one stayed.
        ASSERT_EQ(squad.size(), 70) << "the removed entry is not written";
        EXPECT_EQ(u16(squad, 4), 1);
        // The first 256 bytes of the player file are skipped to reach the second record, which
        // must still carry number 2: removal concerns the squad of the season, not the player
        // himself.
        EXPECT_EQ(u16(leseDateiBytes(LigaControl.StammPfad + QStringLiteral("Spieler.001")).mid(256), 2), 2)
            << "the player database keeps the removed player";
    }
}

// The road's player moves from the first to the second club of the league.
void transferiereSpieler(TLigaHaupt& haupt, MeldungsRecorder& meldungen, const QString& daten) {
    {
        ModalHelfer<TSpielertransferNeu> transfer([&](TSpielertransferNeu* w) {
            // Chooses an entry by its text and emits activated, which setCurrentIndex alone does
            // not do. A missing text gives index -1 and fails with the name of the list.
            const auto waehle = [w](const char* liste, const QString& text) {
                auto* c = finde<QComboBox>(*w, liste);
                c->setCurrentIndex(c->findText(text));
                ASSERT_GE(c->currentIndex(), 0) << liste;
                emit c->activated(c->currentIndex());
            };
            // The choices run from league to club to player, old side before new, so that the
            // window can react to each one before the next text is looked up.
            waehle("ComboBoxAlteLiga", QStringLiteral("Oberliga Test"));
            waehle("ComboBoxAlterVerein", Vereine[0]);
            waehle("ComboBoxSpieler", QStringLiteral("Völler, Rudi"));
            waehle("ComboBoxNeueLiga", QStringLiteral("Oberliga Test"));
            waehle("ComboBoxNeuerVerein", Vereine[1]);
            druecke(*w, "TransferRadio");
            druecke(*w, "SpeichernButton");
            // The message is checked while the window is still open, since saving a transfer does
            // not close it.
            EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielertransfer wurde durchgeführt."));
            EXPECT_TRUE(w->isVisible()) << "ready for the next transfer";
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::Spielertransfer)->isEnabled());
        haupt.aktion(Befehl::Spielertransfer)->trigger();
        ASSERT_EQ(transfer.treffer(), 1);
        const QByteArray squad = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
        // The transfer turns one entry of 70 bytes into two: the player stays on record at the old
        // club and gets an entry at the new one.
        ASSERT_EQ(squad.size(), 140);
        // Each entry is reduced to its state in byte 0 and its club at offset 2, which is what a
        // transfer changes.
        std::vector<std::pair<char, int>> eintraege;
        for (qsizetype o = 0; o < squad.size(); o += 70) {
            EXPECT_EQ(u16(squad, o + 4), 1) << "the road's player";
            eintraege.emplace_back(squad[o], u16(squad, o + 2));
        }
        // Sorting makes the comparison independent of the order in the file; 'A' comes before 'T'.
        std::sort(eintraege.begin(), eintraege.end());
        // The second club holds the active entry 'A', and the first club's entry is now marked
        // 'T'.
        const std::vector<std::pair<char, int>> erwartet = {{'A', VereinsNummerVonName(Vereine[1])},
                                                            {'T', VereinsNummerVonName(Vereine[0])}};
        EXPECT_EQ(eintraege, erwartet);
    }
}

// The road's player takes a later name in the player database; the squad view shows it, and
// the global search finds him by that name in full.
void benenneSpielerUm(TLigaHaupt& haupt, MeldungsRecorder& meldungen) {
    {
        ModalHelfer<TSpielerDatenbankAendern> aendern([](TSpielerDatenbankAendern* w) {
            // The beginning of the surname is enough for the window to find the player, whose data
            // the next button opens for changing.
            finde<QLineEdit>(*w, "Edit1")->setText(QStringLiteral("Völ"));
            druecke(*w, "AendernButton");
            tippe(*w, "Edit4", QStringLiteral("Vollmer"));
            // The caption of this button carries the date of the change, which is set here
            // directly before saving.
            finde<QAbstractButton>(*w, "RadioButton1")->setText(QStringLiteral("01.07.2005"));
            druecke(*w, "SpeichernButton");
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SpielerdatenAendern)->isEnabled());
        haupt.aktion(Befehl::SpielerdatenAendern)->trigger();
        ASSERT_EQ(aendern.treffer(), 1);
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Änderung der Spielerdaten wurde durchgeführt."));

        ModalHelfer<TSpielerkaderAnzeigen> kader([](TSpielerkaderAnzeigen* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            // The first club is chosen although he has moved: his 'T' entry still lists him there,
            // and the view must show the later name for it too.
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            emit verein->activated(verein->currentIndex());
            // The view puts the new name first and keeps the former one in brackets.
            EXPECT_EQ(finde<TMyStringGrid>(*w, "StringGrid1")->Cells(1, 1), QStringLiteral("Vollmer (geb. Völler)"));
            druecke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::KaderAnzeigen)->trigger();
        ASSERT_EQ(kader.treffer(), 1);

        ModalHelfer<TSpielerGlobaleSuche> suche([](TSpielerGlobaleSuche* w) {
            tippe(*w, "EditNachname", QStringLiteral("Vollmer"));
            druecke(*w, "SuchenButton");
            // Exactly one hit is required before element 0 is read; his two squad entries must not
            // make him appear twice.
            ASSERT_EQ(w->Treffer().size(), 1u);
            // Still number 1: the later name belongs to the same player and did not create a new
            // one.
            EXPECT_EQ(w->Treffer()[0].Spieler.SpielerNummer, 1);
            EXPECT_TRUE(finde<TMyStringGrid>(*w, "MyStringGrid1")->Cells(1, 1).startsWith(QStringLiteral("Vollmer")));
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SpielerGlobaleSuche)->isEnabled());
        haupt.aktion(Befehl::SpielerGlobaleSuche)->trigger();
        ASSERT_EQ(suche.treffer(), 1);
    }
}

// The nationality statistics of the season count the road's player once, his two squad
// entries in the base; the club-membership run then leaves the squad file as it wrote it.
void zaehleNationalitaeten(TLigaHaupt& haupt, const QString& daten) {
    {
        ModalHelfer<TSaisonAuslaenderStatistik> statistik([](TSaisonAuslaenderStatistik* w) {
            // The base counts squad entries, so the 'A' and the 'T' entry left by the transfer
            // make 2, while the row below counts the player once.
            EXPECT_EQ(w->Statistik().Basis(), 2);
            // Rows are numbered from 1, so the assertion makes sure that HoleZeile(1) has a row to
            // return.
            ASSERT_EQ(w->Statistik().Zeilenanzahl(), 1);
            EXPECT_EQ(w->HoleZeile(1).Anzahl, 1);
            EXPECT_EQ(finde<TMyStringGrid>(*w, "MyStringGrid1")->RowCount(), 2);
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SaisonAuslaenderStatistik)->isEnabled());
        haupt.aktion(Befehl::SaisonAuslaenderStatistik)->trigger();
        ASSERT_EQ(statistik.treffer(), 1);

        // The 2 at the end lets the helper serve two windows, as the command is triggered twice
        // below.
        ModalHelfer<TUpdateImVereinAb> lauf(
            [](TUpdateImVereinAb* w) {
                druecke(*w, "StartButton");
                // The caption is read straight after the click, so the run has to be complete when
                // the button returns.
                EXPECT_EQ(finde<QLabel>(*w, "Label4")->text(), QStringLiteral("Bereinigung der Liga ist beendet."));
                druecke(*w, "ZurueckButton");
            },
            2);
        ASSERT_TRUE(haupt.aktion(Befehl::VereinszugehoerigkeitErmitteln)->isEnabled());
        haupt.aktion(Befehl::VereinszugehoerigkeitErmitteln)->trigger();
        // The file is kept as the first run left it, to be compared with the result of the second.
        const QByteArray erster = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
        ASSERT_EQ(erster.size(), 140);
        // Offset 6 holds the length of the text that follows: 4 for a year of four digits. The
        // loop checks it for both entries.
        for (qsizetype o = 0; o < erster.size(); o += 70) EXPECT_EQ(erster[o + 6], 4) << "an in-club-since year";
        haupt.aktion(Befehl::VereinszugehoerigkeitErmitteln)->trigger();
        EXPECT_EQ(lauf.treffer(), 2);
        // The comparison covers all 140 bytes: a second run over its own result must change
        // nothing.
        EXPECT_EQ(leseDateiBytes(daten + QStringLiteral("2005-06N.001")), erster);
    }
}

}  // namespace endezuende
