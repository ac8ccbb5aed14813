// The squad rules the squad editors share, against squad and player files built from the byte
// layouts: the club's squad players, the club of an active entry, and the write of a changed
// squad that gives the squad in memory back when the file cannot be written.

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "SpielerTestliga.h"
#include "core/IoFehler.h"
#include "core/SpielerDatei.h"
#include "core/TKaderEintrag.h"
#include "players/KaderEintraege.h"
#include "players/SpielerNeu.h"
#include "support/TestDateien.h"

namespace {

// Sets up six player records and eight squad records that the tests share. Player 3 stands in the
// squads of two clubs, player 5 has a squad entry but a deleted player record, and the last squad
// record is free, so the special cases come from the data and not from the tests.
class KaderEintraegeTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        // The place in this list is the player's number, which the squad records below refer to:
        // the deleted record is number 5 and the last one number 6.
        legeSpielerAn({{.nachname = "Abel", .position = 'T'},
                       {.nachname = "Berg", .position = 'A'},
                       {.nachname = "Cramer", .position = 'M'},
                       {.nachname = "Dorn", .position = 'S'},
                       {.status = 'D'},
                       {.nachname = "Fuchs", .position = 'S'}});
        // The first argument is the status, the third the club and the fourth the player. Club 0
        // holds players 3, 1, 2, 4 and 5 in that order, which differs from the position order the
        // first test expects.
        legeKaderAn({kaderSatz('A', ' ', verein(0), 3, "2000", 3, 'M'), kaderSatz('G', ' ', verein(0), 1, "2000", 1, 'T'),
                     kaderSatz('T', ' ', verein(0), 2, "2000", 2, 'A'), kaderSatz('V', ' ', verein(0), 4, "2000", 4, 'S'),
                     kaderSatz('A', ' ', verein(0), 5, "2000", 5, 'S'), kaderSatz('A', ' ', verein(1), 6, "2000", 6, 'S'),
                     kaderSatz('A', ' ', verein(1), 3, "2000", 7, 'M'), kaderSatz('D', ' ', 0, 0, "", 0, ' ')});
    }

    // The (club, player) pairs of the squad file in file order.
    std::vector<std::pair<int, int>> kaderImFile() const {
        std::vector<std::pair<int, int>> eintraege;
        const QByteArray datei = leseDateiBytes(kaderDatei());
        // Records are 70 bytes long, with the club at +2 and the player at +4. The condition
        // leaves out an incomplete record at the end, so the reads stay inside the file.
        for (qsizetype o = 0; o + 70 <= datei.size(); o += 70) {
            if (!KaderEintragFrei(datei[o])) eintraege.emplace_back(u16an(datei, o + 2), u16an(datei, o + 4));
        }
        return eintraege;
    }
};

// The string names the statuses to leave out. "TV" drops player 2 (T) and player 4 (V); "GTV"
// drops player 1 (G) as well, which leaves only player 3.
TEST_F(KaderEintraegeTest, TheClubsSquadPlayersByStatusInPositionGroups) {
    const struct {
        std::string_view ohneStatus;
        std::vector<QString> namen;
    } faelle[] = {
        {"", {"Abel", "Berg", "Cramer", "Dorn"}},  // the deleted record of player 5 stays out
        {"TV", {"Abel", "Cramer"}},
        {"GTV", {"Cramer"}},
    };
    for (const auto& f : faelle) {
        std::vector<QString> namen;
        for (const TSpieler& s : LeseKaderSpieler(verein(0), true, f.ohneStatus)) namen.push_back(s.Nachname.q());
        EXPECT_EQ(namen, f.namen) << f.ohneStatus;
        EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 0) << "SaisonSpieler is empty afterwards";
    }
}

// The second value is a club to pass over. Player 3 is active in clubs 0 and 1, so without it the
// earlier entry wins, and passing over club 0 gives club 1. Player 6 has only club 1, so passing
// that over gives nothing.
TEST_F(KaderEintraegeTest, TheClubOfTheFirstEntryThatKeepsThePlayerInASquad) {
    const struct {
        std::uint16_t spieler;
        std::optional<std::uint16_t> ausser;
        std::optional<std::uint16_t> verein;
    } faelle[] = {
        {3, std::nullopt, verein(0)},
        {3, verein(0), verein(1)},
        {3, verein(1), verein(0)},
        {1, std::nullopt, std::nullopt},  // on loan
        {2, std::nullopt, std::nullopt},  // transferred
        {4, std::nullopt, std::nullopt},  // contract ended
        {6, verein(1), std::nullopt},
        {9, std::nullopt, std::nullopt},  // no entry
    };
    for (const auto& f : faelle) EXPECT_EQ(AktiverKaderVerein(f.spieler, f.ausser), f.verein) << f.spieler;
}

TEST_F(KaderEintraegeTest, AChangedSquadFreesAddsAndIsWrittenByClub) {
    const std::optional<std::size_t> cramer = KaderEintragVon(verein(0), 3);
    ASSERT_TRUE(cramer.has_value());
    const std::vector<std::size_t> frei{*cramer};
    // The changes go in as a callback, so that SchreibeGeaendertenKader can free the given
    // entries, apply the additions and write the file as one operation.
    SchreibeGeaendertenKader(frei, [this] {
        const std::optional<std::size_t> platz = FreierKaderEintrag();
        ASSERT_TRUE(platz.has_value());
        Kader[*platz] = NeuerKaderEintrag(spielerAus(6, {.nachname = "Fuchs", .position = 'S'}), verein(0), "2001", ' ', 9);
    });
    // The seven used entries of the fixture, less player 3 in club 0 and plus player 6 there.
    // Player 3 stays in club 1.
    std::vector<std::pair<int, int>> erwartet{{verein(0), 1}, {verein(0), 2}, {verein(0), 4}, {verein(0), 5},
                                             {verein(0), 6}, {verein(1), 6}, {verein(1), 3}};
    std::vector<std::pair<int, int>> imFile = kaderImFile();
    // Checked before the sort below, which would hide a wrong file order. Only the order of the
    // clubs is fixed; the order inside a club is left open.
    for (std::size_t i = 1; i < imFile.size(); ++i) EXPECT_LE(imFile[i - 1].first, imFile[i].first) << "by club";
    std::sort(erwartet.begin(), erwartet.end());
    std::sort(imFile.begin(), imFile.end());
    EXPECT_EQ(imFile, erwartet);
}

TEST_F(KaderEintraegeTest, ASquadFileThatCannotBeWrittenLeavesTheSquadInMemoryAsBefore) {
    const QByteArray dateiVorher = leseDateiBytes(kaderDatei());
    const auto vorher = std::make_unique<Arr1<TKaderEintrag, MaxKaderEintraege>>(Kader);
    // A directory that is not empty takes the name 2001-02N.TMP, which makes the write fail with
    // IoFehler.
    ASSERT_TRUE(QDir(liga.datenPfad).mkpath(QStringLiteral("2001-02N.TMP/gesperrt")));
    const std::vector<std::size_t> frei{1, 2};
    EXPECT_THROW(SchreibeGeaendertenKader(frei, [] { Kader[*FreierKaderEintrag()].SpielerNummer = 99; }), IoFehler);
    // Compares the whole array byte by byte, so the freed entries and the number 99 set by the
    // callback must both be undone.
    EXPECT_EQ(std::memcmp(vorher->begin(), Kader.begin(), sizeof(TKaderEintrag) * MaxKaderEintraege), 0);
    EXPECT_EQ(leseDateiBytes(kaderDatei()), dateiVorher);
}

}  // namespace
