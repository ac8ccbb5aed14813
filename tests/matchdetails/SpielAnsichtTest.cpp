// The match view without its window, on generated leagues: header and result over the ruling
// kinds, annulled matches, pitch and bench, running score with own goals and the score flag,
// club-related cautions first and every caution kept, substitution order, the name rules and a
// relegation match between two leagues.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <set>

#include "core/LigaBackup.h"
#include "core/SaisonOeffnen.h"
#include "core/TLigaControl.h"
#include "core/TSaisonDaten.h"
#include "core/TSpielDetails.h"
#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "core/TextExport.h"
#include "matchdetails/AnsichtBemerkung.h"
#include "matchdetails/SpielAnsicht.h"
#include "matchdetails/SpielAnsichtAusgabe.h"
#include "support/RelegationEinerNummer.h"
#include "support/TestLiga.h"

namespace {

// The search result is dereferenced without a check, so the league has to contain a match of this
// status. The tests ask for 1 (played), 0 (open) and 2 (annulled). Entries with away club 0 are
// passed over, since the header checks need two clubs. The reference points into liga.spiele and
// lives only as long as the league.
const TestLiga::Spiel& erstes(const TestLiga::Daten& liga, std::uint8_t status) {
    return *std::find_if(liga.spiele.begin(), liga.spiele.end(),
                         [status](const TestLiga::Spiel& s) { return s.spielstatus == status && s.gast != 0; });
}

// Only matchday and match number are handed over, so the season must have been opened before the
// call. The view comes back by value, which lets a test change its buffer and build the display
// again without touching the files.
TSpielAnsicht lade(const TestLiga::Spiel& s) {
    TSpielAnsicht a;
    a.Spieltag = static_cast<std::uint16_t>(s.spieltag);
    a.SpielNummer = s.spielnummer;
    a.Lade();
    return a;
}

// Builds the form of the result label, with blanks around the colon: 2 and 1 give "2 : 1". The
// running score of the goal list is written without them, as "2:1".
QString tore(int h, int g) { return QString::number(h) + QStringLiteral(" : ") + QString::number(g); }

// The braces zero the record first, so a test sets just the fields its rule depends on. The names
// are decoded from UTF-8, otherwise "Müller" would not compare equal to the expected text.
TSpieler spieler(std::uint16_t nummer, const char* vorname, const char* nachname) {
    TSpieler s{};
    s.SpielerNummer = nummer;
    s.SpielerStatus = 'A';
    s.Vorname.setQ(QString::fromUtf8(vorname));
    s.Nachname.setQ(QString::fromUtf8(nachname));
    return s;
}

}  // namespace

