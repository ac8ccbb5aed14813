// The type-ahead search of the coach lists: when the file is read, what is selected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coaches/TrainerNamensuche.h"
#include "core/TTrainer.h"
#include "core/TextRoutinen.h"

namespace {

// A coach file in memory; the query counts its reads and delivers the surnames beginning with
// the text (both upper-cased), sorted as stored.
class Suche : public ::testing::Test {
protected:
    std::vector<std::string> namen = {"Magath", "Maier", "Müller", "Mustermann", "de Boer", "Daum", "Schaaf"};
    std::vector<QString> gelesen;
    // The lambda reads namen at the moment of the call, so a test may replace the names after the
    // fixture has built the search; gelesen then holds one entry per real read.
    TrainerNamensuche<TTrainerKurz> suche{[this](const QString& text) {
        gelesen.push_back(text);
        std::vector<TTrainerKurz> liste;
        for (const std::string& n : namen) {
            TTrainerKurz k{};
            k.TrainerNummer = 1;
            k.Nachname.setQ(QString::fromStdString(n));
            if (GrossAscii(k.Nachname.q()).startsWith(text)) liste.push_back(k);
        }
        return liste;
    }};

    // The index refers to the list as it is now, so a step has to be looked up before the next
    // search replaces that list.
    QString ausgewaehlt(const TNamensucheSchritt& s) const {
        return s.auswahl < 0 ? QString() : suche.Liste()[static_cast<std::size_t>(s.auswahl)].Nachname.q();
    }
};

TEST_F(Suche, TheFileIsReadWhenTheFirstLetterChangesFurtherLettersOnlyMoveTheSelection) {
    TNamensucheSchritt s = suche.Suche(QStringLiteral("m"));
    EXPECT_TRUE(s.gelesen);
    EXPECT_EQ(gelesen, (std::vector<QString>{QStringLiteral("M")})) << "the text is upper-cased";
    EXPECT_EQ(suche.Liste().size(), 4u);
    EXPECT_EQ(ausgewaehlt(s), QStringLiteral("Magath"));

    // Magath, first in the list, still begins with M, so nothing is read. "MU" then passes over
    // "MüLLER" and lands on Mustermann.
    s = suche.Suche(QStringLiteral("Mu"));
    EXPECT_FALSE(s.gelesen);
    EXPECT_EQ(gelesen.size(), 1u);
    EXPECT_EQ(ausgewaehlt(s), QStringLiteral("Mustermann")) << "\"Müller\" upper-cased keeps its ü";

    s = suche.Suche(QStringLiteral("Mx"));
    EXPECT_FALSE(s.gelesen);
    EXPECT_EQ(s.auswahl, -1);

    s = suche.Suche(QStringLiteral("S"));
    EXPECT_TRUE(s.gelesen);
    EXPECT_EQ(gelesen.back(), QStringLiteral("S"));
    EXPECT_EQ(ausgewaehlt(s), QStringLiteral("Schaaf"));
}

TEST_F(Suche, TheFirstCharacterIsComparedAsStoredSoALowerCaseSurnameIsReadAgain) {
    namen = {"de Boer", "Daum"};
    suche.Suche(QStringLiteral("D"));
    ASSERT_EQ(suche.Liste().front().Nachname.q(), QStringLiteral("de Boer"));
    // The list holds de Boer first, and its stored 'd' is not the typed 'D', so the second letter
    // causes a second read.
    suche.Suche(QStringLiteral("Da"));
    EXPECT_EQ(gelesen.size(), 2u) << "'d' of the first entry differs from 'D'";
}

TEST_F(Suche, AnEmptyTextEmptiesTheListAndTheNextLetterReadsAgain) {
    suche.Suche(QStringLiteral("M"));
    // Blanks count as an empty text. The step reports gelesen although the query is not called:
    // the two reads counted below are the two for "M".
    TNamensucheSchritt s = suche.Suche(QStringLiteral("   "));
    EXPECT_TRUE(s.gelesen);
    EXPECT_TRUE(suche.Liste().empty());
    EXPECT_EQ(s.auswahl, -1);
    suche.Suche(QStringLiteral("M"));
    EXPECT_EQ(gelesen.size(), 2u);
}

TEST_F(Suche, AListWithoutEntriesIsReadAgainOnEveryChange) {
    // With no first entry there is no letter to compare, so "XY" reads again.
    suche.Suche(QStringLiteral("X"));
    suche.Suche(QStringLiteral("XY"));
    EXPECT_EQ(gelesen.size(), 2u);
}

TEST(TrainerSuchtext, UpperCasedAToZOnlyTrimmedAndCutTo30) {
    EXPECT_EQ(TrainerSuchtext(QStringLiteral("  müller ")), QStringLiteral("MüLLER"));
    EXPECT_EQ(TrainerSuchtext(QString(40, u'a')), QString(30, u'A'));
}

}  // namespace
