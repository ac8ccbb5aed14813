// Import files in the match-detail editor, through its real widgets: the review window with its
// problems, ticking them off, saving, cancelling, damaged files and matches with stored details.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

#include "core/Datenverfuegbarkeit.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TGrabberDatenClass.h"
#include "core/TSpielplanZusatzClass.h"
#include "matchdetails/GrabberDatenInfoForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "platform/MyStringGrid.h"
#include "support/DemoLigen.h"
#include "support/GrabberSaetze.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Maps each path below the directory to its bytes, so comparing two results with == reveals added,
// removed and changed files alike. Empty directories don't appear.
std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien[pfad] = leseDateiBytes(pfad);
    }
    return dateien;
}

// Each test gets its own generated league in a temporary directory, but the open season and the
// base path are global. SetUp therefore redirects them and TearDown puts them back, or later tests
// would work on a deleted directory.
class ImportImEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Must be read before SetzeBasisPfad below replaces the value that TearDown restores.
        basisVorher = BasisPfad;
        liga = TestLiga::erzeuge(tmp.path() + QStringLiteral("/liga"), {.saisons = 1, .vereine = 6, .seed = 5, .gespielteSpieltage = 6});
        // Both searches are dereferenced directly, so a change to seed, clubs or played matchdays
        // must still leave one played match with spectators and one unplayed match whose `gast`
        // isn't 0.
        gespielt = *std::find_if(liga.spiele.begin(), liga.spiele.end(),
                                 [](const TestLiga::Spiel& s) { return s.gespielt && s.zuschauer > 0; });
        offen = *std::find_if(liga.spiele.begin(), liga.spiele.end(),
                              [](const TestLiga::Spiel& s) { return !s.gespielt && s.gast != 0; });
        demo::BaueStatistikenAuf(liga);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        PruefeDatenVerfuegbarkeit();
        // The folder for the import files is made by hand, before the base path is moved to its
        // parent.
        QDir(tmp.path()).mkpath(QStringLiteral("prog/GrabberDaten"));
        SetzeBasisPfad(tmp.path() + QStringLiteral("/prog"));
    }
    void TearDown() override {
        // The season is closed while its files still exist; `tmp` removes the directory only when
        // the fixture is destroyed, after TearDown.
        SchliesseSaison();
        SetzeBasisPfad(basisVorher);
    }

    // Has to run before the editor opens. The path is returned so that a test can check later
    // whether the file is still there.
    QString schreibeImport(const TestLiga::Spiel& s, const QByteArray& bytes) {
        const QString datei = TGrabberDaten::ImportDatei(s.spielnummer);
        schreibeDateiBytes(datei, bytes);
        return datei;
    }

    void oeffne(TSpielpaarungDetail& w, const TestLiga::Spiel& s) {
        SpielDetailAufruf a;
        a.Spieltag = static_cast<std::uint16_t>(s.spieltag);
        a.SpielNummer = s.spielnummer;
        a.HeimTore = QStringLiteral("0");
        a.GastTore = QStringLiteral("0");
        w.SetzeAufruf(a);
        w.show();
        // The import starts with a delay after the window is shown. qWait keeps the event loop
        // running past that delay; without it the tests would look at the buffer and ImportInfo()
        // too early.
        QTest::qWait(TSpielpaarungDetail::ImportVerzoegerungMs + 200);
    }

    // A file with one valid record of each applied kind for match `s` and `probleme` problem records.
    QByteArray importBytes(const TestLiga::Spiel& s, int probleme) {
        QByteArray b;
        b += satzA(0, s.heim, 1, 5, "").bytes();
        b += satzT(0, s.heim, 1, 12, 1, "").bytes();
        b += satzS('S', 0, 1, "").bytes();
        b += satzI(0, 4321, "Importort", "03.04.2004", "15:30").bytes();
        // A first argument of 1 marks a line-up record whose player wasn't found. With `probleme`
        // = 2 the away players 200 and 201 follow the valid records, and the review lists two
        // rows.
        for (int k = 0; k < probleme; ++k) b += satzA(1, s.gast, static_cast<std::uint16_t>(200 + k), 105, "Unbekannt").bytes();
        return b;
    }

    // Looks the button up by its object name, so renaming it in the form makes this return null.
    QPushButton* speichern(const TSpielpaarungDetail& w) { return w.findChild<QPushButton*>(QStringLiteral("SpeichernButton")); }

    QTemporaryDir tmp;
    QString basisVorher;
    TestLiga::Daten liga;
    TestLiga::Spiel gespielt{};
    TestLiga::Spiel offen{};
};

