// Building a club's squad from the player database without a window: the list, the add and
// remove rules, the order, and the save against squad and player files built from the byte
// layouts.

#include <gtest/gtest.h>

#include <span>

#include "SpielerTestliga.h"
#include "core/KaderDatei.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "players/SpielerkaderDatenbank.h"
#include "support/Schreibfehler.h"
#include "support/TestDateien.h"

namespace {

// A squad entry with games: league games at +17, relegation games at +27.
QByteArray mitSpielen(QByteArray eintrag, std::uint8_t liga, std::uint8_t relegation) {
    // The entry is taken by value, so the caller's bytes stay as they are and the changed copy is
    // returned.
    eintrag[17] = static_cast<char>(liga);
    eintrag[27] = static_cast<char>(relegation);
    return eintrag;
}

// Entferne() returns its refusal as text and nothing when it agrees. The tests compare the whole
// text, with \r as the line break, because league games and relegation games have different
// refusals.
const QString TextLigaSpiele = QStringLiteral(
    "Der Spieler ist in Detailangaben von Spielpaarungen\rvorhanden. Er kann erst gelöscht werden, wenn "
    "diese\rgeändert wurden.\r\rDer Spieler wird nicht gelöscht !");
const QString TextRelegation = QStringLiteral(
    "Der Spieler ist in Detailangaben von Relegationsspielen\rvorhanden. Er kann erst gelöscht werden, wenn "
    "er aus\rder Aufstellung der Relegationsspielen gelöscht wurde.\r\rDer Spieler wird nicht gelöscht !");

class SpielerkaderDatenbankTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        v1 = verein(0);
        v2 = verein(1);
        v3 = verein(2);
        // The position in this list is the player number, as noted at the right; squad entries and
        // tests use these numbers. Dates and seasons are chosen around the season 2001/02, some
        // before it and some after, for the rules applied when saving.
        legeSpielerAn({
            {.nachname = "Abel", .vorname = "Anton", .geburt = "01021975", .position = 'T', .verein = v1, .seit = "1999",
             .letzteSaison = "2000/01"},                                                                         // 1
            {.nachname = "Berg", .vorname = "Bernd", .position = 'A', .verein = v1, .seit = "2000",
             .letzteSaison = "2001/02"},                                                                         // 2
            {.nachname = "Cramer", .vorname = "Carl", .position = 'M', .verein = v2, .seit = "1998",
             .letzteSaison = "2001/02"},                                                                         // 3
            {.nachname = "Dorn", .vorname = "Dieter", .position = 'S', .verein = v2, .seit = "1997",
             .letzteSaison = "2001/02"},                                                                         // 4
            {.nachname = "Ebert", .vorname = "Emil", .position = ' ', .verein = v1, .seit = "1995",
             .letzteSaison = "2003/04"},                                                                         // 5
            {.nachname = "Fuchs", .vorname = "Frank", .position = 'M', .verein = v3, .seit = "2002",
             .letzteSaison = "2000/01"},                                                                         // 6
            {.nachname = "Gross", .vorname = "Gerd", .position = 'A'},                                          // 7
            {.nachname = "Horn", .vorname = "Hans", .position = 'S', .verein = v1, .seit = "2001",
             .letzteSaison = "2001/02"},                                                                         // 8
            {.nachname = "Iller", .vorname = "Ingo", .position = 'M', .verein = v3, .seit = "2001",
             .letzteSaison = "2001/02"},                                                                         // 9
        });
        // Kept as members so that a test can compare the saved file with the exact bytes. Abel has
        // 3 league games and no relegation games, Horn the reverse with 2, so each meets one of
        // the two refusals.
        eintragAbel = mitSpielen(kaderSatz('A', 'M', v1, 1, "1999", 1, 'T'), 3, 0);
        eintragHorn = mitSpielen(kaderSatz('A', ' ', v1, 8, "2001", 9, 'S'), 0, 2);
        // Seven entries. Iller is active in two squads, v1 and v3, and Dorn's entry at v2 has the
        // status 'T' instead of 'A'. Ebert, Fuchs and Gross, players 5 to 7, have no entry at all.
        legeKaderAn({eintragAbel, kaderSatz('A', 'R', v1, 2, "2000", 4, 'A'), kaderSatz('A', ' ', v2, 3, "1998", 8, 'M'),
                     kaderSatz('T', ' ', v2, 4, "1997", 11, 'S'), eintragHorn, kaderSatz('A', ' ', v1, 9, "2001", 6, 'M'),
                     kaderSatz('A', ' ', v3, 9, "2001", 6, 'M')});
    }

    // Reads the record afresh at every call; value() throws if there is none, which ends the test
    // with a failure.
    static TSpieler satz(std::uint16_t nr) { return LeseSpieler(nr).value(); }

    std::uint16_t v1 = 0, v2 = 0, v3 = 0;
    QByteArray eintragAbel, eintragHorn;
    SpielerkaderDatenbankLogik logik;
};

