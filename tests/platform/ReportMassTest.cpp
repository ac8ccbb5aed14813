#include <gtest/gtest.h>

#include "platform/Report.h"
#include "platform/ReportMass.h"
#include "support/DruckBild.h"

namespace {

// A head in a column, in both units of the reports: it keeps within the column as the page draws
// it, in the font it was given where that fits and in a smaller one where it does not.
struct KopfFall {
    report::Einheit einheit;
    double breite;
    const char* text;
    bool kleiner;
};

class ReportMass : public ::testing::TestWithParam<KopfFall> {};

TEST_P(ReportMass, AColumnHeadKeepsWithinItsColumnAsDrawn) {
    const KopfFall& f = GetParam();
    report::Report bericht(QPageLayout::Portrait, f.einheit);
    report::Band& kopf = bericht.seitenkopf(100);
    const QFont fett = report::schrift(10, true);
    report::Label& l = report::spaltenkopf(kopf, f.einheit, 100, 100 + f.breite, 10,
                                           QString::fromUtf8(f.text), Qt::AlignRight, fett);
    EXPECT_EQ(l.schrift.pointSizeF() < fett.pointSizeF(), f.kleiner);
    EXPECT_TRUE(l.schrift.bold());

    const report::ReportDokument dok = bericht.erstelle();
    const std::vector<druckbild::GezeichneterText> texte = druckbild::TexteDerSeite(dok, 1);
    ASSERT_EQ(texte.size(), 1u);
    // The measure is the drawn width, and the drawn text stays within the column.
    EXPECT_NEAR(texte[0].box.width(), report::textBreite(l.text, l.schrift, f.einheit), f.breite / 50);
    EXPECT_EQ(druckbild::FehlerDerSeite(dok, 1), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Koepfe, ReportMass,
    ::testing::Values(KopfFall{report::Einheit::Pixel96, 120, "Spiele", false},
                      KopfFall{report::Einheit::Pixel96, 80, "Im Verein seit", true},
                      KopfFall{report::Einheit::ZehntelMm, 400, "Verwandelte", false},
                      KopfFall{report::Einheit::ZehntelMm, 340, "Verwandelte Elfmeter", true}));

}  // namespace
