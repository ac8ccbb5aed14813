// The list window body in a plain dialog: when the list fills, which buttons it enables, what
// its actions and a double click send, the selected row across a refill, the window's own
// buttons and the group box.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <string>
#include <utility>
#include <vector>

#include "platform/Knopfleiste.h"
#include "platform/Listenfenster.h"
#include "platform/MyStringGrid.h"
#include "support/HilfeAttrappe.h"

namespace {

// Entry i carries its number in column 0 and "Zeile i" in column 1. It sits in grid row i below
// the header but at index i - 1 of the vector, hence the "- 1" wherever a test changes or erases a
// row.
std::vector<QStringList> Zeilen(int anzahl) {
    std::vector<QStringList> zeilen;
    for (int i = 1; i <= anzahl; ++i) zeilen.push_back({QString::number(i), QStringLiteral("Zeile %1").arg(i)});
    return zeilen;
}

// A dialog with the list body; its rows are `zeilen`, the calls are recorded in `ablauf`.
struct Liste {
    QDialog fenster;
    Listenfenster* liste;
    std::vector<QStringList> zeilen;
    std::vector<std::string> ablauf;

    // Prepares the grid with one header row and two columns, then sets the two callbacks and
    // records the three signals. These recording slots are connected first, and Qt calls slots in
    // the order of connection, so a slot added by a test runs after its entry has been logged. A
    // test changes what the list shows by changing `zeilen` and causing a refill.
    explicit Liste(const Listenfenster::Art& art = {.hilfe = 9100}) : liste(new Listenfenster(&fenster, art)) {
        liste->grid()->SetColCount(2);
        liste->grid()->SetFixedRows(1);
        liste->grid()->FuelleZeile(0, {QStringLiteral("Nr."), QStringLiteral("Text")});
        liste->grid()->RichteEin({{4, 20}, 10});
        liste->BeimAktivieren = [this] { ablauf.push_back("aktiviert"); };
        liste->Zeilen = [this] {
            ablauf.push_back("gelesen");
            return zeilen;
        };
        QObject::connect(liste, &Listenfenster::hinzufuegen, [this] { ablauf.push_back("hinzufuegen"); });
        QObject::connect(liste, &Listenfenster::aendern,
                         [this](int zeile) { ablauf.push_back("aendern " + std::to_string(zeile)); });
        QObject::connect(liste, &Listenfenster::loeschen,
                         [this](int zeile) { ablauf.push_back("loeschen " + std::to_string(zeile)); });
        (new QVBoxLayout(&fenster))->addWidget(liste);
    }

    TMyStringGrid* grid() const { return liste->grid(); }
    QPushButton* knopf(const char* name) const {
        QPushButton* k = liste->knopf(QString::fromLatin1(name));
        EXPECT_NE(k, nullptr) << name;
        return k;
    }
    void klicke(const char* name) { QTest::mouseClick(knopf(name), Qt::LeftButton); }
    // Shows the window as the active one and forgets what that read.
    void zeige() {
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QApplication::processEvents();
        // Showing and activating already fill the list; dropping those entries lets a test compare
        // the log with exactly what it does next.
        ablauf.clear();
    }
    // Sends the activation event straight to the window, so the refill happens at once and does
    // not depend on a window system that really switches windows.
    void aktiviere() {
        QEvent aktiv(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&fenster, &aktiv);
    }
    QPoint zelle(int zeile) const {
        // The model does not count the fixed rows: with one header row, grid row 1 is model row 0.
        // visualRect answers in viewport coordinates, which is why the clicks go to the viewport
        // and not to the grid.
        return grid()->visualRect(grid()->model()->index(zeile - grid()->FixedRows(), 1)).center();
    }
    // Clicks a row as a user does (1 = the first entry).
    void waehle(int zeile) { QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, zelle(zeile)); }
    // Press, release, the double click and its release, as the platform sends them.
    void doppelklicke(int zeile) {
        waehle(zeile);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, zelle(zeile));
        QTest::mouseRelease(grid()->viewport(), Qt::LeftButton, {}, zelle(zeile));
    }
    // Returns the log and leaves it empty, so two checks in a row do not see the same entries.
    std::vector<std::string> nimmAblauf() { return std::exchange(ablauf, {}); }
};

