// The take-over of coaches from another league family's coach file: numbers from the record
// count on, the open station with its club found by name and without its match counts, the
// successes with their clubs found by name (0 when missing), duplicates skipped, picture
// references, and the availability flag of the picture store given back after a failed write.

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <vector>

#include "HistorienLigen.h"
#include "coaches/TrainerUebernahme.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/TMannschaft.h"
#include "core/TSeparateDatenClass.h"
#include "core/TrainerDatei.h"

namespace {

using namespace historie;

QByteArray zusatzSatz(char art, std::uint16_t nummer, std::string_view ext, std::string_view bild) {
    ByteBuilder b(50);
    b.ch(0, art).u16(2, nummer).pstr(4, 3, ext).pstr(8, 20, bild).pstr(29, 20, std::string(20, ' '));
    return b.bytes();
}

class TrainerUebernahmeTest : public HistorienLigen {
protected:
    void SetUp() override {
        HistorienLigen::SetUp();
        schreibeRehbein();
        // Serie A's clubs: SV Beta is also a club of the Bundesliga (301 there), the others are not.
        vereine("IT", "010", {{500, "AC Torino"}, {501, "US Lecce"}, {502, "SV Beta"}});
        trainerDatei("IT", "010",
                     {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Rehbein", .vorname = "Otto",
                                   .geburtsdatum = "09081938", .spiele = 30, .stationenSatz = 1}),
                      stationenSatz(1, 1, {{1, {.beginn = "1999", .verein = 500, .funktion = 1}}}, 0),
                      trainerSatz({.satz = 2, .nummer = 2, .nachname = "Zoff", .vorname = "Dino",
                                   .geburtsdatum = "28021942", .spiele = 12, .nationalitaet = "ITA",
                                   .stationenSatz = 3}),
                      stationenSatz(3, 2,
                                    {{1, {.beginn = "20010701", .verein = 502, .funktion = 1, .siege = 7,
                                          .unentschieden = 3, .niederlagen = 2}},
                                     {2, {.beginn = "1999", .ende = "2001", .verein = 500, .funktion = 2, .siege = 4}}},
                                    4),
                      erfolgeSatz(4, 2, {{"2001", 502, {0}}, {"2000", 501, {1}}}),
                      trainerSatz({.satz = 5, .nummer = 5, .nachname = "Capello", .vorname = "Fabio",
                                   .geburtsdatum = "18061946", .stationenSatz = 6}),
                      stationenSatz(6, 5, {{1, {.beginn = "2000", .verein = 500, .funktion = 1, .siege = 9}}}, 0),
                      trainerSatz({.satz = 7, .nummer = 7, .nachname = "Ancelotti", .vorname = "Carlo",
                                   .stationenSatz = 8}),
                      stationenSatz(8, 7, {{1, {.beginn = "1998", .ende = "2001", .verein = 502, .funktion = 1}}}, 9),
                      erfolgeSatz(9, 7, {{"2003", 500, {4}}})});
        // Zoff's picture is a reference of Serie A's picture store.
        schreibeDateiBytes(pfad("IT", QStringLiteral("ZusatzInfo.010")), zusatzSatz('T', 2, "010", "zoff_bild"));
        WaehleLiga("Bundesliga");
        ziel = LigaControl;
        quelle = TrainerQuellKontext(LigaListe[3]);
    }

    std::vector<TTrainer> auswahl(std::initializer_list<std::uint16_t> nummern) {
        LigaControl = quelle;
        std::vector<TTrainer> t(1);
        std::vector<TTrainerStationen> s;
        std::vector<TTrainerErfolge> e;
        std::uint16_t anzahl = 0;
        TrainerAbfrage(QString(), "AlleTrainer", anzahl, t, s, e);
        TrainerUebernahmeListe liste;
        for (const std::uint16_t nummer : nummern) {
            for (std::size_t i = 1; i <= anzahl; ++i) {
                if (t[i].TrainerNummer == nummer) {
                    EXPECT_TRUE(liste.Fuege(t[i]));
                }
            }
        }
        LigaControl = ziel;
        return liste.Eintraege();
    }

    QByteArray ziel001() const { return leseDateiBytes(pfad("BL", QStringLiteral("Trainer.001"))); }

    TLigaControl ziel;
    TLigaControl quelle;
};

