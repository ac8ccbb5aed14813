// The coach nationality overview: counting from a coach file built byte by byte (exact codes,
// blank codes of every length sharing one row, records of other kinds not counted, shares), both
// sorts with their ties, the grid's cell texts, the paged text export against golden files at 3
// and 51 rows, and the window offscreen: caption, grid, "&Detail" through the coach database's
// service (also by double click) and the empty state of a missing file.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "TrainerFixtur.h"
#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerNationalUeberblick.h"
#include "coaches/TrainerNationalUeberblickForm.h"
#include "coaches/TrainerDatenbankForm.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/Golden.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

QString golden(const char* name) { return QStringLiteral(FEDRANO_TEST_DATA "/") + QString::fromLatin1(name); }

class TrainerNationalUeberblickTest : public TrainerDateiFixtur {
protected:
    // The base fixture comes first, then the nation table, which the tests read through Laender.
    // The German locale gives the decimal comma in shares such as "33,33%". The command register
    // is global, so it is copied and replaced by an empty one; a service registered by one test
    // then cannot answer in another.
    void SetUp() override {
        TrainerDateiFixtur::SetUp();
        Laender = std::make_unique<TLaender>();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        Befehlsregister() = BefehlsRegister{};
    }
    // Undone in reverse order, with the base fixture last. The register gets its saved content
    // back, while the locale is set to C and not to whatever it was before.
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        QLocale::setDefault(QLocale::c());
        Laender.reset();
        TrainerDateiFixtur::TearDown();
    }

    // One coach record per code, numbered from 1, with a stations record, a successes record and
    // a free record in between that must not count.
    void legeAn(const std::vector<std::string>& codes) {
        std::vector<QByteArray> saetze;
        // Every record built here carries its own position in the file, so satz has to advance
        // with each record pushed. Three codes give coach 1 in record 0, his stations in 1, his
        // successes in 2, a free record in 3, and coaches 2 and 3 in records 4 and 5.
        std::uint16_t satz = 0;
        for (std::size_t i = 0; i < codes.size(); ++i) {
            const auto nummer = static_cast<std::uint16_t>(i + 1);
            saetze.push_back(trainerSatz({.satz = satz++, .nummer = nummer, .nachname = "Trainer", .vorname = "Hans",
                                          .nationalitaet = codes[i]}));
            if (i == 0) {
                saetze.push_back(stationenSatz(satz++, nummer, {{1, {.beginn = "1990", .verein = 3}}}, 0));
                saetze.push_back(erfolgeSatz(satz++, nummer, {{1, {.jahr = "1991", .titel = {0}}}}));
                saetze.push_back(freierTrainerSatz());
                // The free record takes no number as argument but still occupies a place, so the
                // position is advanced by hand. Without this the second coach would name record 3
                // while lying in record 4.
                ++satz;
            }
        }
        schreibeTrainerDatei(saetze);
    }

    // Rows are numbered from 1 to Zeilenanzahl() inclusive; row 0 is not a nation.
    static std::vector<QString> namen(const TrainerNationalUeberblick& u) {
        std::vector<QString> n;
        for (int k = 1; k <= u.Zeilenanzahl(); ++k) n.push_back(u.HoleZeile(k).Name);
        return n;
    }

    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