TEST(Listenfenster, FillsWhenShownAndWhenActivatedAgainAfterTheWindowsOwnStep) {
    Liste l;
    l.zeilen = Zeilen(2);
    EXPECT_TRUE(l.ablauf.empty()) << "nothing is read before the window shows";
    l.fenster.show();
    // Only the first entry is compared here: showing may also activate the window, and how many
    // fills result from that is left open.
    EXPECT_EQ(l.nimmAblauf().front(), "aktiviert");
    // RowCount includes the header, so two entries make three rows, while anzahl() counts the
    // entries alone.
    EXPECT_EQ(l.grid()->RowCount(), 3);
    EXPECT_EQ(l.grid()->Cells(1, 2), QStringLiteral("Zeile 2"));
    EXPECT_EQ(l.liste->anzahl(), 2);

    l.zeilen = Zeilen(4);
    l.aktiviere();
    // The window's own step has to run before the rows are read, so that whatever it changes is
    // already part of this fill.
    EXPECT_EQ(l.nimmAblauf(), (std::vector<std::string>{"aktiviert", "gelesen"}));
    EXPECT_EQ(l.grid()->RowCount(), 5);
    EXPECT_EQ(l.grid()->Cells(0, 4), QStringLiteral("4"));

    l.zeilen = Zeilen(1);
    // fuelle() skips the BeimAktivieren callback; a refill asked for by the window itself does not
    // repeat the step meant for its activation.
    l.liste->fuelle();
    EXPECT_EQ(l.nimmAblauf(), std::vector<std::string>{"gelesen"}) << "a fill of its own reads the rows only";
    EXPECT_EQ(l.grid()->RowCount(), 2);
}

