// The road of one request through the real windows of the main window, on an empty program
// directory: a league is created, a season of four new clubs, its whole fixture list entered,
// the season closed and opened again, a player entered for the first club, the results of
// matchday 1 entered (the first match's details with its spectators, the player in the line-up
// and his goal), the spectators per matchday shown, and the table of matchday 1 shown, printed
// to PDF and written as a text file. Then the files are read back at their byte offsets and the
// table is checked against a count of the typed results. A coach entered for the first club
// before the results is offered for the first match's home side. Then a referee is entered and
// listed, and his record read back; once the first match names him, the matchday's officials
// list him and his information shows his season. Last, the player's goal puts him among the
// record scorers and makes him the season's top scorer, the history of the coach entered on the
// road shows his league and his season, the global coach search finds him while the deletion of
// coaches no longer offers him, and the player is transferred to the second club.

#include <QTabWidget>
#include <optional>
#include <gtest/gtest.h>
#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>

#include "app/Befehlsfenster.h"
#include "EndeZuEndeStrasse.h"
#include "Klicken.h"
#include "core/SaisonOeffnen.h"
#include "coaches/TrainerNeuForm.h"
#include "coaches/TrainerStationDetailForm.h"
#include "matchdetails/DetailTrainer.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "players/MannschaftSpielerChronikForm.h"
#include "players/SaisonAuslaenderStatistikForm.h"
#include "players/SpielerDatenbankAendernForm.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerkaderAnzeigenForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielertransferNeuForm.h"
#include "players/UpdateImVereinAbForm.h"
#include "core/TLiga.h"
#include "core/Cp1252.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "core/TTrainer.h"
#include "core/TrainerDatei.h"
#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerGegenVereinForm.h"
#include "coaches/TrainerGlobaleSucheForm.h"
#include "coaches/TrainerHistorieForm.h"
#include "coaches/TrainerInformationForm.h"
#include "coaches/TrainerLoeschenForm.h"
#include "coaches/TrainerSaisonForm.h"
#include "coaches/TrainerSelectForm.h"
#include "coaches/VereinsTrainerChronikForm.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "platform/ReportAusgabe.h"
#include "history/LigaHistorieForm.h"
#include "history/LigaHoechstenSiegeForm.h"
#include "history/LigaMeistenSaisonToreForm.h"
#include "history/VereinsHistorieForm.h"
#include "history/LigaRecordSpielerToreForm.h"
#include "history/LigaTorschuetzenkoenigeForm.h"
#include "referees/SchiedsrichterDatenbankForm.h"
#include "referees/SchiedsrichterErweiternForm.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterNeuForm.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "referees/SchiedsrichterVereinEinsatzForm.h"
#include "shell/ErgebnisFelder.h"
#include "results/SpieltagErgebnisseForm.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "seasonstats/SpieltagStatistikGrafikForm.h"
#include "seasonstats/SaisonSpieltagUeberblickForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerTabelleForm.h"
#include "seasonstats/SaisonZuschauerUeberblickForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/LigaNeuForm.h"
#include "shell/MannschaftNeuForm.h"
#include "shell/SaisonMannschaftAuswahlForm.h"
#include "shell/SaisonNeuForm.h"
#include "shell/SaisonOeffnenForm.h"
#include "shell/SaisonSpielplanForm.h"
#include "shell/SelectDrucken3Form.h"
#include "shell/SelectSpieltagForm.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

void tippe(QWidget& w, const char* name, const QString& text) {
    auto* e = finde<QLineEdit>(w, name);
    e->clear();
    QTest::keyClicks(e, text);
}

void druecke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    if (k) k->click();
}

// The detail editor's mode by its caption.
void modus(const QWidget& w, const QString& text) {
    for (QToolButton* k : w.findChildren<QToolButton*>()) {
        if (k->text() == text) {
            k->click();
            return;
        }
    }
    ADD_FAILURE() << "no mode " << text.toStdString();
}

int u8(const QByteArray& b, qsizetype o) { return static_cast<std::uint8_t>(b[o]); }
int u16(const QByteArray& b, qsizetype o) { return u8(b, o) | u8(b, o + 1) << 8; }
QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, u8(b, o)); }

int pdfSeiten(const QString& pfad) {
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = seite.globalMatch(QString::fromLatin1(leseDateiBytes(pfad))); it.hasNext(); it.next()) ++n;
    return n;
}

// The clubs in the alphabetical order the season keeps them in; one name needs Windows-1252.
const QStringList Vereine = {QStringLiteral("Alemannia Aachen"), QStringLiteral("Borussia Dortmund"),
                             QStringLiteral("Fortuna Köln"), QStringLiteral("VfL Bochum")};

class EndeZuEnde : public strasse::Programm {
protected:
    void TearDown() override {
        report::aktuellerDrucker().setOutputFileName(QString());
        Programm::TearDown();
    }
};

