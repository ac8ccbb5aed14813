// The ruling editor without its window: the record of every kind byte by byte and shown back
// for a change, each refused input with its text and field, the pairing list of a matchday and
// the search for a ruling the new one duplicates.

#include <gtest/gtest.h>

#include "core/TSportgerichtClass.h"
#include "core/VereinsLookups.h"
#include "seasonextras/SaisonTestliga.h"
#include "seasonextras/SportgerichtEingabe.h"
#include "support/ByteBuilder.h"

namespace {

// Runs on the generated season of ten matchdays with three matches each, so 10 is the last valid
// matchday and also the number stored by kinds without a matchday field.
class SportgerichtEingabeTest : public SaisonTestliga {
protected:
    // Matchday and slot both count from 1. The display text stays empty because the record is
    // built from the numbers alone.
    TPaarungsEintrag paarung(int spieltag, int slot) const {
        const TSpielpaarung& s = Spieltage[spieltag].Paarungen[slot];
        return {QString(), s.Spielnummer, s.HeimVerein, s.GastVerein};
    }
    // Counts from 0 in the league's club list, unlike the matchday and slot above.
    QString name(int i) const { return VereinsName(verein(i)); }
};

TEST_F(SportgerichtEingabeTest, EveryKindIsStoredAtItsOffsetsAndShownBackForAChange) {
    const TPaarungsEintrag p = paarung(3, 2);
    const std::uint16_t a = verein(0);
    struct Fall {
        const char* was;
        TUrteilEingabe eingabe;
        ByteBuilder erwartet;
    };
    // Each case starts from a new 250-byte record and sets only the fields it expects. The whole
    // record is compared, so a value written to a wrong offset fails too.
    const auto satz = [] { return ByteBuilder(250); };
    // Byte 0 holds the kind, byte 1 the matchday, 2 and 4 the clubs and 12 the match number; the
    // values move with the kind. Forced relegation is entered as kind 3 but stored as 9. Kinds 3,
    // 5 and 12 have no matchday field and store 10. Kind 11 leaves byte 1 at 0 and puts its range
    // at 18 and 19, so "6" without an end gives 6 and 6.
    std::vector<Fall> faelle = {
        {"Punktabzug", {.Art = 1, .Spieltag = "4", .Wert1 = "3", .Verein = name(0)},
         satz().u8(0, 1).u8(1, 4).u16(2, a).u8(6, 3)},
        {"Ergebniswertung", {.Art = 2, .Spieltag = "3", .Wert1 = "2", .Wert2 = "0", .Paarung = p},
         satz().u8(0, 2).u8(1, 3).u16(2, p.HeimVerein).u16(4, p.GastVerein).u16(12, p.SpielNummer).u8(14, 2).u8(15, 0)},
        {"Lizenzentzug", {.Art = 3, .Verein = name(0), .Option1 = true}, satz().u8(0, 3).u8(1, 10).u16(2, a).u8(10, 1)},
        {"Zwangsabstieg", {.Art = 3, .Verein = name(0), .Zwangsabstieg = true}, satz().u8(0, 9).u8(1, 10).u16(2, a)},
        {"Punktwertung", {.Art = 4, .Spieltag = "3", .Wert1 = "x", .Wert2 = "0", .Paarung = p},
         satz().u8(0, 4).u8(1, 3).u16(2, p.HeimVerein).u16(4, p.GastVerein).u16(12, p.SpielNummer).ch(16, 'X').ch(17, '0')},
        {"Nicht Aufstieg", {.Art = 5, .Verein = name(0), .Option1 = true, .Option2 = true, .Option3 = true},
         satz().u8(0, 5).u8(1, 10).u16(2, a).u8(9, 1).u8(10, 1).u8(11, 1)},
        {"Nicht Aufstieg, nur Nächstplatzierter", {.Art = 5, .Verein = name(0), .Option1 = true},
         satz().u8(0, 5).u8(1, 10).u16(2, a).u8(11, 1)},
        {"Null Punkte", {.Art = 6, .Spieltag = "3", .Wert1 = "0", .Wert2 = "0", .Paarung = p},
         satz().u8(0, 6).u8(1, 3).u16(2, p.HeimVerein).u16(4, p.GastVerein).u16(12, p.SpielNummer)},
        {"Tabellenkorrektur", {.Art = 7, .Spieltag = "5", .Wert1 = "1", .Wert2 = "12", .Verein = name(0)},
         satz().u8(0, 7).u8(1, 5).u16(2, a).u8(14, 1).u8(15, 12)},
        {"Torabzug", {.Art = 8, .Spieltag = "6", .Wert1 = "2", .Verein = name(0)}, satz().u8(0, 8).u8(1, 6).u16(2, a).u8(8, 2)},
        {"FairPlay", {.Art = 10, .Spieltag = "7", .Wert1 = "15", .Verein = name(0)},
         satz().u8(0, 10).u8(1, 7).u16(2, a).u8(7, 15)},
        {"Spiel Annuliert", {.Art = 11, .Spieltag = "2", .Bis = "4", .Verein = name(0)},
         satz().u8(0, 11).u8(1, 0).u16(2, a).u8(18, 2).u8(19, 4)},
        {"Spiel Annuliert ohne bis", {.Art = 11, .Spieltag = "6", .Verein = name(0)},
         satz().u8(0, 11).u16(2, a).u8(18, 6).u8(19, 6)},
        {"Abstieg direkter Vergleich", {.Art = 12, .Verein = name(0)}, satz().u8(0, 12).u8(1, 10).u16(2, a)},
        {"Spieltag 0", {.Art = 1, .Spieltag = "0", .Wert1 = "1", .Verein = name(0)}, satz().u8(0, 1).u16(2, a).u8(6, 1)},
    };
    // The loop needs a changeable reference because the check adjusts the input in place. The
    // typed "x" of the points ruling becomes "X", and the later comparisons rely on that adjusted
    // form.
    for (Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_FALSE(PruefeUrteilEingaben(f.eingabe, SaisonDaten.AnzahlSpieltage));
        const TUrteil urteil = BaueUrteil(f.eingabe, SaisonDaten.AnzahlSpieltage);
        EXPECT_EQ(bytesVon(urteil).toHex(), f.erwartet.bytes().toHex());

        TUrteilEingabe gezeigt = ZeigeUrteil(urteil);
        EXPECT_EQ(gezeigt.Art, f.eingabe.Art);
        // A stored kind 9 has to come back as kind 3 with this flag set, since the editor has no
        // separate kind for it.
        EXPECT_EQ(gezeigt.Zwangsabstieg, f.eingabe.Zwangsabstieg);
        EXPECT_EQ(gezeigt.Wert1, f.eingabe.Wert1);
        EXPECT_EQ(gezeigt.Wert2, f.eingabe.Wert2);
        // Kinds without the field store the season's last matchday, which nobody typed, so there
        // is no input to compare it with.
        if (ZeigtSpieltag(f.eingabe.Art)) {
            EXPECT_EQ(gezeigt.Spieltag, f.eingabe.Spieltag);
        }
        EXPECT_EQ(gezeigt.Verein, f.eingabe.Verein);
        ASSERT_FALSE(PruefeUrteilEingaben(gezeigt, SaisonDaten.AnzahlSpieltage));
        // Building the shown values again must give the same bytes. This also covers the options,
        // the end matchday and the pairing, which are not compared one by one above.
        EXPECT_EQ(bytesVon(BaueUrteil(gezeigt, SaisonDaten.AnzahlSpieltage)).toHex(), f.erwartet.bytes().toHex());
    }
}

TEST_F(SportgerichtEingabeTest, RefusedInputNamesItsTextAndField) {
    const TPaarungsEintrag p = paarung(3, 1);
    const QString k = name(1);
    struct Fall {
        TUrteilEingabe eingabe;
        const char* text;
        UrteilFeld feld;
    };
    // Each row is the input, the text and the field to go back to. A matchday of -1 gets the same
    // text as 11. Without a selection, kind 11 asks for a pairing although it takes a club, while
    // the other club kinds ask for a team. For kind 4, X on both sides gets the longer text, and a
    // wrong single mark names the field it stands in.
    const Fall faelle[] = {
        {{.Art = 1, .Wert1 = "1", .Verein = k}, "Bitte geben Sie einen Spieltag ein.", UrteilFeld::Spieltag},
        {{.Art = 1, .Spieltag = "a1", .Wert1 = "1", .Verein = k}, "Der Spieltag muß numerisch sein.", UrteilFeld::Spieltag},
        {{.Art = 8, .Spieltag = "11", .Wert1 = "1", .Verein = k}, "Spieltag ist größer als der letzte Spieltag der Saison.",
         UrteilFeld::Spieltag},
        {{.Art = 8, .Spieltag = "-1", .Wert1 = "1", .Verein = k}, "Spieltag ist größer als der letzte Spieltag der Saison.",
         UrteilFeld::Spieltag},
        {{.Art = 1, .Spieltag = "0", .Wert1 = "1"}, "Bitte wählen Sie eine Mannschaft aus.", UrteilFeld::Liste},
        {{.Art = 11, .Spieltag = "3", .Bis = "x", .Verein = k}, "Der Spieltag muß numerisch sein.", UrteilFeld::Bis},
        {{.Art = 11, .Spieltag = "3", .Bis = "11", .Verein = k},
         "Spieltag ist größer als der letzte Spieltag (10) der Saison.", UrteilFeld::Bis},
        {{.Art = 11, .Spieltag = "5", .Bis = "4", .Verein = k}, "Bis Spieltag ist kleiner als der von Spieltag.",
         UrteilFeld::Bis},
        {{.Art = 11, .Spieltag = "5"}, "Bitte wählen Sie eine Spielpaarung aus.", UrteilFeld::Liste},
        {{.Art = 2, .Spieltag = "3", .Wert1 = "1", .Wert2 = "0"}, "Bitte wählen Sie eine Spielpaarung aus.", UrteilFeld::Liste},
        {{.Art = 6, .Spieltag = "3", .Wert2 = "0", .Paarung = p}, "Bitte geben Sie ein Ergebnis ein.", UrteilFeld::Wert1},
        {{.Art = 2, .Spieltag = "3", .Wert1 = "X", .Wert2 = "0", .Paarung = p}, "Die Eingabe muß numerisch sein", UrteilFeld::Wert1},
        {{.Art = 7, .Spieltag = "3", .Wert1 = "1", .Verein = k}, "Bitte geben Sie ein Ergebnis ein.", UrteilFeld::Wert2},
        {{.Art = 7, .Spieltag = "3", .Wert1 = "1", .Wert2 = "X", .Verein = k}, "Die Eingabe muß numerisch sein", UrteilFeld::Wert2},
        {{.Art = 8, .Spieltag = "3", .Verein = k}, "Bitte geben Sie den Wert ein.", UrteilFeld::Wert1},
        {{.Art = 10, .Spieltag = "3", .Wert1 = "X", .Verein = k}, "Der eingegebene Wert muß numerisch sein.", UrteilFeld::Wert1},
        {{.Art = 4, .Spieltag = "3", .Wert1 = "X", .Wert2 = "x", .Paarung = p},
         "Ungültige Punktwertung. \rErlaubte Spielwertung is X : 0 oder 0 : X.", UrteilFeld::Wert1},
        {{.Art = 4, .Spieltag = "3", .Wert1 = "0X", .Paarung = p}, "Erlaubte Spielwertung is X : 0 oder 0 : X.", UrteilFeld::Wert1},
        {{.Art = 4, .Spieltag = "3", .Wert1 = "X", .Wert2 = "1", .Paarung = p}, "Erlaubte Spielwertung is X : 0 oder 0 : X.",
         UrteilFeld::Wert2},
        {{.Art = 3}, "Bitte wählen Sie eine Mannschaft aus.", UrteilFeld::Liste},
        {{.Art = 12}, "Bitte wählen Sie eine Mannschaft aus.", UrteilFeld::Liste},
    };
    for (const Fall& f : faelle) {
        // The check may change its argument, so it works on a copy and the table stays constant.
        TUrteilEingabe e = f.eingabe;
        const auto fehler = PruefeUrteilEingaben(e, SaisonDaten.AnzahlSpieltage);
        SCOPED_TRACE(f.text);
        ASSERT_TRUE(fehler);
        // The expected texts contain umlauts, so the bytes are read as UTF-8.
        EXPECT_EQ(fehler->Text, QString::fromUtf8(f.text));
        EXPECT_EQ(fehler->Feld, f.feld);
    }
}

TEST_F(SportgerichtEingabeTest, AnEmptyBisTakesTheFirstMatchdayAndMarksAreUpperCased) {
    TUrteilEingabe annulliert{.Art = 11, .Spieltag = "5"};
    // The result is not tested because this input is refused: no club is chosen. The end matchday
    // is filled in all the same, so that step does not depend on a complete input.
    PruefeUrteilEingaben(annulliert, SaisonDaten.AnzahlSpieltage);
    EXPECT_EQ(annulliert.Bis, QStringLiteral("5"));
    TUrteilEingabe wertung{.Art = 4, .Spieltag = "3", .Wert1 = "0", .Wert2 = "x", .Paarung = paarung(3, 1)};
    EXPECT_FALSE(PruefeUrteilEingaben(wertung, SaisonDaten.AnzahlSpieltage));
    EXPECT_EQ(wertung.Wert2, QStringLiteral("X"));
}

TEST_F(SportgerichtEingabeTest, ThePairingListOffersTheNamedMatchesOfAMatchdayOfTheSeason) {
    // The season has matchdays 1 to 10. Numbers on either side, negative ones included, give an
    // empty list and not an access outside the array.
    EXPECT_TRUE(SpielpaarungenDesSpieltags(0).empty());
    EXPECT_TRUE(SpielpaarungenDesSpieltags(11).empty());
    EXPECT_TRUE(SpielpaarungenDesSpieltags(-1).empty());
    const std::vector<TPaarungsEintrag> alle = SpielpaarungenDesSpieltags(4);
    ASSERT_EQ(alle.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const TSpielpaarung& s = Spieltage[4].Paarungen[k];
        // The list counts from 0 and the slots from 1, so slot k is entry k - 1 as long as no
        // match is left out.
        EXPECT_EQ(alle[std::size_t(k - 1)].Text, VereinsName(s.HeimVerein) + " - " + VereinsName(s.GastVerein));
        EXPECT_EQ(alle[std::size_t(k - 1)].SpielNummer, s.Spielnummer);
        EXPECT_EQ(alle[std::size_t(k - 1)].HeimVerein, s.HeimVerein);
        EXPECT_EQ(alle[std::size_t(k - 1)].GastVerein, s.GastVerein);
    }
    // Club number 0 means that no club is set. The match then disappears from the list and the
    // following one moves up, so a position in the list no longer tells the slot.
    Spieltage[4].Paarungen[2].GastVerein = 0;
    const std::vector<TPaarungsEintrag> ohneMitte = SpielpaarungenDesSpieltags(4);
    ASSERT_EQ(ohneMitte.size(), 2u);
    EXPECT_EQ(ohneMitte[0].SpielNummer, Spieltage[4].Paarungen[1].Spielnummer);
    EXPECT_EQ(ohneMitte[1].SpielNummer, Spieltage[4].Paarungen[3].Spielnummer);
}

TEST_F(SportgerichtEingabeTest, AChangedPairingRulingFindsItsOwnMatchOnly) {
    const std::vector<TPaarungsEintrag> liste = SpielpaarungenDesSpieltags(5);
    TUrteil urteil = TSportgericht::LeererEintrag();
    urteil.Urteilsart = Urteilsart::Ergebniswertung;
    urteil.Spieltag = 5;
    urteil.SpielNummer = liste[2].SpielNummer;
    urteil.Verein1 = liste[0].GastVerein;  // a home club that the list shows elsewhere first
    // The result counts from 1, so entry liste[2] is reported as 3. The home club deliberately
    // belongs to another match in the list: only the match number may decide.
    EXPECT_EQ(PaarungDesUrteils(liste, urteil), 3);
    urteil.SpielNummer = Spieltage[6].Paarungen[1].Spielnummer;
    // The match belongs to matchday 6 and the list to matchday 5, so nothing is found and the
    // answer is 0.
    EXPECT_EQ(PaarungDesUrteils(liste, urteil), 0);
}

TEST_F(SportgerichtEingabeTest, ADuplicateIsFoundByKindMatchdayMatchAndClubAndLicenceRulingsByClubAlone) {
    // Takes the input by value because the check may alter it. The assertion is a non-fatal one,
    // as a fatal one cannot stand in a lambda that returns a value.
    const auto baue = [this](TUrteilEingabe e) {
        EXPECT_FALSE(PruefeUrteilEingaben(e, SaisonDaten.AnzahlSpieltage));
        return BaueUrteil(e, SaisonDaten.AnzahlSpieltage);
    };
    ASSERT_TRUE(Sportgericht.Hinzufuegen(baue({.Art = 1, .Spieltag = "4", .Wert1 = "2", .Verein = name(0)})));
    ASSERT_TRUE(Sportgericht.Hinzufuegen(baue({.Art = 3, .Verein = name(1)})));
    ASSERT_TRUE(Sportgericht.Hinzufuegen(baue({.Art = 5, .Verein = name(2), .Option2 = true})));

    // The value is not part of the comparison: 5 points against the stored 2 still count as the
    // same ruling. Entries are numbered from 1, which leaves 0 for not found.
    EXPECT_EQ(SucheVorhandenesUrteil(Sportgericht, baue({.Art = 1, .Spieltag = "4", .Wert1 = "5", .Verein = name(0)})), 1);
    // Same club and same value but matchday 5 in place of 4, so this is a new ruling.
    EXPECT_EQ(SucheVorhandenesUrteil(Sportgericht, baue({.Art = 1, .Spieltag = "5", .Wert1 = "2", .Verein = name(0)})), 0);
    // Withdrawal of the licence and forced relegation stand in for each other: the search for a
    // kind 9 ruling finds the stored kind 3 of the same club.
    const int lizenz = SucheVorhandenesUrteil(Sportgericht, baue({.Art = 3, .Verein = name(1), .Zwangsabstieg = true}));
    ASSERT_NE(lizenz, 0);
    EXPECT_EQ(Sportgericht.Eintrag(static_cast<std::uint16_t>(lizenz)).Urteilsart, Urteilsart::Lizenzentzug);
    // This club does have a ruling, but a points deduction, which must not match a licence ruling.
    EXPECT_EQ(SucheVorhandenesUrteil(Sportgericht, baue({.Art = 3, .Verein = name(0)})), 0);
    // Kind 5 stores the season's matchday count, so a second ruling for the club finds the first.
    const int aufstieg = SucheVorhandenesUrteil(Sportgericht, baue({.Art = 5, .Verein = name(2), .Option3 = true}));
    ASSERT_NE(aufstieg, 0);
    EXPECT_EQ(Sportgericht.Eintrag(static_cast<std::uint16_t>(aufstieg)).Urteilsart, Urteilsart::NichtAufstieg);

    // A licence ruling of another matchday is found all the same.
    TUrteil frueher = Sportgericht.Eintrag(static_cast<std::uint16_t>(lizenz));
    // The entry was stored with matchday 10. Changing it to 2 shows that the licence kinds are
    // searched without regard to the matchday, whereas the points deduction above needs the same
    // one.
    frueher.Spieltag = 2;
    ASSERT_TRUE(Sportgericht.Ersetzen(static_cast<std::uint8_t>(lizenz), frueher));
    EXPECT_NE(SucheVorhandenesUrteil(Sportgericht, baue({.Art = 3, .Verein = name(1), .Zwangsabstieg = true})), 0);
}

TEST(SportgerichtErsetzenFrage, NamesTheKindAsTheQuestionDoes) {
    // Kinds 3 and 9 share one name, matching the search, which treats them as one ruling.
    const std::pair<std::uint8_t, const char*> namen[] = {
        {1, "Punktabzug"},      {2, "Ergebniswertung"},   {3, "Lizenzentzug/Zwangsabstieg"},
        {9, "Lizenzentzug/Zwangsabstieg"}, {4, "Punktwertung"}, {5, "Nicht Aufstieg"},
        {6, "NullPunkte Wertung"}, {7, "Tabellenkorrektur"}, {8, "Torabzug"},
        {10, "Strafpunkte FairPlay Wertung"}, {11, "Spiel Annuliert"}, {12, "Abstieg direkter Vergleich"}};
    for (const auto& [art, name] : namen) EXPECT_EQ(ErsetzenName(art), QString::fromUtf8(name));
    // The question is built around the name of the kind, here 6, with carriage returns as line
    // breaks.
    EXPECT_EQ(ErsetzenFrage(6),
              QStringLiteral("Das eingegebene Urteil \"NullPunkte Wertung\" ist bereits vorhanden !\r\rVorhandenes Urteil ersetzen ?"));
}

}  // namespace
