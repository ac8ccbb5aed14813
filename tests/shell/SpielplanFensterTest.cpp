// The fixture windows on a generated league, through their widgets: entering a whole fixture
// list, changing a matchday, swapping matchdays and the fixture-extras dialog in both modes.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/Befehlsfenster.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TStatistikSaetze.h"
#include "core/VereinsLookups.h"
#include "platform/MyDateForm.h"
#include "shell/BefehlsRegister.h"
#include "shell/SaisonSpielplanForm.h"
#include "shell/SaisonSpieltageTauschenForm.h"
#include "shell/SelectSpieltagForm.h"
#include "shell/SpielplanZusatzEingabe.h"
#include "shell/SpielplanZusatzInfoForm.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// One match entry of the matchday file, read at its offsets.
struct Eintrag {
    // The file holds the first three as 16-bit numbers and the status as one byte; int lets them
    // compare directly with the fixture's int helpers.
    int nummer, heim, gast, status;
    std::string datum;
};

// The season is global state loaded from a temporary folder, so a test can check both the tables
// in memory and the bytes on disk. The file helpers below read the matchday file anew at each
// call, which is why a test may take one value before an action and another after it.
class SpielplanFensterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Four clubs make two matches a matchday and six matchdays with the return matches; the
        // counts, match numbers and slot numbers in the tests below rest on that.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .details = false});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    // The season, the league list and the base path are globals that outlive the fixture object,
    // so they are reset here before the next test builds its own league.
    void TearDown() override {
        SchliesseSaison();
        // One default entry stays at index 0 although the count goes back to zero, so the list
        // itself is not left empty.
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // The open season without fixtures, as a new season starts.
    void ohneSpielplan() {
        // Memory, file and both counters go together: with the file left in place the readers
        // below would still find the generated matches, and with the counters left the season
        // would still count as scheduled.
        ClearSpieltage();
        QFile::remove(eDateiPfad());
        SaisonDaten.AktuellerSpieltag = 0;
        LigaControl.LetzterSpielplanSpieltag = 0;
    }

    // The name is fixed to season 2001/02 and extension 001, the season and league that SetUp
    // opens.
    QString eDateiPfad() const { return liga.datenPfad + QStringLiteral("2001-02E.001"); }
    // Matchday and slot both count from 1, and a slot is a match row here, not a club's place. A
    // matchday takes 226 bytes: a head of 10, then entries of 18. Matchday 2, slot 1 therefore
    // starts at 226 + 10 = 236, and slot 2 at 254.
    Eintrag eintrag(int spieltag, int slot) const {
        const QByteArray e = leseDateiBytes(eDateiPfad());
        const int o = (spieltag - 1) * 226 + 10 + (slot - 1) * 18;
        // Low byte first. The bytes go through an unsigned type because a plain char may be
        // signed: 0xF0 would otherwise widen to a negative number and set the high bits of the
        // result.
        auto u16 = [&](int at) { return static_cast<int>(static_cast<std::uint8_t>(e[at]) | static_cast<std::uint8_t>(e[at + 1]) << 8); };
        // Within an entry the three numbers lie at 0, 2 and 4, the date's length at 8, its text
        // from 9 and the status at 17. A date of eight characters such as 01082001 fills 9 to 16
        // exactly.
        return {u16(o), u16(o + 2), u16(o + 4), static_cast<std::uint8_t>(e[o + 17]),
                e.mid(o + 9, static_cast<std::uint8_t>(e[o + 8])).toStdString()};
    }
    // The matchday's own date is in the head of its record, with the length at offset 1 and the
    // text from 2; eight characters end just before the first match at offset 10.
    std::string spieltagsDatum(int spieltag) const {
        const QByteArray e = leseDateiBytes(eDateiPfad());
        const int o = (spieltag - 1) * 226;
        return e.mid(o + 2, static_cast<std::uint8_t>(e[o + 1])).toStdString();
    }
    // Counts from 0 and shares its index with nummer(): the same i gives the name and the number
    // of the same club.
    QString name(int i) const { return liga.vereinsNamen[static_cast<std::size_t>(i)]; }
    int nummer(int i) const { return liga.vereine[static_cast<std::size_t>(i)]; }

    // The lookup goes through the common base class so that push buttons and radio buttons are
    // found alike. A failed assertion leaves this helper only; the calling test runs on.
    static void klicke(const QWidget& w, const QString& name) {
        auto* k = w.findChild<QAbstractButton*>(name);
        ASSERT_NE(k, nullptr) << name.toStdString();
        if (qobject_cast<QPushButton*>(k)) {
            QTest::mouseClick(k, Qt::LeftButton);
        } else {
            k->click();  // a radio button takes a click on its caption only
        }
    }
    // Clicks a date button and answers the picker with `datum`.
    static void datumEingeben(const QWidget& w, const QString& knopf, const QString& datum) {
        // The answer has to be in place before the click, because a modal picker keeps the click
        // from returning until it is closed.
        ModalHelfer<TMyDate> picker([datum](TMyDate* d) {
            d->SetzeDatum(datum);
            d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
        });
        klicke(w, knopf);
        // A count of zero would mean that the button opened no picker and the date was not
        // entered.
        EXPECT_EQ(picker.treffer(), 1);
    }
    // A club that has already been placed is gone from the list, so choosing it again fails here
    // and not later in some unrelated check.
    static void waehle(QListWidget* liste, const QString& text) {
        const auto treffer = liste->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        liste->setCurrentItem(treffer.first());
    }
    // Chooses a pairing in the extras dialog's list, as a click does.
    static void waehlePaarung(QComboBox* paarung, int index) {
        // Setting the index in code does not send activated(), which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        paarung->setCurrentIndex(index);
        emit paarung->activated(index);
    }
    // A real drop of slot `quelle` (0: the list) on a club slot.
    static void ablegen(QWidget* ziel, int quelle) {
        // The payload is the source slot as decimal text, so the list travels as "0". The event is
        // passed on through QObject because event() is protected in QWidget.
        QMimeData daten;
        daten.setData(QStringLiteral("application/x-fedrano-spielplan-slot"), QByteArray::number(quelle));
        QDropEvent ablage(QPointF(5, 5), Qt::MoveAction, &daten, Qt::LeftButton, Qt::NoModifier);
        // Straight to the widget's handler: outside a real drag the application delivers no drop.
        static_cast<QObject*>(ziel)->event(&ablage);
    }

    // Deleted with the fixture object, thus after TearDown has closed the season whose files lie
    // in it.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

// One window is used for all six matchdays. Clubs are placed by hand for matchdays 1 to 3; 4 to 6
// must come up already filled from the first half and get just a date. The result is then compared
// with the bytes of the matchday file.
TEST_F(SpielplanFensterTest, AWholeFixtureListIsEnteredAndTheSecondHalfMirrored) {
    ohneSpielplan();
    TSaisonSpielplan w;
    // The caption is what these tests set on the window to tell entering a list from changing one,
    // and they set it before show().
    w.setWindowTitle(QStringLiteral("Spielplan anlegen"));
    w.show();
    auto* liste = w.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("1. Spieltag"));
    EXPECT_EQ(liste->count(), 4);
    // Four clubs need four slots, so the fifth panel stays hidden. isVisibleTo() asks about the
    // widget's own state below the window, whether or not the window is on the screen.
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("Panel5"))->isVisibleTo(&w));
    // The first date button belongs to the matchday, so the others run one ahead of their rows:
    // button 4 would be row 3, and four clubs fill two rows.
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("RadioButtonDatum4"))->isVisibleTo(&w));

    // The first half: the clubs in a rotation, one drop of each matchday a real drop event.
    const int runde[3][4] = {{0, 1, 2, 3}, {0, 2, 3, 1}, {3, 0, 1, 2}};
    MeldungsRecorder meldungen;
    for (int md = 1; md <= 6; ++md) {
        SCOPED_TRACE(md);
        // Four clubs meet once in three matchdays, so matchday 4 is the first one that can be
        // mirrored.
        if (md <= 3) {
            for (int slot = 1; slot <= 4; ++slot) {
                waehle(liste, name(runde[md - 1][slot - 1]));
                // Slot 1 goes through the drop event and so covers reading the payload too; the
                // other slots call the handler directly, with 0 again for the list.
                if (slot == 1) {
                    ablegen(w.findChild<QWidget*>(QStringLiteral("Panel1")), 0);
                } else {
                    w.PanelDragDrop(slot, 0);
                }
            }
            EXPECT_EQ(liste->count(), 0);
        } else {
            EXPECT_EQ(liste->count(), 0) << "mirrored";
        }
        // Padded to two digits, so matchday 1 gives 01.08.2001. Mirrored pages get their date here
        // as well.
        datumEingeben(w, QStringLiteral("RadioButtonDatum1"), QStringLiteral("%1.08.2001").arg(md, 2, 10, QLatin1Char('0')));
        // The next button stores the page and turns to the following matchday; on matchday 6 OK
        // stores the page and closes the window.
        klicke(w, md < 6 ? QStringLiteral("NSpieltagButton") : QStringLiteral("OkButton"));
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Der Spielplan für den %1. Spieltag wurde gespeichert.").arg(md));
    }
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(LigaControl.LetzterSpielplanSpieltag, 6);

    for (int md = 1; md <= 6; ++md) {
        SCOPED_TRACE(md);
        // Stored dates have no dots: 01.08.2001 on the page is 01082001 in the file.
        EXPECT_EQ(spieltagsDatum(md), (QStringLiteral("%1").arg(md, 2, 10, QLatin1Char('0')) + QStringLiteral("082001")).toStdString());
        // Matchdays 4 to 6 fall back on rows 0 to 2: matchday 5 gives (5 - 1) % 3 = 1, the clubs
        // of matchday 2.
        const int* r = runde[(md - 1) % 3];
        const bool rueck = md > 3;
        for (int k = 1; k <= 2; ++k) {
            const Eintrag e = eintrag(md, k);
            // Numbers run on through the season: the second match of matchday 3 is 2 * 2 + 2 = 6,
            // the last of the season 5 * 2 + 2 = 12.
            EXPECT_EQ(e.nummer, (md - 1) * 2 + k);
            // Home clubs are in the odd slots, which are the even indexes here. For k = 2 the home
            // index is 2 in the first half and 3 in the second, where the sides are exchanged.
            EXPECT_EQ(e.heim, nummer(r[rueck ? 2 * k - 1 : 2 * k - 2]));
            EXPECT_EQ(e.gast, nummer(r[rueck ? 2 * k - 2 : 2 * k - 1]));
            // No row got a date of its own, so each match takes the matchday's.
            EXPECT_EQ(e.datum, spieltagsDatum(md));
        }
    }
}

