// Taking referees over from another league, on two generated leagues with referee files of
// their own built record by record: the take-over list (each referee once, sorted, removal),
// the new numbers behind the own file's last record (deleted records not reused), a
// continuation record directly behind its head with both links, duplicates by exact name,
// first name and birth date reported and skipped, the copied fields byte for byte.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/LigaAuswahl.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "referees/SchiedsrichterUebernahme.h"
#include "referees/SchiriFixtur.h"
#include "support/TestLiga.h"

namespace {

// Filled almost throughout, with status 'I', counters, seasons and a later name, so that copied
// fields can be told from reset ones. The .folge = 4 points to albrechtFrueher, which refers back
// through .nummer and .haupt = 1.
const SchiriFelder albrecht{.satz = 1, .status = 'I', .funktion = 'L', .doktor = 1, .name = QStringLiteral("Albrecht"),
                            .vorname = QStringLiteral("Paul"), .geburtsdatum = "03031963",
                            .neuerName = QStringLiteral("Albers"), .neuerNameAb = "20010101",
                            .wohnort = QStringLiteral("Jena"), .verband = QStringLiteral("TFV"),
                            .verein = QStringLiteral("SV Jena"), .bild = QStringLiteral("albrecht"),
                            .bemerkung = "Fifa", .einsaetze = 9, .gelb = 4, .gelbRot = 1, .rot = 2, .elfmeter = 3,
                            .ersteSaison = "1990", .letzteSaison = "1999", .assistent = 7,
                            .ersteSaisonAssistent = "1988", .letzteSaisonAssistent = "1990", .vierter = 2,
                            .folge = 4};
const SchiriFelder albrechtFrueher{.satz = 4, .status = 'I', .nummer = 1, .wohnort = QStringLiteral("Gera"),
                                   .verband = QStringLiteral("NOFV"), .verein = QStringLiteral("Wismut"),
                                   .haupt = 1};
const SchiriFelder berg{.satz = 2, .name = QStringLiteral("Berg"), .vorname = QStringLiteral("Uwe"),
                        .geburtsdatum = "01011970"};
// Stands in both leagues with the same name, first name and birth date, here as 3 and in the own
// file as 30: the duplicate of these tests.
const SchiriFelder claus{.satz = 3, .name = QStringLiteral("Claus"), .vorname = QStringLiteral("Tim"),
                         .geburtsdatum = "02021972", .wohnort = QStringLiteral("Hof")};
const SchiriFelder dorn{.satz = 5, .name = QStringLiteral("Dorn"), .vorname = QStringLiteral("Ina"),
                        .geburtsdatum = "04041974"};

// Two leagues share one temporary directory, and their referee files are replaced by known
// records. `eigene` and `andere` are copies of the global LigaControl, each taken while its league
// was selected, so a test can plan a take-over between the two without selecting again.
class SchiedsrichterUebernahmeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        eigeneLiga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .ligaName = "Erste Liga",
                                                    .ligaExt = "001", .details = false});
        andereLiga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5, .ligaName = "Zweite Liga",
                                                    .ligaExt = "003", .details = false});
        // The own file: 40 records, 10 and 20 deleted, Claus as number 30 and Dorn born on another day.
        QByteArray eigen;
        // With 40 records the first new number is 41. The places without a special role get the
        // names Zahl1, Zahl2 and so on, which match none of the referees taken over.
        for (std::uint16_t nr = 1; nr <= 40; ++nr) {
            if (nr == 10 || nr == 20) {
                eigen += geloeschterSatz(nr);
            } else if (nr == 30) {
                SchiriFelder c = claus;
                c.satz = 30;
                eigen += schiriBytes(c).bytes();
            } else if (nr == 31) {
                eigen += schiriBytes({.satz = 31, .name = QStringLiteral("Dorn"), .vorname = QStringLiteral("Ina"),
                                      .geburtsdatum = "05041974"})
                             .bytes();
            } else {
                eigen += schiriBytes({.satz = nr, .name = QStringLiteral("Zahl%1").arg(nr)}).bytes();
            }
        }
        schreibeDateiBytes(eigeneLiga.datenPfad + QStringLiteral("Schiedsrichter.001"), eigen);
        // The order matters: each record lies at the place of its .satz, so albrechtFrueher as
        // number 4 comes between Claus and Dorn.
        schreibeDateiBytes(andereLiga.datenPfad + QStringLiteral("Schiedsrichter.003"),
                           schiriBytes(albrecht).bytes() + schiriBytes(berg).bytes() + schiriBytes(claus).bytes() +
                               schiriBytes(albrechtFrueher).bytes() + schiriBytes(dorn).bytes());
        // The own league is selected last, so it is the current one when a test begins.
        WaehleLiga("Zweite Liga");
        andere = LigaControl;
        WaehleLiga("Erste Liga");
        eigene = LigaControl;
    }
    void TearDown() override { SchliesseSaison(); }

    // Reads the file afresh at each call, so it shows the state after a write. Record 41 starts at
    // byte 20000; for a number behind the end, mid gives an empty array and the comparison fails
    // instead of reading out of bounds.
    QByteArray eigenerSatz(int nr) const {
        return leseDateiBytes(eigeneLiga.datenPfad + QStringLiteral("Schiedsrichter.001")).mid((nr - 1) * 500, 500);
    }

    QTemporaryDir tmp;
    TestLiga::Daten eigeneLiga;
    TestLiga::Daten andereLiga;
    TLigaControl eigene;
    TLigaControl andere;
};

