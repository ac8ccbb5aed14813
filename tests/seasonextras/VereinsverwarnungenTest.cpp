// The club cautions without a window: records built from the editor's fields, the one-record-
// per-match test (also when changing), the cells of both lists, and every add, change and
// delete leaving the matchday statistics and the referees' card counters equal to a recount of
// the stored records on a generated season with match details.

#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "core/SchiedsrichterDatei.h"
#include "core/SpielDetailDatei.h"
#include "core/StatistikDateien.h"
#include "core/TLigaControl.h"
#include "core/TSchiedsrichter.h"
#include "core/TSpielDetails.h"
#include "core/VereinsLookups.h"
#include "seasonextras/SaisonTestliga.h"
#include "seasonextras/Vereinsverwarnungen.h"

namespace {

// Builds an expected record by hand. The six counts run card kind by card kind, home before away:
// yellow, second yellow, red. So {0, 1, 0, 0, 0, 0} is one yellow for the away club. The club
// numbers only matter where a test compares or stores them.
TVereinsVerwarnung satz(std::uint8_t spieltag, std::uint16_t spiel, std::array<std::uint8_t, 6> karten,
                        std::uint16_t heim = 1, std::uint16_t gast = 2) {
    TVereinsVerwarnung v{};
    v.Spieltag = spieltag;
    v.SpielNummer = spiel;
    v.HeimVerein = heim;
    v.GastVerein = gast;
    v.GelbHeim = karten[0];
    v.GelbGast = karten[1];
    v.GelbRotHeim = karten[2];
    v.GelbRotGast = karten[3];
    v.RotHeim = karten[4];
    v.RotGast = karten[5];
    return v;
}

TEST(VereinsverwarnungenLogik, RecordIsBuiltFromTheFieldsAndRefusedWhenAllAreBlank) {
    const TPaarungsEintrag paarung{QStringLiteral("A - B"), 17, 4, 9};
    EXPECT_FALSE(BaueVereinsVerwarnung(3, paarung, {"", " ", "", "  ", "", ""}).has_value());
    // The editor's fields run club by club, unlike the array in satz: three for the home club,
    // then three for the away club. "1" in the third field therefore becomes RotHeim, "10" in the
    // fifth GelbRotGast and " 3" in the sixth RotGast, its leading blank being ignored. Blank
    // fields count as zero once another one holds a number.
    const std::optional<TVereinsVerwarnung> v = BaueVereinsVerwarnung(3, paarung, {"2", "", "1", "", "10", " 3"});
    ASSERT_TRUE(v.has_value());
    const TVereinsVerwarnung erwartet = satz(3, 17, {2, 0, 0, 10, 1, 3}, 4, 9);
    EXPECT_EQ(std::memcmp(&*v, &erwartet, sizeof erwartet), 0);
}

TEST(VereinsverwarnungenLogik, CellsFollowThePaddingRules) {
    struct Fall {
        std::uint8_t wert;
        const char* gelb;
        const char* rot;
    };
    // One digit is padded to four characters, two digits only to three, and zero gives a single
    // blank. The red cell also turns blank from ten upwards, so 10 reads " 10" as yellow but " "
    // as red.
    for (const Fall& f : {Fall{0, " ", " "}, Fall{1, "   1", "   1"}, Fall{9, "   9", "   9"}, Fall{10, " 10", " "},
                          Fall{99, " 99", " "}}) {
        EXPECT_EQ(GelbZelle(f.wert), QString::fromLatin1(f.gelb)) << int(f.wert);
        EXPECT_EQ(RotZelle(f.wert), QString::fromLatin1(f.rot)) << int(f.wert);
    }
    // The second argument is the matchday of the row above. When both are equal the cell stays
    // blank, which makes a matchday show only on its first row; 0 stands for no row above.
    EXPECT_EQ(VerwarnungSpieltagZelle(5, 0), QStringLiteral("   5."));
    EXPECT_EQ(VerwarnungSpieltagZelle(5, 5), QStringLiteral(" "));
    EXPECT_EQ(VerwarnungSpieltagZelle(12, 5), QStringLiteral(" 12."));
}

class VereinsverwarnungenTest : public SaisonTestliga {
protected:
    // Six clubs give ten matchdays of three matches. Only the first eight are played, so matchdays
    // 9 and 10 supply matches without details and without a referee.
    TestLiga::Optionen optionen() const override {
        return {.saisons = 1, .vereine = 6, .seed = 4, .gespielteSpieltage = 8, .details = true};
    }

