/*
 * Feeds hand-built import records to the functions that turn them into match details.
 * GrabberProbleme only reads and words the problem codes as messages, while the Importiere
 * functions copy usable records into a TDetailpuffer and append refused ones to a list the caller
 * passes in. Line-ups are imported before substitutions, because a substitution takes the position
 * of the player going off from the buffer. Match data also needs the stored fixture extras, whose
 * values remain where a record has none. Messages are flattened to strings so that text and order
 * are compared together.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

#include "matchdetails/GrabberImport.h"
#include "support/GrabberSaetze.h"

namespace {

// The clubs of the match in these tests; 30 is used below as a club that belongs to neither side.
constexpr std::uint16_t Heim = 10;
constexpr std::uint16_t Gast = 20;

// The smallest buffer the imports can work with. Index 1 is the home side and 2 the away side, and
// match number 5 is the one the tests also give to TGrabberDaten.
TDetailpuffer puffer() {
    TDetailpuffer p;
    p.Vereinsnummern[1] = Heim;
    p.Vereinsnummern[2] = Gast;
    p.SpielNummer = 5;
    p.Spieltag = 3;
    return p;
}

// Joins the records without a separator, so their order in the list is their order in the data.
TGrabberDaten daten(std::initializer_list<ByteBuilder> saetze) {
    QByteArray bytes;
    for (const ByteBuilder& s : saetze) bytes += s.bytes();
    return TGrabberDaten(5, bytes);
}

// Gives one string per message, such as "Trainer|Schulz|Unterschiedliche Trainer."; an empty name
// leaves two bars side by side.
std::vector<QString> nachrichten(const std::vector<TGrabberMeldung>& liste) {
    std::vector<QString> n;
    for (const TGrabberMeldung& m : liste) n.push_back(m.Funktion + QLatin1Char('|') + m.Name + QLatin1Char('|') + m.Nachricht);
    return n;
}

TEST(GrabberProbleme, KindsInOrderAndSingleRemarkAndMatchData) {
    TDetailpuffer p = puffer();
    TTrainerKandidat k;
    k.Nachname = QStringLiteral("Meier");
    k.Vorname = QStringLiteral("Hans");
    p.TrainerKandidaten.push_back(k);
    // This candidate has no first name. The record "Schulz" of kind 'W' is still listed as
    // different, while "Meier" of kind 'K' passes on the last name alone. "Hans  Meier" with two
    // spaces fails where "Hans Meier" matches.
    TTrainerKandidat nurNachname;
    nurNachname.Nachname = QStringLiteral("Schulz");
    p.TrainerKandidaten.push_back(nurNachname);
    // The kinds stand in the reverse of the order in which they are reported, so the result can't
    // simply follow the data. Records with code 0, such as "ok" and "Bekannt", must not show up.
    const TGrabberDaten g = daten({
        satzArt('F').u8(1, 9), satzI(5, 0, "", "", ""), satzB(22, "Selbst"), satzC(Heim, "Hans Meier", 'W'),
        satzC(Heim, "Meier", 'K'), satzC(Gast, "Schulz", 'W'), satzC(Gast, "Hans  Meier", 'W'), satzS('S', 25, 1, "Schiri"),
        satzV(21, Heim, 1, 3, 3, 2, "Gelb"), satzT(0, Heim, 1, 1, 1, "ok"), satzT(26, Gast, 2, 2, 99, "Eigen"),
        satzE(3, Gast, 60, 7, "Ein", 8, "Aus"), satzE(2, Gast, 60, 7, "Ein2", 8, "Aus2"), satzE(4, Gast, 0, 7, "x", 8, "y"),
        satzA(1, Heim, 0, 1, "Unbekannt"), satzA(0, Heim, 4, 1, "Bekannt"),
    });
    const std::vector<QString> erwartet = {
        QStringLiteral("Aufstellung|Unbekannt|Spieler nicht im Spielerkader gefunden."),
        QStringLiteral("Auswechslung|Aus|Auswechselspieler nicht im Spielerkader gefunden."),
        QStringLiteral("Einwechslung|Ein2|Einwechselspieler nicht im Spielerkader gefunden."),
        QStringLiteral("Einwechslung||Fehlende Minutenangabe bei der Einwechslung."),
        QStringLiteral("Torschütze|Eigen|Unterschied bei der Torart bei Kicker und Weltfussball (Eigentor ?\?)."),
        QStringLiteral("Verwarnung|Gelb|Anzahl Gelber Karten für Spieler ist unterschiedlich."),
        QStringLiteral("Schiedsrichter|Schiri|Schiedsrichter ist inaktive."),
        QStringLiteral("Trainer|Schulz|Unterschiedliche Trainer."),
        QStringLiteral("Trainer|Hans  Meier|Unterschiedliche Trainer."),
        QStringLiteral("Bemerkung|Selbst|Selbst"),
        QStringLiteral("Spieldaten||Zuschauerzahl nicht gefunden."),
        QStringLiteral("Verwarnung||Schiedsrichter falsche Funktion (Schiedsrichter / Assistent)."),
    };
    EXPECT_EQ(nachrichten(GrabberProbleme(g, p)), erwartet);

    // Two remarks or two match-data records are not listed at all.
    const TGrabberDaten doppelt = daten({satzB(22, "a"), satzB(22, "b"), satzI(5, 0, "", "", ""), satzI(6, 0, "", "", "")});
    EXPECT_TRUE(GrabberProbleme(doppelt, p).empty());
}

TEST(GrabberImport, LineUpsAndSubstitutions) {
    TDetailpuffer p = puffer();
    std::vector<TGrabberMeldung> abgewiesen;
    std::vector<ByteBuilder> saetze;
    QByteArray bytes;
    // Player k gets tag k. A side has eleven places, so the twelfth record finds none; it is
    // dropped without a message.
    for (int k = 1; k <= 12; ++k) bytes += satzA(0, Heim, static_cast<std::uint16_t>(k), static_cast<std::uint8_t>(k), "").bytes();
    bytes += satzA(0, Gast, 101, 101, "").bytes();
    bytes += satzA(1, Gast, 102, 102, "").bytes();              // problem code: left out, not listed here
    bytes += satzA(0, Gast, 103, 5, "Falsche Seite").bytes();  // tag of the home half
    bytes += satzA(0, 30, 104, 104, "Fremd").bytes();          // neither club
    bytes += satzA(0, Gast, 0, 106, "Ohne Nummer").bytes();
    // Home: 2 off for 51, then 51 off for 52 (a substitute substituted again).
    bytes += satzE(0, Heim, 46, 51, "", 2, "").bytes();
    bytes += satzE(0, Heim, 70, 52, "", 51, "").bytes();
    // \xe4 is the Latin-1 byte for ä, and the message expected below shows it decoded. Minute 121
    // is refused.
    bytes += satzE(0, Gast, 121, 60, "Zu sp\xe4t", 101, "").bytes();
    // Takes off the same player 101 as the refused record before it. It can only land in the first
    // place if that record left no trace.
    bytes += satzE(0, Gast, 80, 61, "", 101, "").bytes();
    const TGrabberDaten g(5, bytes);
    // This order matters: ImportiereWechsel finds the position of the player going off in the
    // line-up filled here.
    ImportiereAufstellungen(p, g, abgewiesen);
    ImportiereWechsel(p, g, abgewiesen);

    EXPECT_EQ(p.Aufstellung[1].VereinsNummer, Heim);
    EXPECT_EQ(p.Aufstellung[1].Spieler[11], 11);  // the twelfth is dropped
    EXPECT_EQ(p.Aufstellung[1].Position[11], 11);
    EXPECT_EQ(p.Aufstellung[2].Spieler[1], 101);
    EXPECT_EQ(p.Aufstellung[2].Spieler[2], 0);
    // Player 2 stood on tag 2, which becomes PositionAus, and his substitute gets the first home
    // bench place, 51.
    const TDetailWechselPlatz& erster = p.Wechsel[1].Platz[1];
    EXPECT_EQ(erster.Ausgewechselt, 2);
    EXPECT_EQ(erster.PositionAus, 2);
    EXPECT_EQ(erster.Bankplatz, 51);
    // Player 51 was never in the line-up; his position is the bench place he received in the first
    // substitution. His number and that place are both 51 here.
    const TDetailWechselPlatz& zweiter = p.Wechsel[1].Platz[2];
    EXPECT_EQ(zweiter.Ausgewechselt, 51);
    EXPECT_EQ(zweiter.PositionAus, 51);  // goes off from his bench place
    EXPECT_EQ(zweiter.Bankplatz, 52);
    EXPECT_EQ(zweiter.Minute, 70);
    // On the away side number and bench place differ: player 61 sits on 151, the first away place.
    // The refused record for player 60 has used up nothing.
    EXPECT_EQ(p.Wechsel[2].Platz[1].Eingewechselt, 61);
    EXPECT_EQ(p.Wechsel[2].Platz[1].Bankplatz, 151);
    EXPECT_EQ(p.Wechsel[2].Platz[1].PositionAus, 101);
    // Line-up refusals come before the substitution because the same list went through both calls
    // in turn. Neither the twelfth home player nor the record with code 1 is in it.
    EXPECT_EQ(nachrichten(abgewiesen), (std::vector<QString>{
                                           QStringLiteral("Aufstellung|Falsche Seite|") + UngueltigeImportangaben,
                                           QStringLiteral("Aufstellung|Fremd|") + UngueltigeImportangaben,
                                           QStringLiteral("Aufstellung|Ohne Nummer|") + UngueltigeImportangaben,
                                           QStringLiteral("Einwechslung|Zu spät|") + UngueltigeImportangaben,
                                       }));
}

// Records the editor itself could not have made are left out and listed: a second player on a
// taken tag, a player placed twice, a player coming on who is on the pitch or came on already.
// With one club number on both sides (clubs of two leagues) a line-up record goes by its tag.
TEST(GrabberImport, TakenTagsAndPlayersTwiceAreLeftOut) {
    TDetailpuffer p = puffer();
    std::vector<TGrabberMeldung> abgewiesen;
    QByteArray bytes;
    // Player 1 takes tag 5. The next two records are refused, one for the taken tag and one for
    // the player already placed, and player 3 then moves into the second slot without a gap.
    bytes += satzA(0, Heim, 1, 5, "").bytes();
    bytes += satzA(0, Heim, 2, 5, "Gleicher Platz").bytes();
    bytes += satzA(0, Heim, 1, 6, "Zweimal").bytes();
    bytes += satzA(0, Heim, 3, 7, "").bytes();
    // Player 12 comes on for 1. He can't come on again for 3 at minute 70, and since that change
    // is refused, 3 is still on the pitch and can't come on at 75.
    bytes += satzE(0, Heim, 60, 12, "", 1, "").bytes();
    bytes += satzE(0, Heim, 70, 12, "Schon eingewechselt", 3, "").bytes();
    bytes += satzE(0, Heim, 75, 3, "Auf dem Platz", 12, "").bytes();
    const TGrabberDaten g(5, bytes);
    ImportiereAufstellungen(p, g, abgewiesen);
    ImportiereWechsel(p, g, abgewiesen);
    // The arrays count from 1, so begin() is slot 1 and the third value shows that the next slot
    // is still empty.
    EXPECT_EQ((std::vector<int>(p.Aufstellung[1].Spieler.begin(), p.Aufstellung[1].Spieler.begin() + 3)),
              (std::vector<int>{1, 3, 0}));
    EXPECT_EQ((std::vector<int>(p.Aufstellung[1].Position.begin(), p.Aufstellung[1].Position.begin() + 3)),
              (std::vector<int>{5, 7, 0}));
    EXPECT_EQ(p.Wechsel[1].Platz[1].Eingewechselt, 12);
    // Both refused substitutions must leave the second place untouched.
    EXPECT_EQ(p.Wechsel[1].Platz[2].Ausgewechselt, 0);
    EXPECT_EQ(nachrichten(abgewiesen), (std::vector<QString>{
                                           QStringLiteral("Aufstellung|Gleicher Platz|") + UngueltigeImportangaben,
                                           QStringLiteral("Aufstellung|Zweimal|") + UngueltigeImportangaben,
                                           QStringLiteral("Einwechslung|Schon eingewechselt|") + UngueltigeImportangaben,
                                           QStringLiteral("Einwechslung|Auf dem Platz|") + UngueltigeImportangaben,
                                       }));

    // One number on both sides; player 1 plays on each.
    TDetailpuffer q = puffer();
    q.Vereinsnummern[2] = Heim;
    // Emptied so that the final check speaks only for the second buffer.
    abgewiesen.clear();
    QByteArray beide;
    // The away tag comes first in the data, so a split by order instead of by tag would put the
    // two records on the wrong sides.
    beide += satzA(0, Heim, 1, 101, "").bytes();
    beide += satzA(0, Heim, 1, 1, "").bytes();
    // A substitution record carries no tag. With equal club numbers it goes to the home side,
    // where player 1 stands on position 1.
    beide += satzE(0, Heim, 46, 14, "", 1, "").bytes();
    const TGrabberDaten h(5, beide);
    ImportiereAufstellungen(q, h, abgewiesen);
    ImportiereWechsel(q, h, abgewiesen);
    EXPECT_EQ(q.Aufstellung[1].Position[1], 1);
    EXPECT_EQ(q.Aufstellung[2].Position[1], 101);
    EXPECT_EQ(q.Aufstellung[2].Spieler[1], 1);
    EXPECT_EQ(q.Wechsel[1].Platz[1].PositionAus, 1);
    EXPECT_TRUE(abgewiesen.empty());
}

TEST(GrabberImport, GoalsAndCautionsValidatedAndBoundedByTheirRows) {
    TDetailpuffer p = puffer();
    // Only player 7 of the away side is in a squad list; his card row below takes its names from
    // there.
    p.Kaderlisten[2][1].SpielerNummer = 7;
    p.Kaderlisten[2][1].Nachname.set("Nachname-der-laenger-ist-als");
    p.Kaderlisten[2][1].Vorname.set("Vor");
    std::vector<TGrabberMeldung> abgewiesen;
    QByteArray bytes;
    // Code 5 keeps the goal out without a message, while code 26 lets it through, so the goal of
    // player 7 lands in row 1.
    bytes += satzT(5, Heim, 1, 10, 1, "Fehler").bytes();     // error code: left out
    bytes += satzT(26, Gast, 7, 12, 99, "Warnung").bytes();  // warning: applied
    bytes += satzT(0, Heim, 1, 10, 8, "Elfmeterschiessen").bytes();  // only in relegation
    bytes += satzT(0, Heim, 1, 121, 1, "Minute").bytes();
    // Row 1 is taken, so 29 of these 30 goals fill rows 2 to 30 and the last one is reported as
    // too many.
    for (int k = 1; k <= 30; ++k) bytes += satzT(0, Heim, 2, 20, 1, "").bytes();
    // The last two numbers are the kind of card and the card count. Kind 5 in the next record is
    // refused, and code 23 in the one after it doesn't excuse the unknown club 30.
    bytes += satzV(0, Gast, 7, 30, 3, 4, "Karte").bytes();
    bytes += satzV(0, Gast, 7, 30, 5, 1, "Art").bytes();
    bytes += satzV(23, 30, 7, 30, 3, 1, "Verein").bytes();
    // The card of player 7 already holds row 1, so 19 of these 20 fit into the 20 rows and one is
    // reported as too many.
    for (int k = 1; k <= 20; ++k) bytes += satzV(0, Heim, 3, 40, 1, 1, "").bytes();
    const TGrabberDaten g(5, bytes);
    ImportiereTore(p, g, abgewiesen);
    ImportiereVerwarnungen(p, g, abgewiesen);

    EXPECT_EQ(p.Torzeilen[1].Art, 'T');
    EXPECT_EQ(p.Torzeilen[1].SpielerNummer, 7);
    EXPECT_EQ(p.Torzeilen[1].TorOderKartenart, 99);
    EXPECT_EQ(p.Torzeilen[30].SpielerNummer, 2);
    const TDetailEreignis& karte = p.Verwarnungszeilen[1];
    EXPECT_EQ(karte.Art, 'V');
    EXPECT_EQ(karte.Kartenzaehler, 4);
    // The last name arrives cut to 25 characters.
    EXPECT_EQ(karte.AnzeigeName, QStringLiteral("Nachname-der-laenger-ist-"));
    EXPECT_EQ(karte.Vorname, QStringLiteral("Vor"));
    EXPECT_EQ(p.Verwarnungszeilen[20].SpielerNummer, 3);
    // The goal with code 5 is missing here on purpose. An overflow message carries the kind of row
    // but no name.
    std::vector<QString> erwartet = {
        QStringLiteral("Torschütze|Elfmeterschiessen|") + UngueltigeImportangaben,
        QStringLiteral("Torschütze|Minute|") + UngueltigeImportangaben,
        QStringLiteral("Torschütze||") + ZuVieleImporteintraege,
        QStringLiteral("Verwarnung|Art|") + UngueltigeImportangaben,
        QStringLiteral("Verwarnung|Verein|") + UngueltigeImportangaben,
        QStringLiteral("Verwarnung||") + ZuVieleImporteintraege,
    };
    EXPECT_EQ(nachrichten(abgewiesen), erwartet);
}

// The four referee places are filled in the order of the records, so each case gives a sequence
// and the complete team expected from it.
TEST(GrabberImport, RefereeSlots) {
    struct Fall {
        const char* name;
        std::vector<ByteBuilder> saetze;
        std::array<std::uint16_t, 4> team;  // referee, assistant 1, assistant 2, fourth official
        // Counts only records reported as refused; those left out because of an error code don't
        // add to it.
        std::size_t abgewiesen;
    };
    // 'S' sets the referee, and each 'L' takes the next free place among assistant 1, assistant 2
    // and fourth official. An 'A' with code 8 uses up the first of these and leaves it 0, so L 2
    // and L 3 move on to the next two. Four L records fill three places and the last is refused.
    const std::vector<Fall> faelle = {
        {"referee and two assistants", {satzS('S', 0, 1, ""), satzS('L', 0, 2, ""), satzS('L', 0, 3, "")}, {1, 2, 3, 0}, 0},
        {"an A with a problem keeps its slot empty",
         {satzS('A', 8, 0, ""), satzS('L', 0, 2, ""), satzS('L', 0, 3, ""), satzS('S', 0, 1, "")}, {1, 0, 2, 3}, 0},
        {"an A without a problem sets nothing", {satzS('A', 0, 9, ""), satzS('L', 0, 2, "")}, {0, 2, 0, 0}, 0},
        {"error codes are left out, warnings applied", {satzS('S', 8, 1, ""), satzS('L', 25, 4, "")}, {0, 4, 0, 0}, 0},
        {"a fourth L has no slot",
         {satzS('L', 0, 2, ""), satzS('L', 0, 3, ""), satzS('L', 0, 4, ""), satzS('L', 0, 5, "")}, {0, 2, 3, 4}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A fresh buffer per case, as places filled by one case would shift the next.
        TDetailpuffer p = puffer();
        QByteArray bytes;
        for (const ByteBuilder& s : f.saetze) bytes += s.bytes();
        std::vector<TGrabberMeldung> abgewiesen;
        ImportiereSchiedsrichter(p, TGrabberDaten(5, bytes), abgewiesen);
        const TSchiedsrichterDaten& t = p.Schiedsrichterteam;
        // Comparing all four at once also proves that places without a record stayed 0.
        EXPECT_EQ((std::array<std::uint16_t, 4>{t.Schiedsrichter, t.Assistent1, t.Assistent2, t.VierterOffizieller}), f.team);
        EXPECT_EQ(abgewiesen.size(), f.abgewiesen);
    }
}

// Each case starts from a stored entry with 18:00 and the venue "Alt", so an expected 18 and 00
// mean that the stored kick-off was kept.
TEST(GrabberImport, MatchDataOnlyFromASingleValidRecord) {
    struct Fall {
        const char* name;
        std::vector<ByteBuilder> saetze;
        // Whether the record was applied at all. This is separate from `abgewiesen`: a bad date or
        // time is reported, yet the rest of the record still counts.
        bool angewandt;
        QString zuschauer, ort, datum, stunde, minute;
        bool abgewiesen;
    };
    // An attendance of 0 becomes an empty text and 12345 becomes "12.345". 31.02.2004 has the
    // right form but is no real day, so the date stays empty and one message is added. "24:00" and
    // "1a:00" likewise leave 18:00 in place.
    const std::vector<Fall> faelle = {
        {"all fields", {satzI(5, 12345, "Arena", "01.02.2004", "15:30")}, true, "12.345", "Arena", "01.02.2004", "15", "30", false},
        {"empty venue and kick-off keep the stored ones", {satzI(0, 0, "", "", "")}, true, "", "", "", "18", "00", false},
        {"two records apply nothing", {satzI(0, 1, "A", "", ""), satzI(0, 2, "B", "", "")}, false, "", "", "", "", "", false},
        {"an impossible date", {satzI(0, 0, "", "31.02.2004", "")}, true, "", "", "", "18", "00", true},
        {"a date of another form", {satzI(0, 0, "", "2004-02-01", "")}, true, "", "", "", "18", "00", true},
        {"an hour beyond 23", {satzI(0, 0, "", "", "24:00")}, true, "", "", "", "18", "00", true},
        {"letters in the kick-off", {satzI(0, 0, "", "", "1a:00")}, true, "", "", "", "18", "00", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Declared before `zusatz`, so the directory is removed only after the object working in
        // it is gone, and no case sees the entry of another.
        QTemporaryDir tmp;
        TSpielplanZusatz zusatz;
        zusatz.Oeffnen("2003/04", "017", tmp.path() + QLatin1Char('/'));
        TSpielplanZusatzEintrag gespeichert = TSpielplanZusatz::LeererEintrag();
        // Must be the match number of the buffer, or the import would not find this entry to build
        // on.
        gespeichert.SpielNummer = 5;
        gespeichert.AnstossStunde.set("18");
        gespeichert.AnstossMinute.set("00");
        gespeichert.Spielort.set("Alt");
        zusatz.Speichern(gespeichert);
        TDetailpuffer p = puffer();
        QByteArray bytes;
        for (const ByteBuilder& s : f.saetze) bytes += s.bytes();
        std::vector<TGrabberMeldung> abgewiesen;
        // Returns the values for display and puts the entry to be saved later into
        // p.ImportierterZusatz; with two records neither is set.
        const auto ergebnis = ImportiereSpieldaten(p, TGrabberDaten(5, bytes), zusatz, abgewiesen);
        // An ASSERT, because the checks below dereference the result.
        ASSERT_EQ(ergebnis.has_value(), f.angewandt);
        EXPECT_EQ(abgewiesen.size(), f.abgewiesen ? 1u : 0u);
        if (!f.angewandt) {
            EXPECT_FALSE(p.ImportierterZusatz.has_value());
            continue;
        }
        EXPECT_EQ(ergebnis->Zuschauer, f.zuschauer);
        EXPECT_EQ(ergebnis->Spielort, f.ort);
        EXPECT_EQ(ergebnis->Datum, f.datum);
        ASSERT_TRUE(p.ImportierterZusatz.has_value());
        EXPECT_EQ(p.ImportierterZusatz->AnstossStunde.q(), f.stunde);
        EXPECT_EQ(p.ImportierterZusatz->AnstossMinute.q(), f.minute);
        // The returned venue stays empty when the record has none, but the entry in the buffer
        // falls back to the stored "Alt".
        EXPECT_EQ(p.ImportierterZusatz->Spielort.q(), f.ort.isEmpty() ? QStringLiteral("Alt") : f.ort);
        // The saved entry was given no home club, so this number must come from the buffer.
        EXPECT_EQ(p.ImportierterZusatz->HeimVerein, Heim);
        // Nothing is written before the details are saved.
        EXPECT_EQ(zusatz.Eintrag(5).Spielort.q(), QStringLiteral("Alt"));
    }
}

}  // namespace
