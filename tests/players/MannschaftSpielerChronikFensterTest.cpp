// The club player chronicle window offscreen, opened by its menu command: the club chosen in its
// list fills the grid as the chronicle computes it, sort and filter reorder it, the printout's text
// file is written, and no club gives the box.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLaenderClass.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "players/Fensterregistrierung.h"
#include "players/MannschaftSpielerChronikForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DemoLigen.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "support/Wappenwechsel.h"

namespace {

// Uses EXPECT because ASSERT cannot stand in a function that returns a value. A missing control is
// reported by name, and the null pointer still goes back to the caller.
template <class T>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// Works on a generated league of three seasons and six clubs with careers, with its last season
// open. The windows are registered in a registry of the fixture's own, so the tests can open them
// by command as the menu does.
class MannschaftSpielerChronikFenster : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 61, .karrieren = true});
        demo::BaueStatistikenAuf(liga);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        Laender = std::make_unique<TLaender>();
        RegistriereSpielerFenster(befehle);
    }
    // These are globals that outlive the fixture. They go back to an empty state so that the next
    // test does not find a league whose temporary folder is gone.
    void TearDown() override {
        Laender.reset();
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // The cells of the grid's data rows, columns 0 to 9.
    static std::vector<QStringList> gridZellen(const TMyStringGrid& grid) {
        std::vector<QStringList> z;
        // Row 0 holds the headings, so the data starts at row 1 and lines up with row 1 of the
        // chronicle.
        for (int r = 1; r < grid.RowCount(); ++r) {
            QStringList zeile;
            for (int c = 0; c < 10; ++c) zeile << grid.Cells(c, r);
            z.push_back(zeile);
        }
        return z;
    }
    // Brings the chronicle's rows into the same form as gridZellen, so that one comparison covers
    // both the contents and the order.
    static std::vector<QStringList> chronikZellen(const SpielerChronik& chronik) {
        std::vector<QStringList> z;
        for (int n = 1; n <= chronik.AnzahlZeilen(); ++n) z.push_back(chronik.Zellen(n));
        return z;
    }

    // Declared first and therefore destroyed last, after the other members that work with the
    // league in it.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    BefehlsRegister befehle;
};

