// A coach's record against a club: the coach list's name order, the coach's stations with their
// bare-year and year-month ends, the scan over season, matchday, detail index and detail files
// built byte by byte (played matches of the club only, the coach named in the coach record, his
// side taken from that record, a related league's season read in its own directory, a renamed
// club followed through its earlier number), the paged text export at 27 and 28 rows, the
// printout, and the window offscreen: the menu entry, the choice, the grid and the doors.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <string>

#include "HistorienLigen.h"
#include "coaches/Fensterregistrierung.h"
#include "coaches/TrainerGegenVerein.h"
#include "coaches/TrainerGegenVereinForm.h"
#include "coaches/TrainerGegenVereinReport.h"
#include "core/TLaenderClass.h"
#include "core/TMannschaft.h"
#include "core/TextExport.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportDokument.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "support/Golden.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"

namespace {

using namespace historie;

// The macro must expand to a string literal, because it is joined with "/" at compile time; the
// file name is then appended as Latin-1.
QString golden(const char* name) { return QStringLiteral(FEDRANO_TEST_DATA "/") + QString::fromLatin1(name); }

// One match slot of a matchday, with the coaches its coach record names; `details` false: the
// match has no entry in the detail index.
struct Spiel {
    // Joins the two halves of a match: spieltage writes it at +0 of the matchday slot and at +2 of
    // the index record. It is unique within one season file only, so match 1 occurs in several
    // seasons and leagues.
    std::uint16_t nummer = 0;
    std::uint16_t heim = 0;
    std::uint16_t gast = 0;
    std::uint8_t heimTore = 0;
    std::uint8_t gastTore = 0;
    std::string_view datum = "";
    // 1 is a played match. The tests also write 0 and 2 and expect the scan to leave such matches
    // out.
    std::uint8_t status = 1;
    std::uint16_t heimTrainer = 0;
    std::uint16_t gastTrainer = 0;
    // With false, the slot still goes into the matchday file but gets neither an index nor a coach
    // record, so the coach numbers above have no effect.
    bool details = true;
};

// Fixture for the scan, export, report and window tests. A test writes its coach and season files
// first, then opens the Bundesliga, then runs the statistic or the window on them. The command
// register is a global shared with other tests, so it is swapped for an empty one while a test
// runs.
class TrainerGegenVereinTest : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        Laender = std::make_unique<TLaender>();
        // The copy has to be taken before the register is emptied. A test that wants a door to
        // another window then puts it in itself, which lets one test check enabled buttons and
        // another disabled ones.
        vorherRegister_ = std::make_unique<BefehlsRegister>(Befehlsregister());
        Befehlsregister() = BefehlsRegister{};
    }
    // Undoes SetUp in reverse order: register, countries, then the base fixture with its
    // directories.
    void TearDown() override {
        Befehlsregister() = *vorherRegister_;
        Laender.reset();
        HistorienLigen::TearDown();
    }

    static std::string stamm(const std::string& saison) {
        // "1995/96" has 7 characters and becomes "1995-96", since a slash would be read as a
        // directory separator in the file name. Text of another length is passed on unchanged.
        return saison.size() == 7 ? saison.substr(0, 4) + "-" + saison.substr(5, 2) : saison;
    }

    // The season record with its clubs and matchday count, and the matchday (E), detail index
    // (I) and detail (D) files: a 226-byte matchday of 12 slots of 18 bytes; index records of 12
    // bytes ("A", match number +2, first detail record +10); detail record 0 unused, then one
    // coach record ("I", home coach +2, away coach +4, home club +6, away club +8) per match.
    void spieltage(const char* verzeichnis, const char* ext, const std::string& saison,
                   const std::vector<std::uint16_t>& vereine, const std::vector<std::vector<Spiel>>& tage) const {
        QByteArray c = saisonSatz(ext, saison, vereine);
        // Both bytes take the matchday count, so a season written with 6 matchdays carries 6 in
        // each. One byte each limits the count.
        c[26] = static_cast<char>(tage.size());
        c[27] = static_cast<char>(tage.size());
        c[28] = 12;
        const std::string s = stamm(saison);
        const auto datei = [&](char art) {
            // The kind letter stands between stem and extension: season "1995/96", 'E' and "001"
            // give "1995-96E.001".
            return pfad(verzeichnis, QString::fromStdString(s + art + "." + ext));
        };
        schreibeDateiBytes(datei('C'), c);
        QByteArray e;
        QByteArray index;
        // Starting with one zeroed record makes the first match's coach record number 1, as 54 /
        // 54 = 1 below.
        QByteArray details(54, '\0');
        for (std::size_t t = 0; t < tage.size(); ++t) {
            ByteBuilder tag(226);
            tag.u8(0, static_cast<std::uint8_t>(t + 1));
            for (std::size_t p = 0; p < tage[t].size(); ++p) {
                const Spiel& sp = tage[t][p];
                // Slots follow a 10-byte head: the first starts at 10, the second at 28, the
                // twelfth at 208 and ends at 226, the end of the record. A matchday given more
                // than 12 matches would not fit.
                const std::size_t off = 10 + 18 * p;
                tag.u16(off, sp.nummer).u16(off + 2, sp.heim).u16(off + 4, sp.gast);
                // The date's length byte lies at +8 and its characters at +9 to +16, directly
                // before the status at +17. zaehleNach reads the characters from +9 for this
                // reason.
                tag.u8(off + 6, sp.heimTore).u8(off + 7, sp.gastTore).pstr(off + 8, 8, sp.datum);
                tag.u8(off + 17, sp.status);
                // Stands after the slot is written and before a record number is taken, so a match
                // without details leaves no gap in the numbering of the others.
                if (!sp.details) continue;
                // Read before the coach record is appended, so it is the number that record is
                // about to get: 1 at a size of 54, 2 at 108.
                const auto satz = static_cast<std::uint16_t>(details.size() / 54);
                ByteBuilder i(12);
                i.ch(0, 'A').u16(2, sp.nummer).u16(10, satz);
                index += i.bytes();
                ByteBuilder d(54);
                d.ch(0, 'I').u16(2, sp.heimTrainer).u16(4, sp.gastTrainer).u16(6, sp.heim).u16(8, sp.gast);
                details += d.bytes();
            }
            // The full 226 bytes are appended even when a matchday has a single match, because
            // readers find matchday n by its fixed record size.
            e += tag.bytes();
        }
        schreibeDateiBytes(datei('E'), e);
        schreibeDateiBytes(datei('I'), index);
        schreibeDateiBytes(datei('D'), details);
    }

    // Uwe Kramer (7): SV Beta 1995 to 1996 (years alone), TSV Gamma from July 1996 (year and
    // month, open), FC Alpha itself 1990 to 1994, VfL Delta without a start.
    void schreibeKramer() const {
        // The stations link 1 is the position of the stations record in the file. Slot 4 stays
        // empty and slot 5 has an end but no start, so a reader has to pass over both. Otto Alt
        // keeps link 0 and therefore has no stations.
        trainerDatei("BL", "001",
                     {trainerSatz({.satz = 0, .nummer = 7, .nachname = "Kramer", .vorname = "Uwe",
                                   .geburtsdatum = "01021960", .nationalitaet = "BRD", .stationenSatz = 1}),
                      stationenSatz(1, 7,
                                    {{1, {.beginn = "1995", .ende = "1996", .verein = 301, .funktion = 1}},
                                     {2, {.beginn = "199607", .verein = 302, .funktion = 1}},
                                     {3, {.beginn = "1990", .ende = "1994", .verein = 300, .funktion = 1}},
                                     {5, {.ende = "1999", .verein = 310, .funktion = 1}}},
                                    0),
                      trainerSatz({.satz = 2, .nummer = 12, .nachname = "Alt", .vorname = "Otto"})});
    }

    // The matches of FC Alpha (300) the scan meets, in BL 1995/96 and 1996/97 and RL 1996/97.
    void schreibeSpiele() const {
        // Matchdays 1, 2 and 6 give rows: lost 1:2 and drawn 0:0, then lost 0:4 on 1 January 1995,
        // the first day of the year-only station. The others each miss one condition: statuses 2
        // and 0 on matchday 3, coach 55 instead of 7 on matchday 4, no index entry on matchday 5.
        // The first match of matchday 2 is without FC Alpha.
        spieltage("BL", "001", "1995/96", {300, 301, 302},
                  {{{.nummer = 1, .heim = 300, .gast = 301, .heimTore = 2, .gastTore = 1, .datum = "10051996",
                     .heimTrainer = 99, .gastTrainer = 7}},
                   {{.nummer = 2, .heim = 302, .gast = 301, .heimTore = 1, .gastTore = 1, .datum = "20051996",
                     .heimTrainer = 98, .gastTrainer = 7},
                    {.nummer = 3, .heim = 301, .gast = 300, .datum = "20051996", .heimTrainer = 7, .gastTrainer = 99}},
                   {{.nummer = 4, .heim = 300, .gast = 301, .heimTore = 0, .gastTore = 0, .datum = "25051996",
                     .status = 2, .heimTrainer = 99, .gastTrainer = 7},
                    {.nummer = 5, .heim = 300, .gast = 301, .datum = "25051996", .status = 0, .heimTrainer = 99,
                     .gastTrainer = 7}},
                   {{.nummer = 6, .heim = 300, .gast = 301, .heimTore = 1, .gastTore = 3, .datum = "30051996",
                     .heimTrainer = 99, .gastTrainer = 55}},
                   {{.nummer = 7, .heim = 300, .gast = 301, .heimTore = 1, .gastTore = 0, .datum = "02061996",
                     .heimTrainer = 99, .gastTrainer = 7, .details = false}},
                   {{.nummer = 8, .heim = 300, .gast = 301, .heimTore = 4, .gastTore = 0, .datum = "01011995",
                     .heimTrainer = 99, .gastTrainer = 7}}});
        // 1 September 1996 lies in both stations; the coach record names him for the home side.
        spieltage("BL", "001", "1996/97", {300, 301, 302},
                  {{{.nummer = 1, .heim = 302, .gast = 300, .heimTore = 3, .gastTore = 0, .datum = "01091996",
                     .heimTrainer = 7, .gastTrainer = 12}}});
        // The Regionalliga's match 1 has its own details: Kramer away, FC Alpha won.
        spieltage("RL", "002", "1996/97", {300, 302},
                  {{{.nummer = 1, .heim = 300, .gast = 302, .heimTore = 2, .gastTore = 1, .datum = "15031997",
                     .heimTrainer = 12, .gastTrainer = 7}}});
    }

    // Recounts won, drawn and lost from the bytes of the files: every match slot of FC Alpha
    // (or `verein`) in the given season files with status 1 whose detail chain's coach record
    // names coach 7 and whose date lies in 1995 to 1996 or from July 1996 on.
    static std::array<int, 3> zaehleNach(const QString& e, const QString& index, const QString& details,
                                         std::uint16_t verein) {
        // Holds won, drawn and lost in that order. The count works on the raw bytes without
        // TrainerGegenVerein, so a mistake in the scan does not repeat itself in the expected
        // value.
        std::array<int, 3> guv{};
        const QByteArray tage = leseDateiBytes(e);
        const QByteArray ind = leseDateiBytes(index);
        const QByteArray det = leseDateiBytes(details);
        // Reads a little-endian 16-bit number: 300 is stored as 2C 01 and comes back as 0x2C |
        // 0x01 << 8. The casts matter because a plain char may be signed, and a byte from 0x80 on
        // would then fill the upper bits with ones.
        const auto wort = [](const QByteArray& b, qsizetype off) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(b[off]) |
                                              (static_cast<unsigned char>(b[off + 1]) << 8));
        };
        // The bound lets only whole matchdays through; a shorter remainder at the end of the file
        // would be ignored.
        for (qsizetype t = 0; t + 226 <= tage.size(); t += 226) {
            for (qsizetype off = t + 10; off < t + 226; off += 18) {
                const std::uint16_t heim = wort(tage, off + 2);
                const std::uint16_t gast = wort(tage, off + 4);
                // Uses continue, so an unplayed match of the club does not end the matchday: on
                // matchday 3 of 1995/96 both slots are looked at and both are passed over.
                if (tage[off + 17] != 1 || (heim != verein && gast != verein)) continue;
                const QByteArray datum = tage.mid(off + 9, 8);
                // Turns day-month-year into year-month-day, "10051996" into "19960510", so that
                // comparing the text compares the dates.
                const QByteArray schluessel = datum.mid(4, 4) + datum.mid(2, 2) + datum.left(2);
                // A lower bound is enough: the station of 1995 to 1996 overlaps the open one from
                // July 1996, so there is no gap and no end to test. The recount is thus tied to
                // the stations written by schreibeKramer.
                if (schluessel < "19950101") continue;
                for (qsizetype i = 0; i + 12 <= ind.size(); i += 12) {
                    // Takes the first 'A' record with the slot's match number. A match without one
                    // runs through the loop uncounted.
                    if (ind[i] != 'A' || wort(ind, i + 2) != wort(tage, off)) continue;
                    const qsizetype satz = wort(ind, i + 10) * 54;
                    // The break leaves the index loop only: a first detail record that is no coach
                    // record means the match does not count.
                    if (det[satz] != 'I') break;
                    // The home coach is at +2 and the away coach at +4. If neither is 7, the next
                    // line drops the match.
                    const bool heimSeite = wort(det, satz + 2) == 7;
                    if (!heimSeite && wort(det, satz + 4) != 7) break;
                    // Picks the goals from the coach's side, +6 at home and +7 away. For the 2:1
                    // of matchday 1 he is away, so his own are 1 and the others 2, which counts in
                    // the third place, lost.
                    const int eigene = static_cast<unsigned char>(tage[off + (heimSeite ? 6 : 7)]);
                    const int andere = static_cast<unsigned char>(tage[off + (heimSeite ? 7 : 6)]);
                    ++guv[eigene > andere ? 0 : (eigene == andere ? 1 : 2)];
                    break;
                }
                // A club has one match on a matchday, so the first played one in the date range
                // ends the search through the slots, whether or not it was counted.
                break;
            }
        }
        return guv;
    }

    // Flattens each row to one text such as "1995/96 001 1 SV Beta V", so that a single comparison
    // checks season, league, matchday, club, result and the order of the rows.
    static std::vector<QString> ergebnisse(const TrainerGegenVerein& g) {
        std::vector<QString> z;
        for (const TGegenVereinSpiel& s : g.Zeilen()) {
            z.push_back(s.Saison.q() + u' ' + s.LigaExt.q() + u' ' + QString::number(s.Spieltag) + u' ' +
                        s.TrainerVereinName.q() + u' ' + QChar::fromLatin1(s.Ergebnis));
        }
        return z;
    }

    // Filled by SetUp and needed by TearDown to put the register back.
    std::unique_ptr<BefehlsRegister> vorherRegister_;
};

