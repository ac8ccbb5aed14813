// What every coach view shares: the stations of a whole stations record (every slot in use, in
// slot order, posts without a club included), the name text, the counts, the column heads and
// the row colours.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "coaches/HistorienLigen.h"
#include "coaches/TrainerAnzeige.h"
#include "coaches/TrainerStationen.h"
#include "core/TrainerDatei.h"
#include "support/ByteBuilder.h"

namespace {

using historie::Station;

// The slots go through the record builder for record 1 of coach 7, and the bytes are laid at
// offset 0 of a 1200-byte buffer that is then read as the struct. The cases therefore run on the
// stored layout of a stations record, not on fields assigned one by one.
TTrainerStationen stationen(std::initializer_list<std::pair<int, Station>> belegung) {
    return ByteBuilder(1200).raw(0, historie::stationenSatz(1, 7, belegung, 0).toStdString()).als<TTrainerStationen>();
}

// Reduced to slot numbers, a result can be compared as a whole, so one check covers which slots
// were taken, their order and any duplicate.
std::vector<int> belegteSlots(const std::vector<TBelegteStation>& belegt) {
    std::vector<int> s;
    for (const TBelegteStation& b : belegt) s.push_back(b.Slot);
    return s;
}

TEST(BelegteStationen, EverySlotInUseInSlotOrder) {
    // 1: a national post (no club) as the latest; 2: a club; 3: empty; 4: a start but no club
    // (abroad); 5: a club without a start; 6 to 35 empty.
    const TTrainerStationen s = stationen({{1, {.beginn = "2004", .verein = 0, .funktion = 9}},
                                           {2, {.beginn = "199807", .ende = "2003", .verein = 300, .funktion = 1}},
                                           {4, {.beginn = "1995", .ende = "1997", .verein = 0, .funktion = 99}},
                                           {5, {.beginn = "", .verein = 301, .funktion = 1}},
                                           {7, {.beginn = "1990", .verein = 300, .funktion = 2}}});
    struct Fall {
        const char* was;
        std::vector<std::uint16_t> filter;
        std::vector<int> erwartet;
    };
    // An empty filter means no restriction, whereas a filter naming only unknown clubs gives
    // nothing. The result follows the slots, not the filter: {301, 300} still gives 2, 5, 7. Slot
    // 5 is in use without a start because its club alone is enough. Slots 1 and 4 carry club 0 yet
    // a 0 in the filter does not pick them, so {0, 301} leaves only slot 5.
    const Fall faelle[] = {
        {"no filter: every slot in use", {}, {1, 2, 4, 5, 7}},
        {"one club", {300}, {2, 7}},
        {"two clubs", {301, 300}, {2, 5, 7}},
        {"a filter holding 0 never matches a post without a club", {0}, {}},
        {"0 and a club", {0, 301}, {5}},
        {"a club he never coached", {999}, {}},
    };
    for (const Fall& f : faelle) {
        const std::vector<TBelegteStation> belegt = BelegteStationen(s, f.filter);
        EXPECT_EQ(belegteSlots(belegt), f.erwartet) << f.was;
        // Each entry points into the record that was passed in, at the index named by its slot,
        // and is no copy. The record must therefore live at least as long as the list made from
        // it.
        for (const TBelegteStation& b : belegt) EXPECT_EQ(b.Station, &s.Stationen[b.Slot]) << f.was;
    }
}

TEST(BelegteStationen, AStartOfBlanksIsNoStart) {
    // A slot without a club is in use only when its start holds more than blanks; the blanks are
    // those a trimmed text loses (the blank, tab to carriage return, the no-break space 0xA0).
    struct Fall {
        const char* beginn;
        bool belegt;
    };
    // The cases sit on the edges of the blank set. 0x1F lies just below the blank but outside the
    // range from tab to carriage return, so it counts as a start; 0x85 counts too, even after two
    // blanks. Of the bytes above 0x7F tried here, only 0xA0 is treated as blank.
    const std::array<Fall, 9> faelle{{{"", false},
                                      {"   ", false},
                                      {"\t \n\r\v\f", false},
                                      {"\xA0 ", false},
                                      {" 1", true},
                                      {"\x1F", true},
                                      {"\xE4", true},
                                      {"  \x85", true},
                                      {"x  ", true}}};
    for (const Fall& f : faelle) {
        TTrainerStationen s{};
        // The zeroed record has no other slot in use, and club 0 in slot 3 leaves the decision to
        // the start alone. The expected list is therefore either {3} or empty.
        s.Stationen[3].Beginn.set(f.beginn);
        s.Stationen[3].VereinsNummer = 0;
        EXPECT_EQ(belegteSlots(BelegteStationen(s)), f.belegt ? std::vector<int>{3} : std::vector<int>{})
            << f.beginn;
    }
}

TEST(BelegteStationen, TheCompactQueryStopsAtTheFirstSlotWithoutAClubTheWholeRecordDoesNot) {
    // Read from a file as every coach view reads them: the compact query keeps its stop at the
    // first slot without a club; the whole record gives every slot.
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // The directory and the extension in this global are where the queries look for the coach
    // file, so they have to agree with the name Trainer.017 written next.
    LigaControl.StammPfad = tmp.path();
    LigaControl.StammExt = "017";
    // The order of the two records matters: the coach is record 0 and refers to stations record 1,
    // which has to follow as the second block of the file.
    schreibeDateiBytes(tmp.filePath(QStringLiteral("Trainer.017")),
                       historie::trainerSatz({.satz = 0, .nummer = 7, .nachname = "Rehbein", .stationenSatz = 1}) +
                           historie::stationenSatz(1, 7,
                                                   {{1, {.beginn = "2001", .verein = 0, .funktion = 9}},
                                                    {2, {.beginn = "199807", .verein = 302, .funktion = 1}},
                                                    {3, {.beginn = "199507", .verein = 301, .funktion = 1}}},
                                                   0));
    // The vectors go in with one element because the results start at index 1; the single coach is
    // read from s[1] further down.
    std::vector<TTrainerKurz> kurz(1);
    std::vector<TTrainerStationKurz> stationenKurz(1);
    // Slot 1 has a start but no club, so the compact query stops there and the expected result is
    // 0, although slots 2 and 3 both name a club.
    EXPECT_EQ(TrainerKurzAbfrage("AlleTrainerStationen", {}, kurz, stationenKurz), 0);

    std::uint16_t anzahl = 0;
    std::vector<TTrainer> t(1);
    std::vector<TTrainerStationen> s(1);
    std::vector<TTrainerErfolge> e(1);
    TrainerAbfrage(QString(), "AlleTrainer", anzahl, t, s, e);
    ASSERT_EQ(anzahl, 1);
    EXPECT_EQ(belegteSlots(BelegteStationen(s[1])), (std::vector<int>{1, 2, 3}));
    const std::uint16_t vereine[] = {301, 302};
    // The filter lists 301 before 302, while slot 2 holds 302 and slot 3 holds 301; the answer 2,
    // 3 shows again that the slot order wins.
    EXPECT_EQ(belegteSlots(BelegteStationen(s[1], vereine)), (std::vector<int>{2, 3}));
    // The control record is global and would otherwise go on naming the temporary directory, which
    // is deleted when this test ends.
    ClearLigaControl();
}

TEST(TrainerAnzeige, NameText) {
    struct Fall {
        std::string_view nachname;
        std::string_view vorname;
        std::string_view spitzname;
        const char* text;
    };
    // The comma appears only with a first name and the brackets only with a nickname. A first name
    // made of blanks counts as missing, so "Zé Roberto" with two blanks and the nickname "Zé"
    // gives "Zé Roberto (Zé)".
    const Fall faelle[] = {
        {"Rehhagel", "Otto", "", "Rehhagel, Otto"},
        {"Rehhagel", "Otto", "König Otto", "Rehhagel, Otto (König Otto)"},
        {"Zé Roberto", "", "", "Zé Roberto"},
        {"Zé Roberto", "  ", "Zé", "Zé Roberto (Zé)"},
        {"Aaaaaaaaaaaaaaaaaaaaaaaaa", "Bbbbbbbbbbbbbbb", "Ccccccccccccccc",
         "Aaaaaaaaaaaaaaaaaaaaaaaaa, Bbbbbbbbbbbbbbb (Ccccccccccccccc)"},
    };
    for (const Fall& f : faelle) {
        TTrainer t{};
        // The length is passed along because a string_view promises no terminating zero. The
        // literals are UTF-8 and go through QString, so setQ does the conversion to the stored
        // characters.
        t.Nachname.setQ(QString::fromUtf8(f.nachname.data(), static_cast<qsizetype>(f.nachname.size())));
        t.Vorname.setQ(QString::fromUtf8(f.vorname.data(), static_cast<qsizetype>(f.vorname.size())));
        t.Spitzname.setQ(QString::fromUtf8(f.spitzname.data(), static_cast<qsizetype>(f.spitzname.size())));
        const QString text = TrainerNamensText(t);
        // The text is capped at 65 characters, so the expectation is cut in the same way before
        // the comparison.
        EXPECT_EQ(text, QString::fromUtf8(f.text).left(65));
        EXPECT_LE(text.size(), 65);
    }
}

TEST(TrainerAnzeige, CountsHeadsAndColours) {
    // Two blanks replace each digit missing from a width of three: 1 lacks two digits and gets
    // four blanks, 10 lacks one and gets two, 100 gets none. Longer numbers such as 4711 are not
    // cut, and 0 becomes a single blank instead of a digit.
    const std::pair<int, const char*> zahlen[] = {{0, " "},     {1, "    1"}, {9, "    9"},  {10, "  10"},
                                                  {99, "  99"}, {100, "100"}, {4711, "4711"}};
    for (const auto& [zahl, text] : zahlen) EXPECT_EQ(TrainerZaehlerText(zahl), QString::fromLatin1(text)) << zahl;

    EXPECT_EQ(QString::fromUtf8(BilanzKoepfe[0].Hinweis), QStringLiteral("Anzahl Spiele gewonnen"));
    EXPECT_EQ(QString::fromUtf8(BilanzKoepfe[1].Hinweis), QStringLiteral("Anzahl Spiele unentschieden"));
    EXPECT_EQ(QString::fromUtf8(BilanzKoepfe[2].Hinweis), QStringLiteral("Anzahl Spiele verloren"));
    EXPECT_STREQ(BilanzKoepfe[0].Bild, "HANDSIEG");
    EXPECT_STREQ(BilanzKoepfe[1].Bild, "HANDUNENTSCHIEDEN");
    EXPECT_STREQ(BilanzKoepfe[2].Bild, "HANDNIEDERLAGE");
    EXPECT_STREQ(BilanzDruckBilder[1], "HANDUNENTSCHIEDENDRUCK");
    // The names come from the tables themselves, so a table entry without a matching picture fails
    // here. The null check has to come first, since a null image has no pixel to read.
    for (const char* name : {BilanzKoepfe[0].Bild, BilanzKoepfe[1].Bild, BilanzKoepfe[2].Bild, BilanzDruckBilder[1]}) {
        const QImage bild = BilanzBild(name).toImage();
        ASSERT_FALSE(bild.isNull()) << name;
        EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0) << "the colour of the corner is transparent";
    }

    // The first flag decides alone when it is set: the row is white whatever the second one says.
    // Only with the first flag off does the second choose between blue and black.
    EXPECT_EQ(TrainerZeilenFarbe(true, true), QColor(Qt::white));
    EXPECT_EQ(TrainerZeilenFarbe(true, false), QColor(Qt::white));
    EXPECT_EQ(TrainerZeilenFarbe(false, true), QColor(Qt::blue));
    EXPECT_EQ(TrainerZeilenFarbe(false, false), QColor(Qt::black));
}

}  // namespace
