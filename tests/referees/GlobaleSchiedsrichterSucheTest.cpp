// The global referee search: the criteria of the fields as a table, refused characters with
// the field that holds them, the five tests on records built in the test (deleted and
// continuation records never hits), both hit orders with their ties, the grid texts, the
// "Suchen" rule, and the search over generated leagues: each referee file once under the
// league that owns it, a damaged file skipped, the open league and season kept.

#include <gtest/gtest.h>

#include <cstring>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/LigaAuswahl.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "referees/GlobaleSchiedsrichterSuche.h"
#include "referees/SchiriFixtur.h"
#include "support/MeldungsRecorder.h"
#include "support/TestLiga.h"

namespace {

// Turns raw file bytes into a record. The array must hold at least sizeof(TSchiedsrichter) bytes,
// because the copy does not look at its length.
TSchiedsrichter ausBytes(const QByteArray& b) {
    TSchiedsrichter s{};
    std::memcpy(&s, b.constData(), sizeof s);
    return s;
}

// The field is trimmed, one star at the end is taken off and marks the criterion as generic, the
// letters a to z become capitals and the rest is cut to the maximum length. An empty field counts
// as generic with an empty text, just like a lone star.
TEST(GlobaleSchiedsrichterSuche, CriterionOfAField) {
    struct Fall {
        const char* feld;
        int max;
        const char* text;
        bool generisch;
    };
    // Order matters in these rows. "  Öz* " is trimmed before the star is sought, otherwise the
    // blank behind it would hide it. In "abcdefghij*" with length 4 the star is seen before the
    // cut, so "ABCD" is still generic. A star in the middle or a double star at the end stays in
    // the text and the criterion is exact.
    const Fall faelle[] = {
        {"Müll*", 25, "MüLL", true},       {"", 25, "", true},           {"*", 25, "", true},
        {"  müller ", 25, "MüLLER", false}, {"M*ller", 25, "M*LLER", false}, {"ab**", 25, "AB**", false},
        {"  Öz* ", 25, "ÖZ", true},         {"abcdefghij*", 4, "ABCD", true}, {"abcdefghij", 4, "ABCD", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        const TSchiriKriterium k = SchiriKriterium(QString::fromUtf8(f.feld), f.max);
        EXPECT_EQ(k.Text, QString::fromUtf8(f.text));
        EXPECT_EQ(k.Generisch, f.generisch);
    }
}

TEST(GlobaleSchiedsrichterSuche, RefusedCriteriaNameTheirFieldAndShowTheBox) {
    struct Fall {
        TSchiriSuchEingabe eingabe;
        SchiriSuchFeld feld;
    };
    // In the second row the surname is filled and valid, so the field reported has to be the one
    // with the refused character, not simply the first one filled in.
    const Fall faelle[] = {
        {{.Nachname = QStringLiteral("M*ller")}, SchiriSuchFeld::Nachname},
        {{.Nachname = QStringLiteral("Meier"), .Vorname = QStringLiteral("Jo1")}, SchiriSuchFeld::Vorname},
        {{.Wohnort = QStringLiteral("St. Gallen")}, SchiriSuchFeld::Wohnort},
        {{.Verband = QStringLiteral("SV 09")}, SchiriSuchFeld::Verband},
    };
    for (const Fall& f : faelle) {
        MeldungsRecorder meldungen;
        // The result holds either criteria or, as here, no criteria and the field at fault, which
        // tells the caller where the input must be corrected.
        const TSchiriKriterienErgebnis e = BildeSchiriKriterien(f.eingabe, true);
        EXPECT_FALSE(e.Kriterien.has_value());
        EXPECT_EQ(e.Feld, f.feld);
        // Comparing the whole list also proves that the message appears once and not once per
        // field.
        EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien.")});
    }
}

TEST(GlobaleSchiedsrichterSuche, CriteriaOfTheFields) {
    MeldungsRecorder meldungen;
    // "Jo1" is refused as a first name in the test above. Here it must pass unnoticed because
    // OhneVorname is set.
    const TSchiriKriterienErgebnis e = BildeSchiriKriterien({.Nachname = QStringLiteral("Müll*"),
                                                             .Vorname = QStringLiteral("Jo1"),
                                                             .OhneVorname = true,
                                                             .Geburtsdatum = QStringLiteral("02.01.1970"),
                                                             .Wohnort = QStringLiteral("Köln"),
                                                             .Verband = QStringLiteral("wfv*")},
                                                            true);
    ASSERT_TRUE(e.Kriterien.has_value());
    EXPECT_EQ(meldungen.anzahl(), 0u) << "the first name is not read while only referees without one are sought";
    EXPECT_EQ(e.Kriterien->Name.Text, QStringLiteral("MüLL"));
    EXPECT_TRUE(e.Kriterien->Name.Generisch);
    // Empty and not generic means an exact comparison with an empty text, so only referees without
    // a first name fit. An untouched field would give an empty generic criterion, which fits every
    // first name.
    EXPECT_EQ(e.Kriterien->Vorname.Text, QString());
    EXPECT_FALSE(e.Kriterien->Vorname.Generisch);
    // The dots are removed, so the criterion has the same eight digits as the date in the record
    // and both can be compared directly.
    EXPECT_EQ(e.Kriterien->Geburtsdatum, QStringLiteral("02011970"));
    EXPECT_EQ(e.Kriterien->Wohnort.Text, QStringLiteral("KöLN"));
    EXPECT_FALSE(e.Kriterien->Wohnort.Generisch);
    EXPECT_EQ(e.Kriterien->Verband.Text, QStringLiteral("WFV"));
    EXPECT_EQ(BildeSchiriKriterien({}, true).Kriterien->Geburtsdatum, QString()) << "the caption \"Datum\" sets none";
}

TEST(GlobaleSchiedsrichterSuche, TheFiveTests) {
    // Takes the criteria out of the optional without a check, so each row below must hold input
    // that is accepted.
    const auto kriterien = [](TSchiriSuchEingabe e) { return *BildeSchiriKriterien(e, false).Kriterien; };
    struct Fall {
        const char* was;
        SchiriFelder satz;
        TSchiriSuchEingabe eingabe;
        bool treffer;
    };
    // The base record of the table. The next three records each change it only where needed, so
    // the outcome of a row can be put down to that one difference.
    const SchiriFelder mueller{.satz = 1, .name = QStringLiteral("Müller"), .vorname = QStringLiteral("Hans"),
                               .geburtsdatum = "02011970", .wohnort = QStringLiteral("Köln"),
                               .verband = QStringLiteral("WDFV")};
    SchiriFelder muellner = mueller;
    muellner.name = QStringLiteral("Müllner");
    // The old name is changed as well, so that a hit for "Müll*" can come only from the new name.
    SchiriFelder neuerName = mueller;
    neuerName.name = QStringLiteral("Schmitz");
    neuerName.neuerName = QStringLiteral("Müllerin");
    SchiriFelder ohneVorname = mueller;
    ohneVorname.vorname.clear();
    // A continuation record with a town but no name. It must not be found even by its town, as it
    // is not a referee of its own.
    SchiriFelder folge{.satz = 7, .nummer = 1, .wohnort = QStringLiteral("Köln"), .haupt = 1};
    // Both sides are compared with only a to z capitalised. "müller" and "Müller" both become
    // "MüLLER" and are equal, while "MÜLLER" keeps its capital umlaut and differs. With a star the
    // text need only be the beginning, so "WD" fits "WDFV"; without it "WDF" does not. The same
    // rule keeps "Müller" from finding the new name "Müllerin".
    const Fall faelle[] = {
        {"Müll* finds Müller", mueller, {.Nachname = QStringLiteral("Müll*")}, true},
        {"Müll* finds Müllner", muellner, {.Nachname = QStringLiteral("Müll*")}, true},
        {"Müll* finds a new name", neuerName, {.Nachname = QStringLiteral("Müll*")}, true},
        {"MÜLLER: umlauts keep their case", mueller, {.Nachname = QStringLiteral("MÜLLER")}, false},
        {"müller without a star: equal", mueller, {.Nachname = QStringLiteral("müller")}, true},
        {"Müller without a star: not Müllner", muellner, {.Nachname = QStringLiteral("Müller")}, false},
        {"Müller without a star: not the new name Müllerin", neuerName, {.Nachname = QStringLiteral("Müller")}, false},
        {"first name generic", mueller, {.Vorname = QStringLiteral("Ha*")}, true},
        {"first name exact", mueller, {.Vorname = QStringLiteral("Ha")}, false},
        {"birth date equal", mueller, {.Geburtsdatum = QStringLiteral("02.01.1970")}, true},
        {"birth date other", mueller, {.Geburtsdatum = QStringLiteral("01.02.1970")}, false},
        {"home town", mueller, {.Wohnort = QStringLiteral("köln")}, true},
        {"home town generic", mueller, {.Wohnort = QStringLiteral("K*")}, true},
        {"association", mueller, {.Verband = QStringLiteral("WDF")}, false},
        {"association generic", mueller, {.Verband = QStringLiteral("wd*")}, true},
        {"without first name: one with a first name", mueller,
         {.Vorname = QStringLiteral("Hans"), .OhneVorname = true}, false},
        {"without first name: one without", ohneVorname, {.Vorname = QStringLiteral("Hans"), .OhneVorname = true}, true},
        {"an empty surname meets no continuation record", folge, {}, false},
        {"a continuation's home town is no hit", folge, {.Wohnort = QStringLiteral("Köln")}, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(PasstZuKriterien(schiriSatz(f.satz), kriterien(f.eingabe)), f.treffer) << f.was;
    }
    // Empty criteria fit every referee, so this record can be turned down only because it is
    // deleted.
    EXPECT_FALSE(PasstZuKriterien(ausBytes(geloeschterSatz(8)), kriterien({})))
        << "an empty surname meets no deleted record";
}

// Builds a hit without any file. Extension and record number are the same in all of them, so the
// sorting tests depend only on the columns passed in.
TSchiedsrichterTreffer treffer(const char* liga, const char* name, const char* vorname, const char* geburt,
                               char funktion = 'S', char status = 'A') {
    return {QString::fromUtf8(liga), QStringLiteral("001"), QString(),
            schiriSatz({.satz = 1, .status = status, .funktion = funktion, .name = QString::fromUtf8(name),
                        .vorname = QString::fromUtf8(vorname), .geburtsdatum = geburt})};
}

// Joins the sorted columns of each hit into one string and keeps the order of the list, so that a
// failed comparison shows the whole order at once.
std::vector<QString> reihe(const std::vector<TSchiedsrichterTreffer>& t) {
    std::vector<QString> r;
    for (const TSchiedsrichterTreffer& x : t) {
        r.push_back(x.LigaName + QLatin1Char('|') + x.Schiedsrichter.Name.q() + QLatin1Char('|') +
                    x.Schiedsrichter.Vorname.q() + QLatin1Char('|') + x.Schiedsrichter.Geburtsdatum.q());
    }
    return r;
}

TEST(GlobaleSchiedsrichterSuche, HitsByLeagueThenNameThenFirstName) {
    // Upper and lower case must not count. By character code "bundesliga" would come after
    // "Oberliga", and "Meier" before "meier". As both pairs are equal here, the first name decides
    // and Anton comes before Udo.
    std::vector<TSchiedsrichterTreffer> t{treffer("Oberliga", "Zorn", "Udo", "01011960"),
                                          treffer("bundesliga", "Meier", "Udo", "01011960"),
                                          treffer("Oberliga", "Adam", "Karl", "01011960"),
                                          treffer("Bundesliga", "meier", "Anton", "01011960")};
    SortiereTreffer(t, SchiriTrefferOrdnung::Liga);
    EXPECT_EQ(reihe(t), (std::vector<QString>{"Bundesliga|meier|Anton|01011960", "bundesliga|Meier|Udo|01011960",
                                              "Oberliga|Adam|Karl|01011960", "Oberliga|Zorn|Udo|01011960"}));
}

TEST(GlobaleSchiedsrichterSuche, HitsByNameThenFirstNameThenBirthDateTextThenLeague) {
    // Anton comes first although his date is the last as text, because the first name ranks above
    // the date. The two hits of 01051980 are equal up to the date, so the league puts Bundesliga
    // before Oberliga.
    std::vector<TSchiedsrichterTreffer> t{treffer("Oberliga", "Meier", "Hans", "02011970"),
                                          treffer("Bundesliga", "Meier", "Hans", "01051980"),
                                          treffer("Oberliga", "Meier", "Hans", "01051980"),
                                          treffer("Amateurliga", "Meier", "Anton", "31121999")};
    SortiereTreffer(t, SchiriTrefferOrdnung::Name);
    EXPECT_EQ(reihe(t), (std::vector<QString>{"Amateurliga|Meier|Anton|31121999", "Bundesliga|Meier|Hans|01051980",
                                              "Oberliga|Meier|Hans|01051980", "Oberliga|Meier|Hans|02011970"}))
        << "the day decides first: born 1980 comes before born 1970";
}

TEST(GlobaleSchiedsrichterSuche, GridTexts) {
    // The first two hits share a league and the third has another, which is needed for the rule
    // about repeated league names below.
    std::vector<TSchiedsrichterTreffer> t{treffer("Bundesliga", "Meier", "Hans", "02011970"),
                                          treffer("Bundesliga", "Adam", "", "", 'L', 'I'),
                                          treffer("Oberliga", "Zorn", "Udo", "", 'B', 'D')};
    t[0].Schiedsrichter.DoktorTitel = 1;
    t[0].Schiedsrichter.Wohnort.setQ(QStringLiteral("Köln"));
    t[0].Schiedsrichter.Verband.setQ(QStringLiteral("WDFV"));
    t[1].Schiedsrichter.Wohnort.setQ(QStringLiteral("Bonn"));
    t[2].Schiedsrichter.Bild.setQ(QStringLiteral("zorn"));
    // Seven columns. The last has no heading, as its cells hold the name of a picture instead of a
    // text to read.
    EXPECT_EQ(TrefferUeberschriften(), (QStringList{"Liga", "Schiedsrichtername", "Geb.Datum", "Wohnort/Verband",
                                                    "Zugeordnetes Bitmap", "Status", ""}));
    // The title flag puts "Dr. " in front of the name, and town and association are joined by a
    // slash. A missing bitmap gives a single blank rather than an empty cell, and " Aktiv" begins
    // with a blank, which the exact comparison requires.
    EXPECT_EQ(TrefferZellen(t, 0, SchiriTrefferOrdnung::Liga),
              (QStringList{"Bundesliga", "Dr. Meier, Hans", "02.01.1970", "Köln/WDFV", " ", " Aktiv", "SCHIRIPFEIFE"}));
    // Sorted by league, a row leaves out the league when the row above has the same one. Parts
    // that are missing take their separators with them: no comma without a first name, no slash
    // without an association. Function 'L' selects the flag picture.
    EXPECT_EQ(TrefferZellen(t, 1, SchiriTrefferOrdnung::Liga),
              (QStringList{"", "Adam", "", "Bonn", " ", "Inaktiv", "SCHIRIFAHNE"}));
    // Sorted by name, neighbouring rows say nothing about the league, so it is written even when
    // it repeats.
    EXPECT_EQ(TrefferZellen(t, 1, SchiriTrefferOrdnung::Name)[0], QStringLiteral("Bundesliga"));
    // The league differs from the row above and is shown again. Status 'D' gives an empty text,
    // and function 'B' gets the same picture as 'S'.
    EXPECT_EQ(TrefferZellen(t, 2, SchiriTrefferOrdnung::Liga),
              (QStringList{"Oberliga", "Zorn, Udo", "", "", "zorn", "", "SCHIRIPFEIFE"}));
}

TEST(GlobaleSchiedsrichterSuche, WhenSuchenCanBePressed) {
    struct Fall {
        const char* nachname;
        const char* geaendert;
        bool datum;
        bool aktiv;
    };
    // A surname or a birth date is enough by itself; otherwise the text just changed must be
    // acceptable. "-Köln" and "St. Gallen" are not. The surname is not checked for its characters
    // here: "M*ller" enables the button, and the refusal comes only when the criteria are built.
    const Fall faelle[] = {
        {"M", "M", false, true},       {"", "", false, false},      {"", "", true, true},
        {"", "Köln", false, true},     {"", "-Köln", false, false}, {"", "St. Gallen", false, false},
        {"", "  ", true, true},        {"M*ller", "", false, true},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SchiriSuchenAktiv(QString::fromUtf8(f.nachname), QString::fromUtf8(f.geaendert), f.datum), f.aktiv)
            << f.nachname << " / " << f.geaendert;
    }
}

// Three leagues in one temporary folder: two with a referee file of their own and one that shares
// the file of the first. This lets the tests see whether a shared file is searched twice.
class GlobaleSchiedsrichterSucheLigenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .ligaName = "Erste Liga",
                                               .ligaExt = "001", .details = false});
        // Its own extension is 002 but its base data extension is 001, so its referees are those
        // of the first league and it must not show up as an owner in the hits.
        verknuepft = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 4, .ligaName = "Verbundene Liga",
                                                    .ligaExt = "002", .details = false, .stammExt = "001"});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 5, .ligaName = "Zweite Liga",
                                                .ligaExt = "003", .details = false});
        // Fixed contents, so that the hits are known exactly. Record 1 names record 3 as its
        // continuation, record 2 stands alone, record 3 points back to record 1 and record 4 is
        // deleted. Of these four only Müller and Adam may be found.
        schreibeDateiBytes(erste.datenPfad + QStringLiteral("Schiedsrichter.001"),
                           schiriBytes({.satz = 1, .name = QStringLiteral("Müller"), .vorname = QStringLiteral("Hans"),
                                        .geburtsdatum = "02011970", .folge = 3})
                                   .bytes() +
                               schiriBytes({.satz = 2, .name = QStringLiteral("Adam"), .vorname = QStringLiteral("Udo"),
                                            .geburtsdatum = "05051975"})
                                   .bytes() +
                               schiriBytes({.satz = 3, .nummer = 1, .wohnort = QStringLiteral("Köln"), .haupt = 1})
                                   .bytes() +
                               geloeschterSatz(4));
        // Müllner has the same birth date as Müller in the first league, which the search by date
        // relies on.
        schreibeDateiBytes(zweite.datenPfad + QStringLiteral("Schiedsrichter.003"),
                           schiriBytes({.satz = 1, .name = QStringLiteral("Müllner"), .vorname = QStringLiteral("Eva"),
                                        .geburtsdatum = "02011970"})
                               .bytes());
    }
    // Runs before the members are destroyed, so the season is closed before the temporary folder
    // with its files is removed.
    void TearDown() override { SchliesseSaison(); }

    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten verknuepft;
    TestLiga::Daten zweite;
};

