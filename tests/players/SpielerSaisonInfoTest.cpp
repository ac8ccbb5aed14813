// A player's season at a club without a window, on a generated league whose match details, squad
// entries, relegation file and a promotion round are written byte by byte in the test: which
// matches make rows, the substitution minutes at each padding boundary, goal kinds, missed
// penalties, cards on the bench, the relegation and round rows, the totals, the status line and
// a withdrawn club.

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

#include "core/Datenverfuegbarkeit.h"
#include "core/LigaBackup.h"
#include "core/Programmpfade.h"
#include "core/SaisonOeffnen.h"
#include "core/TLiga.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpieler.h"
#include "platform/MyStringGrid.h"
#include "players/SpielerSaisonInfo.h"
#include "players/SpielerSaisonInfoAnzeigenForm.h"
#include "shell/BefehlsRegister.h"
#include "support/DienstAttrappe.h"
#include "players/SpielerDateien.h"
#include "support/TestLiga.h"

namespace {

using namespace spielerdateien;

// Builds a league of six clubs and a promotion round of four in one temporary directory, then
// writes the match details, squad, relegation and round files over it. The tests look at one
// player of one club, and the cells they expect depend on the data set in `schreibeDateien`.
class SpielerSaisonInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3, .details = false});
        // The round uses the directory and the base data of league "001", so clubs and players
        // have the same numbers in both. Details are switched off in both leagues because the test
        // writes its own.
        runde = TestLiga::erzeuge(tmp.path(), {.saisons = 1,
                                               .vereine = 4,
                                               .seed = 4,
                                               .ligaName = "Testliga Aufstiegsrunde",
                                               .ligaExt = "002",
                                               .details = false,
                                               .stammExt = "001",
                                               .datenVerzeichnisVon = "001"});
        verein = liga.vereine[0];
        kader = liga.spielerDesVereins.at(verein);
        // Index 5 lies within the first eleven, so the lineup with him is simply the first eleven
        // players.
        spieler = kader[5];
        // Starts at 1 and so leaves the club itself out: a row naming the club as its own opponent
        // finds no name here to match.
        for (std::size_t i = 1; i < liga.vereine.size(); ++i) namen[liga.vereine[i]] = liga.vereinsNamen[i];
        for (const TestLiga::Spiel& s : liga.spiele) {
            if (s.heim == verein || s.gast == verein) spielAm[s.spieltag] = s;
        }
        // The files have to be complete before the season is opened below.
        schreibeDateien();
        ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));
    }
    // The open season, the league list and the base path are global. They are reset here because
    // the temporary directory disappears with the fixture and the next test builds its own.
    void TearDown() override {
        SchliesseSaison();
        LigaListe.assign(1, TLiga{});
        AnzahlLigen = 0;
        SetzeBasisPfad(QString());
    }

    std::uint16_t gegner(int tag) const {
        const TestLiga::Spiel& s = spielAm.at(tag);
        return s.heim == verein ? s.gast : s.heim;
    }
    std::vector<std::uint16_t> elfMit() const { return {kader.begin(), kader.begin() + 11}; }
    // Takes twelve players and removes index 5, which leaves eleven without him. Players 12 and 13
    // are in neither lineup and serve as substitutes.
    std::vector<std::uint16_t> elfOhne() const {
        std::vector<std::uint16_t> elf(kader.begin(), kader.begin() + 12);
        elf.erase(elf.begin() + 5);
        return elf;
    }

    void schreibeDateien() {
        const QString d = liga.datenPfad;
        const std::uint16_t bank = kader[12];
        const std::uint16_t anderer = gegner(7);
        // Looks up the match number by matchday, since the details are stored by match number.
        const auto spiel = [&](int tag, std::vector<QByteArray> saetze) { return Spiel{spielAm.at(tag).spielnummer, saetze}; };
        schreibeDetails(
            d, QStringLiteral("2001-02"), QStringLiteral("001"),
            {spiel(1, {aufstellung(verein, elfMit()), auswechslungen({{1, verein, spieler, bank, 9}}),
                       ereignisse('T', {{verein, spieler, 1, 5}, {verein, spieler, 6, 7}}),
                       ereignisse('V', {{verein, spieler, 3, 8}})}),
             spiel(2, {aufstellung(verein, elfOhne()), auswechslungen({{2, verein, kader[6], spieler, 10}}),
                       ereignisse('T', {{verein, spieler, 3, 50}, {verein, spieler, 5, 60}}),
                       fehlelfmeter({{verein, spieler}})}),
             spiel(3, {aufstellung(verein, elfOhne()), auswechslungen({{1, verein, kader[6], spieler, 45}}),
                       ereignisse('V', {{verein, spieler, 3, 50}})}),
             spiel(4, {aufstellung(verein, elfOhne()), auswechslungen({{1, verein, kader[6], spieler, 100},
                                                                       {4, verein, kader[7], kader[13], 70}})}),
             spiel(5, {aufstellung(verein, elfOhne()), auswechslungen({{3, verein, kader[6], spieler, 0}})}),
             spiel(6, {aufstellung(verein, elfOhne()), auswechslungen({{1, verein, kader[6], spieler, 60}}),
                       ereignisse('V', {{verein, spieler, 3, 50}, {verein, spieler, 2, 70}})}),
             spiel(7, {aufstellung(verein, elfOhne()), ereignisse('T', {{verein, spieler, 1, 30}})}),
             spiel(8, {aufstellung(anderer, elfOhne()), aufstellung(verein, elfMit()),
                       ereignisse('T', {{anderer, spieler, 99, 20}}),
                       ereignisse('V', {{verein, spieler, 1, 80}, {anderer, spieler, 3, 81}})}),
             spiel(10, {aufstellung(verein, elfMit()), ereignisse('V', {{verein, spieler, 4, 30}})})});

        // Relegation: against the round's club at home and away, and a decider in the league in
        // which the club is the away side.
        const std::uint16_t rundenVerein = runde.vereine[0];
        const std::uint16_t ligaGegner = gegner(1);
        // The club is at home in 1001 and away in 1002 and 1003. The last match is between two
        // clubs of league "001", so the league alone cannot tell which side is the opponent.
        schreibeRelegation(d + QStringLiteral("2001-02R.001"),
                           {{1001, verein, "001", rundenVerein, "002", {aufstellung(verein, elfMit())}},
                            {1002, rundenVerein, "002", verein, "001",
                             {aufstellung(verein, elfOhne()), auswechslungen({{1, verein, kader[6], spieler, 60}}),
                              ereignisse('T', {{verein, spieler, 6, 70}})}},
                            {1003, ligaGegner, "001", verein, "001", {aufstellung(verein, elfMit())}}});

        // From here on `liga` means these counters and hides the member of the same name, which is
        // why the paths use `d`. They begin with 9 matches, 1 substitution off, 6 on and 5 goals.
        const Zaehler liga{9, 1, 6, 5, 1, 1, 1, 4, 1, 1};
        // Says 2 matches although the relegation file has 3. A total of 2 therefore shows that it
        // comes from the squad entry and not from counting rows.
        const Zaehler relegation{2, 0, 1, 1, 0, 0, 0, 0, 0, 0};
        // Another player's entry comes first, so his own has to be searched for.
        schreibeDateiBytes(d + QStringLiteral("2001-02N.001"),
                           kaderEintrag('A', verein, kader[0]) + kaderEintrag('A', verein, spieler, liga, relegation));

        // The promotion round of the season in the same directory: the club plays it too.
        schreibeDateiBytes(d + QStringLiteral("2001-02C.002"),
                           saisonSatz("002", "2001/02", {verein, rundenVerein}, 1, 1));
        schreibeDateiBytes(d + QStringLiteral("2001-02E.002"), spieltagSatz(1, {{1, rundenVerein, verein}}));
        schreibeDetails(d, QStringLiteral("2001-02"), QStringLiteral("002"),
                        {{1, {aufstellung(rundenVerein, elfOhne()), aufstellung(verein, elfMit()),
                              ereignisse('T', {{verein, spieler, 5, 12}})}}});
    }

    QTemporaryDir tmp;
    TestLiga::Daten liga;
    TestLiga::Daten runde;
    std::uint16_t verein = 0;
    std::uint16_t spieler = 0;
    std::vector<std::uint16_t> kader;
    std::map<std::uint16_t, QString> namen;
    std::map<int, TestLiga::Spiel> spielAm;
};