// The list of clubs has the focus when the page opens, and Qt makes its first row current
// then: a drop from the list before a club was chosen places none.
TEST_F(SpielplanFensterTest, ADropFromTheListBeforeAClubIsChosenPlacesNone) {
    ohneSpielplan();
    TSaisonSpielplan w;
    w.setWindowTitle(QStringLiteral("Spielplan anlegen"));
    w.show();
    w.activateWindow();
    // A widget gets the keyboard focus only in an active window; without this wait the situation
    // under test might not arise.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* liste = w.findChild<QListWidget*>(QStringLiteral("ListBox1"));
    ASSERT_TRUE(liste->hasFocus());
    ASSERT_EQ(liste->count(), 4);
    ablegen(w.findChild<QWidget*>(QStringLiteral("Panel1")), 0);
    EXPECT_EQ(liste->count(), 4);
    // Trimmed because a slot's text is padded with blanks, even when no club is in it.
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("Panel1"))->findChild<QLabel*>(QStringLiteral("Name"))->text().trimmed().isEmpty());
    // Down leads to the first row, not the second: the row that became current through the focus
    // does not count as chosen.
    QTest::keyClick(liste, Qt::Key_Down);
    // Read before the drop, since the drop takes this club out of the list and another one moves
    // up to index 0.
    const QString erster = liste->item(0)->text();
    ablegen(w.findChild<QWidget*>(QStringLiteral("Panel1")), 0);
    EXPECT_EQ(liste->count(), 3);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("Panel1"))->findChild<QLabel*>(QStringLiteral("Name"))->text().trimmed(), erster);
}