TEST_F(ImportImEditor, ProblemsBlockSavingUntilTickedOffThenSavingStoresAndDeletesTheFile) {
    const QString datei = schreibeImport(offen, importBytes(offen, 2));
    MeldungsRecorder recorder;
    TSpielpaarungDetail w;
    oeffne(w, offen);
    TGrabberDatenInfo* info = w.ImportInfo();
    // Stops here if no review window came up, since the lines below dereference it.
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(info->windowTitle().isEmpty());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelPaarung"))->text().startsWith(info->windowTitle()));
    EXPECT_EQ(info->Anzahl(), 2);
    EXPECT_FALSE(speichern(w)->isEnabled());
    // A reference to the editor's live buffer: the valid records are already in it while the
    // problems still block saving.
    const TDetailpuffer& p = w.Puffer();
    EXPECT_EQ(p.Aufstellung[1].Spieler[1], 1);
    EXPECT_EQ(p.Torzeilen[1].Art, 'T');
    // EXPECT_EQ takes its arguments by reference; the unary plus hands it a plain int value
    // instead of the member itself.
    EXPECT_EQ(+p.Schiedsrichterteam.Schiedsrichter, 1);
    // The attendance 4321 from the file is shown with a dot for the thousands.
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("Edit1"))->text(), QStringLiteral("4.321"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSpielort"))->text(), QStringLiteral("Importort"));

    auto* erledigt = info->findChild<QPushButton*>(QStringLiteral("ErledigtButton"));
    auto* grid = info->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    // The first problem stands in row 1, with the kind of record in column 0 and the message in
    // column 3.
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Aufstellung"));
    EXPECT_EQ(grid->Cells(3, 1), QStringLiteral("Spieler nicht im Spielerkader gefunden."));
    QTest::mouseClick(erledigt, Qt::LeftButton);
    // One of two problems is ticked off, so the grid stays and saving is still blocked. The second
    // click empties the list, which hides the grid, disables the tick button and frees saving.
    EXPECT_FALSE(speichern(w)->isEnabled());
    EXPECT_TRUE(grid->isVisible());
    QTest::mouseClick(erledigt, Qt::LeftButton);
    EXPECT_FALSE(erledigt->isEnabled());
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(speichern(w)->isEnabled());

    // Saving accepts the dialog, removes the import file and writes venue and kick-off to the
    // global SpielplanZusatz, which shows "15:30" as "15:30 Uhr".
    QTest::mouseClick(speichern(w), Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(datei));
    EXPECT_EQ(SpielplanZusatz.SpielortText(offen.spielnummer), QStringLiteral("Importort"));
    EXPECT_EQ(SpielplanZusatz.AnstossText(offen.spielnummer), QStringLiteral("15:30 Uhr"));

    // A second editor on the same match proves that the details were stored: it finds them without
    // an import file and so opens no review.
    TSpielpaarungDetail wieder;
    oeffne(wieder, offen);
    EXPECT_TRUE(wieder.Puffer().DetailsVorhanden);
    EXPECT_EQ(wieder.Puffer().Aufstellung[1].Spieler[1], 1);
    EXPECT_EQ(wieder.ImportInfo(), nullptr);
    // The recorder has been in place since before the first editor, so this covers import, saving
    // and reopening.
    EXPECT_TRUE(recorder.texte().empty());
}

// However the review window is left (its close box, "&Abbruch" or Escape), saving is allowed
// again; the problems stay the user's to check.
TEST_F(ImportImEditor, LeavingTheReviewAllowsSaving) {
    // Written once for all three passes. Leaving the review and dropping the editor unsaved must
    // keep the file, or the second pass would find no review window.
    schreibeImport(offen, importBytes(offen, 2));
    for (const char* weg : {"close", "Abbruch", "Escape"}) {
        SCOPED_TRACE(weg);
        TSpielpaarungDetail w;
        oeffne(w, offen);
        TGrabberDatenInfo* info = w.ImportInfo();
        ASSERT_NE(info, nullptr);
        ASSERT_FALSE(speichern(w)->isEnabled());
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        if (std::string(weg) == "close") {
            info->close();
        } else if (std::string(weg) == "Abbruch") {
            QTest::mouseClick(info->findChild<QPushButton*>(QStringLiteral("AbbruchButton")), Qt::LeftButton);
        } else {
            QTest::keyClick(info, Qt::Key_Escape);
        }
        EXPECT_FALSE(info->isVisible());
        EXPECT_TRUE(speichern(w)->isEnabled());
    }
}

