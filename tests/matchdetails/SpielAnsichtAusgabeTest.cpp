// The match view's output and its remarks view: the text export's columns
// (header with and without kick-off, goals, court text, all four substitutes,
// cautions, missed penalties and remarks crossing line 61), the printout's
// pages through the recorded document, and the remarks view's texts (bracket
// cut, line break, goalkeeper line, older referee lines).

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/SaisonOeffnen.h"
#include "core/SchiedsrichterDatei.h"
#include "core/SpielerDatei.h"
#include "core/TLigaControl.h"
#include "core/TSpielDetails.h"
#include "core/TextExport.h"
#include "matchdetails/AnsichtBemerkung.h"
#include "matchdetails/SpielAnsicht.h"
#include "matchdetails/SpielAnsichtAusgabe.h"
#include "platform/Report.h"
#include "support/TestLiga.h"

namespace {

// The value initialisation zeroes the fields that are not set here, so a record never carries
// leftover bytes into a comparison or a printed line.
TSpieler spieler(std::uint16_t nummer, const QString& vorname, const QString& nachname) {
    TSpieler s{};
    s.SpielerNummer = nummer;
    s.SpielerStatus = 'A';
    s.Vorname.setQ(vorname);
    s.Nachname.setQ(nachname);
    return s;
}

// A match built in memory: home club 1 (players 1 to 15), away club 2 (players
// 21 to 35).
TSpielAnsicht beispiel() {
    TSpielAnsicht a;
    a.LigaText = QStringLiteral("Testliga Saison 2003/04");
    a.SpieltagText = QStringLiteral("5. Spieltag");
    a.DatumText = QStringLiteral("13.09.2003");
    a.UhrzeitText = QStringLiteral("15:30 Uhr");
    a.PaarungText = QStringLiteral("Heimverein - Gastverein");
    a.ErgebnisText = QStringLiteral("2 : 1");
    a.ErgebnisSichtbar = true;
    a.Zuschauer = QStringLiteral("12.345");
    a.Spielort = QStringLiteral("Stadion");
    a.Puffer.Spieldatum = QStringLiteral("20030913");
    a.Puffer.Vereinsnummern[1] = 1;
    a.Puffer.Vereinsnummern[2] = 2;
    a.Puffer.Vereinsnamen[1] = QStringLiteral("Heimverein");
    a.Puffer.Vereinsnamen[2] = QStringLiteral("Gastverein");
    for (int seite = 1; seite <= 2; ++seite) {
        TDetailAufstellung& auf = a.Puffer.Aufstellung[seite];
        auf.VereinsNummer = static_cast<std::uint16_t>(seite);
        for (int k = 1; k <= 15; ++k) {
            // Numbers run by side in steps of 20: home slot 3 is player 3, away slot 3 is (2 - 1)
            // * 20 + 3 = 23. The tests below rely on this when they name players such as "Name23"
            // or "Name24".
            const auto nummer = static_cast<std::uint16_t>((seite - 1) * 20 + k);
            a.Puffer.Kaderlisten[seite][k] =
                spieler(nummer, QStringLiteral("Vor%1").arg(nummer), QStringLiteral("Name%1").arg(nummer));
            // The shirt number is the slot k and not the player number, so player 21 of the away
            // side wears 1 and is expected as " 1 V.Name21".
            a.Puffer.Rueckennummern.push_back(
                {nummer, static_cast<std::uint8_t>(k), static_cast<std::uint16_t>(seite), {}});
            // Slots 12 to 15 are in the squad and have shirt numbers but no place in the line-up.
            // They can reach the output through a substitution alone.
            if (k <= 11) {
                auf.Spieler[k] = nummer;
                auf.Position[k] = static_cast<std::uint8_t>((seite - 1) * 100 + k);
            }
        }
    }
    // Four substitutions at home: players 2 to 5 go off for 12 to 15.
    TDetailWechsel& w = a.Puffer.Wechsel[1];
    w.VereinsNummer = 1;
    for (int k = 1; k <= 4; ++k) {
        // For k = 1 this gives {2, 2, 12, 51, 60}: player 2 goes off for player 12 in minute 60.
        // The last value is the minute that the tests look for, so the four changes fall in
        // minutes 60, 70, 80 and 90.
        w.Platz[k] = {static_cast<std::uint16_t>(1 + k), static_cast<std::uint8_t>(1 + k),
                      static_cast<std::uint16_t>(11 + k), static_cast<std::uint8_t>(50 + k),
                      static_cast<std::uint8_t>(50 + k * 10)};
    }
    // Per goal: side, score, scorer, minute text and kind. The minute texts differ in length and
    // padding on purpose, because the export places them by length. The third goal has a blank
    // kind, the fourth a blank score and minute.
    a.Tore = {
        {1, QStringLiteral(" 1:0"), QStringLiteral("V. Name2"), QStringLiteral("      5."),
         QStringLiteral("(Kopfball)")},
        {2, QStringLiteral(" 1:1"), QStringLiteral("V. Name22"), QStringLiteral("    12."),
         QStringLiteral("(direkter Freistoß)")},
        {1, QStringLiteral(" 2:1"), QStringLiteral("V. Name3"), QStringLiteral("90.+3"), QStringLiteral("      ")},
        {1, QStringLiteral(" "), QStringLiteral("V. Name4"), QStringLiteral("    "), QStringLiteral("(Eigentor)")}};
    a.Trainer[1] = {7, QStringLiteral("Trainer : H. Heimtrainer"), QString()};
    return a;
}

// Columns count from 1 as in the layout, while mid() counts from 0, hence the - 1. It reads the
// global output lines, so it gives results of an export only between SpielAnsichtExport and
// freigeben. A line that ends early yields a shorter string, not padding.
QString spalte(int zeile, int spalte, int laenge) { return AusgabeZeilen[zeile].text().mid(spalte - 1, laenge); }

}  // namespace

