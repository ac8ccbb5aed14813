/*
 * Tests a club's change of name in three stages: the check of the entered fields, the linking of
 * old and new club inside a club list held in memory, and the cascade that rewrites the files of
 * the change season. The linking tests work on a small hand-made list. The cascade tests generate
 * leagues in a temporary directory, take a snapshot of the files, run the change, and compare
 * records or raw bytes with that snapshot. Their fixtures open a season before the change runs,
 * because club names and numbers are looked up in global lists.
 */
#include <QDirIterator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "clubs/Namensaenderung.h"
#include "core/IoFehler.h"
#include "core/MannschaftDatei.h"
#include "core/RecordDatei.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielDetailDatei.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TTrainer.h"
#include "core/TLigaControl.h"
#include "core/VereinsLookups.h"
#include "core/TKaderEintrag.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using Feld = NamensaenderungFeld;

// One row of the check table: the first four strings go into the input in this order, and modus is
// passed beside them. For an accepted row feld is not compared, so its value there is a mere
// filler.
struct PruefFall {
    const char* alt;
    const char* neu;
    const char* wappen;
    const char* saison;
    int modus;
    const char* text;  // empty: accepted
    Feld feld;
};

TEST(NamensaenderungPruefung, ChecksInOrderWithTextAndField) {
    // The rows also fix what counts as the same name: case and spaces are ignored, so "Fortuna
    // Düsseldorf" equals "FORTUNADÜSSELDORF", including the umlaut. The crest "x.bmp" with an
    // empty season passes in mode 1, while mode 0 refuses a crest ending in .BMP in whatever case
    // and also an empty season. A season may be a single year such as "2001", but "2001/03" fails
    // because the second year does not follow the first.
    const PruefFall faelle[] = {
        {"", "B", "", "2001/02", 0, "Bitte wählen Sie den alten Mannschaftsnamen aus.", Feld::AlterName},
        {"A", " ", "", "2001/02", 0, "Bitte den neuen Mannschaftsnamen eingeben oder auswählen.", Feld::NeuerName},
        {"Borussia Dortmund", "borussia  DORTMUND", "", "2001/02", 0,
         "Es wurden die gleichen Mannschaftsnamen ausgewählt, bitte korrigieren.", Feld::AlterName},
        {"Fortuna Düsseldorf", "FORTUNADÜSSELDORF", "", "", 1,
         "Es wurden die gleichen Mannschaftsnamen ausgewählt, bitte korrigieren.", Feld::AlterName},
        {"A", "B", "x.bmp", "", 1, "", Feld::AlterName},
        {"A", "B", "wappen.Bmp", "2001/02", 0,
         "Bitte das Vereinswappen ohne die Datei Erweiterung \".BMP\" angegeben.", Feld::Wappen},
        {"A", "B", "../X", "2001/02", 0,
         "Der Name des Vereinswappens darf weder \"/\", \"\\\", \":\" noch \"..\" enthalten.", Feld::Wappen},
        {"A", "B", "", "", 0, "Bitte geben Sie einen Saison ein.", Feld::Saison},
        {"A", "B", "", "2001/03", 0, "Fehlerhafte Saison eingabe.", Feld::Saison},
        {"A", "B", "NEU", "2001/02", 0, "", Feld::AlterName},
        {"A", "B", "", "2001", 0, "", Feld::AlterName},
    };
    for (const PruefFall& f : faelle) {
        SCOPED_TRACE(f.text);
        const NamensaenderungPruefung p = PruefeNamensaenderung(
            {QString::fromUtf8(f.alt), QString::fromUtf8(f.neu), QString::fromUtf8(f.wappen), QString::fromUtf8(f.saison)},
            f.modus);
        // An empty text in the table stands for acceptance, so one comparison covers both
        // outcomes. Text and field are compared only after a refusal.
        EXPECT_EQ(p.ok, std::strlen(f.text) == 0);
        if (!p.ok) {
            EXPECT_EQ(p.text, QString::fromUtf8(f.text));
            EXPECT_EQ(p.feld, f.feld);
        }
    }
}

