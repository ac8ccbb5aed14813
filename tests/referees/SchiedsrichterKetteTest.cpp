// The referee views read a match's referee team and cards straight from its detail chain: on
// detail files built byte by byte (teams that name one official twice, a chain that ends before
// its referee record, missed penalties, a match without an index record), the team and the cards
// equal what the loaded detail groups give, and the officials of the season count as the loaded
// matches would count them. The sort date of a match equals the text-built one.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "core/Bytes.h"
#include "core/IoFehler.h"
#include "core/LigaRoutinen.h"
#include "core/SaisonDetailLeser.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/ZPfad.h"
#include "referees/SchiedsrichterEinsaetze.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"

namespace {

// A 54-byte detail record of kind `art` linked to `naechster`.
QByteArray satz(char art, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, art).u16(52, naechster);
    return b.bytes();
}

// A referee record: referee, both assistants and fourth official at bytes 2, 4, 6, 8.
QByteArray team(std::uint16_t s, std::uint16_t a1, std::uint16_t a2, std::uint16_t vierter, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, 'S').u16(2, s).u16(4, a1).u16(6, a2).u16(8, vierter).u16(52, naechster);
    return b.bytes();
}

// An event record ('T' or 'V') with the event kinds `arten` (the kind at byte 6 of each 10-byte
// event from byte 2).
QByteArray ereignisse(char art, std::initializer_list<std::uint8_t> arten, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, art).u16(52, naechster);
    int k = 0;
    for (const std::uint8_t a : arten) b.u8(2 + 10 * k++ + 6, a);
    return b.bytes();
}

// A missed-penalty record with the clubs `vereine` (words from byte 2).
QByteArray fehlelfmeter(std::initializer_list<std::uint16_t> vereine, std::uint16_t naechster) {
    ByteBuilder b(54);
    b.ch(0, 'E').u16(52, naechster);
    int k = 0;
    for (const std::uint16_t v : vereine) b.u16(2 + 2 * k++, v);
    return b.bytes();
}

// Counts side by side, so that a failure shows them all.
template <typename... T>
std::vector<int> werte(T... t) {
    return {static_cast<int>(t)...};
}

QByteArray indexSatz(std::uint16_t spiel, std::uint16_t erster) {
    ByteBuilder b(12);
    b.ch(0, 'A').u16(2, spiel).u16(10, erster);
    return b.bytes();
}

class SchiedsrichterKetteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        ClearLigaControl();
        LigaControl.DatenPfad = tmp_.path() + QStringLiteral("/");
        LigaControl.StammPfad = tmp_.path() + QStringLiteral("/");
        LigaControl.LigaExt.set("017");
        LigaControl.StammExt.set("017");
        LigaControl.Saison.set("2003/04");
        ClearSaisonDaten();
        ClearSpieltage();
        SaisonDaten.LigaExt.set("017");
        SaisonDaten.Saison.set("2003/04");
        SaisonDaten.SpieleProSpieltag = 6;

        // Records 1.. of the detail file; the chains of matches 1 to 4 and 6.
        const std::vector<QByteArray> details = {
            // match 1 (records 1-5): referee also fourth official, one assistant named twice
            team(7, 8, 8, 7, 2), ereignisse('V', {1, 2, 3, 3}, 3), fehlelfmeter({4, 0, 5}, 4),
            ereignisse('T', {3, 4, 1, 7}, 5), satz('B', 0),
            // match 2 (records 6-9): the third line-up ends the chain before the referee record
            satz('A', 7), satz('A', 8), satz('A', 9), team(8, 0, 9, 0, 0),
            // match 3 (records 10-11): the referee of match 1 now an assistant
            ereignisse('V', {2}, 11), team(9, 7, 10, 11, 0),
            // match 4 (record 12): open, not counted
            team(12, 13, 14, 15, 0),
            // match 6 (records 13-14): a second referee record is not taken
            team(0, 16, 0, 0, 14), team(17, 0, 0, 0, 0),
        };
        QByteArray d(54, '\0');
        for (const QByteArray& s : details) d += s;
        schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("2003-04D.017"), d);
        schreibeDateiBytes(LigaControl.DatenPfad + QStringLiteral("2003-04I.017"),
                           indexSatz(1, 1) + indexSatz(2, 6) + indexSatz(3, 10) + indexSatz(4, 12) + indexSatz(6, 13) +
                               indexSatz(1, 12));

        // Matchday 1: matches 1 to 6 (match 5 without details), all played but match 4.
        for (int k = 1; k <= 6; ++k) {
            TSpielpaarung& p = Spieltage[1].Paarungen[k];
            p.Spielnummer = static_cast<std::uint16_t>(k);
            p.HeimVerein = static_cast<std::uint16_t>(2 * k - 1);
            p.GastVerein = static_cast<std::uint16_t>(2 * k);
            p.Datum.set("15082003");
            p.Spielstatus = k == 4 ? 0 : 1;
        }
    }
    void TearDown() override {
        ClearSpieltage();
        ClearSaisonDaten();
        ClearLigaControl();
    }

