// The matchday field and pairing list of the small season editors on a generated open season:
// the pairings of a typed matchday, the keys the field takes, Enter, choosing a pairing by its
// clubs and emptying both without their change signals.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TSaisonDaten.h"
#include "core/VereinsLookups.h"
#include "shell/SpielpaarungsFelder.h"
#include "support/TestLiga.h"

namespace {

// Opens a small generated league before each test and clears the global league data afterwards.
// The nested Editor puts the two fields into a real window, since focus and key handling can only
// be tested there. The tests type a matchday, call fuellePaarungen themselves and compare the list
// with the global Spieltage.
class SpielpaarungsFelderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The fixed seed keeps the season the same in each run. Six clubs meeting twice give 2 * 5
        // = 10 matchdays with 6 / 2 = 3 matches each, the numbers the tests below rely on.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs on a
        // season of another size.
        ASSERT_EQ(SaisonDaten.AnzahlSpieltage, 10);
        ASSERT_EQ(SaisonDaten.SpieleProSpieltag, 3);
    }
    void TearDown() override {
        SchliesseSaison();
        // Leaves a single empty entry in the list instead of none, with the league count at 0.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // A dialog with the two fields in a group, then a button that takes the focus.
    struct Editor {
        QDialog fenster;
        SpielpaarungsFelder* felder;
        QPushButton* weiter;

        explicit Editor(bool nurZiffern = true) {
            auto* layout = new QVBoxLayout(&fenster);
            felder = new SpielpaarungsFelder(&fenster, nurZiffern);
            layout->addWidget(felder->spieltag());
            layout->addWidget(felder->liste());
            // Created after both fields, so it follows them in the tab order; the Enter test needs
            // a widget behind the list.
            weiter = new QPushButton(QStringLiteral("Weiter"), &fenster);
            layout->addWidget(weiter);
            fenster.show();
            // Without an active window the field would not become the application's focus widget,
            // and the focus checks would fail.
            QApplication::setActiveWindow(&fenster);
            felder->spieltag()->setFocus();
        }
        void tippe(const QString& text) {
            // Clearing first keeps the new text from being appended to the old one. The text then
            // arrives as key presses, so the field's own key handling applies. The list is not
            // filled here; that takes a call of fuellePaarungen.
            felder->spieltag()->clear();
            QTest::keyClicks(felder->spieltag(), text);
        }
    };

    static QString paarung(const TSpielpaarung& s) {
        // Builds the expected list text: each club name is cut to 30 characters and the two are
        // joined by a dash.
        return VereinsName(s.HeimVerein).left(30) + QStringLiteral(" - ") + VereinsName(s.GastVerein).left(30);
    }

    // The generated files live in this directory, which is removed only when the fixture is
    // destroyed, after TearDown has closed the season.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SpielpaarungsFelderTest, TheFieldsCarryTheirNamesAndTheListStartsEmpty) {
    Editor e;
    EXPECT_EQ(e.felder->spieltag()->objectName(), QStringLiteral("Edit1"));
    EXPECT_EQ(e.felder->liste()->objectName(), QStringLiteral("ComboBox1"));
    EXPECT_EQ(e.felder->spieltag()->maxLength(), 2);
    EXPECT_EQ(e.felder->liste()->count(), 0);
    // An empty field counts as matchday 0, and without a chosen pairing gewaehlt() gives null, so
    // callers must check it.
    EXPECT_EQ(e.felder->Spieltag(), 0);
    EXPECT_EQ(e.felder->gewaehlt(), nullptr);
}

TEST_F(SpielpaarungsFelderTest, TheListOffersThePairingsOfTheTypedMatchday) {
    struct Fall {
        const char* text;
        int spieltag;  // 0: no pairings
    };
    // Ten matchdays exist, so 10 is the last one with pairings. The 11, the 0 and the empty field
    // lead to an empty, disabled list.
    for (const Fall f : {Fall{"1", 1}, Fall{"7", 7}, Fall{"10", 10}, Fall{"11", 0}, Fall{"0", 0}, Fall{"", 0}}) {
        SCOPED_TRACE(f.text);
        Editor e;
        e.tippe(QString::fromLatin1(f.text));
        EXPECT_EQ(e.felder->fuellePaarungen(), f.spieltag != 0);
        QComboBox* liste = e.felder->liste();
        // The typed number is reported even when no such matchday exists; 11 comes back as 11, and
        // only the result of fuellePaarungen tells that it has no pairings.
        EXPECT_EQ(e.felder->Spieltag(), QString::fromLatin1(f.text).toInt());
        EXPECT_EQ(liste->isEnabled(), f.spieltag != 0);
        EXPECT_EQ(liste->currentIndex(), -1) << "no pairing chosen";
        EXPECT_EQ(e.felder->gewaehlt(), nullptr);
        if (f.spieltag == 0) {
            EXPECT_EQ(liste->count(), 0);
            EXPECT_TRUE(e.felder->paarungen().empty());
            // The checks below index three pairings and would read past the end of an empty list.
            continue;
        }
        ASSERT_EQ(liste->count(), 3);
        ASSERT_EQ(e.felder->paarungen().size(), 3u);
        for (int j = 1; j <= 3; ++j) {
            // Spieltage and Paarungen are counted from 1, the list and paarungen() from 0, hence
            // the j - 1 on that side.
            const TSpielpaarung& s = Spieltage[f.spieltag].Paarungen[j];
            const TPaarungsEintrag& p = e.felder->paarungen()[std::size_t(j - 1)];
            EXPECT_EQ(liste->itemText(j - 1), paarung(s));
            EXPECT_EQ(p.SpielNummer, s.Spielnummer);
            EXPECT_EQ(p.HeimVerein, s.HeimVerein);
            EXPECT_EQ(p.GastVerein, s.GastVerein);
        }
        liste->setCurrentIndex(2);
        ASSERT_NE(e.felder->gewaehlt(), nullptr);
        EXPECT_EQ(e.felder->gewaehlt()->SpielNummer, Spieltage[f.spieltag].Paarungen[3].Spielnummer);
    }
}

