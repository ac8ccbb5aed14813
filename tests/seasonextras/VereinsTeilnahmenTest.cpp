// One club's European participations: collected over the seasons across a name change, the grid
// rows, the text export against golden files written from the page rules, and the printout's
// recorded document.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/InternationaleWettbewerbeVereinForm.h"
#include "seasonextras/VereinsTeilnahmen.h"
#include "../shell/AusgabeDialogAttrappe.h"
#include "../shell/Klicken.h"
#include "shell/SelectDrucken1Form.h"
#include "support/Druckfang.h"
#include "support/Golden.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "support/Vorschaudruck.h"

namespace {

// Fills in the extension 001 as the club's league; a test that needs a foreign club overwrites it
// afterwards. The win is stored as the number 1 or 0.
TWettbewerbsAnzeige teilnahme(std::uint16_t verein, const char* wettbewerb, const char* runde, bool gewonnen = false) {
    return {verein, QStringLiteral("001"), QString::fromLatin1(wettbewerb), QString::fromLatin1(runde),
            static_cast<std::uint8_t>(gewonnen ? 1 : 0)};
}

// Creates a small league of three seasons in which one club changes its name and number. SetUp
// leaves the season closed: each test first writes its participations with speichere and then
// opens the last season itself.
class VereinsTeilnahmenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 9, .details = false,
                                              .namensaenderung = 2});
        // A new number of 0 would mean that no name change was generated, and the tests that
        // follow the club across it would prove nothing.
        ASSERT_NE(liga.namensaenderung.neu, 0);
    }
    // Runs before the members are destroyed, so the season is closed while its temporary folder
    // still exists.
    void TearDown() override { SchliesseSaison(); }

    // Opens a store of its own for the given season, so it can write to seasons that are not open.
    // A failed ASSERT leaves only this helper, not the calling test.
    void speichere(const std::string& saison, const std::vector<TWettbewerbsAnzeige>& teilnahmen) const {
        TUEFA_Wettbewerb store(saison, liga.ligaExt, liga.datenPfad);
        for (const TWettbewerbsAnzeige& t : teilnahmen) ASSERT_TRUE(store.Hinzufuegen(t));
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(VereinsTeilnahmenTest, CollectsEverySeasonUnderTheNumberTheClubHadThen) {
    const std::uint16_t alt = liga.namensaenderung.alt;
    const std::uint16_t neu = liga.namensaenderung.neu;
    const std::uint16_t anderer = liga.vereine[1];
    speichere(liga.saisons[0], {teilnahme(alt, "UEFA Champions League", "Viertelfinale"),
                                teilnahme(anderer, "UEFA Pokal", "Achtelfinale"),
                                teilnahme(alt, "UEFA Pokal", "Finale", true)});
    // From the rename on, the old number no longer stands for this club, so the second entry here
    // must not be collected.
    speichere(liga.saisons[2], {teilnahme(neu, "UEFA Pokal", "Halbfinale"), teilnahme(alt, "UEFA Pokal", "Finale")});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));

    // Asked with the new number only; the old number for the first season has to be found through
    // the name change. Two hits from the first season and one from the third make three, and the
    // middle season has no entries.
    const std::vector<TVereinsTeilnahme> t = SammleVereinsTeilnahmen(neu);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Saison, QString::fromStdString(liga.saisons[0]));
    EXPECT_EQ(t[0].Teilnahme.Verein, alt);
    EXPECT_EQ(t[2].Saison, QString::fromStdString(liga.saisons[2]));
    EXPECT_EQ(t[2].Teilnahme.Runde, QStringLiteral("Halbfinale"));
    EXPECT_EQ(t[2].Teilnahme.Verein, neu) << "the old number in the newer season is another club's record";

    const std::vector<QStringList> zeilen = VereinsTeilnahmenZeilen(t);
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0][0], QString::fromStdString(liga.saisons[0]));
    EXPECT_EQ(zeilen[1][0], QString()) << "the season once per season";
    EXPECT_EQ(zeilen[2][0], QString::fromStdString(liga.saisons[2]));
    EXPECT_EQ(zeilen[0][2], QStringLiteral("Viertelfinale"));
    // The entry was stored with the round "Finale", but a won competition shows the indented
    // "Sieger" in its place.
    EXPECT_EQ(zeilen[1][2], QStringLiteral("      Sieger"));
    // A club without participations gives an empty list, which is what the window turns into its
    // message.
    EXPECT_TRUE(SammleVereinsTeilnahmen(liga.vereine[2]).empty());
}

