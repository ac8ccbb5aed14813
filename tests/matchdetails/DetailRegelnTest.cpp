// The editor's rules on hand-built working copies: names, placing, moving, substitutions,
// goal ordering and running score, cautions, the records a save writes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/TKaderEintrag.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "matchdetails/DetailAufstellung.h"
#include "matchdetails/DetailEreignisse.h"
#include "matchdetails/DetailGruppen.h"
#include "matchdetails/DetailLaden.h"
#include "matchdetails/DetailTrainer.h"

namespace {

// The club numbers differ, so a row's club number alone tells its side in most tests; the tests
// for two leagues under one number overwrite the away number with this one.
constexpr std::uint16_t Heim = 11;
constexpr std::uint16_t Gast = 22;

// Builds a squad entry with status 'A', which counts when a player is looked up. Names arrive as
// UTF-8 literals because of the umlauts and accents. neuAb is a yyyymmdd text, the form of the
// match date it is compared with.
TSpieler spieler(std::uint16_t nummer, const char* nachname, const char* vorname, const char* kuenstler = "",
                 const char* neuerName = "", const char* neuAb = "") {
    TSpieler s{};
    s.SpielerStatus = 'A';
    s.SpielerNummer = nummer;
    s.Nachname.setQ(QString::fromUtf8(nachname));
    s.Vorname.setQ(QString::fromUtf8(vorname));
    s.Kuenstlername.setQ(QString::fromUtf8(kuenstler));
    s.NeuerName.setQ(QString::fromUtf8(neuerName));
    s.NeuerNameAb = neuAb;
    return s;
}

// Home players 1 to 14, away players 101 to 114; a few with special names.
TDetailpuffer puffer() {
    TDetailpuffer p;
    // Sides are indexed 1 for home and 2 for away in the per-side arrays, and no side uses index
    // 0.
    p.Vereinsnummern[1] = Heim;
    p.Vereinsnummern[2] = Gast;
    p.Vereinsnamen[1] = QStringLiteral("Heimverein");
    p.Vereinsnamen[2] = QStringLiteral("Gastverein");
    // Both clubs share one league by default. Tests on clubs of different leagues set side 2 to
    // "002" afterwards.
    p.LigaExtensionen[1] = p.LigaExtensionen[2] = "001";
    // The goal and caution rows are expected to show the last of the three picture names, the one
    // under k/.
    p.Vereinswappen[1] = {Heim, "001", QStringLiteral("H.BMP"), QStringLiteral("g/H.BMP"), QStringLiteral("k/H.BMP")};
    p.Vereinswappen[2] = {Gast, "001", QStringLiteral("G.BMP"), QStringLiteral("g/G.BMP"), QStringLiteral("k/G.BMP")};
    p.Spieldatum = QStringLiteral("20030315");
    // Fills both squads with plain players first; the lines below then overwrite home entries 1 to
    // 6. Away numbers are offset by 100, so away entry 3 is player 103 and a player number belongs
    // to one side only.
    for (int i = 1; i <= 14; ++i) {
        const std::string n = "Heim" + std::to_string(i);
        p.Kaderlisten[1][i] = spieler(static_cast<std::uint16_t>(i), n.c_str(), "Anton");
        const std::string g = "Gast" + std::to_string(i);
        p.Kaderlisten[2][i] = spieler(static_cast<std::uint16_t>(100 + i), g.c_str(), "Bernd");
    }
    // Three players share a surname. Gerd and Gustav also share an initial and count as namesakes,
    // while Hans has an initial of his own and does not.
    p.Kaderlisten[1][1] = spieler(1, "Müller", "Gerd");
    p.Kaderlisten[1][2] = spieler(2, "Müller", "Gustav");
    p.Kaderlisten[1][3] = spieler(3, "Müller", "Hans");
    p.Kaderlisten[1][4] = spieler(4, "Silva", "Edson", "Pelé");
    // The two name changes lie on either side of the match date 20030315: this one starts on that
    // day, the next one a day before it. That pins down whether the comparison includes the day
    // itself.
    p.Kaderlisten[1][5] = spieler(5, "Alt", "Karl", "", "Neu", "20030315");
    p.Kaderlisten[1][6] = spieler(6, "Alt", "", "", "Neu", "20030314");
    // Home player 1 has three shirt number entries, 0, 7 and 9, in that order. A lookup must pass
    // over the 0 and stop at 7.
    p.Rueckennummern = {{1, 0, Heim, "001"}, {1, 7, Heim, "001"}, {1, 9, Heim, "001"}, {101, 10, Gast, "001"}};
    return p;
}

// Puts players 1 to anzahl of a side on the buttons whose tags equal their player numbers, so for
// side 2 the third player is 103 on tag 103. Tags above 100 belong to the away half. A full
// line-up is 11.
void stelleAuf(TDetailpuffer& p, int seite, int anzahl) {
    TDetailAufstellung& a = p.Aufstellung[seite];
    a.VereinsNummer = p.Vereinsnummern[seite];
    for (int k = 1; k <= anzahl; ++k) {
        a.Spieler[k] = static_cast<std::uint16_t>((seite - 1) * 100 + k);
        a.Position[k] = static_cast<std::uint8_t>((seite - 1) * 100 + k);
    }
}

// Builds a goal row, of kind 1 unless told otherwise. Kind 99 is an own goal, still entered under
// the scorer's own club, and kind 8 is a shoot-out goal. Caution tests reuse the helper and then
// set Art to 'V'.
TDetailEreignis tor(std::uint16_t verein, std::uint16_t spieler, std::uint8_t minute, std::uint8_t art = 1) {
    TDetailEreignis e;
    e.Art = 'T';
    e.VereinsNummer = verein;
    e.SpielerNummer = spieler;
    e.Minute = minute;
    e.TorOderKartenart = art;
    return e;
}

}  // namespace

// Walks the display name through its choices: artist name first, then the surname valid on the
// match date, then either the initial or, with a namesake in the squad, the full first name.
TEST(DetailNamen, AnzeigeNameImSpiel) {
    const TDetailpuffer p = puffer();
    const struct {
        std::uint16_t spieler;
        const char* datum;
        const char* name;
    } faelle[] = {
        {1, "20030315", "Gerd Müller"},  // namesake Gustav: full first name
        {3, "20030315", "H. Müller"},    // another initial: no namesake
        {4, "20030315", "Pelé"},         // artist name
        {5, "20030315", "K. Alt"},       // later name valid from the match date itself: old name
        {5, "20030316", "K. Neu"},       // from the next day on
        {6, "20030315", "Neu"},          // no first name, later name valid before the date
        {101, "20030315", "B. Gast1"},  {UnbekannterTorschuetze, "", "Unbekannter Torschütze"},
        {999, "20030315", ""},  // unknown to the editor
    };
    // The names are decoded as UTF-8 because of the umlauts; the dates are plain digits, so
    // Latin-1 is enough for them.
    for (const auto& f : faelle) {
        EXPECT_EQ(AnzeigeNameImSpiel(p, f.spieler, QString::fromLatin1(f.datum)), QString::fromUtf8(f.name))
            << f.spieler << " " << f.datum;
    }
    // Gustav has Gerd as namesake. Hans shares the surname but not the initial, so his short form
    // "H. Müller" stays unambiguous.
    EXPECT_TRUE(NamensvetterVorhanden(2, p.Kaderlisten[1]));
    EXPECT_FALSE(NamensvetterVorhanden(3, p.Kaderlisten[1]));
    EXPECT_EQ(SeiteDesSpielers(p, 101), 2);
    // A player found in neither squad falls back to the home side, so the result does not prove
    // that the player exists.
    EXPECT_EQ(SeiteDesSpielers(p, 999), 1);
}

// The same player number stands in both squads, as after a change of club. The home entry would be
// found first, so its status has to rule it out.
TEST(DetailNamen, SpielerMitAbgangsstatusZaehltNichtFuerDieSeite) {
    TDetailpuffer p = puffer();
    p.Kaderlisten[1][7] = spieler(107, "Leih", "Otto");
    p.Kaderlisten[1][7].SpielerStatus = 'G';
    // puffer() already gives this entry number 107; setting it here shows the collision with the
    // home entry above.
    p.Kaderlisten[2][7].SpielerNummer = 107;
    EXPECT_EQ(SeiteDesSpielers(p, 107), 2);
}

TEST(DetailNamen, RueckennummerIstDieErsteVonNull) {
    const TDetailpuffer p = puffer();
    EXPECT_EQ(p.Rueckennummer(Heim, 1, 1), 7);
    // Player 1 has entries for the home club only, so asking under the away club gives 0, the
    // value for no shirt number.
    EXPECT_EQ(p.Rueckennummer(Gast, 1, 2), 0);
    EXPECT_EQ(p.Rueckennummer(Heim, 1, 0), 7) << "the side of the club";
}