// Passed in wherever an open station has to end today, so the expected years and rows do not
// depend on the day the tests run.
const QDate Heute(2026, 12, 13);

TEST(TrainerGegenVereinListe, SortsBySurnamePaddedThenFirstNameByCode) {
    const auto kurz = [](std::uint16_t nummer, std::string_view nachname, std::string_view vorname) {
        TTrainerKurz t{};
        t.TrainerNummer = nummer;
        t.Nachname = nachname;
        t.Vorname = vorname;
        return t;
    };
    // Each pair checks one rule: Schmid before Schmidt although Zacharias follows Hans, 'v' after
    // 'S' by character code, and coaches 5 and 6 with the same name in the order they came in.
    std::vector<TTrainerKurz> liste{kurz(1, "Schmidt", "Hans"), kurz(2, "van Basten", "Marco"),
                                    kurz(3, "Schmid", "Zacharias"), kurz(4, "Abel", ""),
                                    kurz(5, "Schmidt", "Anna"), kurz(6, "Schmidt", "Anna")};
    TrainerGegenVerein::SortiereTrainer(liste);
    std::vector<int> nummern;
    for (const TTrainerKurz& t : liste) nummern.push_back(t.TrainerNummer);
    EXPECT_EQ(nummern, (std::vector<int>{4, 3, 5, 6, 1, 2}))
        << "a surname that begins a longer one first, lower-case initials last, equal keys stay";
    // Without a first name the comma is left out as well.
    EXPECT_EQ(TrainerGegenVerein::TrainerListenText(liste[0]), QStringLiteral("Abel"));
    EXPECT_EQ(TrainerGegenVerein::TrainerListenText(liste[1]), QStringLiteral("Schmid, Zacharias"));
}

