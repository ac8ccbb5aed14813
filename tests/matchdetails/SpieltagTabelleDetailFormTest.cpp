// The match view's window on a generated match: the service opens it in both
// modes, the labels stand on their tags, flag [19] while it is open (also after
// the main window's recompute), player clicks only with a registered player
// history, the editor only for the open season itself and its answer taken over
// into the matchday.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/Befehlsfenster.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/VereinsLookups.h"
#include "matchdetails/SpieltagTabelleDetailForm.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/Druckfang.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/RelegationEinerNummer.h"
#include "support/TestLiga.h"
#include "support/Vorschaudruck.h"

namespace {

// Each test gets its own generated league of six clubs, opened as the current season, and one
// match from it that has already been played. The expected label texts are built from that match
// record, so the window is compared with the generated data and not with fixed strings.
class MatchView : public ::testing::Test {
protected:
    void SetUp() override {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 21, .relegationGegen = {}});
        // Opening the season fills the globals that the view and the tests read, such as Spieltage
        // and LigaControl. A fatal failure here makes gtest skip the test body, so no window opens
        // on a missing season.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
        // A played match is needed because the result label is compared with its goals. The entry
        // is copied, so spiel does not depend on the list it came from.
        spiel =
            *std::find_if(liga.spiele.begin(), liga.spiele.end(), [](const TestLiga::Spiel& s) { return s.gespielt; });
        // A flag picture, so that the way to the editor is there.
        const QString flagge = tmp.path() + QStringLiteral("/flagge.png");
        QImage bild(16, 10, QImage::Format_RGB32);
        bild.fill(Qt::red);
        ASSERT_TRUE(bild.save(flagge));
        LigaControl.FlaggenBitmap = flagge;
    }
    // The availability flags are global and outlive the fixture; clearing them keeps one test's
    // flags out of the next.
    void TearDown() override { DatenVerfuegbarkeit.fill(0); }

    // The matchday and match number are set before show(), so the window knows its match when it
    // appears. show() does not block, which lets the test go on working with the open window. The
    // caller owns it, and letting the pointer go destroys the view.
    std::unique_ptr<TSpieltagTabelleDetail> oeffne() {
        auto w = std::make_unique<TSpieltagTabelleDetail>();
        w->Spieltag = static_cast<std::uint16_t>(spiel.spieltag);
        w->SpielNummer = spiel.spielnummer;
        w->show();
        return w;
    }

    // Declared first and therefore destroyed last of the members; its destructor removes the
    // folder with the league files and the flag picture.
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Spiel spiel{};
};

// Searches the whole child tree by object name and returns null when no label has that name.
// Callers that use the result directly depend on the exact spelling.
QLabel* label(const QWidget& w, const QString& name) { return w.findChild<QLabel*>(name); }

// The click goes to an explicit point near the top left corner; without one QTest would take the
// centre of the label.
void klickeLabel(QLabel* l) { QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(2, 2)); }

}  // namespace

TEST_F(MatchView, LabelsAufIhrenTagsUndFlagWaehrendOffen) {
    // No player history registered: labels without hand cursor, clicks do
    // nothing.
    const auto vorher = Befehlsregister().SpielerHistorie.fabrik();
    // The register is shared by the whole process, so the previous factory is kept in vorher and
    // put back at the end. The empty factory has to be in place before the window opens, because
    // the cursor shape checked below depends on it.
    Befehlsregister().SpielerHistorie.registriere({});
    {
        // The inner block limits the window's life: w is destroyed at its end, and only then can
        // the flag and the global window pointer be checked for their reset.
        auto w = oeffne();
        EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 1);
        // The recompute sets the flags anew, and this one must still be 1 afterwards because the
        // window still exists.
        PruefeDatenVerfuegbarkeit();
        EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 1);
        EXPECT_EQ(SpieltagTabelleDetail, w.get());
        EXPECT_EQ(label(*w, QStringLiteral("Spielpaarung"))->text(),
                  VereinsName(spiel.heim) + QStringLiteral(" - ") + VereinsName(spiel.gast));
        EXPECT_EQ(label(*w, QStringLiteral("ErgebnisLabel"))->text(),
                  QString::number(spiel.heimTore) + QStringLiteral(" : ") + QString::number(spiel.gastTore));
        const TSpielAnsicht& a = w->Ansicht();
        ASSERT_FALSE(a.Spielfeld.empty());
        for (const auto& [tag, feld] : a.Spielfeld) {
            // Label names run on without the jump in the tags: tag 1 belongs to SpielerLabel1, tag
            // 101 to SpielerLabel50 (101 - 51) and tag 147 to SpielerLabel96.
            const QString name = QStringLiteral("SpielerLabel%1").arg(tag < 100 ? tag : tag - 51);
            QLabel* l = label(*w, name);
            ASSERT_NE(l, nullptr) << name.toStdString();
            EXPECT_EQ(l->property("tag").toInt(), tag);
            EXPECT_TRUE(l->isVisible());
            EXPECT_EQ(l->text(), feld.Text);
            EXPECT_EQ(l->toolTip(), feld.Hinweis);
            EXPECT_NE(l->cursor().shape(), Qt::PointingHandCursor);
            EXPECT_EQ(l->font().family(), w->font().family()) << "the names in the window's own font, smaller";
            EXPECT_LT(l->font().pointSizeF(), w->font().pointSizeF());
        }
        // A label for which the match has no entry stays hidden, whereas those in the loop above
        // must be visible.
        EXPECT_FALSE(label(*w, QStringLiteral("SpielerLabel47"))->isVisible());
        EXPECT_EQ(label(*w, QStringLiteral("SpielerLabel96"))->property("tag").toInt(), 147);
        // A copy of the global buffer from before the click; an unchanged player number afterwards
        // shows that the click loaded nobody.
        const TSpieler puffer = SpielerPuffer;
        klickeLabel(label(*w, QStringLiteral("SpielerLabel1")));
        EXPECT_EQ(SpielerPuffer.SpielerNummer, puffer.SpielerNummer);
    }
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 0);
    EXPECT_EQ(SpieltagTabelleDetail, nullptr);
    Befehlsregister().SpielerHistorie.registriere(vorher);
}

