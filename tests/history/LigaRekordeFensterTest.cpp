// The windows of the match records, offscreen on a league whose matchdays and rulings are built
// byte by byte: the five menu commands open their windows with their lists; "Spiel Info" of a
// streak opens the match in the season it was played; the club views ask for a club; the
// highest wins without any decisive match say so; the printouts lay their rows out page by page.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "RekordLiga.h"
#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/TLigaControl.h"
#include "history/LigaHoechstenSiegeForm.h"
#include "history/LigaHoechstenSiegeVereinForm.h"
#include "history/LigaSiegeNiederlagenReport.h"
#include "history/LigaSiegesserieVereinForm.h"
#include "history/LigaSiegesserienForm.h"
#include "history/LigaSiegesserienReport.h"
#include "history/LigaSportgerichtsurteileForm.h"
#include "history/LigaSportgerichtsurteileReport.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"
#include "shell/Klicken.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

// Both lookups go by object name and give null when no such child exists. The tests dereference
// the result directly, so these names must stay in step with the forms.
TMyStringGrid* grid(const QWidget& w) { return w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1")); }
QPushButton* knopf(const QWidget& w, const char* name) { return w.findChild<QPushButton*>(QString::fromLatin1(name)); }

// Computes a view now: its activation, or its timer.
void rechneJetzt(QWidget& w) {
    // The second pass lets work queued by the first run before the timer is looked up.
    QApplication::processEvents();
    QApplication::processEvents();
    auto* timer = w.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (timer != nullptr && timer->isActive()) {
        // Restarting with interval 0 makes the timer fire on the next event pass instead of after
        // the view's own delay. The loop ends once the timer is inactive, so the view has to stop
        // it or use a single shot; a repeating timer would keep the test here for good.
        timer->start(0);
        while (timer->isActive()) QApplication::processEvents();
    }
}

// Chooses club `name` in the view's club list as the user does.
void waehleVerein(QWidget& w, const QString& name) {
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    // A failed ASSERT leaves this helper alone, not the calling test, which runs on without a
    // chosen club.
    ASSERT_NE(liste, nullptr);
    // A prefix match, so an entry may carry more text after the club's name. A name that is not
    // found gives -1, which the next check catches.
    const int i = liste->findText(name, Qt::MatchStartsWith);
    ASSERT_GE(i, 0);
    liste->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // signal is sent by hand.
    emit liste->activated(i);
    QApplication::processEvents();
}

// Builds the league the tests start from: three seasons of six matchdays in which club 0 has 11
// wins and no defeat, plus one ruling concerning club 1. Tests that need other results overwrite
// the matchdays and call oeffne again.
class LigaRekordeFensterTest : public RekordLiga {
protected:
    void SetUp() override {
        RekordLiga::SetUp();
        erzeuge(3);
        // Club 0 wins the last two matches of the first season, all of the second and the first
        // three of the third: one streak of 11 over three seasons.
        schreibeSaison(0, "DDDDWW");
        schreibeSaison(1, "WWWWWW");
        schreibeSaison(2, "WWWDDD");
        // The single ruling, stored with the second season. The rulings window must show one line
        // for it, and the printout club 1's name and the 3 written at offset 6.
        ByteBuilder u(250);
        u.u8(0, 1).u8(1, 2).u16(2, verein(1)).u8(6, 3);
        schreibeDateiBytes(saisonDatei(1, 'G'), u.bytes());
        oeffne();
        // A plain window that stays open beside the view under test, so closing the view does not
        // close the application's last visible window.
        andere.show();
    }
    QWidget andere;
};

TEST_F(LigaRekordeFensterTest, TheFiveMenuCommandsOpenTheirWindowsWithTheirLists) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // The environment belongs to the whole process, so the old value is kept above and put back at
    // the end of the test.
    qputenv("FEDRANO_HOME", liga.programmPfad.toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        // The register is filled before the main window takes it and is declared outside this
        // block, so it outlives the window. The block also destroys the window before the
        // environment is put back.
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        oeffne();
        // The order counts: the league is opened, the available data is determined, and then the
        // menu is refreshed. The loop below requires each action to be enabled.
        PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        // zeilen counts match lines without the header. The highest wins also come to 11, because
        // club 0's wins are the league's only decisive matches.
        const struct {
            Befehl befehl;
            const char* titel;
            bool verein;
            int zeilen;
        } faelle[] = {
            {Befehl::LigaSiegesserien, "Sieges- und Niederlagenserien in der Liga", false, 11},
            {Befehl::LigaSiegesserienVerein, "Sieges- und Niederlagenserien eines Vereins", true, 11},
            {Befehl::LigaHoechsteSiege, "Die höchsten Siege", false, 11},
            {Befehl::LigaHoechsteSiegeVerein, "Die höchsten Siege und Niederlagen eines Vereins", true, 11},
            {Befehl::LigaSportgerichtsurteile, "Liga Überblick der Sportgerichtsurteile", false, 1},
        };
        for (const auto& f : faelle) {
            SCOPED_TRACE(f.titel);
            QAction* befehl = haupt.aktion(f.befehl);
            ASSERT_TRUE(befehl->isEnabled());
            QString titel;
            // Starts at -1 because 0 is a real result, that of a hidden grid; a window that never
            // opened therefore cannot pass for an empty list.
            int zeilen = -1;
            // The helper has to stand ready before the trigger, since its callback works on the
            // window while the command is still running. Title and line count are copied out
            // because they are compared after the window has closed.
            ModalHelfer<TStatistikAnsicht> fenster([&](TStatistikAnsicht* w) {
                QApplication::setActiveWindow(w);
                rechneJetzt(*w);
                if (f.verein) waehleVerein(*w, liga.vereinsNamen[0]);
                titel = w->windowTitle();
                // A view without results hides its grid, so the row count is read from a visible
                // grid only. The header row is taken off: 12 rows are 11 matches.
                zeilen = grid(*w)->isVisible() ? grid(*w)->RowCount() - 1 : 0;
                w->reject();
            });
            befehl->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
            // The titles contain umlauts and are stored as UTF-8, hence fromUtf8.
            EXPECT_EQ(titel, QString::fromUtf8(f.titel));
            EXPECT_EQ(zeilen, f.zeilen);
            EXPECT_EQ(LigaControlTiefe(), 0);
        }
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(LigaRekordeFensterTest, SpielInfoOpensTheMatchOfTheLineInTheSeasonItWasPlayed) {
    // Stands in for the match view in the global command register and records each call, so no
    // real match window opens.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    std::vector<std::pair<std::string, std::string>> geladen;
    // Season and league are noted during the call, because LigaControl points to the match's
    // season while the view is open and the test can no longer see that afterwards.
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) {
        geladen.emplace_back(LigaControl.Saison.str(), LigaControl.LigaExt.str());
    };
    TLigaSiegesserien w;
    w.show();
    QApplication::setActiveWindow(&w);
    rechneJetzt(w);
    ASSERT_TRUE(grid(w)->isVisible());
    // 11 matches and the header row.
    ASSERT_EQ(grid(w)->RowCount(), 12);
    // Line 5: matchday 3 of the second season; line 10: matchday 2 of the third.
    for (const int zeile : {5, 10}) {
        grid(w)->SetRow(zeile);
        ASSERT_TRUE(knopf(w, "SpielInfoButton")->isEnabled());
        QTest::mouseClick(knopf(w, "SpielInfoButton"), Qt::LeftButton);
    }
    ASSERT_EQ(ansicht.aufrufe.size(), 2u);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 3);
    // Each matchday has two matches, numbered through the season, and club 0 plays the first: 2 *
    // (3 - 1) + 1 = 5, and for matchday 2 it is 3.
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, 5);
    EXPECT_EQ(ansicht.aufrufe[1].Spieltag, 2);
    EXPECT_EQ(ansicht.aufrufe[1].SpielNummer, 3);
    ASSERT_EQ(geladen.size(), 2u);
    EXPECT_EQ(geladen[0], std::make_pair(liga.saisons[1], liga.ligaExt));
    EXPECT_EQ(geladen[1], std::make_pair(liga.saisons[2], liga.ligaExt));
    w.reject();
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
}

