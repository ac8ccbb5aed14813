// The coach database list's engine: the four sorts with their ties, the filter and sort heading
// for every combination, the printout's remark wording, the list from a coach file built byte
// by byte (nationality filter, stations records of no loaded coach, coaches without one), and
// the text export against hand-written golden files at 33, 34, 35 and 36 rows.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <map>
#include <string>

#include "TrainerFixtur.h"
#include "coaches/TrainerDatenbank.h"
#include "core/Auswahlsortierung.h"
#include "core/DatumRoutinen.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "coaches/TrainerDatenbankReport.h"
#include "platform/Report.h"
#include "support/Golden.h"

namespace {

// Sets the six values the sorts compare or the tests look up and leaves the rest, the station
// included, at its defaults. Surnames and first names go in as single-byte characters, so an
// umlaut is written as an escape such as \xC4.
TTrainerListenEintrag eintrag(std::uint16_t nummer, const char* nachname, const char* vorname, const char* taetigkeit,
                              const char* verein, const char* land) {
    TTrainerListenEintrag e;
    e.Trainer.TrainerNummer = nummer;
    e.Trainer.Nachname = nachname;
    e.Trainer.Vorname = vorname;
    e.Taetigkeit = taetigkeit;
    e.Vereinsname = verein;
    e.Land = land;
    return e;
}

// Reduces a list to its coach numbers, so that a whole order is compared in one expectation. This
// works because each test gives its coaches distinct numbers; a repeated number would hide an
// exchange of the two.
std::vector<int> nummern(const std::vector<TTrainerListenEintrag>& liste) {
    std::vector<int> n;
    for (const TTrainerListenEintrag& e : liste) n.push_back(e.Trainer.TrainerNummer);
    return n;
}

TEST(TrainerDatenbankSortierung, FourKeysWithTheirTies) {
    // Coaches 1 and 5 differ in nothing but number and the case of the surname, so they tie under
    // all four keys. Coach 3 shares surname, function and country with them, but his lower-case
    // first name and his club set him apart.
    const std::vector<TTrainerListenEintrag> liste{
        eintrag(1, "weber", "Uwe", "Cheftrainer", "Werder Bremen", "Deutschland"),
        eintrag(2, "Adam", "Zeno", "Co-Trainer", "", "Griechenland"),
        eintrag(3, "Weber", "anton", "Cheftrainer", "aachen", "Deutschland"),
        eintrag(4, "\xC4gidius", "Bert", "", "Borussia Dortmund", ""),
        eintrag(5, "Weber", "Uwe", "Cheftrainer", "Werder Bremen", "Deutschland"),
        eintrag(6, "Zander", "Anton", "DFB-Bundestrain", "Werder Bremen", "Deutschland"),
    };
    // One sort key with the coach numbers in the order expected after sorting.
    struct Fall {
        TrainerSortierung sortierung;
        std::vector<int> erwartet;
    };
    // The case of "anton" shows which comparison is in use. By character code 'U' (0x55) comes
    // before 'a' (0x61), so Taetigkeit gives 1, 5, 3; without regard to case "anton" precedes
    // "Uwe", so Name gives 3, 1, 5.
    const Fall faelle[] = {
        // Names without regard to case, umlauts as their base letter; equal names keep their order.
        {TrainerSortierung::Name, {2, 4, 3, 1, 5, 6}},
        // Function by character code (empty first), then upper-cased surnames, then first name by code.
        {TrainerSortierung::Taetigkeit, {4, 1, 5, 3, 2, 6}},
        // Club without regard to case (none first), then surname, then first name.
        {TrainerSortierung::Trainerstation, {2, 3, 4, 1, 5, 6}},
        // Country by code (none first), then first name by code; surnames are not compared.
        {TrainerSortierung::Nationalitaet, {4, 6, 1, 5, 3, 2}},
    };
    for (const Fall& f : faelle) {
        // Each key sorts a fresh copy. The order of ties depends on the order before sorting, so
        // reusing the previous result would change what the next case starts from.
        std::vector<TTrainerListenEintrag> l = liste;
        SortiereTrainerDatenbank(l, f.sortierung);
        // The enum value is printed on failure, since the loop would otherwise not show which key
        // went wrong.
        EXPECT_EQ(nummern(l), f.erwartet) << static_cast<int>(f.sortierung);
    }
}

TEST(TrainerDatenbankSortierung, PlainAndAccentedNamesShareOneOrder) {
    // Plain names and names with umlauts or accents interleave by their base letters; case,
    // digits and punctuation of plain names compare as in the accented ones.
    const std::vector<TTrainerListenEintrag> liste{
        eintrag(1, "Otto", "Hans", "", "", ""),        eintrag(2, "\xD6ller", "Jan", "", "", ""),
        eintrag(3, "OBER", "karl", "", "", ""),        eintrag(4, "ober", "Karl", "", "", ""),
        eintrag(5, "O'Neil", "Sean", "", "", ""),      eintrag(6, "Ober-Meier", "Uli", "", "", ""),
        eintrag(7, "\xD6ller", "\xC9mile", "", "", ""), eintrag(8, "Oller", "Emil", "", "", ""),
        eintrag(9, "Ober2", "Max", "", "", ""),
    };
    std::vector<TTrainerListenEintrag> l = liste;
    SortiereTrainerDatenbank(l, TrainerSortierung::Name);
    // O'Neil leads because the apostrophe sorts before letters. The four "ober" names follow: the
    // bare ones tie and keep 3, 4, then '-' comes before '2'. The umlaut names fall in with Oller,
    // so first names decide there: Emil, Émile, Jan. Otto closes the list.
    EXPECT_EQ(nummern(l), (std::vector<int>{5, 3, 4, 6, 9, 8, 7, 2, 1}));
}

TEST(TrainerDatenbankSortierung, ManyTiesLeaveTheSelectionSortsOrder) {
    // 60 coaches over three surnames, two first names, two functions, three clubs and two
    // countries: every key has long runs of equal entries, whose order the selection sort's
    // exchanges decide.
    const char* nachnamen[] = {"Weber", "adam", "\xC4gidius"};
    const char* vornamen[] = {"Uwe", "uwe"};
    const char* taetigkeiten[] = {"Cheftrainer", "Co-Trainer"};
    const char* vereine[] = {"Werder Bremen", "aachen", ""};
    const char* laender[] = {"Deutschland", ""};
    // The coach number doubles as the key of the rank map below, so it has to be unique over the
    // 60 entries.
    std::vector<TTrainerListenEintrag> liste;
    for (std::uint16_t k = 0; k < 60; ++k) {
        // Since 7 leaves remainder 1 when divided by 3, the surname follows k % 3, and the club
        // depends on k % 3 as well, so a surname fixes its club. First name, function and country
        // change every 3, 5 and 7 entries, which spreads the equal keys through the list.
        liste.push_back(eintrag(static_cast<std::uint16_t>(k + 1), nachnamen[(k * 7) % 3], vornamen[(k / 3) % 2],
                                taetigkeiten[(k / 5) % 2], vereine[(k * 5) % 3], laender[(k / 7) % 2]));
    }
    // The check has two stages for each key: derive from the sorted result which entries have
    // equal keys, then run a plain selection sort on those ranks and demand the same order, ties
    // included.
    for (const TrainerSortierung s : {TrainerSortierung::Name, TrainerSortierung::Taetigkeit,
                                      TrainerSortierung::Trainerstation, TrainerSortierung::Nationalitaet}) {
        SCOPED_TRACE(static_cast<int>(s));
        // The plain selection sort with the order the sort gives: entries before others stay so.
        std::vector<TTrainerListenEintrag> sortiert = liste;
        SortiereTrainerDatenbank(sortiert, s);
        // Maps a coach number to the rank of its key. Entries with equal keys share a rank, so the
        // ranks carry the key order but nothing about the order within a tie.
        std::map<int, std::size_t> rang;
        // The rank r starts at 0 and grows where the key changes; i walks the sorted list.
        for (std::size_t i = 0, r = 0; i < sortiert.size(); ++i) {
            if (i > 0) {
                // A pair of equal keys stays as it is; of different keys the smaller comes first.
                std::vector<TTrainerListenEintrag> paar{sortiert[i - 1], sortiert[i]};
                SortiereTrainerDatenbank(paar, s);
                // Were the later entry smaller, sorting the pair would exchange the two and the
                // first number would no longer be the predecessor's. Neighbours are enough here,
                // because a list in which no neighbour is out of order is sorted.
                EXPECT_EQ(paar[0].Trainer.TrainerNummer, sortiert[i - 1].Trainer.TrainerNummer)
                    << "entry " << i << " sorts before its predecessor";
                // The same two entries the other way round tell equal keys from different ones.
                // Different keys are put back with the predecessor in front, and the rank goes up;
                // equal keys stay reversed, and the rank is kept.
                std::vector<TTrainerListenEintrag> umgekehrt{sortiert[i], sortiert[i - 1]};
                SortiereTrainerDatenbank(umgekehrt, s);
                if (umgekehrt[0].Trainer.TrainerNummer == sortiert[i - 1].Trainer.TrainerNummer) ++r;
            }
            rang[sortiert[i].Trainer.TrainerNummer] = r;
        }
        // The reference starts from the unsorted list, not from the sorted one, because the
        // exchanges that decide the ties depend on the initial order.
        std::vector<TTrainerListenEintrag> erwartet = liste;
        // The comparison is strict: an entry with the same rank does not replace the current
        // candidate. With "less or equal" the last of several equal entries would be picked and
        // the ties would come out differently.
        auswahlSortiere(erwartet, [&rang](const TTrainerListenEintrag& spaeter, const TTrainerListenEintrag& bisher) {
            return rang.at(spaeter.Trainer.TrainerNummer) < rang.at(bisher.Trainer.TrainerNummer);
        });
        EXPECT_EQ(nummern(sortiert), nummern(erwartet));
    }
}

TEST(TrainerDatenbankFilterSortText, EveryCombination) {
    using F = TrainerFilter;
    using S = TrainerSortierung;
    const QString aktiv = QStringLiteral("Alle aktive Trainer");
    const QString inaktiv = QStringLiteral("Alle inaktive Trainer");
    // Sorting by name or country adds no wording, so those rows show the filter text alone, or
    // nothing for all coaches. The sort wording starts with a capital when it stands alone and
    // with a small letter after the filter text and a comma.
    const struct {
        F filter;
        S sortierung;
        QString text;
    } faelle[] = {
        {F::Alle, S::Name, QString()},
        {F::Alle, S::Taetigkeit, QStringLiteral("Sortiert nach der Trainer Tätigkeit")},
        {F::Alle, S::Trainerstation, QStringLiteral("Sortiert nach der letzten Trainerstation")},
        {F::Alle, S::Nationalitaet, QString()},
        {F::Aktive, S::Name, aktiv},
        {F::Aktive, S::Taetigkeit, aktiv + QStringLiteral(", sortiert nach der Trainer Tätigkeit")},
        {F::Aktive, S::Trainerstation, aktiv + QStringLiteral(", sortiert nach der letzten Trainerstation")},
        {F::Aktive, S::Nationalitaet, aktiv},
        {F::Inaktive, S::Name, inaktiv},
        {F::Inaktive, S::Taetigkeit, inaktiv + QStringLiteral(", sortiert nach der Trainer Tätigkeit")},
        {F::Inaktive, S::Trainerstation, inaktiv + QStringLiteral(", sortiert nach der letzten Trainerstation")},
        {F::Inaktive, S::Nationalitaet, inaktiv},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(FilterSortText(f.filter, f.sortierung), f.text)
            << static_cast<int>(f.filter) << " " << static_cast<int>(f.sortierung);
    }
}

TEST(TrainerDatenbankBemerkung, PrintoutAndExportWordTheReasonDifferently) {
    // The remark as the list shows it, and as the printout words it. Two of the five are shortened
    // for print; the other three must come through unchanged.
    const struct {
        const char* grid;
        const char* druck;
    } faelle[] = {
        {"Vorzeitig Entlassen", "Vorzeitig Entlassen"},
        {"Vom Traineramt zurückgetreten", "Zurückgetreten"},
        {"Freigestellt für Trainerlehrgang", "Freigestellt Trainerlehrgang"},
        {"Vertrag wurde aufgelöst", "Vertrag wurde aufgelöst"},
        {"Beurlaubt", "Beurlaubt"},
    };
    for (const auto& f : faelle) {
        // Both columns are UTF-8 literals with umlauts, so they are decoded explicitly before the
        // comparison.
        EXPECT_EQ(DatenbankDruckBemerkung(QString::fromUtf8(f.grid)), QString::fromUtf8(f.druck)) << f.grid;
    }
}

TEST(TrainerDatenbankAktivStatus, OpenStationOnlyCountsWhereTheNewestSeasonsListItsClub) {
    // A station without an end counts as open. The ended one is a copy, so the two differ in
    // nothing but Ende.
    TTrainerStation offen{};
    offen.VereinsNummer = 7;
    TTrainerStation beendet = offen;
    beendet.Ende = "2003";
    TAktivKontext ohne;
    TAktivKontext mit;
    mit.Vereine = {{1, 7, 9}};
    TAktivKontext zwei;
    zwei.Vereine = {{1, 7}, {2, 3}};
    EXPECT_TRUE(AktivStatus(offen, ohne));
    EXPECT_TRUE(AktivStatus(offen, mit));
    // Club 7 is in the first list but not in the second (2, 3), and that one gap is enough for
    // false. Without any lists, or with 7 in the one given, the open station passes.
    EXPECT_FALSE(AktivStatus(offen, zwei));
    // The ended station gives true with the very lists that fail the open one. A true result
    // therefore does not by itself say that a station is still open.
    EXPECT_TRUE(AktivStatus(beendet, zwei));
}

// The numbers 1 to 4 match what schreibeTrainer hands out as 1 + i % 4, so each generated station
// has a club with a name.
const std::map<std::uint16_t, QString> Vereine{{1, QStringLiteral("Borussia Dortmund")},
                                               {2, QStringLiteral("Werder Bremen")},
                                               {3, QStringLiteral("1. FC Kaiserslautern")},
                                               {4, QStringLiteral("Fortuna Düsseldorf")}};
// The lookup handed to SetzeVereinsNamen. A number without a club, 0 included, gives an empty name
// instead of an error.
QString vereinsName(std::uint16_t v) {
    const auto it = Vereine.find(v);
    return it == Vereine.end() ? QString() : it->second;
}

// Gives each test a coach file built from raw records. A test writes the file, sets the club
// lookup, calls Lade and then BaueListe, and reads the rows.
class TrainerDatenbankDatei : public TrainerDateiFixtur {
protected:
    void SetUp() override {
        TrainerDateiFixtur::SetUp();
        Laender = std::make_unique<TLaender>();
    }
    // Undoes the setup in reverse: the country table goes first, the base class's teardown comes
    // last, and AusgabeZeilen is released in between.
    void TearDown() override {
        Laender.reset();
        AusgabeZeilen.freigeben();
        TrainerDateiFixtur::TearDown();
    }

