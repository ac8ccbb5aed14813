// A referee's career without a window, on generated leagues: the season rows and the match list
// of the information recounted from the bytes of the detail index and detail files, the year
// bounds of the season walk (calendar-year seasons included), the officials of one season in the
// order they first appear with their totals, the sort of the officials, the group texts of the
// split second league, and the paged text file of the officials at its page boundary.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/Auswahlsortierung.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "referees/SchiedsrichterEinsaetze.h"
#include "core/SpielerDatei.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterPlatzverweise.h"
#include "referees/SchiedsrichterSaisonEinsaetze.h"
#include "referees/SchiedsrichterSaisonInfo.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// The match list in the order a plain selection sort by season text, then date text gives.
std::vector<TSchiedsrichterEinsatz> NachSaisonUndDatumAusgewaehlt(std::vector<TSchiedsrichterEinsatz> liste) {
    // The list was taken by value, so the caller keeps its unsorted original. This sort is not
    // stable, and what it does with equal keys is the very thing the tests compare.
    auswahlSortiere(liste, [](const TSchiedsrichterEinsatz& a, const TSchiedsrichterEinsatz& b) {
        if (a.Saison.sv() != b.Saison.sv()) return a.Saison.sv() < b.Saison.sv();
        return a.Datum.sv() < b.Datum.sv();
    });
    return liste;
}

// Reads two bytes, low byte first: 0x2C 0x01 gives 44 + 256 = 300. The casts keep bytes above 127
// from turning negative. The caller must make sure that o + 1 is still inside the array.
int u16(const QByteArray& b, qsizetype o) {
    return static_cast<std::uint8_t>(b[o]) | static_cast<std::uint8_t>(b[o + 1]) << 8;
}

// The referee team and the cards of one match, read from the file bytes: the index record (12
// bytes: status at 0, match number at 2, first detail record at 10) and the chain of 54-byte
// detail records (kind at 0, next record at 52; record r at byte r * 54).
struct Team {
    // Stays false when the index has no active record for the match; the callers then leave the
    // match out. An official's number of 0 means that none was read.
    bool gefunden = false;
    int schiri = 0, assistent1 = 0, assistent2 = 0, vierter = 0;
    int gelb = 0, gelbRot = 0, rot = 0, elfmeter = 0;
};

// A file that does not exist gives an empty array, which the readers treat as having no records.
// The path is joined to the name as it is, so it must end with its separator.
QByteArray saisonDatei(const QString& pfad, const std::string& saison, char art, const std::string& ext) {
    const QString datei = pfad + QString::fromStdString(Saisondateiname(saison, art, ext));
    return QFile::exists(datei) ? leseDateiBytes(datei) : QByteArray();
}

// Recounts a match independently of the code under test: it finds the index record of the match
// and then follows the chain of detail records, taking the officials from one kind and adding up
// cards and penalties from the others.
Team leseTeam(const QString& pfad, const std::string& saison, const std::string& ext, int spielnummer) {
    Team t;
    const QByteArray index = saisonDatei(pfad, saison, 'I', ext);
    const QByteArray details = saisonDatei(pfad, saison, 'D', ext);
    int satz = 0;
    // The bound lets only complete records through, so a cut-off tail is not read. The first
    // active record with the number wins.
    for (qsizetype o = 0; o + 12 <= index.size(); o += 12) {
        if (index[o] == 'A' && u16(index, o + 2) == spielnummer) {
            satz = u16(index, o + 10);
            t.gefunden = true;
            break;
        }
    }
    // Record number 0 ends the chain. The limit of 200 steps ends the walk even if the links
    // should form a circle.
    for (int schritte = 0; satz != 0 && schritte < 200; ++schritte) {
        // Record 2, for example, starts at byte 108. Past the end of the file mid() returns fewer
        // than 54 bytes, and the walk stops there.
        const QByteArray r = details.mid(static_cast<qsizetype>(satz) * 54, 54);
        if (r.size() < 54) break;
        const char art = r[0];
        if (art == 'S') {
            t.schiri = u16(r, 2);
            t.assistent1 = u16(r, 4);
            t.assistent2 = u16(r, 6);
            t.vierter = u16(r, 8);
        } else if (art == 'V' || art == 'T') {
            // Five entries of 10 bytes follow the two leading bytes. Entry k = 1 starts at byte 12
            // and has its code at 18; the last one ends just before the link at 52.
            for (int k = 0; k < 5; ++k) {
                const int e = 2 + 10 * k;
                const int kennung = static_cast<std::uint8_t>(r[e + 6]);
                // The same code has a different meaning in the two kinds: 3 is a yellow card in a
                // 'V' record but adds to the penalties in a 'T' record. The comparisons add 0 or
                // 1.
                if (art == 'V') {
                    t.rot += kennung == 1;
                    t.gelbRot += kennung == 2;
                    t.gelb += kennung == 3;
                } else {
                    t.elfmeter += kennung == 3 || kennung == 4 || kennung == 7;
                }
            }
        } else if (art == 'E') {
            // Six two-byte fields from byte 2 to byte 13; a field that is not zero counts as one
            // penalty, whatever its value.
            for (int k = 0; k < 6; ++k) t.elfmeter += u16(r, 2 + 2 * k) != 0;
        }
        satz = u16(r, 52);
    }
    return t;
}