// Two clubs 6 of two leagues whose squads both hold a player 15: each side's shirt number is
// its own league's.
TEST(DetailNamen, RueckennummerDerLigaDerSeite) {
    // Starts from an empty buffer instead of puffer(), so that only the two numbers loaded below
    // can answer the lookups.
    TDetailpuffer p;
    p.Spielmodus = 2;
    p.Vereinsnummern[1] = p.Vereinsnummern[2] = 6;
    p.LigaExtensionen[1] = "001";
    p.LigaExtensionen[2] = "002";
    // Kader is shared by the tests. It is cleared before use and again after loading, so no
    // leftover entry can reach this test or a later one.
    ClearKader();
    Kader[1].KaderStatus = 'A';
    Kader[1].VereinsNummer = 6;
    Kader[1].SpielerNummer = 15;
    Kader[1].Trikotnummer = 7;
    p.LadeRueckennummern(6, "001");
    // The same Kader entry now plays the squad of the second league. The second load must add to
    // the first one's numbers, since 7 is still expected for side 1 afterwards.
    Kader[1].Trikotnummer = 12;
    p.LadeRueckennummern(6, "002");
    ClearKader();
    EXPECT_EQ(p.Rueckennummer(6, 15, 1), 7);
    EXPECT_EQ(p.Rueckennummer(6, 15, 2), 12);
}

TEST(DetailPuffer, LeereDetailpufferUndSetzer) {
    TDetailpuffer p = puffer();
    p.Torzeilen[3] = tor(Heim, 1, 12);
    p.Verwarnungszeilen[2].SpielerNummer = 5;
    p.Sortierung = 2;
    p.LeereDetailpuffer();
    for (const TDetailEreignis& e : p.Torzeilen) {
        // A cleared row carries minute 255 and not 0, because 0 occurs in rows that are in use: it
        // marks a goal without a minute.
        EXPECT_EQ(e.Minute, 255);
        EXPECT_EQ(e.ErgebnisAnzeigen, 1);
        EXPECT_EQ(e.Art, ' ');
    }
    for (const TDetailEreignis& e : p.Verwarnungszeilen) EXPECT_EQ(e.Minute, 255);
    EXPECT_EQ(p.Sortierung, 0);
    // Goal texts are kept to two characters, so "123" is stored as "12", while the one-digit "4"
    // passes unchanged.
    p.SetzeTore(QStringLiteral("123"), QStringLiteral("4"));
    EXPECT_EQ(p.HoleTore(1), QStringLiteral("12"));
    EXPECT_EQ(p.HoleTore(2), QStringLiteral("4"));
    // A side outside 1 and 2 gives an empty text.
    EXPECT_EQ(p.HoleTore(3), QString());
    // The date is cut after ten characters, the length of dd.mm.yyyy, which drops whatever
    // follows.
    p.SetzeDatum(QStringLiteral("01.02.2003xyz"));
    EXPECT_EQ(p.HoleDatum(), QStringLiteral("01.02.2003"));
}

// Feeds the answer of the player dialog into the line-up. The table crosses the dialog's result
// text with free and occupied tags and with a line-up that is already full.
TEST(DetailAufstellung, Spielerauswahl) {
    struct Fall {
        const char* name;
        int vorher;  // home players placed on tags 1 to n
        int tag;
        const char* ergebnis;
        const char* vorname;
        std::uint8_t nummer;
        std::uint16_t spielerNummer;
        const char* meldung;
        const char* beschriftung;
        // The number of occupied positions expected afterwards, which shows whether a player was
        // added, replaced, removed or left alone.
        int danach;
    };
    // With 11 players placed the target tag decides: tag 5 is occupied, so player 12 replaces its
    // player and the count stays 11, while tag 20 is free and would need a twelfth place.
    // "DragDrop" places a player just as "OK" does. Shirt number 0 is left out of the caption,
    // whereas 9 gives "9 H. Müller".
    const Fall faelle[] = {
        {"new player", 3, 20, "OK", "Hans", 9, 3, "", "9 H. Müller", 4},
        {"namesake", 3, 20, "OK", "Gustav", 0, 2, "", "Gustav Müller", 4},
        {"no first name", 3, 20, "DragDrop", "", 0, 3, "", "Müller", 4},
        {"replace on occupied tag", 11, 5, "OK", "Hans", 0, 12, "", "H. Müller", 11},
        {"twelfth refused", 11, 20, "OK", "Hans", 0, 12,
         "Es wurden bereits 11 Spieler für den \rHeimverein ausgewählt.", "", 11},
        {"delete", 4, 2, "Löschen", "", 0, 0, "", "", 3},
        {"cancel", 4, 20, "Abbruch", "Hans", 0, 3, "", "", 4},
    };
    for (const Fall& f : faelle) {
        // Each case gets a fresh buffer, as an accepted choice changes the line-up, the change
        // marks and the sort order.
        TDetailpuffer p = puffer();
        stelleAuf(p, 1, f.vorher);
        TSpielerauswahl a;
        a.Ergebnis = QString::fromUtf8(f.ergebnis);
        a.SpielerNummer = f.spielerNummer;
        a.RueckenNummer = f.nummer;
        // The caption is built from the name the dialog hands over, not from the squad list:
        // player 12 is called Heim12 there, yet "H. Müller" is expected.
        a.AnzeigeName = QStringLiteral("Müller");
        a.Vorname = QString::fromUtf8(f.vorname);
        a.Sortierung = 1;
        const TAuswahlErgebnis e = UebernimmSpielerauswahl(p, f.tag, Heim, a);
        EXPECT_EQ(e.Meldung ? e.Meldung->text : QString(), QString::fromUtf8(f.meldung)) << f.name;
        EXPECT_EQ(e.Beschriftung, QString::fromUtf8(f.beschriftung)) << f.name;
        EXPECT_EQ(BesetztePositionen(p, 1), f.danach) << f.name;
        // Refused and cancelled choices bring no new counter text, so the counter, the marks and
        // the sort order are compared only when a change is reported. For the other cases the
        // count above shows that the line-up stayed as it was.
        if (e.Geaendert) {
            EXPECT_EQ(e.Zaehler, QStringLiteral("Ausgewählte Spieler : ") + QString::number(f.danach)) << f.name;
            // Placing or removing a player also marks the statistics as changed, unlike moving one
            // to another button.
            EXPECT_TRUE(p.DetailsGeaendert && p.StatistikGeaendert) << f.name;
            EXPECT_EQ(p.Sortierung, 1) << f.name;
        }
    }
}

TEST(DetailAufstellung, ElfterSpielerUndGeloeschterAuswechselspieler) {
    TDetailpuffer p = puffer();
    stelleAuf(p, 1, 11);
    // The check before the dialog refuses a free tag once 11 are placed. Its text is worded
    // differently from the refusal after the dialog. ASSERT is needed because the next statement
    // dereferences the optional.
    ASSERT_TRUE(PruefeSpielerauswahl(p, 20));
    EXPECT_EQ(PruefeSpielerauswahl(p, 20)->text,
              QStringLiteral("Es wurden bereits 11 Spieler für die Mannschaft \rHeimverein ausgewählt."));
    // Tag 5 is occupied, so a choice there can only replace a player and the full line-up is no
    // obstacle.
    EXPECT_FALSE(PruefeSpielerauswahl(p, 5));
    p.Wechsel[1].VereinsNummer = Heim;
    // The values are the player going off, his position, the player coming on, the bench place and
    // the minute: player 5 leaves tag 5 for player 12, who sits on 51, in minute 60.
    p.Wechsel[1].Platz[1] = {5, 5, 12, 51, 60};
    TSpielerauswahl loeschen;
    loeschen.Ergebnis = QStringLiteral("Löschen");
    // Player 5 goes off in a substitution. Deleting him would leave that substitution pointing at
    // a player who is no longer placed, so it is refused with a message.
    const TAuswahlErgebnis e = UebernimmSpielerauswahl(p, 5, Heim, loeschen);
    ASSERT_TRUE(e.Meldung);
    EXPECT_EQ(e.Meldung->text,
              QStringLiteral("Der Spieler kann erst gelöscht werden, wenn \rdie Ein- und Auswechslung gelöscht wird."));
    EXPECT_EQ(BesetztePositionen(p, 1), 11);
    // A refused deletion must not mark the details as changed.
    EXPECT_FALSE(p.DetailsGeaendert);
}

