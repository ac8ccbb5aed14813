// The global player search without a window: the criteria (prefix, exact, a star inside, empty
// with a birth date, the option without first name, surnames longer than 20 characters in full
// and as prefix), the collection over three leagues of which two share their files, both
// orders with namesakes, the grid cells, and where a take-over goes.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "SpielerTestliga.h"
#include "core/SaisonOeffnen.h"
#include "core/TextRoutinen.h"
#include "players/SpielerGlobaleSuche.h"
#include "support/MeldungsRecorder.h"

namespace {

// Serves both as a stored surname and as a search text, so a cut at 20 characters on just one of
// the two sides would lose the hit.
constexpr const char* LangerName = "Schwarzenbeck-Oberhausern";  // 25 characters

// Alpha and Beta share one set of player files and Gamma has its own. The player records are
// written by hand, so the expected hits can be named by league and record number, and each test
// starts with a fresh directory.
class SpielerGlobaleSucheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The variable belongs to the whole process; its former value is kept so TearDown can put
        // it back.
        vorher_ = qgetenv("FEDRANO_HOME");
        const TestLiga::Optionen basis{.saisons = 1, .vereine = 4, .spielerProVerein = 16, .details = false};
        TestLiga::Optionen o = basis;
        o.ligaName = "Alpha Liga";
        o.ligaExt = "001";
        alpha = TestLiga::erzeuge(tmp.path(), o);
        o.ligaName = "Beta Liga";
        o.ligaExt = "002";
        // Beta uses the files with Alpha's extension. Its players are therefore Alpha's players,
        // and a search must not list them a second time under Beta.
        o.stammExt = "001";
        beta = TestLiga::erzeuge(tmp.path(), o);
        o.ligaName = "Gamma Liga";
        o.ligaExt = "003";
        // The options are reused from Beta; without clearing this field Gamma would share Alpha's
        // files too.
        o.stammExt.clear();
        gamma = TestLiga::erzeuge(tmp.path(), o);
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        // Written after all three leagues exist, so no generation step can replace the records.
        // They are numbered from 1 in list order: Müller is 1, Müllner 2, Müll 3, the long name 4,
        // Kurz 5 and Berg, later Müllerova, 6. The nameless record 7 with status 'D' is expected
        // in no result. The byte FC is the ü of the stored Latin-1 text.
        schreibeSpieler(alpha, {{.nachname = "M\xFCller", .vorname = "Hans", .geburt = "01011980", .position = 'A',
                                 .verein = alpha.vereine[0]},
                                {.nachname = "M\xFCllner", .vorname = "Karl", .geburt = "02021981"},
                                {.nachname = "M\xFCll", .vorname = "Otto"},
                                {.nachname = LangerName, .vorname = "Franz", .geburt = "05051975"},
                                {.nachname = "Kurz", .geburt = "06061976"},
                                {.nachname = "Berg", .vorname = "Eva", .neuerName = "M\xFCllerova", .neuerNameAb = "20000101"},
                                {.status = 'D'}});
        // Gamma's Hans Müller agrees with Alpha's in name and birth date. Both must be found,
        // since they stand in different player files.
        schreibeSpieler(gamma, {{.nachname = "M\xFCller", .vorname = "Hans", .geburt = "01011980"},
                                {.nachname = "M\xFCller", .vorname = "Anna", .geburt = "03031990", .position = 'T'}});
        ASSERT_TRUE(OeffneSaison(alpha.ligaName, alpha.saisons.back()));
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }
    static void schreibeSpieler(const TestLiga::Daten& liga, const std::vector<SpielerFix>& spieler) {
        QByteArray bytes;
        // The number of a record is its position plus 1, which is what the expected results below
        // refer to.
        for (std::size_t i = 0; i < spieler.size(); ++i) bytes += spielerSatz(static_cast<std::uint16_t>(i + 1), spieler[i]);
        schreibeDateiBytes(liga.datenPfad + QStringLiteral("Spieler.") + QString::fromStdString(liga.ligaExt), bytes);
    }

    using Fund = std::pair<std::string, int>;
    // Runs one search and reduces the hits to league and number; the set makes the comparison
    // independent of their order. A record listed twice for one league fails at the insert, while
    // one found again through Beta would show up as an additional pair and fail against the
    // expected set.
    std::set<Fund> suche(const QString& name, const QString& vorname, bool ohneVorname, const QString& datum) {
        TGlobaleSuchKriterien k{NamensKriterium(name), VornamensKriterium(vorname, ohneVorname), datum};
        std::vector<QString> fehler;
        // Error texts are collected, so a league that could not be read fails the test and does
        // not merely look like a search without hits.
        const std::vector<TSpielerSuchTreffer> treffer =
            SucheSpielerGlobal(k, [&fehler](const QString& text) { fehler.push_back(text); });
        EXPECT_TRUE(fehler.empty());
        std::set<Fund> funde;
        for (const TSpielerSuchTreffer& t : treffer) {
            const bool neu = funde.insert({t.LigaName.str(), t.Spieler.SpielerNummer}).second;
            EXPECT_TRUE(neu) << "each player file once";
        }
        return funde;
    }

    QTemporaryDir tmp;
    TestLiga::Daten alpha, beta, gamma;

