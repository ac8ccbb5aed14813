// The coach database window on a coach file built byte by byte: restricted to one nationality (as
// the nationality overview opens it), it keeps that restriction and the chosen row when it reads
// its coaches again after the editors it opens, whether they saved or were cancelled.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "TrainerFixtur.h"
#include "coaches/TrainerDatenbankForm.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"

namespace {

// The command register is global, so each test gets an empty one and the old content is put back
// afterwards; the coach file itself is left to the base fixture.
class TrainerDatenbankFormTest : public TrainerDateiFixtur {
protected:
    void SetUp() override {
        // The base setup has to run first, before the coach file is written. Teardown goes the
        // other way round and leaves the base until last.
        TrainerDateiFixtur::SetUp();
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        Befehlsregister() = BefehlsRegister{};
        // Three Austrian coaches among two German ones.
        schreibeTrainerDatei({trainerSatz({.satz = 0, .nummer = 1, .nachname = "Adler", .vorname = "Paul", .nationalitaet = "BRD"}),
                              trainerSatz({.satz = 1, .nummer = 2, .nachname = "Berger", .vorname = "Karl", .nationalitaet = "AUT"}),
                              trainerSatz({.satz = 2, .nummer = 3, .nachname = "Czerny", .vorname = "Otto", .nationalitaet = "AUT"}),
                              trainerSatz({.satz = 3, .nummer = 4, .nachname = "Dorn", .vorname = "Jens", .nationalitaet = "BRD"}),
                              trainerSatz({.satz = 4, .nummer = 5, .nachname = "Egger", .vorname = "Hans", .nationalitaet = "AUT"})});
    }
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        TrainerDateiFixtur::TearDown();
    }

    // The names of the grid's rows, one after the other.
    static std::string namen(const TMyStringGrid& g) {
        QStringList n;
        // Row 0 is the heading, so the names start at row 1. Joined into one string, a failed
        // comparison shows the whole list at once.
        for (int r = 1; r < g.RowCount(); ++r) n << g.Cells(1, r).trimmed();
        return n.join(QStringLiteral("; ")).toStdString();
    }

    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

TEST_F(TrainerDatenbankFormTest, AfterAnEditorTheListKeepsItsNationalityAndItsRow) {
    // Both fake services live outside the loop, so they are registered before any window is built
    // and their call lists add up over the three runs.
    DienstAttrappe<OhneParameter> neu(Befehlsregister().TrainerErweitern);
    DienstAttrappe<TrainerAufruf, TrainerdatenAendernAntwort> aendern(Befehlsregister().TrainerdatenAendern);
    struct Fall {
        const char* knopf;
        bool gespeichert;
    };
    // Neither fake editor touches the coach file, so whatever the answer, the list afterwards must
    // equal the list before. The new-coach service has no answer to vary and needs only one run.
    for (const Fall& fall : {Fall{"TrainerNeuButton", false}, Fall{"AendernButton", false}, Fall{"AendernButton", true}}) {
        SCOPED_TRACE(std::string(fall.knopf) + (fall.gespeichert ? " saved" : " cancelled"));
        // The answer has to be in place before the click, because the window receives it as soon
        // as the service returns.
        aendern.antwort.Gespeichert = fall.gespeichert;
        MeldungsRecorder meldungen;
        TTrainerDatenbank w;
        // The nationality is set before the window is shown, so the first list already holds three
        // of the five coaches.
        w.FilterNationalitaet(QStringLiteral("AUT"));
        w.show();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
        const std::string oesterreicher = namen(*grid);
        ASSERT_EQ(oesterreicher, "Berger, Karl; Czerny, Otto; Egger, Hans");
        // The model does not count the fixed heading rows, so grid row 2 is model row 2 minus
        // FixedRows. A real mouse click on the cell is used, and the next line checks that it
        // chose the intended row.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(2 - grid->FixedRows(), 1)).center());
        ASSERT_EQ(grid->Row(), 2);

        auto* knopf = w.findChild<QPushButton*>(QString::fromLatin1(fall.knopf));
        ASSERT_TRUE(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();

        // Both checks are needed. A window that lost its restriction but kept row 2 would show
        // Berger there instead of Czerny, and only the list of names would reveal it.
        EXPECT_EQ(namen(*grid), oesterreicher);
        EXPECT_EQ(grid->Row(), 2);
        EXPECT_TRUE(meldungen.texte().empty());
    }
    // Three runs make one call of the new-coach service and two of the editor, one cancelled and
    // one saved.
    EXPECT_EQ(neu.aufrufe.size(), 1u);
    ASSERT_EQ(aendern.aufrufe.size(), 2u);
    // Row 2 of the restricted list is Czerny, number 3, while row 2 of the full list would be
    // Berger, number 2. The chosen row must therefore be looked up in the list as shown.
    EXPECT_EQ(aendern.aufrufe[0].Trainer.TrainerNummer, 3) << "the coach of the chosen row";
}

}  // namespace
