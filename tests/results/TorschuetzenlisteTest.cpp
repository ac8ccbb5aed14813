// The scorer lists without a window: the sort, the goals list at the current and at an earlier
// matchday from a scorer file built byte by byte, the own-goal and penalty lists of a generated
// season recounted from the bytes of its detail files, the grid texts and the export against
// golden files.

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "core/Saisondatei.h"
#include "core/TLigaControl.h"
#include "core/SaisonOeffnen.h"
#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "results/Torschuetzenliste.h"
#include "support/DemoLigen.h"
#include "support/Golden.h"
#include "support/TestDateien.h"
#include "support/TestLiga.h"
#include "TabellenSaison.h"

namespace {

// Makes a list entry, or a blank slot if tore is 0: status ' ' in place of 'A'. The braces set the
// remaining fields to zero.
TTorschuetzenEintrag eintrag(std::uint8_t tore, std::uint16_t verein, std::uint16_t spieler) {
    TTorschuetzenEintrag e{};
    e.EintragStatus = tore == 0 ? ' ' : 'A';
    e.SpielerNummer = spieler;
    e.VereinsNummer = verein;
    e.Tore = tore;
    return e;
}

TEST(SortiereListe, GoalsDescendingThenClubAscendingBlankSlotsLast) {
    std::vector<TTorschuetzenEintrag> plaetze = {eintrag(0, 0, 0), eintrag(7, 5, 1), eintrag(3, 1, 2),
                                                 eintrag(7, 2, 3), eintrag(0, 0, 0), eintrag(7, 2, 4),
                                                 eintrag(12, 9, 5), eintrag(0, 0, 0)};
    // 12 goals put player 5 first. Among the three with 7 goals, club 2 comes before club 5, so
    // players 3 and 4 precede player 1. Player 2 follows with 3 goals, and the blank slots end up
    // as the three zeros.
    SortiereListe(plaetze);
    std::vector<std::uint16_t> spieler;
    for (const TTorschuetzenEintrag& e : plaetze) spieler.push_back(e.SpielerNummer);
    // Players 3 and 4 share goals and club: the first found stays first.
    EXPECT_EQ(spieler, (std::vector<std::uint16_t>{5, 3, 4, 1, 2, 0, 0, 0}));
}

// A scorer-file record (10 bytes).
QByteArray torSatz(char status, std::uint8_t spieltag, std::uint16_t spiel, std::uint16_t spieler,
                   std::uint16_t verein, std::uint8_t tore) {
    // Status at 0, matchday at 1, match at 2, player at 4, club at 6 and goals at 8.
    // RundenligaTest::torschuetzen reads generated scorer files at these same offsets, so both
    // must change together.
    ByteBuilder b(10);
    b.ch(0, status).u8(1, spieltag).u16(2, spiel).u16(4, spieler).u16(6, verein).u8(8, tore);
    return b.bytes();
}

// A player record (256 bytes).
QByteArray spielerSatz(std::uint16_t nummer, const std::string& name, const std::string& vorname) {
    // The record is filled with blanks first, so bytes without a field are spaces. A string field
    // takes one length byte plus its capacity: the name at 6 with 25 characters ends where the
    // first name starts, at 6 + 1 + 25 = 32.
    ByteBuilder b(256, ' ');
    b.ch(0, 'A').u8(1, 0).u16(2, nummer).ch(4, 'S');
    b.pstr(6, 25, name).pstr(32, 20, vorname).pstr(53, 20, "").pstr(74, 20, "NONE").pstr(95, 8, "01011980");
    b.pstr(104, 25, "").pstr(130, 8, "").pstr(139, 3, "BRD").pstr(143, 3, "").u8(147, 0).u16(148, 0);
    b.pstr(150, 7, "").pstr(158, 7, "").u16(166, 0).u16(168, 0);
    return b.bytes();
}

// A season of four clubs whose player and scorer files each test writes itself. Both files must be
// on disk before BerechneTorschuetzen is called, as it reads them.
class TorschuetzenTest : public tabellentest::TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        LigaControl.LigaName.set("Regionalliga");
        // The player file is looked up by the master path and extension. Pointing both at the
        // season's own folder and "017" lets the file written by spieler be found.
        LigaControl.StammPfad = LigaControl.DatenPfad;
        LigaControl.StammExt.set("017");
        vereine({{1, "Aachen"}, {2, "Bochum"}, {3, "Celle"}, {4, "Dresden"}});
        SaisonDaten.SpieleProSpieltag = 2;
        SaisonDaten.AnzahlSpieltage = 6;
        // Halfway through the six matchdays, so there are both earlier matchdays and matches that
        // can be played early.
        SaisonDaten.AktuellerSpieltag = 3;
        spieltagsDatum(1, "02082003");
        spieltagsDatum(2, "09082003");
        spieltagsDatum(3, "16082003");
    }
    // Writes players 1 to anzahl in the order of their numbers, so player 3 is called "Spieler3,
    // Vorname".
    void spieler(int anzahl) {
        QByteArray datei;
        for (int i = 1; i <= anzahl; ++i) {
            datei += spielerSatz(static_cast<std::uint16_t>(i), "Spieler" + std::to_string(i), "Vorname");
        }
        schreibeDateiBytes(datei_("Spieler.017"), datei);
    }
    void torschuetzen(const std::vector<QByteArray>& saetze) {
        schreibeDateiBytes(datei_("2003-04X.017"), tabellentest::verkettet(saetze));
    }
    // A second name for the inherited datei, needed where a local variable called datei hides it,
    // as in spieler.
    QString datei_(const char* name) const { return datei(name); }

    // Reduces the computed list to pairs of player and goals in list order. Entries count from 1
    // up to and including AnzahlTorschuetzen.
    static std::vector<std::pair<std::uint16_t, int>> liste(const Torschuetzenliste& l) {
        std::vector<std::pair<std::uint16_t, int>> ergebnis;
        for (int i = 1; i <= l.AnzahlTorschuetzen(); ++i) {
            ergebnis.emplace_back(l.HoleTorschuetze(i).SpielerNummer, l.HoleTorschuetze(i).Tore);
        }
        return ergebnis;
    }

    // Player 1 scores on matchdays 1 and 3, 2 + 1 = 3 goals. Players 2 and 5 score on matchday 2,
    // player 4 on matchday 3, and player 3 has 4 goals entered for matchday 5. The record with
    // status 'D' must not count.
    void standardDaten() {
        spieler(5);
        torschuetzen({torSatz('A', 1, 1, 1, 1, 2), torSatz('A', 2, 3, 2, 2, 1), torSatz('A', 3, 5, 1, 1, 1),
                      torSatz('A', 5, 9, 3, 3, 4),  // played early
                      torSatz('D', 0, 0, 2, 2, 0), torSatz('A', 3, 6, 4, 2, 2), torSatz('A', 2, 4, 5, 4, 3)});
    }
};

