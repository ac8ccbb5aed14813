// The results window on a partly played generated season: typing results and saving them,
// refused input, the next matchday, the change mode through the main window's menu and the
// details button with a recording match-detail editor.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TSpielplanZusatzClass.h"
#include "platform/Meldungen.h"
#include "shell/ErgebnisFelder.h"
#include "results/SpieltagErgebnisseForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectSpieltagForm.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using meldung::Antwort;

// One decoded match slot as it lies on disk. The tests compare these values with what was typed,
// so a result held only in memory cannot pass for a saved one. `datum` keeps the file's form,
// eight digits without dots.
struct Slot {
    std::uint16_t nummer;
    std::uint8_t heimTore, gastTore, status;
    QByteArray datum;
};

// Slot `k` (1..12) of matchday `tag` in the bytes of a matchday file.
Slot slotAusDatei(const QByteArray& e, int tag, int k) {
    // A matchday takes 226 bytes: 10 of header and 12 slots of 18. Matchdays and slots count from
    // 1, so matchday 4, slot 2 starts at 3 * 226 + 10 + 18 = 706. The file must reach that far, as
    // no length is checked here.
    const qsizetype s = (tag - 1) * 226 + 10 + (k - 1) * 18;
    // The cast to unsigned comes before any widening: with a signed char a byte above 127 would
    // turn negative and spoil the match number put together from two bytes.
    const auto u8 = [&](qsizetype o) { return static_cast<std::uint8_t>(e[s + o]); };
    // The match number is stored low byte first. The date is a length byte at offset 8 with its
    // characters from offset 9, which is why the length passed to `mid` is itself read from the
    // slot.
    return {static_cast<std::uint16_t>(u8(0) | (u8(1) << 8)), u8(6), u8(7), u8(17),
            e.mid(s + 9, u8(8))};
}