TEST_F(TrainerNationalUeberblickTest, CountsExactCodesAndOneRowForEveryBlankCode) {
    // "BR" is not "BRD"; the empty code, one blank and three blanks share "Unbekannte Herkunft".
    legeAn({"BRD", "", "AUT", "BRD", " ", "BR", "   ", "BRD"});
    // No sort is called here, so the rows stand in the order in which their codes first appear in
    // the file: BRD, the blank code, AUT, BR.
    TrainerNationalUeberblick u;
    u.Lies();
    EXPECT_EQ(u.Trainerzahl(), 8);
    EXPECT_EQ(u.GruppenTitel(), QStringLiteral("In der Trainer Datenbank befinden sich 8 Trainer."));
    ASSERT_EQ(u.Zeilenanzahl(), 4);
    // A row with a code has the kind 'A'. The shared row of the blank codes has the kind 'X' and
    // an empty code, even though one of the coaches stored three blanks.
    struct Erwartet {
        char art;
        const char* code;
        QString name;
        int anzahl;
    };
    const Erwartet erwartet[] = {{'A', "BRD", QStringLiteral("Deutschland"), 3},
                                 {'X', "", QStringLiteral("Unbekannte Herkunft"), 3},
                                 {'A', "AUT", QStringLiteral("Österreich"), 1},
                                 {'A', "BR", NationenName(QStringLiteral("BR")), 1}};
    for (int k = 1; k <= 4; ++k) {
        const TNationenZeile z = u.HoleZeile(k);
        const Erwartet& e = erwartet[k - 1];
        EXPECT_EQ(z.Art, e.art) << k;
        EXPECT_EQ(z.Kuerzel, QString::fromLatin1(e.code)) << k;
        EXPECT_EQ(z.Name, e.name) << k;
        EXPECT_EQ(z.Anzahl, e.anzahl) << k;
        // The share is a percentage of all coaches, those without a nationality included: 3 of 8
        // gives 37.5, 1 of 8 gives 12.5.
        EXPECT_DOUBLE_EQ(z.Anteil, e.anzahl * 100.0 / 8) << k;
    }
    // Asking for a row outside 1 to 4 yields an empty row with kind ' ' and count 0, so callers
    // get a value and not a failure.
    EXPECT_EQ(u.HoleZeile(0).Art, ' ');
    EXPECT_EQ(u.HoleZeile(5).Anzahl, 0) << "the empty row beyond the rows";
}

TEST_F(TrainerNationalUeberblickTest, MissingFileCountsNone) {
    TrainerNationalUeberblick u;
    u.Lies();
    EXPECT_EQ(u.Trainerzahl(), 0);
    EXPECT_EQ(u.Zeilenanzahl(), 0);
    EXPECT_EQ(u.GruppenTitel(), QStringLiteral("In der Trainer Datenbank befinden sich 0 Trainer."));
}

TEST_F(TrainerNationalUeberblickTest, SortsByKindAndNameOrByCountThenName) {
    legeAn({"ITA", "", "BRD", "AUT", "ITA", "", "AUT", "ESP"});
    TrainerNationalUeberblick u;
    u.Lies();
    // The name comes from the nation table, and the assertion further down pins it to "Spanien",
    // because the expected orders hold only for a name sorting between Österreich and Unbekannte
    // Herkunft.
    const QString spa = NationenName(QStringLiteral("ESP"));
    struct Fall {
        TrainerNationalUeberblick::Sortierung art;
        std::vector<QString> erwartet;
    };
    // ITA, AUT and the blank code occur twice, BRD and ESP once. Österreich has to stand between
    // Italien and Spanien, so the Ö must sort like an O; by plain character code it would follow
    // both Spanien and Unbekannte Herkunft.
    const Fall faelle[] = {
        // The unknown row last, whatever its name.
        {TrainerNationalUeberblick::Laendernamen,
         {QStringLiteral("Deutschland"), QStringLiteral("Italien"), QStringLiteral("Österreich"), spa,
          QStringLiteral("Unbekannte Herkunft")}},
        // Equal counts by name; the kind does not enter.
        {TrainerNationalUeberblick::AnzahlTrainer,
         {QStringLiteral("Italien"), QStringLiteral("Österreich"), QStringLiteral("Unbekannte Herkunft"),
          QStringLiteral("Deutschland"), spa}},
    };
    ASSERT_EQ(spa, QStringLiteral("Spanien"));
    for (const Fall& f : faelle) {
        // Both sorts run on the same object without reading again, so the second one starts from
        // the order the first one left.
        u.Sortiere(f.art);
        EXPECT_EQ(namen(u), f.erwartet) << f.art;
    }
}

