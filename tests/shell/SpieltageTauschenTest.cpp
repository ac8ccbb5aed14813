// Swapping two matchdays without a window: the check of the typed matchdays, the match entries
// with their dates and results, the rulings, bonus points and club cautions that move with them,
// and the scorer records and matchday statistics counted for the matches on their new matchdays.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <map>

#include "core/IoFehler.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/RecordDatei.h"
#include "core/LigaRoutinen.h"
#include "core/SaisonOeffnen.h"
#include "core/SpielDetailDatei.h"
#include "core/TSpielDetails.h"
#include "core/TLiga.h"
#include "core/TBonuspunkteClass.h"
#include "core/TSportgerichtClass.h"
#include "core/TVerwarnungenVereinClass.h"
#include "core/TStatistikSaetze.h"
#include "results/TabellenSaison.h"
#include "shell/SpieltageTauschen.h"
#include "support/ByteBuilder.h"
#include "support/DemoLigen.h"
#include "support/TestLiga.h"

namespace {

// Runs TauscheSpieltage on a small season of four clubs, and in the last test on a generated one,
// and checks both the matchdays in memory and the season files that were rewritten. The fixture
// puts two matches each on matchdays 1 and 3 and leaves the others empty. Match 1 alone has an
// index record, and that decides whether a date travels with its match. Tests put their extra
// files in place before the swap and read them back afterwards; the list handed to the swap tells
// which files were written and in which order.
class SpieltageTauschenTest : public tabellentest::TabellenSaison {
protected:
    // Matches 1 and 6 are dated one day after their matchday (2 and 16 August against 1 and 15
    // August), so a test can tell a date that was kept from one that was replaced.
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{10, "Aachen"}, {11, "Bochum"}, {12, "Celle"}, {13, "Dresden"}});
        SaisonDaten.SpieleProSpieltag = 2;
        SaisonDaten.AnzahlSpieltage = 6;
        SaisonDaten.AktuellerSpieltag = 3;
        spieltagsDatum(1, "01082003");
        spiel(1, 1, 1, 10, 11, 2, 1, 1, "02082003");
        spiel(1, 2, 2, 12, 13, 0, 0, 0, "01082003");
        spieltagsDatum(3, "15082003");
        spiel(3, 1, 5, 10, 12, 0, 0, 0, "15082003");
        spiel(3, 2, 6, 11, 13, 0, 0, 1, "16082003");
        // Match 1 has details.
        ByteBuilder index(12);
        // Only the index file is written here, with status 'A' and match number 1; the details
        // themselves are added by detailsVonSpiel1 in the test that needs them.
        index.u8(0, 'A').u16(2, 1).u16(10, 1);
        schreibeDateiBytes(datei("2003-04I.017"), index.bytes());
    }

    // Player 100 of club 10 is fixed in each record, so callers vary only the status, the
    // matchday, the match and the goals.
    static QByteArray torschuetze(char status, std::uint8_t spieltag, std::uint16_t spiel, std::uint8_t tore) {
        ByteBuilder b(10);
        b.u8(0, static_cast<std::uint8_t>(status)).u8(1, spieltag).u16(2, spiel).u16(4, 100).u16(6, 10).u8(8, tore);
        return b.bytes();
    }
    static QByteArray statistik(std::uint8_t spieltag, std::int32_t zuschauer) {
        // The signed spectator count goes in as its unsigned bit pattern, which the signed field
        // of the record reads back unchanged.
        ByteBuilder b(24);
        b.u8(0, 'A').u8(1, spieltag).u32(4, static_cast<std::uint32_t>(zuschauer));
        return b.bytes();
    }
    // The details of match 1 as the editor stores them: a goal of player 100 of club 10 and
    // `zuschauer` spectators.
    static void detailsVonSpiel1(std::int32_t zuschauer) {
        // The event and index buffers are global. They are emptied before filling and again at the
        // end, so that nothing of another match is counted with this one and nothing of this one
        // leaks into the swap.
        ClearSpielDetails();
        ClearSpielIndex();
        Ereignisse[1].Detailart = 'T';
        Ereignisse[1].Ereignis.Eintrag[1] = {10, 1, 0, 100, 1, 20, 0, 1};
        SpielIndex.IndexStatus = 'A';
        SpielIndex.Spielnummer = 1;
        SpielIndex.Zuschauer = zuschauer;
        DetailAnzahlen anzahlen{};
        // The counts come from the event buffers, so the goal has to be entered before this call;
        // saving then takes the counts as its argument.
        ZaehleSpielDetails(anzahlen);
        SpeichereSpielDetails(anzahlen, DetailSatznummern{});
        int position = 0;
        // The fixture's index file already holds match 1, so the lookup succeeds and yields the
        // position under which the record is written back. The spectators and the first detail
        // record are set after it, so that they stand in the record whatever the lookup left in
        // the buffer.
        ASSERT_TRUE(SucheSpielIndex(1, position));
        SpielIndex.Zuschauer = zuschauer;
        SpielIndex.ErsterDetailsatz = 1;
        SchreibeSpielIndex(position);
        ClearSpielDetails();
        ClearSpielIndex();
    }
};