TEST_F(SpielplanFensterTest, AChangedMatchdayIsStoredAndOkWithoutChangeWritesNothing) {
    // Matchday 2 is open: re-pair its two matches.
    for (int k = 1; k <= 2; ++k) Spieltage[2].Paarungen[k].Spielstatus = 0;
    // The opened status is written to the file first, so the entries read next agree with the
    // tables in memory.
    ASSERT_TRUE(SpeichereSpieltage());
    const Eintrag vorher1 = eintrag(2, 1);
    const Eintrag vorher2 = eintrag(2, 2);
    // The chooser is not shown. Setting its matchday is enough: the window picks it up without
    // being handed the object, and opens on matchday 2.
    TSelectSpieltag wahl;
    wahl.GewaehlterSpieltag = 2;
    {
        TSaisonSpielplan w;
        w.setWindowTitle(QStringLiteral("Spielplan ändern"));
        w.show();
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("2. Spieltag"));
        auto* liste = w.findChild<QListWidget*>(QStringLiteral("ListBox1"));
        // Slots 2 and 4 are the away sides of rows 1 and 2; both clubs go back to the list and the
        // home clubs stay where they are.
        w.ListBox1DragDrop(2);
        w.ListBox1DragDrop(4);
        EXPECT_EQ(liste->count(), 2);
        // Row 1 has lost its away club, and a row without a full pairing takes no date.
        EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("RadioButtonDatum2"))->isEnabled());
        waehle(liste, VereinsName(vorher2.gast));
        w.PanelDragDrop(2, 0);
        waehle(liste, VereinsName(vorher1.gast));
        w.PanelDragDrop(4, 0);
        MeldungsRecorder meldungen;
        klicke(w, QStringLiteral("OkButton"));
        // The whole list is compared, so a second message or a question would fail the test too.
        EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Der Spielplan für den 2. Spieltag wurde gespeichert.")});
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const Eintrag nachher1 = eintrag(2, 1);
    // The match number and the home club stay with the row; the away clubs alone have changed
    // places.
    EXPECT_EQ(nachher1.nummer, vorher1.nummer);
    EXPECT_EQ(nachher1.heim, vorher1.heim);
    EXPECT_EQ(nachher1.gast, vorher2.gast);
    EXPECT_EQ(eintrag(2, 2).gast, vorher1.gast);

    // With the file gone, any write shows up as a new file. The window can still open because the
    // matchdays remain in memory.
    QFile::remove(eDateiPfad());
    TSaisonSpielplan w;
    w.setWindowTitle(QStringLiteral("Spielplan ändern"));
    w.show();
    MeldungsRecorder meldungen;
    klicke(w, QStringLiteral("OkButton"));
    EXPECT_EQ(meldungen.anzahl(), 0u);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_FALSE(QFile::exists(eDateiPfad()));
}

