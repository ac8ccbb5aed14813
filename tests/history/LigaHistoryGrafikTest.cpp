// The league-history chart: its modes on rows of a stand-in view (series, colours, stacking,
// empty points, titles by sort choice), a club in two to five leagues, the totals/averages switch,
// pages of 17 seasons, the print choices; and the window offscreen: it draws, pages, switches,
// changes its background on a double click and prints one page per chart page.

#include <QApplication>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QChartView>
#include <QGraphicsTextItem>
#include <gtest/gtest.h>

#include <QComboBox>

#include "core/TLiga.h"
#include "history/LigaHistoryGrafik.h"
#include "history/LigaHistoryGrafikForm.h"
#include "platform/AusgabeDialoge.h"
#include "platform/GrafikAnsicht.h"
#include "platform/ReportAusgabe.h"
#include "shell/SelectDrucken4Form.h"
#include "support/ModalHelfer.h"

namespace {

// A history view's rows: season k is 1959 + k, the league key of a club row cycles through
// `ligen`, the values are k, 2k (0 for every third season) and k % 2.
class Ansicht : public LigaHistoryGrafikQuelle {
public:
    // A view with rows needs at least one league key, because GrafikZeile takes the row number
    // modulo the size of the list.
    Ansicht(int zeilen, QStringList ligen = {QStringLiteral("001")}) : zeilen_(zeilen), ligen_(std::move(ligen)) {}
    int GrafikZeilenanzahl() const override { return zeilen_; }
    // Rows count from 1 while the key list counts from 0, hence k - 1. Row 1 is {"1960", first
    // key, 1, 2, 1}; row 3 is {"1962", 3, 0, 1} with the first key again when there is only one.
    // The zeros matter: season 3 has one in the second value and season 2 in the third, so a mode
    // that leaves a zero out differs visibly from one that draws it.
    LigaHistoryQuellZeile GrafikZeile(int k) const override {
        return {QString::number(1959 + k), ligen_[(k - 1) % ligen_.size()], k, k % 3 == 0 ? 0 : 2 * k, k % 2};
    }

private:
    int zeilen_;
    QStringList ligen_;
};

// An empty point becomes -1, a value the rows of Ansicht never hold, so the expected lists can
// tell "no point" from a point of value 0.
std::vector<std::int64_t> werte(const ModellReihe& r) {
    std::vector<std::int64_t> w;
    for (const ModellPunkt& p : r.Punkte) w.push_back(p.Wert.value_or(-1));
    return w;
}

// Mode, names and sort choice are set first, since Baue derives titles and series from them. The
// club name is set for every mode; the league-wide modes must leave it out of their titles.
LigaHistoryGrafik baue(int modus, const LigaHistoryGrafikQuelle& quelle, int sortierung = 1) {
    LigaHistoryGrafik g;
    g.SetzeModus(modus);
    g.SetzeLiga(QStringLiteral("Oberliga Nord"));
    g.SetzeVerein(QStringLiteral("SV Musterstadt"));
    g.SetzeSortierung(sortierung);
    g.Baue(quelle);
    return g;
}

// One mode's expected chart for three seasons and sort choice 5.
struct ModusFall {
    int modus;
    QString fenstertitel;
    QStringList titel;  // with sort choice 5
    QString achse;
    int aktiv;          // series 1 to n active
    bool legende;
    // The length of this list decides how many series are compared. Modes 1 and 2 list two colours
    // with one active series, so the hidden averages series is checked as well.
    std::vector<QColor> farben;
    std::vector<int> pfeile;
    // One list per series; -1 stands for an empty point.
    std::vector<std::vector<std::int64_t>> werte;  // of seasons 1 to 3
    // Number of the series that series 2 stands on; 0 means it is not stacked.
    int gestapelt2;
};

// kModi copies these colours while it is initialised, so they have to stay above it.
const QColor rot(255, 0, 0), gruen(0, 128, 0), blau(0, 0, 255), orange(255, 128, 0), kastanie(128, 0, 0),
    gelb(255, 255, 0), limone(0, 255, 0);

// Mode 3 has no entry because Baue reaches it from mode 2, depending on the league keys of the
// rows; the test with several leagues covers it. Club modes put the club's line first, and the
// sort line comes last. Zeros are treated per mode: the third season's second value 0 is a point
// in the goal modes but empty in the card modes, and mode 7 also empties the zero of the third
// series.
const ModusFall kModi[] = {
    {1, "Liga Zuschauer Historie Grafik anzeigen", {"Zuschauer Gesamt Statistik"}, "Zuschauer", 1, false, {rot, gruen}, {8, 8},
     {{1, 2, 3}, {2, 4, 0}}, 0},
    {2, "Liga Zuschauer Historie Grafik eines Vereins anzeigen",
     {"Zuschauer Statistik für SV Musterstadt", "Zuschauer Gesamt Statistik"}, "Zuschauer", 1, false, {rot, gruen}, {8, 8},
     {{1, 2, 3}, {2, 4, 0}}, 0},
    {4, "Liga Tore Historie Grafik anzeigen", {"Tore Gesamt Statistik", "Absteigend nach Eigentore"}, "Anzahl Tore", 3, true,
     {blau, orange, kastanie}, {8, 8, 8}, {{1, 2, 3}, {2, 4, 0}, {1, 0, 1}}, 0},
    {5, "Liga Tore Historie eines Vereins als Grafik anzeigen",
     {"Tore Statistik für SV Musterstadt", "Tore Gesamt Statistik", "Absteigend nach Eigentore"}, "Anzahl Tore", 3, true,
     {blau, orange, kastanie}, {8, 8, 8}, {{1, 2, 3}, {2, 4, 0}, {1, 0, 1}}, 0},
    {6, "Liga Karten Historie Grafik anzeigen", {"Karten Gesamt Statistik", "Absteigend nach Rote Karten"}, "Anzahl Karten", 3,
     true, {gelb, limone, rot}, {4, 14, 2}, {{1, 2, 3}, {2, 4, -1}, {1, 0, 1}}, 0},
    {7, "Liga Karten Historie eines Vereins als Grafik anzeigen",
     {"Karten Statistik für SV Musterstadt", "Karten Gesamt Statistik", "Absteigend nach Rote Karten"}, "Anzahl Karten", 3, true,
     {gelb, limone, rot}, {4, 14, 2}, {{1, 2, 3}, {2, 4, -1}, {1, -1, 1}}, 0},
    {8, "Liga Elfmeter Historie Grafik anzeigen",
     {"Verwandelte und verschossene Elfmeter pro Saison", "Absteigend nach verschossene Elfmeter"}, "Anzahl Elfmeter", 2, true,
     {blau, orange}, {-1, 14}, {{1, 2, 3}, {2, 4, 0}}, 1},
    {9, "Liga Elfmeter Historie eines Vereins als Grafik anzeigen",
     {"Elfmeter Statistik für SV Musterstadt", "Verwandelte und verschossene Elfmeter pro Saison",
      "Absteigend nach verschossene Elfmeter"},
     "Anzahl Elfmeter", 2, true, {blau, orange}, {-1, 14}, {{1, 2, 3}, {2, 4, 0}}, 1},
};

}  // namespace