TSpieler spielerMitNummer(std::uint16_t nummer) {
    TSpieler s{};
    // The cleared buffer replaces this value, so the fields not set below hold what
    // `ClearSpielerPuffer` leaves in them.
    ClearSpielerPuffer();
    s = SpielerPuffer;
    s.SpielerStatus = 'A';
    s.SpielerNummer = nummer;
    s.Nachname = "Brandt";
    s.Vorname = "Jens";
    s.Geburtsdatum = "03071980";
    return s;
}

TEST_F(SpielerSaisonInfoTest, RowsOfTheMatchesHeTookPartInWithTheirCells) {
    // The relegation rows come from the relegation file of the season shown, whatever the flags
    // of the open season say.
    DatenVerfuegbarkeit[VerfuegbarRelegation] = 0;
    SpielerSaisonInfo info(spielerMitNummer(spieler), verein);
    info.Berechne();
    // Eight league rows, three of the relegation and one of the round. Matchday 7 is missing
    // because he did not play and matchday 9 because it has no details. The ASSERT protects the
    // indexes up to 11 below.
    ASSERT_EQ(info.Spiele.size(), 12u);
    const auto n = [&](int tag) { return namen.at(gegner(tag)); };
    // Columns 2 and 3 hold the minutes of coming on and going off, column 4 the goals and columns
    // 5 to 8 some of their kinds. Columns 10 to 14 hold own goals, missed penalties and the three
    // cards. A zero in 10 and 11 is shown as blanks of the column's width, in the others as an
    // empty cell. The star on matchday 6 marks the caution on the bench.
    const std::vector<QStringList> erwartet = {
        {"  1.", n(1), "", "    9.", "   2", "", "", "   1", "    1", "", "   ", "    ", "   1", "", ""},
        {"  2.", n(2), "  10.", "", "   2", "   1", "   1", "", "", "", "   ", "    1", "", "", ""},
        {"  3.", n(3), "  45.", "", "", "", "", "", "", "", "   ", "    ", "   1", "", ""},
        {"  4.", n(4), "  Ja", "", "", "", "", "", "", "", "   ", "    ", "", "", ""},
        {"  5.", n(5), "  Ja", "", "", "", "", "", "", "", "   ", "    ", "", "", ""},
        {"  6.", n(6) + " *", "  60.", "", "", "", "", "", "", "", "   ", "    ", "   1", "   1", ""},
        {"  8.", n(8), "", "", "", "", "", "", "", "", "   1", "    ", "", "", "   1"},
        {"10.", n(10), "", "", "", "", "", "", "", "", "   ", "    ", "", "", ""},
    };
    // Compares the eight league rows; the relegation and round rows follow separately.
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(info.Zellen(i), erwartet[i]);
        EXPECT_EQ(info.Spiele[i].Relegation, 0);
        EXPECT_EQ(info.Spiele[i].LigaExt, QStringLiteral("001"));
    }
    EXPECT_EQ(info.Spiele[0].SpielNummer, spielAm.at(1).spielnummer);
    EXPECT_TRUE(info.BankVerwarnung) << "the card on the bench of matchday 6";

    // Relegation rows after the league's: the opponent is the side that is not the club, in the
    // decider of the league too; their matchday is the season's current one.
    const QString rundenName = runde.vereinsNamen[0];
    for (std::size_t i = 8; i <= 10; ++i) {
        EXPECT_EQ(info.Spiele[i].Relegation, 1);
        EXPECT_EQ(info.Zellen(i)[0], QStringLiteral("RL"));
        EXPECT_EQ(info.Spiele[i].Spieltag, 10);
    }
    EXPECT_EQ(info.Spiele[8].SpielNummer, 1001);
    EXPECT_EQ(info.Zellen(8)[1], rundenName);
    EXPECT_EQ(info.Zellen(9)[1], rundenName);
    EXPECT_EQ(info.Zellen(9)[2], QStringLiteral("  60."));
    EXPECT_EQ(info.Zellen(9)[7], QStringLiteral("   1"));
    EXPECT_EQ(info.Zellen(10)[1], n(1)) << "not the club itself";

    // The round row: its own matchday without padding, the round named behind the opponent.
    EXPECT_EQ(info.Spiele[11].Runde, 1);
    EXPECT_EQ(info.Spiele[11].LigaExt, QStringLiteral("002"));
    EXPECT_EQ(info.Zellen(11)[0], QStringLiteral("1."));
    EXPECT_EQ(info.Zellen(11)[1], rundenName + QStringLiteral(" (Aufstiegsr.)"));
    // The goal of kind 5 appears in the same column as the one on matchday 2.
    EXPECT_EQ(info.Zellen(11)[6], QStringLiteral("   1"));
}