// Leaves the size of the league to the test, which calls oeffne() first. TearDown resets the
// global league list, season and path, so that nothing points into the removed directory
// afterwards.
class SchiedsrichterKarriereTest : public ::testing::Test {
protected:
    void oeffne(const TestLiga::Optionen& optionen) {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), optionen);
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // The first club-caution record of a match in season `i`, or none.
    const TVereinsVerwarnung* vereinsKarten(std::size_t i, int spielnummer) const {
        // `i` is the position of the season in liga.saisons, with saisonInhalte in the same order.
        // The pointer returned leads into `liga` and holds as long as that is not generated anew.
        for (const TVereinsVerwarnung& v : liga.saisonInhalte[i].verwarnungen)
            if (v.SpielNummer == spielnummer) return &v;
        return nullptr;
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
};

TEST_F(SchiedsrichterKarriereTest, InformationRecountsEverySeasonFromTheDetailBytes) {
    oeffne({.saisons = 3, .vereine = 6, .seed = 11, .schiedsrichter = 5, .vereinsVerwarnungen = true});
    // A copy, because the scan changes the global object while it goes through the seasons.
    const TLigaControl vorher = LigaControl;
    constexpr int nummer = 2;

    std::vector<TSchiedsrichterSaisonZeile> erwartet(liga.saisons.size());
    std::set<std::tuple<std::string, int, int>> spiele;  // season, match, role
    for (const TestLiga::Spiel& s : liga.spiele) {
        // The position of the season's text in the list, which is also the index of its expected
        // row.
        const std::size_t i = static_cast<std::size_t>(
            std::find(liga.saisons.begin(), liga.saisons.end(), s.saison) - liga.saisons.begin());
        const Team t = leseTeam(liga.datenPfad, s.saison, liga.ligaExt, s.spielnummer);
        if (!t.gefunden) continue;
        TSchiedsrichterSaisonZeile& z = erwartet[i];
        int rolle = 0;
        // The roles are tried in this order and a match counts for the first that fits. Cards and
        // penalties go only to the referee; an assistant or fourth official gets the appearance
        // alone.
        if (t.schiri == nummer) {
            rolle = EinsatzSchiedsrichter;
            ++z.Spiele;
            z.Gelb = static_cast<std::uint16_t>(z.Gelb + t.gelb);
            z.GelbRot = static_cast<std::uint16_t>(z.GelbRot + t.gelbRot);
            z.Rot = static_cast<std::uint16_t>(z.Rot + t.rot);
            z.Elfmeter = static_cast<std::uint16_t>(z.Elfmeter + t.elfmeter);
            // Cautions against the clubs are kept apart from the detail records and come on top: 3
            // yellow cards of players and 1 of the home club make 4.
            if (const TVereinsVerwarnung* v = vereinsKarten(i, s.spielnummer)) {
                z.Gelb = static_cast<std::uint16_t>(z.Gelb + v->GelbHeim + v->GelbGast);
                z.GelbRot = static_cast<std::uint16_t>(z.GelbRot + v->GelbRotHeim + v->GelbRotGast);
                z.Rot = static_cast<std::uint16_t>(z.Rot + v->RotHeim + v->RotGast);
            }
        } else if (t.assistent1 == nummer || t.assistent2 == nummer) {
            rolle = EinsatzAssistent;
            ++z.AssistentSpiele;
        } else if (t.vierter == nummer) {
            rolle = EinsatzVierter;
            ++z.VierterSpiele;
        }
        if (rolle != 0) spiele.emplace(s.saison, s.spielnummer, rolle);
    }
    // Without a match of this referee the comparisons below would only set nothing against
    // nothing.
    ASSERT_FALSE(spiele.empty());

    SchiedsrichterInformation info;
    ASSERT_TRUE(info.LadeSchiedsrichter(nummer));
    info.StarteScan();
    EXPECT_EQ(info.ScanAnzahl(), 3);
    // The limit of 10 steps is ample for three seasons and turns a scan that does not end into a
    // failure instead of a hang.
    for (int schritt = 0; !info.ScanFertig() && schritt < 10; ++schritt) info.ScanSchritt();
    ASSERT_TRUE(info.ScanFertig());

    ASSERT_EQ(info.Saisonzeilen().size(), liga.saisons.size());
    for (std::size_t i = 0; i < liga.saisons.size(); ++i) {
        const TSchiedsrichterSaisonZeile& z = info.Saisonzeilen()[i];
        const TSchiedsrichterSaisonZeile& e = erwartet[i];
        SCOPED_TRACE(liga.saisons[i]);
        EXPECT_EQ(z.Saison.str(), liga.saisons[i]);
        EXPECT_EQ(z.LigaExt.str(), liga.ligaExt);
        EXPECT_EQ(z.Spiele, e.Spiele);
        EXPECT_EQ(z.AssistentSpiele, e.AssistentSpiele);
        EXPECT_EQ(z.VierterSpiele, e.VierterSpiele);
        EXPECT_EQ(z.Gelb, e.Gelb);
        EXPECT_EQ(z.GelbRot, e.GelbRot);
        EXPECT_EQ(z.Rot, e.Rot);
        EXPECT_EQ(z.Elfmeter, e.Elfmeter);
    }
    std::set<std::tuple<std::string, int, int>> gefunden;
    for (const TSchiedsrichterEinsatz& e : info.Einsatzliste())
        gefunden.emplace(e.Saison.str(), e.SpielNummer, e.Einsatzart);
    EXPECT_EQ(gefunden, spiele);
    // The set swallows duplicates, so only the size of the list shows whether a match was entered
    // twice.
    EXPECT_EQ(info.Einsatzliste().size(), spiele.size());
    for (std::size_t i = 1; i < info.Einsatzliste().size(); ++i) {
        const TSchiedsrichterEinsatz& a = info.Einsatzliste()[i - 1];
        const TSchiedsrichterEinsatz& b = info.Einsatzliste()[i];
        // Pairs compare the season first and the date only within one season.
        EXPECT_LE(std::make_pair(a.Saison.str(), a.Datum.str()), std::make_pair(b.Saison.str(), b.Datum.str()));
    }
    // Extension, season and path together name the open season, so all three must be as they were
    // before the scan.
    EXPECT_EQ(LigaControl.LigaExt.str(), vorher.LigaExt.str());
    EXPECT_EQ(LigaControl.Saison.str(), vorher.Saison.str());
    EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);
}

