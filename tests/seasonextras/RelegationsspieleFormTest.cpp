// The relegation window on two generated leagues: the groups of the pairings, the mirrored club
// lists, saving with the question about the other league, and the details and kick-off buttons
// through their window services.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <gtest/gtest.h>

#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/VereinsLookups.h"
#include "core/TSaisonDaten.h"
#include "seasonextras/Relegationsspiele.h"
#include "seasonextras/RelegationsspieleForm.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLiga.h"
#include "../shell/Klicken.h"

namespace {

using meldung::Antwort;

// Both leagues are generated afresh for each test and the Oberliga is the open one. The
// participants are worked out separately in teilnehmer, so the tests can compare them with what
// the window shows and stores.
class RelegationsspieleForm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ober = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3, .ligaName = "Oberliga",
                                              .ligaExt = "001", .details = false});
        unter = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 5, .ligaName = "Unterliga",
                                               .ligaExt = "002", .details = false});
        ASSERT_TRUE(OeffneSaison("Oberliga", ober.saisons.back()));
        // SaisonDaten belongs to the open season, so the pairing can only be set after
        // OeffneSaison. It is saved as well, because tests open the season files again and read
        // the pairing from them.
        SaisonDaten.Relegation[1].EigenerPlatz = 5;
        SaisonDaten.Relegation[1].AndereLigaExt = "002";
        SaisonDaten.Relegation[1].AndererPlatz = 2;
        ASSERT_TRUE(SpeichereSaisonDaten());
        teilnehmer = RelegationsPaarungen();
        PruefePaarungen(teilnehmer);
        ASSERT_TRUE(ErmittleTeilnehmer(teilnehmer[0]));
    }
    void TearDown() override { SchliesseSaison(); }

    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user. The
    // signal is emitted by hand so that the window reacts as it does to a real selection.
    static void waehle(const QWidget& w, const char* liste, int item) {
        auto* c = finde<QComboBox>(w, liste);
        c->setCurrentIndex(item);
        emit c->activated(item);
    }
    // Sends key events instead of calling setText, so the field handles each character as typed
    // input. That is what lets "2a" end up as "2" in the mirror test.
    static void tippe(const QWidget& w, const char* feld, const QString& text) {
        auto* e = finde<QLineEdit>(w, feld);
        e->clear();
        QTest::keyClicks(e, text);
    }

    QTemporaryDir tmp;
    TestLiga::Daten ober;
    TestLiga::Daten unter;
    std::vector<TRelegationInfo> teilnehmer;
};