TEST(LigaHistoryGrafik, EachModeDrawsItsSeriesTitlesAndRows) {
    const Ansicht ansicht(3);
    for (const ModusFall& f : kModi) {
        SCOPED_TRACE(f.modus);
        const LigaHistoryGrafik g = baue(f.modus, ansicht, 5);
        const GrafikModell& m = g.Modell();
        EXPECT_EQ(g.Modus(), f.modus);
        EXPECT_EQ(g.Fenstertitel(), f.fenstertitel);
        EXPECT_EQ(m.Titel, f.titel);
        EXPECT_EQ(m.AchseLinks, f.achse);
        EXPECT_EQ(m.AchseUnten, QStringLiteral("Saison"));
        EXPECT_EQ(m.PunkteProSeite, 17);
        EXPECT_EQ(m.LegendeSichtbar, f.legende);
        // All four series are checked, so one left active by mistake shows up too.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(m.Reihe(k).Aktiv, k <= f.aktiv) << "series " << k;
        // The lists count from 0, the series of the model from 1.
        for (std::size_t k = 0; k < f.farben.size(); ++k) {
            EXPECT_EQ(m.Reihe(int(k) + 1).Farbe, f.farben[k]) << "series " << k + 1;
            EXPECT_EQ(m.Reihe(int(k) + 1).Pfeillaenge, f.pfeile[k]) << "series " << k + 1;
            EXPECT_EQ(werte(m.Reihe(int(k) + 1)), f.werte[k]) << "series " << k + 1;
        }
        EXPECT_EQ(m.Reihe(2).GestapeltAuf, f.gestapelt2);
        EXPECT_EQ(g.LabelLiga(), QStringLiteral("Oberliga Nord"));
        ASSERT_EQ(g.Daten().Zeilen.size(), 3u);
        EXPECT_EQ(g.Daten().Zeilen[0].Beschriftung, QStringLiteral("1960"));
        // The rows of Daten() count their values and colours from 0: Wert[0] belongs to series 1.
        EXPECT_EQ(g.Daten().Zeilen[0].Wert[0], 1);
        EXPECT_EQ(g.Daten().Zeilen[0].Farbe[0], f.farben[0]);
        EXPECT_EQ(g.HatZuschauerKnopf(), f.modus <= 2);
    }
    // The same sort choice names a different column in each view: 5 is own goals in mode 4 and red
    // cards in mode 6. Choice 5 adds no line in modes 1 and 2, which know 3 and 4 only here.
    EXPECT_EQ(baue(4, ansicht, 1).Modell().Titel.size(), 1) << "no sort line for sort choice 1";
    EXPECT_EQ(baue(1, ansicht, 3).Modell().Titel.last(), QStringLiteral("Absteigend nach Zuschauerzahlen Gesamt"));
    EXPECT_EQ(baue(1, ansicht, 4).Modell().Titel.last(), QStringLiteral("Absteigend nach Zuschauerschnitt"));
    EXPECT_EQ(baue(7, Ansicht(1), 3).Modell().Titel.last(), QStringLiteral("Absteigend nach Gelbe Karten"));
    EXPECT_EQ(baue(6, Ansicht(1), 4).Modell().Titel.last(), QStringLiteral("Absteigend nach Gelb-Rote Karten"));
}