// Sets just number, name and crest after nullen. The link fields have to start at 0, since the
// tests read a nonzero Nachfolger or Vorgaenger as a link.
TMannschaft verein(std::uint16_t nr, const char* name, const char* wappen = "NONE") {
    TMannschaft m;
    nullen(m);
    m.VereinsNummer = nr;
    m.Name = name;
    m.Wappen = wappen;
    return m;
}

class Verknuepfung : public ::testing::Test {
protected:
    // The numbers differ from the record positions on purpose of the checks: the highest number,
    // 7, sits in record 2 and the last used record holds 5. A new club must therefore get number 8
    // in record 4, and mixing up position and number, or taking the last number plus one, would
    // show.
    void SetUp() override {
        ClearMannschaftsListe(liste);
        liste[1] = verein(3, "Alpha");
        liste[2] = verein(7, "Beta", "BETA");
        liste[3] = verein(5, "Gamma");
    }
    TMannschaftsListe liste;
};

TEST_F(Verknuepfung, ANewNameCreatesTheNextNumberInTheFirstFreeRecord) {
    // The old club is found by name and its number 3 becomes the predecessor of the new record.
    // The new number is the highest one plus one, 7 + 1 = 8. The crest is entered as "alpha" and
    // stored in capitals.
    const auto v = VerknuepfeNamensaenderung(liste, {"Alpha", "Alpha Neu", "alpha", "2003/04"});
    ASSERT_TRUE(v.ok);
    EXPECT_EQ(v.alt, 3);
    EXPECT_EQ(v.neu, 8);
    const TMannschaft& neu = v.liste[4];
    EXPECT_EQ(neu.VereinsNummer, 8);
    EXPECT_EQ(neu.Name.str(), "Alpha Neu");
    EXPECT_EQ(neu.Wappen.str(), "ALPHA");
    EXPECT_EQ(neu.Vorgaenger, 3);
    EXPECT_EQ(neu.NamensaenderungSaison.str(), "2003/04");
    EXPECT_EQ(v.liste[1].Nachfolger, 8);
    EXPECT_EQ(liste[1].Nachfolger, 0) << "the caller's list stays as it was";
    // Starts again from the untouched list, so record 4 is free once more. With a new club an
    // empty crest field stays empty; the old club's crest is not inherited.
    const auto ohneWappen = VerknuepfeNamensaenderung(liste, {"Alpha", "Alpha Neu", "", "2003/04"});
    EXPECT_EQ(ohneWappen.liste[4].Wappen.str(), "");
}

TEST_F(Verknuepfung, TakingBackAFormerNameMarksItAndClearsTheMarkOnTheNextChange) {
    // Alpha became Beta; now Beta takes the name Alpha again (written differently).
    liste[1].Nachfolger = 7;
    liste[2].Vorgaenger = 3;
    const auto zurueck = VerknuepfeNamensaenderung(liste, {"Beta", "ALPHA", "", "2005/06"});
    ASSERT_TRUE(zurueck.ok);
    EXPECT_EQ(zurueck.neu, 3);
    const TMannschaft& alpha = zurueck.liste[1];
    EXPECT_EQ(alpha.Vorgaenger, 7);
    // Alpha already had Beta as its successor, so this change returns to a name given up before.
    // NameZurueck records that, and the link now runs from 7 back to 3 while no new record is
    // used.
    EXPECT_EQ(alpha.NameZurueck, 1);
    EXPECT_EQ(alpha.Name.str(), "Alpha") << "the target keeps its stored name";
    EXPECT_EQ(zurueck.liste[2].Nachfolger, 3);
    // An empty crest field keeps the target's crest.
    const auto mitWappen = VerknuepfeNamensaenderung(liste, {"Alpha", "beta", "", "2005/06"});
    EXPECT_EQ(mitWappen.liste[2].Wappen.str(), "BETA");
    // Alpha now changes again, into Delta: it is a former name and loses its mark.
    const auto weiter = VerknuepfeNamensaenderung(zurueck.liste, {"Alpha", "Delta", "", "2007/08"});
    ASSERT_TRUE(weiter.ok);
    EXPECT_EQ(weiter.liste[1].NameZurueck, 0);
    EXPECT_EQ(weiter.liste[1].Nachfolger, 8);
}

