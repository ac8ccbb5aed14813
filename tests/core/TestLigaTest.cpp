// The generated test league, read back byte by byte at the documented offsets of each file.

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Programmpfade.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Reads a 16-bit number with the low byte first: the bytes 2A 01 give 298. The casts to unsigned
// char matter because a plain char may be signed, and a byte from 80 upwards would then fill the
// high bits. The caller must make sure that off + 1 lies inside the array.
std::uint16_t wort(const QByteArray& b, qsizetype off) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[off]) |
                                      (static_cast<unsigned char>(b[off + 1]) << 8));
}
// Reads four bytes, low byte first, by starting at the highest: 10 27 00 00 gives 10000. The value
// is gathered unsigned and converted at the end, so the shifts never work on a negative number.
std::int32_t langwort(const QByteArray& b, qsizetype off) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[off + i]);
    return static_cast<std::int32_t>(v);
}
std::uint8_t byte(const QByteArray& b, qsizetype off) { return static_cast<std::uint8_t>(b[off]); }
// Reads a string stored as a length byte followed by its characters: 03 '0' '4' '2' gives "042".
// The bytes after the stated length are ignored.
std::string text(const QByteArray& b, qsizetype off) {
    return std::string(b.constData() + off + 1, static_cast<std::size_t>(byte(b, off)));
}
// Records count from 0 here. mid() cuts off at the end of the data, so a number that is too high
// gives a short or empty record; the size checks in the tests come first for that reason.
QByteArray satz(const QByteArray& datei, qsizetype groesse, qsizetype nr) { return datei.mid(nr * groesse, groesse); }

// These tests open no season; they read the generated files directly. The generator still changes
// the global league list and base path, so TearDown resets them along with LigaControl.
class TestLigaErzeugt : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        ClearLigaControl();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    // The name is appended without a separator, so datenPfad has to end with one.
    QString datei(const TestLiga::Daten& liga, const QString& name) const { return liga.datenPfad + name; }

    QTemporaryDir tmp;
};

