// The global club search without a window: when the pattern allows a search, how each form of
// pattern matches, the search over generated leagues (a shared club file listed once under its
// owner, a club never active left out, the last season found), the four orders with their ties
// and the grid cells.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include "clubs/GlobaleSuche.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLiga.h"

namespace {

// One row of the table below: the text typed into the search field, and whether SucheMoeglich must
// allow a search for it.
struct Freigabe {
    const char* eingabe;
    bool moeglich;
};

// The cases pin which character decides. Outer blanks and leading stars are passed over, and the
// first character after them must be a letter, a digit or an apostrophe. So "*1860" is allowed
// because of the 1, "*-Ost" is refused because of the hyphen, and "**" is refused because nothing
// is left after the stars.
TEST(GlobaleSuche, ThePatternAllowsASearchByItsFirstCharacter) {
    const Freigabe faelle[] = {
        {"", false},     {"   ", false},    {"*", false},      {"**", false},     {"-Berlin", false},
        {"*-Ost", false}, {"b", true},      {" berlin ", true}, {"*Berlin*", true}, {"1. FC", true},
        {"*1860", true},  {"'t Hoofd", true}, {"Öster", true},  {"#", false},      {"*#", false},
    };
    for (const Freigabe& f : faelle) {
        // The literals hold UTF-8 bytes, so "Öster" has to be decoded as such. Read as Latin-1,
        // its first character would be another letter and the umlaut case would no longer be
        // tested.
        EXPECT_EQ(SucheMoeglich(QString::fromUtf8(f.eingabe)), f.moeglich) << f.eingabe;
    }
}

// One row of the matching table: the pattern as typed, a club name as stored, and whether the two
// must match.
struct Treffertest {
    const char* muster;
    const char* name;
    bool passt;
};

// Without a star the whole name must equal the pattern, so "berlin" finds neither "Hertha Berlin"
// nor "Berliner SC". A star in front leaves the beginning of the name open, a star at the end
// leaves the end open, and with both stars the core may stand anywhere, including at either end of
// the name.
TEST(GlobaleSuche, EachFormOfPatternMatchesAsItsStarsSay) {
    const Treffertest faelle[] = {
        {"berlin", "Berlin", true},
        {"BERLIN", "berlin", true},
        {"berlin", "Hertha Berlin", false},
        {"berlin", "Berliner SC", false},
        {"*berlin", "Hertha Berlin", true},
        {"*berlin", "Berliner SC", false},
        {"berlin*", "Berliner SC", true},
        {"berlin*", "Hertha Berlin", false},
        {"*berlin*", "Hertha Berlin", true},
        {"*berlin*", "Berliner SC", true},
        {"*berlin*", "Union Berlin Ost", true},
        {"*berlin*", "Dresden", false},
        // Only a to z change case: umlauts stay as typed and as stored.
        {"*münchen", "TSV München", true},
        {"*münchen", "TSV MÜNCHEN", false},
        {"*MÜNCHEN", "TSV München", false},
    };
    for (const Treffertest& t : faelle) {
        // The parsed pattern is kept apart from the matching, so a pattern that is refused stops
        // the test here and is not mistaken for a name that does not match.
        const auto m = SuchmusterAus(QString::fromUtf8(t.muster), false);
        ASSERT_TRUE(m.has_value()) << t.muster;
        EXPECT_EQ(PasstZumMuster(*m, QString::fromUtf8(t.name)), t.passt) << t.muster << " / " << t.name;
    }
}

TEST(GlobaleSuche, AStarInsideThePatternIsRefusedWithItsMessage) {
    // Must exist before the call below, because with true as second argument SuchmusterAus reports
    // the refusal as a message, which the recorder takes up for the checks.
    MeldungsRecorder meldungen;
    EXPECT_FALSE(SuchmusterAus(QStringLiteral("Be*rlin"), true).has_value());
    ASSERT_EQ(meldungen.anzahl(), 1u);
    EXPECT_TRUE(meldungen.letzterText().contains(QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien.")));
    // A percent sign is refused like an inner star. The second argument only concerns the message;
    // the empty result is the same sign of refusal in both modes.
    EXPECT_FALSE(SuchmusterAus(QStringLiteral("Ber%"), false).has_value());
}

TEST(GlobaleSuche, TheCoreIsCutTo35Characters) {
    // The input has 41 characters, 40 letters and the star. The star at position 41 must still be
    // seen although the core ends at 35, so stars have to be taken off before the core is cut.
    // Cutting first would turn an open-ended search into an exact one.
    const auto m = SuchmusterAus(QString(40, u'a') + u'*', false);
    ASSERT_TRUE(m.has_value());
    // The core is held in capitals, which is how "berlin" and "BERLIN" come to match the same
    // names.
    EXPECT_EQ(m->Kern, QString(35, u'A'));
    EXPECT_TRUE(m->SternHinten);
    EXPECT_FALSE(m->SternVorn);
}

// Builds a hit by position, so the values must follow the field order of TVereinsTreffer. Every
// hit gets the crest "NONE", which the grid shows as a blank, and the same club number; tests that
// need another crest set it afterwards.
TVereinsTreffer treffer(const char* liga, const char* verein, const char* saison) {
    return {QString::fromLatin1(liga), QStringLiteral("001"), QString::fromLatin1(verein), QString::fromLatin1(saison),
            QStringLiteral("NONE"), 1};
}

// Joins league, club and season of each hit into one string, so that a whole order is compared at
// once and a failure prints the complete sequence.
std::vector<QString> folge(const std::vector<TVereinsTreffer>& t) {
    std::vector<QString> f;
    for (const TVereinsTreffer& x : t) f.push_back(x.LigaName + u'|' + x.VereinsName + u'|' + x.LetzteSaison);
    return f;
}

// The four hits are picked so that each key occurs twice: two hits per league, two clubs called SC
// Ost, two hits per season. League order settles ties by club name, name order by league, and both
// season orders by league.
TEST(GlobaleSuche, TheFourOrdersBreakTiesAsTheyShould) {
    // Oberliga's SC Ost stands before Bundesliga's SC Ost here, so a sort that merely kept the
    // input order on equal keys would fail in name order and in both season orders.
    const std::vector<TVereinsTreffer> hits{treffer("Oberliga", "SC Ost", "2001/02"), treffer("Bundesliga", "VfB Nord", "2003/04"),
                                            treffer("Oberliga", "FC Ost", "2003/04"), treffer("Bundesliga", "SC Ost", "2001/02")};
    struct Fall {
        TrefferOrdnung ordnung;
        std::vector<QString> erwartet;
    };
    // Descending is not the ascending list read backwards. Only the seasons turn round; within
    // 2003/04 Bundesliga still comes before Oberliga.
    const Fall faelle[] = {
        {TrefferOrdnung::Liga,
         {"Bundesliga|SC Ost|2001/02", "Bundesliga|VfB Nord|2003/04", "Oberliga|FC Ost|2003/04", "Oberliga|SC Ost|2001/02"}},
        {TrefferOrdnung::Vereinsname,
         {"Oberliga|FC Ost|2003/04", "Bundesliga|SC Ost|2001/02", "Oberliga|SC Ost|2001/02", "Bundesliga|VfB Nord|2003/04"}},
        {TrefferOrdnung::SaisonAufsteigend,
         {"Bundesliga|SC Ost|2001/02", "Oberliga|SC Ost|2001/02", "Bundesliga|VfB Nord|2003/04", "Oberliga|FC Ost|2003/04"}},
        {TrefferOrdnung::SaisonAbsteigend,
         {"Bundesliga|VfB Nord|2003/04", "Oberliga|FC Ost|2003/04", "Bundesliga|SC Ost|2001/02", "Oberliga|SC Ost|2001/02"}},
    };
    for (const Fall& f : faelle) {
        // Each order sorts a fresh copy. Sorting the result of the previous case would let its
        // order leak into the ties of the next one.
        std::vector<TVereinsTreffer> t = hits;
        SortiereTreffer(t, f.ordnung);
        EXPECT_EQ(folge(t), f.erwartet) << static_cast<int>(f.ordnung);
    }
}

TEST(GlobaleSuche, CellsBlankARepeatedLeagueOnlyInLeagueOrder) {
    std::vector<TVereinsTreffer> t{treffer("Bundesliga", "SC Ost", "2001/02"), treffer("Bundesliga", "VfB Nord", "2003/04")};
    t[1].Wappen = QStringLiteral("VFBNORD");
    EXPECT_EQ(TrefferSpaltentitel(), (QStringList{"Liga", "Vereinsname", "Letzte Saison", "Vereinswappen"}));
    // The season cell carries four leading blanks, and the crest "NONE" becomes a single blank
    // instead of being shown as text.
    EXPECT_EQ(TrefferZellen(t, 0, TrefferOrdnung::Liga), (QStringList{"Bundesliga", "SC Ost", "    2001/02", " "}));
    // Row 1 has the same league as row 0, so its league cell stays empty and the league reads as a
    // group heading.
    EXPECT_EQ(TrefferZellen(t, 1, TrefferOrdnung::Liga), (QStringList{"", "VfB Nord", "    2003/04", "VFBNORD"}));
    // In the other orders neighbouring rows with the same league are a coincidence, so the name is
    // written out although row 0 shows it too.
    EXPECT_EQ(TrefferZellen(t, 1, TrefferOrdnung::Vereinsname)[0], QStringLiteral("Bundesliga"));
    EXPECT_EQ(TrefferZellen(t, 1, TrefferOrdnung::SaisonAbsteigend)[0], QStringLiteral("Bundesliga"));
}

// Three leagues in one temporary directory with 6, 4 and 8 clubs. Two of them own a club file, the
// third uses the file of the first, so a search has to cope with 18 clubs in two files.
class GlobaleSucheLigenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Has to be created first, since the linked league names extension 001 as its club file
        // and adds its own clubs to it.
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 3, .ersteSaison = 2001,
                                               .ligaName = "Erste Liga", .ligaExt = "001", .details = false});
        // Shares the first league's club file; its clubs are appended there.
        verknuepft = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .seed = 4, .ersteSaison = 2005,
                                                    .ligaName = "Verbundene Liga", .ligaExt = "002", .details = false,
                                                    .stammExt = "001"});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 8, .seed = 5, .ersteSaison = 2002,
                                                .ligaName = "Zweite Liga", .ligaExt = "003", .details = false});
    }
    // The season is closed here, before the members are destroyed and QTemporaryDir removes the
    // files it was opened from.
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten verknuepft;
    TestLiga::Daten zweite;
};

