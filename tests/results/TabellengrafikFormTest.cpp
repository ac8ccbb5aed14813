// The chart windows on a generated league: the table-position chart and the comparison chart
// render their series, axis labels and titles, toggle their colours on a double click and print
// one landscape page holding the chart; the selection refuses missing and duplicate choices,
// offers only the seasons the club played, and leaves the open season as it was.

#include <QAbstractButton>
#include <QApplication>
#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineSeries>
#include <QPrinter>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TTabellenSaetze.h"
#include "core/VereinsLookups.h"
#include "platform/ReportAusgabe.h"
#include "platform/GrafikAnsicht.h"
#include "results/SaisonTabellenVergleichAuswahlForm.h"
#include "results/SaisonTabellenVergleichGrafikForm.h"
#include "results/Standardtabelle.h"
#include "results/TabellengrafikForm.h"
#include "results/TabellengrafikReports.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "support/Vorschaudruck.h"

namespace {

// Finds a series by its object name, not its visible title. A missing name gives nullptr, which
// passes through the callers' qobject_cast unchanged and is caught by their assertions.
QAbstractSeries* reihe(QChart* chart, const QString& name) {
    for (QAbstractSeries* s : chart->series()) {
        if (s->objectName() == name) return s;
    }
    return nullptr;
}

// Without a vertical axis, value(0) gives nullptr and the result is an empty list instead of a
// crash. The labels come in ascending order of the axis, so the first is the lowest one.
QStringList linkeAchse(QChart* chart) {
    auto* achse = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
    return achse ? achse->categoriesLabels() : QStringList();
}

// The place of the club in the season's final standard table (shared ranks as shown).
int endPlatz(std::uint16_t verein) {
    // Takes no season, but works on the one that is open, so the result holds only for clubs of
    // that season.
    const std::vector<TTabellenZeile> t = Standardtabelle();
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].VereinsNummer != verein) continue;
        // A row with EigenerRang 0 shares the rank of the row above, so the search climbs to the
        // row that shows the number. If rows 3 and 4 both have 0, the club in row 4 is placed 2nd.
        std::size_t p = i;
        while (p > 1 && t[p].EigenerRang == 0) --p;
        return static_cast<int>(p);
    }
    // A club that is not in the table gets 0. In the checks below that would demand a height of 7,
    // above the six places of the chart.
    return 0;
}

// Puts two leagues into one temporary directory and opens the newest season of the first. The
// windows under test work on the global season data, so tests that compute other seasons compare
// the globals with a copy taken beforehand.
class GrafikFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // directory or its open season.
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 5, .details = false});
        // The second league has eight clubs instead of six and starts in 2003, after the first
        // league's seasons. Its files carry the extension 002, while stammExt names 001, the
        // extension of the first league.
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 8, .seed = 6, .ersteSaison = 2003,
                                                .ligaName = "Zweite", .ligaExt = "002", .details = false,
                                                .stammExt = "001"});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void TearDown() override {
        // The printer is shared by the whole process; without the reset, later output would still
        // go to a file in the directory that is about to vanish.
        report::aktuellerDrucker().setOutputFileName(QString());
        SchliesseSaison();
    }

    // Deletes its files when the fixture is destroyed, which happens after TearDown has closed the
    // season.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Daten zweite;
};

