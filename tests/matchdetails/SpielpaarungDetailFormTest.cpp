// The match-detail editor window on a generated league, through its real widgets: opening a
// match with and without stored details, the input modes, the pick window and drops on the
// pitch, substitutions, goals and cautions through their dialogs, date, kick-off and coaches,
// cancelling, and the layout of the pitch.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDirIterator>
#include <QFileInfo>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/KaderDatei.h"
#include "core/RelegationsDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TSchiedsrichter.h"
#include "core/TLigaControl.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TSpielDetails.h"
#include "core/TSpielplanZusatzClass.h"
#include "core/TextRoutinen.h"
#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailTrainer.h"
#include "matchdetails/SpielerDialogTeile.h"
#include "matchdetails/StatistikNeuBerechnung.h"
#include "matchdetails/SpielpaarungAufstellungForm.h"
#include "matchdetails/SpielpaarungAuswechslungForm.h"
#include "matchdetails/SpielpaarungDetailForm.h"
#include "matchdetails/SpielpaarungTorschVerwForm.h"
#include "platform/MyDateForm.h"
#include "platform/MyStringGrid.h"
#include "shell/BefehlsRegister.h"
#include "support/DemoLigen.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/RelegationEinerNummer.h"
#include "support/TestLiga.h"

namespace {

// Looks up a child widget by object name, searching nested children too. A missing widget is
// recorded as a failure but still returned as null, so a caller that dereferences the result at
// once crashes right after the message naming the widget.
template <class T = QWidget>
T* kind(const QWidget& w, const QString& name) {
    auto* k = w.findChild<T*>(name);
    EXPECT_NE(k, nullptr) << name.toStdString();
    return k;
}

// The buttons of pitch, bench and coaches share one naming scheme: tag 105 is the widget
// "RadioButton105". Home tags stay below 100; the away side's tag is the home tag plus 100.
QRadioButton* knopf(const QWidget& w, int tag) {
    return kind<QRadioButton>(w, QStringLiteral("RadioButton") + QString::number(tag));
}

// A click on a disabled button would be swallowed without a trace, hence the check before it. The
// ASSERTs leave only this helper, so the calling test goes on after a failure here.
void klicke(QAbstractButton* k) {
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << k->objectName().toStdString();
    QTest::mouseClick(k, Qt::LeftButton);
}

void klicke(const QWidget& w, const char* name) { klicke(kind<QAbstractButton>(w, QString::fromLatin1(name))); }

// The modes by caption.
void modus(const QWidget& w, const QString& text) {
    // Compares the whole caption and clicks the first match. A caption that no tool button carries
    // is reported as a failure, since otherwise the test would carry on in the wrong mode and fail
    // somewhere less obvious.
    for (QToolButton* k : w.findChildren<QToolButton*>()) {
        if (k->text() == text) {
            klicke(k);
            return;
        }
    }
    ADD_FAILURE() << "no mode " << text.toStdString();
}

// Takes ownership of `daten`. The event merely points to the mime data, so the data must live
// until delivery is over and is freed on return. The cast to QObject is needed because QWidget
// declares event() protected; the call is virtual and still reaches the button's own handler.
void lasseFallen(QWidget* ziel, QMimeData* daten) {
    std::unique_ptr<QMimeData> besitz(daten);
    QDropEvent fallen(QPointF(ziel->rect().center()), Qt::MoveAction, besitz.get(), Qt::LeftButton, Qt::NoModifier);
    // Straight to the button: outside a real drag the application delivers no drop.
    static_cast<QObject*>(ziel)->event(&fallen);
}

// The tags of both halves of the pitch, 1 to 47 for the home side and 101 to 147 for the away
// side, in the order 1, 101, 2, 102 and so on: 94 in all. Built once, on the first call.
const std::vector<int>& feldTags() {
    static const std::vector<int> tags = [] {
        std::vector<int> t;
        for (int i = 1; i <= 47; ++i) {
            t.push_back(i);
            t.push_back(i + 100);
        }
        return t;
    }();
    return tags;
}

// A snapshot of the directory tree, path to content. Comparing two snapshots with == shows a
// changed byte as well as a file that was added or removed, which is how the tests prove that
// nothing was written.
std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        dateien[pfad] = leseDateiBytes(pfad);
    }
    return dateien;
}

// Collects what RelegationsAbfrage hands back for one match. The results of interest stand at
// index 1: positionen[1] is non-zero when the match was found, and haupt[1] is its main record.
struct RelegationsStandImTest {
    DetailAnzahlen anzahlen{};
    std::array<TRelegationsHauptsatz, 2> haupt{};
    DetailSatznummern nummern{};
    std::array<std::uint16_t, 7> positionen{};
};

// Gives each test its own generated league in a temporary directory, with the season open and two
// matches picked out: `gespielt`, played and with spectators, and `offen`, not yet played. Tests
// may write to the files freely, as the next test starts from a fresh directory.
class DetailEditor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .gespielteSpieltage = 6});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        PruefeDatenVerfuegbarkeit();
        // Both search results are dereferenced directly, so the league settings above have to
        // yield at least one played match with spectators and one unplayed match. The test on
        // `gast` passes over fixtures without an away club.
        gespielt = *std::find_if(liga.spiele.begin(), liga.spiele.end(),
                                 [](const TestLiga::Spiel& s) { return s.gespielt && s.zuschauer > 0; });
        offen = *std::find_if(liga.spiele.begin(), liga.spiele.end(),
                              [](const TestLiga::Spiel& s) { return !s.gespielt && s.gast != 0; });
        // The order matters: the tags are rewritten while the season is open, then the season is
        // closed and the statistics are set up with the adjusted details already stored. Reopening
        // lets the editor start from that state.
        richteTagsEin(gespielt);
        SchliesseSaison();
        demo::BaueStatistikenAuf(liga);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        PruefeDatenVerfuegbarkeit();
    }
    // googletest calls this even when an ASSERT has stopped SetUp, so it can run without an open
    // season.
    void TearDown() override { SchliesseSaison(); }

    // The generated details stand every player on tags 1 to 11 and every substitute on bench
    // numbers 2 to 4; the editor's tags put the away side on 101... and the bench on 51... and
    // 151....
    static void richteTagsEin(const TestLiga::Spiel& s) {
        // The search has to come first: LadeSpielDetails is given no match number and works on the
        // match the index search has just found. `position` is needed for the call alone.
        int position = 0;
        ASSERT_TRUE(SucheSpielIndex(s.spielnummer, position));
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        ClearSpielDetails();
        LadeSpielDetails(anzahlen, nummern);
        for (TDetailDatensatz& a : Aufstellungen) {
            // Only the away line-up is shifted. A position of 0 marks an empty slot and stays 0;
            // otherwise 7 becomes 107. A second run on the same match would shift the tags again,
            // so this is done once per league.
            if (a.Aufstellung.VereinsNummer != s.gast) continue;
            for (std::uint8_t& p : a.Aufstellung.Positionen) {
                if (p != 0) p = static_cast<std::uint8_t>(p + 100);
            }
        }
        for (TDetailDatensatz& w : Auswechslungen) {
            TAuswechslungDaten& u = w.Auswechslung;
            // One record holds up to four substitutions, counted from 1, and may mix both clubs,
            // so the side is decided for each entry. An entry without an outgoing player is
            // unused.
            for (int i = 1; i <= 4; ++i) {
                if (u.SpielerRaus[i] == 0) continue;
                const bool gast = u.VereinsNummern[i] == s.gast;
                u.PositionenRaus[i] = static_cast<std::uint16_t>(u.PositionenRaus[i] + (gast ? 100 : 0));
                // The bench tag follows the entry's index in the record, not its former bank
                // number: entry 2 for the home side gets 52, entry 3 for the away side gets 153.
                // One side's tags may therefore have gaps.
                u.Banknummern[i] = static_cast<std::uint16_t>((gast ? 150 : 50) + i);
            }
        }
        anzahlen[8] = anzahlen[9];
        SpeichereSpielDetails(anzahlen, nummern);
        // The loaded details live in global buffers. They are emptied so that no test begins with
        // this match still in them.
        ClearSpielDetails();
        ClearSpielIndex();
    }

    // Hands the match to the window before showing it, in the way a caller of the editor does. The
    // scores travel as text, and the date is left unset here.
    void oeffne(TSpielpaarungDetail& w, const TestLiga::Spiel& s) {
        SpielDetailAufruf a;
        a.Spieltag = static_cast<std::uint16_t>(s.spieltag);
        a.SpielNummer = s.spielnummer;
        a.HeimTore = QString::number(s.heimTore);
        a.GastTore = QString::number(s.gastTore);
        w.SetzeAufruf(a);
        w.show();
    }

    // Places the first player of the pick list on `tag` through the pick window.
    void platziere(TSpielpaarungDetail& w, int tag, int zeile = 0) {
        // Works only while the mode "Aufstellung" is active. The pick window does not block: the
        // click returns while it is open, so the test can operate it directly. The pitch button
        // stays checked for as long as the choice is pending and is released by OK.
        klicke(knopf(w, tag));
        auto* auswahl = w.findChild<TSpielpaarungAufstellung*>();
        ASSERT_NE(auswahl, nullptr);
        ASSERT_TRUE(auswahl->isVisible());
        EXPECT_TRUE(knopf(w, tag)->isChecked());
        auto* liste = kind<QListWidget>(*auswahl, QStringLiteral("ListBox1"));
        liste->setCurrentRow(zeile);
        klicke(*auswahl, "OkButton");
        EXPECT_FALSE(auswahl->isVisible());
        EXPECT_FALSE(knopf(w, tag)->isChecked());
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Spiel gespielt{};
    TestLiga::Spiel offen{};
};

