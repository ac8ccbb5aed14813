// The squad view and the squad tool window driven as a user drives them, on a generated league:
// the menu command, the club choice, a sort, a removal answered in the message box, a change
// through the change mode of the new-player window, the refusals, the window service with the
// champions list as opener, and the tool window's refresh after each editor.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRadioButton>
#include <QTableWidgetItem>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <variant>
#include <map>

#include <set>

#include "KaderBesitzerAttrappe.h"
#include "SpielerTestliga.h"
#include "core/MannschaftDatei.h"
#include "core/NamenVergleich.h"
#include "core/SpielerDatei.h"
#include "core/TMannschaft.h"
#include "core/TLaenderClass.h"
#include "core/TLigaSortClass.h"
#include "core/TKaderEintrag.h"
#include "platform/MyStringGrid.h"
#include "players/Fensterregistrierung.h"
#include "players/SpielerGlobaleSucheForm.h"
#include "players/SpielerNeuForm.h"
#include "players/SpielerkaderAnzeigenForm.h"
#include "players/SpielerkaderErweiternForm.h"
#include "players/SpielerkaderReport.h"
#include "platform/Report.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/SelectDrucken1Form.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"

namespace {

using meldung::Antwort;

// Needs both the type T and the object name to match, at any depth below the window. A miss
// records a non-fatal failure and returns null, so a caller that goes on with the pointer relies
// on the control being there.
template <class T = QWidget>
T* finde(const QWidget& fenster, const char* name) {
    auto* w = fenster.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
}

// QAbstractButton::click() does nothing on a disabled button and runs the connected slots before
// it returns. When a slot opens a modal window, the call comes back after that window has closed,
// so the ModalHelfer that answers it must already exist at the click.
void klicke(const QWidget& fenster, const char* name) {
    if (auto* k = finde<QAbstractButton>(fenster, name)) k->click();
}

// Chooses the club as the user does: the list focused, the arrow key down to its name.
void waehleVerein(const QWidget& fenster, const QString& name) {
    auto* liste = finde<QComboBox>(fenster, "ComboBox1");
    liste->setFocus();
    // Each key press moves one line down, so a name above the current line is not reached. The
    // bound is enough for any start: with nothing chosen (index -1) and three clubs, the third
    // needs three presses, which is count().
    for (int i = 0; i < liste->count() && liste->currentText() != name; ++i) QTest::keyClick(liste, Qt::Key_Down);
    // A fatal assertion leaves this helper but not the calling test, which goes on with whatever
    // club is then chosen.
    ASSERT_EQ(liste->currentText(), name);
}

class SpielerkaderAnzeigenFormTest : public SpielerTestliga {
protected:
    // The base set-up runs first, then the player windows are entered in this fixture's own
    // register. GoogleTest builds a new fixture object for each test, so no registration in
    // befehle is carried from one test to the next.
    void SetUp() override {
        SpielerTestliga::SetUp();
        RegistriereSpielerFenster(befehle);
    }

    // The squad entries of the club in memory.
    int eintraege(std::uint16_t v) const {
        // Counts in the array Kader, not in the squad file. A grid for club v is therefore
        // expected to have eintraege(v) + 1 rows, the extra one being the head.
        int n = 0;
        for (const TKaderEintrag& e : Kader) n += e.VereinsNummer == v ? 1 : 0;
        return n;
    }