TEST_F(TestLigaErzeugt, EverySeasonIsConsistentInItsFiles) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 11, .ersteSaison = 1998,
                                       .ligaName = "Oberliga", .ligaExt = "042", .spielerProVerein = 16,
                                       .schiedsrichter = 5});
    // The second season also covers the turn of the century, where the two-digit closing year
    // becomes 00.
    ASSERT_EQ(liga.saisons, (std::vector<std::string>{"1998/99", "1999/00"}));
    // Generating registers the league in the index but leaves none selected.
    EXPECT_TRUE(LigaControl.LigaName.empty());
    EXPECT_EQ(AnzahlLigen, 1);

    const QByteArray ligaDat = leseDateiBytes(tmp.path() + QStringLiteral("/LIGA.DAT"));
    // One league takes two records of 600 bytes: the first league stands in record 1, which is why
    // the offsets below start at 600.
    ASSERT_EQ(ligaDat.size(), 1200);
    EXPECT_EQ(text(ligaDat, 600 + 0), "Oberliga");
    EXPECT_EQ(text(ligaDat, 600 + 45), "042");
    EXPECT_EQ(byte(ligaDat, 600 + 53), 'M');
    // The index holds a DOS path with a drive letter, not the temporary directory, so the file can
    // be compared byte for byte between directories.
    EXPECT_EQ(text(ligaDat, 600 + 54), "Z:\\DATEN\\L042\\");
    EXPECT_EQ(text(ligaDat, 600 + 130), "042");
    EXPECT_TRUE(QFileInfo(liga.datenPfad).isDir());

    // Clubs, players, referees and coaches.
    const QByteArray vereine = leseDateiBytes(datei(liga, QStringLiteral("Mannschaft.042")));
    ASSERT_EQ(vereine.size(), 6 * 120);
    for (qsizetype i = 0; i < 6; ++i) {
        EXPECT_EQ(wort(vereine, i * 120), liga.vereine[static_cast<std::size_t>(i)]);
        // The name has its length at offset 2 and its characters from 3. It is decoded as Latin-1
        // so that it can be compared with the QString of the generator.
        EXPECT_EQ(QString::fromLatin1(satz(vereine, 120, i).mid(3, byte(vereine, i * 120 + 2))),
                  liga.vereinsNamen[static_cast<std::size_t>(i)]);
    }
    const QByteArray spieler = leseDateiBytes(datei(liga, QStringLiteral("Spieler.042")));
    ASSERT_EQ(liga.spieler, 6 * 16);
    ASSERT_EQ(spieler.size(), 256 * liga.spieler);
    // Turns the club-to-players map around, because a player record names its club and not the
    // reverse.
    std::map<std::uint16_t, std::uint16_t> vereinDesSpielers;
    for (const auto& [verein, nummern] : liga.spielerDesVereins) {
        ASSERT_EQ(nummern.size(), 16u);
        for (const std::uint16_t s : nummern) vereinDesSpielers[s] = verein;
    }
    for (qsizetype k = 0; k < liga.spieler; ++k) {
        const QByteArray s = satz(spieler, 256, k);
        EXPECT_EQ(byte(s, 0), 'A');
        // Player numbers have no gaps and follow the file order: record k holds player k + 1.
        EXPECT_EQ(wort(s, 2), k + 1);
        EXPECT_EQ(wort(s, 148), vereinDesSpielers.at(static_cast<std::uint16_t>(k + 1)));
        EXPECT_EQ(text(s, 74), "NONE");
    }
    const QByteArray schiris = leseDateiBytes(datei(liga, QStringLiteral("Schiedsrichter.042")));
    ASSERT_EQ(schiris.size(), 5 * 500);
    for (qsizetype k = 0; k < 5; ++k) EXPECT_EQ(wort(schiris, k * 500 + 4), k + 1);
    const QByteArray trainer = leseDateiBytes(datei(liga, QStringLiteral("Trainer.042")));
    // Each of the six coaches has two records, one of kind 'T' and one of kind 'S', which makes
    // twelve.
    ASSERT_EQ(trainer.size(), 12 * 1200);
    for (const auto& [verein, nummer] : liga.trainerDesVereins) {
        // Two ways of counting meet here: coach numbers start at 1, so the record is nummer - 1,
        // while the link at offset 1198 is already a record number counted from 0.
        const QByteArray t = satz(trainer, 1200, nummer - 1);
        const QByteArray s = satz(trainer, 1200, wort(t, 1198));
        EXPECT_EQ(byte(t, 0), 'T');
        EXPECT_EQ(wort(t, 6), nummer);
        EXPECT_EQ(byte(s, 0), 'S');
        EXPECT_EQ(wort(s, 6 + 18), verein);  // station 1: club
        EXPECT_EQ(byte(s, 6 + 20), 1);       // head coach
    }

    for (const std::string& saison : liga.saisons) {
        // A slash cannot be part of a file name, so 1998/99 becomes 1998-99, followed by the
        // letter of the file kind and the league extension.
        const QString stamm = QString::fromStdString(saison).replace(u'/', u'-');
        const QByteArray c = leseDateiBytes(datei(liga, stamm + QStringLiteral("C.042")));
        ASSERT_EQ(c.size(), 200);
        EXPECT_EQ(text(c, 4), saison);
        EXPECT_EQ(byte(c, 12), 6);
        // Six clubs in a double round robin give 2 * 5 = 10 matchdays. Offset 27 holds the current
        // matchday, which equals the total at 26 because the season has been played to its end.
        EXPECT_EQ(byte(c, 26), 10);
        EXPECT_EQ(byte(c, 27), 10);
        EXPECT_EQ(byte(c, 28), 3);
        EXPECT_EQ(byte(c, 29), 3);
        // The record has room for 24 club numbers of two bytes from offset 90; slots beyond the
        // six clubs must be 0.
        for (qsizetype slot = 0; slot < 24; ++slot) {
            EXPECT_EQ(wort(c, 90 + 2 * slot), slot < 6 ? liga.vereine[static_cast<std::size_t>(slot)] : 0);
        }

        // The squad: every player of every club.
        const QByteArray n = leseDateiBytes(datei(liga, stamm + QStringLiteral("N.042")));
        ASSERT_EQ(n.size(), 70 * 6 * 16);
        std::set<std::pair<std::uint16_t, std::uint16_t>> kader;
        for (qsizetype k = 0; k < 6 * 16; ++k) {
            EXPECT_EQ(byte(n, k * 70), 'A');
            kader.insert({wort(n, k * 70 + 2), wort(n, k * 70 + 4)});
        }
        // Pairs of club and player are gathered in a set, so a size of 96 also proves that no
        // player is listed twice for a club.
        ASSERT_EQ(kader.size(), 6u * 16u);
        // Used for the match details below: a player counts only together with the club he is said
        // to play for.
        const auto imKader = [&](std::uint16_t verein, std::uint16_t s) { return kader.count({verein, s}) == 1; };

        // Matchdays: a double round robin, each club once a matchday, each pairing home and away.
        const QByteArray e = leseDateiBytes(datei(liga, stamm + QStringLiteral("E.042")));
        ASSERT_EQ(e.size(), 226 * 10);
        std::set<std::pair<int, int>> paarungen;
        std::map<std::uint16_t, const TestLiga::Spiel*> spiele;
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.saison == saison) spiele[s.spielnummer] = &s;
        }
        // Six clubs with five opponents each, home and away, make 30 matches a season.
        ASSERT_EQ(spiele.size(), 30u);
        for (qsizetype tag = 0; tag < 10; ++tag) {
            const QByteArray t = satz(e, 226, tag);
            EXPECT_EQ(byte(t, 0), tag + 1);
            std::set<int> vereineDesTages;
            for (qsizetype j = 0; j < 3; ++j) {
                // A matchday record has 10 bytes of header and then 18 bytes per pairing, so the
                // third pairing starts at 46. Its 226 bytes leave room for 12 pairings.
                const qsizetype off = 10 + 18 * j;
                const std::uint16_t heim = wort(t, off + 2);
                const std::uint16_t gast = wort(t, off + 4);
                // The pair is ordered, so home and away legs count separately and insert fails
                // only on a repeated fixture. Thirty successful inserts cover all 6 * 5 ordered
                // pairs.
                EXPECT_TRUE(paarungen.insert({heim, gast}).second);
                vereineDesTages.insert(heim);
                vereineDesTages.insert(gast);
                const TestLiga::Spiel& s = *spiele.at(wort(t, off));
                EXPECT_EQ(s.spieltag, tag + 1);
                EXPECT_EQ(s.heim, heim);
                EXPECT_EQ(s.gast, gast);
                EXPECT_EQ(byte(t, off + 6), s.heimTore);
                EXPECT_EQ(byte(t, off + 7), s.gastTore);
                EXPECT_EQ(byte(t, off + 17), 1);
                EXPECT_EQ(text(t, off + 8).size(), 8u);
            }
            EXPECT_EQ(vereineDesTages.size(), 6u);
        }
        EXPECT_EQ(paarungen.size(), 30u);

        // Match details: one index record per match, the goals of the chain are the result.
        const QByteArray ix = leseDateiBytes(datei(liga, stamm + QStringLiteral("I.042")));
        const QByteArray d = leseDateiBytes(datei(liga, stamm + QStringLiteral("D.042")));
        ASSERT_EQ(ix.size(), 12 * 30);
        std::set<std::uint16_t> mitDetails;
        for (qsizetype k = 0; k < 30; ++k) {
            const QByteArray index = satz(ix, 12, k);
            EXPECT_EQ(byte(index, 0), 'A');
            // The index need not be in match order: each record is matched by its number, and the
            // set mitDetails shows at the end that all 30 were met once.
            const TestLiga::Spiel& s = *spiele.at(wort(index, 2));
            mitDetails.insert(s.spielnummer);
            EXPECT_EQ(langwort(index, 4), s.zuschauer);
            EXPECT_GE(s.zuschauer, 5000);

            // Counts the records of each kind within one chain. For kinds 'A' and 'U' the first
            // one belongs to the home side and the second to the away side, so the counter must be
            // raised before the kind is handled.
            std::map<char, int> arten;
            int heimTore = 0;
            int gastTore = 0;
            int letzterStandHeim = 0;
            int letzterStandGast = 0;
            // The index gives the first detail record, and each record names the next; 0 ends the
            // chain and so can never be a link to record 0.
            std::uint16_t r = wort(index, 10);
            // The limit of 66 links stops the loop if the links form a ring. r is then still not
            // 0, which the check after the loop reports.
            for (int glied = 0; r != 0 && glied < 66; ++glied) {
                // Fatal, so that a link past the end of the file is not read as a record.
                ASSERT_LT(r * 54, d.size());
                const QByteArray dd = satz(d, 54, r);
                const char art = static_cast<char>(byte(dd, 0));
                ++arten[art];
                if (art == 'A') {
                    const std::uint16_t verein = wort(dd, 2);
                    const bool heimSeite = arten[art] == 1;
                    EXPECT_EQ(verein, heimSeite ? s.heim : s.gast);
                    // Pitch tags 1 to 11 for the home side, 101 to 111 for the away side.
                    for (int i = 0; i < 11; ++i) {
                        EXPECT_TRUE(imKader(verein, wort(dd, 4 + 2 * i)));
                        EXPECT_EQ(byte(dd, 41 + i), (heimSeite ? 1 : 101) + i);
                    }
                } else if (art == 'U') {
                    const bool heimSeite = arten[art] == 1;
                    for (int i = 0; i < 3; ++i) {
                        const std::uint16_t verein = wort(dd, 4 + 2 * i);
                        EXPECT_EQ(verein, heimSeite ? s.heim : s.gast);
                        EXPECT_TRUE(imKader(verein, wort(dd, 12 + 2 * i)));
                        EXPECT_TRUE(imKader(verein, wort(dd, 28 + 2 * i)));
                        // The player going off leaves a pitch tag of his side; the bench places
                        // follow the minutes: 51, 52, 53 (151, ... away).
                        const int raus = byte(dd, 20 + 2 * i) - (heimSeite ? 0 : 100);
                        EXPECT_TRUE(raus >= 2 && raus <= 11) << raus;
                        EXPECT_EQ(wort(dd, 36 + 2 * i), (heimSeite ? 51 : 151) + i);
                        EXPECT_GE(byte(dd, 44 + i), 46);
                        if (i > 0) {
                            // Offset 43 + i is the minute of the previous substitution, so the
                            // minutes may repeat but not go back.
                            EXPECT_GE(byte(dd, 44 + i), byte(dd, 43 + i));
                        }
                    }
                } else if (art == 'T' || art == 'V') {
                    // Kinds 'T' and 'V' share one layout of five entries with 10 bytes each. An
                    // entry with player 0 is empty and is skipped; entries after it are still
                    // read.
                    for (int ev = 0; ev < 5; ++ev) {
                        const qsizetype off = 2 + 10 * ev;
                        const std::uint16_t spielerNr = wort(dd, off + 4);
                        if (spielerNr == 0) continue;
                        const std::uint16_t verein = wort(dd, off);
                        EXPECT_TRUE(imKader(verein, spielerNr));
                        if (art == 'V') {
                            EXPECT_TRUE(byte(dd, off + 6) >= 1 && byte(dd, off + 6) <= 3);
                            EXPECT_GE(byte(dd, off + 8), 1);
                            // Leaves the entry here so that kind 'V' does not reach the goal count
                            // below.
                            continue;
                        }
                        // The value 99 marks an own goal; the club in the entry is then still the
                        // scorer's club.
                        const bool eigentor = byte(dd, off + 6) == 99;
                        // An own goal counts for the other side. Home club and normal goal: true
                        // != false, goal for home. Home club and own goal: true != true, goal for
                        // away. Away club and own goal: false != true, goal for home.
                        if ((verein == s.heim) != eigentor) {
                            ++heimTore;
                        } else {
                            ++gastTore;
                        }
                        // Each goal overwrites the running score, so the last one in the chain has
                        // to show the final result. In a 0:0 both values keep their initial 0.
                        letzterStandHeim = byte(dd, off + 2);
                        letzterStandGast = byte(dd, off + 3);
                    }
                } else if (art == 'S') {
                    // The four numbers must differ from each other and lie within the five
                    // referees generated for this league.
                    std::set<std::uint16_t> team{wort(dd, 2), wort(dd, 4), wort(dd, 6), wort(dd, 8)};
                    EXPECT_EQ(team.size(), 4u);
                    for (const std::uint16_t nr : team) EXPECT_TRUE(nr >= 1 && nr <= 5);
                } else if (art == 'I') {
                    EXPECT_EQ(wort(dd, 2), liga.trainerDesVereins.at(s.heim));
                    EXPECT_EQ(wort(dd, 4), liga.trainerDesVereins.at(s.gast));
                    EXPECT_EQ(wort(dd, 6), s.heim);
                    EXPECT_EQ(wort(dd, 8), s.gast);
                } else {
                    ADD_FAILURE() << "unexpected detail kind " << art;
                }
                // The last two bytes of the 54-byte record hold the number of the next one.
                r = wort(dd, 52);
            }
            EXPECT_EQ(r, 0) << "chain of match " << s.spielnummer << " does not end";
            // Every match has exactly these records. The numbers of 'T' and 'V' are not fixed, as
            // they depend on what happened in the match.
            EXPECT_EQ(arten['A'], 2);
            EXPECT_EQ(arten['U'], 2);
            EXPECT_EQ(arten['S'], 1);
            EXPECT_EQ(arten['I'], 1);
            EXPECT_EQ(heimTore, s.heimTore) << s.spielnummer;
            EXPECT_EQ(gastTore, s.gastTore) << s.spielnummer;
            EXPECT_EQ(letzterStandHeim, s.heimTore);
            EXPECT_EQ(letzterStandGast, s.gastTore);
        }
        EXPECT_EQ(mitDetails.size(), 30u);

        // The kick-off times of the first matchday (fixture extras, 130 bytes).
        const QByteArray f = leseDateiBytes(datei(liga, stamm + QStringLiteral("F.042")));
        // Three records, one for each match of the first matchday; later matchdays have none.
        ASSERT_EQ(f.size(), 3 * 130);
        for (qsizetype k = 0; k < 3; ++k) {
            EXPECT_EQ(byte(f, k * 130 + 2), 1);
            EXPECT_EQ(spiele.at(wort(f, k * 130))->spieltag, 1);
            EXPECT_EQ(text(f, k * 130 + 9), "30");
        }
    }
}

