/*
 * Checks the card totals that players bring into a match: starting values from the squad records,
 * plus the cards of the club's stored matches dated before a given day. SetUp fills the global
 * season tables and saves four matches through the index and detail routines. The tests call
 * SpielerSaisonBilanz for one club or SpielerSaisonBilanzen for several, then compare the lists
 * passed in and the bytes on disk, where the running card numbers may have been rewritten. Events,
 * match index and matchdays are shared globals, so one match must be filled and saved before the
 * next is begun.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "SaisonTestVerzeichnis.h"
#include "SpielDetailBau.h"
#include "core/Dateipuffer.h"
#include "core/LigaRoutinen.h"
#include "core/OffeneSaisonDatei.h"
#include "core/SaisonSpielIndex.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielerSaisonBilanz.h"
#include "support/TestDateien.h"

namespace {

using bau::Karte;

class SpielerSaisonBilanzTest : public SaisonTestVerzeichnis {
protected:
    void SetUp() override {
        SaisonTestVerzeichnis::SetUp();
        SaisonDaten.AnzahlSpieltage = 4;
        SaisonDaten.SpieleProSpieltag = 2;
        ClearSpieltage();
        ClearKader();
        // Club 7 plays match 1 on 7 August, match 3 on its matchday's date (14 August), match 5
        // brought forward to 2 August and match 7 on 28 August.
        spieltag(1, "07082003", {{1, 7, 9, "07082003"}, {2, 3, 4, "07082003"}});
        spieltag(2, "14082003", {{3, 9, 7, ""}, {4, 3, 4, ""}});
        spieltag(3, "21082003", {{5, 7, 3, "02082003"}, {6, 9, 4, "21082003"}});
        spieltag(4, "28082003", {{7, 4, 7, "28082003"}, {8, 9, 3, "28082003"}});

        // The arguments of ereignis are record, place, event letter, club, player, kind of card or
        // goal and, optionally, the running number. Kind 3 is a yellow card and kind 1 a red; 2
        // and 4 are, between them, the dismissal after a second yellow and the time penalty. The
        // stored running numbers are 0, or 9 for club 9, so that a rewritten number can be told
        // from an untouched one.
        speichereSpiel(1, [] {
            bau::ereignis(1, 1, 'V', 7, 1, 3);
            bau::ereignis(1, 2, 'V', 7, 2, 1);
            bau::ereignis(1, 3, 'V', 9, 1, 3, 9);  // the other club's player 1
        });
        // The card lies in the second event record, behind a goal in the first, so counting must
        // go on past the first record and skip events that are no cards.
        speichereSpiel(3, [] {
            bau::ereignis(1, 1, 'T', 7, 1, 1, 0);
            bau::ereignis(2, 1, 'V', 7, 1, 3);
        });
        speichereSpiel(5, [] {
            bau::ereignis(1, 1, 'V', 7, 1, 2);
            bau::ereignis(1, 2, 'V', 7, 1, 4);
            bau::ereignis(1, 3, 'V', 7, 3, 3);  // not among the listed players
        });
        speichereSpiel(7, [] { bau::ereignis(1, 1, 'V', 7, 1, 3); });

        // Player 1's cards at clubs he has left count from the start; active entries do not.
        Kader[1] = satzAus<TKaderEintrag>(bau::kaderSatz('A', 7, 1, {0, 0, 0, 0, 0, 0, 0, 5, 0, 0}));
        // From this record the 2 yellows and the 1 red of the first group count, while the 6 in
        // the second group must not. With the single yellow of the G entry below, player 1 starts
        // at 3 yellows and 1 red.
        Kader[2] = satzAus<TKaderEintrag>(
            bau::kaderSatz('T', 4, 1, {0, 0, 0, 0, 0, 0, 0, 2, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 6, 0, 0}));
        Kader[3] = satzAus<TKaderEintrag>(bau::kaderSatz('A', 3, 1, {0, 0, 0, 0, 0, 0, 0, 7, 0, 0}));
        Kader[4] = satzAus<TKaderEintrag>(bau::kaderSatz('G', 5, 1, {0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    }

    struct Spiel {
        std::uint16_t nummer, heim, gast;
        const char* datum;
    };
    static void spieltag(int tag, const char* datum, const std::vector<Spiel>& spiele) {
        Spieltage[tag].Spieltagnummer = static_cast<std::uint8_t>(tag);
        Spieltage[tag].Datum.set(datum);
        for (std::size_t k = 0; k < spiele.size(); ++k) {
            TSpielpaarung& p = Spieltage[tag].Paarungen[static_cast<long long>(k + 1)];
            p.Spielnummer = spiele[k].nummer;
            p.HeimVerein = spiele[k].heim;
            p.GastVerein = spiele[k].gast;
            p.Datum.set(spiele[k].datum);
        }
    }

    // Saves one match the way the program does, through the global event records and the global
    // index. The events come as a callable because they must be entered after the clearing and
    // before the counting.
    template <typename F>
    static void speichereSpiel(std::uint16_t nummer, F details) {
        // Without this the previous match would leak into the next: match 1 fills places 1 to 3 of
        // the first record, match 3 only place 1, so two cards of match 1 would be saved again
        // with match 3.
        bau::leereDetails();
        details();
        SpielIndex.IndexStatus = 'A';
        SpielIndex.Spielnummer = nummer;
        DetailAnzahlen anzahlen{};
        ZaehleSpielDetails(anzahlen);
        DetailSatznummern satznummern{};
        SpeichereSpielDetails(anzahlen, satznummern);
        int position = 0;
        // The index record comes last because it carries the number of the match's first detail
        // record, which is settled by saving the details.
        SchreibeSpielIndex(position);
    }

    // Reads the cards back from the files, not from the globals, so it shows what was really
    // written. A Karte holds club, player, kind and running number; goals are left out, and the
    // cards of both clubs are returned.
    std::vector<Karte> karten(std::uint16_t spiel) const {
        return bau::gespeicherteKarten(leseDateiBytes(daten(QStringLiteral("2003-04I.017"))),
                                       leseDateiBytes(daten(QStringLiteral("2003-04D.017"))), spiel);
    }

    // Flattens a balance so that a failed comparison prints its numbers. The order is player,
    // yellow, red, second yellow, time penalty.
    static std::vector<std::uint16_t> zahlen(const TSpielerKartenbilanz& b) {
        return {b.SpielerNummer, b.GelbeKarten, b.RoteKarten, b.GelbRoteKarten, b.Zeitstrafen};
    }
};

TEST_F(SpielerSaisonBilanzTest, CountsCardsOfEarlierMatchesInDateOrderAndRenumbersThem) {
    std::vector<TSpielerKartenbilanz> spieler{{1, 99, 99, 99, 99}, {2, 0, 0, 0, 0}};
    // Matches 5, 1 and 3 lie before 28 August. Player 1 starts with 3 yellows and 1 red, gets one
    // dismissal and one time penalty in match 5 and a yellow each in matches 1 and 3, which makes
    // 5, 1, 1, 1. The 99s passed in are replaced, not added to.
    SpielerSaisonBilanz(spieler, true, QStringLiteral("20030828"), 7, 7);

    EXPECT_EQ(zahlen(spieler[0]), (std::vector<std::uint16_t>{1, 5, 1, 1, 1}));
    EXPECT_EQ(zahlen(spieler[1]), (std::vector<std::uint16_t>{2, 0, 1, 0, 0}));
    EXPECT_EQ(karten(5), (std::vector<Karte>{{7, 1, 2, 1}, {7, 1, 4, 1}, {7, 3, 3, 0}}));
    // The yellow of match 1 is number 4 because it follows the 3 starting ones; the one in match 3
    // becomes 5. Club 9's player has the same number but keeps his 9, since only club 7 is being
    // counted.
    EXPECT_EQ(karten(1), (std::vector<Karte>{{7, 1, 3, 4}, {7, 2, 1, 1}, {9, 1, 3, 9}}));
    EXPECT_EQ(karten(3), (std::vector<Karte>{{7, 1, 3, 5}}));
    EXPECT_EQ(karten(7), (std::vector<Karte>{{7, 1, 3, 0}})) << "the match on the date itself keeps its counts";

    // The given match is loaded again.
    EXPECT_EQ(SpielIndex.Spielnummer, 7);
    EXPECT_EQ(Ereignisse[1].Ereignis.Eintrag[1].SpielerNummer, 1);
}

TEST_F(SpielerSaisonBilanzTest, WithoutWriteFlagOnlyCounts) {
    const QByteArray details = leseDateiBytes(daten(QStringLiteral("2003-04D.017")));
    const QByteArray index = leseDateiBytes(daten(QStringLiteral("2003-04I.017")));
    std::vector<TSpielerKartenbilanz> spieler{{1, 0, 0, 0, 0}};
    // The cut-off of 10 August lets in match 5 (2 August) and match 1 (7 August) but not match 3
    // (14 August), so the yellows are 3 + 1 = 4.
    SpielerSaisonBilanz(spieler, false, QStringLiteral("20030810"), 3, 7);

    EXPECT_EQ(zahlen(spieler[0]), (std::vector<std::uint16_t>{1, 4, 1, 1, 1}));
    EXPECT_EQ(leseDateiBytes(daten(QStringLiteral("2003-04D.017"))), details);
    EXPECT_EQ(leseDateiBytes(daten(QStringLiteral("2003-04I.017"))), index);
}

TEST_F(SpielerSaisonBilanzTest, EveryPlaceOfAListCountsAsItsPlayerAloneAndAnEmptyPlaceStaysEmpty) {
    const QString datum = QStringLiteral("20030828");
    const auto allein = [&datum](std::uint16_t nummer) {
        std::vector<TSpielerKartenbilanz> spieler{{nummer, 0, 0, 0, 0}};
        SpielerSaisonBilanz(spieler, false, datum, 0, 7);
        return zahlen(spieler[0]);
    };
    const std::vector<std::uint16_t> eins = allein(1);
    const std::vector<std::uint16_t> zwei = allein(2);
    // These fixed values anchor the comparisons below; without them a routine that returned
    // nothing but zeros would agree with itself.
    ASSERT_EQ(eins, (std::vector<std::uint16_t>{1, 5, 1, 1, 1}));
    ASSERT_EQ(zwei, (std::vector<std::uint16_t>{2, 0, 1, 0, 0}));

    // Out of number order, a player twice and an empty place, each with counts left over.
    std::vector<TSpielerKartenbilanz> liste{{2, 9, 9, 9, 9}, {1, 0, 0, 0, 0}, {0, 7, 7, 7, 7}, {1, 3, 3, 3, 3}};
    SpielerSaisonBilanz(liste, false, datum, 0, 7);
    EXPECT_EQ(zahlen(liste[0]), zwei);
    EXPECT_EQ(zahlen(liste[1]), eins);
    EXPECT_EQ(zahlen(liste[2]), (std::vector<std::uint16_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(zahlen(liste[3]), eins);
}

TEST_F(SpielerSaisonBilanzTest, AMatchWithoutDetailsIsStartedAfresh) {
    std::vector<TSpielerKartenbilanz> spieler{{1, 0, 0, 0, 0}};
    // The date lies before the earliest match, so just the starting values remain: 3 yellows and 1
    // red. No details were saved for match 8, so the globals must end up as a new, empty match
    // with that number, not as the last match loaded.
    SpielerSaisonBilanz(spieler, false, QStringLiteral("20030801"), 8, 9);
    EXPECT_EQ(zahlen(spieler[0]), (std::vector<std::uint16_t>{1, 3, 1, 0, 0}));
    EXPECT_EQ(SpielIndex.IndexStatus, 'A');
    EXPECT_EQ(SpielIndex.Spielnummer, 8);
    EXPECT_EQ(SpielIndex.ErsterDetailsatz, 0);
    EXPECT_EQ(Ereignisse[1].Detailart, ' ');
}

// Several clubs at once give the counts and files of taking the clubs one after the other in the
// order listed: a match of two listed clubs is renumbered for both, a club listed twice ends
// with the running counts of its second list, club 0 and a club without matches count only
// their starting values.
TEST_F(SpielerSaisonBilanzTest, SeveralClubsAtOnceGiveWhatTheClubsOneAfterTheOtherGive) {
    const QString detailDatei = daten(QStringLiteral("2003-04D.017"));
    const QString indexDatei = daten(QStringLiteral("2003-04I.017"));
    const QByteArray details = leseDateiBytes(detailDatei);
    const QByteArray index = leseDateiBytes(indexDatei);
    // Clubs 7 and 9 share matches 1 and 3, and both have a card in match 1. With the first date,
    // club 9's yellow there changes from 9 to 4, because player 1 starts with 3 whichever club is
    // asked for.
    const std::vector<std::uint16_t> vereine{7, 9, 0, 3, 11, 7, 4};
    using Listen = std::vector<std::vector<TSpielerKartenbilanz>>;
    const Listen anfang{{{1, 0, 0, 0, 0}, {2, 0, 0, 0, 0}}, {{1, 0, 0, 0, 0}}, {{1, 0, 0, 0, 0}},
                        {{3, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, {{1, 0, 0, 0, 0}}, {{1, 0, 0, 0, 0}},
                        {{7, 0, 0, 0, 0}}};
    struct Fall {
        const char* datum;
        bool schreibt;
    };
    // The first date leaves out match 7, the second takes in the whole season, and the third lies
    // before all matches, so that the files must stay byte for byte the same even with the write
    // flag set.
    for (const Fall& fall : std::array<Fall, 3>{{{"20030828", true}, {"99999999", true}, {"20030801", false}}}) {
        SCOPED_TRACE(fall.datum);
        const QString datum = QString::fromLatin1(fall.datum);
        // Both files are put back before a run, since the run before has renumbered the cards in
        // them and the next one has to start from the same bytes.
        schreibeDateiBytes(detailDatei, details);
        schreibeDateiBytes(indexDatei, index);
        Listen einzeln = anfang;
        for (std::size_t k = 0; k < vereine.size(); ++k) SpielerSaisonBilanz(einzeln[k], true, datum, 0, vereine[k]);
        const QByteArray einzelnDetails = leseDateiBytes(detailDatei);
        const QByteArray einzelnIndex = leseDateiBytes(indexDatei);
        EXPECT_EQ(einzelnDetails != details, fall.schreibt);

        schreibeDateiBytes(detailDatei, details);
        schreibeDateiBytes(indexDatei, index);
        Listen zusammen = anfang;
        std::vector<TVereinsKartenbilanz> bilanzen;
        // The results are read back from zusammen, so an entry has to refer to its list there; the
        // lists must neither move nor be destroyed before the call has returned.
        for (std::size_t k = 0; k < vereine.size(); ++k) bilanzen.push_back({vereine[k], zusammen[k]});
        SpielerSaisonBilanzen(bilanzen, true, datum);

        for (std::size_t k = 0; k < vereine.size(); ++k) {
            ASSERT_EQ(zusammen[k].size(), einzeln[k].size());
            for (std::size_t s = 0; s < einzeln[k].size(); ++s)
                EXPECT_EQ(zahlen(zusammen[k][s]), zahlen(einzeln[k][s])) << vereine[k] << " " << s;
        }
        EXPECT_EQ(leseDateiBytes(detailDatei), einzelnDetails);
        EXPECT_EQ(leseDateiBytes(indexDatei), einzelnIndex);

        // The same through the season's matches opened once, with the season's detail files
        // held in memory (later matches then see the chains written before them) and without;
        // and with the cautions taken as a run through the season loads its matches (each match
        // once, the first taken twice), renumbered on them and loaded only to be written: what
        // is taken stays equal to the file.
        for (const bool gehalten : {true, false}) {
            for (const bool genommen : {false, true}) {
                SCOPED_TRACE(gehalten ? "held" : "not held");
                SCOPED_TRACE(genommen ? "cautions taken" : "cautions loaded");
                schreibeDateiBytes(detailDatei, details);
                schreibeDateiBytes(indexDatei, index);
                Listen offen = anfang;
                std::vector<TVereinsKartenbilanz> bilanzenOffen;
                for (std::size_t k = 0; k < vereine.size(); ++k) bilanzenOffen.push_back({vereine[k], offen[k]});
                std::vector<Karte> genommeneKarten;
                std::vector<Karte> kartenDerDatei;
                {
                    // The block limits the life of the file buffer, the opened matches and the
                    // remembered cards, so that they are gone before the final comparison of the
                    // files.
                    Dateipuffer puffer;
                    if (gehalten) {
                        for (const char art : {'I', 'D'}) HalteOffeneSaisonDatei(puffer, art);
                    }
                    SaisonSpiele spiele;
                    GemerkteVerwarnungen gemerkt;
                    // Clear, find, load, remember: the order matters, because merke is given just
                    // the number and takes the events from the globals that ladeDetails has
                    // filled. A match that is not found is left before anything is remembered.
                    const auto nimm = [&spiele, &gemerkt](std::uint16_t nummer) {
                        int position = 0;
                        ClearSpielDetails();
                        if (!spiele.suche(nummer, position)) return;
                        DetailAnzahlen anzahlen{};
                        DetailSatznummern nummern{};
                        spiele.ladeDetails(anzahlen, nummern);
                        gemerkt.merke(nummer);
                    };
                    if (genommen) {
                        for (std::uint16_t nummer = 1; nummer <= 8; ++nummer) nimm(nummer);
                        nimm(1);
                    }
                    SpielerSaisonBilanzen(bilanzenOffen, true, datum, &spiele, genommen ? &gemerkt : nullptr);
                    // Changes to held files have to reach the disk before karten reads them there.
                    puffer.speichern();
                    for (const std::uint16_t nummer : {1, 3, 5, 7}) {
                        EXPECT_EQ(gemerkt.hat(nummer), genommen) << nummer;
                        for (const TSpielEreignis& e : gemerkt.von(nummer))
                            genommeneKarten.emplace_back(e.VereinsNummer, e.SpielerNummer, e.Art, e.LaufendeZahl);
                        // In the runs without remembered cards both lists stay empty, so the
                        // comparison after the loop holds trivially. In the others, taking match 1
                        // twice would show up here as doubled cards.
                        if (!genommen) continue;
                        for (const Karte& k : karten(nummer)) kartenDerDatei.push_back(k);
                    }
                }
                EXPECT_EQ(genommeneKarten, kartenDerDatei);
                for (std::size_t k = 0; k < vereine.size(); ++k) {
                    ASSERT_EQ(offen[k].size(), einzeln[k].size());
                    for (std::size_t s = 0; s < einzeln[k].size(); ++s)
                        EXPECT_EQ(zahlen(offen[k][s]), zahlen(einzeln[k][s])) << vereine[k] << " " << s;
                }
                EXPECT_EQ(leseDateiBytes(detailDatei), einzelnDetails);
                EXPECT_EQ(leseDateiBytes(indexDatei), einzelnIndex);
            }
        }
    }
}

}  // namespace
