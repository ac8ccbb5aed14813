// The page of the fixture entry without a window: match numbers, mirroring, placing and
// removing clubs, the date rules and what storing a page writes into the matchdays and the
// fixture extras.

#include <gtest/gtest.h>

#include <QFile>
#include <string>
#include <vector>

#include "core/TSpielplanZusatzClass.h"
#include "results/TabellenSaison.h"
#include "shell/SpielplanSeite.h"
#include "support/ByteBuilder.h"
#include "support/MeldungsRecorder.h"

namespace {

// The tests set up the global season tables, work on a page object and read the tables again. A
// page changes the matchdays when SpieltagUebernehmen() succeeds, so a test can fill a page and
// still find the tables as they were.
class SpielplanSeiteTest : public tabellentest::TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        SaisonDaten.AktuellerSpieltag = 0;
        SaisonDaten.Doppelrunde = 'N';
        SaisonDaten.ZweiteVereinsanzahl = 0;
    }
    // Clubs are numbered from 10 in the order of the names, so 10 is Aachen and 13 Dresden in the
    // checks below. The table has seven names, which limits the club count.
    void saison(int vereinsanzahl, int spieltage, char doppelrunde = 'N') {
        static const char* namen[] = {"Aachen", "Bochum", "Celle", "Dresden", "Essen", "Fulda", "Gera"};
        std::vector<std::pair<std::uint16_t, std::string>> liste;
        for (int i = 0; i < vereinsanzahl; ++i) liste.emplace_back(static_cast<std::uint16_t>(10 + i), namen[i]);
        vereine(liste);
        // Rounded up, so an odd count gets an extra row for the idle club: five clubs give three
        // rows.
        SaisonDaten.SpieleProSpieltag = static_cast<std::uint8_t>((vereinsanzahl + 1) / 2);
        SaisonDaten.AnzahlSpieltage = static_cast<std::uint8_t>(spieltage);
        SaisonDaten.Doppelrunde = doppelrunde;
    }
    // A new page of matchday md with the clubs placed in the order of `namen` into slots 1, 2, ...
    static SpielplanSeite seite(int md, const std::vector<QString>& namen, const QString& datum = "01.08.2003") {
        // The matchday is set first, because filling a new page depends on it for the match
        // numbers and for mirroring.
        SpielplanSeite s;
        s.SetzeSpieltag(md);
        s.SeiteLeeren();
        s.NeueSeite();
        for (std::size_t i = 0; i < namen.size(); ++i) EXPECT_TRUE(s.SetzeAusListe(static_cast<int>(i + 1), namen[i]));
        // Row 0 is the matchday itself. An empty text leaves the page without a date, for tests
        // that enter dates themselves.
        if (!datum.isEmpty()) s.DatumUebernehmen(0, datum);
        return s;
    }
    static std::vector<std::uint16_t> nummern(int md, int anzahl) {
        std::vector<std::uint16_t> n;
        for (int r = 1; r <= anzahl; ++r) n.push_back(Spieltage[md].Paarungen[r].Spielnummer);
        return n;
    }
    // Pairs of home and away number; an idle club shows as a pair with 0.
    static std::vector<std::pair<int, int>> paare(int md, int anzahl) {
        std::vector<std::pair<int, int>> p;
        for (int r = 1; r <= anzahl; ++r) p.emplace_back(Spieltage[md].Paarungen[r].HeimVerein, Spieltage[md].Paarungen[r].GastVerein);
        return p;
    }
};

TEST_F(SpielplanSeiteTest, SizesOfThePageFollowTheClubCountAndTheRoundRobin) {
    struct Fall {
        int vereine;
        char doppelrunde;
        int zeilen, kapazitaet;
    };
    // The idle row has no date, so five clubs give two rows with one. The capacity is a single
    // round, three matchdays for four clubs and five for five; with a double round it is four
    // times that, 4 * 5 = 20 for six clubs and 4 * 7 = 28 for seven.
    for (const Fall f : {Fall{4, 'N', 2, 3}, Fall{5, 'N', 2, 5}, Fall{6, 'J', 3, 20}, Fall{7, 'J', 3, 28}}) {
        SCOPED_TRACE(f.vereine);
        saison(f.vereine, 10, f.doppelrunde);
        const SpielplanSeite s;
        EXPECT_EQ(s.Vereine(), f.vereine);
        EXPECT_EQ(s.ZeilenMitDatum(), f.zeilen);
        EXPECT_EQ(s.Kapazitaet(), f.kapazitaet);
    }
}