TEST_F(SpieltageTauschenTest, TypedMatchdaysAreChecked) {
    struct Fall {
        const char* a;
        const char* b;
        const char* fehler;
        int feld;
    };
    // The season has 6 matchdays, so 0 and 7 lie just outside the range. feld names the input at
    // fault, 1 or 2; two equal matchdays are reported on the first input, and "5" and "05" are
    // equal because the numbers are compared, not the texts.
    const Fall faelle[] = {
        {"", "3", "Bitte geben Sie einen Spieltag.", 1},
        {"0", "3", "Der Spieltag muss zwischen 1 und 6 liegen.", 1},
        {"3", "", "Bitte geben Sie einen Spieltag.", 2},
        {"3", "7", "Der Spieltag muss zwischen 1 und 6 liegen.", 2},
        {"3", "3", "Die Spieltage können nicht identisch sein.", 1},
        {"5", "05", "Die Spieltage können nicht identisch sein.", 1},
        {"2", "3", nullptr, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + "/" + f.b);
        const auto fehler = SpieltagePruefen(QString::fromUtf8(f.a), QString::fromUtf8(f.b));
        // A row without a message stands for a valid pair, for which no error may come back.
        if (!f.fehler) {
            EXPECT_FALSE(fehler.has_value());
            continue;
        }
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(fehler->text, QString::fromUtf8(f.fehler));
        EXPECT_EQ(fehler->feld, f.feld);
    }
}

TEST_F(SpieltageTauschenTest, MatchesChangePlacesWithResultsAndTakeTheirNewMatchdaysDateUnlessDetailed) {
    QStringList geschrieben;
    TauscheSpieltage(1, 3, geschrieben);
    // The matchdays keep their own numbers and dates; only the match entries cross over, each into
    // the same slot of the other matchday.
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 1);
    EXPECT_EQ(Spieltage[3].Spieltagnummer, 3);
    EXPECT_EQ(Spieltage[1].Datum.str(), "01082003");
    EXPECT_EQ(Spieltage[1].Paarungen[1].Spielnummer, 5);
    EXPECT_EQ(Spieltage[1].Paarungen[1].Datum.str(), "01082003");
    EXPECT_EQ(Spieltage[1].Paarungen[2].Spielnummer, 6);
    EXPECT_EQ(Spieltage[1].Paarungen[2].Spielstatus, 1);
    // Match 6 was played and had its own date, 16 August, but without an index record it still
    // takes the date of matchday 1.
    EXPECT_EQ(Spieltage[1].Paarungen[2].Datum.str(), "01082003");
    const TSpielpaarung& gespielt = Spieltage[3].Paarungen[1];
    EXPECT_EQ(gespielt.Spielnummer, 1);
    EXPECT_EQ(gespielt.HeimTore, 2);
    EXPECT_EQ(gespielt.GastTore, 1);
    EXPECT_EQ(gespielt.Datum.str(), "02082003");  // has details: keeps its date
    EXPECT_EQ(Spieltage[3].Paarungen[2].Datum.str(), "15082003");
    // The current matchday is a position in the season, not a property of the matches, so it does
    // not move with them.
    EXPECT_EQ(SaisonDaten.AktuellerSpieltag, 3);
    // The match with an index record now counts on matchday 3 of the matchday statistics.
    EXPECT_EQ(geschrieben, (QStringList{"2003-04S.017", "2003-04E.017"}));
    // Three records of 226 bytes make 678 bytes: the file ends with matchday 3, the last one with
    // fixtures, although the season has 6.
    EXPECT_EQ(QFileInfo(datei("2003-04E.017")).size(), 3 * 226);
}

