// Player transfers without a window: the offered leagues, the checks, and the save across one,
// two and three leagues (one of them sharing the player database, one with its own), against
// squad and player files read back at their byte offsets.

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/Cp1252.h"
#include "core/IoFehler.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/SpielerDatei.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "players/Spielertransfer.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

using Art = SpielertransferLogik::Ergebnis::Art;
using Feld = SpielertransferLogik::Feld;

// One row of the check table. The member feld is compared for failing rows only; passing rows
// carry Feld::AlteLiga just to fill the place.
struct PruefFall {
    const char* beschreibung;
    SpielertransferLogik::Eingaben eingaben;
    bool ok;
    const char* text;
    Feld feld;
};

TEST(SpielertransferPruefung, ChecksRunInOrderAndNameTheirControl) {
    const QString a = QStringLiteral("Alt"), n = QStringLiteral("Neu");
    // The inputs are old club, player row, new league row, new club and kind. A row or kind of -1
    // means nothing chosen, league row 0 is the unknown league, and the kinds are 0 transfer, 1
    // loan and 2 contract ended. Several rows break more than one rule to fix the order: "no old
    // club" lacks everything, yet the old club is what gets named.
    const PruefFall faelle[] = {
        {"complete transfer", {a, 0, 1, n, 0}, true, "", Feld::AlteLiga},
        {"no old club", {{}, -1, -1, {}, -1}, false, "Bitte \"Alter Verein\" auswählen.", Feld::AlterVerein},
        {"no player", {a, -1, 1, n, 0}, false, "Bitte einen Spieler auswählen.", Feld::Spieler},
        {"no new league", {a, 0, -1, {}, 0}, false, "Bitte eine neue Liga auswählen.", Feld::NeueLiga},
        {"contract ended needs no league", {a, 0, -1, {}, 2}, true, "", Feld::AlteLiga},
        {"nothing chosen needs a league", {a, 0, -1, {}, -1}, false, "Bitte eine neue Liga auswählen.", Feld::NeueLiga},
        {"unknown league needs no club", {a, 0, 0, {}, 1}, true, "", Feld::AlteLiga},
        {"real league needs a club", {a, 0, 1, {}, 1}, false, "Bitte \"Neuer Verein\" auswählen.", Feld::NeuerVerein},
        {"club needed while nothing chosen", {a, 0, 1, {}, -1}, false, "Bitte \"Neuer Verein\" auswählen.",
         Feld::NeuerVerein},
        {"contract ended in a real league without club", {a, 0, 1, {}, 2}, true, "", Feld::AlteLiga},
        {"same club", {a, 0, 1, a, 0}, false, "Alter und neuer Verein können nicht identisch sein.", Feld::AlterVerein},
        {"no kind", {a, 0, 1, n, -1}, false, "Bitte Transfer, Ausgeliehen oder Vertrag aufgelöst auswählen.", Feld::Art},
        {"no kind, unknown league", {a, 0, 0, {}, -1}, false,
         "Bitte Transfer, Ausgeliehen oder Vertrag aufgelöst auswählen.", Feld::Art},
    };
    for (const PruefFall& f : faelle) {
        // Adds the row's description to a failure, which would otherwise show only the line inside
        // the loop.
        SCOPED_TRACE(f.beschreibung);
        const SpielertransferLogik::Pruefung p = SpielertransferLogik::PruefeEingabe(f.eingaben);
        EXPECT_EQ(p.ok, f.ok);
        EXPECT_EQ(p.text, QString::fromUtf8(f.text));
        if (!f.ok) {
            EXPECT_EQ(p.feld, f.feld);
        }
    }
}