    // `anzahl` coaches "Trainer01", ... with one station each, alternately open and ended.
    void schreibeTrainer(int anzahl) {
        // Picked by i % 3, so coach 1 gets GRE, coach 2 no nationality and coach 3 BRD.
        static const char* const nationen[] = {"BRD", "GRE", ""};
        std::vector<QByteArray> saetze;
        // One element more than coaches, so that the coach number itself is the index; element 0
        // stays unused.
        std::vector<std::string> namen(static_cast<std::size_t>(anzahl) + 1);
        for (int i = 1; i <= anzahl; ++i) {
            // The leading zero makes the order by name equal the order by number up to 99 coaches;
            // without it "Trainer10" would sort before "Trainer2".
            namen[static_cast<std::size_t>(i)] = (i < 10 ? "Trainer0" : "Trainer") + std::to_string(i);
            // Records alternate between a coach and his stations, so coach i lies at 2 * (i - 1)
            // with his stations right after: coach 3 has records 4 and 5, and his stationenSatz is
            // 5.
            const auto satz = static_cast<std::uint16_t>(2 * (i - 1));
            saetze.push_back(trainerSatz({.satz = satz,
                                          .nummer = static_cast<std::uint16_t>(i),
                                          .nachname = namen[static_cast<std::size_t>(i)],
                                          .vorname = "Karl",
                                          .geburtsdatum = "15031960",
                                          .nationalitaet = nationen[i % 3],
                                          .stationenSatz = static_cast<std::uint16_t>(satz + 1)}));
            // Even numbers get an end year, odd ones stay open. Coach 4, for example, has 2001 to
            // 2003 at club 1 with leaving code 4; the codes 0 to 4 repeat every five coaches, so
            // any five in a row cover them.
            saetze.push_back(stationenSatz(static_cast<std::uint16_t>(satz + 1), static_cast<std::uint16_t>(i),
                                           {{1,
                                             {.beginn = "2001",
                                              .ende = i % 2 == 0 ? "2003" : "",
                                              .verein = static_cast<std::uint16_t>(1 + i % 4),
                                              .funktion = 1,
                                              .abgang = static_cast<std::uint8_t>(i % 5)}}},
                                           0));
        }
        schreibeTrainerDatei(saetze);
    }

