// The chart window frame: its object names, the two kinds of title, the legend row, the place of
// a row of the window's own, the button row (own buttons, "&Drucken", "&Zurück", none of them the
// default) and the landscape printout after the print dialog.

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Druckvorschau.h"
#include "platform/GrafikAnsicht.h"
#include "platform/Grafikrahmen.h"
#include "platform/Knopfleiste.h"
#include "platform/Report.h"
#include "platform/Schriftmass.h"
#include "shell/AusgabeDialogAttrappe.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

// A dialog that is nothing but the frame.
struct Fenster {
    // Must stay declared before rahmen: members are initialised in this order, and the frame takes
    // the dialog as its parent.
    QDialog dialog;
    // Not deleted here, because the dialog owns the frame as its child and destroys it.
    Grafikrahmen* rahmen;

    explicit Fenster(const Grafikrahmen::Art& art = {}) : rahmen(new Grafikrahmen(&dialog, art)) {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(rahmen, 1);
    }
    template <class T = QWidget>
    T* finde(const QString& name) const {
        // Searches the whole tree below the dialog, not only its direct children, and gives null
        // when name or type does not match.
        return dialog.findChild<T*>(name);
    }
};

// One plain colour, so that reading a single pixel later tells which picture a label holds.
QPixmap farbfleck(Qt::GlobalColor farbe) {
    QPixmap bild(12, 8);
    bild.fill(farbe);
    return bild;
}

TEST(Grafikrahmen, ObjectNamesAreTheDefaultsOrTheWindowsOwn) {
    struct Fall {
        Grafikrahmen::Art art;
        const char* box;
        const char* titel;
        const char* legende;
        const char* bild;
        const char* text;
    };
    // The first case leaves the Art empty and expects the default names; the second replaces all
    // five names at once.
    const Fall faelle[] = {
        {{}, "GroupBox1", "LabelGrafikTitel", "LegendePanel", "LegendeImage", "LegendeText"},
        {{.boxName = QStringLiteral("ChartBox"),
          .titelName = QStringLiteral("TitelLabel"),
          .legendenName = QStringLiteral("LegendenPanel"),
          .legendenBildName = QStringLiteral("LegendenBild"),
          .legendenTextName = QStringLiteral("LegendenText")},
         "ChartBox", "TitelLabel", "LegendenPanel", "LegendenBild", "LegendenText"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.box);
        Fenster w(f.art);
        // Picture and text labels exist only per entry and carry its number after the base name,
        // so one entry must be added before "LegendeImage1" can be found.
        const Grafikrahmen::Legendeneintrag eintrag = w.rahmen->legendeHinzufuegen();
        auto* box = w.finde<QGroupBox>(QString::fromLatin1(f.box));
        ASSERT_NE(box, nullptr);
        // The name and the accessor must lead to the same widget, not merely to one of the same
        // kind.
        EXPECT_EQ(box, w.rahmen->box());
        EXPECT_EQ(w.finde<QLabel>(QString::fromLatin1(f.titel)), w.rahmen->titel());
        EXPECT_EQ(w.finde(QString::fromLatin1(f.legende)), w.rahmen->legende());
        EXPECT_EQ(w.finde<QLabel>(QString::fromLatin1(f.bild) + u'1'), eintrag.bild);
        EXPECT_EQ(w.finde<QLabel>(QString::fromLatin1(f.text) + u'1'), eintrag.text);
        auto* grafik = w.finde<GrafikAnsicht>(QStringLiteral("Chart1"));
        ASSERT_NE(grafik, nullptr);
        EXPECT_EQ(grafik, w.rahmen->grafik());
        EXPECT_TRUE(box->isAncestorOf(grafik));
        EXPECT_TRUE(box->isAncestorOf(w.rahmen->titel()));
        EXPECT_TRUE(box->isAncestorOf(w.rahmen->legende()));
        EXPECT_EQ(w.finde<QPushButton>(QStringLiteral("DruckenButton"))->text(), QStringLiteral("&Drucken"));
        EXPECT_EQ(w.finde<QPushButton>(QStringLiteral("ZurueckButton"))->text(), QStringLiteral("&Zurück"));
        EXPECT_EQ(w.rahmen->knopf(QStringLiteral("DruckenButton")), w.finde<QPushButton>(QStringLiteral("DruckenButton")));
        EXPECT_EQ(w.rahmen->knopf(QStringLiteral("GibtEsNicht")), nullptr);
    }
}

