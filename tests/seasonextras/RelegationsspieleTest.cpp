/*
 * Checks relegation matches from the pairings of a season down to the bytes of the record file,
 * using two generated leagues in a temporary directory. Pairings are written into the open season,
 * read back as a list, checked against the other league and then given their two clubs. The saving
 * tests load stored records, merge them with entered matches into a plan, write the plan and
 * compare the file record by record. The fixtures work on the global open season, so a step that
 * opens the other league must be followed by reopening the first. One test without a fixture
 * covers how typed rows become match entries.
 */
#include "seasonextras/Relegationsspiele.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/IoFehler.h"
#include "core/SaisonDateien.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "results/Standardtabelle.h"
#include "support/ByteBuilder.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"

namespace {

// Bytes per record. Record n starts at n * 54, so record 3 begins at byte 162; the last field of a
// main record, two bytes at offset 52, ends exactly at the record's edge.
constexpr std::size_t Satz = 54;

// A main record as the file holds it.
QByteArray hauptsatz(char art, std::uint16_t nummer, std::string_view datum, std::string_view zuschauer,
                     std::uint16_t heim, std::uint16_t gast, std::string_view heimExt, std::string_view gastExt,
                     int heimTore, int gastTore, std::uint16_t ersterDetailsatz) {
    // The offsets leave each text field one byte more than its capacity: 8 characters at offset 4
    // reach up to 13, and 5 characters at 13 reach up to 19, where the goals begin.
    ByteBuilder b(Satz);
    b.ch(0, art).u16(2, nummer).pstr(4, 8, datum).pstr(13, 5, zuschauer).u16(22, heim).u16(24, gast);
    b.pstr(26, 3, heimExt).pstr(30, 3, gastExt).u16(52, ersterDetailsatz);
    // A negative heimTore means no result: goals and byte 34 are then not written. Byte 34 is what
    // tells a stored 0:0 from a match without a result. Only heimTore is tested, so gastTore has
    // to be valid whenever heimTore is.
    if (heimTore >= 0) b.u8(19, static_cast<std::uint8_t>(heimTore)).u8(20, static_cast<std::uint8_t>(gastTore)).u8(34, 1);
    return b.bytes();
}

// Two generated leagues in one index: "Oberliga" (001, open) and "Unterliga" (002), one
// completed season each, the same season name.
class Relegationsspiele : public ::testing::Test {
protected:
    // The Oberliga is opened last and is therefore the open season when a test body starts. The
    // two leagues differ in size, six clubs against eight, which lets tests tell them apart by
    // club count or by a place that only one of them has.
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        ober = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3, .ligaName = "Oberliga",
                                              .ligaExt = "001", .details = false});
        unter = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 8, .seed = 5, .ligaName = "Unterliga",
                                               .ligaExt = "002", .details = false});
        oeffne(ober);
    }
    // Runs before the members are destroyed, so the season is closed while its temporary directory
    // still exists.
    void TearDown() override { SchliesseSaison(); }

    // A fatal gtest assertion needs a void function. If it fails it ends only this helper, and the
    // calling test runs on.
    void oeffne(const TestLiga::Daten& liga) { ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back())); }

    // Writes to whichever season is open and saves it at once, so the intended league must be open
    // before the call. The tests fill the slots from i = 1. Places are narrowed to one byte.
    static void setzePaarung(std::size_t i, int eigenerPlatz, std::string_view ext, int andererPlatz) {
        SaisonDaten.Relegation[i].EigenerPlatz = static_cast<std::uint8_t>(eigenerPlatz);
        SaisonDaten.Relegation[i].AndereLigaExt = ext;
        SaisonDaten.Relegation[i].AndererPlatz = static_cast<std::uint8_t>(andererPlatz);
        ASSERT_TRUE(SpeichereSaisonDaten());
    }

    // The club at a place of a league's final table as the open season's table engine sees it.
    std::uint16_t vereinAufPlatz(const TestLiga::Daten& liga, int platz) {
        // Leaves the given league open. A caller that needs the other one afterwards has to open
        // it again.
        oeffne(liga);
        StandardtabellenWahl wahl;
        // Leaves deciding matches out, so the place comes from the table without them.
        wahl.Entscheidungsspiele = false;
        const std::vector<TTabellenZeile> t = Standardtabelle(wahl);
        // Rows are indexed by place, with place 1 at index 1. A place beyond the table makes at()
        // throw instead of reading past the end.
        return t.at(static_cast<std::size_t>(platz)).VereinsNummer;
    }

    QString relegationsPfad() const {
        // Built from the Oberliga's own data and not from the open season, so the path stays the
        // same whichever league is open.
        return ober.datenPfad +
               QString::fromStdString(Saisondateiname(ober.saisons.back(), Saisondateiart::Relegationsdatei, "001"));
    }

    QTemporaryDir tmp;
    TestLiga::Daten ober;
    TestLiga::Daten unter;
};

