// The three fixture windows through their widgets on a generated league of five clubs: a club's
// fixtures (choosing, sorting, the extras dialog changing a date, print and export), the
// matchday fixture view (stepping, the main window's chooser, its output dialog with the range
// checks) and the remaining programme (choosing clubs, print and export, initialised once);
// their printouts' page texts; the three commands from the main window's menu and tool bar.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/Cp1252.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "core/Programmpfade.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "results/SaisonRestprogrammForm.h"
#include "results/SaisonSpielplanAnzeigenForm.h"
#include "results/SaisonSpielplanMannschaftForm.h"
#include "results/SpielplanReports.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/SelectDrucken2Form.h"
#include "shell/SelectDrucken6Form.h"
#include "shell/SelectSpieltagForm.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/Vorschaudruck.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Drives the fixture windows as a user would, on a generated league of five clubs, and checks what
// they show, save, print and export. finde() looks up a widget by its object name and fails the
// test if it is missing; klicke() and waehle() build on it or on its result to operate the
// windows. A modal dialog blocks the click that opens it, so its answers must be prepared
// beforehand, by a ModalHelfer or an AusgabeDialogAttrappe. Printing goes to a PDF through the
// shared printer, which pdfDrucker() redirects and TearDown resets.
template <class T = QAbstractButton>
T* finde(const QWidget& w, const QString& name) {
    auto* k = w.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

void klicke(const QWidget& w, const char* name) {
    auto* k = finde(w, QString::fromLatin1(name));
    ASSERT_NE(k, nullptr);
    // A simulated click on a disabled button has no effect, so without this check the test would
    // fail later and in a less obvious place.
    ASSERT_TRUE(k->isEnabled()) << name;
    // Clicks near the left edge at half height. Radio buttons and check boxes react only on their
    // indicator and text, and the middle of a wide one can lie beyond both.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(4, k->height() / 2));
}

void waehle(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    // Qt sends activated() only when the user makes the choice, not for setCurrentIndex(), so it
    // is sent by hand to reach the windows' handlers.
    emit box->activated(index);
}

int pdfSeiten(const QString& pfad) {
    const QString inhalt = QString::fromLatin1(leseDateiBytes(pfad));
    // Counts the page objects. The lookahead leaves out "/Type /Pages", the node of the page tree,
    // which would otherwise add to the count. Latin-1 turns each byte into one character, so
    // binary parts of the file do no harm.
    return static_cast<int>(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

class SpielplanAnsichtenFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // An odd number of clubs gives each matchday two matches and a bye. Four matchdays are
        // played, so open matches start with the fifth.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 5, .seed = 3, .ligaName = "Testliga",
                                              .gespielteSpieltage = 4, .details = false});
        ASSERT_TRUE(OeffneSaison("Testliga", "2001/02"));
    }
    void TearDown() override {
        // The printer is shared by the whole process and would keep pointing into this test's
        // temporary directory, which is deleted soon after.
        report::aktuellerDrucker().setOutputFileName(QString());
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // The slot of the club on a matchday.
    static TSpielpaarung* slotDesVereins(int spieltag, std::uint16_t verein) {
        for (TSpielpaarung& p : Spieltage[spieltag].Paarungen) {
            // In a bye the club stands as home club with away club 0, so callers can tell a bye by
            // GastVerein. The club number must not be 0, or the empty side of a bye would match.
            if (p.HeimVerein == verein || p.GastVerein == verein) return &p;
        }
        // The callers here use the result without a check; they rely on each club having a slot on
        // every matchday of the plan.
        return nullptr;
    }
    // Redirects the shared printer to a PDF file and returns its path. Call it before the print is
    // started; TearDown takes the file name back.
    QString pdfDrucker() const {
        const QString pdf = tmp.filePath(QStringLiteral("druck.pdf"));
        QPrinter& drucker = report::aktuellerDrucker();
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pdf);
        return pdf;
    }

    QTemporaryDir tmp;
    // vereine and vereinsNamen run in parallel: the same index gives a club's number and its name.
    TestLiga::Daten liga;
};

