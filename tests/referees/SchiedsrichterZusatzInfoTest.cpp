// A referee's additional information on a directory of several leagues: a family whose linked
// league shares the referee file, club cautions, and two other leagues with referee files of
// their own, one of them holding the referee under a longer surname. The sections are checked
// against counts read from the detail bytes; the text file against lines built here; the
// printout through the recorded document; the window from the information view's button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <set>

#include "core/DatumRoutinen.h"
#include "core/LigaDat.h"
#include "core/Programmpfade.h"
#include "core/Saisondatei.h"
#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TextExport.h"
#include "core/TextRoutinen.h"
#include "core/VereinsLookups.h"
#include "platform/MyStringGrid.h"
#include "platform/Report.h"
#include "platform/ReportDokument.h"
#include "referees/SchiedsrichterGepfiffeneSpieleVereinForm.h"
#include "referees/SchiedsrichterInformation.h"
#include "referees/SchiedsrichterInformationForm.h"
#include "referees/SchiedsrichterInformationReport.h"
#include "referees/SchiedsrichterSaisonInfo.h"
#include "referees/SchiedsrichterSaisonInfoReport.h"
#include "referees/SchiedsrichterZusatzInfo.h"
#include "referees/SchiedsrichterZusatzInfoForm.h"
#include "referees/SchiedsrichterZusatzReport.h"
#include "referees/SchiriFixtur.h"
#include "support/ModalHelfer.h"
#include "support/ReportPruefung.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Returns null after recording a failure when no child of this type and name exists. The test is
// not stopped, so callers that use the result at once depend on the name being right.
template <class T = QWidget>
T* finde(const QWidget& w, const char* name) {
    auto* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

// Runs the event loop until the condition holds, so that work the window does in small steps can
// go on. The limit counts rounds and not time. The condition is asked once more at the end, so a
// run that gives up returns false instead of hanging the test.
template <class F>
bool warteAuf(F fertig, int runden = 5000) {
    for (int i = 0; i < runden && !fertig(); ++i) QApplication::processEvents();
    return fertig();
}

// One caution event of the detail bytes.
struct Karte {
    // `art` keeps the kind as the detail record stores it: 1 for a red card, 2 for a yellow-red
    // one. Yellow cards are only counted and make no entry here.
    int verein = 0;
    int spieler = 0;
    int art = 0;
};

// A match from the bytes of its season's index (12-byte records: status at 0, match number at
// 2, first detail record at 10) and detail file (54-byte records: kind at 0, next at 52).
struct Spielbytes {
    // Tells a match that is not in the index from one that is there without details; in both cases
    // the numbers below stay 0.
    bool gefunden = false;
    int schiri = 0, assistent1 = 0, assistent2 = 0, vierter = 0;
    int gelb = 0, gelbRot = 0, rot = 0, elfmeter = 0;
    std::vector<Karte> karten;  // in record and event order
};

// A missing file gives an empty array and no failure. leseSpiel() then finds no index record, and
// the match counts as not found.
QByteArray saisonDatei(const QString& pfad, const std::string& saison, char art, const std::string& ext) {
    const QString datei = pfad + QString::fromStdString(Saisondateiname(saison, art, ext));
    return QFile::exists(datei) ? leseDateiBytes(datei) : QByteArray();
}

// Reads a match straight from the files, without the program's own reading code, so that the
// expected numbers do not come from the code under test. It finds the match in the index and then
// follows its chain of detail records.
Spielbytes leseSpiel(const QString& pfad, const std::string& saison, const std::string& ext, int spielnummer) {
    Spielbytes t;
    const QByteArray index = saisonDatei(pfad, saison, 'I', ext);
    const QByteArray details = saisonDatei(pfad, saison, 'D', ext);
    int satz = 0;
    // Only complete records of 12 bytes are looked at; a shorter rest at the end of the file is
    // passed over.
    for (qsizetype o = 0; o + 12 <= index.size(); o += 12) {
        // An index record counts only with status 'A'. The search stops at the first one with the
        // match number.
        if (index[o] == 'A' && u16(index, o + 2) == spielnummer) {
            satz = u16(index, o + 10);
            t.gefunden = true;
            break;
        }
    }
    // A next number of 0 ends the chain. The limit of 200 steps keeps a chain that runs in a
    // circle from hanging the test.
    for (int schritte = 0; satz != 0 && schritte < 200; ++schritte) {
        // Detail records count from 0 in the file: record 3 starts at byte 3 * 54 = 162. Record 0
        // cannot be reached, because 0 means the end of the chain.
        const QByteArray r = details.mid(static_cast<qsizetype>(satz) * 54, 54);
        // A number that points behind the end gives a short slice, and the chain is ended there
        // instead of reading past it.
        if (r.size() < 54) break;
        const char art = r[0];
        if (art == 'S') {
            t.schiri = u16(r, 2);
            t.assistent1 = u16(r, 4);
            t.assistent2 = u16(r, 6);
            t.vierter = u16(r, 8);
        } else if (art == 'V' || art == 'T') {
            // Five events of 10 bytes follow the two leading bytes. The last starts at 2 + 10 * 4
            // = 42 and ends at 51, right before the number of the next record at 52.
            for (int k = 0; k < 5; ++k) {
                const qsizetype e = 2 + 10 * k;
                // Taken as an unsigned byte, since a plain char can be signed and would make
                // values from 128 on negative.
                const int kennung = static_cast<std::uint8_t>(r[e + 6]);
                if (art == 'V') {
                    // Each comparison adds 0 or 1. In records of kind 'V' the value 1 is a red
                    // card, 2 a yellow-red and 3 a yellow one.
                    t.rot += kennung == 1;
                    t.gelbRot += kennung == 2;
                    t.gelb += kennung == 3;
                    // The club stands at the start of the event and the player four bytes on.
                    // Entries are added in the order of reading, on which the check of the first
                    // and last card is built.
                    if (kennung == 1 || kennung == 2) t.karten.push_back({u16(r, e), u16(r, e + 4), kennung});
                } else {
                    // In records of kind 'T' the values 3, 4 and 7 add to the penalties; the
                    // others leave the count as it is.
                    t.elfmeter += kennung == 3 || kennung == 4 || kennung == 7;
                }
            }
        } else if (art == 'E') {
            // Six two-byte entries from byte 2 to byte 13, of which each one that is not 0 adds a
            // penalty.
            for (int k = 0; k < 6; ++k) t.elfmeter += u16(r, 2 + 2 * k) != 0;
        }
        satz = u16(r, 52);
    }
    return t;
}

// Builds a family of Liga A and Liga B, where B uses A's referee file, and beside it Liga C and
// Liga D with files of their own. Referee 3 of A is the person under test. SetUp() ends with a
// finished scan of his matches, from which zusatz() builds the object each test works on.
class SchiedsrichterZusatzInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // Three seasons from 2001 for Liga A and two from 2004 for Liga B do not overlap, so a
        // season and a match number are enough to name a match of the family. Liga A also gets
        // club cautions, which are kept outside the detail records.
        a = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 41, .ersteSaison = 2001,
                                           .ligaName = "Liga A", .ligaExt = "001", .schiedsrichter = 5,
                                           .vereinsVerwarnungen = true});
        b = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 42, .ersteSaison = 2004,
                                           .ligaName = "Liga B", .ligaExt = "002", .stammExt = "001"});
        c = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 43, .ersteSaison = 2001,
                                           .ligaName = "Liga C", .ligaExt = "003"});
        d = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 44, .ersteSaison = 2001,
                                           .ligaName = "Liga D", .ligaExt = "004"});
        ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));

        // The referee's record counts appearances and cards, so that the information scans.
        const QByteArray person = leseDateiBytes(schiriDatei(a)).mid((nummer - 1) * 500, 500);
        // The generated name and birth date are read before the record is replaced and are written
        // back with it. They are also what the records in the other leagues' files are built from.
        name = QString::fromLatin1(pstr(person, 7));
        vorname = QString::fromLatin1(pstr(person, 33));
        geburtsdatum = pstr(person, 49).toStdString();
        QByteArray dateiA = leseDateiBytes(schiriDatei(a));
        // Exactly 500 bytes are exchanged for 500, so the other referees keep their places. The
        // totals are invented and need not agree with the matches; the row of the own league must
        // show them because it is taken from the record and not counted.
        dateiA.replace((nummer - 1) * 500, 500,
                       schiriBytes({.satz = nummer, .name = name, .vorname = vorname, .geburtsdatum = geburtsdatum,
                                    .einsaetze = 40, .gelb = 30, .gelbRot = 2, .rot = 3, .elfmeter = 4,
                                    .ersteSaison = "2001", .letzteSaison = "2006", .assistent = 12,
                                    .ersteSaisonAssistent = "2001", .letzteSaisonAssistent = "2006",
                                    .vierter = 6})
                           .bytes());
        schreibeDateiBytes(schiriDatei(a), dateiA);

        // Liga C: a longer surname that begins with his, same first name and birth date, comes
        // first in the file; before it the same person without appearances and a namesake born
        // on another day; after it his exact record, which is not reached.
        const std::string andererTag = geburtsdatum == "01011960" ? "02011960" : "01011960";
        schreibeDateiBytes(
            schiriDatei(c),
            schiriBytes({.satz = 1, .name = name, .vorname = vorname, .geburtsdatum = geburtsdatum}).bytes() +
                schiriBytes({.satz = 2, .name = name, .vorname = vorname, .geburtsdatum = andererTag, .einsaetze = 9})
                    .bytes() +
                schiriBytes({.satz = 3, .name = name + QStringLiteral("mann"), .vorname = vorname,
                             .geburtsdatum = geburtsdatum, .gelb = 5, .gelbRot = 1, .rot = 0, .elfmeter = 2,
                             .ersteSaison = "1998", .letzteSaison = "2000", .assistent = 7,
                             .ersteSaisonAssistent = "1997", .letzteSaisonAssistent = "2000", .vierter = 3})
                    .bytes() +
                schiriBytes({.satz = 4, .name = name, .vorname = vorname, .geburtsdatum = geburtsdatum, .einsaetze = 99})
                    .bytes());
        // Liga D: only his namesake of another birth date.
        schreibeDateiBytes(schiriDatei(d), schiriBytes({.satz = 1, .name = name, .vorname = vorname,
                                                        .geburtsdatum = andererTag, .einsaetze = 4})
                                               .bytes());

        // The match list is filled by the scan, so the order is fixed: load the referee, start the
        // scan, then step until it reports its end. A list read earlier would be incomplete.
        info = std::make_unique<SchiedsrichterInformation>();
        ASSERT_TRUE(info->LadeSchiedsrichter(nummer));
        info->StarteScan();
        while (!info->ScanFertig()) info->ScanSchritt();
        // Several tests look for matches in this list; an empty one would let them pass without
        // having compared anything, so the setup already fails here.
        ASSERT_FALSE(info->Einsatzliste().empty());
    }
    void TearDown() override {
        // The information goes before the season is closed, since it was built on the open one.
        info.reset();
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
        // The lines of the text file are global as well. They are given back so that the next test
        // does not read what an export left here.
        AusgabeZeilen.freigeben();
    }

    // The extension of the league is part of the file name. Called with Liga B it would name
    // "Schiedsrichter.002", while B's referees are in the file of Liga A.
    QString schiriDatei(const TestLiga::Daten& liga) const {
        return liga.datenPfad + QStringLiteral("Schiedsrichter.") + QString::fromStdString(liga.ligaExt);
    }

    // Each call gives a new object from the finished scan in which nothing has been counted yet.
    // The tests then run either single steps such as ZaehleVereine() or everything with
    // Berechne().
    std::unique_ptr<SchiedsrichterZusatzInfo> zusatz() const {
        return std::make_unique<SchiedsrichterZusatzInfo>(info->Kopf(), info->ErsteZeileMitSpielen(),
                                                           info->Saisonzeilen(), info->Einsatzliste());
    }

    // Every match of the family (Liga A and its linked Liga B) up to its season's current
    // matchday, with its bytes.
    struct FamilienSpiel {
        // Points at the fixture's own `a` or `b`, so an entry is good only as long as the fixture
        // lives.
        const TestLiga::Daten* liga;
        std::size_t saison;
        TestLiga::Spiel spiel;
        Spielbytes bytes;
    };
    std::vector<FamilienSpiel> familienSpiele() const {
        std::vector<FamilienSpiel> spiele;
        for (const TestLiga::Daten* liga : {&a, &b}) {
            for (const TestLiga::Spiel& s : liga->spiele) {
                // The position of the season in the league's list, because the season's contents
                // with the current matchday and the cautions are kept under the same index.
                const std::size_t i = static_cast<std::size_t>(
                    std::find(liga->saisons.begin(), liga->saisons.end(), s.saison) - liga->saisons.begin());
                // Matches after the current matchday are left out here so that the expected counts
                // cover the same stretch as the scan.
                if (s.spieltag > liga->saisonInhalte[i].aktuellerSpieltag) continue;
                const Spielbytes t = leseSpiel(liga->datenPfad, s.saison, liga->ligaExt, s.spielnummer);
                // A match the generator knows but the index does not hold with status 'A' has no
                // referee to compare and is dropped.
                if (t.gefunden) spiele.push_back({liga, i, s, t});
            }
        }
        return spiele;
    }

    static constexpr std::uint16_t nummer = 3;
    QTemporaryDir tmp;
    TestLiga::Daten a, b, c, d;
    QString name, vorname;
    std::string geburtsdatum;
    std::unique_ptr<SchiedsrichterInformation> info;
};

