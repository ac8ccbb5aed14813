// The global club search and the head-to-head chronicle driven through their windows: typing,
// searching, changing the order, "Ändern" searching again; the chronicle's search, home record
// and reset, the crest beside each club, "Spiel Info" disabled while the match view is missing,
// both opened from the main window's menu; the chronicle's printout as recorded pages.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "clubs/ErgebnisChronikReport.h"
#include "clubs/GlobaleMannschaftsSucheForm.h"
#include "clubs/MannschaftErgebnisChronikForm.h"
#include "clubs/MannschaftdatenAendernForm.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestLiga.h"

namespace {

// False also when the window has no button of that name.
bool aktiv(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    return k && k->isEnabled();
}

// Requires an enabled button, because a disabled one would swallow the click and the test would
// fail only later, at some effect that did not come. A failed ASSERT leaves this helper alone; the
// calling test goes on.
void klicke(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    ASSERT_TRUE(k->isEnabled()) << name;
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// Chooses an entry as a user would. setCurrentIndex does not send `activated`, which Qt keeps for
// a choice by the user, so the signal is sent by hand after the index is set. findText gives -1
// for an entry that is not in the list.
void waehle(QWidget& w, const char* liste, const QString& eintrag) {
    auto* l = w.findChild<QComboBox*>(QString::fromLatin1(liste));
    const int i = l->findText(eintrag);
    ASSERT_GE(i, 0) << eintrag.toStdString();
    l->setCurrentIndex(i);
    emit l->activated(i);
}

// Two leagues in one directory: "Testliga" with three seasons from 2001 and "Andere Liga" with two
// from 2004. Each test starts with the last season of "Testliga" open.
class ChronikUndSucheFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 7, .ersteSaison = 2001,
                                               .ligaName = "Testliga", .ligaExt = "001", .details = false});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 9, .ersteSaison = 2004,
                                                .ligaName = "Andere Liga", .ligaExt = "002", .details = false});
        ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
    }
    void TearDown() override {
        // The league list, its count and the base path are global and outlive the test, while the
        // directory they refer to goes away with the fixture. The list keeps one empty entry, with
        // the count at 0.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten zweite;
};

TEST_F(ChronikUndSucheFormTest, SearchSortAndChangeSearchAgain) {
    MeldungsRecorder rec;
    TGlobaleMannschaftsSuche w;
    w.show();
    auto* muster = w.findChild<QLineEdit*>(QStringLiteral("EditMaName"));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    auto* info = w.findChild<QLabel*>(QStringLiteral("LabelInfoMsg"));
    EXPECT_FALSE(aktiv(w, "SuchenButton"));
    // An asterisk alone is no more a pattern to search for than the empty field.
    QTest::keyClicks(muster, QStringLiteral("*"));
    EXPECT_FALSE(aktiv(w, "SuchenButton"));
    muster->clear();
    QTest::keyClicks(muster, QStringLiteral("gibt es nicht"));
    klicke(w, "SuchenButton");
    // A search without hits is told in the label inside the window; the recorder confirms that no
    // message box came up.
    EXPECT_TRUE(info->isVisible());
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(aktiv(w, "AendernButton"));
    EXPECT_EQ(rec.anzahl(), 0u);

    // Both leagues hold a club of this name: one row each.
    const QString name = erste.vereinsNamen[0];
    // The leagues are made from different seeds, so the common name is checked first: the two rows
    // expected below rest on it.
    ASSERT_EQ(zweite.vereinsNamen[0], name);
    muster->clear();
    // Typed in lower case, so the hits also show that the search ignores the case of letters.
    QTest::keyClicks(muster, name.toLower());
    klicke(w, "SuchenButton");
    EXPECT_FALSE(info->isVisible());
    ASSERT_TRUE(grid->isVisible());
    // Row 0 is the heading, which makes three rows for two hits.
    ASSERT_EQ(grid->RowCount(), 3);
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Andere Liga"));
    EXPECT_EQ(grid->Cells(0, 2), QStringLiteral("Testliga"));
    EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("    ") + QString::fromStdString(zweite.saisons.back()));
    // Ascending order brings "Testliga" to the top. That is not the alphabet, in which "Andere
    // Liga" would lead, but it fits the seasons, 2001 onwards against 2004 onwards.
    w.findChild<QRadioButton*>(QStringLiteral("AufsteigendRadio"))->click();
    EXPECT_EQ(grid->Cells(0, 1), QStringLiteral("Testliga"));
    EXPECT_TRUE(aktiv(w, "AendernButton"));
    EXPECT_FALSE(aktiv(w, "UeberblickButton")) << "no season overview registered";

    // "Ändern" opens the club data of the hit and searches again when it closes.
    ModalHelfer<TMannschaftdatenAendern> daten([&](TMannschaftdatenAendern* d) {
        // The test marks no row itself, so the hit acted on is the top one, which is "Testliga"
        // since the order was changed.
        EXPECT_EQ(d->VorgabeVerein, name);
        EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Testliga"));
        // The search makes the hit's league current without a season: the head names the
        // league alone.
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label1"))->text().toStdString(), "Testliga");
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("Label2"))->text().toStdString(), "");
        d->reject();
    });
    // The click returns only when the dialog has closed, so the helper that closes it has to exist
    // beforehand.
    klicke(w, "AendernButton");
    EXPECT_EQ(daten.treffer(), 1);
    // Still two hits and not four: the repeated search replaces the earlier result.
    EXPECT_EQ(w.Treffer().size(), 2u);
    EXPECT_EQ(grid->RowCount(), 3);
    // The hit's league was current for the dialog only. Nothing is left on the stack of league
    // contexts, and the season opened in SetUp is the current one again.
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.q().toStdString(), erste.saisons.back());
}