    BefehlsRegister befehle;
};

TEST_F(SpielerkaderAnzeigenFormTest, TheMenuCommandShowsAClubSortsAndRemovesAPlayer) {
    ASSERT_TRUE(befehle.hat(Befehl::KaderAnzeigen));
    const std::uint16_t v = verein(1);
    const int n = eintraege(v);
    // The test sorts, compares neighbouring rows and then removes row 2, so it needs a squad with
    // players left over on both sides of that step.
    ASSERT_GT(n, 2);
    MeldungsRecorder meldungen({Antwort::Ja});
    // The function given here does not run now but while the window is open, inside
    // befehle.oeffne() further down. It captures by reference, so v, n and meldungen must live
    // until that call has returned.
    ModalHelfer<TSpielerkaderAnzeigen> fenster([&](TSpielerkaderAnzeigen* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Spielerkader anzeigen"));
        EXPECT_FALSE(finde<TMyStringGrid>(*w, "StringGrid1")->isVisible()) << "no club yet";
        EXPECT_FALSE(finde<QPushButton>(*w, "LoeschenButton")->isEnabled());
        waehleVerein(*w, vereinsName(1));
        TMyStringGrid* grid = finde<TMyStringGrid>(*w, "StringGrid1");
        EXPECT_TRUE(grid->isVisible());
        EXPECT_EQ(grid->RowCount(), n + 1);
        EXPECT_EQ(w->VereinsNummer(), v);
        EXPECT_TRUE(finde<QGroupBox>(*w, "GroupBox4")->title().startsWith(QStringLiteral("Im Spielerkader befinden sich ")));
        EXPECT_EQ(finde<QGroupBox>(*w, "GroupBox3")->title(), QStringLiteral("Mannschaft Gesamtstatistik"));
        EXPECT_TRUE(finde<QGroupBox>(*w, "GroupBox5")->isVisible());

        klicke(*w, "SortNameRadio");
        EXPECT_EQ(w->Kader().Sortierung(), SpielerkaderAnzeige::Name);
        // namen starts at 0 and the grid's player rows at 1, so namen[r - 1] is row r and namen[r]
        // the row below it. Upper case on both sides keeps the letter case out of the comparison.
        QStringList namen;
        for (int r = 1; r <= n; ++r) namen << grid->Cells(1, r);
        for (int r = 1; r < n; ++r) EXPECT_LE(namen[r - 1].toUpper(), namen[r].toUpper()) << r;

        // Names and player number are read before the click, because the row is gone afterwards.
        // HoleZeile(2) and grid row 2 mean the same player: both count the players from 1.
        grid->SetRow(2);
        const QString vorname = grid->Cells(2, 2);
        const QString name = grid->Cells(1, 2);
        const std::uint16_t spieler = w->Kader().HoleZeile(2).SpielerNummer;
        const int vorher = kaderEintraegeImFile();
        klicke(*w, "LoeschenButton");
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Soll der ausgewählt Spieler ") + vorname + QStringLiteral(" ") +
                                               name + QStringLiteral("\rwirklich aus dem Spielerkader gelöscht werden ?"));
        // Before the removal there were n players and the head, n + 1 rows; now there are n - 1
        // players and the head.
        EXPECT_EQ(grid->RowCount(), n) << "one row fewer";
        EXPECT_EQ(kaderEintraegeImFile(), vorher - 1);
        // kaderBytes() collects the player's entries over all clubs, so an empty result says that
        // he stands in no squad in the file any more.
        EXPECT_TRUE(kaderBytes(spieler).empty());
        w->reject();
    });
    // The call blocks until w->reject() in the function above, and that reject is what comes back
    // as false. An empty optional would be a different answer, so the comparison is with a filled
    // one.
    EXPECT_EQ(befehle.oeffne(Befehl::KaderAnzeigen, nullptr), std::optional<bool>(false));
    // Without this count a window that never opened would pass unnoticed, since the expectations
    // inside the function would not have run.
    EXPECT_EQ(fenster.treffer(), 1);
}