TEST_F(SchiedsrichterZusatzInfoTest, OtherLeaguesTakeTheFirstRecordOfThePersonWithAppearances) {
    auto z = zusatz();
    // A copy, because the search has to look into the referee files of the other leagues and must
    // put the extension and path of the shared files back afterwards.
    const TLigaControl vorher = LigaControl;
    z->ErmittleAndereLigen();
    EXPECT_EQ(LigaControl.StammExt.str(), vorher.StammExt.str());
    EXPECT_EQ(LigaControl.StammPfad, vorher.StammPfad);
    ASSERT_EQ(z->Ligazeilen().size(), 2u) << "Liga A from the record, Liga C; Liga D has only a namesake";
    const TSchiedsrichterLigaZeile& eigene = z->Ligazeilen()[0];
    EXPECT_EQ(eigene.LigaName.str(), "Liga A");
    // The 40 and the 6 are the invented totals of the setup. A count of the actual matches would
    // hardly give them, which shows where the row comes from.
    EXPECT_EQ(eigene.Spiele, 40);
    EXPECT_EQ(eigene.VierterSpiele, 6);
    // Record 3 of Liga C, two records of 500 bytes in. It has the longer surname and is still
    // taken: the record before it has another birth date, the first one has no appearances, and
    // the exact record behind it with 99 comes too late.
    const QByteArray satzC = leseDateiBytes(schiriDatei(c)).mid(2 * 500, 500);
    const TSchiedsrichterLigaZeile& andere = z->Ligazeilen()[1];
    EXPECT_EQ(andere.LigaName.str(), "Liga C");
    // This record has no matches as referee, only 7 as assistant and 3 as fourth official. It
    // counts as one with appearances all the same, so any of the three roles is enough.
    EXPECT_EQ(andere.Spiele, u16(satzC, 414));
    EXPECT_EQ(andere.AssistentSpiele, u16(satzC, 440));
    EXPECT_EQ(andere.Gelb, u16(satzC, 416));
    EXPECT_EQ(andere.GelbRot, u16(satzC, 418));
    EXPECT_EQ(andere.Rot, u16(satzC, 420));
    EXPECT_EQ(andere.Elfmeter, u16(satzC, 422));
    // Rows count from 1 here, so row 2 is the second entry of Ligazeilen(). A count of 0 is shown
    // as a blank. The years span both roles: 1998 to 2000 as referee and 1997 to 2000 as assistant
    // give "1997 - 2000".
    EXPECT_EQ(z->LigaZellen(2),
              (QStringList{QStringLiteral("Liga C"), QStringLiteral(" "), QStringLiteral("       7"),
                           QStringLiteral("       3"), QStringLiteral("       5"), QStringLiteral("      1"),
                           QStringLiteral(" "), QStringLiteral("      2"), QStringLiteral("1997 - 2000")}));
    EXPECT_EQ(SchiedsrichterZusatzInfo::Ueberschriften()[8], QStringLiteral("  Zwischen "));
}