TEST_F(Verknuepfung, AFullClubFileAndAnUnknownOldNameAreRefused) {
    // Fills the records from 1 to MaxMannschaften, with the number equal to the position, so that
    // no free record is left for a new name. The same full list still accepts a change between two
    // clubs it already holds.
    for (std::size_t i = 1; i <= MaxMannschaften; ++i) {
        liste[static_cast<long long>(i)] = verein(static_cast<std::uint16_t>(i), ("Verein " + std::to_string(i)).c_str());
    }
    const auto voll = VerknuepfeNamensaenderung(liste, {"Verein 1", "Ganz Neu", "", "2001/02"});
    EXPECT_FALSE(voll.ok);
    EXPECT_TRUE(voll.fehler.contains(QStringLiteral("kein Platz")));
    // Into an existing club there is no record needed.
    EXPECT_TRUE(VerknuepfeNamensaenderung(liste, {"Verein 1", "Verein 2", "", "2001/02"}).ok);
    EXPECT_FALSE(VerknuepfeNamensaenderung(liste, {"Unbekannt", "Verein 2", "", "2001/02"}).ok);
}

TEST_F(Verknuepfung, UndoCutsExactlyTheTwoLinks) {
    const auto v = VerknuepfeNamensaenderung(liste, {"Alpha", "Beta", "", "2003/04"});
    TMannschaftsListe l = v.liste;
    // Set by hand, because a plain change from Alpha to Beta does not bring the mark along.
    // Without this line the later check for 0 would not show that undoing clears it.
    l[2].NameZurueck = 1;
    EXPECT_TRUE(HatNamensaenderung(l, QStringLiteral("Alpha")));
    EXPECT_FALSE(HatNamensaenderung(l, QStringLiteral("Gamma")));
    const TMannschaftsListe vorher = l;
    ASSERT_TRUE(LoeseNamensaenderung(l, QStringLiteral("Alpha")));
    EXPECT_EQ(l[1].Nachfolger, 0);
    EXPECT_EQ(l[2].Vorgaenger, 0);
    EXPECT_EQ(l[2].NamensaenderungSaison.str(), "");
    EXPECT_EQ(l[2].NameZurueck, 0);
    EXPECT_EQ(std::memcmp(&l[3], &vorher[3], sizeof(TMannschaft)), 0);
    // The first undo removed the link from Alpha, so a second one finds nothing to cut and reports
    // false.
    EXPECT_FALSE(LoeseNamensaenderung(l, QStringLiteral("Alpha")));
}

// ---- the cascade on a generated league ----

std::map<QString, QByteArray> alleDateien(const QString& verzeichnis) {
    std::map<QString, QByteArray> dateien;
    QDirIterator it(verzeichnis, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        dateien[p] = leseDateiBytes(p);
    }
    return dateien;
}

// Copies raw file bytes into records, so T must be trivially copyable and laid out as in the file.
// The division rounds down: a file holding two and a half records yields two, and the rest is
// dropped. An empty file gives an empty vector and skips the copy, because data() may then be
// null.
template <typename T>
std::vector<T> saetze(const QByteArray& b) {
    std::vector<T> v(static_cast<std::size_t>(b.size()) / sizeof(T));
    if (!v.empty()) std::memcpy(v.data(), b.constData(), v.size() * sizeof(T));
    return v;
}

// The counterpart of saetze. The byte array gets its own copy of the data, so it stays valid after
// the vector is gone.
template <typename T>
QByteArray bytes(const std::vector<T>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size() * sizeof(T)));
}