// Moves a placed player between buttons. The target must be free and in the player's own half; the
// refusal for the wrong half names the club whose half was aimed at.
TEST(DetailAufstellung, Verschieben) {
    struct Fall {
        const char* name;
        int von;
        int nach;
        const char* meldung;
        bool verschoben;
    };
    const Fall faelle[] = {
        {"free target", 5, 20, "", true},
        {"occupied target", 5, 6, "Die ausgewählte Position ist bereits von einem Spieler belegt.", false},
        {"other half", 5, 120, "Der Spieler kann nicht in die Aufstellung des\rGastverein übernommen werden.", false},
        {"away into home half", 105, 20, "Der Spieler kann nicht in die Aufstellung des\rHeimverein übernommen werden.",
         false},
        {"same button", 5, 5, "", false},
    };
    // Both line-ups are full, so that tags 5 and 6 are occupied at home and 105 is occupied on the
    // away side.
    for (const Fall& f : faelle) {
        TDetailpuffer p = puffer();
        stelleAuf(p, 1, 11);
        stelleAuf(p, 2, 11);
        p.Wechsel[1].VereinsNummer = Heim;
        // The substitution stands on place 2 and place 1 is empty, so the move has to look past
        // the first place to find the one it must update.
        p.Wechsel[1].Platz[2] = {5, 5, 12, 52, 60};
        const TVerschiebeErgebnis e = VerschiebeSpieler(p, f.von, f.nach);
        EXPECT_EQ(e.Meldung ? e.Meldung->text : QString(), QString::fromUtf8(f.meldung)) << f.name;
        EXPECT_EQ(e.Verschoben, f.verschoben) << f.name;
        if (f.verschoben) {
            // The player keeps his index in the line-up and only the tag stored there changes,
            // from 5 to 20.
            EXPECT_EQ(p.Aufstellung[1].Position[5], f.nach) << f.name;
            EXPECT_EQ(p.Wechsel[1].Platz[2].PositionAus, f.nach) << f.name << ": the substitution follows";
            EXPECT_TRUE(p.DetailsGeaendert);
            EXPECT_FALSE(p.StatistikGeaendert) << "moving needs no statistics upkeep";
        }
    }
}

TEST(DetailAufstellung, Auswechslungen) {
    // The limit comes from the shared season data. It must be set before the first substitution,
    // because the refusal text quotes this number.
    SaisonDaten.AuswechslungenProSpiel = 3;
    TDetailpuffer p = puffer();
    stelleAuf(p, 1, 11);
    // Plays both steps of a substitution: BereiteWechselVor either refuses or supplies a template,
    // and UebernimmWechsel then applies the input together with that template. The pair holds the
    // refusal text, empty when allowed, and the result.
    const auto wechsle = [&](int tag, const char* ergebnis, std::uint16_t rein, std::uint8_t minute) {
        const TWechselVorlage v = BereiteWechselVor(p, tag, QStringLiteral("x"));
        if (v.Meldung) return std::pair(v.Meldung->text, TWechselErgebnis{});
        TWechselEingabe e;
        e.Ergebnis = QString::fromUtf8(ergebnis);
        e.Ausgewechselt = v.Ausgewechselt;
        e.Eingewechselt = rein;
        e.Minute = minute;
        // Only player 12 gets a shirt number, so captions with and without a number both occur.
        e.RueckenNummer = rein == 12 ? 17 : 0;
        return std::pair(QString(), UebernimmWechsel(p, tag, v, e));
    };
    // The caption runs minute, shirt number, name of the substitute, then "für" and the text of
    // the button the player leaves, here the placeholder x. The first substitution takes bench
    // place 51.
    auto [m1, w1] = wechsle(5, "OK", 12, 46);
    EXPECT_EQ(m1, QString());
    EXPECT_EQ(w1.Bankplatz, 51);
    EXPECT_EQ(w1.Beschriftung, QStringLiteral("(46.) 17 A. Heim12 für x"));
    EXPECT_TRUE(w1.WappenZeigen);
    // The substitute is substituted from his bench button; the caption names him.
    const TWechselVorlage bank = BereiteWechselVor(p, 51, QStringLiteral("(46.) 17 A. Heim12 für x"));
    // Tag 51 is a bench button, so the player going off is the substitute sitting there, number
    // 12. The caption is reduced from "(46.) 17 A. Heim12 für x" to his name alone.
    EXPECT_EQ(bank.Ausgewechselt, 12);
    EXPECT_EQ(bank.Beschriftung, QStringLiteral("A. Heim12"));
    auto [m2, w2] = wechsle(51, "OK", 13, 80);
    EXPECT_EQ(w2.Bankplatz, 52);
    // The second substitution records bench tag 51 as the position left. This link lets a chain of
    // substitutions be followed, and it must stay right when bench places are renumbered.
    EXPECT_EQ(p.Wechsel[1].Platz[2].PositionAus, 51);
    wechsle(7, "OK", 14, 70);
    // The limit: a fourth player is refused, the existing substitution still changes.
    EXPECT_EQ(wechsle(8, "OK", 1, 75).first, QStringLiteral("Es wurden bereits 3 Auswechslungen eingegeben."));
    // Tag 7 already has a substitution, so opening it again adds none and the limit does not
    // apply. The template comes back filled with the stored player and minute.
    const TWechselVorlage aendern = BereiteWechselVor(p, 7, QStringLiteral("x"));
    EXPECT_FALSE(aendern.Meldung);
    EXPECT_EQ(aendern.Eingewechselt, 14);
    EXPECT_EQ(aendern.Minute, 70);
    // Nobody stands on tag 30, so there is no player who could go off.
    EXPECT_EQ(BereiteWechselVor(p, 30, QString()).Meldung->text, QStringLiteral("Auswechslung ist nicht möglich."));
    // Removing.
    TWechselEingabe weg;
    weg.Ergebnis = QStringLiteral("Löschen");
    // The substitution to remove is found by the player going off. The bench place 53 is reported
    // back and its entry, the third, is emptied.
    weg.Ausgewechselt = 7;
    EXPECT_EQ(UebernimmWechsel(p, 7, aendern, weg).Bankplatz, 53);
    EXPECT_EQ(p.Wechsel[1].Platz[3].Ausgewechselt, 0);

    // Saving numbers the bench places by minute: 70, 46, 60 become 46, 60, 70 on 51, 52, 53,
    // and a substitute going off later points at his new bench number.
    TDetailpuffer q = puffer();
    stelleAuf(q, 2, 11);
    // The away side starts its bench places at 151, where the home side starts at 51.
    q.Wechsel[2].VereinsNummer = Gast;
    q.Wechsel[2].Platz[1] = {103, 103, 112, 151, 70};
    q.Wechsel[2].Platz[2] = {104, 104, 113, 152, 46};
    // Player 113 is the one who came on at 46 and sits on bench 152, so this entry refers to the
    // previous one by both player and bench place.
    q.Wechsel[2].Platz[3] = {113, 152, 114, 153, 60};
    // Read in place: the substitution data are aligned only inside their detail record.
    const auto gefuellt = FuelleDetailgruppen(q, TSpielDetailGruppen{});
    // The home side has no substitutions, so the away side's data are written to the first record.
    // A record's index is therefore not the side.
    const TAuswechslungDaten& u = gefuellt.Gruppen.Auswechslungen[1].Auswechslung;
    EXPECT_EQ(std::vector<int>({u.Minuten[1], u.Minuten[2], u.Minuten[3], u.Minuten[4]}),
              std::vector<int>({46, 60, 70, 0}));
    EXPECT_EQ(std::vector<int>({u.Banknummern[1], u.Banknummern[2], u.Banknummern[3]}),
              std::vector<int>({151, 152, 153}));
    // Sorted by minute, the substitution at 60 becomes the second. The position it leaves was
    // bench 152, and that place has been renumbered to 151 because its own substitution, at 46, is
    // now the first.
    EXPECT_EQ(u.PositionenRaus[2], 151) << "the substitute who came on at 46 goes off from bench 151";
    EXPECT_EQ(u.SpielerRaus[2], 113);
    // Places without a substitution stay 0 in the record.
    EXPECT_EQ(u.VereinsNummern[4], 0);
}

TEST(DetailAufstellung, AnzeigeUndAuswechselbank) {
    TDetailpuffer p = puffer();
    stelleAuf(p, 1, 2);
    p.Wechsel[1].VereinsNummer = Heim;
    // The minute is 0, meaning not entered, so the caption must leave out the "(..)" part.
    p.Wechsel[1].Platz[1] = {1, 1, 12, 51, 0};
    const TAufstellungsAnzeige a = ZeigeAufstellungen(p);
    // The caption joins the shirt number and the display name. 7 is player 1's first number other
    // than 0, and the full first name comes from his namesake Gustav.
    EXPECT_EQ(a.Beschriftungen.at(1), QStringLiteral("7 Gerd Müller"));
    EXPECT_EQ(a.Zaehler[1], QStringLiteral("Ausgewählte Spieler : 2"));
    EXPECT_EQ(a.Zaehler[2], QStringLiteral("Ausgewählte Spieler : 0"));
    const TWechselAnzeige w = ZeigeWechsel(p);
    EXPECT_EQ(w.Beschriftungen.at(51), QStringLiteral("A. Heim12 für 7 Gerd Müller"));
    EXPECT_TRUE(w.Wappen[1]);
    // Without substitutions the away side shows no crest at its bench.
    EXPECT_FALSE(w.Wappen[2]);
    // The switch to ordering the bench lies between 3 and 4.
    EXPECT_FALSE(OrdneAuswechselbank(3));
    EXPECT_TRUE(OrdneAuswechselbank(4));
    // The question comes only for a side that has a line-up which taking over another would
    // replace. The away side is empty, so it gets none.
    EXPECT_EQ(*AufstellungUebernehmenFrage(p, 1),
              QStringLiteral("Für Heimverein ist die Aufstellung und Auswechslung vorhanden.\r\rSoll die Aufstellung "
                             "aus einer anderen Spielpaarung  übernommen werden ?"));
    EXPECT_FALSE(AufstellungUebernehmenFrage(p, 2));
}

