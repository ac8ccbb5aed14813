// The overdue matches of a season without a window: which matches are listed (with an injected
// today), the two sorts, the grid texts, the save of a catch-up match and the text export
// against golden files.

#include <QTemporaryDir>
#include <QDir>
#include <gtest/gtest.h>

#include <vector>

#include "core/TSaisonDaten.h"
#include "core/TextExport.h"
#include "core/IoFehler.h"
#include "results/Nachholspiele.h"
#include "support/Golden.h"
#include "TabellenSaison.h"

namespace {

using tabellentest::Urteil;

// Tests the search for overdue matches, the two sorts, the column texts, the checking and saving
// of an edited entry, and the paged export. SetUp fills the global season model with eight matches
// on three matchdays, and a test adds what it needs on top, such as a ruling or a kick-off. Lists
// are compared by their match numbers, which nummern() extracts in list order. The export tests
// take their entries from exportListe() and use only the club names of the season. The export
// leaves its lines in the global AusgabeZeilen, so these tests release it at the end.
class NachholspieleTest : public tabellentest::TabellenSaison {
protected:
    void SetUp() override {
        TabellenSaison::SetUp();
        vereine({{1, "Aachen"}, {2, "Bochum"}, {3, "Celle"}, {4, "Dresden"}, {5, "Essen"}, {6, "Fulda"}});
        SaisonDaten.SpieleProSpieltag = 3;
        SaisonDaten.AnzahlSpieltage = 10;
        SaisonDaten.AktuellerSpieltag = 3;
        spieltagsDatum(1, "02082003");
        spieltagsDatum(2, "09082003");
        spieltagsDatum(3, "16082003");  // a Saturday
        // The arguments are matchday, slot, match number, home club, away club, both goals, status
        // and date. Status 1 marks a played match; matches 1 and 8 have it and so are never
        // expected in a list.
        spiel(1, 1, 1, 1, 2, 1, 0, 1, "02082003");
        spiel(1, 2, 2, 3, 4, 0, 0, 0, "02082003");
        // Without a date match 3 is still expected in the lists: an earlier matchday counts
        // whatever the date field holds.
        spiel(1, 3, 3, 5, 6, 0, 0, 0, "");
        spiel(2, 1, 4, 2, 3, 0, 0, 0, "09082003");
        spiel(2, 2, 5, 4, 5, 0, 0, 0, "09082003");
        // Away club 0 makes this a bye for Fulda. Its status is 0 like that of an open match, so
        // only the missing opponent keeps number 6 off the lists.
        spiel(2, 3, 6, 6, 0, 0, 0, 0, "09082003");
        spiel(3, 1, 7, 1, 3, 0, 0, 0, "16082003");
        spiel(3, 2, 8, 2, 4, 2, 2, 1, "16082003");
    }

    static std::vector<std::uint16_t> nummern(const std::vector<TNachholspiel>& liste) {
        std::vector<std::uint16_t> n;
        for (const TNachholspiel& s : liste) n.push_back(s.SpielNummer);
        return n;
    }
};

TEST_F(NachholspieleTest, ListsEarlierMatchdaysAlwaysAndTheCurrentOneFromTheFourthDayOn) {
    struct Fall {
        QDate heute;
        std::vector<std::uint16_t> erwartet;
    };
    const std::vector<Fall> faelle = {
        {QDate(2003, 8, 19), {2, 3, 4, 5}},      // Tuesday: 3 days after the matchday
        {QDate(2003, 8, 20), {2, 3, 4, 5, 7}},   // Wednesday: 4 days
        {QDate(2003, 8, 1), {2, 3, 4, 5}},       // earlier matchdays whatever their date
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.heute.toString().toStdString());
        EXPECT_EQ(nummern(ErmittleNachholspiele(f.heute)), f.erwartet);
    }
}

TEST_F(NachholspieleTest, AMatchWithARulingIsNeverListed) {
    urteile({Urteil{.art = Urteilsart::Ergebniswertung, .spieltag = 2, .verein1 = 2, .spielNummer = 4}});
    // On 1 September the current matchday is 16 days old, so match 7 is listed too; of the five
    // open matches only number 4, the one with the ruling, drops out.
    EXPECT_EQ(nummern(ErmittleNachholspiele(QDate(2003, 9, 1))), (std::vector<std::uint16_t>{2, 3, 5, 7}));
}