TEST(SpielertransferJahr, TheYearOfJoiningComesFromTheNextMatchday) {
    struct Fall {
        int aktuell;
        const char* erwartet;
    };
    // The current matchday is the last one played, and the year is read from the one after it. 0
    // looks at matchday 1 (05.08.2001), 3 at matchday 4 (09.02.2002) and 5 at matchday 6
    // (04.05.2002). After 6 there is no next matchday, and the first year of "2001/02" is used.
    const Fall faelle[] = {{0, "2001"}, {3, "2002"}, {5, "2002"}, {6, "2001"}};
    // The season data and matchdays are globals that outlive a test. They are cleared here for a
    // known start and again at the end, so nothing leaks into the next test.
    ClearSaisonDaten();
    ClearSpieltage();
    SaisonDaten.Saison = "2001/02";
    SaisonDaten.AnzahlSpieltage = 6;
    const char* daten[] = {"05082001", "12082001", "30112001", "09022002", "16032002", "04052002"};
    // Matchdays count from 1 while the array counts from 0, so daten[0] goes to Spieltage[1]. The
    // dates are day, month and year without separators.
    for (std::size_t i = 0; i < 6; ++i) Spieltage[i + 1].Datum = daten[i];
    for (const Fall& f : faelle) {
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(f.aktuell);
        EXPECT_EQ(SpielertransferLogik::Beitrittsjahr(), QString::fromLatin1(f.erwartet)) << f.aktuell;
    }
    // The next matchday exists here but has no date, which must lead to the same fallback as a
    // finished season.
    Spieltage[1].Datum = "";
    SaisonDaten.AktuellerSpieltag = 0;
    EXPECT_EQ(SpielertransferLogik::Beitrittsjahr(), QStringLiteral("2001")) << "no date: the first year";
    ClearSaisonDaten();
    ClearSpieltage();
}

// Three leagues: "Testliga" (open), "Zweitliga" using the files of the first, "Auslandsliga"
// with files of its own; each with the season 2001/02 of four clubs.
class SpielertransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        a = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .spielerProVerein = 16, .details = false});
        // The stammExt "001" makes this league use the base files of the first one. A player
        // therefore has the same number in a and b, while each of the two keeps its own squad file
        // under its own extension.
        b = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 2, .ligaName = "Zweitliga", .ligaExt = "002",
                                           .spielerProVerein = 16, .details = false, .stammExt = "001"});
        // Without stammExt this league has a player file of its own, so a number from a means
        // nothing here and a transfer has to find or create a record.
        c = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .ligaName = "Auslandsliga",
                                           .ligaExt = "003", .spielerProVerein = 16, .details = false});
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        oeffne();
    }
    void TearDown() override {
        // The season is closed while the variable still points at the temporary directory, and
        // only then is the old value restored.
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }
    void oeffne() { ASSERT_TRUE(OeffneSaison("Testliga", "2001/02")); }

    static QString kaderDatei(const TestLiga::Daten& l) {
        return l.datenPfad + cp1252::zuQString(Saisondateiname("2001/02", 'N', l.ligaExt));
    }
    static QString spielerDatei(const TestLiga::Daten& l) { return l.datenPfad + QStringLiteral("Spieler.") + cp1252::zuQString(l.ligaExt); }
    // Collects a player's squad entries in file order, straight from the disk and not from the
    // globals, so the tests see what was really written. The result is empty if he has none; a
    // status change keeps the number of entries, a new club adds one.
    static std::vector<QByteArray> eintraege(const TestLiga::Daten& l, std::uint16_t spieler) {
        std::vector<QByteArray> treffer;
        const QByteArray datei = leseDateiBytes(kaderDatei(l));
        for (qsizetype o = 0; o + 70 <= datei.size(); o += 70) {
            if (u16an(datei, o + 4) == spieler) treffer.push_back(datei.mid(o, 70));
        }
        return treffer;
    }
    // Player numbers start at 1 and give the position: number 17 begins at byte 4096. A number
    // past the end of the file yields an empty or short array.
    static QByteArray satzBytes(const TestLiga::Daten& l, std::uint16_t nr) {
        return leseDateiBytes(spielerDatei(l)).mid((nr - 1) * 256, 256);
    }

    // Chooses the old side: league, club `verein` and its first player; the player's number.
    std::uint16_t waehleAlt(SpielertransferLogik& t, const TestLiga::Daten& l, int verein) {
        // The steps depend on each other: the league fills the clubs, the club fills the players,
        // and row 0 picks the first of them. The parameter verein is an index into vereinsNamen,
        // not a club number.
        const auto wahl = t.WaehleAlteLiga(QString::fromStdString(l.ligaName));
        EXPECT_TRUE(wahl.fehler.isEmpty() && wahl.information.isEmpty());
        const auto spieler = t.WaehleAlterVerein(l.vereinsNamen[static_cast<std::size_t>(verein)]);
        EXPECT_FALSE(spieler.zeilen.empty());
        t.WaehleSpieler(0);
        return t.AlterSpieler().SpielerNummer;
    }
    // Counterpart of waehleAlt for the new side. The club is chosen by name, and the check on
    // NeuerVerein confirms that the name was resolved to the number this league uses for it.
    void waehleNeu(SpielertransferLogik& t, const TestLiga::Daten& l, int verein) {
        const auto wahl = t.WaehleNeueLiga(QString::fromStdString(l.ligaName));
        EXPECT_EQ(wahl.vereine.size(), 4);
        t.WaehleNeuerVerein(l.vereinsNamen[static_cast<std::size_t>(verein)]);
        EXPECT_EQ(t.NeuerVerein(), l.vereine[static_cast<std::size_t>(verein)]);
    }

    // For saves that must not ask. If the callback is called after all, the test fails, and the
    // answer 4 cancels the transfer so that nothing is saved on a made-up decision.
    static SpielertransferLogik::DuplikatEntscheidung keinDialog() {
        return [](const TSpieler&, const QString&, std::span<const TSpieler>) -> std::uint8_t {
            ADD_FAILURE() << "no duplicate dialog expected";
            return 4;
        };
    }

    QTemporaryDir tmp;
    TestLiga::Daten a, b, c;