TEST(SchiedsrichterUebernahmeListe, EachRefereeOnceSortedByName) {
    SchiedsrichterUebernahmeListe liste;
    EXPECT_TRUE(liste.Fuege(schiriSatz(dorn)));
    EXPECT_TRUE(liste.Fuege(schiriSatz(berg)));
    EXPECT_TRUE(liste.Fuege(schiriSatz(albrecht)));
    EXPECT_FALSE(liste.Fuege(schiriSatz(berg))) << "the same referee number twice";
    // Albrecht stands first although his line begins with "Dr.", which as plain text would come
    // behind "Berg" and "Dorn": the title is not part of the order.
    EXPECT_EQ(liste.Zeilen(), (QStringList{"Dr. Albers, Paul (geb. Albrecht) (Jena/TFV) - (Assistent)",
                                           "Berg, Uwe - (Schiedsr.)", "Dorn, Ina - (Schiedsr.)"}));
    EXPECT_TRUE(liste.Entferne(0));
    // Two lines are left, 0 and 1, so 2 is past the end and refused.
    EXPECT_FALSE(liste.Entferne(2));
    EXPECT_EQ(liste.Zeilen(), (QStringList{"Berg, Uwe - (Schiedsr.)", "Dorn, Ina - (Schiedsr.)"}));
    liste.Leere();
    EXPECT_EQ(liste.Anzahl(), 0);
}

TEST_F(SchiedsrichterUebernahmeTest, NewNumbersBehindTheLastRecordWithTheContinuationBehindItsHead) {
    SchiedsrichterUebernahmeListe liste;
    // Added in reverse order, while the new numbers must follow the sorted list: Albrecht 41 with
    // his continuation 42, Berg 43, Dorn 44. Claus is skipped and leaves no gap.
    for (const SchiriFelder* f : {&dorn, &claus, &berg, &albrecht}) ASSERT_TRUE(liste.Fuege(schiriSatz(*f)));
    // With the other league current beforehand, the check below can only pass if PlaneUebernahme
    // switches to the own one.
    LigaControl = andere;
    const TSchiriUebernahme plan = PlaneUebernahme(liste.Eintraege(), eigene, andere);
    EXPECT_EQ(LigaControl.LigaName, eigene.LigaName) << "the own league is current for the write";
    EXPECT_EQ(plan.Duplikate, QStringList{QStringLiteral(
                                  "Der Schiedsrichter Claus, Tim (Hof)\rist bereits in der Schiedsrichter Datenbank "
                                  "der\rErste Liga vorhanden.")});
    ASSERT_TRUE(SchreibeUebernahme(plan));

    // 40 records before, plus three heads and one continuation, make 44.
    EXPECT_EQ(leseDateiBytes(eigeneLiga.datenPfad + QStringLiteral("Schiedsrichter.001")).size(), 44 * 500);
    EXPECT_EQ(eigenerSatz(10), geloeschterSatz(10)) << "deleted records are not reused";
    // Albrecht: active, no counters, no years, his fields copied, linked to his continuation.
    SchiriFelder kopf = albrecht;
    kopf.satz = 41;
    kopf.status = 'A';
    kopf.einsaetze = kopf.gelb = kopf.gelbRot = kopf.rot = kopf.elfmeter = kopf.assistent = kopf.vierter = 0;
    kopf.ersteSaison = kopf.letzteSaison = kopf.ersteSaisonAssistent = kopf.letzteSaisonAssistent = "";
    // The old link 4 was a number of the other file; here the continuation lies directly behind
    // its head, at 41 + 1 = 42.
    kopf.folge = 42;
    EXPECT_EQ(eigenerSatz(41), schiriBytes(kopf).bytes());
    // The status byte is 0 although the source record carried 'I', and both references to the head
    // change from 1 to 41.
    EXPECT_EQ(eigenerSatz(42), schiriBytes({.satz = 42, .status = 0, .funktion = 0, .nummer = 41,
                                            .wohnort = QStringLiteral("Gera"), .verband = QStringLiteral("NOFV"),
                                            .verein = QStringLiteral("Wismut"), .bild = QString(), .haupt = 41})
                                   .bytes());
    // Berg has no counters, seasons or continuation, so only the record number differs from the
    // source.
    SchiriFelder b = berg;
    b.satz = 43;
    EXPECT_EQ(eigenerSatz(43), schiriBytes(b).bytes());
    SchiriFelder d = dorn;
    d.satz = 44;
    EXPECT_EQ(eigenerSatz(44), schiriBytes(d).bytes()) << "another birth date is another referee";
}