TEST_F(SpielplanSeiteTest, MatchNumbersContinueAfterTheHighestOfEveryMatchdayIdleRowIncluded) {
    saison(5, 10);
    MeldungsRecorder meldungen;
    SpielplanSeite s = seite(1, {"Aachen", "Bochum", "Celle", "Dresden", "Essen"});
    // The numbers are on the page before anything is stored, the idle row's included.
    EXPECT_EQ(s.ZeileAn(1).spielNummer, 1);
    EXPECT_EQ(s.ZeileAn(3).spielNummer, 3);
    ASSERT_TRUE(s.SpieltagUebernehmen());
    EXPECT_EQ(nummern(1, 3), (std::vector<std::uint16_t>{1, 2, 3}));
    // Built after the first page was stored, since the next number comes from the stored
    // matchdays. The idle row used up 3, so this page starts at 4.
    SpielplanSeite s2 = seite(2, {"Bochum", "Celle", "Dresden", "Essen", "Aachen"});
    ASSERT_TRUE(s2.SpieltagUebernehmen());
    EXPECT_EQ(nummern(2, 3), (std::vector<std::uint16_t>{4, 5, 6}));
    EXPECT_EQ(meldungen.anzahl(), 0u);
}

TEST_F(SpielplanSeiteTest, SecondHalfMirrorsTheFirstWithHomeAndAwayExchanged) {
    struct Fall {
        const char* name;
        int vereine;
        char doppelrunde;
        int spieltag;
        std::vector<std::pair<int, QString>> belegung;  // expected slot contents; empty: no mirroring
    };
    // A half is three matchdays for four clubs and five for five, so matchday 4 and matchday 6
    // both go back to matchday 1. In a double round matchday 4 starts empty.
    const std::vector<Fall> faelle = {
        {"even", 4, 'N', 4, {{1, "Bochum"}, {2, "Aachen"}, {3, "Dresden"}, {4, "Celle"}}},
        {"odd: the idle club stays idle", 5, 'N', 6, {{1, "Bochum"}, {2, "Aachen"}, {3, "Dresden"}, {4, "Celle"}, {5, "Essen"}}},
        {"double round: entered by hand", 4, 'J', 4, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share the global tables, so matches of the case before must go first.
        ClearSpieltage();
        saison(f.vereine, 12, f.doppelrunde);
        // The numbers start at 7 to show that the page goes on from the highest number, not from
        // the number of matches.
        spiel(1, 1, 7, 10, 11, 0, 0, 0, "01082003");
        spiel(1, 2, 8, 12, 13, 0, 0, 0, "01082003");
        if (f.vereine == 5) spiel(1, 3, 9, 14, 0, 0, 0, 0, "01082003");
        SpielplanSeite s;
        s.SetzeSpieltag(f.spieltag);
        s.SeiteLeeren();
        s.NeueSeite();
        if (f.belegung.empty()) {
            EXPECT_EQ(s.Liste().size(), f.vereine);
            EXPECT_FALSE(s.SlotBelegt(1));
        } else {
            EXPECT_TRUE(s.Liste().isEmpty());
            for (const auto& [slot, name] : f.belegung) EXPECT_EQ(s.SlotName(slot), name) << slot;
            // The blanks follow the home club's name and precede the away club's.
            EXPECT_EQ(s.SlotText(1), QStringLiteral("Bochum        "));
            EXPECT_EQ(s.SlotText(2), QStringLiteral("        Aachen"));
            EXPECT_TRUE(s.ZeileAn(1).datumAktiv);
            EXPECT_TRUE(s.ZeileAn(1).zusatzAktiv);
        }
        // One above the highest stored number: 9 + 1 with the idle row, otherwise 8 + 1, in the
        // double round as well.
        EXPECT_EQ(s.ZeileAn(1).spielNummer, f.vereine == 5 ? 10 : 9);
    }
}

TEST_F(SpielplanSeiteTest, StoringTakesRowDatesTheMatchdayDateAndTheRowBeforeForTheIdleRow) {
    saison(5, 10);
    MeldungsRecorder meldungen;
    SpielplanSeite s = seite(1, {"Aachen", "Bochum", "Celle", "Dresden", "Essen"}, "");
    // Row 2 gets its own date before the matchday does, so the matchday's date must fill the empty
    // row 1 and leave row 2 alone.
    s.DatumUebernehmen(2, QStringLiteral("03.08.2003"));
    s.DatumUebernehmen(0, QStringLiteral("02.08.2003"));
    ASSERT_TRUE(s.SpieltagUebernehmen());
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 1);
    EXPECT_EQ(Spieltage[1].Datum.str(), "02082003");
    EXPECT_EQ(Spieltage[1].Paarungen[1].Datum.str(), "02082003");
    EXPECT_EQ(Spieltage[1].Paarungen[2].Datum.str(), "03082003");
    EXPECT_EQ(Spieltage[1].Paarungen[3].Datum.str(), "03082003");  // the idle row
    EXPECT_EQ(paare(1, 3), (std::vector<std::pair<int, int>>{{10, 11}, {12, 13}, {14, 0}}));
}