class SpieltagErgebnisseFormTest : public ::testing::Test {
protected:
    // Six clubs give three matches a matchday, and with three matchdays played the enter mode has
    // to open on matchday 4. The fixed seed keeps the generated season the same from run to run,
    // which literal dates in the tests rely on.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9, .gespielteSpieltage = 3,
                                              .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    // League list, league count and base path are globals that outlive the fixture, so they are
    // put back for the next test. The season is closed first, while its directory still exists:
    // `tmp` is removed only when the fixture object is destroyed, after this method.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // Reads the file anew on each call, so a test sees the state on disk at that moment. The path
    // is a plain prefix, so `datenPfad` has to end with its separator.
    QByteArray eDatei() const { return leseDateiBytes(liga.datenPfad + QStringLiteral("2001-02E.001")); }
    // The season record keeps the current matchday in the byte at offset 27. Comparing it with
    // `SaisonDaten.AktuellerSpieltag` tells a change in memory from one that was written.
    std::uint8_t aktuellerSpieltagAufDerPlatte() const {
        return static_cast<std::uint8_t>(leseDateiBytes(liga.datenPfad + QStringLiteral("2001-02C.001"))[27]);
    }
    // Builds the object name from side and row, so "Gast" and 2 look up "GastTore2". Rows count
    // from 1. The result is null when no child has that name and type.
    static TorFeld* feld(const QWidget& w, const char* seite, int zeile) {
        return w.findChild<TorFeld*>(QStringLiteral("%1Tore%2").arg(QString::fromLatin1(seite)).arg(zeile));
    }
    // Sends key presses instead of setting the text, so the field's own input limits take part.
    // Selecting the old text first makes the typing replace it. A failed ASSERT leaves this helper
    // only, and the calling test runs on.
    static void tippe(const QWidget& w, const char* seite, int zeile, const char* text) {
        TorFeld* f = feld(w, seite, zeile);
        ASSERT_NE(f, nullptr);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, QString::fromLatin1(text));
    }
    // Searches by the common button base class, so that push buttons, tool buttons and radio
    // buttons can all be clicked by object name.
    static void klicke(const QWidget& w, const char* name) {
        auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(k, nullptr) << name;
        QTest::mouseClick(k, Qt::LeftButton);
    }

    // Has to live as long as the test, because the destructor deletes the directory that holds the
    // season files.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SpieltagErgebnisseFormTest, EnterModeShowsTheNextOpenMatchdayAndSavesTypedResults) {
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ergebnisse eingeben"));
    ASSERT_EQ(w.Spieltag(), 4);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("SpieltagLabel"))->text(), QStringLiteral("4. Spieltag"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LigaLabel"))->text(), QStringLiteral("Testliga Saison 2001/02"));
    // Three matches fill rows 1 to 3, and row 4 exists but is hidden. `isVisibleTo` asks about the
    // row's own state within the window and not whether the window itself is on screen.
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("HeimPanel3"))->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("HeimPanel4"))->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("DetailButton1"))->isEnabled())
        << "no match-detail editor is registered";

    tippe(w, "Heim", 1, "2");
    tippe(w, "Gast", 1, "1");
    tippe(w, "Heim", 2, "x0");  // only digits are taken
    tippe(w, "Gast", 2, "0");
    tippe(w, "Heim", 3, "123");  // two digits at most
    tippe(w, "Gast", 3, "4");
    EXPECT_EQ(feld(w, "Heim", 2)->text(), QStringLiteral("0"));
    EXPECT_EQ(feld(w, "Heim", 3)->text(), QStringLiteral("12"));

    // Created before the click, so that it is in place when the save reports its message.
    MeldungsRecorder rec;
    klicke(w, "SpeichernButton");
    EXPECT_EQ(rec.texte(), std::vector<QString>{QStringLiteral("Die Ergebnisse für den 4. Spieltag wurden gespeichert.")});
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 4);
    const QByteArray e = eDatei();
    const std::vector<std::array<int, 2>> erwartet = {{2, 1}, {0, 0}, {12, 4}};
    // Row k of the window is expected in slot k of the file, and the goals typed above are read
    // back from the bytes. Status 1 marks a played match, so the 0:0 of row 2 differs from an open
    // match by its status alone.
    for (int k = 1; k <= 3; ++k) {
        const Slot s = slotAusDatei(e, 4, k);
        EXPECT_EQ(s.status, 1) << k;
        EXPECT_EQ(s.heimTore, erwartet[static_cast<std::size_t>(k - 1)][0]) << k;
        EXPECT_EQ(s.gastTore, erwartet[static_cast<std::size_t>(k - 1)][1]) << k;
    }
    EXPECT_EQ(slotAusDatei(e, 5, 1).status, 0) << "the next matchday is untouched";
}

TEST_F(SpieltagErgebnisseFormTest, AHalfEnteredResultIsRefusedWithTheFocusOnTheEmptyField) {
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    QApplication::setActiveWindow(&w);
    // Row 2 gets a home goal and no away goal, while rows 1 and 3 stay empty. The half-filled row
    // alone must stop the save.
    tippe(w, "Heim", 2, "2");
    MeldungsRecorder rec;
    klicke(w, "SpeichernButton");
    ASSERT_EQ(rec.anzahl(), 1u);
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Fehlerhafte Ergebniseingabe"));
    // `focusWidget` names the child that last took the focus inside the window, here the field the
    // user still has to fill.
    EXPECT_EQ(w.focusWidget(), feld(w, "Gast", 2));
    EXPECT_TRUE(w.isVisible());
    // The refusal comes before anything is stored: the pairing is still open in memory, and the
    // current matchday is 3 both in memory and on disk.
    EXPECT_EQ(Spieltage[4].Paarungen[2].Spielstatus, 0);
    EXPECT_EQ(SaisonDaten.AktuellerSpieltag, 3);
    EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 3);
}

