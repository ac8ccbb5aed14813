// The referee appearances of a club and a club's matches under one referee, on a directory of
// several leagues: a family with a linked women's league whose seasons come last, a second
// family of men, a women's league of its own, a renamed club and one referee in two referee
// files; counts recomputed from the detail bytes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <tuple>

#include "core/LigaBackup.h"
#include "core/LigaDat.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/Programmpfade.h"
#include "core/Saisondatei.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Report.h"
#include "platform/ReportDokument.h"
#include "referees/SchiedsrichterEinsatzVereinReport.h"
#include "referees/SchiedsrichterGepfiffeneSpiele.h"
#include "referees/SchiedsrichterMannschaftDetailReport.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "referees/SchiedsrichterVereinEinsatz.h"
#include "referees/SchiedsrichterVereinEinsatzForm.h"
#include "referees/SchiriFixtur.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// The referee team and the cards of one match from the file bytes: the index record (12 bytes:
// status at 0, match number at 2, first detail record at 10) and the chain of 54-byte detail
// records (kind at 0, next record at 52).
struct Team {
    bool gefunden = false;
    int schiri = 0;
    int gelb = 0, gelbRot = 0, rot = 0, elfmeter = 0;
};

// A season file that does not exist gives an empty byte array, so the loops in leseTeam run over
// nothing and the match counts as not found instead of the read failing.
QByteArray saisonDatei(const QString& pfad, const std::string& saison, char art, const std::string& ext) {
    const QString datei = pfad + QString::fromStdString(Saisondateiname(saison, art, ext));
    return QFile::exists(datei) ? leseDateiBytes(datei) : QByteArray();
}

// Works in two steps: the index is searched for the record with status 'A' and the match number,
// then the chain of detail records is followed from that record's first link. It reads the bytes
// itself, so the expected figures do not depend on the classes under test. A match that is found
// but has no details comes back with gefunden set and every count at 0.
Team leseTeam(const QString& pfad, const std::string& saison, const std::string& ext, int spielnummer) {
    Team t;
    const QByteArray index = saisonDatei(pfad, saison, 'I', ext);
    const QByteArray details = saisonDatei(pfad, saison, 'D', ext);
    int satz = 0;
    // The condition o + 12 <= size leaves out an incomplete record at the end, so the reads at
    // offsets 2 and 10 stay inside the array.
    for (qsizetype o = 0; o + 12 <= index.size(); o += 12) {
        if (index[o] == 'A' && u16(index, o + 2) == spielnummer) {
            satz = u16(index, o + 10);
            t.gefunden = true;
            break;
        }
    }
    // A link of 0 ends the chain. The limit of 200 steps ends it as well if the links form a
    // circle, so a damaged file cannot hang the test.
    for (int schritte = 0; satz != 0 && schritte < 200; ++schritte) {
        // Detail records are addressed by satz * 54 without subtracting 1: record 1 begins at byte
        // 54, and the slot at byte 0 can't be linked to because 0 means the end. A link past the
        // end of the file gives fewer than 54 bytes and stops the walk.
        const QByteArray r = details.mid(static_cast<qsizetype>(satz) * 54, 54);
        if (r.size() < 54) break;
        const char art = r[0];
        if (art == 'S') {
            t.schiri = u16(r, 2);
        } else if (art == 'V' || art == 'T') {
            // Five entries of 10 bytes begin at offset 2 and carry their identifier at offset 6 of
            // the entry, so the bytes read are 8, 18, 28, 38 and 48. The last one still lies
            // before the link at 52. The same identifier counts differently by record kind: 3 is a
            // yellow card in a 'V' record and adds to elfmeter in a 'T' record.
            for (int k = 0; k < 5; ++k) {
                const int kennung = static_cast<std::uint8_t>(r[2 + 10 * k + 6]);
                if (art == 'V') {
                    t.rot += kennung == 1;
                    t.gelbRot += kennung == 2;
                    t.gelb += kennung == 3;
                } else {
                    t.elfmeter += kennung == 3 || kennung == 4 || kennung == 7;
                }
            }
        } else if (art == 'E') {
            // Six two-byte numbers stand at offsets 2 to 12, and each one that is not 0 counts
            // once whatever its value.
            for (int k = 0; k < 6; ++k) t.elfmeter += u16(r, 2 + 2 * k) != 0;
        }
        satz = u16(r, 52);
    }
    return t;
}

// Record `satz` (from 1) of a referee file.
QByteArray schiriRecord(const QString& datei, int satz) { return leseDateiBytes(datei).mid((satz - 1) * 500, 500); }

class SchiedsrichterVereinTest : public ::testing::Test {
protected:
    // All four leagues share one directory. Liga B takes Liga A's extension as its stammExt and
    // starts in 2004, after Liga A's three seasons from 2001, which makes a women's season the
    // last of that family. Liga A's last season is opened at the end, once all the files exist,
    // because the tests take Liga A as the open league and check that a scan returns to it.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        a = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 31, .ersteSaison = 2001,
                                           .ligaName = "Liga A", .ligaExt = "001", .schiedsrichter = 5,
                                           .vereinsVerwarnungen = true, .namensaenderung = 2});
        b = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .seed = 32, .ersteSaison = 2004,
                                           .ligaName = "Liga B", .ligaExt = "002", .stammExt = "001",
                                           .frauenLiga = true});
        c = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 33, .ersteSaison = 2001,
                                           .ligaName = "Liga C", .ligaExt = "003", .schiedsrichter = 5});
        d = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 34, .ersteSaison = 2001,
                                           .ligaName = "Liga D", .ligaExt = "004", .frauenLiga = true});
        ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    }
    // The league list, the number of leagues, the base path and the output lines are global, so
    // they are put back here for the next test. The list keeps one empty element because its
    // entries are used from index 1. GoogleTest calls TearDown even when SetUp ended with a fatal
    // failure.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        AusgabeZeilen.freigeben();
    }

    QString schiriDatei(const TestLiga::Daten& liga) const {
        return liga.datenPfad + QStringLiteral("Schiedsrichter.") + QString::fromStdString(liga.ligaExt);
    }

    // The main referee of every counted match of club `verein` (the list's name) in `liga` and
    // the leagues of its family: matches played or annulled, with details and a referee.
    static void zaehle(const TestLiga::Daten& liga, const std::vector<std::uint16_t>& nummern,
                       std::map<int, int>& anzahl) {
        // The caller gives one club number for each season of the league, in the order of
        // liga.saisons, because a renamed club plays under another number from the season of the
        // change on. The counts are added to the map handed in and are not reset first.
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.spielstatus != 1 && s.spielstatus != 2) continue;
            // The position of the match's season selects both the club number and the season's
            // content, so the two lists must run parallel to liga.saisons.
            const std::size_t i = static_cast<std::size_t>(
                std::find(liga.saisons.begin(), liga.saisons.end(), s.saison) - liga.saisons.begin());
            const std::uint16_t v = nummern[i];
            if (s.heim != v && s.gast != v) continue;
            // Matches later than the season's current matchday stay out of the expected count even
            // if their status says they were played.
            if (s.spieltag > liga.saisonInhalte[i].aktuellerSpieltag) continue;
            const Team t = leseTeam(liga.datenPfad, s.saison, liga.ligaExt, s.spielnummer);
            // A referee number of 0 means that none is entered. Without this check such matches
            // would gather under a referee 0 who has no row in the result.
            if (!t.gefunden || t.schiri == 0) continue;
            ++anzahl[t.schiri];
        }
    }

    QTemporaryDir tmp;
    TestLiga::Daten a, b, c, d;
};