TEST(TrainerGegenVereinStationen, EndsOfYearAndMonthReachTheirLastDay) {
    TTrainerStationen st{};
    // Also used further down to clear a slot, by writing empty dates and club 0.
    const auto setze = [&st](std::size_t slot, const char* beginn, const char* ende, std::uint16_t verein) {
        st.Stationen[slot].Beginn = beginn;
        st.Stationen[slot].Ende = ende;
        st.Stationen[slot].VereinsNummer = verein;
    };
    setze(1, "1994", "1996", 1);
    setze(2, "199607", "", 2);
    setze(4, "19900101", "199806", 3);  // after an empty slot
    setze(5, "1980", "1985", 9);        // at the chosen club
    setze(6, "", "1999", 4);            // without a start
    int von = 0;
    int bis = 0;
    // {9} stands for the numbers of the chosen club, so slot 5 is dropped as his own post there,
    // and slot 6 for want of a start. Slots 1, 2 and 4 remain in that order. The years span 1990
    // from slot 4 to 2026 from the open slot 2; the 1980 of the dropped station does not count.
    const std::vector<TTrainerStationArbeit> s = TrainerGegenVerein::Stationsliste(st, {9}, Heute, von, bis);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[1].Ende, QStringLiteral("20261213")) << "an open station ends today";
    EXPECT_EQ(von, 1990);
    EXPECT_EQ(bis, 2026);
    struct Fall {
        const char* datum;
        std::uint16_t verein;
    };
    // Where stations overlap, the first in the list wins: 31 December 1996 lies in all three and
    // gives club 1, and one day later club 1 is over and club 2 follows. 31 December 1993 is
    // covered by club 3 alone. Days before 1990 or after today give 0. "19980631" is no calendar
    // day but still gets an answer.
    for (const Fall& f : {Fall{"19940101", 1}, Fall{"19960510", 1}, Fall{"19961231", 1}, Fall{"19970101", 2},
                          Fall{"19980631", 2}, Fall{"19931231", 3}, Fall{"19891231", 0}, Fall{"20261213", 2},
                          Fall{"20261214", 0}}) {
        EXPECT_EQ(TrainerGegenVerein::StationsVerein(s, QString::fromLatin1(f.datum)), f.verein) << f.datum;
    }
    // Without the third station, a year-month end reaches the month's last day only.
    setze(4, "", "", 0);
    // Slot 7 takes over the end "199806", and clearing the open slot 2 leaves nothing else that
    // covers July 1998. The change from club 3 on 30 June to 0 on 1 July can therefore come from
    // this end alone.
    setze(7, "19970101", "199806", 3);
    setze(2, "", "", 0);
    // The second call sets both years afresh: 1994 from slot 1 and 1998 from slot 7, with nothing
    // left of 1990 and 2026.
    const std::vector<TTrainerStationArbeit> t = TrainerGegenVerein::Stationsliste(st, {9}, Heute, von, bis);
    EXPECT_EQ(TrainerGegenVerein::StationsVerein(t, QStringLiteral("19980630")), 3);
    EXPECT_EQ(TrainerGegenVerein::StationsVerein(t, QStringLiteral("19980701")), 0);
    EXPECT_EQ(von, 1994);
    EXPECT_EQ(bis, 1998);
}