TEST_F(Relegationsspiele, TeilnehmerKommenAusBeidenStandardtabellen) {
    // Both expected clubs are looked up first because the lookup switches the open season. The
    // Oberliga must be open again before setzePaarung, or the pairing would be stored in the
    // Unterliga's season.
    const std::uint16_t eigener = vereinAufPlatz(ober, 5);
    const std::uint16_t anderer = vereinAufPlatz(unter, 2);
    oeffne(ober);
    setzePaarung(1, 5, "002", 2);
    std::vector<TRelegationInfo> paarungen = RelegationsPaarungen();
    ASSERT_EQ(paarungen.size(), 1u);
    // The result list starts at 0 while the sides of a pairing start at 1: side 1 is the own
    // league, side 2 the other one, and index 0 stays empty.
    EXPECT_EQ(paarungen[0].LigaExtensionen[1], "001");
    EXPECT_EQ(paarungen[0].LigaExtensionen[2], "002");
    // The check comes before the participants are determined: it looks up the other league and
    // fills in its data path.
    PruefePaarungen(paarungen);
    ASSERT_TRUE(paarungen[0].geprueft());
    EXPECT_EQ(paarungen[0].DatenPfad, unter.datenPfad);
    ASSERT_TRUE(ErmittleTeilnehmer(paarungen[0]));
    EXPECT_EQ(paarungen[0].Vereinsnummern[1], eigener);
    EXPECT_EQ(paarungen[0].Vereinsnummern[2], anderer);
    // Club numbers and club names are parallel lists, so the position of a number gives its name.
    // An unknown number yields the list's size, and the at() call on the names then throws.
    const auto index = [](const TestLiga::Daten& l, std::uint16_t v) {
        return static_cast<std::size_t>(std::find(l.vereine.begin(), l.vereine.end(), v) - l.vereine.begin());
    };
    EXPECT_EQ(paarungen[0].Vereinsnamen[1], ober.vereinsNamen.at(index(ober, eigener)));
    EXPECT_EQ(paarungen[0].Vereinsnamen[2], unter.vereinsNamen.at(index(unter, anderer)));
    EXPECT_TRUE(paarungen[0].Vereinsnamen[0].isEmpty());
    EXPECT_FALSE(paarungen[0].Wappendateien[2].isEmpty());
    // The open season is the same afterwards.
    EXPECT_EQ(LigaControl.LigaExt.sv(), "001");
    // Determining the participants needs the Unterliga's table too. A count of 8 here would mean
    // that its season had been left open.
    EXPECT_EQ(SaisonDaten.AnzahlVereine, 6);
}