TEST_F(SpielerSaisonInfoTest, TotalsFromTheSquadEntryAndTheCountedGoals) {
    SpielerSaisonInfo info(spielerMitNummer(spieler), verein);
    info.Berechne();
    // Matches, substitutions, goals and cards are the counters of the squad entry. Headers and
    // free kicks have no counter there and are added up from the rows.
    const TSaisonSummen l = info.LigaSummen();
    EXPECT_EQ(l.Spiele, 9);
    EXPECT_EQ(l.Ausgewechselt, 1);
    EXPECT_EQ(l.Eingewechselt, 6);
    EXPECT_EQ(l.Tore, 5);
    EXPECT_EQ(l.Eigentore, 1);
    EXPECT_EQ(l.Elfmetertore, 1);
    EXPECT_EQ(l.VerschosseneElfmeter, 1);
    EXPECT_EQ(l.Gelb, 4);
    EXPECT_EQ(l.GelbRot, 1);
    EXPECT_EQ(l.Rot, 1);
    EXPECT_EQ(l.Kopfballtore, 1) << "matchday 1";
    EXPECT_EQ(l.Freistosstore, 2) << "matchday 2 and the promotion round";
    ASSERT_TRUE(info.MitRelegation());
    const TSaisonSummen r = info.RelegationSummen();
    EXPECT_EQ(r.Spiele, 2);
    EXPECT_EQ(r.Tore, 1);
    EXPECT_EQ(r.Kopfballtore, 1);
    // The free kick of the round belongs to the league's total and must not appear here.
    EXPECT_EQ(r.Freistosstore, 0);
    EXPECT_TRUE(info.StatusText.isEmpty());
    EXPECT_EQ(info.Titel, QStringLiteral("Testliga Saison 2001/02"));
    EXPECT_EQ(info.Geburtsdatum, QStringLiteral("03.07.1980"));
    EXPECT_EQ(info.GruppenTitel, QStringLiteral("Brandt, Jens (") + liga.vereinsNamen[0] + u')');
}