// Compares the widgets with the window's own buffer, and the buffer with the generated match, so
// that both loading and display are covered.
TEST_F(DetailEditor, ZeigtGespeicherteDetails) {
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    const TDetailpuffer& p = w.Puffer();
    EXPECT_EQ(w.windowTitle(), "Spielpaarung Detail Eingabe");
    EXPECT_TRUE(p.DetailsVorhanden);
    EXPECT_EQ(kind<QLineEdit>(w, QStringLiteral("Edit1"))->text(), Tausenderpunkte(QString::number(gespielt.zuschauer)));

    // Every stored line-up player stands on his tag with his name; every other button is empty.
    std::map<int, std::uint16_t> aufTag;
    for (int seite = 1; seite <= 2; ++seite) {
        for (int k = 1; k <= 11; ++k) {
            // Player number 0 means an unfilled slot. Keying the map by tag makes the count below
            // meaningful: two players on the same tag would collapse into one entry and give fewer
            // than 22.
            if (p.Aufstellung[seite].Spieler[k] != 0) aufTag[p.Aufstellung[seite].Position[k]] = p.Aufstellung[seite].Spieler[k];
        }
    }
    EXPECT_EQ(aufTag.size(), 22u);
    for (const int tag : feldTags()) {
        const QString text = knopf(w, tag)->toolTip();
        const auto s = aufTag.find(tag);
        if (s == aufTag.end()) {
            EXPECT_TRUE(text.isEmpty()) << tag;
        } else {
            // Only the end of the tooltip is compared, so text in front of the name is allowed.
            // The name is the one valid on the match date, which is why the date goes into the
            // lookup.
            EXPECT_TRUE(text.endsWith(AnzeigeNameImSpiel(p, s->second, p.Spieldatum))) << tag << " " << text.toStdString();
        }
    }
    EXPECT_EQ(kind<QLabel>(w, QStringLiteral("LabelZaehler1"))->text(), "Ausgewählte Spieler : 11");

    // The bench shows one button per substitution, with the minute.
    for (int seite = 1; seite <= 2; ++seite) {
        for (const TDetailWechselPlatz& pl : p.Wechsel[seite].Platz) {
            if (pl.Ausgewechselt == 0) continue;
            QRadioButton* b = knopf(w, pl.Bankplatz);
            EXPECT_TRUE(b->isVisible());
            EXPECT_TRUE(b->toolTip().contains(AnzeigeNameImSpiel(p, pl.Eingewechselt, p.Spieldatum)));
        }
    }

    // Both grids as the rows give them; the pairing label with the counted goals.
    int tore = 0;
    // The rows are counted by use, because the row containers also hold free entries.
    for (const TDetailEreignis& e : p.Torzeilen) tore += e.inGebrauch() ? 1 : 0;
    int karten = 0;
    for (const TDetailEreignis& e : p.Verwarnungszeilen) karten += e.inGebrauch() ? 1 : 0;
    auto* grid1 = kind<TMyStringGrid>(w, QStringLiteral("MyStringGrid1"));
    auto* grid2 = kind<TMyStringGrid>(w, QStringLiteral("MyStringGrid2"));
    // A grid without rows is hidden. Its RowCount is compared only when there are rows, since the
    // count of a hidden, empty grid says nothing here.
    EXPECT_EQ(grid1->isVisible(), tore > 0);
    if (tore > 0) {
        EXPECT_EQ(grid1->RowCount(), tore);
    }
    EXPECT_EQ(grid2->isVisible(), karten > 0);
    if (karten > 0) {
        EXPECT_EQ(grid2->RowCount(), karten);
    }
    EXPECT_EQ(p.ToreText[1], QString::number(gespielt.heimTore));
    EXPECT_EQ(p.ToreText[2], QString::number(gespielt.gastTore));
    // The label ends in two blanks and the score; a match won 2 to 1 ends in "  2 : 1". The club
    // names in front of it are not checked.
    EXPECT_TRUE(kind<QLabel>(w, QStringLiteral("LabelPaarung"))
                    ->text()
                    .endsWith(QStringLiteral("  %1 : %2").arg(gespielt.heimTore).arg(gespielt.gastTore)));

    // The coaches have buttons of their own, 201 for the home side and 202 for the away side. The
    // first text must not be empty, or the comparison would also pass with no coach shown at all.
    const Arr1<QString, 2> trainer = ZeigeTrainer(p);
    EXPECT_FALSE(trainer[1].isEmpty());
    EXPECT_EQ(knopf(w, 201)->toolTip(), trainer[1]);
    EXPECT_EQ(knopf(w, 202)->toolTip(), trainer[2]);
    EXPECT_TRUE(kind<QPushButton>(w, QStringLiteral("SpeichernButton"))->isEnabled());
    EXPECT_TRUE(kind<QPushButton>(w, QStringLiteral("LoeschenButton"))->isEnabled());
    EXPECT_FALSE(kind<QPushButton>(w, QStringLiteral("TrainerNeuButton"))->isEnabled());
}

