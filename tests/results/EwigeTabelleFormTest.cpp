// The all-time table window on a generated league: opened from the main window's menu, the
// kinds switched, the crest of the selected club, a club's season overview from a row, the text
// file and the printout; afterwards the open season is in memory as before. A season that cannot
// be read is named in one error box; a league without seasons shows an empty table.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Befehlsfenster.h"
#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "results/EwigeTabelleForm.h"
#include "results/EwigeTabelleReport.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "shell/BefehlsRegister.h"
#include "shell/LigaHaupt.h"
#include "shell/SelectDrucken1Form.h"
#include "support/DienstAttrappe.h"
#include "support/Druckfang.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/ReportPruefung.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "support/Vorschaudruck.h"

namespace {

// Looks the button up by its object name and clicks it with the mouse, so a disabled button is
// reported rather than triggered. The assertions leave only this function: the calling test goes
// on with the failure recorded. The click lands 8 pixels from the left edge, where a radio button
// or check box has its indicator too.
void klicke(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(k, nullptr) << name;
    ASSERT_TRUE(k->isEnabled()) << name;
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(8, k->height() / 2));
}

// A name that finds no button gives false, just like a disabled button.
bool aktiv(const QWidget& w, const char* name) {
    auto* k = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
    return k && k->isEnabled();
}

template <class T>
QByteArray bytesVon(const T& t) {
    // Copies the bytes, so the snapshot stays as it was when the object changes later. Padding is
    // included, and a pointer inside T would be compared by its address, not by what it points to.
    return QByteArray(reinterpret_cast<const char*>(&t), sizeof t);
}

// The open season's data in memory.
QByteArray saisonImSpeicher() {
    // The context's strings go in as text, not as object bytes, because a QString holds a pointer
    // that may differ for equal text.
    QByteArray b = bytesVon(SaisonDaten) + bytesVon(Spieltage) + bytesVon(Mannschaften) + LigaControl.Saison.q().toUtf8() +
                   LigaControl.LigaExt.q().toUtf8() + LigaControl.DatenPfad.toUtf8();
    // Rulings are numbered from 1. Their count is not added itself, but one ruling more or less
    // changes the length of the result.
    for (std::uint16_t i = 1; i <= Sportgericht.Anzahl(); ++i) b += bytesVon(Sportgericht.Eintrag(i));
    return b;
}

