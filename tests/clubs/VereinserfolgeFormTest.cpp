// The club titles windows on a generated league with champions: the overview with a preset
// club, its heading pictures in a "BRD" league and texts elsewhere, a preset that matches no
// club; the printouts' pages.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <gtest/gtest.h>

#include "clubs/MannschaftErfolgsstatistikForm.h"
#include "clubs/MannschaftErfolgsueberblickForm.h"
#include "clubs/VereinserfolgeReport.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TNationaleChampionClass.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportDokument.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Opens the newest season of a league of four seasons generated with champions. The fixed seed
// gives the same titles in each run, and liga.titel is the reference the windows are measured
// against.
class VereinserfolgeFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 6, .seed = 3, .details = false, .meister = true});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // meister() needs an entry to work with; without titles the tests would have nothing to
        // show.
        ASSERT_FALSE(liga.titel.empty());
    }
    // The season, the league list and the base path are global and would outlive the test,
    // pointing into a folder that goes with tmp. TearDown runs before the members are destroyed,
    // so the season is closed while its files still exist.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // The club with the most championships and its count.
    std::pair<QString, int> meister() const {
        std::map<std::uint16_t, int> n;
        for (const auto& t : liga.titel) {
            // Only 'M' entries count; cup wins are in the same list.
            if (t.Titelart == 'M') ++n[t.Verein];
        }
        // With equal counts the lowest club number wins, since the map is ordered by it and
        // max_element keeps the first maximum: counts 1, 2, 2 for clubs 3, 5, 8 give club 5. At
        // least one 'M' title must exist, as the result is dereferenced at once.
        const auto best = std::max_element(n.begin(), n.end(), [](auto& a, auto& b) { return a.second < b.second; });
        return {VereinsName(best->first), best->second};
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(VereinserfolgeFormTest, PresetClubShowsItsTitlesNewestFirstWithPicturesInABRDLeague) {
    const auto [name, anzahl] = meister();
    MeldungsRecorder meldungen;
    TMannschaftErfolgsueberblick w;
    // Passed in capitals to show that the preset is found without regard to case; the list then
    // shows the club's own spelling.
    w.SetzeVerein(name.toUpper());
    w.show();
    // Lets the event loop run, so that work started by showing the window is done before the
    // checks.
    QTest::qWait(20);
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    EXPECT_EQ(liste->currentText(), name);
    EXPECT_FALSE(liste->isEnabled());
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    ASSERT_TRUE(grid->isVisible());
    // Row 0 is the heading. The grid may be longer than the championships need, because another
    // column can hold more titles.
    EXPECT_GE(grid->RowCount(), anzahl + 1);
    // Greater than the text of any year, so the first row passes. Comparing texts orders the years
    // correctly because they begin with four digits, and the strict comparison also excludes a
    // year shown twice.
    QString vorher = QStringLiteral("9999");
    for (int r = 1; r <= anzahl; ++r) {
        const QString jahr = grid->Cells(0, r);
        EXPECT_FALSE(jahr.isEmpty());
        EXPECT_LT(jahr, vorher);
        vorher = jahr;
    }
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());
    // "BRD": the national columns show their trophies, named by the hint.
    EXPECT_EQ(grid->Cells(0, 0), "");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->toolTip(), "Meister");
    EXPECT_EQ(grid->horizontalHeaderItem(5)->toolTip(), "Champions League");
    EXPECT_TRUE(meldungen.texte().empty());
    w.reject();
    EXPECT_EQ(LigaControl.LandKuerzel.q(), "BRD");
}