// Goes through one played league match from header to coaches. Expected values come from the
// generator's own record of the match, not from the view, so a loading error cannot confirm
// itself.
TEST(SpielAnsicht, LigaspielKopfSpielfeldBankUndTore) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 11});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstes(liga, 1);
    const TSpielAnsicht a = lade(s);

    EXPECT_EQ(a.LigaText, QString::fromStdString(liga.ligaName) + QStringLiteral(" Saison ") +
                              QString::fromStdString(liga.saisons[0]));
    EXPECT_EQ(a.SpieltagText, QString::number(s.spieltag) + QStringLiteral(". Spieltag"));
    EXPECT_EQ(a.PaarungText, VereinsName(s.heim) + QStringLiteral(" - ") + VereinsName(s.gast));
    EXPECT_TRUE(a.ErgebnisSichtbar);
    EXPECT_EQ(a.ErgebnisText, tore(s.heimTore, s.gastTore));
    EXPECT_FALSE(a.SportgerichtSichtbar);
    // The buffer keeps the date as eight digits, such as 20040315, while the label has ten
    // characters because of its two separators.
    EXPECT_EQ(a.DatumText.size(), 10);
    EXPECT_EQ(a.Puffer.Spieldatum.size(), 8);

    // Every player of both line-ups stands on his tag (the generator stores the away line-up on
    // the home tags; moved to the away half here).
    TSpielAnsicht b = a;
    // Without the shift both sides would claim the same tags, and the map, which has one entry per
    // tag, could not reach 22. The change is made on the copy b, because a is still needed as
    // loaded for the goals and the bench below.
    for (int k = 1; k <= 11; ++k) b.Puffer.Aufstellung[2].Position[k] += 100;
    // Rebuilds the display from the changed buffer; a second Lade is not involved.
    b.ZeigeSpielDetails();
    ASSERT_EQ(b.Spielfeld.size(), 22u);
    for (int seite = 1; seite <= 2; ++seite) {
        const TDetailAufstellung& auf = b.Puffer.Aufstellung[seite];
        EXPECT_EQ(auf.VereinsNummer, seite == 1 ? s.heim : s.gast);
        for (int k = 1; k <= 11; ++k) {
            // The stored position is itself the key of the map, so a player is looked up by his
            // tag and not by his place in the line-up.
            const auto it = b.Spielfeld.find(auf.Position[k]);
            ASSERT_NE(it, b.Spielfeld.end()) << "tag " << int(auf.Position[k]);
            EXPECT_EQ(it->second.Spieler, auf.Spieler[k]);
            EXPECT_EQ(it->second.Verein, auf.VereinsNummer);
            EXPECT_FALSE(it->second.Text.isEmpty());
            EXPECT_LE(it->second.Text.size(), 48);
        }
    }
    // The running score of the last goal with a flag is the result.
    ASSERT_EQ(static_cast<int>(a.Tore.size()), s.heimTore + s.gastTore);
    // A goalless match leaves the list empty, and back() must not be called on it.
    if (!a.Tore.empty()) {
        // The score carries a leading blank for alignment, hence trimmed().
        EXPECT_EQ(a.Tore.back().Stand.trimmed(),
                  QString::number(s.heimTore) + u':' + QString::number(s.gastTore));
    }
    // Substitution labels stand on the bench tags of the stored substitutions (the generator
    // gives both sides the same bench numbers: the home side's are checked).
    for (const auto& [tag, w] : a.Bank) EXPECT_TRUE(w.Text.contains(QStringLiteral(" für ")));
    // Places whose Eingewechselt is 0 are unused and have no label to look for. For the others
    // at() throws if the tag is missing, so an absent label fails the test as well.
    for (const TDetailWechselPlatz& p : a.Puffer.Wechsel[1].Platz) {
        if (p.Eingewechselt != 0) {
            EXPECT_EQ(a.Bank.at(p.Bankplatz).Spieler, p.Eingewechselt);
        }
    }
    // The prefix is exactly ten characters long; the name after it depends on the generated league
    // and is not compared.
    EXPECT_EQ(a.Trainer[1].Text.left(10), QStringLiteral("Trainer : "));
    EXPECT_EQ(a.Trainer[2].Text.left(10), QStringLiteral("Trainer : "));
    EXPECT_NE(a.Zuschauer, QStringLiteral("0"));
}

// With details switched off in the generator the pairing and result still have to appear, while
// pitch, goals and cards stay empty. The attendance then reads "0" instead of an empty text.
TEST(SpielAnsicht, SpielOhneDetailsZeigtKopfUndNullZuschauer) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 2, .details = false});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstes(liga, 1);
    const TSpielAnsicht a = lade(s);
    EXPECT_EQ(a.PaarungText, VereinsName(s.heim) + QStringLiteral(" - ") + VereinsName(s.gast));
    EXPECT_EQ(a.ErgebnisText, tore(s.heimTore, s.gastTore));
    EXPECT_EQ(a.Zuschauer, QStringLiteral("0"));
    EXPECT_TRUE(a.Spielfeld.empty());
    EXPECT_TRUE(a.Tore.empty());
    EXPECT_TRUE(a.Karten.empty());
}

// The result label for each ruling kind on a played and an open match.
struct Urteilsfall {
    // Goes into Urteilsart of the ruling and decides which of the fields below matters for the
    // label.
    std::uint8_t art;
    bool gespielt;
    // Two characters, home side first: "X0" is shown as "X : 0" and "0X" as "0 : X". Other kinds
    // pass an empty text, which is never stored.
    const char* wertung;  // kind 4
    const char* erwartet;  // %1 : the played result; "" for an empty label
};

class SpielAnsichtUrteil : public ::testing::TestWithParam<Urteilsfall> {};

