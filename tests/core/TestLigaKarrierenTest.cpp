// The generated league's player careers and shared persons, read back from the bytes of its
// files: squads change between and during seasons and the line-ups follow them; new players
// join under new numbers; records deleted stand in no squad; names vary; a second league of
// its own files holds persons of the first; a women's league is marked. The options of the
// generator that existed before keep their bytes: the files of two option sets against the
// checksums taken before these options came.

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TKaderEintrag.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "support/DemoLigen.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

class TestLigaKarrieren : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    // The league list, its count, the base path and the open season are global and outlive the
    // test. They are reset while the temporary directory still exists, since tmp is removed only
    // when the fixture is destroyed.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

// The cast matters where char is signed: byte 200 would otherwise come out as -56. The offset is
// not checked, so callers must stay inside b.
int u8(const QByteArray& b, qsizetype o) { return static_cast<unsigned char>(b[o]); }
int u16(const QByteArray& b, qsizetype o) { return u8(b, o) | u8(b, o + 1) << 8; }
QByteArray pstr(const QByteArray& b, qsizetype o) { return b.mid(o + 1, u8(b, o)); }

struct Eintrag {
    char status;
    char kennung;
    int verein;
    int spieler;
    std::array<int, 10> liga;
};

// The squad entries of a squad file: status +0, mark +1, club +2, player +4, league counters +17.
std::vector<Eintrag> kaderAus(const QByteArray& n) {
    std::vector<Eintrag> e;
    // Entries start at offset 0 without a header, and an incomplete one at the end is ignored.
    for (qsizetype o = 0; o + 70 <= n.size(); o += 70) {
        Eintrag k{n[o], n[o + 1], u16(n, o + 2), u16(n, o + 4), {}};
        for (int i = 0; i < 10; ++i) k.liga[static_cast<std::size_t>(i)] = u8(n, o + 17 + i);
        e.push_back(k);
    }
    return e;
}

// A season such as "2003/04" becomes "2003-04" for the file name, where a slash would separate
// directories.
QString stamm(const std::string& saison) { return QString::fromStdString(saison).replace(u'/', u'-'); }

// For every match with details: the line-up players (+4, eleven words) of each club (+2) of the
// "A" records and the players coming on (+28) of the "U" records, with the match number; read
// from the detail index (match +2, first record +10) and the detail chains (next record +52).
std::vector<std::tuple<int, int, int>> eingesetzte(const QByteArray& index, const QByteArray& details) {
    std::vector<std::tuple<int, int, int>> liste;
    for (qsizetype o = 0; o + 12 <= index.size(); o += 12) {
        const int spiel = u16(index, o + 2);
        int schritte = 0;
        // A chain ends at record number 0. The limit of 66 steps also ends one that leads back
        // into itself, which would otherwise never finish.
        for (int r = u16(index, o + 10); r != 0 && ++schritte <= 66; r = u16(details, r * 54 + 52)) {
            const qsizetype s = r * 54;
            if (details[s] == 'A') {
                // All eleven places are listed even when one holds 0, so a gap in a line-up turns
                // up as player 0 in the comparison with the squads.
                for (int i = 0; i < 11; ++i) liste.emplace_back(spiel, u16(details, s + 2), u16(details, s + 4 + 2 * i));
            } else if (details[s] == 'U') {
                // Each of the three slots carries its own club, at +4, +6 and +8, to go with the
                // incoming player at +28, +30 and +32; 0 marks an unused slot.
                for (int k = 0; k < 3; ++k) {
                    if (u16(details, s + 28 + 2 * k) != 0)
                        liste.emplace_back(spiel, u16(details, s + 4 + 2 * k), u16(details, s + 28 + 2 * k));
                }
            }
        }
    }
    return liste;
}