private:
    QByteArray vorher_;
};

TEST_F(SpielertransferTest, TheLeaguesOfTheSameKindWithAPlayerFileAreOffered) {
    SpielertransferLogik t;
    EXPECT_EQ(t.Ligen(), (std::vector<std::string>{"Testliga", "Zweitliga", "Auslandsliga"}));
    // An empty choice is an error, whereas the unknown league below is a valid choice that simply
    // has no clubs to offer.
    EXPECT_EQ(t.WaehleAlteLiga(QString()).fehler, QStringLiteral("Bitte wählen Sie eine Liga aus."));
    const auto unbekannt = t.WaehleNeueLiga(SpielertransferLogik::UnbekannteLiga);
    EXPECT_TRUE(unbekannt.fehler.isEmpty() && unbekannt.information.isEmpty() && unbekannt.vereine.isEmpty());
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga") << "the choices give the context back";
    EXPECT_EQ(SaisonDaten.LigaExt.sv(), "001");
}

TEST_F(SpielertransferTest, AContractEndedWithoutNewLeagueOnlyMarksTheOldEntry) {
    const QByteArray vorher = leseDateiBytes(kaderDatei(a));
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 0);
    // No new league was chosen, which kind 2 permits. The callback is still passed but must stay
    // unused, as there is no second database to search.
    const auto ergebnis = t.Speichere(2, keinDialog());
    EXPECT_EQ(ergebnis.art, Art::Gespeichert);
    EXPECT_EQ(ergebnis.text, QStringLiteral("Der Vertrag der Spielers wurde aufgelöst."));
    const QByteArray nachher = leseDateiBytes(kaderDatei(a));
    ASSERT_EQ(nachher.size(), vorher.size());
    int unterschiede = 0;
    // With equal sizes the files can be compared byte by byte. A difference at offset i is allowed
    // only where i is a multiple of 70, the start of an entry; i + 4 is then the player number of
    // that same entry.
    for (qsizetype i = 0; i < nachher.size(); ++i) {
        if (nachher[i] != vorher[i]) {
            ++unterschiede;
            EXPECT_EQ(i % 70, 0) << "only a status byte";
            EXPECT_EQ(u16an(nachher, i + 4), p);
            EXPECT_EQ(nachher[i], 'V');
        }
    }
    EXPECT_EQ(unterschiede, 1);
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga");
    // The file alone is not enough: the global squad of the open season must show the new status
    // too, or the program would go on working with stale entries.
    for (const TKaderEintrag& k : Kader) {
        if (k.SpielerNummer == p) {
            EXPECT_EQ(k.KaderStatus, 'V') << "the open season was read again";
        }
    }
}

TEST_F(SpielertransferTest, ATransferToAnUnknownLeagueOnlyMarksTheOldEntry) {
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 1);
    t.WaehleNeueLiga(SpielertransferLogik::UnbekannteLiga);
    // Read before saving. A player who leaves for an unknown league gets no new club, so his
    // record has to stay identical byte for byte.
    const QByteArray satz = satzBytes(a, p);
    EXPECT_EQ(t.Speichere(1, keinDialog()).text, QStringLiteral("Der Spielertransfer wurde durchgeführt."));
    ASSERT_EQ(eintraege(a, p).size(), 1u);
    // Kind 1 marks the old entry 'G' for a loan, where kind 0 would mark it 'T'. No second entry
    // appears, since there is no squad to add him to.
    EXPECT_EQ(eintraege(a, p)[0][0], 'G');
    EXPECT_EQ(satzBytes(a, p), satz);
}