// The rows' order decides each running score, so the test compares the order, the scores along the
// way and the final result together.
TEST(DetailTore, OrdnungUndLaufenderStand) {
    struct Fall {
        const char* name;
        std::vector<TDetailEreignis> zeilen;
        std::vector<std::uint16_t> reihenfolge;  // players in shown order
        std::vector<const char*> staende;
        const char* ergebnis;
    };
    // The state that EntferneTor leaves in a row: kind 'X' and no score shown.
    TDetailEreignis entfernt;
    entfernt.Art = 'X';
    entfernt.ErgebnisAnzeigen = 0;
    // One goal in use with minute 0 stops the sorting by minute, so 80, 0, 10 stay as entered.
    // With a removed row among them the rows are sorted all the same and minute 0 comes first. Own
    // goals count for the other side, so the home club's gives 0:1. Shoot-out goals also have
    // minute 0 but go behind the goal at 118, which leads to 1:0, 2:0, 2:1 and 3:1.
    const Fall faelle[] = {
        {"by minute",
         {tor(Heim, 1, 80), tor(Heim, 2, 10), tor(Gast, 101, 45)},
         {2, 101, 1},
         {" 1:0", " 1:1", " 2:1"},
         "2:1"},
        {"own goals both ways", {tor(Heim, 1, 5, 99), tor(Gast, 101, 9, 99)}, {1, 101}, {" 0:1", " 1:1"}, "1:1"},
        {"a goal without minute keeps entry order",
         {tor(Heim, 1, 80), tor(Gast, 101, 0), tor(Heim, 2, 10)},
         {1, 101, 2},
         {" 1:0", " 1:1", " 2:1"},
         "2:1"},
        {"a removed row orders anyway",
         {tor(Heim, 1, 80), entfernt, tor(Gast, 101, 0), tor(Heim, 2, 10)},
         {101, 2, 1},
         {" 0:1", " 1:1", " 2:1"},
         "2:1"},
        {"shoot-out goals last in entry order",
         {tor(Heim, 1, 0, 8), tor(Gast, 101, 0, 8), tor(Heim, 2, 118), tor(Heim, 3, 0, 8)},
         {2, 1, 101, 3},
         {" 1:0", " 2:0", " 2:1", " 3:1"},
         "3:1"},
    };
    for (const Fall& f : faelle) {
        TDetailpuffer p = puffer();
        // Goal rows are counted from 1, so entry 0 of the vector goes to row 1.
        for (std::size_t i = 0; i < f.zeilen.size(); ++i) p.Torzeilen[static_cast<long long>(i) + 1] = f.zeilen[i];
        // ZeigeTore does more than build texts: it reorders the rows in the buffer itself and
        // stores the result there. Both are read back from p below.
        const TToreAnzeige a = ZeigeTore(p);
        std::vector<std::uint16_t> reihenfolge;
        std::vector<std::string> staende;
        for (const TDetailEreignis& z : p.Torzeilen) {
            // Removed and empty rows remain in the array, so they have to be skipped before the
            // order is compared.
            if (z.inGebrauch()) reihenfolge.push_back(z.SpielerNummer);
        }
        for (const TTorAnzeigeZeile& z : a.Zeilen) staende.push_back(z.Stand.toStdString());
        EXPECT_EQ(reihenfolge, f.reihenfolge) << f.name;
        EXPECT_EQ(staende, std::vector<std::string>(f.staende.begin(), f.staende.end())) << f.name;
        EXPECT_EQ((p.HoleTore(1) + ":" + p.HoleTore(2)).toStdString(), f.ergebnis) << f.name;
        for (const TDetailEreignis& z : p.Torzeilen) {
            // Shoot-out goals are ordered behind the others, but their stored minute must come
            // back as 0. A minute used only for sorting would otherwise reach the saved record.
            if (z.inGebrauch() && z.TorOderKartenart == 8) {
                EXPECT_EQ(z.Minute, 0) << f.name;
            }
        }
    }
}

// Row texts after 13 goals entered out of order. The final result is 11:2, and the own goal
// entered second ends up as the last row because of its minute 100.
TEST(DetailTore, ZeilenUndPaarung) {
    TDetailpuffer p = puffer();
    p.Torzeilen[1] = tor(Gast, 101, 7, 6);
    p.Torzeilen[2] = tor(Heim, 1, 100, 99);
    // Kind 42 yields a blank label. With the score display off, the row shows neither score nor
    // crest, yet the goal still counts: it makes the score 1:1.
    p.Torzeilen[3] = tor(Heim, 4, 55, 42);
    p.Torzeilen[3].ErgebnisAnzeigen = 0;
    // Nine home goals in the minutes 64 to 72 take the score from 1:1 to 10:1. That is row 11,
    // index 10 in the vector, where two digits fill the space that otherwise pads the score.
    for (int i = 4; i <= 12; ++i) p.Torzeilen[i] = tor(Heim, 3, static_cast<std::uint8_t>(60 + i));
    // A goal by the unknown scorer has no squad entry behind it, but it counts for its club and
    // gets a name text of its own.
    p.Torzeilen[13] = tor(Heim, UnbekannterTorschuetze, 90);
    const TToreAnzeige a = ZeigeTore(p);
    // The checks below index up to 12, so a wrong size has to end the test here.
    ASSERT_EQ(a.Zeilen.size(), 13u);
    EXPECT_EQ(a.Zeilen[0].Wappen, QStringLiteral("k/G.BMP"));
    EXPECT_EQ(a.Zeilen[0].Stand, QStringLiteral(" 0:1"));
    EXPECT_EQ(a.Zeilen[0].Name, QStringLiteral("B. Gast1"));
    // Two blanks stand in for each missing digit to line the minutes up: "    7.", "  45." and
    // "100.".
    EXPECT_EQ(a.Zeilen[0].Minute, QStringLiteral("    7."));
    EXPECT_EQ(a.Zeilen[0].Art, QStringLiteral("(Kopfball)"));
    EXPECT_EQ(a.Zeilen[1].Wappen, QString()) << "no crest without the running score";
    EXPECT_EQ(a.Zeilen[1].Stand, QStringLiteral(" "));
    EXPECT_EQ(a.Zeilen[1].Art, QStringLiteral("      "));
    EXPECT_EQ(a.Zeilen[10].Stand, QStringLiteral("10:1"));
    EXPECT_EQ(a.Zeilen[11].Name, QStringLiteral("Unbekannter Torschütze"));
    EXPECT_EQ(a.Zeilen[12].Wappen, QStringLiteral("k/H.BMP"));
    EXPECT_EQ(a.Zeilen[12].Stand, QStringLiteral("11:2")) << "an own goal of the home club counts for the away side";
    EXPECT_EQ(a.Zeilen[12].Minute, QStringLiteral("100."));
    EXPECT_EQ(a.Zeilen[12].Art, QStringLiteral("(Eigentor)"));
    EXPECT_EQ(a.PaarungText, QStringLiteral("Heimverein - Gastverein  11 : 2"));
    // The additions for extra time and shoot-out are set in the relegation match record, and the
    // pairing text is expected to show them in this mode.
    p.Spielmodus = 2;
    p.RelegationsSpiel.NachVerlaengerung = 1;
    p.RelegationsSpiel.NachElfmeterschiessen = 1;
    EXPECT_EQ(ZeigeTore(p).PaarungText, QStringLiteral("Heimverein - Gastverein  11 : 2  (n.V.)  (n.E.)"));
    // Minute 0 means none was entered and gives a single blank instead of "0.".
    EXPECT_EQ(MinutenText(0), QStringLiteral(" "));
    EXPECT_EQ(MinutenText(45), QStringLiteral("  45."));
}

TEST(DetailTore, EntfernteZeileWirdNichtGespeichert) {
    TDetailpuffer p = puffer();
    p.Torzeilen[1] = tor(Heim, 1, 10);
    p.Torzeilen[2] = tor(Heim, 2, 20);
    // Removing only marks the row. It keeps its place in the array until the next ZeigeTore
    // reorders the rows.
    EntferneTor(p, 1);
    EXPECT_EQ(p.Torzeilen[1].Art, 'X');
    EXPECT_EQ(p.Torzeilen[1].ErgebnisAnzeigen, 0);
    EXPECT_TRUE(p.DetailsGeaendert && p.StatistikGeaendert);
    // After this call player 2 has moved up to row 1, and saving must write him as the first entry
    // with nothing behind him.
    ZeigeTore(p);
    EXPECT_EQ(p.Torzeilen[1].SpielerNummer, 2);
    const TGefuellteDetails d = FuelleDetailgruppen(p, TSpielDetailGruppen{});
    // Anzahlen[2] counts event records, not goals: one goal takes one record.
    EXPECT_EQ(d.Anzahlen[2], 1);
    EXPECT_EQ(d.Gruppen.Ereignisse[1].Ereignis.Eintrag[1].SpielerNummer, 2);
    // Entries after the last goal are 0, so the removed goal leaves no trace in the record.
    EXPECT_EQ(d.Gruppen.Ereignisse[1].Ereignis.Eintrag[2].SpielerNummer, 0);
}