TEST_F(SpielplanSeiteTest, RefusalsChangeNothing) {
    saison(4, 6);
    MeldungsRecorder meldungen;
    // Each page fails for one reason: this one is complete but has no date, the next has a date
    // but an empty fourth slot.
    SpielplanSeite ohneDatum = seite(1, {"Aachen", "Bochum", "Celle", "Dresden"}, "");
    EXPECT_FALSE(ohneDatum.SpieltagUebernehmen());
    SpielplanSeite unvollstaendig = seite(1, {"Aachen", "Bochum", "Celle"});
    EXPECT_FALSE(unvollstaendig.SpieltagUebernehmen());
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{"Es wurde kein Datum für den Spieltag eingegeben.",
                                                      "Bitte vervollständigen Sie den Spielplan für den Spieltag"}));
    // Still 0, so neither attempt has begun to fill the matchday.
    EXPECT_EQ(Spieltage[1].Spieltagnummer, 0);
}

TEST_F(SpielplanSeiteTest, ExistingNumbersStayAndAWithdrawnClubsMatchIsAnnulled) {
    saison(4, 6);
    // Dresden, number 13, is the withdrawn club. Its match in row 2 is stored as open, so a later
    // status of 2 can come only from storing the page.
    status(13, 'R');
    spiel(1, 1, 40, 10, 11, 0, 0, 0, "01082003");
    spiel(1, 2, 41, 12, 13, 0, 0, 0, "01082003");
    spieltagsDatum(1, "01082003");
    MeldungsRecorder meldungen;
    SpielplanSeite s;
    s.SetzeSpieltag(1);
    s.SeiteLeeren();
    // An existing matchday is loaded, not started as a new page, so its rows keep the numbers 40
    // and 41.
    s.SpieltagLaden();
    // Re-pair the open matches: Dresden to row 1, Bochum to row 2.
    ASSERT_TRUE(s.ZurueckInListe(2));
    ASSERT_TRUE(s.ZurueckInListe(4));
    ASSERT_TRUE(s.SetzeAusListe(2, "Dresden"));
    ASSERT_TRUE(s.SetzeAusListe(4, "Bochum"));
    ASSERT_TRUE(s.SpieltagUebernehmen()) << meldungen.letzterText().toStdString();
    EXPECT_EQ(nummern(1, 2), (std::vector<std::uint16_t>{40, 41}));
    EXPECT_EQ(paare(1, 2), (std::vector<std::pair<int, int>>{{10, 13}, {12, 11}}));
    // The annulment follows the club: row 1 has Dresden now and becomes 2, while row 2, which gave
    // it up, stays open.
    EXPECT_EQ(Spieltage[1].Paarungen[1].Spielstatus, 2);
    EXPECT_EQ(Spieltage[1].Paarungen[2].Spielstatus, 0);
}