    // Runs the whole path from coach file to exported bytes. The underscore is needed because
    // export is a C++ keyword.
    QByteArray export_(int anzahl) {
        schreibeTrainer(anzahl);
        TrainerDatenbank db;
        db.SetzeVereinsNamen(vereinsName);
        db.Lade();
        db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Name);
        // EXPECT rather than ASSERT, since the fatal form returns without a value and does not
        // compile in a function that returns something.
        EXPECT_EQ(static_cast<int>(db.Liste().size()), anzahl);
        const QString datei = tmp.filePath(QStringLiteral("datenbank.txt"));
        SchreibeTextDatei(datei, db.SchreibeTextExport(QStringLiteral("Bundesliga"), TrainerFilter::Alle,
                                                       TrainerSortierung::Name));
        // The file is read back as raw bytes, so the golden comparison also covers encoding and
        // line ends.
        return leseDateiBytes(datei);
    }
};

TEST_F(TrainerDatenbankDatei, ExportPagesAt33To36Rows) {
    // Each row count has its own golden file. Every pass writes the coach file and the export anew
    // under the same names, so the result must not depend on the pass before.
    for (const int n : {33, 34, 35, 36}) {
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerdatenbank_%1.txt").arg(n), export_(n));
    }
}

TEST_F(TrainerDatenbankDatei, ListCellsStationsAndNationalityFilter) {
    // Happel's nickname is split into two literals because 'd' is a hex digit and would otherwise
    // be read as part of the escape \xF6. Zebec's stationenSatz of 0 means no stations, although
    // record 0 exists and holds Happel.
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Happel", .vorname = "Ernst", .spitzname = "W\xF6" "dmann",
                     .nationalitaet = "AUT", .stationenSatz = 1}),
        stationenSatz(1, 1, {{1, {.beginn = "19810701", .ende = "19870630", .verein = 4, .funktion = 1, .abgang = 4}}},
                      0),
        // A stations record of a coach that is not in the file.
        stationenSatz(2, 9, {{1, {.beginn = "1990", .verein = 2, .funktion = 1}}}, 0),
        trainerSatz({.satz = 3, .status = 'I', .nummer = 2, .nachname = "Zebec", .vorname = "Branko",
                     .nationalitaet = "AUT", .stationenSatz = 0}),
        trainerSatz({.satz = 4, .nummer = 3, .nachname = "Cramer", .vorname = "Dettmar", .nationalitaet = "BRD",
                     .stationenSatz = 5}),
        stationenSatz(5, 3, {{1, {.beginn = "198507", .verein = 3, .funktion = 9}}}, 0),
    });
    TrainerDatenbank db;
    db.SetzeVereinsNamen(vereinsName);
    db.Lade();
    // Coaches are counted, not records: the three stations records, one of them for the unknown
    // coach 9, do not add to the number.
    EXPECT_EQ(db.Geladen(), 3);
    db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Taetigkeit);
    // Zebec has no function and comes first; then "Cheftrainer" precedes "DFB-Bundestrain" by
    // character code.
    ASSERT_EQ(nummern(db.Liste()), (std::vector<int>{2, 1, 3}));
    // A coach without a stations record shows empty station columns.
    EXPECT_EQ(db.Zellen(1), (QStringList{QStringLiteral("    1."), QStringLiteral("Zebec, Branko"), QString(),
                                         QString(), QString(), QString(), QString(), QString()}));
    // Zellen counts rows from 1. The nickname follows the name in brackets, and the full dates of
    // the station are written out as days, months and years. Leaving code 4 appears in the list's
    // long wording, not the printout's.
    EXPECT_EQ(db.Zellen(2), (QStringList{QStringLiteral("    2."), QStringLiteral("Happel, Ernst (Wödmann)"), QString(),
                                         QString(), QStringLiteral("Fortuna Düsseldorf"), QStringLiteral("Cheftrainer"),
                                         QStringLiteral("01.07.1981 - 30.06.1987"),
                                         QStringLiteral("Freigestellt für Trainerlehrgang")}));
    EXPECT_EQ(db.Zellen(3).value(4), QStringLiteral("1. FC Kaiserslautern"));
    EXPECT_EQ(db.Zellen(3).value(5), QStringLiteral("DFB-Bundestrainer"));
    // The entry holds 15 characters of the function while the cell above shows all 17, so the
    // displayed text cannot be taken from this field.
    EXPECT_EQ(db.HoleZeile(3).Taetigkeit.q(), QStringLiteral("DFB-Bundestrain"));
    // Rows 0 and 4 lie just outside the three entries. Both give an empty entry with coach number
    // 0 instead of reading past the list, so a caller can recognise a missing row by that number.
    EXPECT_EQ(db.HoleZeile(0).Trainer.TrainerNummer, 0);
    EXPECT_EQ(db.HoleZeile(4).Trainer.TrainerNummer, 0);

    db.BaueListe(TrainerFilter::Inaktive, TrainerSortierung::Name);
    // Zebec's status 'I' puts him here. Happel's station has ended too, yet that alone does not
    // make him inactive.
    EXPECT_EQ(nummern(db.Liste()), (std::vector<int>{2}));

    // A second Lade replaces what was loaded before: with the nationality given, Cramer (BRD) is
    // gone. The list is then built again from the new set.
    db.Lade(QStringLiteral("AUT"));
    db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Trainerstation);
    EXPECT_EQ(nummern(db.Liste()), (std::vector<int>{2, 1}));
    EXPECT_EQ(db.Zellen(2).value(4), QStringLiteral("Fortuna Düsseldorf"));
}

