// The type-ahead search of the referee windows on a referee file built in the test: a load per
// first letter, the selection moved by the further letters, names stored in small letters,
// umlauts that keep their case, hits by a later name, an emptied text, and the one referee of
// a number without his continuation record.

#include <gtest/gtest.h>

#include <optional>

#include "referees/SchiedsrichterNamenssuche.h"
#include "referees/SchiriFixtur.h"

namespace {

class SchiedsrichterNamenssucheTest : public SchiriDateiTest {
protected:
    void SetUp() override {
        SchiriDateiTest::SetUp();
        schreibe({schiriBytes({.satz = 1, .name = QStringLiteral("Meier"), .vorname = QStringLiteral("Anna"),
                               .wohnort = QStringLiteral("Bonn"), .einsaetze = 3, .folge = 7}),
                  schiriBytes({.satz = 2, .name = QStringLiteral("Müller"), .vorname = QStringLiteral("Bert")}),
                  schiriBytes({.satz = 3, .name = QStringLiteral("Mayer"), .vorname = QStringLiteral("Carl")}),
                  schiriBytes({.satz = 4, .name = QStringLiteral("Schulz"), .vorname = QStringLiteral("Dieter"),
                               .neuerName = QStringLiteral("Mahler"), .neuerNameAb = "20050101"}),
                  schiriBytes({.satz = 5, .name = QStringLiteral("Ärger"), .vorname = QStringLiteral("Dora")}),
                  schiriBytes({.satz = 6, .name = QStringLiteral("meister"), .vorname = QStringLiteral("Emil"),
                               .assistent = 2}),
                  schiriBytes({.satz = 7, .nummer = 1, .wohnort = QStringLiteral("Köln"), .haupt = 1}),
                  geloeschterSatz(8)});
    }
};

struct Schritt {
    const char* text;
    bool neuGeladen;
    std::vector<int> elemente;  // the referee numbers listed, in list order
    int auswahl;                // the line selected; -1: the selection stays
    bool knopf;
};

std::vector<int> gelistet(const SchiedsrichterNamenssuche& suche) {
    std::vector<int> nummern;
    for (int z = 0; z < suche.Zeilen().size(); ++z) {
        nummern.push_back(suche.Liste()[static_cast<std::size_t>(suche.Element(z))].SchiedsrichterNummer);
    }
    return nummern;
}

void pruefe(SchiedsrichterNamenssuche& suche, const std::vector<Schritt>& schritte) {
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.text);
        const SchiedsrichterNamenssuche::Schritt ergebnis = suche.TextGeaendert(QString::fromUtf8(s.text));
        EXPECT_EQ(ergebnis.neuGeladen, s.neuGeladen);
        EXPECT_EQ(gelistet(suche), s.elemente);
        EXPECT_EQ(ergebnis.auswahl, s.auswahl < 0 ? std::nullopt : std::optional<int>(s.auswahl));
        EXPECT_EQ(ergebnis.knopfAktiv, s.knopf);
    }
}

TEST_F(SchiedsrichterNamenssucheTest, TheFirstLetterLoadsAndFurtherLettersMoveTheSelection) {
    // Sorted by the names the lists show: "Mahler (geb. Schulz)", "Mayer", "Meier", "meister", "Müller".
    const std::vector<int> m = {4, 3, 1, 6, 2};
    SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::Name);
    pruefe(suche, {
                      {"m", true, m, 0, true},   // "Mahler" is a later name
                      // The first listed is stored as "Schulz": "MA" loads again.
                      {"  ma ", true, {4, 3}, 0, true},
                      // For the same reason the list of "MA" stays for "S".
                      {"s", false, {4, 3}, 0, true},
                      {"sch", false, {4, 3}, 0, true},
                      {"schx", false, {4, 3}, -1, true},  // no hit: the selection stays
                      {"", true, {}, -1, false},
                      {"sch", true, {4}, 0, true},   // an emptied text loads again
                      {"ä", true, {}, -1, false},    // the umlaut keeps its case: no "Ärger"
                      {"Är", true, {5}, 0, true},
                  });
}

TEST_F(SchiedsrichterNamenssucheTest, ANameStoredInSmallLettersLoadsAtEveryLetter) {
    schreibe({schiriBytes({.satz = 1, .name = QStringLiteral("meister")}),
              schiriBytes({.satz = 2, .name = QStringLiteral("Meyer")})});
    SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::Name);
    // "meister" does not start with "M" as stored: the next letter loads again; "Meyer" does,
    // so the list of "MEY" stays for "ME".
    pruefe(suche, {{"m", true, {1, 2}, 0, true}, {"mey", true, {2}, 0, true}, {"me", false, {2}, 0, true}});
}

TEST_F(SchiedsrichterNamenssucheTest, OneRefereeWithoutHisContinuation) {
    SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::Nummer, 1);
    pruefe(suche, {{"Meier", true, {1}, 0, true}});
    EXPECT_EQ(suche.Anzahl(), 1);
    EXPECT_EQ(suche.Zeilen(), QStringList{QStringLiteral("Meier, Anna (Bonn)")});
    EXPECT_EQ(suche.Liste()[2].SchiedsrichterNummer, 0) << "the continuation record is cleared";
}

TEST_F(SchiedsrichterNamenssucheTest, RefereesWithoutAppearances) {
    SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::OhneEinsatz);
    pruefe(suche, {{"M", true, {4, 3, 2}, 0, true}});
}

TEST_F(SchiedsrichterNamenssucheTest, AMissingFileListsNothing) {
    QFile::remove(datei());
    SchiedsrichterNamenssuche suche(SchiedsrichterNamenssuche::Abfrage::Name);
    pruefe(suche, {{"M", true, {}, -1, false}, {"Me", true, {}, -1, false}});
}

TEST(SchiedsrichterNamenssuche, SearchTextOfTheField) {
    EXPECT_EQ(SchiedsrichterNamenssuche::Suchtext(QStringLiteral("  müller ")), QStringLiteral("MüLLER"));
    EXPECT_EQ(SchiedsrichterNamenssuche::Suchtext(QString(40, u'a')), QString(30, u'A'));
    EXPECT_EQ(SchiedsrichterNamenssuche::Suchtext(QString(29, u' ') + QStringLiteral("ab")), QStringLiteral("A"));
}

}  // namespace