// The scorers and the matchday statistics are those the details of the matches give on their new
// matchdays: records that no details back (left behind by older versions) are gone.
TEST_F(SpieltageTauschenTest, RulingsMoveAndTheStatisticsCountTheMatchesOnTheirNewMatchdays) {
    tabellentest::Urteil spiel2{.art = Urteilsart::Punktabzug, .spieltag = 1, .verein1 = 12, .punktabzug = 3, .spielNummer = 2};
    // This ruling names no match, so no match can pull it along and it stays on matchday 3. The
    // ruling of match 2 goes from 1 to 3, and so both end on the same matchday for different
    // reasons.
    tabellentest::Urteil ohneSpiel{.art = Urteilsart::Punktabzug, .spieltag = 3, .verein1 = 13, .punktabzug = 1};
    urteile({spiel2, ohneSpiel});
    detailsVonSpiel1(1000);
    // The seeded records disagree with the stored details on purpose: 2 goals instead of 1 for
    // match 1, a record with status 'D', and one for match 6, which has no details. One remaining
    // record with 1 goal shows that the file was counted anew and not just renumbered.
    schreibeDateiBytes(datei("2003-04X.017"), tabellentest::verkettet({torschuetze('A', 1, 1, 2), torschuetze('D', 0, 1, 0),
                                                                        torschuetze('A', 3, 6, 1)}));
    // Of these three records only the 1000 spectators of match 1 are backed by details, and they
    // have to turn up on matchday 3.
    schreibeDateiBytes(datei("2003-04S.017"), tabellentest::verkettet({statistik(1, 1000), statistik(2, 2000), statistik(3, 3000)}));

    QStringList geschrieben;
    TauscheSpieltage(1, 3, geschrieben);
    EXPECT_EQ(geschrieben, (QStringList{"2003-04G.017", "2003-04S.017", "2003-04X.017", "2003-04E.017"}));

    // Opened again before reading, so that the entries come from the season's file as the swap
    // left it.
    Sportgericht.Oeffnen("2003/04", "017", LigaControl.DatenPfad);
    ASSERT_EQ(Sportgericht.Anzahl(), 2);
    for (std::uint16_t i = 1; i <= 2; ++i) {
        const TUrteil u = Sportgericht.Eintrag(i);
        EXPECT_EQ(u.Spieltag, 3) << u.SpielNummer;  // the ruling of match 2 and the one of matchday 3
    }
    const auto torschuetzen = leseAlleSaetze<TTorschuetzenEintrag>(datei("2003-04X.017"));
    ASSERT_EQ(torschuetzen.size(), 1u);
    EXPECT_EQ(torschuetzen[0].EintragStatus, 'A');
    EXPECT_EQ(torschuetzen[0].Spieltag, 3);
    EXPECT_EQ(torschuetzen[0].Spielnummer, 1);
    EXPECT_EQ(torschuetzen[0].SpielerNummer, 100);
    EXPECT_EQ(torschuetzen[0].VereinsNummer, 10);
    EXPECT_EQ(torschuetzen[0].Tore, 1);
    const auto statistiken = leseAlleSaetze<TSpieltagStatistik>(datei("2003-04S.017"));
    ASSERT_EQ(statistiken.size(), 1u);
    EXPECT_EQ(statistiken[0].Spieltag, 3);
    EXPECT_EQ(statistiken[0].Zuschauer, 1000);
}

