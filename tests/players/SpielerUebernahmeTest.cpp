// The take-over of players of another league into a club's squad of the open season, without a
// window: twin marking, the decisions, the numbering and record changes of each variant, the
// squad entries, and the refusals that keep the files sound. Two generated leagues with files of
// their own ("Testliga" open, "Auslandsliga"); the open league's player and squad files are
// replaced by fixtures built from the byte layouts.

#include <QDir>
#include <gtest/gtest.h>

#include "SpielerTestliga.h"
#include "core/Datenverfuegbarkeit.h"
#include "core/IoFehler.h"
#include "core/LigaAuswahl.h"
#include "core/LigaBackup.h"
#include "core/TKaderEintrag.h"
#include "players/SpielerUebernahme.h"
#include "players/VerifyEingabe.h"
#include "support/MeldungsRecorder.h"
#include "support/Schreibfehler.h"

namespace {

using V = UebernahmeVariante;

// The struct keeps the pointers and not the characters, so the arguments must outlive the record
// built from them; the tests here pass literals. Status stays 'A' from the struct's default, and
// position 'M' applies unless a test names another.
SpielerFix fix(const char* nachname, const char* vorname, const char* geburt, char position = 'M',
               std::uint16_t verein = 0, const char* seit = "", const char* letzteSaison = "") {
    SpielerFix s;
    s.nachname = nachname;
    s.vorname = vorname;
    s.geburt = geburt;
    s.position = position;
    s.verein = verein;
    s.seit = seit;
    s.letzteSaison = letzteSaison;
    return s;
}

// Builds a list entry as if the player had been picked in the other league. `nummer` is his number
// there. KaderKennung, Rueckennummer and ImVereinAb are the squad data collected with him, which
// only some tests set.
TUebernahmeEintrag gesammelt(std::uint16_t nummer, const SpielerFix& s, std::uint8_t rueckennummer = 0,
                             char kennung = ' ', const char* imVereinAb = "") {
    TUebernahmeEintrag e;
    e.Neu = true;
    e.Spieler = spielerAus(nummer, s);
    // spielerAus has put `nummer` into the record, but in the record the number stands for the
    // open league. It starts at 0 and is expected to hold the open league's number after a save,
    // while Spielernummer keeps the one of the other league.
    e.Spieler.SpielerNummer = 0;
    e.Spielernummer = nummer;
    e.Rueckennummer = rueckennummer;
    e.KaderKennung = kennung;
    e.ImVereinAb = QString::fromLatin1(imVereinAb);
    return e;
}

// The pair key is the exact surname, the first letter of the first name and the whole birth date,
// and each part gets a row in which it alone differs.
TEST(SpielerUebernahmeZwillinge, SurnameInitialAndBirthDateMarkBothEntriesOfAPair) {
    struct Fall {
        const char* beschreibung;
        std::vector<SpielerFix> spieler;
        std::vector<bool> erwartet;
    };
    // Jan and Jens share 'J' and so pair, while Karl with 'K' does not. Two empty first names with
    // two empty dates count as equal. In the last row entries 0, 2 and 3 share one key and all end
    // up marked, although 0 and 3 are not neighbours; Kurz between them stays unmarked.
    const Fall faelle[] = {
        {"same initial", {fix("Meier", "Jan", "03031982"), fix("Meier", "Jens", "03031982")}, {true, true}},
        {"other initial", {fix("Meier", "Jan", "03031982"), fix("Meier", "Karl", "03031982")}, {false, false}},
        {"other birth date", {fix("Meier", "Jan", "03031982"), fix("Meier", "Jan", "04031982")}, {false, false}},
        {"case counts", {fix("Meier", "Jan", "03031982"), fix("MEIER", "Jan", "03031982")}, {false, false}},
        {"first initial empty on both", {fix("Meier", "", ""), fix("Meier", "", "")}, {true, true}},
        {"the first pair only for each entry",
         {fix("Meier", "Jan", "03031982"), fix("Kurz", "A", ""), fix("Meier", "Jo", "03031982"),
          fix("Meier", "Jens", "03031982")},
         {true, false, true, true}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.beschreibung);
        std::vector<TUebernahmeEintrag> liste;
        // Each entry gets number 1 on purpose: the rows expecting false show that equal numbers
        // alone make no twins.
        for (const SpielerFix& s : f.spieler) liste.push_back(gesammelt(1, s));
        MarkiereZwillinge(liste);
        for (std::size_t i = 0; i < liste.size(); ++i) EXPECT_EQ(liste[i].Zwilling, f.erwartet[i]) << i;
    }
}

// Entry 0 plays a player already in the squad and entry 1 a removed one, yet they still mark each
// other through "Meier", 'J' and the date. Entry 2 has no partner; its flag is set beforehand to
// show that marking only adds flags.
TEST(SpielerUebernahmeZwillinge, RemovedAndPresentEntriesTakePartAndTheFlagStays) {
    std::vector<TUebernahmeEintrag> liste{gesammelt(1, fix("Meier", "Jan", "03031982")),
                                          gesammelt(2, fix("Meier", "Jo", "03031982")),
                                          gesammelt(3, fix("Lang", "Uwe", ""))};
    liste[0].Neu = false;
    liste[1].Entfernt = true;
    liste[2].Zwilling = true;
    MarkiereZwillinge(liste);
    EXPECT_TRUE(liste[0].Zwilling);
    EXPECT_TRUE(liste[1].Zwilling);
    EXPECT_TRUE(liste[2].Zwilling) << "never cleared";
}

TEST(SpielerUebernahmeListe, LinesSkipRemovedEntriesAndNamePartsEndBeforeTheBracket) {
    std::vector<TUebernahmeEintrag> liste{gesammelt(1, fix("A", "a", "")), gesammelt(2, fix("B", "b", "")),
                                          gesammelt(3, fix("C", "c", ""))};
    liste[1].Entfernt = true;
    EXPECT_EQ(EintragAufZeile(liste, 0), 0);
    EXPECT_EQ(EintragAufZeile(liste, 1), 2);
    EXPECT_EQ(EintragAufZeile(liste, 2), -1);
    EXPECT_EQ(EintragAufZeile(liste, -1), -1);
    EXPECT_EQ(NamensTeil(QStringLiteral("Meier, Jan, 03.03.1982 (Tor)")), QStringLiteral("Meier, Jan, 03.03.1982 "));
    EXPECT_EQ(NamensTeil(QStringLiteral("Ohne Klammer")), QStringLiteral("Ohne Klammer"));
    // The name part is also cut to 70 characters: 80 letters before the bracket come back as 70.
    // In the case above, the blank before the bracket belongs to the result.
    EXPECT_EQ(NamensTeil(QString(80, QLatin1Char('x')) + QStringLiteral("(")).size(), 70);
    // The record carries number 9, which no entry has, so the hit comes from the names. Surname
    // and first name must both agree: "A, a" is found and "A, x" is not.
    EXPECT_TRUE(SchonImKader(liste, spielerAus(9, fix("A", "a", ""))));
    EXPECT_FALSE(SchonImKader(liste, spielerAus(9, fix("B", "b", "")))) << "a removed entry does not count";
    EXPECT_FALSE(SchonImKader(liste, spielerAus(9, fix("A", "x", ""))));
}

// The expected order of the groups is 'T', 'A', 'S' and then the players without a position. Three
// players share 'S' with the surnames b, a and B, so that the two ways of comparing case give
// different results.
TEST(SpielerUebernahmeListe, PositionGroupsThenNames) {
    std::vector<TUebernahmeEintrag> liste{
        gesammelt(1, fix("b", "x", "", 'S')), gesammelt(2, fix("Z", "x", "", ' ')), gesammelt(3, fix("a", "x", "", 'S')),
        gesammelt(4, fix("M", "x", "", 'T')), gesammelt(5, fix("C", "x", "", 'A')), gesammelt(6, fix("B", "y", "", 'S')),
        gesammelt(7, fix("Y", "x", "", '\0'))};
    // The list is captured by reference, so each call shows the order left by the latest sort. A
    // player reads as surname plus first name, for example "By" for B, y.
    auto namen = [&liste] {
        QString s;
        for (const TUebernahmeEintrag& e : liste) s += e.Spieler.Nachname.q() + e.Spieler.Vorname.q() + QLatin1Char(' ');
        return s;
    };
    SortiereNachPositionsgruppe(liste, false);
    EXPECT_EQ(namen(), QStringLiteral("Mx Cx By ax bx Yx Zx ")) << "character codes: capitals first";
    // Index 5 is player Y, who was created with '\0'. The sort has rewritten his position to a
    // blank, which puts him in one group with Z, where the name decides.
    EXPECT_EQ(liste[5].Spieler.Spielerposition, ' ') << "a zero position counts as blank";
    SortiereNachPositionsgruppe(liste, true);
    // Without regard to case, b and B are the same surname, so the first name breaks the tie and x
    // comes before y. By character code, B (66) had come before a (97) and b (98).
    EXPECT_EQ(namen(), QStringLiteral("Mx Cx ax bx By Yx Zx ")) << "without regard to case";
    SortiereNachNamen(liste);
    // Sorting by name drops the groups altogether: C with 'A' now follows the 'S' players, and M
    // with 'T' follows C. Case is ignored here too.
    EXPECT_EQ(namen(), QStringLiteral("ax bx By Cx Mx Yx Zx "));
}

// Adds a second league in the same temporary directory. A typical test writes the open league's
// files with legeBestandAn, collects players with gesammelt, calls SpeichereUebernahme with
// eingaben, and then reads the files back from disk.
class SpielerUebernahmeTest : public SpielerTestliga {
protected:
    void SetUp() override {
        SpielerTestliga::SetUp();
        andere = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 4, .seed = 3, .ligaName = "Auslandsliga",
                                                .ligaExt = "003", .spielerProVerein = 16, .details = false});
        // Opens the season of `liga` again once the second league's files exist, so that each test
        // starts with "Testliga" as the open league.
        oeffne();
    }

    // The return value is copied from LigaControl before the local `sicherung` is destroyed, so it
    // describes the chosen league. eingaben reads LigaControl as the open league's context right
    // after this call and so depends on the guard having restored it.
    static TLigaControl kontext(const char* name) {
        const LigaControlSicherung sicherung;
        WaehleLiga(name);
        return LigaControl;
    }
    // The inputs of the club verein(0); its name is looked for in the other league: `mitQ` the
    // name of that league's first club, else a name it does not hold.
    UebernahmeEingaben eingaben(V variante, bool mitQ = true) const {
        UebernahmeEingaben e;
        e.variante = variante;
        e.verein = verein(0);
        // The club is looked up in the other league by name. With `mitQ` the text is the name of
        // the club q(), so a collected player whose last club is q() counts as coming from the
        // same club; otherwise the lookup finds nothing.
        e.vereinsText = mitQ ? andere.vereinsNamen[0] : QStringLiteral("Kein Verein dort");
        e.ligaText = QStringLiteral("Auslandsliga");
        e.quellKontext = kontext("Auslandsliga");
        e.offenerKontext = LigaControl;
        return e;
    }
    std::uint16_t q() const { return andere.vereine[0]; }

    // Records 1 to 4 of the open league's database; a squad of the club verein(0) with players
    // 1 and 2 and of verein(1) with player 3.
    void legeBestandAn(const char* letzteSaison1 = "2000/01") {
        // legeSpielerAn only writes the file, and legeKaderAn opens the season afterwards. Players
        // must therefore be written first, or the season would be opened with the old player file.
        // `letzteSaison1` changes player 1 alone.
        legeSpielerAn({fix("Mueller", "Hans", "01011980", 'T', verein(3), "1999", letzteSaison1),
                       fix("Schulz", "Paul", "04041983", 'A', verein(3), "1998", "2000/01"),
                       fix("Meier", "Josef", "03031982", 'S', verein(1), "2000", "2001/02"),
                       fix("Lang", "Uwe", "05051979", 'M', verein(2), "1997", "2001/02")});
        // Player 1 has no squad entry, so an entry found for him later was added by the save.
        // Player 2 is at the target club verein(0), and player 3 is active at verein(1). Player 4
        // has an entry of status 'T' at verein(2), which does not count as active.
        legeKaderAn({kaderSatz('A', ' ', verein(0), 2, "1998", 4, 'A'), kaderSatz('A', ' ', verein(1), 3, "2000", 9, 'S'),
                     kaderSatz('T', ' ', verein(2), 4, "1997", 5, 'M')});
    }
    // Counts the records on disk, deleted ones included. An appended player raises the count,
    // while one placed in a deleted record leaves it unchanged.
    int spielerImFile() const { return static_cast<int>(leseDateiBytes(spielerDatei()).size() / 256); }

    // For saves that must not ask. An unexpected question fails the test, and the answer 4, which
    // cancels, lets the save run to its end.
    static UebernahmeEntscheidung keinDialog() {
        return [](const UebernahmeDuplikat&) -> std::uint8_t {
            ADD_FAILURE() << "no duplicate dialog expected";
            return 4;
        };
    }

    TestLiga::Daten andere;
};