TEST(SpielAnsichtExport, KopfToreAufstellungMitVierWechselnUndGericht) {
    TSpielAnsicht a = beispiel();
    a.SportgerichtSichtbar = true;
    // With 61 characters the text fills columns 11 to 71. The check below reads 63 columns from
    // column 10 and so also proves the blank on either side.
    a.SportgerichtText = QString(61, u'x');
    const int letzte = SpielAnsichtExport(a);
    EXPECT_EQ(spalte(1, 2, 23), a.LigaText);
    EXPECT_EQ(spalte(2, 2, 11), a.SpieltagText);
    // With a kick-off time the date stands at column 60 and leaves room for the time at 72.
    // Without one it moves to column 71, which the next test checks.
    EXPECT_EQ(spalte(2, 60, 10), a.DatumText);
    EXPECT_EQ(spalte(2, 72, 9), a.UhrzeitText);
    EXPECT_EQ(spalte(3, 2, 79), QString(79, u'_'));
    EXPECT_EQ(spalte(5, 2, 23), a.PaarungText);
    EXPECT_EQ(spalte(5, 55, 5), QStringLiteral("2 : 1"));
    // Goals from line 7: score, name, minute by its length, kind.
    EXPECT_EQ(spalte(7, 2, 4), QStringLiteral(" 1:0"));
    EXPECT_EQ(spalte(7, 7, 8), QStringLiteral("V. Name2"));
    // Minutes are aligned at their end: "5. min" from 57, "12. min" from 56 and "90.+3 min" from
    // 54 all finish in column 62. The goal without a minute has just " min" at column 54.
    EXPECT_EQ(spalte(7, 57, 6), QStringLiteral("5. min"));
    EXPECT_EQ(spalte(7, 64, 10), QStringLiteral("(Kopfball)"));
    EXPECT_EQ(spalte(8, 56, 7), QStringLiteral("12. min"));
    // The kind is expected in its short form. The full "(direkter Freistoß)" has 19 characters and
    // would run from column 64 to 82, past the 80 columns of a line; the short one ends at 78.
    EXPECT_EQ(spalte(8, 64, 15), QStringLiteral("(dir. Freistoß)"));
    EXPECT_EQ(spalte(9, 54, 9), QStringLiteral("90.+3 min"));
    EXPECT_EQ(spalte(10, 54, 4), QStringLiteral(" min"));
    // Court text of 61 characters from column 11 of line 16.
    EXPECT_EQ(spalte(16, 10, 63), u' ' + a.SportgerichtText + u' ');
    EXPECT_EQ(spalte(18, 2, 34), QStringLiteral("Zuschauer      :  12.345 (Stadion)"));
    EXPECT_EQ(spalte(19, 2, 16), QStringLiteral("Schiedsrichter :"));
    EXPECT_EQ(spalte(20, 2, 79), QString(79, u'_'));
    EXPECT_EQ(spalte(22, 36, 11), QStringLiteral("Aufstellung"));
    // Club names are centred in halves of 38 columns that start at 2 and 42. Ten characters leave
    // 28, half of it is 14, so the names start at columns 16 and 56.
    EXPECT_EQ(spalte(23, 2 + (38 - 10) / 2, 10), QStringLiteral("Heimverein"));
    EXPECT_EQ(spalte(23, 42 + (38 - 10) / 2, 10), QStringLiteral("Gastverein"));
    // Line-up rows 25 to 35; slot k = 2 to 5 went off, the fourth substitute
    // included.
    EXPECT_EQ(spalte(25, 2, 10), QStringLiteral(" 1 V.Name1"));
    EXPECT_EQ(spalte(25, 42, 11), QStringLiteral(" 1 V.Name21"));
    for (int k = 2; k <= 5; ++k) {
        // Slot k went off in minute 40 + k * 10, the same value beispiel() stores as 50 + k * 10
        // with its k one lower: slot 2 gives 60.
        EXPECT_EQ(spalte(24 + k, 21, 3), QString::number(40 + k * 10) + u'.') << k;
        // One arg() call fills both %1 marks, so k = 2 expects "12 V.Name12": shirt number and
        // player number are equal on the home side.
        EXPECT_EQ(spalte(24 + k, 25, 11), QStringLiteral("%1 V.Name%1").arg(10 + k)) << k;
    }
    EXPECT_EQ(spalte(37, 2, 24), QStringLiteral("Trainer : H. Heimtrainer"));
    EXPECT_EQ(spalte(38, 2, 79), QString(79, u'_'));
    // No cautions, no penalties, no remarks.
    EXPECT_EQ(letzte, 40);
    EXPECT_EQ(AusgabeZeilen[39].text().trimmed(), QString());
    // The output lines are global and shared by the export tests. They are released after the last
    // read; spalte() has no export to read from here on.
    AusgabeZeilen.freigeben();
}