TEST_F(SpieltagErgebnisseFormTest, AnEmptyMatchdayIsStoredOnlyAfterYes) {
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    // The list holds the answers to give. No has to leave the window open and the current matchday
    // at 3, so that the same window can be saved again below.
    MeldungsRecorder nein({Antwort::Nein});
    klicke(w, "SpeichernButton");
    ASSERT_EQ(nein.anzahl(), 1u);
    EXPECT_TRUE(nein.letzterText().startsWith(QStringLiteral("Es wurden keine Ergebnisse für den 4. Spieltag")));
    EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 3);
    EXPECT_TRUE(w.isVisible());

    MeldungsRecorder ja({Antwort::Ja});
    klicke(w, "SpeichernButton");
    // Two messages come this time, the question answered with Yes and then the confirmation of the
    // save. The first recorder is still alive, but the newer one receives them.
    EXPECT_EQ(ja.anzahl(), 2u);
    EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 4) << "the matchday becomes the current one all the same";
    EXPECT_EQ(slotAusDatei(eDatei(), 4, 1).status, 0);
}

TEST_F(SpieltagErgebnisseFormTest, NextMatchdayStoresAndMovesOnUntilTheLastMatchdayWithFixtures) {
    // Set after the season was opened, so it overrides the value found there. With 5 as the last
    // matchday with fixtures, one step on from 4 reaches the end and the button has to go off.
    LigaControl.LetzterSpielplanSpieltag = 5;
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    for (int i = 1; i <= 3; ++i) {
        tippe(w, "Heim", i, "1");
        tippe(w, "Gast", i, "1");
    }
    MeldungsRecorder rec;
    klicke(w, "NaechsterSpieltagButton");
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Ergebnisse für den 4. Spieltag wurden gespeichert."));
    EXPECT_EQ(w.Spieltag(), 5);
    // Moving on stores matchday 4 and makes it the current one. Matchday 5 is merely shown and
    // does not count until it is saved itself.
    EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 4);
    EXPECT_TRUE(feld(w, "Heim", 1)->text().isEmpty());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("NaechsterSpieltagButton"))->isEnabled());
}

// Every matchday up to the third has its results and no later one has fixtures yet: the window
// shows matchday 4 without rows and without a way on, and saving makes it the current one.
TEST_F(SpieltagErgebnisseFormTest, TheNextMatchdayWithoutFixturesIsShownEmptyAndBecomesTheCurrentOne) {
    SchliesseSaison();
    // Keeps the first three records, 3 * 226 = 678 bytes. The season is closed for the cut and
    // opened again afterwards, so the globals are filled from the shortened file.
    schreibeDateiBytes(liga.datenPfad + QStringLiteral("2001-02E.001"), eDatei().left(3 * 226));
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    // Guards the setup: both values must be 3, or the window would not be looking at a matchday
    // that lies just past the fixtures.
    ASSERT_EQ(LigaControl.LetzterSpielplanSpieltag, 3);
    ASSERT_EQ(SaisonDaten.AktuellerSpieltag, 3);

    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    EXPECT_EQ(w.Spieltag(), 4);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("SpieltagLabel"))->text(), QStringLiteral("4. Spieltag"));
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("HeimPanel1"))->isVisibleTo(&w));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("NaechsterSpieltagButton"))->isEnabled());

    MeldungsRecorder ja({Antwort::Ja});
    klicke(w, "SpeichernButton");
    // Without rows nothing can have been typed, so the save asks its question first and confirms
    // after Yes. The order of the two texts is part of the check.
    EXPECT_EQ(ja.texte(), (std::vector<QString>{KeineErgebnisseFrage(4), ErgebnisseGespeichertText(4)}));
    EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 4);
    EXPECT_EQ(eDatei().size(), 3 * 226) << "no matchday is added to the fixture list";
}

