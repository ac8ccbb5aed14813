// One station of a coach without its window: the checks in their order, the station the input
// gives, the list codes and the controls filled from a station.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "coaches/TrainerStationDetail.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TMannschaft.h"
#include "core/TSaisonDaten.h"
#include "support/TestLiga.h"

namespace {

// Text of the date boxes while no date is chosen. Rows that pass it as the start take month and
// year instead: "Datum", "7", "1995" gives 199507.
const QString Datum = QStringLiteral("Datum");

// Puts two clubs into the global club table, in slots 1 and 3 with slot 2 left free. Their numbers
// (7 and 9) differ from their slots, so a result that held the slot instead of the club number
// would fail.
class StationMitVereinen : public ::testing::Test {
protected:
    void SetUp() override {
        // The table is global and outlives a test, so it is emptied before the two clubs go in as
        // well as afterwards.
        ClearMannschaften();
        Mannschaften[1].VereinsNummer = 7;
        Mannschaften[1].Name = "FC Altenburg";
        Mannschaften[3].VereinsNummer = 9;
        Mannschaften[3].Name = "SV Bergheim";
    }
    void TearDown() override { ClearMannschaften(); }
};

// One row of the table: the input, then either the error (text and control) or the station's
// start, end, club, function and reason.
struct Fall {
    // Becomes the last part of the gtest name, so it must be unique within the table and contain
    // only letters and digits.
    const char* name;
    TStationEingaben eingaben;
    const char* fehler;  // nullptr: accepted
    // Compared in refused rows only; accepted rows carry ComboBox1 as a filler.
    StationFeld feld;
    // Four, six or eight digits, depending on how much was entered: 1999, 199507 or 19950701. An
    // end that was not given is the empty string.
    const char* beginn;
    const char* ende;
    std::uint16_t verein;
    // The code stored in the station, not the list index that was entered: index 11 is expected as
    // 99.
    std::uint8_t funktion;
    std::uint8_t abgang;
};

// Builds the input from plain literals. The defaults describe a station without an end, season or
// reason for leaving, so a row names only what it tests.
TStationEingaben mit(const char* verein, int funktion, const char* beginnDatum, const char* beginnMonat,
                     const char* beginnJahr, const char* endeDatum = "Datum", const char* endeMonat = "",
                     const char* endeJahr = "", const char* saison = "", int abgang = 0) {
    TStationEingaben e;
    e.verein = QString::fromUtf8(verein);
    e.funktion = funktion;
    e.beginnDatum = QString::fromUtf8(beginnDatum);
    e.beginnMonat = QString::fromUtf8(beginnMonat);
    e.beginnJahr = QString::fromUtf8(beginnJahr);
    e.endeDatum = QString::fromUtf8(endeDatum);
    e.endeMonat = QString::fromUtf8(endeMonat);
    e.endeJahr = QString::fromUtf8(endeJahr);
    e.saison = QString::fromUtf8(saison);
    e.abgang = abgang;
    return e;
}

const char* const DfbFehler = "Als Angestellter beim DFB oder Trainer im Ausland,\rdarf kein Verein ausgewählt werden.";
const char* const KeinVerein = "Bitte wählen Sie einen Verein aus.";
const char* const KeinBeginn = "Bitte geben Sie den Beginn der Trainer Tätigkeit ein.";
// The start and the end share this text, and so do the two year messages below. In those rows only
// the expected control (Edit1 against Edit3, Edit2 against Edit4) shows which side was refused.
const char* const Monat = "Ungültige Eingabe beim Monatswert";
const char* const Jahr = "Bitte 4-stellige Jahreszahl eingeben.";
const char* const OhneJahr = "Eingabe nicht erlaubt. Monat muß mit Jahreszahl eingeben werden.";
const char* const Saison = "Die eingegebene Saison ist nicht korrekt.";

using F = StationFeld;

// A row whose input is refused: no station to compare.
Fall abgelehnt(const char* name, const TStationEingaben& eingaben, const char* fehler, StationFeld feld) {
    // The empty strings and zeros are never read, because the test returns after comparing text
    // and control.
    return Fall{name, eingaben, fehler, feld, "", "", 0, 0, 0};
}

// The fixture is needed because the rows name clubs by text, which must resolve to a number
// through the club table.
class StationPruefenUndKodieren : public StationMitVereinen, public ::testing::WithParamInterface<Fall> {};

TEST_P(StationPruefenUndKodieren, StepsInOrderAndTheEncodingOfOk) {
    const Fall& f = GetParam();
    // The fields the dialog does not edit get distinct non-zero values, so that clearing or
    // swapping them would show at the end.
    TTrainerStation station{};
    station.Siege = 11;
    station.Unentschieden = 12;
    station.Niederlagen = 13;
    station.Reserviert[0] = 0x77;
    TStationPruefung p = PruefeStation(f.eingaben);
    // The station is filled only after the check has passed. The second result replaces the first,
    // so a refusal by either step reaches the same comparisons below.
    if (p.ok) p = UebernimmStation(f.eingaben, station);
    if (f.fehler) {
        EXPECT_FALSE(p.ok);
        EXPECT_EQ(p.text, QString::fromUtf8(f.fehler));
        EXPECT_EQ(p.feld, f.feld);
        return;
    }
    ASSERT_TRUE(p.ok) << p.text.toStdString();
    EXPECT_EQ(station.Beginn.str(), f.beginn);
    EXPECT_EQ(station.Ende.str(), f.ende);
    EXPECT_EQ(station.VereinsNummer, f.verein);
    EXPECT_EQ(station.Trainerfunktion, f.funktion);
    EXPECT_EQ(station.Trainerabgang, f.abgang);
    EXPECT_EQ(station.Siege, 11) << "won, drawn, lost and reserved bytes come back untouched";
    EXPECT_EQ(station.Unentschieden, 12);
    EXPECT_EQ(station.Niederlagen, 13);
    EXPECT_EQ(station.Reserviert[0], 0x77);
}

// The rows follow the order of the checks, and some fill several fields to fix which one wins. A
// start date 01.07.1995 beats the year 1996 and gives 19950701; with 30.06.1999 as the end date,
// the month 13 is not even reported.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, StationPruefenUndKodieren,
    ::testing::Values(
        // 1: the club against the function.
        Fall{"AuslandOhneVerein", mit("   ", 11, "Datum", "", "1999"), nullptr, F::ComboBox1, "1999", "", 0, 99, 0},
        Fall{"AuslandNichtsGewaehlt", mit("", 11, "Datum", "", "1999"), nullptr, F::ComboBox1, "1999", "", 0, 99, 0},
        abgelehnt("AuslandMitVerein", mit("FC Altenburg", 11, "Datum", "", "1999"), DfbFehler, F::ComboBox1),
        abgelehnt("BundestrainerMitVerein", mit("FC Altenburg", 9, "Datum", "", "1999"), DfbFehler, F::ComboBox1),
        Fall{"DfbTrainerOhneVerein", mit("   ", 10, "Datum", "", "1999"), nullptr, F::ComboBox1, "1999", "", 0, 10, 0},
        abgelehnt("CheftrainerOhneVerein", mit("   ", 1, "Datum", "", "1999"), KeinVerein, F::ComboBox1),
        abgelehnt("LeereFunktionOhneVerein", mit("", 0, "Datum", "", "1999"), KeinVerein, F::ComboBox1),
        Fall{"LeereFunktionMitVerein", mit("SV Bergheim", 0, "Datum", "", "1999"), nullptr, F::ComboBox1, "1999", "", 9, 0, 0},
        // 2 to 5: the start.
        abgelehnt("KeinBeginn", mit("FC Altenburg", 1, "Datum", "", ""), KeinBeginn, F::RadioButton1),
        abgelehnt("Monat13", mit("FC Altenburg", 1, "Datum", "13", "1995"), Monat, F::Edit1),
        abgelehnt("Monat0", mit("FC Altenburg", 1, "Datum", "00", "1995"), Monat, F::Edit1),
        abgelehnt("JahrDreistellig", mit("FC Altenburg", 1, "Datum", "", "995"), Jahr, F::Edit2),
        abgelehnt("MonatOhneJahr", mit("FC Altenburg", 1, "01.07.1995", "7", ""), OhneJahr, F::Edit2),
        // 6: a chosen end date is accepted whatever else is typed for the end.
        Fall{"EndeDatumVorMonatUndSaison", mit("FC Altenburg", 1, "Datum", "7", "1995", "30.06.1999", "13", "", "99/00"),
             nullptr, F::ComboBox1, "199507", "19990630", 7, 1, 0},
        // 7 to 10: the end.
        abgelehnt("EndeMonat13", mit("FC Altenburg", 1, "Datum", "", "1995", "Datum", "13", "1999"), Monat, F::Edit3),
        abgelehnt("EndeJahrFuenfstellig", mit("FC Altenburg", 1, "Datum", "", "1995", "Datum", "", "19990"), Jahr, F::Edit4),
        abgelehnt("EndeMonatOhneJahr", mit("FC Altenburg", 1, "Datum", "", "1995", "Datum", "6", ""), OhneJahr, F::Edit4),
        abgelehnt("SaisonFalsch", mit("FC Altenburg", 1, "Datum", "", "1995", "Datum", "", "", "1994/96"), Saison, F::Edit5),
        // The encoding.
        Fall{"BeginnMonatMitNull", mit("FC Altenburg", 2, "Datum", "7", "1995", "Datum", "", "", "", 3), nullptr,
             F::ComboBox1, "199507", "", 7, 2, 3},
        Fall{"BeginnDatumVorJahr", mit("FC Altenburg", 3, "01.07.1995", "", "1996", "Datum", "06", "1999", "", 7), nullptr,
             F::ComboBox1, "19950701", "199906", 7, 3, 7},
        Fall{"NurJahre", mit("SV Bergheim", 8, "Datum", "", "1990", "Datum", "", "1992"), nullptr, F::ComboBox1, "1990",
             "1992", 9, 8, 0}),
    [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Index and code agree except for the last function item, which is stored as 99. A code without an
// item, such as 50, gives -1, meaning nothing is selected; in the other direction -1 is stored as
// 0.
TEST(StationCodes, FunctionItemsAndCodes) {
    const QStringList f = TrainerFunktionsEintraege();
    ASSERT_EQ(f.size(), 12);
    EXPECT_EQ(f[2], QStringLiteral("Co-Trainer ")) << "the item keeps its blank";
    EXPECT_EQ(f[9], QStringLiteral("DFB Bundestrainer"));
    EXPECT_EQ(f[11], QStringLiteral("Trainer im Ausland"));
    EXPECT_EQ(FunktionVonEintrag(-1), 0);
    EXPECT_EQ(FunktionVonEintrag(0), 0);
    EXPECT_EQ(FunktionVonEintrag(10), 10);
    EXPECT_EQ(FunktionVonEintrag(11), 99);
    EXPECT_EQ(EintragVonFunktion(99), 11);
    EXPECT_EQ(EintragVonFunktion(200), 11) << "codes above 98 load the last item";
    EXPECT_EQ(EintragVonFunktion(4), 4);
    EXPECT_EQ(EintragVonFunktion(50), -1);
    const QStringList a = TrainerAbgangsEintraege();
    ASSERT_EQ(a.size(), 8);
    EXPECT_EQ(a[0], QStringLiteral(" "));
    EXPECT_EQ(a[1], QStringLiteral("Vorzeitig entlassen"));
    EXPECT_EQ(AbgangVonEintrag(7), 7);
    EXPECT_EQ(AbgangVonEintrag(-1), 0);
    EXPECT_EQ(EintragVonAbgang(5), 5);
    EXPECT_EQ(EintragVonAbgang(8), -1);
}

TEST_F(StationMitVereinen, TheControlsOfANewStationAndOfAStationToChange) {
    const TStationEingaben neu = NeueStationsEingaben();
    EXPECT_EQ(neu.verein, QStringLiteral("   "));
    EXPECT_EQ(neu.funktion, 1);
    EXPECT_EQ(neu.abgang, 0);
    // The list opens with the blank item that a new station has selected, and the free slot 2 adds
    // no entry.
    EXPECT_EQ(TrainerVereinsEintraege(),
              (QStringList{QStringLiteral("   "), QStringLiteral("FC Altenburg"), QStringLiteral("SV Bergheim")}));

    TTrainerStation s{};
    // The length decides which controls are filled: six digits go to month and year and leave the
    // date box at "Datum", while the eight digits of the end become 30.06.2003.
    s.Beginn = "199507";
    s.Ende = "20030630";
    s.VereinsNummer = 9;
    s.Trainerfunktion = 99;
    s.Trainerabgang = 6;
    TStationEingaben e = StationsEingaben(s);
    EXPECT_EQ(e.verein, QStringLiteral("SV Bergheim"));
    EXPECT_EQ(e.funktion, 11);
    EXPECT_EQ(e.abgang, 6);
    EXPECT_EQ(e.beginnDatum, Datum);
    EXPECT_EQ(e.beginnMonat, QStringLiteral("07"));
    EXPECT_EQ(e.beginnJahr, QStringLiteral("1995"));
    EXPECT_EQ(e.endeDatum, QStringLiteral("30.06.2003"));
    EXPECT_TRUE(e.saison.isEmpty());

    s.Beginn = "19950701";
    s.Ende = "";
    s.VereinsNummer = 44;  // removed from the club file
    e = StationsEingaben(s);
    EXPECT_EQ(e.beginnDatum, QStringLiteral("01.07.1995"));
    EXPECT_TRUE(e.endeJahr.isEmpty());
    EXPECT_EQ(e.endeDatum, Datum);
    EXPECT_TRUE(e.verein.isEmpty()) << "no club selected";
    // The function loaded from code 99 is item 11, which is accepted without a club. Item 1 needs
    // one, so the missing club is now reported.
    e.funktion = 1;
    EXPECT_EQ(PruefeStation(e).text, QString::fromUtf8(KeinVerein));
}

TEST(StationTitel, CaptionWithTheCoachsName) {
    EXPECT_EQ(StationsDialogTitel(QStringLiteral("Otto Rehhagel")), QStringLiteral("Trainerstation für Otto Rehhagel"));
    EXPECT_EQ(StationsDialogTitel(QStringLiteral("  ")), QStringLiteral("Trainerstation"));
}

// The end up to the last matchday of a season, on a generated league.
TEST(StationSaisonende, TheDateOfTheSeasonsLastMatchdayOrTheSeasonIsNotFound) {
    QTemporaryDir tmp;
    const TestLiga::Daten d = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6});
    ASSERT_TRUE(OeffneSaison(d.ligaName, d.saisons.front()));
    // Matchdays count from 1, so the number of matchdays is also the index of the last one. This
    // must be read before the other season is opened, which replaces the global data.
    const QString tag = Spieltage[SaisonDaten.AnzahlSpieltage].Datum.q();
    // Turns day, month, year into the station's year, month, day: 18052002 would become 20020518.
    const std::string erwartet = (tag.mid(4, 4) + tag.mid(2, 2) + tag.left(2)).toStdString();
    // Leaves a different season open from the one the station names, so the lookup has to leave it
    // and come back.
    ASSERT_TRUE(OeffneSaison(d.ligaName, d.saisons.back()));
    // Done after the last opening in the test's own setup, so that "FC Altenburg" is in the table
    // as club 7 when the input is checked.
    ClearMannschaften();
    Mannschaften[1].VereinsNummer = 7;
    Mannschaften[1].Name = "FC Altenburg";

