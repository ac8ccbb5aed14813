// The functions the statistics views share: the season-file masks, the split season's rules
// and round slots, player records fetched by number, the walk through a season list with its
// progress, and the progress under the text of the wait box.

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "core/LigaAuswahl.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "seasonstats/GeteilteSaison.h"
#include "seasonstats/ListenSaisons.h"
#include "seasonstats/SaisonMasken.h"
#include "seasonstats/SpielerNachNummer.h"
#include "shell/NachrichtenBox1Form.h"
#include "shell/WarteAnzeige.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "support/MeldungsRecorder.h"

namespace {

// A season as text, the letter of a file kind and the file mask expected from the two.
struct MaskenFall {
    const char* saison;
    char art;
    const char* maske;
};

TEST(SaisonMasken, FollowTheRuleOfTheSeasonFileNames) {
    // The slash of a well-formed season becomes a dash, followed by the kind's letter and a dot.
    // In a malformed season it becomes an underscore; a slash left in place would be taken for a
    // directory separator.
    const MaskenFall faelle[] = {
        {"1991/92", Saisondateiart::Spieltagstatistikdatei, "1991-92S."},
        {"1995", Saisondateiart::Saisondatei, "1995C."},
        {"2003/04", Saisondateiart::Kaderdatei, "2003-04N."},
        {"1999/00", Saisondateiart::Detailindexdatei, "1999-00I."},
        {"19/9", Saisondateiart::Spielplandatei, "19_9E."},  // a damaged season names no directory
    };
    for (const MaskenFall& f : faelle) {
        SCOPED_TRACE(f.saison);
        EXPECT_EQ(SaisonDateiMaske(f.saison, f.art), QString::fromLatin1(f.maske));
        // A row's text comes with blanks around the season. "  1991/92 " must give the same mask
        // as "1991/92".
        EXPECT_EQ(ZeilenSaisonMaske(QStringLiteral("  %1 ").arg(QString::fromLatin1(f.saison)), f.art),
                  QString::fromLatin1(f.maske));
        // The mask is the file name the readers open, without its extension.
        EXPECT_EQ(SaisonDateiMaske(f.saison, f.art) + QStringLiteral("001"),
                  QString::fromStdString(Saisondateiname(f.saison, f.art, "001")));
    }
    EXPECT_EQ(AlleSaisonsMaske(Saisondateiart::Spieltagstatistikdatei), QStringLiteral("*S."));
    EXPECT_EQ(AlleSaisonsMaske(Saisondateiart::Kaderdatei), QStringLiteral("*N."));
}

// A league name with its round flag, and whether such a league takes part in a split season.
struct LigaFall {
    const char* name;
    bool rundenliga;
    bool geteilt;
};

TEST(GeteilteSaison, GroupLeaguesAndRoundsTakePart) {
    // Either condition is enough: the name is one of the two group leagues, compared without
    // regard to the case of a to z, or the flag marks a round. "Testliga" gets in by its flag
    // alone.
    const LigaFall faelle[] = {
        {"2. Bundesliga Nord", false, true},
        {"2. Bundesliga Süd", false, true},
        {"2. BUNDESLIGA SüD", false, true},
        {"2. Bundesliga SÜD", false, false},  // upper-cased a to z only: "Ü" is not "ü"
        {"2. bundesliga nord", false, true},
        {"Bundesliga", false, false},
        {"Regionalliga Nord", false, false},
        {"Oberliga Süd", false, false},
        {"Testliga", true, true},
    };
    for (const LigaFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(IstGeteilteSaisonLiga(QString::fromUtf8(f.name), f.rundenliga), f.geteilt);
    }
}

TEST(GeteilteSaison, RoundMatchdaysAndLabels) {
    // Round matchdays continue after the 22 of the group stage, so 1 becomes 23 and 10 becomes 32.
    // The label drops its dot at 10 and so stays three characters long.
    const std::pair<int, const char*> faelle[] = {{1, "1A."}, {9, "9A."}, {10, "10A"}};
    for (const auto& [m, text] : faelle) {
        EXPECT_EQ(RundenSpieltag(m), 22 + m);
        EXPECT_EQ(RundenBeschriftung(m), QString::fromLatin1(text));
    }
}

TEST(GeteilteSaison, TenSlotsSumBothRoundsAndRefuseLaterMatchdays) {
    // erreiche(m) marks slot m as reached and returns a pointer to its sum, or null outside 1 to
    // 10. Callers must test the pointer before adding.
    RundenSlots<std::int64_t> runden;
    EXPECT_FALSE(runden.ersterErreicht());
    // The first pass adds 100 * m and the second 100 * m + 1, so slot m ends at 200 * m + 1, for
    // example 2001 in slot 10. A sum that was replaced instead of added to would be 1001 there.
    for (int runde = 0; runde < 2; ++runde) {
        for (int m = 1; m <= 12; ++m) {
            std::int64_t* summe = runden.erreiche(m);
            EXPECT_EQ(summe == nullptr, m > 10) << m;
            if (summe) *summe += 100 * m + runde;
        }
    }
    EXPECT_EQ(runden.erreiche(0), nullptr);
    EXPECT_EQ(runden.erreiche(-3), nullptr);
    ASSERT_TRUE(runden.ersterErreicht());
    for (int m = 1; m <= 10; ++m) {
        // Runde marks that a slot was reached and does not count the rounds: it is 1 although both
        // passes came by.
        EXPECT_EQ(runden.slot(m).Runde, 1);
        EXPECT_EQ(runden.slot(m).Spieltag, 22 + m);
        EXPECT_EQ(runden.slot(m).Summe, 200 * m + 1);
    }
    // Reading differs from reaching: slot() throws for a matchday outside the range where
    // erreiche() returns null.
    EXPECT_THROW(runden.slot(11), std::out_of_range);

    RundenSlots<std::int64_t> teil;
    *teil.erreiche(1) += 5;
    *teil.erreiche(2) += 7;
    EXPECT_EQ(teil.slot(3).Runde, 0) << "a slot no round matchday reached stays empty";
    EXPECT_EQ(teil.slot(3).Spieltag, 0);
}

// A player file built record by record: player k (record k - 1) with status "A", number k and
// surname "S<k>"; the records of `geloescht` have status "D".
class SpielerNachNummerTest : public ::testing::Test {
protected:
    // LigaControl is cleared first, so the reader depends on nothing but the two fields set here,
    // which lead it to Spieler.017 in the temporary directory. The path carries its closing slash.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ClearLigaControl();
        LigaControl.StammExt.set("017");
        LigaControl.StammPfad = tmp.path() + u'/';
    }
    void TearDown() override { ClearLigaControl(); }
    // Records are 256 bytes long and follow each other without a header, so player 3 starts at
    // byte 512. A deleted record keeps its number, which means a reader has to look at the status
    // as well.
    void schreibeSpieler(int anzahl, const std::vector<int>& geloescht) {
        QByteArray datei;
        for (int k = 1; k <= anzahl; ++k) {
            const bool weg = std::find(geloescht.begin(), geloescht.end(), k) != geloescht.end();
            ByteBuilder b(256, ' ');
            b.ch(0, weg ? 'D' : 'A').u16(2, static_cast<std::uint16_t>(k)).pstr(6, 25, "S" + std::to_string(k));
            b.pstr(32, 20, "").pstr(95, 8, "01011980").pstr(158, 7, "2003/04").u16(166, 0).u16(168, 0);
            datei += b.bytes();
        }
        schreibeDateiBytes(tmp.filePath(QStringLiteral("Spieler.017")), datei);
    }
    QTemporaryDir tmp;
};