// A participation of a club of another league (stored with that league's extension) is not the
// participation of the club that has the same number in this league.
TEST_F(VereinsTeilnahmenTest, AClubOfAnotherLeagueWithTheSameNumberIsNotThisClub) {
    const std::uint16_t verein = liga.vereine[2];
    TWettbewerbsAnzeige fremd = teilnahme(verein, "UEFA Pokal", "Achtelfinale");
    // The extension is the only thing that tells the two clubs apart: both entries have the same
    // number and lie in the same season.
    fremd.VereinsLigaExt = QStringLiteral("002");
    speichere(liga.saisons[1], {fremd, teilnahme(verein, "UEFA Champions League", "Viertelfinale")});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const std::vector<TVereinsTeilnahme> t = SammleVereinsTeilnahmen(verein);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Teilnahme.Wettbewerb, QStringLiteral("UEFA Champions League"));
}

TEST_F(VereinsTeilnahmenTest, WindowShowsTheRowsOrTheMessageForAClubWithout) {
    const std::uint16_t neu = liga.namensaenderung.neu;
    speichere(liga.saisons[0], {teilnahme(liga.namensaenderung.alt, "UEFA Pokal", "Finale", true)});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    TInternationaleWettbewerbeVerein fenster;
    fenster.show();
    auto* vereine = finde<QComboBox>(fenster, "ComboBox1");
    auto* grid = finde<TMyStringGrid>(fenster, "MyStringGrid1");
    // setCurrentIndex does not emit activated, which Qt sends only when the user picks an entry.
    // The helper therefore emits it by hand to act like a real choice.
    const auto waehle = [&](const QString& name) {
        const int index = vereine->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        vereine->setCurrentIndex(index);
        emit vereine->activated(index);
        QApplication::processEvents();
    };
    // A renamed club is listed under its chain of names, an unchanged one, as further down, under
    // its plain name.
    waehle(VereinsNamenskette(neu));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_FALSE(finde<QLabel>(fenster, "LabelMsg")->isVisible());
    EXPECT_TRUE(finde<QPushButton>(fenster, "DruckenButton")->isEnabled());
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("      Sieger"));
    EXPECT_EQ(fenster.HoleZeile(1).Saison, QString::fromStdString(liga.saisons[0]));
    // Row 0 is the heading and row 1 the only participation. A row past the end gives a blank
    // entry.
    EXPECT_EQ(fenster.HoleZeile(2).Saison, QString());

    // Switching from a club with rows to one without shows that the grid is hidden again and
    // printing is locked.
    waehle(VereinsName(liga.vereine[2]));
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(finde<QLabel>(fenster, "LabelMsg")->isVisible());
    EXPECT_FALSE(finde<QPushButton>(fenster, "DruckenButton")->isEnabled());
}