// A second chronicle, computed and sorted here, gives the expected rows. The steps in the window
// run in the callback of ModalHelfer, which has to be set up before oeffne; the count of hits
// afterwards shows that the callback ran, since otherwise none of its checks would have been made.
TEST_F(MannschaftSpielerChronikFenster, TheMenuCommandListsTheClubsPlayersSortsFiltersAndWritesThem) {
    ASSERT_TRUE(befehle.hat(Befehl::VereinSpielerChronik));
    const QString verein = VereinsName(liga.vereine[2]);
    SpielerChronik erwartet;
    erwartet.Ermittle(verein);
    // Enough rows for a changed order to show, and for the printed file to pass the minimum length
    // checked at the end.
    ASSERT_GT(erwartet.AnzahlZeilen(), 10);

    MeldungsRecorder meldungen;
    AusgabeDialogAttrappe dialoge;
    const QString datei = tmp.filePath(QStringLiteral("chronik.txt"));
    // Supplies the file name that a user would pick in the dialog; the closing message has to
    // repeat it.
    dialoge.dateiNamen = {datei};
    ModalHelfer<TMannschaftSpielerChronik> fenster([&](TMannschaftSpielerChronik* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Vereins Spieler Chronik anzeigen"));
        auto* grid = finde<TMyStringGrid>(*w, "MyStringGrid1");
        auto* vereine = finde<QComboBox>(*w, "ComboBox1");
        EXPECT_FALSE(grid->isVisible());
        for (const char* k : {"AendernButton", "SpielerHistorieButton", "DruckenButton"}) {
            EXPECT_FALSE(finde<QPushButton>(*w, k)->isEnabled()) << k;
        }
        EXPECT_FALSE(finde<QWidget>(*w, "RadioGroupSort")->isEnabled());
        EXPECT_EQ(finde<QRadioButton>(*w, "DieseLigaRadio")->text(),
                  QStringLiteral("Spieler Chronik für die Testliga anzeigen."));
        EXPECT_EQ(vereine->findText(VereinsName(liga.vereine[0])) >= 0, true);

        // No club chosen: the box, nothing shown.
        emit vereine->activated(-1);
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Sie müssen einen Mannschaft auswählen."));
        EXPECT_FALSE(grid->isVisible());

        const int index = vereine->findText(verein);
        ASSERT_GE(index, 0);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal follows by hand.
        vereine->setCurrentIndex(index);
        emit vereine->activated(index);
        ASSERT_TRUE(grid->isVisible());
        EXPECT_FALSE(finde<QLabel>(*w, "LabelInfoMsg")->isVisible());
        // One row more than the chronicle has, for the headings.
        EXPECT_EQ(grid->RowCount(), erwartet.AnzahlZeilen() + 1);
        EXPECT_EQ(gridZellen(*grid), chronikZellen(erwartet));
        EXPECT_EQ(grid->Cells(1, 0), QStringLiteral("Name"));
        EXPECT_EQ(finde<TMyStringGrid>(*w, "MyStringGridHeader")->Cells(2, 0),
                  QStringLiteral("Gesamt für Verein in allen Ligen"));
        // Row 1 is the current one after filling, so the button depends on whether that row has a
        // player record.
        EXPECT_EQ(finde<QPushButton>(*w, "AendernButton")->isEnabled(), w->Chronik().HoleZeile(1).MitDatensatz);
        EXPECT_TRUE(finde<QPushButton>(*w, "DruckenButton")->isEnabled());

        finde<QRadioButton>(*w, "ToreGesamtRadio")->click();
        // The expected chronicle is sorted by the same key, so rows with equal goals must also
        // come in the same order.
        erwartet.Sortiere(SpielerChronik::NachToreGesamt);
        EXPECT_EQ(gridZellen(*grid), chronikZellen(erwartet));
        EXPECT_EQ(w->Chronik().SortierText(), QStringLiteral("Sortiert nach Anzahl Tore Gesamt für den Verein."));
        finde<QRadioButton>(*w, "AlleLigenRadio")->click();
        EXPECT_EQ(w->Chronik().AktuellerFilter(), SpielerChronik::AlleLigen);
        EXPECT_EQ(grid->RowCount(), erwartet.AnzahlZeilen() + 1) << "one family: the same rows";

        // Set up before the click on DruckenButton, because the output dialog opens during that
        // click.
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* a) {
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Drucken der Vereins Spieler Chronik"));
            a->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
            a->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        finde<QPushButton>(*w, "DruckenButton")->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
        w->reject();
    });
    befehle.oeffne(Befehl::VereinSpielerChronik, nullptr);
    EXPECT_EQ(fenster.treffer(), 1);
    // The message breaks its line with a carriage return in front of the path.
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(datei).split('\n');
    ASSERT_GT(zeilen.size(), 12);
    EXPECT_TRUE(zeilen[0].startsWith("Spieler Chronik des " + verein.toLatin1()));
    // The export names the filter and the sort last set in the window, here all leagues and the
    // goals in total.
    EXPECT_TRUE(zeilen[1].startsWith("Spieler aus allen Ligen."));
    EXPECT_TRUE(zeilen[3].startsWith("Sortiert nach Anzahl Tore Gesamt"));
    EXPECT_EQ(LigaControlTiefe(), 0);
}

// A club that took a new crest shows the crest of the open season when it is chosen: the new one
// from the season it was taken with on, the one before it in earlier seasons.
TEST_F(MannschaftSpielerChronikFenster, AChosenClubShowsItsCrestOfTheOpenSeason) {
    // Copied before a window opens, to show at the end of each case that the open season has not
    // changed.
    const std::string offen = LigaControl.Saison.str();
    const struct {
        std::string abSaison;
        // The first case is the boundary: a crest taken with the open season itself already counts
        // as the new one. 1900/01 lies before the open season and 2099/00 after it, so the last
        // case still shows the old crest.
        wappenwechsel::Wappen wappen;
    } faelle[] = {
        {offen, wappenwechsel::Wappen::Neu},
        {"1900/01", wappenwechsel::Wappen::Neu},
        {"2099/00", wappenwechsel::Wappen::Alt},
    };
    const std::uint16_t verein = liga.vereine[2];
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.abSaison);
        // The crest is changed before the window opens, so the window meets the new state when the
        // club is chosen.
        wappenwechsel::Gib(verein, f.abSaison);
        ModalHelfer<TMannschaftSpielerChronik> fenster([&](TMannschaftSpielerChronik* w) {
            auto* vereine = finde<QComboBox>(*w, "ComboBox1");
            const int index = vereine->findText(VereinsName(verein));
            ASSERT_GE(index, 0);
            vereine->setCurrentIndex(index);
            emit vereine->activated(index);
            auto* wappen = finde<QLabel>(*w, "WappenImage");
            EXPECT_TRUE(wappen->isVisible());
            EXPECT_EQ(wappenwechsel::Welches(wappen->pixmap()), f.wappen);
            w->reject();
        });
        befehle.oeffne(Befehl::VereinSpielerChronik, nullptr);
        EXPECT_EQ(fenster.treffer(), 1);
        EXPECT_EQ(LigaControl.Saison.str(), offen);
    }
}