// Stores one ruling for a generated match, loads the view and compares the label. The league has
// to hold played and open matches side by side, because the parameter chooses between status 1 and
// status 0.
TEST_P(SpielAnsichtUrteil, Ergebnislabel) {
    const Urteilsfall& f = GetParam();
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 4, .laufendeSaison = 6});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstes(liga, f.gespielt ? 1 : 0);
    TUrteil u = TSportgericht::LeererEintrag();
    u.Urteilsart = f.art;
    // The ruling names the match by matchday, both clubs and match number, all copied from the
    // same fixture.
    u.Spieltag = static_cast<std::uint8_t>(s.spieltag);
    u.Verein1 = s.heim;
    u.Verein2 = s.gast;
    u.SpielNummer = s.spielnummer;
    // The awarded score 0 : 2 is set for all kinds on purpose. Kinds 2 and 6 show it, while kinds
    // 1 and 4 must ignore it, which their expected texts prove.
    u.Tore1 = 0;
    u.Tore2 = 2;
    if (f.art == 4) u.Wertung.set(f.wertung);
    {
        // The ruling object lives in its own block, so it is already destroyed when the view loads
        // the match.
        TSportgericht g;
        g.Oeffnen(LigaControl.Saison.sv(), LigaControl.LigaExt.sv(), LigaControl.DatenPfad);
        ASSERT_TRUE(g.Hinzufuegen(u));
    }
    const TSpielAnsicht a = lade(s);
    EXPECT_TRUE(a.SportgerichtSichtbar);
    EXPECT_EQ(a.SportgerichtText, QStringLiteral("Für diese Spielpaarung ist ein Sportgerichtsurteil vorhanden."));
    // The result stays visible even where the label is empty, as for kind 1 on an open match.
    EXPECT_TRUE(a.ErgebnisSichtbar);
    const QString erwartet = QString::fromUtf8(f.erwartet);
    // arg() replaces all occurrences of %1 at once: a played 2 : 1 under kind 1 becomes "2 : 1
    // (2 : 1)". The texts for open matches have no placeholder, so arg() is left out there; Qt
    // would warn about a missing one.
    EXPECT_EQ(a.ErgebnisText, f.gespielt ? erwartet.arg(tore(s.heimTore, s.gastTore)) : erwartet);
}

// On a played match the label is the ruled score, four blanks and the played result in brackets.
// On an open match the brackets are dropped, and kind 1 leaves nothing to show.
INSTANTIATE_TEST_SUITE_P(
    Arten, SpielAnsichtUrteil,
    ::testing::Values(Urteilsfall{2, true, "", "0 : 2    (%1)"}, Urteilsfall{6, true, "", "0 : 2    (%1)"},
                      Urteilsfall{1, true, "", "%1    (%1)"}, Urteilsfall{4, true, "X0", "X : 0    (%1)"},
                      Urteilsfall{4, false, "0X", "0 : X"}, Urteilsfall{2, false, "", "0 : 2"},
                      Urteilsfall{1, false, "", ""}));

// A withdrawn club annuls matches, which the generator marks with status 2. The result is hidden,
// and the label otherwise used for rulings names the club that withdrew, whichever side of the
// pairing it was on.
TEST(SpielAnsicht, AnnulliertesSpielNenntDenZurueckgezogenenVerein) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 8, .rueckzug = 1});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const TestLiga::Spiel& s = erstes(liga, 2);
    const TSpielAnsicht a = lade(s);
    const std::uint16_t weg = liga.saisonInhalte[0].zurueckgezogen;
    EXPECT_FALSE(a.ErgebnisSichtbar);
    EXPECT_TRUE(a.SportgerichtSichtbar);
    EXPECT_EQ(a.SportgerichtText, QStringLiteral("Das Spiel wurde annulliert. ") + VereinsName(weg) +
                                      QStringLiteral(" vom Spielbetrieb zurückgezogen."));
}