TEST(Grafikrahmen, TheTitleIsBoldAndWhereAskedLargerAndBlue) {
    for (const bool gross : {false, true}) {
        SCOPED_TRACE(gross);
        Fenster w({.grosserTitel = gross});
        w.rahmen->setzeTitel(QStringLiteral("Saisonverlauf"));
        const QLabel* titel = w.rahmen->titel();
        EXPECT_EQ(titel->text(), QStringLiteral("Saisonverlauf"));
        EXPECT_EQ(titel->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(titel->font().bold());
        const double normal = w.dialog.font().pointSizeF();
        // The large title is measured against the dialog's own font, so the test holds for
        // whatever font the platform sets: 10 points would become 13.
        EXPECT_DOUBLE_EQ(titel->font().pointSizeF(), gross ? normal * 1.3 : normal);
        const QColor schrift = titel->palette().color(QPalette::WindowText);
        if (gross) {
            EXPECT_EQ(schrift, QColor(Qt::blue));
        } else {
            EXPECT_EQ(schrift, w.dialog.palette().color(QPalette::WindowText));
        }
    }
}

TEST(Grafikrahmen, OwnButtonsComeBeforeDruckenThenZurueckAndNoneIsTheDefault) {
    // Each extra button is a pair of its text and its object name, and the order given here is the
    // order expected from left to right.
    Fenster w({.weitereKnoepfe = {{QStringLiteral("&V. Seite"), QStringLiteral("VorigeSeiteButton")},
                                  {QStringLiteral("&N. Seite"), QStringLiteral("NaechsteSeiteButton")}}});
    QSignalSpy drucken(w.rahmen, &Grafikrahmen::drucken);
    // The positions compared below come from the layout, which places the buttons when the dialog
    // is shown.
    w.dialog.show();
    const QStringList reihe = {"VorigeSeiteButton", "NaechsteSeiteButton", "DruckenButton", "ZurueckButton"};
    std::vector<QPushButton*> knoepfe;
    for (const QString& name : reihe) {
        knoepfe.push_back(w.rahmen->knopf(name));
        ASSERT_NE(knoepfe.back(), nullptr) << name.toStdString();
        EXPECT_TRUE(w.rahmen->knoepfe()->isAncestorOf(knoepfe.back()));
    }
    EXPECT_EQ(knoepfe[0]->text(), QStringLiteral("&V. Seite"));
    EXPECT_EQ(knoepfe[1]->text(), QStringLiteral("&N. Seite"));
    for (std::size_t i = 1; i < knoepfe.size(); ++i) EXPECT_LT(knoepfe[i - 1]->x(), knoepfe[i]->x()) << i;
    for (QPushButton* k : knoepfe) {
        EXPECT_FALSE(k->isDefault()) << k->objectName().toStdString();
        // A push button inside a QDialog is autoDefault unless told otherwise, and Enter would
        // then click it. Both properties have to be off for the key presses below to do nothing.
        EXPECT_FALSE(k->autoDefault()) << k->objectName().toStdString();
    }

    // Enter, also on a button with the focus, clicks nothing.
    std::vector<std::unique_ptr<QSignalSpy>> geklickt;
    for (QPushButton* k : knoepfe) geklickt.push_back(std::make_unique<QSignalSpy>(k, &QPushButton::clicked));
    QTest::keyClick(&w.dialog, Qt::Key_Return);
    // The first Return went to the dialog itself; this one goes to "DruckenButton" while it has
    // the focus, the second way a button could be clicked by accident.
    knoepfe[2]->setFocus();
    QTest::keyClick(knoepfe[2], Qt::Key_Return);
    for (const auto& spy : geklickt) EXPECT_EQ(spy->size(), 0);
    EXPECT_EQ(drucken.size(), 0);
    EXPECT_TRUE(w.dialog.isVisible());

    // The last button ends the dialog as Rejected, so a caller of exec() sees the same result as
    // after Escape.
    QTest::mouseClick(knoepfe[3], Qt::LeftButton);
    EXPECT_FALSE(w.dialog.isVisible());
    EXPECT_EQ(w.dialog.result(), QDialog::Rejected);
}

TEST(Grafikrahmen, DruckenSendsTheSignalAndLeavesTheWindowOpen) {
    Fenster w;
    QSignalSpy drucken(w.rahmen, &Grafikrahmen::drucken);
    w.dialog.show();
    QTest::mouseClick(w.rahmen->knopf(QStringLiteral("DruckenButton")), Qt::LeftButton);
    EXPECT_EQ(drucken.size(), 1);
    EXPECT_TRUE(w.dialog.isVisible());
    // Escape closes the window without sending the print signal again, so the count stays at 1.
    QTest::keyClick(&w.dialog, Qt::Key_Escape);
    EXPECT_FALSE(w.dialog.isVisible());
    EXPECT_EQ(drucken.size(), 1);
}

TEST(Grafikrahmen, LegendEntriesStandInTheirOrderCentredWithTheirRoomAfterThem) {
    Fenster w;
    const Qt::GlobalColor farben[] = {Qt::blue, Qt::green, Qt::red};
    std::vector<Grafikrahmen::Legendeneintrag> eintraege;
    // The number is the room after the entry, measured in characters. The last entry asks for
    // none, so nothing but the closing stretch follows its text.
    eintraege.push_back(w.rahmen->legendeHinzufuegen(farbfleck(farben[0]), 3));
    eintraege.push_back(w.rahmen->legendeHinzufuegen(farbfleck(farben[1]), 3));
    eintraege.push_back(w.rahmen->legendeHinzufuegen(farbfleck(farben[2])));
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        const QString nr = QString::number(i + 1);
        EXPECT_EQ(eintraege[i].bild->objectName(), QStringLiteral("LegendeImage") + nr);
        EXPECT_EQ(eintraege[i].text->objectName(), QStringLiteral("LegendeText") + nr);
        EXPECT_EQ(eintraege[i].bild->pixmap().toImage().pixelColor(0, 0), QColor(farben[i]));
        eintraege[i].text->setText(QStringLiteral("Kurve ") + nr);
    }

    // The row: stretch, picture, text, room of three characters, ..., the last text, stretch.
    auto* zeile = qobject_cast<QHBoxLayout*>(w.rahmen->legende()->layout());
    ASSERT_NE(zeile, nullptr);
    // Two stretches, three entries of picture and text, and two gaps: 2 + 3 * 2 + 2 = 10 items.
    ASSERT_EQ(zeile->count(), 10);
    EXPECT_GT(zeile->stretch(0), 0);
    EXPECT_GT(zeile->stretch(9), 0);
    // The expected gap is computed from the label's own font, as a fixed number of pixels would
    // fail with another font or scaling.
    const int raum = schriftmass::zeichen(eintraege[0].text, 3);
    // An entry takes three places (picture, text, gap) after the opening stretch at 0, so the
    // pictures stand at 1, 4 and 7 and the gaps at 3 and 6.
    const int stellen[] = {1, 4, 7};
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        EXPECT_EQ(zeile->itemAt(stellen[i])->widget(), eintraege[i].bild) << i;
        EXPECT_EQ(zeile->itemAt(stellen[i] + 1)->widget(), eintraege[i].text) << i;
    }
    for (const int abstand : {3, 6}) {
        ASSERT_NE(zeile->itemAt(abstand)->spacerItem(), nullptr) << abstand;
        EXPECT_EQ(zeile->itemAt(abstand)->sizeHint().width(), raum);
    }

    // The dialog is not shown yet, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the legend would appear together with the dialog.
    EXPECT_FALSE(w.rahmen->legende()->isVisibleTo(&w.dialog)) << "hidden until the window shows it";
    w.rahmen->legende()->show();
    w.dialog.show();
    for (std::size_t i = 1; i < eintraege.size(); ++i) {
        // At least the room asked for, since the layout may add its own spacing to it.
        EXPECT_GE(eintraege[i].bild->x(), eintraege[i - 1].text->geometry().right() + raum) << i;
    }
    const int links = eintraege.front().bild->x();
    // right() is the last pixel column inside the label, so the row's width is reduced by 1 to
    // compare like with like. An odd remainder cannot be split evenly, hence the tolerance of one
    // pixel below.
    const int rechts = w.rahmen->legende()->width() - 1 - eintraege.back().text->geometry().right();
    EXPECT_LE(std::abs(links - rechts), 1) << "centred";
}

