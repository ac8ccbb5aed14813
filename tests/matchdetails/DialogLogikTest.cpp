// The editor dialogs' rules without windows: list lines and orders, which players each dialog
// lists, the goal and card kinds, the checks of OK, the line-up mirror, the remark split and
// the penalty rows, the coach texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PersonenLookups.h"
#include "core/TKaderEintrag.h"
#include "core/TSpielDetails.h"
#include "matchdetails/AufstellungUebernahme.h"
#include "matchdetails/BemerkungLogik.h"
#include "matchdetails/DetailGruppen.h"
#include "matchdetails/DetailTrainer.h"
#include "matchdetails/Ereignisarten.h"
#include "matchdetails/SpielerListe.h"

namespace {

// Builds one list entry from UTF-8 literals. The defaults stand for a player without artist name,
// later name, shirt number (0) or position (blank) and with status 'A', which adds no text to a
// line, so a case names just the values it depends on.
TSpielerListenEintrag eintrag(std::uint16_t nummer, const char* nachname, const char* vorname,
                              const char* kuenstler = "", const char* neu = "", const char* neuAb = "",
                              std::uint16_t rueckennummer = 0, char position = ' ', char status = 'A') {
    TSpielerListenEintrag e;
    e.SpielerNummer = nummer;
    e.Nachname = QString::fromUtf8(nachname);
    e.Vorname = QString::fromUtf8(vorname);
    e.Kuenstlername = QString::fromUtf8(kuenstler);
    e.NeuerName = QString::fromUtf8(neu);
    e.NeuerNameAb = QString::fromUtf8(neuAb);
    e.RueckenNummer = rueckennummer;
    e.Position = position;
    e.Status = status;
    return e;
}

// Reduces a list to its player numbers in list order, so that one comparison checks both which
// players are listed and in what order.
std::vector<std::uint16_t> nummern(const TSpielerListe& liste) {
    std::vector<std::uint16_t> n;
    for (const TSpielerListenEintrag& e : liste) n.push_back(e.SpielerNummer);
    return n;
}

// One expected list line: `e` is formatted for the dialog named by `art` and must give `zeile`, in
// UTF-8. An empty `zeile` means that the entry gives no text at all.
struct ZeilenFall {
    const char* was;
    TSpielerListenEintrag e;
    Listenart art;
    const char* zeile;
};

// Checks the text of a single entry: the shirt column, the name valid on the match date, the
// position, and the status, which depends on the dialog.
TEST(SpielerListe, ZeilenUndNamen) {
    // A missing digit of the shirt number is filled with two blanks, not one: 7 gives "  7 ", 10
    // gives "10 ", and no number gives five blanks, or six in the goal dialog. Position and status
    // follow the name in brackets and are left out when there is nothing to say.
    const ZeilenFall faelle[] = {
        {"artist", eintrag(1, "Schmidt", "Karl", "Kalle", "", "", 7, 'S'), Listenart::Aufstellung,
         "  7 Kalle (Schmidt, Karl)  (Sturm)"},
        {"later name before the date", eintrag(2, "Alt", "Eva", "", "Neu", "20030314", 10, 'A'), Listenart::Wechsel,
         "10 Neu, Eva  (Abwehr)"},
        {"later name on the date", eintrag(2, "Alt", "Eva", "", "Neu", "20030315", 99), Listenart::Wechsel,
         "99 Alt, Eva"},
        {"no shirt, extra blank in the goal dialog", eintrag(3, "Ohne", "", "", "", "", 0, 'T'),
         Listenart::TorVerwarnung, "      Ohne  (Tor)"},
        {"status only in pick window", eintrag(4, "Leih", "Max", "", "", "", 5, 'M', 'G'), Listenart::Aufstellung,
         "  5 Leih, Max  (Mittelfeld) (Ausgeliehen)"},
        {"status in substitution dialog", eintrag(4, "Weg", "Max", "", "", "", 0, ' ', 'V'), Listenart::Wechsel,
         "     Weg, Max (Vertrag aufgelöst)"},
        {"no status in goal dialog", eintrag(4, "Weg", "Max", "", "", "", 0, ' ', 'T'), Listenart::TorVerwarnung,
         "      Weg, Max"},
        {"player 0 not shown", eintrag(0, "Niemand", "X"), Listenart::Aufstellung, ""},
    };
    // All cases share the match date 20030315. A later name that applies from 20030314 is shown,
    // while one that applies from 20030315 itself is not yet: the start date has to lie before the
    // match date.
    for (const ZeilenFall& f : faelle) {
        EXPECT_EQ(SpielerListenZeile(f.e, QStringLiteral("20030315"), f.art), QString::fromUtf8(f.zeile)) << f.was;
    }
    // Every name part is long here, in order to reach the limit of the line. std::string repeats
    // the letter, and its buffer lives until the full expression ends, which is long enough
    // because `eintrag` converts the text to QString.
    const TSpielerListenEintrag lang = eintrag(5, std::string(25, 'N').c_str(), std::string(20, 'V').c_str(),
                                               std::string(20, 'K').c_str(), "", "", 12, 'M');
    // Artist name, " (", surname, ", ", first name and ")" add up to 20 + 2 + 25 + 2 + 20 + 1 = 70
    // characters: the name alone is not shortened.
    EXPECT_EQ(SpielerListenName(lang, QStringLiteral("20030315")).size(), 20 + 2 + 25 + 2 + 20 + 1);
    // The same name exceeds the line before number and position are even counted, so the finished
    // line is held to 60 characters.
    EXPECT_EQ(SpielerListenZeile(lang, QStringLiteral("20030315"), Listenart::Aufstellung).size(), 60);
    // An artist name wins over the surname and needs no full date: "2003" is enough here. The two
    // lines below step around the match date, with the later name applying one day before it
    // (shown) and one day after it (not shown).
    EXPECT_EQ(SpielerAnzeigeNameAm(eintrag(1, "Schmidt", "Karl", "Kalle"), QStringLiteral("2003")), "Kalle");
    EXPECT_EQ(SpielerAnzeigeNameAm(eintrag(2, "Alt", "Eva", "", "Neu", "20030314"), QStringLiteral("20030315")), "Neu");
    EXPECT_EQ(SpielerAnzeigeNameAm(eintrag(2, "Alt", "Eva", "", "Neu", "20030316"), QStringLiteral("20030315")), "Alt");
    // The status text on its own ends in " !", unlike the bracketed form in the list lines, so the
    // two wordings have to be kept apart. Status 'A' gives an empty text.
    EXPECT_EQ(SpielerStatusText('G'), "Ausgeliehen !");
    EXPECT_EQ(SpielerStatusText('T'), "Transfer !");
    EXPECT_EQ(SpielerStatusText('V'), "Vertrag aufgelöst !");
    EXPECT_EQ(SpielerStatusText('A'), "");
}

// Checks the three sort orders: 0 by name, 1 by shirt number, 2 by position. The data holds ties
// for each of them, because players with equal keys must keep the order they had before.
TEST(SpielerListe, OrdnungenSindStabil) {
    const TSpielerListe start = {
        eintrag(1, "Zeh", "Anna", "", "", "", 9, 'S'),  eintrag(2, "Müller", "Bert", "", "", "", 0, 'A'),
        eintrag(3, "Alt", "Carl", "", "Zorn", "20991231", 4, 'T'),  // sorts by the later name under "Name"
        eintrag(4, "Muller", "Bert", "", "", "", 4, 'A'),  // same key as Müller: keeps its place behind him
        eintrag(5, "Ärger", "Dora", "", "", "", 0, ' '),  eintrag(6, "Bach", "Emil", "", "", "", 9, 'T'),
    };
    // Each order is applied to a fresh copy of `start`. Sorting the previous result again would
    // carry its order into the ties: after the name order, players 5 and 2 without a shirt number
    // would come out as 5, 2 instead of 2, 5.
    TSpielerListe l = start;
    SortiereSpielerListe(l, 0);
    // Umlauts sort like their base letters: Ärger comes before Bach, and Müller equals Muller.
    // Player 3 is last because he counts as Zorn, which follows Zeh.
    EXPECT_EQ(nummern(l), (std::vector<std::uint16_t>{5, 6, 2, 4, 1, 3}));
    EXPECT_EQ(SpielerListenZeile(l.back(), QStringLiteral("20030315"), Listenart::Aufstellung),
              "  4 Alt, Carl  (Tor)");  // the line shows the old name at the match date
    l = start;
    SortiereSpielerListe(l, 1);
    // Players without a shirt number (0) come first, here 2 and 5. Then the two with number 4 and
    // the two with number 9 follow, each pair in its starting order.
    EXPECT_EQ(nummern(l), (std::vector<std::uint16_t>{2, 5, 3, 4, 1, 6}));
    l = start;
    SortiereSpielerListe(l, 2);
    // The position order is not alphabetical: goalkeepers 'T' (3, 6), then defenders 'A' (2, 4),
    // then the forward 'S' (1), and the player with a blank position last.
    EXPECT_EQ(nummern(l), (std::vector<std::uint16_t>{3, 6, 2, 4, 1, 5}));
}

// Common ground for the player lists: a buffer with home club 11 and away club 22, 70 season
// players, and a squad entry and shirt number for player 3 alone. The season players and the squad
// are globals, so they are cleared before and after each test.
class DialogListen : public ::testing::Test {
protected:
    void SetUp() override {
        ClearSaisonSpieler();
        ClearKader();
        p.Vereinsnummern[1] = 11;
        p.Vereinsnummern[2] = 22;
        // Places count from 1 and player i stands at place i, so player number and list order
        // agree. 70 players are more than the 60 that a list takes, which makes the limit visible.
        for (int i = 1; i <= 70; ++i) {
            TSpieler& s = SaisonSpieler[static_cast<std::size_t>(i)];
            s.SpielerNummer = static_cast<std::uint16_t>(i);
            s.Nachname.setQ(QStringLiteral("Spieler%1").arg(i, 2, 10, QChar(u'0')));
        }
        // The entry sits at place 1 but belongs to player 3. It can reach the right line only if
        // club and player number are matched, not the place in the table.
        Kader[1] = {};
        Kader[1].KaderStatus = 'G';
        Kader[1].VereinsNummer = 11;
        Kader[1].SpielerNummer = 3;
        Kader[1].Spielerposition = 'T';
        // The values are player 3, shirt number 1, club 11.
        p.Rueckennummern = {{3, 1, 11, {}}};
    }
    // The globals outlive the fixture; without this, later tests in the same program would find
    // these players.
    void TearDown() override {
        ClearSaisonSpieler();
        ClearKader();
    }
    // Lines up players 1 to `anzahl` for the home side, player k on position k. This identity lets
    // `wechsel` use a player's number as his position too.
    void stelleAuf(int anzahl) {
        p.Aufstellung[1].VereinsNummer = 11;
        for (int k = 1; k <= anzahl; ++k) {
            p.Aufstellung[1].Spieler[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(k);
            p.Aufstellung[1].Position[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(k);
        }
    }
    // Enters a home substitution in slot `platz`. `raus` is written twice, as the player going off
    // and as his position, which fits the line-up from `stelleAuf` and requires a number that fits
    // into 8 bits.
    void wechsel(int platz, std::uint16_t raus, std::uint16_t rein) {
        p.Wechsel[1].VereinsNummer = 11;
        p.Wechsel[1].Platz[static_cast<std::size_t>(platz)] = {raus, static_cast<std::uint8_t>(raus), rein, 51, 60};
    }
    TDetailpuffer p;
};

// Of the 70 season players the first 60 are listed. List index 2 is player 3, who takes status,
// position and shirt number from his own records; player 4 has no squad entry and gets a blank
// status.
TEST_F(DialogListen, NurDieErsten60MitSquadEintrag) {
    const TSpielerListe alle = GanzerKader(p, 1, 11);
    ASSERT_EQ(alle.size(), 60u);
    EXPECT_EQ(alle[2].Status, 'G');
    EXPECT_EQ(alle[2].Position, 'T');
    EXPECT_EQ(alle[2].RueckenNummer, 1);
    EXPECT_EQ(alle[3].Status, ' ');
}

// Runs one line-up and two substitutions through the three dialogs. Slots 1 and 4 are used with a
// gap between them, so a list that stopped at the first empty slot would miss player 13.
TEST_F(DialogListen, JederDialogSeineSpieler) {
    stelleAuf(11);
    wechsel(1, 2, 12);
    wechsel(4, 5, 13);
    const TSpielerListe pick = AufstellungsListe(p, 1, 11);
    // 60 listed players less the 11 in the line-up leave 49. Player 12 stays on offer although he
    // comes on as a substitute, since just the line-up is taken out here.
    EXPECT_EQ(pick.size(), 49u);
    EXPECT_EQ(pick.front().SpielerNummer, 12);
    // The substitution dialog drops the players coming on elsewhere but keeps this one's.
    EXPECT_EQ(nummern(WechselListe(p, 1, 11, 13)).front(), 13);
    // 60 less 11 in the line-up less player 12, who comes on in the other slot, gives 48. With 0
    // as the current player 13 drops out as well, so the list begins at 14.
    EXPECT_EQ(WechselListe(p, 1, 11, 13).size(), 48u);
    EXPECT_EQ(WechselListe(p, 1, 11, 0).front().SpielerNummer, 14);
    // The goal dialog: line-up and the players coming on, also in the fourth slot.
    const TSpielerListe tor = TorVerwarnungsListe(p, 1, 11, 4);
    // 11 players of the line-up plus 12 and 13 coming on. The unknown scorer is a special value
    // and not an absent player, so he does not widen the list to the whole squad.
    EXPECT_EQ(tor.size(), 13u);
    EXPECT_EQ(tor.back().SpielerNummer, 13);
    EXPECT_EQ(TorVerwarnungsListe(p, 1, 11, UnbekannterTorschuetze).size(), 13u);
    // A current player who did not play brings the whole squad.
    EXPECT_EQ(TorVerwarnungsListe(p, 1, 11, 40).size(), 60u);
    // With an empty line-up there is nobody to narrow the list to, so the whole squad is offered
    // even though the substitutions are still entered.
    p.Aufstellung[1] = {};
    EXPECT_EQ(TorVerwarnungsListe(p, 1, 11, 0).size(), 60u);
}

// Fixes the order of the choices and their codes. The two are independent: "Eigentor" is the
// fourth text but has code 99, so a code must be looked up by text and never taken from the list
// index.
TEST(Ereignisarten, AuswahlInDerListenfolge) {
    const std::vector<QString> tore = {
        "",         "Brust",        "Eckball",          "Eigentor", "Elfmeter",     "Elfmeter-Nachschuss",
        "Fallrückzieher", "Foulelfmeter", "Freistoß", "Freistoß (direkt)", "Hacke", "Handelfmeter",
        "Kopfball", "Linksschuss",  "Rechtsschuss"};
    EXPECT_EQ(AuswahlTexte(TorartTabelle(false)), tore);
    std::vector<QString> relegation = tore;
    // Index 6 lies behind "Elfmeter-Nachschuss" and before "Fallrückzieher". The relegation table
    // differs from the normal one by this single entry.
    relegation.insert(relegation.begin() + 6, QStringLiteral("Elfmeterschießen"));
    EXPECT_EQ(AuswahlTexte(TorartTabelle(true)), relegation);
    EXPECT_EQ(AuswahlTexte(KartenartTabelle()),
              (std::vector<QString>{"", "Gelbe Karte", "Gelb-Rote Karte", "Rote Karte", "Zeitstrafe"}));
    EXPECT_EQ(CodeZuText(TorartTabelle(false), QStringLiteral("Eigentor")), 99);
    // A text that the table does not hold gives code 0. The penalty shoot-out therefore has its
    // code 8 in the relegation table alone.
    EXPECT_EQ(CodeZuText(TorartTabelle(false), QStringLiteral("Elfmeterschießen")), 0);
    EXPECT_EQ(CodeZuText(TorartTabelle(true), QStringLiteral("Elfmeterschießen")), 8);
    EXPECT_EQ(CodeZuText(KartenartTabelle(), QStringLiteral("Zeitstrafe")), 4);
    EXPECT_EQ(TextZuCode(TorartTabelle(false), 14), "Freistoß (direkt)");
    // The wording changes with the count: "noch keine" for 0, "erst" and the singular for 1, and
    // "bereits" with the plural for 4.
    EXPECT_EQ(GelbeKartenText(0), "Hat noch keine Gelbe Karte!");
    EXPECT_EQ(GelbeKartenText(1), "Hat erst 1 Gelbe Karte!");
    EXPECT_EQ(GelbeKartenText(4), "Hat bereits 4 Gelbe Karten!");
}

// Checks what OK does in the goal and card dialog: accept, refuse with a message, or ask first.
TEST(Ereignisarten, OkPruefungen) {
    TDetailpuffer puffer;
    // Player 7 already has a yellow card, stored in row 2 rather than row 1, so the check has to
    // search the rows to find it.
    puffer.Verwarnungszeilen[2] = TDetailEreignis{};
    puffer.Verwarnungszeilen[2].Art = 'V';
    puffer.Verwarnungszeilen[2].SpielerNummer = 7;
    puffer.Verwarnungszeilen[2].TorOderKartenart = KartenartGelb;
    // `p` holds, in order, card instead of goal, new instead of changed entry, player number,
    // player name, kind and minute. `antwort` is the reply to a question if one is asked, and
    // `fragen` is how many are expected.
    struct Fall {
        const char* was;
        TTorVerwarnungPruefung p;
        bool antwort;
        const char* text;  // nullptr: accepted; "": refused without a further box
        int fragen;
    };
    const Fall faelle[] = {
        {"goal accepted at 120", {false, true, 9, "X", "", "120"}, true, nullptr, 0},
        {"goal at 121", {false, true, 9, "X", "", "121"}, true, "Die Minuten-Angabe darf maximal 120 Minuten sein.", 0},
        {"unknown scorer", {false, true, -1, "", "", ""}, true, nullptr, 0},
        {"no scorer", {false, true, 0, "", "", "5"}, true, "Bitte einen Torschützen auswählen!", 0},
        {"no player", {true, true, 0, "", "Gelbe Karte", ""}, true,
         "Bitte einen Spieler auswählen der\rdie Verwarnung erhalten hat!", 0},
        {"no kind", {true, true, 7, "Otto", "", ""}, true, "Bitte eine Verwarnunsart auswählen.", 0},
        {"second yellow, No", {true, true, 7, "Otto", "Gelbe Karte", "80"}, false, "", 1},
        {"second yellow, Yes", {true, true, 7, "Otto", "Gelbe Karte", "80"}, true, nullptr, 1},
        {"yellow being changed", {true, false, 7, "Otto", "Gelbe Karte", "80"}, false, nullptr, 0},
        {"red card", {true, true, 7, "Otto", "Rote Karte", "80"}, false, nullptr, 0},
    };
    for (const Fall& f : faelle) {
        std::vector<QString> fragen;
        // Stands in for the question box: it keeps the text and gives the prepared answer, so no
        // window is needed and the number of questions can be counted. Changing the stored yellow
        // card and giving a red one must both pass without a question.
        const auto e = PruefeTorVerwarnung(f.p, puffer, [&](const QString& t) {
            fragen.push_back(t);
            return f.antwort;
        });
        // A fatal check, because `fragen[0]` is read next and must exist.
        ASSERT_EQ(fragen.size(), static_cast<std::size_t>(f.fragen)) << f.was;
        if (f.fragen > 0) {
            EXPECT_EQ(fragen[0], QStringLiteral("Otto hat bereits eine Gelbe Karte in dieser Spielpaarung erhalten.\r"
                                                "Soll diese zusätliche Gelbe Karte übernommen werden ?"));
        }
        if (f.text == nullptr) {
            EXPECT_FALSE(e) << f.was;
        } else {
            ASSERT_TRUE(e) << f.was;
            // A refusal without a message is the user's own No to the question. It becomes a null
            // QString here, which compares equal to the empty text in the table.
            EXPECT_EQ(e->Meldung ? e->Meldung->text : QString(), QString::fromUtf8(f.text)) << f.was;
        }
    }
}

// Home positions 1 to 47 correspond to away positions 101 to 147, but not by adding 100: the order
// is reversed within a group. Home 37 becomes 141 and home 41 becomes 137, so both pairs add up to
// 178.
TEST(AufstellungUebernahme, SpiegelInBeideRichtungen) {
    const int paare[][2] = {{1, 101},  {2, 104},  {5, 109},  {13, 110}, {14, 118}, {19, 122}, {27, 123},
                            {28, 131}, {36, 132}, {37, 141}, {41, 137}, {42, 143}, {43, 142}, {47, 144}};
    for (const auto& pr : paare) {
        EXPECT_EQ(GastPosition(pr[0]), pr[1]);
        EXPECT_EQ(HeimPosition(pr[1]), pr[0]);
    }
    int gesehen = 0;
    // The sampled pairs above fix the layout; this loop shows that all 47 home positions stay
    // within 101 to 147 and return to themselves, so no two of them share an away position.
    for (int heim = 1; heim <= 47; ++heim) {
        const int gast = GastPosition(heim);
        EXPECT_GE(gast, 101);
        EXPECT_LE(gast, 147);
        EXPECT_EQ(HeimPosition(gast), heim);
        ++gesehen;
    }
    EXPECT_EQ(gesehen, 47);
    // Numbers outside the source range come back unchanged. An away position given to
    // `GastPosition` is thus not mirrored a second time, and numbers such as 51 and 151 pass
    // through both functions.
    for (const int tag : {0, 48, 51, 101, 147, 151, 200}) EXPECT_EQ(GastPosition(tag), tag);
    for (const int tag : {0, 1, 47, 100, 148, 151}) EXPECT_EQ(HeimPosition(tag), tag);
    EXPECT_EQ(PaarungsText({0, 1002, 1, 2, "A", "B"}), "(Rel.)  A - B");
    // Here too a missing digit counts as two blanks: five blanks before "7." and three before
    // "34.".
    EXPECT_EQ(PaarungsText({7, 55, 1, 2, "A", "B"}), "     7.  A - B");
    EXPECT_EQ(PaarungsText({34, 55, 1, 2, "A", "B"}), "   34.  A - B");
}

// A remark is cut into rows of 50 characters, so 120 characters fill rows 1 to 3 with 50, 50 and
// 20. Used rows are marked 'B' and unused ones ' ', and joining the rows must give the text back.
TEST(Bemerkung, TextInZeilen) {
    TDetailpuffer p;
    TDetailDatensatz frei{};
    frei.Detailart = ' ';
    TDetailDatensatz belegt{};
    belegt.Detailart = 'B';
    const QString text = QString(50, u'a') + QString(50, u'b') + QString(20, u'c');
    EXPECT_TRUE(SchreibeBemerkungstext(p, text, frei));
    EXPECT_EQ(p.Bemerkungen[1].Text, QString(50, u'a'));
    EXPECT_EQ(p.Bemerkungen[2].Text, QString(50, u'b'));
    EXPECT_EQ(p.Bemerkungen[3].Text, QString(20, u'c'));
    EXPECT_EQ(p.Bemerkungen[3].Art, 'B');
    EXPECT_EQ(p.Bemerkungen[4].Art, ' ');
    EXPECT_EQ(Bemerkungstext(p), text);
    // The result is false although this call clears three rows that were just filled: the
    // comparison is with the stored record passed in, not with the former content of the buffer.
    // With a stored remark, the same empty text two lines below counts as a change.
    EXPECT_FALSE(SchreibeBemerkungstext(p, QString(), frei));
    for (const TDetailBemerkung& b : p.Bemerkungen) EXPECT_EQ(b.Art, ' ');
    EXPECT_TRUE(SchreibeBemerkungstext(p, QString(), belegt));
    // 3000 characters would need 60 rows. Row 49 is the last one filled and row 50 stays blank, so
    // the text beyond that is dropped.
    SchreibeBemerkungstext(p, QString(3000, u'x'), frei);
    EXPECT_EQ(p.Bemerkungen[49].Art, 'B');
    EXPECT_EQ(p.Bemerkungen[50].Art, ' ');
}

// Follows missed penalties from the squad lists to the dialog rows, into the stored slots and back
// to the rows.
TEST(Bemerkung, ElfmeterZeilenUndSlots) {
    TDetailpuffer p;
    p.Vereinsnummern[1] = 11;
    p.Vereinsnummern[2] = 22;
    p.Spieldatum = QStringLiteral("20030315");
    for (int i = 1; i <= 3; ++i) {
        TSpieler& h = p.Kaderlisten[1][static_cast<std::size_t>(i)];
        h.SpielerNummer = static_cast<std::uint16_t>(i);
        h.Nachname.setQ(QStringLiteral("Heim%1").arg(i));
        h.Vorname.setQ(QStringLiteral("Hans"));
        TSpieler& g = p.Kaderlisten[2][static_cast<std::size_t>(i)];
        g.SpielerNummer = static_cast<std::uint16_t>(100 + i);
        g.Nachname.setQ(QStringLiteral("Gast%1").arg(i));
    }
    // The only goalkeeper of both squads, so `Torwarte` must return exactly him. The squad lists
    // are read directly; no line-up is entered in this test.
    p.Kaderlisten[2][2].Spielerposition = 'T';
    p.Kaderlisten[1][3].Kuenstlername.setQ(QStringLiteral("Kalle"));
    // The values are player, shirt number and club. Gast2 has number 100, yet his text further
    // down carries five blanks, as for a player without a number.
    p.Rueckennummern = {{1, 7, 11, {}}, {2, 12, 11, {}}, {102, 100, 22, {}}};
    const std::array<std::vector<TElfmeterSpieler>, 2> spieler = {ElfmeterSpieler(p, 1), ElfmeterSpieler(p, 2)};
    ASSERT_EQ(spieler[0].size(), 3u);
    EXPECT_EQ(spieler[0][0].Text, "  7 Heim1, Hans");
    EXPECT_EQ(spieler[0][1].Text, "12 Heim2, Hans");
    // An artist name replaces the surname but keeps the first name, unlike the bracketed form in
    // the player lists.
    EXPECT_EQ(spieler[0][2].Text, "     Kalle, Hans");
    const std::vector<TTorwart> torwarte = Torwarte(p);
    ASSERT_EQ(torwarte.size(), 1u);
    EXPECT_EQ(torwarte[0].Spieler, 102);
    // Gast2 plays for club 22, but the entry names club 11: it is the club whose takers he faces,
    // not his own.
    EXPECT_EQ(torwarte[0].Verein, 11);
    EXPECT_EQ(torwarte[0].Text, "     Gast2");

    // Rows 1 and 3 with takers, row 2 without choice: slots 1 and 2; row 4 blank: slot 3 emptied.
    TBemerkungEingabe e;
    e.Elfmeter[0] = {2, QStringLiteral("17"), QStringLiteral("     Gast2")};
    e.Elfmeter[2] = {3, QString(), QStringLiteral(" ")};
    e.Elfmeter[3] = {0, QString(), QString()};
    // Slot values are club, taker, goalkeeper and minute. Slots 3 and 4 hold old away misses to
    // show that saving does not leave earlier entries behind the new ones.
    p.Fehlelfmeter[3] = {22, 101, 0, 40};
    p.Fehlelfmeter[4] = {22, 103, 0, 41};
    TDetailDatensatz leer{};
    EXPECT_TRUE(SchreibeBemerkung(p, e, {}, QString(), spieler, torwarte, leer, leer));
    // Row and slot numbers part here: rows that were never chosen are skipped and the takers close
    // up, so row 3 lands in slot 2. The goalkeeper is given as text and has to match an entry of
    // `torwarte`; a blank text is stored as 0.
    EXPECT_EQ(p.Fehlelfmeter[1].Schuetze, 2);
    EXPECT_EQ(p.Fehlelfmeter[1].VereinsNummer, 11);
    EXPECT_EQ(p.Fehlelfmeter[1].Minute, 17);
    EXPECT_EQ(p.Fehlelfmeter[1].Torhueter, 102);
    EXPECT_EQ(p.Fehlelfmeter[2].Schuetze, 3);
    EXPECT_EQ(p.Fehlelfmeter[2].Torhueter, 0);
    EXPECT_EQ(p.Fehlelfmeter[3].Schuetze, 0);
    EXPECT_EQ(p.Fehlelfmeter[3].VereinsNummer, 0);
    // No row writes slot 4, and still its old miss is gone.
    EXPECT_EQ(p.Fehlelfmeter[4].Schuetze, 0);

    // Rows are filled from the slots, so the taker entered in row 3 now appears in row 2. A stored
    // minute 0 is shown as an empty text, and rows without a miss have taker -1.
    const TElfmeterZeilen gezeigt = ZeigeFehlelfmeter(p, spieler, torwarte);
    EXPECT_EQ(gezeigt[0].Schuetze, 2);
    EXPECT_EQ(gezeigt[0].Minute, "17");
    EXPECT_EQ(gezeigt[0].Torwart, "     Gast2");
    EXPECT_EQ(gezeigt[1].Schuetze, 3);
    EXPECT_EQ(gezeigt[1].Minute, "");
    EXPECT_EQ(gezeigt[2].Schuetze, -1);
    EXPECT_EQ(gezeigt[3].Schuetze, -1);

    // Nothing chosen anywhere, nothing stored: no change.
    TBemerkungEingabe nichts;
    EXPECT_FALSE(SchreibeBemerkung(p, nichts, {}, QString(), spieler, torwarte, leer, leer));
}

// Clubs of two leagues under one number, each with a keeper of number 1: a stored miss of the
// away side shows in the away rows alone, with the home keeper who saved it, and OK stores it
// once.
TEST(Bemerkung, ElfmeterZweierVereineEinerNummer) {
    TDetailpuffer p;
    // With equal club numbers, the club stored in a slot can no longer tell which side a miss
    // belongs to.
    p.Vereinsnummern[1] = p.Vereinsnummern[2] = 6;
    for (int seite = 1; seite <= 2; ++seite) {
        for (int i = 1; i <= 3; ++i) {
            TSpieler& s = p.Kaderlisten[seite][static_cast<std::size_t>(i)];
            // Home players are numbered 1, 2, 3. The away side gets 2, 3, 4, and its first player
            // is then changed to 1, so the away list reads 1, 3, 4 and a player's place differs
            // from his number.
            s.SpielerNummer = static_cast<std::uint16_t>(seite == 1 ? i : i + 1);
            s.Nachname.setQ(QStringLiteral("%1-%2").arg(seite == 1 ? "Heim" : "Gast").arg(i));
        }
        p.Kaderlisten[seite][1].Spielerposition = 'T';
        p.Aufstellung[seite].VereinsNummer = 6;
    }
    p.Kaderlisten[2][1].SpielerNummer = 1;
    // The line-ups settle the side: number 3 exists in both squads but was lined up for the away
    // side alone.
    p.Aufstellung[1].Spieler[1] = 1;
    p.Aufstellung[1].Spieler[2] = 2;
    p.Aufstellung[2].Spieler[1] = 1;
    p.Aufstellung[2].Spieler[2] = 3;  // the away taker: a number of the home squad too
    // Club 6, taker 3, goalkeeper 1, minute 70. Both sides have a goalkeeper 1, so his number says
    // as little about the side as the club does.
    p.Fehlelfmeter[1] = {6, 3, 1, 70};
    const std::array<std::vector<TElfmeterSpieler>, 2> spieler = {ElfmeterSpieler(p, 1), ElfmeterSpieler(p, 2)};
    const std::vector<TTorwart> torwarte = Torwarte(p);
    const TElfmeterZeilen gezeigt = ZeigeFehlelfmeter(p, spieler, torwarte);
    EXPECT_EQ(gezeigt[0].Schuetze, -1);
    EXPECT_EQ(gezeigt[0].Minute, "");
    // Away rows start at index 3. The value is the taker's place in his squad list and not his
    // player number: number 3 is second among 1, 3, 4.
    EXPECT_EQ(gezeigt[3].Schuetze, 2);
    EXPECT_EQ(gezeigt[3].Minute, "70");
    EXPECT_EQ(gezeigt[3].Torwart, "     Heim-1");

    TBemerkungEingabe e;
    // The rows go back exactly as shown, as if OK were pressed without any change, so taker and
    // goalkeeper must return to the same numbers, and slot 2 must not receive a copy.
    e.Elfmeter = gezeigt;
    EXPECT_FALSE(PruefeBemerkung(e));
    TDetailDatensatz leer{};
    SchreibeBemerkung(p, e, {}, QString(), spieler, torwarte, leer, leer);
    EXPECT_EQ(p.Fehlelfmeter[1].Schuetze, 3);
    EXPECT_EQ(p.Fehlelfmeter[1].Torhueter, 1);
    EXPECT_EQ(p.Fehlelfmeter[2].Schuetze, 0);
}

// Checks the objections to the referee team and the penalty rows, together with the field to which
// each objection leads.
TEST(Bemerkung, OkPruefungen) {
    struct Fall {
        const char* was;
        // Choices and texts are ordered referee, first assistant, second assistant, fourth
        // official. Places left at 0 with a blank text do not count as the same person chosen
        // twice.
        std::array<int, 4> team;
        std::array<const char*, 4> texte;
        TElfmeterZeile zeile;  // row 5
        const char* text;
        BemerkungFokus fokus;
    };
    // The limit is 125 minutes here, against 120 in the goal dialog. A minute needs a taker if
    // none was chosen (-1), but the blank taker (0) is accepted with one, since that choice
    // empties the entry.
    const Fall faelle[] = {
        {"fine", {1, 1, 2, 3}, {"A", "A", "B", "C"}, {}, nullptr, {}},
        {"same assistants", {0, 2, 2, 0}, {" ", "B", "B", " "}, {}, "Es wurden die selben Schiedsrichter-Assistenten ausgewählt.",
         BemerkungFokus::Assistent1},
        {"fourth is an assistant", {1, 1, 2, 2}, {"A", "B", "C", "C"}, {},
         "Der Vierte Mann wurde bereits als Schiedsrichter oder Assistenten ausgewählt.", BemerkungFokus::Vierter},
        {"minute 125", {}, {"", "", "", ""}, {1, QStringLiteral("125"), {}}, nullptr, {}},
        {"minute 126", {}, {"", "", "", ""}, {1, QStringLiteral("126"), {}}, "Die Minuten-Angabe darf maximal 125 Minuten sein.",
         BemerkungFokus::Minute},
        {"minute without taker", {}, {"", "", "", ""}, {-1, QStringLiteral("5"), {}},
         "Es muß ein Elfmeterschütze ausgewählt werden.", BemerkungFokus::Schuetze},
        {"blank taker with minute", {}, {"", "", "", ""}, {0, QStringLiteral("5"), {}}, nullptr, {}},
    };
    for (const Fall& f : faelle) {
        TBemerkungEingabe e;
        e.Team = f.team;
        for (int i = 0; i < 4; ++i) e.Teamtext[static_cast<std::size_t>(i)] = QString::fromUtf8(f.texte[static_cast<std::size_t>(i)]);
        // Index 4 lies in the away rows; the other rows keep their defaults and must raise no
        // objection.
        e.Elfmeter[4] = f.zeile;
        const auto einwand = PruefeBemerkung(e);
        if (f.text == nullptr) {
            EXPECT_FALSE(einwand) << f.was;
            // An accepted input has no objection to look into, so the checks below would read an
            // empty optional.
            continue;
        }
        ASSERT_TRUE(einwand) << f.was;
        EXPECT_EQ(einwand->Meldung.text, QString::fromUtf8(f.text)) << f.was;
        EXPECT_EQ(einwand->Fokus, f.fokus) << f.was;
    }
}

TEST(Schiedsrichter, NachNameSortiert) {
    // Five elements for four referees: numbering starts at 1 and element 0 stays unused, while the
    // sort is given the count 4.
    std::vector<TSchiedsrichter> l(5);
    // Name, first name, later name and the date from which it applies.
    const char* namen[][4] = {{"Zorn", "Udo", "Abel", "29991231"},
                              {"meier", "Bert", "", ""},
                              {"Alt", "Karl", "Meier", "20000101"},
                              {"Meier", "Anna", "", ""}};
    for (int i = 0; i < 4; ++i) {
        TSchiedsrichter& s = l[static_cast<std::size_t>(i + 1)];
        s.SchiedsrichterNummer = static_cast<std::uint16_t>(i + 1);
        s.Name.setQ(QString::fromUtf8(namen[i][0]));
        s.Vorname.setQ(QString::fromUtf8(namen[i][1]));
        s.NeuerName.setQ(QString::fromUtf8(namen[i][2]));
        s.NeuerNameAb = namen[i][3];
    }
    SortiereSchiedsrichterNachName(l, 4);
    std::vector<int> folge;
    for (int i = 1; i <= 4; ++i) folge.push_back(l[static_cast<std::size_t>(i)].SchiedsrichterNummer);
    // The lists show every later name, whatever its date ("Abel (geb. Zorn)" first); "Meier" and
    // "meier" are equal and follow their first names; "Meier (geb. Alt)" comes after them.
    EXPECT_EQ(folge, (std::vector<int>{1, 4, 2, 3}));
}

// Follows the coach choice of one side from the candidates to the dialog texts and back. The
// number 0 for a function gives no addition, 1 "Cheftrainer" and 2 "Co-Trainer".
TEST(Trainer, AuswahlTexteUndUebernahme) {
    TDetailpuffer p;
    const auto kandidat = [](std::uint16_t nr, const char* vor, const char* nach, std::uint16_t verein,
                             const char* ext, std::uint8_t funktion, std::uint8_t aus) {
        TTrainerKandidat k;
        k.TrainerNummer = nr;
        k.Vorname = QString::fromUtf8(vor);
        k.Nachname = QString::fromUtf8(nach);
        k.VereinsNummer = verein;
        k.LigaExt = ext;
        k.Trainerfunktion = funktion;
        k.Ausgewaehlt = aus;
        return k;
    };
    p.TrainerKandidaten.push_back(kandidat(1, "Louis van", "Gaal", 11, "001", 1, 0));
    p.TrainerKandidaten.push_back(kandidat(2, "Otto von", "Rehhagel", 0, "001", 0, 1));
    p.TrainerKandidaten.push_back(kandidat(3, "", "Fremd", 11, "002", 1, 1));
    p.TrainerKandidaten.push_back(kandidat(1, "Louis van", "Gaal", 11, "001", 2, 1));
    p.TrainerKandidaten.push_back(kandidat(4, "Zeki", "Gast", 22, "001", 1, 0));
    // The side gets the candidates of its club and league plus the one without a club (0). "Fremd"
    // has the right club number but another league, and "Gast" belongs to another club, which
    // leaves three.
    std::vector<TTrainerKandidat> liste = TrainerDerSeite(p, 11, "001");
    ASSERT_EQ(liste.size(), 3u);
    // Just the first word of the first name is shortened, so "Louis van" becomes "L. van" and the
    // name part stays whole.
    EXPECT_EQ(TrainerAuswahlText(liste[0]), "L. van Gaal (Cheftrainer)");
    EXPECT_EQ(TrainerAuswahlText(liste[1]), "O. von Rehhagel");
    EXPECT_EQ(TrainerAuswahlText(liste[2]), "L. van Gaal (Co-Trainer)");
    // Choices count from 1: Rehhagel in place 2 is the first one marked, although place 3 is
    // marked too.
    EXPECT_EQ(TrainerVorauswahl(liste), 2);
    // Choice 0 means that nothing was picked and leaves the marks alone. Choice 3 picks van Gaal
    // by his coach number, which is why his first entry becomes marked as well and Rehhagel loses
    // his mark.
    UebernimmTrainerAuswahl(p, liste, 0);
    EXPECT_EQ(p.TrainerKandidaten[2].Ausgewaehlt, 1);
    UebernimmTrainerAuswahl(p, liste, 3);
    EXPECT_EQ(p.TrainerKandidaten[1].Ausgewaehlt, 1);
    EXPECT_EQ(p.TrainerKandidaten[2].Ausgewaehlt, 0);
    EXPECT_EQ(p.TrainerKandidaten[3].Ausgewaehlt, 1);  // another league: untouched
}

// A relegation match between two clubs 6 of two leagues whose coach files both have a coach 39:
// the home side's 39 and the away side's 39 are two coaches.
TEST(Trainer, EineNummerInZweiLigen) {
    // The stored coach record is a global, so it is cleared here and again at the end to keep this
    // test and its neighbours apart.
    ClearSpielTrainer();
    TDetailpuffer p;
    p.Spielmodus = 2;
    // Club and coach numbers are equal on both sides, so the league extensions are all that
    // separates them.
    p.Vereinsnummern[1] = p.Vereinsnummern[2] = 6;
    p.LigaExtensionen[1] = "001";
    p.LigaExtensionen[2] = "002";
    const auto kandidat = [](std::uint16_t nr, const char* nach, const char* ext, std::uint8_t aus) {
        TTrainerKandidat k;
        k.TrainerNummer = nr;
        k.Nachname = QString::fromUtf8(nach);
        k.VereinsNummer = 6;
        k.LigaExt = ext;
        k.Trainerfunktion = 1;
        k.Ausgewaehlt = aus;
        return k;
    };
    p.TrainerKandidaten.push_back(kandidat(39, "Heimtrainer", "001", 1));
    p.TrainerKandidaten.push_back(kandidat(39, "Gasttrainer", "002", 0));
    p.TrainerKandidaten.push_back(kandidat(40, "Zweiter", "002", 1));

    // The away side's dialog: choosing its coach 39 leaves the home side's coach 39 alone.
    std::vector<TTrainerKandidat> gast = TrainerDerSeite(p, 6, "002");
    ASSERT_EQ(gast.size(), 2u);
    // Place 1 in the away list is candidate 2 in the buffer. His mark replaces that of candidate
    // 3, while candidate 1 with the same coach number keeps his own.
    UebernimmTrainerAuswahl(p, gast, 1);
    EXPECT_EQ(p.HoleTrainerKandidat(1).Nachname, QStringLiteral("Heimtrainer"));
    EXPECT_EQ(p.HoleTrainerKandidat(1).Ausgewaehlt, 1);
    EXPECT_EQ(p.HoleTrainerKandidat(2).Ausgewaehlt, 1);
    EXPECT_EQ(p.HoleTrainerKandidat(3).Ausgewaehlt, 0);
    const Arr1<QString, 2> texte = ZeigeTrainer(p);
    EXPECT_EQ(texte[1], QStringLiteral("Heimtrainer"));
    EXPECT_EQ(texte[2], QStringLiteral("Gasttrainer"));
    // Saving stores each side's coach with its league.
    const TTrainerDaten& t = FuelleDetailgruppen(p, GeladeneSpielDetails()).Gruppen.SpielTrainer.Trainer;
    EXPECT_EQ(t.HeimTrainer, 39);
    EXPECT_EQ(t.HeimLigaExt, std::string_view("001"));
    EXPECT_EQ(t.GastTrainer, 39);
    EXPECT_EQ(t.GastLigaExt, std::string_view("002"));

    // The stored coaches 39 and 39 preselect a candidate of each side's league.
    for (TTrainerKandidat& k : p.TrainerKandidaten) k.Ausgewaehlt = 0;
    SpielTrainer.Detailart = 'I';
    // Only coach and club numbers are set, the same for both sides. Matching by those alone would
    // find candidate 1 twice and leave candidate 2 unmarked; the leagues in the buffer have to
    // decide.
    SpielTrainer.Trainer.HeimTrainer = SpielTrainer.Trainer.GastTrainer = 39;
    SpielTrainer.Trainer.HeimVerein = SpielTrainer.Trainer.GastVerein = 6;
    WaehleTrainerVor(p);
    EXPECT_EQ(p.HoleTrainerKandidat(1).Ausgewaehlt, 1);
    EXPECT_EQ(p.HoleTrainerKandidat(2).Ausgewaehlt, 1);
    ClearSpielTrainer();
}

}  // namespace