TEST_F(SpielplanAnsichtenFormTest, AClubChosenFillsTheGridAndSorts) {
    TSaisonSpielplanMannschaft w;
    w.show();
    auto* box = finde<QComboBox>(w, QStringLiteral("MannschaftComboBox"));
    ASSERT_EQ(box->count(), 5);
    auto* grid = finde<TMyStringGrid>(w, QStringLiteral("SpielplanGrid"));
    // Until a club is chosen there is nothing to show or print.
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(finde(w, QStringLiteral("DruckenButton"))->isEnabled());

    waehle(box, 0);
    const int letzter = LigaControl.LetzterSpielplanSpieltag;
    // One row per matchday plus the header in row 0, so row r shows matchday r as long as the grid
    // is sorted by matchday.
    ASSERT_EQ(grid->RowCount(), letzter + 1);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("  1."));
    int spielfrei = 0;
    // Each comparison adds 1 for a bye row and 0 for another.
    for (int r = 1; r <= letzter; ++r) spielfrei += grid->Cells(3, r) == QStringLiteral("S p i e l f r e i");
    EXPECT_EQ(spielfrei, letzter / 5) << "five clubs: one bye in five matchdays";
    EXPECT_TRUE(finde(w, QStringLiteral("DruckenButton"))->isEnabled());

    // A bye row: neither the match view nor the extras.
    for (int r = 1; r <= letzter; ++r) {
        if (grid->Cells(3, r) != QStringLiteral("S p i e l f r e i")) continue;
        // Moving the row is what makes the window update its buttons, so the checks have to come
        // after it.
        grid->SetRow(r);
        EXPECT_FALSE(finde(w, QStringLiteral("ZusatzangabenButton"))->isEnabled());
        EXPECT_FALSE(finde(w, QStringLiteral("SpielInfoButton"))->isEnabled());
        // One bye row is enough; the loop only looks for the first.
        break;
    }

    klicke(w, "AusgangSortierung");
    ASSERT_FALSE(w.Zeilen().empty());
    // Sorting by outcome puts the highest rank first; equal ranks may follow each other.
    for (std::size_t i = 1; i < w.Zeilen().size(); ++i) EXPECT_GE(w.Zeilen()[i - 1].AusgangRang, w.Zeilen()[i].AusgangRang);

    MeldungsRecorder rec;
    // Index -1 clears the choice, and the window must answer with its message. The recorder has to
    // exist before this call to catch the text.
    waehle(box, -1);
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Sie müssen einen Mannschaft auswählen."));
}

TEST_F(SpielplanAnsichtenFormTest, APresetClubLocksTheList) {
    TSaisonSpielplanMannschaft w;
    // The preset club is set before show(), since the window makes its choice when it appears.
    w.SetzeVorauswahlVerein(liga.vereine[2]);
    w.show();
    auto* box = finde<QComboBox>(w, QStringLiteral("MannschaftComboBox"));
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(box->currentText(), liga.vereinsNamen[2]);
    // The locked list still counts as chosen: the rows are filled, one for each matchday.
    EXPECT_EQ(static_cast<int>(w.Zeilen().size()), LigaControl.LetzterSpielplanSpieltag);
}

TEST_F(SpielplanAnsichtenFormTest, APresetClubIsChosenByItsWholeName) {
    // The first club of the list bears the preset club's name with more after it.
    const std::uint16_t verein = liga.vereine[2];
    // The first club now begins with the whole name of the third. A search by the start of the
    // name would stop at this first entry and show the wrong club. The name is changed only in
    // memory and before the window fills its list.
    Mannschaften[VereinsIndex(liga.vereine[0])].Name.setQ(liga.vereinsNamen[2] + QStringLiteral(" II"));
    TSaisonSpielplanMannschaft w;
    w.SetzeVorauswahlVerein(verein);
    w.show();
    EXPECT_EQ(finde<QComboBox>(w, QStringLiteral("MannschaftComboBox"))->currentText(), liga.vereinsNamen[2]);
    ASSERT_FALSE(w.Zeilen().empty());
    for (const TSpielInfo& z : w.Zeilen()) {
        // Rows without a matchday carry no match and are passed over.
        if (z.Spieltag != 0) {
            EXPECT_TRUE(z.HeimVerein == verein || z.GastVerein == verein) << "matchday " << z.Spieltag;
        }
    }
}