// The club list of the view stands in the order a reader expects: a club beginning with an
// umlaut among its base letter, and it shows that club's squad when chosen.
TEST_F(SpielerkaderAnzeigenFormTest, TheClubListOrdersUmlautsAsTheirBaseLetters) {
    const std::uint16_t v = verein(1);
    // Only the name changes. The club keeps its number v, so its squad entries still belong to it
    // and can be counted by eintraege(v) at the end.
    for (TMannschaft& m : Mannschaften) {
        if (m.VereinsNummer == v) m.Name.setQ(QStringLiteral("Ölberg SV"));
    }
    // Saved before oeffne() and before the window is built; if the save failed, nothing after it
    // would test the new name, hence the fatal assertion.
    ASSERT_TRUE(SpeichereMannschaften());
    oeffne();
    MeldungsRecorder meldungen;
    TSpielerkaderAnzeigen w;
    w.show();
    QApplication::processEvents();
    auto* liste = finde<QComboBox>(w, "ComboBox1");
    QStringList namen;
    for (int i = 0; i < liste->count(); ++i) namen << liste->itemText(i);
    // The expected order comes from SortiereNamen() applied to a copy of the shown names, so the
    // test follows that rule and does not depend on which clubs the league contains.
    QStringList erwartet = namen;
    SortiereNamen(erwartet);
    EXPECT_EQ(namen, erwartet);
    // A comparison by character code would put the club behind every name that begins with a plain
    // letter, since Ö is U+00D6 and Z is U+005A. This check fails for such an order even if
    // SortiereNamen() itself had it.
    EXPECT_NE(namen.last(), QStringLiteral("Ölberg SV"));
    waehleVerein(w, QStringLiteral("Ölberg SV"));
    EXPECT_EQ(w.VereinsNummer(), v);
    EXPECT_EQ(finde<TMyStringGrid>(w, "StringGrid1")->RowCount(), eintraege(v) + 1);
}

TEST_F(SpielerkaderAnzeigenFormTest, APlayerWithGamesIsNotRemovedAndNoRowNoPlayer) {
    const std::uint16_t v = verein(0);
    // Every entry of the club gets a league game, so the refusal is due whichever row the window
    // has selected. The change is made in memory before the window is built and is not written to
    // the file.
    for (TKaderEintrag& e : Kader) {
        if (e.VereinsNummer == v) e.LigaZaehler.Spiele = 1;
    }
    // A yes lies ready although no question is expected: if the window did ask, the removal would
    // go through and the count of entries in the file would show it.
    MeldungsRecorder meldungen({Antwort::Ja});
    TSpielerkaderAnzeigen w;
    // The club is handed over before show(), so the window comes up with the squad already listed
    // and no choice in ComboBox1 is needed.
    w.SetzeAufruf({v, KaderOeffner::KartenVerein});
    w.show();
    QApplication::processEvents();
    const int vorher = kaderEintraegeImFile();
    klicke(w, "LoeschenButton");
    EXPECT_EQ(meldungen.letzterText(),
              QStringLiteral("Der Spieler ist in Detailangaben von Spielpaarungen\rvorhanden. Er kann erst gelöscht werden, "
                             "wenn diese\rgeändert wurden.\r\rDer Spieler wird nicht gelöscht !"));
    EXPECT_EQ(kaderEintraegeImFile(), vorher);
}

TEST_F(SpielerkaderAnzeigenFormTest, ChangeOpensTheChangeModeAndReselectsTheRow) {
    MeldungsRecorder meldungen;
    TSpielerkaderAnzeigen w;
    w.SetzeAufruf({verein(0), KaderOeffner::KartenVerein});
    w.show();
    QApplication::processEvents();
    TMyStringGrid* grid = finde<TMyStringGrid>(w, "StringGrid1");
    grid->SetRow(3);
    // The number is kept because the row is looked up again only through the view, whereas the
    // saved record has to be found by player number.
    const std::uint16_t spieler = w.Kader().HoleZeile(3).SpielerNummer;
    ModalHelfer<TSpielerNeu> aendern([&](TSpielerNeu* d) {
        // Mode 2 is the change of an existing player; the tool window's test below meets mode 1
        // for a new one.
        EXPECT_EQ(d->Modus(), 2);
        EXPECT_EQ(finde<QLineEdit>(*d, "Edit1")->text(), w.Kader().HoleZeile(3).Spieler.Nachname.q());
        auto* vorname = finde<QLineEdit>(*d, "Edit2");
        vorname->setFocus();
        // Without the clear the typed letters would be added to the stored first name and the
        // saved field would not equal "Geaendert".
        vorname->clear();
        QTest::keyClicks(vorname, QStringLiteral("Geaendert"));
        klicke(*d, "SpeichernButton");
    });
    klicke(w, "AendernButton");
    ASSERT_EQ(aendern.treffer(), 1);
    EXPECT_EQ(w.AusgewaehlteZeile(), 3);
    // The first name is read from byte 32 of the player's record in the file, which shows that the
    // change was saved and not merely displayed.
    EXPECT_EQ(pstrAn(spielerBytes(spieler), 32), QByteArray("Geaendert"));
    bool gezeigt = false;
    // All rows are searched, as the test does not rely on where the sort puts the player; |= keeps
    // a hit from an earlier row.
    for (int r = 1; r < grid->RowCount(); ++r) gezeigt |= grid->Cells(2, r) == QStringLiteral("Geaendert");
    EXPECT_TRUE(gezeigt) << "the view is rebuilt";
}