TEST_F(SchiedsrichterKarriereTest, AScanBrokenOffGivesTheContextBack) {
    oeffne({.saisons = 3, .vereine = 4, .seed = 12});
    const TLigaControl vorher = LigaControl;
    SchiedsrichterInformation info;
    ASSERT_TRUE(info.LadeSchiedsrichter(1));
    info.StarteScan();
    info.ScanSchritt();
    // After a step the global context still stands on the season just read. This shows that the
    // return to the open season below is the work of BrecheScanAb.
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons[0]);
    info.BrecheScanAb();
    EXPECT_TRUE(info.ScanFertig());
    EXPECT_EQ(LigaControl.Saison.str(), vorher.Saison.str());
    EXPECT_EQ(LigaControl.LigaExt.str(), vorher.LigaExt.str());
}

// First and last year as the record holds them, and the seasons expected from them in the order of
// the walk. An empty last year means there is no upper bound.
struct JahresFall {
    const char* erste;
    const char* letzte;
    std::vector<std::string> saisons;
};

class SchiedsrichterJahresGrenzen : public SchiedsrichterKarriereTest,
                                    public ::testing::WithParamInterface<JahresFall> {};

// Seasons 2001/02, 2002/03, 2003/04 and a calendar-year season 2002 (its detail file alone).
TEST_P(SchiedsrichterJahresGrenzen, TheWalkKeepsTheSeasonsOfHisYears) {
    oeffne({.saisons = 3, .vereine = 4, .seed = 13, .ersteSaison = 2001});
    // An empty detail file is enough for the walk to find the season 2002. It has to be written
    // before the walk is built.
    schreibeDateiBytes(liga.datenPfad + QString::fromStdString(Saisondateiname("2002", 'D', liga.ligaExt)),
                       QByteArray());
    // The head is filled by hand and not loaded, so that only the two years differ from case to
    // case.
    TSchiedsrichter kopf{};
    kopf.SchiedsrichterNummer = 1;
    kopf.EinsaetzeSchiedsrichter = 5;
    kopf.ErsteSaisonSchiedsrichter.set(GetParam().erste);
    kopf.LetzteSaisonSchiedsrichter.set(GetParam().letzte);
    const SchiedsrichterSaisonGang gang(kopf);
    std::vector<std::string> saisons;
    // Entries count from 1 to Anzahl().
    for (int k = 1; k <= gang.Anzahl(); ++k) saisons.push_back(gang.Eintrag(k).Saison.str());
    EXPECT_EQ(saisons, GetParam().saisons);
}

// A last year of 2002 keeps the calendar-year season 2002 but not 2002/03, which runs beyond it. A
// first year of 2002 leaves out 2001/02, although that season ends in 2002. With no last year all
// four seasons remain.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SchiedsrichterJahresGrenzen,
    ::testing::Values(JahresFall{"2001", "2002", {"2001/02", "2002"}},
                      JahresFall{"2002", "2003", {"2002", "2002/03"}},
                      JahresFall{"2002", "2004", {"2002", "2002/03", "2003/04"}},
                      JahresFall{"2001", "", {"2001/02", "2002", "2002/03", "2003/04"}}));

TEST(SchiedsrichterJahre, ALastYearOfNoneLeavesTheRangeOpen) {
    TSchiedsrichter kopf{};
    // Only the first year is set. The upper bound then becomes the text of the largest 16-bit
    // number, and the flag that excludes the two-year season starting in the last year stays off,
    // as there is no such year.
    kopf.ErsteSaisonSchiedsrichter.set("1995");
    const TSchiedsrichterJahre offen = SchiedsrichterJahre(kopf);
    EXPECT_EQ(offen.Von, QStringLiteral("1995"));
    EXPECT_EQ(offen.Bis, QStringLiteral("65535"));
    EXPECT_FALSE(offen.OhneZweijahresSaisonInBis);
    // With a last year given the flag goes on: a season 2004/05 would start within the bound but
    // end after it.
    kopf.LetzteSaisonSchiedsrichter.set("2004");
    const TSchiedsrichterJahre bis = SchiedsrichterJahre(kopf);
    EXPECT_EQ(bis.Bis, QStringLiteral("2004"));
    EXPECT_TRUE(bis.OhneZweijahresSaisonInBis);
}

