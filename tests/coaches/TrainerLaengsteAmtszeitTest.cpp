// The longest terms in office across the coach files of two leagues: a term recorded in both
// files counted once, consecutive stations at one club joined (a gap of one day not), the terms
// behind a latest station without a club, the first 50 and the open league's own terms, the
// text export and the printout, and the window offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "coaches/Fensterregistrierung.h"
#include "coaches/HistorienLigen.h"
#include "coaches/TrainerLaengsteAmtszeit.h"
#include "coaches/TrainerLaengsteAmtszeitAusgabe.h"
#include "coaches/TrainerLaengsteAmtszeitForm.h"
#include "coaches/TrainerLaengsteAmtszeitReport.h"
#include "core/Auswahlsortierung.h"
#include "core/Cp1252.h"
#include "core/DatumRoutinen.h"
#include "core/LigaAuswahl.h"
#include "core/SaisonOeffnen.h"
#include "core/TLaenderClass.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "support/Golden.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

using namespace historie;
using namespace std::string_view_literals;

// In the Bundesliga's coach file Otto Rehbein: his latest post without a club in slot 1, then
// TSV Gamma as co-trainer and as head coach on the following day (one term), SV Beta twice
// with a day between; Karl Kunz at FC Alpha from 2005 on, from 1990 to 1992 (years alone) and
// from a date the calendar does not have. In Serie A's file Rehbein again, once with the dates
// of his first Bundesliga station (counted there only) and at AC Torino; and 55 coaches of
// US Lecce, the k-th for k years.
class LaengsteAmtszeiten : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        trainerDatei(
            "BL", "001",
            {trainerSatz({.satz = 0,
                          .nummer = 3,
                          .nachname = "Rehbein",
                          .vorname = "Otto",
                          .geburtsdatum = "09081938",
                          .nationalitaet = "BRD",
                          .stationenSatz = 1}),
             stationenSatz(1, 3,
                           {{1, {.beginn = "2001", .verein = 0, .funktion = 9}},
                            {2, {.beginn = "19940701", .ende = "19950630", .verein = 302, .funktion = 2}},
                            {3, {.beginn = "19950701", .ende = "19980630", .verein = 302, .funktion = 1}},
                            {4, {.beginn = "19980701", .ende = "19990630", .verein = 301, .funktion = 1}},
                            {5, {.beginn = "19990702", .ende = "20000630", .verein = 301, .funktion = 3}}},
                           0),
             trainerSatz({.satz = 2, .nummer = 4, .nachname = "Kunz", .vorname = "Karl", .stationenSatz = 3}),
             stationenSatz(3, 4,
                           {{1, {.beginn = "20050101", .verein = 300, .funktion = 1}},
                            {2, {.beginn = "1990", .ende = "1992", .verein = 300, .funktion = 1}},
                            {3, {.beginn = "19921301", .ende = "", .verein = 301, .funktion = 1}}},
                           0)});
        std::vector<QByteArray> it{trainerSatz({.satz = 0,
                                                .nummer = 1,
                                                .nachname = "Rehbein",
                                                .vorname = "Otto",
                                                .geburtsdatum = "09081938",
                                                .nationalitaet = "BRD",
                                                .stationenSatz = 1}),
                                   stationenSatz(1, 1,
                                                 {{1, {.beginn = "20010701", .ende = "20030630", .verein = 500, .funktion = 1}},
                                                  {2, {.beginn = "19940701", .ende = "19950630", .verein = 500, .funktion = 2}}},
                                                 0)};
        for (std::uint16_t k = 1; k <= 55; ++k) {
            const std::uint16_t satz = static_cast<std::uint16_t>(2 * k);
            nachnamen_.push_back("Coach" + std::to_string(100 + k));
            enden_.push_back(std::to_string(1960 + k) + "0101");
            it.push_back(trainerSatz({.satz = satz,
                                      .nummer = static_cast<std::uint16_t>(10 + k),
                                      .nachname = nachnamen_.back(),
                                      .nationalitaet = "ITA",
                                      .stationenSatz = static_cast<std::uint16_t>(satz + 1)}));
            it.push_back(stationenSatz(static_cast<std::uint16_t>(satz + 1), static_cast<std::uint16_t>(10 + k),
                                       {{1, {.beginn = "19600101", .ende = enden_.back(), .verein = 501, .funktion = 1}}},
                                       0));
        }
        trainerDatei("IT", "010", it);
        oeffneBundesliga();
    }

    TrainerLaengsteAmtszeit ermittelt() {
        TrainerLaengsteAmtszeit a;
        a.SetzeHeute(QDate(2010, 1, 1));
        a.Ermittle();
        return a;
    }

    std::deque<std::string> nachnamen_;
    std::deque<std::string> enden_;
};

const TAmtszeitEintrag* finde(const std::vector<TAmtszeitEintrag>& liste, const char* name, const char* beginn) {
    for (const TAmtszeitEintrag& e : liste) {
        if (e.Nachname == QLatin1String(name) && e.Beginn == QLatin1String(beginn) && e.Status == 'A') return &e;
    }
    return nullptr;
}

TEST_F(LaengsteAmtszeiten, EveryClubStationOnceJoinedWhereOneFollowsTheOtherTheNextDay) {
    const TrainerLaengsteAmtszeit a = ermittelt();
    EXPECT_EQ(LigaControl.Saison, "1998/99") << "the open season is back";
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
    // 4 + 3 Bundesliga stations with a club, 1 + 55 of Serie A: the duplicate left out.
    ASSERT_EQ(a.Amtszeiten().size(), 4u + 3u + 1u + 55u);
    const auto& alle = a.Amtszeiten();
    EXPECT_EQ(std::count_if(alle.begin(), alle.end(), [](const TAmtszeitEintrag& e) { return e.Status == 'D'; }), 1);

    struct Erwartet {
        const char* name;
        const char* beginn;
        const char* ende;
        const char* verein;
        int funktion;
        std::uint8_t eigene;
        TAmtsdauer dauer;
    };
    const Erwartet erwartet[] = {
        {"Rehbein", "19940701", "19980630", "TSV Gamma", 1, 1, {4, 0, 0}},  // joined, the head coach's function
        {"Rehbein", "19980701", "19990630", "SV Beta", 1, 1, {1, 0, 0}},
        {"Rehbein", "19990702", "20000630", "SV Beta", 3, 1, {0, 11, 29}},  // a day's gap: not joined
        {"Rehbein", "20010701", "20030630", "AC Torino", 1, 0, {2, 0, 0}},
        {"Kunz", "20050101", "", "FC Alpha", 1, 1, {5, 0, 0}},
        {"Kunz", "1990", "1992", "FC Alpha", 1, 1, {}},
        {"Kunz", "19921301", "", "SV Beta", 1, 1, {}},
        {"Coach107", "19600101", "19670101", "US Lecce", 1, 0, {7, 0, 0}},
    };
    for (const Erwartet& e : erwartet) {
        SCOPED_TRACE(std::string(e.name) + " " + e.beginn);
        const TAmtszeitEintrag* t = finde(alle, e.name, e.beginn);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Ende, QLatin1String(e.ende));
        EXPECT_EQ(t->Verein, QLatin1String(e.verein));
        EXPECT_EQ(t->Funktion, e.funktion);
        EXPECT_EQ(t->EigeneLiga, e.eigene);
        EXPECT_EQ(t->Dauer, e.dauer);
    }
    EXPECT_EQ(finde(alle, "Rehbein", "19950701"), nullptr) << "joined into the term before it";
}