// The buttons act only on hits in sight: emptying the pattern or a pattern refused on "Suchen"
// takes the hits of the search before out of sight with "Ändern" and "S. Überblick"; a sort
// chosen then shows them again, the buttons with them.
TEST_F(ChronikUndSucheFormTest, NoButtonActsOnHitsOutOfSight) {
    MeldungsRecorder rec;
    DienstAttrappe ueberblick(Befehlsregister().MannschaftSaisonUeberblick);
    // No dialog is expected. Should one open all the same, it is closed and counted, so the test
    // fails on the count instead of hanging.
    ModalHelfer<TMannschaftdatenAendern> daten([](TMannschaftdatenAendern* d) { d->reject(); }, 10);
    TGlobaleMannschaftsSuche w;
    w.show();
    auto* muster = w.findChild<QLineEdit*>(QStringLiteral("EditMaName"));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    // Brings the window to visible hits with both buttons enabled, so that each case below starts
    // from the state it is meant to end.
    const auto sucheAlle = [&] {
        muster->clear();
        QTest::keyClicks(muster, erste.vereinsNamen[0]);
        klicke(w, "SuchenButton");
        ASSERT_TRUE(grid->isVisible());
        EXPECT_TRUE(aktiv(w, "AendernButton"));
        EXPECT_TRUE(aktiv(w, "UeberblickButton"));
    };
    // `muster` is typed into the cleared field, `suchen` tells whether the search button is
    // pressed, and `meldungen` is the number of messages that this adds. In the last case the
    // typing passes through a valid club name before the "!" spoils it.
    const struct {
        const char* was;
        QString muster;
        bool suchen;
        int meldungen;
    } faelle[] = {{"emptied", QString(), false, 0},
                  {"refused on Suchen", QStringLiteral("Tes*liga"), true, 1},
                  {"refused after a valid one", erste.vereinsNamen[1] + QStringLiteral("!"), true, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        sucheAlle();
        // The recorder counts over the whole test, so each case is measured from the count before
        // it.
        const std::size_t vorher = rec.anzahl();
        muster->clear();
        // For the emptied case this types nothing; clearing the field is the whole step.
        QTest::keyClicks(muster, f.muster);
        if (f.suchen) klicke(w, "SuchenButton");
        EXPECT_EQ(rec.anzahl(), vorher + static_cast<std::size_t>(f.meldungen));
        EXPECT_FALSE(grid->isVisible());
        EXPECT_FALSE(aktiv(w, "AendernButton"));
        EXPECT_FALSE(aktiv(w, "UeberblickButton"));
        // Neither the mnemonic nor the grid's double click opens anything.
        QTest::keyClick(&w, Qt::Key_N, Qt::AltModifier);
        QTest::keyClick(&w, Qt::Key_B, Qt::AltModifier);
        // Sent by hand, because a hidden grid receives no mouse clicks.
        emit grid->doubleClicked(grid->model()->index(1, 1));
        EXPECT_TRUE(ueberblick.aufrufe.empty());
        EXPECT_EQ(daten.treffer(), 0);
        w.findChild<QRadioButton*>(QStringLiteral("VereinsnameRadio"))->click();
        EXPECT_TRUE(grid->isVisible());
        EXPECT_TRUE(aktiv(w, "AendernButton"));
        EXPECT_TRUE(aktiv(w, "UeberblickButton"));
        // Leaves another order chosen, so that the click on VereinsnameRadio in the next round is
        // a change again and does not land on a radio button already set.
        w.findChild<QRadioButton*>(QStringLiteral("LigaRadio"))->click();
    }
    klicke(w, "UeberblickButton");
    ASSERT_EQ(ueberblick.aufrufe.size(), 1u);
    w.reject();
}

TEST_F(ChronikUndSucheFormTest, ChronicleSearchHomeRecordAndReset) {
    MeldungsRecorder rec;
    {
        TMannschaftErgebnisChronik w;
        w.show();
        auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("StringGrid1"));
        const QString a = VereinsName(erste.vereine[1]);
        const QString b = VereinsName(erste.vereine[2]);
        waehle(w, "ComboBox1", a);
        waehle(w, "ComboBox2", a);
        // Choosing the club that the other list already holds is answered with a message, and the
        // search stays disabled until the second list names a different club.
        EXPECT_EQ(rec.letzterText(), QStringLiteral("Auswahl der gleichen Mannschaftsnamen ist nicht erlaubt."));
        EXPECT_FALSE(aktiv(w, "SuchenButton"));
        waehle(w, "ComboBox2", b);
        klicke(w, "SuchenButton");
        ASSERT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->RowCount(), 7);  // six meetings in three seasons
        EXPECT_EQ(grid->ColCount(), 6);
        // Column 1 of the first row below the heading: the latest season stands on top.
        EXPECT_EQ(grid->Cells(1, 1).toStdString(), erste.saisons.back());
        EXPECT_FALSE(aktiv(w, "SpielInfoButton")) << "no match view registered";
        EXPECT_TRUE(aktiv(w, "DruckenButton"));
        // Each meeting counts for both clubs, so the two labels must show the same text.
        const QString spiele = w.findChild<QLabel*>(QStringLiteral("LabelSpiele1"))->text();
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSpiele2"))->text(), spiele);

        klicke(w, "Heimbilanz2Button");
        EXPECT_EQ(grid->ColCount(), 7);
        // The second club was at home once in each of the three seasons: three rows and the
        // heading.
        EXPECT_EQ(grid->RowCount(), 4);
        for (const TChronikZeile& z : w.Chronik().Zeilen) EXPECT_EQ(z.Spiel.HeimVerein, z.Verein2);
        // The search and reset buttons take turns: while a home record is shown, only the reset is
        // offered.
        EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("SuchenButton"))->isVisible());
        ASSERT_TRUE(w.findChild<QPushButton*>(QStringLiteral("ResetButton"))->isVisible());
        // A scope change rebuilds the home record over all leagues.
        w.findChild<QRadioButton*>(QStringLiteral("AlleLigenRadio"))->click();
        // Over all leagues there are 3 + 2 = 5 seasons with one home match each, so five rows and
        // the heading.
        EXPECT_EQ(grid->RowCount(), 6);
        klicke(w, "ResetButton");
        EXPECT_EQ(grid->ColCount(), 6);
        // The reset leaves the home record but keeps the scope of all leagues: 5 seasons with 2
        // meetings each give 10 rows, and the heading makes 11.
        EXPECT_EQ(grid->RowCount(), 11);
        EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("SuchenButton"))->isVisible());
        w.reject();
    }
    // Checked after the closing brace has destroyed the window, so that whatever its destructor
    // gives back is included.
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison.q().toStdString(), erste.saisons.back());
}