// The match list keeps the order of the program's selection sort where season and date are
// equal (a cup day, two matches of one date): the displaced entries move as its exchanges move
// them. Each case is a list of (season, date) keys; the match numbers tell the entries apart.
TEST(SortiereEinsatzliste, EqualSeasonsAndDatesStandAsTheSelectionSortLeavesThem) {
    using Schluessel = std::pair<const char*, const char*>;
    // The cases mix equal keys with smaller ones further back, because only an exchange across
    // equal entries makes the order differ from that of a stable sort. The third also has empty
    // dates.
    const std::vector<std::vector<Schluessel>> faelle = {
        {{"1999/00", "19991010"}, {"1998/99", "19981010"}, {"1999/00", "19991010"}, {"1998/99", "19981010"}},
        {{"2001", "20010505"}, {"2001", "20010505"}, {"2000", "20000101"}, {"2001", "20010505"}, {"2000", "20000101"}},
        {{"1970/71", ""}, {"1970/71", "19710203"}, {"1970/71", ""}, {"1969/70", "19700203"}, {"1970/71", "19710203"},
         {"1969/70", ""}, {"1970/71", ""}},
    };
    for (const auto& fall : faelle) {
        std::vector<TSchiedsrichterEinsatz> liste;
        for (const auto& [saison, datum] : fall) {
            TSchiedsrichterEinsatz e;
            e.Saison.set(saison);
            e.Datum.set(datum);
            // Numbered from 1 in the order of input, before the entry is added. The number plays
            // no part in the comparison and so shows where an entry came from.
            e.SpielNummer = static_cast<std::uint16_t>(liste.size() + 1);
            liste.push_back(e);
        }
        // The reference has to be taken before the next line sorts the same list in place.
        const std::vector<TSchiedsrichterEinsatz> erwartet = NachSaisonUndDatumAusgewaehlt(liste);
        SortiereEinsatzliste(liste);
        std::vector<int> ist;
        std::vector<int> soll;
        for (const TSchiedsrichterEinsatz& e : liste) ist.push_back(e.SpielNummer);
        for (const TSchiedsrichterEinsatz& e : erwartet) soll.push_back(e.SpielNummer);
        EXPECT_EQ(ist, soll);
    }
    // Worked by hand for the first case: the first minimum is taken and exchanged.
    std::vector<TSchiedsrichterEinsatz> liste(4);
    // Entry 2 is the first minimum and changes places with 1, giving 2, 1, 3, 4. Next 4 is the
    // smallest of the rest and changes places with 1, giving 2, 4, 3, 1. Entries 3 and 1 are equal
    // and stay. A stable sort would give 2, 4, 1, 3.
    const char* saisons[] = {"1999/00", "1998/99", "1999/00", "1998/99"};
    for (std::size_t i = 0; i < liste.size(); ++i) {
        liste[i].Saison.set(saisons[i]);
        liste[i].SpielNummer = static_cast<std::uint16_t>(i + 1);
    }
    SortiereEinsatzliste(liste);
    std::vector<int> nummern;
    for (const TSchiedsrichterEinsatz& e : liste) nummern.push_back(e.SpielNummer);
    EXPECT_EQ(nummern, (std::vector<int>{2, 4, 3, 1}));
}

// Seasons and dates order as their texts, byte by byte from the first (bytes above 127 behind
// the ASCII ones), a text before the same text continued, also where it continues with zero
// bytes; the order is the selection sort's.
TEST(SortiereEinsatzliste, SeasonsAndDatesOrderAsTheirTexts) {
    using namespace std::string_literals;
    // The s suffix makes a std::string that keeps its zero byte; a plain literal would end in
    // front of it. "2003/04" stands twice so that equal seasons come up more often.
    const std::vector<std::string> saisons = {"2003/04", "2003", "2003\0"s, "2003/0", "", "\xE4", "2003/04"};
    // "2003\xFC" and "815" are two literals because a hex escape takes in as many hex digits as
    // follow, and 8, 1 and 5 would be read as part of it.
    const std::vector<std::string> daten = {"20030815", "2003",        "2003\0\0\0\0"s, "", "15082003",
                                            "2003081",  "2003\xFC" "815", "20030815", "1"};
    std::vector<TSchiedsrichterEinsatz> liste;
    // Seven seasons and nine dates make at most 63 pairs, so 120 entries are bound to contain
    // equal keys.
    for (std::size_t k = 0; k < 120; ++k) {
        TSchiedsrichterEinsatz e;
        e.Saison.set(saisons[(k * 5) % saisons.size()]);
        // The added k / 9 shifts the dates by one after nine entries, which mixes the pairs. For k
        // = 9 the season index is 45 % 7 = 3 and the date index (63 + 1) % 9 = 1.
        e.Datum.set(daten[(k * 7 + k / 9) % daten.size()]);
        e.SpielNummer = static_cast<std::uint16_t>(k + 1);
        // The path changes with k, so the comparison below notices if an entry's key were moved
        // without the rest of it.
        e.DatenPfad = QStringLiteral("/liga/%1/").arg(k % 3);
        liste.push_back(e);
    }
    const std::vector<TSchiedsrichterEinsatz> erwartet = NachSaisonUndDatumAusgewaehlt(liste);
    SortiereEinsatzliste(liste);
    ASSERT_EQ(liste.size(), erwartet.size());
    for (std::size_t k = 0; k < liste.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(liste[k].SpielNummer, erwartet[k].SpielNummer);
        EXPECT_EQ(liste[k].Saison.sv(), erwartet[k].Saison.sv());
        EXPECT_EQ(liste[k].Datum.sv(), erwartet[k].Datum.sv());
        EXPECT_EQ(liste[k].DatenPfad, erwartet[k].DatenPfad);
    }
}

