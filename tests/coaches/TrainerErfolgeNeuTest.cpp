// One success entry of a coach without its window: the checks in their order, the flags the
// boxes set (the era boxes by the entry's year, a changed year moving the title), the boxes
// filled from an entry and the captions of the national boxes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "coaches/TrainerErfolgeNeu.h"
#include "coaches/TrainerListen.h"
#include "core/TMannschaft.h"
#include "support/ByteBuilder.h"

namespace {

using B = ErfolgsBox;
using F = ErfolgFeld;
namespace tt = trainertitel;

// Puts one club into the shared table Mannschaften and clears the table before and after, so no
// test sees another's clubs. The club sits at index 1 but has number 7, so mixing up index and
// number would show.
class ErfolgMitVereinen : public ::testing::Test {
protected:
    void SetUp() override {
        ClearMannschaften();
        Mannschaften[1].VereinsNummer = 7;
        Mannschaften[1].Name = "FC Altenburg";
    }
    void TearDown() override { ClearMannschaften(); }
};

// Builds the inputs as the window would hand them over. Boxes are ticked by their enum value as
// index; those not listed stay unticked.
TErfolgEingaben eingaben(const char* jahr, const char* verein, bool ausland, std::initializer_list<B> boxen) {
    TErfolgEingaben e;
    e.jahr = QString::fromUtf8(jahr);
    e.verein = QString::fromUtf8(verein);
    e.ausland = ausland;
    for (const B b : boxen) e.titel[static_cast<std::size_t>(b)] = true;
    return e;
}

// Lists the positions of the set titles among the 16 flags. The result is ascending, so the
// expected lists have to be written in flag order, not in the order of the boxes.
std::vector<int> flaggen(const TTrainerErfolg& e) {
    std::vector<int> f;
    for (int i = 0; i < 16; ++i) {
        if (e.Titel[i] != 0) f.push_back(i);
    }
    return f;
}

TEST_F(ErfolgMitVereinen, ChecksInTheirOrder) {
    const QString jahrFehlt = QStringLiteral("Bitte geben Sie einen Jahr ein.");
    const QString jahrFalsch = QStringLiteral("Fehlerhafte Eingabe bei Jahr.");
    const QString ausland = QStringLiteral("Bei Ausland Erfolg darf kein Verein ausgewählt werden.");
    const QString meister = QStringLiteral("Bei Welt- oder Europameister darf kein Verein ausgewählt werden.");
    const QString verein = QStringLiteral("Bitte wählen Sie einen Verein aus.");
    const QString titel = QStringLiteral("Bitte wählen Sie einen Nationalen und / oder Internationalen Erfolge aus.");
    // A case with no text is expected to pass. Several rows break more than one rule, and the
    // expected text shows which check comes first: abroad with a club and Weltmeister reports the
    // abroad rule. Blanks count as empty for both year and club.
    const struct {
        const char* fall;
        TErfolgEingaben e;
        std::optional<QString> text;
        // The input the message belongs to. A missing title also points to ComboBox1, not to one
        // of the boxes.
        F feld;
    } faelle[] = {
        {"no year", eingaben("  ", "FC Altenburg", false, {B::Meister}), jahrFehlt, F::Edit1},
        {"three digits", eingaben("199", "FC Altenburg", false, {B::Meister}), jahrFalsch, F::Edit1},
        {"abroad and a club, with Weltmeister", eingaben("1990", "FC Altenburg", true, {B::Weltmeister}), ausland,
         F::ComboBox1},
        {"Weltmeister with a club", eingaben("1990", "FC Altenburg", false, {B::Weltmeister}), meister, F::ComboBox1},
        {"Vize Europameister with a club", eingaben("1990", "FC Altenburg", false, {B::VEuropameister}), meister,
         F::ComboBox1},
        {"no club", eingaben("1990", "   ", false, {B::Meister}), verein, F::ComboBox1},
        {"no club chosen", eingaben("1990", "", false, {B::Meister}), verein, F::ComboBox1},
        {"abroad without a title", eingaben("1990", "   ", true, {}), titel, F::ComboBox1},
        {"no title", eingaben("1990", "FC Altenburg", false, {}), titel, F::ComboBox1},
        {"only Weltpokal", eingaben("1997", "FC Altenburg", false, {B::Weltpokal}), std::nullopt, {}},
        {"Weltmeister without a club", eingaben("1990", "   ", false, {B::Weltmeister}), std::nullopt, {}},
        {"abroad with Meister", eingaben("1990", "", true, {B::Meister}), std::nullopt, {}},
    };
    for (const auto& f : faelle) {
        const TErfolgPruefung p = PruefeErfolg(f.e);
        ASSERT_EQ(p.ok, !f.text.has_value()) << f.fall;
        // A passing case has no expected text, so going on would dereference an empty optional.
        if (p.ok) continue;
        EXPECT_EQ(p.text, *f.text) << f.fall;
        EXPECT_EQ(p.feld, f.feld) << f.fall;
    }
}

TEST_F(ErfolgMitVereinen, TheFlagsOfTheBoxesAndTheEraBoxesByTheYear) {
    // The Champion box sets Landesmeister up to 1992 and ChampionsLeague from 1993; the UEFACup
    // box sets UefaCup up to 2009 and EuropaLeague from 2010. With abroad ticked the club number
    // stays 0, even though a club was entered.
    const struct {
        const char* fall;
        TErfolgEingaben e;
        std::uint16_t verein;
        std::uint8_t ausland;
        std::vector<int> flaggen;
    } faelle[] = {
        {"1992 Landesmeister", eingaben("1992", "FC Altenburg", false, {B::Champion}), 7, 0, {tt::Landesmeister}},
        {"1993 Champions League", eingaben("1993", "FC Altenburg", false, {B::Champion}), 7, 0, {tt::ChampionsLeague}},
        {"2009 UEFA Cup", eingaben("2009", "FC Altenburg", false, {B::UEFACup}), 7, 0, {tt::UefaCup}},
        {"2010 Europa League", eingaben("2010", "FC Altenburg", false, {B::UEFACup}), 7, 0, {tt::EuropaLeague}},
        {"Weltmeister", eingaben("1990", "   ", false, {B::Weltmeister}), 0, 0, {tt::Weltmeister}},
        {"abroad with Meister", eingaben("1990", "FC Altenburg", true, {B::Meister}), 0, 1, {tt::Meister}},
        {"all the others",
         eingaben("2000", "FC Altenburg", false,
                  {B::Meister, B::Pokalsieger, B::LigaPokal, B::Superpokal, B::UEFASupercup, B::EuroPokalsieger,
                   B::Weltpokal, B::FifaKlubWM, B::Europameister, B::VEuropameister, B::VWeltmeister}),
         7,
         0,
         {tt::Meister, tt::Pokalsieger, tt::Ligapokal, tt::Supercup, tt::Weltpokal, tt::EuropapokalPokalsieger,
          tt::Europameister, tt::VizeEuropameister, tt::VizeWeltmeister, tt::UefaSupercup, tt::FifaKlubWm}},
    };
    for (const auto& f : faelle) {
        TTrainerErfolg e{};
        // UebernimmErfolg does not check its input: the last case stores a club together with
        // Europameister, which PruefeErfolg refuses. A caller has to run the check first.
        UebernimmErfolg(f.e, e);
        EXPECT_EQ(e.Jahr.q(), f.e.jahr) << f.fall;
        EXPECT_EQ(e.VereinsNummer, f.verein) << f.fall;
        EXPECT_EQ(e.Ausland, f.ausland) << f.fall;
        EXPECT_EQ(flaggen(e), f.flaggen) << f.fall;
    }
}

// A changed entry whose year crosses an era boundary moves its title; unchecking removes it,
// whichever era it was stored in. The reserved bytes stay.
TEST_F(ErfolgMitVereinen, AChangedYearMovesTheEraTitleAndUncheckingRemovesIt) {
    // The flag stored before, the year and tick entered afterwards, and the titles expected beside
    // Meister. In the unticked cases the stored flag is not the one the new year stands for, so
    // clearing just the new year's flag would leave the old title behind.
    const struct {
        const char* fall;
        const char* jahrVorher;
        int flagVorher;
        const char* jahr;
        bool angehakt;
        std::vector<int> flaggen;
    } faelle[] = {
        {"Landesmeister 1992 to 1995", "1992", tt::Landesmeister, "1995", true, {tt::ChampionsLeague}},
        {"Champions League 1995 to 1992", "1995", tt::ChampionsLeague, "1992", true, {tt::Landesmeister}},
        {"UEFA Cup 2009 to 2011", "2009", tt::UefaCup, "2011", true, {tt::EuropaLeague}},
        {"Europa League 2011 to 2009", "2011", tt::EuropaLeague, "2009", true, {tt::UefaCup}},
        {"Landesmeister unchecked after the year changed", "1992", tt::Landesmeister, "1995", false, {}},
        {"UEFA Cup unchecked after the year changed", "2009", tt::UefaCup, "2011", false, {}},
    };
    for (const auto& f : faelle) {
        // The entry is laid out as its 34 raw bytes: the year at the start, the club number at 10,
        // the 16 title flags from 13 to 28 and the reserved bytes from 29. Byte 8 and the reserved
        // ones get a pattern, so that any overwriting shows.
        ByteBuilder b(34);
        b.pstr(0, 8, f.jahrVorher).u8(8, 0xAA).u16(10, 7).u8(13 + static_cast<std::size_t>(f.flagVorher), 1);
        b.u8(13, 1);  // Meister, so that the title check passes unchecked
        for (std::size_t i = 29; i < 34; ++i) b.u8(i, 0x55);
        TTrainerErfolg e = b.als<TTrainerErfolg>();

        // The path of a change: fill the boxes from the entry, alter year and tick, check, and
        // write back into the same entry. Writing into a fresh one would lose the reserved bytes.
        TErfolgEingaben ein = ErfolgsEingaben(e);
        // Two flags share one box, so the box to alter follows from the pair the stored flag
        // belongs to.
        const ErfolgsBox box = f.flagVorher == tt::Landesmeister || f.flagVorher == tt::ChampionsLeague ? B::Champion
                                                                                                           : B::UEFACup;
        EXPECT_TRUE(ein.titel[static_cast<std::size_t>(box)]) << f.fall << ": the box shows either flag of its pair";
        ein.jahr = QString::fromLatin1(f.jahr);
        ein.titel[static_cast<std::size_t>(box)] = f.angehakt;
        ASSERT_TRUE(PruefeErfolg(ein).ok) << f.fall;
        UebernimmErfolg(ein, e);

        // Meister has the lowest flag position, so it goes in front to match the ascending order
        // of flaggen.
        std::vector<int> erwartet{tt::Meister};
        erwartet.insert(erwartet.end(), f.flaggen.begin(), f.flaggen.end());
        EXPECT_EQ(flaggen(e), erwartet) << f.fall;
        const QByteArray bytes(reinterpret_cast<const char*>(&e), sizeof e);
        // The cast is needed because char may be signed; 0xAA would then compare as a negative
        // number.
        EXPECT_EQ(static_cast<std::uint8_t>(bytes[8]), 0xAA) << f.fall;
        EXPECT_EQ(bytes.mid(29), QByteArray(5, '\x55')) << f.fall;
    }
}

TEST_F(ErfolgMitVereinen, TheBoxesOfAnEntryToChange) {
    // The entry has a club and is marked as abroad, a combination PruefeErfolg refuses. Filling
    // the boxes does not apply that rule: both are shown as stored.
    TTrainerErfolg e{};
    e.Jahr = "1997";
    e.VereinsNummer = 7;
    e.Ausland = 1;
    for (const int t : {tt::Pokalsieger, tt::UefaCup, tt::FifaKlubWm}) e.Titel[t] = 1;
    const TErfolgEingaben ein = ErfolgsEingaben(e);
    EXPECT_EQ(ein.jahr, QStringLiteral("1997"));
    EXPECT_EQ(ein.verein, QStringLiteral("FC Altenburg"));
    EXPECT_TRUE(ein.ausland);
    std::vector<B> an;
    // Walks the boxes in enum order, so the expected list has to follow that order too.
    for (int i = 0; i < AnzahlErfolgsBoxen; ++i) {
        if (ein.titel[static_cast<std::size_t>(i)]) an.push_back(static_cast<B>(i));
    }
    EXPECT_EQ(an, (std::vector<B>{B::Pokalsieger, B::UEFACup, B::FifaKlubWM}));

    e.VereinsNummer = 44;  // no longer in the club file
    // A number without a club gives an empty name, not an error.
    EXPECT_TRUE(ErfolgsEingaben(e).verein.isEmpty());
}

TEST(TrainerErfolgeTexte, CaptionsOfTheNationalBoxesAndTheDialog) {
    const auto mit = NationaleBoxTexte(QStringLiteral("Deutscher"));
    EXPECT_EQ(mit[0], QStringLiteral("Deutscher Meister"));
    EXPECT_EQ(mit[3], QStringLiteral("Deutscher Superpokal"));
    // Without a nationality the captions are a wording of their own, not the others with the first
    // word cut off: the fourth changes from Superpokal to Supercup, and "Meister " keeps a blank
    // at its end.
    const auto ohne = NationaleBoxTexte(QString());
    EXPECT_EQ(QStringList(ohne.begin(), ohne.end()),
              (QStringList{QStringLiteral("Meister "), QStringLiteral("Pokalsieger"), QStringLiteral("Ligapokal"),
                           QStringLiteral("Supercup")}));
    EXPECT_EQ(ErfolgsDialogTitel(QStringLiteral("Otto Rehhagel")), QStringLiteral("Trainererfolge für Otto Rehhagel"));
    // A name of blanks counts as none and gives the title for adding.
    EXPECT_EQ(ErfolgsDialogTitel(QStringLiteral(" ")), QStringLiteral("Trainer Erfolge hinzufügen"));
    EXPECT_EQ(ErfolgsBoxText(B::Champion), QStringLiteral("Champions League / Europapokal der Landesmeister"));
    // Compares the characters; a plain equality on C strings would compare their addresses.
    EXPECT_STREQ(ErfolgsBoxName(B::VWeltmeister), "CheckBoxVWeltmeister");
}

}  // namespace