// Bonus points and club cautions count on the matchday they name (the table after a matchday,
// the cautions list): they move with their matches too; one of a match on neither matchday stays.
TEST_F(SpieltageTauschenTest, BonusPointsAndClubCautionsMoveWithTheirMatches) {
    const auto bonus = [](std::uint8_t spieltag, std::uint16_t spiel, std::int8_t heim) {
        ByteBuilder b(10);
        // The points are signed but stored in one byte, so -1 goes in as 255. The clubs are the
        // same for each record because the test looks only at match and matchday.
        b.u8(0, spieltag).u16(2, spiel).u16(4, 10).u16(6, 11).u8(8, static_cast<std::uint8_t>(heim));
        return b.bytes();
    };
    const auto verwarnung = [](std::uint8_t spieltag, std::uint16_t spiel, std::uint8_t gelb) {
        ByteBuilder b(14);
        b.u8(0, spieltag).u16(2, spiel).u16(4, 12).u16(6, 13).u8(8, gelb);
        return b.bytes();
    };
    // Match 3 is on neither swapped matchday, so its record has to stay on matchday 2, while match
    // 1 goes to 3 and match 6 to 1.
    schreibeDateiBytes(datei("2003-04B.017"), tabellentest::verkettet({bonus(1, 1, 2), bonus(2, 3, -1), bonus(3, 6, 1)}));
    schreibeDateiBytes(datei("2003-04V.017"), tabellentest::verkettet({verwarnung(1, 2, 4), verwarnung(3, 5, 6)}));

    QStringList geschrieben;
    TauscheSpieltage(1, 3, geschrieben);
    // The bonus and caution files come on top of the two files that a swap writes without them.
    // The matchday file stands last.
    EXPECT_EQ(geschrieben, (QStringList{"2003-04B.017", "2003-04V.017", "2003-04S.017", "2003-04E.017"}));

    const auto punkte = leseAlleSaetze<TBonuspunkteEintrag>(datei("2003-04B.017"));
    ASSERT_EQ(punkte.size(), 3u);
    // Keyed by match number, so the check does not depend on the order in which the swap leaves
    // the records.
    std::map<int, int> bonusTag;
    for (const TBonuspunkteEintrag& b : punkte) bonusTag[b.SpielNummer] = b.Spieltag;
    EXPECT_EQ(bonusTag, (std::map<int, int>{{1, 3}, {3, 2}, {6, 1}}));
    const auto verwarnungen = leseAlleSaetze<TVereinsVerwarnung>(datei("2003-04V.017"));
    ASSERT_EQ(verwarnungen.size(), 2u);
    std::map<int, int> verwarnungTag;
    for (const TVereinsVerwarnung& v : verwarnungen) verwarnungTag[v.SpielNummer] = v.Spieltag;
    EXPECT_EQ(verwarnungTag, (std::map<int, int>{{2, 3}, {5, 1}}));
}

TEST_F(SpieltageTauschenTest, AFailedWriteSaysWhichFilesWereAlreadyWritten) {
    schreibeDateiBytes(datei("2003-04S.017"), statistik(1, 1000));
    // A directory under the file's name makes the write fail whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkdir(datei("2003-04E.017")));  // the matchday file cannot be replaced
    QStringList geschrieben;
    EXPECT_THROW(TauscheSpieltage(1, 3, geschrieben), IoFehler);
    // The list is filled as the files are written, so it survives the exception and names the
    // statistics file, which was done before the matchday file failed.
    EXPECT_EQ(geschrieben, QStringList{"2003-04S.017"});
}

TEST_F(SpieltageTauschenTest, AMatchdayWithoutFixturesTakesItsNumberWhenItReceivesMatches) {
    QStringList geschrieben;
    TauscheSpieltage(3, 5, geschrieben);
    EXPECT_EQ(Spieltage[5].Spieltagnummer, 5);
    EXPECT_EQ(Spieltage[5].Paarungen[1].Spielnummer, 5);
    // Match 5 has no index record and so takes the date of its new matchday, which is still empty.
    EXPECT_EQ(Spieltage[5].Paarungen[1].Datum.str(), "");
    EXPECT_EQ(Spieltage[3].Spieltagnummer, 3);
    // Number 0 marks a free slot: matchday 3 received the empty slots of matchday 5 in exchange.
    EXPECT_EQ(Spieltage[3].Paarungen[1].Spielnummer, 0);
}

TEST_F(SpieltageTauschenTest, SwappingTwiceBringsEveryMatchBack) {
    QStringList geschrieben;
    TauscheSpieltage(1, 3, geschrieben);
    // The two matchdays are given the other way round, which must make no difference to the swap.
    TauscheSpieltage(3, 1, geschrieben);
    EXPECT_EQ(Spieltage[1].Paarungen[1].Spielnummer, 1);
    EXPECT_EQ(Spieltage[1].Paarungen[1].Datum.str(), "02082003");
    EXPECT_EQ(Spieltage[3].Paarungen[2].Spielnummer, 6);
    // Match 6 goes from 16 August to 1 August on matchday 1 and then to 15 August on matchday 3.
    // Match 1 keeps 2 August both times because of its index record.
    EXPECT_EQ(Spieltage[3].Paarungen[2].Datum.str(), "15082003");  // its own date is not restored
}