TEST_F(LaengsteAmtszeiten, TheFiftyLongestAndTheOpenLeaguesOwnTerms) {
    TrainerLaengsteAmtszeit a = ermittelt();
    a.WaehleAnzeige(0);
    ASSERT_EQ(a.Gezeigte().size(), 50u);
    EXPECT_EQ(a.Gezeigte().front().Nachname, QStringLiteral("Coach155"));
    EXPECT_EQ(a.Gezeigte().back().Nachname, QStringLiteral("Coach106"));
    const std::vector<QStringList> z = a.Zellen();
    EXPECT_EQ(z[0], (QStringList{"  1.", "Coach155", "", "US Lecce", "Cheftrainer", ZeitraumText("19600101", "20150101"),
                                 QString(9, u' ') + "55 Jahre  "}));
    EXPECT_EQ(z[9].value(0), QStringLiteral("10."));

    a.WaehleAnzeige(1);
    ASSERT_EQ(a.Gezeigte().size(), 6u);
    const char* reihe[] = {"Kunz", "Rehbein", "Rehbein", "Rehbein", "Kunz", "Kunz"};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(a.Gezeigte()[i].Nachname, QLatin1String(reihe[i])) << i;
    EXPECT_EQ(a.Gezeigte()[3].Dauer, (TAmtsdauer{0, 11, 29}));
    EXPECT_TRUE(a.Gezeigte()[4].Dauer.Leer()) << "terms without a length last";
    EXPECT_EQ(a.HoleZeile(7).Nachname, QString());
}

// The shown terms are those WaehleAnzeige chose, also when a later step reorders the terms
// before they are asked for; choosing again follows the new order.
TEST_F(LaengsteAmtszeiten, TheShownTermsAreThoseChosenThoughALaterStepReordersTheTerms) {
    const TrainerLaengsteAmtszeit sofort = ermittelt();
    const std::vector<TAmtszeitEintrag>& erwartet = sofort.Gezeigte();
    TrainerLaengsteAmtszeit a = ermittelt();
    a.SortiereNachName();
    const auto felder = [](const TAmtszeitEintrag& e) {
        return std::tie(e.Nachname, e.Beginn, e.Ende, e.Verein, e.LigaName, e.Dauer);
    };
    ASSERT_EQ(a.Gezeigte().size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) EXPECT_EQ(felder(a.Gezeigte()[i]), felder(erwartet[i])) << i;
    a.WaehleAnzeige(0);
    const auto erster = std::find_if(a.Amtszeiten().begin(), a.Amtszeiten().end(),
                                     [](const TAmtszeitEintrag& e) { return e.Status == 'A'; });
    ASSERT_NE(erster, a.Amtszeiten().end());
    EXPECT_EQ(felder(a.Gezeigte().front()), felder(*erster));
    EXPECT_NE(felder(a.Gezeigte().front()), felder(erwartet.front()));
}

// Sorts the collected terms by name, joins them, then checks that longest first leaves them in
// the order of the program's selection sort, equal lengths included.
void pruefeOrdnungDerAuswahl(TrainerLaengsteAmtszeit& a, std::ptrdiff_t mindestensOhneLaenge) {
    a.SortiereNachName();
    a.FasseZusammen();
    std::vector<TAmtszeitEintrag> erwartet = a.Amtszeiten();
    ASSERT_GE(std::count_if(erwartet.begin(), erwartet.end(), [](const TAmtszeitEintrag& e) { return e.Dauer.Leer(); }),
              mindestensOhneLaenge);
    auswahlSortiere(erwartet, [](const TAmtszeitEintrag& spaeter, const TAmtszeitEintrag& bisher) {
        const TAmtsdauer& x = spaeter.Dauer;
        const TAmtsdauer& y = bisher.Dauer;
        return std::tie(x.Jahre, x.Monate, x.Tage) > std::tie(y.Jahre, y.Monate, y.Tage);
    });
    a.SortiereNachDauer();
    ASSERT_EQ(a.Amtszeiten().size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const TAmtszeitEintrag& e = a.Amtszeiten()[i];
        EXPECT_EQ(std::tie(e.Nachname, e.Beginn, e.Ende, e.LigaName, e.Status),
                  std::tie(erwartet[i].Nachname, erwartet[i].Beginn, erwartet[i].Ende, erwartet[i].LigaName,
                           erwartet[i].Status))
            << i;
    }
}

// Longest first in the order of the program's selection sort, equal lengths included (the
// terms without a length, which the joined ones are, among them).
TEST_F(LaengsteAmtszeiten, LongestFirstInTheOrderOfTheSelectionSort) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    pruefeOrdnungDerAuswahl(a, 3);
}

// Many terms of few lengths, scattered through a coach file whose name order differs from the
// file order: each exchange of the selection sort moves a term of equal length elsewhere.
class AmtszeitenGleicherLaenge : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        static constexpr std::array<std::string_view, 5> kEnden{"19901231", "19911231", "", "1992", "19891231"};
        std::vector<QByteArray> saetze;
        for (std::uint16_t k = 0; k < 60; ++k) {
            const auto satz = static_cast<std::uint16_t>(2 * k);
            const auto nummer = static_cast<std::uint16_t>(k + 1);
            namen_.push_back("Coach" + std::to_string(100 + (k * 37) % 60));
            saetze.push_back(trainerSatz({.satz = satz,
                                          .nummer = nummer,
                                          .nachname = namen_.back(),
                                          .stationenSatz = static_cast<std::uint16_t>(satz + 1)}));
            saetze.push_back(stationenSatz(static_cast<std::uint16_t>(satz + 1), nummer,
                                           {{1, {.beginn = "19900101", .ende = kEnden[(k * 7) % 5], .verein = 300}}},
                                           0));
        }
        trainerDatei("BL", "001", saetze);
        oeffneBundesliga();
    }

    std::deque<std::string> namen_;
};