// The header row alone, whole and without scroll bars.
void zeigtNurDenKopf(const Liste& l) {
    EXPECT_TRUE(l.grid()->isVisible());
    EXPECT_EQ(l.grid()->RowCount(), 1);
    EXPECT_EQ(l.grid()->Cells(1, 0), QStringLiteral("Text"));
    // The header must be fully visible, so the grid may not shrink below the height of that row
    // although it has no entries.
    EXPECT_GE(l.grid()->height(), l.grid()->RowHeights(0));
    EXPECT_FALSE(l.grid()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(l.grid()->horizontalScrollBar()->isVisible());
}

TEST(Listenfenster, AnEmptyListShowsItsHeaderAndOnlyAddingIsOffered) {
    // The window's own extra button is expected to follow the same rule as change and delete: it
    // is off while there are no rows.
    Liste l({.weitereKnoepfe = {{QStringLiteral("&Verein"), QStringLiteral("VereinButton")}}});
    l.zeige();
    zeigtNurDenKopf(l);
    EXPECT_TRUE(l.knopf("HinzufuegenButton")->isEnabled());
    for (const char* name : {"AendernButton", "LoeschenButton", "VereinButton"}) {
        EXPECT_FALSE(l.knopf(name)->isEnabled()) << name;
    }

    l.zeilen = Zeilen(1);
    // Enabling depends on whether there are rows and not on a selection. After this fill no row is
    // selected, and still all four buttons are on.
    l.liste->fuelle();
    EXPECT_TRUE(l.grid()->isVisible());
    for (const char* name : {"HinzufuegenButton", "AendernButton", "LoeschenButton", "VereinButton"}) {
        EXPECT_TRUE(l.knopf(name)->isEnabled()) << name;
    }

    l.zeilen.clear();
    l.liste->fuelle();
    zeigtNurDenKopf(l);
    EXPECT_FALSE(l.knopf("VereinButton")->isEnabled());
    EXPECT_EQ(l.liste->anzahl(), 0);
}

TEST(Listenfenster, ChangeAndDeleteActOnlyOnASelectedRowAndEveryActionRefillsTheList) {
    Liste l;
    l.zeilen = Zeilen(3);
    l.zeige();
    // gewaehlt() counts entries from 1, and 0 stands for no selection.
    EXPECT_EQ(l.liste->gewaehlt(), 0) << "the list opens without a selected row";

    // Both buttons are enabled here because the list has rows, so the click does arrive. It must
    // then send no signal and not even cause a refill.
    l.klicke("AendernButton");
    l.klicke("LoeschenButton");
    EXPECT_TRUE(l.ablauf.empty()) << "no row selected: nothing happens";

    l.waehle(2);
    EXPECT_EQ(l.liste->gewaehlt(), 2);
    // Index 1 is entry 2. The slot runs before the list refills, so the refill already reads the
    // changed text; if the order were reversed, the grid would go on showing the old one.
    QObject::connect(l.liste, &Listenfenster::aendern, [&l](int) { l.zeilen[1][1] = QStringLiteral("geändert"); });
    l.klicke("AendernButton");
    EXPECT_EQ(l.nimmAblauf(), (std::vector<std::string>{"aendern 2", "gelesen"}));
    EXPECT_EQ(l.grid()->Cells(1, 2), QStringLiteral("geändert"));

    // The signal passes the entry's number counted from 1. After erasing entry 2 the former entry
    // 3 moves up into grid row 2, which the cell check confirms.
    QObject::connect(l.liste, &Listenfenster::loeschen, [&l](int zeile) { l.zeilen.erase(l.zeilen.begin() + zeile - 1); });
    l.klicke("LoeschenButton");
    EXPECT_EQ(l.nimmAblauf(), (std::vector<std::string>{"loeschen 2", "gelesen"}));
    EXPECT_EQ(l.grid()->RowCount(), 3);
    EXPECT_EQ(l.grid()->Cells(0, 2), QStringLiteral("3"));

    // Two entries are left at this point, so the new one lands in grid row 3. It has a single
    // cell, fewer than the grid has columns.
    QObject::connect(l.liste, &Listenfenster::hinzufuegen, [&l] { l.zeilen.push_back({QStringLiteral("9")}); });
    l.klicke("HinzufuegenButton");
    EXPECT_EQ(l.nimmAblauf(), (std::vector<std::string>{"hinzufuegen", "gelesen"}));
    EXPECT_EQ(l.grid()->Cells(0, 3), QStringLiteral("9"));
}

TEST(Listenfenster, TheSelectedRowIsKeptWhileTheListHasItAndDroppedWhenItIsGone) {
    struct Fall {
        bool ersteZeile;
        int beimOeffnen;      // selected when the list first fills
        int nachAenderung;    // selected after a refill that found the first row changed
        int nachKuerzen;      // selected after the selected third row went away
    };
    // Traces both kinds of window. The plain one opens with nothing selected, keeps row 3 when
    // another row changes, and loses the selection when row 3 disappears. The other one selects
    // row 1 on opening and goes back to it whenever a refill finds the rows different.
    for (const Fall f : {Fall{false, 0, 3, 0}, Fall{true, 1, 1, 1}}) {
        SCOPED_TRACE(f.ersteZeile ? "the first row chosen after every change of the rows" : "plain");
        Liste l({.ersteZeileWaehlen = f.ersteZeile});
        l.zeilen = Zeilen(3);
        l.zeige();
        EXPECT_EQ(l.liste->gewaehlt(), f.beimOeffnen);

        l.waehle(3);
        // This refill reads the same rows again. Even the window that prefers the first row must
        // leave the user's choice alone, or merely switching windows would move the selection.
        l.aktiviere();
        EXPECT_EQ(l.liste->gewaehlt(), 3) << "a refill that finds the rows as they were leaves the list as it was";
        EXPECT_EQ(l.grid()->Row(), 3);

        // The change is in row 1 while row 3 is selected: a difference in one cell of another row
        // is enough to count as changed rows.
        l.zeilen[0][1] = QStringLiteral("neu");
        l.aktiviere();
        EXPECT_EQ(l.liste->gewaehlt(), f.nachAenderung);
        EXPECT_EQ(l.grid()->Row(), f.nachAenderung);
        EXPECT_EQ(l.grid()->Cells(1, 1), QStringLiteral("neu"));
        l.waehle(3);

        l.zeilen = Zeilen(2);
        l.aktiviere();
        EXPECT_EQ(l.liste->gewaehlt(), f.nachKuerzen);
        // The grid and the list name "no selection" differently: Row() gives -1 where gewaehlt()
        // gives 0.
        EXPECT_EQ(l.grid()->Row(), f.nachKuerzen == 0 ? -1 : f.nachKuerzen);
        // Removes the entries of the refills above, so that what follows comes from the click
        // alone.
        l.nimmAblauf();
        l.klicke("LoeschenButton");
        // The third row is gone but was selected a moment ago. A plain list must send nothing, and
        // the other one must send the row it selects now, not the old number 3.
        const std::vector<std::string> erwartet =
            f.nachKuerzen == 0 ? std::vector<std::string>{} : std::vector<std::string>{"loeschen 1", "gelesen"};
        EXPECT_EQ(l.nimmAblauf(), erwartet) << "the row that went away is not deleted";
    }
}

// After a change or a deletion the list selects the row its window names: the first (a window
// that selects it after every change of its rows) or the row it had. An editor cancelled or a
// question answered No leaves the list as it was.
TEST(Listenfenster, AfterAnActionTheSelectedRowIsTheOneTheWindowNames) {
    enum class Aktion { AendernAbgebrochen, AendernGespeichert, LoeschenNein, LoeschenJa };
    struct Fall {
        const char* name;
        Aktion aktion;
        bool ersteZeile;
        int danach;
    };
    // Row 2 of 3 is selected before each action. The expected row differs from 2 only where the
    // rows really changed and the window asks for the first row. In the plain deletion, row 2
    // stays selected and now shows the former entry 3.
    const Fall faelle[] = {
        {"change cancelled", Aktion::AendernAbgebrochen, true, 2},
        {"change saved", Aktion::AendernGespeichert, true, 1},
        {"deletion answered No", Aktion::LoeschenNein, true, 2},
        {"deletion", Aktion::LoeschenJa, true, 1},
        {"change cancelled, plain", Aktion::AendernAbgebrochen, false, 2},
        {"change saved, plain", Aktion::AendernGespeichert, false, 2},
        {"deletion answered No, plain", Aktion::LoeschenNein, false, 2},
        {"deletion, plain", Aktion::LoeschenJa, false, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Liste l({.ersteZeileWaehlen = f.ersteZeile});
        l.zeilen = Zeilen(3);
        // A cancelled editor is played by leaving the rows untouched. The signal is sent all the
        // same, and the refill after it finds nothing new.
        QObject::connect(l.liste, &Listenfenster::aendern, [&l, &f](int zeile) {
            if (f.aktion == Aktion::AendernGespeichert) l.zeilen[std::size_t(zeile - 1)][1] = QStringLiteral("geändert");
        });
        QObject::connect(l.liste, &Listenfenster::loeschen, [&l, &f](int zeile) {
            if (f.aktion == Aktion::LoeschenJa) l.zeilen.erase(l.zeilen.begin() + zeile - 1);
        });
        l.zeige();
        l.waehle(2);
        const bool aendern = f.aktion == Aktion::AendernAbgebrochen || f.aktion == Aktion::AendernGespeichert;
        l.klicke(aendern ? "AendernButton" : "LoeschenButton");
        // A window becomes active again once its editor or question has closed. This adds a second
        // refill after the one the action caused, and the selection has to survive both.
        l.aktiviere();
        EXPECT_EQ(l.liste->gewaehlt(), f.danach);
        EXPECT_EQ(l.grid()->Row(), f.danach);
    }
}

TEST(Listenfenster, ADoubleClickChangesTheRowUnlessTheWindowSaysOtherwise) {
    for (const bool aendert : {true, false}) {
        Liste l({.doppelklickAendert = aendert});
        l.zeilen = Zeilen(2);
        l.zeige();
        // The sequence contains several presses on the same row but may lead to one change only,
        // so the whole log is compared. Where the double click is switched off, it still selects
        // the row.
        l.doppelklicke(2);
        const std::vector<std::string> erwartet =
            aendert ? std::vector<std::string>{"aendern 2", "gelesen"} : std::vector<std::string>{};
        EXPECT_EQ(l.nimmAblauf(), erwartet) << aendert;
        EXPECT_EQ(l.liste->gewaehlt(), 2);
    }
}

TEST(Listenfenster, OwnButtonsFollowDeleteThenHelpAndTheClosingButtonWithoutADefault) {
    HilfeAttrappe hilfe;
    Liste l({.hilfe = 9100,
             .gridName = QStringLiteral("StringGrid2"),
             .gruppenName = QStringLiteral("GroupBox1"),
             .gruppenTitel = QStringLiteral("Entscheidungen"),
             .abbruchText = QStringLiteral("&Zurück"),
             .abbruchName = QStringLiteral("ZurueckButton"),
             .weitereKnoepfe = {{QStringLiteral("&Verein"), QStringLiteral("VereinButton")},
                                {QStringLiteral("&Drucken"), QStringLiteral("DruckenButton")}}});
    l.zeilen = Zeilen(1);
    l.zeige();
    EXPECT_EQ(l.grid()->objectName(), QStringLiteral("StringGrid2"));
    auto* gruppe = l.fenster.findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(gruppe->title(), QStringLiteral("Entscheidungen"));

    const char* reihe[] = {"HinzufuegenButton", "AendernButton", "LoeschenButton", "VereinButton", "DruckenButton"};
    // Compares neighbours by their x position; with five names, i runs from 0 to 3 so that i + 1
    // stays inside the array.
    for (std::size_t i = 0; i + 1 < std::size(reihe); ++i) {
        EXPECT_LT(l.knopf(reihe[i])->x(), l.knopf(reihe[i + 1])->x()) << reihe[i] << " before " << reihe[i + 1];
    }
    // Both buttons only have to stand to the right of the last extra one; their order between
    // themselves is left open.
    for (const char* ende : {"HilfeButton", "ZurueckButton"}) {
        EXPECT_LT(l.knopf("DruckenButton")->x(), l.knopf(ende)->x()) << "the window's own buttons before " << ende;
    }
    EXPECT_EQ(l.knopf("HinzufuegenButton")->text(), QStringLiteral("&Hinzufügen"));
    EXPECT_EQ(l.knopf("AendernButton")->text(), QStringLiteral("&Ändern"));
    EXPECT_EQ(l.knopf("LoeschenButton")->text(), QStringLiteral("&Löschen"));
    EXPECT_EQ(l.knopf("VereinButton")->text(), QStringLiteral("&Verein"));
    EXPECT_EQ(l.knopf("ZurueckButton")->text(), QStringLiteral("&Zurück"));
    // A button with autoDefault would be pressed by Enter as soon as it has the focus, so both
    // properties must be off. The cast relies on the bar holding nothing but push buttons.
    for (QAbstractButton* k : l.liste->knoepfe()->buttons()) {
        EXPECT_FALSE(static_cast<QPushButton*>(k)->isDefault()) << k->objectName().toStdString();
        EXPECT_FALSE(static_cast<QPushButton*>(k)->autoDefault()) << k->objectName().toStdString();
    }

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &l.fenster, Qt::Key_Return);
    EXPECT_TRUE(l.ablauf.empty()) << "Enter neither adds nor deletes";
    EXPECT_TRUE(l.fenster.isVisible());

    l.klicke("HilfeButton");
    EXPECT_EQ(hilfe.kontext(), 9100);
    hilfe.schliesse();

    l.klicke("ZurueckButton");
    EXPECT_FALSE(l.fenster.isVisible());
    EXPECT_EQ(l.fenster.result(), QDialog::Rejected);
}

TEST(Listenfenster, TheDefaultsNameTheGridAndTheCancelButtonAndGiveTheGroupNoTitle) {
    // Art{} is passed explicitly because the default argument of Liste sets a help context, and
    // with that the help button would be there.
    Liste l(Listenfenster::Art{});
    EXPECT_EQ(l.grid()->objectName(), QStringLiteral("MyStringGrid1"));
    EXPECT_EQ(l.knopf("AbbrechenButton")->text(), QStringLiteral("&Abbrechen"));
    EXPECT_EQ(l.liste->knopf(QStringLiteral("HilfeButton")), nullptr) << "no help context, no help button";
    const auto gruppen = l.fenster.findChildren<QGroupBox*>();
    // Stops the test if the number is wrong, because the lines below read the first element.
    ASSERT_EQ(gruppen.size(), 1);
    EXPECT_TRUE(gruppen[0]->title().isEmpty());
    EXPECT_TRUE(gruppen[0]->objectName().isEmpty());
}

}  // namespace