TEST_F(SpieltagErgebnisseFormTest, ChangeModeThroughTheMenuWithTheMatchdayChosenFirst) {
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    // Set before the command register and the main window are built, and put back after the window
    // is gone.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        // The block ends the main window's life before the environment variable is restored, while
        // the register it was built with still exists.
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // The season was opened by a direct call and not through the menu, so the menu has to be
        // refreshed by hand before the action's state can be checked.
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        ASSERT_TRUE(haupt.aktion(Befehl::ErgebnisseAendern)->isEnabled());

        // Both helpers must be waiting before the menu action is triggered: the dialogs are modal,
        // and `trigger` does not return until they have been closed from inside.
        ModalHelfer<TSelectSpieltag> wahl([](TSelectSpieltag* s) {
            EXPECT_EQ(s->windowTitle(), QStringLiteral("Ergebnisse ändern"));
            // Matchdays up to the current one, 3, are offered for a change. Matchday 2 is picked
            // so that the changed matchday differs from the current one.
            EXPECT_EQ(s->MaxSpieltag, 3);
            s->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton2"))->click();
        });
        // Remembers which match stands in row 1 before the save. The file is searched for this
        // number afterwards, so the check holds even if the match ends up in another slot.
        const std::uint16_t nummer = Spieltage[2].Paarungen[1].Spielnummer;
        MeldungsRecorder rec;
        ModalHelfer<TSpieltagErgebnisse> ergebnisse([](TSpieltagErgebnisse* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Ergebnisse ändern"));
            EXPECT_EQ(w->Spieltag(), 2);
            feld(*w, "Heim", 1)->setText(QStringLiteral("7"));
            feld(*w, "Gast", 1)->setText(QStringLiteral("7"));
            w->findChild<QAbstractButton*>(QStringLiteral("SpeichernButton"))->click();
        });
        haupt.aktion(Befehl::ErgebnisseAendern)->trigger();
        // Expectations inside the helpers count for nothing if a dialog never appears, so the hits
        // prove that both ran, once each.
        EXPECT_EQ(wahl.treffer(), 1);
        EXPECT_EQ(ergebnisse.treffer(), 1);
        EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Ergebnisse für den 2. Spieltag wurden gespeichert."));
        const QByteArray e = eDatei();
        bool gefunden = false;
        for (int k = 1; k <= 3; ++k) {
            const Slot s = slotAusDatei(e, 2, k);
            if (s.nummer != nummer) continue;
            gefunden = true;
            EXPECT_EQ(s.heimTore, 7);
            EXPECT_EQ(s.gastTore, 7);
        }
        EXPECT_TRUE(gefunden);
        EXPECT_EQ(aktuellerSpieltagAufDerPlatte(), 3) << "changing results keeps the current matchday";
        EXPECT_TRUE(haupt.aktion(Befehl::ErgebnisseAendern)->isEnabled());
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", vorher);
}

