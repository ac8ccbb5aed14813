// The season's European participations list and dialog on a generated open season: a
// participation added, changed (the won flag selects "Finale") and deleted, each read back from
// the U file through a fresh store; the refusals of a missing club or competition.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/TUEFA_WettbewerbClass.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "seasonextras/InternationaleWettbewerbeAddForm.h"
#include "seasonextras/InternationaleWettbewerbeForm.h"
#include "seasonextras/SaisonTestliga.h"
#include "shell/SelectLigaForm.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "../shell/Klicken.h"

namespace {

using meldung::Antwort;

// Fixture for the tests below, which drive the real dialogs through their widgets, found by object
// name. A ModalHelfer holding the steps for a modal dialog is created before the click that opens
// it, and its treffer() is checked after the click. Results are then taken from gespeichert(), so
// a form that updated only its own display would not pass.
class InternationaleWettbewerbeFormTest : public SaisonTestliga {
protected:
    // Builds a new store from the open season, league and data path at each call, so nothing comes
    // from a form's memory. Store entries count from 1 while the vector counts from 0: with one
    // participation the loop runs for i = 1 alone, and that entry is t[0].
    std::vector<TWettbewerbsAnzeige> gespeichert() const {
        const TUEFA_Wettbewerb store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        std::vector<TWettbewerbsAnzeige> t;
        for (int i = 1; i <= store.Anzahl(); ++i) t.push_back(store.Eintrag(static_cast<std::uint8_t>(i)));
        return t;
    }
    // findText gives -1 for a text that is not in the box. ASSERT_GE then leaves this helper only,
    // not the calling test, which goes on with the box unchanged.
    static void waehle(QComboBox* box, const QString& text) {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // it is emitted by hand to reach handlers connected to it.
        emit box->activated(index);
    }
};

// The stages build on each other: the entry added first is the one changed and finally deleted, so
// an early failure makes the later checks meaningless.
TEST_F(InternationaleWettbewerbeFormTest, AddChangeAndDeleteAreWrittenToTheFile) {
    const std::uint16_t nummer = verein(2);
    const QString name = VereinsName(nummer);
    // Ja answers the question asked before the deletion at the end.
    MeldungsRecorder meldungen({Antwort::Ja});
    TInternationaleWettbewerbe liste;
    liste.show();
    QApplication::processEvents();
    auto* grid = finde<TMyStringGrid>(liste, "MyStringGrid1");
    EXPECT_TRUE(grid->isVisible()) << "an empty list shows its header";
    // The header counts as a row: 1 means no participation, and the first participation stands in
    // row 1.
    EXPECT_EQ(grid->RowCount(), 1);
    EXPECT_FALSE(finde<QPushButton>(liste, "AendernButton")->isEnabled());

    ModalHelfer<TInternationaleWettbewerbeAdd> hinzufuegen([&](TInternationaleWettbewerbeAdd* d) {
        // Neither club nor competition is chosen yet, and the club is the one complained about.
        // With the club set, the second attempt gets as far as the competition.
        klicke(*d, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Sie müssen einen Verein auswählen."));
        waehle(finde<QComboBox>(*d, "ComboBox1"), name);
        klicke(*d, "SpeichernButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Sie müssen einen Wettbewerb auswählen."));
        EXPECT_TRUE(d->isVisible());
        auto* wettbewerbe = finde<QComboBox>(*d, "ComboBox2");
        EXPECT_EQ(wettbewerbe->count(), 2);
        waehle(wettbewerbe, QStringLiteral("UEFA Pokal"));
        EXPECT_TRUE(finde<QComboBox>(*d, "ComboBox3")->isEnabled());
        waehle(finde<QComboBox>(*d, "ComboBox3"), QStringLiteral("Achtelfinale"));
        klicke(*d, "SpeichernButton");
    });
    klicke(liste, "HinzufuegenButton");
    ASSERT_EQ(hinzufuegen.treffer(), 1);
    // The size is asserted before t[0] is touched, since indexing an empty vector would be
    // undefined.
    std::vector<TWettbewerbsAnzeige> t = gespeichert();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Verein, nummer);
    EXPECT_EQ(t[0].VereinsLigaExt, QString::fromStdString(liga.ligaExt));
    EXPECT_EQ(t[0].Wettbewerb, QStringLiteral("UEFA Pokal"));
    EXPECT_EQ(t[0].Runde, QStringLiteral("Achtelfinale"));
    EXPECT_EQ(t[0].Gewonnen, 0);
    QApplication::processEvents();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("UEFA Pokal"));
    // Cells takes the column first, then the row. The grid text carries eight leading blanks that
    // belong to the display, so they are put before the plain name here.
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("        ") + name);
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("Achtelfinale"));

    klicke(liste, "AendernButton");  // before a row was clicked: nothing
    grid->SetRow(1);
    // Created after the click without a row, so its count covers the second click alone.
    ModalHelfer<TInternationaleWettbewerbeAdd> aendern([&](TInternationaleWettbewerbeAdd* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Internationale Wettbewerbe ändern"));
        EXPECT_EQ(finde<QComboBox>(*d, "ComboBox1")->currentText(), name);
        EXPECT_EQ(finde<QComboBox>(*d, "ComboBox3")->currentText(), QStringLiteral("Achtelfinale"));
        // click() toggles the box as a user would. The round goes from "Achtelfinale" to "Finale"
        // at once, before anything is saved.
        finde<QCheckBox>(*d, "CheckBox1")->click();
        EXPECT_EQ(finde<QComboBox>(*d, "ComboBox3")->currentText(), QStringLiteral("Finale"));
        klicke(*d, "SpeichernButton");
    });
    klicke(liste, "AendernButton");
    ASSERT_EQ(aendern.treffer(), 1);
    t = gespeichert();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Runde, QStringLiteral("Finale"));
    EXPECT_EQ(t[0].Gewonnen, 1);
    QApplication::processEvents();
    // The file keeps round "Finale" and flag 1 apart, while the grid shows "Sieger" in the round
    // column for that pair.
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("      Sieger"));

    grid->SetRow(1);
    klicke(liste, "LoeschenButton");
    // The recorded text must match exactly, including the \r that breaks the line in the box.
    EXPECT_EQ(meldungen.letzterText(),
              "Soll die Mannschaft " + name + "\rwirklich von der Europa Tabelle gelöscht werden ?");
    EXPECT_TRUE(gespeichert().empty());
    QApplication::processEvents();
    EXPECT_TRUE(grid->isVisible()) << "an empty list shows its header";
    EXPECT_EQ(grid->RowCount(), 1);
    liste.close();
}

