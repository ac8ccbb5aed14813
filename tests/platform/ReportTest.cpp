/*
 * Builds small reports from bands and checks the pages they lay out, the PDF files written from
 * them, the printing and the preview. A layout test gives bands their labels and handlers, calls
 * erstelle(), which runs the handlers and returns a document, and then reads that document's texts
 * and entries page by page. ListenReport is the shared example for the list, file, printer and
 * preview tests; other layout tests build their own bands to reach one rule each. Handlers write
 * into labels they hold by reference, so the report has to stay alive and in place while it is
 * laid out.
 */
#include <gtest/gtest.h>

#include <QBarSeries>
#include <QBarSet>
#include <QFile>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/Druckvorschau.h"
#include "platform/Report.h"
#include "support/DruckBild.h"
#include "support/DruckVergleich.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

using report::Band;
using report::DruckKontext;

// Counts the page objects of a PDF file ("/Type /Page", not "/Type /Pages").
int pdfSeiten(const QString& pfad) {
    // The search runs over the raw bytes of the file: \s* accepts the pair with or without a space
    // between, and the lookahead (?!s) keeps the page tree's /Pages nodes out of the count.
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    // Latin-1 turns each byte into exactly one character, so the binary streams between the page
    // objects cannot upset the conversion.
    for (auto it = seite.globalMatch(QString::fromLatin1(leseDateiBytes(pfad))); it.hasNext(); it.next()) ++n;
    return n;
}

// A list report as the views make them: page header with a title and column heads, one row
// band of 130 rows asking its "view" for each row, and a footer with the page number.
// A4 portrait with 10 mm margins leaves 1046.9 pixels; header 100 and footer 30 leave room
// for 45 rows of 20 pixels per page.
class ListenReport {
public:
    // The row handler keeps this and references to two labels inside r, so a ListenReport must
    // stay where it was built; a copy's handler would still write to the first object.
    explicit ListenReport(int zeilen) {
        auto& kopf = r.seitenkopf(80);
        kopf.label(0, 0, QStringLiteral("Bundesliga Saison 2003/04")).schrift = report::schrift(16, true);
        kopf.strich(60);
        auto& spalten = r.seitenkopf(20);
        spalten.label(10, 2, QStringLiteral("Spieltag"));
        spalten.label(120, 2, QStringLiteral("Spielpaarung"));
        auto& zeile = r.zeilenband(20, zeilen);
        // The arguments are left edge, right edge and top: the numbers end at 40, well before the
        // names begin at 120.
        auto& nummer = zeile.labelRechts(0, 40, 2);
        auto& name = zeile.label(120, 2);
        // One band serves all rows: before each printing the handler overwrites the two labels, so
        // the texts have to be recorded by value in the document or every row would show the last
        // one. k.zeile counts from 1.
        zeile.vorDemDruck = [this, &nummer, &name](Band&, const DruckKontext& k) {
            gefragt.push_back(k.zeile);
            nummer.text = QString::number(k.zeile) + QStringLiteral(".");
            name.text = QStringLiteral("Zeile %1").arg(k.zeile);
        };
        auto& fuss = r.seitenfuss(30);
        fuss.strich(2);
        fuss.seitenzahl(600, 8);
    }

    report::Report r;
    // The row numbers in the order the layout asked for them, over all layouts of this object;
    // nothing clears it.
    std::vector<int> gefragt;
};

// Of the 130 rows, 45 stand on page 1, 45 on page 2 and the remaining 40 on page 3.
TEST(Report, ListOf130RowsFillsThreePagesWithHeaderRowsAndPageNumber) {
    erwarteEchteSchrift();
    ListenReport l(130);
    const report::ReportDokument dok = l.r.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 3);

    // First row of each page, with 131 as the end behind the last: page s holds the rows from
    // ersteZeile[s - 1] up to but not including ersteZeile[s], so page 2 holds 46 to 90.
    const int ersteZeile[] = {1, 46, 91, 131};
    for (int s = 1; s <= 3; ++s) {
        SCOPED_TRACE(s);
        const QStringList t = dok.seite(s).texte();
        // Guards the fixed indices below: three header texts and the page number are the least a
        // page can have.
        ASSERT_GE(t.size(), 4);
        EXPECT_EQ(t[0], QStringLiteral("Bundesliga Saison 2003/04"));
        EXPECT_EQ(t[1], QStringLiteral("Spieltag"));
        EXPECT_EQ(t[2], QStringLiteral("Spielpaarung"));
        EXPECT_EQ(t.last(), QStringLiteral("Seite %1").arg(s));
        QStringList zeilen;
        for (const QString& x : t)
            if (x.startsWith(QStringLiteral("Zeile "))) zeilen << x;
        QStringList erwartet;
        for (int z = ersteZeile[s - 1]; z < ersteZeile[s]; ++z) erwartet << QStringLiteral("Zeile %1").arg(z);
        EXPECT_EQ(zeilen, erwartet);
        // The number stands in a label of its own, so this shows that both labels were filled for
        // the same row, such as "46." on page 2.
        EXPECT_TRUE(dok.seite(s).enthaelt(QStringLiteral("%1.").arg(ersteZeile[s - 1])));
    }
    // One layout may ask for each row just once and in order, also at a page break: a row that did
    // not fit and was asked for again on the next page would appear twice here.
    std::vector<int> alle(130);
    for (int i = 0; i < 130; ++i) alle[std::size_t(i)] = i + 1;
    EXPECT_EQ(l.gefragt, alle);
}