    // Takes the baseline before a test books anything: the referee of each match and the players'
    // cards of each matchday. The cautions under test are added on top of these card totals.
    void SetUp() override {
        SaisonTestliga::SetUp();
        for (int spieltag = 1; spieltag <= 10; ++spieltag) {
            for (int k = 1; k <= 3; ++k) {
                const TSpielpaarung& s = Spieltage[spieltag].Paarungen[k];
                ClearSpielDetails();
                int position = 0;
                // Stays 0 when the match has no index entry, and 0 is the mark for "no referee"
                // that the recount relies on.
                std::uint16_t schiri = 0;
                if (SucheSpielIndex(s.Spielnummer, position)) {
                    DetailAnzahlen anzahlen{};
                    DetailSatznummern nummern{};
                    LadeSpielDetails(anzahlen, nummern);
                    schiri = SpielSchiedsrichter.Schiedsrichter.Schiedsrichter;
                    for (const TDetailDatensatz& satz : Ereignisse) {
                        if (satz.Detailart != 'V') continue;
                        for (const TSpielEreignis& e : satz.Ereignis.Eintrag) {
                            // Entries with player number 0 are unused places in the record and
                            // must not be counted as cards.
                            if (e.SpielerNummer == 0) continue;
                            Karten& k = kartenDerSpiele[spieltag];
                            // Each comparison adds 1 or 0, so an entry raises exactly the counter
                            // of its kind: 1 is red, 2 second yellow, 3 yellow. This k is the
                            // matchday's counter and hides the loop variable of the same name.
                            k.rot += e.Art == 1;
                            k.gelbRot += e.Art == 2;
                            k.gelb += e.Art == 3;
                        }
                    }
                }
                schiriDesSpiels[s.Spielnummer] = schiri;
            }
        }
        // The details live in globals shared with the code under test, so the last match read here
        // must not remain loaded when a test starts.
        ClearSpielDetails();
    }

    TVereinsVerwarnung paarung(std::uint8_t spieltag, int slot, std::array<std::uint8_t, 6> karten) const {
        const TSpielpaarung& s = Spieltage[spieltag].Paarungen[slot];
        return satz(spieltag, s.Spielnummer, karten, s.HeimVerein, s.GastVerein);
    }

    struct Karten {
        int gelb = 0, gelbRot = 0, rot = 0;
        bool operator==(const Karten&) const = default;
    };

    // Reads a referee's counters back through the regular query. Element 0 of the list carries the
    // number searched for and element 1 receives the hit, hence the size of two. Without a hit all
    // three counters are zero.
    static Karten schiriKarten(std::uint16_t nummer) {
        std::vector<TSchiedsrichter> liste(2);
        ClearSchiedsrichterListe(liste);
        liste[0].SchiedsrichterNummer = nummer;
        std::uint16_t anzahl = 0;
        SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
        if (anzahl == 0) return {};
        return {liste[1].GelbeKarten, liste[1].GelbRoteKarten, liste[1].RoteKarten};
    }

    // The referees' counters equal the sums over the stored records, and the matchday statistics
    // those sums and the cards of the players in the matches' details.
    void erwarteNachzaehlung(const char* schritt) {
        // A second store is opened on the same files, so the recount sees what was written to disk
        // and not the state held by the test's own store.
        const TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        // The matchday sums start from the players' cards, while the referees' sums start empty:
        // their counters are expected to hold the club cautions alone.
        std::map<int, Karten> spieltage = kartenDerSpiele;
        std::map<std::uint16_t, Karten> schiris;
        for (std::uint16_t i = 1; i <= store.Anzahl(); ++i) {
            const TVereinsVerwarnung v = store.Eintrag(i);
            // One pass books the record on its matchday and on its referee. Cautions of a match
            // without details gather under referee 0, which the loop over the referees below does
            // not compare, as it begins at 1.
            for (Karten* k : {&spieltage[v.Spieltag], &schiris[schiriDesSpiels.at(v.SpielNummer)]}) {
                k->gelb += v.GelbHeim + v.GelbGast;
                k->gelbRot += v.GelbRotHeim + v.GelbRotGast;
                k->rot += v.RotHeim + v.RotGast;
            }
        }
        std::map<int, Karten> gebucht;
        for (const TSpieltagStatistik& s : LeseSpieltagStatistiken(LigaControl.DatenPfad)) {
            // A matchday can occur more than once in the statistics; its first record is the one
            // compared.
            if (gebucht.count(s.Spieltag) == 0) gebucht[s.Spieltag] = {s.GelbeKarten, s.GelbRoteKarten, s.RoteKarten};
        }
        // Indexing the maps creates zero counters for absent matchdays, so a matchday without a
        // statistics record passes only if its recount is zero too.
        for (int spieltag = 1; spieltag <= 10; ++spieltag) {
            EXPECT_TRUE(gebucht[spieltag] == spieltage[spieltag]) << schritt << ", matchday " << spieltag;
        }
        for (int schiri = 1; schiri <= liga.schiedsrichter; ++schiri) {
            const auto nummer = static_cast<std::uint16_t>(schiri);
            EXPECT_TRUE(schiriKarten(nummer) == schiris[nummer]) << schritt << ", referee " << schiri;
        }
    }