private:
    QTemporaryDir tmp_;
};

TEST_F(SchiedsrichterKetteTest, TheTeamAndTheCardsOfAChainAreThoseOfTheLoadedMatch) {
    const SaisonDetailLeser details;
    SaisonDetailLeser laden;
    std::vector<const TDetailDatensatz*> kette;
    for (std::uint16_t spiel = 0; spiel <= 7; ++spiel) {
        SCOPED_TRACE(spiel);
        const bool geladen = laden.LadeSpiel(spiel);
        EXPECT_EQ(details.LeseKette(spiel, kette), geladen);
        const TSchiedsrichterDaten t = SchiedsrichterTeam(kette);
        const TSchiedsrichterDaten& g = SpielSchiedsrichter.Schiedsrichter;
        EXPECT_EQ(werte(t.Schiedsrichter, t.Assistent1, t.Assistent2, t.VierterOffizieller),
                  werte(g.Schiedsrichter, g.Assistent1, g.Assistent2, g.VierterOffizieller));
        const TKartenUndElfmeter k = KartenUndElfmeter(kette);
        const TKartenUndElfmeter z = ZaehleKartenUndElfmeter();
        EXPECT_EQ(werte(k.Gelb, k.GelbRot, k.Rot, k.Elfmeter), werte(z.Gelb, z.GelbRot, z.Rot, z.Elfmeter));
        for (const std::uint16_t nummer : {0, 7, 8, 9, 17}) {
            EXPECT_EQ(SchiedsrichterRolle(t, nummer), SchiedsrichterRolle(nummer)) << nummer;
        }
    }
    // Match 1 as its bytes give it: two yellows, a yellow-red, a red, and penalties (two missed,
    // three scored or missed in the goal record).
    ASSERT_TRUE(details.LeseKette(1, kette));
    const TKartenUndElfmeter k = KartenUndElfmeter(kette);
    EXPECT_EQ(werte(k.Gelb, k.GelbRot, k.Rot, k.Elfmeter), werte(2, 1, 1, 5));
    EXPECT_EQ(std::uint16_t{SchiedsrichterTeam(kette).Schiedsrichter}, 7);
    ASSERT_TRUE(details.LeseKette(2, kette));
    EXPECT_EQ(kette.size(), 2u);
    EXPECT_EQ(std::uint16_t{SchiedsrichterTeam(kette).Schiedsrichter}, 0);
    EXPECT_FALSE(details.LeseKette(5, kette));
    EXPECT_TRUE(kette.empty());
}