TEST_F(MatchView, SpielerklickOeffnetDieHistorie) {
    // The double stands in for the history service and records each call. It must exist before the
    // window opens, or the labels would not get the hand cursor.
    DienstAttrappe<SpielerAufruf> historie(Befehlsregister().SpielerHistorie);
    auto w = oeffne();
    QLabel* l = label(*w, QStringLiteral("SpielerLabel1"));
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    // Taken as a copy, since the click leads to the details being loaded again and the expected
    // values must stay those from before it.
    const TAnsichtSpielfeld feld = w->Ansicht().Spielfeld.at(1);
    // The click may push a league context for the history, but must pop it again; equal depths
    // before and after show that the two balance.
    const int tiefe = LigaControlTiefe();
    klickeLabel(l);
    ASSERT_EQ(historie.aufrufe.size(), 1u);
    EXPECT_EQ(historie.aufrufe[0].Spieler.SpielerNummer, feld.Spieler);
    EXPECT_EQ(historie.aufrufe[0].VereinsNummer, feld.Verein);
    EXPECT_EQ(LigaControlTiefe(), tiefe);
    // The details are loaded again afterwards.
    EXPECT_EQ(Aufstellungen[1].Aufstellung.SpielerNummern[1], feld.Spieler);
}

// A relegation match between clubs of two leagues under one number: a click on an away player
// opens his history in the away club's league, with the away player of that number.
TEST(MatchViewRelegation, SpielerklickInDerLigaDerSeite) {
    QTemporaryDir tmp;
    const RelegationEinerNummer r(tmp);
    DienstAttrappe<SpielerAufruf> historie(Befehlsregister().SpielerHistorie);
    std::string liga;
    // The league is noted while the history is open, because the view switches back afterwards and
    // a later look would only find the home league.
    historie.waehrendOffen = [&liga](const SpielerAufruf&) { liga = LigaControl.LigaExt.str(); };
    TSpieltagTabelleDetail w;
    w.Spielmodus = SpielmodusRelegation;
    w.SpielNummer = 1001;
    w.show();
    QLabel* gast = nullptr;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        // Tag 101 is the away side's counterpart of tag 1. The name filter keeps out other labels
        // that might carry the same tag value.
        if (l->objectName().startsWith(QStringLiteral("SpielerLabel")) && l->property("tag").toInt() == 101) gast = l;
    }
    ASSERT_NE(gast, nullptr);
    klickeLabel(gast);
    ASSERT_EQ(historie.aufrufe.size(), 1u);
    EXPECT_EQ(liga, r.gastLiga.ligaExt);
    EXPECT_EQ(historie.aufrufe[0].Spieler.SpielerNummer, r.gast(8));
    // The expected record is looked up in the away squad, list 2. Comparing the surname as well as
    // the number shows that the right league's player was handed over.
    const TSpieler* erwartet = nullptr;
    for (const TSpieler& s : w.Ansicht().Puffer.Kaderlisten[2])
        if (s.SpielerNummer == r.gast(8)) erwartet = &s;
    ASSERT_NE(erwartet, nullptr);
    EXPECT_EQ(historie.aufrufe[0].Spieler.Nachname.q(), erwartet->Nachname.q());
    EXPECT_EQ(LigaControl.LigaExt.str(), r.heimLiga.ligaExt);
    // This test has no fixture to tidy up for it: the window is closed first, then the season it
    // was showing.
    w.close();
    SchliesseSaison();
}