TEST_F(SpielplanAnsichtenFormTest, ExtrasChangeADateInTheMatchdayFile) {
    const std::uint16_t verein = liga.vereine[0];
    // An open match of the club after the played matchdays.
    int md = 5;
    while (md <= LigaControl.LetzterSpielplanSpieltag && slotDesVereins(md, verein)->GastVerein == 0) ++md;
    ASSERT_LE(md, LigaControl.LetzterSpielplanSpieltag);
    TSpielpaarung* slot = slotDesVereins(md, verein);
    const std::uint16_t nummer = slot->Spielnummer;
    // Stands in for the extras dialog: it records each call in aufrufe and returns the prepared
    // answer, here confirmed with a new date.
    DienstAttrappe<SpielplanZusatzAufruf, SpielplanZusatzAntwort> zusatz(
        Befehlsregister().SpielplanZusatzInfo, SpielplanZusatzAntwort{true, QStringLiteral("24122001")});

    TSaisonSpielplanMannschaft w;
    w.SetzeVorauswahlVerein(verein);
    w.show();
    auto* grid = finde<TMyStringGrid>(w, QStringLiteral("SpielplanGrid"));
    grid->SetRow(md);
    // Grid rows start at 1 because of the header, Zeilen() at 0, so matchday md is at md - 1. The
    // check makes sure that the selected row really is the match found above.
    ASSERT_EQ(w.Zeilen()[static_cast<std::size_t>(md - 1)].SpielNummer, nummer);
    klicke(w, "ZusatzangabenButton");
    ASSERT_EQ(zusatz.aufrufe.size(), 1u);
    EXPECT_EQ(zusatz.aufrufe[0].Modus, ZusatzModusEinzelspiel);
    EXPECT_EQ(zusatz.aufrufe[0].Spieltag, md);
    EXPECT_EQ(zusatz.aufrufe[0].SpielNummer, nummer);

    // slot points into the global Spieltage, so this shows that the change has reached the season
    // model and not only the grid.
    EXPECT_EQ(slot->Datum.q(), QStringLiteral("24122001"));
    // The date changes its form from 24122001 to 24.12.01, and the weekday is worked out from it:
    // 24 December 2001 was a Monday.
    EXPECT_TRUE(grid->Cells(1, md).startsWith(QStringLiteral("24.12.01  (Mo)"))) << grid->Cells(1, md).toStdString();
    // The matchday file holds the new date: read it again.
    ClearSpieltage();
    LadeSpieltage(SaisonDaten.Saison.str(), SaisonDaten.LigaExt.str(), LigaControl.DatenPfad);
    // Since the model was cleared before loading, the date can only come from the file. The slot
    // is looked up again rather than taken from the pointer found before the reload.
    EXPECT_EQ(slotDesVereins(md, verein)->Datum.q(), QStringLiteral("24122001"));

    // Cancelled: nothing changes.
    zusatz.antwort = SpielplanZusatzAntwort{false, QString()};
    klicke(w, "ZusatzangabenButton");
    EXPECT_EQ(slotDesVereins(md, verein)->Datum.q(), QStringLiteral("24122001"));
}