TEST_F(SpielerSaisonInfoTest, AClubOfTheSameNumberInAnotherLeagueIsAnotherClub) {
    // A league of its own files counts its clubs and players from 1 as this one does: its club
    // of the club's number is another club, its player of the player's number another player.
    // Its relegation matches against this league stand in this league's relegation file too.
    SchliesseSaison();
    const TestLiga::Daten andere = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9, .ligaName = "Andere Liga", .ligaExt = "003", .details = false});
    // The test means something only if both leagues really use the same club number.
    ASSERT_EQ(andere.vereine[0], verein);
    std::vector<std::uint16_t> fremdeElf = andere.spielerDesVereins.at(verein);
    fremdeElf.resize(11);
    // Puts his number into the foreign eleven, so that the lineup too contains someone who could
    // be mistaken for him.
    fremdeElf[4] = spieler;
    const std::uint16_t ligaVerein = liga.vereine[1];
    schreibeRelegation(
        liga.datenPfad + QStringLiteral("2001-02R.001"),
        {// The other league's club of the same number against another club of this league.
         {1004, verein, "003", ligaVerein, "001",
          {aufstellung(verein, fremdeElf), aufstellung(ligaVerein, liga.spielerDesVereins.at(ligaVerein)),
           ereignisse('T', {{verein, spieler, 1, 10, 1, 0}}), ereignisse('V', {{verein, spieler, 3, 20}})}},
         // The club at home against the club of its number there: the away side's goal by the
         // player of the same number is not his.
         {1005, verein, "001", verein, "003",
          {aufstellung(verein, elfMit()), aufstellung(verein, fremdeElf),
           ereignisse('T', {{verein, spieler, 1, 30, 0, 1}, {verein, spieler, 6, 80, 1, 1}})}}});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons.back()));

    SpielerSaisonInfo info(spielerMitNummer(spieler), verein);
    info.Berechne();
    std::vector<TSpielEinsatz> relegation;
    for (const TSpielEinsatz& z : info.Spiele)
        if (z.Relegation == 1) relegation.push_back(z);
    ASSERT_EQ(relegation.size(), 1u) << "only the match the club played";
    EXPECT_EQ(relegation[0].SpielNummer, 1005);
    EXPECT_EQ(relegation[0].Gegner, andere.vereinsNamen[0]);
    EXPECT_EQ(relegation[0].InAufstellung, 1);
    // One goal, the header that made it 1:1. The goal of kind 1 for the away side would show as a
    // second goal and as a shot with the left foot.
    EXPECT_EQ(relegation[0].Tore, 1);
    EXPECT_EQ(relegation[0].Kopfballtore, 1);
    EXPECT_EQ(relegation[0].Linksschuss, 0);
    EXPECT_EQ(info.RelegationSummen().Kopfballtore, 1);
}