TEST_F(Relegationsspiele, PaarungsfehlerNennenIhreGruende) {
    // Two different failures: no league has the extension 099, and place 9 does not exist in the
    // Unterliga with its eight clubs.
    setzePaarung(1, 5, "099", 2);
    setzePaarung(2, 5, "002", 9);
    std::vector<TRelegationInfo> paarungen = RelegationsPaarungen();
    ASSERT_EQ(paarungen.size(), 2u);
    PruefePaarungen(paarungen);
    // An unknown league has no data path either, so both flags are false and the message lists
    // both reasons, the path first.
    EXPECT_FALSE(paarungen[0].LigaVorhanden);
    EXPECT_FALSE(paarungen[0].PfadVorhanden);
    EXPECT_EQ(Paarungsfehler(paarungen[0]),
              QStringLiteral("Für diese Relegationspaarung konnten keine genauen Daten ermittelt werden.\r\r"
                             "Dies kann folgenden Gründe haben : \r\r"
                             "- Der Datenpfad für die Liga existiert nicht.\r"
                             "- Die Liga für die Relegation existiert nicht.\r"
                             "\rÜber die Funktion \"Saison - Ändern\" können Sie die Angaben zu den Relegationsspielen "
                             "\rüberprüfen."));
    EXPECT_TRUE(paarungen[1].LigaVorhanden && paarungen[1].PfadVorhanden && paarungen[1].SaisonVorhanden);
    EXPECT_FALSE(paarungen[1].PlatzVorhanden);
    EXPECT_TRUE(Paarungsfehler(paarungen[1])
                    .contains(QStringLiteral("- Die zur Relegation berechtigte Platzierung (9. Platz) kann nicht "
                                             "ermittelt werden.\r")));

    // A season the other league does not have.
    paarungen = RelegationsPaarungen();
    // Changes only the list in memory; the stored pairing keeps its season. Each variation starts
    // from a freshly read list, so flags of the previous check do not carry over.
    paarungen[1].Saison = "1990/91";
    PruefePaarungen(paarungen);
    EXPECT_FALSE(paarungen[1].SaisonVorhanden);
    EXPECT_TRUE(Paarungsfehler(paarungen[1]).contains(QStringLiteral("- Für die Unterliga ist keine Saison 1990/91 vorhanden.\r")));

    // An own place outside this league's table gives no participant.
    paarungen = RelegationsPaarungen();
    paarungen[1].AndererPlatz = 2;
    paarungen[1].EigenerPlatz = 7;
    PruefePaarungen(paarungen);
    // The check passes although own place 7 lies outside the six-club table, because it does not
    // cover the own place. That shows only in ErmittleTeilnehmer, which returns false and clears
    // PlatzVorhanden.
    EXPECT_TRUE(paarungen[1].geprueft());
    EXPECT_FALSE(ErmittleTeilnehmer(paarungen[1]));
    EXPECT_FALSE(paarungen[1].PlatzVorhanden);
}