// The minute text depends on the result label, so ErgebnisText is set before each call. Minute 93
// becomes "90.+3" after a normal result but stays "93." when the label carries (n.E.) or (n.V.),
// because the minutes after 90 then belong to extra time. Two blanks stand in for each missing
// digit: six before 5, four before 12, two before 120. Minute 0 gives blanks only.
TEST(SpielAnsicht, MinutenText) {
    TSpielAnsicht a;
    const struct {
        int minute;
        const char* ergebnis;
        const char* text;
    } faelle[] = {{0, "", "    "},        {5, "", "      5."},       {12, "", "    12."},
                  {90, "", "    90."},    {93, "2 : 1", "90.+3"},    {93, "1 : 1  (n.E.)", "    93."},
                  {120, "1 : 1  (n.V.)", "  120."}, {100, "", "90.+10"}};
    for (const auto& f : faelle) {
        a.ErgebnisText = QString::fromUtf8(f.ergebnis);
        EXPECT_EQ(a.MinutenText(f.minute), QString::fromUtf8(f.text)) << f.minute << " " << f.ergebnis;
    }
}

// Takes a match that has club-related cautions, replaces the loaded events with made-up goals and
// player cautions, and builds the display again. The club rows still come from the loaded match,
// so both sources meet in one card list.
TEST(SpielAnsicht, EigentoreStandkennzeichenUndAlleVerwarnungen) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga =
        TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 5, .vereinsVerwarnungen = true});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    // A match with club-related cautions.
    const TVereinsVerwarnung& v = liga.saisonInhalte[0].verwarnungen.front();
    const auto spiel = std::find_if(liga.spiele.begin(), liga.spiele.end(),
                                    [&v](const TestLiga::Spiel& s) { return s.spielnummer == v.SpielNummer; });
    ASSERT_NE(spiel, liga.spiele.end());
    TSpielAnsicht a = lade(*spiel);
    const std::uint16_t heim = a.Puffer.Vereinsnummern[1];
    const std::uint16_t gast = a.Puffer.Vereinsnummern[2];
    // Any two different players will do; they are taken from the squads so that their names can be
    // resolved.
    const std::uint16_t hs = liga.spielerDesVereins.at(heim)[2];
    const std::uint16_t gs = liga.spielerDesVereins.at(gast)[3];

    // Own goal of the away club first (home count), then a goal without the score flag.
    ClearEreignisse();
    Ereignisse[1].Detailart = 'T';
    // In these entries the club comes first, then the player in fourth place, the kind, the
    // minute, a count and the score flag. Kind 99 is the own goal: the away club's player scores,
    // yet the home side goes 1:0 up.
    Ereignisse[1].Ereignis.Eintrag[1] = {gast, 0, 0, gs, 99, 12, 0, 1};
    // Flag 0 suppresses the displayed score, but the goal still counts. The home goal that follows
    // therefore shows 2:1 and not 2:0.
    Ereignisse[1].Ereignis.Eintrag[2] = {gast, 0, 0, gs, 6, 30, 0, 0};
    Ereignisse[1].Ereignis.Eintrag[3] = {heim, 0, 0, hs, 14, 93, 0, 1};
    // 23 player cautions: more than the old 15 per side.
    for (int i = 0; i < 23; ++i) {
        // Five entries fit the numbering of one record, starting at 1, and record 1 is taken by
        // the goals. The cautions fill records 2 to 6: i = 7 lands in record 3, entry 3.
        TDetailDatensatz& satz = Ereignisse[2 + i / 5];
        satz.Detailart = 'V';
        // Even numbers go to the home side, odd ones to the away side, which makes 12 and 11
        // cautions.
        const bool h = i % 2 == 0;
        // The count i + 1 is unique among the 23 rows, so a row can be recognised by it later.
        satz.Ereignis.Eintrag[1 + i % 5] = {h ? heim : gast, 0, 0, h ? hs : gs, 3, static_cast<std::uint8_t>(10 + i),
                                            static_cast<std::uint8_t>(i + 1), 0};
    }
    a.ZeigeSpielDetails();
    ASSERT_EQ(a.Tore.size(), 3u);
    EXPECT_EQ(a.Tore[0].Stand, QStringLiteral(" 1:0"));
    EXPECT_EQ(a.Tore[0].Art, QStringLiteral("(Eigentor)"));
    // The crest follows the scorer's club, not the side that profits from the own goal.
    EXPECT_EQ(a.Tore[0].WappenSeite, 2);
    EXPECT_EQ(a.Tore[1].Stand, QStringLiteral(" "));
    EXPECT_EQ(a.Tore[2].Stand, QStringLiteral(" 2:1"));
    EXPECT_EQ(a.Tore[2].Minute, QStringLiteral("90.+3"));
    EXPECT_EQ(a.Tore[2].Art, QStringLiteral("(direkter Freistoß)"));

    // Club rows first: yellow, yellow-red, red for the home club, then the away club.
    std::vector<std::pair<std::uint16_t, std::uint8_t>> vereinsZeilen;
    // Builds the expected club rows in display order. A club contributes one row per kind of card
    // it has, not one per card, with 3 for yellow, 2 for yellow-red and 1 for red.
    for (const auto& [verein, gelb, gelbRot, rot] :
         {std::tuple{v.HeimVerein, v.GelbHeim, v.GelbRotHeim, v.RotHeim},
          std::tuple{v.GastVerein, v.GelbGast, v.GelbRotGast, v.RotGast}}) {
        if (gelb) vereinsZeilen.push_back({verein, 3});
        if (gelbRot) vereinsZeilen.push_back({verein, 2});
        if (rot) vereinsZeilen.push_back({verein, 1});
    }
    // Without club rows the order check below would pass without having compared anything.
    ASSERT_FALSE(vereinsZeilen.empty());
    ASSERT_EQ(a.Karten.size(), vereinsZeilen.size() + 23);
    for (std::size_t i = 0; i < vereinsZeilen.size(); ++i) {
        EXPECT_EQ(a.Karten[i].Name, VereinsName(vereinsZeilen[i].first));
        EXPECT_EQ(a.Karten[i].Kartenart, vereinsZeilen[i].second);
    }
    // The row at offset 4 is the caution made with i = 4, whose count is 5. It is written in red,
    // while its predecessor with count 4 is not.
    const TAnsichtKartenZeile& fuenfte = a.Karten[vereinsZeilen.size() + 4];
    EXPECT_EQ(fuenfte.Anzahl, QStringLiteral("(5)"));
    EXPECT_TRUE(fuenfte.RoteSchrift);
    EXPECT_FALSE(a.Karten[vereinsZeilen.size() + 3].RoteSchrift);
    // Every caution is in its side's list, after the side's club rows.
    const int vereinHeim = static_cast<int>(std::count_if(vereinsZeilen.begin(), vereinsZeilen.end(),
                                                          [&](const auto& z) { return z.first == v.HeimVerein; }));
    EXPECT_EQ(a.AnzahlKarten(1) + a.AnzahlKarten(2), static_cast<int>(vereinsZeilen.size()) + 23);
    // Rows are counted from 1 within a side. Player number 0 marks a club row, and the first
    // player follows directly after the side's club rows.
    EXPECT_EQ(a.KartenEintrag(1, 1).SpielerNummer, 0);
    EXPECT_EQ(a.KartenEintrag(1, vereinHeim + 1).SpielerNummer, hs);
    // An unknown side or a row past the end gives an empty entry with club 0, so callers can ask
    // without checking the range first.
    EXPECT_EQ(a.KartenEintrag(3, 1).VereinsNummer, 0);
    EXPECT_EQ(a.KartenEintrag(1, 99).VereinsNummer, 0);
}