class Kaskade : public ::testing::Test {
protected:
    // The change season is the middle one of three, which leaves a season on either side to show
    // that other seasons keep their bytes. The snapshot has to come last: taken before the
    // matchday file is patched, it would make the fixture's own edit look like a result of the
    // change.
    void SetUp() override {
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 11, .urteile = true,
                                              .bonuspunkte = true, .vereinsVerwarnungen = true});
        a = liga.vereine[0];
        saison = liga.saisons[1];
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        eDatei = liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'E', liga.ligaExt));
        // A second match of A on matchday 1: the open slot behind the others is filled by hand.
        auto tage = saetze<TSpieltag>(leseDateiBytes(eDatei));
        TSpielpaarung& p = tage[0].Paarungen[1];
        zweitesSpiel = p.Spielnummer;
        // Put A as home club into the second slot of matchday 1 unless A plays there already.
        if (p.HeimVerein != a && p.GastVerein != a) p.HeimVerein = a;
        schreibeDateiBytes(eDatei, bytes(tage));
        vorher = alleDateien(tmp.path());
    }

    NamensaenderungEingabe eingabe() const {
        return {liga.vereinsNamen[0], QStringLiteral("Neuer Name 1919"), QString(), QString::fromStdString(saison)};
    }

    // Compares just the first seven characters of the file name, taken from the season's 'C' file,
    // and ignores the rest. That way one test covers the season's files of the different types.
    bool istSaisonDatei(const QString& pfad) const {
        const QString stamm = QString::fromStdString(Saisondateiname(saison, 'C', liga.ligaExt)).left(7);
        return QFileInfo(pfad).fileName().startsWith(stamm);
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::uint16_t a = 0;
    std::string saison;
    QString eDatei;
    std::uint16_t zweitesSpiel = 0;
    std::map<QString, QByteArray> vorher;
};

