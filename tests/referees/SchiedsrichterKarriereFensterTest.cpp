// The referee career windows offscreen on a generated league of three seasons: the information
// opened through its service fills its grid season by season and enables its buttons once the
// scan is done; closed during the scan it gives the open season back; the season information
// opens the match view of the selected row with its matchday and mode; the season appearances
// open through the matchday service with that matchday.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "platform/MyStringGrid.h"
#include "referees/Fensterregistrierung.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterPlatzverweise.h"
#include "referees/SchiedsrichterPlatzverweiseForm.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"
#include "referees/SchiedsrichterSaisonEinsaetzeForm.h"
#include "referees/SchiedsrichterSaisonInfoForm.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

namespace {

// Finds a child by its object name and type. EXPECT is used because ASSERT cannot leave a function
// that returns a value; a missing child is reported by name and null comes back, which callers
// dereference without a check.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Lets the event loop run until `fertig` holds, at most `runden` rounds.
template <class F>
bool warteAuf(F fertig, int runden = 2000) {
    // The condition is tested before each round, so a condition that already holds costs no round.
    // It is evaluated once more for the result, so a predicate that also collects observations
    // must bear the extra call.
    for (int i = 0; i < runden && !fertig(); ++i) QApplication::processEvents();
    return fertig();
}

// Gives a test its own directory and league with the last season open. The windows work on the
// global LigaControl and SaisonDaten, so these are what the tests compare after a window has
// closed.
class SchiedsrichterKarriereFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The seed is fixed so that a failure can be repeated; five referees are enough for the
        // number 3 used below.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .seed = 21, .schiedsrichter = 5});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // The referee's record counts matches, so that his information scans the seasons.
        SchiedsrichterInformation karte;
        ASSERT_TRUE(karte.LadeSchiedsrichter(nummer));
        std::vector<TSchiedsrichter> liste(2);
        // The record is read first and written back with two fields changed, so its other fields
        // stay as generated. It goes at index 1; index 0 keeps a default record.
        liste[1] = karte.Kopf();
        // This 20 is the text LabelEinsaetze must show in the first test, so both have to be
        // changed together.
        liste[1].EinsaetzeSchiedsrichter = 20;
        liste[1].RoteKarten = 1;
        SchreibeSchiedsrichter("Update", liste);
    }
    // The season is closed before the league list and base path are reset. The directory itself
    // goes only when the fixture is destroyed, and googletest calls this even after a fatal
    // failure in SetUp.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    static constexpr std::uint16_t nummer = 3;
    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SchiedsrichterKarriereFensterTest, TheServiceOpensTheInformationOfTheReferee) {
    // A registry of its own, so that the two services can only come from the registration in the
    // next line.
    BefehlsRegister r;
    RegistriereSchiedsrichterFenster(r);
    ASSERT_TRUE(r.hatSchiedsrichterInfo());
    ASSERT_TRUE(r.hatSchiedsrichterSaisonEinsaetze());
    // The expectations stand inside the callback; without this flag the test would pass if no
    // window had appeared.
    bool gesehen = false;
    // The helper has to exist before the service is called, since its callback is what rejects the
    // window and lets the test go on.
    ModalHelfer<TSchiedsrichterInformation> helfer([&](TSchiedsrichterInformation* w) {
        gesehen = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Schiedsrichter Information"));
        EXPECT_EQ(w->Info().Kopf().SchiedsrichterNummer, nummer);
        EXPECT_EQ(finde<QLabel>(*w, "LabelEinsaetze")->text(), QStringLiteral("20"));
        w->reject();
    });
    r.oeffneSchiedsrichterInfo(nullptr, {nummer});
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
}