TEST_F(TorschuetzenTest, TheCurrentMatchdayCountsMatchesPlayedEarlyAnEarlierOneDoesNot) {
    standardDaten();
    Torschuetzenliste aktuell;
    aktuell.SetzeSpieltag(3);
    aktuell.BerechneTorschuetzen();
    // Players 1 and 5 both have 3 goals, and club 1 comes before club 4. Player 3 leads with the
    // goals of matchday 5, although the list is for matchday 3.
    EXPECT_EQ(liste(aktuell), (std::vector<std::pair<std::uint16_t, int>>{{3, 4}, {1, 3}, {5, 3}, {4, 2}, {2, 1}}));
    EXPECT_EQ(aktuell.SpieltagTore(1), 1);
    EXPECT_EQ(aktuell.SpieltagTore(4), 2);
    // Goals from a match played early enter the total, but they are not goals of this matchday.
    EXPECT_EQ(aktuell.SpieltagTore(3), 0);
    // The players are loaded into SaisonSpieler in list order.
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 3);
    EXPECT_EQ(SaisonSpieler[5].SpielerNummer, 2);
    // The slot after the last of the five scorers is empty.
    EXPECT_EQ(SaisonSpieler[6].SpielerNummer, 0);
    EXPECT_EQ(aktuell.SpielerName(2), QStringLiteral("Spieler1, Vorname"));

    Torschuetzenliste frueher;
    frueher.SetzeSpieltag(2);
    frueher.BerechneTorschuetzen();
    // Matchday 2 is not the current one, so matchdays 3 and 5 are left out: players 3 and 4
    // disappear and player 1 keeps only the 2 goals of matchday 1.
    EXPECT_EQ(liste(frueher), (std::vector<std::pair<std::uint16_t, int>>{{5, 3}, {1, 2}, {2, 1}}));
    EXPECT_EQ(frueher.SpieltagTore(5), 3);
    // The date of the chosen matchday as year, month and day, a form in which comparing texts
    // compares dates.
    EXPECT_EQ(frueher.Referenzdatum(), QStringLiteral("20030809"));
    EXPECT_EQ(frueher.DatumText(), QStringLiteral("09.08.2003"));
    EXPECT_EQ(frueher.SpieltagText(), QStringLiteral("2. Spieltag"));
    EXPECT_EQ(frueher.LigaText(), QStringLiteral("Regionalliga Saison 2003/04"));
}

