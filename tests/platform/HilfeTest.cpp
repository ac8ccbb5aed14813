/*
 * Checks the help pages and the window that shows them, from the embedded HTML files to clicks in
 * the open window. A page is known by its context number, which is also its file name; 0 is the
 * contents page, and unknown numbers lead there. The tests open a page with hilfe::zeige and then
 * read the one shared window through the fixture, which looks up its parts by object name. Since
 * the fixture closes that window after each test, no page history carries over.
 */
#include <gtest/gtest.h>

#include <QCollator>
#include <QDialog>
#include <QFile>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QPushButton>
#include <QStringDecoder>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>
#include <set>

#include "platform/Hilfe.h"
#include "platform/HilfeFenster.h"
#include "platform/HilfeSeiten.h"
#include "support/ModalHelfer.h"

namespace {

// Closes the help window after each test, so that every test starts without one.
class HilfeTest : public ::testing::Test {
protected:
    void TearDown() override { hilfe::schliesse(); }

    // Usable only after hilfe::zeige has opened the window. It is looked up on each call, so no
    // test holds on to a window that has been closed.
    static HilfeFenster& fenster() {
        HilfeFenster* f = hilfe::fenster();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    template <class T>
    static T* teil(const char* name) {
        // Gives null when no child has both this name and this type.
        return fenster().findChild<T*>(QString::fromLatin1(name));
    }
};

TEST_F(HilfeTest, EveryPageIsUtf8WithATitleAndNamedByItsContext) {
    ASSERT_FALSE(hilfe::seiten().empty());
    EXPECT_EQ(hilfe::seiten().front().kontext, hilfe::Inhalt);
    for (const hilfe::Seite& s : hilfe::seiten()) {
        SCOPED_TRACE(s.kontext);
        QFile datei(QStringLiteral(":/hilfe/%1.html").arg(s.kontext));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder does its work during this conversion to QString, so hasError() means
        // something only afterwards.
        const QString text = utf8(datei.readAll());
        EXPECT_FALSE(utf8.hasError());
        EXPECT_FALSE(s.titel.isEmpty());
        // Also catches a replacement character saved in the file itself, which is valid UTF-8 and
        // no decoding error.
        EXPECT_FALSE(text.contains(u'\uFFFD'));
    }
    // Every file in the help folder is a page of a context.
    EXPECT_EQ(QDir(QStringLiteral(":/hilfe")).entryList(QDir::Files).size(), qsizetype(hilfe::seiten().size()));
}

TEST_F(HilfeTest, TheSharedDialogsAndTheDatePickerHaveTheirPages) {
    for (int kontext : {hilfe::AusgabeDrucken1, hilfe::AusgabeSpieltag, hilfe::AusgabeGrafik, hilfe::AusgabeDrucken6,
                        hilfe::SpieltagAuswahl, hilfe::LigaAuswahl, hilfe::PfadAuswahl, hilfe::BildAuswahl,
                        hilfe::Nachricht, hilfe::Datum})
        EXPECT_TRUE(hilfe::hatSeite(kontext)) << kontext;
}

TEST_F(HilfeTest, OpensAtThePageOfTheContextAndAnUnknownContextAtTheContents) {
    // gezeigt is the context expected after opening: the same number for a known page, 0 for
    // unknown ones such as 4711 and -1.
    struct Fall {
        int kontext;
        int gezeigt;
        const char* titel;
    };
    for (const Fall& f : {Fall{9100, 9100, "Fedrano Hilfe - Grafik drucken"},
                          Fall{hilfe::Datum, hilfe::Datum, "Fedrano Hilfe - Datum einstellen"},
                          Fall{0, 0, "Fedrano Hilfe - Inhalt"}, Fall{4711, 0, "Fedrano Hilfe - Inhalt"},
                          Fall{-1, 0, "Fedrano Hilfe - Inhalt"}}) {
        SCOPED_TRACE(f.kontext);
        hilfe::zeige(f.kontext);
        EXPECT_TRUE(fenster().isVisible());
        EXPECT_EQ(fenster().kontext(), f.gezeigt);
        EXPECT_EQ(fenster().windowTitle(), QString::fromUtf8(f.titel));
        // The list must follow the page shown, even when the page was not opened from the list.
        EXPECT_EQ(teil<QTreeWidget>("InhaltListe")->currentItem()->data(0, Qt::UserRole).toInt(), f.gezeigt);
    }
}

TEST_F(HilfeTest, TheContentsPageLinksEveryPageAndTheListOpensThem) {
    hilfe::zeige(hilfe::Inhalt);
    const QString inhalt = teil<QTextBrowser>("HilfeText")->toHtml();
    auto* liste = teil<QTreeWidget>("InhaltListe");
    // The contents first, then the groups in menu order, each sorted by title; every page once.
    ASSERT_GE(liste->topLevelItemCount(), 2);
    EXPECT_EQ(liste->topLevelItem(0)->text(0), QStringLiteral("Inhalt"));
    QStringList gruppen;
    // The loop below starts at the first group and passes over the contents entry, so its context
    // 0 and its one page are counted in advance.
    std::set<int> kontexte{0};
    int seiten = 1;
    for (int g = 1; g < liste->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* gruppe = liste->topLevelItem(g);
        gruppen << gruppe->text(0);
        QStringList titel;
        for (int i = 0; i < gruppe->childCount(); ++i) {
            titel << gruppe->child(i)->text(0);
            kontexte.insert(gruppe->child(i)->data(0, Qt::UserRole).toInt());
            ++seiten;
        }
        // German collation sorts "Ä" beside "A"; a plain comparison of character codes would put
        // it after "Z".
        const QCollator deutsch(QLocale(QLocale::German));
        for (qsizetype i = 1; i < titel.size(); ++i)
            EXPECT_LE(deutsch.compare(titel[i - 1], titel[i]), 0)
                << titel[i - 1].toStdString() << " before " << titel[i].toStdString();
    }
    EXPECT_EQ(gruppen.mid(0, 3), (QStringList{"Liga", "Saison", "Verein"}));
    EXPECT_TRUE(gruppen.contains(QStringLiteral("Spieltag")));
    EXPECT_TRUE(gruppen.contains(QStringLiteral("Statistiken")));
    EXPECT_EQ(seiten, int(hilfe::seiten().size()));
    // The count alone could hide one page listed twice and another left out. As the set drops
    // duplicates, both sizes together rule that out.
    EXPECT_EQ(kontexte.size(), hilfe::seiten().size());
    for (const hilfe::Seite& s : hilfe::seiten()) {
        // The contents page need not link to itself.
        if (s.kontext == 0) continue;
        EXPECT_TRUE(inhalt.contains(QStringLiteral("href=\"%1.html\"").arg(s.kontext))) << s.kontext;
    }
    // The entry lies inside a group, so the search has to be recursive. value(0) gives null
    // instead of failing when nothing is found.
    QTreeWidgetItem* eintrag = liste->findItems(QStringLiteral("Auswahl eines Spieltages"), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(eintrag, nullptr);
    // The click goes to a position in the visible part of the list, so the entry must be scrolled
    // into view before its rectangle is read.
    liste->scrollToItem(eintrag);
    const QRect stelle = liste->visualItemRect(eintrag);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, stelle.center());
    EXPECT_EQ(fenster().kontext(), hilfe::SpieltagAuswahl);
}

TEST_F(HilfeTest, BackAndForwardWalkThroughThePagesSeen) {
    hilfe::zeige(9100);
    hilfe::zeige(hilfe::Datum);
    auto* zurueck = teil<QPushButton>("ZurueckButton");
    auto* vorwaerts = teil<QPushButton>("VorwaertsButton");
    // Two pages seen: one lies behind and none ahead. After going back it is the other way round.
    EXPECT_TRUE(zurueck->isEnabled());
    EXPECT_FALSE(vorwaerts->isEnabled());
    zurueck->click();
    EXPECT_EQ(fenster().kontext(), 9100);
    EXPECT_FALSE(zurueck->isEnabled());
    vorwaerts->click();
    EXPECT_EQ(fenster().kontext(), hilfe::Datum);
    teil<QPushButton>("InhaltButton")->click();
    EXPECT_EQ(fenster().kontext(), hilfe::Inhalt);
    QTest::keyClick(&fenster(), Qt::Key_Escape);
    EXPECT_FALSE(fenster().isVisible());
}

// F1 in a modal dialog opens the help over it; the help window takes clicks while the dialog
// is still open.
TEST_F(HilfeTest, HelpOpenedFromAModalDialogStaysUsable) {
    QDialog dialog;
    bool zurueckGegangen = false;
    // Runs inside dialog.exec() and has to end with reject(), or exec() would not return.
    ModalHelfer<QDialog> helfer([&](QDialog* d) {
        hilfe::zeige(9100);
        hilfe::zeige(hilfe::Datum);
        // Lets the window system catch up with the newly shown window before a click is sent to
        // its native window.
        QApplication::processEvents();
        // A click as the window system delivers it, which a blocked window never receives.
        auto* zurueck = teil<QPushButton>("ZurueckButton");
        QTest::mouseClick(fenster().windowHandle(), Qt::LeftButton, {},
                          zurueck->mapTo(&fenster(), zurueck->rect().center()));
        // Kept in a variable and checked after exec(); the hit count there shows that the handler
        // ran at all.
        zurueckGegangen = fenster().kontext() == 9100;
        d->reject();
    });
    dialog.exec();
    EXPECT_EQ(helfer.treffer(), 1);
    EXPECT_TRUE(zurueckGegangen);
}

}  // namespace