// Runs the scan over three season files in two league directories and compares the rows with a
// written list and the totals with zaehleNach. Files are written before the league is opened.
TEST_F(TrainerGegenVereinTest, CountsTheCoachsPlayedMatchesAgainstTheClubFromHisSide) {
    schreibeKramer();
    schreibeSpiele();
    oeffneBundesliga();
    TrainerGegenVerein g;
    ASSERT_TRUE(g.WaehleTrainer(7));
    EXPECT_EQ(g.Trainer().Nachname.q(), QStringLiteral("Kramer"));
    g.ErmittleSpiele(QStringLiteral("FC Alpha"), Heute);
    // Rows come by season, then league, then matchday, not by date: matchday 6 is dated January
    // 1995 and still follows the matches of May 1996.
    EXPECT_EQ(ergebnisse(g), (std::vector<QString>{QStringLiteral("1995/96 001 1 SV Beta V"),
                                                    QStringLiteral("1995/96 001 2 SV Beta U"),
                                                    QStringLiteral("1995/96 001 6 SV Beta V"),
                                                    QStringLiteral("1996/97 001 1 TSV Gamma G"),
                                                    QStringLiteral("1996/97 002 1 TSV Gamma V")}));
    // The rows against a recount from the bytes of each season's files.
    std::array<int, 3> nach{};
    // Directory, file stem and extension of the three seasons written by schreibeSpiele. Each is
    // counted with its own index and detail files, because match number 1 occurs in all three.
    for (const auto& [v, s, x] : {std::tuple{"BL", "1995-96", "001"}, std::tuple{"BL", "1996-97", "001"},
                                  std::tuple{"RL", "1996-97", "002"}}) {
        const auto datei = [&](char art) {
            return pfad(v, QString::fromLatin1(s) + QChar::fromLatin1(art) + u'.' + QString::fromLatin1(x));
        };
        const std::array<int, 3> teil = zaehleNach(datei('E'), datei('I'), datei('D'), 300);
        // The parts are 0-1-2, 1-0-0 and 0-0-1, together 1 won, 1 drawn and 3 lost, which matches
        // the 5 rows.
        for (std::size_t i = 0; i < 3; ++i) nach[i] += teil[i];
    }
    const TGegenVereinSummen summen = g.HoleSummen();
    EXPECT_EQ(summen.Spiele, 5);
    EXPECT_EQ((std::array<int, 3>{summen.Gewonnen, summen.Unentschieden, summen.Verloren}), nach);
    // The Regionalliga's row keeps its directory, and the open season is back.
    EXPECT_TRUE(g.HoleZeile(5).DatenPfad.endsWith(QStringLiteral("DATEN/RL/")))
        << g.HoleZeile(5).DatenPfad.toStdString();
    // The scan has been through other seasons and a second league, so the global league state must
    // be checked to be the opened one again.
    EXPECT_EQ(LigaControl.Saison, std::string_view("1998/99"));
    EXPECT_EQ(LigaControl.LigaExt, std::string_view("001"));
    // Rows are numbered from 1. Numbers 0 and 6, just outside the five rows, give an empty row
    // instead of an error.
    EXPECT_TRUE(g.HoleZeile(0).Saison.q().isEmpty());
    EXPECT_TRUE(g.HoleZeile(6).Saison.q().isEmpty());
    // The first cell is empty, and the date stored as "10051996" is shown with dots.
    EXPECT_EQ(g.Zellen(1), (QStringList{QString(), QStringLiteral("1995/96"), QStringLiteral("SV Beta"),
                                        QStringLiteral("10.05.1996"), QStringLiteral("FC Alpha - SV Beta"),
                                        QStringLiteral("2:1")}));
}

TEST_F(TrainerGegenVereinTest, NoStationElsewhereOrUnknownClubGivesNoRows) {
    schreibeKramer();
    schreibeSpiele();
    oeffneBundesliga();
    TrainerGegenVerein g;
    // Coach 12 has the stations link 0. He is named in two of the coach records, but on FC Alpha's
    // own side, so these give no rows either.
    ASSERT_TRUE(g.WaehleTrainer(12));
    g.ErmittleSpiele(QStringLiteral("FC Alpha"), Heute);
    EXPECT_EQ(g.Zeilenanzahl(), 0) << "no stations";
    ASSERT_TRUE(g.WaehleTrainer(7));
    // An unknown club name must leave an empty result even though the coach chosen now does have
    // stations.
    g.ErmittleSpiele(QStringLiteral("Kein Verein"), Heute);
    EXPECT_EQ(g.Zeilenanzahl(), 0);
    // No coach record carries the number 44, and the choice reports this with false.
    EXPECT_FALSE(g.WaehleTrainer(44));
}