TEST_F(MatchView, EditorNurFuerDieOffeneSaisonOhneGeliehenenKontext) {
    // The double answers every call as if the user had saved: new date, result 3 to 0. The goals
    // arrive as text and must end up as numbers in the matchday.
    DienstAttrappe editor(Befehlsregister().SpielDetailEditor,
                          SpielDetailAntwort{AbschlussGespeichert, QStringLiteral("01.02.2004"), true,
                                             QStringLiteral("3"), QStringLiteral("0")});
    auto w = oeffne();
    QLabel* flagge = label(*w, QStringLiteral("ImageFlagge"));
    ASSERT_TRUE(flagge->isVisible());

    // A view that borrows a season (a pushed context) does not open the editor.
    ASSERT_TRUE(PushLigaControl());
    klickeLabel(flagge);
    EXPECT_TRUE(editor.aufrufe.empty());
    ASSERT_TRUE(PopLigaControl());

    // After a printout the view keeps its display, but what the editor saved is
    // shown.
    w->NeuAufbauen = 0;
    klickeLabel(flagge);
    ASSERT_EQ(editor.aufrufe.size(), 1u);
    EXPECT_EQ(editor.aufrufe[0].Spielmodus, SpielmodusLiga);
    EXPECT_EQ(editor.aufrufe[0].Spieltag, spiel.spieltag);
    EXPECT_EQ(editor.aufrufe[0].SpielNummer, spiel.spielnummer);
    // The answer goes into the matchday, which is saved, and the view shows it.
    const TSpieltag& tag = Spieltage[static_cast<std::size_t>(spiel.spieltag)];
    const auto* p = std::find_if(tag.Paarungen.begin(), tag.Paarungen.end(),
                                 [&](const TSpielpaarung& x) { return x.Spielnummer == spiel.spielnummer; });
    // The matchday keeps the date as eight digits without dots, so "01.02.2004" becomes
    // "01022004", while the label shows it with dots.
    EXPECT_EQ(p->Datum.sv(), "01022004");
    EXPECT_EQ(p->HeimTore, 3);
    EXPECT_EQ(p->GastTore, 0);
    EXPECT_EQ(label(*w, QStringLiteral("LabelDatum"))->text(), QStringLiteral("01.02.2004"));
    EXPECT_EQ(label(*w, QStringLiteral("ErgebnisLabel"))->text(), QStringLiteral("3 : 0"));
    // Emptying the data and opening the season again forces a read from disk; only then does the 3
    // prove that the result was saved and not just changed in memory.
    ClearSaisonDaten();
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TSpieltag& gelesen = Spieltage[static_cast<std::size_t>(spiel.spieltag)];
    // q points into the global matchday, so it also shows what the second editor call below
    // changes there.
    const auto* q = std::find_if(gelesen.Paarungen.begin(), gelesen.Paarungen.end(),
                                 [&](const TSpielpaarung& x) { return x.Spielnummer == spiel.spielnummer; });
    EXPECT_EQ(q->HeimTore, 3);

    // A blank date from the editor: the details were stored under the fixture's date, which stays.
    editor.antwort.Datum.clear();
    klickeLabel(flagge);
    ASSERT_EQ(editor.aufrufe.size(), 2u);
    EXPECT_EQ(q->Datum.sv(), "01022004");
    EXPECT_EQ(label(*w, QStringLiteral("LabelDatum"))->text(), QStringLiteral("01.02.2004"));
}