TEST_F(SpielertransferTest, ATransferWithinTheLeagueAddsTheEntryAndMovesTheRecord) {
    // The season runs: matchday 3 is the current one, the next is played in 2002.
    SaisonDaten.AktuellerSpieltag = 3;
    Spieltage[4].Datum = "02022002";
    // The changed matchday and date are written to the files as well, so that reading the season
    // again during the transfer finds the same state as the globals.
    ASSERT_TRUE(SpeichereSaisonDaten());
    ASSERT_TRUE(SpeichereSpieltage());
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 0);
    waehleNeu(t, a, 1);
    const QByteArray vorher = satzBytes(a, p);
    EXPECT_EQ(t.Speichere(0, keinDialog()).art, Art::Gespeichert);

    const std::vector<QByteArray> e = eintraege(a, p);
    ASSERT_EQ(e.size(), 2u);
    // The order of the two entries in the file is not part of the rule being tested, so they are
    // told apart by the club number at offset 2.
    const QByteArray& alt = u16an(e[0], 2) == a.vereine[0] ? e[0] : e[1];
    const QByteArray& neu = u16an(e[0], 2) == a.vereine[0] ? e[1] : e[0];
    EXPECT_EQ(alt[0], 'T');
    EXPECT_EQ(neu[0], 'A');
    // 'R' goes with joining in 2002, the second year of the season. A player who joins in 2001 has
    // a blank here, as the test with the shared database shows.
    EXPECT_EQ(neu[1], 'R');
    EXPECT_EQ(u16an(neu, 2), a.vereine[1]);
    EXPECT_EQ(pstrAn(neu, 6), QByteArray("2002"));
    EXPECT_EQ(u8an(neu, 14), 0);
    // Byte 15 of the entry is taken over from byte 4 of the player record.
    EXPECT_EQ(neu[15], vorher[4]);
    // The new entry starts empty: the 54 bytes from 16 to the end of the 70 are zero, so nothing
    // is carried over from the old club's entry.
    EXPECT_EQ(neu.mid(16), QByteArray(54, '\0'));

    const QByteArray satz = satzBytes(a, p);
    // The club number is at 148, the year of joining at 150 and the season at 158, the last two
    // with a length byte in front. "2001/02" takes 8 bytes and ends at 165, so the two comparisons
    // below cover everything outside the range 148 to 165 that a move may change.
    EXPECT_EQ(u16an(satz, 148), a.vereine[1]);
    EXPECT_EQ(pstrAn(satz, 150), QByteArray("2002"));
    EXPECT_EQ(pstrAn(satz, 158), QByteArray("2001/02"));
    EXPECT_EQ(satz.mid(0, 148), vorher.mid(0, 148));
    EXPECT_EQ(satz.mid(166), vorher.mid(166)) << "career totals kept";
}

TEST_F(SpielertransferTest, LeaguesSharingADatabaseKeepThePlayerNumber) {
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 2);
    waehleNeu(t, b, 0);
    // Counted before saving, because sharing a database means the existing record is moved to the
    // new club and none is added.
    const int saetze = static_cast<int>(leseDateiBytes(spielerDatei(a)).size() / 256);
    EXPECT_EQ(t.Speichere(0, keinDialog()).art, Art::Gespeichert);
    ASSERT_EQ(eintraege(a, p).size(), 1u);
    EXPECT_EQ(eintraege(a, p)[0][0], 'T');
    // The entry in b is looked up with the number from a, which works because both leagues refer
    // to the same player file.
    ASSERT_EQ(eintraege(b, p).size(), 1u);
    const QByteArray neu = eintraege(b, p)[0];
    EXPECT_EQ(neu[0], 'A');
    EXPECT_EQ(neu[1], ' ') << "joining in the season's first year";
    EXPECT_EQ(u16an(neu, 2), b.vereine[0]);
    EXPECT_EQ(pstrAn(neu, 6), QByteArray("2001"));
    EXPECT_EQ(static_cast<int>(leseDateiBytes(spielerDatei(a)).size() / 256), saetze) << "no new record";
    EXPECT_EQ(u16an(satzBytes(a, p), 148), b.vereine[0]);
}