TEST_F(SpielerkaderDatenbankTest, TheListHoldsEveryEntryOfTheClubInPositionGroups) {
    logik.LadeKaderListe(v1);
    // Goal, defence, midfield, attack: Iller comes before Horn although Horn's entry is earlier in
    // the file. The birth date is shown only for Abel, whose record has one: 01021975 becomes
    // 01.02.1975.
    const std::vector<QString> erwartet = {
        QStringLiteral("Abel, Anton, 01.02.1975 (Tor)"), QStringLiteral("Berg, Bernd (Abwehr)"),
        QStringLiteral("Iller, Ingo (Mittelfeld)"), QStringLiteral("Horn, Hans (Sturm)")};
    EXPECT_EQ(logik.KaderZeilen(), erwartet);
    // Loading is not a change, so a window may close right after it without a question.
    EXPECT_FALSE(logik.Geaendert());
}

TEST_F(SpielerkaderDatenbankTest, TheDatabaseListShowsTheLastClubInBrackets) {
    EXPECT_EQ(SpielerkaderDatenbankLogik::ListenText(satz(1), true),
              QStringLiteral("Abel, Anton, 01.02.1975 (Tor, ") + vereinsName(0) + QStringLiteral(")"));
    // With no position the bracket holds the club alone. Gross has a position but no club, and
    // Ebert without the club has neither, so his brackets disappear entirely.
    EXPECT_EQ(SpielerkaderDatenbankLogik::ListenText(satz(5), true),
              QStringLiteral("Ebert, Emil (") + vereinsName(0) + QStringLiteral(")"));
    EXPECT_EQ(SpielerkaderDatenbankLogik::ListenText(satz(7), true), QStringLiteral("Gross, Gerd (Abwehr)"));
    EXPECT_EQ(SpielerkaderDatenbankLogik::ListenText(satz(5), false), QStringLiteral("Ebert, Emil"));
}

TEST_F(SpielerkaderDatenbankTest, AddingIsRefusedForMembersAndActivePlayersOfOtherClubs) {
    logik.LadeKaderListe(v1);
    const auto text = [](const TSpieler& s, const QString& verein) {
        // The refusal quotes at most 70 characters of the list text, so the expected text is cut
        // in the same way.
        return QStringLiteral("Der Spieler ") + SpielerkaderDatenbankLogik::ListenText(s, true).left(70) +
               QStringLiteral("\rist bereits im Kader von ") + verein +
               QStringLiteral(".\r\rDer Spieler kann nicht mehr ausgewählt werden.");
    };
    struct Fall {
        std::uint16_t spieler;
        // Empty means that the player is accepted.
        std::optional<QString> verbot;
    };
    const Fall faelle[] = {
        {1, text(satz(1), vereinsName(0))},  // in this squad
        {3, text(satz(3), vereinsName(1))},  // active at another club
        {4, std::nullopt},                   // transferred from his club
        {7, std::nullopt},                   // in no squad
    };
    for (const Fall& f : faelle) {
        // The cases share one list and build on each other: an accepted player stays in it for the
        // following cases.
        EXPECT_EQ(logik.FuegeHinzu(satz(f.spieler)), f.verbot) << f.spieler;
    }
    // Four loaded members and the two accepted, Dorn and Gross. The refused ones have left no line
    // behind.
    EXPECT_EQ(logik.KaderZeilen().size(), 6u);
    EXPECT_TRUE(logik.Geaendert());
}