TEST_F(SpieltagErgebnisseFormTest, DetailsButtonCallsTheEditorAndTakesItsAnswer) {
    // Registered before the window is created. The detail buttons are enabled by this, whereas the
    // enter mode test without an editor finds them disabled. The prepared answer reports a save
    // with a new date, 3 home goals and 255 for the away side.
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor,
                          SpielDetailAntwort{AbschlussGespeichert, QStringLiteral("05.09.2001"), true,
                                             QStringLiteral("3"), QStringLiteral("255")});
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    auto* details = w.findChild<QToolButton*>(QStringLiteral("DetailButton2"));
    ASSERT_TRUE(details->isEnabled());
    // A screen reader names each detail button by its match.
    EXPECT_EQ(details->accessibleName(), QStringLiteral("Detaileingabe Spiel 2"));
    // One side is typed and the other left empty, so the call must pass on "1" for the away goals
    // and an empty text for the home goals, not a zero.
    tippe(w, "Gast", 2, "1");
    const QString datumVorher = w.findChild<QRadioButton*>(QStringLiteral("DatumRadio2"))->text();
    QTest::mouseClick(details, Qt::LeftButton);

    ASSERT_EQ(editor.aufrufe.size(), 1u);
    const SpielDetailAufruf& a = editor.aufrufe[0];
    EXPECT_EQ(a.Spielmodus, SpielmodusLiga);
    EXPECT_EQ(a.Spieltag, 4);
    EXPECT_EQ(a.SpielNummer, Spieltage[4].Paarungen[2].Spielnummer);
    EXPECT_EQ(a.Datum, datumVorher);
    // Ten characters are the dotted form, as in 05.09.2001. The fixture extras service gets the
    // eight digits without dots instead.
    EXPECT_EQ(a.Datum.size(), 10);
    EXPECT_TRUE(a.HeimTore.isEmpty());
    EXPECT_EQ(a.GastTore, QStringLiteral("1"));
    EXPECT_EQ(editor.besitzer[0], &w);

    EXPECT_EQ(details->text(), DetailsMarke);
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio2"))->text(), QStringLiteral("05.09.2001"));
    EXPECT_EQ(feld(w, "Heim", 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(feld(w, "Gast", 2)->text(), QStringLiteral("1")) << "a side of 255 keeps what was typed";

    // The same double answers the next call differently. The 9 is there to be noticed: it would
    // show up in row 1 if the window took values from a cancelled editor.
    editor.antwort.Abschluss = AbschlussAbgebrochen;
    editor.antwort.HeimTore = QStringLiteral("9");
    QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("DetailButton1")), Qt::LeftButton);
    EXPECT_TRUE(feld(w, "Heim", 1)->text().isEmpty()) << "a cancelled editor changes nothing";
}

TEST_F(SpieltagErgebnisseFormTest, ArrowKeysMoveBetweenTheRowsOfOneSide) {
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    QApplication::setActiveWindow(&w);
    feld(w, "Gast", 2)->setFocus();
    // Each key goes straight to the field that should hold the focus by then. The path is 2, 1, 1
    // for the two Up keys and 1, 2, 3, 3 for the three Down keys, so both ends hold.
    QTest::keyClick(feld(w, "Gast", 2), Qt::Key_Up);
    EXPECT_EQ(w.focusWidget(), feld(w, "Gast", 1));
    QTest::keyClick(feld(w, "Gast", 1), Qt::Key_Up);
    EXPECT_EQ(w.focusWidget(), feld(w, "Gast", 1));
    QTest::keyClick(feld(w, "Gast", 1), Qt::Key_Down);
    QTest::keyClick(feld(w, "Gast", 2), Qt::Key_Down);
    QTest::keyClick(feld(w, "Gast", 3), Qt::Key_Down);
    EXPECT_EQ(w.focusWidget(), feld(w, "Gast", 3)) << "never beyond the last match";
}