TEST_F(TrainerNationalUeberblickTest, CellTextsPadRankCountAndShare) {
    struct Fall {
        std::vector<std::string> codes;
        QStringList zelle1;
    };
    std::vector<std::string> zwoelf(12, "BRD");
    // The padding does not make the texts equally long: every further digit takes away two blanks.
    // A count has seven blanks before "1", five before "12" and three before "150"; a share has
    // none before "100,00%", two before "33,33%" and four before "0,63%".
    const Fall faelle[] = {
        {{"BRD"}, {QStringLiteral("   1."), QString(15, u' ') + QStringLiteral("Deutschland"), QStringLiteral("       1"),
                   QStringLiteral("100,00%")}},
        {{"BRD", "AUT", "ITA"},
         {QStringLiteral("   1."), QString(15, u' ') + QStringLiteral("Deutschland"), QStringLiteral("       1"),
          QStringLiteral("  33,33%")}},
        {zwoelf, {QStringLiteral("   1."), QString(15, u' ') + QStringLiteral("Deutschland"), QStringLiteral("     12"),
                  QStringLiteral("100,00%")}},
    };
    for (const Fall& f : faelle) {
        legeAn(f.codes);
        TrainerNationalUeberblick u;
        u.Lies();
        u.Sortiere(TrainerNationalUeberblick::Laendernamen);
        EXPECT_EQ(u.Zellen(1), f.zelle1) << f.codes.size();
    }
    // A share below 10: four blanks; rank 10 and a count of three digits.
    std::vector<std::string> viele(150, "BRD");
    for (const char* c : {"AUT", "BEL", "DEN", "ESP", "FRA", "GRE", "ITA", "NED", "POR"}) viele.push_back(c);
    legeAn(viele);
    TrainerNationalUeberblick u;
    // The file holds 150 coaches for BRD and one for each of nine other codes, 159 in all. One
    // coach is 100 / 159 = 0.63 percent, and sorting by count puts BRD first and leaves the nine
    // ties to fill ranks 2 to 10.
    u.Lies();
    u.Sortiere(TrainerNationalUeberblick::AnzahlTrainer);
    EXPECT_EQ(u.Zellen(1)[2], QStringLiteral("   150"));
    EXPECT_EQ(u.Zellen(2)[3], QStringLiteral("    0,63%"));
    EXPECT_EQ(u.Zellen(10)[0], QStringLiteral(" 10."));
}

TEST_F(TrainerNationalUeberblickTest, ExportOfThreeRowsIsOnePage) {
    legeAn({"BRD", "AUT", "", "BRD"});
    TrainerNationalUeberblick u;
    u.Lies();
    u.Sortiere(TrainerNationalUeberblick::Laendernamen);
    // The export fills the global AusgabeZeilen, whose lines are addressed from 1, and returns the
    // number of the last line used. That number is what SchreibeTextDatei needs afterwards.
    const int zeilen = u.FuelleExport(QStringLiteral("Testliga"));
    EXPECT_EQ(zeilen, 60);
    // Rank at 12, name at 15, the count ending at 46, the share ending at 57.
    EXPECT_EQ(AusgabeZeilen[9].text().left(57),
              QString(11, u' ') + QStringLiteral("1. Deutschland") + QString(20, u' ') + QStringLiteral("2     50,00%"));
    EXPECT_EQ(AusgabeZeilen[12].text().trimmed(), QString());
    EXPECT_EQ(AusgabeZeilen[59].text(), QString(70, u'_'));
    EXPECT_EQ(AusgabeZeilen[60].text(), QString(63, u' ') + QStringLiteral("Seite 1"));
    const QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("n.txt"));
    // The file has to be written before freigeben() gives up the lines, and they are released
    // before the test ends because the next export uses the same global lines.
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    ErwarteGolden(golden("trainernationen_3.txt"), leseDateiBytes(datei));
}

