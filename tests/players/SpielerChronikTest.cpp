// The club player chronicle without a window: the rows of generated careers in two league families
// against a count from the bytes of their squad and player files (the open family's league columns,
// the totals and periods of persons of both families), a renamed club, the merge rules as a table
// and passes with many ties against a row-by-row search, a deleted player record in a squad, the
// filter, the five sorts with their ties, the cell texts, the text export against golden files and
// the printout.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "core/Cp1252.h"
#include "core/LigaBackup.h"
#include "core/MannschaftDatei.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "core/VereinsLookups.h"
#include "platform/Report.h"
#include "players/SpielerChronik.h"
#include "players/SpielerChronikReport.h"
#include "support/DemoLigen.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Goes through unsigned char because plain char may be signed: the byte 0xC8 must read as 200, not
// -56. There is no bounds check, so callers must make sure the whole record lies within the array.
int u8(const QByteArray& b, qsizetype o) { return static_cast<unsigned char>(b[o]); }
// Low byte first; the shift binds tighter than the or. The bytes 2C 01 give 0x2C + 0x01 * 256 =
// 300.
int u16(const QByteArray& b, qsizetype o) { return u8(b, o) | u8(b, o + 1) << 8; }
// Reads a length byte at `o` and then that many CP1252 characters from `o + 1`. A field of blanks
// alone counts as empty, while a text with content is returned with its outer blanks, so
// comparisons see exactly what the file holds.
QString pstr(const QByteArray& b, qsizetype o) {
    const QString text = cp1252::zuQString(std::string_view(b.constData() + o + 1, static_cast<std::size_t>(u8(b, o))));
    return text.trimmed().isEmpty() ? QString() : text;
}

// A person as the player file holds him: surname +6, first name +32, birth date +95.
using Person = std::tuple<QString, QString, QString>;

// An empty `von` means that no season has been counted yet; zaehle relies on this to set the first
// year just once.
struct Gezaehlt {
    int spiele = 0;
    int tore = 0;
    QString von;
    QString bis;
};

// From the bytes of a family: the player record of each number (status "A" carrying its number),
// and per player of club `verein` (or `vorgaenger` in the seasons before `ab`) the games +17 and
// goals +20 of his squad entries, with the years of his first and last season.
struct Familie {
    // A number missing here has no valid record, yet may still appear in `spieler`. The tests use
    // that gap to recognise players without a record.
    std::map<int, Person> personen;
    std::map<int, Gezaehlt> spieler;
};

// Needs the seven-character form. "2001/02" gives "20" + "02" = "2002"; "1999/00" is the special
// case, since joining the halves would give "1900".
QString letztesJahr(const std::string& saison) {
    const QString s = QString::fromStdString(saison);
    return s.mid(5, 2) == u"00" ? QStringLiteral("2000") : s.left(2) + s.mid(5, 2);
}

// The independent count that the chronicle is measured against: it reads the files byte by byte
// and uses none of the chronicle's code. `liga.saisons` must run from oldest to newest, because
// the first hit sets `von` and each later one overwrites `bis`. With `vorgaenger` 0 the club keeps
// one number throughout.
Familie zaehle(const TestLiga::Daten& liga, std::uint16_t verein, std::uint16_t vorgaenger = 0,
               const std::string& ab = {}) {
    Familie f;
    const QString ext = QString::fromStdString(liga.ligaExt);
    const QByteArray s = leseDateiBytes(liga.datenPfad + QStringLiteral("Spieler.") + ext);
    // Records are 256 bytes and numbered from 1, so offset 256 is player 2. The bound drops an
    // incomplete record at the end of the file and keeps the fixed offsets below within the array.
    for (qsizetype o = 0; o + 256 <= s.size(); o += 256) {
        const int nummer = static_cast<int>(o / 256) + 1;
        if (s[o] != 'A' || u16(s, o + 2) != nummer) continue;
        f.personen[nummer] = {pstr(s, o + 6), pstr(s, o + 32), pstr(s, o + 95)};
    }
    for (const std::string& saison : liga.saisons) {
        // Comparing the season strings works as a date comparison because the four-digit year
        // comes first: "2001/02" < "2002/03". The season `ab` itself already counts under the new
        // number.
        const std::uint16_t gesucht = (vorgaenger != 0 && saison < ab) ? vorgaenger : verein;
        // The slash cannot stand in a file name: "2001/02" with extension "001" becomes
        // "2001-02N.001".
        const QByteArray n = leseDateiBytes(liga.datenPfad + QString::fromStdString(saison).replace(u'/', u'-') +
                                            QStringLiteral("N.") + ext);
        // Squad entries are 70 bytes long, with the club number at +2 and the player number at +4.
        for (qsizetype o = 0; o + 70 <= n.size(); o += 70) {
            if (u16(n, o + 2) != gesucht) continue;
            // The first access creates an entry with zero counts. Further entries of the same
            // player, in this season or a later one, add to it.
            Gezaehlt& g = f.spieler[u16(n, o + 4)];
            if (g.von.isEmpty()) g.von = QString::fromStdString(saison).left(4);
            g.bis = letztesJahr(saison);
            g.spiele += u8(n, o + 17);
            g.tore += u8(n, o + 20);
        }
    }
    return f;
}

// Gives each test its own directory for generated leagues and puts the program's global state back
// afterwards, so that no test sees the league opened by the one before.
class SpielerChronikDaten : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so nothing is generated without a
    // valid directory.
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        // The season is closed while the league list still exists; only then is the list reduced
        // to a single blank entry with a count of 0. The base path is cleared too, since the
        // temporary directory it may point to vanishes with the fixture.
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }
    QTemporaryDir tmp;
};

