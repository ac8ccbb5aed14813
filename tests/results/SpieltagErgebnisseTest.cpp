// Results entry without a window: the order of a matchday's matches, the matchday of the enter
// mode, the rows, the check of what was typed, the store and the files of the saves.

#include <QDir>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/IoFehler.h"
#include "results/SpieltagErgebnisse.h"
#include "TabellenSaison.h"

namespace {

using tabellentest::anstoss;
using tabellentest::Urteil;

// Works on the global season data directly, and its helpers fill matchdays with as little as a
// case needs. Slots count from 1 in `Paarungen`.
class SpieltagErgebnisseTest : public tabellentest::TabellenSaison {
protected:
    // The base class is set up first and the values here come on top. Four of the ten matchdays
    // count as having fixtures, and current matchday 0 means that none has been saved yet. Tests
    // override single values as they need them.
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "Aachen"}, {2, "Bochum"}, {3, "Celle"}, {4, "Dresden"}, {5, "Essen"}, {6, "Fulda"}});
        SaisonDaten.SpieleProSpieltag = 3;
        SaisonDaten.AnzahlSpieltage = 10;
        SaisonDaten.AktuellerSpieltag = 0;
        LigaControl.LetzterSpielplanSpieltag = 4;
    }

    // Match numbers in slot order, which makes a sorted matchday easy to compare. The row count
    // sets the end, so a case with two matches gives two numbers, and a bye is included.
    static std::vector<std::uint16_t> nummern(int spieltag) {
        std::vector<std::uint16_t> n;
        for (int i = 1; i <= ErgebnisZeilenAnzahl(spieltag); ++i) n.push_back(Spieltage[spieltag].Paarungen[i].Spielnummer);
        return n;
    }
    // Matchday `spieltag` with three matches of the given status.
    static void spieltagMitStatus(int spieltag, std::uint8_t s1, std::uint8_t s2, std::uint8_t s3) {
        // Numbers are matchday times ten plus slot, so matchday 4, slot 2 is match 42 and no two
        // matchdays share a number. All matches are 0:0 on one date, which leaves the status as
        // the only difference.
        const auto basis = static_cast<std::uint16_t>(spieltag * 10);
        spiel(spieltag, 1, basis + 1, 1, 2, 0, 0, s1, "01082003");
        spiel(spieltag, 2, basis + 2, 3, 4, 0, 0, s2, "01082003");
        spiel(spieltag, 3, basis + 3, 5, 6, 0, 0, s3, "01082003");
    }
};

// One sorting case. `plaetze` is listed in slot order before the sort and `erwartet` gives the
// match numbers in slot order after it.
struct SortierFall {
    const char* name;
    int anzahlVereine;
    // Per slot: match number, away club (0 = bye), date; kick-offs by match number.
    std::vector<std::tuple<std::uint16_t, std::uint16_t, const char*>> plaetze;
    std::vector<std::tuple<std::uint16_t, const char*, const char*>> anstoesse;
    std::vector<std::uint16_t> erwartet;
};

// The keys are date, then kick-off. In the second case 15:30 comes before 20:45 and the match
// without a time goes last, giving 3, 2, 1. In the third, 23:59 still beats the missing time,
// which counts as 24:00. Dates are stored day first, so comparing them as plain text would put
// 01012004 before 31122003.
TEST_F(SpieltagErgebnisseTest, ResortsByDateAndKickOffWithByesLastAndEqualKeysInPlace) {
    const std::vector<SortierFall> faelle = {
        {"earlier date first", 6, {{1, 2, "10082003"}, {2, 4, "09082003"}, {3, 6, "11082003"}}, {}, {2, 1, 3}},
        {"kick-off before none on one date",
         6,
         {{1, 2, "10082003"}, {2, 4, "10082003"}, {3, 6, "10082003"}},
         {{3, "15", "30"}, {2, "20", "45"}},
         {3, 2, 1}},
        {"a match without kick-off counts as 24:00",
         6,
         {{1, 2, "10082003"}, {2, 4, "10082003"}},
         {{2, "23", "59"}},
         {2, 1}},
        {"equal keys keep their order", 6, {{1, 2, "10082003"}, {2, 4, "10082003"}, {3, 6, "10082003"}}, {}, {1, 2, 3}},
        {"years compare before days", 6, {{1, 2, "01012004"}, {2, 4, "31122003"}}, {}, {2, 1}},
        {"a bye of an odd club count goes last",
         5,
         {{1, 0, "01082003"}, {2, 4, "10082003"}, {3, 5, "09082003"}},
         {},
         {3, 2, 1}},
    };
    for (const SortierFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share the global season, so matches of the case before must go first or a
        // shorter case would keep its third match.
        ClearSpieltage();
        SaisonDaten.AnzahlVereine = static_cast<std::uint8_t>(f.anzahlVereine);
        int slot = 0;
        for (const auto& [nummer, gast, datum] : f.plaetze) {
            ++slot;
            // The slot number doubles as the home club, so the clubs follow from the position and
            // the table can leave them out.
            spiel(1, slot, nummer, static_cast<std::uint16_t>(slot), gast, 0, 0, 0, datum);
        }
        std::vector<QByteArray> saetze;
        for (const auto& [nummer, stunde, minute] : f.anstoesse) saetze.push_back(anstoss(nummer, 1, stunde, minute));
        // Called even when the case lists no kick-offs, so that times from an earlier case do not
        // affect the order.
        anstosszeiten(saetze);
        SortiereSpieltag(1);
        EXPECT_EQ(nummern(1), f.erwartet);
    }
    // Reads what the last loop pass left behind, so the bye case has to stay at the end of the
    // list. The bye started with the earliest date, 01082003, and would have come first without
    // the replacement.
    EXPECT_EQ(Spieltage[1].Paarungen[3].Datum.str(), "99999999") << "the bye (the last case) gets a date that sorts last";
}