TEST_F(SpieltagErgebnisseFormTest, KickOffAndExtrasGoThroughTheFixtureExtrasService) {
    DienstAttrappe<SpielplanZusatzAufruf, SpielplanZusatzAntwort> zusatz(
        Befehlsregister().SpielplanZusatzInfo, SpielplanZusatzAntwort{true, QStringLiteral("15092001")});
    // The dialog stores the kick-off and, for a whole matchday, the dates itself.
    zusatz.waehrendOffen = [](const SpielplanZusatzAufruf& a) {
        const std::uint16_t nummer = a.SpielNummer != 0 ? a.SpielNummer : Spieltage[4].Paarungen[3].Spielnummer;
        TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
        e.SpielNummer = nummer;
        e.Spieltag = 4;
        e.AnstossStunde = "20";
        e.AnstossMinute = "15";
        ASSERT_TRUE(SpielplanZusatz.Speichern(e));
        // Only the matchday mode writes the date into the fixture list itself. It differs by a day
        // from the date in the answer, which shows where the window reads row 3 from.
        if (a.Modus == ZusatzModusSpieltag) {
            Spieltage[4].Paarungen[3].Datum.set("16092001");
            ASSERT_TRUE(SpeichereSpieltage());
        }
    };
    TSpieltagErgebnisse w;
    w.SetzeModus(ErgebnisModus::Eingeben);
    w.show();
    // The radio button serves as a push button here: a click opens the extras for its row, and
    // further down it must not remain checked.
    klicke(w, "UhrzeitRadio1");
    ASSERT_EQ(zusatz.aufrufe.size(), 1u);
    const SpielplanZusatzAufruf& a = zusatz.aufrufe[0];
    EXPECT_EQ(a.Modus, ZusatzModusEinzelspiel);
    EXPECT_EQ(a.Spieltag, 4);
    EXPECT_EQ(a.SpielNummer, Spieltage[4].Paarungen[1].Spielnummer);
    EXPECT_EQ(a.Datum, QStringLiteral("22082001"));
    EXPECT_EQ(a.HeimName, w.findChild<VereinsPanel*>(QStringLiteral("HeimPanel1"))->name());
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("UhrzeitRadio1"))->text(), QStringLiteral("20:15 Uhr"));
    // For a single match the date comes from the service's answer, 15092001, and is shown with
    // dots.
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio1"))->text(), QStringLiteral("15.09.2001"));
    EXPECT_FALSE(w.findChild<QRadioButton*>(QStringLiteral("UhrzeitRadio1"))->isChecked());

    klicke(w, "ZusatzButton");
    ASSERT_EQ(zusatz.aufrufe.size(), 2u);
    EXPECT_EQ(zusatz.aufrufe[1].Modus, ZusatzModusSpieltag);
    EXPECT_EQ(zusatz.aufrufe[1].Spieltag, 4);
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("UhrzeitRadio3"))->text(), QStringLiteral("20:15 Uhr"));
    // After the matchday call row 3 shows the 16th from the fixture list and not the 15th that the
    // answer still carries.
    EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio3"))->text(), QStringLiteral("16.09.2001"));
}