TEST_F(GlobaleSchiedsrichterSucheLigenTest, EachFileOnceUnderItsOwnerAndTheOpenSeasonKept) {
    // The league opened is the last one created, so the search has to look at leagues other than
    // the open one and must still leave this one open.
    ASSERT_TRUE(OeffneSaison(zweite.ligaName, zweite.saisons.back()));
    // A copy, not a reference: the global itself is what the search might change, and comparing it
    // with itself would prove nothing.
    const TLigaControl vorher = LigaControl;
    // A lone star gives an empty generic surname, so every referee fits and only the kind of
    // record can keep one out.
    const auto k = BildeSchiriKriterien({.Nachname = QStringLiteral("*")}, false);
    std::vector<TSchiedsrichterTreffer> t = SucheSchiedsrichter(*k.Kriterien);
    EXPECT_EQ(LigaControl.LigaName, vorher.LigaName);
    EXPECT_EQ(LigaControl.Saison, vorher.Saison);
    EXPECT_EQ(LigaControl.StammExt, vorher.StammExt);
    // Sorted before the comparison, so the test does not depend on the order in which the search
    // visits the leagues.
    SortiereTreffer(t, SchiriTrefferOrdnung::Liga);
    EXPECT_EQ(reihe(t), (std::vector<QString>{"Erste Liga|Adam|Udo|05051975", "Erste Liga|Müller|Hans|02011970",
                                              "Zweite Liga|Müllner|Eva|02011970"}))
        << "no continuation or deleted record, nothing under the linked league";
    ASSERT_FALSE(t.empty());
    // The extension of the owner, not 002 of the linked league that uses the same file.
    EXPECT_EQ(t[0].LigaExt, QStringLiteral("001"));
    EXPECT_EQ(t[0].Schiedsrichter.Bild.q(), QStringLiteral("NONE"));

    // The surname stays empty and so fits everyone. Müller and Müllner share the date in different
    // leagues, while Adam with 05051975 drops out, which makes two.
    const auto geburt = BildeSchiriKriterien({.Geburtsdatum = QStringLiteral("02.01.1970")}, false);
    EXPECT_EQ(SucheSchiedsrichter(*geburt.Kriterien).size(), 2u) << "only a birth date: every league's referee of it";
}