TEST_F(ChronikUndSucheFormTest, EachListShowsTheCrestOfItsClubBesideIt) {
    MeldungsRecorder rec;
    const std::uint16_t mitWappen = erste.vereine[1];
    const std::uint16_t ohneWappen = erste.vereine[2];
    // Only this club gets a crest. The record is also saved, so the name survives if the club data
    // is read from disk again.
    Mannschaften[VereinsIndex(mitWappen)].Wappen.setQ(QStringLiteral("CHRONIK"));
    ASSERT_TRUE(SpeichereMannschaften());
    ASSERT_TRUE(QDir().mkpath(WappenPfad));
    // Two unequal sides, so the size check below notices a picture that was scaled or turned.
    QImage bild(30, 20, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(WappenPfad + QStringLiteral("CHRONIK.BMP"), "BMP"));
    const auto wappen = [](const QWidget& w, int tag) {
        return w.findChild<QLabel*>(QStringLiteral("WappenImage") + QString::number(tag));
    };

    // Clubs given when the window opens: each crest beside its own club.
    const struct { std::uint16_t heim, gast; } vorgaben[] = {{mitWappen, ohneWappen}, {ohneWappen, mitWappen}};
    for (const auto& v : vorgaben) {
        TMannschaftErgebnisChronik w;
        w.SetzeVereine(v.heim, v.gast);
        w.show();
        QCoreApplication::processEvents();
        for (int tag = 1; tag <= 2; ++tag) {
            // With the crest club at home, label 1 must be visible and label 2 hidden; in the
            // second pair it is the reverse.
            const bool erwartet = (tag == 1 ? v.heim : v.gast) == mitWappen;
            EXPECT_EQ(wappen(w, tag)->isVisible(), erwartet) << tag;
            if (erwartet) {
                EXPECT_EQ(wappen(w, tag)->pixmap().size(), QSize(30, 20));
            }
        }
        w.reject();
    }

    // A club chosen in a list shows or hides the crest beside that list alone.
    TMannschaftErgebnisChronik w;
    w.show();
    // Starts with the second list while the first has no choice yet, so a crest shown on the wrong
    // side would be seen at once.
    waehle(w, "ComboBox2", VereinsName(mitWappen));
    EXPECT_TRUE(wappen(w, 2)->isVisible());
    EXPECT_FALSE(wappen(w, 1)->isVisible());
    waehle(w, "ComboBox1", VereinsName(ohneWappen));
    EXPECT_FALSE(wappen(w, 1)->isVisible());
    EXPECT_TRUE(wappen(w, 2)->isVisible());
    // Replaces a club that has a crest with one that has none: the old picture must not stay in
    // view.
    waehle(w, "ComboBox2", VereinsName(ohneWappen));
    EXPECT_FALSE(wappen(w, 2)->isVisible());
    w.reject();
}