// The data path the rows keep is the text given, and stays it when the text it came from
// changes or goes.
TEST(BleibenderDatenPfad, KeepsTheTextAfterItsSourceChanges) {
    // A null text stays null; for the empty one only emptiness is asked.
    EXPECT_TRUE(BleibenderDatenPfad(QString()).isNull());
    EXPECT_TRUE(BleibenderDatenPfad(QStringLiteral("")).isEmpty());
    // Built at run time by arg(), so the text has storage of its own that can be overwritten,
    // unlike a literal.
    QString quelle = QStringLiteral("/daten/L%1/").arg(17);
    const QString pfad = BleibenderDatenPfad(quelle);
    // The same text from another source. It must read the same, whether or not the first one is
    // used again for it.
    const QString nochmal = BleibenderDatenPfad(QStringLiteral("/daten/L17/"));
    // Overwrites the 'L' in place and then drops the text. If `pfad` still looked at this storage,
    // the comparison below would show it.
    quelle[7] = u'9';
    quelle.clear();
    EXPECT_EQ(pfad, QStringLiteral("/daten/L17/"));
    EXPECT_EQ(nochmal, QStringLiteral("/daten/L17/"));
    EXPECT_EQ(BleibenderDatenPfad(QStringLiteral("/daten/L\u00fc/")), QStringLiteral("/daten/L\u00fc/"));
    QString kopie = pfad;
    // Appending to a copy must leave the kept text as it is, since other rows may hold the same
    // path.
    kopie += u'x';
    EXPECT_EQ(kopie, QStringLiteral("/daten/L17/x"));
    EXPECT_EQ(pfad, QStringLiteral("/daten/L17/"));
}