TEST_F(TrainerGegenVereinTest, FollowsARenamedClubThroughItsEarlierNumberAndLeavesOutItsOwnCoach) {
    // Alpha Alt (320) plays as Alpha Neu (321) from 1997/98 on.
    QByteArray vereine;
    for (const auto& [nummer, name] : std::initializer_list<std::pair<std::uint16_t, std::string_view>>{
             {300, "FC Alpha"}, {301, "SV Beta"}, {302, "TSV Gamma"}, {310, "VfL Delta"}}) {
        vereine += vereinSatz(nummer, name);
    }
    // The length 120 is given because a view made from the pointer alone would stop at the first
    // zero byte of the record. The number written at 52 leads on to the later club 321.
    ByteBuilder alt(120);
    alt.raw(0, std::string_view(vereinSatz(320, "Alpha Alt").constData(), 120)).u16(52, 321);
    // The counterpart: 50 leads back to the earlier number 320, and the season from which the new
    // name holds stands at 54. Both links are needed for 320 and 321 to be met as one club.
    ByteBuilder neu(120);
    neu.raw(0, std::string_view(vereinSatz(321, "Alpha Neu").constData(), 120)).u16(50, 320).pstr(54, 7, "1997/98");
    vereine += alt.bytes() + neu.bytes();
    schreibeDateiBytes(pfad("BL", QStringLiteral("Mannschaft.001")), vereine);
    // Kramer coached the club under its former name until June 1996 and again (overlapping his
    // post at SV Beta, a year end reaching 31 December) in spring 1997, then SV Beta and TSV Gamma.
    trainerDatei("BL", "001",
                 {trainerSatz({.satz = 0, .nummer = 7, .nachname = "Kramer", .vorname = "Uwe", .stationenSatz = 1}),
                  stationenSatz(1, 7,
                                {{1, {.beginn = "199709", .verein = 302, .funktion = 1}},
                                 {2, {.beginn = "199703", .ende = "199705", .verein = 320, .funktion = 3}},
                                 {3, {.beginn = "199607", .ende = "1997", .verein = 301, .funktion = 1}},
                                 {4, {.beginn = "1990", .ende = "199606", .verein = 320, .funktion = 1}}},
                                0)});
    // Kramer is the home coach of 320 itself here, so this 2:0 must not become a row.
    spieltage("BL", "001", "1995/96", {320, 301},
              {{{.nummer = 1, .heim = 320, .gast = 301, .heimTore = 2, .gastTore = 0, .datum = "01041996",
                 .heimTrainer = 7}}});
    // Match 1 has him at SV Beta against 320 and gives a win. On 1 April 1997 his SV Beta post
    // still runs by date, to 31 December, but the coach record has him on the side of 320; going
    // by the date alone would wrongly add match 2.
    spieltage("BL", "001", "1996/97", {320, 301},
              {{{.nummer = 1, .heim = 301, .gast = 320, .heimTore = 1, .gastTore = 0, .datum = "01101996",
                 .heimTrainer = 7}},
               {{.nummer = 2, .heim = 320, .gast = 301, .heimTore = 3, .gastTore = 1, .datum = "01041997",
                 .heimTrainer = 7}}});
    // From this season on the club plays under 321. Kramer is the away coach and won 2:0; the home
    // coach stays 0.
    spieltage("BL", "001", "1997/98", {321, 302},
              {{{.nummer = 1, .heim = 321, .gast = 302, .heimTore = 0, .gastTore = 2, .datum = "01101997",
                 .gastTrainer = 7}}});
    oeffneBundesliga();
    const QStringList liste = TrainerGegenVerein::Vereinsliste();
    EXPECT_TRUE(liste.contains(QStringLiteral("Alpha Neu")));
    EXPECT_FALSE(liste.contains(QStringLiteral("Alpha Alt"))) << "current names only";
    TrainerGegenVerein g;
    ASSERT_TRUE(g.WaehleTrainer(7));
    // Only the current name is given, yet the row of 1996/97 belongs to number 320, so the scan
    // has to follow the link back.
    g.ErmittleSpiele(QStringLiteral("Alpha Neu"), Heute);
    EXPECT_EQ(ergebnisse(g), (std::vector<QString>{QStringLiteral("1996/97 001 1 SV Beta G"),
                                                    QStringLiteral("1997/98 001 1 TSV Gamma G")}))
        << "his matches as the club's own coach under its former name are no matches against it";
}

TEST_F(TrainerGegenVereinTest, ClubListOffersAClubThatTookBackItsName) {
    // Alpha (320) was Beta Neu (321) from 1996/97 and took its name back in 1998/99.
    ByteBuilder alpha(120);
    // Both records point to each other at 50 and at 52, so the links form a ring. An empty later
    // link cannot tell the current club here, and following the links without a stop would not
    // end.
    alpha.raw(0, std::string_view(vereinSatz(320, "FC Alpha").constData(), 120)).u16(50, 321).u16(52, 321);
    alpha.pstr(54, 7, "1998/99").u8(86, 1);
    ByteBuilder zwischen(120);
    zwischen.raw(0, std::string_view(vereinSatz(321, "Alpha Neu").constData(), 120)).u16(50, 320).u16(52, 320);
    zwischen.pstr(54, 7, "1996/97");
    schreibeDateiBytes(pfad("BL", QStringLiteral("Mannschaft.001")),
                       vereinSatz(301, "SV Beta") + alpha.bytes() + zwischen.bytes());
    oeffneBundesliga();
    // One entry stands for the pair, under the name taken back in 1998/99. SV Beta comes first in
    // the file but second in the list, so the list is sorted by name.
    EXPECT_EQ(TrainerGegenVerein::Vereinsliste(), (QStringList{QStringLiteral("FC Alpha"), QStringLiteral("SV Beta")}));
}