// An unplayed match opens with an empty pitch, hidden bench buttons and a score of "0" on both
// sides in the answer. Clicking a position before a mode is chosen gives a hint instead of opening
// the pick window.
TEST_F(DetailEditor, OhneDetailsLeerUndOhneModusHinweis) {
    TSpielpaarungDetail w;
    oeffne(w, offen);
    EXPECT_FALSE(w.Puffer().DetailsVorhanden);
    EXPECT_FALSE(kind<QPushButton>(w, QStringLiteral("LoeschenButton"))->isEnabled());
    for (const int tag : feldTags()) EXPECT_TRUE(knopf(w, tag)->toolTip().isEmpty()) << tag;
    for (const int tag : {51, 52, 53, 54, 151, 152, 153, 154}) EXPECT_FALSE(knopf(w, tag)->isVisible());
    EXPECT_FALSE(kind<TMyStringGrid>(w, QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_EQ(w.Antwort().HeimTore, "0");
    EXPECT_EQ(w.Antwort().GastTore, "0");
    EXPECT_TRUE(kind<QLineEdit>(w, QStringLiteral("Edit1"))->text().isEmpty());

    // Created only after the window is open, so the single message counted below must stem from
    // the click.
    MeldungsRecorder recorder;
    klicke(knopf(w, 5));
    ASSERT_EQ(recorder.anzahl(), 1u);
    EXPECT_EQ(recorder.meldungen()[0].art, meldung::Art::Information);
    EXPECT_EQ(recorder.letzterText(), "Bitte aktivieren Sie erst einen der oberen Auswahl Button.");
    EXPECT_FALSE(knopf(w, 5)->isChecked());
    EXPECT_EQ(w.focusWidget(), kind<QLineEdit>(w, QStringLiteral("Edit1")));

    // The spectators field takes digits and dots (not first), at most 7 characters.
    auto* edit = kind<QLineEdit>(w, QStringLiteral("Edit1"));
    // Traced key by key: the leading dot, the "a" and the "x" are rejected, which leaves 1, 2,
    // dot, 3, 4, 5, 6. That makes seven characters, so the 7 and the 8 no longer fit. The dots are
    // not regrouped while typing.
    QTest::keyClicks(edit, QStringLiteral(".1a2.345x678"));
    EXPECT_EQ(edit->text(), "12.3456");
}

// Follows one home line-up through the three ways of filling it: the pick window, a drop from its
// list, and moving a player who is already on the pitch.
TEST_F(DetailEditor, AufstellungPerAuswahlUndZiehen) {
    MeldungsRecorder recorder;
    TSpielpaarungDetail w;
    oeffne(w, offen);
    const TDetailpuffer& p = w.Puffer();
    modus(w, QStringLiteral("Aufstellung"));
    platziere(w, 5);
    ASSERT_FALSE(knopf(w, 5)->toolTip().isEmpty());
    EXPECT_EQ(kind<QLabel>(w, QStringLiteral("LabelZaehler1"))->text(), "Ausgewählte Spieler : 1");
    // The first player placed takes slot 1 whatever his position; the slot and the tag on the
    // pitch are separate things. Below, slot 2 gets tag 7.
    const std::uint16_t erster = p.Aufstellung[1].Spieler[1];
    EXPECT_NE(erster, 0);
    EXPECT_EQ(p.Aufstellung[1].Position[1], 5);
    EXPECT_TRUE(p.DetailsGeaendert);

    // A drop from the pick list: the pressed line's player goes to the target.
    klicke(knopf(w, 6));
    // The pick window was opened for position 6, yet the drop goes to 7. What counts is the button
    // the player is dropped on, not the one that opened the window.
    auto* auswahl = w.findChild<TSpielpaarungAufstellung*>();
    auto* liste = kind<QListWidget>(*auswahl, QStringLiteral("ListBox1"));
    // visualItemRect is given in viewport coordinates, so the mouse events go to the viewport and
    // not to the list itself. The press alone is enough to set SpielerNummer.
    const QRect r = liste->visualItemRect(liste->item(0));
    QTest::mousePress(liste->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseRelease(liste->viewport(), Qt::LeftButton, {}, r.center());
    const std::uint16_t zweiter = auswahl->SpielerNummer;
    ASSERT_NE(zweiter, 0);
    // The player placed on 5 stood in row 0 as well. That row 0 now yields someone else shows that
    // players already in the line-up are no longer offered there.
    ASSERT_NE(zweiter, erster);
    lasseFallen(knopf(w, 7), SpielerMimeDaten(zweiter));
    EXPECT_FALSE(knopf(w, 7)->toolTip().isEmpty());
    EXPECT_EQ(p.Aufstellung[1].Spieler[2], zweiter);
    EXPECT_EQ(p.Aufstellung[1].Position[2], 7);
    // Up to this point no message may have appeared; the refusals below are the first ones
    // recorded.
    EXPECT_TRUE(recorder.texte().empty());
    klicke(*auswahl, "AbbruchButton");

    // Moving onto an occupied position and into the other half is refused.
    const QString caption5 = knopf(w, 5)->toolTip();
    // This mime data carries a position rather than a player number: the player standing on 5 is
    // to move. Position 7 has been taken since the drop above.
    lasseFallen(knopf(w, 7), TSpielpaarungDetail::PositionMimeDaten(5));
    EXPECT_EQ(recorder.letzterText(), "Die ausgewählte Position ist bereits von einem Spieler belegt.");
    lasseFallen(knopf(w, 105), TSpielpaarungDetail::PositionMimeDaten(5));
    EXPECT_EQ(recorder.letzterText(), QStringLiteral("Der Spieler kann nicht in die Aufstellung des\r") + p.Vereinsnamen[2] +
                                          QStringLiteral(" übernommen werden."));
    EXPECT_EQ(recorder.meldungen().back().art, meldung::Art::Fehler);
    // A refused move must leave the buffer as it was. The target in the other half stays empty,
    // too.
    EXPECT_EQ(p.Aufstellung[1].Position[1], 5);
    EXPECT_TRUE(knopf(w, 105)->toolTip().isEmpty());

    // A free position of the same half takes him.
    lasseFallen(knopf(w, 20), TSpielpaarungDetail::PositionMimeDaten(5));
    EXPECT_EQ(p.Aufstellung[1].Position[1], 20);
    EXPECT_EQ(knopf(w, 20)->toolTip(), caption5);
    EXPECT_TRUE(knopf(w, 5)->toolTip().isEmpty());
}

// Dragging a player between positions works without the pick window ever having been created,
// which the last line checks.
TEST_F(DetailEditor, ZiehenOhneAuswahlfenster) {
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    modus(w, QStringLiteral("Aufstellung"));
    const TDetailAufstellung& a = w.Puffer().Aufstellung[1];
    const int quelle = a.Position[1];
    int ziel = 0;
    // Finds the first home position without a tooltip, that is, without a player. The loop ends on
    // the first hit, and `ziel` stays 0 if the half were full.
    for (int t = 1; t <= 47 && ziel == 0; ++t) {
        if (knopf(w, t)->toolTip().isEmpty()) ziel = t;
    }
    ASSERT_NE(ziel, 0);
    const QString text = knopf(w, quelle)->toolTip();
    lasseFallen(knopf(w, ziel), TSpielpaarungDetail::PositionMimeDaten(quelle));
    // `a` refers to the window's own buffer and so shows the move without being read again.
    EXPECT_EQ(a.Position[1], ziel);
    EXPECT_EQ(knopf(w, ziel)->toolTip(), text);
    EXPECT_EQ(w.findChild<TSpielpaarungAufstellung*>(), nullptr);
}

// Takes an empty match through all input modes. Each step needs the one before: a player must
// stand on the pitch before he can be substituted, score or be cautioned.
TEST_F(DetailEditor, WechselTorUndVerwarnungUeberDialoge) {
    MeldungsRecorder recorder;
    TSpielpaarungDetail w;
    oeffne(w, offen);
    const TDetailpuffer& p = w.Puffer();
    modus(w, QStringLiteral("Aufstellung"));
    platziere(w, 5);
    platziere(w, 110);

    // A substitution for the player on 5.
    modus(w, QStringLiteral("Auswechslung"));
    {
        // The dialog is modal and runs inside the click, so the helper that fills it in must exist
        // beforehand. The count of hits afterwards proves that the dialog really appeared.
        ModalHelfer<TSpielpaarungAuswechslung> helfer([](TSpielpaarungAuswechslung* d) {
            kind<QListWidget>(*d, QStringLiteral("ListBox1"))->setCurrentRow(0);
            kind<QLineEdit>(*d, QStringLiteral("Edit1"))->setText(QStringLiteral("60"));
            klicke(*d, "OkButton");
        });
        klicke(knopf(w, 5));
        EXPECT_EQ(helfer.treffer(), 1);
    }
    EXPECT_TRUE(knopf(w, 51)->isVisible());
    // The bench button shows the minute in front and names both players, joined by " für ". Home
    // bench tags start at 51, and the button was hidden until now.
    EXPECT_TRUE(knopf(w, 51)->toolTip().startsWith(QStringLiteral("(60.) ")));
    EXPECT_TRUE(knopf(w, 51)->toolTip().contains(QStringLiteral(" für ")));
    EXPECT_EQ(p.Wechsel[1].Platz[1].PositionAus, 5);

    // A goal of the away player on 110, then a caution of the home player on 5.
    modus(w, QStringLiteral("Torschützen"));
    {
        ModalHelfer<TSpielpaarungTorschVerw> helfer([](TSpielpaarungTorschVerw* d) {
            EXPECT_EQ(d->Modus, "Neu");
            kind<QLineEdit>(*d, QStringLiteral("Edit1"))->setText(QStringLiteral("17"));
            klicke(*d, "OkButton");
        });
        klicke(knopf(w, 110));
        EXPECT_EQ(helfer.treffer(), 1);
    }
    auto* grid1 = kind<TMyStringGrid>(w, QStringLiteral("MyStringGrid1"));
    EXPECT_TRUE(grid1->isVisible());
    EXPECT_EQ(grid1->RowCount(), 1);
    // Cells takes the column first, then the row. The texts are padded on the left, hence " 0:1"
    // and "  17.". The minute stands in column 3 of the goal grid but in column 4 of the caution
    // grid.
    EXPECT_EQ(grid1->Cells(1, 0), " 0:1");
    EXPECT_EQ(grid1->Cells(3, 0), "  17.");
    EXPECT_TRUE(kind<QLabel>(w, QStringLiteral("LabelPaarung"))->text().endsWith(QStringLiteral("  0 : 1")));
    EXPECT_EQ(w.Antwort().GastTore, "1");

    modus(w, QStringLiteral("Verwarnungen"));
    {
        ModalHelfer<TSpielpaarungTorschVerw> helfer([](TSpielpaarungTorschVerw* d) {
            auto* art = kind<QComboBox>(*d, QStringLiteral("ComboBox1"));
            // The entry is chosen by caption, so the test does not depend on the order of the
            // list. The buffer stores this kind of card as 3, as checked below.
            art->setCurrentIndex(art->findText(QStringLiteral("Gelbe Karte")));
            kind<QLineEdit>(*d, QStringLiteral("Edit1"))->setText(QStringLiteral("44"));
            klicke(*d, "OkButton");
        });
        klicke(knopf(w, 5));
        EXPECT_EQ(helfer.treffer(), 1);
    }
    auto* grid2 = kind<TMyStringGrid>(w, QStringLiteral("MyStringGrid2"));
    EXPECT_TRUE(grid2->isVisible());
    EXPECT_EQ(grid2->RowCount(), 1);
    EXPECT_EQ(grid2->Cells(4, 0), "  44.");
    EXPECT_EQ(p.Verwarnungszeilen[1].TorOderKartenart, 3);

    // A double click on the goal row, "Löschen": the goal is gone.
    {
        ModalHelfer<TSpielpaarungTorschVerw> helfer([](TSpielpaarungTorschVerw* d) {
            EXPECT_EQ(d->Modus, "Ändern");
            klicke(*d, "LoeschenButton");
        });
        // setCurrentCell takes the row first, unlike Cells. The signal is emitted by hand and
        // moves no selection, so the current row is set beforehand.
        grid1->setCurrentCell(0, 2);
        emit grid1->cellDoubleClicked(0, 2);
        EXPECT_EQ(helfer.treffer(), 1);
    }
    EXPECT_FALSE(grid1->isVisible());
    // The mode was still "Verwarnungen" from the step before. Opening a goal row has switched it
    // to "Torschützen" without a mode button being pressed.
    EXPECT_EQ(p.Eingabeart, "Torschützen");
    EXPECT_EQ(w.Antwort().GastTore, "0");
    EXPECT_TRUE(recorder.texte().empty());
}

// Three spellings of a date meet here: "24.09.2001" on the button, "20010924" in the buffer and
// "24092001" towards the kick-off service.
TEST_F(DetailEditor, DatumAnstossUndTrainer) {
    DienstAttrappe<SpielplanZusatzAufruf, SpielplanZusatzAntwort> zusatz(
        Befehlsregister().SpielplanZusatzInfo, SpielplanZusatzAntwort{true, QStringLiteral("24092001")});
    zusatz.waehrendOffen = [](const SpielplanZusatzAufruf& a) {
        TSpielplanZusatzEintrag e = TSpielplanZusatz::LeererEintrag();
        e.SpielNummer = a.SpielNummer;
        e.AnstossStunde = "18";
        e.AnstossMinute = "30";
        e.Spielort.set("Waldstadion");
        ASSERT_TRUE(SpielplanZusatz.Speichern(e));
    };
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    QRadioButton* datum = kind<QRadioButton>(w, QStringLiteral("RadioButtonDatum"));
    const QString vorher = datum->text();
    // The bare caption "Datum" would mean that no date is set, and the substrings taken from it
    // below would be meaningless.
    ASSERT_NE(vorher, "Datum");

    // Confirming the preset keeps the date.
    {
        ModalHelfer<TMyDate> helfer([](TMyDate* d) {
            EXPECT_EQ(d->windowTitle(), "Datum für Spielpaarung eingeben");
            klicke(*d, "OkButton");
        });
        klicke(datum);
        EXPECT_EQ(helfer.treffer(), 1);
    }
    EXPECT_EQ(datum->text(), vorher);
    // Rearranged by position: from "24.09.2001", mid(6, 4) gives 2001, mid(3, 2) gives 09 and
    // left(2) gives 24, which together make "20010924".
    EXPECT_EQ(w.Puffer().Spieldatum,
              vorher.mid(6, 4) + vorher.mid(3, 2) + vorher.left(2));

    // The kick-off dialog's answer reaches date, venue and kick-off.
    klicke(w, "RadioButtonUhrzeit");
    ASSERT_EQ(zusatz.aufrufe.size(), 1u);
    EXPECT_EQ(zusatz.aufrufe[0].Modus, ZusatzModusEinzelspiel);
    EXPECT_EQ(zusatz.aufrufe[0].SpielNummer, gespielt.spielnummer);
    EXPECT_EQ(zusatz.aufrufe[0].Datum, vorher.left(2) + vorher.mid(3, 2) + vorher.mid(6, 4));
    EXPECT_EQ(datum->text(), "24.09.2001");
    EXPECT_EQ(w.Puffer().Spieldatum, "20010924");
    // Neither value was part of the service's answer; both come from the entry stored in
    // waehrendOffen.
    EXPECT_EQ(kind<QLabel>(w, QStringLiteral("LabelSpielort"))->text(), "Waldstadion");
    EXPECT_EQ(kind<QRadioButton>(w, QStringLiteral("RadioButtonUhrzeit"))->text(), "18:30 Uhr");

    // "&Neuer Trainer" waits for its neighbour.
    EXPECT_FALSE(Befehlsregister().hatTrainerErweitern());
    EXPECT_FALSE(kind<QPushButton>(w, QStringLiteral("TrainerNeuButton"))->isEnabled());
}

// With no candidates left, a click on the coach button gives the hint text, and the button must
// not remain checked.
TEST_F(DetailEditor, OhneTrainerKandidatHinweis) {
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    w.Puffer().LeereTrainerKandidaten();
    MeldungsRecorder recorder;
    klicke(knopf(w, 201));
    EXPECT_EQ(recorder.letzterText(), KeinTrainerText());
    EXPECT_FALSE(knopf(w, 201)->isChecked());
}

// The whole directory is compared before and after, so a write to any file of the league would
// show.
TEST_F(DetailEditor, AbbruchSchreibtNichts) {
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    modus(w, QStringLiteral("Aufstellung"));
    const int quelle = w.Puffer().Aufstellung[1].Position[1];
    int ziel = 0;
    for (int t = 1; t <= 47 && ziel == 0; ++t) {
        if (knopf(w, t)->toolTip().isEmpty()) ziel = t;
    }
    lasseFallen(knopf(w, ziel), TSpielpaarungDetail::PositionMimeDaten(quelle));
    // Makes sure there is something to discard. Without a pending change, unchanged files would
    // prove nothing about cancelling.
    ASSERT_TRUE(w.Puffer().DetailsGeaendert);
    klicke(w, "AbbruchButton");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussAbgebrochen);
    EXPECT_EQ(alleDateien(tmp.path()), vorher);
}

// Checks the geometry at the smallest supported picture, 1024 x 768: the window must be able to
// shrink to it, the position buttons must lie within the pitch, and no two of them may overlap.
TEST_F(DetailEditor, SpielfeldKnoepfeImBildOhneUeberlappung) {
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    w.resize(1024, 768);
    // The layout is applied while events are processed. Reading the geometry earlier could return
    // the rectangles of the old size.
    QApplication::processEvents();
    EXPECT_LE(w.minimumSizeHint().width(), 1024);
    EXPECT_LE(w.minimumSizeHint().height(), 768);
    const QImage bild = w.grab().toImage();
    // For looking at the result by eye: if the environment variable names a file, the picture is
    // saved there. The checks do not depend on it.
    if (const QByteArray ziel = qgetenv("FEDRANO_GRAB"); !ziel.isEmpty()) bild.save(QString::fromLocal8Bit(ziel));
    const QWidget* feld = kind<QWidget>(w, QStringLiteral("SpielfeldPanel"));
    std::vector<QRect> rechtecke;
    for (const int tag : feldTags()) {
        // geometry() is relative to the parent widget and is compared with the panel's own
        // rectangle, so the buttons have to remain direct children of the panel.
        const QRect r = knopf(w, tag)->geometry();
        EXPECT_TRUE(feld->rect().contains(r)) << tag;
        // Comparing with the rectangles collected so far covers each pair once.
        for (const QRect& anderes : rechtecke) EXPECT_FALSE(r.intersects(anderes)) << tag;
        rechtecke.push_back(r);
    }
    EXPECT_EQ(rechtecke.size(), 94u);
}

// The bytes of the league file whose name ends with `ende` ("2001-02I.001").
QByteArray datei(const std::map<QString, QByteArray>& dateien, const QString& ende) {
    for (const auto& [pfad, bytes] : dateien) {
        // The slash in front ties the match to a whole file name: "Spieler.001" is not found in a
        // longer name that merely ends that way. Case is ignored.
        if (pfad.endsWith(QLatin1Char('/') + ende, Qt::CaseInsensitive)) return bytes;
    }
    // The empty result could equal another empty result in a caller's comparison, so the missing
    // file is reported here.
    ADD_FAILURE() << "no file " << ende.toStdString();
    return {};
}

// Saving without a change still closes the window and answers as saved, with the goals taken as
// entered, but leaves the files alone byte for byte.
TEST_F(DetailEditor, SpeichernOhneAenderungSchreibtNichts) {
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    ASSERT_FALSE(w.Puffer().DetailsGeaendert);
    ASSERT_FALSE(w.Puffer().StatistikGeaendert);
    klicke(w, "SpeichernButton");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
    EXPECT_TRUE(w.Antwort().ToreErfasst);
    EXPECT_EQ(alleDateien(tmp.path()), vorher);
}

// A match moved to another date and saved with nothing else changed: its coaches' results go to
// the stations of the new date and its cards to their new place in the season, as a rebuild of
// the statistics counts them. Here a player's yellow cards of the first and the last matchday,
// the first match moved behind the last: the cards swap their running numbers.
TEST(DetailEditorDatum, EinVerlegtesSpielZaehltAnSeinemNeuenDatum) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 36});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    std::vector<TestLiga::Spiel> gespielt;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.gespielt) gespielt.push_back(s);
    }
    const TestLiga::Spiel erstes = gespielt.front();
    const std::uint16_t verein = erstes.heim;
    // Searches from the end for the last played match of the club that was at home in the first
    // one. The assertion below guarantees two different matchdays, without which the cards could
    // not swap places.
    const TestLiga::Spiel letztes = *std::find_if(gespielt.rbegin(), gespielt.rend(), [verein](const TestLiga::Spiel& s) {
        return s.heim == verein || s.gast == verein;
    });
    ASSERT_GT(letztes.spieltag, erstes.spieltag);
    // Any player of the club will do, as long as both matches use the same one; his running count
    // is what changes when the matches swap order.
    const std::uint16_t spieler = liga.spielerDesVereins.at(verein).front();
    // A yellow card of the player in both matches, saved with the upkeep.
    for (const TestLiga::Spiel& s : {erstes, letztes}) {
        int position = 0;
        ASSERT_TRUE(SucheSpielIndex(s.spielnummer, position));
        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        LadeSpielDetails(anzahlen, nummern);
        TSpielDetailGruppen details = GeladeneSpielDetails();
        // Event records whose kind is blank or NUL are free. The first of them becomes the caution
        // and the loop ends, so a match gets one card. The 3 in the entry is the value the dialog
        // stores for "Gelbe Karte".
        for (TDetailDatensatz& satz : details.Ereignisse) {
            if (satz.Detailart != ' ' && satz.Detailart != '\0') continue;
            satz.Detailart = 'V';
            satz.Ereignis.Eintrag[1] = {verein, 0, 0, spieler, 3, 10, 0, 0};
            break;
        }
        // The match is not moved yet, so the same date goes into both date fields.
        const QString datum = SpieldatumImSpielplan(static_cast<std::uint8_t>(s.spieltag), s.spielnummer);
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(
            {static_cast<std::uint8_t>(s.spieltag), s.spielnummer, s.heim, s.gast, datum, datum}, details, SpielIndex.Zuschauer));
    }
    // Sets a common starting point. Differences found at the end can then stem only from the move
    // and not from how the cards were stored above.
    NeuberechnungStatistiken([](const QString&, const QString&) {});
    const QString format = QStringLiteral("dd.MM.yyyy");
    // One day after the club's last match. QDate carries over the end of a month, and a fixture
    // date that cannot be read would give an empty text, which the assertion catches.
    const QString spaeter =
        QDate::fromString(SpieldatumImSpielplan(static_cast<std::uint8_t>(letztes.spieltag), letztes.spielnummer), format)
            .addDays(1)
            .toString(format);
    ASSERT_FALSE(spaeter.isEmpty());
    {
        MeldungsRecorder recorder;
        TSpielpaarungDetail w;
        SpielDetailAufruf a;
        a.Spieltag = static_cast<std::uint16_t>(erstes.spieltag);
        a.SpielNummer = erstes.spielnummer;
        w.SetzeAufruf(a);
        w.show();
        // Answers the date dialog from code: the new date, the flag that it was taken over, and
        // accept(), in place of a click on OK.
        ModalHelfer<TMyDate> helfer([&spaeter](TMyDate* d) {
            d->SetzeDatum(spaeter);
            d->DatumUebernommen = true;
            d->accept();
        });
        klicke(kind<QRadioButton>(w, QStringLiteral("RadioButtonDatum")));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
        EXPECT_EQ(w.Antwort().Datum, spaeter);
    }
    // The results entry takes the date into the fixture, as every caller does.
    SpeichereDetailDatumImSpielplan(static_cast<std::uint8_t>(erstes.spieltag), erstes.spielnummer, spaeter);
    // The state left by the upkeep is kept first, then everything is rebuilt and read again. If
    // the two agree, saving a moved match yields the same statistics as a full rebuild.
    const std::map<QString, QByteArray> gepflegt = alleDateien(tmp.path());
    NeuberechnungStatistiken([](const QString&, const QString&) {});
    const std::map<QString, QByteArray> neu = alleDateien(tmp.path());
    ASSERT_EQ(neu.size(), gepflegt.size());
    for (const auto& [name, bytes] : gepflegt) {
        if (QFileInfo(name).fileName().contains(QStringLiteral("X."))) continue;  // scorers: record order
        // Compared inside EXPECT_TRUE so that a difference prints the file name rather than the
        // content of both files.
        EXPECT_TRUE(neu.at(name) == bytes) << name.toStdString();
    }
    // A plain TEST has no fixture to close the season in TearDown, so it is done here.
    SchliesseSaison();
}