TEST_F(SpielerkaderDatenbankTest, ARemovedPlayerComesBackWithoutTheCheckOfOtherClubs) {
    logik.LadeKaderListe(v1);
    // Lines count from 0 here: Abel, Berg, Iller, Horn. Checking the number first makes sure that
    // the removal hits Iller.
    ASSERT_EQ(logik.Mitglied(2)->SpielerNummer, 9);
    EXPECT_EQ(logik.Entferne(2), std::nullopt);
    EXPECT_EQ(logik.KaderZeilen().size(), 3u);
    // Iller is active at another club too; being removed here, he may come back.
    EXPECT_EQ(logik.FuegeHinzu(satz(9)), std::nullopt);
    EXPECT_EQ(logik.KaderZeilen().size(), 4u);
    EXPECT_EQ(logik.Mitglied(2)->SpielerNummer, 9);
}

TEST_F(SpielerkaderDatenbankTest, PlayersWithLeagueOrRelegationGamesStay) {
    logik.LadeKaderListe(v1);
    EXPECT_EQ(logik.Entferne(0), TextLigaSpiele);       // Abel: league games
    EXPECT_EQ(logik.Entferne(3), TextRelegation);       // Horn: relegation games only
    EXPECT_EQ(logik.KaderZeilen().size(), 4u);
    EXPECT_FALSE(logik.Geaendert());
    // A line outside the list gives the same empty answer as a successful removal, so the size
    // must be checked after it to see that nothing was taken out.
    EXPECT_EQ(logik.Entferne(7), std::nullopt) << "no such line";
    EXPECT_EQ(logik.KaderZeilen().size(), 4u);
}

TEST_F(SpielerkaderDatenbankTest, TheListSortsByGroupThenSurnameThenFirstName) {
    logik.LadeKaderListe(v3);
    ASSERT_EQ(logik.KaderZeilen().size(), 1u);
    for (std::uint16_t nr : {5, 6, 7}) EXPECT_EQ(logik.FuegeHinzu(satz(nr)), std::nullopt);
    // A second Gross, differing in number and first name. The number has to be a new one, since a
    // player already in the list is refused; his record exists in memory only.
    TSpieler zweiter = satz(7);
    zweiter.SpielerNummer = 10;
    zweiter.Vorname = "Adam";
    EXPECT_EQ(logik.FuegeHinzu(zweiter), std::nullopt);
    std::vector<std::uint16_t> reihe;
    for (const TSpieler* s : logik.Mitglieder()) reihe.push_back(s->SpielerNummer);
    // Gross Adam before Gross Gerd; Fuchs before Iller; Ebert without position last.
    EXPECT_EQ(reihe, (std::vector<std::uint16_t>{10, 7, 6, 9, 5}));
}

