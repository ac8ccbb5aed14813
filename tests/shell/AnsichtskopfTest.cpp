// The view head: its text per kind (with and without an appended text), its fonts and object
// names, the flag rule (none for "NONE", an empty name or an unreadable file; a stored name
// found in any letter case) and the refresh after the current league changed.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "core/TLigaControl.h"
#include "shell/Ansichtskopf.h"

namespace {

// The flag tests compare the shown pixmap with this size, so a head that scaled the picture would
// fail them.
const QSize FlaggenGroesse(23, 13);

// LigaControl is global, so the fixture clears it before and after each test; otherwise a league
// or flag set by one test would show up in the next. The window is never shown, which is why the
// tests ask isVisibleTo(&fenster) and not isVisible().
class ViewHead : public ::testing::Test {
protected:
    // Clearing comes first, so the name and season set below survive and the flag stays as
    // ClearLigaControl leaves it. The 12 point font is the base from which the font test works out
    // its expected sizes.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ClearLigaControl();
        LigaControl.LigaName.setQ(QStringLiteral("Österreichische Bundesliga"));
        LigaControl.Saison.setQ(QStringLiteral("1991/92"));
        fenster.setFont(QFont(QStringLiteral("DejaVu Sans"), 12));
    }
    void TearDown() override { ClearLigaControl(); }

    // A flag stored as "BMP/aut.bmp"; answers the name as another program spelled it.
    QString flaggeInAndererSchreibung() {
        // Can be called once per test: mkdir answers false for a directory that is already there,
        // and the fixture object with its temporary directory is new for each test.
        EXPECT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("BMP")));
        QImage bild(FlaggenGroesse, QImage::Format_RGB32);
        bild.fill(Qt::red);
        EXPECT_TRUE(bild.save(tmp.path() + QStringLiteral("/BMP/aut.bmp"), "BMP"));
        // Directory and file name both differ in case from what was saved, so on a case-sensitive
        // file system opening this path as it stands finds nothing.
        return tmp.path() + QStringLiteral("/bmp/AUT.BMP");
    }

    QTemporaryDir tmp;
    QWidget fenster;
};

// Both texts are UTF-8. An empty zusatz means that setzeZusatz is not called at all.
struct TextFall {
    Ansichtskopf::Text art;
    const char* zusatz;
    const char* erwartet;
};

// The appended text is joined on as it is, without a separator of the head's own: "  12. Spieltag"
// brings its two leading spaces along, and both appear in the expected text.
TEST_F(ViewHead, ShowsTheLeagueWithOrWithoutTheSeasonAndTheAppendedText) {
    const TextFall faelle[] = {
        {Ansichtskopf::Text::Liga, "", "Österreichische Bundesliga"},
        {Ansichtskopf::Text::LigaUndSaison, "", "Österreichische Bundesliga Saison 1991/92"},
        {Ansichtskopf::Text::Liga, "  Saison 1991/92", "Österreichische Bundesliga  Saison 1991/92"},
        {Ansichtskopf::Text::LigaUndSaison, "  12. Spieltag", "Österreichische Bundesliga Saison 1991/92  12. Spieltag"},
    };
    for (const TextFall& fall : faelle) {
        Ansichtskopf kopf(&fenster, {.text = fall.art});
        const QString zusatz = QString::fromUtf8(fall.zusatz);
        if (!zusatz.isEmpty()) kopf.setzeZusatz(zusatz);
        EXPECT_EQ(kopf.text()->text(), QString::fromUtf8(fall.erwartet)) << fall.erwartet;
    }
    // The static function has no head to ask, so it gives league and season without any appended
    // text.
    EXPECT_EQ(Ansichtskopf::LigaUndSaison(), QStringLiteral("Österreichische Bundesliga Saison 1991/92"));
}

