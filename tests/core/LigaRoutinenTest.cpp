/*
 * Checks the routines that work on the open season and those that search the seasons of a whole
 * league family. The first group fills the globals SaisonDaten, Spieltage and LigaControl by hand
 * and adds small ruling or caution files where needed. The second writes season and matchday files
 * for four linked leagues, then asks for dates or for the seasons of a club. Such a search reads
 * other seasons than the open one, so one test also checks that the globals are as before
 * afterwards. Club searches run through the free function SaisonsDesVereins and through a
 * VereinsSaisons object, which keeps what it has read.
 */
#include <QDir>
#include <array>
#include <cstring>
#include <gtest/gtest.h>

#include "LigaTestdaten.h"
#include "core/LigaBackup.h"
#include "core/LigaAuswahl.h"
#include "core/LigaRoutinen.h"
#include "core/TSportgerichtClass.h"
#include "support/TestDateien.h"

namespace {

using namespace testdaten;

// Leaves the match number alone; tests that depend on rulings set Spielnummer themselves.
void setzeSpiel(TSpielpaarung& p, std::uint16_t heim, std::uint16_t gast, std::uint8_t status, const char* datum) {
    p.HeimVerein = heim;
    p.GastVerein = gast;
    p.Spielstatus = status;
    p.Datum = datum;
}

class OffeneSaison : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        // Must follow the base SetUp, which zeroes SaisonDaten. Pairings 1 to 3 are now in use,
        // and slot 4 serves as the one just beyond.
        SaisonDaten.SpieleProSpieltag = 3;
    }
};

TEST_F(OffeneSaison, AMatchdayHasOpenMatchesOnlyWithBothClubsAndStatusOpen) {
    struct Fall {
        std::uint16_t heim;
        std::uint16_t gast;
        std::uint8_t status;
        int slot;
        bool offen;
    };
    const Fall faelle[] = {
        {1, 2, 0, 1, true},  {1, 2, 1, 1, false}, {1, 2, 2, 2, false},
        {1, 0, 0, 3, false},  // a bye
        {0, 0, 0, 1, false},
        {1, 2, 0, 4, false},  // beyond the matches in use
    };
    for (const Fall& f : faelle) {
        ClearSpieltage();
        LigaControl.LetzterSpielplanSpieltag = 5;
        setzeSpiel(Spieltage[5].Paarungen[f.slot], f.heim, f.gast, f.status, "");
        setzeSpiel(Spieltage[4].Paarungen[1], 7, 8, 0, "");  // an open match of another matchday
        EXPECT_EQ(SpieltagHatOffeneSpiele(), f.offen) << f.heim << "-" << f.gast << " status " << int(f.status);
    }
    // Both numbers lie outside the matchdays and must give false, even though matchday 4 still
    // holds an open match from the loop.
    LigaControl.LetzterSpielplanSpieltag = 0;
    EXPECT_FALSE(SpieltagHatOffeneSpiele());
    LigaControl.LetzterSpielplanSpieltag = 47;
    EXPECT_FALSE(SpieltagHatOffeneSpiele());
}

TEST_F(OffeneSaison, OpenMatchesUpToAMatchdayLeaveOutMatchesWithARuling) {
    // A ruling (kind 2, result counted) on match 12, built at the documented offsets.
    ByteBuilder urteil(250);
    // Offset 12 carries the match number 12, offsets 2 and 4 the clubs 3 and 4, matching the
    // pairing set on matchday 2 below.
    urteil.u8(0, 2).u8(1, 2).u16(2, 3).u16(4, 4).u16(12, 12).u8(14, 2).u8(15, 0);
    schreibeDateiBytes(basis(QStringLiteral("1998-99G.001")), urteil.bytes());
    Sportgericht.Oeffnen("1998/99", "001", BasisPfad);

    ClearSpieltage();
    Spieltage[1].Paarungen[1].Spielnummer = 11;
    setzeSpiel(Spieltage[1].Paarungen[1], 1, 2, 1, "");
    Spieltage[2].Paarungen[1].Spielnummer = 12;
    setzeSpiel(Spieltage[2].Paarungen[1], 3, 4, 0, "");  // open, but ruled
    Spieltage[2].Paarungen[2].Spielnummer = 13;
    setzeSpiel(Spieltage[2].Paarungen[2], 5, 0, 0, "");  // a bye
    Spieltage[3].Paarungen[3].Spielnummer = 14;
    setzeSpiel(Spieltage[3].Paarungen[3], 6, 7, 0, "");
    Spieltage[4].Paarungen[4].Spielnummer = 15;
    setzeSpiel(Spieltage[4].Paarungen[4], 8, 9, 0, "");  // beyond the matches in use

    // Up to matchday 2 nothing counts: match 11 has status 1, match 12 has a ruling and match 13
    // is a bye. Matchday 3 adds match 14, which is open. A limit of 100 is accepted and still
    // finds it.
    const std::pair<int, bool> faelle[] = {{0, false}, {1, false}, {2, false}, {3, true}, {100, true}};
    for (const auto& [spieltag, offen] : faelle) EXPECT_EQ(OffeneSpieleBisSpieltag(spieltag), offen) << spieltag;

    // With match 14 closed, only match 15 in the unused slot 4 is left, and it must not count.
    Spieltage[3].Paarungen[3].Spielstatus = 2;
    EXPECT_FALSE(OffeneSpieleBisSpieltag(46));
    // Without the rulings match 12 counts as open again, which shows that the ruling alone had
    // hidden it.
    Sportgericht.Leeren();
    EXPECT_TRUE(OffeneSpieleBisSpieltag(2));
}