TEST(LigaHistoryGrafik, TotalsAndAveragesSwitch) {
    const Ansicht ansicht(3);
    for (const int modus : {1, 2}) {
        SCOPED_TRACE(modus);
        // The default sort choice 1 adds no sort line, so the last title line is the one that
        // changes between totals and averages.
        LigaHistoryGrafik g = baue(modus, ansicht);
        EXPECT_TRUE(g.ZeigtGesamt());
        // The button names what the next press will show, not what is shown now.
        EXPECT_EQ(g.ZuschauerKnopfText(), QStringLiteral("&Zu. Schnitt"));
        EXPECT_EQ(g.Anzeigeart(), modus == 1 ? QStringLiteral("ZuschauerGesamt") : QStringLiteral("ZuschauerVereinsGesamt"));
        // The switch works on the finished chart; Baue is not called again.
        g.WechsleZuschauer();
        EXPECT_FALSE(g.Modell().Reihe(1).Aktiv);
        EXPECT_TRUE(g.Modell().Reihe(2).Aktiv);
        EXPECT_EQ(g.ZuschauerKnopfText(), QStringLiteral("&Zu. Gesamt"));
        EXPECT_EQ(g.Modell().Titel.last(), modus == 1 ? QStringLiteral("Zuschauerschnitt pro Spiel")
                                                       : QStringLiteral("Zuschauerschnitt pro Heimspiel"));
        EXPECT_EQ(g.Anzeigeart(), modus == 1 ? QStringLiteral("ZuschauerSchnitt") : QStringLiteral("ZuschauerVereinsSchnitt"));
        // Season 2 has the total 2 and the average 4. The data rows follow the switch: the value
        // of the hidden series reads 0, and after switching back the total is there again.
        EXPECT_EQ(g.Daten().Zeilen[1].Wert[1], 4);
        EXPECT_EQ(g.Daten().Zeilen[1].Wert[0], 0);
        EXPECT_EQ(g.Daten().Zeilen[1].Farbe[1], gruen);
        g.WechsleZuschauer();
        EXPECT_TRUE(g.Modell().Reihe(1).Aktiv);
        EXPECT_EQ(g.Modell().Titel.last(), QStringLiteral("Zuschauer Gesamt Statistik"));
        EXPECT_EQ(g.Daten().Zeilen[1].Wert[0], 2);
    }
}