private:
    QByteArray vorher_;
};

TEST(SpielerSuchKriterium, PatternTable) {
    struct Fall {
        const char* text;
        QString schluessel;
        bool praefix;
        bool gueltig;
    };
    // A final star is taken off and makes the key a prefix, while an inner star stays in the key
    // and makes it invalid. The letters a to z are raised to capitals but ü is left as it is, so
    // "Müll*" gives "MüLL". A lone star and an empty text both become the empty prefix, which fits
    // any name.
    const Fall faelle[] = {
        {"Müll*", QStringLiteral("MüLL"), true, true},
        {"Müll", QStringLiteral("MüLL"), false, true},
        {"Mü*ll", QStringLiteral("Mü*LL"), false, false},
        {"*", QString(), true, true},
        {"", QString(), true, true},
        {"Schwarzenbeck-Oberhausern", QStringLiteral("SCHWARZENBECK-OBERHAUSERN"), false, true},
        {"Schwarzenbeck-Oberhause*", QStringLiteral("SCHWARZENBECK-OBERHAUSE"), true, true},
    };
    MeldungsRecorder meldungen;
    for (const Fall& f : faelle) {
        const TSuchKriterium k = NamensKriterium(QString::fromUtf8(f.text));
        EXPECT_EQ(k.schluessel, f.schluessel) << f.text;
        EXPECT_EQ(k.praefix, f.praefix) << f.text;
        EXPECT_EQ(SuchEingabeGueltig(k.schluessel, true, false), f.gueltig) << f.text;
    }
    // One message for seven inputs: only "Mü*ll" is refused, and the others must pass silently.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{QStringLiteral("Ungültige Zeichen in der Eingabe der Suchkriterien.")});
    // With the option set, the typed first name is ignored. The key is empty and not a prefix, so
    // it fits players without a first name, whereas an empty input without the option fits all
    // first names.
    const TSuchKriterium ohne = VornamensKriterium(QStringLiteral("Hans"), true);
    EXPECT_TRUE(ohne.schluessel.isEmpty());
    EXPECT_FALSE(ohne.praefix);
}

