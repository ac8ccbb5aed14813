// The club-membership recalculation: the stays of one player at a club as a table of cases, and
// the whole run on hand-built squads of four seasons of a generated league whose first club takes
// a new name in the third season: the squad entries' in-club-since texts and the player records,
// a deleted record among the players, and a second run that leaves every byte as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpielerTestliga.h"
#include "core/SaisonOeffnen.h"
#include "core/Saisondatei.h"
#include "players/VereinszugehoerigkeitBerechnung.h"
#include "support/TestDateien.h"

namespace {

struct Eintrag {
    const char* saison;
    char abgang;
    char kennung;
    const char* hand;  // the year entered by hand ('M')
};

struct Fall {
    const char* name;
    std::vector<Eintrag> eintraege;
    std::vector<std::string> erwartet;
};

const Fall kFaelle[] = {
    {"three seasons without leaving",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", ' ', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"2001", "2001", "2001"}},
    {"a transfer ends the stay",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", 'T', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"2001", "2001", "2003"}},
    {"loan and contract end too",
     {{"2001/02", 'G', ' ', ""}, {"2002/03", 'V', ' ', ""}, {"2003/04", ' ', ' ', ""}},
     {"2001", "2002", "2003"}},
    {"a missing season", {{"2001/02", ' ', ' ', ""}, {"2003/04", ' ', ' ', ""}}, {"2001", "2003"}},
    {"joined during the season", {{"1999/00", ' ', 'R', ""}, {"2000/01", ' ', ' ', ""}}, {"2000", "2000"}},
    {"joined during a season of the century", {{"2000/01", ' ', 'R', ""}, {"2001/02", ' ', ' ', ""}}, {"2001", "2001"}},
    {"joined during a calendar-year season", {{"2001", ' ', 'R', ""}, {"2002", ' ', ' ', ""}}, {"2001", "2001"}},
    {"a year entered by hand restarts the counter",
     {{"2001/02", ' ', 'M', "1995"}, {"2002/03", ' ', ' ', ""}},
     {"1995", "2002"}},
    {"a hand year is kept when earlier",
     {{"2001/02", ' ', ' ', ""}, {"2002/03", ' ', 'M', "1990"}, {"2003/04", ' ', 'M', "2010"}},
     {"2001", "1990", "2001"}},
};

TEST(Vereinszugehoerigkeit, StaysOfOnePlayer) {
    for (const Fall& f : kFaelle) {
        TSpielerTabelle t;
        for (const Eintrag& e : f.eintraege) {
            TVereinsSaison s;
            s.Saison = e.saison;
            s.Abgang = e.abgang;
            s.KaderKennung = e.kennung;
            s.ImVereinAb = e.kennung == 'M' ? e.hand : "";
            t.Saisons.push_back(s);
        }
        BerechneImVereinAb(t);
        std::vector<std::string> ist;
        for (const TVereinsSaison& s : t.Saisons) ist.push_back(s.ImVereinAb);
        EXPECT_EQ(ist, f.erwartet) << f.name;
    }
}

TEST(Vereinszugehoerigkeit, MergesTheSamePersonAndKeepsPlayersWithoutRecordApart) {
    const auto tabelle = [](std::uint16_t nr, bool satz, const char* name, const char* saison) {
        TSpielerTabelle t;
        t.Spielernummer = nr;
        t.MitSatz = satz;
        t.Nachname = name;
        t.Vorname = "Jan";
        t.Geburtsdatum = "01011980";
        TVereinsSaison s;
        s.Saison = saison;
        t.Saisons.push_back(s);
        return t;
    };
    std::vector<TSpielerTabelle> gesamt;
    FuehreZusammen(gesamt, {tabelle(1, true, "Adler", "2003/04"), tabelle(2, false, "", "2003/04"),
                            tabelle(3, false, "", "2002/03")});
    FuehreZusammen(gesamt, {tabelle(9, true, "Adler", "2001/02"), tabelle(8, true, "adler", "2001/02")});
    ASSERT_EQ(gesamt.size(), 4u) << "case counts, players without record stay apart";
    EXPECT_EQ(gesamt[0].Saisons.size(), 2u);
    SortiereSaisons(gesamt[0]);
    EXPECT_EQ(gesamt[0].Saisons[0].Saison, "2001/02");
    EXPECT_EQ(gesamt[0].Spielernummer, 1);
}

class VereinszugehoerigkeitLauf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        vorher_ = qgetenv("FEDRANO_HOME");
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 4, .vereine = 4, .spielerProVerein = 16, .details = false,
                                              .namensaenderung = 3});
        qputenv("FEDRANO_HOME", tmp.path().toLocal8Bit());
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
        a_ = liga.namensaenderung.alt;
        neu_ = liga.namensaenderung.neu;
        ASSERT_NE(a_, 0);
        b_ = liga.vereine[1];
        ASSERT_EQ(liga.namensaenderung.saison, "2003/04");
    }
    void TearDown() override {
        SchliesseSaison();
        qputenv("FEDRANO_HOME", vorher_);
    }

    QString kaderDatei(const std::string& saison) const {
        return liga.datenPfad + cp1252::zuQString(Saisondateiname(saison, 'N', LigaControl.LigaExt.sv()));
    }
    QString spielerDatei() const { return LigaControl.StammPfad + QStringLiteral("Spieler.") + LigaControl.StammExt.q(); }

    // Players 1 (deleted) and 2 to 6, and the squads of the four seasons.
    void legeAn() {
        QByteArray spieler = spielerSatz(1, {.status = 'D'});
        const SpielerFix fix[] = {{.nachname = "Adler", .vorname = "Jan", .geburt = "01011980", .verein = 77,
                                   .seit = "1970", .letzteSaison = "1999/00"},
                                  {.nachname = "Berg", .vorname = "Olaf", .geburt = "02021981"},
                                  {.nachname = "Cramer", .vorname = "Uwe", .geburt = "03031982"},
                                  {.nachname = "Dietz", .vorname = "Kai", .geburt = "04041983"},
                                  {.nachname = "Ebert", .vorname = "Tim", .geburt = "05051984"}};
        for (std::uint16_t i = 0; i < 5; ++i) spieler += spielerSatz(static_cast<std::uint16_t>(i + 2), fix[i]);
        schreibeDateiBytes(spielerDatei(), spieler);
        const std::uint16_t a34 = neu_;  // the first club under its new name from 2003/04 on
        schreibe("2001/02", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('A', ' ', a_, 3, "", 2, 'A'),
                             kaderSatz('A', ' ', b_, 1, "", 3, 'A'), kaderSatz('A', ' ', b_, 4, "", 4, 'M')});
        schreibe("2002/03", {kaderSatz('A', ' ', a_, 2, "", 1, 'T'), kaderSatz('T', ' ', a_, 3, "", 2, 'A'),
                             kaderSatz('A', 'M', b_, 5, "1995", 5, 'S'), kaderSatz('A', 'R', a_, 6, "", 6, 'S')});
        schreibe("2003/04", {kaderSatz('A', ' ', a34, 2, "", 1, 'T'), kaderSatz('A', ' ', a34, 3, "", 2, 'A'),
                             kaderSatz('A', ' ', b_, 4, "", 4, 'M'), kaderSatz('A', ' ', b_, 5, "", 5, 'S'),
                             kaderSatz('T', ' ', a34, 6, "", 6, 'S'), kaderSatz('A', 'R', b_, 6, "", 7, 'S')});
        schreibe("2004/05", {kaderSatz('A', ' ', a34, 2, "", 1, 'T'), kaderSatz('A', ' ', b_, 6, "", 7, 'S')});
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    void schreibe(const std::string& saison, const std::vector<QByteArray>& eintraege) {
        QByteArray bytes;
        for (const QByteArray& e : eintraege) bytes += e;
        schreibeDateiBytes(kaderDatei(saison), bytes);
    }

    // In-club-since of the squad entries of `saison`, in file order.
    std::vector<QByteArray> seit(const std::string& saison) const {
        std::vector<QByteArray> texte;
        const QByteArray d = leseDateiBytes(kaderDatei(saison));
        for (qsizetype o = 0; o + 70 <= d.size(); o += 70) texte.push_back(pstrAn(d, o + 6));
        return texte;
    }
    QByteArray satz(std::uint16_t nr) const { return leseDateiBytes(spielerDatei()).mid((nr - 1) * 256, 256); }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    std::uint16_t a_ = 0;
    std::uint16_t neu_ = 0;
    std::uint16_t b_ = 0;

