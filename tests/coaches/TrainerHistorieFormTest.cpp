// The window "Trainer Historie" offscreen with its real widgets: opened through its window
// service, the career of a coach recorded in two leagues' coach files (the other file's rows in
// blue), the printout and the text file from "&Drucken", and a coach found nowhere.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "coaches/Fensterregistrierung.h"
#include "coaches/HistorienLigen.h"
#include "coaches/TrainerHistorieAusgabe.h"
#include "coaches/TrainerHistorieForm.h"
#include "core/TLaenderClass.h"
#include "platform/MyStringGrid.h"
#include "platform/ReportAusgabe.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

using historie::HistorienLigen;

// Looks up a child widget by its object name and its C++ type. A missing widget is recorded as a
// failure under its name, but EXPECT does not stop the test, so the pointer returned is null in
// that case.
template <class T>
T* finde(const QWidget& w, const char* name) {
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// The history is computed once the window is shown and its event loop runs.
void warteAufHistorie(TTrainerHistorie& w) {
    // The limit of 100 rounds turns a window that never computes into a failed assertion instead
    // of an endless loop. The ASSERT leaves this helper, not the test that called it.
    for (int i = 0; i < 100 && !w.Historie(); ++i) QApplication::processEvents();
    ASSERT_NE(w.Historie(), nullptr);
}

// Runs `pruefe` with the window once its history is computed: a window opened modally computes
// from its own event loop, after it is shown.
void nachBerechnung(TTrainerHistorie* w, const std::function<void(TTrainerHistorie*)>& pruefe) {
    if (w->Historie()) {
        pruefe(w);
        return;
    }
    // Tries again from the event loop. The window is the timer's context, so a pending call is
    // dropped when the window is destroyed, and `pruefe` is captured by copy because the caller's
    // reference may be gone when the timer fires.
    QTimer::singleShot(1, w, [w, pruefe] { nachBerechnung(w, pruefe); });
}

// Asks the grid's own cell handler for the font colour instead of painting. The colour handed in
// is black, so a black result also covers a handler that leaves the cell alone.
QColor schrift(TMyStringGrid& g, int spalte, int zeile) {
    QBrush brush;
    TMyStringGrid::ZellSchrift s{g.font(), Qt::black};
    g.OnCellBrushFont(&g, spalte, zeile, brush, s);
    return s.farbe;
}

class TrainerHistorieForm : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        Laender = std::make_unique<TLaender>();
        // The factory found in the register is kept before the real one replaces it, so that
        // TearDown can put it back for later tests.
        vorher_ = Befehlsregister().TrainerHistorie.fabrik();
        RegistriereTrainerFenster(Befehlsregister());
        schreibeRehbein();
        oeffneBundesliga();
    }
    void TearDown() override {
        Befehlsregister().TrainerHistorie.registriere(vorher_);
        // The report printer is shared between tests; a file name left in it would keep pointing
        // into this test's directory.
        report::aktuellerDrucker().setOutputFileName(QString());
        Laender.reset();
        HistorienLigen::TearDown();
    }

private:
    Fensterdienst<TrainerAufruf>::Fabrik vorher_;
};