TEST_F(SpieltagErgebnisseTest, ResortWritesTheMatchdayFileWithWholeSlotsSwapped) {
    // The later match stands first and is the played one. After the swap its goals, date and
    // status must all have moved with it.
    spiel(1, 1, 7, 1, 2, 3, 1, 1, "10082003");
    spiel(1, 2, 8, 3, 4, 0, 0, 0, "09082003");
    SortiereUndSpeichereSpieltag(1);
    const QByteArray e = leseDateiBytes(datei("2003-04E.017"));
    ASSERT_GE(e.size(), 226);
    // Slot 1 at offset 10 is now match 8 (clubs 3 and 4, open), slot 2 match 7 with its 3:1.
    EXPECT_EQ(static_cast<std::uint8_t>(e[10]), 8);
    // The home club starts two bytes into the slot, behind the match number.
    EXPECT_EQ(static_cast<std::uint8_t>(e[12]), 3);
    // The status is the last of the slot's 18 bytes: 10 + 17 = 27 for slot 1 and 28 + 17 = 45 for
    // slot 2.
    EXPECT_EQ(static_cast<std::uint8_t>(e[27]), 0);
    EXPECT_EQ(static_cast<std::uint8_t>(e[28]), 7);
    // Slot 2 starts at 10 + 18 = 28. Its goals lie at offsets 6 and 7, and the date's characters
    // begin at 28 + 9 = 37, behind their length byte.
    EXPECT_EQ(static_cast<std::uint8_t>(e[34]), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(e[35]), 1);
    EXPECT_EQ(e.mid(37, 8), QByteArray("10082003"));
    EXPECT_EQ(static_cast<std::uint8_t>(e[45]), 1);
}

// One case for the choice of matchday. `letzter` is the last matchday with fixtures, and a
// matchday missing from `status` has no matches.
struct SpieltagsFall {
    const char* name;
    int aktuell;
    std::vector<std::array<std::uint8_t, 3>> status;  // matchdays 1.. with the status of their three matches
    int zweiteVereinsanzahl;
    int letzter;
    TErgebnisSpieltag erwartet;
};