TEST_F(TorschuetzenTest, WithoutAScorerFileTheListIsEmptyAndModeOneHasNoText) {
    spieler(2);
    Torschuetzenliste l;
    l.SetzeSpieltag(3);
    l.BerechneTorschuetzen();
    EXPECT_EQ(l.AnzahlTorschuetzen(), 0);
    // No mode is set here. The lists of own goals and penalties do have a text for the empty case,
    // checked in EmptyTextsOfOwnGoalsAndPenalties.
    EXPECT_EQ(l.LeerText(), QString());
}

TEST_F(TorschuetzenTest, MoreScorersThanTheOldCapacitiesAreAllKept) {
    std::vector<QByteArray> saetze;
    for (int i = 1; i <= 800; ++i) {
        // All 800 players have one goal for club 1 on the current matchday, so none can be dropped
        // for want of goals or for a later date.
        saetze.push_back(torSatz('A', 3, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i), 1, 1));
    }
    spieler(800);
    torschuetzen(saetze);
    Torschuetzenliste l;
    l.SetzeSpieltag(3);
    l.BerechneTorschuetzen();
    ASSERT_EQ(l.AnzahlTorschuetzen(), 800);
    EXPECT_EQ(l.SpieltagTore(800), 1);
    // Every entry has its own player, also beyond what SaisonSpieler holds.
    for (int i : {1, 512, 750, 751, 800}) {
        EXPECT_EQ(l.Spieler(i).SpielerNummer, l.HoleTorschuetze(i).SpielerNummer) << i;
    }
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, l.HoleTorschuetze(1).SpielerNummer);
}