// Each coach's station comes from the first stations record with his number wherever it lies
// (before him, or ahead of the one his record links); successes and free records between are
// passed over; the four sorts on names that differ only in case or accent keep the selection
// sort's order of ties.
TEST_F(TrainerDatenbankDatei, FirstStationsRecordOfEachCoachAndTheFourSortsWithTies) {
    // Adler, coach 2, has stations in record 0 and in record 4, and his own record links 4. The
    // two carry different clubs and years, so the rows reveal which one was used.
    schreibeTrainerDatei({
        stationenSatz(0, 2, {{1, {.beginn = "1990", .verein = 3, .funktion = 1}}}, 0),
        trainerSatz({.satz = 1, .nummer = 1, .nachname = "\xD6ller", .vorname = "Karl", .nationalitaet = "AUT",
                     .stationenSatz = 3}),
        trainerSatz({.satz = 2, .nummer = 2, .nachname = "Adler", .vorname = "Hans", .stationenSatz = 4}),
        stationenSatz(3, 1, {{1, {.beginn = "2001", .verein = 1, .funktion = 2}}}, 0),
        stationenSatz(4, 2, {{1, {.beginn = "2005", .verein = 2, .funktion = 1}}}, 5),
        erfolgeSatz(5, 2, {{1, {.jahr = "2006", .verein = 2, .titel = {3}}}}),
        freierTrainerSatz(),
        trainerSatz({.satz = 7, .status = 'I', .nummer = 3, .nachname = "Oller", .vorname = "Karl",
                     .nationalitaet = "BRD"}),
        trainerSatz({.satz = 8, .nummer = 4, .nachname = "adler", .vorname = "Hans", .nationalitaet = "AUT",
                     .stationenSatz = 9}),
        stationenSatz(9, 4, {{1, {.beginn = "1999", .verein = 3, .funktion = 2}}}, 0),
    });
    TrainerDatenbank db;
    db.SetzeVereinsNamen(vereinsName);
    db.Lade();
    // Of the ten records four are coaches; stations, successes and the free record are not
    // counted.
    ASSERT_EQ(db.Geladen(), 4);
    struct Fall {
        TrainerSortierung sortierung;
        std::vector<int> folge;
    };
    // In the order by name coach 3 ends up before coach 1, though he was read later and their
    // names are equal. The start is 1, 2, 3, 4; exchanging 2 to the front gives 2, 1, 3, 4, and
    // exchanging 4 into second place moves 1 to the end: 2, 4, 3, 1.
    const std::array<Fall, 4> faelle{{
        {TrainerSortierung::Name, {2, 4, 3, 1}},
        {TrainerSortierung::Taetigkeit, {3, 2, 4, 1}},
        {TrainerSortierung::Trainerstation, {3, 2, 4, 1}},
        {TrainerSortierung::Nationalitaet, {2, 3, 4, 1}},
    }};
    for (const Fall& f : faelle) {
        db.BaueListe(TrainerFilter::Alle, f.sortierung);
        EXPECT_EQ(nummern(db.Liste()), f.folge) << static_cast<int>(f.sortierung);
        // Sorting the built list again by its own key leaves it as it is.
        std::vector<TTrainerListenEintrag> nochmal = db.Liste();
        SortiereTrainerDatenbank(nochmal, f.sortierung);
        EXPECT_EQ(nummern(nochmal), f.folge) << static_cast<int>(f.sortierung);
    }
    db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Name);
    // Club 3 from record 0. The linked record 4 would have given Werder Bremen.
    EXPECT_EQ(db.Zellen(1).value(4), QStringLiteral("1. FC Kaiserslautern"));
    EXPECT_EQ(db.Zellen(1).value(6), ZeitraumText(QStringLiteral("1990"), QString()));
    EXPECT_EQ(db.HoleZeile(1).Vereinsname.q(), QStringLiteral("1. FC Kaiserslautern"));
    // His record names no nationality, so the country stays empty, which also puts him first in
    // the order by country.
    EXPECT_EQ(db.HoleZeile(1).Land.q(), QString());
    EXPECT_EQ(db.HoleZeile(2).Land.q(), QStringLiteral("Österreich"));
    EXPECT_EQ(db.HoleZeile(2).Taetigkeit.q(), QStringLiteral("Co-Trainer"));
    // Oller has no stations record: empty station and texts, though his country is named.
    EXPECT_EQ(db.HoleZeile(3).Station.VereinsNummer, 0);
    EXPECT_TRUE(db.HoleZeile(3).Taetigkeit.empty());
    EXPECT_TRUE(db.HoleZeile(3).Vereinsname.empty());
    EXPECT_EQ(db.HoleZeile(3).Land.q(), QStringLiteral("Deutschland"));
    EXPECT_EQ(db.HoleZeile(4).Trainer.Nachname.q(), QStringLiteral("Öller"));
    db.BaueListe(TrainerFilter::Inaktive, TrainerSortierung::Name);
    EXPECT_EQ(nummern(db.Liste()), (std::vector<int>{3}));
}

