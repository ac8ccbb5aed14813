// The coach picker, the information page and the database list offscreen on a generated league
// of two seasons with three coaches added (one whose open station is at a club the newest
// season does not list, one whose station has ended, one inactive): type-ahead and the
// information page through its service, the page's grids and buttons, the database's filters,
// sorts and services, enabled once registered and reloading the list afterwards.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerDatenbankForm.h"
#include "coaches/TrainerInformationForm.h"
#include "coaches/TrainerSelectForm.h"
#include "core/SaisonOeffnen.h"
#include "core/TLaenderClass.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TrainerDatei.h"
#include "platform/MyStringGrid.h"
#include "platform/ReportAusgabe.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/SelectDrucken1Form.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLiga.h"

namespace {

// The search goes through all descendants by object name and type. A miss is recorded as a failure
// but does not end the test, and null is returned, so a name passed here must exist with the type
// asked for before the result is dereferenced.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// The assertions leave only this helper, not the calling test: after a failed click the test runs
// on and reports its later checks as well.
void klicke(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << name;
    // The click lands near the left edge at half height. A radio button reacts only on its
    // indicator and text, so the centre of a wide one could miss, while a push button accepts this
    // point too.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

bool aktiv(const QWidget& w, const char* name) {
    auto* k = finde<QAbstractButton>(w, name);
    return k && k->isEnabled();
}

// Writes a coach with one station (no station for club 0); his number is one past his record's
// position, which no other coach of the generated league has.
std::uint16_t neuerTrainer(const char* nachname, char status, std::uint16_t verein, const char* ende) {
    // The query wants all three vectors even when only a record number is asked for. They carry
    // nothing back that is used here; the answer arrives in satz.
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s(1);
    std::vector<TTrainerErfolge> e(1);
    std::uint16_t satz = 0;
    TrainerAbfrage(QString(), "NextRecordNr", satz, t, s, e);
    TTrainer trainer{};
    trainer.Datensatzart = 'T';
    trainer.Satznummer = satz;
    trainer.TrainerStatus = status;
    // Number and stations record are both derived from the next free record. If that is 12, the
    // coach goes into record 12, his stations into record 13, and his number is 13.
    trainer.TrainerNummer = static_cast<std::uint16_t>(satz + 1);
    trainer.Nachname = nachname;
    trainer.Vorname = "Hans";
    trainer.Bild = "NONE";
    trainer.Nationalitaet = "GRE";
    trainer.StationenSatz = static_cast<std::uint16_t>(satz + 1);
    TTrainerStationen stationen{};
    stationen.Datensatzart = 'S';
    stationen.Satznummer = static_cast<std::uint16_t>(satz + 1);
    stationen.TrainerNummer = trainer.TrainerNummer;
    // With club 0 the stations record is still written and linked, but all its slots stay empty.
    // Otherwise slot 1 is filled, and an empty end makes it an open station.
    if (verein != 0) {
        stationen.Stationen[1].Beginn = "1999";
        stationen.Stationen[1].Ende = ende;
        stationen.Stationen[1].VereinsNummer = verein;
        stationen.Stationen[1].Trainerfunktion = 2;
    }
    SchreibeTrainer("Neu", 0, trainer, stationen, TTrainerErfolge{});
    return trainer.TrainerNummer;
}

// A hidden grid counts as an empty list, so rows left in it are not mistaken for coaches. Row 0 is
// the heading, and column 1 holds the name.
QStringList namen(const TMyStringGrid& grid) {
    QStringList n;
    if (!grid.isVisible()) return n;
    for (int r = 1; r < grid.RowCount(); ++r) n << grid.Cells(1, r);
    return n;
}

// The windows under test work on global state: the home directory variable, the command register,
// the country table, the league list and the open season. Setup puts in its own values before each
// test and teardown undoes them, so that no test depends on the one before.
class TrainerAuswahlFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorherHome_ = qgetenv("FEDRANO_HOME");
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        // The register is copied before it is emptied. Starting from an empty one means that a
        // service button can be enabled only by what the test itself registers.
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        Befehlsregister() = BefehlsRegister{};
        Laender = std::make_unique<TLaender>();
        // The fixed seed gives the same league on each run, which the row counts and name orders
        // below rely on.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 7, .details = false});
        // The older season is open: the newest season is searched from its year on.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
        // The three surnames start with Z, Y and X and are written in that order, so the name
        // order expected later is the reverse of the file order. Only the first has an open
        // station; the second's ended in 2003, and the third has status I.
        fremd = neuerTrainer("Zwackelmann", 'A', 999, "");
        beendet = neuerTrainer("Ypsilanti", 'A', 999, "2003");
        inaktiv = neuerTrainer("Xylander", 'I', liga.vereine[0], "2000");
    }
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        Laender.reset();
        SchliesseSaison();
        // One default entry remains in the list while the count is 0, so the entry at index 0 is
        // not a counted league.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        qputenv("FEDRANO_HOME", vorherHome_);
    }

    // Declared first, the directory is destroyed last among the members, and only after TearDown
    // has closed the season whose files lie in it.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    // These are the numbers handed out by neuerTrainer, kept so that tests can open a coach
    // directly or recognise him in a recorded call.
    std::uint16_t fremd = 0;
    std::uint16_t beendet = 0;
    std::uint16_t inaktiv = 0;