TEST_F(SchiedsrichterKarriereFensterTest, TheInformationFillsItsGridSeasonBySeason) {
    TSchiedsrichterInformation w;
    w.SetzeSchiedsrichterNummer(nummer);
    w.show();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    int gezeigt = 0;
    bool wartetextWaehrendScan = false;
    // The predicate also records what the window shows between two rounds of events, because these
    // states are gone once the scan has ended.
    EXPECT_TRUE(warteAuf([&] {
        if (w.ScanLaeuft()) {
            // While the scan runs the grid holds the seasons completed so far.
            gezeigt = std::max(gezeigt, grid->RowCount() - 1);
            wartetextWaehrendScan = wartetextWaehrendScan || finde<QLabel>(w, "LabelWarten")->isVisible();
            EXPECT_FALSE(finde<QPushButton>(w, "SaisonInfoButton")->isEnabled());
        }
        // A scan that has not started is not running either; the demand for at least one grid row
        // keeps the wait from ending before the scan has done anything.
        return !w.ScanLaeuft() && w.Info().GridZeilen() > 0;
    }));
    EXPECT_TRUE(wartetextWaehrendScan);
    EXPECT_GE(gezeigt, 1);
    EXPECT_TRUE(finde<QLabel>(w, "LabelName")->text().contains(w.Info().Kopf().Name.q()));
    // Fatal, because the loop below reads rows 1 to 3. The grid has one row more than there are
    // seasons, as row 0 is the heading.
    ASSERT_EQ(w.Info().GridZeilen(), 3);
    EXPECT_EQ(grid->RowCount(), 4);
    for (int z = 1; z <= 3; ++z) {
        EXPECT_EQ(grid->Cells(0, z), w.Info().GridZeile(z).Saison.q());
    }
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(finde<QLabel>(w, "LabelWarten")->isVisible());
    EXPECT_TRUE(finde<QPushButton>(w, "SaisonInfoButton")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>(w, "PlatzverweiseButton")->isEnabled());
    EXPECT_TRUE(finde<QPushButton>(w, "ZusatzInfoButton")->isEnabled());
    // No row was chosen here, so the season of row 1 is the preselected one.
    EXPECT_EQ(w.GewaehlteSaison(), w.Info().GridZeile(1).Saison.q());
    w.reject();
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
}

TEST_F(SchiedsrichterKarriereFensterTest, ClosedDuringTheScanTheInformationGivesTheOpenSeasonBack) {
    TSchiedsrichterInformation w;
    w.SetzeSchiedsrichterNummer(nummer);
    w.show();
    // Stops after the first completed season, while others of the three are still to come. The
    // next assertion makes sure the window really closes in the middle of a scan.
    ASSERT_TRUE(warteAuf([&] { return w.Info().ScanErledigt() >= 1; }));
    ASSERT_TRUE(w.ScanLaeuft());
    // Noted before closing, to show after further event rounds that no row was added.
    const int zeilen = w.Info().GridZeilen();
    w.reject();
    EXPECT_FALSE(w.ScanLaeuft());
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
    EXPECT_EQ(LigaControl.LigaExt.str(), liga.ligaExt);
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
    // Nothing of the scan runs after the window closed.
    warteAuf([] { return false; }, 20);
    EXPECT_EQ(w.Info().GridZeilen(), zeilen);
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
}

TEST_F(SchiedsrichterKarriereFensterTest, SpielInfoOpensTheMatchViewOfTheSelectedRow) {
    // Takes the place of the match view in the global registry and records the calls, so the
    // button can be checked without a real match view.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    SchiedsrichterSaisonEinsaetze einsaetze;
    einsaetze.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    einsaetze.ErmittleEinsaetze();
    // After sorting, entry 1 is the official who leads by matches as referee, which makes the two
    // rows needed below likely.
    einsaetze.SortiereEinsaetze();
    ASSERT_GT(einsaetze.Anzahl(), 0);
    SchiedsrichterInformation karte;
    ASSERT_TRUE(karte.LadeSchiedsrichter(einsaetze.HoleEintrag(1).Nummer));

    TSchiedsrichterSaisonInfo fenster;
    fenster.SetzeSaisonZeile(einsaetze.SaisonZeile(1));
    fenster.SetzeSchiedsrichter(karte.Kopf());
    fenster.SetzeEinsaetze(einsaetze.Einsatzliste(), SaisonInfoBesitzer::SaisonEinsaetze);
    fenster.show();
    QApplication::processEvents();
    const SchiedsrichterSaisonInfo& info = fenster.Info();
    const TSchiedsrichterSaisonZeile zeile = einsaetze.SaisonZeile(1);
    // The list holds one row per match in whichever role: 5 as referee, 3 as assistant and 2 as
    // fourth official would give 10 rows.
    EXPECT_EQ(info.Anzahl(), zeile.Spiele + zeile.AssistentSpiele + zeile.VierterSpiele);
    ASSERT_GE(info.Anzahl(), 2);
    auto* grid = finde<TMyStringGrid>(fenster, "MyStringGrid1");
    EXPECT_EQ(grid->RowCount(), info.Anzahl() + 1);
    for (int n = 2; n <= info.Anzahl(); ++n) {
        EXPECT_LE(info.HoleSpielZeile(n - 1).Spieltag, info.HoleSpielZeile(n).Spieltag);
    }
    grid->SetRow(2);
    // The signal is raised by hand so that the window learns of the selection as it would from a
    // click.
    emit grid->SelectCell(0, 2);
    EXPECT_EQ(fenster.AktuelleZeile(), 2);
    QTest::mouseClick(finde<QPushButton>(fenster, "SpielInfoButton"), Qt::LeftButton);
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    const TSchiedsrichterSpielZeile z = info.HoleSpielZeile(2);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, z.SpielNummer);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, z.Spieltag);
    EXPECT_EQ(ansicht.aufrufe[0].Spielmodus, SpielmodusLiga);
    fenster.reject();
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
}