TEST_F(SchiedsrichterZusatzInfoTest, TheOwnLeaguesRowKeepsItsNameAsStored) {
    // Leagues stand at 1 and above; entry 0 is a filler. The literal is cut after \xFC because a
    // hex escape takes every hex digit that follows, and the "d" of the next part is one.
    for (std::size_t i = 1; i <= LigenInListe(); ++i)
        if (LigaListe[i].LigaExt == LigaControl.StammExt.sv()) LigaListe[i].LigaName = "Liga S\xFC" "d-Wei\xDF";
    auto z = zusatz();
    z->ErmittleAndereLigen();
    ASSERT_FALSE(z->Ligazeilen().empty());
    // The stored name keeps its single bytes, ü as FC and ß as DF. Only the cell for the display,
    // checked after this, turns them into Unicode.
    EXPECT_EQ(z->Ligazeilen()[0].LigaName.str(), "Liga S\xFC" "d-Wei\xDF");
    EXPECT_EQ(z->LigaZellen(1).value(0), QStringLiteral(u"Liga Süd-Weiß"));
}

// Counts the clubs and pairings a second time from the detail bytes and compares the two results
// as maps. The order of equal counts therefore does not matter here; that is the subject of a
// later test.
TEST_F(SchiedsrichterZusatzInfoTest, ClubsAndPairingsCountHisMatchesAsRefereeFromTheDetailBytes) {
    auto z = zusatz();
    z->ZaehleVereine();
    z->ZaehleBegegnungen();
    std::map<int, int> vereine;
    std::map<std::pair<int, int>, int> paarungen;
    for (const FamilienSpiel& f : familienSpiele()) {
        // Matches as assistant or fourth official do not count for the clubs.
        if (f.bytes.schiri != nummer) continue;
        ++vereine[f.spiel.heim];
        ++vereine[f.spiel.gast];
        // The smaller club number goes first, so that home and away of the same two clubs fall on
        // one key. minmax returns references, which is fine here because the key is copied out of
        // them within the same expression.
        ++paarungen[std::minmax<int>(f.spiel.heim, f.spiel.gast)];
    }
    ASSERT_FALSE(vereine.empty());
    std::map<int, int> gezaehlt;
    // emplace reports false for a key that is already there, so a club listed twice fails here and
    // would not be lost in the map.
    for (const TVereinsZaehler& v : z->Vereinszaehler()) EXPECT_TRUE(gezaehlt.emplace(v.Verein, v.Anzahl).second);
    EXPECT_EQ(gezaehlt, vereine);
    std::map<std::pair<int, int>, int> gepaart;
    for (const TBegegnungsZaehler& p : z->Begegnungszaehler())
        EXPECT_TRUE(gepaart.emplace(std::minmax<int>(p.ErsterVerein, p.ZweiterVerein), p.Anzahl).second);
    EXPECT_EQ(gepaart, paarungen);
    // Neighbours are compared with "not less", so equal counts may follow each other in any order.
    for (std::size_t i = 1; i < z->Vereinszaehler().size(); ++i)
        EXPECT_GE(z->Vereinszaehler()[i - 1].Anzahl, z->Vereinszaehler()[i].Anzahl);
    const TVereinsZaehler& erster = z->Vereinszaehler().front();
    // A count below 10 gets two blanks in front: 7 reads "  7 x " and 12 reads "12 x ".
    EXPECT_EQ(z->VereinsZeilen().front(), (erster.Anzahl < 10 ? QStringLiteral("  ") : QString()) +
                                              QString::number(erster.Anzahl) + QStringLiteral(" x ") +
                                              VereinsName(erster.Verein));
}

TEST_F(SchiedsrichterZusatzInfoTest, DebutAndCardsFollowTheMatchListWithTheCardsOfTheDetailBytes) {
    auto z = zusatz();
    // Berechne() goes through matches of both leagues and several seasons. Season, league and data
    // path must be the same afterwards, or the windows behind it would show another league.
    const TLigaControl vorher = LigaControl;
    z->Berechne();
    EXPECT_EQ(LigaControl.Saison.str(), vorher.Saison.str());
    EXPECT_EQ(LigaControl.LigaExt.str(), vorher.LigaExt.str());
    EXPECT_EQ(LigaControl.DatenPfad, vorher.DatenPfad);

    // Match numbers alone would not do as the key, since they belong to a season. The league can
    // be left out because the seasons of the two leagues do not overlap.
    std::map<std::pair<std::string, int>, FamilienSpiel> nachSpiel;
    for (const FamilienSpiel& f : familienSpiele()) nachSpiel.emplace(std::make_pair(f.spiel.saison, f.spiel.spielnummer), f);
    // Club cautions are stored with the season and not in the detail records. A match without any
    // gives a value whose counts are all 0, so it can be added without a special case.
    const auto vereinsKarten = [&](const FamilienSpiel& f) {
        TVereinsVerwarnung v{};
        for (const TVereinsVerwarnung& x : f.liga->saisonInhalte[f.saison].verwarnungen) {
            if (x.SpielNummer == f.spiel.spielnummer) {
                v = x;
                break;
            }
        }
        return v;
    };

    // The debut rows: the first match as referee and as assistant of the list.
    for (const int rolle : {1, 2}) {
        SCOPED_TRACE(rolle);
        const auto e = std::find_if(info->Einsatzliste().begin(), info->Einsatzliste().end(),
                                    [rolle](const TSchiedsrichterEinsatz& x) { return x.Einsatzart == rolle; });
        ASSERT_NE(e, info->Einsatzliste().end());
        // at() throws when the match is not among those read from the bytes, so a debut outside
        // the family fails here and is not compared with an empty match.
        const FamilienSpiel& f = nachSpiel.at({e->Saison.str(), e->SpielNummer});
        const TDebuet& d = z->Debuet(rolle - 1);
        ASSERT_TRUE(d.Gefunden);
        EXPECT_EQ(d.Saison.toStdString(), f.spiel.saison);
        EXPECT_EQ(d.Spieltag, QString::number(f.spiel.spieltag) + u'.');
        // The list keeps the date as year, month, day: "20010818" becomes "18.08.2001".
        EXPECT_EQ(d.Datum, e->Datum.q().mid(6, 2) + u'.' + e->Datum.q().mid(4, 2) + u'.' + e->Datum.q().left(4));
        // Each club name is cut to 29 characters on its own, so a long home side does not push the
        // away side out.
        EXPECT_EQ(d.Paarung, VereinsName(f.spiel.heim).left(29) + QStringLiteral(" - ") + VereinsName(f.spiel.gast).left(29));
        const TVereinsVerwarnung v = vereinsKarten(f);
        // The cards of a match belong to its referee, so the assistant's debut must show four
        // zeros. For the referee the cards of players and of clubs are added; penalties come from
        // the detail records only.
        const int erwartet[4] = {rolle == 1 ? f.bytes.gelb + v.GelbHeim + v.GelbGast : 0,
                                 rolle == 1 ? f.bytes.gelbRot + v.GelbRotHeim + v.GelbRotGast : 0,
                                 rolle == 1 ? f.bytes.rot + v.RotHeim + v.RotGast : 0,
                                 rolle == 1 ? f.bytes.elfmeter : 0};
        EXPECT_EQ(d.Gelb, erwartet[0]);
        EXPECT_EQ(d.GelbRot, erwartet[1]);
        EXPECT_EQ(d.Rot, erwartet[2]);
        EXPECT_EQ(d.Elfmeter, erwartet[3]);
    }

    // The cards: every red and yellow-red card of his matches as referee in list order, player
    // cards of a match before its club cautions.
    struct Fund {
        // `spieler` is 0 for a card shown to a club; the texts then have no player to name.
        std::string saison;
        int spielnummer, spieler, verein;
    };
    std::vector<Fund> rot, gelbRot;
    // The expected cards are gathered in the order of the match list, because "first" and "last"
    // mean its order.
    for (const TSchiedsrichterEinsatz& e : info->Einsatzliste()) {
        if (e.Einsatzart != EinsatzSchiedsrichter) continue;
        const auto it = nachSpiel.find({e.Saison.str(), e.SpielNummer});
        // Matches that familienSpiele() leaves out have no bytes to compare with and add no card.
        if (it == nachSpiel.end()) continue;
        const FamilienSpiel& f = it->second;
        for (const Karte& k : f.bytes.karten)
            (k.art == 1 ? rot : gelbRot).push_back({f.spiel.saison, f.spiel.spielnummer, k.spieler, k.verein});
        const TVereinsVerwarnung v = vereinsKarten(f);
        // The caution of a club adds one entry per match and kind, whatever its number. When both
        // sides have one, the home club is named: with 1 at home and 2 away the entry goes to the
        // home club.
        if (v.RotHeim + v.RotGast > 0)
            rot.push_back({f.spiel.saison, f.spiel.spielnummer, 0, v.RotHeim > 0 ? v.HeimVerein : v.GastVerein});
        if (v.GelbRotHeim + v.GelbRotGast > 0) {
            gelbRot.push_back(
                {f.spiel.saison, f.spiel.spielnummer, 0, v.GelbRotHeim > 0 ? v.HeimVerein : v.GastVerein});
        }
    }
    // Without a card of each kind front() and back() below would read from an empty list.
    ASSERT_FALSE(rot.empty());
    ASSERT_FALSE(gelbRot.empty());
    struct Fall {
        KartenFundIndex index;
        Fund erwartet;
    };
    // The four places the window shows are the two ends of each list. With a single red card the
    // first and the last are the same entry.
    const Fall faelle[] = {{ErsteRot, rot.front()},
                           {LetzteRot, rot.back()},
                           {ErsteGelbRot, gelbRot.front()},
                           {LetzteGelbRot, gelbRot.back()}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(z->Karte(f.index).Art.toStdString());
        const TKartenFund& k = z->Karte(f.index);
        EXPECT_TRUE(z->KarteGezeigt(f.index));
        EXPECT_EQ(k.SpielNummer, f.erwartet.spielnummer);
        EXPECT_EQ(k.Spieler, f.erwartet.spieler);
        EXPECT_EQ(k.Verein, f.erwartet.verein);
        const TKartenTexte t = z->KartenTexte(f.index);
        // For a player the club follows in brackets after his name; for a caution of the club
        // itself there is no player and the text ends with the plain club name.
        EXPECT_TRUE(t.Name.endsWith(f.erwartet.spieler != 0 ? QStringLiteral(" (") + VereinsName(k.Verein) + u')'
                                                            : VereinsName(k.Verein)));
        const FamilienSpiel& spiel = nachSpiel.at({f.erwartet.saison, f.erwartet.spielnummer});
        EXPECT_EQ(t.Spieltag, QString::number(spiel.spiel.spieltag) + u'.');
        EXPECT_EQ(t.Paarung, VereinsName(spiel.spiel.heim) + QStringLiteral(" - ") + VereinsName(spiel.spiel.gast));
    }
}