// Runs each test on a freshly generated league of three seasons (2001/02 to 2003/04) and six
// clubs, with the middle season open.
class EwigeTabelleFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The fixed seed gives the same league in each run. Rulings are asked for so that the
        // snapshots cover the rulings store as well.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 7, .details = false, .urteile = true});
        // With the middle season open, a table that left the first or the last season it read in
        // memory would show up in the comparison.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[1]));
    }
    // The open season, the league list and the base path are global and would reach the next test.
    // The temporary directory goes later, with the fixture's members, when no season in it is open
    // any more.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(EwigeTabelleFormTest, OpensFromTheMenuSwitchesKindsAndGivesTheOpenSeasonBack) {
    // Taken before the main window exists; the comparison at the end therefore also needs the
    // second opening of the season below to give the same bytes.
    const QByteArray vorher = saisonImSpeicher();
    const QByteArray home = qgetenv("FEDRANO_HOME");
    // The variable belongs to the whole process, so its old value is kept above and put back once
    // the main window is destroyed.
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    BefehlsRegister r;
    RegistriereBefehlsfenster(r);
    {
        TLigaHaupt haupt(r);
        haupt.show();
        QApplication::setActiveWindow(&haupt);
        QApplication::processEvents();
        // Opened again now that the main window stands, so that the menu state worked out below
        // rests on this season.
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[1]));
        haupt.PruefeDatenVerfuegbarkeit();
        haupt.MenueAktualisieren(QStringLiteral("SaisonOeffnen"));
        ASSERT_TRUE(haupt.aktion(Befehl::EwigeTabelle)->isEnabled());
        // Must exist before the menu action is triggered: the window is modal, and this function
        // runs while trigger() is still waiting.
        ModalHelfer<TEwigeTabelle> fenster([](TEwigeTabelle* w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Die EwigeTabelle der Testliga"));
            // One context is pushed while the window is open; after it closes the depth has to be
            // 0 again.
            EXPECT_EQ(LigaControlTiefe(), 1);
            auto* gruppe = w->findChild<QGroupBox*>(QStringLiteral("GroupBox1"));
            auto* grid = w->findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
            EXPECT_EQ(gruppe->title(), QStringLiteral("Gesamtbilanz"));
            // Six clubs and the heading row.
            EXPECT_EQ(grid->RowCount(), 7);
            // Column 2, row 1: the seasons of the first club. It played all three, and a single
            // digit gets six blanks in front.
            EXPECT_EQ(grid->Cells(2, 1), QStringLiteral("      3"));
            // The button of the kind on show is disabled, the other two can be clicked.
            EXPECT_FALSE(aktiv(*w, "GesamtButton"));
            const int gesamt = w->Tabelle().Zeilen[0].Zeile.Spiele;

            klicke(*w, "HeimButton");
            EXPECT_EQ(gruppe->title(), QStringLiteral("Heimbilanz"));
            EXPECT_EQ(w->Art(), Tabellenart::Heim);
            EXPECT_TRUE(aktiv(*w, "GesamtButton"));
            int heim = 0;
            // Summed over all clubs, because a single club may have played more often at home than
            // away. A match adds 1 to the home sum and 1 to the away sum, so the two must agree.
            for (const TEwigeZeile& z : w->Tabelle().Zeilen) heim += z.Zeile.Spiele;
            klicke(*w, "AuswaertsButton");
            EXPECT_EQ(gruppe->title(), QStringLiteral("Auswärtsbilanz"));
            int auswaerts = 0;
            for (const TEwigeZeile& z : w->Tabelle().Zeilen) auswaerts += z.Zeile.Spiele;
            EXPECT_EQ(heim, auswaerts);
            klicke(*w, "GesamtButton");
            EXPECT_FALSE(aktiv(*w, "GesamtButton"));
            EXPECT_EQ(w->Tabelle().Zeilen[0].Zeile.Spiele, gesamt);
            // Closes the window; without it trigger() below would not return.
            klicke(*w, "AbbrechenButton");
        });
        haupt.aktion(Befehl::EwigeTabelle)->trigger();
        // Without a hit none of the expectations inside the function above would have run.
        EXPECT_EQ(fenster.treffer(), 1);
        EXPECT_EQ(LigaControlTiefe(), 0);
        EXPECT_EQ(saisonImSpeicher(), vorher) << "the open season is back in memory";
        haupt.hide();
    }
    qputenv("FEDRANO_HOME", home);
}

TEST_F(EwigeTabelleFormTest, TheCrestOfTheSelectedClubShowsWhenItsFileExists) {
    const std::uint16_t verein = liga.vereine[3];
    // Set in memory and saved to the club file, so the name holds whichever of the two the window
    // reads.
    Mannschaften[VereinsIndex(verein)].Wappen.setQ(QStringLiteral("Wappen4"));
    ASSERT_TRUE(SpeichereMannschaften());
    ASSERT_TRUE(QDir().mkpath(WappenPfad));
    QImage bild(12, 12, QImage::Format_RGB32);
    bild.fill(Qt::red);
    // The club says "Wappen4" and the file is "wappen4.bmp": on a case-sensitive file system the
    // crest appears only if the name is put into lower case.
    ASSERT_TRUE(bild.save(WappenPfad + QStringLiteral("wappen4.bmp"), "BMP"));

    TEwigeTabelle w;
    // Needed for the check below, since isVisible() is false for a child of a window that is not
    // shown.
    w.show();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    auto* wappen = w.findChild<QLabel*>(QStringLiteral("WappenImage"));
    // Grid row 0 is the heading, so grid row 1 belongs to Zeilen[0] and row 6 to Zeilen[5].
    for (int zeile = 1; zeile <= 6; ++zeile) {
        grid->SetRow(zeile);
        const bool mitWappen = w.Tabelle().Zeilen[static_cast<std::size_t>(zeile - 1)].Zeile.VereinsNummer == verein;
        EXPECT_EQ(wappen->isVisible(), mitWappen) << zeile;
    }
}