// The substitutions are stored out of order, with minutes 70, 46 and 60 on bench tags 51 to 53.
// The display has to hand out the tags again by minute, so tag 51 gets the player who came on in
// minute 46.
TEST(SpielAnsicht, AuswechslungenNachMinute) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 6});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    TSpielAnsicht a = lade(erstes(liga, 1));
    TDetailWechsel& w = a.Puffer.Wechsel[1];
    const std::uint16_t verein = a.Puffer.Vereinsnummern[1];
    const std::vector<std::uint16_t>& kader = liga.spielerDesVereins.at(verein);
    w.VereinsNummer = verein;
    const std::uint8_t minuten[4] = {70, 46, 60, 0};
    for (int k = 1; k <= 4; ++k) {
        // The third value is the player coming on: kader[13], kader[14] and kader[15] for the
        // first three places. The squad must have at least 17 players for the indices used here.
        w.Platz[k] = {kader[static_cast<std::size_t>(k)], 5, kader[static_cast<std::size_t>(12 + k)],
                      static_cast<std::uint8_t>(50 + k), minuten[k - 1]};
    }
    // The last place is emptied again, so tag 54 must not appear on the bench.
    w.Platz[4] = {};
    a.ZeigeSpielDetails();
    EXPECT_EQ(a.Bank.at(51).Spieler, kader[14]);  // minute 46
    EXPECT_EQ(a.Bank.at(52).Spieler, kader[15]);  // minute 60
    EXPECT_EQ(a.Bank.at(53).Spieler, kader[13]);  // minute 70
    EXPECT_TRUE(a.Bank.at(51).Text.startsWith(QStringLiteral("(46.) ")));
    EXPECT_EQ(a.Bank.count(54), 0u);
}