// Every way a decision is taken, in both variants.
TEST_F(SpielerUebernahmeTest, TheDecisionTableOfBothVariants) {
    struct Fall {
        const char* beschreibung;
        SpielerFix spieler;
        int antwort;             // the dialog's answer; 0: no dialog
        int nummer;              // the open league's number of the player afterwards; 0 none
        const char* meldung;     // an information on the way
    };
    // Number 5 is the first one after the four records of the fixture. Schulz, Peter agrees with
    // record 2, Schulz, Paul, in surname, initial 'P' and birth date but not in the full first
    // name, which makes him similar and brings up the dialog. Mueller, Hans agrees completely and
    // is matched without a question.
    const Fall faelle[] = {
        {"no candidate: a new record", fix("Neumann", "Ole", "06061985"), 0, 5, nullptr},
        {"the same player: matched", fix("Mueller", "Hans", "01011980"), 0, 1, nullptr},
        {"a similar player, the dialog takes him", fix("Schulz", "Peter", "04041983"), 2, 2, nullptr},
        {"a similar player, the dialog takes the other league's", fix("Schulz", "Peter", "04041983"), 3, 5, nullptr},
        {"a similar player, cancelled", fix("Schulz", "Peter", "04041983"), 4, 0,
         "Der Spieler Schulz wird nicht in den Spielerkader übernommmen."},
    };
    for (const V variante : {V::LetzteSaison, V::AndereLiga}) {
        for (const Fall& f : faelle) {
            SCOPED_TRACE(f.beschreibung);
            SCOPED_TRACE(variante == V::LetzteSaison ? "earlier season" : "other league");
            // The save changes both files and the list, so each row and variant starts from fresh
            // ones.
            legeBestandAn();
            std::vector<TUebernahmeEintrag> liste{gesammelt(40, f.spieler)};
            std::vector<UebernahmeDuplikat> fragen;
            std::vector<std::uint16_t> kandidaten;
            const UebernahmeEntscheidung antwort = [&](const UebernahmeDuplikat& d) -> std::uint8_t {
                fragen.push_back(d);
                for (const TSpieler& s : d.kandidaten) {
                    // The candidate list is ended by a record with number 0; what follows it is
                    // not a hit.
                    if (s.SpielerNummer == 0) break;
                    kandidaten.push_back(s.SpielerNummer);
                }
                EXPECT_EQ(SpielerPuffer.Nachname.sv(), f.spieler.nachname) << "the other league's player is in the buffer";
                if (f.antwort == 2) {
                    // Answers the way the dialog does, without its window: the candidates are
                    // loaded and the first one is accepted before 2 is returned. The only hit is
                    // record 2, so that is the number the entry must carry afterwards.
                    TVerifyEingabeLogik dialog;
                    dialog.LadeSpielerListe(d.kandidaten);
                    EXPECT_TRUE(dialog.UebernehmeAuswahl(0));
                }
                return static_cast<std::uint8_t>(f.antwort);
            };
            const MeldungsRecorder recorder;
            const UebernahmeErgebnis ergebnis = SpeichereUebernahme(liste, eingaben(variante), antwort);
            EXPECT_TRUE(ergebnis.gespeichert);
            EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielerkader für die Saison 2001/02 wurde gespeichert."));
            EXPECT_EQ(fragen.size(), f.antwort == 0 ? 0U : 1U);
            if (!fragen.empty()) {
                EXPECT_EQ(fragen[0].modus, variante == V::LetzteSaison ? 4 : 3);
                EXPECT_EQ(fragen[0].namenText, QStringLiteral("Auslandsliga"));
                EXPECT_EQ(fragen[0].ligaName, QStringLiteral("Testliga"));
                EXPECT_EQ(fragen[0].andereLigaName, QStringLiteral("Auslandsliga"));
                EXPECT_EQ(kandidaten, std::vector<std::uint16_t>{2}) << "exactly the hits of the search";
            }
            if (f.meldung) {
                EXPECT_EQ(recorder.texte(), std::vector<QString>{QString::fromUtf8(f.meldung)});
            } else {
                EXPECT_EQ(recorder.anzahl(), 0U);
            }
            // The entry counts as dealt with after the save even when the user cancelled, so the
            // flag is cleared in every row.
            EXPECT_FALSE(liste[0].Neu);
            EXPECT_EQ(spielerImFile(), f.nummer == 5 ? 5 : 4);
            if (f.nummer == 0) {
                // A cancelled player leaves the three squad entries of the fixture as they were.
                // Having no number in the open league, he has nothing further to look up.
                EXPECT_EQ(kaderEintraegeImFile(), 3);
                continue;
            }
            EXPECT_EQ(liste[0].Spieler.SpielerNummer, f.nummer) << "the entry carries the open league's number";
            const std::vector<QByteArray> eintraege = kaderBytes(static_cast<std::uint16_t>(f.nummer));
            // One entry is right for both kinds of player: numbers 1 and 5 had none and gained
            // one, while player 2 was already at verein(0) and gains no second.
            ASSERT_EQ(eintraege.size(), 1U) << "a player with an entry at the club keeps the one he has";
            EXPECT_EQ(u16an(eintraege[0], 2), verein(0));
        }
    }
}