TEST_F(TestLigaErzeugt, SameSeedSameBytesAnotherSeedOtherResults) {
    // Each league gets its own directory, so that all three are written from the same empty start
    // and under the same default extension.
    QTemporaryDir zweites;
    QTemporaryDir drittes;
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5});
    const TestLiga::Daten b = TestLiga::erzeuge(zweites.path(), {.saisons = 1, .vereine = 4, .seed = 5});
    const TestLiga::Daten c = TestLiga::erzeuge(drittes.path(), {.saisons = 1, .vereine = 4, .seed = 6});
    ASSERT_EQ(a.dateien.size(), b.dateien.size());
    ASSERT_EQ(a.dateien.size(), 11u);  // LIGA.DAT, four league files, six season files
    for (std::size_t i = 0; i < a.dateien.size(); ++i) {
        // Only the file names are compared, because the directories differ; the loop relies on
        // both lists having the same order.
        EXPECT_EQ(QFileInfo(a.dateien[i]).fileName(), QFileInfo(b.dateien[i]).fileName());
        EXPECT_EQ(leseDateiBytes(a.dateien[i]), leseDateiBytes(b.dateien[i])) << a.dateien[i].toStdString();
    }
    // The other seed is checked on the match details, where the generated course of the matches is
    // stored.
    EXPECT_NE(leseDateiBytes(a.datenPfad + QStringLiteral("2001-02D.001")),
              leseDateiBytes(c.datenPfad + QStringLiteral("2001-02D.001")));
}

