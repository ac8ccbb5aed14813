// The editor's small windows on a generated league, through their real widgets: the goal and
// caution dialog, the player pick window, the substitution and coach dialogs, the remarks
// dialog and the line-up copy; boxes answered by the recorder, neighbour windows by stand-ins.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTest>
#include <algorithm>
#include <functional>

#include "core/Datenverfuegbarkeit.h"
#include "core/PersonenLookups.h"
#include "core/RelegationsDatei.h"
#include "core/TLigaControl.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/VereinsLookups.h"
#include "matchdetails/AufstellungUebernahme.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/Ereignisarten.h"
#include "matchdetails/SpielerDialogTeile.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungAufstellungUebernehmenForm.h"
#include "matchdetails/SpielpaarungAuswechslungForm.h"
#include "matchdetails/SpielpaarungBemerkungForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "matchdetails/SpielpaarungTrainerForm.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLiga.h"

namespace {

// Looks a child widget up by its object name, at any depth below w. The check is EXPECT rather
// than ASSERT because ASSERT can only be used in functions returning void; a wrong name is
// therefore reported and null comes back, which callers then dereference without a further test.
template <class T = QWidget>
T* kind(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Clicks a push button as the user would. The enabled check comes first because a click on a
// disabled button has no effect, and the test would then fail later at a less telling place. A
// failed ASSERT leaves only this helper; the calling test goes on with its next line.
void klicke(const QWidget& w, const char* name) {
    auto* k = kind<QPushButton>(w, name);
    ASSERT_TRUE(k->isEnabled()) << name;
    QTest::mouseClick(k, Qt::LeftButton);
}

// Blank entries are kept, so a position in the returned list equals the index in the box.
QStringList eintraege(const QComboBox* c) {
    QStringList z;
    for (int i = 0; i < c->count(); ++i) z << c->itemText(i);
    return z;
}

// The row of the list whose line contains the player's surname.
int zeileVon(const QListWidget* l, std::uint16_t spieler) {
    // The number is first turned into a name through the global season table, because the list's
    // lines are compared by text. A number not found there gives -1, the same result as a player
    // who has no row.
    const TSpieler* s = nullptr;
    for (const TSpieler& x : SaisonSpieler) {
        if (x.SpielerNummer == spieler) s = &x;
    }
    if (s == nullptr) return -1;
    // The text searched for is "surname, first name". It is matched with contains, since a line
    // can carry more than the name, for example the ending " (Ausgeliehen)". If several lines
    // match, the first one counts.
    const QString name = s->Nachname.q() + QStringLiteral(", ") + s->Vorname.q();
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->text().contains(name)) return i;
    }
    return -1;
}

// Gives each test a freshly generated league with its season open and one played match loaded into
// p. The dialogs are built on this same p, so a test can prepare a case by changing p before
// show() and can read there what a dialog stored. The season tables are global and belong to the
// open season.
class DetailDialoge : public ::testing::Test {
protected:
    // The order matters: the league's files must exist before the season can be opened, and the
    // match can be loaded only from an open season. The fixed seed matters too, as some tests need
    // a home substitution in the chosen match.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        PruefeDatenVerfuegbarkeit();
        // Searching from the back gives the last played match in the list. The iterator is
        // dereferenced without a check against the end, so the generated league must contain at
        // least one played match.
        spiel = *std::find_if(liga.spiele.rbegin(), liga.spiele.rend(), [](const TestLiga::Spiel& s) { return s.gespielt; });
        // Matchday and match number have to be in p before LadeSpiel, which gets nothing but p to
        // tell it which match to read.
        p.SetzeSpieltag(static_cast<std::uint16_t>(spiel.spieltag));
        p.SetzeSpielNummer(spiel.spielnummer);
        LadeSpiel(p);
        // Side 1 is the home team and side 2 the away team; the dialog tests that use p's line-up
        // work on side 1.
        BereiteSeiteVor(p, 1);
    }
    // GoogleTest calls TearDown before the fixture's members are destroyed, so the season is
    // closed while the temporary directory still exists.
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Spiel spiel{};
    TDetailpuffer p;
};

// The entries are compared with the table the kinds of goal come from, in order, once for a league
// match and once for a relegation match.
TEST_F(DetailDialoge, TorartenJeModusInListenfolge) {
    for (const std::uint8_t modus : {SpielmodusLiga, SpielmodusRelegation}) {
        p.Spielmodus = modus;
        TSpielpaarungTorschVerw d(p);
        // The window title is more than decoration: the same class serves as goal dialog under
        // "Torschütze " and as caution dialog under "Verwarnung ". It has to be set before show().
        d.setWindowTitle(QStringLiteral("Torschütze ") + p.Vereinsnamen[1]);
        d.VereinsNummer = p.Vereinsnummern[1];
        d.SpielDatum = p.Spieldatum;
        // 99 lies beyond both lists of 15 and 16 entries. The dialog must cope with such a number
        // and is expected to settle on "Eigentor".
        d.Art = 99;
        d.show();
        const QComboBox* art = kind<QComboBox>(d, "ComboBox1");
        // Copies the texts into a QStringList so that they can be compared with the result of
        // eintraege in one step.
        const QStringList erwartet = [&] {
            QStringList l;
            for (const QString& t : AuswahlTexte(TorartTabelle(modus == SpielmodusRelegation))) l << t;
            return l;
        }();
        EXPECT_EQ(eintraege(art), erwartet);
        // The literal counts guard the table itself: the comparison above would still hold if an
        // entry disappeared from the table and so from the box as well.
        EXPECT_EQ(art->count(), modus == SpielmodusLiga ? 15 : 16);
        EXPECT_EQ(art->currentText(), "Eigentor");
        EXPECT_TRUE(kind<QGroupBox>(d, "ErgebnisGroupBox")->isVisible());
        EXPECT_EQ(kind<QGroupBox>(d, "ArtGroupBox")->title(), "Art des Tores");
        // Deleting is possible only for an existing entry, which a caller announces with Modus
        // "Ändern"; Modus is left unset here.
        EXPECT_FALSE(kind<QPushButton>(d, "LoeschenButton")->isEnabled());
        EXPECT_EQ(kind<QPushButton>(d, "NeuerSpielerButton")->isEnabled(), false);
        // The line-up and the players who came on, then the unknown scorer, who is the choice.
        const QListWidget* liste = kind<QListWidget>(d, "ListBox1");
        // A substitution place is in use when Ausgewechselt is not 0. With three places in use the
        // list has 11 + 3 + 1 = 15 lines, and the unknown scorer stands in row 14.
        int wechsel = 0;
        for (const TDetailWechselPlatz& w : p.Wechsel[1].Platz) wechsel += w.Ausgewechselt != 0 ? 1 : 0;
        EXPECT_EQ(liste->count(), 11 + wechsel + 1);
        EXPECT_EQ(liste->item(liste->count() - 1)->text(), "     Unbekannter Torschütze");
        EXPECT_EQ(liste->currentRow(), liste->count() - 1);
        EXPECT_EQ(kind<QLabel>(d, "SpielerLabel")->text(), "Unbekannter Torschütze");
        // -1 is the dialog's number for the unknown scorer. It differs from 0, which in the
        // caution dialog means that nobody has been chosen.
        EXPECT_EQ(d.SpielerNummer, -1);
    }
}