TEST(Report, ThePdfOfTheListHasThreePagesWithAnEmbeddedFont) {
    erwarteEchteSchrift();
    QTemporaryDir dir;
    ListenReport l(130);
    const QString pfad = dir.filePath(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(l.r.schreibePdf(pfad));
    EXPECT_EQ(pdfSeiten(pfad), 3);
    // The font's name stands uncompressed in the PDF, so a plain byte search finds it.
    EXPECT_TRUE(leseDateiBytes(pfad).contains("DejaVuSans"));
}

TEST(Report, PdfIntoAMissingDirectoryFails) {
    QTemporaryDir dir;
    ListenReport l(3);
    // The temporary directory is new and empty, so its subdirectory "fehlt" does not exist and the
    // file cannot be opened.
    EXPECT_FALSE(l.r.schreibePdf(dir.filePath(QStringLiteral("fehlt/liste.pdf"))));
}

// With no rows the row handler has nothing to fill, yet the page header and footer still need a
// page to stand on.
TEST(Report, EmptyReportStillHasOnePageWithHeaderAndFooter) {
    ListenReport l(0);
    const auto dok = l.r.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    EXPECT_EQ(dok.seite(1).texte(), (QStringList{"Bundesliga Saison 2003/04", "Spieltag", "Spielpaarung", "Seite 1"}));
}

TEST(Report, HandlersLeaveBandsOutCutThemAndBreakPages) {
    report::Report r;
    int koepfe = 0;
    auto& kopf = r.seitenkopf(40);
    auto& kopfText = kopf.label(0, 0);
    kopf.vorDemDruck = [&](Band&, const DruckKontext&) { kopfText.text = QStringLiteral("Kopf %1").arg(++koepfe); };
    // Runs once per layout, before the first page header. Without the reset the second erstelle()
    // below would go on counting from 2 and head its second page "Kopf 4".
    r.vorDemDruck = [&] { koepfe = 0; };

    auto& weg = r.band(30);
    weg.label(0, 0, QStringLiteral("nie gedruckt"));
    // The handler decides at layout time; the label is already in the band and has to vanish with
    // it.
    weg.vorDemDruck = [](Band& b, const DruckKontext&) { b.drucken = false; };

    auto& gekuerzt = r.band(106);
    gekuerzt.label(0, 5, QStringLiteral("Zuschauer"));
    gekuerzt.label(0, 25, QStringLiteral("Schiedsrichter"));
    gekuerzt.label(0, 45, QStringLiteral("Assistent"));
    gekuerzt.linie(0, 60, 100, 60);
    // Cuts the band from 106 to 45: the texts at 5 and 25 stay, while the one at 45 begins exactly
    // on the cut and goes, as does the line at 60. With the page header that leaves three entries.
    gekuerzt.vorDemDruck = [](Band& b, const DruckKontext&) { b.hoehe = 45; };

    auto& umbruch = r.band(20);
    // The break comes from the flag alone: 40 + 45 + 20 pixels would easily fit on the first page.
    umbruch.neueSeite = true;
    umbruch.label(0, 0, QStringLiteral("neue Seite"));

    const auto dok = r.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    EXPECT_EQ(dok.seite(1).texte(), (QStringList{"Kopf 1", "Zuschauer", "Schiedsrichter"}));
    EXPECT_EQ(dok.seite(1).eintraege.size(), 3u) << "the line below the cut height is left out";
    EXPECT_EQ(dok.seite(2).texte(), (QStringList{"Kopf 2", "neue Seite"}));

    // A second layout runs the report handler first, so the count starts again.
    EXPECT_EQ(r.erstelle().seite(2).texte().first(), QStringLiteral("Kopf 2"));
}

TEST(Report, ATableRepeatsItsHeadOnEveryPageItContinuesOnAndNeverLeavesItAlone) {
    // A4 portrait leaves 1046.9 pixels: what stands above the table decides where it breaks.
    struct Fall {
        const char* name;
        double vorher;
        QStringList seite1;
        QStringList seite2;
    };
    const auto zeilen = [](int von, int bis) {
        QStringList t;
        for (int z = von; z <= bis; ++z) t << QStringLiteral("Zeile %1").arg(z);
        return t;
    };
    // First case: 900 + 20 for the head leaves 126.9 pixels, room for six rows, so rows 7 to 10
    // follow under a repeated head. Second case: after 1010 + 20 only 16.9 pixels remain; the head
    // would fit but its first row would not, so both go to page 2.
    const Fall faelle[] = {
        {"rows continue", 900, QStringList{"Vorher", "Kopf"} + zeilen(1, 6), QStringList{"Kopf"} + zeilen(7, 10)},
        {"head and first row move together", 1010, {"Vorher"}, QStringList{"Kopf"} + zeilen(1, 10)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        report::Report r;
        r.band(f.vorher).label(0, 0, QStringLiteral("Vorher"));
        auto& kopf = r.band(20);
        kopf.label(0, 0, QStringLiteral("Kopf"));
        auto& zeile = r.zeilenband(20, 10);
        // The head is an ordinary band placed before the rows; this pointer ties it to them, so
        // that it can be repeated and kept together with the first row.
        zeile.kopfzeile = &kopf;
        auto& text = zeile.label(0, 0);
        zeile.vorDemDruck = [&text](Band&, const DruckKontext& k) { text.text = QStringLiteral("Zeile %1").arg(k.zeile); };
        const auto dok = r.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 2);
        EXPECT_EQ(dok.seite(1).texte(), f.seite1);
        EXPECT_EQ(dok.seite(2).texte(), f.seite2);
    }
}

// A head waiting for its first row must not get lost when no row prints. The first report has a
// band after the table, before which the head must appear; in the second the table ends the
// report, so nothing later could bring the head out.
TEST(Report, AHeadWhoseRowsPrintNothingStaysInPlace) {
    report::Report r;
    auto& kopf = r.band(20);
    kopf.label(0, 0, QStringLiteral("Kopf"));
    auto& zeile = r.zeilenband(20, 2);
    zeile.kopfzeile = &kopf;
    zeile.label(0, 0, QStringLiteral("nie"));
    zeile.vorDemDruck = [](Band& b, const DruckKontext&) { b.drucken = false; };
    r.band(20).label(0, 0, QStringLiteral("danach"));
    EXPECT_EQ(r.erstelle().seite(1).texte(), (QStringList{"Kopf", "danach"}));

    report::Report zuletzt;
    auto& k2 = zuletzt.band(20);
    k2.label(0, 0, QStringLiteral("Kopf"));
    auto& z2 = zuletzt.zeilenband(20, 1);
    z2.kopfzeile = &k2;
    z2.vorDemDruck = [](Band& b, const DruckKontext&) { b.drucken = false; };
    EXPECT_EQ(zuletzt.erstelle().seite(1).texte(), QStringList{"Kopf"});
}

TEST(Report, RowsAreNeverLowerThanTheLinesOfTheirTexts) {
    // Rows 20 pixels apart, as a design sets them for its font: in a font whose lines are higher
    // each row takes the height of its texts' lines (from the top of the highest to the foot of
    // the lowest), so no row prints over the next or over the foot; a font that fits keeps the
    // design's rows.
    struct Fall {
        double punkte;
        bool hoeher;
    };
    // At 10 points the 40 rows take 800 pixels and fit above the foot. At 20 points the letters
    // alone measure 26.7 pixels, and since 40 rows fit into the 1016.9 pixels only up to 25.4
    // pixels each, a second page is needed.
    for (const Fall& f : {Fall{10, false}, Fall{20, true}}) {
        SCOPED_TRACE(f.punkte);
        report::Report r;
        auto& zeile = r.zeilenband(20, 40);
        auto& nummer = zeile.labelRechts(0, 70, 2);
        auto& name = zeile.label(80, 4);
        nummer.schrift = name.schrift = report::schrift(f.punkte);
        zeile.vorDemDruck = [&nummer, &name](Band&, const DruckKontext& k) {
            nummer.text = QString::number(k.zeile) + QStringLiteral(".");
            // "Ägypten" reaches above the capitals with its dots and below the base line with g, y
            // and p, so it uses the line's height in both directions.
            name.text = QStringLiteral("Zeile %1 Ägypten").arg(k.zeile);
        };
        r.seitenfuss(30).seitenzahl(600, 8);
        const auto dok = r.erstelle();
        QStringList alle;
        std::vector<double> oben;
        for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
            EXPECT_EQ(druckbild::FehlerDerSeite(dok, s).join(u'\n').toStdString(), "") << "page " << s;
            alle += dok.seite(s).texte().filter(QStringLiteral("Zeile"));
            // Tops start again on a new page, so distances are measured only within one page.
            oben.clear();
            // Picks the name labels by their first letter; the row numbers and the foot's "Seite"
            // text would spoil the distances.
            for (const auto& e : dok.seite(s).eintraege)
                if (const auto* t = std::get_if<report::TextEintrag>(&e); t && t->text.startsWith(u'Z'))
                    oben.push_back(t->rahmen.top());
            for (std::size_t i = 1; i < oben.size(); ++i) {
                if (f.hoeher)
                    EXPECT_GT(oben[i] - oben[i - 1], 20.0);
                else
                    EXPECT_NEAR(oben[i] - oben[i - 1], 20.0, 1e-9);
            }
        }
        EXPECT_EQ(alle.size(), 40) << "every row printed once";
        EXPECT_EQ(dok.seitenAnzahl(), f.hoeher ? 2 : 1);
    }
}