// Works on a match list made by hand, in which club numbers 1 to 6 stand for the clubs; only the
// referee's head data come from the setup.
TEST_F(SchiedsrichterZusatzInfoTest, EqualCountsKeepTheFirstOfTheLargestAndPairingsIgnoreTheHomeSide) {
    // A hosts B twice, B hosts A once, C plays D twice: A and B 3 times, C and D twice.
    const auto einsatz = [](std::uint8_t art, std::uint16_t heim, std::uint16_t gast) {
        TSchiedsrichterEinsatz e;
        e.Einsatzart = art;
        e.HeimVerein = heim;
        e.GastVerein = gast;
        return e;
    };
    // Roles 2 and 3 are mixed in with clubs 5 and 6, which must not turn up in the result. The
    // five matches with role 1 leave three between clubs 1 and 2 and two between clubs 3 and 4.
    const std::vector<TSchiedsrichterEinsatz> liste = {einsatz(1, 1, 2), einsatz(2, 5, 6), einsatz(1, 3, 4),
                                                       einsatz(1, 2, 1), einsatz(1, 1, 2), einsatz(3, 5, 6),
                                                       einsatz(1, 4, 3)};
    const std::vector<TSchiedsrichterSaisonZeile> zeilen;
    SchiedsrichterZusatzInfo z(info->Kopf(), {}, zeilen, liste);
    z.ZaehleVereine();
    z.ZaehleBegegnungen();
    std::vector<std::pair<int, int>> vereine;
    for (const TVereinsZaehler& v : z.Vereinszaehler()) vereine.emplace_back(v.Verein, v.Anzahl);
    // Counts 3 (1), 3 (2), 2 (3), 2 (4): the exchange sort keeps 1 and 2, then 3 and 4.
    EXPECT_EQ(vereine, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 2}, {4, 2}}));
    // Two pairings and not four: 2 against 1 is added to 1 against 2, and 4 against 3 to 3 against
    // 4. The sides are shown as they stood in the first of these matches.
    ASSERT_EQ(z.Begegnungszaehler().size(), 2u);
    EXPECT_EQ(z.Begegnungszaehler()[0].ErsterVerein, 1);
    EXPECT_EQ(z.Begegnungszaehler()[0].ZweiterVerein, 2);
    EXPECT_EQ(z.Begegnungszaehler()[0].Anzahl, 3);
    EXPECT_EQ(z.BegegnungsZeilen()[0],
              QStringLiteral("  3 x ") + VereinsName(1) + QStringLiteral(" - ") + VereinsName(2));

    // Counts 1 (A), 1 (B), 2 (C): C comes first, then B, then A.
    const std::vector<TSchiedsrichterEinsatz> drei = {einsatz(1, 1, 0), einsatz(1, 2, 0), einsatz(1, 3, 0),
                                                      einsatz(1, 3, 0)};
    SchiedsrichterZusatzInfo y(info->Kopf(), {}, zeilen, drei);
    y.ZaehleVereine();
    // The order of equal counts follows from the exchanges. Behind club 0 stand 1, 2 and 3 with
    // counts 1, 1 and 2; moving club 3 up swaps it with club 1, which lands behind club 2. A
    // stable sort would give 0, 3, 1, 2 instead.
    std::vector<int> reihe;
    for (const TVereinsZaehler& v : y.Vereinszaehler()) reihe.push_back(v.Verein);
    // Club 0 (the missing away side) counts 4 and goes first, then C (2), B and A (1 each).
    EXPECT_EQ(reihe, (std::vector<int>{0, 3, 2, 1}));
    EXPECT_EQ(y.VereineDerZeilen(), (std::vector<std::uint16_t>{3, 2, 1})) << "club 0 is counted but not listed";
}

// Lines 1 to n of the text file as texts of 120 characters at most.
QStringList textZeilen(int n) {
    QStringList zeilen;
    // The program's lines count from 1 and the returned list from 0, so line k of the file is t[k
    // - 1] in the tests.
    for (int i = 1; i <= n; ++i) zeilen << AusgabeZeilen[i].text();
    return zeilen;
}

// Builds an expected line of 120 blanks with texts set at columns that count from 1: {12, "Liga
// 1"} fills the positions 11 to 16. A text that runs over the end makes the line longer, which is
// why some callers cut it to 120 again.
QString zeile(std::initializer_list<std::pair<int, QString>> teile) {
    QString z(120, u' ');
    for (const auto& [spalte, text] : teile) z.replace(spalte - 1, text.size(), text);
    return z;
}