// `andererVerein` adds an active entry at a second club. The %1 in the text stands for that club's
// name, which is known only once the league has been generated.
struct StatusFall {
    char status;
    bool andererVerein;
    const char* text;
};

class SpielerStatus : public SpielerSaisonInfoTest, public ::testing::WithParamInterface<StatusFall> {};

TEST_P(SpielerStatus, StatusLineOfTheSquadEntry) {
    const StatusFall& f = GetParam();
    const std::uint16_t anderer = liga.vereine[2];
    QByteArray n = kaderEintrag(f.status, verein, spieler);
    if (f.andererVerein) n += kaderEintrag('A', anderer, spieler);
    // Replaces the squad file after the season was opened, so the calculation has to read the file
    // and cannot rely on the squad loaded before.
    schreibeDateiBytes(liga.datenPfad + QStringLiteral("2001-02N.001"), n);
    SpielerSaisonInfo info(spielerMitNummer(spieler), verein);
    info.Berechne();
    QString erwartet = QString::fromUtf8(f.text);
    erwartet.replace(QStringLiteral("%1"), liga.vereinsNamen[2]);
    EXPECT_EQ(info.StatusText, erwartet);
}

// With a second entry the text names the new club; without one it speaks of another club in
// general. An active player has no status line even when he also stands in a second squad.
INSTANTIATE_TEST_SUITE_P(
    Kaderstatus, SpielerStatus,
    ::testing::Values(StatusFall{'G', true, "Der Spieler wurde an %1 ausgeliehen."},
                      StatusFall{'G', false, "Der Spieler wurde an einen anderen Verein ausgeliehen."},
                      StatusFall{'T', true, "Der Spieler wurde zu(m) %1 transferiert."},
                      StatusFall{'T', false, "Der Spieler wurde zu einem anderen Verein transferiert."},
                      StatusFall{'V', false, "Der Vertrag des Spielers wurde aufgelöst."},
                      StatusFall{'A', true, ""}));

TEST_F(SpielerSaisonInfoTest, WithdrawnClubAndMissingFiles) {
    for (const char status : {'I', 'R', 'M'}) {
        // Loads the season afresh, which undoes the status set in the round before.
        LadeOffeneSaisonNeu();
        // The club slots are counted from 1.
        int slot = 1;
        while (SaisonDaten.VereinsNummern[slot] != verein) ++slot;
        // Changed in memory only. 'I' and 'R' are taken over as a withdrawal, while 'M' gives a
        // blank and no text.
        SaisonDaten.VereinsStatus[slot] = status;
        SpielerSaisonInfo info(spielerMitNummer(spieler), verein);
        info.Berechne();
        EXPECT_EQ(info.Rueckzug, status == 'M' ? ' ' : status);
        EXPECT_EQ(info.RueckzugText(),
                  status == 'I' ? QStringLiteral(
                                      "Die Spiele wurden annulliert. Verein wegen Insolvenz vom Spielbetrieb zurückgezogen.")
                  : status == 'R' ? QStringLiteral("Die Spiele wurden annulliert. Verein vom Spielbetrieb zurückgezogen.")
                                  : QString());
    }

    // Without squad, index, detail and relegation files: no rows, no totals, no message.
    for (const char* art : {"N", "I", "D", "R"}) QFile::remove(liga.datenPfad + QStringLiteral("2001-02%1.001").arg(art));
    // The round has files of its own in the same directory and would still give a row while its
    // index exists.
    QFile::remove(liga.datenPfad + QStringLiteral("2001-02I.002"));
    SpielerSaisonInfo leer(spielerMitNummer(spieler), verein);
    leer.Berechne();
    EXPECT_TRUE(leer.Spiele.empty());
    EXPECT_EQ(leer.LigaSummen().Spiele, 0);
    EXPECT_FALSE(leer.MitRelegation());
}