TEST_F(TrainerUebernahmeTest, TheSourceContextCarriesOnlyTheOtherLeaguesFilesAndPictures) {
    EXPECT_EQ(quelle.LigaName, std::string_view("Serie A"));
    EXPECT_EQ(quelle.LigaExt, std::string_view("010"));
    EXPECT_EQ(quelle.StammExt, std::string_view("010"));
    EXPECT_EQ(quelle.StammPfad, quelle.DatenPfad);
    EXPECT_TRUE(quelle.DatenPfad.endsWith(QStringLiteral("DATEN/IT/"))) << quelle.DatenPfad.toStdString();
    EXPECT_TRUE(quelle.Saison.empty());
    EXPECT_TRUE(quelle.LandKuerzel.empty());
    EXPECT_TRUE(quelle.SpielerBilderPfad.isEmpty());
}

TEST_F(TrainerUebernahmeTest, ChosenCoachesAreKeptOnceAndSortedByName) {
    TrainerUebernahmeListe liste;
    const std::vector<TTrainer> gewaehlt = auswahl({2, 5});
    ASSERT_EQ(gewaehlt.size(), 2u);
    EXPECT_TRUE(liste.Fuege(gewaehlt[1]));
    EXPECT_TRUE(liste.Fuege(gewaehlt[0]));
    EXPECT_FALSE(liste.Fuege(gewaehlt[0])) << "the same coach number twice";
    EXPECT_EQ(liste.Zeilen(), (QStringList{QStringLiteral("Capello, Fabio (18.06.1946)"),
                                           QStringLiteral("Zoff, Dino (28.02.1942)")}));
    EXPECT_TRUE(liste.Entferne(0));
    EXPECT_FALSE(liste.Entferne(1));
    EXPECT_EQ(liste.Zeilen(), QStringList{QStringLiteral("Zoff, Dino (28.02.1942)")});
    EXPECT_EQ(TrainerZweimalText(QString(80, u'x')),
              QStringLiteral("Der Trainer ") + QString(70, u'x') + QStringLiteral("\rkann nicht zweimal ausgewählt werden."));
}

TEST_F(TrainerUebernahmeTest, CoachesBecomeNewCoachesWithTheirOpenStationWithoutItsMatches) {
    const QByteArray vorher = ziel001();
    ASSERT_EQ(vorher.size(), 5 * 1200);
    DatenVerfuegbarkeit.fill(0);
    // In list order: Ancelotti, Capello, Rehbein (present in the Bundesliga), Zoff.
    const std::vector<TTrainer> gewaehlt = auswahl({1, 2, 5, 7});
    QStringList hinweise;
    const int geschrieben =
        UebernehmeTrainer(gewaehlt, ziel, quelle, [&hinweise](const QString& text) { hinweise << text; });

    EXPECT_EQ(geschrieben, 3);
    EXPECT_EQ(hinweise, QStringList{QStringLiteral("Der Trainer Rehbein, Otto (09.08.1938)\rist bereits in der "
                                                   "Trainer Datenbank der\rBundesliga vorhanden.")});
    const QByteArray nachher = ziel001();
    ASSERT_EQ(nachher.size(), 13 * 1200);
    EXPECT_EQ(nachher.left(5 * 1200), vorher) << "the own coaches stay as they were";
    const auto satz = [&nachher](int nr) { return nachher.mid(nr * 1200, 1200); };
    // Ancelotti: numbers base + 1; every station ended, so none; his success at a club the
    // Bundesliga does not have keeps its title without the club.
    EXPECT_EQ(satz(5), trainerSatz({.satz = 5, .nummer = 6, .nachname = "Ancelotti", .vorname = "Carlo",
                                    .stationenSatz = 6}));
    EXPECT_EQ(satz(6), stationenSatz(6, 6, {}, 7));
    EXPECT_EQ(satz(7), erfolgeSatz(7, 6, {{"2003", 0, {4}}}));
    // Capello: his open station's club is not in the Bundesliga: no station.
    EXPECT_EQ(satz(8), trainerSatz({.satz = 8, .nummer = 7, .nachname = "Capello", .vorname = "Fabio",
                                    .geburtsdatum = "18061946", .stationenSatz = 9}));
    EXPECT_EQ(satz(9), stationenSatz(9, 7, {}, 0));
    // Zoff: his open station at SV Beta becomes station 1 at the Bundesliga's SV Beta (301),
    // its won, drawn and lost left to Serie A; match count 0.
    EXPECT_EQ(satz(10), trainerSatz({.satz = 10, .nummer = 8, .nachname = "Zoff", .vorname = "Dino",
                                     .geburtsdatum = "28021942", .nationalitaet = "ITA", .stationenSatz = 11}));
    EXPECT_EQ(satz(11), stationenSatz(11, 8, {{1, {.beginn = "20010701", .verein = 301, .funktion = 1}}}, 12));
    EXPECT_EQ(satz(12), erfolgeSatz(12, 8, {{"2001", 301, {0}}, {"2000", 0, {1}}}));
    // His picture reference of Serie A goes to the Bundesliga's store under his new number.
    EXPECT_EQ(leseDateiBytes(pfad("BL", QStringLiteral("ZusatzInfo.001"))), zusatzSatz('T', 8, "001", "zoff_bild"));
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Bundesliga"));
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarZusatzInfo], 0) << "the flag set for Serie A's store is given back";
}