TEST_F(TestLigaErzeugt, OpenMatchdaysAndASecondLeagueInTheSameIndex) {
    const TestLiga::Daten erste =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .gespielteSpieltage = 2});
    const QByteArray c = leseDateiBytes(erste.datenPfad + QStringLiteral("2001-02C.001"));
    // Only two of the six matchdays are played, and the season record must name 2 as the current
    // one.
    EXPECT_EQ(byte(c, 27), 2);
    const QByteArray e = leseDateiBytes(erste.datenPfad + QStringLiteral("2001-02E.001"));
    ASSERT_EQ(e.size(), 6 * 226);
    for (qsizetype tag = 0; tag < 6; ++tag) {
        for (qsizetype j = 0; j < 2; ++j) {
            // Pairings of later matchdays are written too, but with status 0.
            EXPECT_EQ(byte(e, tag * 226 + 10 + 18 * j + 17), tag < 2 ? 1 : 0);
        }
    }
    // Index records exist only for played matches: two matchdays of two matches give 4.
    EXPECT_EQ(leseDateiBytes(erste.datenPfad + QStringLiteral("2001-02I.001")).size(), 4 * 12);

    const TestLiga::Daten zweite =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .ligaName = "Zweite", .ligaExt = "002"});
    EXPECT_NE(zweite.datenPfad, erste.datenPfad);
    const QByteArray ligaDat = leseDateiBytes(tmp.path() + QStringLiteral("/LIGA.DAT"));
    // The second league is added behind the first: the leading record plus two leagues make three
    // records, and the first league's entry stays as it was.
    ASSERT_EQ(ligaDat.size(), 3 * 600);
    EXPECT_EQ(text(ligaDat, 600), "Testliga");
    EXPECT_EQ(text(ligaDat, 1200), "Zweite");
    // The name is new but the extension is already taken in this directory, and that alone must be
    // refused.
    EXPECT_THROW(TestLiga::erzeuge(tmp.path(), {.ligaName = "Dritte", .ligaExt = "002"}), std::invalid_argument);
    EXPECT_THROW(TestLiga::erzeuge(tmp.path(), {.vereine = 5, .ligaExt = "003"}), std::invalid_argument);
    EXPECT_THROW(TestLiga::erzeuge(tmp.path(), {.vereine = 24, .ligaExt = "003", .spielerProVerein = 40}),
                 std::invalid_argument);
}

}  // namespace