// Changing nothing but the spectators reaches the match index and the statistics file, while the
// file with the match details keeps its bytes.
TEST_F(DetailEditor, ZuschauerAllein) {
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());
    {
        // Not a number: refused, nothing written, the window stays.
        MeldungsRecorder recorder;
        TSpielpaarungDetail w;
        oeffne(w, gespielt);
        // setText goes past the filter that applies to typed keys, so saving has to check the
        // value itself. The refused text stays in the field with the surrounding blanks removed.
        kind<QLineEdit>(w, QStringLiteral("Edit1"))->setText(QStringLiteral(" 1.2x "));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(recorder.letzterText(), "Die Eingabe der Zuschauer muß numerisch sein.");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(kind<QLineEdit>(w, QStringLiteral("Edit1"))->text(), "1.2x");
        klicke(w, "AbbruchButton");
        EXPECT_EQ(alleDateien(tmp.path()), vorher);
    }
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    kind<QLineEdit>(w, QStringLiteral("Edit1"))->setText(QStringLiteral("45.678"));
    klicke(w, "SpeichernButton");
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
    const std::map<QString, QByteArray> nachher = alleDateien(tmp.path());
    EXPECT_NE(datei(nachher, QStringLiteral("2001-02I.001")), datei(vorher, QStringLiteral("2001-02I.001")));
    EXPECT_NE(datei(nachher, QStringLiteral("2001-02S.001")), datei(vorher, QStringLiteral("2001-02S.001")));
    EXPECT_EQ(datei(nachher, QStringLiteral("2001-02D.001")), datei(vorher, QStringLiteral("2001-02D.001")));
    // The search reads the record into SpielIndex, so the number compared is the stored one. The
    // dot is gone: "45.678" has become 45678.
    int position = 0;
    ASSERT_TRUE(SucheSpielIndex(gespielt.spielnummer, position));
    EXPECT_EQ(SpielIndex.Zuschauer, 45678);
}

