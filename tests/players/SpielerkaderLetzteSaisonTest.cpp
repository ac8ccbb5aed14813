// The squad from an earlier season without a window: which earlier season is found (the year
// window, the order of a calendar-year season of a related league), which entries it offers,
// the list rules and the save when the chosen league is the open league. The player file and
// the squad files are fixtures built from the byte layouts.

#include <QFile>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "players/SpielerkaderLetzteSaison.h"
#include "support/MeldungsRecorder.h"

namespace {

// "Testliga" (001) with the seasons 2002/03 to 2005/06, the last one open, and "Zweitliga"
// (002), linked to it, in a directory of its own.
class SpielerkaderLetzteSaisonTest : public ::testing::Test {
protected:
    // The files have to lie in place before OeffneSaison() runs, since the open squad is filled
    // from them; FEDRANO_HOME is set first because the directory belongs to this test. The two
    // generated leagues give names, numbers and paths, and the player file and squads of
    // "Testliga" are then overwritten with known bytes.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 4, .ersteSaison = 2002, .spielerProVerein = 16,
                                              .details = false});
        // Its extension is "002" and its stammExt "001" ties it to "Testliga". It has a data path
        // of its own, so a season file put there belongs to this league and not to the open one.
        zweit = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .ersteSaison = 2002,
                                               .ligaName = "Zweitliga", .ligaExt = "002", .spielerProVerein = 16,
                                               .details = false, .stammExt = "001"});
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        QByteArray spieler;
        // The last seasons are spread around the open 2005/06: Eck's lies after it, Berg's equals
        // it and the others lie before it. The save test needs this spread to see which records
        // move forward.
        const SpielerFix s[] = {
            {.nachname = "Alt", .vorname = "Anton", .geburt = "01011980", .position = 'S', .letzteSaison = "2004/05"},
            {.nachname = "Berg", .vorname = "Bernd", .geburt = "02021981", .position = 'A', .letzteSaison = "2005/06"},
            {.nachname = "Cord", .vorname = "Carl", .geburt = "03031982", .position = 'M', .letzteSaison = "2004/05"},
            {.nachname = "Dorn", .vorname = "Dirk", .geburt = "04041983", .position = 'S', .letzteSaison = "2004/05"},
            {.nachname = "Eck", .vorname = "Emil", .geburt = "05051984", .position = 'M', .letzteSaison = "2006/07"},
            {.nachname = "Fink", .vorname = "Fred", .geburt = "", .position = ' ', .letzteSaison = "2003/04"},
        };
        // The number is the place in the file counted from 1, so Alt is 1, Berg 2, Cord 3, Dorn 4,
        // Eck 5 and Fink 6. The tests name players by these numbers, and spielerBytes() relies on
        // the same rule.
        for (std::uint16_t i = 0; i < 6; ++i) spieler += spielerSatz(i + 1, s[i]);
        schreibeDateiBytes(liga.datenPfad + QStringLiteral("Spieler.001"), spieler);
        c = liga.vereine[0];
        // The earlier season: every status at the club.
        schreibeKader("2004-05N.001", {kaderSatz('A', 'M', c, 1, "2000", 1, 'T'), kaderSatz('G', 'R', c, 2, "2004", 2, 'A'),
                                       kaderSatz('T', ' ', c, 3, "2001", 3, 'M'), kaderSatz('V', ' ', c, 4, "2002", 4, 'S'),
                                       kaderSatz('A', ' ', c, 5, "2003", 5, 'M'), kaderSatz('A', 'R', c, 6, "2005", 6, ' '),
                                       kaderSatz('A', ' ', liga.vereine[1], 7, "2000", 8, 'M')});
        // Cord is active in this season and Dorn in the one below, each alone, so the player found
        // tells which file was taken.
        schreibeKader("2003-04N.001", {kaderSatz('A', ' ', c, 3, "2001", 13, 'M')});
        schreibeKader("2002-03N.001", {kaderSatz('A', ' ', c, 4, "2002", 14, 'S')});
        // The open season: Berg at the club, Alt transferred from another club.
        schreibeKader("2005-06N.001", {kaderSatz('A', ' ', c, 2, "2004", 22, 'A'),
                                       kaderSatz('T', ' ', liga.vereine[1], 1, "2000", 1, 'T')});
        // Opening fills the global Kader from index 1 on: Berg is written first in the file above
        // and is therefore Kader[1] in the tests.
        ASSERT_TRUE(OeffneSaison("Testliga", "2005/06"));
        wache = std::make_unique<KontextWache>();
    }
    // The guard made after the opening goes first, while the season is still open. The environment
    // variable comes last, after the closing.
    void TearDown() override {
        wache.reset();
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }

    // Entries are joined without a header or separator, so a file of seven entries is 7 * 70 = 490
    // bytes. With an empty path the file goes to the open league; the calendar-year case passes
    // the path of the linked league instead.
    void schreibeKader(const char* name, const std::vector<QByteArray>& eintraege, const QString& pfad = {}) {
        QByteArray bytes;
        for (const QByteArray& e : eintraege) bytes += e;
        schreibeDateiBytes((pfad.isEmpty() ? liga.datenPfad : pfad) + QString::fromLatin1(name), bytes);
    }
    QString offeneKaderDatei() const { return liga.datenPfad + QStringLiteral("2005-06N.001"); }
    // Player numbers start at 1 and a record has 256 bytes, so number 5 is read from offset 4 *
    // 256 = 1024. The file is read afresh on each call, which lets a test compare the bytes before
    // and after a save.
    QByteArray spielerBytes(std::uint16_t nr) const {
        return leseDateiBytes(liga.datenPfad + QStringLiteral("Spieler.001")).mid((nr - 1) * 256, 256);
    }
    // Collects the entries of one player in the open season whatever their club or status, in file
    // order. The size of the result therefore shows both a missing entry and a doubled one.
    std::vector<QByteArray> kaderBytes(std::uint16_t spieler) const {
        std::vector<QByteArray> treffer;
        const QByteArray datei = leseDateiBytes(offeneKaderDatei());
        // The condition admits whole entries of 70 bytes only; a shorter rest at the end is left
        // out instead of being read past its end. The player number stands at offset 4 of the
        // entry.
        for (qsizetype o = 0; o + 70 <= datei.size(); o += 70) {
            if (u16an(datei, o + 4) == spieler) treffer.push_back(datei.mid(o, 70));
        }
        return treffer;
    }

    // The logic with the club and the league chosen and both lists read.
    std::unique_ptr<SpielerkaderLetzteSaisonLogik> gewaehlt(const char* ligaName = "Testliga") {
        // Club and league are set before the two lists are read, because both reads depend on
        // them. A new object on each call means that no list or season of an earlier search can
        // remain.
        auto l = std::make_unique<SpielerkaderLetzteSaisonLogik>();
        l->SetzeVerein(c, liga.vereinsNamen[0]);
        // EXPECT and not ASSERT: the ASSERT macros of GoogleTest return without a value and do not
        // compile in a function that returns one.
        EXPECT_TRUE(l->WaehleLiga(QString::fromLatin1(ligaName)));
        l->LadeAktuellenKader();
        l->SucheLetztenKader();
        return l;
    }
    // Takes Spielernummer, the number in the file of the source, and not Spieler.SpielerNummer,
    // which is 0 for an entry offered anew.
    static std::vector<std::uint16_t> nummern(const std::vector<TUebernahmeEintrag>& liste) {
        std::vector<std::uint16_t> n;
        for (const TUebernahmeEintrag& e : liste) n.push_back(e.Spielernummer);
        return n;
    }

    // Members are destroyed in reverse order, so the directory, declared first, outlives the
    // league data and the guard.
    QTemporaryDir tmp;
    TestLiga::Daten liga, zweit;
    std::uint16_t c = 0;
    std::unique_ptr<KontextWache> wache;