TEST_F(TestLigaKarrieren, SquadsChangeAndTheLineUpsFollow) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 6, .seed = 11, .karrieren = true});
    const QByteArray spielerDatei = leseDateiBytes(liga.datenPfad + QStringLiteral("Spieler.001"));
    ASSERT_EQ(spielerDatei.size() % 256, 0);
    const int saetze = static_cast<int>(spielerDatei.size() / 256);
    // That is 108 + 18 = 126 players, and with the six deleted records 132 in the file, each
    // numbered by its position from 1.
    EXPECT_EQ(liga.spieler, 6 * 18 + 3 * 6) << "one new player per club after each season";
    EXPECT_EQ(saetze, liga.spieler + 6) << "a record deleted for every third of the 18 who left";
    std::set<int> geloescht;
    for (int n = 1; n <= saetze; ++n) {
        const qsizetype o = (n - 1) * 256;
        EXPECT_EQ(u16(spielerDatei, o + 2), n) << "a player's number is his record's";
        if (spielerDatei[o] == 'D') {
            geloescht.insert(n);
            EXPECT_TRUE(pstr(spielerDatei, o + 6).isEmpty()) << "a deleted record keeps its status and number only";
        }
    }
    EXPECT_EQ(geloescht.size(), 6u);

    std::map<int, std::set<int>> vereineDesSpielers;
    std::set<char> abgaenge;
    for (std::size_t s = 0; s < liga.saisons.size(); ++s) {
        SCOPED_TRACE(liga.saisons[s]);
        const QString name = stamm(liga.saisons[s]);
        const std::vector<Eintrag> kader = kaderAus(leseDateiBytes(liga.datenPfad + name + QStringLiteral("N.001")));
        std::map<int, int> eintraegeJeVerein;
        std::set<std::pair<int, int>> imKader;
        int zugaenge = 0;
        for (const Eintrag& e : kader) {
            imKader.insert({e.verein, e.spieler});
            vereineDesSpielers[e.spieler].insert(e.verein);
            ++eintraegeJeVerein[e.verein];
            EXPECT_FALSE(geloescht.count(e.spieler)) << "the player deletion takes no player a squad holds: " << e.spieler;
            if (e.status != 'A') {
                abgaenge.insert(e.status);
                EXPECT_TRUE(AbgangStatus.enthaelt(e.status));
            }
            if (e.kennung == 'R') {
                ++zugaenge;
                EXPECT_EQ(e.status, 'A') << "the joining entry";
            }
        }
        // Each swap brings one joining entry to both clubs, so two pairs make 2 * 2 = 4.
        EXPECT_EQ(zugaenge, 4) << "two pairs swap a player";
        // Entries of players who left are counted here too, so a club may have more than 18.
        for (const auto& [verein, anzahl] : eintraegeJeVerein) EXPECT_GE(anzahl, 18);
        // Every player on the pitch has a squad entry at his club in that season.
        for (const auto& [spiel, verein, spieler] :
             eingesetzte(leseDateiBytes(liga.datenPfad + name + QStringLiteral("I.001")),
                         leseDateiBytes(liga.datenPfad + name + QStringLiteral("D.001")))) {
            EXPECT_TRUE(imKader.count({verein, spieler})) << "match " << spiel << " player " << spieler;
        }
    }
    // All three kinds of departure must turn up within the four seasons, and no other.
    EXPECT_EQ(abgaenge, (std::set<char>{'G', 'T', 'V'}));
    // The sets hold distinct clubs, so a player who stays at one club for all four seasons has a
    // size of 1 and is left out.
    const int wechsler = static_cast<int>(std::count_if(vereineDesSpielers.begin(), vereineDesSpielers.end(),
                                                        [](const auto& p) { return p.second.size() > 1; }));
    EXPECT_GT(wechsler, 10);
}

