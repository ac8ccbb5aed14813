/*
 * Checks a store of sports court rulings, fixed 250-byte records kept in one file per season and
 * league. Expected bytes are built by offset and compared with the file after changes. The store
 * keeps its list sorted by matchday, kind and deduction, numbers it from 1 and holds the hits of
 * the last filter in a separate list. Adding reads the file again before the new ruling joins it,
 * removing matches by content, and replacing goes by position. Further tests cover the limit of
 * 255 rulings, unusual file names and directories that do not exist.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TSportgerichtClass.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

// A ruling as the rulings file holds it, built from the documented offsets.
struct UrteilFelder {
    // Tests fill the members by position: {1, 5, 10, 0, 3} is a ruling of kind 1 on matchday 5
    // against club 10, with no second club and 3 points deducted. Bytes 7 to 11 and those from 14
    // on have no member here and stay zero.
    std::uint8_t art;
    std::uint8_t spieltag;
    std::uint16_t verein1;
    std::uint16_t verein2 = 0;
    std::uint8_t punktabzug = 0;
    std::uint16_t spiel = 0;
};

ByteBuilder urteilSatz(const UrteilFelder& f) {
    return ByteBuilder(250)
        .u8(0, f.art)
        .u8(1, f.spieltag)
        .u16(2, f.verein1)
        .u16(4, f.verein2)
        .u8(6, f.punktabzug)
        .u16(12, f.spiel);
}

QByteArray urteilBytes(const UrteilFelder& f) { return urteilSatz(f).bytes(); }
TUrteil urteil(const UrteilFelder& f) { return urteilSatz(f).als<TUrteil>(); }

QByteArray verkette(std::initializer_list<UrteilFelder> felder) {
    QByteArray b;
    for (const UrteilFelder& f : felder) b += urteilBytes(f);
    return b;
}

class SportgerichtTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        store.Oeffnen("1991/92", "001", tmp.path());
    }
    QString datei(const char* name = "1991-92G.001") const { return tmp.path() + u'/' + QLatin1String(name); }
    void oeffne() { store.Oeffnen("1991/92", "001", tmp.path()); }

    QTemporaryDir tmp;
    TSportgericht store;
};

TEST(TUrteil, FieldsLieAtTheirOffsetsAndBothViewsOfTheRatingWork) {
    const ByteBuilder punktwertung = ByteBuilder(250)
                                         .u8(0, 4)
                                         .u8(1, 7)
                                         .u16(2, 0x0102)
                                         .u16(4, 0x0304)
                                         .u8(6, 5)
                                         .u8(7, 6)
                                         .u8(8, 8)
                                         .u8(9, 1)
                                         .u8(10, 1)
                                         .u8(11, 1)
                                         .u16(12, 0x0A0B)
                                         .u8(14, 3)
                                         .u8(15, 2)
                                         .raw(16, "0X");
    const TUrteil u = punktwertung.als<TUrteil>();
    EXPECT_EQ(u.Urteilsart, Urteilsart::Punktwertung);
    EXPECT_EQ(u.Spieltag, 7);
    EXPECT_EQ(u.Verein1, 0x0102);
    EXPECT_EQ(u.Verein2, 0x0304);
    EXPECT_EQ(u.Punktabzug, 5);
    EXPECT_EQ(u.Strafpunkte, 6);
    EXPECT_EQ(u.Torabzug, 8);
    EXPECT_EQ(u.DirekterVergleich, 1);
    EXPECT_EQ(u.Freiwillig, 1);
    EXPECT_EQ(u.NaechsterAufgestiegen, 1);
    EXPECT_EQ(u.SpielNummer, 0x0A0B);
    EXPECT_EQ(u.Tore1, 3);
    EXPECT_EQ(u.Tore2, 2);
    EXPECT_EQ(u.Wertung.q(), QStringLiteral("0X"));

    TUrteil gebaut = TSportgericht::LeererEintrag();
    gebaut.Urteilsart = Urteilsart::Punktwertung;
    gebaut.Spieltag = 7;
    gebaut.Verein1 = 0x0102;
    gebaut.Verein2 = 0x0304;
    gebaut.Punktabzug = 5;
    gebaut.Strafpunkte = 6;
    gebaut.Torabzug = 8;
    gebaut.DirekterVergleich = gebaut.Freiwillig = gebaut.NaechsterAufgestiegen = 1;
    gebaut.SpielNummer = 0x0A0B;
    gebaut.Tore1 = 3;
    gebaut.Tore2 = 2;
    gebaut.Wertung.set("0X");
    EXPECT_EQ(bytesVon(gebaut), punktwertung.bytes());

    // A cancelled stretch of matchdays keeps its bounds in bytes 18 and 19, inside the rating.
    const ByteBuilder annulliert = ByteBuilder(250).u8(0, 11).u16(2, 9).u8(18, 5).u8(19, 12);
    // The rating takes bytes 16 to 19, three characters and a terminator, and the two bounds share
    // its last two bytes. A ruling therefore holds either a full rating or a stretch of matchdays;
    // writing one overwrites the other.
    const TUrteil a = annulliert.als<TUrteil>();
    EXPECT_EQ(a.VonSpieltag, 5);
    EXPECT_EQ(a.BisSpieltag, 12);
    TUrteil b = TSportgericht::LeererEintrag();
    b.Urteilsart = Urteilsart::SpielAnnuliert;
    b.Verein1 = 9;
    b.VonSpieltag = 5;
    b.BisSpieltag = 12;
    EXPECT_EQ(bytesVon(b), annulliert.bytes());

    // A rating is cut to three characters and the field stays zero-terminated.
    b.Wertung.set("X0X0");
    EXPECT_EQ(b.Wertung.str(), "X0X");
    // zeichen[3] is byte 19, which held BisSpieltag = 12 until now, so the terminator must really
    // be written and not just be left over.
    EXPECT_EQ(b.Wertung.zeichen[3], '\0');
}

TEST(TSportgericht, KindTexts) {
    // Codes 1 to 12 have a text. 0 and the codes above that range, here 13 and 255, give an empty
    // one instead of failing.
    const std::pair<std::uint8_t, const char*> faelle[] = {
        {0, ""},
        {1, "Punktabzug"},
        {2, "Ergebniswertung"},
        {3, "Lizenzentzug"},
        {4, "Punktwertung"},
        {5, "Nicht Aufstieg"},
        {6, "Null Punkte"},
        {7, "Tabellenkorrektur"},
        {8, "Torabzug"},
        {9, "Zwangsabstieg"},
        {10, "FairPlay Wertung"},
        {11, "Spiel Annuliert"},
        {12, "Abstieg direkten Vergleich"},
        {13, ""},
        {255, ""},
    };
    for (const auto& [art, text] : faelle) {
        EXPECT_EQ(TSportgericht::UrteilText(art), QString::fromUtf8(text)) << int(art);
    }
}

TEST_F(SportgerichtTest, SortsByMatchdayThenKindThenDeductionAndSavesInThatOrder) {
    // Three rulings share matchday 5: kind 1 comes before kind 8, and within kind 1 the deduction
    // of 1 before that of 3. Matchday 10 goes last, so matchdays are compared as numbers, not as
    // text.
    const UrteilFelder abzug3{1, 5, 10, 0, 3};
    const UrteilFelder abzug1{1, 5, 11, 0, 1};
    const UrteilFelder torabzug{8, 5, 12};
    const UrteilFelder annulliert{11, 0, 13};
    const UrteilFelder wertung{2, 3, 14, 15, 0, 27};
    const UrteilFelder spaeter{1, 10, 16, 0, 2};
    for (const UrteilFelder& f : {abzug3, spaeter, torabzug, abzug1, wertung, annulliert}) {
        ASSERT_TRUE(store.Hinzufuegen(urteil(f)));
    }
    EXPECT_EQ(leseDateiBytes(datei()), verkette({annulliert, wertung, abzug1, abzug3, torabzug, spaeter}));
    EXPECT_FALSE(QFile::exists(datei("1991-92G.TMP")));

    // Opening sorts a file written in another order.
    schreibeDateiBytes(datei(), verkette({spaeter, abzug3, annulliert, torabzug, abzug1, wertung}));
    oeffne();
    ASSERT_EQ(store.Anzahl(), 6);
    const std::uint16_t vereine[] = {13, 14, 11, 10, 12, 16};
    for (std::uint16_t i = 1; i <= 6; ++i) EXPECT_EQ(store.Eintrag(i).Verein1, vereine[i - 1]) << i;
}

TEST_F(SportgerichtTest, RemovingTheOnlyRulingDeletesTheFile) {
    const TUrteil u = urteil({1, 4, 7, 0, 2});
    ASSERT_TRUE(store.Hinzufuegen(u));
    ASSERT_TRUE(QFile::exists(datei()));
    // Without rulings the file is deleted, not left empty; opening then finds no file and gives an
    // empty list.
    store.Loeschen(u);
    EXPECT_FALSE(QFile::exists(datei()));
    EXPECT_FALSE(QFile::exists(datei("1991-92G.TMP")));
    EXPECT_EQ(store.Anzahl(), 0);
    oeffne();
    EXPECT_EQ(store.Anzahl(), 0);
}

TEST_F(SportgerichtTest, RemovesOnlyARulingEqualInEveryByte) {
    const UrteilFelder a{1, 4, 7, 0, 2};
    const UrteilFelder b{8, 6, 9};
    schreibeDateiBytes(datei(), verkette({a, b}));
    oeffne();

    TUrteil fast = urteil(b);
    // A single differing byte in the reserved area is enough to make it another ruling, even
    // though the named fields agree.
    fast.reserviert[100] = 1;
    store.Loeschen(fast);
    EXPECT_EQ(store.Anzahl(), 2);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({a, b}));

    store.Loeschen(urteil(a));
    ASSERT_EQ(store.Anzahl(), 1);
    EXPECT_EQ(store.Eintrag(1).Verein1, 9);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({b}));
}

TEST_F(SportgerichtTest, AddingReadsTheFileFirstAndLeerenKeepsTheKeys) {
    ASSERT_TRUE(store.Hinzufuegen(urteil({1, 4, 7, 0, 2})));
    // Another writer replaced the file meanwhile; its content is what the new ruling joins.
    const UrteilFelder fremd{9, 30, 5};
    schreibeDateiBytes(datei(), verkette({fremd}));
    // Leeren drops the list but not season, league and directory; Hinzufuegen needs these to find
    // the file it reads.
    store.Leeren();
    EXPECT_EQ(store.Anzahl(), 0);
    const UrteilFelder neu{3, 30, 6};
    ASSERT_TRUE(store.Hinzufuegen(urteil(neu)));
    EXPECT_EQ(store.Anzahl(), 2);
    // The first ruling is gone because the file no longer had it. On matchday 30, kind 3 sorts
    // before kind 9.
    EXPECT_EQ(leseDateiBytes(datei()), verkette({neu, fremd}));
}

TEST_F(SportgerichtTest, ReplacesOnlyAtAPositionInTheList) {
    const UrteilFelder a{1, 4, 7, 0, 2};
    const UrteilFelder b{8, 6, 9};
    schreibeDateiBytes(datei(), verkette({a, b}));
    oeffne();
    // Positions run from 1 to Anzahl(), here 2, so 0 and 3 are refused and nothing is written.
    EXPECT_FALSE(store.Ersetzen(0, urteil({1, 1, 1})));
    EXPECT_FALSE(store.Ersetzen(3, urteil({1, 1, 1})));
    EXPECT_EQ(leseDateiBytes(datei()), verkette({a, b}));

    const UrteilFelder c{1, 9, 3, 0, 1};
    // The list is sorted again after replacing: c on matchday 9 goes behind b on matchday 6. A
    // position may therefore stand for a different ruling after this call.
    EXPECT_TRUE(store.Ersetzen(1, urteil(c)));
    EXPECT_EQ(store.Eintrag(1).Verein1, 9);
    EXPECT_EQ(store.Eintrag(2).Verein1, 3);
    EXPECT_EQ(leseDateiBytes(datei()), verkette({b, c}));
}

TEST_F(SportgerichtTest, PositionsOutsideTheListsGiveEmptyRulings) {
    schreibeDateiBytes(datei(), verkette({{1, 4, 7, 0, 2}}));
    oeffne();
    const QByteArray leer(250, '\0');
    EXPECT_EQ(bytesVon(store.Eintrag(0)), leer);
    EXPECT_EQ(bytesVon(store.Eintrag(2)), leer);
    EXPECT_EQ(bytesVon(store.FilterEintrag(1)), leer);
    EXPECT_EQ(bytesVon(TSportgericht::LeererEintrag()), leer);
}

TEST_F(SportgerichtTest, FiltersByKindClubAndMatchday) {
    const UrteilFelder heimSpiel{2, 3, 20, 21, 0, 17};
    const UrteilFelder gastSpiel{4, 5, 22, 20, 0, 33};
    const UrteilFelder abzug{1, 5, 20, 0, 2};
    const UrteilFelder anderer{8, 5, 23};
    schreibeDateiBytes(datei(), verkette({heimSpiel, abzug, gastSpiel, anderer}));
    oeffne();

    struct Fall {
        UrteilFelder vorlage;
        std::vector<std::uint16_t> vereine;  // Verein1 of each hit, in list order
    };
    // A zero in the template leaves that field open, and the fields that are set must match
    // together: kind 8 and matchday 3 both occur, but not in one ruling, so {8, 3, 0} finds none.
    // Club 20 also hits through Verein2, which is why 22 appears, the Verein1 of that match.
    const Fall faelle[] = {
        {{0, 0, 0}, {20, 20, 22, 23}},
        {{0, 0, 20}, {20, 20, 22}},  // as home club and as away club of a ruled match
        {{0, 5, 0}, {20, 22, 23}},
        {{1, 0, 0}, {20}},
        {{0, 5, 20}, {20, 22}},
        {{8, 3, 0}, {}},
    };
    for (const Fall& f : faelle) {
        TUrteil vorlage = urteil(f.vorlage);
        vorlage.Punktabzug = 99;  // fields beyond kind, club and matchday do not filter
        store.Filtern(vorlage);
        std::vector<std::uint16_t> treffer;
        for (std::uint16_t i = 1; i <= store.FilterAnzahl(); ++i) treffer.push_back(store.FilterEintrag(i).Verein1);
        EXPECT_EQ(treffer, f.vereine) << int(f.vorlage.art) << "/" << int(f.vorlage.spieltag) << "/"
                                                  << f.vorlage.verein1;
    }

    // Changes leave the filter list as it was.
    store.Filtern(urteil({1, 0, 0}));
    store.Loeschen(urteil(abzug));
    // The hits are copies: the ruling is out of the list, yet still readable here with its 2
    // points.
    EXPECT_EQ(store.FilterAnzahl(), 1);
    EXPECT_EQ(store.FilterEintrag(1).Punktabzug, 2);
}

TEST_F(SportgerichtTest, FindsTheFirstRulingOfAMatch) {
    const UrteilFelder abzug{1, 2, 20, 0, 2};
    const UrteilFelder spiel{2, 3, 20, 21, 0, 17};
    const UrteilFelder nochmal{6, 4, 20, 21, 0, 17};
    schreibeDateiBytes(datei(), verkette({abzug, spiel, nochmal}));
    oeffne();
    TUrteil u;
    // Match 17 has two rulings; matchday 3 lies before 4, so kind 2 is found and not kind 6.
    ASSERT_TRUE(store.SucheSpiel(17, u));
    EXPECT_EQ(u.Urteilsart, Urteilsart::Ergebniswertung);
    ASSERT_TRUE(store.SucheSpiel(0, u));  // the first ruling that is not about a match
    EXPECT_EQ(u.Urteilsart, Urteilsart::Punktabzug);
    // A miss clears the output, so nothing of the ruling found before remains in u.
    EXPECT_FALSE(store.SucheSpiel(18, u));
    EXPECT_EQ(bytesVon(u), QByteArray(250, '\0'));
}

TEST_F(SportgerichtTest, OpensAFileWrittenInAnotherLetterCaseAndReplacesIt) {
    const UrteilFelder a{1, 4, 7, 0, 2};
    // A partial record at the end is not a ruling.
    schreibeDateiBytes(datei("1991-92g.001"), verkette({a}) + QByteArray(100, '\x01'));
    oeffne();
    // 350 bytes are one full record and a rest of 100, which is ignored and disappears with the
    // next save.
    ASSERT_EQ(store.Anzahl(), 1);
    const UrteilFelder b{8, 6, 9};
    ASSERT_TRUE(store.Hinzufuegen(urteil(b)));
    // Saving goes to the name found on disk; a second file differing only in the case of the G
    // must not appear.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("1991-92g.001")});
    EXPECT_EQ(leseDateiBytes(datei("1991-92g.001")), verkette({a, b}));
}

TEST(TSportgericht, CalendarYearSeasonsAndMissingDirectories) {
    QTemporaryDir tmp;
    TSportgericht store;
    store.Oeffnen("2004", "017", tmp.path());
    ASSERT_TRUE(store.Hinzufuegen(urteil({1, 4, 7, 0, 2})));
    EXPECT_TRUE(QFile::exists(tmp.path() + QStringLiteral("/2004G.017")));

    store.Oeffnen("2004", "017", tmp.path() + QStringLiteral("/fehlt"));
    EXPECT_EQ(store.Anzahl(), 0);
    EXPECT_TRUE(store.Hinzufuegen(urteil({1, 4, 7, 0, 2})));
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/fehlt")).exists());
}

TEST(TSportgericht, ADamagedSeasonTextNeverLeavesTheDirectory) {
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkdir(QStringLiteral("daten")));
    // With just its last slash replaced, the season text below would give ../G-..G.001, which from
    // daten leads to this file. Its content therefore shows a read or write outside the directory.
    schreibeDateiBytes(tmp.path() + QStringLiteral("/G-..G.001"), urteilBytes({1, 4, 7, 0, 2}));
    TSportgericht store;
    store.Oeffnen("../G/..", "001", tmp.path() + QStringLiteral("/daten"));
    EXPECT_EQ(store.Anzahl(), 0);
    EXPECT_TRUE(store.Hinzufuegen(urteil({8, 6, 9})));
    EXPECT_EQ(leseDateiBytes(tmp.path() + QStringLiteral("/G-..G.001")), urteilBytes({1, 4, 7, 0, 2}));
    // QDir::Hidden is needed because a name that starts with a dot can otherwise be left out of
    // the listing.
    const QStringList inDaten = QDir(tmp.path() + QStringLiteral("/daten")).entryList(QDir::Files | QDir::Hidden);
    ASSERT_EQ(inDaten.size(), 1);
    EXPECT_EQ(leseDateiBytes(tmp.path() + QStringLiteral("/daten/") + inDaten[0]), urteilBytes({8, 6, 9}));
}

TEST_F(SportgerichtTest, RefusesThe256thRulingWithAnErrorAndKeepsTheFile) {
    QByteArray voll;
    for (int i = 0; i < 255; ++i) voll += urteilBytes({1, 1, static_cast<std::uint16_t>(i + 1), 0, 1});
    schreibeDateiBytes(datei(), voll);
    oeffne();
    ASSERT_EQ(store.Anzahl(), 255);

    MeldungsRecorder rec;
    // A file of 255 rulings still opens, but one more is refused: a single error is reported, and
    // list and file stay as they were.
    EXPECT_FALSE(store.Hinzufuegen(urteil({1, 2, 999})));
    ASSERT_EQ(rec.anzahl(), 1u);
    EXPECT_EQ(rec.meldungen()[0].art, meldung::Art::Fehler);
    EXPECT_EQ(rec.letzterText(),
              QStringLiteral("Es können höchstens 255 Sportgerichtsurteile einer Saison gespeichert werden."));
    EXPECT_EQ(store.Anzahl(), 255);
    EXPECT_EQ(leseDateiBytes(datei()), voll);
}

TEST_F(SportgerichtTest, RefusesAFileOfMoreRulingsThanTheCountHoldsAndNeverOverwritesIt) {
    QByteArray zuViel;
    for (int i = 0; i < 256; ++i) zuViel += urteilBytes({1, 1, static_cast<std::uint16_t>(i + 1), 0, 1});
    schreibeDateiBytes(datei(), zuViel);
    // Opening throws and does not cut the list to 255, because a later save would then lose the
    // ruling left out.
    EXPECT_THROW(oeffne(), IoFehler);
    EXPECT_EQ(store.Anzahl(), 0);
    // Removing and adding keep throwing while the file is too long. Ersetzen just returns false:
    // the list is empty, so position 1 lies outside it.
    EXPECT_THROW(store.Loeschen(urteil({1, 1, 1, 0, 1})), IoFehler);
    EXPECT_FALSE(store.Ersetzen(1, urteil({1, 1, 1})));
    EXPECT_THROW((void)store.Hinzufuegen(urteil({1, 1, 1})), IoFehler);
    EXPECT_EQ(leseDateiBytes(datei()), zuViel);

    // Another season's file is read as usual.
    store.Oeffnen("1992/93", "001", tmp.path());
    EXPECT_TRUE(store.Hinzufuegen(urteil({1, 1, 1})));
    EXPECT_TRUE(QFile::exists(datei("1992-93G.001")));
}

}  // namespace