private:
    QByteArray vorherHome_;
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

TEST_F(TrainerAuswahlFensterTest, PickerTypesAheadAndOpensTheInformationPage) {
    MeldungsRecorder meldungen;
    // The fake service has to be entered in the register before the picker exists, since buttons
    // are enabled according to what is registered. It records each call in aufrufe.
    DienstAttrappe<TrainerInformationAufruf> information(Befehlsregister().TrainerInformation);
    TTrainerSelect w;
    w.show();
    // Keyboard focus belongs to the active window, and offscreen nothing activates it by itself;
    // the focus check near the end depends on this.
    QApplication::setActiveWindow(&w);
    auto* edit = finde<QLineEdit>(w, "Edit1");
    auto* liste = finde<QListWidget>(w, "ListBox1");
    EXPECT_FALSE(aktiv(w, "TrainerInfoButton"));

    QTest::keyClicks(edit, QStringLiteral("q"));
    EXPECT_EQ(liste->count(), 0);
    EXPECT_FALSE(aktiv(w, "TrainerInfoButton"));

    edit->clear();
    // Typed in lower case, the text still finds the capitalised surname. The single hit is
    // selected at once, which is what enables the button without a click in the list.
    QTest::keyClicks(edit, QStringLiteral("xy"));
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->currentItem()->text(), QStringLiteral("Xylander, Hans"));
    EXPECT_TRUE(aktiv(w, "TrainerInfoButton"));
    klicke(w, "TrainerInfoButton");
    ASSERT_EQ(information.aufrufe.size(), 1u);
    EXPECT_EQ(information.aufrufe[0].TrainerNummer, inaktiv);

    // A double click on a line is the same.
    QListWidgetItem* zeile = liste->item(0);
    // Item rectangles are given in viewport coordinates, so the mouse events go to the viewport
    // and not to the list widget.
    const QPoint mitte = liste->visualItemRect(zeile).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    // The single click and the double click together add exactly one call; selecting a line alone
    // opens nothing.
    EXPECT_EQ(information.aufrufe.size(), 2u);

    // No line selected: the information box, the focus back in the search field.
    liste->setCurrentRow(-1);
    klicke(w, "TrainerInfoButton");
    // The button stays enabled as long as the list has lines, even with none selected, so the
    // click itself has to deal with a missing selection. It shows the box and makes no call, hence
    // the count stays at 2.
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Es wurde kein Trainer ausgewählt."));
    EXPECT_EQ(information.aufrufe.size(), 2u);
    EXPECT_EQ(w.focusWidget(), edit);

    edit->clear();
    EXPECT_EQ(liste->count(), 0);
    EXPECT_FALSE(aktiv(w, "TrainerInfoButton"));
}