TEST_F(SpielerNachNummerTest, RecordsAreMatchedByNumberAcrossChunksOf750) {
    // The fixture's file is damaged: the reader names it.
    MeldungsRecorder schaden;
    // In chunks of 750 the records fall into 1 to 750, 751 to 1500 and 1501 to 1700. The deleted
    // players 751 and 1500 are the first and the last of the second chunk.
    schreibeSpieler(1700, {2, 751, 1500});
    // The season players are a global array that the loading may use on its way. It is emptied
    // here and slot 1 gets a marker, so a change left behind can be seen.
    for (TSpieler& s : SaisonSpieler) s.SpielerNummer = 0;
    SaisonSpieler[1].SpielerNummer = 4711;  // what a window kept there

    std::vector<std::uint16_t> nummern;
    // The numbers are asked for from the highest down, against the order of the file, so a result
    // that depended on the order of the request would fail.
    for (int k = 1700; k >= 1; --k) nummern.push_back(static_cast<std::uint16_t>(k));  // 1700 numbers
    nummern.push_back(3);                                                            // again
    nummern.push_back(0);
    nummern.push_back(2500);  // beyond the file
    const std::map<std::uint16_t, TSpieler> spieler = LadeSpielerNachNummer(nummern);

    // 1700 players less the three deleted ones. The repeated 3 falls on the key already there, and
    // 0 and 2500 find no record.
    EXPECT_EQ(spieler.size(), 1697u);
    for (const std::uint16_t weg : {2, 751, 1500, 0, 2500}) EXPECT_EQ(spieler.count(weg), 0u) << weg;
    // Apart from 3, the number asked for twice, these are the ends of the file and the neighbours
    // of the chunk borders.
    for (const std::uint16_t k : {1, 3, 750, 752, 1499, 1501, 1700}) {
        ASSERT_EQ(spieler.count(k), 1u) << k;
        EXPECT_EQ(spieler.at(k).SpielerNummer, k);
        EXPECT_EQ(spieler.at(k).Nachname.str(), "S" + std::to_string(k)) << "the record of the player, not of a slot";
    }
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 4711) << "the season players are given back";
    EXPECT_FALSE(schaden.texte().empty());
    for (const QString& text : schaden.texte()) EXPECT_TRUE(text.contains(QStringLiteral("beschädigt"))) << text.toStdString();
}