TEST_F(SpielerkaderDatenbankTest, SavingKeepsDeletesAndAddsEntriesAndUpdatesTheRecords) {
    logik.LadeKaderListe(v1);
    ASSERT_EQ(logik.Mitglied(1)->SpielerNummer, 2);
    EXPECT_EQ(logik.Entferne(1), std::nullopt);   // Berg: his entry (flag "R") is freed
    for (std::uint16_t nr : {5, 6, 7, 4}) EXPECT_EQ(logik.FuegeHinzu(satz(nr)), std::nullopt);
    ASSERT_EQ(logik.Mitglied(4)->SpielerNummer, 4);
    EXPECT_EQ(logik.Entferne(4), std::nullopt) << "Dorn, added and removed again";
    // Taken before the save, to be compared with the entry found after it.
    const QByteArray horn = kaderBytes(8)[0];
    const QByteArray illerV1 = kaderBytes(9)[0];

    const SpielerkaderDatenbankLogik::SpeicherErgebnis ergebnis = logik.SpeichereKaderListe();
    EXPECT_TRUE(ergebnis.gespeichert);
    EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
    EXPECT_FALSE(logik.Geaendert());

    // Kept entries byte for byte, removed and never-written players without entries.
    ASSERT_EQ(kaderBytes(1).size(), 1u);
    EXPECT_EQ(kaderBytes(1)[0], eintragAbel);
    EXPECT_EQ(kaderBytes(8)[0], horn);
    // His entries at v1 and v3 both remain: the save for one club leaves the other club's entry
    // alone.
    EXPECT_EQ(kaderBytes(9).size(), 2u);
    EXPECT_TRUE(kaderBytes(2).empty());
    ASSERT_EQ(kaderBytes(4).size(), 1u);
    // Dorn's one entry is the old one at v2 with its status; a new one would have begun with 'A'.
    EXPECT_EQ(kaderBytes(4)[0][0], 'T');

    struct Neu {
        std::uint16_t spieler;
        const char* seit;
        char kennung;
        char position;
    };
    const Neu neue[] = {
        {5, "1995", 'M', ' '},   // his last club is this club: his own start, before the season
        {6, "2001", ' ', 'M'},   // from another club: the season's first year
        {7, "2001", ' ', 'A'},   // took the freed entry of flag "R"
    };
    for (const Neu& n : neue) {
        SCOPED_TRACE(n.spieler);
        ASSERT_EQ(kaderBytes(n.spieler).size(), 1u);
        const QByteArray e = kaderBytes(n.spieler)[0];
        EXPECT_EQ(e[0], 'A');
        // For Gross this also shows that the old "R" was cleared: he sits in Berg's former entry
        // and has a blank there.
        EXPECT_EQ(e[1], n.kennung);
        EXPECT_EQ(u16an(e, 2), v1);
        EXPECT_EQ(pstrAn(e, 6), QByteArray(n.seit));
        EXPECT_EQ(u8an(e, 14), 0);
        EXPECT_EQ(e[15], n.position);
        // An entry is 70 bytes long, so the 54 bytes from 16 on are all the rest. They must be
        // zero even in a reused entry, or the new player would inherit the games of the old one.
        EXPECT_EQ(e.mid(16), QByteArray(54, '\0'));
    }
    // Seven entries before, less Berg's, plus those of Ebert, Fuchs and Gross.
    EXPECT_EQ(kaderEintraegeImFile(), 9);

    struct Satz {
        std::uint16_t spieler;
        std::uint16_t verein;
        const char* seit;
        const char* saison;
    };
    const Satz saetze[] = {
        {5, v1, "1995", "2003/04"},   // the later last season stays
        {6, v3, "2002", "2001/02"},   // a later recorded start keeps club and start
        {7, v1, "2001", "2001/02"},
        {2, v1, "2000", "2001/02"},   // removed: untouched
    };
    for (const Satz& s : saetze) {
        SCOPED_TRACE(s.spieler);
        const QByteArray b = spielerBytes(s.spieler);
        // In the player record the club is at byte 148, the start at 150 and the last season at
        // 158.
        EXPECT_EQ(u16an(b, 148), s.verein);
        EXPECT_EQ(pstrAn(b, 150), QByteArray(s.seit));
        EXPECT_EQ(pstrAn(b, 158), QByteArray(s.saison));
    }
}

TEST_F(SpielerkaderDatenbankTest, AFailedWriteLeavesBothFilesAsBeforeOrSaysThatOnlyTheSquadWasSaved) {
    PruefeJedenSchreibfehler({kaderDatei(), spielerDatei()}, [this] { oeffne(); },
                             [this] {
                                 // A new object for every run: one whose save failed keeps its
                                 // changed list, and the next run would start from that instead of
                                 // from the file.
                                 SpielerkaderDatenbankLogik neu;
                                 neu.LadeKaderListe(v1);
                                 for (std::uint16_t nr : {6, 7}) ASSERT_EQ(neu.FuegeHinzu(satz(nr)), std::nullopt);
                                 neu.SpeichereKaderListe();
                             },
                             {{{true, false}, QStringLiteral("Der Spielerkader der Saison 2001/02 wurde gespeichert, "
                                                             "die Daten der neuen Spieler in der Spieler Datenbank")}});
}