// A player who changes his position but stays in the line-up gains and loses nothing. Only the
// details may differ afterwards; squad, statistics, scorers, players, coaches and referees stay
// the same.
TEST_F(DetailEditor, VerschobenerSpielerAendertKeinenZaehler) {
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    modus(w, QStringLiteral("Aufstellung"));
    const int quelle = w.Puffer().Aufstellung[1].Position[1];
    int ziel = 0;
    for (int t = 1; t <= 47 && ziel == 0; ++t) {
        if (knopf(w, t)->toolTip().isEmpty()) ziel = t;
    }
    lasseFallen(knopf(w, ziel), TSpielpaarungDetail::PositionMimeDaten(quelle));
    klicke(w, "SpeichernButton");
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
    const std::map<QString, QByteArray> nachher = alleDateien(tmp.path());
    EXPECT_NE(datei(nachher, QStringLiteral("2001-02D.001")), datei(vorher, QStringLiteral("2001-02D.001")));
    for (const char* ende : {"2001-02N.001", "2001-02S.001", "2001-02X.001", "Spieler.001", "Trainer.001",
                             "Schiedsrichter.001"}) {
        EXPECT_EQ(datei(nachher, QString::fromLatin1(ende)), datei(vorher, QString::fromLatin1(ende))) << ende;
    }
    // Loaded afresh from the files, as the window's buffer would show the new position even if it
    // had not been stored.
    int position = 0;
    ASSERT_TRUE(SucheSpielIndex(gespielt.spielnummer, position));
    DetailAnzahlen anzahlen{};
    DetailSatznummern nummern{};
    ClearSpielDetails();
    LadeSpielDetails(anzahlen, nummern);
    // Which of the two line-ups belongs to the home side is told by the club number, not by the
    // record's place.
    const TDetailDatensatz& heim =
        Aufstellungen[1].Aufstellung.VereinsNummer == gespielt.heim ? Aufstellungen[1] : Aufstellungen[2];
    EXPECT_EQ(heim.Aufstellung.Positionen[1], ziel);
}