TEST_F(GlobaleSucheLigenTest, EveryMatchingClubOnceWithItsLastSeasonAndTheContextKept) {
    // The search reads other leagues while a season is open, so the test opens one to have a
    // context that could be lost.
    ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
    // A copy, not a reference: LigaControl is global, and a reference would compare it with itself
    // after the search.
    const TLigaControl vorher = LigaControl;
    // Two stars with nothing between them match every name. SucheMoeglich refuses this input in
    // the window, but SuchmusterAus accepts it, which makes it a handy way to list all clubs.
    const auto alle = SuchmusterAus(QStringLiteral("**"), false);
    ASSERT_TRUE(alle.has_value());
    std::vector<TVereinsTreffer> t = SucheVereine(*alle);
    EXPECT_EQ(LigaControl.LigaName, vorher.LigaName);
    EXPECT_EQ(LigaControl.Saison, vorher.Saison);
    // The first league's file holds its own clubs and the linked league's, all under the owner.
    ASSERT_EQ(t.size(), erste.vereine.size() + verknuepft.vereine.size() + zweite.vereine.size());
    std::size_t unterErster = 0;
    for (const TVereinsTreffer& x : t) {
        EXPECT_NE(x.LigaName, QStringLiteral("Verbundene Liga"));
        if (x.LigaName == QStringLiteral("Erste Liga")) ++unterErster;
    }
    // 6 own clubs plus 4 linked ones give 10 hits under the owner. Had the shared file been read
    // once per league, the total above would be too high as well.
    EXPECT_EQ(unterErster, erste.vereine.size() + verknuepft.vereine.size());
    for (const TVereinsTreffer& x : t) {
        const bool ersteLiga = x.LigaName == QStringLiteral("Erste Liga");
        // A linked club carries the owner's league name, so only its club number tells that it
        // plays in the other league.
        const bool ausVerbund = ersteLiga && std::find(verknuepft.vereine.begin(), verknuepft.vereine.end(),
                                                       x.VereinsNummer) != verknuepft.vereine.end();
        // The owner's seasons end with 2003/04, those of the linked league with 2006/07. A linked
        // club must show 2006/07 although it is listed under "Erste Liga", so the last season has
        // to be looked up in all leagues that share the file.
        const std::string erwartet =
            ausVerbund ? verknuepft.saisons.back() : (ersteLiga ? erste.saisons.back() : zweite.saisons.back());
        EXPECT_EQ(x.LetzteSaison.toStdString(), erwartet) << x.VereinsName.toStdString();
    }
}