// With no current matchday the answer is 1, whatever its status. Otherwise the current one stays
// while it has an open match (status 0), and the next follows when it has none. With a second club
// count of 5 the open third slot is a bye, so matchday 1 counts as finished and 2 is chosen.
TEST_F(SpieltagErgebnisseTest, EnterModeChoosesTheCurrentOrTheNextMatchday) {
    const std::vector<SpieltagsFall> faelle = {
        {"no current matchday: the first", 0, {{0, 0, 0}}, 0, 4, {1, false}},
        {"no current matchday and the first all played: still the first", 0, {{1, 1, 1}, {0, 0, 0}}, 0, 4,
         {1, false}},
        {"no current matchday and the first annulled: still the first", 0, {{2, 2, 2}}, 0, 4, {1, false}},
        {"current with an open match", 2, {{1, 1, 1}, {1, 0, 1}, {0, 0, 0}}, 0, 4, {2, false}},
        {"current all played: the next", 2, {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}}, 0, 4, {3, false}},
        {"an annulled match is not open", 2, {{1, 1, 1}, {1, 2, 1}, {0, 0, 0}}, 0, 4, {3, false}},
        {"the bye slot of an odd second club count is not looked at",
         1,
         {{1, 1, 0}, {0, 0, 0}},
         5,
         4,
         {2, false}},
        {"the next matchday without fixtures yet is shown",
         4,
         {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
         0,
         4,
         {5, false}},
        {"no fixtures entered at all: matchday 1 without fixtures", 0, {}, 0, 0, {1, false}},
        {"the last matchday of the season all played stays", 10,
         {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
         0, 10, {10, true}},
    };
    for (const SpieltagsFall& f : faelle) {
        SCOPED_TRACE(f.name);
        ClearSpieltage();
        for (std::size_t m = 0; m < f.status.size(); ++m)
            spieltagMitStatus(static_cast<int>(m + 1), f.status[m][0], f.status[m][1], f.status[m][2]);
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(f.aktuell);
        SaisonDaten.ZweiteVereinsanzahl = static_cast<std::uint8_t>(f.zweiteVereinsanzahl);
        LigaControl.LetzterSpielplanSpieltag = static_cast<std::uint8_t>(f.letzter);
        const TErgebnisSpieltag t = ErgebnisSpieltagZumEingeben();
        EXPECT_EQ(t.spieltag, f.erwartet.spieltag);
        EXPECT_EQ(t.ohneZeilen, f.erwartet.ohneZeilen);
        // Only a matchday with fixtures lets the window move on.
        const bool hatSpiele = t.spieltag <= static_cast<int>(f.status.size());
        // Moving on needs fixtures on the shown matchday and a later one that has them too.
        // Matchday 2 of 4 allows it, matchday 5 after four filled ones does not, and neither does
        // matchday 10 of 10.
        EXPECT_EQ(NaechsterSpieltagMoeglich(ErgebnisModus::Eingeben, t.spieltag, t.ohneZeilen),
                  hatSpiele && t.spieltag < f.letzter && !t.ohneZeilen);
        if (!hatSpiele) {
            EXPECT_EQ(ErgebnisZeilenAnzahl(t.spieltag), 0);
        }
    }
}

TEST_F(SpieltagErgebnisseTest, EnterModeNeverGoesBeyondTheSeasonsMatchdays) {
    SaisonDaten.AnzahlSpieltage = 46;
    LigaControl.LetzterSpielplanSpieltag = 46;
    SaisonDaten.AktuellerSpieltag = 46;
    spieltagMitStatus(46, 1, 1, 1);
    const TErgebnisSpieltag t = ErgebnisSpieltagZumEingeben();
    EXPECT_EQ(t.spieltag, 46);
    EXPECT_TRUE(t.ohneZeilen);
    // The flag is passed as false on purpose, so the refusal has to come from the matchday number
    // alone.
    EXPECT_FALSE(NaechsterSpieltagMoeglich(ErgebnisModus::Eingeben, 46, false));
    // A current matchday far outside the season, as a damaged record could hold, must end in the
    // state without rows and not in a matchday of that number.
    SaisonDaten.AktuellerSpieltag = 200;
    EXPECT_TRUE(ErgebnisSpieltagZumEingeben().ohneZeilen);
}

TEST_F(SpieltagErgebnisseTest, MatchCountLeavesOutTheByeOfAnOddSecondClubCount) {
    SaisonDaten.SpieleProSpieltag = 9;
    EXPECT_EQ(ErgebnisSpielAnzahl(), 9);
    // Seventeen clubs fill nine slots, but one of them is the bye, which leaves eight matches.
    SaisonDaten.ZweiteVereinsanzahl = 17;
    EXPECT_EQ(ErgebnisSpielAnzahl(), 8);
    SaisonDaten.SpieleProSpieltag = 200;
    // The odd club count is taken away again, so that nothing but the upper limit of 12 acts on
    // the 200.
    SaisonDaten.ZweiteVereinsanzahl = 0;
    EXPECT_EQ(ErgebnisSpielAnzahl(), 12) << "a damaged count never reaches beyond the 12 plaetze";
}

// Five clubs play in two or more slots and one club has a bye, marked by away club 0. The four
// slots cover a played, an open and an annulled match and the bye, which still gets a row of its
// own.
TEST_F(SpieltagErgebnisseTest, RowsShowGoalsOfPlayedMatchesDatesWithAnAwayClubAndRulings) {
    SaisonDaten.AnzahlVereine = 5;
    spieltagsDatum(1, "09082003");
    spiel(1, 1, 11, 1, 2, 2, 1, 1, "09082003");
    spiel(1, 2, 12, 3, 4, 0, 0, 0, "");
    spiel(1, 3, 13, 4, 1, 3, 3, 2, "10082003");
    spiel(1, 4, 14, 5, 0, 0, 0, 0, "99999999");
    anstosszeiten({anstoss(11, 1, "15", "30")});
    // The ruling names match 13, so the mark must appear on the third row and not on the others.
    urteile({Urteil{.art = Urteilsart::SpielAnnuliert, .spieltag = 1, .verein1 = 4, .spielNummer = 13}});
    const std::vector<TErgebnisZeile> z = ErgebnisZeilen(1);
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].heimName, QStringLiteral("Aachen"));
    EXPECT_EQ(z[0].gastName, QStringLiteral("Bochum"));
    EXPECT_EQ(z[0].heimTore, QStringLiteral("2"));
    EXPECT_EQ(z[0].gastTore, QStringLiteral("1"));
    EXPECT_EQ(z[0].datum, QStringLiteral("09.08.2003"));
    // The kick-off is found by match number 11 in the extras and formatted for display.
    EXPECT_EQ(z[0].anstoss, QStringLiteral("15:30 Uhr"));
    EXPECT_FALSE(z[0].urteil);
    EXPECT_TRUE(z[1].heimTore.isEmpty()) << "an open match shows no goals";
    EXPECT_TRUE(z[1].datum.isEmpty());
    EXPECT_TRUE(z[2].annulliert());
    EXPECT_TRUE(z[2].heimTore.isEmpty()) << "an annulled match shows no goals";
    EXPECT_TRUE(z[2].urteil);
    EXPECT_FALSE(z[3].hatGast());
    EXPECT_TRUE(z[3].datum.isEmpty()) << "a bye shows no date";
}