TEST_F(SchiedsrichterZusatzInfoTest, TheTextFilePlacesItsSectionsBelowTheLeagueRowsAndGrowsForManyLeagues) {
    // The club heading stands two lines below L, the last line of the league block, and the
    // pairing heading 13 lines below the club heading. With 25 leagues the pairing heading is at
    // 49, its rule at 50 and four pairings at 51 to 54, which takes the page beyond the usual 52
    // lines.
    struct Fall {
        int ligen;
        int seite;         // lines written
        int vereinsKopf;   // the club heading's line
        int paarungsKopf;  // the pairing heading's line (no card shown)
    };
    // n = 2: L = 13; n = 25: L = 34 and the pairings need lines up to 54.
    const Fall faelle[] = {{2, 52, 15, 28}, {19, 52, 30, 43}, {25, 54, 36, 49}};
    std::vector<TSchiedsrichterEinsatz> liste;
    // Six clubs in a ring: 1 - 2, 2 - 3 and so on up to 6 - 1, where 6 % 6 + 1 gives 1. So every
    // club has 2 matches and there are six pairings with 1 match each, which the lines below
    // expect as " 2 x " and " 1 x ".
    for (std::uint16_t v = 1; v <= 6; ++v) {
        TSchiedsrichterEinsatz e;
        e.Einsatzart = EinsatzSchiedsrichter;
        e.HeimVerein = v;
        e.GastVerein = static_cast<std::uint16_t>(v % 6 + 1);
        liste.push_back(e);
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ligen);
        const std::vector<TSchiedsrichterSaisonZeile> zeilen;
        SchiedsrichterZusatzInfo z(info->Kopf(), {}, zeilen, liste);
        std::vector<TSchiedsrichterLigaZeile> ligen(static_cast<std::size_t>(f.ligen));
        for (std::size_t i = 0; i < ligen.size(); ++i) {
            ligen[i].LigaName.setQ(QStringLiteral("Liga %1").arg(i + 1));
            // One, two and three digits in the same column, to show that the counts are set to the
            // right: 7 at column 55, 42 from 54 and 123 from 53.
            ligen[i].Spiele = static_cast<std::uint16_t>(i == 0 ? 7 : i == 1 ? 42 : 123);
            ligen[i].ErstesJahr.set("2001");
            ligen[i].LetztesJahr.set("2004");
        }
        // The rows are handed in directly, so that their number can be chosen without a directory
        // of 25 leagues.
        z.SetzeLigazeilen(ligen);
        z.ZaehleVereine();
        z.ZaehleBegegnungen();
        const int n = z.Exportiere(QStringLiteral("Liga A"), QStringLiteral("Hans Meier"));
        ASSERT_EQ(n, f.seite);
        const QStringList t = textZeilen(n);
        EXPECT_EQ(t[0], zeile({{1, QStringLiteral("Liga A")}}));
        EXPECT_EQ(t[1], zeile({{1, QString(117, u'_')}}));
        EXPECT_EQ(t[3], zeile({{40, QStringLiteral("Schiedsrichter Zusatz Information von")}}));
        // The name is centred over 116 columns: "Hans Meier" has 10 characters, (116 - 10) / 2 =
        // 53 blanks go before it, and it begins at column 54.
        EXPECT_EQ(t[4], zeile({{54, QStringLiteral("Hans Meier")}}));
        EXPECT_EQ(t[9], zeile({{12, QStringLiteral("Liga 1")}, {55, QStringLiteral("7")}, {65, QStringLiteral("0")},
                               {74, QStringLiteral("0")}, {81, QStringLiteral("0")}, {87, QStringLiteral("0")},
                               {93, QStringLiteral("0")}, {97, QStringLiteral("2001 - 2004")}}));
        EXPECT_EQ(t[10].mid(53, 2), QStringLiteral("42"));
        // With two leagues there is no third row, and this line holds something else.
        if (f.ligen > 2) {
            EXPECT_EQ(t[11].mid(52, 3), QStringLiteral("123"));
        }
        const int k = f.vereinsKopf;
        EXPECT_EQ(t[k - 1], zeile({{1, QStringLiteral("Anzahl gepfiffene Spiele pro Verein")},
                                   {40, QStringLiteral("Debüt")}}));
        EXPECT_EQ(t[k], zeile({{1, QString(35, u'-')}, {40, QString(78, u'-')}}));
        // Left and right are two columns that share the lines. The clubs run on at column 1
        // without regard to the sections at column 40, so the fourth club shares its line with the
        // assistant's debut.
        EXPECT_EQ(t[k + 1], zeile({{1, QStringLiteral(" 2 x ") + VereinsName(1)},
                                   {40, QStringLiteral("Schiedsrichter :")}}));
        EXPECT_EQ(t[k + 4], zeile({{1, QStringLiteral(" 2 x ") + VereinsName(4)}, {40, QStringLiteral("Assistent :")}}));
        // The six clubs are used up by now, and the line holds only the heading at column 40.
        EXPECT_EQ(t[k + 7], zeile({{40, QStringLiteral("Rote und Gelb-Rote Karten")}}));
        const int p = f.paarungsKopf;
        EXPECT_EQ(t[p - 1], zeile({{40, QStringLiteral("Die häufigsten gepfiffenen Begegnungen")}}));
        EXPECT_EQ(t[p], zeile({{40, QString(78, u'-')}}));
        EXPECT_EQ(t[p + 1], zeile({{40, QStringLiteral(" 1 x ") + VereinsName(1) + QStringLiteral(" - ") + VereinsName(2)}}));
        // Four pairings at least; the lists stop at the last line.
        EXPECT_GE(n - p, 4);
        // Below the pairing heading come a rule and six pairings, so the last line is blank only
        // when more than seven lines are left. For 19 leagues 52 - 43 = 9 leaves blanks at the
        // end; for 25 leagues 54 - 49 = 5 has room for four pairings, and the last line is filled.
        EXPECT_EQ(t[n - 1].trimmed().isEmpty(), n - p > 6);
    }
}

TEST_F(SchiedsrichterZusatzInfoTest, TheTextFileShowsTheDebutsAndBothCardBlocksAboveThePairings) {
    auto z = zusatz();
    z->Berechne();
    // The fixed line numbers below hold for two leagues only; another number of rows could move
    // the sections.
    ASSERT_EQ(z->Ligazeilen().size(), 2u);
    ASSERT_TRUE(z->KarteGezeigt(ErsteRot));
    ASSERT_TRUE(z->KarteGezeigt(ErsteGelbRot));
    const int n = z->Exportiere(QStringLiteral("Liga A"), QStringLiteral("Hans Meier"));
    EXPECT_EQ(n, 52);
    const int l = 13;
    const QStringList t = textZeilen(n);
    const QStringList vereine = z->VereinsZeilen();
    // Gives a club's line as the file writes it, so that the expected texts can be taken from the
    // window's list.
    const auto verein = [&](int k) {
        // The list's two blanks before a count below 10 are one in the file.
        const QString v = vereine[k];
        return v.startsWith(QStringLiteral("  ")) ? v.mid(1) : v;
    };
    const TDebuet& d = z->Debuet(0);
    // t[l + 4] is line L + 5, the second line of clubs, hence verein(1). The pairing at column 67
    // can run over the edge of the page, so both are compared within 120 characters.
    EXPECT_EQ(t[l + 4], zeile({{1, verein(1)}, {42, d.Datum}, {54, d.Saison}, {63, d.Spieltag}, {67, d.Paarung}}).left(120));
    EXPECT_EQ(t[l + 5], zeile({{1, verein(2)},
                               {42, QStringLiteral("Gelbe K.: %1").arg(d.Gelb)},
                               {56, QStringLiteral("Gelb-Rote K.: %1").arg(d.GelbRot)},
                               {75, QStringLiteral("Rote K.: %1").arg(d.Rot)},
                               {88, QStringLiteral("Elfmeter : %1").arg(d.Elfmeter)}}));
    const TDebuet& a = z->Debuet(1);
    // In the assistant's row the matchday is written without its full stop, while the referee's
    // row keeps it.
    EXPECT_EQ(t[l + 7], zeile({{1, verein(4)}, {42, a.Datum}, {54, a.Saison}, {63, a.Spieltag.chopped(1)}, {67, a.Paarung}})
                            .left(120));
    // Checks the two lines of one card: the title with the name, and below them season, matchday
    // and pairing. `zeileNr` counts from 1 and is the line of the title.
    const auto block = [&](int zeileNr, const QString& titel, KartenFundIndex k) {
        const TKartenTexte x = z->KartenTexte(k);
        // The club list runs on at column 1 from line L + 4.
        const QString verein1 = zeileNr - l - 4 < vereine.size() ? verein(zeileNr - l - 4) : QString();
        const QString verein2 = zeileNr - l - 3 < vereine.size() ? verein(zeileNr - l - 3) : QString();
        EXPECT_EQ(t[zeileNr - 1], zeile({{1, verein1}, {40, titel}, {59, x.Name}}).left(120)) << zeileNr;
        // The matchday is set to the right: "7." starts at column 68 and "12." at 67, so the full
        // stops stand below each other.
        EXPECT_EQ(t[zeileNr], zeile({{1, verein2}, {59, x.Saison}, {z->Karte(k).Spieltag < 10 ? 68 : 67, x.Spieltag},
                                     {71, x.Paarung}})
                                  .left(120))
            << zeileNr;
    };
    block(l + 12, QStringLiteral("Erste Rote K.: "), ErsteRot);
    block(l + 14, QStringLiteral("Letzte Rote K.: "), LetzteRot);
    block(l + 17, QStringLiteral("Erste G.-Rote K.: "), ErsteGelbRot);
    block(l + 19, QStringLiteral("Letzte G.-Rote K.: "), LetzteGelbRot);
    const QString kopf = QStringLiteral("Die häufigsten gepfiffenen Begegnungen");
    // With both card blocks the pairing heading is in line L + 22. Without any card it is in line
    // L + 15, so the blocks push it seven lines down.
    EXPECT_EQ(t[l + 21].mid(39, kopf.size()), kopf);
    const QString erste = z->BegegnungsZeilen()[0];
    // The left part of the line may still hold a club, so only the text from column 40 on is
    // compared.
    EXPECT_EQ(t[l + 23].mid(39).trimmed(), (erste.startsWith(QStringLiteral("  ")) ? erste.mid(1) : erste).trimmed());
}