TEST_F(TorschuetzenTest, GridTexts) {
    spieler(3);
    // Player 2 has 12 goals from matchday 2. Player 1 has 5 + 2 = 7, of which 2 fell on matchday
    // 3, and player 3 has one from matchday 3.
    torschuetzen({torSatz('A', 1, 1, 1, 1, 5), torSatz('A', 3, 5, 1, 1, 2), torSatz('A', 2, 3, 2, 2, 12),
                  torSatz('A', 3, 6, 3, 3, 1)});
    struct Fall {
        bool ausTabelle;
        int zeile;
        QString tore;
    };
    // With SetzeAusTabelle the goals of the matchday follow in brackets, but only if there are
    // any: 12 stands alone. A missing tens digit is replaced by two blanks, so 12 has two blanks
    // before it and 7 has four.
    const std::vector<Fall> faelle = {
        {true, 1, QStringLiteral("  12")},
        {true, 2, QStringLiteral("    7    (2)")},
        {true, 3, QStringLiteral("    1    (1)")},
        {false, 1, QStringLiteral("      12")},
        {false, 2, QStringLiteral("        7")},
        {false, 3, QStringLiteral("        1")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        Torschuetzenliste l;
        l.SetzeSpieltag(3);
        // Set before the list is computed, in the same order for every case.
        if (f.ausTabelle) l.SetzeAusTabelle();
        l.BerechneTorschuetzen();
        const QStringList zellen = l.GridZeile(f.zeile);
        ASSERT_EQ(zellen.size(), 3);
        EXPECT_EQ(zellen[0], f.tore);
    }
    Torschuetzenliste l;
    l.SetzeSpieltag(3);
    l.BerechneTorschuetzen();
    // The three cells are goals, player and club.
    EXPECT_EQ(l.GridZeile(2), (QStringList{QStringLiteral("        7"), QStringLiteral("Spieler1, Vorname"),
                                           QStringLiteral("Aachen")}));
}

TEST_F(TorschuetzenTest, EmptyTextsOfOwnGoalsAndPenalties) {
    struct Fall {
        std::uint8_t modus;
        std::uint8_t spieltag;
        QString text;
    };
    // "Am" is used for the first matchday and "Bis zum" for later ones. The text names the
    // matchday that was set, even 5, which lies beyond the current matchday 3.
    const std::vector<Fall> faelle = {
        {TorschuetzenModus::Eigentore, 1, QStringLiteral("Am 1. Spieltag sind keine Eigentore gefallen!")},
        {TorschuetzenModus::Eigentore, 5, QStringLiteral("Bis zum 5. Spieltag sind keine Eigentore gefallen!")},
        {TorschuetzenModus::Elfmetertore, 1, QStringLiteral("Am 1. Spieltag sind keine Elfmetertore gefallen!")},
        {TorschuetzenModus::Elfmetertore, 3, QStringLiteral("Bis zum 3. Spieltag sind keine Elfmetertore gefallen!")},
    };
    for (const Fall& f : faelle) {
        Torschuetzenliste l;
        l.SetzeModus(f.modus);
        l.SetzeSpieltag(f.spieltag);
        l.Berechne();  // no detail files: nothing counted
        EXPECT_EQ(l.AnzahlTorschuetzen(), 0);
        EXPECT_EQ(l.LeerText(), f.text);
    }
}

// Export puts the lines into the global AusgabeZeilen and returns their number, which
// SchreibeTextDatei needs to write them. The lines are released afterwards, so that the next
// export does not start with them. The file is read back as bytes, which keeps line ends and
// encoding comparable.
QByteArray exportBytes(const Torschuetzenliste& l, const QString& datei) {
    const int zeilen = l.Export(l.LigaText(), l.SpieltagText(), l.DatumText());
    SchreibeTextDatei(datei, zeilen);
    AusgabeZeilen.freigeben();
    return leseDateiBytes(datei);
}

TEST_F(TorschuetzenTest, ExportOfOnePage) {
    standardDaten();
    Torschuetzenliste l;
    l.SetzeSpieltag(3);
    l.BerechneTorschuetzen();
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/torschuetzen_5.txt"), exportBytes(l, datei_("aus.txt")));
}

TEST_F(TorschuetzenTest, ExportOfFiftyOneEntriesHasTwoPages) {
    std::vector<QByteArray> saetze;
    for (int i = 1; i <= 51; ++i) {
        // Spreads the entries over all four clubs and over 1 to 13 goals, never 0. Even players
        // score on the current matchday 3 and odd ones on matchday 1: i = 2 gives matchday 3, club
        // 1 + 2 = 3 and 1 + 14 % 13 = 2 goals.
        saetze.push_back(torSatz('A', i % 2 == 0 ? 3 : 1, static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(i),
                                 static_cast<std::uint16_t>(1 + i % 4), static_cast<std::uint8_t>(1 + (i * 7) % 13)));
    }
    spieler(51);
    torschuetzen(saetze);
    Torschuetzenliste l;
    l.SetzeModus(TorschuetzenModus::Tore);
    l.SetzeSpieltag(3);
    l.BerechneTorschuetzen();
    ASSERT_EQ(l.AnzahlTorschuetzen(), 51);
    const QByteArray bytes = exportBytes(l, datei_("aus.txt"));
    // The two pages together have 121 line ends. The count is checked apart from the golden file,
    // so a wrong page length shows as a number.
    EXPECT_EQ(bytes.count("\r\n"), 61 + 60);
    ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/torschuetzen_51.txt"), bytes);
}

// Own goals and penalty goals of a generated season, recounted from the bytes of its detail
// index and detail file.
class DetailTorschuetzenTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }
    void TearDown() override { SchliesseSaison(); }

    // All three maps are keyed by player number. ersterVerein keeps the club of the first goal
    // counted, and amSpieltag has an entry only for players who scored on matchday `bis` itself.
    struct Zaehlung {
        std::map<std::uint16_t, int> tore;
        std::map<std::uint16_t, std::uint16_t> ersterVerein;
        std::map<std::uint16_t, int> amSpieltag;
    };

    // Walks the chains of the played and annulled matches of matchdays 1 to `bis` read from
    // the files' bytes.
    static Zaehlung zaehle(const TestLiga::Daten& liga, const std::string& saison, int bis,
                           const std::vector<int>& arten) {
        const QString basis = liga.datenPfad;
        const QByteArray index =
            leseDateiBytes(basis + QString::fromStdString(Saisondateiname(saison, 'I', liga.ligaExt)));
        const QByteArray details =
            leseDateiBytes(basis + QString::fromStdString(Saisondateiname(saison, 'D', liga.ligaExt)));
        // Two bytes with the lower one first. The casts to unsigned char matter because char may
        // be signed, and a byte such as 0xC8 would then enter the number as -56.
        const auto u16 = [](const QByteArray& b, qsizetype off) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(b[off]) |
                                              (static_cast<unsigned char>(b[off + 1]) << 8));
        };
        Zaehlung z;
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.saison != saison || s.spieltag > bis || (s.spielstatus != 1 && s.spielstatus != 2)) continue;
            // Index records have 12 bytes: status at 0, match number at 2 and the first detail
            // record at 10. The condition leaves out an incomplete record at the end.
            for (qsizetype r = 0; r + 12 <= index.size(); r += 12) {
                if (index[r] != 'A' || u16(index, r + 2) != s.spielnummer) continue;
                std::uint16_t satz = u16(index, r + 10);
                // A link of 0 ends the chain. The limit of 66 steps stops the walk if the links of
                // a damaged file form a circle.
                for (int schritte = 0; satz != 0 && schritte < 66; ++schritte) {
                    // Record n starts at n * 54, so record 3 is at byte 162. Record 0 is never
                    // reached, as its number is the end mark.
                    const qsizetype off = static_cast<qsizetype>(satz) * 54;
                    if (details[off] == 'T') {
                        // Five events of 10 bytes begin at offset 2 and end at 2 + 5 * 10 = 52,
                        // where the link to the next record is. Within an event the club is at 0,
                        // the player at 4 and the kind at 6.
                        for (int k = 0; k < 5; ++k) {
                            const qsizetype ev = off + 2 + 10 * k;
                            const int art = static_cast<unsigned char>(details[ev + 6]);
                            if (std::find(arten.begin(), arten.end(), art) == arten.end()) continue;
                            const std::uint16_t spieler = u16(details, ev + 4);
                            // The old count is 0 only at a player's first goal, so later goals for
                            // another club do not change the club noted. This makes the result
                            // depend on the order of liga.spiele.
                            if (z.tore[spieler]++ == 0) z.ersterVerein[spieler] = u16(details, ev);
                            if (s.spieltag == bis) ++z.amSpieltag[spieler];
                        }
                    }
                    satz = u16(details, off + 52);
                }
                // The first valid index record of a match is the one that counts, so no match is
                // counted twice.
                break;
            }
        }
        return z;
    }

    // Compares the computed list with the recount from the bytes. The generated season is opened
    // first, because the list works on the global season records while zaehle needs only the
    // files.
    void pruefe(std::uint8_t modus, const std::vector<int>& arten) {
        const TestLiga::Daten liga = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 10, .seed = 11});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        // Half the season shows that goals of later matchdays are left out, the full season that
        // none are missing. The cast gives both values the type int, which the braced list
        // requires.
        for (const int bis : {SaisonDaten.AnzahlSpieltage / 2, static_cast<int>(SaisonDaten.AnzahlSpieltage)}) {
            SCOPED_TRACE(bis);
            const Zaehlung z = zaehle(liga, liga.saisons.back(), bis, arten);
            // Without any goal of these kinds the comparison below would prove nothing.
            ASSERT_FALSE(z.tore.empty());
            Torschuetzenliste l;
            l.SetzeModus(modus);
            l.SetzeSpieltag(static_cast<std::uint8_t>(bis));
            l.Berechne();
            ASSERT_EQ(l.AnzahlTorschuetzen(), static_cast<int>(z.tore.size()));
            for (int i = 1; i <= l.AnzahlTorschuetzen(); ++i) {
                const TTorschuetzenEintrag e = l.HoleTorschuetze(i);
                // at throws for a player the recount does not know. Together with the equal sizes
                // this catches extra players as well as missing ones.
                EXPECT_EQ(e.Tore, z.tore.at(e.SpielerNummer));
                EXPECT_EQ(e.VereinsNummer, z.ersterVerein.at(e.SpielerNummer));
                const auto amSpieltag = z.amSpieltag.find(e.SpielerNummer);
                EXPECT_EQ(l.SpieltagTore(e.SpielerNummer), amSpieltag == z.amSpieltag.end() ? 0 : amSpieltag->second);
                if (i > 1) {
                    const TTorschuetzenEintrag v = l.HoleTorschuetze(i - 1);
                    // More goals come first, and with equal goals the lower club number. Two
                    // neighbours may be equal in both.
                    EXPECT_TRUE(v.Tore > e.Tore || (v.Tore == e.Tore && v.VereinsNummer <= e.VereinsNummer));
                }
            }
        }
    }

    QTemporaryDir tmp_;
};