// `zeile` counts from 1 and is 0 when no row is at fault. `heimLeer` tells which of the row's two
// fields is empty and should get the focus.
struct PruefFall {
    const char* name;
    std::vector<std::pair<const char*, const char*>> tore;
    int spielAnzahl;
    TErgebnisPruefung::Art art;
    int zeile;
    bool heimLeer;
};

// The check goes through the rows in order and reports the first half-filled one. In the third
// case rows 1 and 2 are both incomplete, and row 1 is named with its home side empty. An empty
// matchday is an outcome of its own, because the user may still want to save it.
TEST_F(SpieltagErgebnisseTest, CheckRefusesHalfResultsAndAsksForAnEmptyMatchday) {
    using A = TErgebnisPruefung::Art;
    const std::vector<PruefFall> faelle = {
        {"all given", {{"2", "1"}, {"0", "0"}}, 2, A::InOrdnung, 0, false},
        {"home given, away empty: focus away", {{"1", "1"}, {"2", ""}}, 2, A::Fehlerhaft, 2, false},
        {"away given, home empty: focus home", {{"", "3"}, {"2", ""}}, 2, A::Fehlerhaft, 1, true},
        {"blanks count as empty", {{" ", "1"}}, 1, A::Fehlerhaft, 1, true},
        {"some rows empty", {{"", ""}, {"2", "2"}}, 2, A::InOrdnung, 0, false},
        {"all empty", {{"", ""}, {"", ""}}, 2, A::KeineErgebnisse, 0, false},
        {"rows beyond the match count are not checked", {{"", ""}, {"2", ""}}, 1, A::KeineErgebnisse, 0, false},
    };
    for (const PruefFall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<TErgebnisEingabe> e;
        // The date stays empty, as these cases turn on the goals alone.
        for (const auto& [h, g] : f.tore) e.push_back({QString(), QString::fromLatin1(h), QString::fromLatin1(g)});
        const TErgebnisPruefung p = PruefeErgebnisse(e, f.spielAnzahl);
        EXPECT_EQ(p.art, f.art);
        EXPECT_EQ(p.zeile, f.zeile);
        EXPECT_EQ(p.heimLeer, f.heimLeer);
    }
}