// Stations records already in the order of their coaches' numbers: of two with the same number,
// still the first read is the coach's.
TEST_F(TrainerDatenbankDatei, FirstOfTwoStationsRecordsInNumberOrder) {
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Adler", .vorname = "Hans", .stationenSatz = 3}),
        trainerSatz({.satz = 1, .nummer = 2, .nachname = "Berger", .vorname = "Karl", .stationenSatz = 4}),
        stationenSatz(2, 1, {{1, {.beginn = "1990", .verein = 3, .funktion = 1}}}, 0),
        stationenSatz(3, 1, {{1, {.beginn = "1995", .verein = 2, .funktion = 2}}}, 0),
        stationenSatz(4, 2, {{1, {.beginn = "2001", .verein = 4, .funktion = 1}}}, 0),
    });
    TrainerDatenbank db;
    db.SetzeVereinsNamen(vereinsName);
    db.Lade();
    db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Name);
    ASSERT_EQ(nummern(db.Liste()), (std::vector<int>{1, 2}));
    // His record links the stations at position 3, with club 2, but the record at position 2 comes
    // first and supplies club 3.
    EXPECT_EQ(db.HoleZeile(1).Station.VereinsNummer, 3);
    EXPECT_EQ(db.Zellen(1).value(4), QStringLiteral("1. FC Kaiserslautern"));
    EXPECT_EQ(db.HoleZeile(2).Station.VereinsNummer, 4);
}