TEST_F(LigaRekordeFensterTest, TheChoicesComputeAgainAndAClubViewWithoutAClubAsksForOne) {
    {
        TLigaSiegesserien w;
        w.show();
        QApplication::setActiveWindow(&w);
        rechneJetzt(w);
        EXPECT_EQ(grid(w)->RowCount(), 12);
        // Within a season only the second season's six wins remain.
        w.findChild<RadioGruppe*>(QStringLiteral("RadioGroup2"))->SetItemIndex(1);
        QApplication::processEvents();
        // The streak of 11 falls into parts of 2, 6 and 3, and the league view lists streaks from
        // five matches on: six lines and the header.
        EXPECT_EQ(grid(w)->RowCount(), 7);
        // No club lost five times in a row.
        w.findChild<RadioGruppe*>(QStringLiteral("RadioGroup1"))->SetItemIndex(1);
        QApplication::processEvents();
        EXPECT_FALSE(grid(w)->isVisible());
        const auto* info = w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg"));
        EXPECT_EQ(info->text(), LigaSiegesserien::KeineSerienText());
        EXPECT_FALSE(knopf(w, "DruckenButton")->isEnabled());
        EXPECT_FALSE(knopf(w, "SpielInfoButton")->isEnabled());
        w.reject();
    }
    // Set up before the view, so that the message raised by the missing club is recorded.
    MeldungsRecorder meldungen;
    TLigaHoechstenSiegeVerein w;
    w.show();
    QApplication::setActiveWindow(&w);
    rechneJetzt(w);
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->currentIndex(), -1);
    // Index -1 stands for a choice without a club; the view must answer with the message and keep
    // its grid hidden.
    emit liste->activated(-1);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Sie müssen einen Mannschaft auswählen."));
    EXPECT_FALSE(grid(w)->isVisible());
    waehleVerein(w, liga.vereinsNamen[0]);
    EXPECT_EQ(grid(w)->RowCount(), 12);
    w.findChild<RadioGruppe*>(QStringLiteral("RadioGroup1"))->SetItemIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(grid(w)->isVisible()) << "club 0 lost no match";
    EXPECT_FALSE(knopf(w, "DruckenButton")->isEnabled());
    w.reject();
}