TEST_F(SpieltagErgebnisseTest, StoreSetsResultsOpensEmptyRowsAndLeavesAnnulledMatches) {
    SaisonDaten.SpieleProSpieltag = 4;
    spieltagsDatum(1, "09082003");
    spiel(1, 1, 11, 1, 2, 0, 0, 0, "09082003");
    spiel(1, 2, 12, 3, 4, 4, 0, 1, "09082003");
    spiel(1, 3, 13, 5, 6, 3, 3, 2, "09082003");
    spiel(1, 4, 14, 2, 5, 0, 0, 0, "");
    // The rows are read before the store, since they describe the matches as the window showed
    // them. Rows and inputs are lists counted from 0, while `Paarungen` counts from 1:
    // `eingaben[0]` belongs to `p[1]`.
    const std::vector<TErgebnisZeile> zeilen = ErgebnisZeilen(1);
    // One row for each path: a new result with a changed date, a played 4:0 with both fields
    // cleared, the annulled match without input, and a result without a date. Dates come in with
    // dots and are stored as eight digits.
    const std::vector<TErgebnisEingabe> eingaben = {
        {QStringLiteral("12.08.2003"), QStringLiteral("2"), QStringLiteral("1")},
        {QStringLiteral("09.08.2003"), QString(), QString()},
        {QString(), QString(), QString()},
        {QString(), QStringLiteral("10"), QStringLiteral("0")},
    };
    SpeichereErgebnisse(1, zeilen, eingaben, 4);
    const auto& p = Spieltage[1].Paarungen;
    EXPECT_EQ(p[1].Datum.str(), "12082003");
    EXPECT_EQ(p[1].HeimTore, 2);
    EXPECT_EQ(p[1].GastTore, 1);
    EXPECT_EQ(p[1].Spielstatus, 1);
    EXPECT_EQ(p[2].HeimTore, 0) << "a played match with both fields cleared becomes open 0:0";
    EXPECT_EQ(p[2].Spielstatus, 0);
    EXPECT_EQ(p[3].HeimTore, 3) << "an annulled match keeps its result";
    EXPECT_EQ(p[3].Spielstatus, 2);
    EXPECT_EQ(p[4].Datum.str(), "09082003") << "an empty row date takes the matchday's date";
    EXPECT_EQ(p[4].HeimTore, 10);
    EXPECT_EQ(p[4].Spielstatus, 1);
}

TEST_F(SpieltagErgebnisseTest, SavesWriteTheSeasonRecordWithTheCurrentMatchday) {
    spieltagMitStatus(1, 1, 1, 1);
    spieltagMitStatus(2, 1, 0, 0);
    // The current matchday lies above the one being saved, which is where the two kinds of save
    // differ.
    SaisonDaten.AktuellerSpieltag = 3;
    // Saving on the way to the next matchday can raise the current matchday but not lower it, so 3
    // stays. The final save below sets it to 2.
    SpeichereErgebnisseWeiter(ErgebnisModus::Eingeben, 2);
    EXPECT_EQ(static_cast<std::uint8_t>(leseDateiBytes(datei("2003-04C.017"))[27]), 3)
        << "moving on never lowers the current matchday";
    SpeichereErgebnisseEndgueltig(ErgebnisModus::Eingeben, 2);
    EXPECT_EQ(static_cast<std::uint8_t>(leseDateiBytes(datei("2003-04C.017"))[27]), 2)
        << "saving makes the matchday the current one";
    // The change mode leaves the current matchday alone: matchday 1 is saved and the record still
    // says 2.
    SpeichereErgebnisseEndgueltig(ErgebnisModus::Aendern, 1);
    EXPECT_EQ(static_cast<std::uint8_t>(leseDateiBytes(datei("2003-04C.017"))[27]), 2);
    // The file ends with the last matchday that has matches, 2 * 226 = 452 bytes, although
    // `LetzterSpielplanSpieltag` is 4.
    EXPECT_EQ(leseDateiBytes(datei("2003-04E.017")).size(), 2 * 226);
}

TEST_F(SpieltagErgebnisseTest, SavesIntoAVanishedDirectoryAreErrors) {
    spieltagMitStatus(1, 1, 1, 1);
    // The season stays loaded in memory while its directory goes, so the failure can only come
    // from writing.
    ASSERT_TRUE(QDir(LigaControl.DatenPfad).removeRecursively());
    // The three ways to save must each report the failure by an exception, so that a caller cannot
    // take a lost result for a stored one.
    EXPECT_THROW(SpeichereErgebnisseWeiter(ErgebnisModus::Eingeben, 1), IoFehler);
    EXPECT_THROW(SpeichereErgebnisseEndgueltig(ErgebnisModus::Eingeben, 1), IoFehler);
    EXPECT_THROW(SortiereUndSpeichereSpieltag(1), IoFehler);
}

TEST_F(SpieltagErgebnisseTest, MessagesNameTheMatchday) {
    EXPECT_EQ(ErgebnisseGespeichertText(7), QStringLiteral("Die Ergebnisse für den 7. Spieltag wurden gespeichert."));
    // The line break in the question is a bare carriage return. The window tests build their
    // expected text from the same functions, so the exact wording is pinned down here.
    EXPECT_EQ(KeineErgebnisseFrage(7), QStringLiteral("Es wurden keine Ergebnisse für den 7. Spieltag eingegeben,\r"
                                                      "soll der Spieltag trotzdem gespeichert werden ?"));
}

}  // namespace