TEST_F(AmtszeitenGleicherLaenge, LongestFirstInTheOrderOfTheSelectionSort) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    ASSERT_EQ(a.Anzahl(), 60u);
    pruefeOrdnungDerAuswahl(a, 12);
}

// The coach file as it may lie: a stations record before its coach's record, a successes and a
// free record between, a second stations record of one coach further on, two coach records of
// one number (both take that number's stations), a coach without stations. Sorted by name, the
// bytes count as stored ("\xD6" after "Z"), and terms of equal key keep the order they were found in.
class AmtszeitenInDateiFolge : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        trainerDatei(
            "BL", "001",
            {stationenSatz(0, 7,
                           {{1, {.beginn = "2001", .verein = 0, .funktion = 9}},
                            {2, {.beginn = "19900101", .ende = "19901231", .verein = 300, .funktion = 1}}},
                           1),
             erfolgeSatz(1, 7, {{.jahr = "1990", .verein = 300, .titel = {2}}}),
             trainerSatz(
                 {.satz = 2, .nummer = 7, .nachname = "\xD6zdemir", .vorname = "Ali", .geburtsdatum = "01011960"}),
             QByteArray("D") + QByteArray(1199, ' '),
             trainerSatz({.satz = 4, .nummer = 8, .nachname = "Zander", .vorname = "Paul", .stationenSatz = 5}),
             stationenSatz(5, 8, {{1, {.beginn = "19910101", .ende = "19921231", .verein = 301, .funktion = 1}}}, 0),
             stationenSatz(6, 7, {{1, {.beginn = "19950101", .ende = "19951231", .verein = 302, .funktion = 3}}}, 0),
             trainerSatz({.satz = 7, .nummer = 9, .nachname = "Zander", .vorname = "Paul"}),
             trainerSatz({.satz = 8, .nummer = 8, .nachname = "Adler", .vorname = "Emil"}),
             trainerSatz({.satz = 9, .nummer = 10, .nachname = "Zander", .vorname = "Peter", .stationenSatz = 10}),
             stationenSatz(10, 10, {{3, {.beginn = "19910101", .ende = "19921231", .verein = 301, .funktion = 1}}},
                           0)});
        oeffneBundesliga();
    }
};

TEST_F(AmtszeitenInDateiFolge, CoachesInFileOrderTheirStationsByNumberThenByNameAsStored) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    using Zeile = std::tuple<QString, QString, QString, QString>;
    const auto zeilen = [&a] {
        std::vector<Zeile> z;
        for (const TAmtszeitEintrag& e : a.Amtszeiten()) z.emplace_back(e.Nachname, e.Vorname, e.Verein, e.Beginn);
        return z;
    };
    const QString oezdemir = cp1252::zuQString("\xD6zdemir");
    const std::vector<Zeile> gefunden{{oezdemir, "Ali", "FC Alpha", "19900101"},
                                      {oezdemir, "Ali", "TSV Gamma", "19950101"},
                                      {"Zander", "Paul", "SV Beta", "19910101"},
                                      {"Adler", "Emil", "SV Beta", "19910101"},
                                      {"Zander", "Peter", "SV Beta", "19910101"}};
    EXPECT_EQ(zeilen(), gefunden);
    EXPECT_EQ(a.Amtszeiten()[1].Funktion, 3);
    EXPECT_EQ(a.Amtszeiten()[3].TrainerNummer, 8);

    a.SortiereNachName();
    const std::vector<Zeile> sortiert{gefunden[3], gefunden[2], gefunden[4], gefunden[0], gefunden[1]};
    EXPECT_EQ(zeilen(), sortiert);
    // Sorted again, the terms of equal keys (Paul and Peter Zander) keep the order they have now.
    a.SortiereNachName();
    EXPECT_EQ(zeilen(), sortiert);
    a.FasseZusammen();
    a.SortiereNachDauer();
    EXPECT_EQ(a.Amtszeiten().size(), 5u);
    EXPECT_TRUE(std::all_of(a.Amtszeiten().begin(), a.Amtszeiten().end(),
                            [](const TAmtszeitEintrag& e) { return e.Status == 'A' && !e.Dauer.Leer(); }));
}

// Surnames and birth dates across the places where the name order's key is cut into numbers
// (after 8, 16 and 24 bytes, the surname's 25th byte next to the birth date), shorter texts
// against longer ones whose next byte is below or above a blank, and starts of other lengths:
// the name order is that of the blank-padded bytes of surname (25), birth date (8) and start (8)
// compared one by one, terms of equal keys in the order they were collected.
class AmtszeitenNamensschluessel : public HistorienLigen {
protected:
    struct Coach {
        std::string_view nachname;
        std::string_view geburtsdatum;
        std::string_view beginn;
    };
    static constexpr std::array<Coach, 16> kCoaches{{
        {"Abcdefghijklmnopqrstuvwxy", "01011950", "19900101"},
        {"Abcdefghijklmnopqrstuvwx", "01011950", "19900101"},
        {"Abcdefghijklmnopqrstuvwx!", "01011950", "19900101"},
        {"Abcdefghijklmnopqrstuvwx\x1F", "01011950", "19900101"},
        {"Abcdefghijklmnopqrstuvwxy", "0101195", "19900101"},
        {"Abcdefghijklmnopqrstuvwxy", "01011949", "199001"},
        {"Abcdefghijklmnop", "", "19900101"},
        {"Abcdefghijklmnop ", "", "1990"},
        {"Abcdefghijklmnoq", "01011950", "19900101"},
        {"Abcdefgh", "01011950", "19900101"},
        {"Abcdefgh\x1F", "01011950", "19900101"},
        {"Abcdefgi", "01011950", "19900101"},
        {"Abcdefgh", "01011950", "1990010"},
        {"Abc", "\xFF", "19900101"},
        {"Abc", "01011950", "19900101"},
        {"\xD6zdemir", "01011950", "19900101"},
    }};

    void SetUp() override {
        HistorienLigen::SetUp();
        std::vector<QByteArray> saetze;
        for (std::size_t k = 0; k < kCoaches.size(); ++k) {
            const auto satz = static_cast<std::uint16_t>(2 * k);
            const auto nummer = static_cast<std::uint16_t>(k + 1);
            saetze.push_back(trainerSatz({.satz = satz,
                                          .nummer = nummer,
                                          .nachname = kCoaches[k].nachname,
                                          .vorname = "Max",
                                          .geburtsdatum = kCoaches[k].geburtsdatum,
                                          .stationenSatz = static_cast<std::uint16_t>(satz + 1)}));
            saetze.push_back(stationenSatz(
                static_cast<std::uint16_t>(satz + 1), nummer,
                {{1, {.beginn = kCoaches[k].beginn, .ende = "19911231", .verein = 300, .funktion = 1}}}, 0));
        }
        trainerDatei("BL", "001", saetze);
        oeffneBundesliga();
    }
};