// The file written last is the one that cannot be written. If the check came only with each write,
// the files before it would already have changed; the final comparison shows that they have not.
TEST_F(DetailEditor, EinNichtSchreibbarerSpeicherteilWirdVorDemErstenSchreibenGemeldet) {
    // Everything open to every user but the scorer file, which the upkeep writes last.
    QDirIterator it(tmp.path(), QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    // Read and write are granted to owner, group and others, so whichever user the save runs as,
    // the one read-only file is all that stands in its way. Directories also need the execute bit
    // to be entered.
    const QFileDevice::Permissions alle = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                          QFileDevice::WriteOther | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    const QFileDevice::Permissions ausfuehren = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // The iterator yields only what lies below the directory, so the directory itself is opened up
    // separately.
    QFile::setPermissions(tmp.path(), alle | ausfuehren);
    QString torschuetzen;
    while (it.hasNext()) {
        const QString pfad = it.next();
        const bool verzeichnis = it.fileInfo().isDir();
        QFile::setPermissions(pfad, verzeichnis ? alle | ausfuehren : alle);
        if (pfad.endsWith(QStringLiteral("2001-02X.001"), Qt::CaseInsensitive)) torschuetzen = pfad;
    }
    ASSERT_FALSE(torschuetzen.isEmpty());
    QFile::setPermissions(torschuetzen, QFileDevice::ReadOwner | QFileDevice::ReadOther | QFileDevice::ReadGroup);
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());

    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    kind<QLineEdit>(w, QStringLiteral("Edit1"))->setText(QStringLiteral("777"));
    MeldungsRecorder recorder;
    {
        // The change of user is confined to the click. Setting the permissions back and reading
        // the files again happen as the original user.
        const AlsGewoehnlicherBenutzer benutzer;
        klicke(w, "SpeichernButton");
    }
    QFile::setPermissions(torschuetzen, alle);
    ASSERT_EQ(recorder.anzahl(), 1u);
    EXPECT_EQ(recorder.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_TRUE(recorder.letzterText().contains(QStringLiteral("2001-02X.001"), Qt::CaseInsensitive));
    EXPECT_TRUE(recorder.letzterText().endsWith(
        QStringLiteral("Die Statistiken können unvollständig sein. Bitte den Service Punkt - Statistik neu berechnen - "
                       "laufen lassen.")));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(alleDateien(tmp.path()), vorher);
    klicke(w, "AbbruchButton");
}

// A match number that the league does not have brings a message naming the matchday, after which
// the window closes as cancelled.
TEST_F(DetailEditor, UnbekanntesSpielSchliesstOhneZuSchreiben) {
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());
    MeldungsRecorder recorder;
    TSpielpaarungDetail w;
    TestLiga::Spiel fremd = gespielt;
    fremd.spielnummer = 9999;
    oeffne(w, fremd);
    EXPECT_EQ(recorder.letzterText(), SpielNichtGefundenText(static_cast<std::uint16_t>(gespielt.spieltag)));
    // The window does not close within show() but once events are processed, so the check is
    // repeated until it holds or time runs out.
    QTRY_VERIFY(!w.isVisible());
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussAbgebrochen);
    EXPECT_EQ(alleDateien(tmp.path()), vorher);
}

// Answers the question with no first, then with yes. After the deletion the window stays open, now
// as for a match without details.
TEST_F(DetailEditor, LoeschenFragtLoeschtUndBleibtOffen) {
    TSpielpaarungDetail w;
    oeffne(w, gespielt);
    {
        MeldungsRecorder nein({meldung::Antwort::Nein});
        klicke(w, "LoeschenButton");
        EXPECT_EQ(nein.letzterText(), "Wollen Sie wirklich alle Daten für diese Spielpaarung löschen ?");
        EXPECT_TRUE(w.Puffer().DetailsVorhanden);
    }
    MeldungsRecorder ja({meldung::Antwort::Ja});
    klicke(w, "LoeschenButton");
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.Puffer().DetailsVorhanden);
    EXPECT_FALSE(kind<QPushButton>(w, QStringLiteral("LoeschenButton"))->isEnabled());
    for (const int tag : feldTags()) EXPECT_TRUE(knopf(w, tag)->toolTip().isEmpty()) << tag;
    EXPECT_FALSE(kind<TMyStringGrid>(w, QStringLiteral("MyStringGrid1"))->isVisible());
    int position = 0;
    // The match's index entry and its stored venue must be gone as well, not just the display.
    EXPECT_FALSE(SucheSpielIndex(gespielt.spielnummer, position));
    EXPECT_TRUE(SpielplanZusatz.SpielortText(gespielt.spielnummer).isEmpty());
    klicke(w, "AbbruchButton");
}

// Uses a register of its own, filled by the same registration the application calls, and goes
// through the service instead of building the window directly.
TEST_F(DetailEditor, RegistrierterDienstAntwortetWieDieErgebnisEingabeLiest) {
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    ASSERT_TRUE(r.hatSpielDetailEditor());
    SpielDetailAufruf aufruf;
    aufruf.Spieltag = static_cast<std::uint16_t>(gespielt.spieltag);
    aufruf.SpielNummer = gespielt.spielnummer;
    aufruf.Datum = QStringLiteral("05.08.2001");
    // Deliberately unlike a usual result: the answer must bring the score counted from the stored
    // goals, not the nine each that the caller passed in. The date, by contrast, comes back as
    // given.
    aufruf.HeimTore = QStringLiteral("9");
    aufruf.GastTore = QStringLiteral("9");
    // The service returns only after the window has closed, so the helper that saves and closes it
    // has to be in place before the call.
    ModalHelfer<TSpielpaarungDetail> helfer([](TSpielpaarungDetail* w) {
        kind<QLineEdit>(*w, QStringLiteral("Edit1"))->setText(QStringLiteral("1000"));
        klicke(*w, "SpeichernButton");
    });
    const std::optional<SpielDetailAntwort> antwort = r.oeffneSpielDetailEditor(nullptr, aufruf);
    ASSERT_TRUE(antwort.has_value());
    EXPECT_EQ(helfer.treffer(), 1);
    EXPECT_EQ(antwort->Abschluss, AbschlussGespeichert);
    EXPECT_EQ(antwort->Datum, "05.08.2001");
    EXPECT_TRUE(antwort->ToreErfasst);
    EXPECT_EQ(antwort->HeimTore, QString::number(gespielt.heimTore));
    EXPECT_EQ(antwort->GastTore, QString::number(gespielt.gastTore));
}