TEST(LigaHistoryGrafik, AClubInSeveralLeaguesStacksOneSeriesPerLeague) {
    // Entry 0 is a placeholder and the leagues start at 1, so the list ends up with six entries
    // while AnzahlLigen is 5.
    LigaListe.assign(1, TLiga{});
    // The keys are deliberately unsorted: series numbers must follow the sorted keys, not the
    // order in which the rows bring them.
    const QStringList schluessel = {"030", "010", "050", "020", "040"};
    for (const QString& s : schluessel) {
        TLiga l{};
        l.LigaExt = s.toStdString();
        l.LigaName = ("Liga " + s).toStdString();
        LigaListe.push_back(l);
    }
    AnzahlLigen = static_cast<std::uint16_t>(schluessel.size());
    const QColor farben[4] = {blau, rot, gruen, QColor(0, 0, 128)};
    for (int ligen = 2; ligen <= 5; ++ligen) {
        SCOPED_TRACE(ligen);
        // Six rows are more than the largest number of keys, so every key occurs and the first one
        // repeats. With two keys, rows 1, 3 and 5 belong to "030" and the others to "010".
        const Ansicht ansicht(6, schluessel.mid(0, ligen));
        LigaHistoryGrafik g = baue(2, ansicht);
        // Mode 2 was asked for; rows with several league keys turn it into mode 3.
        EXPECT_EQ(g.Modus(), 3);
        EXPECT_EQ(g.LabelLiga(), QString());
        EXPECT_EQ(g.Fenstertitel(), QStringLiteral("Liga Zuschauer Historie Grafik eines Vereins anzeigen"));
        QStringList sortiert = schluessel.mid(0, ligen);
        sortiert.sort();
        EXPECT_EQ(g.LigaListe(), sortiert);
        EXPECT_EQ(g.Anzeigeart(), QStringLiteral("ZuschauerVereinsGesamtExt"));
        const GrafikModell& m = g.Modell();
        EXPECT_TRUE(m.LegendeSichtbar);
        for (int k = 1; k <= 4; ++k) {
            // There are four series. With five leagues none is active, although LigaListe() still
            // names all five.
            const bool aktiv = ligen <= 4 && k <= ligen;
            EXPECT_EQ(m.Reihe(k).Aktiv, aktiv) << "series " << k;
            if (!aktiv) continue;
            EXPECT_EQ(m.Reihe(k).Legende, QStringLiteral("Liga ") + sortiert[k - 1]);
            EXPECT_EQ(m.Reihe(k).Farbe, farben[k - 1]);
            // Each series stands on the one before it: the first on 0, which is nothing, the
            // second on 1, the fourth on 3.
            EXPECT_EQ(m.Reihe(k).GestapeltAuf, k - 1);
            ASSERT_EQ(m.Reihe(k).Punkte.size(), 6u);
        }
        if (ligen > 4) {
            EXPECT_EQ(m.Punktanzahl(), 0) << "more than four leagues draw nothing";
            continue;
        }
        // Season 1 lies in league "030": its bar is in that league's series, the others are empty.
        const int eigene = static_cast<int>(sortiert.indexOf(QStringLiteral("030"))) + 1;
        // The series depends on the sorted position of "030": with two or three leagues it is
        // series 2, with four ("010", "020", "030", "050") it is series 3.
        for (int k = 1; k <= ligen; ++k) EXPECT_EQ(m.Reihe(k).Punkte[0].Wert.has_value(), k == eigene);
        EXPECT_EQ(*m.Reihe(eigene).Punkte[0].Wert, 1);
        EXPECT_EQ(g.Daten().Zeilen[0].Wert[static_cast<std::size_t>(eigene - 1)], 1);
        EXPECT_EQ(g.Daten().LigaNamen.size(), ligen);
        g.WechsleZuschauer();
        EXPECT_EQ(g.Anzeigeart(), QStringLiteral("ZuschauerVereinsSchnittExt"));
        // The average of season 1 is 2 * 1 = 2 and stays in the same league's series.
        EXPECT_EQ(*g.Modell().Reihe(eigene).Punkte[0].Wert, 2);
    }
    EXPECT_EQ(baue(2, Ansicht(0)).Modus(), 3) << "no league key at all";
    // The league list and its count are global, so they are put back for the tests that follow.
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
}