TEST_F(AmtszeitenNamensschluessel, OrderedByTheBlankPaddedBytesOfSurnameBirthDateAndStart) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    ASSERT_EQ(a.Amtszeiten().size(), kCoaches.size());
    const auto schluessel = [](const TAmtszeitEintrag& e) {
        const auto feld = [](const QString& text, std::size_t breite) {
            std::string bytes = cp1252::vonQString(text);
            bytes.resize(breite, ' ');
            return bytes;
        };
        return feld(e.Nachname, 25) + feld(e.Geburtsdatum, 8) + feld(e.Beginn, 8);
    };
    std::vector<TAmtszeitEintrag> erwartet = a.Amtszeiten();
    std::stable_sort(erwartet.begin(), erwartet.end(), [&](const TAmtszeitEintrag& x, const TAmtszeitEintrag& y) {
        const std::string kx = schluessel(x);
        const std::string ky = schluessel(y);
        return std::lexicographical_compare(kx.begin(), kx.end(), ky.begin(), ky.end(),
                                            [](char b, char c) { return static_cast<unsigned char>(b) <
                                                                        static_cast<unsigned char>(c); });
    });
    a.SortiereNachName();
    ASSERT_EQ(a.Amtszeiten().size(), erwartet.size());
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        const TAmtszeitEintrag& e = a.Amtszeiten()[i];
        EXPECT_EQ(e.TrainerNummer, erwartet[i].TrainerNummer) << i << " " << e.Nachname.toStdString();
    }
}

// A term in both leagues' files is one term only when surname, first name, birth date, start
// and end, each followed by a zero byte, joined agree as stored; the same letters split otherwise
// between surname and first name, another birth date, end or form of the start keep both. Texts
// holding a zero byte are compared joined alike.
class AmtszeitenDoppelt : public HistorienLigen {
protected:
    struct Paar {
        std::string_view bl[5];  // surname, first name, birth date, start, end in the Bundesliga's file
        std::string_view it[5];  // the same in Serie A's file
        std::size_t terme;
    };
    static constexpr std::array<Paar, 9> kPaare{{
        {{"Null\0A"sv, "B", "01011950", "19900101", "19911231"},
         {"Null", "A\0B"sv, "01011950", "19900101", "19911231"},
         1},
        {{"Datum", "Karl", "", "1990\0"sv, "1991"}, {"Datum", "Karl", "", "1990", "\0001991"sv}, 1},
        {{"Misch", "Karl", "", "19900101", "19911231"}, {"Misch", "Karl\0"sv, "", "19900101", "19911231"}, 2},
        {{"Gleich", "Hans", "01011950", "19900101", "19911231"},
         {"Gleich", "Hans", "01011950", "19900101", "19911231"},
         1},
        {{"Ab", "C", "01011950", "19900101", "19911231"}, {"A", "bC", "01011950", "19900101", "19911231"}, 2},
        {{"Geboren", "Karl", "01011950", "19900101", ""}, {"Geboren", "Karl", "02011950", "19900101", ""}, 2},
        {{"Ende", "Karl", "01011950", "19900101", ""}, {"Ende", "Karl", "01011950", "19900101", "19901231"}, 2},
        {{"Form", "Karl", "", "199001", "1991"}, {"Form", "Karl", "", "19900101", "1991"}, 2},
        {{"Leer", "", "", "1990", ""}, {"Leer", "", "", "1990", ""}, 1},
    }};

    void SetUp() override {
        HistorienLigen::SetUp();
        std::vector<QByteArray> bl;
        std::vector<QByteArray> it;
        for (std::size_t k = 0; k < kPaare.size(); ++k) {
            const auto satz = static_cast<std::uint16_t>(2 * k);
            const auto nummer = static_cast<std::uint16_t>(k + 1);
            for (auto [saetze, texte, verein] : {std::tuple{&bl, kPaare[k].bl, std::uint16_t{300}},
                                                 std::tuple{&it, kPaare[k].it, std::uint16_t{500}}}) {
                saetze->push_back(trainerSatz({.satz = satz,
                                               .nummer = nummer,
                                               .nachname = texte[0],
                                               .vorname = texte[1],
                                               .geburtsdatum = texte[2],
                                               .stationenSatz = static_cast<std::uint16_t>(satz + 1)}));
                saetze->push_back(stationenSatz(static_cast<std::uint16_t>(satz + 1), nummer,
                                                {{1, {.beginn = texte[3], .ende = texte[4], .verein = verein,
                                                      .funktion = 1}}},
                                                0));
            }
        }
        trainerDatei("BL", "001", bl);
        trainerDatei("IT", "010", it);
        oeffneBundesliga();
    }
};

TEST_F(AmtszeitenDoppelt, ATermCountsOnceOnlyWhenAllFiveTextsAgree) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    for (const Paar& p : kPaare) {
        SCOPED_TRACE(std::string(p.bl[0]) + " / " + std::string(p.it[0]));
        std::size_t terme = 0;
        for (const TAmtszeitEintrag& e : a.Amtszeiten()) {
            if (e.Nachname == QLatin1String(p.bl[0]) || e.Nachname == QLatin1String(p.it[0])) ++terme;
        }
        EXPECT_EQ(terme, p.terme);
        // The first file read keeps its term: the Bundesliga's, with its club.
        const auto erster =
            std::find_if(a.Amtszeiten().begin(), a.Amtszeiten().end(),
                         [&p](const TAmtszeitEintrag& e) { return e.Nachname == QLatin1String(p.bl[0]); });
        ASSERT_NE(erster, a.Amtszeiten().end());
        EXPECT_EQ(erster->Verein, QStringLiteral("FC Alpha"));
        EXPECT_EQ(erster->Beginn, QLatin1String(p.bl[3]));
        EXPECT_EQ(erster->Ende, QLatin1String(p.bl[4]));
    }
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
}

// Many coaches: the Bundesliga's file holds 150, each with two stations; Serie A's the same 150
// (the even ones with their Bundesliga terms, the odd ones with the second term ending a year
// later) and 120 others. The tables of the terms already listed outgrow their first sizes.
class VieleAmtszeiten : public HistorienLigen {
protected:
    static constexpr std::uint16_t Gemeinsam = 150;
    static constexpr std::uint16_t NurItalien = 120;