TEST_F(RelegationsspieleForm, EinePaarungZeigtNurDieErsteGruppe) {
    MeldungsRecorder meldungen;
    TRelegationsspiele w;
    w.show();
    // isVisible is true only when all parents are shown too, so the window is shown and its events
    // are handled before visibility is checked.
    QApplication::processEvents();
    EXPECT_TRUE(finde<QGroupBox>(w, "GroupBox1")->isVisible());
    EXPECT_FALSE(finde<QGroupBox>(w, "GroupBox2")->isVisible());
    EXPECT_EQ(finde<QGroupBox>(w, "GroupBox1")->title(),
              QStringLiteral("Relegationsspiele zwischen der Oberliga und Unterliga"));
    auto* heim = finde<QComboBox>(w, "ComboBox5");
    // Item 0 means no club, item 1 is the Oberliga's club and item 2 the Unterliga's. The tests
    // below pick clubs by these positions.
    ASSERT_EQ(heim->count(), 3);
    EXPECT_EQ(heim->itemText(1), teilnehmer[0].Vereinsnamen[1]);
    EXPECT_EQ(heim->itemText(2), teilnehmer[0].Vereinsnamen[2]);
    EXPECT_FALSE(finde<QLabel>(w, "LabelErrorMsg1")->isVisible());
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

TEST_F(RelegationsspieleForm, EineFehlendeLigaZeigtDieGruende) {
    // The second pairing names a league that was not generated. It is saved before the window is
    // built, so the window finds it when it loads the pairings.
    SaisonDaten.Relegation[2].EigenerPlatz = 4;
    SaisonDaten.Relegation[2].AndereLigaExt = "099";
    SaisonDaten.Relegation[2].AndererPlatz = 3;
    ASSERT_TRUE(SpeichereSaisonDaten());
    TRelegationsspiele w;
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(finde<QGroupBox>(w, "GroupBox2")->isVisible());
    auto* fehler = finde<QLabel>(w, "LabelErrorMsg2");
    EXPECT_TRUE(fehler->isVisible());
    EXPECT_TRUE(fehler->text().contains(QStringLiteral("- Die Liga für die Relegation existiert nicht.")));
    // The broken pairing shows its reasons in place of its lists. The first one stays visible, yet
    // saving is blocked for the whole window.
    EXPECT_FALSE(finde<QComboBox>(w, "ComboBox11")->isVisible());
    EXPECT_TRUE(finde<QComboBox>(w, "ComboBox1")->isVisible());
    EXPECT_FALSE(finde<QPushButton>(w, "SpeichernButton")->isEnabled());
}

TEST_F(RelegationsspieleForm, ZweiPaarungenPassenAufDenBildschirm) {
    // The second pairing stays inside the Oberliga, its first against its second, so both names in
    // the group title are the same league.
    SaisonDaten.Relegation[2].EigenerPlatz = 1;
    SaisonDaten.Relegation[2].AndereLigaExt = "001";
    SaisonDaten.Relegation[2].AndererPlatz = 2;
    ASSERT_TRUE(SpeichereSaisonDaten());
    MeldungsRecorder meldungen;
    TRelegationsspiele w;
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(finde<QGroupBox>(w, "GroupBox2")->isVisible());
    EXPECT_EQ(finde<QGroupBox>(w, "GroupBox2")->title(),
              QStringLiteral("Relegationsspiele zwischen der Oberliga und Oberliga"));
    EXPECT_TRUE(finde<QComboBox>(w, "ComboBox16")->isVisible());
    EXPECT_TRUE(finde<QToolButton>(w, "SpeedButton13")->isVisible());
    // Two groups are the tallest form of the window, and it still has to fit on a screen of 1024
    // by 768, frame included.
    EXPECT_LE(w.frameGeometry().width(), 1024);
    EXPECT_LE(w.frameGeometry().height(), 768);
    // The question names only the other league, not this one of the decider.
    waehle(w, "ComboBox15", 1);
    tippe(w, "Edit15", QStringLiteral("1"));
    tippe(w, "Edit16", QStringLiteral("0"));
    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.texte().size(), 2u);
    EXPECT_EQ(meldungen.texte().at(1),
              QStringLiteral("Sollen die Relegationsspiele auch in der Unterliga gespeichert werden ?"));
    ASSERT_EQ(LadeRelegationsBestand().Saetze.size(), 1u);
    // The decider of the second pairing is the sixth match, hence 1006. Both its clubs come from
    // the open league, so the guest carries extension 001 too.
    EXPECT_EQ(LadeRelegationsBestand().Saetze[0].Spielnummer, 1006);
    EXPECT_EQ(LadeRelegationsBestand().Saetze[0].GastLigaExt.sv(), "001");
}