// A band of 2000 pixels fits on no page, so moving it to the next one would never end. It is
// placed where it stands, and the band after it finds no room left and opens page 2.
TEST(Report, ABandTallerThanAPageIsPlacedOnceWithoutEndlessPages) {
    report::Report r;
    r.band(2000).label(0, 0, QStringLiteral("zu hoch"));
    r.band(20).label(0, 0, QStringLiteral("danach"));
    const auto dok = r.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 2);
    EXPECT_EQ(dok.seite(1).texte(), QStringList{"zu hoch"});
    EXPECT_EQ(dok.seite(2).texte(), QStringList{"danach"});
}

TEST(Report, PositionsAreInTheReportsUnitFromTheMargins) {
    struct Fall {
        QPageLayout::Orientation ausrichtung;
        report::Einheit einheit;
        double breite;
        double hoehe;
        double links;  // left margin of 10 mm in the unit
    };
    // A4 less 10 mm on each side is 190 x 277 mm, thus 1900 x 2770 tenths, with the sides swapped
    // in landscape. In pixels at 96 per inch the same area is about 718.1 x 1046.9, and the margin
    // 37.8.
    const Fall faelle[] = {
        {QPageLayout::Portrait, report::Einheit::ZehntelMm, 1900, 2770, 100},
        {QPageLayout::Landscape, report::Einheit::ZehntelMm, 2770, 1900, 100},
        {QPageLayout::Portrait, report::Einheit::Pixel96, 210 / 25.4 * 96 - 2 * 10 / 25.4 * 96,
         297 / 25.4 * 96 - 2 * 10 / 25.4 * 96, 10 / 25.4 * 96},
    };
    for (const Fall& f : faelle) {
        report::Report r(f.ausrichtung, f.einheit);
        EXPECT_NEAR(r.breite(), f.breite, 0.01);
        EXPECT_NEAR(r.hoehe(), f.hoehe, 0.01);
        r.band(50).labelRechts(100, 400, 7, QStringLiteral("rechts"));
        const auto dok = r.erstelle();
        // Recorded frames count from the corner of the paper, so the margin is added to the band's
        // own positions. links serves for the top as well, because the margins are equal; the
        // width 300 is the distance between the edges 100 and 400.
        const auto& t = std::get<report::TextEintrag>(dok.seite(1).eintraege.at(0));
        EXPECT_NEAR(t.rahmen.left(), f.links + 100, 0.01);
        EXPECT_NEAR(t.rahmen.top(), f.links + 7, 0.01);
        EXPECT_NEAR(t.rahmen.width(), 300, 0.01);
        EXPECT_TRUE(t.flags & Qt::AlignRight);
    }
}