TEST_F(SpielerkaderAnzeigenFormTest, TheChampionsListShowsItsClubLockedAndReadOnly) {
    ASSERT_TRUE(befehle.hatSpielerkader());
    MeldungsRecorder meldungen;
    ModalHelfer<TSpielerkaderAnzeigen> fenster([&](TSpielerkaderAnzeigen* w) {
        EXPECT_EQ(w->VereinsNummer(), verein(2));
        EXPECT_EQ(finde<QComboBox>(*w, "ComboBox1")->currentText(), vereinsName(2));
        EXPECT_FALSE(finde<QComboBox>(*w, "ComboBox1")->isEnabled());
        EXPECT_TRUE(finde<TMyStringGrid>(*w, "StringGrid1")->isVisible());
        // The three buttons that would alter the squad are locked for this opener, while printing
        // below stays open. The streamed name tells which button failed.
        for (const char* k : {"AendernButton", "LoeschenButton", "NeuerSpielerButton"}) {
            EXPECT_FALSE(finde<QPushButton>(*w, k)->isEnabled()) << k;
        }
        EXPECT_TRUE(finde<QPushButton>(*w, "DruckenButton")->isEnabled());
        w->reject();
    });
    // The opener is part of the call: the same window given KartenVerein in other tests lets the
    // squad be changed, with LandesChampion it does not.
    EXPECT_TRUE(befehle.oeffneSpielerkader(nullptr, {verein(2), KaderOeffner::LandesChampion}));
    EXPECT_EQ(fenster.treffer(), 1);
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

TEST_F(SpielerkaderAnzeigenFormTest, TheToolWindowRefreshesItsOwnerAfterEveryEditor) {
    MeldungsRecorder meldungen;
    // Declared before the tool window, which holds its address, so that it is destroyed after the
    // window.
    KaderBesitzerAttrappe besitzer;
    TSpielerkaderErweitern w(&besitzer);
    w.SetzeVereinsNummer(verein(2));
    w.show();
    QApplication::processEvents();
    // The editors whose windows are not registered stay disabled; the database editor is the
    // tool window's own.
    EXPECT_TRUE(finde<QToolButton>(w, "SpielerDatenbankButton")->isEnabled());
    const std::pair<const char*, Befehl> editoren[] = {{"SpielerSaisonButton", Befehl::KaderLetzteSaison},
                                                       {"AndereLigaButton", Befehl::KaderAndereLiga},
                                                       {"SpielerTransferButton", Befehl::Spielertransfer}};
    for (const auto& [k, befehl] : editoren) {
        // The state is compared with Befehlsregister(), not with the fixture's befehle. A button
        // must be enabled exactly when its command is registered there, so the check holds for
        // either case.
        EXPECT_EQ(finde<QToolButton>(w, k)->isEnabled(), Befehlsregister().hat(befehl)) << k;
    }
    EXPECT_TRUE(finde<QToolButton>(w, "NeuerSpielerButton")->isEnabled());
    {
        // The block ends this helper's life before the next one for the same window type is set
        // up; otherwise the cancelling function could meet the later opening too.
        ModalHelfer<TSpielerNeu> abbruch([](TSpielerNeu* d) { d->reject(); });
        klicke(w, "NeuerSpielerButton");
        EXPECT_EQ(abbruch.treffer(), 1);
    }
    EXPECT_EQ(besitzer.aufrufe, 1) << "also after a cancel";
    EXPECT_FALSE(w.KaderGeaendert());
    {
        // The window is saved and then left by reject(). KaderGeaendert() must be true all the
        // same, so the answer depends on the save and not on how the window was closed.
        ModalHelfer<TSpielerNeu> neu([](TSpielerNeu* d) {
            EXPECT_EQ(d->Modus(), 1);
            auto* name = finde<QLineEdit>(*d, "Edit1");
            name->setFocus();
            QTest::keyClicks(name, QStringLiteral("Zeller"));
            klicke(*d, "SpeichernButton");
            d->reject();
        });
        klicke(w, "NeuerSpielerButton");
        EXPECT_EQ(neu.treffer(), 1);
    }
    EXPECT_EQ(besitzer.aufrufe, 2);
    EXPECT_TRUE(w.KaderGeaendert());
    // Player records are 256 bytes long and numbered from 1 without a file head, and the new one
    // is at the end. Its number is thus the number of records: 10240 bytes would give player 40.
    const int neuer = static_cast<int>(leseDateiBytes(spielerDatei()).size() / 256);
    ASSERT_EQ(kaderBytes(static_cast<std::uint16_t>(neuer)).size(), 1u);
    // Bytes 2 and 3 of a squad entry hold the club number.
    EXPECT_EQ(u16an(kaderBytes(static_cast<std::uint16_t>(neuer))[0], 2), verein(2)) << "the club preset";
    // The last button opens the global player search with the club.
    ASSERT_TRUE(finde<QToolButton>(w, "SpielerSucheButton")->isEnabled());
    {
        ModalHelfer<TSpielerGlobaleSuche> suche([&](TSpielerGlobaleSuche* d) {
            EXPECT_EQ(d->VereinsNummer(), verein(2));
            d->reject();
        });
        klicke(w, "SpielerSucheButton");
        EXPECT_EQ(suche.treffer(), 1);
    }
    // The search was closed without taking a player, and the owner is still told: one call for
    // each of the three windows opened.
    EXPECT_EQ(besitzer.aufrufe, 3);
}

TEST_F(SpielerkaderAnzeigenFormTest, TheToolWindowServiceAnswersWhetherTheSquadChanged) {
    ASSERT_TRUE(befehle.hatSpielerkaderErweitern());
    ModalHelfer<TSpielerkaderErweitern> fenster([](TSpielerkaderErweitern* w) {
        // This helper lives inside the outer one's function because the new-player window opens
        // from within the tool window. It must be closed first, or the click would not return and
        // w->reject() would not be reached.
        ModalHelfer<TSpielerNeu> abbruch([](TSpielerNeu* d) { d->reject(); });
        klicke(*w, "NeuerSpielerButton");
        w->reject();
    });
    const std::optional<SpielerkaderErweiternAntwort> antwort =
        befehle.oeffneSpielerkaderErweitern(nullptr, VereinsAufruf{verein(1)});
    // An empty optional would mean that no window gave an answer; the value inside is read only
    // after this check. It is false here because the new-player window was cancelled.
    ASSERT_TRUE(antwort.has_value());
    EXPECT_FALSE(antwort->KaderGeaendert);
    EXPECT_EQ(fenster.treffer(), 1);
}

// Two clubs' squads made one in memory: 32 rows, more than a page holds; three leaving players.
TEST_F(SpielerkaderAnzeigenFormTest, PrintoutAndExportOfALongSquad) {
    const std::uint16_t v = verein(1);
    int gesetzt = 0;
    for (TKaderEintrag& e : Kader) {
        // The move comes before the status, so an entry taken over from the other club can be
        // among the three that leave. gesetzt runs over "TGV" as 0, 1, 2; the limit of 3 keeps the
        // string's end character out of KaderStatus.
        if (e.VereinsNummer == verein(2)) e.VereinsNummer = v;
        if (e.VereinsNummer == v && gesetzt < 3) e.KaderStatus = "TGV"[gesetzt++];
    }
    int belegt = 0;
    // Kader is used from index 1, and a blank or zero status marks the first free entry. The limit
    // is tested first, so the index does not go beyond MaxKaderEintraege.
    while (belegt < static_cast<int>(MaxKaderEintraege) && Kader[belegt + 1].KaderStatus != ' ' &&
           Kader[belegt + 1].KaderStatus != '\0') {
        ++belegt;
    }
    // The moved entries still lie where their old club's entries were, so the used range is put in
    // club order again before the window reads it.
    SortiereKaderNachVerein(1, belegt);
    MeldungsRecorder meldungen;
    TSpielerkaderAnzeigen w;
    w.SetzeAufruf({v, KaderOeffner::KartenVerein});
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.Kader().Zeilenanzahl(), 32);

    report::Report bericht(QPageLayout::Landscape, report::Einheit::Pixel96);
    BaueSpielerkaderReport(bericht, w.Kader(), QStringLiteral("Testliga Saison 2001/02"), vereinsName(1));
    const report::ReportDokument dok = bericht.erstelle();
    // At 28 rows a page the 32 players fill one page and put four on the second.
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    for (int seite = 1; seite <= 2; ++seite) {
        const report::ReportSeite& s = dok.seite(seite);
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Testliga Saison 2001/02"))) << seite;
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Spielerkader: ") + vereinsName(1))) << seite;
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Gelbe   Gelb-Rot   Rot"))) << seite;
        EXPECT_TRUE(s.enthaelt(QStringLiteral("Seite ") + QString::number(seite))) << seite;
    }
    // Every column head in the heads' font: none made smaller to keep over a column too narrow.
    std::map<QString, double> koepfe{{QStringLiteral("R.Nr. Name"), 0}, {QStringLiteral("Nat."), 0},
                                     {QStringLiteral("Geb.Datum"), 0},  {QStringLiteral("Im Verein seit"), 0},
                                     {QStringLiteral("Position"), 0},   {QStringLiteral("Spiele"), 0},
                                     {QStringLiteral("Tore"), 0},       {QStringLiteral("Eg-Tore"), 0}};
    for (const report::Eintrag& e : dok.seite(1).eintraege) {
        const auto* t = std::get_if<report::TextEintrag>(&e);
        // The count() test keeps operator[] from adding every other text of the page to the map,
        // which would then be checked as a head.
        if (t && koepfe.count(t->text)) koepfe[t->text] = t->schrift.pointSizeF();
    }
    for (const auto& [kopf, punkte] : koepfe) EXPECT_EQ(punkte, 10) << kopf.toStdString();
    QStringList alle = dok.seite(1).texte();
    alle += dok.seite(2).texte();
    for (const char* wort : {"Transfer", "Ausgeliehen", "Vertrag aufgelöst"}) {
        // Each status was set for one player, so each wording must appear once over both pages
        // together. fromUtf8 is needed for the umlaut in the last of them.
        EXPECT_EQ(alle.count(QString::fromUtf8(wort)), 1) << wort;
    }
    const TKaderZeile erste = w.Kader().HoleZeile(1);
    // The printed name is cut at 42 characters, so the expected one is cut the same way; a short
    // name is unchanged by left(42).
    EXPECT_TRUE(alle.contains((SpielerkaderAnzeige::AnzeigeName(erste) + QStringLiteral(", ") + erste.Spieler.Vorname.q()).left(42)));

    AusgabeDialogAttrappe dialoge;
    const QString datei = tmp.filePath(QStringLiteral("kader.txt"));
    dialoge.dateiNamen = {datei};
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Spielerkader ausgeben"));
        EXPECT_EQ(d->Seitenanzahl, 2) << "32 rows at 28 a page";
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    klicke(w, "DruckenButton");
    ASSERT_EQ(ausgabe.treffer(), 1);
    EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + datei + QStringLiteral(")."));
    const QList<QByteArray> zeilen = leseDateiBytes(datei).split('\n');
    // The text ends with a line break, so split() yields one empty piece at the end, which is
    // taken off. What remains is 39 lines: 7 besides the players and one for each of the 32.
    EXPECT_EQ(zeilen.size() - 1, 7 + 32);
    EXPECT_TRUE(zeilen[1].startsWith("Spielerkader: "));
    w.reject();
}

