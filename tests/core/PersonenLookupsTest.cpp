/*
 * Checks the lookups for people on records built byte by byte: the names shown for players and
 * referees, the comparison of two players, the search for another club in the squad, a referee's
 * active years, the texts for coach codes and the sorting of referees. The helpers spieler() and
 * schiri() turn a few named fields into whole records, so a case states only what it is about.
 * Most tests then walk a table of inputs and expected results. The squad test is the one that
 * fills global tables, Mannschaften and Kader, and it clears them before and after.
 */
#include <gtest/gtest.h>

#include "core/Cp1252.h"
#include "core/PersonenLookups.h"
#include "core/TKaderEintrag.h"
#include "core/TMannschaft.h"
#include "support/ByteBuilder.h"

#include <vector>

namespace {

// The records hold one byte per character, so texts are converted before they are written:
// "Müller" takes 6 bytes here, against 7 in UTF-8.
std::string cp(const QString& text) { return cp1252::vonQString(text); }

// The default values let a case leave fields out. Designated initialisers must follow the order of
// declaration, so moving a member breaks the cases that name it.
struct SpielerFelder {
    QString nachname;
    QString vorname{};
    QString kuenstlername{};
    QString neuerName{};
    std::string neuerNameAb{};
    std::string geburtsdatum{};
};

// A player record from the documented offsets of the player file.
TSpieler spieler(const SpielerFelder& f) {
    // Each text field takes one byte more than its capacity, which gives the next offset: 6 + 25 +
    // 1 = 32 for the first name and 32 + 20 + 1 = 53 for the one after it.
    return ByteBuilder(256)
        .ch(0, 'A')
        .u16(2, 1)
        .pstr(6, 25, cp(f.nachname))
        .pstr(32, 20, cp(f.vorname))
        .pstr(53, 20, cp(f.kuenstlername))
        .pstr(74, 20, "NONE")
        .pstr(95, 8, f.geburtsdatum)
        .pstr(104, 25, cp(f.neuerName))
        .pstr(130, 8, f.neuerNameAb)
        .als<TSpieler>();
}

// Appearances and seasons are held separately for the referee and the assistant role, which the
// test of the active years relies on.
struct SchiriFelder {
    QString name;
    QString vorname{};
    QString neuerName{};
    std::string neuerNameAb{};
    std::uint8_t doktor = 0;
    QString wohnort{};
    QString verband{};
    std::uint16_t einsaetze = 0;
    std::string ersteSaison{};
    std::string letzteSaison{};
    std::uint16_t einsaetzeAssistent = 0;
    std::string ersteSaisonAssistent{};
    std::string letzteSaisonAssistent{};
};

// A referee record from the documented offsets of the referee file.
TSchiedsrichter schiri(const SchiriFelder& f) {
    // The seasons have room for 7 characters, enough for "2003/04". Both roles have their own
    // group: the referee's fields start at 414, the assistant's at 440.
    return ByteBuilder(500)
        .u16(0, 1)
        .ch(2, 'A')
        .ch(3, 'S')
        .u16(4, 1)
        .u8(6, f.doktor)
        .pstr(7, 25, cp(f.name))
        .pstr(33, 15, cp(f.vorname))
        .pstr(58, 25, cp(f.neuerName))
        .pstr(84, 8, f.neuerNameAb)
        .pstr(93, 40, cp(f.wohnort))
        .pstr(134, 25, cp(f.verband))
        .u16(414, f.einsaetze)
        .pstr(424, 7, f.ersteSaison)
        .pstr(432, 7, f.letzteSaison)
        .u16(440, f.einsaetzeAssistent)
        .pstr(442, 7, f.ersteSaisonAssistent)
        .pstr(450, 7, f.letzteSaisonAssistent)
        .als<TSchiedsrichter>();
}

// Dates are written year first, so they order like plain text. The change is dated 20030715: that
// day still shows "Meier", and the 16th is the first to show "Schulze (geb. Meier)".
TEST(SpielerAnzeigeName, LaterNameAppliesFromTheDayAfterItsDate) {
    const TSpieler heirat = spieler({.nachname = QStringLiteral("Meier"), .vorname = QStringLiteral("Jürgen"),
                                     .neuerName = QStringLiteral("Schulze"), .neuerNameAb = "20030715"});
    // The artist name goes in brackets after two blanks, behind the first name if that is shown.
    const TSpieler kuenstler = spieler({.nachname = QStringLiteral("Nascimento"), .vorname = QStringLiteral("Edson"),
                                        .kuenstlername = QStringLiteral("Pelé")});
    // A record with a later name does not show its artist name, not even before the change
    // applies: on 19990101 the result is plain "Alt", without "(Kunst)".
    const TSpieler beides = spieler({.nachname = QStringLiteral("Alt"), .kuenstlername = QStringLiteral("Kunst"),
                                     .neuerName = QStringLiteral("Neu"), .neuerNameAb = "19990101"});
    // A later name made of blanks counts as none, although its date has passed.
    const TSpieler leererNeuerName = spieler({.nachname = QStringLiteral("Blank"), .neuerName = QStringLiteral("   "),
                                              .neuerNameAb = "19990101"});
    // These texts fill their fields. The full name would have 25 + 2 + 20 + 7 + 25 + 1 = 80
    // characters; the cut at 75 drops the last four letters of the birth name and the closing
    // bracket.
    const QString lang(25, u'L');
    const QString neu(25, u'N');
    const QString vor(20, u'V');
    const TSpieler langerName =
        spieler({.nachname = lang, .vorname = vor, .neuerName = neu, .neuerNameAb = "19990101"});
    // The table holds references to the records above, so those must be named variables that
    // outlive it.
    const struct {
        const TSpieler& s;
        bool mitVorname;
        QString datum;
        QString name;
    } faelle[] = {
        {heirat, true, QStringLiteral("20030714"), QStringLiteral("Meier, Jürgen")},
        {heirat, true, QStringLiteral("20030715"), QStringLiteral("Meier, Jürgen")},
        {heirat, true, QStringLiteral("20030716"), QStringLiteral("Schulze, Jürgen (geb. Meier)")},
        {heirat, false, QStringLiteral("20030716"), QStringLiteral("Schulze (geb. Meier)")},
        {heirat, false, QStringLiteral("20030715"), QStringLiteral("Meier")},
        {kuenstler, true, QStringLiteral("20000101"), QStringLiteral("Nascimento, Edson  (Pelé)")},
        {kuenstler, false, QStringLiteral("20000101"), QStringLiteral("Nascimento  (Pelé)")},
        {beides, false, QStringLiteral("20000101"), QStringLiteral("Neu (geb. Alt)")},
        {beides, false, QStringLiteral("19990101"), QStringLiteral("Alt")},
        {leererNeuerName, false, QStringLiteral("20000101"), QStringLiteral("Blank")},
        {langerName, true, QStringLiteral("20000101"),
         (neu + QStringLiteral(", ") + vor + QStringLiteral(" (geb. ") + lang + u')').left(75)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(SpielerAnzeigeName(f.s, f.mitVorname, f.datum), f.name) << f.name.toStdString();
    }
}

// The birth name appears for the date 99999999 but not for 20050102, although the later name
// already applies on both. As with players, the day of the change itself still shows the old name.
TEST(SchiedsrichterAnzeigeName, BirthNameOnlyForTheOpenDate) {
    const TSchiedsrichter s = schiri({.name = QStringLiteral("Alt"), .vorname = QStringLiteral("Bernd"),
                                      .neuerName = QStringLiteral("Neu"), .neuerNameAb = "20050101"});
    EXPECT_EQ(SchiedsrichterAnzeigeName(s, true, QStringLiteral("20050101")), QStringLiteral("Alt, Bernd"));
    EXPECT_EQ(SchiedsrichterAnzeigeName(s, true, QStringLiteral("20050102")), QStringLiteral("Neu, Bernd"));
    EXPECT_EQ(SchiedsrichterAnzeigeName(s, false, QStringLiteral("99999999")), QStringLiteral("Neu (geb. Alt)"));
    // A first name of blanks leaves no comma behind, even though it was asked for.
    const TSchiedsrichter ohne = schiri({.name = QStringLiteral("Alt"), .vorname = QStringLiteral("  ")});
    EXPECT_EQ(SchiedsrichterAnzeigeName(ohne, true, QStringLiteral("99999999")), QStringLiteral("Alt"));
}

// Only the value 1 gives the title here; 2 shows none. Town and association are joined by a slash
// when both are present, one alone stands without it, and with neither the brackets go too.
TEST(SchiedsrichterVollName, TitleNameAndHomeTownWithAssociation) {
    const struct {
        std::uint8_t doktor;
        QString wohnort;
        QString verband;
        QString name;
    } faelle[] = {
        {1, QStringLiteral("Köln"), QStringLiteral("Mittelrhein"),
         QStringLiteral("Dr. Merk, Markus (Köln/Mittelrhein)")},
        {0, QStringLiteral("Köln"), QString(), QStringLiteral("Merk, Markus (Köln)")},
        {0, QString(), QStringLiteral("Mittelrhein"), QStringLiteral("Merk, Markus (Mittelrhein)")},
        {2, QString(), QString(), QStringLiteral("Merk, Markus")},
    };
    for (const auto& f : faelle) {
        const TSchiedsrichter s = schiri({.name = QStringLiteral("Merk"), .vorname = QStringLiteral("Markus"),
                                          .doktor = f.doktor, .wohnort = f.wohnort, .verband = f.verband});
        EXPECT_EQ(SchiedsrichterVollName(s, QStringLiteral("20000101")), f.name);
    }
}

// Blanks around the names are ignored, but case is not: "MÜLLER" is another player than "Müller".
// A later name on one side alone also makes two records differ.
TEST(GleicherSpieler, SameTrimmedNamesAndBirthDate) {
    const TSpieler a = spieler({.nachname = QStringLiteral("Müller"), .vorname = QStringLiteral("Gerd"),
                                .neuerName = QString(), .geburtsdatum = "03111945"});
    const TSpieler b = spieler({.nachname = QStringLiteral(" Müller "), .vorname = QStringLiteral("Gerd  "),
                                .geburtsdatum = "03111945"});
    const TSpieler c = spieler({.nachname = QStringLiteral("Müller"), .vorname = QStringLiteral("Gerd"),
                                .geburtsdatum = "03111946"});
    const TSpieler d = spieler({.nachname = QStringLiteral("MÜLLER"), .vorname = QStringLiteral("Gerd"),
                                .geburtsdatum = "03111945"});
    const TSpieler e = spieler({.nachname = QStringLiteral("Müller"), .vorname = QStringLiteral("Gerd"),
                                .neuerName = QStringLiteral("Schmidt"), .geburtsdatum = "03111945"});
    EXPECT_TRUE(GleicherSpieler(a, b));
    EXPECT_FALSE(GleicherSpieler(a, c));
    EXPECT_FALSE(GleicherSpieler(a, d));
    EXPECT_FALSE(GleicherSpieler(a, e));
}

// The club passed in is left out of the search, and the last remaining active entry wins. Player
// 50 is active at clubs 1 and 2: asked from club 3 the answer is club 2, asked from club 2 it is
// club 1. A player with no other club, or not in the squad, gives no value.
TEST(AndererVereinDesSpielers, LastActiveEntryAtAnotherClubOfTheSquad) {
    ClearMannschaften();
    ClearKader();
    const std::pair<std::uint16_t, const char*> vereine[] = {{1, "Erster"}, {2, "Zweiter"}, {3, "Dritter"}};
    // The increment comes before the access, so both tables are filled from element 1.
    long long i = 0;
    for (const auto& [nr, name] : vereine) {
        Mannschaften[++i] = ByteBuilder(120).u16(0, nr).pstr(2, 30, name).als<TMannschaft>();
    }
    const struct {
        char status;
        std::uint16_t verein;
        std::uint16_t spieler;
    } eintraege[] = {{'A', 1, 50}, {'A', 2, 50}, {'G', 3, 50}, {'A', 3, 51}, {'A', 1, 52}};
    i = 0;
    for (const auto& e : eintraege) {
        Kader[++i] = ByteBuilder(70).ch(0, e.status).u16(2, e.verein).u16(4, e.spieler).als<TKaderEintrag>();
    }
    // Entries 6 to 749 stay empty, so a search that stopped at the first gap would miss this one
    // and find no other club for player 52.
    Kader[750] = ByteBuilder(70).ch(0, 'A').u16(2, 3).u16(4, 52).als<TKaderEintrag>();

    EXPECT_EQ(AndererVereinDesSpielers(50, 3), std::optional<QString>(QStringLiteral("Zweiter")));  // "G" not counted
    EXPECT_EQ(AndererVereinDesSpielers(50, 2), std::optional<QString>(QStringLiteral("Erster")));
    EXPECT_EQ(AndererVereinDesSpielers(51, 3), std::nullopt);
    EXPECT_EQ(AndererVereinDesSpielers(52, 1), std::optional<QString>(QStringLiteral("Dritter")));  // entry 750
    EXPECT_EQ(AndererVereinDesSpielers(99, 1), std::nullopt);
    // The tables are global; without this the entries would still be there for tests that run
    // later.
    ClearMannschaften();
    ClearKader();
}

// A role counts only if it has appearances. With both active, the earlier start and the later end
// win: 1990 to 1998 and 1985 to 2001 give 1985 to 2001. With neither, the seasons of the referee
// role are used. A blank last season becomes "0000" instead of an empty text.
TEST(SchiedsrichterEinsatzZeitraum, YearsOfTheRolesHeWasActiveIn) {
    const struct {
        SchiriFelder f;
        QString erstes;
        QString letztes;
    } faelle[] = {
        {{.name = QStringLiteral("S"), .einsaetze = 5, .ersteSaison = "1990", .letzteSaison = "1998"},
         QStringLiteral("1990"), QStringLiteral("1998")},
        {{.name = QStringLiteral("S"), .ersteSaison = "1990", .letzteSaison = "1998"},  // no appearance in either role
         QStringLiteral("1990"), QStringLiteral("1998")},
        {{.name = QStringLiteral("S"), .einsaetze = 5, .ersteSaison = "1990", .letzteSaison = "  "},
         QStringLiteral("1990"), QStringLiteral("0000")},
        {{.name = QStringLiteral("S"), .einsaetzeAssistent = 3, .ersteSaisonAssistent = "1985",
          .letzteSaisonAssistent = "1989"},
         QStringLiteral("1985"), QStringLiteral("1989")},
        {{.name = QStringLiteral("S"), .einsaetze = 5, .ersteSaison = "1990", .letzteSaison = "1998",
          .einsaetzeAssistent = 3, .ersteSaisonAssistent = "1985", .letzteSaisonAssistent = "2001"},
         QStringLiteral("1985"), QStringLiteral("2001")},
    };
    for (const auto& f : faelle) {
        const TEinsatzZeitraum z = SchiedsrichterEinsatzZeitraum(schiri(f.f));
        EXPECT_EQ(z.ErstesJahr, f.erstes);
        EXPECT_EQ(z.LetztesJahr, f.letztes);
    }
}

// Codes without a meaning, such as 0, 11 and 98, give a single blank and not an empty text.
TEST(TrainerTexte, FunctionAndDepartureCodes) {
    const std::pair<int, const char*> funktionen[] = {
        {1, "Cheftrainer"},     {2, "Co-Trainer"},      {3, "Interimstrainer"},   {4, "Teamchef"},
        {5, "Torwarttrainer"},  {6, "Amateurtrainer"},  {7, "Jugendtrainer"},     {8, "Spielertrainer"},
        {9, "DFB-Bundestrainer"}, {10, "DFB-Trainer"},  {99, "Trainer im Ausland"}, {0, " "},
        {11, " "},              {98, " "},              {255, " "}};
    // The codes are kept as int and narrowed only for the call, so that a failure prints a number;
    // an 8-bit value would be printed as a character.
    for (const auto& [code, text] : funktionen) {
        EXPECT_EQ(TrainerFunktionText(static_cast<std::uint8_t>(code)), QString::fromUtf8(text)) << code;
    }
    const std::pair<int, const char*> abgaenge[] = {
        {1, "Vorzeitig Entlassen"}, {2, "Vom Traineramt zurückgetreten"}, {3, "Vertrag wurde aufgelöst"},
        {4, "Freigestellt für Trainerlehrgang"}, {5, "Vereinsinsolvenz"}, {6, "Beurlaubt"},
        {7, "Neue Aufgabe im Verein"}, {0, " "}, {8, " "}, {99, " "}};
    for (const auto& [code, text] : abgaenge) {
        EXPECT_EQ(TrainerAbgangText(static_cast<std::uint8_t>(code)), QString::fromUtf8(text)) << code;
    }
}

// The referees 1 to n of a list whose element 0 is the query slot, by their numbers.
std::vector<int> nummern(const std::vector<TSchiedsrichter>& liste) {
    std::vector<int> n;
    for (std::size_t i = 1; i < liste.size(); ++i) n.push_back(liste[i].SchiedsrichterNummer);
    return n;
}

// schiri() gives each record the number 1, so the numbers are set here by position in the input:
// after the first push_back the size is 2 and the number 1. The 999 in element 0 marks the query
// slot, so a sort that moved it would show.
std::vector<TSchiedsrichter> schiriListe(const std::vector<SchiriFelder>& felder) {
    std::vector<TSchiedsrichter> liste(1);
    ClearSchiedsrichterListe(liste);
    liste[0].SchiedsrichterNummer = 999;
    for (const SchiriFelder& f : felder) {
        liste.push_back(schiri(f));
        liste.back().SchiedsrichterNummer = static_cast<std::uint16_t>(liste.size() - 1);
    }
    return liste;
}

TEST(SortiereSchiedsrichterNachName, ByTheNameTheListsShowWithTheBirthNameThenByFirstName) {
    // This later name fills its field, so both keys in the case of the cut name are equal up to
    // character 50. The differing letters Z and B stand at 51, and the first names Anton and Bernd
    // decide; without the cut the order would be 2, 1.
    const QString gleich(25, u'N');
    const struct {
        const char* was;
        std::vector<SchiriFelder> felder;
        // The input numbers in the order expected after the sort. For the two equal Webers, moving
        // referee 3 to the front by a swap puts referee 1 last, giving 3, 2, 1; a stable sort
        // would give 3, 1, 2.
        std::vector<int> folge;
    } faelle[] = {
        // A later name counts whatever its date: "Abel (geb. Zander)" before "Becker".
        {"later name of the future",
         {{.name = QStringLiteral("Zander"), .neuerName = QStringLiteral("Abel"), .neuerNameAb = "29991231"},
          {.name = QStringLiteral("Becker")}},
         {1, 2}},
        // "Meier (geb. Alt)" after "Meier": the birth name follows the later name.
        {"birth name after the later name",
         {{.name = QStringLiteral("Alt"), .neuerName = QStringLiteral("Meier"), .neuerNameAb = "19990101"},
          {.name = QStringLiteral("Meier")}},
         {2, 1}},
        // Names that differ only in case are equal: the first names decide.
        {"case ignored, first name decides",
         {{.name = QStringLiteral("meier"), .vorname = QStringLiteral("Bert")},
          {.name = QStringLiteral("Meier"), .vorname = QStringLiteral("Anna")}},
         {2, 1}},
        {"umlaut as its base letter", {{.name = QStringLiteral("Müller")}, {.name = QStringLiteral("Muz")}}, {1, 2}},
        // Only the first 50 characters of the name count: 25 of the later name, " (geb. " and 18 of
        // the birth name.
        {"key cut to 50 characters",
         {{.name = QStringLiteral("AAAAAAAAAAAAAAAAAAZ"), .vorname = QStringLiteral("Anton"), .neuerName = gleich,
           .neuerNameAb = "19990101"},
          {.name = QStringLiteral("AAAAAAAAAAAAAAAAAAB"), .vorname = QStringLiteral("Bernd"), .neuerName = gleich,
           .neuerNameAb = "19990101"}},
         {1, 2}},
        // The selection sort swaps the smallest to the front: of two equal referees the second
        // comes first afterwards.
        {"equal referees as the selection sort leaves them",
         {{.name = QStringLiteral("Weber"), .vorname = QStringLiteral("Uwe")},
          {.name = QStringLiteral("Weber"), .vorname = QStringLiteral("Uwe")},
          {.name = QStringLiteral("Albers")}},
         {3, 2, 1}},
    };
    for (const auto& f : faelle) {
        std::vector<TSchiedsrichter> liste = schiriListe(f.felder);
        // The count is that of the referees, one less than the size of the list, because element 0
        // is not sorted.
        SortiereSchiedsrichterNachName(liste, f.felder.size());
        EXPECT_EQ(nummern(liste), f.folge) << f.was;
        EXPECT_EQ(liste[0].SchiedsrichterNummer, 999) << "the query slot stays";
    }
}

// The calls build on each other. A count of 0 changes nothing, 2 swaps Zorn and Yilmaz but leaves
// Abel in third place although it sorts first, and 7, more than the list holds, sorts the three
// that are there.
TEST(SortiereSchiedsrichterNachName, OnlyElementsOneToN) {
    std::vector<TSchiedsrichter> liste = schiriListe(
        {{.name = QStringLiteral("Zorn")}, {.name = QStringLiteral("Yilmaz")}, {.name = QStringLiteral("Abel")}});
    SortiereSchiedsrichterNachName(liste, 0);
    EXPECT_EQ(nummern(liste), (std::vector<int>{1, 2, 3}));
    SortiereSchiedsrichterNachName(liste, 2);
    EXPECT_EQ(nummern(liste), (std::vector<int>{2, 1, 3}));
    SortiereSchiedsrichterNachName(liste, 7);
    EXPECT_EQ(nummern(liste), (std::vector<int>{3, 2, 1}));
}

}  // namespace