// The appearances as referee of referee 1 (the file's first record) of the open league.
int einsaetzeVonSchiedsrichter1(const std::map<QString, QByteArray>& dateien) {
    const QByteArray bytes = datei(dateien, QStringLiteral("Schiedsrichter.001"));
    // Too short a file gives -1, which no real count can be.
    if (bytes.size() < static_cast<qsizetype>(sizeof(TSchiedsrichter))) return -1;
    TSchiedsrichter s;
    // The bytes are copied into a record instead of being read through a cast pointer, which
    // spares any question of alignment. This relies on TSchiedsrichter having the very layout of
    // the file.
    std::memcpy(&s, bytes.constData(), sizeof s);
    return s.EinsaetzeSchiedsrichter;
}

// Relegation matches of a league ("Testliga", open) against a club of another league and a
// decider within the open league, saved and deleted through the editor.
class RelegationsEditor : public ::testing::Test {
protected:
    // Both leagues share one directory and differ by their extension. Only the first is opened;
    // the second serves as the home of the opposing club and must not change.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .details = false});
        b = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .ligaName = "Zweitliga", .ligaExt = "002"});
        ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons[0]));
    }
    void TearDown() override { SchliesseSaison(); }

    // Builds a match as the caller's list would hold it, won 2 to 1 on 1 June 2002. The extension
    // stands beside each club number because numbers are unique only within a league.
    static TRelegationsspielDaten spiel(std::uint16_t nummer, std::uint16_t heim, const std::string& heimExt,
                                        std::uint16_t gast, const std::string& gastExt) {
        TRelegationsspielDaten r{};
        r.SpielNummer = nummer;
        r.HeimVerein = heim;
        r.GastVerein = gast;
        r.HeimName.setQ(QStringLiteral("Heim"));
        r.GastName.setQ(QStringLiteral("Gast"));
        r.HeimLigaExtension = heimExt;
        r.GastLigaExtension = gastExt;
        r.HeimTore = 2;
        r.GastTore = 1;
        r.Datum = "01062002";
        return r;
    }
    // In this mode the match travels as a whole record; the matchday and match number of a league
    // fixture are left unset.
    static void oeffne(TSpielpaarungDetail& w, const TRelegationsspielDaten& r) {
        SpielDetailAufruf aufruf;
        aufruf.Spielmodus = SpielmodusRelegation;
        aufruf.RelegationsSpiel = r;
        w.SetzeAufruf(aufruf);
        w.show();
    }
    // Places the first player of the pick list on `tag`; his number.
    static std::uint16_t platziere(TSpielpaarungDetail& w, int tag) {
        // Reports a missing window with EXPECT and a return value of 0, as ASSERT cannot be used
        // in a function that returns something. The slot is found by its tag, since slots fill up
        // in order of entry.
        klicke(knopf(w, tag));
        auto* auswahl = w.findChild<TSpielpaarungAufstellung*>();
        EXPECT_NE(auswahl, nullptr);
        if (auswahl == nullptr) return 0;
        kind<QListWidget>(*auswahl, QStringLiteral("ListBox1"))->setCurrentRow(0);
        klicke(*auswahl, "OkButton");
        const TDetailAufstellung& a = w.Puffer().Aufstellung[SeiteDesTags(tag)];
        for (int k = 1; k <= 11; ++k) {
            if (a.Position[k] == tag) return a.Spieler[k];
        }
        return 0;
    }
    // The relegation games of the player's entry at the club in the open league's squad file.
    int relegationsspiele(std::uint16_t verein, std::uint16_t spieler) const {
        // Reads the squad again on each call, so the stored value counts. -1 means that the player
        // has no entry at the club, as distinct from an entry with 0 matches.
        ClearKader();
        LadeKader(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        for (const TKaderEintrag& k : Kader) {
            if (k.VereinsNummer == verein && k.SpielerNummer == spieler) return k.RelegationsZaehler.Spiele;
        }
        return -1;
    }
    // The record is zeroed and the global details are emptied first, so values left from an
    // earlier query cannot be mistaken for this one's.
    static RelegationsStandImTest stand(std::uint16_t nummer) {
        RelegationsStandImTest s;
        nullen(s.haupt);
        ClearSpielDetails();
        RelegationsAbfrage("Detaildaten", nummer, s.anzahlen, s.haupt, std::span(s.nummern).first(31), s.positionen);
        return s;
    }

    QTemporaryDir tmp;
    TestLiga::Daten a;
    TestLiga::Daten b;
};

// Saves a match against a club of another league, then deletes its details, and checks that each
// counter raised by saving is taken back by deleting.
TEST_F(RelegationsEditor, GegenAndereLigaSpeichernUndLoeschen) {
    const std::uint16_t y = a.vereine.front();
    const std::uint16_t x = b.vereine.front();
    const TRelegationsspielDaten r = spiel(1001, y, a.ligaExt, x, b.ligaExt);
    const std::map<QString, QByteArray> vorher = alleDateien(tmp.path());
    std::uint16_t heimSpieler = 0;
    {
        MeldungsRecorder recorder;
        TSpielpaarungDetail w;
        oeffne(w, r);
        modus(w, QStringLiteral("Aufstellung"));
        heimSpieler = platziere(w, 5);
        ASSERT_NE(heimSpieler, 0);
        ASSERT_NE(platziere(w, 105), 0);
        // A referee, as the remarks dialog enters him.
        w.Puffer().Schiedsrichterteam.Schiedsrichter = 1;
        auto* edit = kind<QLineEdit>(w, QStringLiteral("Edit1"));
        // One above the limit of 99.999. The refusal must leave the window open and the files
        // untouched; the same window then saves with an accepted number.
        edit->setText(QStringLiteral("100.000"));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(recorder.letzterText(), "Die Zuschauerzahl eines Relegationsspiels kann höchstens 99.999 betragen.");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(alleDateien(tmp.path()), vorher);
        edit->setText(QStringLiteral("12.345"));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
        // No goal was entered, so the answer says so and the caller's own score stays valid.
        EXPECT_FALSE(w.Antwort().ToreErfasst);
    }
    // The file was created; the main record keeps the caller's result without goal rows.
    RelegationsStandImTest s = stand(1001);
    // Zero would mean that the match was not found, and the main record below would hold nothing
    // but zeros.
    ASSERT_NE(s.positionen[1], 0);
    const TRelegationsHauptsatz& h = s.haupt[1];
    EXPECT_EQ(h.Zuschauer.sv(), "12345");
    // Compared as vectors so that a failure prints all three values together.
    EXPECT_EQ(std::vector<int>({h.ErgebnisKennung, h.HeimTore, h.GastTore}), std::vector<int>({1, 2, 1}));
    EXPECT_EQ(h.Datum.sv(), "01062002");
    EXPECT_NE(h.ErsterDetailsatz, 0);
    EXPECT_EQ(h.HeimVerein, y);
    EXPECT_EQ(h.GastLigaExt.str(), b.ligaExt);
    // Only the club of the open league counts the match; the other league's squad is untouched.
    EXPECT_EQ(relegationsspiele(y, heimSpieler), 1);
    const std::map<QString, QByteArray> gespeichert = alleDateien(tmp.path());
    // Counted against the state before the match, so the test does not depend on what the
    // generator gave the referee.
    EXPECT_EQ(einsaetzeVonSchiedsrichter1(gespeichert), einsaetzeVonSchiedsrichter1(vorher) + 1);
    for (const auto& [pfad, bytes] : vorher) {
        if (pfad.contains(QStringLiteral("002"))) {
            EXPECT_EQ(gespeichert.at(pfad), bytes) << pfad.toStdString();
        }
    }

    {
        MeldungsRecorder ja({meldung::Antwort::Ja});
        TSpielpaarungDetail w;
        oeffne(w, r);
        // The number was stored as "12345"; the dot is put back for display.
        EXPECT_EQ(kind<QLineEdit>(w, QStringLiteral("Edit1"))->text(), "12.345");
        klicke(w, "LoeschenButton");
        EXPECT_TRUE(w.isVisible());
        EXPECT_FALSE(kind<QPushButton>(w, QStringLiteral("LoeschenButton"))->isEnabled());
        klicke(w, "AbbruchButton");
    }
    EXPECT_EQ(relegationsspiele(y, heimSpieler), 0);
    EXPECT_EQ(einsaetzeVonSchiedsrichter1(alleDateien(tmp.path())), einsaetzeVonSchiedsrichter1(vorher));
    s = stand(1001);
    ASSERT_NE(s.positionen[1], 0);
    // Deleting removes the details, not the match: the link to the first detail record is 0, while
    // spectators and score remain in the main record.
    EXPECT_EQ(s.haupt[1].ErsterDetailsatz, 0);
    EXPECT_EQ(s.haupt[1].Zuschauer.sv(), "12345");
    EXPECT_EQ(std::vector<int>({s.haupt[1].HeimTore, s.haupt[1].GastTore}), std::vector<int>({2, 1}));
}

