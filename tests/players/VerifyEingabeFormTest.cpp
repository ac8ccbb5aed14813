// The duplicate dialog as a window: the buttons of each mode, nothing preselected, the
// decision of each button and of the close box.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <vector>

#include "SpielerTestliga.h"
#include "core/TSpieler.h"
#include "players/VerifyEingabeForm.h"
#include "support/MeldungsRecorder.h"

namespace {

using L = TVerifyEingabeLogik;

// A miss records a failure with the object name and still returns null: a helper with a return
// value cannot use the ASSERT macros, which need a void function.
QPushButton* knopf(const QWidget& w, const char* name) {
    auto* k = w.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// A dialog of the mode with two candidates, shown.
std::unique_ptr<TVerifyEingabe> zeige(std::uint8_t modus) {
    auto d = std::make_unique<TVerifyEingabe>();
    d->SetzeModus(modus);
    d->SetzeNamenText(QStringLiteral("VfL Bochum"));
    d->SetzeLigaName(QStringLiteral("2. Bundesliga"));
    d->SetzeAndereLigaName(QStringLiteral("Regionalliga Nord"));
    // Both candidates share a surname but differ in number, so a test can tell which line was
    // taken. The second also has a joining date, which lets a test see that taking it clears that
    // field.
    const std::vector<TSpieler> liste = {spielerAus(4, {.nachname = "Meier", .vorname = "Karl", .position = 'T'}),
                                         spielerAus(9, {.nachname = "Meier", .vorname = "Kurt", .seit = "1999"})};
    d->LadeSpielerListe(liste);
    d->show();
    // Runs the pending show and activation events, so the buttons are in their final state before
    // a test queries or clicks them.
    QApplication::setActiveWindow(d.get());
    QApplication::processEvents();
    return d;
}

TEST(VerifyEingabeForm, ButtonsOfEachMode) {
    struct Fall {
        std::uint8_t modus;
        std::vector<const char*> sichtbar;
        const char* standard;
        QString titel;
    };
    // Modes 1 and 2 share one set of buttons, modes 3 and 4 another, and mode 5 offers only the
    // input and the cancel. The help button is in no row because it is expected in every mode.
    const Fall faelle[] = {
        {1, {"ListeButton", "EingabeButton", "AbbrechenButton"}, "ListeButton", QStringLiteral("Spielerauswahl")},
        {2, {"ListeButton", "EingabeButton", "AbbrechenButton"}, "ListeButton", QStringLiteral("Spielerauswahl")},
        {3, {"GefundenButton", "UebernehmeButton", "AbbrechenButton"}, "GefundenButton", QStringLiteral("Spielerauswahl")},
        {4, {"GefundenButton", "UebernehmeButton", "AbbrechenButton"}, "GefundenButton", QStringLiteral("Spielerauswahl")},
        {5, {"EingabeButton", "AbbrechenButton"}, "EingabeButton", QStringLiteral("Trainerauswahl")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.modus));
        auto d = zeige(f.modus);
        EXPECT_EQ(d->windowTitle(), f.titel);
        for (const char* name : {"GefundenButton", "UebernehmeButton", "ListeButton", "EingabeButton", "AbbrechenButton"}) {
            // The names are compared as QString, since comparing the const char pointers would
            // compare addresses, not characters.
            const bool soll = std::find_if(f.sichtbar.begin(), f.sichtbar.end(), [&](const char* s) {
                                  return QString::fromLatin1(s) == QString::fromLatin1(name);
                              }) != f.sichtbar.end();
            const auto* k = d->findChild<QPushButton*>(QString::fromLatin1(name));
            // A button that does not exist counts as hidden, so a mode may either hide a button or
            // not create it.
            EXPECT_EQ(k && k->isVisible(), soll) << name;
        }
        EXPECT_TRUE(knopf(*d, f.standard)->isDefault());
        EXPECT_TRUE(knopf(*d, "HilfeButton")->isVisible());
        EXPECT_EQ(d->findChild<QListWidget*>(QStringLiteral("ListBox1"))->count(), 2);
        EXPECT_TRUE(d->findChild<QListWidget*>(QStringLiteral("ListBox1"))->selectedItems().isEmpty());
        // The logic separates paragraphs with a carriage return, as in the "\r\r" of mode 1. The
        // label must show line feeds instead.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelText"))->text(), d->HinweisText().replace(u'\r', u'\n'));
        if (f.modus == 3) {
            EXPECT_EQ(knopf(*d, "GefundenButton")->text(), QStringLiteral("&Ersetze Spieler mit dem Spieler aus 2. Bundesliga"));
            EXPECT_EQ(knopf(*d, "UebernehmeButton")->text(), QStringLiteral("Übernehme &Spieler aus der Regionalliga Nord"));
        }
        d->close();
    }
}

// The buttons that take a candidate are left out here, as they need a selected line first. The
// next test covers them.
TEST(VerifyEingabeForm, EachButtonGivesItsDecision) {
    struct Fall {
        std::uint8_t modus;
        const char* name;
        std::uint8_t ergebnis;
        QDialog::DialogCode code;
    };
    const Fall faelle[] = {
        {1, "EingabeButton", L::ErgebnisEingabe, QDialog::Accepted},
        {5, "EingabeButton", L::ErgebnisEingabe, QDialog::Accepted},
        {3, "UebernehmeButton", L::ErgebnisAndereLiga, QDialog::Accepted},
        {1, "AbbrechenButton", L::ErgebnisAbbruch, QDialog::Rejected},
        {4, "AbbrechenButton", L::ErgebnisAbbruch, QDialog::Rejected},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto d = zeige(f.modus);
        // click() runs the connected slots before it returns, so the checks below need no event
        // loop.
        knopf(*d, f.name)->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->Ergebnis(), f.ergebnis);
        // The dialog reports its outcome twice, as its own decision code and as the Qt result.
        // Both must agree: only a cancel gives Rejected.
        EXPECT_EQ(d->result(), f.code);
    }
}