// Takes one goal through a refused and an accepted OK, then cancels a second dialog to show that
// its input does not reach the result fields.
TEST_F(DetailDialoge, TorOkPruefungenUndAbbruch) {
    MeldungsRecorder recorder;
    TSpielpaarungTorschVerw d(p);
    d.setWindowTitle(QStringLiteral("Torschütze ") + p.Vereinsnamen[1]);
    d.VereinsNummer = p.Vereinsnummern[1];
    d.SpielDatum = p.Spieldatum;
    d.show();
    auto* liste = kind<QListWidget>(d, "ListBox1");
    const std::uint16_t schuetze = p.Aufstellung[1].Spieler[5];
    const int zeile = zeileVon(liste, schuetze);
    // Must stop the test here: for row -1 the list has no item, and the click below would work on
    // a null pointer.
    ASSERT_GE(zeile, 0);
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list widget itself.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(zeile)).center());
    EXPECT_EQ(d.SpielerNummer, schuetze);
    auto* minute = kind<QLineEdit>(d, "Edit1");
    // Typed key by key to test the input filter: the letter is dropped and "121" remains, one
    // minute above the limit of 120.
    QTest::keyClicks(minute, QStringLiteral("1a21"));
    EXPECT_EQ(minute->text(), "121");
    klicke(d, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Die Minuten-Angabe darf maximal 120 Minuten sein.");
    EXPECT_TRUE(d.isVisible());
    // A refused OK must leave Ergebnis empty, since callers tell by it whether the values may be
    // used.
    EXPECT_TRUE(d.Ergebnis.isEmpty());
    // 120 is the highest minute accepted here, so together with 121 both sides of the limit are
    // covered.
    minute->setText(QStringLiteral("120"));
    auto* art = kind<QComboBox>(d, "ComboBox1");
    art->setCurrentIndex(art->findText(QStringLiteral("Kopfball")));
    klicke(d, "OkButton");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.Ergebnis, "OK");
    EXPECT_EQ(d.Minute, 120);
    EXPECT_EQ(d.Art, 6);
    EXPECT_EQ(d.Eingabe().SpielerNummer, schuetze);

    TSpielpaarungTorschVerw abbruch(p);
    abbruch.setWindowTitle(QStringLiteral("Torschütze ") + p.Vereinsnamen[1]);
    abbruch.VereinsNummer = p.Vereinsnummern[1];
    // An event with the unknown scorer is loaded as for editing. It must select the last line of
    // the list, where that scorer always stands, and bring its minute 33 into the edit field.
    TDetailEreignis unbekannt;
    unbekannt.SpielerNummer = UnbekannterTorschuetze;
    unbekannt.Minute = 33;
    abbruch.SetzeEreignis(unbekannt);
    abbruch.show();
    EXPECT_EQ(kind<QLineEdit>(abbruch, "Edit1")->text(), "33");
    const QListWidget* l = kind<QListWidget>(abbruch, "ListBox1");
    EXPECT_EQ(l->currentRow(), l->count() - 1);
    klicke(abbruch, "AbbruchButton");
    EXPECT_TRUE(abbruch.Ergebnis.isEmpty());
    // The field shows 33, yet Minute is 0 after cancelling: the edit field's content is not handed
    // over without OK.
    EXPECT_EQ(abbruch.Minute, 0);
}

// Runs the caution dialog three times: a second yellow card that is asked about, a change to a
// time penalty, and a deletion.
TEST_F(DetailDialoge, VerwarnungZweiteGelbeUndZeitstrafe) {
    const std::uint16_t spieler = p.Aufstellung[1].Spieler[3];
    // z is a reference, so the yellow card is entered in the match itself. It stands in the
    // table's last row, which the dialog's search for an earlier card therefore has to include.
    TDetailEreignis& z = p.Verwarnungszeilen[MaxVerwarnungszeilen];
    z.Art = 'V';
    z.SpielerNummer = spieler;
    z.VereinsNummer = p.Vereinsnummern[1];
    z.TorOderKartenart = KartenartGelb;

    // The recorder gives these answers in order: the first question gets No, the second Yes.
    MeldungsRecorder recorder({meldung::Antwort::Nein, meldung::Antwort::Ja});
    TSpielpaarungTorschVerw d(p);
    d.setWindowTitle(QStringLiteral("Verwarnung ") + p.Vereinsnamen[1]);
    d.VereinsNummer = p.Vereinsnummern[1];
    d.SpielDatum = p.Spieldatum;
    d.SpielerNummer = spieler;
    // This number only feeds the label about cards already collected. The question at OK comes
    // from the yellow card entered in this match above.
    d.AnzahlGelbeKarten = 2;
    d.show();
    EXPECT_FALSE(kind<QGroupBox>(d, "ErgebnisGroupBox")->isVisible());
    EXPECT_EQ(kind<QGroupBox>(d, "ArtGroupBox")->title(), "Art der Verwarnung");
    EXPECT_EQ(kind<QLabel>(d, "GelbeKartenLabel")->text(), "Hat bereits 2 Gelbe Karten!");
    EXPECT_EQ(kind<QLabel>(d, "SpielerCaptionLabel")->text(), "Spielername :");
    EXPECT_TRUE(kind<QLabel>(d, "SpielerLabel")->text().contains(SpielerImSpiel(p, spieler)->Nachname.q()));
    EXPECT_EQ(kind<QComboBox>(d, "ComboBox1")->currentText(), "Gelbe Karte");
    EXPECT_EQ(eintraege(kind<QComboBox>(d, "ComboBox1")),
              (QStringList{"", "Gelbe Karte", "Gelb-Rote Karte", "Rote Karte", "Zeitstrafe"}));
    klicke(d, "OkButton");
    // ASSERT, because the text of the last box is meaningful only if exactly one box has appeared.
    ASSERT_EQ(recorder.anzahl(), 1u);
    EXPECT_TRUE(recorder.letzterText().endsWith(
        " hat bereits eine Gelbe Karte in dieser Spielpaarung erhalten.\rSoll diese zusätliche Gelbe Karte übernommen werden ?"));
    // No keeps the dialog open with its input, so the same OK can be clicked again; this time the
    // recorder answers Yes and the second yellow card is taken over.
    EXPECT_TRUE(d.isVisible());
    klicke(d, "OkButton");
    EXPECT_EQ(d.Ergebnis, "OK");
    EXPECT_EQ(d.Art, KartenartGelb);

    TSpielpaarungTorschVerw aendern(p);
    aendern.setWindowTitle(QStringLiteral("Verwarnung ") + p.Vereinsnamen[1]);
    aendern.VereinsNummer = p.Vereinsnummern[1];
    // A copy this time, so the stored row in p stays a yellow card while the dialog works on a
    // time penalty.
    TDetailEreignis zeitstrafe = z;
    // 4 is the position of "Zeitstrafe" in the box, with the blank entry counted as 0.
    zeitstrafe.TorOderKartenart = 4;
    // An event without a minute comes back from OK with Minute 0, not with the special value put
    // in here.
    zeitstrafe.Minute = KeineMinute;
    aendern.SetzeEreignis(zeitstrafe);
    aendern.Modus = QStringLiteral("Ändern");
    aendern.show();
    EXPECT_EQ(kind<QComboBox>(aendern, "ComboBox1")->currentText(), "Zeitstrafe");
    EXPECT_TRUE(kind<QPushButton>(aendern, "LoeschenButton")->isEnabled());
    klicke(aendern, "OkButton");
    EXPECT_EQ(aendern.Art, 4);
    EXPECT_EQ(aendern.Minute, 0);
    EXPECT_EQ(recorder.anzahl(), 2u);  // a change asks nothing

    // Deleting answers with its own Ergebnis and sets SpielerNummer back to 0, so the caller sees
    // at once that no player belongs to the result.
    TSpielpaarungTorschVerw loeschen(p);
    loeschen.setWindowTitle(QStringLiteral("Verwarnung ") + p.Vereinsnamen[1]);
    loeschen.SpielerNummer = spieler;
    loeschen.Modus = QStringLiteral("Ändern");
    loeschen.show();
    klicke(loeschen, "LoeschenButton");
    EXPECT_EQ(loeschen.Ergebnis, "Löschen");
    EXPECT_EQ(loeschen.SpielerNummer, 0);
}

