// The two coach windows of the open season offscreen: opened from the menu and from the matchday
// page's buttons as their commands; the waiting note until the scan is done, the rows, the sort,
// the row buttons opening information, history and club chronicle through their services; the
// text file through the output dialog (and only the error box when it cannot be written); and
// the note without any buttons when the season has nothing to list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerSaisonEntlassungenForm.h"
#include "coaches/TrainerSaisonFixtur.h"
#include "coaches/TrainerSaisonForm.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "results/SpieltagTabelleNeuForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

using saisontrainer::SaisonTrainerLiga;
using saisontrainer::Trainer;

// Finds a child at any depth by its object name. A miss is recorded with EXPECT, since ASSERT
// cannot be used in a function that returns a value; the caller then gets nullptr, so a renamed
// widget is reported by name before it is dereferenced.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Runs `pruefe` once the window's scan has run (it runs from the window's own event loop).
void nachScan(TrainerSaisonAnsicht* w, const std::function<void(TrainerSaisonAnsicht*)>& pruefe) {
    // Asks again every millisecond until the scan is done. The lambda copies `pruefe`, because the
    // caller's temporary function object is gone by the time the timer fires, and `w` as the
    // timer's context cancels the call if the window is destroyed first.
    if (w->Ermittelt()) {
        pruefe(w);
        return;
    }
    QTimer::singleShot(1, w, [w, pruefe] { nachScan(w, pruefe); });
}

class TrainerSaisonFenster : public SaisonTrainerLiga {
protected:
    // The order matters: `erzeuge` creates the league, opens 2002/03 and fills `verein`, and
    // `datumS` reads the matchday dates of that open season. Only then can the coach file be
    // written.
    void SetUp() override {
        erzeuge(6);
        RegistriereTrainerFenster(Befehlsregister());
        const auto& c = verein;
        // Emil's term ends on the date of the second club's matchday 4 and Berta's begins on that
        // of matchday 5, so the two meet without overlapping. An empty end means still in office;
        // Emil alone has an end and a reason, which makes him the only dismissal.
        schreibe({
            {1, "Anfang", "Anton", {{1, "2002", "", c[0], 1, 0}}},
            {2, "Ende", "Emil", {{1, "2001", datumS(c[1], 4), c[1], 1, 1}}},
            {3, "Bauer", "Berta", {{1, datumS(c[1], 5), "", c[1], 1, 0}}},
        });
    }
};