TEST_F(ChronikUndSucheFormTest, BothWindowsOpenFromTheMenuAndTheChronicleAsAService) {
    MeldungsRecorder rec;
    const QByteArray home = qgetenv("FEDRANO_HOME");
    // The environment belongs to the whole process, so the value saved above is put back at the
    // end of the test.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    ASSERT_TRUE(r.hat(Befehl::VereinGlobaleSuche));
    ASSERT_TRUE(r.hat(Befehl::VereinErgebnisChronik));
    ASSERT_TRUE(r.hatVereinschronik());
    // The main window is to start without a season; the season is opened only once the window
    // stands.
    SchliesseSaison();
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
        // The season was opened directly and not through the menu, so the window has to be told:
        // it checks again which data exists and updates its actions. Only then can the two
        // commands be expected to be enabled.
        haupt.PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        ASSERT_TRUE(haupt.aktion(Befehl::VereinGlobaleSuche)->isEnabled());
        ModalHelfer<TGlobaleMannschaftsSuche> suche([](TGlobaleMannschaftsSuche* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Globale Vereins Suche"));
            w->reject();
        });
        // Returns once the helper has rejected the window, so the count can be read right after
        // it.
        haupt.aktion(Befehl::VereinGlobaleSuche)->trigger();
        EXPECT_EQ(suche.treffer(), 1);
        ASSERT_TRUE(haupt.aktion(Befehl::VereinErgebnisChronik)->isEnabled());
        ModalHelfer<TMannschaftErgebnisChronik> chronik([](TMannschaftErgebnisChronik* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Vereins Ergebnis Chronik"));
            w->reject();
        });
        haupt.aktion(Befehl::VereinErgebnisChronik)->trigger();
        EXPECT_EQ(chronik.treffer(), 1);

        // As the club fixture view opens it: both clubs fixed, searched at once.
        // Checked once the search that the window starts when it is shown has ended.
        ModalHelfer<TMannschaftErgebnisChronik> dienst([&](TMannschaftErgebnisChronik* w) {
            // The window is the timer's context object, so the call is dropped if the window is
            // destroyed before the time is up.
            QTimer::singleShot(200, w, [&rec, w] {
                EXPECT_FALSE(w->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->isEnabled());
                // Three seasons with two meetings each; the message text is added to show why a
                // search found less.
                EXPECT_EQ(w->Chronik().Zeilen.size(), 6u) << rec.letzterText().toStdString();
                w->reject();
            });
        });
        r.oeffneVereinschronik(&haupt, {erste.vereine[3], erste.vereine[4]});
        EXPECT_EQ(dienst.treffer(), 1);
        EXPECT_EQ(LigaControlTiefe(), 0);
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", home);
}

