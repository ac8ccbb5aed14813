// The totals box of the history windows for each kind: its labels in order with their captions
// or card pictures, the box's title, that the spectators show none, and the totals set and reset.

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

#include <array>

#include "history/HistorieSummenBox.h"

namespace {

struct Fall {
    HistorieArt art;
    // Object names by which the labels are found, in the order in which Setze hands out its
    // values.
    std::array<const char*, 3> labels;
    const char* titel;
};

TEST(HistorieSummenBox, EachKindHasItsLabelsInOrder) {
    const std::array faelle{
        Fall{HistorieArt::Elfmeter, {"LabelElfmeterGesamt", "LabelVerwElfmeterGesamt", "LabelVersElfmeterGesamt"}, ""},
        Fall{HistorieArt::Karten, {"LabelGelbGesamt", "LabelGelbRotGesamt", "LabelRotGesamt"}, "Gesamt ..."},
        Fall{HistorieArt::Tore, {"LabelToreGesamt", "LabelElfmeterTore", "LabelEigentore"}, ""},
    };
    for (const Fall& f : faelle) {
        QWidget fenster;
        // The window is the parent and deletes the box at the end of each round, so there is no
        // delete here.
        auto* box = new HistorieSummenBox(f.art, &fenster);
        // A child widget counts as visible only once its window is shown, so this has to come
        // before the isVisible check.
        fenster.show();
        EXPECT_EQ(box->objectName(), QStringLiteral("GroupBox1"));
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->title(), QString::fromUtf8(f.titel));
        // Three different values, so two labels filled in the wrong order would be noticed.
        box->Setze({QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("5")});
        const std::array<const char*, 3> werte{"12", "7", "5"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto* label = box->findChild<QLabel*>(QString::fromLatin1(f.labels[i]));
            // Ends the test when a label is missing, before the next line would use the null
            // pointer.
            ASSERT_NE(label, nullptr) << f.labels[i];
            EXPECT_EQ(label->text(), QString::fromLatin1(werte[i])) << f.labels[i];
        }
        // The list is shorter than the row of labels. The second label still held "7" from the
        // call before, so an empty text proves that it was cleared and not just left alone.
        box->Setze({QStringLiteral("3")});
        EXPECT_EQ(box->findChild<QLabel*>(QString::fromLatin1(f.labels[1]))->text(), QString())
            << "a missing total leaves its label empty";
        // Writes "0" into all three labels, including those the short list has just emptied.
        box->Nullen();
        for (const char* name : f.labels) {
            EXPECT_EQ(box->findChild<QLabel*>(QString::fromLatin1(name))->text(), QStringLiteral("0")) << name;
        }
    }
}

TEST(HistorieSummenBox, CardTotalsStandBesideTheirPictures) {
    QWidget fenster;
    auto* box = new HistorieSummenBox(HistorieArt::Karten, &fenster);
    const std::array<std::pair<const char*, const char*>, 3> bilder{
        {{"ImageGelbeKarte", "Gelbe Karte"},
         {"ImageGelbRoteKarte", "Gelb-Rote Karte"},
         {"ImageRoteKarte", "Rote Karte"}}};
    // The window is never shown here; findChild, the pixmap and the tool tip do not depend on
    // visibility.
    for (const auto& [name, hinweis] : bilder) {
        auto* bild = box->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(bild, nullptr) << name;
        EXPECT_FALSE(bild->pixmap().isNull()) << name;
        EXPECT_EQ(bild->toolTip(), QString::fromLatin1(hinweis));
    }
}

TEST(HistorieSummenBox, TheSpectatorsHaveNoTotals) {
    QWidget fenster;
    auto* box = new HistorieSummenBox(HistorieArt::Zuschauer, &fenster);
    fenster.show();
    // Showing a window also shows its children unless they were hidden explicitly, so the box must
    // have hidden itself for this kind.
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(box->findChildren<QLabel*>().isEmpty());
    // Nothing is expected of these two calls except that they cope with a box that has no labels
    // to write to.
    box->Setze({QStringLiteral("1")});
    box->Nullen();
}

}  // namespace