TEST_F(SpielertransferTest, ALeagueWithItsOwnDatabaseGetsANewRecord) {
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 3);
    const QByteArray alt = satzBytes(a, p);
    waehleNeu(t, c, 2);
    const int saetze = static_cast<int>(leseDateiBytes(spielerDatei(c)).size() / 256);
    EXPECT_EQ(t.Speichere(0, keinDialog()).art, Art::Gespeichert);
    // Numbers follow the position in the file, so the appended record must get the old count plus
    // one.
    const auto neueNummer = static_cast<std::uint16_t>(saetze + 1);
    ASSERT_EQ(static_cast<int>(leseDateiBytes(spielerDatei(c)).size() / 256), saetze + 1);
    const QByteArray satz = satzBytes(c, neueNummer);
    EXPECT_EQ(satz[0], 'A');
    EXPECT_EQ(u16an(satz, 2), neueNummer);
    // The personal part, bytes 4 to 147, is copied as it is. Bytes 2 and 3 before it differ
    // because they hold the number in the new database.
    EXPECT_EQ(satz.mid(4, 144), alt.mid(4, 144)) << "names, dates, nationalities";
    EXPECT_EQ(u16an(satz, 148), c.vereine[2]);
    EXPECT_EQ(pstrAn(satz, 150), QByteArray("2001"));
    EXPECT_EQ(pstrAn(satz, 158), QByteArray("2001/02"));
    // The totals at 166 and 168 start at zero, unlike in a move within one database, where the
    // record keeps them.
    EXPECT_EQ(u16an(satz, 166), 0);
    EXPECT_EQ(u16an(satz, 168), 0);
    ASSERT_EQ(eintraege(c, neueNummer).size(), 1u);
    EXPECT_EQ(u16an(eintraege(c, neueNummer)[0], 2), c.vereine[2]);
    // The old league's record still names the old club, because the move is recorded in the other
    // database. Only his squad entry in a tells that he left.
    EXPECT_EQ(satzBytes(a, p).mid(148), alt.mid(148)) << "the old record is not touched";
}

// The first hit of the new database's search: the same person, or a similar one.
class SpielertransferDuplikatTest : public SpielertransferTest {
protected:
    // Appends a record of the old player with another birth date (empty: none) to the new
    // league's player file; its number.
    std::uint16_t legeZwillingAn(std::uint16_t alt, const char* geburt) {
        QByteArray satz = satzBytes(a, alt);
        QByteArray datei = leseDateiBytes(spielerDatei(c));
        const auto nr = static_cast<std::uint16_t>(datei.size() / 256 + 1);
        satz[2] = static_cast<char>(nr & 0xFF);
        satz[3] = static_cast<char>(nr >> 8);
        // The whole field is cleared before the length and the text are written, so a shorter date
        // leaves no remains of the old one. An empty string gives length 0, which means no birth
        // date.
        satz.replace(95, 9, QByteArray(9, '\0'));
        satz[95] = static_cast<char>(std::strlen(geburt));
        satz.replace(96, static_cast<qsizetype>(std::strlen(geburt)), QByteArray(geburt));
        // Sets the totals to 5 and 2, low byte first. The 5 at offset 166 serves as a marker: a
        // test that finds it knows the twin's record was used, while a newly created record has 0
        // there. The explicit length 4 is needed because the bytes contain zeros.
        satz.replace(166, 4, QByteArray("\x05\x00\x02\x00", 4));
        schreibeDateiBytes(spielerDatei(c), datei + satz);
        return nr;
    }
};

TEST_F(SpielertransferDuplikatTest, TheSamePersonIsTakenWithoutAsking) {
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 0);
    const QByteArray alt = satzBytes(a, p);
    // The twin gets the player's own birth date, which makes him the same person and not just a
    // similar one. The temporary array behind constData lives until the end of this statement,
    // long enough for the call.
    const std::uint16_t zwilling = legeZwillingAn(p, pstrAn(alt, 95).constData());
    waehleNeu(t, c, 1);
    EXPECT_EQ(t.Speichere(0, keinDialog()).art, Art::Gespeichert);
    // The twin was appended last, so his number equals the record count. An unchanged count proves
    // that he was reused.
    EXPECT_EQ(static_cast<int>(leseDateiBytes(spielerDatei(c)).size() / 256), zwilling);
    EXPECT_EQ(u16an(satzBytes(c, zwilling), 148), c.vereine[1]);
    EXPECT_EQ(u16an(satzBytes(c, zwilling), 166), 5) << "his career stays";
    ASSERT_EQ(eintraege(c, zwilling).size(), 1u);
}