TEST_F(SchiedsrichterZusatzInfoTest, ALongNameStartsAtTheFirstColumn) {
    const std::vector<TSchiedsrichterSaisonZeile> zeilen;
    const std::vector<TSchiedsrichterEinsatz> liste;
    SchiedsrichterZusatzInfo z(info->Kopf(), {}, zeilen, liste);
    // 118 characters are more than the 116 over which a name is centred. The start must then be
    // held at the first column and not become negative.
    const QString lang(118, u'x');
    const int n = z.Exportiere(QStringLiteral("Liga A"), lang);
    EXPECT_EQ(AusgabeZeilen[5].text(), lang.leftJustified(120));
    EXPECT_EQ(n, 52);
    const QString kurz = QStringLiteral("abc");  // (116 - 3) / 2 = 56.5 rounds to 56
    z.Exportiere(QStringLiteral("Liga A"), kurz);
    EXPECT_EQ(AusgabeZeilen[5].text().indexOf(kurz), 56);
}

TEST_F(SchiedsrichterZusatzInfoTest, ThePrintoutHoldsSixLeaguesAndFourPairingsOnOnePage) {
    auto z = zusatz();
    z->Berechne();
    // Eight rows, two more than the printout has room for.
    std::vector<TSchiedsrichterLigaZeile> ligen(8);
    for (std::size_t i = 0; i < ligen.size(); ++i) ligen[i].LigaName.setQ(QStringLiteral("Liga Nr. %1").arg(i + 1));
    // Set after Berechne(), which fills the rows itself and would otherwise replace these.
    z->SetzeLigazeilen(ligen);
    report::Report bericht(QPageLayout::Landscape, report::Einheit::ZehntelMm);
    BaueSchiedsrichterZusatzReport(bericht, *z, QStringLiteral("Liga A"), QStringLiteral("Hans Meier"));
    const report::ReportDokument dok = bericht.erstelle();
    ASSERT_EQ(dok.seitenAnzahl(), 1);
    const QStringList texte = dok.seite(1).texte();
    EXPECT_TRUE(texte.contains(QStringLiteral("Schiedsrichter Zusatz Information von ")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Hans Meier")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liga Nr. 6")));
    // The seventh league is left out of the page and does not start a second one; the page count
    // above and this line belong together.
    EXPECT_FALSE(texte.contains(QStringLiteral("Liga Nr. 7")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Debüt in der ") + z->LigaName()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Erste Rote Karte :")));
    EXPECT_TRUE(texte.contains(z->KartenTexte(LetzteGelbRot).Name));
    const QStringList paarungen = z->BegegnungsZeilen();
    // Makes sure that there is a fifth pairing at all, since the last check is about its absence.
    ASSERT_GT(paarungen.size(), 4);
    const auto druckText = [](const QString& zeile) {
        // The list's "  3 x " is printed "  3  x  ".
        return QString(zeile).replace(QStringLiteral(" x "), QStringLiteral("  x  "));
    };
    EXPECT_TRUE(texte.contains(druckText(paarungen[3])));
    EXPECT_FALSE(texte.contains(druckText(paarungen[4])));
}

// The printouts of the information, its season and its further information: each column's head
// stands over the column's texts, whatever the width of the report font's letters.
TEST_F(SchiedsrichterZusatzInfoTest, EveryHeadOfThePrintoutsStandsOverItsColumn) {
    using reportpruefung::textUnterKopf;
    const report::Einheit e = report::Einheit::ZehntelMm;
    {
        auto z = zusatz();
        std::vector<TSchiedsrichterLigaZeile> ligen(1);
        // The values 11 to 66 are all different, so a number found under the wrong heading cannot
        // pass for the right one.
        ligen[0].LigaName.setQ(QStringLiteral("Liga X"));
        ligen[0].Spiele = 11;
        ligen[0].AssistentSpiele = 22;
        ligen[0].Gelb = 33;
        ligen[0].GelbRot = 44;
        ligen[0].Rot = 55;
        ligen[0].Elfmeter = 66;
        ligen[0].ErstesJahr.setQ(QStringLiteral("1990"));
        ligen[0].LetztesJahr.setQ(QStringLiteral("1999"));
        z->SetzeLigazeilen(ligen);
        report::Report bericht(QPageLayout::Landscape, e);
        BaueSchiedsrichterZusatzReport(bericht, *z, QStringLiteral("Liga A"), QStringLiteral("Hans Meier"));
        const report::ReportDokument dok = bericht.erstelle();
        const std::pair<const char*, const char*> spalten[] = {
            {"S-Einsätze", "11"}, {"A-Einsätze", "22"}, {"Gelbe", "33"},   {"Gelb-Rot", "44"},
            {"Rot", "55"},        {"Elfmeter", "66"},   {"Zwischen", "1990 - 1999"}};
        // The value is looked up through the heading's place on the page and a text of the row,
        // here the league's name, so a heading that has slipped over its neighbour finds the
        // neighbour's number.
        for (const auto& [kopf, wert] : spalten)
            EXPECT_EQ(textUnterKopf(dok.seite(1), e, QString::fromUtf8(kopf), QStringLiteral("Liga X")).toStdString(),
                      wert);
    }
    {
        report::Report bericht(QPageLayout::Landscape, e);
        BaueSchiedsrichterInformationReport(bericht, *info, QStringLiteral("Liga A"));
        const report::ReportDokument dok = bericht.erstelle();
        const TSchiedsrichterSaisonZeile& z = info->Saisonzeilen().front();
        const std::pair<const char*, int> spalten[] = {
            {"Einsätze", z.Spiele}, {"A-Einsätze", z.AssistentSpiele}, {"4. Off.", z.VierterSpiele}, {"Elfm.", z.Elfmeter}};
        int geprueft = 0;
        for (const auto& [kopf, wert] : spalten) {
            // Columns without a count in this season are passed over; the minimum of two checked
            // columns below keeps the block from passing with nothing compared.
            if (wert == 0) continue;
            ++geprueft;
            EXPECT_EQ(textUnterKopf(dok.seite(1), e, QString::fromUtf8(kopf), z.Saison.q()).toStdString(),
                      std::to_string(wert))
                << kopf;
        }
        EXPECT_GE(geprueft, 2);
    }
    {
        SchiedsrichterSaisonInfo s;
        // The season, the referee and his matches are handed over before BerechneSpiele(), which
        // picks the matches of that season; Anzahl() and the rows are read only after it.
        s.SetzeSaisonZeile(info->Saisonzeilen().front());
        s.SetzeSchiedsrichter(info->Kopf());
        s.UebernimmEinsaetze(info->Einsatzliste(), SaisonInfoBesitzer::Information);
        s.BerechneSpiele();
        ASSERT_GT(s.Anzahl(), 0);
        report::Report bericht(QPageLayout::Portrait, e);
        BaueSchiedsrichterSaisonInfoReport(bericht, s, s.Titel(), s.Anzahl());
        const report::ReportDokument dok = bericht.erstelle();
        // The rows count from 1, so this is the first match of the printout.
        const TSchiedsrichterSpielZeile r = s.HoleSpielZeile(1);
        const QString paarung = s.Paarung(r);
        // The wanted form comes first and the form of the given text second: "20010818" becomes
        // "18.08.2001".
        const QString datum = DatumUmwandeln(QStringLiteral("TT.MM.JJJJ"), QStringLiteral("JJJJMMTT"), r.Datum.q());
        // Date and pairing are used in turn to find the row, so each of the two columns is checked
        // with the help of the other.
        EXPECT_EQ(textUnterKopf(dok.seite(1), e, QStringLiteral("Datum"), paarung).toStdString(), datum.toStdString());
        EXPECT_EQ(textUnterKopf(dok.seite(1), e, QStringLiteral("Spielpaarung"), datum).toStdString(),
                  paarung.toStdString());
        EXPECT_EQ(textUnterKopf(dok.seite(1), e, QStringLiteral("Einsatz als..."), paarung).toStdString(),
                  SchiedsrichterSaisonInfo::EinsatzText(r.Einsatzart).toStdString());
    }
}