TEST_F(RelegationsspieleForm, ClublistenSpiegelnSichUndSchaltenDieTorfelder) {
    TRelegationsspiele w;
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(finde<QLineEdit>(w, "Edit3")->isEnabled());
    waehle(w, "ComboBox3", 2);
    // Picking item 2 at home sets the guest to item 1, so a club cannot meet itself. With both
    // clubs known, the goal fields open.
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox4")->currentIndex(), 1);
    EXPECT_TRUE(finde<QLineEdit>(w, "Edit3")->isEnabled());
    EXPECT_TRUE(finde<QLineEdit>(w, "Edit4")->isEnabled());
    // A leg enables both legs' date buttons and check boxes, not the decider's.
    EXPECT_TRUE(finde<QRadioButton>(w, "RadioButtonDatum1")->isEnabled());
    EXPECT_FALSE(finde<QRadioButton>(w, "RadioButtonDatum3")->isEnabled());
    EXPECT_TRUE(finde<QCheckBox>(w, "CheckBoxVerlaeng2")->isEnabled());
    EXPECT_FALSE(finde<QCheckBox>(w, "CheckBoxVerlaeng1")->isEnabled());  // its own list is empty
    tippe(w, "Edit3", QStringLiteral("2a"));
    EXPECT_EQ(finde<QLineEdit>(w, "Edit3")->text(), QStringLiteral("2"));
    // Choosing the empty item on either side clears the other as well, and the goals typed so far
    // are removed with the clubs.
    waehle(w, "ComboBox4", 0);
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox3")->currentIndex(), 0);
    EXPECT_FALSE(finde<QLineEdit>(w, "Edit3")->isEnabled());
    EXPECT_TRUE(finde<QLineEdit>(w, "Edit3")->text().isEmpty());
}

// Saves the same match twice, first answering No, then Yes. The second save has to replace the
// record of the first, so one match is expected in both rounds. Yes adds a third message that
// confirms the copy into the other league.
TEST_F(RelegationsspieleForm, SpeichernFragtNachDerAnderenLiga) {
    for (const Antwort antwort : {Antwort::Nein, Antwort::Ja}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        MeldungsRecorder meldungen({antwort});
        TRelegationsspiele w;
        w.show();
        QApplication::processEvents();
        waehle(w, "ComboBox1", 1);
        tippe(w, "Edit1", QStringLiteral("3"));
        tippe(w, "Edit2", QStringLiteral("1"));
        klicke(w, "SpeichernButton");
        ASSERT_EQ(meldungen.anzahl(), antwort == Antwort::Ja ? 3u : 2u);
        EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Die Relegationsspiele wurden für die Oberliga gespeichert."));
        EXPECT_EQ(meldungen.texte()[1],
                  QStringLiteral("Sollen die Relegationsspiele auch in der Unterliga gespeichert werden ?"));
        if (antwort == Antwort::Ja) {
            EXPECT_TRUE(meldungen.texte()[2].startsWith(QStringLiteral("Die Relegationsspiele wurden gespeichert.")));
        }
        // The window closes as accepted after either answer, since No refuses only the copy and
        // the Oberliga's match is already stored.
        EXPECT_EQ(w.result(), QDialog::Accepted);
        const std::vector<TRelegationsHauptsatz> saetze = LadeRelegationsBestand().Saetze;
        ASSERT_EQ(saetze.size(), 1u);
        EXPECT_EQ(saetze[0].HeimTore, 3);
        EXPECT_EQ(saetze[0].HeimVerein, teilnehmer[0].Vereinsnummern[1]);
    }
    // Opened again, the stored match is in its row; the Unterliga got it after the Yes.
    TRelegationsspiele w;
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox1")->currentIndex(), 1);
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox2")->currentIndex(), 2);
    EXPECT_EQ(finde<QLineEdit>(w, "Edit1")->text(), QStringLiteral("3"));
    // Comes last because it replaces the open season: from here on LadeRelegationsBestand reads
    // the Unterliga, while the checks above needed the Oberliga's data.
    ASSERT_TRUE(OeffneSaison("Unterliga", unter.saisons.back()));
    EXPECT_EQ(LadeRelegationsBestand().Saetze.size(), 1u);
}

// A result needs both goals or neither. With only the home goals typed, the window shows this one
// message, puts the focus on the row's field and stores nothing.
TEST_F(RelegationsspieleForm, EinTorAllerinIstEinFehler) {
    MeldungsRecorder meldungen;
    TRelegationsspiele w;
    w.show();
    QApplication::processEvents();
    waehle(w, "ComboBox1", 1);
    tippe(w, "Edit1", QStringLiteral("3"));
    klicke(w, "SpeichernButton");
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Fehlerhafte Ergebniseingabe")});
    EXPECT_TRUE(finde<QLineEdit>(w, "Edit1")->hasFocus());
    EXPECT_TRUE(LadeRelegationsBestand().Saetze.empty());
}