TEST_F(GlobaleSucheLigenTest, ADamagedClubFileIsReadAsFarAsItIsValidAndAMissingDirectorySkipped) {
    // The first league is the open one, so the damage below hits files that the search must read
    // from disk.
    ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
    // The second league's club file ends inside its second record.
    const QString datei = zweite.datenPfad + QStringLiteral("Mannschaft.003");
    QFile f(datei);
    // One and a half records remain: the first is whole and must be found, the second is cut in
    // the middle and must be dropped, hence exactly one hit.
    ASSERT_TRUE(f.resize(static_cast<qint64>(sizeof(TMannschaft)) * 3 / 2));
    const auto alle = SuchmusterAus(QStringLiteral("**"), false);
    std::vector<TVereinsTreffer> t = SucheVereine(*alle);
    const auto inZweiter = std::count_if(t.begin(), t.end(), [](const TVereinsTreffer& x) {
        return x.LigaName == QStringLiteral("Zweite Liga");
    });
    EXPECT_EQ(inZweiter, 1);
    // Without its data directory the league is left out.
    ASSERT_TRUE(QDir(zweite.datenPfad).removeRecursively());
    t = SucheVereine(*alle);
    // 6 + 4 = 10 clubs are left, so a league that cannot be read must not end the search for the
    // others.
    EXPECT_EQ(t.size(), erste.vereine.size() + verknuepft.vereine.size());
    EXPECT_EQ(LigaControl.LigaName.sv(), erste.ligaName);
}