// Works on a buffer filled by hand, with no season opened. Only match date, club numbers and
// squads are set, which is what the name rules read.
TEST(SpielAnsicht, Namensregeln) {
    TSpielAnsicht a;
    a.Puffer.Vereinsnummern[1] = 1;
    a.Puffer.Vereinsnummern[2] = 2;
    a.Puffer.Spieldatum = QStringLiteral("20040315");
    // Thomas and Tobias share surname and initial, so "T. Müller" would be ambiguous and the first
    // name is written out. Gerd's initial is unique among the three, so he stays "G. Müller".
    a.Puffer.Kaderlisten[1][1] = spieler(10, "Thomas", "Müller");
    a.Puffer.Kaderlisten[1][2] = spieler(11, "Tobias", "Müller");
    a.Puffer.Kaderlisten[1][3] = spieler(12, "Gerd", "Müller");
    TSpieler neu = spieler(13, "Hans", "Alt");
    neu.NeuerName = "Neu";
    // One day before the match, so the new name is already valid on the day of play.
    neu.NeuerNameAb = "20040314";
    a.Puffer.Kaderlisten[1][4] = neu;
    TSpieler amTag = neu;
    amTag.SpielerNummer = 14;
    // The match day itself does not count yet: the new name is used only if its date lies before
    // the match, and this player is still shown as "H. Alt".
    amTag.NeuerNameAb = "20040315";
    a.Puffer.Kaderlisten[2][1] = amTag;
    TSpieler kuenstler = spieler(15, "Edson", "Arantes");
    kuenstler.Kuenstlername.setQ(QStringLiteral("Pelé"));
    // Birth dates are stored day first, unlike the match date and the date of a new name, which
    // start with the year.
    kuenstler.Geburtsdatum = "23101940";
    a.Puffer.Kaderlisten[2][2] = kuenstler;

    EXPECT_EQ(a.AnzeigeNameImSpiel(1, a.HoleSpieler(10, 1)), QStringLiteral("Thomas Müller"));
    EXPECT_EQ(a.AnzeigeNameImSpiel(1, a.HoleSpieler(12, 1)), QStringLiteral("G. Müller"));
    EXPECT_EQ(a.AnzeigeNameImSpiel(1, a.HoleSpieler(13, 1)), QStringLiteral("H. Neu"));
    EXPECT_EQ(a.AnzeigeNameImSpiel(2, a.HoleSpieler(14, 2)), QStringLiteral("H. Alt"));
    EXPECT_EQ(a.AnzeigeNameImSpiel(2, a.HoleSpieler(15, 2)), QStringLiteral("Pelé"));
    // The hint gives the real name behind the artist name, along with the birth date.
    EXPECT_EQ(a.SpielerHinweis(a.HoleSpieler(15, 2)), QStringLiteral("Edson Arantes 23.10.1940"));
    // With no birth date the separating blank remains at the end of the hint.
    EXPECT_EQ(a.SpielerHinweis(a.HoleSpieler(13, 1)), QStringLiteral("Hans Neu "));
    EXPECT_EQ(a.SeiteDesSpielers(14), 2);
    // A player found in neither squad is assigned to the home side.
    EXPECT_EQ(a.SeiteDesSpielers(99), 1);
    a.Puffer.Rueckennummern.push_back({10, 0, 1, {}});
    // The entry with number 0 before it must not hide the 7. For the other side nothing is found
    // and the result is 0.
    a.Puffer.Rueckennummern.push_back({10, 7, 1, {}});
    EXPECT_EQ(a.Rueckennummer(1, 10), 7);
    EXPECT_EQ(a.Rueckennummer(2, 10), 0);
}

