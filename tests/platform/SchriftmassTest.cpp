#include <gtest/gtest.h>

#include <QLabel>

#include "platform/Schriftmass.h"

namespace {

TEST(Schriftmass, ALargeBoldTitleGrowsFromTheWidgetsOwnFont) {
    struct Fall {
        double punkte;
        bool fett;
        double faktor;
    };
    for (const Fall& f : {Fall{10, false, 1.4}, Fall{9, true, 1.3}, Fall{12.5, false, 1.3}}) {
        QLabel titel;
        QFont schrift(QStringLiteral("DejaVu Serif"));
        schrift.setPointSizeF(f.punkte);
        schrift.setBold(f.fett);
        schrift.setItalic(true);
        titel.setFont(schrift);
        const QFont gross = schriftmass::grossFett(&titel, f.faktor);
        EXPECT_TRUE(gross.bold());
        EXPECT_TRUE(gross.italic()) << "the rest of the font stays";
        EXPECT_EQ(gross.family(), titel.font().family());
        EXPECT_DOUBLE_EQ(gross.pointSizeF(), f.punkte * f.faktor);
        EXPECT_EQ(titel.font().pointSizeF(), f.punkte) << "the widget keeps its font";
    }
}

}  // namespace