TEST_F(Kaskade, EveryReferenceOfTheChangeSeasonFollowsTheNewNumberAndNothingElseChanges) {
    const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(eingabe());
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    std::uint16_t hoechste = 0;
    for (std::uint16_t v : liga.vereine) hoechste = std::max(hoechste, v);
    // The expected number is worked out from the generated clubs, not asked from the code under
    // test. The lookup by name at the end has to arrive at the same number.
    const std::uint16_t b = static_cast<std::uint16_t>(hoechste + 1);
    const auto nach = alleDateien(tmp.path());
    // Maps the old number to the new one and leaves others alone, so a single comparison finds
    // both a forgotten reference and a club changed by mistake.
    auto neu = [&](std::uint16_t v) { return v == a ? b : v; };

    // Matchdays: every match of the season from the generated data, A replaced.
    const auto tage = saetze<TSpieltag>(nach.at(eDatei));
    int geprueft = 0;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != saison) continue;
        const TSpielpaarung* gefunden = nullptr;
        // Matchdays count from 1 and the vector from 0, so matchday 1 is tage[0]. The match is
        // searched by its number within the day; the pointer stays valid because tage is not
        // changed afterwards.
        for (const TSpielpaarung& p : tage[static_cast<std::size_t>(s.spieltag - 1)].Paarungen) {
            if (p.Spielnummer == s.spielnummer) gefunden = &p;
        }
        ASSERT_NE(gefunden, nullptr);
        EXPECT_EQ(gefunden->GastVerein, neu(s.gast));
        if (s.spielnummer != zweitesSpiel) {
            EXPECT_EQ(gefunden->HeimVerein, neu(s.heim));
        }
        ++geprueft;
    }
    EXPECT_GT(geprueft, 20);
    for (const TSpielpaarung& p : tage[0].Paarungen) {
        if (p.Spielnummer == zweitesSpiel) {
            EXPECT_TRUE(p.HeimVerein == b || p.GastVerein == b);
        }
    }

    // Season record, squad, rulings, cautions, bonus points: no A left, B where A was.
    const auto saisonSatz = saetze<TSaisonDaten>(nach.at(liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'C', liga.ligaExt))));
    const TestLiga::Saison& inhalt = liga.saisonInhalte[1];
    for (std::size_t i = 0; i < inhalt.vereine.size(); ++i) {
        EXPECT_EQ(saisonSatz[0].VereinsNummern[static_cast<long long>(i + 1)], neu(inhalt.vereine[i]));
    }
    int kaderB = 0;
    for (const TKaderEintrag& k : saetze<TKaderEintrag>(nach.at(liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'N', liga.ligaExt))))) {
        EXPECT_NE(k.VereinsNummer, a);
        kaderB += k.VereinsNummer == b;
    }
    EXPECT_GE(kaderB, 16);
    // Absence of A alone would also hold if rulings had been lost. Comparing the number of rulings
    // naming B with the generated number naming A rules that out; a ruling counts once even if
    // both sides match.
    int urteileMitB = 0;
    for (const TUrteil& u : saetze<TUrteil>(nach.at(liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'G', liga.ligaExt))))) {
        EXPECT_NE(u.Verein1, a);
        EXPECT_NE(u.Verein2, a);
        urteileMitB += u.Verein1 == b || u.Verein2 == b;
    }
    int urteileMitA = 0;
    for (const TUrteil& u : inhalt.urteile) urteileMitA += u.Verein1 == a || u.Verein2 == a;
    EXPECT_EQ(urteileMitB, urteileMitA);
    for (const TBonuspunkteEintrag& e : saetze<TBonuspunkteEintrag>(nach.at(liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'B', liga.ligaExt))))) {
        EXPECT_NE(e.HeimVerein, a);
        EXPECT_NE(e.GastVerein, a);
    }
    for (const TVereinsVerwarnung& v : saetze<TVereinsVerwarnung>(nach.at(liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'V', liga.ligaExt))))) {
        EXPECT_NE(v.HeimVerein, a);
        EXPECT_NE(v.GastVerein, a);
    }

    // Match details: the line-ups of every played match of A name B.
    ASSERT_TRUE(OeffneSaison(liga.ligaName, saison));
    int details = 0;
    for (const TestLiga::Spiel& s : liga.spiele) {
        if (s.saison != saison || !s.gespielt || (s.heim != a && s.gast != a)) continue;
        int pos = 0;
        ASSERT_TRUE(SucheSpielIndex(s.spielnummer, pos));
        // LadeSpielDetails is not told which match to load, so it depends on the search just
        // before it. The global details are cleared first, so that nothing from the previous match
        // of the loop is checked by accident.
        ClearSpielDetails();
        DetailAnzahlen anz{};
        DetailSatznummern nummern{};
        LadeSpielDetails(anz, nummern);
        EXPECT_EQ(Aufstellungen[1].Aufstellung.VereinsNummer, neu(s.heim));
        EXPECT_EQ(Aufstellungen[2].Aufstellung.VereinsNummer, neu(s.gast));
        for (const TDetailDatensatz& e : Ereignisse) {
            if (e.Detailart == 'T' || e.Detailart == 'V') {
                for (const TSpielEreignis& ev : e.Ereignis.Eintrag) EXPECT_NE(ev.VereinsNummer, a);
            }
        }
        ++details;
    }
    EXPECT_GT(details, 3);

    // Coaches: A's coach is still in office and follows; no open station names A.
    bool trainerGeprueft = false;
    for (const auto& [pfad, inhaltBytes] : nach) {
        if (!QFileInfo(pfad).fileName().startsWith(QStringLiteral("Trainer."), Qt::CaseInsensitive)) continue;
        for (const TTrainerStationen& st : saetze<TTrainerStationen>(inhaltBytes)) {
            if (st.Datensatzart != 'S') continue;
            for (const TTrainerStation& s : st.Stationen) {
                // An empty Ende marks a station still open. Ended stations may go on naming A,
                // because they belong to the time before the change.
                if (s.Ende.empty()) {
                    EXPECT_NE(s.VereinsNummer, a);
                }
                // Looks for the very coach of A, in an open station that now names B. Without this
                // the test would also pass if the open station had simply disappeared.
                if (st.TrainerNummer == liga.trainerDesVereins.at(a) && s.Ende.empty() && s.VereinsNummer == b) trainerGeprueft = true;
            }
        }
    }
    EXPECT_TRUE(trainerGeprueft);

    // Every file outside the change season, apart from the club, player and coach files, is as it was.
    for (const auto& [pfad, alt] : vorher) {
        const QString name = QFileInfo(pfad).fileName().toLower();
        if (istSaisonDatei(pfad) || name.startsWith("mannschaft.") || name.startsWith("spieler.") ||
            name.startsWith("trainer.")) {
            continue;
        }
        EXPECT_EQ(nach.at(pfad), alt) << pfad.toStdString();
    }
    EXPECT_EQ(nach.size(), vorher.size()) << "no file added or removed";

    // The links in memory and on disk.
    EXPECT_EQ(VereinsNummerVonName(QStringLiteral("Neuer Name 1919")), b);
    TMannschaftsListe gelesen;
    // The byte comparison also covers unused records, so the list is cleared before loading to
    // give them a defined content.
    ClearMannschaftsListe(gelesen);
    LadeMannschaftenVon(LigaControl.StammPfad, LigaControl.StammExt.sv(), gelesen);
    EXPECT_EQ(std::memcmp(&gelesen, &Mannschaften, sizeof(gelesen)), 0);
}