// A club listed only for a coach's success that no column shows has no title rows: choosing it
// after a club with titles leaves none of that club's years in the grid.
TEST(VereinserfolgeOhneTitel, AClubWithoutTitlesShowsNoYearsOfTheClubBefore) {
    QTemporaryDir tmp;
    // Uses its own league instead of the fixture's because it needs the coaches' careers: they
    // keep a club in the selection once its titles are gone.
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 6, .seed = 3, .details = false,
                                                                .meister = true, .trainerKarrieren = true});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // The store forgets every title of the last champion; his coach keeps the success.
    const std::uint16_t ohne = liga.titel.back().Verein;
    // 0 means not found yet; the first champion other than the club without titles is taken.
    std::uint16_t mit = 0;
    {
        // The block ends the store before the window is built.
        TNationaleChampion store(LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        for (const TChampionEintrag& t : liga.titel) {
            if (t.Verein == ohne) store.TitelLoeschen(t, TNationaleChampion::LeererEintrag2());
            else if (mit == 0) mit = t.Verein;
        }
    }
    // With a single champion there would be no years that could stay behind in the grid.
    ASSERT_NE(mit, 0);
    MeldungsRecorder meldungen;
    TMannschaftErfolgsueberblick w;
    w.show();
    QTest::qWait(20);
    auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    // A failed ASSERT in here leaves just the lambda, and the test goes on.
    const auto waehle = [&](std::uint16_t verein) {
        const int i = liste->findText(VereinsName(verein));
        ASSERT_GE(i, 0) << VereinsName(verein).toStdString();
        liste->setCurrentIndex(i);
        emit liste->activated(i);
    };
    waehle(mit);
    // The first club must show a championship or a cup win in row 1, or the empty grid afterwards
    // would prove nothing.
    ASSERT_FALSE(grid->Cells(0, 1).trimmed().isEmpty() && grid->Cells(1, 1).trimmed().isEmpty());
    waehle(ohne);
    // Starts below the heading, which stays.
    for (int r = 1; r < grid->RowCount(); ++r) {
        for (int c = 0; c < grid->ColCount(); ++c) EXPECT_TRUE(grid->Cells(c, r).trimmed().isEmpty()) << r << "/" << c;
    }
    // No fixture cleans up here, so the season is closed before the temporary folder disappears.
    SchliesseSaison();
}

TEST_F(VereinserfolgeFormTest, TextsOverNationalColumnsElsewhereAndAPresetWithoutClub) {
    // Set after the season was opened and before the window is built, so that the window meets the
    // other country when it makes its headings.
    LigaControl.LandKuerzel = "ENG";
    MeldungsRecorder meldungen;
    TMannschaftErfolgsueberblick w;
    w.SetzeVerein(QStringLiteral("Niemand"));
    w.show();
    QTest::qWait(20);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    EXPECT_EQ(grid->Cells(0, 0), "Meister");
    EXPECT_EQ(grid->Cells(1, 0), "Pokal");
    EXPECT_EQ(grid->Cells(2, 0), "Super Cup");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->toolTip(), "");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->toolTip(), "");
    // Exactly one message, and the grid stays hidden, as there is no club whose titles it could
    // show.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Sie müssen einen Mannschaft auswählen.")});
    EXPECT_FALSE(grid->isVisible());
    w.reject();
}

TEST_F(VereinserfolgeFormTest, RankingByTitlesOpensTheOverviewOfTheSelectedRowAndWritesItsFile) {
    const auto [name, anzahl] = meister();
    // Takes the place of the overview in the register and records the calls, so the button can be
    // tested without opening that window.
    DienstAttrappe<MannschaftErfolgsueberblickAufruf> ueberblick(Befehlsregister().MannschaftErfolgsueberblick);
    MeldungsRecorder meldungen;
    TMannschaftErfolgsstatistik w;
    w.show();
    QTest::qWait(20);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    ASSERT_TRUE(grid->isVisible());
    EXPECT_TRUE(w.findChild<QRadioButton*>(QStringLiteral("Ordnung1Radio"))->isChecked());  // "Anzahl Titel"
    // Every club of the league won something: champions and cup winners of four seasons.
    ASSERT_FALSE(w.Zeilen().empty());
    // Neighbours are compared, and equal totals are allowed.
    for (std::size_t i = 1; i < w.Zeilen().size(); ++i) EXPECT_GE(w.Zeilen()[i - 1].Gesamt, w.Zeilen()[i].Gesamt);
    // The grid indents the name by eight blanks, while Zeilen holds it bare.
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("        ") + w.Zeilen()[0].Name);

    w.findChild<QRadioButton*>(QStringLiteral("Ordnung0Radio"))->click();  // "Mannschaft"
    for (std::size_t i = 1; i < w.Zeilen().size(); ++i) {
        EXPECT_LE(w.Zeilen()[i - 1].Name.toUpper(), w.Zeilen()[i].Name.toUpper());
    }
    // Grid row 2 is Zeilen()[1], as row 0 is the heading. The sorting was changed just before, so
    // the call must follow the new order.
    grid->SetRow(2);
    w.findChild<QPushButton*>(QStringLiteral("ErfolgeButton"))->click();
    ASSERT_EQ(ueberblick.aufrufe.size(), 1u);
    EXPECT_EQ(ueberblick.aufrufe[0].Verein, w.Zeilen()[1].Name);

    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("titel.txt"));
    // Answers the question for a file name that the output to a file asks.
    dialoge.dateiNamen = {ziel};
    // Has to be ready before the print button is clicked, because the click opens a modal dialog
    // and returns after it closes.
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Drucken der Vereins Erfolge"));
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(ziel);
    EXPECT_TRUE(text.startsWith(liga.ligaName.c_str()));
    // The file names the order chosen last, by club name, and not the one the window started with.
    EXPECT_TRUE(text.contains("\r\nSortiert nach Mannschaftsnamen."));
    EXPECT_TRUE(text.contains("Champons"));
    w.reject();
}

