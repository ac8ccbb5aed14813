#include <gtest/gtest.h>

#include <QDialog>
#include <QFontMetrics>
#include <QLabel>

#include "platform/FensterGroesse.h"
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

// The room a title needs grows with the title and with the font, beyond the title in bold (the
// window manager's own font may be larger), but never beyond the largest window: a window manager
// shortens a title longer than that.
TEST(Schriftmass, TheTitleWidthGrowsWithTitleAndFontUpToTheLargestWindow) {
    QDialog dialog;
    QFont schrift(QStringLiteral("DejaVu Sans"));
    int vorher = 0;
    for (const double punkte : {9.0, 12.0}) {
        SCOPED_TRACE(punkte);
        schrift.setPointSizeF(punkte);
        dialog.setFont(schrift);
        dialog.setWindowTitle(QStringLiteral("Kreuztabelle ausgeben"));
        const int kurz = schriftmass::titelBreite(&dialog);
        QFont fett = schrift;
        fett.setBold(true);
        EXPECT_GT(kurz, QFontMetrics(fett).horizontalAdvance(dialog.windowTitle()) * 1.1);
        EXPECT_GT(kurz, vorher);
        vorher = kurz;
        dialog.setWindowTitle(QStringLiteral("Drucken der Platzverweise eines Schiedsrichter"));
        EXPECT_GT(schriftmass::titelBreite(&dialog), kurz);
        dialog.setWindowTitle(QString(300, u'W'));
        EXPECT_EQ(schriftmass::titelBreite(&dialog), GroessterInhalt(&dialog).width());
    }
}

}  // namespace