// One of the two clubs belongs to a league that is not open, so loading has to reach into that
// league's data and leave the open league as it was.
TEST(SpielAnsicht, RelegationZwischenZweiLigen) {
    QTemporaryDir tmp;
    const TestLiga::Daten erste = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3});
    // Generated second and into the same directory, because its relegation matches refer to the
    // first league by its extension.
    const TestLiga::Daten zweite = TestLiga::erzeuge(
        tmp.path(), {.saisons = 1, .vereine = 6, .seed = 4, .ligaName = "Zweitliga", .ligaExt = "002",
                     .relegationGegen = erste.ligaExt});
    ASSERT_FALSE(zweite.saisonInhalte[0].relegation.empty());
    const TRelegationsHauptsatz h = zweite.saisonInhalte[0].relegation.front();
    ASSERT_TRUE(OeffneSaison(zweite.ligaName, zweite.saisons[0]));
    // A copy, not a reference: it has to keep the state from before Lade for the comparison
    // afterwards.
    const TLigaControl vorher = LigaControl;
    const int tiefe = LigaControlTiefe();

    TSpielAnsicht a;
    a.Spielmodus = SpielmodusRelegation;
    a.SpielNummer = h.Spielnummer;
    a.Lade();

    EXPECT_EQ(LigaControl.LigaExt.sv(), vorher.LigaExt.sv());
    EXPECT_EQ(LigaControl.LigaName.sv(), vorher.LigaName.sv());
    // An equal depth shows that any switch of league made while loading was undone.
    EXPECT_EQ(LigaControlTiefe(), tiefe);
    EXPECT_EQ(a.SpieltagText, QStringLiteral("Relegationsspiel"));
    // Club numbers and names are parallel lists, so the position of the number gives the name. The
    // club has to be in the list, as the position is not checked.
    const auto name = [](const TestLiga::Daten& liga, std::uint16_t verein) {
        const auto i = std::find(liga.vereine.begin(), liga.vereine.end(), verein) - liga.vereine.begin();
        return liga.vereinsNamen[static_cast<std::size_t>(i)];
    };
    // The record decides which league plays at home, so the test does not rely on the generator's
    // choice.
    const bool heimHier = h.HeimLigaExt.sv() == zweite.ligaExt;
    const TestLiga::Daten& heimLiga = heimHier ? zweite : erste;
    const TestLiga::Daten& gastLiga = heimHier ? erste : zweite;
    EXPECT_EQ(a.Puffer.Vereinsnamen[1], name(heimLiga, h.HeimVerein));
    EXPECT_EQ(a.Puffer.Vereinsnamen[2], name(gastLiga, h.GastVerein));
    EXPECT_EQ(a.PaarungText, a.Puffer.Vereinsnamen[1] + QStringLiteral(" - ") + a.Puffer.Vereinsnamen[2]);
    // Only the score is compared, since the label may go on after it. Five characters are enough
    // for one-digit goals, such as "2 : 1".
    EXPECT_EQ(a.ErgebnisText.left(5), tore(h.HeimTore, h.GastTore));
    // Compared as sets, because the order of the squad does not matter; places with player number
    // 0 are empty.
    std::set<std::uint16_t> gastKader;
    for (const TSpieler& s : a.Puffer.Kaderlisten[2]) {
        if (s.SpielerNummer != 0) gastKader.insert(s.SpielerNummer);
    }
    const std::vector<std::uint16_t>& erwartet = gastLiga.spielerDesVereins.at(h.GastVerein);
    EXPECT_EQ(gastKader, std::set<std::uint16_t>(erwartet.begin(), erwartet.end()));
}