    TTrainerStation s{};
    // Gives both an end year and a season, the latter with blanks around it, which must not
    // prevent the match.
    TStationEingaben e = mit("FC Altenburg", 1, "Datum", "", "1999", "Datum", "", "2005", " 2001/02 ");
    ASSERT_TRUE(PruefeStation(e).ok);
    ASSERT_TRUE(UebernimmStation(e, s).ok);
    EXPECT_EQ(s.Ende.str(), erwartet) << "the season wins over the end year";
    EXPECT_EQ(LigaControl.Saison.str(), d.saisons.back()) << "the open season is read again";

    s = TTrainerStation{};
    s.Beginn = "1990";
    // Two consecutive years, unlike the table's 1994/96, but no season of the generated league, so
    // it is the search that fails.
    e.saison = QStringLiteral("1994/95");
    const TStationPruefung p = UebernimmStation(e, s);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.text, QStringLiteral("Eingegebene Saison nicht gefunden."));
    EXPECT_EQ(p.feld, StationFeld::Edit5);
    // The input says 1999, so 1990 shows that the start was not written before the season search
    // failed.
    EXPECT_EQ(s.Beginn.str(), "1990") << "the station is left as it was";
    // Closes the season while its files still exist; the temporary directory is removed when the
    // test returns.
    SchliesseSaison();
}

}  // namespace