TEST_F(GrafikFensterTest, TableChartRendersTogglesAndPrints) {
    const std::uint16_t verein = liga.vereine[2];
    TTabellengrafik w;
    w.VereinsNummer = verein;
    w.VereinsNameVorgabe = VereinsName(verein);
    w.show();
    // Lets the pending show and layout events run before the labels and the chart are examined.
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelGrafikTitel"))->text(),
              QStringLiteral("Saisonverlauf für ") + VereinsName(verein));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Testliga Saison 2002/03"));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("LegendePanel"))->isVisible());

    QChart* chart = w.Grafik()->chart();
    auto* area = qobject_cast<QAreaSeries*>(reihe(chart, QStringLiteral("Series1")));
    auto* balken = qobject_cast<QStackedBarSeries*>(reihe(chart, QStringLiteral("Series2")));
    ASSERT_TRUE(area && balken);
    // Both series exist in the chart, but the window shows only the area and keeps the bars
    // hidden.
    EXPECT_TRUE(area->isVisible());
    EXPECT_FALSE(balken->isVisible());
    // Each club meets the five others twice, which makes 2 * 5 = 10 matchdays and as many points.
    EXPECT_EQ(area->upperSeries()->count(), 10) << "six clubs, ten matchdays played";
    // Places are drawn as heights so that a better place lies higher: with six clubs, place 1 has
    // the height 6 - 1 + 1 = 6 and place 6 the height 1.
    EXPECT_EQ(area->upperSeries()->points().back().y(), 6 - endPlatz(verein) + 1);
    EXPECT_EQ(linkeAchse(chart), (QStringList{"6", "5", "4", "3", "2", "1"})) << "position 1 at the top";
    auto* unten = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(unten);
    EXPECT_EQ(unten->categoriesLabels().front(), QStringLiteral("1."));
    EXPECT_EQ(unten->count(), 10);
    EXPECT_FALSE(w.Grafik()->grab().isNull());

    EXPECT_TRUE(w.Grafik()->Silber());
    EXPECT_EQ(chart->backgroundBrush().color(), QColor(192, 192, 192));
    // The click goes to the viewport, because a graphics view receives its mouse events there and
    // not on its own frame. Silver is the starting state, so the first double click turns it white
    // and the second brings silver back.
    QTest::mouseDClick(w.Grafik()->viewport(), Qt::LeftButton);
    EXPECT_FALSE(w.Grafik()->Silber());
    EXPECT_EQ(chart->backgroundBrush().color(), QColor(Qt::white));
    QTest::mouseDClick(w.Grafik()->viewport(), Qt::LeftButton);
    EXPECT_TRUE(w.Grafik()->Silber());

    report::Report bericht(QPageLayout::Landscape);
    // Builds the report straight from the window's data, so the page can be examined without a
    // printer or a dialog.
    BaueTabellenGrafikReport(bericht, w.Daten());
    const report::ReportDokument dok = bericht.erstelle();
    // Fatal, since the checks that follow access page 1.
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    EXPECT_EQ(dok.ausrichtung(), QPageLayout::Landscape);
    EXPECT_EQ(dok.seite(1).anzahlGrafiken(), 1);
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Testliga Saison 2002/03")));
    EXPECT_TRUE(dok.seite(1).enthaelt(w.Daten().Titel));

    AusgabeDialogAttrappe dialoge;
    // The answer has to be queued before the button is clicked, because the click runs the whole
    // print path before it returns.
    dialoge.druckWahlen.push_back({true, 1, false, 0, 0});
    const QString pdf = tmp.filePath(QStringLiteral("grafik.pdf"));
    // The button prints through the shared printer, so format and file name are set on that one
    // and the result can be checked as a file.
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    // Has to exist before the click in order to count it. Together the checks below expect one
    // dialog, one hit and a file with content.
    const Vorschaudruck vorschau;
    QTest::mouseClick(w.findChild<QAbstractButton*>(QStringLiteral("DruckenButton")), Qt::LeftButton);
    EXPECT_EQ(dialoge.vorgaben.size(), 1u);
    EXPECT_EQ(vorschau.treffer(), 1);
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(GrafikFensterTest, ClubComparisonFromTheSelection) {
    MeldungsRecorder meldungen;
    TSaisonTabellenVergleichAuswahl auswahl;
    std::vector<std::uint16_t> gezeigt;
    TabellenVergleichDaten daten;
    int bilder = 0;
    // Takes the place where the selection hands over its finished window, so the window can be
    // examined inside the callback. What is needed afterwards is copied out to the surrounding
    // variables.
    auswahl.ZeigeGrafik = [&](TSaisonTabellenVergleichGrafik& g) {
        g.show();
        QApplication::processEvents();
        // Only the first Anzahl entries of Vereine are in use.
        gezeigt.assign(g.Vereine.begin(), g.Vereine.begin() + g.Anzahl);
        daten = g.Daten();
        QChart* chart = g.Grafik()->chart();
        for (int k = 1; k <= 4; ++k) {
            auto* linie = qobject_cast<QLineSeries*>(reihe(chart, QStringLiteral("Series") + QString::number(k)));
            // A fatal assertion leaves only this callback, not the test. The counter at its end
            // then stays at 0, and the check after the click stops the test.
            ASSERT_TRUE(linie);
            // Four line series are present whatever the selection; those beyond the two chosen
            // clubs are hidden.
            EXPECT_EQ(linie->isVisible(), k <= 2) << k;
        }
        EXPECT_EQ(qobject_cast<QLineSeries*>(reihe(chart, QStringLiteral("Series1")))->pen().color(), QColor(0, 128, 128));
        EXPECT_EQ(qobject_cast<QLineSeries*>(reihe(chart, QStringLiteral("Series2")))->pen().color(), QColor(0, 255, 255));
        // Two clubs take the middle crest positions 2 and 3, so position 1 stays empty. The
        // positions do not follow the numbers of the combo boxes, which are 2 and 4 here.
        EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("WappenText2"))->text(), VereinsName(liga.vereine[1]))
            << "club 1 at the second crest position";
        EXPECT_EQ(g.findChild<QLabel*>(QStringLiteral("WappenText3"))->text(), VereinsName(liga.vereine[4]));
        EXPECT_TRUE(g.findChild<QLabel*>(QStringLiteral("WappenText1"))->text().isEmpty());
        EXPECT_EQ(linkeAchse(chart).size(), 6);
        EXPECT_FALSE(g.Grafik()->grab().isNull());
        ++bilder;
    };
    auswahl.show();
    auto* seiten = auswahl.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    seiten->setCurrentIndex(1);
    auto* grafik = auswahl.findChild<QAbstractButton*>(QStringLiteral("GrafikButton"));
    // Nothing has been chosen yet; the button becomes available once a choice is activated.
    EXPECT_FALSE(grafik->isEnabled());

    auto* box2 = auswahl.findChild<QComboBox*>(QStringLiteral("MaComboBoxM2"));
    auto* box4 = auswahl.findChild<QComboBox*>(QStringLiteral("MaComboBoxM4"));
    box2->setCurrentText(VereinsName(liga.vereine[1]));
    // Qt emits activated only for a choice made by the user, not for setCurrentText, so the test
    // has to emit it for the window to react.
    emit box2->activated(box2->currentIndex());
    EXPECT_TRUE(grafik->isEnabled());
    // Needs no activated signal: the button is already enabled, and the click reads the current
    // contents of the boxes.
    box4->setCurrentText(VereinsName(liga.vereine[1]));
    QTest::mouseClick(grafik, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Mannschaften wurden doppelt ausgewählt !"));
    // The refusal comes before the chart window is handed over, so the callback has not run.
    EXPECT_EQ(bilder, 0);

    box4->setCurrentText(VereinsName(liga.vereine[4]));
    QTest::mouseClick(grafik, Qt::LeftButton);
    ASSERT_EQ(bilder, 1);
    // The clubs come in the order of the boxes and the empty boxes between them are closed up:
    // boxes 2 and 4 become entries 0 and 1.
    EXPECT_EQ(gezeigt, (std::vector<std::uint16_t>{liga.vereine[1], liga.vereine[4]}));
    EXPECT_EQ(daten.Titel, QStringLiteral("Mannschaftsvergleichsgrafik"));
    // The last value is the height of the final place, so a club in third place ends at 6 - 3 + 1
    // = 4.
    EXPECT_EQ(daten.Kurven[0].Werte.back(), 6 - endPlatz(liga.vereine[1]) + 1);
    EXPECT_EQ(daten.Kurven[1].Werte.back(), 6 - endPlatz(liga.vereine[4]) + 1);

    // Entry 0 stands for no club. The button stays enabled after both boxes are emptied, so the
    // empty selection is refused by the message on the click.
    box2->setCurrentIndex(0);
    box4->setCurrentIndex(0);
    QTest::mouseClick(grafik, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie eine oder mehrere Mannschaften aus !"));
}

TEST_F(GrafikFensterTest, SeasonComparisonOverSeasonsOfDifferentSizes) {
    // Copies of the open season and its matchdays, compared byte by byte later on, because the
    // comparison has to work through other seasons.
    const TSaisonDaten vorher = SaisonDaten;
    const auto spieltageVorher = Spieltage;
    const std::uint16_t verein = liga.vereine[0];

    MeldungsRecorder meldungen;
    TSaisonTabellenVergleichAuswahl auswahl;
    TabellenVergleichDaten daten;
    auswahl.ZeigeGrafik = [&](TSaisonTabellenVergleichGrafik& g) {
        // The window is not shown here, so the test starts the calculation itself before it reads
        // the data.
        g.Berechne();
        daten = g.Daten();
        report::Report bericht(QPageLayout::Landscape);
        BaueTabellenVergleichsGrafikReport(bericht, daten);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        EXPECT_EQ(dok.seite(1).anzahlGrafiken(), 1);
        EXPECT_TRUE(dok.seite(1).enthaelt(daten.Titel));
        EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Testliga")));
    };
    auswahl.show();
    auto* club = auswahl.findChild<QComboBox*>(QStringLiteral("MaComboBoxS"));
    // The first entry is no club, and activating it brings the message instead of a list of
    // seasons.
    club->setCurrentIndex(0);
    emit club->activated(0);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Sie müssen einen Mannschaft auswählen."));

    club->setCurrentText(VereinsName(verein));
    emit club->activated(club->currentIndex());
    auto* s1 = auswahl.findChild<QComboBox*>(QStringLiteral("SaisonComboBox1"));
    auto* s2 = auswahl.findChild<QComboBox*>(QStringLiteral("SaisonComboBox2"));
    QStringList angeboten;
    // Collects the whole list, including the blank entry at the top that stands for no season.
    for (int i = 0; i < s1->count(); ++i) angeboten << s1->itemText(i);
    EXPECT_EQ(angeboten, (QStringList{"   ", "2002/03", "2001/02"})) << "the newest first, only the club's seasons";
    EXPECT_EQ(SaisonDaten.Saison, vorher.Saison);
    EXPECT_EQ(std::memcmp(&SaisonDaten, &vorher, sizeof vorher), 0) << "marking leaves the open season as it was";

    auto* grafik = auswahl.findChild<QAbstractButton*>(QStringLiteral("GrafikButton"));
    QTest::mouseClick(grafik, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie eine Saisons aus !"));
    s1->setCurrentText(QStringLiteral("2001/02"));
    // The same season in both boxes is refused, just as a club chosen twice is.
    s2->setCurrentText(QStringLiteral("2001/02"));
    QTest::mouseClick(grafik, Qt::LeftButton);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurden Saisons doppelt ausgewählt !"));
    s2->setCurrentText(QStringLiteral("2002/03"));
    QTest::mouseClick(grafik, Qt::LeftButton);
    EXPECT_EQ(daten.Anzahl, 2);
    // The curves follow the order of the boxes, not the newest-first order of the list.
    EXPECT_EQ(daten.Kurven[0].Legende, QStringLiteral("Saison 2001/02"));
    EXPECT_EQ(daten.Kurven[1].Legende, QStringLiteral("Saison 2002/03"));
    EXPECT_EQ(daten.Titel, QStringLiteral("Saisonvergleich des ") + VereinsName(verein));
    // Only the second curve can be checked against endPlatz, because 2002/03 is the open season
    // again and the table is computed from that one.
    EXPECT_EQ(daten.Kurven[1].Werte.back(), 6 - endPlatz(verein) + 1);
    EXPECT_EQ(std::memcmp(&SaisonDaten, &vorher, sizeof vorher), 0) << "the context is given back";
    EXPECT_EQ(std::memcmp(&Spieltage, &spieltageVorher, sizeof Spieltage), 0);
    EXPECT_EQ(LigaControl.Saison, std::string_view("2002/03"));

    // Seasons of 6 and 8 clubs: the axis runs to 8 and the smaller season's curve stays above 2.
    TLigaSaisonList liste(LigaControl);
    // The pattern matches the season files of both leagues, such as 2001-02C.001, so the loop
    // picks one season from each: 2001/02 with six clubs and 2003/04 with eight.
    liste.Suchen(QStringLiteral("*C."));
    std::vector<TLigaSaisonEintrag> saisons;
    for (int i = 1; i <= liste.AnzahlSaisons(); ++i) {
        const TLigaSaisonEintrag e = liste.Eintrag(i);
        if (e.Saison == std::string_view("2001/02") || e.Saison == std::string_view("2003/04")) saisons.push_back(e);
    }
    ASSERT_EQ(saisons.size(), 2u);
    {
        // The calculation is called directly here and not through the window, so the test sets up
        // the guard itself and ends it once the values are checked.
        KontextWache wache;
        const TabellenVergleichDaten d = BerechneSaisonvergleich(verein, VereinsName(verein), saisons, {});
        // The larger season sets both axes: eight places, and 2 * 7 = 14 matchdays.
        EXPECT_EQ(d.Plaetze, 8);
        EXPECT_EQ(d.Labels.size(), 14) << "the larger season's matchdays";
        // Heights count from the larger table, 8 - place + 1. The six-club season therefore runs
        // from 8 for first place down to 3 for sixth. The check relies on the list giving 2001/02
        // first, and its curve keeps its own ten matchdays.
        for (const int w : d.Kurven[0].Werte) {
            EXPECT_GE(w, 3);
            EXPECT_LE(w, 8);
        }
        EXPECT_EQ(d.Kurven[0].Werte.size(), 10u);
        wache.beende();
    }
}

TEST_F(GrafikFensterTest, AClubThatTookBackItsNameIsOfferedForTheSeasonComparison) {
    // The first club was renamed and then took its name back: its record and the record of the
    // name in between name each other as predecessor and successor.
    const std::uint16_t verein = liga.vereine[0];
    std::uint16_t hoechste = 0;
    // One above the highest number in use cannot collide with an existing club.
    for (const TMannschaft& m : Mannschaften) hoechste = std::max(hoechste, m.VereinsNummer);
    TMannschaft* frei = nullptr;
    for (TMannschaft& m : Mannschaften) {
        // A record without a name counts as free; it is zeroed before use so that nothing left in
        // it carries over.
        if (m.Name.empty()) {
            frei = &m;
            break;
        }
    }
    ASSERT_NE(frei, nullptr);
    nullen(*frei);
    frei->VereinsNummer = static_cast<std::uint16_t>(hoechste + 1);
    frei->Name.set("FC Zwischenname");
    // Both links lead back to the first club, and its own links lead here. Following either link
    // therefore goes round in a circle, and the search for the club's seasons must still come to
    // an end.
    frei->Vorgaenger = verein;
    frei->Nachfolger = verein;
    frei->NamensaenderungSaison.set("2002/03");
    TMannschaft& zurueck = Mannschaften[VereinsIndex(verein)];
    zurueck.Vorgaenger = frei->VereinsNummer;
    zurueck.Nachfolger = frei->VereinsNummer;
    zurueck.NamensaenderungSaison.set("2002/03");
    zurueck.NameZurueck = 1;

    MeldungsRecorder meldungen;
    // Created only after both records are changed, so that its club list is built from them.
    TSaisonTabellenVergleichAuswahl auswahl;
    auswahl.show();
    auto* club = auswahl.findChild<QComboBox*>(QStringLiteral("MaComboBoxS"));
    int eintrag = -1;
    for (int i = 0; i < club->count(); ++i) {
        // Compares through NameVorKlammer because the entry's text need not equal the bare club
        // name; looking for the full text could miss it.
        if (NameVorKlammer(club->itemText(i)) == VereinsName(verein)) eintrag = i;
    }
    ASSERT_GE(eintrag, 0) << "the club is in the list under its name";
    club->setCurrentIndex(eintrag);
    emit club->activated(eintrag);
    auto* s1 = auswahl.findChild<QComboBox*>(QStringLiteral("SaisonComboBox1"));
    // Both seasons must be offered despite the circular links, and without any message.
    EXPECT_GE(s1->findText(QStringLiteral("2002/03")), 0);
    EXPECT_GE(s1->findText(QStringLiteral("2001/02")), 0);
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

TEST_F(GrafikFensterTest, AnUnreadableSeasonIsNamedAndTheOpenSeasonGivenBack) {
    const TSaisonDaten vorher = SaisonDaten;
    MeldungsRecorder meldungen;
    TSaisonTabellenVergleichAuswahl auswahl;
    int gezeigt = 0;
    auswahl.ZeigeGrafik = [&](TSaisonTabellenVergleichGrafik& g) {
        // Runs the calculation that has to read the damaged season; the counter shows that it
        // returned.
        g.Berechne();
        ++gezeigt;
    };
    auswahl.show();
    auto* club = auswahl.findChild<QComboBox*>(QStringLiteral("MaComboBoxS"));
    club->setCurrentText(VereinsName(liga.vereine[0]));
    // Has to come before the file is damaged, so that the older season is already on offer and can
    // still be selected.
    emit club->activated(club->currentIndex());
    // The older season's record is cut short after the club was chosen.
    schreibeDateiBytes(liga.datenPfad + QStringLiteral("2001-02C.001"), QByteArray(50, '\0'));
    auswahl.findChild<QComboBox*>(QStringLiteral("SaisonComboBox1"))->setCurrentText(QStringLiteral("2001/02"));
    QTest::mouseClick(auswahl.findChild<QAbstractButton*>(QStringLiteral("GrafikButton")), Qt::LeftButton);
    // The selection itself does not refuse the season: the chart is still handed over once, and
    // the failure is reported as a single error message.
    EXPECT_EQ(gezeigt, 1);
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_EQ(meldungen.meldungen()[0].art, meldung::Art::Fehler);
    // The failed read must not leave parts of the other season in the globals, so data and season
    // name are compared with the state before.
    EXPECT_EQ(std::memcmp(&SaisonDaten, &vorher, sizeof vorher), 0) << "the open season is given back";
    EXPECT_EQ(LigaControl.Saison, std::string_view("2002/03"));
}

}  // namespace