TEST_F(MatchView, TextdateiUndFehlerBeimSchreiben) {
    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("spiel.txt"));
    const QString falsch = tmp.filePath(QStringLiteral("fehlt/spiel.txt"));
    // The names are handed out in order, one per output. The second lies in a folder that is never
    // created, so writing it must fail.
    dialoge.dateiNamen = {ziel, falsch};
    auto w = oeffne();
    // Runs while the modal dialog is open and ends it with OK. The helper has to be set up before
    // the print button is clicked, because that click only returns once the dialog is closed.
    const auto waehleDatei = [](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Spielpaarunginformation ausgeben"));
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    };
    {
        ModalHelfer<TSelectDrucken1> ausgabe(waehleDatei);
        MeldungsRecorder rec;
        w->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
        EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    }
    // Read as raw bytes, so that the leading blank and the CR LF line ends are checked exactly as
    // written.
    const QByteArray text = leseDateiBytes(ziel);
    EXPECT_TRUE(text.startsWith(" " + QByteArray::fromStdString(liga.ligaName) + " Saison "));
    EXPECT_TRUE(text.contains("Aufstellung"));
    EXPECT_TRUE(text.contains("\r\n"));
    {
        ModalHelfer<TSelectDrucken1> ausgabe(waehleDatei);
        MeldungsRecorder rec;
        w->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
        // Exactly one message: the error naming the file, with no success message alongside it.
        ASSERT_EQ(rec.anzahl(), 1u);
        EXPECT_TRUE(rec.letzterText().contains(QStringLiteral("spiel.txt")));
        EXPECT_FALSE(rec.letzterText().startsWith(QStringLiteral("Die Datei wurde erstellt")));
    }
}

// The match printout goes to the printer at once, without the print preview.
TEST_F(MatchView, DerAusdruckGehtOhneVorschauAnDenDrucker) {
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    auto w = oeffne();
    const Druckfang fang;
    {
        ModalHelfer<TSelectDrucken1> ausgabe(
            [](TSelectDrucken1* d) { d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
        // Counts previews during the printout; zero hits together with one caught print job show
        // the direct way to the printer.
        const Vorschaudruck vorschau;
        w->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
        EXPECT_EQ(ausgabe.treffer(), 1);
        EXPECT_EQ(vorschau.treffer(), 0);
    }
    ASSERT_EQ(fang.gedruckt.size(), 1u);
    EXPECT_TRUE(fang.gedruckt[0].seite(1).texte().join(u' ').contains(QStringLiteral("Aufstellung")));
}

TEST(MatchViewDienst, OeffnetInBeidenModi) {
    QTemporaryDir tmp;
    // The first league is only needed as the opponent: the second one, which is opened, gets its
    // relegation matches against it.
    const TestLiga::Daten erste = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3});
    const TestLiga::Daten zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 1,
                                                                  .vereine = 6,
                                                                  .seed = 4,
                                                                  .ligaName = "Zweitliga",
                                                                  .ligaExt = "002",
                                                                  .relegationGegen = erste.ligaExt});
    ASSERT_TRUE(OeffneSaison(zweite.ligaName, zweite.saisons[0]));
    // A local register starts empty, so the test sees that the registration itself brings in the
    // match view.
    BefehlsRegister r;
    EXPECT_FALSE(r.hatSpielAnsicht());
    RegistriereBefehlsfenster(r);
    ASSERT_TRUE(r.hatSpielAnsicht());

    const TestLiga::Spiel& s = zweite.spiele.front();
    QString paarung;
    {
        // The callback must close the window, since the service call blocks until then. The text
        // is copied out because the window is not available after the call.
        ModalHelfer<TSpieltagTabelleDetail> helfer([&](TSpieltagTabelleDetail* w) {
            EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 1);
            paarung = w->findChild<QLabel*>(QStringLiteral("Spielpaarung"))->text();
            w->findChild<QPushButton*>(QStringLiteral("ZurueckButton"))->click();
        });
        EXPECT_TRUE(
            r.oeffneSpielAnsicht(nullptr, {SpielmodusLiga, static_cast<std::uint16_t>(s.spieltag), s.spielnummer}));
        EXPECT_EQ(helfer.treffer(), 1);
    }
    EXPECT_EQ(paarung, VereinsName(s.heim) + QStringLiteral(" - ") + VereinsName(s.gast));
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 0);

    // A relegation match is found by its number alone, so the call passes 0 as matchday and the
    // label shows a fixed word instead.
    const TRelegationsHauptsatz& h = zweite.saisonInhalte[0].relegation.front();
    QString spieltag;
    {
        ModalHelfer<TSpieltagTabelleDetail> helfer([&](TSpieltagTabelleDetail* w) {
            spieltag = w->findChild<QLabel*>(QStringLiteral("LabelSpieltag"))->text();
            paarung = w->findChild<QLabel*>(QStringLiteral("Spielpaarung"))->text();
            w->reject();
        });
        EXPECT_TRUE(r.oeffneSpielAnsicht(nullptr, {SpielmodusRelegation, 0, h.Spielnummer}));
    }
    EXPECT_EQ(spieltag, QStringLiteral("Relegationsspiel"));
    EXPECT_TRUE(paarung.contains(QStringLiteral(" - ")));
    // The relegation view involves two leagues; after closing, the league opened at the start must
    // be current again.
    EXPECT_EQ(LigaControl.LigaExt.sv(), "002");
}
