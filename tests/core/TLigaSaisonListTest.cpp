/*
 * Checks how the seasons of a family of leagues are collected from the names of season files. The
 * fixture sets up a global league list and matching directories; a list object built from a league
 * control gathers the family's directories, and a search then fills its entries for a file mask
 * and a year range. The shorter ways to the newest season are compared with the end of that full
 * search. Further tests change the directories between two requests to show that answers follow
 * the disk. Entries are counted from 1.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/NeuesteSaisonEintraege.h"
#include "core/Programmpfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TLigaSaisonListClass.h"
#include "support/TestDateien.h"

namespace {

// The extension ties a league to its season files, and the base extension ties it to its family.
// Leagues 001, 002, 004, 005 and 07 below share base 001, while 003 is its own.
TLiga liga(const char* name, const char* ext, const char* stammExt, const char* datenPfad) {
    TLiga l{};
    l.LigaName.setQ(QString::fromUtf8(name));
    l.LigaExt = ext;
    l.StammExt = stammExt;
    l.LandKuerzel = "BRD";
    l.DatenPfad = datenPfad;
    return l;
}

struct Erwartet {
    const char* saison;
    const char* ext;
};

// Builds six leagues over three data directories and restores the shared globals afterwards. The
// tests rely on both the files that count and the decoys between them.
class SaisonListe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The base path is global, so it is kept here and put back in TearDown; otherwise later
        // tests would look into a deleted directory.
        altBasis = BasisPfad;
        SetzeBasisPfad(tmp.path());
        QDir basis(tmp.path());
        for (const char* d : {"Daten/BL", "Daten/AL", "Daten/Rest"}) basis.mkpath(QString::fromLatin1(d));
        bl = tmp.path() + QStringLiteral("/Daten/BL/");
        al = tmp.path() + QStringLiteral("/Daten/AL/");
        const QString rest = tmp.path() + QStringLiteral("/Daten/Rest/");
        // Just the first three are seasons of kind C for league 001. The others have another kind,
        // no usable year or, in the last case, the extension of a league whose own directory is a
        // different one.
        for (const char* f : {"1998-99C.001", "1999-00c.001", "2000C.001", "1998-99E.001", "Mannschaft.001",
                              "ABCDC.001", "1899C.001", "XC.001", "2000C.002"}) {
            schreibeDateiBytes(bl + QString::fromLatin1(f), "x");
        }
        QDir(bl).mkdir(QStringLiteral("2001-02C.001"));  // a directory, no season file
        for (const char* f : {"1998-99C.002", "1999-00C.002", "1991-92C.004", "1998-99C.07"}) {
            schreibeDateiBytes(al + QString::fromLatin1(f), "x");
        }
        schreibeDateiBytes(rest + QStringLiteral("1998-99C.003"), "x");

        // Element 0 stays empty because leagues are counted from 1. The stored paths use a drive
        // letter, backslashes and capitals, and have to lead to the directories made above.
        LigaListe = {TLiga{},
                     liga("Bundesliga", "001", "001", "Z:\\DATEN\\BL\\"),
                     liga("Amateurliga Nord", "002", "001", "Z:\\DATEN\\AL\\"),
                     liga("Andere Liga", "003", "003", "Z:\\DATEN\\REST\\"),
                     liga("Bundesliga Nord Aufstiegsrunde", "004", "001", "Z:\\DATEN\\AL\\"),
                     liga("Bundesliga Nord", "005", "001", "Z:\\DATEN\\AL\\"),
                     liga("Kreisliga", "07", "001", "Z:\\DATEN\\AL\\")};
        // The count leaves out the empty element 0, so it is one less than the size of the list.
        AnzahlLigen = 6;
        ClearLigaControl(lc);
        lc.StammExt = "001";
        lc.LandKuerzel = "BRD";
    }
    void TearDown() override {
        LigaListe = {TLiga{}};
        AnzahlLigen = 0;
        SetzeBasisPfad(altBasis);
    }

    static void erwarte(const TLigaSaisonList& l, std::initializer_list<Erwartet> erwartet) {
        // A failed assertion leaves just this helper and not the calling test, but it does keep
        // the loop from comparing entries of a list with another length.
        ASSERT_EQ(l.AnzahlSaisons(), erwartet.size());
        int i = 1;
        for (const Erwartet& e : erwartet) {
            EXPECT_EQ(l.Eintrag(i).Saison.str(), e.saison) << "entry " << i;
            EXPECT_EQ(l.Eintrag(i).LigaExt.str(), e.ext) << "entry " << i;
            ++i;
        }
    }

    QTemporaryDir tmp;
    QString altBasis;
    QString bl;
    QString al;
    TLigaControl lc;
};

TEST_F(SaisonListe, CollectsTheFamilyWithTheBaseLeagueOfEachGermanRound) {
    const TLigaSaisonList l(lc);
    const auto& v = l.Verzeichnisse();
    // Building the object already gathers the family. League 003 is missing because its base
    // extension is 003.
    ASSERT_EQ(v.size(), 5u);
    const char* exts[] = {"001", "002", "004", "005", "07"};
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].LigaExt.str(), exts[i]);
    EXPECT_EQ(v[0].DatenPfad, bl);
    EXPECT_EQ(v[1].DatenPfad, al);
    // The round's name begins with both "Bundesliga" and "Bundesliga Nord". The expected base is
    // the closer one, league 005, not 001.
    EXPECT_EQ(v[2].RundenStammExt.str(), "005");
    EXPECT_TRUE(v[3].RundenStammExt.empty());
    // Seasons come from a search, so a new object has directories but no entries, and its year
    // range is open at both ends.
    EXPECT_EQ(l.AnzahlSaisons(), 0);
    EXPECT_EQ(l.VonJahr, QStringLiteral("0000"));
    EXPECT_EQ(l.BisJahr, QStringLiteral("9999"));
    EXPECT_TRUE(l.SuchPfad.isEmpty());

    // The leagues are unchanged and just the control's country differs, which is enough to leave
    // the round without a base league.
    lc.LandKuerzel = "AUT";
    const TLigaSaisonList ohneRunden(lc);
    EXPECT_TRUE(ohneRunden.Verzeichnisse()[2].RundenStammExt.empty());
}

TEST_F(SaisonListe, FindsTheSeasonsOfAllLeaguesOrderedBySeasonThenExtension) {
    TLigaSaisonList l(lc);
    l.Suchen(QStringLiteral("*C."));
    // Extensions are ordered as text, so "07" follows "002". The file 2000C.002 gives no entry,
    // since league 002 is searched in its own directory.
    erwarte(l, {{"1991/92", "004"},
                {"1998/99", "001"},
                {"1998/99", "002"},
                {"1998/99", "07"},
                {"1999/00", "001"},
                {"1999/00", "002"},
                {"2000", "001"}});
    const TLigaSaisonEintrag runde = l.Eintrag(1);
    EXPECT_EQ(runde.LigaName.str(), "Bundesliga Nord Aufstiegsrunde");
    EXPECT_EQ(runde.DatenPfad, al);
    EXPECT_EQ(runde.StammExt.str(), "001");
    // The entry of a round carries two links: the family's base 001 and the league 005 to which
    // the round belongs.
    EXPECT_EQ(runde.RundenStammExt.str(), "005");
    EXPECT_EQ(runde.IstRundenliga, 1);
    EXPECT_EQ(runde.Reserve, 0);
    EXPECT_EQ(l.Eintrag(2).IstRundenliga, 0);
    EXPECT_TRUE(l.Eintrag(2).RundenStammExt.empty());
    EXPECT_EQ(l.Eintrag(2).DatenPfad, bl);

    // The season stays the first key and the league name replaces the extension as the second, so
    // only entries of the same season change places.
    l.Sortieren(2);
    erwarte(l, {{"1991/92", "004"},
                {"1998/99", "002"},  // "Amateurliga Nord"
                {"1998/99", "001"},  // "Bundesliga"
                {"1998/99", "07"},   // "Kreisliga"
                {"1999/00", "002"},
                {"1999/00", "001"},
                {"2000", "001"}});
}

TEST_F(SaisonListe, TheNewestSeasonIsThatOfTheLastEntryOfTheSearch) {
    // An empty expected season means that nothing matches. The flag suchPfad sends the search for
    // every league to the one directory set below.
    struct Fall {
        const char* maske;
        const char* von;
        const char* bis;
        bool suchPfad;
        const char* neueste;
    };
    const std::array faelle{
        Fall{"*C.", "0000", "9999", false, "2000"},
        Fall{"*c.", "0000", "9999", false, "2000"},
        Fall{"*C.", "1999", "1999", false, "1999/00"},
        Fall{"*C.", "0000", "1998", false, "1998/99"},   // the other leagues' seasons count
        Fall{"*C.", "1991", "1991", false, "1991/92"},   // a round's season
        Fall{"*C.", "2001", "9999", false, ""},
        Fall{"1999-0?C.", "0000", "9999", false, "1999/00"},
        Fall{"*-??e.", "0000", "9999", false, "1998/99"},
        Fall{"*Q.", "0000", "9999", false, ""},
        Fall{"*C.", "0000", "9999", true, "2000"},
        Fall{"*C.", "0000", "1999", true, "1999/00"},
    };
    for (const Fall& f : faelle) {
        TLigaSaisonList l(lc);
        l.VonJahr = QString::fromLatin1(f.von);
        l.BisJahr = QString::fromLatin1(f.bis);
        // The path is written in lower case although the directory is Daten/BL, so it too has to
        // be found without regard to case.
        if (f.suchPfad) l.SuchPfad = tmp.path() + QStringLiteral("/daten/bl");
        const QString maske = QString::fromLatin1(f.maske);
        // This is asked before the search on the same object, while the list is still empty, so
        // the answer cannot come from the entries.
        const std::string neueste = l.NeuesteSaison(maske);
        EXPECT_EQ(neueste, f.neueste) << f.maske << " " << f.von << "-" << f.bis;
        l.Suchen(maske);
        // Without a match the count is 0, and entry 0 has an empty season, so the comparison also
        // holds for the empty cases.
        EXPECT_EQ(neueste, l.Eintrag(l.AnzahlSaisons()).Saison.str()) << f.maske << " " << f.von << "-" << f.bis;
    }
    // No league has the base extension 999, so there is no directory to look into.
    lc.StammExt = "999";
    EXPECT_EQ(TLigaSaisonList(lc).NeuesteSaison(QStringLiteral("*C.")), "");
}

// The newest season's entries and the count, found without the list, are those the search
// leaves at its end: several leagues of one season ordered by extension, a round, a year range
// without files, a search directory for all leagues.
TEST_F(SaisonListe, TheNewestEntriesAreThoseAtTheEndOfTheSearch) {
    // Here the last field is the number of entries that share the newest season, not the season
    // itself.
    struct Fall {
        const char* maske;
        const char* von;
        const char* bis;
        bool suchPfad;
        std::size_t neueste;
    };
    const std::array faelle{
        Fall{"*C.", "0000", "9999", false, 1},
        Fall{"*C.", "0000", "1998", false, 3},  // "1998/99" of the Bundesliga, Amateurliga Nord and Kreisliga
        Fall{"*C.", "1991", "1991", false, 1},  // a round's season
        Fall{"*C.", "2001", "9999", false, 0},
        Fall{"*-??e.", "0000", "9999", false, 1},
        Fall{"*C.", "0000", "9999", true, 2},  // "2000" of both in the one directory
        Fall{"*C.", "1999", "1999", true, 1},
    };
    using Zeile = std::tuple<std::string, std::string, std::string, QString, std::string, int>;
    // Reduces an entry to the values that matter here, so that whole lists can be compared in one
    // step.
    const auto zeile = [](const TLigaSaisonEintrag& e) {
        return Zeile{e.Saison.str(), e.LigaExt.str(), e.LigaName.str(), e.DatenPfad, e.RundenStammExt.str(),
                     e.IstRundenliga};
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.maske) + " " + f.von + "-" + f.bis + (f.suchPfad ? " search directory" : ""));
        TLigaSaisonList l(lc);
        l.VonJahr = QString::fromLatin1(f.von);
        l.BisJahr = QString::fromLatin1(f.bis);
        if (f.suchPfad) l.SuchPfad = tmp.path() + QStringLiteral("/daten/bl");
        const QString maske = QString::fromLatin1(f.maske);
        const TNeuesteSaisonEintraege neueste = NeuesteSaisonEintraege(l, maske);
        l.Suchen(maske);
        // The count covers the whole search, not just the newest season. Up to 1998, for example,
        // it is 4: one entry of 1991/92 and three of 1998/99.
        EXPECT_EQ(neueste.Anzahl, l.AnzahlSaisons());
        std::vector<Zeile> erwartet;
        // Walks back from the last entry while the season stays the same and inserts at the front,
        // which keeps the list's order. Up to 1998 it collects 07, 002 and 001 and ends with 001,
        // 002, 07. With an empty list the loop does not run.
        for (int i = l.AnzahlSaisons(); i >= 1 && l.Eintrag(i).Saison == l.Eintrag(l.AnzahlSaisons()).Saison; --i)
            erwartet.insert(erwartet.begin(), zeile(l.Eintrag(i)));
        std::vector<Zeile> gefunden;
        for (const TLigaSaisonEintrag& e : neueste.Eintraege) gefunden.push_back(zeile(e));
        EXPECT_EQ(gefunden, erwartet);
        EXPECT_EQ(gefunden.size(), f.neueste);
    }
}

TEST_F(SaisonListe, KeepsOnlySeasonsWithinTheYearRange) {
    TLigaSaisonList l(lc);
    // Both limits are inclusive and are compared with the first year of a season: 1998/99 and 2000
    // drop out, 1999/00 stays.
    l.VonJahr = QStringLiteral("1999");
    l.BisJahr = QStringLiteral("1999");
    l.Suchen(QStringLiteral("*C."));
    erwarte(l, {{"1999/00", "001"}, {"1999/00", "002"}});

    l.VonJahr = QStringLiteral("1999");
    l.BisJahr = QStringLiteral("9999");
    // A mask without wildcards still finds the file 1999-00c.001, whose kind letter is in lower
    // case.
    l.Suchen(QStringLiteral("1999-00C."));
    erwarte(l, {{"1999/00", "001"}, {"1999/00", "002"}});
}

TEST_F(SaisonListe, MasksTakeQuestionMarksAndStarsAndLinksToFilesCount) {
    // The first link leads to a season file and the second to a directory. Their names have the
    // same form, so only what they lead to tells them apart.
    ASSERT_TRUE(QFile::link(bl + QStringLiteral("2000C.001"), bl + QStringLiteral("2003-04C.001")));
    ASSERT_TRUE(QFile::link(bl + QStringLiteral("2001-02C.001"), bl + QStringLiteral("2004-05C.001")));
    TLigaSaisonList l(lc);
    l.Suchen(QStringLiteral("1999-0?C."));
    erwarte(l, {{"1999/00", "001"}, {"1999/00", "002"}});
    // The mask asks for a dash, which leaves out 2000C.001. Of the names that fit, two lead to a
    // directory, so 2003/04 remains.
    l.Suchen(QStringLiteral("20*-*C."));
    erwarte(l, {{"2003/04", "001"}});
    l.Suchen(QStringLiteral("*-??e."));
    erwarte(l, {{"1998/99", "001"}});
}

// The list comes from the directory's kept listing: what another program changed after the
// last search is in the next one.
TEST_F(SaisonListe, ASearchSeesWhatAnotherProgramChangedSinceTheLastOne) {
    // The system calls below take byte strings, so the paths are converted to the encoding of file
    // names.
    const auto datei = [](const QString& p) { return QFile::encodeName(p); };
    // The steps build on each other: each starts with the directory as the step before left it.
    // Their order therefore has to stay, and an expected list describes the sum of the changes so
    // far.
    const struct {
        const char* was;
        std::function<void(const QString& bl)> aendern;
        std::vector<Erwartet> erwartet;
    } faelle[] = {
        {"a season file created",
         [&](const QString& d) { schreibeDateiBytes(d + QStringLiteral("2005-06c.001"), "x"); },
         {{"1998/99", "001"}, {"1999/00", "001"}, {"2000", "001"}, {"2000", "002"}, {"2005/06", "001"}}},
        {"a season file renamed",
         [&](const QString& d) {
             ASSERT_EQ(::rename(datei(d + QStringLiteral("2005-06c.001")), datei(d + QStringLiteral("2006-07C.001"))), 0);
         },
         {{"1998/99", "001"}, {"1999/00", "001"}, {"2000", "001"}, {"2000", "002"}, {"2006/07", "001"}}},
        {"a season file removed", [&](const QString& d) { ASSERT_EQ(::unlink(datei(d + QStringLiteral("2000C.001"))), 0); },
         {{"1998/99", "001"}, {"1999/00", "001"}, {"2000", "002"}, {"2006/07", "001"}}},
        {"a directory of a season file's name created",
         [&](const QString& d) { ASSERT_EQ(::mkdir(datei(d + QStringLiteral("2007-08C.001")), 0755), 0); },
         {{"1998/99", "001"}, {"1999/00", "001"}, {"2000", "002"}, {"2006/07", "001"}}},
        {"a link to a season file created",
         [&](const QString& d) {
             ASSERT_EQ(::symlink(datei(d + QStringLiteral("2006-07C.001")), datei(d + QStringLiteral("2008-09C.001"))), 0);
         },
         {{"1998/99", "001"}, {"1999/00", "001"}, {"2000", "002"}, {"2006/07", "001"}, {"2008/09", "001"}}},
    };
    TLigaSaisonList l(lc);
    // With one search directory for the whole family, 2000C.002 counts as well and stands next to
    // 2000C.001.
    l.SuchPfad = bl;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // The first search makes sure that a listing from before the change can exist; the second
        // one must not answer from it.
        l.Suchen(QStringLiteral("*C."));
        f.aendern(bl);
        l.Suchen(QStringLiteral("*C."));
        // The loop uses the expected size as its bound, so the lengths have to agree first.
        ASSERT_EQ(l.AnzahlSaisons(), f.erwartet.size());
        for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
            EXPECT_EQ(l.Eintrag(static_cast<int>(i) + 1).Saison.str(), f.erwartet[i].saison) << "entry " << i + 1;
            EXPECT_EQ(l.Eintrag(static_cast<int>(i) + 1).LigaExt.str(), f.erwartet[i].ext) << "entry " << i + 1;
        }
    }
}

// The newest season and its entries are those of the directories as they are now, however often
// they were asked for before: what another program changed since is in the next answer, also
// where a link now names a directory instead of a file, which leaves the names of the directory as
// they were.
TEST_F(SaisonListe, TheNewestSeasonSeesWhatAnotherProgramChangedSinceTheLastAnswer) {
    const auto datei = [](const QString& p) { return QFile::encodeName(p); };
    // The link's target lies outside the searched directory, so replacing it does not touch that
    // directory.
    const QString ziel = tmp.path() + QStringLiteral("/Ziel");
    // These steps also build on each other. Removing 2006-07C.001, for example, brings 2000 back
    // as the newest season, because the files from the set-up are still there.
    const struct {
        const char* was;
        std::function<void()> aendern;
        const char* neueste;
    } faelle[] = {
        {"nothing changed", [] {}, "2000"},
        {"a season file created", [&] { schreibeDateiBytes(bl + QStringLiteral("2005-06c.001"), "x"); }, "2005/06"},
        {"a season file renamed",
         [&] {
             ASSERT_EQ(::rename(datei(bl + QStringLiteral("2005-06c.001")), datei(bl + QStringLiteral("2006-07C.001"))),
                       0);
         },
         "2006/07"},
        {"a season file removed", [&] { ASSERT_EQ(::unlink(datei(bl + QStringLiteral("2006-07C.001"))), 0); }, "2000"},
        {"a directory of a season file's name created",
         [&] { ASSERT_EQ(::mkdir(datei(bl + QStringLiteral("2007-08C.001")), 0755), 0); }, "2000"},
        {"a link to a file elsewhere created",
         [&] {
             schreibeDateiBytes(ziel, "x");
             ASSERT_EQ(::symlink(datei(ziel), datei(bl + QStringLiteral("2008-09C.001"))), 0);
         },
         "2008/09"},
        {"the link's file replaced by a directory",
         [&] {
             // The link itself stays as it is. It now leads to a directory and no longer counts,
             // so the answer falls back to 2000.
             ASSERT_EQ(::unlink(datei(ziel)), 0);
             ASSERT_EQ(::mkdir(datei(ziel), 0755), 0);
         },
         "2000"},
        {"the link's directory replaced by a file",
         [&] {
             // Turning the target back into a file must make the same link count again, so the
             // earlier refusal may not be kept.
             ASSERT_EQ(::rmdir(datei(ziel)), 0);
             schreibeDateiBytes(ziel, "x");
         },
         "2008/09"},
        {"the data directory removed with its files", [&] { ASSERT_TRUE(QDir(bl).removeRecursively()); }, ""},
        {"the data directory made again", [&] { schreibeDateiBytes(bl + QStringLiteral("1990-91C.002"), "x"); },
         "1990/91"},
    };
    TLigaSaisonList l(lc);
    l.SuchPfad = bl;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Both questions are asked before the change and their results dropped, so that an answer
        // kept from earlier would show up below.
        l.NeuesteSaison(QStringLiteral("*C."));
        NeuesteSaisonEintraege(l, QStringLiteral("*C."));
        f.aendern();
        EXPECT_EQ(l.NeuesteSaison(QStringLiteral("*C.")), f.neueste);
        // A copy with the same settings has to give the new answer too.
        EXPECT_EQ(TLigaSaisonList(l).NeuesteSaison(QStringLiteral("*C.")), f.neueste);
        const TNeuesteSaisonEintraege eintraege = NeuesteSaisonEintraege(l, QStringLiteral("*C."));
        // The full search runs last and serves as the yardstick for season and count.
        l.Suchen(QStringLiteral("*C."));
        EXPECT_EQ(l.Eintrag(l.AnzahlSaisons()).Saison.str(), f.neueste);
        EXPECT_EQ(eintraege.Anzahl, static_cast<std::size_t>(l.AnzahlSaisons()));
        // The entries are empty once the directory is gone, and taking the last element of an
        // empty list is not allowed.
        EXPECT_EQ(eintraege.Eintraege.empty() ? std::string() : eintraege.Eintraege.back().Saison.str(), f.neueste);
    }
    // The same directories searched for another kind, another year range or from another
    // league's family.
    EXPECT_EQ(l.NeuesteSaison(QStringLiteral("*E.")), "");
    // The directory now holds just 1990-91C.002, and 1990 lies past this limit.
    l.BisJahr = QStringLiteral("1989");
    EXPECT_EQ(l.NeuesteSaison(QStringLiteral("*C.")), "");
    l.BisJahr = QStringLiteral("9999");
    // Without a search directory each league is looked up in its own again. League 001 has nothing
    // left there, so 1999/00 comes from league 002.
    l.SuchPfad.clear();
    EXPECT_EQ(l.NeuesteSaison(QStringLiteral("*C.")), "1999/00");
    // League 003 is a family of its own, whose one season file lies in the third directory.
    lc.StammExt = "003";
    EXPECT_EQ(TLigaSaisonList(lc).NeuesteSaison(QStringLiteral("*C.")), "1998/99");
}

TEST_F(SaisonListe, SearchesEveryLeagueInTheOneSearchDirectory) {
    TLigaSaisonList l(lc);
    l.SuchPfad = tmp.path() + QStringLiteral("/daten/bl");
    l.Suchen(QStringLiteral("*C."));
    // The file 2000C.002 counts now because league 002 is searched here as well. Its seasons in
    // the other directory are left out.
    erwarte(l, {{"1998/99", "001"}, {"1999/00", "001"}, {"2000", "001"}, {"2000", "002"}});
    EXPECT_EQ(l.Eintrag(4).DatenPfad, al);  // the league's own directory stays in the entry
}

TEST_F(SaisonListe, GivesEmptyEntriesOutsideTheListAndFindsNothingWithoutItsLeague) {
    TLigaSaisonList l(lc);
    EXPECT_TRUE(l.Eintrag(1).Saison.empty());
    l.Suchen(QStringLiteral("*C."));
    // The search gives seven entries, so 8 is the first index past the end.
    for (int i : {0, -1, 8, 500}) {
        const TLigaSaisonEintrag e = l.Eintrag(i);
        EXPECT_TRUE(e.Saison.empty());
        EXPECT_TRUE(e.LigaName.empty());
        EXPECT_TRUE(e.DatenPfad.isEmpty());
    }
    // A search without matches also removes the entries of the search before it.
    l.Suchen(QStringLiteral("*Q."));
    EXPECT_EQ(l.AnzahlSaisons(), 0);

    lc.StammExt = "999";
    TLigaSaisonList fremd(lc);
    fremd.Suchen(QStringLiteral("*C."));
    EXPECT_TRUE(fremd.Verzeichnisse().empty());
    EXPECT_EQ(fremd.AnzahlSaisons(), 0);

    // A data directory that does not exist yields no files and no message.
    LigaListe[1].DatenPfad = "Z:\\GIBTESNICHT\\";
    lc.StammExt = "001";
    // The object is built after the path was changed because the constructor gathers the
    // directories.
    TLigaSaisonList ohneVerzeichnis(lc);
    ohneVerzeichnis.Suchen(QStringLiteral("*C."));
    // The three seasons of league 001 are gone, and the other four entries of the full search
    // remain.
    erwarte(ohneVerzeichnis, {{"1991/92", "004"}, {"1998/99", "002"}, {"1998/99", "07"}, {"1999/00", "002"}});
}

TEST_F(SaisonListe, ReplacesTheEntryOfTheSameSeasonAndExtension) {
    TLigaSaisonList l(lc);
    l.Suchen(QStringLiteral("*C."));
    // Entry 3 is season 1998/99 of league 002. Season and extension stay as they are and lead to
    // the entry to be replaced; the new name takes no part in that.
    TLigaSaisonEintrag neu = l.Eintrag(3);
    neu.LigaName = "Umbenannt";
    l.Aktualisieren(neu);
    EXPECT_EQ(l.Eintrag(3).LigaName.str(), "Umbenannt");
    // The neighbour has the same season but extension 001, so season alone must not be enough for
    // a match.
    EXPECT_EQ(l.Eintrag(2).LigaName.str(), "Bundesliga");

    TLigaSaisonEintrag fremd = neu;
    // The list has no entry for 1998/99 with extension 003. Such an update changes nothing and is
    // not added as a new entry either.
    fremd.LigaExt = "003";
    fremd.LigaName = "Fremd";
    l.Aktualisieren(fremd);
    for (int i = 1; i <= l.AnzahlSaisons(); ++i) EXPECT_NE(l.Eintrag(i).LigaName.str(), "Fremd");
}

}  // namespace