// A club of an earlier season under its former name, as the club fixture view of that season
// passes it: its list shows the club under its present name with its former ones, and the search
// finds the matches of both names.
TEST(ErgebnisChronikVorgabe, AClubUnderItsFormerNameIsChosenAsTheClubItBecame) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 7,
                                                                .details = false, .namensaenderung = 3});
    // The earliest season, in which the club is still known by its former number `alt`.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    const TestLiga::Namensaenderung& n = liga.namensaenderung;
    // Makes sure that the generated league really holds a renamed club, as everything below
    // depends on it.
    ASSERT_NE(n.alt, 0);
    const std::uint16_t gegner = liga.vereine[1];
    MeldungsRecorder meldungen;
    {
        TMannschaftErgebnisChronik w;
        // Set before the window is shown, because showing it starts the search with the clubs
        // given.
        w.SetzeVereine(n.alt, gegner);
        w.show();
        QApplication::processEvents();
        auto* liste = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        // The window was given the old number, yet the list stands on the entry of the new one,
        // with the chain of names.
        EXPECT_EQ(liste->currentText(), VereinsNamenskette(n.neu));
        EXPECT_FALSE(liste->isEnabled());
        // Three seasons of a double round robin: two matches in each, under either name.
        EXPECT_EQ(w.Chronik().Zeilen.size(), 6u);
    }
    EXPECT_EQ(meldungen.anzahl(), 0u) << meldungen.letzterText().toStdString();
    SchliesseSaison();
}