// A missing player file and an empty request both end in an empty map and not in an exception.
TEST_F(SpielerNachNummerTest, NoFileNoRecords) {
    const std::vector<std::uint16_t> nummern{1, 2, 3};
    EXPECT_TRUE(LadeSpielerNachNummer(nummern).empty());
    EXPECT_TRUE(LadeSpielerNachNummer({}).empty());
}

TEST(ListenSaisons, EverySeasonIsLoadedInListOrderWithItsProgress) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 4, .details = false});
    // The season list takes its directory from LigaControl, so the league has to be chosen before
    // the list is built.
    WaehleLiga(liga.ligaName);
    // A season list of the league with a season record that cannot be read (empty file).
    schreibeDateiBytes(liga.datenPfad + QStringLiteral("2004-05C.001"), QByteArray());
    TLigaSaisonList liste(LigaControl);
    liste.Suchen(QStringLiteral("*C."));
    // The empty file still counts as an entry, because the mask goes by file names: three
    // generated seasons and this one.
    ASSERT_EQ(liste.AnzahlSaisons(), 4);

    std::vector<std::pair<int, int>> fortschritt;
    std::vector<std::string> saisons;
    std::vector<bool> geladen;
    // The first callback gets the position, counted from 1, and the number of entries; the second
    // gets the entry and whether its season could be loaded. An unreadable season is still
    // visited, with ok false and SaisonDaten empty, so a caller must look at ok before using the
    // data.
    FuerJedeListenSaison(
        liste, [&](int k, int n) { fortschritt.emplace_back(k, n); },
        [&](const TLigaSaisonEintrag& e, bool ok) {
            saisons.push_back(e.Saison.str());
            geladen.push_back(ok);
            EXPECT_EQ(SaisonDaten.Saison.str(), ok ? e.Saison.str() : std::string()) << "the entry's season is loaded";
        });
    EXPECT_EQ(saisons, (std::vector<std::string>{"2001/02", "2002/03", "2003/04", "2004/05"}));
    EXPECT_EQ(geladen, (std::vector<bool>{true, true, true, false}));
    // The unreadable season counts in the progress too, so the last step reaches 4 of 4.
    EXPECT_EQ(fortschritt, (std::vector<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    // There is no fixture to tidy up here, so the globals that the chosen league filled are reset
    // by hand.
    ClearSaisonDaten();
    ClearLigaControl();
    LigaListe.assign(1, TLiga{});
    AnzahlLigen = 0;
}

TEST(WarteAnzeige, ShowsTheProgressUnderItsText) {
    QWidget fenster;
    fenster.show();
    WarteAnzeige warten(&fenster, QStringLiteral("Die Saisons werden gelesen."));
    // The box is created as a child of the window, which is how it can be found here.
    auto* box = fenster.findChild<TNachrichtenBox1*>();
    ASSERT_NE(box, nullptr);
    auto* text = box->findChild<QLabel*>(QStringLiteral("NachrichtLabel"));
    EXPECT_EQ(text->text(), QStringLiteral("Die Saisons werden gelesen."));
    warten.fortschritt(3, 60);
    EXPECT_EQ(text->text(), QStringLiteral("Die Saisons werden gelesen.\n\n3 von 60"));
    // The progress is put after the original text each time and replaces the one before, so the
    // box does not grow with the steps.
    warten.fortschritt(60, 60);
    EXPECT_TRUE(text->text().endsWith(QStringLiteral("60 von 60")));
    // Without a text no second box appears: the one found is still that of warten.
    const WarteAnzeige cursor(&fenster);
    EXPECT_EQ(fenster.findChildren<TNachrichtenBox1*>().size(), 1) << "a wait cursor alone shows no box";
}

}  // namespace