TEST_F(RelegationsspieleForm, DetailsUndAnstossUeberIhreFensterdienste) {
    {
        auto& r = Befehlsregister();
        // The register is shared by the whole program, so both factories are kept and registered
        // again at the end of the block. Otherwise later tests would find the services missing.
        const auto editor = r.SpielDetailEditor.fabrik();
        const auto zusatz = r.SpielplanZusatzInfo.fabrik();
        r.SpielDetailEditor.registriere({});
        r.SpielplanZusatzInfo.registriere({});
        TRelegationsspiele w;
        waehle(w, "ComboBox1", 1);
        // Clubs are chosen, so only the missing services keep the details and kick-off buttons
        // disabled. The date button needs neither service and stays usable.
        EXPECT_FALSE(finde<QToolButton>(w, "SpeedButton1")->isEnabled());
        EXPECT_FALSE(finde<QRadioButton>(w, "RadioButtonUhrzeit1")->isEnabled());
        EXPECT_TRUE(finde<QRadioButton>(w, "RadioButtonDatum1")->isEnabled());
        r.SpielDetailEditor.registriere(editor);
        r.SpielplanZusatzInfo.registriere(zusatz);
    }
    SpielDetailAntwort gespeichert;
    gespeichert.Abschluss = AbschlussGespeichert;
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor, gespeichert);
    DienstAttrappe zusatz(Befehlsregister().SpielplanZusatzInfo, SpielplanZusatzAntwort{true, QStringLiteral("20052002")});
    TRelegationsspiele w;
    w.show();
    QApplication::processEvents();
    waehle(w, "ComboBox5", 2);
    // The kick-off is set before the details are opened, because the editor call must already
    // carry the date returned here.
    klicke(w, "RadioButtonUhrzeit3");
    ASSERT_EQ(zusatz.aufrufe.size(), 1u);
    EXPECT_EQ(zusatz.aufrufe[0].SpielNummer, 1003);
    EXPECT_EQ(zusatz.aufrufe[0].Spieltag, 0);
    EXPECT_EQ(zusatz.aufrufe[0].HeimName, teilnehmer[0].Vereinsnamen[2]);
    // The date arrives as eight digits and is shown with dots: "20052002" becomes 20.05.2002.
    EXPECT_EQ(finde<QRadioButton>(w, "RadioButtonDatum3")->text(), QStringLiteral("20.05.2002"));
    klicke(w, "SpeedButton3");
    ASSERT_EQ(editor.aufrufe.size(), 1u);
    const SpielDetailAufruf& a = editor.aufrufe[0];
    EXPECT_EQ(a.Spielmodus, SpielmodusRelegation);
    ASSERT_TRUE(a.RelegationsSpiel.has_value());
    EXPECT_EQ(a.RelegationsSpiel->SpielNummer, 1003);
    // No goals were typed in this row, and the call carries 255 for the home side.
    EXPECT_EQ(a.RelegationsSpiel->HeimTore, 255);
    EXPECT_EQ(a.RelegationsSpiel->HeimVerein, teilnehmer[0].Vereinsnummern[2]);
    // Item 2 was chosen at home, so the home side takes the Unterliga's number and extension and
    // the guest side the Oberliga's.
    EXPECT_EQ(a.RelegationsSpiel->HeimLigaExtension.sv(), "002");
    EXPECT_EQ(a.RelegationsSpiel->GastLigaExtension.sv(), "001");
    EXPECT_EQ(a.RelegationsSpiel->Datum.sv(), "20052002");
    // The editor's answer says the details were saved, and the row's button shows that with a
    // check mark.
    EXPECT_EQ(finde<QToolButton>(w, "SpeedButton3")->text(), QStringLiteral("✓"));
}