TEST_F(NachholspieleTest, AnEntryCarriesItsDateKickOffAndClubs) {
    anstosszeiten({tabellentest::anstoss(4, 2, "20", "15")});
    const std::vector<TNachholspiel> liste = ErmittleNachholspiele(QDate(2003, 8, 19));
    ASSERT_EQ(liste.size(), 4u);
    // Index 2 is match 4, since the list for this day is 2, 3, 4, 5.
    EXPECT_EQ(liste[2].Spieltag, 2);
    EXPECT_EQ(liste[2].Datum, QStringLiteral("09082003"));
    EXPECT_EQ(liste[2].Anstoss, QStringLiteral("20:15 Uhr"));
    EXPECT_EQ(liste[2].HeimVerein, 2);
    EXPECT_EQ(liste[2].GastVerein, 3);
    EXPECT_EQ(NachholspielZellen(liste[2]),
              (QStringList{QStringLiteral("   2."), QStringLiteral("09.08.2003"), QStringLiteral("Bochum - Celle")}));
    // A missing digit is made up by two spaces: matchday 2 gets three leading spaces, matchday 12
    // only one.
    EXPECT_EQ(SpieltagSpalte(12), QStringLiteral(" 12."));
}

TEST_F(NachholspieleTest, SortsByMatchdayThenDateOrByDateOnly) {
    const auto eintrag = [](std::uint16_t nr, std::uint16_t spieltag, const char* datum) {
        TNachholspiel s;
        s.SpielNummer = nr;
        s.Spieltag = spieltag;
        s.Datum = QString::fromLatin1(datum);
        return s;
    };
    std::vector<TNachholspiel> liste = {eintrag(1, 3, "01092003"), eintrag(2, 2, "20092003"),
                                        eintrag(3, 2, "10092003"), eintrag(4, 1, "05012004"),
                                        eintrag(5, 3, "01092003")};
    SortiereNachholspieleNachSpieltag(liste);
    // Matchday 2 holds entries 3 and 2, ordered by 10 and 20 September. Entries 1 and 5 agree in
    // both keys and keep their order.
    EXPECT_EQ(nummern(liste), (std::vector<std::uint16_t>{4, 3, 2, 1, 5}));
    SortiereNachholspieleNachDatum(liste);
    // The dates are text in the form ddmmyyyy, so they must be compared as year, month, day. A
    // plain text comparison would put entry 4 (05012004) before entry 3 (10092003), although it
    // lies in the following year.
    EXPECT_EQ(nummern(liste), (std::vector<std::uint16_t>{1, 5, 3, 2, 4}));
}

TEST_F(NachholspieleTest, SavingChecksTheEntryAndWritesOnlyTheMatchdayFile) {
    TNachholspiel e = ErmittleNachholspiele(QDate(2003, 8, 19))[0];  // match 2 of matchday 1
    e.HeimTore = QStringLiteral("3");
    // A result needs both goals or neither; with only the home goals set the entry is refused.
    EXPECT_EQ(PruefeNachholspiel(e), NachholspielPruefung::HalbesErgebnis);
    e.HeimTore.clear();
    e.Datum.clear();
    EXPECT_EQ(PruefeNachholspiel(e), NachholspielPruefung::KeinDatum);

    e.Datum = QStringLiteral("24092003");
    ASSERT_EQ(PruefeNachholspiel(e), NachholspielPruefung::InOrdnung);
    SpeichereNachholspiel(e);
    EXPECT_EQ(Spieltage[1].Paarungen[2].Datum.str(), "24092003");
    EXPECT_EQ(Spieltage[1].Paarungen[2].Spielstatus, 0) << "a new date alone leaves the match open";
    EXPECT_EQ(nummern(ErmittleNachholspiele(QDate(2003, 8, 19))), (std::vector<std::uint16_t>{2, 3, 4, 5}));

    e.HeimTore = QStringLiteral("3");
    e.GastTore = QStringLiteral("0");
    SpeichereNachholspiel(e);
    EXPECT_EQ(Spieltage[1].Paarungen[2].Spielstatus, 1);
    EXPECT_EQ(Spieltage[1].Paarungen[2].HeimTore, 3);
    // The local variable hides the fixture's method of the same name, hence this->.
    const QByteArray datei = leseDateiBytes(this->datei("2003-04E.017"));
    // Must be an ASSERT: the byte reads below would run past the end of a shorter file.
    ASSERT_GE(datei.size(), 226);
    // Slot 2 is the second match, so one block of 18 bytes is skipped after the first 10. Byte 34
    // must hold the 3 home goals and byte 45 the status 1.
    EXPECT_EQ(static_cast<std::uint8_t>(datei[10 + 18 + 6]), 3);
    EXPECT_EQ(static_cast<std::uint8_t>(datei[10 + 18 + 17]), 1);
    EXPECT_FALSE(QFileInfo::exists(this->datei("2003-04C.017"))) << "the season record is not written";
    EXPECT_EQ(nummern(ErmittleNachholspiele(QDate(2003, 8, 19))), (std::vector<std::uint16_t>{3, 4, 5}));

    // With the league's directory gone the save is an error, not a silent success.
    ASSERT_TRUE(QDir(LigaControl.DatenPfad).removeRecursively());
    EXPECT_THROW(SpeichereNachholspiel(e), IoFehler);
}