// Covers the turn of the century, where the second year cannot simply borrow the first two digits,
// and a season of one calendar year, where both years are the same.
TEST(SpielerChronikJahre, SeasonYears) {
    struct Fall {
        const char* saison;
        const char* erstes;
        const char* letztes;
    };
    for (const Fall& f : {Fall{"1991/92", "1991", "1992"}, Fall{"1999/00", "1999", "2000"},
                          Fall{"1995", "1995", "1995"}, Fall{"2009/10", "2009", "2010"}}) {
        const auto [erstes, letztes] = SpielerChronik::SaisonJahre(QString::fromLatin1(f.saison));
        EXPECT_EQ(erstes, QString::fromLatin1(f.erstes)) << f.saison;
        EXPECT_EQ(letztes, QString::fromLatin1(f.letztes)) << f.saison;
    }
}

TEST_F(SpielerChronikDaten, TwoFamiliesOfGeneratedCareersEqualACountFromTheirFiles) {
    const TestLiga::Daten a =
        TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 6, .seed = 71, .karrieren = true});
    demo::BaueStatistikenAuf(a);
    // The second family draws its persons from "001", so that some players occur in both. Its
    // seasons start in 2004 while the first family's run from 2001 to 2005, so a merged period can
    // reach beyond either family's own.
    const TestLiga::Daten b = TestLiga::erzeuge(
        tmp.path(), {.saisons = 3, .vereine = 6, .seed = 72, .ersteSaison = 2004, .ligaName = "Verbandsliga",
                     .ligaExt = "002", .karrieren = true, .personenAus = "001"});
    demo::BaueStatistikenAuf(b);
    // The women's league lies in the same data directory but must not contribute rows; the check
    // of StammExt below admits only "001" and "002".
    const TestLiga::Daten frauen = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 73, .ligaName = "Frauen-Oberliga", .ligaExt = "003",
                     .frauenLiga = true});
    demo::BaueStatistikenAuf(frauen);

    // Opening a season of `a` makes "001" the open family, whose figures go into the league
    // columns.
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    const std::uint16_t verein = a.vereine[1];
    const QString name = VereinsName(verein);
    // The chronicle is asked for a name, not a number, so the second family can only contribute if
    // its club carries the same name.
    ASSERT_EQ(name, b.vereinsNamen[1]) << "the club of the other family by its name";
    const Familie inA = zaehle(a, verein);
    const Familie inB = zaehle(b, b.vereine[1]);

    // The expected rows: per person (a player without record is a person of his own), the open
    // family's first.
    struct Erwartet {
        // The league fields stay zero and empty for a person found only in the second family,
        // which is what the chronicle must show for him.
        int ligaSpiele = 0, ligaTore = 0, spiele = 0, tore = 0;
        QString ligaVon, ligaBis, von, bis;
        bool inA = false;
    };
    std::map<std::pair<Person, int>, Erwartet> erwartet;  // person, or none with the number
    // A person with a record is keyed by his data and the number 0, so both families reach the
    // same entry. Without a record the key is an empty person plus family * 100000 + number:
    // player 7 becomes 100007 or 200007. Player numbers have 16 bits, at most 65535, so the two
    // ranges cannot meet.
    const auto schluessel = [](const Familie& f, int nummer, int familie) {
        const auto p = f.personen.find(nummer);
        return p == f.personen.end() ? std::pair<Person, int>{{}, familie * 100000 + nummer}
                                     : std::pair<Person, int>{p->second, 0};
    };
    for (const auto& [nummer, g] : inA.spieler) {
        Erwartet& e = erwartet[schluessel(inA, nummer, 1)];
        // Assigns instead of adding, which presumes that no two numbers of this family stand for
        // the same person. League and total figures start out equal; the second family changes
        // only the totals.
        e = {g.spiele, g.tore, g.spiele, g.tore, g.von, g.bis, g.von, g.bis, true};
    }
    int gemeinsam = 0;
    for (const auto& [nummer, g] : inB.spieler) {
        const auto k = schluessel(inB, nummer, 2);
        // Must be asked before the operator[] below, which would itself insert the key and make
        // every player look known.
        const bool neu = !erwartet.contains(k);
        Erwartet& e = erwartet[k];
        if (neu) {
            e.spiele = g.spiele;
            e.tore = g.tore;
            e.von = g.von;
            e.bis = g.bis;
            continue;
        }
        ++gemeinsam;
        e.spiele += g.spiele;
        e.tore += g.tore;
        // Years are four-digit strings, so the smaller string is also the earlier year. 2001 -
        // 2003 and 2004 - 2006 merge to 2001 - 2006.
        e.von = std::min(e.von, g.von);
        e.bis = std::max(e.bis, g.bis);
    }
    // Without shared persons the comparison below would pass without ever testing a merge.
    ASSERT_GT(gemeinsam, 2) << "persons of both families played for the club";

    SpielerChronik chronik;
    chronik.Ermittle(name);
    // Ermittle has to read the other family as well; afterwards the open league must be current
    // again, with no nested context left over.
    EXPECT_EQ(LigaControlTiefe(), 0) << "the context is given back";
    EXPECT_EQ(LigaControl.LigaName, std::string_view("Testliga"));
    chronik.Filtere(SpielerChronik::AlleLigen);
    ASSERT_EQ(chronik.AnzahlZeilen(), static_cast<int>(erwartet.size()));
    int ausB = 0;
    for (int n = 1; n <= chronik.AnzahlZeilen(); ++n) {
        const TSpielerChronikZeile z = chronik.HoleZeile(n);
        SCOPED_TRACE((z.Nachname + QStringLiteral(" ") + QString::number(z.SpielerNummer)).toStdString());
        EXPECT_TRUE(z.StammExt == u"001" || z.StammExt == u"002");
        // A player number means something only within its family, so the row's StammExt decides
        // which count it is looked up in. A merged row carries "001" and the number from the open
        // family.
        const Familie& f = z.StammExt == u"001" ? inA : inB;
        const auto it = erwartet.find(schluessel(f, z.SpielerNummer, z.StammExt == u"001" ? 1 : 2));
        ASSERT_NE(it, erwartet.end());
        const Erwartet& e = it->second;
        EXPECT_EQ(z.GesamtSpiele, e.spiele);
        EXPECT_EQ(z.GesamtTore, e.tore);
        EXPECT_EQ(z.ErstesJahr, e.von);
        EXPECT_EQ(z.LetztesJahr, e.bis);
        EXPECT_EQ(z.LigaSpiele, e.ligaSpiele);
        EXPECT_EQ(z.LigaTore, e.ligaTore);
        EXPECT_EQ(z.LigaErstesJahr, e.ligaVon);
        EXPECT_EQ(z.LigaLetztesJahr, e.ligaBis);
        // Ties the extension to the origin: a row is "002" only if the person never appeared for
        // the club in the open family.
        EXPECT_EQ(z.StammExt == u"001", e.inA);
        if (!e.inA) ++ausB;
    }
    EXPECT_GT(ausB, 0) << "players only of the other family";

    // The first filter item: the open family's rows alone; their league columns filled.
    chronik.Filtere(SpielerChronik::DieseLiga);
    // The filter must remove exactly the rows counted in `ausB`; merged persons stay, because
    // their row belongs to the open family.
    EXPECT_EQ(chronik.AnzahlZeilen(), static_cast<int>(erwartet.size()) - ausB);
    for (int n = 1; n <= chronik.AnzahlZeilen(); ++n) {
        EXPECT_EQ(chronik.HoleZeile(n).StammExt, QStringLiteral("001"));
        // Cell 5 is the league period.
        EXPECT_FALSE(chronik.Zellen(n)[5].trimmed().isEmpty());
    }
}