private:
    QByteArray vorher_;
};

TEST_F(VereinszugehoerigkeitLauf, WritesTheStaysIntoTheSquadsAndTheLatestIntoTheRecords) {
    legeAn();
    QStringList texte;
    const VereinszugehoerigkeitErgebnis e =
        VereinszugehoerigkeitErmitteln([&texte](const QString& t, bool) { texte << t; });
    EXPECT_TRUE(e.Fehler.isEmpty());
    EXPECT_EQ(texte.first(), QStringLiteral("Zurücksetzen der Spieler Datenbank"));
    EXPECT_TRUE(texte.contains(liga.namensaenderung.neuerName)) << "the club under its newest name";
    EXPECT_EQ(seit("2001/02"), (std::vector<QByteArray>{"2001", "2001", "2001", "2001"}));
    EXPECT_EQ(seit("2002/03"), (std::vector<QByteArray>{"2001", "2001", "1995", "2003"}));
    EXPECT_EQ(seit("2003/04"), (std::vector<QByteArray>{"2001", "2003", "2003", "2003", "2003", "2004"}))
        << "followed through the name change; a gap, a transfer and a hand year restart the stay";
    EXPECT_EQ(seit("2004/05"), (std::vector<QByteArray>{"2001", "2004"}));
    EXPECT_EQ(leseDateiBytes(kaderDatei("2002/03"))[70 * 2 + 1], 'M') << "the mark entered by hand stays";

    struct Satz {
        std::uint16_t nr;
        std::uint16_t verein;
        const char* saison;
        const char* seit;
    };
    const Satz erwartet[] = {{2, neu_, "2004/05", "2001"}, {3, neu_, "2003/04", "2003"}, {4, b_, "2003/04", "2003"},
                             {5, b_, "2003/04", "2003"},   {6, b_, "2004/05", "2004"}};
    for (const Satz& s : erwartet) {
        const QByteArray r = satz(s.nr);
        EXPECT_EQ(u16an(r, 148), s.verein) << s.nr;
        EXPECT_EQ(pstrAn(r, 158), QByteArray(s.saison)) << s.nr;
        EXPECT_EQ(pstrAn(r, 150), QByteArray(s.seit)) << s.nr;
    }
    EXPECT_EQ(satz(1)[0], 'D') << "the deleted record is not written";
    EXPECT_EQ(u16an(satz(1), 148), 0);

    // A second run over unchanged squads writes the same bytes.
    std::vector<QByteArray> vorher;
    for (const std::string& s : liga.saisons) vorher.push_back(leseDateiBytes(kaderDatei(s)));
    const QByteArray spielerVorher = leseDateiBytes(spielerDatei());
    VereinszugehoerigkeitErmitteln();
    for (std::size_t i = 0; i < liga.saisons.size(); ++i) {
        EXPECT_EQ(leseDateiBytes(kaderDatei(liga.saisons[i])), vorher[i]) << liga.saisons[i];
    }
    EXPECT_EQ(leseDateiBytes(spielerDatei()), spielerVorher);
    EXPECT_EQ(LigaControl.Saison.str(), liga.saisons.back()) << "the open season given back";
}

}  // namespace