TEST_F(TrainerUebernahmeTest, OnePersonUnderTwoNumbersOfTheOtherLeagueIsTakenOverOnce) {
    // Serie A holds Zoff a second time, as coach 11 without stations: one name and birth date.
    const QString serieA = pfad("IT", QStringLiteral("Trainer.010"));
    schreibeDateiBytes(serieA, leseDateiBytes(serieA) +
                                   trainerSatz({.satz = 10, .nummer = 11, .nachname = "Zoff", .vorname = "Dino",
                                                .geburtsdatum = "28021942", .stationenSatz = 11}) +
                                   stationenSatz(11, 11, {}, 0));
    const std::vector<TTrainer> gewaehlt = auswahl({2, 11});
    ASSERT_EQ(gewaehlt.size(), 2u) << "two numbers, so both can be chosen";
    QStringList hinweise;
    const int geschrieben =
        UebernehmeTrainer(gewaehlt, ziel, quelle, [&hinweise](const QString& text) { hinweise << text; });

    EXPECT_EQ(geschrieben, 1);
    EXPECT_EQ(hinweise, QStringList{QStringLiteral("Der Trainer Zoff, Dino (28.02.1942)\rist bereits in der "
                                                   "Trainer Datenbank der\rBundesliga vorhanden.")});
    const QByteArray nachher = ziel001();
    ASSERT_EQ(nachher.size(), 8 * 1200) << "the first of the two, with his station and successes, once";
    EXPECT_EQ(nachher.mid(5 * 1200, 1200),
              trainerSatz({.satz = 5, .nummer = 6, .nachname = "Zoff", .vorname = "Dino", .geburtsdatum = "28021942",
                           .nationalitaet = "ITA", .stationenSatz = 6}));
}

TEST_F(TrainerUebernahmeTest, AFailedWriteGivesTheFlagAndTheClubsBackAndWritesNothing) {
    DatenVerfuegbarkeit.fill(0);
    ClearMannschaften();
    Mannschaften[1].VereinsNummer = 42;
    Mannschaften[1].Name = "Eigener Verein";
    TLigaControl ohneVerzeichnis = ziel;
    ohneVerzeichnis.StammPfad = tmp.path() + QStringLiteral("/fehlt/");
    const std::vector<TTrainer> gewaehlt = auswahl({2});
    EXPECT_THROW(UebernehmeTrainer(gewaehlt, ohneVerzeichnis, quelle, {}), IoFehler);
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarZusatzInfo], 0);
    EXPECT_EQ(Mannschaften[1].VereinsNummer, 42);
    EXPECT_EQ(Mannschaften[1].Name, std::string_view("Eigener Verein"));
    EXPECT_EQ(LigaControl.StammPfad, ohneVerzeichnis.StammPfad);
    EXPECT_FALSE(QDir(tmp.path() + QStringLiteral("/fehlt")).exists());
}