TEST(Report, PicturesAreDrawnNaturalStretchedOrFitted) {
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(Qt::red);
    struct Fall {
        report::BildModus modus;
        QRectF rahmen;
        QRectF ziel;  // relative to the band's corner
        QRectF quelle;
    };
    // Natural size keeps the 40 x 20 picture and cuts it to the frame from its upper left, as the
    // 30 x 10 frame shows. Proportional takes the smaller factor, 100 / 40 = 2.5 rather than 100 /
    // 20 = 5, which gives 100 x 50, and centres it: 5 + (100 - 50) / 2 = 30.
    const Fall faelle[] = {
        {report::BildModus::Natuerlich, QRectF(10, 5, 100, 100), QRectF(10, 5, 40, 20), QRectF(0, 0, 40, 20)},
        {report::BildModus::Natuerlich, QRectF(10, 5, 30, 10), QRectF(10, 5, 30, 10), QRectF(0, 0, 30, 10)},
        {report::BildModus::Gestreckt, QRectF(10, 5, 100, 100), QRectF(10, 5, 100, 100), QRectF(0, 0, 40, 20)},
        {report::BildModus::Proportional, QRectF(10, 5, 100, 100), QRectF(10, 30, 100, 50), QRectF(0, 0, 40, 20)},
    };
    for (const Fall& f : faelle) {
        report::Report r;
        // Without margins the corner of the first band is the corner of the page, so the recorded
        // target can be compared directly.
        r.setzeRaender(QMarginsF(0, 0, 0, 0));
        r.band(200).bild(f.rahmen, f.modus).bild = bild;
        const auto dok = r.erstelle();
        const auto& b = std::get<report::BildEintrag>(dok.seite(1).eintraege.at(0));
        EXPECT_EQ(b.ziel, f.ziel);
        EXPECT_EQ(b.quelle, f.quelle);
    }
}