// The club's participations print through the print preview.
TEST_F(VereinsTeilnahmenTest, TheWindowPrintsThroughThePreview) {
    speichere(liga.saisons[0], {teilnahme(liga.namensaenderung.alt, "UEFA Pokal", "Finale", true)});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    TInternationaleWettbewerbeVerein fenster;
    fenster.show();
    auto* vereine = finde<QComboBox>(fenster, "ComboBox1");
    const int index = vereine->findText(VereinsNamenskette(liga.namensaenderung.neu));
    ASSERT_GE(index, 0);
    vereine->setCurrentIndex(index);
    emit vereine->activated(index);
    QApplication::processEvents();

    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    const Druckfang fang;
    {
        // Both helpers must exist before the button is clicked, because the click returns only
        // after the output choice and the preview are done. The inner block ends them before the
        // captured document is examined.
        ModalHelfer<TSelectDrucken1> ausgabe(
            [](TSelectDrucken1* d) { d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
        const Vorschaudruck vorschau;
        finde<QPushButton>(fenster, "DruckenButton")->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
        // Shows that the printout went through the preview and not directly to the printer.
        EXPECT_EQ(vorschau.treffer(), 1);
    }
    ASSERT_EQ(fang.gedruckt.size(), 1u);
    EXPECT_TRUE(fang.gedruckt[0].seite(1).texte().join(u' ').contains(QStringLiteral("Sieger")));
}

// Makes 50 rows, three per season: k / 3 runs from 0 to 16, which gives the 17 seasons 1980/81 to
// 1996/97, the last with only two rows. No row is marked as won. Both the golden file and the
// report test depend on these numbers.
std::vector<TVereinsTeilnahme> seitenwechselZeilen() {
    // The empty round comes up in every fifth row, so the missing value is covered as well.
    const char* const runden[] = {"Gruppenphase", "Achtelfinale", "Viertelfinale", "Halbfinale", ""};
    std::vector<TVereinsTeilnahme> zeilen;
    for (int k = 0; k < 50; ++k) {
        const int jahr = 1980 + k / 3;
        const QString saison = QStringLiteral("%1/%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QLatin1Char('0'));
        // The competition changes from 1992/93 on, that is from k = 36; from there even and odd
        // rows alternate between two competitions.
        const char* wettbewerb = jahr > 1991 ? (k % 2 == 0 ? "UEFA Champions League" : "UEFA Pokal")
                                             : "Europapokal der Landesmeister";
        zeilen.push_back({saison, teilnahme(1, wettbewerb, runden[k % 5])});
    }
    return zeilen;
}

TEST(VereinsTeilnahmenExport, MatchesTheGoldenFiles) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The golden name also serves as the name of the temporary file. The 50 rows of the first case
    // are one more than the first page holds, so its file contains a page break.
    struct Fall {
        const char* golden;
        std::vector<TVereinsTeilnahme> zeilen;
        QString titel;
    };
    const Fall faelle[] = {
        {"vereinsteilnahmen_seitenwechsel", seitenwechselZeilen(), QStringLiteral("FC Muster (SV Alt)")},
        {"vereinsteilnahmen_sieger",
         {{QStringLiteral("2001/02"), teilnahme(1, "UEFA Champions League", "Viertelfinale")},
          {QStringLiteral("2001/02"), teilnahme(1, "UEFA Pokal", "Finale", true)},
          {QStringLiteral("2003/04"), teilnahme(1, "UEFA Champions League", "")}},
         QStringLiteral("FC Muster")},
    };
    for (const Fall& f : faelle) {
        const QString datei = tmp.filePath(QString::fromLatin1(f.golden));
        // The export fills the global AusgabeZeilen and returns the index of its last line, which
        // tells the writer how far to go.
        SchreibeTextDatei(datei, VereinsTeilnahmenExport(f.zeilen, f.titel));
        // The lines are shared by all exports, so they are released before the next case fills
        // them.
        AusgabeZeilen.freigeben();
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/%1.txt").arg(QString::fromLatin1(f.golden)),
                      leseDateiBytes(datei));
    }
}

TEST(VereinsTeilnahmenExport, ManyRowsArePagedWithoutOverflow) {
    std::vector<TVereinsTeilnahme> zeilen;
    // 49 rows on the first page and five pages of 50 make 299, so the 300th row alone forces a
    // seventh page.
    for (int i = 0; i < 300; ++i) zeilen.push_back({QStringLiteral("2001/02"), teilnahme(1, "UEFA Pokal", "Finale")});
    const int n = VereinsTeilnahmenExport(zeilen, QStringLiteral("FC Muster"));
    // 49 rows on the first page, 50 on each further one: six full pages and one of 1 row.
    EXPECT_EQ(n, 7 * 61 - 1);
    // A page takes 61 lines, and the last one is filled up even for a single row. The final line
    // is therefore number 426 and holds the page number.
    EXPECT_EQ(AusgabeZeilen[n].text().trimmed(), QStringLiteral("Seite 7"));
    AusgabeZeilen.freigeben();
}

TEST(VereinsTeilnahmenReport, EveryPageHasItsHeaderAndNumberAndTheSeasonOncePerSeason) {
    const std::vector<TVereinsTeilnahme> zeilen = seitenwechselZeilen();
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueVereinsTeilnahmenReport(bericht, zeilen, QStringLiteral("Testliga"), QStringLiteral("FC Muster"));
    const report::ReportDokument dok = bericht.erstelle();
    // With a single page the loop would say nothing about repeated headers, so the test stops
    // here.
    ASSERT_GE(dok.seitenAnzahl(), 2);
    int saisons = 0;
    int sieger = 0;
    // Report pages count from 1, like the page number printed on them.
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        const QStringList texte = dok.seite(s).texte();
        EXPECT_TRUE(texte.contains(QStringLiteral("Testliga"))) << s;
        EXPECT_TRUE(texte.contains(QStringLiteral("UEFA Wettbewerb teilnahme von FC Muster"))) << s;
        EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s))) << s;
        for (const QString& t : texte) {
            // Recognises a season by its shape, seven characters with a slash at index 4, as in
            // 1980/81.
            if (t.size() == 7 && t[4] == u'/') ++saisons;
            if (t == QStringLiteral("Sieger")) ++sieger;
        }
    }
    // A season printed again after a page break would push the count above 17.
    EXPECT_EQ(saisons, 17) << "50 rows over 17 seasons, each season shown once";
    EXPECT_EQ(sieger, 0);
}

}  // namespace