TEST_F(GlobaleSchiedsrichterSucheLigenTest, ADamagedFileIsSkippedWithoutABox) {
    // A directory in the place of the referee file: the file layer cannot read it.
    const QString datei = erste.datenPfad + QStringLiteral("Schiedsrichter.001");
    // The file has to go first, because mkdir fails while a file of that name exists.
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkdir(datei));
    // The league with the unreadable file is the open one. The recorder is created only
    // afterwards, so it counts the messages of the search alone and not those of opening the
    // season.
    ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
    MeldungsRecorder meldungen;
    // Empty criteria fit every referee, so Müller and Adam can be missing only because their file
    // cannot be read.
    const auto k = BildeSchiriKriterien({}, false);
    const std::vector<TSchiedsrichterTreffer> t = SucheSchiedsrichter(*k.Kriterien);
    // The search goes on after the failure and still reaches the last league. The linked league
    // adds nothing either, as it shares the unreadable file.
    EXPECT_EQ(reihe(t), (std::vector<QString>{"Zweite Liga|Müllner|Eva|02011970"}));
    EXPECT_EQ(meldungen.anzahl(), 0u);
    // The open league must survive even though it is the one whose file failed.
    EXPECT_EQ(LigaControl.LigaName.q(), QStringLiteral("Erste Liga"));
}

}  // namespace