TEST_F(SchiedsrichterVereinTest, RowsPerRefereeFileCountTheClubsMatchesOfBothFamiliesOfItsKind) {
    // The second club keeps its name in both families; the first is renamed in Liga A from its
    // second season on and followed back through the name change.
    struct Fall {
        QString listenText;
        std::vector<std::uint16_t> nummernA;
        std::vector<std::uint16_t> nummernC;  // empty: Liga C does not know the club
    };
    const auto& n = a.namensaenderung;
    // Without a renamed club in the generated league the second case would test nothing, so the
    // test stops here.
    ASSERT_NE(n.alt, 0);
    const Fall faelle[] = {
        {a.vereinsNamen[1], {a.vereine[1], a.vereine[1], a.vereine[1]}, {c.vereine[1], c.vereine[1]}},
        {n.neuerName, {n.alt, n.neu, n.neu}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.listenText.toStdString());
        SchiedsrichterVereinEinsatz e;
        // The club choice can show a former name in brackets after the name of today. The suffix
        // added here checks that SetzeVerein cuts it off before the club is looked up.
        e.SetzeVerein(f.listenText + QStringLiteral(" (alt)"));
        EXPECT_EQ(e.VereinsName(), f.listenText);
        e.ErmittleEinsaetze();
        // The scan goes through other seasons and leagues, yet afterwards the league and season
        // that were open before it must be the current ones again.
        EXPECT_EQ(LigaControl.LigaName.str(), "Liga A");
        EXPECT_EQ(LigaControl.Saison.str(), a.saisons.back());

        std::map<int, int> erwartetA, erwartetC;
        zaehle(a, f.nummernA, erwartetA);
        if (!f.nummernC.empty()) zaehle(c, f.nummernC, erwartetC);
        // Two empty maps would be equal, so the comparison below proves something only if the club
        // has refereed matches in Liga A.
        ASSERT_FALSE(erwartetA.empty());
        // The rows are split by the extension of the referee file, since the same number stands
        // for different persons in different files. For the renamed club Liga C gets no expected
        // rows, so gefundenC must stay empty there.
        std::map<int, int> gefundenA, gefundenC;
        for (const TVereinEinsatzZeile& z : e.Gesammelt()) {
            const int nummer = z.Schiedsrichter.SchiedsrichterNummer;
            if (z.StammExt.str() == "001") {
                EXPECT_EQ(z.EigeneDatei, 1);
                EXPECT_EQ(z.LigaName.str(), "Liga A");
                // The row's referee number is used as the record position in Liga A's file, and
                // the name stored there must be the name in the row. That catches a row whose
                // count belongs to one referee and whose name belongs to another.
                EXPECT_EQ(pstr(schiriRecord(schiriDatei(a), nummer), 7), QByteArray::fromStdString(z.Schiedsrichter.Name.str()));
                // The second value of emplace is false when the number is already in the map, so a
                // second row for the same referee is reported instead of replacing the first.
                EXPECT_TRUE(gefundenA.emplace(nummer, z.Spiele).second) << "one row per referee and file";
            } else {
                EXPECT_EQ(z.StammExt.str(), "003") << "the women's leagues are not of the open league's kind";
                EXPECT_EQ(z.EigeneDatei, 0);
                EXPECT_EQ(z.LigaName.str(), "Liga C");
                EXPECT_TRUE(gefundenC.emplace(nummer, z.Spiele).second);
            }
        }
        EXPECT_EQ(gefundenA, erwartetA);
        EXPECT_EQ(gefundenC, erwartetC) << "Liga C is scanned although the last season of Liga A's family "
                                           "belongs to a women's league";

        // With false the rows of the open league's own referee file remain, with true those of
        // Liga C join them. Filtering again after the narrower choice must bring all rows back.
        e.Filtere(false);
        EXPECT_EQ(e.Anzahl(), static_cast<int>(gefundenA.size()));
        e.Filtere(true);
        EXPECT_EQ(e.Anzahl(), static_cast<int>(gefundenA.size() + gefundenC.size()));
    }
}

// Builds a row marked as coming from the own referee file, so it passes Filtere with either
// argument.
TVereinEinsatzZeile zeile(const QString& name, const QString& vorname, std::uint16_t spiele, const QString& liga,
                          std::uint8_t doktor = 0) {
    TVereinEinsatzZeile z;
    z.Spiele = spiele;
    z.LigaName.setQ(liga);
    z.EigeneDatei = 1;
    z.Schiedsrichter.Name.setQ(name);
    z.Schiedsrichter.Vorname.setQ(vorname);
    z.Schiedsrichter.DoktorTitel = doktor;
    return z;
}

// One sort order with its expected result: erwartet lists the rows from top to bottom, spalte0 the
// text of the number column for the same rows.
struct SortFall {
    VereinEinsatzSortierung sortierung;
    std::vector<QString> erwartet;  // name, first name, league of each row
    std::vector<QString> spalte0;
};

TEST(SchiedsrichterVereinSortierung, TheThreeOrdersKeepTheirTieRulesAndLabelsShareOneNumber) {
    // Meier Hans appears in two referee files; Zander and Albers have equal counts.
    const std::vector<TVereinEinsatzZeile> zeilen = {
        zeile(QStringLiteral("Zander"), QStringLiteral("Bernd"), 4, QStringLiteral("Liga B")),
        zeile(QStringLiteral("Meier"), QStringLiteral("Hans"), 2, QStringLiteral("Liga C")),
        zeile(QStringLiteral("Albers"), QStringLiteral("Uwe"), 4, QStringLiteral("Liga A")),
        zeile(QStringLiteral("Meier"), QStringLiteral("Hans"), 7, QStringLiteral("Liga A")),
        zeile(QStringLiteral("Meier"), QStringLiteral("Anton"), 1, QStringLiteral("Liga A"), 1),
    };
    // Under the name order the two rows of Meier, Hans are neighbours and share number 3: the
    // second has an empty number and Zander goes on with 4. Under the other two orders they stand
    // apart and each has its own number. With equal counts the name decides: Albers precedes
    // Zander at 4 matches although Zander was put in first.
    const SortFall faelle[] = {
        {VereinEinsatzSortierung::Name,
         {"Albers Uwe Liga A", "Meier Anton Liga A", "Meier Hans Liga A", "Meier Hans Liga C", "Zander Bernd Liga B"},
         {"    1.", "    2.", "    3.", "", "    4."}},
        {VereinEinsatzSortierung::Spiele,
         {"Meier Hans Liga A", "Albers Uwe Liga A", "Zander Bernd Liga B", "Meier Hans Liga C", "Meier Anton Liga A"},
         {"    1.", "    2.", "    3.", "    4.", "    5."}},
        {VereinEinsatzSortierung::Liga,
         // Equal leagues: a later row goes first only when its name and first name both do.
         {"Albers Uwe Liga A", "Meier Hans Liga A", "Meier Anton Liga A", "Zander Bernd Liga B", "Meier Hans Liga C"},
         {"    1.", "    2.", "    3.", "    4.", "    5."}},
    };
    for (const SortFall& f : faelle) {
        SchiedsrichterVereinEinsatz e;
        e.SetzeGesammelt(zeilen);
        e.Filtere(true);
        e.Sortiere(f.sortierung);
        ASSERT_EQ(e.Anzahl(), 5);
        // Zellen counts its rows from 0 while HoleZeile counts from 1, hence the i - 1 in the
        // comparisons.
        const std::vector<QStringList> zellen = e.Zellen();
        for (int i = 1; i <= 5; ++i) {
            const TVereinEinsatzZeile& z = e.HoleZeile(i);
            EXPECT_EQ(z.Schiedsrichter.Name.q() + u' ' + z.Schiedsrichter.Vorname.q() + u' ' + z.LigaName.q(),
                      f.erwartet[static_cast<std::size_t>(i - 1)])
                << static_cast<int>(f.sortierung) << " row " << i;
            EXPECT_EQ(zellen[static_cast<std::size_t>(i - 1)][0], f.spalte0[static_cast<std::size_t>(i - 1)]);
        }
    }
    SchiedsrichterVereinEinsatz e;
    e.SetzeGesammelt(zeilen);
    e.Filtere(true);
    e.Sortiere(VereinEinsatzSortierung::Name);
    const std::vector<QStringList> zellen = e.Zellen();
    // In name order the cells at 1 to 3 are Meier, Anton and the two rows of Meier, Hans. The
    // title stands in front of the label but does not affect the order, as Anton is still sorted
    // under Meier. The repeated label at 3 is left empty while its count is still shown, set right
    // in six characters.
    EXPECT_EQ(zellen[1][1], QStringLiteral("Dr. Meier, Anton"));
    EXPECT_EQ(zellen[3][1], QString());
    EXPECT_EQ(zellen[2][2], QStringLiteral("     7"));
    EXPECT_EQ(zellen[3][2], QStringLiteral("     2"));
}