TEST_F(SpielerChronikDaten, ARenamedClubFollowsItsFormerNumberInTheSeasonsBefore) {
    const TestLiga::Daten a =
        TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 81, .namensaenderung = 2, .karrieren = true});
    demo::BaueStatistikenAuf(a);
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    const TestLiga::Namensaenderung& n = a.namensaenderung;
    // A number of 0 would mean that the generator renamed no club, and the test would have nothing
    // to examine.
    ASSERT_NE(n.neu, 0);
    const QStringList liste = SpielerChronik::VereinsListe();
    const QString kette = VereinsNamenskette(n.neu);
    // Ermittle is given this same text below, so the list entry and the name chain have to agree
    // character for character.
    ASSERT_TRUE(liste.contains(kette)) << kette.toStdString();
    EXPECT_FALSE(liste.contains(VereinsName(n.alt))) << "a club with a successor is not listed";

    // Counts the seasons before `n.saison` under the old number and those from it on under the new
    // one.
    const Familie f = zaehle(a, n.neu, n.alt, n.saison);
    SpielerChronik chronik;
    chronik.Ermittle(kette);
    // Comparing whole maps by player number ignores the row order, yet reveals missing and surplus
    // players as well as wrong figures.
    std::map<int, std::tuple<int, int, QString, QString>> ist;
    for (int k = 1; k <= chronik.AnzahlZeilen(); ++k) {
        const TSpielerChronikZeile z = chronik.HoleZeile(k);
        ist[z.SpielerNummer] = {z.LigaSpiele, z.LigaTore, z.LigaErstesJahr, z.LigaLetztesJahr};
    }
    std::map<int, std::tuple<int, int, QString, QString>> soll;
    for (const auto& [nummer, g] : f.spieler) soll[nummer] = {g.spiele, g.tore, g.von, g.bis};
    EXPECT_EQ(ist, soll);
    bool ersteSaison = false;
    // The first season lies before the renaming, so a player whose period starts in 2001 can only
    // come from entries under the old number.
    for (const auto& [nummer, g] : f.spieler) ersteSaison = ersteSaison || g.von == u"2001";
    EXPECT_TRUE(ersteSaison) << "the season under the former name is read";
}