TEST(DetailTore, SechsToreUndEineVerwarnungFuellenDreiSaetze) {
    TDetailpuffer p = puffer();
    // An event record has five entries, so the sixth goal starts a second one. Cautions never
    // share a record with goals, so the single caution opens a third.
    for (int i = 1; i <= 6; ++i) p.Torzeilen[i] = tor(Heim, 1, static_cast<std::uint8_t>(i));
    // The caution is made from a goal row with the kind changed to 'V', and it has no minute.
    p.Verwarnungszeilen[1] = tor(Gast, 101, KeineMinute, 3);
    p.Verwarnungszeilen[1].Art = 'V';
    p.Verwarnungszeilen[1].Kartenzaehler = 4;
    const TGefuellteDetails d = FuelleDetailgruppen(p, TSpielDetailGruppen{});
    EXPECT_EQ(d.Anzahlen[2], 3);
    EXPECT_EQ(d.Gruppen.Ereignisse[2].Detailart, 'T');
    EXPECT_EQ(d.Gruppen.Ereignisse[3].Detailart, 'V');
    EXPECT_EQ(d.Gruppen.Ereignisse[3].Ereignis.Eintrag[1].Minute, 0) << "a caution without minute is stored as 0";
    // The card count of the row goes into the running number of the stored event.
    EXPECT_EQ(d.Gruppen.Ereignisse[3].Ereignis.Eintrag[1].LaufendeZahl, 4);
    EXPECT_EQ(d.Gruppen.SpielSchiedsrichter.Detailart, 'S') << "the referee team is always written";
    EXPECT_EQ(d.Anzahlen[5], 1);
    EXPECT_EQ(d.Anzahlen[7], 0);
    // Anzahlen[8] is the total over the groups: three event records and the referee team make 4,
    // with no coaches in Anzahlen[7].
    EXPECT_EQ(d.Anzahlen[8], 4);
}

TEST(DetailVerwarnungen, ZeilenUndOrdnung) {
    TDetailpuffer p = puffer();
    p.Spielmodus = 2;  // no card counts from the season
    // Entered out of minute order and with one minute missing, so that both the order and the
    // blank minute text can be checked below.
    const struct {
        std::uint16_t spieler;
        std::uint8_t art;
        std::uint8_t minute;
        std::uint8_t zaehler;
    } zeilen[] = {{101, 3, 80, 10}, {1, 3, 20, 3}, {2, 1, 50, 1}, {3, 3, 0, 5}};
    for (const auto& z : zeilen) {
        TEreignisEingabe e;
        e.SpielerNummer = z.spieler;
        e.Art = z.art;
        e.Minute = z.minute;
        // The away players of this table have numbers above 100, which gives the club to enter the
        // caution for.
        ASSERT_TRUE(NeueVerwarnung(p, z.spieler > 100 ? Gast : Heim, e).Eingetragen);
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(p.Verwarnungszeilen[i].Kartenzaehler, 0) << "relegation mode: no count";
        // The counts are now set by hand, because this mode leaves them 0 and the display of
        // one-digit, two-digit and red counts would otherwise go unchecked.
        p.Verwarnungszeilen[i].Kartenzaehler = zeilen[i - 1].zaehler;
    }
    EntferneVerwarnung(p, 3);
    // A removed caution is also kept in a separate list with its player and club, beyond the 'X'
    // mark in the row.
    ASSERT_EQ(p.EntfernteVerwarnungen.size(), 1u);
    EXPECT_EQ(p.EntfernteVerwarnungen[0].SpielerNummer, 2);
    EXPECT_EQ(p.EntfernteVerwarnungen[0].VereinsNummer, Heim);
    // Ordering by minute gives player 3 without a minute, player 1 at 20 and player 101 at 80. The
    // removed row is not shown.
    const std::vector<TVerwarnungAnzeigeZeile> a = ZeigeVerwarnungen(p);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0].Minute, QStringLiteral(" "));
    // One-digit counts are padded with two blanks to line up with "(10)". The counts 5 and 10 are
    // both expected in red.
    EXPECT_EQ(a[0].Zaehler, QStringLiteral("  (5)"));
    EXPECT_TRUE(a[0].RoteSchrift);
    EXPECT_EQ(a[1].Name, QStringLiteral("Gerd Müller"));
    EXPECT_EQ(a[1].Karte, QStringLiteral("GKARTE"));
    EXPECT_EQ(a[1].Zaehler, QStringLiteral("  (3)"));
    EXPECT_EQ(a[2].Wappen, QStringLiteral("k/G.BMP"));
    EXPECT_EQ(a[2].Zaehler, QStringLiteral("(10)"));
    EXPECT_TRUE(a[2].RoteSchrift);
    EXPECT_EQ(p.Verwarnungszeilen[4].Art, 'X') << "the removed row stands behind the cautions in use";
}

TEST(DetailTrainer, StationDecktDatum) {
    // Begin and end may be a year, a month or a full day, and a short form covers its whole span:
    // "199906" as end still includes 19990630, and "2001" includes 20011231. An empty end leaves
    // the period open. An empty date is outside a period with limits but inside one without any.
    const struct {
        const char* beginn;
        const char* ende;
        const char* datum;
        bool deckt;
    } faelle[] = {
        {"1998", "2001", "19980101", true},
        {"1998", "2001", "20011231", true},
        {"1998", "2001", "20020101", false},
        {"199807", "199906", "19980701", true},
        {"199807", "199906", "19990630", true},
        {"199807", "199906", "19980630", false},
        {"199807", "199906", "19990701", false},
        {"20000115", "", "20050101", true},
        {"20000115", "", "20000114", false},
        {"1998", "2001", "", false},
        {"", "", "", true},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(
            StationDecktDatum(QString::fromLatin1(f.beginn), QString::fromLatin1(f.ende), QString::fromLatin1(f.datum)),
            f.deckt)
            << f.beginn << "-" << f.ende << " at " << f.datum;
    }
}

TEST(DetailTrainer, VorwahlUndBeschriftung) {
    // The stored coaches of the match are shared state, so they are cleared to leave the choice to
    // the candidates alone.
    ClearSpielTrainer();
    TDetailpuffer p = puffer();
    const auto kandidat = [](std::uint16_t nr, const char* vorname, std::uint16_t verein, std::uint8_t funktion) {
        TTrainerKandidat k;
        k.TrainerNummer = nr;
        k.Nachname = QStringLiteral("Coach") + QString::number(nr);
        k.Vorname = QString::fromLatin1(vorname);
        k.VereinsNummer = verein;
        k.LigaExt = "001";
        k.Trainerfunktion = funktion;
        return k;
    };
    // Function 6 is passed over. Function 2 is taken although function 1 follows, since the first
    // suitable candidate of a club in list order wins.
    p.TrainerKandidaten.push_back(kandidat(1, "Rudi", Heim, 6));
    p.TrainerKandidaten.push_back(kandidat(2, "Hans van", Heim, 2));  // co-coach listed before the head coach
    p.TrainerKandidaten.push_back(kandidat(3, "Otto", Heim, 1));
    p.TrainerKandidaten.push_back(kandidat(4, "", Gast, 1));
    WaehleTrainerVor(p);
    EXPECT_EQ(p.HoleTrainerKandidat(1).Ausgewaehlt, 0);
    EXPECT_EQ(p.HoleTrainerKandidat(2).Ausgewaehlt, 1);
    EXPECT_EQ(p.HoleTrainerKandidat(3).Ausgewaehlt, 0);
    EXPECT_EQ(p.HoleTrainerKandidat(4).Ausgewaehlt, 1);
    // The preselection counts as a change to the match, so both marks are set without any input
    // from the user.
    EXPECT_TRUE(p.DetailsGeaendert && p.StatistikGeaendert);
    const Arr1<QString, 2> texte = ZeigeTrainer(p);
    // Only the first word of the first name is shortened, so "Hans van" becomes "H. van". Without
    // a first name the surname stands alone.
    EXPECT_EQ(texte[1], QStringLiteral("H. van Coach2"));
    EXPECT_EQ(texte[2], QStringLiteral("Coach4"));
    // Positions outside 1 to 4 give an empty candidate with number 0, so callers can tell by the
    // number.
    EXPECT_EQ(p.HoleTrainerKandidat(0).TrainerNummer, 0);
    EXPECT_EQ(p.HoleTrainerKandidat(5).TrainerNummer, 0);
    // k is a copy, so ticking it changes nothing in the buffer until SetzeTrainerKandidat writes
    // it back. That call is given no position and must find the entry from the candidate itself.
    TTrainerKandidat k = p.HoleTrainerKandidat(3);
    k.Ausgewaehlt = 1;
    p.SetzeTrainerKandidat(k);
    EXPECT_EQ(p.HoleTrainerKandidat(3).Ausgewaehlt, 1);
}