TEST(Report, ChartIsRecordedAndPaintedInsideItsFrameAtPrinterResolution) {
    erwarteEchteSchrift();
    report::Report r;
    r.setzeRaender(QMarginsF(0, 0, 0, 0));
    auto& band = r.band(300);
    auto& grafik = band.grafik(QRectF(0, 0, 400, 250));
    // The chart takes ownership of the series in addSeries(), so it is not deleted here. The
    // default axes are made from the series already present and therefore have to come after it.
    auto* reihe = new QLineSeries;
    for (int i = 1; i <= 34; ++i) reihe->append(i, (i * 7) % 18 + 1);
    grafik.chart().addSeries(reihe);
    grafik.chart().createDefaultAxes();
    grafik.chart().legend()->hide();
    const auto dok = r.erstelle();
    ASSERT_EQ(dok.seite(1).anzahlGrafiken(), 1);

    // Painted at 300 dpi the chart must stay inside its 400 x 250 pixel frame.
    QImage seite(794 * 300 / 96, 1123 * 300 / 96, QImage::Format_RGB32);
    // 300 dots per inch are 11811 per metre. The image reports this resolution to the painter; its
    // size alone would not tell that it stands for an A4 page at 300 dpi.
    seite.setDotsPerMeterX(int(300 / 0.0254));
    seite.setDotsPerMeterY(int(300 / 0.0254));
    seite.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&seite);
        dok.zeichneSeite(p, 1);
    }
    // Counts dark pixels on every second column and row, which is enough to find lines and text
    // and saves three quarters of the reads.
    auto dunkel = [&](const QRect& bereich) {
        int n = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); y += 2)
            for (int x = bereich.left(); x <= bereich.right(); x += 2) n += qGray(seite.pixel(x, y)) < 200 ? 1 : 0;
        return n;
    };
    const double s = 300.0 / 96.0;
    EXPECT_GT(dunkel(QRect(0, 0, int(400 * s), int(250 * s))), 100);
    // The scale is 3.125, so the frame ends at 1250 x 781 dots. The empty areas to the right and
    // below start 5 report pixels further out, which leaves room for smoothed edges.
    EXPECT_EQ(dunkel(QRect(int(405 * s), 0, int(300 * s), int(600 * s))), 0);
    EXPECT_EQ(dunkel(QRect(0, int(255 * s), int(400 * s), int(300 * s))), 0);
}