// Follows the pick window through its ways of ending: OK, cancel and close, plus the start of a
// drag, which leaves it open.
TEST_F(DetailDialoge, AuswahlfensterListeStatusUndZiehen) {
    // Three boxes appear but only two answers are listed: the plain notice about a missing choice
    // uses none of them, so No and Yes are left for the two questions about the loan.
    MeldungsRecorder recorder({meldung::Antwort::Nein, meldung::Antwort::Ja});
    TSpielpaarungAufstellung w(p);
    // Counts how often the window reports that it was hidden. A refused OK must not add to it,
    // while OK, cancel and close add one each, giving 1, 2 and 3.
    QSignalSpy verborgen(&w, &TSpielpaarungAufstellung::Verborgen);
    w.setWindowTitle(QStringLiteral("Spielerkader ") + p.Vereinsnamen[1]);
    w.VereinsNummer = p.Vereinsnummern[1];
    w.SpielDatum = p.Spieldatum;
    w.show();
    auto* liste = kind<QListWidget>(w, "ListBox1");
    // The line-up's players are not offered.
    EXPECT_EQ(liste->count(), static_cast<int>(liga.spielerDesVereins.at(p.Vereinsnummern[1]).size()) - 11);
    for (const std::uint16_t s : p.Aufstellung[1].Spieler) EXPECT_EQ(zeileVon(liste, s), -1);
    EXPECT_EQ(kind<QLabel>(w, "Label1")->text(), "Spieler kann mit Drag&Drop in die Aufstellung gezogen werden.");

    klicke(w, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Bitte einen Spieler auswählen.");
    EXPECT_TRUE(w.isVisible());

    // A player on loan is asked about; No keeps the window and the values.
    liste->setCurrentRow(0);
    // Selecting a row fills SpielerNummer at once, without OK. The number is kept because the row
    // may change when the list is built again.
    const std::uint16_t erster = w.SpielerNummer;
    for (TKaderEintrag& k : Kader) {
        // Both player and club are compared, so that only the squad entry for this club gets the
        // loan status.
        if (k.SpielerNummer == erster && k.VereinsNummer == p.Vereinsnummern[1]) k.KaderStatus = 'G';
    }
    // The status was changed behind the window's back in the global squad table; the list has to
    // be rebuilt before its line and StatusText can show it.
    w.AktualisiereListe();
    liste->setCurrentRow(zeileVon(liste, erster));
    EXPECT_EQ(w.StatusText, "Ausgeliehen !");
    EXPECT_TRUE(liste->currentItem()->text().endsWith(" (Ausgeliehen)"));
    klicke(w, "OkButton");
    EXPECT_EQ(recorder.letzterText(),
              "Der ausgewählte Spieler hat den Status: Ausgeliehen !\rSoll er trotzdem in die Aufstellung übernommen werden?");
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.Ergebnis, "OK");
    EXPECT_EQ(verborgen.count(), 0);
    klicke(w, "OkButton");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Ergebnis, "OK");
    EXPECT_EQ(w.Auswahl().SpielerNummer, erster);
    EXPECT_EQ(verborgen.count(), 1);

    // Pressing in the list: "DragDrop" and the player of the line.
    w.show();
    const QRect r = liste->visualItemRect(liste->item(1));
    // Only the press is sent, with no movement, so Ergebnis is checked without a real drag
    // starting. The release afterwards ends the press for the steps that follow.
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(w.Ergebnis, "DragDrop");
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, r.center());
    // The caller owns the data object, hence the unique_ptr. The number must survive the way into
    // the drag data and back.
    std::unique_ptr<QMimeData> daten(SpielerMimeDaten(4711));
    EXPECT_EQ(SpielerAusMimeDaten(daten.get()), std::optional<std::uint16_t>(4711));
    // Plain text with the same digits must not count as a player, otherwise any text dragged in
    // from elsewhere could change the line-up.
    QMimeData fremd;
    fremd.setText(QStringLiteral("4711"));
    EXPECT_FALSE(SpielerAusMimeDaten(&fremd));

    klicke(w, "AbbruchButton");
    EXPECT_EQ(w.Ergebnis, "Abbruch");
    EXPECT_EQ(verborgen.count(), 2);
    w.show();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(verborgen.count(), 3);
}

TEST_F(DetailDialoge, AuswahlfensterOhneSpielerUndNeuerSpieler) {
    // Only the line-up's players: nothing left to pick.
    ClearSaisonSpieler();
    // The eleven are written back after the table was cleared. Their records therefore have to
    // come from the match buffer p, where SpielerImSpiel finds them.
    for (int k = 1; k <= 11; ++k) {
        SaisonSpieler[static_cast<std::size_t>(k)] = *SpielerImSpiel(p, p.Aufstellung[1].Spieler[static_cast<std::size_t>(k)]);
    }
    TSpielpaarungAufstellung w(p);
    w.VereinsNummer = p.Vereinsnummern[1];
    w.show();
    EXPECT_EQ(kind<QListWidget>(w, "ListBox1")->count(), 0);
    EXPECT_FALSE(kind<QPushButton>(w, "OkButton")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "LoeschenButton")->isEnabled());
    EXPECT_FALSE(kind<QWidget>(w, "RadioGroupSort1")->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, "NeuerSpielerButton")->isEnabled());
    // The window decides on show() which buttons are usable. It is hidden here so that the next
    // show() takes notice of the service registered below.
    w.hide();

    DienstAttrappe<VereinsAufruf, SpielerkaderErweiternAntwort> kader(Befehlsregister().SpielerkaderErweitern,
                                                                     SpielerkaderErweiternAntwort{true});
    w.show();
    klicke(w, "NeuerSpielerButton");
    // ASSERT, because the next two lines read entry 0.
    ASSERT_EQ(kader.aufrufe.size(), 1u);
    EXPECT_EQ(kader.aufrufe[0].VereinsNummer, p.Vereinsnummern[1]);
    EXPECT_EQ(kader.besitzer[0], &w);
    // Tells the window's caller that squad data it holds itself is out of date.
    EXPECT_TRUE(w.KaderGeaendert);
    // The whole squad was read again: the players beyond the line-up are back.
    EXPECT_EQ(kind<QListWidget>(w, "ListBox1")->count(),
              static_cast<int>(liga.spielerDesVereins.at(p.Vereinsnummern[1]).size()) - 11);
    EXPECT_TRUE(kind<QPushButton>(w, "OkButton")->isEnabled());

    // In a relegation match the button stays disabled although the service is registered. Hiding
    // and showing makes the window decide again.
    p.Spielmodus = SpielmodusRelegation;
    w.hide();
    w.show();
    EXPECT_FALSE(kind<QPushButton>(w, "NeuerSpielerButton")->isEnabled());
}

