// The program's fonts: the windows take DejaVu Sans whatever font the desktop gave (also the
// fonts a desktop theme gives some kinds of widget), at the desktop's size; the printouts' fonts
// are DejaVu Sans and, for the narrow heads, DejaVu Sans Condensed.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QMenu>

#include "platform/ReportElemente.h"
#include "platform/Schriften.h"

namespace {

// The desktop's font, set while it lives, with another one for menus as some desktop themes set.
class DesktopSchrift {
public:
    explicit DesktopSchrift(const QFont& schrift) : vorher_(QApplication::font()) {
        QApplication::setFont(schrift);
        QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 7), "QMenu");
    }
    ~DesktopSchrift() { QApplication::setFont(vorher_); }

private:
    QFont vorher_;
};

QFont inPixeln(const QString& familie, int pixel) {
    QFont f(familie);
    f.setPixelSize(pixel);
    return f;
}

}  // namespace

TEST(Schriften, WindowsTakeTheProgramsFamilyAtTheDesktopsSize) {
    struct Fall {
        QFont desktop;
        double punkte;  // -1 where the desktop gives pixels
        int pixel;      // -1 where the desktop gives points
    };
    const Fall faelle[] = {
        {QFont(QStringLiteral("Arial"), 11), 11, -1},
        {QFont(QStringLiteral("DejaVu Serif"), 9), 9, -1},
        {inPixeln(QStringLiteral("Nimbus Sans"), 15), -1, 15},
    };
    for (const Fall& f : faelle) {
        const DesktopSchrift desktop(f.desktop);
        schriften::SetzeProgrammschrift();
        for (const QFont& schrift : {QApplication::font(), QMenu().font()}) {
            EXPECT_EQ(schrift.family(), QStringLiteral("DejaVu Sans")) << f.desktop.toString().toStdString();
            EXPECT_EQ(QFontInfo(schrift).family(), QStringLiteral("DejaVu Sans"));
            EXPECT_EQ(schrift.pointSizeF(), f.punkte);
            EXPECT_EQ(schrift.pixelSize(), f.pixel);
            EXPECT_FALSE(schrift.bold());
        }
    }
}

TEST(Schriften, PrintoutsTakeTheProgramsFamilyAndItsCondensedFaceForNarrowHeads) {
    struct Fall {
        QFont schrift;
        const char* familie;
        double punkte;
        bool fett;
    };
    const Fall faelle[] = {
        {report::schrift(10), "DejaVu Sans", 10, false},
        {report::schrift(14, true), "DejaVu Sans", 14, true},
        {report::schriftPixel(16, true), "DejaVu Sans", 12, true},
        {report::schmaleSchrift(14, true), "DejaVu Sans Condensed", 14, true},
        {report::schmaleSchriftPixel(21, true), "DejaVu Sans Condensed", 15.75, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(f.schrift.family(), QString::fromLatin1(f.familie));
        EXPECT_EQ(QFontInfo(f.schrift).family(), QString::fromLatin1(f.familie)) << "the font is installed and taken";
        EXPECT_DOUBLE_EQ(f.schrift.pointSizeF(), f.punkte);
        EXPECT_EQ(f.schrift.bold(), f.fett);
    }
}