// An entry whose player record is missing keeps its own row; no window opens for it.
TEST_F(SpielerkaderAnzeigenFormTest, AnEntryWithoutPlayerRecordCannotBeChangedOrOpened) {
    const std::uint16_t v = verein(0);
    for (TKaderEintrag& e : Kader) {
        if (e.VereinsNummer == v) {
            // No player record has this number in the test league. The loop stops after one entry,
            // so the rest of the squad stays normal.
            e.SpielerNummer = 999;
            e.Trikotnummer = 0;
            break;
        }
    }
    MeldungsRecorder meldungen({Antwort::Ja});
    TSpielerkaderAnzeigen w;
    w.SetzeAufruf({v, KaderOeffner::KartenVerein});
    w.show();
    QApplication::processEvents();
    TMyStringGrid* grid = finde<TMyStringGrid>(w, "StringGrid1");
    int zeile = 0;
    for (int r = 1; r < grid->RowCount(); ++r) {
        // The row is found by its replacement text because its place depends on the sort. zeile
        // stays 0 if there is none, and 0 is the head row, so the assertion below rejects it.
        if (grid->Cells(1, r) == QStringLiteral("(Spieler nicht in der Datenbank)")) zeile = r;
    }
    ASSERT_GT(zeile, 0);
    EXPECT_EQ(grid->RowCount(), eintraege(v) + 1) << "every entry has its row";
    grid->SetRow(zeile);
    // Set up though no window is expected: should one open, it is closed at once instead of
    // blocking the test, and treffer() reports it.
    ModalHelfer<TSpielerNeu> aendern([](TSpielerNeu* d) { d->reject(); });
    const int vorher = kaderEintraegeImFile();
    for (const char* knopf : {"AendernButton", "LoeschenButton"}) {
        klicke(w, knopf);
        EXPECT_EQ(meldungen.letzterText(), QStringLiteral("Bitte wählen Sie einen Spieler aus.")) << knopf;
    }
    EXPECT_EQ(aendern.treffer(), 0);
    EXPECT_EQ(kaderEintraegeImFile(), vorher);
}

}  // namespace