TEST_F(SpielpaarungsFelderTest, TheMatchdayFieldTakesDigitsOnlyUnlessTheEditorSaysOtherwise) {
    for (const bool nurZiffern : {true, false}) {
        Editor e(nurZiffern);
        SCOPED_TRACE(nurZiffern);
        // With digits only, the letter, the blank and the minus are dropped and 12 remains.
        // Otherwise each key counts, and the length limit of 2 stops the input after a1.
        QTest::keyClicks(e.felder->spieltag(), QStringLiteral("a1 -2"));
        EXPECT_EQ(e.felder->spieltag()->text(), nurZiffern ? QStringLiteral("12") : QStringLiteral("a1"));
        // Backspace must pass the key filter in both settings, or a typing error could not be
        // corrected.
        QTest::keyClick(e.felder->spieltag(), Qt::Key_Backspace);
        EXPECT_EQ(e.felder->spieltag()->text(), nurZiffern ? QStringLiteral("1") : QStringLiteral("a"));
    }
}

TEST_F(SpielpaarungsFelderTest, EnterMovesOnAsTabDoesPastADisabledList) {
    Editor e;
    e.tippe(QStringLiteral("4"));
    e.felder->fuellePaarungen();
    // Makes sure the starting point is right, as the next check would mean nothing if the list
    // already had the focus.
    ASSERT_EQ(QApplication::focusWidget(), e.felder->spieltag());
    QTest::keyClick(e.felder->spieltag(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), e.felder->liste());
    EXPECT_EQ(e.felder->spieltag()->text(), QStringLiteral("4")) << "Enter types nothing";

    // Two digits fit the field, but matchday 99 does not exist, so the list becomes disabled and
    // Enter has to skip it.
    e.tippe(QStringLiteral("99"));
    e.felder->fuellePaarungen();
    ASSERT_FALSE(e.felder->liste()->isEnabled());
    // The first half of the test left the focus on the list, so it is set back before the second
    // key. This time it is Key_Enter of the number pad, which must act like Return.
    e.felder->spieltag()->setFocus();
    QTest::keyClick(e.felder->spieltag(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), e.weiter);
}

TEST_F(SpielpaarungsFelderTest, WaehleChoosesThePairingOfTwoClubs) {
    Editor e;
    e.tippe(QStringLiteral("6"));
    e.felder->fuellePaarungen();
    // Pairing 2 in the season data is entry 1 in the list, the index expected below.
    const TSpielpaarung& zweite = Spieltage[6].Paarungen[2];
    e.felder->waehle(zweite.HeimVerein, zweite.GastVerein);
    EXPECT_EQ(e.felder->liste()->currentIndex(), 1);
    ASSERT_NE(e.felder->gewaehlt(), nullptr);
    EXPECT_EQ(e.felder->gewaehlt()->SpielNummer, zweite.Spielnummer);

    // Home and away count: the swapped clubs match nothing, and the earlier selection must then be
    // dropped, not kept.
    e.felder->waehle(zweite.GastVerein, zweite.HeimVerein);
    EXPECT_EQ(e.felder->liste()->currentIndex(), -1) << "the return match is not on this matchday";
    EXPECT_EQ(e.felder->gewaehlt(), nullptr);
}

TEST_F(SpielpaarungsFelderTest, LeereEmptiesBothWithoutTheirChangeSignals) {
    Editor e;
    e.tippe(QStringLiteral("3"));
    e.felder->fuellePaarungen();
    // A pairing has to be selected first; with the index already at -1, emptying the list would
    // change nothing and the silent spy would prove nothing.
    e.felder->liste()->setCurrentIndex(0);
    // The spies start after the typing and choosing above, so they count only signals sent by
    // leere().
    QSignalSpy text(e.felder->spieltag(), &QLineEdit::textChanged);
    QSignalSpy wahl(e.felder->liste(), &QComboBox::currentIndexChanged);
    e.felder->leere();
    EXPECT_EQ(text.count(), 0);
    EXPECT_EQ(wahl.count(), 0);
    EXPECT_TRUE(e.felder->spieltag()->text().isEmpty());
    EXPECT_EQ(e.felder->liste()->count(), 0);
    // The list is left as it is for an unknown matchday, empty and disabled, until it is filled
    // again.
    EXPECT_FALSE(e.felder->liste()->isEnabled());
    EXPECT_TRUE(e.felder->paarungen().empty());
    EXPECT_EQ(e.felder->gewaehlt(), nullptr);
}

}  // namespace