// Both players also agree with record 3, Meier, Josef, in surname, initial and birth date, which
// would otherwise bring up the dialog. The twin mark prevents that, and the test does not set it
// itself, so the save has to. Four records become six, in the order of the list.
TEST_F(SpielerUebernahmeTest, TwinsAreCreatedWithoutDialog) {
    legeBestandAn();
    std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix("Meier", "Jan", "03031982")),
                                          gesammelt(41, fix("Meier", "Jens", "03031982"))};
    const MeldungsRecorder recorder;
    EXPECT_TRUE(SpeichereUebernahme(liste, eingaben(V::AndereLiga), keinDialog()).gespeichert);
    EXPECT_EQ(spielerImFile(), 6);
    EXPECT_EQ(pstrAn(spielerBytes(5), 32), QByteArray("Jan"));
    EXPECT_EQ(pstrAn(spielerBytes(6), 32), QByteArray("Jens"));
    EXPECT_EQ(kaderBytes(5).size(), 1U);
    EXPECT_EQ(kaderBytes(6).size(), 1U);
}

// A new player's number: the earlier-season variant appends; the other-league variant takes the
// last deleted record when there is one.
TEST_F(SpielerUebernahmeTest, NumberingOfEachVariantWithAndWithoutDeletedRecords) {
    struct Fall {
        V variante;
        bool geloescht;
        int nummer;
        int saetze;
    };
    // The deleted records are 2 and 4. Only the other-league variant reuses one: it takes 4 and
    // the file stays at four records. The other three rows append record 5.
    const Fall faelle[] = {{V::LetzteSaison, false, 5, 5}, {V::LetzteSaison, true, 5, 5},
                           {V::AndereLiga, false, 5, 5}, {V::AndereLiga, true, 4, 4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nummer);
        SpielerFix geloescht;
        geloescht.status = 'D';
        // The squad file written next refers to player 1 only, so neither deleted record has a
        // squad entry.
        legeSpielerAn({fix("Mueller", "Hans", "01011980"), f.geloescht ? geloescht : fix("Schulz", "Paul", "04041983"),
                       fix("Meier", "Josef", "03031982"), f.geloescht ? geloescht : fix("Lang", "Uwe", "05051979")});
        legeKaderAn({kaderSatz('A', ' ', verein(1), 1, "1999", 1, 'T')});
        // His last club is q() and eingaben looks for that club's name by default, so his year
        // 1995 must survive. The last season 2000/01 must be replaced by the open one.
        SpielerFix s = fix("Neumann", "Ole", "06061985", 'S', q(), "1995", "2000/01");
        s.kuenstler = "Olli";
        std::vector<TUebernahmeEintrag> liste{gesammelt(40, s)};
        const MeldungsRecorder recorder;
        ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(f.variante), keinDialog()).gespeichert);
        EXPECT_EQ(spielerImFile(), f.saetze);
        const QByteArray satz = spielerBytes(static_cast<std::uint16_t>(f.nummer));
        EXPECT_EQ(satz[0], 'A');
        EXPECT_EQ(u16an(satz, 2), f.nummer);
        EXPECT_EQ(pstrAn(satz, 6), QByteArray("Neumann"));
        EXPECT_EQ(pstrAn(satz, 53), QByteArray("Olli")) << "the other fields are kept";
        EXPECT_EQ(pstrAn(satz, 95), QByteArray("06061985"));
        EXPECT_EQ(satz[4], 'S');
        EXPECT_EQ(u16an(satz, 148), verein(0));
        EXPECT_EQ(pstrAn(satz, 150), QByteArray("1995")) << "he came from the club of that name: his year stays";
        EXPECT_EQ(pstrAn(satz, 158), QByteArray("2001/02"));
        EXPECT_EQ(u16an(satz, 166), 0);
        EXPECT_EQ(u16an(satz, 168), 0);
        if (f.geloescht) {
            // The reused record must still be a full 256 bytes, being the last one in the file.
            EXPECT_EQ(satz.size(), 256);
            EXPECT_EQ(spielerBytes(2)[0], 'D') << "only the last deleted record is taken";
        }
    }
}