// A chart a row band fills anew for every page prints with its legend on every page, not only
// on the first, where the chart was laid out for the first time.
TEST(Report, ChartFilledAnewOnEveryPagePrintsItsLegendOnEach) {
    report::Report r;
    // Two bands of 900 do not fit on one page, so each row gets its own and the row number equals
    // the page number.
    auto& band = r.zeilenband(900, 3);
    auto& grafik = band.grafik(QRectF(0, 0, 600, 400));
    band.vorDemDruck = [&](Band&, const DruckKontext& k) {
        QChart& chart = grafik.chart();
        // Removes and deletes the previous page's series; otherwise page 3 would show the legends
        // of all three rows.
        chart.removeAllSeries();
        auto* reihe = new QBarSeries;
        auto* satz = new QBarSet(QStringLiteral("Reihe %1").arg(k.zeile));
        *satz << k.zeile << 2 * k.zeile;
        reihe->append(satz);
        chart.addSeries(reihe);
        chart.legend()->setVisible(true);
    };
    const auto dok = r.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 3);
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(druckvergleich::TexteDerSeite(dok, s).contains(QStringLiteral("Reihe %1").arg(s)))
            << "page " << s << ": " << druckvergleich::TexteDerSeite(dok, s).join(u'|').toStdString();
}

TEST(Report, PrintPagesFollowRangeAndCopies) {
    struct Fall {
        report::DruckAuftrag auftrag;
        std::vector<int> seiten;
    };
    // The order holds copies, first page and last page. Zero for both pages means the whole
    // document, and zero for the last means up to the end. Copies come as whole sets (2, 3, 2, 3),
    // a last page of 9 is cut to 3, a first page beyond the end gives nothing, and zero copies
    // count as one.
    const Fall faelle[] = {
        {{1, 0, 0}, {1, 2, 3}}, {{2, 2, 3}, {2, 3, 2, 3}}, {{1, 2, 0}, {2, 3}},
        {{1, 1, 9}, {1, 2, 3}}, {{1, 4, 5}, {}},           {{0, 3, 3}, {3}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(report::druckSeiten(3, f.auftrag), f.seiten);
}

TEST(Report, PrinterWithCopiesAndPageRangePrintsThosePages) {
    erwarteEchteSchrift();
    QTemporaryDir dir;
    ListenReport l(130);
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const QString pfad = dir.filePath(QStringLiteral("druck.pdf"));
    drucker.setOutputFileName(pfad);
    // Two copies of pages 2 and 3 are written out as four pages in the file.
    ASSERT_TRUE(l.r.drucke(drucker, {2, 2, 3}));
    EXPECT_EQ(pdfSeiten(pfad), 4);
}

TEST(Report, PrinterThatCannotStartGivesAnErrorBox) {
    QTemporaryDir dir;
    ListenReport l(3);
    QPrinter drucker;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(dir.filePath(QStringLiteral("fehlt/druck.pdf")));
    // Has to exist before drucke() so that it receives the message.
    MeldungsRecorder rec;
    EXPECT_FALSE(l.r.drucke(drucker, {}));
    ASSERT_EQ(rec.anzahl(), 1u);
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Fehler);
}

TEST(Report, PreviewShowsThePagesChosenAndPrintsThemWithTheCopiesChosen) {
    erwarteEchteSchrift();
    QTemporaryDir dir;
    ListenReport l(130);
    // vorschau() is given no printer; it prints on this one, so the target file is set here.
    QPrinter& drucker = report::aktuellerDrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    const QString pfad = dir.filePath(QStringLiteral("vorschau.pdf"));
    drucker.setOutputFileName(pfad);
    // Stays -1 if the helper never meets the preview, which then fails the page check.
    int seiten = -1;
    // Set up before vorschau(), because that call returns only after the preview has closed; the
    // checks and the click run while it is open.
    ModalHelfer<Druckvorschau> helfer([&](Druckvorschau* v) {
        seiten = v->findChild<QPrintPreviewWidget*>()->pageCount();
        // Nothing printed while the preview is open.
        EXPECT_FALSE(QFile::exists(pfad));
        v->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
    });
    // Two copies of pages 2 and 3, as the output dialog chose them.
    EXPECT_TRUE(l.r.vorschau(nullptr, {2, 2, 3}));
    // The printer is held outside this test, so it must not keep a path into a directory that is
    // about to be deleted.
    drucker.setOutputFileName(QString());
    EXPECT_EQ(helfer.treffer(), 1);
    // The preview shows each chosen page once; the copies appear only in the printed file.
    EXPECT_EQ(seiten, 2);
    EXPECT_EQ(pdfSeiten(pfad), 4);
}

}  // namespace