    void SetUp() override {
        HistorienLigen::SetUp();
        std::vector<QByteArray> bl;
        std::vector<QByteArray> it;
        const auto coach = [this](std::vector<QByteArray>& saetze, std::uint16_t nummer, const std::string& name,
                                  std::uint16_t verein, const char* zweitesEnde) {
            const auto satz = static_cast<std::uint16_t>(saetze.size());
            saetze.push_back(trainerSatz({.satz = satz,
                                          .nummer = nummer,
                                          .nachname = texte_.emplace_back(name),
                                          .geburtsdatum = "01011950",
                                          .stationenSatz = static_cast<std::uint16_t>(satz + 1)}));
            const std::string_view ende = texte_.emplace_back(zweitesEnde);
            const Station erste{.beginn = "19900101", .ende = "19941231", .verein = verein, .funktion = 1};
            const Station zweite{.beginn = "19960101", .ende = ende, .verein = verein, .funktion = 1};
            saetze.push_back(stationenSatz(static_cast<std::uint16_t>(satz + 1), nummer, {{1, erste}, {2, zweite}}, 0));
        };
        for (std::uint16_t k = 1; k <= Gemeinsam; ++k) {
            const std::string name = "Trainer" + std::to_string(1000 + k);
            coach(bl, k, name, 300, "19991231");
            coach(it, k, name, 500, k % 2 == 0 ? "19991231" : "20001231");
        }
        for (std::uint16_t k = 1; k <= NurItalien; ++k) {
            coach(it, static_cast<std::uint16_t>(Gemeinsam + k), "Allenatore" + std::to_string(1000 + k), 500,
                  "19991231");
        }
        trainerDatei("BL", "001", bl);
        trainerDatei("IT", "010", it);
        oeffneBundesliga();
    }

    std::deque<std::string> texte_;
};

TEST_F(VieleAmtszeiten, EveryTermOnceWhileTheListsGrow) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    // Bundesliga: every term; Serie A: the odd coaches' second term and both terms of the others.
    ASSERT_EQ(a.Anzahl(), 2u * Gemeinsam + Gemeinsam / 2 + 2u * NurItalien);
    const std::vector<TAmtszeitEintrag>& terme = a.Amtszeiten();
    for (std::uint16_t k = 1; k <= Gemeinsam; ++k) {
        SCOPED_TRACE(k);
        const QString name = QStringLiteral("Trainer%1").arg(1000 + k);
        const std::size_t platz = 2u * (k - 1);
        EXPECT_EQ(terme[platz].Nachname, name);
        EXPECT_EQ(terme[platz].Verein, QStringLiteral("FC Alpha"));
        EXPECT_EQ(terme[platz + 1].Ende, QStringLiteral("19991231"));
    }
    std::size_t platz = 2u * Gemeinsam;
    for (std::uint16_t k = 1; k <= Gemeinsam; k += 2, ++platz) {
        SCOPED_TRACE(k);
        EXPECT_EQ(terme[platz].Nachname, QStringLiteral("Trainer%1").arg(1000 + k));
        EXPECT_EQ(terme[platz].Verein, QStringLiteral("AC Torino"));
        EXPECT_EQ(terme[platz].Ende, QStringLiteral("20001231"));
    }
    for (std::uint16_t k = 1; k <= NurItalien; ++k, platz += 2) {
        SCOPED_TRACE(k);
        EXPECT_EQ(terme[platz].Nachname, QStringLiteral("Allenatore%1").arg(1000 + k));
        EXPECT_EQ(terme[platz + 1].Beginn, QStringLiteral("19960101"));
    }
}

// A coach's terms are compared among themselves while he is met for the first time, and with
// every earlier one once he is met again. In the Bundesliga's file Huber with one station twice
// and one more, then under another number with that one again and a new one; in Serie A's file
// Huber with the dates of his third term (at another club) and a new one, and Rossi, met only
// there, with one station twice and one ending a year later.
class AmtszeitenWiederGetroffen : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        const auto huber = [](std::uint16_t satz, std::uint16_t nummer) {
            return trainerSatz({.satz = satz,
                                .nummer = nummer,
                                .nachname = "Huber",
                                .vorname = "Hans",
                                .geburtsdatum = "01011950",
                                .stationenSatz = static_cast<std::uint16_t>(satz + 1)});
        };
        trainerDatei("BL", "001",
                     {huber(0, 1),
                      stationenSatz(1, 1,
                                    {{1, {.beginn = "19900101", .ende = "19911231", .verein = 300}},
                                     {2, {.beginn = "19900101", .ende = "19911231", .verein = 300}},
                                     {3, {.beginn = "19920101", .ende = "19931231", .verein = 301}}},
                                    0),
                      huber(2, 2),
                      stationenSatz(3, 2,
                                    {{1, {.beginn = "19920101", .ende = "19931231", .verein = 301}},
                                     {2, {.beginn = "19940101", .ende = "19951231", .verein = 302}}},
                                    0)});
        trainerDatei("IT", "010",
                     {huber(0, 1),
                      stationenSatz(1, 1,
                                    {{1, {.beginn = "19940101", .ende = "19951231", .verein = 500}},
                                     {2, {.beginn = "19960101", .ende = "19971231", .verein = 500}}},
                                    0),
                      trainerSatz({.satz = 2, .nummer = 2, .nachname = "Rossi", .stationenSatz = 3}),
                      stationenSatz(3, 2,
                                    {{1, {.beginn = "19980101", .ende = "19991231", .verein = 501}},
                                     {2, {.beginn = "19980101", .ende = "19991231", .verein = 501}},
                                     {3, {.beginn = "19980101", .ende = "20001231", .verein = 501}}},
                                    0)});
        oeffneBundesliga();
    }
};

TEST_F(AmtszeitenWiederGetroffen, EachTermOnceWhetherTheCoachIsMetForTheFirstTimeOrAgain) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    static constexpr std::array<std::array<std::string_view, 4>, 6> kErwartet{{
        {"Huber", "19900101", "19911231", "FC Alpha"},
        {"Huber", "19920101", "19931231", "SV Beta"},
        {"Huber", "19940101", "19951231", "TSV Gamma"},
        {"Huber", "19960101", "19971231", "AC Torino"},
        {"Rossi", "19980101", "19991231", "US Lecce"},
        {"Rossi", "19980101", "20001231", "US Lecce"},
    }};
    const std::vector<TAmtszeitEintrag>& terme = a.Amtszeiten();
    ASSERT_EQ(terme.size(), kErwartet.size());
    for (std::size_t i = 0; i < kErwartet.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& [name, beginn, ende, verein] = kErwartet[i];
        EXPECT_EQ(terme[i].Nachname, QLatin1String(name));
        EXPECT_EQ(terme[i].Beginn, QLatin1String(beginn));
        EXPECT_EQ(terme[i].Ende, QLatin1String(ende));
        EXPECT_EQ(terme[i].Verein, QLatin1String(verein));
    }
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
    EXPECT_EQ(VereinsName(300), QStringLiteral("FC Alpha")) << "the open league's clubs are back";
}