// Both leagues number their clubs from 1 and name them by number: a pairing of the places where
// both tables hold the same club number pairs two clubs of the same name. The choice of the list
// item decides which league's club plays, wherever the window stores or shows the match.
TEST_F(RelegationsspieleForm, GleichnamigeTeilnehmerBleibenInIhrerLiga) {
    const std::string saison = ober.saisons.back();
    const std::vector<RelegationsTeilnehmer> oben = BerechneStandardtabelle("001", saison);
    const std::vector<RelegationsTeilnehmer> unten = BerechneStandardtabelle("002", saison);
    int eigener = 0, anderer = 0;
    // Places count from 1, so index 0 is skipped. The outer loop ends as soon as eigener is set,
    // which keeps the first pair of places that hold the same club number.
    for (std::size_t i = 1; i < oben.size() && eigener == 0; ++i) {
        for (std::size_t j = 1; j < unten.size(); ++j) {
            if (oben[i].Verein == unten[j].Verein) {
                eigener = static_cast<int>(i);
                anderer = static_cast<int>(j);
                break;
            }
        }
    }
    // The generated tables have to contain such a pair; without one the test stops here rather
    // than go on with place 0.
    ASSERT_NE(eigener, 0);
    SaisonDaten.Relegation[1].EigenerPlatz = static_cast<std::uint8_t>(eigener);
    SaisonDaten.Relegation[1].AndererPlatz = static_cast<std::uint8_t>(anderer);
    ASSERT_TRUE(SpeichereSaisonDaten());
    const std::uint16_t verein = oben[static_cast<std::size_t>(eigener)].Verein;
    // Number and name are equal on both sides now, so only the league extension can tell the two
    // clubs apart in the checks below.
    ASSERT_EQ(oben[static_cast<std::size_t>(eigener)].Name, unten[static_cast<std::size_t>(anderer)].Name);

    DienstAttrappe editor(Befehlsregister().SpielDetailEditor);
    {
        MeldungsRecorder meldungen({Antwort::Nein});
        TRelegationsspiele w;
        w.show();
        QApplication::processEvents();
        waehle(w, "ComboBox1", 2);  // first leg at home: the Unterliga's club
        tippe(w, "Edit1", QStringLiteral("3"));
        tippe(w, "Edit2", QStringLiteral("1"));
        waehle(w, "ComboBox3", 1);  // second leg at home: the Oberliga's club
        tippe(w, "Edit3", QStringLiteral("0"));
        tippe(w, "Edit4", QStringLiteral("2"));
        klicke(w, "SpeedButton1");
        ASSERT_EQ(editor.aufrufe.size(), 1u);
        const TRelegationsspielDaten& daten = *editor.aufrufe[0].RelegationsSpiel;
        // The editor gets the leagues from the chosen list items. A lookup by name or number could
        // not tell which club plays at home.
        EXPECT_EQ(daten.HeimLigaExtension.sv(), "002");
        EXPECT_EQ(daten.GastLigaExtension.sv(), "001");
        EXPECT_EQ(daten.HeimVerein, verein);
        EXPECT_EQ(daten.GastVerein, verein);
        klicke(w, "SpeichernButton");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    const std::vector<TRelegationsHauptsatz> saetze = LadeRelegationsBestand().Saetze;
    ASSERT_EQ(saetze.size(), 2u);
    EXPECT_EQ(saetze[0].Spielnummer, 1001);
    EXPECT_EQ(saetze[0].HeimLigaExt.sv(), "002");
    EXPECT_EQ(saetze[0].GastLigaExt.sv(), "001");
    EXPECT_EQ(saetze[1].Spielnummer, 1002);
    EXPECT_EQ(saetze[1].HeimLigaExt.sv(), "001");
    EXPECT_EQ(saetze[1].GastLigaExt.sv(), "002");
    // The club numbers say nothing about the sides here; they only confirm that both records hold
    // the shared number next to the right extension.
    for (const TRelegationsHauptsatz& satz : saetze) {
        EXPECT_EQ(satz.HeimVerein, verein);
        EXPECT_EQ(satz.GastVerein, verein);
    }
    // Opened again, each row shows the club of its league on each side.
    TRelegationsspiele w;
    // The rows are filled from the stored extensions: 1001 has 002 at home and shows item 2 there,
    // 1002 has 001 at home and shows item 1.
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox1")->currentIndex(), 2);
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox2")->currentIndex(), 1);
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox3")->currentIndex(), 1);
    EXPECT_EQ(finde<QComboBox>(w, "ComboBox4")->currentIndex(), 2);
}

// A match stored between clubs the changed tables no longer put into the pairing: its row shows
// no club, and saving asks before the match loses them with its result.
TEST_F(RelegationsspieleForm, EinGespeichertesSpielFruehererTeilnehmerWirdNichtStillGeleert) {
    {
        MeldungsRecorder meldungen({Antwort::Nein});
        TRelegationsspiele w;
        waehle(w, "ComboBox1", 1);
        tippe(w, "Edit1", QStringLiteral("3"));
        tippe(w, "Edit2", QStringLiteral("1"));
        klicke(w, "SpeichernButton");
    }
    const std::vector<TRelegationsHauptsatz> vorher = LadeRelegationsBestand().Saetze;
    ASSERT_EQ(vorher.size(), 1u);
    // The match must have been stored with its result, or the question about losing it would have
    // no reason to appear.
    ASSERT_EQ(vorher[0].ErgebnisKennung, 1);
    // Fourth against third replaces fifth against second, so the stored match no longer fits the
    // pairing. Its record in the file is left untouched by this.
    SaisonDaten.Relegation[1].EigenerPlatz = 4;
    SaisonDaten.Relegation[1].AndererPlatz = 3;
    ASSERT_TRUE(SpeichereSaisonDaten());
    const QString heim = VereinsName(vorher[0].HeimVerein);

    // Yes has to come first: it leaves the record in place for the second round. No deletes it, so
    // in the opposite order there would be nothing left to ask about.
    for (const Antwort antwort : {Antwort::Ja, Antwort::Nein}) {
        SCOPED_TRACE(antwort == Antwort::Ja ? "Ja" : "Nein");
        MeldungsRecorder meldungen({antwort});
        TRelegationsspiele w;
        w.show();
        QApplication::processEvents();
        // An index of -1 means that nothing is selected, which differs from item 0, the empty
        // choice a user can pick.
        EXPECT_EQ(finde<QComboBox>(w, "ComboBox1")->currentIndex(), -1);
        klicke(w, "SpeichernButton");
        // The question has to be the first message; further ones may follow it, so only a minimum
        // is checked.
        ASSERT_GE(meldungen.anzahl(), 1u);
        const QString frage = meldungen.texte()[0];
        EXPECT_TRUE(frage.startsWith(QStringLiteral("Das Hinspiel der 1. Relegationspaarung (") + heim +
                                     QStringLiteral(" - ")))
            << frage.toStdString();
        // The question repeats the stored clubs and the 3:1 from the record, since the row itself
        // can no longer show them.
        EXPECT_TRUE(frage.contains(QStringLiteral(" 3:1) wurde mit Vereinen gespeichert")));
        const std::vector<TRelegationsHauptsatz> nachher = LadeRelegationsBestand().Saetze;
        if (antwort == Antwort::Ja) {
            ASSERT_EQ(nachher.size(), 1u);
            // Compares the whole record byte for byte, so a change to any field would be noticed,
            // not just one to the clubs or goals.
            EXPECT_EQ(std::memcmp(&nachher[0], &vorher[0], sizeof vorher[0]), 0);
        } else {
            // Only the answer No lets it go, as the rows show it: without clubs, result or date.
            EXPECT_TRUE(nachher.empty());
        }
    }
}

}  // namespace
