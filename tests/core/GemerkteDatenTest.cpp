#include <gtest/gtest.h>

#include <array>

#include "core/DatumRoutinen.h"
#include "core/GemerkteDaten.h"
#include "support/MeldungsRecorder.h"

namespace {

// Each text, met several times and mixed with the others, gives what the conversion gives.
TEST(GemerkteDaten, GiveTheConversionsResultForEveryTextEachTime) {
    const std::array<QString, 5> werte = {QStringLiteral("01.07.1998"), QStringLiteral("15.03.2001"),
                                          QStringLiteral("01.07.1998 15:30"), QStringLiteral("0107"), QString()};
    GemerkteDaten daten(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"));
    MeldungsRecorder rec;
    for (int runde = 0; runde < 3; ++runde) {
        for (const QString& wert : werte) {
            const QString erwartet = DatumUmwandeln(QStringLiteral("JJJJMMTT"), QStringLiteral("TT.MM.JJJJ"), wert);
            EXPECT_EQ(daten.umgewandelt(wert), erwartet) << wert.toStdString() << " in round " << runde;
        }
    }
    EXPECT_EQ(rec.anzahl(), 0u);
}

// A text without a date is converted, and reported, each time it comes; a valid one beside it
// is not reported.
TEST(GemerkteDaten, ReportATextWithoutADateEachTime) {
    GemerkteDaten daten(QStringLiteral("JJJJMMTT"), QStringLiteral("TTMMJJJJ"));
    MeldungsRecorder rec;
    for (int runde = 0; runde < 3; ++runde) {
        EXPECT_EQ(daten.umgewandelt(QStringLiteral("        ")), QStringLiteral("        "));
        EXPECT_EQ(daten.umgewandelt(QStringLiteral("01071998")), QStringLiteral("19980701"));
    }
    ASSERT_EQ(rec.anzahl(), 3u);
    for (const QString& text : rec.texte()) {
        EXPECT_EQ(text, QStringLiteral("Unbekannte Datumsmaske JJJJMMTT für Eingabewert         "));
    }
}

}  // namespace