// Digits and backspace are accepted even in an empty field. The dot, which separates thousands,
// needs something before it, and other characters are refused.
TEST(DetailZuschauer, Tastenregel) {
    EXPECT_TRUE(ZuschauerTasteErlaubt(QString(), QChar(u'7')));
    EXPECT_TRUE(ZuschauerTasteErlaubt(QString(), QChar(u'\b')));
    EXPECT_FALSE(ZuschauerTasteErlaubt(QString(), QChar(u'.')));
    EXPECT_TRUE(ZuschauerTasteErlaubt(QStringLiteral("12"), QChar(u'.')));
    EXPECT_FALSE(ZuschauerTasteErlaubt(QStringLiteral("12"), QChar(u'a')));
    EXPECT_FALSE(ZuschauerTasteErlaubt(QStringLiteral("12"), QChar(u'-')));
}

// The faults the editor mends. Each case fails under the former rule.

TEST(DetailFehler, EinTrainerProSeite) {
    // Every candidate made here is already selected, so the tests are about how selected coaches
    // are assigned to the two sides when saving.
    const auto kandidat = [](std::uint16_t nr, std::uint16_t verein) {
        TTrainerKandidat k;
        k.TrainerNummer = nr;
        k.VereinsNummer = verein;
        k.LigaExt = "001";
        k.Ausgewaehlt = 1;
        return k;
    };
    const struct {
        const char* name;
        std::vector<TTrainerKandidat> liste;
        std::uint16_t heim, gast, heimVerein, gastVerein;
    } faelle[] = {
        // The former rule took the first two selected: the home coach twice, the away coach lost.
        {"a coach listed twice", {kandidat(5, Heim), kandidat(5, Heim), kandidat(8, Gast)}, 5, 8, Heim, Gast},
        // The former rule put the away coach into the slot read as the home coach.
        {"away coach listed first", {kandidat(8, Gast), kandidat(5, Heim)}, 5, 8, Heim, Gast},
        {"a stored coach of another club", {kandidat(9, 0), kandidat(8, Gast)}, 9, 8, 0, Gast},
    };
    // The coaches are assigned by their club number, not by their position in the list. Coach 9
    // belongs to neither club and takes the home slot, which the away coach leaves free, and his
    // club number 0 is stored as it is.
    for (const auto& f : faelle) {
        TDetailpuffer p = puffer();
        for (const TTrainerKandidat& k : f.liste) p.TrainerKandidaten.push_back(k);
        const TGefuellteDetails d = FuelleDetailgruppen(p, TSpielDetailGruppen{});
        const TTrainerDaten& t = d.Gruppen.SpielTrainer.Trainer;
        EXPECT_EQ(d.Gruppen.SpielTrainer.Detailart, 'I') << f.name;
        EXPECT_EQ(t.HeimTrainer, f.heim) << f.name;
        EXPECT_EQ(t.GastTrainer, f.gast) << f.name;
        EXPECT_EQ(t.HeimVerein, f.heimVerein) << f.name;
        EXPECT_EQ(t.GastVerein, f.gastVerein) << f.name;
        EXPECT_EQ(t.HeimLigaExt.sv(), "001") << f.name;
        // Both coaches share one record, so the count is 1 even with two or three selected
        // candidates.
        EXPECT_EQ(d.Anzahlen[7], 1) << f.name;
    }
}

// Remark records share their group with records of other kinds. Saving rewrites the remarks from
// the buffer and must carry the others over from the stored match.
TEST(DetailFehler, AndereBemerkungssaetzeBleibenErhalten) {
    ClearSpielDetails();
    const struct {
        char art;
        const char* text;
    } gespeichert[] = {
        {'B', "Erste Zeile"}, {'X', "Schiedsrichter alt"}, {'B', "Zweite Zeile"}, {'Y', "Assistent alt"}};
    int platz = 0;
    for (const auto& g : gespeichert) {
        // Fills rows 1 to 4 with remarks and other kinds alternating, so the remarks stand on 1
        // and 3.
        BemerkungsZeilen[++platz].Detailart = g.art;
        BemerkungsZeilen[platz].Bemerkung.Text = g.text;
    }
    // A remark far behind the others, after a long gap of empty rows. It must survive a save too.
    BemerkungsZeilen[53].Detailart = 'B';
    BemerkungsZeilen[53].Bemerkung.Text = "Zeile 53";
    TDetailpuffer p = puffer();
    LadeBemerkungenUndSchiedsrichter(p);
    EXPECT_EQ(p.Bemerkungen[1].Text, QStringLiteral("Erste Zeile"));
    // A loaded remark keeps its stored row number: the second one stands on 3, not on 2.
    EXPECT_EQ(p.Bemerkungen[3].Text, QStringLiteral("Zweite Zeile"));
    // The stored details are handed in as the starting point. The tests that pass empty groups
    // instead have nothing to preserve.
    const TGefuellteDetails d = FuelleDetailgruppen(p, GeladeneSpielDetails());
    // The edited remarks come first and close up, then the records of other kinds in their old
    // order, then the remark from row 53. Each string is the kind followed by the text.
    const std::vector<std::string> erwartet{"BErste Zeile", "BZweite Zeile", "XSchiedsrichter alt", "YAssistent alt",
                                            "BZeile 53"};
    std::vector<std::string> ist;
    for (int i = 1; i <= d.Anzahlen[3]; ++i) {
        ist.push_back(d.Gruppen.BemerkungsZeilen[i].Detailart + d.Gruppen.BemerkungsZeilen[i].Bemerkung.Text.str());
    }
    EXPECT_EQ(ist, erwartet);
    ClearSpielDetails();
}

TEST(DetailFehler, EinunddreissigstesTorWirdAbgewiesen) {
    TDetailpuffer p = puffer();
    // With 29 goals exactly one row is free, so the check still passes before the thirtieth goal
    // and refuses after it.
    for (int i = 1; i <= 29; ++i) p.Torzeilen[i] = tor(Heim, 1, static_cast<std::uint8_t>(i));
    EXPECT_FALSE(PruefeNeuesEreignis(p, true));
    TEreignisEingabe e;
    e.SpielerNummer = 2;
    e.Minute = 88;
    ASSERT_TRUE(NeuesTor(p, Heim, e));
    const std::optional<meldung::Meldung> m = PruefeNeuesEreignis(p, true);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->art, meldung::Art::Information);
    EXPECT_EQ(m->text, QStringLiteral("Es wurden bereits 30 Tore eingegeben."));
    // Entering a goal refuses as well when the rows are full, so a caller that leaves out the
    // check cannot write past the last row.
    EXPECT_FALSE(NeuesTor(p, Heim, e));

    // Relegation mode keeps season card counts out of the caution part of the test.
    p.Spielmodus = 2;
    for (int i = 1; i <= 20; ++i) {
        EXPECT_FALSE(PruefeNeuesEreignis(p, false));
        ASSERT_TRUE(NeueVerwarnung(p, Heim, e).Eingetragen);
    }
    ASSERT_TRUE(PruefeNeuesEreignis(p, false));
    EXPECT_EQ(PruefeNeuesEreignis(p, false)->text, QStringLiteral("Es wurden bereits 20 Verwarnungen eingegeben."));
}

TEST(DetailFehler, UeberzaehligeEreignisseWerdenGemeldet) {
    ClearSpielDetails();
    // Seven records of five goals make 35, five more than the editor holds. Player numbers run
    // with the entries, so number 30, the last entry of record 6, must be the last goal kept.
    for (int satz = 1; satz <= 7; ++satz) {
        Ereignisse[satz].Detailart = 'T';
        for (int i = 1; i <= 5; ++i) {
            TSpielEreignis& e = Ereignisse[satz].Ereignis.Eintrag[i];
            e.VereinsNummer = Heim;
            e.SpielerNummer = static_cast<std::uint16_t>((satz - 1) * 5 + i);
            e.Minute = static_cast<std::uint8_t>(e.SpielerNummer);
            e.Kennzeichen = 1;
        }
    }
    Ereignisse[8].Detailart = 'V';
    // The caution stands behind the surplus goals, so loading must go on after the goal rows are
    // full. The fourth value is the player and the seventh the card count, 2.
    Ereignisse[8].Ereignis.Eintrag[1] = {Gast, 0, 0, 101, 3, 12, 2, 0};
    TDetailpuffer p = puffer();
    // The return value reports that something did not fit. The caller then has UeberzaehligText to
    // tell the user what a save will keep.
    EXPECT_TRUE(LadeEreignisse(p));
    EXPECT_EQ(p.Torzeilen[30].SpielerNummer, 30);
    EXPECT_EQ(p.Verwarnungszeilen[1].SpielerNummer, 101);
    EXPECT_EQ(p.Verwarnungszeilen[1].Kartenzaehler, 2);
    EXPECT_EQ(UeberzaehligText(),
              QStringLiteral("Diese Spielpaarung enthält mehr Tore oder Verwarnungen, als bearbeitet werden können; "
                             "beim Speichern bleiben die ersten 30 Tore und 20 Verwarnungen erhalten."));
    ClearSpielDetails();
    // The opposite case: a single goal fits, so nothing is reported.
    Ereignisse[1].Detailart = 'T';
    Ereignisse[1].Ereignis.Eintrag[1] = {Heim, 1, 0, 1, 1, 10, 0, 1};
    TDetailpuffer q = puffer();
    EXPECT_FALSE(LadeEreignisse(q));
    ClearSpielDetails();
}

