// The pitch layout of the match windows on rows of long names: every caption stands whole inside
// the playing area, clear of the others and of the lines of the penalty boxes, in either half.

#include <gtest/gtest.h>

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "matchdetails/Feldordnung.h"
#include "support/Spielfeldbild.h"

namespace {

// Captions measured as a plain label would: a fixed width per character and a fixed line height.
const Feldmass kMass{QFont(QStringLiteral("DejaVu Sans"), 9), [](const QFont& schrift, const QString& zeilen) {
                         // Width comes from the longest line of the caption, height from the
                         // number of lines, so a break makes a caption narrower and taller.
                         int breite = 0;
                         const QStringList teile = zeilen.split(u'\n');
                         for (const QString& z : teile) breite = std::max(breite, static_cast<int>(z.size()));
                         // The character width follows the point size and is cut to a whole
                         // number: 9 points give 9 * 0.7 = 6.3, so 6. A 17-character line then
                         // measures 17 * 6 + 6 = 108 wide and 12 high, whatever fonts the machine
                         // has.
                         const int zeichen = static_cast<int>(schrift.pointSizeF() * 0.7);
                         return QSize(breite * zeichen + 6, static_cast<int>(teile.size()) * zeichen * 2);
                     }};

struct Fall {
    const char* was;
    QRect bild;
    std::map<int, QString> texte;
};

const QString kLang = QStringLiteral("K. Schäfer-Wolf");

// The number in front of the name is the tag without its hundreds, so tags 1 and 101 both read "1
// ..." and 142 reads "42 ...".
std::map<int, QString> namen(std::initializer_list<int> tags, const QString& name) {
    std::map<int, QString> texte;
    for (const int t : tags) texte[t] = QString::number(t % 100) + u' ' + name;
    return texte;
}

class FeldordnungLinien : public ::testing::TestWithParam<Fall> {};

TEST_P(FeldordnungLinien, NamenGanzImFeldUndNebenDenLinien) {
    const Fall& f = GetParam();
    const std::map<int, Feldplatz> plaetze = OrdneFeld(f.bild, f.texte, kMass);
    // A caption left out by the layout would escape the loop below, so the count is settled first.
    ASSERT_EQ(plaetze.size(), f.texte.size());
    const QRect flaeche = spielfeldbild::Spielflaeche(f.bild);
    const std::vector<QRectF> linien = spielfeldbild::Strafraumlinien(f.bild);
    for (auto p = plaetze.begin(); p != plaetze.end(); ++p) {
        const std::string was = std::to_string(p->first) + " \"" + f.texte.at(p->first).toStdString() + "\"";
        EXPECT_TRUE(p->second.ganz) << was;
        // Measuring again with the font and line breaks the layout chose checks `ganz` against the
        // real space of the rectangle.
        EXPECT_GE(p->second.rect.width(), kMass.groesse(p->second.schrift, p->second.zeilen).width()) << was;
        EXPECT_TRUE(flaeche.contains(p->second.rect)) << was << " leaves the pitch";
        for (const QRectF& l : linien)
            EXPECT_FALSE(l.intersects(QRectF(p->second.rect)))
                << was << " runs into the line at " << l.x() << "," << l.y() << " " << l.width() << "x" << l.height();
        // Stopping at p compares each pair once and never a caption with itself.
        for (auto q = plaetze.begin(); q != p; ++q)
            EXPECT_FALSE(p->second.rect.intersects(q->second.rect)) << was << " covers " << q->first;
    }
}

// The last function turns `was` into the test name, so it must be unique and hold only letters and
// digits. VolleHaelfte starts at (10, 20) to show that the layout follows the picture's origin.
INSTANTIATE_TEST_SUITE_P(
    Reihen, FeldordnungLinien,
    ::testing::Values(
        Fall{"TorwartLang", QRect(0, 0, 420, 560), namen({1, 101}, QStringLiteral("Maximilian Oberhuber-Schmidt"))},
        Fall{"DreierreiheImStrafraum", QRect(0, 0, 420, 560), namen({2, 3, 4, 102, 103, 104}, kLang)},
        Fall{"ZweierreiheVorDemTor", QRect(0, 0, 420, 560), namen({42, 43, 142, 143}, kLang)},
        Fall{"FuenferreiheAmStrafraum", QRect(0, 0, 420, 560), namen({5, 6, 7, 8, 9, 105, 106, 107, 108, 109}, kLang)},
        Fall{"VolleHaelfte", QRect(10, 20, 520, 700),
             namen({1, 2, 3, 4, 42, 43, 5, 6, 7, 8, 9, 101, 102, 103, 104, 142, 143, 105, 106, 107, 108, 109}, kLang)}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.was); });

}  // namespace