// Guards against names slipping by one place: if a player without a record were passed over in one
// list but not in another, the names after him would land on other players' games.
TEST_F(SpielerChronikDaten, ADeletedRecordInASquadKeepsEveryOtherNameOnItsOwnFigures) {
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 91});
    demo::BaueStatistikenAuf(a);
    const std::uint16_t verein = a.vereine[0];
    const Familie vorher = zaehle(a, verein);
    ASSERT_GT(vorher.spieler.size(), 3u);
    // The club's first player in squad order: his record deleted (status "D" at +0).
    const QByteArray kader = leseDateiBytes(a.datenPfad + QStringLiteral("2001-02N.001"));
    int geloescht = 0;
    // Stops at the club's first entry. With the deleted player at the front, any shift would
    // affect the players after him.
    for (qsizetype o = 0; o + 70 <= kader.size() && geloescht == 0; o += 70) {
        if (u16(kader, o + 2) == verein) geloescht = u16(kader, o + 4);
    }
    ASSERT_GT(geloescht, 0);
    QFile datei(a.datenPfad + QStringLiteral("Spieler.001"));
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    // Record n starts at 256 * (n - 1). Only the status byte is overwritten, so the old name still
    // stands in the file and must nevertheless not be shown.
    ASSERT_TRUE(datei.seek(256 * (geloescht - 1)));
    ASSERT_EQ(datei.write("D", 1), 1);
    // Closing writes out the buffered byte; the count below reads the file afresh and has to see
    // it.
    datei.close();
    // After the deletion the number is missing from `personen` but still present in `spieler`, so
    // the player keeps his row and his games.
    const Familie f = zaehle(a, verein);

    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    SpielerChronik chronik;
    chronik.Ermittle(VereinsName(verein));
    ASSERT_EQ(chronik.AnzahlZeilen(), static_cast<int>(f.spieler.size()));
    int ohne = 0;
    for (int k = 1; k <= chronik.AnzahlZeilen(); ++k) {
        const TSpielerChronikZeile z = chronik.HoleZeile(k);
        SCOPED_TRACE(z.SpielerNummer);
        EXPECT_EQ(z.GesamtSpiele, f.spieler.at(z.SpielerNummer).spiele);
        if (z.SpielerNummer == geloescht) {
            ++ohne;
            EXPECT_FALSE(z.MitDatensatz);
            EXPECT_EQ(chronik.Zellen(k)[1], QStringLiteral("(Spieler nicht in der Datenbank)"));
            continue;
        }
        // at() throws if a player other than the deleted one has no record, so a lost record
        // cannot pass unnoticed.
        const Person& p = f.personen.at(z.SpielerNummer);
        EXPECT_EQ(z.Nachname, std::get<0>(p));
        EXPECT_EQ(z.Vorname, std::get<1>(p));
        EXPECT_EQ(z.Geburtsdatum, std::get<2>(p));
    }
    EXPECT_EQ(ohne, 1);
}

TEST_F(SpielerChronikDaten, MoreThanSevenHundredFiftyPlayersOfOneClubAreAllListed) {
    const TestLiga::Daten a = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 4, .seed = 95});
    // 800 squad entries of club 1 over two seasons, players 1 to 800 (400 a season), one game each.
    for (int s = 0; s < 2; ++s) {
        QByteArray n;
        for (int k = 1; k <= 400; ++k) {
            // Everything not set below is zero, goals included. Club and player numbers are stored
            // low byte first: player 800 is 0x0320, written as 20 03.
            QByteArray e(70, '\0');
            e[0] = 'A';
            e[2] = static_cast<char>(a.vereine[0] & 0xFF);
            e[3] = static_cast<char>(a.vereine[0] >> 8);
            // The second season continues the numbering: s = 1, k = 1 gives 401. No player occurs
            // twice, so 2 * 400 entries must become 800 rows.
            const int nummer = s * 400 + k;
            e[4] = static_cast<char>(nummer & 0xFF);
            e[5] = static_cast<char>(nummer >> 8);
            e[17] = 1;
            n += e;
        }
        // Replaces the generated squad file as a whole; the club examined is then the only one
        // with players.
        schreibeDateiBytes(a.datenPfad + QString::fromStdString(a.saisons[static_cast<std::size_t>(s)]).replace(u'/', u'-') +
                               QStringLiteral("N.001"),
                           n);
    }
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    SpielerChronik chronik;
    chronik.Ermittle(VereinsName(a.vereine[0]));
    ASSERT_EQ(chronik.AnzahlZeilen(), 800);
    // The set separates 800 different players from 800 rows that repeat some of them.
    std::set<int> nummern;
    for (int k = 1; k <= 800; ++k) nummern.insert(chronik.HoleZeile(k).SpielerNummer);
    EXPECT_EQ(nummern.size(), 800u);
    EXPECT_EQ(*nummern.rbegin(), 800);
}

// A hand-made row of a family.
TSpielerChronikZeile zeile(const char* ext, int nummer, const char* nachname, const char* vorname, const char* geburt,
                           const char* bild, int spiele, int tore, const char* von, const char* bis) {
    // League columns and MitDatensatz keep their defaults. Tests that need a player without a
    // record change the flag afterwards, and Mische fills the league columns for rows of the open
    // family.
    TSpielerChronikZeile z;
    z.StammExt = QString::fromLatin1(ext);
    z.SpielerNummer = static_cast<std::uint16_t>(nummer);
    // Names are read as UTF-8 because the literals contain umlauts; the remaining fields are plain
    // ASCII.
    z.Nachname = QString::fromUtf8(nachname);
    z.Vorname = QString::fromUtf8(vorname);
    z.Geburtsdatum = QString::fromLatin1(geburt);
    z.Bild = QString::fromLatin1(bild);
    z.GesamtSpiele = spiele;
    z.GesamtTore = tore;
    z.ErstesJahr = QString::fromLatin1(von);
    z.LetztesJahr = QString::fromLatin1(bis);
    z.Nationalitaet = QStringLiteral("BRD");
    return z;
}