TEST_F(SpielplanFensterTest, AFullFixtureListIsNotEnteredAgain) {
    TSaisonSpielplan w;
    w.setWindowTitle(QStringLiteral("Spielplan anlegen"));
    // In place before show(), since the message comes up while the window is opening.
    MeldungsRecorder meldungen;
    const QByteArray vorher = leseDateiBytes(eDateiPfad());
    w.show();
    // The window closes by itself, possibly after control has returned to the event loop, so the
    // check is repeated until it holds or times out.
    QTRY_VERIFY(!w.isVisible());
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Für die Saison 2001/02 wurde bereits\rder komplette "
                                                                     "Spielplan eingegeben.")});
    EXPECT_EQ(leseDateiBytes(eDateiPfad()), vorher);
}

TEST_F(SpielplanFensterTest, TwoMatchdaysAreSwappedAndTheFieldsEmptied) {
    const Eintrag eins = eintrag(1, 1);
    const Eintrag drei = eintrag(3, 1);
    TSaisonSpieltageTauschen w;
    w.show();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSaison"))->text(), QStringLiteral("Saison 2001/02"));
    auto* edit1 = w.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* edit2 = w.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    QTest::keyClicks(edit1, QStringLiteral("a1"));
    // Together with the 1 in the other field this shows that values are compared, not texts: 01
    // and 1 are the same matchday.
    QTest::keyClicks(edit2, QStringLiteral("01"));
    EXPECT_EQ(edit1->text(), QStringLiteral("1"));
    MeldungsRecorder meldungen;
    klicke(w, QStringLiteral("OkButton"));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Spieltage können nicht identisch sein."));
    edit2->setText(QStringLiteral("3"));
    klicke(w, QStringLiteral("OkButton"));
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Spielpaarungen der Spieltage 1 und 3 wurden getauscht."));
    EXPECT_TRUE(edit1->text().isEmpty());
    EXPECT_TRUE(edit2->text().isEmpty());
    EXPECT_TRUE(w.isVisible());
    // The match numbers move along with the pairings, so a match keeps its number on its new
    // matchday.
    EXPECT_EQ(eintrag(1, 1).nummer, drei.nummer);
    EXPECT_EQ(eintrag(3, 1).nummer, eins.nummer);
    // A moved match must agree with the date of the matchday it now stands in.
    EXPECT_EQ(eintrag(1, 1).datum, spieltagsDatum(1));
}