TEST_F(TrainerUebernahmeTest, AnOpenStationGoesToTheClubThatCarriesTheNameNotToAFormerName) {
    // In the Bundesliga "US Lecce" is the former name of Lecce Calcio, and AC Torino took its
    // name back from Torino FC.
    const auto umbenannt = [](std::uint16_t nummer, std::string_view name, std::uint16_t vorgaenger,
                              std::uint16_t nachfolger, bool zurueck) {
        QByteArray satz = vereinSatz(nummer, name);
        ByteBuilder b(120);
        b.u16(50, vorgaenger).u16(52, nachfolger).u8(86, zurueck ? 1 : 0);
        satz.replace(50, 4, b.bytes().mid(50, 4));
        satz[86] = b.bytes()[86];
        return satz;
    };
    schreibeDateiBytes(pfad("BL", QStringLiteral("Mannschaft.001")),
                       vereinSatz(300, "FC Alpha") + umbenannt(320, "US Lecce", 0, 321, false) +
                           umbenannt(321, "Lecce Calcio", 320, 0, false) + umbenannt(330, "AC Torino", 331, 331, true) +
                           umbenannt(331, "Torino FC", 330, 330, false));
    // In Serie A Conte coaches US Lecce and Sacchi AC Torino.
    trainerDatei("IT", "010",
                 {trainerSatz({.satz = 0, .nummer = 1, .nachname = "Conte", .vorname = "Antonio", .stationenSatz = 1}),
                  stationenSatz(1, 1, {{1, {.beginn = "20040701", .verein = 501, .funktion = 1}}}, 0),
                  trainerSatz({.satz = 2, .nummer = 2, .nachname = "Sacchi", .vorname = "Arrigo", .stationenSatz = 3}),
                  stationenSatz(3, 2, {{1, {.beginn = "2003", .verein = 500, .funktion = 1}}}, 0)});

    ASSERT_EQ(UebernehmeTrainer(auswahl({1, 2}), ziel, quelle, {}), 2);
    const QByteArray nachher = ziel001();
    ASSERT_EQ(nachher.size(), 9 * 1200);
    // Conte: no club of the Bundesliga is called US Lecce now; Lecce Calcio, which once was,
    // has its own coaches. He comes without a station.
    EXPECT_EQ(nachher.mid(6 * 1200, 1200), stationenSatz(6, 6, {}, 0));
    // Sacchi: AC Torino carries its name again.
    EXPECT_EQ(nachher.mid(8 * 1200, 1200), stationenSatz(8, 7, {{1, {.beginn = "2003", .verein = 330, .funktion = 1}}}, 0));
}

TEST_F(TrainerUebernahmeTest, AnOpenStationIsTheFirstSlotWithAStartAndNoEnd) {
    struct Fall {
        std::vector<std::pair<int, Station>> belegung;
        int offen;
    };
    const std::vector<Fall> faelle = {
        {{}, 0},
        {{{1, {.beginn = "2001", .ende = "2002", .verein = 1}}}, 0},
        {{{1, {.beginn = "2001", .ende = "2002", .verein = 1}}, {2, {.beginn = "2003", .verein = 2}}}, 2},
        {{{1, {.ende = "2002", .verein = 1}}, {3, {.beginn = "199907", .verein = 2}}, {4, {.beginn = "1998", .verein = 3}}},
         3},
    };
    for (const Fall& f : faelle) {
        TTrainerStationen s{};
        for (const auto& [slot, st] : f.belegung) {
            s.Stationen[slot].Beginn = st.beginn;
            s.Stationen[slot].Ende = st.ende;
            s.Stationen[slot].VereinsNummer = st.verein;
        }
        EXPECT_EQ(OffeneStation(s), f.offen);
    }
}

}  // namespace