TEST_F(Kaskade, AFailedSaveAtAnyPositionLeavesEveryFileAndTheLinksAsTheyWere) {
    const TMannschaftsListe vereineVorher = Mannschaften;
    int n = 0;
    // Pass k lets k - 1 files be replaced for real and fails at the k-th save, so the earlier
    // replacements must be undone. Once k exceeds the number of saves nothing throws: with 9
    // saves, pass 10 succeeds and n becomes 9. Each pass needs the starting state, which the
    // comparisons in the loop confirm.
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        int aufrufe = 0;
        const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(
            eingabe(), [&](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
                if (++aufrufe == k) throw IoFehler(ziel, QStringLiteral("Datenträger voll"));
                ersetzeDatei(ziel, tmpName, inhalt);
            });
        if (r.ok) {
            n = k - 1;
            break;
        }
        EXPECT_TRUE(r.fehler.contains(QStringLiteral("Datenträger voll")));
        EXPECT_TRUE(r.fehler.contains(QStringLiteral("Die Namensänderung wurde nicht durchgeführt.")));
        EXPECT_EQ(std::memcmp(&Mannschaften, &vereineVorher, sizeof(Mannschaften)), 0);
        EXPECT_TRUE(alleDateien(tmp.path()) == vorher);
        // Ends the loop if the change keeps failing for another reason, since success is otherwise
        // the way out.
        ASSERT_LT(k, 40);
    }
    // Season record, matchdays, squad, scorers absent, details, rulings, cautions, bonus points,
    // fixture extras, players, coaches, club file.
    EXPECT_GE(n, 9);
}

TEST_F(Kaskade, ADamagedDetailChainStopsTheChangeBeforeAnyWrite) {
    const QString dDatei = liga.datenPfad + QString::fromStdString(Saisondateiname(saison, 'D', liga.ligaExt));
    auto saetzeD = saetze<TDetailDatensatz>(leseDateiBytes(dDatei));
    for (TDetailDatensatz& s : saetzeD) s.NaechsterSatz = 1;  // every chain loops back
    schreibeDateiBytes(dDatei, bytes(saetzeD));
    // Takes the snapshot again, because the one from SetUp still holds the undamaged detail file.
    vorher = alleDateien(tmp.path());
    const TMannschaftsListe vereineVorher = Mannschaften;
    const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(eingabe());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.fehler.contains(QStringLiteral("beschädigt")));
    EXPECT_TRUE(alleDateien(tmp.path()) == vorher);
    EXPECT_EQ(std::memcmp(&Mannschaften, &vereineVorher, sizeof(Mannschaften)), 0);
}

}  // namespace

