/*
 * Checks how a match is added to or taken from the career figures of players, referees and
 * coaches. The tests put a team, goals and cards into the shared match details with the bau
 * helpers, call an update with a mode such as "PLUS" or "MINUS", and compare whole records or
 * files byte for byte, so a change to an unrelated field also fails. The player and referee
 * updates work on a list in memory as well as on the file, while the coach update is given only a
 * number and works on the file. Counters stop at zero when a match is subtracted.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "SpielDetailBau.h"
#include "core/PersonenStatistik.h"
#include "support/MeldungsRecorder.h"

namespace {

using bau::SchiriZaehler;

class PersonenStatistikTest : public SaisonTestVerzeichnis {
protected:
    // The updates read the match from global details, so these are emptied for each test; a card
    // or line-up left by an earlier one would be counted too.
    void SetUp() override {
        SaisonTestVerzeichnis::SetUp();
        SaisonDaten.AuswechslungenProSpiel = 3;
        bau::leereDetails();
    }
    QString spielerDatei() const { return stamm(QStringLiteral("Spieler.017")); }
    QString schiriDatei() const { return stamm(QStringLiteral("Schiedsrichter.017")); }
    // Named apart from trainerDatei(), which builds the bytes: a member of that name would hide
    // the free function inside the tests.
    QString trainerPfad() const { return stamm(QStringLiteral("Trainer.017")); }
};

// Players

QByteArray spielerDateiMit(const std::vector<QByteArray>& saetze) {
    QByteArray b;
    for (const QByteArray& s : saetze) b += s;
    return b;
}

// Player 1 starts and scores twice, going from 100 games and 20 goals to 101 and 22. Player 2
// starts but gets no goal for the event with 99, and player 3 gains a game by coming on as a
// substitute. Player 4 belongs to the other club and is not in the list, so his record stays as it
// was.
TEST_F(PersonenStatistikTest, CareerGamesOfLineUpAndSubstitutesAndGoalsWithoutOwnGoals) {
    const std::vector<QByteArray> vorher{bau::spielerSatz(1, "Alt", 100, 20), bau::spielerSatz(2, "Berg", 0, 0),
                                         bau::spielerSatz(3, "Cramer", 7, 1), bau::spielerSatz(4, "Dorn", 50, 9)};
    schreibeDateiBytes(spielerDatei(), spielerDateiMit(vorher));
    bau::aufstellung(1, 7, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    bau::aufstellung(2, 9, {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    bau::wechsel(1, 1, 7, 2, 3);
    bau::ereignis(1, 1, 'T', 7, 1, 1);
    bau::ereignis(1, 2, 'T', 7, 1, 7);
    bau::ereignis(1, 3, 'T', 7, 2, 99);
    bau::ereignis(1, 4, 'T', 9, 4, 5);

    // The club's players; player 4 plays for the other club.
    std::vector<TSpieler> spieler;
    for (int i = 0; i < 3; ++i) spieler.push_back(satzAus<TSpieler>(vorher[static_cast<std::size_t>(i)]));

    AktualisiereSpielerStatistik("PLUS", 7, 9, spieler);
    EXPECT_EQ(leseDateiBytes(spielerDatei()),
              spielerDateiMit({bau::spielerSatz(1, "Alt", 101, 22), bau::spielerSatz(2, "Berg", 1, 0),
                               bau::spielerSatz(3, "Cramer", 8, 1), vorher[3]}));
    // The list handed in is updated along with the file.
    EXPECT_EQ(spieler[0].KarriereTore, 22);

    // Subtracting the same match restores the file exactly, as no counter had to stop at zero.
    AktualisiereSpielerStatistik("MINUS", 7, 9, spieler);
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spielerDateiMit(vorher));

    // Now the match is subtracted without having been added: player 1 falls to 99 and 18, while
    // player 2 stays at 0 games. "Plus" is not "PLUS" and books nothing, or the figures would have
    // moved again.
    AktualisiereSpielerStatistik("MINUS", 7, 9, spieler);
    AktualisiereSpielerStatistik("Plus", 7, 9, spieler);
    EXPECT_EQ(leseDateiBytes(spielerDatei()),
              spielerDateiMit({bau::spielerSatz(1, "Alt", 99, 18), bau::spielerSatz(2, "Berg", 0, 0),
                               bau::spielerSatz(3, "Cramer", 6, 1), vorher[3]}));
}

// Referees

// The referee file: referee 1 (record 1, continued in record 4), 2, 3 and 5.
struct SchiriDatei {
    // The continuation bears referee number 1 as well. Its counters must stay untouched, since the
    // match is booked on the first record of that number.
    SchiriZaehler r1, r2, r3, fortsetzung, r5;
    QByteArray bytes() const {
        return bau::schiedsrichterSatz(1, 1, "Eins", r1, 0, 4) + bau::schiedsrichterSatz(2, 2, "Zwei", r2) +
               bau::schiedsrichterSatz(3, 3, "Drei", r3) + bau::schiedsrichterSatz(4, 1, "Eins", fortsetzung, 1, 0) +
               bau::schiedsrichterSatz(5, 5, "Fuenf", r5);
    }
};

// Records are 500 bytes long and land from element 1 on, so the index in the list equals the
// record number in the file; element 0 is zeroed.
std::vector<TSchiedsrichter> listeAus(const QByteArray& datei) {
    std::vector<TSchiedsrichter> liste(1);
    nullen(liste[0]);
    for (qsizetype off = 0; off < datei.size(); off += 500)
        liste.push_back(satzAus<TSchiedsrichter>(datei.mid(off, 500)));
    return liste;
}

// Two yellow, one yellow-red and one red card; a converted and a missed penalty.
void schiriSpiel() {
    // Referee 1, assistants 2 and 3, fourth official 5. Of the five events of type 'V', the one
    // with code 4 adds to none of the card counters. The two penalties are the goal with code 7
    // and the missed one.
    bau::schiedsrichter(1, 2, 3, 5);
    bau::ereignis(1, 1, 'V', 7, 10, 3);
    bau::ereignis(1, 2, 'V', 9, 20, 3);
    bau::ereignis(1, 3, 'V', 9, 21, 2);
    bau::ereignis(1, 4, 'V', 7, 11, 1);
    bau::ereignis(1, 5, 'V', 7, 12, 4);
    bau::ereignis(2, 1, 'T', 7, 13, 7);
    bau::fehlelfmeter(1, 9, 22);
}

// Seasons only widen. Referee 1 had 2001 to 2002 and now ends in 2004; assistant 2 had 2005 to
// 2006 and now begins in 2003 but keeps 2006. The fourth official has a counter of his own, yet
// his seasons go into the assistant's fields.
TEST_F(PersonenStatistikTest, RefereeTeamAppearancesCardsPenaltiesAndSeasons) {
    SchiriDatei vorher;
    vorher.r1 = {.einsaetze = 3, .gelb = 10, .ersteSaison = "2001", .letzteSaison = "2002"};
    vorher.r2 = {.ersteSaison = "2000", .letzteSaison = "2000", .ersteAssistent = "2005", .letzteAssistent = "2006"};
    vorher.fortsetzung = {.einsaetze = 1};
    schreibeDateiBytes(schiriDatei(), vorher.bytes());
    schiriSpiel();
    std::vector<TSchiedsrichter> liste = listeAus(vorher.bytes());

    AktualisiereSchiedsrichterEinsatz("PLUS", liste, 5, true);
    SchiriDatei plus = vorher;
    plus.r1 = {.einsaetze = 4,
               .gelb = 12,
               .gelbRot = 1,
               .rot = 1,
               .elfmeter = 2,
               .ersteSaison = "2001",
               .letzteSaison = "2004"};
    plus.r2.ersteAssistent = "2003";  // a later season was added first
    plus.r2.assistent = 1;
    plus.r3 = {.assistent = 1, .ersteAssistent = "2003", .letzteAssistent = "2004"};
    plus.r5 = {.ersteAssistent = "2003", .letzteAssistent = "2004", .vierter = 1};
    EXPECT_EQ(leseDateiBytes(schiriDatei()), plus.bytes());

    // Subtracting brings the counters back but cannot narrow the seasons, because the record does
    // not keep what they were before.
    AktualisiereSchiedsrichterEinsatz("MINUS", liste, 5, true);
    SchiriDatei minus = plus;
    minus.r1.einsaetze = 3;
    minus.r1.gelb = 10;
    minus.r1.gelbRot = minus.r1.rot = minus.r1.elfmeter = 0;
    minus.r2.assistent = minus.r3.assistent = minus.r5.vierter = 0;
    EXPECT_EQ(leseDateiBytes(schiriDatei()), minus.bytes()) << "counters back, seasons stay widened";
}

// A season with a slash ends in the year after its first, also across the century: "1999/00" gives
// 1999 and 2000. A season of one year gives that year for both ends.
TEST_F(PersonenStatistikTest, RefereeSeasonsOfTwoYearAndCalendarYearSeasons) {
    const struct {
        const char* saison;
        const char* erste;
        const char* letzte;
    } faelle[] = {
        {"2003/04", "2003", "2004"}, {"1991/92", "1991", "1992"},
        {"1999/00", "1999", "2000"}, {"2004", "2004", "2004"},  // the year itself, not "20"
        {"1936", "1936", "1936"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.saison);
        SaisonDaten.Saison.set(f.saison);
        bau::schiedsrichter(1, 2, 0, 0);
        // The list is built anew for each season; otherwise the years would widen from one case to
        // the next.
        std::vector<TSchiedsrichter> liste =
            listeAus(bau::schiedsrichterSatz(1, 1, "Eins", {}) + bau::schiedsrichterSatz(2, 2, "Zwei", {}));
        AktualisiereSchiedsrichterEinsatz("PLUS", liste, 2, false);
        EXPECT_EQ(
            bytesVon(liste[1]),
            bau::schiedsrichterSatz(1, 1, "Eins", {.einsaetze = 1, .ersteSaison = f.erste, .letzteSaison = f.letzte}));
        EXPECT_EQ(bytesVon(liste[2]),
                  bau::schiedsrichterSatz(2, 2, "Zwei",
                                          {.assistent = 1, .ersteAssistent = f.erste, .letzteAssistent = f.letzte}));
    }
    EXPECT_FALSE(QFile::exists(schiriDatei())) << "nothing written without the write flag";
}

// The rebuild's run of updates books every match as the single update does, on records found by
// number: a number borne by several records (referee 1 twice), records without a number, teams
// naming one person twice or someone missing from the list, across two seasons and both modes.
TEST_F(PersonenStatistikTest, ARunOfRefereeUpdatesBooksEachMatchAsTheSingleUpdate) {
    const QByteArray datei =
        bau::schiedsrichterSatz(1, 1, "Eins", {.einsaetze = 2, .ersteSaison = "1990", .letzteSaison = "1995"}) +
        bau::schiedsrichterSatz(2, 2, "Zwei", {}) + bau::schiedsrichterSatz(3, 0, "Ohne", {}) +
        bau::schiedsrichterSatz(4, 1, "Eins", {.assistent = 1}) +
        bau::schiedsrichterSatz(5, 7, "Sieben", {.ersteAssistent = "2005", .vierter = 3});
    const struct {
        const char* saison;
        const char* modus;
        std::uint16_t s, a1, a2, vierter;
    } spiele[] = {
        {"2003/04", "PLUS", 1, 2, 7, 0},  {"2003/04", "PLUS", 2, 1, 1, 7}, {"2003/04", "PLUS", 7, 0, 2, 1},
        {"2003/04", "PLUS", 9, 9, 0, 2},  {"2003/04", "PLUS", 0, 7, 7, 7}, {"2004", "PLUS", 1, 1, 2, 1},
        {"2004", "MINUS", 2, 7, 0, 0},    {"2004", "PLUS", 1, 0, 0, 0},
    };
    // Both lists start from the same bytes. One goes through the single update, the other through
    // the run, and they must agree after each match.
    std::vector<TSchiedsrichter> einzeln = listeAus(datei);
    std::vector<TSchiedsrichter> folge = einzeln;
    // The cards and penalties of the match go to the referee.
    schiriSpiel();
    // The run is created once for the whole list, before a season or team is set. It takes both
    // from the globals at each call, so they must be in place before aktualisiere().
    SchiedsrichterEinsatzFolge lauf(folge, 5);
    for (const auto& s : spiele) {
        SCOPED_TRACE(testing::Message() << s.saison << ' ' << s.modus << ' ' << s.s << ' ' << s.a1 << ' ' << s.a2
                                        << ' ' << s.vierter);
        SaisonDaten.Saison.set(s.saison);
        bau::schiedsrichter(s.s, s.a1, s.a2, s.vierter);
        AktualisiereSchiedsrichterEinsatz(s.modus, einzeln, 5, false);
        lauf.aktualisiere(s.modus);
        // Comparing after each match, not just at the end, lets the trace name the first match
        // where the two differ.
        for (std::size_t i = 1; i < einzeln.size(); ++i) EXPECT_EQ(bytesVon(folge[i]), bytesVon(einzeln[i])) << i;
    }
    // The run did book: referee 1's first record had three matches, his second none as referee.
    EXPECT_EQ(folge[1].EinsaetzeSchiedsrichter, 5);
    // Record 4 is the second one with number 1. It gains two matches as assistant, from 1 to 3,
    // but none as referee. Record 3 has the number 0, which in a team means that the place is
    // empty, so nothing is booked on it.
    EXPECT_EQ(folge[4].EinsaetzeSchiedsrichter, 0);
    EXPECT_EQ(folge[4].EinsaetzeAssistent, 3);
    EXPECT_EQ(folge[3].EinsaetzeAssistent, 0);
    EXPECT_FALSE(QFile::exists(schiriDatei())) << "the run writes nothing";
}

// The match has two yellow cards and two penalties, but the record holds one of each: both stop at
// 0. Red goes from 3 to 2 and the appearances from 1 to 0. The appearance counter is an unsigned
// 16-bit number, so going below zero would wrap it to 65535.
TEST_F(PersonenStatistikTest, SubtractingTheMatchNeverTakesRefereeCountersBelowZero) {
    const QByteArray vorher = bau::schiedsrichterSatz(1, 1, "Eins",
                                                      {.einsaetze = 1,
                                                       .gelb = 1,
                                                       .gelbRot = 0,
                                                       .rot = 3,
                                                       .elfmeter = 1,
                                                       .ersteSaison = "2003",
                                                       .letzteSaison = "2004"});
    schiriSpiel();
    std::vector<TSchiedsrichter> liste = listeAus(vorher);
    AktualisiereSchiedsrichterEinsatz("", liste, 1, false);
    EXPECT_EQ(bytesVon(liste[1]),
              bau::schiedsrichterSatz(1, 1, "Eins", {.rot = 2, .ersteSaison = "2003", .letzteSaison = "2004"}));
}

// The amounts follow the list size in the order red, yellow-red, yellow: here 2, 1 and 3. Only the
// referee of the match is changed; the assistant keeps his 9 yellow cards.
TEST_F(PersonenStatistikTest, RefereeCardsAddAndSubtractWholeAmountsDownToZero) {
    schreibeDateiBytes(schiriDatei(), bau::schiedsrichterSatz(1, 1, "Eins", {.gelb = 1, .gelbRot = 0, .rot = 5}) +
                                          bau::schiedsrichterSatz(2, 2, "Zwei", {.gelb = 9}));
    bau::schiedsrichter(1, 2, 0, 0);
    std::vector<TSchiedsrichter> liste = listeAus(leseDateiBytes(schiriDatei()));

    // Red goes from 5 to 3, while yellow would go from 1 to -2 and stops at 0.
    AktualisiereSchiedsrichterKarten("MINUS", liste, 2, 2, 1, 3);
    EXPECT_EQ(leseDateiBytes(schiriDatei()),
              bau::schiedsrichterSatz(1, 1, "Eins", {.rot = 3}) + bau::schiedsrichterSatz(2, 2, "Zwei", {.gelb = 9}));

    // Adding the same amounts does not undo the subtraction where it was stopped at zero: yellow
    // ends at 3, not at the 1 it began with.
    AktualisiereSchiedsrichterKarten("PLUS", liste, 2, 2, 1, 3);
    EXPECT_EQ(leseDateiBytes(schiriDatei()),
              bau::schiedsrichterSatz(1, 1, "Eins", {.gelb = 3, .gelbRot = 1, .rot = 5}) +
                  bau::schiedsrichterSatz(2, 2, "Zwei", {.gelb = 9}));
}

// Coaches

struct Station {
    // Dates are year first and may be cut to a month or a year, such as "200306" or "2001". An
    // empty end means that the station is still open.
    std::string_view beginn, ende;
    std::uint16_t verein;
    std::uint16_t siege = 0, unentschieden = 0, niederlagen = 0;
};

// The coach record at position 0 and his stations record at position 1 (1200 bytes each).
QByteArray trainerDatei(std::uint16_t nummer, std::uint16_t spiele, const std::vector<Station>& stationen,
                       std::uint16_t stationenSatz = 1) {
    // The two records are filled with different bytes, and what is not set below keeps them. An
    // update that wrote outside its fields would therefore fail the comparison.
    ByteBuilder t(1200, '\x13');
    t.ch(0, 'T').u16(2, 0).ch(4, 'A').u16(6, nummer).pstr(8, 25, "Trainer").pstr(34, 15, "Otto").u8(80, 0);
    t.pstr(50, 8, "").pstr(1082, 15, "").pstr(1098, 3, "");
    // Offset 1198 holds the position of the stations record, counted from 0; a test passes another
    // value to make the link point past the end.
    t.u16(1080, spiele).u16(1198, stationenSatz);
    ByteBuilder s(1200, '\x14');
    s.ch(0, 'S').u16(2, 1).u16(4, nummer).u16(1198, 0);
    // There are 35 slots of 34 bytes from offset 6 on, ending at 6 + 35 * 34 = 1196, just before
    // the link field. Slots without a station are written with empty dates and zero counters.
    for (std::size_t i = 0; i < 35; ++i) {
        const std::size_t off = 6 + 34 * i;
        const Station st = i < stationen.size() ? stationen[i] : Station{"", "", 0};
        s.pstr(off, 8, st.beginn).pstr(off + 9, 8, st.ende).u16(off + 18, st.verein).u8(off + 20, 1).u8(off + 21, 0);
        s.u16(off + 22, st.siege).u16(off + 24, st.unentschieden).u16(off + 26, st.niederlagen);
    }
    return t.bytes() + s.bytes();
}

// The match date comes as day.month.year and is matched against stations stored year first.
// 15.10.2003 falls into the open station from 200307, and 30.06.2003 still into the one ending
// 200306, whose defeats go from 4 to 5. An unknown result or an empty date still changes the match
// count, but no station; an unknown mode changes nothing.
TEST_F(PersonenStatistikTest, CoachMatchCountAndResultOfTheStationAtTheMatchDate) {
    const std::vector<Station> stationen{{"2001", "200306", 7, 4, 4, 4}, {"200307", "", 8, 1, 2, 3}};
    const struct {
        const char* modus;
        const char* datum;
        char ergebnis;
        std::uint16_t spiele;
        std::vector<Station> danach;
    } faelle[] = {
        {"PLUS", "15.10.2003", 'G', 11, {stationen[0], {"200307", "", 8, 2, 2, 3}}},
        {"PLUS", "15.10.2003", 'U', 11, {stationen[0], {"200307", "", 8, 1, 3, 3}}},
        {"MINUS", "15.10.2003", 'V', 9, {stationen[0], {"200307", "", 8, 1, 2, 2}}},
        {"PLUS", "30.06.2003", 'V', 11, {{"2001", "200306", 7, 4, 4, 5}, stationen[1]}},
        {"PLUS", "15.10.2003", 'X', 11, stationen},
        {"PLUS", "31.12.2000", 'G', 11, stationen},  // no station: only the match count
        {"PLUS", "", 'G', 11, stationen},
        {"other", "15.10.2003", 'G', 10, stationen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.modus) + " " + f.datum + " " + f.ergebnis);
        schreibeDateiBytes(trainerPfad(), trainerDatei(5, 10, stationen));
        AktualisiereTrainerStatistik(f.modus, QString::fromLatin1(f.datum), f.ergebnis, 5);
        EXPECT_EQ(leseDateiBytes(trainerPfad()), trainerDatei(5, f.spiele, f.danach));
    }
}

// The first subtraction meets a match count and wins that are already 0, and the file must stay as
// it is. Coach 6 is not in the file and 0 is no coach, so these calls leave it alone too.
TEST_F(PersonenStatistikTest, CoachCountersStayAtZeroAndUnknownOrDamagedCoachesChangeNothing) {
    const std::vector<Station> leer{{"200307", "", 8}};
    schreibeDateiBytes(trainerPfad(), trainerDatei(5, 0, leer));
    AktualisiereTrainerStatistik("MINUS", QStringLiteral("15.10.2003"), 'G', 5);
    EXPECT_EQ(leseDateiBytes(trainerPfad()), trainerDatei(5, 0, leer));

    AktualisiereTrainerStatistik("PLUS", QStringLiteral("15.10.2003"), 'G', 6);
    AktualisiereTrainerStatistik("PLUS", QStringLiteral("15.10.2003"), 'G', 0);
    EXPECT_EQ(leseDateiBytes(trainerPfad()), trainerDatei(5, 0, leer));

    // The coach record links a stations record beyond the end of the file: the file is named as
    // damaged.
    schreibeDateiBytes(trainerPfad(), trainerDatei(5, 0, leer, 7));
    MeldungsRecorder meldungen;
    AktualisiereTrainerStatistik("PLUS", QStringLiteral("15.10.2003"), 'G', 5);
    EXPECT_EQ(leseDateiBytes(trainerPfad()), trainerDatei(5, 0, leer, 7));
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_TRUE(meldungen.letzterText().contains(trainerPfad()));
}

// A shortened start counts from the first day of its year or month and a shortened end up to the
// last: "200001" to "200006" covers 20000101 to 20000630, and 20000701 belongs to no station. The
// result is the position counted from 1, or 0 if nothing matches, as for an empty date.
TEST(TrainerStationAmDatum, PaddedStartsAndEndsAndOpenStations) {
    TTrainerStationen s;
    nullen(s);
    const std::pair<const char*, const char*> stationen[] = {
        {"", "2010"},          // a slot without start covers nothing
        {"1998", "1999"},      // whole years
        {"200001", "200006"},  // whole months
        {"20010715", ""},      // open
        {"1998", "1998"},      // overlaps the second; the first one found wins
    };
    for (std::size_t i = 0; i < std::size(stationen); ++i) {
        s.Stationen[static_cast<long long>(i + 1)].Beginn.set(stationen[i].first);
        s.Stationen[static_cast<long long>(i + 1)].Ende.set(stationen[i].second);
    }
    const std::pair<const char*, int> faelle[] = {
        {"19971231", 0}, {"19980101", 2}, {"19980505", 2}, {"19991231", 2}, {"20000101", 3}, {"20000630", 3},
        {"20000701", 0}, {"20010714", 0}, {"20010715", 4}, {"20991231", 4}, {"", 0},
    };
    for (const auto& [datum, station] : faelle) {
        EXPECT_EQ(TrainerStationAmDatum(s, QString::fromLatin1(datum)), station) << datum;
    }
}

}  // namespace