TEST(Grafikrahmen, TheLegendStandsAboveOrBelowTheChartAndAnOwnRowAboveIt) {
    for (const bool unten : {false, true}) {
        SCOPED_TRACE(unten);
        Fenster w({.legendeUnten = unten});
        w.rahmen->legendeHinzufuegen().text->setText(QStringLiteral("Saison 2001/02"));
        w.rahmen->setzeTitel(QStringLiteral("Titel"));
        // Created as a child of the box because y() counts from the top edge of the parent; the
        // comparison below relies on title, legend, chart and this label sharing one.
        auto* wappen = new QLabel(QStringLiteral("Wappen"), w.rahmen->box());
        auto* eigeneZeile = new QGridLayout;
        eigeneZeile->addWidget(wappen, 0, 0);
        w.rahmen->zeileUeberGrafik(eigeneZeile);
        w.rahmen->legende()->show();
        w.dialog.show();
        const int titel = w.rahmen->titel()->y();
        const int legende = w.rahmen->legende()->y();
        const int eigene = wappen->y();
        const int grafik = w.rahmen->grafik()->y();
        EXPECT_LT(titel, eigene);
        EXPECT_LT(eigene, grafik);
        // Only the legend changes its place. The window's own row stays directly above the chart
        // in both cases, and below the legend when that is on top.
        if (unten) {
            EXPECT_GT(legende, grafik);
        } else {
            EXPECT_LT(titel, legende);
            EXPECT_LT(legende, eigene);
        }
    }
}