TEST_F(DetailTorschuetzenTest, OwnGoalsRecountedFromTheDetailBytes) { pruefe(TorschuetzenModus::Eigentore, {99}); }

TEST_F(DetailTorschuetzenTest, PenaltyGoalsRecountedFromTheDetailBytes) {
    pruefe(TorschuetzenModus::Elfmetertore, {3, 4, 7});
}

// A promotion round of the split season 1991/92 and its base league, whose season files lie in
// the round's data directory as well: the round's lists continue the base league's main round.
class RundenligaTest : public DetailTorschuetzenTest {
protected:
    // The base version runs first, as it checks the temporary folder into which both leagues are
    // generated.
    void SetUp() override {
        DetailTorschuetzenTest::SetUp();
        basis = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 6, .seed = 21, .ersteSaison = 1991,
                                                .ligaName = "Bundesliga Nord", .ligaExt = "001"});
        runde = TestLiga::erzeuge(tmp_.path(), {.saisons = 1, .vereine = 4, .seed = 22, .ersteSaison = 1991,
                                                .ligaName = "Bundesliga Nord Aufstiegsrunde", .ligaExt = "002",
                                                .stammExt = "001"});
        demo::BaueStatistikenAuf(basis);
        demo::BaueStatistikenAuf(runde);
        // Copied after the statistics of both leagues are built, so the copies have their final
        // content. QFile::copy never overwrites and returns false if the target exists. The
        // extensions "001" and "002" keep the names of the two leagues apart.
        for (const char art : {'C', 'E', 'X', 'I', 'D'}) {
            const QString name = QString::fromStdString(Saisondateiname("1991/92", art, "001"));
            ASSERT_TRUE(QFile::copy(basis.datenPfad + name, runde.datenPfad + name)) << art;
        }
        ASSERT_TRUE(OeffneSaison(runde.ligaName, "1991/92"));
        // The tests make sense only if the opened league is recognised as a round, so a failure
        // here ends SetUp.
        ASSERT_EQ(LigaControl.IstRundenliga, 1);
    }

    // The goals per player of the scorer file of `liga` up to matchday `bis` (or on it alone).
    static std::map<std::uint16_t, int> torschuetzen(const TestLiga::Daten& liga, int bis, bool nurAmSpieltag) {
        const QByteArray x =
            leseDateiBytes(liga.datenPfad + QString::fromStdString(Saisondateiname("1991/92", 'X', liga.ligaExt)));
        std::map<std::uint16_t, int> tore;
        // Steps through the 10-byte records whose layout torSatz shows. Records with a status
        // other than 'A' are skipped, and a player's goals from several matches add up.
        for (qsizetype r = 0; r + 10 <= x.size(); r += 10) {
            const int spieltag = static_cast<unsigned char>(x[r + 1]);
            // With nurAmSpieltag only matchday `bis` passes, otherwise every matchday up to and
            // including it.
            if (x[r] != 'A' || (nurAmSpieltag ? spieltag != bis : spieltag > bis)) continue;
            const auto spieler = static_cast<std::uint16_t>(static_cast<unsigned char>(x[r + 4]) |
                                                            (static_cast<unsigned char>(x[r + 5]) << 8));
            tore[spieler] += static_cast<unsigned char>(x[r + 8]);
        }
        return tore;
    }

    TestLiga::Daten basis;
    TestLiga::Daten runde;
};