// The last argument of leftJustified also cuts a longer text, so the result has exactly 85
// characters.
QString breit(const QString& text) { return text.leftJustified(85, u' ', true); }

// Builds the expected text line of one row. Columns count from 1, and the start moves left with
// each digit so that the numbers end in the same column: "1." starts at 3, "48." at 2 and "104."
// at 1, each ending at column 4, while the match count ends at column 44. A running number of 0
// leaves number and name blank. The buffer has 120 columns and is cut to the 85 of this list.
QString exportZeile(int lfd, const QString& name, int spiele, const QString& liga) {
    AusgabeZeile z;
    z.fuelleLeer(120);
    if (lfd != 0) {
        z.einfuegen(lfd < 10 ? 3 : (lfd < 100 ? 2 : 1), QString::number(lfd) + u'.');
        z.einfuegen(6, name);
    }
    z.einfuegen(spiele < 10 ? 44 : (spiele < 100 ? 43 : 42), QString::number(spiele));
    z.einfuegen(48, liga);
    return z.text().left(85);
}

TEST(SchiedsrichterVereinExport, PagesHold48RowsThen55AndTheClosingRuleStandsTwoColumnsIn) {
    // The counts sit on the page limits: 48 rows fill the first page, 49 open a second, 103 = 48 +
    // 55 fill the second and 104 open a third.
    for (const int anzahl : {48, 49, 103, 104}) {
        SCOPED_TRACE(anzahl);
        std::vector<TVereinEinsatzZeile> zeilen;
        for (int i = 1; i <= anzahl; ++i) {
            // The number is padded to three digits so that sorting by name as text gives the
            // numeric order, Name009 before Name010. The match count equals i, so the count column
            // is tested with one, two and three digits.
            zeilen.push_back(zeile(QStringLiteral("Name%1").arg(i, 3, 10, QChar(u'0')), QStringLiteral("Vor"),
                                   static_cast<std::uint16_t>(i), QStringLiteral("Liga A")));
        }
        SchiedsrichterVereinEinsatz e;
        e.SetzeGesammelt(zeilen);
        e.Filtere(true);
        e.Sortiere(VereinEinsatzSortierung::Name);
        const int letzte = e.Exportiere(true, VereinEinsatzSortierung::Name, QStringLiteral("FC Test (FC Alt)"));
        const auto text = [](int i) { return AusgabeZeilen[i].text(); };
        // Adding 54 before dividing by 55 rounds up to whole pages. For 103 rows it is 1 + 109 /
        // 55 = 2, for 104 rows 1 + 110 / 55 = 3.
        const int seiten = anzahl <= 48 ? 1 : 1 + (anzahl - 48 + 54) / 55;
        EXPECT_EQ(letzte, (seiten - 1) * 61 + 60);
        EXPECT_EQ(text(1), breit(QStringLiteral("Schiedsrichter Einsätze aus allen Ligen")));
        EXPECT_EQ(text(2), breit(QStringLiteral("Sortiert nach Schiedsrichter Namen")));
        EXPECT_EQ(text(3), QString(85, u'_'));
        const QString verein = QStringLiteral("Schiedsrichter Einsätze bei Spielen des FC Test (FC Alt)");
        EXPECT_EQ(text(6), breit(QString(14, u' ') + verein));  // Round((85 - 56) / 2) + 1 = 15
        EXPECT_EQ(text(9), breit(QStringLiteral("Lfd. Name") + QString(30, u' ') + QStringLiteral("Spiele  Liga")));
        EXPECT_EQ(text(11), exportZeile(1, QStringLiteral("Name001, Vor"), 1, QStringLiteral("Liga A")));
        EXPECT_EQ(text(58), exportZeile(48, QStringLiteral("Name048, Vor"), 48, QStringLiteral("Liga A")));
        for (int s = 1; s <= seiten; ++s) {
            const int basis = (s - 1) * 61;
            const bool letzteSeite = s == seiten;
            // The closing rule has its full width when the rows fill the page and is indented by
            // two blanks when the last page ends early. With 104 rows the first two pages close
            // with the full rule and the third, holding a single row, with the indented one.
            const bool voll = !letzteSeite || anzahl == 48 || (anzahl - 48) % 55 == 0;
            EXPECT_EQ(text(basis + 59), voll ? QString(85, u'_') : QStringLiteral("  ") + QString(83, u'_')) << s;
            EXPECT_EQ(text(basis + 60), QString(78, u' ') + QStringLiteral("Seite %1").arg(s)) << s;
            if (s > 1) {
                for (int k = 1; k <= 3; ++k) EXPECT_EQ(text(basis + k), text(k));
                const int erste = 48 + (s - 2) * 55 + 1;
                EXPECT_EQ(text(basis + 4), exportZeile(erste, QStringLiteral("Name%1, Vor").arg(erste, 3, 10, QChar(u'0')),
                                                       erste, QStringLiteral("Liga A")));
            }
        }
        // The output lines are global, so they are released before the next count is exported.
        AusgabeZeilen.freigeben();
    }
}

TEST(SchiedsrichterVereinExport, APageNumberOfTwoDigitsEndsAtTheLastColumn) {
    std::vector<TVereinEinsatzZeile> zeilen;
    // 48 + 495 + 1 = 544 rows: nine full pages follow the first, and the last row alone opens page
    // 11.
    for (int i = 1; i <= 48 + 55 * 9 + 1; ++i)
        zeilen.push_back(zeile(QStringLiteral("N%1").arg(i), QString(), 1, QStringLiteral("L")));
    SchiedsrichterVereinEinsatz e;
    e.SetzeGesammelt(zeilen);
    e.Filtere(true);
    const int letzte = e.Exportiere(false, VereinEinsatzSortierung::Liga, QStringLiteral("FC"));
    // The page number is set to end at column 85: 77 blanks and the 8 characters of "Seite 11",
    // where a single-digit page has 78 blanks and 7 characters. Page 10 is checked too, as the
    // first one with two digits.
    EXPECT_EQ(AusgabeZeilen[letzte].text(), QString(77, u' ') + QStringLiteral("Seite 11"));
    EXPECT_EQ(AusgabeZeilen[9 * 61 + 60].text(), QString(77, u' ') + QStringLiteral("Seite 10"));
    AusgabeZeilen.freigeben();
}

