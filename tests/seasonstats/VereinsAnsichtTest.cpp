// The club choice of the statistics views of one club (its spectators, its goals by the quarter
// hour, its penalty takers) offscreen on a generated league: the open list takes the focus when
// the window shows, a key in it chooses a club and shows that club's rows; a club the opener
// gives locks the list and its rows take the focus.

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "seasonstats/SaisonElfmeterschuetzenVereinForm.h"
#include "seasonstats/SaisonToreMinutenTaktForm.h"
#include "seasonstats/SaisonZuschauerMannschaftForm.h"
#include "support/TestLiga.h"

namespace {

struct Ansicht {
    const char* name;
    std::function<std::unique_ptr<TVereinsAnsicht>()> neu;
};

const Ansicht Ansichten[] = {
    {"SaisonZuschauerMannschaft", [] { return std::make_unique<TSaisonZuschauerMannschaft>(nullptr); }},
    {"SaisonToreMinutenTaktMannschaft", [] { return std::make_unique<TSaisonToreMinutenTaktMannschaft>(nullptr); }},
    {"SaisonElfmeterschuetzenVerein", [] { return std::make_unique<TSaisonElfmeterschuetzenVerein>(nullptr); }},
};

class VereinsAnsichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    static void zeige(QWidget& w) {
        w.show();
        QApplication::setActiveWindow(&w);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(VereinsAnsichtTest, TheOpenListTakesTheFocusAndAKeyChoosesAClub) {
    for (const Ansicht& a : Ansichten) {
        SCOPED_TRACE(a.name);
        const std::unique_ptr<TVereinsAnsicht> w = a.neu();
        zeige(*w);
        auto* liste = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ASSERT_NE(liste, nullptr);
        EXPECT_EQ(QApplication::focusWidget(), liste) << "the club is chosen first";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        EXPECT_EQ(liste->currentIndex(), 0);
        auto* grid = w->findChild<TMyStringGrid*>();
        EXPECT_TRUE(grid->isVisible()) << "the first club's rows";
        EXPECT_EQ(QApplication::focusWidget(), grid);
        w->reject();
    }
}

TEST_F(VereinsAnsichtTest, AGivenClubLocksTheListAndItsRowsTakeTheFocus) {
    const std::uint16_t verein = liga.vereine[1];
    for (const Ansicht& a : Ansichten) {
        SCOPED_TRACE(a.name);
        const std::unique_ptr<TVereinsAnsicht> w = a.neu();
        w->SetzeVerein(verein);
        zeige(*w);
        auto* liste = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        EXPECT_FALSE(liste->isEnabled());
        EXPECT_EQ(liste->currentText(), VereinsName(verein));
        auto* grid = w->findChild<TMyStringGrid*>();
        ASSERT_TRUE(grid->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->Row(), 1);
        w->reject();
    }
}

}  // namespace
