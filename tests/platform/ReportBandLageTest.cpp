// Where a band's elements print once its texts' lines are measured: measured here by a plain
// rule (a line is twice its font's points high, a letter 5 wide), so each case shows what a font
// with higher lines does to the design.

#include <gtest/gtest.h>

#include <QFont>

#include "platform/ReportBand.h"
#include "platform/ReportBandLage.h"

namespace {

using report::Band;
using report::BandLage;
using report::Label;

constexpr double Breite = 700;

BandLage lage(const Band& band) {
    return BandLage(
        band, [](const QFont& f) { return 2 * f.pointSizeF(); },
        [](const Label& l, double breite) {
            const double zeilen = std::ceil(5 * l.text.size() / breite);
            return zeilen * 2 * l.schrift.pointSizeF();
        },
        [](const Label& l) { return 5.0 * l.text.size(); });
}

QFont punkte(double p) {
    QFont f;
    f.setPointSizeF(p);
    return f;
}

}  // namespace

TEST(ReportBandLage, TextsThatFitStayWhereTheDesignPutsThem) {
    Band band(Band::Art::Einmal, 50, Breite, punkte(10));
    const Label& titel = band.label(0, 0, QStringLiteral("Titel"));
    const Label& unter = band.label(0, 20, QStringLiteral("Untertitel"));
    const BandLage l = lage(band);
    EXPECT_EQ(l.hoehe(), 50);
    EXPECT_EQ(l.rahmen(titel), QRectF(0, 0, Breite, 50));
    EXPECT_EQ(l.rahmen(unter), QRectF(0, 20, Breite, 30));
    EXPECT_EQ(l.y(45), 45);
}

TEST(ReportBandLage, AHigherLinePushesTheTextBelowItAndEverythingUnderIt) {
    // The title's line is 30 high: the subtitle at 20 moves to 30, and with it everything at or
    // below 20 (the text beside it, a rule at 45, the text at 40); the band grows by the push.
    Band band(Band::Art::Einmal, 60, Breite, punkte(8));
    band.label(0, 0, QStringLiteral("Titel")).schrift = punkte(15);
    const Label& unter = band.label(0, 20, QStringLiteral("Untertitel"));
    const Label& daneben = band.labelRechts(400, 700, 20, QStringLiteral("rechts"));
    const Label& tiefer = band.label(0, 40, QStringLiteral("tiefer"));
    const BandLage l = lage(band);
    EXPECT_EQ(l.rahmen(unter).top(), 30);
    EXPECT_EQ(l.rahmen(daneben).top(), 30);
    EXPECT_EQ(l.rahmen(tiefer).top(), 50);
    EXPECT_EQ(l.y(10), 10) << "above the push nothing moves";
    EXPECT_EQ(l.y(45), 55);
    EXPECT_EQ(l.hoehe(), 70);
}

TEST(ReportBandLage, OnlyTextsThatShareWidthPushEachOther) {
    // The high text stands at the right; the texts below it at the left stay.
    Band band(Band::Art::Einmal, 50, Breite, punkte(8));
    band.labelRechts(400, 700, 0, QStringLiteral("rechts oben")).schrift = punkte(15);
    const Label& links = band.label(0, 20, QStringLiteral("links"));
    const Label& mitte = band.labelZentriert(0, 700, 20, QStringLiteral("Mitte"));
    const BandLage l = lage(band);
    EXPECT_EQ(l.rahmen(links).top(), 20);
    EXPECT_EQ(l.rahmen(mitte).top(), 20);
    EXPECT_EQ(l.hoehe(), 50);
}

TEST(ReportBandLage, AWrappedTextGetsAFrameForAllItsLines) {
    // 30 letters of 5 in a frame 100 wide: two lines of 16, where the design left 15.
    Band band(Band::Art::Einmal, 40, Breite, punkte(8));
    Label& kopf = band.label(QRectF(0, 5, 100, 15), QStringLiteral("Ergebnis nach Sportgerichtsurteil"),
                             Qt::AlignLeft | Qt::AlignTop);
    kopf.umbruch = true;
    const Label& darunter = band.label(0, 22, QStringLiteral("1:0"));
    const BandLage l = lage(band);
    EXPECT_EQ(l.rahmen(kopf), QRectF(0, 5, 100, 32));
    EXPECT_EQ(l.rahmen(darunter).top(), 37);
    EXPECT_EQ(l.hoehe(), 55);
}

TEST(ReportBandLage, ARowIsNeverLowerThanTheLinesOfItsTexts) {
    // A row 10 high with texts 2 and 4 from its top, lines 20 high: the row takes 22.
    Band band(Band::Art::Zeilen, 10, Breite, punkte(10));
    band.labelRechts(0, 40, 2, QStringLiteral("1."));
    band.label(60, 4, QStringLiteral("Name"));
    EXPECT_EQ(lage(band).hoehe(), 22);
}

TEST(ReportBandLage, TextsLeftOutOfThisPrintTakeNoRoom) {
    Band band(Band::Art::Zeilen, 10, Breite, punkte(10));
    Label& leer = band.label(0, 0);
    Label& versteckt = band.label(0, 0, QStringLiteral("versteckt"));
    versteckt.sichtbar = false;
    band.label(0, 12, QStringLiteral("unter dem Band"));
    EXPECT_EQ(lage(band).hoehe(), 10);
    leer.text = QStringLiteral("da");
    EXPECT_EQ(lage(band).hoehe(), 20);
}