// A list that gets the focus while no line is current chooses nobody: the pick window, the
// substitution dialog without a player coming on, the caution dialog without a player.
TEST_F(DetailDialoge, SpielerlistenWaehlenMitDemFokusNiemanden) {
    MeldungsRecorder recorder;
    // Puts the focus into a window's list. The window must be active and the events processed
    // before hasFocus can be true. Qt's item views can make the first row current when they get
    // the focus without one, and that would silently choose a player.
    const auto fokus = [](QWidget& fenster) {
        fenster.activateWindow();
        auto* liste = kind<QListWidget>(fenster, "ListBox1");
        liste->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_TRUE(liste->hasFocus());
        EXPECT_EQ(liste->currentRow(), -1);
    };

    TSpielpaarungAufstellung auswahl(p);
    auswahl.VereinsNummer = p.Vereinsnummern[1];
    auswahl.SpielDatum = p.Spieldatum;
    auswahl.show();
    fokus(auswahl);
    // 0 means nobody is chosen. If the focus had made a row current, this would be that player's
    // number and OK would accept him.
    EXPECT_EQ(auswahl.SpielerNummer, 0);
    klicke(auswahl, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Bitte einen Spieler auswählen.");
    EXPECT_TRUE(auswahl.isVisible());
    auswahl.hide();

    TSpielpaarungAuswechslung wechsel(p);
    wechsel.VereinsNummer = p.Vereinsnummern[1];
    // Only the player going off is given; with EingewechselterSpieler left at 0 no line may be
    // selected.
    wechsel.AusgewechselterSpieler = p.Aufstellung[1].Spieler[1];
    wechsel.show();
    fokus(wechsel);
    EXPECT_EQ(wechsel.EingewechselterSpieler, 0);
    klicke(wechsel, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Bitte einen Einwechselspieler auswählen!");
    EXPECT_TRUE(wechsel.isVisible());
    wechsel.hide();

    TSpielpaarungTorschVerw karte(p);
    karte.setWindowTitle(QStringLiteral("Verwarnung ") + p.Vereinsnamen[1]);
    karte.VereinsNummer = p.Vereinsnummern[1];
    karte.SpielDatum = p.Spieldatum;
    karte.show();
    fokus(karte);
    EXPECT_EQ(karte.SpielerNummer, 0);
    klicke(karte, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Bitte einen Spieler auswählen der\rdie Verwarnung erhalten hat!");
    EXPECT_TRUE(karte.isVisible());
}

// Opens a stored substitution for editing, then a new one without a player coming on.
TEST_F(DetailDialoge, AuswechslungListeUndPruefungen) {
    const TDetailWechselPlatz* platz = nullptr;
    // Takes the first place in use. The pointer leads into p, so the stored values can still be
    // compared after the dialog has ended.
    for (const TDetailWechselPlatz& w : p.Wechsel[1].Platz) {
        if (w.Ausgewechselt != 0 && platz == nullptr) platz = &w;
    }
    ASSERT_NE(platz, nullptr) << "the generated match has a home substitution";
    MeldungsRecorder recorder;
    TSpielpaarungAuswechslung d(p);
    d.setWindowTitle(QStringLiteral("Auswechslung ") + p.Vereinsnamen[1]);
    d.VereinsNummer = p.Vereinsnummern[1];
    d.SpielDatum = p.Spieldatum;
    d.AusgewechselterSpieler = platz->Ausgewechselt;
    d.EingewechselterSpieler = platz->Eingewechselt;
    d.Minute = platz->Minute;
    d.show();
    auto* liste = kind<QListWidget>(d, "ListBox1");
    for (const std::uint16_t s : p.Aufstellung[1].Spieler) EXPECT_EQ(zeileVon(liste, s), -1);
    // Whoever came on in another place cannot come on twice and is missing from the list. The
    // player of the edited place must stay in it, as he is the current choice.
    for (const TDetailWechselPlatz& w : p.Wechsel[1].Platz) {
        if (w.Ausgewechselt != 0 && &w != platz) {
            EXPECT_EQ(zeileVon(liste, w.Eingewechselt), -1);
        }
    }
    EXPECT_EQ(liste->currentRow(), zeileVon(liste, platz->Eingewechselt));
    const TSpieler* ein = SpielerImSpiel(p, platz->Eingewechselt);
    EXPECT_TRUE(kind<QLabel>(d, "EinwechselLabel")->text().contains(ein->Nachname.q()));
    // Only the first 20 characters of the surname are compared, so a longer name may be shortened
    // in the label.
    EXPECT_TRUE(kind<QLabel>(d, "AuswechselLabel")->text().contains(SpielerImSpiel(p, platz->Ausgewechselt)->Nachname.q().left(20)));
    // Minute 0 means that none is known and is shown as an empty field. The way back is checked
    // below: an emptied field gives Minute 0 at OK.
    EXPECT_EQ(kind<QLineEdit>(d, "Edit1")->text(), platz->Minute != 0 ? QString::number(platz->Minute) : QString());
    kind<QLineEdit>(d, "Edit1")->setText(QStringLiteral("121"));
    klicke(d, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Die Minuten-Angabe darf maximal 120 Minuten sein.");
    kind<QLineEdit>(d, "Edit1")->clear();
    klicke(d, "OkButton");
    EXPECT_EQ(d.Ergebnis, "OK");
    EXPECT_EQ(d.Minute, 0);
    EXPECT_EQ(d.Eingabe().Eingewechselt, platz->Eingewechselt);

    TSpielpaarungAuswechslung neu(p);
    neu.VereinsNummer = p.Vereinsnummern[1];
    neu.AusgewechselterSpieler = p.Aufstellung[1].Spieler[1];
    neu.show();
    klicke(neu, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Bitte einen Einwechselspieler auswählen!");
    EXPECT_TRUE(neu.isVisible());
}

// The minute the user typed stays when the list is shown again: after another sort order and
// after the squad was read again (a new player added); OK stores it.
TEST_F(DetailDialoge, AuswechslungBehaeltDieGetippteMinute) {
    const TDetailWechselPlatz* platz = nullptr;
    for (const TDetailWechselPlatz& w : p.Wechsel[1].Platz) {
        // A place whose minute is already 77 is passed over: typed and stored value would be equal
        // there, and a lost input would go unnoticed.
        if (w.Ausgewechselt != 0 && w.Minute != 77 && platz == nullptr) platz = &w;
    }
    ASSERT_NE(platz, nullptr) << "the generated match has a home substitution";
    // One way of showing the list again, with a name for the failure message.
    struct Fall {
        const char* name;
        std::function<void(TSpielpaarungAuswechslung&)> zeigeNeu;
    };
    const Fall faelle[] = {
        {"another sort order", [](TSpielpaarungAuswechslung& d) {
             QTest::mouseClick(kind<QRadioButton>(d, "SortNummerRadio"), Qt::LeftButton);
         }},
        {"the squad read again", [](TSpielpaarungAuswechslung& d) { d.LadeSpielerkader(); }},
    };
    // Each pass builds its own recorder and dialog, so neither the boxes nor the typed minute of
    // one case can affect the other.
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        MeldungsRecorder recorder;
        TSpielpaarungAuswechslung d(p);
        d.VereinsNummer = p.Vereinsnummern[1];
        d.SpielDatum = p.Spieldatum;
        d.AusgewechselterSpieler = platz->Ausgewechselt;
        d.EingewechselterSpieler = platz->Eingewechselt;
        d.Minute = platz->Minute;
        d.show();
        auto* minute = kind<QLineEdit>(d, "Edit1");
        // Selecting everything makes the typed digits replace the stored minute instead of being
        // added to it.
        minute->selectAll();
        QTest::keyClicks(minute, QStringLiteral("77"));
        ASSERT_EQ(minute->text(), QStringLiteral("77"));
        // Rebuilding the list must not reload the stored minute into the field, and the selected
        // player must be found again at his possibly different row.
        fall.zeigeNeu(d);
        EXPECT_EQ(minute->text(), QStringLiteral("77"));
        EXPECT_EQ(kind<QListWidget>(d, "ListBox1")->currentRow(), zeileVon(kind<QListWidget>(d, "ListBox1"), platz->Eingewechselt));
        klicke(d, "OkButton");
        EXPECT_EQ(d.Ergebnis, "OK");
        EXPECT_EQ(d.Minute, 77);
        EXPECT_EQ(d.Eingabe().Eingewechselt, platz->Eingewechselt);
        EXPECT_EQ(recorder.anzahl(), 0u);
    }
}

// Checks which coaches are offered, how their names are shortened, and that OK moves the selection
// mark inside p.
TEST_F(DetailDialoge, TrainerTexteUndAuswahl) {
    // The emptied list still has an entry at index 0. The three candidates added below therefore
    // stand at 1, 2 and 3, as the checks at the end expect.
    p.LeereTrainerKandidaten();
    TTrainerKandidat k;
    k.TrainerNummer = 7;
    k.Vorname = QStringLiteral("Louis van");
    k.Nachname = QStringLiteral("Gaal");
    k.VereinsNummer = p.Vereinsnummern[1];
    k.LigaExt = liga.ligaExt;
    k.Trainerfunktion = 1;
    p.TrainerKandidaten.push_back(k);
    // The same k is used again, since push_back stores a copy. Fields not set anew, such as the
    // club number, carry over to the next candidate.
    k.TrainerNummer = 8;
    k.Vorname = QStringLiteral("Erich");
    k.Nachname = QStringLiteral("Ribbeck");
    k.Trainerfunktion = 0;
    k.Ausgewaehlt = 1;
    p.TrainerKandidaten.push_back(k);
    // Same club number but another league: this candidate must not be offered, because a club is
    // identified only by number and league together.
    k.LigaExt = "999";
    p.TrainerKandidaten.push_back(k);
    TSpielpaarungTrainer d(p);
    d.setWindowTitle(QStringLiteral("Trainer ") + p.Vereinsnamen[1]);
    d.VereinsNummer = p.Vereinsnummern[1];
    d.LigaExt = liga.ligaExt;
    d.show();
    auto* c = kind<QComboBox>(d, "ComboBox1");
    // Only the first given name is cut to its initial, so "Louis van" becomes "L. van".
    // Trainerfunktion 1 adds the bracketed title, 0 adds nothing.
    EXPECT_EQ(eintraege(c), (QStringList{" ", "L. van Gaal (Cheftrainer)", "E. Ribbeck"}));
    EXPECT_EQ(c->currentIndex(), 2);
    c->setCurrentIndex(1);
    klicke(d, "OkButton");
    // OK moves the mark from the second to the first candidate. The third keeps his 1, since he
    // belongs to another league and the dialog must not touch him.
    EXPECT_EQ(p.TrainerKandidaten[1].Ausgewaehlt, 1);
    EXPECT_EQ(p.TrainerKandidaten[2].Ausgewaehlt, 0);
    EXPECT_EQ(p.TrainerKandidaten[3].Ausgewaehlt, 1);
}

// Adds referees with known functions to the loaded match, so that tests can address them by index
// through name().
class BemerkungDialog : public DetailDialoge {
protected:
    void SetUp() override {
        DetailDialoge::SetUp();
        std::uint16_t anzahl = 0;
        // The list counts from 1; entry 0 is a filler. The same holds after the resize to anzahl +
        // 1 entries below.
        std::vector<TSchiedsrichter> alle(1);
        SchiedsrichterAbfrage(QString(), "AlleSchiri", anzahl, alle);
        ASSERT_GE(anzahl, 8);
        alle.resize(anzahl + 1u);
        for (std::size_t i = 1; i <= 4; ++i) alle[i].SchiedsrichterFunktion = 'B';
        alle[5].SchiedsrichterFunktion = 'L';
        alle[6].SchiedsrichterStatus = 'I';
        // The changed functions and the inactive status are written back to the stored referees,
        // because the dialog reads its choices from there and not from this list.
        SchreibeSchiedsrichter("Update", alle);
        p.Schiedsrichterteam.Schiedsrichter = alle[1].SchiedsrichterNummer;
        p.Schiedsrichterteam.Assistent1 = alle[2].SchiedsrichterNummer;
        p.Schiedsrichterteam.Assistent2 = alle[5].SchiedsrichterNummer;
        p.Schiedsrichterteam.VierterOffizieller = alle[6].SchiedsrichterNummer;
        schiris = alle;
    }
    // Builds the name as of the match date, the same text the dialog's boxes are expected to show.
    QString name(std::size_t i) const { return SchiedsrichterVollName(schiris[i], p.Spieldatum); }
    std::vector<TSchiedsrichter> schiris;
};

// Leads the remarks dialog through one refusal after another, correcting each, until OK finally
// stores everything.
TEST_F(BemerkungDialog, SchiedsrichterPruefungenUndInaktiverVierter) {
    // 36 rows of 50 characters make a remark of 1800, deliberately longer than the 1700 that can
    // be typed.
    for (int i = 1; i <= 36; ++i) p.Bemerkungen[static_cast<std::size_t>(i)] = {'B', QString(50, u'r')};
    MeldungsRecorder recorder;
    TSpielpaarungBemerkung d(p);
    d.SpielDatum = p.Spieldatum;
    d.show();
    EXPECT_EQ(d.windowTitle(), "Bemerkungen");
    auto* schiri = kind<QComboBox>(d, "ComboBox7");
    auto* a1 = kind<QComboBox>(d, "ComboBox8");
    auto* a2 = kind<QComboBox>(d, "ComboBox9");
    auto* vierter = kind<QComboBox>(d, "ComboBox10");
    EXPECT_EQ(schiri->currentText(), name(1));
    EXPECT_EQ(a1->currentText(), name(2));
    EXPECT_EQ(a2->currentText(), name(5));
    EXPECT_EQ(vierter->currentText(), name(6)) << "an inactive fourth official keeps his place";
    EXPECT_EQ(a1->count(), 1 + 5);  // blank, four of function B and one of L
    EXPECT_EQ(kind<QGroupBox>(d, "Mannschaft1")->title(), p.Vereinsnamen[1]);
    EXPECT_EQ(kind<QGroupBox>(d, "Mannschaft2")->title(), p.Vereinsnamen[2]);
    EXPECT_EQ(kind<QLineEdit>(d, "Edit1")->maxLength(), 2);
    EXPECT_FALSE(kind<QPushButton>(d, "NeuerSchiriButton")->isEnabled());

    // The assistants' boxes offer the same referees in the same order, so an equal index means the
    // same person.
    a2->setCurrentIndex(a1->currentIndex());
    klicke(d, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Es wurden die selben Schiedsrichter-Assistenten ausgewählt.");
    EXPECT_TRUE(d.isVisible());
    a2->setCurrentIndex(a2->findText(name(5)));
    // name(1) is already the referee of this match, so he is refused as fourth official.
    vierter->setCurrentIndex(vierter->findText(name(1)));
    klicke(d, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Der Vierte Mann wurde bereits als Schiedsrichter oder Assistenten ausgewählt.");
    // A refused OK must leave p as it was. The unary plus hands EXPECT_EQ a plain integer value
    // instead of a reference to the field.
    EXPECT_EQ(+p.Schiedsrichterteam.VierterOffizieller, +schiris[6].SchiedsrichterNummer);

    vierter->setCurrentIndex(vierter->findText(name(6)));
    kind<QTabWidget>(d, "PageControl1")->setCurrentIndex(2);
    // A minute without a player is an incomplete penalty row and has to be refused.
    kind<QLineEdit>(d, "Edit4")->setText(QStringLiteral("55"));
    klicke(d, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Es muß ein Elfmeterschütze ausgewählt werden.");
    kind<QComboBox>(d, "ComboBox4")->setCurrentIndex(2);
    auto* memo = kind<QPlainTextEdit>(d, "Memo1");
    EXPECT_EQ(memo->toPlainText(), QString(1800, u'r')) << "a longer stored remark is shown whole";
    // At 1699 characters there is room for exactly one more: of "bcd" only the b is taken. Typing
    // at the start also shows that the limit refuses new characters and does not cut off the
    // text's end.
    memo->setPlainText(QString(1699, u'a'));
    memo->moveCursor(QTextCursor::Start);
    QTest::keyClicks(memo, QStringLiteral("bcd"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("b") + QString(1699, u'a')) << "at most 1700 characters";
    // Stored rows hold 50 characters each, so 60 are split into 50 and 10, and the second row is
    // checked for the rest.
    memo->setPlainText(QString(60, u'x'));
    klicke(d, "OkButton");
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Geaendert);
    // Edit4 and ComboBox4 belong to the second team, yet the entry is stored at index 1, being the
    // only penalty filled in.
    EXPECT_EQ(p.Fehlelfmeter[1].VereinsNummer, p.Vereinsnummern[2]);
    EXPECT_EQ(p.Fehlelfmeter[1].Minute, 55);
    EXPECT_EQ(p.Bemerkungen[2].Text, QString(10, u'x'));
    EXPECT_EQ(+p.Schiedsrichterteam.VierterOffizieller, +schiris[6].SchiedsrichterNummer);
}

// A refused penalty row shows its page, whichever page the dialog showed at OK.
TEST_F(BemerkungDialog, AbgewieseneElfmeterzeileZeigtIhreSeite) {
    MeldungsRecorder recorder;
    TSpielpaarungBemerkung d(p);
    d.SpielDatum = p.Spieldatum;
    d.show();
    // focusWidget() gives null unless one of the application's windows is active, so the focus
    // check below needs this.
    d.activateWindow();
    QApplication::processEvents();
    auto* seiten = kind<QTabWidget>(d, "PageControl1");
    seiten->setCurrentIndex(2);
    kind<QLineEdit>(d, "Edit4")->setText(QStringLiteral("55"));
    // Each pass leaves the penalty page showing, so the starting page is set again at the top of
    // the loop.
    for (const int seite : {0, 1}) {
        seiten->setCurrentIndex(seite);
        klicke(d, "OkButton");
        EXPECT_EQ(recorder.letzterText(), "Es muß ein Elfmeterschütze ausgewählt werden.");
        EXPECT_EQ(seiten->currentIndex(), 2);
        EXPECT_EQ(QApplication::focusWidget(), kind<QComboBox>(d, "ComboBox4"));
    }
    EXPECT_TRUE(d.isVisible());
}

// Changes several fields, calls the window for new referees and checks that reading the referees
// again loses none of the input.
TEST_F(BemerkungDialog, NeuerSchiedsrichterBehaeltDieAuswahl) {
    p.Spielmodus = SpielmodusRelegation;
    MeldungsRecorder recorder;
    DienstAttrappe<OhneParameter> neu(Befehlsregister().SchiedsrichterErweitern);
    TSpielpaarungBemerkung d(p);
    d.SpielDatum = p.Spieldatum;
    d.show();
    EXPECT_EQ(kind<QLineEdit>(d, "Edit1")->maxLength(), 3);
    // One above the relegation limit of 125, which also explains the third digit allowed here. A
    // player is chosen as well, so that OK reaches the complaint about the minute instead of the
    // one about a missing player.
    kind<QLineEdit>(d, "Edit1")->setText(QStringLiteral("126"));
    kind<QComboBox>(d, "ComboBox1")->setCurrentIndex(1);
    auto* schiri = kind<QComboBox>(d, "ComboBox7");
    schiri->setCurrentIndex(schiri->findText(name(3)));
    kind<QPlainTextEdit>(d, "Memo1")->setPlainText(QStringLiteral("Regen"));
    ASSERT_TRUE(kind<QPushButton>(d, "NeuerSchiriButton")->isEnabled());
    klicke(d, "NeuerSchiriButton");
    EXPECT_EQ(neu.aufrufe.size(), 1u);
    EXPECT_EQ(schiri->currentText(), name(3));
    EXPECT_EQ(kind<QPlainTextEdit>(d, "Memo1")->toPlainText(), "Regen");
    kind<QTabWidget>(d, "PageControl1")->setCurrentIndex(1);
    // The button is usable only while the page with the referees is showing.
    EXPECT_FALSE(kind<QPushButton>(d, "NeuerSchiriButton")->isEnabled());
    klicke(d, "OkButton");
    EXPECT_EQ(recorder.letzterText(), "Die Minuten-Angabe darf maximal 125 Minuten sein.");
}

// Takes an earlier home line-up of a club that now plays away and compares players and turned
// positions with the stored ones.
TEST_F(DetailDialoge, AufstellungUebernehmenSpiegeltUndOrdnet) {
    // The away club of the last played match, whose earlier home line-ups come over mirrored.
    const std::uint16_t verein = spiel.gast;
    MeldungsRecorder recorder;
    TSpielpaarungAufstellungUebernehmen d;
    // The call names the club, its number, home and away club, the relegation match if there is
    // one, and the side the line-up is meant for, here 2 for away.
    d.SetzeAufruf({VereinsName(verein), verein, spiel.heim, spiel.gast, std::nullopt, 2});
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Aufstellung für ") + VereinsName(verein) + QStringLiteral(" übernehmen"));
    EXPECT_EQ(recorder.anzahl(), 0u);
    auto* c = kind<QComboBox>(d, "ComboBox1");
    std::vector<const TestLiga::Spiel*> erwartet;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.gespielt && (s.heim == verein || s.gast == verein)) erwartet.push_back(&s);
    }
    // Latest matchday first; the stable sort keeps the league's order for equal matchdays.
    std::stable_sort(erwartet.begin(), erwartet.end(),
                     [](const TestLiga::Spiel* a, const TestLiga::Spiel* b) { return a->spieltag > b->spieltag; });
    ASSERT_EQ(c->count(), static_cast<int>(erwartet.size()));
    for (int i = 0; i < c->count(); ++i) {
        const TestLiga::Spiel& s = *erwartet[static_cast<std::size_t>(i)];
        EXPECT_EQ(c->itemText(i), PaarungsText({static_cast<std::uint8_t>(s.spieltag), s.spielnummer, s.heim, s.gast,
                                                VereinsName(s.heim), VereinsName(s.gast)}));
    }
    // The first hit in this order is the club's latest home match. Its distance from the start is
    // later used as index in the box.
    const auto heimSpiel = std::find_if(erwartet.begin(), erwartet.end(),
                                        [&](const TestLiga::Spiel* s) { return s->heim == verein; });
    ASSERT_NE(heimSpiel, erwartet.end());
    // Besides answering, this call leaves the line-up in the global Aufstellungen[1], which is
    // read next.
    ASSERT_TRUE(HatAufstellung((*heimSpiel)->spielnummer, verein));
    // The line-up's numbers are read in place: a copy of the packed record on its own would put
    // its 16-bit arrays at odd addresses.
    ASSERT_EQ(+Aufstellungen[1].Aufstellung.VereinsNummer, verein);
    // The values are copied before the takeover, since the dialog works with the same global
    // tables and may overwrite them. The vectors count from 0, hence k - 1 in the comparison.
    std::vector<int> vorherSpieler, vorherPositionen;
    for (int k = 1; k <= 11; ++k) {
        vorherSpieler.push_back(Aufstellungen[1].Aufstellung.SpielerNummern[k]);
        vorherPositionen.push_back(Aufstellungen[1].Aufstellung.Positionen[k]);
    }
    c->setCurrentIndex(static_cast<int>(heimSpiel - erwartet.begin()));
    klicke(d, "UebernehmenButton");
    EXPECT_EQ(d.result(), QDialog::Accepted);
    ASSERT_TRUE(d.Antwort());
    EXPECT_EQ(d.Antwort()->Seite, 2);
    const TAufstellungDaten& nachher = d.Antwort()->Aufstellung.Aufstellung;
    EXPECT_EQ(+nachher.VereinsNummer, verein);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(nachher.SpielerNummern[k], vorherSpieler[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(nachher.Positionen[k], GastPosition(vorherPositionen[static_cast<std::size_t>(k - 1)]));
    }
}

// A league generated without match details has no line-ups at all: the dialog says so once when
// shown and offers nothing to take over.
TEST(AufstellungUebernehmen, OhneGespeicherteAufstellung) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    MeldungsRecorder recorder;
    {
        TSpielpaarungAufstellungUebernehmen d;
        d.SetzeAufruf({QString(), liga.vereine[0], liga.vereine[0], liga.vereine[1], std::nullopt});
        d.show();
        EXPECT_EQ(recorder.texte(), std::vector<QString>{QStringLiteral("Es wurden keine Spielpaarungen gefunden.")});
        EXPECT_FALSE(kind<QPushButton>(d, "UebernehmenButton")->isEnabled());
        EXPECT_EQ(kind<QComboBox>(d, "ComboBox1")->count(), 0);
        d.reject();
    }
    SchliesseSaison();
}

// The current match is the return leg: club x of the second league is at home and takes over the
// line-up it used away in the first leg.
TEST(AufstellungUebernehmen, RelegationMitVereinDerAnderenLiga) {
    QTemporaryDir tmp;
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .details = false});
    const TestLiga::Daten b = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .ligaName = "Zweitliga", .ligaExt = "002"});
    const std::uint16_t x = b.vereine.front();  // of the other league, at home in the current match
    // Both leagues may use the same club numbers. If the first one equals x, the last club is
    // taken, so that the two sides can be told apart by number.
    const std::uint16_t y = a.vereine.front() != x ? a.vereine.front() : a.vereine.back();
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons[0]));

    // The first leg, stored with X away.
    ClearSpielIndex();
    ClearSpielDetails();
    Aufstellungen[1].Detailart = 'A';
    Aufstellungen[1].Aufstellung.VereinsNummer = x;
    for (int k = 1; k <= 11; ++k) {
        Aufstellungen[1].Aufstellung.SpielerNummern[k] = b.spielerDesVereins.at(x)[static_cast<std::size_t>(k - 1)];
        // Positions from 101 to 111 mark an away line-up; the dialog has to turn each with
        // HeimPosition.
        Aufstellungen[1].Aufstellung.Positionen[k] = static_cast<std::uint8_t>(100 + k);
    }
    TRelegationsHauptsatz haupt{};
    haupt.Satzart = 'P';
    haupt.Spielnummer = 1001;
    haupt.HeimVerein = y;
    haupt.GastVerein = x;
    haupt.HeimLigaExt = a.ligaExt;
    haupt.GastLigaExt = b.ligaExt;
    haupt.ErgebnisKennung = 1;
    DetailAnzahlen anzahlen{1, 0, 0, 0, 0, 0, 1, 0, 1, 0};
    // Record 0 is again a filler, and the main record stands at index 1.
    SpeichereRelegationsDaten(anzahlen, std::array<TRelegationsHauptsatz, 2>{TRelegationsHauptsatz{}, haupt},
                              std::array<std::uint16_t, 31>{}, std::array<std::uint16_t, 7>{});
    // Cleared after saving, so that the dialog can find the line-up only in the stored data and
    // not in what is left in memory.
    ClearSpielDetails();

    TRelegationsspielDaten r{};
    r.SpielNummer = 1002;
    r.HeimVerein = x;
    r.GastVerein = y;
    r.HeimName.setQ(QStringLiteral("Nord"));
    r.GastName.setQ(QStringLiteral("Süd"));
    r.HeimLigaExtension = b.ligaExt;
    r.GastLigaExtension = a.ligaExt;
    MeldungsRecorder recorder;
    // Declared outside the block because the answer is checked after the dialog is gone.
    AufstellungUebernahmeAntwort antwort{};
    {
        TSpielpaarungAufstellungUebernehmen d;
        d.SetzeAufruf({QStringLiteral("Nord"), x, x, y, r});
        d.show();
        EXPECT_EQ(recorder.anzahl(), 0u);
        auto* c = kind<QComboBox>(d, "ComboBox1");
        // Counts the club's played matches in its own league; the box must offer these after the
        // one relegation match, even though the other league is open.
        int ligaspiele = 0;
        for (const TestLiga::Spiel& s : b.spiele) ligaspiele += s.gespielt && (s.heim == x || s.gast == x) ? 1 : 0;
        ASSERT_EQ(c->count(), 1 + ligaspiele);
        EXPECT_EQ(c->itemText(0), "(Rel.)  Süd - Nord");
        EXPECT_TRUE(c->itemText(1).startsWith(QStringLiteral("     %1.  ").arg(SaisonDaten.AnzahlSpieltage)));
        EXPECT_EQ(LigaControl.LigaExt.sv(), b.ligaExt) << "the club's league is loaded while the dialog is open";
        c->setCurrentIndex(0);
        klicke(d, "UebernehmenButton");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        ASSERT_TRUE(d.Antwort());
        antwort = *d.Antwort();
    }
    // Checked only after the block: once the dialog is destroyed, the league open before must be
    // loaded again.
    EXPECT_EQ(LigaControl.LigaExt.sv(), a.ligaExt);
    EXPECT_EQ(antwort.Seite, 1);
    EXPECT_EQ(antwort.Aufstellung.Aufstellung.VereinsNummer, x);
    for (int k = 1; k <= 11; ++k) EXPECT_EQ(antwort.Aufstellung.Aufstellung.Positionen[k], HeimPosition(100 + k));
    SchliesseSaison();
}