TEST_F(LigaRekordeFensterTest, HighestWinsWithoutADecisiveMatchSaySoWithTheButtonsDisabled) {
    // Draws and open matches have no winner, so the list has nothing to show. SetUp has already
    // written and opened wins, which is why the seasons are written over and opened again.
    for (int s = 0; s < 3; ++s) schreibeSaison(s, "DDDDOO");
    oeffne();
    TLigaHoechstenSiege w;
    w.show();
    QApplication::setActiveWindow(&w);
    rechneJetzt(w);
    const auto* info = w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg1"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), QStringLiteral("Es wurden keine Siege gefunden !"));
    EXPECT_FALSE(grid(w)->isVisible());
    EXPECT_FALSE(knopf(w, "DruckenButton")->isEnabled());
    EXPECT_FALSE(knopf(w, "SpielInfoButton")->isEnabled());
    w.reject();
}

// The texts of each page of a laid-out report.
std::vector<QStringList> seitenTexte(report::Report& bericht) {
    std::vector<QStringList> seiten;
    const report::ReportDokument dokument = bericht.erstelle();
    // Page numbers start at 1. Empty texts are dropped, so the lists hold just what can be read on
    // the page.
    for (int nr = 1; nr <= dokument.seitenAnzahl(); ++nr) {
        QStringList texte;
        for (const QString& t : dokument.seite(nr).texte()) {
            if (!t.isEmpty()) texte << t;
        }
        seiten.push_back(texte);
    }
    return seiten;
}