TEST_F(TrainerGegenVereinTest, CoachListFromTheFileAndClubListByName) {
    schreibeKramer();
    oeffneBundesliga();
    TrainerGegenVerein g;
    g.LiesTrainer();
    // The file has three records; the stations record between the two coaches must not appear as a
    // coach. Alt comes before Kramer although he is stored after him.
    ASSERT_EQ(g.Trainerliste().size(), 2u);
    EXPECT_EQ(TrainerGegenVerein::TrainerListenText(g.Trainerliste()[0]), QStringLiteral("Alt, Otto"));
    EXPECT_EQ(TrainerGegenVerein::TrainerListenText(g.Trainerliste()[1]), QStringLiteral("Kramer, Uwe"));
    EXPECT_EQ(TrainerGegenVerein::Vereinsliste(), (QStringList{QStringLiteral("FC Alpha"), QStringLiteral("SV Beta"),
                                                               QStringLiteral("TSV Gamma"),
                                                               QStringLiteral("VfL Delta")}));
    // The list is still filled from the first reading, so this also checks that reading again
    // empties it.
    QFile::remove(pfad("BL", QStringLiteral("Trainer.001")));
    g.LiesTrainer();
    EXPECT_TRUE(g.Trainerliste().empty()) << "no coach file: an empty list";
}

// `n` rows of the coach against FC Alpha, results in turn.
std::vector<TGegenVereinSpiel> vieleZeilen(int n) {
    std::vector<TGegenVereinSpiel> z;
    for (int i = 1; i <= n; ++i) {
        TGegenVereinSpiel s;
        s.Saison = "1995/96";
        // i % 28 + 1 stays within 1 to 28, so each date is a real day in May: row 1 gets
        // "02051996", row 28 "01051996".
        const std::string datum = QStringLiteral("%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')).toStdString() + "051996";
        s.Datum = datum;
        s.Spieltag = static_cast<std::uint16_t>(i);
        s.TrainerVerein = 301;
        s.TrainerVereinName = "SV Beta";
        s.SpielNummer = static_cast<std::uint16_t>(i);
        // Odd rows have the coach's club at home, even rows away, so both orders of the names get
        // printed.
        s.HeimVerein = i % 2 == 0 ? 300 : 301;
        s.GastVerein = i % 2 == 0 ? 301 : 300;
        s.HeimTore = static_cast<std::uint8_t>(i % 4);
        s.GastTore = static_cast<std::uint8_t>(i % 3);
        // Row 1 gets U, row 2 V, row 3 G and so on, which makes 9 of each in 27 rows. The letter
        // is not derived from the goals: row 2 is 2:2 and still marked V.
        s.Ergebnis = "GUV"[i % 3];
        s.LigaExt = "001";
        z.push_back(s);
    }
    return z;
}

QStringList exportiere(const TrainerGegenVerein& g, int& zeilen, QByteArray& bytes) {
    // Fills the shared output lines and returns how many are in use. That count has to go to the
    // writer, and the lines are released right after it so that the next export does not start on
    // old ones.
    zeilen = g.FuelleExport(QStringLiteral("Bundesliga"));
    const QTemporaryDir aus;
    const QString datei = aus.filePath(QStringLiteral("e.txt"));
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    // Read back here because the temporary directory disappears when the function returns.
    bytes = leseDateiBytes(datei);
    // A line break at the end of the file would add one empty entry, which is why the callers ask
    // for at least the expected number of lines.
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
}

TEST_F(TrainerGegenVereinTest, ExportOfTwentySevenRowsFillsPageOne) {
    schreibeKramer();
    oeffneBundesliga();
    TrainerGegenVerein g;
    ASSERT_TRUE(g.WaehleTrainer(7));
    // Puts the rows in directly, without a scan, so the page break can be tested at an exact
    // count. The coach still has to be chosen first, as the head prints his name, birth date and
    // country.
    g.SetzeZeilen(QStringLiteral("FC Alpha"), vieleZeilen(27));
    int zeilen = 0;
    QByteArray bytes;
    const QStringList l = exportiere(g, zeilen, bytes);
    EXPECT_EQ(zeilen, 46) << "rows on lines 18 to 44, underscores on 45, \"Seite 1\" on 46, nothing after";
    ASSERT_GE(l.size(), 46);
    for (int i = 0; i < 46; ++i) EXPECT_EQ(l[i].size(), 131) << "line " << i + 1;
    EXPECT_EQ(l[0].trimmed(), QStringLiteral("Bundesliga"));
    EXPECT_TRUE(l[1].startsWith(QString::fromUtf8("Persönliche Trainer Statistik gegen einen Verein")));
    EXPECT_EQ(l[2], QString(131, u'_'));
    const QString trainer = QStringLiteral("Kramer, Uwe (01.02.1960)");
    // Centring over 130 columns: the text has 24 characters, so it starts at (130 - 24) / 2 = 53.
    // The country below has 13 and starts at 58, the half being dropped.
    EXPECT_EQ(l[4].indexOf(trainer), (130 - trainer.size()) / 2);
    EXPECT_EQ(l[5].indexOf(QStringLiteral("(Deutschland)")), (130 - 13) / 2);
    EXPECT_EQ(l[8].trimmed(), QString::fromUtf8("Persönliche Statistik gegen FC Alpha"));
    EXPECT_EQ(l[10].mid(55, 18), QStringLiteral("Spiele  Ge  Un  Ve"));
    EXPECT_EQ(l[11].mid(55, 18), QString(18, u'-'));
    EXPECT_EQ(l[12].mid(55, 18), QStringLiteral("  27     9   9   9"));
    EXPECT_EQ(l[15].mid(125, 6), QStringLiteral("Ergeb."));
    EXPECT_EQ(l[16], QString(131, u'_'));
    // Row 1 is a draw, and the column is 8 characters wide, so the word is cut off.
    EXPECT_EQ(l[17].left(8), QStringLiteral("Unentsch"));
    EXPECT_EQ(l[17].mid(15, 7), QStringLiteral("1995/96"));
    EXPECT_EQ(l[17].mid(24, 7), QStringLiteral("SV Beta"));
    EXPECT_EQ(l[17].mid(53, 10), QStringLiteral("02.05.1996"));
    EXPECT_EQ(l[17].mid(65, 18), QStringLiteral("SV Beta - FC Alpha"));
    EXPECT_EQ(l[17].mid(126, 3), QStringLiteral("1:1"));
    EXPECT_EQ(l[44], QString(131, u'_'));
    EXPECT_EQ(l[45].mid(124).trimmed(), QStringLiteral("Seite 1"));
    // Compares the whole file byte for byte. The checks above cover single columns and show sooner
    // which one has moved.
    ErwarteGolden(golden("trainergegenverein_27.txt"), bytes);
}

TEST_F(TrainerGegenVereinTest, TwentyEighthRowOpensPageTwoAfterTheRepeatedHead) {
    schreibeKramer();
    oeffneBundesliga();
    TrainerGegenVerein g;
    ASSERT_TRUE(g.WaehleTrainer(7));
    g.SetzeZeilen(QStringLiteral("FC Alpha"), vieleZeilen(28));
    int zeilen = 0;
    QByteArray bytes;
    const QStringList l = exportiere(g, zeilen, bytes);
    // 46 lines of page 1 and 48 of page 2, made up of 1 + 4 + 1 + 2 + 38 + 1 + 1. The second page
    // has room for 38 rows against 27 on the first, as the coach's head and totals are not
    // repeated.
    EXPECT_EQ(zeilen, 94) << "page 2: blank, lines 1 to 4, blank, lines 16 and 17, 38 row lines, rule, page";
    ASSERT_GE(l.size(), 94);
    EXPECT_EQ(l[45].mid(124).trimmed(), QStringLiteral("Seite 1"));
    EXPECT_TRUE(l[46].trimmed().isEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(l[47 + i], l[i]);
    EXPECT_TRUE(l[51].trimmed().isEmpty());
    EXPECT_EQ(l[52], l[15]);
    EXPECT_EQ(l[53], l[16]);
    EXPECT_EQ(l[54].left(8), QStringLiteral("Unentsch")) << "row 28";
    // The 37 row lines left after row 28 are blank but still written, so the rule and the page
    // number stay at the foot of the page.
    for (int i = 55; i < 92; ++i) EXPECT_TRUE(l[i].trimmed().isEmpty()) << "line " << i + 1;
    EXPECT_EQ(l[92], QString(131, u'_'));
    EXPECT_EQ(l[93].mid(124).trimmed(), QStringLiteral("Seite 2"));
    ErwarteGolden(golden("trainergegenverein_28.txt"), bytes);
}

TEST_F(TrainerGegenVereinTest, ReportPrintsEveryRowAndTheTotalsOnPageOneOnly) {
    schreibeKramer();
    oeffneBundesliga();
    TrainerGegenVerein g;
    ASSERT_TRUE(g.WaehleTrainer(7));
    g.SetzeZeilen(QStringLiteral("FC Alpha"), vieleZeilen(60));
    report::Report bericht(QPageLayout::Landscape);
    // The rows are fetched through the callback, which holds a reference to g; g has to live until
    // the document has been made.
    BaueTrainerGegenVereinReport(bericht, g.Zeilenanzahl(), g.GewaehlterVerein(), g.Trainer(), g.HoleSummen(),
                                 [&g](int k) { return g.HoleZeile(k); });
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 2);
    int zeilen = 0;
    for (int n = 1; n <= dok.seitenAnzahl(); ++n) {
        const report::ReportSeite& seite = dok.seite(n);
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Persönliche Trainer Statistik gegen einen bestimmten Verein")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Kramer, Uwe")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("(01.02.1960)")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Persönliche Trainer Statistik gegen FC Alpha")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Ergebnis")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Saison       Trainer des Vereins")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(n)));
        EXPECT_EQ(seite.enthaelt(QStringLiteral("Spiele")), n == 1) << n;
        // Works only if enthaelt compares whole texts: the birth date "(01.02.1960)" is on each
        // page and contains "60" too.
        EXPECT_EQ(seite.enthaelt(QStringLiteral("60")), n == 1) << n;
        for (const QString& t : seite.texte()) {
            // Compares the whole text, so the club column counts once per row and pairings such as
            // "SV Beta - FC Alpha" do not.
            if (t == QStringLiteral("SV Beta")) ++zeilen;
        }
    }
    EXPECT_EQ(zeilen, 60);
}

