// The coach information page's engine: the successes split into national and international
// entries, the success and station grid texts, the remark's wrap, the aligned periods, the
// reading of a coach by number from a coach file built byte by byte, and the text export
// against hand-written golden files (one page with a wrapped remark; a coach whose page runs
// on to a second page).

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <map>
#include <string>

#include "TrainerFixtur.h"
#include "coaches/TrainerInformation.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "coaches/TrainerInformationReport.h"
#include "platform/Report.h"
#include "support/ReportPruefung.h"
#include "support/Golden.h"

namespace {

// Builds one success entry. The braces zero the whole entry first, so the titles named in the list
// are the ones flagged with 1. The numbers index Titel without a check and must lie in 0 to 15.
// Their order in the list does not matter, since each one just sets its own flag.
TTrainerErfolg erfolg(const char* jahr, std::uint16_t verein, std::uint8_t ausland, std::initializer_list<int> titel) {
    TTrainerErfolg e{};
    e.Jahr = jahr;
    e.VereinsNummer = verein;
    e.Ausland = ausland;
    for (const int t : titel) e.Titel[t] = 1;
    return e;
}

// Number 4 stands for a national side, so the Greek job and the 2004 title can be stored with a
// club number like any other. Numbers 1 to 3 are also the ones vieleStationen hands out, so every
// generated station finds a name.
const std::map<std::uint16_t, QString> Vereine{{1, QStringLiteral("Borussia Dortmund")},
                                               {2, QStringLiteral("Werder Bremen")},
                                               {3, QStringLiteral("1. FC Kaiserslautern")},
                                               {4, QStringLiteral("Griechenland")}};
// Passed as the name lookup to the line builders and to TrainerInformation. A number that is not
// in the map gives an empty string instead of an error.
QString vereinsName(std::uint16_t v) {
    const auto it = Vereine.find(v);
    return it == Vereine.end() ? QString() : it->second;
}

using Zeilen = std::vector<QStringList>;

TEST(TrainerSammleErfolge, OneEntryPerTitleInTheOrderOfEachList) {
    // Zeroed, so the slots not filled below carry no title flags. The entries go in from index 1.
    TTrainerErfolge satz{};
    // Home: Meister and Pokalsieger; Ligapokal and Superpokal; abroad with national titles
    // checked before (ignored nationally) and two international ones; at home both eras of the
    // European cups and the club world cup.
    satz.Erfolge[1] = erfolg("1998", 3, 0, {0, 1});
    // The flags are given as 3, 2 and expected back as 2, 3: the order of the result comes from
    // SammleErfolge, not from the order in which titles were set.
    satz.Erfolge[2] = erfolg("1997", 3, 0, {3, 2});
    // Title 0 is a national one, but the entry is marked as abroad, so it must show up in neither
    // list. Titles 4 and 9 remain and make two international entries.
    satz.Erfolge[3] = erfolg("2004", 4, 1, {0, 9, 4});
    satz.Erfolge[4] = erfolg("1992", 2, 0, {15, 8, 7, 13, 14, 6, 5, 10, 11, 12});
    const TTrainerErfolgsListen l = SammleErfolge(satz);

    std::vector<std::pair<std::string, int>> national;
    // Each collected entry should carry a single title. Counting the flags proves that, and makes
    // the last index found in titel the only one, so the year and title pair below is unambiguous.
    for (const TTrainerErfolg& e : l.National) {
        int gesetzt = 0;
        int titel = -1;
        for (int t = 0; t < 16; ++t) {
            if (e.Titel[t] != 0) {
                ++gesetzt;
                titel = t;
            }
        }
        EXPECT_EQ(gesetzt, 1);
        national.emplace_back(e.Jahr.str(), titel);
    }
    // Within one year the cup (1) comes before the championship (0), then Ligapokal (2) and
    // Superpokal (3). The years keep the order of the slots, 1998 before 1997.
    EXPECT_EQ(national, (std::vector<std::pair<std::string, int>>{{"1998", 1}, {"1998", 0}, {"1997", 2}, {"1997", 3}}));

    std::vector<std::pair<std::string, int>> international;
    for (const TTrainerErfolg& e : l.International) {
        for (int t = 0; t < 16; ++t) {
            if (e.Titel[t] != 0) international.emplace_back(e.Jahr.str(), t);
        }
    }
    // Two entries come from 2004 and ten from 1992. The slot order decides first, then a fixed
    // title order that is not numeric: 15 leads, 6 stands before 5 and 14 before 13.
    EXPECT_EQ(international, (std::vector<std::pair<std::string, int>>{{"2004", 4},
                                                                        {"2004", 9},
                                                                        {"1992", 15},
                                                                        {"1992", 6},
                                                                        {"1992", 5},
                                                                        {"1992", 14},
                                                                        {"1992", 13},
                                                                        {"1992", 7},
                                                                        {"1992", 8},
                                                                        {"1992", 10},
                                                                        {"1992", 11},
                                                                        {"1992", 12}}));
    // Splitting an entry must carry over the abroad mark and the club number, because the line
    // builder needs both to choose the text of the club column.
    EXPECT_EQ(l.International[0].Ausland, 1);
    EXPECT_EQ(l.International[0].VereinsNummer, 4);
}

TEST(TrainerErfolgsZeilen, GroupHeadingsAdjectiveAndAbroad) {
    struct Fall {
        const char* was;
        std::vector<TTrainerErfolg> liste;
        bool national;
        QString adjektiv;
        Zeilen erwartet;
    };
    // Three rules are fixed here. The club column stays blank while the club is the same as
    // before. A line is cut at 40 characters: "1994 - " takes 7, the adjective 28 and the blank 1,
    // which leaves 4 for "Poka". An entry abroad shows a fixed text and does not change the
    // remembered club: after club 2, abroad, club 2, the 1991 line stays blank, and the name
    // appears again when club 1 follows.
    const std::vector<Fall> faelle{
        {"adjective before the title, club only where it changes",
         {erfolg("1998", 3, 0, {0}), erfolg("1996", 3, 0, {1}), erfolg("1994", 2, 0, {3})},
         true,
         QStringLiteral("Deutscher"),
         {{QStringLiteral("1. FC Kaiserslautern"), QStringLiteral("1998 - Deutscher Meister")},
          {QString(), QStringLiteral("1996 - Deutscher Pokalsieger")},
          {QStringLiteral("Werder Bremen"), QStringLiteral("1994 - Deutscher Superpokal")}}},
        {"no adjective", {erfolg("1994", 2, 0, {0})}, true, QString(),
         {{QStringLiteral("Werder Bremen"), QStringLiteral("1994 - Meister")}}},
        {"cut to 40 characters", {erfolg("1994", 2, 0, {1})}, true, QStringLiteral("Sankt-Vincent-und-Grenadiner"),
         {{QStringLiteral("Werder Bremen"), QStringLiteral("1994 - Sankt-Vincent-und-Grenadiner Poka")}}},
        {"abroad, and the club shown again after it",
         {erfolg("1992", 2, 0, {8}), erfolg("2004", 4, 1, {9}), erfolg("1991", 2, 0, {7}), erfolg("1990", 1, 0, {4})},
         false,
         QString(),
         {{QStringLiteral("Werder Bremen"), QStringLiteral("1992 - Europapokal Pokalsieger")},
          {QStringLiteral("Mit einem Verein im Ausland"), QStringLiteral("2004 - Europameister")},
          {QString(), QStringLiteral("1991 - Europapokal Landesmeister")},
          {QStringLiteral("Borussia Dortmund"), QStringLiteral("1990 - Champions League")}}},
        {"both eras of the European cups",
         {erfolg("2010", 2, 0, {13}), erfolg("1990", 2, 0, {5}), erfolg("2009", 2, 0, {14}), erfolg("1980", 2, 0, {6})},
         false,
         QString(),
         {{QStringLiteral("Werder Bremen"), QStringLiteral("2010 - Europa League")},
          {QString(), QStringLiteral("1990 - UEFA Cup")},
          {QString(), QStringLiteral("2009 - UEFA Supercup")},
          {QString(), QStringLiteral("1980 - Weltpokal")}}},
    };
    for (const Fall& f : faelle) {
        // The flag chooses the builder. The international one takes no adjective, so those cases
        // leave it empty.
        const Zeilen z = f.national ? NationaleErfolgsZeilen(f.liste, f.adjektiv, vereinsName)
                                    : InternationaleErfolgsZeilen(f.liste, vereinsName);
        EXPECT_EQ(z, f.erwartet) << f.was;
    }
}

TEST(TrainerTitelText, SixteenTitles) {
    // The position in this list is the title number used throughout these tests: 0 to 3 are the
    // national titles, 4 to 15 the international ones. Changing the order would change the meaning
    // of stored flags.
    const QStringList erwartet{"Meister",          "Pokalsieger",        "Ligapokal",     "Superpokal",
                               "Champions League", "UEFA Cup",           "Weltpokal",     "Europapokal Landesmeister",
                               "Europapokal Pokalsieger", "Europameister", "Vize Europameister", "Weltmeister",
                               "Vize Weltmeister", "Europa League",      "UEFA Supercup", "FIFA Klub WM"};
    for (int t = 0; t < 16; ++t) EXPECT_EQ(TrainerTitelText(t), erwartet[t]) << t;
    // The first number past either end gives an empty text, not an access outside the table.
    EXPECT_TRUE(TrainerTitelText(16).isEmpty());
    EXPECT_TRUE(TrainerTitelText(-1).isEmpty());
}

TEST(TrainerBemerkungsZeilen, BreaksAtReturnsAndAfterABlankBeyondSeventy) {
    // The blank that ends the run is already past 70 characters, so the line breaks right there.
    // The blank stays at the end of the first line, and "danach" starts the next one.
    const QString lang = QString(70, u'x') + QStringLiteral(" danach");  // the blank is character 71
    // One character shorter, and the blank at position 70 does not break yet. The line runs on
    // over "z" to the next blank, character 72, and breaks after it.
    const QString knapp = QString(69, u'y') + QStringLiteral(" z weiter");  // the blank is character 70
    struct Fall {
        QString text;
        QStringList erwartet;
    };
    // Every output line gets a leading blank, so an empty paragraph becomes a line with a single
    // blank. A return at the very end adds no further line, and an empty remark gives no lines at
    // all.
    const std::vector<Fall> faelle{
        {QStringLiteral("Eins\r\nZwei"), {QStringLiteral(" Eins"), QStringLiteral(" Zwei")}},
        {QStringLiteral("A\r\n\r\nB"), {QStringLiteral(" A"), QStringLiteral(" "), QStringLiteral(" B")}},
        {lang, {u' ' + QString(70, u'x') + u' ', QStringLiteral(" danach")}},
        {knapp, {u' ' + QString(69, u'y') + QStringLiteral(" z "), QStringLiteral(" weiter")}},
        {QStringLiteral("Ende\r\n"), {QStringLiteral(" Ende")}},
        {QString(), {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TrainerBemerkungsZeilen(f.text), f.erwartet) << f.text.toStdString();
}

TEST(TrainerExportZeitraum, DashAlignedAtColumnTwelve) {
    // The part before the dash is padded or shortened to 11 characters. "1981" gets 7 blanks
    // instead of 11, "Mai 1976" gets 3 and "Juli 2001" gets 2, while a full date of 10 characters
    // already fits with one.
    const std::pair<QString, QString> faelle[] = {
        {QStringLiteral("01.07.1997 - 30.04.2000"), QStringLiteral("01.07.1997 - 30.04.2000")},
        {QStringLiteral("1981           - 1995"), QStringLiteral("1981       - 1995")},
        {QStringLiteral("Mai 1976    - April 1978"), QStringLiteral("Mai 1976   - April 1978")},
        {QStringLiteral("Juli 2001    - 30.06.2003"), QStringLiteral("Juli 2001  - 30.06.2003")},
        // An open period has no dash: it stays as it is.
        {QStringLiteral("01.08.2001"), QStringLiteral("01.08.2001")},
        {QStringLiteral("1995          "), QStringLiteral("1995          ")},
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(ExportZeitraum(ein), aus) << ein.toStdString();
}

// Stations given in slot order, built byte by byte.
QByteArray vieleStationen(std::uint16_t satz, std::uint16_t nummer, int anzahl) {
    // The head of a station record: the letter S, the record's own number at offset 2 and the
    // coach's number at offset 4. No success record is set here, unlike the last argument of
    // stationenSatz.
    ByteBuilder b(1200);
    b.ch(0, 'S').u16(2, satz).u16(4, nummer);
    for (int i = 1; i <= anzahl; ++i) {
        const std::size_t off = slotOffset(i);
        // The years run backwards, so slot 1 is the newest: i = 1 gives 2039 to 2040, i = 35 gives
        // 2005 to 2006.
        const std::string jahr = std::to_string(2040 - i);
        // The end year starts 9 bytes after the begin year, and the club number 9 bytes after
        // that. The club is 1 + i % 3, so slot 1 gets club 2, slot 2 club 3 and slot 3 club 1.
        b.pstr(off, 8, jahr).pstr(off + 9, 8, std::to_string(2041 - i)).u16(off + 18, static_cast<std::uint16_t>(1 + i % 3));
        // The function is the same for all stations, while the reason for leaving cycles through 0
        // to 4.
        b.u8(off + 20, 1).u8(off + 21, static_cast<std::uint8_t>(i % 5));
    }
    return b.bytes();
}

// Every test starts from the same freshly written coach file with three coaches: 1 has everything,
// 2 has neither stations nor successes, 3 has enough lines for a second page.
class TrainerInformationTest : public TrainerDateiFixtur {
protected:
    void SetUp() override {
        TrainerDateiFixtur::SetUp();
        Laender = std::make_unique<TLaender>();
        // Three paragraphs, of which the middle one is far longer than 70 characters and so forces
        // the wrap in the export.
        const std::string bemerkung =
            "Meistertrainer mit zwei Vereinen.\r\n"
            "Er gewann als Aufsteiger die Meisterschaft, was vor ihm und nach ihm keinem Trainer der Liga "
            "gelungen ist, und holte spaeter den Titel bei der Europameisterschaft.\r\n"
            "Spitzname: King Otto";
        // The records refer to each other by number, and each .satz or first argument equals the
        // position in this list. A coach names his station record, which names the success record
        // in its last argument: 0, then 1, then 2 for coach 1. Coach 2 ends at 0, meaning no
        // successes. Inserting a record means renumbering all that follow.
        schreibeTrainerDatei({
            trainerSatz({.satz = 0, .nummer = 1, .nachname = "Rehhagel", .vorname = "Otto", .geburtsdatum = "09081938",
                         .bemerkung = bemerkung, .spitzname = "King Otto", .nationalitaet = "BRD", .stationenSatz = 1}),
            stationenSatz(1, 1,
                          {{1, {.beginn = "20010801", .verein = 4, .funktion = 4}},
                           {2, {.beginn = "19970701", .ende = "20000430", .verein = 3, .funktion = 1, .abgang = 2}},
                           {3, {.beginn = "1981", .ende = "1995", .verein = 2, .funktion = 1}},
                           {4, {.beginn = "197605", .ende = "197804", .verein = 1, .funktion = 1, .abgang = 1}}},
                          2),
            erfolgeSatz(2, 1,
                        {{1, {.jahr = "2004", .verein = 4, .ausland = 1, .titel = {0, 9}}},
                         {2, {.jahr = "1998", .verein = 3, .titel = {0}}},
                         {3, {.jahr = "1996", .verein = 3, .titel = {1}}},
                         {4, {.jahr = "1994", .verein = 2, .titel = {1, 3}}},
                         {5, {.jahr = "1992", .verein = 2, .titel = {8}}},
                         {6, {.jahr = "1988", .verein = 2, .titel = {0, 2}}}}),
            trainerSatz({.satz = 3, .nummer = 2, .nachname = "Lattek", .vorname = "Udo", .stationenSatz = 4}),
            stationenSatz(4, 2, {}, 0),
            trainerSatz({.satz = 5, .nummer = 3, .nachname = "Weisweiler", .vorname = "Hennes", .geburtsdatum = "05121919",
                         .bemerkung = lang(), .nationalitaet = "BRD", .stationenSatz = 6}),
            vieleStationen(6, 3, 35),
        });
    }
    void TearDown() override {
        // Undone in reverse: what this class set up goes first, the base class last.
        Laender.reset();
        AusgabeZeilen.freigeben();
        TrainerDateiFixtur::TearDown();
    }

    // Ten paragraphs.
    static std::string lang() {
        std::string text;
        // Each paragraph stays well under 70 characters, so none is wrapped and the ten paragraphs
        // give ten remark lines.
        for (int i = 1; i <= 10; ++i) text += "Absatz " + std::to_string(i) + " seiner Laufbahn.\r\n";
        return text;
    }

    // Reads one coach the way the tests need him. Number, adjective and club lookup are all set
    // before Lese() is called; an unknown number is no error here but shows in Gefunden().
    TrainerInformation lies(std::uint16_t nummer) {
        TrainerInformation info;
        info.SetzeTrainerNummer(nummer);
        info.SetzeAdjektiv(QStringLiteral("Deutscher"));
        info.SetzeVereinsNamen(vereinsName);
        info.Lese();
        return info;
    }

    // Goes through a real file and reads its bytes back, so the comparison covers encoding and
    // line ends as they stand on disk. The underscore is needed because export is a C++ keyword.
    QByteArray export_(const TrainerInformation& info) {
        const QString datei = tmp.filePath(QStringLiteral("information.txt"));
        SchreibeTextDatei(datei, info.SchreibeTextExport(QStringLiteral("Bundesliga")));
        return leseDateiBytes(datei);
    }
};

TEST_F(TrainerInformationTest, ReadsTheCoachByNumberWithLabelsAndGrids) {
    const TrainerInformation info = lies(1);
    ASSERT_TRUE(info.Gefunden());
    EXPECT_EQ(info.NamensText(), QStringLiteral("Rehhagel, Otto (King Otto)"));
    // The birth date is stored day first, as 09081938, whereas the station dates are stored year
    // first, as 20010801.
    EXPECT_EQ(info.GeburtsText(), QStringLiteral("(09.08.1938)"));
    EXPECT_EQ(info.LandText(), QStringLiteral("Deutschland"));
    // The precision of a stored date decides its form: eight digits give a full date, six a month
    // name and year, four the year alone. A station without an end shows no dash, and one without
    // a reason for leaving shows a single blank.
    EXPECT_EQ(info.StationsZeilen(),
              (Zeilen{{QStringLiteral("01.08.2001"), QStringLiteral("Griechenland"), QStringLiteral("Teamchef"),
                       QStringLiteral(" ")},
                      {QStringLiteral("01.07.1997 - 30.04.2000"), QStringLiteral("1. FC Kaiserslautern"),
                       QStringLiteral("Cheftrainer"), QStringLiteral("Vom Traineramt zurückgetreten")},
                      {QStringLiteral("1981           - 1995"), QStringLiteral("Werder Bremen"),
                       QStringLiteral("Cheftrainer"), QStringLiteral(" ")},
                      {QStringLiteral("Mai 1976    - April 1978"), QStringLiteral("Borussia Dortmund"),
                       QStringLiteral("Cheftrainer"), QStringLiteral("Vorzeitig Entlassen")}}));
    // 1998 and 1996 give one line each, 1994 and 1988 two each. The national title flagged in the
    // 2004 entry is dropped because that entry is abroad.
    EXPECT_EQ(info.NationaleZeilen().size(), 6u);
    EXPECT_EQ(info.InternationaleZeilen(),
              (Zeilen{{QStringLiteral("Mit einem Verein im Ausland"), QStringLiteral("2004 - Europameister")},
                      {QStringLiteral("Werder Bremen"), QStringLiteral("1992 - Europapokal Pokalsieger")}}));
}

TEST_F(TrainerInformationTest, UnknownNumberAndCoachWithoutSuccessesLeaveEmpty) {
    const TrainerInformation unbekannt = lies(99);
    EXPECT_FALSE(unbekannt.Gefunden());
    EXPECT_TRUE(unbekannt.NamensText().isEmpty());
    EXPECT_TRUE(unbekannt.GeburtsText().isEmpty());
    EXPECT_TRUE(unbekannt.LandText().isEmpty());
    EXPECT_TRUE(unbekannt.StationsZeilen().empty());
    EXPECT_TRUE(unbekannt.NationaleZeilen().empty());
    EXPECT_TRUE(unbekannt.InternationaleZeilen().empty());

    // Unlike number 99, this coach exists, so the name is there although all three grids are
    // empty.
    const TrainerInformation ohne = lies(2);
    EXPECT_TRUE(ohne.Gefunden());
    EXPECT_EQ(ohne.NamensText(), QStringLiteral("Lattek, Udo"));
    EXPECT_TRUE(ohne.StationsZeilen().empty());
    EXPECT_TRUE(ohne.NationaleZeilen().empty());
    EXPECT_TRUE(ohne.InternationaleZeilen().empty());
}

TEST_F(TrainerInformationTest, ExportOfOnePageWithWrappedRemark) {
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerinformation_eine_seite.txt"), export_(lies(1)));
}

TEST_F(TrainerInformationTest, ExportGoesOnToASecondPageInsteadOfLosingLines) {
    // Coach 3 has 35 stations and ten remark lines, more than one page holds.
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/trainerinformation_zwei_seiten.txt"), export_(lies(3)));
}

TEST_F(TrainerInformationTest, ExportWithoutStationsOrSuccessesHasNoSuccessSections) {
    const QByteArray text = export_(lies(2));
    EXPECT_TRUE(text.contains("Trainerstationen :"));
    EXPECT_FALSE(text.contains("Erfolge :"));
    EXPECT_FALSE(text.contains("Bemerkung :"));
    // A page is filled up to its full length: even this nearly empty one has 60 line ends.
    EXPECT_EQ(text.count("\r\n"), 60);
}

TEST_F(TrainerInformationTest, PrintoutWithRemarkAndSuccessesSideBySide) {
    const TrainerInformation info = lies(1);
    report::Report bericht(QPageLayout::Portrait);
    BaueTrainerInformationReport(bericht, info, QStringLiteral("Bundesliga"), info.Trainer().Bemerkung.q());
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    EXPECT_EQ(dok.ausrichtung(), QPageLayout::Portrait);
    const QStringList t = dok.seite(1).texte();
    for (const char* text : {"Bundesliga", "Trainer Information", "Rehhagel, Otto", "(09.08.1938)", "Deutschland",
                             "Bemerkung :", "Trainerstationen :", "Nationale Trainererfolge :",
                             "Internationale Trainererfolge :", "1998 - Deutscher Meister", "2004 - Europameister",
                             "Mit einem Verein im Ausland", "Vom Traineramt zurückgetreten"}) {
        // The list is searched for whole texts, not parts of them, so finding "Rehhagel, Otto"
        // also shows that nothing is attached to the name.
        EXPECT_TRUE(t.contains(QString::fromUtf8(text))) << text;
    }
    // The nickname is not printed; the remark keeps its lines.
    EXPECT_FALSE(t.join(u' ').contains(QStringLiteral("(King Otto)")));
    EXPECT_TRUE(t.join(u' ').contains(QStringLiteral("Meistertrainer mit zwei Vereinen.")));
    // Six national entries beside two international ones: six success bands.
    const qsizetype zeile = t.indexOf(QStringLiteral("1. FC Kaiserslautern"), t.indexOf(QStringLiteral("Jahr / Erfolg")));
    ASSERT_GE(zeile, 0);
    // One band holds four texts in this order: national club and title, then international club
    // and title.
    EXPECT_EQ(t.mid(zeile, 4), (QStringList{QStringLiteral("1. FC Kaiserslautern"), QStringLiteral("1998 - Deutscher Meister"),
                                           QStringLiteral("Mit einem Verein im Ausland"),
                                           QStringLiteral("2004 - Europameister")}));
    // This entry lies beyond the two international ones. It must neither be lost nor repeated once
    // the shorter list has run out.
    EXPECT_EQ(t.count(QStringLiteral("1988 - Deutscher Meister")), 1);
    EXPECT_TRUE(reportpruefung::ueberlappendeTexte(dok.seite(1), dok.einheit()).isEmpty())
        << reportpruefung::ueberlappendeTexte(dok.seite(1), dok.einheit()).join(u'\n').toStdString();
}

TEST_F(TrainerInformationTest, PrintoutWithoutRemarkOrSuccessesLeavesTheirBandsOut) {
    const TrainerInformation info = lies(2);
    report::Report bericht(QPageLayout::Portrait);
    // A remark made of blanks counts as none, so its band is left out as well.
    BaueTrainerInformationReport(bericht, info, QStringLiteral("Bundesliga"), QStringLiteral("  "));
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const QStringList t = dok.seite(1).texte();
    EXPECT_TRUE(t.contains(QStringLiteral("Lattek, Udo")));
    EXPECT_TRUE(t.contains(QStringLiteral("Trainerstationen :")));
    EXPECT_FALSE(t.contains(QStringLiteral("Bemerkung :")));
    EXPECT_FALSE(t.contains(QStringLiteral("Nationale Trainererfolge :")));
    EXPECT_FALSE(t.contains(QStringLiteral("Internationale Trainererfolge :")));
}

TEST_F(TrainerInformationTest, PrintoutBlanksTheHeadingOfAnEmptyList) {
    // Replaces the file from SetUp. The single success is a UEFA Cup won at home, which leaves the
    // national list empty and the international one with one entry.
    schreibeTrainerDatei({
        trainerSatz({.satz = 0, .nummer = 1, .nachname = "Lorant", .vorname = "Werner", .stationenSatz = 1}),
        stationenSatz(1, 1, {{1, {.beginn = "1993", .ende = "2001", .verein = 2, .funktion = 1}}}, 2),
        erfolgeSatz(2, 1, {{1, {.jahr = "1996", .verein = 2, .ausland = 0, .titel = {5}}}}),
    });
    const TrainerInformation info = lies(1);
    report::Report bericht(QPageLayout::Portrait);
    BaueTrainerInformationReport(bericht, info, QStringLiteral("Bundesliga"), QString());
    const QStringList t = bericht.erstelle().seite(1).texte();
    EXPECT_FALSE(t.contains(QStringLiteral("Nationale Trainererfolge :")));
    EXPECT_TRUE(t.contains(QStringLiteral("Internationale Trainererfolge :")));
    // Both lists have this column heading, so a single hit shows that the one above the empty list
    // was blanked too.
    EXPECT_EQ(t.count(QStringLiteral("Jahr / Erfolg")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("1996 - UEFA Cup")));
}

}  // namespace