namespace {

// Two leagues of one family in one data directory: the second uses the first one's club and
// person files and plays relegation matches against it. The club changing its name is the
// first league's club in the second league's relegation matches of the change season.
class KaskadeFamilie : public ::testing::Test {
protected:
    // The first league must exist before the second, which refers to its club file, data directory
    // and clubs through "001". The first league is opened before VereinsName is called, as the
    // name is looked up in the loaded club list.
    void SetUp() override {
        erste = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 31});
        zweite = TestLiga::erzeuge(tmp.path(), {.saisons = 3, .vereine = 6, .seed = 32, .ligaName = "Zweite Liga",
                                                .ligaExt = "002", .stammExt = "001", .datenVerzeichnisVon = "001",
                                                .relegationGegen = "001"});
        ASSERT_EQ(zweite.datenPfad, erste.datenPfad);
        saison = erste.saisons[1];
        const auto& relegation = zweite.saisonInhalte[1].relegation;
        ASSERT_FALSE(relegation.empty());
        const TRelegationsHauptsatz& h = relegation.front();
        // Either side of the pairing may belong to the first league, so the extension decides
        // whether the home or the guest number is taken.
        a = h.HeimLigaExt == "001" ? h.HeimVerein : h.GastVerein;
        ASSERT_TRUE(OeffneSaison(erste.ligaName, erste.saisons.back()));
        name = VereinsName(a);
        vorher = alleDateien(tmp.path());
    }

    NamensaenderungEingabe eingabe() const {
        return {name, QStringLiteral("Nachfolger 07"), QString(), QString::fromStdString(saison)};
    }
    QString spielerDatei() const { return erste.datenPfad + QStringLiteral("Spieler.001"); }

    QTemporaryDir tmp;
    TestLiga::Daten erste;
    TestLiga::Daten zweite;
    std::string saison;
    std::uint16_t a = 0;
    QString name;
    std::map<QString, QByteArray> vorher;
};

TEST_F(KaskadeFamilie, TheChangeSeasonOfEveryLeagueOfTheFamilyInTheDirectoryFollows) {
    const auto& relegation = zweite.saisonInhalte[1].relegation;
    const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(eingabe());
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::uint16_t b = VereinsNummerVonName(QStringLiteral("Nachfolger 07"));

    auto pfad = [&](char art, const std::string& ext) {
        return erste.datenPfad + QString::fromStdString(Saisondateiname(saison, art, ext));
    };
    const auto nach = alleDateien(tmp.path());
    // The first league: its own matches.
    int spieleMitB = 0;
    for (const TSpieltag& t : saetze<TSpieltag>(nach.at(pfad('E', "001")))) {
        for (const TSpielpaarung& p : t.Paarungen) {
            EXPECT_NE(p.HeimVerein, a);
            EXPECT_NE(p.GastVerein, a);
            spieleMitB += p.HeimVerein == b || p.GastVerein == b;
        }
    }
    // Six clubs give A five opponents, met twice: 5 * 2 = 10 matches that must now name B.
    EXPECT_EQ(spieleMitB, 10);
    // The second league: the relegation sides of the first league's extension.
    int relegationMitB = 0;
    for (const TRelegationsHauptsatz& s : saetze<TRelegationsHauptsatz>(nach.at(pfad('R', "002")))) {
        if (s.Satzart != 'P') continue;
        // A number is judged together with the league extension of its side, because the renamed
        // club appears here under "001".
        EXPECT_FALSE(s.HeimLigaExt == "001" && s.HeimVerein == a);
        EXPECT_FALSE(s.GastLigaExt == "001" && s.GastVerein == a);
        relegationMitB += (s.HeimLigaExt == "001" && s.HeimVerein == b) || (s.GastLigaExt == "001" && s.GastVerein == b);
    }
    int relegationMitA = 0;
    for (const TRelegationsHauptsatz& s : relegation) {
        relegationMitA += (s.HeimLigaExt == "001" && s.HeimVerein == a) || (s.GastLigaExt == "001" && s.GastVerein == a);
    }
    EXPECT_EQ(relegationMitB, relegationMitA);
    EXPECT_GT(relegationMitB, 0);
    // The second league's own clubs have other numbers: its matchdays stay as they were.
    EXPECT_EQ(nach.at(pfad('E', "002")), vorher.at(pfad('E', "002")));
    // Seasons other than the change season are untouched.
    for (const auto& [p, alt] : vorher) {
        // The seven-character stem does not tell the leagues apart, so this skips the change
        // season's files of the second league too. Its matchday file is therefore compared
        // separately above.
        if (QFileInfo(p).fileName().startsWith(QString::fromStdString(Saisondateiname(saison, 'C', "001")).left(7))) continue;
        const QString n = QFileInfo(p).fileName().toLower();
        if (n.startsWith("mannschaft.") || n.startsWith("spieler.") || n.startsWith("trainer.")) continue;
        EXPECT_EQ(nach.at(p), alt) << p.toStdString();
    }
}