TEST_F(TrainerGegenVereinTest, WindowShowsTheRecordAndOpensTheMatchInItsOwnLeague) {
    schreibeKramer();
    schreibeSpiele();
    oeffneBundesliga();
    MeldungsRecorder meldungen;
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    DienstAttrappe<TrainerInformationAufruf> information(Befehlsregister().TrainerInformation);
    DienstAttrappe<TrainerAufruf> historie(Befehlsregister().TrainerHistorie);
    QString gesehen;
    // The league state has to be noted while the match view is open, because the window puts its
    // own league back afterwards.
    ansicht.waehrendOffen = [&gesehen](const SpielAnsichtAufruf& a) {
        gesehen = LigaControl.LigaName.q() + u' ' + LigaControl.Saison.q() + u' ' + QString::number(a.Spieltag) +
                  u' ' + QString::number(a.SpielNummer);
    };
    TTrainerGegenVerein w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* trainer = w.findChild<QListWidget*>(QStringLiteral("ListBoxTrainer"));
    auto* vereine = w.findChild<QListWidget*>(QStringLiteral("ListBoxVerein"));
    auto* anzeigen = w.findChild<QPushButton*>(QStringLiteral("AnzeigenButton"));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    auto* spielInfo = w.findChild<QPushButton*>(QStringLiteral("SpielInfoButton"));
    ASSERT_TRUE(trainer && vereine && anzeigen && grid && spielInfo);
    ASSERT_EQ(trainer->count(), 2);
    EXPECT_FALSE(anzeigen->isEnabled());
    QTest::mouseClick(trainer->viewport(), Qt::LeftButton, {}, trainer->visualItemRect(trainer->item(1)).center());
    EXPECT_FALSE(anzeigen->isEnabled()) << "no club chosen yet";
    QTest::mouseClick(vereine->viewport(), Qt::LeftButton, {}, vereine->visualItemRect(vereine->item(0)).center());
    ASSERT_TRUE(anzeigen->isEnabled());
    QTest::mouseClick(anzeigen, Qt::LeftButton);
    EXPECT_EQ(w.findChild<QGroupBox*>(QStringLiteral("GroupBox2"))->title(),
              QStringLiteral("Persönliche Statistik gegen FC Alpha"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelName"))->text(), QStringLiteral("Kramer, Uwe"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelNationalitaet"))->text(), QStringLiteral("Deutschland"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelSpiele"))->text(), QStringLiteral("5"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelVe"))->text(), QStringLiteral("3"));
    ASSERT_TRUE(grid->isVisible());
    // One heading row and five matches. Cells takes the column first, then the row.
    ASSERT_EQ(grid->RowCount(), 6);
    EXPECT_EQ(grid->Cells(4, 5), QStringLiteral("FC Alpha - TSV Gamma"));
    EXPECT_EQ(grid->Cells(2, 0), QStringLiteral("Trainer des Vereins"));

    // Row 5 is the Regionalliga match. Opened in the league still open, match 1 would be a
    // different one.
    grid->SetRow(5);
    ASSERT_TRUE(spielInfo->isEnabled());
    QTest::mouseClick(spielInfo, Qt::LeftButton);
    ASSERT_EQ(ansicht.aufrufe.size(), 1u);
    EXPECT_EQ(gesehen, QStringLiteral("Regionalliga 1996/97 1 1")) << "the row's own league and season";
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Bundesliga"));

    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("TrainerInfoButton")), Qt::LeftButton);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("TrainerHistorieButton")), Qt::LeftButton);
    ASSERT_EQ(information.aufrufe.size(), 1u);
    EXPECT_EQ(information.aufrufe[0].TrainerNummer, 7);
    ASSERT_EQ(historie.aufrufe.size(), 1u);
    EXPECT_EQ(historie.aufrufe[0].Trainer.Nachname, std::string_view("Kramer"));

    // Otto Alt has no station: the message label, the row buttons disabled.
    QTest::mouseClick(trainer->viewport(), Qt::LeftButton, {}, trainer->visualItemRect(trainer->item(0)).center());
    // A second choice in the same window, so the grid, the buttons and the rows of the first have
    // to be taken back.
    QTest::mouseClick(anzeigen, Qt::LeftButton);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelKeineStatistik"))->isVisible());
    EXPECT_FALSE(spielInfo->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());
    EXPECT_TRUE(meldungen.texte().empty());
}