TEST(SpielAnsichtExport, OhneAnstossVerwarnungenElfmeterUndBemerkungUeberZeile61) {
    TSpielAnsicht a = beispiel();
    a.UhrzeitText.clear();
    a.Tore.clear();
    // Player 0 with no name is a card without a player. The kinds follow from the texts expected
    // below: 3 is "Gelbe Karte", 2 "Gelb-Rote Karte", 1 "Rote Karte". The last two values are the
    // shirt number and the count shown in brackets.
    a.Kartenlisten[1] = {{1, 0, 3, 0, QString(), QString(), 0, 2},
                         {1, 3, 1, 80, QStringLiteral("Name3"), QStringLiteral("Vor3"), 3, 1}};
    a.Kartenlisten[2] = {{2, 23, 2, 70, QStringLiteral("Name23"), QString(), 13, 12}};
    a.Fehlelfmeter.Detailart = 'E';
    a.Fehlelfmeter.Elfmeter.VereinsNummern[1] = 2;
    // Player 24 is slot 4 of the away side, so the row is expected in the right half with shirt
    // number 4, which comes from Rueckennummern.
    a.Fehlelfmeter.Elfmeter.Schuetzen[1] = 24;
    a.Fehlelfmeter.Elfmeter.Minuten[1] = 33;
    // Remarks of 20 lines of words: the wrap crosses line 61 and repeats the
    // header once.
    for (int i = 0; i < 20; ++i) {
        // Each piece is 48 characters long and ends in a blank, which keeps its last word apart
        // from the next piece. The digit repeats after ten pieces, so "Wort4" occurs at i = 4 and
        // again at i = 14.
        a.Bemerkungszeilen.push_back(
            {'B', QStringLiteral("Wort%1 abcdefgh ijklmnopq rstuvwxy zabcdefg hijk ").arg(i % 10)});
    }
    const int letzte = SpielAnsichtExport(a);
    EXPECT_EQ(spalte(2, 71, 10), a.DatumText);
    EXPECT_EQ(spalte(2, 60, 10).trimmed(), QString());
    // Without goals the spectators start at line 17.
    EXPECT_EQ(spalte(17, 2, 9), QStringLiteral("Zuschauer"));
    // Referee 18, rule 19, "Aufstellung" 21, names 22, rows 24 to 34, coach 36,
    // rule 37.
    EXPECT_EQ(spalte(37, 2, 79), QString(79, u'_'));
    EXPECT_EQ(spalte(39, 29, 26), QStringLiteral("Verwarnungen/Platzverweise"));
    // The card without a player leaves the name columns blank but still prints its count and kind.
    EXPECT_EQ(spalte(41, 2, 1), QStringLiteral(" "));
    EXPECT_EQ(spalte(41, 21, 3), QStringLiteral("(2)"));
    EXPECT_EQ(spalte(41, 25, 11), QStringLiteral("Gelbe Karte"));
    EXPECT_EQ(spalte(42, 2, 9), QStringLiteral(" 3 V.Name"));
    EXPECT_EQ(spalte(42, 21, 3), QStringLiteral("(1)"));
    EXPECT_EQ(spalte(42, 25, 10), QStringLiteral("Rote Karte"));
    // An empty first name drops the initial "V." as well, instead of leaving a lone dot.
    EXPECT_EQ(spalte(41, 42, 12), QStringLiteral("13 Name23   "));
    // The closing brackets line up: "(2)" at home starts 19 columns into its half, the longer
    // "(12)" 18 columns into its own, and both end 21 columns in.
    EXPECT_EQ(spalte(41, 42 + 18, 4), QStringLiteral("(12)"));
    EXPECT_EQ(spalte(41, 42 + 23, 15), QStringLiteral("Gelb-Rote Karte"));
    EXPECT_EQ(spalte(43, 2, 79), QString(79, u'_'));
    EXPECT_EQ(spalte(45, 32, 21), QStringLiteral("Verschossene Elfmeter"));
    EXPECT_EQ(spalte(47, 42, 11), QStringLiteral(" 4 V.Name24"));
    EXPECT_EQ(spalte(47, 71, 7), QStringLiteral("33. min"));
    EXPECT_EQ(spalte(48, 2, 79), QString(79, u'_'));
    EXPECT_EQ(spalte(50, 36, 11), QStringLiteral("Bemerkungen"));
    EXPECT_EQ(spalte(52, 2, 5), QStringLiteral("Wort0"));
    // The continuation header once the wrap reaches line 61.
    EXPECT_EQ(spalte(63, 2, 23), a.LigaText);
    EXPECT_EQ(spalte(64, 71, 10), a.DatumText);
    EXPECT_EQ(spalte(65, 2, 23), a.PaarungText);
    // This rule is shorter than the others: 75 characters from column 6, which still end in column
    // 80 like the 79 from column 2.
    EXPECT_EQ(spalte(66, 6, 75), QString(75, u'_'));
    EXPECT_EQ(spalte(68, 36, 11), QStringLiteral("Bemerkungen"));
    EXPECT_EQ(spalte(70, 2, 10), QStringLiteral("hijk Wort4"));
    // Every word is in the text, in order.
    QString text;
    for (int l = 52; l <= letzte; ++l) {
        if (l >= 61 && l <= 69) continue;
        text += AusgabeZeilen[l].text().trimmed() + u' ';
    }
    QString erwartet;
    for (const auto& z : a.Bemerkungszeilen) erwartet += z.Text;
    // simplified() reduces every run of blanks to one, so the comparison covers the words and
    // their order and does not depend on where a line was wrapped.
    EXPECT_EQ(text.simplified(), erwartet.simplified());
    for (int l = 1; l <= letzte; ++l) EXPECT_LE(AusgabeZeilen[l].laenge(), 80);
    AusgabeZeilen.freigeben();
}