// The editor stores a match's details under the date it shows. When that date is not the one
// in the fixture list, the fixture list takes it at once: cancelling the results window
// afterwards must not leave the details under one date and the fixture list holding another,
// or a later save takes the coaches' results off at a station they were never put on.
TEST(SpieltagErgebnisseDetailDatum, CancellingAfterTheEditorChangedTheDateLeavesTheCoachCountsRight) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9, .gespielteSpieltage = 3});
    // Builds the statistics before the season is opened and the coach file is copied, so the copy
    // already contains the counts that the end of the test must find again.
    demo::BaueStatistikenAuf(liga);
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const QString trainerDatei = liga.datenPfad + QStringLiteral("Trainer.001");
    const QByteArray trainerVorher = leseDateiBytes(trainerDatei);

    // Stands in for the editor: it saves the stored details again under a date no coach's
    // station covers, as the editor does after its date was changed.
    const QString neuesDatum = QStringLiteral("01.01.1990");
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor,
                          SpielDetailAntwort{AbschlussGespeichert, neuesDatum, false, QString(), QString()});
    QString altesDatum;
    // Runs while the window's button click is still being handled, at the point where the real
    // editor would be open.
    editor.waehrendOffen = [&](const SpielDetailAufruf& a) {
        int position = 0;
        // The index entry is found first and old details are cleared next. `LadeSpielDetails` gets
        // no match number, so it depends on this order, and the attendance passed to the save
        // comes from the same `SpielIndex`.
        ASSERT_TRUE(SucheSpielIndex(a.SpielNummer, position));
        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        LadeSpielDetails(anzahlen, nummern);
        TDetailSpiel spiel;
        spiel.Spieltag = static_cast<std::uint8_t>(a.Spieltag);
        spiel.Spielnummer = a.SpielNummer;
        for (const TSpielpaarung& p : Spieltage[a.Spieltag].Paarungen) {
            if (p.Spielnummer != a.SpielNummer) continue;
            spiel.HeimVerein = p.HeimVerein;
            spiel.GastVerein = p.GastVerein;
        }
        // Taken from the fixture list before the new date can reach it. The later save needs this
        // date to put the match back where it was.
        altesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
        spiel.Datum = neuesDatum;
        // The save gets both dates, the one the match was counted under and the new one. This is
        // how it can take the coaches' results off at the old station.
        spiel.GespeichertesDatum = altesDatum;
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(spiel, GeladeneSpielDetails(), SpielIndex.Zuschauer));
    };

    TSelectSpieltag wahl;
    // The dialog is never shown. Setting its chosen matchday stands for the user's pick, and the
    // change mode then opens on matchday 2 although `wahl` is not handed to the window.
    wahl.GewaehlterSpieltag = 2;
    std::uint16_t nummer = 0;
    {
        TSpieltagErgebnisse w;
        w.SetzeModus(ErgebnisModus::Aendern);
        w.show();
        ASSERT_EQ(w.Spieltag(), 2);
        QTest::mouseClick(w.findChild<QToolButton*>(QStringLiteral("DetailButton1")), Qt::LeftButton);
        ASSERT_EQ(editor.aufrufe.size(), 1u);
        nummer = editor.aufrufe[0].SpielNummer;
        EXPECT_EQ(w.findChild<QRadioButton*>(QStringLiteral("DatumRadio1"))->text(), neuesDatum);
        // Cancelled after the editor has already saved: the new date has to be on disk regardless,
        // since the details are stored under it.
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("AbbrechenButton")), Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Rejected);
    }
    ASSERT_FALSE(altesDatum.isEmpty());
    // Makes the final comparison meaningful. If the date change had not altered the coach file,
    // finding it equal at the end would prove nothing.
    ASSERT_TRUE(trainerVorher != leseDateiBytes(trainerDatei)) << "the match left the station of its old date";

    // The fixture list on disk holds the date the details are stored under.
    const QByteArray e = leseDateiBytes(liga.datenPfad + QStringLiteral("2001-02E.001"));
    bool gefunden = false;
    for (int k = 1; k <= 3; ++k) {
        const Slot s = slotAusDatei(e, 2, k);
        // Searched by number and not by slot, as the match may stand elsewhere in the matchday
        // with its new date.
        if (s.nummer != nummer) continue;
        gefunden = true;
        EXPECT_EQ(s.datum, QByteArray("01011990"));
    }
    EXPECT_TRUE(gefunden);

    // A later save under the old date, as the editor makes it on the season opened again: the
    // coach file is as before.
    SchliesseSaison();
    // Closing and opening again drops what was held in memory, so the second save works from the
    // dates on disk.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    int position = 0;
    ASSERT_TRUE(SucheSpielIndex(nummer, position));
    ClearSpielDetails();
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    LadeSpielDetails(anzahlen, nummern);
    TDetailSpiel spiel;
    spiel.Spieltag = 2;
    spiel.Spielnummer = nummer;
    for (const TSpielpaarung& p : Spieltage[2].Paarungen) {
        if (p.Spielnummer != nummer) continue;
        spiel.HeimVerein = p.HeimVerein;
        spiel.GastVerein = p.GastVerein;
    }
    spiel.Datum = altesDatum;
    // Read from the fixture list, so it is the 1990 date if the list took the change. With the old
    // date here the save would take results off at a station that no longer counts them, and the
    // coach file would not match its first state.
    spiel.GespeichertesDatum = SpieldatumImSpielplan(spiel.Spieltag, spiel.Spielnummer);
    ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(spiel, GeladeneSpielDetails(), SpielIndex.Zuschauer));
    EXPECT_TRUE(leseDateiBytes(trainerDatei) == trainerVorher);
    // This test has no fixture, so it closes the season and resets the globals itself, in the same
    // order as `TearDown` above.
    SchliesseSaison();
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    SetzeBasisPfad(QString());
}

}  // namespace