TEST_F(SpielplanSeiteTest, AMatchThatIsPlayedAnnulledOrDetailedKeepsItsClubs) {
    struct Fall {
        const char* name;
        std::uint8_t status;
        bool details;
        bool erlaubt;
    };
    for (const Fall& f : {Fall{"open", 0, false, true}, Fall{"played", 1, false, false}, Fall{"annulled", 2, false, false},
                          Fall{"with details", 0, true, false}}) {
        SCOPED_TRACE(f.name);
        ClearSpieltage();
        saison(4, 6);
        // Row 1 alone varies from case to case; row 2 stays open throughout.
        spiel(1, 1, 40, 10, 11, f.status == 1 ? 2 : 0, 0, f.status, "01082003");
        spiel(1, 2, 41, 12, 13, 0, 0, 0, "01082003");
        spieltagsDatum(1, "01082003");
        QFile::remove(datei("2003-04I.017"));
        if (f.details) {
            // A detail record that refers to match 40, the match in row 1. It locks the clubs
            // although the match's status is still open.
            ByteBuilder b(12);
            b.u8(0, 'A').u16(2, 40).u16(10, 1);
            schreibeDateiBytes(datei("2003-04I.017"), b.bytes());
        }
        MeldungsRecorder meldungen;
        SpielplanSeite s;
        s.SetzeSpieltag(1);
        s.SeiteLeeren();
        s.SpieltagLaden();
        // The same exchange in each case: the away clubs of the two rows change places, so both
        // rows would change.
        ASSERT_TRUE(s.ZurueckInListe(2));
        ASSERT_TRUE(s.ZurueckInListe(4));
        ASSERT_TRUE(s.SetzeAusListe(2, "Dresden"));
        ASSERT_TRUE(s.SetzeAusListe(4, "Bochum"));
        EXPECT_EQ(s.SpieltagUebernehmen(), f.erlaubt);
        if (f.erlaubt) {
            EXPECT_EQ(meldungen.anzahl(), 0u);
            EXPECT_EQ(Spieltage[1].Paarungen[1].GastVerein, 13);
        } else {
            EXPECT_TRUE(meldungen.letzterText().startsWith("Die Spielpaarung in Zeile 1 "));
            // Both rows keep their old away clubs. Row 2 was open and could have changed by
            // itself, but the page is stored as a whole or not at all.
            EXPECT_EQ(Spieltage[1].Paarungen[1].GastVerein, 11);
            EXPECT_EQ(Spieltage[1].Paarungen[2].GastVerein, 13);
        }
    }
}

TEST_F(SpielplanSeiteTest, DefaultVenuesOnlyWhereTheMatchHasNone) {
    saison(4, 6);
    // Builds one stored record of the extras; the byte at 79 marks its venue as the home club's
    // default.
    auto eintrag = [](std::uint16_t nr, std::uint16_t heim, const std::string& ort, bool standard) {
        ByteBuilder b(130);
        b.u16(0, nr).u8(2, 9).u16(4, heim).raw(28, ort).u8(79, standard ? 1 : 0);
        return b.bytes();
    };
    // Aachen (10) and Celle (12) have default venues; match 2 already has a venue.
    anstosszeiten({eintrag(2, 12, "Alter Platz", false), eintrag(90, 10, "Tivoli", true), eintrag(91, 12, "Neues Stadion", true)});
    MeldungsRecorder meldungen;
    // No matches are stored yet, so the rows get 1 and 2 despite the extras numbered 90 and 91.
    // Row 2 thereby meets the record that already has a venue.
    SpielplanSeite s = seite(1, {"Aachen", "Bochum", "Celle", "Dresden"});
    ASSERT_TRUE(s.SpieltagUebernehmen());
    EXPECT_EQ(SpielplanZusatz.SpielortText(1), QStringLiteral("Tivoli"));
    EXPECT_EQ(SpielplanZusatz.Eintrag(1).Spieltag, 1);
    EXPECT_EQ(SpielplanZusatz.Eintrag(1).HeimVerein, 10);
    EXPECT_EQ(SpielplanZusatz.SpielortText(2), QStringLiteral("Alter Platz"));
    // Opened again from the file, which shows that the venue was written and not just kept in
    // memory.
    SpielplanZusatz.Oeffnen("2003/04", "017", LigaControl.DatenPfad);
    EXPECT_EQ(SpielplanZusatz.SpielortText(1), QStringLiteral("Tivoli"));
}