// A league made current without one of its seasons (the club search, a view of another league's
// match) has no season to name: the head names the league alone, without a dangling "Saison".
TEST_F(ViewHead, WithoutASeasonNamesTheLeagueAlone) {
    struct Fall {
        const char* saison;
        const char* erwartet;
    };
    // The row of three spaces holds the rule that a blank season counts as none, just like an
    // empty one.
    const Fall faelle[] = {
        {"1991/92", "Österreichische Bundesliga Saison 1991/92"},
        {"", "Österreichische Bundesliga"},
        {"   ", "Österreichische Bundesliga"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.saison);
        LigaControl.Saison.setQ(QString::fromUtf8(fall.saison));
        const std::string erwartet = fall.erwartet;
        // The form without arguments reads the current league; the one below gets league and
        // season passed in. Both must drop the word "Saison" in the same cases.
        EXPECT_EQ(LigaMitSaison().toStdString(), erwartet);
        EXPECT_EQ(LigaMitSaison(QStringLiteral("Österreichische Bundesliga"), QString::fromUtf8(fall.saison)).toStdString(),
                  erwartet);
        EXPECT_EQ(Ansichtskopf::LigaUndSaison().toStdString(), erwartet);
        const Ansichtskopf kopf(&fenster, {.text = Ansichtskopf::Text::LigaUndSaison});
        EXPECT_EQ(kopf.text()->text().toStdString(), erwartet);
        // With separate labels the league label is the same in all rows, and the season label
        // still exists without a season but is empty.
        const Ansichtskopf::Einzelteile teile = Ansichtskopf::EinzelneTeile(&fenster);
        EXPECT_EQ(teile.liga->text().toStdString(), "Österreichische Bundesliga");
        // The first character picks the row with a season: '1' from "1991/92", against the
        // terminating null of "" and the space of "   ".
        EXPECT_EQ(teile.saison->text().toStdString(), *fall.saison == '1' ? "Saison 1991/92" : "");
    }
}

// faktor multiplies the point size of the window's font, so the head follows the window and has no
// fixed size.
struct SchriftFall {
    Ansichtskopf::Schrift schrift;
    bool fett;
    double faktor;
};

TEST_F(ViewHead, SetsTheFontOfTheText) {
    const SchriftFall faelle[] = {
        {Ansichtskopf::Schrift::Normal, false, 1.0},
        {Ansichtskopf::Schrift::Fett, true, 1.0},
        {Ansichtskopf::Schrift::GrossFett, true, 1.4},
    };
    for (const SchriftFall& fall : faelle) {
        const Ansichtskopf kopf(&fenster, {.schrift = fall.schrift});
        const QFont schrift = kopf.text()->font();
        EXPECT_EQ(schrift.bold(), fall.fett) << fall.faktor;
        // For GrossFett this is 12 * 1.4 = 16.8 points; the tolerance allows for rounding in the
        // floating-point size.
        EXPECT_NEAR(schrift.pointSizeF(), 12 * fall.faktor, 0.01) << fall.faktor;
        EXPECT_EQ(schrift.family(), fenster.font().family());
    }
}

// A head built without options shows league and season in bold under the default object names.
// Names given in the options replace the defaults and are not added to them.
TEST_F(ViewHead, NamesTextAndFlagAsTheWindowAsks) {
    const Ansichtskopf vorgabe(&fenster);
    EXPECT_EQ(vorgabe.text()->objectName(), QStringLiteral("LigaLabel"));
    EXPECT_EQ(vorgabe.flagge()->objectName(), QStringLiteral("FlaggenImage"));
    EXPECT_EQ(vorgabe.text()->text(), QStringLiteral("Österreichische Bundesliga Saison 1991/92"));
    EXPECT_TRUE(vorgabe.text()->font().bold());

    // A second window is needed: in fenster, findChild would still find the "LigaLabel" of the
    // first head, and the last check could not hold.
    QWidget anderes;
    const Ansichtskopf eigen(&anderes, {.textName = QStringLiteral("LabelLiga"),
                                        .flaggenName = QStringLiteral("FlaggenPanel")});
    EXPECT_EQ(anderes.findChild<QLabel*>(QStringLiteral("LabelLiga")), eigen.text());
    EXPECT_EQ(anderes.findChild<QLabel*>(QStringLiteral("FlaggenPanel")), eigen.flagge());
    EXPECT_EQ(anderes.findChild<QLabel*>(QStringLiteral("LigaLabel")), nullptr);
}