TEST_F(SpielerkaderDatenbankTest, AClubOfMoreThanAHundredPlayersKeepsThemAll) {
    std::vector<SpielerFix> spieler;
    std::vector<QByteArray> kader;
    std::vector<std::string> namen;
    // All names are made before the first c_str() is taken. Adding to the vector later could move
    // the strings and leave the pointers in spieler dangling. Counting from 1000 keeps every
    // number at four digits, so alphabetical and numerical order agree.
    for (int i = 0; i < 121; ++i) namen.push_back("Name" + std::to_string(1000 + i));
    for (int i = 0; i < 121; ++i) {
        spieler.push_back({.nachname = namen[static_cast<std::size_t>(i)].c_str(), .vorname = "V", .position = 'M',
                           .verein = v1, .seit = "2001", .letzteSaison = "2001/02"});
        // Players 1 to 120 get an entry; number 121 has a record only and is the one added below.
        if (i < 120) kader.push_back(kaderSatz('A', ' ', v1, static_cast<std::uint16_t>(i + 1), "2001", 0, 'M'));
    }
    legeSpielerAn(spieler);
    legeKaderAn(kader);
    const QByteArray vorher = leseDateiBytes(kaderDatei());
    logik.LadeKaderListe(v1);
    EXPECT_EQ(logik.KaderZeilen().size(), 120u);
    EXPECT_EQ(logik.FuegeHinzu(satz(121)), std::nullopt);
    EXPECT_TRUE(logik.SpeichereKaderListe().gespeichert);
    EXPECT_EQ(kaderEintraegeImFile(), 121);
    // 120 entries of 70 bytes are the first 8400 bytes; the new entry may only follow them.
    EXPECT_EQ(leseDateiBytes(kaderDatei()).left(120 * 70), vorher) << "every earlier entry unchanged";
}

TEST_F(SpielerkaderDatenbankTest, AFullSquadWritesNothingAndSaysSo) {
    // One player more than there are entries: 1 to 750 fill the squad file for v2, and 751 is the
    // one for whom no entry is left.
    std::vector<SpielerFix> spieler(751, SpielerFix{.nachname = "Voll", .vorname = "V", .position = 'A'});
    std::vector<QByteArray> kader;
    for (int i = 0; i < 750; ++i) kader.push_back(kaderSatz('A', ' ', v2, static_cast<std::uint16_t>(i + 1), "2001", 0, 'A'));
    legeSpielerAn(spieler);
    legeKaderAn(kader);
    const QByteArray kaderVorher = leseDateiBytes(kaderDatei());
    const QByteArray spielerVorher = leseDateiBytes(spielerDatei());
    logik.LadeKaderListe(v1);
    // Adding is accepted, because it touches the list and not the file. The lack of room comes up
    // when saving.
    EXPECT_EQ(logik.FuegeHinzu(satz(751)), std::nullopt);
    const SpielerkaderDatenbankLogik::SpeicherErgebnis ergebnis = logik.SpeichereKaderListe();
    EXPECT_FALSE(ergebnis.gespeichert);
    EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielerkader der Saison 2001/02 hat nur noch 0 freie Einträge für 1 "
                                            "neue Spieler.\rDer Spielerkader wurde nicht gespeichert."));
    EXPECT_EQ(leseDateiBytes(kaderDatei()), kaderVorher);
    // The player's record must not name the new club and season either when his squad entry could
    // not be written.
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spielerVorher);
    EXPECT_TRUE(logik.Geaendert()) << "the list is kept for another try";
}

}  // namespace