TEST_F(SchiedsrichterKarriereTest, SeasonAppearancesListOfficialsInTheOrderTheyFirstWorked) {
    oeffne({.saisons = 1, .vereine = 6, .seed = 14, .schiedsrichter = 9, .vereinsVerwarnungen = true});
    constexpr int bisSpieltag = 6;
    std::vector<TSchiedsrichterSaisonSumme> erwartet;
    int teams = 0;
    // Finds the total of an official or appends a new one, so the vector ends up in the order of
    // first appearance. The reference returned is good only until the next call, because appending
    // may move the elements.
    const auto eintrag = [&erwartet](int nummer) -> TSchiedsrichterSaisonSumme& {
        for (TSchiedsrichterSaisonSumme& e : erwartet)
            if (e.Nummer == nummer) return e;
        erwartet.push_back({});
        erwartet.back().Nummer = static_cast<std::uint16_t>(nummer);
        return erwartet.back();
    };
    for (int tag = 1; tag <= bisSpieltag; ++tag) {
        for (int k = 1; k <= SaisonDaten.SpieleProSpieltag; ++k) {
            const TSpielpaarung& p = Spieltage[tag].Paarungen[k];
            // Only pairings with status 1 or 2 enter the totals; the others are passed over.
            if (p.Spielstatus != 1 && p.Spielstatus != 2) continue;
            const Team t = leseTeam(liga.datenPfad, liga.saisons[0], liga.ligaExt, p.Spielnummer);
            // A match without a referee is left out altogether, its assistants and fourth official
            // included.
            if (!t.gefunden || t.schiri == 0) continue;
            ++teams;
            // All uses of this reference come before the calls for the other officials, which may
            // append and so invalidate it. The order of referee, first and second assistant,
            // fourth official decides where new ones stand.
            TSchiedsrichterSaisonSumme& s = eintrag(t.schiri);
            ++s.Spiele;
            s.Gelb = static_cast<std::uint16_t>(s.Gelb + t.gelb);
            s.GelbRot = static_cast<std::uint16_t>(s.GelbRot + t.gelbRot);
            s.Rot = static_cast<std::uint16_t>(s.Rot + t.rot);
            s.Elfmeter = static_cast<std::uint16_t>(s.Elfmeter + t.elfmeter);
            ++eintrag(t.assistent1).AssistentSpiele;
            ++eintrag(t.assistent2).AssistentSpiele;
            ++eintrag(t.vierter).VierterSpiele;
            if (const TVereinsVerwarnung* v = vereinsKarten(0, p.Spielnummer)) {
                // Looked up again, since the three calls above may have moved the vector's
                // elements.
                TSchiedsrichterSaisonSumme& r = eintrag(t.schiri);
                r.Gelb = static_cast<std::uint16_t>(r.Gelb + v->GelbHeim + v->GelbGast);
                r.GelbRot = static_cast<std::uint16_t>(r.GelbRot + v->GelbRotHeim + v->GelbRotGast);
                r.Rot = static_cast<std::uint16_t>(r.Rot + v->RotHeim + v->RotGast);
            }
        }
    }
    ASSERT_GT(teams, 0);

    SchiedsrichterSaisonEinsaetze einsaetze;
    // The matchday is set first, as it limits the matches counted to those up to matchday 6.
    einsaetze.SetzeSpieltag(bisSpieltag);
    einsaetze.ErmittleEinsaetze();
    ASSERT_EQ(einsaetze.Anzahl(), static_cast<int>(erwartet.size()));
    for (int n = 1; n <= einsaetze.Anzahl(); ++n) {
        const TSchiedsrichterSaisonSumme e = einsaetze.HoleEintrag(n);
        // Entries count from 1, the vector from 0.
        const TSchiedsrichterSaisonSumme& x = erwartet[static_cast<std::size_t>(n - 1)];
        SCOPED_TRACE(n);
        EXPECT_EQ(e.Nummer, x.Nummer);
        EXPECT_EQ(e.Spiele, x.Spiele);
        EXPECT_EQ(e.AssistentSpiele, x.AssistentSpiele);
        EXPECT_EQ(e.VierterSpiele, x.VierterSpiele);
        EXPECT_EQ(e.Gelb, x.Gelb);
        EXPECT_EQ(e.GelbRot, x.GelbRot);
        EXPECT_EQ(e.Rot, x.Rot);
        EXPECT_EQ(e.Elfmeter, x.Elfmeter);
        EXPECT_FALSE(e.Name.empty());
    }
    // Four entries per counted match, one for each official. Six clubs play 3 matches a matchday,
    // so 18 counted matches would give 72 entries.
    EXPECT_EQ(einsaetze.Einsatzliste().size(), static_cast<std::size_t>(4 * teams));
    // Numbers just outside the range, below and above, give an empty entry and not an error.
    EXPECT_TRUE(einsaetze.HoleEintrag(0).Name.empty());
    EXPECT_EQ(einsaetze.HoleEintrag(einsaetze.Anzahl() + 1).Nummer, 0);

    einsaetze.SortiereEinsaetze();
    for (int n = 2; n <= einsaetze.Anzahl(); ++n) {
        const TSchiedsrichterSaisonSumme a = einsaetze.HoleEintrag(n - 1);
        const TSchiedsrichterSaisonSumme b = einsaetze.HoleEintrag(n);
        // Tuples compare from the left: more matches as referee come first, then more as
        // assistant, then more as fourth official. Only when all three are equal does the name
        // decide, in ascending order.
        EXPECT_GE(std::make_tuple(a.Spiele, a.AssistentSpiele, a.VierterSpiele),
                  std::make_tuple(b.Spiele, b.AssistentSpiele, b.VierterSpiele));
        if (a.Spiele == b.Spiele && a.AssistentSpiele == b.AssistentSpiele && a.VierterSpiele == b.VierterSpiele) {
            EXPECT_LE(a.Name.str(), b.Name.str());
        }
    }
}

TEST_F(SchiedsrichterKarriereTest, TheOfficialsFileContinuesOntoAFurtherPage) {
    // Enough referees for more than 50 officials to appear. The two assertions below keep the
    // number between 51 and 100, the range in which the file has exactly two pages.
    oeffne({.saisons = 1, .vereine = 10, .seed = 15, .schiedsrichter = 70});
    SchiedsrichterSaisonEinsaetze einsaetze;
    einsaetze.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    einsaetze.ErmittleEinsaetze();
    einsaetze.SortiereEinsaetze();
    const int n = einsaetze.Anzahl();
    ASSERT_GT(n, 50);
    ASSERT_LE(n, 100);
    const int letzte = einsaetze.Exportiere(QStringLiteral("Testliga Saison X"), QStringLiteral("18. Spieltag"));
    EXPECT_EQ(letzte, 121);
    const auto zeile = [](int i) { return AusgabeZeilen[i].text(); };
    // Two blanks of margin, then filled up or cut to 89 characters; the rule of 87 underscores
    // fits exactly.
    const auto mitRand = [](QString text) {
        text.prepend(QStringLiteral("  "));
        return text.leftJustified(89, u' ', true);
    };
    EXPECT_EQ(zeile(1), mitRand(QStringLiteral("Testliga Saison X")));
    EXPECT_EQ(zeile(59), mitRand(QString(87, u'_')));
    EXPECT_EQ(zeile(60), QString(82, u' ') + QStringLiteral("Seite 1"));
    EXPECT_TRUE(zeile(61).trimmed().isEmpty());
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(zeile(61 + k), zeile(k)) << k;
    EXPECT_EQ(zeile(70).mid(2, 38).trimmed(), SchiedsrichterSaisonEinsaetze::NamensText(einsaetze.HoleEintrag(51)).trimmed());
    EXPECT_EQ(zeile(58).mid(2, 38).trimmed(), SchiedsrichterSaisonEinsaetze::NamensText(einsaetze.HoleEintrag(50)).trimmed());
    EXPECT_EQ(zeile(120), mitRand(QString(87, u'_')));
    EXPECT_EQ(zeile(121), QString(82, u' ') + QStringLiteral("Seite 2"));
    // The output lines are global and are given up here, so that the next export does not find
    // them filled.
    AusgabeZeilen.freigeben();
}