TEST_F(SpielplanSeiteTest, ANewMatchdayDateMovesRowDatesOnlyBeyondTheCurrentMatchday) {
    saison(4, 6);
    for (const int aktuell : {0, 1}) {
        SCOPED_TRACE(aktuell);
        SaisonDaten.AktuellerSpieltag = static_cast<std::uint8_t>(aktuell);
        // Row 1 has the matchday's date and row 2 one of its own, so the two can be told apart
        // when the matchday moves.
        spiel(1, 1, 1, 10, 11, 0, 0, 0, "01082003");
        spiel(1, 2, 2, 12, 13, 0, 0, 0, "05082003");
        spieltagsDatum(1, "01082003");
        SpielplanSeite s;
        s.SetzeSpieltag(1);
        s.SeiteLeeren();
        s.SpieltagLaden();
        s.DatumUebernehmen(0, QStringLiteral("08.08.2003"));
        // With current matchday 0, matchday 1 still lies ahead and row 1 follows to the 8th; with
        // 1 it does not, and the row keeps the 1st.
        EXPECT_EQ(s.ZeileAn(1).datum, aktuell == 0 ? "08.08.2003" : "01.08.2003");
        // A date that differs from the matchday's stays in both cases.
        EXPECT_EQ(s.ZeileAn(2).datum, "05.08.2003");
    }
}

TEST_F(SpielplanSeiteTest, DatePickerPresets) {
    saison(4, 6);
    SaisonDaten.Saison.set("2003/04");
    // A date in the season's second year, so the expected years show where a preset came from.
    spieltagsDatum(1, "01082004");
    SpielplanSeite s;
    s.SeiteLeeren();
    s.SetzeSpieltag(1);
    // No matchday comes before the first, so the season's first year is used; matchday 2 below
    // takes the year of matchday 1's date.
    EXPECT_EQ(s.Datumsvorgabe(0, "L", "K").vorgabeJahr, 2003);
    s.SetzeSpieltag(2);
    EXPECT_EQ(s.Datumsvorgabe(0, "L", "K").vorgabeJahr, 2004);
    // Matchday 2 has no date: the season's first year, not a failed conversion.
    s.SetzeSpieltag(3);
    EXPECT_EQ(s.Datumsvorgabe(0, "L", "K").vorgabeJahr, 2003);
    s.DatumUebernehmen(0, QStringLiteral("09.08.2003"));
    const SpielplanSeite::DatumVorgabe zeile = s.Datumsvorgabe(1, "L", "K");
    EXPECT_EQ(zeile.vorgabeJahr, 20);
    // Row 1 has no date of its own, so the picker starts with the matchday's.
    EXPECT_EQ(zeile.datum, "09.08.2003");
    EXPECT_EQ(s.ZusatzDatum(1), "09082003");
}

TEST_F(SpielplanSeiteTest, ClubsOfTheSecondClubCountGoBackToTheList) {
    saison(4, 6);
    vereine({{10, "Aachen"}, {11, "Bochum"}, {12, "Celle"}, {13, "Dresden"}, {14, "Essen"}, {15, "Fulda"}});
    // Four clubs by the first count and six by the second: Essen and Fulda lie beyond the first,
    // yet have to be placed, moved and taken back like the others.
    SaisonDaten.AnzahlVereine = 4;
    SaisonDaten.ZweiteVereinsanzahl = 6;
    SaisonDaten.SpieleProSpieltag = 3;
    SpielplanSeite s = seite(1, {"Aachen", "Bochum", "Celle", "Dresden", "Essen", "Fulda"});
    EXPECT_TRUE(s.ZurueckInListe(6));
    EXPECT_EQ(s.Liste(), QStringList{"Fulda"});
    // Slot 6 is the away side of row 3. The incomplete row loses its date, while row 2 stays as it
    // was.
    EXPECT_FALSE(s.ZeileAn(3).datumAktiv);
    EXPECT_TRUE(s.ZeileAn(2).datumAktiv);
    // Moving Essen across leaves row 3 half empty; only Fulda in slot 5 completes the pairing and
    // brings the date back.
    EXPECT_TRUE(s.VerschiebeSlot(5, 6));
    EXPECT_FALSE(s.SlotBelegt(5));
    EXPECT_EQ(s.SlotName(6), "Essen");
    EXPECT_TRUE(s.SetzeAusListe(5, "Fulda"));
    EXPECT_TRUE(s.ZeileAn(3).datumAktiv);
}

}  // namespace
