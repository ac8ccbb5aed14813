/*
 * Checks two helpers that fit widgets to their content: SpaltenNachInhalt, which widens grid
 * columns to their longest text, and UmbrechenNach, which breaks radio button texts into lines.
 * Expected widths come from the widgets' own fonts through schriftmass::zeichen and QFontMetrics,
 * so the checks hold with whatever font the system picks. Each helper runs after the widget has
 * been filled, since it works from the texts it finds there.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/FensterGroesse.h"
#include "platform/Inhaltsbreite.h"
#include "platform/MyStringGrid.h"
#include "platform/RadioGruppe.h"
#include "platform/Schriftmass.h"

namespace {

TEST(Inhaltsbreite, ColumnsWidenToTheirLongestNameWithinThreeQuartersOfTheLargestWindow) {
    struct Fall {
        const char* text;
        bool breiter;  // the column grows
        bool ganz;     // and shows the text whole
    };
    const Fall faelle[] = {
        {"Lange-Schmidt, Marco (geb. Schmidt)", true, true},
        {"Kurz", false, true},
        {"Ein Name, der länger ist als drei Viertel des größten Fensters, das das Programm für seine Fenster "
         "vorsieht, und noch ein gutes Stück länger, damit er es auch in großen Schriften bleibt, ganz gleich, "
         "welche Schrift das System wählt",
         true, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TMyStringGrid g;
        g.SetFixedRows(1);
        g.SetColCount(2);
        g.SetRowCount(3);
        g.FuelleZeile(0, {QStringLiteral("Nr."), QStringLiteral("Name")});
        // The second column starts 10 characters wide. "Kurz" and the ten characters of "Meier,
        // Jan" fit into that, so in the "Kurz" case the column must not grow.
        g.RichteEin({{3, 10}, 0});
        g.FuelleZeile(1, {QStringLiteral("1"), QString::fromUtf8(f.text)});
        g.FuelleZeile(2, {QStringLiteral("2"), QStringLiteral("Meier, Jan")});
        // Read after the cells are filled, so the later comparison shows what SpaltenNachInhalt
        // alone did to the width.
        const int vorher = g.ColWidths(1);
        SpaltenNachInhalt(g);
        EXPECT_EQ(g.ColWidths(0), schriftmass::zeichen(&g, 3) + 4) << "a column wide enough stays as it is";
        EXPECT_EQ(g.ColWidths(1) > vorher, f.breiter);
        EXPECT_LE(g.ColWidths(1), GroesstesFenster.width() * 3 / 4);
        EXPECT_EQ(g.TextPasst(1, 1), f.ganz);
        EXPECT_TRUE(g.TextPasst(1, 2));
        EXPECT_EQ(g.sizeHint().width(), g.ColWidths(0) + g.ColWidths(1) + 2 * g.frameWidth());
    }
}

TEST(Inhaltsbreite, RadioTextsWrapAtBlanksWithinTheWidth) {
    RadioGruppe g;
    const QString lang = QStringLiteral("Zuschauerstatistik nur für die Demo-Oberliga anzeigen.");
    const QString kurz = QStringLiteral("Alle Ligen");
    g.fuegeHinzu(lang, QStringLiteral("LangRadio"));
    g.fuegeHinzu(kurz, QStringLiteral("KurzRadio"));
    UmbrechenNach(g, 20);
    const QFontMetrics mass(g.knopf(0)->font());
    const QStringList zeilen = g.knopf(0)->text().split(u'\n');
    EXPECT_GT(zeilen.size(), 1);
    for (const QString& z : zeilen) EXPECT_LE(mass.horizontalAdvance(z), schriftmass::zeichen(&g, 20)) << z.toStdString();
    // Joining the lines with blanks must restore the text, which proves that a break takes the
    // place of exactly one blank and splits no word.
    EXPECT_EQ(zeilen.join(u' '), lang);
    EXPECT_EQ(g.knopf(1)->text(), kurz);
    UmbrechenNach(g, 20);
    EXPECT_EQ(g.knopf(0)->text().split(u'\n'), zeilen) << "wrapping again keeps the lines";
}

}  // namespace
