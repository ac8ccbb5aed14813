/*
 * Tests the directory chooser TSelectPfad on temporary folder trees. A path goes in through
 * SetzePfad before show(), the tree selects a matching folder, and OK makes HolePfad return the
 * selected one. The tree is backed by a QFileSystemModel, which reads folders in the background,
 * so one test waits for its rows before checking positions.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QTemporaryDir>
#include <QTreeView>

#include "shell/Klicken.h"
#include "shell/SelectPfadForm.h"

namespace {

// Brings both sides of a comparison into one spelling, absolute and without redundant parts, so
// only a different folder counts as a difference.
QString rein(const QString& p) { return QDir::cleanPath(QDir(p).absolutePath()); }

TEST(SelectPfad, StartsAtTheGivenDirectoryAndOkTakesTheOneSelected) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Daten/Bundesliga")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Daten/Regionalliga")));
    struct Fall {
        QString setzen;
        QString start;
    };
    // The second row differs from the real folder only in upper and lower case and must still find
    // it. In the third row the last two parts do not exist, so the start falls back to the nearest
    // existing parent, Daten.
    const Fall faelle[] = {
        {dir.filePath(QStringLiteral("Daten/Bundesliga")), dir.filePath(QStringLiteral("Daten/Bundesliga"))},
        {dir.filePath(QStringLiteral("daten/BUNDESLIGA")), dir.filePath(QStringLiteral("Daten/Bundesliga"))},
        {dir.filePath(QStringLiteral("Daten/Fehlt/Auch")), dir.filePath(QStringLiteral("Daten"))},
    };
    for (const Fall& f : faelle) {
        TSelectPfad dlg;
        dlg.Titelzeile = QStringLiteral("Bitte wählen Sie das Datenverzeichnis aus.");
        dlg.SetzePfad(f.setzen);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Auswahle Pfadname"));
        EXPECT_EQ(finde<QLabel>(dlg, "TitelLabel")->text(), dlg.Titelzeile);
        auto* baum = finde<QTreeView>(dlg, "VerzeichnisBaum");
        auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
        EXPECT_EQ(rein(modell->filePath(baum->currentIndex())), rein(f.start));
        klicke(dlg, "OkButton");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(rein(dlg.HolePfad()), rein(f.start));
    }
}

TEST(SelectPfad, TheTreeShowsTheStartFolderOnceItsDirectoriesAreRead) {
    QTemporaryDir dir;
    // Eighty folders, Verein00 to Verein79, make the list long, and the start folder lies in the
    // last one, so the tree has to scroll to show it.
    for (int i = 0; i < 80; ++i)
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Verein%1/Saison").arg(i, 2, 10, QChar(u'0'))));
    const QString start = dir.filePath(QStringLiteral("Verein79/Saison"));
    TSelectPfad dlg;
    dlg.SetzePfad(start);
    dlg.show();
    auto* baum = finde<QTreeView>(dlg, "VerzeichnisBaum");
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    const QModelIndex eltern = modell->index(dir.path());
    // The rows arrive from the model's background thread. Checking the scroll position before all
    // 80 are there would test an unfinished list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return modell->rowCount(eltern) == 80; }, 10000));
    const QModelIndex ziel = modell->index(start);
    EXPECT_EQ(baum->currentIndex(), ziel);
    // Visible here means that the whole row rectangle lies inside the viewport, not just a part of
    // it.
    const auto sichtbar = [&] { return baum->viewport()->rect().contains(baum->visualRect(ziel)); };
    EXPECT_TRUE(QTest::qWaitFor(sichtbar, 5000))
        << "start folder at " << baum->visualRect(ziel).y() << " of " << baum->viewport()->height();
    // The model may still re-sort in the background; the tree follows it on the next event.
    QTest::qWait(200);
    EXPECT_TRUE(QTest::qWaitFor(sichtbar, 2000)) << "and stays there";
}

TEST(SelectPfad, ADirectoryChosenInTheTreeIsReturnedAndCancelKeepsThePath) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Daten/Bundesliga")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Daten/Regionalliga")));
    TSelectPfad dlg;
    dlg.SetzePfad(dir.filePath(QStringLiteral("Daten/Bundesliga")));
    dlg.show();
    auto* baum = finde<QTreeView>(dlg, "VerzeichnisBaum");
    auto* modell = qobject_cast<QFileSystemModel*>(baum->model());
    const QModelIndex andere = modell->index(dir.filePath(QStringLiteral("Daten/Regionalliga")));
    // The row must be scrolled into view first, since the mouse click below goes to its
    // coordinates in the viewport.
    baum->scrollTo(andere);
    QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualRect(andere).center());
    EXPECT_EQ(baum->currentIndex(), andere);
    klicke(dlg, "OkButton");
    EXPECT_EQ(rein(dlg.HolePfad()), rein(dir.filePath(QStringLiteral("Daten/Regionalliga"))));

    TSelectPfad zweiter;
    zweiter.SetzePfad(dir.filePath(QStringLiteral("Daten")));
    zweiter.show();
    klicke(zweiter, "AbbruchButton");
    EXPECT_EQ(zweiter.result(), QDialog::Rejected);
    // Compared without rein, because after a cancel the path must come back exactly as it was set.
    EXPECT_EQ(zweiter.HolePfad(), dir.filePath(QStringLiteral("Daten")));
}

}  // namespace