TEST_F(TrainerSaisonFenster, FromTheMenuWithItsRowsSortAndRowButtons) {
    MeldungsRecorder meldungen;
    ASSERT_TRUE(Befehlsregister().hat(Befehl::TrainerSaison));
    DienstAttrappe<TrainerInformationAufruf> information(Befehlsregister().TrainerInformation);
    DienstAttrappe<TrainerAufruf> historie(Befehlsregister().TrainerHistorie);
    DienstAttrappe<VereinsTrainerChronikAufruf> chronik(Befehlsregister().VereinsTrainerChronik);
    // Counts the runs of the checks themselves: a window that was opened but whose scan never
    // finished would otherwise pass without a single check.
    int geprueft = 0;
    ModalHelfer<TTrainerSaison> fenster([&](TTrainerSaison* w) {
        nachScan(w, [&](TrainerSaisonAnsicht* a) {
            ++geprueft;
            EXPECT_EQ(a->windowTitle(), QStringLiteral("Alle Trainer einer Saison"));
            EXPECT_EQ(finde<QLabel>(*a, "LigaLabel")->text(), QStringLiteral("Testliga Saison 2002/03"));
            EXPECT_FALSE(finde<QLabel>(*a, "LabelInfoMsg1")->isVisible());
            EXPECT_FALSE(finde<QLabel>(*a, "LabelInfoMsg2")->isVisible());
            auto* grid = finde<TMyStringGrid>(*a, "MyStringGrid1");
            // The heading in row 0 plus one row for each of the three coaches.
            ASSERT_EQ(grid->RowCount(), 4);
            EXPECT_EQ(grid->Cells(4, 0), QStringLiteral("vom/bis Spieltag"));
            // By club: the first club's coach, then the second club's by first matchday.
            EXPECT_EQ(grid->Cells(2, 1), VereinsName(verein[0]));
            EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("Ende, Emil"));
            // The bare year "2001" sorts as text before every date of the season, so the term
            // covers matchday 1; the end date itself still counts, hence matchday 4.
            EXPECT_EQ(grid->Cells(4, 2), QStringLiteral("         1. -   4."));
            EXPECT_EQ(grid->Cells(5, 2), QStringLiteral("Vorzeitig Entlassen"));
            EXPECT_EQ(grid->Cells(1, 3), QStringLiteral("Bauer, Berta"));
            // By name, Bauer moves up from row 3 to row 2 and Ende drops to row 3. The running
            // number belongs to the row and not to the coach, so row 2 still reads "  2.".
            QTest::mouseClick(finde<QRadioButton>(*a, "TrainernameRadio"), Qt::LeftButton);
            EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Anfang, Anton"));
            EXPECT_EQ(grid->Cells(1, 2), QStringLiteral("Bauer, Berta"));
            EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("  2."));

            // Row 2 is now Berta Bauer, coach 3 at the second club; the calls compared at the end
            // must carry her data, which also shows that the buttons follow the new sort.
            grid->SetRow(2);
            for (const char* k : {"TrainerInfoButton", "TrainerHistorieButton", "VereinsChronikButton"}) {
                auto* knopf = finde<QPushButton>(*a, k);
                EXPECT_TRUE(knopf->isEnabled()) << k;
                QTest::mouseClick(knopf, Qt::LeftButton);
            }
            // The model does not count the fixed heading rows, so they are subtracted from the
            // grid row. The single click must open nothing: the information button and the double
            // click together give the two calls expected below.
            const QPoint zeile2 = grid->visualRect(grid->model()->index(2 - grid->FixedRows(), 1)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, zeile2);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, zeile2);
            finde<QPushButton>(*a, "ZurueckButton")->click();
        });
    });
    // Runs until the window is closed, so the checks above happen inside this call and the back
    // button at their end lets it return.
    Befehlsregister().oeffne(Befehl::TrainerSaison, nullptr);
    EXPECT_EQ(fenster.treffer(), 1);
    EXPECT_EQ(geprueft, 1);
    ASSERT_EQ(information.aufrufe.size(), 2u) << "the button and the double click";
    EXPECT_EQ(information.aufrufe[0].TrainerNummer, 3);
    ASSERT_EQ(historie.aufrufe.size(), 1u);
    EXPECT_EQ(historie.aufrufe[0].Trainer.Nachname.q(), QStringLiteral("Bauer"));
    ASSERT_EQ(chronik.aufrufe.size(), 1u);
    EXPECT_EQ(chronik.aufrufe[0].VereinsNummer, verein[1]);
    EXPECT_EQ(meldungen.anzahl(), 0u);
    EXPECT_EQ(LigaControl.Saison, "2002/03");
}

TEST_F(TrainerSaisonFenster, TheMatchdayPagesTwoCoachButtonsOpenBothWindows) {
    MeldungsRecorder meldungen;
    TSpieltagTabelleNeuForm seite;
    seite.SetzeSpieltag(1);
    seite.show();
    auto* trainer = finde<QPushButton>(seite, "TrainerButton");
    auto* entlassen = finde<QPushButton>(seite, "EntlasseneTrainerButton");
    ASSERT_TRUE(trainer->isEnabled());
    ASSERT_TRUE(entlassen->isEnabled());
    QStringList namen;
    {
        // The block limits the helper to this one window, so that it is gone before the helper for
        // the dismissals is set up.
        ModalHelfer<TTrainerSaison> fenster([&](TTrainerSaison* w) {
            nachScan(w, [&](TrainerSaisonAnsicht* a) {
                auto* grid = finde<TMyStringGrid>(*a, "MyStringGrid1");
                for (int r = 1; r < grid->RowCount(); ++r) namen << grid->Cells(1, r);
                a->reject();
            });
        });
        trainer->click();
        EXPECT_EQ(fenster.treffer(), 1);
    }
    // The order by club, as the window opens: Ende stands before Bauer because his first matchday
    // is 1 and hers is 5. By name it would be the other way round.
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Anfang, Anton"), QStringLiteral("Ende, Emil"),
                                   QStringLiteral("Bauer, Berta")}));
    QStringList entlassene;
    {
        ModalHelfer<TTrainerSaisonEntlassungen> fenster([&](TTrainerSaisonEntlassungen* w) {
            nachScan(w, [&](TrainerSaisonAnsicht* a) {
                EXPECT_EQ(a->windowTitle(), QStringLiteral("Trainer Entlassungen und Rücktritte"));
                auto* grid = finde<TMyStringGrid>(*a, "MyStringGrid1");
                EXPECT_EQ(grid->Cells(3, 0), QStringLiteral("  Nach Spieltag"));
                for (int r = 1; r < grid->RowCount(); ++r) entlassene << grid->Cells(1, r) + u'|' + grid->Cells(3, r);
                a->reject();
            });
        });
        entlassen->click();
        EXPECT_EQ(fenster.treffer(), 1);
    }
    // Six clubs leave none idle, so the end on the date of matchday 4 gives matchday 4. Anfang and
    // Bauer have no end and do not appear.
    EXPECT_EQ(entlassene, QStringList{QStringLiteral("Ende, Emil|              4.")});
    EXPECT_EQ(meldungen.anzahl(), 0u);
    seite.close();
}