TEST_F(SpielplanFensterTest, SingleMatchModeStoresTheExtrasAndHandsBackTheDate) {
    // A copy, so the last check compares with the date from before the dialog.
    const TSpielpaarung p = Spieltage[2].Paarungen[1];
    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    aufruf.Spieltag = 2;
    aufruf.SpielNummer = p.Spielnummer;
    aufruf.HeimName = VereinsName(p.HeimVerein);
    aufruf.GastName = VereinsName(p.GastVerein);
    ModalHelfer<TSpielplanZusatzInfo> dialog([](TSpielplanZusatzInfo* d) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("SpieltagLabel"))->text(), QStringLiteral("2. Spieltag"));
        // Both lists start at 0, so rows 0 and 30 mean 00:30, a time whose hour is zero.
        d->findChild<QListWidget*>(QStringLiteral("StundeListBox"))->setCurrentRow(0);
        d->findChild<QListWidget*>(QStringLiteral("MinuteListBox"))->setCurrentRow(30);
        d->findChild<QComboBox*>(QStringLiteral("SpielortComboBox"))->setEditText(QStringLiteral("Waldstadion"));
        // The date picker opens on top of the dialog that is being answered here, one modal window
        // inside another.
        datumEingeben(*d, QStringLiteral("DatumRadioButton"), QStringLiteral("24.12.2001"));
        d->findChild<QPushButton*>(QStringLiteral("SpeichernButton"))->click();
    });
    BefehlsRegister befehle;
    RegistriereBefehlsfenster(befehle);
    const auto antwort = befehle.oeffneSpielplanZusatzInfo(nullptr, aufruf);
    ASSERT_TRUE(antwort.has_value());
    EXPECT_TRUE(antwort->Gespeichert);
    EXPECT_EQ(antwort->Datum, QStringLiteral("24122001"));
    const TSpielplanZusatzEintrag e = SpielplanZusatz.Eintrag(p.Spielnummer);
    EXPECT_EQ(e.HeimVerein, p.HeimVerein);
    EXPECT_TRUE(e.AnstossStunde.empty()) << "00:30 is stored without an hour";
    EXPECT_EQ(e.AnstossMinute.str(), "30");
    EXPECT_EQ(e.Spielort.str(), "Waldstadion");
    EXPECT_EQ(Spieltage[2].Paarungen[1].Datum.str(), p.Datum.str()) << "the caller stores the date";
}