// The squad entry of each variant and the in-club-since of a new player by the last-club rule.
TEST_F(SpielerUebernahmeTest, SquadEntriesOfEachVariantAndTheLastClubRule) {
    struct Fall {
        V variante;
        bool mitQ;
        std::uint16_t herkunft;  // the player's last club in the other league (q or another)
        const char* seit;        // his record's in-club-since afterwards
        char kennung;
        int rueckennummer;
        const char* eintragSeit;
    };
    const std::uint16_t anderer = static_cast<std::uint16_t>(andere.vereine[1]);
    // The record keeps 1995 only if the last club is the one found by name; another club or no hit
    // gives the season's year 2001. The squad entry differs by variant: the earlier season passes
    // on the collected flag 'M', number 7 and 1996, while the other league writes a blank flag,
    // number 0 and the year just put into the record.
    const Fall faelle[] = {
        {V::LetzteSaison, true, q(), "1995", 'M', 7, "1996"},
        {V::LetzteSaison, true, anderer, "2001", 'M', 7, "1996"},
        {V::LetzteSaison, false, 0, "2001", 'M', 7, "1996"},
        {V::AndereLiga, true, q(), "1995", ' ', 0, "1995"},
        {V::AndereLiga, true, anderer, "2001", ' ', 0, "2001"},
        {V::AndereLiga, false, 0, "2001", ' ', 0, "2001"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.variante == V::LetzteSaison ? "earlier " : "other ") + (f.mitQ ? "q" : "no q") +
                     " from " + std::to_string(f.herkunft));
        legeBestandAn();
        std::vector<TUebernahmeEintrag> liste{
            gesammelt(40, fix("Neumann", "Ole", "06061985", 'S', f.herkunft, "1995"), 7, 'M', "1996")};
        const MeldungsRecorder recorder;
        ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(f.variante, f.mitQ), keinDialog()).gespeichert);
        EXPECT_EQ(pstrAn(spielerBytes(5), 150), QByteArray(f.seit));
        const std::vector<QByteArray> eintraege = kaderBytes(5);
        ASSERT_EQ(eintraege.size(), 1U);
        const QByteArray& k = eintraege[0];
        EXPECT_EQ(k[0], 'A');
        EXPECT_EQ(k[1], f.kennung);
        EXPECT_EQ(u16an(k, 2), verein(0));
        EXPECT_EQ(pstrAn(k, 6), QByteArray(f.eintragSeit));
        EXPECT_EQ(u8an(k, 14), f.rueckennummer);
        EXPECT_EQ(k[15], 'S');
        // The 31 bytes from 16 to 46 are the single zero byte and the three counter groups of ten.
        EXPECT_EQ(k.mid(16, 31), QByteArray(31, '\0')) << "counters cleared";
    }
}