TEST_F(TrainerSaisonFenster, TheTextFileThroughTheOutputDialogOrTheErrorBoxAlone) {
    MeldungsRecorder meldungen;
    AusgabeDialogAttrappe dialoge;
    const QString txt = tmp.filePath(QStringLiteral("entlassungen.txt"));
    // The folder "fehlt" is never created, so writing to this second name has to fail.
    const QString gesperrt = tmp.filePath(QStringLiteral("fehlt/entlassungen.txt"));
    dialoge.dateiNamen = {txt, gesperrt};
    TTrainerSaisonEntlassungen w;
    w.show();
    // The window is shown without a modal loop, so the test drives the events itself; the limit of
    // 200 passes turns a scan that never ends into a failure instead of a hang.
    for (int i = 0; i < 200 && !w.Ermittelt(); ++i) QApplication::processEvents();
    ASSERT_TRUE(w.Ermittelt());
    const auto alsDatei = [](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Trainer Saison Entlassungen ausgeben"));
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    };
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei);
        finde<QPushButton>(w, "DruckenButton")->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
    }
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + txt + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(txt);
    EXPECT_TRUE(text.startsWith("Testliga "));
    EXPECT_TRUE(text.contains("\r\nTrainer Entlassungen in der Saison 2002/03"));
    EXPECT_TRUE(text.contains("Ende, Emil"));
    {
        ModalHelfer<TSelectDrucken1> ausgabe(alsDatei);
        finde<QPushButton>(w, "DruckenButton")->click();
    }
    // One message from the successful first run and one from the failed second; a third would mean
    // that success was reported as well.
    ASSERT_EQ(meldungen.anzahl(), 2u) << "the error box only";
    EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
    EXPECT_FALSE(QFile::exists(gesperrt));
    w.reject();
}

TEST_F(TrainerSaisonFenster, NothingToListShowsTheNoteWithoutButtonsOrBox) {
    MeldungsRecorder meldungen;
    // Replaces the three coaches of the set-up before the window scans. A term from 1990 to 1995
    // ends long before the season's window opens in July 2002, so no row is left.
    schreibe({{1, "Alt", "Albert", {{1, "1990", "1995", verein[0], 1, 1}}}});
    TTrainerSaison w;
    w.show();
    // No events have been processed since `show`, so the scan cannot have run yet and the note
    // must still be there.
    EXPECT_TRUE(finde<QLabel>(w, "LabelInfoMsg1")->isVisible()) << "the waiting note until the scan is done";
    EXPECT_EQ(finde<QLabel>(w, "LabelInfoMsg1")->text(),
              QStringLiteral("Die Trainer Daten werden ermittelt. Bitte warten ..."));
    for (int i = 0; i < 200 && !w.Ermittelt(); ++i) QApplication::processEvents();
    ASSERT_TRUE(w.Ermittelt());
    EXPECT_FALSE(finde<QLabel>(w, "LabelInfoMsg1")->isVisible());
    EXPECT_TRUE(finde<QLabel>(w, "LabelInfoMsg2")->isVisible());
    EXPECT_EQ(finde<QLabel>(w, "LabelInfoMsg2")->text(),
              QStringLiteral("Es konnte keine Trainer für die Saison ermittelt werden. "));
    EXPECT_FALSE(finde<TMyStringGrid>(w, "MyStringGrid1")->isVisible());
    // Without a row there is nothing to open or print, so the buttons are checked for being
    // disabled, as is the sort group; only the grid is checked for being hidden.
    for (const char* k : {"TrainerInfoButton", "TrainerHistorieButton", "VereinsChronikButton", "DruckenButton"}) {
        EXPECT_FALSE(finde<QPushButton>(w, k)->isEnabled()) << k;
    }
    EXPECT_FALSE(finde<QWidget>(w, "RadioGroupSort")->isEnabled());
    EXPECT_EQ(meldungen.anzahl(), 0u);
    w.reject();
}

}  // namespace