// `n` entries over the six clubs, matchdays and dates spread; every fifth without a date.
std::vector<TNachholspiel> exportListe(int n) {
    std::vector<TNachholspiel> liste;
    for (int i = 0; i < n; ++i) {
        TNachholspiel s;
        s.Spieltag = static_cast<std::uint16_t>(1 + i % 34);
        s.SpielNummer = static_cast<std::uint16_t>(i + 1);
        // The day runs from 1 to 28 and is padded to two digits, so each date is a valid one in
        // August 2003 with eight characters.
        s.Datum = i % 5 == 4 ? QString() : QStringLiteral("%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')) + QStringLiteral("082003");
        s.HeimVerein = static_cast<std::uint16_t>(1 + i % 6);
        // The away club is the next one in the circle, so no club meets itself: i = 5 gives 6
        // against 1, and i = 50 gives 3 against 4.
        s.GastVerein = static_cast<std::uint16_t>(1 + (i + 1) % 6);
        liste.push_back(s);
    }
    return liste;
}

TEST_F(NachholspieleTest, TextExportMatchesItsGoldenFiles) {
    QTemporaryDir tmp;
    // 52 entries are one more than a page holds, and 180 need four pages.
    for (const int n : {1, 52, 180}) {
        SCOPED_TRACE(n);
        const int zeilen = NachholspieleExport(exportListe(n), QStringLiteral("Testliga Saison 2003/04"),
                                               QStringLiteral("Nachholspiele"));
        const QString pfad = tmp.filePath(QStringLiteral("n.txt"));
        SchreibeTextDatei(pfad, zeilen);
        ErwarteGolden(QStringLiteral(FEDRANO_TEST_DATA "/nachholspiele_%1.txt").arg(n), leseDateiBytes(pfad));
    }
    AusgabeZeilen.freigeben();
}

TEST_F(NachholspieleTest, TextExportPagesHold51Entries) {
    const int zeilen = NachholspieleExport(exportListe(52), QStringLiteral("L"), QStringLiteral("Nachholspiele"));
    EXPECT_EQ(zeilen, 121);
    EXPECT_TRUE(AusgabeZeilen[58].text().trimmed().endsWith(QStringLiteral("Celle - Dresden"))) << "entry 51 on line 58";
    EXPECT_EQ(AusgabeZeilen[59].text(), QString(80, u'_'));
    // "Seite 1" has seven characters, so starting at 73 it ends flush with the rule of 80.
    EXPECT_EQ(AusgabeZeilen[60].text().indexOf(QStringLiteral("Seite 1")), 73);
    EXPECT_EQ(AusgabeZeilen[62].text(), AusgabeZeilen[1].text()) << "the header opens page 2";
    EXPECT_EQ(AusgabeZeilen[68].text(), QString(80, u'_'));
    // Entry 52 has i = 51, hence matchday 1 + 51 % 34 = 18.
    EXPECT_TRUE(AusgabeZeilen[69].text().startsWith(QStringLiteral("   18.")));
    EXPECT_EQ(AusgabeZeilen[121].text().trimmed(), QStringLiteral("Seite 2"));
    AusgabeZeilen.freigeben();
}

}  // namespace