// A matched player's record: the earlier-season variant changes it only when his last season's
// year lies before the open season's; the other-league variant always, an empty in-club-since
// getting the season's year.
TEST_F(SpielerUebernahmeTest, TheUpdateConditionOfEachVariant) {
    struct Fall {
        V variante;
        const char* letzteSaison;
        bool mitQ;
        const char* saisonDanach;
        // Not a club number: 0 stands for verein(0), the target of the take-over, and 1 for
        // verein(3), the club the fixture gave player 1.
        std::uint16_t vereinDanach;
        const char* seitDanach;
    };
    // For the earlier season, 2000 lies before 2001 and the record is updated; 2001 and 2003 do
    // not, so verein(3) and 1999 remain. The other league updates even 2003/04, setting it back to
    // 2001/02. In an updated record the year is the collected 1994 if the club name is found, else
    // 2001.
    const Fall faelle[] = {
        {V::LetzteSaison, "2000/01", true, "2001/02", 0, "1994"},
        {V::LetzteSaison, "2000/01", false, "2001/02", 0, "2001"},
        {V::LetzteSaison, "2001/02", true, "2001/02", 1, "1999"},
        {V::LetzteSaison, "2003/04", true, "2003/04", 1, "1999"},
        {V::AndereLiga, "2003/04", true, "2001/02", 0, "1994"},
        {V::AndereLiga, "2000/01", false, "2001/02", 0, "2001"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.letzteSaison);
        legeBestandAn(f.letzteSaison);
        std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix("Mueller", "Hans", "01011980", 'T', q(), "1994"))};
        const MeldungsRecorder recorder;
        ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(f.variante, f.mitQ), keinDialog()).gespeichert);
        const QByteArray satz = spielerBytes(1);
        EXPECT_EQ(pstrAn(satz, 158), QByteArray(f.saisonDanach));
        EXPECT_EQ(u16an(satz, 148), f.vereinDanach == 0 ? verein(0) : verein(3));
        EXPECT_EQ(pstrAn(satz, 150), QByteArray(f.seitDanach));
        ASSERT_EQ(kaderBytes(1).size(), 1U) << "his squad entry is added either way";
        EXPECT_EQ(spielerImFile(), 4);
    }
}