TEST(VerifyEingabeForm, TheFoundPlayerNeedsASelectedLine) {
    for (const char* name : {"ListeButton", "GefundenButton"}) {
        SCOPED_TRACE(name);
        // Created anew for each button, so a message from the first pass cannot satisfy the check
        // in the second.
        MeldungsRecorder meldungen;
        // ListeButton is visible in mode 1 and GefundenButton in mode 3.
        auto d = zeige(std::string_view(name) == "ListeButton" ? 1 : 3);
        knopf(*d, name)->click();
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte einen Spieler aus der Liste auswählen."));
        EXPECT_EQ(meldungen.meldungen().back().art, meldung::Art::Fehler);
        // A refused click must leave the window open and the decision undecided, so that the user
        // can select a line and press the same button again.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->Ergebnis(), L::ErgebnisOffen);
        // Row 1 is the second candidate, number 9.
        d->findChild<QListWidget*>(QStringLiteral("ListBox1"))->item(1)->setSelected(true);
        knopf(*d, name)->click();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->Ergebnis(), L::ErgebnisGefunden);
        EXPECT_EQ(SpielerPuffer.SpielerNummer, 9);
        // The record handed over is not a plain copy: its status becomes 'A' and the joining date
        // "1999" of the candidate is emptied.
        EXPECT_EQ(SpielerPuffer.SpielerStatus, 'A');
        EXPECT_TRUE(SpielerPuffer.ImVereinSeit.empty());
    }
}

TEST(VerifyEingabeForm, TheCloseBoxCancelsInEveryMode) {
    for (std::uint8_t modus = 1; modus <= 5; ++modus) {
        auto d = zeige(modus);
        d->close();
        // The cast prints the mode as a number, because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(d->Ergebnis(), L::ErgebnisAbbruch) << int(modus);
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
}

}  // namespace
