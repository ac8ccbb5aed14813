/*
 * Tests the withdrawal of a club from the open season, using generated leagues in temporary
 * directories. Fixture tests open the last season, which supplies the global season record,
 * matchdays and rulings, then call ZieheVereinZurueck and compare the globals and the files with
 * the state before. Writers passed in by a test make a chosen save fail or store other bytes,
 * which separates what is rolled back from what is only reported. One test goes through the
 * window, and the last compares two equal leagues, one of which never counted the club's matches.
 * Because the globals are shared, a season has to be open before they are read.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "app/Befehlsfenster.h"
#include "clubs/Rueckzug.h"
#include "clubs/SaisonMannschaftZurueckziehenForm.h"
#include "core/IoFehler.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/SpielDetailsPflege.h"
#include "core/TStatistikSaetze.h"
#include "core/TSpielDetails.h"
#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "shell/BefehlsRegister.h"
#include "support/MeldungsRecorder.h"
#include "support/ModalHelfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

// Declared by hand here so that the window test can fill its own command register. It must stay
// outside the unnamed namespace, or the linker would look for a different function.
void RegistriereBefehlsfenster(BefehlsRegister& befehle);

namespace {

// Maps each path below the directory, subdirectories included, to the file's bytes. Comparing two
// such maps as a whole therefore notices changed content as well as a file that was added or has
// disappeared.
std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        dateien[p] = leseDateiBytes(p);
    }
    return dateien;
}

// Cuts raw bytes into records of type T. The division rounds down, so an incomplete record at the
// end is dropped: with 250-byte records, 600 bytes give 2. T has to be trivially copyable because
// the records are filled by memcpy, and the empty check avoids handing memcpy a null pointer.
template <typename T>
std::vector<T> saetze(const QByteArray& b) {
    std::vector<T> v(static_cast<std::size_t>(b.size()) / sizeof(T));
    if (!v.empty()) std::memcpy(v.data(), b.constData(), v.size() * sizeof(T));
    return v;
}

// Gives each test its own league on disk with the last season open, so a test may damage files
// without affecting the next one. The globals belong to the whole process and are refilled by the
// OeffneSaison call in SetUp.
class Rueckzug : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed seed yields the same league for each test. Two seasons are needed so that
        // there are files of another season that a withdrawal must leave alone, and six clubs give
        // the slots 1 to 6 that the tests count with.
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 2, .vereine = 6, .seed = 4, .urteile = true});
        saison = liga.saisons.back();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
    }
    // The letter selects one file of the season. As read below, C holds the season record, E the
    // matchdays, G the rulings, N the squads and D the match details. The path follows liga, so it
    // changes when a test assigns another league.
    QString datei(char art) const {
        return liga.datenPfad + QString::fromStdString(Saisondateiname(saison, art, liga.ligaExt));
    }
    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::string saison;
};

TEST_F(Rueckzug, SlotsMoveForFirstMiddleAndLastAndASecondWithdrawalKeepsTheStartingCount) {
    // A full copy, since the withdrawal changes the global record and each round has to start from
    // the same six clubs.
    const TSaisonDaten anfang = SaisonDaten;
    for (int platz : {1, 3, 6}) {
        SCOPED_TRACE(platz);
        SaisonDaten = anfang;
        const std::uint16_t verein = anfang.VereinsNummern[platz];
        const RueckzugErgebnis r = ZieheVereinZurueck(verein, platz == 3, false);
        ASSERT_TRUE(r.gespeichert) << r.fehler.toStdString();
        EXPECT_EQ(SaisonDaten.AnzahlVereine, 5);
        EXPECT_EQ(SaisonDaten.ZweiteVereinsanzahl, 6);
        // j runs over the new slots and k over the old ones, with the withdrawn slot left out. For
        // platz 3 the old slots 1, 2, 4, 5, 6 must turn up as 1 to 5, in unchanged order and each
        // with its status.
        int j = 1;
        for (int k = 1; k <= 6; ++k) {
            if (k == platz) continue;
            EXPECT_EQ(SaisonDaten.VereinsNummern[j], anfang.VereinsNummern[k]);
            EXPECT_EQ(SaisonDaten.VereinsStatus[j], anfang.VereinsStatus[k]);
            ++j;
        }
        // The withdrawn club is kept, not erased: it moves behind the active ones, to slot 6. The
        // second argument decides its status there, 'I' for insolvency and 'R' otherwise.
        EXPECT_EQ(SaisonDaten.VereinsNummern[6], verein);
        EXPECT_EQ(SaisonDaten.VereinsStatus[6], platz == 3 ? 'I' : 'R');
        EXPECT_EQ(saetze<TSaisonDaten>(leseDateiBytes(datei('C')))[0].AnzahlVereine, 5);
        // Puts the season record back on disk, as the start of the loop does in memory. The other
        // files are not reset, which is enough because this test looks at the season record alone.
        schreibeDateiBytes(datei('C'), QByteArray(reinterpret_cast<const char*>(&anfang), sizeof(anfang)));
    }
    // A second withdrawal after the one of the last slot.
    SaisonDaten = anfang;
    ASSERT_TRUE(ZieheVereinZurueck(anfang.VereinsNummern[6], false, false).gespeichert);
    ASSERT_TRUE(ZieheVereinZurueck(anfang.VereinsNummern[2], false, false).gespeichert);
    // The first call leaves five active clubs and the withdrawn one in slot 6. The second takes
    // slot 2 out of those five and puts it at slot 5, directly behind the four that remain, so
    // slot 6 is not touched. The starting count stays 6 and does not drop to the 5 that were
    // active before the second call.
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 4);
    EXPECT_EQ(SaisonDaten.ZweiteVereinsanzahl, 6);
    EXPECT_EQ(SaisonDaten.VereinsNummern[5], anfang.VereinsNummern[2]);
    EXPECT_EQ(SaisonDaten.VereinsNummern[6], anfang.VereinsNummern[6]);
    EXPECT_FALSE(ZieheVereinZurueck(anfang.VereinsNummern[6], false, false).gespeichert) << "no longer active";
}

TEST_F(Rueckzug, WithoutStatisticsOnlyResultsSlotsLetterAndRulingsChange) {
    const std::uint16_t c = SaisonDaten.VereinsNummern[2];
    // A second match of the club on matchday 1: every one is annulled.
    std::uint16_t zweites = 0;
    // Turns the first match without the club into a home match of the club by changing its home
    // side. The club then plays twice on one matchday, so a search that stopped at the first hit
    // would leave this match standing.
    for (TSpielpaarung& p : Spieltage[1].Paarungen) {
        if (zweites == 0 && p.Spielnummer != 0 && p.HeimVerein != c && p.GastVerein != c) {
            p.HeimVerein = c;
            zweites = p.Spielnummer;
        }
    }
    ASSERT_NE(zweites, 0);
    QByteArray e = leseDateiBytes(datei('E'));
    // The file starts with matchday 1, whereas Spieltage is indexed by the matchday number.
    // Copying Spieltage[1] to offset 0 thus replaces exactly that record and keeps file and memory
    // equal.
    std::memcpy(e.data(), &Spieltage[1], sizeof(TSpieltag));
    schreibeDateiBytes(datei('E'), e);
    // Taken after the extra match was written, so that this preparation does not count as a change
    // made by the withdrawal.
    const auto vorher = alleDateien(tmp.path());
    const RueckzugErgebnis r = ZieheVereinZurueck(c, false, false);
    ASSERT_TRUE(r.gespeichert);
    const auto nach = alleDateien(tmp.path());
    for (const auto& [pfad, alt] : vorher) {
        if (pfad == datei('C') || pfad == datei('E') || pfad == datei('G')) continue;
        // at() throws if a file has vanished, which fails the test just as different bytes do.
        EXPECT_EQ(nach.at(pfad), alt) << pfad.toStdString();
    }
    int gespielt = 0;
    for (const TestLiga::Spiel& s : liga.spiele) {
        // The generated list still names the original home club of the altered match, so that
        // match has to be added by its number. Each true condition counts as 1.
        gespielt += s.saison == saison && s.gespielt && (s.heim == c || s.gast == c || s.spielnummer == zweites);
    }
    EXPECT_EQ(r.gespielt.size(), static_cast<std::size_t>(gespielt));
    const auto tage = saetze<TSpieltag>(nach.at(datei('E')));
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != saison) continue;
        // The generated matchday starts at 1 and the vector at 0, hence the subtraction. Empty
        // pairings are passed over by the check that follows.
        for (const TSpielpaarung& p : tage[static_cast<std::size_t>(s.spieltag - 1)].Paarungen) {
            if (p.Spielnummer != s.spielnummer || p.HeimVerein == 0) continue;
            const bool vonC = s.heim == c || s.gast == c || s.spielnummer == zweites;
            // An annulled match has status 2 and the score 0:0. The matches of the other clubs
            // must still carry the generated status and goals.
            EXPECT_EQ(p.Spielstatus, vonC ? 2 : s.spielstatus);
            EXPECT_EQ(p.HeimTore, vonC ? 0 : s.heimTore);
            EXPECT_EQ(p.GastTore, vonC ? 0 : s.gastTore);
        }
    }
    int urteileVonC = 0;
    // A ruling counts once even if the club is named on both sides, because the two comparisons
    // are joined into one condition. The sum is therefore the number of records that must be
    // missing from the file.
    for (const TUrteil& u : liga.saisonInhalte.back().urteile) urteileVonC += u.Verein1 == c || u.Verein2 == c;
    const auto urteile = saetze<TUrteil>(nach.at(datei('G')));
    EXPECT_EQ(urteile.size(), liga.saisonInhalte.back().urteile.size() - static_cast<std::size_t>(urteileVonC));
    for (const TUrteil& u : urteile) {
        EXPECT_NE(u.Verein1, c);
        EXPECT_NE(u.Verein2, c);
    }
}

// The rulings file as records, in file order.
std::vector<QByteArray> urteilsSaetze(const QByteArray& datei) {
    std::vector<QByteArray> saetze;
    // Steps through whole records of 250 bytes; a shorter rest is ignored. With 600 bytes the
    // offsets 0 and 250 are taken, and 500 is not, as 750 would lie beyond the end.
    for (qsizetype off = 0; off + 250 <= datei.size(); off += 250) saetze.push_back(datei.mid(off, 250));
    return saetze;
}

// The open season's ruling store, as the tables and the rulings list read it.
std::vector<QByteArray> urteileImSpeicher() {
    std::vector<QByteArray> saetze;
    for (int i = 1; i <= Sportgericht.Anzahl(); ++i) {
        // Entries are numbered from 1. The local copy gives the record an address for the bytes
        // taken in the next step, so memory and file can be compared byte by byte.
        const TUrteil u = Sportgericht.Eintrag(static_cast<std::uint16_t>(i));
        saetze.emplace_back(reinterpret_cast<const char*>(&u), 250);
    }
    return saetze;
}

// Runs the withdrawal with and without the statistics, since both ways must leave the ruling store
// equal to the file. Each round needs an untouched league and therefore generates its own.
TEST_F(Rueckzug, TheOpenSeasonsRulingsInMemoryAreThoseLeftInTheFile) {
    for (const bool statistik : {false, true}) {
        SCOPED_TRACE(statistik);
        SchliesseSaison();
        QTemporaryDir eigene;
        // Replacing liga makes datei() point into the new directory. The options equal those of
        // SetUp, so the season name stored in the fixture remains valid.
        liga = TestLiga::erzeuge(eigene.path(), {.saisons = 2, .vereine = 6, .seed = 4, .urteile = true});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
        // A club with rulings of the season (offsets 2 and 4: its two clubs).
        std::uint16_t c = 0;
        for (const QByteArray& u : urteilsSaetze(leseDateiBytes(datei('G')))) {
            // Joins the low and the high byte: 44 and 1 give 44 + 256 = 300. The casts to an
            // unsigned byte come first because a plain char above 127 may be negative and would
            // spoil the result.
            const auto verein1 = static_cast<std::uint16_t>(static_cast<std::uint8_t>(u[2]) | (static_cast<std::uint8_t>(u[3]) << 8));
            if (c == 0 && verein1 != 0) c = verein1;
        }
        ASSERT_NE(c, 0);
        // Store and file have to agree before the withdrawal, otherwise their equality afterwards
        // would prove nothing about it.
        ASSERT_EQ(urteileImSpeicher(), urteilsSaetze(leseDateiBytes(datei('G'))));
        const std::size_t vorher = urteileImSpeicher().size();

        const RueckzugErgebnis r = ZieheVereinZurueck(c, false, statistik);
        ASSERT_TRUE(r.gespeichert) << r.fehler.toStdString();
        EXPECT_TRUE(r.fehler.isEmpty()) << r.fehler.toStdString();
        const std::vector<QByteArray> imSpeicher = urteileImSpeicher();
        EXPECT_EQ(imSpeicher, urteilsSaetze(leseDateiBytes(datei('G'))));
        // Equality alone would also hold if neither side had dropped a ruling, so the number must
        // have fallen as well.
        EXPECT_LT(imSpeicher.size(), vorher);
        for (int i = 1; i <= Sportgericht.Anzahl(); ++i) {
            const TUrteil u = Sportgericht.Eintrag(static_cast<std::uint16_t>(i));
            EXPECT_NE(u.Verein1, c);
            EXPECT_NE(u.Verein2, c);
        }
        for (const TSpieltag& tag : Spieltage) {
            for (const TSpielpaarung& p : tag.Paarungen) {
                TUrteil u{};
                if (p.Spielnummer != 0 && (p.HeimVerein == c || p.GastVerein == c)) {
                    // Checks the lookup by match number too, since a stale entry there would still
                    // attach a ruling to an annulled match.
                    EXPECT_FALSE(Sportgericht.SucheSpiel(p.Spielnummer, u)) << p.Spielnummer;
                }
            }
        }
        // The season is closed before eigene goes out of scope and deletes its directory.
        SchliesseSaison();
    }
}

// A failed save leaves the rulings in memory as they were; a rulings file that cannot be read
// back after a stored withdrawal is told, and no ruling of the club stays in memory.
TEST_F(Rueckzug, RulingsInMemoryFollowOnlyAStoredWithdrawal) {
    const std::uint16_t c = SaisonDaten.VereinsNummern[2];
    const std::vector<QByteArray> anfang = urteileImSpeicher();
    // With an empty store the comparisons below would hold whatever the withdrawal did.
    ASSERT_FALSE(anfang.empty());
    int aufrufe = 0;
    const RueckzugErgebnis gescheitert =
        ZieheVereinZurueck(c, false, false, [&](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
            // The third write is the rulings file. Season record and matchdays have already been
            // replaced at this point, yet the ruling store must still be the old one.
            if (++aufrufe == 3) throw IoFehler(ziel, QStringLiteral("Datenträger voll"));
            ersetzeDatei(ziel, tmpName, inhalt);
        });
    EXPECT_FALSE(gescheitert.gespeichert);
    EXPECT_EQ(urteileImSpeicher(), anfang);

    // The rulings file is stored with one record more than a season may hold.
    const RueckzugErgebnis r =
        ZieheVereinZurueck(c, false, false, [&](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
            // Stores 256 × 250 = 64000 bytes in place of the rulings and passes the other files
            // through unchanged. The writer does not throw, so the save succeeds and only the
            // reading back fails.
            ersetzeDatei(ziel, tmpName, ziel == datei('G') ? QByteArray(256 * 250, '\x01') : inhalt);
        });
    // The same club can be withdrawn now only because the failed attempt left it active. The
    // result is stored and carries an error text at once, so gespeichert alone doesn't tell a
    // caller that everything went well.
    EXPECT_TRUE(r.gespeichert);
    EXPECT_TRUE(r.fehler.contains(QStringLiteral("Sportgerichtsurteile der Saison konnten aber nicht neu gelesen werden")))
        << r.fehler.toStdString();
    EXPECT_EQ(Sportgericht.Anzahl(), 0);
}

// Withdraws with the statistics. The result lists the club's played matches, and for each of them
// the search in the detail index must fail; the squad file must hold no record of the club.
TEST_F(Rueckzug, WithStatisticsTheSquadAndTheDetailsOfThePlayedMatchesGo) {
    const std::uint16_t c = SaisonDaten.VereinsNummern[1];
    const RueckzugErgebnis r = ZieheVereinZurueck(c, true, true);
    ASSERT_TRUE(r.gespeichert);
    EXPECT_FALSE(r.statistikUnvollstaendig) << r.fehler.toStdString();
    ASSERT_FALSE(r.gespielt.empty());
    for (const TDetailSpiel& s : r.gespielt) {
        int pos = 0;
        EXPECT_FALSE(SucheSpielIndex(s.Spielnummer, pos)) << s.Spielnummer;
    }
    int kaderAndere = 0;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(leseDateiBytes(datei('N')))) {
        EXPECT_NE(k.VereinsNummer, c);
        ++kaderAndere;
    }
    // Without this check an emptied squad file would pass, because the loop above would have
    // nothing to look at.
    EXPECT_GT(kaderAndere, 0);
}

TEST_F(Rueckzug, AFailureWhileTakingOffTheStatisticsLeavesTheWithdrawalStoredAndSaysSo) {
    const std::uint16_t c = SaisonDaten.VereinsNummern[4];
    // The detail file cannot be opened: a directory lies in its place.
    ASSERT_TRUE(QFile::remove(datei('D')));
    // An existing directory of that name cannot be opened as a file, so the detail file fails
    // while the three season files can still be written.
    ASSERT_TRUE(QDir().mkdir(datei('D')));
    const RueckzugErgebnis r = ZieheVereinZurueck(c, false, true);
    // The statistics come after the save and their failure does not undo it: the withdrawal counts
    // as stored, the flag reports incomplete statistics, and the text asks the user to have them
    // recalculated.
    EXPECT_TRUE(r.gespeichert);
    EXPECT_TRUE(r.statistikUnvollstaendig);
    EXPECT_TRUE(r.fehler.contains(QStringLiteral("Bitte führen Sie die Neuberechnung der Statistiken durch.")));
    EXPECT_EQ(saetze<TSaisonDaten>(leseDateiBytes(datei('C')))[0].AnzahlVereine, 5);
}

TEST_F(Rueckzug, AFailedSaveAtAnyPositionLeavesTheSeasonAsItWas) {
    const auto vorher = alleDateien(tmp.path());
    const TSaisonDaten saisonVorher = SaisonDaten;
    const std::uint16_t c = SaisonDaten.VereinsNummern[3];
    // Each round relies on the one before having restored everything, as the league isn't
    // generated anew between them.
    for (int k = 1; k <= 3; ++k) {  // season record, matchdays, rulings
        SCOPED_TRACE(k);
        int aufrufe = 0;
        const RueckzugErgebnis r =
            ZieheVereinZurueck(c, false, true, [&](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
                // Only the k-th call throws, and calls after it get through again. For k = 3 two
                // files have already been replaced and must return to their old content.
                if (++aufrufe == k) throw IoFehler(ziel, QStringLiteral("Datenträger voll"));
                ersetzeDatei(ziel, tmpName, inhalt);
            });
        EXPECT_FALSE(r.gespeichert);
        EXPECT_TRUE(r.fehler.contains(QStringLiteral("Die Mannschaft wurde nicht aus der Saison gelöscht.")));
        // Compares the complete maps, so a temporary file left behind would fail the test too.
        EXPECT_TRUE(alleDateien(tmp.path()) == vorher);
        EXPECT_EQ(std::memcmp(&SaisonDaten, &saisonVorher, sizeof(SaisonDaten)), 0);
    }
}

TEST_F(Rueckzug, TheWindowWithdrawsTheChosenClub) {
    BefehlsRegister befehle;
    RegistriereBefehlsfenster(befehle);
    const std::uint16_t c = SaisonDaten.VereinsNummern[2];
    const QString name = VereinsName(c);
    // Supplies the answer Ja to the confirmation question. The recorder also collects the texts,
    // which are compared once the window is closed.
    MeldungsRecorder meldungen({meldung::Antwort::Ja});
    // The steps have to be in place before the command opens the window, because the call that
    // opens it returns only after the window has closed.
    ModalHelfer<TSaisonMannschaftZurueckziehen> helfer([&](TSaisonMannschaftZurueckziehen* w) {
        auto* box = w->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        auto* ok = w->findChild<QPushButton*>(QStringLiteral("OkButton"));
        EXPECT_FALSE(ok->isEnabled());
        EXPECT_EQ(box->count(), 6);
        box->setCurrentIndex(box->findText(name));
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it itself to let the window react and enable the button.
        emit box->activated(box->currentIndex());
        EXPECT_TRUE(ok->isEnabled());
        w->findChild<QCheckBox*>(QStringLiteral("InsolvenzCheckBox"))->setChecked(true);
        QTest::mouseClick(ok, Qt::LeftButton);
        // After the withdrawal the window stays open, drops the club from the list and disables
        // the button until another choice is made.
        EXPECT_EQ(box->count(), 5);
        EXPECT_EQ(box->findText(name), -1);
        EXPECT_FALSE(ok->isEnabled());
        w->reject();
    });
    befehle.oeffne(Befehl::VereinSaisonZurueckziehen, nullptr);
    EXPECT_EQ(meldungen.texte(),
              (std::vector<QString>{QStringLiteral("Wollen Sie die Mannschaft \r%1\rwirklich aus der Saison löschen ?").arg(name),
                                    QStringLiteral("Die Mannschaft %1\rwurde aus der Saison gelöscht.").arg(name)}));
    EXPECT_EQ(IstVereinZurueckgezogen(c).Status, 'I');
}

}  // namespace

namespace {

// Saves the details of every played match of the open season with their statistics, from
// counters that were never added: first every chain is taken off (the counters stay at 0), then
// each match but those of `ohne` is saved again and adds what it holds.
void speichereMitStatistik(const TestLiga::Daten& liga, const std::string& saison, std::uint16_t ohne) {
    // Everything needed to save a match again once its details have been taken off.
    struct Gespeichert {
        TDetailSpiel spiel;
        TSpielDetailGruppen details;
        std::int32_t zuschauer;
    };
    std::vector<Gespeichert> spiele;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != saison || !s.gespielt) continue;
        int pos = 0;
        // Finding the match also sets the global SpielIndex, from which the spectators are read
        // below. They must be fetched before the next search moves on.
        if (!SucheSpielIndex(s.spielnummer, pos)) continue;
        ClearSpielDetails();
        DetailAnzahlen anzahlen{};
        DetailSatznummern nummern{};
        LadeSpielDetails(anzahlen, nummern);
        const auto tag = static_cast<std::uint8_t>(s.spieltag);
        const QString datum = SpieldatumImSpielplan(tag, s.spielnummer);
        spiele.push_back({{tag, s.spielnummer, s.heim, s.gast, datum, datum}, GeladeneSpielDetails(), SpielIndex.Zuschauer});
    }
    // All matches are taken off before the first is saved again, so the two steps never mix.
    // ASSERT_TRUE leaves only this helper, which is why it has to return void.
    for (const Gespeichert& g : spiele) ASSERT_TRUE(LoescheSpielDetailsMitStatistik(g.spiel));
    for (const Gespeichert& g : spiele) {
        // Club numbers are not 0, so a call with 0 for `ohne` leaves out no match.
        if (g.spiel.HeimVerein == ohne || g.spiel.GastVerein == ohne) continue;
        ASSERT_TRUE(SpeichereSpielDetailsMitStatistik(g.spiel, g.details, g.zuschauer));
    }
}

// Returns the bytes on disk at the time of the call, from the first listed file whose name starts
// with the prefix, in upper or lower case. Callers include the dot so that longer names with the
// same beginning don't match. Without a hit the result is empty.
QByteArray dateiMitPraefix(const TestLiga::Daten& liga, const QString& praefix) {
    for (const QString& d : liga.dateien) {
        if (QFileInfo(d).fileName().startsWith(praefix, Qt::CaseInsensitive)) return leseDateiBytes(d);
    }
    return {};
}

TEST(RueckzugStatistik, WithTheBoxEveryCounterEqualsThatOfTheSeasonWithoutTheClubsPlayedMatches) {
    // Both leagues use the same options and seed, so differences between them can come only from
    // the steps of this test.
    const TestLiga::Optionen optionen{.saisons = 1, .vereine = 6, .seed = 21};
    QTemporaryDir mitVerein;
    QTemporaryDir ohneVerein;
    // The season without the club's matches: never counted, then annulled without statistics.
    const TestLiga::Daten b = TestLiga::erzeuge(ohneVerein.path(), optionen);
    ASSERT_TRUE(OeffneSaison(b.ligaName, b.saisons[0]));
    const std::uint16_t c = SaisonDaten.VereinsNummern[3];
    speichereMitStatistik(b, b.saisons[0], c);
    ASSERT_TRUE(ZieheVereinZurueck(c, false, false).gespeichert);
    std::map<QString, QByteArray> erwartet;
    for (const char* p : {"Spieler.", "Trainer.", "Schiedsrichter."}) erwartet[QString::fromLatin1(p)] = dateiMitPraefix(b, QString::fromLatin1(p));
    const QString sName = QString::fromStdString(Saisondateiname(b.saisons[0], 'S', b.ligaExt));
    const QByteArray erwartetS = leseDateiBytes(b.datenPfad + sName);
    std::vector<TKaderEintrag> erwartetKader;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(leseDateiBytes(b.datenPfad + QString::fromStdString(Saisondateiname(b.saisons[0], 'N', b.ligaExt))))) {
        // The expected season was withdrawn without statistics and keeps the club's squad, whereas
        // the other one loses it. The club's records are therefore left out of the expectation.
        if (k.VereinsNummer != c) erwartetKader.push_back(k);
    }

    // The same season with every match counted, then the club withdrawn with the box ticked.
    const TestLiga::Daten a = TestLiga::erzeuge(mitVerein.path(), optionen);
    ASSERT_TRUE(OeffneSaison(a.ligaName, a.saisons[0]));
    speichereMitStatistik(a, a.saisons[0], 0);
    // Makes sure the club's matches leave a trace in the player file. Otherwise the comparison
    // after the withdrawal would hold even if nothing had been taken off.
    EXPECT_NE(dateiMitPraefix(a, QStringLiteral("Spieler.")), erwartet[QStringLiteral("Spieler.")]) << "the club's matches count";
    const RueckzugErgebnis r = ZieheVereinZurueck(c, false, true);
    ASSERT_TRUE(r.gespeichert);
    EXPECT_FALSE(r.statistikUnvollstaendig) << r.fehler.toStdString();

    for (const auto& [praefix, bytes] : erwartet) {
        const QByteArray ist = dateiMitPraefix(a, praefix);
        EXPECT_TRUE(ist == bytes) << praefix.toStdString();
    }
    EXPECT_TRUE(leseDateiBytes(a.datenPfad + sName) == erwartetS) << "matchday statistics";
    const auto kader = saetze<TKaderEintrag>(leseDateiBytes(a.datenPfad + QString::fromStdString(Saisondateiname(a.saisons[0], 'N', a.ligaExt))));
    ASSERT_EQ(kader.size(), erwartetKader.size());
    for (std::size_t i = 0; i < kader.size(); ++i) EXPECT_EQ(std::memcmp(&kader[i], &erwartetKader[i], sizeof(TKaderEintrag)), 0) << i;
    // The scorer records left valid are those of the season without the club's matches.
    auto gueltig = [](const QByteArray& bytes) {
        std::vector<std::tuple<int, int, int, int>> v;
        for (const TTorschuetzenEintrag& e : saetze<TTorschuetzenEintrag>(bytes)) {
            if (e.EintragStatus == 'A') v.emplace_back(e.Spielnummer, e.SpielerNummer, e.VereinsNummer, e.Tore);
        }
        std::sort(v.begin(), v.end());
        return v;
    };
    const QString xName = QString::fromStdString(Saisondateiname(a.saisons[0], 'X', a.ligaExt));
    EXPECT_EQ(gueltig(leseDateiBytes(a.datenPfad + xName)), gueltig(leseDateiBytes(b.datenPfad + xName)));
}

}  // namespace