TEST_F(TrainerAuswahlFensterTest, InformationPageShowsStationsAndHistoryOnlyWithThem) {
    DienstAttrappe<TrainerAufruf> historie(Befehlsregister().TrainerHistorie);
    {
        TTrainerInformation w;
        // The number is set before the window is shown, and the labels and grids are checked right
        // after showing.
        w.SetzeTrainerNummer(beendet);
        w.show();
        EXPECT_EQ(finde<QLabel>(w, "NameLabel")->text(), QStringLiteral("Ypsilanti, Hans"));
        EXPECT_EQ(finde<QLabel>(w, "NationalitaetLabel")->text(), QStringLiteral("Griechenland"));
        auto* stationen = finde<TMyStringGrid>(w, "StationenGrid");
        EXPECT_TRUE(stationen->isVisible());
        // Two rows are the heading and the one station that neuerTrainer wrote. Its function 2
        // appears in column 2 as Co-Trainer.
        ASSERT_EQ(stationen->RowCount(), 2);
        EXPECT_EQ(stationen->Cells(2, 1), QStringLiteral("Co-Trainer"));
        // The achievements were written as an empty record, so neither grid has anything to show
        // and both stay hidden.
        EXPECT_FALSE(finde<TMyStringGrid>(w, "NationalGrid")->isVisible());
        EXPECT_FALSE(finde<TMyStringGrid>(w, "InternationalGrid")->isVisible());
        klicke(w, "HistorieButton");
        ASSERT_EQ(historie.aufrufe.size(), 1u);
        // The history service receives the whole coach record, unlike the information service,
        // which is called with the number only.
        EXPECT_EQ(historie.aufrufe[0].Trainer.TrainerNummer, beendet);
    }
    {
        // Club 0 gives a coach who exists but has no station. The history button is then off
        // although its service is registered, so registration alone does not enable it.
        const std::uint16_t ohne = neuerTrainer("Wolf", 'A', 0, "");
        TTrainerInformation w;
        w.SetzeTrainerNummer(ohne);
        w.show();
        EXPECT_FALSE(finde<TMyStringGrid>(w, "StationenGrid")->isVisible());
        EXPECT_FALSE(aktiv(w, "HistorieButton"));
    }
    {
        TTrainerInformation w;
        // No coach has the number 999, so the page has to open with an empty name and no stations
        // instead of failing.
        w.SetzeTrainerNummer(999);
        w.show();
        EXPECT_TRUE(finde<QLabel>(w, "NameLabel")->text().isEmpty());
        EXPECT_FALSE(finde<TMyStringGrid>(w, "StationenGrid")->isVisible());
    }
}

TEST_F(TrainerAuswahlFensterTest, DatabaseFiltersByActivityAndKeepsTheOpenSeason) {
    // Judging activity looks at the newest season while the older one is open, and both use the
    // same global season record. The name is kept here to check that the open season is back
    // afterwards.
    const QString saison = SaisonDaten.Saison.q();
    TTrainerDatenbank w;
    w.show();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    // Nine names are the six generated coaches and the three added in the setup.
    EXPECT_EQ(namen(*grid).size(), 9);
    EXPECT_TRUE(aktiv(w, "DruckenButton"));

    klicke(w, "AktiveRadio");
    const QStringList aktive = namen(*grid);
    // Seven are the six generated coaches and Ypsilanti, whose ended station does not count
    // against him. Zwackelmann drops out because his open station is at club 999, which the newest
    // season does not list; Xylander drops out through his status.
    EXPECT_EQ(aktive.size(), 7);
    EXPECT_FALSE(aktive.contains(QStringLiteral("Zwackelmann, Hans")));
    EXPECT_TRUE(aktive.contains(QStringLiteral("Ypsilanti, Hans")));
    EXPECT_FALSE(aktive.contains(QStringLiteral("Xylander, Hans")));
    EXPECT_EQ(SaisonDaten.Saison.q(), saison) << "the open season's record is restored";

    klicke(w, "InaktiveRadio");
    // The two filters do not add up to the full list: seven active and one inactive make eight of
    // nine. Zwackelmann is in neither, since the inactive list does not take in a coach whose club
    // is missing.
    EXPECT_EQ(namen(*grid), QStringList{QStringLiteral("Xylander, Hans")});

    klicke(w, "AlleRadio");
    klicke(w, "NationalitaetRadio");
    // Greece sorts after Germany: the three added coaches last; their first names are equal, so
    // they keep the name order the list had.
    const QStringList alle = namen(*grid);
    // The size is asserted first because the next check takes the rows from index 6 on, which are
    // the last three only if there are nine.
    ASSERT_EQ(alle.size(), 9);
    EXPECT_EQ(alle.mid(6), (QStringList{QStringLiteral("Xylander, Hans"), QStringLiteral("Ypsilanti, Hans"),
                                        QStringLiteral("Zwackelmann, Hans")}));
    klicke(w, "NameRadio");
    EXPECT_EQ(namen(*grid).back(), QStringLiteral("Zwackelmann, Hans"));
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("    1."));
}