// Unlike the single match mode, the dialog stays open after saving, lets the user move between the
// pairings and writes a changed date into the matchday itself.
TEST_F(SpielplanFensterTest, WholeMatchdayModeAsksForAPendingChangeAndWritesTheDate) {
    TSpielplanZusatzInfo d;
    d.SetzeSpieltag(3);
    d.show();
    auto* paarung = d.findChild<QComboBox*>(QStringLiteral("PaarungComboBox"));
    auto* ort = d.findChild<QComboBox*>(QStringLiteral("SpielortComboBox"));
    // The kick-off lists show whole rows and their numbers without scrolling sideways.
    for (const char* name : {"StundeListBox", "MinuteListBox"}) {
        auto* liste = d.findChild<QListWidget*>(QString::fromLatin1(name));
        EXPECT_EQ(liste->viewport()->height(), 5 * liste->sizeHintForRow(0)) << name;
        EXPECT_FALSE(liste->horizontalScrollBar()->isVisible()) << name;
        EXPECT_GE(liste->viewport()->width(), liste->fontMetrics().horizontalAdvance(QStringLiteral("00"))) << name;
    }
    ASSERT_EQ(paarung->count(), 2);
    // At first no pairing is chosen, and the fields stay locked until one is.
    EXPECT_EQ(paarung->currentIndex(), -1);
    EXPECT_FALSE(ort->isEnabled());
    // The combo box counts from 0 and the matchday from 1, so index 1 below is this second match.
    const TSpielpaarung zweite = Spieltage[3].Paarungen[2];

    waehlePaarung(paarung, 1);
    EXPECT_TRUE(ort->isEnabled());
    QTest::keyClicks(ort, QStringLiteral("Am Park"));
    // The Yes has to be ready before the pairing changes, because the question is asked during
    // that change.
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    waehlePaarung(paarung, 0);
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Die letzte Änderung wurde nicht gespeichert.\rSoll die Änderung nun gespeichert werden."));
    // The venue belongs to the pairing that was left, not to the one just chosen.
    EXPECT_EQ(SpielplanZusatz.SpielortText(zweite.Spielnummer), QStringLiteral("Am Park"));

    datumEingeben(d, QStringLiteral("DatumRadioButton"), QStringLiteral("02.02.2002"));
    klicke(d, QStringLiteral("SpeichernButton"));
    EXPECT_TRUE(d.isVisible());
    // Saving takes the choice back, so the next step has to choose a pairing again.
    EXPECT_EQ(paarung->currentIndex(), -1);
    // Index 0 was chosen when saving, so the first match gets the date, in memory and in the file
    // alike.
    EXPECT_EQ(Spieltage[3].Paarungen[1].Datum.str(), "02022002");
    EXPECT_EQ(eintrag(3, 1).datum, "02022002");

    waehlePaarung(paarung, 1);
    EXPECT_EQ(ort->currentText(), QStringLiteral("Am Park"));
    klicke(d, QStringLiteral("LoeschenButton"));
    EXPECT_EQ(meldungen.letzterText().toStdString(),
              (QStringLiteral("Die Angaben für die Spielpaarung \r") + PaarungsText(zweite) + QStringLiteral("\rwurden gelöscht !"))
                  .toStdString());
    EXPECT_TRUE(SpielplanZusatz.SpielortText(zweite.Spielnummer).isEmpty());
}