// Each row's flag cell names the nation of that row's player, the last row included.
TEST_F(SpielerkaderAnzeigenFormTest, EachFlagHintNamesItsOwnRowsNation) {
    // Laender is a global, filled here for the country names and emptied again at the end so that
    // later tests find it as before.
    Laender = std::make_unique<TLaender>();
    TSpielerkaderAnzeigen w;
    w.SetzeAufruf({verein(0), KaderOeffner::KartenVerein});
    w.show();
    QApplication::processEvents();
    auto* grid = w.findChild<TMyStringGrid*>();
    ASSERT_NE(grid, nullptr);
    const SpielerkaderAnzeige& k = w.Kader();
    ASSERT_GE(k.Zeilenanzahl(), 2);
    std::set<QString> namen;
    for (int r = 1; r <= k.Zeilenanzahl(); ++r) {
        // item() counts cells without the fixed head rows and columns, while r and column 3 count
        // them in. With one fixed row, player row 1 is item row 0.
        const QTableWidgetItem* flagge = grid->item(r - grid->FixedRows(), 3 - grid->FixedCols());
        ASSERT_NE(flagge, nullptr) << r;
        // The expected name is worked out from the player's own code in row r, with blanks around
        // the code removed before the lookup.
        const QString land = Laender->NameVonKuerzel(k.HoleZeile(r).Spieler.Nationalitaet1.q().trimmed());
        EXPECT_EQ(flagge->toolTip(), land) << r;
        namen.insert(land);
    }
    EXPECT_GE(namen.size(), 2u) << "the squad mixes nations, so a hint one row off shows";
    w.close();
    Laender.reset();
}