TEST_F(ViewHead, HidesTheFlagWhenTheLeagueHasNoneOrItCannotBeRead) {
    // Three ways to have no flag: the word "NONE", an empty name, and a path into a BMP directory
    // that this test does not create.
    const QString flaggenNamen[] = {QStringLiteral("NONE"), QString(),
                                    tmp.path() + QStringLiteral("/BMP/FEHLT.BMP")};
    for (const QString& name : flaggenNamen) {
        LigaControl.FlaggenBitmap = name;
        EXPECT_TRUE(Ansichtskopf::LigaFlagge().isNull()) << name.toStdString();
        const Ansichtskopf kopf(&fenster);
        // A child label that was not hidden explicitly counts as visible to its window even while
        // the window is not shown, so false here means that the head hid the label.
        EXPECT_FALSE(kopf.flagge()->isVisibleTo(&fenster)) << name.toStdString();

        // A label that showed a picture loses it.
        QLabel bild(&fenster);
        // The content of this pixmap does not matter. It only has to be non-null, so that the null
        // check below proves that the picture was removed.
        bild.setPixmap(QPixmap(FlaggenGroesse));
        Ansichtskopf::ZeigeLigaFlagge(&bild);
        EXPECT_TRUE(bild.pixmap().isNull()) << name.toStdString();
        EXPECT_FALSE(bild.isVisibleTo(&fenster)) << name.toStdString();
    }
}

// The head and the static function that fills a window's own label must both find the file through
// the differently spelled path.
TEST_F(ViewHead, FindsTheFlagFileInAnyLetterCase) {
    LigaControl.FlaggenBitmap = flaggeInAndererSchreibung();
    EXPECT_EQ(Ansichtskopf::LigaFlagge().size(), FlaggenGroesse);

    const Ansichtskopf kopf(&fenster);
    EXPECT_EQ(kopf.flagge()->pixmap().size(), FlaggenGroesse);
    EXPECT_TRUE(kopf.flagge()->isVisibleTo(&fenster));

    QLabel bild(&fenster);
    // Hidden first, so that the visibility check below proves that ZeigeLigaFlagge shows the label
    // again.
    bild.hide();
    Ansichtskopf::ZeigeLigaFlagge(&bild);
    EXPECT_EQ(bild.pixmap().size(), FlaggenGroesse);
    EXPECT_TRUE(bild.isVisibleTo(&fenster));
}

// Changes to LigaControl reach the head only through aktualisiere(), which reads league, season
// and flag again but keeps the appended text given earlier.
TEST_F(ViewHead, ReadsLeagueSeasonAndFlagAgainWhenRefreshed) {
    Ansichtskopf kopf(&fenster);
    kopf.setzeZusatz(QStringLiteral("  12. Spieltag"));
    EXPECT_FALSE(kopf.flagge()->isVisibleTo(&fenster));

    LigaControl.LigaName.setQ(QStringLiteral("2. Liga"));
    LigaControl.Saison.setQ(QStringLiteral("1992/93"));
    LigaControl.FlaggenBitmap = flaggeInAndererSchreibung();
    EXPECT_EQ(kopf.text()->text(), QStringLiteral("Österreichische Bundesliga Saison 1991/92  12. Spieltag"))
        << "the head keeps its texts until it is refreshed";

    kopf.aktualisiere();
    EXPECT_EQ(kopf.text()->text(), QStringLiteral("2. Liga Saison 1992/93  12. Spieltag"));
    EXPECT_EQ(kopf.flagge()->pixmap().size(), FlaggenGroesse);
    EXPECT_TRUE(kopf.flagge()->isVisibleTo(&fenster));

    // The way back matters too: after a league with a flag, one without must clear the old picture
    // and hide the label, or the previous league's flag would stay on screen.
    LigaControl.FlaggenBitmap = QStringLiteral("NONE");
    kopf.aktualisiere();
    EXPECT_TRUE(kopf.flagge()->pixmap().isNull());
    EXPECT_FALSE(kopf.flagge()->isVisibleTo(&fenster));
}

}  // namespace