TEST(SpielerChronikMischen, SamePlayerByNameAndBirthDateOrByPicture) {
    struct Fall {
        const char* was;
        TSpielerChronikZeile neu;
        bool gemischt;
    };
    const TSpielerChronikZeile basis = zeile("001", 5, "Müller", "Hans", "01011970", "MUELLER", 10, 2, "1995", "1998");
    // Has the same number 5 as `basis` but another family: equal numbers across families must not
    // make two rows one person.
    TSpielerChronikZeile ohneDatensatz = zeile("002", 5, "", "", "", "NONE", 3, 0, "1990", "1991");
    ohneDatensatz.MitDatensatz = false;
    const Fall faelle[] = {
        {"name, first name, birth date", zeile("002", 9, "Müller", "Hans", "01011970", "NONE", 4, 1, "1990", "2001"), true},
        {"surname and picture", zeile("002", 9, "Müller", "Hansi", "", "MUELLER", 4, 1, "1990", "2001"), true},
        {"another birth date, no picture", zeile("002", 9, "Müller", "Hans", "02011970", "NONE", 4, 1, "1990", "2001"), false},
        {"another first name, picture NONE", zeile("002", 9, "Müller", "Heinz", "01011970", " NONE", 4, 1, "1990", "2001"), false},
        {"another surname, same picture", zeile("002", 9, "Meier", "Hans", "01011970", "MUELLER", 4, 1, "1990", "2001"), false},
        {"no record", ohneDatensatz, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SpielerChronik chronik;
        // The open family has to be known before the first Mische, which decides by it whether a
        // new row receives league columns.
        chronik.SetzeOffeneStammExt(QStringLiteral("001"));
        // Two separate passes, as for two families: the first creates the row, the second either
        // merges into it or appends another behind it. Row 0 is therefore `basis` in every case.
        chronik.Mische({basis});
        chronik.Mische({f.neu});
        ASSERT_EQ(chronik.Chronik().size(), f.gemischt ? 1u : 2u);
        const TSpielerChronikZeile& z = chronik.Chronik()[0];
        EXPECT_EQ(z.LigaSpiele, 10) << "the league columns stay";
        EXPECT_EQ(z.LigaErstesJahr, QStringLiteral("1995"));
        EXPECT_EQ(z.LigaLetztesJahr, QStringLiteral("1998"));
        EXPECT_EQ(z.StammExt, QStringLiteral("001"));
        if (f.gemischt) {
            // 10 + 4 games and 2 + 1 goals. The period takes the earlier start and the later end,
            // 1990 - 2001, though `basis` itself covers only 1995 - 1998.
            EXPECT_EQ(z.GesamtSpiele, 14);
            EXPECT_EQ(z.GesamtTore, 3);
            EXPECT_EQ(z.ErstesJahr, QStringLiteral("1990")) << "the period spans both";
            EXPECT_EQ(z.LetztesJahr, QStringLiteral("2001"));
        } else {
            const TSpielerChronikZeile& andere = chronik.Chronik()[1];
            EXPECT_EQ(andere.LigaSpiele, 0) << "another family's row has no league columns";
            EXPECT_TRUE(andere.LigaErstesJahr.isEmpty());
            EXPECT_EQ(z.GesamtSpiele, 10);
        }
    }
}

// Passes of rows drawn from a few names, dates and pictures, so that many rows match several
// earlier ones in both ways: each pass merges into the same rows as a search of the chronicle row
// by row for the first row of the same player (a row with a record of equal surname, first name
// and birth date, or of equal surname and picture where the pass's row names a picture).
TEST(SpielerChronikMischen, ManyPassesWithTiesMergeAsARowByRowSearch) {
    // "Bauer" and "bauer" are different surnames for merging, although the sort treats them as
    // equal.
    const char* const nachnamen[] = {"Bauer", "Müller", "bauer"};
    const char* const vornamen[] = {"Hans", "Karl", ""};
    const char* const daten[] = {"01011970", "02021971", ""};
    // Blanks matter in two ways: " NONE" still means no picture, as the text is trimmed for that
    // check, but " BILD1" and "BILD1" are different pictures, as the comparison itself is
    // untrimmed.
    const char* const bilder[] = {"NONE", "", " NONE", "BILD1", "BILD2", " BILD1"};
    const char* const familien[] = {"001", "002", "003"};
    std::uint32_t zufall = 12345;
    // A linear congruential generator with a fixed seed, so a failure can be repeated. Unsigned
    // overflow wraps by definition, and the upper half of the state is used because the low bits
    // of such a generator repeat after short cycles.
    const auto naechste = [&zufall](std::size_t n) {
        zufall = zufall * 1103515245u + 12345u;
        return static_cast<std::size_t>((zufall >> 16) % n);
    };

    // Not symmetric: `a` is the chronicle row and `b` the row of the pass. Only the picture of `b`
    // is tested for being a real one; if `a` equals it, `a` has one as well.
    const auto gleich = [](const TSpielerChronikZeile& a, const TSpielerChronikZeile& b) {
        if (!a.MitDatensatz || !b.MitDatensatz) return false;
        if (a.Nachname == b.Nachname && a.Vorname == b.Vorname && a.Geburtsdatum == b.Geburtsdatum) return true;
        const QString bild = b.Bild.trimmed();
        return !bild.isEmpty() && bild != u"NONE" && a.Nachname == b.Nachname && a.Bild == b.Bild;
    };
    std::vector<TSpielerChronikZeile> erwartet;
    SpielerChronik chronik;
    chronik.SetzeOffeneStammExt(QStringLiteral("001"));
    for (const char* familie : familien) {
        std::vector<TSpielerChronikZeile> durchlauf;
        for (int k = 1; k <= 40; ++k) {
            // Start years run from 1960 to 1999 and end years to 2003 at the latest, all with four
            // digits, so they can be compared as strings.
            const int jahr = 1960 + static_cast<int>(naechste(40));
            // The year strings come from temporaries that live until the end of this statement;
            // zeile copies them into QStrings before that.
            TSpielerChronikZeile z =
                zeile(familie, k, nachnamen[naechste(3)], vornamen[naechste(3)], daten[naechste(3)], bilder[naechste(6)],
                      static_cast<int>(naechste(30)), static_cast<int>(naechste(9)), QByteArray::number(jahr).constData(),
                      QByteArray::number(jahr + static_cast<int>(naechste(5))).constData());
            // About one row in eight has no record; such a row never merges and is not found by
            // later rows either.
            z.MitDatensatz = naechste(8) != 0;
            durchlauf.push_back(z);
        }
        // The plain search that defines the expected result. It also sees rows appended earlier in
        // the same pass, so two rows of one family can merge. The first match in order wins, which
        // matters when one row matches by name and date and another by picture.
        for (const TSpielerChronikZeile& p : durchlauf) {
            const auto c = std::find_if(erwartet.begin(), erwartet.end(),
                                        [&](const TSpielerChronikZeile& c) { return gleich(c, p); });
            if (c == erwartet.end()) {
                TSpielerChronikZeile z = p;
                if (z.StammExt == u"001") {
                    z.LigaSpiele = z.GesamtSpiele;
                    z.LigaTore = z.GesamtTore;
                    z.LigaErstesJahr = z.ErstesJahr;
                    z.LigaLetztesJahr = z.LetztesJahr;
                }
                erwartet.push_back(z);
                continue;
            }
            // Only totals and period change. The row keeps its own name, birth date and picture,
            // so later rows are compared with the first person's data and not with those of the
            // rows merged into it.
            c->GesamtSpiele += p.GesamtSpiele;
            c->GesamtTore += p.GesamtTore;
            c->ErstesJahr = std::min(c->ErstesJahr, p.ErstesJahr);
            c->LetztesJahr = std::max(c->LetztesJahr, p.LetztesJahr);
        }
        chronik.Mische(durchlauf);
    }

    ASSERT_EQ(chronik.Chronik().size(), erwartet.size());
    // Three passes of 40 rows make 120, so fewer than 100 means that at least 21 rows were merged.
    EXPECT_LT(erwartet.size(), 100u) << "rows of the passes merged";
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        const TSpielerChronikZeile& z = chronik.Chronik()[i];
        const TSpielerChronikZeile& e = erwartet[i];
        EXPECT_EQ(z.StammExt, e.StammExt);
        EXPECT_EQ(z.SpielerNummer, e.SpielerNummer);
        EXPECT_EQ(z.GesamtSpiele, e.GesamtSpiele);
        EXPECT_EQ(z.GesamtTore, e.GesamtTore);
        EXPECT_EQ(z.LigaSpiele, e.LigaSpiele);
        EXPECT_EQ(z.ErstesJahr, e.ErstesJahr);
        EXPECT_EQ(z.LetztesJahr, e.LetztesJahr);
        EXPECT_EQ(z.LigaErstesJahr, e.LigaErstesJahr);
    }
}