TEST(RelegationsEingaben, UebernimmEingabenAlsTabelle) {
    struct Fall {
        const char* name;
        RelegationsspielZeile zeile;
        // Number of the match whose details are wanted, 0 for none. It decides the case of clubs
        // without goals or date: with k = 0 the row is dropped (number 0), with k = 1 it becomes
        // match 1001.
        int k;
        std::uint16_t nummer;
        int heim, gast;
        QString datum;
        bool mitNamen;
        // Expected match with only one of its two goal fields filled, 0 when there is none.
        int fehler;
    };
    const QString a = QStringLiteral("Alpha"), b = QStringLiteral("Beta");
    // The word "Datum" in the date column counts as no date. A real date loses its dots,
    // 24.05.2002 becoming 24052002, and an empty goal field becomes -1, which keeps it apart from
    // a typed 0.
    const Fall faelle[] = {
        {"Ergebnis", {1, a, b, "2", "1", "Datum", true, false}, 0, 1001, 2, 1, "", true, 0},
        {"0:0 ist ein Ergebnis", {2, b, a, "0", "0", "Datum", false, false}, 0, 1001, 0, 0, "", true, 0},
        {"nur Datum mit Vereinen", {1, a, b, "", "", "24.05.2002", false, false}, 0, 1001, -1, -1, "24052002", true, 0},
        {"Vereine ohne Tore und Datum", {1, a, b, "", "", "Datum", false, false}, 0, 0, -1, -1, "", false, 0},
        {"Vereine ohne Tore für die Details", {1, a, b, "", "", "Datum", false, false}, 1, 1001, -1, -1, "", true, 0},
        {"Datum ohne Vereine", {0, "", "", "", "", "24.05.2002", false, false}, 0, 1001, -1, -1, "24052002", false, 0},
        {"nur Heimtore", {1, a, b, "3", "", "Datum", false, false}, 0, 1001, 3, -1, "", true, 1},
        {"nur Gasttore", {1, a, b, "", "3", "24.05.2002", false, false}, 0, 1001, -1, 3, "24052002", true, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RelegationsspielZeilen zeilen;
        zeilen[1] = f.zeile;
        const RelegationsUebernahme u = UebernimmEingaben(zeilen, f.k);
        const TRelegationsEingabe& s = u.Spiele[1];
        EXPECT_EQ(s.Spielnummer, f.nummer);
        EXPECT_EQ(s.HeimTore, f.heim);
        EXPECT_EQ(s.GastTore, f.gast);
        EXPECT_EQ(s.Datum, f.datum);
        // Clubs are taken over only with a match that counts. For a dropped row, or one with just
        // a date, names stay empty and the side stays 0.
        EXPECT_EQ(s.HeimName, f.mitNamen ? f.zeile.HeimName : QString());
        EXPECT_EQ(s.HeimSeite, f.mitNamen ? f.zeile.HeimWahl : 0);
        EXPECT_EQ(u.FehlerSpiel, f.fehler);
        // Only row 1 was filled, so the other five entries must keep number 0 and not pick up
        // anything from it.
        for (int m = 2; m <= 6; ++m) EXPECT_EQ(u.Spiele[static_cast<std::size_t>(m)].Spielnummer, 0);
    }
    // The first failing match in order is named.
    RelegationsspielZeilen zeilen;
    // Row 5 lacks the away goals and row 2 the home goals. Row 5 is filled first, so the answer 2
    // follows from the row number and not from the order of filling.
    zeilen[5] = {1, a, b, "1", "", "Datum", false, false};
    zeilen[2] = {1, a, b, "", "1", "01.06.2002", false, false};
    EXPECT_EQ(UebernimmEingaben(zeilen, 0).FehlerSpiel, 2);
}

// Adds one checked pairing with known participants, fifth of the Oberliga against second of the
// Unterliga, which the merge needs to turn names and sides into club numbers.
class RelegationsSpeichern : public Relegationsspiele {
protected:
    void SetUp() override {
        // Has to run first: it opens the season into which the pairing is stored.
        Relegationsspiele::SetUp();
        setzePaarung(1, 5, "002", 2);
        paarungen = RelegationsPaarungen();
        PruefePaarungen(paarungen);
        ASSERT_TRUE(ErmittleTeilnehmer(paarungen[0]));
    }
    // Builds the entry for match k of the first pairing, where k = 1 is the first leg, 2 the
    // second leg and 3 the decider. The away side is 3 - heimSeite, so 1 gives 2 and 2 gives 1.
    TRelegationsEingabe spiel(int k, int heimSeite, int heimTore, int gastTore, const char* datum) const {
        TRelegationsEingabe s;
        s.Spielnummer = RelegationsSpielnummer(k);
        s.HeimSeite = heimSeite;
        s.GastSeite = 3 - heimSeite;
        s.HeimName = paarungen[0].Vereinsnamen[static_cast<std::size_t>(heimSeite)];
        s.GastName = paarungen[0].Vereinsnamen[static_cast<std::size_t>(3 - heimSeite)];
        s.HeimTore = heimTore;
        s.GastTore = gastTore;
        s.Datum = QString::fromLatin1(datum);
        return s;
    }
    std::vector<TRelegationInfo> paarungen;
};

TEST_F(RelegationsSpeichern, MischtInDieGespeichertenHauptsaetze) {
    const std::uint16_t eigener = paarungen[0].Vereinsnummern[1];
    const std::uint16_t anderer = paarungen[0].Vereinsnummern[2];
    // Record 0 unused; 1: first leg with spectators and a detail chain at 5; 2: free; 3: second
    // leg without details; 4: a damaged record (number 1007); 5: a detail record of the first leg.
    QByteArray datei(static_cast<qsizetype>(Satz), '\0');
    datei += hauptsatz('P', 1001, "20052002", "12000", eigener, anderer, "001", "002", 1, 1, 5);
    datei += hauptsatz('D', 0, "", "", 0, 0, "", "", -1, -1, 0);
    datei += hauptsatz('P', 1002, "24052002", "", anderer, eigener, "002", "001", 0, 2, 0);
    const QByteArray beschaedigt = hauptsatz('P', 1007, "", "", 1, 2, "001", "002", -1, -1, 0);
    datei += beschaedigt;
    ByteBuilder detail(Satz);
    detail.ch(0, 'A');
    datei += detail.bytes();
    schreibeDateiBytes(relegationsPfad(), datei);

    // Loading keeps only usable main records and remembers where each one stood: 1001 in record 1
    // and 1002 in record 3. The free record, the damaged one and the detail record are passed
    // over.
    const RelegationsBestand bestand = LadeRelegationsBestand();
    ASSERT_EQ(bestand.Saetze.size(), 2u);
    EXPECT_EQ(bestand.Satznummern, (std::vector<std::uint16_t>{1, 3}));

    RelegationsEingaben spiele;
    spiele[1] = spiel(1, 1, 3, 1, "20052002");    // first leg: result changed
    // Side 2 is at home here, so the expected record names the Unterliga club and extension 002
    // first.
    spiele[3] = spiel(3, 2, 0, 0, "");            // decider: new
    spiele[3].Verlaengerung = spiele[3].Elfmeter = true;
    // the second leg is cleared
    const RelegationsSpeicherplan plan = MischeRelegationsspiele(bestand, spiele, paarungen);
    ASSERT_TRUE(plan.Fehler.isEmpty()) << plan.Fehler.toStdString();
    // Match 1002 has no entry, so its record 3 is given up. It has no detail chain, otherwise the
    // merge would report an error. Record 2 was free before and is not listed.
    EXPECT_EQ(plan.FreieSaetze, (std::vector<std::uint16_t>{3}));
    SchreibeRelegationsspiele(plan);

    QByteArray erwartet(static_cast<qsizetype>(Satz), '\0');
    // Only the goals differ from the stored record. The 12000 spectators and the chain start 5 are
    // not part of the entry and must be carried over from the file.
    erwartet += hauptsatz('P', 1001, "20052002", "12000", eigener, anderer, "001", "002", 3, 1, 5);
    erwartet += hauptsatz('D', 0, "", "", 0, 0, "", "", -1, -1, 0);
    QByteArray frei(static_cast<qsizetype>(Satz), '\0');
    frei[0] = 'D';
    const QByteArray ist = leseDateiBytes(relegationsPfad());
    // Six records become seven: the decider is appended as record 6, even though records 2 and 3
    // are free.
    ASSERT_EQ(ist.size(), qsizetype(7 * Satz));
    EXPECT_EQ(ist.left(3 * Satz), erwartet);
    // Only the kind byte of the freed record is compared.
    EXPECT_EQ(ist.mid(3 * Satz, 1), QByteArray("D"));
    EXPECT_EQ(ist.mid(4 * Satz, Satz), beschaedigt);
    EXPECT_EQ(ist.mid(5 * Satz, Satz), detail.bytes());
    QByteArray entscheidung = hauptsatz('P', 1003, "", "", anderer, eigener, "002", "001", 0, 0, 0);
    // The two flags for extra time and penalties lie at 35 and 36, which hauptsatz does not fill.
    entscheidung[35] = 1;
    entscheidung[36] = 1;
    EXPECT_EQ(ist.mid(6 * Satz, Satz), entscheidung);
}

TEST_F(RelegationsSpeichern, EinGeleertesSpielMitDetailsWirdNichtGespeichert) {
    QByteArray datei(static_cast<qsizetype>(Satz), '\0');
    datei += hauptsatz('P', 1002, "24052002", "", 1, 2, "002", "001", 0, 2, 2);
    ByteBuilder detail(Satz);
    detail.ch(0, 'A');
    datei += detail.bytes();
    schreibeDateiBytes(relegationsPfad(), datei);
    RelegationsEingaben spiele;
    // Only the first leg is entered, so the stored second leg counts as cleared. Its chain points
    // to record 2, and freeing the main record would leave those details without a match.
    spiele[1] = spiel(1, 1, 1, 0, "");
    const RelegationsSpeicherplan plan = MischeRelegationsspiele(LadeRelegationsBestand(), spiele, paarungen);
    EXPECT_TRUE(plan.Fehler.startsWith(QStringLiteral("Das Rückspiel der 1. Relegationspaarung hat Spieldetails")));
    // A plan with an error writes nothing at all: the new first leg is not saved either, and the
    // file stays the same byte for byte.
    SchreibeRelegationsspiele(plan);
    EXPECT_EQ(leseDateiBytes(relegationsPfad()), datei);
}

// A match with details between clubs that are no longer the participants cannot get its clubs in
// the rows; kept as stored, the other matches can be saved beside it.
TEST_F(RelegationsSpeichern, EinVerwaistesSpielBleibtAufWunschWieGespeichert) {
    // A club number that differs from the present participant: 1, or 2 if the participant itself
    // is number 1.
    const std::uint16_t fremder = static_cast<std::uint16_t>(paarungen[0].Vereinsnummern[2] == 1 ? 2 : 1);
    QByteArray datei(static_cast<qsizetype>(Satz), '\0');
    datei += hauptsatz('P', 1001, "20052002", "900", paarungen[0].Vereinsnummern[1], fremder, "001", "002", 3, 1, 2);
    ByteBuilder detail(Satz);
    detail.ch(0, 'A');
    datei += detail.bytes();
    schreibeDateiBytes(relegationsPfad(), datei);
    const RelegationsBestand bestand = LadeRelegationsBestand();
    RelegationsEingaben spiele;
    spiele[1].Spielnummer = 1001;  // the row shows only the stored date
    spiele[1].Datum = QStringLiteral("20052002");
    spiele[2] = spiel(2, 2, 0, 0, "");
    const std::vector<VerwaistesRelegationsspiel> verwaist = VerwaisteSpiele(bestand, spiele, paarungen);
    ASSERT_EQ(verwaist.size(), 1u);
    EXPECT_EQ(verwaist[0].Spielnummer, 1001);
    EXPECT_TRUE(verwaist[0].Text.startsWith(QStringLiteral("Hinspiel der 1. Relegationspaarung (")));
    EXPECT_TRUE(verwaist[0].Text.endsWith(QStringLiteral(" 3:1)")));
    // Merged as the rows show it, the match keeps its date only.
    const RelegationsSpeicherplan wieGezeigt = MischeRelegationsspiele(bestand, spiele, paarungen);
    // This plan is only inspected, not written. It shows what saving the row as displayed would
    // cost: the clubs and the 3:1 would be gone.
    EXPECT_EQ(wieGezeigt.Saetze.at(0).HeimVerein, 0);
    EXPECT_EQ(wieGezeigt.Saetze.at(0).ErgebnisKennung, 0);

    // The last argument lists match numbers to keep as stored. With 1001 in it the first three
    // records stay identical, and the second leg is appended as record 3.
    const RelegationsSpeicherplan plan = MischeRelegationsspiele(bestand, spiele, paarungen, {1001});
    ASSERT_TRUE(plan.Fehler.isEmpty()) << plan.Fehler.toStdString();
    SchreibeRelegationsspiele(plan);
    const QByteArray ist = leseDateiBytes(relegationsPfad());
    EXPECT_EQ(ist.left(3 * Satz), datei);
    // The length is given because the text contains a zero byte. The match number is stored low
    // byte first: EA 03 is 0x03EA, which is 1002.
    EXPECT_EQ(ist.mid(3 * Satz, 4), QByteArray("P\0\xEA\x03", 4));

    // A row that names the participants replaces the match; nothing is asked.
    spiele[1] = spiel(1, 1, 2, 2, "20052002");
    EXPECT_TRUE(VerwaisteSpiele(LadeRelegationsBestand(), spiele, paarungen).empty());
}

TEST_F(RelegationsSpeichern, BeschaedigteSaetzeBleibenUnberuehrt) {
    QByteArray datei(static_cast<qsizetype>(Satz), '\0');
    const QByteArray unbekannt = hauptsatz('X', 1001, "", "", 1, 2, "001", "002", -1, -1, 0);
    // The detail chain would start at record 99, but the file has only three records, so this main
    // record is not loaded.
    const QByteArray jenseits = hauptsatz('P', 1002, "", "", 1, 2, "001", "002", 1, 0, 99);
    datei += unbekannt;
    datei += jenseits;
    schreibeDateiBytes(relegationsPfad(), datei);
    EXPECT_TRUE(LadeRelegationsBestand().Saetze.empty());
    RelegationsEingaben spiele;
    spiele[1] = spiel(1, 1, 1, 0, "");
    const RelegationsSpeicherplan plan = MischeRelegationsspiele(LadeRelegationsBestand(), spiele, paarungen);
    ASSERT_TRUE(plan.Fehler.isEmpty());
    SchreibeRelegationsspiele(plan);
    const QByteArray ist = leseDateiBytes(relegationsPfad());
    ASSERT_EQ(ist.size(), qsizetype(4 * Satz));
    // Neither record was loaded, so the merge cannot free or reuse them, although their numbers
    // are 1001 and 1002 and the second leg has no entry. The new first leg goes behind them as
    // record 3.
    EXPECT_EQ(ist.mid(Satz, 2 * Satz), unbekannt + jenseits);
    EXPECT_EQ(ist.mid(3 * Satz, 4), QByteArray("P\0\xE9\x03", 4));
}

TEST_F(RelegationsSpeichern, SiebenGespeicherteHauptsaetzeWerdenZuSechs) {
    QByteArray datei(static_cast<qsizetype>(Satz), '\0');
    for (int k = 1; k <= 6; ++k) {
        datei += hauptsatz('P', RelegationsSpielnummer(k), "", "", 0, 0, "001", "002", -1, -1, 0);
    }
    datei += hauptsatz('P', 1001, "", "", 0, 0, "001", "002", -1, -1, 0);
    schreibeDateiBytes(relegationsPfad(), datei);
    const RelegationsBestand bestand = LadeRelegationsBestand();
    // Loading does not remove duplicates; that happens in the merge, which keeps the earlier
    // record of 1001 and frees record 7.
    ASSERT_EQ(bestand.Saetze.size(), 7u);
    RelegationsEingaben spiele;
    for (int k = 1; k <= 6; ++k) spiele[static_cast<std::size_t>(k)] = spiel(k, 1, 1, 0, "");
    // The duplicate of 1001 is freed, so six remain.
    RelegationsSpeicherplan plan = MischeRelegationsspiele(bestand, spiele, paarungen);
    EXPECT_TRUE(plan.Fehler.isEmpty());
    EXPECT_EQ(plan.FreieSaetze, (std::vector<std::uint16_t>{7}));
    SchreibeRelegationsspiele(plan);
    EXPECT_EQ(LadeRelegationsBestand().Saetze.size(), 6u);
}

TEST_F(Relegationsspiele, EinGespeichertesEntscheidungsspielZaehltInDerTabelle) {
    // A pairing within the own league: first against second of the same table, as for a deciding
    // match.
    setzePaarung(1, 1, "001", 2);
    std::vector<TRelegationInfo> paarungen = RelegationsPaarungen();
    PruefePaarungen(paarungen);
    ASSERT_TRUE(ErmittleTeilnehmer(paarungen[0]));
    const std::uint16_t erster = paarungen[0].Vereinsnummern[1];
    const std::uint16_t zweiter = paarungen[0].Vereinsnummern[2];
    ASSERT_NE(erster, zweiter);
    EXPECT_TRUE(AndereLigenListe(paarungen, LigaControl.LigaName.q()).isEmpty());

    RelegationsEingaben spiele;
    spiele[3].Spielnummer = 1003;
    spiele[3].HeimSeite = 1;
    spiele[3].GastSeite = 2;
    spiele[3].HeimName = paarungen[0].Vereinsnamen[1];
    spiele[3].GastName = paarungen[0].Vereinsnamen[2];
    spiele[3].HeimTore = 0;
    spiele[3].GastTore = 2;
    const RelegationsSpeicherplan plan = MischeRelegationsspiele(LadeRelegationsBestand(), spiele, paarungen);
    ASSERT_TRUE(plan.Fehler.isEmpty());
    SchreibeRelegationsspiele(plan);

    // Called without a choice, the table counts the decider, unlike the lookup in vereinAufPlatz.
    // The second-placed club won it 2:0 away, so the first two places change over.
    const std::vector<TTabellenZeile> tabelle = Standardtabelle();
    EXPECT_EQ(tabelle[1].VereinsNummer, zweiter);
    EXPECT_EQ(tabelle[2].VereinsNummer, erster);
}

TEST_F(Relegationsspiele, AndereLigenFuerDieFrage) {
    setzePaarung(1, 5, "002", 2);
    setzePaarung(2, 1, "001", 2);
    // The pairing inside the own league adds no name to the list.
    EXPECT_EQ(AndereLigenListe(RelegationsPaarungen(), QStringLiteral("Oberliga")), QStringLiteral("Unterliga"));
    setzePaarung(2, 1, "099", 2);
    // An extension that belongs to no league is left out without an error.
    EXPECT_EQ(AndereLigenListe(RelegationsPaarungen(), QStringLiteral("Oberliga")), QStringLiteral("Unterliga"));
    setzePaarung(2, 4, "002", 3);
    // Names are not merged: two pairings with the same league name it twice, joined by "und".
    EXPECT_EQ(AndereLigenListe(RelegationsPaarungen(), QStringLiteral("Oberliga")),
              QStringLiteral("Unterliga und Unterliga"));
}

}  // namespace