TEST(DetailAufstellung, AufstellungAusAndererSpielpaarung) {
    TDetailpuffer p = puffer();
    stelleAuf(p, 1, 11);
    stelleAuf(p, 2, 11);
    p.Wechsel[1].VereinsNummer = Heim;
    // Refers to player 5 on tag 5. The line-up taken over places its players on tags 21 to 31, so
    // this substitution would point at an empty button.
    p.Wechsel[1].Platz[1] = {5, 5, 12, 51, 60};
    ClearSpielDetails();
    AufstellungUebernahmeAntwort antwort{};
    antwort.Seite = 1;
    antwort.Aufstellung.Detailart = 'A';
    antwort.Aufstellung.Aufstellung.VereinsNummer = Heim;
    for (int k = 1; k <= 11; ++k) {
        // The new line-up has players 3 to 13 on tags 21 to 31, which differs from the old one in
        // every player and every tag.
        antwort.Aufstellung.Aufstellung.SpielerNummern[k] = static_cast<std::uint16_t>(k + 2);
        antwort.Aufstellung.Aufstellung.Positionen[k] = static_cast<std::uint8_t>(k + 20);
    }
    const std::optional<meldung::Meldung> m = UebernimmAufstellung(p, 1, antwort);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->text, QStringLiteral("Die Auswechslungen für Heimverein wurden entfernt."));
    EXPECT_EQ(p.Aufstellung[1].Spieler[1], 3);
    EXPECT_EQ(p.Aufstellung[1].Position[11], 31);
    // The whole substitution block is reset, including the club number that marks it as used.
    EXPECT_EQ(p.Wechsel[1].VereinsNummer, 0);
    EXPECT_EQ(p.Wechsel[1].Platz[1].Ausgewechselt, 0);
    EXPECT_EQ(p.Aufstellung[2].Spieler[1], 101) << "the other side stays";
    EXPECT_TRUE(p.DetailsGeaendert && p.StatistikGeaendert);
    // Taking over the same line-up again finds no substitutions to remove. The message therefore
    // reports a loss and not the takeover itself.
    EXPECT_FALSE(UebernimmAufstellung(p, 1, antwort)) << "no substitutions removed, no message";
    ClearSpielDetails();
}

// Clubs of two leagues under two numbers: a caution or goal row of the away club names the away
// club's player of its number, also when the home line-up holds a player of that number and the
// away player stood on no place.
TEST(DetailEreignisse, ZeileEinesVereinsEinerAnderenLiga) {
    TDetailpuffer p = puffer();
    p.Spielmodus = SpielmodusRelegation;
    p.LigaExtensionen[2] = "002";
    stelleAuf(p, 1, 11);
    // Player 3 now exists in both squads, and the home player 3 stands in the line-up on tag 3. A
    // lookup by player number alone would find him first.
    p.Kaderlisten[2][3] = spieler(3, "Gastdrei", "Bernd");
    p.Verwarnungszeilen[1] = TDetailEreignis{};
    p.Verwarnungszeilen[1].VereinsNummer = Gast;
    p.Verwarnungszeilen[1].Art = 'V';
    p.Verwarnungszeilen[1].SpielerNummer = 3;
    p.Verwarnungszeilen[1].TorOderKartenart = 3;
    p.Torzeilen[1] = p.Verwarnungszeilen[1];
    p.Torzeilen[1].Art = 'T';
    p.Torzeilen[1].TorOderKartenart = 1;
    // The clubs have different numbers here, so the row's club number settles the side before
    // squads or line-ups are looked at.
    EXPECT_EQ(SeiteDerZeile(p, p.Verwarnungszeilen[1]), 2);
    EXPECT_EQ(ZeigeVerwarnungen(p).at(0).Name, QStringLiteral("B. Gastdrei"));
    const TToreAnzeige tore = ZeigeTore(p);
    EXPECT_EQ(tore.Zeilen.at(0).Name, QStringLiteral("B. Gastdrei"));
    EXPECT_EQ(tore.Zeilen.at(0).Wappen, QStringLiteral("k/G.BMP"));
    // The goal also counts for the away side, so the running score agrees with the name and the
    // crest of the row.
    EXPECT_EQ(p.ToreText[2], QStringLiteral("1"));
}

// Clubs of two leagues under one number: each side's players are numbered in their own league's
// player file, so a number may name a player of each side. A record of the line-ups or the
// substitutions goes to the side whose half its players stand on.
TEST(DetailAufstellung, GleicheVereinsnummernNachDenPlaetzen) {
    TDetailpuffer p = puffer();
    p.Spielmodus = SpielmodusRelegation;
    // Both clubs now have number 11, so the club number no longer tells the sides apart. Only the
    // tags do, 1 to 99 for home and above 100 for away.
    p.Vereinsnummern[2] = Heim;
    p.LigaExtensionen[2] = "002";
    // Away player 3 of the other league, whose number is home player 3's too.
    p.Kaderlisten[2][3] = spieler(3, "Gastdrei", "Bernd");
    stelleAuf(p, 1, 11);
    p.Aufstellung[1].VereinsNummer = Heim;
    // A copy to compare with later, because taking over the away line-up must not touch any part
    // of the home one.
    const TDetailAufstellung heim = p.Aufstellung[1];

    // A line-up taken over for the away side, led by player 3.
    ClearSpielDetails();
    AufstellungUebernahmeAntwort antwort{};
    antwort.Seite = 2;
    antwort.Aufstellung.Detailart = 'A';
    antwort.Aufstellung.Aufstellung.VereinsNummer = Heim;
    for (int k = 1; k <= 11; ++k) {
        // The line-up is player 3 followed by 102 to 111, on tags 101 to 111. Its first player is
        // the ambiguous one, so judging the side by him would mislead.
        antwort.Aufstellung.Aufstellung.SpielerNummern[k] = static_cast<std::uint16_t>(k == 1 ? 3 : 100 + k);
        antwort.Aufstellung.Aufstellung.Positionen[k] = static_cast<std::uint8_t>(100 + k);
    }
    UebernimmAufstellung(p, 2, antwort);
    EXPECT_EQ(std::memcmp(&p.Aufstellung[1], &heim, sizeof heim), 0) << "the home line-up stays";
    EXPECT_EQ(p.Aufstellung[2].Spieler[1], 3);
    EXPECT_EQ(p.Aufstellung[2].Position[1], 101);
    // The same player number gives different names on the two halves: each caption is looked up in
    // the squad of the side its tag belongs to.
    EXPECT_EQ(ZeigeAufstellungen(p).Beschriftungen.at(101), QStringLiteral("B. Gastdrei"));
    EXPECT_EQ(ZeigeAufstellungen(p).Beschriftungen.at(1), QStringLiteral("7 Gerd Müller"));

    // Stored details of the away side alone, led by player 3.
    p.Aufstellung[1] = TDetailAufstellung{};
    p.Aufstellung[2] = TDetailAufstellung{};
    ClearSpielDetails();
    // The away records are stored first in both groups and carry the shared club number, so
    // neither index nor club says which side they are. Positions from 101 and bench 151 do.
    Aufstellungen[1] = antwort.Aufstellung;
    Auswechslungen[1].Detailart = 'U';
    Auswechslungen[1].Auswechslung.VereinsNummern[1] = Heim;
    Auswechslungen[1].Auswechslung.SpielerRaus[1] = 3;
    Auswechslungen[1].Auswechslung.PositionenRaus[1] = 101;
    Auswechslungen[1].Auswechslung.SpielerRein[1] = 112;
    Auswechslungen[1].Auswechslung.Banknummern[1] = 151;
    Auswechslungen[1].Auswechslung.Minuten[1] = 60;
    LadeAufstellungen(p);
    LadeWechsel(p);
    EXPECT_EQ(p.Aufstellung[1].VereinsNummer, 0);
    EXPECT_EQ(p.Aufstellung[2].Spieler[1], 3);
    EXPECT_EQ(p.Wechsel[1].VereinsNummer, 0);
    EXPECT_EQ(p.Wechsel[2].Platz[1].Eingewechselt, 112);
    // Both names come from the away squad: the player going off is number 3 on tag 101, and the
    // home squad's player 3 would read "H. Müller".
    EXPECT_EQ(ZeigeWechsel(p).Beschriftungen.at(151), QStringLiteral("(60.) B. Gast12 für B. Gastdrei"));
    ClearSpielDetails();
}