// Rows in this order: number, surname, first name, league games and goals, total games and goals.
std::vector<TSpielerChronikZeile> sortierZeilen() {
    struct R {
        int nummer;
        const char* nachname;
        const char* vorname;
        int ligaSpiele, ligaTore, spiele, tore;
        const char* ext;
    };
    const R rs[] = {
        {1, "bauer", "Karl", 5, 1, 9, 3, "001"},  {2, "Bauer", "Anton", 5, 1, 5, 3, "001"},
        {3, "Zander", "Udo", 9, 0, 12, 0, "001"}, {4, "Albers", "Ede", 0, 0, 20, 7, "002"},
        {5, "Bauer", "Anton", 2, 4, 2, 4, "001"},
    };
    std::vector<TSpielerChronikZeile> z;
    for (const R& r : rs) {
        TSpielerChronikZeile x = zeile(r.ext, r.nummer, r.nachname, r.vorname, "", "NONE", r.spiele, r.tore, "2001", "2003");
        // Rows 2 and 5 are both "Bauer, Anton"; without differing birth dates Mische would join
        // them and the sort would have four rows instead of five.
        x.Geburtsdatum = QString::number(r.nummer);  // no two are one person
        x.LigaSpiele = r.ligaSpiele;
        x.LigaTore = r.ligaTore;
        // `ext` is a char pointer, so the string_view is needed to compare the text rather than
        // the address.
        if (r.ext == std::string_view("001")) {
            x.LigaErstesJahr = QStringLiteral("2001");
            x.LigaLetztesJahr = QStringLiteral("2003");
        }
        z.push_back(x);
    }
    return z;
}