TEST_F(RundenligaTest, GoalsContinueTheBaseLeaguesMainRound) {
    const int tag = SaisonDaten.AktuellerSpieltag;
    // The main round counts up to the base league's own current matchday, not up to that of the
    // open round.
    std::map<std::uint16_t, int> erwartet = torschuetzen(basis, basis.saisonInhalte[0].aktuellerSpieltag, false);
    ASSERT_FALSE(erwartet.empty());
    // The round is summed over all its matchdays and not just up to tag, because at the current
    // matchday goals from matches played early count too. A player with 3 goals in the main round
    // and 2 here is expected with 5.
    for (const auto& [spieler, tore] : torschuetzen(runde, SaisonDaten.AnzahlSpieltage, false)) {
        erwartet[spieler] += tore;
    }
    // Goals of the matchday come from the round alone, as the base league's matchday of the same
    // number is a different one.
    const std::map<std::uint16_t, int> amSpieltag = torschuetzen(runde, tag, true);
    // The computation also has to read the base league's season. Comparing the extension before
    // and after shows that the record of the round is in place again.
    const std::string saisonVorher = SaisonDaten.LigaExt.str();

    Torschuetzenliste l;
    l.SetzeSpieltag(static_cast<std::uint8_t>(tag));
    l.BerechneTorschuetzen();
    EXPECT_EQ(SaisonDaten.LigaExt.str(), saisonVorher) << "the open season's record is back";
    EXPECT_EQ(l.RundenHinweis(), QStringLiteral("Die angezeigten Daten beinhalten die Daten der Haupt-, Auf- und "
                                                "Abstiegsrunde der Bundesliga Nord."));
    // A player who scored in both leagues must appear once, with the sum.
    ASSERT_EQ(l.AnzahlTorschuetzen(), static_cast<int>(erwartet.size()));
    for (int i = 1; i <= l.AnzahlTorschuetzen(); ++i) {
        const TTorschuetzenEintrag e = l.HoleTorschuetze(i);
        EXPECT_EQ(e.Tore, erwartet.at(e.SpielerNummer));
        const auto a = amSpieltag.find(e.SpielerNummer);
        EXPECT_EQ(l.SpieltagTore(e.SpielerNummer), a == amSpieltag.end() ? 0 : a->second);
    }
}