TEST_F(TrainerAuswahlFensterTest, SingleSeasonFromTheOpenYearOnCountsEveryOpenStationActive) {
    // The season opened in the setup is closed before the newest one is opened. With no later
    // season to look into, an open station at an unlisted club no longer excludes a coach, so
    // Zwackelmann is now active.
    SchliesseSaison();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    TTrainerDatenbank w;
    w.show();
    klicke(w, "AktiveRadio");
    EXPECT_TRUE(namen(*finde<TMyStringGrid>(w, "MyStringGrid1")).contains(QStringLiteral("Zwackelmann, Hans")));
}

TEST_F(TrainerAuswahlFensterTest, DatabaseServicesEnabledOnceRegisteredAndTheListReloaded) {
    {
        // This window is built on the empty register, so the four service buttons are off.
        // Printing needs no service and is available all the same.
        TTrainerDatenbank w;
        w.show();
        for (const char* k : {"TrainerInfoButton", "TrainerHistorieButton", "AendernButton", "TrainerNeuButton"}) {
            EXPECT_FALSE(aktiv(w, k)) << k;
        }
        EXPECT_TRUE(aktiv(w, "DruckenButton"));
    }
    DienstAttrappe<OhneParameter> erweitern(Befehlsregister().TrainerErweitern);
    DienstAttrappe<TrainerAufruf, TrainerdatenAendernAntwort> aendern(Befehlsregister().TrainerdatenAendern,
                                                                     TrainerdatenAendernAntwort{true});
    DienstAttrappe<TrainerInformationAufruf> information(Befehlsregister().TrainerInformation);
    TTrainerDatenbank w;
    w.show();
    auto* grid = finde<TMyStringGrid>(w, "MyStringGrid1");
    // The history button is left out of this list because no history service was registered above.
    for (const char* k : {"TrainerInfoButton", "AendernButton", "TrainerNeuButton"}) EXPECT_TRUE(aktiv(w, k)) << k;

    // The callback runs while the service is open, so the coach file changes behind the window.
    // Only a reread afterwards can bring the list from nine to ten names, and the new surname
    // sorts to the front.
    erweitern.waehrendOffen = [](const OhneParameter&) { neuerTrainer("Aachener", 'A', 999, "2001"); };
    klicke(w, "TrainerNeuButton");
    EXPECT_EQ(erweitern.aufrufe.size(), 1u);
    EXPECT_EQ(namen(*grid).size(), 10);
    EXPECT_EQ(namen(*grid).front(), QStringLiteral("Aachener, Hans"));

    // The third row changed: the list is read again, the third row stays selected.
    grid->SetRow(3);
    // The name is taken before the editor changes the file, so that the record handed to the
    // service can be compared with what the row showed.
    const QString dritter = grid->Cells(1, 3);
    aendern.waehrendOffen = [](const TrainerAufruf& a) {
        TTrainer t = a.Trainer;
        t.Vorname = "Geaendert";
        t.StationenSatz = 0;  // only the coach record
        SchreibeTrainer("Update", 0, t, TTrainerStationen{}, TTrainerErfolge{});
    };
    klicke(w, "AendernButton");
    ASSERT_EQ(aendern.aufrufe.size(), 1u);
    EXPECT_EQ(aendern.aufrufe[0].Trainer.Nachname.q() + QStringLiteral(", ") + aendern.aufrufe[0].Trainer.Vorname.q(),
              dritter);
    // Only the first name was changed. The selection has to be at row 3 again after the reread,
    // and that row has to show the new first name.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_TRUE(grid->Cells(1, 3).endsWith(QStringLiteral(", Geaendert")));

    klicke(w, "TrainerInfoButton");
    ASSERT_EQ(information.aufrufe.size(), 1u);
    // The information call is compared by coach number, since the name in the row is no longer the
    // one the editor received.
    EXPECT_EQ(information.aufrufe[0].TrainerNummer, aendern.aufrufe[0].Trainer.TrainerNummer);
}