// Expected outcome for one answer of the dialog: 1 creates a new record, 2 takes the chosen one
// and 4 cancels the transfer.
struct DialogFall {
    std::uint8_t entscheidung;
    Art art;
    bool neuerSatz;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SpielertransferDialogTest : public SpielertransferDuplikatTest, public ::testing::WithParamInterface<DialogFall> {};

TEST_P(SpielertransferDialogTest, TheDialogDecidesForASimilarPlayer) {
    const DialogFall f = GetParam();
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 1);
    // Without a birth date the twin cannot be recognised as the same person, which is what makes
    // the save ask.
    const std::uint16_t zwilling = legeZwillingAn(p, "");
    waehleNeu(t, c, 3);
    const QByteArray kaderA = leseDateiBytes(kaderDatei(a));
    const QByteArray kaderC = leseDateiBytes(kaderDatei(c));
    int gefragt = 0;
    // The callback stands in for the dialog. It receives the old player with his number from a,
    // the name of the new league and the similar records found there.
    const auto ergebnis = t.Speichere(0, [&](const TSpieler& s, const QString& liga, std::span<const TSpieler> treffer) {
        ++gefragt;
        EXPECT_EQ(s.SpielerNummer, p);
        EXPECT_EQ(liga, QStringLiteral("Auslandsliga"));
        EXPECT_EQ(treffer.size(), 1u);
        // The answer 2 does not say which record was chosen. That record is handed over in the
        // global SpielerPuffer, so it has to be filled before the callback returns.
        if (f.entscheidung == 2) {
            // As the dialog takes the chosen record.
            SpielerPuffer = treffer[0];
            SpielerPuffer.ImVereinSeit.clear();
        }
        return f.entscheidung;
    });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(ergebnis.art, f.art);
    // Since the twin is the last record, his number is also the count before saving. Only the
    // answer 1 raises it by one.
    EXPECT_EQ(static_cast<int>(leseDateiBytes(spielerDatei(c)).size() / 256), zwilling + (f.neuerSatz ? 1 : 0));
    if (f.art == Art::Gespeichert) {
        // The squad entry has to use the number of the record that was really taken: the one after
        // the twin if a record was created, otherwise the twin's own.
        const std::uint16_t genommen = f.neuerSatz ? static_cast<std::uint16_t>(zwilling + 1) : zwilling;
        EXPECT_EQ(eintraege(c, genommen).size(), 1u);
        EXPECT_EQ(eintraege(a, p)[0][0], 'T');
        EXPECT_EQ(u16an(satzBytes(c, genommen), 148), c.vereine[3]);
        // 0 shows a fresh record, 5 the twin with his career kept.
        EXPECT_EQ(u16an(satzBytes(c, genommen), 166), f.neuerSatz ? 0 : 5);
    } else {
        EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielertransfer wurde abgebrochen."));
        // Cancelling comes before any squad is written, so the old entry keeps its status too and
        // no half transfer is left behind.
        EXPECT_EQ(leseDateiBytes(kaderDatei(a)), kaderA);
        EXPECT_EQ(leseDateiBytes(kaderDatei(c)), kaderC);
    }
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga");
}

INSTANTIATE_TEST_SUITE_P(Entscheidungen, SpielertransferDialogTest,
                         ::testing::Values(DialogFall{1, Art::Gespeichert, true}, DialogFall{2, Art::Gespeichert, false},
                                           DialogFall{4, Art::Abgebrochen, false}),
                         [](const ::testing::TestParamInfo<DialogFall>& info) {
                             // Gives names such as "Entscheidung4" instead of a running index.
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // the names must differ.
                             return "Entscheidung" + std::to_string(info.param.entscheidung);
                         });