// A participation of a club of the other league, whose club of the same number in the open
// league has the same name: changed, it stays that league's club; the dialog lists that league's
// clubs.
TEST_F(InternationaleWettbewerbeFormTest, AChangedParticipationOfAnotherLeaguesClubKeepsItsLeague) {
    const std::string saison = liga.saisons.back();
    const TestLiga::Daten andere = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 4,
                                                                   .ligaName = "Andere Liga", .ligaExt = "002",
                                                                   .details = false});
    // liga's season is opened after the second league has been written, so liga is the open league
    // and "002" the foreign one.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
    const std::uint16_t nummer = verein(2);
    const QString name = VereinsName(nummer);
    // Precondition of the test: with the same number and name in both leagues, a mix-up would not
    // show in either, only in the league extension.
    ASSERT_EQ(VereinsNameInLiga(nummer, "Andere Liga"), name);
    {
        // The entry is written straight through the store, and the block ends the store's life
        // before the list window is created.
        TUEFA_Wettbewerb store(saison, LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        ASSERT_TRUE(store.Hinzufuegen({nummer, QStringLiteral("002"), QStringLiteral("UEFA Pokal"),
                                       QStringLiteral("Achtelfinale"), 0}));
    }
    MeldungsRecorder meldungen;
    TInternationaleWettbewerbe liste;
    liste.show();
    QApplication::processEvents();
    finde<TMyStringGrid>(liste, "MyStringGrid1")->SetRow(1);
    ModalHelfer<TInternationaleWettbewerbeAdd> aendern([&](TInternationaleWettbewerbeAdd* d) {
        auto* vereine = finde<QComboBox>(*d, "ComboBox1");
        EXPECT_EQ(vereine->currentText(), name);
        EXPECT_EQ(vereine->count(), 8) << "the clubs of the participation's league";
        waehle(finde<QComboBox>(*d, "ComboBox3"), QStringLiteral("Viertelfinale"));
        klicke(*d, "SpeichernButton");
    });
    klicke(liste, "AendernButton");
    ASSERT_EQ(aendern.treffer(), 1);
    const std::vector<TWettbewerbsAnzeige> t = gespeichert();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Verein, nummer);
    // The decisive check: saving with the open league's extension would leave number and name as
    // they were.
    EXPECT_EQ(t[0].VereinsLigaExt, QStringLiteral("002"));
    EXPECT_EQ(t[0].Runde, QStringLiteral("Viertelfinale"));
    liste.close();
}

// "Andere Vereine" lists the clubs of the league chosen and names it as it is stored.
TEST_F(InternationaleWettbewerbeFormTest, OtherClubsNameTheirLeagueAsStored) {
    const std::string saison = liga.saisons.back();
    // The literal is split because d is a hex digit: "\xFCd" would be read as one escape. The byte
    // FC is ü in Latin-1, and the dialog must show it as that letter.
    TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 4, .ligaName = "Andere Liga S\xFC" "d",
                                   .ligaExt = "002", .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
    MeldungsRecorder meldungen;
    // Shown with show() and without the list, so the test itself goes on and can press the button.
    TInternationaleWettbewerbeAdd dialog;
    dialog.show();
    QApplication::processEvents();
    ModalHelfer<TSelectLiga> auswahl([](TSelectLiga* d) {
        EXPECT_EQ(finde<QRadioButton>(*d, "Liga2Radio")->text(), QStringLiteral(u"Andere Liga Süd"));
        finde<QRadioButton>(*d, "Liga2Radio")->click();
        klicke(*d, "OkButton");
    });
    klicke(dialog, "AndereVereineButton");
    ASSERT_EQ(auswahl.treffer(), 1);
    EXPECT_EQ(finde<QComboBox>(dialog, "ComboBox1")->count(), 8) << "the clubs of the league chosen";
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral(u"In der Auswahlbox der Vereine wurden die Vereine \raus der "
                                                      u"Andere Liga Süd gesetzt."));
    dialog.close();
}

}  // namespace
