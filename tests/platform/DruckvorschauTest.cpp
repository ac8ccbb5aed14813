// The print preview: it shows the pages that print, each once, pages through them, prints them
// from its "Drucken" and closes without printing from "Schließen" or Escape.

#include "platform/Druckvorschau.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>

#include "platform/Report.h"
#include "support/Druckfang.h"
#include "support/ModalHelfer.h"

namespace {

// A list of `zeilen` rows, 45 to a page.
report::ReportDokument liste(int zeilen) {
    // The 45 rows to a page and the page counts the cases expect depend on the heights of header,
    // rows and footer here, so a changed height changes both.
    report::Report r;
    r.seitenkopf(100).label(0, 0, QStringLiteral("Bundesliga Saison 2003/04"));
    auto& zeile = r.zeilenband(20, zeilen);
    auto& name = zeile.label(10, 2);
    // The name is held by reference, so the callback rewrites the label the band owns; a copy
    // would leave the printed text as it was.
    zeile.vorDemDruck = [&name](report::Band&, const report::DruckKontext& k) {
        name.text = QStringLiteral("Zeile %1").arg(k.zeile);
    };
    r.seitenfuss(30).seitenzahl(600, 8);
    return r.erstelle();
}

// Finds the button by its object name, so a changed caption breaks only the caption check. EXPECT
// rather than ASSERT, since a fatal assertion cannot stand in a function that returns a value.
QPushButton* knopf(const QWidget& w, const char* name) {
    QPushButton* k = w.findChild<QPushButton*>(QLatin1String(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

QString seitenText(const QWidget& w) { return w.findChild<QLabel*>(QStringLiteral("SeitenLabel"))->text(); }

TEST(Druckvorschau, ShowsThePagesThatPrintAndPagesThroughThemWithGermanCaptions) {
    struct Fall {
        report::DruckAuftrag auftrag;
        int seiten;
    };
    // 130 rows fill three pages; the output dialog chose all of them, two of them or the last.
    const Fall faelle[] = {{{1, 0, 0}, 3}, {{2, 2, 3}, 2}, {{1, 3, 0}, 1}};
    // 130 rows make 45 + 45 + 40, so three pages. The expected counts follow from that: pages 2 to
    // 3 are two, and from page 3 with the end left at 0 only the last remains.
    const report::ReportDokument dokument = liste(130);
    ASSERT_EQ(dokument.seitenAnzahl(), 3);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "pages " << f.auftrag.vonSeite << " to " << f.auftrag.bisSeite);
        Druckvorschau v(dokument, f.auftrag);
        v.show();
        QApplication::processEvents();
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Druckvorschau"));
        QStringList texte;
        // Sorting makes the comparison independent of the order in which the buttons were created,
        // so the expected list has to stay in sorted order too, with "&" before the letters.
        for (const QPushButton* k : v.findChildren<QPushButton*>()) texte << k->text();
        texte.sort();
        EXPECT_EQ(texte, (QStringList{"&Drucken", "&Erste Seite", "&Hilfe", "&Letzte Seite", "&Nächste Seite",
                                      "&Schließen", "&Vorige Seite", "Ganze Sei&te", "Seiten&breite", "Ver&größern",
                                      "Ver&kleinern"}));
        EXPECT_EQ(v.findChild<QPrintPreviewWidget*>()->pageCount(), f.seiten);
        // The label counts within the pages chosen: for pages 2 to 3 it starts at "Seite 1 von 2",
        // although the document has three.
        EXPECT_EQ(seitenText(v), QStringLiteral("Seite 1 von %1").arg(f.seiten));
        EXPECT_FALSE(knopf(v, "ErsteSeiteButton")->isEnabled());
        EXPECT_FALSE(knopf(v, "VorigeSeiteButton")->isEnabled());
        EXPECT_EQ(knopf(v, "NaechsteSeiteButton")->isEnabled(), f.seiten > 1);
        EXPECT_EQ(knopf(v, "LetzteSeiteButton")->isEnabled(), f.seiten > 1);
        if (f.seiten == 1) continue;

        knopf(v, "LetzteSeiteButton")->click();
        EXPECT_EQ(seitenText(v), QStringLiteral("Seite %1 von %1").arg(f.seiten));
        EXPECT_FALSE(knopf(v, "NaechsteSeiteButton")->isEnabled());
        EXPECT_TRUE(knopf(v, "VorigeSeiteButton")->isEnabled());
        knopf(v, "VorigeSeiteButton")->click();
        EXPECT_EQ(seitenText(v), QStringLiteral("Seite %1 von %2").arg(f.seiten - 1).arg(f.seiten));
        // With three pages this goes from page 2 to 1 and on to 2. With two pages the preview
        // already stands on page 1, and the step on still ends at page 2.
        knopf(v, "ErsteSeiteButton")->click();
        knopf(v, "NaechsteSeiteButton")->click();
        EXPECT_EQ(seitenText(v), QStringLiteral("Seite 2 von %1").arg(f.seiten));
    }
}

TEST(Druckvorschau, PrintsFromItsButtonAndClosesWithoutPrintingFromSchliessenOrEscape) {
    struct Fall {
        const char* weg;
        std::function<void(Druckvorschau*)> verlasse;
        bool druckt;
    };
    const Fall faelle[] = {
        {"Drucken", [](Druckvorschau* v) { knopf(*v, "DruckenButton")->click(); }, true},
        {"Schließen", [](Druckvorschau* v) { knopf(*v, "SchliessenButton")->click(); }, false},
        {"Escape", [](Druckvorschau* v) { QTest::keyClick(v, Qt::Key_Escape); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weg);
        // A new catcher for each case, so that the count below starts from nothing.
        const Druckfang fang;
        report::Report r;
        r.band(20).label(0, 0, QStringLiteral("Kreuztabelle"));
        // Set up before the preview opens, because the call to vorschau returns only once the
        // preview is left. The first check shows that opening it has printed nothing yet.
        ModalHelfer<Druckvorschau> helfer([&](Druckvorschau* v) {
            EXPECT_TRUE(fang.gedruckt.empty());
            f.verlasse(v);
        });
        EXPECT_EQ(r.vorschau(nullptr, {}), f.druckt);
        // Without this check the two closing cases would also pass if no preview had opened: false
        // and no print are what they expect.
        EXPECT_EQ(helfer.treffer(), 1);
        EXPECT_EQ(fang.gedruckt.size(), f.druckt ? 1u : 0u);
    }
}

}  // namespace