TEST_F(SpielerSaisonInfoTest, TheWindowOpensRelegationAndRoundMatchesInTheirModes) {
    // Takes the place of the match view and records the calls, so the clicks below open no real
    // window.
    DienstAttrappe<SpielAnsichtAufruf> ansicht(Befehlsregister().SpielAnsicht);
    std::vector<std::string> ligen;
    // Notes the current league while the view is open. For a match of the round the window has to
    // switch to league "002" before the call.
    ansicht.waehrendOffen = [&](const SpielAnsichtAufruf&) { ligen.push_back(LigaControl.LigaExt.str()); };
    TSpielerSaisonInfoAnzeigen w;
    w.SetzeAufruf({spielerMitNummer(spieler), verein});
    w.show();
    // The calculation runs from the event loop after the window is shown and not within `show`.
    // The limit of 20 turns keeps a calculation that does not come from hanging the test.
    for (int i = 0; i < 20 && !w.Berechnet(); ++i) QApplication::processEvents();
    ASSERT_TRUE(w.Berechnet());
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("RelegationsBlock"))->isVisible());
    EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("LabelInfo"))->isVisible()) << "the bench caution";
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelRelSpiele"))->text(), QStringLiteral("2"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("LabelFreistTore"))->text(), QStringLiteral("2"));
    auto* grid = w.findChild<TMyStringGrid*>(QStringLiteral("StringGrid1"));
    auto* knopf = w.findChild<QPushButton*>(QStringLiteral("SpielInfoButton"));
    // One heading row and twelve matches, so grid row 9 is `Spiele[8]`, the first relegation
    // match, and row 12 is `Spiele[11]`, the one of the round.
    ASSERT_EQ(grid->RowCount(), 13);
    for (const int zeile : {9, 12}) {
        grid->SetRow(zeile);
        ASSERT_TRUE(knopf->isEnabled());
        knopf->click();
    }
    ASSERT_EQ(ansicht.aufrufe.size(), 2u);
    EXPECT_EQ(ansicht.aufrufe[0].Spielmodus, SpielmodusRelegation);
    EXPECT_EQ(ansicht.aufrufe[0].SpielNummer, 1001);
    EXPECT_EQ(ansicht.aufrufe[0].Spieltag, 10);
    EXPECT_EQ(ansicht.aufrufe[1].Spielmodus, SpielmodusLiga);
    EXPECT_EQ(ansicht.aufrufe[1].SpielNummer, 1);
    EXPECT_EQ(ansicht.aufrufe[1].Spieltag, 1) << "the round's own matchday";
    EXPECT_EQ(ligen, (std::vector<std::string>{"001", "002"}));
    w.reject();
    // Zero means that each switch to another league was undone, so closing the window leaves the
    // season as it was before.
    EXPECT_EQ(LigaControlTiefe(), 0);
}

// Neither case is an error: the calculation ends with an empty list of matches.
TEST_F(SpielerSaisonInfoTest, PlayerNumberZeroAndAClubNotInTheSeasonGiveNothing) {
    SpielerSaisonInfo ohneNummer(spielerMitNummer(0), verein);
    ohneNummer.Berechne();
    EXPECT_TRUE(ohneNummer.Spiele.empty());
    SpielerSaisonInfo fremd(spielerMitNummer(spieler), 999);
    fremd.Berechne();
    EXPECT_TRUE(fremd.Spiele.empty());
}

}  // namespace