// The stored record already names the target club but has no year, and the collected player has
// none either. Neither side can supply one, so the open season's year 2001 fills the field. The
// squad file holds only an entry for player 9, so player 1 starts without one.
TEST_F(SpielerUebernahmeTest, AnEmptyInClubSinceGetsTheSeasonsYearInTheOtherLeagueVariant) {
    legeSpielerAn({fix("Mueller", "Hans", "01011980", 'T', verein(0), "", "2000/01")});
    legeKaderAn({kaderSatz('A', ' ', verein(1), 9, "1999", 1, 'T')});
    std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix("Mueller", "Hans", "01011980", 'T', 0, ""))};
    const MeldungsRecorder recorder;
    ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(V::AndereLiga, false), keinDialog()).gespeichert);
    EXPECT_EQ(pstrAn(spielerBytes(1), 150), QByteArray("2001"));
}

// Removed present players lose their entry; a removed collected one is not taken.
TEST_F(SpielerUebernahmeTest, RemovedEntriesLoseTheirSquadEntry) {
    legeBestandAn();
    TUebernahmeEintrag vorhanden;
    // The present player carries the open league's number 2 inside the record, and his entry is
    // the one that must go. `weg` would have become record 5 had he not been removed.
    vorhanden.Spieler = spielerAus(2, fix("Schulz", "Paul", "04041983", 'A'));
    vorhanden.Entfernt = true;
    TUebernahmeEintrag weg = gesammelt(40, fix("Neumann", "Ole", "06061985"));
    weg.Entfernt = true;
    std::vector<TUebernahmeEintrag> liste{vorhanden, weg};
    const MeldungsRecorder recorder;
    ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(V::AndereLiga), keinDialog()).gespeichert);
    EXPECT_TRUE(kaderBytes(2).empty());
    // Three entries less the one of player 2. The player file keeps its four records, so losing
    // the squad entry does not delete the player.
    EXPECT_EQ(kaderEintraegeImFile(), 2);
    EXPECT_EQ(spielerImFile(), 4);
}