TEST_F(SpielertransferTest, APlayerWithAnEntryAtTheNewClubGetsNoSecondOne) {
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 0);
    // He played for the new club earlier in the season.
    {
        QByteArray datei = leseDateiBytes(kaderDatei(a));
        // Appended directly to the file, so the player has a finished entry 'T' at the club he is
        // about to join. It stands behind his current entry and is therefore e[1] below.
        datei += kaderSatz('T', ' ', a.vereine[1], p, "2000", 0, 'M');
        schreibeDateiBytes(kaderDatei(a), datei);
    }
    waehleNeu(t, a, 1);
    // Counted with the extra entry already in place, so an equal count after saving means that no
    // further one was added.
    const int vorher = static_cast<int>(leseDateiBytes(kaderDatei(a)).size() / 70);
    EXPECT_EQ(t.Speichere(0, keinDialog()).art, Art::Gespeichert);
    EXPECT_EQ(static_cast<int>(leseDateiBytes(kaderDatei(a)).size() / 70), vorher);
    const std::vector<QByteArray> e = eintraege(a, p);
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0][0], 'T');
    // The earlier entry at the new club is found and left with its status; it is the player's
    // record that shows the move.
    EXPECT_EQ(e[1][0], 'T');
    EXPECT_EQ(u16an(satzBytes(a, p), 148), a.vereine[1]) << "his record still follows";
}

TEST_F(SpielertransferTest, AFullNewSquadWritesNothing) {
    QByteArray datei;
    // Fills the squad file to its limit of 750 entries, spread evenly over the four clubs. The
    // same player number in every entry is enough, because the limit is about the number of
    // entries.
    for (int i = 0; i < 750; ++i) datei += kaderSatz('A', ' ', c.vereine[static_cast<std::size_t>(i % 4)], 1, "2001", 0, 'M');
    schreibeDateiBytes(kaderDatei(c), datei);
    SpielertransferLogik t;
    waehleAlt(t, a, 0);
    waehleNeu(t, c, 0);
    // The squad of a and the player file of c are the files a late check would already have
    // changed. Comparing them shows that the full squad is noticed before the old entry is marked
    // and before a new player record is appended.
    const QByteArray kaderA = leseDateiBytes(kaderDatei(a));
    const QByteArray spielerC = leseDateiBytes(spielerDatei(c));
    const auto ergebnis = t.Speichere(0, keinDialog());
    EXPECT_EQ(ergebnis.art, Art::KaderVoll);
    EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielerkader der Saison 2001/02 der Auslandsliga ist voll: alle 750 "
                                            "Kadereinträge sind belegt.\rDer Spielertransfer wurde nicht gespeichert."));
    EXPECT_EQ(leseDateiBytes(kaderDatei(a)), kaderA);
    EXPECT_EQ(leseDateiBytes(kaderDatei(c)), datei);
    EXPECT_EQ(leseDateiBytes(spielerDatei(c)), spielerC);
}

TEST_F(SpielertransferTest, AFailingNewSideSaysThatTheOldSideWasWritten) {
    // The new league's squad file cannot be replaced: a directory holds its temporary name.
    ASSERT_TRUE(QDir().mkpath(c.datenPfad + cp1252::zuQString(SaisonTmpName("2001/02", 'N')) + QStringLiteral("/x")));
    const QByteArray kaderC = leseDateiBytes(kaderDatei(c));
    const QByteArray spielerC = leseDateiBytes(spielerDatei(c));
    SpielertransferLogik t;
    const std::uint16_t p = waehleAlt(t, a, 0);
    waehleNeu(t, c, 0);
    try {
        // A plain try block is used because the message of the exception is examined as well.
        // Without the failure on the next line, a save that throws nothing would pass unnoticed.
        t.Speichere(0, keinDialog());
        ADD_FAILURE() << "the new side cannot be written";
    } catch (const IoFehler& fehler) {
        // Checked with contains, as the message may hold further text about the failed file. What
        // matters is that the user learns which half of the transfer took place.
        EXPECT_TRUE(fehler.meldung().contains(QStringLiteral(
            "Der Spieler wurde im Kader der Testliga abgemeldet, aber nicht in den Kader der Auslandsliga aufgenommen.")))
            << fehler.meldung().toStdString();
    }
    // The old side is written first and is not taken back when the new side fails, so the player
    // stays marked 'T' in a. In c neither the squad nor the player file has changed.
    EXPECT_EQ(eintraege(a, p)[0][0], 'T');
    EXPECT_EQ(leseDateiBytes(kaderDatei(c)), kaderC);
    EXPECT_EQ(leseDateiBytes(spielerDatei(c)), spielerC);
    // The context must be restored on the way out through the exception too, or the program would
    // go on working in the new league.
    EXPECT_EQ(LigaControl.LigaName.sv(), "Testliga") << "the open season is back";
    EXPECT_EQ(SaisonDaten.LigaExt.sv(), "001");
}

}  // namespace