TEST_F(SpielerGlobaleSucheTest, CollectsEachPlayerFileOnce) {
    // A null string, which means that the birth date is no criterion.
    const QString datum;
    struct Fall {
        const char* beschreibung;
        QString name, vorname;
        bool ohneVorname;
        QString datum;
        std::set<Fund> erwartet;
    };
    const std::string a = "Alpha Liga", g = "Gamma Liga";
    // "Müll*" finds Alpha's 1, 2 and 3 by surname and 6 by the later name Müllerova, plus both
    // records of Gamma; without the star only record 3 remains. "müller" shows that the case of
    // the input does not matter. "K*" with the option finds Kurz, who has no first name; Karl
    // Müllner is no hit because the key is held against surnames.
    const Fall faelle[] = {
        {"prefix over surname and later name", QStringLiteral("Müll*"), QString(), false, datum,
         {{a, 1}, {a, 2}, {a, 3}, {a, 6}, {g, 1}, {g, 2}}},
        {"exact", QStringLiteral("Müll"), QString(), false, datum, {{a, 3}}},
        {"exact with first name", QStringLiteral("müller"), QStringLiteral("Hans"), false, datum, {{a, 1}, {g, 1}}},
        {"first name as prefix", QStringLiteral("Müller"), QStringLiteral("A*"), false, datum, {{g, 2}}},
        {"empty surname with a birth date", QString(), QString(), false, QStringLiteral("01011980"), {{a, 1}, {g, 1}}},
        {"option without first name", QStringLiteral("K*"), QString(), true, datum, {{a, 5}}},
        {"option with a birth date", QString(), QString(), true, QStringLiteral("06061976"), {{a, 5}}},
        {"a 25-character surname in full", QString::fromLatin1(LangerName), QString(), false, datum, {{a, 4}}},
        {"a 25-character surname as prefix of 23", QStringLiteral("Schwarzenbeck-Oberhause*"), QString(), false, datum,
         {{a, 4}}},
        {"no hit", QStringLiteral("Zander"), QString(), false, datum, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        EXPECT_EQ(suche(f.name, f.vorname, f.ohneVorname, f.datum), f.erwartet);
    }
    // The open season is the open one again.
    EXPECT_EQ(LigaControl.LigaName.str(), "Alpha Liga");
    EXPECT_EQ(LigaControl.Saison.str(), alpha.saisons.back());
}

TEST_F(SpielerGlobaleSucheTest, HitCarriesLeagueClubAndPicture) {
    // The hits come in the order of the leagues, so index 0 is Alpha's Hans and index 1 Gamma's.
    // The empty last argument means that nobody receives error texts.
    const std::vector<TSpielerSuchTreffer> treffer = SucheSpielerGlobal(
        {NamensKriterium(QStringLiteral("Müller")), VornamensKriterium(QStringLiteral("Hans"), false), QString()}, {});
    ASSERT_EQ(treffer.size(), 2u);
    EXPECT_EQ(treffer[0].LigaName.str(), "Alpha Liga");
    EXPECT_EQ(treffer[0].LigaExt.str(), "001");
    // Record 1 was written with Alpha's first club. Gamma's record names no club, so its club name
    // stays empty, and a player without a picture reference gets the text "NONE".
    EXPECT_EQ(treffer[0].VereinsName, alpha.vereinsNamen[0]);
    EXPECT_EQ(treffer[0].Bilddatei, QStringLiteral("NONE"));
    EXPECT_EQ(treffer[1].LigaName.str(), "Gamma Liga");
    EXPECT_TRUE(treffer[1].VereinsName.isEmpty());
}

TEST_F(SpielerGlobaleSucheTest, HitsFindTheirPicturesInTheStoresAndTheLeaguesPictureDirectory) {
    // The user's reference of player 1, the delivered one of player 2, both in Alpha's stores;
    // the picture directory holds Hans's picture in another letter case, Karl's twice.
    schreibeDateiBytes(alpha.datenPfad + QStringLiteral("ZusatzInfo.001"),
                       ByteBuilder(50).ch(0, 'S').u16(2, 1).pstr(4, 3, "001").pstr(8, 20, "HANS").pstr(29, 20, "").bytes());
    // The number at offset 2 ties the entry to its player, here 2; the entry in the other store is
    // for player 1.
    schreibeDateiBytes(alpha.datenPfad + QStringLiteral("BilderInfo.001"),
                       ByteBuilder(46).ch(0, 'S').u16(2, 2).pstr(4, 30, "Karl").bytes());
    // Taken from the open season, which SetUp has set to Alpha.
    const QString bilder = LigaControl.SpielerBilderPfad;
    ASSERT_FALSE(bilder.isEmpty());
    ASSERT_TRUE(QDir().mkpath(bilder));
    // "HANS" has to find hans.JPG despite the letter case. For "Karl" two files fit when case is
    // ignored, and the one spelled like the reference is expected. "Otto" is a file without an
    // extension, and player 3 has no reference to it.
    for (const char* name : {"hans.JPG", "karl.png", "Karl.bmp", "Otto"}) {
        schreibeDateiBytes(QDir(bilder).filePath(QString::fromLatin1(name)), QByteArray("Bild"));
    }
    const std::vector<TSpielerSuchTreffer> treffer = SucheSpielerGlobal(
        {NamensKriterium(QStringLiteral("Müll*")), VornamensKriterium(QString(), false), QString()}, {});
    std::vector<std::string> gefunden;
    for (const TSpielerSuchTreffer& t : treffer) {
        // Joins the stored reference and the file name found, without extension. For player 1 this
        // gives "HANS/hans": the reference keeps its spelling and the file name keeps that of the
        // disk.
        gefunden.push_back(t.LigaName.str() + "/" + std::to_string(t.Spieler.SpielerNummer) + "/" +
                           t.Spieler.Bild.str() + "/" + t.Bilddatei.toStdString());
    }
    EXPECT_EQ(gefunden, (std::vector<std::string>{"Alpha Liga/1/HANS/hans", "Alpha Liga/2/Karl/Karl",
                                                  "Alpha Liga/3/NONE/NONE", "Alpha Liga/6/NONE/NONE",
                                                  "Gamma Liga/1/NONE/NONE", "Gamma Liga/2/NONE/NONE"}));
}

TEST_F(SpielerGlobaleSucheTest, ALeagueWithoutPlayerFileGivesNothingAndTheSearchGoesOn) {
    // A directory in the place of the player file: no file to read.
    const QString datei = alpha.datenPfad + QStringLiteral("Spieler.001");
    // The file must go first, as a directory cannot be created under a name that is taken.
    QFile::remove(datei);
    ASSERT_TRUE(QDir().mkdir(datei));
    std::vector<QString> fehler;
    const std::vector<TSpielerSuchTreffer> treffer = SucheSpielerGlobal(
        {NamensKriterium(QStringLiteral("Müller")), VornamensKriterium(QString(), false), QString()},
        [&fehler](const QString& text) { fehler.push_back(text); });
    // A missing player file is not reported as an error. Beta shares that file and gives nothing
    // either, so Gamma's two Müllers remain.
    EXPECT_TRUE(fehler.empty());
    ASSERT_EQ(treffer.size(), 2u);
    EXPECT_EQ(treffer[0].LigaName.str(), "Gamma Liga");
    EXPECT_EQ(treffer[1].LigaName.str(), "Gamma Liga");
}

// Builds a hit without any files. The player number is 1 in all of them, so the sort tests cannot
// pass by way of the number.
TSpielerSuchTreffer treffer(const char* liga, const char* name, const char* vorname, const char* geburt,
                            char position = ' ') {
    TSpielerSuchTreffer t;
    t.LigaName = liga;
    t.Spieler = spielerAus(1, {.nachname = name, .vorname = vorname, .geburt = geburt, .position = position});
    return t;
}

// Writes the order as text with the letter case kept, so "müller" and "Müller" can be told apart
// in the result.
std::vector<std::string> reihenfolge(const std::vector<TSpielerSuchTreffer>& liste) {
    std::vector<std::string> r;
    for (const TSpielerSuchTreffer& t : liste)
        r.push_back(t.LigaName.str() + "/" + t.Spieler.Nachname.str() + "/" + t.Spieler.Vorname.str() + "/" +
                    t.Spieler.Geburtsdatum.str());
    return r;
}

TEST(SpielerSucheSortierung, ByLeagueAndByNameWithNamesakes) {
    std::vector<TSpielerSuchTreffer> liste{
        treffer("Gamma", "M\xFC" "ller", "Hans", "02011990"), treffer("Alpha", "m\xFC" "ller", "Hans", "01021985"),
        treffer("Alpha", "Meier", "Udo", "01011970"), treffer("Beta", "M\xFC" "ller", "Hans", "01021985"),
        treffer("Alpha", "M\xFC" "ller", "Anna", "05051980")};
    // Within Alpha the names decide without regard to case: "müller" Hans stands after "Müller"
    // Anna because of the first name, not because of the small letter.
    SortiereNachLiga(liste);
    EXPECT_EQ(reihenfolge(liste), (std::vector<std::string>{"Alpha/Meier/Udo/01011970", "Alpha/M\xFC" "ller/Anna/05051980",
                                                             "Alpha/m\xFC" "ller/Hans/01021985", "Beta/M\xFC" "ller/Hans/01021985",
                                                             "Gamma/M\xFC" "ller/Hans/02011990"}));
    SortiereNachName(liste);
    // Namesakes by the text of their birth dates, day first; then the league.
    EXPECT_EQ(reihenfolge(liste), (std::vector<std::string>{"Alpha/Meier/Udo/01011970", "Alpha/M\xFC" "ller/Anna/05051980",
                                                             "Alpha/m\xFC" "ller/Hans/01021985", "Beta/M\xFC" "ller/Hans/01021985",
                                                             "Gamma/M\xFC" "ller/Hans/02011990"}));
    // The two Hans of Alpha and Beta have the same name and birth date. After the swap Beta's
    // stands first, so the sort has to compare the leagues; keeping the order of equal entries
    // would leave Beta in front.
    std::swap(liste[2], liste[3]);
    SortiereNachName(liste);
    EXPECT_EQ(reihenfolge(liste)[2], "Alpha/m\xFC" "ller/Hans/01021985");
}

TEST(SpielerSucheZeilen, SixCellsLeagueOnlyOnAGroupsFirstRowByLeague) {
    std::vector<TSpielerSuchTreffer> liste{treffer("Alpha", "Meier", "Udo", "01011970", 'A'),
                                           treffer("Alpha", "M\xFCller", "", "", 'T'),
                                           treffer("Beta", "Berg", "Eva", "03031990", 'S')};
    liste[0].VereinsName = QStringLiteral("SV Nord");
    liste[0].Bilddatei = QStringLiteral("meier");
    // The flag says that the list is ordered by league. The second hit is also from Alpha, so its
    // league cell stays empty; it has no first name and hence no comma, no date, and a single
    // blank in place of the picture.
    const std::vector<TTrefferZeile> nachLiga = TrefferZeilen(liste, true);
    ASSERT_EQ(nachLiga.size(), 3u);
    EXPECT_EQ(nachLiga[0], (TTrefferZeile{QStringLiteral("Alpha"), QStringLiteral("Meier, Udo"),
                                          QStringLiteral("01.01.1970"), QStringLiteral(" Abwehr"),
                                          QStringLiteral("meier"), QStringLiteral("SV Nord")}));
    EXPECT_EQ(nachLiga[1], (TTrefferZeile{QString(), QStringLiteral("Müller"), QString(), QStringLiteral("   Tor"),
                                          QStringLiteral(" "), QString()}));
    EXPECT_EQ(nachLiga[2][0], QStringLiteral("Beta"));
    EXPECT_EQ(nachLiga[2][3], QStringLiteral("  Sturm"));
    // In the order by name a league may turn up anywhere, so its name is repeated in each row.
    EXPECT_EQ(TrefferZeilen(liste, false)[1][0], QStringLiteral("Alpha"));
}

TEST(SpielerSucheUebernahme, DispatchByFamily) {
    TSpielerSuchTreffer t = treffer("Alpha", "Meier", "Udo", "");
    t.LigaExt = "001";
    // The extension of the hit is compared with the one passed in: "001" against "001" is the same
    // family, "001" against "003" is another league.
    EXPECT_EQ(WegDerUebernahme(t, "001"), UebernahmeWeg::Datenbank);
    EXPECT_EQ(WegDerUebernahme(t, "003"), UebernahmeWeg::AndereLiga);
}

TEST(SpielerSucheAenderung, TheHitTakesTheChangedFieldsAndKeepsItsClub) {
    TSpielerSuchTreffer t = treffer("Alpha", "Meier", "Udo", "01011970", 'A');
    t.VereinsName = QStringLiteral("SV Nord");
    // The hit has club 4 and the changed record club 9. The values differ so that a club copied by
    // mistake would be noticed.
    t.Spieler.LetzterVerein = 4;
    TSpieler g = spielerAus(1, {.nachname = "Maier", .vorname = "Uwe", .geburt = "02021971", .position = 'M',
                                .verein = 9, .neuerName = "Roth", .neuerNameAb = "20050101"});
    // Names, the later name with its date, birth date and position come from the changed record,
    // while the club number and the club name of the hit must survive.
    UebernimmAenderung(t, g);
    EXPECT_EQ(t.Spieler.Nachname.str(), "Maier");
    EXPECT_EQ(t.Spieler.Vorname.str(), "Uwe");
    EXPECT_EQ(t.Spieler.NeuerName.str(), "Roth");
    EXPECT_EQ(t.Spieler.NeuerNameAb.str(), "20050101");
    EXPECT_EQ(t.Spieler.Geburtsdatum.str(), "02021971");
    EXPECT_EQ(t.Spieler.Spielerposition, 'M');
    EXPECT_EQ(t.Spieler.LetzterVerein, 4);
    EXPECT_EQ(t.VereinsName, QStringLiteral("SV Nord"));
}

}  // namespace