TEST(SpielAnsichtExport, LangesSpielPasstInDenPuffer) {
    TSpielAnsicht a = beispiel();
    for (int i = 0; i < 60; ++i) a.Tore.push_back(a.Tore.front());
    // Two words of 49 letters do not fit in one line of 80, so each piece takes a row of its own.
    // Together with 64 goals this drives the export far past the length of the other tests.
    for (int i = 0; i < 53; ++i) a.Bemerkungszeilen.push_back({'B', QString(49, u'a') + u' '});
    const int letzte = SpielAnsichtExport(a);
    EXPECT_GT(letzte, 119);
    // The last row of text is the one before the returned number. It is expected to hold 35 of the
    // 49 letters and then blanks: the remarks end inside a word here.
    EXPECT_EQ(spalte(letzte - 1, 2, 49), QString(35, u'a').left(35) + QString(14, u' '));
    AusgabeZeilen.freigeben();
}

TEST(SpielAnsichtReport, SeitenMitVierWechselnOhneLeereBaender) {
    // LigaControl is global state, so the test clears it before setting league and season and
    // again at its end.
    ClearLigaControl();
    LigaControl.LigaName = "Testliga";
    LigaControl.Saison = "2003/04";
    TSpielAnsicht a = beispiel();
    {
        report::Report bericht;
        BaueSpielAnsichtReport(bericht, a);
        const report::ReportDokument dok = bericht.erstelle();
        ASSERT_EQ(dok.seitenAnzahl(), 1);
        const report::ReportSeite& s = dok.seite(1);
        for (const char* t :
             {"Testliga Saison 2003/04", "5. Spieltag", "13.09.2003", "15:30 Uhr", "Heimverein - Gastverein", "2 : 1",
              "Aufstellung", "Heimverein", "Gastverein", "12.345 (Stadion)", "Trainer : H. Heimtrainer"}) {
            EXPECT_TRUE(s.enthaelt(QString::fromUtf8(t))) << t;
        }
        for (int k = 2; k <= 5; ++k) {
            // The printout puts a blank after the initial and two after the shirt number ("12  V.
            // Name12"), unlike the export's "12 V.Name12". The card rows checked further down have
            // no blank after the initial.
            EXPECT_TRUE(s.enthaelt(QStringLiteral("%1  V. Name%1").arg(10 + k))) << k;
            EXPECT_TRUE(s.enthaelt(QString::number(40 + k * 10) + QStringLiteral(".min"))) << k;
        }
        EXPECT_TRUE(s.enthaelt(QStringLiteral("  1  V. Name1")));
        // A section without data must leave out its heading too, not just its rows.
        EXPECT_FALSE(s.enthaelt(QStringLiteral("Verwarnungen/Platzverweise")));
        EXPECT_FALSE(s.enthaelt(QStringLiteral("Verschossene Elfmeter")));
        EXPECT_FALSE(s.enthaelt(QStringLiteral("Bermerkung")));
        EXPECT_FALSE(s.enthaelt(QStringLiteral("Assistenten :")));
    }
    a.Kartenlisten[1] = {{1, 0, 3, 0, QString(), QString(), 0, 2}};
    a.Kartenlisten[2] = {{2, 23, 1, 70, QStringLiteral("Name23"), QStringLiteral("Vor23"), 3, 1},
                         {2, 24, 3, 75, QStringLiteral("Name24"), QString(), 14, 4}};
    a.Bemerkungszeilen.push_back({'B', QStringLiteral("Ein ")});
    // The 'X' line lies between two 'B' lines to show that it is skipped and the remark is still
    // joined to "Ein Text".
    a.Bemerkungszeilen.push_back({'X', QStringLiteral("alt")});
    a.Bemerkungszeilen.push_back({'B', QStringLiteral("Text")});
    report::Report bericht;
    BaueSpielAnsichtReport(bericht, a);
    const report::ReportDokument dok = bericht.erstelle();
    const QStringList texte = dok.seite(1).texte();
    // indexOf() matches a whole entry and returns -1 if there is none. A result of 0 or more
    // therefore means present, and comparing two positions checks the order of the sections.
    const auto stelle = [&texte](const QString& t) { return texte.indexOf(t); };
    EXPECT_GE(stelle(QStringLiteral("Verwarnungen/Platzverweise")), 0);
    EXPECT_GT(stelle(QStringLiteral("Bermerkung")), stelle(QStringLiteral("Verwarnungen/Platzverweise")));
    EXPECT_GE(stelle(QStringLiteral("Ein Text")), 0);
    EXPECT_GE(stelle(QStringLiteral("(2)")), 0);
    // The card without a player has minute 0, which is printed and not suppressed.
    EXPECT_GE(stelle(QStringLiteral("0. min")), 0);
    EXPECT_GE(stelle(QStringLiteral("  3  V.Name23")), 0);
    EXPECT_GE(stelle(QStringLiteral("14  Name24")), 0);
    EXPECT_GE(stelle(QStringLiteral("75. min")), 0);
    ClearLigaControl();
}