// A station's club is named by the club file of the league whose coach file holds it: a number
// names another club in another league, the highest number is a club like any other, and two
// leagues' clubs of one name keep their name. The stations in the order of the coach files.
class AmtszeitenUndVereinsnummern : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        vereine("BL", "001", {{300, "FC Alpha"}, {65535, "SC Omega"}, {7, "SV Beta"}});
        vereine("IT", "010", {{300, "AC Torino"}, {65535, "US Lecce"}, {8, "SV Beta"}});
        const auto datei = [this](const char* verzeichnis, const char* ext, std::string_view name,
                                  std::initializer_list<std::pair<int, Station>> stationen) {
            trainerDatei(verzeichnis, ext,
                         {trainerSatz({.satz = 0, .nummer = 1, .nachname = name, .stationenSatz = 1}),
                          stationenSatz(1, 1, stationen, 0)});
        };
        datei("BL", "001", "Kunz",
              {{1, {.beginn = "19900101", .ende = "19901231", .verein = 65535}},
               {2, {.beginn = "19910101", .ende = "19911231", .verein = 300}},
               {3, {.beginn = "19920101", .ende = "19921231", .verein = 7}},
               {4, {.beginn = "19930101", .ende = "19931231", .verein = 65535}}});
        datei("IT", "010", "Rossi",
              {{1, {.beginn = "19940101", .ende = "19941231", .verein = 300}},
               {2, {.beginn = "19950101", .ende = "19951231", .verein = 8}},
               {3, {.beginn = "19960101", .ende = "19961231", .verein = 65535}},
               {4, {.beginn = "19970101", .ende = "19971231", .verein = 300}}});
        oeffneBundesliga();
    }
};

TEST_F(AmtszeitenUndVereinsnummern, EachLeagueNamesItsOwnClubs) {
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kErwartet{{
        {"Kunz", "SC Omega"},
        {"Kunz", "FC Alpha"},
        {"Kunz", "SV Beta"},
        {"Kunz", "SC Omega"},
        {"Rossi", "AC Torino"},
        {"Rossi", "SV Beta"},
        {"Rossi", "US Lecce"},
        {"Rossi", "AC Torino"},
    }};
    const std::vector<TAmtszeitEintrag>& terme = a.Amtszeiten();
    ASSERT_EQ(terme.size(), kErwartet.size());
    for (std::size_t i = 0; i < kErwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(terme[i].Nachname, QLatin1String(kErwartet[i].first));
        EXPECT_EQ(terme[i].Verein, QLatin1String(kErwartet[i].second));
    }
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
    EXPECT_EQ(LigaControl.Saison, "1998/99");
}

// A coach file that is no regular file is none: the league is passed over, clubs and all.
TEST_F(AmtszeitenUndVereinsnummern, ADirectoryInPlaceOfTheCoachFileIsNoCoachFile) {
    const QString datei = pfad("IT", QStringLiteral("Trainer.010"));
    ASSERT_TRUE(QFile::remove(datei));
    ASSERT_TRUE(QDir().mkdir(datei));
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    const std::vector<TAmtszeitEintrag>& terme = a.Amtszeiten();
    ASSERT_EQ(terme.size(), 4u);
    for (const TAmtszeitEintrag& e : terme) {
        EXPECT_EQ(e.Nachname, QStringLiteral("Kunz"));
        EXPECT_EQ(e.LigaName, QStringLiteral("Bundesliga"));
    }
    EXPECT_EQ(terme[1].Verein, QStringLiteral("FC Alpha"));
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
}

// The coach file is found in its data directory whatever the case of its name; a league whose
// data directory is gone is passed over.
TEST_F(AmtszeitenUndVereinsnummern, TheCoachFileInAnyCaseAndNoneWithoutItsDirectory) {
    const QString datei = pfad("IT", QStringLiteral("Trainer.010"));
    ASSERT_TRUE(QFile::rename(datei, QFileInfo(datei).absolutePath() + QStringLiteral("/tRAINER.010")));
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.SammleStationen();
    ASSERT_EQ(a.Anzahl(), 8u);
    EXPECT_EQ(a.Amtszeiten()[4].Nachname, QStringLiteral("Rossi"));
    EXPECT_EQ(a.Amtszeiten()[4].Verein, QStringLiteral("AC Torino"));

    ASSERT_TRUE(QDir(QFileInfo(datei).absolutePath()).removeRecursively());
    a.SammleStationen();
    ASSERT_EQ(a.Anzahl(), 4u);
    for (const TAmtszeitEintrag& e : a.Amtszeiten()) EXPECT_EQ(e.Nachname, QStringLiteral("Kunz"));
    EXPECT_EQ(LigaControl.LigaName, "Bundesliga");
    EXPECT_EQ(LigaControl.Saison, "1998/99");
}

// The coach file a league reads is the one of the league chosen by its extension: a league
// linked to another reads that league's file under its own name (its own file is never read),
// and a league that repeats an extension reads as the first league of that extension. With the
// linked league open, the terms of its family's file are its own; the open context is kept.
class AmtszeitenDerFamilien : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        const QByteArray coppa = ligaSatz("Coppa Italia", "010", "ITA", "Z:\\DATEN\\SE\\", "010");
        LigaListe.push_back(ByteBuilder(600).raw(0, std::string_view(coppa.constData(), 600)).als<TLiga>());
        AnzahlLigen = 5;
        // A coach file of one coach with one station.
        const auto datei = [this](const char* verzeichnis, const char* ext, std::string_view name,
                                  const Station& station) {
            trainerDatei(verzeichnis, ext,
                         {trainerSatz({.satz = 0, .nummer = 1, .nachname = name, .stationenSatz = 1}),
                          stationenSatz(1, 1, {{1, station}}, 0)});
        };
        trainerDatei("BL", "001",
                     {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Kunz", .stationenSatz = 1}),
                      stationenSatz(1, 1, {{1, {.beginn = "19900101", .ende = "19941231", .verein = 300}}}, 0),
                      trainerSatz({.satz = 2, .nummer = 2, .nachname = "Adler", .stationenSatz = 3}),
                      stationenSatz(3, 2, {{1, {.beginn = "19950101", .verein = 302}}}, 0)});
        datei("RL", "002", "Fremd", {.beginn = "19800101", .ende = "19851231", .verein = 300});
        datei("IT", "010", "Rossi", {.beginn = "20000701", .ende = "20020630", .verein = 500});
        datei("SE", "010", "Svensson", {.beginn = "19960101", .ende = "19971231", .verein = 500});
        WaehleLiga("Regionalliga");
        LigaControl.Saison = "1998/99";
        LadeOffeneSaisonNeu();
    }
};