TEST_F(TrainerAuswahlFensterTest, MissingCoachFileLeavesOnlyNewCoachUsable) {
    // The file is removed after the season was opened and before the window is built, so the
    // window meets the gap on its first read.
    QFile::remove(LigaControl.StammPfad + QStringLiteral("/Trainer.") + LigaControl.StammExt.q());
    DienstAttrappe<OhneParameter> erweitern(Befehlsregister().TrainerErweitern);
    MeldungsRecorder meldungen;
    TTrainerDatenbank w;
    w.show();
    EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid1")->isVisible());
    for (const char* k : {"TrainerInfoButton", "TrainerHistorieButton", "AendernButton", "DruckenButton"}) {
        EXPECT_FALSE(aktiv(w, k)) << k;
    }
    // Adding a coach needs no selected row and no existing list, so this button stays usable
    // without the file. The missing file is not reported in a box either.
    EXPECT_TRUE(aktiv(w, "TrainerNeuButton"));
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

// Chooses the text file in the output dialog, after checking its caption and page count.
std::function<void(TSelectDrucken1*)> alsDatei(const QString& titel, int seiten) {
    // Title and page count are captured by value because the function has returned long before the
    // dialog opens and the lambda runs.
    return [titel, seiten](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), titel);
        EXPECT_EQ(d->Seitenanzahl, seiten);
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    };
}

TEST_F(TrainerAuswahlFensterTest, OutputsOfTheDatabaseAndTheInformationPage) {
    AusgabeDialogAttrappe dialoge;
    MeldungsRecorder meldungen;
    const QString txt = tmp.filePath(QStringLiteral("trainer.txt"));
    // The directory "fehlt" is never created, so opening this file for writing fails and leads to
    // the error box.
    const QString gesperrt = tmp.filePath(QStringLiteral("fehlt/trainer.txt"));

    TTrainerDatenbank db;
    db.show();
    klicke(db, "InaktiveRadio");
    dialoge.dateiNamen = {txt};
    {
        // The helper has to exist before the click: the click does not return until the modal
        // dialog is closed, and it is the helper that operates the dialog meanwhile. Its block
        // limits it to this one dialog.
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei(QStringLiteral("Trainer Datenbank ausgeben"), 1));
        klicke(db, "DruckenButton");
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    // Splitting at the line feed leaves the carriage return at the end of each line. That is why
    // the heading may be followed by either a carriage return or padding blanks.
    const QList<QByteArray> zeilen = leseDateiBytes(txt).split('\n');
    ASSERT_GE(zeilen.size(), 11);
    EXPECT_TRUE(zeilen[2].startsWith("Alle inaktive Trainer\r") || zeilen[2].startsWith("Alle inaktive Trainer "));
    EXPECT_TRUE(zeilen[9].contains("Xylander, Hans"));

    dialoge.dateiNamen = {gesperrt};
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei(QStringLiteral("Trainer Datenbank ausgeben"), 1));
        klicke(db, "DruckenButton");
    }
    // The count covers the whole test so far: one box for the file created before and one for this
    // failure.
    ASSERT_EQ(meldungen.anzahl(), 2u) << "the error box only, no information box";
    EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
    EXPECT_FALSE(QFile::exists(gesperrt));

    TTrainerInformation info;
    info.SetzeTrainerNummer(beendet);
    info.show();
    // The same path is used again, so the text read below must come from the information page,
    // which replaces the database list.
    dialoge.dateiNamen = {txt};
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei(QStringLiteral("Trainer Information ausgeben"), 1));
        klicke(info, "DruckenButton");
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QByteArray seite = leseDateiBytes(txt);
    EXPECT_TRUE(seite.contains("Ypsilanti, Hans"));
    EXPECT_TRUE(seite.contains("(Griechenland)"));
    // The page has 60 line ends although this coach fills only a few lines, so a short page is
    // filled up to its full length.
    EXPECT_EQ(seite.count("\r\n"), 60);

    // The printout: one page, printed directly.
    const QString pdf = tmp.filePath(QStringLiteral("information.pdf"));
    // The printer object is shared. Directed into a PDF file it needs no device, and the result
    // can be recognised by the %PDF mark at the start.
    report::aktuellerDrucker().setOutputFormat(QPrinter::PdfFormat);
    report::aktuellerDrucker().setOutputFileName(pdf);
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    {
        ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
            // Only OK is pressed here: without choosing the file option the dialog prints.
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        klicke(info, "DruckenButton");
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    // The shared printer outlives this test, so the file name is taken off again before a later
    // printout could write to it.
    report::aktuellerDrucker().setOutputFileName(QString());
    EXPECT_TRUE(leseDateiBytes(pdf).startsWith("%PDF"));
}

}  // namespace