// A club that took back its former name is a present club: both lists offer it.
TEST(ErgebnisChronikVorgabe, AClubThatTookBackItsNameIsOffered) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 7, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.front()));
    TMannschaft& a = Mannschaften[VereinsIndex(liga.vereine[0])];
    TMannschaft& b = Mannschaften[VereinsIndex(liga.vereine[3])];
    // The two records form a circle: a became b in 2003/04, and b became a again in 2005/06. Each
    // therefore names the other as both predecessor and successor, and a choice of clubs without a
    // successor would find neither. NameZurueck is set on a alone, the name now in use.
    a.Nachfolger = b.VereinsNummer;
    a.Vorgaenger = b.VereinsNummer;
    a.NameZurueck = 1;
    a.NamensaenderungSaison = "2005/06";
    b.Vorgaenger = a.VereinsNummer;
    b.Nachfolger = a.VereinsNummer;
    b.NamensaenderungSaison = "2003/04";
    // Never shown: the lists must already be filled when the constructor returns.
    TMannschaftErgebnisChronik w;
    const QString eintrag = VereinsNamenskette(a.VereinsNummer);
    for (const char* name : {"ComboBox1", "ComboBox2"}) {
        EXPECT_GE(w.findChild<QComboBox*>(QString::fromLatin1(name))->findText(eintrag), 0) << name;
    }
    SchliesseSaison();
}

TEST(ErgebnisChronikReport, TwentyFourRowsAPageTheLeagueOnEveryFirstRowAndTheHomeRecordLine) {
    std::vector<TChronikZeile> zeilen;
    // Thirty rows of the same pairing, each ending 2:1, with matchdays 1 to 30. They need a second
    // page: 24 rows on the first and 6 on the second.
    for (int i = 0; i < 30; ++i) {
        TChronikZeile z;
        z.LigaName = QStringLiteral("Testliga");
        z.Saison = QStringLiteral("2001/02");
        z.HeimName = QStringLiteral("SC Nord");
        z.GastName = QStringLiteral("FC Süd");
        z.Spiel.Spieltag = static_cast<std::uint8_t>(i + 1);
        // The sixth row alone gets status 2, which the report prints as "annulliert".
        z.Spiel.Spielstatus = i == 5 ? 2 : 1;
        z.Spiel.HeimVerein = 1;
        z.Spiel.GastVerein = 2;
        z.Spiel.HeimTore = 2;
        z.Spiel.GastTore = 1;
        z.Spiel.ErzielteHeimTore = -1;
        z.Spiel.ErzielteGastTore = -1;
        zeilen.push_back(z);
    }
    // The third row becomes a match decided by a ruling: its result comes from `Wertung` and is
    // printed as " X:0*", with the asterisk that belongs to the footnote.
    zeilen[2].Spiel.Urteilsart = 4;
    zeilen[2].Spiel.Spielstatus = 0;
    zeilen[2].Spiel.Wertung[0] = 'X';
    zeilen[2].Spiel.Wertung[1] = '0';
    TChronikAusgabe a;
    a.Verein1 = QStringLiteral("SC Nord");
    a.Verein2 = QStringLiteral("FC Süd");
    // The totals are handed in ready-made: 29 matches won 2:1 give 58:29, one match fewer than the
    // rows because one is annulled.
    a.Bilanz = {29, 29, 0, 0, 58, 29};
    a.Heimbilanz = true;
    a.Fussnote = true;
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueErgebnisChronikReport(bericht, zeilen, a);
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    const QStringList erste = dok.seite(1).texte();
    const QStringList zweite = dok.seite(2).texte();
    // The season stands in every row, so counting it counts the rows of a page.
    EXPECT_EQ(erste.count(QStringLiteral("2001/02")), 24);
    EXPECT_EQ(zweite.count(QStringLiteral("2001/02")), 6);
    // Every row carries the league name, but it is printed once on each page, so the second page
    // can be read without the first.
    EXPECT_EQ(erste.count(QStringLiteral("Testliga")), 1);
    EXPECT_EQ(zweite.count(QStringLiteral("Testliga")), 1);
    EXPECT_TRUE(erste.contains(QStringLiteral("Heimbilanz SC Nord")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(zweite.contains(QStringLiteral("Seite 2")));
    EXPECT_TRUE(erste.contains(ChronikFussnote));
    EXPECT_TRUE(erste.contains(QStringLiteral(" X:0*")));
    EXPECT_TRUE(erste.contains(QStringLiteral("annulliert")));
    EXPECT_TRUE(erste.contains(QStringLiteral("58:29")));
}

}  // namespace