TEST_F(AmtszeitenDerFamilien, EachLeagueReadsTheCoachFileOfItsFamily) {
    const TLigaControl vorher = LigaControl;
    TrainerLaengsteAmtszeit a;
    a.SetzeHeute(QDate(2010, 1, 1));
    a.Ermittle();
    EXPECT_EQ(LigaControl.LigaName, "Regionalliga");
    EXPECT_EQ(LigaControl.Saison, "1998/99");
    EXPECT_EQ(LigaControl.StammExt, vorher.StammExt);
    EXPECT_EQ(LigaControl.StammPfad, vorher.StammPfad);
    EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);

    struct Erwartet {
        std::string_view name;
        std::string_view verein;
        std::string_view liga;
        std::uint8_t eigene;
        TAmtsdauer dauer;
    };
    static constexpr std::array<Erwartet, 3> kErwartet{{
        {"Adler", "TSV Gamma", "Bundesliga", 1, {15, 0, 0}},
        {"Kunz", "FC Alpha", "Bundesliga", 1, {5, 0, 0}},
        {"Rossi", "AC Torino", "Serie A", 0, {2, 0, 0}},
    }};
    ASSERT_EQ(a.Anzahl(), kErwartet.size()) << "the linked league's own file and Coppa Italia's are never read";
    ASSERT_EQ(a.Amtszeiten().size(), kErwartet.size());
    for (std::size_t i = 0; i < kErwartet.size(); ++i) {
        const TAmtszeitEintrag& e = a.Amtszeiten()[i];
        SCOPED_TRACE(std::string(kErwartet[i].name));
        EXPECT_EQ(e.Nachname, QLatin1String(kErwartet[i].name));
        EXPECT_EQ(e.Verein, QLatin1String(kErwartet[i].verein));
        EXPECT_EQ(e.LigaName, QLatin1String(kErwartet[i].liga));
        EXPECT_EQ(e.EigeneLiga, kErwartet[i].eigene);
        EXPECT_EQ(e.Dauer, kErwartet[i].dauer);
    }
    a.WaehleAnzeige(1);
    ASSERT_EQ(a.Gezeigte().size(), 2u);
    EXPECT_EQ(a.Gezeigte()[0].Nachname, QStringLiteral("Adler"));
    EXPECT_EQ(a.Gezeigte()[1].Nachname, QStringLiteral("Kunz"));
}

// Lengths told from the stored bytes over the calendar's edges: leap days, year 0, a month-only
// end in February (counted to the 30th), a start after today, an end that is no date; a byte
// that is no digit (one next to the digits' codes, a blank) in the first or the last places.
TEST(AmtsdauerGespeichert, TheCalendarsEdges) {
    struct Fall {
        std::string_view beginn;
        std::string_view ende;
        TAmtsdauer dauer;
    };
    static constexpr std::array<Fall, 13> kFaelle{{
        {"19000229", "19010101", {}},
        {"1990010:", "19910101", {}},
        {"19900101", "1991010/", {}},
        {"19900101", "19910 01", {}},
        {":99001", "19910101", {}},
        {"199001", "19910?", {}},
        {"20000229", "20010228", {1, 0, 30}},
        {"000001", "19900101", {}},
        {"199001", "199002", {0, 1, 30}},
        {"19960229", "", {13, 10, 3}},
        {"20100102", "", {}},
        {"20091231", "20100101", {0, 0, 1}},
        {"19991231", "19991301", {}},
    }};
    const QDate heute(2010, 1, 1);
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(f.beginn) + " " + std::string(f.ende));
        EXPECT_EQ(AmtsdauerGespeichert(f.beginn, f.ende, heute), f.dauer);
        const auto text = [](std::string_view bytes) { return cp1252::zuQString(bytes); };
        EXPECT_EQ(Amtsdauer(text(f.beginn), text(f.ende), heute), f.dauer);
    }
    EXPECT_EQ(AmtsdauerGespeichert("19900101", "19910101", QDate()), TAmtsdauer{}) << "no today";
}

// One byte that is no digit, at any place of the start or the end, leaves a term without a
// length: the bytes next to the digits, bytes whose high or low half is a digit's, a NUL.
TEST(AmtsdauerGespeichert, EveryByteOfBothDatesMustBeADigit) {
    const QDate heute(2010, 1, 1);
    ASSERT_EQ(AmtsdauerGespeichert("19900101", "19910101", heute), (TAmtsdauer{1, 0, 0}));
    ASSERT_EQ(AmtsdauerGespeichert("199001", "199011", heute), (TAmtsdauer{0, 10, 30}));
    static constexpr std::array<char, 9> kKeineZiffern{'/', ':', '?', ' ', '\0', 'C', '\x73', '\xB3', '\xFF'};
    struct Fall {
        std::string_view beginn;
        std::string_view ende;
    };
    static constexpr std::array<Fall, 2> kFaelle{{{"19900101", "19910101"}, {"199001", "199011"}}};
    for (const Fall& f : kFaelle) {
        for (const bool amEnde : {false, true}) {
            const std::string_view datum = amEnde ? f.ende : f.beginn;
            for (std::size_t i = 0; i < datum.size(); ++i) {
                for (const char c : kKeineZiffern) {
                    std::string falsch(datum);
                    falsch[i] = c;
                    SCOPED_TRACE(falsch);
                    EXPECT_EQ(amEnde ? AmtsdauerGespeichert(f.beginn, falsch, heute)
                                     : AmtsdauerGespeichert(falsch, f.ende, heute),
                              TAmtsdauer{});
                }
            }
        }
    }
}

TEST(AmtszeitDatum, TheDatesOfTheJoiningRule) {
    EXPECT_EQ(AmtszeitDatum("1995"), QDate(1995, 1, 1));
    EXPECT_EQ(AmtszeitDatum("199507"), QDate(1995, 7, 1));
    EXPECT_EQ(AmtszeitDatum("19950715"), QDate(1995, 7, 15));
    for (const char* kaputt : {"", "19950", "19951301", "19950230", "1995071", "19x5"})
        EXPECT_FALSE(AmtszeitDatum(QString::fromLatin1(kaputt)).isValid()) << kaputt;
}

class LaengsteAmtszeitenAusgabe : public LaengsteAmtszeiten {
protected:
    void TearDown() override {
        AusgabeZeilen.freigeben();
        LaengsteAmtszeiten::TearDown();
    }
};