QByteArray vereinsVerwarnung(std::uint16_t spiel, std::array<std::uint8_t, 6> karten) {
    ByteBuilder b(14);
    // The match number at offset 2 is what the lookup goes by; the six card counts fill bytes 8 to
    // 13.
    b.u8(0, 3).u16(2, spiel).u16(4, 1).u16(6, 2);
    for (std::size_t i = 0; i < karten.size(); ++i) b.u8(8 + i, karten[i]);
    return b.bytes();
}

TEST_F(OffeneSaison, SumsTheClubCautionsOfTheFirstRecordOfAMatch) {
    LigaControl.Saison = "1998/99";
    LigaControl.LigaExt = "001";
    LigaControl.DatenPfad = BasisPfad;
    const auto summen = [](std::uint16_t spiel) {
        const TVerwarnungsSummen s = VerwarnungenVereinSummen(spiel);
        return std::array<int, 3>{s.Gelb, s.GelbRot, s.Rot};
    };
    // The outer parentheses are needed because the preprocessor would split the macro argument at
    // the comma in the template list.
    EXPECT_EQ(summen(12), (std::array<int, 3>{0, 0, 0}));  // no club-caution file

    schreibeDateiBytes(basis(QStringLiteral("1998-99v.001")),
                       vereinsVerwarnung(11, {1, 1, 1, 1, 1, 1}) + vereinsVerwarnung(12, {2, 3, 0, 1, 1, 0}) +
                           vereinsVerwarnung(12, {9, 9, 9, 9, 9, 9}));
    // The counts add up in neighbouring pairs: 2 + 3 = 5, 0 + 1 = 1 and 1 + 0 = 1. Had the second
    // record of match 12 been added, the sums would be 23, 19 and 19.
    EXPECT_EQ(summen(12), (std::array<int, 3>{5, 1, 1}));
    EXPECT_EQ(summen(11), (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(summen(13), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(OffeneSaison, GivesTheDateOfTheClubsFirstMatchOfTheMatchday) {
    ClearSpieltage();
    setzeSpiel(Spieltage[2].Paarungen[1], 10, 11, 1, "01081998");
    setzeSpiel(Spieltage[2].Paarungen[2], 12, 13, 0, "02081998");
    setzeSpiel(Spieltage[2].Paarungen[3], 14, 13, 0, "03081998");
    setzeSpiel(Spieltage[2].Paarungen[4], 15, 16, 0, "04081998");
    // The date comes back as stored, day first, whereas LetztesSpieltagsDatum returns it year
    // first. The status plays no part: club 10's match has status 1, club 13's has 0.
    EXPECT_EQ(SpielDatumVonVerein(2, 10), QStringLiteral("01081998"));
    EXPECT_EQ(SpielDatumVonVerein(2, 13), QStringLiteral("02081998"));  // away, first of two
    EXPECT_EQ(SpielDatumVonVerein(2, 15), QString());                  // beyond the matches in use
    EXPECT_EQ(SpielDatumVonVerein(2, 99), QString());
    EXPECT_EQ(SpielDatumVonVerein(0, 10), QString());
    EXPECT_EQ(SpielDatumVonVerein(47, 10), QString());
}

// A league family on disk: "Bundesliga" (001) in DATEN/BL, linked "Regionalliga" (002), the
// round "Bundesliga Nord Aufstiegsrunde" (004) and its base league (005) in DATEN/RL.
class LigaFamilie : public MitProgrammverzeichnis {
protected:
    void SetUp() override {
        MitProgrammverzeichnis::SetUp();
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/BL")));
        ASSERT_TRUE(QDir(BasisPfad).mkpath(QStringLiteral("Daten/RL")));
        // The leagues go straight into LigaListe without a LIGA.DAT, so AnzahlLigen has to be set
        // by hand to match. All four share the linked extension "001", which makes them one
        // family; element 0 stays the empty placeholder from the base SetUp.
        for (const LigaFelder& f :
             {LigaFelder{.name = "Bundesliga", .ext = "001", .datenPfad = "Z:\\DATEN\\BL\\"},
              LigaFelder{.name = "Regionalliga", .ext = "002", .datenPfad = "Z:\\DATEN\\RL\\", .stammExt = "001"},
              LigaFelder{.name = "Bundesliga Nord Aufstiegsrunde", .ext = "004", .datenPfad = "Z:\\DATEN\\RL\\",
                         .stammExt = "001"},
              LigaFelder{.name = "Bundesliga Nord", .ext = "005", .datenPfad = "Z:\\DATEN\\RL\\", .stammExt = "001"}}) {
            TLiga liga{};
            std::memcpy(static_cast<void*>(&liga), ligaSatz(f).constData(), sizeof liga);
            LigaListe.push_back(liga);
        }
        AnzahlLigen = 4;
    }

    // A season record with the given club numbers in slots 1.. and the club counts.
    void saison(const char* verzeichnis, const std::string& ext, const std::string& name, std::uint8_t spieltage,
                std::vector<std::uint16_t> vereine, std::uint8_t anzahl, std::uint8_t zweite = 0) {
        // Starts from a fully filled record and replaces only the two club counts and all 24 club
        // slots. A club may sit in a slot beyond both counts, which some tests use.
        ByteBuilder b = saisonSatz(ext, name, spieltage);
        b.u8(12, anzahl).u8(13, zweite);
        for (std::size_t slot = 0; slot < 24; ++slot) b.u16(90 + 2 * slot, slot < vereine.size() ? vereine[slot] : 0);
        schreibeDateiBytes(pfad(verzeichnis, name, 'C', ext), b.bytes());
    }

    void spieltage(const char* verzeichnis, const std::string& ext, const std::string& name,
                   const std::vector<std::string>& daten) {
        QByteArray bytes;
        std::uint8_t nr = 1;
        // Each date becomes a matchday numbered from 1 with a single match, 300 against 301. The
        // number of dates may differ from the matchday count in the season record.
        for (const std::string& d : daten) bytes += spieltagSatz(nr++, d, {{1, 300, 301, 1, 0, d, 1}});
        schreibeDateiBytes(pfad(verzeichnis, name, 'E', ext), bytes);
    }

    QString pfad(const char* verzeichnis, const std::string& saison, char art, const std::string& ext) const {
        // A slash cannot stand in a file name, so "1998/99" with kind 'C' and extension "001"
        // becomes "1998-99C.001", while "2000" gives "2000C.001".
        std::string stamm = saison.size() == 7 ? saison.substr(0, 4) + "-" + saison.substr(5, 2) : saison;
        return BasisPfad + QString::fromLatin1(verzeichnis) + u'/' + QString::fromStdString(stamm + art + "." + ext);
    }

    void oeffne(const char* saisonName) {
        // League and season must both be in LigaControl before LadeOffeneSaisonNeu, which loads
        // the season named there.
        WaehleLiga("Bundesliga");
        LigaControl.Saison = saisonName;
        LadeOffeneSaisonNeu();
    }
};

TEST_F(LigaFamilie, LastMatchdayDateOfTheFirstSeasonOfThatYearAndTheOpenSeasonComesBack) {
    saison("Daten/BL", "001", "1998/99", 3, {300, 301}, 2);
    spieltage("Daten/BL", "001", "1998/99", {"08081998", "15081998", "22081998", "29081998"});
    saison("Daten/RL", "002", "1998/99", 2, {300, 301}, 2);
    spieltage("Daten/RL", "002", "1998/99", {"09081998", "16081998"});
    saison("Daten/BL", "001", "2000", 2, {300, 301}, 2);
    spieltage("Daten/BL", "001", "2000", {"01032000", "08032000"});
    oeffne("2000");
    const TLigaControl vorher = LigaControl;
    ASSERT_EQ(SaisonDaten.Saison, "2000");

    // The season record counts 3 matchdays, so the fourth date in the file, 29 August, is ignored.
    // The linked league's 16 August is not taken either, since league 001 comes first.
    EXPECT_EQ(LetztesSpieltagsDatum(QStringLiteral("1998/99")), QStringLiteral("19980822"));
    EXPECT_EQ(LetztesSpieltagsDatum(QStringLiteral("2000")), QStringLiteral("20000308"));
    EXPECT_EQ(LetztesSpieltagsDatum(QStringLiteral("1995/96")), QString());

    // A depth of 0 means that every context saved during the searches was also restored.
    EXPECT_EQ(LigaControlTiefe(), 0);
    EXPECT_EQ(LigaControl.Saison, "2000");
    EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);
    EXPECT_EQ(SaisonDaten.Saison, "2000");
    EXPECT_EQ(SaisonDaten.AnzahlSpieltage, 2);
    EXPECT_EQ(Spieltage[2].Datum, "08032000");
    // The open season has two matchdays; a 3 here would be left over from reading 1998/99.
    EXPECT_EQ(Spieltage[3].Spieltagnummer, 0);
}

TEST_F(LigaFamilie, SeasonsOfAClubWithinACoachStation) {
    saison("Daten/RL", "002", "1997/98", 2, {7}, 1);
    saison("Daten/BL", "001", "1998/99", 2, {300, 301, 7}, 2, 3);  // in the second club count only
    saison("Daten/BL", "001", "1999/00", 2, {300, 301}, 2);
    saison("Daten/RL", "002", "1999/00", 2, {7, 301}, 2);
    saison("Daten/RL", "004", "1999/00", 2, {7, 301}, 2);  // a promotion round: left out
    saison("Daten/BL", "001", "2000/01", 2, {301, 7}, 2);
    saison("Daten/BL", "001", "2001/02", 2, {301, 300, 7}, 2);  // beyond both club counts

    struct Fall {
        const char* offen;
        const char* von;
        const char* bis;
        std::vector<std::string> erwartet;  // season + extension
    };
    // With a two-year season open, a month before July belongs to the season that began the year
    // before: "200005" ends in 1999/00, and "19980801" starts in 1998/99. A bare year means the
    // season starting in it, and an empty end leaves the range open. With "2000" open, the years
    // 1999 and 2000 are used directly, so May 2000 reaches 2000/01.
    const Fall faelle[] = {
        {"1999/00", "19980801", "200005", {"1998/99 001", "1999/00 002"}},
        {"1999/00", "199707", "", {"1997/98 002", "1998/99 001", "1999/00 002", "2000/01 001"}},
        {"1999/00", "1999", "1999", {"1999/00 002"}},
        {"1999/00", "19990615", "19990615", {"1998/99 001"}},  // before July: the season ending then
        {"1999/00", "19991231", "20000101", {"1999/00 002"}},
        {"2000", "19990801", "20000501", {"1999/00 002", "2000/01 001"}},  // years taken as they are
    };
    for (const Fall& f : faelle) {
        WaehleLiga("Bundesliga");
        // Only the name is set and no season is loaded; its form, "1999/00" or "2000", decides how
        // the dates are read.
        LigaControl.Saison = f.offen;
        std::vector<std::string> gefunden;
        for (const TVereinsSaison& s : SaisonsDesVereins(QString::fromLatin1(f.von), QString::fromLatin1(f.bis), 7)) {
            gefunden.push_back(s.Saison.str() + " " + s.LigaExt.str());
            EXPECT_EQ(s.LigaName.str(), s.LigaExt == "001" ? "Bundesliga" : "Regionalliga");
        }
        EXPECT_EQ(gefunden, f.erwartet) << f.offen << " " << f.von << " - " << f.bis;
    }
}

TEST_F(LigaFamilie, SeasonsOfAClubForManyStationsOfALeagueLookedInto) {
    saison("Daten/RL", "002", "1997/98", 2, {7}, 1);
    saison("Daten/BL", "001", "1998/99", 2, {300, 301, 7}, 2, 3);
    saison("Daten/BL", "001", "1999/00", 2, {300, 301}, 2);
    saison("Daten/RL", "002", "1999/00", 2, {7, 301}, 2);
    saison("Daten/RL", "004", "1999/00", 2, {7, 301}, 2);  // a promotion round: left out
    saison("Daten/BL", "001", "2000/01", 2, {301, 7}, 2);

    struct Fall {
        const char* von;
        const char* bis;
        std::uint16_t verein;
        std::vector<std::string> erwartet;  // season + extension
    };
    const Fall faelle[] = {
        {"19980801", "200005", 7, {"1998/99 001", "1999/00 002"}},
        {"199707", "", 7, {"1997/98 002", "1998/99 001", "1999/00 002", "2000/01 001"}},
        {"19990615", "19990615", 7, {"1998/99 001"}},  // before July: the season ending then
        {"1999", "2000", 301, {"1999/00 001", "1999/00 002", "2000/01 001"}},
        {"2001", "", 7, {}},
    };
    // No season is open: the family's own seasons tell that they span two years.
    WaehleLiga("Bundesliga");
    // Makes sure that the next answer can only come from the season files.
    ASSERT_TRUE(LigaControl.Saison.empty());
    VereinsSaisons saisons;
    EXPECT_TRUE(saisons.ZweiJahresSaisons());
    for (const Fall& f : faelle) {
        std::vector<std::string> gefunden;
        for (const TVereinsSaison& s :
             saisons.SaisonsDesVereins(QString::fromLatin1(f.von), QString::fromLatin1(f.bis), f.verein)) {
            gefunden.push_back(s.Saison.str() + " " + s.LigaExt.str());
        }
        EXPECT_EQ(gefunden, f.erwartet) << f.von << " - " << f.bis << " club " << f.verein;
    }

    // A season record changed after it was read is not read again.
    saison("Daten/BL", "001", "2000/01", 2, {301}, 1);
    // The loop has already read 2000/01 with club 7 in it, so this object still finds the club. A
    // new object reads the changed file and does not.
    EXPECT_EQ(saisons.SaisonsDesVereins(QStringLiteral("2000"), QStringLiteral("2000"), 7).size(), 1u);
    EXPECT_TRUE(VereinsSaisons().SaisonsDesVereins(QStringLiteral("2000"), QStringLiteral("2000"), 7).empty());
}

TEST_F(LigaFamilie, SeasonsOfARenamedClubUnderTheNumberOfEachSeason) {
    // Club 7 plays as 8 from 1999/00; a station stored at either number reaches the seasons of both.
    saison("Daten/BL", "001", "1998/99", 2, {300, 7}, 2);
    saison("Daten/BL", "001", "1999/00", 2, {300, 8}, 2);
    saison("Daten/RL", "002", "2000/01", 2, {8}, 1);
    WaehleLiga("Bundesliga");
    ClearMannschaften();
    // The two records point at each other, 7 to its successor 8 and 8 to its predecessor 7, and
    // the later one names 1999/00 as the season of the change. Each result therefore carries the
    // number valid in its season, whichever number was asked for.
    Mannschaften[1] = satz<TMannschaft>(mannschaftSatz(7, "Alt", "NONE", 0, 8));
    Mannschaften[2] = satz<TMannschaft>(mannschaftSatz(8, "Neu", "NONE", 7, 0, "1999/00"));
    const std::vector<std::string> alle{"1998/99 001 7", "1999/00 001 8", "2000/01 002 8"};
    for (const std::uint16_t verein : {7, 8}) {
        std::vector<std::string> einzeln;
        for (const TVereinsSaison& s : SaisonsDesVereins(QStringLiteral("199807"), QString(), verein))
            einzeln.push_back(s.Saison.str() + " " + s.LigaExt.str() + " " + std::to_string(s.Verein));
        EXPECT_EQ(einzeln, alle) << verein;
        VereinsSaisons saisons;
        std::vector<std::string> gefunden;
        for (const TVereinsSaison& s : saisons.SaisonsDesVereins(QStringLiteral("199807"), QString(), verein))
            gefunden.push_back(s.Saison.str() + " " + s.LigaExt.str() + " " + std::to_string(s.Verein));
        EXPECT_EQ(gefunden, alle) << verein;
    }
    // Mannschaften is global and would otherwise keep the two clubs after this test.
    ClearMannschaften();
}

TEST_F(LigaFamilie, SeasonsOfAClubInALeagueOfCalendarYears) {
    saison("Daten/BL", "001", "1998", 2, {7}, 1);
    saison("Daten/BL", "001", "1999", 2, {7}, 1);
    WaehleLiga("Bundesliga");
    VereinsSaisons saisons;
    EXPECT_FALSE(saisons.ZweiJahresSaisons());
    std::vector<std::string> gefunden;
    // Under the July rule "19990630" would mean 1998 and the season 1999 would be missing. As
    // calendar years the range runs from 1998 to 1999.
    for (const TVereinsSaison& s : saisons.SaisonsDesVereins(QStringLiteral("199807"), QStringLiteral("19990630"), 7))
        gefunden.push_back(s.Saison.str());
    EXPECT_EQ(gefunden, (std::vector<std::string>{"1998", "1999"})) << "years taken as they are";
}

}  // namespace