TEST_F(EndeZuEnde, FromANewLeagueToThePrintedTableOfTheFirstMatchday) {
    MeldungsRecorder meldungen;
    TLigaHaupt haupt(Befehlsregister());
    haupt.show();
    QApplication::setActiveWindow(&haupt);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.letzterText().startsWith(QStringLiteral("Es wurde keine LIGA.DAT gefunden.")));

    // The league.
    {
        ModalHelfer<TLigaNeu> neu([&](TLigaNeu* w) {
            tippe(*w, "Edit1", QStringLiteral("Oberliga Test"));
            tippe(*w, "Edit2", QStringLiteral("z:\\oberliga"));
            auto* land = finde<QComboBox>(*w, "ComboBox1");
            land->setCurrentIndex(land->findText(QStringLiteral("Deutschland")));
            klicke(*w, "RadioAufsteiger");
            klicke(*w, "SpeichernButton");
        });
        haupt.aktion(Befehl::LigaNeu)->trigger();
        ASSERT_EQ(neu.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Die Oberliga Test wurde mit dem Land Deutschland\rund der Dateierweiterung 001 angelegt."));

    // The season with four new clubs.
    {
        ModalHelfer<TMannschaftNeu> vereine(
            [&, i = 0](TMannschaftNeu* w) mutable {
                finde<QLineEdit>(*w, "Edit1")->setText(Vereine[i++]);
                klicke(*w, "OkButton");
            },
            4);
        ModalHelfer<TSaisonMannschaftAuswahl> auswahl([&](TSaisonMannschaftAuswahl* w) {
            for (int i = 0; i < 4; ++i) klicke(*w, "VereinButton");
            auto* links = finde<QListWidget>(*w, "ListBox1");
            EXPECT_EQ(links->count(), 4);
            while (links->count() > 0) {
                links->setCurrentRow(0);
                w->ListBox2DragDrop(links);
            }
            klicke(*w, "Ok_Button");
        });
        ModalHelfer<TSaisonNeu> neu([&](TSaisonNeu* w) {
            auto* ligen = finde<QComboBox>(*w, "ComboBox1");
            ligen->setCurrentIndex(ligen->findText(QStringLiteral("Oberliga Test")));
            emit ligen->activated(ligen->currentIndex());
            tippe(*w, "Edit1", QStringLiteral("2005/06"));
            tippe(*w, "Edit2", QStringLiteral("4"));
            tippe(*w, "Edit3", QStringLiteral("0"));
            tippe(*w, "Edit4", QStringLiteral("1"));
            for (const char* feld : {"Edit7", "Edit8", "Edit9"}) tippe(*w, feld, QStringLiteral("0"));
            klicke(*w, "MannschaftButton");
        });
        haupt.aktion(Befehl::SaisonNeu)->trigger();
        ASSERT_EQ(neu.treffer(), 1);
        ASSERT_EQ(auswahl.treffer(), 1);
        ASSERT_EQ(vereine.treffer(), 4);
    }
    ASSERT_EQ(LigaControl.Saison, std::string_view("2005/06"));

    // The whole fixture list: three matchdays in a rotation, the second half mirrored.
    const int runde[3][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {3, 0, 1, 2}};
    {
        ModalHelfer<TMyDate> datum(
            [i = 0](TMyDate* d) mutable {
                ++i;
                d->SetzeDatum(QStringLiteral("%1.08.2005").arg(i, 2, 10, QLatin1Char('0')));
                druecke(*d, "OkButton");
            },
            6);
        ModalHelfer<TSaisonSpielplan> plan([&](TSaisonSpielplan* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Spielplan anlegen"));
            auto* liste = finde<QListWidget>(*w, "ListBox1");
            for (int md = 1; md <= 6; ++md) {
                if (md <= 3) {
                    for (int slot = 1; slot <= 4; ++slot) {
                        const auto treffer = liste->findItems(Vereine[runde[md - 1][slot - 1]], Qt::MatchExactly);
                        ASSERT_EQ(treffer.size(), 1);
                        liste->setCurrentItem(treffer.first());
                        w->PanelDragDrop(slot, 0);
                    }
                }
                druecke(*w, "RadioButtonDatum1");
                druecke(*w, md < 6 ? "NSpieltagButton" : "OkButton");
            }
        });
        haupt.aktion(Befehl::SpielplanErstellen)->trigger();
        ASSERT_EQ(plan.treffer(), 1);
        EXPECT_EQ(datum.treffer(), 6);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielplan für den 6. Spieltag wurde gespeichert."));

    // Closed and opened again.
    haupt.aktion(Befehl::SaisonSchliessen)->trigger();
    EXPECT_TRUE(LigaControl.Saison.empty());
    ASSERT_NO_FATAL_FAILURE(strasse::oeffneErsteSaison(haupt));
    ASSERT_EQ(LigaControl.Saison, std::string_view("2005/06"));

    // A player for the first club, the window left open for the next one and then closed.
    {
        ModalHelfer<TSpielerNeu> spieler([&](TSpielerNeu* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            emit verein->activated(verein->currentIndex());
            finde<QLineEdit>(*w, "Edit1")->setText(QStringLiteral("Völler"));
            tippe(*w, "Edit2", QStringLiteral("Rudi"));
            tippe(*w, "Edit5", QStringLiteral("9"));
            druecke(*w, "SpeichernButton");
            EXPECT_TRUE(w->isVisible());
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SpielerNeu)->isEnabled());
        haupt.aktion(Befehl::SpielerNeu)->trigger();
        ASSERT_EQ(spieler.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Spieler wurde in die Spieler Datenbank und für die\rSaison 2005/06 aufgenommen."));

    // A coach for the first club from the season's start, the window left open for the next one
    // and then closed.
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

    // The results of matchday 1: 3:1 and 0:0; the details of the first match saved with its
    // spectators; there the new coach is offered for the home side.
    {
        ModalHelfer<TSpielpaarungDetail> details([](TSpielpaarungDetail* w) {
            EXPECT_TRUE(finde<QPushButton>(*w, "TrainerNeuButton")->isEnabled());
            QStringList heim;
            for (const TTrainerKandidat& k :
                 TrainerDerSeite(w->Puffer(), w->Puffer().Vereinsnummern[1], LigaControl.LigaExt.str())) {
                heim << k.Nachname + u' ' + QString::number(k.TrainerNummer);
            }
            EXPECT_EQ(heim, QStringList{QStringLiteral("Rangnick 1")});
            tippe(*w, "Edit1", QStringLiteral("23456"));
            // The player in the home line-up on position 5, and his goal in the 17th minute.
            modus(*w, QStringLiteral("Aufstellung"));
            druecke(*w, "RadioButton5");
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
            QApplication::processEvents();
            const std::pair<const char*, const char*> tore[] = {{"Heim", "3"}, {"Gast", "1"}, {"Heim", "0"}, {"Gast", "0"}};
            for (int i = 0; i < 4; ++i) {
                auto* f = w->findChild<TorFeld*>(QStringLiteral("%1Tore%2").arg(QString::fromLatin1(tore[i].first)).arg(i / 2 + 1));
                ASSERT_NE(f, nullptr);
                f->setFocus();
                f->selectAll();
                QTest::keyClicks(f, QString::fromLatin1(tore[i].second));
            }
            klicke(*w, "SpeichernButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ErgebnisseEingeben)->isEnabled());
        haupt.aktion(Befehl::ErgebnisseEingeben)->trigger();
        ASSERT_EQ(ergebnisse.treffer(), 1);
    }
    for (const auto& t : meldungen.texte()) printf("MELDUNG %s\n", qPrintable(t));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Ergebnisse für den 1. Spieltag wurden gespeichert."));

    // The spectators per matchday: matchday 1 with the first match's spectators, and the total.
    {
        QString zuschauer;
        QString gesamt;
        ModalHelfer<TSaisonZuschauerUeberblick> ueberblick([&](TSaisonZuschauerUeberblick* w) {
            QApplication::processEvents();
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            EXPECT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(0, 1).trimmed(), QStringLiteral("1."));
            zuschauer = grid->Cells(1, 1).trimmed();
            gesamt = finde<QLabel>(*w, "LabelGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ZuschauerUeberblick)->isEnabled());
        haupt.aktion(Befehl::ZuschauerUeberblick)->trigger();
        ASSERT_EQ(ueberblick.treffer(), 1);
        EXPECT_EQ(zuschauer, QStringLiteral("23.456"));
        EXPECT_EQ(gesamt, QStringLiteral("Gesamt Zuschauerzahl : 23.456"));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }

    // The goals per matchday: matchday 1 with the goals of 3:1 and 0:0, and the total.
    {
        QString spieltag;
        QString tore;
        QString gesamt;
        ModalHelfer<TSaisonToreUeberblick> ueberblick([&](TSaisonToreUeberblick* w) {
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            EXPECT_EQ(grid->RowCount(), 2);
            spieltag = grid->Cells(0, 1).trimmed();
            tore = grid->Cells(1, 1).trimmed();
            gesamt = finde<QLabel>(*w, "LabelToreGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ToreUeberblick)->isEnabled());
        haupt.aktion(Befehl::ToreUeberblick)->trigger();
        ASSERT_EQ(ueberblick.treffer(), 1);
        EXPECT_EQ(spieltag, QStringLiteral("1."));
        EXPECT_EQ(tore, QStringLiteral("4"));
        EXPECT_EQ(gesamt, QStringLiteral("4"));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }

    // The spectators per club: every club of the season listed, the first club with the
    // spectators of its home match; its goals per 15-minute band: the goal of the 17th minute.
    {
        int zeilen = 0;
        QString zuschauer;
        ModalHelfer<TSaisonZuschauerTabelle> tabelle([&](TSaisonZuschauerTabelle* w) {
            // The computation waits for its timer; it is let run at once.
            auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            ASSERT_NE(timer, nullptr);
            timer->start(0);
            while (timer->isActive()) QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            zeilen = grid->RowCount() - 1;
            for (int r = 1; r <= zeilen; ++r) {
                if (grid->Cells(1, r) == Vereine[0]) zuschauer = grid->Cells(3, r).trimmed();
            }
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ZuschauerTabelle)->isEnabled());
        haupt.aktion(Befehl::ZuschauerTabelle)->trigger();
        ASSERT_EQ(tabelle.treffer(), 1);
        EXPECT_EQ(zeilen, SaisonDaten.AnzahlVereine);
        EXPECT_EQ(zuschauer, QStringLiteral("23.456"));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
    {
        QStringList baender;
        int zeilen = 0;
        ModalHelfer<TSaisonToreMinutenTaktMannschaft> takt([&](TSaisonToreMinutenTaktMannschaft* w) {
            QApplication::processEvents();
            auto* liste = finde<QComboBox>(*w, "ComboBox1");
            const int index = liste->findText(Vereine[0]);
            ASSERT_GE(index, 0);
            liste->setCurrentIndex(index);
            emit liste->activated(index);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            zeilen = grid->isVisible() ? grid->RowCount() - 1 : 0;
            for (int b = 1; b <= 6; ++b) baender << finde<QLabel>(*w, QStringLiteral("LabelSumme%1").arg(b).toLatin1().constData())->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::ToreMinutenTakt)->isEnabled());
        haupt.aktion(Befehl::ToreMinutenTakt)->trigger();
        ASSERT_EQ(takt.treffer(), 1);
        EXPECT_EQ(zeilen, 1) << "the match with details";
        EXPECT_EQ(baender, QStringList({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0"), QStringLiteral("0")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }

    // The league's goals season by season: the road's season with its 4 goals; and the club with
    // most goals of the season: the first club with its 3.
    {
        QStringList zeile;
        ModalHelfer<TLigaToreHistory> historie([&](TLigaToreHistory* w) {
            // The computation waits for its timer; it is let run at once.
            auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            ASSERT_NE(timer, nullptr);
            timer->start(0);
            while (timer->isActive()) QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            zeile << grid->Cells(0, 1).trimmed() << grid->Cells(1, 1).trimmed();
            zeile << finde<QLabel>(*w, "LabelToreGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaToreHistorie)->isEnabled());
        haupt.aktion(Befehl::LigaToreHistorie)->trigger();
        ASSERT_EQ(historie.treffer(), 1);
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), QStringLiteral("4"), QStringLiteral("4")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
    {
        QStringList zeile;
        ModalHelfer<TLigaMeistenSaisonTore> liste([&](TLigaMeistenSaisonTore* w) {
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 0; c <= 3; ++c) zeile << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaMeistenSaisonTore)->isEnabled());
        haupt.aktion(Befehl::LigaMeistenSaisonTore)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), QStringLiteral("1."), Vereine[0], QStringLiteral("3")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }
    // The goals of the first club season by season: the road's season with its 3 goals.
    {
        QStringList zeile;
        ModalHelfer<TLigaToreHistoryVerein> historie([&](TLigaToreHistoryVerein* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(Vereine[0]);
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            emit vereine->activated(index);
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            zeile << grid->Cells(0, 1).trimmed() << grid->Cells(1, 1).trimmed();
            zeile << finde<QLabel>(*w, "LabelToreGesamt")->text();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaToreHistorieVerein)->isEnabled());
        haupt.aktion(Befehl::LigaToreHistorieVerein)->trigger();
        ASSERT_EQ(historie.treffer(), 1);
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), QStringLiteral("3"), QStringLiteral("3")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }

    // The club player chronicle of the first club: the player with his one game and his goal.
    {
        QStringList zeile;
        ModalHelfer<TMannschaftSpielerChronik> chronik([&](TMannschaftSpielerChronik* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            emit verein->activated(verein->currentIndex());
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 1; c <= 5; ++c) zeile << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::VereinSpielerChronik)->isEnabled());
        haupt.aktion(Befehl::VereinSpielerChronik)->trigger();
        ASSERT_EQ(chronik.treffer(), 1);
        EXPECT_EQ(zeile, QStringList({QStringLiteral("Völler, Rudi"), QString(), QStringLiteral("1"), QStringLiteral("1"),
                                      QStringLiteral("2005 - 2006")}));
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }

    // The highest wins of the league: the road's 3:1, won by two goals.
    {
        QStringList zeile;
        int differenz = 0;
        ModalHelfer<TLigaHoechstenSiege> siege([&](TLigaHoechstenSiege* w) {
            // The computation waits for its timer; it is let run at once.
            auto* timer = w->findChild<QTimer*>(QStringLiteral("Timer1"));
            ASSERT_NE(timer, nullptr);
            timer->start(0);
            while (timer->isActive()) QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 0; c <= 2; ++c) zeile << grid->Cells(c, 1).trimmed();
            differenz = w->Statistik().HoleZeile(1).Differenz;
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaHoechsteSiege)->isEnabled());
        haupt.aktion(Befehl::LigaHoechsteSiege)->trigger();
        ASSERT_EQ(siege.treffer(), 1);
        EXPECT_EQ(zeile, QStringList({QStringLiteral("2005/06"), Vereine[0] + QStringLiteral(" - ") + Vereine[1],
                                      QStringLiteral("3:1")}));
        EXPECT_EQ(differenz, 2);
        EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    }

    // The table of matchday 1, printed portrait to PDF and written as a text file.
    const QString pdf = tmp.filePath(QStringLiteral("tabelle.pdf"));
    const QString txt = tmp.filePath(QStringLiteral("tabelle.txt"));
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    dialoge.dateiNamen = {txt};
    std::map<QString, int> punkteImGrid;
    {
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSelectDrucken3> ausgabe(
            [i = 0](TSelectDrucken3* d) mutable {
                druecke(*d, "HochformatRadio");
                druecke(*d, i++ == 0 ? "HochNurTabelleRadio" : "HochDateiRadio");
                druecke(*d, "OkButton");
            },
            2);
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGridTab");
            for (int r = 0; r < grid->RowCount(); ++r) punkteImGrid[grid->Cells(2, r).trimmed()] = grid->Cells(9, r).trimmed().toInt();
            klicke(*w, "DruckenButton");
            klicke(*w, "DruckenButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        EXPECT_EQ(ausgabe.treffer(), 2);
    }

    // The goals of the matchdays as a chart, from the statistics of the matchday page: matchday
    // 1 at its 4 goals, the matchdays to come as labelled empty slots; printed to PDF on one page.
    const QString grafikPdf = tmp.filePath(QStringLiteral("tore.pdf"));
    {
        AusgabeDialogAttrappe druckDialog;
        druckDialog.druckWahlen = {{true, 1, false, 0, 0}};
        report::aktuellerDrucker().setOutputFileName(grafikPdf);
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        std::vector<std::optional<std::int64_t>> werte;
        QStringList beschriftungen;
        ModalHelfer<TSpieltagStatistikGrafik> grafik([&](TSpieltagStatistikGrafik* g) {
            EXPECT_EQ(g->windowTitle(), QStringLiteral("Grafik Anzahl der Tore"));
            for (const ModellPunkt& p : g->Grafik().Modell().Reihe(2).Punkte) {
                werte.push_back(p.Wert);
                beschriftungen << p.Beschriftung;
            }
            klicke(*g, "DruckenButton");
            klicke(*g, "ZurueckButton");
        });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            auto* stat = finde<TMyStringGrid>(*w, "MyStringGridStat");
            for (QWidget* p = stat->parentWidget(); p; p = p->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                    for (int i = 0; i < tabs->count(); ++i) {
                        if (tabs->widget(i)->isAncestorOf(stat)) tabs->setCurrentIndex(i);
                    }
                }
            }
            QApplication::processEvents();
            int tore = -1;
            for (int r = 0; r < stat->RowCount(); ++r) {
                if (stat->Cells(0, r).trimmed() == QStringLiteral("Tore :")) tore = r;
            }
            ASSERT_GE(tore, 0);
            const QRect zelle = stat->visualRect(stat->model()->index(tore, 1));
            QTest::mouseClick(stat->viewport(), Qt::LeftButton, {}, zelle.center());
            QTest::mouseDClick(stat->viewport(), Qt::LeftButton, {}, zelle.center());
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        ASSERT_EQ(grafik.treffer(), 1);
        ASSERT_EQ(werte.size(), 6u);
        EXPECT_EQ(werte[0], std::optional<std::int64_t>(4));
        for (std::size_t i = 1; i < 6; ++i) EXPECT_FALSE(werte[i].has_value()) << "matchday " << i + 1;
        EXPECT_EQ(beschriftungen, (QStringList{"1.", "2.", "3.", "4.", "5.", "6."}));
        EXPECT_EQ(pdfSeiten(grafikPdf), 1);
    }

    // The table against a count of the typed results: club 0 beat club 1 3:1, clubs 2 and 3 drew.
    const std::map<QString, int> gezaehlt = {{Vereine[0], 3}, {Vereine[1], 0}, {Vereine[2], 1}, {Vereine[3], 1}};
    EXPECT_EQ(punkteImGrid, gezaehlt);

    // The files.
    const QByteArray liga = leseDateiBytes(tmp.filePath(QStringLiteral("LIGA.DAT")));
    ASSERT_EQ(liga.size(), 2 * 600);
    const QByteArray satz = liga.mid(600);
    EXPECT_EQ(pstr(satz, 0), QByteArray("Oberliga Test"));
    EXPECT_EQ(pstr(satz, 45), QByteArray("001"));
    EXPECT_EQ(pstr(satz, 49), QByteArray("BRD"));
    EXPECT_EQ(pstr(satz, 54), QByteArray("Z:\\OBERLIGA\\"));

    const QString daten = LigaControl.DatenPfad;
    const QByteArray saison = leseDateiBytes(daten + QStringLiteral("2005-06C.001"));
    ASSERT_EQ(saison.size(), 200);
    EXPECT_EQ(pstr(saison, 4), QByteArray("2005/06"));
    EXPECT_EQ(u8(saison, 12), 4);
    EXPECT_EQ(u8(saison, 26), 6) << "matchdays";
    EXPECT_EQ(u8(saison, 27), 1) << "current matchday";
    EXPECT_EQ(u8(saison, 28), 2) << "matches per matchday";
    std::vector<int> nummer;
    for (int i = 0; i < 4; ++i) nummer.push_back(u16(saison, 90 + 2 * i));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(VereinsName(static_cast<std::uint16_t>(nummer[static_cast<std::size_t>(i)])), Vereine[i]) << i;

    const QByteArray spieltage = leseDateiBytes(daten + QStringLiteral("2005-06E.001"));
    ASSERT_EQ(spieltage.size(), 6 * 226);
    const int tore[2][2] = {{3, 1}, {0, 0}};
    for (int md = 1; md <= 6; ++md) {
        SCOPED_TRACE(md);
        const qsizetype tag = (md - 1) * 226;
        EXPECT_EQ(u8(spieltage, tag), md);
        const int* r = runde[(md - 1) % 3];
        for (int k = 1; k <= 2; ++k) {
            const qsizetype s = tag + 10 + (k - 1) * 18;
            const bool rueck = md > 3;
            EXPECT_EQ(u16(spieltage, s), (md - 1) * 2 + k) << "match number";
            EXPECT_EQ(u16(spieltage, s + 2), nummer[static_cast<std::size_t>(r[rueck ? 2 * k - 1 : 2 * k - 2])]);
            EXPECT_EQ(u16(spieltage, s + 4), nummer[static_cast<std::size_t>(r[rueck ? 2 * k - 2 : 2 * k - 1])]);
            EXPECT_EQ(u8(spieltage, s + 17), md == 1 ? 1 : 0) << "status";
            if (md == 1) {
                EXPECT_EQ(u8(spieltage, s + 6), tore[k - 1][0]);
                EXPECT_EQ(u8(spieltage, s + 7), tore[k - 1][1]);
            }
        }
    }

    // The player: record 1 of the player file and his squad entry.
    const QByteArray spieler = leseDateiBytes(LigaControl.StammPfad + QStringLiteral("Spieler.001"));
    ASSERT_EQ(spieler.size(), 256);
    EXPECT_EQ(u8(spieler, 0), 'A');
    EXPECT_EQ(u16(spieler, 2), 1) << "player number";
    EXPECT_EQ(pstr(spieler, 6), QByteArray("V\xF6ller"));
    EXPECT_EQ(pstr(spieler, 32), QByteArray("Rudi"));
    EXPECT_EQ(pstr(spieler, 74), QByteArray("NONE"));
    EXPECT_EQ(pstr(spieler, 95), QByteArray()) << "no birth date";
    EXPECT_EQ(pstr(spieler, 139), QByteArray("BRD"));
    EXPECT_EQ(u16(spieler, 148), nummer[0]) << "last club";
    EXPECT_EQ(pstr(spieler, 150), QByteArray("2005"));
    EXPECT_EQ(pstr(spieler, 158), QByteArray("2005/06"));
    const QByteArray kader = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
    ASSERT_EQ(kader.size(), 70);
    EXPECT_EQ(u8(kader, 0), 'A');
    EXPECT_EQ(u8(kader, 1), ' ');
    EXPECT_EQ(u16(kader, 2), nummer[0]);
    EXPECT_EQ(u16(kader, 4), 1);
    EXPECT_EQ(pstr(kader, 6), QByteArray("2005"));
    EXPECT_EQ(u8(kader, 14), 9) << "shirt number";
    QByteArray zaehler(54, '\0');
    zaehler[1] = 1;  // a game
    zaehler[4] = 1;  // a goal
    EXPECT_EQ(kader.mid(16), zaehler) << "the league counters of matchday 1";
    EXPECT_EQ(u16(spieler, 166), 1) << "career games";
    EXPECT_EQ(u16(spieler, 168), 1) << "career goals";

    EXPECT_EQ(pdfSeiten(pdf), 1);

    const QByteArray export_ = leseDateiBytes(txt);
    ASSERT_FALSE(export_.isEmpty());
    const QList<QByteArray> zeilen = export_.split('\n');
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) EXPECT_TRUE(zeilen[i].endsWith('\r')) << "line " << i;
    EXPECT_TRUE(export_.contains("Fortuna K\xF6ln")) << "Windows-1252";
    int tabellenZeilen = 0;
    for (const QByteArray& z : zeilen) {
        if (z.indexOf("Mannschaften") == 6) {
            EXPECT_EQ(z.indexOf("PL"), 2);
        }
        for (const auto& [name, punkte] : gezaehlt) {
            const QByteArray n = cp1252::vonQString(name).c_str();
            if (z.indexOf(n) != 6) continue;
            ++tabellenZeilen;
            EXPECT_EQ(z.mid(73, 1).toInt(), punkte) << n.constData();
        }
    }
    EXPECT_EQ(tabellenZeilen, 4);

    // A referee entered and listed with zero counters; the league had no referee file before.
    EXPECT_FALSE(haupt.aktion(Befehl::SchiedsrichterDatenbank)->isEnabled());
    {
        ModalHelfer<TSchiedsrichterNeu> neu([](TSchiedsrichterNeu* w) {
            finde<QComboBox>(*w, "ComboBox2")->setCurrentIndex(0);
            tippe(*w, "Edit1", QStringLiteral("Aytekin"));
            tippe(*w, "Edit2", QStringLiteral("Deniz"));
            tippe(*w, "Edit3", QStringLiteral("Oberasbach"));
            klicke(*w, "SpeichernButton");
            klicke(*w, "AbbrechenButton");
        });
        haupt.aktion(Befehl::SchiedsrichterNeu)->trigger();
        ASSERT_EQ(neu.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der neue Schiedsrichter wurde in die \rSchiedsrichter Datenbank aufgenommen."));
    ASSERT_TRUE(haupt.aktion(Befehl::SchiedsrichterDatenbank)->isEnabled());
    {
        ModalHelfer<TSchiedsrichterDatenbank> liste([](TSchiedsrichterDatenbank* w) {
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Aytekin, Deniz"));
            EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("Oberasbach"));
            EXPECT_EQ(grid->Cells(4, 1), QStringLiteral("      0"));
            for (int c = 5; c <= 10; ++c) EXPECT_EQ(grid->Cells(c, 1), QString()) << "column " << c;
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::SchiedsrichterDatenbank)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
    }
    const QByteArray schiri = leseDateiBytes(LigaControl.StammPfad + QStringLiteral("/Schiedsrichter.001"));
    ASSERT_EQ(schiri.size(), 500);
    EXPECT_EQ(u16(schiri, 0), 1);
    EXPECT_EQ(schiri[2], 'A');
    EXPECT_EQ(schiri[3], 'S');
    EXPECT_EQ(u16(schiri, 4), 1);
    EXPECT_EQ(pstr(schiri, 7), QByteArray("Aytekin"));
    EXPECT_EQ(pstr(schiri, 33), QByteArray("Deniz"));
    EXPECT_EQ(pstr(schiri, 93), QByteArray("Oberasbach"));
    EXPECT_EQ(pstr(schiri, 186), QByteArray("NONE"));
    for (const int zaehler : {414, 416, 418, 420, 422, 440, 458, 468, 470}) EXPECT_EQ(u16(schiri, zaehler), 0) << zaehler;

    // In the details of the first match of the matchday "Ergebnisse eingeben" now opens (matchday
    // 2) the remarks dialog's "N. Schiedsr." opens the referee tool window, which enters a second
    // referee; the dialog's referee lists then offer him. Nothing is saved.
    {
        QStringList angeboten;
        ModalHelfer<TSchiedsrichterNeu> neu([](TSchiedsrichterNeu* w) {
            finde<QComboBox>(*w, "ComboBox2")->setCurrentIndex(0);
            tippe(*w, "Edit1", QStringLiteral("Brych"));
            tippe(*w, "Edit2", QStringLiteral("Felix"));
            klicke(*w, "SpeichernButton");
            klicke(*w, "AbbrechenButton");
        });
        ModalHelfer<TSchiedsrichterErweitern> werkzeug([&](TSchiedsrichterErweitern* w) {
            klicke(*w, "NeuerSchiriButton");
            EXPECT_EQ(neu.treffer(), 1);
            w->reject();
        });
        ModalHelfer<TSpielpaarungBemerkung> bemerkung([&](TSpielpaarungBemerkung* w) {
            klicke(*w, "NeuerSchiriButton");
            EXPECT_EQ(werkzeug.treffer(), 1);
            auto* schiri = finde<QComboBox>(*w, "ComboBox7");
            for (int i = 0; i < schiri->count(); ++i) angeboten << schiri->itemText(i);
            klicke(*w, "AbbruchButton");
        });
        ModalHelfer<TSpielpaarungDetail> details([&](TSpielpaarungDetail* w) {
            klicke(*w, "BemerkungButton");
            EXPECT_EQ(bemerkung.treffer(), 1);
            klicke(*w, "AbbruchButton");
        });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
            klicke(*w, "DetailButton1");
            EXPECT_EQ(details.treffer(), 1);
            w->reject();
        });
        haupt.aktion(Befehl::ErgebnisseEingeben)->trigger();
        ASSERT_EQ(ergebnisse.treffer(), 1);
        EXPECT_TRUE(std::any_of(angeboten.begin(), angeboten.end(),
                                [](const QString& z) { return z.startsWith(QStringLiteral("Brych")); }))
            << qPrintable(angeboten.join(QStringLiteral(" | ")));
    }
    EXPECT_EQ(leseDateiBytes(LigaControl.StammPfad + QStringLiteral("/Schiedsrichter.001")).size(), 1000);

    // The first match saved again with the road's first referee: the matchday page's officials
    // list him with one match, and his information shows one season row with one game.
    {
        ModalHelfer<TSpielpaarungBemerkung> bemerkung([](TSpielpaarungBemerkung* w) {
            auto* schiri = finde<QComboBox>(*w, "ComboBox7");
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
            klicke(*w, "SpeichernButton");
        });
        // "Ergebnisse eingeben" now opens matchday 2: the first match is reached through
        // "Ergebnisse ändern" and matchday 1.
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([&](TSpieltagErgebnisse* w) {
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
        ASSERT_EQ(index.size(), 12);
        EXPECT_EQ(u16(index, 2), 1) << "match number";
        EXPECT_EQ(u16(index, 4) | u16(index, 6) << 16, 23456) << "spectators";
    }
    {
        QStringList offizielle;
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSchiedsrichterSaisonEinsaetze> einsaetze([&](TSchiedsrichterSaisonEinsaetze* w) {
            EXPECT_EQ(finde<QLabel>(*w, "LabelSpieltag")->text(), QStringLiteral("1. Spieltag"));
            auto* grid = finde<TMyStringGrid>(*w, "StringGrid1");
            for (int r = 1; r < grid->RowCount(); ++r) offizielle << grid->Cells(0, r) + u'|' + grid->Cells(1, r).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([](TSpieltagTabelleNeuForm* w) {
            ASSERT_TRUE(finde<QPushButton>(*w, "SchiriButton")->isEnabled());
            klicke(*w, "SchiriButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        ASSERT_EQ(einsaetze.treffer(), 1);
        EXPECT_EQ(offizielle, QStringList{QStringLiteral("Aytekin, Deniz|1")});
    }
    {
        QStringList saisons;
        std::function<void(TSchiedsrichterInformation*)> zeige = [&](TSchiedsrichterInformation* w) {
            // The window scans the seasons from its own event loop once it is shown.
            if (w->ScanLaeuft()) {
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
            ASSERT_EQ(grid->Cells(1, 1), QStringLiteral("Aytekin, Deniz"));
            EXPECT_EQ(grid->Cells(4, 1).trimmed(), QStringLiteral("1"));
            klicke(*w, "SchiriInfoButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::SchiedsrichterDatenbank)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        ASSERT_EQ(information.treffer(), 1);
        EXPECT_EQ(saisons, QStringList{QStringLiteral("2005/06|1")});
    }
    // The referee appearances of the first club: the road's referee with his one match.
    {
        QStringList zeilen;
        ModalHelfer<TSchiedsrichterVereinEinsatz> fenster([&](TSchiedsrichterVereinEinsatz* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(Vereine[0]);
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            emit vereine->activated(index);
            // The window counts the leagues from its own event loop.
            for (int i = 0; i < 5000 && w->ScanLaeuft(); ++i) QApplication::processEvents();
            ASSERT_FALSE(w->ScanLaeuft());
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            for (int r = 1; r < grid->RowCount(); ++r) zeilen << grid->Cells(1, r) + u'|' + grid->Cells(2, r).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SchiedsrichterVereinEinsatz)->isEnabled());
        haupt.aktion(Befehl::SchiedsrichterVereinEinsatz)->trigger();
        ASSERT_EQ(fenster.treffer(), 1);
        EXPECT_EQ(zeilen, QStringList{QStringLiteral("Aytekin, Deniz|1")});
    }

    // The scorer among the record scorers with his goal, and the top scorer of the season.
    {
        QStringList rekord;
        ModalHelfer<TLigaRecordSpielerTore> liste([&](TLigaRecordSpielerTore* w) {
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            for (int c = 0; c <= 3; ++c) rekord << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::Rekordtorjaeger)->isEnabled());
        haupt.aktion(Befehl::Rekordtorjaeger)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        EXPECT_EQ(rekord, QStringList({QStringLiteral("1."), QStringLiteral("Völler, Rudi"), QStringLiteral("1"), Vereine[0]}));
    }
    {
        QStringList koenig;
        ModalHelfer<TLigaTorschuetzenkoenige> liste([&](TLigaTorschuetzenkoenige* w) {
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            for (const int c : {0, 2, 3, 4}) koenig << grid->Cells(c, 1).trimmed();
            klicke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::LigaTorschuetzenkoenige)->isEnabled());
        haupt.aktion(Befehl::LigaTorschuetzenkoenige)->trigger();
        ASSERT_EQ(liste.treffer(), 1);
        EXPECT_EQ(koenig, QStringList({QStringLiteral("2005/06"), QStringLiteral("Völler, Rudi"), QStringLiteral("1"), Vereine[0]}));
    }
    // The history of the coach entered on the road, read back from the coach file as the coach
    // lists hand him over, through its window service.
    {
        std::vector<TTrainer> trainer(1);
        std::vector<TTrainerStationen> stationen(1);
        std::vector<TTrainerErfolge> erfolge(1);
        trainer[0].TrainerNummer = 1;
        std::uint16_t anzahl = 0;
        TrainerAbfrage(QString(), "SearchTrainerNr", anzahl, trainer, stationen, erfolge);
        ASSERT_EQ(anzahl, 1);
        ASSERT_EQ(trainer[1].Nachname, std::string_view("Rangnick"));
        // The window computes from its own event loop once it is shown.
        std::function<void(TTrainerHistorie*)> zeige = [&](TTrainerHistorie* w) {
            if (!w->Historie()) {
                QTimer::singleShot(1, w, [&zeige, w] { zeige(w); });
                return;
            }
            auto* ligen = finde<TMyStringGrid>(*w, "MyStringGrid1");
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
        EXPECT_EQ(historie.treffer(), 1);
    }
    // The global coach search finds the road's coach in the road's league by his whole surname;
    // the deletion of coaches does not offer him, since the saved match counts him.
    {
        QStringList gefunden;
        ModalHelfer<TTrainerGlobaleSuche> suche([&gefunden](TTrainerGlobaleSuche* w) {
            tippe(*w, "EditNachname", QStringLiteral("Rangnick"));
            druecke(*w, "SuchenButton");
            for (const TTrainerSuchTreffer& t : w->Treffer()) gefunden << t.LigaName.q() + u' ' + t.Nachname.q();
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerGlobaleSuche)->isEnabled());
        haupt.aktion(Befehl::TrainerGlobaleSuche)->trigger();
        ASSERT_EQ(suche.treffer(), 1);
        EXPECT_EQ(gefunden, QStringList{QStringLiteral("Oberliga Test Rangnick")});

        QStringList angeboten;
        ModalHelfer<TTrainerLoeschen> loeschen([&angeboten](TTrainerLoeschen* w) {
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
    // The squad of the first club: the road's player with his game and goal cannot be removed; a
    // player added through the squad tool window, without games, is removed from the squad file.
    {
        meldungen.antworte(meldung::Antwort::Ja);
        ModalHelfer<TSpielerNeu> neu([](TSpielerNeu* w) {
            tippe(*w, "Edit1", QStringLiteral("Littbarski"));
            tippe(*w, "Edit2", QStringLiteral("Pierre"));
            druecke(*w, "SpeichernButton");
            druecke(*w, "AbbrechenButton");
        });
        ModalHelfer<TSpielerkaderErweitern> werkzeug([](TSpielerkaderErweitern* w) {
            druecke(*w, "NeuerSpielerButton");
            w->reject();
        });
        ModalHelfer<TSpielerkaderAnzeigen> kader([&](TSpielerkaderAnzeigen* w) {
            auto* verein = finde<QComboBox>(*w, "ComboBox1");
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            emit verein->activated(verein->currentIndex());
            auto* grid = finde<TMyStringGrid>(*w, "StringGrid1");
            ASSERT_EQ(grid->RowCount(), 2);
            EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Völler"));
            EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Rudi"));
            EXPECT_EQ(grid->Cells(7, 1), QStringLiteral("     1")) << "his game";
            EXPECT_EQ(grid->Cells(8, 1), QStringLiteral("    1")) << "his goal";
            druecke(*w, "LoeschenButton");
            EXPECT_TRUE(meldungen.letzterText().endsWith(QStringLiteral("Der Spieler wird nicht gelöscht !")));
            druecke(*w, "NeuerSpielerButton");
            ASSERT_EQ(grid->RowCount(), 3) << "the new player is shown at once";
            int zeile = 0;
            for (int r = 1; r <= 2; ++r) zeile = grid->Cells(1, r) == QStringLiteral("Littbarski") ? r : zeile;
            ASSERT_GT(zeile, 0);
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
        ASSERT_EQ(squad.size(), 70) << "the removed entry is not written";
        EXPECT_EQ(u16(squad, 4), 1);
        EXPECT_EQ(u16(leseDateiBytes(LigaControl.StammPfad + QStringLiteral("Spieler.001")).mid(256), 2), 2)
            << "the player database keeps the removed player";
    }
    // The road's coach found by the first letters of his surname, his information page showing
    // his station at the first club; the database lists him among the active coaches.
    {
        int informationen = 0;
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
            tippe(*w, "Edit1", QStringLiteral("ran"));
            auto* liste = finde<QListWidget>(*w, "ListBox1");
            EXPECT_EQ(liste->currentItem() ? liste->currentItem()->text() : QString(), QStringLiteral("Rangnick, Ralf"));
            druecke(*w, "TrainerInfoButton");
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::TrainerInformation)->isEnabled());
        haupt.aktion(Befehl::TrainerInformation)->trigger();
        EXPECT_EQ(auswahl.treffer(), 1);
        EXPECT_EQ(informationen, 1);

        QStringList aktive;
        ModalHelfer<TTrainerDatenbank> datenbank([&aktive](TTrainerDatenbank* w) {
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
    // The road's player moves from the first to the second club of the league.
    {
        ModalHelfer<TSpielertransferNeu> transfer([&](TSpielertransferNeu* w) {
            const auto waehle = [w](const char* liste, const QString& text) {
                auto* c = finde<QComboBox>(*w, liste);
                c->setCurrentIndex(c->findText(text));
                ASSERT_GE(c->currentIndex(), 0) << liste;
                emit c->activated(c->currentIndex());
            };
            waehle("ComboBoxAlteLiga", QStringLiteral("Oberliga Test"));
            waehle("ComboBoxAlterVerein", Vereine[0]);
            waehle("ComboBoxSpieler", QStringLiteral("Völler, Rudi"));
            waehle("ComboBoxNeueLiga", QStringLiteral("Oberliga Test"));
            waehle("ComboBoxNeuerVerein", Vereine[1]);
            druecke(*w, "TransferRadio");
            druecke(*w, "SpeichernButton");
            EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielertransfer wurde durchgeführt."));
            EXPECT_TRUE(w->isVisible()) << "ready for the next transfer";
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::Spielertransfer)->isEnabled());
        haupt.aktion(Befehl::Spielertransfer)->trigger();
        ASSERT_EQ(transfer.treffer(), 1);
        const QByteArray squad = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
        ASSERT_EQ(squad.size(), 140);
        std::vector<std::pair<char, int>> eintraege;
        for (qsizetype o = 0; o < squad.size(); o += 70) {
            EXPECT_EQ(u16(squad, o + 4), 1) << "the road's player";
            eintraege.emplace_back(squad[o], u16(squad, o + 2));
        }
        std::sort(eintraege.begin(), eintraege.end());
        const std::vector<std::pair<char, int>> erwartet = {{'A', VereinsNummerVonName(Vereine[1])},
                                                            {'T', VereinsNummerVonName(Vereine[0])}};
        EXPECT_EQ(eintraege, erwartet);
    }
    // The road's player takes a later name in the player database; the squad view shows it, and
    // the global search finds him by that name in full.
    {
        ModalHelfer<TSpielerDatenbankAendern> aendern([](TSpielerDatenbankAendern* w) {
            finde<QLineEdit>(*w, "Edit1")->setText(QStringLiteral("Völ"));
            druecke(*w, "AendernButton");
            tippe(*w, "Edit4", QStringLiteral("Vollmer"));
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
            verein->setCurrentIndex(verein->findText(Vereine[0]));
            emit verein->activated(verein->currentIndex());
            EXPECT_EQ(finde<TMyStringGrid>(*w, "StringGrid1")->Cells(1, 1), QStringLiteral("Vollmer (geb. Völler)"));
            druecke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::KaderAnzeigen)->trigger();
        ASSERT_EQ(kader.treffer(), 1);

        ModalHelfer<TSpielerGlobaleSuche> suche([](TSpielerGlobaleSuche* w) {
            tippe(*w, "EditNachname", QStringLiteral("Vollmer"));
            druecke(*w, "SuchenButton");
            ASSERT_EQ(w->Treffer().size(), 1u);
            EXPECT_EQ(w->Treffer()[0].Spieler.SpielerNummer, 1);
            EXPECT_TRUE(finde<TMyStringGrid>(*w, "MyStringGrid1")->Cells(1, 1).startsWith(QStringLiteral("Vollmer")));
            druecke(*w, "AbbrechenButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SpielerGlobaleSuche)->isEnabled());
        haupt.aktion(Befehl::SpielerGlobaleSuche)->trigger();
        ASSERT_EQ(suche.treffer(), 1);
    }
    // On the matchday page of matchday 1, " Trainer" lists the road's coach at the first club
    // with matchday 1.
    {
        QStringList zeile;
        // The list is read once the window's scan has run (from the window's own event loop).
        std::function<void(TTrainerSaison*)> lies = [&](TTrainerSaison* w) {
            if (!w->Ermittelt()) {
                QTimer::singleShot(1, w, [&lies, w] { lies(w); });
                return;
            }
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            for (int c = 1; c <= 4; ++c) zeile << grid->Cells(c, 1);
            druecke(*w, "ZurueckButton");
        };
        ModalHelfer<TTrainerSaison> saison(lies);
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) { druecke(*s, "SpieltagButton1"); });
        ModalHelfer<TSpieltagTabelleNeuForm> seite([&](TSpieltagTabelleNeuForm* w) {
            klicke(*w, "TrainerButton");
            klicke(*w, "ZurueckButton");
        });
        haupt.aktion(Befehl::TabelleAnzeigen)->trigger();
        ASSERT_EQ(seite.treffer(), 1);
        EXPECT_EQ(saison.treffer(), 1);
        EXPECT_EQ(zeile, (QStringList{QStringLiteral("Rangnick, Ralf"), Vereine[0], QStringLiteral("Cheftrainer"),
                                      QStringLiteral("         1. -   1.")}));
    }
    // The coach chronicle of the first club: the road's coach with his term and the record of the
    // road's played matches.
    {
        QStringList zeile;
        std::function<void(TVereinsTrainerChronik*)> lies = [&](TVereinsTrainerChronik* w) {
            if (w->Ermittlungen() == 0) {
                QTimer::singleShot(1, w, [&lies, w] { lies(w); });
                return;
            }
            auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
            for (const int c : {0, 2, 3, 5, 6, 7}) zeile << grid->Cells(c, 1).trimmed();
            EXPECT_EQ(grid->RowCount(), 2) << "one term";
            druecke(*w, "ZurueckButton");
        };
        ModalHelfer<TVereinsTrainerChronik> chronik([&](TVereinsTrainerChronik* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(Vereine[0]);
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            emit vereine->activated(index);
            lies(w);
        });
        ASSERT_TRUE(haupt.aktion(Befehl::VereinsTrainerChronik)->isEnabled());
        haupt.aktion(Befehl::VereinsTrainerChronik)->trigger();
        ASSERT_EQ(chronik.treffer(), 1);
        ASSERT_EQ(zeile.size(), 6);
        EXPECT_EQ(zeile[0], QStringLiteral("Rangnick, Ralf"));
        EXPECT_FALSE(zeile[1].isEmpty()) << "his term";
        EXPECT_EQ(zeile[2], QStringLiteral("Cheftrainer"));
        EXPECT_EQ(zeile.mid(3), (QStringList{QStringLiteral("1"), QString(), QString()}))
            << "the road's match won, none drawn or lost";
    }
    // The road's coach against the second club of his first match: that match, won 3:1.
    {
        const TSpielpaarung& spiel = Spieltage[1].Paarungen[1];
        const QString gegner = VereinsName(spiel.GastVerein);
        const QString paarung = VereinsName(spiel.HeimVerein) + QStringLiteral(" - ") + gegner;
        QStringList zeile;
        int zeilen = 0;
        char ergebnis = ' ';
        ModalHelfer<TTrainerGegenVerein> bilanz([&](TTrainerGegenVerein* w) {
            auto* trainer = finde<QListWidget>(*w, "ListBoxTrainer");
            auto* vereine = finde<QListWidget>(*w, "ListBoxVerein");
            const QList<QListWidgetItem*> t = trainer->findItems(QStringLiteral("Rangnick, Ralf"), Qt::MatchExactly);
            const QList<QListWidgetItem*> v = vereine->findItems(gegner, Qt::MatchExactly);
            if (t.size() == 1 && v.size() == 1) {
                trainer->setCurrentItem(t[0]);
                vereine->setCurrentItem(v[0]);
                druecke(*w, "AnzeigenButton");
                auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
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
        ASSERT_EQ(zeile.size(), 5);
        EXPECT_EQ(zeile[0], QStringLiteral("2005/06"));
        EXPECT_EQ(zeile[1], Vereine[0]);
        EXPECT_EQ(zeile[3], paarung);
        EXPECT_EQ(zeile[4], QStringLiteral("3:1"));
        EXPECT_EQ(ergebnis, 'G');
    }
    // The nationality statistics of the season count the road's player once, his two squad
    // entries in the base; the club-membership run then leaves the squad file as it wrote it.
    {
        ModalHelfer<TSaisonAuslaenderStatistik> statistik([](TSaisonAuslaenderStatistik* w) {
            EXPECT_EQ(w->Statistik().Basis(), 2);
            ASSERT_EQ(w->Statistik().Zeilenanzahl(), 1);
            EXPECT_EQ(w->HoleZeile(1).Anzahl, 1);
            EXPECT_EQ(finde<TMyStringGrid>(*w, "MyStringGrid1")->RowCount(), 2);
            druecke(*w, "ZurueckButton");
        });
        ASSERT_TRUE(haupt.aktion(Befehl::SaisonAuslaenderStatistik)->isEnabled());
        haupt.aktion(Befehl::SaisonAuslaenderStatistik)->trigger();
        ASSERT_EQ(statistik.treffer(), 1);

        ModalHelfer<TUpdateImVereinAb> lauf(
            [](TUpdateImVereinAb* w) {
                druecke(*w, "StartButton");
                EXPECT_EQ(finde<QLabel>(*w, "Label4")->text(), QStringLiteral("Bereinigung der Liga ist beendet."));
                druecke(*w, "ZurueckButton");
            },
            2);
        ASSERT_TRUE(haupt.aktion(Befehl::VereinszugehoerigkeitErmitteln)->isEnabled());
        haupt.aktion(Befehl::VereinszugehoerigkeitErmitteln)->trigger();
        const QByteArray erster = leseDateiBytes(daten + QStringLiteral("2005-06N.001"));
        ASSERT_EQ(erster.size(), 140);
        for (qsizetype o = 0; o < erster.size(); o += 70) EXPECT_EQ(erster[o + 6], 4) << "an in-club-since year";
        haupt.aktion(Befehl::VereinszugehoerigkeitErmitteln)->trigger();
        EXPECT_EQ(lauf.treffer(), 2);
        EXPECT_EQ(leseDateiBytes(daten + QStringLiteral("2005-06N.001")), erster);
    }
    EXPECT_EQ(LigaControl.Saison, std::string_view("2005/06"));
    haupt.hide();
}

}  // namespace