TEST_F(SchiedsrichterKetteTest, OfficialsNamedTwiceCountOncePerRole) {
    SchiedsrichterSaisonEinsaetze einsaetze;
    einsaetze.SetzeSpieltag(1);
    einsaetze.ErmittleEinsaetze();
    struct Erwartet {
        int nummer, spiele, assistent, vierter, gelb, gelbRot, rot, elfmeter;
    };
    // In the order they first appear: match 1 gives 7 (referee and fourth official) and 8 (once
    // an assistant), match 3 gives 9, 10 and 11 and counts 7 as an assistant, match 6 gives 16.
    const std::array<Erwartet, 6> erwartet{{{7, 1, 1, 1, 2, 1, 1, 5},
                                            {8, 0, 1, 0, 0, 0, 0, 0},
                                            {9, 1, 0, 0, 0, 1, 0, 0},
                                            {10, 0, 1, 0, 0, 0, 0, 0},
                                            {11, 0, 0, 1, 0, 0, 0, 0},
                                            {16, 0, 1, 0, 0, 0, 0, 0}}};
    ASSERT_EQ(einsaetze.Anzahl(), static_cast<int>(erwartet.size()));
    for (int n = 1; n <= einsaetze.Anzahl(); ++n) {
        const TSchiedsrichterSaisonSumme e = einsaetze.HoleEintrag(n);
        const Erwartet& x = erwartet[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE(n);
        EXPECT_EQ(werte(e.Nummer, e.Spiele, e.AssistentSpiele, e.VierterSpiele, e.Gelb, e.GelbRot, e.Rot, e.Elfmeter),
                  werte(x.nummer, x.spiele, x.assistent, x.vierter, x.gelb, x.gelbRot, x.rot, x.elfmeter));
    }
    // One row per named official and role, in the team's order, each with the match's data.
    struct Zeile {
        int nummer, spiel, art;
    };
    const std::array<Zeile, 9> zeilen{{{7, 1, EinsatzSchiedsrichter},
                                       {8, 1, EinsatzAssistent},
                                       {8, 1, EinsatzAssistent},
                                       {7, 1, EinsatzVierter},
                                       {9, 3, EinsatzSchiedsrichter},
                                       {7, 3, EinsatzAssistent},
                                       {10, 3, EinsatzAssistent},
                                       {11, 3, EinsatzVierter},
                                       {16, 6, EinsatzAssistent}}};
    ASSERT_EQ(einsaetze.Einsatzliste().size(), zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const TSchiedsrichterEinsatz& e = einsaetze.Einsatzliste()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.SchiedsrichterNummer, zeilen[i].nummer);
        EXPECT_EQ(e.SpielNummer, zeilen[i].spiel);
        EXPECT_EQ(e.Einsatzart, zeilen[i].art);
        EXPECT_EQ(e.HeimVerein, 2 * zeilen[i].spiel - 1);
        EXPECT_EQ(e.Datum.str(), "20030815");
        EXPECT_EQ(e.Saison.str(), "2003/04");
        EXPECT_EQ(e.LigaExt.str(), "017");
        EXPECT_EQ(e.DatenPfad, LigaControl.DatenPfad);
    }
}

// A 14-byte club-caution record: matchday at 0, match at 2, clubs at 4 and 6, then yellow,
// yellow-red and red of home and away side from byte 8.
QByteArray verwarnung(std::uint8_t tag, std::uint16_t spiel, std::array<std::uint8_t, 6> karten) {
    ByteBuilder b(14);
    b.u8(0, tag).u16(2, spiel).u16(4, 1).u16(6, 2);
    for (std::size_t k = 0; k < karten.size(); ++k) b.u8(8 + k, karten[k]);
    return b.bytes();
}