TEST_F(TrainerNationalUeberblickTest, ExportContinuesBeyondFiftyRowsOnAFurtherPage) {
    std::vector<std::string> codes;
    // The first 51 entries of the nation table supply the codes, one coach each. The assertion on
    // 51 rows below makes sure that no two of them fell into one row, since the page break depends
    // on it.
    for (int i = 0; i < 51; ++i) codes.push_back(Laender->Tabelle()[static_cast<std::size_t>(i)].Kuerzel.toStdString());
    legeAn(codes);
    TrainerNationalUeberblick u;
    u.Lies();
    u.Sortiere(TrainerNationalUeberblick::Laendernamen);
    ASSERT_EQ(u.Zeilenanzahl(), 51);
    const int zeilen = u.FuelleExport(QStringLiteral("Testliga"));
    EXPECT_EQ(zeilen, 121) << "page 2 from line 62 after one blank line";
    EXPECT_TRUE(AusgabeZeilen[58].text().startsWith(QStringLiteral("          50. "))) << "the 50th row on line 58";
    EXPECT_EQ(AusgabeZeilen[60].text(), QString(63, u' ') + QStringLiteral("Seite 1"));
    EXPECT_EQ(AusgabeZeilen[61].text().trimmed(), QString());
    EXPECT_EQ(AusgabeZeilen[62].text().trimmed(), QStringLiteral("Testliga"));
    EXPECT_TRUE(AusgabeZeilen[70].text().startsWith(QStringLiteral("          51. "))) << "page 2, line 9";
    EXPECT_EQ(AusgabeZeilen[120].text(), QString(70, u'_'));
    EXPECT_EQ(AusgabeZeilen[121].text(), QString(63, u' ') + QStringLiteral("Seite 2"));
    const QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("n.txt"));
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    ErwarteGolden(golden("trainernationen_51.txt"), leseDateiBytes(datei));
}

TEST_F(TrainerNationalUeberblickTest, WindowListsTheNationsAndOpensTheFilteredDatabase) {
    legeAn({"BRD", "", "AUT", "BRD"});
    MeldungsRecorder meldungen;
    // This takes the place of the coach database in the register, so "&Detail" opens no window and
    // its arguments can be read from aufrufe.
    DienstAttrappe<TrainerDatenbankAufruf> datenbank(Befehlsregister().TrainerDatenbank);
    TTrainerNationalUeberblick w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* gruppe = w.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    auto* detail = w.findChild<QPushButton*>(QStringLiteral("DetailButton"));
    ASSERT_TRUE(gruppe && grid && detail);
    EXPECT_EQ(gruppe->title(), QStringLiteral("In der Trainer Datenbank befinden sich 4 Trainer."));
    ASSERT_TRUE(grid->isVisible());
    // One heading row and three nations. Cells takes the column first and then the row, so column
    // 1 holds the names.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->Cells(1, 1).trimmed(), QStringLiteral("Deutschland"));
    EXPECT_EQ(grid->Cells(1, 3).trimmed(), QStringLiteral("Unbekannte Herkunft"));

    // "Anzahl Trainer": Deutschland first still; choose Österreich and open its coaches.
    QTest::mouseClick(w.findChild<QRadioButton*>(QStringLiteral("AnzahlTrainerRadio")), Qt::LeftButton, {}, QPoint(4, 4));
    // Österreich and the unknown row both count one coach, and the tie is settled by name, which
    // keeps Österreich in row 2.
    EXPECT_EQ(grid->Cells(1, 2).trimmed(), QStringLiteral("Österreich"));
    grid->SetRow(2);
    ASSERT_TRUE(detail->isEnabled());
    QTest::mouseClick(detail, Qt::LeftButton);
    ASSERT_EQ(datenbank.aufrufe.size(), 1u);
    EXPECT_EQ(datenbank.aufrufe[0].Nationalitaet, QStringLiteral("AUT"));

    // A double click on the unknown row passes an empty code.
    const QPoint zeile3 = grid->visualRect(grid->model()->index(3 - grid->FixedRows(), 1)).center();
    // The model does not count the fixed rows, so grid row 3 was converted by subtracting
    // FixedRows() before its rectangle was asked for. The single click ahead of the double click
    // must not open anything: the total below is two calls, one of them from the button.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zeile3);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, zeile3);
    ASSERT_EQ(datenbank.aufrufe.size(), 2u);
    EXPECT_TRUE(datenbank.aufrufe[1].Nationalitaet.isEmpty());
    // The code alone would not tell "coaches without nationality" from "no filter", so the call
    // for the unknown row also sets OhneNationalitaet; the call for AUT leaves it false.
    EXPECT_TRUE(datenbank.aufrufe[1].OhneNationalitaet);
    EXPECT_FALSE(datenbank.aufrufe[0].OhneNationalitaet);
    EXPECT_TRUE(meldungen.texte().empty());
}

