/*
 * Tests the walk over the other leagues on a directory tree written to disk, where the leagues
 * differ in what gets them visited or passed over. SetUp writes the league list and the club files
 * and takes all rights from one of them. The test then walks as an ordinary user, and the callback
 * notes which league and first club are current at each stop. TearDown gives the file its rights
 * back before the base class finishes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <tuple>

#include "clubs/AndereLigen.h"
#include "core/LigaAuswahl.h"
#include "core/LigaDat.h"
#include "core/LigaLookups.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/LigaTestdaten.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

// The open league "Basis"; beside it leagues a club's views look into and leagues they pass over.
class AndereLigenTest : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        // Seen from Basis, Runde shares its directory and names 001 as its stem, Frauen differs in
        // `frauen`, Ohne gets no club file and Kaputt one that cannot be opened. That leaves
        // Zweite and Dritte.
        schreibeDateiBytes(
            basis(QStringLiteral("LIGA.DAT")),
            kopfSatz() + ligaSatz({.name = "Basis", .ext = "001", .datenPfad = "Z:\\BASIS\\"}) +
                ligaSatz({.name = "Runde", .ext = "002", .datenPfad = "Z:\\BASIS\\", .stammExt = "001"}) +
                ligaSatz({.name = "Zweite", .ext = "003", .datenPfad = "Z:\\ZWEITE\\"}) +
                ligaSatz({.name = "Frauen", .ext = "004", .datenPfad = "Z:\\FRAUEN\\", .frauen = 1}) +
                ligaSatz({.name = "Ohne", .ext = "005", .datenPfad = "Z:\\FEHLT\\"}) +
                ligaSatz({.name = "Kaputt", .ext = "006", .datenPfad = "Z:\\KAPUTT\\"}) +
                ligaSatz({.name = "Dritte", .ext = "007", .datenPfad = "Z:\\DRITTE\\"}));
        ASSERT_TRUE(LadeLigaDat());
        for (const auto& [verzeichnis, ext, name] :
             {std::tuple{"BASIS", "001", "FC Basis"}, std::tuple{"ZWEITE", "003", "FC Zweite"},
              std::tuple{"FRAUEN", "004", "FC Frauen"}, std::tuple{"KAPUTT", "006", "FC Kaputt"},
              std::tuple{"DRITTE", "007", "FC Dritte"}}) {
            schreibeDateiBytes(
                basis(QStringLiteral("%1/Mannschaft.%2").arg(QLatin1String(verzeichnis), QLatin1String(ext))),
                mannschaftSatz(1, name));
        }
        kaputt = basis(QStringLiteral("KAPUTT/Mannschaft.006"));
        ASSERT_EQ(::chmod(QFile::encodeName(kaputt).constData(), 0), 0);
        // The directories open to the user the walk runs as, the club file of KAPUTT not.
        for (const char* verzeichnis : {"BASIS", "ZWEITE", "FRAUEN", "KAPUTT", "DRITTE"}) {
            // Climbs from each directory up to the temporary one, because a file can be reached
            // only when every directory above it may be searched, and a temporary directory is
            // normally open to its owner alone.
            for (QString d = basis(QLatin1String(verzeichnis)); d.startsWith(tmp.path());
                 d = QFileInfo(d).absolutePath())
                ::chmod(QFile::encodeName(d).constData(), 0755);
        }
    }
    void TearDown() override {
        ::chmod(QFile::encodeName(kaputt).constData(), 0644);
        MitProgrammverzeichnis::TearDown();
    }

    QString kaputt;
};

TEST_F(AndereLigenTest, EachOtherLeagueOfTheClassIsTheContextWithItsClubsInTurn) {
    for (const char* offen : {"Basis", "Runde"}) {
        SCOPED_TRACE(offen);
        WaehleLiga(offen);
        // A copy, since the global LigaControl changes during the walk and the callback reads it.
        const TLigaControl aktuell = LigaControl;
        EXPECT_EQ(StammLigaName(aktuell), "Basis");
        QStringList gesehen;
        {
            // Mode 0 does not stop root, so a run as root could otherwise read the file of KAPUTT.
            AlsGewoehnlicherBenutzer benutzer;
            MitAnderenLigen(aktuell, StammLigaName(aktuell),
                            [&] { gesehen << LigaControl.LigaName.q() + u':' + Mannschaften[1].Name.q(); });
        }
        // The same list for both open leagues: the stem of Runde is Basis, so neither of the two
        // turns up as another league.
        EXPECT_EQ(gesehen, QStringList({QStringLiteral("Zweite:FC Zweite"), QStringLiteral("Dritte:FC Dritte")}));
    }
}

}  // namespace