TEST(LigaHistoryGrafik, PagesOf17SeasonsAndThePrintChoices) {
    // The page count rounds up: 34 seasons fill two pages exactly, 40 need 17 + 17 + 6.
    for (const auto& [zeilen, seiten] : {std::pair{17, 1}, std::pair{34, 2}, std::pair{40, 3}}) {
        SCOPED_TRACE(zeilen);
        const LigaHistoryGrafik g = baue(4, Ansicht(zeilen));
        EXPECT_EQ(g.Modell().Seiten(), seiten);
    }
    // The source is a temporary that ends with this statement, so the chart must answer the later
    // calls from what Baue took over.
    const LigaHistoryGrafik auf = baue(4, Ansicht(3), 2);
    EXPECT_EQ(auf.DruckRichtung(), 2);
    EXPECT_EQ(auf.DruckSaisons(), (QStringList{"1960", "1961", "1962"}));
    const LigaHistoryGrafik ab = baue(8, Ansicht(3), 1);
    EXPECT_EQ(ab.DruckRichtung(), 1);
    EXPECT_EQ(ab.DruckSaisons(), (QStringList{"1962", "1961", "1960"}));
    EXPECT_EQ(ab.DruckTitel(), QStringLiteral("Elfmeter Liga Grafik drucken"));
    EXPECT_EQ(ab.ZeileVonSaison(QStringLiteral("1961")), 2);
    // Rows count from 1, so 0 is free to mean that the season is not there.
    EXPECT_EQ(ab.ZeileVonSaison(QStringLiteral("2099")), 0);
    // The print title names the kind of figures only: club modes 5 and 7 get the same wording as a
    // league chart.
    EXPECT_EQ(baue(1, Ansicht(1)).DruckTitel(), QStringLiteral("Zuschauer Liga Grafik drucken"));
    EXPECT_EQ(baue(5, Ansicht(1)).DruckTitel(), QStringLiteral("Tore Liga Grafik drucken"));
    EXPECT_EQ(baue(7, Ansicht(1)).DruckTitel(), QStringLiteral("Karten Liga Grafik drucken"));
}

namespace {

// A missing button is recorded as a failure and returned as null, because ASSERT cannot be used in
// a function that returns a value.
QPushButton* knopf(const QWidget& w, const char* name) {
    auto* k = w.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// A disabled button would swallow the click and the test would go on with the old state, so that
// is checked first. A failed ASSERT leaves this helper only, not the calling test.
void klicke(const QWidget& w, const char* name) {
    QPushButton* k = knopf(w, name);
    ASSERT_NE(k, nullptr);
    ASSERT_TRUE(k->isEnabled()) << name;
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(4, k->height() / 2));
}

// Counts the page objects in the raw bytes of the PDF. The lookahead keeps out "/Type /Pages", the
// node of the page tree, which would add one too many. Latin-1 maps each byte to one character, so
// binary parts do no harm. A file that cannot be opened counts as 0 pages.
int seitenImPdf(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto it = seite.globalMatch(QString::fromLatin1(f.readAll())); it.hasNext(); it.next()) ++n;
    return n;
}

}  // namespace