// A generated season with match details up to matchday 6, rulings and the statistics built by
// the program's own upkeep: matchday 5 (a ruling about its first match) changes places with
// matchday 8 (no details).
TEST(SpieltageTauschenGeneriert, EverythingAboutAMovedMatchFollowsIt) {
    QTemporaryDir tmp;
    // Six clubs give three matches per matchday, which is why the loops below run from 1 to 3.
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .gespielteSpieltage = 6, .urteile = true});
    demo::BaueStatistikenAuf(liga);
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    const QString x = liga.datenPfad + QStringLiteral("2001-02X.001");
    const QString s = liga.datenPfad + QStringLiteral("2001-02S.001");
    // Expected matchday by match number. It has to be filled before the swap, while the matches
    // still stand on their old matchdays.
    std::map<std::uint16_t, int> nachher;
    for (int j = 1; j <= 3; ++j) {
        nachher[Spieltage[5].Paarungen[j].Spielnummer] = 8;
        nachher[Spieltage[8].Paarungen[j].Spielnummer] = 5;
    }
    // A copy and not a reference, because the swap overwrites the matchday and the old entries are
    // needed for the comparison.
    const Arr1<TSpielpaarung, 12> fuenf = Spieltage[5].Paarungen;
    const std::string datumAcht = Spieltage[8].Datum.str();
    const auto statistikVorher = leseAlleSaetze<TSpieltagStatistik>(s);
    int torschuetzenDerSpiele = 0;
    for (const TTorschuetzenEintrag& t : leseAlleSaetze<TTorschuetzenEintrag>(x)) {
        if (t.EintragStatus == 'A' && nachher.count(t.Spielnummer)) ++torschuetzenDerSpiele;
    }
    // Without scorers in the moved matches the check of the scorer file further down would pass
    // without testing anything.
    ASSERT_GT(torschuetzenDerSpiele, 0);
    TUrteil urteil{};
    ASSERT_TRUE(Sportgericht.SucheSpiel(fuenf[1].Spielnummer, urteil));
    ASSERT_EQ(urteil.Spieltag, 5);

    QStringList geschrieben;
    TauscheSpieltage(5, 8, geschrieben);
    EXPECT_EQ(geschrieben.size(), 4);

    for (int j = 1; j <= 3; ++j) {
        const TSpielpaarung& p = Spieltage[8].Paarungen[j];
        EXPECT_EQ(p.Spielnummer, fuenf[j].Spielnummer);
        EXPECT_EQ(p.Datum.str(), fuenf[j].Datum.str()) << "a match with details keeps its date";
        EXPECT_EQ(p.HeimTore, fuenf[j].HeimTore);
        // The matches coming from matchday 8 have no details and so take the date of matchday 5.
        EXPECT_EQ(Spieltage[5].Paarungen[j].Datum.str(), Spieltage[5].Datum.str());
    }
    // If the kept date happened to equal that of matchday 8, the date checks in the loop could not
    // tell keeping from replacing.
    EXPECT_NE(Spieltage[8].Paarungen[1].Datum.str(), datumAcht);
    Sportgericht.Oeffnen("2001/02", "001", LigaControl.DatenPfad);
    ASSERT_TRUE(Sportgericht.SucheSpiel(fuenf[1].Spielnummer, urteil));
    EXPECT_EQ(urteil.Spieltag, 8);
    for (const TTorschuetzenEintrag& t : leseAlleSaetze<TTorschuetzenEintrag>(x)) {
        const auto neu = nachher.find(t.Spielnummer);
        if (t.EintragStatus == 'A' && neu != nachher.end()) {
            EXPECT_EQ(t.Spieltag, neu->second) << t.Spielnummer;
        }
    }
    // Each matchday's statistics record now belongs to the matchday its matches moved to, and the
    // records stand in the order of their matchdays.
    std::map<int, std::int32_t> zuschauerVorher;
    for (const TSpieltagStatistik& st : statistikVorher) {
        // The old records are keyed by the matchday they should have now: 5 becomes 8, 8 becomes 5
        // and the others stay.
        zuschauerVorher[st.Spieltag == 5 ? 8 : st.Spieltag == 8 ? 5 : st.Spieltag] = st.Zuschauer;
    }
    std::map<int, std::int32_t> zuschauerNachher;
    int letzter = 0;
    for (const TSpieltagStatistik& st : leseAlleSaetze<TSpieltagStatistik>(s)) {
        // Strictly rising numbers also rule out two records for the same matchday.
        EXPECT_GT(st.Spieltag, letzter);
        letzter = st.Spieltag;
        zuschauerNachher[st.Spieltag] = st.Zuschauer;
    }
    EXPECT_EQ(zuschauerNachher, zuschauerVorher);
    SchliesseSaison();
    // This test has no fixture to tidy up, so it resets the global league list itself. One blank
    // entry stays because the leagues are counted from 1.
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
    SetzeBasisPfad(QString());
}

}  // namespace