TEST_F(EwigeTabelleFormTest, TheSeasonOverviewGetsTheTrimmedNameOfTheRow) {
    {
        // Gone again before the double is registered, so this window sees the register without an
        // overview.
        TEwigeTabelle ohne;
        EXPECT_FALSE(aktiv(ohne, "SaisonUeberblickButton")) << "no overview registered";
    }
    // Put in place before the second window is built, which thus finds the service and enables the
    // button.
    DienstAttrappe ueberblick(Befehlsregister().MannschaftSaisonUeberblick);
    TEwigeTabelle w;
    w.show();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    grid->SetRow(2);
    klicke(w, "SaisonUeberblickButton");
    ASSERT_EQ(ueberblick.aufrufe.size(), 1u);
    // Grid row 2 is Zeilen[1].
    EXPECT_EQ(ueberblick.aufrufe[0].VorgabeVerein, w.Tabelle().Zeilen[1].Zeile.Name.q().trimmed());
    EXPECT_EQ(ueberblick.besitzer[0], &w);
}

TEST_F(EwigeTabelleFormTest, TheTableIsWrittenAsATextFileAndPrinted) {
    AusgabeDialogAttrappe dialoge;
    const QString ziel = tmp.filePath(QStringLiteral("ewig.txt"));
    dialoge.dateiNamen = {ziel};
    TEwigeTabelle w;
    w.show();
    // Answers the modal output dialog from inside the click on the print button, so it has to be
    // set up first.
    ModalHelfer<TSelectDrucken1> ausgabe([](TSelectDrucken1* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Ewige Tabelle ausgeben"));
        EXPECT_EQ(d->Seitenanzahl, 1);
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    MeldungsRecorder rec;
    klicke(w, "DruckenButton");
    EXPECT_EQ(rec.letzterText(), QStringLiteral("Die Datei wurde erstellt\r(") + ziel + QStringLiteral(")."));
    const QByteArray text = leseDateiBytes(ziel);
    EXPECT_TRUE(text.contains("\r\n  Die EwigeTabelle der Testliga"));
    // The file is in code page 1252 and cuts names to 27 characters, so the expected name is cut
    // and converted the same way.
    EXPECT_TRUE(text.contains("   1. " + cp1252::vonQString(w.Tabelle().Zeilen[0].Zeile.Name.q().left(27))));

    // A file that cannot be written: the error through the message module, the old file kept.
    const QString gesperrt = tmp.filePath(QStringLiteral("fehlt/ewig.txt"));
    // The directory "fehlt" is not created, so opening the file for writing must fail.
    dialoge.dateiNamen = {gesperrt};
    ModalHelfer<TSelectDrucken1> nochmal([](TSelectDrucken1* d) {
        d->findChild<QRadioButton*>(QStringLiteral("DateiRadio"))->setChecked(true);
        d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click();
    });
    klicke(w, "DruckenButton");
    EXPECT_EQ(rec.meldungen().back().art, meldung::Art::Fehler);
    EXPECT_FALSE(QFile::exists(gesperrt));

    report::Report bericht(QPageLayout::Portrait, report::Einheit::ZehntelMm);
    BaueEwigeTabelleReport(bericht, w.Tabelle(), w.windowTitle(), QStringLiteral("Gesamtbilanz"));
    const QString pdf = tmp.filePath(QStringLiteral("ewig.pdf"));
    ASSERT_TRUE(bericht.schreibePdf(pdf));
    const QString inhalt = QString::fromLatin1(leseDateiBytes(pdf));
    // Counts the page objects of the PDF; the lookahead leaves out "/Type /Pages", the node that
    // only groups them. Reading as Latin-1 turns each byte into one character, so binary parts do
    // no harm.
    EXPECT_EQ(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
}

// The column heads of the printout stand in their frame with room on both sides: the first head
// at its left line, the last one ("Punkte", right-aligned over its column) at its right line.
TEST_F(EwigeTabelleFormTest, ThePrintedHeadsKeepTheirDistanceFromTheFrame) {
    AusgabeDialogAttrappe dialoge;
    dialoge.druckWahlen = {{true, 1, false, 0, 0}};
    const Druckfang fang;
    TEwigeTabelle w;
    w.show();
    {
        ModalHelfer<TSelectDrucken1> ausgabe(
            [](TSelectDrucken1* d) { d->findChild<QPushButton*>(QStringLiteral("OkButton"))->click(); });
        const Vorschaudruck vorschau;
        klicke(w, "DruckenButton");
        // Both must have been hit once, the output dialog and then the preview, before the caught
        // document is worth looking at.
        ASSERT_EQ(ausgabe.treffer(), 1);
        ASSERT_EQ(vorschau.treffer(), 1);
    }
    ASSERT_EQ(fang.gedruckt.size(), 1u);
    const report::ReportDokument& dok = fang.gedruckt[0];
    const report::ReportSeite& seite = dok.seite(1);
    const report::RahmenEintrag* rahmen = nullptr;
    // The last frame on the page is taken.
    for (const report::Eintrag& e : seite.eintraege)
        if (const auto* r = std::get_if<report::RahmenEintrag>(&e)) rahmen = r;
    ASSERT_NE(rahmen, nullptr);
    // The inner edges of the frame's lines.
    const double innenLinks = rahmen->rahmen.left() + rahmen->stift.widthF() / 2;
    // A line is drawn centred on the rectangle's edge, so half the pen's width reaches inwards:
    // with a pen of 4 units the room starts 2 units inside.
    const double innenRechts = rahmen->rahmen.right() - rahmen->stift.widthF() / 2;
    int koepfe = 0;
    for (const report::Eintrag& e : seite.eintraege) {
        const auto* t = std::get_if<report::TextEintrag>(&e);
        // Judged by the centre of the text, so a head that sticks out over the frame is still
        // measured and fails below instead of being left out.
        if (!t || !rahmen->rahmen.contains(t->rahmen.center())) continue;
        ++koepfe;
        const auto [von, bis] = reportpruefung::textBereich(*t, dok.einheit());
        // Ten units of a tenth of a millimetre.
        EXPECT_GE(von - innenLinks, 10) << t->text.toStdString() << ": at least 1 mm from the left line";
        EXPECT_GE(innenRechts - bis, 10) << t->text.toStdString() << ": at least 1 mm from the right line";
    }
    // The grid has nine columns, but rank and club share one head here. The count also keeps the
    // loop from passing without having measured a text.
    EXPECT_EQ(koepfe, 8) << "\"Pl   Mannschaft\", Jahre, Sp, Ge, Un, Ve, Tore, Punkte";
}

TEST_F(EwigeTabelleFormTest, AnUnreadableSeasonIsNamedOnceAndTheContextIsPoppedAsUsual) {
    const QString c = liga.datenPfad + QStringLiteral("2001-02C.001");
    // Cuts the first season's file to 40 bytes; the season open in memory is the second one and is
    // not touched.
    schreibeDateiBytes(c, leseDateiBytes(c).left(40));
    const QByteArray vorher = saisonImSpeicher();
    MeldungsRecorder rec;
    {
        TEwigeTabelle w;
        // Reported while the window is being built, before it is shown.
        ASSERT_EQ(rec.anzahl(), 1u);
        EXPECT_TRUE(rec.letzterText().contains(QStringLiteral("2001/02 Testliga")));
        // The other two seasons still bring all six clubs into the table.
        EXPECT_EQ(w.Tabelle().Zeilen.size(), 6u);
        w.reject();
    }
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(saisonImSpeicher(), vorher);
}

TEST_F(EwigeTabelleFormTest, WithoutSeasonsTheTableIsEmptyAndOnlyCancelAndHelpWork) {
    for (const std::string& s : liga.saisons) {
        // Without its matchday file a season does not count as present, which is no error, unlike
        // a file cut short.
        ASSERT_TRUE(QFile::remove(liga.datenPfad + cp1252::zuQString(Saisondateiname(s, 'E', liga.ligaExt))));
    }
    // With the service registered, the overview button can only be disabled because the table is
    // empty.
    DienstAttrappe ueberblick(Befehlsregister().MannschaftSaisonUeberblick);
    TEwigeTabelle w;
    w.show();
    EXPECT_TRUE(w.Tabelle().Zeilen.empty());
    for (const char* k : {"GesamtButton", "HeimButton", "AuswaertsButton", "SaisonUeberblickButton", "DruckenButton"}) {
        EXPECT_FALSE(aktiv(w, k)) << k;
    }
    EXPECT_TRUE(aktiv(w, "AbbrechenButton"));
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("WappenImage"))->isVisible());
}

}  // namespace