TEST_F(LaengsteAmtszeitenAusgabe, TheTextExportOfTheFiftyLongest) {
    TrainerLaengsteAmtszeit a = ermittelt();
    a.WaehleAnzeige(0);
    const QString datei = tmp.filePath(QStringLiteral("amtszeiten.txt"));
    SchreibeTextDatei(datei, TrainerLaengsteAmtszeitExport(a.Gezeigte(), 0, QStringLiteral("Bundesliga")));
    const QByteArray text = leseDateiBytes(datei);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/laengste_amtszeiten.txt"), text);
    const QList<QByteArray> zeile = text.split('\n');
    for (const QByteArray& z : zeile) EXPECT_LE(z.size(), 133) << z.constData();
    EXPECT_TRUE(zeile[0].startsWith("Die l\xE4ngsten Trainer Amtszeiten")) << "Windows-1252";
    EXPECT_TRUE(zeile[1].trimmed().isEmpty()) << "no league line for all leagues";
    EXPECT_EQ(zeile[7].indexOf(" 1."), 0);
    EXPECT_EQ(zeile[7].indexOf("Coach155"), 4);
    // "55 Jahre " (9 characters) centred in the 20 columns from 114: 114 + 5.5, to the even 6.
    EXPECT_EQ(zeile[7].indexOf("55 Jahre "), 119);
    EXPECT_EQ(zeile[16].indexOf("10."), 0);
    // 37 terms on the first page, then the rule and the page number at column 126.
    EXPECT_TRUE(zeile[44].startsWith(QByteArray(132, '_')));
    EXPECT_EQ(zeile[45].indexOf("Seite 1"), 125);
    EXPECT_TRUE(text.contains("Seite 2\r\n"));

    SchreibeTextDatei(datei, TrainerLaengsteAmtszeitExport(a.Gezeigte(), 1, QStringLiteral("Bundesliga")));
    EXPECT_TRUE(leseDateiBytes(datei).split('\n')[1].startsWith("Trainer mit Vereinen aus der Bundesliga"));
}

TEST_F(LaengsteAmtszeitenAusgabe, ThePrintoutNamesEveryShownTermAndItsPages) {
    TrainerLaengsteAmtszeit a = ermittelt();
    for (const int modus : {0, 1}) {
        SCOPED_TRACE(modus);
        a.WaehleAnzeige(modus);
        report::Report bericht(QPageLayout::Landscape);
        BaueTrainerLaengsteAmtszeitReport(bericht, a.Gezeigte(), modus, QStringLiteral("Bundesliga"));
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_GE(dok.seitenAnzahl(), 1);
        int raenge = 0;
        for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
            const report::ReportSeite& seite = dok.seite(s);
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Die längste Trainer Amtszeiten")));
            EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(s)));
            EXPECT_EQ(seite.enthaelt(QStringLiteral("Trainer mit Vereinen aus der Bundesliga")), modus == 1);
            for (const QString& t : seite.texte()) {
                if (t.endsWith(u'.') && t.chopped(1).toInt() > 0) ++raenge;
            }
        }
        EXPECT_EQ(raenge, static_cast<int>(a.Gezeigte().size()));
    }
}

class LaengsteAmtszeitenFenster : public LaengsteAmtszeiten {
protected:
    void SetUp() override {
        LaengsteAmtszeiten::SetUp();
        Laender = std::make_unique<TLaender>();
    }
    void TearDown() override {
        Laender.reset();
        LaengsteAmtszeiten::TearDown();
    }
};

TEST_F(LaengsteAmtszeitenFenster, FilledAfterTheComputationAndSwitchedToTheOpenLeague) {
    MeldungsRecorder meldungen;
    TTrainerLaengsteAmtszeit w;
    w.show();
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"));
    auto* warten = w.findChild<QLabel*>(QStringLiteral("LabelWarten"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(warten, nullptr);
    EXPECT_FALSE(w.Ermittelt());
    EXPECT_TRUE(warten->isVisible()) << "the waiting note while the terms are computed";
    EXPECT_FALSE(grid->isVisible());
    for (int i = 0; i < 1000 && !w.Ermittelt(); ++i) QApplication::processEvents();
    ASSERT_TRUE(w.Ermittelt());
    EXPECT_FALSE(warten->isVisible());
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->RowCount(), 51);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Coach155"));
    EXPECT_EQ(grid->Cells(6, 0), QStringLiteral("Zeitraum"));
    EXPECT_EQ(grid->item(1 - grid->FixedRows(), 2)->toolTip(), QStringLiteral("Italien"));
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("DruckenButton"))->isEnabled());

    auto* eigene = w.findChild<QRadioButton*>(QStringLiteral("EigeneLigaRadio"));
    EXPECT_EQ(eigene->text(), QStringLiteral("Nur die Trainer mit Vereinen aus der Bundesliga anzeigen."));
    eigene->click();
    EXPECT_EQ(grid->RowCount(), 7);
    EXPECT_EQ(grid->Cells(1, 1), QStringLiteral("Kunz, Karl"));
    EXPECT_EQ(meldungen.anzahl(), 0u);
    w.reject();
}

TEST_F(LaengsteAmtszeitenFenster, TheOwnLeagueWithoutTermsHidesTheListAndKeepsTheChoice) {
    // Allsvenskan keeps no coach file: none of the terms is its own.
    WaehleLiga("Allsvenskan");
    LigaControl.Saison = "1998";
    LadeOffeneSaisonNeu();
    MeldungsRecorder meldungen;
    TTrainerLaengsteAmtszeit w;
    w.show();
    for (int i = 0; i < 1000 && !w.Ermittelt(); ++i) QApplication::processEvents();
    ASSERT_TRUE(w.Ermittelt());
    w.findChild<QRadioButton*>(QStringLiteral("EigeneLigaRadio"))->click();
    EXPECT_FALSE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelKeine"))->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("LabelWarten"))->isVisible());
    for (const char* knopf : {"DruckenButton", "TrainerInfoButton", "TrainerHistorieButton"})
        EXPECT_FALSE(w.findChild<QPushButton*>(QString::fromLatin1(knopf))->isEnabled()) << knopf;
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("RadioGroup1"))->isEnabled());
    w.findChild<QRadioButton*>(QStringLiteral("AlleLigenRadio"))->click();
    EXPECT_TRUE(w.findChild<TMyStringGrid*>(QStringLiteral("MyStringGrid1"))->isVisible());
    EXPECT_FALSE(w.findChild<QLabel*>(QStringLiteral("LabelKeine"))->isVisible());
    EXPECT_EQ(meldungen.anzahl(), 0u);
    w.reject();
}

}  // namespace
