/*
 * Checks a store of a season's European cup participations, 10-byte records that hold competition
 * and round as numeric codes. The store translates between these codes and display names, and the
 * season decides which competitions and rounds it offers. Constructing it for a season reads the
 * file; adding, replacing and removing then take entries with names and write the codes back. The
 * name lists can also be asked for without records: the season's competitions first, then the
 * rounds of one of them.
 */
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/TUEFA_WettbewerbClass.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"
#include "support/TestDateien.h"

namespace {

const QString LM = QStringLiteral("Europapokal der Landesmeister");
const QString CL = QStringLiteral("UEFA Champions League");
const QString UP = QStringLiteral("UEFA Pokal");
const QString EL = QStringLiteral("UEFA Europa League");
const QString PS = QStringLiteral("Europapokal der Pokalsieger");

// A record as the participations file holds it, built from the documented offsets.
ByteBuilder teilnahmeSatz(std::uint16_t verein, const char* ext, std::uint8_t wettbewerb, std::uint8_t runde,
                          std::uint8_t gewonnen = 0) {
    // The league text takes bytes 2 to 5, a length byte and three characters. The expectations
    // below show the codes: competitions 1, 11 and 21 are LM, UP and PS; rounds 21 and 22 are "1.
    // Runde" and "2. Runde", and 97 to 99 run from quarter-final to final.
    return ByteBuilder(10).u16(0, verein).pstr(2, 3, ext).u8(6, wettbewerb).u8(7, runde).u8(8, gewonnen);
}

TWettbewerbsAnzeige anzeige(std::uint16_t verein, const QString& wettbewerb, const char* runde,
                            std::uint8_t gewonnen = 0) {
    return {verein, QStringLiteral("001"), wettbewerb, QString::fromUtf8(runde), gewonnen};
}

QStringList wettbewerbe(const TUEFA_Wettbewerb& u) {
    QStringList namen;
    for (std::uint8_t i = 1; i <= u.AnzahlWettbewerbe(); ++i) namen << u.WettbewerbName(i);
    return namen;
}

QStringList runden(TUEFA_Wettbewerb& u, const QString& wettbewerb) {
    // NamenFuerSaison fills the round list inside u, so it must run before AnzahlRunden and
    // RundenName; that is why u is not const here.
    u.NamenFuerSaison(wettbewerb);
    QStringList namen;
    for (std::uint8_t i = 1; i <= u.AnzahlRunden(); ++i) namen << u.RundenName(i);
    return namen;
}

class UEFA_WettbewerbTest : public ::testing::Test {
protected:
    QString datei() const { return tmp.path() + QStringLiteral("/1991-92U.001"); }
    // The constructor reads the file, so a test that needs content has to write it first.
    TUEFA_Wettbewerb neu() const { return TUEFA_Wettbewerb("1991/92", "001", tmp.path()); }