TEST_F(TestLigaKarrieren, StatisticsBuiltFromTheDetailsCountEveryEntry) {
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .seed = 5, .spielerProVerein = 16, .karrieren = true});
    // This brings the counters in the squad files up to date from the match details, so it must
    // run before they are read below. The loop then recounts the same details independently and
    // compares.
    demo::BaueStatistikenAuf(liga);
    for (const std::string& saison : liga.saisons) {
        const QString name = stamm(saison);
        std::map<std::pair<int, int>, int> spiele;  // (club, player) -> games recounted from the line-ups
        for (const auto& [spiel, verein, spieler] :
             eingesetzte(leseDateiBytes(liga.datenPfad + name + QStringLiteral("I.001")),
                         leseDateiBytes(liga.datenPfad + name + QStringLiteral("D.001")))) {
            ++spiele[{verein, spieler}];
        }
        int mitSpielen = 0;
        for (const Eintrag& e : kaderAus(leseDateiBytes(liga.datenPfad + name + QStringLiteral("N.001")))) {
            // operator[] yields 0 for a player in no line-up, so entries without games are checked
            // as well.
            const int gezaehlt = spiele[std::pair{e.verein, e.spieler}];
            EXPECT_EQ(e.liga[0], gezaehlt) << saison << " club " << e.verein << " player " << e.spieler;
            mitSpielen += e.liga[0] > 0 && e.status != 'A' ? 1 : 0;
        }
        EXPECT_GT(mitSpielen, 0) << "a player who left during the season has his games at the old club";
    }
}

TEST_F(TestLigaKarrieren, NamesVaryAndASecondLeagueSharesPersons) {
    // The leagues go into the same directory in this order, because the later two take persons
    // from league 001, which has to exist by then.
    const TestLiga::Daten erste =
        TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 21, .namensvielfalt = true});
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 2, .vereine = 6, .seed = 22, .ligaName = "Zweite Familie", .ligaExt = "002",
                     .personenAus = "001"});
    const TestLiga::Daten frauen = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 4, .seed = 23, .ligaName = "Frauenliga", .ligaExt = "003",
                     .personenAus = "001", .frauenLiga = true});
    const QByteArray a = leseDateiBytes(erste.datenPfad + QStringLiteral("Spieler.001"));
    const QByteArray b = leseDateiBytes(zweite.datenPfad + QStringLiteral("Spieler.002"));
    int spaeter = 0, kuenstler = 0, ohneDatum = 0, ohneVorname = 0;
    for (qsizetype o = 0; o + 256 <= a.size(); o += 256) {
        const int n = static_cast<int>(o / 256) + 1;
        // Numbers 7, 14 and so on up to 105 have a later surname, at offset 104, with its starting
        // date at 130; among 108 players that makes 15.
        EXPECT_EQ(!pstr(a, o + 104).isEmpty(), n % 7 == 0) << n;
        if (n % 7 == 0) {
            EXPECT_EQ(pstr(a, o + 130), QByteArray("20020101")) << "from the middle season on";
        }
        spaeter += !pstr(a, o + 104).isEmpty();
        kuenstler += !pstr(a, o + 53).isEmpty();
        ohneDatum += pstr(a, o + 95).isEmpty();
        ohneVorname += pstr(a, o + 32).isEmpty();
    }
    EXPECT_EQ(spaeter, 15);
    EXPECT_EQ(kuenstler, 9);
    EXPECT_EQ(ohneDatum, 8);
    EXPECT_EQ(ohneVorname, 6);

    // Every second player of the second league is a person of the first: same first name and
    // birth date, under his surname or, for every second one with a later name, under that.
    std::set<QByteArray> personen;
    for (qsizetype o = 0; o + 256 <= a.size(); o += 256) {
        // The key joins surname, first name and birth date with a separator, so that text cannot
        // shift from one field to the next unnoticed. A person with a later name is entered under
        // both surnames, since the second league may use either.
        personen.insert(pstr(a, o + 6) + '|' + pstr(a, o + 32) + '|' + pstr(a, o + 95));
        if (!pstr(a, o + 104).isEmpty()) personen.insert(pstr(a, o + 104) + '|' + pstr(a, o + 32) + '|' + pstr(a, o + 95));
    }
    int geteilt = 0;
    int unterSpaeteremNamen = 0;
    // Starting at 256 and stepping by 512 visits records 2, 4, 6 and so on up to 108, which gives
    // the 54 shared persons.
    for (qsizetype o = 256; o + 256 <= b.size(); o += 512) {
        const QByteArray schluessel = pstr(b, o + 6) + '|' + pstr(b, o + 32) + '|' + pstr(b, o + 95);
        EXPECT_TRUE(personen.count(schluessel)) << schluessel.constData();
        ++geteilt;
        unterSpaeteremNamen += pstr(b, o + 6).contains('-');
    }
    EXPECT_EQ(geteilt, 54);
    EXPECT_GT(unterSpaeteremNamen, 0);

    const QByteArray index = leseDateiBytes(tmp.path() + QStringLiteral("/LIGA.DAT"));
    // Record 0 comes before the three leagues, so league n starts at n * 600.
    ASSERT_EQ(index.size(), 4 * 600);
    EXPECT_EQ(u8(index, 600 + 439), 0);
    EXPECT_EQ(pstr(index, 2 * 600 + 130), QByteArray("002")) << "files of its own";
    EXPECT_EQ(u8(index, 3 * 600 + 439), 1) << "the women's league";
    (void)frauen;
}

