#pragma once
// A club of the open league that took a new crest with a given season: its record in Mannschaften
// and in the club file names "NEU<number>" as its crest and "ALT<number>" as the one before, and
// both pictures lie in WappenPfad, each of one colour of its own inside a white frame (the colour
// of the top left pixel is the one drawn transparent), so that a test tells by the middle of the
// picture shown, scaled or not, which crest a window chose.

#include <QDir>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string_view>
#include <utility>

#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/TMannschaft.h"
#include "core/VereinsLookups.h"

namespace wappenwechsel {

enum class Wappen { Keins, Alt, Neu };

inline void PrintTo(Wappen w, std::ostream* aus) {
    *aus << (w == Wappen::Alt ? "the old crest" : w == Wappen::Neu ? "the new crest" : "no crest");
}

// Which of the two crests the picture is.
inline Wappen Welches(const QPixmap& bild) {
    if (bild.isNull()) return Wappen::Keins;
    const QColor mitte = bild.toImage().pixelColor(bild.width() / 2, bild.height() / 2);
    if (mitte.alpha() != 255) return Wappen::Keins;
    if (mitte.rgb() == QColor(Qt::blue).rgb()) return Wappen::Alt;
    if (mitte.rgb() == QColor(Qt::red).rgb()) return Wappen::Neu;
    return Wappen::Keins;
}

inline void Gib(std::uint16_t verein, std::string_view abSaison) {
    const int index = VereinsIndex(verein);
    ASSERT_GT(index, 0) << "no club " << verein;
    TMannschaft& m = Mannschaften[index];
    const QString neu = QStringLiteral("NEU%1").arg(verein);
    const QString alt = QStringLiteral("ALT%1").arg(verein);
    m.Wappen.setQ(neu);
    m.AltesWappen.setQ(alt);
    m.WappenAbSaison = abSaison;
    ASSERT_TRUE(SpeichereMannschaften());
    ASSERT_TRUE(QDir().mkpath(WappenPfad));
    for (const auto& [name, farbe] : {std::pair{alt, Qt::blue}, std::pair{neu, Qt::red}}) {
        QImage bild(30, 20, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter(&bild).fillRect(3, 3, 24, 14, farbe);
        ASSERT_TRUE(bild.save(WappenPfad + name + QStringLiteral(".BMP"), "BMP"));
    }
}

}  // namespace wappenwechsel