    QTemporaryDir tmp;
};

TEST(TUEFA_Wettbewerb, CompetitionsOfEachEra) {
    QTemporaryDir tmp;
    // The seasons stand in pairs on both sides of a change, such as 1970/71 without UP and 1971/72
    // with it. 1954/55 lies before the first LM season and gets CL alone. 2012 shows that a season
    // without a slash is understood too.
    const std::pair<const char*, QStringList> faelle[] = {
        {"1954/55", {CL}},
        {"1955/56", {LM}},
        {"1959/60", {LM}},
        {"1960/61", {LM, PS}},
        {"1970/71", {LM, PS}},
        {"1971/72", {LM, UP, PS}},
        {"1991/92", {LM, UP, PS}},
        {"1992/93", {CL, UP, PS}},
        {"1998/99", {CL, UP, PS}},
        {"1999/00", {CL, UP}},
        {"2008/09", {CL, UP}},
        {"2009/10", {CL, EL}},
        {"2012", {CL, EL}},
    };
    TUEFA_Wettbewerb u;
    EXPECT_EQ(u.AnzahlWettbewerbe(), 0);
    for (const auto& [saison, erwartet] : faelle) {
        // One object serves the whole table, so each call has to replace the list of the season
        // before.
        u.WettbewerbeDerSaison(saison, "001", tmp.path());
        EXPECT_EQ(wettbewerbe(u), erwartet) << saison;
    }
    EXPECT_EQ(u.WettbewerbName(0), QString());
    EXPECT_EQ(u.WettbewerbName(3), QString());
}

TEST(TUEFA_Wettbewerb, RoundsOfACompetitionInEachEra) {
    QTemporaryDir tmp;
    struct Fall {
        const char* saison;
        QString wettbewerb;
        QStringList runden;
    };
    const QString Q1 = QStringLiteral("Erste Qualifikationsrunde");
    const QString Q2 = QStringLiteral("Zweite Qualifikationsrunde");
    const QString Q3 = QStringLiteral("Dritte Qualifikationsrunde");
    const QString Q = QStringLiteral("Qualifikationsrunde");
    const QString VR = QStringLiteral("Vorrunde");
    const QString R1 = QStringLiteral("1. Runde");
    const QString R2 = QStringLiteral("2. Runde");
    const QString R3 = QStringLiteral("3. Runde");
    const QString PO = QStringLiteral("Play-offs");
    const QString GP = QStringLiteral("Gruppenphase");
    const QString GP2 = QStringLiteral("Zweite Gruppenphase");
    const QString SF = QStringLiteral("Sechzehntelfinale");
    const QString AF = QStringLiteral("Achtelfinale");
    const QString VF = QStringLiteral("Viertelfinale");
    const QString HF = QStringLiteral("Halbfinale");
    const QString F = QStringLiteral("Finale");
    // Many cases stand on both sides of a change: UP has Q1 and Q2 in 1998/99, but a single Q and
    // an added AF in 1999/00. For CL, 1954/55 gets the same rounds as 2009/10. The last case names
    // a competition without a round list and expects no rounds.
    const Fall faelle[] = {
        {"1992/93", CL, {VR, R1, R2, GP, F}},
        {"1993/94", CL, {VR, R1, R2, GP, HF, F}},
        {"1994/95", CL, {Q, GP, VF, HF, F}},
        {"1998/99", CL, {Q, GP, VF, HF, F}},
        {"1999/00", CL, {Q, GP, GP2, VF, HF, F}},
        {"2002/03", CL, {Q, GP, GP2, VF, HF, F}},
        {"2003/04", CL, {Q, GP, AF, VF, HF, F}},
        {"2008/09", CL, {Q, GP, AF, VF, HF, F}},
        {"2009/10", CL, {PO, GP, AF, VF, HF, F}},
        {"1954/55", CL, {PO, GP, AF, VF, HF, F}},
        {"2009/10", EL, {Q1, Q2, Q3, PO, GP, SF, AF, VF, HF, F}},
        {"1971/72", UP, {R1, R2, R3, VF, HF, F}},
        {"1993/94", UP, {R1, R2, R3, VF, HF, F}},
        {"1994/95", UP, {VR, R1, R2, R3, VF, HF, F}},
        {"1996/97", UP, {VR, R1, R2, R3, VF, HF, F}},
        {"1997/98", UP, {Q1, Q2, R1, R2, R3, VF, HF, F}},
        {"1998/99", UP, {Q1, Q2, R1, R2, R3, VF, HF, F}},
        {"1999/00", UP, {Q, R1, R2, R3, AF, VF, HF, F}},
        {"2003/04", UP, {Q, R1, R2, R3, AF, VF, HF, F}},
        {"2004/05", UP, {Q1, Q2, R1, GP, SF, AF, VF, HF, F}},
        {"1962/63", LM, {R1, R2, GP, F}},
        {"1963/64", LM, {VR, R1, VF, HF, F}},
        {"1965/66", LM, {VR, R1, VF, HF, F}},
        {"1966/67", LM, {Q, R1, R2, VF, HF, F}},
        {"1967/68", LM, {R1, R2, VF, HF, F}},
        {"1990/91", LM, {R1, R2, VF, HF, F}},
        {"1991/92", LM, {R1, R2, GP, F}},
        {"1962/63", PS, {Q, R1, R2, VF, HF, F}},
        {"1963/64", PS, {VR, R1, VF, HF, F}},
        {"1966/67", PS, {R1, R2, VF, HF, F}},
        {"1986/87", PS, {R1, R2, VF, HF, F}},
        {"1987/88", PS, {VR, R1, AF, VF, HF, F}},
        {"1988/89", PS, {VR, R1, R2, VF, HF, F}},
        {"1995/96", PS, {VR, R1, R2, VF, HF, F}},
        {"1996/97", PS, {Q, R1, R2, VF, HF, F}},
        {"1991/92", QStringLiteral("Intertoto Cup"), {}},
    };
    TUEFA_Wettbewerb u;
    for (const Fall& f : faelle) {
        u.WettbewerbeDerSaison(f.saison, "001", tmp.path());
        EXPECT_EQ(runden(u, f.wettbewerb), f.runden) << f.saison << " " << f.wettbewerb.toStdString();
    }
    // The last case left an empty round list for 1991/92. Loading the six UP rounds makes 0 and 7
    // positions just outside a filled list.
    u.NamenFuerSaison(UP);
    EXPECT_EQ(u.RundenName(0), QString());
    EXPECT_EQ(u.RundenName(u.AnzahlRunden() + 1), QString());
}

TEST_F(UEFA_WettbewerbTest, ReadsRecordsAndHandsThemOutWithNames) {
    // Reading keeps the order of the file: code 21 stays ahead of 12 here, although adding an
    // entry sorts by code.
    schreibeDateiBytes(datei(), teilnahmeSatz(0x0102, "017", 11, 97, 0).bytes() +
                                    teilnahmeSatz(9, "001", 21, 99, 1).bytes() +
                                    teilnahmeSatz(9, "001", 12, 50).bytes());
    TUEFA_Wettbewerb u = neu();
    ASSERT_EQ(u.Anzahl(), 3);
    const TWettbewerbsAnzeige a = u.Eintrag(1);
    EXPECT_EQ(a.Verein, 0x0102);
    EXPECT_EQ(a.VereinsLigaExt, QStringLiteral("017"));
    EXPECT_EQ(a.Wettbewerb, UP);
    EXPECT_EQ(a.Runde, QStringLiteral("Viertelfinale"));
    EXPECT_EQ(a.Gewonnen, 0);
    EXPECT_EQ(u.Eintrag(2).Wettbewerb, PS);
    EXPECT_EQ(u.Eintrag(2).Runde, QStringLiteral("Finale"));
    EXPECT_EQ(u.Eintrag(2).Gewonnen, 1);
    // A competition the season did not have is handed out without a name.
    EXPECT_EQ(u.Eintrag(3).Wettbewerb, QString());
    // The round is named on its own; a competition without a name does not hide it.
    EXPECT_EQ(u.Eintrag(3).Runde, QStringLiteral("Gruppenphase"));
    EXPECT_EQ(u.Eintrag(4).Verein, 0);
    EXPECT_EQ(u.Eintrag(4).Wettbewerb, QString());

    // The hits are numbered from 1 again: entries 2 and 3 of the list become 1 and 2.
    u.FilterVerein(9);
    ASSERT_EQ(u.FilterAnzahl(), 2);
    EXPECT_EQ(u.FilterEintrag(1).Wettbewerb, PS);
    EXPECT_EQ(u.FilterEintrag(2).Runde, QStringLiteral("Gruppenphase"));
    EXPECT_EQ(u.FilterEintrag(3).Verein, 0);
}

TEST_F(UEFA_WettbewerbTest, StoresByCompetitionThenRoundWithTheWinnerAfterTheLoser) {
    TUEFA_Wettbewerb u = neu();
    // The winner is added before the loser of the same final, yet the file must have it after: won
    // flag 0 sorts before 1.
    ASSERT_TRUE(u.Hinzufuegen(anzeige(3, PS, "Finale", 1)));
    ASSERT_TRUE(u.Hinzufuegen(anzeige(4, PS, "Finale")));
    ASSERT_TRUE(u.Hinzufuegen(anzeige(5, PS, "1. Runde")));
    ASSERT_TRUE(u.Hinzufuegen(anzeige(6, LM, "2. Runde")));
    ASSERT_TRUE(u.Hinzufuegen(anzeige(7, UP, "Halbfinale")));
    // Names the season does not know are stored as code 0.
    ASSERT_TRUE(u.Hinzufuegen(anzeige(8, CL, "Zwischenstufe")));
    // Sorted by competition code, the entries come out as 0, 1, 11, 21, 21, 21; within PS the
    // first round (21) precedes the final (99).
    EXPECT_EQ(leseDateiBytes(datei()),
              teilnahmeSatz(8, "001", 0, 0).bytes() + teilnahmeSatz(6, "001", 1, 22).bytes() +
                  teilnahmeSatz(7, "001", 11, 98).bytes() + teilnahmeSatz(5, "001", 21, 21).bytes() +
                  teilnahmeSatz(4, "001", 21, 99).bytes() + teilnahmeSatz(3, "001", 21, 99, 1).bytes());
    // Code 0 has no name, so the texts that were entered cannot be read back.
    EXPECT_EQ(u.Eintrag(1).Wettbewerb, QString());
    EXPECT_EQ(u.Eintrag(1).Runde, QString());
}

TEST_F(UEFA_WettbewerbTest, ReplacingAndRemoving) {
    TUEFA_Wettbewerb u = neu();
    ASSERT_TRUE(u.Hinzufuegen(anzeige(3, PS, "Finale", 1)));
    ASSERT_TRUE(u.Hinzufuegen(anzeige(4, UP, "1. Runde")));

    // The old entry is found by its content, not by a position. The new names become codes 1 and
    // 97, and the record stands ahead of the PS entry with code 21.
    u.Ersetzen(anzeige(4, UP, "1. Runde"), anzeige(4, LM, "Viertelfinale"));
    EXPECT_EQ(leseDateiBytes(datei()),
              teilnahmeSatz(4, "001", 1, 97).bytes() + teilnahmeSatz(3, "001", 21, 99, 1).bytes());

    u.Loeschen(anzeige(3, PS, "Finale"));  // differs in the won flag: nothing removed
    EXPECT_EQ(u.Anzahl(), 2);
    u.Loeschen(anzeige(3, PS, "Finale", 1));
    EXPECT_EQ(u.Anzahl(), 1);
    EXPECT_EQ(leseDateiBytes(datei()), teilnahmeSatz(4, "001", 1, 97).bytes());
    u.Loeschen(anzeige(4, LM, "Viertelfinale"));
    EXPECT_EQ(u.Anzahl(), 0);
    // Removing the last entry deletes the file as well.
    EXPECT_FALSE(QFile::exists(datei()));
}

TEST_F(UEFA_WettbewerbTest, RefusesThe256thParticipation) {
    QByteArray voll;
    for (int i = 0; i < 255; ++i) voll += teilnahmeSatz(static_cast<std::uint16_t>(i + 1), "001", 1, 21).bytes();
    schreibeDateiBytes(datei(), voll);
    TUEFA_Wettbewerb u = neu();
    ASSERT_EQ(u.Anzahl(), 255);
    MeldungsRecorder rec;
    // The refused entry is reported and returns false; the full file of 2550 bytes is not touched.
    EXPECT_FALSE(u.Hinzufuegen(anzeige(999, LM, "Finale", 1)));
    EXPECT_EQ(rec.letzterText(),
              QStringLiteral("Es können höchstens 255 Wettbewerbsteilnahmen einer Saison gespeichert werden."));
    EXPECT_EQ(leseDateiBytes(datei()), voll);

    schreibeDateiBytes(datei(), voll + teilnahmeSatz(999, "001", 1, 99).bytes());
    // 256 records are too many for the list, so the constructor throws and does not drop the last
    // one.
    EXPECT_THROW(neu(), IoFehler);
}

}  // namespace