TEST_F(MannschaftSpielerChronikFenster, AFileThatCannotBeWrittenGivesTheErrorAndStaysAsItWas) {
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString datei = tmp.filePath(QStringLiteral("fehlt/chronik.txt"));
    MeldungsRecorder meldungen;
    AusgabeDialogAttrappe dialoge;
    dialoge.dateiNamen = {datei};
    // Built directly and shown without a modal loop, so the steps can follow one another here
    // without a callback.
    TMannschaftSpielerChronik w;
    w.show();
    QApplication::processEvents();
    auto* vereine = finde<QComboBox>(w, "ComboBox1");
    vereine->setCurrentIndex(0);
    emit vereine->activated(0);
    ASSERT_GT(w.Chronik().AnzahlZeilen(), 0);
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* a) {
        a->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        a->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    finde<QPushButton>(w, "DruckenButton")->click();
    EXPECT_EQ(ausgabe.treffer(), 1);
    EXPECT_FALSE(QFile::exists(datei));
    // Some message must have come, and the last one must not be the success text.
    EXPECT_FALSE(meldungen.texte().empty());
    EXPECT_FALSE(meldungen.letzterText().startsWith(QStringLiteral("Die Datei wurde erstellt")));
}

TEST_F(MannschaftSpielerChronikFenster, ARowWithoutPlayerRecordCannotBeChangedNorShowItsHistory) {
    // The club's first player in the squad of the first season: his record deleted (status "D" at +0).
    const QByteArray kader = leseDateiBytes(liga.datenPfad + QStringLiteral("2001-02N.001"));
    int geloescht = 0;
    // Goes through the 70-byte squad records and stops at the first one of this club, because
    // geloescht is then no longer 0.
    for (qsizetype o = 0; o + 70 <= kader.size() && geloescht == 0; o += 70) {
        if ((static_cast<unsigned char>(kader[o + 2]) | static_cast<unsigned char>(kader[o + 3]) << 8) == liga.vereine[0]) {
            // The low byte comes first: the bytes 5 and 1 give 5 + 256 = 261. The casts keep bytes
            // from 128 up from turning negative where char is signed.
            geloescht = static_cast<unsigned char>(kader[o + 4]) | static_cast<unsigned char>(kader[o + 5]) << 8;
        }
    }
    ASSERT_GT(geloescht, 0);
    QFile datei(liga.datenPfad + QStringLiteral("Spieler.001"));
    // ReadWrite does not truncate the file, so writing one byte leaves the rest of the records as
    // they were.
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    // Records are 256 bytes long and the numbers start at 1: player 3 begins at byte 512.
    ASSERT_TRUE(datei.seek(256 * (geloescht - 1)));
    ASSERT_EQ(datei.write("D", 1), 1);
    // Closed before the window reads the file, so that the changed byte is no longer held in the
    // buffer.
    datei.close();

    TMannschaftSpielerChronik w;
    w.show();
    QApplication::processEvents();
    auto* vereine = finde<QComboBox>(w, "ComboBox1");
    const int index = vereine->findText(VereinsName(liga.vereine[0]));
    ASSERT_GE(index, 0);
    vereine->setCurrentIndex(index);
    emit vereine->activated(index);
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    int ohne = 0;
    for (int r = 1; r < grid->RowCount(); ++r) {
        // Moving the current row has to update both buttons, so they are checked again for each
        // row.
        grid->SetRow(r);
        const bool mitDatensatz = grid->Cells(1, r) != QStringLiteral("(Spieler nicht in der Datenbank)");
        ohne += mitDatensatz ? 0 : 1;
        EXPECT_EQ(finde<QPushButton>(w, "AendernButton")->isEnabled(), mitDatensatz) << r;
        EXPECT_EQ(finde<QPushButton>(w, "SpielerHistorieButton")->isEnabled(), mitDatensatz) << r;
    }
    // Exactly one record was deleted. The count also shows that the loop met the locked case at
    // all.
    EXPECT_EQ(ohne, 1);
}

}  // namespace