TEST(AufstellungUebernehmen, RelegationZweierVereineEinerNummerWaehltNachSeite) {
    // Club N of the open league at home, club N of the other league away: asking for the away
    // club lists that club's league matches and takes its line-up of the tie, turned to away.
    QTemporaryDir tmp;
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3});
    const TestLiga::Daten b = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 4, .ligaName = "Zweitliga", .ligaExt = "002"});
    const std::uint16_t n = a.vereine.front();
    // The whole case rests on both leagues having a club with this number.
    ASSERT_TRUE(std::count(b.vereine.begin(), b.vereine.end(), n));
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons[0]));

    // The first leg, the other league's club N at home: both line-ups, home first as saved.
    ClearSpielIndex();
    ClearSpielDetails();
    // Record 1 is the home line-up with positions 1 to 11, record 2 the away one with 101 to 111.
    // As both carry the same club number, only their order and players tell them apart.
    for (int satz = 1; satz <= 2; ++satz) {
        const bool heim = satz == 1;
        Aufstellungen[satz].Detailart = 'A';
        Aufstellungen[satz].Aufstellung.VereinsNummer = n;
        // The number alone would be ambiguous, so the players come from the league whose club
        // plays on that side.
        const std::vector<std::uint16_t>& spieler = (heim ? b : a).spielerDesVereins.at(n);
        for (int k = 1; k <= 11; ++k) {
            Aufstellungen[satz].Aufstellung.SpielerNummern[k] = spieler[static_cast<std::size_t>(k - 1)];
            Aufstellungen[satz].Aufstellung.Positionen[k] = static_cast<std::uint8_t>((heim ? 0 : 100) + k);
        }
    }
    TRelegationsHauptsatz haupt{};
    haupt.Satzart = 'P';
    haupt.Spielnummer = 1001;
    haupt.HeimVerein = n;
    haupt.GastVerein = n;
    haupt.HeimLigaExt = b.ligaExt;
    haupt.GastLigaExt = a.ligaExt;
    haupt.ErgebnisKennung = 1;
    DetailAnzahlen anzahlen{2, 0, 0, 0, 0, 0, 1, 0, 2, 0};
    SpeichereRelegationsDaten(anzahlen, std::array<TRelegationsHauptsatz, 2>{TRelegationsHauptsatz{}, haupt},
                              std::array<std::uint16_t, 31>{}, std::array<std::uint16_t, 7>{});
    ClearSpielDetails();

    TRelegationsspielDaten r{};
    r.SpielNummer = 1002;
    r.HeimVerein = n;
    r.GastVerein = n;
    r.HeimName.setQ(QStringLiteral("Oben"));
    r.GastName.setQ(QStringLiteral("Unten"));
    r.HeimLigaExtension = a.ligaExt;
    r.GastLigaExtension = b.ligaExt;
    int ligaspiele = 0;
    for (const TestLiga::Spiel& s : b.spiele) ligaspiele += s.gespielt && (s.heim == n || s.gast == n) ? 1 : 0;
    MeldungsRecorder recorder;
    AufstellungUebernahmeAntwort antwort{};
    {
        TSpielpaarungAufstellungUebernehmen d;
        // Club, home and away number are all n here; only the final 2 tells the dialog that the
        // away club is meant.
        d.SetzeAufruf({QStringLiteral("Unten"), n, n, n, r, 2});
        d.show();
        EXPECT_EQ(recorder.anzahl(), 0u);
        auto* c = kind<QComboBox>(d, "ComboBox1");
        ASSERT_EQ(c->count(), 1 + ligaspiele) << "the away club's league matches, not those of the home club's league";
        EXPECT_EQ(c->itemText(0), "(Rel.)  Unten - Oben");
        EXPECT_EQ(LigaControl.LigaExt.sv(), b.ligaExt);
        c->setCurrentIndex(0);
        klicke(d, "UebernehmenButton");
        EXPECT_EQ(d.result(), QDialog::Accepted);
        ASSERT_TRUE(d.Antwort());
        antwort = *d.Antwort();
    }
    EXPECT_EQ(LigaControl.LigaExt.sv(), a.ligaExt);
    EXPECT_EQ(antwort.Seite, 2);
    // The away club of this match was at home in the first leg, so its line-up is record 1:
    // players of the second league, and positions 1 to 11 turned with GastPosition.
    const std::vector<std::uint16_t>& gastSpieler = b.spielerDesVereins.at(n);
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(antwort.Aufstellung.Aufstellung.SpielerNummern[k], gastSpieler[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(antwort.Aufstellung.Aufstellung.Positionen[k], GastPosition(k));
    }

    SchliesseSaison();
}

}  // namespace