TEST_F(SchiedsrichterKarriereTest, TheSeasonFileOfARefereeKeepsRowsBeyondOnePage) {
    // Few referees for many matches, so that one of them gets the more than 60 rows asserted
    // below.
    oeffne({.saisons = 1, .vereine = 12, .seed = 16, .schiedsrichter = 4});
    SchiedsrichterSaisonEinsaetze einsaetze;
    einsaetze.SetzeSpieltag(SaisonDaten.AktuellerSpieltag);
    einsaetze.ErmittleEinsaetze();
    ASSERT_GT(einsaetze.Anzahl(), 0);
    SchiedsrichterInformation karte;
    ASSERT_TRUE(karte.LadeSchiedsrichter(einsaetze.HoleEintrag(1).Nummer));
    SchiedsrichterSaisonInfo info;
    // Season row and referee are set before the list is taken over. Only after BerechneSpiele are
    // there rows to sort, and the export writes them in the order the sort leaves.
    info.SetzeSaisonZeile(einsaetze.SaisonZeile(1));
    info.SetzeSchiedsrichter(karte.Kopf());
    info.UebernimmEinsaetze(einsaetze.Einsatzliste(), SaisonInfoBesitzer::SaisonEinsaetze);
    info.BerechneSpiele();
    info.Sortiere(SaisonInfoSortierung::Spieltag);
    const int n = info.Anzahl();
    ASSERT_GT(n, 60);
    const int letzte = info.Exportiere(QStringLiteral("Testliga Saison X"));
    // Rows from line 20, the closing rule after the last of them.
    EXPECT_EQ(letzte, 19 + n + 1);
    EXPECT_EQ(AusgabeZeilen[letzte].text(), AusgabeZeilen[3].text());
    EXPECT_EQ(AusgabeZeilen[3].text(), QString(95, u'_'));
    const TSchiedsrichterSpielZeile z = info.HoleSpielZeile(n);
    const QString spieltag = QString::number(z.Spieltag) + u'.';
    // The matchday is aligned to the right: "7." starts at column 2 and "17." at column 1, so the
    // points stand below each other.
    EXPECT_EQ(AusgabeZeilen[19 + n].text().mid(z.Spieltag <= 9 ? 2 : 1, spieltag.size()), spieltag);
    EXPECT_EQ(AusgabeZeilen[19 + n].text().mid(81, 20).trimmed(),
              z.Einsatzart == EinsatzSchiedsrichter ? QStringLiteral("Schiedsrichter")
              : z.Einsatzart == EinsatzAssistent    ? QStringLiteral("Assistent")
                                                    : QStringLiteral("4.Offizieller"));
    AusgabeZeilen.freigeben();
}

TEST_F(SchiedsrichterKarriereTest, SendingsOffAreThePlayerCardsAndClubCautionsOfHisMatches) {
    oeffne({.saisons = 2, .vereine = 6, .seed = 17, .schiedsrichter = 4, .vereinsVerwarnungen = true});
    constexpr int nummer = 1;
    // Per season: red and yellow-red player cards of his matches, and those booked against the clubs.
    std::map<std::string, std::pair<int, int>> erwartet;
    for (const TestLiga::Spiel& s : liga.spiele) {
        const Team t = leseTeam(liga.datenPfad, s.saison, liga.ligaExt, s.spielnummer);
        // Only matches in which he was the referee count; appearances as assistant or fourth
        // official bring no sendings-off.
        if (!t.gefunden || t.schiri != nummer) continue;
        erwartet[s.saison].first += t.rot + t.gelbRot;
        const std::size_t i = static_cast<std::size_t>(
            std::find(liga.saisons.begin(), liga.saisons.end(), s.saison) - liga.saisons.begin());
        if (const TVereinsVerwarnung* v = vereinsKarten(i, s.spielnummer)) {
            erwartet[s.saison].second += v->RotHeim + v->RotGast + v->GelbRotHeim + v->GelbRotGast;
        }
    }
    SchiedsrichterInformation karte;
    ASSERT_TRUE(karte.LadeSchiedsrichter(nummer));
    SchiedsrichterPlatzverweise platzverweise;
    platzverweise.SetzeSchiedsrichter(karte.Kopf());
    platzverweise.StarteScan();
    for (int schritt = 0; !platzverweise.ScanFertig() && schritt < 10; ++schritt) platzverweise.ScanSchritt();
    ASSERT_TRUE(platzverweise.ScanFertig());
    // An entry with player number 0 is a card against a club and adds to the second counter, the
    // others add to the first.
    std::map<std::string, std::pair<int, int>> gefunden;
    for (const TPlatzverweisEintrag& v : platzverweise.Eintraege()) {
        EXPECT_TRUE(v.Kartenart == 1 || v.Kartenart == 2);
        (v.SpielerNummer == 0 ? gefunden[v.Saison.str()].second : gefunden[v.Saison.str()].first) += 1;
        if (v.SpielerNummer != 0) {
            // The name in the entry is compared with the surname read directly from the player
            // file.
            const std::optional<TSpieler> spieler = LeseSpieler(v.SpielerNummer);
            ASSERT_TRUE(spieler.has_value());
            EXPECT_EQ(v.Name.q(), spieler->Nachname.q());
        }
    }
    // The subscript above creates a season's entry even when its matches add nothing, while the
    // found map knows only seasons with a card. Without removing the pairs of 0 and 0 the maps
    // could differ for no reason.
    std::erase_if(erwartet, [](const auto& e) { return e.second == std::make_pair(0, 0); });
    ASSERT_FALSE(erwartet.empty());
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back());
}