TEST(AnsichtBemerkung, SchiedsrichterNamenUndAeltereZeilen) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    std::vector<TSchiedsrichter> liste(2);
    // Element 0 carries the search key and the hit is read from element 1, so the list needs two
    // elements before the query.
    liste[0].SchiedsrichterNummer = 2;
    std::uint16_t anzahl = 0;
    SchiedsrichterAbfrage(QString(), "SearchNummer", anzahl, liste);
    ASSERT_GE(anzahl, 1);
    // 30 characters against the 25 expected in the brackets below, to force the cut. Association
    // and title are emptied so that nothing else enters the text.
    liste[1].Wohnort.setQ(QString(30, u'W'));
    liste[1].Verband.clear();
    liste[1].DoktorTitel = 0;
    liste.resize(2);
    // The span includes element 0, as the record to be written is element 1 here as well.
    SchreibeSchiedsrichter("Update", std::span(liste).subspan(0, 2));
    const QString name = liste[1].Name.q() + QStringLiteral(", ") + liste[1].Vorname.q();
    EXPECT_EQ(SchiedsrichterName(2, 0, QStringLiteral("20030913")),
              name + QStringLiteral(" (") + QString(25, u'W') + u')');
    // The second argument picks the layout: 0 keeps name and bracket on one line, 1 puts a line
    // break before the bracket.
    EXPECT_EQ(SchiedsrichterName(2, 1, QStringLiteral("20030913")),
              name + QStringLiteral(" \n\r(") + QString(25, u'W') + u')');
    EXPECT_EQ(SchiedsrichterName(0, 1, QString()), QString());

    // The export names the referee at the match date: a later name valid before
    // it shows.
    liste[1].NeuerName.setQ(QStringLiteral("Spaetername"));
    // The new name applies from 1 January 2003, before the match on 13 September 2003 in
    // beispiel().
    liste[1].NeuerNameAb = "20030101";
    SchreibeSchiedsrichter("Update", std::span(liste).subspan(0, 2));
    TSpielAnsicht a = beispiel();
    a.Schiedsrichter.Schiedsrichter = 2;
    SpielAnsichtExport(a);
    EXPECT_TRUE(AusgabeZeilen[18].text().mid(19).startsWith(QStringLiteral("Spaetername, ")))
        << AusgabeZeilen[18].text().toStdString();
    AusgabeZeilen.freigeben();
    // The record goes back to its former state, because `name` was built from it earlier and is
    // expected again at the end of this test.
    liste[1].NeuerName.clear();
    liste[1].NeuerNameAb.clear();
    SchreibeSchiedsrichter("Update", std::span(liste).subspan(0, 2));
    EXPECT_EQ(SchiedsrichterName(999, 0, QString()), QString());

    // A re-saved match of older data: an empty referee record beside "X" and "Y"
    // lines.
    ClearSpielDetails();
    // The record is marked as present while its referee number stays 0. That is the case in which
    // the names come from the 'X' and 'Y' lines.
    SpielSchiedsrichter.Detailart = 'S';
    BemerkungsZeilen[1].Detailart = 'X';
    BemerkungsZeilen[1].Bemerkung.Text = "Alter Schiri";
    BemerkungsZeilen[2].Detailart = 'Y';
    BemerkungsZeilen[2].Bemerkung.Text = "Linie eins";
    BemerkungsZeilen[3].Detailart = 'Y';
    BemerkungsZeilen[3].Bemerkung.Text = "Linie zwei";
    BemerkungsZeilen[4].Detailart = 'B';
    BemerkungsZeilen[4].Bemerkung.Text = "Regen, ";
    BemerkungsZeilen[5].Detailart = 'B';
    BemerkungsZeilen[5].Bemerkung.Text = "Wind";
    TBemerkungsAufruf aufruf;
    TBemerkungsAnsicht b = BaueBemerkungsAnsicht(aufruf);
    EXPECT_TRUE(b.TitelSichtbar[1]);
    EXPECT_TRUE(b.TitelSichtbar[2]);
    // The second linesman has a name but no title of his own; the title at index 2 is the last one
    // shown for the two.
    EXPECT_FALSE(b.TitelSichtbar[3]);
    EXPECT_EQ(b.Namen[1], QStringLiteral("Alter Schiri"));
    EXPECT_EQ(b.Namen[2], QStringLiteral("Linie eins"));
    EXPECT_EQ(b.Namen[3], QStringLiteral("Linie zwei"));
    EXPECT_TRUE(b.NameSichtbar[3]);
    EXPECT_TRUE(b.BemerkungSichtbar);
    EXPECT_EQ(b.Bemerkung, QStringLiteral("Regen, Wind"));
    EXPECT_TRUE(b.Bilder[1].isEmpty());

    // A team record that names the referee shows him, in mode 1, not the old
    // lines.
    SpielSchiedsrichter.Schiedsrichter.Schiedsrichter = 2;
    // The old lines are still in BemerkungsZeilen, so this shows that a referee number takes
    // precedence over them, and that the linesmen's names vanish as well.
    b = BaueBemerkungsAnsicht(aufruf);
    EXPECT_EQ(b.Namen[1], name + QStringLiteral(" \n\r(") + QString(25, u'W') + u')');
    EXPECT_FALSE(b.NameSichtbar[2]);
    EXPECT_FALSE(b.PanelSichtbar[4]);
    ClearSpielDetails();
}