TEST_F(TrainerNationalUeberblickTest, TheDatabaseOfEachRowListsTheCoachesItCounts) {
    legeAn({"BRD", "", "AUT", "BRD", "   "});
    // The real coach database is registered here, not a substitute, so the test compares two
    // independent counts: the number in the overview and the rows the filtered database lists. It
    // has to happen after SetUp has emptied the register and before the first click.
    RegistriereTrainerFenster(Befehlsregister());
    MeldungsRecorder meldungen;
    TTrainerNationalUeberblick w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    ASSERT_EQ(grid->RowCount(), 4);
    for (int zeile = 1; zeile < grid->RowCount(); ++zeile) {
        // Row 1 is already selected when the window opens, so the Down key is needed only from the
        // second pass on.
        if (zeile > 1) QTest::keyClick(grid, Qt::Key_Down);
        ASSERT_EQ(grid->Row(), zeile);
        int gelistet = -1;
        {
            // The click on "&Detail" returns only when the modal database has closed. The helper
            // must therefore exist before the click, read the list while the dialog is open and
            // close it with reject(). One row is subtracted for the heading.
            ModalHelfer<TTrainerDatenbank> datenbank([&gelistet](TTrainerDatenbank* d) {
                gelistet = d->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->RowCount() - 1;
                d->reject();
            });
            QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("DetailButton")), Qt::LeftButton);
            ASSERT_EQ(datenbank.treffer(), 1);
        }
        // The count cell is padded with blanks, hence trimmed() before the conversion. If no
        // dialog was read, gelistet is still -1 and matches no count.
        EXPECT_EQ(gelistet, grid->Cells(2, zeile).trimmed().toInt()) << grid->Cells(1, zeile).trimmed().toStdString();
    }
    EXPECT_TRUE(meldungen.texte().empty());
}

TEST_F(TrainerNationalUeberblickTest, WindowWithoutCoachFileShowsTheEmptyState) {
    MeldungsRecorder meldungen;
    DienstAttrappe<TrainerDatenbankAufruf> datenbank(Befehlsregister().TrainerDatenbank);
    TTrainerNationalUeberblick w;
    // Without show() the grid would report itself invisible in any case, and the check for the
    // hidden grid below would prove nothing.
    w.show();
    auto* gruppe = w.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->title(), QStringLiteral("In der Trainer Datenbank befinden sich 0 Trainer."));
    EXPECT_FALSE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("DetailButton"))->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());
    EXPECT_TRUE(meldungen.texte().empty()) << "no message";
}

TEST_F(TrainerNationalUeberblickTest, MenuEntriesOpenTheirWindows) {
    legeAn({"BRD"});
    MeldungsRecorder meldungen;
    RegistriereTrainerFenster(Befehlsregister());
    struct Fall {
        Befehl befehl;
        const char* name;
        const char* titel;
    };
    for (const Fall& f : {Fall{Befehl::TrainerErfolgsstatistik, "TrainerErfolgsstatistik", "Trainer Erfolgsstatistik"},
                          Fall{Befehl::TrainerNationalUeberblick, "TrainerNationalUeberblick",
                               "Überblick der Trainer Nationalitäten"}}) {
        ASSERT_TRUE(Befehlsregister().hat(f.befehl)) << f.name;
        QString gesehen;
        // oeffne() blocks until the dialog is closed, so the helper is set up first. It notes
        // object name and title and rejects the dialog; if none appeared, gesehen would stay empty
        // and the comparison would fail.
        ModalHelfer<QDialog> schliesse([&gesehen](QDialog* d) {
            gesehen = d->objectName() + u'|' + d->windowTitle();
            d->reject();
        });
        Befehlsregister().oeffne(f.befehl, nullptr);
        // The title contains umlauts and is decoded as UTF-8; the object name is plain ASCII, for
        // which Latin-1 is enough.
        EXPECT_EQ(gesehen, QString::fromLatin1(f.name) + u'|' + QString::fromUtf8(f.titel));
    }
    EXPECT_TRUE(meldungen.texte().empty());
}

}  // namespace