TEST_F(SchiedsrichterZusatzInfoTest, TheInformationViewOpensItAndSpieleDetailShowsTheClubsMatchesAtOnce) {
    TSchiedsrichterInformation w;
    // The number is set before the window is shown, so that the scan which follows is about this
    // referee.
    w.SetzeSchiedsrichterNummer(nummer);
    w.show();
    // The scan runs in the event loop of the window. The information button is looked at only when
    // the scan is over and the grid has rows.
    ASSERT_TRUE(warteAuf([&] { return !w.ScanLaeuft() && w.Info().GridZeilen() > 0; }));
    auto* knopf = finde<QPushButton>(w, "ZusatzInfoButton");
    ASSERT_TRUE(knopf->isEnabled());
    bool gesehen = false;
    bool spieleGesehen = false;
    QString verein;
    // The helper for the innermost window comes first, since that window opens while the callback
    // of the one in the middle is still running.
    ModalHelfer<TSchiedsrichterGepfiffeneSpieleVerein> spiele([&](TSchiedsrichterGepfiffeneSpieleVerein* g) {
        spieleGesehen = true;
        // The matches are found by a scan in the event loop, which cannot go on while this
        // callback holds it. A timer with interval 0 asks after each round whether the scan is
        // over and lets the callback return. The window is its parent, so the timer goes with it.
        auto* uhr = new QTimer(g);
        uhr->setInterval(0);
        // `g` and `uhr` are copied, because they are local to the callback that has long returned
        // when the timer fires. The rest is held by reference and belongs to the test, which is
        // still waiting for the windows.
        QObject::connect(uhr, &QTimer::timeout, g, [&, g, uhr] {
            if (g->ScanLaeuft()) return;
            // Stopped before the checks, so that they run once.
            uhr->stop();
            auto* liste = finde<QListWidget>(*g, "ListBoxMannschaft");
            // The club chosen in the window before must be preselected. The entries carry an
            // addition in brackets, so only the name in front of it is compared.
            EXPECT_TRUE(liste->currentItem() && NameVorKlammer(liste->currentItem()->text()) == verein);
            auto* schiris = finde<QListWidget>(*g, "ListBoxSchiri");
            EXPECT_TRUE(schiris->currentItem() && schiris->currentItem()->text().startsWith(name));
            EXPECT_GT(g->Spiele().Anzahl(), 0) << "shown at once";
            g->reject();
        });
        uhr->start();
    });
    ModalHelfer<TSchiedsrichterZusatzInfo> helfer([&](TSchiedsrichterZusatzInfo* z) {
        gesehen = true;
        EXPECT_EQ(z->windowTitle(), QStringLiteral("Schiedsrichter Zusatzinformation"));
        EXPECT_EQ(finde<QLabel>(*z, "Label1")->text(), QStringLiteral("Liga A"));
        EXPECT_EQ(finde<QGroupBox>(*z, "GroupBox3")->title(), QStringLiteral("Debüt in der Liga A"));
        // The heading row, Liga A and Liga C. Liga D has only a namesake and gets no row.
        EXPECT_EQ(finde<TMyStringGrid>(*z, "MyStringGrid1")->RowCount(), 3);
        EXPECT_EQ(finde<TMyStringGrid>(*z, "MyStringGrid1")->Cells(0, 2), QStringLiteral("Liga C"));
        auto* liste = finde<QListWidget>(*z, "ListBox1");
        // Lines and club numbers must match one to one, because a click on a line is turned into a
        // club through its position.
        EXPECT_EQ(liste->count(), static_cast<int>(z->Info().VereineDerZeilen().size()));
        EXPECT_EQ(finde<QListWidget>(*z, "ListBox2")->count(), z->Info().BegegnungsZeilen().size());
        // A single blank stands for an empty field, so the text shows that the debut as referee
        // has been filled in.
        EXPECT_NE(finde<QLabel>(*z, "DebuetSaison1")->text(), QStringLiteral(" "));
        EXPECT_EQ(finde<QLabel>(*z, "DebuetGK2")->text(), QStringLiteral("0"));
        EXPECT_EQ(finde<QLabel>(*z, "ERoteKartePaarung")->text(), z->Info().KartenTexte(ErsteRot).Paarung);
        // The second club of the list.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
        // The second line is used on purpose: a window that ignored the click and kept its first
        // line would give another club.
        EXPECT_EQ(z->GewaehlterVerein(), z->Info().VereineDerZeilen()[1]);
        // Filled before the button is pressed, because the callback of the matches window reads it
        // while that click is still being handled.
        verein = VereinsName(z->GewaehlterVerein());
        QTest::mouseClick(finde<QPushButton>(*z, "SpieleDetailButton"), Qt::LeftButton);
        z->reject();
    });
    QTest::mouseClick(knopf, Qt::LeftButton);
    // The callbacks only run when their windows open. Without these two flags a button that does
    // nothing would let the test pass unchecked.
    EXPECT_TRUE(gesehen);
    EXPECT_TRUE(spieleGesehen);
    w.reject();
    EXPECT_EQ(LigaControl.Saison.str(), a.saisons.back());
}

// The clubs and pairings of a referee across a name change and relegation between two leagues:
// Liga A renames its first club from its second season on; Liga B plays relegation against
// Liga A, with match details, between the two leagues' clubs of one number.
class SchiedsrichterZusatzVereineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // No season is opened here, as the two leagues are used by different tests and each opens
        // the one it needs.
        a = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 61, .ersteSaison = 2004,
                                           .ligaName = "Liga A", .ligaExt = "001", .schiedsrichter = 4,
                                           .namensaenderung = 2});
        b = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 62, .ersteSaison = 2004,
                                           .ligaName = "Liga B", .ligaExt = "002", .schiedsrichter = 4,
                                           .relegationGegen = "001", .relegationMitDetails = true});
    }
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    // The lines of the club list from counts of clubs named by `name`, sorted.
    template <class Schluessel, class Name>
    static std::string zeilen(const std::map<Schluessel, int>& anzahlen, Name name) {
        // Writes the expected lines in the form of VereinsZeilen(), with two blanks before a count
        // below 10. The naming is left to the caller, because a club of another league cannot be
        // named through the open one.
        QStringList z;
        for (const auto& [verein, n] : anzahlen)
            z << (n < 10 ? QStringLiteral("  ") : QString()) + QString::number(n) + QStringLiteral(" x ") + name(verein);
        return sortiert(z);
    }

    // The lines sorted, one text to compare.
    static std::string sortiert(QStringList z) {
        // Both sides are sorted before they are compared, which takes the order of equal counts
        // out of the test. As one text, a difference shows both lists in full.
        z.sort();
        return z.join(u'\n').toStdString();
    }

    // The lists of referee `nummer` of the open league, from his information's match list.
    static std::unique_ptr<SchiedsrichterZusatzInfo> zusatz(SchiedsrichterInformation& info, std::uint16_t nummer) {
        // The caller owns `info` and keeps it beside the result, since the match list belongs to
        // it. A load that fails is only recorded, because a function with a result cannot stop the
        // test.
        EXPECT_TRUE(info.LadeSchiedsrichter(nummer));
        info.StarteScan();
        while (!info.ScanFertig()) info.ScanSchritt();
        auto z = std::make_unique<SchiedsrichterZusatzInfo>(info.Kopf(), info.ErsteZeileMitSpielen(),
                                                             info.Saisonzeilen(), info.Einsatzliste());
        // Only clubs and pairings are counted here; the test of the debut calls its own step.
        z->ZaehleVereine();
        z->ZaehleBegegnungen();
        return z;
    }

    QTemporaryDir tmp;
    TestLiga::Daten a, b;
};