TEST_F(SpielplanFensterTest, TheFixtureCommandsOpenTheirWindows) {
    BefehlsRegister befehle;
    RegistriereBefehlsfenster(befehle);
    struct Fall {
        Befehl befehl;
        const char* wahl;  // the chooser's caption; nullptr: no chooser
        const char* fenster;
    };
    // Creating a list comes last because its preparation empties the fixtures that the other
    // commands work on.
    const Fall faelle[] = {
        {Befehl::SpieltageTauschen, nullptr, "Spieltage tauschen"},
        {Befehl::SpielplanAendern, "Spielplan ändern", "Spielplan ändern"},
        {Befehl::SpielplanZusatzangaben, "Spielplan Zusatzangaben eingeben", "Spielplan Detail Zusatzangaben"},
        {Befehl::SpielplanErstellen, nullptr, "Spielplan anlegen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fenster);
        ASSERT_TRUE(befehle.hat(f.befehl));
        // With a full list the window would just show its message and close.
        if (f.befehl == Befehl::SpielplanErstellen) ohneSpielplan();
        QStringList titel;
        // The last argument is the number of dialogs to answer: two when the chooser comes first,
        // otherwise one. The chooser is answered with matchday 2 and the window itself is
        // dismissed.
        ModalHelfer<QDialog> antwort(
            [&titel](QDialog* d) {
                titel << d->windowTitle();
                if (auto* wahl = qobject_cast<TSelectSpieltag*>(d)) {
                    wahl->findChild<QAbstractButton*>(QStringLiteral("SpieltagButton2"))->click();
                } else {
                    d->reject();
                }
            },
            f.wahl ? 2 : 1);
        befehle.oeffne(f.befehl, nullptr);
        QStringList erwartet;
        if (f.wahl) erwartet << QString::fromUtf8(f.wahl);
        erwartet << QString::fromUtf8(f.fenster);
        EXPECT_EQ(titel, erwartet);
    }
}

}  // namespace

namespace {

// The Verbandsliga plays relegation matches against the Oberliga; both leagues have clubs of
// the same names under their own numbers.
class RelegationsZusatz : public ::testing::Test {
protected:
    void SetUp() override {
        // The Oberliga comes first because the Verbandsliga names its extension as the relegation
        // opponent.
        ober = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 41, .ligaName = "Oberliga",
                                              .ligaExt = "451", .details = false});
        verbands = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 42, .ligaName = "Verbandsliga",
                                                  .ligaExt = "452", .details = false, .relegationGegen = "451"});
        ASSERT_TRUE(OeffneSaison(verbands.ligaName, verbands.saisons.back()));
    }
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten ober;
    TestLiga::Daten verbands;
};