// A relegation match whose date alone is changed keeps the new date in its main record.
TEST_F(RelegationsEditor, NurDasDatumGeaendert) {
    // The match is saved once to create its record, then opened again with the caller's record,
    // which still holds the old date. The new date can only come from the dialog.
    const TRelegationsspielDaten r = spiel(1001, a.vereine.front(), a.ligaExt, b.vereine.front(), b.ligaExt);
    MeldungsRecorder recorder;
    {
        TSpielpaarungDetail w;
        oeffne(w, r);
        kind<QLineEdit>(w, QStringLiteral("Edit1"))->setText(QStringLiteral("500"));
        klicke(w, "SpeichernButton");
    }
    ASSERT_EQ(stand(1001).haupt[1].Datum.sv(), "01062002");
    {
        TSpielpaarungDetail w;
        oeffne(w, r);
        ModalHelfer<TMyDate> helfer([](TMyDate* d) {
            d->SetzeDatum(QStringLiteral("03.06.2002"));
            d->DatumUebernommen = true;
            d->accept();
        });
        klicke(kind<QRadioButton>(w, QStringLiteral("RadioButtonDatum")));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
    }
    const RelegationsStandImTest s = stand(1001);
    EXPECT_EQ(s.haupt[1].Datum.sv(), "03062002");
    // The second save touched the date alone, so the spectators from the first save and the link
    // to the details must survive it.
    EXPECT_EQ(s.haupt[1].Zuschauer.sv(), "500");
    EXPECT_NE(s.haupt[1].ErsterDetailsatz, 0);
}

// Club N of the open league against club N of another league whose players carry numbers of
// the home squad too: saving the stored details through the editor counts the home side's
// players alone, each once.
TEST(RelegationsEditorEinerNummer, SpeichernZaehltNurDieEigeneSeite) {
    QTemporaryDir tmp;
    const RelegationEinerNummer r(tmp);
    TRelegationsspielDaten spiel{};
    spiel.SpielNummer = 1001;
    // Home and away carry the same club number. Only the league extension tells the two apart, and
    // that is what the test puts to the proof.
    spiel.HeimVerein = spiel.GastVerein = r.verein;
    spiel.HeimLigaExtension = r.heimLiga.ligaExt;
    spiel.GastLigaExtension = r.gastLiga.ligaExt;
    spiel.HeimTore = 0;
    spiel.GastTore = 1;
    spiel.Datum = "20052002";
    {
        MeldungsRecorder recorder;
        TSpielpaarungDetail w;
        SpielDetailAufruf aufruf;
        aufruf.Spielmodus = SpielmodusRelegation;
        aufruf.RelegationsSpiel = spiel;
        w.SetzeAufruf(aufruf);
        w.show();
        kind<QLineEdit>(w, QStringLiteral("Edit1"))->setText(QStringLiteral("4.321"));
        klicke(w, "SpeichernButton");
        EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
    }
    ClearKader();
    LadeKader(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    // A player who is not found yields zeroed counters. For the home eleven that fails the check
    // for 1; for the away players the assertion in the loop first makes sure that the number
    // exists in the home squad.
    const auto zaehler = [&r](std::uint16_t spieler) {
        for (const TKaderEintrag& k : Kader)
            if (k.VereinsNummer == r.verein && k.SpielerNummer == spieler) return k.RelegationsZaehler;
        return TKaderZaehler{};
    };
    // The first eleven of the home squad were in the line-up, and each of them counts the match
    // exactly once.
    for (int k = 0; k < 11; ++k) EXPECT_EQ(zaehler(r.heimKader[static_cast<std::size_t>(k)]).Spiele, 1) << k;
    // These away players share their numbers with home players outside the first eleven. Any count
    // under such a number would come from mixing up the two sides.
    for (std::size_t i = 12; i <= 18; ++i) {
        ASSERT_TRUE(std::count(r.heimKader.begin() + 11, r.heimKader.end(), r.gast(i))) << i;
        EXPECT_EQ(zaehler(r.gast(i)).Spiele, 0) << "away player " << i << " under a home squad number";
    }
    EXPECT_EQ(zaehler(r.gast(15)).Tore, 0);
    EXPECT_EQ(zaehler(r.gast(16)).GelbeKarten, 0);
    EXPECT_EQ(zaehler(r.gast(17)).VerschosseneElfmeter, 0);
    SchliesseSaison();
}

// The counterpart to the match against another league: with the same extension on both sides, both
// clubs belong to the open league and both players count the match.
TEST_F(RelegationsEditor, EntscheidungsspielInDerLigaZaehltBeideVereine) {
    const std::uint16_t heim = a.vereine[0];
    const std::uint16_t gast = a.vereine[1];
    TSpielpaarungDetail w;
    oeffne(w, spiel(1003, heim, a.ligaExt, gast, a.ligaExt));
    modus(w, QStringLiteral("Aufstellung"));
    const std::uint16_t h = platziere(w, 5);
    const std::uint16_t g = platziere(w, 105);
    klicke(w, "SpeichernButton");
    EXPECT_EQ(w.Antwort().Abschluss, AbschlussGespeichert);
    EXPECT_EQ(relegationsspiele(heim, h), 1);
    EXPECT_EQ(relegationsspiele(gast, g), 1);
}

}  // namespace

// A full row of five names fits the pitch of a 1024 x 768 window at the usual font sizes: no
// pitch caption is shortened.
TEST_F(DetailEditor, SpielfeldNamenUngekuerzt) {
    // The font applies to the whole application, so it is put back after each size; otherwise
    // later tests would run with the larger one. The body uses EXPECT alone, so a failure does not
    // skip that step.
    const QFont vorher = QApplication::font();
    for (const int punkte : {9, 12}) {
        SCOPED_TRACE(punkte);
        QFont schrift = vorher;
        schrift.setPointSize(punkte);
        QApplication::setFont(schrift);
        {
            // The window is created after the font is set and destroyed before it is restored, so
            // it lives under one font throughout.
            TSpielpaarungDetail w;
            oeffne(w, gespielt);
            w.resize(w.sizeHint().boundedTo(QSize(1024, 768)));
            QApplication::processEvents();
            int beschriftet = 0;
            for (const int tag : feldTags()) {
                const QRadioButton* k = knopf(w, tag);
                if (k->toolTip().isEmpty()) continue;
                ++beschriftet;
                // The tooltip always carries the full caption, while the button text is what the
                // pitch shows. Any shortening makes the two differ, and the message gives the
                // widths needed to see by how much.
                EXPECT_EQ(k->text().toStdString(), k->toolTip().toStdString()) << tag << " " << k->x() << "+" << k->width() << " of " << k->parentWidget()->width() << " needs " << k->sizeHint().width();
            }
            // Guards against an empty pitch, on which the loop would find nothing to compare and
            // pass.
            EXPECT_GE(beschriftet, 11);
        }
        QApplication::setFont(vorher);
    }
}