// Earlier season: a matched player with any squad entry of the open season gets no second one.
// Other league (mended): none at the same club, and none while he is active at another club,
// which the user is told.
TEST_F(SpielerUebernahmeTest, AMatchedPlayerWithASquadEntryGetsNoSecondOne) {
    struct Fall {
        V variante;
        const char* nachname;
        const char* vorname;
        const char* geburt;
        std::uint16_t nummer;
        std::size_t eintraege;
        bool meldung;
    };
    // Schulz is already at the target club, Meier active at verein(1), and Lang has an entry of
    // status 'T' at verein(2). The earlier season lets any of these block a second entry. The
    // other league reports only Meier, and Lang gets a second entry because his first is not an
    // active one.
    const Fall faelle[] = {
        {V::LetzteSaison, "Schulz", "Paul", "04041983", 2, 1, false},
        {V::LetzteSaison, "Meier", "Josef", "03031982", 3, 1, false},
        {V::LetzteSaison, "Lang", "Uwe", "05051979", 4, 1, false},
        {V::AndereLiga, "Schulz", "Paul", "04041983", 2, 1, false},
        {V::AndereLiga, "Meier", "Josef", "03031982", 3, 1, true},
        {V::AndereLiga, "Lang", "Uwe", "05051979", 4, 2, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nachname);
        legeBestandAn();
        // Read before the save, since for Meier the whole record must stay the same byte for byte,
        // not just his squad entry.
        const QByteArray satzVorher = spielerBytes(f.nummer);
        std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix(f.nachname, f.vorname, f.geburt, 'M', q()))};
        const MeldungsRecorder recorder;
        ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(f.variante), keinDialog()).gespeichert);
        EXPECT_EQ(kaderBytes(f.nummer).size(), f.eintraege);
        if (f.meldung) {
            ASSERT_EQ(recorder.anzahl(), 1U);
            EXPECT_TRUE(recorder.letzterText().startsWith(QStringLiteral("Der Spieler Meier, Josef")));
            EXPECT_TRUE(recorder.letzterText().contains(QStringLiteral("ist bereits im Kader von ") + vereinsName(1)));
            EXPECT_EQ(spielerBytes(f.nummer), satzVorher) << "his record is not changed";
        } else {
            EXPECT_EQ(recorder.anzahl(), 0U);
        }
    }
}

TEST_F(SpielerUebernahmeTest, AFullSquadWritesNothing) {
    legeSpielerAn({fix("Mueller", "Hans", "01011980")});
    std::vector<QByteArray> voll;
    // The message's one free entry after 749 implies a limit of 750 for the season. The entries
    // are spread over four clubs, so verein(0) holds only 188 of them: the limit applies to the
    // whole file and not to one club.
    for (int i = 0; i < 749; ++i) voll.push_back(kaderSatz('A', ' ', verein(i % 4), 1, "1999", 0, 'M'));
    legeKaderAn(voll);
    const QByteArray kaderVorher = leseDateiBytes(kaderDatei());
    const QByteArray spielerVorher = leseDateiBytes(spielerDatei());
    // The files are not rebuilt between the variants. The second round relies on the first having
    // written nothing, which the comparisons below confirm.
    for (const V variante : {V::LetzteSaison, V::AndereLiga}) {
        // Two new players against one free place: the refusal must come before the first player
        // record is written, or the player file would grow while the squad stayed as it was.
        std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix("Neumann", "Ole", "06061985")),
                                              gesammelt(41, fix("Kurz", "Tim", "07071986"))};
        const MeldungsRecorder recorder;
        const UebernahmeErgebnis ergebnis = SpeichereUebernahme(liste, eingaben(variante), keinDialog());
        EXPECT_FALSE(ergebnis.gespeichert);
        EXPECT_EQ(ergebnis.text, QStringLiteral("Der Spielerkader der Saison 2001/02 hat nur noch 1 freie Einträge für "
                                                "2 neue Spieler.\rDer Spielerkader wurde nicht gespeichert."));
        EXPECT_EQ(leseDateiBytes(kaderDatei()), kaderVorher);
        EXPECT_EQ(leseDateiBytes(spielerDatei()), spielerVorher);
        EXPECT_TRUE(liste[0].Neu && liste[1].Neu) << "the list stays as it was";
    }
}

TEST_F(SpielerUebernahmeTest, ThePictureLookupLeavesTheAvailabilityFlagAndStoresADifferentPicture) {
    legeBestandAn();
    // The other league's user picture store names a picture of its player 40.
    ByteBuilder b(50);
    // The entry belongs to player 40 of the league with extension "003". When it is taken over,
    // both must change to the open league's values, number 5 and "001", while the picture name
    // stays.
    b.ch(0, 'S').u16(2, 40).pstr(4, 3, "003").pstr(8, 20, "neumann").pstr(29, 20, "");
    const QString zusatz = andere.datenPfad + QStringLiteral("ZusatzInfo.003");
    schreibeDateiBytes(zusatz, b.bytes());
    // Set after the fixture has opened the season, so that 0 is the value in force when the save
    // starts. The save must still find the other league's picture with the flag at 0.
    DatenVerfuegbarkeit[VerfuegbarZusatzInfo] = 0;
    std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix("Neumann", "Ole", "06061985"))};
    const MeldungsRecorder recorder;
    ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(V::AndereLiga), keinDialog()).gespeichert);
    EXPECT_EQ(DatenVerfuegbarkeit[VerfuegbarZusatzInfo], 0) << "the flag of the open league is given back";
    // spielerSatz wrote "NONE" as the picture. The name "neumann" differs from it and therefore
    // goes into the open league's picture store instead of the record.
    EXPECT_EQ(pstrAn(spielerBytes(5), 74), QByteArray("NONE")) << "the record keeps its own picture field";
    const QByteArray eigene = leseDateiBytes(zusatzInfoDatei());
    ASSERT_EQ(eigene.size(), 50);
    EXPECT_EQ(eigene[0], 'S');
    EXPECT_EQ(u16an(eigene, 2), 5);
    EXPECT_EQ(pstrAn(eigene, 4), QByteArray("001"));
    EXPECT_EQ(pstrAn(eigene, 8), QByteArray("neumann"));
}