TEST_F(ImportImEditor, CancellingKeepsTheFileAndTheFixtureExtras) {
    const QString datei = schreibeImport(offen, importBytes(offen, 1));
    // Taken after the import file is written and before the editor opens, so the file itself
    // belongs to the state that must survive.
    const auto vorher = alleDateien(tmp.path());
    {
        // The inner block destroys the editor before the directory is compared, so anything
        // written while it closes would show up too.
        TSpielpaarungDetail w;
        oeffne(w, offen);
        TGrabberDatenInfo* info = w.ImportInfo();
        ASSERT_NE(info, nullptr);
        // This is the editor's own cancel button; it has to take the open review window with it.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("AbbruchButton")), Qt::LeftButton);
        EXPECT_FALSE(info->isVisible());
    }
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_EQ(alleDateien(tmp.path()), vorher);
}

TEST_F(ImportImEditor, WithoutProblemsNoWindowAndSavingStaysEnabled) {
    // Zero problems still leave the four valid records. They go into the buffer and mark it as
    // changed, so the user can save them.
    schreibeImport(offen, importBytes(offen, 0));
    TSpielpaarungDetail w;
    oeffne(w, offen);
    EXPECT_EQ(w.ImportInfo(), nullptr);
    EXPECT_TRUE(speichern(w)->isEnabled());
    EXPECT_EQ(w.Puffer().Aufstellung[1].Spieler[1], 1);
    EXPECT_TRUE(w.Puffer().DetailsGeaendert);
}

TEST_F(ImportImEditor, StoredDetailsIgnoreTheFile) {
    // The file holds one problem, so a review window would appear if it were read. The match
    // already has stored details, and saving those must leave the unused file in place.
    const QString datei = schreibeImport(gespielt, importBytes(gespielt, 1));
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    ASSERT_TRUE(w.Puffer().DetailsVorhanden);
    EXPECT_EQ(w.ImportInfo(), nullptr);
    QTest::mouseClick(speichern(w), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(datei));
}

TEST_F(ImportImEditor, DamagedFileIsRefusedAndNothingApplied) {
    // Three stray bytes after well-formed records. The file is refused as a whole, so the valid
    // records in front of them must not reach the buffer either.
    const QString datei = schreibeImport(offen, importBytes(offen, 1) + QByteArray(3, 'A'));
    MeldungsRecorder recorder;
    TSpielpaarungDetail w;
    oeffne(w, offen);
    EXPECT_EQ(w.ImportInfo(), nullptr);
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(recorder.meldungen().size(), 1u);
    EXPECT_EQ(recorder.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(recorder.letzterText(), QStringLiteral("Die Importdatei ") + datei +
                                          QStringLiteral(" ist beschädigt und wird nicht übernommen."));
    // Line-up, goal row and referee are the places the valid records would have filled; they still
    // hold their empty values.
    EXPECT_EQ(w.Puffer().Aufstellung[1].Spieler[1], 0);
    EXPECT_FALSE(w.Puffer().Torzeilen[1].inGebrauch());
    EXPECT_EQ(+w.Puffer().Schiedsrichterteam.Schiedsrichter, 0);
    // A refused file doesn't lock the editor, and it stays on disk.
    EXPECT_TRUE(speichern(w)->isEnabled());
    EXPECT_TRUE(QFile::exists(datei));
}

TEST_F(ImportImEditor, ReviewGridShowsSixRowsThenScrolls) {
    schreibeImport(offen, importBytes(offen, 7));
    TSpielpaarungDetail w;
    oeffne(w, offen);
    TGrabberDatenInfo* info = w.ImportInfo();
    ASSERT_NE(info, nullptr);
    auto* grid = info->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    // The row height is the larger of the form's constant and what the grid itself needs, so the
    // expected heights hold for other fonts too.
    const int zeile = std::max(TGrabberDatenInfo::Zeilenhoehe, grid->MindestZeilenhoehe());
    // Seven problems and the header would need eight rows; the height stops at six and the scroll
    // bar appears.
    EXPECT_EQ(grid->height(), 6 * zeile + 4);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Five ticks leave two problems, which with the header make three rows, so the grid shrinks
    // and no longer scrolls.
    for (int k = 0; k < 5; ++k) info->ErledigtButtonClick();
    EXPECT_EQ(grid->height(), 3 * zeile + 4);
    EXPECT_EQ(grid->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