private:
    QByteArray vorher_;
};

TEST_F(SpielerkaderLetzteSaisonTest, TheLeaguesOfferedEndWithTheOpenLeague) {
    SpielerkaderLetzteSaisonLogik l;
    ASSERT_FALSE(l.Ligen().empty());
    EXPECT_EQ(l.Ligen().back().LigaName.sv(), "Testliga");
    for (const TLiga& liga : l.Ligen()) EXPECT_NE(liga.LigaName.sv(), "Zweitliga") << "a linked league is no source";
    // WaehleLiga() reports by its result that a league outside the offered list cannot be chosen,
    // even one that exists on disk and is linked to the open league.
    EXPECT_FALSE(l.WaehleLiga(QStringLiteral("Zweitliga")));
}

// Which season is found: the latest before the open one among the seasons beginning at most two
// years earlier, a calendar-year season of a related league included.
TEST_F(SpielerkaderLetzteSaisonTest, TheYearWindowAndTheSeasonOrder) {
    struct Fall {
        const char* beschreibung;
        std::vector<const char*> entfernt;
        bool kalenderjahr;
        const char* saison;
        std::vector<std::uint16_t> spieler;
    };
    // The open season begins in 2005, so the window reaches back to 2003. 2003/04 is still found,
    // while 2002/03 gives an empty result although Dorn stands in its file. In the last case
    // 2004/05 is present too, and the calendar year 2005 wins because it is the later of the two.
    const Fall faelle[] = {
        {"the latest earlier season", {}, false, "2004/05", {1, 2, 5, 6}},
        {"a season without the club's squad is passed", {"2004-05N.001"}, false, "2003/04", {3}},
        {"2002/03 lies outside the window", {"2004-05N.001", "2003-04N.001"}, false, "", {}},
        {"the calendar year 2005 of a related league sorts before 2005/06", {}, true, "2005", {4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        // The cases share one fixture, so the files are moved aside under another name and not
        // deleted; the end of the loop body moves them back for the next case.
        for (const char* name : f.entfernt) QFile::rename(liga.datenPfad + QString::fromLatin1(name),
                                                          liga.datenPfad + QString::fromLatin1(name) + QStringLiteral(".weg"));
        // The file bears the extension of the linked league and lies in its directory, but the
        // entry uses the club number of the open league. Player 4 is in no other offered squad, so
        // finding him proves that this file was read.
        if (f.kalenderjahr) schreibeKader("2005N.002", {kaderSatz('A', ' ', c, 4, "2002", 9, 'S')}, zweit.datenPfad);
        const auto l = gewaehlt();
        EXPECT_EQ(l->QuellSaison(), QString::fromLatin1(f.saison));
        EXPECT_EQ(nummern(l->Quellliste()), f.spieler);
        // Reading an earlier squad must not leave its entries in the global one. The first entries
        // of the source files are the players 1, 3 and 4, so a leftover would show here as a
        // number other than 2.
        EXPECT_EQ(Kader[1].SpielerNummer, 2) << "the open season's squad is as before";
        EXPECT_EQ(LigaControl.Saison.sv(), "2005/06");
        for (const char* name : f.entfernt) QFile::rename(liga.datenPfad + QString::fromLatin1(name) + QStringLiteral(".weg"),
                                                          liga.datenPfad + QString::fromLatin1(name));
        // Without the calendar-year file this does nothing. After that case it keeps the season
        // from being found again, should another case be added below.
        QFile::remove(zweit.datenPfad + QStringLiteral("2005N.002"));
    }
}

TEST_F(SpielerkaderLetzteSaisonTest, ADamagedSquadFileOrClubFileGivesNoEntries) {
    // A squad file cut inside an entry, its numbers beyond every file: passed over.
    schreibeDateiBytes(liga.datenPfad + QStringLiteral("2004-05N.001"), QByteArray(70 * 3 + 17, '\xff'));
    auto l = gewaehlt();
    EXPECT_EQ(l->QuellSaison(), QStringLiteral("2003/04"));
    EXPECT_EQ(nummern(l->Quellliste()), std::vector<std::uint16_t>{3});
    // A club file that cannot be read: the club is not found and nothing is offered.
    schreibeDateiBytes(liga.datenPfad + QStringLiteral("Mannschaft.001"), QByteArray(7, 'x'));
    // A second logic object is needed, as the first one already holds the result of its own
    // search. The squad file is still damaged, but 2003/04 was found above, so the empty result
    // comes from the club file.
    l = gewaehlt();
    EXPECT_TRUE(l->Quellliste().empty());
    EXPECT_TRUE(l->QuellSaison().isEmpty());
}

TEST_F(SpielerkaderLetzteSaisonTest, ActiveAndLoanedPlayersAreOfferedWithTheirEntries) {
    const auto l = gewaehlt();
    ASSERT_EQ(l->Quellliste().size(), 4U);
    const TUebernahmeEintrag& alt = l->Quellliste()[0];
    EXPECT_TRUE(alt.Neu);
    // The entry is marked new and its player record has number 0, although the source is the open
    // league itself and Alt is number 1 there. His number in the source is kept apart, in
    // Spielernummer.
    EXPECT_EQ(alt.Spieler.SpielerNummer, 0);
    EXPECT_EQ(alt.Rueckennummer, 1);
    EXPECT_EQ(alt.ImVereinAb, QStringLiteral("2000"));
    EXPECT_EQ(alt.KaderKennung, 'M');
    EXPECT_EQ(l->Quellliste()[1].KaderKennung, ' ') << "an \"R\" is not carried over";
    EXPECT_EQ(l->QuellTitel(), QStringLiteral("Spielerkader ") + liga.vereinsNamen[0] + QStringLiteral(" aus der Saison 2004/05"));
    // The open file has two entries, but Alt's belongs to another club. The squad list therefore
    // starts with Berg alone, with shirt 22 of the open season and not 2 of the earlier one.
    ASSERT_EQ(l->Kaderliste().size(), 1U);
    EXPECT_EQ(l->Kaderliste()[0].Spieler.SpielerNummer, 2);
    EXPECT_EQ(l->Kaderliste()[0].Rueckennummer, 22);
    EXPECT_FALSE(l->Kaderliste()[0].Neu);
}

TEST_F(SpielerkaderLetzteSaisonTest, ListLinesAndSortOrders) {
    EXPECT_EQ(SpielerkaderLetzteSaisonLogik::ListenZeile(spielerAus(1, {.nachname = "Alt", .vorname = "Anton",
                                                                          .geburt = "01011980", .position = 'T'})),
              QStringLiteral("Alt, Anton, 01.01.1980 (Tor)"));
    // Missing parts vanish together with their commas, but the brackets for the position stay even
    // when it is blank.
    EXPECT_EQ(SpielerkaderLetzteSaisonLogik::ListenZeile(spielerAus(1, {.nachname = "Fink", .position = ' '})),
              QStringLiteral("Fink ()"));
    const auto l = gewaehlt();
    l->Sortiere(false);
    // The position comes from the player record, not from the squad entry: Alt's entry of 2004/05
    // carries 'T', yet he is sorted and shown by the 'S' of his record.
    EXPECT_EQ(nummern(l->Quellliste()), (std::vector<std::uint16_t>{2, 5, 1, 6}))
        << "A, M, S, blank: Berg, Eck, Alt, Fink";
    EXPECT_EQ(l->QuellZeilen()[2], QStringLiteral("Alt, Anton, 01.01.1980 (Sturm)"));
    l->Sortiere(true);
    EXPECT_EQ(nummern(l->Quellliste()), (std::vector<std::uint16_t>{1, 2, 5, 6}));
}

TEST_F(SpielerkaderLetzteSaisonTest, AddingRefusesAPlayerOfTheListAndRemovingSkipsRemovedLines) {
    const auto l = gewaehlt();
    // Sorted by name the source lines are 0 Alt, 1 Berg, 2 Eck and 3 Fink. The indexes passed to
    // FuegeHinzu() below refer to this order.
    l->Sortiere(true);
    // An empty optional means that the player was added; a text is the refusal to be shown. A
    // refusal must not set the changed state, as checked below.
    const std::optional<QString> verbot = l->FuegeHinzu(1);
    ASSERT_TRUE(verbot.has_value()) << "Berg is in the squad list";
    EXPECT_EQ(*verbot, QStringLiteral("Der Spieler Berg, Bernd, 02.02.1981 \rist bereits im Kader von ") +
                           liga.vereinsNamen[0] + QStringLiteral(".\r\rDer Spieler kann nicht mehr ausgewählt werden."));
    EXPECT_FALSE(l->Geaendert());
    EXPECT_FALSE(l->FuegeHinzu(0).has_value());
    EXPECT_FALSE(l->FuegeHinzu(2).has_value());
    EXPECT_TRUE(l->Geaendert());
    EXPECT_EQ(l->KaderZeilen().size(), 3U);
    // The squad list is now Alt, Berg, Eck, and index 1 removes Berg. The next call uses index 1
    // again and must hit Eck, who has moved up; counting the removed Berg would leave Eck in the
    // list.
    EXPECT_FALSE(l->Entferne(1).has_value());
    EXPECT_EQ(l->KaderZeilen(), (std::vector<QString>{QStringLiteral("Alt, Anton, 01.01.1980 (Sturm)"),
                                                      QStringLiteral("Eck, Emil, 05.05.1984 (Mittelfeld)")}));
    EXPECT_FALSE(l->Entferne(1).has_value());
    EXPECT_EQ(l->KaderZeilen(), std::vector<QString>{QStringLiteral("Alt, Anton, 01.01.1980 (Sturm)")})
        << "line 2 stood for the entry shown on it";
    EXPECT_FALSE(l->FuegeHinzu(1).has_value()) << "once removed, Berg can be dragged in again";
    l->Sortiere(false);
    EXPECT_EQ(l->KaderZeilen().size(), 2U) << "removed entries stay out in both orders";
}

TEST_F(SpielerkaderLetzteSaisonTest, APlayerWithLeagueGamesIsNotRemoved) {
    TKaderEintrag& berg = Kader[1];
    ASSERT_EQ(berg.SpielerNummer, 2);
    // Kader[1] is the live entry of the open season, so the counter set here stands for games
    // already entered for Berg. No league is chosen in this test: removing needs just the club and
    // its current squad.
    berg.LigaZaehler.Spiele = 3;
    auto l = std::make_unique<SpielerkaderLetzteSaisonLogik>();
    l->SetzeVerein(c, liga.vereinsNamen[0]);
    l->LadeAktuellenKader();
    const std::optional<QString> verbot = l->Entferne(0);
    ASSERT_TRUE(verbot.has_value());
    EXPECT_TRUE(verbot->startsWith(QStringLiteral("Der Spieler ist in Detailangaben von Spielpaarungen")));
    berg.LigaZaehler.Spiele = 0;
    // The list is not read again after the counters change, so the expected wording about
    // relegation games depends on their values at the time of the call.
    berg.RelegationsZaehler.Spiele = 1;
    ASSERT_TRUE(l->Entferne(0).has_value());
    // Calling Entferne(0) once more is possible because a refusal leaves the line where it is; the
    // count of 1 below confirms it.
    EXPECT_TRUE(l->Entferne(0)->contains(QStringLiteral("Relegationsspielen")));
    EXPECT_EQ(l->KaderZeilen().size(), 1U);
    EXPECT_FALSE(l->Geaendert());
}

// From the open league: existing entries stay, a player with any entry of the open season gets
// none, the new ones get the earlier entry's shirt number, in-club-since and flag, and the
// players' last season only moves forward.
TEST_F(SpielerkaderLetzteSaisonTest, TheSaveFromTheOpenLeague) {
    const auto l = gewaehlt();
    l->Sortiere(true);
    // Adds Alt, Eck and Fink. Berg at index 1 is left out, as he is in the squad already. Alt can
    // be added because the list holds players of this club alone, and his entry at the other club
    // counts at the save.
    for (int i : {0, 2, 3}) ASSERT_FALSE(l->FuegeHinzu(i).has_value());
    const QByteArray altVorher = spielerBytes(1);
    const QByteArray eckVorher = spielerBytes(5);
    const MeldungsRecorder recorder;
    // Players of the open league are already in its player file, so no duplicate question may
    // arise. The value is returned because the callback must give one, after the call has been
    // recorded as a failure.
    const UebernahmeErgebnis ergebnis = l->Speichere([](const UebernahmeDuplikat&) -> std::uint8_t {
        ADD_FAILURE() << "no dialog from the open league";
        return 4;
    });
    EXPECT_TRUE(ergebnis.gespeichert);
    EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielerkader für die Saison 2005/06 wurde gespeichert."));
    EXPECT_FALSE(l->Geaendert());
    ASSERT_EQ(kaderBytes(1).size(), 1U) << "Alt keeps his one entry (transferred from another club)";
    EXPECT_EQ(kaderBytes(1)[0][0], 'T');
    EXPECT_EQ(spielerBytes(1), altVorher) << "and his record is not written";
    ASSERT_EQ(kaderBytes(2).size(), 1U);
    // The shirt number is at offset 14. Berg wore 2 in the season before, so 22 shows that his
    // earlier entry has not replaced the open one.
    EXPECT_EQ(u8an(kaderBytes(2)[0], 14), 22) << "the existing entry stays as it was";
    ASSERT_EQ(kaderBytes(5).size(), 1U);
    // Offsets of the 70-byte entry: status 0, flag 1, club 2, player 4, in-club-since 6, shirt 14
    // and position 15. "2003" and 5 are the values of Eck's entry of 2004/05.
    const QByteArray eck = kaderBytes(5)[0];
    EXPECT_EQ(eck[0], 'A');
    EXPECT_EQ(eck[1], ' ');
    EXPECT_EQ(u16an(eck, 2), c);
    EXPECT_EQ(pstrAn(eck, 6), QByteArray("2003"));
    EXPECT_EQ(u8an(eck, 14), 5);
    EXPECT_EQ(eck[15], 'M');
    EXPECT_EQ(spielerBytes(5), eckVorher) << "a later last season stays";
    ASSERT_EQ(kaderBytes(6).size(), 1U);
    EXPECT_EQ(u8an(kaderBytes(6)[0], 14), 6);
    // Fink's last season, at offset 158 of his record, was 2003/04 and moves on to the open
    // season. Eck's 2006/07 lies after it and is kept, so the save must compare and not simply
    // overwrite.
    EXPECT_EQ(pstrAn(spielerBytes(6), 158), QByteArray("2005/06"));
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga");
}

}  // namespace

namespace {

// A club that plays under a new name and number from the open season on finds its squad of the
// season before under its former number, as the club file's name-change links give it.
TEST(SpielerkaderLetzteSaisonUmbenannt, TheSquadOfTheSeasonBeforeTheNameChangeIsFound) {
    QTemporaryDir tmp;
    const QByteArray vorher = qgetenv("FEDRANO_HOME");
    const TestLiga::Daten liga = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 4, .spielerProVerein = 16, .details = false, .namensaenderung = 2});
    qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
    const TestLiga::Namensaenderung& n = liga.namensaenderung;
    // Number 0 would mean that the generated league has no name change, and the checks below would
    // prove nothing.
    ASSERT_NE(n.alt, 0);
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    {
        // The inner block ends the life of the logic and the guard before SchliesseSaison() closes
        // the season they work on.
        const KontextWache wache;
        SpielerkaderLetzteSaisonLogik l;
        // The logic gets the new number and name alone; it has to find the former number itself.
        l.SetzeVerein(n.neu, n.neuerName);
        ASSERT_TRUE(l.WaehleLiga(QString::fromStdString(liga.ligaName)));
        l.LadeAktuellenKader();
        l.SucheLetztenKader();
        EXPECT_EQ(l.QuellSaison(), QString::fromStdString(liga.saisons.front()));
        std::vector<std::uint16_t> spieler;
        for (const TUebernahmeEintrag& e : l.Quellliste()) spieler.push_back(e.Spielernummer);
        // The expected players are looked up under the former number, so a search under the new
        // number could not pass by chance with another club's squad.
        EXPECT_EQ(spieler, liga.spielerDesVereins.at(n.alt));
        ASSERT_FALSE(l.Quellliste().empty());
        EXPECT_EQ(l.Quellliste()[0].Rueckennummer, 1) << "the entry of the former number gives the shirt";
    }
    SchliesseSaison();
    qputenv("FEDRANO_HOME", vorher);
}

}  // namespace