// The files of a generated program directory: relative path -> SHA-256, as sha256sum lists them.
std::map<QString, QString> pruefsummen(const QString& verzeichnis) {
    std::map<QString, QString> summen;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        summen[datei.mid(verzeichnis.size() + 1)] =
            QString::fromLatin1(QCryptographicHash::hash(leseDateiBytes(datei), QCryptographicHash::Sha256).toHex());
    }
    return summen;
}

std::map<QString, QString> pruefsummenAus(const QString& datei) {
    std::map<QString, QString> summen;
    QFile f(datei);
    // A function that returns a value cannot use ASSERT_TRUE. If opening fails, the map stays
    // empty and the comparison of the sums fails as well.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        if (zeile.trimmed().isEmpty()) continue;
        // A line holds 64 hex digits, two separator characters and the path, which therefore
        // starts at 66.
        summen[QString::fromLatin1(zeile.mid(66).trimmed())] = QString::fromLatin1(zeile.left(64));
    }
    return summen;
}

TEST_F(TestLigaKarrieren, TheOptionsOfBeforeKeepTheirBytes) {
    const QString standard = tmp.filePath(QStringLiteral("standard"));
    const QString alles = tmp.filePath(QStringLiteral("alles"));
    QDir().mkpath(standard);
    QDir().mkpath(alles);
    TestLiga::erzeuge(standard);
    TestLiga::Optionen o{.saisons = 3, .vereine = 7};
    o.urteile = o.bonuspunkte = o.vereinsVerwarnungen = o.entscheidungsspiel = o.meister = true;
    o.namensaenderung = 2;
    o.rueckzug = 2;
    o.laufendeSaison = 7;
    TestLiga::erzeuge(alles, o);
    // Starts from all options of the first league and joins it in the same directory. Its stammExt
    // and relegationGegen refer to league 001, so it is generated second.
    TestLiga::Optionen zweite = o;
    zweite.ligaName = "Testliga 2";
    zweite.ligaExt = "002";
    zweite.seed = 2;
    zweite.stammExt = "001";
    zweite.relegationGegen = "001";
    TestLiga::erzeuge(alles, zweite);
    // Comparing whole maps also catches a file that is missing or new, not just changed bytes. The
    // macro must expand to a string literal, as it is joined with the file name at compile time.
    EXPECT_EQ(pruefsummen(standard), pruefsummenAus(QStringLiteral(FEDRANO_TEST_DATA "/testliga_standard.sha")));
    EXPECT_EQ(pruefsummen(alles), pruefsummenAus(QStringLiteral(FEDRANO_TEST_DATA "/testliga_alles.sha")));
}

}  // namespace