// The sendings-off of a referee: once the scan is done the first row is the chosen and the
// marked one and has the focus; "Spiel Info" opens the match of the marked row, also after the
// order was changed and another row chosen.
TEST_F(SchiedsrichterKarriereFensterTest, SendingsOffOpenTheMatchOfTheMarkedRow) {
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    // A referee with sendings-off in his matches.
    SchiedsrichterInformation karte;
    // The loop leaves `karte` on the first referee with two or more sendings-off. If none has them
    // it ends on referee 5, and the check of the count below fails.
    for (std::uint16_t n = 1; n <= 5; ++n) {
        ASSERT_TRUE(karte.LadeSchiedsrichter(n));
        SchiedsrichterPlatzverweise p;
        p.SetzeSchiedsrichter(karte.Kopf());
        p.StarteScan();
        while (!p.ScanFertig()) p.ScanSchritt();
        if (p.Anzahl() >= 2) break;
    }
    TSchiedsrichterPlatzverweise w;
    w.SetzeSchiedsrichterDaten(karte.Kopf());
    w.show();
    ASSERT_TRUE(warteAuf([&] { return !w.ScanLaeuft(); }));
    QApplication::processEvents();
    ASSERT_GE(w.Info().Anzahl(), 2);
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    EXPECT_EQ(QApplication::focusWidget(), grid);
    // One selected item per column means that exactly one row is marked. An item's row() does not
    // count the heading, so its row 0 is grid row 1.
    ASSERT_EQ(grid->selectedItems().size(), grid->columnCount()) << "the first row is marked";
    EXPECT_EQ(grid->selectedItems().front()->row() + 1, 1);
    EXPECT_EQ(w.GewaehlteZeile(), 1);
    auto* spielInfo = finde<QPushButton>(w, "SpielInfoButton");
    QTest::mouseClick(spielInfo, Qt::LeftButton);
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, w.Info().Eintrag(1).SpielNummer);

    // The new order rearranges the entries, so row 2 must be resolved against the list as it now
    // stands and not as it was at the first click.
    finde<QRadioButton>(w, "SortSaisonAbRadio")->click();
    grid->SetRow(2);
    QTest::mouseClick(spielInfo, Qt::LeftButton);
    // The first call is still in the record, so the second click makes two, and its call is at
    // index 1.
    ASSERT_EQ(ansicht.aufrufe.size(), 2u);
    EXPECT_EQ(ansicht.aufrufe[1].SpielNummer, w.Info().Eintrag(2).SpielNummer);
    EXPECT_EQ(ansicht.aufrufe[1].Spieltag, w.Info().Eintrag(2).Spieltag);
    w.reject();
    EXPECT_EQ(SaisonDaten.Saison.str(), liga.saisons.back());
}

TEST_F(SchiedsrichterKarriereFensterTest, TheMatchdayServiceOpensTheSeasonAppearancesAtItsMatchday) {
    BefehlsRegister r;
    RegistriereSchiedsrichterFenster(r);
    bool gesehen = false;
    ModalHelfer<TSchiedsrichterSaisonEinsaetze> helfer([&](TSchiedsrichterSaisonEinsaetze* w) {
        gesehen = true;
        EXPECT_EQ(finde<QLabel>(*w, "LabelSpieltag")->text(), QStringLiteral("2. Spieltag"));
        EXPECT_EQ(w->Info().Spieltag(), 2);
        // One row per official and one for the heading.
        EXPECT_EQ(finde<TMyStringGrid>(*w, "StringGrid1")->RowCount(), w->Info().Anzahl() + 1);
        EXPECT_TRUE(finde<QPushButton>(*w, "SaisonInfoButton")->isEnabled());
        w->reject();
    });
    r.oeffneSchiedsrichterSaisonEinsaetze(nullptr, {2});
    EXPECT_TRUE(gesehen);
}

}  // namespace