TEST_F(RundenligaTest, OwnGoalsContinueTheBaseLeaguesMainRound) {
    const int tag = SaisonDaten.AktuellerSpieltag;
    // A full copy of the global matchdays, compared byte by byte after the computation. A pointer
    // or reference would only compare the array with itself.
    const Arr1<TSpieltag, 46> vorher = Spieltage;
    // The base league is recounted from its own folder, whereas the list under test works with the
    // open round.
    const Zaehlung haupt = zaehle(basis, "1991/92", basis.saisonInhalte[0].aktuellerSpieltag, {99});
    const Zaehlung eigene = zaehle(runde, "1991/92", tag, {99});
    // Both parts must contain own goals. If one were empty, the sum would not show whether the two
    // leagues are really joined.
    ASSERT_FALSE(haupt.tore.empty());
    ASSERT_FALSE(eigene.tore.empty());
    std::map<std::uint16_t, int> erwartet = haupt.tore;
    // Adds to the count from the main round. A player new in the round starts from 0, as the map
    // creates the entry.
    for (const auto& [spieler, tore] : eigene.tore) erwartet[spieler] += tore;

    Torschuetzenliste l;
    l.SetzeModus(TorschuetzenModus::Eigentore);
    l.SetzeSpieltag(static_cast<std::uint8_t>(tag));
    l.Berechne();
    EXPECT_EQ(std::memcmp(&vorher, &Spieltage, sizeof vorher), 0) << "the open season's matchdays are back";
    ASSERT_EQ(l.AnzahlTorschuetzen(), static_cast<int>(erwartet.size()));
    for (int i = 1; i <= l.AnzahlTorschuetzen(); ++i) {
        const TTorschuetzenEintrag e = l.HoleTorschuetze(i);
        EXPECT_EQ(e.Tore, erwartet.at(e.SpielerNummer));
        // Only the round's recount is asked for the goals of the matchday. A player who scored in
        // the main round alone has no entry there, and 0 is expected.
        const auto a = eigene.amSpieltag.find(e.SpielerNummer);
        EXPECT_EQ(l.SpieltagTore(e.SpielerNummer), a == eigene.amSpieltag.end() ? 0 : a->second);
    }
}

}  // namespace