// The split season 1991/92 with a promotion round of its own league, whose matches are numbered
// from 1 as the group's are: a row of the round opens the round's match, one of the group the
// group's, also where the referee worked a match of that number in each.
TEST_F(SchiedsrichterKarriereTest, EachRowOfTheSplitSeasonOpensTheMatchOfItsOwnLeague) {
    // Twelve clubs playing each other twice make 22 matchdays, the number on which the conversion
    // of the round's matchdays below rests.
    oeffne({.saisons = 1, .vereine = 12, .seed = 21, .ersteSaison = 1991, .ligaName = "2. Bundesliga Nord",
            .schiedsrichter = 4, .aufstiegsrundeExt = "003"});
    ASSERT_EQ(liga.runden.size(), 1u);
    bool gleicheNummer = false;
    for (std::uint16_t nummer = 1; nummer <= 4; ++nummer) {
        SCOPED_TRACE(nummer);
        SchiedsrichterInformation info;
        ASSERT_TRUE(info.LadeSchiedsrichter(nummer));
        info.StarteScan();
        while (!info.ScanFertig()) info.ScanSchritt();
        SchiedsrichterSaisonInfo s;
        // The season row comes from the scan just finished, so the scan must be complete before it
        // is asked for.
        s.SetzeSaisonZeile(info.SaisonZeileFuer(QStringLiteral("1991/92")));
        s.SetzeSchiedsrichter(info.Kopf());
        s.UebernimmEinsaetze(info.Einsatzliste(), SaisonInfoBesitzer::Information);
        ASSERT_TRUE(s.MehrereLigen());
        s.BerechneSpiele();
        s.Sortiere(SaisonInfoSortierung::Spieltag);
        std::map<std::uint16_t, std::set<bool>> runden;  // match number: rows of the group, of the round
        for (int n = 1; n <= s.Anzahl(); ++n) {
            const TSchiedsrichterSpielZeile z = s.HoleSpielZeile(n);
            const bool runde = z.Runde == 1;
            runden[z.SpielNummer].insert(runde);
            // Asks what a row would open without opening a window: league, match number and
            // matchday.
            const SchiedsrichterSaisonInfo::SpielOeffnung o = s.Oeffnung(n);
            ASSERT_TRUE(o.gefunden);
            EXPECT_EQ(o.LigaExt.toStdString(), runde ? liga.runden[0].ligaExt : liga.ligaExt) << z.SpielNummer;
            EXPECT_EQ(o.SpielNummer, z.SpielNummer);
            // In the list the matchdays of the round continue after the 22 of the group, while its
            // own league counts from 1. Row matchday 23 therefore opens matchday 1 of the round.
            EXPECT_EQ(o.Spieltag, runde ? z.Spieltag - 22 : z.Spieltag);
        }
        // A set with both values means that the number occurred in the group and in the round for
        // the same referee.
        for (const auto& [spiel, arten] : runden) gleicheNummer = gleicheNummer || arten.size() == 2;
    }
    // Makes sure the generated league contains the case the test is about; otherwise the checks
    // above could pass without two equal numbers to tell apart.
    EXPECT_TRUE(gleicheNummer) << "a referee worked a match of one number in the group and in the round";
}

// The league name as stored and the addition expected for it, which begins with two blanks or is
// empty.
struct GruppenFall {
    const char* liga;
    const char* text;
};

class LigaGruppen : public ::testing::TestWithParam<GruppenFall> {};

TEST_P(LigaGruppen, TheSplitSecondLeagueNamesItsGroup) {
    // Both texts go through fromUtf8 because of the umlaut in "Süd".
    EXPECT_EQ(LigaZusatzText(QString::fromUtf8(GetParam().liga)), QString::fromUtf8(GetParam().text));
}

// Capital letters do not matter, and the round is recognised by its abbreviated form too. If a
// name has both rounds, the relegation round is the one named. The last three cases give nothing,
// since a group alone is not enough without "2. Bundesliga" in front of it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, LigaGruppen,
    ::testing::Values(GruppenFall{"2. Bundesliga Nord", "  (2.Liga Nord)"},
                      GruppenFall{"2. Bundesliga Süd", "  (2.Liga Süd)"},
                      GruppenFall{"2. Bundesliga Nord Abstiegsrunde", "  (2.Liga Nord Abstiegsr.)"},
                      GruppenFall{"2. Bundesliga Süd Aufstiegsrunde", "  (2.Liga Süd Aufstiegsr.)"},
                      GruppenFall{"2. bundesliga nord aufstiegsr. abstiegsr.", "  (2.Liga Nord Abstiegsr.)"},
                      GruppenFall{"Bundesliga Nord", ""}, GruppenFall{"2. Liga Nord", ""},
                      GruppenFall{"Regionalliga Süd", ""}));

}  // namespace
