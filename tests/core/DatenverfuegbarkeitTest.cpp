/*
 * Checks which availability flags a league gets from the names found in its two directories. Most
 * tests fill a temporary Liga with small files, pass its control record to
 * ErmittleDatenVerfuegbarkeit and compare the indexes that gesetzt collects. The last test takes
 * the other way in: it sets the global league list, count and control record, calls
 * PruefeDatenVerfuegbarkeit and reads the global flag array, which it has to put back afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "core/Datenverfuegbarkeit.h"
#include "core/TLiga.h"
#include "support/TestDateien.h"

namespace {

// Each instance owns its temporary directory, which is removed with it, so files of one case
// cannot raise flags in another. The two extensions differ on purpose of the checks: 001 belongs
// to the data files, 007 to the person files.
struct Liga {
    QTemporaryDir tmp;
    TLigaControl lc;
    Liga() {
        // Comes before the assignments, so that the fields not set below start from the cleared
        // state.
        ClearLigaControl(lc);
        lc.LigaName = "1. Bundesliga";
        lc.LigaExt = "001";
        lc.Saison = "2003/04";
        lc.DatenPfad = tmp.filePath(QStringLiteral("BULI"));
        lc.StammPfad = tmp.filePath(QStringLiteral("STAMM"));
        lc.StammExt = "007";
        QDir().mkpath(lc.DatenPfad);
        QDir().mkpath(lc.StammPfad);
    }
    void daten(const QString& name) { schreibeDateiBytes(lc.DatenPfad + u'/' + name, QByteArray(4, 'x')); }
    void stamm(const QString& name) { schreibeDateiBytes(lc.StammPfad + u'/' + name, QByteArray(4, 'x')); }
};

// Turns the flag array into the ascending list of set indexes, so expected lists must be ascending
// as well. A value other than 0 or 1 fails the test instead of passing as unset.
std::vector<std::size_t> gesetzt(const TDatenVerfuegbarkeit& f) {
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < f.size(); ++i)
        if (f[i] == 1) {
            v.push_back(i);
        } else {
            EXPECT_EQ(f[i], 0);
        }
    return v;
}

TEST(Datenverfuegbarkeit, EachFileSetsItsOwnFlag) {
    struct Fall {
        const char* datei;
        bool stamm;
        std::vector<std::size_t> flags;
    };
    // Flags with a season counterpart come in pairs: 2003-04X.001 raises both, while 1999-00x.001
    // raises only the league one, since its season is not 2003/04. The slash of the season becomes
    // a hyphen in the file name, and letter case does not matter.
    const std::vector<Fall> faelle = {
        {"2003-04X.001", false, {VerfuegbarTorschuetzen, VerfuegbarTorschuetzenLiga}},
        {"2003-04S.001", false, {VerfuegbarSpieltagStatistik, VerfuegbarStatistikLiga}},
        {"2003-04D.001", false, {VerfuegbarDetails}},
        {"2003-04N.001", false, {VerfuegbarKader, VerfuegbarKaderLiga}},
        {"2003-04R.001", false, {VerfuegbarRelegation}},
        {"2003-04B.001", false, {VerfuegbarBonuspunkte}},
        {"2003-04V.001", false, {VerfuegbarVerwarnungen}},
        {"2003-04E.001", false, {VerfuegbarSpieltageLiga}},
        {"2003-04G.001", false, {VerfuegbarSportgerichtLiga}},
        {"2003-04U.001", false, {VerfuegbarUefaLiga}},
        {"1999-00x.001", false, {VerfuegbarTorschuetzenLiga}},  // another season, lower case
        {"2003-04e.023", false, {VerfuegbarSpieltageLiga}},  // another league sharing the directory
        {"2003-04x.001", false, {VerfuegbarTorschuetzen, VerfuegbarTorschuetzenLiga}},
        {"Spieler.007", true, {VerfuegbarSpieler}},
        {"SPIELER.007", true, {VerfuegbarSpieler}},
        {"ZusatzInfo.007", true, {VerfuegbarZusatzInfo}},
        {"Schiedsrichter.007", true, {VerfuegbarSchiedsrichter}},
        {"Trainer.007", true, {VerfuegbarTrainer}},
        {"Trainer.001", true, {}},    // the person files carry the linked extension
        {"Spieler.007", false, {}},   // and lie in the directory of the linked league
        {"2002-03C.001", false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        // A fresh league for each row; with a shared one the files of earlier rows would add their
        // flags.
        Liga liga;
        if (f.stamm) liga.stamm(QString::fromLatin1(f.datei));
        else liga.daten(QString::fromLatin1(f.datei));
        EXPECT_EQ(gesetzt(ErmittleDatenVerfuegbarkeit(liga.lc, false)), f.flags);
    }
}

TEST(Datenverfuegbarkeit, NoLeagueMissingDirectoriesAndFlag17) {
    Liga liga;
    liga.daten(QStringLiteral("2003-04X.001"));
    liga.stamm(QStringLiteral("Spieler.007"));
    // The X file gives two of the numbers and Spieler.007 the third; the true argument adds the
    // champion league flag without any file for it.
    EXPECT_EQ(gesetzt(ErmittleDatenVerfuegbarkeit(liga.lc, true)),
              (std::vector<std::size_t>{0, 9, 11, VerfuegbarMeisterLigaImLand}));

    TLigaControl ohneName = liga.lc;
    ohneName.LigaName = "";
    // Without a league name no flag is set, although the files are there and the argument is true.
    EXPECT_EQ(gesetzt(ErmittleDatenVerfuegbarkeit(ohneName, true)), std::vector<std::size_t>{});

    TLigaControl fehlt = liga.lc;
    fehlt.DatenPfad = liga.tmp.filePath(QStringLiteral("GIBTESNICHT"));
    fehlt.StammPfad = fehlt.DatenPfad;
    EXPECT_EQ(gesetzt(ErmittleDatenVerfuegbarkeit(fehlt, false)), std::vector<std::size_t>{});

    TLigaControl andereSchreibung = liga.lc;  // the stored directory in another letter case
    andereSchreibung.DatenPfad = liga.tmp.filePath(QStringLiteral("buli"));
    // The result equals that of the exact path, so on a case-sensitive file system the lookup has
    // to find BULI when asked for buli.
    EXPECT_EQ(gesetzt(ErmittleDatenVerfuegbarkeit(andereSchreibung, false)), (std::vector<std::size_t>{0, 9, 11}));
}

TEST(Datenverfuegbarkeit, CalendarYearSeasonsAndDirectoriesMatchingThePattern) {
    Liga liga;
    // A season without a slash goes into the file name unchanged, hence 2004N.001.
    liga.lc.Saison = "2004";
    liga.daten(QStringLiteral("2004N.001"));
    QDir().mkpath(liga.lc.DatenPfad + QStringLiteral("/ALTE.UEBERSICHT"));  // a directory named like "*E.*"
    // The directory raises the matchday flag just as a file would, even without the league's
    // extension; the other two flags come from the N file.
    EXPECT_EQ(gesetzt(ErmittleDatenVerfuegbarkeit(liga.lc, false)),
              (std::vector<std::size_t>{VerfuegbarKader, VerfuegbarSpieltageLiga, VerfuegbarKaderLiga}));
}

}  // namespace

namespace {

TLiga liga(std::string_view land, char modus) {
    TLiga l{};
    l.LigaName = "Liga";
    l.LandKuerzel = land;
    l.SaisonendeModus = modus;
    return l;
}

TEST(Datenverfuegbarkeit, Flag17AsksTheIndexForAChampionLeagueOfTheCountry) {
    struct Fall {
        std::vector<TLiga> ligen;
        std::uint16_t anzahl;
        std::uint8_t flag;
    };
    // A league counts only if both the country and the mode 'M' match and it lies within the
    // count.
    const std::vector<Fall> faelle = {
        {{liga("BRD", 'A'), liga("BRD", 'M')}, 2, 1},
        {{liga("BRD", 'A'), liga("AUT", 'M')}, 2, 0},
        {{liga("BRD", 'Q'), liga("BRD", 'A')}, 2, 0},
        {{liga("BRD", 'A'), liga("BRD", 'M')}, 1, 0},  // only the leagues the index counts
        {{liga("BRD", 'M')}, 5, 1},                    // a count beyond the list is bounded
    };
    Liga l;
    for (const Fall& f : faelle) {
        // Entry 0 is a filler and the leagues start at 1, so a count of 1 covers the first league
        // only and hides the 'M' league behind it.
        LigaListe.assign(1, TLiga{});
        LigaListe.insert(LigaListe.end(), f.ligen.begin(), f.ligen.end());
        AnzahlLigen = f.anzahl;
        LigaControl = l.lc;
        LigaControl.LandKuerzel = "BRD";
        // Presetting 1 shows which flags the call rewrites: a 0 afterwards was set by it, and a 1
        // in the match view flag was left alone.
        DatenVerfuegbarkeit.fill(1);
        PruefeDatenVerfuegbarkeit();
        EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarMeisterLigaImLand], f.flag);
        EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarSpielAnsichtOffen], 1);  // the open match view's, kept
        EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarTrainer], 0);
    }
    // These globals outlive the test, so they are emptied for the tests that run after it.
    LigaListe.clear();
    AnzahlLigen = 0;
    ClearLigaControl();
    DatenVerfuegbarkeit.fill(0);
}

}  // namespace