TEST_F(SpielerUebernahmeTest, ARepeatedSaveAfterAWriteFailureCreatesNoDuplicate) {
    for (const V variante : {V::LetzteSaison, V::AndereLiga}) {
        legeBestandAn();
        std::vector<TUebernahmeEintrag> liste{gesammelt(40, fix("Neumann", "Ole", "06061985")),
                                              gesammelt(41, fix("Kurz", "Tim", "07071986"))};
        const QByteArray kaderVorher = leseDateiBytes(kaderDatei());
        // A directory under the name of the squad's temporary file makes writing it fail. The
        // subdirectory keeps it from being empty, so it cannot simply be removed to make room.
        ASSERT_TRUE(QDir(liga.datenPfad).mkpath(QStringLiteral("2001-02N.TMP/gesperrt")));
        {
            const MeldungsRecorder recorder;
            EXPECT_THROW(SpeichereUebernahme(liste, eingaben(variante), keinDialog()), IoFehler);
        }
        EXPECT_EQ(leseDateiBytes(kaderDatei()), kaderVorher);
        // Player records are written before the squad, so both new ones are on disk when the squad
        // fails. The flags in the list stay set, which lets the same list be saved again.
        EXPECT_EQ(spielerImFile(), 6) << "the records written are complete";
        EXPECT_TRUE(liste[0].Neu && liste[1].Neu);
        ASSERT_TRUE(QDir(liga.datenPfad + QStringLiteral("2001-02N.TMP")).removeRecursively());
        const MeldungsRecorder recorder;
        ASSERT_TRUE(SpeichereUebernahme(liste, eingaben(variante), keinDialog()).gespeichert);
        // Records 5 and 6 now agree with the collected players in name and birth date, so they are
        // matched and not appended again. Only the squad entries are still to be added.
        EXPECT_EQ(spielerImFile(), 6) << "the second save matches the records of the first";
        EXPECT_EQ(kaderBytes(5).size(), 1U);
        EXPECT_EQ(kaderBytes(6).size(), 1U);
    }
}

TEST_F(SpielerUebernahmeTest, AFailedWriteNamesThePlayersWrittenAndTheSquadLeftAsBefore) {
    for (const V variante : {V::LetzteSaison, V::AndereLiga}) {
        SCOPED_TRACE(static_cast<int>(variante));
        QByteArray kaderVorher;
        std::vector<TUebernahmeEintrag> liste;
        // Takes three steps: build the fixture, save, and check the result. The fixture belongs in
        // the first one because a failed run may leave player records behind that would change the
        // count in the next. `kaderVorher` and `liste` live outside because the steps share them.
        JederSchrittScheitert(
            [&] {
                legeBestandAn();
                kaderVorher = leseDateiBytes(kaderDatei());
                liste = {gesammelt(40, fix("Neumann", "Ole", "06061985")),
                         gesammelt(41, fix("Kurz", "Tim", "07071986"))};
            },
            [&] {
                const MeldungsRecorder recorder;
                SpeichereUebernahme(liste, eingaben(variante), keinDialog());
            },
            [&](const Schreiblauf& lauf) {
                // Step 0 is the run without a failure; in the others a write fails and the save
                // must report it.
                EXPECT_EQ(lauf.gescheitert, lauf.schritt != 0);
                EXPECT_EQ(leseDateiBytes(spielerDatei()).size() % 256, 0) << "the records written are complete";
                if (!lauf.gescheitert) {
                    EXPECT_EQ(spielerImFile(), 6);
                    EXPECT_EQ(kaderBytes(5).size(), 1U);
                    EXPECT_EQ(kaderBytes(6).size(), 1U);
                    return;
                }
                EXPECT_EQ(leseDateiBytes(kaderDatei()), kaderVorher);
                const QString text = lauf.fehler;
                // The index is the number of players written, the record count less the four of
                // the fixture: 4 records select "nothing saved", 5 name Neumann, and 6 name both.
                // The squad is unchanged in all three cases.
                const char* geschrieben[] = {"Es wurde nichts gespeichert.", "geschrieben wurden: Neumann, Ole.",
                                             "geschrieben wurden: Neumann, Ole; Kurz, Tim."};
                EXPECT_TRUE(text.contains(QString::fromUtf8(geschrieben[spielerImFile() - 4]))) << text.toStdString();
                // The request to save again is required once a player is on disk, since his squad
                // entry is then still lacking.
                if (spielerImFile() > 4) {
                    EXPECT_TRUE(text.contains(QStringLiteral("Speichern Sie noch einmal"))) << text.toStdString();
                }
            });
    }
}

}  // namespace