TEST(AnsichtBemerkung, VerschossenerElfmeterMitTorwart) {
    QTemporaryDir tmp;
    const TestLiga::Daten liga = TestLiga::erzeuge(tmp.path(), {.saisons = 1, .vereine = 6, .seed = 9});
    ASSERT_TRUE(OeffneSaison(liga.ligaName, liga.saisons[0]));
    const std::uint16_t heim = liga.vereine[0];
    const std::uint16_t gast = liga.vereine[1];
    const std::uint16_t schuetze = liga.spielerDesVereins.at(heim)[5];
    const std::uint16_t torwart = liga.spielerDesVereins.at(gast)[0];
    const std::uint16_t ohne = liga.spielerDesVereins.at(gast)[6];
    ClearSpielDetails();
    VerschosseneElfmeter.Detailart = 'E';
    VerschosseneElfmeter.Elfmeter.VereinsNummern[1] = heim;
    VerschosseneElfmeter.Elfmeter.Schuetzen[1] = schuetze;
    VerschosseneElfmeter.Elfmeter.Minuten[1] = 23;
    VerschosseneElfmeter.Elfmeter.Torhueter[1] = torwart;
    VerschosseneElfmeter.Elfmeter.VereinsNummern[2] = gast;
    // The second penalty has neither minute nor goalkeeper, so its text is expected to shrink to
    // the taker's name.
    VerschosseneElfmeter.Elfmeter.Schuetzen[2] = ohne;
    TBemerkungsAufruf aufruf;
    aufruf.Vereinsnummern[1] = heim;
    aufruf.Vereinsnummern[2] = gast;
    aufruf.LigaExtensionen[1] = liga.ligaExt;
    aufruf.LigaExtensionen[2] = liga.ligaExt;
    aufruf.Vereinsnamen[1] = QStringLiteral("Heim");
    aufruf.Vereinsnamen[2] = QStringLiteral("Gast");
    aufruf.Spieldatum = QStringLiteral("20030913");
    // The lambda holds references to local variables, so `aufruf` must not outlive this test. It
    // returns 0 for the second taker, and 0 shows no number.
    aufruf.Rueckennummer = [&](std::uint16_t, std::uint16_t s, int) -> std::uint8_t {
        return s == schuetze ? 9 : s == torwart ? 1 : 0;
    };
    const TBemerkungsAnsicht b = BaueBemerkungsAnsicht(aufruf);
    // Reads the player from the open season and dereferences the result unchecked, so it may be
    // called only with numbers that exist in the league created above.
    const auto voll = [](std::uint16_t nummer) {
        const TSpieler s = *LeseSpieler(nummer);
        return s.Nachname.q() + QStringLiteral(", ") + s.Vorname.q();
    };
    EXPECT_EQ(b.TitelHeim, QStringLiteral("Verschossene Elfmeter (Heim)"));
    // The goalkeeper follows after a carriage return and is indented by 15 blanks.
    EXPECT_EQ(b.Elfmeter[1], QStringLiteral("(23. min) 9 ") + voll(schuetze) + QStringLiteral(", \r") +
                                 QString(15, u' ') + QStringLiteral("gehalten von 1 ") + voll(torwart));
    // The away side's texts start at index 4: the penalty stored in slot 2 appears here, and index
    // 2 stays empty because the home side has just one.
    EXPECT_EQ(b.Elfmeter[4], voll(ohne));
    EXPECT_TRUE(b.Elfmeter[2].isEmpty());
    EXPECT_FALSE(b.BemerkungSichtbar);
    ClearSpielDetails();
}