TEST_F(TrainerHistorieForm, OpensThroughItsServiceWithTheCareerAcrossTwoLeagues) {
    MeldungsRecorder meldungen;
    ASSERT_TRUE(Befehlsregister().hatTrainerHistorie());
    // Counts the runs of the callback below. Its expectations run inside the modal call, and
    // without this count a window that never opened would let them be skipped unnoticed.
    int geoeffnet = 0;
    const std::function<void(TTrainerHistorie*)> pruefe = [&](TTrainerHistorie* w) {
        ++geoeffnet;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Trainer Historie"));
        EXPECT_EQ(finde<QLabel>(*w, "LigaLabel")->text(), QStringLiteral("Bundesliga"));
        EXPECT_EQ(finde<QLabel>(*w, "TrainerLabel")->text(), QStringLiteral("Otto Rehbein"));
        EXPECT_EQ(finde<QLabel>(*w, "GeburtsdatumLabel")->text(), QStringLiteral("09.08.1938"));
        EXPECT_EQ(finde<QLabel>(*w, "NationalitaetLabel")->text(), QStringLiteral("Deutschland"));

        auto* ligen = finde<TMyStringGrid>(*w, "MyStringGrid1");
        EXPECT_TRUE(ligen->isVisible());
        // The header row and three leagues: Bundesliga, Regionalliga, Serie A.
        ASSERT_EQ(ligen->RowCount(), 4);
        EXPECT_EQ(ligen->Cells(0, 2), QStringLiteral("Regionalliga"));
        // A linked league shows a star in place of a match count.
        EXPECT_EQ(ligen->Cells(1, 2), QStringLiteral("      *"));
        EXPECT_TRUE(finde<QGroupBox>(*w, "InformationGroupBox")->isVisible());
        EXPECT_EQ(ligen->horizontalHeaderItem(2)->toolTip(), QStringLiteral("Anzahl Spiele gewonnen"));

        auto* zeilen = finde<TMyStringGrid>(*w, "MyStringGrid2");
        EXPECT_TRUE(zeilen->isVisible());
        EXPECT_TRUE(finde<TMyStringGrid>(*w, "MyStringGridHeader")->isVisible());
        EXPECT_FALSE(finde<QLabel>(*w, "KeineHistorieLabel")->isVisible());
        // The header takes row 0, so grid row r shows entry r - 1 of Zeilen(): row 5 is entry 4,
        // the first season in the Serie A.
        ASSERT_EQ(zeilen->RowCount(), static_cast<int>(w->Historie()->Zeilen().size()) + 1);
        EXPECT_EQ(zeilen->Cells(0, 1), QStringLiteral("SV Beta"));
        EXPECT_EQ(zeilen->Cells(8, 5), QStringLiteral("Serie A"));
        EXPECT_EQ(zeilen->horizontalHeaderItem(5)->toolTip(), QStringLiteral("Anzahl Spiele verloren"));
        EXPECT_EQ(zeilen->Row(), 1);
        // The selected row white, Serie A's rows (another league's coach file) blue, the others black.
        EXPECT_EQ(schrift(*zeilen, 0, 1), QColor(Qt::white));
        EXPECT_EQ(schrift(*zeilen, 0, 2), QColor(Qt::black));
        EXPECT_EQ(schrift(*zeilen, 0, 5), QColor(Qt::blue));
        EXPECT_EQ(schrift(*zeilen, 8, 6), QColor(Qt::blue));
        // The selection outranks the blue of the other file: row 5 turns from blue to white, and
        // row 1, no longer selected, falls back to black.
        zeilen->SetRow(5);
        EXPECT_EQ(schrift(*zeilen, 0, 5), QColor(Qt::white));
        EXPECT_EQ(schrift(*zeilen, 0, 1), QColor(Qt::black));

        EXPECT_TRUE(finde<QPushButton>(*w, "DruckenButton")->isEnabled());
        // Closes the window, which lets the modal call further down return.
        finde<QPushButton>(*w, "ZurueckButton")->click();
    };
    // The helper has to exist before the window is opened, because the opening call blocks until
    // the window is closed.
    ModalHelfer<TTrainerHistorie> fenster([&](TTrainerHistorie* w) { nachBerechnung(w, pruefe); });
    TrainerAufruf aufruf;
    aufruf.Trainer = rehbein();
    EXPECT_TRUE(Befehlsregister().oeffneTrainerHistorie(nullptr, aufruf));
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(meldungen.anzahl(), 0u);
    EXPECT_EQ(LigaControl.Saison, "1998/99") << "the open season is back";
}

TEST_F(TrainerHistorieForm, ACoachFoundNowhereGetsTheLabelAndNoPrinting) {
    MeldungsRecorder meldungen;
    TTrainerHistorie w;
    w.Trainer = trainer("Niemand", "Nils", "01011960");
    // Shown without a modal loop, so the test drives the events itself. Showing also gives the
    // visibility checks their meaning: children of a hidden window are never visible.
    w.show();
    warteAufHistorie(w);
    EXPECT_TRUE(finde<QLabel>(w, "KeineHistorieLabel")->isVisible());
    EXPECT_EQ(finde<QLabel>(w, "KeineHistorieLabel")->text(),
              QStringLiteral("Es konnte keine Trainer Historie ermittelt werden. "));
    EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid1")->isVisible());
    EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid2")->isVisible());
    EXPECT_FALSE(finde<QGroupBox>(w, "InformationGroupBox")->isVisible());
    EXPECT_FALSE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
    EXPECT_EQ(meldungen.anzahl(), 0u) << "no box";
    w.reject();
}