TEST_F(SchiedsrichterUebernahmeTest, OnePersonUnderTwoNumbersOfTheOtherLeagueIsTakenOverOnce) {
    // The other league holds Berg a second time, as referee 6: one name, first name and birth date.
    const QString andereDatei = andereLiga.datenPfad + QStringLiteral("Schiedsrichter.003");
    SchiriFelder bergNochmal = berg;
    bergNochmal.satz = 6;
    // The other file has five records so far, so the appended one lies at the place of its number
    // 6.
    schreibeDateiBytes(andereDatei, leseDateiBytes(andereDatei) + schiriBytes(bergNochmal).bytes());
    SchiedsrichterUebernahmeListe liste;
    ASSERT_TRUE(liste.Fuege(schiriSatz(berg)));
    ASSERT_TRUE(liste.Fuege(schiriSatz(bergNochmal))) << "two numbers, so both can be chosen";
    const TSchiriUebernahme plan = PlaneUebernahme(liste.Eintraege(), eigene, andere);
    // The own file holds no Berg before this. The message arises because the two entries of the
    // plan match each other, so a referee already planned counts as present too.
    EXPECT_EQ(plan.Duplikate, QStringList{QStringLiteral("Der Schiedsrichter Berg, Uwe\rist bereits in der "
                                                         "Schiedsrichter Datenbank der\rErste Liga vorhanden.")});
    ASSERT_TRUE(SchreibeUebernahme(plan));
    // Only one of the two Bergs is added: 40 + 1 = 41 records.
    EXPECT_EQ(leseDateiBytes(eigeneLiga.datenPfad + QStringLiteral("Schiedsrichter.001")).size(), 41 * 500);
    SchiriFelder b = berg;
    b.satz = 41;
    EXPECT_EQ(eigenerSatz(41), schiriBytes(b).bytes());
}

TEST_F(SchiedsrichterUebernahmeTest, OnlyDuplicatesWriteNothing) {
    SchiedsrichterUebernahmeListe liste;
    ASSERT_TRUE(liste.Fuege(schiriSatz(claus)));
    const QByteArray vorher = leseDateiBytes(eigeneLiga.datenPfad + QStringLiteral("Schiedsrichter.001"));
    const TSchiriUebernahme plan = PlaneUebernahme(liste.Eintraege(), eigene, andere);
    EXPECT_EQ(plan.Duplikate.size(), 1);
    // False here means that there was nothing to write, not that a write failed: the one referee
    // chosen is a duplicate.
    EXPECT_FALSE(SchreibeUebernahme(plan));
    EXPECT_EQ(leseDateiBytes(eigeneLiga.datenPfad + QStringLiteral("Schiedsrichter.001")), vorher);
}

}  // namespace