// Club N of the open league against club N of the other league, whose player files both count
// from 1: the same numbers name a player of each side. Names, the running score, the caution
// lists, the missed penalties and their output go by the side the player played on.
TEST(SpielAnsicht, RelegationZweierVereineEinerNummerNachDenSeiten) {
    QTemporaryDir tmp;
    const RelegationEinerNummer r(tmp);
    const auto gast = [&r](std::size_t i) { return r.gast(i); };

    TSpielAnsicht v;
    v.Spielmodus = SpielmodusRelegation;
    v.SpielNummer = 1001;
    v.Lade();
    // Looks the number up in the squad of one side only. A search over both would find a namesake
    // by number from the wrong club.
    const auto nachname = [&v](int seite, std::uint16_t spieler) {
        for (const TSpieler& s : v.Puffer.Kaderlisten[seite])
            if (s.SpielerNummer == spieler) return s.Nachname.q();
        return QString();
    };
    const QString gastName = nachname(2, gast(8));
    ASSERT_FALSE(gastName.isEmpty());
    // If both players had the same surname, mixing up the sides would go unnoticed in the checks
    // below.
    ASSERT_NE(gastName, nachname(1, gast(8)));
    EXPECT_TRUE(v.Spielfeld.at(101).Text.contains(gastName)) << v.Spielfeld.at(101).Text.toStdString();
    EXPECT_EQ(v.Spielfeld.at(101).Seite, 2);
    ASSERT_EQ(v.Tore.size(), 1u);
    EXPECT_EQ(v.Tore[0].Stand, QStringLiteral(" 0:1"));
    EXPECT_EQ(v.Tore[0].WappenSeite, 2);
    EXPECT_TRUE(v.Tore[0].Name.endsWith(nachname(2, gast(15))));
    EXPECT_EQ(v.AnzahlKarten(1), 0);
    ASSERT_EQ(v.AnzahlKarten(2), 1);
    EXPECT_EQ(v.KartenEintrag(2, 1).Nachname, nachname(2, gast(16)));

    // The text export: the penalty in the away column.
    const int letzte = SpielAnsichtExport(v);
    bool gefunden = false;
    for (int z = 1; z <= letzte; ++z) {
        const QString zeile = AusgabeZeilen[z].text();
        if (!zeile.contains(QStringLiteral("55. min"))) continue;
        gefunden = true;
        // The first 41 characters hold the home column, which has to be blank when the penalty
        // belongs to the away side.
        EXPECT_TRUE(zeile.left(41).trimmed().isEmpty()) << zeile.toStdString();
        EXPECT_TRUE(zeile.contains(nachname(2, gast(17)))) << zeile.toStdString();
    }
    EXPECT_TRUE(gefunden);
    // The remarks view: the penalty under the away club, named from the away league's file.
    TBemerkungsAufruf aufruf;
    aufruf.LigaExtensionen[1] = r.heimLiga.ligaExt;
    aufruf.LigaExtensionen[2] = r.gastLiga.ligaExt;
    // Both sides carry the same club number, so the number alone cannot tell them apart.
    aufruf.Vereinsnummern[1] = aufruf.Vereinsnummern[2] = r.verein;
    // Lets the remarks view ask the match view for the side of a player. The callback refers to v,
    // which must outlive its use.
    aufruf.Seite = [&v](std::uint16_t verein, std::uint16_t spieler) { return v.SeiteDesVereins(verein, spieler); };
    const TBemerkungsAnsicht bemerkung = BaueBemerkungsAnsicht(aufruf);
    EXPECT_TRUE(bemerkung.Elfmeter[1].isEmpty());
    EXPECT_TRUE(bemerkung.Elfmeter[4].contains(nachname(2, gast(17)))) << bemerkung.Elfmeter[4].toStdString();
    SchliesseSaison();
}

// The season is open but has no relegation record for this number. The heading depends on the mode
// alone and still appears, while pairing, result and lists stay empty.
TEST(SpielAnsicht, RelegationOhneSaetzeBleibtLeer) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 3});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    TSpielAnsicht a;
    a.Spielmodus = SpielmodusRelegation;
    a.SpielNummer = 1003;
    a.Lade();
    EXPECT_EQ(a.SpieltagText, QStringLiteral("Relegationsspiel"));
    EXPECT_TRUE(a.PaarungText.isEmpty());
    EXPECT_FALSE(a.ErgebnisSichtbar);
    EXPECT_TRUE(a.Spielfeld.empty());
    EXPECT_TRUE(a.Tore.empty());
}