TEST_F(TrainerDatenbankDatei, PrintoutInLandscapeWithPageNumbersAndTheReportsOwnRemarks) {
    // Forty rows are meant to fill more than one page, so that heading and page number can be
    // checked on a following page as well.
    schreibeTrainer(40);
    TrainerDatenbank db;
    db.SetzeVereinsNamen(vereinsName);
    db.Lade();
    db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Taetigkeit);
    report::Report bericht(QPageLayout::Landscape);
    BaueTrainerDatenbankReport(bericht, db, QStringLiteral("Bundesliga"),
                               FilterSortText(TrainerFilter::Alle, TrainerSortierung::Taetigkeit));
    const report::ReportDokument dok = bericht.erstelle();
    // Fatal, because on a single page the loop below would prove nothing about repeated headings.
    ASSERT_GE(dok.seitenAnzahl(), 2);
    EXPECT_EQ(dok.ausrichtung(), QPageLayout::Landscape);
    int zeilen = 0;
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        const QStringList t = dok.seite(s).texte();
        EXPECT_TRUE(t.contains(QStringLiteral("Trainer Datenbank"))) << s;
        EXPECT_TRUE(t.contains(QStringLiteral("Sortiert nach der Trainer Tätigkeit"))) << s;
        EXPECT_TRUE(t.contains(QStringLiteral("Seite %1").arg(s))) << s;
        for (const QString& text : t) {
            // A coach row is recognised by both ends of its text. The heading "Trainer Datenbank"
            // also starts with "Trainer" but does not end in ", Karl", so it is not counted. The
            // sum over the pages shows that no row is lost at a page break.
            if (text.startsWith(QStringLiteral("Trainer")) && text.endsWith(QStringLiteral(", Karl"))) ++zeilen;
        }
    }
    EXPECT_EQ(zeilen, 40);
    const QStringList erste = dok.seite(1).texte();
    // The printout has the running number without the leading blanks that Zellen puts before it.
    EXPECT_TRUE(erste.contains(QStringLiteral("1.")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Freigestellt Trainerlehrgang")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Zurückgetreten")));
    EXPECT_TRUE(erste.contains(QStringLiteral("Vorzeitig Entlassen")));
    // The list's longer wording must not appear beside the shortened one.
    EXPECT_FALSE(erste.contains(QStringLiteral("Freigestellt für Trainerlehrgang")));
}

TEST_F(TrainerDatenbankDatei, MissingCoachFileGivesAnEmptyList) {
    // No coach file is written here, so Lade finds nothing to read. It leaves zero coaches, and
    // BaueListe still works on that.
    TrainerDatenbank db;
    db.Lade();
    db.BaueListe(TrainerFilter::Alle, TrainerSortierung::Name);
    EXPECT_EQ(db.Geladen(), 0);
    EXPECT_TRUE(db.Liste().empty());
}

TEST(TrainerDatenbankZellen, RunningNumberPadding) {
    TrainerDatenbank db;
    // Each digit short of three is replaced by two blanks: four before 1, two before 10, none
    // before 100. The number is filled in even though nothing was loaded and the row does not
    // exist.
    EXPECT_EQ(db.Zellen(1).value(0), QStringLiteral("    1."));
    EXPECT_EQ(db.Zellen(10).value(0), QStringLiteral("  10."));
    EXPECT_EQ(db.Zellen(100).value(0), QStringLiteral("100."));
}

}  // namespace