TEST(SpielerChronikSortierung, FiveSortsWithTheirTiesAndTexts) {
    struct Fall {
        SpielerChronik::Sortierung art;
        std::vector<int> reihenfolge;
        const char* text;
    };
    // Ties as the exchange sort leaves them: "Name" puts Albers first by swapping him with row 1,
    // so row 1 moves behind row 2 and row 5 (equal "Bauer", then first name: Anton, Anton, Karl).
    // "Tore": rows 1 and 2 tie (3 goals, "bauer" and "Bauer" equal) and keep their order; "Tore
    // Gesamt": the exchange of row 2 with row 5 puts row 2 behind row 1.
    const Fall faelle[] = {
        {SpielerChronik::NachName, {4, 2, 5, 1, 3}, "Sortiert nach Spielernamen"},
        {SpielerChronik::NachSpiele, {3, 1, 2, 5, 4}, "Sortiert nach Anzahl Spiele in dieser Liga."},
        {SpielerChronik::NachTore, {5, 2, 1, 4, 3}, "Sortiert nach Anzahl Tore in dieser Liga."},
        {SpielerChronik::NachSpieleGesamt, {4, 3, 1, 2, 5}, "Sortiert nach Anzahl Spiele Gesamt für den Verein."},
        {SpielerChronik::NachToreGesamt, {4, 5, 1, 2, 3}, "Sortiert nach Anzahl Tore Gesamt für den Verein."},
    };
    // The league goals show how an exchange moves ties: row 5 with the most goals changes places
    // with row 1, giving 5, 2, 3, 4, 1. Row 1 is then behind row 2 and, once it has passed the
    // rows without goals, the order ends as 5, 2, 1, 4, 3. A stable sort would put row 1 before
    // row 2 here.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        SpielerChronik chronik;
        chronik.SetzeOffeneStammExt(QStringLiteral("001"));
        chronik.Mische(sortierZeilen());
        chronik.Filtere(SpielerChronik::AlleLigen);
        chronik.Sortiere(f.art);
        std::vector<int> ist;
        for (int n = 1; n <= chronik.AnzahlZeilen(); ++n) ist.push_back(chronik.HoleZeile(n).SpielerNummer);
        EXPECT_EQ(ist, f.reihenfolge);
        EXPECT_EQ(chronik.SortierText(), QString::fromUtf8(f.text));
        // The filter keeps the order and leaves out the other family.
        chronik.Filtere(SpielerChronik::DieseLiga);
        std::vector<int> gefiltert;
        for (int n = 1; n <= chronik.AnzahlZeilen(); ++n) gefiltert.push_back(chronik.HoleZeile(n).SpielerNummer);
        std::vector<int> soll = f.reihenfolge;
        // Row 4 is the only one of family "002"; the others must remain in the sorted order
        // without a new call of Sortiere.
        std::erase(soll, 4);
        EXPECT_EQ(gefiltert, soll);
    }
}

TEST(SpielerChronikZellen, CountsWithTheirBlanksAndTheLaterName) {
    SpielerChronik chronik;
    chronik.SetzeOffeneStammExt(QStringLiteral("001"));
    std::vector<TSpielerChronikZeile> z;
    TSpielerChronikZeile a = zeile("001", 1, "Schulz", "Otto", "01011960", "NONE", 123, 0, "1991", "2000");
    a.NeuerName = QStringLiteral("Schulz-Berg");
    a.NeuerNameAb = QStringLiteral("20200101");
    z.push_back(a);
    z.push_back(zeile("002", 2, "Weber", "Max", "01011961", "NONE", 7, 45, "1995", "1995"));
    chronik.Mische(z);
    chronik.Filtere(SpielerChronik::AlleLigen);
    chronik.Sortiere(SpielerChronik::NachName);
    ASSERT_EQ(chronik.AnzahlZeilen(), 2);
    EXPECT_EQ(chronik.HoleZeile(1).SpielerNummer, 1) << "sorted by the later name";
    const QStringList erste = chronik.Zellen(1);
    // Cells 3 to 5 are the league columns and 7 to 9 the totals, with empty cells 2 and 6 between
    // the groups. Zero goals appear as blanks, not as "0". Games are padded with two blanks per
    // missing digit: 123 has four in front, the 7 of the second row eight.
    const QStringList soll1 = {QStringLiteral("    1."), QStringLiteral("Schulz-Berg, Otto (geb. Schulz)"), QString(),
                               QStringLiteral("    123"), QStringLiteral("  "), QStringLiteral("    1991 - 2000"),
                               QString(), QStringLiteral("    123"), QStringLiteral("  "),
                               QStringLiteral("    1991 - 2000")};
    EXPECT_EQ(erste, soll1);
    const QStringList zweite = chronik.Zellen(2);
    // For a player of another family the league cells are entirely empty, unlike the blanks that
    // stand for a count of zero.
    const QStringList soll2 = {QStringLiteral("    2."), QStringLiteral("Weber, Max"), QString(), QString(), QString(),
                               QString(), QString(), QStringLiteral("        7"), QStringLiteral("     45"),
                               QStringLiteral("    1995 - 1995")};
    EXPECT_EQ(zweite, soll2);
    // With "Sortieren" the first name is left out, but the later name still leads and the former
    // one follows in brackets.
    EXPECT_EQ(SpielerChronik::AnzeigeName(a, QStringLiteral("Sortieren")), QStringLiteral("Schulz-Berg (geb. Schulz)"));
    EXPECT_EQ(SpielerChronik::Titel().size(), 10);
}