TEST_F(GlobaleSucheLigenTest, AClubNeverActiveIsNotListed) {
    // The second league must be the open one, because Mannschaften holds the clubs of the open
    // league and SpeichereMannschaften writes them back to its file.
    ASSERT_TRUE(OeffneSaison(zweite.ligaName, zweite.saisons.back()));
    // Append a club to the second league's club file that no season names.
    TMannschaft neu{};
    neu.VereinsNummer = 200;
    neu.Name.setQ(QStringLiteral("Nirgends Aktiv"));
    neu.Wappen = "NONE";
    neu.AltesWappen = "NONE";
    // Slot 8 + 1 = 9, directly behind the eight generated clubs.
    Mannschaften[zweite.vereine.size() + 1] = neu;
    ASSERT_TRUE(SpeichereMannschaften());
    // No stars, so the full name must match. The record is in the file, and what keeps it out of
    // the result is that no season is found for it.
    const auto nie = SuchmusterAus(QStringLiteral("nirgends aktiv"), false);
    EXPECT_TRUE(SucheVereine(*nie).empty());
    const QString bekannt = zweite.vereinsNamen[2];
    // The counter-check: an active club is found by its name in small letters. toLower also
    // changes umlauts, which the search leaves as they are, so the chosen name must not contain a
    // capital umlaut.
    const auto genau = SuchmusterAus(bekannt.toLower(), false);
    const std::vector<TVereinsTreffer> t = SucheVereine(*genau);
    ASSERT_FALSE(t.empty());
    // Other leagues may have a club of the same name, so the test checks each hit instead of
    // expecting exactly one.
    for (const TVereinsTreffer& x : t) EXPECT_EQ(x.VereinsName.toUpper(), bekannt.toUpper());
}

}  // namespace