// A relegation match whose home club is an Oberliga club: the Verbandsliga club of the same
// name, its opponent, is another club, so neither its venues are offered nor does the Oberliga
// club's default venue become its own.
TEST_F(RelegationsZusatz, AnotherLeaguesHomeClubIsNotTheClubOfItsNameHere) {
    const auto& relegation = verbands.saisonInhalte.back().relegation;
    const auto heimOber = std::find_if(relegation.begin(), relegation.end(),
                                       [](const TRelegationsHauptsatz& h) { return h.HeimLigaExt == "451"; });
    ASSERT_NE(heimOber, relegation.end());
    const TRelegationsHauptsatz h = *heimOber;
    // The names and numbers run parallel, so the position of the club's number gives its name.
    const QString heimName = ober.vereinsNamen[static_cast<std::size_t>(
        std::find(ober.vereine.begin(), ober.vereine.end(), h.HeimVerein) - ober.vereine.begin())];
    const std::uint16_t namensvetter = VereinsNummerVonName(heimName);
    ASSERT_NE(namensvetter, 0) << "the Verbandsliga has a club of that name";

    // The namesake's default venue, stored with one of its league matches.
    TSpielplanZusatzEintrag platz = TSpielplanZusatz::LeererEintrag();
    // Match 1 of matchday 1 is an ordinary league match; the flag makes its venue the default of
    // the club stored as home club.
    platz.SpielNummer = 1;
    platz.Spieltag = 1;
    platz.HeimVerein = namensvetter;
    platz.Spielort.setQ(QStringLiteral("Platz am Wald"));
    platz.IstStandardOrt = 1;
    SpielplanZusatz.Speichern(platz);

    SpielplanZusatzAufruf aufruf;
    aufruf.Modus = ZusatzModusEinzelspiel;
    // Matchday 0 stands for a match outside the matchdays, and the dialog then shows the
    // relegation caption.
    aufruf.Spieltag = 0;
    aufruf.SpielNummer = h.Spielnummer;
    aufruf.HeimName = heimName;
    aufruf.GastName = VereinsName(h.GastVerein);
    // A club number means something only together with its league, so both sides are passed with
    // the extension they belong to.
    aufruf.Vereine = {h.HeimVerein, h.GastVerein};
    aufruf.VereinsLigen = {h.HeimLigaExt.q(), h.GastLigaExt.q()};
    // Starts at -1 so that a dialog that did not open cannot pass for one that offered no venues.
    int orte = -1;
    QString vorgeschlagen;
    ModalHelfer<TSpielplanZusatzInfo> dialog([&](TSpielplanZusatzInfo* d) {
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("SpieltagLabel"))->text(), QStringLiteral("Relegationsspiel"));
        auto* ort = d->findChild<QComboBox*>(QStringLiteral("SpielortComboBox"));
        orte = ort->count();
        vorgeschlagen = ort->currentText();
        ort->setEditText(QStringLiteral("Gästeplatz"));
        // Asks for the default on purpose: the checks below show that it reaches neither club.
        d->findChild<QCheckBox*>(QStringLiteral("StandardOrtCheckBox"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("SpeichernButton"))->click();
    });
    BefehlsRegister befehle;
    RegistriereBefehlsfenster(befehle);
    const auto antwort = befehle.oeffneSpielplanZusatzInfo(nullptr, aufruf);
    ASSERT_TRUE(antwort.has_value());
    EXPECT_TRUE(antwort->Gespeichert);
    EXPECT_EQ(orte, 0);
    EXPECT_EQ(vorgeschlagen, QString());
    EXPECT_EQ(SpielplanZusatz.SpielortText(h.Spielnummer), QStringLiteral("Gästeplatz"));
    // The home club is stored as 0, since its Oberliga number would be read as a club of the open
    // league.
    EXPECT_EQ(SpielplanZusatz.Eintrag(h.Spielnummer).HeimVerein, 0);
    EXPECT_EQ(SpielplanZusatz.StandardOrt(namensvetter), QStringLiteral("Platz am Wald"));

    // The return match at the ground of the Verbandsliga club, the namesake itself: its default
    // venue is offered.
    const auto rueckspiel = std::find_if(relegation.begin(), relegation.end(), [&](const TRelegationsHauptsatz& r) {
        return r.HeimLigaExt == "452" && r.GastVerein == h.HeimVerein;
    });
    ASSERT_NE(rueckspiel, relegation.end());
    // Makes sure that the home club of the return match is the very club that got the default
    // venue above.
    ASSERT_EQ(rueckspiel->HeimVerein, namensvetter);
    aufruf.SpielNummer = rueckspiel->Spielnummer;
    std::swap(aufruf.HeimName, aufruf.GastName);
    aufruf.Vereine = {rueckspiel->HeimVerein, rueckspiel->GastVerein};
    aufruf.VereinsLigen = {rueckspiel->HeimLigaExt.q(), rueckspiel->GastLigaExt.q()};
    ModalHelfer<TSpielplanZusatzInfo> zweiter([&](TSpielplanZusatzInfo* d) {
        vorgeschlagen = d->findChild<QComboBox*>(QStringLiteral("SpielortComboBox"))->currentText();
        d->findChild<QPushButton*>(QStringLiteral("AbbrechenButton"))->click();
    });
    befehle.oeffneSpielplanZusatzInfo(nullptr, aufruf);
    EXPECT_EQ(vorgeschlagen, QStringLiteral("Platz am Wald"));
}

}  // namespace
