// The team status letters: shown as the dialog's fourteen choices and written back from them,
// the checks before saving, and the champion and cup winner proposed from the champions list.

#include <gtest/gtest.h>

#include "core/VereinsLookups.h"
#include "seasonextras/Mannschaftsstatus.h"
#include "seasonextras/SaisonTestliga.h"

namespace {

// Fixture on the generated test league. The letters sit in SaisonDaten.VereinsStatus by slot,
// counted from 1, and name() gives the club of the same slot, so letters and list choices can be
// compared slot by slot.
class MannschaftsstatusTest : public SaisonTestliga {
protected:
    // Blanks all 24 slots first, so a short string leaves no letters of an earlier call behind.
    // Character i goes to slot i + 1: "ZXY" fills slots 1 to 3.
    void setzeBuchstaben(const char* buchstaben) {
        for (int slot = 1; slot <= 24; ++slot) SaisonDaten.VereinsStatus[slot] = ' ';
        for (int i = 0; buchstaben[i]; ++i) SaisonDaten.VereinsStatus[i + 1] = buchstaben[i];
    }
    std::string buchstaben(int anzahl) const {
        std::string s;
        for (int slot = 1; slot <= anzahl; ++slot) s += SaisonDaten.VereinsStatus[slot];
        return s;
    }
    QString name(int slot) const { return VereinsName(SaisonDaten.VereinsNummern[slot]); }
};

// Reads the letters into choices, spoils the five active slots with X and writes the choices back,
// so a right letter can only come from the write. For "ZNNA R" slot 5 has to turn from X to blank
// again.
TEST_F(MannschaftsstatusTest, LettersRoundTripThroughTheChoicesAndWithdrawnSlotsKeepTheirs) {
    SaisonDaten.AnzahlVereine = 5;  // slot 6 withdrawn
    for (const char* letters : {"ZNNA R", "MXNAAI", "MNAYNR", "     I", "PNNNNR", "AAAAAR", "NAPM R"}) {
        SCOPED_TRACE(letters);
        setzeBuchstaben(letters);
        const TStatusAuswahl auswahl = StatusAuswahlDerSaison(SaisonDaten);
        EXPECT_FALSE(PruefeMannschaftsstatus(auswahl));
        setzeBuchstaben("XXXXX");
        // The X string has blanked slot 6, so its letter is put back by hand; the write must then
        // leave this slot above AnzahlVereine alone.
        SaisonDaten.VereinsStatus[6] = letters[5];
        SchreibeMannschaftsstatus(SaisonDaten, auswahl);
        EXPECT_EQ(buchstaben(6), std::string(letters));
    }
}

// Slots 2, 5 and 6 carry N and fill lists 2, 3 and 4 without a gap. X and Y take the first
// promotion and the first relegation list, 2 and 9, like a plain N and A.
TEST_F(MannschaftsstatusTest, LettersAreShownInSlotOrderInTheFirstFreeList) {
    setzeBuchstaben(" N  NN");
    const TStatusAuswahl auswahl = StatusAuswahlDerSaison(SaisonDaten);
    EXPECT_EQ(auswahl[2], name(2));
    EXPECT_EQ(auswahl[3], name(5));
    EXPECT_EQ(auswahl[4], name(6));
    EXPECT_TRUE(auswahl[5].isEmpty());
    setzeBuchstaben("ZXY");
    const TStatusAuswahl kombiniert = StatusAuswahlDerSaison(SaisonDaten);
    EXPECT_EQ(kombiniert[TagMeister], name(1));
    EXPECT_EQ(kombiniert[2], name(2));
    EXPECT_EQ(kombiniert[9], name(3));
}

TEST_F(MannschaftsstatusTest, CombinedChoicesGiveTheCombinedLetters) {
    TStatusAuswahl auswahl;
    auswahl.fill(QStringLiteral("   "));
    auswahl[TagMeister] = name(1);
    auswahl[TagPokalsieger] = name(1);
    auswahl[2] = name(2);
    auswahl[9] = name(3);
    auswahl[3] = name(4);
    SchreibeMannschaftsstatus(SaisonDaten, auswahl);
    EXPECT_EQ(buchstaben(6), "ZNAN  ");
    // Moving the cup win must also rewrite the old holder: slot 1 drops from Z to M while slot 2
    // rises from N to X. With slot 3 as holder, slot 2 is N again and A becomes Y.
    auswahl[TagPokalsieger] = name(2);
    SchreibeMannschaftsstatus(SaisonDaten, auswahl);
    EXPECT_EQ(buchstaben(6), "MXAN  ");
    auswahl[TagPokalsieger] = name(3);
    SchreibeMannschaftsstatus(SaisonDaten, auswahl);
    EXPECT_EQ(buchstaben(6), "MNYN  ");
}

TEST_F(MannschaftsstatusTest, EachCheckRefusesWithItsTextAndList) {
    struct Fall {
        std::vector<std::pair<int, int>> wahl;  // tag, slot
        const char* text;
        int tag;
    };
    // The last number is the list reported with the error: the first of its group, so a double
    // entry in lists 3 and 6 reports 2. The third case also has one club going up and down, so the
    // cup winner check has to come before the general one, which would report 9.
    const Fall faelle[] = {
        {{{1, 1}, {4, 1}}, "Meister und Aufsteiger kann nicht identisch sein.", 1},
        {{{1, 2}, {14, 2}}, "Meister und Absteiger kann nicht identisch sein.", 1},
        {{{8, 3}, {2, 3}, {9, 3}}, "Pokalsieger, Aufsteiger und Absteiger können nicht identisch sein.", 8},
        {{{3, 4}, {6, 4}}, "Ein Aufsteiger wurde mehrfach eingegeben.", 2},
        {{{10, 5}, {14, 5}}, "Ein Absteiger wurde mehrfach eingegeben.", 9},
        {{{7, 6}, {12, 6}}, "Auf- und Absteiger können nicht identisch sein.", 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TStatusAuswahl auswahl;
        auswahl.fill(QStringLiteral("   "));
        for (const auto& [tag, slot] : f.wahl) auswahl[std::size_t(tag)] = name(slot);
        const auto fehler = PruefeMannschaftsstatus(auswahl);
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->Text, QString::fromUtf8(f.text));
        EXPECT_EQ(fehler->Tag, f.tag);
    }
    TStatusAuswahl leer;
    leer.fill(QStringLiteral("   "));
    EXPECT_FALSE(PruefeMannschaftsstatus(leer));
}

// The century is carried over with the second year: 1999/00 gives 2000, not 1900.
TEST(ChampionJahr, TwoYearSeasonsCountUnderTheirSecondYear) {
    EXPECT_EQ(ChampionJahr(QStringLiteral("1991/92")), QStringLiteral("1992"));
    EXPECT_EQ(ChampionJahr(QStringLiteral("1999/00")), QStringLiteral("2000"));
    EXPECT_EQ(ChampionJahr(QStringLiteral("1995")), QStringLiteral("1995"));
}

TEST_F(MannschaftsstatusTest, TheChampionsListProposesChampionAndCupWinnerOfTheSeasonsYear) {
    TNationaleChampion champions(LigaControl.LigaExt.sv(), liga.datenPfad);
    const auto titel = [](char art, const char* jahr, std::uint16_t verein) {
        TChampionEintrag e{};
        e.Satzart = 'S';
        e.Titelart = art;
        e.VonHand = 1;
        e.Jahr.setQ(QString::fromLatin1(jahr));
        e.Verein = verein;
        return e;
    };
    ASSERT_EQ(LigaControl.Saison.q(), QStringLiteral("2001/02"));
    // The 2001 title is a decoy: season 2001/02 looks up 2002, so club 3 must not be proposed.
    ASSERT_TRUE(champions.Hinzufuegen(titel('M', "2001", verein(3))));
    ASSERT_TRUE(champions.Hinzufuegen(titel('M', "2002", verein(1))));
    ASSERT_TRUE(champions.Hinzufuegen(titel('P', "2002", verein(2))));
    QStringList namen;
    for (std::uint16_t v : liga.vereine) namen << VereinsName(v);

    TStatusAuswahl auswahl;
    UebernehmeChampions(auswahl, champions, LigaControl.Saison.q(), namen);
    EXPECT_EQ(auswahl[TagMeister], VereinsName(verein(1)));
    EXPECT_EQ(auswahl[TagPokalsieger], VereinsName(verein(2)));

    // A choice already made wins over the champions list: club 4 stays champion, and only the
    // empty cup winner is filled in.
    TStatusAuswahl gespeichert;
    gespeichert[TagMeister] = VereinsName(verein(4));
    UebernehmeChampions(gespeichert, champions, LigaControl.Saison.q(), namen);
    EXPECT_EQ(gespeichert[TagMeister], VereinsName(verein(4)));
    EXPECT_EQ(gespeichert[TagPokalsieger], VereinsName(verein(2)));
}

}  // namespace