// Counts the page objects of a PDF file ("/Type /Page", not "/Type /Pages").
int seitenImPdf(const QByteArray& pdf) {
    static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    // Latin-1 turns every byte into exactly one character, so the binary parts of the PDF cannot
    // upset the search.
    for (auto it = seite.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
    return n;
}

TEST(Grafikrahmen, DruckeQuerShowsTheBuiltReportInThePreviewAndPrintsItWithTheCopiesAndPagesChosen) {
    // The values of wahl are, in order: accepted, copies, page range chosen, first page and last
    // page.
    struct Fall {
        ausgabe::DruckWahl wahl;
        int vorschau;  // pages the preview shows; 0: no preview
        int seiten;    // pages on paper; 0: nothing printed
    };
    // The preview shows each chosen page once, while paper counts the copies too: pages 2 and 3
    // twice give 2 in the preview and 2 * 2 = 4 printed, and all three pages twice give 3 and 6.
    const Fall faelle[] = {
        {{false, 2, false, 0, 0}, 0, 0},  // cancelled
        {{true, 1, false, 0, 0}, 3, 3},   // all three pages
        {{true, 2, true, 2, 3}, 2, 4},    // pages 2 and 3, twice
        {{true, 1, true, 3, 3}, 1, 1},    // the last page
        {{true, 2, false, 2, 2}, 3, 6},   // the chosen numbers count only with the page range
    };
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // A reference to the printer the report code shares, so the format and file name set here take
    // effect in druckeQuer and outlast each case.
    QPrinter& drucker = report::aktuellerDrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    QWidget eltern;
    int fall = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(fall);
        // Each case gets a file of its own; otherwise the checks that nothing has been printed yet
        // would find the file of an earlier case.
        const QString pdf = tmp.filePath(QStringLiteral("druck%1.pdf").arg(fall++));
        drucker.setOutputFileName(pdf);
        // Stands in for the print dialog: it answers with the choice queued here and records each
        // request. A new one per case starts with an empty record.
        AusgabeDialogAttrappe dialoge;
        dialoge.druckWahlen = {f.wahl};
        int gebaut = 0;
        int gezeigt = 0;
        // Must be set up before druckeQuer, which shows the preview modally. The handler runs
        // while the preview is open, and its click on the print button lets the printing go ahead.
        ModalHelfer<Druckvorschau> vorschau([&](Druckvorschau* v) {
            gezeigt = v->seitenAnzahl();
            EXPECT_FALSE(QFileInfo::exists(pdf)) << "printed before the preview";
            v->findChild<QPushButton*>(QStringLiteral("DruckenButton"))->click();
        });
        // The report is built only once the print dialog has been accepted, so the cancelled case
        // expects gebaut to stay 0.
        Grafikrahmen::druckeQuer(&eltern, [&](report::Report& r) {
            ++gebaut;
            EXPECT_EQ(r.ausrichtung(), QPageLayout::Landscape);
            for (int s = 1; s <= 3; ++s) {
                report::Band& band = r.band(r.hoehe() / 2);
                // Bands are half a page high, so two of them could share a page. The forced page
                // break gives each its own, which makes the three pages the cases count on.
                band.neueSeite = true;
                band.label(0, 0, QStringLiteral("Seite %1").arg(s));
            }
        });
        EXPECT_EQ(dialoge.vorgaben.size(), 1u) << "the print dialog is asked once";
        EXPECT_EQ(gebaut, f.seiten > 0 ? 1 : 0);
        EXPECT_EQ(vorschau.treffer(), f.vorschau > 0 ? 1 : 0);
        EXPECT_EQ(gezeigt, f.vorschau);
        // After a cancelled dialog there is no file to read, so the checks on the PDF are skipped.
        if (f.seiten == 0) {
            EXPECT_FALSE(QFileInfo::exists(pdf));
            continue;
        }
        const QByteArray inhalt = leseDateiBytes(pdf);
        EXPECT_EQ(seitenImPdf(inhalt), f.seiten);
        // Captures width and height of the first page's media box, which starts at 0 0. The
        // numbers may have decimals, and landscape means that the width is the larger one.
        static const QRegularExpression blatt(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"));
        const QRegularExpressionMatch m = blatt.match(QString::fromLatin1(inhalt));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape";
    }
    // The shared printer would otherwise keep pointing into the temporary folder, which is removed
    // when this test ends.
    drucker.setOutputFileName(QString());
}

}  // namespace