TEST_F(LigaRekordeFensterTest, ReportsCarryTheirCaptionsOnEveryPageAndOneBandPerLine) {
    // Club 0 wins all matches of three seasons of 20 matchdays: 60 lines.
    const std::string alle(20, 'W');
    for (int s = 0; s < 3; ++s) schreibeSaison(s, alle);
    oeffne();
    const KontextWache wache;
    LigaSiegesserien l;
    l.SetzeLigaName(QStringLiteral("Testliga"));
    l.Berechne(SerienModus::Siege, SerienModus::Uebergreifend);
    // 3 * 20 wins form one unbroken streak, so the 60 lines are sure to run over a page boundary.
    ASSERT_EQ(l.Zeilenanzahl(), 60);
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSiegesserienReport(bericht, l, {.zeilen = 60, .modus = 0, .teilung = 0, .ligaName = QStringLiteral("Testliga"),
                                            .vereinsName = {}});
    const std::vector<QStringList> seiten = seitenTexte(bericht);
    ASSERT_GE(seiten.size(), 2u);
    int paarungen = 0;
    for (std::size_t s = 0; s < seiten.size(); ++s) {
        SCOPED_TRACE(s);
        // contains on a string list compares whole entries: the caption must be a text of its own,
        // not part of a longer one.
        EXPECT_TRUE(seiten[s].contains(QStringLiteral("Testliga")));
        EXPECT_TRUE(seiten[s].contains(QStringLiteral("Saison übergreifende Siegesserien.")));
        EXPECT_TRUE(seiten[s].contains(QStringLiteral("Spielpaarung")));
        EXPECT_TRUE(seiten[s].contains(QStringLiteral("Seite %1").arg(s + 1)));
        // A pairing is recognised by the " - " between its two clubs. The sum over the pages must
        // be exactly 60, so a line lost or printed twice at a page break shows up; a caption with
        // the same separator would upset the count.
        for (const QString& t : seiten[s]) paarungen += t.contains(QStringLiteral(" - ")) ? 1 : 0;
    }
    EXPECT_EQ(paarungen, 60);
    // The streak's length stands on its first line and so on the first page.
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("60")));

    LigaHoechstenSiege h;
    h.SetzeLigaName(QStringLiteral("Testliga"));
    h.SetzeVereinsName(liga.vereinsNamen[0]);
    h.BerechneVerein(verein(0), SiegeModus::Siege);
    // The wins are sorted after they are computed and before the report is built from the list.
    h.SortiereSiege();
    report::Report siege(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueLigaSiegeNiederlagenReport(siege, h, h.Zeilenanzahl());
    const std::vector<QStringList> s2 = seitenTexte(siege);
    ASSERT_EQ(s2.size(), 2u) << "60 rows";
    for (const QStringList& t : s2) {
        EXPECT_TRUE(t.contains(liga.vereinsNamen[0]));
        EXPECT_TRUE(t.contains(QStringLiteral("Die höchsten Siege")));
        EXPECT_TRUE(t.contains(QStringLiteral("Ergebnis")));
        // The texts are joined so that "Seite" is also found inside a longer text such as "Seite
        // 1", which a comparison of whole entries would miss.
        EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("Seite"))) << "no page numbers";
    }

    LigaSportgerichtsurteile u;
    u.SetzeLigaName(QStringLiteral("Testliga"));
    // Reads the ruling written in SetUp; this test replaced the matchdays but not that file.
    u.LadeUrteile();
    report::Report urteile(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueLigaSportgerichtsurteileReport(urteile, u, u.Zeilenanzahl());
    const std::vector<QStringList> s3 = seitenTexte(urteile);
    ASSERT_EQ(s3.size(), 1u);
    EXPECT_TRUE(s3[0].contains(QStringLiteral("Punktabzug")));
    EXPECT_TRUE(s3[0].contains(liga.vereinsNamen[1]));
    EXPECT_TRUE(s3[0].contains(QStringLiteral("3")));
    EXPECT_TRUE(s3[0].contains(QStringLiteral("Seite 1")));
}

}  // namespace