// The rows of the export tests: `anzahl` players of the open family, every third of another one.
SpielerChronik exportChronik(int anzahl) {
    SpielerChronik chronik;
    chronik.SetzeOffeneStammExt(QStringLiteral("001"));
    std::vector<TSpielerChronikZeile> z;
    for (int i = 1; i <= anzahl; ++i) {
        // Starting from 1001 keeps the numbers at four digits, so sorting by name equals numeric
        // order; plain "Spieler10" would come before "Spieler9". The variable keeps the bytes
        // alive for the constData() call below.
        const QByteArray name = "Spieler" + QByteArray::number(1000 + i);
        // The figures vary with i so that counts of different widths occur: 1 * 7 = 7 games, 35 *
        // 7 = 245, then 252 % 250 = 2 for i = 36. Every thirteenth player has no goals.
        TSpielerChronikZeile r = zeile(i % 3 == 0 ? "002" : "001", i, name.constData(), "Vorname", "01011970", "NONE",
                                       i * 7 % 250, i % 13, i % 2 ? "1991" : "1999", i % 2 ? "2000" : "2005");
        // Puts a four-digit count into the first row, which the formula above cannot produce. It
        // is set before Mische, so the league column takes it over too.
        r.GesamtSpiele = i == 1 ? 1234 : r.GesamtSpiele;
        z.push_back(r);
    }
    chronik.Mische(z);
    chronik.Filtere(SpielerChronik::AlleLigen);
    chronik.Sortiere(SpielerChronik::NachName);
    return chronik;
}

class SpielerChronikAusgabe : public ::testing::Test {
protected:
    // AusgabeZeilen is global, so it is released after each test; otherwise its lines could carry
    // over into the next one.
    void TearDown() override { AusgabeZeilen.freigeben(); }
    // The trailing underscore is needed because export is a C++ keyword. The text is compared as
    // it stands in the written file, so encoding and line ends are part of the check.
    QByteArray export_(const SpielerChronik& chronik) {
        const QString datei = tmp.filePath(QStringLiteral("chronik.txt"));
        SchreibeTextDatei(datei, SpielerChronikExport(chronik, QStringLiteral("SV Beta Neu (SV Beta)"), QStringLiteral("Testliga")));
        return leseDateiBytes(datei);
    }
    QTemporaryDir tmp;
};

// One row more than the 48 of the next test; together the two golden files pin down the point
// where the page changes.
TEST_F(SpielerChronikAusgabe, FortyNineRowsOpenASecondPage) {
    SpielerChronik chronik = exportChronik(49);
    ASSERT_EQ(chronik.AnzahlZeilen(), 49);
    const QByteArray text = export_(chronik);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/spielerchronik_49.txt"), text);
}

TEST_F(SpielerChronikAusgabe, FortyEightRowsFillTheFirstPage) {
    SpielerChronik chronik = exportChronik(48);
    const QByteArray text = export_(chronik);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/spielerchronik_48.txt"), text);
}

TEST_F(SpielerChronikAusgabe, AnEmptyFilterWritesTheHeadingAlone) {
    SpielerChronik chronik;
    chronik.SetzeOffeneStammExt(QStringLiteral("001"));
    // The only row belongs to "002", so filtering for the open family "001" leaves no rows
    // although the chronicle itself is not empty.
    chronik.Mische({zeile("002", 1, "Fremd", "Karl", "01011970", "NONE", 3, 1, "1991", "1992")});
    chronik.Sortiere(SpielerChronik::NachSpiele);
    chronik.Filtere(SpielerChronik::DieseLiga);
    ASSERT_EQ(chronik.AnzahlZeilen(), 0);
    const QByteArray text = export_(chronik);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/spielerchronik_leer.txt"), text);
}

TEST(SpielerChronikDruck, EveryRowOnceWithItsPageNumbers) {
    const SpielerChronik chronik = exportChronik(60);
    report::Report bericht(QPageLayout::Portrait);
    BaueSpielerChronikReport(bericht, chronik, QStringLiteral("SV Beta Neu (SV Beta)"), QStringLiteral("Testliga"));
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_GE(dok.seitenAnzahl(), 2);
    QStringList namen;
    // Pages are numbered from 1, as in the printed "Seite" text. Headings, filter and sort text
    // must be repeated on each page.
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) {
        SCOPED_TRACE(s);
        const report::ReportSeite& seite = dok.seite(s);
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler Chronik des SV Beta Neu (SV Beta)")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Spieler aus allen Ligen.")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Sortiert nach Spielernamen")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Gesamt für Verein in allen Ligen")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Nr.  Spielername")));
        EXPECT_TRUE(seite.enthaelt(QStringLiteral("Seite %1").arg(s)));
        for (const QString& t : seite.texte()) {
            // Names run from "Spieler1001" to "Spieler1060". The digit in the prefix keeps out
            // headings such as "Spieler Chronik" and "Spieler aus allen Ligen.".
            if (t.startsWith(QStringLiteral("Spieler1"))) namen << t;
        }
    }
    ASSERT_EQ(namen.size(), 60) << "every row once";
    EXPECT_EQ(namen.front(), QStringLiteral("Spieler1001, Vorname"));
    // The league period only for rows of the open family (every third row is not): the odd rows
    // of "1991 - 2000" print it twice, the others once.
    int perioden = 0;
    for (int s = 1; s <= dok.seitenAnzahl(); ++s) perioden += static_cast<int>(dok.seite(s).texte().count(QStringLiteral("1991 - 2000")));
    int soll = 0;
    // Of the 30 odd rows, 10 are divisible by 3 (3, 9, ... 57) and print the period once, the
    // other 20 print it twice: 10 + 40 = 50. Even rows have 1999 - 2005 and do not count.
    for (int i = 1; i <= 60; i += 2) soll += i % 3 == 0 ? 1 : 2;
    EXPECT_EQ(perioden, soll);
}

}  // namespace