TEST_F(SchiedsrichterZusatzVereineTest, AClubUnderItsFormerNameCountsForTheClubItBecame) {
    const TestLiga::Namensaenderung& n = a.namensaenderung;
    // Without a renamed club the comparison below would hold trivially.
    ASSERT_NE(n.alt, 0);
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons.back()));
    // Turns the club's former number into the one it has today and leaves the others alone. The
    // expected counts are made through it, so matches under both names fall together.
    const auto heute = [&n](std::uint16_t v) { return v == n.alt ? n.neu : v; };
    for (std::uint16_t nummer = 1; nummer <= 4; ++nummer) {
        SCOPED_TRACE(nummer);
        std::map<std::uint16_t, int> vereine;
        std::map<std::pair<std::uint16_t, std::uint16_t>, int> paarungen;
        // Shows that the referee really had the club under its old name. Otherwise the counts
        // would agree even if the program did not merge the two.
        bool alterName = false;
        for (const TestLiga::Spiel& s : a.spiele) {
            const Spielbytes t = leseSpiel(a.datenPfad, s.saison, a.ligaExt, s.spielnummer);
            if (!t.gefunden || t.schiri != nummer) continue;
            alterName = alterName || s.heim == n.alt || s.gast == n.alt;
            ++vereine[heute(s.heim)];
            ++vereine[heute(s.gast)];
            // The numbers are translated before the pair is ordered; pairs under the old and the
            // new name then share a key even if the two numbers sort differently against the
            // opponent.
            ++paarungen[std::minmax(heute(s.heim), heute(s.gast))];
        }
        ASSERT_TRUE(alterName) << "he refereed the club under its former name";
        SchiedsrichterInformation info;
        const auto z = zusatz(info, nummer);
        EXPECT_EQ(sortiert(z->VereinsZeilen()), zeilen(vereine, [](std::uint16_t v) { return VereinsName(v); }));
        EXPECT_EQ(z->BegegnungsZeilen().size(), static_cast<qsizetype>(paarungen.size()));
        for (const QString& zeile : z->BegegnungsZeilen())
            EXPECT_FALSE(zeile.contains(VereinsName(n.alt))) << zeile.toStdString();
    }
}

TEST_F(SchiedsrichterZusatzVereineTest, ARelegationOpponentOfAnotherLeagueUnderTheSameNumberIsAnotherClub) {
    // The clubs of each referee's league matches and of his relegation matches, the relegation
    // opponent under Liga A's number.
    using Verein = std::pair<std::string, std::uint16_t>;
    // The key holds the league's extension beside the number, because in a relegation match both
    // clubs carry the same one. Keyed by number alone, the two would be counted as one club.
    std::map<int, std::map<Verein, int>> vereine;
    std::set<int> mitRelegation;
    for (const TestLiga::Spiel& s : b.spiele) {
        const Spielbytes t = leseSpiel(b.datenPfad, s.saison, b.ligaExt, s.spielnummer);
        if (!t.gefunden) continue;
        // Counted for every referee number found. Only those with a relegation match are compared
        // in the end.
        ++vereine[t.schiri][{b.ligaExt, s.heim}];
        ++vereine[t.schiri][{b.ligaExt, s.gast}];
    }
    for (std::size_t i = 0; i < b.saisons.size(); ++i) {
        // The relegation file: 54-byte records, the main records of kind "P" (number at 2, clubs at
        // 22 and 24, their leagues at 26 and 30, first detail record at 52), the details chained
        // by their next record at 52, the referee team of kind "S" (referee at 2).
        const QString datei = b.datenPfad + QString::fromStdString(Saisondateiname(b.saisons[i], 'R', b.ligaExt));
        // A season without a relegation file gives an empty array, and the loop below does not
        // run.
        const QByteArray r = QFile::exists(datei) ? leseDateiBytes(datei) : QByteArray();
        // Starts at the second record; number 0 means "no record" in the chains.
        for (qsizetype o = 54; o + 54 <= r.size(); o += 54) {
            if (r[o] != 'P') continue;
            int schiri = 0;
            // Follows the chain of details up to 0, to a number behind the end of the file or to
            // the limit of 100, which stops a chain that runs in a circle. Record 7, for example,
            // starts at byte 378 and names the next one at 430.
            for (int k = u16(r, o + 52), schritte = 0; k != 0 && k * 54 + 54 <= r.size() && ++schritte < 100;
                 k = u16(r, k * 54 + 52)) {
                if (r[k * 54] == 'S') schiri = u16(r, k * 54 + 2);
            }
            // A relegation match without a referee belongs to none of the lists.
            if (schiri == 0) continue;
            // This is the case the test is about; with two different numbers it would prove
            // nothing.
            ASSERT_EQ(u16(r, o + 22), u16(r, o + 24)) << "both clubs carry one number";
            mitRelegation.insert(schiri);
            ++vereine[schiri][{pstr(r, o + 26).toStdString(), static_cast<std::uint16_t>(u16(r, o + 22))}];
            ++vereine[schiri][{pstr(r, o + 30).toStdString(), static_cast<std::uint16_t>(u16(r, o + 24))}];
        }
    }
    ASSERT_FALSE(mitRelegation.empty()) << "relegation matches with a referee";
    ASSERT_TRUE(OeffneSaison(b.ligaName, b.saisons.back()));
    const auto name = [&](const Verein& v) {
        // The open league names its own clubs. A club of Liga A is named from the generator's
        // data, where numbers and names stand at the same index; a number that is not there makes
        // at() throw.
        if (v.first == b.ligaExt) return VereinsName(v.second);
        const auto i = std::find(a.vereine.begin(), a.vereine.end(), v.second) - a.vereine.begin();
        return a.vereinsNamen.at(static_cast<std::size_t>(i));
    };
    for (const int nummer : mitRelegation) {
        SCOPED_TRACE(nummer);
        SchiedsrichterInformation info;
        const auto z = zusatz(info, static_cast<std::uint16_t>(nummer));
        EXPECT_EQ(sortiert(z->VereinsZeilen()), zeilen(vereine[nummer], name));
    }
}

// A relegation match keeps the date of its main record ("TTMMJJJJ"); in the match list it stands
// at the day it names, so that a relegation match of the first season whose date text reads
// earlier than the league's dates no longer takes the debut's place and leaves it blank.
TEST_F(SchiedsrichterZusatzVereineTest, TheDebutIsTheFirstMatchByDayAlsoBesideRelegationMatches) {
    ASSERT_TRUE(OeffneSaison(b.ligaName, b.saisons.back()));
    // Gives a text that sorts by day. "15062005" of a relegation match becomes "20050615" and then
    // compares with league dates such as "20040821". The season stands in front, so an earlier
    // season comes first whatever the dates say.
    const auto tag = [](const TSchiedsrichterEinsatz& e) {
        const std::string d = e.Datum.str();
        return e.Saison.str() + (e.SpielNummer >= ErsteRelegationsNummer ? d.substr(4, 4) + d.substr(2, 2) + d.substr(0, 2) : d);
    };
    int vorn = 0;  // referees whose relegation match the date texts would put first
    for (std::uint16_t nummer = 1; nummer <= 4; ++nummer) {
        SCOPED_TRACE(nummer);
        SchiedsrichterInformation info;
        const auto z = zusatz(info, nummer);
        z->ErmittleDebuet();
        const TSchiedsrichterEinsatz* erster = nullptr;  // his first match as referee, by day
        const TSchiedsrichterEinsatz* ersterTextlich = nullptr;  // his first match of any role by the texts
        for (const TSchiedsrichterEinsatz& e : info.Einsatzliste()) {
            // Only a really earlier match replaces the one found, so of two on the same day the
            // first in the list stays.
            if (e.Einsatzart == EinsatzSchiedsrichter && (!erster || tag(e) < tag(*erster))) erster = &e;
            // The same search with the dates as they are stored and with the assistant's matches
            // included; only fourth officials are left out. It finds the match that a plain
            // comparison of the texts would put first.
            if (e.Einsatzart != EinsatzVierter &&
                (!ersterTextlich || e.Saison.str() + e.Datum.str() < ersterTextlich->Saison.str() + ersterTextlich->Datum.str()))
                ersterTextlich = &e;
        }
        ASSERT_NE(erster, nullptr);
        // Cannot be null here: the match found as his first one as referee also passes the filter
        // of the second search.
        if (ersterTextlich->SpielNummer >= ErsteRelegationsNummer) ++vorn;
        if (erster->SpielNummer >= ErsteRelegationsNummer) continue;  // a debut in a relegation match stays blank
        const TDebuet& d = z->Debuet(0);
        EXPECT_TRUE(d.Gefunden);
        const std::string datum = erster->Datum.str();
        // After the relegation debuts have been passed over, the date is that of a league match,
        // with the year in front: "20040821" is shown as "21.08.2004".
        EXPECT_EQ(d.Datum.toStdString(), datum.substr(6, 2) + "." + datum.substr(4, 2) + "." + datum.substr(0, 4));
    }
    // At least one referee must have such a match, or the test would have run without meeting the
    // case it is for.
    EXPECT_GT(vorn, 0) << "a relegation match whose date text reads before the league's";
}

}  // namespace