TEST(LigaHistoryGrafikFenster, PagesSwitchesAndChangesItsBackground) {
    // 40 seasons make three pages, so two clicks reach the last one and there is a middle page on
    // which both directions work.
    const Ansicht ansicht(40);
    TLigaHistoryGrafik w(ansicht);
    w.SetzeModus(1);
    w.SetzeLiga(QStringLiteral("Oberliga Nord"));
    w.SetzeSortierung(1);
    w.resize(1000, 700);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Liga Zuschauer Historie Grafik anzeigen"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelLiga"))->text(), QStringLiteral("Oberliga Nord"));
    EXPECT_FALSE(knopf(w, "VorigeSeiteButton")->isEnabled());
    EXPECT_TRUE(knopf(w, "NaechsteSeiteButton")->isEnabled());
    klicke(w, "NaechsteSeiteButton");
    klicke(w, "NaechsteSeiteButton");
    EXPECT_EQ(w.Seite(), 3);
    EXPECT_FALSE(knopf(w, "NaechsteSeiteButton")->isEnabled());
    EXPECT_TRUE(knopf(w, "VorigeSeiteButton")->isEnabled());
    klicke(w, "VorigeSeiteButton");
    klicke(w, "VorigeSeiteButton");
    EXPECT_FALSE(knopf(w, "VorigeSeiteButton")->isEnabled());

    EXPECT_EQ(knopf(w, "ZuschauerButton")->text(), QStringLiteral("&Zu. Schnitt"));
    klicke(w, "ZuschauerButton");
    EXPECT_EQ(knopf(w, "ZuschauerButton")->text(), QStringLiteral("&Zu. Gesamt"));
    EXPECT_FALSE(w.Grafik().ZeigtGesamt());

    auto* ansichtGrafik = w.findChild<GrafikAnsicht*>(QStringLiteral("Chart1"));
    ASSERT_NE(ansichtGrafik, nullptr);
    EXPECT_TRUE(ansichtGrafik->Silber());
    // In a graphics view the mouse events arrive at the viewport, so the double click has to go
    // there and not to the view itself.
    QTest::mouseDClick(ansichtGrafik->viewport(), Qt::LeftButton, {}, ansichtGrafik->viewport()->rect().center());
    EXPECT_FALSE(ansichtGrafik->Silber());
    const QImage bild = w.grab().toImage();
    EXPECT_FALSE(bild.isNull());
    // Every third pixel in both directions is tested. Grey, black and white have saturation 0, so
    // backgrounds and lettering in those shades do not count, while a pure bar colour reaches 255.
    int farbig = 0;
    for (int y = 0; y < bild.height(); y += 3) {
        for (int x = 0; x < bild.width(); x += 3) {
            const QColor c = bild.pixelColor(x, y);
            farbig += c.saturation() > 100;
        }
    }
    EXPECT_GT(farbig, 50) << "the bars are drawn";

    TLigaHistoryGrafik karten(ansicht);
    karten.SetzeModus(6);
    karten.show();
    EXPECT_TRUE(knopf(karten, "ZuschauerButton")->isHidden());
    const Ansicht siebzehn(17);
    TLigaHistoryGrafik kurz(siebzehn);
    kurz.SetzeModus(4);
    kurz.show();
    EXPECT_FALSE(knopf(kurz, "NaechsteSeiteButton")->isEnabled()) << "17 seasons fit one page";
}