TEST_F(TrainerHistorieForm, RowsWithoutCountedMatchesCanBePrinted) {
    // One post without a club in the year 2000 and no match count: this gives a history row but no
    // line in the league grid.
    trainerDatei("IT", "010",
                 {historie::trainerSatz({.satz = 0,
                                         .nummer = 1,
                                         .nachname = "Zoff",
                                         .vorname = "Dino",
                                         .geburtsdatum = "28021942",
                                         .stationenSatz = 1}),
                  historie::stationenSatz(1, 1, {{1, {.beginn = "2000", .ende = "2000", .funktion = 9}}}, 0)});
    TTrainerHistorie w;
    w.Trainer = trainer("Zoff", "Dino", "28021942");
    w.show();
    warteAufHistorie(w);
    EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid1")->isVisible()) << "no league with matches";
    EXPECT_TRUE(finde<TMyStringGrid>(w, "MyStringGrid2")->isVisible());
    // Printing depends on the history rows, not on the league grid, which is hidden here.
    EXPECT_TRUE(finde<QPushButton>(w, "DruckenButton")->isEnabled());
    w.reject();
}

TEST_F(TrainerHistorieForm, PrintsAndWritesWhatItShowsWithoutComputingAgain) {
    TTrainerHistorie w;
    w.Trainer = rehbein();
    w.show();
    warteAufHistorie(w);
    // Kept to compare the address at the end: the same object after three outputs shows that
    // printing and writing reuse the first result.
    const TrainerHistorie* berechnet = w.Historie();

    AusgabeDialogAttrappe dialoge;
    const QString pdf = tmp.filePath(QStringLiteral("historie.pdf"));
    // PDF output to a file makes the test independent of an installed printer.
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    {
        // The national post runs to this year: 23 - 3 leagues = 20 rows a page.
        const int seiten = TrainerHistorieSeiten(static_cast<int>(berechnet->Zeilen().size()), 3);
        // Set up before the click, because the click blocks in the output dialog until its OK
        // button is pressed.
        ModalHelfer<TSelectDrucken1> ausgabe([seiten](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Trainer Historie ausgeben"));
            EXPECT_EQ(d->Seitenanzahl, seiten);
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        finde<QPushButton>(w, "DruckenButton")->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    EXPECT_TRUE(leseDateiBytes(pdf).startsWith("%PDF"));

    // Created after the printout, so its count covers the two text files and nothing earlier.
    MeldungsRecorder meldungen;
    const QString txt = tmp.filePath(QStringLiteral("historie.txt"));
    // The directory `fehlt` is not created, so this file cannot be opened for writing.
    const QString gesperrt = tmp.filePath(QStringLiteral("fehlt/historie.txt"));
    dialoge.dateiNamen = {txt};
    // Chooses the file output before confirming; used for the writable and for the unwritable
    // name.
    const auto alsDatei = [](TSelectDrucken1* d) {
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    };
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei);
        finde<QPushButton>(w, "DruckenButton")->click();
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(txt);
    EXPECT_TRUE(text.startsWith("Bundesliga"));
    EXPECT_TRUE(text.contains("SV Beta"));
    // The literal is split after \xDF because a hex escape takes in all hex digits that follow,
    // and the "ba" of "ball" would be two more. The single byte DF is the sharp s in Windows-1252;
    // UTF-8 would have two bytes there.
    EXPECT_TRUE(
        text.contains("Deutscher Fu\xDF"
                      "ball Bund"))
        << "Windows-1252";

    dialoge.dateiNamen = {gesperrt};
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei);
        finde<QPushButton>(w, "DruckenButton")->click();
    }
    // One box from the file written before and one from the failure now make two; a third would
    // mean that success was reported as well.
    ASSERT_EQ(meldungen.anzahl(), 2u) << "the error box only, no information box";
    EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
    EXPECT_FALSE(QFile::exists(gesperrt));
    EXPECT_EQ(w.Historie(), berechnet) << "computed once";
    w.reject();
}

}  // namespace