TEST_F(SchiedsrichterKetteTest, ClubCautionsOfAMatchAreItsFirstRecordAsTheCautionsFileGivesIt) {
    const QString datei = LigaControl.DatenPfad + QStringLiteral("2003-04V.017");
    // Unsorted, two records of match 3 (the first counts), counts beyond 255 together, a record
    // of match 0 and one removed in memory (matchday 0) as a damaged file may hold them, and a
    // partial record at the end.
    const QByteArray gemischt = verwarnung(2, 9, {1, 2, 0, 1, 0, 0}) + verwarnung(1, 3, {200, 100, 3, 0, 255, 1}) +
                                verwarnung(1, 3, {1, 1, 1, 1, 1, 1}) + verwarnung(1, 0, {4, 0, 0, 0, 0, 0}) +
                                verwarnung(0, 5, {0, 2, 0, 0, 1, 0}) + QByteArray(5, '\x07');
    struct Fall {
        const char* name;
        QByteArray bytes;   // the file's bytes; no file when `ohneDatei`
        bool ohneDatei;
        bool verzeichnis;   // a directory of the file's name instead
    };
    const std::array<Fall, 5> faelle{{{"mixed records", gemischt, false, false},
                                      {"one record", verwarnung(3, 65535, {1, 0, 0, 0, 0, 1}), false, false},
                                      {"empty file", QByteArray(), false, false},
                                      {"no file", QByteArray(), true, false},
                                      {"a directory of that name", QByteArray(), true, true}}};
    const std::array<std::uint16_t, 9> spiele{0, 1, 3, 4, 5, 9, 10, 4000, 65535};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(datei);
        QDir().rmdir(datei);
        if (!fall.ohneDatei) schreibeDateiBytes(datei, fall.bytes);
        if (fall.verzeichnis) {
            ASSERT_TRUE(QDir().mkdir(datei));
        }
        const VereinsKartenDerSaison karten;
        const bool vorhanden = SaisonDateiVorhanden(LigaControl.DatenPfad, "2003/04", 'V', "017");
        EXPECT_EQ(karten.Vorhanden(), vorhanden);
        const TVerwarnungenVerein liste("2003/04", "017", LigaControl.DatenPfad);
        for (const std::uint16_t spiel : spiele) {
            SCOPED_TRACE(spiel);
            const TVerwarnungsSummen a = karten.Summen(spiel);
            const TVerwarnungsSummen b = VerwarnungenVereinSummen(spiel);
            EXPECT_EQ(werte(a.Gelb, a.GelbRot, a.Rot), werte(b.Gelb, b.GelbRot, b.Rot));
            TVereinsVerwarnung erwartet{};
            if (vorhanden) liste.SucheSpiel(spiel, erwartet);
            EXPECT_EQ(bytesVon(karten.ErsterEintrag(spiel)), bytesVon(erwartet));
        }
    }
    // Match 3 as the bytes give it: its first record, the counts capped at 255.
    QFile::remove(datei);
    QDir().rmdir(datei);
    schreibeDateiBytes(datei, gemischt);
    const VereinsKartenDerSaison karten;
    const TVerwarnungsSummen s = karten.Summen(3);
    EXPECT_EQ(werte(s.Gelb, s.GelbRot, s.Rot), werte(255, 3, 255));
    EXPECT_EQ(karten.ErsterEintrag(3).GelbHeim, 200);
    EXPECT_EQ(karten.ErsterEintrag(0).GelbHeim, 4);
}

TEST_F(SchiedsrichterKetteTest, AClubCautionsFileBeyondItsCountIsRefused) {
    const QString datei = LigaControl.DatenPfad + QStringLiteral("2003-04V.017");
    schreibeDateiBytes(datei, QByteArray(14 * 65536, '\x01'));
    const auto meldung = [](auto lies) -> QString {
        try {
            lies();
        } catch (const IoFehler& f) {
            return f.meldung();
        }
        return QString();
    };
    const QString erwartet = meldung([] { const TVerwarnungenVerein v("2003/04", "017", LigaControl.DatenPfad); });
    ASSERT_FALSE(erwartet.isEmpty());
    EXPECT_EQ(meldung([] { const VereinsKartenDerSaison karten; }), erwartet);
}

TEST(SetzeSortierDatum, StoresTheSortDateTheTextGives) {
    const std::array<std::string, 8> daten{"", "1", "0108", "01082003", "0108200", "010820031", "01\xE4" "82003",
                                           "3112\x81" "999"};
    for (const std::string& d : daten) {
        PString<8> datum{};
        datum.set(d);
        PString<8> ziel{};
        ziel.set("XXXXXXXX");
        SetzeSortierDatum(ziel, datum);
        PString<8> erwartet{};
        erwartet.set("XXXXXXXX");
        erwartet.setQ(SortierDatum(datum));
        EXPECT_EQ(bytesVon(ziel), bytesVon(erwartet)) << d;
    }
}

}  // namespace