// The same data as above but with an empty register: five rows are shown, yet the buttons that
// need another window stay disabled. Printing needs no such door and is enabled.
TEST_F(TrainerGegenVereinTest, SpielInfoStaysDisabledWithoutTheMatchView) {
    schreibeKramer();
    schreibeSpiele();
    oeffneBundesliga();
    MeldungsRecorder meldungen;
    TTrainerGegenVerein w;
    w.show();
    auto* trainer = w.findChild<QListWidget*>(QStringLiteral("ListBoxTrainer"));
    auto* vereine = w.findChild<QListWidget*>(QStringLiteral("ListBoxVerein"));
    trainer->setCurrentRow(1);
    vereine->setCurrentRow(0);
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("AnzeigenButton")), Qt::LeftButton);
    EXPECT_EQ(w.Statistik().Zeilenanzahl(), 5);
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("SpielInfoButton"))->isEnabled());
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("TrainerInfoButton"))->isEnabled());
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());
    EXPECT_TRUE(meldungen.texte().empty());
}

// Separates a list's current row from a choice: merely gaining the focus must not select anything,
// while moving with the arrow keys must.
TEST_F(TrainerGegenVereinTest, ListsMerelyPassedWithTabChooseNothing) {
    schreibeKramer();
    schreibeSpiele();
    oeffneBundesliga();
    MeldungsRecorder meldungen;
    TTrainerGegenVerein w;
    w.show();
    // Keyboard focus in Qt belongs to the active window, so the window has to be made active
    // before the focus and Tab steps.
    QApplication::setActiveWindow(&w);
    auto* trainer = w.findChild<QListWidget*>(QStringLiteral("ListBoxTrainer"));
    auto* vereine = w.findChild<QListWidget*>(QStringLiteral("ListBoxVerein"));
    auto* anzeigen = w.findChild<QPushButton*>(QStringLiteral("AnzeigenButton"));
    // The focus goes through both lists: each gets a current row, but nothing is chosen.
    trainer->setFocus();
    QTest::keyClick(trainer, Qt::Key_Tab);
    ASSERT_EQ(w.focusWidget(), vereine);
    EXPECT_TRUE(trainer->selectedItems().isEmpty());
    EXPECT_FALSE(anzeigen->isEnabled()) << "neither a coach nor a club has been chosen";
    // Chosen with the keys: the row moved to is the choice.
    QTest::keyClick(vereine, Qt::Key_Down);
    trainer->setFocus();
    QTest::keyClick(trainer, Qt::Key_Down);
    ASSERT_TRUE(anzeigen->isEnabled());
    QTest::mouseClick(anzeigen, Qt::LeftButton);
    EXPECT_EQ(w.Statistik().Trainer().TrainerNummer, 7) << "Kramer, the second line";
    EXPECT_EQ(w.Statistik().GewaehlterVerein(), vereine->item(1)->text());
    EXPECT_TRUE(meldungen.texte().empty());
}

// Opens the window through the register, the way the menu entry does, and identifies it by object
// name and title.
TEST_F(TrainerGegenVereinTest, MenuEntryOpensTheWindow) {
    schreibeKramer();
    oeffneBundesliga();
    MeldungsRecorder meldungen;
    RegistriereTrainerFenster(Befehlsregister());
    ASSERT_TRUE(Befehlsregister().hat(Befehl::TrainerGegenVerein));
    QString gesehen;
    // Must be set up before the window is opened: oeffne does not return while the modal dialog is
    // up, and the reject in this callback is what ends it.
    ModalHelfer<QDialog> schliesse([&gesehen](QDialog* d) {
        gesehen = d->objectName() + u'|' + d->windowTitle();
        d->reject();
    });
    Befehlsregister().oeffne(Befehl::TrainerGegenVerein, nullptr);
    EXPECT_EQ(gesehen, QStringLiteral("TrainerGegenVerein|Persönliche Trainer Statistik gegen einen Verein"));
    EXPECT_TRUE(meldungen.texte().empty());
}

}  // namespace