// Liga A's referee 1 officiates in Liga C under number 3; Liga C's file holds twelve others of
// his surname before him, so that the name search finds thirteen records.
class GepfiffeneSpieleTest : public SchiedsrichterVereinTest {
protected:
    void SetUp() override {
        SchiedsrichterVereinTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with leagues that may not have been created.
        if (HasFatalFailure()) return;
        // Every referee of Liga A's file has appearances as referee, so that the name search
        // takes him.
        QByteArray dateiA = leseDateiBytes(schiriDatei(a));
        for (qsizetype o = 414; o < dateiA.size(); o += 500) dateiA[o] = 5;
        schreibeDateiBytes(schiriDatei(a), dateiA);
        const QByteArray person = schiriRecord(schiriDatei(a), 1);
        name = QString::fromLatin1(pstr(person, 7));
        vorname = QString::fromLatin1(pstr(person, 33));
        geburtsdatum = pstr(person, 49).toStdString();
        QByteArray dateiC;
        // Number 3 is left out for the record added last. Record position and referee number
        // therefore differ in this file: record 3 has number 4, and number 3 stands in record 13.
        const std::uint16_t nummern[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        // The twelve share surname and birth date with him and differ in the first name, so a
        // search that compared only surname and birth date would stop at the wrong person.
        for (int k = 1; k <= 12; ++k) {
            dateiC += schiriBytes({.satz = static_cast<std::uint16_t>(k), .nummer = nummern[k - 1], .name = name,
                                   .vorname = QStringLiteral("Andere%1").arg(k), .geburtsdatum = geburtsdatum,
                                   .einsaetze = 2})
                          .bytes();
        }
        // He alone has a place of residence in this file, which lets a test see from the label
        // which of his records was used.
        dateiC += schiriBytes({.satz = 13, .nummer = 3, .name = name, .vorname = vorname,
                               .geburtsdatum = geburtsdatum, .wohnort = QStringLiteral("Bonn"), .einsaetze = 3})
                      .bytes();
        schreibeDateiBytes(schiriDatei(c), dateiC);
    }

    using Schluessel = std::tuple<std::string, int, int, std::string, int, int, int, int, int>;

    static void erwarte(const TestLiga::Daten& liga, std::uint16_t verein, int schiri, int eigene,
                        std::set<Schluessel>& zeilen) {
        // Collects the expected matches of one league as keys. The set is added to, so both
        // leagues can go into the same one, and eigene is the mark the rows should carry for this
        // league. One club number is used for all seasons, which fits clubs that were not renamed.
        for (const TestLiga::Spiel& s : liga.spiele) {
            if ((s.spielstatus != 1 && s.spielstatus != 2) || (s.heim != verein && s.gast != verein)) continue;
            const Team t = leseTeam(liga.datenPfad, s.saison, liga.ligaExt, s.spielnummer);
            if (!t.gefunden || t.schiri != schiri) continue;
            zeilen.emplace(s.saison, s.spieltag, s.spielnummer, liga.ligaExt, t.gelb, t.gelbRot, t.rot, t.elfmeter,
                           eigene);
        }
    }

    QString name, vorname;
    std::string geburtsdatum;
};

TEST_F(GepfiffeneSpieleTest, MatchesOfBothFamiliesWithTheirCardsInSeasonAndMatchdayOrder) {
    SchiedsrichterGepfiffeneSpiele g;
    TSchiedsrichter vorgabe{};
    vorgabe.SchiedsrichterNummer = 1;
    vorgabe.Name.setQ(name);
    vorgabe.Vorname.setQ(vorname);
    vorgabe.Geburtsdatum.set(geburtsdatum);
    // The referee is given with Liga A's number 1 along with name and birth date. In Liga C number
    // 1 belongs to someone else, so he has to be recognised there by his personal data.
    g.SetzeSchiedsrichter(vorgabe);
    g.SetzeVerein(a.vereinsNamen[1]);
    g.ErmittleSpiele();
    EXPECT_EQ(LigaControl.LigaName.str(), "Liga A");
    EXPECT_EQ(LigaControl.Saison.str(), a.saisons.back());

    std::set<Schluessel> erwartet;
    erwarte(a, a.vereine[1], 1, 1, erwartet);
    // The size is kept before Liga C's matches are added, so that the two assertions below show
    // that each league contributes some. Otherwise a scan that missed Liga C could pass.
    const std::size_t ausA = erwartet.size();
    erwarte(c, c.vereine[1], 3, 0, erwartet);
    ASSERT_GT(ausA, 0u);
    ASSERT_GT(erwartet.size(), ausA) << "the thirteenth record of the name search is found";
    std::set<Schluessel> gefunden;
    for (const TGepfiffenesSpiel& z : g.Gesammelt()) {
        gefunden.emplace(z.Saison.str(), z.Spieltag, z.SpielNummer, z.LigaExt.str(), z.Gelb, z.GelbRot, z.Rot,
                         z.Elfmeter, z.EigeneDatei);
    }
    EXPECT_EQ(gefunden, erwartet);
    // The set swallows repeated entries, so the sizes are compared as well to catch a match that
    // was collected twice.
    EXPECT_EQ(g.Gesammelt().size(), erwartet.size());
    for (std::size_t i = 1; i < g.Gesammelt().size(); ++i) {
        const TGepfiffenesSpiel& x = g.Gesammelt()[i - 1];
        const TGepfiffenesSpiel& y = g.Gesammelt()[i];
        // Season texts such as 2001/02 begin with the year, so comparing them as text gives the
        // order in time. Equal neighbours are allowed, since two matches can fall on one matchday.
        EXPECT_LE(std::make_pair(x.Saison.str(), x.Spieltag), std::make_pair(y.Saison.str(), y.Spieltag));
    }
    EXPECT_EQ(g.SchiedsrichterDaten().SchiedsrichterNummer, 3) << "his record of the last league he was found in";
    EXPECT_EQ(g.SchiedsrichterText(), name + QStringLiteral(", ") + vorname + QStringLiteral(" (Bonn)"));

    struct Filter {
        bool alleLigen, alleSaisons;
    };
    // The narrowest filter comes before the widest, so each call has to select afresh from the
    // collected rows. If it filtered the rows left by the call before, the last case would come
    // out too short.
    for (const Filter f : {Filter{false, true}, Filter{true, false}, Filter{false, false}, Filter{true, true}}) {
        g.Filtere(f.alleLigen, f.alleSaisons);
        int n = 0;
        for (const TGepfiffenesSpiel& z : g.Gesammelt()) {
            n += (f.alleLigen || z.EigeneDatei == 1) && (f.alleSaisons || z.Saison.str() == a.saisons.back());
        }
        EXPECT_EQ(g.Anzahl(), n) << f.alleLigen << f.alleSaisons;
        for (int i = 1; i <= g.Anzahl(); ++i) {
            if (!f.alleLigen) {
                EXPECT_EQ(g.HoleZeile(i).LigaExt.str(), "001");
            }
            if (!f.alleSaisons) {
                EXPECT_EQ(g.HoleZeile(i).Saison.str(), a.saisons.back());
            }
        }
    }
}

TEST_F(GepfiffeneSpieleTest, AClubUnknownEverywhereGivesNoRows) {
    SchiedsrichterGepfiffeneSpiele g;
    TSchiedsrichter vorgabe{};
    vorgabe.SchiedsrichterNummer = 1;
    vorgabe.Name.setQ(name);
    vorgabe.Vorname.setQ(vorname);
    vorgabe.Geburtsdatum.set(geburtsdatum);
    g.SetzeSchiedsrichter(vorgabe);
    g.SetzeVerein(QStringLiteral("Gibt Es Nicht"));
    g.ErmittleSpiele();
    EXPECT_TRUE(g.Gesammelt().empty());
    // The message for an empty result names the open league, not the club that was looked for.
    EXPECT_EQ(g.KeineDatenText(),
              QStringLiteral("Für die ausgewählte Kombination konnten keine Daten in der Liga A ermittelt werden."));
}

struct VorgabeFall {
    SchiriFelder schiri;
    int erwartet;
};

TEST(SchiedsrichterVorgabe, APresetRefereeMatchesTheEntryOfHisLabelWithoutAPlace) {
    const QStringList texte = {QStringLiteral("Albers, Uwe (Köln/WDR)"), QStringLiteral("Meier, Hans"),
                               QStringLiteral("Schulz, Max (geb. Braun) (Bonn)")};
    // The two Albers cases differ only in the place: without one he is found at entry 0, although
    // the entry carries a place in brackets, and with Köln the expected index is -1. The last two
    // cases, a referee with a later name and one who is not in the list, give -1 as well.
    const VorgabeFall faelle[] = {
        {{.nummer = 9, .name = QStringLiteral("Meier"), .vorname = QStringLiteral("Hans")}, 1},
        {{.nummer = 9, .name = QStringLiteral("Albers"), .vorname = QStringLiteral("Uwe")}, 0},
        {{.nummer = 9, .name = QStringLiteral("Albers"), .vorname = QStringLiteral("Uwe"),
          .wohnort = QStringLiteral("Köln")},
         -1},
        {{.nummer = 9, .name = QStringLiteral("Braun"), .vorname = QStringLiteral("Max"),
          .neuerName = QStringLiteral("Schulz"), .neuerNameAb = "20000101"},
         -1},
        {{.nummer = 9, .name = QStringLiteral("Neu"), .vorname = QStringLiteral("Otto")}, -1},
    };
    for (const VorgabeFall& f : faelle) {
        EXPECT_EQ(SchiedsrichterVorgabeIndex(texte, schiriSatz(f.schiri)), f.erwartet) << f.schiri.name.toStdString();
    }
    const QStringList vereine = {QStringLiteral("FC Nord"), QStringLiteral("SV Süd (TSV Süd)")};
    // A club is found by the name in front of the bracket and not by the former name inside it, so
    // TSV Süd gives -1. An empty preset selects nothing.
    EXPECT_EQ(VereinsVorgabeIndex(vereine, QStringLiteral("SV Süd")), 1);
    EXPECT_EQ(VereinsVorgabeIndex(vereine, QStringLiteral("FC Nord")), 0);
    EXPECT_EQ(VereinsVorgabeIndex(vereine, QStringLiteral("TSV Süd")), -1);
    EXPECT_EQ(VereinsVorgabeIndex(vereine, QString()), -1);
}

// Makes a match whose values follow from i, so that expected lines can be worked out: spiel(1) is
// matchday 1 % 34 + 1 = 2 with one yellow and one red card. The season 2001/02 is Liga A's first
// and not the open one. The row holds the league's extension but no league name.
TGepfiffenesSpiel spiel(int i) {
    TGepfiffenesSpiel z;
    z.Saison.setQ(QStringLiteral("2001/02"));
    z.Spieltag = static_cast<std::uint16_t>(i % 34 + 1);
    z.SpielNummer = static_cast<std::uint16_t>(i);
    z.Gelb = static_cast<std::uint16_t>(i % 12);
    z.Rot = 1;
    z.EigeneDatei = 1;
    z.HeimVerein.setQ(QStringLiteral("Heim%1").arg(i));
    z.GastVerein.setQ(QStringLiteral("Gast"));
    z.LigaExt.setQ(QStringLiteral("001"));
    return z;
}

TEST_F(GepfiffeneSpieleTest, TheTextFileContinuesBeyond222Rows) {
    // 27 rows fill the first page and 28 open the second. After 222 = 27 + 5 * 39 rows page 6 is
    // full, so row 223 must open page 7.
    for (const int anzahl : {27, 28, 223}) {
        SCOPED_TRACE(anzahl);
        std::vector<TGepfiffenesSpiel> zeilen;
        for (int i = 1; i <= anzahl; ++i) zeilen.push_back(spiel(i));
        SchiedsrichterGepfiffeneSpiele g;
        g.SetzeVerein(QStringLiteral("FC Test"));
        g.SetzeGesammelt(zeilen);
        g.Filtere(true, true);
        const int letzte = g.Exportiere(true, true);
        const auto text = [](int i) { return AusgabeZeilen[i].text(); };
        const int seiten = anzahl <= 27 ? 1 : 1 + (anzahl - 27 + 38) / 39;
        EXPECT_EQ(letzte, (seiten - 1) * 46 + 45);
        EXPECT_EQ(text(2), QStringLiteral("Gepfiffene Spiele aus allen Ligen").leftJustified(120));
        // Centred in 120 columns, the 21 characters leave 49.5 blanks on the left and 50 are
        // expected. The 7 characters of the club leave 56.5 and 56 are expected, so halves go to
        // the even number.
        EXPECT_EQ(text(6), QStringLiteral("Gepfiffene Spiele von").rightJustified(50 + 21).leftJustified(120));
        EXPECT_EQ(text(12), QStringLiteral("FC Test").rightJustified(56 + 7).leftJustified(120));
        AusgabeZeile z;
        z.fuelleLeer(120);
        z.einfuegen(1, QStringLiteral("2001/02"));
        z.einfuegen(11, QStringLiteral("2."));
        z.einfuegen(15, QStringLiteral("Heim1 - Gast"));
        // The row holds just the extension 001. The name is found through the league list, which
        // is why this test needs the fixture's leagues.
        z.einfuegen(60, QStringLiteral("Liga A"));
        z.einfuegen(101, QStringLiteral("1"));
        z.einfuegen(110, QStringLiteral("1"));
        EXPECT_EQ(text(17), z.text().left(120));
        for (int s = 1; s <= seiten; ++s) {
            const int basis = (s - 1) * 46;
            EXPECT_EQ(text(basis + 44), QString(120, u'_')) << s;
            EXPECT_EQ(text(basis + 45), (QString(113, u' ') + QStringLiteral("Seite %1").arg(s)).leftJustified(120)) << s;
            if (s > 1) {
                for (int k = 1; k <= 4; ++k) EXPECT_EQ(text(basis + k), text(k));
                const int erste = 27 + (s - 2) * 39 + 1;
                // The teams start at column 15, which is offset 14 in the text. The first match on
                // page 2 is number 28.
                EXPECT_TRUE(text(basis + 5).mid(14).startsWith(QStringLiteral("Heim%1 - ").arg(erste))) << s;
            }
        }
        AusgabeZeilen.freigeben();
    }
}

TEST(SchiedsrichterVereinReport, TheClubLineStandsOnTheFirstPageAndPagesHold42ThenFortyFourRows) {
    std::vector<TVereinEinsatzZeile> zeilen;
    for (int i = 1; i <= 43; ++i)
        zeilen.push_back(zeile(QStringLiteral("Name%1").arg(i, 2, 10, QChar(u'0')), QStringLiteral("Uwe"), 1,
                               QStringLiteral("Liga A")));
    // The last row is added once more, so there are 44 rows but 43 different labels. Page 2 holds
    // rows 43 and 44, the second of them without number and name.
    zeilen.push_back(zeilen.back());
    SchiedsrichterVereinEinsatz e;
    e.SetzeGesammelt(zeilen);
    e.Filtere(true);
    e.Sortiere(VereinEinsatzSortierung::Name);
    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueSchiedsrichterEinsatzVereinReport(bericht, e, true, VereinEinsatzSortierung::Name, QStringLiteral("FC Test"));
    const report::ReportDokument dok = bericht.erstelle();
    // 44 rows with 42 on the first page and 44 on each later one make two pages.
    ASSERT_EQ(dok.seitenAnzahl(), AnzahlSeiten(e.Anzahl(), 42, 44));
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    const QString vereinsZeile = QStringLiteral("Schiedsrichter Einsätze bei Spielen des FC Test");
    for (int s = 1; s <= 2; ++s) {
        const QStringList texte = dok.seite(s).texte();
        EXPECT_TRUE(texte.contains(QStringLiteral("Schiedsrichter Einsätze aus allen Ligen")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Sortiert nach Schiedsrichter Namen")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Lfd.  Name")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
        EXPECT_EQ(texte.contains(vereinsZeile), s == 1);
    }
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("42.")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Name42, Uwe")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("43.")));
    EXPECT_EQ(dok.seite(2).texte().count(QStringLiteral("Name43, Uwe")), 1) << "the repeated label prints once";
    // The league is printed in both rows of the page, although the second leaves out the repeated
    // label.
    EXPECT_EQ(dok.seite(2).texte().count(QStringLiteral("Liga A")), 2);
}

TEST_F(GepfiffeneSpieleTest, ThePrintoutHolds23MatchesAPageUnderTheRefereeAndTheClub) {
    std::vector<TGepfiffenesSpiel> zeilen;
    for (int i = 1; i <= 24; ++i) zeilen.push_back(spiel(i));
    SchiedsrichterGepfiffeneSpiele g;
    g.SetzeVerein(QStringLiteral("FC Test"));
    g.SetzeGesammelt(zeilen);
    g.Filtere(false, false);
    EXPECT_EQ(g.Anzahl(), 0) << "no match of the open season";
    g.Filtere(true, true);
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    // The heading follows the scope given here and not the filter: with false it names Liga A even
    // though the rows were filtered for all leagues.
    BaueSchiedsrichterMannschaftDetailReport(bericht, g, false, true);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), AnzahlSeiten(24, 23, 23));
    for (int s = 1; s <= 2; ++s) {
        const QStringList texte = dok.seite(s).texte();
        EXPECT_TRUE(texte.contains(QStringLiteral("Gepfiffene Spiele aus der Liga A")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Gepfiffene Spiele von ")));
        EXPECT_TRUE(texte.contains(QStringLiteral("FC Test")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Seite %1").arg(s)));
    }
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Heim23 - Gast")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Heim24 - Gast")));
    EXPECT_FALSE(dok.seite(1).enthaelt(QStringLiteral("Heim24 - Gast")));
}

TEST_F(GepfiffeneSpieleTest, TheLeagueOfAMatchReadsAsStoredInTheListTheTextFileAndThePrintout) {
    // The list is used from index 1. The literal is split after \xFC because the d that follows is
    // a hexadecimal digit and would be read as part of the escape.
    for (std::size_t i = 1; i <= LigenInListe(); ++i)
        if (LigaListe[i].LigaExt == "003") LigaListe[i].LigaName = "Liga S\xFC" "d-Wei\xDF";
    TGepfiffenesSpiel z = spiel(1);
    z.LigaExt = "003";
    z.EigeneDatei = 0;
    SchiedsrichterGepfiffeneSpiele g;
    g.SetzeVerein(QStringLiteral("FC Test"));
    g.SetzeGesammelt({z});
    g.Filtere(true, true);
    ASSERT_EQ(g.Zellen().size(), 1u);
    // The stored byte 0xFC must appear as ü on the screen, so the name has to be converted from
    // Windows-1252 and not taken as UTF-8.
    EXPECT_EQ(g.Zellen()[0][3], QStringLiteral(u"Liga Süd-Weiß"));

    const int letzte = g.Exportiere(true, true);
    QByteArray text;
    // The raw bytes of the lines are joined rather than their text, since the check concerns the
    // encoding that goes into the file.
    for (int i = 1; i <= letzte; ++i) text += QByteArray::fromStdString(AusgabeZeilen[i].bytes()) + '\n';
    AusgabeZeilen.freigeben();
    EXPECT_TRUE(text.contains("Liga S\xFC" "d-Wei\xDF")) << "Windows-1252 in the text file";

    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueSchiedsrichterMannschaftDetailReport(bericht, g, true, true);
    EXPECT_TRUE(bericht.erstelle().seite(1).enthaelt(QStringLiteral(u"Liga Süd-Weiß")));
}

TEST_F(GepfiffeneSpieleTest, ACentredLineLongerThanTheLineStartsAtTheFirstColumn) {
    const QString langerName = QString(130, u'X');
    SchiedsrichterGepfiffeneSpiele g;
    g.SetzeVerein(langerName);
    g.SetzeGesammelt({spiel(1)});
    g.Filtere(true, true);
    g.Exportiere(true, true);
    // Centring 130 characters in 120 columns would give a negative start of -5. The line is
    // expected to begin at column 1 and to be cut at the end.
    EXPECT_EQ(AusgabeZeilen[12].text(), QString(120, u'X'));
    AusgabeZeilen.freigeben();

    SchiedsrichterVereinEinsatz e;
    e.SetzeGesammelt({zeile(QStringLiteral("Meier"), QStringLiteral("Hans"), 1, QStringLiteral("Liga A"))});
    e.Filtere(true);
    e.Exportiere(true, VereinEinsatzSortierung::Name, QString(60, u'Y'));
    // The fixed text has 40 characters, and with the 60 of the club name it exceeds the 85
    // columns, so 45 of them remain.
    EXPECT_EQ(AusgabeZeilen[6].text(), QStringLiteral("Schiedsrichter Einsätze bei Spielen des ") + QString(45, u'Y'));
    AusgabeZeilen.freigeben();
}

// Looks for a child widget by its object name at any depth. The ASSERT macros need a function that
// returns void, so a missing widget is recorded here as a failure with its name and a null pointer
// is returned.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// The scans are driven by the event loop, so waiting means processing events until the condition
// holds. The number of rounds is limited, so a scan that does not end makes the caller's assertion
// fail instead of blocking the run.
template <class F>
bool warteAuf(F fertig, int runden = 5000) {
    for (int i = 0; i < runden && !fertig(); ++i) QApplication::processEvents();
    return fertig();
}

TEST_F(GepfiffeneSpieleTest, DetailOpensTheClubsMatchesUnderTheRefereeOfTheRowAtOnce) {
    TSchiedsrichterVereinEinsatz w;
    w.show();
    auto* vereine = finde<QComboBox>(w, "ComboBox1");
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    auto* detail = finde<QPushButton>(w, "DetailButton");
    EXPECT_FALSE(detail->isEnabled());
    EXPECT_FALSE(finde<RadioGruppe>(w, "RadioGroup1")->isEnabled());
    const int index = vereine->findText(a.vereinsNamen[1]);
    ASSERT_GE(index, 0);
    vereine->setCurrentIndex(index);
    // In Qt setCurrentIndex does not send activated, which stands for a choice made by the user,
    // so the signal is sent by hand to start the scan.
    emit vereine->activated(index);
    EXPECT_TRUE(w.ScanLaeuft());
    EXPECT_FALSE(vereine->isEnabled()) << "the choices wait for the scan";
    ASSERT_TRUE(warteAuf([&] { return !w.ScanLaeuft(); }));
    EXPECT_EQ(LigaControl.Saison.str(), a.saisons.back());
    ASSERT_GT(w.Einsaetze().Anzahl(), 0);
    EXPECT_TRUE(grid->isVisible());
    // The grid has one row more than the list because of its heading row, so grid row i shows
    // HoleZeile(i).
    EXPECT_EQ(grid->RowCount(), w.Einsaetze().Anzahl() + 1);
    EXPECT_TRUE(detail->isEnabled());
    for (int i = 1; i <= w.Einsaetze().Anzahl(); ++i) EXPECT_EQ(w.Einsaetze().HoleZeile(i).EigeneDatei, 1);

    finde<QRadioButton>(w, "AlleLigenRadio")->click();
    finde<QRadioButton>(w, "SortSpieleRadio")->click();
    // Changing scope and order works on the rows already collected: the grid is full directly
    // after the clicks, without waiting for another scan.
    ASSERT_EQ(grid->RowCount(), static_cast<int>(w.Einsaetze().Gesammelt().size()) + 1);
    for (int i = 2; i <= w.Einsaetze().Anzahl(); ++i)
        EXPECT_GE(w.Einsaetze().HoleZeile(i - 1).Spiele, w.Einsaetze().HoleZeile(i).Spiele);

    // A referee of Liga A's own file, and one only Liga C's file knows.
    for (const bool eigene : {true, false}) {
        SCOPED_TRACE(eigene);
        int zeile = 0;
        // Takes the first row of the wanted kind. The value 0 means none was found, as rows count
        // from 1.
        for (int i = 1; i <= w.Einsaetze().Anzahl() && zeile == 0; ++i) {
            if ((w.Einsaetze().HoleZeile(i).EigeneDatei == 1) == eigene) zeile = i;
        }
        ASSERT_GT(zeile, 0);
        grid->SetRow(zeile);
        ASSERT_EQ(w.GewaehlteZeile(), zeile);
        const TVereinEinsatzZeile z = w.Einsaetze().HoleZeile(zeile);
        // An ASSERT that fails in here leaves only this lambda, so the timer code that called it
        // still closes the window.
        const auto pruefe = [&](TSchiedsrichterGepfiffeneSpieleVerein* g) {
            auto* liste = finde<QListWidget>(*g, "ListBoxMannschaft");
            ASSERT_NE(liste->currentItem(), nullptr);
            EXPECT_EQ(NameVorKlammer(liste->currentItem()->text()), a.vereinsNamen[1]);
            auto* schiris = finde<QListWidget>(*g, "ListBoxSchiri");
            ASSERT_NE(schiris->currentItem(), nullptr);
            EXPECT_TRUE(schiris->currentItem()->text().startsWith(SchiedsrichterVereinEinsatz::Bezeichnung(z.Schiedsrichter)));
            EXPECT_EQ(schiris->isEnabled(), eigene) << "a referee of another file is added and the list locked";
            EXPECT_EQ(g->SchiedsrichterGesperrt(), !eigene);
            // With the second scope item all his matches of the club are listed, as many as
            // the rows of his label count.
            finde<QRadioButton>(*g, "AlleLigenRadio")->click();
            // His matches are spread over several rows when he stands in more than one referee
            // file. Liga A's referee 1, for example, is number 3 in Liga C under the same label,
            // so the counts of all rows with that label are added up.
            int spiele = 0;
            for (const TVereinEinsatzZeile& r : w.Einsaetze().Gesammelt()) {
                if (SchiedsrichterVereinEinsatz::Bezeichnung(r.Schiedsrichter) ==
                    SchiedsrichterVereinEinsatz::Bezeichnung(z.Schiedsrichter))
                    spiele += r.Spiele;
            }
            EXPECT_EQ(g->Spiele().Anzahl(), spiele);
            EXPECT_TRUE(finde<TMyStringGrid>(*g, "MyStringGrid1")->isVisible());
            EXPECT_TRUE(finde<QPushButton>(*g, "DruckenButton")->isEnabled());
        };
        bool gesehen = false;
        // The helper must exist before the button is clicked, as the click returns only after the
        // modal window has been closed. The flag gesehen shows that the window really appeared,
        // since otherwise none of the checks would have run.
        ModalHelfer<TSchiedsrichterGepfiffeneSpieleVerein> helfer([&](TSchiedsrichterGepfiffeneSpieleVerein* g) {
            gesehen = true;
            // The scan runs from the window's own event loop: look once it is done.
            auto* uhr = new QTimer(g);
            uhr->setInterval(0);
            // The window g and the timer are captured by value because the outer lambda has ended
            // by the time the timer fires. The timer is stopped before the check, whose clicks may
            // run events, so that the check takes place once.
            QObject::connect(uhr, &QTimer::timeout, g, [&, g, uhr] {
                if (g->ScanLaeuft()) return;
                uhr->stop();
                pruefe(g);
                g->reject();
            });
            uhr->start();
        });
        QTest::mouseClick(detail, Qt::LeftButton);
        EXPECT_TRUE(gesehen);
    }
    w.reject();
    EXPECT_EQ(LigaControl.Saison.str(), a.saisons.back());
}

// A club that took back its former name (its record and the record of the name in between name
// each other as predecessor and successor) is a club of today: both club choices offer it, in
// the order a reader expects (a name beginning with an umlaut among its base letter), and the
// appearances follow it under the number it played under in each season.
TEST_F(SchiedsrichterVereinTest, TheClubChoicesOfferAClubThatTookBackItsNameInReadingOrder) {
    // These two clubs become the two names of one club: it plays as basis in the first season, as
    // zwischen in the second and as basis again in the third.
    const std::uint16_t basis = a.vereine[2];
    const std::uint16_t zwischen = a.vereine[4];
    TMannschaft& b = Mannschaften[VereinsIndex(basis)];
    TMannschaft& z = Mannschaften[VereinsIndex(zwischen)];
    // Both records point at each other in both directions, so following the successor alone would
    // go round in a circle. NameZurueck marks the record whose name is in use again, and the
    // season of each record says from when its name holds.
    b.Vorgaenger = b.Nachfolger = zwischen;
    b.NameZurueck = 1;
    b.NamensaenderungSaison.set(a.saisons[2]);
    z.Vorgaenger = z.Nachfolger = basis;
    z.NamensaenderungSaison.set(a.saisons[1]);
    // The umlaut at the start of the name tests the sorting: compared by character code, Ö would
    // come after Z.
    Mannschaften[VereinsIndex(a.vereine[1])].Name.setQ(QStringLiteral("Ölsnitz"));
    ASSERT_TRUE(SpeichereMannschaften());
    const QString name = VereinsName(basis);

    const auto pruefeListe = [&](const QStringList& texte) {
        // The count must be exactly one: the club may not drop out because its record has a
        // successor, nor appear twice because it has two records.
        EXPECT_EQ(std::count_if(texte.begin(), texte.end(), [&](const QString& t) { return NameVorKlammer(t) == name; }),
                  1)
            << "the club of today under its name";
        EXPECT_TRUE(texte.contains(QStringLiteral("Ölsnitz")));
        for (qsizetype i = 1; i < texte.size(); ++i)
            EXPECT_LE(VergleicheNamen(texte[i - 1], texte[i]), 0) << texte[i - 1].toStdString() << " before "
                                                                   << texte[i].toStdString();
    };
    {
        // The first window lives in its own block, so it is gone before the second one is opened.
        TSchiedsrichterGepfiffeneSpieleVerein g;
        g.show();
        QApplication::processEvents();
        auto* liste = finde<QListWidget>(g, "ListBoxMannschaft");
        QStringList texte;
        for (int i = 0; i < liste->count(); ++i) texte << liste->item(i)->text();
        pruefeListe(texte);
        g.reject();
    }
    TSchiedsrichterVereinEinsatz w;
    w.show();
    auto* vereine = finde<QComboBox>(w, "ComboBox1");
    QStringList texte;
    for (int i = 0; i < vereine->count(); ++i) texte << vereine->itemText(i);
    pruefeListe(texte);
    int eintrag = -1;
    for (int i = 0; i < vereine->count(); ++i) {
        if (NameVorKlammer(vereine->itemText(i)) == name) eintrag = i;
    }
    ASSERT_GE(eintrag, 0);
    vereine->setCurrentIndex(eintrag);
    emit vereine->activated(eintrag);
    ASSERT_TRUE(warteAuf([&] { return !w.ScanLaeuft(); }));
    std::map<int, int> erwartet;
    // The numbers follow the three seasons, and the counts under both must come together in the
    // rows of the one club.
    zaehle(a, {basis, zwischen, basis}, erwartet);
    ASSERT_FALSE(erwartet.empty());
    std::map<int, int> gefunden;
    for (const TVereinEinsatzZeile& r : w.Einsaetze().Gesammelt()) {
        // Rows from other referee files are left out, since the expected counts come from Liga A
        // alone.
        if (r.StammExt.str() == a.ligaExt) gefunden[r.Schiedsrichter.SchiedsrichterNummer] += r.Spiele;
    }
    EXPECT_EQ(gefunden, erwartet);
    w.reject();
}

TEST_F(GepfiffeneSpieleTest, OnA1024ScreenTheRefereeListIsTheWiderOneAndShowsItsLinesWhole) {
    TSchiedsrichterGepfiffeneSpieleVerein g;
    g.resize(1000, 700);
    g.show();
    // The layout takes effect while events are processed, so the widths are measured only
    // afterwards.
    QApplication::processEvents();
    auto* schiris = finde<QListWidget>(g, "ListBoxSchiri");
    auto* vereine = finde<QListWidget>(g, "ListBoxMannschaft");
    EXPECT_LE(g.frameGeometry().width(), 1024);
    EXPECT_GT(schiris->width(), vereine->width());
    ASSERT_GT(schiris->count(), 0);
    int breiteste = 0;
    for (int i = 0; i < schiris->count(); ++i)
        breiteste = std::max(breiteste, schiris->fontMetrics().horizontalAdvance(schiris->item(i)->text()));
    // The viewport is compared and not the list itself, because frame and scroll bar take away
    // from the width in which a line can be read.
    EXPECT_LE(breiteste, schiris->viewport()->width());
    g.reject();
}

// A club and a referee are chosen with the keys as with the mouse; the focus coming into a list
// chooses nothing. Another club chosen after a display takes the matches of the club before off
// the screen, so that neither the grid nor a printout shows them under the new club.
TEST_F(GepfiffeneSpieleTest, TheListsChooseWithTheKeysAndANewChoiceTakesTheShownMatchesAway) {
    TSchiedsrichterGepfiffeneSpieleVerein g;
    g.show();
    QApplication::processEvents();
    auto* vereine = finde<QListWidget>(g, "ListBoxMannschaft");
    auto* schiris = finde<QListWidget>(g, "ListBoxSchiri");
    auto* anzeigen = finde<QPushButton>(g, "AnzeigenButton");
    auto* grid = finde<TMyStringGrid>(g, "MyStringGrid1");
    auto* drucken = finde<QPushButton>(g, "DruckenButton");
    ASSERT_GT(vereine->count(), 2);
    ASSERT_GT(schiris->count(), 0);

    // Both lists receive the focus once before anything is pressed. If the focus made a choice,
    // club and referee would both be set and the button enabled.
    vereine->setFocus(Qt::TabFocusReason);
    schiris->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(anzeigen->isEnabled()) << "the focus chose nothing";
    QTest::keyClick(schiris, Qt::Key_Space);
    ASSERT_EQ(schiris->selectedItems().size(), 1);
    vereine->setFocus(Qt::TabFocusReason);
    // A club without a former name, whose matches show its name in every season.
    QTest::keyClick(vereine, Qt::Key_Home);
    // At least one step down is made before the first test, so the search begins at the second
    // entry. It goes on while the entry has a former name in brackets and stops at the last entry
    // at the latest.
    do QTest::keyClick(vereine, Qt::Key_Down);
    while (vereine->currentItem()->text().contains(u'(') && vereine->currentRow() < vereine->count() - 1);
    ASSERT_EQ(vereine->selectedItems().size(), 1);
    const QString erster = NameVorKlammer(vereine->selectedItems().front()->text());
    EXPECT_EQ(g.Spiele().GewaehlterVerein().toStdString(), erster.toStdString());
    ASSERT_TRUE(anzeigen->isEnabled());
    // The return key in the list starts the display just as the button does.
    QTest::keyClick(vereine, Qt::Key_Return);
    ASSERT_TRUE(warteAuf([&] { return !g.ScanLaeuft(); }));
    // Without matches the loop below and the later check that they disappear would prove nothing.
    ASSERT_GT(g.Spiele().Anzahl(), 0) << "he refereed the club";
    for (int i = 1; i <= g.Spiele().Anzahl(); ++i) {
        const TGepfiffenesSpiel& z = g.Spiele().HoleZeile(i);
        EXPECT_TRUE(z.HeimVerein.q() == erster || z.GastVerein.q() == erster);
    }
    EXPECT_TRUE(grid->isVisible());

    QListWidgetItem* anderer = nullptr;
    // Takes the next club further down without a former name, so that its label can be compared
    // directly with the team names.
    for (int i = vereine->currentRow() + 1; i < vereine->count() && !anderer; ++i) {
        if (!vereine->item(i)->text().contains(u'(')) anderer = vereine->item(i);
    }
    ASSERT_NE(anderer, nullptr);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget.
    QTest::mouseClick(vereine->viewport(), Qt::LeftButton, {}, vereine->visualItemRect(anderer).center());
    EXPECT_EQ(g.Spiele().GewaehlterVerein().toStdString(), anderer->text().toStdString());
    EXPECT_FALSE(grid->isVisible()) << "the matches of the club before are not the chosen club's";
    EXPECT_FALSE(drucken->isEnabled());
    EXPECT_FALSE(finde<QPushButton>(g, "SpielInfoButton")->isEnabled());
    // Changing the scope normally filters the collected rows and shows them. After a new club has
    // been chosen it must not bring the old rows back to the screen.
    finde<QRadioButton>(g, "AlleLigenRadio")->click();
    EXPECT_FALSE(grid->isVisible()) << "the scope filters no matches of the club before";
    QTest::mouseClick(anzeigen, Qt::LeftButton);
    ASSERT_TRUE(warteAuf([&] { return !g.ScanLaeuft(); }));
    // The second club may have no match under this referee, so the number of rows is not asserted.
    // Any that appear must belong to the new club.
    for (int i = 1; i <= g.Spiele().Anzahl(); ++i) {
        const TGepfiffenesSpiel& z = g.Spiele().HoleZeile(i);
        EXPECT_TRUE(z.HeimVerein.q() == anderer->text() || z.GastVerein.q() == anderer->text());
    }
    g.reject();
}

TEST_F(GepfiffeneSpieleTest, FromTheMenuNothingIsChosenAndShowingWaitsForBothChoices) {
    TSchiedsrichterGepfiffeneSpieleVerein g;
    g.show();
    QApplication::processEvents();
    auto* anzeigen = finde<QPushButton>(g, "AnzeigenButton");
    EXPECT_FALSE(anzeigen->isEnabled());
    auto* vereine = finde<QListWidget>(g, "ListBoxMannschaft");
    auto* schiris = finde<QListWidget>(g, "ListBoxSchiri");
    ASSERT_GT(schiris->count(), 0);
    EXPECT_EQ(finde<QGroupBox>(g, "GroupBox2")->title(), QStringLiteral("Auswahl einers Vereins "));
    const QList<QListWidgetItem*> treffer = vereine->findItems(a.vereinsNamen[1], Qt::MatchExactly);
    // Exactly one entry must carry the plain name, so that the click below hits the intended club.
    ASSERT_EQ(treffer.size(), 1);
    QTest::mouseClick(vereine->viewport(), Qt::LeftButton, {}, vereine->visualItemRect(treffer[0]).center());
    // The club alone is not enough: the button is enabled only once a referee has been chosen as
    // well.
    EXPECT_FALSE(anzeigen->isEnabled());
    QTest::mouseClick(schiris->viewport(), Qt::LeftButton, {}, schiris->visualItemRect(schiris->item(0)).center());
    EXPECT_TRUE(anzeigen->isEnabled());
    QTest::mouseClick(anzeigen, Qt::LeftButton);
    ASSERT_TRUE(warteAuf([&] { return !g.ScanLaeuft(); }));
    // Whether this referee has matches of the club is left open. The information text must be
    // visible exactly when the list is empty.
    EXPECT_EQ(finde<QLabel>(g, "LabelInfoText")->isVisible(), g.Spiele().Anzahl() == 0);
    g.reject();
}

}  // namespace