// The little-endian word at `off`.
std::uint16_t wortBei(const QByteArray& b, qsizetype off) {
    // The bytes are made unsigned before they are joined; a negative char would otherwise set the
    // upper bits as well. Bytes 0x2C and 0x01 give 0x2C + 0x100 = 300.
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[off]) | (static_cast<std::uint8_t>(b[off + 1]) << 8));
}

// The shared player file, offset by offset: every player of the club (record number = player
// number - 1, last club at offset 148) now has the new club as his last club; every other
// record keeps its bytes.
TEST_F(KaskadeFamilie, EveryPlayerOfTheClubGetsTheNewClubAsLastClub) {
    const QByteArray alt = vorher.at(spielerDatei());
    const std::vector<std::uint16_t>& spieler = erste.spielerDesVereins.at(a);
    ASSERT_FALSE(spieler.empty());
    // Confirms the starting point, so that the later comparison proves a real change. For player 3
    // the word lies at (3 - 1) * 256 + 148 = 660.
    for (const std::uint16_t nr : spieler) ASSERT_EQ(wortBei(alt, (nr - 1) * 256 + 148), a) << nr;

    const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(eingabe());
    ASSERT_TRUE(r.ok) << r.fehler.toStdString();
    const std::uint16_t b = VereinsNummerVonName(QStringLiteral("Nachfolger 07"));
    ASSERT_NE(b, 0);

    // Builds the expected file from the old bytes and replaces just the two bytes per player, low
    // byte first. Comparing the whole file then also covers players of other clubs and the
    // remaining fields.
    QByteArray erwartet = alt;
    for (const std::uint16_t nr : spieler) {
        erwartet[(nr - 1) * 256 + 148] = static_cast<char>(b & 0xFF);
        erwartet[(nr - 1) * 256 + 149] = static_cast<char>(b >> 8);
    }
    EXPECT_TRUE(leseDateiBytes(spielerDatei()) == erwartet);
}

TEST_F(KaskadeFamilie, AFailedSaveAtAnyPositionLeavesEveryFileOfTheFamilyAsItWas) {
    const TMannschaftsListe vereineVorher = Mannschaften;
    std::vector<QString> geschrieben;
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        std::vector<QString> ziele;
        const NamensaenderungErgebnis r = FuehreNamensaenderungDurch(
            eingabe(), [&](const QString& ziel, const QString& tmpName, const QByteArray& inhalt) {
                // The target is noted before the possible throw, so the size of the list serves as
                // the call counter. In the successful pass the list holds the complete set of
                // targets, which is kept for the checks after the loop.
                ziele.push_back(ziel);
                if (static_cast<int>(ziele.size()) == k) throw IoFehler(ziel, QStringLiteral("Datenträger voll"));
                ersetzeDatei(ziel, tmpName, inhalt);
            });
        if (r.ok) {
            geschrieben = ziele;
            break;
        }
        EXPECT_TRUE(r.fehler.contains(QStringLiteral("Die Namensänderung wurde nicht durchgeführt.")));
        EXPECT_EQ(std::memcmp(&Mannschaften, &vereineVorher, sizeof(Mannschaften)), 0);
        EXPECT_TRUE(alleDateien(tmp.path()) == vorher);
        ASSERT_LT(k, 60);
    }
    // Both leagues' change season, the shared player file and the club file took part.
    auto geschriebenDatei = [&](const QString& name) {
        return std::any_of(geschrieben.begin(), geschrieben.end(),
                           [&](const QString& p) { return QFileInfo(p).fileName() == name; });
    };
    EXPECT_TRUE(geschriebenDatei(QString::fromStdString(Saisondateiname(saison, 'E', "001"))));
    EXPECT_TRUE(geschriebenDatei(QString::fromStdString(Saisondateiname(saison, 'R', "002"))));
    EXPECT_TRUE(geschriebenDatei(QStringLiteral("Spieler.001")));
    EXPECT_TRUE(geschriebenDatei(QStringLiteral("Mannschaft.001")));
}

}  // namespace