    std::map<std::uint16_t, std::uint16_t> schiriDesSpiels;
    std::map<int, Karten> kartenDerSpiele;  // by matchday: the players' cards in the details
};

TEST_F(VereinsverwarnungenTest, EveryAddChangeAndDeleteEqualsARecountOfTheStoredRecords) {
    const TVereinsVerwarnung a = paarung(2, 1, {0, 1, 0, 0, 0, 0});
    const TVereinsVerwarnung b = paarung(2, 3, {2, 0, 0, 1, 1, 0});
    const TVereinsVerwarnung c = paarung(9, 2, {0, 0, 1, 0, 0, 2});  // no details: no referee
    ASSERT_NE(schiriDesSpiels.at(a.SpielNummer), 0);
    ASSERT_EQ(schiriDesSpiels.at(c.SpielNummer), 0);

    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    bool gespeichert = false;
    EXPECT_FALSE(VerwarnungHinzufuegen(store, a, gespeichert).has_value());
    EXPECT_TRUE(gespeichert);
    EXPECT_TRUE(schiriKarten(schiriDesSpiels.at(a.SpielNummer)) == (Karten{1, 0, 0}))
        << "one yellow of club B is one yellow on the referee";
    erwarteNachzaehlung("add a");

    // The two optionals choose the operation: both set means change, only neu means add, only alt
    // means delete.
    struct Schritt {
        const char* name;
        std::optional<TVereinsVerwarnung> alt, neu;
    };
    // The yellow card moves from the away club to the home club. The total stays at one, so the
    // booking has to take off the old record as well as add the new one, or the recount would find
    // two.
    TVereinsVerwarnung aWeniger = a;
    aWeniger.GelbGast = 0;
    aWeniger.GelbHeim = 1;
    // This is c's match, free again because c is deleted one step earlier. The move takes b's two
    // yellows, one second yellow and one red off matchday 2 and its referee, and puts two yellows
    // on matchday 9, with no referee to credit.
    TVereinsVerwarnung bNachNeun = paarung(9, 2, {1, 1, 0, 0, 0, 0});
    const Schritt schritte[] = {
        {"add b", std::nullopt, b},
        {"add c (no details)", std::nullopt, c},
        {"change a's counts", a, aWeniger},
        {"delete c", c, std::nullopt},
        {"move b to a match without details", b, bNachNeun},
        {"delete a", aWeniger, std::nullopt},
    };
    for (const Schritt& s : schritte) {
        std::optional<QString> fehler;
        if (s.alt && s.neu) {
            fehler = VerwarnungAendern(store, *s.alt, *s.neu, gespeichert);
        } else if (s.neu) {
            fehler = VerwarnungHinzufuegen(store, *s.neu, gespeichert);
        } else {
            fehler = VerwarnungLoeschen(store, *s.alt);
        }
        EXPECT_FALSE(fehler.has_value()) << s.name;
        erwarteNachzaehlung(s.name);
    }
    // Three records were added and c and a deleted, which leaves the moved b.
    EXPECT_EQ(store.Anzahl(), 1);
}

TEST_F(VereinsverwarnungenTest, AFailedBookingAfterSavingSaysTheRecordIsStored) {
    const QString statistik = liga.datenPfad + QString::fromStdString(Saisondateiname(LigaControl.Saison.str(), 'S',
                                                                                       LigaControl.LigaExt.str()));
    // A directory of that name keeps the statistics file from being opened, so the booking fails
    // after the record itself has been saved.
    ASSERT_TRUE(QDir().mkpath(statistik)) << "a directory where the statistics file belongs";
    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    bool gespeichert = false;
    const std::optional<QString> fehler = VerwarnungHinzufuegen(store, paarung(2, 1, {1, 0, 0, 0, 0, 0}), gespeichert);
    // The flag and the returned error are independent: the record is stored although the call
    // reports a failure, and the message has to tell the user so.
    EXPECT_TRUE(gespeichert);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_TRUE(fehler->contains(QStringLiteral("Die Verwarnungen wurden gespeichert"))) << fehler->toStdString();
    // Exactly one record of 14 bytes is in the file.
    EXPECT_EQ(saisonDatei('V').size(), 14);
}

TEST_F(VereinsverwarnungenTest, BookingKeepsTheLoadedMatchDetails) {
    // Marker values in the global match details. The booking concerns another match, and both
    // markers must still be there afterwards.
    SpielIndex.Spielnummer = 4711;
    SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = 3;
    BucheVerwarnungsAenderung(std::nullopt, paarung(1, 1, {1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(SpielIndex.Spielnummer, 4711);
    EXPECT_EQ(SpielSchiedsrichter.Schiedsrichter.Schiedsrichter, 3);
}

TEST_F(VereinsverwarnungenTest, OneRecordPerMatchAlsoWhenChanging) {
    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    const TVereinsVerwarnung a = paarung(3, 1, {1, 0, 0, 0, 0, 0});
    const TVereinsVerwarnung b = paarung(3, 2, {0, 2, 0, 0, 0, 0});
    ASSERT_TRUE(store.Hinzufuegen(a));
    ASSERT_TRUE(store.Hinzufuegen(b));
    EXPECT_TRUE(HatVerwarnungFuerSpiel(store, a.SpielNummer, std::nullopt)) << "add mode";
    EXPECT_FALSE(HatVerwarnungFuerSpiel(store, paarung(3, 3, {}).SpielNummer, std::nullopt));
    // The third argument is the record being changed. It is left out of the search, so an editor
    // can save a record on its own match, while b's match stays taken.
    EXPECT_FALSE(HatVerwarnungFuerSpiel(store, a.SpielNummer, a)) << "the record being changed keeps its match";
    EXPECT_TRUE(HatVerwarnungFuerSpiel(store, b.SpielNummer, a)) << "moving a onto b's match";
}

TEST_F(VereinsverwarnungenTest, ListsShowMatchdayOnceAndTheOpponentWhicheverSide) {
    TVerwarnungenVerein store(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
    // Three records on matchday 5 and one on matchday 6 give a repeated matchday as well as a
    // change of matchday. The ten reds and ten yellows test the two-digit cells.
    for (int slot = 1; slot <= 3; ++slot) ASSERT_TRUE(store.Hinzufuegen(paarung(5, slot, {1, 0, 0, 0, 10, 0})));
    ASSERT_TRUE(store.Hinzufuegen(paarung(6, 1, {10, 0, 0, 0, 0, 0})));
    const std::vector<QStringList> zeilen = Verwarnungsliste(store);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_EQ(zeilen[0][0], QStringLiteral("   5."));
    EXPECT_EQ(zeilen[1][0], QStringLiteral(" "));
    EXPECT_EQ(zeilen[2][0], QStringLiteral(" "));
    EXPECT_EQ(zeilen[3][0], QStringLiteral("   6."));
    EXPECT_EQ(zeilen[0][4], QStringLiteral(" ")) << "ten red cards show blank";
    EXPECT_EQ(zeilen[3][2], QStringLiteral(" 10"));

    // The club at home in the first match of matchday 5 has one row for certain, and a second one
    // only if it also plays in the first match of matchday 6.
    const TSpielpaarung s51 = Spieltage[5].Paarungen[1];
    const std::uint16_t verein = s51.HeimVerein;
    std::vector<QStringList> erwartet;
    for (int tag : {5, 6}) {
        for (int slot = 1; slot <= 3; ++slot) {
            const TSpielpaarung& s = Spieltage[tag].Paarungen[slot];
            // Only the first match of matchday 6 has a stored record.
            if (tag == 6 && slot > 1) continue;
            if (s.HeimVerein == verein) erwartet.push_back({QString(), VereinsName(s.GastVerein)});
            if (s.GastVerein == verein) erwartet.push_back({QString(), VereinsName(s.HeimVerein)});
        }
    }
    const std::vector<QStringList> sicht = VereinsVerwarnungsliste(store, verein);
    ASSERT_EQ(sicht.size(), erwartet.size());
    // Only the opponent's column is compared; the empty first string in the expected rows just
    // keeps the column index the same.
    for (std::size_t i = 0; i < sicht.size(); ++i) EXPECT_EQ(sicht[i][1], erwartet[i][1]) << i;
    EXPECT_EQ(sicht[0][0], QStringLiteral("   5."));
}

}  // namespace