TEST_F(SpielplanAnsichtenFormTest, ClubFixturesPrintToPdfAndExport) {
    TSaisonSpielplanMannschaft w;
    w.SetzeVorauswahlVerein(liga.vereine[1]);
    w.show();
    const QString pdf = pdfDrucker();
    AusgabeDialogAttrappe attrappe;
    // One prepared answer for the printer choice and one for the file name, as the test prints
    // once and exports once.
    attrappe.druckWahlen = {{true, 1, false, 0, 0}};
    const QString txt = tmp.filePath(QStringLiteral("ma.txt"));
    attrappe.dateiNamen = {txt};
    {
        // Must exist before the click. klicke() returns only after the dialog has closed, and the
        // function given here runs while it is open.
        ModalHelfer<TSelectDrucken6> dialog([](TSelectDrucken6* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Spielplan ausgeben"));
            // Landscape is chosen in the dialog, so the print goes through a layout other than
            // upright.
            d->findChild<QRadioButton*>(QStringLiteral("QuerformatRadio"))->click();
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        const Vorschaudruck vorschau;
        klicke(w, "DruckenButton");
        EXPECT_EQ(dialog.treffer(), 1);
        // The preview must have appeared exactly once; it too is modal and needs its helper ready
        // before the click.
        EXPECT_EQ(vorschau.treffer(), 1);
    }
    // Only a lower bound, as the number of pages depends on the layout and not on what is tested
    // here.
    EXPECT_GE(pdfSeiten(pdf), 1);

    MeldungsRecorder rec;
    {
        ModalHelfer<TSelectDrucken6> dialog([](TSelectDrucken6* d) {
            d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->click();
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        klicke(w, "DruckenButton");
    }
    // The message separates its two lines with a carriage return alone.
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(txt);
    EXPECT_TRUE(text.startsWith("Testliga Saison 2001/02"));
    // The export is written in code page 1252, so the expected text with its umlaut is converted
    // before the bytes are compared.
    EXPECT_TRUE(text.contains(QByteArray::fromStdString(cp1252::vonQString(QStringLiteral("Spielplan für ") + liga.vereinsNamen[1]))));
}

// A text file that cannot be written: the file layer's error instead of the success message.
TEST_F(SpielplanAnsichtenFormTest, AnExportThatCannotBeWrittenShowsTheError) {
    TSaisonSpielplanMannschaft w;
    w.SetzeVorauswahlVerein(liga.vereine[1]);
    w.show();
    AusgabeDialogAttrappe attrappe;
    // The directory "fehlt" is never created, so opening the file for writing fails.
    attrappe.dateiNamen = {tmp.filePath(QStringLiteral("fehlt/ma.txt"))};
    MeldungsRecorder rec;
    {
        ModalHelfer<TSelectDrucken6> dialog([](TSelectDrucken6* d) {
            d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->click();
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        klicke(w, "DruckenButton");
    }
    // Checked first, because an empty text would also pass the next line although no message had
    // appeared.
    ASSERT_FALSE(rec.letzterText().isEmpty());
    EXPECT_FALSE(rec.letzterText().startsWith(QStringLiteral("Die Datei wurde erstellt")));
}

TEST_F(SpielplanAnsichtenFormTest, FixtureViewStepsAndReusesTheMainWindowsChooser) {
    // The chooser is not handed to the view. It is created first so that the view's button can
    // find and show it, as it does with the one of the main window.
    TSelectSpieltag chooser;
    chooser.SetzeTitel(QStringLiteral("Spielplan anzeigen"));
    chooser.SetzeMaxSpieltag(LigaControl.LetzterSpielplanSpieltag);
    TSaisonSpielplanAnzeigen w;
    w.SetzeSpieltag(1);
    w.show();
    EXPECT_EQ(finde<QLabel>(w, QStringLiteral("LabelSpieltag"))->text(), QStringLiteral("1. Spieltag"));
    // There is no matchday before the first, so stepping back is blocked.
    EXPECT_FALSE(finde(w, QStringLiteral("RueckwaertsButton"))->isEnabled());
    EXPECT_TRUE(finde<QLabel>(w, QStringLiteral("LabelPaar1"))->isVisible());
    EXPECT_FALSE(finde<QLabel>(w, QStringLiteral("LabelPaar4"))->isVisible()) << "five clubs: three rows";
    EXPECT_TRUE(finde<QLabel>(w, QStringLiteral("LabelPaar3"))->text().startsWith(QStringLiteral("Spielfrei  :  ")));
    klicke(w, "VorwaertsButton");
    EXPECT_EQ(w.Spieltag(), 2);

    // Clicking a matchday both chooses it and closes the dialog, so no OK follows.
    ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* d) {
        d->findChild<QToolButton*>(QStringLiteral("SpieltagButton5"))->click();
    });
    klicke(w, "NSpieltagButton");
    EXPECT_EQ(wahl.treffer(), 1);
    EXPECT_EQ(w.Spieltag(), 5);
    EXPECT_EQ(finde<QLabel>(w, QStringLiteral("LabelSpieltag"))->text(), QStringLiteral("5. Spieltag"));
}

TEST_F(SpielplanAnsichtenFormTest, FixtureViewOutputDialogChecksTheRangeAndExports) {
    TSaisonSpielplanAnzeigen w;
    w.SetzeSpieltag(1);
    w.show();
    AusgabeDialogAttrappe attrappe;
    const QString txt = tmp.filePath(QStringLiteral("plan.txt"));
    // The empty name stands for a cancelled save dialog, the second for a confirmed one. They are
    // used in this order by the two clicks on OK that reach the save dialog.
    attrappe.dateiNamen = {QString(), txt};
    MeldungsRecorder rec;
    {
        // All attempts run in one opened dialog: an empty field, a zero, a cancelled save and
        // finally a successful one. After each failure the dialog has to stay open, or the next
        // click would have no target.
        ModalHelfer<TSelectDrucken2> dialog([&rec, &attrappe](TSelectDrucken2* d) {
            auto* von = d->findChild<QLineEdit*>(QStringLiteral("VonSpieltagEdit"));
            auto* bis = d->findChild<QLineEdit*>(QStringLiteral("BisSpieltagEdit"));
            EXPECT_EQ(von->text(), QStringLiteral("1"));
            // The dialog starts with the range from the matchday shown to the last of the plan.
            EXPECT_EQ(bis->text(), QString::number(LigaControl.LetzterSpielplanSpieltag));
            auto* ok = d->findChild<QPushButton*>(QStringLiteral("OkButton"));
            von->clear();
            ok->click();
            EXPECT_EQ(rec.letzterText(), QStringLiteral("Bitte einen Spieltag eingeben."));
            von->setText(QStringLiteral("1"));
            bis->setText(QStringLiteral("0"));
            ok->click();
            EXPECT_EQ(rec.letzterText(), QStringLiteral("Null ist kein gültiger Spieltag."));
            EXPECT_TRUE(d->isVisible());
            bis->setText(QStringLiteral("3"));
            d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->click();
            ok->click();  // the save dialog is cancelled: the dialog stays
            EXPECT_TRUE(d->isVisible());
            // Shows that the failed range checks never got as far as the save dialog; only the
            // click just made did.
            EXPECT_EQ(attrappe.dateiDialoge, 1);
            ok->click();
        });
        klicke(w, "DruckenButton");
        EXPECT_EQ(dialog.treffer(), 1);
    }
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QString text = QString::fromLatin1(leseDateiBytes(txt));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Testliga Saison 2001/02")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.Spieltag")));
    EXPECT_TRUE(text.contains(QStringLiteral("3.Spieltag")));
    // The export must stop at the chosen end, although the plan goes on.
    EXPECT_FALSE(text.contains(QStringLiteral("4.Spieltag")));

    const QString pdf = pdfDrucker();
    attrappe.druckWahlen = {{true, 1, false, 0, 0}};
    {
        ModalHelfer<TSelectDrucken2> dialog([](TSelectDrucken2* d) {
            // 99 lies beyond the last matchday. The dialog accepts it, and the report has to end
            // with the season.
            d->findChild<QLineEdit*>(QStringLiteral("BisSpieltagEdit"))->setText(QStringLiteral("99"));
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        const Vorschaudruck vorschau;
        klicke(w, "DruckenButton");
        EXPECT_EQ(vorschau.treffer(), 1);
    }
    EXPECT_GE(pdfSeiten(pdf), 1);
}

TEST_F(SpielplanAnsichtenFormTest, RemainingProgrammeChoosesClubsPrintsAndExportsOnce) {
    TSaisonRestprogramm w;
    w.show();
    auto* box1 = finde<QComboBox>(w, QStringLiteral("ComboBox1"));
    // Five clubs and a blank entry in front, which stands for no choice; club n is therefore at
    // index n.
    ASSERT_EQ(box1->count(), 6);
    EXPECT_EQ(box1->itemText(0), QStringLiteral("   "));
    EXPECT_FALSE(finde(w, QStringLiteral("DruckenButton"))->isEnabled());
    waehle(box1, 1);
    auto* liste = finde<QListWidget>(w, QStringLiteral("ListBox1"));
    EXPECT_TRUE(liste->isVisible());
    EXPECT_GT(liste->count(), 0);
    // Each line starts with the mark for a home or an away match, and which of the two comes first
    // depends on the generated plan.
    EXPECT_TRUE(liste->item(0)->text().startsWith(QStringLiteral("(H) ")) ||
                liste->item(0)->text().startsWith(QStringLiteral("(A) ")));
    auto* info = finde<QLabel>(w, QStringLiteral("LabelTabInfo1"));
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->text().contains(QStringLiteral(" - Tore: ")));
    waehle(finde<QComboBox>(w, QStringLiteral("ComboBox6")), 2);
    // One chosen club is needed for the output; before the first choice the button was disabled.
    EXPECT_TRUE(finde(w, QStringLiteral("DruckenButton"))->isEnabled());

    AusgabeDialogAttrappe attrappe;
    const QString txt = tmp.filePath(QStringLiteral("rest.txt"));
    attrappe.dateiNamen = {txt};
    MeldungsRecorder rec;
    {
        ModalHelfer<TSelectDrucken1> dialog([](TSelectDrucken1* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Saison Restprogramm ausgeben"));
            d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->click();
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        klicke(w, "DruckenButton");
    }
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QString text = QString::fromLatin1(leseDateiBytes(txt));
    EXPECT_TRUE(text.contains(QStringLiteral("R e s t p r o g r a m m")));
    EXPECT_TRUE(text.contains(box1->currentText()));

    const QString pdf = pdfDrucker();
    attrappe.druckWahlen = {{true, 1, false, 0, 0}};
    {
        ModalHelfer<TSelectDrucken1> dialog([](TSelectDrucken1* d) {
            // No output is chosen here, so OK takes the dialog's default, the printer. The file
            // chosen in the previous dialog must not carry over.
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        const Vorschaudruck vorschau;
        klicke(w, "DruckenButton");
        EXPECT_EQ(vorschau.treffer(), 1);
    }
    EXPECT_GE(pdfSeiten(pdf), 1);
    // Shown again after the dialogs: the boxes keep their items and choices.
    w.hide();
    w.show();
    // If show() filled the boxes again, there would be 12 entries, or after clearing them the
    // choice at index 1 would be lost.
    EXPECT_EQ(box1->count(), 6);
    EXPECT_EQ(box1->currentIndex(), 1);
}

TEST_F(SpielplanAnsichtenFormTest, ReportPagesHoldTheirTexts) {
    TMannschaftSpielplan plan = ErmittleMannschaftSpielplan(liga.vereine[0]);
    // Gives the first row a match number, so that the check for "Spielnummer : 77" has something
    // to find.
    plan.Zeilen[0].SpielNummerText = QStringLiteral("77");
    // The last value asks for the note on rulings, which is why UrteilHinweis is expected on the
    // page.
    const TSpielplanKopf kopf{QStringLiteral("Testliga Saison 2001/02"), SpielplanSortierung::Datum,
                              liga.vereinsNamen[0], true};
    for (const QPageLayout::Orientation richtung : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        report::Report bericht(richtung);
        BaueMaSpielplanReport(bericht, plan.Zeilen, kopf);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_GE(dok.seitenAnzahl(), 1);
        const report::ReportSeite& s = dok.seite(1);
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Sortiert nach Spieldatum.")));
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Spielplan für ") + liga.vereinsNamen[0]));
        EXPECT_TRUE(s.enthaelt(UrteilHinweis));
        EXPECT_TRUE(s.enthaelt(QStringLiteral("1.")));
        // Only the landscape layout has room for the match number and a page number; in portrait
        // neither may appear.
        EXPECT_EQ(s.enthaelt(QStringLiteral("Spielnummer : 77")), richtung == QPageLayout::Landscape);
        EXPECT_EQ(s.enthaelt(QStringLiteral("Seite 1")), richtung == QPageLayout::Landscape);
    }

    for (const auto& [bis, texte] : std::vector<std::pair<int, QStringList>>{
             {1, {"1. Spieltag"}}, {5, {"1. Spieltag", "4. Spieltag", "5. Spieltag"}}}) {
        report::Report bericht(QPageLayout::Portrait);
        BaueSpielplanReport(bericht, QStringLiteral("Testliga Saison 2001/02"), 1, bis);
        const report::ReportDokument dok = bericht.erstelle();
        // Five matchdays with three rows each still fit on one page.
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        for (const QString& t : texte) EXPECT_TRUE(dok.seite(1).enthaelt(t)) << t.toStdString();
        // The first matchday after the range must be missing: the second for bis = 1, the sixth
        // for bis = 5.
        EXPECT_FALSE(dok.seite(1).enthaelt(QString::number(bis + 1) + QStringLiteral(". Spieltag")));
    }

    TRestprogrammSlots plaetze;
    plaetze[0] = {QStringLiteral("Aachen"), QStringLiteral("1. - Tore: 3:1 - Punkte: 3"), {"(H) Bochum", "(A) Celle"}};
    // Place 5 belongs to the lower half. Its 23 matches and the 2 of the upper half make 25 rows,
    // the smallest total for which RestprogrammFuellHoehe() asks for a new page. The empty table
    // text must not disturb the print.
    plaetze[5] = {QStringLiteral("Essen"), QString(), QStringList(23, QStringLiteral("(H) Dresden"))};
    report::Report rest(QPageLayout::Landscape);
    BaueRestprogrammReport(rest, QStringLiteral("Testliga Saison 2001/02"), plaetze);
    const report::ReportDokument dok = rest.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2) << "25 rows force a new page before the lower half";
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("R e s t p r o g r a m m ")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("(A) Celle")));
    EXPECT_TRUE(dok.seite(1).enthaelt(QStringLiteral("Seite 1")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Essen")));
    EXPECT_TRUE(dok.seite(2).enthaelt(QStringLiteral("Seite 2")));
}

TEST_F(SpielplanAnsichtenFormTest, CommandsOpenTheirWindowsFromMenuAndToolBar) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // The variable holds for the whole process. It is set before the main window is built and
    // restored only after the window is gone.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    // Declared outside the inner block, so that it outlives the main window that refers to it.
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison("Testliga", "2001/02"));
        // The season was opened directly and not through the window, so the menu has to be told
        // before its commands become enabled.
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        for (const Befehl b : {Befehl::SpielplanMannschaft, Befehl::Restprogramm}) {
            ASSERT_TRUE(haupt.aktion(b)->isEnabled()) << befehlsEintrag(b).objektName;
            // Closes whatever dialog the command opens. trigger() blocks until then, so without it
            // the test would hang.
            ModalHelfer<QDialog> fenster([](QDialog* d) { d->reject(); });
            haupt.aktion(b)->trigger();
            EXPECT_EQ(fenster.treffer(), 1);
        }
        {
            ModalHelfer<QDialog> fenster([](QDialog* d) { d->reject(); });
            QTest::mouseClick(haupt.knopf(Knopf::SpielplanMannschaft), Qt::LeftButton);
            EXPECT_EQ(fenster.treffer(), 1);
        }
        ASSERT_TRUE(haupt.aktion(Befehl::SpielplanAnzeigen)->isEnabled());
        int gezeigt = 0;
        // Two dialogs follow one click: first the chooser, then the view. Both helpers must be
        // ready beforehand, as the click returns only after the second has closed.
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Spielplan anzeigen"));
            d->findChild<QToolButton*>(QStringLiteral("SpieltagButton3"))->click();
        });
        ModalHelfer<TSaisonSpielplanAnzeigen> ansicht([&gezeigt](TSaisonSpielplanAnzeigen* d) {
            // The matchday is copied out while the window is open, because it can no longer be
            // asked after the click returns.
            gezeigt = d->Spieltag();
            EXPECT_NE(SelectSpieltag, nullptr) << "the chooser lives while the view is open";
            d->reject();
        });
        QTest::mouseClick(haupt.knopf(Knopf::SpielplanAnzeigen), Qt::LeftButton);
        EXPECT_EQ(gezeigt, 3);
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

}  // namespace