TEST(DetailGruppen, FehlelfmeterKennungUndRelegationshauptsatz) {
    TDetailpuffer p = puffer();
    stelleAuf(p, 1, 11);
    p.Aufstellungskennung = 'K';
    // The missed penalties stand on places 2 and 5 with gaps between. The values are club, taker,
    // goalkeeper and minute.
    p.Fehlelfmeter[2] = {Heim, 7, 109, 33};
    p.Fehlelfmeter[5] = {Gast, 108, 1, 88};
    p.Schiedsrichterteam.Schiedsrichter = 4;
    p.Schiedsrichterteam.VierterOffizieller = 9;
    const TGefuellteDetails d = FuelleDetailgruppen(p, TSpielDetailGruppen{});
    EXPECT_EQ(d.Gruppen.Aufstellungen[1].Aufstellung.Kennzeichen, 'K');
    // No away line-up was placed, so its record keeps the blank kind of an unused one.
    EXPECT_EQ(d.Gruppen.Aufstellungen[2].Detailart, ' ');
    const TElfmeterDaten& e = d.Gruppen.VerschosseneElfmeter.Elfmeter;
    EXPECT_EQ(d.Gruppen.VerschosseneElfmeter.Detailart, 'E');
    // Saving closes the gaps: the penalties from places 2 and 5 become entries 1 and 2, and entry
    // 3 stays 0.
    EXPECT_EQ(std::vector<int>(
                  {e.Schuetzen[1], e.Minuten[1], e.Torhueter[1], e.Schuetzen[2], e.VereinsNummern[2], e.Schuetzen[3]}),
              std::vector<int>({7, 33, 109, 108, Gast, 0}));
    EXPECT_EQ(d.Gruppen.SpielSchiedsrichter.Schiedsrichter.VierterOffizieller, 9);
    // One line-up record, one for the missed penalties and one for the referees add up to the
    // total of 3 in the ninth count.
    EXPECT_EQ(std::vector<int>(d.Anzahlen.begin(), d.Anzahlen.end()), std::vector<int>({1, 0, 0, 0, 1, 1, 0, 0, 3, 0}));

    p.Spielmodus = 2;
    p.RelegationsSaetze[1].Satzart = 'P';
    p.RelegationsSaetze[1].Spielnummer = 1002;
    p.RelegationsSaetze[1].ErsterDetailsatz = 17;
    p.RelegationsSpiel.NachVerlaengerung = 1;
    // This result differs on purpose from the 2:1 stored in the record below, so the two calls
    // show which of them is written.
    p.SetzeTore(QStringLiteral("3"), QStringLiteral("2"));
    p.SetzeDatum(QStringLiteral("24.05.2003"));
    p.RelegationsSaetze[1].ErgebnisKennung = 1;
    p.RelegationsSaetze[1].HeimTore = 2;
    p.RelegationsSaetze[1].GastTore = 1;
    // Without goal rows the stored result stays.
    const TRelegationsHauptsatz ohneTore = FuelleRelegationsHauptsatz(p, QStringLiteral("100"));
    EXPECT_EQ(std::vector<int>({ohneTore.ErgebnisKennung, ohneTore.HeimTore, ohneTore.GastTore}),
              std::vector<int>({1, 2, 1}));
    // From here on the goals count as entered, so the result of the buffer, 3:2, replaces the
    // stored 2:1.
    p.ToreErfasst = 1;
    const TRelegationsHauptsatz h = FuelleRelegationsHauptsatz(p, QStringLiteral("1234567"));
    EXPECT_EQ(h.Satzart, 'P');
    EXPECT_EQ(h.Spielnummer, 1002);
    EXPECT_EQ(h.ErgebnisKennung, 1);
    EXPECT_EQ(h.HeimTore, 3);
    EXPECT_EQ(h.GastTore, 2);
    // The record holds the date without dots, in the order day, month, year.
    EXPECT_EQ(h.Datum.sv(), "24052003");
    // The attendance field takes five characters, so "1234567" is cut to "12345".
    EXPECT_EQ(h.Zuschauer.sv(), "12345");
    EXPECT_EQ(h.Verlaengerung, 1);
    EXPECT_EQ(h.Elfmeterschiessen, 0);
    // The link to the first detail record, like the match number, must be carried over from the
    // loaded record; a lost link would detach the stored details from the match.
    EXPECT_EQ(h.ErsterDetailsatz, 17);
}

TEST(DetailVerwarnungen, Vereinswechselhinweis) {
    ClearKader();
    // Enters the same player 50 under several clubs, each time with two yellow cards.
    const auto eintrag = [](int i, char status, std::uint16_t verein) {
        Kader[i].KaderStatus = status;
        Kader[i].VereinsNummer = verein;
        Kader[i].SpielerNummer = 50;
        Kader[i].LigaZaehler.GelbeKarten = 2;
    };
    eintrag(1, 'T', Heim);
    eintrag(2, 'A', Gast);
    eintrag(3, 'A', 33);
    // The entry's status at the club asked for makes the difference: 'T' at the home club gives 2,
    // 'A' at the away club gives 0.
    EXPECT_EQ(PruefeVereinswechsel(50, Heim), 2);
    EXPECT_EQ(PruefeVereinswechsel(50, Gast), 0);
    // The cards of all three entries are added up whatever their status, three times 2.
    EXPECT_EQ(AnzahlGelbeKarten(50), 6);
    EXPECT_EQ(
        VereinswechselText(),
        QStringLiteral("Aufgrund der Veränderung bei den Verwarnungen / Platzverweise\rkann es zu Unstimmigkeiten "
                       "in der Statistik kommen. Aus diesem\rGrund empfehlen wir den Service Punkt - Statistik neu "
                       "berechnen -\rlaufen zu lassen."));
    ClearKader();
}

TEST(DetailNamen, SeiteFuerDenSpielerdialog) {
    // The player dialogs work on the shared SaisonSpieler list. BereiteSeiteVor copies a side's
    // squad there and remembers the club, so a repeated call for that club does not overwrite it.
    TDetailpuffer p = puffer();
    BereiteSeiteVor(p, 2);
    EXPECT_EQ(p.Seite, 2);
    EXPECT_EQ(p.GeladenerVerein, Gast);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 101);
    SaisonSpieler[1].SpielerNummer = 555;  // a dialog's work on the season players stays
    BereiteSeiteVor(p, 2);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 555);
    p.Spielmodus = 2;
    p.Vereinsnummern[2] = Heim;
    // Pretends that the home squad is loaded. Its club number now equals the away one, so
    // comparing numbers alone would wrongly keep the old list.
    p.GeladenerVerein = Heim;
    BereiteSeiteVor(p, 2);
    EXPECT_EQ(SaisonSpieler[1].SpielerNummer, 101) << "equal club numbers: always copied again";
    ClearSaisonSpieler();
}

TEST(DetailPuffer, AufrufUndAntwortDesFensterdienstes) {
    SpielDetailAufruf aufruf;
    aufruf.Spielmodus = SpielmodusRelegation;
    // The trailing blank makes eleven characters, so the date must be cut on the way in just as
    // SetzeDatum does.
    aufruf.Datum = QStringLiteral("03.04.2005 ");
    aufruf.HeimTore = QStringLiteral("100");
    aufruf.GastTore = QStringLiteral("7");
    // The relegation match data come along with the call and are copied into the buffer, where the
    // match number is checked below.
    TRelegationsspielDaten r{};
    r.SpielNummer = 1003;
    aufruf.RelegationsSpiel = r;
    TDetailpuffer p;
    p.SetzeAufruf(aufruf);
    EXPECT_EQ(p.HoleModus(), 2);
    EXPECT_EQ(p.RelegationsSpiel.SpielNummer, 1003);
    EXPECT_EQ(p.HoleDatum(), QStringLiteral("03.04.2005"));
    p.Abschluss = AbschlussGespeichert;
    p.ToreErfasst = 1;
    // The answer is built from the buffer, not from the call. The home goals therefore come back
    // as "10", already cut to two characters when the call was taken in.
    const SpielDetailAntwort a = p.HoleAntwort();
    EXPECT_EQ(a.Abschluss, 1);
    EXPECT_TRUE(a.ToreErfasst);
    EXPECT_EQ(a.HeimTore, QStringLiteral("10"));
    EXPECT_EQ(a.GastTore, QStringLiteral("7"));
    EXPECT_EQ(a.Datum, QStringLiteral("03.04.2005"));
}