TEST(LigaHistoryGrafikFenster, PrintsTheChosenSeasonsOnePagePerChartPage) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString pdf = tmp.filePath(QStringLiteral("historie.pdf"));
    QPrinter& drucker = report::aktuellerDrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    // The print dialog is replaced by one that accepts at once, as a real one would wait for a
    // user. The former one is kept to be put back at the end.
    const ausgabe::DruckDialog vorher =
        ausgabe::setzeDruckDialog([](QWidget*, const ausgabe::DruckVorgabe&) { return ausgabe::DruckWahl{true, 1}; });

    const Ansicht ansicht(40);
    TLigaHistoryGrafik w(ansicht);
    w.SetzeModus(4);
    w.SetzeLiga(QStringLiteral("Oberliga Nord"));
    // Sort choice 2 lists the seasons upwards, which is why 1960 is expected first; choice 1 would
    // start with 1999.
    w.SetzeSortierung(2);
    w.show();
    QString titel;
    QStringList saisons;
    // The helper must exist before the button is clicked: the click opens a modal dialog and
    // returns only once that is closed. The lambda runs in between and writes to the variables
    // above by reference.
    ModalHelfer<TSelectDrucken4> auswahl([&](TSelectDrucken4* d) {
        titel = d->windowTitle();
        auto* ab = d->findChildren<QComboBox*>().value(0);
        if (ab) {
            for (int i = 0; i < ab->count(); ++i) saisons << ab->itemText(i);
        }
        QPushButton* ok = d->findChild<QPushButton*>(QStringLiteral("OkButton"));
        ASSERT_NE(ok, nullptr);
        // The dialog is accepted with its preset choices, which cover all 40 seasons and so give
        // three pages.
        ok->click();
    });
    klicke(w, "DruckenButton");
    EXPECT_EQ(auswahl.treffer(), 1);
    EXPECT_EQ(titel, QStringLiteral("Tore Liga Grafik drucken"));
    EXPECT_EQ(saisons.size(), 40);
    EXPECT_EQ(saisons.value(0), QStringLiteral("1960"));
    EXPECT_EQ(seitenImPdf(pdf), 3);

    // Dialog and printer are shared by the whole program; the printer must not keep a path in a
    // directory that vanishes with this test.
    ausgabe::setzeDruckDialog(vorher);
    drucker.setOutputFileName(QString());
}

// Every mode at 9 and 12 point, from the window's smallest size to the full screen: no text of
// the chart (axis labels and titles, the chart's title) is shortened.
TEST(LigaHistoryGrafikFenster, ChartTextsStayWholeAtEverySize) {
    // The application font is global and is restored after the last round.
    const QFont vorher = QApplication::font();
    for (const int punkte : {9, 12}) {
        QFont schrift = vorher;
        schrift.setPointSize(punkte);
        // The font is set before the window is built, so that the window and its minimum size
        // already follow it.
        QApplication::setFont(schrift);
        for (int modus = 1; modus <= 4; ++modus) {
            const Ansicht ansicht(40);
            TLigaHistoryGrafik w(ansicht);
            w.SetzeModus(modus);
            w.SetzeLiga(QStringLiteral("Oberliga Nord"));
            w.SetzeSortierung(1);
            for (const QSize groesse : {w.minimumSizeHint(), QSize(700, 500), QSize(1024, 768)}) {
                w.resize(groesse);
                w.show();
                // Pending resize and layout events are handled first; otherwise the texts of the
                // previous size would be read.
                QApplication::processEvents();
                int texte = 0;
                for (const QChartView* v : w.findChildren<QChartView*>()) {
                    const QList<QGraphicsItem*> oben = v->chart()->childItems();
                    // Walks the chart's whole item tree with a stack of its own, since titles and
                    // labels can lie at different depths.
                    std::vector<const QGraphicsItem*> offen(oben.begin(), oben.end());
                    while (!offen.empty()) {
                        const QGraphicsItem* item = offen.back();
                        offen.pop_back();
                        for (const QGraphicsItem* kind : item->childItems()) offen.push_back(kind);
                        const auto* text = dynamic_cast<const QGraphicsTextItem*>(item);
                        if (text == nullptr || !text->isVisible()) continue;
                        ++texte;
                        // U+2026 is the ellipsis character that marks a shortened text.
                        EXPECT_FALSE(text->toPlainText().contains(QChar(0x2026)))
                            << punkte << " pt, mode " << modus << ", " << w.width() << " x " << w.height() << ": "
                            << text->toPlainText().toStdString();
                    }
                }
                // Without this lower limit the check would also pass if no text item were found at
                // all.
                EXPECT_GE(texte, 3) << "the chart's title and both axis titles";
            }
        }
    }
    QApplication::setFont(vorher);
}