// Builds both printouts from data made by hand, without a league. Each must run over at least two
// pages, since headings and row counts matter where a page breaks.
TEST(VereinserfolgeReportTest, HeaderAndPageNumberOnEveryPageAndEveryRowOnce) {
    ClearMannschaften();
    // The titles carry the club's number while the printout is asked for by name; this record
    // joins the two.
    Mannschaften[1].VereinsNummer = 1;
    Mannschaften[1].Name = "Alpha";
    TErfolgsQuellen q;
    TChampionEintrag e = TNationaleChampion::LeererEintrag();
    e.Satzart = 'S';
    e.Titelart = 'M';
    e.Verein = 1;
    // A hundred titles, 1900 to 1999, to force a second page. All years begin with 1, which the
    // count below relies on.
    for (int j = 1900; j < 2000; ++j) {
        e.Jahr = QByteArray::number(j).toStdString();
        q.Titel.push_back(e);
    }
    TErfolgsueberblick u;
    u.SammleVereine(q, "2001/02", "");
    u.SammleTitel(q, QStringLiteral("Alpha"));
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueErfolgsueberblickReport(bericht, u, QStringLiteral("Testliga"), QStringLiteral("Alpha"));
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 2);
    int jahre = 0;
    // Pages are numbered from 1, so the last number is included.
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        const QStringList texte = dok.seite(s).texte();
        EXPECT_TRUE(texte.contains(QStringLiteral("Testliga")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Vereinserfolge Alpha")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Nationale Erfolge")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
        // A text of four characters beginning with 1 can only be a year here: "Seite 1" is longer
        // and the names begin with letters.
        for (const QString& t : texte) jahre += t.size() == 4 && t.startsWith(u'1') ? 1 : 0;
    }
    // A row lost at a page break or printed twice would change the sum.
    EXPECT_EQ(jahre, 100);

    std::vector<TVereinsTitel> zeilen(70);
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        zeilen[i].Name = QStringLiteral("Verein %1").arg(i + 1);
        // Total and cup wins run 0, 1, 2 and start again, so the two agree in each row and some
        // clubs have no title.
        zeilen[i].Gesamt = static_cast<int>(i % 3);
        zeilen[i].Anzahl[TitelPokal] = static_cast<int>(i % 3);
    }
    // Both forms of the printout have to keep the same headings and rows.
    for (const bool frauen : {false, true}) {
        report::Report rang(QPageLayout::Landscape, report::Einheit::ZehntelMm);
        BaueErfolgsstatistikReport(rang, zeilen, QStringLiteral("Testliga"), TitelordnungText(NachAnzahlTitel), frauen);
        const report::ReportDokument d = rang.erstelle();
        ASSERT_GE(d.seitenAnzahl(), 2);
        int vereine = 0;
        for (int s = 1; s <= d.seitenAnzahl(); ++s) {
            const QStringList texte = d.seite(s).texte();
            EXPECT_TRUE(texte.contains(QStringLiteral("Vereins Erfolgsstatistik")));
            EXPECT_TRUE(texte.contains(TitelordnungText(NachAnzahlTitel)));
            EXPECT_TRUE(texte.contains(QStringLiteral("Internationale Erfolge")));
            EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
            // The blank after "Verein" matters: the heading "Vereins Erfolgsstatistik" has an s
            // there and is not counted.
            for (const QString& t : texte) vereine += t.startsWith(QStringLiteral("Verein ")) ? 1 : 0;
        }
        EXPECT_EQ(vereine, 70);
    }
    // Mannschaften is global, so the club made here must not reach the next test.
    ClearMannschaften();
}

}  // namespace
